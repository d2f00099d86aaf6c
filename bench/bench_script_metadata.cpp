// The read-only host calls a plug-in makes to learn where it stands, on a generated table
// (the tools/ generator, fixed seed) of 2,000,000 rows x 20 columns opened for editing in a
// window: the table index metadata in plain order, the selection as rectangles and as single
// cells for a whole-column selection, then the metadata again under one column filter, whose
// reply carries an entry per model row and column. Each step prints its time, its peak memory
// and the size of its reply. The calls run on the GUI thread; --threads changes the pool that
// makes the single cells' texts and the filter run before the last step.
// Usage: zbrx_bench_script_metadata [--rows N] [--threads N] (2000000 rows by default)

#include "benchsupport.h"
#include "csvgenerator.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformmemory.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "windowbench.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int columns = 20;
constexpr int selectedColumn = 3;

qint64 runPeak = 0;

// Times one call and prints the size of what it replied.
template<class Call> auto timedCall(const char *name, Call call)
{
    decltype(call()) reply;
    BenchSupport::timedStep(
        name, [&] { reply = call(); }, runPeak);
    return reply;
}

void printSize(const QString &reply)
{
    std::printf("  reply %.1f MiB (%lld characters)\n",
                BenchSupport::mib(double(reply.toUtf8().size())), qlonglong(reply.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = 2000000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 20000000,
                                               "zbrx_bench_script_metadata", rows))
        return 2;
    // No question about the memory the table needs.
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("metadata.csv"));
    CsvGeneratorOptions options;
    options.seed = 11;
    options.columns = columns;
    options.targetRows = rows;
    options.targetBytes = qint64(1) << 40;
    options.quotedPercent = 0;
    CsvGenerator generator(options);
    if (!dir.isValid() || !generator.writeToFile(path)) {
        std::fprintf(stderr, "the table could not be generated\n");
        return 1;
    }
    std::printf("table %.1f MiB, %lld rows x %d columns\n",
                BenchSupport::mib(double(QFileInfo(path).size())), qlonglong(rows), columns);

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    TableView *view = nullptr;
    BenchSupport::timedStep(
        "open",
        [&] {
            if (window.openFiles({ path }) && WindowBench::waitForLoads(window, rows, 1))
                view = window.findTableViewByFilePath(path);
        },
        runPeak);
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model || model->fileHandlingMode != EDIT) {
        std::fprintf(stderr, "the table did not open for editing\n");
        return 1;
    }
    window.setActiveTable(view);
    bool right = true;

    const QString plain
        = timedCall("metadata, plain order", [&] { return window.pluginTableIndexMetadata(); });
    printSize(plain);
    right = right
        && QJsonDocument::fromJson(plain.toUtf8())
               .object()
               .contains(QLatin1String("display_row_offset"));

    model->replaceSelection({ Range(selectedColumn, RangeType::Column, 1) });
    model->mainCell = Range(0, selectedColumn, 1);
    const QString info
        = timedCall("selection info, whole column", [&] { return window.formulaSelectionInfo(); });
    printSize(info);
    const QJsonObject infoObject = QJsonDocument::fromJson(info.toUtf8()).object();
    // An open end reaches the last data row, not the empty rows the grid adds below it.
    right = right && infoObject.value(QLatin1String("count")).toInteger() == rows;
    const QStringList cells = timedCall("selection cells, whole column",
                                        [&] { return window.formulaSelectionCells(); });
    std::printf("  %lld cells\n", qlonglong(cells.size()));
    right = right && cells.size() == rows;

    BenchSupport::timedStep(
        "one column filter (not the host call)",
        [&] {
            right
                = window
                      .pluginApplyFilters(QStringLiteral(
                          R"({"filters": {"range": {"type": "column", "col": 0}, "filter_str": "*"}})"))
                      .isEmpty()
                && right;
        },
        runPeak);
    std::printf("  %d of %lld rows shown\n", model->rowCount(), qlonglong(rows));
    const QString filtered = timedCall("metadata, one filter (arrays)",
                                       [&] { return window.pluginTableIndexMetadata(); });
    printSize(filtered);
    right = right
        && QJsonDocument::fromJson(filtered.toUtf8())
                .object()
                .value(QLatin1String("physical_rows"))
                .toArray()
                .size()
            == model->rowCount();

    std::printf("peak of the run %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    if (!right)
        std::fprintf(stderr, "a reply did not describe the table\n");
    return right ? 0 : 1;
}
