// The model's analysis jobs on a generated table (fixed seed) written twice over, so every row
// has one duplicate: duplicate rows through the worker's job and through the model's own
// computation, duplicate columns, a numeric-column check, the edges of one sorted column and
// the column-width job.
// Usage: zbrx_bench_analysis [--mib N] [--threads N] (64 by default: the size of one copy;
// every core by default, --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e9;
}

bool writeTwice(const QString &path, qint64 bytes)
{
    CsvGeneratorOptions options;
    options.seed = 20261227;
    options.targetBytes = bytes;
    options.columns = 8;
    CsvGenerator generator(options);
    const QByteArray once = generator.generateAll();
    QFile file(path);
    return generator.isValid() && file.open(QIODevice::WriteOnly) && file.write(once) == once.size()
        && file.write(once) == once.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 mebibytes = 64;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_analysis")
             .number("--mib", mebibytes, 1, 4096)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("analysis.csv"));
    if (!dir.isValid() || !writeTwice(path, mebibytes << 20)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    std::printf("rows %d, columns %d\n", model.getVisibleRowCount(), model.getVisibleColCount());

    std::vector<int> out;
    std::printf("duplicate rows, worker job:   %.3f s",
                timed([&] { model.getDuplicateRows(out, 2, {}, true); }));
    std::printf(" (%zu found)\n", out.size());
    std::printf("duplicate rows, model itself: %.3f s\n",
                timed([&] { model.computeDuplicateRowsOrColumns(out, true, 2, {}); }));
    std::printf("duplicate columns, worker:    %.3f s\n",
                timed([&] { model.getDuplicateColumns(out, 2, {}, true); }));
    std::printf("column all numbers:           %.3f s\n",
                timed([&] { model.isColumnAllNumbers(1); }));
    std::printf("edges of one sorted column:   %.3f s\n",
                timed([&] { out = model.getEdgeIndexesOfSortedColumns({ 0 }, true); }));
    AutoFitColumnWidthParams params;
    params.middleSamples = 1000;
    std::printf("column widths:                %.3f s\n", timed([&] {
                    TableModelWorker worker;
                    worker.computeAutoFitColumnWidths(&out, &params, &model);
                }));
    return 0;
}
