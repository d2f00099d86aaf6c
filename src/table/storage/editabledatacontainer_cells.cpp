/*
 * Serves the reads and writes of single cells, rows and columns for a table whose loaded area
 * stays in the file's own bytes. A table position goes through the row and column mappings to a
 * raw index; raw indexes below the loaded counts belong to the base area, the rest to one of three
 * added-area tables. A base cell is looked up in the overlay of edits first and otherwise unquoted
 * from the loaded bytes. Writes grow the mappings where needed and end in a commit that keeps the
 * per-column counts and byte sums in step. prepareCellWrite does the comparing without changing
 * the container, so that commits can follow separately.
 */
#include "core/sortkeytypes.h"
#include "core/threadpool.h"
#include "table/storage/basecellcommit.h"
#include "table/storage/csvwriter.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/indexselection.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

using CellStatistics::lengthenStatistics;
using IndexSelection::forEachChosen;

// Whether growing a mapping of mapped positions and rawCount handed-out raw indexes to cover
// position keeps every count and raw index within int.
bool growthFits(int position, int mapped, int rawCount)
{
    // INT_MAX is refused because callers go on to compute position + 1 as a count.
    if (position < 0 || position == INT_MAX)
        return false;
    if (position < mapped)
        return true;
    // With 10 mapped positions, 12 raw indexes handed out and position 14, five more are needed,
    // so 17 has to fit. rawCount can be larger than mapped, since truncating a mapping does not
    // give raw indexes back.
    return qint64(rawCount) + (qint64(position) + 1 - mapped) <= qint64(INT_MAX);
}

// Takes one cell of the given length out of a column's statistics. Both figures stop at zero, as
// the unsigned sum would otherwise wrap round to a huge value.
void countDown(qint32 &count, quint64 &sum, std::size_t length)
{
    count = count > 0 ? count - 1 : 0;
    sum = sum >= length ? sum - length : 0;
}

void countUp(qint32 &count, quint64 &sum, std::size_t length)
{
    // The count stays at the largest qint32 instead of overflowing, while the sum goes on.
    if (count < INT32_MAX)
        ++count;
    sum += length;
}

// The added-area list of a raw cell, or null when the area has no list for it.
template<typename Table> auto *addedList(Table &table, int index)
{
    // The added-area tables grow as cells are written, so a missing list is ordinary and its cells
    // read as empty. The pointer is good until the table is resized.
    return index >= 0 && std::size_t(index) < table.size() ? &table[std::size_t(index)] : nullptr;
}

// A loaded cell as one write after another commits it: straight into the overlay, the
// statistics and the values.
struct SequentialCell
{
    EditableDataContainer &c;
    int rawRow;
    int rawCol;

    quint32 index() { return c.overlay.lookupForWrite(rawRow, rawCol); }
    void setIndex(quint32 index) { c.overlay.set(rawRow, rawCol, index); }
    quint32 formerSlot() { return c.slotReuse.slotOf(rawRow, rawCol, c.overlayValues.size()); }
    // Puts bytes at the end of the overlay's values and points the cell at them; false when no
    // index is left or the overlay refuses it.
    bool appendValue(CharVec &bytes)
    {
        const std::size_t next = c.overlayValues.size();
        // Readers take an index below overlayValues.size() as an entry. Stopping here keeps that
        // size at noEntry at most, so noEntry itself cannot pass their test.
        if (next >= c.overlayIndexSpace || next >= std::size_t(CellOverlay::noEntry))
            return false;
        c.overlayValues.push_back(std::move(bytes));
        // The value goes in before the overlay learns its index, and comes off again on a refusal,
        // so that no value stays behind without a cell.
        if (!c.overlay.setNewIndex(rawRow, rawCol, next)) {
            c.overlayValues.pop_back();
            return false;
        }
        return true;
    }
};

// The base-area statistics of one column. touch has to run before the other methods, since count
// and sum are null until then.
struct SequentialTally
{
    EditableDataContainer &c;
    int rawCol;
    qint32 *count = nullptr;
    quint64 *sum = nullptr;

    void touch()
    {
        // Lengthening may move the vectors, so the two pointers are taken after it. Lengthening
        // them again elsewhere would leave this tally's pointers stale until the next touch.
        lengthenStatistics(c.baseCellCounts, c.baseCellByteSums, rawCol + 1);
        count = &c.baseCellCounts[std::size_t(rawCol)];
        sum = &c.baseCellByteSums[std::size_t(rawCol)];
    }
    void down(std::size_t length) { countDown(*count, *sum, length); }
    void up(std::size_t length) { countUp(*count, *sum, length); }
    // For a change of length alone: the sum moves and the count stays.
    void add(std::size_t length) { *sum += length; }
    // Swaps one length for another with the count unchanged: a sum of 10 with 4 before and 7 after
    // becomes 13.
    void replace(std::size_t before, std::size_t after)
    {
        *sum = (*sum >= before ? *sum - before : 0) + after;
    }
};

// One axis of the container: its mapping, the raw indexes handed out and the current count.
// Rows and columns grow and shrink alike through these.
struct SectionAxis
{
    IndexMapping &mapping;
    // Growing and shrinking through the functions below does not lower this. A section added after
    // a cut therefore gets a fresh raw index and cannot pick up the cells of the one cut off.
    int &rawCount;
    int &currentCount;
};

// Maps positions up to and including position to fresh raw indexes; on false nothing has changed.
// With 3 positions mapped, 5 raw indexes handed out and position 6, four are appended, 5 to 8, and
// rawCount becomes 9.
bool growAxisToReach(const SectionAxis &axis, int position)
{
    if (!growthFits(position, axis.mapping.size(), axis.rawCount))
        return false;
    if (position >= axis.mapping.size()) {
        const int length = position + 1 - axis.mapping.size();
        axis.mapping.appendRun(axis.rawCount, length);
        axis.rawCount += length;
    }
    // A position already inside the table must not shrink it, hence the maximum.
    axis.currentCount = std::max(axis.currentCount, position + 1);
    return true;
}

// Sets the number of sections, taking a negative count as zero. Shrinking cannot fail; growing
// can, and then leaves the axis as it was.
bool setAxisCount(const SectionAxis &axis, int count)
{
    count = std::max(count, 0);
    if (count < axis.currentCount) {
        // The mapping can be shorter than the current count, so it is cut only where it reaches
        // past the new one.
        if (axis.mapping.size() > count)
            axis.mapping.truncate(count);
    } else if (count > 0 && !growAxisToReach(axis, count - 1)) {
        return false;
    }
    axis.currentCount = count;
    // The mapping may also reach past a count that is not below the current one. Cutting it here
    // makes a later growth start with fresh raw indexes.
    if (axis.mapping.size() > count)
        axis.mapping.truncate(count);
    return true;
}

// The axis is a template argument so that the per-cell calls below pick their argument order
// at compile time.
template<Axis axis> bool cellNonEmpty(const EditableDataContainer &c, int index, int other)
{
    return axis == Axis::Row ? c.isCellNonEmpty(index, other) : c.isCellNonEmpty(other, index);
}

template<Axis axis> CharVec sectionCell(const EditableDataContainer &c, int index, int other)
{
    return axis == Axis::Row ? c.cellBytes(index, other) : c.cellBytes(other, index);
}

// The sections of one axis whose chosen cells across the other axis are all empty.
template<Axis axis>
std::vector<int> emptySections(const EditableDataContainer &c, int firstOther, int mode,
                               const std::vector<int> &others)
{
    const int count = axis == Axis::Row ? c.rowCount() : c.colCount();
    const int across = axis == Axis::Row ? c.colCount() : c.rowCount();
    std::vector<int> result;
    for (int index = 0; index < count; ++index) {
        // The callback says false for a cell with content, so a section is listed when
        // forEachChosen comes back true, having met none.
        if (forEachChosen(firstOther, across, mode, others,
                          [&](int other) { return !cellNonEmpty<axis>(c, index, other); }))
            result.push_back(index);
    }
    return result;
}

// The chosen cells of one section, across the other axis.
template<Axis axis>
void sectionData(const EditableDataContainer &c, std::vector<CharVec> &out, int index, int mode,
                 const std::vector<int> &others)
{
    const int across = axis == Axis::Row ? c.colCount() : c.rowCount();
    out.clear();
    // In mode 0 the room follows the list of chosen sections; in other modes the full width is
    // reserved, which may be more than is taken.
    if (mode == 0)
        out.reserve(others.size());
    else
        out.reserve(std::size_t(across));
    forEachChosen(0, across, mode, others, [&](int other) {
        out.push_back(sectionCell<axis>(c, index, other));
        return true;
    });
}

// Writes one section's cells, growing both axes to hold them first; nothing changes when
// either would overflow.
template<Axis axis>
void setSectionData(EditableDataContainer &c, int index, std::vector<CharVec> data)
{
    constexpr bool rows = axis == Axis::Row;
    // An empty write to a section beyond the table leaves the table as it is, whereas one with
    // data grows it.
    if (index < 0 || (index >= (rows ? c.currentRowCount : c.currentColCount) && data.empty()))
        return;
    // Both axes are checked before either grows, as a refusal after the first growth would leave
    // the table wider or longer for nothing.
    const auto fits = [&](bool onRows, int position) {
        return onRows ? growthFits(position, c.rowMapping.size(), c.rawRowCount)
                      : growthFits(position, c.colMapping.size(), c.rawColCount);
    };
    if (!fits(rows, index))
        return;
    if (!data.empty()) {
        // Clamped before the cast to int. A list too long for the axis becomes INT_MAX, which
        // growthFits refuses.
        const int last = int(std::min<std::size_t>(data.size() - 1, std::size_t(INT_MAX)));
        if (!fits(!rows, last))
            return;
        if (rows)
            c.growColsToReach(last);
        else
            c.growRowsToReach(last);
    }
    // The results of the grow calls are not looked at, because growAxisToReach repeats the test
    // that has just passed, and growing one axis leaves the other's figures alone.
    if (rows)
        c.growRowsToReach(index);
    else
        c.growColsToReach(index);
    // Nothing in the loop returns early, which keeps beginBatch and endBatch paired.
    c.overlay.beginBatch();
    // The section is replaced over its whole width: three items written to a row of five columns
    // empty the last two cells.
    for (int other = 0; other < (rows ? c.currentColCount : c.currentRowCount); ++other) {
        CharVec bytes
            = std::size_t(other) < data.size() ? std::move(data[std::size_t(other)]) : CharVec();
        if constexpr (rows)
            c.setCellBytes(index, other, std::move(bytes));
        else
            c.setCellBytes(other, index, std::move(bytes));
    }
    c.overlay.endBatch();
}

} // namespace

// Takes off the enclosing quotes and turns doubled quotes into single ones, rewriting the bytes
// within their own buffer. A caller that moves its vector in gets the same storage back.
CharVec EditableDataContainer::unquoteCell(CharVec bytes, int standard, int unitSize,
                                           const CharVec &quote, const CharVec &doubledQuote,
                                           int encoding)
{
    // The code below drops one quote at either end without looking at it, so it depends on this
    // test to hold back the cells that are not enclosed.
    if (unquoteLeavesAlone(bytes.data(), bytes.size(), standard, unitSize, quote, encoding))
        return bytes;
    // In ISO-2022-JP the bytes of a two-byte character lie in the ASCII range, so a quote byte may
    // be half of a character. The plain byte walk below could not tell the two apart.
    if (encoding == ISO_2022_JP && unitSize <= 1) {
        CsvWriter::Iso2022::unquote(bytes);
        return bytes;
    }
    const std::size_t n = bytes.size();
    char *d = bytes.data();
    // Output never overtakes input: every step writes at most as many bytes as it reads, and
    // the leading quote gives the writer a head start.
    std::size_t out = 0;
    if (unitSize <= 1) {
        const std::size_t end = n - 1;
        // The cell "a""b" has six bytes and end is 5: a is copied, the pair at 2 and 3 gives one
        // quote, b follows, and the result is the three bytes a"b.
        for (std::size_t i = 1; i < end;) {
            const char ch = d[i];
            d[out++] = ch;
            // The bound i + 1 < end keeps the closing quote from being paired with one just before
            // it. A single quote inside the cell is copied as it is.
            i += (ch == '"' && i + 1 < end && d[i + 1] == '"') ? 2 : 1;
        }
        bytes.resize(out);
        return bytes;
    }
    const std::size_t q = quote.size();
    const std::size_t end = n - q;
    const std::size_t dq = doubledQuote.size();
    const std::size_t unit = std::size_t(unitSize);
    for (std::size_t i = q; i < end;) {
        // An empty doubledQuote would match everywhere and advance by nothing, so the loop would
        // not end; hence the test for dq.
        if (dq > 0 && end - i >= dq && std::memcmp(d + i, doubledQuote.data(), dq) == 0) {
            std::memmove(d + out, quote.data(), q);
            out += q;
            i += dq;
            continue;
        }
        // Steps are whole code units, so that a doubled quote is looked for at unit boundaries and
        // not across the halves of two neighbours. The minimum covers a tail shorter than a unit.
        const std::size_t take = std::min(unit, end - i);
        std::memmove(d + out, d + i, take);
        out += take;
        i += take;
    }
    bytes.resize(out);
    return bytes;
}

// The view points into scratch and is good until scratch is next changed or destroyed. A caller
// that wants to keep the text has to copy it first.
std::string_view EditableDataContainer::unquotedCopy(const char *d, std::size_t n, int standard,
                                                     int unitSize, const CharVec &quote,
                                                     const CharVec &doubledQuote, int encoding,
                                                     CharVec &scratch)
{
    scratch.assign(d, d + n);
    scratch = unquoteCell(std::move(scratch), standard, unitSize, quote, doubledQuote, encoding);
    return std::string_view(scratch.data(), scratch.size());
}

CharVec EditableDataContainer::cellBytes(int row, int col, bool) const
{
    if (row < 0 || row >= currentRowCount || col < 0 || col >= currentColCount)
        return {};
    const int rawRow = rowMapping.mapOrSelf(row);
    const int rawCol = colMapping.mapOrSelf(col);
    if (rawRow < 0 || rawCol < 0)
        return {};
    // One raw index beyond its loaded count is enough to place the cell in the added area. Those
    // bytes are returned as stored, as they hold plain values and not quoted fields.
    if (rawRow >= loadedRowCount || rawCol >= loadedColCount)
        return storedCellBytes(rawRow, rawCol);
    if (!overlay.isEmpty()) {
        const quint32 index = overlay.lookup(rawRow, rawCol);
        // Only an index below the number of values is an edit. An edited value is returned without
        // unquoting, so quotes typed by a user survive.
        if (index < overlayValues.size())
            return overlayValues[index];
    }
    // Uses the standard the load worked by, not the current parsingStandard: finishLoad sets it to
    // DELIMITER when there was no delimiter, and quotes are then text.
    return unquoteCell(rawCellBytes(rawRow, rawCol), loadParsingStandard, codeUnitSize,
                       encodedQuote, encodedDoubledQuote, encoding);
}

void EditableDataContainer::readCellBytes(int row, int col, CharVec &out, bool) const
{
    out.clear();
    if (row < 0 || row >= currentRowCount || col < 0 || col >= currentColCount)
        return;
    // The qualified name keeps this call with the version here, whatever a derived class may
    // override.
    EditableDataContainer::readCellBytesAtRawRow(row, rowMapping.mapOrSelf(row), col, out);
}

// Gives what cellBytes gives, but into a buffer the caller can reuse, and spares the row mapping
// for one who reads many cells of a row. row serves the range check alone, so rawRow has to be the
// raw index that belongs to it.
void EditableDataContainer::readCellBytesAtRawRow(int row, int rawRow, int col, CharVec &out) const
{
    out.clear();
    if (row < 0 || row >= currentRowCount || col < 0 || col >= currentColCount)
        return;
    const int rawCol = colMapping.mapOrSelf(col);
    if (rawRow < 0 || rawCol < 0)
        return;
    if (rawRow >= loadedRowCount || rawCol >= loadedColCount) {
        out = storedCellBytes(rawRow, rawCol);
        return;
    }
    if (!overlay.isEmpty()) {
        const quint32 index = overlay.lookup(rawRow, rawCol);
        if (index < overlayValues.size()) {
            out = overlayValues[index];
            return;
        }
    }
    qint64 start = 0;
    qint64 end = 0;
    // A cell without a byte range leaves out empty, as it was cleared on entry.
    if (!cellByteRange(rawRow, rawCol, start, end))
        return;
    out.assign(buffer.begin() + start, buffer.begin() + end);
    // Moving the buffer through the unquoting keeps its capacity for the next cell.
    out = unquoteCell(std::move(out), loadParsingStandard, codeUnitSize, encodedQuote,
                      encodedDoubledQuote, encoding);
}

// Takes raw indexes, unlike cellBytes, and gives an unedited loaded cell in its stored form,
// without unquoting. Raw indexes beyond what was written give an empty cell.
CharVec EditableDataContainer::storedCellBytes(int rawRow, int rawCol) const
{
    if (rawRow < 0 || rawCol < 0)
        return {};
    const std::vector<CharVec> *list = nullptr;
    int index = rawCol;
    if (rawRow < loadedRowCount) {
        if (rawCol < loadedColCount) {
            const quint32 entry = overlay.lookup(rawRow, rawCol);
            if (entry < overlayValues.size())
                return overlayValues[entry];
            return rawCellBytes(rawRow, rawCol);
        }
        list = addedList(addedColsOfBaseRows, rawRow);
        // Lists of added columns start at the first column after the loaded ones: with 5 loaded
        // columns, raw column 7 is item 2.
        index = rawCol - loadedColCount;
    } else if (rawCol < loadedColCount) {
        list = addedList(addedRowsBaseCols, rawRow - loadedRowCount);
    } else {
        list = addedList(addedRowsAddedCols, rawRow - loadedRowCount);
        index = rawCol - loadedColCount;
    }
    // Lists reach only as far as something made them grow, so a column past the end counts as
    // empty.
    if (!list || std::size_t(index) >= list->size())
        return {};
    return (*list)[std::size_t(index)];
}

// Follows the same path as a read, but looks at lengths alone and copies no cell, which suits
// scans over whole rows and columns.
bool EditableDataContainer::isCellNonEmpty(int row, int col, bool) const
{
    if (row < 0 || row >= currentRowCount || col < 0 || col >= currentColCount)
        return false;
    const int rawRow = rowMapping.mapOrSelf(row);
    const int rawCol = colMapping.mapOrSelf(col);
    if (rawRow < 0 || rawCol < 0)
        return false;
    const std::vector<CharVec> *list = nullptr;
    int index = rawCol;
    if (rawRow < loadedRowCount) {
        if (rawCol < loadedColCount) {
            if (!overlay.isEmpty()) {
                const quint32 entry = overlay.lookup(rawRow, rawCol);
                // An edit to nothing has an entry with an empty value. It has to decide here, or
                // the loaded bytes beneath it would make the cell look filled.
                if (entry < overlayValues.size())
                    return !overlayValues[entry].empty();
            }
            qint64 start = 0;
            qint64 end = 0;
            // The stored length decides, before any unquoting.
            return cellByteRange(rawRow, rawCol, start, end) && end > start;
        }
        list = addedList(addedColsOfBaseRows, rawRow);
        index = rawCol - loadedColCount;
    } else if (rawCol < loadedColCount) {
        list = addedList(addedRowsBaseCols, rawRow - loadedRowCount);
    } else {
        list = addedList(addedRowsAddedCols, rawRow - loadedRowCount);
        index = rawCol - loadedColCount;
    }
    return list && std::size_t(index) < list->size() && !(*list)[std::size_t(index)].empty();
}

std::vector<int> EditableDataContainer::emptyRows(int firstCol, int mode,
                                                  const std::vector<int> &cols) const
{
    return emptySections<Axis::Row>(*this, firstCol, mode, cols);
}

std::vector<int> EditableDataContainer::emptyCols(int firstRow, int mode,
                                                  const std::vector<int> &rows) const
{
    return emptySections<Axis::Column>(*this, firstRow, mode, rows);
}

int EditableDataContainer::trailingEmptyRowCount() const
{
    int count = 0;
    for (int row = currentRowCount - 1; row >= 0 && rowLength(row) == 0; --row)
        ++count;
    return count;
}

// Walks in from the right and stops at the first cell with content. In a table without rows each
// column counts as empty.
int EditableDataContainer::trailingEmptyColCount() const
{
    int count = 0;
    for (int col = currentColCount - 1; col >= 0; --col) {
        for (int row = 0; row < currentRowCount; ++row) {
            if (isCellNonEmpty(row, col))
                return count;
        }
        ++count;
    }
    return count;
}

bool EditableDataContainer::growRowsToReach(int row)
{
    return growAxisToReach({ rowMapping, rawRowCount, currentRowCount }, row);
}

bool EditableDataContainer::growColsToReach(int col)
{
    return growAxisToReach({ colMapping, rawColCount, currentColCount }, col);
}

bool EditableDataContainer::setCellBytes(int row, int col, CharVec bytes)
{
    if (row < 0 || col < 0)
        return false;
    // Clearing a cell outside the table succeeds at once, since it reads as empty already; the
    // table must not grow for it.
    if (bytes.empty() && (row >= currentRowCount || col >= currentColCount))
        return true;
    // Both axes are tested before the first one grows, so a refusal leaves the table's size alone.
    if (!growthFits(row, rowMapping.size(), rawRowCount)
        || !growthFits(col, colMapping.size(), rawColCount))
        return false;
    // Growing hands out fresh raw indexes, which lie outside the base area, so only a write
    // without growth can be refused for the overlay's sake, and then nothing has changed.
    growRowsToReach(row);
    growColsToReach(col);
    return writeStoredCell(rowMapping.mapOrSelf(row), colMapping.mapOrSelf(col), std::move(bytes));
}

// Writes to raw indexes without touching the mappings. In the base area, bytes that match the
// loaded value are marked as a revert rather than as one more edit.
bool EditableDataContainer::writeStoredCell(int rawRow, int rawCol, CharVec bytes)
{
    if (rawRow < 0 || rawCol < 0)
        return false;
    PreparedCellWrite write { rawRow, rawCol, std::move(bytes), false };
    if (rawRow < loadedRowCount && rawCol < loadedColCount)
        write.revert = readsAsLoaded(rawRow, rawCol, write.bytes);
    return commitCellWrite(write);
}

bool EditableDataContainer::readsAsLoaded(int rawRow, int rawCol, const CharVec &bytes) const
{
    // Compared with what the loaded field reads as, not with its stored bytes: a field stored
    // as "a" reads as a, and typing the literal "a" over it is a real edit. A field the
    // unquoting leaves alone is compared where it lies, without a copy per cell.
    const char *data = nullptr;
    qint64 size = 0;
    // The direct comparison holds only for a field whose stored bytes are its value; others go
    // through the unquoting below. memcmp is skipped at size zero, as it may not be given a null
    // pointer even for no bytes.
    if (loadedCellSpan(rawRow, rawCol, nullptr, data, size) == CellSpan::Bytes
        && unquoteLeavesAlone(data, std::size_t(size), loadParsingStandard, codeUnitSize,
                              encodedQuote, encoding))
        return std::size_t(size) == bytes.size()
            && (size == 0 || std::memcmp(data, bytes.data(), std::size_t(size)) == 0);
    return bytes
        == unquoteCell(rawCellBytes(rawRow, rawCol), loadParsingStandard, codeUnitSize,
                       encodedQuote, encodedDoubledQuote, encoding);
}

// Works out what a write would do and fills out, leaving the container untouched, so that calls
// can run side by side while nothing commits. It does not grow the table: a cell outside it is
// Unprepared. out is fit for commitCellWrite when the result is Prepared.
EditableDataContainer::CellWritePlan
EditableDataContainer::prepareCellWrite(int row, int col, CharVec bytes, PreparedCellWrite &out,
                                        CellOverlay::Cursor *cursor) const
{
    if (row < 0 || col < 0 || row >= currentRowCount || col >= currentColCount)
        return CellWritePlan::Unprepared;
    const int rawRow = rowMapping.mapOrSelf(row);
    const int rawCol = colMapping.mapOrSelf(col);
    if (rawRow < 0 || rawCol < 0)
        return CellWritePlan::Unprepared;
    out.rawRow = rawRow;
    out.rawCol = rawCol;
    out.revert = false;
    if (rawRow < loadedRowCount && rawCol < loadedColCount) {
        // A cursor belongs to one caller's run of lookups; calls on different threads need one
        // each.
        const quint32 index
            = cursor ? overlay.lookup(rawRow, rawCol, *cursor) : overlay.lookup(rawRow, rawCol);
        const bool edited = index < overlayValues.size();
        // Take a cell loaded as a and edited to b. Writing b is Unchanged, writing a becomes a
        // revert, and writing c is a plain write. Without the edit, writing a is Unchanged.
        if (edited && overlayValues[index] == bytes)
            return CellWritePlan::Unchanged;
        const bool loaded = readsAsLoaded(rawRow, rawCol, bytes);
        if (loaded && !edited)
            return CellWritePlan::Unchanged;
        out.revert = loaded;
    } else if (storedCellBytes(rawRow, rawCol) == bytes) {
        return CellWritePlan::Unchanged;
    }
    // A revert needs no bytes. Dropped here, on the thread that made them, they do not reach
    // the one committing thread, where freeing millions of another thread's small buffers
    // costs more than the whole commit.
    if (!out.revert)
        out.bytes = std::move(bytes);
    return CellWritePlan::Prepared;
}

// Stores one prepared write. The base area goes to commitBaseCell; for the added areas, the
// branches pick the list, the item in it and the matching column statistics, and the tail they
// share updates them. The mappings are not touched.
bool EditableDataContainer::commitCellWrite(PreparedCellWrite &write)
{
    const int rawRow = write.rawRow;
    const int rawCol = write.rawCol;
    CharVec &bytes = write.bytes;
    if (rawRow < 0 || rawCol < 0)
        return false;
    if (rawRow < loadedRowCount && rawCol < loadedColCount) {
        SequentialCell cell { *this, rawRow, rawCol };
        SequentialTally tally { *this, rawCol };
        return commitBaseCell(write, cell, tally);
    }

    std::vector<CharVec> *list = nullptr;
    int k = rawCol;
    qint32 *count = nullptr;
    quint64 *sum = nullptr;
    if (rawRow < loadedRowCount) {
        // The outer table gets a list for each loaded row at once, so the row can index it
        // directly here and on later writes.
        if (addedColsOfBaseRows.size() < std::size_t(loadedRowCount))
            addedColsOfBaseRows.resize(std::size_t(loadedRowCount));
        k = rawCol - loadedColCount;
        // The statistics are lengthened before pointers into them are taken, since lengthening may
        // move them. The other two branches keep the same order.
        lengthenStatistics(addedColsCellCounts, addedColsCellByteSums, k + 1);
        list = &addedColsOfBaseRows[std::size_t(rawRow)];
        count = &addedColsCellCounts[std::size_t(k)];
        sum = &addedColsCellByteSums[std::size_t(k)];
    } else {
        const std::size_t r = std::size_t(rawRow - loadedRowCount);
        if (bytes.empty()) {
            // Writing nothing where no list reaches stores nothing; checked before the tables
            // grow, so an empty write far below the added rows allocates nothing.
            const auto &table = rawCol < loadedColCount ? addedRowsBaseCols : addedRowsAddedCols;
            const std::size_t at
                = std::size_t(rawCol < loadedColCount ? rawCol : rawCol - loadedColCount);
            if (r >= table.size() || at >= table[r].size())
                return true;
        }
        // Both tables are made long enough for the row whichever one the cell is in, as an added
        // row has its cells split between them.
        if (addedRowsBaseCols.size() < r + 1)
            addedRowsBaseCols.resize(r + 1);
        if (addedRowsAddedCols.size() < r + 1)
            addedRowsAddedCols.resize(r + 1);
        // The list for the loaded columns gets its full width straight away, while the one for
        // added columns grows as far as it is written.
        if (loadedColCount > 0 && addedRowsBaseCols[r].size() < std::size_t(loadedColCount))
            addedRowsBaseCols[r].resize(std::size_t(loadedColCount));
        if (rawCol < loadedColCount) {
            lengthenStatistics(addedRowsBaseCellCounts, addedRowsBaseCellByteSums, rawCol + 1);
            list = &addedRowsBaseCols[r];
            count = &addedRowsBaseCellCounts[std::size_t(rawCol)];
            sum = &addedRowsBaseCellByteSums[std::size_t(rawCol)];
        } else {
            k = rawCol - loadedColCount;
            lengthenStatistics(addedRowsAddedColsCellCounts, addedRowsAddedColsCellByteSums, k + 1);
            list = &addedRowsAddedCols[r];
            count = &addedRowsAddedColsCellCounts[std::size_t(k)];
            sum = &addedRowsAddedColsCellByteSums[std::size_t(k)];
        }
    }
    // Clearing a cell the list does not reach succeeds without lengthening the list.
    if (list->size() <= std::size_t(k)) {
        if (bytes.empty())
            return true;
        list->resize(std::size_t(k) + 1);
    }
    CharVec &cell = (*list)[std::size_t(k)];
    // Here the statistics count cells with content. Replacing 3 bytes by 5 takes one cell out and
    // puts one in, leaving the count as it was and the sum 2 higher; clearing only takes out.
    if (!cell.empty())
        countDown(*count, *sum, cell.size());
    if (!bytes.empty())
        countUp(*count, *sum, bytes.size());
    // The swap leaves the cell's former bytes in write.bytes, so they are freed with the write and
    // not at this point.
    cell.swap(bytes);
    return true;
}

// Sends a base cell back to its loaded value through the same commit as an edit, with the revert
// flag set and no bytes. False outside the base area, where there is no loaded value to return to.
bool EditableDataContainer::revertBaseCell(int rawRow, int rawCol)
{
    if (rawRow < 0 || rawCol < 0 || rawRow >= loadedRowCount || rawCol >= loadedColCount)
        return false;
    PreparedCellWrite write { rawRow, rawCol, CharVec(), true };
    SequentialCell cell { *this, rawRow, rawCol };
    SequentialTally tally { *this, rawCol };
    return commitBaseCell(write, cell, tally);
}

void EditableDataContainer::reserveOverlayValues(std::size_t more)
{
    // The same two limits that appendValue keeps, so no room is reserved for values that could not
    // be given an index.
    const std::size_t space = std::min(overlayIndexSpace, std::size_t(CellOverlay::noEntry));
    const std::size_t size = overlayValues.size();
    // An undo or a redo puts its cells back into the slots they had, and a write not much
    // larger than the values there may add few: room for more would only move every value
    // written so far. Below a quarter, growing by doubling would move them twice or more.
    if (slotReuse.isActive() || size >= space || more <= overlayValues.capacity() - size
        || size > more / 4)
        return;
    // With 100 values, a capacity of 150 and 1000 more to come, this reserves 1100. Taking at
    // least twice the old capacity keeps repeated calls from moving the values for small gains.
    // space - size cannot wrap, as a full space has returned above.
    overlayValues.reserve(std::min(
        space, std::max(size + std::min(more, space - size), 2 * overlayValues.capacity())));
}

// Sums the values themselves, whether or not a cell still points at them. Each call walks the
// whole vector.
quint64 EditableDataContainer::overlayValueBytes() const
{
    quint64 total = 0;
    for (const CharVec &value : overlayValues)
        total += value.size();
    return total;
}

OverlayJournal EditableDataContainer::applyOverlayJournal(const OverlayJournal &journal)
{
    // The restore gives each recorded cell its recorded index. Where that turns an entry into
    // none or the other way round, the column's statistics follow; where both are entries the
    // bytes move along and the length stays. The walk only reads, so its records spread over
    // the pool, each counting its own columns, which a block holds at most 1024 of.
    std::vector<CellStatistics::BlockColumnDeltas> tallies(journal.records.size());
    // Each task writes to the tally of its own record and uses a cursor of its own, so the tasks
    // share nothing they change.
    ThreadPool::runBlocks(int(journal.records.size()), [&](int at) {
        const OverlayJournal::Record &record = journal.records[std::size_t(at)];
        CellStatistics::BlockColumnDeltas &tally = tallies[std::size_t(at)];
        CellOverlay::Cursor cursor;
        for (const OverlayJournal::Entry &entry : record.entries) {
            // Keys outside the block are passed over before they are used to work out a row, a
            // column or a place in the tally.
            if (entry.cellKey < 0
                || quint32(entry.cellKey)
                    >= quint32(CellOverlay::blockSize) * CellOverlay::blockSize)
                continue;
            const int rawRow = CellOverlay::rowOf(record.blockKey, quint32(entry.cellKey));
            const int rawCol = CellOverlay::colOf(record.blockKey, quint32(entry.cellKey));
            if (rawRow < 0 || rawCol < 0 || rawRow >= loadedRowCount || rawCol >= loadedColCount)
                continue;
            const quint32 current = overlay.lookup(rawRow, rawCol, cursor);
            const bool currentValid = current < overlayValues.size();
            const bool recordedValid = entry.previousIndex < overlayValues.size();
            if (currentValid == recordedValid)
                continue;
            // The column within the block, as keys run down one column after another: with a
            // blockSize of 1024, key 2050 lies in column 2.
            const std::size_t co = quint32(entry.cellKey) / CellOverlay::blockSize;
            if (currentValid)
                tally.down(co, overlayValues[current].size());
            else
                tally.up(co, overlayValues[entry.previousIndex].size());
        }
    });
    // Merged on one thread, because blocks that lie above one another cover the same columns and
    // would add to the same figures.
    for (std::size_t at = 0; at < tallies.size(); ++at)
        tallies[at].mergeInto(baseCellCounts, baseCellByteSums,
                              CellOverlay::colOf(journal.records[at].blockKey, 0));
    // Comes last: the tallies above compare the recorded indexes with the overlay as it stood
    // before the restore.
    return overlay.applyJournal(journal, overlayValues);
}

bool EditableDataContainer::setRowCount(int count)
{
    return setAxisCount({ rowMapping, rawRowCount, currentRowCount }, count);
}

bool EditableDataContainer::setColCount(int count)
{
    return setAxisCount({ colMapping, rawColCount, currentColCount }, count);
}

bool EditableDataContainer::clear()
{
    reset();
    return true;
}

void EditableDataContainer::rowData(std::vector<CharVec> &out, int row, bool, int mode,
                                    const std::vector<int> &cols) const
{
    sectionData<Axis::Row>(*this, out, row, mode, cols);
}

void EditableDataContainer::colData(std::vector<CharVec> &out, int col, bool, int mode,
                                    const std::vector<int> &rows) const
{
    sectionData<Axis::Column>(*this, out, col, mode, rows);
}

void EditableDataContainer::setRowData(int row, std::vector<CharVec> data)
{
    setSectionData<Axis::Row>(*this, row, std::move(data));
}

void EditableDataContainer::setColData(int col, std::vector<CharVec> data)
{
    setSectionData<Axis::Column>(*this, col, std::move(data));
}

// Makes this container a copy of source under another handling mode. A wrong mode returns false
// with nothing changed; a failure to take over the file's bytes returns false with the container
// reset, so its earlier table is gone by then.
bool EditableDataContainer::adoptState(const EditableDataContainer &source, int mode)
{
    if (mode != EDIT && mode != STREAM_EDIT)
        return false;
    // Has to come before the reset, which would empty the source too.
    if (&source == this)
        return true;
    reset();
    fileHandlingMode = mode;
    storedFilePath = source.storedFilePath;
    setDelimiters(source.delimiterOpen, source.delimiterSave);
    lineEnding = source.lineEnding;
    // Through the base setter for the codec behind the encoding; the derived bytes are
    // copied below all the same, so they match the source's exactly.
    AbstractDataContainer::setEncoding(EncodingType(source.encoding));
    parsingStandard = source.parsingStandard;
    codeUnitSize = source.codeUnitSize;
    delimiterOpenByte = source.delimiterOpenByte;
    delimiterSaveByte = source.delimiterSaveByte;
    encodedDelimiterOpen = source.encodedDelimiterOpen;
    encodedDelimiterSave = source.encodedDelimiterSave;
    encodedCR = source.encodedCR;
    encodedLF = source.encodedLF;
    encodedRS = source.encodedRS;
    encodedQuote = source.encodedQuote;
    encodedDoubledQuote = source.encodedDoubledQuote;
    loadParsingStandard = source.loadParsingStandard;
    delimiterLength = source.delimiterLength;
    preview = source.preview;
    rowLimit = source.rowLimit;
    reportSaveProgress = source.reportSaveProgress;
    saveWithTrailingDelimiters = source.saveWithTrailingDelimiters;
    hasBom = source.hasBom;
    writeBom = source.writeBom;
    bomBytes = source.bomBytes;
    lineEndingsSeen = source.lineEndingsSeen;
    // A partial table stays one after the switch, so that saving it still cannot cut the
    // file it came from.
    partialLoad = source.partialLoad;
    progressMutex = source.progressMutex;
    progressCondition = source.progressCondition;
    fileSize = source.fileSize;
    loadedRowCount = source.loadedRowCount;
    loadedColCount = source.loadedColCount;
    currentRowCount = source.currentRowCount;
    currentColCount = source.currentColCount;
    rawRowCount = source.rawRowCount;
    rawColCount = source.rawColCount;
    // cellOffsets holds positions relative to these block bases, so the two are of use only as a
    // pair from the same load.
    blockBases = source.blockBases;
    cellOffsets = source.cellOffsets;
    // The overlay refers to values by their index in this vector, so the values are taken over in
    // the same order, with no gaps closed.
    overlayValues = source.overlayValues;
    overlay.adoptSettled(source.overlay);
    addedColsOfBaseRows = source.addedColsOfBaseRows;
    addedRowsBaseCols = source.addedRowsBaseCols;
    addedRowsAddedCols = source.addedRowsAddedCols;
    baseCellCounts = source.baseCellCounts;
    baseCellByteSums = source.baseCellByteSums;
    addedRowsBaseCellCounts = source.addedRowsBaseCellCounts;
    addedRowsBaseCellByteSums = source.addedRowsBaseCellByteSums;
    addedColsCellCounts = source.addedColsCellCounts;
    addedColsCellByteSums = source.addedColsCellByteSums;
    addedRowsAddedColsCellCounts = source.addedRowsAddedColsCellCounts;
    addedRowsAddedColsCellByteSums = source.addedRowsAddedColsCellByteSums;
    rowMapping = source.rowMapping;
    colMapping = source.colMapping;
    // The counts, offsets and mappings above describe bytes that are not there if this fails. The
    // reset keeps such a table from being read.
    if (!adoptFileBytes(source)) {
        reset();
        return false;
    }
    version = source.version;
    preserveBeforeSave = source.preserveBeforeSave;
    savedSinceLoad = source.savedSinceLoad;
    recoverySourcePath = source.recoverySourcePath;
    recoveryBaselinePath = source.recoveryBaselinePath;
    sourceDigestValue = source.sourceDigestValue;
    pendingSourceDigest = source.pendingSourceDigest;
    loadedSourceIdentity = source.loadedSourceIdentity;
    loadParameters = source.loadParameters;
    return true;
}
