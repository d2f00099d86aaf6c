/*
 * Takes the concealed rows and columns out of a table and puts them back, working from records
 * captured once, in the constructor. The constructor copies the filter and hidden state, captures
 * the cells and then clears that state, so the concealed lines are shown even before the first
 * redo. Redo and undo move lines between table and records. Two stages, rowsOut and colsOut, split
 * the record lists: records from appliedFrom on are out of the table, the head before it is in. A
 * run that stops midway is continued or taken back from that point.
 */
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/structureundo.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Turns the line numbers of records [from, to) into pairs of first and last line, both inclusive:
// rows 2, 3, 4 and 7 give (2, 4) and (7, 7). The removal loops count on that when they take a
// length as last - first + 1.
template<typename Record, typename IndexOf>
IntPairVec runsOf(const std::vector<Record> &records, std::size_t from, std::size_t to,
                  IndexOf indexOf)
{
    std::vector<int> indexes;
    indexes.reserve(to - from);
    for (std::size_t k = from; k < to; ++k)
        indexes.push_back(indexOf(records[k]));
    return Utilities::indexRuns(indexes);
}

int rowOf(const RemovedRowData &record)
{
    return record.rawRow;
}

int colOf(const RemovedColData &record)
{
    return record.rawCol;
}

// Estimates work as lines times the cells across, with at least one cell per line, so lines still
// weigh something when the other dimension is empty: 3 lines across 0 give 3, no lines give 0.
qint64 cellsOf(std::size_t lines, int across)
{
    return lines == 0 ? 0 : std::max<qint64>(1, qint64(lines) * std::max(across, 1));
}

} // namespace

RemoveAllFilteredOutAndHiddenDataCommand::RemoveAllFilteredOutAndHiddenDataCommand(
    TableModel *model, RangeVector ranges, bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    setText(QStringLiteral("RemoveAllFilteredOutAndHiddenDataCommand"));
    if (!model) {
        valid = false;
        return;
    }
    // These copies have to be taken before clearFiltersAndHidden below; restoreLists hands them
    // back to the model on undo.
    hiddenRows = model->hiddenRows;
    hiddenCols = model->hiddenCols;
    hiddenDisabledRows = model->hiddenDisabledRowBlocks;
    hiddenDisabledCols = model->hiddenDisabledColBlocks;
    filters = model->filters;
    filteredOutRows = model->filteredOutRows();
    filteredOutCols = model->filteredOutCols();
    model->tableData.getHiddenRows(concealedRows);
    model->tableData.getHiddenCols(concealedCols);
    // Ascending order is needed further on: for the binary searches over concealedCols, and for
    // removing from the highest run down to the lowest.
    std::sort(concealedRows.begin(), concealedRows.end());
    std::sort(concealedCols.begin(), concealedCols.end());
    concealedRowRuns = Utilities::indexRuns(concealedRows);
    concealedColRuns = Utilities::indexRuns(concealedCols);

    const int dataRows = model->getDataRowCount();
    const int dataCols = model->getDataColCount();
    rowCells = cellsOf(concealedRows.size(), dataCols);
    colCells = cellsOf(concealedCols.size(), dataRows);
    // The weight of the removal step, apart from the capture: the table's rows when rows go, its
    // columns when columns go, and 0 when there is nothing of that kind to take out.
    rowPass = concealedRows.empty() ? 0 : dataRows;
    colPass = concealedCols.empty() ? 0 : dataCols;
    // Many separate runs make the command large too, even with few cells, since the block calls
    // take the whole list of runs at once instead of one call per run.
    large = rowCells + colCells >= StructureUndo::largeCellWork
        || concealedRowRuns.size() >= std::size_t(StructureUndo::blockPathRuns)
        || concealedColRuns.size() >= std::size_t(StructureUndo::blockPathRuns);

    if (large) {
        std::vector<qint64> weights;
        // The weights stand in the order in which the steps are entered: capture rows, capture
        // columns, remove rows, remove columns. With 10 of 1000 rows concealed, 20 columns and
        // none of them concealed, rowCells is 200 and rowPass 1000. The two zeros are left out,
        // and just two steps call nextProgressStep.
        for (const qint64 weight : { rowCells, colCells, rowPass, colPass }) {
            if (weight >= 1)
                weights.push_back(weight);
        }
        // A dialog that is already open belongs to another operation: operationOpen stays false,
        // so closeOperation leaves it alone.
        if (!model->progressDialog) {
            model->initCellOperation(
                QCoreApplication::translate("UndoCommands", "Removing filtered/hidden data..."),
                StructureUndo::planFromWeights(weights), false, true);
            operationOpen = model->progressDialog != nullptr;
        }
    }
    if (!concealedRows.empty()) {
        if (operationOpen) {
            model->progressPlan.nextProgressStep();
            model->updateProgress(0.0f);
        }
        // A Cancel pressed at a job's last report reaches the dialog after the job has ended,
        // so the flag is read after each capture as well.
        EditableDataContainer *storage = model->tableData.editableContainer();
        // Rows can be linked to their storage rows only in an editable, untransposed container
        // whose edits are not saved one by one; otherwise their cells are copied.
        linkRows = storage && !model->tableData.transposed && !model->saveAfterEachEdit;
        bool captured = true;
        if (linkRows) {
            removedRows.reserve(concealedRows.size());
            for (const int row : concealedRows) {
                RemovedRowData record;
                // One row that cannot be linked ends the whole capture, so linked and copied
                // records are never mixed in one list.
                if (!StructureUndo::captureLinkedRow(*storage, row, record)) {
                    captured = false;
                    break;
                }
                removedRows.push_back(std::move(record));
            }
        } else {
            captured = model->captureRemovedRowsData(removedRows, concealedRows, operationOpen);
        }
        // The records are used together with concealedRowRuns later, so a list of another length
        // counts as a failed capture, just like a cancel.
        if (!captured || removedRows.size() != concealedRows.size()
            || (operationOpen && model->isCellOperationCanceled())) {
            invalidate();
            return;
        }
    }
    if (!concealedCols.empty()) {
        const qint64 h = std::max(dataRows, 0);
        // No profiles are taken here: each column gets an empty one and the same dense estimate
        // over h rows. With h = 1000 the counters are 1000, 1000, 0, 1000 times denseRowCost, 1
        // and 1000.
        const std::vector<EditableDataContainer::RemovedColProfile> profiles(concealedCols.size());
        RemovedColWorkProfile work;
        work.counters = { h, h, 0, RemovedColStatistics::denseRowCost * h, 1, h };
        const std::vector<RemovedColWorkProfile> works(concealedCols.size(), work);
        if (operationOpen) {
            model->progressPlan.nextProgressStep();
            model->updateProgress(0.0f);
        }
        if (!model->captureRemovedColsData(removedCols, concealedCols, profiles, works,
                                           model->saveAfterEachEdit, operationOpen)
            || removedCols.size() != concealedCols.size()
            || (operationOpen && model->isCellOperationCanceled())) {
            invalidate();
            return;
        }
    }
    // The rows come back into a table without these columns, which follow them. A column
    // of a transposed table leaves as its storage row, kept, while a row comes back as a new
    // storage line: the row keeps its cell of such a column as one it writes into a line out
    // of the table, or the column would come back without it.
    if (!concealedCols.empty()) {
        for (RemovedRowData &record : removedRows) {
            // With columns 1 and 3 concealed, the cells A B C D E shrink to A C E. Where such a
            // column is in the table when the row returns, rowRecordsToRestore takes the dropped
            // cell from the column's record again.
            std::vector<CharVec> kept;
            kept.reserve(record.cells.size());
            for (std::size_t col = 0; col < record.cells.size(); ++col) {
                const auto column
                    = std::lower_bound(concealedCols.begin(), concealedCols.end(), int(col));
                if (column == concealedCols.end() || *column != int(col)) {
                    kept.push_back(std::move(record.cells[col]));
                    continue;
                }
                // removedCols runs parallel to concealedCols, so a position found in one indexes
                // the other; the size check after the column capture keeps it in range.
                const RemovedColData &out
                    = removedCols[std::size_t(column - concealedCols.begin())];
                if (out.kind == 3 && record.kind == 0 && !record.cells[col].empty())
                    record.unlinkedCells.emplace_back(out.storageCol, std::move(record.cells[col]));
            }
            record.cells = std::move(kept);
        }
    }
    // Nothing is out yet: both stages start with their full count of records still in the table.
    rowsOut.reset(removedRows.size());
    colsOut.reset(removedCols.size());
    // Only after a whole capture: a cancelled one leaves filters and hidden state as they were.
    model->clearFiltersAndHidden();
    if (operationOpen)
        noteOperationLeftOpen();
}

// Drops whatever was captured. It is called before the constructor clears the filters, so the
// model keeps its state.
void RemoveAllFilteredOutAndHiddenDataCommand::invalidate()
{
    valid = false;
    removedRows.clear();
    removedCols.clear();
    closeOperation();
}

// Closes just a dialog that this command opened and does nothing on a second call, so the exit
// paths can call it without asking first.
void RemoveAllFilteredOutAndHiddenDataCommand::closeOperation()
{
    if (!operationOpen)
        return;
    model->closeCellOperation();
    operationOpen = false;
    noteOperationClosed();
}

// Takes out the rows of records [0, appliedFrom). They still stand at their captured numbers,
// because the records ascend and the rows already out lie above them: of rows 2, 5 and 9 with 9
// out, 2 and 5 have not moved.
bool RemoveAllFilteredOutAndHiddenDataCommand::removeRowsPending()
{
    if (rowsOut.allApplied())
        return true;
    const bool whole = rowsOut.noneApplied();
    const IntPairVec runs
        = whole ? concealedRowRuns : runsOf(removedRows, 0, rowsOut.appliedFrom, rowOf);
    const int n = int(rowsOut.appliedFrom);
    EditableDataContainer *storage = model->tableData.editableContainer();
    // Has to come before linkedRowsNow, which copies the records: copies made earlier would miss
    // what is refreshed here.
    if (linkRows)
        StructureUndo::refreshStorageRows(storage, removedRows, rowsOut.appliedFrom);
    const std::vector<RemovedRowData> linked
        = linkRows ? linkedRowsNow(0, rowsOut.appliedFrom) : std::vector<RemovedRowData>();
    int gone = 0;
    bool done = true;
    if (large && !runs.empty()) {
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
        // A slice is needed just for copied rows of which some are already out; the other two
        // cases pass a list that exists anyway.
        const std::vector<RemovedRowData> part = whole || linkRows
            ? std::vector<RemovedRowData>()
            : StructureUndo::slice(removedRows, 0, rowsOut.appliedFrom);
        const int before = model->getDataRowCount();
        done = model->removeRowsByBlocks(linkRows    ? linked
                                             : whole ? removedRows
                                                     : part,
                                         runs, true);
        if (!done) {
            // A failed block call that changed the row count is booked as the whole head being
            // out. With the count unchanged the stage stays as it was, and the next run finds
            // these rows still in the table.
            if (model->getDataRowCount() != before)
                rowsOut.appliedFrom = 0;
            return false;
        }
        rowsOut.appliedFrom = 0;
        gone = n;
    } else if (linkRows) {
        done = StructureUndo::removeRowsOneByOne(*model, linked, rowsOut, gone);
    } else {
        // From the last run to the first, so the lower runs keep their numbers. With the runs (2,
        // 4) and (7, 7), appliedFrom goes from 4 to 3 to 0. If the second call fails it stays at
        // 3, and undo puts back just row 7.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const int length = run->second - run->first + 1;
            if (!model->removeDataRows(run->first, length)) {
                done = false;
                break;
            }
            rowsOut.appliedFrom -= std::size_t(length);
            gone += length;
        }
    }
    // Also reached after a stop in the small paths, so the rows that did go are still announced.
    StructureUndo::announceRemoved(*model, Axis::Row, gone);
    return done;
}

// Works like removeRowsPending, after it. Taking rows out does not renumber columns, so the
// captured column numbers and runs still hold.
bool RemoveAllFilteredOutAndHiddenDataCommand::removeColsPending()
{
    if (colsOut.allApplied())
        return true;
    const bool whole = colsOut.noneApplied();
    const IntPairVec runs
        = whole ? concealedColRuns : runsOf(removedCols, 0, colsOut.appliedFrom, colOf);
    const int n = int(colsOut.appliedFrom);
    int gone = 0;
    bool done = true;
    if (large && !runs.empty()) {
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
        const int before = model->getDataColCount();
        done = model->removeColsByBlocks(runs, true);
        if (!done) {
            if (model->getDataColCount() != before)
                colsOut.appliedFrom = 0;
            return false;
        }
        colsOut.appliedFrom = 0;
        gone = n;
    } else {
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const int length = run->second - run->first + 1;
            if (!model->removeDataCols(run->first, length)) {
                done = false;
                break;
            }
            // Counted run by run, so a stop leaves the stage exactly between the columns still in
            // the table and those out of it.
            colsOut.appliedFrom -= std::size_t(length);
            gone += length;
        }
    }
    StructureUndo::announceRemoved(*model, Axis::Column, gone);
    return done;
}

// With columns 2 and 5 out, a cell at column 5 is dropped, one at 3 moves to 2 and one at 7 moves
// to 5. The work is done on the copies that slice returns, so removedRows keeps the full numbering
// for the next run.
std::vector<RemovedRowData>
RemoveAllFilteredOutAndHiddenDataCommand::linkedRowsNow(std::size_t from, std::size_t to) const
{
    std::vector<RemovedRowData> records = StructureUndo::slice(removedRows, from, to);
    // Columns in the table now are a head of the column records.
    std::vector<int> out;
    // The numbers come out ascending, as the column records follow the sorted concealed columns;
    // both searches below need that.
    for (std::size_t k = colsOut.appliedFrom; k < colsOut.size; ++k)
        out.push_back(removedCols[k].rawCol);
    if (out.empty())
        return records;
    const auto now = [&out](EditableDataContainer::CapturedCells &cells) {
        EditableDataContainer::CapturedCells kept;
        kept.reserve(cells.size());
        for (auto &[col, bytes] : cells) {
            if (std::binary_search(out.begin(), out.end(), int(col)))
                continue;
            // The column itself is not in out here, so the lower bound is exactly the number of
            // missing columns to its left.
            const auto below = std::lower_bound(out.begin(), out.end(), int(col)) - out.begin();
            kept.emplace_back(int(col) - int(below), std::move(bytes));
        }
        cells = std::move(kept);
    };
    for (RemovedRowData &record : records) {
        now(record.editedCells);
        now(record.addedCells);
    }
    return records;
}

// Needed after a redo that took the rows out but stopped among the columns: the rows then return
// to a table that still has some concealed columns, whose cells the row records have given up.
std::vector<RemovedRowData> RemoveAllFilteredOutAndHiddenDataCommand::rowRecordsToRestore() const
{
    std::vector<RemovedRowData> records
        = StructureUndo::slice(removedRows, rowsOut.appliedFrom, rowsOut.size);
    // Columns in the table now are a head of the column records, each at its own index.
    for (RemovedRowData &record : records) {
        // Going up through the columns makes each insert land at its final index: A C E with
        // columns 1 and 3 in the table becomes A B C E, then A B C D E.
        for (std::size_t k = 0; k < colsOut.appliedFrom; ++k) {
            const RemovedColData &column = removedCols[k];
            const std::size_t at = std::size_t(std::max(column.rawCol, 0));
            // A row record may hold fewer cells than the column's index; it is padded with empty
            // cells first, since inserting beyond the end of a vector is undefined.
            if (record.cells.size() < at)
                record.cells.resize(at);
            // A column record that does not reach down to this row gives an empty cell.
            const std::size_t row = std::size_t(std::max(record.rawRow, 0));
            record.cells.insert(record.cells.begin() + std::ptrdiff_t(at),
                                row < column.cells.size() ? column.cells[row] : CharVec());
        }
    }
    return records;
}

bool RemoveAllFilteredOutAndHiddenDataCommand::restoreRows()
{
    if (rowsOut.noneApplied())
        return true;
    // The stored records fit the table unchanged only when they are copies and the rows and
    // concealed columns are all out. Otherwise their cells are first brought to the columns the
    // table has now.
    const bool plain = !linkRows && rowsOut.allApplied() && colsOut.allApplied();
    const std::vector<RemovedRowData> adjusted = plain ? std::vector<RemovedRowData>()
        : linkRows ? linkedRowsNow(rowsOut.appliedFrom, rowsOut.size)
                   : rowRecordsToRestore();
    const std::vector<RemovedRowData> &records = plain ? removedRows : adjusted;
    const int before = model->getDataRowCount();
    bool done = true;
    int back = 0;
    if (large && !concealedRowRuns.empty()) {
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
        const IntPairVec runs
            = plain ? concealedRowRuns : runsOf(records, 0, records.size(), rowOf);
        done = model->restoreRemovedRowsByBlocks(records, runs, true);
        back = std::max(0, model->getDataRowCount() - before);
        // Rows come back from the front of the list. If 10 were out and the table is 4 rows longer
        // after a stop, appliedFrom goes from 0 to 4 and records 4 to 9 stay out. The minimum
        // keeps it inside the list.
        rowsOut.appliedFrom = std::min(rowsOut.size, rowsOut.appliedFrom + std::size_t(back));
        if (!done)
            return false;
        rowsOut.appliedFrom = rowsOut.size;
        back = int(records.size());
    } else {
        done = StructureUndo::restoreRowsOneByOne(*model, records, 0, rowsOut, back);
    }
    StructureUndo::announceInserted(*model, Axis::Row, back);
    return done;
}

// Runs once the rows are back, because the column records were captured with the concealed rows in
// the table and hold cells for them.
bool RemoveAllFilteredOutAndHiddenDataCommand::restoreCols()
{
    if (colsOut.noneApplied())
        return true;
    const bool whole = colsOut.allApplied();
    const std::vector<RemovedColData> part = whole
        ? std::vector<RemovedColData>()
        : StructureUndo::slice(removedCols, colsOut.appliedFrom, colsOut.size);
    const std::vector<RemovedColData> &records = whole ? removedCols : part;
    const int before = model->getDataColCount();
    bool done = true;
    int back = 0;
    if (large) {
        model->progressPlan.nextProgressStep();
        model->updateProgress(0.0f);
        done = model->restoreRemovedColsData(records, true);
        back = std::max(0, model->getDataColCount() - before);
        colsOut.appliedFrom = std::min(colsOut.size, colsOut.appliedFrom + std::size_t(back));
        if (!done)
            return false;
        colsOut.appliedFrom = colsOut.size;
        back = int(records.size());
    } else {
        // In ascending order each column lands at its final number, since the lower ones are
        // already in: column 2 goes in first, and then 5 is the right place for column 5.
        for (const RemovedColData &record : records) {
            // Kind 3 returns as the storage row it left as; other kinds are inserted as new
            // columns from their captured cells.
            const bool in = record.kind == 3
                ? model->tableData.reinsertRawRow(record.rawCol, record.storageCol, true)
                : model->insertDataCol(record.rawCol, record.cells);
            if (!in) {
                done = false;
                break;
            }
            // Counted before the unlinked cells are written, because the column is in the table
            // from here on: if the next call fails, a redo has to take this column out again.
            ++colsOut.appliedFrom;
            ++back;
            if (!model->tableData.restoreUnlinkedCells(Axis::Column, record.rawCol,
                                                       record.unlinkedCells)) {
                done = false;
                break;
            }
        }
    }
    StructureUndo::announceInserted(*model, Axis::Column, back);
    return done;
}

// Runs after the lines are back, since these lists hold line numbers of the full table.
void RemoveAllFilteredOutAndHiddenDataCommand::restoreLists()
{
    model->setHiddenRows(hiddenRows, false);
    model->setHiddenCols(hiddenCols, false);
    model->setHiddenDisabledRows(hiddenDisabledRows, false);
    model->setHiddenDisabledCols(hiddenDisabledCols, false);
    // The lines the filters hid before, not what they hide of the data now: a line an edit
    // added while they were shown must show again, or that edit's undo cannot take it back.
    model->restoreFilterState(filters, filteredOutRows, filteredOutCols, true);
}

void RemoveAllFilteredOutAndHiddenDataCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // After a stopped undo only what it took back comes again.
    if (StructureUndo::rollbackFinds(*this, false, firstRedoDone,
                                     rowsOut.allApplied() && colsOut.allApplied()))
        return;
    // Cancelling was possible during the capture, when no line had moved yet; from here on the
    // removal is to run through.
    if (operationOpen)
        model->disableCellOperationCancel();
    // Matters from the second redo on, since undo has brought the filters and hidden lists back;
    // before the first one the constructor has cleared them.
    model->clearFiltersAndHidden();
    // If the rows stop, the columns are not tried. The stages keep what was done, and cancelled
    // tells the next undo that it is a rollback.
    if (!removeRowsPending() || !removeColsPending()) {
        closeOperation();
        cancelled = true;
        return;
    }
    firstRedoDone = true;
    valid = true;
    StructureUndo::finishRun(*this, false);
    closeOperation();
}

void RemoveAllFilteredOutAndHiddenDataCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    closeOperation();
    // After a stopped redo only what it did goes again; the lists and filters always come
    // back, since the command cleared them when it was made.
    const bool rollback = cancelled;
    // The answer is not used, unlike in redo: even with no line to put back, the lists below still
    // have to be restored.
    StructureUndo::rollbackFinds(*this, true, firstRedoDone, false);
    if (large && !(rowsOut.noneApplied() && colsOut.noneApplied())) {
        // Undo captures nothing, so at most two steps are planned, rows and then columns, and
        // Cancel is disabled.
        std::vector<qint64> weights;
        for (const qint64 weight : { rowCells, colCells }) {
            if (weight > 0)
                weights.push_back(weight);
        }
        model->initCellOperation(
            QCoreApplication::translate("UndoCommands", "Undoing removed filtered/hidden data..."),
            StructureUndo::planFromWeights(weights), true, true);
        operationOpen = model->progressDialog != nullptr;
    }
    // A stop returns before restoreLists, so the filters and hidden lists stay cleared until an
    // undo gets to the end.
    if (!restoreRows() || !restoreCols()) {
        closeOperation();
        cancelled = true;
        return;
    }
    // A stopped first redo had cleared the lists already, so its rollback puts them back too.
    restoreLists();
    // The old selection is not set after taking back a stopped redo. The flag was read at the top,
    // before the later steps work on the command.
    if (changeSelection && !rollback)
        model->setSelection(ranges, true, true);
    model->enforceAutoFitColWidthsAll();
    model->enforceAutoFitRowHeightsAll();
    StructureUndo::finishRun(*this, true);
    closeOperation();
}

QJsonObject RemoveAllFilteredOutAndHiddenDataCommand::toJson() const
{
    return makeRecord(QStringLiteral("remove_filtered_and_hidden_data"), ranges);
}

qint64 RemoveAllFilteredOutAndHiddenDataCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(removedRows)
        + StoredDataSize::of(removedCols);
}

void RemoveAllFilteredOutAndHiddenDataCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    // Assigning new vectors gives the memory back, where clear() would keep the capacity. The
    // stages keep their counts, which no longer match the emptied lists.
    removedRows = decltype(removedRows)();
    removedCols = decltype(removedCols)();
}
