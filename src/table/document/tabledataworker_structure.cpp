#include "table/document/tabledataworker.h"

#include "table/storage/abstractdatacontainer.h"
#include "table/storage/editabledatacontainer.h"
#include "table/document/tabledata.h"

#include <algorithm>
#include <climits>

// The structure jobs of a table document: inserting and removing blocks of rows and columns,
// restoring removed ones, capturing removed columns, freeing removed added columns and the
// copies. A job that changes the table either changes all of it or nothing when it is
// cancelled: once its first change is made it runs to the end, and it reports success then
// even if the cancel flag went up meanwhile, because the document has changed.

namespace {

// Cells between two looks at the cancel flag and the progress clock in the cell loops.
constexpr int cellCheckEvery = 1024;

// Puts the records back at their final positions with one pass over the storage's mapping and
// moves the hidden lines below them down, as one insertion per record in turn would, where each
// of those insertions rebuilds the mapping. Kind 0 records take fresh raw indexes in their
// order, as those insertions hand them out; their cells are the caller's to write. The records
// must be whole and their positions strictly ascending; otherwise nothing changes and the
// caller goes record by record. On a transposed table the records are data columns, which only
// kind 0 records can describe.
bool reinsertInOnePass(TableData &data, EditableDataContainer &storage,
                       const std::vector<RemovedRowData> &records)
{
    const bool rows = !data.transposed;
    int &count = rows ? data.rowCount : data.colCount;
    const int oldCount = count;
    if (records.empty() || (rows ? storage.rowCount() : storage.colCount()) != oldCount
        || qint64(oldCount) + qint64(records.size()) >= qint64(TableData::maxTableIndex))
        return false;
    qint64 fresh = rows ? storage.rawRowCount : storage.rawColCount;
    std::vector<std::pair<int, int>> placements;
    placements.reserve(records.size());
    for (const RemovedRowData &record : records) {
        if (record.kind < 0 || record.kind > 3 || (!rows && record.kind != 0))
            return false;
        if (record.kind == 0) {
            if (fresh >= INT_MAX)
                return false;
            placements.emplace_back(record.rawRow, int(fresh++));
        } else {
            placements.emplace_back(record.rawRow, record.storageRow);
            fresh = std::max<qint64>(fresh, qint64(record.storageRow) + 1);
        }
    }
    if (!(rows ? storage.insertRawRows(placements) : storage.insertRawCols(placements)))
        return false;

    // An old hidden line h moves down by the lines put back at old positions at or before it.
    std::vector<int> &hiddenLines = rows ? data.hiddenRows : data.hiddenCols;
    std::vector<int> hidden;
    hidden.reserve(hiddenLines.size());
    std::size_t cursor = 0;
    for (const int h : hiddenLines) {
        while (cursor < records.size() && records[cursor].rawRow - int(cursor) <= h)
            ++cursor;
        hidden.push_back(h + int(cursor));
    }
    hiddenLines = std::move(hidden);
    count = rows ? storage.rowCount() : storage.colCount();
    return true;
}

} // namespace

void TableDataWorker::insertRowsByBlocks(const IntPairVec *blocks, TableData *data)
{
    startProgressTimer();
    if (!blocks || !data) {
        Q_EMIT insertRowsByBlocksFinishedSignal(false);
        return;
    }
    const bool done = data->insertRawRowBlocks(*blocks, false, [this](float fraction) {
        return !isCanceled() && updateProgress(fraction);
    });
    if (done)
        updateProgress(1.0f);
    Q_EMIT insertRowsByBlocksFinishedSignal(done);
}

void TableDataWorker::insertColsByBlocks(const IntPairVec *blocks, TableData *data)
{
    startProgressTimer();
    if (!blocks || !data) {
        Q_EMIT insertColsByBlocksFinishedSignal(false);
        return;
    }
    const bool done = data->insertRawColBlocks(*blocks, false, [this](float fraction) {
        return !isCanceled() && updateProgress(fraction);
    });
    if (done)
        updateProgress(1.0f);
    Q_EMIT insertColsByBlocksFinishedSignal(done);
}

void TableDataWorker::removeColsByBlocks(const IntPairVec *blocks, TableData *data)
{
    startProgressTimer();
    EditableDataContainer *storage = data ? data->editableContainer() : nullptr;
    if (!blocks || !storage || isCanceled()) {
        Q_EMIT removeColsByBlocksFinishedSignal(false);
        return;
    }
    StatusBarStatsInvalidationGuard guard(data);
    int covered = 0;
    const IntPairVec normalized
        = TableData::normalizeRemovalBlocks(*blocks, data->getDataColCount(false), covered);
    // The storage removal changes all or nothing; a stop asked for through the callback keeps
    // the old mapping.
    const auto progress = [this](float fraction) {
        if (!isProgressDue() && fraction < 1.0f)
            return true;
        return updateProgress(fraction);
    };
    // On a transposed table the displayed columns are data rows.
    const bool rows = data->transposed;
    int removed = 0;
    const bool done = rows ? storage->removeRowsByBlocks(normalized, progress, &removed)
                           : storage->removeColsByBlocks(normalized, progress, &removed);
    if (done) {
        TableData::dropRemovedFromHidden(rows ? data->hiddenRows : data->hiddenCols, normalized);
        int &count = rows ? data->rowCount : data->colCount;
        count = std::max(0, count - removed);
    }
    Q_EMIT removeColsByBlocksFinishedSignal(done);
}

void TableDataWorker::removeRowsByBlocks(const std::vector<RemovedRowData> *removedRows,
                                         const IntPairVec *rowIndexPairsRaw, TableData *data)
{
    startProgressTimer();
    EditableDataContainer *storage = data ? data->editableContainer() : nullptr;
    if (!removedRows || !rowIndexPairsRaw || !storage) {
        Q_EMIT removeRowsByBlocksFinishedSignal(false);
        return;
    }
    int covered = 0;
    const IntPairVec normalized = TableData::normalizeRemovalBlocks(
        *rowIndexPairsRaw, data->getDataRowCount(false), covered);
    if (std::size_t(covered) != removedRows->size()) {
        Q_EMIT removeRowsByBlocksFinishedSignal(false);
        return;
    }
    // The only look at the cancel flag: the edit reset below and the storage removal are one
    // step, since a reset row left in the table would have lost its edits.
    if (isCanceled()) {
        Q_EMIT removeRowsByBlocksFinishedSignal(false);
        return;
    }
    StatusBarStatsInvalidationGuard guard(data);
    const bool rows = !data->transposed;
    // Kinds 2 and 3 name storage rows; on a transposed table the removed displayed rows are
    // data columns and those records cannot describe them.
    std::vector<const RemovedRowData *> released;
    if (rows) {
        for (auto it = removedRows->rbegin(); it != removedRows->rend(); ++it) {
            if ((it->kind == 2 || it->kind == 3)
                && storage->releaseRemovedRowCells(it->storageRow, it->editedCells, it->addedCells))
                released.push_back(&*it);
        }
    }
    if (data->rowRemovalResetHook)
        data->rowRemovalResetHook();
    const auto progress = [this](float fraction) {
        if (isProgressDue() || fraction >= 1.0f)
            updateProgress(fraction);
        return true;
    };
    int removed = 0;
    const bool done = rows ? storage->removeRowsByBlocks(normalized, progress, &removed)
                           : storage->removeColsByBlocks(normalized, progress, &removed);
    if (!done) {
        // Not expected with a callback that never stops; the rows stay, so do their edits.
        for (const RemovedRowData *record : released)
            storage->restoreRemovedRowCells(record->storageRow, record->editedCells,
                                            record->addedCells);
        Q_EMIT removeRowsByBlocksFinishedSignal(false);
        return;
    }
    TableData::dropRemovedFromHidden(rows ? data->hiddenRows : data->hiddenCols, normalized);
    int &count = rows ? data->rowCount : data->colCount;
    count = std::max(0, count - removed);
    Q_EMIT removeRowsByBlocksFinishedSignal(true);
}

void TableDataWorker::restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> *removedRows,
                                                 const IntPairVec *rowIndexPairsRaw,
                                                 TableData *data)
{
    startProgressTimer();
    if (!removedRows || !rowIndexPairsRaw || !data) {
        Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(false);
        return;
    }
    if (rowIndexPairsRaw->empty()) {
        updateProgress(1.0f);
        Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(true);
        return;
    }
    EditableDataContainer *storage = data->editableContainer();
    // Cancel is honoured only before the first row goes back: a restore stopped half-way
    // would leave a table that neither the undo nor the redo describes.
    if (!storage || isCanceled()) {
        Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(false);
        return;
    }
    StatusBarStatsInvalidationGuard guard(data);
    const std::vector<RemovedRowData> &records = *removedRows;
    qint64 wanted = 0;
    for (const auto &[first, last] : *rowIndexPairsRaw)
        wanted += std::max<qint64>(0, qint64(last) - first + 1);
    if (wanted == qint64(records.size()) && reinsertInOnePass(*data, *storage, records)) {
        // The cells in the order one insertion per record would write them.
        bool ok = true;
        for (const RemovedRowData &record : records) {
            if (record.kind == 0 && !data->transposed)
                storage->setRowData(record.rawRow, record.cells);
            else if (record.kind == 0)
                storage->setColData(record.rawRow, record.cells);
            if (record.kind == 0)
                ok = data->restoreUnlinkedCells(Axis::Row, record.rawRow, record.unlinkedCells)
                    && ok;
            else if (record.kind != 1)
                ok = storage->restoreRemovedRowCells(record.storageRow, record.editedCells,
                                                     record.addedCells)
                    && ok;
        }
        updateProgress(1.0f);
        Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(ok);
        return;
    }
    const float n = float(std::max<std::size_t>(rowIndexPairsRaw->size(), 1));
    std::size_t a = 0;
    std::size_t i = 0;
    for (const auto &[first, last] : *rowIndexPairsRaw) {
        ++i;
        const qint64 size = qint64(last) - first + 1;
        if (size <= 0)
            continue;
        if (qint64(a) + size > qint64(records.size())) {
            Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(false);
            return;
        }
        for (std::size_t k = a; k < a + std::size_t(size); ++k) {
            const RemovedRowData &record = records[k];
            bool ok = true;
            if (record.kind == 1) {
                ok = data->reinsertRawRow(record.rawRow, record.storageRow, false);
            } else if (record.kind == 2 || record.kind == 3) {
                ok = data->reinsertRawRow(record.rawRow, record.storageRow, false)
                    && storage->restoreRemovedRowCells(record.storageRow, record.editedCells,
                                                       record.addedCells);
            } else {
                ok = data->insertRawRow(record.rawRow, record.cells, false)
                    && data->restoreUnlinkedCells(Axis::Row, record.rawRow, record.unlinkedCells);
            }
            if (!ok) {
                Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(false);
                return;
            }
        }
        if (isProgressDue())
            updateProgress(float(i) / n);
        a += std::size_t(size);
    }
    updateProgress(1.0f);
    Q_EMIT restoreRemovedRowsByBlocksFinishedSignal(true);
}

void TableDataWorker::captureRemovedColsData(
    std::vector<RemovedColData> *removedCols, const std::vector<int> *rawColsToCapture,
    const std::vector<EditableDataContainer::RemovedColProfile> *removedColProfiles,
    const std::vector<RemovedColWorkProfile> *removedColWorkProfiles, bool saveAfterEachEdit,
    const TableData *data)
{
    startProgressTimer();
    if (!removedCols) {
        Q_EMIT captureRemovedColsFinishedSignal(false);
        return;
    }
    const auto fail = [&] {
        removedCols->clear();
        Q_EMIT captureRemovedColsFinishedSignal(false);
    };
    if (!rawColsToCapture || !removedColProfiles || !removedColWorkProfiles || !data
        || !data->container || rawColsToCapture->size() != removedColProfiles->size()
        || rawColsToCapture->size() != removedColWorkProfiles->size()) {
        fail();
        return;
    }
    const AbstractDataContainer *container = data->container;
    // The storage's own column records describe data columns; a displayed column of a
    // transposed table is a data row and is read cell by cell.
    EditableDataContainer *storage = data->transposed ? nullptr : data->editableContainer();
    // Saving after each edit reloads the storage, so that no storage row outlives a step.
    EditableDataContainer *keepsDataRows
        = data->transposed && !saveAfterEachEdit ? data->editableContainer() : nullptr;
    removedCols->clear();
    removedCols->reserve(rawColsToCapture->size());
    qint64 total = 0;
    for (const RemovedColWorkProfile &w : *removedColWorkProfiles)
        total += std::max<qint64>(1, w.counters[0] + w.counters[1]);
    total = std::max<qint64>(1, total);
    qint64 done = 0;
    const auto fraction
        = [&](qint64 units) { return float(std::min(units, total)) / float(total); };
    const std::vector<int> across = data->unlinkedRawLinesAcross(Axis::Column);

    for (std::size_t k = 0; k < rawColsToCapture->size(); ++k) {
        if (isCanceled()) {
            fail();
            return;
        }
        const int col = (*rawColsToCapture)[k];
        const EditableDataContainer::RemovedColProfile &profile = (*removedColProfiles)[k];
        const RemovedColWorkProfile &work = (*removedColWorkProfiles)[k];
        RemovedColData record;
        record.rawCol = col;
        record.workProfile = work;
        if (col >= 0 && profile.columnPosition == quint32(col) && profile.rawColumn >= 0) {
            record.storageCol = profile.rawColumn;
            record.editScanRows = profile.overlayRows;
        }
        const qint64 share = std::max<qint64>(1, work.counters[0]);
        const EditableDataContainer::UnitsProgress progress = [&](qint64 units) {
            if (!isProgressDue() && units < share)
                return true;
            return updateProgress(fraction(done + std::min(units, share)));
        };
        bool stopped = false;
        if (storage && profile.loadedColumn && !saveAfterEachEdit) {
            int storageCol = record.storageCol;
            int scanRows = record.editScanRows;
            const bool ok = storage->collectLeftRemovedColData(col, storageCol, record.editedCells,
                                                               record.leftSegment, &scanRows,
                                                               &profile, progress, &stopped);
            record.storageCol = storageCol;
            record.editScanRows = scanRows;
            record.kind = 1;
            if (!ok) {
                fail();
                return;
            }
        } else if (storage && profile.addedColumn) {
            record.kind = 2;
            if (!storage->collectRightRemovedColData(col, record.rightSegmentA,
                                                     record.rightSegmentB, &profile, progress,
                                                     &stopped)) {
                fail();
                return;
            }
            record.storageCol = storage->rawColIndex(col);
        } else if (keepsDataRows && col >= 0 && col < container->rowCount()) {
            // A data row leaves the mapping with its storage kept and comes back as that same
            // storage row, not as a copy: other removals' records name storage rows, and a
            // copy in a new one would leave what they put back where no row reads it.
            record.kind = 3;
            record.storageCol = keepsDataRows->rawRowIndex(col);
        } else {
            record.kind = 0;
            const bool acrossRow = data->transposed;
            const int n = acrossRow ? container->colCount() : container->rowCount();
            record.cells.reserve(std::size_t(std::max(n, 0)));
            for (int j = 0; j < n; ++j) {
                if (j % cellCheckEvery == 0 && isCanceled()) {
                    fail();
                    return;
                }
                record.cells.push_back(acrossRow ? container->cellBytes(col, j)
                                                 : container->cellBytes(j, col));
                if (isProgressDue() && !updateProgress(fraction(done + j + 1))) {
                    fail();
                    return;
                }
            }
            data->captureUnlinkedCells(Axis::Column, col, across, record.unlinkedCells);
        }
        removedCols->push_back(std::move(record));
        done += std::max<qint64>(1, work.counters[0] + work.counters[1]);
    }
    if (!updateProgress(1.0f)) {
        fail();
        return;
    }
    Q_EMIT captureRemovedColsFinishedSignal(true);
}

void TableDataWorker::restoreRemovedColsData(const std::vector<RemovedColData> *removedCols,
                                             TableData *data)
{
    startProgressTimer();
    if (!removedCols || !data) {
        Q_EMIT restoreRemovedColsFinishedSignal(false);
        return;
    }
    if (removedCols->empty()) {
        updateProgress(1.0f);
        Q_EMIT restoreRemovedColsFinishedSignal(true);
        return;
    }
    EditableDataContainer *storage = data->editableContainer();
    // As for rows: cancel counts only before the first column goes back.
    if (!storage || isCanceled()) {
        Q_EMIT restoreRemovedColsFinishedSignal(false);
        return;
    }
    StatusBarStatsInvalidationGuard guard(data);
    qint64 total = 0;
    for (const RemovedColData &record : *removedCols)
        total += std::max<qint64>(1, record.workProfile.counters[5]);
    total = std::max<qint64>(1, total);
    qint64 done = 0;
    for (const RemovedColData &record : *removedCols) {
        const qint64 work = std::max<qint64>(1, record.workProfile.counters[5]);
        const EditableDataContainer::UnitsProgress progress = [&](qint64 units) {
            if (isProgressDue() || units >= work)
                updateProgress(float(std::min(done + std::min(units, work), total)) / float(total));
            return true;
        };
        // A record names a displayed column; one outside the table cannot be put back where
        // it was, and the storage writes below would land on another column.
        const bool inside = record.rawCol >= 0 && record.rawCol <= data->getDataColCount(false);
        bool ok = false;
        bool stopped = false;
        if (record.kind == 1) {
            ok = inside && data->reinsertRawCol(record.rawCol, record.storageCol, false)
                && storage->restoreLeftRemovedColData(record.storageCol, record.editedCells,
                                                      record.leftSegment, progress, &stopped);
        } else if (record.kind == 2) {
            // The storage's records of an added column describe a data column.
            ok = inside && !data->transposed && data->insertRawCols(record.rawCol, 1, false)
                && storage->restoreRightRemovedColData(record.rawCol, record.rightSegmentA,
                                                       record.rightSegmentB, progress, &stopped);
        } else if (record.kind == 3) {
            ok = inside && data->transposed
                && data->reinsertRawRow(record.rawCol, record.storageCol, true);
        } else {
            ok = data->insertRawCol(record.rawCol, record.cells, false)
                && data->restoreUnlinkedCells(Axis::Column, record.rawCol, record.unlinkedCells);
        }
        if (!ok) {
            Q_EMIT restoreRemovedColsFinishedSignal(false);
            return;
        }
        done += work;
        if (isProgressDue())
            updateProgress(float(std::min(done, total)) / float(total));
    }
    updateProgress(1.0f);
    Q_EMIT restoreRemovedColsFinishedSignal(true);
}

void TableDataWorker::deleteDataColsEditable(const std::vector<int> *dataCols,
                                             EditableDataContainer *dataContainer)
{
    startProgressTimer();
    const bool done = dataCols && dataContainer
        && dataContainer->deleteDataCols(
            *dataCols, [this](float fraction) { return updateProgress(fraction); });
    Q_EMIT deleteDataColsFinishedSignal(done);
}

void TableDataWorker::duplicateRowsByRawPairs(const IntPairVec *pairs, TableData *data)
{
    startProgressTimer();
    const bool done
        = pairs && data && data->duplicateRawRowPairs(*pairs, false, [this](float fraction) {
              return !isCanceled() && updateProgress(fraction);
          });
    if (done)
        updateProgress(1.0f);
    Q_EMIT duplicateRowsByRawPairsFinishedSignal(done);
}

void TableDataWorker::duplicateColsByRawPairs(const IntPairVec *pairs, TableData *data)
{
    startProgressTimer();
    const bool done
        = pairs && data && data->duplicateRawColPairs(*pairs, false, [this](float fraction) {
              return !isCanceled() && updateProgress(fraction);
          });
    if (done)
        updateProgress(1.0f);
    Q_EMIT duplicateColsByRawPairsFinishedSignal(done);
}

void TableDataWorker::duplicateColsEditable(std::vector<std::vector<CharVec>> *cols,
                                            const std::vector<int> *rawCols, const TableData *data)
{
    startProgressTimer();
    if (!cols || !rawCols || !data || !data->editableContainer()) {
        Q_EMIT duplicateColsFinishedSignal(false);
        return;
    }
    const auto fail = [&] {
        cols->clear();
        Q_EMIT duplicateColsFinishedSignal(false);
    };
    cols->clear();
    if (rawCols->empty()) {
        Q_EMIT duplicateColsFinishedSignal(true);
        return;
    }
    const AbstractDataContainer *container = data->container;
    const int rows = std::max(0, data->getDataRowCount(false));
    const float total = float(qint64(rawCols->size()) * std::max(rows, 1));
    qint64 counter = 0;
    cols->reserve(rawCols->size());
    for (const int source : *rawCols) {
        const int c = data->getRawColIndex(source, false);
        std::vector<CharVec> column;
        column.reserve(std::size_t(rows));
        for (int i = 0; i < rows; ++i) {
            if (i % cellCheckEvery == 0 && isCanceled()) {
                fail();
                return;
            }
            if (isProgressDue() && !updateProgress(float(counter) / total)) {
                fail();
                return;
            }
            column.push_back(data->transposed ? container->cellBytes(c, i)
                                              : container->cellBytes(i, c));
            ++counter;
        }
        cols->push_back(std::move(column));
    }
    if (!updateProgress(1.0f)) {
        fail();
        return;
    }
    Q_EMIT duplicateColsFinishedSignal(true);
}

namespace {

// The write of a column buffer into target columns; visible says whether the targets are
// visible indexes of the displayed table or data indexes of it.
bool writeDuplicatedCols(TableDataWorker &worker, const std::vector<std::vector<CharVec>> &cols,
                         const std::vector<int> &targets, TableData &data, bool visible)
{
    EditableDataContainer *storage = data.editableContainer();
    if (!storage || cols.size() != targets.size())
        return false;
    if (targets.empty())
        return true;
    StatusBarStatsInvalidationGuard guard(&data);
    const int rows = std::max(0, data.getDataRowCount(false));
    const float total = float(qint64(targets.size()) * std::max(rows, 1));
    qint64 counter = 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const int target = targets[k];
        const int limit = visible ? data.getVisibleColCount(false) : data.getDataColCount(false);
        if (target < 0 || target >= limit)
            return false;
        const int c = visible ? data.getRawColIndex(target, false) : target;
        const std::vector<CharVec> &column = cols[k];
        const int n = int(std::min<std::size_t>(column.size(), std::size_t(rows)));
        for (int j = 0; j < n; ++j) {
            if (j % cellCheckEvery == 0 && worker.isCanceled())
                return false;
            if (worker.isProgressDue() && !worker.updateProgress(float(counter) / total))
                return false;
            if (data.transposed)
                storage->setCellBytes(c, j, column[std::size_t(j)]);
            else
                storage->setCellBytes(j, c, column[std::size_t(j)]);
            ++counter;
        }
    }
    worker.updateProgress(1.0f);
    return true;
}

} // namespace

void TableDataWorker::setDuplicateColsDataEditable(const std::vector<std::vector<CharVec>> *cols,
                                                   const std::vector<int> *rawCols, TableData *data)
{
    startProgressTimer();
    Q_EMIT duplicateColsFinishedSignal(cols && rawCols && data
                                       && writeDuplicatedCols(*this, *cols, *rawCols, *data, true));
}

void TableDataWorker::setDuplicateColsDataEditableRaw(const std::vector<std::vector<CharVec>> *cols,
                                                      const std::vector<int> *rawCols,
                                                      TableData *data)
{
    startProgressTimer();
    Q_EMIT duplicateColsFinishedSignal(
        cols && rawCols && data && writeDuplicatedCols(*this, *cols, *rawCols, *data, false));
}
