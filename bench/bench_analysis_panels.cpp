// The statistics tab's job over one generated numeric column in Edit storage: the whole job
// (reading, sum, variance and the order statistics) on the worker's one thread, and of it the
// selection of the ranks. The column holds seeded random numbers with a few repeats.
// Usage: zbrx_bench_analysis_panels [--rows N] [--threads N] (10,000,000 rows by default;
// --threads limits the pool the load uses, the job itself always runs on one thread)

#include "analysis/statisticswidgetworker.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 10000000;
    int threads = 0;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--rows") && i + 1 < args.size())
            rows = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--threads") && i + 1 < args.size())
            threads = args[++i].toInt(&ok);
        else
            ok = false;
        if (!ok || rows < 1 || threads < 0) {
            std::fprintf(stderr, "usage: zbrx_bench_analysis_panels [--rows N] [--threads N]\n");
            return 2;
        }
    }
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
    return 0;
}
