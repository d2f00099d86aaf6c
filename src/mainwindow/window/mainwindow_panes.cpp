/*
 * Finds tables and panes by path, widget or view, and turns choices in the side bar or a tab bar
 * into the active table. The lookups walk the same list of guarded pane pointers and skip panes
 * that are already deleted.
 */
#include "mainwindow/mainwindow.h"

#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/view/tableview.h"

// Lists pane by pane, each in its own table order. The result is a separate vector, so callers may
// remove tables while walking it.
std::vector<TableView *> MainWindow::getAllTableViews() const
{
    std::vector<TableView *> views;
    for (const QPointer<PaneView> &pane : panes) {
        if (!pane)
            continue;
        const QList<TableView *> paneViews = pane->tableViews();
        views.insert(views.end(), paneViews.begin(), paneViews.end());
    }
    return views;
}

TableView *MainWindow::findTableViewByFilePath(const QString &path) const
{
    for (const QPointer<PaneView> &pane : panes) {
        if (TableView *view = pane ? pane->tableViewForFilePath(path) : nullptr)
            return view;
    }
    return nullptr;
}

// The pane itself counts as well as anything inside it.
PaneView *MainWindow::paneForWidget(QWidget *widget) const
{
    if (!widget)
        return nullptr;
    for (const QPointer<PaneView> &pane : panes) {
        if (pane && (pane == widget || pane->isAncestorOf(widget)))
            return pane;
    }
    return nullptr;
}

// Also serves as the test whether a view belongs to this window: a null or foreign view gives
// null.
PaneView *MainWindow::paneOfTable(const TableView *view) const
{
    for (const QPointer<PaneView> &pane : panes) {
        if (pane && view && pane->indexOfTableView(view) >= 0)
            return pane;
    }
    return nullptr;
}

bool MainWindow::isPlaceholderTable(QObject *object) const
{
    // Compares addresses only and never casts or reads the object.
    return object
        && std::any_of(placeholderTables.begin(), placeholderTables.end(),
                       [object](TableView *view) { return view == object; });
}

void MainWindow::setFileExtensionOptions(const ExtensionDataVec &extensions)
{
    // Stored even without a side bar; with one, the extensions must be passed on before its
    // filters are applied again.
    fileExtensions = extensions;
    if (sideBar) {
        sideBar->setFileExtensions(fileExtensions);
        sideBar->applyNameFilters();
    }
}

void MainWindow::onSideBarItemActivated(TableView *view)
{
    if (view)
        setActiveTable(view, false);
}

void MainWindow::onTabIndexChanged(TableView *view)
{
    if (view)
        setActiveTable(view, false);
}

void MainWindow::onNumOpenFoldersChanged(int count)
{
    if (count > 0)
        addContext(FOLDER_OPEN_CONTEXT);
    else
        removeContext(FOLDER_OPEN_CONTEXT);
}
