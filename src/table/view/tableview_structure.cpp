/*
 * Turns requests to insert, duplicate, move, empty or remove rows, columns and cell texts into
 * undo commands. The work is taken from the model's selection, and for moves to a given place also
 * from its main cell; a finished command goes to pushUndoCommand, which runs it and takes over its
 * ownership. Row and column variants share helpers that take an Axis, so a change to
 * findDuplicates, removeEmpty or moveSectionsRelative affects both directions. Searches run before
 * a command is built, and a search that finds nothing leaves no undo entry.
 */
#include "table/model/tablemodel.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/cellcontentscommand.h"
#include "table/undo/duplicatecolscommand.h"
#include "table/undo/duplicaterowscommand.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/movecolsrelativecommand.h"
#include "table/undo/moverowsabsolutecommand.h"
#include "table/undo/moverowsrelativecommand.h"
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removeemptyrowscolsatendcommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <algorithm>
#include <limits>

void TableView::insertRows(int count, bool before)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new InsertRowsCommand(m, m->selection, count, before, true));
}

void TableView::insertCols(int count, bool before)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new InsertColsCommand(m, m->selection, count, before, true));
}

void TableView::duplicateRows(bool before, int count)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new DuplicateRowsCommand(m, m->selection, count, before, true));
}

void TableView::duplicateCols(bool before, int count)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new DuplicateColsCommand(m, m->selection, count, before, true));
}

// Maps the direction to a step of one cell: 0 is up, 1 down, 2 left and 3 right. Direction 2, for
// example, gives rowStep 0 and colStep -1. Other values are refused, since they would give a step
// of 0 on both axes.
void TableView::duplicateSelectedCellContents(int direction)
{
    TableModel *m = tableModel();
    if (!m || direction < 0 || direction > 3)
        return;
    const int rowStep = direction == 0 ? -1 : direction == 1 ? 1 : 0;
    const int colStep = direction == 2 ? -1 : direction == 3 ? 1 : 0;
    pushUndoCommand(
        makeCellContentsCommand(m, m->selection, CellContentsCommand::Duplicate, rowStep, colStep));
}

// Shifts a copy of the selection by the distance from the main cell to the given place; -1 keeps
// that axis. With the main cell at row 4, column 2, a call with row 10 and column -1 gives offsets
// 6 and 0, so all selected ranges land six rows further down.
void TableView::duplicateCellContentsTo(int row, int col)
{
    TableModel *m = tableModel();
    if (!m || (row == -1 && col == -1))
        return;
    const Range &main = m->mainCell;
    const int rowOffset = (row == -1 ? main.startRow : row) - main.startRow;
    const int colOffset = (col == -1 ? main.startCol : col) - main.startCol;
    RangeVector targets = m->selection;
    // The texts are filled in while the ranges still stand on the source cells, and only then are
    // the ranges shifted. In the other order they would pick up what the target cells hold.
    m->populateModelRanges(targets, true, false);
    translateRanges(targets, rowOffset, colOffset, false);
    auto *command = new SetModelDataCommand(m, std::move(targets), m->selection, false, true);
    // The bulk command has no duplicate to a target; the edit runs behind the display instead.
    if (isLargeCellOperation(m, m->selection))
        command->progressLabel = tr("Duplicating cell contents...");
    pushUndoCommand(command);
}

void TableView::moveCellContentsRelative(int rowStep, int colStep)
{
    TableModel *m = tableModel();
    // Exactly one axis must move: (0, 0) and (1, 1) make both sides of the comparison equal and
    // are refused, (0, -1) passes.
    if (!m || (rowStep != 0) == (colStep != 0))
        return;
    pushUndoCommand(makeCellContentsCommand(m, m->selection, CellContentsCommand::MoveRelative,
                                            rowStep, colStep));
}

// Here -1 keeps the main cell's row or column, unlike in the drop handler below. The selection and
// main cell are passed by value, so the merging and shifting done there works on copies.
void TableView::moveCellContentsTo(int row, int col)
{
    if (TableModel *m = tableModel())
        moveCellContentsAbsolute(m->selection, m->mainCell, row, col);
}

void TableView::onMoveCellContentsAbsolute(RangeVector ranges, Range mainCell, int row, int col)
{
    // A drop gives the main cell's real new place: -1 is past the edge, not "keep this axis".
    if (row < 0 || col < 0)
        return;
    moveCellContentsAbsolute(std::move(ranges), std::move(mainCell), row, col);
}

// Moves texts by the distance between mainRange and the target place. A large move is handed over
// as offsets alone; a smaller one is spelled out as two sets of ranges, the emptied sources and
// the filled targets.
void TableView::moveCellContentsAbsolute(RangeVector ranges, Range mainRange, int row, int col)
{
    TableModel *m = tableModel();
    if (!m || ranges.empty() || (row == -1 && col == -1))
        return;
    // Both being -1 was turned away above, so at most one axis needs its old place filled in.
    if (row == -1)
        row = mainRange.startRow;
    else if (col == -1)
        col = mainRange.startCol;
    const int rowOffset = row - mainRange.startRow;
    const int colOffset = col - mainRange.startCol;
    // Texts moved past the top or left edge would have nowhere to go while their sources
    // are emptied: such a move is refused as a whole.
    for (const Range &range : ranges) {
        // Widened to 64 bits, so that the sum cannot overflow an int. A range starting at row 1
        // with an offset of -3 gives -2, and nothing is moved, even if the other ranges would fit.
        if (qint64(range.startRow) + rowOffset < 0 || qint64(range.startCol) + colOffset < 0)
            return;
    }
    // This branch passes the ranges on without loading their texts here, and leaves before the
    // copies below are made.
    if (isLargeCellOperation(m, ranges)) {
        pushUndoCommand(new CellContentsCommand(m, std::move(ranges), CellContentsCommand::MoveTo,
                                                rowOffset, colOffset));
        return;
    }
    // A single cell that carries the main cell and also lies within another range is folded into
    // that range, which takes over the main cell mark; otherwise the same cell would be listed
    // twice. Walking from the back means that an erase only shifts entries already visited.
    for (std::size_t i = ranges.size(); i-- > 0;) {
        const Range &cell = ranges[i];
        if (cell.type != RangeType::Cell || !cell.hasMainCell)
            continue;
        for (std::size_t j = 0; j < ranges.size(); ++j) {
            if (j != i && ranges[j].contains(cell)) {
                // Has to come before the erase: cell is a reference into the same vector. The
                // break afterwards is needed for the same reason, as the next contains() would
                // read a slot that no longer holds this cell.
                ranges[j].setMainCell(cell);
                ranges.erase(ranges.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    }
    // The sources are emptied: a drag hands over ranges that already carry their texts.
    RangeVector sources = SetModelDataCommand::autoFitRangeLocations(ranges);
    m->populateModelRanges(sources, false, true);
    // ranges may be given away only now, because the sources above were derived from it.
    RangeVector targets = std::move(ranges);
    m->populateModelRanges(targets, true, false);
    translateRanges(targets, rowOffset, colOffset, true);
    // Targets and sources go into one command, so that filling the new place and emptying the old
    // one are a single undo step.
    pushUndoCommand(new SetModelDataCommand(m, std::move(targets), sources, true, true));
}

// Moves the selected rows or columns by step places. Only steps towards the start are shortened
// here; a step towards the end is passed on as given.
void TableView::moveSectionsRelative(Axis axis, int step)
{
    TableModel *m = tableModel();
    if (!m || step == 0)
        return;
    const bool rows = axis == Axis::Row;
    // Starts at the maximum so that the first range replaces it. With no range at all it stays
    // there, and the clamp below leaves step as it is.
    int smallestStart = std::numeric_limits<int>::max();
    for (const Range &range : m->selection) {
        // A selection reaching the table's end along the axis has nowhere to move.
        if (rows ? (range.type == RangeType::Column
                    || (range.type == RangeType::Block && range.endRow == INT_MAX))
                 : (range.type == RangeType::Row
                    || (range.type == RangeType::Block && range.endCol == INT_MAX)))
            return;
        smallestStart = std::min(smallestStart, rows ? range.startRow : range.startCol);
    }
    // Keeps the foremost range from passing index 0. With ranges starting at rows 2 and 7 and a
    // step of -5, this gives -min(2, 5) = -2: the whole selection moves by two, keeping its gaps.
    if (step < 0)
        step = -std::min(smallestStart, -step);
    if (rows)
        pushUndoCommand(new MoveRowsRelativeCommand(m, m->selection, step, true));
    else
        pushUndoCommand(new MoveColsRelativeCommand(m, m->selection, step, true));
}

void TableView::moveRowsRelative(int step)
{
    moveSectionsRelative(Axis::Row, step);
}

void TableView::moveColsRelative(int step)
{
    moveSectionsRelative(Axis::Column, step);
}

void TableView::moveRowsAbsolute(int row)
{
    TableModel *m = tableModel();
    if (m && row != -1)
        pushUndoCommand(new MoveRowsAbsoluteCommand(m, m->selection, row, true));
}

void TableView::removeRows()
{
    // An open edit is ended before the command is built, so that no editor is left sitting on a
    // row that is about to disappear.
    stopEditing(true);
    if (TableModel *m = tableModel())
        pushUndoCommand(new RemoveRowsCommand(m, m->selection, true));
}

void TableView::removeCols()
{
    stopEditing(true);
    if (TableModel *m = tableModel())
        pushUndoCommand(new RemoveColsCommand(m, m->selection, true));
}

// Fills out with the duplicate sections along axis and returns whether the search succeeded. A
// true result with an empty list means that there are no duplicates, so callers have to check
// both.
bool TableView::findDuplicates(std::vector<int> &out, Axis axis, bool basedOnSelection)
{
    out.clear();
    TableModel *m = tableModel();
    if (!m)
        return false;
    const bool rows = axis == Axis::Row;
    // Compared are the other axis' sections: those the selection touches, or all shown ones.
    const std::vector<int> compared = !basedOnSelection ? std::vector<int>()
        : rows                                          ? m->getSelectedCols(1, false)
                                                        : m->getSelectedRows(1, false);
    const int mask = basedOnSelection ? 0 : 3;
    // A caller that already shows a progress dialog keeps it: this method opens one only when
    // there is none, and closes only the one it opened.
    const bool ownsOperation = !m->progressDialog;
    if (ownsOperation) {
        m->initCellOperation(rows ? tr("Finding duplicate rows...")
                                  : tr("Finding duplicate columns..."),
                             {}, false, true);
        m->progressPlan.nextProgressStep();
    }
    const bool found = rows ? m->getDuplicateRows(out, mask, compared, true)
                            : m->getDuplicateColumns(out, mask, compared, true);
    if (ownsOperation)
        m->closeCellOperation();
    // An unsuccessful search may have gathered part of its result. Dropping it keeps a caller from
    // acting on an incomplete list.
    if (!found)
        out.clear();
    return found;
}

bool TableView::getDuplicateRows(std::vector<int> &rows, bool basedOnSelectedColumnsOnly)
{
    return findDuplicates(rows, Axis::Row, basedOnSelectedColumnsOnly);
}

bool TableView::getDuplicateColumns(std::vector<int> &cols, bool basedOnSelectedRowsOnly)
{
    return findDuplicates(cols, Axis::Column, basedOnSelectedRowsOnly);
}

// Expects raw indices, not displayed ones, and a model, which the callers have checked. The new
// command belongs to the caller until it is pushed.
TableUndoCommand *TableView::makeRemoveCommand(Axis axis, std::vector<int> raw, bool capture)
{
    TableModel *m = tableModel();
    if (axis == Axis::Row)
        return new RemoveRowsCommand(m, m->selection, std::move(raw), capture);
    return new RemoveColsCommand(m, m->selection, std::move(raw), capture);
}

void TableView::removeDuplicates(Axis axis, bool basedOnSelection)
{
    TableModel *m = tableModel();
    std::vector<int> found;
    if (!m || !findDuplicates(found, axis, basedOnSelection) || found.empty())
        return;
    // The search reports displayed positions, while the command wants raw ones. Sorting or
    // filtering can put these in a different order: displayed rows 1 and 2 may be raw rows 7 and
    // 3, which the sort below turns into 3, 7.
    std::vector<int> raw = axis == Axis::Row ? m->getRawRows(found) : m->getRawCols(found);
    std::sort(raw.begin(), raw.end());
    pushUndoCommand(makeRemoveCommand(axis, std::move(raw), false));
}

void TableView::removeDuplicateRows(bool basedOnSelectedColumnsOnly)
{
    removeDuplicates(Axis::Row, basedOnSelectedColumnsOnly);
}

void TableView::removeDuplicateCols(bool basedOnSelectedRowsOnly)
{
    removeDuplicates(Axis::Column, basedOnSelectedRowsOnly);
}

// Works like removeDuplicates, but without a progress display of its own, and asks for the removed
// sections to be captured.
void TableView::removeEmpty(Axis axis, bool basedOnSelection)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const bool rows = axis == Axis::Row;
    // Based on the selection only the touched sections of the other axis are examined;
    // otherwise all of them past the header sections, hidden ones included.
    const std::vector<int> examined = !basedOnSelection ? std::vector<int>()
        : rows                                          ? m->getSelectedCols(1, false)
                                                        : m->getSelectedRows(1, false);
    std::vector<int> empty;
    if (rows)
        m->getEmptyRows(empty, !basedOnSelection, basedOnSelection ? 0 : 2, examined);
    else
        m->getEmptyCols(empty, !basedOnSelection, basedOnSelection ? 0 : 2, examined);
    if (empty.empty())
        return;
    pushUndoCommand(
        makeRemoveCommand(axis, rows ? m->getRawRows(empty) : m->getRawCols(empty), true));
}

void TableView::removeEmptyRows(bool basedOnSelectedColumnsOnly)
{
    removeEmpty(Axis::Row, basedOnSelectedColumnsOnly);
}

void TableView::removeEmptyCols(bool basedOnSelectedRowsOnly)
{
    removeEmpty(Axis::Column, basedOnSelectedRowsOnly);
}

void TableView::removeExtraneousRowsAndColumns()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    auto *command = new RemoveEmptyRowsColsAtEndCommand(m, m->selection, false);
    // The command counts the empty rows and columns at the end while it is constructed, so it must
    // exist before this can be asked. If both counts are zero it is deleted here, as it was never
    // handed to the undo history.
    if (command->emptyRowCount <= 0 && command->emptyColCount <= 0) {
        delete command;
        return;
    }
    pushUndoCommand(command);
}

void TableView::removeAllFilteredOutAndHiddenData()
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new RemoveAllFilteredOutAndHiddenDataCommand(m, m->selection, true));
}

// Empties the cells from the first selected one of each row to the table's last column or, with
// alongColumns, from the first selected one of each column to the last row. In a table of 6
// columns, a row whose first selected cell is (2, 3) gives the range (2, 3) to (2, 5).
void TableView::removeSelectedCellsAndRest(bool alongColumns)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<RangeVector> groups;
    if (alongColumns)
        m->getSelectedCellsColumnWise(groups, false, false);
    else
        m->getSelectedCellsRowWise(groups, false, false);
    const int lastRow = m->getVisibleRowCount() - 1;
    const int lastCol = m->getVisibleColCount() - 1;
    RangeVector ranges;
    for (const RangeVector &group : groups) {
        if (group.empty())
            continue;
        // Only the first cell of a group counts: unselected cells between it and the edge are
        // emptied too.
        const Range &first = group.front();
        ranges.push_back(alongColumns
                             ? Range(first.startRow, first.startCol, lastRow, first.startCol, 1)
                             : Range(first.startRow, first.startCol, first.startRow, lastCol, 1));
    }
    // An empty list must not reach transformCells, where it would stand for the whole selection.
    if (ranges.empty())
        return;
    transformCells(
        tr("Deleting cell contents..."), [](const QString &) { return QString(); },
        std::move(ranges), true, false, std::numeric_limits<qint64>::max());
}
