#include "table/document/tabledata.h"

#include "table/document/tabledataworker.h"
#include "table/storage/editabledatacontainer.h"

#include <algorithm>

// Capturing and restoring removed rows and columns: the runners of the jobs and the
// single-row and single-column insertions a restore is built from.

namespace {

void shiftHiddenByOne(std::vector<int> &hidden, int from)
{
    for (auto it = std::lower_bound(hidden.begin(), hidden.end(), from); it != hidden.end(); ++it)
        ++*it;
}

} // namespace

bool TableData::insertRawRow(int row, const std::vector<CharVec> &cells, bool ignoreTransposition)
{
    return insertRawSection(Axis::Row, row, cells, ignoreTransposition);
}

bool TableData::insertRawCol(int col, const std::vector<CharVec> &cells, bool ignoreTransposition)
{
    return insertRawSection(Axis::Column, col, cells, ignoreTransposition);
}

bool TableData::insertRawSection(Axis axis, int index, const std::vector<CharVec> &cells,
                                 bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawSection(otherAxis(axis), index, cells, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const bool rows = axis == Axis::Row;
    int &count = rows ? rowCount : colCount;
    if (index < 0 || index > count)
        return true;
    if (count >= maxTableIndex)
        return false;
    const int before = rows ? storage->rowCount() : storage->colCount();
    if (rows)
        storage->insertRowWithData(index, cells);
    else
        storage->insertColWithData(index, cells);
    if ((rows ? storage->rowCount() : storage->colCount()) != before + 1)
        return false;
    shiftHiddenByOne(rows ? hiddenRows : hiddenCols, index);
    ++count;
    return true;
}

std::vector<int> TableData::unlinkedRawLinesAcross(Axis axis) const
{
    const EditableDataContainer *storage = editableContainer();
    if (!storage)
        return {};
    const bool dataRow = (axis == Axis::Row) != transposed;
    return dataRow ? storage->unlinkedRawCols() : storage->unlinkedRawRows();
}

void TableData::captureUnlinkedCells(Axis axis, int index, const std::vector<int> &across,
                                     EditableDataContainer::CapturedCells &cells) const
{
    cells.clear();
    const EditableDataContainer *storage = editableContainer();
    if (!storage || across.empty())
        return;
    if ((axis == Axis::Row) != transposed)
        storage->captureUnlinkedCellsOfRow(index, across, cells);
    else
        storage->captureUnlinkedCellsOfCol(index, across, cells);
}

bool TableData::restoreUnlinkedCells(Axis axis, int index,
                                     const EditableDataContainer::CapturedCells &cells,
                                     bool ignoreTransposition)
{
    if (cells.empty())
        return true;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    StatusBarStatsInvalidationGuard guard(this);
    const bool dataRow = (axis == Axis::Row) != (transposed && !ignoreTransposition);
    return dataRow ? storage->restoreUnlinkedCellsOfRow(index, cells)
                   : storage->restoreUnlinkedCellsOfCol(index, cells);
}

bool TableData::reinsertRawRow(int row, int storageRow, bool ignoreTransposition)
{
    return reinsertRawSection(Axis::Row, row, storageRow, ignoreTransposition);
}

bool TableData::reinsertRawCol(int col, int storageCol, bool ignoreTransposition)
{
    return reinsertRawSection(Axis::Column, col, storageCol, ignoreTransposition);
}

bool TableData::reinsertRawSection(Axis axis, int index, int storageIndex, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return false;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    const bool rows = axis == Axis::Row;
    int &count = rows ? rowCount : colCount;
    if (index < 0 || index > count)
        return true;
    if (storageIndex < 0 || count >= maxTableIndex)
        return false;
    const bool inserted = rows ? storage->insertRawRow(index, storageIndex)
                               : storage->insertRawCol(index, storageIndex);
    if (!inserted)
        return false;
    shiftHiddenByOne(rows ? hiddenRows : hiddenCols, index);
    ++count;
    return true;
}

std::vector<HeldLine> TableData::holdLines(Axis axis, int first, int count) const
{
    const EditableDataContainer *storage = editableContainer();
    const bool storageRows = (axis == Axis::Row) != transposed;
    const int lines = storageRows ? rowCount : colCount;
    if (!storage || first < 0 || count < 0 || qint64(first) + count > lines)
        return {};
    const std::vector<int> across = unlinkedRawLinesAcross(axis);
    std::vector<HeldLine> held;
    held.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int line = first + i;
        const int index = storageRows ? storage->rawRowIndex(line) : storage->rawColIndex(line);
        if (index < 0)
            return {};
        HeldLine &h = held[std::size_t(i)];
        if (storageRows || index < storage->loadedColCount)
            h.storageLine = index;
        else
            captureUnlinkedCells(axis, line, across, h.unlinkedCells);
    }
    return held;
}

bool TableData::putBackLines(Axis axis, int first, const std::vector<HeldLine> &lines)
{
    const Axis storageAxis = transposed ? otherAxis(axis) : axis;
    int line = first;
    for (const HeldLine &held : lines) {
        const bool back = held.storageLine >= 0
            ? reinsertRawSection(storageAxis, line, held.storageLine, true)
            : insertRawSection(storageAxis, line, {}, true)
                && restoreUnlinkedCells(axis, line, held.unlinkedCells);
        if (!back)
            return false;
        ++line;
    }
    return true;
}

bool TableData::removeRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                   const IntPairVec &rowIndexPairsRaw, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &removeRowsByBlocksResult, &TableData::endRemoveRowsByBlocksLoopSignal,
        [&] { Q_EMIT removeRowsByBlocksSignal(&removedRows, &rowIndexPairsRaw, this); },
        [&] { syncWorker->removeRowsByBlocks(&removedRows, &rowIndexPairsRaw, this); });
}

bool TableData::restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                           const IntPairVec &rowIndexPairsRaw, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &restoreRemovedRowsByBlocksResult,
        &TableData::endRestoreRemovedRowsByBlocksLoopSignal,
        [&] { Q_EMIT restoreRemovedRowsByBlocksSignal(&removedRows, &rowIndexPairsRaw, this); },
        [&] { syncWorker->restoreRemovedRowsByBlocks(&removedRows, &rowIndexPairsRaw, this); });
}

bool TableData::captureRemovedColsData(
    std::vector<RemovedColData> &removedCols, const std::vector<int> &rawColsToCapture,
    const std::vector<EditableDataContainer::RemovedColProfile> &removedColProfiles,
    const std::vector<RemovedColWorkProfile> &removedColWorkProfiles, bool saveAfterEachEdit,
    bool async)
{
    if (rawColsToCapture.size() != removedColProfiles.size()
        || rawColsToCapture.size() != removedColWorkProfiles.size())
        return false;
    return runJob(
        async, &captureRemovedColsResult, &TableData::endCaptureRemovedColsLoopSignal,
        [&] {
            Q_EMIT captureRemovedColsDataSignal(&removedCols, &rawColsToCapture,
                                                &removedColProfiles, &removedColWorkProfiles,
                                                saveAfterEachEdit, this);
        },
        [&] {
            syncWorker->captureRemovedColsData(&removedCols, &rawColsToCapture, &removedColProfiles,
                                               &removedColWorkProfiles, saveAfterEachEdit, this);
        });
}

bool TableData::restoreRemovedColsData(const std::vector<RemovedColData> &removedCols, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    return runJob(
        async, &restoreRemovedColsResult, &TableData::endRestoreRemovedColsLoopSignal,
        [&] { Q_EMIT restoreRemovedColsDataSignal(&removedCols, this); },
        [&] { syncWorker->restoreRemovedColsData(&removedCols, this); });
}

bool TableData::deleteDataCols(const std::vector<int> &storageCols, bool async)
{
    StatusBarStatsInvalidationGuard guard(this);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (!async)
        return storage->deleteDataCols(storageCols, {});
    return runJob(
        true, &deleteDataColsResult, &TableData::endDeleteDataColsLoopSignal,
        [&] { Q_EMIT deleteDataColsEditableSignal(&storageCols, storage); }, [] {});
}
