// The read-only storage: a two-pass scan of the source into a sparse index, cells read back
// by walking the short stretch of the file between two checkpoints, and saving by streaming
// rows from the source.

#include "table/storage/readonlydatacontainer.h"

#include "core/prefaultedmemory.h"
#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "table/storage/csvloadrun.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/csvwriter.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/fieldwalk.h"
#include "table/storage/indexselection.h"
#include "table/storage/loadmemorycheck.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/sourceread.h"
#include "table/storage/sourcewindow.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <new>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct ReadOnlyDataContainer::WalkSetup
{
    CsvScan::Specials specials;
    CsvScan::Charset charset = CsvScan::Charset::Plain;
    int encoding = UTF8;
    qint64 unit = 1;
    qint64 delimiterLength = 1;
    bool quoting = true;
    bool plainScanner = true;
};

// The source digest hashes the file in pieces of this size, each from a multiple of it.
static constexpr qint64 digestPieceBytes = 1048576;

// The digest's pieces that a scan's reads held whole, hashed as they came: the digest then
// reads only the others. Safe on several threads at once; a piece that comes again is left as
// it was.
class ReadOnlyDataContainer::SourcePieces
{
public:
    explicit SourcePieces(qint64 fileSize)
        : fileSize(fileSize)
        , count((fileSize + digestPieceBytes - 1) / digestPieceBytes)
        , hashes(new size_t[size_t(count)]())
        , taken(new std::atomic_bool[size_t(count)]())
    { }

    // The bytes of [position, position + length) of the file.
    void take(qint64 position, const char *bytes, qint64 length)
    {
        for (qint64 k = (position + digestPieceBytes - 1) / digestPieceBytes; k < count; ++k) {
            const qint64 at = k * digestPieceBytes;
            const qint64 n = std::min(digestPieceBytes, fileSize - at);
            if (at + n > position + length)
                return;
            if (!taken[size_t(k)].exchange(true))
                hashes[size_t(k)] = hashPiece(bytes + (at - position), n, k);
        }
    }

    // Whether piece k was hashed, into hash; only once every scan job has returned.
    bool known(qint64 k, size_t &hash) const
    {
        if (k >= count || !taken[size_t(k)].load())
            return false;
        hash = hashes[size_t(k)];
        return true;
    }

    static size_t hashPiece(const char *bytes, qint64 length, qint64 k)
    {
        return qHashBits(bytes, size_t(length), size_t(k));
    }

private:
    qint64 fileSize;
    qint64 count;
    std::unique_ptr<size_t[]> hashes;
    std::unique_ptr<std::atomic_bool[]> taken;
};

namespace {

using IndexSelection::forEachChosen;

constexpr qint64 mebibyte = 1048576;

using CsvScan::FieldWalk;
using namespace CsvScan::Walk;

QString changedSourceText()
{
    return AbstractDataContainer::tr(
        "The file was changed or removed after it was opened, so the table cannot be saved "
        "from it.");
}

// Bookkeeping of one scan pass: pass 1 counts rows and cells, pass 2 records a checkpoint at
// every 25th cell, filler cells of short rows included (at the row's line break).
struct IndexSink
{
    enum class Stop { None, Cancelled, Failed };

    explicit IndexSink(ReadOnlyDataContainer &container)
        : c(container)
    { }

    ReadOnlyDataContainer &c;
    int pass = 1;
    qint64 unit = 1;
    qint64 interval = 25;
    qint64 colCount = 0;
    qint64 expectedRows = 0;
    qint64 base = 0;
    qint64 rows = 0;
    qint64 cells = 0;
    qint64 maxCells = 0;
    qint64 widestRow = 0;
    qint64 linear = -1;
    qint64 nextCheckpoint = 0;
    int lineBits = 0;
    bool reporting = false;
    qint64 steps = 1;
    int mib = 0;
    qint64 threshold = -1;
    Stop stop = Stop::None;
    QString error;

    bool fail(const QString &text)
    {
        stop = Stop::Failed;
        error = text;
        return false;
    }

    static QString changedText()
    {
        return AbstractDataContainer::tr("The file changed while it was being read.");
    }

    bool rowStart(qint64 p)
    {
        if (c.cancelled.load(std::memory_order_relaxed)) {
            stop = Stop::Cancelled;
            return false;
        }
        if (rows >= INT_MAX)
            return fail(
                AbstractDataContainer::tr("The file has more rows than a table can hold (%1).")
                    .arg(INT_MAX));
        if (pass == 2 && rows >= expectedRows)
            return fail(changedText());
        if (reporting)
            progress(base + p);
        return true;
    }

    bool cellStart(qint64 p)
    {
        if (cells >= INT_MAX)
            return fail(AbstractDataContainer::tr(
                "A row of the file has more cells than a table can hold."));
        if (pass == 2) {
            if (cells >= colCount)
                return fail(changedText());
            ++linear;
            if (linear == nextCheckpoint) {
                c.checkpoints.push_back({ qint32(rows), qint32(cells), (base + p) / unit });
                nextCheckpoint += interval;
            }
        }
        ++cells;
        return true;
    }

    bool cellEnd(qint64) { return true; }

    bool rowEnd(qint64 p, int bit)
    {
        lineBits |= bit;
        if (cells > maxCells) {
            maxCells = cells;
            widestRow = rows;
        }
        if (pass == 2 && cells < colCount) {
            const qint64 first = linear + 1;
            const qint64 missing = colCount - cells;
            const qint64 at = (base + p) / unit;
            for (; nextCheckpoint < first + missing; nextCheckpoint += interval)
                c.checkpoints.push_back(
                    { qint32(rows), qint32(cells + (nextCheckpoint - first)), at });
            linear += missing;
        }
        ++rows;
        cells = 0;
        return true;
    }

    void progress(qint64 position)
    {
        if (position <= threshold)
            return;
        const qint64 step = ReadOnlyDataContainer::progressStepBytes;
        while (threshold < position)
            threshold += step;
        const qint64 current = pass == 1 ? position / step : position / step * 2 + steps;
        c.emitLoadProgress(int(std::min<qint64>(current, INT_MAX)),
                           int(std::min<qint64>(3 * steps, INT_MAX)), mib);
    }
};

// Pass 2 of one chunk of a split scan: its checkpoints, written in place in the list sized
// from the counts of pass 1.
struct SplitIndexSink
{
    using CellCheckpoint = ReadOnlyDataContainer::CellCheckpoint;
    static constexpr bool takesRowsFromMasks = true;
    static constexpr bool takesWholeRows = true;

    CellCheckpoint *out;
    qint64 count;
    CsvParallelScan::RowGate gate;
    qint64 unit;
    qint64 interval;
    qint64 colCount;
    qint64 row;
    qint64 linear;
    qint64 nextCheckpoint;
    qint64 cells = 0;
    bool changed = false;

    bool put(const CellCheckpoint &checkpoint)
    {
        const qint64 k = nextCheckpoint / interval;
        if (k >= count) {
            changed = true;
            return false;
        }
        out[k] = checkpoint;
        nextCheckpoint += interval;
        return true;
    }

    bool rowStart(qint64 p) { return gate.admit(p, row); }

    bool cellStart(qint64 p)
    {
        // More cells than pass 1 counted: the file changed between the passes.
        if (cells >= colCount) {
            changed = true;
            return false;
        }
        ++linear;
        if (linear == nextCheckpoint && !put({ qint32(row), qint32(cells), p / unit }))
            return false;
        ++cells;
        return true;
    }

    // A regular row's cells at once: only those that get a checkpoint are looked for, where
    // a call per cell cost more than the rest of the pass on one thread. Inlined into the
    // walk of the masks, which counts the bits with the walk's instructions.
    [[gnu::always_inline]] bool rowCells(qint64 rowStart, qint64 firstBlock, const uint64_t *ends,
                                         int blocks, qint64 delimiterLength)
    {
        qint64 n = 1;
        for (int k = 0; k < blocks; ++k)
            n += std::popcount(ends[k]);
        if (n > colCount) {
            changed = true;
            return false;
        }
        const qint64 last = linear + n;
        while (nextCheckpoint <= last) {
            // The cell's index in the row; cell j > 0 starts past the end of cell j - 1.
            qint64 j = nextCheckpoint - linear - 1;
            qint64 at = rowStart;
            if (j > 0) {
                qint64 before = j - 1;
                int k = 0;
                while (std::popcount(ends[k]) <= before)
                    before -= std::popcount(ends[k++]);
                uint64_t m = ends[k];
                for (; before > 0; --before)
                    m &= m - 1;
                at = firstBlock + 64 * k + std::countr_zero(m) + delimiterLength;
            }
            if (!put({ qint32(row), qint32(j), at / unit }))
                return false;
        }
        linear = last;
        cells = n;
        return true;
    }

    bool cellEnd(qint64) { return true; }

    bool rowEnd(qint64 p, int)
    {
        if (cells < colCount) {
            const qint64 first = linear + 1;
            const qint64 missing = colCount - cells;
            const qint64 at = p / unit;
            while (nextCheckpoint < first + missing) {
                if (!put({ qint32(row), qint32(cells + (nextCheckpoint - first)), at }))
                    return false;
            }
            linear += missing;
        }
        ++row;
        cells = 0;
        return true;
    }
};

// A whole-file scanner keeps masks of the bytes it saw, so it is made afresh for every chunk;
// the character-stepping scanners carry their shift state from chunk to chunk.
struct PlainSource
{
    const char *data;
    const CsvScan::Specials &specials;
    std::optional<CsvScan::PlainScanner> scanner;

    CsvScan::PlainScanner &at(qint64 available)
    {
        scanner.emplace(data, available, specials);
        return *scanner;
    }
};

template<int Unit> struct GenericSource
{
    CsvScan::GenericScanner<Unit> scanner;

    GenericSource(const char *data, const CsvScan::Specials &specials, CsvScan::Charset charset,
                  int encoding)
        : scanner(data, 0, specials, charset, encoding)
    { }

    CsvScan::GenericScanner<Unit> &at(qint64 available)
    {
        scanner.setAvailable(available);
        return scanner;
    }
};

// The stored cells wanted by a read, columns firstCol .. lastCol of the rows firstRow ..
// lastRow: their spans in the stretch, row after row.
struct ReadSink
{
    qint64 row = 0;
    qint64 col = 0;
    qint64 firstRow = 0;
    qint64 lastRow = 0;
    qint64 firstCol = 0;
    qint64 lastCol = 0;
    qint64 *spans = nullptr;
    // Where the walked bytes begin in the buffer the spans point into.
    qint64 base = 0;
    // The start of the cell being walked.
    qint64 cellFrom = 0;

    // Keeps from .. to as the span of the cell at the walk's row and column when the read wants
    // it; false once that was the last cell wanted, where the walk ends. OneColumn: the read
    // wants one column (firstCol == lastCol), whose test and place are simpler.
    template<bool OneColumn = false> [[gnu::always_inline]] bool keep(qint64 from, qint64 to) const
    {
        const bool wanted = OneColumn ? col == firstCol && row >= firstRow
                                      : row >= firstRow && col >= firstCol && col <= lastCol;
        if (wanted) {
            qint64 *span = spans
                + 2
                    * (OneColumn ? row - firstRow
                                 : (row - firstRow) * (lastCol - firstCol + 1) + col - firstCol);
            span[0] = base + from;
            span[1] = base + to;
        }
        return !(row == lastRow && col >= lastCol);
    }

    bool rowStart(qint64) { return true; }

    bool cellStart(qint64 p)
    {
        cellFrom = p;
        return true;
    }

    bool cellEnd(qint64 p)
    {
        const bool more = keep(cellFrom, p);
        ++col;
        return more;
    }

    bool rowEnd(qint64, int)
    {
        if (row >= lastRow)
            return false;
        ++row;
        col = 0;
        return true;
    }
};

template<class Scanner>
void walkRead(Scanner &scanner, ReadSink &sink, const char *, qint64 length, bool atEof,
              qint64 unit, qint64 delimiterLength, bool quoting, qint64 from = 0)
{
    FieldWalk<ReadSink> walk(sink, unit, delimiterLength, quoting, CellStart);
    walk.pos = from;
    if (walk.feed(scanner, length))
        walk.finish(scanner, length, atEof);
}

// Where a walk from a checkpoint finds the row that holds a position: the last cell that
// starts at or before it, walked on to that row's end so that a search passes over the rest of
// the row at once.
struct RowHoldingSink
{
    qint64 row = 0;
    qint64 target = 0;
    qint64 located = -1;
    qint64 end = -1;
    bool ended = false;

    bool rowStart(qint64) { return true; }

    bool cellStart(qint64 p)
    {
        if (p <= target) {
            located = row;
            end = p;
            return true;
        }
        // Past the target in the same row the walk goes on to its end; in a later one the
        // target lay in the line break after the located row.
        if (row == located)
            return true;
        ended = true;
        return false;
    }

    bool cellEnd(qint64 p)
    {
        if (row == located)
            end = std::max(end, p);
        return true;
    }

    bool rowEnd(qint64 p, int)
    {
        if (row == located && p >= target) {
            ended = true;
            return false;
        }
        ++row;
        return true;
    }
};

template<class Scanner>
void walkRowHolding(Scanner &scanner, RowHoldingSink &sink, qint64 length, qint64 unit,
                    qint64 delimiterLength, bool quoting)
{
    FieldWalk<RowHoldingSink> walk(sink, unit, delimiterLength, quoting, CellStart);
    walk.feed(scanner, length);
}

// What plainWalkRead needs of the storage's walk setup.
struct WalkSetupView
{
    const CsvScan::Specials *specials = nullptr;
    char delimiter = ',';
    bool quoting = true;
};

// walkRead with the plain scanner, for cells split by a one-byte delimiter. Until a block of
// 64 bytes holds a quote that may open a cell, every cell simply ends at the next structural
// byte: those are taken from the block's mask one after another, without the walk's steps
// through its states and the scanner's look at each cell's first byte. From the cell that
// such a block's quote may belong to on, the field walk goes on as walkRead would. OneColumn:
// the read wants one column (see ReadSink::keep). The walk begins lead bytes (below 64) into
// data, so that its blocks can begin where data's cache lines do.
template<bool OneColumn>
void plainWalkRead(const WalkSetupView &w, ReadSink &out, const char *data, qint64 length,
                   bool atEof, qint64 lead)
{
    const char delimiter = w.delimiter;
    // The walk keeps its place in a copy, whose members the stores of the spans cannot alias,
    // and hands it back where the sink goes on.
    ReadSink sink = out;
    // The start of the cell being walked, whose start the sink has not yet been told.
    qint64 p = lead;
    for (qint64 b = 0; b < length; b += 64) {
        uint64_t structural = 0;
        uint64_t quotes = 0;
        if (b + 64 <= length) {
            CsvScan::structuralMasks(data + b, delimiter, structural, quotes);
        } else {
            char tail[64] = {};
            std::memcpy(tail, data + b, std::size_t(length - b));
            CsvScan::structuralMasks(tail, delimiter, structural, quotes);
            const quint64 valid = (quint64(1) << (length - b)) - 1;
            structural &= valid;
            quotes &= valid;
        }
        // The bytes before the stretch's first cell, which the read took for its block.
        if (b == 0) {
            structural &= ~quint64(0) << lead;
            quotes &= ~quint64(0) << lead;
        }
        if (w.quoting && quotes != 0) {
            out = sink;
            CsvScan::PlainScanner scanner(data, length, *w.specials);
            walkRead(scanner, out, data, length, atEof, 1, 1, true, p);
            return;
        }
        for (; structural != 0; structural &= structural - 1) {
            const qint64 at = b + std::countr_zero(structural);
            // The line feed of a CR LF pair went with its CR.
            if (at < p)
                continue;
            const char c = data[at];
            if (!sink.template keep<OneColumn>(p, at))
                return;
            ++sink.col;
            if (c == delimiter) {
                p = at + 1;
                continue;
            }
            qint64 after = at + 1;
            int bit = c == '\x1e' ? 4 : 2;
            if (c == '\r' && after < length && data[after] == '\n') {
                bit = 1;
                ++after;
            }
            if (!sink.rowEnd(at, bit))
                return;
            p = after;
            if (p >= length)
                return;
            sink.rowStart(p);
        }
    }
    // The last cell ends with the stretch.
    out = sink;
    out.cellStart(p);
    if (out.cellEnd(length))
        out.rowEnd(length, 0);
}

// Per-thread scratch of the cell reads: a read allocates only the cells it returns.
struct ReadScratch
{
    CharVec stretch;
    std::vector<qint64> spans;

    void release()
    {
        if (stretch.capacity() > size_t(4 * mebibyte))
            CharVec().swap(stretch);
        if (spans.capacity() > 65536)
            std::vector<qint64>().swap(spans);
    }
};

ReadScratch &scratch()
{
    thread_local ReadScratch s;
    return s;
}

} // namespace

ReadOnlyDataContainer::ReadOnlyDataContainer() = default;

ReadOnlyDataContainer::~ReadOnlyDataContainer()
{
    ParsedNumberCache::shared().drop(contents);
    if (sourceFile)
        sourceFile->close();
}

// ---- Index ----

bool ReadOnlyDataContainer::loadCSV()
{
    // A half-built index would answer reads inconsistently; a failed load serves none.
    ParsedNumberCache::shared().drop(contents);
    contents = 0;
    failedReads.store(0);
    const bool loaded
        = runLoadGuarded([this] { return runScan() && recordSource(); }, [this] { clearIndex(); });
    if (loaded)
        contents = EditableDataContainer::drawResetCount();
    return loaded;
}

void ReadOnlyDataContainer::clearIndex()
{
    ParsedNumberCache::shared().drop(contents);
    contents = 0;
    loadedModified = QDateTime();
    loadedDigest.clear();
    scannedPieces.reset();
    std::vector<CellCheckpoint>().swap(checkpoints);
    loadedRows = 0;
    loadedCols = 0;
    indexBuilt = false;
    walkSetup.reset();
    if (sourceFile) {
        sourceFile->close();
        sourceFile.reset();
    }
    sourceGeneration.fetch_add(1);
}

// After the index is built: what a save later checks the source against. The sequential scan
// leaves one more read of the file, which it has just brought into the page cache; the split
// scan leaves only the pieces its first pass did not read whole.
bool ReadOnlyDataContainer::recordSource()
{
    loadedModified = QDateTime();
    loadedDigest.clear();
    if (!indexBuilt || fileSize == 0 || !sourceFile || !sourceFile->isOpen())
        return true;
    {
        QMutexLocker locker(&readLock);
        loadedModified = sourceFile->fileTime(QFileDevice::FileModificationTime);
    }
    loadedDigest = digestSource(scannedPieces.get());
    scannedPieces.reset();
    if (loadedDigest.isEmpty())
        return failLoad(AbstractDataContainer::tr("The file could not be read completely."));
    return true;
}

// A fast hash rather than a cryptographic one: it guards against a file changed by accident
// between the load and a save, and every load of a large file pays for it. The pieces are
// hashed on every thread, each with its index as the seed, and their hashes in order give the
// digest.
QByteArray ReadOnlyDataContainer::digestSource(const SourcePieces *scanned) const
{
    constexpr qint64 pieceBytes = digestPieceBytes;
    const qint64 pieces = (fileSize + pieceBytes - 1) / pieceBytes;
    int handle = -1;
    {
        QMutexLocker locker(&readLock);
        if (sourceFile && sourceFile->isOpen())
            handle = sourceFile->handle();
    }
    if (handle < 0 && fileSize > 0)
        return {};
    std::vector<size_t> hashes(static_cast<size_t>(pieces));
    std::atomic_bool failed { false };
    const int blocks = int(std::min<qint64>(pieces, 4 * qint64(ThreadPool::threadCount())));
    ThreadPool::runBlocksRethrowing(blocks, [&](int block) {
        // Only for a piece the scan did not hash: after a split scan mostly none, and mapping
        // a piece for every block took turns at the process's memory lock on every thread.
        FileBuffer piece;
        for (qint64 k = pieces * block / blocks; k < pieces * (block + 1) / blocks; ++k) {
            if (cancelled.load() || failed.load())
                return;
            if (scanned && scanned->known(k, hashes[size_t(k)]))
                continue;
            if (piece.empty())
                piece.resize(size_t(std::min(fileSize, pieceBytes)));
            const qint64 at = k * pieceBytes;
            const qint64 want = std::min(fileSize - at, pieceBytes);
            if (!SourceRead::readAt(handle, at, piece.data(), want)) {
                failed.store(true);
                return;
            }
            hashes[size_t(k)] = SourcePieces::hashPiece(piece.data(), want, k);
        }
    });
    if (failed.load() || cancelled.load())
        return {};
    const size_t hash = qHashBits(hashes.data(), hashes.size() * sizeof(size_t), size_t(fileSize));
    return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
}

bool ReadOnlyDataContainer::sourceLooksLoaded() const
{
    if (sourceSize() != fileSize)
        return false;
    QMutexLocker locker(&readLock);
    return !loadedModified.isValid()
        || sourceFile->fileTime(QFileDevice::FileModificationTime) == loadedModified;
}

bool ReadOnlyDataContainer::runScan()
{
    lineEndingsSeen = 0;
    setBom(false, {});
    rebuildEncodedSpecialChars();
    if (!encodingUsable()) {
        const QString name = Utilities::encodingTypeToString(EncodingType(encoding), true);
        return failLoad(AbstractDataContainer::tr("The encoding %1 is not available on this "
                                                  "system, so the file cannot be read in it.")
                            .arg(name.isEmpty() ? QString::number(encoding) : name));
    }
    if (!sourceFile || !sourceFile->isOpen()) {
        auto file = std::make_unique<QFile>();
        sourcePath = storedFilePath;
        QString reason;
        if (!openForReading(*file, storedFilePath, QIODevice::Unbuffered, reason))
            return failLoad(reason);
        sourceFile = std::move(file);
        sourcePath = storedFilePath;
        sourceGeneration.fetch_add(1);
    }
    std::vector<CellCheckpoint>().swap(checkpoints);
    loadedRows = 0;
    loadedCols = 0;
    indexBuilt = false;

    fileSize = std::max<qint64>(sourceFile->size(), 0);
    scannedPieces = std::make_unique<SourcePieces>(fileSize);
    if (fileSize == 0) {
        sourceFile->close();
        dataStart = dataEnd = 0;
        indexEncoding = encoding;
        indexUnit = codeUnitSize;
        indexStandard = parsingStandard;
        indexBuilt = true;
        Q_EMIT loadFinishedSignal();
        return true;
    }

    // The byte-order mark decides the unit order of UTF16 and UTF32 before anything is
    // compared.
    char head[4] = {};
    const qint64 headLength = std::min<qint64>(fileSize, 4);
    if (!readBlock(0, head, headLength))
        return failLoad(AbstractDataContainer::tr("The file could not be read completely."));
    dataStart = skipBom(head, headLength, true);
    if (hasBom && (encoding == UTF16 || encoding == UTF32))
        rebuildEncodedSpecialChars();

    const qint64 unit = codeUnitSize;
    dataEnd = fileSize - (fileSize - dataStart) % unit;
    if (dataEnd < dataStart)
        dataEnd = dataStart;
    // A cut partial code unit is not part of the table: a save over the file would drop it.
    partialLoad = dataEnd < fileSize;

    if (qint64(encodedDelimiterOpen.size()) > 1)
        indexKind = ScanKind::Token;
    else if (unit > 1)
        indexKind = ScanKind::NoDelimiterMultiByte;
    else if (encodedDelimiterOpen.empty())
        indexKind = ScanKind::NoDelimiter;
    else
        indexKind = ScanKind::OneByte;

    indexEncoding = encoding;
    indexUnit = int(unit);
    // Without a delimiter the scan takes quotes as text, so no cell is unquoted either.
    indexStandard = indexKind == ScanKind::Token || indexKind == ScanKind::OneByte ? parsingStandard
                                                                                   : int(DELIMITER);
    indexDelimiter = encodedDelimiterOpen;
    indexCR = encodedCR;
    indexLF = encodedLF;
    indexRS = encodedRS;
    indexQuote = encodedQuote;
    indexDoubledQuote = encodedDoubledQuote;

    auto setup = std::make_unique<WalkSetup>();
    const bool withDelimiter = indexKind == ScanKind::Token || indexKind == ScanKind::OneByte;
    setup->specials.hasDelimiter = withDelimiter && !indexDelimiter.empty();
    if (setup->specials.hasDelimiter)
        setup->specials.delimiter = indexDelimiter;
    setup->specials.cr = indexCR;
    setup->specials.lf = indexLF;
    setup->specials.rs = indexRS;
    setup->specials.quote = indexQuote;
    setup->charset = CsvScan::charsetFor(encoding);
    setup->encoding = encoding;
    setup->unit = unit;
    setup->delimiterLength = withDelimiter ? qint64(indexDelimiter.size()) : unit;
    setup->quoting = withDelimiter && indexStandard != DELIMITER;
    setup->plainScanner
        = unit == 1 && setup->charset == CsvScan::Charset::Plain && indexKind != ScanKind::Token;
    walkSetup = std::move(setup);

    reporting = fileSize >= progressMinimumBytes;
    progressSteps = int(fileSize / progressStepBytes + 1);
    progressMib = int(std::min<qint64>(fileSize / mebibyte, INT_MAX));
    if (reporting)
        progressHandshake(
            progressMutex, progressCondition, [this] { Q_EMIT startProgressUpdateSignal(); }, 500);

    qint64 rows = 0;
    qint64 cols = 0;
    // Even on one thread: the sequential walk reads the file three times (two passes and the
    // digest), the split scan twice, digesting the pieces as its first pass reads them.
    if (CsvParallelScan::worthSplitting(dataEnd - dataStart, 1)) {
        if (!splitScan(rows, cols))
            return false;
    } else {
        if (!runPass(1, rows, cols))
            return false;
        const qint64 expected = checkpointsFor(rows, cols, checkpointInterval);
        if (!checkpointsFit(rows, cols))
            return false;
        try {
            checkpoints.reserve(size_t(expected));
        } catch (const std::exception &) {
            return failLoad(
                AbstractDataContainer::tr("There is not enough memory to load this file."));
        }
        qint64 rows2 = rows;
        qint64 cols2 = cols;
        if (!runPass(2, rows2, cols2))
            return false;
        if (rows2 != rows || qint64(checkpoints.size()) != expected)
            return failLoad(IndexSink::changedText());
    }
    if (sourceSize() != fileSize)
        return failLoad(IndexSink::changedText());
    loadedRows = qint32(rows);
    loadedCols = qint32(cols);
    indexBuilt = true;
    Q_EMIT loadFinishedSignal();
    return true;
}

// Short rows get filler checkpoints up to the widest row: a few very long rows among many
// short ones can ask for far more than the file's size, so the count is checked first.
bool ReadOnlyDataContainer::checkpointsFit(qint64 rows, qint64 cols)
{
    const qint64 bytes = LoadMemoryCheck::indexBytes(checkpointsFor(rows, cols, checkpointInterval),
                                                     1, qint64(sizeof(CellCheckpoint)));
    QString refusal = LoadMemoryCheck::refusal(widestScannedRow, cols, rows, bytes);
    // Every cell of the file takes at least one code unit, so checkpoints beyond what its
    // cells can ask for are filler of short rows: a small file with one very long row could
    // otherwise take gigabytes that merely happen to be free. Such a table gets the refusal
    // the other storages give it, with the size they would need.
    const qint64 ownCells = std::max<qint64>(fileSize, 0) / std::max(codeUnitSize, 1) + 1;
    const qint64 ownBytes
        = LoadMemoryCheck::indexBytes(checkpointsFor(1, ownCells, checkpointInterval),
                                      fillerCheckpointFactor, qint64(sizeof(CellCheckpoint)));
    if (refusal.isEmpty() && bytes > ownBytes)
        refusal = LoadMemoryCheck::refusal(
            widestScannedRow, cols, rows,
            LoadMemoryCheck::indexBytes(rows, cols, LoadMemoryCheck::editIndexBytesPerCell));
    return refusal.isEmpty() || failLoad(refusal);
}

bool ReadOnlyDataContainer::runPass(int pass, qint64 &rows, qint64 &cols)
{
    const WalkSetup &w = *walkSetup;
    const qint64 margin = std::max<qint64>({ w.delimiterLength, 2 * w.unit, 4 });
    qint64 chunk = indexKind == ScanKind::Token ? tokenBytes : blockBytes;
    chunk = std::max(std::min(chunk, dataEnd - dataStart), margin + 1);
    FileBuffer buffer(size_t(chunk + margin), '\0');
    if (w.plainScanner) {
        PlainSource source { buffer.data(), w.specials, std::nullopt };
        return scanPass(source, buffer, chunk, margin, pass, rows, cols);
    }
    switch (w.unit) {
    case 2: {
        GenericSource<2> source(buffer.data(), w.specials, w.charset, w.encoding);
        return scanPass(source, buffer, chunk, margin, pass, rows, cols);
    }
    case 4: {
        GenericSource<4> source(buffer.data(), w.specials, w.charset, w.encoding);
        return scanPass(source, buffer, chunk, margin, pass, rows, cols);
    }
    default: {
        GenericSource<1> source(buffer.data(), w.specials, w.charset, w.encoding);
        return scanPass(source, buffer, chunk, margin, pass, rows, cols);
    }
    }
}

template<class Source>
bool ReadOnlyDataContainer::scanPass(Source &source, FileBuffer &buffer, qint64 chunk,
                                     qint64 margin, int pass, qint64 &rows, qint64 &cols)
{
    const WalkSetup &w = *walkSetup;
    IndexSink sink(*this);
    sink.pass = pass;
    sink.unit = w.unit;
    sink.interval = checkpointInterval;
    sink.colCount = pass == 2 ? cols : 0;
    sink.expectedRows = pass == 2 ? rows : 0;
    sink.reporting = reporting;
    sink.steps = progressSteps;
    sink.mib = progressMib;
    FieldWalk<IndexSink> walk(sink, w.unit, w.delimiterLength, w.quoting, RowStart);

    auto stopped = [&] {
        if (sink.stop == IndexSink::Stop::Failed)
            return failLoad(sink.error);
        return false;
    };

    qint64 absBase = dataStart;
    qint64 readPos = dataStart;
    qint64 carry = 0;
    while (readPos < dataEnd) {
        if (cancelled.load())
            return false;
        const qint64 want = std::min(chunk, dataEnd - readPos);
        if (!readBlock(readPos, buffer.data() + carry, want))
            return failLoad(AbstractDataContainer::tr("The file could not be read completely."));
        if (pass == 1)
            scannedPieces->take(readPos, buffer.data() + carry, want);
        readPos += want;
        const qint64 available = carry + want;
        const bool last = readPos >= dataEnd;
        const qint64 limit = last ? available : available - margin;
        sink.base = absBase;
        auto &scanner = source.at(available);
        if (!walk.feed(scanner, limit))
            return stopped();
        if (reporting)
            sink.progress(absBase + limit);
        if (last) {
            walk.finish(scanner, available, true);
            if (sink.stop != IndexSink::Stop::None)
                return stopped();
            break;
        }
        const qint64 keep = walk.consumed(available);
        carry = available - keep;
        if (carry > 0)
            std::memmove(buffer.data(), buffer.data() + keep, size_t(carry));
        absBase += keep;
        walk.rebase(keep);
    }
    if (pass == 1) {
        lineEndingsSeen |= sink.lineBits;
        widestScannedRow = sink.widestRow;
    }
    rows = sink.rows;
    cols = sink.maxCells;
    return true;
}

bool ReadOnlyDataContainer::splitScan(qint64 &rows, qint64 &cols)
{
    const WalkSetup &w = *walkSetup;
    const int handle = sourceFile->handle();
    const QString unreadable = AbstractDataContainer::tr("The file could not be read completely.");
    if (handle < 0)
        return failLoad(unreadable);
    CsvParallelScan::Input in;
    // The scan's windows hold their bytes at the file's offsets in a page, where the system's
    // copy runs at full speed.
    in.read = [handle](qint64 position, char *out, qint64 length) {
        return CsvParallelScan::readAt(handle, position, out, length);
    };
    in.start = dataStart;
    in.end = dataEnd;
    in.unit = int(w.unit);
    in.delimiterLength = int(w.delimiterLength);
    in.quoting = w.quoting;
    in.specials = w.specials;
    in.charset = w.unit == 1 ? w.charset : CsvScan::Charset::Plain;
    in.encoding = w.encoding;
    // Small chunks keep what the jobs hold at once to a few MiB each.
    in.maxChunkBytes = 4 * mebibyte;

    // The progress scale of the sequential passes: pass 1 counts one step per 24 MiB, pass 2
    // two, out of three per step of the file.
    std::atomic<qint64> walked1 { 0 };
    std::atomic<qint64> walked2 { 0 };
    qint64 lastReported = -1;
    auto send = [&](qint64 current) {
        if (current <= lastReported)
            return;
        lastReported = current;
        emitLoadProgress(int(std::min<qint64>(current, INT_MAX)),
                         int(std::min<qint64>(3 * qint64(progressSteps), INT_MAX)), progressMib);
    };
    auto report = [&] {
        if (!reporting)
            return;
        // The sequential pass 1 reports 0 at its first row.
        send(0);
        const qint64 step = progressStepBytes;
        const qint64 second = walked2.load();
        send(second > 0 ? second / step * 2 + progressSteps : walked1.load() / step);
    };

    // The first pass reads every byte the digest needs but a few: it hashes the pieces it
    // reads, and the digest reads only the rest afterwards.
    CsvParallelScan::Input first = in;
    first.pieceBytes = digestPieceBytes;
    first.readPiece = [this](qint64 position, const char *bytes, qint64 length) {
        scannedPieces->take(position, bytes, length);
    };
    CsvParallelScan::Counts counts;
    CsvParallelScan::Result failure;
    if (!CsvParallelScan::count(first, cancelled, walked1, report, counts, failure)) {
        if (failure.outcome == CsvLoadRun::Outcome::Cancelled)
            return false;
        return failLoad(failure.readFailed ? unreadable : failure.error);
    }
    if (counts.rows > INT_MAX)
        return failLoad(CsvLoadRun::tooManyRowsText());
    if (counts.maxCells > INT_MAX)
        return failLoad(CsvLoadRun::tooManyCellsText());
    lineEndingsSeen |= counts.lineBits;
    rows = counts.rows;
    cols = counts.maxCells;
    widestScannedRow = counts.widestRow;
    const qint64 expected = checkpointsFor(rows, cols, checkpointInterval);
    if (!checkpointsFit(rows, cols))
        return false;
    try {
        // Nothing of the list is touched here: each job faults in its own stretch of it (see
        // below), so that no thread waits for the faults of a list of tens of MB.
        checkpoints.reserve(size_t(expected));
        checkpoints.resize(size_t(expected));
    } catch (const std::exception &) {
        return failLoad(AbstractDataContainer::tr("There is not enough memory to load this file."));
    }

    std::atomic_bool stopped { false };
    std::atomic_bool changed { false };
    std::atomic_bool readFailed { false };
    // The windows are handed from job to job, so each pool thread faults in one for the pass.
    const CsvParallelScan::WindowsInUse windows;
    ThreadPool::runBlocksRethrowing(
        int(counts.shares.size()),
        [&](int k) {
            const CsvParallelScan::Share &share = counts.shares[size_t(k)];
            if (share.rows <= 0)
                return;
            const qint64 firstLinear = share.firstRow * cols;
            CsvParallelScan::Progress progress(walked2, share.from, share.to);
            SplitIndexSink sink { checkpoints.data(),
                                  expected,
                                  { progress, cancelled, share.firstRow + share.rows },
                                  w.unit,
                                  checkpointInterval,
                                  cols,
                                  share.firstRow,
                                  firstLinear - 1,
                                  (firstLinear + checkpointInterval - 1) / checkpointInterval
                                      * checkpointInterval };
            // The job's own stretch of the list, faulted in before its walk (see faultInHere):
            // the whole list faulted in before the jobs kept every thread waiting at the
            // system's page locks, and a fault at each page the walk reaches costs more.
            const qint64 firstPoint = sink.nextCheckpoint / checkpointInterval;
            const qint64 endPoint = std::min(
                expected,
                (firstLinear + share.rows * cols + checkpointInterval - 1) / checkpointInterval);
            if (endPoint > firstPoint)
                PrefaultedMemory::faultInHere(checkpoints.data() + firstPoint,
                                              size_t(endPoint - firstPoint)
                                                  * sizeof(CellCheckpoint));
            bool failedRead = false;
            CsvParallelScan::walkRows(in, sink, share.rowStart, share.to, failedRead);
            progress.finish();
            if (sink.gate.stopped)
                stopped.store(true);
            else if (failedRead)
                readFailed.store(true);
            else if (sink.changed || sink.row != share.firstRow + share.rows)
                changed.store(true);
        },
        report);
    if (stopped.load() || cancelled.load())
        return false;
    if (readFailed.load())
        return failLoad(unreadable);
    if (changed.load())
        return failLoad(IndexSink::changedText());
    return true;
}

// ---- Reads ----

bool ReadOnlyDataContainer::readBlock(qint64 position, char *data, qint64 length) const
{
    if (length == 0)
        return true;
    if (position < 0 || length < 0)
        return false;
    // A block of rows of a column walk is a large read of its own: through the window its
    // bytes would be copied twice.
    SourceWindow *window = length < directReadBytes ? SourceWindow::activeFor(this) : nullptr;
    if (window) {
        const auto fill = [this](qint64 at, char *into, qint64 most) -> qint64 {
            return readBlockDirect(at, into, most) ? most : 0;
        };
        if (window->read(position, data, length, sourceGeneration.load(), fileSize, fill))
            return true;
    }
    if (readBlockDirect(position, data, length))
        return true;
    failedReads.fetch_add(1, std::memory_order_relaxed);
    return false;
}

bool ReadOnlyDataContainer::readBlockDirect(qint64 position, char *data, qint64 length) const
{
    // A read at a position needs no lock: a seek and a read under one made the threads of a job
    // over the whole table take turns at the file. The file is closed only where no read runs.
    const int handle = sourceFile && sourceFile->isOpen() ? sourceFile->handle() : -1;
    return handle >= 0 && SourceRead::readAt(handle, position, data, length);
}

qint64 ReadOnlyDataContainer::sourceSize() const
{
    QMutexLocker locker(&readLock);
    if (!sourceFile || !sourceFile->isOpen())
        return -1;
    return sourceFile->size();
}

bool ReadOnlyDataContainer::stretchRange(int firstRow, int firstCol, int lastRow, int lastCol,
                                         qint64 &start, qint64 &end,
                                         const CellCheckpoint *&from) const
{
    if (!walkSetup || firstRow < 0 || firstRow > lastRow || lastRow >= loadedRows || firstCol < 0
        || firstCol > lastCol || lastCol >= loadedCols)
        return false;
    const qint64 unit = walkSetup->unit;
    const qint64 count = qint64(checkpoints.size());
    const qint64 k = checkpointNumber(firstRow, firstCol, loadedCols, checkpointInterval);
    if (k >= count)
        return false;
    const qint64 kEnd = checkpointNumber(lastRow, lastCol, loadedCols, checkpointInterval) + 1;
    from = &checkpoints[size_t(k)];
    start = from->offset * unit;
    end = kEnd >= count ? dataEnd : checkpoints[size_t(kEnd)].offset * unit;
    return start >= 0 && end >= start && end <= dataEnd;
}

bool ReadOnlyDataContainer::stretchWalk(int firstRow, int firstCol, int lastRow, int lastCol,
                                        std::vector<qint64> &spans, CharVec &stretch) const
{
    qint64 start = 0;
    qint64 end = 0;
    const CellCheckpoint *from = nullptr;
    if (!stretchRange(firstRow, firstCol, lastRow, lastCol, start, end, from))
        return false;
    const WalkSetup &w = *walkSetup;
    // Filler checkpoints of an unterminated last row lie at the end of the file too.
    const bool atEof = end == dataEnd;
    const bool plainBytes = w.plainScanner && w.delimiterLength == 1 && w.specials.hasDelimiter
        && !w.specials.delimiter.empty();
    // The plain walk reads from the start of the cache line of start on (see plainWalkRead).
    const qint64 lead = plainBytes ? start % 64 : 0;
    const qint64 length = end - start + lead;
    try {
        stretch.resize(size_t(length + SourceRead::congruentRoom));
        spans.assign(
            size_t(2 * (qint64(lastRow) - firstRow + 1) * (qint64(lastCol) - firstCol + 1)), 0);
    } catch (const std::exception &) {
        return false;
    }
    // The bytes keep their offsets within the file's pages, which the system copies at full
    // speed without a copy of the read's own, and a line of the file lies on a cache line.
    const qint64 base = SourceRead::congruentPad(start - lead, stretch.data());
    if (!readBlock(start - lead, stretch.data() + base, length))
        return false;

    ReadSink sink;
    sink.row = from->row;
    sink.col = from->col;
    sink.firstRow = firstRow;
    sink.lastRow = lastRow;
    sink.firstCol = firstCol;
    sink.lastCol = lastCol;
    sink.spans = spans.data();
    sink.base = base;
    const char *data = stretch.data() + base;
    if (plainBytes) {
        const WalkSetupView view { &w.specials, w.specials.delimiter[0], w.quoting };
        if (firstCol == lastCol)
            plainWalkRead<true>(view, sink, data, length, atEof, lead);
        else
            plainWalkRead<false>(view, sink, data, length, atEof, lead);
    } else if (w.plainScanner) {
        CsvScan::PlainScanner scanner(data, length, w.specials);
        walkRead(scanner, sink, data, length, atEof, w.unit, w.delimiterLength, w.quoting);
    } else if (w.unit == 2) {
        CsvScan::GenericScanner<2> scanner(data, length, w.specials, w.charset, w.encoding);
        walkRead(scanner, sink, data, length, atEof, w.unit, w.delimiterLength, w.quoting);
    } else if (w.unit == 4) {
        CsvScan::GenericScanner<4> scanner(data, length, w.specials, w.charset, w.encoding);
        walkRead(scanner, sink, data, length, atEof, w.unit, w.delimiterLength, w.quoting);
    } else {
        CsvScan::GenericScanner<1> scanner(data, length, w.specials, w.charset, w.encoding);
        walkRead(scanner, sink, data, length, atEof, w.unit, w.delimiterLength, w.quoting);
    }
    return true;
}

bool ReadOnlyDataContainer::readOne(int fileRow, int fileCol, CharVec &out) const
{
    ReadScratch &s = scratch();
    const bool ok = stretchWalk(fileRow, fileCol, fileRow, fileCol, s.spans, s.stretch);
    if (ok)
        out.assign(s.stretch.begin() + s.spans[0], s.stretch.begin() + s.spans[1]);
    else
        out.clear();
    s.release();
    return ok;
}

bool ReadOnlyDataContainer::rowHolding(qint64 k, std::string_view bytes, std::size_t at, int &row,
                                       std::size_t &rowEnd) const
{
    if (!walkSetup || walkSetup->unit != 1 || k < 0 || k >= qint64(checkpoints.size())
        || at >= bytes.size())
        return false;
    const CellCheckpoint &from = checkpoints[std::size_t(k)];
    const WalkSetup &w = *walkSetup;
    const char *data = bytes.data();
    const qint64 length = qint64(bytes.size());
    RowHoldingSink sink;
    sink.row = from.row;
    sink.target = qint64(at);
    if (w.plainScanner) {
        CsvScan::PlainScanner scanner(data, length, w.specials);
        walkRowHolding(scanner, sink, length, 1, w.delimiterLength, w.quoting);
    } else {
        CsvScan::GenericScanner<1> scanner(data, length, w.specials, w.charset, w.encoding);
        walkRowHolding(scanner, sink, length, 1, w.delimiterLength, w.quoting);
    }
    if (sink.located < 0 || sink.located >= loadedRows)
        return false;
    row = int(sink.located);
    // A row the bytes end in goes on beyond them.
    rowEnd = sink.ended ? std::size_t(std::max<qint64>(sink.end, 0)) : bytes.size();
    return true;
}

bool ReadOnlyDataContainer::readCells(int fileRow, const std::vector<int> &cols,
                                      std::vector<CharVec> &out) const
{
    out.assign(cols.size(), CharVec());
    int first = INT_MAX;
    int last = -1;
    for (const int col : cols) {
        if (col >= 0 && col < loadedCols) {
            first = std::min(first, col);
            last = std::max(last, col);
        }
    }
    if (last < 0)
        return fileRow >= 0 && fileRow < loadedRows;
    ReadScratch &s = scratch();
    const bool ok = stretchWalk(fileRow, first, fileRow, last, s.spans, s.stretch);
    if (ok) {
        for (size_t i = 0; i < cols.size(); ++i) {
            const int col = cols[i];
            if (col < first || col > last)
                continue;
            const qint64 *span = s.spans.data() + 2 * (col - first);
            out[i].assign(s.stretch.begin() + span[0], s.stretch.begin() + span[1]);
        }
    }
    s.release();
    return ok;
}

CharVec ReadOnlyDataContainer::presentCell(CharVec stored) const
{
    if (loneLineBreak(stored.data(), stored.size()))
        return {};
    return EditableDataContainer::unquoteCell(std::move(stored), indexStandard, indexUnit,
                                              indexQuote, indexDoubledQuote, indexEncoding);
}

CharVec ReadOnlyDataContainer::cellBytes(int row, int col, bool raw) const
{
    int fileRow = 0;
    int fileCol = 0;
    if (!fileRowOf(row, raw, fileRow) || !fileColOf(col, raw, fileCol))
        return {};
    if (indexUnit > 1)
        return cellBytesMultiByte(fileRow, fileCol);
    CharVec stored;
    readOne(fileRow, fileCol, stored);
    return presentCell(std::move(stored));
}

void ReadOnlyDataContainer::readCellBytes(int row, int col, CharVec &out, bool raw) const
{
    int fileRow = 0;
    int fileCol = 0;
    if (!fileRowOf(row, raw, fileRow) || !fileColOf(col, raw, fileCol)) {
        out.clear();
        return;
    }
    if (indexUnit > 1) {
        out = cellBytesMultiByte(fileRow, fileCol);
        return;
    }
    readOne(fileRow, fileCol, out);
    out = presentCell(std::move(out));
}

CharVec ReadOnlyDataContainer::cellBytesMultiByte(int fileRow, int fileCol) const
{
    CharVec stored;
    if (!readOne(fileRow, fileCol, stored))
        return {};
    return presentCell(std::move(stored));
}

bool ReadOnlyDataContainer::isCellNonEmpty(int row, int col, bool raw) const
{
    int fileRow = 0;
    int fileCol = 0;
    if (!fileRowOf(row, raw, fileRow) || !fileColOf(col, raw, fileCol))
        return false;
    ReadScratch &s = scratch();
    bool nonEmpty = false;
    if (stretchWalk(fileRow, fileCol, fileRow, fileCol, s.spans, s.stretch)) {
        const qint64 from = s.spans[0];
        const qint64 length = s.spans[1] - from;
        nonEmpty = length > 0 && !loneLineBreak(s.stretch.data() + from, std::size_t(length));
    }
    s.release();
    return nonEmpty;
}

int ReadOnlyDataContainer::rowCount() const
{
    return loadedRows;
}

int ReadOnlyDataContainer::colCount() const
{
    return loadedCols;
}

int ReadOnlyDataContainer::rawRowIndex(int position) const
{
    int fileRow = 0;
    return fileRowOf(position, false, fileRow) ? fileRow : -1;
}

int ReadOnlyDataContainer::rowLength(int row) const
{
    return row >= 0 && row < loadedRows ? loadedCols : 0;
}

void ReadOnlyDataContainer::rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                                    const std::vector<int> &cols) const
{
    out.clear();
    int fileRow = 0;
    if (!fileRowOf(row, raw, fileRow))
        return;
    ReadScratch &s = scratch();
    if (stretchWalk(fileRow, 0, fileRow, loadedCols - 1, s.spans, s.stretch)) {
        forEachChosen(0, loadedCols, mode, cols, [&](int col) {
            CharVec cell;
            if (col >= 0 && col < loadedCols) {
                const qint64 *span = s.spans.data() + 2 * col;
                cell.assign(s.stretch.begin() + span[0], s.stretch.begin() + span[1]);
            }
            out.push_back(presentCell(std::move(cell)));
            return true;
        });
    }
    s.release();
}

void ReadOnlyDataContainer::colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                                    const std::vector<int> &rows) const
{
    out.clear();
    if (col < 0 || col >= loadedCols)
        return;
    forEachChosen(0, loadedRows, mode, rows, [&](int row) {
        out.push_back(cellBytes(row, col, raw));
        return true;
    });
}

// ---- Writing ----

bool ReadOnlyDataContainer::sameWritingAsIndex() const
{
    return encodedDelimiterSave == indexDelimiter && parsingStandard == indexStandard;
}

namespace {

// The line of the chosen sections of [0, count) across a row or a column, which line holds
// nothing of on entry: addCell(index) adds one chosen cell and its delimiter, and false from it
// stops the line, which is then empty, and comes back. A line that holds a cell is ended.
template<typename AddCell>
bool chosenCellsLine(CharVec &line, int count, int mode, const std::vector<int> &chosen,
                     int lineEnding, const CsvWriter::SpecialBytes &chars, AddCell addCell)
{
    bool any = false;
    const bool ok = forEachChosen(0, count, mode, chosen, [&](int index) {
        any = true;
        return addCell(index);
    });
    if (!ok) {
        line.clear();
        return false;
    }
    if (any)
        CsvWriter::endCsvLine(line, lineEnding, chars);
    return true;
}

} // namespace

bool ReadOnlyDataContainer::rowLine(CharVec &line, int row, int mode,
                                    const std::vector<int> &cols) const
{
    line.clear();
    int fileRow = 0;
    if (!fileRowOf(row, false, fileRow))
        return true;
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    const bool copy = sameWritingAsIndex();
    const bool shifts = chars.form.kind == CsvWriter::TextForm::Iso2022Jp;
    auto copiesAsRead = [&](const char *data, qint64 size) {
        if (shifts && CsvWriter::Iso2022::endsShifted(data, size))
            return false;
        return indexStandard == DELIMITER
            || !CsvWriter::needsQuoting(data, size, indexStandard, chars, codeUnitSize)
            || CsvWriter::isClosedQuotedField(data, size, chars, codeUnitSize);
    };
    ReadScratch &s = scratch();
    bool haveStretch = false;
    CharVec cell;
    const bool ok = chosenCellsLine(line, loadedCols, mode, cols, lineEnding, chars, [&](int col) {
        // The row is walked once, on its first chosen cell.
        if (!haveStretch) {
            haveStretch = true;
            if (!stretchWalk(fileRow, 0, fileRow, loadedCols - 1, s.spans, s.stretch))
                return false;
        }
        int fileCol = 0;
        const char *data = nullptr;
        qint64 size = 0;
        if (fileColOf(col, false, fileCol)) {
            const qint64 *span = s.spans.data() + 2 * fileCol;
            data = s.stretch.data() + span[0];
            size = span[1] - span[0];
        }
        // A closed quoted field goes out as it was read; anything else is written as Edit mode
        // writes what the cell reads as (a quote opened and never closed would otherwise take
        // the new row end into the cell).
        if (copy && copiesAsRead(data, size)) {
            if (size > 0)
                line.insert(line.end(), data, data + size);
            line.insert(line.end(), chars.delimiter.begin(), chars.delimiter.end());
            return true;
        }
        cell.assign(data, data + size);
        cell = presentCell(std::move(cell));
        CsvWriter::appendCsvCell(line, cell, parsingStandard, chars, codeUnitSize);
        return true;
    });
    s.release();
    return ok;
}

bool ReadOnlyDataContainer::colLine(CharVec &line, int col, int mode,
                                    const std::vector<int> &rows) const
{
    line.clear();
    int fileCol = 0;
    if (!fileColOf(col, false, fileCol))
        return true;
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    CharVec cell;
    return chosenCellsLine(line, loadedRows, mode, rows, lineEnding, chars, [&](int row) {
        int fileRow = 0;
        cell.clear();
        if (fileRowOf(row, false, fileRow) && !readOne(fileRow, fileCol, cell))
            return false;
        cell = presentCell(std::move(cell));
        CsvWriter::appendCsvCell(line, cell, parsingStandard, chars, codeUnitSize);
        return true;
    });
}

void ReadOnlyDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols) const
{
    // The line replaces what out held, as every container's does: the writers hand each line
    // the same buffer.
    rowLine(out, row, mode, cols);
}

void ReadOnlyDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols)
{
    std::as_const(*this).rowCsvBytes(out, row, mode, cols);
}

void ReadOnlyDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                        const std::vector<int> &rows) const
{
    colLine(out, col, mode, rows);
}

void ReadOnlyDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                        const std::vector<int> &rows)
{
    std::as_const(*this).colCsvBytes(out, col, mode, rows);
}

bool ReadOnlyDataContainer::save(bool, bool transposed, const std::vector<int> &skipRows,
                                 const std::vector<int> &skipCols)
{
    errorText.clear();
    const QString path = filePath();
    if (path.isEmpty()) {
        errorText = AbstractDataContainer::tr("No file path was specified.");
        return false;
    }
    if (indexBuilt && encoding != indexEncoding) {
        errorText = AbstractDataContainer::tr(
            "A table opened read-only can only be saved in the encoding of its file.");
        return false;
    }
    if (partialLoad && !sourcePath.isEmpty()
        && comparablePath(sourcePath) == comparablePath(path)) {
        errorText = partialSourceSaveText();
        return false;
    }
    const qint64 cellsToRead = qint64(loadedRows) * loadedCols;
    if (cellsToRead > 0 && !sourceLooksLoaded()) {
        errorText = changedSourceText();
        return false;
    }

    savingFromSource = cellsToRead > 0;
    saveFault.clear();
    const bool ok = writeCsv(
        path, fileSize, transposed, skipRows, skipCols,
        [this, transposed](CharVec &line, int index, const std::vector<int> &leftOut, int &) {
            return transposed ? colLine(line, index, 1, leftOut) : rowLine(line, index, 1, leftOut);
        });
    savingFromSource = false;
    if (!ok && !saveFault.isEmpty())
        errorText = saveFault;
    return ok;
}

// The lines are written; the bytes they were cut from must still be the loaded ones (a
// rewrite of the same size with its modification time put back passes every other check).
bool ReadOnlyDataContainer::commitSaveFile(QSaveFile &file)
{
    if (savingFromSource && !loadedDigest.isEmpty()
        && (!sourceLooksLoaded() || digestSource() != loadedDigest)) {
        saveFault = changedSourceText();
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ReadOnlyDataContainer::saveAs(const QString &path, bool flag, bool transposed,
                                   const std::vector<int> &skipRows,
                                   const std::vector<int> &skipCols)
{
    const QString previous = filePath();
    setFilePath(path);
    if (save(flag, transposed, skipRows, skipCols))
        return true;
    setFilePath(previous);
    return false;
}
