/*
 * Moves cell contents by a row or a column delta and takes that back by the opposite move rather
 * than by writing old values. The constructor trims the delta, refuses a move without exactly one
 * axis, and works out the lines to refit and both filter lists while the model is still unmoved.
 * redo shifts contents, selection and filters and notes how far the data grew; undo starts from
 * the shifted ranges and then removes that growth.
 */
#include "table/undo/movecellcontentscommand.h"

#include "core/utilities_references.h"
#include "table/model/tablemodel.h"
#include "table/undo/cellmoves.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>

namespace {

// The lines the ranges cover, plus each moved by delta that stays on the table.
std::vector<int> withShifted(std::vector<int> lines, int delta)
{
    // The size is fixed first because the loop appends to the list it reads. Sums are made in 64
    // bits, so a large delta cannot overflow. Lines {2, 3} with delta 1 grow to {2, 3, 3, 4} and
    // come out as {2, 3, 4}.
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (qint64(lines[i]) + delta >= 0 && qint64(lines[i]) + delta <= INT_MAX)
            lines.push_back(lines[i] + delta);
    }
    std::vector<int> out;
    Utilities::sortUnique(out, lines);
    return out;
}

} // namespace

MoveCellContentsCommand::MoveCellContentsCommand(TableModel *model, RangeVector ranges,
                                                 int rowDelta, int colDelta, bool changeSelection,
                                                 QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    setText(QStringLiteral("MoveCellContentsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    // The parameter was moved into the base class, so this->ranges is the one to read from here
    // on.
    makeRangesVisible(this->ranges);
    // A move up stops at the table's edge: with the top row at 2, a delta of -5 becomes -2. From
    // row 0 it becomes 0, and a move with both deltas 0 is refused below.
    if (rowDelta < 0)
        rowDelta = -std::min(model->findTopRow(this->ranges), -rowDelta);
    if (colDelta < 0)
        colDelta = -std::min(model->findLeftCol(this->ranges), -colDelta);
    this->rowDelta = rowDelta;
    this->colDelta = colDelta;
    // A move along both axes at once has no single move rule; the view never asks for one and
    // a script that does is refused rather than guessed at.
    if ((rowDelta == 0) == (colDelta == 0)) {
        valid = false;
        return;
    }
    if (rowDelta != 0)
        affectedRows = withShifted(model->getRowsInRanges(this->ranges, 1), rowDelta);
    if (colDelta != 0)
        affectedCols = withShifted(model->getColsInRanges(this->ranges, 1), colDelta);
    filtersBefore = model->getFilters();
    std::stable_sort(filtersBefore.begin(), filtersBefore.end(), FilterData::lessByRow);
    filtersAfter = filtersAfterCellMove(model, this->ranges, rowDelta, colDelta);
}

void MoveCellContentsCommand::refit()
{
    if (!affectedRows.empty())
        model->enforceAutoFitRowHeights(affectedRows);
    if (!affectedCols.empty())
        model->enforceAutoFitColWidths(affectedCols);
}

void MoveCellContentsCommand::redo()
{
    if (!model || !valid)
        return;
    TableUndoCommandScope scope(this, false);
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    // moveCellContents takes the column delta first, while translate in undo takes the row delta
    // first.
    moveCellContents(ranges, colDelta, rowDelta, model);
    if (rowDelta != 0)
        model->shiftSelectionRows(ranges, rowDelta);
    else
        model->shiftSelectionCols(ranges, colDelta);
    const RangeVector &now = model->selection;
    if (rowDelta != 0)
        model->scrollToRow(rowDelta < 0 ? model->findTopRow(now) : model->findBottomRow(now, true),
                           true, true);
    if (colDelta != 0)
        model->scrollToCol(colDelta < 0 ? model->findLeftCol(now) : model->findRightCol(now, true),
                           true, true);
    refit();
    clearSortIndicators();
    model->setFilters(filtersAfter, false, false);
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void MoveCellContentsCommand::undo()
{
    if (!model || !valid)
        return;
    TableUndoCommandScope scope(this, true);
    // The contents now sit at the shifted place: rows 2..3 moved by 4 are fetched from 6..7 and
    // sent back by -4.
    RangeVector moved = stripRangeValues(ranges);
    for (Range &range : moved)
        range.translate(rowDelta, colDelta, false);
    moveCellContents(moved, -colDelta, -rowDelta, model);
    model->setSelection(ranges, true, true);
    // Comes after the move back, since the added lines may hold moved cells until then.
    removeAddedRowsAndCols();
    refit();
    model->setFilters(filtersBefore, false, false);
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

QJsonObject MoveCellContentsCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("move_cell_contents"), ranges);
    // The trimmed delta is recorded, not the requested one.
    record.insert(QStringLiteral("row_delta"), rowDelta);
    record.insert(QStringLiteral("col_delta"), colDelta);
    return record;
}
