// The statistics tab's job over one generated numeric column in Edit storage: the whole job
// (reading, sum, variance and the order statistics) on the worker's one thread, and of it the
// selection of the ranks. The column holds seeded random numbers with a few repeats.
// Then the column analysis tab's job over one generated column of mixed words and numbers, in
// Edit and in Stream Edit storage, with the pool's every thread and with one.
// Then the unique values tab's job (counting and the default-order sort, on the worker's one
// thread) over one column of seeded random words with 100,000 distinct values, and over one
// with 1,000,000: on the shown tab a refresh, the sorts by Count and by the values and a
// refresh that replaces the million rows, each with the longest stop of the GUI thread
// meanwhile (a precise 5 ms timer's longest gap), then filling another tab's result table on
// the GUI thread, timed on its own.
// Usage: zbrx_bench_analysis_panels [--rows N] [--threads N] (10,000,000 rows by default;
// --threads limits the pool the loads use; the statistics job always runs on one thread)

#include "analysis/columnanalysiswidgetworker.h"
#include "analysis/statisticswidgetworker.h"
#include "analysis/uniquevalueswidget.h"
#include "analysis/uniquevalueswidgetworker.h"
#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "guistallmeter.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <random>

namespace {

bool writeColumn(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(20261228);
    std::uniform_int_distribution<int> whole(-5000000, 5000000);
    QByteArray block("value\n");
    for (int row = 0; row < rows; ++row) {
        block += QByteArray::number(whole(random) / 100.0, 'f', 2);
        block += '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

bool writeMixedColumn(const QString &path, int rows)
{
    CsvGeneratorOptions options;
    options.seed = 20261229;
    options.targetRows = qint64(rows) + 1;
    options.columns = 1;
    CsvGenerator generator(options);
    return generator.isValid() && generator.writeToFile(path);
}

// Loads the column in the given storage and times the analysis with every thread and with one.
void benchColumnAnalysis(const QString &path, FileHandlingModeType mode, const char *name,
                         int loadThreads)
{
    ThreadPool::setThreadLimit(loadThreads);
    TableModel model(false);
    model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    std::printf("column analysis, %s storage, rows %d\n", name, model.getVisibleRowCount());
    for (const int threads : { 0, 1 }) {
        ThreadPool::setThreadLimit(threads);
        ColumnAnalysisWidgetWorker worker(std::make_shared<bool>(false),
                                          std::make_shared<QMutex>());
        ColumnAnalysisResult result;
        QObject::connect(&worker, &ColumnAnalysisWidgetWorker::finishedSignal,
                         [&](bool, std::vector<ColumnAnalysisResult> results) {
                             if (!results.empty())
                                 result = results.front();
                         });
        ColumnAnalysisParams params;
        params.tableData = &model.tableData;
        params.columns = { 0 };
        params.headerRowCount = 1;
        QElapsedTimer timer;
        timer.start();
        worker.computeAnalysis(params);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("  %2d thread%s: %.3f s (fields %d, empty %d, lengths %d..%d, kinds %d)\n",
                    ThreadPool::threadCount(), ThreadPool::threadCount() == 1 ? " " : "s", seconds,
                    result.fieldCount, result.emptyCount, result.minLength, result.maxLength,
                    result.valueTypes);
    }
}

bool writeWords(const QString &path, int rows, int distinct)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<int> pick(0, distinct - 1);
    QByteArray block("word\n");
    for (int row = 0; row < rows; ++row) {
        // Every value appears at least once, the rest at random.
        block += 'w';
        block += QByteArray::number(row < distinct ? row : pick(random));
        block += '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

// One step the user takes on the tab: its time and the GUI thread's longest stop meanwhile,
// the painting that follows included.
template<typename Step> void timeTabStep(const char *name, Step step)
{
    GuiStallMeter meter;
    QElapsedTimer timer;
    meter.start();
    timer.start();
    step();
    const double stopMs = meter.stopMs();
    std::printf("  %-27s %.3f s, longest GUI stop %.1f ms\n", name,
                double(timer.nsecsElapsed()) / 1e9, stopMs);
}

void benchUniqueValues(const QString &path, int rows, int distinct, bool fill)
{
    if (!writeWords(path, rows, distinct)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return;
    }
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    std::vector<UniqueValueResult> results;
    int maxCount = 0;
    QObject::connect(&worker, &UniqueValuesWidgetWorker::finishedSignal,
                     [&](bool, std::vector<UniqueValueResult> found, int largest) {
                         results = std::move(found);
                         maxCount = largest;
                     });
    UniqueValuesParams params;
    params.tableData = &model.tableData;
    params.columns = { 0 };
    params.headerRowCount = 1;
    QElapsedTimer timer;
    timer.start();
    worker.computeUniqueValues(params);
    std::printf("unique values, rows %d, distinct %zu, largest count %d\n",
                model.getVisibleRowCount(), results.size(), maxCount);
    std::printf("  count and sort, one thread: %.3f s\n", double(timer.nsecsElapsed()) / 1e9);
    if (!fill)
        return;
    // The tab's own flow first: the rows it shows were made on its thread and are freed there,
    // as they are in the program.
    UniqueValuesWidget panel(&model, Settings());
    panel.resize(1000, 800);
    panel.show();
    QApplication::processEvents();
    timeTabStep("refresh through the tab", [&] { panel.refreshColumns({ 0 }); });
    timeTabStep("sort by Count", [&] { panel.onHorizontalSectionDoubleClicked(1); });
    timeTabStep("sort by the values", [&] { panel.onHorizontalSectionDoubleClicked(0); });
    timeTabStep("refresh replacing the rows", [&] { panel.refreshColumns({ 0 }); });
    UniqueValuesWidget filled(&model, Settings());
    filled.resize(1000, 800);
    filled.show();
    QApplication::processEvents();
    timeTabStep("filling the result table",
                [&] { filled.onComputeValuesFinished(true, std::move(results), maxCount); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 10000000;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_analysis_panels")
             .number("--rows", rows)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d (load only)\n", ThreadPool::threadCount());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.csv"));
    if (!dir.isValid() || !writeColumn(path, rows)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    std::printf("rows %d\n", model.getVisibleRowCount());

    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    // Every check reports, so the first report of the selection marks its start to within
    // 65,536 comparisons.
    std::chrono::nanoseconds clock {};
    worker.setProgressClock([&clock] { return clock += std::chrono::seconds(1); });
    QElapsedTimer timer;
    qint64 selectionStart = -1;
    QObject::connect(&worker, &Worker::updateProgressSignal, [&](float proportion) {
        if (selectionStart < 0 && proportion >= 0.95f)
            selectionStart = timer.nsecsElapsed();
    });
    ColumnStatistics result;
    QObject::connect(&worker, &StatisticsWidgetWorker::finishedSignal,
                     [&](bool, std::vector<ColumnStatistics> results) {
                         if (!results.empty())
                             result = results.front();
                     });
    StatisticsParams params;
    params.tableData = &model.tableData;
    params.columns = { 0 };
    params.headerRowCount = 1;
    timer.start();
    worker.computeStatistics(params);
    const qint64 total = timer.nsecsElapsed();
    std::printf("whole job, one thread:  %.3f s\n", double(total) / 1e9);
    std::printf("selection of the ranks: %.3f s\n",
                selectionStart < 0 ? 0.0 : double(total - selectionStart) / 1e9);
    std::printf("count %d, mean %.4f, median %.4f\n", result.count, result.mean, result.median);

    const QString mixedPath = dir.filePath(QStringLiteral("mixed.csv"));
    if (!writeMixedColumn(mixedPath, rows)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(mixedPath));
        return 1;
    }
    benchColumnAnalysis(mixedPath, EDIT, "Edit", threads);
    benchColumnAnalysis(mixedPath, STREAM_EDIT, "Stream Edit", threads);
    QFile::remove(path);
    QFile::remove(mixedPath);

    const QString wordsPath = dir.filePath(QStringLiteral("words.csv"));
    benchUniqueValues(wordsPath, rows, std::min(rows, 100000), false);
    benchUniqueValues(wordsPath, rows, std::min(rows, 1000000), true);
    return 0;
}
