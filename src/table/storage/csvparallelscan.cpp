#include "table/storage/csvparallelscan.h"

#include "core/prefaultedmemory.h"
#include "core/threadpool.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/fieldwalk.h"
#include "table/storage/loadmemorycheck.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {

using namespace CsvScan;

constexpr qint64 minimumChunkBytes = 4 * 1048576;
constexpr qint64 minimumSplitBytes = 16 * 1048576;
// What a walk of read input reads at a time when it hands no pieces on: reads of this size stay
// in the second level cache (512 KiB a core on the load benchmark's machine) until the walk
// has been over them.
constexpr qint64 plainReadBytes = 262144;
// The first read past the stop of a walk, where it mostly needs only the rest of a row.
constexpr qint64 tailReadBytes = 16384;
// Rows of a first-pass walk kept by start, so that a walk that began at a wrong guess can
// still be used from the first row it shares with the true walk.
constexpr size_t windowRows = 256;

std::atomic<qint64> testChunkBytes { 0 };
std::atomic_int layoutParses { 0 };

// Shared by every scan of the process: loads of several tables may run at once.
struct WindowShelf
{
    std::mutex lock;
    std::vector<CsvParallelScan::Room> kept;
    int scans = 0;
};

WindowShelf &windowShelf()
{
    static WindowShelf shelf;
    return shelf;
}

struct RowMark
{
    qint64 start;
    qint64 cells;
    int lineBits;
};

// The first windowRows rows of a chunk's walk.
struct RowWindow
{
    RowMark *marks = nullptr;
    size_t count = 0;

    RowMark *begin() const { return marks; }
    RowMark *end() const { return marks + count; }
    size_t size() const { return count; }
    void clear() { count = 0; }
    void push_back(const RowMark &mark) { marks[count++] = mark; }
};

// A line of its own for each chunk: its walk updates its counts at every row, and chunks
// side by side in one list are walked on different threads at once.
struct alignas(64) Chunk
{
    qint64 from = 0;
    // Rows that begin at or after this belong to the next chunk.
    qint64 to = 0;
    // What the first pass counted from its guess; window holds its first rows.
    RowWindow window;
    qint64 laterRows = 0;
    qint64 laterMaxCells = 0;
    qint64 laterWidestRow = 0; // among the later rows
    qint64 laterCells = 0;
    int laterLineBits = 0;
    // The first row start at or after to that the walk reached; the input's end when none.
    qint64 next = 0;
};

struct CountSink
{
    static constexpr bool countsCellsOnly = true;

    Chunk &chunk;
    CsvParallelScan::Progress &progress;
    const std::atomic_bool &cancelled;
    qint64 cells = 0;
    qint64 rowAt = 0;
    bool stopped = false;

    bool rowStart(qint64 p)
    {
        if (p >= chunk.to) {
            chunk.next = p;
            return false;
        }
        if (cancelled.load(std::memory_order_relaxed)) {
            stopped = true;
            return false;
        }
        progress.at(p);
        rowAt = p;
        cells = 0;
        return true;
    }
    bool cellStart(qint64)
    {
        ++cells;
        return true;
    }
    void addCells(qint64 n) { cells += n; }
    bool cellEnd(qint64) { return true; }
    bool rowEnd(qint64, int bit)
    {
        if (chunk.window.size() < windowRows) {
            chunk.window.push_back({ rowAt, cells, bit });
        } else {
            if (cells > chunk.laterMaxCells) {
                chunk.laterMaxCells = cells;
                chunk.laterWidestRow = chunk.laterRows;
            }
            ++chunk.laterRows;
            chunk.laterCells += cells;
            chunk.laterLineBits |= bit;
        }
        return true;
    }
};

// Writes a chunk's rows into the cell offsets sized for all rows, from the first entry the
// counts gave it. Until the chunk reaches a row that begins a block, offsets count from its
// first row; they are rebased once the block's base, found by an earlier chunk, is known.
struct StoreSink
{
    static constexpr bool takesRowsFromMasks = true;

    quint32 *offsets;
    quint32 *rowFirsts;
    qint64 *blockFirsts;
    qint64 *bases;
    CsvParallelScan::RowGate gate;
    qint64 row;
    // The next entry, and the end of the entries the counts gave the chunk.
    qint64 at;
    qint64 limit;
    qint64 delimLen;
    qint64 base;
    qint64 rowFirst = 0;
    qint64 lastEnd = 0;
    qint64 lastRowStart = 0;
    qint64 maxCells = 0;
    qint64 lineBits = 0;
    qint64 failedEnd = 0;
    bool failed = false;
    bool changed = false;

    bool rowStart(qint64 p)
    {
        if (!gate.admit(p, row))
            return false;
        lastRowStart = p;
        if ((row & (EditableDataContainer::blockRows - 1)) == 0) {
            bases[row / EditableDataContainer::blockRows] = p;
            blockFirsts[row / EditableDataContainer::blockRows] = at;
            base = p;
        }
        rowFirsts[row] = CellOffsetTable::low(at);
        rowFirst = at;
        return true;
    }
    [[gnu::always_inline]] bool cellStart(qint64 p)
    {
        // More cells than the first pass counted: the bytes changed between the passes.
        if (at >= limit) [[unlikely]] {
            changed = true;
            return false;
        }
        offsets[at++] = quint32(p - base);
        return true;
    }
    [[gnu::always_inline]] bool cellEnd(qint64 p)
    {
        lastEnd = p;
        return true;
    }
    bool rowEnd(qint64, int bit)
    {
        const qint64 end = lastEnd + delimLen;
        if (!EditableDataContainer::blockSpanFits(base, end)) {
            failed = true;
            failedEnd = end;
            return false;
        }
        if (at >= limit) {
            changed = true;
            return false;
        }
        maxCells = std::max(maxCells, at - rowFirst);
        offsets[at++] = quint32(end - base);
        lineBits |= bit;
        ++row;
        return true;
    }
};

bool unitIs(const CsvParallelScan::Input &in, const char *at, qint64 p, const CharVec &what)
{
    return qint64(what.size()) == in.unit && std::memcmp(at + p, what.data(), what.size()) == 0;
}

// The first position of [from, to) that follows a row end, were no quoted cell open there;
// -1 when there is none. at addresses the bytes by absolute position, from one unit before
// from to one unit after to.
qint64 scanForRowStart(const CsvParallelScan::Input &in, const char *at, qint64 from, qint64 to)
{
    const qint64 unit = in.unit;
    for (qint64 p = from; p < to; p += unit) {
        const qint64 prev = p - unit;
        if (unitIs(in, at, prev, in.specials.lf) || unitIs(in, at, prev, in.specials.rs))
            return p;
        if (unitIs(in, at, prev, in.specials.cr) && !unitIs(in, at, p, in.specials.lf))
            return p;
    }
    return -1;
}

qint64 guessRowStart(const CsvParallelScan::Input &in, qint64 from, qint64 to, bool &readFailed)
{
    if (in.data && in.arrival) {
        for (qint64 p = from; p < to;) {
            const qint64 upTo = std::min(to, p + 65536);
            if (!in.arrival->ensure(p - in.unit, upTo)) {
                readFailed = true;
                return -1;
            }
            const qint64 found = scanForRowStart(in, in.data, p, upTo);
            if (found >= 0)
                return found;
            p = upTo;
        }
        return -1;
    }
    if (in.data)
        return scanForRowStart(in, in.data, from, to);
    // A row mostly ends within a few pages: each read takes twice the one before, from one page
    // on, and lands at its position's offset in a page (see Window).
    CsvParallelScan::Window window;
    window.restart((from - in.unit) / CsvParallelScan::Window::pageBytes
                   * CsvParallelScan::Window::pageBytes);
    qint64 stretch = CsvParallelScan::Window::pageBytes;
    for (qint64 p = from; p < to;) {
        const qint64 upTo = std::min(to, p + stretch);
        if (!window.readUpTo(in, std::min(in.end, upTo + in.unit))) {
            readFailed = true;
            return -1;
        }
        const qint64 found
            = scanForRowStart(in, windowBase(window.at(window.origin()), window.origin()), p, upTo);
        if (found >= 0)
            return found;
        window.dropBefore(upTo - in.unit);
        p = upTo;
        stretch = std::min<qint64>(2 * stretch, 65536);
    }
    return -1;
}

// The outcome of one job that is not a plain success.
struct JobStop
{
    std::atomic_bool cancelled { false };
    std::atomic_bool readFailed { false };
    std::atomic_bool changed { false };
    std::atomic_bool spanFailed { false };

    bool any() const
    {
        return cancelled.load() || readFailed.load() || changed.load() || spanFailed.load();
    }
};

void countChunk(const CsvParallelScan::Input &in, Chunk &chunk, qint64 from,
                std::atomic<qint64> &scanned, const std::atomic_bool &cancelled, JobStop &stop)
{
    chunk.window.clear();
    chunk.laterRows = 0;
    chunk.laterMaxCells = 0;
    chunk.laterWidestRow = 0;
    chunk.laterCells = 0;
    chunk.laterLineBits = 0;
    chunk.next = in.end;
    if (from < 0)
        return;
    CsvParallelScan::Progress progress(scanned, chunk.from, chunk.to);
    CountSink sink { chunk, progress, cancelled };
    bool readFailed = false;
    if (CsvParallelScan::walkRows(in, sink, from, chunk.to, readFailed))
        chunk.next = in.end;
    if (sink.stopped)
        stop.cancelled.store(true);
    if (readFailed)
        stop.readFailed.store(true);
    progress.finish();
}

} // namespace

bool CsvParallelScan::worthSplitting(qint64 bytes, int minimumThreads)
{
    if (ThreadPool::threadCount() < std::max(1, minimumThreads))
        return false;
    return testChunkBytes.load() > 0 || bytes >= minimumSplitBytes;
}

void CsvParallelScan::setChunkBytesForTesting(qint64 bytes)
{
    testChunkBytes.store(std::max<qint64>(0, bytes));
}

int CsvParallelScan::layoutsTaken()
{
    return layoutParses.load();
}

CsvParallelScan::WindowsInUse::WindowsInUse()
{
    WindowShelf &shelf = windowShelf();
    std::lock_guard<std::mutex> guard(shelf.lock);
    ++shelf.scans;
}

CsvParallelScan::WindowsInUse::~WindowsInUse()
{
    std::vector<Room> freed;
    {
        WindowShelf &shelf = windowShelf();
        std::lock_guard<std::mutex> guard(shelf.lock);
        if (--shelf.scans == 0)
            freed.swap(shelf.kept);
    }
}

int CsvParallelScan::keptWindowCount()
{
    WindowShelf &shelf = windowShelf();
    std::lock_guard<std::mutex> guard(shelf.lock);
    return int(shelf.kept.size());
}

CsvParallelScan::Room::Room(std::size_t size)
    : bytes(FileBufferAllocator<char>().allocate(size))
    , length(size)
{ }

CsvParallelScan::Room::~Room()
{
    if (bytes)
        FileBufferAllocator<char>().deallocate(bytes, length);
}

CsvParallelScan::Room CsvParallelScan::takeWindow()
{
    WindowShelf &shelf = windowShelf();
    std::lock_guard<std::mutex> guard(shelf.lock);
    if (shelf.kept.empty())
        return {};
    Room room = std::move(shelf.kept.back());
    shelf.kept.pop_back();
    return room;
}

void CsvParallelScan::giveWindow(Room bytes)
{
    if (bytes.size() == 0)
        return;
    WindowShelf &shelf = windowShelf();
    std::lock_guard<std::mutex> guard(shelf.lock);
    // Without a scan running the window is freed on return.
    if (shelf.scans == 0)
        return;
    try {
        shelf.kept.push_back(std::move(bytes));
    } catch (const std::bad_alloc &) { }
}

qint64 CsvParallelScan::windowBytes(qint64 unit)
{
    const qint64 test = testChunkBytes.load();
    return test > 0 ? (test + unit - 1) / unit * unit : 1048576;
}

CsvParallelScan::Window::Window()
    : bytes(takeWindow())
{ }

CsvParallelScan::Window::~Window()
{
    giveWindow(std::move(bytes));
}

qint64 CsvParallelScan::Window::placeOf(qint64 position) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(bytes.data());
    return qint64((std::uintptr_t(position) - address) & std::uintptr_t(pageBytes - 1));
}

void CsvParallelScan::Window::restart(qint64 from)
{
    first = from;
    filled = 0;
    zero = placeOf(from);
}

void CsvParallelScan::Window::reserveUpTo(qint64 upTo)
{
    const qint64 need = upTo - first;
    if (zero + need <= qint64(bytes.size()))
        return;
    // Room for the offset of any position in a page and for a window kept from a page's start
    // a margin before the walk, so that the steps that follow fit.
    Room grown(size_t(need + 3 * pageBytes));
    PrefaultedMemory::faultInHere(grown.data(), grown.size());
    const auto address = reinterpret_cast<std::uintptr_t>(grown.data());
    const qint64 grownZero
        = qint64((std::uintptr_t(first) - address) & std::uintptr_t(pageBytes - 1));
    if (filled > 0)
        std::memcpy(grown.data() + grownZero, bytes.data() + zero, size_t(filled));
    bytes.swap(grown);
    zero = grownZero;
}

bool CsvParallelScan::Window::readUpTo(const Input &in, qint64 upTo)
{
    const qint64 from = end();
    if (upTo <= from)
        return true;
    reserveUpTo(upTo);
    if (!in.read(from, bytes.data() + zero + filled, upTo - from))
        return false;
    filled = upTo - first;
    return true;
}

void CsvParallelScan::Window::dropBefore(qint64 keepFrom)
{
    keepFrom = std::min(keepFrom, end());
    const qint64 page = keepFrom - keepFrom % pageBytes;
    if (page <= first)
        return;
    const qint64 kept = end() - page;
    const qint64 to = placeOf(page);
    if (kept > 0)
        std::memmove(bytes.data() + to, at(page), size_t(kept));
    first = page;
    filled = kept;
    zero = to;
}

CsvParallelScan::ReadSteps::ReadSteps(const Input &in, qint64 from, qint64 to, qint64 margin)
    : inputEnd(in.end)
    , from(from)
    , piece(in.readPiece ? std::max<qint64>(1, in.pieceBytes) : 0)
{
    const qint64 test = testChunkBytes.load();
    step = test > 0 ? (test + in.unit - 1) / in.unit * in.unit : plainReadBytes;
    step = std::max(step, margin + in.unit);
    // Two pieces side by side, which a digest hashes at once.
    if (piece > 0)
        step = std::max<qint64>(2, (step + piece - 1) / piece) * piece;
    grain = piece > 0 ? piece : Window::pageBytes;
    origin = from / grain * grain;
    // Past the stop only a whole piece is handed on; without pieces the reads go on to a
    // margin past the stop, where the row that crosses it mostly ends.
    const qint64 stop = std::max(from, to) + (piece > 0 ? 0 : margin);
    stopAt = std::min(in.end, (stop + grain - 1) / grain * grain);
    firstTail = std::min(step, tailReadBytes);
}

qint64 CsvParallelScan::ReadSteps::readEnd(qint64 end, qint64 &tail) const
{
    qint64 upTo = 0;
    if (end < stopAt) {
        upTo = end + step;
        // The first read goes a step past from, to the grain where a step is more than one.
        if (end == origin) {
            const qint64 past = from + step;
            upTo = past / grain * grain > from ? past / grain * grain : past;
        }
        upTo = std::min(stopAt, upTo);
    } else {
        upTo = end + tail;
        tail = std::min(step, 2 * tail);
        // Each piece is held whole, and handed on, before the window goes past it.
        if (piece > 0)
            upTo = std::min(upTo, (end / piece + 1) * piece);
    }
    return std::min(upTo, inputEnd);
}

CsvParallelScan::PieceReader::PieceReader(int handle, char *data, qint64 length, qint64 pieceBytes)
    : handle(handle)
    , data(data)
    , length(std::max<qint64>(0, length))
    , pieceBytes(std::max<qint64>(1, pieceBytes))
    , states(new std::atomic<int>[size_t((this->length + this->pieceBytes - 1) / this->pieceBytes)])
    , firstFailure(LLONG_MAX)
{
    const qint64 pieces = (this->length + this->pieceBytes - 1) / this->pieceBytes;
    for (qint64 k = 0; k < pieces; ++k)
        states[size_t(k)].store(Unread, std::memory_order_relaxed);
}

bool CsvParallelScan::PieceReader::ensure(qint64 from, qint64 to)
{
    return readPieces(from, to, true);
}

bool CsvParallelScan::PieceReader::readAhead(qint64 from, qint64 to)
{
    return readPieces(from, to, false);
}

bool CsvParallelScan::PieceReader::readPieces(qint64 from, qint64 to, bool waitForOthers)
{
    from = std::max<qint64>(from, 0);
    to = std::min(to, length);
    if (from >= to)
        return true;
    for (qint64 k = from / pieceBytes; k * pieceBytes < to; ++k) {
        std::atomic<int> &state = states[size_t(k)];
        int now = state.load(std::memory_order_acquire);
        if (now == Unread && state.compare_exchange_strong(now, Reading, std::memory_order_acquire))
            now = readPiece(k);
        if (!waitForOthers) {
            if (now == Failed)
                return false;
            continue;
        }
        while (now == Reading) {
            state.wait(Reading, std::memory_order_acquire);
            now = state.load(std::memory_order_acquire);
        }
        if (now != Done)
            return false;
    }
    return true;
}

int CsvParallelScan::PieceReader::readPiece(qint64 k)
{
    std::atomic<int> &state = states[size_t(k)];
    const qint64 at = k * pieceBytes;
    const qint64 n = std::min(pieceBytes, length - at);
    const qint64 got = readUpTo(handle, at, data + at, n);
    if (got < n) {
        qint64 seen = firstFailure.load();
        while (at + got < seen && !firstFailure.compare_exchange_weak(seen, at + got)) { }
    }
    const int now = got < n ? Failed : Done;
    state.store(now, std::memory_order_release);
    state.notify_all();
    return now;
}

qint64 CsvParallelScan::PieceReader::readInOrder() const
{
    return std::min(length, firstFailure.load());
}

qint64 CsvParallelScan::readUpTo(int handle, qint64 position, char *out, qint64 length)
{
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(handle, out + got, size_t(length - got), off_t(position + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}

namespace {

// A cancel wins over everything else, as in the sequential walk, which stops at once.
CsvParallelScan::Result stoppedResult(const JobStop &stop, const std::atomic_bool &cancelled,
                                      const QString &spanText = QString())
{
    CsvParallelScan::Result result;
    if (stop.cancelled.load() || cancelled.load()) {
        result.outcome = CsvLoadRun::Outcome::Cancelled;
        return result;
    }
    result.outcome = CsvLoadRun::Outcome::Failed;
    result.readFailed = stop.readFailed.load();
    result.changed = !result.readFailed && stop.changed.load();
    if (!result.readFailed && !result.changed)
        result.error = spanText;
    return result;
}

} // namespace

CsvLoadRun::RestShape CsvParallelScan::countRows(const Input &input, qint64 from,
                                                 const std::atomic_bool &cancelled)
{
    CsvLoadRun::RestShape shape;
    if (from >= input.end)
        return shape;
    Input rest = input;
    rest.start = from;
    rest.reporting = false;
    std::atomic<qint64> walked { 0 };
    Counts counts;
    Result failure;
    if (!count(rest, cancelled, walked, {}, counts, failure)) {
        shape.stopped = true;
        return shape;
    }
    shape.rows = counts.rows;
    shape.maxCells = counts.maxCells;
    shape.widestRow = counts.widestRow;
    shape.cells = counts.cells;
    return shape;
}

std::function<CsvLoadRun::RestShape(qint64)>
CsvParallelScan::fileRestCounter(const EditableDataContainer &c, int handle, qint64 end, int unit,
                                 int delimiterLength, bool withDelimiter, bool quoting)
{
    return [&c, handle, end, unit, delimiterLength, withDelimiter, quoting](qint64 from) {
        if (handle < 0) {
            CsvLoadRun::RestShape unknown;
            unknown.stopped = true;
            return unknown;
        }
        Input in;
        in.read = [handle](qint64 position, char *out, qint64 length) {
            return readAt(handle, position, out, length);
        };
        in.end = end;
        in.unit = unit;
        in.delimiterLength = delimiterLength;
        in.quoting = quoting;
        in.specials = CsvScan::specialsOf(c, withDelimiter);
        in.charset = unit == 1 ? CsvScan::charsetFor(c.encoding) : CsvScan::Charset::Plain;
        in.encoding = c.encoding;
        // Small chunks keep what the jobs hold at once to a few MiB each.
        in.maxChunkBytes = 4 * 1048576;
        return countRows(in, from, c.cancelled);
    };
}

namespace {

// The bytes of each chunk of a split walk: four chunks a thread, within the caller's bound.
qint64 chunkBytesFor(const CsvParallelScan::Input &in, qint64 length)
{
    const qint64 unit = in.unit;
    const int threads = ThreadPool::threadCount();
    qint64 chunkBytes = testChunkBytes.load();
    if (chunkBytes <= 0)
        chunkBytes = std::max(minimumChunkBytes, (length + threads * 4 - 1) / (threads * 4));
    if (in.maxChunkBytes > 0 && testChunkBytes.load() <= 0)
        chunkBytes = std::min(chunkBytes, in.maxChunkBytes);
    chunkBytes = std::max(unit, (chunkBytes + unit - 1) / unit * unit);
    // Tiny test chunks on a large input still give a chunk count an int can hold.
    return std::max(chunkBytes, (length / 1048576 + unit) / unit * unit);
}

// A split load's progress, from the bytes its passes walked so far. Steps go up one at a
// time, as the sequential walk sends one per step that a row starts in; the last step, in
// which no row may start, waits for the end, when the last row start is known.
struct LoadProgress
{
    EditableDataContainer &c;
    const CsvParallelScan::Input &in;
    int &lastPercent;
    // How many times the load walks every byte.
    qint64 passes = 1;
    qint64 lastStep = -1;

    void sendSteps(qint64 upTo)
    {
        const int steps
            = int(std::min<qint64>(in.progressTotal / CsvParallelScan::progressStep + 1, INT_MAX));
        while (lastStep < upTo) {
            ++lastStep;
            c.emitLoadProgress(int(std::min<qint64>(lastStep, INT_MAX)), steps, in.mib);
        }
    }

    void report(qint64 scanned)
    {
        if (!in.reporting || in.progressTotal <= 0)
            return;
        const qint64 position = scanned / passes;
        if (in.stepProgress) {
            sendSteps(std::min(position, in.progressTotal - 1) / CsvParallelScan::progressStep - 1);
            return;
        }
        int percent = int(std::min(position, in.progressTotal) * 95 / in.progressTotal);
        percent = std::clamp(percent, 1, 95);
        if (percent > lastPercent) {
            lastPercent = percent;
            c.emitLoadProgress(percent, 100, in.mib);
        }
    }
};

} // namespace

bool CsvParallelScan::count(const Input &in, const std::atomic_bool &cancelled,
                            std::atomic<qint64> &scanned, const std::function<void()> &idle,
                            Counts &counts, Result &failure)
{
    const WindowsInUse windows;
    counts = Counts();
    const qint64 length = in.end - in.start;
    if (length <= 0)
        return true;
    const qint64 chunkBytes = chunkBytesFor(in, length);
    std::vector<Chunk> chunks(size_t((length + chunkBytes - 1) / chunkBytes));
    // One block for all, given back to the system at the end: the jobs' own heaps kept the
    // rows of their chunks after the load.
    const std::unique_ptr<RowMark[]> marks
        = std::make_unique_for_overwrite<RowMark[]>(chunks.size() * windowRows);
    for (size_t k = 0; k < chunks.size(); ++k) {
        chunks[k].from = in.start + qint64(k) * chunkBytes;
        chunks[k].to = std::min(in.end, chunks[k].from + chunkBytes);
        chunks[k].window.marks = marks.get() + k * windowRows;
    }

    // Every chunk from its guess.
    JobStop stop;
    ThreadPool::runBlocksRethrowing(
        int(chunks.size()),
        [&](int k) {
            Chunk &chunk = chunks[size_t(k)];
            bool readFailed = false;
            const qint64 from
                = k == 0 ? in.start : guessRowStart(in, chunk.from, chunk.to, readFailed);
            if (readFailed)
                stop.readFailed.store(true);
            else
                countChunk(in, chunk, from, scanned, cancelled, stop);
        },
        idle);
    if (stop.any() || cancelled.load()) {
        failure = stoppedResult(stop, cancelled);
        return false;
    }

    // The true row starts, in order; a chunk whose walk never met its true first row is
    // walked again from it.
    qint64 start = in.start;
    counts.shares.resize(chunks.size());
    for (size_t k = 0; k < chunks.size(); ++k) {
        Chunk &chunk = chunks[k];
        Share &share = counts.shares[k];
        share.from = chunk.from;
        share.to = chunk.to;
        share.rowStart = start;
        share.firstRow = counts.rows;
        if (start >= chunk.to)
            continue;
        auto match = std::lower_bound(
            chunk.window.begin(), chunk.window.end(), start,
            [](const RowMark &mark, qint64 position) { return mark.start < position; });
        if (match == chunk.window.end() || match->start != start) {
            std::atomic<qint64> uncounted { 0 };
            countChunk(in, chunk, start, uncounted, cancelled, stop);
            if (stop.any()) {
                failure = stoppedResult(stop, cancelled);
                return false;
            }
            match = chunk.window.begin();
        }
        const qint64 windowShare = qint64(chunk.window.end() - match);
        share.rows = windowShare + chunk.laterRows;
        share.maxCells = 0;
        share.cells = chunk.laterCells;
        share.lineBits = chunk.laterLineBits;
        for (auto it = match; it != chunk.window.end(); ++it) {
            share.cells += it->cells;
            if (it->cells > share.maxCells) {
                share.maxCells = it->cells;
                share.widestRow = qint64(it - match);
            }
            share.lineBits |= it->lineBits;
        }
        if (chunk.laterMaxCells > share.maxCells) {
            share.maxCells = chunk.laterMaxCells;
            share.widestRow = windowShare + chunk.laterWidestRow;
        }
        if (share.maxCells > counts.maxCells) {
            counts.maxCells = share.maxCells;
            counts.widestRow = share.firstRow + share.widestRow;
        }
        counts.rows += share.rows;
        counts.cells += share.cells;
        counts.lineBits |= share.lineBits;
        start = chunk.next;
    }
    return true;
}

namespace {

// The counts of the first pass as the save that wrote the input gave them, when they
// describe it: blocks in order from the input's start, each of at least one row of at least one
// cell, all beginning before its end. Only the walk of the second pass can tell whether they
// are true.
bool countsOfLayout(const CsvParallelScan::Input &in, CsvParallelScan::Counts &counts)
{
    if (!in.writtenLayout || !in.writtenLayout->complete || in.writtenLayout->blocks.empty())
        return false;
    const std::vector<WrittenLineLayout::Block> &blocks = in.writtenLayout->blocks;
    if (blocks.front().start != in.start)
        return false;
    counts = CsvParallelScan::Counts();
    counts.shares.resize(blocks.size());
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const WrittenLineLayout::Block &block = blocks[k];
        const qint64 next = k + 1 < blocks.size() ? blocks[k + 1].start : in.end;
        if (block.start >= next || block.lines <= 0 || block.cells < block.lines
            || block.maxCells <= 0 || block.maxCells > block.cells)
            return false;
        CsvParallelScan::Share &share = counts.shares[k];
        share.from = share.rowStart = block.start;
        share.to = next;
        share.firstRow = counts.rows;
        share.rows = block.lines;
        share.cells = block.cells;
        share.maxCells = block.maxCells;
        if (share.maxCells > counts.maxCells) {
            counts.maxCells = share.maxCells;
            counts.widestRow = share.firstRow;
        }
        counts.rows += share.rows;
        counts.cells += share.cells;
    }
    return true;
}

} // namespace

CsvParallelScan::Result CsvParallelScan::parse(EditableDataContainer &c, const Input &in,
                                               int &lastPercent)
{
    const WindowsInUse windows;
    Result result;
    std::atomic<qint64> scanned { 0 };
    const std::atomic_bool &cancelled = c.cancelled;

    // Each pass walks every byte once.
    LoadProgress progress { c, in, lastPercent, 2 };
    auto sendSteps = [&](qint64 upTo) { progress.sendSteps(upTo); };
    auto report = [&] { progress.report(scanned.load()); };

    Counts counts;
    bool fromLayout = countsOfLayout(in, counts);
    // The pieces go to readPiece from the first pass only: the second would hand them over
    // again.
    Input second = in;
    second.readPiece = nullptr;
    second.pieceBytes = 0;
    for (;;) {
        if (fromLayout)
            scanned.store(in.end - in.start);
        else if (!count(in, cancelled, scanned, report, counts, result))
            return result;
        bool missed = false;
        result = storeRows(c, second, counts, fromLayout, scanned, report, sendSteps, missed);
        if (!missed)
            return result;
        // What the writer said did not hold: the input is counted, as any other.
        fromLayout = false;
        scanned.store(0);
    }
}

CsvParallelScan::Result CsvParallelScan::storeRows(EditableDataContainer &c, const Input &in,
                                                   const Counts &counts, bool fromLayout,
                                                   std::atomic<qint64> &scanned,
                                                   const std::function<void()> &report,
                                                   const std::function<void(qint64)> &sendSteps,
                                                   bool &missed)
{
    Result result;
    const qint64 unit = in.unit;
    const std::atomic_bool &cancelled = c.cancelled;
    // The guards of the sequential walk, on the counts: a row limit of N keeps rows 0 .. N.
    const qint64 cap = std::max<qint64>(0, qint64(c.rowLimit) + 1);
    qint64 rows = counts.rows;
    if (cap <= INT_MAX && counts.rows > cap) {
        rows = cap;
        result.outcome = CsvLoadRun::Outcome::RowLimit;
    } else if (counts.rows > INT_MAX) {
        result.outcome = CsvLoadRun::Outcome::Failed;
        result.error = CsvLoadRun::tooManyRowsText();
        return result;
    }
    // Each kept share's first entry. A share cut by the row limit is given room for all its
    // rows; the offsets are cut to what it stored at the end.
    std::vector<qint64> stored(counts.shares.size());
    std::vector<qint64> firstEntry(counts.shares.size() + 1);
    qint64 columns = 0;
    qint64 entries = 0;
    qint64 cells = 0;
    for (size_t k = 0; k < counts.shares.size(); ++k) {
        const Share &share = counts.shares[k];
        stored[k] = std::clamp<qint64>(rows - share.firstRow, 0, share.rows);
        firstEntry[k] = entries;
        if (stored[k] > 0) {
            columns = std::max(columns, share.maxCells);
            entries += share.cells + share.rows;
            cells += share.cells;
        }
    }
    firstEntry[counts.shares.size()] = entries;
    if (columns >= INT_MAX) {
        result.outcome = CsvLoadRun::Outcome::Failed;
        result.error = CsvLoadRun::tooManyCellsText();
        return result;
    }
    // The offsets of one row of tens of millions of short cells take more memory than the
    // row's bytes, so the size is checked before any of it.
    const QString refusal
        = LoadMemoryCheck::cellIndexRefusal(cells, CellOffsetTable::bytesFor(rows, cells));
    if (!refusal.isEmpty()) {
        result.outcome = CsvLoadRun::Outcome::Failed;
        result.error = refusal;
        return result;
    }

    // Sized once, without a zero fill: the jobs write every entry, each touching the pages of
    // its own share.
    CellOffsetTable &table = c.cellOffsets;
    const qint64 blockRows = EditableDataContainer::blockRows;
    const qint64 blocks = std::max<qint64>(1, (rows + blockRows - 1) / blockRows);
    table.offsets.resize(size_t(entries));
    table.rowFirsts.resize(size_t(rows) + 1);
    table.blockFirsts.assign(size_t(blocks), 0);
    c.blockBases.resize(size_t(blocks));

    // Second pass: every chunk writes its rows in place.
    struct Found
    {
        qint64 maxCells = 0;
        qint64 lastRowStart = 0;
        qint64 end = 0; // one past the last entry written
        int lineBits = 0;
        QString spanText;
    };
    std::vector<Found> found(counts.shares.size());
    JobStop stop;
    std::atomic_bool layoutMissed { false };
    ThreadPool::runBlocksRethrowing(
        int(counts.shares.size()),
        [&](int k) {
            const Share &share = counts.shares[size_t(k)];
            if (stored[size_t(k)] <= 0)
                return;
            Progress progress(scanned, share.from, share.to);
            StoreSink sink { table.offsets.data(),
                             table.rowFirsts.data(),
                             table.blockFirsts.data(),
                             c.blockBases.data(),
                             { progress, cancelled, share.firstRow + stored[size_t(k)] },
                             share.firstRow,
                             firstEntry[size_t(k)],
                             firstEntry[size_t(k) + 1],
                             unit,
                             share.rowStart };
            bool readFailed = false;
            const bool ended = walkRows(in, sink, share.rowStart, share.to, readFailed);
            progress.finish();
            const bool whole = stored[size_t(k)] == share.rows;
            // The rows the writer gave this share must end where the next share begins (the
            // last ones at the input's end), or the next walk began inside a row.
            if (fromLayout && whole && !sink.gate.stopped) {
                const bool last = size_t(k) + 1 == counts.shares.size();
                if (last ? !ended : sink.gate.stoppedAt != counts.shares[size_t(k) + 1].rowStart)
                    layoutMissed.store(true);
            }
            if (sink.gate.stopped)
                stop.cancelled.store(true);
            else if (readFailed)
                stop.readFailed.store(true);
            else if (sink.failed)
                stop.spanFailed.store(true);
            else if (sink.changed || sink.row != share.firstRow + stored[size_t(k)]
                     || (whole && sink.at != firstEntry[size_t(k) + 1]))
                stop.changed.store(true);
            found[size_t(k)]
                = { sink.maxCells, sink.lastRowStart, sink.at, int(sink.lineBits), {} };
            if (sink.failed)
                found[size_t(k)].spanText = CsvLoadRun::spanTooLongText(
                    sink.row, sink.lastRowStart, sink.failedEnd, sink.base, unit);
        },
        report);
    // A walk stopped by anything but a cancel stops short of its share's end, so a failure is
    // a miss too: the count then tells whether it is the file's.
    if (fromLayout && !cancelled.load() && layoutMissed.load()) {
        missed = true;
        return {};
    }
    if (stop.any() || cancelled.load()) {
        QString spanText;
        for (const Found &f : found) {
            if (!f.spanText.isEmpty()) {
                spanText = f.spanText;
                break;
            }
        }
        return stoppedResult(stop, cancelled, spanText);
    }

    qint64 storedColumns = 0;
    qint64 lastRowStart = 0;
    qint64 end = 0;
    for (size_t k = 0; k < counts.shares.size(); ++k) {
        if (stored[k] > 0)
            end = found[k].end;
    }
    table.rowFirsts[size_t(rows)] = CellOffsetTable::low(end);
    quint32 *const offsets = table.offsets.data();
    for (size_t k = 0; k < counts.shares.size(); ++k) {
        const Share &share = counts.shares[k];
        if (stored[k] <= 0)
            continue;
        // The rows before the chunk's first block base count from the base of an earlier
        // chunk's block.
        const qint64 first = share.firstRow;
        const qint64 boundary = (first + blockRows - 1) / blockRows * blockRows;
        const qint64 upTo = std::min(first + stored[k], boundary);
        const qint64 shift = share.rowStart - c.blockBases[size_t(first / blockRows)];
        if (first < upTo && shift != 0) {
            const qint64 fromEntry = firstEntry[k];
            const qint64 toEntry = upTo < first + stored[k]
                ? table.blockFirsts[size_t(boundary / blockRows)]
                : found[k].end;
            // Offsets grow along the rows: the last one is the largest.
            if (toEntry > fromEntry
                && !EditableDataContainer::blockSpanFits(0, qint64(offsets[toEntry - 1]) + shift)) {
                qint64 row = first;
                qint64 begin = 0;
                qint64 rowEnd = 0;
                for (; row < upTo; ++row) {
                    table.rowSpan(row, begin, rowEnd);
                    if (!EditableDataContainer::blockSpanFits(0,
                                                              qint64(offsets[rowEnd - 1]) + shift))
                        break;
                }
                const qint64 blockBase = c.blockBases[size_t(first / blockRows)];
                result.outcome = CsvLoadRun::Outcome::Failed;
                result.error = CsvLoadRun::spanTooLongText(
                    row, blockBase + qint64(offsets[begin]) + shift,
                    blockBase + qint64(offsets[rowEnd - 1]) + shift, blockBase, unit);
                return result;
            }
            for (qint64 e = fromEntry; e < toEntry; ++e)
                offsets[e] = quint32(offsets[e] + shift);
        }
        storedColumns = std::max(storedColumns, found[k].maxCells);
        result.lineBits |= found[k].lineBits;
        lastRowStart = found[k].lastRowStart;
    }
    // A block's entries are counted from its first by 32 bits.
    for (qint64 b = 0; b < blocks; ++b) {
        const qint64 next = b + 1 < blocks ? table.blockFirsts[size_t(b) + 1] : end;
        if (next - table.blockFirsts[size_t(b)] > CellOffsetTable::maxBlockEntries) {
            const qint64 last = std::min(rows, (b + 1) * blockRows) - 1;
            result.outcome = CsvLoadRun::Outcome::Failed;
            result.error = CsvLoadRun::spanTooLongText(last, c.blockBases[size_t(b)],
                                                       c.blockBases[size_t(b)] + UINT32_MAX,
                                                       c.blockBases[size_t(b)], unit);
            return result;
        }
    }
    table.offsets.resize(size_t(end));
    if (in.reporting && in.stepProgress && rows > 0)
        sendSteps(lastRowStart / CsvParallelScan::progressStep);
    result.rows = int(rows);
    result.columns = int(storedColumns);
    if (fromLayout)
        layoutParses.fetch_add(1);
    return result;
}

namespace {

template<class T> using MappedVector = std::vector<T, FileBufferAllocator<T>>;

// The room of the one-pass parse's chunks, taken from a few large blocks of small pages and
// given back all at once. Each chunk's lists in mappings of their own cost more to give back
// than to fill: every unmap stopped the other threads for it (25 ms of 1 GiB's load on 15
// threads).
class PackArena
{
public:
    PackArena() = default;
    PackArena(const PackArena &) = delete;
    PackArena &operator=(const PackArena &) = delete;
    ~PackArena()
    {
        for (const Block &block : blocks)
            FileBufferPages::unmap(block.pages, block.bytes);
    }

    void *take(std::size_t bytes)
    {
        constexpr std::size_t blockBytes = std::size_t(64) << 20;
        bytes = (bytes + 63) / 64 * 64;
        std::lock_guard<std::mutex> guard(lock);
        if (blocks.empty() || bytes > blocks.back().bytes - used) {
            const std::size_t size = std::max(blockBytes, bytes);
            void *pages = FileBufferPages::map(size, false);
            if (!pages)
                throw std::bad_alloc();
            try {
                blocks.push_back({ static_cast<char *>(pages), size });
            } catch (...) {
                FileBufferPages::unmap(pages, size);
                throw;
            }
            used = 0;
        }
        char *at = blocks.back().pages + used;
        used += bytes;
        return at;
    }

private:
    struct Block
    {
        char *pages;
        std::size_t bytes;
    };
    std::mutex lock;
    std::vector<Block> blocks;
    std::size_t used = 0;
};

// Room from a PackArena, never given back on its own; new entries are left as they are.
template<class T> struct ArenaAllocator
{
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    PackArena *arena = nullptr;

    ArenaAllocator() noexcept = default;
    explicit ArenaAllocator(PackArena *arena) noexcept
        : arena(arena)
    { }
    template<class U>
    ArenaAllocator(const ArenaAllocator<U> &other) noexcept
        : arena(other.arena)
    { }

    T *allocate(std::size_t n)
    {
        if (!arena || n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T *>(arena->take(n * sizeof(T)));
    }
    void deallocate(T *, std::size_t) noexcept { }

    template<class U> void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<class U, class... Args> void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }

    template<class U> bool operator==(const ArenaAllocator<U> &other) const noexcept
    {
        return arena == other.arena;
    }
};

template<class T> using ArenaVector = std::vector<T, ArenaAllocator<T>>;

// One chunk of the one-pass parse: the rows its walk met, packed as CellOffsetTable::pack
// packs them, except that each row's first entry counts from origin, since the block the row
// belongs to is not known yet.
// Lines of its own for each chunk, as for Chunk: its walk grows its lists at every row.
struct alignas(64) PackedChunk
{
    qint64 from = 0;
    qint64 to = 0;
    qint64 origin = 0;
    qint64 next = 0;
    ArenaVector<quint8> bytes;
    // Where each row's bytes begin, and after the last row where they end.
    ArenaVector<quint32> rowAt;
    // The first windowRows rows, in a block shared by all chunks.
    RowMark *marks = nullptr;
    qint64 laterMaxCells = 0;
    qint64 laterCells = 0;
    int laterLineBits = 0;
    qint64 lastRowStart = 0;
    // A row this pass does not pack as pack would (see parsePacked).
    bool unfit = false;
    // A row of 4-byte distances, which may leave its block unpacked.
    bool wideRows = false;

    qint64 rows() const { return qint64(rowAt.size()) - 1; }
};

struct PackSink
{
    static constexpr bool takesRowsFromMasks = true;
    static constexpr bool takesWholeRows = true;
    // The most blocks of a row the masks hand over at once (FieldWalk::countRowsFromMasks).
    static constexpr int maskedBlocks = 8;

    PackedChunk &chunk;
    CsvParallelScan::Progress &progress;
    const std::atomic_bool &cancelled;
    qint64 delimLen;
    // The current row's entries, counted from its start.
    MappedVector<quint32> entries;
    qint64 rowStartAt = 0;
    qint64 lastEnd = 0;
    bool stopped = false;
    // A row the masks gave whole: its entries, the row's end still to come, are in rowEntries
    // and ascend, and masked holds the largest distance between them.
    bool fromMasks = false;
    quint32 masked = 0;
    qint64 maskedCount = 0;
    quint32 rowEntries[64 * maskedBlocks + 2] = {};

    bool rowStart(qint64 p)
    {
        if (p >= chunk.to) {
            chunk.next = p;
            return false;
        }
        if (cancelled.load(std::memory_order_relaxed)) {
            stopped = true;
            return false;
        }
        progress.at(p);
        // Rows that begin far from the walk's first one are left to the two passes.
        if (p - chunk.origin > qint64(UINT32_MAX)) {
            chunk.unfit = true;
            return false;
        }
        rowStartAt = p;
        entries.clear();
        fromMasks = false;
        return true;
    }
    // The cells of a regular row from the masks, into a room of the sink's own, the largest
    // distance taken on the way: pushed one by one and checked again at the row's end, where
    // the masks' ascending bits need no check, they cost a third of the walk.
    bool rowCells(qint64 rowStart, qint64 firstBlock, const uint64_t *ends, int blocks,
                  qint64 delimiterLength)
    {
        if (blocks > maskedBlocks || rowStart != rowStartAt) [[unlikely]] {
            chunk.unfit = true;
            return false;
        }
        quint32 *e = rowEntries;
        qint64 n = 0;
        quint32 last = 0;
        quint32 largest = 0;
        e[n++] = 0;
        const qint64 shift = firstBlock + delimiterLength - rowStartAt;
        for (int k = 0; k < blocks; ++k) {
            const qint64 kb = shift + 64 * k;
            for (uint64_t m = ends[k]; m; m &= m - 1) {
                const quint32 at = quint32(kb + std::countr_zero(m));
                largest = std::max(largest, at - last);
                last = at;
                e[n++] = at;
            }
        }
        fromMasks = true;
        masked = largest;
        maskedCount = n;
        return true;
    }
    [[gnu::always_inline]] bool cellStart(qint64 p)
    {
        entries.push_back(quint32(p - rowStartAt));
        return true;
    }
    [[gnu::always_inline]] bool cellEnd(qint64 p)
    {
        lastEnd = p;
        return true;
    }
    bool rowEnd(qint64, int bit)
    {
        const qint64 end = lastEnd + delimLen;
        const qint64 cellCount = fromMasks ? maskedCount : qint64(entries.size());
        if (cellCount == 0 || end - rowStartAt > qint64(UINT32_MAX) || end < rowStartAt) {
            chunk.unfit = true;
            return false;
        }
        const quint32 *e = nullptr;
        quint32 largest = 0;
        if (fromMasks) {
            const quint32 last = rowEntries[cellCount - 1];
            const quint32 rowEndAt = quint32(end - rowStartAt);
            if (rowEndAt < last) {
                chunk.unfit = true;
                return false;
            }
            rowEntries[cellCount] = rowEndAt;
            e = rowEntries;
            largest = std::max(masked, rowEndAt - last);
        } else {
            entries.push_back(quint32(end - rowStartAt));
            e = entries.data();
            for (qint64 c = 0; c < cellCount; ++c) {
                if (e[c + 1] < e[c]) {
                    chunk.unfit = true;
                    return false;
                }
                largest = std::max(largest, e[c + 1] - e[c]);
            }
        }
        const quint8 width = CellOffsetTable::widthFor(largest);
        const qint64 size = CellOffsetTable::packedRowBytes(cellCount, width);
        const size_t at = chunk.bytes.size();
        if (qint64(at) + size > qint64(UINT32_MAX)) {
            chunk.unfit = true;
            return false;
        }
        chunk.bytes.resize(at + size_t(size));
        CellOffsetTable::writePackedRow(e, cellCount, quint32(rowStartAt - chunk.origin) + e[0],
                                        width, chunk.bytes.data() + at);
        const qint64 row = chunk.rows();
        chunk.wideRows |= width == 4;
        if (row < qint64(windowRows)) {
            chunk.marks[row] = { rowStartAt, cellCount, bit };
        } else {
            chunk.laterMaxCells = std::max(chunk.laterMaxCells, cellCount);
            chunk.laterCells += cellCount;
            chunk.laterLineBits |= bit;
        }
        chunk.lastRowStart = rowStartAt;
        chunk.rowAt.push_back(quint32(chunk.bytes.size()));
        return true;
    }
};

// Walks chunk from the row start from (-1: none) on.
void packChunk(const CsvParallelScan::Input &in, PackedChunk &chunk, qint64 from,
               std::atomic<qint64> &scanned, const std::atomic_bool &cancelled, JobStop &stop)
{
    chunk.bytes.clear();
    chunk.rowAt.clear();
    chunk.laterMaxCells = 0;
    chunk.laterCells = 0;
    chunk.laterLineBits = 0;
    chunk.unfit = false;
    chunk.wideRows = false;
    chunk.next = in.end;
    chunk.origin = std::max<qint64>(from, 0);
    // Rows take about a tenth of their bytes packed: the room past what they fill is never
    // touched.
    chunk.bytes.reserve(size_t((chunk.to - chunk.from) / 4 + 64));
    chunk.rowAt.reserve(size_t((chunk.to - chunk.from) / 64 + 4));
    chunk.rowAt.push_back(0);
    if (from < 0)
        return;
    CsvParallelScan::Progress progress(scanned, chunk.from, chunk.to);
    const qint64 delimLen = in.delimiterLength > 0 ? in.delimiterLength : in.unit;
    PackSink sink { chunk, progress, cancelled, delimLen, {} };
    sink.entries.reserve(64);
    bool readFailed = false;
    if (CsvParallelScan::walkRows(in, sink, from, chunk.to, readFailed))
        chunk.next = in.end;
    if (sink.stopped)
        stop.cancelled.store(true);
    if (readFailed)
        stop.readFailed.store(true);
    progress.finish();
}

quint32 wordAt(const quint8 *at)
{
    quint32 value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

} // namespace

CsvParallelScan::Result CsvParallelScan::parsePacked(EditableDataContainer &c, const Input &in,
                                                     int &lastPercent, bool &declined)
{
    declined = false;
    const qint64 cap = std::max<qint64>(0, qint64(c.rowLimit) + 1);
    if (in.writtenLayout || cap <= INT_MAX || in.end <= in.start) {
        declined = true;
        return {};
    }
    // Given back once every chunk is walked: the table is filled after that, and the windows
    // kept beside it would raise the load's peak by a window a thread.
    std::optional<WindowsInUse> windows(std::in_place);
    Result result;
    std::atomic<qint64> scanned { 0 };
    const std::atomic_bool &cancelled = c.cancelled;
    LoadProgress progress { c, in, lastPercent, 1 };
    auto sendSteps = [&](qint64 upTo) { progress.sendSteps(upTo); };
    auto report = [&] { progress.report(scanned.load()); };

    const qint64 unit = in.unit;
    const qint64 length = in.end - in.start;
    const qint64 chunkBytes = chunkBytesFor(in, length);
    // Declared before the chunks, which hold room of it.
    PackArena arena;
    std::vector<PackedChunk> chunks(size_t((length + chunkBytes - 1) / chunkBytes));
    const std::unique_ptr<RowMark[]> marks
        = std::make_unique_for_overwrite<RowMark[]>(chunks.size() * windowRows);
    for (size_t k = 0; k < chunks.size(); ++k) {
        chunks[k].from = in.start + qint64(k) * chunkBytes;
        chunks[k].to = std::min(in.end, chunks[k].from + chunkBytes);
        chunks[k].marks = marks.get() + k * windowRows;
        chunks[k].bytes = ArenaVector<quint8>(ArenaAllocator<quint8>(&arena));
        chunks[k].rowAt = ArenaVector<quint32>(ArenaAllocator<quint32>(&arena));
    }

    JobStop stop;
    ThreadPool::runBlocksRethrowing(
        int(chunks.size()),
        [&](int k) {
            PackedChunk &chunk = chunks[size_t(k)];
            bool readFailed = false;
            const qint64 from
                = k == 0 ? in.start : guessRowStart(in, chunk.from, chunk.to, readFailed);
            if (readFailed)
                stop.readFailed.store(true);
            else
                packChunk(in, chunk, from, scanned, cancelled, stop);
        },
        report);
    if (stop.any() || cancelled.load())
        return stoppedResult(stop, cancelled);

    // The true row starts, in order, as count settles them; each chunk's rows from the first
    // one it shares with the true walk.
    std::vector<qint64> firstRow(chunks.size() + 1, 0);
    std::vector<qint64> skipped(chunks.size(), 0);
    qint64 rows = 0;
    qint64 cells = 0;
    qint64 columns = 0;
    qint64 lastRowStart = 0;
    qint64 start = in.start;
    auto decline = [&] {
        declined = true;
        return Result();
    };
    for (size_t k = 0; k < chunks.size(); ++k) {
        PackedChunk &chunk = chunks[k];
        firstRow[k] = rows;
        if (start >= chunk.to) {
            skipped[k] = chunk.rows();
            continue;
        }
        const qint64 held = std::min<qint64>(chunk.rows(), qint64(windowRows));
        const RowMark *match = std::lower_bound(
            chunk.marks, chunk.marks + held, start,
            [](const RowMark &mark, qint64 position) { return mark.start < position; });
        if (chunk.unfit || match == chunk.marks + held || match->start != start) {
            std::atomic<qint64> uncounted { 0 };
            packChunk(in, chunk, start, uncounted, cancelled, stop);
            if (stop.any() || cancelled.load())
                return stoppedResult(stop, cancelled);
            match = chunk.marks;
        }
        // pack leaves a block unpacked whose 4-byte distances take more than its full-width
        // offsets did.
        if (chunk.unfit || chunk.wideRows)
            return decline();
        const qint64 first = qint64(match - chunk.marks);
        skipped[k] = first;
        const qint64 windowEnd = std::min<qint64>(chunk.rows(), qint64(windowRows));
        for (qint64 r = first; r < windowEnd; ++r) {
            cells += chunk.marks[r].cells;
            columns = std::max(columns, chunk.marks[r].cells);
            result.lineBits |= chunk.marks[r].lineBits;
        }
        cells += chunk.laterCells;
        columns = std::max(columns, chunk.laterMaxCells);
        result.lineBits |= chunk.laterLineBits;
        if (chunk.rows() > first)
            lastRowStart = chunk.lastRowStart;
        rows += chunk.rows() - first;
        start = chunk.next;
    }
    firstRow[chunks.size()] = rows;
    windows.reset();
    // Whatever parse would refuse, or leave unpacked, it does itself.
    if (rows <= 0 || rows > INT_MAX || columns >= INT_MAX)
        return decline();
    if (!LoadMemoryCheck::cellIndexRefusal(cells, CellOffsetTable::bytesFor(rows, cells)).isEmpty())
        return decline();

    const qint64 blockRows = EditableDataContainer::blockRows;
    const qint64 blocks = std::max<qint64>(1, (rows + blockRows - 1) / blockRows);
    // Where each chunk's kept rows go in the packed bytes.
    std::vector<qint64> placed(chunks.size() + 1, 0);
    for (size_t k = 0; k < chunks.size(); ++k) {
        const PackedChunk &chunk = chunks[k];
        const qint64 kept = chunk.rows() > skipped[k]
            ? qint64(chunk.rowAt.back()) - qint64(chunk.rowAt[size_t(skipped[k])])
            : 0;
        placed[k + 1] = placed[k] + kept;
    }
    const qint64 total = placed.back();
    // Each block's first row: its chunk, its place, and its start in the file.
    std::vector<qint64> blockFirsts(size_t(blocks), 0);
    std::vector<qint64> bases(size_t(blocks), in.start);
    {
        size_t k = 0;
        for (qint64 b = 0; b * blockRows < rows; ++b) {
            const qint64 row = b * blockRows;
            while (firstRow[k + 1] <= row)
                ++k;
            const PackedChunk &chunk = chunks[k];
            const qint64 local = skipped[k] + row - firstRow[k];
            const qint64 at = qint64(chunk.rowAt[size_t(local)]);
            blockFirsts[size_t(b)] = placed[k] + at - qint64(chunk.rowAt[size_t(skipped[k])]);
            bases[size_t(b)] = chunk.origin + qint64(wordAt(chunk.bytes.data() + at));
        }
    }
    for (qint64 b = 0; b < blocks; ++b) {
        const qint64 next = b + 1 < blocks ? blockFirsts[size_t(b) + 1] : total;
        const qint64 bound = b + 1 < blocks ? bases[size_t(b) + 1] : in.end + unit;
        if (next - blockFirsts[size_t(b)] > qint64(UINT32_MAX)
            || !EditableDataContainer::blockSpanFits(bases[size_t(b)], bound))
            return decline();
    }

    CellOffsetTable &table = c.cellOffsets;
    const qint64 words = (total + 3) / 4;
    table.offsets.resize(size_t(words));
    table.rowFirsts.resize(size_t(rows) + 1);
    quint8 *const out = reinterpret_cast<quint8 *>(table.offsets.data());
    std::memset(out + total, 0, size_t(4 * words - total));
    quint32 *const rowFirsts = table.rowFirsts.data();
    ThreadPool::runBlocks(int(chunks.size()), [&](int k) {
        PackedChunk &chunk = chunks[size_t(k)];
        const qint64 skip = skipped[size_t(k)];
        const qint64 kept = chunk.rows() - skip;
        if (kept > 0) {
            const quint32 from = chunk.rowAt[size_t(skip)];
            quint8 *const to = out + placed[size_t(k)];
            std::memcpy(to, chunk.bytes.data() + from, size_t(chunk.rowAt.back() - from));
            qint64 row = firstRow[size_t(k)];
            for (qint64 r = skip; r < chunk.rows(); ++r, ++row) {
                const qint64 at = qint64(chunk.rowAt[size_t(r)] - from);
                rowFirsts[row] = CellOffsetTable::low(placed[size_t(k)] + at);
                // The first entry counts from the row's block's base, not from the walk's
                // first row.
                const qint64 entry = chunk.origin + qint64(wordAt(to + at));
                const quint32 fromBase = quint32(entry - bases[size_t(row / blockRows)]);
                std::memcpy(to + at, &fromBase, sizeof(fromBase));
            }
        }
        // Given back on the pool as each chunk is copied, so the peak holds few of them beside
        // the table; the arena's unmaps at the end then have little left to do.
        FileBufferPages::discard(chunk.bytes.data(), chunk.bytes.capacity());
        FileBufferPages::discard(chunk.rowAt.data(), chunk.rowAt.capacity() * sizeof(quint32));
    });
    rowFirsts[rows] = CellOffsetTable::low(total);
    table.blockFirsts.assign(blockFirsts.begin(), blockFirsts.end());
    c.blockBases.assign(bases.begin(), bases.end());
    table.packed = true;
    if (in.reporting && in.stepProgress && rows > 0)
        sendSteps(lastRowStart / CsvParallelScan::progressStep);
    result.outcome = CsvLoadRun::Outcome::Running;
    result.rows = int(rows);
    result.columns = int(columns);
    return result;
}
