/*
 * Captures the rows to remove while the command is built, then takes them out of the table on redo
 * and puts them back on undo. Both directions work from the same records, and the stage in removed
 * marks where they stand: records from appliedFrom up to size are out, those before it are still
 * in the table. With 10 records and appliedFrom at 6, redo has records 0 to 5 left to take and
 * undo has 6 to 9 to return. A run that stopped halfway can therefore be continued or taken back
 * from that point.
 */
#include "table/undo/removerowscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/celloperationguard.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/structureundo.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Runs for a part of the records. rowRuns describes the whole removal, so it fits only when every
// record moves at once.
IntPairVec runsOfRecords(const std::vector<RemovedRowData> &records)
{
    std::vector<int> rows;
    rows.reserve(records.size());
    for (const RemovedRowData &record : records)
        rows.push_back(record.rawRow);
    return Utilities::indexRuns(rows);
}

} // namespace

RemoveRowsCommand::RemoveRowsCommand(TableModel *model, RangeVector ranges, std::vector<int> rows,
                                     bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , rowsGiven(true)
    , rows(std::move(rows))
{
    construct();
}

RemoveRowsCommand::RemoveRowsCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                                     QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    construct();
}

EditableDataContainer *RemoveRowsCommand::container() const
{
    return model ? model->tableData.editableContainer() : nullptr;
}

void RemoveRowsCommand::construct()
{
    setText(QStringLiteral("RemoveRowsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    blockCapture = StructureUndo::captureByRuns(ranges, rowsGiven, rows, rowRuns);
    if (changeSelection)
        selectionBlocks = model->getRawRowBlocks(ranges, 1);
    // Records, filters and concealed lines are all read here, while the rows are still in the
    // table. A failed or empty capture ends the setup before any filter is worked out.
    capture();
    if (!valid)
        return;
    if (!rows.empty())
        visibleRows = model->getVisibleRows(rows);
    // Counts runs, not rows: one unbroken block of many rows is a single run and stays on the row
    // by row path.
    large = rowRuns.size() >= std::size_t(StructureUndo::blockPathRuns);

    // Has to come before the concealed lines, since it settles filterDropped, which decides
    // whether they also keep what the filter hid.
    StructureUndo::filtersAroundRemoval(*model, Axis::Row, rowRuns, filtersBefore, filtersAfter,
                                        filterDropped);
    concealed = ConcealedLines(*model, Axis::Row, rowRuns);
    if (filterDropped)
        concealed.keepFilteredOutAcross(*model);
}

// Appends a record only when the row could be captured, so a failure leaves removedRows as it was.
bool RemoveRowsCommand::captureLinked(int row)
{
    RemovedRowData record;
    if (!StructureUndo::captureLinkedRow(*container(), row, record))
        return false;
    removedRows.push_back(std::move(record));
    return true;
}

void RemoveRowsCommand::capture()
{
    removedRows.clear();
    // Rows at or past the data are never removed, nor named in the record.
    const std::vector<int> toCapture = StructureUndo::sectionsToRemove(
        *model, Axis::Row, ranges, blockCapture, rowsGiven, rows, rowRuns);
    rowCount = int(toCapture.size());
    // On a transposed table a row is not a storage row, and saving after each edit reloads the
    // storage, so a kept storage row would not last until the undo.
    linkMode = container() && !model->tableData.transposed && !model->saveAfterEachEdit;
    bool captured = true;
    if (linkMode) {
        removedRows.reserve(toCapture.size());
        for (const int row : toCapture) {
            if (!captureLinked(row)) {
                captured = false;
                break;
            }
        }
    } else {
        captured = model->captureRemovedRowsData(removedRows, toCapture, false);
    }
    // All or none: with a record missing, the undo could not bring back every row, so a partial
    // capture is dropped and the command becomes invalid.
    if (!captured || removedRows.size() != toCapture.size()) {
        valid = false;
        removedRows.clear();
    }
    // Nothing to remove: no step for the stack.
    if (removedRows.empty())
        valid = false;
    removed.reset(removedRows.size());
}

bool RemoveRowsCommand::removePending()
{
    if (removed.allApplied())
        return true;
    StructureUndo::refreshStorageRows(container(), removedRows, removed.appliedFrom);
    if (large) {
        CellOperationGuard operation(
            model, true, QCoreApplication::translate("UndoCommands", "Removing rows..."), {}, true);
        operation.nextStep();
        // The prepared runs serve only a removal that starts from the full set. After a partial
        // undo just the head, records 0 up to appliedFrom, is in the table and needs runs of its
        // own.
        const bool whole = removed.noneApplied();
        const std::vector<RemovedRowData> part = whole
            ? std::vector<RemovedRowData>()
            : StructureUndo::slice(removedRows, 0, removed.appliedFrom);
        const std::vector<RemovedRowData> &records = whole ? removedRows : part;
        const IntPairVec runs = whole ? rowRuns : runsOfRecords(part);
        const int before = model->getDataRowCount();
        const bool done = model->removeRowsByBlocks(records, runs, true);
        // An unchanged row count means that nothing went, so the stage keeps its old mark.
        if (!done && model->getDataRowCount() == before)
            return false;
        const int n = int(records.size());
        removed.appliedFrom = 0;
        if (done) {
            StructureUndo::announceRemoved(*model, Axis::Row, n);
        }
        return done;
    }
    int gone = 0;
    const bool done = StructureUndo::removeRowsOneByOne(*model, removedRows, removed, gone);
    // Also after a stop: the display shows what the table holds.
    StructureUndo::announceRemoved(*model, Axis::Row, gone);
    return done;
}

bool RemoveRowsCommand::restoreRemoved()
{
    if (removed.noneApplied())
        return true;
    const int before = model->getDataRowCount();
    bool done = true;
    if (large) {
        CellOperationGuard operation(
            model, true, QCoreApplication::translate("UndoCommands", "Undoing removed rows..."), {},
            true);
        operation.nextStep();
        // The mirror of the removal: the tail from appliedFrom on is what is out, and the prepared
        // runs fit only when that is every record.
        const bool whole = removed.allApplied();
        const std::vector<RemovedRowData> part = whole
            ? std::vector<RemovedRowData>()
            : StructureUndo::slice(removedRows, removed.appliedFrom, removed.size);
        const std::vector<RemovedRowData> &records = whole ? removedRows : part;
        const IntPairVec runs = whole ? rowRuns : runsOfRecords(part);
        done = model->restoreRemovedRowsByBlocks(records, runs, true);
        const int back = model->getDataRowCount() - before;
        // The growth in rows moves the mark. With 10 records, appliedFrom at 6 and 2 rows back, it
        // becomes 8, and the next undo starts there. The clamps keep it from moving backwards or
        // past the end.
        if (!done) {
            // What came back before the job stopped is a head of the records.
            removed.appliedFrom
                = std::min(removed.size, removed.appliedFrom + std::size_t(std::max(back, 0)));
            return false;
        }
        removed.appliedFrom = removed.size;
        StructureUndo::announceInserted(*model, Axis::Row, int(records.size()));
        return true;
    }
    int back = 0;
    done = StructureUndo::restoreRowsOneByOne(*model, removedRows, removed.appliedFrom, removed,
                                              back);
    StructureUndo::announceInserted(*model, Axis::Row, back);
    return done;
}

void RemoveRowsCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // After a stopped undo only what it took back comes again.
    if (StructureUndo::rollbackFinds(*this, false, firstRedoDone, removed.allApplied()))
        return;
    if (!removePending()) {
        cancelled = true;
        return;
    }
    // Set only once every pending row is out. A removal that stops leaves through the cancelled
    // branch, with the stage telling how far it got.
    firstRedoDone = true;
    valid = true;
    StructureUndo::finishRemovalRun(*this, Axis::Row, selectionBlocks, concealed, filtersAfter,
                                    filterDropped, false);
}

void RemoveRowsCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    // After a stopped redo only what it did goes again.
    if (StructureUndo::rollbackFinds(*this, true, firstRedoDone, removed.noneApplied()))
        return;
    if (!restoreRemoved()) {
        cancelled = true;
        return;
    }
    // The filters and the selection refer to rows of the full table, so they follow the restored
    // rows.
    concealed.applyBefore(*model);
    StructureUndo::restoreFiltersOnUndo(*model, filtersBefore, concealed);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    model->enforceAutoFitRowHeightsAll();
    StructureUndo::finishRun(*this, true);
}

QJsonObject RemoveRowsCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("remove_rows"), ranges);
    // The record names rows by their visible index, as worked out before the removal, not by raw
    // index.
    if (!visibleRows.empty())
        record.insert(QStringLiteral("rows"), intsToJson(visibleRows));
    return record;
}

qint64 RemoveRowsCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(removedRows)
        + concealed.storedDataSize();
}

void RemoveRowsCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    // Assigning a fresh vector gives the memory back, where clear() would keep the capacity.
    removedRows = decltype(removedRows)();
}
