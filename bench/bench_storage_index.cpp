// Storage index benchmark: a generated CSV (12 columns, quoted cells holding delimiters,
// doubled quotes and line breaks) is indexed by the read-only storage, both passes, and by the
// stream-edit storage, and loaded by the in-memory storage for reference; then random
// single-cell and whole-row reads are timed on the two storages that read cells from the file.
// MiB is 2^20 bytes throughout. The last line is read by scripts:
//   storage_index: readonly <MiB/s> MiB/s, stream <MiB/s> MiB/s, edit load <MiB/s> MiB/s,
//   readonly <cells>/s cells <rows>/s rows, stream <cells>/s cells <rows>/s rows,
//   peak <MiB> MiB readonly, <MiB> MiB stream, <MiB> MiB edit
// Usage: zbrx_bench_storage_index [--size BYTES] [--threads N]

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using BenchSupport::mib;
using BenchSupport::nextRandom;

constexpr int columns = 12;
// The cast comes before the shift, so the arithmetic is 64-bit: 512 * 2^20 = 536870912 bytes.
// --size may raise it to 64 * 2^30, which an int could not hold.
constexpr qint64 defaultSize = qint64(512) << 20;
constexpr int cellReads = 200000;
constexpr int rowReads = 50000;

// The peak of one step: reset before it where the kernel allows, read after it.
struct PeakWindow
{
    // Members are initialised in the order declared, so the reset runs before the baseline below
    // is read. Swapped, the baseline would be the high mark of earlier steps, and a smaller step
    // could come out with negative growth.
    bool reset = BenchSupport::resetPeakResident();
    qint64 before = BenchSupport::peakResidentBytes();

    void print(const char *step) const
    {
        // Read at the call, not stored, so a window can print more than once and each figure
        // covers the time up to that call. With 300 MiB before and 420 MiB now it prints 120 MiB
        // above. Where the reset failed, the difference shows just what rose over the earlier high
        // mark, 0 for a smaller step.
        const qint64 peak = BenchSupport::peakResidentBytes();
        std::printf("peak memory (%s): %.1f MiB (%s), %.1f MiB above the %.1f MiB resident "
                    "before\n",
                    step, mib(peak), reset ? "the step's own" : "the whole run's",
                    mib(peak - before), mib(before));
    }
    qint64 peak() const { return BenchSupport::peakResidentBytes(); }
};

// Random single cells, then random whole rows; the rates per second.
void timeReads(const AbstractDataContainer &container, double &cellsPerSecond,
               double &rowsPerSecond)
{
    // Both counts must be at least 1, since they are the divisors of the modulo below. main()
    // checks this for each storage before calling here.
    const qint64 rows = container.rowCount();
    const qint64 cols = container.colCount();
    // A constant seed asks two tables of the same shape for the same cells and rows in the same
    // order, so their rates compare. The row loop goes on from the state the cell loop left.
    quint64 state = 12345;
    quint64 bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < cellReads; ++i) {
        const int r = int(nextRandom(state) % quint64(rows));
        const int c = int(nextRandom(state) % quint64(cols));
        bytes += container.cellBytes(r, c).size();
    }
    // The floor of 1 ns keeps the division defined. 200000 reads in 500000000 ns give 200000 / 0.5
    // = 400000 cells per second.
    cellsPerSecond = cellReads / (std::max<qint64>(1, timer.nsecsElapsed()) / 1e9);
    // One vector, built before the timer restarts, serves every row read, so the rate does not
    // include constructing a vector per row.
    std::vector<CharVec> rowCells;
    timer.restart();
    for (int i = 0; i < rowReads; ++i) {
        const int r = int(nextRandom(state) % quint64(rows));
        container.rowData(rowCells, r, false, 2, {});
        for (const CharVec &cell : rowCells)
            bytes += cell.size();
    }
    rowsPerSecond = rowReads / (std::max<qint64>(1, timer.nsecsElapsed()) / 1e9);
    if (bytes == 0)
        std::fprintf(stderr, "(no bytes read)\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 size = defaultSize;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_storage_index")
             .number("--size", size, 1024, qint64(64) << 30)
             .threads(threads)
             .note("BYTES from 1024 to 64 GiB; N = 1 for the sequential scans")
             .read(QCoreApplication::arguments().mid(1)))
        return 2;
    // Set ahead of the three loads, so they all run under the same limit.
    ThreadPool::setThreadLimit(threads);
    std::printf("threads: %d\n", ThreadPool::threadCount());

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(folder.errorString()));
        return 1;
    }
    // The folder is deleted with its contents when main() returns, early returns included. Each
    // container lives in an inner block and is destroyed before that.
    const QString path = folder.filePath(QStringLiteral("bench_index_source.csv"));
    {
        CsvGeneratorOptions options;
        options.seed = 11;
        options.columns = columns;
        options.targetBytes = size;
        options.quotedPercent = 40;
        options.lineBreakPercent = 25;
        CsvGenerator generator(options);
        QString error;
        // An invalid generator is not asked to write, so error stays empty in that case and the
        // message takes the generator's own text instead.
        if (!generator.isValid() || !generator.writeToFile(path, &error)) {
            std::fprintf(stderr, "generating %s failed: %s\n", qPrintable(path),
                         qPrintable(generator.isValid() ? error : generator.errorText()));
            return 1;
        }
    }
    // The rates divide the size found on disk, which need not equal the size asked for.
    const qint64 fileBytes = QFileInfo(path).size();
    // Every measurement reads from the page cache, so none pays for the disk.
    if (!BenchSupport::readWhole(path, fileBytes, nullptr)) {
        std::fprintf(stderr, "%s: read failed\n", qPrintable(path));
        return 1;
    }
    std::printf("file: %.1f MiB, %d columns, quoted cells with delimiters and line breaks\n",
                mib(fileBytes), columns);

    double readOnlyMibs = 0;
    double cellsPerSecond = 0;
    double rowsPerSecond = 0;
    qint64 readOnlyPeak = 0;
    {
        // Declared before the container, so the baseline is taken before the storage allocates
        // anything.
        const PeakWindow window;
        ReadOnlyDataContainer container;
        container.fileHandlingMode = READ_ONLY;
        container.setFilePath(path);
        QElapsedTimer timer;
        timer.start();
        const bool loaded = container.loadCSV();
        // The clock is read before the result is looked at, which keeps the checks and the
        // printing out of the index time.
        const qint64 indexNs = std::max<qint64>(1, timer.nsecsElapsed());
        if (!loaded) {
            std::fprintf(stderr, "read-only index failed: %s\n",
                         qPrintable(container.loadErrorText));
            return 1;
        }
        const qint64 rows = container.rowCount();
        const qint64 cols = container.colCount();
        if (rows < 1 || cols < 1) {
            std::fprintf(stderr, "the read-only index found no cells\n");
            return 1;
        }
        // 512 MiB indexed in 2000000000 ns give 512 / 2 = 256 MiB/s.
        readOnlyMibs = mib(fileBytes) / (indexNs / 1e9);
        std::printf("rows: %lld, columns: %lld, cells: %lld\n", static_cast<long long>(rows),
                    static_cast<long long>(cols), static_cast<long long>(rows * cols));
        std::printf("read-only index (both passes): %.3f s, %.0f MiB/s, %lld checkpoints "
                    "(%.1f MiB)\n",
                    indexNs / 1e9, readOnlyMibs,
                    static_cast<long long>(container.checkpointCount()),
                    mib(double(container.checkpointCount())
                        * sizeof(ReadOnlyDataContainer::CellCheckpoint)));
        // Printed ahead of the reads, so the memory of the index can be told apart from what the
        // reads add in the second print.
        window.print("read-only index");

        timeReads(container, cellsPerSecond, rowsPerSecond);
        std::printf("read-only reads: %.0f random cells/s, %.0f random whole rows/s (%d and %d "
                    "reads)\n",
                    cellsPerSecond, rowsPerSecond, cellReads, rowReads);
        // This later peak, index and reads together, is the one the last line reports. It is
        // copied out because the window ends with this block.
        readOnlyPeak = window.peak();
        window.print("read-only index and reads");
    }

    double streamMibs = 0;
    double streamCells = 0;
    double streamRows = 0;
    qint64 streamPeak = 0;
    {
        // The read-only container was destroyed at the end of its block, so the two storages are
        // not alive at once and do not add up in this peak.
        const PeakWindow window;
        StreamEditDataContainer container;
        container.setFilePath(path);
        QElapsedTimer timer;
        timer.start();
        const bool loaded = container.loadCSV();
        const qint64 indexNs = std::max<qint64>(1, timer.nsecsElapsed());
        // The counts are asked for after a successful load, and an empty table stops here because
        // timeReads() divides by them.
        if (!loaded || container.rowCount() < 1 || container.colCount() < 1) {
            std::fprintf(stderr, "stream-edit index failed: %s\n",
                         qPrintable(container.loadErrorText));
            return 1;
        }
        streamMibs = mib(fileBytes) / (indexNs / 1e9);
        std::printf("stream-edit index: %.3f s, %.0f MiB/s, %d rows, source digest %s\n",
                    indexNs / 1e9, streamMibs, container.rowCount(),
                    container.sourceDigestValue.isEmpty() ? "not known" : "from the load");
        window.print("stream-edit index");
        timeReads(container, streamCells, streamRows);
        std::printf("stream-edit reads: %.0f random cells/s, %.0f random whole rows/s (%d and %d "
                    "reads)\n",
                    streamCells, streamRows, cellReads, rowReads);
        streamPeak = window.peak();
        window.print("stream-edit index and reads");
    }

    double editMibs = 0;
    qint64 editPeak = 0;
    {
        const PeakWindow window;
        EditableDataContainer container;
        container.setFilePath(path);
        QElapsedTimer timer;
        timer.start();
        const bool loaded = container.loadCSV();
        const qint64 loadNs = std::max<qint64>(1, timer.nsecsElapsed());
        // No check for an empty table is needed here, as no cells are read from this storage.
        if (!loaded) {
            std::fprintf(stderr, "in-memory load failed: %s\n",
                         qPrintable(container.loadErrorText));
            return 1;
        }
        editMibs = mib(fileBytes) / (loadNs / 1e9);
        std::printf("in-memory load (reference): %.3f s, %.0f MiB/s, %d rows\n", loadNs / 1e9,
                    editMibs, container.rowCount());
        // This peak covers the load alone, while the other two in the last line include random
        // reads.
        editPeak = window.peak();
        window.print("in-memory load");
    }

    // Reached when all three storages loaded; a failed step returns 1 earlier, so its run prints
    // no such line.
    std::printf("storage_index: readonly %.0f MiB/s, stream %.0f MiB/s, edit load %.0f MiB/s, "
                "readonly %.0f/s cells %.0f/s rows, stream %.0f/s cells %.0f/s rows, "
                "peak %.0f MiB readonly, %.0f MiB stream, %.0f MiB edit\n",
                readOnlyMibs, streamMibs, editMibs, cellsPerSecond, rowsPerSecond, streamCells,
                streamRows, mib(readOnlyPeak), mib(streamPeak), mib(editPeak));
    return 0;
}
