// Load benchmark: a storage's load of a file (Edit, Stream Edit or Read-Only) against plain
// reads of the same file in the same run: one as dd reads it, 1 MiB at a time into one buffer
// that stays in the processor's cache (what the page cache gives at most), one into a reused
// 64 MiB buffer and one into a new buffer of the file's size (what a whole-file loader's own
// read costs). --threads N forces the thread count of the split parse (1 = the sequential
// walk). The last line is read by scripts, its ratio against the dd-like read:
//   load: <MB/s> MB/s, <ratio>x plain read, peak <MB> MB
// MB is 10^6 bytes throughout. After the load it lists what the storage keeps, structure by
// structure, beside the resident memory the process keeps above what it held before the load.

#include "benchsupport.h"
#include "core/threadpool.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/filebuffer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using BenchSupport::peakResidentBytes;
using BenchSupport::readWhole;
using BenchSupport::resetPeakResident;

double mb(double bytes)
{
    return bytes / 1e6;
}

// Processor time of every thread of the process so far, user and system, in seconds: what a
// load costs when other work shares the machine and its wall time says little.
void processorSeconds(double &user, double &system)
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    user = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6;
    system = double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
}

// Page faults of the process so far that found the page in memory (every fault of fresh room).
qint64 minorFaults()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_minflt);
}

// Anonymous huge pages the system has faulted in so far (thp_fault_alloc in /proc/vmstat), or
// -1: of every process, so a delta over the load is this process's only on a quiet machine.
qint64 hugePageFaultsOfSystem()
{
    std::FILE *vmstat = std::fopen("/proc/vmstat", "r");
    if (!vmstat)
        return -1;
    char name[64];
    long long value = 0;
    qint64 found = -1;
    while (std::fscanf(vmstat, "%63s %lld", name, &value) == 2) {
        if (std::strcmp(name, "thp_fault_alloc") == 0) {
            found = value;
            break;
        }
    }
    std::fclose(vmstat);
    return found;
}

constexpr const char *usage
    = "usage: zbrx_bench_load FILE [--mode edit|stream|readonly] [--threads N]\n";

// Times one read of the whole file; buffer == nullptr reuses one 64 MiB piece.
qint64 timedRead(const QString &path, qint64 size, bool wholeBuffer)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<char[]> whole;
    if (wholeBuffer) {
        whole.reset(new (std::nothrow) char[size_t(size)]);
        if (!whole)
            return -1;
    }
    if (!readWhole(path, size, whole.get()))
        return -1;
    return qMax<qint64>(1, timer.nsecsElapsed());
}

// Times one read of the whole file as dd reads it: large reads into one small buffer, already
// touched, which the copies out of the page cache never have to leave the cache for.
qint64 timedCachedBufferRead(const QString &path, qint64 size)
{
    constexpr std::size_t bufferBytes = 1 << 20;
    std::vector<char> buffer(bufferBytes);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer.data(), bufferBytes);
        if (got <= 0)
            break;
        done += got;
    }
    const qint64 ns = qMax<qint64>(1, timer.nsecsElapsed());
    ::close(fd);
    return done == size ? ns : -1;
}

// Resident memory now (the second field of /proc/self/statm, in pages), or -1.
qint64 residentBytesNow()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long pages = -1;
    long long resident = -1;
    const bool read = std::fscanf(statm, "%lld %lld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * qint64(::sysconf(_SC_PAGESIZE)) : -1;
}

struct KeptPart
{
    const char *what;
    double bytes;
};

template<class Vector> double vectorBytes(const Vector &v)
{
    return double(v.capacity()) * sizeof(typename Vector::value_type);
}

double mappingBytes(const IndexMapping &mapping)
{
    double bytes = vectorBytes(mapping.chunks);
    for (const IndexMapping::Chunk &chunk : mapping.chunks)
        bytes += vectorBytes(chunk.values);
    return bytes;
}

// What the in-memory and stream-edit storages hold after a load, by reserved capacity.
std::vector<KeptPart> keptParts(const EditableDataContainer &c)
{
    double added = vectorBytes(c.addedColsOfBaseRows) + vectorBytes(c.addedRowsBaseCols)
        + vectorBytes(c.addedRowsAddedCols) + vectorBytes(c.overlayValues);
    for (const auto &row : c.addedColsOfBaseRows)
        added += vectorBytes(row);
    const double counters = vectorBytes(c.baseCellCounts) + vectorBytes(c.baseCellByteSums)
        + vectorBytes(c.addedRowsBaseCellCounts) + vectorBytes(c.addedRowsBaseCellByteSums)
        + vectorBytes(c.addedColsCellCounts) + vectorBytes(c.addedColsCellByteSums)
        + vectorBytes(c.addedRowsAddedColsCellCounts)
        + vectorBytes(c.addedRowsAddedColsCellByteSums);
    return { { "file bytes", vectorBytes(c.buffer) },
             { c.cellOffsets.packed ? "cell offsets, packed, reserved" : "cell offsets, reserved",
               vectorBytes(c.cellOffsets.offsets) },
             { "  of which filled", double(c.cellOffsets.offsets.size()) * sizeof(quint32) },
             { "row firsts (one per row)", vectorBytes(c.cellOffsets.rowFirsts) },
             { "block bases and firsts (every 1024th row)",
               vectorBytes(c.blockBases) + vectorBytes(c.cellOffsets.blockFirsts) },
             { "row and column mappings", mappingBytes(c.rowMapping) + mappingBytes(c.colMapping) },
             { "added and edited cells", added },
             { "per-column edit counters", counters } };
}

std::vector<KeptPart> keptParts(const ReadOnlyDataContainer &c)
{
    return { { "checkpoints, reserved", vectorBytes(c.checkpoints) },
             { "  of which filled", double(c.checkpoints.size()) * sizeof(c.checkpoints[0]) },
             { "row and column orders", vectorBytes(c.rowOrder) + vectorBytes(c.colOrder) } };
}

void printKept(const AbstractDataContainer &container, double residentAbove, double trimmedAbove,
               qint64 cells)
{
    std::vector<KeptPart> parts;
    if (const auto *editable = dynamic_cast<const EditableDataContainer *>(&container))
        parts = keptParts(*editable);
    else if (const auto *readOnly = dynamic_cast<const ReadOnlyDataContainer *>(&container))
        parts = keptParts(*readOnly);
    const double perCell = cells > 0 ? 1.0 / double(cells) : 0.0;
    std::printf("kept after the load, by structure (reserved, not all of it touched):\n");
    for (const KeptPart &part : parts)
        std::printf("  %-44s %10.1f MB  %6.3f bytes per cell\n", part.what, mb(part.bytes),
                    part.bytes * perCell);
    std::printf("kept resident above the memory before the load: %.1f MB, %.3f bytes per cell; "
                "%.1f MB, %.3f bytes per cell once the allocator gave back what was freed\n",
                mb(residentAbove), residentAbove * perCell, mb(trimmedAbove),
                trimmedAbove * perCell);
}

// Nanoseconds to map bytes as a load's buffers are mapped and write each page of them, the
// pages shared out over the pool's threads; -1 when the mapping is refused.
qint64 freshMemoryNs(std::size_t bytes)
{
    QElapsedTimer timer;
    timer.start();
    char *pages = static_cast<char *>(FileBufferPages::map(bytes));
    if (!pages)
        return -1;
    const int threads = std::max(ThreadPool::threadCount(), 1);
    ThreadPool::runBlocks(threads, [&](int job) {
        const std::size_t from = bytes * std::size_t(job) / std::size_t(threads);
        const std::size_t to = bytes * std::size_t(job + 1) / std::size_t(threads);
        for (std::size_t at = from / 4096 * 4096; at < to; at += 4096)
            pages[at] = 1;
    });
    const qint64 ns = timer.nsecsElapsed();
    FileBufferPages::unmap(pages, bytes);
    return ns;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QString path;
    QString mode = QStringLiteral("edit");
    int threads = 0;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--mode") && i + 1 < args.size())
            mode = args[++i].toLower();
        else if (args[i].startsWith(QLatin1String("--mode=")))
            mode = args[i].mid(7).toLower();
        else if (args[i] == QLatin1String("--threads") && i + 1 < args.size())
            threads = args[++i].toInt(&ok);
        else if (args[i].startsWith(QLatin1String("--threads=")))
            threads = args[i].mid(10).toInt(&ok);
        else if (path.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            path = args[i];
        else
            ok = false;
        if (!ok || threads < 0) {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    if (mode != QLatin1String("edit") && mode != QLatin1String("stream")
        && mode != QLatin1String("readonly")) {
        std::fprintf(stderr, "--mode takes edit, stream or readonly\n");
        return 2;
    }
    ThreadPool::setThreadLimit(threads);

    const QFileInfo info(path);
    const qint64 size = info.size();
    if (!info.isFile() || size <= 0) {
        std::fprintf(stderr, "%s: not a readable, non-empty file\n", qPrintable(path));
        return 1;
    }

    // Every measurement reads from the page cache, so none pays for the disk.
    if (!readWhole(path, size, nullptr)) {
        std::fprintf(stderr, "%s: read failed\n", qPrintable(path));
        return 1;
    }
    // The best of three, since other work on the machine slows a single read.
    qint64 ddNs = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 ns = timedCachedBufferRead(path, size);
        ddNs = ns < 0 ? ns : ddNs < 0 ? ns : qMin(ddNs, ns);
        if (ddNs < 0)
            break;
    }
    const qint64 reusedNs = timedRead(path, size, false);
    // The whole-buffer read is freed before the load and the peak is reset afterwards, so the
    // peak below is the load's alone. Where the reset is not possible the plain read still
    // cannot raise it beyond an Edit load: that holds the same bytes plus its offsets.
    const qint64 wholeNs = timedRead(path, size, true);
    if (ddNs < 0 || reusedNs < 0 || wholeNs < 0) {
        std::fprintf(stderr, "%s: plain read failed\n", qPrintable(path));
        return 1;
    }
    ::malloc_trim(0);
    const bool peakReset = resetPeakResident();
    const qint64 residentBefore = peakResidentBytes();
    const qint64 residentNowBefore = residentBytesNow();

    std::unique_ptr<AbstractDataContainer> container;
    if (mode == QLatin1String("edit"))
        container = std::make_unique<EditableDataContainer>();
    else if (mode == QLatin1String("stream"))
        container = std::make_unique<StreamEditDataContainer>();
    else
        container = std::make_unique<ReadOnlyDataContainer>();
    container->setFilePath(info.absoluteFilePath());
    double userBefore = 0;
    double systemBefore = 0;
    processorSeconds(userBefore, systemBefore);
    const qint64 faultsBefore = minorFaults();
    const qint64 hugeBefore = hugePageFaultsOfSystem();
    QElapsedTimer timer;
    timer.start();
    const bool loaded = container->loadCSV();
    const qint64 loadNs = qMax<qint64>(1, timer.nsecsElapsed());
    double userAfter = 0;
    double systemAfter = 0;
    processorSeconds(userAfter, systemAfter);
    const qint64 faults = minorFaults() - faultsBefore;
    const qint64 hugeAfter = hugePageFaultsOfSystem();
    const qint64 peak = peakResidentBytes();
    const qint64 residentAfter = residentBytesNow();
    ::malloc_trim(0);
    const qint64 trimmedAfter = residentBytesNow();
    if (!loaded) {
        std::fprintf(stderr, "%s: load failed: %s\n", qPrintable(path),
                     qPrintable(container->loadErrorText));
        return 1;
    }
    // A load may leave the source's digest hashing behind it; asked for at once, as by a save
    // the moment the table is there, this thread hashes beside it.
    qint64 digestNs = -1;
    bool digestPending = false;
    if (auto *editable = dynamic_cast<EditableDataContainer *>(container.get())) {
        digestPending = editable->sourceDigestValue.isEmpty() && editable->pendingSourceDigest;
        QElapsedTimer digestTimer;
        digestTimer.start();
        const QByteArray digest = editable->loadedSourceDigest();
        digestNs = digest.isEmpty() ? -1 : digestTimer.nsecsElapsed();
    }

    const qint64 rows = container->rowCount();
    const qint64 cols = container->colCount();
    const qint64 cells = rows * cols;
    const double reusedMBs = mb(size) / (reusedNs / 1e9);
    const double wholeMBs = mb(size) / (wholeNs / 1e9);
    const double loadMBs = mb(size) / (loadNs / 1e9);
    std::printf("file: %s, %.1f MB\n", qPrintable(path), mb(size));
    std::printf("rows: %lld, columns: %lld, cells: %lld\n", static_cast<long long>(rows),
                static_cast<long long>(cols), static_cast<long long>(cells));
    std::printf("threads: %d%s\n", ThreadPool::threadCount(),
                ThreadPool::threadCount() == 1 ? " (the sequential walk)" : "");
    std::printf("plain read as dd reads (1 MiB reads into one cached buffer, best of 3): %.3f s, "
                "%.0f MB/s\n",
                ddNs / 1e9, mb(size) / (ddNs / 1e9));
    std::printf("plain read, reused 64 MiB buffer: %.3f s, %.0f MB/s\n", reusedNs / 1e9, reusedMBs);
    std::printf("plain read, new buffer of the file's size: %.3f s, %.0f MB/s\n", wholeNs / 1e9,
                wholeMBs);
    std::printf("load (%s): %.3f s, %.0f MB/s, %.2fx the dd-like read, %.2fx the new-buffer read\n",
                qPrintable(mode), loadNs / 1e9, loadMBs, double(loadNs) / ddNs,
                double(loadNs) / wholeNs);
    std::printf("load processor time, all threads: %.3f s user, %.3f s system\n",
                userAfter - userBefore, systemAfter - systemBefore);
    if (digestPending)
        std::printf("source digest: hashed after the load at the lowest priority; asked for at "
                    "once, ready %.3f s after the load\n",
                    digestNs / 1e9);
    else if (digestNs >= 0)
        std::printf("source digest: taken during the load\n");
    std::printf(
        "load page faults: %lld; huge pages faulted in meanwhile, all processes: %lld "
        "(%.1f MB)\n",
        static_cast<long long>(faults),
        static_cast<long long>(hugeBefore < 0 || hugeAfter < 0 ? -1 : hugeAfter - hugeBefore),
        hugeBefore < 0 || hugeAfter < 0 ? 0.0 : mb(double(hugeAfter - hugeBefore) * 2097152.0));
    const double above = double(peak - residentBefore);
    std::printf("peak memory: %.1f MB (%s), %.1f MB above the %.1f MB resident before the "
                "load; peak / file size %.3f\n",
                mb(peak), peakReset ? "the load's own" : "the whole run's", mb(above),
                mb(residentBefore), double(peak) / size);
    if (mode == QLatin1String("edit")) {
        const double budget = (size + 4.0 * cells) * 1.02;
        std::printf("budget file + 4 bytes per cell + 2%% = %.1f MB\n", mb(budget));
        // The offsets hold one boundary more per row than the row has cells (its end), so
        // with few columns this floor alone can pass the budget.
        const double floor = size + 4.0 * (cols + 1) * rows;
        std::printf("floor file + 4 bytes per cell boundary = %.1f MB; the load's own peak %.1f MB "
                    "above it\n",
                    mb(floor), mb(above - floor));
    }
    if (cells > 0)
        std::printf("peak bytes per cell above the memory before the load: %.2f\n", above / cells);
    // What a table of one very wide row costs beside its bytes, which Edit holds whole.
    if (cells > 0 && mode == QLatin1String("edit"))
        std::printf("peak bytes per cell beyond the file's bytes: %.2f\n",
                    (above - double(size)) / cells);
    printKept(*container, double(residentAfter - residentNowBefore),
              double(trimmedAfter - residentNowBefore), cells);
    // What memory the load had to take fresh from the system costs alone on this machine: a
    // virtual machine that hands freed memory back to its host pays for each fresh page again,
    // a cost no walk of the bytes can save.
    const qint64 freshBytes = peak - residentBefore;
    if (freshBytes >= qint64(FileBufferPages::mappedFromBytes)) {
        const qint64 freshNs = freshMemoryNs(std::size_t(freshBytes));
        if (freshNs > 0)
            std::printf("fresh memory as much as the load's peak (%.1f MB), mapped as its buffers "
                        "are and written a page at a time on every thread, after the load: %.3f s; "
                        "with the dd-like read %.3f s, %.2fx the read\n",
                        mb(freshBytes), freshNs / 1e9, (freshNs + ddNs) / 1e9,
                        double(freshNs + ddNs) / ddNs);
    }
    std::printf("load: %.0f MB/s, %.2fx plain read, peak %.0f MB\n", loadMBs, double(loadNs) / ddNs,
                mb(peak));
    return 0;
}
