/*
 * Holds the steps that removing and restoring rows or columns share. captureByRuns decides how the
 * sections are recorded and sorts a given list, which sectionsToRemove relies on when it trims the
 * list to the table and builds the runs. The row loops then move the records out from the last and
 * back from the first, keeping a StructureStage in step so that a stopped run can be continued or
 * reversed. Other functions work out the filters and selection that fit the shorter table, and
 * finishRun closes a run in either direction.
 */
#include "table/undo/structureundo.h"

#include "table/model/tablemodel.h"
#include "table/undo/concealedlines.h"
#include "table/undo/lineaxis.h"
#include "table/undo/tableundocommand.h"

#include <algorithm>

namespace StructureUndo {

// Turns n weights into n - 1 cumulative percentages between 1 and 99. Weights 1, 1, 2 give 25 and
// 50; the last weight only counts towards the sum. A weight below 1 counts as 1, which also keeps
// the sum from being zero.
std::vector<int> planFromWeights(const std::vector<qint64> &weights)
{
    if (weights.size() < 2)
        return {};
    qint64 sum = 0;
    for (const qint64 weight : weights)
        sum += std::max<qint64>(weight, 1);
    std::vector<int> plan;
    qint64 running = 0;
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        running += std::max<qint64>(weights[i], 1);
        int boundary = int(std::clamp<qint64>(running * 100 / sum, 1, 99));
        // Tiny weights can round to the same percentage, so a boundary moves one past its
        // predecessor: 1, 1, 998 gives 1 and 2. Once 99 is reached, further boundaries repeat it.
        if (!plan.empty() && boundary <= plan.back())
            boundary = std::min(plan.back() + 1, 99);
        plan.push_back(boundary);
    }
    return plan;
}

void filtersAroundRemoval(TableModel &model, Axis axis, const IntPairVec &runs,
                          std::vector<FilterData> &before, std::vector<FilterData> &after,
                          bool &dropped)
{
    before = LineAxis(&model, axis == Axis::Row).sortedFilters();
    after = filtersAfterRemoval(before, runs, axis, dropped);
}

// A filter for which this is false keeps its location when sections of the axis go. That includes
// SQL filters on the column axis, even when their location is of column type.
bool filterFollowsAxis(const FilterData &filter, Axis axis)
{
    if (axis == Axis::Row)
        return filter.location.type == RangeType::Row;
    return filter.location.type == RangeType::Column && !filter.isSqlFilter();
}

// Shifts each filter on the axis back by the number of removed sections before it, and drops one
// whose own section goes. With runs 2-3 and 6-6, a filter at 8 moves to 5 and one at 3 is dropped.
// The runs must not overlap, or sections would be counted twice.
std::vector<FilterData> filtersAfterRemoval(const std::vector<FilterData> &sorted,
                                            const IntPairVec &runs, Axis axis, bool &dropped)
{
    dropped = false;
    std::vector<FilterData> after;
    after.reserve(sorted.size());
    for (const FilterData &filter : sorted) {
        if (!filterFollowsAxis(filter, axis)) {
            after.push_back(filter);
            continue;
        }
        const int at = axis == Axis::Row ? filter.location.startRow : filter.location.startCol;
        qint64 before = 0;
        bool inside = false;
        for (const auto &[first, last] : runs) {
            if (at >= first && at <= last) {
                inside = true;
                break;
            }
            if (last < at)
                before += qint64(last) - first + 1;
        }
        if (inside) {
            dropped = true;
            continue;
        }
        FilterData moved = filter;
        const int shift = int(before);
        if (axis == Axis::Row)
            moved.location.translate(-shift, 0, false);
        else
            moved.location.translate(0, -shift, false);
        after.push_back(std::move(moved));
    }
    return after;
}

// Puts one cell where each removed block closed up. Blocks 2-3 and 6-7 select 2 and 4, because two
// sections had gone before the second block. The blocks must be ascending and in the numbering
// before the removal, while the counts used for clamping are the model's at the time of the call.
RangeVector selectionAfterRemoval(const TableModel &model, const IntPairVec &blocks, Axis axis)
{
    const bool rows = axis == Axis::Row;
    // Along: the axis that lost sections; across: the other one, which keeps its index.
    const int alongCount = rows ? model.getVisibleRowCount() : model.getVisibleColCount();
    const int acrossCount = rows ? model.getVisibleColCount() : model.getVisibleRowCount();
    const int mainAlong = rows ? model.mainCell.startRow : model.mainCell.startCol;
    const int mainAcross = rows ? model.mainCell.startCol : model.mainCell.startRow;
    const auto clampTo = [](qint64 value, int count) {
        return count <= 0 ? 0 : int(std::clamp<qint64>(value, 0, count - 1));
    };
    const int across = clampTo(mainAcross, acrossCount);
    const auto cellAt = [rows, across](int along) {
        return rows ? Range(along, across, 1) : Range(across, along, 1);
    };
    RangeVector selection;
    // Without blocks, or with no visible cell left, the main cell's position is clamped instead;
    // an empty axis yields index 0.
    if (blocks.empty() || alongCount <= 0 || acrossCount <= 0) {
        Range cell = cellAt(clampTo(mainAlong, alongCount));
        cell.hasMainCell = true;
        selection.push_back(std::move(cell));
        return selection;
    }
    qint64 gone = 0;
    bool mainPlaced = false;
    for (const auto &[first, last] : blocks) {
        Range cell = cellAt(clampTo(qint64(first) - gone, alongCount));
        // The main cell goes to the block that swallowed it, and to the first block if none did,
        // so exactly one range carries the flag.
        if (!mainPlaced && mainAlong >= first && mainAlong <= last) {
            cell.hasMainCell = true;
            mainPlaced = true;
        }
        selection.push_back(std::move(cell));
        gone += qint64(last) - first + 1;
    }
    if (!mainPlaced)
        selection.front().hasMainCell = true;
    return selection;
}

// Clips inclusive runs to 0 .. count - 1 and leaves out those that are reversed or wholly outside.
// With a count of 10, -2..1 becomes 0..1 and 8..12 becomes 8..9.
IntPairVec runsInside(const IntPairVec &runs, int count)
{
    IntPairVec kept;
    kept.reserve(runs.size());
    for (const auto &[first, last] : runs) {
        if (last < 0 || first >= count || last < first)
            continue;
        kept.emplace_back(std::max(first, 0), std::min(last, count - 1));
    }
    return kept;
}

qint64 runsLength(const IntPairVec &runs)
{
    qint64 total = 0;
    for (const auto &[first, last] : runs)
        total += qint64(last) - first + 1;
    return total;
}

// Returns true when there are few enough pieces to record by runs. Without a given list only the
// ranges are counted, and list and runs stay untouched.
bool captureByRuns(const RangeVector &ranges, bool listGiven, std::vector<int> &list,
                   IntPairVec &runs)
{
    if (!listGiven)
        return ranges.size() < std::size_t(listCaptureRuns);
    // Sorting and removing duplicates come first: the binary search for negatives needs the order,
    // and so does the later trim in sectionsToRemove. Indexes past the end are left for that trim.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    list.erase(list.begin(), std::lower_bound(list.begin(), list.end(), 0));
    runs = Utilities::indexRuns(list);
    return runs.size() < std::size_t(listCaptureRuns);
}

// Returns the sections within the table and leaves runs describing the same ones. With block
// capture the runs are the source and get expanded; otherwise the list is the source and the runs
// are derived from it.
std::vector<int> sectionsToRemove(const TableModel &model, Axis axis, const RangeVector &ranges,
                                  bool blockCapture, bool listGiven, std::vector<int> &list,
                                  IntPairVec &runs)
{
    const bool rows = axis == Axis::Row;
    const int count = rows ? model.getDataRowCount() : model.getDataColCount();
    list.erase(std::lower_bound(list.begin(), list.end(), count), list.end());
    std::vector<int> sections;
    if (blockCapture) {
        if (!listGiven)
            runs = rows ? model.getRawRowBlocks(ranges, 0) : model.getRawColBlocks(ranges, 0);
        runs = runsInside(runs, count);
        sections.reserve(std::size_t(runsLength(runs)));
        for (const auto &[first, last] : runs) {
            for (int index = first; index <= last; ++index)
                sections.push_back(index);
        }
        return sections;
    }
    if (!listGiven) {
        list = rows ? model.getRowsInRanges(ranges, 0) : model.getColsInRanges(ranges, 0);
        list.erase(std::lower_bound(list.begin(), list.end(), count), list.end());
        list.erase(list.begin(), std::lower_bound(list.begin(), list.end(), 0));
    }
    // Rebuilt even for a given list, since the trim above may have shortened or removed its last
    // run.
    runs = Utilities::indexRuns(list);
    return list;
}

// Takes the n lines off the end of the model's count wherever the data went from, with
// sizeOnlyResize raised only for that call. The start is held at 0 if n exceeds the count.
void announceRemoved(TableModel &model, Axis axis, int n)
{
    model.sizeOnlyResize = true;
    if (axis == Axis::Row)
        model.removeRows(std::max(0, model.rowCount() - n), n);
    else
        model.removeColumns(std::max(0, model.columnCount() - n), n);
    model.sizeOnlyResize = false;
}

void announceInserted(TableModel &model, Axis axis, int n)
{
    model.sizeOnlyResize = true;
    if (axis == Axis::Row)
        model.insertRows(model.rowCount(), n);
    else
        model.insertColumns(model.columnCount(), n);
    model.sizeOnlyResize = false;
}

// Consumes the cancelled flag, so a second call finds no rollback. Undoing a command whose first
// redo never completed also marks it invalid. The result is done only after a cancellation,
// otherwise false.
bool rollbackFinds(TableUndoCommand &command, bool undo, bool firstRedoDone, bool done)
{
    if (!command.cancelled)
        return false;
    command.cancelled = false;
    if (undo && !firstRedoDone)
        command.valid = false;
    return done;
}

// A redo clears the sort indicators and an undo brings them back. Auto-save comes last, after the
// size and indicators are settled.
void finishRun(TableUndoCommand &command, bool undo)
{
    TableModel *model = command.model;
    model->enforceTableSize();
    if (undo) {
        command.restoreColumnSortIndicator();
        command.restoreRowSortIndicator();
    } else {
        command.clearSortIndicators();
    }
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->notifyTableSizeChanged();
    model->runAutoSave();
}

void restoreFiltersOnUndo(TableModel &model, const std::vector<FilterData> &filters,
                          const ConcealedLines &concealed)
{
    model.setFilters(filters, false, false);
    concealed.restoreFilteredOutAcross(model);
}

// The selection is computed from the model's current counts, so the sections must already be gone.
// Setting the filters as a separate step first advances the progress plan.
void finishRemovalRun(TableUndoCommand &command, Axis axis, const IntPairVec &selectionBlocks,
                      const ConcealedLines &concealed, const std::vector<FilterData> &filters,
                      bool dropped, bool filtersAsStep)
{
    TableModel *model = command.model;
    if (command.changeSelection)
        model->setSelection(selectionAfterRemoval(*model, selectionBlocks, axis), true, true);
    concealed.applyAfter(*model);
    if (filtersAsStep) {
        model->progressPlan.nextProgressStep();
        model->setFilters(filters, true, true);
    } else {
        model->setFilters(filters, dropped, false);
    }
    if (axis == Axis::Row)
        model->enforceAutoFitRowHeightsAll();
    else
        model->enforceAutoFitColWidthsAll();
    finishRun(command, false);
}

// Kind 3 marks a row that is not a loaded one, 2 a loaded row with edited or added cells, and 1 a
// loaded row with neither. On false only rawRow has been set, and kind stays as the caller left
// it.
bool captureLinkedRow(EditableDataContainer &storage, int row, RemovedRowData &record)
{
    record.rawRow = row;
    int storageRow = -1;
    if (!storage.captureRemovedRowCells(row, storageRow, record.editedCells, record.addedCells))
        return false;
    record.storageRow = storageRow;
    if (!storage.isLoadedRow(row))
        record.kind = 3;
    else
        record.kind = record.editedCells.empty() && record.addedCells.empty() ? 1 : 2;
    return true;
}

// Looks up the storage row again for the first count records of kinds 2 and 3, the ones whose
// cells are released through that index.
void refreshStorageRows(EditableDataContainer *storage, std::vector<RemovedRowData> &records,
                        std::size_t count)
{
    if (!storage)
        return;
    for (std::size_t k = 0; k < count && k < records.size(); ++k) {
        RemovedRowData &record = records[k];
        if (record.kind == 2 || record.kind == 3)
            record.storageRow = storage->rawRowIndex(record.rawRow);
    }
}

// Going from the last record keeps earlier indexes valid when the records ascend: taking row 5
// before row 2 leaves row 2 in place. A stage larger than the records removes nothing and returns
// false.
bool removeRowsOneByOne(TableModel &model, const std::vector<RemovedRowData> &records,
                        StructureStage &stage, int &gone)
{
    EditableDataContainer *storage = model.tableData.editableContainer();
    while (!stage.allApplied() && stage.appliedFrom <= records.size()) {
        const RemovedRowData &record = records[stage.appliedFrom - 1];
        // The cells are released while the row is still in the table. If the removal then fails
        // they are put back, so the row stays complete and the stage still counts it as not
        // applied.
        const bool released = storage && (record.kind == 2 || record.kind == 3)
            && storage->releaseRemovedRowCells(record.storageRow, record.editedCells,
                                               record.addedCells);
        if (!model.removeDataRows(record.rawRow, 1)) {
            if (released)
                storage->restoreRemovedRowCells(record.storageRow, record.editedCells,
                                                record.addedCells);
            return false;
        }
        --stage.appliedFrom;
        ++gone;
    }
    return stage.allApplied();
}

// Walks forward so that each row returns to an index already correct for the rows before it. Kind
// 0 is inserted from its copied cells; the other kinds link the kept storage row back in.
bool restoreRowsOneByOne(TableModel &model, const std::vector<RemovedRowData> &records,
                         std::size_t first, StructureStage &stage, int &back)
{
    EditableDataContainer *storage = model.tableData.editableContainer();
    for (std::size_t k = first; k < records.size() && !stage.noneApplied(); ++k) {
        const RemovedRowData &record = records[k];
        bool cellsBack = true;
        if (record.kind == 0) {
            if (!model.insertDataRow(record.rawRow, record.cells))
                return false;
            // The copy comes back as a new line: what it held in lines out of the table with
            // their storage kept goes into it, where their undo reads it.
            cellsBack = model.tableData.restoreUnlinkedCells(Axis::Row, record.rawRow,
                                                             record.unlinkedCells);
        } else {
            if (!model.reinsertDataRow(record.rawRow, record.storageRow))
                return false;
            // Kind 1 had no edited or added cells, so linking the row is enough.
            if (record.kind != 1 && storage)
                cellsBack = storage->restoreRemovedRowCells(record.storageRow, record.editedCells,
                                                            record.addedCells);
        }
        // Counted before the cell result is checked: the row is back in the table even if its
        // cells failed, and a later removal has to include it.
        ++stage.appliedFrom;
        ++back;
        if (!cellsBack)
            return false;
    }
    return true;
}

} // namespace StructureUndo
