// Copy payload and status-bar statistics of the table model on generated tables (the tools/
// generator, fixed seeds), each loaded in Edit mode:
//   1. the copy payload (tab-separated text and CSV) of a 1,000 x 1,000 block, built by the
//      model's worker job as a large copy runs it, and again synchronously on this thread;
//   2. the copy payload of 5,000 cells scattered over a 20,000 x 40 table (fixed seed), as a
//      worker job: its cost should follow the cells of the box, not the box times the
//      selection's rectangles;
//   3. the worker's status-bar statistics over one whole column of a 5,000,000-row table, from
//      the request to the label text.
// Each step prints its wall time, its result and the peak resident memory while it ran.
// Usage: bench_clipboard_stats [--rows N] [--threads N] (rows of the statistics table,
// 5,000,000 by default; every core by default, --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using BenchSupport::mib;

constexpr qint64 defaultRows = 5000000;
constexpr int blockSide = 1000;
constexpr int scatterRows = 20000;
constexpr int scatterColumns = 40;
constexpr int scatterCells = 5000;
constexpr int statsColumns = 4;
constexpr int statsColumn = 1;

bool generate(const QString &path, qint64 rows, int columns, quint64 seed)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.columns = columns;
    options.targetRows = rows;
    options.quotedPercent = 10;
    return CsvGenerator(options).writeToFile(path);
}

// The peak of the whole run survives the resets that give each step its own peak.
qint64 runPeak = 0;

void startStepPeak()
{
    runPeak = std::max(runPeak, BenchSupport::peakResidentBytes());
    BenchSupport::resetPeakResident();
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

bool load(TableModel &model, const QString &path)
{
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    return model.getDataRowCount() > 0;
}

void select(TableModel &model, const Range &range)
{
    model.replaceSelection({ range });
    model.mainCell = Range(range.startRow, range.startCol, 1);
}

void printPayload(const char *how, double wall, const QMimeData *data)
{
    if (!data) {
        std::printf("copy payload (%s): %.3f s, NOT COMPLETED\n", how, wall);
        return;
    }
    std::printf("copy payload (%s): %.3f s; text %.1f MiB (%lld chars), csv %.1f MiB, "
                "html %s, peak %.1f MiB\n",
                how, wall, mib(double(data->text().size()) * 2),
                static_cast<long long>(data->text().size()),
                mib(double(data->data(QStringLiteral("text/csv")).size())),
                data->hasHtml() ? "yes" : "no (too many cells)",
                mib(double(BenchSupport::peakResidentBytes())));
}

// Writes a generated rows x columns table as name in folder and loads it into model.
bool prepareTable(TableModel &model, const QString &folder, const char *name, int rows, int columns,
                  quint64 seed)
{
    const QString path = folder + QLatin1Char('/') + QLatin1StringView(name);
    if (!generate(path, rows, columns, seed)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    if (!load(model, path) || model.getVisibleRowCount() < rows
        || model.getVisibleColCount() < columns) {
        std::fprintf(stderr, "%s did not load\n", name);
        return false;
    }
    return true;
}

int copyStep(const QString &folder)
{
    TableModel model(true);
    if (!prepareTable(model, folder, "copy.csv", blockSide, blockSide, 5))
        return 1;
    const QString path = folder + QStringLiteral("/copy.csv");
    std::printf("copy table: %d x %d cells, file %.1f MiB\n", model.getVisibleRowCount(),
                model.getVisibleColCount(), mib(double(QFileInfo(path).size())));
    select(model, Range(0, 0, blockSide - 1, blockSide - 1, 1));

    QElapsedTimer timer;
    startStepPeak();
    timer.start();
    std::unique_ptr<QMimeData> onWorker(model.buildCopyMimeData(false, true));
    printPayload("worker job", seconds(timer), onWorker.get());
    if (!onWorker)
        return 1;
    onWorker.reset();

    startStepPeak();
    timer.restart();
    std::unique_ptr<QMimeData> synchronous(model.buildCopyMimeData(false, false));
    printPayload("synchronous", seconds(timer), synchronous.get());
    return synchronous ? 0 : 1;
}

int scatteredCopyStep(const QString &folder)
{
    TableModel model(true);
    if (!prepareTable(model, folder, "scatter.csv", scatterRows, scatterColumns, 9))
        return 1;
    QRandomGenerator random(11);
    RangeVector scattered;
    for (int i = 0; i < scatterCells; ++i)
        scattered.push_back(Range(random.bounded(scatterRows), random.bounded(scatterColumns), 1));
    model.replaceSelection(std::move(scattered));
    model.mainCell = model.selection.front();

    QElapsedTimer timer;
    startStepPeak();
    timer.start();
    std::unique_ptr<QMimeData> onWorker(model.buildCopyMimeData(false, true));
    std::printf("%d scattered cells of a %d x %d table, ", scatterCells, scatterRows,
                scatterColumns);
    printPayload("worker job", seconds(timer), onWorker.get());
    return onWorker ? 0 : 1;
}

int statsStep(const QString &folder, qint64 rows)
{
    const QString path = folder + QStringLiteral("/stats.csv");
    QElapsedTimer timer;
    timer.start();
    if (!generate(path, rows, statsColumns, 7)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    const double generated = seconds(timer);
    TableModel model(true);
    timer.restart();
    if (!load(model, path)) {
        std::fprintf(stderr, "statistics table did not load\n");
        return 1;
    }
    std::printf("statistics table: %d rows x %d columns, file %.1f MiB, generated in %.2f s, "
                "loaded in %.2f s\n",
                model.getVisibleRowCount(), model.getVisibleColCount(),
                mib(double(QFileInfo(path).size())), generated, seconds(timer));
    select(model, Range(0, statsColumn, INT_MAX, statsColumn, 1));

    QString text;
    QEventLoop loop;
    QObject::connect(&model, &TableModel::updateStatsLabelSignal, &loop,
                     [&](const QString &label, qulonglong) {
                         text = label;
                         loop.quit();
                     });
    startStepPeak();
    timer.restart();
    model.updateStatusBarStats(model.invalidateStatusBarStats(), true);
    if (text.isEmpty())
        loop.exec();
    std::printf("status-bar statistics (worker) over column %d: %.3f s, \"%s\", peak %.1f MiB\n",
                statsColumn, seconds(timer), qPrintable(text),
                mib(double(BenchSupport::peakResidentBytes())));
    return text.isEmpty() ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QCoreApplication::arguments().mid(1), 100000000,
                                               "bench_clipboard_stats", rows))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    if (const int failed = copyStep(dir.path()))
        return failed;
    if (const int failed = scatteredCopyStep(dir.path()))
        return failed;
    if (const int failed = statsStep(dir.path(), rows))
        return failed;
    startStepPeak();
    std::printf("peak resident memory of the run: %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
