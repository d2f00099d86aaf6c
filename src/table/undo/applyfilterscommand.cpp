/*
 * Applies a filter list as an undoable step and can bring back the earlier list with the rows and
 * columns hidden under it. The earlier state is captured on construction, or supplied through
 * setStateBefore when the filters were already applied. redo and undo change the model through
 * setFilters, opening a progress operation when an enabled column filter is involved and no dialog
 * is up yet. A cancel returns the model to a saved state through restoreFilterState; a normal run
 * ends in finish, which updates selection and auto-fit.
 */
#include "table/undo/applyfilterscommand.h"

#include "core/utilities_references.h"
#include "table/model/maincellposition.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <algorithm>

ApplyFiltersCommand::ApplyFiltersCommand(TableModel *model, RangeVector ranges,
                                         std::vector<FilterData> filters,
                                         std::vector<FilterData> filtersBefore,
                                         bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , filters(std::move(filters))
    , filtersBefore(std::move(filtersBefore))
{
    initialise();
}

ApplyFiltersCommand::ApplyFiltersCommand(TableModel *model, RangeVector ranges,
                                         std::vector<FilterData> filters, bool changeSelection,
                                         QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , filters(std::move(filters))
{
    // Has to precede initialise, which collects lines from filtersBefore as well as from filters.
    if (model)
        filtersBefore = model->filters;
    initialise();
}

void ApplyFiltersCommand::initialise()
{
    setText(QStringLiteral("ApplyFiltersCommand"));
    if (model) {
        filteredOutRowsBefore = model->filteredOutRows();
        filteredOutColsBefore = model->filteredOutCols();
        // Filtering changes visible indexes, so the ranges are kept in raw ones and finish maps
        // them back under the new filter state.
        rawRanges = ranges;
        model->getRawRanges(rawRanges);
    }
    collectFilterLines();
}

void ApplyFiltersCommand::setStateBefore(std::vector<FilterData> list, std::vector<int> rows,
                                         std::vector<int> cols)
{
    filtersBefore = std::move(list);
    filteredOutRowsBefore = std::move(rows);
    filteredOutColsBefore = std::move(cols);
    // filterRows and filterCols depend on filtersBefore, so they are stale until collected again.
    collectFilterLines();
}

void ApplyFiltersCommand::collectFilterLines()
{
    std::vector<int> rows;
    std::vector<int> cols;
    // Lines from both lists are gathered because one losing its filter needs fitting as much as
    // one gaining it. A new filter on column 4 and an old one on column 2 give filterCols {2, 4}.
    // SQL filters located on a column contribute none.
    for (const std::vector<FilterData> *list : { &filters, &filtersBefore }) {
        for (const FilterData &filter : *list) {
            if (filter.location.type == RangeType::Row)
                rows.push_back(filter.location.startRow);
            else if (filter.location.type == RangeType::Column && !filter.isSqlFilter())
                cols.push_back(filter.location.startCol);
        }
    }
    filterRows.clear();
    filterCols.clear();
    Utilities::sortUnique(filterRows, rows);
    Utilities::sortUnique(filterCols, cols);
}

bool ApplyFiltersCommand::hasEnabledColumnFilter(const std::vector<FilterData> &list)
{
    // Disabled filters and row-located ones do not count, so a list of only those runs without a
    // progress operation.
    return std::any_of(list.begin(), list.end(), [](const FilterData &filter) {
        return filter.enabled && filter.location.type == RangeType::Column;
    });
}

Range ApplyFiltersCommand::mainCellFromRawRanges(const TableModel *model,
                                                 const RangeVector &rawRanges)
{
    Range cell(0, 0, 0);
    const auto holder = std::find_if(rawRanges.begin(), rawRanges.end(),
                                     [](const Range &range) { return range.hasMainCell; });
    if (holder != rawRanges.end()) {
        cell = mainCellRange(*holder, 0);
    } else if (!rawRanges.empty()) {
        cell = Range(rawRanges.front().startRow, rawRanges.front().startCol, 0);
    }
    if (!cell.isValid())
        cell = Range(0, 0, 0);
    // Collapsed to one cell before the mapping, so the nearest visible position is sought for the
    // main cell and not for a whole range.
    cell.endRow = cell.startRow;
    cell.endCol = cell.startCol;
    Range visible = model->getVisibleRangeNearest(cell, true);
    visible.type = RangeType::Cell;
    // With 5 visible rows, a start of 7 becomes 4. With none, the inner max keeps the upper bound
    // at 0, since std::clamp needs it no lower than the lower bound.
    visible.startRow
        = std::clamp(visible.startRow, 0, std::max(0, model->getVisibleRowCount() - 1));
    visible.startCol
        = std::clamp(visible.startCol, 0, std::max(0, model->getVisibleColCount() - 1));
    visible.endRow = visible.startRow;
    visible.endCol = visible.startCol;
    visible.hasMainCell = true;
    return visible;
}

RangeVector ApplyFiltersCommand::visibleRangesFromRaw(const TableModel *model,
                                                      const RangeVector &rawRanges)
{
    RangeVector out;
    for (const Range &range : rawRanges) {
        Range visible = model->getVisibleRangeNearest(range, false);
        if (!visible.isValid())
            continue;
        // finish passes the main cell separately, so the selection ranges must not carry one of
        // their own.
        visible.hasMainCell = false;
        visible.mainCellOffset = -1;
        visible.mainCellRowOffset = -1;
        visible.mainCellColOffset = -1;
        out.push_back(std::move(visible));
    }
    return out;
}

// Must run after the filter change, because the mapping to visible indexes uses the model's
// current state. Auto-fit is enforced even when the selection is left alone.
void ApplyFiltersCommand::finish()
{
    if (changeSelection) {
        model->setMainRangeAndSelection(mainCellFromRawRanges(model, rawRanges),
                                        visibleRangesFromRaw(model, rawRanges), false);
        model->scrollToMainCell(true, false);
    }
    model->enforceAutoFitForRowsAndCols(filterRows, filterCols);
}

void ApplyFiltersCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // QUndoStack calls redo as soon as a command is pushed. The flag absorbs that one call when
    // the filters are already in place; a redo after an undo then does the full work.
    if (redoSkipPending) {
        redoSkipPending = false;
        return;
    }
    if (inert)
        return;
    const bool progress = hasEnabledColumnFilter(filters);
    // Remembers whether this call opened the operation. A dialog that was already up belongs to
    // the caller and must stay open.
    const bool opened = progress && !model->progressDialog;
    if (opened)
        model->initCellOperation(QCoreApplication::translate("UndoCommands", "Applying Filters..."),
                                 {}, false, false);
    model->setFilters(filters, true, progress);
    if (model->isCellOperationCanceled()) {
        // From here on both redo and undo return early, so the cancelled command can no longer
        // change the filters.
        inert = true;
        valid = false;
        cancelled = false;
        model->clearFindReplaceMatches();
        // Read before the operation is closed, so it holds the choice made while it was running.
        const bool reapply = model->reapplyOnCancel;
        if (opened)
            model->closeCellOperation();
        model->restoreFilterState(filtersBefore, filteredOutRowsBefore, filteredOutColsBefore,
                                  reapply);
        return;
    }
    if (opened)
        model->closeCellOperation();
    finish();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

void ApplyFiltersCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    if (inert)
        return;
    // Taken before anything changes: a cancelled undo puts back the state the undo started from,
    // not filtersBefore.
    std::vector<FilterData> filtersNow = model->filters;
    std::vector<int> rowsNow = model->filteredOutRows();
    std::vector<int> colsNow = model->filteredOutCols();
    const bool currentSide = hasEnabledColumnFilter(model->filters);
    const bool oldSide = hasEnabledColumnFilter(filtersBefore);
    // Undo can have two slow passes, one over the current filters and one applying the old ones.
    // If both occur, the progress plan is split and nextProgressStep runs ahead of each.
    const bool both = currentSide && oldSide;
    const bool opened = (currentSide || oldSide) && !model->progressDialog;
    if (opened)
        model->initCellOperation(QCoreApplication::translate("UndoCommands", "Undoing Filters..."),
                                 both ? std::vector<int> { 50 } : std::vector<int> {}, false,
                                 false);
    if (both)
        model->progressPlan.nextProgressStep();
    model->updateFilterViolationList(currentSide);
    bool stopped = model->isCellOperationCanceled();
    // A cancel in the first pass skips setFilters altogether.
    if (!stopped) {
        if (both)
            model->progressPlan.nextProgressStep();
        model->setFilters(filtersBefore, true, oldSide);
        stopped = model->isCellOperationCanceled();
    }
    if (stopped) {
        cancelled = false;
        model->clearFindReplaceMatches();
        const bool reapply = model->reapplyOnCancel;
        if (opened)
            model->closeCellOperation();
        // The snapshots are locals not needed again, so they are moved; filtersBefore is copied
        // elsewhere because a later undo needs it.
        model->restoreFilterState(std::move(filtersNow), std::move(rowsNow), std::move(colsNow),
                                  reapply);
        return;
    }
    if (opened)
        model->closeCellOperation();
    // The lines the filters hid before this command, not what they hide of the data now: rows an
    // edit added while they were shown must show again, or that edit's undo cannot take them
    // back and the table keeps lines it never had.
    model->restoreFilterState(filtersBefore, filteredOutRowsBefore, filteredOutColsBefore, true);
    // Follows restoreFilterState so that the selection is mapped against the restored hidden
    // lines.
    finish();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

QJsonObject ApplyFiltersCommand::toJson() const
{
    // Records the ranges and the new filters only; the state before the command is not written.
    QJsonObject record = makeRecord(QStringLiteral("apply_filters"), ranges);
    record.insert(QStringLiteral("filters"), filtersToJson(filters));
    return record;
}
