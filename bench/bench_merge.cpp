// The merge engine over two generated CSV files joined on one key column, in memory: Union and
// Intersection of 200,000 rows × 10 columns whose keys half overlap; then the output stage alone
// (from the end of the column plan to the last row), for 200,000 output rows × 20 columns into
// the result model and into the spill file. With the pool's every thread and with one.
// Then the merge window's live work: one keystroke in the delimiter box with five sources of
// 50,000 rows (the source's parameters applied, the key-column list rebuilt from every source,
// the current-file preview and the output preview read again), and the output preview alone
// over two 500-row sources.
// Usage: zbrx_bench_merge [--rows N] (200,000 rows by default)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "fileops/mergefilesexecutor.h"
#include "fileops/mergefileswindow.h"
#include "fileops/mergesourcetablewidget.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <random>

namespace {

// Keys first..first + rows - 1 in a shuffled order, then columns - 1 cells of text and numbers.
bool writeSource(const QString &path, qint64 first, qint64 rows, int columns, quint64 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<qint64> keys(static_cast<std::size_t>(rows));
    for (qint64 i = 0; i < rows; ++i)
        keys[std::size_t(i)] = first + i;
    std::mt19937_64 random(seed);
    std::shuffle(keys.begin(), keys.end(), random);
    std::uniform_int_distribution<int> value(0, 1000000);
    QByteArray block("ID");
    for (int c = 1; c < columns; ++c)
        block += ",Column" + QByteArray::number(c) + '_' + QByteArray::number(seed);
    block += '\n';
    for (const qint64 key : keys) {
        block += "K" + QByteArray::number(key);
        for (int c = 1; c < columns; ++c) {
            if (c % 2)
                block += ",text " + QByteArray::number(value(random));
            else
                block += ',' + QByteArray::number(value(random) / 100.0, 'f', 2);
        }
        block += '\n';
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

MergeFilesConfig configFor(const QString &a, const QString &b, int selection)
{
    MergeFilesConfig config;
    config.keyColumns = { QStringLiteral("ID") };
    config.recordSelection = selection;
    for (const QString &path : { a, b }) {
        MergeFilesSource source;
        source.path = path;
        source.delimiter = QStringLiteral(",");
        source.headerRows = 1;
        config.sources.append(source);
    }
    return config;
}

struct Timed
{
    double total = 0;
    double output = 0;
    qint64 rows = 0;
    int columns = 0;
    QString spillPath;
};

Timed timedMerge(const MergeFilesConfig &config)
{
    QElapsedTimer timer;
    timer.start();
    qint64 outputStart = -1;
    const MergeFilesResult result = MergeFilesExecutor::execute(config, false, [&](float fraction) {
        if (fraction >= 0.72f && outputStart < 0)
            outputStart = timer.nsecsElapsed();
        return true;
    });
    Timed timed;
    const qint64 end = timer.nsecsElapsed();
    timed.total = double(end) / 1e9;
    timed.output = double(end - outputStart) / 1e9;
    if (!result.errorText.isEmpty())
        std::fprintf(stderr, "merge failed: %s\n", qPrintable(result.errorText));
    if (result.model) {
        timed.rows = result.model->getVisibleRowCount() - 1;
        timed.columns = result.model->getVisibleColCount();
    }
    timed.spillPath = result.outputFilePath;
    delete result.model;
    return timed;
}

// Milliseconds per call of `work`, over `rounds` calls after one to warm up.
double millisecondsPer(int rounds, const std::function<void(int)> &work)
{
    work(-1);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

void benchWindow(const QTemporaryDir &dir)
{
    QStringList big;
    for (int i = 0; i < 5; ++i) {
        big.append(dir.filePath(QStringLiteral("window_%1.csv").arg(i)));
        if (!writeSource(big.last(), i * 1000, 50000, 10, 10 + quint64(i))) {
            std::fprintf(stderr, "cannot write the window's sources\n");
            return;
        }
    }
    const QStringList small
        = { dir.filePath(QStringLiteral("small_a.csv")), dir.filePath(QStringLiteral("small_b.csv")) };
    if (!writeSource(small[0], 0, 500, 10, 20) || !writeSource(small[1], 250, 500, 10, 21)) {
        std::fprintf(stderr, "cannot write the preview's sources\n");
        return;
    }
    for (const int limit : { 0, 1 }) {
        ThreadPool::setThreadLimit(limit);
        std::printf("window, threads %d\n", ThreadPool::threadCount());
        {
            auto *window = new MergeFilesWindow(Settings(), dir.path(), {}, {}, {}, {});
            window->addSources(big);
            window->findChild<MergeSourceTableWidget *>()->selectRow(0);
            QComboBox *delimiter = nullptr;
            for (QComboBox *box : window->findChildren<QComboBox *>()) {
                if (box->isEditable() && box->findText(QStringLiteral("(auto)")) == 0)
                    delimiter = box;
            }
            const double keystroke = millisecondsPer(10, [delimiter](int i) {
                delimiter->setCurrentText(i % 2 ? QStringLiteral(",") : QStringLiteral(";"));
            });
            std::printf("  delimiter keystroke, 5 x 50,000 rows: %8.1f ms\n", keystroke);
            delete window;
        }
        {
            auto *window = new MergeFilesWindow(Settings(), dir.path(), {}, {}, {}, {});
            window->addSources(small);
            const double preview = millisecondsPer(20, [window](int) { window->refreshOutputPreview(); });
            std::printf("  output preview, 2 x 500 rows:        %8.1f ms\n", preview);
            delete window;
        }
    }
    ThreadPool::setThreadLimit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 200000;
    int threads = 0;
    if (!BenchSupport::parseRowsAndThreads(app.arguments().mid(1), 10000000, "zbrx_bench_merge",
                                           rows, threads))
        return 1;
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.csv"));
    const QString b = dir.filePath(QStringLiteral("b.csv"));
    const QString wideB = dir.filePath(QStringLiteral("wide_b.csv"));
    // Half of b's keys are in a; the wide file has a's keys and one column more.
    if (!writeSource(a, 0, rows, 10, 1) || !writeSource(b, rows / 2, rows, 10, 2)
        || !writeSource(wideB, 0, rows, 11, 3)) {
        std::fprintf(stderr, "cannot write the sources\n");
        return 1;
    }
    std::printf("sources: %lld rows each, %.1f + %.1f MiB\n", static_cast<long long>(rows),
                BenchSupport::mib(double(QFileInfo(a).size())),
                BenchSupport::mib(double(QFileInfo(b).size())));

    for (const int limit : { 0, 1 }) {
        BenchSupport::limitThreads(limit);
        qunsetenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB");
        const Timed unite = timedMerge(configFor(a, b, 0));
        std::printf("  union, in memory:        %7.3f s  (%lld rows x %d columns)\n", unite.total,
                    static_cast<long long>(unite.rows), unite.columns);
        const Timed intersect = timedMerge(configFor(a, b, 1));
        std::printf("  intersection, in memory: %7.3f s  (%lld rows x %d columns)\n",
                    intersect.total, static_cast<long long>(intersect.rows), intersect.columns);

        const Timed model = timedMerge(configFor(a, wideB, 0));
        std::printf("  output to the model:     %7.3f s  (%lld rows x %d columns; run %.3f s)\n",
                    model.output, static_cast<long long>(model.rows), model.columns, model.total);
        qputenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB", "1");
        const Timed spill = timedMerge(configFor(a, wideB, 0));
        const qint64 bytes = QFileInfo(spill.spillPath).size();
        std::printf("  output to the spill file: %6.3f s  (%.1f MiB, %.1f MB/s; run %.3f s)\n",
                    spill.output, BenchSupport::mib(double(bytes)),
                    double(bytes) / 1e6 / spill.output, spill.total);
        QFile::remove(spill.spillPath);
    }
    ThreadPool::setThreadLimit(0);
    qunsetenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB");
    benchWindow(dir);
    return 0;
}
