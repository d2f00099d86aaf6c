// Save benchmark: a generated table of 10^6 rows x 10 columns is loaded in Edit and in Stream
// Edit and saved as loaded, in a shuffled row order (as a sort leaves it) and with 1 % of its
// cells edited, each on every thread and on one, beside the time of its load; then cell reads
// of the in-memory storage are timed on edited and unedited cells. The last line is read by
// scripts:
//   save: <MiB/s> MiB/s, reads <edited>/s edited, <unedited>/s unedited
// Usage: zbrx_bench_storage_save [--rows N] [--keep DIR] [--mode edit|stream]
// (--mode times the saves of that storage only)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using BenchSupport::mib;
using BenchSupport::nextRandom;

constexpr int columns = 10;

bool generate(const QString &path, qint64 rows)
{
    CsvGeneratorOptions options;
    options.seed = 7;
    options.columns = columns;
    options.targetRows = rows;
    return CsvGenerator(options).writeToFile(path);
}

double secondsOf(const QElapsedTimer &timer)
{
    return std::max<qint64>(1, timer.nsecsElapsed()) / 1e9;
}

void editOnePercent(EditableDataContainer &container, quint64 &state,
                    std::vector<std::pair<int, int>> *edited)
{
    const int tableRows = container.rowCount();
    const int tableCols = container.colCount();
    const qint64 edits = qint64(tableRows) * tableCols / 100;
    const CharVec value { 'e', 'd', 'i', 't', 'e', 'd', ',', '"', 'x', '"' };
    for (qint64 i = 0; i < edits; ++i) {
        const int r = int(nextRandom(state) % quint64(tableRows));
        const int c = int(nextRandom(state) % quint64(tableCols));
        container.setCellBytes(r, c, value);
        if (edited)
            edited->emplace_back(r, c);
    }
}

// Saves in the three states on every thread and on one, printing each against the load. A
// Stream Edit save reads its new file back in, in the order saved, so every save puts its
// state in place first: a fresh shuffle for the sorted states and fresh edits.
// onlyShape and onlyThreads ("", "all" or "one") pick the saves timed; the others still put
// their state in place, so a picked save sees the table it sees in a whole run.
bool timeSaves(const char *mode, EditableDataContainer &container, const QString &folder,
               double loadSeconds, const QString &onlyShape, const QString &onlyThreads)
{
    quint64 state = 4242;
    int saveNumber = 0;
    for (const char *shape : { "as loaded", "sorted", "edited" }) {
        for (const int threads : { 0, 1 }) {
            if (std::strcmp(shape, "as loaded") != 0) {
                std::vector<int> order(std::size_t(container.rowCount()));
                std::iota(order.begin(), order.end(), 0);
                for (std::size_t i = order.size(); i > 1; --i)
                    std::swap(order[i - 1], order[std::size_t(nextRandom(state) % i)]);
                container.permuteRows(order);
            }
            if (std::strcmp(shape, "edited") == 0)
                editOnePercent(container, state, nullptr);
            if ((!onlyShape.isEmpty() && onlyShape != QString::fromLatin1(shape).section(u' ', -1))
                || (!onlyThreads.isEmpty()
                    && (onlyThreads == QLatin1String("one")) != (threads == 1)))
                continue;
            ThreadPool::setThreadLimit(threads);
            // Stream Edit reads the file it saved from then on, so two targets take turns.
            const QString target = folder
                + QStringLiteral("/bench_save_%1_%2.csv")
                      .arg(QLatin1String(mode))
                      .arg(++saveNumber % 2);
            QElapsedTimer timer;
            // When the bar reached its end: what runs after it is time the user waits at 100 %.
            qint64 fullAtNs = -1;
            container.reportSaveProgress = true;
            const QMetaObject::Connection bar = QObject::connect(
                &container, &AbstractDataContainer::saveProgressUpdateSignal, &container,
                [&](int current, int total, int) {
                    if (current >= total && fullAtNs < 0)
                        fullAtNs = timer.nsecsElapsed();
                },
                Qt::DirectConnection);
            timer.start();
            const bool saved = container.saveAs(target, false, false, {}, {});
            const double seconds = secondsOf(timer);
            QObject::disconnect(bar);
            const double afterFull = fullAtNs < 0 ? 0 : seconds - double(fullAtNs) / 1e9;
            ThreadPool::setThreadLimit(0);
            if (!saved) {
                std::fprintf(stderr, "%s save failed: %s\n", mode, qPrintable(container.errorText));
                return false;
            }
            std::printf("%s save %-9s %-11s %.3f s for %.1f MiB, %.2fx its load, %.3f s at 100 %%\n",
                        mode, shape, threads == 1 ? "one thread" : "all threads", seconds,
                        mib(QFileInfo(target).size()), seconds / loadSeconds, afterFull);
        }
    }
    return true;
}

template<typename Storage>
bool loadTimed(Storage &container, const QString &source, qint64 rows, double &seconds)
{
    container.setFilePath(source);
    container.setLineEnding(UNIX);
    // The generator may end past the wanted count; the limit keeps exactly that many rows.
    container.rowLimit = int(rows - 1);
    QElapsedTimer timer;
    timer.start();
    if (!container.loadCSV()) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(container.loadErrorText));
        return false;
    }
    seconds = secondsOf(timer);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 rows = 1000000;
    QString keep;
    QString only;
    QString onlyShape;
    QString onlyThreads;
    if (!BenchSupport::Options("zbrx_bench_storage_save")
             .number("--rows", rows, 1, 100000000)
             .text("--keep", keep, "DIR")
             .text("--mode", only, "edit|stream")
             .text("--shape", onlyShape, "loaded|sorted|edited")
             .text("--on", onlyThreads, "all|one")
             .read(QCoreApplication::arguments().mid(1)))
        return 2;

    QTemporaryDir temporary;
    const QString folder = keep.isEmpty() ? temporary.path() : keep;
    const QString source = folder + QStringLiteral("/bench_save_source.csv");
    const QString target = folder + QStringLiteral("/bench_save_target.csv");
    if (!generate(source, rows)) {
        std::fprintf(stderr, "generating %s failed\n", qPrintable(source));
        return 1;
    }

    for (const char *mode : { "edit", "stream" }) {
        if (!only.isEmpty() && only != QLatin1String(mode))
            continue;
        const bool stream = std::strcmp(mode, "stream") == 0;
        std::unique_ptr<EditableDataContainer> storage = stream
            ? std::make_unique<StreamEditDataContainer>()
            : std::make_unique<EditableDataContainer>();
        double loadSeconds = 0;
        if (!loadTimed(*storage, source, rows, loadSeconds))
            return 1;
        std::printf("%s load %.3f s on all threads\n", mode, loadSeconds);
        if (!timeSaves(mode, *storage, folder, loadSeconds, onlyShape, onlyThreads))
            return 1;
    }

    if (!only.isEmpty())
        return 0;
    EditableDataContainer container;
    double loadSeconds = 0;
    if (!loadTimed(container, source, rows, loadSeconds))
        return 1;
    const int tableRows = container.rowCount();
    const int tableCols = container.colCount();

    quint64 state = 12345;
    const qint64 edits = qint64(tableRows) * tableCols / 100;
    std::vector<std::pair<int, int>> edited;
    edited.reserve(size_t(edits));
    editOnePercent(container, state, &edited);
    std::vector<std::pair<int, int>> unedited;
    unedited.reserve(edited.size());
    while (unedited.size() < edited.size()) {
        const int r = int(nextRandom(state) % quint64(tableRows));
        const int c = int(nextRandom(state) % quint64(tableCols));
        if (container.overlay.lookup(container.rawRowIndex(r), container.rawColIndex(c))
            == CellOverlay::noEntry)
            unedited.emplace_back(r, c);
    }

    // Reads: several passes over the same cells, so the figure is not one cold pass.
    auto timeReads = [&](const std::vector<std::pair<int, int>> &which) {
        constexpr int passes = 5;
        quint64 bytes = 0;
        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < passes; ++pass) {
            for (const auto &[r, c] : which)
                bytes += container.cellBytes(r, c).size();
        }
        const double seconds = std::max<qint64>(1, timer.nsecsElapsed()) / 1e9;
        if (bytes == 0)
            std::fprintf(stderr, "(no bytes read)\n");
        return double(which.size()) * passes / seconds;
    };
    const double editedReads = timeReads(edited);
    const double uneditedReads = timeReads(unedited);

    container.setFilePath(target);
    QElapsedTimer timer;
    timer.start();
    if (!container.save(false, false, {}, {})) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(container.errorText));
        return 1;
    }
    const double seconds = std::max<qint64>(1, timer.nsecsElapsed()) / 1e9;
    const qint64 written = QFileInfo(target).size();

    std::printf("table: %d rows x %d columns, %lld cells edited, source %.1f MiB\n", tableRows,
                tableCols, static_cast<long long>(edits), mib(QFileInfo(source).size()));
    std::printf("save: %.3f s for %.1f MiB\n", seconds, mib(written));
    std::printf("cellBytes: %.0f reads/s on edited cells, %.0f reads/s on unedited cells\n",
                editedReads, uneditedReads);
    std::printf("save: %.0f MiB/s, reads %.0f/s edited, %.0f/s unedited\n", mib(written) / seconds,
                editedReads, uneditedReads);
    return 0;
}
