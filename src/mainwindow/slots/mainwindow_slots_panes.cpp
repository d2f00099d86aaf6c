/*
 * Adds, arranges, focuses, feeds and removes panes, and switches between tabs. Commands that take
 * a path mostly make that path's table active first and then work from the active pane. Directions
 * are plain integers shared by the helpers: 0 above, 1 below, 2 left and 3 right. Removing a pane
 * is the involved case, since its tables must be closed or moved first and that can destroy
 * objects along the way.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/focusedtexteditor.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QMetaObject>
#include <QPointer>

// An empty path means the current state will do, so it succeeds even with no active table. A path
// that matches no table gives false, and callers then stop before changing any pane. A table that
// is already active is not activated again.
bool MainWindow::activatePathTable(const QString &filepath)
{
    if (filepath.isEmpty())
        return true;
    TableView *view = findTableViewByFilePath(filepath);
    if (!view)
        return false;
    if (view != active)
        setActiveTable(view, false);
    return true;
}

// The short circuit matters: when the path names no table, no pane is added.
bool MainWindow::addNewPaneFor(const QString &filepath, int direction)
{
    return activatePathTable(filepath) && addNewPane(direction);
}

bool MainWindow::commandAddNewPaneAbove(const QString &filepath)
{
    return addNewPaneFor(filepath, 0);
}

bool MainWindow::commandAddNewPaneBelow(const QString &filepath)
{
    return addNewPaneFor(filepath, 1);
}

bool MainWindow::commandAddNewPaneToTheLeft(const QString &filepath)
{
    return addNewPaneFor(filepath, 2);
}

bool MainWindow::commandAddNewPaneToTheRight(const QString &filepath)
{
    return addNewPaneFor(filepath, 3);
}

// The number is how many panes to show and the flag tells columns (true) from rows (false).
bool MainWindow::commandDisplaySinglePane()
{
    return arrangePanes(1, true);
}

bool MainWindow::commandDisplay2PaneColumns()
{
    return arrangePanes(2, true);
}

bool MainWindow::commandDisplay3PaneColumns()
{
    return arrangePanes(3, true);
}

bool MainWindow::commandDisplay4PaneColumns()
{
    return arrangePanes(4, true);
}

bool MainWindow::commandDisplay2PaneRows()
{
    return arrangePanes(2, false);
}

bool MainWindow::commandDisplay3PaneRows()
{
    return arrangePanes(3, false);
}

// Panes are numbered from 1 in the container's order, so 3 picks list index 2. The range check is
// needed because QList::at requires a valid index; a number beyond the last pane changes nothing
// and gives false.
bool MainWindow::goToPane(int n)
{
    if (!paneContainer)
        return false;
    const QList<PaneView *> list = paneContainer->panes();
    if (n < 1 || n > list.size())
        return false;
    setActivePane(list.at(n - 1));
    return true;
}

bool MainWindow::commandGoToPane1()
{
    return goToPane(1);
}
bool MainWindow::commandGoToPane2()
{
    return goToPane(2);
}
bool MainWindow::commandGoToPane3()
{
    return goToPane(3);
}
bool MainWindow::commandGoToPane4()
{
    return goToPane(4);
}
bool MainWindow::commandGoToPane5()
{
    return goToPane(5);
}
bool MainWindow::commandGoToPane6()
{
    return goToPane(6);
}
bool MainWindow::commandGoToPane7()
{
    return goToPane(7);
}
bool MainWindow::commandGoToPane8()
{
    return goToPane(8);
}
bool MainWindow::commandGoToPane9()
{
    return goToPane(9);
}
bool MainWindow::commandGoToPane10()
{
    return goToPane(10);
}

bool MainWindow::goToNeighbourPane(const QString &filepath, int direction)
{
    // The table is activated before activePane is tested, so the neighbour is looked up from the
    // pane that is active after that step.
    if (!activatePathTable(filepath) || !paneContainer || !activePane)
        return false;
    PaneView *neighbour = paneContainer->neighbourPane(activePane, direction);
    if (!neighbour)
        return false;
    setActivePane(neighbour);
    return true;
}

bool MainWindow::commandGoToPaneAbove(const QString &filepath)
{
    return goToNeighbourPane(filepath, 0);
}

bool MainWindow::commandGoToPaneBelow(const QString &filepath)
{
    return goToNeighbourPane(filepath, 1);
}

bool MainWindow::commandGoToPaneToTheLeft(const QString &filepath)
{
    return goToNeighbourPane(filepath, 2);
}

bool MainWindow::commandGoToPaneToTheRight(const QString &filepath)
{
    return goToNeighbourPane(filepath, 3);
}

// Takes the table from commandTarget and passes it on, without the activation the other path
// commands do here.
bool MainWindow::sendCurrentFileToPane(const QString &filepath, int direction)
{
    TableView *view = commandTarget(filepath);
    return view && sendTableToPane(view, direction);
}

bool MainWindow::commandSendCurrentFileToPaneAbove(const QString &filepath)
{
    return sendCurrentFileToPane(filepath, 0);
}

bool MainWindow::commandSendCurrentFileToPaneBelow(const QString &filepath)
{
    return sendCurrentFileToPane(filepath, 1);
}

bool MainWindow::commandSendCurrentFileToPaneToTheLeft(const QString &filepath)
{
    return sendCurrentFileToPane(filepath, 2);
}

bool MainWindow::commandSendCurrentFileToPaneToTheRight(const QString &filepath)
{
    return sendCurrentFileToPane(filepath, 3);
}

// Empties the active pane and removes it, with a neighbour in the list taking over its tables. It
// can stop part way: tables already closed or moved stay so when a later one fails and the result
// is false.
bool MainWindow::commandRemoveCurrentPane(const QString &filepath)
{
    if (!activatePathTable(filepath) || !paneContainer)
        return false;
    const QList<PaneView *> list = paneContainer->panes();
    // With no active pane the first one is made active, so there is a definite pane to work on.
    if (!activePane && !paneViews().isEmpty())
        setActivePane(paneViews().constFirst());
    // A guarded pointer, since closing or moving tables may delete the pane; it then reads as null
    // instead of dangling.
    const QPointer<PaneView> pane(activePane);
    const qsizetype position = pane ? list.indexOf(pane.data()) : -1;
    if (position < 0)
        return false;

    // A question answered for one table may close others meanwhile.
    std::vector<QPointer<TableView>> kept;
    // Placeholder tables are left out because they hold nothing to close or move; the pane's own
    // is removed near the end.
    for (TableView *view : pane->tableViews()) {
        if (!isPlaceholderTable(view))
            kept.emplace_back(view);
    }
    const auto closeKept = [this, &kept] {
        for (const QPointer<TableView> &view : kept) {
            // Skips tables that are gone or no longer in a pane, and stops at the first one that
            // does not close.
            if (view && paneOfTable(view) && !closeFile(view, true))
                return false;
        }
        return true;
    };

    // The only pane is never removed, just emptied. If it holds nothing but a placeholder there is
    // nothing to do, which gives false.
    if (list.size() == 1)
        return !kept.empty() && closeKept();

    // The pane before takes over, or the next one when the first is removed. With panes A, B and
    // C, removing B sends its tables to A, and removing A sends them to B.
    const QPointer<PaneView> destination(position == 0 ? list.at(1) : list.at(position - 1));
    stopEditingAllTables(true);
    if (position == list.size() - 1)
        return closeKept();

    for (const QPointer<TableView> &view : kept) {
        if (!view || !paneOfTable(view))
            continue;
        if (!destination)
            return false;
        const TableModel *model = view->tableModel();
        const QString path = model && view->hasFilePath() ? model->filePath() : QString();
        // A table without a file path has no counterpart to look for. Otherwise, if the
        // destination already shows the same file, this view is closed instead of moved, so the
        // file does not end up there twice.
        TableView *copy = path.isEmpty() ? nullptr : destination->tableViewForFilePath(path);
        const bool done
            = copy && copy != view ? closeFile(view, true) : moveTableToPane(view, destination);
        if (!done)
            return false;
    }
    // Both are tested again because the loop may have destroyed either one.
    if (!pane || !destination)
        return false;
    // Goes before the count below, which would otherwise find the placeholder and keep the pane.
    removePlaceholderTable(pane);
    if (pane->tableViewCount() > 0)
        return false;
    paneContainer->removePane(pane);
    forgetPane(pane);
    // Deletion waits for the event loop, so the pane is still a valid object while the calls in
    // progress finish. By then the container and the window have already let go of it.
    pane->deleteLater();
    setActivePane(destination);
    return true;
}

// Tabs are numbered from 1. These commands report true without learning whether such a tab exists.
bool MainWindow::commandSwitchToTab1()
{
    switchToTab(1);
    return true;
}
bool MainWindow::commandSwitchToTab2()
{
    switchToTab(2);
    return true;
}
bool MainWindow::commandSwitchToTab3()
{
    switchToTab(3);
    return true;
}
bool MainWindow::commandSwitchToTab4()
{
    switchToTab(4);
    return true;
}
bool MainWindow::commandSwitchToTab5()
{
    switchToTab(5);
    return true;
}
bool MainWindow::commandSwitchToTab6()
{
    switchToTab(6);
    return true;
}
bool MainWindow::commandSwitchToTab7()
{
    switchToTab(7);
    return true;
}
bool MainWindow::commandSwitchToTab8()
{
    switchToTab(8);
    return true;
}
bool MainWindow::commandSwitchToTab9()
{
    switchToTab(9);
    return true;
}
bool MainWindow::commandSwitchToTab10()
{
    switchToTab(10);
    return true;
}

bool MainWindow::commandSwitchToTabOnTheLeft()
{
    // A focused text editor has tabs of its own and comes first; the active pane's tab bar is used
    // only when no editor has the focus.
    if (AbstractTextEditorWidget *editor = focusedTextEditor())
        return editor->commandSwitchToTabOnTheLeft();
    TabBar *bar = activePane ? activePane->tabBar() : nullptr;
    if (!bar)
        return false;
    bar->switchToTabOnTheLeft();
    return true;
}

bool MainWindow::commandSwitchToTabOnTheRight()
{
    if (AbstractTextEditorWidget *editor = focusedTextEditor())
        return editor->commandSwitchToTabOnTheRight();
    TabBar *bar = activePane ? activePane->tabBar() : nullptr;
    if (!bar)
        return false;
    bar->switchToTabOnTheRight();
    return true;
}

bool MainWindow::commandGoToFile()
{
    if (AbstractTextEditorWidget *editor = focusedTextEditor()) {
        editor->goToFile();
        return true;
    }
    // The Go to File prompt belongs to the file prompts; it is reached by its slot's name so
    // that either form of it serves.
    QMetaObject::invokeMethod(this, "onGoToFilePrompt", Qt::DirectConnection);
    // The direct connection runs the slot at once, so the prompt's code has been through by the
    // time this returns.
    return true;
}
