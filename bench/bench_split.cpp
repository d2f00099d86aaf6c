// Splitting one generated table of ten columns: planning its rows by every change of a column
// and by combined values, then writing it as ten equal row parts. Run by hand, offscreen:
// QT_QPA_PLATFORM=offscreen zbrx_bench_split [--rows N] [--threads N] (N rows, 1,000,000 by
// default; the split runs on one thread whatever the pool holds).
#include "benchsupport.h"
#include "fileops/splitfileexecutor.h"
#include "fileops/splitmodelsource.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

namespace {

constexpr int columns = 10;

// Column 0 changes every 1,000 rows; column 1 holds 100 values in random order.
bool generate(const QString &path, qint64 rows)
{
    QByteArray csv;
    csv.reserve(rows * 70);
    quint64 state = 172;
    for (qint64 r = 0; r < rows; ++r) {
        csv += "run " + QByteArray::number(r / 1000) + ",value "
            + QByteArray::number(BenchSupport::nextRandom(state) % 100);
        for (int c = 2; c < columns; ++c)
            csv += ',' + QByteArray::number(BenchSupport::nextRandom(state) % 1000000);
        csv += '\n';
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
}

double timedPlan(const TableModel &model, int valueGrouping, int column, std::size_t &parts)
{
    SplitFileConfig config;
    config.rows.mode = SplitGroups;
    config.rows.groups.column = column;
    config.rows.groups.valueGrouping = valueGrouping;
    QElapsedTimer timer;
    timer.start();
    const SplitModelSource source(model);
    parts = SplitFileExecutor::planRows(source, config).segments.size();
    return BenchSupport::milliseconds(timer);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 1'000'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_split", rows))
        return 2;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("table.csv"));
    if (!generate(source, rows))
        return 1;
    TableModel model(true);
    model.loadFile(source, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    std::printf("table %d rows x %d columns\n", model.getVisibleRowCount(),
                model.getVisibleColCount());

    std::size_t parts = 0;
    double ms = timedPlan(model, SplitEveryChange, 0, parts);
    std::printf("plan by every change: %.0f ms, %zu parts\n", ms, parts);
    ms = timedPlan(model, SplitCombineSameValues, 1, parts);
    std::printf("plan by combined values: %.0f ms, %zu parts\n", ms, parts);

    SplitFileConfig config;
    config.sourceFilePath = source;
    config.outputFolder = dir.filePath(QStringLiteral("out"));
    config.rows.equal.numberOfFiles = 10;
    QElapsedTimer timer;
    timer.start();
    const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
    ms = BenchSupport::milliseconds(timer);
    qint64 bytes = 0;
    for (const QString &path : result.outputFiles)
        bytes += QFileInfo(path).size();
    std::printf("write 10 equal row parts: %.0f ms, %lld files, %.1f MiB%s\n", ms,
                qint64(result.outputFiles.size()), BenchSupport::mib(double(bytes)),
                result.errorMessage.isEmpty() ? "" : " FAILED");
    return result.errorMessage.isEmpty() ? 0 : 1;
}
