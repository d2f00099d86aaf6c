/*
 * Moves the selection, scrolls the view and extends or inverts the selection in a table chosen by
 * file path. The commands are thin: they pass the path and a small body to runTableCommand, which
 * supplies the TableView, or a prompt slot to runPromptCommand. Bodies mostly make one call on the
 * view. The keyboard selection is the exception: its helpers first change the selection in the
 * TableModel, then look up which edge moved, scroll to it and refresh the view, in that order.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/mainrange.h"

#include "core/context.h"
#include "table/model/multicellselection.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

namespace {

// The row step the scroll slots pass on; the full-screen scrolls they ask for do not use it.
constexpr int defaultRowStep = 75;

// A read-only table has no data edges to find fast, so the move goes to its first or last row.
// The table's own mode decides, not the active table's, since a path may name another.
void blockMove(TableView *view, Direction direction)
{
    // Read from the view that was passed in, so a command sent to a table in the background
    // follows that table's mode.
    const bool readOnly = view->fileHandlingMode == READ_ONLY;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    // Left and right moves go by block in a read-only table as well; just the vertical ones are
    // replaced by a jump to the edge.
    if (readOnly && vertical)
        view->moveSelectionToEdge(direction);
    else
        view->moveSelectionByABlock(direction);
    // The scroll comes after the move because it aims at the main cell, which the move has just
    // changed.
    view->scrollToMainCell(true, false);
}

// Picks the axis for the helpers below: true leads to the row functions of the model and view,
// false to the column functions.
bool isVertical(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

// Forward means towards higher indexes. The selection helpers use it to decide which end of the
// selection a step pushes outwards.
bool isForward(Direction direction)
{
    return direction == Direction::Down || direction == Direction::Right;
}

// Whether the main range already begins in the first row (or column) of the step's axis,
// which is where a step back has to stop.
bool mainRangeAtStart(const TableModel *model, Direction direction)
{
    // Looks at the main range alone, while selectionEdge hands the whole selection to the model.
    // With several ranges the two can differ: a main range on rows 3 to 5 is not at the start even
    // if another range covers row 0.
    const Range main = mainRangeOf(model);
    return (isVertical(direction) ? main.startRow : main.startCol) == 0;
}

// Passes one step to the model. The direction goes over as its integer value, so renumbering the
// Direction enumerators changes what the model receives. The popped pointer may be null, as
// blockSelect shows; directionalSelect supplies one to learn whether the step undid an earlier
// one.
bool selectStep(TableModel *model, Direction direction, bool byBlock, bool *popped)
{
    // Has to be worked out before the model call, since that call changes the selection it is read
    // from.
    const bool atStart = mainRangeAtStart(model, direction);
    return isVertical(direction)
        ? model->selectVertically(int(direction), atStart, byBlock, popped)
        : model->selectHorizontally(int(direction), atStart, byBlock, popped);
}

// The near or the far edge of the selection along the step's axis.
int selectionEdge(const TableModel *model, Direction along, bool far)
{
    // The selection is read afresh on each call, so calling this before and after a step gives the
    // old and the new edge.
    const RangeVector &ranges = model->selection;
    if (isVertical(along))
        return far ? model->findBottomRow(ranges, false) : model->findTopRow(ranges);
    return far ? model->findRightCol(ranges, false) : model->findLeftCol(ranges);
}

// Scrolls on the step's axis only. The index is a row for up and down and a column for left and
// right, so it must come from selectionEdge with the same direction.
void scrollAlong(TableView *view, Direction along, int index)
{
    if (isVertical(along))
        view->scrollToRow(index, true, true);
    else
        view->scrollToCol(index, true, true);
}

// One step of the keyboard selection. A step forward from the last shown line and a step back
// from the first one that undoes nothing change nothing and report false. The view follows
// the edge that moved: the far one when the selection grew, the near one when it shrank.
bool directionalSelect(TableView *view, Direction direction)
{
    TableModel *model = view->tableModel();
    const bool forward = isForward(direction);
    if (forward) {
        // Indexes start at 0, so the last line is the count less one. With 100 rows a selection
        // whose bottom row is 99 stops here, before the model is touched, while one that ends at
        // row 98 goes on.
        const int shown = isVertical(direction) ? model->rowCount() : model->columnCount();
        if (selectionEdge(model, direction, true) >= shown - 1)
            return false;
    }
    // Taken before the step, because afterwards the edge could be 0 simply because the step moved
    // there from row 1, and that is a real change.
    const bool startedAtZero = !forward && selectionEdge(model, direction, false) == 0;
    // Starts as false so that the tests below have a defined value even when the model leaves it
    // alone.
    bool popped = false;
    selectStep(model, direction, false, &popped);
    // A step back from index 0 cannot be refused in advance as a forward one is, since it may
    // still undo an earlier forward step. Only the model's answer tells, so the test comes after
    // the call.
    if (startedAtZero && !popped)
        return false;
    // The comparison picks the edge that moved. Down that grows gives true != false, the bottom
    // row; Down that undoes an Up gives true != true, the top row. For Up the pairs swap: growing
    // gives the top row, undoing a Down gives the bottom row.
    scrollAlong(view, direction, selectionEdge(model, direction, forward != popped));
    view->refresh();
    return true;
}

// A jump to the edge of the data block; the view follows the edge in the jump's direction.
bool blockSelect(TableView *view, Direction direction)
{
    TableModel *model = view->tableModel();
    // Null is passed for popped because the edge followed here depends on the direction alone.
    // There is no early stop at the table's end either, so a jump that finds nothing more to
    // select still scrolls, refreshes and reports true.
    selectStep(model, direction, true, nullptr);
    scrollAlong(view, direction, selectionEdge(model, direction, isForward(direction)));
    view->refresh();
    return true;
}

} // namespace

// Uses the view's handler for its top left corner button, so a change to that handler changes this
// command too.
bool MainWindow::commandSelectEntireTable(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->onTopLeftCornerButtonClicked();
        return true;
    });
}

// The lambda reports true by itself, whereas commandGoToTop passes the member function directly
// and so lets that function's own result through.
bool MainWindow::commandGoToBottom(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->goToBottom();
        return true;
    });
}

// The body ends the edit itself and reports true whether or not one was open.
bool MainWindow::commandStopEditing(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->stopEditing(true);
        return true;
    });
}

// A member function passed directly acts as the body, so it has to be callable without arguments
// and its return value is the result the runner gets. The four selections to a row's or column's
// end below work the same way.
bool MainWindow::commandAutoSuggest(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::showAutoSuggest);
}

bool MainWindow::commandSelectUpToTopOfColumnHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::selectUpToTopOfColumnHeaderExcluded);
}

bool MainWindow::commandSelectDownToBottomOfColumn(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::selectDownToBottomOfColumn);
}

bool MainWindow::commandSelectLeftToStartOfRowHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::selectLeftToStartOfRowHeaderExcluded);
}

bool MainWindow::commandSelectRightToEndOfRow(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::selectRightToEndOfRow);
}

// The flag given to selectEntireRows says whether header cells are left out: false here, true in
// the variant that follows. The column pair uses the same convention.
bool MainWindow::commandSelectEntireRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectEntireRows(false);
        return true;
    });
}

bool MainWindow::commandSelectEntireRowsHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectEntireRows(true);
        return true;
    });
}

bool MainWindow::commandSelectEntireColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectEntireColumns(false);
        return true;
    });
}

bool MainWindow::commandSelectEntireColumnsHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectEntireColumns(true);
        return true;
    });
}

// Here the flag narrows the comparison: false compares whole rows, true only the selected columns.
// For duplicate columns, true narrows it to the selected rows.
bool MainWindow::commandSelectDuplicateRows(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectDuplicateRows(false);
        return true;
    });
}

bool MainWindow::commandSelectDuplicateRowsBasedOnSelectedColumnsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectDuplicateRows(true);
        return true;
    });
}

bool MainWindow::commandSelectDuplicateColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectDuplicateColumns(false);
        return true;
    });
}

bool MainWindow::commandSelectDuplicateColumnsBasedOnSelectedRowsOnly(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->selectDuplicateColumns(true);
        return true;
    });
}

// The arguments are a row offset and a column offset, in that order, so -1, 0 is one row up and 0,
// 1 is one column to the right.
bool MainWindow::commandMoveSelectionUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionRelative(-1, 0);
        return true;
    });
}

bool MainWindow::commandMoveSelectionDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionRelative(1, 0);
        return true;
    });
}

bool MainWindow::commandMoveSelectionLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionRelative(0, -1);
        return true;
    });
}

bool MainWindow::commandMoveSelectionRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionRelative(0, 1);
        return true;
    });
}

// The four block moves go through blockMove, not straight to the view, to get the read-only case
// and the scroll that follows the move.
bool MainWindow::commandMoveSelectionUpByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        blockMove(view, Direction::Up);
        return true;
    });
}

bool MainWindow::commandMoveSelectionDownByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        blockMove(view, Direction::Down);
        return true;
    });
}

bool MainWindow::commandMoveSelectionLeftByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        blockMove(view, Direction::Left);
        return true;
    });
}

bool MainWindow::commandMoveSelectionRightByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        blockMove(view, Direction::Right);
        return true;
    });
}

// Moves the selection by a screen, unlike commandScrollUpOneScreen, which asks the view for a
// scroll.
bool MainWindow::commandGoUpOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionOneScreen(Direction::Up);
        return true;
    });
}

bool MainWindow::commandGoDownOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionOneScreen(Direction::Down);
        return true;
    });
}

bool MainWindow::commandGoLeftOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionOneScreen(Direction::Left);
        return true;
    });
}

bool MainWindow::commandGoRightOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->moveSelectionOneScreen(Direction::Right);
        return true;
    });
}

bool MainWindow::commandGoToTop(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::goToTop);
}

bool MainWindow::commandGoToFarLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::goToFarLeft);
}

bool MainWindow::commandGoToFarRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::goToFarRight);
}

// The true asks for a full-screen scroll, which is why the row step beside it has no effect here.
bool MainWindow::commandScrollUpOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scroll(Direction::Up, true, defaultRowStep);
        return true;
    });
}

bool MainWindow::commandScrollDownOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scroll(Direction::Down, true, defaultRowStep);
        return true;
    });
}

bool MainWindow::commandScrollLeftOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scroll(Direction::Left, true, defaultRowStep);
        return true;
    });
}

bool MainWindow::commandScrollRightOneScreen(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scroll(Direction::Right, true, defaultRowStep);
        return true;
    });
}

// Scrolls to index 0 without a selection call. The last argument is false here, while scrollAlong
// passes true when it follows a selection edge.
bool MainWindow::commandScrollToTop(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scrollToRow(0, true, false);
        return true;
    });
}

bool MainWindow::commandScrollToBottom(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // The count becomes a zero-based index: 40 visible rows give row 39. A count of 0 gives
        // -1, which goes to scrollToRow as it is.
        view->scrollToRow(view->tableModel()->getVisibleRowCount() - 1, true, false);
        return true;
    });
}

bool MainWindow::commandScrollToFarLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->scrollToCol(0, true, false);
        return true;
    });
}

bool MainWindow::commandScrollToFarRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // Same conversion as for rows: 12 visible columns give column 11.
        view->scrollToCol(view->tableModel()->getVisibleColCount() - 1, true, false);
        return true;
    });
}

// Prompt slots that take no arguments can be handed to runPromptCommand as they are; this one and
// the next two do so.
bool MainWindow::commandGoToCell(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onGoToCellPrompt);
}

bool MainWindow::commandSelectFromMainCellTo(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onSelectFromMainCellToPrompt);
}

bool MainWindow::commandGoToColumnByName(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onGoToColumnByNamePrompt);
}

// The range prompt takes a string argument, so it does not fit the plain member pointer form. The
// inner lambda supplies an empty string and openPromptFor receives something it can call without
// arguments.
bool MainWindow::commandSelectRange(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        return openPromptFor(view, [this] { return onSelectRangePrompt(QString()); });
    });
}

bool MainWindow::commandEditSelectedCells(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The commands an edit allows are enabled before the editor opens and takes the keys.
        addContext(CELL_EDITING_CONTEXT, false);
        // The context is removed as well as added, so that one left from an earlier, larger
        // selection does not stay on while a single cell is edited.
        if (hasMultiCellSelection(view->tableModel()))
            addContext(MULTI_CELL_SELECTION_CONTEXT, false);
        else
            removeContext(MULTI_CELL_SELECTION_CONTEXT, false);
        // The changes above pass false and this one call follows them, so both contexts are in
        // their final state when it runs.
        setContext();
        view->editSelectedCells();
        return true;
    });
}

// Passes on the helper's result, so a step that changes nothing, such as Up from row 0 with
// nothing to undo, reports false to the runner.
bool MainWindow::commandSelectUp(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [](TableView *view) { return directionalSelect(view, Direction::Up); });
}

bool MainWindow::commandSelectDown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        return directionalSelect(view, Direction::Down);
    });
}

bool MainWindow::commandSelectLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        return directionalSelect(view, Direction::Left);
    });
}

bool MainWindow::commandSelectRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        return directionalSelect(view, Direction::Right);
    });
}

// Unlike the single steps, the block selections report true even when the selection was already at
// the edge.
bool MainWindow::commandSelectUpByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [](TableView *view) { return blockSelect(view, Direction::Up); });
}

bool MainWindow::commandSelectDownByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [](TableView *view) { return blockSelect(view, Direction::Down); });
}

bool MainWindow::commandSelectLeftByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [](TableView *view) { return blockSelect(view, Direction::Left); });
}

bool MainWindow::commandSelectRightByABlock(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [](TableView *view) { return blockSelect(view, Direction::Right); });
}

bool MainWindow::commandInvertSelectionByRowsHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // The inversion is made on the model directly, so the view is refreshed here to show it.
        view->tableModel()->invertSelectionByRowsHeaderExcluded();
        view->refresh();
        return true;
    });
}

bool MainWindow::commandInvertSelectionByColumnsHeaderExcluded(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->tableModel()->invertSelectionByColumnsHeaderExcluded();
        view->refresh();
        return true;
    });
}
