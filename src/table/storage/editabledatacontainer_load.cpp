// The loaders of EditableDataContainer: dispatch, the whole-file frame, the streaming
// long-delimiter loader, and the state machine they share (csvloadrun.h).

#include "table/storage/csvloadrun.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/loadmemorycheck.h"

#include "core/threadpool.h"
#include "core/utilities_fileparams.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

namespace CsvScan {

Charset charsetFor(int encoding)
{
    switch (encoding) {
    case WINDOWS_949:
    case SHIFT_JIS:
    case BIG5_HKSCS:
    case BIG5:
    case GB18030:
        return Charset::DoubleByte;
    case ISO_2022_JP:
        return Charset::Iso2022Jp;
    default:
        // UTF-8, the ISO 8859 and Windows code pages, KOI8 and the EUC codecs (whose trail
        // bytes are all 80 or above): an ASCII byte is always a character of its own.
        return Charset::Plain;
    }
}

DoubleByteTables doubleByteTables(int encoding)
{
    DoubleByteTables t;
    auto mark = [](bool *table, int low, int high) {
        for (int b = low; b <= high; ++b)
            table[b] = true;
    };
    switch (encoding) {
    case SHIFT_JIS:
        mark(t.lead, 0x81, 0x9F);
        mark(t.lead, 0xE0, 0xFC);
        mark(t.trail, 0x40, 0x7E);
        mark(t.trail, 0x80, 0xFC);
        break;
    case BIG5:
    case BIG5_HKSCS:
        mark(t.lead, 0x81, 0xFE);
        mark(t.trail, 0x40, 0x7E);
        mark(t.trail, 0xA1, 0xFE);
        break;
    case GB18030:
        mark(t.lead, 0x81, 0xFE);
        mark(t.trail, 0x40, 0x7E);
        mark(t.trail, 0x80, 0xFE);
        t.fourByte = true;
        break;
    case WINDOWS_949:
        mark(t.lead, 0x81, 0xFE);
        mark(t.trail, 0x41, 0x5A);
        mark(t.trail, 0x61, 0x7A);
        mark(t.trail, 0x81, 0xFE);
        break;
    default:
        break;
    }
    return t;
}

Specials specialsOf(const EditableDataContainer &c, bool withDelimiter)
{
    Specials s;
    s.hasDelimiter = withDelimiter && !c.encodedDelimiterOpen.empty();
    if (s.hasDelimiter)
        s.delimiter = c.encodedDelimiterOpen;
    s.cr = c.encodedCR;
    s.lf = c.encodedLF;
    s.rs = c.encodedRS;
    s.quote = c.encodedQuote;
    return s;
}

} // namespace CsvScan

namespace {

constexpr qint64 mebibyte = 1048576;

} // namespace

QString CsvLoadRun::tooManyRowsText()
{
    return AbstractDataContainer::tr("The file has more rows than a table can hold (%1).")
        .arg(INT_MAX);
}

QString CsvLoadRun::tooManyCellsText()
{
    return AbstractDataContainer::tr("A row of the file has more cells than a table can hold.");
}

QString CsvLoadRun::spanTooLongText(qint64 row, qint64 rowStart, qint64 rowEnd, qint64 blockBase,
                                    qint64 delimiterLength)
{
    if (!EditableDataContainer::blockSpanFits(rowStart, rowEnd))
        return AbstractDataContainer::tr(
                   "Row %1 is %2 long; a row of more than 4 GiB cannot be loaded.")
            .arg(row + 1)
            .arg(LoadMemoryCheck::approximateSize(
                std::max<qint64>(0, rowEnd - delimiterLength - rowStart)));
    const qint64 first = row / EditableDataContainer::blockRows * EditableDataContainer::blockRows;
    return AbstractDataContainer::tr("Rows %1 to %2 are %3 long together; 1024 rows in a row of "
                                     "more than 4 GiB cannot be loaded.")
        .arg(first + 1)
        .arg(row + 1)
        .arg(LoadMemoryCheck::approximateSize(
            std::max<qint64>(0, rowEnd - delimiterLength - blockBase)));
}

CsvLoadRun::CsvLoadRun(EditableDataContainer &container, qint64 totalBytes, int unitSize,
                       int delimiterLength, bool quotingOn, bool rowProgress, int mebibytes,
                       int &last)
    : c(container)
    , table(container.cellOffsets)
    , offsets(container.cellOffsets.offsets)
    , total(totalBytes)
    , unit(unitSize)
    , delimLen(delimiterLength)
    , quoting(quotingOn)
    , mib(mebibytes)
    , lastPercent(last)
    , progressThreshold(rowProgress ? -1 : LLONG_MAX)
    , rowCap(std::min<qint64>(INT_MAX, qint64(std::max(container.rowLimit, -1)) + 1))
{
    base = container.blockBases.empty() ? 0 : container.blockBases.back();
    // The first block begins with the first row, whose base the loader has pushed.
    if (table.blockFirsts.size() < std::max<size_t>(1, container.blockBases.size()))
        table.blockFirsts.push_back(qint64(offsets.size()));
    blockFirst = table.blockFirsts.back();
}

CsvLoadRun::Outcome CsvLoadRun::fail(const QString &text)
{
    aheadFaults.stop(offsets.size() * sizeof(quint32));
    error = text;
    return Outcome::Failed;
}

CsvLoadRun::Outcome CsvLoadRun::beginRow(qint64 p)
{
    if (rowsStored > c.rowLimit) {
        aheadFaults.stop(offsets.size() * sizeof(quint32));
        return Outcome::RowLimit;
    }
    if (rowsStored == INT_MAX)
        return fail(tooManyRowsText());
    if (c.cancelled.load(std::memory_order_relaxed)) {
        aheadFaults.stop(offsets.size() * sizeof(quint32));
        return Outcome::Cancelled;
    }
    if (p > progressThreshold)
        reportRowProgress(p);
    if (rowsStored > 0 && (rowsStored & (EditableDataContainer::blockRows - 1)) == 0) {
        c.blockBases.push_back(p);
        base = p;
        blockFirst = qint64(offsets.size());
        table.blockFirsts.push_back(blockFirst);
    }
    table.rowFirsts.push_back(CellOffsetTable::low(qint64(offsets.size())));
    rowStart = p;
    return Outcome::Running;
}

void CsvLoadRun::reportRowProgress(qint64 p)
{
    progressThreshold += 8388608;
    if (stepProgress) {
        c.emitLoadProgress(int(std::min<qint64>(p / 8388608, INT_MAX)),
                           int(std::min<qint64>(stepTotal / 8388608 + 1, INT_MAX)), mib);
        return;
    }
    int percent = total > 0 ? int(std::min(p, total) * 95 / total) : 95;
    percent = std::clamp(percent, 1, 95);
    if (percent > lastPercent) {
        lastPercent = percent;
        c.emitLoadProgress(percent, 100, mib);
    }
}

CsvLoadRun::Outcome CsvLoadRun::storeRow(qint64 rowEnd)
{
    if (!EditableDataContainer::blockSpanFits(base, rowEnd)
        || qint64(offsets.size()) - blockFirst >= CellOffsetTable::maxBlockEntries)
        return fail(spanTooLongText(rowsStored, rowStart, rowEnd, base, delimLen));
    if (!push(quint32(rowEnd - base), rowEnd))
        return Outcome::Failed;
    if (cell > maxCells) {
        maxCells = int(cell);
        widestRow = rowsStored;
    }
    cell = 0;
    ++rowsStored;
    lastRowEnd = rowEnd;
    aheadFaults.filled(offsets.size() * sizeof(quint32), [this, rowEnd] {
        const qint64 walked = std::max<qint64>(1, rowEnd - firstPos);
        const __int128 rest = static_cast<__int128>(std::max<qint64>(0, total - rowEnd))
            * qint64(offsets.size()) / walked * qint64(sizeof(quint32));
        return std::size_t(std::min<__int128>(rest, qint64(1) << 40));
    });
    if (rowsStored == 100)
        reserveAll();
    return Outcome::Running;
}

// The sequential counterpart of the split load's masked walk (FieldWalk::countRowsFromMasks),
// on the same block step (MaskedRowBlocks): a regular row is split by the masks of its
// 64-byte blocks alone, and its cells are stored at once. The grammar's step per cell, whose
// branches the cells' lengths and quotes defeat, cost about a second a GiB. Any other row, one
// of more than maskedRowBlocks blocks, and the rows too near the window's edges are left to
// the grammar; after a row the masks could not take, a few rows go to the grammar before they
// are tried again.
template<bool Wide>
[[gnu::always_inline]] inline CsvLoadRun::Outcome
CsvLoadRun::takeRowsAt(const CsvScan::PlainScanner &s, qint64 limit)
{
    using namespace CsvScan;
    constexpr int maskedRowBlocks = 16;
    constexpr int longestPause = 64;
    if (unit != 1 || delimLen != 1 || !MaskedRowBlocks::usable(s))
        return Outcome::Running;
    const qint64 lo = s.windowStart();
    MaskedRowBlocks masks(s, quoting);
    uint64_t rowCellEnds[maskedRowBlocks];
    for (;;) {
        const qint64 rowAt = pos;
        qint64 b = rowAt & ~qint64(63);
        if (b < lo || b + 64 >= limit)
            return Outcome::Running;
        const qint64 firstBlock = b;
        int blocks = 0;
        qint64 at = -1;
        masks.startRow(rowAt);
        for (;;) {
            uint64_t cellEnds = 0;
            int rowEnd = 0;
            if (!masks.template step<Wide>(b, cellEnds, rowEnd))
                break;
            if (rowEnd < 64) {
                rowCellEnds[blocks++] = cellEnds;
                at = b + rowEnd;
                break;
            }
            if (blocks + 1 == maskedRowBlocks)
                break;
            rowCellEnds[blocks++] = cellEnds;
            b += 64;
            // Not the row's fault: the next window may hold it whole.
            if (b + 64 >= limit)
                return Outcome::Running;
        }
        if (at < 0) {
            maskBackoff = std::min(longestPause, std::max(1, 2 * maskBackoff));
            maskPause = maskBackoff;
            return Outcome::Running;
        }
        maskBackoff = 0;
        Outcome o = beginRow(rowAt);
        if (o != Outcome::Running)
            return o;
        // A row of at most maskedRowBlocks blocks has far fewer cells than the guard allows.
        if (!push(quint32(rowAt - base), rowAt))
            return Outcome::Failed;
        ++cell;
        for (int k = 0; k < blocks; ++k) {
            const qint64 kb = firstBlock + 64 * k + 1;
            for (uint64_t m = rowCellEnds[k]; m; m &= m - 1) {
                const qint64 next = kb + __builtin_ctzll(m);
                if (!push(quint32(next - base), next))
                    return Outcome::Failed;
                ++cell;
            }
        }
        int bit = 0;
        const qint64 next = masks.afterRowEnd(at, bit);
        lineBits |= bit;
        o = storeRow(at + 1);
        pos = next;
        if (o != Outcome::Running)
            return o;
    }
}

CsvLoadRun::Outcome CsvLoadRun::takeRowsFromMasks(const CsvScan::PlainScanner &s, qint64 limit)
{
#if defined(__x86_64__)
    // As the split walk takes its rows (FieldWalk::countRowsWide).
    if (CsvScan::processorWalksWide())
        return takeRowsWide(s, limit);
#endif
    return takeRowsAt<false>(s, limit);
}

#if defined(__x86_64__)
[[gnu::target(ZBRX_WIDE_WALK_TARGET)]] CsvLoadRun::Outcome
CsvLoadRun::takeRowsWide(const CsvScan::PlainScanner &s, qint64 limit)
{
    return takeRowsAt<true>(s, limit);
}
#endif

bool CsvLoadRun::tooManyCells()
{
    aheadFaults.stop(offsets.size() * sizeof(quint32));
    error = tooManyCellsText();
    return false;
}

namespace {

// Offsets (a megabyte of them) from which every growth is checked against the memory
// available: smaller indexes are not worth a look at the system's figures.
constexpr qint64 checkedEntries = qint64(1) << 18;

// Entries expected in all once entries took consumed of total bytes, with 15 % to spare.
qint64 estimateEntries(qint64 total, qint64 consumed, qint64 entries)
{
    if (consumed <= 0 || total <= consumed)
        return entries;
    const __int128 guess = (static_cast<__int128>(total) * entries + consumed - 1) / consumed;
    return qint64(std::min<__int128>(guess + guess * 15 / 100, qint64(1) << 46));
}

} // namespace

bool CsvLoadRun::growOffsets(qint64 at)
{
    const qint64 size = qint64(offsets.size());
    qint64 want = size + size / 2 + 64;
    if (knownEntries > size)
        want = std::max(want, knownEntries);
    else if (size >= 4096)
        // A wide row grows by few and large steps: each step copies what came before, and the
        // old and new copies are held together for the time of it.
        want = std::max(want, estimateEntries(total, at - firstPos, size));
    // The room is moved: the faults ahead of the walk wait for it.
    aheadFaults.stop();
    if (want >= checkedEntries && knownEntries == 0 && !indexFits(size, at))
        return false;
    try {
        offsets.reserve(size_t(want));
    } catch (const std::bad_alloc &) {
        // The estimate is a hint; a tighter step may still fit.
        offsets.reserve(size_t(size + size / 8 + 64));
    }
    aheadFaults.follow(offsets.data(), offsets.size() * sizeof(quint32),
                       offsets.capacity() * sizeof(quint32));
    return true;
}

// Whether the index of the whole input fits in the memory available, as guessed from the
// bytes read so far; a guess that does not is checked by counting the cells still to come,
// when the bytes are at hand, as the first rows can be far denser than the rest.
bool CsvLoadRun::indexFits(qint64 entriesNow, qint64 consumed)
{
    const qint64 guess = estimateEntries(total, consumed - firstPos, entriesNow);
    const qint64 guessRows = std::max<qint64>(
        rowsStored + 1,
        EditableDataContainer::estimateRowCount(total, consumed, rowsStored + 1, rowCap));
    QString refusal = LoadMemoryCheck::cellIndexRefusal(
        guess - guessRows, CellOffsetTable::bytesFor(guessRows, guess - guessRows));
    // Without the bytes at hand to count, only the allocation itself can fail.
    if (refusal.isEmpty() || !countRest)
        return true;
    const RestShape rest = countRest(rowStart);
    // Cancelled: the next row start ends the load.
    if (rest.stopped)
        return true;
    // Beyond a row limit rows are not kept: only the kept share of the cells counts.
    qint64 restRows = rest.rows;
    qint64 restCells = rest.cells;
    const qint64 keptRows = std::max<qint64>(0, rowCap - rowsStored);
    if (restRows > keptRows && restRows > 0) {
        restCells = qint64(static_cast<__int128>(restCells) * keptRows / restRows);
        restRows = keptRows;
    }
    const qint64 rows = rowsStored + restRows;
    const qint64 cells = entriesNow - cell - rowsStored + restCells;
    refusal = LoadMemoryCheck::cellIndexRefusal(cells, CellOffsetTable::bytesFor(rows, cells));
    if (!refusal.isEmpty()) {
        error = refusal;
        return false;
    }
    knownEntries = std::max<qint64>(cells + rows, 1);
    return true;
}

void CsvLoadRun::reserveAll()
{
    const qint64 rows
        = EditableDataContainer::estimateRowCount(total, lastRowEnd, rowsStored, rowCap);
    if (rows <= 0)
        return;
    try {
        table.rowFirsts.reserve(size_t(rows) + 1);
        table.blockFirsts.reserve(size_t(rows / EditableDataContainer::blockRows) + 1);
        c.blockBases.reserve(size_t(rows / EditableDataContainer::blockRows) + 1);
        const qint64 entries = knownEntries > 0
            ? knownEntries
            : estimateEntries(total, lastRowEnd - firstPos, qint64(offsets.size()));
        if ((entries < checkedEntries || knownEntries > 0)
            && size_t(entries) > offsets.capacity()) {
            aheadFaults.stop();
            offsets.reserve(size_t(entries));
            aheadFaults.follow(offsets.data(), offsets.size() * sizeof(quint32),
                               offsets.capacity() * sizeof(quint32));
        }
    } catch (const std::bad_alloc &) { }
}

qint64 EditableDataContainer::estimateRowCount(qint64 totalBytes, qint64 bytesConsumed,
                                               qint64 rowsStored, qint64 rowCap)
{
    if (rowsStored <= 0 || bytesConsumed <= 0 || totalBytes <= 0 || rowCap <= 0)
        return 0;
    __int128 estimate
        = (static_cast<__int128>(totalBytes) * rowsStored + bytesConsumed - 1) / bytesConsumed;
    estimate = std::max<__int128>(estimate, rowsStored);
    estimate = std::min<__int128>(estimate, INT_MAX);
    estimate += (estimate * 15 + 99) / 100;
    return qint64(std::min<__int128>(estimate, std::min<qint64>(rowCap, INT_MAX)));
}

// ---- Entry points ----

bool EditableDataContainer::loadCSV()
{
    return runGuarded([this] { return loadOfKind(loadKindFor(false)); });
}

bool EditableDataContainer::loadCSVLongDelimiter()
{
    return runGuarded([this] { return loadOfKind(LoadKind::LongDelimiter); });
}

bool EditableDataContainer::loadCSVNoDelimiter()
{
    return runGuarded([this] { return loadOfKind(LoadKind::NoDelimiter); });
}

bool EditableDataContainer::loadCSVMultiByte()
{
    return runGuarded([this] { return loadOfKind(loadKindFor(true)); });
}

bool EditableDataContainer::loadCSVNoDelimiterMultiByte()
{
    return runGuarded([this] { return loadOfKind(LoadKind::NoDelimiterMultiByte); });
}

EditableDataContainer::LoadKind EditableDataContainer::loadKindFor(bool multiByte) const
{
    if (qint64(encodedDelimiterOpen.size()) > codeUnitSize)
        return LoadKind::LongDelimiter;
    const bool wide = multiByte || codeUnitSize > 1;
    if (encodedDelimiterOpen.empty())
        return wide ? LoadKind::NoDelimiterMultiByte : LoadKind::NoDelimiter;
    return wide ? LoadKind::MultiByte : LoadKind::OneByte;
}

bool EditableDataContainer::loadOfKind(LoadKind kind)
{
    return kind == LoadKind::LongDelimiter ? loadLongDelimiterStream() : loadWholeFile(kind);
}

EditableDataContainer::LoadSpan EditableDataContainer::planLoadSpan(int unit)
{
    LoadSpan span;
    span.mib = int(std::min<qint64>(fileSize / mebibyte, INT_MAX));
    if (preview)
        span.mib = std::min(span.mib, 5);
    else
        span.reporting = fileSize >= progressMinimumBytes;
    span.toRead = preview ? std::min(fileSize, previewBytes) : fileSize;
    if (unit > 1 && span.toRead >= unit)
        span.toRead -= span.toRead % unit;
    partialLoad = span.toRead < fileSize;
    return span;
}

bool EditableDataContainer::acceptParseOutcome(CsvLoadOutcome outcome, const QString &error)
{
    switch (outcome) {
    case CsvLoadOutcome::Cancelled:
        return false;
    case CsvLoadOutcome::Failed:
        return failLoad(error);
    case CsvLoadOutcome::RowLimit:
        partialLoad = true;
        break;
    case CsvLoadOutcome::Running:
        break;
    }
    return true;
}

// Every entry point: the parameters checked once, every failure turned into false with a
// reason and the failure signal, and no exception let out of the slot.
bool EditableDataContainer::runGuarded(const std::function<bool()> &load)
{
    if (loadDepth > 0)
        return load();
    ++loadDepth;
    // Taken before the first byte is read, so that a change during the load counts as one.
    loadedSourceIdentity = WrittenFileIdentity::ofPath(storedFilePath);
    const bool ok = runLoadGuarded(
        [&] {
            lineEndingsSeen = 0;
            setBom(false, {});
            rebuildEncodedSpecialChars();
            if (!encodingUsable()) {
                const QString name = Utilities::encodingTypeToString(EncodingType(encoding), true);
                return failLoad(AbstractDataContainer::tr(
                                    "The encoding %1 is not available on this system, so the "
                                    "file cannot be read in it.")
                                    .arg(name.isEmpty() ? QString::number(encoding) : name));
            }
            return load();
        },
        // What a failed load leaves is part of a table at best: let its memory go now.
        [this] {
            loadDepth = 0;
            reset();
        });
    loadDepth = 0;
    return ok;
}

void EditableDataContainer::startLoadProgress(bool pause)
{
    progressHandshake(
        progressMutex, progressCondition, [this] { Q_EMIT startProgressUpdateSignal(); },
        pause ? 500 : 0);
}

namespace {

template<class Scanner> CsvLoadRun::Outcome parseAll(CsvLoadRun &run, Scanner &scanner, qint64 end)
{
    CsvLoadRun::Outcome o = run.feed(scanner, end);
    if (o == CsvLoadRun::Outcome::Running)
        o = run.finishInput(scanner, end);
    return o;
}

// parseAll on bytes that a reader of its own brings into data meanwhile: each step walks what
// has arrived but a margin, so that every token is seen whole. readFailed when a piece could
// not be read.
template<class Scanner>
CsvLoadRun::Outcome parseArriving(CsvLoadRun &run, Scanner &scanner,
                                  CsvParallelScan::PieceReader &arrival, const char *data,
                                  qint64 available, qint64 end, qint64 margin, bool &readFailed)
{
    constexpr qint64 step = 4 * mebibyte;
    qint64 ready = 0;
    for (;;) {
        const qint64 upTo = std::min(available, ready + step);
        if (!arrival.ensure(ready, upTo)) {
            readFailed = true;
            return CsvLoadRun::Outcome::Failed;
        }
        ready = upTo;
        const bool last = ready >= available;
        scanner.setWindow(data, 0, last ? available : ready);
        const CsvLoadRun::Outcome o = run.feed(scanner, last ? end : ready - margin);
        if (o != CsvLoadRun::Outcome::Running)
            return o;
        if (last)
            return run.finishInput(scanner, end);
    }
}

// A file from this size on is read on a thread of its own while a sequential load walks it.
constexpr qint64 readAheadMinimumBytes = 16 * mebibyte;

} // namespace

bool EditableDataContainer::loadWholeFile(LoadKind kind)
{
    QFile file;
    QString reason;
    if (!openForReading(file, storedFilePath, {}, reason))
        return failLoad(reason);
    // Reset before anything else: a file that became empty must not keep the old table.
    reset();
    fileSize = file.size();
    if (fileSize <= 0) {
        fileSize = 0;
        file.close();
        finishLoad(0, 0, false, 0);
        return true;
    }
    const bool multiByte = kind == LoadKind::MultiByte || kind == LoadKind::NoDelimiterMultiByte;
    const int unit = multiByte ? codeUnitSize : 1;
    const LoadSpan span = planLoadSpan(unit);
    const int mib = span.mib;
    const bool reporting = span.reporting;
    const qint64 toRead = span.toRead;
    if (reporting)
        startLoadProgress(true);

    int lastPercent = 0;
    auto failReadAll = [this](const CsvParallelScan::PieceReader &reader, qint64 length) {
        if (cancelled.load())
            return false;
        return failLoad(
            AbstractDataContainer::tr("The file could not be read completely (%1 of %2 bytes).")
                .arg(reader.readInOrder())
                .arg(length));
    };
    // A split parse reads the file itself, each job the pieces it walks first. A sequential
    // one of a large file walks it as a thread of its own reads it ahead, in order: the read
    // of 1 GiB into fresh pages took about as long as the masked walk of it, and waiting for
    // it came on top. A small file is read whole before it is walked.
    std::unique_ptr<CsvParallelScan::PieceReader> arrival;
    const bool split = CsvParallelScan::worthSplitting(toRead);
    if (split || (!preview && toRead >= readAheadMinimumBytes)) {
        try {
            buffer.resize(size_t(toRead));
        } catch (const std::exception &) {
            FileBuffer().swap(buffer);
            return failLoad(
                AbstractDataContainer::tr("There is not enough memory to load this file."));
        }
        arrival = std::make_unique<CsvParallelScan::PieceReader>(
            file.handle(), buffer.data(), toRead, CsvParallelScan::readPieceBytes());
        if (!arrival->ensure(0, 4))
            return failReadAll(*arrival, toRead);
    } else {
        QString readError;
        const bool read = readFileIntoBuffer(
            file, buffer, toRead, [this] { return cancelled.load(); }, reporting, this,
            progressMutex, progressCondition, lastPercent, mib, &readError);
        file.close();
        if (!read) {
            if (cancelled.load())
                return false;
            // Never a table that holds only part of the file: a save would replace the file by
            // it.
            return failLoad(readError.isEmpty() ? AbstractDataContainer::tr(
                                "The file could not be read completely.")
                                                : stripFilePathFromError(readError, QString()));
        }
    }
    if (buffer.empty()) {
        finishLoad(0, 0, false, mib);
        return true;
    }

    const int start = skipBom(buffer.data(), qint64(buffer.size()), true);
    if (hasBom && (encoding == UTF16 || encoding == UTF32))
        rebuildEncodedSpecialChars();
    blockBases.push_back(start);

    const qint64 length = qint64(buffer.size());
    const bool withDelimiter = kind == LoadKind::OneByte || kind == LoadKind::MultiByte;
    const bool quoting = withDelimiter && parsingStandard != DELIMITER;
    const CsvScan::Specials specials = CsvScan::specialsOf(*this, withDelimiter);
    const CsvScan::Charset charset = CsvScan::charsetFor(encoding);
    // Only whole units are parsed (a file shorter than one unit gives no row).
    const qint64 end = unit == 1 ? length : start + (length - start) / unit * unit;
    if (end < length)
        partialLoad = true;
    CsvLoadRun::Outcome outcome;
    int rows = 0;
    int columns = 0;
    QString errorText;
    CsvParallelScan::Input input;
    input.data = buffer.data();
    input.arrival = arrival.get();
    input.start = start;
    input.end = end;
    input.unit = unit;
    input.quoting = quoting;
    input.specials = specials;
    input.charset = unit == 1 ? charset : CsvScan::Charset::Plain;
    input.encoding = encoding;
    input.reporting = reporting;
    input.progressTotal = length;
    input.mib = mib;
    // Chunks of a few MiB, many per thread: with four per thread each pass ended with the
    // others idle while the last ones walked a chunk of 18 MiB (1 GiB on 15 threads).
    input.maxChunkBytes = 4 * mebibyte;
    if (arrival && split) {
        const CsvParallelScan::Result parsed = CsvParallelScan::parse(*this, input, lastPercent);
        outcome = parsed.outcome;
        rows = parsed.rows;
        columns = parsed.columns;
        errorText = parsed.error;
        lineEndingsSeen |= parsed.lineBits;
        // Every byte is kept, those beyond a row limit too (saves and recovery use them).
        if (parsed.readFailed
            || (outcome != CsvLoadRun::Outcome::Cancelled && outcome != CsvLoadRun::Outcome::Failed
                && !arrival->complete()))
            return failReadAll(*arrival, toRead);
        file.close();
    } else {
        CsvLoadRun run(*this, length, unit, unit, quoting, reporting, mib, lastPercent);
        run.startAt(start);
        run.setRestCounter([this, &input](qint64 from) {
            return CsvParallelScan::countRows(input, from, cancelled);
        });
        // The reader stops at a cancel or once the walk has failed; the walk never waits for
        // a piece it could read itself (PieceReader).
        std::atomic_bool stopReading { false };
        std::thread reader;
        if (arrival) {
            reader = std::thread([this, &arrival, &stopReading, toRead] {
                const qint64 piece = CsvParallelScan::readPieceBytes();
                for (qint64 at = 0; at < toRead; at += piece) {
                    if (stopReading.load(std::memory_order_relaxed) || cancelled.load()
                        || !arrival->readAhead(at, at + piece))
                        return;
                }
            });
        }
        auto stopReader = [&] {
            stopReading.store(true);
            if (reader.joinable())
                reader.join();
        };
        struct StopReader
        {
            const std::function<void()> stop;
            ~StopReader() { stop(); }
        } stopAtEnd { stopReader };
        bool readFailed = false;
        const qint64 margin = std::max<qint64>(2 * unit, 4);
        auto walk = [&](auto &scanner, qint64 available) {
            return arrival ? parseArriving(run, scanner, *arrival, buffer.data(), available, end,
                                           margin, readFailed)
                           : parseAll(run, scanner, end);
        };
        if (unit == 1 && charset == CsvScan::Charset::Plain) {
            CsvScan::PlainScanner scanner(buffer.data(), length, specials);
            outcome = walk(scanner, length);
        } else if (unit == 1) {
            CsvScan::GenericScanner<1> scanner(buffer.data(), length, specials, charset, encoding);
            outcome = walk(scanner, length);
        } else if (unit == 2) {
            CsvScan::GenericScanner<2> scanner(buffer.data(), end, specials, charset, encoding);
            outcome = walk(scanner, end);
        } else {
            CsvScan::GenericScanner<4> scanner(buffer.data(), end, specials, charset, encoding);
            outcome = walk(scanner, end);
        }
        if (arrival) {
            // Every byte is kept, those beyond a row limit too (saves and recovery use them).
            const bool ended = outcome != CsvLoadRun::Outcome::Cancelled
                && outcome != CsvLoadRun::Outcome::Failed;
            if (readFailed || (ended && !arrival->complete())) {
                stopReader();
                return failReadAll(*arrival, toRead);
            }
            stopReader();
            file.close();
        }
        lineEndingsSeen |= run.lineEndingBits();
        rows = run.rows();
        columns = run.columns();
        errorText = run.errorText();
    }
    if (!acceptParseOutcome(outcome, errorText))
        return false;
    if (reporting && lastPercent < 95) {
        lastPercent = 95;
        emitLoadProgress(95, 100, mib);
    }
    finishLoad(rows, columns, reporting, mib);
    return true;
}

bool EditableDataContainer::loadLongDelimiterStream()
{
    reset();
    QFile file;
    QString reason;
    if (!openForReading(file, storedFilePath, {}, reason))
        return failLoad(reason);
    const bool ok = parseLongDelimiter(
        file.size(), [&file](char *data, qint64 length) { return file.read(data, length); },
        [&file] { return file.errorString(); }, true, longDelimiterChunkBytes, file.handle());
    file.close();
    return ok;
}

bool EditableDataContainer::parseLongDelimiter(qint64 size,
                                               const std::function<qint64(char *, qint64)> &read,
                                               const std::function<QString()> &readError,
                                               bool keepBytes, qint64 chunkBytes, int restHandle)
{
    fileSize = std::max<qint64>(size, 0);
    delimiterLength = int(encodedDelimiterOpen.size());
    const int unit = codeUnitSize;
    const LoadSpan span = planLoadSpan(unit);
    const qint64 toRead = span.toRead;
    const bool reporting = span.reporting;
    const int mib = span.mib;
    if (reporting)
        Q_EMIT startProgressUpdateSignal();
    if (toRead == 0) {
        finishLoad(0, 0, reporting, mib);
        return true;
    }
    // The whole input is kept, so it is reserved once: chunks are appended in place.
    if (keepBytes)
        buffer.reserve(size_t(toRead));
    blockBases.push_back(0);

    int lastPercent = 0;
    CsvLoadRun run(*this, toRead, unit, delimiterLength, parsingStandard != DELIMITER, false, mib,
                   lastPercent);
    if (restHandle >= 0)
        run.setRestCounter(CsvParallelScan::fileRestCounter(*this, restHandle, toRead / unit * unit,
                                                            unit, delimiterLength, true,
                                                            parsingStandard != DELIMITER));
    CsvStreamInput input;
    input.read = read;
    input.readError = readError;
    input.toRead = toRead;
    input.blockBytes = std::max<qint64>(1, std::min(toRead, chunkBytes));
    input.unit = unit;
    input.keepBytes = keepBytes;
    input.hash = !preview;
    input.blockProgress = reporting;
    input.mib = mib;
    QString error;
    const CsvLoadRun::Outcome outcome = streamCsv(*this, run, input, lastPercent, error);
    lineEndingsSeen |= run.lineEndingBits();
    if (!acceptParseOutcome(outcome, error))
        return false;
    finishLoad(run.rows(), run.columns(), reporting, mib);
    return true;
}

void EditableDataContainer::beginLoadProgress(bool pause)
{
    startLoadProgress(pause);
}

void EditableDataContainer::endLoad(int rows, int cols, bool reporting, int mib)
{
    finishLoad(rows, cols, reporting, mib);
}

namespace {

template<class Scanner>
CsvLoadRun::Outcome streamWith(EditableDataContainer &c, CsvLoadRun &run, Scanner &scanner,
                               const CsvStreamInput &in, int &lastPercent, QString &error)
{
    const qint64 unit = in.unit;
    // Enough bytes held back at a block's end for any token (and any character of a
    // four-byte sequence) to be seen whole.
    const qint64 margin = std::max<qint64>({ qint64(c.encodedDelimiterOpen.size()), 2 * unit, 4 });
    FileBuffer ownWindow;
    FileBuffer &window = in.keepBytes ? c.buffer : ownWindow;
    if (!in.keepBytes)
        window.resize(size_t(in.blockBytes + 2 * margin));
    qint64 origin = 0; // the file position of window[0]
    qint64 readEnd = 0;
    qint64 keepFrom = 0;
    qint64 firstUnit = 0;
    bool first = true;
    // A block is hashed on a thread of its own while it is parsed; the hasher is done with
    // it before the window is written again.
    std::thread hasher;
    struct Join
    {
        std::thread &thread;
        ~Join()
        {
            if (thread.joinable())
                thread.join();
        }
    } joinAtEnd { hasher };
    for (;;) {
        if (hasher.joinable())
            hasher.join();
        if (c.cancelled.load())
            return CsvLoadRun::Outcome::Cancelled;
        const qint64 want = std::min(in.blockBytes, in.toRead - readEnd);
        char *dest = nullptr;
        if (in.keepBytes) {
            window.resize(size_t(readEnd + want));
            dest = window.data() + readEnd;
        } else {
            const qint64 carry = readEnd - keepFrom;
            if (carry > 0 && keepFrom > origin)
                std::memmove(window.data(), window.data() + (keepFrom - origin), size_t(carry));
            origin = keepFrom;
            if (qint64(window.size()) < carry + want)
                window.resize(size_t(carry + want));
            dest = window.data() + carry;
        }
        qint64 got = 0;
        while (got < want) {
            const qint64 n = in.read(dest + got, want - got);
            if (n <= 0)
                break;
            got += n;
        }
        if (in.hash && got > 0) {
            c.bytesHashed += quint64(got);
            const QByteArrayView piece(dest, got);
            hasher = std::thread([&c, piece] { c.runningHash.addData(piece); });
        }
        readEnd += got;
        if (got < want) {
            if (in.keepBytes)
                window.resize(size_t(readEnd));
            QString detail = in.readError ? in.readError() : QString();
            if (detail == QLatin1String("Unknown error"))
                detail.clear();
            error = c.stripFilePathFromError(
                AbstractDataContainer::tr("The file could not be read completely (%1 of %2 "
                                          "bytes)")
                        .arg(readEnd)
                        .arg(in.toRead)
                    + (detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail),
                QString());
            return CsvLoadRun::Outcome::Failed;
        }
        if (first) {
            first = false;
            const int start = c.skipBom(window.data(), std::min<qint64>(4, readEnd - origin), true);
            firstUnit = start;
            if (c.hasBom && (c.encoding == UTF16 || c.encoding == UTF32)) {
                c.rebuildEncodedSpecialChars();
                if constexpr (requires { scanner.setSpecials(CsvScan::specialsOf(c, true)); })
                    scanner.setSpecials(CsvScan::specialsOf(c, in.withDelimiter));
            }
            c.blockBases[0] = start;
            run.startAt(start);
        }
        scanner.setWindow(window.data(), origin, readEnd);
        const bool last = readEnd >= in.toRead;
        // At the end only whole units are parsed (an input shorter than one gives no row).
        const qint64 limit
            = last ? firstUnit + (readEnd - firstUnit) / unit * unit : readEnd - margin;
        const CsvLoadRun::Outcome o = run.feed(scanner, limit);
        if (o != CsvLoadRun::Outcome::Running) {
            if (o == CsvLoadRun::Outcome::Failed)
                error = run.errorText();
            return o;
        }
        if (in.blockProgress) {
            int p = int(std::min(in.toRead, readEnd) * 95 / in.toRead);
            p = std::clamp(p, 1, 95);
            if (p > lastPercent) {
                lastPercent = p;
                c.emitLoadProgress(p, 100, in.mib);
            }
        }
        if (last) {
            if (limit < readEnd)
                c.partialLoad = true;
            const CsvLoadRun::Outcome end = run.finishInput(scanner, limit);
            if (end == CsvLoadRun::Outcome::Failed)
                error = run.errorText();
            return end;
        }
        keepFrom = std::max(origin, std::min(run.position(), limit) - margin);
    }
}

// streamWith for a load that keeps none of the bytes, with two windows: while a block is
// parsed, a thread of its own hashes it and another reads the next block into the other
// window. The read, which copies into a window too large for the processor's cache, and the
// hash ran one after the other beside the parse on one thread, and together took longer than
// it: 1 GiB of 10 columns loaded in about 1.3 s that way, 1.1 s with the two apart. Only the
// bytes a token may still need are copied from one window to the other, into the room kept
// before each block.
template<class Scanner>
CsvLoadRun::Outcome streamAhead(EditableDataContainer &c, CsvLoadRun &run, Scanner &scanner,
                                const CsvStreamInput &in, int &lastPercent, QString &error)
{
    const qint64 unit = in.unit;
    const qint64 margin = std::max<qint64>({ qint64(c.encodedDelimiterOpen.size()), 2 * unit, 4 });
    // What is carried over is at most two margins (see keepFrom below).
    const qint64 room = 2 * margin + 64;
    FileBuffer windows[2];
    windows[0].resize(size_t(room + in.blockBytes));
    windows[1].resize(size_t(room + in.blockBytes));
    int current = 0;
    auto readInto = [&in](char *to, qint64 want) {
        qint64 got = 0;
        while (got < want) {
            const qint64 n = in.read(to + got, want - got);
            if (n <= 0)
                break;
            got += n;
        }
        return got;
    };
    // Declared after everything its thread uses, so that it is joined before they go.
    struct Ahead
    {
        std::thread reader;
        std::thread hasher;
        qint64 got = 0;
        ~Ahead() { join(); }
        void join()
        {
            if (reader.joinable())
                reader.join();
            if (hasher.joinable())
                hasher.join();
        }
    } ahead;
    auto shortRead = [&](qint64 readEnd) {
        QString detail = in.readError ? in.readError() : QString();
        if (detail == QLatin1String("Unknown error"))
            detail.clear();
        error = c.stripFilePathFromError(
            AbstractDataContainer::tr("The file could not be read completely (%1 of %2 "
                                      "bytes)")
                    .arg(readEnd)
                    .arg(in.toRead)
                + (detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail),
            QString());
        return CsvLoadRun::Outcome::Failed;
    };

    if (c.cancelled.load())
        return CsvLoadRun::Outcome::Cancelled;
    qint64 origin = 0; // the file position of data[0]
    char *data = windows[0].data() + room;
    qint64 want = std::min(in.blockBytes, in.toRead);
    qint64 got = readInto(data, want);
    qint64 readEnd = got;
    if (got < want)
        return shortRead(readEnd);
    qint64 firstUnit = 0;
    bool first = true;
    for (;;) {
        // The block just read: hashed, and the next one read, while it is parsed.
        const char *fresh = data + (readEnd - got - origin);
        const qint64 freshBytes = in.hash ? got : 0;
        if (freshBytes > 0)
            c.bytesHashed += quint64(freshBytes);
        const qint64 nextWant = std::min(in.blockBytes, in.toRead - readEnd);
        char *nextData = windows[1 - current].data() + room;
        ahead.got = 0;
        if (freshBytes > 0)
            ahead.hasher = std::thread([&c, fresh, freshBytes] {
                c.runningHash.addData(QByteArrayView(fresh, freshBytes));
            });
        if (nextWant > 0)
            ahead.reader = std::thread([&ahead, &readInto, nextData, nextWant] {
                ahead.got = readInto(nextData, nextWant);
            });
        if (first) {
            first = false;
            const int start = c.skipBom(data, std::min<qint64>(4, readEnd - origin), true);
            firstUnit = start;
            if (c.hasBom && (c.encoding == UTF16 || c.encoding == UTF32)) {
                c.rebuildEncodedSpecialChars();
                if constexpr (requires { scanner.setSpecials(CsvScan::specialsOf(c, true)); })
                    scanner.setSpecials(CsvScan::specialsOf(c, in.withDelimiter));
            }
            c.blockBases[0] = start;
            run.startAt(start);
        }
        scanner.setWindow(data, origin, readEnd);
        const bool last = readEnd >= in.toRead;
        // At the end only whole units are parsed (an input shorter than one gives no row).
        const qint64 limit
            = last ? firstUnit + (readEnd - firstUnit) / unit * unit : readEnd - margin;
        const CsvLoadRun::Outcome o = run.feed(scanner, limit);
        if (o != CsvLoadRun::Outcome::Running) {
            if (o == CsvLoadRun::Outcome::Failed)
                error = run.errorText();
            return o;
        }
        if (in.blockProgress) {
            int p = int(std::min(in.toRead, readEnd) * 95 / in.toRead);
            p = std::clamp(p, 1, 95);
            if (p > lastPercent) {
                lastPercent = p;
                c.emitLoadProgress(p, 100, in.mib);
            }
        }
        if (last) {
            if (limit < readEnd)
                c.partialLoad = true;
            const CsvLoadRun::Outcome end = run.finishInput(scanner, limit);
            if (end == CsvLoadRun::Outcome::Failed)
                error = run.errorText();
            return end;
        }
        const qint64 keepFrom = std::max(origin, std::min(run.position(), limit) - margin);
        const qint64 carry = readEnd - keepFrom;
        ahead.join();
        got = ahead.got;
        readEnd += got;
        if (got < nextWant)
            return shortRead(readEnd);
        if (c.cancelled.load())
            return CsvLoadRun::Outcome::Cancelled;
        FileBuffer &next = windows[1 - current];
        if (carry <= room) {
            std::memcpy(nextData - carry, data + (keepFrom - origin), size_t(carry));
            data = nextData - carry;
        } else {
            // Never expected; the block moves up to make the room.
            next.resize(size_t(carry + got));
            std::memmove(next.data() + carry, next.data() + room, size_t(got));
            std::memcpy(next.data(), data + (keepFrom - origin), size_t(carry));
            data = next.data();
        }
        origin = keepFrom;
        current = 1 - current;
    }
}

} // namespace

CsvLoadRun::Outcome streamCsv(EditableDataContainer &c, CsvLoadRun &run, const CsvStreamInput &in,
                              int &lastPercent, QString &error)
{
    const CsvScan::Specials specials = CsvScan::specialsOf(c, in.withDelimiter);
    const CsvScan::Charset charset = CsvScan::charsetFor(c.encoding);
    auto walk = [&](auto &scanner) {
        return in.keepBytes ? streamWith(c, run, scanner, in, lastPercent, error)
                            : streamAhead(c, run, scanner, in, lastPercent, error);
    };
    if (in.unit == 2) {
        CsvScan::GenericScanner<2> scanner(nullptr, 0, specials, charset, c.encoding);
        return walk(scanner);
    }
    if (in.unit == 4) {
        CsvScan::GenericScanner<4> scanner(nullptr, 0, specials, charset, c.encoding);
        return walk(scanner);
    }
    if (charset == CsvScan::Charset::Plain && specials.delimiter.size() <= 1) {
        CsvScan::PlainScanner scanner(nullptr, 0, specials);
        return walk(scanner);
    }
    CsvScan::GenericScanner<1> scanner(nullptr, 0, specials, charset, c.encoding);
    return walk(scanner);
}

void EditableDataContainer::finishLoad(int rows, int cols, bool reporting, int mib)
{
    memoryCheckpoint();
    if (reporting)
        emitLoadProgress(96, 100, mib);
    // Without a delimiter the load takes quotes as text, so no cell is unquoted either.
    loadParsingStandard = encodedDelimiterOpen.empty() ? int(DELIMITER) : parsingStandard;
    loadedRowCount = currentRowCount = rawRowCount = rows;
    loadedColCount = currentColCount = rawColCount = cols;
    if (blockBases.empty())
        blockBases.push_back(hasBom ? qint64(bomBytes.size()) : 0);
    CellOffsetTable &index = cellOffsets;
    if (index.blockFirsts.empty())
        index.blockFirsts.push_back(0);
    // The end of the last row's entries closes the row list (the split parse has sized it);
    // a row no walk gave entries would read as empty. A table the load packed has its end in
    // bytes there already.
    if (!index.packed) {
        const size_t listed = std::min(index.rowFirsts.size(), size_t(rows));
        index.rowFirsts.resize(size_t(rows) + 1);
        for (size_t r = listed; r <= size_t(rows); ++r)
            index.rowFirsts[r] = CellOffsetTable::low(qint64(index.offsets.size()));
    }
    // The storage that reads its cells from the file holds little but this index, which is
    // why it is the one a user picks to save memory.
    if (fileHandlingMode == STREAM_EDIT)
        index.pack(rows);
    // A reservation far above what the rows needed (the first rows were much denser than the
    // rest, or the offsets were packed) is given back; the usual 15 % headroom is never
    // touched. A large one is copied on every thread: the packed offsets of 1 GiB of 10 columns
    // took one thread 20 ms to copy into fresh pages while the others waited.
    auto trim = [](CellOffsetTable::Entries &entries) {
        const size_t size = entries.size();
        if (entries.capacity() <= size + size / 2 + 16)
            return;
        constexpr size_t pieceEntries = size_t(1) << 16;
        try {
            if (size < 2 * pieceEntries) {
                entries.shrink_to_fit();
                return;
            }
            // Sized without a fill: every entry is copied over.
            CellOffsetTable::Entries copy;
            copy.resize(size);
            const quint32 *from = entries.data();
            quint32 *to = copy.data();
            ThreadPool::runBlocks(int((size + pieceEntries - 1) / pieceEntries), [&](int k) {
                const size_t at = size_t(k) * pieceEntries;
                std::memcpy(to + at, from + at,
                            std::min(pieceEntries, size - at) * sizeof(quint32));
            });
            entries.swap(copy);
        } catch (const std::bad_alloc &) { }
    };
    trim(index.offsets);
    trim(index.rowFirsts);
    // None kept per column yet: a table of a few very wide rows would hold them for every cell.
    releaseEditStatistics();
    overlayValues.clear();
    // A load that fed every byte of the file to the running hash knows its digest already.
    if (!preview && bytesHashed == quint64(std::max<qint64>(fileSize, 0)))
        sourceDigestValue = runningHash.result();
    rowMapping.setIdentity(rows);
    if (reporting)
        emitLoadProgress(98, 100, mib);
    colMapping.setIdentity(cols);
    if (reporting)
        emitLoadProgress(100, 100, mib);
    Q_EMIT loadFinishedSignal();
}
