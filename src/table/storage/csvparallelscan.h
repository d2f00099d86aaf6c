#pragma once

// The in-memory loaders' parse split over the process-wide thread pool. The bytes are cut
// into chunks; a chunk's rows are those that begin inside it. A first pass walks every chunk
// from a guessed row start (just after its first row end) and counts rows and cells; the
// guesses are checked in order against where the previous chunk's walk really ended, and a
// chunk whose guess was wrong is taken from the first row both walks share, or walked again.
// With the counts known, the cell offsets are sized once and a second pass writes every
// chunk's offsets in place, so no stage holds a second copy of them. The result equals the
// sequential walk of CsvLoadRun cell for cell.

#include "table/storage/csvloadrun.h"
#include "table/storage/fieldwalk.h"
#include "table/storage/writtenlinelayout.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CsvParallelScan
{
public:
    // A file read into one buffer by whichever job needs a piece of it first, so that the
    // first pass walks the bytes as they arrive, on every thread, instead of after one
    // thread's read of the whole file. Each piece is read once; a job that needs a piece
    // another job is reading waits for it (a reader never waits, so no job waits for ever).
    class PieceReader
    {
    public:
        PieceReader(int handle, char *data, qint64 length, qint64 pieceBytes);

        // Makes the bytes [from, to) readable in data; false when a read failed.
        bool ensure(qint64 from, qint64 to);
        // Reads the pieces within [from, to) that no one has begun yet and never waits for one
        // that another job is reading: for a thread that only reads ahead of a walk, which
        // otherwise waited each time the walk had caught up and taken the next piece itself,
        // and so read at half its pace just when the walk was waiting for bytes. False when a
        // read failed, its own or one already done.
        bool readAhead(qint64 from, qint64 to);
        bool complete() { return ensure(0, length); }
        // How many bytes from the start could be read in order, after a failed read.
        qint64 readInOrder() const;

    private:
        enum State : int { Unread, Reading, Done, Failed };
        // Reads the pieces of [from, to) no one has begun; waits for those others are reading
        // only when asked to.
        bool readPieces(qint64 from, qint64 to, bool waitForOthers);
        // Reads piece k for the caller, who has just claimed it; its final state.
        int readPiece(qint64 k);
        int handle;
        char *data;
        qint64 length;
        qint64 pieceBytes;
        std::unique_ptr<std::atomic<int>[]> states;
        std::atomic<qint64> firstFailure;
    };

    struct Input
    {
        // The bytes in memory, or null: then read gives them, piece by piece.
        const char *data = nullptr;
        // When set, data fills as this reader reads it: a walk asks for its bytes first.
        PieceReader *arrival = nullptr;
        // Fills length bytes from position; false when they could not all be read. Called
        // on several threads at once.
        std::function<bool(qint64 position, char *out, qint64 length)> read;
        qint64 start = 0; // the first unit after a byte-order mark
        qint64 end = 0;   // the end of the whole units
        int unit = 1;
        // The delimiter's length in bytes (0: one unit).
        int delimiterLength = 0;
        bool quoting = true;
        CsvScan::Specials specials;
        CsvScan::Charset charset = CsvScan::Charset::Plain;
        int encoding = 0;
        // Progress as the loaders report it: a percent of progressTotal, 1 to 95, through the
        // container's hand-shake, only when it grows.
        bool reporting = false;
        qint64 progressTotal = 0;
        int mib = 0;
        // Progress as (position / 8 MiB, progressTotal / 8 MiB + 1) at each 8 MiB step
        // instead, as the stream-edit load reports it.
        bool stepProgress = false;
        // The largest chunk (0: an even share of the bytes per pool thread, several MiB).
        qint64 maxChunkBytes = 0;
        // When set, a walk of read input reads whole pieces of pieceBytes, each from a
        // multiple of it, and hands the pieces of each read to this in one call, from a
        // multiple of pieceBytes, whole but for a last one that ends at end: a digest of the
        // file can then be taken from the walk's own reads. A read takes two pieces at least
        // where its chunk has them, so the digest can hash two side by side. Called on
        // several threads at once; a piece may come more than once. parse hands over the
        // pieces of its first pass only.
        std::function<void(qint64 position, const char *bytes, qint64 length)> readPiece;
        qint64 pieceBytes = 0;
        // Where the rows of the input lie, as the save that wrote it says: each of its blocks
        // is a share and the first pass is skipped. The second pass checks that each share's
        // rows end exactly where the next share's begin, so the walk is the one from the
        // input's start; where they do not, the input is counted after all.
        const WrittenLineLayout *writtenLayout = nullptr;
    };

    struct Result
    {
        CsvLoadRun::Outcome outcome = CsvLoadRun::Outcome::Running;
        int rows = 0;
        int columns = 0;
        int lineBits = 0;
        QString error;
        // Failed because a read failed, or because the bytes read differed between the two
        // passes (the file changed meanwhile); error is empty then.
        bool readFailed = false;
        bool changed = false;
    };

    // The rows of one chunk, as the first pass settled them: those that begin from rowStart
    // up to (not including) the chunk's end.
    struct Share
    {
        qint64 from = 0;
        qint64 to = 0;
        qint64 rowStart = 0;
        qint64 firstRow = 0;
        qint64 rows = 0;
        qint64 maxCells = 0;
        qint64 widestRow = 0; // the first row of maxCells cells, counted from firstRow
        qint64 cells = 0;
        int lineBits = 0;
    };
    struct Counts
    {
        std::vector<Share> shares;
        qint64 rows = 0;
        qint64 maxCells = 0;
        qint64 widestRow = 0; // the first row of maxCells cells
        qint64 cells = 0;
        int lineBits = 0;
    };

    // A job's share of the bytes walked, added to a total shared by all jobs at most once
    // per 8 MiB and in full at the end.
    class Progress
    {
    public:
        Progress(std::atomic<qint64> &total, qint64 from, qint64 to)
            : total(total)
            , from(from)
            , to(to)
            , nextAt(from + progressStep)
        { }

        void at(qint64 p)
        {
            if (p < nextAt)
                return;
            nextAt = p + progressStep;
            const qint64 done = std::min(p, to) - from;
            total.fetch_add(done - added, std::memory_order_relaxed);
            added = done;
        }
        void finish() { total.fetch_add(to - from - added, std::memory_order_relaxed); }

    private:
        std::atomic<qint64> &total;
        qint64 from;
        qint64 to;
        qint64 nextAt;
        qint64 added = 0;
    };
    static constexpr qint64 progressStep = 8388608;

    // The row-start check of a second-pass job: its share ends at stopRow, a cancel stops it
    // at once, and every row start counts towards progress.
    struct RowGate
    {
        Progress &progress;
        const std::atomic_bool &cancelled;
        qint64 stopRow;
        bool stopped = false;

        // Where the walk met the row at stopRow, or -1.
        qint64 stoppedAt = -1;

        bool admit(qint64 p, qint64 row)
        {
            if (row >= stopRow) {
                stoppedAt = p;
                return false;
            }
            if (cancelled.load(std::memory_order_relaxed)) {
                stopped = true;
                return false;
            }
            progress.at(p);
            return true;
        }
    };

    // The first pass over the pool: every chunk's rows, cells and line ends. walked counts
    // the bytes done, for idle, which runs on the calling thread between jobs. On a cancel or
    // a failure false, with failure telling which.
    static bool count(const Input &input, const std::atomic_bool &cancelled,
                      std::atomic<qint64> &walked, const std::function<void()> &idle,
                      Counts &counts, Result &failure);

    // Walks rows from a row start on until the sink stops, or to the end of the input (then
    // true). The sink is to stop at the first row start from to on; a read input is read in
    // whole steps up to there, then a little at a time for the rest of the row that crosses
    // it, since a whole step would mostly go unwalked. A read input is walked as the streaming
    // loaders walk it: each window keeps back a margin at its end, so that every token is seen
    // whole.
    template<class Sink>
    static bool walkRows(const Input &in, Sink &sink, qint64 from, qint64 to, bool &readFailed)
    {
        bool ended = false;
        withScanner(in, [&](auto &s) {
            const qint64 delimLen = in.delimiterLength > 0 ? in.delimiterLength : in.unit;
            CsvScan::FieldWalk<Sink> walk(sink, in.unit, delimLen, in.quoting,
                                          CsvScan::Walk::RowStart);
            walk.pos = from;
            if (in.data && in.arrival)
                return walkArriving(in, s, walk, from, ended, readFailed);
            if (in.data) {
                if (walk.feed(s, in.end)) {
                    walk.finish(s, in.end, true);
                    ended = true;
                }
                return;
            }
            const qint64 margin = std::max<qint64>({ delimLen, 2 * in.unit, 4 });
            const qint64 piece = in.readPiece ? std::max<qint64>(1, in.pieceBytes) : 0;
            const ReadSteps steps(in, from, to, margin);
            Window w;
            w.restart(steps.origin);
            // Pieces before this went to readPiece; the window keeps the bytes from here on
            // until it holds the piece whole.
            qint64 handed = steps.origin;
            qint64 tail = steps.firstTail;
            for (;;) {
                if (!w.readUpTo(in, steps.readEnd(w.end(), tail))) {
                    readFailed = true;
                    return;
                }
                const qint64 readEnd = w.end();
                const bool last = readEnd >= in.end;
                if (piece > 0) {
                    const qint64 whole = last ? readEnd : readEnd / piece * piece;
                    if (whole > handed) {
                        in.readPiece(handed, w.at(handed), whole - handed);
                        handed = whole;
                    }
                }
                const qint64 limit = last ? in.end : readEnd - margin;
                const qint64 low = std::max(w.origin(), from);
                s.setWindow(w.at(low), low, readEnd);
                if (!walk.feed(s, limit))
                    return;
                if (last) {
                    walk.finish(s, in.end, true);
                    ended = true;
                    return;
                }
                const qint64 keep = std::min(walk.pos, limit) - margin;
                w.dropBefore(piece > 0 ? std::min(keep, handed) : keep);
            }
        });
        return ended;
    }

    // Rows and the widest row of the input from the row start from on, counted as the first
    // pass counts them; a cancel or a failed read stops the count.
    static CsvLoadRun::RestShape countRows(const Input &input, qint64 from,
                                           const std::atomic_bool &cancelled);

    // The rest counter of a sequential load that streams an open file: the rest is read
    // again through handle, with the container's specials as they are when it is asked.
    static std::function<CsvLoadRun::RestShape(qint64)>
    fileRestCounter(const EditableDataContainer &container, int handle, qint64 end, int unit,
                    int delimiterLength, bool withDelimiter, bool quoting);

    // Reads up to length bytes from position of an open file into out: the bytes read, fewer
    // where the file ends or a read fails. Safe on several threads at once (it leaves the
    // handle's position alone).
    static qint64 readUpTo(int handle, qint64 position, char *out, qint64 length);
    // The same, false when the bytes could not all be read.
    static bool readAt(int handle, qint64 position, char *out, qint64 length)
    {
        return readUpTo(handle, position, out, length) == std::max<qint64>(length, 0);
    }

    // The pieces a PieceReader reads: 1 MiB, or the test chunk size when one is set.
    static qint64 readPieceBytes() { return windowBytes(1); }

    // Whether a parse of this many bytes is split: at least minimumThreads threads, and enough
    // bytes for the split to pay. With minimumThreads 1 the split's passes run on one thread
    // too, where they read the file fewer times than the sequential walk.
    static bool worthSplitting(qint64 bytes, int minimumThreads = 2);

    // Fills the container's cell offsets and block bases (which hold the start on entry,
    // the offsets nothing) as CsvLoadRun would from the same bytes.
    static Result parse(EditableDataContainer &container, const Input &input, int &lastPercent);
    // parse for a table that is packed once loaded (CellOffsetTable::pack), in one pass: each
    // chunk packs the rows it walks from its guess into bytes of its own, and once the true
    // row starts are settled the chunks' rows are copied into the table in place, packed. The
    // count pass and the second read of every byte, and the full-width offsets in between,
    // cost more than half of the stream-edit load. The table ends as parse and then pack
    // would leave it. declined when the input is one this pass leaves to parse (a row limit,
    // a writer's layout, a row or block too long for the packing, the index too large for the
    // memory): nothing is kept then, and parse gives the result.
    static Result parsePacked(EditableDataContainer &container, const Input &input,
                              int &lastPercent, bool &declined);

    // For tests: chunks of this many bytes at any input size (0 goes back to the default).
    static void setChunkBytesForTesting(qint64 bytes);
    // For tests: how many parses so far took their rows from writtenLayout.
    static int layoutsTaken();

    // Held for as long as a split scan's jobs run: the windows its jobs read into are kept
    // between jobs and given back to the system once the last scan that runs ends. A window
    // is mapped from the system (FileBuffer), and mapping one per chunk cost more than the
    // walk itself on every core, while the heap would have kept them after the load.
    class WindowsInUse
    {
    public:
        WindowsInUse();
        ~WindowsInUse();
        WindowsInUse(const WindowsInUse &) = delete;
        WindowsInUse &operator=(const WindowsInUse &) = delete;
    };
    // Windows kept now, for tests.
    static int keptWindowCount();

    // The bytes a window reads into, from FileBufferAllocator, which nothing constructs,
    // zeroes or destroys: a vector's resize to a kept room's size, and its clear, each stepped
    // over every byte of the room for every window of a chunk, loops that only an optimiser
    // removes. Without one (a debug or sanitizer build) they took longer than the walks.
    class Room
    {
    public:
        Room() = default;
        explicit Room(std::size_t size);
        ~Room();
        Room(Room &&other) noexcept { swap(other); }
        Room &operator=(Room &&other) noexcept
        {
            Room(std::move(other)).swap(*this);
            return *this;
        }
        Room(const Room &) = delete;
        Room &operator=(const Room &) = delete;

        char *data() const { return bytes; }
        std::size_t size() const { return length; }
        void swap(Room &other) noexcept
        {
            std::swap(bytes, other.bytes);
            std::swap(length, other.length);
        }

    private:
        char *bytes = nullptr;
        std::size_t length = 0;
    };

private:
    // The second pass of parse over counts: every share's rows written in place. With counts
    // from writtenLayout, missed tells that the walk did not find them, and nothing is done.
    static Result storeRows(EditableDataContainer &container, const Input &input,
                            const Counts &counts, bool fromLayout, std::atomic<qint64> &scanned,
                            const std::function<void()> &report,
                            const std::function<void(qint64)> &sendSteps, bool &missed);

    // walkRows on bytes that arrive in memory: as on read windows, each step keeps back a
    // margin, so that every token is seen whole, and the scanner never looks before from.
    template<class Scanner, class Walk>
    static void walkArriving(const Input &in, Scanner &s, Walk &walk, qint64 from, bool &ended,
                             bool &readFailed)
    {
        const qint64 delimLen = in.delimiterLength > 0 ? in.delimiterLength : in.unit;
        const qint64 margin = std::max<qint64>({ delimLen, 2 * in.unit, 4 });
        const qint64 step = std::max(windowBytes(in.unit), margin + in.unit);
        qint64 ready = from;
        for (;;) {
            const qint64 upTo = std::min(in.end, ready + step);
            if (!in.arrival->ensure(ready, upTo)) {
                readFailed = true;
                return;
            }
            ready = upTo;
            const bool last = ready >= in.end;
            s.setWindow(in.data + from, from, ready);
            if (!walk.feed(s, last ? in.end : ready - margin))
                return;
            if (last) {
                walk.finish(s, in.end, true);
                ended = true;
                return;
            }
        }
    }

    // The room of a window a finished job left, when a scan keeps one; else none.
    static Room takeWindow();
    static void giveWindow(Room room);

public:
    // A job's stretch of the input when it is read rather than held: positions stay absolute.
    // Its bytes sit at the same offset within a page as their positions in the file, and a read
    // into an empty window begins at the start of a page. The system copies such reads out of
    // the page cache at full speed, as dd's; a window that kept its bytes from a row start on
    // put them a few bytes past that offset, where the copy took five times as long (2.7
    // against 13.8 GB/s). The scanners' 64-byte blocks then begin on cache lines too. The
    // room is kept from job to job while a scan runs (WindowsInUse).
    class Window
    {
    public:
        static constexpr qint64 pageBytes = 4096;

        Window();
        ~Window();
        Window(const Window &) = delete;
        Window &operator=(const Window &) = delete;

        // Empties the window; the next read begins at from.
        void restart(qint64 from);
        // Reads on up to upTo (up to which the input must have bytes): false when a read
        // failed.
        bool readUpTo(const Input &in, qint64 upTo);
        // Gives up the bytes before the page of keepFrom.
        void dropBefore(qint64 keepFrom);

        qint64 origin() const { return first; }
        qint64 end() const { return first + filled; }
        // The bytes from position p (origin <= p <= end) on.
        const char *at(qint64 p) const { return bytes.data() + zero + (p - first); }

    private:
        // Makes room for bytes up to upTo, keeping those held.
        void reserveUpTo(qint64 upTo);
        // The first place in bytes at the offset within a page of position.
        qint64 placeOf(qint64 position) const;

        // All of it is room: grown without a zero fill, as the reads overwrite it.
        Room bytes;
        qint64 zero = 0;
        qint64 first = 0;
        qint64 filled = 0;
    };

private:
    // Where the reads of a walk of read input from from end, for a sink that stops at the
    // first row start from to on.
    struct ReadSteps
    {
        ReadSteps(const Input &in, qint64 from, qint64 to, qint64 margin);

        // The end of the next read from end on; tail is the length of the next read past
        // stopAt, which doubles up to a whole step each time.
        qint64 readEnd(qint64 end, qint64 &tail) const;

        qint64 inputEnd;
        qint64 from;
        // Whole pieces, or whole pages without them.
        qint64 piece;
        qint64 grain = 0;
        qint64 step = 0;
        // Where the first read begins.
        qint64 origin = 0;
        // Reads end there on their way, and go past it a little at a time.
        qint64 stopAt = 0;
        qint64 firstTail = 0;
    };

    // The step of a walk of bytes that arrive and the pieces a PieceReader reads: 1 MiB, or
    // the test chunk size when one is set, so that tests reach every window boundary too.
    static qint64 windowBytes(qint64 unit);

public:
    // Calls fn with the scanner a walk of in takes, over in.data (null for a read input, whose
    // walk points the scanner at each window it reads).
    template<class Fn> static void withScanner(const Input &in, Fn &&fn)
    {
        using namespace CsvScan;
        if (in.unit == 2) {
            GenericScanner<2> s(in.data, in.end, in.specials, in.charset, in.encoding);
            fn(s);
        } else if (in.unit == 4) {
            GenericScanner<4> s(in.data, in.end, in.specials, in.charset, in.encoding);
            fn(s);
        } else if (in.charset == Charset::Plain && in.specials.delimiter.size() <= 1) {
            PlainScanner s(in.data, in.end, in.specials);
            fn(s);
        } else {
            GenericScanner<1> s(in.data, in.end, in.specials, in.charset, in.encoding);
            fn(s);
        }
    }
};
