// The window's own paths over a big table: a generated file (the tools/ generator, 10 columns,
// about --mib MiB, 1 GiB by default) opened in an offscreen MainWindow, then a click on a
// column's header and the status bar's Sum and Mean of that column, a double-click on the
// header that sorts the rows by it, a save to a new path, and a first header column frozen.
// Each step prints its time and the longest stop of the GUI thread seen by a precise 5 ms
// timer meanwhile.
// Usage: zbrx_bench_window_scale [--mib N] [--threads N] [--only-open-freeze N] (every core by
// default, --threads 1 for the one-thread figures; --only-open-freeze 1 skips the steps between
// the open and the freeze)

#include "benchsupport.h"
#include "core/threadpool.h"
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
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int columns = 10;
constexpr int sortedColumn = 1;

using WindowBench::runUntil;
using WindowBench::sectionCentre;
using WindowBench::Step;

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir runRoot;
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    QApplication app(argc, argv);
    qint64 mebibytes = 1024;
    int threads = 0;
    int onlyOpenFreeze = 0;
    if (!BenchSupport::Options("zbrx_bench_window_scale")
             .number("--mib", mebibytes, 1, 1024)
             .threads(threads)
             .number("--only-open-freeze", onlyOpenFreeze, 0, 1)
             .read(QApplication::arguments().mid(1)))
        return 2;
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d\n", ThreadPool::threadCount());
    // No question about the memory the table needs.
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scale.csv"));
    CsvGeneratorOptions options;
    options.seed = 7;
    options.columns = columns;
    options.targetBytes = mebibytes << 20;
    CsvGenerator generator(options);
    if (!dir.isValid() || !generator.writeToFile(path)) {
        std::fprintf(stderr, "the table could not be generated\n");
        return 1;
    }
    const qint64 rows = generator.rowsGenerated();
    std::printf("table %.1f MiB, %lld rows x %d columns\n",
                BenchSupport::mib(double(QFileInfo(path).size())), rows, columns);

    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1280, 800);
    window.show();

    Step open("open");
    bool ok = window.openFiles({ path }) && runUntil([&] {
                  TableView *view = window.activeTable();
                  return view && !view->isBusy() && view->tableModel()
                      && view->tableModel()->getDataRowCount() >= rows;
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
    if (onlyOpenFreeze == 0) {
        statistics("status-bar statistics of a column");
        saveTo("save as loaded", dir.filePath(QStringLiteral("loaded.csv")));

        Step sort("header double-click sort");
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           sectionCentre(*header, sortedColumn));
        ok = runUntil([&] {
            return model->colSortIndicator.index == sortedColumn && !view->isBusy()
                && !model->tableData.jobGate().isActive();
        });
        sort.report(ok);

        statistics("the same after the sort");
        // The table now reads from the file it was saved to, so that file stays while it is open.
        saveTo("save of the sorted table", dir.filePath(QStringLiteral("sorted.csv")));
    }

    // The pane of frozen header columns covers every row, and it takes them only when shown.
    Step freeze("freeze a header column");
    view->setNumberOfHeaderColumns(1, true);
    freeze.report(view->leftFrozenPane()->isVisible());
    QFile::remove(dir.filePath(QStringLiteral("loaded.csv")));
    return 0;
}
