// The column comparison on two generated one-column tables of 5,000,000 rows that share half
// their keys (fixed seed, shuffled, mixed case): the read of both columns on the GUI thread,
// then the comparison itself as the compare window's worker runs it, with its progress
// callback. The comparison splits its rows over the pool; it is timed under the whole pool
// and under one thread.
// Usage: zbrx_bench_compare_engine [--rows N] [--repeats N]

#include "benchsupport.h"
#include "columntools/comparecolumnsworker.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Keys first .. first + rows - 1 in a shuffled order, every third in upper case.
bool writeColumn(const QString &path, int first, int rows, unsigned seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<int> keys(static_cast<std::size_t>(rows));
    std::iota(keys.begin(), keys.end(), first);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    QByteArray block = "key\n";
    for (int key : keys) {
        block += (key % 3 == 0 ? "ITEM-" : "item-") + QByteArray::number(key) + '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

bool load(TableModel &model, const QString &path, int rows)
{
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    return model.getVisibleRowCount() == rows + 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 5000000;
    int repeats = 3;
    if (!BenchSupport::Options("zbrx_bench_compare_engine")
             .number("--rows", rows)
             .number("--repeats", repeats)
             .read(QApplication::arguments().mid(1)))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString pathA = dir.filePath(QStringLiteral("a.csv"));
    const QString pathB = dir.filePath(QStringLiteral("b.csv"));
    if (!writeColumn(pathA, 0, rows, 150) || !writeColumn(pathB, rows / 2, rows, 151)) {
        std::fprintf(stderr, "could not write the tables\n");
        return 1;
    }
    TableModel a(false);
    TableModel b(false);
    if (!load(a, pathA, rows) || !load(b, pathB, rows)) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    CompareColumnsConfig config;
    config.sourceA.tableModel = &a;
    config.sourceA.column = 0;
    config.sourceB.tableModel = &b;
    config.sourceB.column = 0;

    CompareColumnsWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    worker.startProgressTimer();
    const Worker::ProgressCallback progress = [&worker](float fraction) {
        if (worker.isProgressDue() || fraction >= 1.0f)
            return worker.updateProgress(fraction);
        return !worker.isCanceled();
    };
    std::printf("rows %d per column, %d shared\n", rows, rows - rows / 2);
    for (int threads : { 0, 1 }) {
        ThreadPool::setThreadLimit(threads);
        double bestRead = 1e9;
        double bestCompare = 1e9;
        CompareColumnsResult result;
        for (int run = 0; run < repeats; ++run) {
            CompareColumnsConfig request = config;
            // The previous run's lists are let go of outside the timing.
            result = CompareColumnsResult();
            QElapsedTimer timer;
            timer.start();
            CompareColumnsWorker::readSourceValues(request);
            bestRead = std::min(bestRead, double(timer.nsecsElapsed()) / 1e9);
            timer.restart();
            result = CompareColumnsWorker::computeComparison(request, progress);
            bestCompare = std::min(bestCompare, double(timer.nsecsElapsed()) / 1e9);
        }
        std::printf("threads %2d   read %.3f s   compare %.3f s   (A only %lld, both %lld, "
                    "B only %lld)   peak %.1f MiB\n",
                    ThreadPool::threadCount(), bestRead, bestCompare,
                    qlonglong(result.aOnly.size()), qlonglong(result.inBoth.size()),
                    qlonglong(result.bOnly.size()),
                    BenchSupport::mib(double(BenchSupport::peakResidentBytes())));
        std::fflush(stdout);
    }
    return 0;
}
