#include "table/storage/streameditdatacontainer.h"

#include "core/backgroundblockdigest.h"
#include "core/backgroundrelease.h"
#include "core/blockdigest.h"
#include "core/threadpool.h"
#include "table/storage/csvloadrun.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/filebuffer.h"
#include "table/storage/mappedsource.h"
#include "table/storage/pendingsourcedigest.h"
#include "table/storage/saverowgather.h"
#include "table/storage/sourcewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Fills the pieces in turn from position on, resuming after a short read. The bytes of a piece
// with no data go to a scratch page that stays in the cache.
bool readPiecesAt(int handle, qint64 position, const SaveRowGather::Piece *pieces, int count)
{
    char scratch[SaveRowGather::joinGap];
    const auto into
        = [&](const SaveRowGather::Piece &piece) { return piece.data ? piece.data : scratch; };
    std::array<iovec, SaveRowGather::mostPieces> vectors;
    int at = 0;
    while (at < count) {
        const int taken = std::min({ count - at, int(vectors.size()), IOV_MAX });
        qint64 wanted = 0;
        for (int i = 0; i < taken; ++i) {
            vectors[std::size_t(i)] = iovec { into(pieces[at + i]), size_t(pieces[at + i].length) };
            wanted += pieces[at + i].length;
        }
        const ssize_t n = ::preadv(handle, vectors.data(), taken, off_t(position));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        position += n;
        if (n == wanted) {
            at += taken;
            continue;
        }
        // What a short read left of the pieces is read the plain way.
        qint64 done = n;
        for (int i = 0; i < taken; ++i) {
            const qint64 length = pieces[at + i].length;
            if (done >= length) {
                done -= length;
                continue;
            }
            if (!CsvParallelScan::readAt(handle, position, into(pieces[at + i]) + done,
                                         length - done))
                return false;
            position += length - done;
            done = 0;
        }
        at += taken;
    }
    return true;
}
#endif

// The storages whose stateLock this thread holds shared, each with the count of the holds
// that share the one lock.
struct HeldLock
{
    const void *container = nullptr;
    int depth = 0;
    std::shared_lock<std::shared_mutex> lock;
};
thread_local std::array<HeldLock, 4> heldLocks;

} // namespace

StreamEditDataContainer::ReadHold::ReadHold(const StreamEditDataContainer &container)
{
    int free = -1;
    for (int k = 0; k < int(heldLocks.size()); ++k) {
        HeldLock &held = heldLocks[std::size_t(k)];
        if (held.container == &container) {
            ++held.depth;
            slot = k;
            return;
        }
        if (!held.container && free < 0)
            free = k;
    }
    if (free < 0) {
        ownLock = std::shared_lock<std::shared_mutex>(container.stateLock);
        return;
    }
    HeldLock &held = heldLocks[std::size_t(free)];
    held.lock = std::shared_lock<std::shared_mutex>(container.stateLock);
    held.container = &container;
    held.depth = 1;
    slot = free;
}

StreamEditDataContainer::ReadHold::~ReadHold()
{
    if (slot < 0)
        return;
    HeldLock &held = heldLocks[std::size_t(slot)];
    if (--held.depth == 0) {
        held.lock = std::shared_lock<std::shared_mutex>();
        held.container = nullptr;
    }
}

namespace {

constexpr qint64 mebibyte = 1048576;

QString changedSourceText()
{
    return AbstractDataContainer::tr(
        "The file the table was loaded from has changed on disk, so the table was not saved.");
}

QString unreadableSourceText()
{
    return AbstractDataContainer::tr(
        "Cells could not be read from the file the table was loaded from, so the table was "
        "not saved.");
}

QString reloadFailedText()
{
    return AbstractDataContainer::tr("The saved file could not be reloaded.");
}

} // namespace

StreamEditDataContainer::StreamEditDataContainer()
{
    fileHandlingMode = STREAM_EDIT;
}

StreamEditDataContainer::~StreamEditDataContainer()
{
    closeSource();
    removeSwitchFile();
}

// ---- Reads ----

CharVec StreamEditDataContainer::cellBytes(int row, int col, bool raw) const
{
    ReadHold guard(*this);
    return EditableDataContainer::cellBytes(row, col, raw);
}

// The loaded cells come from the source file, not from a buffer in memory.
void StreamEditDataContainer::readCellBytes(int row, int col, CharVec &out, bool raw) const
{
    ReadHold guard(*this);
    out = EditableDataContainer::cellBytes(row, col, raw);
}

void StreamEditDataContainer::readCellBytesAtRawRow(int row, int, int col, CharVec &out) const
{
    readCellBytes(row, col, out, false);
}

bool StreamEditDataContainer::isCellNonEmpty(int row, int col, bool raw) const
{
    ReadHold guard(*this);
    return EditableDataContainer::isCellNonEmpty(row, col, raw);
}

int StreamEditDataContainer::rowCount() const
{
    ReadHold guard(*this);
    return EditableDataContainer::rowCount();
}

int StreamEditDataContainer::colCount() const
{
    ReadHold guard(*this);
    return EditableDataContainer::colCount();
}

int StreamEditDataContainer::rowLength(int row) const
{
    ReadHold guard(*this);
    return EditableDataContainer::rowLength(row);
}

int StreamEditDataContainer::rawRowIndex(int position) const
{
    ReadHold guard(*this);
    return EditableDataContainer::rawRowIndex(position);
}

int StreamEditDataContainer::rawColIndex(int position) const
{
    ReadHold guard(*this);
    return EditableDataContainer::rawColIndex(position);
}

void StreamEditDataContainer::rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                                      const std::vector<int> &cols) const
{
    ReadHold guard(*this);
    EditableDataContainer::rowData(out, row, raw, mode, cols);
}

void StreamEditDataContainer::colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                                      const std::vector<int> &rows) const
{
    ReadHold guard(*this);
    EditableDataContainer::colData(out, col, raw, mode, rows);
}

void StreamEditDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                          const std::vector<int> &cols)
{
    std::as_const(*this).rowCsvBytes(out, row, mode, cols);
}

void StreamEditDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                          const std::vector<int> &cols) const
{
    ReadHold guard(*this);
    EditableDataContainer::rowCsvBytes(out, row, mode, cols);
}

void StreamEditDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                          const std::vector<int> &rows)
{
    std::as_const(*this).colCsvBytes(out, col, mode, rows);
}

void StreamEditDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                          const std::vector<int> &rows) const
{
    ReadHold guard(*this);
    EditableDataContainer::colCsvBytes(out, col, mode, rows);
}

std::vector<int> StreamEditDataContainer::emptyRows(int firstCol, int mode,
                                                    const std::vector<int> &cols) const
{
    ReadHold guard(*this);
    return EditableDataContainer::emptyRows(firstCol, mode, cols);
}

std::vector<int> StreamEditDataContainer::emptyCols(int firstRow, int mode,
                                                    const std::vector<int> &rows) const
{
    ReadHold guard(*this);
    return EditableDataContainer::emptyCols(firstRow, mode, rows);
}

int StreamEditDataContainer::trailingEmptyRowCount() const
{
    ReadHold guard(*this);
    return EditableDataContainer::trailingEmptyRowCount();
}

int StreamEditDataContainer::trailingEmptyColCount() const
{
    ReadHold guard(*this);
    return EditableDataContainer::trailingEmptyColCount();
}

QString StreamEditDataContainer::filePath() const
{
    ReadHold guard(*this);
    return EditableDataContainer::filePath();
}

void StreamEditDataContainer::setFilePath(const QString &path)
{
    std::unique_lock<std::shared_mutex> lock(stateLock);
    sourceGeneration.fetch_add(1);
    EditableDataContainer::setFilePath(path);
}

bool StreamEditDataContainer::setCellBytes(int row, int col, CharVec bytes)
{
    if (unusable.load())
        return false;
    return EditableDataContainer::setCellBytes(row, col, std::move(bytes));
}

bool StreamEditDataContainer::readsEveryLoadedCell() const
{
    return hasSource.load() && failedReads.load() == 0 && !unusable.load();
}

bool StreamEditDataContainer::isUnusable() const
{
    return unusable.load();
}

QString StreamEditDataContainer::sourceFilePath() const
{
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    return streamSourcePath.isEmpty() ? storedFilePath : streamSourcePath;
}

bool StreamEditDataContainer::cellByteRange(int rawRow, int rawCol, qint64 &start,
                                            qint64 &end) const
{
    if (!hasSource.load(std::memory_order_relaxed))
        return false;
    return loadedCellRange(rawRow, rawCol, start, end);
}

void StreamEditDataContainer::cellByteRanges(int first, int count, int rawCol, qint64 *starts,
                                             qint64 *ends) const
{
    if (!hasSource.load(std::memory_order_relaxed)) {
        std::fill_n(starts, std::max(count, 0), qint64(-1));
        return;
    }
    // The rows of a block of rows are decoded from the packed index in one pass, with one look
    // at the block, where a lookup a row took about a quarter of a number filter's walk; rows
    // outside the index, or a block it does not hold whole, go through the single lookups.
    quint32 at[blockRows];
    quint32 next[blockRows];
    int i = 0;
    while (i < count) {
        const int rawRow = first + i;
        const std::size_t block = rawRow >= 0 ? std::size_t(rawRow) / blockRows : 0;
        const int blockEnd = rawRow >= 0
            ? int(std::min<qint64>(qint64(first) + count, qint64(block + 1) * blockRows))
            : rawRow + 1;
        const int rows = blockEnd - rawRow;
        if (rawRow < 0 || rawCol < 0 || rawCol >= loadedColCount || blockEnd > loadedRowCount
            || block >= blockBases.size() || !cellOffsets.holdsAnyRow(blockEnd - 1)) {
            loadedCellRanges(rawRow, rows, rawCol, starts + i, ends + i);
            i += rows;
            continue;
        }
        cellOffsets.blockCellEntries(rawRow, blockEnd, rawCol, at, next);
        const qint64 base = blockBases[block];
        for (int k = 0; k < rows; ++k) {
            const qint64 from = base + qint64(at[k]);
            const qint64 to = base + qint64(next[k]) - delimiterLength;
            const bool found = at[k] != next[k] && from >= 0 && to >= from;
            starts[i + k] = found ? from : -1;
            ends[i + k] = to;
        }
        i += rows;
    }
}

CharVec StreamEditDataContainer::rawCellBytes(int rawRow, int rawCol) const
{
    qint64 start = 0;
    qint64 end = 0;
    if (!cellByteRange(rawRow, rawCol, start, end))
        return {};
    return readSourceBytes(start, end);
}

EditableDataContainer::CellSpan StreamEditDataContainer::loadedCellSpan(int rawRow, int rawCol,
                                                                        SourceWindow *window,
                                                                        const char *&data,
                                                                        qint64 &size) const
{
    qint64 start = 0;
    qint64 end = 0;
    const bool found = cellByteRange(rawRow, rawCol, start, end);
    return rangeSpan(found, start, end, window, data, size);
}

EditableDataContainer::CellSpan StreamEditDataContainer::loadedRowSpan(int rawRow, int &cells,
                                                                       SourceWindow *window,
                                                                       const char *&data,
                                                                       qint64 &size) const
{
    if (!hasSource.load(std::memory_order_relaxed))
        return CellSpan::Missing;
    // The gather asked for every loaded cell, so its range is the one asked for here when as
    // many are asked for, or more and the row has fewer.
    SaveRowGather::Range gathered;
    if (window && window->gatheredRow(rawRow, sourceGeneration.load(), gathered)
        && (cells == gathered.cells
            || (cells > gathered.cells && gathered.cells < std::max(loadedColCount, 1)))) {
        cells = gathered.cells;
        return rangeSpan(true, gathered.start, gathered.end, window, data, size);
    }
    qint64 start = 0;
    qint64 end = 0;
    const bool found = loadedRowRange(rawRow, cells, start, end);
    return rangeSpan(found, start, end, window, data, size);
}

EditableDataContainer::CellSpan StreamEditDataContainer::rangeSpan(bool found, qint64 start,
                                                                   qint64 end, SourceWindow *window,
                                                                   const char *&data,
                                                                   qint64 &size) const
{
    if (!found)
        return CellSpan::Missing;
    if (end == start) {
        data = nullptr;
        size = 0;
        return CellSpan::Bytes;
    }
    if (!window)
        return CellSpan::Elsewhere;
    // A read the window cannot serve goes the usual way, which counts a failed one.
    bool failure = false;
    const char *bytes = window->span(start, end - start, sourceGeneration.load(), fileSize,
                                     [this, &failure](qint64 position, char *out, qint64 length) {
                                         return readSourceLocked(position, out, length, failure);
                                     });
    if (!bytes)
        return CellSpan::Elsewhere;
    data = bytes;
    size = end - start;
    return CellSpan::Bytes;
}

bool StreamEditDataContainer::fileBytes(FileBuffer &out) const
{
    ReadHold guard(*this);
    out.clear();
    if (unusable.load())
        return false;
    if (fileSize == 0)
        return true;
    // The open handle is judged, not the path: an append to the file, or another file renamed
    // over it, leaves the loaded bytes readable.
    if (!loadedBytesIntact(false))
        return false;
    try {
        out.resize(size_t(fileSize));
    } catch (const std::exception &) {
        FileBuffer().swap(out);
        failedReads.fetch_add(1);
        return false;
    }
    const qint64 got = readSourceInto(0, out.data(), fileSize);
    out.resize(size_t(std::max<qint64>(got, 0)));
    if (got != fileSize)
        return false;
    QByteArray expected;
    if (!digestToMatch(expected))
        return false;
    return expected.isEmpty() || BlockDigest::ofBytes(out.data(), qint64(out.size())) == expected;
}

// ---- The source ----

bool StreamEditDataContainer::openSource(const QString &path)
{
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    sourceGeneration.fetch_add(1);
    if (sourceFile.isOpen())
        sourceFile.close();
    sourceFile.setFileName(QString());
    streamSourcePath = path;
    sourceStale = false;
    reopenBlocked = false;
    if (!openForReading(sourceFile, path, QIODevice::Unbuffered, sourceOpenError)) {
        streamSourcePath.clear();
        sourceFile.setFileName(QString());
        sourceSize = -1;
        sourceModified = QDateTime();
        hasSource.store(false);
        return false;
    }
    // From the open handle: the file this storage reads, even if the path is replaced.
    sourceSize = sourceFile.size();
    sourceModified = sourceFile.fileTime(QFileDevice::FileModificationTime);
    hasSource.store(true);
    return true;
}

void StreamEditDataContainer::closeSource()
{
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    sourceGeneration.fetch_add(1);
    if (sourceFile.isOpen())
        sourceFile.close();
    sourceFile.setFileName(QString());
}

void StreamEditDataContainer::removeSwitchFile()
{
    if (switchFilePath.isEmpty())
        return;
    QFile::remove(switchFilePath);
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    sourceGeneration.fetch_add(1);
    if (streamSourcePath == switchFilePath) {
        streamSourcePath.clear();
        hasSource.store(false);
    }
    switchFilePath.clear();
}

bool StreamEditDataContainer::sourceMatchesLocked() const
{
    if (streamSourcePath.isEmpty() || sourceStale)
        return false;
    const QFileInfo info(streamSourcePath);
    if (!info.exists() || info.size() != sourceSize
        || info.fileTime(QFileDevice::FileModificationTime) != sourceModified)
        return false;
    if (sourceFile.isOpen()
        && (sourceFile.size() != sourceSize
            || sourceFile.fileTime(QFileDevice::FileModificationTime) != sourceModified))
        return false;
    return true;
}

bool StreamEditDataContainer::reopenLocked() const
{
    if (reopenBlocked || sourceStale || streamSourcePath.isEmpty())
        return false;
    QString reason;
    if (!openForReading(sourceFile, streamSourcePath, QIODevice::Unbuffered, reason)) {
        sourceFile.setFileName(QString());
        return false;
    }
    if (sourceFile.size() != sourceSize
        || sourceFile.fileTime(QFileDevice::FileModificationTime) != sourceModified) {
        // Another file now has this name: the offsets do not describe it.
        sourceFile.close();
        sourceFile.setFileName(QString());
        sourceStale = true;
        return false;
    }
    return true;
}

CharVec StreamEditDataContainer::readSourceBytes(qint64 start, qint64 end) const
{
    if (start < 0 || end <= start)
        return {};
    const qint64 n = end - start;
    CharVec out;
    try {
        out.resize(size_t(n));
    } catch (const std::exception &) {
        failedReads.fetch_add(1);
        return {};
    }
    const qint64 got = readSourceInto(start, out.data(), n);
    if (got <= 0)
        return {};
    out.resize(size_t(got));
    return out;
}

qint64 StreamEditDataContainer::readSourceInto(qint64 start, char *out, qint64 n) const
{
    bool failure = false;
    if (SourceWindow *window = SourceWindow::activeFor(this)) {
        const auto fill = [this, &failure](qint64 position, char *data, qint64 length) {
            return readSourceLocked(position, data, length, failure);
        };
        if (window->read(start, out, n, sourceGeneration.load(), fileSize, fill))
            return n;
    }
    const qint64 got = readSourceLocked(start, out, n, failure);
    if (got < n && failure)
        failedReads.fetch_add(1);
    return got;
}

StreamEditDataContainer::PositionedReader::PositionedReader(
    const StreamEditDataContainer &container, bool ownPerThread)
{
#ifdef Q_OS_UNIX
    if (!container.hasSource.load())
        return;
    std::lock_guard<std::shared_mutex> lock(container.sourceLock);
    if (container.streamSourcePath.isEmpty()
        || (!container.sourceFile.isOpen()
            && (container.reopenBlocked || !container.reopenLocked())))
        return;
    handle = ::dup(container.sourceFile.handle());
    sourceGeneration = container.sourceGeneration.load();
    if (handle >= 0 && ownPerThread) {
        threadHandleCount = ThreadPool::threadCount() + 1;
        threadHandles = std::make_unique<ThreadHandle[]>(std::size_t(threadHandleCount));
    }
#else
    Q_UNUSED(container);
    Q_UNUSED(ownPerThread);
#endif
}

StreamEditDataContainer::PositionedReader::~PositionedReader()
{
#ifdef Q_OS_UNIX
    for (int at = 0; at < threadHandleCount; ++at) {
        if (threadHandles[std::size_t(at)].handle >= 0)
            ::close(threadHandles[std::size_t(at)].handle);
    }
    if (handle >= 0)
        ::close(handle);
#endif
}

int StreamEditDataContainer::PositionedReader::readHandle() const
{
    const std::thread::id self = std::this_thread::get_id();
    for (int at = 0; at < threadHandleCount; ++at) {
        ThreadHandle &slot = threadHandles[std::size_t(at)];
        std::thread::id owner = slot.owner.load(std::memory_order_relaxed);
        if (owner == self)
            return slot.handle >= 0 ? slot.handle : handle;
        if (owner == std::thread::id()
            && slot.owner.compare_exchange_strong(owner, self, std::memory_order_relaxed)) {
            slot.handle = ownHandle();
            return slot.handle >= 0 ? slot.handle : handle;
        }
    }
    return handle;
}

int StreamEditDataContainer::PositionedReader::ownHandle() const
{
#ifdef Q_OS_LINUX
    // The link of the open handle, never the path: a file renamed over the path since the
    // load must not be read, and the handle's own file is read even after it was deleted.
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    const int own = ::open(link, O_RDONLY | O_CLOEXEC);
    if (own < 0)
        return -1;
    struct stat opened;
    struct stat held;
    if (::fstat(own, &opened) != 0 || ::fstat(handle, &held) != 0 || opened.st_dev != held.st_dev
        || opened.st_ino != held.st_ino) {
        ::close(own);
        return -1;
    }
    return own;
#else
    return -1;
#endif
}

bool StreamEditDataContainer::PositionedReader::read(qint64 position, char *out,
                                                     qint64 length) const
{
#ifdef Q_OS_UNIX
    return handle >= 0 && CsvParallelScan::readAt(readHandle(), position, out, length);
#else
    Q_UNUSED(position);
    Q_UNUSED(out);
    Q_UNUSED(length);
    return false;
#endif
}

bool StreamEditDataContainer::PositionedReader::read(qint64 position,
                                                     const SaveRowGather::Piece *pieces,
                                                     int count) const
{
#ifdef Q_OS_UNIX
    return handle >= 0 && readPiecesAt(readHandle(), position, pieces, count);
#else
    Q_UNUSED(position);
    Q_UNUSED(pieces);
    Q_UNUSED(count);
    return false;
#endif
}

template<typename Visit>
void StreamEditDataContainer::forEachSavedLoadedRow(int first, int end,
                                                    const std::vector<int> &leftOut,
                                                    Visit visit) const
{
    auto skip = std::lower_bound(leftOut.begin(), leftOut.end(), first);
    for (int row = first; row < end; ++row) {
        while (skip != leftOut.end() && *skip < row)
            ++skip;
        if (skip != leftOut.end() && *skip == row)
            continue;
        const int rawRow = rowMapping.mapOrSelf(row);
        if (rawRow >= 0 && rawRow < loadedRowCount && !visit(row, rawRow))
            return;
    }
}

void StreamEditDataContainer::readAheadRows(int first, int end, const std::vector<int> &leftOut,
                                            const SaveRowGather *gathered) const
{
#ifdef Q_OS_UNIX
    SourceWindow *window = SourceWindow::activeFor(this);
    if (!window || first >= end || !hasSource.load())
        return;
    if (gathered && gathered->gathered(first, end)) {
        window->follow(gathered);
        return;
    }
    ReadHold guard(*this);
    std::vector<SourceWindow::Range> ranges;
    ranges.reserve(std::size_t(end - first));
    qint64 wanted = 0;
    forEachSavedLoadedRow(
        std::max(first, 0), std::min(end, currentRowCount), leftOut, [&](int, int rawRow) {
            // A row's cells lie one after the other: from the first that has bytes to the last.
            SourceWindow::Range range { -1, -1 };
            qint64 start = 0;
            qint64 stop = 0;
            for (int col = 0; col < loadedColCount && range.start < 0; ++col) {
                if (loadedCellRange(rawRow, col, start, stop))
                    range.start = start;
            }
            for (int col = loadedColCount - 1; col >= 0 && range.start >= 0; --col) {
                if (loadedCellRange(rawRow, col, start, stop)) {
                    range.end = stop;
                    break;
                }
            }
            if (range.start >= 0 && range.end > range.start) {
                wanted += range.end - range.start;
                ranges.push_back(range);
            }
            return wanted < SourceWindow::gatherBytes;
        });
    if (ranges.empty())
        return;
    const PositionedReader reader(*this);
    if (!reader.isOpen())
        return;
    window->gather(std::move(ranges), reader.generation(), fileSize,
                   [&reader](qint64 position, char *data, qint64 length) {
                       return reader.read(position, data, length) ? length : qint64(-1);
                   });
#else
    Q_UNUSED(first);
    Q_UNUSED(end);
    Q_UNUSED(leftOut);
    Q_UNUSED(gathered);
#endif
}

void StreamEditDataContainer::gatherSaveRows(SaveRowGather &gather, int first, int end,
                                             const std::vector<int> &leftOut) const
{
#ifdef Q_OS_UNIX
    if (first >= end || gather.covers(first, end) || !hasSource.load())
        return;
    ReadHold guard(*this);
    const int rows = currentRowCount;
    if (first >= rows || loadedRowCount <= 0)
        return;
    // As many lines as rows of the file's average length nearly fill the budget: where the
    // rows chosen are longer than most, the gather takes the lines that fit and the next one
    // the rest. The denser the rows of a gather lie in the file, the fewer of its bytes are
    // read past, and the fewer gathers read the file. The lines' own entries, a few tens of
    // bytes each, are held to about the budget too where the rows are short.
    const qint64 average = std::max<qint64>(1, fileSize / loadedRowCount);
    const qint64 filled = std::min(gatheredSaveBytes / 8 * 7 / average, gatheredSaveBytes / 64);
    const int budgetLines = int(std::clamp<qint64>(filled, end - first, qint64(rows) - first));
    // Rows never moved are in file order: no walk over them on the writing thread.
    if (rowMapping.isIdentity()) {
        gather.skip(first, first + budgetLines);
        return;
    }
    const PositionedReader reader(*this, true);
    if (!reader.isOpen()) {
        gather.skip(first, first + budgetLines);
        return;
    }
    const MappedSource *mapped = gather.mappedSource(reader.generation(), [&] {
        return std::make_unique<MappedSource>(reader.descriptor(), fileSize);
    });
    // From a mapped source each row is copied alone, however far apart the rows lie, so a
    // gather of more lines than asked for would only hold more memory.
    const int lines = mapped ? std::min(end, rows) - first : budgetLines;
    std::vector<int> rawRows(std::size_t(lines), -1);
    bool fileOrder = true;
    int previous = -1;
    forEachSavedLoadedRow(first, first + lines, leftOut, [&](int row, int rawRow) {
        rawRows[std::size_t(row - first)] = rawRow;
        fileOrder = fileOrder && rawRow > previous;
        previous = rawRow;
        return true;
    });
    if (fileOrder) {
        gather.skip(first, first + lines);
        return;
    }
    gather.gather(
        first, rawRows, loadedRowCount, reader.generation(), gatheredSaveBytes,
        [this](int rawRow, SaveRowGather::Range &range) {
            range.cells = std::max(loadedColCount, 1);
            return loadedRowRange(rawRow, range.cells, range.start, range.end)
                && range.end <= fileSize;
        },
        [&reader, mapped](qint64 position, const SaveRowGather::Piece *pieces, int count) {
            return mapped ? mapped->copy(position, pieces, count)
                          : reader.read(position, pieces, count);
        });
#else
    Q_UNUSED(first);
    Q_UNUSED(end);
    Q_UNUSED(leftOut);
    gather.skip(first, end);
#endif
}

qint64 StreamEditDataContainer::readSourceLocked(qint64 start, char *out, qint64 n,
                                                 bool &failure) const
{
    failure = false;
#ifdef Q_OS_UNIX
    // One read at a position, where a seek and a read took the lock for two calls: after a
    // sort every row of a walk is a read of its own, on every thread at once. Reads of an open
    // source share the lock, which only closing or reopening it takes alone: held alone by
    // every read, the threads of a job over the whole table took turns at the file.
    const auto readAt = [&](int handle) {
        return handle >= 0 ? CsvParallelScan::readUpTo(handle, start, out, n) : qint64(0);
    };
    {
        std::shared_lock<std::shared_mutex> shared(sourceLock);
        if (!streamSourcePath.isEmpty() && sourceFile.isOpen()) {
            failure = true;
            return readAt(sourceFile.handle());
        }
    }
#endif
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    if (streamSourcePath.isEmpty())
        return 0;
    // Between a save's commit and its reload the cell reads as empty; that is no failure of
    // the source.
    if (!sourceFile.isOpen() && (reopenBlocked || !reopenLocked())) {
        failure = !reopenBlocked;
        return 0;
    }
    failure = true;
    qint64 got = 0;
#ifdef Q_OS_UNIX
    got = readAt(sourceFile.handle());
#else
    if (sourceFile.seek(start)) {
        while (got < n) {
            const qint64 r = sourceFile.read(out + got, n - got);
            if (r <= 0)
                break;
            got += r;
        }
    }
#endif
    return got;
}

bool StreamEditDataContainer::writeSwitchFile(const FileBuffer &bytes)
{
    closeSource();
    removeSwitchFile();
    // An unusable temporary folder gives an empty path, which must not put the file elsewhere.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        return false;
    QTemporaryFile file(folder + QStringLiteral("/zelbrix_stream_switch_XXXXXX.csv"));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    // The table's bytes are the user's: no one else on the machine reads them.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString name = file.fileName();
    auto discard = [&] {
        file.close();
        QFile::remove(name);
        return false;
    };
    qint64 done = 0;
    const qint64 total = qint64(bytes.size());
    while (done < total) {
        const qint64 written
            = file.write(bytes.data() + done, std::min(total - done, switchWriteBytes));
        if (written <= 0)
            return discard();
        done += written;
    }
    if (!file.flush())
        return discard();
    switchFilePath = name;
    file.close();
    if (!openSource(switchFilePath)) {
        removeSwitchFile();
        return false;
    }
    return true;
}

bool StreamEditDataContainer::adoptFileBytes(const EditableDataContainer &other)
{
    FileBuffer().swap(buffer);
    FileBuffer bytes;
    if (!other.fileBytes(bytes))
        return false;
    if (!writeSwitchFile(bytes))
        return false;
    // The offsets describe these bytes; a preview's buffer is shorter than its file.
    fileSize = qint64(bytes.size());
    loadedDigest = BlockDigest::ofBytes(bytes.data(), qint64(bytes.size()));
    loadedDigestPending.reset();
    unusable.store(false);
    return true;
}

void StreamEditDataContainer::reset()
{
    EditableDataContainer::reset();
    closeSource();
    removeSwitchFile();
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    streamSourcePath.clear();
    hasSource.store(false);
    sourceSize = -1;
    sourceModified = QDateTime();
    loadedDigest.clear();
    loadedDigestPending.reset();
    sourceStale = false;
    reopenBlocked = false;
}

// ---- Loading ----

bool StreamEditDataContainer::loadCSV()
{
    const bool ok = EditableDataContainer::loadCSV();
    // A load that digested every byte of the source knows what a later save must still find.
    const bool whole = ok && !preview && !partialLoad;
    loadedDigest = whole ? sourceDigestValue : QByteArray();
    loadedDigestPending = whole && loadedDigest.isEmpty() ? pendingSourceDigest : nullptr;
    // Only the first load after a save may take the save's digest.
    writtenFile.reset();
    return ok;
}

bool StreamEditDataContainer::loadOfKind(LoadKind kind)
{
    return kind == LoadKind::LongDelimiter ? loadLongDelimiter() : loadBlocks(kind);
}

bool StreamEditDataContainer::openForLoad()
{
    const QString path = storedFilePath;
    reset();
    lineEndingsSeen = 0;
    unusable.store(false);
    if (!openSource(path))
        return failLoad(sourceOpenError);
    fileSize = std::max<qint64>(sourceSize, 0);
    return true;
}

bool StreamEditDataContainer::loadLongDelimiter()
{
    if (!openForLoad())
        return false;
    const bool ok = parseLongDelimiter(
        fileSize,
        [this](char *data, qint64 length) {
            std::lock_guard<std::shared_mutex> lock(sourceLock);
            return sourceFile.read(data, length);
        },
        [this] {
            std::lock_guard<std::shared_mutex> lock(sourceLock);
            return sourceFile.errorString();
        },
        false, std::max<qint64>(1, std::min(loadBlockBytes, longDelimiterChunkBytes)),
        sourceHandle());
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    sourceFile.seek(0);
    return ok;
}

bool StreamEditDataContainer::loadBlocks(LoadKind kind)
{
    if (!openForLoad())
        return false;
    if (fileSize == 0) {
        endLoad(0, 0, false, 0);
        return true;
    }
    const bool multiByte = kind == LoadKind::MultiByte || kind == LoadKind::NoDelimiterMultiByte;
    const int unit = multiByte ? codeUnitSize : 1;
    const LoadSpan span = planLoadSpan(unit);
    const int mib = span.mib;
    const bool reporting = span.reporting;
    const qint64 toRead = span.toRead;
    if (reporting)
        beginLoadProgress(true);
    qint64 block = std::max<qint64>(1, std::min(toRead, preview ? previewBytes : loadBlockBytes));
    if (unit > 1 && toRead >= unit)
        block = std::max<qint64>(unit, block - block % unit);
    delimiterLength = unit;
    blockBases.push_back(0);

    const bool withDelimiter = kind == LoadKind::OneByte || kind == LoadKind::MultiByte;
    const bool quoting = withDelimiter && parsingStandard != DELIMITER;
    // The split load walks the bytes twice and leaves the digest to a thread after it, where
    // the sequential one walks them once and hashes beside its walk on a thread of its own:
    // on one thread the split took twice as long (1 GiB, 10 columns: 2.0 s against 1.05 s),
    // on two it was slower too (2.16 s against 2.03 s), and faster from three on.
    const WrittenFile *written = toRead == fileSize ? writtenSource() : nullptr;
    const QByteArray knownDigest = written ? written->digest : QByteArray();
    if (!preview && CsvParallelScan::worthSplitting(toRead, 3))
        return loadBlocksSplit(unit, toRead, withDelimiter, quoting, reporting, mib, written);
    int lastPercent = 0;
    CsvLoadRun run(*this, toRead, unit, unit, quoting, reporting, mib, lastPercent);
    run.reportInSteps(fileSize);
    run.setRestCounter(CsvParallelScan::fileRestCounter(*this, sourceHandle(), toRead / unit * unit,
                                                        unit, unit, withDelimiter, quoting));
    CsvStreamInput input;
    input.read = [this](char *data, qint64 length) {
        std::lock_guard<std::shared_mutex> lock(sourceLock);
        return sourceFile.read(data, length);
    };
    input.readError = [this] {
        std::lock_guard<std::shared_mutex> lock(sourceLock);
        return sourceFile.errorString();
    };
    input.toRead = toRead;
    input.blockBytes = block;
    input.unit = unit;
    input.withDelimiter = withDelimiter;
    input.hash = !preview && knownDigest.isEmpty();
    input.mib = mib;
    QString error;
    const CsvLoadRun::Outcome outcome = streamCsv(*this, run, input, lastPercent, error);
    {
        std::lock_guard<std::shared_mutex> lock(sourceLock);
        sourceFile.seek(0);
    }
    lineEndingsSeen |= run.lineEndingBits();
    if (!acceptParseOutcome(outcome, error))
        return false;
    endLoad(run.rows(), run.columns(), false, mib);
    if (outcome == CsvLoadRun::Outcome::Running && !knownDigest.isEmpty())
        sourceDigestValue = knownDigest;
    return true;
}

const StreamEditDataContainer::WrittenFile *StreamEditDataContainer::writtenSource()
{
    if (!writtenFile || preview)
        return nullptr;
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    const std::optional<WrittenFileIdentity> identity
        = WrittenFileIdentity::of(sourceFile.handle());
    if (!identity || *identity != writtenFile->identity)
        return nullptr;
    return &*writtenFile;
}

int StreamEditDataContainer::sourceHandle()
{
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    return sourceFile.handle();
}

bool StreamEditDataContainer::loadBlocksSplit(int unit, qint64 toRead, bool withDelimiter,
                                              bool quoting, bool reporting, int mib,
                                              const WrittenFile *written)
{
    const int fd = sourceHandle();
    auto readAt = [fd](qint64 position, char *out, qint64 length) {
        return CsvParallelScan::readAt(fd, position, out, length);
    };
    const QString unreadable = AbstractDataContainer::tr("The file could not be read completely.");
    if (fd < 0)
        return failLoad(unreadable);
    char head[4] = {};
    const qint64 headLength = std::min<qint64>(toRead, 4);
    if (!readAt(0, head, headLength))
        return failLoad(unreadable);
    const int start = skipBom(head, headLength, true);
    if (hasBom && (encoding == UTF16 || encoding == UTF32))
        rebuildEncodedSpecialChars();
    blockBases[0] = start;
    // Only whole units are parsed (an input shorter than one gives no row).
    const qint64 end = start + (toRead - start) / unit * unit;
    if (end < toRead)
        partialLoad = true;

    // A source the save just wrote has its digest from the save already; any other is hashed
    // once the load is done (see PendingSourceDigest): hashed as the walks read it, it took a
    // third of the load's time on every core.
    QByteArray digest = written ? written->digest : QByteArray();

    CsvParallelScan::Input input;
    input.read = readAt;
    input.start = start;
    input.end = end;
    input.unit = unit;
    input.quoting = quoting;
    input.specials = CsvScan::specialsOf(*this, withDelimiter);
    input.charset = unit == 1 ? CsvScan::charsetFor(encoding) : CsvScan::Charset::Plain;
    input.encoding = encoding;
    input.reporting = reporting;
    input.stepProgress = true;
    input.progressTotal = fileSize;
    input.mib = mib;
    // Small chunks keep what the jobs hold at once to a few MiB each.
    input.maxChunkBytes = 4 * mebibyte;
    // A source the save just wrote has its rows counted by the save.
    input.writtenLayout = written ? &written->layout : nullptr;
    int lastPercent = 0;
    // The index is packed once loaded: the one-pass parse packs it as it walks.
    bool declined = false;
    CsvParallelScan::Result parsed
        = CsvParallelScan::parsePacked(*this, input, lastPercent, declined);
    if (declined)
        parsed = CsvParallelScan::parse(*this, input, lastPercent);
    lineEndingsSeen |= parsed.lineBits;
    switch (parsed.outcome) {
    case CsvLoadRun::Outcome::Cancelled:
        return false;
    case CsvLoadRun::Outcome::Failed:
        if (parsed.readFailed)
            return failLoad(unreadable);
        if (parsed.changed)
            return failLoad(
                AbstractDataContainer::tr("The file changed while it was being loaded."));
        return failLoad(parsed.error);
    case CsvLoadRun::Outcome::RowLimit:
        partialLoad = true;
        break;
    case CsvLoadRun::Outcome::Running:
        break;
    }
    endLoad(parsed.rows, parsed.columns, false, mib);
    // A load that ends, at a row limit too, keeps the whole file's digest, as the sequential
    // load does.
    if (toRead != fileSize)
        return true;
    if (digest.isEmpty()) {
        pendingSourceDigest = PendingSourceDigest::start(fd, toRead, loadedSourceIdentity);
        if (pendingSourceDigest)
            return true;
        // Without a thread for it, the digest a save checks the source against is taken now.
        digest = BlockDigest::ofSource(toRead, readAt, [this] { return cancelled.load(); });
    }
    sourceDigestValue = digest;
    return true;
}

// ---- Saving ----

bool StreamEditDataContainer::sourceUnchanged(QString &why) const
{
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    if (streamSourcePath.isEmpty() || loadedRowCount == 0 || loadedColCount == 0)
        return true;
    if (sourceMatchesLocked())
        return true;
    why = changedSourceText();
    return false;
}

bool StreamEditDataContainer::isSourcePath(const QString &path) const
{
    QString source;
    {
        std::lock_guard<std::shared_mutex> lock(sourceLock);
        source = streamSourcePath;
    }
    return !source.isEmpty() && comparablePath(path) == comparablePath(source);
}

bool StreamEditDataContainer::loadedBytesIntact(bool withDigest,
                                                const std::function<void(int)> &progress) const
{
    if (fileSize <= 0)
        return true;
    // Waited for before the lock, which the table's reads of cells take too.
    QByteArray expected;
    if (withDigest && !digestToMatch(expected))
        return false;
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    if (streamSourcePath.isEmpty() || (!sourceFile.isOpen() && !reopenLocked()))
        return false;
    if (sourceFile.size() < fileSize)
        return false;
    if (expected.isEmpty())
        return true;
    const int handle = sourceFile.handle();
    if (handle < 0)
        return false;
    return BlockDigest::ofSource(
               fileSize,
               [handle](qint64 position, char *out, qint64 length) {
                   return CsvParallelScan::readAt(handle, position, out, length);
               },
               {}, progress)
        == expected;
}

bool StreamEditDataContainer::digestToMatch(QByteArray &digest) const
{
    if (!loadedDigest.isEmpty() || !loadedDigestPending) {
        digest = loadedDigest;
        return true;
    }
    digest = loadedDigestPending->result();
    return !digest.isEmpty();
}

bool StreamEditDataContainer::sourceUsableFor(const QString &path, bool withDigest, QString &why,
                                              const std::function<void(int)> &progress) const
{
    if (loadedRowCount == 0 || loadedColCount == 0)
        return true;
    if (isSourcePath(path) && !sourceUnchanged(why))
        return false;
    if (loadedBytesIntact(withDigest, progress))
        return true;
    why = changedSourceText();
    return false;
}

bool StreamEditDataContainer::saveFailed(const QString &text)
{
    errorText = text;
    return false;
}

bool StreamEditDataContainer::save(bool flag, bool transposed, const std::vector<int> &skipRows,
                                   const std::vector<int> &skipCols)
{
    return saveAs(filePath(), flag, transposed, skipRows, skipCols);
}

namespace {

// Where a save's bar stands after each stage. Reading the source again for its digest, the
// commit's flush to disk and reading the new file back take a good part of an edited save, so
// the bar reaches its end only when the new file is in place and read.
constexpr int linesWrittenPercent = 60;
constexpr int sourceCheckedPercent = 70;
constexpr int committedPercent = 72;

} // namespace

void StreamEditDataContainer::reportSaveStage(int first, int last, int percent)
{
    if (!reportSaveProgress)
        return;
    const int at = first + (last - first) * std::clamp(percent, 0, 100) / 100;
    if (at <= lastSaveStagePercent)
        return;
    lastSaveStagePercent = at;
    emitSaveProgress(at, 100, int(std::max<qint64>(fileSize, 0) / 1048576));
}

bool StreamEditDataContainer::commitSaveFile(QSaveFile &file)
{
    if (saving) {
        // The rows are written; what they were read from must still be the loaded bytes, and
        // every loaded cell must have come back whole.
        QString why;
        if (!sourceUsableFor(file.fileName(), true, why, [this](int percent) {
                reportSaveStage(linesWrittenPercent, sourceCheckedPercent, percent);
            }))
            saveFault = why;
        else if (failedReads.load() != failedReadsAtSaveStart)
            saveFault = unreadableSourceText();
        if (!saveFault.isEmpty()) {
            file.cancelWriting();
            return false;
        }
        if (writtenBytesDigest) {
            const std::optional<WrittenFileIdentity> identity
                = WrittenFileIdentity::of(file.handle());
            QByteArray digest;
            if (identity && quint64(identity->size) == writtenBytesDigest->size())
                digest = writtenBytesDigest->result();
            if (!digest.isEmpty()) {
                writtenFile = WrittenFile { *identity, digest, {} };
                if (writtenLineLayout)
                    writtenFile->layout = std::move(*writtenLineLayout);
            }
        }
    }
    // Closed only when the save replaces the source itself; another target leaves the handle
    // open, so a failed commit still reads the loaded bytes, whatever became of the path.
    if (!isSourcePath(file.fileName())) {
        if (!file.commit())
            return false;
        reportSaveStage(committedPercent, committedPercent, 100);
        return true;
    }
    QString kept;
    {
        std::lock_guard<std::shared_mutex> lock(sourceLock);
        kept = streamSourcePath;
        if (sourceFile.isOpen())
            sourceFile.close();
        sourceFile.setFileName(QString());
        reopenBlocked = true;
    }
    if (file.commit()) {
        reportSaveStage(committedPercent, committedPercent, 100);
        return true;
    }
    std::lock_guard<std::shared_mutex> lock(sourceLock);
    reopenBlocked = false;
    if (!kept.isEmpty())
        reopenLocked();
    return false;
}

namespace {

// The edited cells a reload has made obsolete. Freeing hundreds of thousands of small values
// and hash nodes, and the allocator's consolidation after them, took a noticeable part of an
// edited save on one thread under the exclusive lock; nothing reads them any more, so they
// are freed off the saving thread while the table is already in use again.
struct ReplacedEdits
{
    CellOverlay overlay;
    std::vector<CharVec> values;
};

} // namespace

bool StreamEditDataContainer::saveAs(const QString &path, bool flag, bool transposed,
                                     const std::vector<int> &skipRows,
                                     const std::vector<int> &skipCols)
{
    if (unusable.load())
        return saveFailed(reloadFailedText());
    {
        QString why;
        if (!sourceUsableFor(path, false, why))
            return saveFailed(why);
    }
    const QString previous = filePath();
    setFilePath(path);
    saving = true;
    saveFault.clear();
    failedReadsAtSaveStart = failedReads.load();
    writtenFile.reset();
    lastSaveStagePercent = 0;
    bool written = false;
    {
        BackgroundBlockDigest digest;
        WrittenLineLayout layout;
        // Let go however the save ends, so that no later write feeds what is gone.
        struct Feeds
        {
            StreamEditDataContainer &container;
            ~Feeds()
            {
                container.writtenBytesDigest = nullptr;
                container.writtenLineLayout = nullptr;
                container.writtenLinesPercent = 100;
            }
        } feeds { *this };
        writtenLinesPercent = linesWrittenPercent;
        lastSaveStagePercent = linesWrittenPercent;
        writtenBytesDigest = &digest;
        writtenLineLayout = &layout;
        written = EditableDataContainer::save(flag, transposed, skipRows, skipCols);
    }
    saving = false;
    std::optional<WrittenFile> writtenNow = std::move(writtenFile);
    writtenFile.reset();
    if (!written) {
        if (!saveFault.isEmpty())
            errorText = saveFault;
        setFilePath(previous);
        return false;
    }

    // The reload reads the file as it was just written: with the save delimiter, which from
    // now on is the one the table was opened with. It is built beside this table, whose own
    // offsets are let go first, so that the two indexes are never held at once; until the
    // reload is whole the loaded cells read as empty, as they already do between commit and
    // reload, while the table keeps its shape and its edited cells.
    {
        std::unique_lock<std::shared_mutex> lock(stateLock);
        sourceGeneration.fetch_add(1);
        cellOffsets.release();
        std::vector<qint64>().swap(blockBases);
    }
    StreamEditDataContainer fresh;
    fresh.storedFilePath = path;
    fresh.setDelimiters(delimiterSave, delimiterSave);
    fresh.setLineEnding(LineEndingType(lineEnding));
    fresh.setEncoding(EncodingType(encoding));
    fresh.setParsingStandard(ParsingStandard(parsingStandard));
    fresh.fileHandlingMode = fileHandlingMode;
    fresh.preview = preview;
    fresh.rowLimit = rowLimit;
    fresh.reportSaveProgress = reportSaveProgress;
    fresh.saveWithTrailingDelimiters = saveWithTrailingDelimiters;
    fresh.writeBom = writeBom;
    fresh.recoverySourcePath = recoverySourcePath;
    fresh.recoveryBaselinePath = recoveryBaselinePath;
    fresh.preserveBeforeSave = preserveBeforeSave;
    fresh.overlayIndexSpace = overlayIndexSpace;
    fresh.writtenFile = std::move(writtenNow);
    const QMetaObject::Connection reloadBar = connect(
        &fresh, &AbstractDataContainer::loadProgressUpdateSignal, &fresh,
        [this](int current, int total, int) {
            if (total > 0)
                reportSaveStage(committedPercent, 99,
                                int(qint64(std::clamp(current, 0, total)) * 100 / total));
        },
        Qt::DirectConnection);
    const bool reloaded = fresh.loadCSV();
    disconnect(reloadBar);

    std::unique_lock<std::shared_mutex> lock(stateLock);
    sourceGeneration.fetch_add(1);
    if (!reloaded) {
        reset();
        unusable.store(true);
        errorText = reloadFailedText();
        return false;
    }
    AbstractDataContainer::setDelimiters(delimiterSave, delimiterSave);
    std::unique_ptr<ReplacedEdits> replaced;
    if (!overlay.isEmpty() || !overlayValues.empty()) {
        try {
            replaced = std::make_unique<ReplacedEdits>();
            replaced->overlay = std::move(overlay);
            replaced->values = std::move(overlayValues);
        } catch (const std::bad_alloc &) { }
    }
    takeReloadedState(fresh);
    errorText.clear();
    lock.unlock();
    if (replaced)
        BackgroundRelease::release(std::move(replaced));
    reportSaveStage(100, 100, 100);
    return true;
}

// Under the exclusive stateLock: this table becomes the reloaded one.
void StreamEditDataContainer::takeReloadedState(StreamEditDataContainer &fresh)
{
    EditableDataContainer::reset();
    removeSwitchFile();
    hasBom = fresh.hasBom;
    bomBytes = fresh.bomBytes;
    rebuildEncodedSpecialChars();
    lineEndingsSeen = fresh.lineEndingsSeen;
    partialLoad = fresh.partialLoad;
    loadParsingStandard = fresh.loadParsingStandard;
    delimiterLength = fresh.delimiterLength;
    fileSize = fresh.fileSize;
    loadedRowCount = fresh.loadedRowCount;
    loadedColCount = fresh.loadedColCount;
    currentRowCount = fresh.currentRowCount;
    currentColCount = fresh.currentColCount;
    rawRowCount = fresh.rawRowCount;
    rawColCount = fresh.rawColCount;
    blockBases = std::move(fresh.blockBases);
    cellOffsets = std::move(fresh.cellOffsets);
    overlayValues = std::move(fresh.overlayValues);
    addedColsOfBaseRows = std::move(fresh.addedColsOfBaseRows);
    addedRowsBaseCols = std::move(fresh.addedRowsBaseCols);
    addedRowsAddedCols = std::move(fresh.addedRowsAddedCols);
    baseCellCounts = std::move(fresh.baseCellCounts);
    baseCellByteSums = std::move(fresh.baseCellByteSums);
    addedRowsBaseCellCounts = std::move(fresh.addedRowsBaseCellCounts);
    addedRowsBaseCellByteSums = std::move(fresh.addedRowsBaseCellByteSums);
    addedColsCellCounts = std::move(fresh.addedColsCellCounts);
    addedColsCellByteSums = std::move(fresh.addedColsCellByteSums);
    addedRowsAddedColsCellCounts = std::move(fresh.addedRowsAddedColsCellCounts);
    addedRowsAddedColsCellByteSums = std::move(fresh.addedRowsAddedColsCellByteSums);
    rowMapping = std::move(fresh.rowMapping);
    colMapping = std::move(fresh.colMapping);
    sourceDigestValue = fresh.sourceDigestValue;
    pendingSourceDigest = fresh.pendingSourceDigest;
    loadedDigest = fresh.loadedDigest;
    loadedDigestPending = fresh.loadedDigestPending;
    loadParameters = fresh.loadParameters;
    savedSinceLoad = fresh.savedSinceLoad;

    const QString path = fresh.streamSourcePath;
    const qint64 size = fresh.sourceSize;
    const QDateTime modified = fresh.sourceModified;
    fresh.closeSource();
    std::lock_guard<std::shared_mutex> sourceGuard(sourceLock);
    // A save to another path kept the old source open until now.
    if (sourceFile.isOpen())
        sourceFile.close();
    sourceFile.setFileName(QString());
    streamSourcePath = path;
    sourceSize = size;
    sourceModified = modified;
    sourceStale = false;
    reopenBlocked = false;
    hasSource.store(!path.isEmpty());
    // Opened here, and checked against what the reload read: a file replaced in between
    // is not read.
    if (!path.isEmpty())
        reopenLocked();
}
