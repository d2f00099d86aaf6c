/*
 * Each table command here hands a file path, a SlotEdit value and a piece of work to
 * runTableCommand, which supplies the TableView that the work acts on. Commands that need more
 * input, such as a count or a destination, go to runPromptCommand with a MainWindow prompt handler
 * instead. The actual change of rows, columns or cells is left to TableView, and the code here
 * fixes the arguments that tell neighbouring commands apart. Those flags are bare booleans and
 * signed steps, so their meaning has to be read from the pair of commands that use them.
 */
#include "mainwindow/mainwindow.h"

#include "core/direction.h"
#include "core/sortkeytypes.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

// The selection first leaves the rows and columns that are about to go, so that the table can
// shrink to its data and the main cell stays on a cell that remains.
void MainWindow::removeExtraneousRowsAndColumnsOf(TableView *view)
{
    TableModel *model = view->tableModel();
    bool rowsMoved = false;
    bool colsMoved = false;
    // Each pass reports through its own flag, and both run before either flag is tested. Joining
    // the calls with a short-circuiting || would skip the column pass whenever the row pass had
    // moved something.
    model->dropSelectionBeyond(Axis::Row, rowsMoved);
    model->dropSelectionBeyond(Axis::Column, colsMoved);
    // A selection that already lies within the data leaves the scroll position alone. When both
    // axes changed, a single scroll is enough, because it comes after the second pass.
    if (rowsMoved || colsMoved)
        view->scrollToMainCell(true, false);
    // The shrinking has to stay last, since the two passes above prepare the selection for the
    // smaller table.
    view->removeExtraneousRowsAndColumns();
}

// The callback answers true whatever the view did, so the result does not tell whether there was a
// step to undo. The same holds for the other commands whose lambda ends in a fixed true.
bool MainWindow::commandUndo(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->undo(false);
        return true;
    });
}

bool MainWindow::commandRedo(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->redo(false);
        return true;
    });
}

// The first argument is the number of rows, the second the side: true inserts above the selection,
// and commandInsertRowsBelow differs only in passing false.
bool MainWindow::commandInsertRowsAbove(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertRows(1, true);
        return true;
    });
}

bool MainWindow::commandInsertRowsBelow(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertRows(1, false);
        return true;
    });
}

// Columns follow the row commands: true puts the one new column to the left, false to the right.
bool MainWindow::commandInsertColumnsToTheLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertCols(1, true);
        return true;
    });
}

bool MainWindow::commandInsertColumnsToTheRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertCols(1, false);
        return true;
    });
}

// The count is not known yet, so no TableView callback can be given. The prompt handler is passed
// as a MainWindow member pointer and takes over from there.
bool MainWindow::commandInsertMultipleRowsAbove(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onInsertRowsMultipleTimesPrompt);
}

bool MainWindow::commandInsertMultipleColumnsToTheLeft(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onInsertColsMultipleTimesPrompt);
}

// One view method serves both directions. With true the cells below make room by moving down their
// column, with false the cells beside make room by moving right along their row.
bool MainWindow::commandInsertCellsMoveRestOfColumnDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertCellsAtSelection(true);
        return true;
    });
}

bool MainWindow::commandInsertCellsMoveRestOfRowRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->insertCellsAtSelection(false);
        return true;
    });
}

// Duplicating passes SlotEdit::Stop where the insert commands pass Leave. The variants that prompt
// for a count pass Stop as well, so the direct and the prompted form treat an edit in the same
// way; keep the two in step.
bool MainWindow::commandDuplicateRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateRows(false, 1);
        return true;
    });
}

bool MainWindow::commandDuplicateColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateCols(false, 1);
        return true;
    });
}

bool MainWindow::commandDuplicateRowsMultipleTimes(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop,
                            &MainWindow::onDuplicateRowsMultipleTimesPrompt);
}

bool MainWindow::commandDuplicateColumnsMultipleTimes(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop,
                            &MainWindow::onDuplicateColsMultipleTimesPrompt);
}

// The view receives the direction as a plain int. The cast ties these four commands to the
// numbering of Direction, so the view must read the number back with the same enumeration.
bool MainWindow::commandDuplicateSelectedCellContentsUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateSelectedCellContents(int(Direction::Up));
        return true;
    });
}

bool MainWindow::commandDuplicateSelectedCellContentsDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateSelectedCellContents(int(Direction::Down));
        return true;
    });
}

bool MainWindow::commandDuplicateSelectedCellContentsLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateSelectedCellContents(int(Direction::Left));
        return true;
    });
}

bool MainWindow::commandDuplicateSelectedCellContentsRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->duplicateSelectedCellContents(int(Direction::Right));
        return true;
    });
}

// The destination is free rather than one of the four directions, so it has to come from the
// prompt.
bool MainWindow::commandDuplicateCellContentsTo(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop, &MainWindow::onDuplicateCellContentsToPrompt);
}

// The argument is a signed step, not a target index: with -1 a row at index 5 heads for index 4,
// with 1 it heads for index 6. Nothing here looks at the table's edges, so a selection that
// already touches the first or last row is passed on like any other.
bool MainWindow::commandMoveRowsUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->moveRowsRelative(-1);
        return true;
    });
}

bool MainWindow::commandMoveRowsDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->moveRowsRelative(1);
        return true;
    });
}

// The sign works as for rows: -1 is towards the first column, 1 towards the last.
bool MainWindow::commandMoveColumnsLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->moveColsRelative(-1);
        return true;
    });
}

bool MainWindow::commandMoveColumnsRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [](TableView *view) {
        view->moveColsRelative(1);
        return true;
    });
}

// Unlike the relative moves, this one needs an absolute target row, which the prompt handler asks
// for.
bool MainWindow::commandMoveRowsJustAboveRow(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop, &MainWindow::onMoveRowContentsToPrompt);
}

bool MainWindow::commandMoveColumnsToTheLeftOfColumn(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop, &MainWindow::onMoveColContentsToPrompt);
}

// The arguments are the row step and then the column step, and one of them is zero in each of the
// four commands. With (-1, 0) the contents of row 3, column 2 head for row 2, column 2; with (0,
// 1) they would head for row 3, column 3. Swapping the two arguments would turn a vertical move
// into a horizontal one.
bool MainWindow::commandMoveCellContentsUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveCellContentsRelative(-1, 0);
        return true;
    });
}

bool MainWindow::commandMoveCellContentsDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveCellContentsRelative(1, 0);
        return true;
    });
}

bool MainWindow::commandMoveCellContentsLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveCellContentsRelative(0, -1);
        return true;
    });
}

bool MainWindow::commandMoveCellContentsRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveCellContentsRelative(0, 1);
        return true;
    });
}

// This prompted form passes SlotEdit::Stop, whereas the four one-step moves of cell contents pass
// Leave.
bool MainWindow::commandMoveCellContentsTo(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop, &MainWindow::onMoveCellContentsToPrompt);
}

// The view's method is passed directly, without a lambda, so its own return value takes the place
// of the fixed true used elsewhere. A method passed this way has to give a result that the
// callback can use.
bool MainWindow::commandRemoveRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::removeRows);
}

bool MainWindow::commandRemoveColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::removeCols);
}

// The first flag picks the direction in which the gap closes: true moves the rest of the column
// up, false the rest of the row left. The selection is read inside the callback, so it is the one
// the table has when the work runs, not the one it had when the command was called.
bool MainWindow::commandRemoveSelectedCellsMoveRestOfColumnUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeCellsMoveRest(true, true, view->tableModel()->selection);
        return true;
    });
}

bool MainWindow::commandRemoveSelectedCellsMoveRestOfRowLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeCellsMoveRest(false, true, view->tableModel()->selection);
        return true;
    });
}

// As with the closing of gaps, true works along columns and false along rows. No selection is
// passed here, so the view takes its own.
bool MainWindow::commandRemoveSelectedCellsAndTheRestOfTheirColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeSelectedCellsAndRest(true);
        return true;
    });
}

bool MainWindow::commandRemoveSelectedCellsAndTheRestOfTheirRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeSelectedCellsAndRest(false);
        return true;
    });
}

// With false the whole row decides whether it counts as empty. With true only the selected columns
// decide: a row whose single value lies in column 3 stays with false, but goes with true when only
// columns 0 and 1 are selected.
bool MainWindow::commandRemoveEmptyRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeEmptyRows(false);
        return true;
    });
}

bool MainWindow::commandRemoveEmptyRowsBasedOnSelectedColumnsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeEmptyRows(true);
        return true;
    });
}

// The flag mirrors the one for rows: true limits the test for emptiness to the selected rows,
// false looks at the whole column.
bool MainWindow::commandRemoveEmptyColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeEmptyCols(false);
        return true;
    });
}

bool MainWindow::commandRemoveEmptyColumnsBasedOnSelectedRowsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeEmptyCols(true);
        return true;
    });
}

// With false two rows must agree across the table to count as duplicates. With true the selected
// columns are enough, so rows holding "a, 1" and "a, 2" are duplicates when only the first column
// is selected.
bool MainWindow::commandRemoveDuplicateRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeDuplicateRows(false);
        return true;
    });
}

bool MainWindow::commandRemoveDuplicateRowsBasedOnSelectedColumnsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeDuplicateRows(true);
        return true;
    });
}

// The comparison is turned round here: columns are compared with each other, over all rows with
// false and over the selected rows with true.
bool MainWindow::commandRemoveDuplicateColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeDuplicateCols(false);
        return true;
    });
}

bool MainWindow::commandRemoveDuplicateColumnsBasedOnSelectedRowsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->removeDuplicateCols(true);
        return true;
    });
}

// This lambda captures the window because the work is a MainWindow helper, which settles the
// selection before the view shrinks the table.
bool MainWindow::commandRemoveExtraneousRowsAndColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        removeExtraneousRowsAndColumnsOf(view);
        return true;
    });
}

// Removing the header rows means setting their number to 0; no method that deletes rows is called.
bool MainWindow::commandRemoveHeaderRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->setNumberOfHeaderRows(0, true);
        return true;
    });
}

bool MainWindow::commandRemoveHeaderColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->setNumberOfHeaderColumns(0, true);
        return true;
    });
}

// Both counts are reset within one callback, so they apply to the same view and the command is
// dispatched only once.
bool MainWindow::commandRemoveAllHeaders(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // Rows first: each step announces its own change of the file properties.
        view->setNumberOfHeaderRows(0, true);
        view->setNumberOfHeaderColumns(0, true);
        return true;
    });
}

// The hide and show commands pass the view's methods directly, so the result comes from the view
// and not from a fixed true.
bool MainWindow::commandHideSelectedRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideSelectedRows);
}

bool MainWindow::commandHideSelectedColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideSelectedColumns);
}

bool MainWindow::commandHideAllButSelectedRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideAllButSelectedRows);
}

bool MainWindow::commandHideAllButSelectedColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideAllButSelectedColumns);
}

bool MainWindow::commandHideEmptyRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideEmptyRows);
}

bool MainWindow::commandHideEmptyColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::hideEmptyColumns);
}

bool MainWindow::commandShowAllHiddenRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showAllHiddenRows);
}

bool MainWindow::commandShowAllHiddenColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showAllHiddenColumns);
}

bool MainWindow::commandShowEmptyRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showEmptyRows);
}

bool MainWindow::commandShowEmptyColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showEmptyColumns);
}

bool MainWindow::commandShowHiddenRowsInSelection(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showHiddenRowsInSelection);
}

bool MainWindow::commandShowHiddenColumnsInSelection(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showHiddenColumnsInSelection);
}

// The axis names what gets reordered, not what is selected. Sorting by a column moves rows, hence
// Axis::Row: a column holding 3, 1, 2 in rows 0 to 2 puts the rows in the order 1, 2, 0 when
// ascending.
bool MainWindow::commandSortSelectedColumnAscending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortBySelection(int(Axis::Row), int(SortType::Ascending));
        return true;
    });
}

bool MainWindow::commandSortSelectedColumnDescending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortBySelection(int(Axis::Row), int(SortType::Descending));
        return true;
    });
}

// Sorting by a row rearranges the columns, so the axis is Axis::Column although the command speaks
// of a row.
bool MainWindow::commandSortSelectedRowAscending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortBySelection(int(Axis::Column), int(SortType::Ascending));
        return true;
    });
}

bool MainWindow::commandSortSelectedRowDescending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortBySelection(int(Axis::Column), int(SortType::Descending));
        return true;
    });
}

// False means vertical here and true horizontal. This is the reverse of the insert and remove
// commands for cells, where true stands for the column direction, so the flag cannot be copied
// from one family to the other.
bool MainWindow::commandSortSelectedCellsVerticallyAscending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortSelectedCells(false, int(SortType::Ascending));
        return true;
    });
}

bool MainWindow::commandSortSelectedCellsVerticallyDescending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortSelectedCells(false, int(SortType::Descending));
        return true;
    });
}

bool MainWindow::commandSortSelectedCellsHorizontallyAscending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortSelectedCells(true, int(SortType::Ascending));
        return true;
    });
}

bool MainWindow::commandSortSelectedCellsHorizontallyDescending(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->sortSelectedCells(true, int(SortType::Descending));
        return true;
    });
}

// Only the selected cells are handed to the transposition here; commandTransposeTable uses a
// separate view method for the table as a whole.
bool MainWindow::commandTransposeSelectedCells(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::transposeSelectedCells);
}

bool MainWindow::commandTransposeTable(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::transposeTable);
}
