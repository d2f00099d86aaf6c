// The chart worker's histogram over generated tables in Edit storage: two numeric series of
// 2,500,000 rows each (5,000,000 values) counted into 100 bins, and the line chart's
// data-point count over 5,000,000 rows of a numeric X column. Each request is timed on every
// core and on one thread. The table is read through the model, as the chart tab does.
// Usage: zbrx_bench_chart_histogram [--rows N] [--line-rows N] [--repeats N]

#include "benchsupport.h"
#include "charts/chartwidgetworker.h"
#include "charts/tablemodelchartsource.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// columns numbers a row, roughly normal around 500 with two decimals.
bool writeTable(const QString &path, int rows, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The fixed seed makes the table repeatable with one standard library. Another library may
    // turn the same random bits into other normal values, so figures should be compared between
    // builds that use the same one.
    std::mt19937_64 random(141);
    std::normal_distribution<double> value(500.0, 120.0);
    QByteArray block;
    // Writes the header names: two columns give "v0,v1".
    for (int c = 0; c < columns; ++c)
        block += (c ? ",v" : "v") + QByteArray::number(c);
    block += '\n';
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            if (c)
                block += ',';
            block += QByteArray::number(value(random), 'f', 2);
        }
        block += '\n';
        // Rows gather in memory and go out in blocks of a little over 1 MiB, so the file is never
        // held whole and small writes are avoided. A short write ends the function with false.
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    // Writes what is left after the last full block; an empty rest writes 0 bytes and still counts
    // as success.
    return file.write(block) == block.size();
}

// The best of the runs in milliseconds, on every core and then on one thread; false when a
// run did not complete.
bool timeOnEveryCoreAndOne(const char *what, int repeats, const std::function<bool()> &run)
{
    for (const int threads : { 0, 1 }) {
        ThreadPool::setThreadLimit(threads);
        double best = -1;
        for (int r = 0; r < repeats; ++r) {
            QElapsedTimer timer;
            timer.start();
            if (!run()) {
                // The thread limit is global to the program, so it is put back to every core on
                // the failure path as well as at the end.
                ThreadPool::setThreadLimit(0);
                std::fprintf(stderr, "the %s request did not complete\n", what);
                return false;
            }
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            best = best < 0 ? ms : std::min(best, ms);
        }
        std::printf("%s, threads %2d: %.0f ms a request\n", what, ThreadPool::threadCount(), best);
    }
    ThreadPool::setThreadLimit(0);
    return true;
}

// Writes the file, loads it and returns true only when the model shows every row.
bool loadTable(TableModel &model, const QString &path, int rows, int columns)
{
    if (!writeTable(path, rows, columns)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    // The header row still counts as visible: 2,500,000 data rows must give 2,500,001.
    return model.getVisibleRowCount() == rows + 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 2500000;
    int lineRows = 5000000;
    int repeats = 3;
    if (!BenchSupport::Options("zbrx_bench_chart_histogram")
             .number("--rows", rows)
             .number("--line-rows", lineRows)
             .number("--repeats", repeats)
             .read(QApplication::arguments().mid(1)))
        return 2;
    // Declared before the models, so the directory and its files are removed only after they are
    // gone.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // One worker serves both requests. It stays on this thread and its methods are called
    // directly, so the finished signals reach the lambdas before the compute calls return.
    ChartWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    {
        // The block frees the first table before the second, larger one is loaded.
        TableModel model(false);
        if (!loadTable(model, dir.filePath(QStringLiteral("histogram.csv")), rows, 2))
            return 1;
        HistogramDataComputationRequest request;
        request.source = std::make_shared<TableModelChartSource>(model);
        request.configuration.chartType = HistogramChart;
        request.configuration.histogramColumns = { 0, 1 };
        request.configuration.binCount = 100;
        bool completed = false;
        const auto connection
            = QObject::connect(&worker, &ChartWidgetWorker::histogramDataComputationFinishedSignal,
                               [&](bool done, const HistogramDataComputationResult &result) {
                                   // A run passes only if it finished, has data and returned as
                                   // many bin starts as the 100 bins asked for.
                                   completed
                                       = done && result.hasData && result.binStarts.size() == 100;
                               });
        // The 2LL makes the product 64-bit, so a large --rows can't overflow it.
        std::printf("histogram: %d rows, 2 series, %lld values, 100 bins\n", rows, 2LL * rows);
        // What the model's range fill alone costs: the part of a request no thread count
        // changes.
        QElapsedTimer fetch;
        fetch.start();
        const std::size_t fetched
            = request.source->columnTexts(0).size() + request.source->columnTexts(1).size();
        std::printf("column fetch alone: %.0f ms for %zu cells\n",
                    double(fetch.nsecsElapsed()) / 1e6, fetched);
        if (!timeOnEveryCoreAndOne("histogram", repeats, [&] {
                // Cleared before every run, so the success of an earlier one can't hide a run that
                // reports nothing.
                completed = false;
                worker.computeHistogramData(request);
                return completed;
            }))
            return 1;
        // The lambda refers to completed, which ends with this block while the worker lives on, so
        // the connection must go first.
        QObject::disconnect(connection);
    }
    {
        TableModel model(false);
        if (!loadTable(model, dir.filePath(QStringLiteral("line.csv")), lineRows, 2))
            return 1;
        LineDataPointsStateRequest request;
        request.source = std::make_shared<TableModelChartSource>(model);
        request.configuration.chartType = LineChart;
        request.configuration.xColumn = 0;
        request.configuration.yColumns = { 1 };
        // The X values are normal around 500 with a deviation of 120, so 400 to 600 takes in about
        // 60% of them: roughly 3 of the 5 million rows.
        request.configuration.axisRanges[LineChart].min = 400;
        request.configuration.axisRanges[LineChart].max = 600;
        request.plotWidth = 1200;
        bool completed = false;
        QObject::connect(&worker, &ChartWidgetWorker::lineDataPointsStateFinishedSignal,
                         [&](bool done, const LineDataPointsStateResult &result) {
                             // A request that finishes without reaching a decision counts as
                             // failed, and the program then ends with code 1.
                             completed = done && result.decided;
                         });
        std::printf("line data points: %d rows by a numeric X column\n", lineRows);
        if (!timeOnEveryCoreAndOne("line data points", repeats, [&] {
                completed = false;
                worker.computeLineDataPointsState(request);
                return completed;
            }))
            return 1;
    }
    return 0;
}
