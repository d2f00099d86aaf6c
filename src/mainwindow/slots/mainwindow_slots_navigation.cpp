#include "mainwindow/mainwindow.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

namespace {

// The row step the scroll slots pass on; the full-screen scrolls they ask for do not use it.
constexpr int defaultRowStep = 75;

// A read-only table has no data edges to find fast, so the move goes to its first or last row.
// The table's own mode decides, not the active table's, since a path may name another.
void blockMove(TableView *view, Direction direction)
{
    const bool readOnly = view->fileHandlingMode == READ_ONLY;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    if (readOnly && vertical)
        view->moveSelectionToEdge(direction);
    else
        view->moveSelectionByABlock(direction);
    view->scrollToMainCell(true, false);
}

} // namespace

bool MainWindow::commandSelectEntireTable(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->onTopLeftCornerButtonClicked();
        return true;
    });
}

bool MainWindow::commandGoToBottom(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->goToBottom();
        return true;
    });
}

bool MainWindow::commandStopEditing(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->stopEditing(true);
        return true;
    });
}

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
        view->scrollToCol(view->tableModel()->getVisibleColCount() - 1, true, false);
        return true;
    });
}

bool MainWindow::commandGoToCell(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onGoToCellPrompt);
}

bool MainWindow::commandSelectFromMainCellTo(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onSelectFromMainCellToPrompt);
}
