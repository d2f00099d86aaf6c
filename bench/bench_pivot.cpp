// The pivot tab's request over a generated table: two left header columns with 1,000
// combinations, one top header column with 10 values and two numeric data columns. The whole
// request on the worker's thread, as the tab sends it, and of it the subset copy run alone;
// the pass over the rows, the conversion into the ordered maps and the header set made from
// the combinations and collapsed is what remains. With the pool's every thread and with one. Then
// the Pivot Table tab itself: from a change in its form to the grid shown (the debounce included),
// and the grid of blocks built again from the stored result. Usage: zbrx_bench_pivot [--rows N]
// (1,000,000 rows by default)

#include "analysis/analysisworkerthread.h"
#include "analysis/pivottablecontrolswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/pivottablewidgetworker.h"
#include "benchsupport.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstdio>
#include <memory>
#include <random>

namespace {

bool writeTable(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(20261229);
    std::uniform_int_distribution<int> region(0, 99);
    std::uniform_int_distribution<int> city(0, 9);
    std::uniform_int_distribution<int> year(2015, 2024);
    std::uniform_int_distribution<int> cents(0, 1000000);
    std::uniform_int_distribution<int> units(0, 500);
    QByteArray block("Region,City,Year,Sales,Units\n");
    for (int row = 0; row < rows; ++row) {
        block += "Region " + QByteArray::number(region(random)) + ",City "
            + QByteArray::number(city(random)) + ',' + QByteArray::number(year(random)) + ','
            + QByteArray::number(cents(random) / 100.0, 'f', 2) + ','
            + QByteArray::number(units(random)) + '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

PivotTableConfig request()
{
    PivotTableConfig config;
    config.leftHeaderCols = { 0, 1 };
    config.topHeaderCols = { 2 };
    config.dataCols = { 3, 4 };
    config.showSum = config.showMean = config.showMedian = true;
    return config;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void benchRequest(TableModel &model, int threads)
{
    ThreadPool::setThreadLimit(threads);
    const PivotTableConfig config = request();

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TableModel> subset(model.getModelWithColModelSubset({ 0, 1, 2, 3, 4 }));
    const double copy = seconds(timer);
    subset.reset();

    AnalysisWorkerThread thread;
    auto *worker = new PivotTableWidgetWorker(thread.cancelFlag(), thread.cancelMutex());
    model.setCancelFlag(thread.cancelFlag(), thread.cancelMutex());
    QEventLoop loop;
    bool completed = false;
    std::size_t groups = 0;
    int headerRows = 0;
    QObject::connect(worker, &PivotTableWidgetWorker::finishedSignal, &loop,
                     [&](bool done, TableModel *relevant, TableModel *header,
                         PivotTableStatsMap map, PivotTableTotals, PivotTableConfig) {
                         completed = done;
                         groups = map.size();
                         headerRows = header ? header->rowCount() : 0;
                         delete relevant;
                         delete header;
                         loop.quit();
                     });
    thread.start(worker);
    timer.restart();
    QMetaObject::invokeMethod(
        worker, [worker, &model, config] { worker->computePivotTableData(&model, config); },
        Qt::QueuedConnection);
    loop.exec();
    const double whole = seconds(timer);
    std::printf("threads %s: whole request %.3f s (completed %d, %zu groups, header-set rows %d)\n"
                "  subset copy %.3f s, pass, maps and header set %.3f s\n",
                threads == 0 ? "all" : "1", whole, int(completed), groups, headerRows, copy,
                whole - copy);
}

// The tab over the table as the panel makes it, shown, as the user's change reaches it.
void benchTab(TableModel &model)
{
    ThreadPool::setThreadLimit(0);
    PivotTableWidget tab(&model, Settings());
    tab.resize(1200, 800);
    tab.show();
    QElapsedTimer timer;
    timer.start();
    tab.controlsWidget()->setConfig(request());
    tab.onControlsChanged();
    const bool shown = QTest::qWaitFor(
        [&tab] { return !tab.isComputing() && !tab.isBuilding() && !tab.tables().empty(); },
        600000);
    const double toShown = seconds(timer);
    int blocks = 0;
    for (const auto &row : tab.tables())
        blocks += int(row.size());
    // A redraw from the stored result: the grid alone, on this thread.
    timer.restart();
    tab.setGrandTotal(true, true);
    const double grid = seconds(timer);
    // One measure: a block per data column.
    PivotTableConfig sums = request();
    sums.showMean = sums.showMedian = false;
    tab.controlsWidget()->setConfig(sums);
    timer.restart();
    tab.refreshBasedOnControls();
    const double sumGrid = seconds(timer);
    std::printf("tab: change to grid shown %.3f s (the 250 ms debounce included, shown %d), "
                "%d blocks built again %.3f s, Sum alone (%zu blocks) %.3f s\n",
                toShown, int(shown), blocks, grid, tab.tables().size(), sumGrid);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int rows = 1000000;
    if (!BenchSupport::Options("zbrx_bench_pivot")
             .number("--rows", rows)
             .read(app.arguments().mid(1)))
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pivot.csv"));
    if (!dir.isValid() || !writeTable(path, rows)) {
        std::fprintf(stderr, "cannot write the table\n");
        return 1;
    }
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    std::printf("pivot request, rows %d\n", model.getVisibleRowCount() - 1);
    BenchSupport::resetPeakResident();
    const qint64 before = BenchSupport::peakResidentBytes();
    for (const int threads : { 0, 1 })
        benchRequest(model, threads);
    benchTab(model);
    std::printf("peak resident %.1f MiB (%.1f MiB with the table loaded)\n",
                double(BenchSupport::peakResidentBytes()) / 1048576.0, double(before) / 1048576.0);
    return 0;
}
