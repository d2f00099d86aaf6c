// The column tools' full-column histogram over a generated table in Edit storage: one numeric
// column of 5,000,000 rows (a few texts among them) read as numbers and counted into 28 bins,
// as a request of the popup on a sampled column runs on its own thread. Timed on every core
// and on one thread.
// Usage: zbrx_bench_columntools_histogram [--rows N] [--repeats N]

#include "benchsupport.h"
#include "columntools/columntoolshistogramworker.h"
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
#include <memory>
#include <random>

namespace {

// "id,price" rows: prices roughly normal around 500 with two decimals, one cell in 1,000 text.
bool writeTable(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(146);
    std::normal_distribution<double> value(500.0, 120.0);
    QByteArray block = "id,price\n";
    for (int row = 0; row < rows; ++row) {
        block += QByteArray::number(row) + ',';
        block += row % 1000 == 999 ? QByteArray("n/a") : QByteArray::number(value(random), 'f', 2);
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
    int rows = 5000000;
    int repeats = 3;
    if (!BenchSupport::Options("zbrx_bench_columntools_histogram")
             .number("--rows", rows)
             .number("--repeats", repeats)
             .read(QApplication::arguments().mid(1)))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("prices.csv"));
    if (!writeTable(path, rows)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    if (model.getDataRowCount() != rows + 1) {
        std::fprintf(stderr, "the table did not load\n");
        return 1;
    }
    ColumnToolsHistogramWorker::registerMetaTypes();
    ColumnToolsHistogramWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    ColumnToolsHistogramResult last;
    bool completed = false;
    QObject::connect(&worker, &ColumnToolsHistogramWorker::histogramComputed,
                     [&](bool done, const ColumnToolsHistogramResult &result) {
                         completed = done && result.isNumeric;
                         last = result;
                     });
    ColumnToolsHistogramRequest request;
    request.model = &model;
    request.dataColumn = 1;
    std::printf("column tools histogram: %d rows, 28 bins\n", rows);
    for (const int threads : { 0, 1 }) {
        ThreadPool::setThreadLimit(threads);
        double best = -1;
        for (int r = 0; r < repeats; ++r) {
            QElapsedTimer timer;
            timer.start();
            worker.computeHistogram(request);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (!completed) {
                std::fprintf(stderr, "the request did not complete\n");
                return 1;
            }
            best = best < 0 ? ms : std::min(best, ms);
        }
        std::printf("threads %2d: %.0f ms a request (numbers %g .. %g, largest bin %d)\n",
                    ThreadPool::threadCount(), best, last.dataMin, last.dataMax, last.maxBinCount);
    }
    ThreadPool::setThreadLimit(0);
    return 0;
}
