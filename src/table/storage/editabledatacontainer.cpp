/*
 * Finds the cells of a loaded table inside the bytes of its file, and reads, copies and gives back
 * those bytes and the index over them. A loaded cell's position is its block's base plus the
 * offsets kept for its row, less the delimiter; the span lookups turn that into a pointer when the
 * buffer holds bytes. These lookups take raw row and column numbers, while rowLength takes a
 * current position and goes through the row mapping. The destructor and reset both wait for the
 * leases on the bytes to stop and drop the numbers cached under the current version before giving
 * memory away; reset then draws a new version.
 */
#include "table/storage/editabledatacontainer.h"
#include "table/storage/loadedbyteslease.h"

#include "core/backgroundrelease.h"
#include "core/utilities_fileparams.h"
#include "table/storage/parsednumbercache.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <new>

EditableDataContainer::EditableDataContainer() = default;

EditableDataContainer::~EditableDataContainer()
{
    LoadedBytesLease::stopAndWait(this);
    // The numbers read of its columns go with the table.
    ParsedNumberCache::shared().drop(version);
    // An edited table holds its cells in millions of small blocks: freeing them took a fifth
    // of a second of the window's thread as a closed table ended. Nothing reads them once the
    // leases have stopped. Its few large blocks of bytes and offsets stay: given back from
    // another thread, they held the process's mappings while the window's thread went on.
    struct EditedCells
    {
        // The braces below fill these members by position, so their order and the order of the
        // moves must agree.
        CellOverlay overlay;
        std::vector<CharVec> overlayValues;
        std::vector<std::vector<CharVec>> addedColsOfBaseRows;
        std::vector<std::vector<CharVec>> addedRowsBaseCols;
        std::vector<std::vector<CharVec>> addedRowsAddedCols;
    };
    // A destructor is noexcept, so a bad_alloc leaving it would end the process. When the
    // allocation fails, the temporary that already took the cells frees them on this thread.
    try {
        BackgroundRelease::release(std::make_unique<EditedCells>(EditedCells {
            std::move(overlay), std::move(overlayValues), std::move(addedColsOfBaseRows),
            std::move(addedRowsBaseCols), std::move(addedRowsAddedCols) }));
    } catch (const std::bad_alloc &) {
        // They go here, with the container.
    }
}

int EditableDataContainer::rowCount() const
{
    return currentRowCount;
}

int EditableDataContainer::colCount() const
{
    return currentColCount;
}

// One more than the last non-empty position, found from the right: the cells "a", empty, "b",
// empty give 3. A row out of range or with nothing in it gives 0.
int EditableDataContainer::rowLength(int row) const
{
    if (row < 0 || row >= currentRowCount)
        return 0;
    int last = currentColCount - 1;
    // Without edits and with the loaded columns as loaded, a loaded row holds no cell beyond
    // its own: the short rows of a table with one very wide row are not looked at cell by
    // cell up to its width.
    const int rawRow = rowMapping.mapOrSelf(row);
    // Each condition rules out a cell further right than the row's own count: an edit in the
    // overlay, an added column, or a moved one. With 3 own cells in a table of 10000 columns the
    // scan starts at 2 instead of 9999; with none it starts at -1 and the loop does not run.
    if (overlay.isEmpty() && rawColCount == loadedColCount && currentColCount == loadedColCount
        && rawRow >= 0 && rawRow < loadedRowCount && cellOffsets.holdsAnyRow(rawRow)
        && colMapping.size() == loadedColCount && colMapping.isIdentity()) {
        last = int(std::min<qint64>(last, cellOffsets.rowCells(rawRow) - 1));
    }
    for (int col = last; col >= 0; --col) {
        if (isCellNonEmpty(row, col))
            return col + 1;
    }
    return 0;
}

int EditableDataContainer::rawRowIndex(int position) const
{
    return rowMapping.mapOrSelf(position);
}

int EditableDataContainer::rawColIndex(int position) const
{
    return colMapping.mapOrSelf(position);
}

// Copies the buffer when it holds bytes, or when the file had none, and otherwise reads the source
// file again. On failure out is left empty, never partly filled.
bool EditableDataContainer::fileBytes(FileBuffer &out) const
{
    out.clear();
    if (!buffer.empty() || fileSize == 0) {
        out = buffer;
        return true;
    }
    const QString path = sourceFilePath();
    if (path.isEmpty())
        return false;
    QFile file;
    QString reason;
    if (!openForReading(file, path, {}, reason))
        return false;
    const qint64 size = file.size();
    if (size < 0)
        return false;
    try {
        out.resize(size_t(size));
    } catch (const std::exception &) {
        FileBuffer().swap(out);
        return false;
    }
    qint64 done = 0;
    // The size was taken once after opening: a file that has shrunk since ends in a failed read
    // and returns false, and bytes appended later are not read.
    while (done < size) {
        const qint64 got = file.read(out.data() + done, std::min(size - done, readPieceBytes));
        if (got <= 0) {
            FileBuffer().swap(out);
            return false;
        }
        done += got;
    }
    return true;
}

QString EditableDataContainer::sourceFilePath() const
{
    return storedFilePath;
}

// The other container must not be this one, because fileBytes clears its target before it looks at
// its own buffer. A failure leaves this buffer empty.
bool EditableDataContainer::adoptFileBytes(const EditableDataContainer &other)
{
    return other.fileBytes(buffer);
}

// Adds the check against the buffer, so a range returned here can index it directly. start and end
// are written only on success.
bool EditableDataContainer::cellByteRange(int rawRow, int rawCol, qint64 &start, qint64 &end) const
{
    qint64 from = 0;
    qint64 to = 0;
    if (!loadedCellRange(rawRow, rawCol, from, to) || to > qint64(buffer.size()))
        return false;
    start = from;
    end = to;
    return true;
}

bool EditableDataContainer::loadedCellRange(int rawRow, int rawCol, qint64 &start,
                                            qint64 &end) const
{
    qint64 from = -1;
    qint64 to = -1;
    loadedCellRanges(rawRow, 1, rawCol, &from, &to);
    if (from < 0)
        return false;
    start = from;
    end = to;
    return true;
}

// Fills one entry per row from first on. A start of -1 marks a missing cell, and its end is then
// left untouched, so callers must test the start before using the end.
void EditableDataContainer::loadedCellRanges(int first, int count, int rawCol, qint64 *starts,
                                             qint64 *ends) const
{
    for (int i = 0; i < count; ++i) {
        const int rawRow = first + i;
        starts[i] = -1;
        if (rawRow < 0 || rawCol < 0 || rawRow >= loadedRowCount || rawCol >= loadedColCount
            || !cellOffsets.holdsAnyRow(rawRow))
            continue;
        // The row's cells are followed by its end: a cell beyond them is missing from it.
        quint32 s = 0;
        quint32 n = 0;
        // An entry includes the delimiter after the cell. Equal offsets therefore mean that the
        // row has no such cell, while a present but empty cell spans exactly one delimiter.
        if (!cellOffsets.cellEntries(rawRow, rawCol, s, n) || s == n)
            continue;
        const size_t block = size_t(rawRow) / blockRows;
        if (block >= blockBases.size())
            continue;
        // Offsets are 32-bit and relative to their block of rows, which lets them address files
        // beyond 4 GB. With base 1000, offsets 10 and 14 and a one-byte delimiter, the cell is
        // bytes 1010 to 1013, end excluded.
        const qint64 base = blockBases[block];
        const qint64 from = base + qint64(s);
        const qint64 to = base + qint64(n) - delimiterLength;
        if (from < 0 || to < from)
            continue;
        starts[i] = from;
        ends[i] = to;
    }
}

// On entry cells is how many leading cells are wanted, on success how many the row really has of
// them: 5 asked of a row with 3 gives 3. The range is one stretch that keeps the delimiters
// between the cells but not the last one. Nothing is changed on failure.
bool EditableDataContainer::loadedRowRange(int rawRow, int &cells, qint64 &start, qint64 &end) const
{
    if (rawRow < 0 || rawRow >= loadedRowCount || cells <= 0 || !cellOffsets.holdsAnyRow(rawRow))
        return false;
    qint64 rowCells = 0;
    quint32 first = 0;
    quint32 last = 0;
    if (!cellOffsets.rowBounds(rawRow, cells, rowCells, first, last) || rowCells < 1)
        return false;
    const size_t block = size_t(rawRow) / blockRows;
    if (block >= blockBases.size())
        return false;
    const int own = int(std::min<qint64>(cells, rowCells));
    const qint64 base = blockBases[block];
    const qint64 from = base + qint64(first);
    const qint64 to = base + qint64(last) - delimiterLength;
    if (from < 0 || to < from)
        return false;
    cells = own;
    start = from;
    end = to;
    return true;
}

// Returns a copy. A missing cell and an empty one both come back empty; loadedCellRange tells them
// apart.
CharVec EditableDataContainer::rawCellBytes(int rawRow, int rawCol) const
{
    qint64 start = 0;
    qint64 end = 0;
    if (!cellByteRange(rawRow, rawCol, start, end))
        return {};
    return CharVec(buffer.begin() + start, buffer.begin() + end);
}

// The pointer leads into the buffer itself, so it holds only until the buffer is changed or
// released.
EditableDataContainer::CellSpan EditableDataContainer::loadedCellSpan(int rawRow, int rawCol,
                                                                      SourceWindow *,
                                                                      const char *&data,
                                                                      qint64 &size) const
{
    qint64 start = 0;
    qint64 end = 0;
    const bool found = !buffer.empty() && cellByteRange(rawRow, rawCol, start, end);
    return bufferSpan(found, start, end, data, size);
}

// The empty buffer is tested first, so that a cell whose bytes are not in memory is reported as
// Elsewhere and not as Missing. data and size are set only for Bytes.
EditableDataContainer::CellSpan EditableDataContainer::bufferSpan(bool found, qint64 start,
                                                                  qint64 end, const char *&data,
                                                                  qint64 &size) const
{
    if (buffer.empty())
        return CellSpan::Elsewhere;
    // Row ranges arrive here without having been compared with the buffer, unlike cell ranges, so
    // this check is what keeps them inside it.
    if (!found || end > qint64(buffer.size()))
        return CellSpan::Missing;
    data = buffer.data() + start;
    size = end - start;
    return CellSpan::Bytes;
}

// cells may already have been lowered when the answer is Missing, so it means something only
// together with Bytes.
EditableDataContainer::CellSpan EditableDataContainer::loadedRowSpan(int rawRow, int &cells,
                                                                     SourceWindow *,
                                                                     const char *&data,
                                                                     qint64 &size) const
{
    qint64 start = 0;
    qint64 end = 0;
    const bool found = !buffer.empty() && loadedRowRange(rawRow, cells, start, end);
    return bufferSpan(found, start, end, data, size);
}

// reset changes none of these settings, so the snapshot it takes afterwards still describes the
// table's source.
QJsonObject EditableDataContainer::currentLoadParameters() const
{
    QJsonObject parameters;
    parameters.insert(QStringLiteral("filePath"), storedFilePath);
    parameters.insert(QStringLiteral("delimiterOpen"), delimiterOpen);
    parameters.insert(QStringLiteral("delimiterSave"), delimiterSave);
    parameters.insert(QStringLiteral("lineEnding"), lineEnding);
    parameters.insert(QStringLiteral("encoding"), encoding);
    parameters.insert(QStringLiteral("parsingStandard"), parsingStandard);
    parameters.insert(QStringLiteral("fileHandlingMode"), fileHandlingMode);
    parameters.insert(QStringLiteral("preview"), preview);
    parameters.insert(QStringLiteral("rowLimit"), rowLimit);
    return parameters;
}

quint64 EditableDataContainer::drawResetCount()
{
    // Loads reset their containers on their own threads.
    static std::atomic<quint64> resets { 0 };
    // fetch_add returns the value before the addition, so the first number drawn is 1. Relaxed
    // order is enough because only uniqueness across threads matters: the number is the key of the
    // parsed number cache.
    return resets.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace {

std::mutex probeMutex;
std::function<void(const EditableDataContainer &)> memoryProbe;

// clear() would keep the capacity; swapping with an empty vector frees it and allocates nothing.
template<class T> void release(std::vector<T> &v) noexcept
{
    std::vector<T>().swap(v);
}

} // namespace

void EditableDataContainer::setMemoryProbeForTesting(
    std::function<void(const EditableDataContainer &)> probe)
{
    const std::lock_guard<std::mutex> lock(probeMutex);
    memoryProbe = std::move(probe);
}

void EditableDataContainer::memoryCheckpoint() const
{
    // The probe is copied under the lock and called outside it, so it may itself replace the probe
    // without locking the mutex twice.
    std::function<void(const EditableDataContainer &)> probe;
    {
        const std::lock_guard<std::mutex> lock(probeMutex);
        probe = memoryProbe;
    }
    if (probe)
        probe(*this);
}

// Counts capacity rather than size, since that is the memory actually held. Edited and added cells
// are not included.
qint64 EditableDataContainer::reservedIndexBytes() const
{
    return qint64(buffer.capacity()) + qint64(blockBases.capacity() * sizeof(qint64))
        + cellOffsets.reservedBytes();
}

void EditableDataContainer::releaseEditStatistics() noexcept
{
    release(baseCellCounts);
    release(baseCellByteSums);
    release(addedRowsBaseCellCounts);
    release(addedRowsBaseCellByteSums);
    release(addedColsCellCounts);
    release(addedColsCellByteSums);
    release(addedRowsAddedColsCellCounts);
    release(addedRowsAddedColsCellByteSums);
}

void EditableDataContainer::reset()
{
    LoadedBytesLease::stopAndWait(this);
    // The memory goes first, by swaps that allocate nothing: a reset after a load that ran
    // out of memory must still give all of it back, and only then builds anything new.
    FileBuffer().swap(buffer);
    // Must run before a new version is drawn below, or the cached numbers would stay under a
    // version this table no longer has.
    ParsedNumberCache::shared().drop(version);
    release(blockBases);
    cellOffsets.release();
    overlay.clear();
    slotReuse.end();
    release(overlayValues);
    release(addedColsOfBaseRows);
    release(addedRowsBaseCols);
    release(addedRowsAddedCols);
    rowMapping = IndexMapping();
    colMapping = IndexMapping();
    releaseEditStatistics();
    version = drawResetCount();
    bytesHashed = 0;
    savedSinceLoad = false;
    delimiterLength = codeUnitSize;
    fileSize = 0;
    loadedRowCount = 0;
    loadedColCount = 0;
    currentRowCount = 0;
    currentColCount = 0;
    rawRowCount = 0;
    rawColCount = 0;
    // The steps that may throw come last, when the counts are already zero and the storage is
    // released.
    try {
        sourceDigestValue.clear();
        pendingSourceDigest.reset();
        runningHash.reset();
        memoryCheckpoint();
        loadParameters = currentLoadParameters();
    } catch (...) {
        // Without memory even for these few values the table is still empty and consistent;
        // the parameters are recorded again by the next load.
        loadParameters = QJsonObject();
    }
}

// Cancelling empties the buffer and leaves error untouched, whereas a short read sets error and
// keeps the bytes that did arrive. A length of zero or less succeeds with an empty buffer.
bool EditableDataContainer::readFileIntoBuffer(QIODevice &device, FileBuffer &buffer, qint64 length,
                                               const std::function<bool()> &cancelCheck,
                                               bool reportProgress,
                                               AbstractDataContainer *container, QMutex *mutex,
                                               QWaitCondition *condition, int &lastPercent, int mib,
                                               QString *error)
{
    FileBuffer().swap(buffer);
    if (length <= 0)
        return true;
    try {
        // Reserving first puts the one large allocation inside the try; the resize after it stays
        // within that capacity.
        buffer.reserve(size_t(length));
    } catch (const std::exception &) {
        FileBuffer().swap(buffer);
        if (error)
            *error = AbstractDataContainer::tr("There is not enough memory to load this file.");
        return false;
    }
    // The new bytes are not zero-filled (FileBuffer): the reads overwrite them at once.
    buffer.resize(size_t(length));
    qint64 done = 0;
    for (;;) {
        if (cancelCheck && cancelCheck()) {
            FileBuffer().swap(buffer);
            return false;
        }
        const qint64 pieceEnd = done + std::min(length - done, readPieceBytes);
        // A device may return fewer bytes than asked, so the piece is read until full. Stopping
        // short of pieceEnd means the end of the data or an error.
        while (done < pieceEnd) {
            const qint64 n = device.read(buffer.data() + done, pieceEnd - done);
            if (n <= 0)
                break;
            done += n;
        }
        if (done < pieceEnd) {
            buffer.resize(size_t(done));
            if (error) {
                const QString detail = device.errorString();
                *error = AbstractDataContainer::tr(
                             "The file could not be read completely (%1 of %2 bytes)")
                             .arg(done)
                             .arg(length)
                    + (detail.isEmpty() || detail == QLatin1String("Unknown error")
                           ? QStringLiteral(".")
                           : QStringLiteral(": ") + detail);
            }
            return false;
        }
        if (reportProgress && container) {
            // Reading fills the first 5 percent of the load: of 1000 bytes, 50 give 0, raised to
            // 1, 400 give 2 and 1000 give 5. Only a rise is signalled, so small pieces do not
            // repeat a value.
            int p = int(std::min(done, length) * 5 / length);
            p = std::clamp(p, 1, 5);
            if (p > lastPercent) {
                lastPercent = p;
                progressHandshake(mutex, condition,
                                  [&] { Q_EMIT container->loadProgressUpdateSignal(p, 100, mib); });
            }
        }
        if (done >= length)
            return true;
    }
}
