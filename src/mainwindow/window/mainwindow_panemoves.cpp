/*
 * Moves tables between panes and windows, and adds, removes and rearranges the panes themselves. A
 * drop goes through dropTableOnPane, which uses moveTableToPane inside one window and
 * moveTableToWindow across two; the latter detaches the view here and registers it in the target.
 * Moves and layout changes stop cell editing before they touch a pane. They share the active
 * table, the pane container and the lists of tables and placeholders, which must agree again when
 * an operation ends.
 */
#include "mainwindow/mainwindow.h"

#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QSet>

namespace {

// Gives an empty path for a null view, a missing model or a table without a file. The duplicate
// checks below skip empty paths, so two tables without a file never count as the same one.
QString filePathOf(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

} // namespace

// Picks the table to show after one was removed; index is its position before the removal.
// Removing index 2 of four leaves three and picks index 1, the table to its left. Removing index 0
// picks the new first one, and the upper bound keeps an index past the end within the list.
TableView *MainWindow::neighbourTable(PaneView *pane, int index)
{
    const QList<TableView *> views = pane ? pane->tableViews() : QList<TableView *>();
    if (views.isEmpty())
        return nullptr;
    return views.at(std::min<qsizetype>(std::max(index - 1, 0), views.size() - 1));
}

PaneView *MainWindow::createPaneBeside(PaneView *pane, int direction)
{
    if (!paneContainer)
        return nullptr;
    stopEditingAllTables(true);
    PaneView *created = createPane();
    // A pane the container refuses is forgotten and deleted here, so a null result leaves no pane
    // outside the grid.
    if (!paneContainer->splitPane(created, pane, direction)) {
        forgetPane(created);
        delete created;
        return nullptr;
    }
    return created;
}

PaneView *MainWindow::appendNewPane()
{
    if (!paneContainer)
        return nullptr;
    stopEditingAllTables(true);
    PaneView *created = createPane();
    if (!paneContainer->addPane(created)) {
        forgetPane(created);
        delete created;
        return nullptr;
    }
    return created;
}

bool MainWindow::addNewPane(int direction)
{
    // With panes but no active one, the first pane becomes the one to split.
    if (!activePane && !paneViews().isEmpty())
        setActivePane(paneViews().constFirst());
    // The pointer turns null by itself should the old pane be deleted while the new one is filled.
    QPointer<PaneView> oldPane(activePane);
    // Counted before the new pane gets its table; afterwards the answer would be different.
    const bool heldNoTable = getAllTableViews().empty();
    PaneView *created = createPaneBeside(activePane, direction);
    if (!created)
        return false;
    makePaneActive(created);
    if (TableView *table = addNewTableToPane(created, true)) {
        created->setCurrentTableView(table);
        setActiveTable(table, false);
    }
    // In a window that held no table, the new pane takes the place of the empty one: one empty
    // pane before, one pane with a table after, not two side by side.
    if (heldNoTable && oldPane && oldPane != created && oldPane->tableViewCount() == 0)
        removePane(oldPane);
    return true;
}

// Takes a pane out of the grid, but the last pane stays and is only emptied, so the container does
// not lose its last pane this way.
void MainWindow::removePane(PaneView *pane)
{
    if (!pane)
        return;
    stopEditingAllTables(true);
    if (paneContainer && paneContainer->paneCount() > 1) {
        PaneView *replacement = nullptr;
        for (PaneView *each : paneContainer->panes()) {
            if (each != pane) {
                replacement = each;
                break;
            }
        }
        // Read before the removal and forgetPane, after which activePane may no longer tell.
        const bool wasActive = pane == activePane;
        paneContainer->removePane(pane);
        forgetPane(pane);
        // Deleted from the event loop, so code of the pane that is still on the call stack can
        // finish.
        pane->deleteLater();
        if (wasActive && replacement)
            setActivePane(replacement);
        return;
    }
    pane->setWelcomeCommandsHidden(false);
    showEmptyPane(pane, true);
}

// Brings the grid to exactly count panes in columns or rows. With four panes and a count of 2, the
// first two are kept and the second collects the tables of the other two, except those whose file
// is already shown. A count outside 1 to the limit of the chosen direction changes nothing.
bool MainWindow::arrangePanes(int count, bool columns)
{
    const int limit = columns ? PaneContainer::maxColumns : PaneContainer::maxPanesPerColumn;
    if (!paneContainer || count < 1 || count > limit)
        return false;
    stopEditingAllTables(true);
    QList<PaneView *> layout = paneContainer->panes();
    if (layout.isEmpty()) {
        if (PaneView *first = appendNewPane())
            layout.append(first);
        else
            return false;
    }
    // New panes wait outside the grid until the arrangement places them.
    while (layout.size() < count)
        layout.append(createPane());
    const QList<PaneView *> kept = layout.mid(0, count);
    const QList<PaneView *> surplus = layout.mid(count);
    PaneView *collecting = kept.constLast();
    // The active table may be among those closed below, and the pointer is then null when it is
    // read at the end.
    const QPointer<TableView> remembered(active);

    QSet<QString> shown;
    for (PaneView *pane : kept) {
        for (TableView *view : pane->tableViews()) {
            const QString path = filePathOf(view);
            if (!path.isEmpty())
                shown.insert(path);
        }
    }
    // Sorted into two lists first, because closing and moving change which tables the panes hold.
    std::vector<TableView *> toClose;
    std::vector<TableView *> toMove;
    for (PaneView *pane : surplus) {
        for (TableView *view : pane->tableViews()) {
            const QString path = filePathOf(view);
            if (!path.isEmpty() && shown.contains(path)) {
                toClose.push_back(view);
            } else {
                toMove.push_back(view);
                // A moved file counts as shown from here on, so if two surplus panes hold the same
                // file, the first table moves and the second is closed.
                if (!path.isEmpty())
                    shown.insert(path);
            }
        }
    }
    // Closing comes before moving, so a refused close ends the call with the surplus panes still
    // in place. Tables closed before the refusal stay closed.
    for (TableView *view : toClose) {
        if (!closeFile(view, false))
            return false;
    }
    for (TableView *view : toMove)
        moveTableToPane(view, collecting);
    for (PaneView *pane : surplus) {
        // Its stack may still hold the placeholder the emptied pane was given.
        for (TableView *view : pane->tableViews()) {
            pane->removeTableView(view);
            placeholderTables.remove(view);
            tables.removeAll(view);
            view->deleteLater();
        }
        paneContainer->removePane(pane);
        forgetPane(pane);
        pane->deleteLater();
    }
    const bool laidOut = columns ? paneContainer->arrangeInColumns(kept)
                                 : paneContainer->arrangeInRows(kept);
    if (!laidOut)
        return false;
    // Panes created to reach the count are still empty at this point and get a table each.
    for (PaneView *pane : kept) {
        if (pane->tableViewCount() == 0) {
            TableView *view = addNewTableToPane(pane, true);
            pane->setCurrentTableView(view);
        }
    }
    // The table must still stand in a pane of this window; otherwise the collecting pane becomes
    // active.
    if (remembered && paneOfTable(remembered))
        setActiveTable(remembered, false);
    else
        setActivePane(collecting);
    return true;
}

// Moves a view between two panes of this window. A view already in the target is a success with
// nothing done; a view that is in none of this window's panes is refused.
bool MainWindow::moveTableToPane(TableView *view, PaneView *target)
{
    PaneView *source = paneOfTable(view);
    if (!view || !target || !source)
        return false;
    if (source == target)
        return true;
    stopEditingAllTables(true);
    const bool wasActive = view == active;
    // The view is in no pane for a while, so it is not left as the active table; it becomes active
    // again once the target holds it.
    if (wasActive)
        active = nullptr;
    // The index and the current tab can only be asked for while the source still holds the view.
    const int index = source->indexOfTableView(view);
    const bool wasCurrent = source->currentTableView() == view;
    source->removeTableView(view);
    // Only a view that was the current tab needs a successor; removing a tab in the background
    // leaves the source's current table alone.
    if (source->tableViewCount() > 0 && wasCurrent) {
        TableView *next = neighbourTable(source, index);
        if (wasActive)
            setActiveTable(next, false);
        else
            source->setCurrentTableView(next);
    }
    removePlaceholderTable(target);
    target->addTableView(view);
    target->tabBar()->addTableView(view);
    target->setCurrentTableView(view);
    target->setCellEditorPanelOpenHeight(target->cellEditorPanelOpenHeightValue());
    if (wasActive)
        setActiveTable(view, false);
    // Done last, so a source that gave away its only table does not stay empty.
    if (source->tableViewCount() == 0)
        addNewTableToPane(source, false);
    return true;
}

// Takes a view out of this window without deleting it; the caller must give it a new home, as
// moveTableToWindow does.
bool MainWindow::detachTableView(TableView *view, bool refillSourcePane)
{
    PaneView *pane = paneOfTable(view);
    if (!pane)
        return false;
    stopEditingAllTables(true);
    const int index = pane->indexOfTableView(view);
    const bool wasActive = view == active;
    if (wasActive)
        active = nullptr;
    disconnect(view, nullptr, pane, nullptr);
    releaseTable(view);
    // An emptied pane is refilled when asked, else removed if other panes remain. The only pane
    // stays, and just the active table is cleared.
    if (pane->tableViewCount() == 0) {
        if (refillSourcePane)
            addTableToEmptyPane(pane, wasActive);
        else if (paneContainer && paneContainer->paneCount() > 1)
            removePane(pane);
        else if (wasActive)
            clearActiveTable(pane);
    } else if (wasActive) {
        setActiveTable(neighbourTable(pane, index), false);
    }
    Q_EMIT openTablesChangedSignal();
    return true;
}

// Ends the window's watching and bookkeeping for a view but leaves the view alive;
// discardAllTables deletes it afterwards itself. The view must not be null.
void MainWindow::releaseTable(TableView *view)
{
    const QString path = filePathOf(view);
    unwatchFile(path);
    forgetExternalChangeState(path);
    if (PaneView *pane = paneOfTable(view))
        pane->removeTableView(view);
    if (sideBar)
        sideBar->removeTableView(view);
    placeholderTables.remove(view);
    tables.removeAll(view);
    // Cuts only the connections to this window, so other receivers of the view's signals keep
    // theirs.
    disconnect(view, nullptr, this, nullptr);
    if (TableModel *model = view->tableModel())
        disconnect(model, nullptr, this, nullptr);
}

bool MainWindow::moveTableToWindow(TableView *view, MainWindow *target, PaneView *targetPane,
                                   bool clearTarget, bool refillSourcePane)
{
    if (!view || !target)
        return false;
    // Without a given pane the target window's active pane receives the view.
    if (!targetPane)
        targetPane = target->activePaneView();
    if (!targetPane)
        return false;
    if (target == this)
        return moveTableToPane(view, targetPane);
    stopEditingAllTables(true);
    target->stopEditingAllTables(true);
    const QString path = filePathOf(view);
    // If the target already shows this file, its table is activated and the one here is closed, so
    // the move adds no second table for the file.
    if (!path.isEmpty()) {
        if (TableView *existing = target->findTableViewByFilePath(path);
            existing && existing != view) {
            if (!closeFile(view, true))
                return false;
            target->setActiveTable(existing, false);
            return true;
        }
    }
    // Detaching comes before the target's tables are discarded, so a refused detach costs the
    // target nothing.
    if (!detachTableView(view, refillSourcePane))
        return false;
    if (clearTarget)
        target->discardAllTables();
    // addTableViewToActivePane has no pane parameter, so the wanted pane must be active first.
    target->makePaneActive(targetPane);
    target->connectTableView(view);
    target->addTableViewToActivePane(view, view->fileHandlingMode);
    // Not reloaded: the file as it is now is the target's reference for outside changes.
    target->watchFile(path);
    target->recordFileState(path);
    target->setActiveTable(view, false);
    return true;
}

void MainWindow::discardAllTables()
{
    for (TableView *view : getAllTableViews())
        view->stopEditing(false);
    // The active table is cleared before the deletes, so that no deleted view is left as the
    // active one.
    clearActiveTable(activePane);
    // getAllTableViews returns a list of its own, so releasing views from their panes does not
    // disturb this loop.
    for (TableView *view : getAllTableViews()) {
        releaseTable(view);
        delete view;
    }
}

bool MainWindow::dropTableOnPane(TableView *view, PaneView *pane, QWidget *source)
{
    if (!view || !pane)
        return false;
    MainWindow *sourceWindow = nullptr;
    // Climbs the parents of the dragged-from widget to the window it belongs to. Without such a
    // window the drop still works if the view is in one of this window's panes.
    for (QWidget *widget = source; widget && !sourceWindow; widget = widget->parentWidget())
        sourceWindow = qobject_cast<MainWindow *>(widget);
    if (!sourceWindow && paneOfTable(view))
        sourceWindow = this;
    if (!sourceWindow)
        return false;
    const QString path = filePathOf(view);
    if (!path.isEmpty()) {
        if (TableView *existing = pane->tableViewForFilePath(path);
            existing && existing != view) {
            // The window the view came from closes it, since that window does the bookkeeping for
            // it.
            if (!sourceWindow->closeFile(view, true))
                return false;
            setActiveTable(existing, false);
            return true;
        }
    }
    const bool moved = sourceWindow == this
        ? moveTableToPane(view, pane)
        : sourceWindow->moveTableToWindow(view, this, pane, false, true);
    if (moved)
        setActiveTable(view, false);
    return moved;
}

void MainWindow::onTabDraggedOut(TableView *view, QPoint globalPosition, QPoint hotSpot)
{
    if (paneOfTable(view))
        Q_EMIT moveTableToNewWindowSignal(view, globalPosition, hotSpot);
}

void MainWindow::onTabDroppedOnTabBar(TableView *view, TabBar *source, TabBar *target)
{
    if (!view || !target)
        return;
    for (PaneView *pane : paneViews()) {
        // The tab bar identifies the receiving pane; a tab bar of another window matches none, and
        // nothing happens.
        if (pane->tabBar() == target) {
            dropTableOnPane(view, pane, source);
            return;
        }
    }
}
