/*
 * Changes the row and column structure of a table while keeping the storage, the line count and
 * the sorted hidden list in step. The storage changes first, and count and hidden list follow only
 * if it agrees, so a refusal leaves both as they were. Methods with an ignoreTransposition
 * argument swap the axis at most once: on a transposed table they call their twin with true, which
 * keeps it from swapping back. Visible positions are turned into data indexes before the storage
 * sees them. The ByBlocks methods with an async argument run as jobs through runJob; the others
 * work on the calling thread.
 */
#include "table/document/tabledata.h"

#include "core/utilities_references.h"
#include "table/storage/editabledatacontainer.h"
#include "table/document/tabledataworker.h"

#include <algorithm>

// Inserting and removing rows and columns. Every row operation has a column twin; both go
// through the helpers below with their own count, hidden list and storage calls, so the two
// axes cannot drift apart. The hidden lists hold data indexes and follow every change: an
// insertion before p moves the entries at or after p up, a removal drops the removed entries
// and moves the others down by the removed indexes below them.

namespace {

using FractionCallback = TableData::FractionCallback;
using BlockInsert
    = bool (EditableDataContainer::*)(const IntPairVec &,
                                      const EditableDataContainer::FractionProgress &);

// hidden must be sorted ascending for the binary search, and it stays sorted because the whole
// tail moves by the same amount. With hidden 2, 5, 7, from 5 and by 3, the result is 2, 8, 10.
void shiftHidden(std::vector<int> &hidden, int from, int by)
{
    for (auto it = std::lower_bound(hidden.begin(), hidden.end(), from); it != hidden.end(); ++it)
        *it += by;
}

// Input that asks for nothing or lies out of range is not an error: it returns true and changes
// nothing, so true alone does not prove that lines were added. An index equal to count is allowed
// and appends.
bool insertIndexes(EditableDataContainer &storage, bool rows, int &count, std::vector<int> &hidden,
                   int index, int n)
{
    if (n < 1 || index < 0 || index > count)
        return true;
    // Added in 64 bits, since count + n could overflow an int before the comparison.
    if (qint64(count) + n > qint64(TableData::maxTableIndex))
        return false;
    if (!(rows ? storage.insertRows(index, n) : storage.insertCols(index, n)))
        return false;
    shiftHidden(hidden, index, n);
    count += n;
    return true;
}

// Blocks are pairs of position and number of lines, and all positions refer to the table as it was
// before the insertion. The insert argument selects the storage call for rows or columns. On
// false, hidden and count are unchanged.
bool insertBlocks(EditableDataContainer &storage, BlockInsert insert, int &count,
                  std::vector<int> &hidden, const IntPairVec &blocks,
                  const FractionCallback &progress)
{
    if (blocks.empty())
        return true;
    IntPairVec kept;
    for (const auto &block : blocks) {
        // A position equal to count appends. Unusable blocks are skipped one by one and do not
        // fail the rest.
        if (block.first >= 0 && block.first <= count && block.second >= 1)
            kept.push_back(block);
    }
    if (kept.empty())
        return true;
    // The merge below compares a block only with the last one kept, so equal positions have to be
    // neighbours, and the walk over hidden needs ascending positions.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    IntPairVec merged;
    qint64 total = 0;
    for (const auto &block : kept) {
        total += block.second;
        // A table this size cannot be indexed; the storage would refuse it as well.
        if (qint64(count) + total > qint64(TableData::maxTableIndex))
            return false;
        // Blocks at the same position become one: (3, 2) and (3, 1) turn into (3, 3). The limit
        // was checked just before, so the sum cannot exceed it.
        if (!merged.empty() && merged.back().first == block.first)
            merged.back().second += block.second;
        else
            merged.push_back(block);
    }
    if (total < 1)
        return true;

    // The new hidden list is built before the storage is touched, so running out of memory here
    // leaves everything unchanged. One pass is enough because both lists are sorted. With hidden
    // 1, 4 and blocks (2, 3), (4, 1), the entry 1 stays, while 4 lies at or after both blocks and
    // becomes 8.
    std::vector<int> shifted;
    shifted.reserve(hidden.size());
    qint64 sum = 0;
    std::size_t cursor = 0;
    for (const int h : hidden) {
        // A block placed exactly at a hidden line pushes that line up, hence the <=; shiftHidden
        // treats an equal index the same way.
        while (cursor < merged.size() && merged[cursor].first <= h)
            sum += merged[cursor++].second;
        shifted.push_back(int(h + sum));
    }
    if (!(storage.*insert)(merged, progress))
        return false;
    hidden = std::move(shifted);
    count = int(count + total);
    return true;
}

// Drops the entries from index up to but not including index + n and closes the gap. With hidden
// 2, 5, 9, index 4 and n 3, the 5 goes and the 9 becomes 6. The sum cannot overflow because
// removeIndexes has already limited n to the end of the data.
void removeFromHidden(std::vector<int> &hidden, int index, int n)
{
    auto first = std::lower_bound(hidden.begin(), hidden.end(), index);
    auto last = std::lower_bound(first, hidden.end(), index + n);
    // Has to run before the erase, which invalidates last.
    for (auto it = last; it != hidden.end(); ++it)
        *it -= n;
    hidden.erase(first, last);
}

bool removeIndexes(EditableDataContainer &storage, bool rows, int &count, std::vector<int> &hidden,
                   int index, int n)
{
    // Unlike an insertion, index must be below count, as there is no line at count to remove.
    if (n < 1 || index < 0 || index >= count)
        return true;
    // A removal that runs past the end is shortened: with count 10, index 8 and n 5, only 2 lines
    // go.
    n = int(std::min<qint64>(n, qint64(count) - index));
    if (!(rows ? storage.removeRows(index, n) : storage.removeCols(index, n)))
        return false;
    removeFromHidden(hidden, index, n);
    count -= n;
    return true;
}

// Here a block is a pair of first and last index, both included, unlike the position and number of
// an insertion. Reversed blocks and blocks that start outside the data are skipped;
// normalizeRemovalBlocks is more lenient and swaps or clips them.
bool removeBlocks(EditableDataContainer &storage, bool rows, int &count, std::vector<int> &hidden,
                  const IntPairVec &blocks)
{
    if (blocks.empty() || count < 1)
        return true;
    IntPairVec kept;
    for (const auto &[first, last] : blocks) {
        if (first >= 0 && last >= first && first < count)
            kept.emplace_back(first, std::min(last, count - 1));
    }
    if (kept.empty())
        return true;
    // total must count each line once and dropRemovedFromHidden needs ascending blocks without
    // overlap, so overlapping input has to be merged first.
    const IntPairVec merged = Utilities::mergeIntPairs(std::move(kept));
    qint64 total = 0;
    for (const auto &[first, last] : merged)
        total += qint64(last) - first + 1;
    const bool removed = rows ? storage.removeRowsByBlocks(merged, {}, nullptr)
                              : storage.removeColsByBlocks(merged, {}, nullptr);
    if (!removed)
        return false;
    TableData::dropRemovedFromHidden(hidden, merged);
    count = int(count - total);
    return true;
}

// n visible positions from the one at data index firstRaw on, as runs of consecutive data indexes;
// the runs stop at the end of the data.
IntPairVec visibleRuns(int n, const std::vector<int> &hidden, int count, int firstRaw, int &covered)
{
    // With n 3, hidden 4, 5, count 10 and firstRaw 3, the runs are (3, 3) and (6, 7) and covered
    // is 3. Fewer than n positions are covered when the data ends first.
    IntPairVec runs;
    covered = 0;
    int raw = firstRaw;
    auto next = std::lower_bound(hidden.begin(), hidden.end(), raw);
    for (int i = 0; i < n && raw < count; ++i) {
        if (!runs.empty() && runs.back().second == raw - 1)
            runs.back().second = raw;
        else
            runs.emplace_back(raw, raw);
        ++covered;
        ++raw;
        // Steps past entries already behind raw, such as firstRaw itself if it is listed.
        // Otherwise the loop below would stay stuck on that entry and later hidden lines would end
        // up in the runs.
        while (next != hidden.end() && *next < raw)
            ++next;
        while (next != hidden.end() && *next == raw) {
            ++raw;
            ++next;
        }
    }
    return runs;
}

} // namespace

EditableDataContainer *TableData::editableContainer() const
{
    // The storage belongs to the load thread until the load ends: every structure edit and
    // every job that changes cells refuses meanwhile, as with a storage that cannot change.
    if (loadRunning)
        return nullptr;
    // The cast gives null both for a missing container and for a storage of another type, so
    // callers need a single check.
    return dynamic_cast<EditableDataContainer *>(container);
}

// Brings pairs in any order, reversed, overlapping or partly outside, into ascending, separate
// spans within 0 to count - 1. With count 10, the pairs (5, 3), (6, 20), (-2, 0) become (0, 0) and
// (3, 9), and covered is 8.
IntPairVec TableData::normalizeRemovalBlocks(const IntPairVec &blocks, int count, int &covered)
{
    covered = 0;
    IntPairVec spans;
    if (count <= 0)
        return spans;
    for (const auto &[a, b] : blocks) {
        const int lo = std::min(a, b);
        const int hi = std::max(a, b);
        if (hi < 0 || lo >= count)
            continue;
        spans.emplace_back(std::max(lo, 0), std::min(hi, count - 1));
    }
    std::sort(spans.begin(), spans.end());
    IntPairVec joined;
    qint64 total = 0;
    for (const auto &span : spans) {
        // The + 1 also joins spans that merely touch, such as (3, 5) and (6, 9). The larger end
        // must win, because a span that starts later may end earlier, like (3, 4) after (2, 9).
        if (!joined.empty() && qint64(span.first) <= qint64(joined.back().second) + 1)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    for (const auto &[lo, hi] : joined)
        total += qint64(hi) - lo + 1;
    covered = int(total);
    return joined;
}

// Both lists must be ascending and the blocks must not overlap. With hidden 1, 4, 8 and the block
// (3, 5), the 1 stays, the 4 is dropped and the 8 becomes 5.
void TableData::dropRemovedFromHidden(std::vector<int> &hidden, const IntPairVec &blocks)
{
    std::vector<int> kept;
    kept.reserve(hidden.size());
    std::size_t b = 0;
    qint64 below = 0;
    for (const int h : hidden) {
        // Only blocks that end before h count in full. A block that contains h stays current,
        // since the next hidden entry may lie in it too.
        while (b < blocks.size() && blocks[b].second < h) {
            below += qint64(blocks[b].second) - blocks[b].first + 1;
            ++b;
        }
        if (b < blocks.size() && blocks[b].first <= h)
            continue;
        kept.push_back(int(h - below));
    }
    hidden = std::move(kept);
}

bool TableData::insertRows(int visibleRow, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertCols(visibleRow, count, true);
    if (!editableContainer())
        return false;
    return insertRawRows(getRawRowIndex(visibleRow, true), count, true);
}

bool TableData::insertCols(int visibleCol, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    // Goes straight to the raw twin, which makes its own check for an editable storage.
    if (transposed && !ignoreTransposition)
        return insertRawRows(getRawRowIndex(visibleCol, true), count, true);
    if (!editableContainer())
        return false;
    return insertRawCols(getRawColIndex(visibleCol, true), count, true);
}

bool TableData::insertRawRows(int row, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawCols(row, count, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    // insertIndexes also returns true when it ignored its input; comparing the counts keeps the
    // size signal for real changes.
    const int before = rowCount;
    if (!insertIndexes(*storage, true, rowCount, hiddenRows, row, count))
        return false;
    if (rowCount != before)
        emitTableSize();
    return true;
}

bool TableData::insertRawCols(int col, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawRows(col, count, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const int before = colCount;
    if (!insertIndexes(*storage, false, colCount, hiddenCols, col, count))
        return false;
    if (colCount != before)
        emitTableSize();
    return true;
}

// Works at once on the calling thread, without the gate or the nested loop that insertRowsByBlocks
// goes through.
bool TableData::insertRawRowBlocks(const IntPairVec &blocks, bool ignoreTransposition,
                                   const FractionCallback &progress)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawColBlocks(blocks, true, progress);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    return insertBlocks(*storage, &EditableDataContainer::insertRowsByBlocks, rowCount, hiddenRows,
                        blocks, progress);
}

bool TableData::insertRawColBlocks(const IntPairVec &blocks, bool ignoreTransposition,
                                   const FractionCallback &progress)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawRowBlocks(blocks, true, progress);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    return insertBlocks(*storage, &EditableDataContainer::insertColsByBlocks, colCount, hiddenCols,
                        blocks, progress);
}

// count means visible rows: hidden rows lying between them stay in the table. For that reason the
// removal goes to the storage as several runs and not as one range.
bool TableData::removeRows(int visibleRow, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeCols(visibleRow, count, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (count < 1 || visibleRow < 0)
        return true;
    const int first = getRawRowIndex(visibleRow, true);
    if (first >= rowCount)
        return true;
    int removed = 0;
    const IntPairVec runs = visibleRuns(count, hiddenRows, rowCount, first, removed);
    // One pass over the mapping for every run; without a callback it cannot stop.
    if (!storage->removeRowsByBlocks(runs, {}, nullptr))
        return false;
    dropRemovedFromHidden(hiddenRows, runs);
    // Uses the number of rows actually covered, which is below count when the request reaches past
    // the end.
    rowCount -= removed;
    emitTableSize();
    return true;
}

bool TableData::removeCols(int visibleCol, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeRows(visibleCol, count, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (count < 1 || visibleCol < 0)
        return true;
    const int first = getRawColIndex(visibleCol, true);
    if (first >= colCount)
        return true;
    int removed = 0;
    const IntPairVec runs = visibleRuns(count, hiddenCols, colCount, first, removed);
    if (!storage->removeColsByBlocks(runs, {}, nullptr))
        return false;
    dropRemovedFromHidden(hiddenCols, runs);
    colCount -= removed;
    emitTableSize();
    return true;
}

// Takes consecutive data rows, so hidden rows in the range are removed as well, in contrast to
// removeRows.
bool TableData::removeRawRows(int row, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeRawCols(row, count, true);
    EditableDataContainer *storage = editableContainer();
    return storage && removeIndexes(*storage, true, rowCount, hiddenRows, row, count);
}

bool TableData::removeRawCols(int col, int count, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeRawRows(col, count, true);
    EditableDataContainer *storage = editableContainer();
    return storage && removeIndexes(*storage, false, colCount, hiddenCols, col, count);
}

bool TableData::removeRawRowBlocks(const IntPairVec &blocks, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeRawColBlocks(blocks, true);
    EditableDataContainer *storage = editableContainer();
    return storage && removeBlocks(*storage, true, rowCount, hiddenRows, blocks);
}

bool TableData::removeRawColBlocks(const IntPairVec &blocks, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return removeRawRowBlocks(blocks, true);
    EditableDataContainer *storage = editableContainer();
    return storage && removeBlocks(*storage, false, colCount, hiddenCols, blocks);
}

// The worker reads blocks through its address, so the vector must stay unchanged until this
// returns, even while the nested loop runs other code.
bool TableData::insertRowsByBlocks(const IntPairVec &blocks, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &insertRowsByBlocksResult, &TableData::endInsertRowsByBlocksLoopSignal,
        [&] { Q_EMIT insertRowsByBlocksSignal(&blocks, this); },
        [&] { syncWorker->insertRowsByBlocks(&blocks, this); });
}

bool TableData::insertColsByBlocks(const IntPairVec &blocks, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &insertColsByBlocksResult, &TableData::endInsertColsByBlocksLoopSignal,
        [&] { Q_EMIT insertColsByBlocksSignal(&blocks, this); },
        [&] { syncWorker->insertColsByBlocks(&blocks, this); });
}

// False can mean that the worker did not complete, that a load was running, or that the document
// was deleted during the wait.
bool TableData::removeColsByBlocks(const IntPairVec &blocks, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &removeColsByBlocksResult, &TableData::endRemoveColsByBlocksLoopSignal,
        [&] { Q_EMIT removeColsByBlocksSignal(&blocks, this); },
        [&] { syncWorker->removeColsByBlocks(&blocks, this); });
}

// Uses container directly, so a storage that is not editable can be cleared too; the load check
// that editableContainer would make is therefore repeated here. The counts and hidden lists are
// not touched.
void TableData::clearData()
{
    StatusBarStatsInvalidationGuard guard(this);
    if (!container || loadRunning)
        return;
    container->clear();
    container->lineEndingsSeen = 0;
}
