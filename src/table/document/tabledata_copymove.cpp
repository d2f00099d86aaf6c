#include "table/document/tabledata.h"

#include "table/document/tabledataworker.h"
#include "table/storage/editabledatacontainer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

// Copies and moves of rows and columns. None of them changes the hidden lists: hidden rows
// keep their data indexes and their contents, only visible rows are rotated around them.

namespace {

// The data index of the first visible index: the length of the hidden run from index 0.
int leadingHiddenRun(const std::vector<int> &hidden)
{
    // hidden is strictly increasing from 0 up, so hidden[i] == i exactly on that run.
    int lo = 0;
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
    return int(std::clamp<qint64>(sum, -1, qint64(TableData::maxTableIndex)));
}

} // namespace

bool TableData::duplicateRow(int visibleRow, int offset, bool ignoreTransposition)
{
    return duplicateSection(Axis::Row, visibleRow, offset, ignoreTransposition);
}

bool TableData::duplicateCol(int visibleCol, int offset, bool ignoreTransposition)
{
    return duplicateSection(Axis::Column, visibleCol, offset, ignoreTransposition);
}

bool TableData::duplicateSection(Axis axis, int visible, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return duplicateSection(otherAxis(axis), visible, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const bool rows = axis == Axis::Row;
    auto rawIndex = [&](int v) { return rows ? getRawRowIndex(v, true) : getRawColIndex(v, true); };
    const int source = rawIndex(visible);
    const int target = std::max(rawIndex(offsetIndex(visible, offset)),
                                leadingHiddenRun(rows ? hiddenRows : hiddenCols));
    if (source >= maxTableIndex || target >= maxTableIndex)
        return false;
    // An empty line past the data copied onto another one past it changes nothing; growing
    // the storage for it would add lines the table does not count, and a save would write
    // them. A filter makes a visible index past its rows land there.
    const int dataCount = rows ? rowCount : colCount;
    if (source >= dataCount && target >= dataCount)
        return true;
    const int needed = std::max(source, target) + 1;
    const int storageBefore = rows ? storage->rowCount() : storage->colCount();
    if (rows) {
        if (storageBefore < needed && !storage->setRowCount(needed))
            return false;
        storage->copyRow(source, target);
    } else {
        if (storageBefore < needed && !storage->setColCount(needed))
            return false;
        storage->copyCol(source, target);
    }
    // The lines grown to reach an empty source past the data hold nothing the table counts.
    if (source >= dataCount && storageBefore < needed)
        rows ? storage->setRowCount(storageBefore) : storage->setColCount(storageBefore);
    return true;
}

namespace {

// What a move needs of one axis, so rows and columns share one rotation.
struct MoveAxis
{
    std::function<int(int)> dataIndex; // visible index to data index
    int &count;
    std::function<bool(int)> growStorage;
    std::function<void()> announceSize;
    std::function<void(int, int)> moveMapping;
    std::function<int(int)> rawIndex;
    std::function<void(int, int)> setRawIndex;
};

// One mapping move when no hidden section lies between source and target; otherwise the visible
// sections in between each take their neighbour's storage, so hidden ones stay where they are.
bool moveOnAxis(const MoveAxis &axis, int visible, int offset, int to, int maxIndex)
{
    const int c = axis.dataIndex(visible);
    const int d = axis.dataIndex(to);
    // A target before the first visible section (or a source outside the data) has no data
    // index: the rotation would point index -1 at the moved storage and lose it.
    if (c < 0 || c >= axis.count || d < 0 || d >= maxIndex)
        return false;
    if (d >= axis.count) {
        if (!axis.growStorage(d + 1))
            return false;
        axis.count = d + 1;
        axis.announceSize();
    }
    if (offset >= std::abs(c - d)) {
        axis.moveMapping(c, d);
        return true;
    }
    const int moving = axis.rawIndex(c);
    const int step = offset > 0 ? 1 : -1;
    for (int i = visible; i != to; i += step)
        axis.setRawIndex(axis.dataIndex(i), axis.rawIndex(axis.dataIndex(i + step)));
    axis.setRawIndex(d, moving);
    return true;
}

} // namespace

bool TableData::moveRow(int visibleRow, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return moveCol(visibleRow, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const MoveAxis axis {
        [this](int v) { return getRawRowIndex(v, true); },
        rowCount,
        [storage](int n) { return storage->setRowCount(n); },
        [this] { emitTableSize(); },
        [storage](int from, int to) { storage->moveRow(from, to); },
        [storage](int i) { return storage->rawRowIndex(i); },
        [storage](int i, int raw) { storage->setRawRowIndex(i, raw); },
    };
    return moveOnAxis(axis, visibleRow, offset, offsetIndex(visibleRow, offset), maxTableIndex);
}

bool TableData::moveCol(int visibleCol, int offset, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return moveRow(visibleCol, offset, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const MoveAxis axis {
        [this](int v) { return getRawColIndex(v, true); },
        colCount,
        [storage](int n) { return storage->setColCount(n); },
        [this] { emitTableSize(); },
        [storage](int from, int to) { storage->moveCol(from, to); },
        [storage](int i) { return storage->rawColIndex(i); },
        [storage](int i, int raw) { storage->setRawColIndex(i, raw); },
    };
    return moveOnAxis(axis, visibleCol, offset, offsetIndex(visibleCol, offset), maxTableIndex);
}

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
    const int rows = std::max(0, storage->rowCount());
    const qint64 total = qint64(std::max(rows, 1)) * qint64(pairs.size());
    qint64 done = 0;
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
        if (rows == 0) {
            ++done;
            if (!report())
                return false;
        }
        for (int row = 0; row < rows; ++row) {
            storage->setCellBytes(row, target, storage->cellBytes(row, source));
            ++done;
            if (!report())
                return false;
        }
    }
    return true;
}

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
    if (targetColsRaw.size() != duplicatedColsData.size())
        return false;
    return runJob(
        async, &duplicateColsResult, &TableData::endDuplicateColsLoopSignal,
        [&] {
            Q_EMIT setDuplicateColsDataEditableRawSignal(&duplicatedColsData, &targetColsRaw, this);
        },
        [&] {
            syncWorker->setDuplicateColsDataEditableRaw(&duplicatedColsData, &targetColsRaw, this);
        });
}
