/*
 * Inserts, removes, moves and reorders rows and columns by changing which raw index stands at
 * which position, and saves the cells of removed lines for undo. Raw indexes below the loaded
 * counts belong to cells read from the file, with their edits in the overlay; higher ones belong
 * to added lines, stored apart. Cells are captured while a row still has its position, then
 * released or restored by raw index once it has none. Raw counts grow with inserts and stay as
 * they are on removal, so a new line gets an index no removed line holds. Only deleteDataCols
 * lowers one, and raw column indexes noted before it may no longer fit.
 */
#include "table/storage/editabledatacontainer.h"

#include "core/utilities_references.h"

#include <algorithm>
#include <climits>

// Structure edits change only the row and column mappings: cell bytes stay where they are,
// so that undo can map removed rows and columns back by their raw index. Every row operation
// has a column twin; both go through the helpers below with their own mapping and counts.

namespace {

using FractionProgress = EditableDataContainer::FractionProgress;

// Reports units done as a whole percentage of total, only when it changes.
class PercentReporter
{
public:
    // A total of at least 1 keeps report from dividing by zero. The callback is held by reference,
    // so it has to outlive the reporter.
    PercentReporter(const FractionProgress &progress, qint64 total)
        : progress(progress)
        , total(std::max<qint64>(total, 1))
    { }

    // False means that the callback asked to stop. Without a callback, or while the percentage
    // stays the same, the result is true and nothing is called. With a total of 250, 5 units reach
    // 2 percent, 6 and 7 stay there unreported, and 8 reach 3.
    bool report(qint64 done)
    {
        if (!progress)
            return true;
        const int percent = int(std::clamp<qint64>(done * 100 / total, 0, 100));
        if (percent == last)
            return true;
        last = percent;
        return progress(float(percent) / 100.0f);
    }

    // Units that may pass between two reports without skipping a percentage.
    qint64 piece() const { return progress ? std::max<qint64>(1, total / 100) : INT_MAX; }

private:
    const FractionProgress &progress;
    qint64 total;
    // Starting from 0 means that 0 percent is not reported from here; the functions that use the
    // reporter send 0.0f themselves first, while a stop still costs nothing.
    int last = 0;
};

// New lines take the raw indexes from rawCount on, and a position beyond the end appends. With
// count 5 and rawCount 8, inserting 3 lines at position 2 maps positions 2 to 4 to raw 8 to 10 and
// leaves the counts at 8 and 11.
bool insertFresh(IndexMapping &mapping, int &count, int &rawCount, int position, int n)
{
    if (n <= 0 || position < 0)
        return false;
    // Added up as qint64 because the int sum could overflow. The raw count needs its own test:
    // after removals it is larger than count and reaches the limit first.
    if (qint64(count) + n > INT_MAX || qint64(rawCount) + n > INT_MAX)
        return false;
    mapping.insertRun(std::min(position, count), rawCount, n);
    rawCount += n;
    count += n;
    return true;
}

// A start beyond the end succeeds and removes nothing, and a run reaching past the end is cut: 5
// lines from position 8 of 10 remove 2. The raw count is not passed in, because removed raw
// indexes have to stay taken for their cells to be found again.
bool removePositions(IndexMapping &mapping, int &count, int position, int n)
{
    if (n < 1 || position < 0)
        return false;
    if (position < count) {
        const int removed = int(std::min<qint64>(n, qint64(count) - position));
        mapping.erase(position, removed);
        count -= removed;
    }
    return true;
}

// Maps a line in under a raw index the caller names, as putting back a removed line needs. INT_MAX
// is refused since raw + 1 would overflow. Raising rawCount above raw keeps insertFresh from
// giving the same index to a new line.
bool insertRawIndex(IndexMapping &mapping, int &count, int &rawCount, int position, int raw)
{
    if (position < 0 || raw < 0 || count == INT_MAX || raw == INT_MAX)
        return false;
    mapping.insertRun(std::min(position, mapping.size()), raw, 1);
    ++count;
    rawCount = std::max(rawCount, raw + 1);
    return true;
}

// Positions are those in the finished list, strictly ascending. The whole list is checked before
// anything is built, so a false result leaves the mapping and the counts unchanged.
bool insertRawIndexes(IndexMapping &mapping, int &count, int &rawCount,
                      const std::vector<std::pair<int, int>> &placements)
{
    const int oldCount = count;
    if (placements.empty() || mapping.size() != oldCount
        || qint64(oldCount) + qint64(placements.size()) >= qint64(INT_MAX))
        return false;
    int previous = -1;
    int newRawCount = rawCount;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto [position, raw] = placements[i];
        // With i lines already put back the list holds oldCount + i entries, so a larger position
        // would leave a gap. Together with the ascending order this keeps upTo below within the
        // old entries and never smaller than copied.
        if (raw < 0 || raw == INT_MAX || position <= previous
            || qint64(position) > qint64(oldCount) + qint64(i))
            return false;
        previous = position;
        newRawCount = std::max(newRawCount, raw + 1);
    }
    IndexMapping next;
    next.reserve(oldCount + int(placements.size()));
    int copied = 0;
    int inserted = 0;
    // For the old entries 0, 2, 4 and the placements (1, 1) and (3, 3), the first copies one old
    // entry and adds raw 1. The second has upTo = 3 - 1 = 2, copies one more and adds raw 3. The
    // tail then brings 4, giving 0, 1, 2, 3, 4.
    for (const auto &[position, raw] : placements) {
        // The old entries before this one: its final position less those put back before it.
        const int upTo = position - inserted;
        next.appendRange(mapping, copied, upTo - copied);
        copied = upTo;
        next.appendRun(raw, 1);
        ++inserted;
    }
    next.appendRange(mapping, copied, oldCount - copied);
    mapping = std::move(next);
    count = oldCount + inserted;
    rawCount = newRawCount;
    return true;
}

// Block positions refer to the table before the call, so earlier blocks do not shift later ones.
// With 4 lines and rawCount 4, the blocks (1, 2) and (3, 1) give the raw order 0, 4, 5, 1, 2, 6,
// 3. Blocks outside 0 to count, or without lines, are dropped; if none is left, the call succeeds
// and changes nothing.
bool insertByBlocks(IndexMapping &mapping, int &count, int &rawCount, const IntPairVec &blocks,
                    const FractionProgress &progress)
{
    std::vector<std::pair<int, qint64>> kept;
    for (const auto &[position, n] : blocks) {
        if (position >= 0 && position <= count && n > 0)
            kept.emplace_back(position, n);
    }
    if (kept.empty())
        return true;
    std::sort(kept.begin(), kept.end());
    std::vector<std::pair<int, qint64>> merged;
    qint64 total = 0;
    for (const auto &block : kept) {
        // Sorting has put blocks at the same position side by side, and they become one: (2, 1)
        // and (2, 3) insert 4 lines before old position 2.
        if (!merged.empty() && merged.back().first == block.first)
            merged.back().second += block.second;
        else
            merged.push_back(block);
        total += block.second;
    }
    // Counts and raw indexes must stay within int; such a request cannot be carried out.
    if (qint64(count) + total > INT_MAX || qint64(rawCount) + total > INT_MAX)
        return false;

    const int oldSize = count;
    IndexMapping next;
    next.reserve(int(oldSize + total));
    if (progress && !progress(0.0f))
        return false;
    PercentReporter reporter(progress, total + oldSize);
    const qint64 piece = reporter.piece();
    qint64 done = 0;
    int copied = 0;
    int fresh = rawCount;
    auto copyOld = [&](int upTo) {
        // Copying in pieces of about one percent lets a long run report and be stopped on the way.
        // Without a callback the piece is INT_MAX and one turn does it all.
        while (copied < upTo) {
            const int m = int(std::min<qint64>(upTo - copied, piece));
            // Positions beyond the mapping stand for themselves; appendRange keeps them so.
            next.appendRange(mapping, copied, m);
            copied += m;
            done += m;
            if (!reporter.report(done))
                return false;
        }
        return true;
    };
    auto addFresh = [&](qint64 n) {
        while (n > 0) {
            const int m = int(std::min(n, piece));
            next.appendRun(fresh, m);
            fresh += m;
            n -= m;
            done += m;
            if (!reporter.report(done))
                return false;
        }
        return true;
    };
    for (const auto &[position, n] : merged) {
        if (!copyOld(std::min(position, oldSize)) || !addFresh(n))
            return false;
    }
    if (!copyOld(oldSize))
        return false;
    // The mapping and both counts change only here, after the last point where the callback can
    // stop the work, so a stopped insert leaves the table as it was.
    mapping = std::move(next);
    rawCount = fresh;
    count = int(oldSize + total);
    return true;
}

// Each pair names its first and last line, both included, in either order; parts outside the table
// are cut off. Of 10 lines, the pairs (3, 1), (4, 5) and (8, 20) become 1 to 5 and 8 to 9, which
// removes 7 and keeps the old positions 0, 6 and 7. As in insertByBlocks, a stop leaves the
// mapping and the count untouched.
bool removeByBlocks(IndexMapping &mapping, int &count, const IntPairVec &blocks,
                    const FractionProgress &progress, int *removed)
{
    const int n = count;
    std::vector<std::pair<int, int>> spans;
    if (n > 0) {
        for (const auto &[a, b] : blocks) {
            int lo = std::min(a, b);
            int hi = std::max(a, b);
            if (hi < 0 || lo >= n)
                continue;
            spans.emplace_back(std::max(lo, 0), std::min(hi, n - 1));
        }
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> merged;
    qint64 total = 0;
    for (const auto &span : spans) {
        // Spans that overlap or touch are joined. Otherwise a line could be counted twice in
        // total, and the kept run before an overlapping span would get a negative length.
        if (!merged.empty() && span.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    for (const auto &[lo, hi] : merged)
        total += qint64(hi) - lo + 1;
    // This is the number of distinct lines inside the table, not the sum of the pairs, and it is
    // set to 0 when no pair reaches the table.
    if (removed)
        *removed = int(total);
    if (merged.empty())
        return true;

    IndexMapping next;
    next.reserve(int(n - total));
    const float x = float(std::max(n, 1));
    if (progress && !progress(0.0f))
        return false;
    int kept = 0;
    // kept is the first old position not yet dealt with, so the entries from there up to lo
    // survive and the next run starts after hi.
    for (const auto &[lo, hi] : merged) {
        next.appendRange(mapping, kept, lo - kept);
        kept = hi + 1;
        if (progress && !progress(std::min(x, float(hi) + 1.0f) / x))
            return false;
    }
    next.appendRange(mapping, kept, n - kept);
    if (progress && !progress(1.0f))
        return false;
    mapping = std::move(next);
    count = int(n - total);
    return true;
}

} // namespace

void EditableDataContainer::insertRowWithData(int position, std::vector<CharVec> data)
{
    if (!insertRows(position, 1))
        return;
    // The count has grown by now, so its last row is the new one when position lay beyond the end:
    // position 9 in a table of 5 rows inserts at 5, and min(9, 6 - 1) is 5.
    setRowData(std::min(position, currentRowCount - 1), std::move(data));
}

void EditableDataContainer::insertColWithData(int position, std::vector<CharVec> data)
{
    if (!insertCols(position, 1))
        return;
    setColData(std::min(position, currentColCount - 1), std::move(data));
}

void EditableDataContainer::insertRowsWithData(int position, std::vector<std::vector<CharVec>> data)
{
    if (data.empty() || position < 0 || data.size() > std::size_t(INT_MAX))
        return;
    // Rows asked for beyond the end arrive at the end, one after the other.
    const int first = std::min(position, currentRowCount);
    overlay.beginBatch();
    if (insertRows(position, int(data.size()))) {
        for (std::size_t i = 0; i < data.size(); ++i)
            setRowData(first + int(i), std::move(data[i]));
    }
    // Placed outside the condition so that the batch is also closed when the insert was refused.
    overlay.endBatch();
}

void EditableDataContainer::insertColsWithData(int position, std::vector<std::vector<CharVec>> data)
{
    if (data.empty() || position < 0 || data.size() > std::size_t(INT_MAX))
        return;
    // Read before insertCols raises the count. With 5 columns, position 9 and 2 new columns, this
    // gives 5; read afterwards it would give 7, past both new columns.
    const int first = std::min(position, currentColCount);
    overlay.beginBatch();
    if (insertCols(position, int(data.size()))) {
        for (std::size_t i = 0; i < data.size(); ++i)
            setColData(first + int(i), std::move(data[i]));
    }
    overlay.endBatch();
}

bool EditableDataContainer::insertRows(int position, int count)
{
    return insertFresh(rowMapping, currentRowCount, rawRowCount, position, count);
}

bool EditableDataContainer::insertCols(int position, int count)
{
    return insertFresh(colMapping, currentColCount, rawColCount, position, count);
}

bool EditableDataContainer::removeRows(int position, int count)
{
    return removePositions(rowMapping, currentRowCount, position, count);
}

bool EditableDataContainer::removeCols(int position, int count)
{
    return removePositions(colMapping, currentColCount, position, count);
}

void EditableDataContainer::copyRow(int from, int to)
{
    if (from < 0 || to < 0)
        return;
    // The whole row is read before the first write, so writing the target cannot change a cell
    // still to be copied.
    std::vector<CharVec> cells;
    cells.reserve(std::size_t(currentColCount));
    for (int col = 0; col < currentColCount; ++col)
        cells.push_back(cellBytes(from, col));
    setRowData(to, std::move(cells));
}

void EditableDataContainer::copyCol(int from, int to)
{
    if (from < 0 || to < 0)
        return;
    std::vector<CharVec> cells;
    cells.reserve(std::size_t(currentRowCount));
    for (int row = 0; row < currentRowCount; ++row)
        cells.push_back(cellBytes(row, from));
    setColData(to, std::move(cells));
}

// The raw index is tested before growRowsToReach is called, so a refused one does not enlarge the
// table. As in insertRawIndex, the raw count is then raised past it.
void EditableDataContainer::setRawRowIndex(int position, int rawIndex)
{
    if (position < 0 || rawIndex < 0 || rawIndex == INT_MAX || !growRowsToReach(position))
        return;
    rowMapping.set(position, rawIndex);
    rawRowCount = std::max(rawRowCount, rawIndex + 1);
}

void EditableDataContainer::setRawColIndex(int position, int rawIndex)
{
    if (position < 0 || rawIndex < 0 || rawIndex == INT_MAX || !growColsToReach(position))
        return;
    colMapping.set(position, rawIndex);
    rawColCount = std::max(rawColCount, rawIndex + 1);
}

bool EditableDataContainer::insertRawRow(int position, int rawIndex)
{
    return insertRawIndex(rowMapping, currentRowCount, rawRowCount, position, rawIndex);
}

bool EditableDataContainer::insertRawCol(int position, int rawIndex)
{
    return insertRawIndex(colMapping, currentColCount, rawColCount, position, rawIndex);
}

bool EditableDataContainer::insertRawRows(const std::vector<std::pair<int, int>> &placements)
{
    return insertRawIndexes(rowMapping, currentRowCount, rawRowCount, placements);
}

bool EditableDataContainer::insertRawCols(const std::vector<std::pair<int, int>> &placements)
{
    return insertRawIndexes(colMapping, currentColCount, rawColCount, placements);
}

void EditableDataContainer::moveRow(int from, int to)
{
    rowMapping.move(from, to);
}

void EditableDataContainer::moveCol(int from, int to)
{
    colMapping.move(from, to);
}

void EditableDataContainer::permuteRows(const std::vector<int> &order)
{
    rowMapping.permute(order);
}

void EditableDataContainer::permuteCols(const std::vector<int> &order)
{
    colMapping.permute(order);
}

bool EditableDataContainer::reorderLines(Axis axis, const std::vector<int> &permutation,
                                         bool revert)
{
    IndexMapping &mapping = axis == Axis::Row ? rowMapping : colMapping;
    if (!revert)
        return mapping.permute(permutation);
    std::vector<int> inverse;
    // Left empty for a list that is no permutation.
    Utilities::invertPermutation(permutation, inverse);
    // An invalid permutation leaves inverse empty, and the size test turns that into false before
    // the mapping is touched. For a valid one such as 2, 0, 1 the inverse is 1, 2, 0, which undoes
    // the forward call.
    return inverse.size() == permutation.size() && mapping.permute(inverse);
}

bool EditableDataContainer::insertRowsByBlocks(const IntPairVec &blocks,
                                               const FractionProgress &progress)
{
    return insertByBlocks(rowMapping, currentRowCount, rawRowCount, blocks, progress);
}

bool EditableDataContainer::insertColsByBlocks(const IntPairVec &blocks,
                                               const FractionProgress &progress)
{
    return insertByBlocks(colMapping, currentColCount, rawColCount, blocks, progress);
}

bool EditableDataContainer::removeRowsByBlocks(const IntPairVec &blocks,
                                               const FractionProgress &progress, int *removed)
{
    return removeByBlocks(rowMapping, currentRowCount, blocks, progress, removed);
}

bool EditableDataContainer::removeColsByBlocks(const IntPairVec &blocks,
                                               const FractionProgress &progress, int *removed)
{
    return removeByBlocks(colMapping, currentColCount, blocks, progress, removed);
}

// Has to run before the row is removed, since it finds the raw row through the position. baseCells
// takes the edited cells of the loaded area and addedCells the cells outside it. Both are keyed by
// column position, so release and restore expect the columns in the same arrangement as here.
bool EditableDataContainer::captureRemovedRowCells(int row, int &rawRow, CapturedCells &baseCells,
                                                   CapturedCells &addedCells) const
{
    baseCells.clear();
    addedCells.clear();
    rawRow = rawRowIndex(row);
    if (rawRow < 0)
        return false;
    for (int col = 0; col < currentColCount; ++col) {
        const int rawCol = rawColIndex(col);
        if (rawCol < 0)
            continue;
        if (rawRow < loadedRowCount && rawCol < loadedColCount) {
            // An unedited loaded cell keeps its bytes in the buffer; nothing to copy.
            const quint32 index = overlay.lookup(rawRow, rawCol);
            // An edit that emptied the cell is kept too, for without it the value from the file
            // would come back on restore.
            if (index < overlayValues.size())
                baseCells.emplace_back(col, overlayValues[index]);
        } else {
            CharVec bytes = storedCellBytes(rawRow, rawCol);
            if (!bytes.empty())
                addedCells.emplace_back(col, std::move(bytes));
        }
    }
    return true;
}

// Only the column positions of the captures are used here, not their bytes. Edited loaded cells
// are reverted and added ones overwritten with an empty value; a column that no longer maps is
// passed over.
bool EditableDataContainer::releaseRemovedRowCells(int rawRow, const CapturedCells &baseCells,
                                                   const CapturedCells &addedCells)
{
    if (rawRow < 0)
        return false;
    overlay.beginBatch();
    if (rawRow < loadedRowCount) {
        for (const auto &[col, bytes] : baseCells) {
            // A column put back fresh since the capture keeps the cell outside the file.
            const int rawCol = rawColIndex(col);
            if (rawCol >= 0 && rawCol < loadedColCount)
                revertBaseCell(rawRow, rawCol);
            else if (rawCol >= 0)
                writeStoredCell(rawRow, rawCol, CharVec());
        }
    }
    for (const auto &[col, bytes] : addedCells) {
        const int rawCol = rawColIndex(col);
        if (rawCol >= 0)
            writeStoredCell(rawRow, rawCol, CharVec());
    }
    overlay.endBatch();
    return true;
}

// Works by raw row, so the row need not have a position yet. Columns that no longer map are
// skipped without making the result false; only a failed write does that.
bool EditableDataContainer::restoreRemovedRowCells(int rawRow, const CapturedCells &baseCells,
                                                   const CapturedCells &addedCells)
{
    if (rawRow < 0)
        return false;
    bool all = true;
    overlay.beginBatch();
    if (rawRow < loadedRowCount) {
        for (const auto &[col, bytes] : baseCells) {
            const int rawCol = rawColIndex(col);
            // The write comes before the && so that it also runs after an earlier failure; the
            // other way round, one failed cell would keep the later ones from being restored.
            if (rawCol >= 0)
                all = writeStoredCell(rawRow, rawCol, bytes) && all;
        }
    }
    for (const auto &[col, bytes] : addedCells) {
        const int rawCol = rawColIndex(col);
        if (rawCol >= 0)
            all = writeStoredCell(rawRow, rawCol, bytes) && all;
    }
    overlay.endBatch();
    return all;
}

bool EditableDataContainer::isLoadedRow(int row) const
{
    const int rawRow = rawRowIndex(row);
    return rawRow >= 0 && rawRow < loadedRowCount;
}

namespace {

// Returns, in ascending order, the raw indexes below rawCount that no position shows: with 5 raw
// lines and the mapping 0, 3, 1 these are 2 and 4. mapOrSelf covers a mapping that holds fewer
// entries than there are positions.
std::vector<int> unmappedRawIndexes(const IndexMapping &mapping, int positions, int rawCount)
{
    std::vector<char> mapped(std::size_t(std::max(rawCount, 0)), 0);
    for (int position = 0; position < positions; ++position) {
        const int raw = mapping.mapOrSelf(position);
        if (raw >= 0 && raw < rawCount)
            mapped[std::size_t(raw)] = 1;
    }
    std::vector<int> unmapped;
    for (int raw = 0; raw < rawCount; ++raw) {
        if (!mapped[std::size_t(raw)])
            unmapped.push_back(raw);
    }
    return unmapped;
}

} // namespace

std::vector<int> EditableDataContainer::unlinkedRawRows() const
{
    return unmappedRawIndexes(rowMapping, currentRowCount, rawRowCount);
}

std::vector<int> EditableDataContainer::unlinkedRawCols() const
{
    return unmappedRawIndexes(colMapping, currentColCount, rawColCount);
}

// Takes raw indexes, so it also reaches cells whose row or column has no position.
CharVec EditableDataContainer::rawCellValue(int rawRow, int rawCol) const
{
    if (rawRow < 0 || rawCol < 0)
        return {};
    // A lookup result outside overlayValues means that the cell has no edit. Its value then comes
    // from the loaded bytes, which still carry their quoting and are unquoted here.
    if (rawRow < loadedRowCount && rawCol < loadedColCount
        && (overlay.isEmpty() || overlay.lookup(rawRow, rawCol) >= overlayValues.size()))
        return unquoteCell(rawCellBytes(rawRow, rawCol), loadParsingStandard, codeUnitSize,
                           encodedQuote, encodedDoubledQuote, encoding);
    return storedCellBytes(rawRow, rawCol);
}

// Cells are keyed by raw column, unlike in captureRemovedRowCells, because unlinked columns have
// no position. A later change of the column order therefore does not affect the restore. Cells
// that read as empty are left out.
void EditableDataContainer::captureUnlinkedCellsOfRow(int row, const std::vector<int> &rawCols,
                                                      CapturedCells &cells) const
{
    cells.clear();
    const int rawRow = row >= 0 && row < currentRowCount ? rawRowIndex(row) : -1;
    if (rawRow < 0)
        return;
    for (const int rawCol : rawCols) {
        CharVec bytes = rawCellValue(rawRow, rawCol);
        if (!bytes.empty())
            cells.emplace_back(rawCol, std::move(bytes));
    }
}

void EditableDataContainer::captureUnlinkedCellsOfCol(int col, const std::vector<int> &rawRows,
                                                      CapturedCells &cells) const
{
    cells.clear();
    const int rawCol = col >= 0 && col < currentColCount ? rawColIndex(col) : -1;
    if (rawCol < 0)
        return;
    for (const int rawRow : rawRows) {
        CharVec bytes = rawCellValue(rawRow, rawCol);
        if (!bytes.empty())
            cells.emplace_back(rawRow, std::move(bytes));
    }
}

bool EditableDataContainer::restoreUnlinkedCellsOfRow(int row, const CapturedCells &cells)
{
    // With nothing captured there is nothing to write, so this succeeds even for a row that is not
    // in the table.
    if (cells.empty())
        return true;
    const int rawRow = row >= 0 && row < currentRowCount ? rawRowIndex(row) : -1;
    if (rawRow < 0)
        return false;
    bool all = true;
    overlay.beginBatch();
    for (const auto &[rawCol, bytes] : cells)
        all = writeStoredCell(rawRow, rawCol, bytes) && all;
    overlay.endBatch();
    return all;
}

bool EditableDataContainer::restoreUnlinkedCellsOfCol(int col, const CapturedCells &cells)
{
    if (cells.empty())
        return true;
    const int rawCol = col >= 0 && col < currentColCount ? rawColIndex(col) : -1;
    if (rawCol < 0)
        return false;
    bool all = true;
    overlay.beginBatch();
    for (const auto &[rawRow, bytes] : cells)
        all = writeStoredCell(rawRow, rawCol, bytes) && all;
    overlay.endBatch();
    return all;
}

// For loaded columns only; the storage of added ones is dropped by deleteDataCols. Because the
// overlay entries stay, an edited cell reads as empty afterwards and does not fall back to its
// value from the file.
bool EditableDataContainer::releaseRemovedColCells(int rawCol)
{
    if (rawCol < 0 || rawCol >= loadedColCount)
        return false;
    // The entries stay, pointing at empty values: the undo record holds the bytes.
    for (const auto &[rawRow, index] : overlay.columnEntries(rawCol)) {
        // Swapping with a new vector gives the memory back, which clear would not promise.
        if (index < overlayValues.size())
            CharVec().swap(overlayValues[index]);
    }
    for (std::vector<CharVec> &row : addedRowsBaseCols) {
        if (std::size_t(rawCol) < row.size())
            CharVec().swap(row[std::size_t(rawCol)]);
    }
    const std::size_t c = std::size_t(rawCol);
    if (c < baseCellCounts.size())
        baseCellCounts[c] = 0;
    if (c < baseCellByteSums.size())
        baseCellByteSums[c] = 0;
    if (c < addedRowsBaseCellCounts.size())
        addedRowsBaseCellCounts[c] = 0;
    if (c < addedRowsBaseCellByteSums.size())
        addedRowsBaseCellByteSums[c] = 0;
    return true;
}

// Takes raw indexes, not positions. Unknown and repeated ones are dropped, but a single column
// that is still mapped or was loaded from the file refuses the whole call before anything is
// changed.
bool EditableDataContainer::deleteDataCols(const std::vector<int> &cols,
                                           const FractionProgress &progress)
{
    // Indexes never handed out hold nothing; deleting them would lower the raw column count
    // below columns still in use, and the next inserted column would share their storage.
    std::vector<int> doomed;
    doomed.reserve(cols.size());
    for (const int col : cols) {
        if (col >= 0 && col < rawColCount)
            doomed.push_back(col);
    }
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    if (doomed.empty())
        return true;
    // The mapping can be shorter or longer than the column count; the larger of the two covers
    // every position that might still show a doomed column.
    const int positions = std::max(currentColCount, colMapping.size());
    for (int col = 0; col < positions; ++col) {
        if (std::binary_search(doomed.begin(), doomed.end(), colMapping.mapOrSelf(col)))
            return false;
    }
    // The list is sorted, so testing its smallest index is enough to know that no loaded column is
    // in it.
    if (doomed.front() < loadedColCount)
        return false;

    const qint64 lists = qint64(addedColsOfBaseRows.size()) + qint64(addedRowsAddedCols.size());
    const qint64 total = qint64(doomed.size()) * std::max<qint64>(1, lists);
    if (progress && !progress(0.0f))
        return false;
    // From here on a stop is no longer honoured: a column left half erased, or a mapping not
    // renumbered, would corrupt the table. Reports still go out.
    PercentReporter reporter(progress, total);
    qint64 done = 0;
    auto eraseFrom = [&](std::vector<std::vector<CharVec>> &table, std::size_t k) {
        for (std::vector<CharVec> &list : table) {
            // A row's list may end before this column, in which case it holds no cell to erase.
            if (k < list.size())
                list.erase(list.begin() + std::ptrdiff_t(k));
            reporter.report(++done);
        }
    };
    auto eraseStatistic = [](auto &values, std::size_t k) {
        if (k < values.size())
            values.erase(values.begin() + std::ptrdiff_t(k));
    };
    // Goes from the highest index down, so that an erased entry does not shift those still to go.
    // With 3 loaded columns and raw 4 and 6 doomed, k is 3 and then 1; in ascending order, erasing
    // 1 first would make 3 hit the entry of raw 7.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        const std::size_t k = std::size_t(*it - loadedColCount);
        eraseFrom(addedColsOfBaseRows, k);
        eraseFrom(addedRowsAddedCols, k);
        // Without lists eraseFrom reports nothing, while total counts one unit for each column, so
        // that unit is reported here.
        if (lists == 0)
            reporter.report(++done);
        eraseStatistic(addedColsCellCounts, k);
        eraseStatistic(addedColsCellByteSums, k);
        eraseStatistic(addedRowsAddedColsCellCounts, k);
        eraseStatistic(addedRowsAddedColsCellByteSums, k);
        rawColCount = std::max(loadedColCount, rawColCount - 1);
    }
    // Every raw column above a deleted one moves down by the number of deleted ones below it,
    // as if each deletion had renumbered the mapping in turn.
    IndexMapping renumbered;
    renumbered.reserve(colMapping.size());
    for (int col = 0; col < colMapping.size(); ++col) {
        const int raw = colMapping.map(col);
        // Counts the deleted indexes below raw: with 4 and 6 deleted, raw 2 stays, 5 becomes 4 and
        // 7 becomes 5. No mapped column equals a deleted one, as the check above refused that
        // case.
        const auto below = std::lower_bound(doomed.begin(), doomed.end(), raw) - doomed.begin();
        renumbered.appendRun(raw - int(below), 1);
    }
    colMapping = std::move(renumbered);
    if (progress)
        progress(1.0f);
    return true;
}
