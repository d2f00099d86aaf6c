/*
 * Tracks which pane and table are active and keeps the context word, the set of flags that decides
 * which commands are enabled. setActivePane and setActiveTable switch the focus of work, rebuild
 * the word from the table's bits and the window's bits, and end in setContext, which passes it on
 * to the pane, the commands, the panels and the status bar. When a pane has no table,
 * clearActiveTable plays that part with a null `active`. The remaining methods move tables between
 * panes and create or remove the placeholder tables of empty ones. Edits are ended before a
 * switch, while the old table is still the active one.
 */
#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "find/filtermanagerwidget.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QDir>
#include <QFileInfo>

// Must follow a change to the context word, since nothing here watches it; addContext and
// removeContext can put it off with apply set to false when more changes are to come.
void MainWindow::setContext()
{
    if (activePane)
        activePane->setContext(context);
    for (const Command &command : commandTable.commands) {
        if (command.action)
            command.action->setEnabled(command.isEnabledIn(context));
    }
    // The setting follows the flag, so changing the setting alone does not last: the next call
    // overwrites it from the context.
    settings.setValue(SHOW_CELL_EDITOR_PANEL_SETTING, bool(context & CELL_EDITOR_PANEL_CONTEXT));
    if (filePropertiesWidget)
        filePropertiesWidget->setContext(context);
    if (filterManagerWidget)
        filterManagerWidget->setUiStateFlags(context);
    updateStatusBar();
}

void MainWindow::addContext(Context bits, bool apply)
{
    addContextFlags(context, bits);
    if (apply)
        setContext();
}

void MainWindow::removeContext(Context bits, bool apply)
{
    removeContextFlags(context, bits);
    // Leaving a text editor hands the table its command bits back, and the grid the keyboard
    // unless a cell is being edited; a table that is loading or saving gets neither.
    if ((bits & TEXT_EDITOR_FOCUS_CONTEXT) && !(bits & TABLE_ACTIVE_CONTEXT) && active
        && !active->isBusy()) {
        // Read after the flags were removed, so a call that ends cell editing in the same step
        // counts as not editing and the grid gets its navigation bit back.
        const bool editing = context & CELL_EDITING_CONTEXT;
        context |= TABLE_ACTIVE_CONTEXT;
        // A caller that asks for the navigation bit to be removed does not get it back here.
        if (!(bits & TABLE_NAVIGATION_CONTEXT) && !editing)
            context |= TABLE_NAVIGATION_CONTEXT;
    }
    if (apply)
        setContext();
}

// Changes only the active pane and the marks on the panes; the active table and the context stay
// as they were. Callers follow with setActiveTable or clearActiveTable to bring them into line.
void MainWindow::makePaneActive(PaneView *pane)
{
    if (!pane)
        return;
    // Set before the signal, so listeners that ask for the active pane get the new one.
    activePane = pane;
    Q_EMIT editorStateChangedSignal();
    for (const QPointer<PaneView> &each : std::as_const(panes)) {
        if (each)
            each->setActive(each == pane);
    }
}

void MainWindow::setActivePane(PaneView *pane)
{
    if (!pane)
        return;
    // Edits end while the old pane and context are still in force.
    if (pane != activePane)
        stopEditingAllTables(true);
    makePaneActive(pane);
    if (TableView *current = pane->currentTableView())
        setActiveTable(current, false);
    else
        clearActiveTable(pane);
}

void MainWindow::clearActiveTable(PaneView *pane)
{
    active = nullptr;
    if (utilitiesPanel)
        utilitiesPanel->setView(nullptr);
    // Drops the flags that make no sense without a table; the rest of the word survives, such as
    // those that describe the window.
    context &= ~noTableClearedContext;
    if (pane && pane->hostedLauncher())
        context |= LAUNCHER_OPEN_CONTEXT;
    else
        context &= ~LAUNCHER_OPEN_CONTEXT;
    // setContext passes the word to activePane alone, and this pane may be another one.
    if (pane)
        pane->setContext(context);
    setContext();
    updateWindowTitle();
    updateStatusBar();
}

// Makes a table and its pane active. A table that belongs to no pane is refused without any
// change. The steps depend on their order: the old table is wound up first, then the context is
// rebuilt, and focus, find bar, title and panels follow once the new word is in force.
void MainWindow::setActiveTable(TableView *table, bool closeFindBar)
{
    if (!table)
        return;
    PaneView *pane = paneOfTable(table);
    if (!pane)
        return;
    if (pane != activePane) {
        stopEditingAllTables(true);
        // Tested again because ending the edits may itself have changed the active pane.
        if (pane != activePane)
            makePaneActive(pane);
    }
    if (active) {
        // The next table's panel opens on the tab the user left.
        if (const DataAnalysisPanelWidget *panel = active->dataAnalysisPanel())
            analysisTabIndex = panel->currentTab();
        // The context still describes the old table here, so its editing bit refers to `active`,
        // not to `table`.
        if (context & CELL_EDITING_CONTEXT)
            active->stopEditing(true);
    }
    const Context tableWord = table->contextWord();
    pane->setCurrentTableView(table);
    active = table;
    // Each side supplies the bits of its own mask. With made-up masks 0011 for the table and 1100
    // for the window, a table word 0110 and a context 1001 give 0010 | 1000 = 1010.
    context = (tableWord & tableContextMask) | (context & windowContextMask);
    const bool busy = table->isBusy();
    // A table hidden for its load or save takes no commands, whatever its own word says.
    if (!busy)
        addContextFlags(context, TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    else
        context &= ~(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    if (table->hasFilePath() && !busy)
        addContextFlags(context, FILE_ON_DISK_CONTEXT);
    else
        removeContextFlags(context, FILE_ON_DISK_CONTEXT);
    // Listeners already see the new active table, but the read-only and launcher bits are settled
    // only afterwards.
    Q_EMIT activeTableChangedSignal(table);
    if (table->fileHandlingMode == READ_ONLY)
        addContextFlags(context, READ_ONLY_CONTEXT);
    else
        removeContextFlags(context, READ_ONLY_CONTEXT);
    if (pane->hostedLauncher())
        context |= LAUNCHER_OPEN_CONTEXT;
    else
        context &= ~LAUNCHER_OPEN_CONTEXT;
    setContext();
    if (sideBar)
        sideBar->selectTableView(table);
    if (Launcher *launcher = pane->hostedLauncher()) {
        // An open launcher gets the keyboard before the table does.
        launcher->putFocusInPromptEditor();
    } else if (isActiveWindow() && !table->hasFocus()) {
        table->setFocusPermit(true);
        table->setFocus(Qt::OtherFocusReason);
    }
    if (closeFindBar)
        closeFindReplace();
    // The open bar's query follows to the new table, so its matches show there too.
    if (FindReplaceWidget *bar = (context & FIND_BAR_CONTEXT) ? findBar() : nullptr)
        onFindReplaceEdited(bar->buildQuery(true));
    updateWindowTitle();
    updateStatusBar();
    if (utilitiesPanel)
        utilitiesPanel->setView(pane->currentTableView());
    if (configApplied && settings.boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING))
        setCurrentFileAnalysisWindow(false);
    // A table still waiting to take its restored scroll position reports that position rather
    // than where its scroll bars stand; the other panes follow it only once it is there.
    const std::pair<int, int> reported = table->editorSessionScrollPosition();
    // Example: a table that reports (0, 500) while its bars stand at (0, 0) is still waiting, and
    // syncing now would drag the other panes to the top.
    const bool scrollPending = reported
        != std::pair<int, int>(table->horizontalScrollBar()->value(),
                               table->verticalScrollBar()->value());
    if (settings.boolValue(SYNC_PANES_SETTING) && !scrollPending)
        syncPaneScrollPositions();
    if (const TableModel *model = table->tableModel())
        moveRecentFileToTop(model->filePath());
}

// Moves a table to the neighbouring pane in the given direction, splitting off a new pane if there
// is none. Returns true when the table, or the same file already open there, has become active.
bool MainWindow::sendTableToPane(TableView *table, int direction)
{
    if (!table || !paneContainer)
        return false;
    PaneView *source = paneOfTable(table);
    if (!source)
        return false;
    PaneView *target = paneContainer->neighbourPane(source, direction);
    if (!target) {
        stopEditingAllTables(true);
        target = createPane();
        if (!paneContainer->splitPane(target, source, direction)) {
            // The new pane found no place, so it is taken off the list before it is deleted.
            forgetPane(target);
            delete target;
            return false;
        }
    }
    const QString path = table->tableModel() ? table->tableModel()->filePath() : QString();
    if (!path.isEmpty()) {
        TableView *other = target->tableViewForFilePath(path);
        // The target already shows this file: the table being sent is closed and the one there is
        // used instead. If closing is refused, the table stays where it is. Tables without a path
        // skip this test.
        if (other && other != table) {
            if (!closeFile(table, true))
                return false;
            setActiveTable(other, false);
            return true;
        }
    }
    if (!moveTableToPane(table, target))
        return false;
    setActiveTable(table, false);
    return true;
}

bool MainWindow::addTableToEmptyPane(PaneView *pane, bool makeActive)
{
    if (!pane || pane->tableViewCount() > 0)
        return false;
    if (makeActive)
        makePaneActive(pane);
    TableView *view = addNewTableToPane(pane, false);
    pane->setCurrentTableView(view);
    if (makeActive)
        setActiveTable(view, false);
    return true;
}

// Adds an empty, editable placeholder table. makeActive activates the pane only; callers pass the
// returned view to setActiveTable themselves. Returns null for a null pane.
TableView *MainWindow::addNewTableToPane(PaneView *pane, bool makeActive)
{
    if (!pane)
        return nullptr;
    if (makeActive && pane != activePane)
        setActivePane(pane);
    TableView *view = createTableView(settings);
    // The edit mode is set on a clone, so it applies to this table and not to the window's own
    // settings.
    Settings own = settings.clone();
    own.setValue(FILE_HANDLING_MODE_SETTING, int(EDIT));
    view->propagateSettings(own);
    view->setFileHandlingMode(EDIT, true);
    pane->addTableView(view);
    placeholderTables.insert(view);
    forgetPlaceholderWhenDestroyed(view);
    addTableView(view);
    return view;
}

bool MainWindow::showEmptyPane(PaneView *pane, bool makeActive)
{
    if (!pane || pane->tableViewCount() > 0)
        return false;
    if (makeActive)
        makePaneActive(pane);
    if (paneContainer) {
        paneContainer->findResultsWidget()->hide();
        paneContainer->findReplaceWidget()->hide();
    }
    // Done before clearActiveTable, so the word it spreads no longer claims an open find bar.
    removeContext(FIND_BAR_CONTEXT);
    pane->setWelcomeSurfaceVisible(true);
    if (makeActive) {
        clearActiveTable(pane);
        // When clearActiveTable has run, setContext has just rewritten this setting from the
        // context, so it is true only if the cell editor flag outlived the clearing.
        if (settings.boolValue(SHOW_CELL_EDITOR_PANEL_SETTING))
            showCellEditorPanel(false, true);
    }
    return true;
}

// Removes one untouched placeholder, the pane's current table if that qualifies, otherwise the
// first one found. Returns false when there is none, so tables with a file or with changes are
// left alone.
bool MainWindow::removePlaceholderTable(PaneView *pane)
{
    if (!pane)
        return false;
    TableView *chosen = nullptr;
    if (isUnmodifiedNewTable(pane->currentTableView())) {
        chosen = pane->currentTableView();
    } else {
        const QList<TableView *> views = pane->tableViews();
        const auto found = std::find_if(views.begin(), views.end(),
                                        [this](TableView *view) { return isUnmodifiedNewTable(view); });
        chosen = found == views.end() ? nullptr : *found;
    }
    if (!chosen)
        return false;
    // Only the pointer is cleared; the context keeps the old table's bits until setActiveTable or
    // clearActiveTable runs.
    if (active == chosen)
        active = nullptr;
    // Taken out with the focus, it would hand the focus on to the next table in the window,
    // which may be another pane's; the focus follower would make that pane active while a
    // table is being placed in this one.
    if (QWidget *focused = QApplication::focusWidget();
        focused && (focused == chosen || chosen->isAncestorOf(focused)))
        focused->clearFocus();
    pane->removeTableView(chosen);
    placeholderTables.remove(chosen);
    tables.removeAll(chosen);
    // Later, as the call may come from one of the table's own signals.
    chosen->hide();
    chosen->deleteLater();
    return true;
}

void MainWindow::setMacroRecordingState(bool recording)
{
    // With nothing to change, only the indicator is refreshed and the commands are not gone
    // through again.
    if (recording == bool(context & MACRO_RECORDING_CONTEXT)) {
        updateMacroRecordingIndicator();
        return;
    }
    if (recording)
        addContext(MACRO_RECORDING_CONTEXT);
    else
        removeContext(MACRO_RECORDING_CONTEXT);
}

