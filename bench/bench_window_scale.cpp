// The window's own paths over a big table: a generated file (the tools/ generator, 10 columns,
// about --mib MiB, 1 GiB by default) opened in an offscreen MainWindow, then a click on a
// column's header and the status bar's Sum and Mean of that column, a double-click on the
// header that sorts the rows by it, its undo and redo, a save to a new path, and a first header
// column frozen. Each step prints its time and the longest stop of the GUI thread seen by a
// precise 5 ms timer meanwhile.
// Usage: zbrx_bench_window_scale [--mib N] [--columns N] [--mode edit|read-only|stream-edit]
// [--threads N] [--only-open-freeze N] [--saves N] [--file PATH] (every core by default, --threads 1 for the
// one-thread figures; --only-open-freeze 1 skips the steps between the open and the freeze,
// --saves 0 the saves; --file PATH opens that file instead of a generated one)

#include "benchsupport.h"
#include "core/fileopenoptions.h"
#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "csvgenerator.h"
#include "windowbench.h"

#include "mainwindow/mainwindow.h"
#include "platform/platformmemory.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int sortedColumn = 1;

// A generated file ends every row, its last one too, with a line break.
bool countLines(const QString &path, qint64 &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 read; (read = file.read(block.data(), block.size())) > 0;)
        lines += std::count(block.constData(), block.constData() + read, '\n');
    return true;
}

using WindowBench::runUntil;
using WindowBench::sectionCentre;
using WindowBench::Step;

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 mebibytes = 1024;
    int threads = 0;
    int onlyOpenFreeze = 0;
    int columns = 10;
    int saves = 1;
    QString modeName = QStringLiteral("edit");
    QString given;
    FileHandlingModeType mode = EDIT;
    const BenchSupport::Options arguments = BenchSupport::Options("zbrx_bench_window_scale")
                                                .number("--mib", mebibytes, 1, 4096)
                                                .number("--columns", columns, 2, 100)
                                                .text("--mode", modeName, "MODE")
                                                .threads(threads)
                                                .number("--only-open-freeze", onlyOpenFreeze, 0, 1)
                                                .number("--saves", saves, 0, 1)
                                                .text("--file", given, "PATH");
    if (!arguments.read(QApplication::arguments().mid(1))
        || (!Utilities::commandLineFileHandlingMode(modeName, mode) && !arguments.printUsage()))
        return 2;
    BenchSupport::limitThreads(threads);
    // No question about the memory the table needs.
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    const QString path = given.isEmpty() ? dir.filePath(QStringLiteral("scale.csv")) : given;
    qint64 rows = 0;
    if (given.isEmpty()) {
        CsvGeneratorOptions options;
        options.seed = 7;
        options.columns = columns;
        options.targetBytes = mebibytes << 20;
        CsvGenerator generator(options);
        if (!dir.isValid() || !generator.writeToFile(path)) {
            std::fprintf(stderr, "the table could not be generated\n");
            return 1;
        }
        rows = generator.rowsGenerated();
    } else if (!dir.isValid() || !countLines(path, rows)) {
        std::fprintf(stderr, "%s could not be read\n", qPrintable(path));
        return 1;
    }
    std::printf("table %.1f MiB, %lld rows\n", BenchSupport::mib(double(QFileInfo(path).size())),
                rows);

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;

    FileOpenOptions openOptions;
    openOptions.mode = mode;
    Step open("open");
    bool ok = window.openFiles({ path }, openOptions) && runUntil([&] {
                  TableView *view = window.activeTable();
                  // The open ends once the grid is painted and every pane has its sections
                  // placed, which the load's end leaves to turns of their own.
                  return view && !view->isBusy() && view->tableModel()
                      && view->tableModel()->getDataRowCount() >= rows
                      && !view->sectionPlacementPending();
              });
    open.report(ok);
    TableView *view = window.activeTable();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!ok || !model)
        return 1;
    HeaderView *header = view->horizontalHeaderView();

    // The answer for the request the click makes, not a placeholder.
    QString statsText;
    QObject::connect(model, &TableModel::updateStatsLabelSignal, model,
                     [&](const QString &text, qulonglong) { statsText = text; });
    const auto statistics = [&](const char *name) {
        // A Read-Only table shows no statistics.
        if (mode == READ_ONLY)
            return true;
        statsText.clear();
        Step stats(name);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          sectionCentre(*header, sortedColumn));
        const bool answered = runUntil(
            [&] { return !statsText.isEmpty() && !statsText.contains(QLatin1String("...")); });
        stats.report(answered);
        std::printf("  %s\n", qPrintable(statsText));
        return answered;
    };
    const auto saveTo = [&](const char *name, const QString &target) {
        Step save(name);
        const bool written = window.saveFileAsPath(view, target, false);
        save.report(written);
        std::printf("  saved %.1f MiB\n", BenchSupport::mib(double(QFileInfo(target).size())));
        return written;
    };
    const auto idle = [&] {
        return !view->isBusy() && !model->tableData.jobGate().isActive()
            && !QApplication::activeModalWidget();
    };
    const auto command = [&](const char *name, const char *slot) {
        Step step(name);
        bool result = false;
        const bool invoked = QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection,
                                                       Q_RETURN_ARG(bool, result),
                                                       Q_ARG(QString, QString()));
        step.report(invoked && result && runUntil(idle));
    };
    if (onlyOpenFreeze == 0) {
        statistics("status-bar statistics of a column");
        if (saves != 0)
            saveTo("save as loaded", dir.filePath(QStringLiteral("loaded.csv")));

        Step sort("header double-click sort");
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           sectionCentre(*header, sortedColumn));
        ok = runUntil([&] { return model->colSortIndicator.index == sortedColumn && idle(); });
        sort.report(ok);
        command("  its undo", "commandUndo");
        command("  its redo", "commandRedo");

        statistics("the same after the sort");
        // The table now reads from the file it was saved to, so that file stays while it is open.
        if (saves != 0)
            saveTo("save of the sorted table", dir.filePath(QStringLiteral("sorted.csv")));
    }

    // The pane of frozen header columns covers every row, and it takes them only when shown.
    Step freeze("freeze a header column");
    view->setNumberOfHeaderColumns(1, true);
    freeze.report(view->leftFrozenPane()->isVisible());
    QFile::remove(dir.filePath(QStringLiteral("loaded.csv")));
    return 0;
}
