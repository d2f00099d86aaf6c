/*
 * Copies and moves rows and columns, either directly on the editable storage or as jobs that
 * runJob gives to a worker. The methods for a single row or column take visible indexes, turn them
 * into data indexes, and swap rows for columns when the table is transposed; the raw pair methods
 * take data indexes as given. A target past the end grows the storage first. A pair run that fails
 * or is stopped through its callback keeps the copies already made.
 */
#include "table/tabledata.h"

#include "table/editabledatacontainer.h"
#include "table/tabledataworker.h"

#include <algorithm>
#include <cstdlib>

// Copies and moves of rows and columns. None of them changes the hidden lists: hidden rows
// keep their data indexes and their contents, only visible rows are rotated around them.

namespace {

// The data index of the first visible index: the length of the hidden run from index 0.
int leadingHiddenRun(const std::vector<int> &hidden)
{
    // hidden is strictly increasing from 0 up, so hidden[i] == i exactly on that run.
    int lo = 0;
    // With hidden {0, 1, 2, 5, 7}: position 2 holds 2, so lo becomes 3; position 4 holds 7 and
    // position 3 holds 5, so hi falls to 3 and data index 3 is the first visible one. An empty
    // list gives 0.
    int hi = int(hidden.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (hidden[std::size_t(mid)] == mid)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// v + k without overflow; beyond the int range nothing can be addressed anyway.
int offsetIndex(int v, int k)
{
    const qint64 sum = qint64(v) + k;
    // -1 stands for any place before the start and maxTableIndex for any past the end: 2 offset by
    // -5 is -3 and gives -1.
    return int(std::clamp<qint64>(sum, -1, qint64(TableData::maxTableIndex)));
}

} // namespace

// Copies a visible row over the one offset places away. In a transposed table a visible row is a
// stored column, so the call goes to duplicateCol; passing true keeps the two from calling each
// other without end.
bool TableData::duplicateRow(int visibleRow, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return duplicateCol(visibleRow, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const int source = getRawRowIndex(visibleRow, true);
    // A target before the first visible row is raised to that row: with data rows 0 to 2 hidden,
    // an offset leading above the start writes to row 3 and leaves the hidden ones alone.
    const int target = std::max(getRawRowIndex(offsetIndex(visibleRow, offset), true),
                                leadingHiddenRun(hiddenRows));
    if (source >= maxTableIndex || target >= maxTableIndex)
        return false;
    // Source 3 and target 10 need 11 rows. The source counts too, so that both rows exist before
    // the copy.
    const int needed = std::max(source, target) + 1;
    if (storage->rowCount() < needed && !storage->setRowCount(needed))
        return false;
    storage->copyRow(source, target);
    return true;
}

// Mirrors duplicateRow, and a transposed table reaches each through the other, so a change to the
// limits or the growth belongs in both.
bool TableData::duplicateCol(int visibleCol, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return duplicateRow(visibleCol, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const int source = getRawColIndex(visibleCol, true);
    const int target = std::max(getRawColIndex(offsetIndex(visibleCol, offset), true),
                                leadingHiddenRun(hiddenCols));
    if (source >= maxTableIndex || target >= maxTableIndex)
        return false;
    const int needed = std::max(source, target) + 1;
    if (storage->colCount() < needed && !storage->setColCount(needed))
        return false;
    storage->copyCol(source, target);
    return true;
}

// Moves a visible row by offset places; the visible rows it passes each shift by one to close the
// gap. The stepwise path at the end only reassigns raw row indexes and copies no cells.
bool TableData::moveRow(int visibleRow, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return moveCol(visibleRow, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const int to = offsetIndex(visibleRow, offset);
    const int c = getRawRowIndex(visibleRow, true);
    const int d = getRawRowIndex(to, true);
    // A target before the first visible row (or a source outside the data) has no data row:
    // the rotation would point row -1 at the moved storage and lose it.
    if (c < 0 || c >= rowCount || d < 0 || d >= maxTableIndex)
        return false;
    // The storage must hold d before its mapping changes: with 5 rows, none hidden, moving row 3
    // by 4 gives d = 7 and 8 rows. If growing fails, nothing has moved yet.
    if (d >= rowCount) {
        if (!storage->setRowCount(d + 1))
            return false;
        rowCount = d + 1;
        emitTableSize();
    }
    // Moving down with no hidden row in between, the data distance equals offset and one storage
    // call does it. Moving up, offset is negative and never passes this test, so the loop below
    // does it, hidden rows or not.
    if (offset >= std::abs(c - d)) {
        storage->moveRow(c, d);
        return true;
    }
    // Set aside because the first step overwrites the entry of c. With data row 2 hidden and
    // visible row 0 moved by 2, c is 0 and d is 3: row 0 takes the entry of row 1, row 1 that of
    // row 3, and row 3 the saved one, while row 2 keeps its own.
    const int moving = storage->rawRowIndex(c);
    const int step = offset > 0 ? 1 : -1;
    for (int i = visibleRow; i != to; i += step)
        storage->setRawRowIndex(getRawRowIndex(i, true),
                                storage->rawRowIndex(getRawRowIndex(i + step, true)));
    storage->setRawRowIndex(d, moving);
    return true;
}

// The counterpart of moveRow on the column mapping, with the same order: check, grow, then rotate.
bool TableData::moveCol(int visibleCol, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return moveRow(visibleCol, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const int to = offsetIndex(visibleCol, offset);
    const int c = getRawColIndex(visibleCol, true);
    const int d = getRawColIndex(to, true);
    if (c < 0 || c >= colCount || d < 0 || d >= maxTableIndex)
        return false;
    if (d >= colCount) {
        if (!storage->setColCount(d + 1))
            return false;
        colCount = d + 1;
        emitTableSize();
    }
    if (offset >= std::abs(c - d)) {
        storage->moveCol(c, d);
        return true;
    }
    const int moving = storage->rawColIndex(c);
    const int step = offset > 0 ? 1 : -1;
    // Each visible column takes the entry of its neighbour in the direction of the move, which has
    // not been overwritten yet; walking the other way would spread one entry over the whole range.
    for (int i = visibleCol; i != to; i += step)
        storage->setRawColIndex(getRawColIndex(i, true),
                                storage->rawColIndex(getRawColIndex(i + step, true)));
    storage->setRawColIndex(d, moving);
    return true;
}

// Copies in the order given, so a later pair can have as its source a row that an earlier pair
// wrote. A transposed table is refused, not redirected as in duplicateRow, unless
// ignoreTransposition is set.
bool TableData::duplicateRawRowPairs(const IntPairVec &pairs, bool ignoreTransposition,
                                     const FractionCallback &progress)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (pairs.empty())
        return true;
    if (transposed && !ignoreTransposition)
        return false;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const qint64 n = qint64(pairs.size());
    if (progress && !progress(0.0f))
        return false;
    // 0 has just been reported, so the next call comes at 1 percent or more.
    int last = 0;
    qint64 i = 0;
    for (const auto &[source, target] : pairs) {
        ++i;
        if (source < 0 || target < 0 || source >= maxTableIndex || target >= maxTableIndex)
            return false;
        const int needed = std::max(source, target) + 1;
        if (storage->rowCount() < needed && !storage->setRowCount(needed))
            return false;
        storage->copyRow(source, target);
        if (progress) {
            // With 1000 pairs the callback runs after every tenth, with 3 pairs after each, at 33,
            // 66 and 100. Answering false at 100 still makes the result false, though all pairs
            // are copied.
            const int percent = int(std::clamp<qint64>(i * 100 / n, 0, 100));
            if (percent != last) {
                last = percent;
                if (!progress(float(percent) / 100.0f))
                    return false;
            }
        }
    }
    return true;
}

bool TableData::duplicateRawColPairs(const IntPairVec &pairs, bool ignoreTransposition,
                                     const FractionCallback &progress)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (pairs.empty())
        return true;
    if (transposed && !ignoreTransposition)
        return false;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    // The row count is taken once so that the total stays fixed. Without the floor of 1, a table
    // with no rows would make the total 0 and the percentage divide by it.
    const int rows = std::max(0, storage->rowCount());
    const qint64 total = qint64(std::max(rows, 1)) * qint64(pairs.size());
    qint64 done = 0;
    // -1 equals no percentage, so the first report() sends 0.
    int last = -1;
    auto report = [&] {
        if (!progress)
            return true;
        const int percent = int(std::clamp<qint64>(done * 100 / total, 0, 100));
        if (percent == last)
            return true;
        last = percent;
        return progress(float(percent) / 100.0f);
    };
    if (!report())
        return false;
    for (const auto &[source, target] : pairs) {
        if (source < 0 || target < 0 || source >= maxTableIndex || target >= maxTableIndex)
            return false;
        const int needed = std::max(source, target) + 1;
        if (storage->colCount() < needed && !storage->setColCount(needed))
            return false;
        // There are no cells to copy, but the columns have been grown; one step per pair still
        // brings done up to total.
        if (rows == 0) {
            ++done;
            if (!report())
                return false;
        }
        for (int row = 0; row < rows; ++row) {
            // Progress counts cells here, not pairs: 4 rows and 2 pairs make a total of 8, and the
            // third cell reports 37.
            storage->setCellBytes(row, target, storage->cellBytes(row, source));
            ++done;
            if (!report())
                return false;
        }
    }
    return true;
}

// The worker gets the caller's vector by address, which holds because runJob returns only when the
// job has ended.
bool TableData::duplicateRowsByRawPairs(const IntPairVec &pairs, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &duplicateRowsByRawPairsResult, &TableData::endDuplicateRowsByRawPairsLoopSignal,
        [&] { Q_EMIT duplicateRowsByRawPairsSignal(&pairs, this); },
        [&] { syncWorker->duplicateRowsByRawPairs(&pairs, this); });
}

bool TableData::duplicateColsByRawPairs(const IntPairVec &pairs, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &duplicateColsByRawPairsResult, &TableData::endDuplicateColsByRawPairsLoopSignal,
        [&] { Q_EMIT duplicateColsByRawPairsSignal(&pairs, this); },
        [&] { syncWorker->duplicateColsByRawPairs(&pairs, this); });
}

bool TableData::duplicateCols(std::vector<std::vector<CharVec>> &duplicatedColsData,
                              const std::vector<int> &sourceColsModel, bool async)
{
    // Emptied even when no columns are asked for, so the caller never sees data of an earlier
    // call.
    duplicatedColsData.clear();
    if (sourceColsModel.empty())
        return true;
    return runJob(
        async, &duplicateColsResult, &TableData::endDuplicateColsLoopSignal,
        [&] { Q_EMIT duplicateColsEditableSignal(&duplicatedColsData, &sourceColsModel, this); },
        [&] { syncWorker->duplicateColsEditable(&duplicatedColsData, &sourceColsModel, this); });
}

bool TableData::setDuplicateColsData(const std::vector<int> &targetColsRaw,
                                     const std::vector<std::vector<CharVec>> &duplicatedColsData,
                                     bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    // One entry of data belongs to each target column; a mismatch is refused before a job starts.
    if (targetColsRaw.size() != duplicatedColsData.size())
        return false;
    // Uses the same result flag and end signal as duplicateCols, so the two must not overlap.
    return runJob(
        async, &duplicateColsResult, &TableData::endDuplicateColsLoopSignal,
        [&] {
            Q_EMIT setDuplicateColsDataEditableRawSignal(&duplicatedColsData, &targetColsRaw, this);
        },
        [&] {
            syncWorker->setDuplicateColsDataEditableRaw(&duplicatedColsData, &targetColsRaw, this);
        });
}
