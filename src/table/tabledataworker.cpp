/*
 * Answers each job through a finished signal carrying true or false instead of a return value. The
 * capture of removed rows copies cells out of the table into records, polling for cancellation and
 * reporting progress as it goes. Its output vector belongs to the caller and is complete when the
 * signal says true and empty when a non-null vector comes with false. resetSortState stands apart:
 * it only resets fields and emits nothing.
 */
#include "table/tabledataworker.h"

#include "table/abstractdatacontainer.h"
#include "table/tabledata.h"

TableDataWorker::TableDataWorker(QObject *parent)
    : Worker(parent)
{ }

// INT_MAX is the largest int, so after the reset no index compares beyond the stop. The saved rows
// are dropped in the same step, leaving nothing from an earlier sort.
void TableDataWorker::resetSortState()
{
    sortStopIndex = INT_MAX;
    sortSavedRows.clear();
}

void TableDataWorker::captureRemovedRowsData(std::vector<RemovedRowData> *removedRows,
                                             const std::vector<int> *rawRowsToCapture,
                                             const TableData *data)
{
    startProgressTimer();
    // Tested on its own because the fail helper below dereferences removedRows.
    if (!removedRows) {
        Q_EMIT captureRemovedRowsFinishedSignal(false);
        return;
    }
    // Empties the output before signalling, so a listener told false never finds a half-filled
    // list.
    const auto fail = [&] {
        removedRows->clear();
        Q_EMIT captureRemovedRowsFinishedSignal(false);
    };
    if (!rawRowsToCapture || !data || !data->container) {
        fail();
        return;
    }
    removedRows->clear();
    removedRows->reserve(rawRowsToCapture->size());
    // With 4 rows the reported fractions are 0.25, 0.5, 0.75 and 1. An empty list skips the loop
    // and still finishes with true and no records.
    const float n = float(std::max<std::size_t>(1, rawRowsToCapture->size()));
    const std::vector<int> noCols;
    std::size_t i = 0;
    for (const int row : *rawRowsToCapture) {
        ++i;
        if (isCanceled()) {
            fail();
            return;
        }
        // One record is pushed for each requested row, even a repeated or out-of-range one, so
        // record k belongs to entry k of rawRowsToCapture.
        RemovedRowData record;
        record.rawRow = row;
        record.storageRow = -1;
        record.kind = 0;
        // A row outside the table has no cells, whatever the storage pads a read with.
        if (row >= 0 && row < data->container->rowCount())
            data->container->rowData(record.cells, row, false, 2, noCols);
        removedRows->push_back(std::move(record));
        // A false from updateProgress ends the job just like isCanceled does.
        if (isProgressDue() && !updateProgress(float(i) / n)) {
            fail();
            return;
        }
    }
    // The last report can fail too, in which case the completed capture is thrown away.
    if (!updateProgress(1.0f)) {
        fail();
        return;
    }
    Q_EMIT captureRemovedRowsFinishedSignal(true);
}

// Jobs without a body answer at once with false, so that a request never leaves its runner
// waiting.

void TableDataWorker::duplicateColsEditable(std::vector<std::vector<CharVec>> *,
                                            const std::vector<int> *, const TableData *)
{
    Q_EMIT duplicateColsFinishedSignal(false);
}

// Emits the same signal as duplicateColsEditable and the raw variant, so the signal alone does not
// tell a listener which of the three answered.
void TableDataWorker::setDuplicateColsDataEditable(const std::vector<std::vector<CharVec>> *,
                                                   const std::vector<int> *, TableData *)
{
    Q_EMIT duplicateColsFinishedSignal(false);
}

void TableDataWorker::setDuplicateColsDataEditableRaw(const std::vector<std::vector<CharVec>> *,
                                                      const std::vector<int> *, TableData *)
{
    Q_EMIT duplicateColsFinishedSignal(false);
}

void TableDataWorker::deleteDataColsEditable(const std::vector<int> *, EditableDataContainer *)
{
    Q_EMIT deleteDataColsFinishedSignal(false);
}

void TableDataWorker::insertRowsByBlocks(const IntPairVec *, TableData *)
{
    Q_EMIT insertRowsByBlocksFinishedSignal(false);
}

void TableDataWorker::duplicateRowsByRawPairs(const IntPairVec *, TableData *)
{
    Q_EMIT duplicateRowsByRawPairsFinishedSignal(false);
}

void TableDataWorker::duplicateColsByRawPairs(const IntPairVec *, TableData *)
{
    Q_EMIT duplicateColsByRawPairsFinishedSignal(false);
}

void TableDataWorker::insertColsByBlocks(const IntPairVec *, TableData *)
{
    Q_EMIT insertColsByBlocksFinishedSignal(false);
}

void TableDataWorker::removeRowsByBlocks(const std::vector<RemovedRowData> *, const IntPairVec *,
                                         TableData *)
{
    Q_EMIT removeRowsByBlocksFinishedSignal(false);
}

void TableDataWorker::restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> *,
                                                 const IntPairVec *, TableData *)
{
    Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(false);
}

void TableDataWorker::removeColsByBlocks(const IntPairVec *, TableData *)
{
    Q_EMIT removeColsByBlocksFinishedSignal(false);
}

void TableDataWorker::captureRemovedColsData(
    std::vector<RemovedColData> *, const std::vector<int> *,
    const std::vector<EditableDataContainer::RemovedColProfile> *,
    const std::vector<RemovedColWorkProfile> *, bool, const TableData *)
{
    Q_EMIT captureRemovedColsFinishedSignal(false);
}

void TableDataWorker::restoreRemovedColsData(const std::vector<RemovedColData> *, TableData *)
{
    Q_EMIT restoreRemovedColsFinishedSignal(false);
}
