/*
 * This code runs the statistics on the active table, keeps panes scrolled together, and updates
 * the state that depends on focus and on the welcome surface. The analysis methods pass a
 * TableView method to runAnalysis, which shows the panel first. The two pane synchronisers share
 * syncingPanes, so that moves they cause themselves do not start another round. Much of the rest
 * reads activePane, which may be null, for instance after forgetPane has dropped the active one.
 */
#include "mainwindow/mainwindow.h"

#include "panes/panels/celleditorpanel.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "texteditor/texteditorpanelwidget.h"
#include "table/model/tablemodel.h"

#include <QStyle>

#include <algorithm>

void MainWindow::runAnalysis(const std::function<void(TableView *)> &compute)
{
    showDataAnalysisPanel(true, true);
    // The view is looked up after the panel call, and the work runs only if that view has an
    // analysis panel to receive it. Without a pane, a table or a panel nothing is computed.
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    if (view && view->dataAnalysisPanel())
        compute(view);
}

void MainWindow::statisticsAllColumns()
{
    runAnalysis(&TableView::statisticsAllColumns);
}

void MainWindow::statisticsSelectedCells()
{
    runAnalysis(&TableView::statisticsSelectedCells);
}

void MainWindow::statisticsSelectedCellsByColumn()
{
    runAnalysis(&TableView::statisticsSelectedCellsByColumn);
}

void MainWindow::statisticsSelectedColumns()
{
    runAnalysis(&TableView::statisticsSelectedColumns);
}

void MainWindow::uniqueValuesSelectedColumn()
{
    runAnalysis(&TableView::uniqueValuesSelectedColumn);
}

// Tabs are numbered from 1 for the caller and from 0 in the bar. With three tabs, 1 to 3 become 0
// to 2, while 0 and 4 are ignored.
void MainWindow::switchToTab(int n)
{
    TabBar *bar = activePane ? activePane->tabBar() : nullptr;
    if (bar && n - 1 >= 0 && n - 1 < bar->count())
        bar->switchToTab(n - 1);
}

void MainWindow::syncPaneScrollPositions()
{
    PaneView *pane = activePane;
    TableView *source = pane ? pane->currentTableView() : nullptr;
    if (!source)
        return;
    const Range topLeft = source->getTopLeftCell();
    // A negative start, as from a view with no visible cell, becomes 0 so that the other panes get
    // a usable position.
    const int row = std::max(0, topLeft.startRow);
    const int column = std::max(0, topLeft.startCol);
    if (syncingPanes || sessionRestoreInProgress || !settings.boolValue(SYNC_PANES_SETTING)
        || active != source)
        return;
    // Scrolling another view can report a new position to onPaneSyncPositionChanged, which returns
    // at once while this flag is set. No return may slip in before the reset, or synchronisation
    // would stay off.
    syncingPanes = true;
    for (PaneView *other : paneViews()) {
        TableView *view = other->currentTableView();
        if (other != pane && view && view != source)
            view->scrollToPosition(row, column, Axis::Both, true);
    }
    syncingPanes = false;
}

namespace {

// The last row or column a selection may move to: 0 for fewer than two.
int clampedIndex(int index, int count)
{
    // The upper bound must not fall below 0, because std::clamp requires ordered bounds: a count
    // of 0 would otherwise give -1. With 5 rows, index 9 becomes 4.
    const int last = count >= 2 ? count - 1 : 0;
    return std::clamp(index, 0, last);
}

} // namespace

QList<TableView *> MainWindow::paneSyncTables() const
{
    QList<TableView *> shown;
    for (PaneView *pane : paneViews()) {
        if (TableView *view = pane->currentTableView())
            shown.append(view);
    }
    // A view registered with the window but shown outside its panes follows as well.
    for (const QPointer<TableView> &table : tables) {
        // The QPointer is null once its table has been destroyed. Tables in a background tab
        // belong to a pane and are left out here, so only visible pane tables and detached ones
        // follow.
        if (table && !paneOfTable(table) && !shown.contains(table.data()))
            shown.append(table.data());
    }
    return shown;
}

void MainWindow::onPaneSyncPositionChanged(TableView *source, int row, int col, Axis axis,
                                           bool align)
{
    if (!source || syncingPanes || sessionRestoreInProgress
        || !settings.boolValue(SYNC_PANES_SETTING))
        return;
    const QList<TableView *> shown = paneSyncTables();
    // A table outside the list, such as one in a background tab, must not drag the visible ones
    // along.
    if (!shown.contains(source))
        return;
    syncingPanes = true;
    for (TableView *view : shown) {
        if (view == source)
            continue;
        // Without align the selection follows too, but only along the axis that changed. For
        // Axis::Column with row 7, column 3 and a main cell at row 2, column 1, the target is row
        // 2, column 3; in a table of two columns the column is then clamped to 1.
        if (!align) {
            const Range mainCell = view->getMainCell();
            const int targetRow = axis == Axis::Column ? mainCell.startRow : row;
            const int targetCol = axis == Axis::Row ? mainCell.startCol : col;
            const TableModel *model = view->tableModel();
            const int rows = model ? model->rowCount() : 0;
            const int cols = model ? model->columnCount() : 0;
            view->moveSelection(clampedIndex(targetRow, rows), clampedIndex(targetCol, cols));
        }
        view->scrollToPosition(row, col, axis, align);
    }
    syncingPanes = false;
}

void MainWindow::updateTextEditorFocusContext(QWidget *focus)
{
    // Every window hears of every focus change: only a widget of this window, or of the text
    // editor panel wherever it is hosted, counts.
    const bool ours = focus
        && (isAncestorOf(focus) || focus == textEditorPanel
            || (textEditorPanel && textEditorPanel->isAncestorOf(focus)));
    bool inEditor = false;
    // The climb from the focused widget ends at its window, so a marker on any ancestor within
    // that window is enough. A focus that is null or not ours skips the loop.
    for (QWidget *widget = ours ? focus : nullptr; widget && !inEditor;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        inEditor = widget->property("pluginEditorWidget").toBool()
            || widget->inherits("AbstractTextEditorWidget")
            || widget->inherits("TextEditorPanelWidget")
            || (qobject_cast<CellEditorPanel *>(widget) && isAncestorOf(widget));
    }
    // The SQL editors are separate windows, which isAncestorOf does not look into, so they are
    // recognised by their class and by having this window as parent.
    if (!inEditor && focus) {
        const QWidget *top = focus->window();
        inEditor = (top->inherits("SqlFilterEditorWidget") || top->inherits("SqlQueryEditorWidget"))
            && top->parent() == this;
    }
    if (inEditor) {
        // If table navigation is also set, the context is added again rather than taken as
        // settled.
        if ((context & TEXT_EDITOR_FOCUS_CONTEXT) && !(context & TABLE_NAVIGATION_CONTEXT))
            return;
        addContext(TEXT_EDITOR_FOCUS_CONTEXT);
        return;
    }
    if (context & TEXT_EDITOR_FOCUS_CONTEXT)
        removeContext(TEXT_EDITOR_FOCUS_CONTEXT);
}

void MainWindow::updateSidebarWelcomeBorder()
{
    if (!sideBar)
        return;
    const QList<PaneView *> all = paneViews();
    const bool visible = std::any_of(all.begin(), all.end(), [](PaneView *pane) {
        return pane->isWelcomeSurfaceVisible();
    });
    // The property is invalid until it is first set, so the first call applies the style even when
    // the value is false. Later calls return early if nothing changed, which spares the repolish.
    const QVariant current = sideBar->property("welcomeSurfaceVisible");
    if (current.isValid() && current.toBool() == visible)
        return;
    sideBar->setProperty("welcomeSurfaceVisible", visible);
    // Qt does not re-evaluate style sheet selectors when a dynamic property changes; unpolishing
    // and polishing makes it do so.
    sideBar->style()->unpolish(sideBar);
    sideBar->style()->polish(sideBar);
    sideBar->update();
}

void MainWindow::forgetPane(PaneView *pane)
{
    if (!pane)
        return;
    panes.removeAll(pane);
    if (activePane == pane)
        activePane = nullptr;
    // The border is worked out last, after the pane has left the list, so that a pane on its way
    // out is not meant to count.
    updateSidebarWelcomeBorder();
}

// The message goes to the pane that holds the table, even when another tab is in front there. With
// no table, or one that no pane holds, the active pane shows it, and without an active pane it is
// dropped.
void MainWindow::showTransientPaneMessage(const QString &text, TableView *table)
{
    if (table) {
        for (PaneView *pane : paneViews()) {
            if (pane->indexOfTableView(table) >= 0) {
                pane->showTransientMessage(text);
                return;
            }
        }
    }
    if (activePane)
        activePane->showTransientMessage(text);
}
