/*
 * Removes whole columns and puts them back, in a cycle of plan, capture, remove and restore. The
 * constructor settles which columns go, which filters stay and what the cells hold, so a cancelled
 * capture ends before a column has left. The first redo removes from that capture, while a later
 * redo with all columns in the table plans and captures anew. The stage called removed splits
 * removedCols: records from appliedFrom on are out of the table, those before it are in. Work sums
 * gathered while planning decide whether progress is shown.
 */
#include "table/undo/removecolscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/structureundo.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A sparse part counts its filled cells, a dense one its rows: 1000 rows with 20 filled cells
// count as 20 if sparse and 1000 if dense.
qint64 itemsOf(const RemovedColStatistics &part)
{
    return part.sparse ? part.nonEmpty : part.rows;
}

qint64 costOf(const RemovedColStatistics &part)
{
    return part.sparse ? part.sparseCost : part.denseCost;
}

// Disabled filters and filters on other range types are left out, as the result only feeds the
// estimate in decideAndOpen.
int enabledColumnFilters(const std::vector<FilterData> &filters)
{
    return int(std::count_if(filters.begin(), filters.end(), [](const FilterData &filter) {
        return filter.enabled && filter.location.type == RangeType::Column;
    }));
}

} // namespace

// colsGiven is kept apart from cols, so that an empty list passed in can be told from no list at
// all.
RemoveColsCommand::RemoveColsCommand(TableModel *model, RangeVector ranges, std::vector<int> cols,
                                     bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , colsGiven(true)
    , cols(std::move(cols))
{
    construct();
}

RemoveColsCommand::RemoveColsCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                                     QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    construct();
}

// Counter 0 holds rows, 1 the cells to visit, 2 bytes and 3 a cost. The branches differ in where
// the column's cells come from.
RemovedColWorkProfile
RemoveColsCommand::workProfileOf(const EditableDataContainer::RemovedColProfile &profile,
                                 bool hasProfile, bool saveAfterEachEdit, qint64 dataRows)
{
    RemovedColWorkProfile work;
    auto &w = work.counters;
    if (hasProfile && profile.loadedColumn && !saveAfterEachEdit) {
        const RemovedColStatistics &extra = profile.addedRowsOfLoadedColumn;
        // For a loaded column just the edits over it and the cells of added rows count. With 10
        // overlay rows, 12 entries, 300 overlay bytes and a dense part of 50 rows, the first two
        // counters are 60 and 62, and the cost is the part's own plus 300 plus 384.
        w[0] = qint64(profile.overlayRows) + extra.rows;
        w[1] = qint64(profile.overlayEntries) + itemsOf(extra);
        w[2] = extra.bytes + qint64(profile.overlayBytes);
        w[3] = costOf(extra) + qint64(profile.overlayBytes) + 32 * qint64(profile.overlayEntries);
    } else if (hasProfile && profile.addedColumn) {
        const RemovedColStatistics &a = profile.loadedRowsOfAddedColumn;
        const RemovedColStatistics &b = profile.addedRowsOfAddedColumn;
        // An added column has two parts, its cells in loaded rows and those in added rows. Each
        // may be sparse or dense on its own, so they are rated apart and then summed.
        w[0] = qint64(a.rows) + b.rows;
        w[1] = itemsOf(a) + itemsOf(b);
        w[2] = a.bytes + b.bytes;
        w[3] = costOf(a) + costOf(b);
    } else {
        // Without a profile, or with one that fits neither branch, the column is rated as dense
        // over the table's rows, and its bytes are left at 0.
        const qint64 rows = std::max<qint64>(dataRows, 0);
        w[0] = rows;
        w[1] = rows;
        w[2] = 0;
        w[3] = RemovedColStatistics::denseRowCost * rows;
    }
    // Counters 4 and 5 repeat rows and items; undo and restoreRemoved read the sum of the last one
    // to decide whether the way back is long.
    w[4] = w[0];
    w[5] = w[1];
    return work;
}

void RemoveColsCommand::construct()
{
    setText(QStringLiteral("RemoveColsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    blockCapture = StructureUndo::captureByRuns(ranges, colsGiven, cols, colRuns);
    if (changeSelection)
        selectionBlocks = model->getRawColBlocks(ranges, 1);
    // Comes before the filter and concealed-line steps, which work from colRuns.
    plan();
    // Taken while the columns are still in the table; toJson uses this list after they have gone.
    if (!cols.empty())
        visibleCols = model->getVisibleCols(cols);
    StructureUndo::filtersAroundRemoval(*model, Axis::Column, colRuns, filtersBefore, filtersAfter,
                                        filterDropped);
    concealed = ConcealedLines(*model, Axis::Column, colRuns);
    if (filterDropped)
        concealed.keepFilteredOutAcross(*model);
    if (colsToCapture.empty()) {
        // Nothing to remove: no step for the stack.
        valid = false;
        return;
    }
    decideAndOpen(false);
    if (!capture())
        valid = false;
    else if (operationOpen)
        noteOperationLeftOpen();
}

// Starts by emptying its results because redo calls it again: the sums are added up column by
// column and would otherwise carry over the last run.
void RemoveColsCommand::plan()
{
    colsToCapture.clear();
    colProfiles.clear();
    workProfiles.clear();
    removedCols.clear();
    workSums.fill(0);
    storedRowTotal = 0;
    colsToCapture = StructureUndo::sectionsToRemove(*model, Axis::Column, ranges, blockCapture,
                                                    colsGiven, cols, colRuns);
    columnCount = int(colsToCapture.size());
    // A transposed table gets no storage here, so its columns have no profile and take the dense
    // estimate.
    EditableDataContainer *storage
        = model->tableData.transposed ? nullptr : model->tableData.editableContainer();
    const qint64 dataRows = model->getDataRowCount();
    colProfiles.reserve(colsToCapture.size());
    workProfiles.reserve(colsToCapture.size());
    for (const int col : colsToCapture) {
        EditableDataContainer::RemovedColProfile profile;
        const bool hasProfile = storage && storage->profileRemovedCol(col, profile);
        // A refused profile is replaced by an empty one, so nothing left in it reaches the
        // capture.
        if (!hasProfile)
            profile = EditableDataContainer::RemovedColProfile();
        const RemovedColWorkProfile work
            = workProfileOf(profile, hasProfile, model->saveAfterEachEdit, dataRows);
        for (std::size_t i = 0; i < workSums.size(); ++i)
            workSums[i] += work.counters[i];
        // Feeds manyStoredRows, which decides whether deleting stored cells after the removal gets
        // a progress step of its own.
        if (hasProfile && profile.addedColumn)
            storedRowTotal += qint64(profile.loadedRowsOfAddedColumn.rows)
                + profile.addedRowsOfAddedColumn.rows;
        // Both lists stay parallel to colsToCapture, since capture hands the three over together.
        colProfiles.push_back(profile);
        workProfiles.push_back(work);
    }
    removed.reset(colsToCapture.size());
}

// Does nothing if a dialog is already there. operationOpen then stays false unless this command
// opened it, so closeOperation does not end someone else's operation.
void RemoveColsCommand::openOperation(const QString &label, const std::vector<qint64> &weights,
                                      bool cancelDisabled)
{
    if (operationOpen || model->progressDialog)
        return;
    model->initCellOperation(label, StructureUndo::planFromWeights(weights), cancelDisabled, true);
    operationOpen = model->progressDialog != nullptr;
}

void RemoveColsCommand::closeOperation()
{
    if (!operationOpen)
        return;
    model->closeCellOperation();
    operationOpen = false;
    noteOperationClosed();
}

void RemoveColsCommand::decideAndOpen(bool cancelDisabled)
{
    // Rows plus items: two dense columns of 1000 rows give 4000. The lower bound of 1 keeps the
    // progress weight above zero.
    const qint64 work = std::max<qint64>(1, workSums[0] + workSums[1]);
    large = work >= StructureUndo::largeCellWork || workSums[2] >= StructureUndo::largeByteWork;
    manyStoredRows = storedRowTotal >= StructureUndo::manyStoredRows;
    const qint64 bodyRows
        = std::max<qint64>(0, qint64(model->getDataRowCount()) - model->numHeaderRows);
    // The larger count of enabled column filters, before or after, times the rows below the
    // header: 3 before, 2 after and 10000 rows give 30000. If no filter is dropped, no filter work
    // is expected.
    filterWork = filterDropped
        ? qint64(std::max(enabledColumnFilters(filtersBefore), enabledColumnFilters(filtersAfter)))
            * bodyRows
        : 0;
    largeFilterWork = filterDropped && filterWork >= StructureUndo::largeFilterWork;
    // A small capture opens no dialog even when much stored data or filter work follows; redo
    // opens one for those.
    if (!large)
        return;
    // In the order in which the steps run: the capture, the deletion of stored cells, the filters.
    std::vector<qint64> weights { work };
    if (manyStoredRows)
        weights.push_back(std::max<qint64>(storedRowTotal, 1));
    if (largeFilterWork)
        weights.push_back(std::max<qint64>(filterWork, 1));
    openOperation(QCoreApplication::translate("UndoCommands", "Removing columns..."), weights,
                  cancelDisabled);
    if (operationOpen) {
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
    }
}

bool RemoveColsCommand::capture()
{
    const bool done = model->captureRemovedColsData(removedCols, colsToCapture, colProfiles,
                                                    workProfiles, model->saveAfterEachEdit, large);
    // A Cancel pressed at the job's last report reaches the dialog after the job has ended.
    const bool cancelledLate = large && model->isCellOperationCanceled();
    if (done && !cancelledLate && removedCols.size() == colsToCapture.size())
        return true;
    // One record per column is required, since the stage was reset to that count; a short list is
    // dropped like a cancelled one.
    removedCols.clear();
    closeOperation();
    return false;
}

// Takes out the columns of records [0, appliedFrom): one at a time without an editable,
// untransposed container, otherwise in a single call.
bool RemoveColsCommand::removePending()
{
    if (removed.allApplied())
        return true;
    EditableDataContainer *storage = model->tableData.editableContainer();
    std::vector<int> storedCols;
    bool done = true;
    int gone = 0;
    if (!storage || model->tableData.transposed) {
        while (!removed.allApplied()) {
            // The last record goes first, so the columns before it keep their numbers: of 2, 5 and
            // 9, column 9 leaves first and appliedFrom drops from 3 to 2.
            const RemovedColData &record = removedCols[removed.appliedFrom - 1];
            if (!model->removeDataCols(record.rawCol, 1)) {
                done = false;
                break;
            }
            --removed.appliedFrom;
            ++gone;
        }
    } else {
        std::vector<const RemovedColData *> released;
        IntPairVec blocks;
        blocks.reserve(removed.appliedFrom);
        for (std::size_t k = 0; k < removed.appliedFrom; ++k) {
            const RemovedColData &record = removedCols[k];
            // Columns whose cells were really released are remembered, so that just those get
            // their edits back if the removal is refused.
            if (record.kind == 1 && storage->releaseRemovedColCells(record.storageCol))
                released.push_back(&record);
            else if (record.kind == 2)
                storedCols.push_back(storage->rawColIndex(record.rawCol));
            blocks.emplace_back(record.rawCol, record.rawCol);
        }
        blocks = Utilities::mergeIntPairs(std::move(blocks));
        // This path moves the stage in one go, to 0 on success and not at all on failure.
        if (model->removeDataColsByBlocks(blocks)) {
            gone = int(removed.appliedFrom);
            removed.appliedFrom = 0;
        } else {
            // The columns stay, so their edits come back to them.
            for (const RemovedColData *record : released)
                storage->restoreLeftRemovedColData(record->storageCol, record->editedCells,
                                                   record->leftSegment);
            // The columns are still in the table, so their stored cells must not be deleted below.
            storedCols.clear();
            done = false;
        }
    }
    if (!storedCols.empty()) {
        if (manyStoredRows)
            model->progressPlan.nextProgressStep();
        // Only memory is at stake here: the columns are out of the table either way.
        model->deleteDataCols(storedCols, manyStoredRows);
    }
    StructureUndo::announceRemoved(*model, Axis::Column, gone);
    return done;
}

bool RemoveColsCommand::restoreRemoved()
{
    if (removed.noneApplied())
        return true;
    // With all columns out removedCols is used directly, which spares a copy of the captured
    // cells.
    const bool whole = removed.allApplied();
    const std::vector<RemovedColData> part = whole
        ? std::vector<RemovedColData>()
        : StructureUndo::slice(removedCols, removed.appliedFrom, removed.size);
    const std::vector<RemovedColData> &records = whole ? removedCols : part;
    const bool many = workSums[5] >= StructureUndo::manyStoredRows;
    const int before = model->getDataColCount();
    const bool done = model->restoreRemovedColsData(records, many);
    if (!done) {
        // A head of the records is back; the model has brought the display in line.
        const int back = std::max(0, model->getDataColCount() - before);
        // With records 4 to 9 out and the table 3 columns wider after the stop, appliedFrom goes
        // from 4 to 7, and records 7 to 9 are still out.
        removed.appliedFrom = std::min(removed.size, removed.appliedFrom + std::size_t(back));
        return false;
    }
    removed.appliedFrom = removed.size;
    StructureUndo::announceInserted(*model, Axis::Column, int(records.size()));
    return true;
}

void RemoveColsCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // After a stopped undo only what it took back comes again.
    if (StructureUndo::rollbackFinds(*this, false, firstRedoDone, removed.allApplied()))
        return;
    // Not done while some columns are out: plan empties removedCols, and with it the records those
    // columns are to be restored from.
    if (!firstRedoPending && removed.noneApplied()) {
        // The columns may hold other cells than at the last capture.
        plan();
        decideAndOpen(true);
        if (operationOpen)
            model->disableCellOperationCancel();
        // Nothing has been removed at this point, so a failed capture leaves the stage with no
        // column out.
        if (!capture()) {
            valid = false;
            cancelled = true;
            return;
        }
    }
    firstRedoPending = false;
    if (operationOpen) {
        // The capture's dialog is carried on into the removal, now without Cancel.
        model->disableCellOperationCancel();
    } else if (manyStoredRows || largeFilterWork) {
        std::vector<qint64> weights;
        if (manyStoredRows)
            weights.push_back(std::max<qint64>(storedRowTotal, 1));
        if (largeFilterWork)
            weights.push_back(std::max<qint64>(filterWork, 1));
        openOperation(QCoreApplication::translate("UndoCommands", "Removing columns..."), weights,
                      true);
    }
    // A stop ends the redo before the new filters are applied; the stage tells undo which columns
    // to put back.
    if (!removePending()) {
        closeOperation();
        cancelled = true;
        return;
    }
    firstRedoDone = true;
    valid = true;
    StructureUndo::finishRemovalRun(*this, Axis::Column, selectionBlocks, concealed, filtersAfter,
                                    filterDropped, largeFilterWork);
    closeOperation();
}

void RemoveColsCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    // A dialog left from the constructor belongs to the run that was taken back.
    closeOperation();
    // After a stopped redo only what it did goes again.
    if (StructureUndo::rollbackFinds(*this, true, firstRedoDone, removed.noneApplied()))
        return;
    // Goes by the items to put back and not by large, which rates the capture and the bytes.
    const bool many = workSums[5] >= StructureUndo::manyStoredRows;
    if (many) {
        openOperation(QCoreApplication::translate("UndoCommands", "Undoing removed columns..."),
                      { workSums[5] }, true);
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
    }
    // On a stop the concealed lines, filters and selection stay untouched, as they belong to the
    // table with all its columns back.
    if (!restoreRemoved()) {
        closeOperation();
        cancelled = true;
        return;
    }
    // Needs the columns at their old numbers, so it follows the restore; the filters come next and
    // are given the same concealed state.
    concealed.applyBefore(*model);
    if (many)
        model->updateProgress(1.0f);
    StructureUndo::restoreFiltersOnUndo(*model, filtersBefore, concealed);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    model->enforceAutoFitColWidthsAll();
    StructureUndo::finishRun(*this, true);
    closeOperation();
}

QJsonObject RemoveColsCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("remove_cols"), ranges);
    // The key is left out when the columns were given by the ranges alone.
    if (!visibleCols.empty())
        record.insert(QStringLiteral("cols"), intsToJson(visibleCols));
    return record;
}

qint64 RemoveColsCommand::storedDataSize() const
{
    // The profiles count as well, since they are kept per column beside the records.
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(removedCols)
        + StoredDataSize::ofPlain(colProfiles) + StoredDataSize::ofPlain(workProfiles)
        + concealed.storedDataSize();
}

void RemoveColsCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    // New empty vectors release the memory, where clear() would keep the capacity.
    removedCols = decltype(removedCols)();
    colProfiles = decltype(colProfiles)();
    workProfiles = decltype(workProfiles)();
}
