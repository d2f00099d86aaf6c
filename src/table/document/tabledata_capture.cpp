#include "table/document/tabledata.h"

#include "table/storage/editabledatacontainer.h"
#include "table/document/tabledataworker.h"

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
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawCol(row, cells, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (row < 0 || row > rowCount)
        return true;
    if (rowCount >= maxTableIndex)
        return false;
    const int before = storage->rowCount();
    storage->insertRowWithData(row, cells);
    if (storage->rowCount() != before + 1)
        return false;
    shiftHiddenByOne(hiddenRows, row);
    ++rowCount;
    return true;
}

bool TableData::insertRawCol(int col, const std::vector<CharVec> &cells, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return insertRawRow(col, cells, true);
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (col < 0 || col > colCount)
        return true;
    if (colCount >= maxTableIndex)
        return false;
    const int before = storage->colCount();
    storage->insertColWithData(col, cells);
    if (storage->colCount() != before + 1)
        return false;
    shiftHiddenByOne(hiddenCols, col);
    ++colCount;
    return true;
}

bool TableData::reinsertRawRow(int row, int storageRow, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return false;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (row < 0 || row > rowCount)
        return true;
    if (storageRow < 0 || rowCount >= maxTableIndex || !storage->insertRawRow(row, storageRow))
        return false;
    shiftHiddenByOne(hiddenRows, row);
    ++rowCount;
    return true;
}

bool TableData::reinsertRawCol(int col, int storageCol, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition)
        return false;
    EditableDataContainer *storage = editableContainer();
    if (!storage)
        return false;
    if (col < 0 || col > colCount)
        return true;
    if (storageCol < 0 || colCount >= maxTableIndex || !storage->insertRawCol(col, storageCol))
        return false;
    shiftHiddenByOne(hiddenCols, col);
    ++colCount;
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
