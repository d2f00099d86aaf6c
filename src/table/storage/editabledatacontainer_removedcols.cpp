/*
 * Saves the cell contents of a removed column and writes them back when the column is restored. A
 * profile is built from the running per-column statistics; the collect methods use it to decide
 * what to walk and to size their buffers, and the restore methods put the captured bytes back and
 * set the statistics to match. Loaded columns keep their values in the overlay plus the added
 * rows' lists, while added columns use one list table for loaded rows and one for added rows.
 * Collecting and restoring report progress, and a callback returning false clears the output or
 * undoes the writes.
 */
#include "table/storage/editabledatacontainer.h"

#include <algorithm>

namespace {

using Table = std::vector<std::vector<CharVec>>;
using UnitsProgress = EditableDataContainer::UnitsProgress;

// Interval between progress calls, in items. With 1000 items and offset 0, reportItem calls back
// after items 0, 512 and 999, passing 1, 513 and 1000.
constexpr qint64 reportEvery = 512;

// The statistics vectors may be shorter than the column count, so an index outside them reads as
// zero rather than being an error.
template<typename T> T statisticAt(const std::vector<T> &values, int index)
{
    return index >= 0 && std::size_t(index) < values.size() ? values[std::size_t(index)] : T(0);
}

// Row counts are stored as qint32, so a larger container size saturates at INT32_MAX instead of
// wrapping to a negative number.
qint32 clampedRows(std::size_t n)
{
    return qint32(std::min<std::size_t>(n, std::size_t(INT32_MAX)));
}

// Reports done units when the item just finished is a reporting point; false when the
// callback asked to stop.
bool reportItem(const UnitsProgress &progress, qint64 item, qint64 last, qint64 offset)
{
    if (!progress || (item % reportEvery != 0 && item != last))
        return true;
    return progress(offset + item + 1);
}

// A statistics-only segment: the rows count only where something is there to hold.
RemovedColStatistics segmentStatistics(std::size_t lists, qint32 nonEmpty, quint64 bytes)
{
    return RemovedColStatistics::of(nonEmpty > 0 ? clampedRows(lists) : 0, nonEmpty,
                                    qint64(std::min<quint64>(bytes, quint64(INT64_MAX))));
}

// Returns null both for a list too short to reach the index and for an empty cell, so callers
// treat the two alike. The row must be within the table; only the index is checked.
const CharVec *cellOf(const Table &table, std::size_t row, std::size_t index)
{
    const std::vector<CharVec> &list = table[row];
    return index < list.size() && !list[index].empty() ? &list[index] : nullptr;
}

// Copies one column out of a table of row lists. Returns false only when the callback stops it,
// and the segment is then empty; a negative index or a column without content is a success with
// nothing captured.
bool captureColSegment(const Table &table, int index, const RemovedColStatistics *statistics,
                       const UnitsProgress &progress, qint64 offset, RemovedColSegment &segment)
{
    segment.clear();
    if (index < 0)
        return true;
    const std::size_t at = std::size_t(index);
    RemovedColStatistics s;
    // Statistics passed in save a full counting pass over the table. Without them the counting
    // loop below runs first and reports no progress.
    if (statistics) {
        s = *statistics;
    } else {
        qint32 nonEmpty = 0;
        qint64 bytes = 0;
        for (std::size_t r = 0; r < table.size(); ++r) {
            if (const CharVec *cell = cellOf(table, r, at)) {
                ++nonEmpty;
                bytes += qint64(cell->size());
            }
        }
        s = RemovedColStatistics::of(clampedRows(table.size()), nonEmpty, bytes);
    }
    // The cast assigns just the statistics part of the segment, leaving its cell vectors empty for
    // the code below to fill.
    static_cast<RemovedColStatistics &>(segment) = s;
    if (s.holdsNothing())
        return true;

    // The lists walked never pass the table, whatever the statistics claimed; the segment's
    // counts are what it really holds, since a restore writes them back as the statistics.
    const std::size_t lists = s.sparse ? table.size() : std::min(table.size(), std::size_t(s.rows));
    qint32 nonEmpty = 0;
    qint64 bytes = 0;
    // The sparse form appends pairs of row and bytes, so reserving is merely a hint. The dense
    // form is indexed by row and must have its full size first; rows past the end of the table
    // stay empty.
    if (s.sparse)
        segment.sparseCells.reserve(std::size_t(s.nonEmpty));
    else
        segment.denseCells.resize(std::size_t(s.rows));
    for (std::size_t r = 0; r < lists; ++r) {
        if (const CharVec *cell = cellOf(table, r, at)) {
            ++nonEmpty;
            bytes += qint64(cell->size());
            if (s.sparse)
                segment.sparseCells.emplace_back(quint32(r), *cell);
            else
                segment.denseCells[r] = *cell;
        }
        if (!reportItem(progress, qint64(r), qint64(lists) - 1, offset)) {
            segment.clear();
            return false;
        }
    }
    // The totals are recomputed from the cells really copied. The sparse flag is saved across that
    // assignment because it must go on naming the container that was filled, since a restore picks
    // sparseCells or denseCells by it.
    const bool sparse = segment.sparse;
    static_cast<RemovedColStatistics &>(segment)
        = RemovedColStatistics::of(segment.rows, nonEmpty, bytes);
    segment.sparse = sparse;
    return true;
}

// What a restore overwrote, so that a stop can take every write back.
struct RestoreLog
{
    struct Cell
    {
        std::vector<CharVec> *list = nullptr;
        // Length of the list before the write, so that undo() also removes cells added just to
        // reach the index.
        std::size_t oldSize = 0;
        std::size_t index = 0;
        CharVec old;
    };
    std::vector<Cell> cells;

    // Runs newest first, so if one cell was written twice the oldest content ends up in place. The
    // swap comes before the resize because the resize may cut off the very cell being put back.
    void undo()
    {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            it->list->at(it->index).swap(it->old);
            it->list->resize(it->oldSize);
        }
        cells.clear();
    }
};

// Writes a segment into a table and logs each write. On a stop it returns false with the writes
// still in place; the caller must run the log's undo() itself.
bool restoreColSegment(Table &table, int index, std::size_t minimumLength,
                       const RemovedColSegment &segment, const UnitsProgress &progress,
                       qint64 offset, RestoreLog &log)
{
    if (index < 0)
        return true;
    const std::size_t at = std::size_t(index);
    const qint64 items = segment.itemCount();
    auto put = [&](std::size_t row, const CharVec &bytes) {
        // Empty cells of a dense segment leave the table's present content alone, and rows past
        // the end of the table are skipped, so callers grow the table beforehand.
        if (bytes.empty() || row >= table.size())
            return;
        std::vector<CharVec> &list = table[row];
        RestoreLog::Cell entry;
        entry.list = &list;
        entry.oldSize = list.size();
        entry.index = at;
        // A list that is too short grows to at least minimumLength. With index 3 and a minimum of
        // 10, an empty list becomes 10 cells long, and undo() takes it back to 0.
        if (list.size() <= at)
            list.resize(std::max(minimumLength, at + 1));
        // The swap puts the new bytes in the cell and leaves the previous content in the entry,
        // which is what undo() needs.
        entry.old = bytes;
        list[at].swap(entry.old);
        log.cells.push_back(std::move(entry));
    };
    for (qint64 n = 0; n < items; ++n) {
        if (segment.sparse) {
            const auto &[row, bytes] = segment.sparseCells[std::size_t(n)];
            put(row, bytes);
        } else {
            put(std::size_t(n), segment.denseCells[std::size_t(n)]);
        }
        if (!reportItem(progress, n, items - 1, offset))
            return false;
    }
    return true;
}

// A profile fits only if both the visible position and the raw column agree, as the mapping
// between them can change after the profile was made. A null profile never matches.
bool matches(const RemovedColProfile *profile, int col, int rawCol)
{
    return profile && profile->columnPosition == quint32(col) && profile->rawColumn == rawCol;
}

void stop(bool *stopped)
{
    if (stopped)
        *stopped = true;
}

} // namespace

// Works from the maintained statistics alone and reads no cells. Returns false when the position
// maps to no raw column; the profile then carries just the position and the negative raw index.
bool EditableDataContainer::profileRemovedCol(int col, RemovedColProfile &profile) const
{
    profile = RemovedColProfile();
    profile.columnPosition = quint32(col);
    const int rawCol = rawColIndex(col);
    profile.rawColumn = rawCol;
    if (rawCol < 0)
        return false;
    if (rawCol < loadedColCount) {
        profile.loadedColumn = true;
        profile.overlayEntries = statisticAt(baseCellCounts, rawCol);
        profile.overlayBytes = statisticAt(baseCellByteSums, rawCol);
        // The row count stays 0 when the overlay holds nothing for the column. The collect method
        // uses it as the overlay's share of the progress scale.
        profile.overlayRows = profile.overlayEntries > 0 ? loadedRowCount : 0;
        // Payload bytes plus a fixed charge per entry: 3 entries holding 120 bytes cost 120 + 3 *
        // sparseCellCost.
        profile.overlayCost = profile.overlayBytes
            + quint64(std::max(profile.overlayEntries, 0)) * RemovedColStatistics::sparseCellCost;
        profile.addedRowsOfLoadedColumn = segmentStatistics(
            addedRowsBaseCols.size(), statisticAt(addedRowsBaseCellCounts, rawCol),
            statisticAt(addedRowsBaseCellByteSums, rawCol));
    } else {
        // Added columns are numbered after the loaded ones, so with 10 loaded columns raw column
        // 12 is index 2 in the added tables.
        const int k = rawCol - loadedColCount;
        profile.addedColumn = true;
        profile.loadedRowsOfAddedColumn
            = segmentStatistics(addedColsOfBaseRows.size(), statisticAt(addedColsCellCounts, k),
                                statisticAt(addedColsCellByteSums, k));
        profile.addedRowsOfAddedColumn = segmentStatistics(
            addedRowsAddedCols.size(), statisticAt(addedRowsAddedColsCellCounts, k),
            statisticAt(addedRowsAddedColsCellByteSums, k));
    }
    return true;
}

// A false result has two meanings, told apart by stopped: false there means the column is not a
// loaded one, true means the callback ended the work and the outputs were cleared.
bool EditableDataContainer::collectLeftRemovedColData(
    int col, int &rawCol, RemovedOverlayCells &overlayCells, RemovedColSegment &addedRows,
    int *overlayRows, const RemovedColProfile *profile, const UnitsProgress &progress,
    bool *stopped) const
{
    if (stopped)
        *stopped = false;
    overlayCells.clear();
    addedRows.clear();
    if (overlayRows)
        *overlayRows = 0;
    rawCol = rawColIndex(col);
    if (rawCol < 0 || rawCol >= loadedColCount)
        return false;

    // A stale profile (another column, or one since remapped) is not trusted.
    const bool useProfile = matches(profile, col, rawCol) && profile->loadedColumn;
    RemovedColProfile own;
    if (!useProfile)
        profileRemovedCol(col, own);
    const RemovedColProfile &p = useProfile ? *profile : own;
    const qint32 rows = p.overlayRows;
    if (overlayRows)
        *overlayRows = rows;

    auto fail = [&] {
        overlayCells.clear();
        addedRows.clear();
        if (overlayRows)
            *overlayRows = 0;
        stop(stopped);
        return false;
    };
    if (p.overlayEntries > 0) {
        overlayCells.reserve(std::size_t(p.overlayEntries));
        // Each value is saved with its index in overlayValues, so a restore can write it back to
        // the same slot. Progress here counts rows, not entries, and entries whose index lies
        // outside overlayValues are skipped.
        for (const auto &[rawRow, index] : overlay.columnEntries(rawCol)) {
            if (index < overlayValues.size())
                overlayCells.emplace_back(index, overlayValues[index]);
            if (progress && (rawRow + 1 >= rows || rawRow % reportEvery == 0)
                && !progress(qint64(rawRow) + 1))
                return fail();
        }
        // Entries exist only for some rows, so this call brings progress to the full row count
        // before the added rows continue from there.
        if (progress && !progress(rows))
            return fail();
    }
    if (p.addedRowsOfLoadedColumn.nonEmpty > 0
        && !captureColSegment(addedRowsBaseCols, rawCol, &p.addedRowsOfLoadedColumn, progress, rows,
                              addedRows))
        return fail();
    return true;
}

bool EditableDataContainer::collectRightRemovedColData(int col, RemovedColSegment &loadedRows,
                                                       RemovedColSegment &addedRows,
                                                       const RemovedColProfile *profile,
                                                       const UnitsProgress &progress,
                                                       bool *stopped) const
{
    if (stopped)
        *stopped = false;
    loadedRows.clear();
    addedRows.clear();
    const int rawCol = rawColIndex(col);
    // Also turns away a position without a raw column, whose index is negative.
    if (rawCol < loadedColCount)
        return false;
    const int k = rawCol - loadedColCount;
    const bool useProfile = matches(profile, col, rawCol) && profile->addedColumn;
    RemovedColProfile own;
    if (!useProfile)
        profileRemovedCol(col, own);
    const RemovedColProfile &p = useProfile ? *profile : own;

    auto fail = [&] {
        loadedRows.clear();
        addedRows.clear();
        stop(stopped);
        return false;
    };
    if (p.loadedRowsOfAddedColumn.nonEmpty > 0
        && !captureColSegment(addedColsOfBaseRows, k, &p.loadedRowsOfAddedColumn, progress, 0,
                              loadedRows))
        return fail();
    const qint64 offset
        = useProfile ? p.loadedRowsOfAddedColumn.rows : qint64(addedColsOfBaseRows.size());
    if (p.addedRowsOfAddedColumn.nonEmpty > 0
        && !captureColSegment(addedRowsAddedCols, k, &p.addedRowsOfAddedColumn, progress, offset,
                              addedRows))
        return fail();
    return true;
}

// Takes the raw column, unlike its counterpart for added columns, which maps a position.
// Everything that can be stopped runs before the statistics are touched, so a failure has only
// cell data and container sizes to take back.
bool EditableDataContainer::restoreLeftRemovedColData(int rawCol,
                                                      const RemovedOverlayCells &overlayCells,
                                                      const RemovedColSegment &addedRows,
                                                      const UnitsProgress &progress, bool *stopped)
{
    if (stopped)
        *stopped = false;
    if (rawCol < 0 || rawCol >= loadedColCount)
        return false;

    const std::size_t oldValueCount = overlayValues.size();
    const std::size_t oldBaseRows = addedRowsBaseCols.size();
    const std::size_t oldAddedRows = addedRowsAddedCols.size();
    std::vector<std::pair<quint32, CharVec>> overwritten;
    overwritten.reserve(overlayCells.size());
    RestoreLog log;
    // The order matters: the log points into lists that the resizes below may destroy, so it is
    // undone first. Overwritten values go back newest first, and slots past oldValueCount need no
    // swap because the resize drops them.
    auto fail = [&] {
        log.undo();
        for (auto it = overwritten.rbegin(); it != overwritten.rend(); ++it) {
            if (it->first < oldValueCount)
                overlayValues[it->first].swap(it->second);
        }
        overlayValues.resize(oldValueCount);
        addedRowsBaseCols.resize(oldBaseRows);
        addedRowsAddedCols.resize(oldAddedRows);
        stop(stopped);
        return false;
    };

    quint64 overlayBytes = 0;
    const qint64 pairs = qint64(overlayCells.size());
    // Progress counts value pairs here, and the added rows continue after them: with 100 pairs,
    // the first added row reports 101.
    for (qint64 n = 0; n < pairs; ++n) {
        const auto &[index, bytes] = overlayCells[std::size_t(n)];
        if (index >= overlayValues.size())
            overlayValues.resize(std::size_t(index) + 1);
        CharVec value = bytes;
        overlayValues[index].swap(value);
        overwritten.emplace_back(index, std::move(value));
        overlayBytes += bytes.size();
        if (!reportItem(progress, n, pairs - 1, 0))
            return fail();
    }
    // Both added-row tables grow together, so every row the segment covers has a list in each of
    // them. A segment with 0 rows changes neither.
    if (addedRows.rows > 0) {
        const std::size_t rows = std::size_t(addedRows.rows);
        if (addedRowsBaseCols.size() < rows)
            addedRowsBaseCols.resize(rows);
        if (addedRowsAddedCols.size() < rows)
            addedRowsAddedCols.resize(rows);
        // A list that must grow gets the full loaded width at once, not just enough cells to reach
        // this column.
        if (!restoreColSegment(addedRowsBaseCols, rawCol, std::size_t(loadedColCount), addedRows,
                               progress, pairs, log))
            return fail();
    }

    const std::size_t c = std::size_t(rawCol);
    // Growing with zeros does not alter the meaning for other columns, since statisticAt already
    // reads a missing entry as zero.
    if (baseCellCounts.size() <= c)
        baseCellCounts.resize(c + 1, 0);
    if (baseCellByteSums.size() <= c)
        baseCellByteSums.resize(c + 1, 0);
    if (addedRowsBaseCellCounts.size() <= c)
        addedRowsBaseCellCounts.resize(c + 1, 0);
    if (addedRowsBaseCellByteSums.size() <= c)
        addedRowsBaseCellByteSums.resize(c + 1, 0);
    baseCellCounts[c] = clampedRows(overlayCells.size());
    baseCellByteSums[c] = overlayBytes;
    addedRowsBaseCellCounts[c] = std::max(addedRows.nonEmpty, 0);
    addedRowsBaseCellByteSums[c] = quint64(std::max<qint64>(addedRows.bytes, 0));
    return true;
}

// Restores an added column into the loaded rows first and the added rows second, under a single
// log, so a stop in the second part takes back the first as well.
bool EditableDataContainer::restoreRightRemovedColData(int col, const RemovedColSegment &loadedRows,
                                                       const RemovedColSegment &addedRows,
                                                       const UnitsProgress &progress, bool *stopped)
{
    if (stopped)
        *stopped = false;
    const int rawCol = rawColIndex(col);
    if (rawCol < loadedColCount)
        return false;
    const int k = rawCol - loadedColCount;
    const std::size_t at = std::size_t(k);

    const std::size_t oldBaseLists = addedColsOfBaseRows.size();
    const std::size_t oldBaseRows = addedRowsBaseCols.size();
    const std::size_t oldAddedRows = addedRowsAddedCols.size();
    RestoreLog log;
    auto fail = [&] {
        log.undo();
        addedColsOfBaseRows.resize(oldBaseLists);
        addedRowsBaseCols.resize(oldBaseRows);
        addedRowsAddedCols.resize(oldAddedRows);
        stop(stopped);
        return false;
    };

    // The table needs a list for each loaded row before the writes start, because
    // restoreColSegment skips rows it does not have and the log holds pointers into this table.
    if (addedColsOfBaseRows.size() < std::size_t(loadedRowCount))
        addedColsOfBaseRows.resize(std::size_t(loadedRowCount));
    if (!restoreColSegment(addedColsOfBaseRows, k, at + 1, loadedRows, progress, 0, log))
        return fail();
    if (addedRows.rows > 0) {
        const std::size_t rows = std::size_t(addedRows.rows);
        if (addedRowsBaseCols.size() < rows)
            addedRowsBaseCols.resize(rows);
        if (addedRowsAddedCols.size() < rows)
            addedRowsAddedCols.resize(rows);
        if (!restoreColSegment(addedRowsAddedCols, k, at + 1, addedRows, progress,
                               loadedRows.itemCount(), log))
            return fail();
    }

    if (addedColsCellCounts.size() <= at)
        addedColsCellCounts.resize(at + 1, 0);
    if (addedColsCellByteSums.size() <= at)
        addedColsCellByteSums.resize(at + 1, 0);
    if (addedRowsAddedColsCellCounts.size() <= at)
        addedRowsAddedColsCellCounts.resize(at + 1, 0);
    if (addedRowsAddedColsCellByteSums.size() <= at)
        addedRowsAddedColsCellByteSums.resize(at + 1, 0);
    // Set last, when no stop can happen any more. Negative counts or byte totals are stored as 0,
    // which also keeps the cast to an unsigned type from producing a huge number.
    addedColsCellCounts[at] = std::max(loadedRows.nonEmpty, 0);
    addedColsCellByteSums[at] = quint64(std::max<qint64>(loadedRows.bytes, 0));
    addedRowsAddedColsCellCounts[at] = std::max(addedRows.nonEmpty, 0);
    addedRowsAddedColsCellByteSums[at] = quint64(std::max<qint64>(addedRows.bytes, 0));
    return true;
}
