// The chart worker's series computation over generated tables in Edit storage: a scatter
// plot of 2,000,000 rows by three numeric columns (X and two Y series) and a bar chart of
// 2,000,000 rows whose X column holds 40 category names, each request timed on every core
// and on one thread. The table is read through the model's range fill, as the chart tab does.
// Then the chart tab's Add Selected Columns over the scatter table's three columns, which reads
// each whole column to sort numeric from text ones: its time and the GUI thread's longest stop.
// Usage: zbrx_bench_chart_series [--rows N] [--repeats N]

#include "benchsupport.h"
#include "charts/chartwidget.h"
#include "charts/chartwidgetworker.h"
#include "charts/tablemodelchartsource.h"
#include "core/threadpool.h"
#include "guistallmeter.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <random>

namespace {

// Scatter: x, y1, y2 as numbers with two decimals. Bar: a category name, then two numbers.
bool writeTable(const QString &path, int rows, bool categories)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(140);
    std::uniform_int_distribution<int> whole(-5000000, 5000000);
    std::uniform_int_distribution<int> kind(0, 39);
    QByteArray block(categories ? "kind,a,b\n" : "x,a,b\n");
    for (int row = 0; row < rows; ++row) {
        if (categories)
            block += "category " + QByteArray::number(kind(random));
        else
            block += QByteArray::number(whole(random) / 100.0, 'f', 2);
        block += ',' + QByteArray::number(whole(random) / 100.0, 'f', 2) + ','
            + QByteArray::number(whole(random) / 100.0, 'f', 2) + '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

// The best of the runs, in milliseconds; -1 when a run did not complete.
double timeRequest(const ChartDataComputationRequest &request, int repeats)
{
    ChartWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    bool completed = false;
    std::size_t points = 0;
    QObject::connect(&worker, &ChartWidgetWorker::chartDataComputationFinishedSignal,
                     [&](bool done, const ChartDataComputationResult &result) {
                         completed = done && result.computed && !result.xDataUnsuitable;
                         points = result.numericX ? result.xValues.size()
                                                  : std::size_t(result.categories.size());
                     });
    double best = -1;
    for (int run = 0; run < repeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        worker.computeChartData(request);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!completed)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    std::printf("  %zu points", points);
    return best;
}

// Adds the table's first three columns to an empty chart tab, as the button does.
void timeAddSelectedColumns(TableModel &model)
{
    model.setMainRangeAndSelection(Range(1, 0, 1), { Range(1, 0, 1, 2, 1) }, false);
    ChartWidget tab(&model, Settings());
    GuiStallMeter meter;
    meter.start();
    QElapsedTimer timer;
    timer.start();
    tab.onAddSelectedColumnButtonClicked();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double stop = meter.stopMs();
    std::printf("Add Selected Columns, 3 columns: %.0f ms, longest GUI-thread stop %.0f ms "
                "(%zu numeric)\n",
                ms, stop, tab.numericColumnList().size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 2000000;
    int repeats = 3;
    if (!BenchSupport::Options("zbrx_bench_chart_series")
             .number("--rows", rows)
             .number("--repeats", repeats)
             .read(QApplication::arguments().mid(1)))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    for (const bool bar : { false, true }) {
        const QString path
            = dir.filePath(bar ? QStringLiteral("bar.csv") : QStringLiteral("scatter.csv"));
        if (!writeTable(path, rows, bar)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        TableModel model(false);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        model.setNumHeaderRows(1);
        ChartDataComputationRequest request;
        request.source = std::make_shared<TableModelChartSource>(model);
        request.configuration.chartType = bar ? BarChart : ScatterChart;
        request.configuration.xColumn = 0;
        request.configuration.yColumns = { 1, 2 };
        std::printf("%s, %d data rows\n", bar ? "bar" : "scatter", model.getVisibleRowCount() - 1);
        for (const int threads : { 0, 1 }) {
            ThreadPool::setThreadLimit(threads);
            std::printf("threads %2d:", ThreadPool::threadCount());
            const double ms = timeRequest(request, repeats);
            if (ms < 0) {
                std::fprintf(stderr, "\nthe request did not complete\n");
                return 1;
            }
            std::printf(", %.0f ms a request\n", ms);
            if (!bar)
                timeAddSelectedColumns(model);
        }
        ThreadPool::setThreadLimit(0);
    }
    return 0;
}
