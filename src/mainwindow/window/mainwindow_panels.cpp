/*
 * Connects the panels, side bar, find bar and panel animations to the window, and carries out
 * several of the requests that come in that way. An SQL export collects the open tables, runs the
 * query on a worker and places the result in a new tab back on the window's thread. Closing a
 * detached panel window goes through one shared helper that stores the panel as hidden before
 * hiding it. Widgets that are created later are connected when their creation signal arrives.
 * Console openers are picked from the command table and started again by command key.
 */
#include "mainwindow/mainwindow.h"

#include "commands/commanddisplayname.h"
#include "find/filtermanagerwidget.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "table/document/waitedjob.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/availableconsole.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "sql/sqlquerycancel.h"
#include "sql/sqlqueryexecutor.h"
#include "sql/sqlresultstorage.h"
#include "table/model/tablemodel.h"
#include "table/storage/editabledatacontainer.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"

#include <QAction>
#include <QThread>
#include <QVariantAnimation>

#include <algorithm>
#include <memory>

// Needs the text editor panel, utilities panel, side bar, pane container and animations to exist
// already, since they are used here without a check. Run it once per window: connect() adds a
// further connection each time, so after a second run one click would carry out its command twice.
void MainWindow::connectPanels()
{
    connect(textEditorPanel, &TextEditorPanelWidget::panelPlacementChangeRequested, this,
            &MainWindow::onTextEditorPanelPlacementRequested);
    // Closing changes only whether the panel is shown. The stored placement is read and passed on
    // unchanged, so the panel keeps its place for the next time.
    connect(textEditorPanel, &TextEditorPanelWidget::closeRequested, this, [this] {
        settings.setValue(SHOW_TEXT_EDITOR_PANEL_SETTING, false);
        setTextEditorPanelPlacement(settings.panelPlacement(TEXT_EDITOR_PANEL_PLACEMENT), false,
                                    true);
    });
    connect(textEditorPanel, &TextEditorPanelWidget::filesDroppedSignal, this,
            &MainWindow::handleDroppedPaths);
    // The panel is these two connections' receiver, so it exists whenever they run.
    connect(this, &MainWindow::openTablesChangedSignal, textEditorPanel, [this] {
        // This signal brings no view along, so the active one is looked up; without a pane or
        // table the list is built with no active view.
        refreshQueryTables(activePane ? activePane->currentTableView() : nullptr);
    });
    connect(this, &MainWindow::activeTableChangedSignal, textEditorPanel, [this](TableView *view) {
        // The view is null when no table is active, and the panel is then given a null model in
        // place of the previous one.
        textEditorPanel->setActiveModel(view ? view->tableModel() : nullptr);
        refreshQueryTables(view);
    });
    SqlQueryEditorWidget *queryEditor = textEditorPanel->sqlQueryEditor();
    // The editor names its tables by view pointer, and a request without a view is ignored here
    // and in the close handler below.
    connect(queryEditor, &SqlQueryEditorWidget::openFileRequested, this, [this](TableView *view) {
        if (view)
            setActiveTable(view, false);
    });
    connect(queryEditor, &SqlQueryEditorWidget::closeFileRequested, this,
            [this](TableView *view) {
                if (view)
                    closeFile(view, true);
            });
    connect(queryEditor, &SqlQueryEditorWidget::exportRequested, this,
            &MainWindow::onSqlQueryExportRequested);
    SqlFilterEditorWidget *filterEditor = textEditorPanel->sqlFilterEditor();
    connect(filterEditor, &SqlFilterEditorWidget::applyRequested, this,
            &MainWindow::onSqlFilterApplyRequested);
    // The filter manager arrives later, through setFilterManagerWidget, so the pointer is tested
    // when the signal comes and not when the connection is made.
    connect(filterEditor, &SqlFilterEditorWidget::savedItemsChangedSignal, this, [this] {
        if (filterManagerWidget)
            filterManagerWidget->reloadSavedFilters();
    });

    using U = UtilitiesPanelWidget;
    // These two connections must be in place before the panel creates the widgets: a signal sent
    // earlier is not delivered afterwards, and the widget would stay unconnected.
    connect(utilitiesPanel, &U::filePropertiesWidgetCreatedSignal, this,
            &MainWindow::connectFilePropertiesWidget);
    connect(utilitiesPanel, &U::filterManagerWidgetCreatedSignal, this,
            &MainWindow::setFilterManagerWidget);

    connect(tabBarAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setTabbarHeightSlot);
    connect(consolePanelAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setConsolePanelHeightSlot);
    // finished() doesn't say which animation ended, so the lambda passes it along. The console,
    // text editor and data analysis panels can share one handler this way.
    connect(consolePanelAnimation, &QVariantAnimation::finished, this,
            [this] { onPanelAnimationFinished(consolePanelAnimation); });
    connect(sideBarAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setSidebarWidthSlot);
    connect(utilitiesPanelAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setUtilitiesPanelWidthSlot);
    connect(utilitiesPanelAnimation, &QVariantAnimation::finished, this,
            &MainWindow::onFinishedPropertiesAnimation);
    connect(textEditorPanelAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setTextEditorPanelWidthSlot);
    connect(textEditorPanelAnimation, &QVariantAnimation::finished, this,
            [this] { onPanelAnimationFinished(textEditorPanelAnimation); });
    connect(dataAnalysisPanelAnimation, &QVariantAnimation::valueChanged, this,
            &MainWindow::setDataAnalysisPanelHeightSlot);
    connect(dataAnalysisPanelAnimation, &QVariantAnimation::finished, this,
            [this] { onPanelAnimationFinished(dataAnalysisPanelAnimation); });

    using S = SideBar;
    connect(sideBar, &S::sideBarItemActivatedSignal, this, &MainWindow::onSideBarItemActivated);
    connect(sideBar, &S::openNewFileSignal, this, &MainWindow::openFile);
    connect(sideBar, &S::numOpenFoldersChangedSignal, this, &MainWindow::onNumOpenFoldersChanged);
    connect(sideBar, &S::newFileInFolderCommandSignal, this, &MainWindow::commandNewFileInFolder);
    connect(sideBar, &S::newFolderCommandSignal, this, &MainWindow::commandNewFolder);
    connect(sideBar, &S::openFileCommandSignal, this, &MainWindow::commandOpenFile);
    connect(sideBar, &S::closeAllFilesCommandSignal, this, &MainWindow::commandCloseAllFiles);
    connect(sideBar, &S::closeFilesSignal, this, &MainWindow::closeFiles);
    connect(sideBar, &S::closeFolderCommandSignal, this, &MainWindow::commandCloseFolder);
    connect(sideBar, &S::renameFolderCommandSignal, this, &MainWindow::commandRenameFolder);
    // Folders and files are revealed by the same command; the file signal further down leads to
    // this slot too.
    connect(sideBar, &S::revealFolderInFileSystemCommandSignal, this,
            &MainWindow::commandShowRevealFileInFileSystem);
    connect(sideBar, &S::renameFileCommandSignal, this, &MainWindow::commandRenameFile);
    connect(sideBar, &S::duplicateFileCommandSignal, this, &MainWindow::commandDuplicateFile);
    connect(sideBar, &S::moveFileCommandSignal, this, &MainWindow::commandMoveFile);
    connect(sideBar, &S::deleteFileCommandSignal, this, &MainWindow::commandDeleteFile);
    connect(sideBar, &S::copyFilePathToClipboardCommandSignal, this,
            &MainWindow::commandCopyFilePathToClipboard);
    connect(sideBar, &S::copyFolderPathToClipboardCommandSignal, this,
            &MainWindow::commandCopyFolderPathToClipboard);
    connect(sideBar, &S::copyFileNameToClipboardCommandSignal, this,
            &MainWindow::commandCopyFileNameToClipboard);
    connect(sideBar, &S::showRevealFileInFileSystemCommandSignal, this,
            &MainWindow::commandShowRevealFileInFileSystem);
    connect(sideBar, &S::openExternalTerminalToFilesDirectoryCommandSignal, this,
            &MainWindow::commandOpenExternalTerminalToFilesDirectory);
    connect(sideBar, &S::openExternalTerminalToFolderCommandSignal, this,
            &MainWindow::commandOpenExternalTerminalToFolder);
    connect(sideBar, &S::openFileInTextEditorCommandSignal, this,
            &MainWindow::commandOpenFileInTextEditor);
    connect(sideBar, &S::hideSideBarCommandSignal, this, &MainWindow::commandToggleShowSideBar);
    connect(sideBar, &S::toggleOpenFilesCommandSignal, this,
            &MainWindow::commandToggleShowSideBarOpenFiles);
    connect(sideBar, &S::toggleFoldersCommandSignal, this,
            &MainWindow::commandToggleShowSideBarFolders);

    // The find commands read the bar's query themselves.
    using F = FindReplaceWidget;
    FindReplaceWidget *find = paneContainer->findReplaceWidget();
    connect(find, &F::closedSignal, this, &MainWindow::onFindReplaceClosed);
    connect(find, &F::findNextMatchButtonClickedSignal, this, [this] { commandFindNextMatch(); });
    connect(find, &F::findPrevMatchClickedSignal, this, [this] { commandFindPrevMatch(); });
    connect(find, &F::findAllButtonClickedSignal, this, [this] { commandFindAllMatches(); });
    connect(find, &F::replaceNextMatchButtonClickedSignal, this,
            [this] { commandReplaceNextMatch(); });
    connect(find, &F::replacePrevButtonClickedSignal, this,
            [this] { commandReplacePreviousMatch(); });
    connect(find, &F::replaceAllButtonClickedSignal, this, [this] { commandReplaceAllMatches(); });
    connect(find, &F::findAllFilesButtonClickedSignal, this,
            &MainWindow::findAllOpenFilesMatches);
    connect(find, &F::replaceAllFilesButtonClickedSignal, this,
            &MainWindow::replaceAllOpenFilesMatches);
    connect(find, &F::findReplaceQuerySignal, this, &MainWindow::onFindReplaceEdited);
    connect(find, &F::closeButtonClickedSignal, this, &MainWindow::closeFindReplace);
    FindResultsWidget *results = paneContainer->findResultsWidget();
    connect(results, &FindResultsWidget::findAllResultSelectedSignal, this,
            &MainWindow::onFindAllResultSelected);
    connect(results, &FindResultsWidget::findAllFileResultSelectedSignal, this,
            &MainWindow::onFindAllFileResultSelected);

    // The lambdas call the command without arguments, so nothing a signal might carry reaches the
    // command's parameters.
    connect(utilitiesPanel, &U::refreshFiltersSignal, this, [this] { commandRefreshFilters(); });
    connect(utilitiesPanel, &U::removeAllFiltersSignal, this,
            [this] { commandRemoveAllFilters(); });
    connect(utilitiesPanel, &U::filterSelectedColumnsSignal, this,
            [this] { commandFilterSelectedColumnsWithSelectedCellContents(); });
    connect(utilitiesPanel, &U::addFilterSignal, this, [this] { commandAddFilter(); });
    connect(utilitiesPanel, &U::addSavedFilterSignal, this, &MainWindow::onAddSavedFilter);
    connect(utilitiesPanel, &U::changeFilterLocationSignal, this,
            &MainWindow::onChangeFilterLocation);
    connect(utilitiesPanel, &U::editFilterPatternSignal, this, &MainWindow::onEditFilterPattern);
    connect(utilitiesPanel, &U::duplicateFilterSignal, this, &MainWindow::duplicateFilter);
    connect(utilitiesPanel, &U::runSavedFilterWithLocationPromptSignal, this,
            &MainWindow::onRunSavedFilterWithLocationPrompt);
    connect(utilitiesPanel, &U::editSavedFilterLocationSignal, this,
            &MainWindow::onEditSavedFilterLocation);
    connect(utilitiesPanel, &U::editSavedFilterPatternSignal, this,
            &MainWindow::onEditSavedFilterPattern);
    connect(utilitiesPanel, &U::editSavedFilterSignal, this, &MainWindow::onEditSavedFilter);
    connect(utilitiesPanel, &U::editSavedSqlFilterSignal, this, &MainWindow::onEditSavedSqlFilter);
    connect(utilitiesPanel, &U::showAllHiddenSignal, this, &MainWindow::commandShowAllHidden);
    connect(utilitiesPanel, &U::hideSelectedRowsSignal, this, [this] { commandHideSelectedRows(); });
    connect(utilitiesPanel, &U::hideSelectedColsSignal, this,
            [this] { commandHideSelectedColumns(); });
    connect(utilitiesPanel, &U::addHiddenRangeSignal, this, &MainWindow::commandAddHiddenRange);
    connect(utilitiesPanel, &U::changeHiddenRangeSignal, this, &MainWindow::onChangeHiddenRange);
}

// Hands the query editor the list of tables it can use. Collecting walks through all open views,
// so it is put off while a session is being restored: if 20 tables reported one after another, the
// list would be built 20 times. The flag records that the editor's list is out of date, and the
// next full pass clears it.
void MainWindow::refreshQueryTables(TableView *activeView)
{
    if (sessionRestoreInProgress) {
        queryTablesStale = true;
        return;
    }
    queryTablesStale = false;
    const std::vector<SqlQueryTable> tables
        = SqlQueryExecutor::collectTables(getAllTableViews(), activeView);
    textEditorPanel->setQueryTables(tables);
}

// Works in three stages. On the window's thread it collects the tables and copies what the worker
// needs; on the worker it runs the query and builds the storage; back on the window's thread it
// places the tab and attaches the storage. Widgets are touched only in the first and last stage,
// because Qt allows them on the GUI thread alone.
void MainWindow::onSqlQueryExportRequested()
{
    SqlQueryEditorWidget *editor = textEditorPanel ? textEditorPanel->sqlQueryEditor() : nullptr;
    if (!editor)
        return;
    // Collected anew, because the list the editor was last given may be out of date after a
    // session restore.
    const std::vector<SqlQueryTable> tables = SqlQueryExecutor::collectTables(
        getAllTableViews(), activePane ? activePane->currentTableView() : nullptr);
    std::vector<JobGate *> gates;
    // Gathers the job gate of each table the query may read. Alias entries are left out, so a
    // table's gate isn't added again for its other names. The vector holds pointers into the
    // models and not copies, so the models have to outlast the run.
    for (const SqlQueryTable &table : tables) {
        if (!table.isAlias && table.view && table.view->tableModel())
            gates.push_back(&table.view->tableModel()->tableData.jobGate());
    }
    // The result's table is made first and placed only once it holds the result, so that its
    // storage is filled on the worker in the table's own format and a cancelled or failed run
    // leaves no tab.
    std::unique_ptr<TableView> view(createTableView(settings));
    TableData &document = view->tableModel()->tableData;
    // The cast gives null when the new table keeps its data in another kind of container. There is
    // then no format to build the result in, and the method ends without a tab.
    const auto *own = dynamic_cast<const EditableDataContainer *>(document.container);
    // A separate container takes over the table's state here, so that the worker can read the
    // format without reaching into a document that belongs to the window's thread.
    EditableDataContainer format;
    if (!own || !format.adoptState(*own, EDIT))
        return;
    // Encoding and codec are likewise taken out beforehand. The codec is only a pointer, and
    // nothing here owns or deletes it.
    const EncodingType encoding = document.encoding;
    QTextCodec *codec = document.codec;
    // The copy of every open table, the statement and the result's storage can take long and
    // grow without end: they run on a worker that Cancel interrupts.
    const QString query = editor->currentQueryText();
    // The worker writes to these locals by reference, and they are read again after the run. That
    // holds only as long as WaitedJob::run returns no earlier than the work ends.
    SqlQueryResult result;
    SqlQueryCancel cancel;
    std::unique_ptr<EditableDataContainer> storage;
    // Fetched here because the worker needs it as a target. A QObject can be moved only from the
    // thread it currently belongs to, so the storage has to be handed over inside the job and
    // can't be pulled across later.
    QThread *guiThread = thread();
    bool ok = false;
    WaitedJob::run(
        this, tr("Running the SQL query..."), gates,
        [&] {
            ok = SqlQueryExecutor::execute(tables, query, result, &cancel);
            if (ok)
                storage = SqlResultStorage::build(format, encoding, codec, result, &cancel,
                                                  result.errorMessage);
            // The worker's thread ends with the run; the table the storage joins lives on.
            if (storage)
                storage->moveToThread(guiThread);
        },
        [&cancel] { cancel.cancel(); });
    // Tested before the error, so a cancelled run shows no message. The second test also catches a
    // cancel that came after the query itself had finished; its result is dropped as well.
    if (result.cancelled || cancel.isCancelled())
        return;
    // The query can succeed and the storage still be missing, because the build may fail by
    // itself. Both steps report through result.errorMessage, so one message covers either case.
    if (!ok || !storage) {
        editor->showErrorMessage(result.errorMessage);
        return;
    }
    // Up to here each early return deletes the unused view through the unique_ptr. From now on the
    // raw pointer goes to the pane, and the unique_ptr must no longer delete it.
    TableView *placed = view.release();
    addTableViewToActivePane(placed, EDIT);
    // The switch shows and lays out the new tab, which with a million rows in it already took
    // long enough to add a stop of its own to the result's last turn; once they are in, the
    // table is made active again, so that what follows the active table sees the result.
    setActiveTable(placed);
    // QPointer becomes null when the view is destroyed. If the tab goes away while the result is
    // being put in, the test below ends the method before a dangling pointer is used.
    const QPointer<TableView> shown(placed);
    SqlQueryExecutor::createResultTable(placed, std::move(storage));
    if (!shown)
        return;
    setActiveTable(placed);
    setContext();
}

// Takes over the filter manager once the utilities panel has created it. The pointer is kept for
// the saved-filter reload set up in connectPanels, and the current context is passed on at once,
// so the widget doesn't have to wait for the next context change. The evaluator captures this
// window, which therefore has to exist whenever the widget calls it.
void MainWindow::setFilterManagerWidget(FilterManagerWidget *widget)
{
    if (!widget)
        return;
    filterManagerWidget = widget;
    widget->setUiStateFlags(context);
    widget->setSqlFilterEvaluator(
        [this](TableModel *model, const QString &condition, SqlFilterResult &result,
               QString &error) { return evaluateSqlFilterJob(model, condition, result, error); });
}

// Starts a console by triggering the command with the given key. Spaces around the key are
// dropped, but upper and lower case must match. An empty key, an unknown key or a command without
// an action does nothing.
void MainWindow::onStartConsoleRequested(const QString &key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return;
    const auto it = std::find_if(commandTable.commands.cbegin(), commandTable.commands.cend(),
                                 [&trimmed](const Command &command) {
                                     return command.key() == trimmed;
                                 });
    QAction *action = it == commandTable.commands.cend() ? nullptr : it->action.data();
    if (!action)
        return;
    // The console may start its terminal while the command is off in the current context.
    const bool wasEnabled = action->isEnabled();
    // QAction::trigger() has no effect on a disabled action, so it is enabled for the call and
    // then put back to its earlier state.
    action->setEnabled(true);
    action->trigger();
    action->setEnabled(wasEnabled);
}

// Makes closing a detached panel window count as hiding the panel. The setting and the hide step
// are captured by value, because the handler runs long after the caller's temporary function
// object is gone. A null window is ignored.
void MainWindow::hidePanelOnCloseRequest(PanelHostWindow *window, SettingType showSetting,
                                         const std::function<void()> &hide)
{
    if (!window)
        return;
    connect(window, &PanelHostWindow::closeRequested, this, [this, showSetting, hide] {
        // While the main window is being torn down, a close request must not store the panel as
        // hidden, or the user's choice to show it would be lost.
        if (destroying)
            return;
        // Written before hiding, so that code run by hide() already reads the new value.
        settings.setValue(showSetting, false);
        hide();
    });
}

void MainWindow::connectConsoleWindow(ConsoleWindow *window)
{
    hidePanelOnCloseRequest(window, SHOW_CONSOLE_PANEL_SETTING,
                            [this] { showConsolePanel(false, false); });
}

void MainWindow::connectTextEditorWindow(TextEditorWindow *window)
{
    hidePanelOnCloseRequest(window, SHOW_TEXT_EDITOR_PANEL_SETTING,
                            [this] { showTextEditorPanel(false, false); });
}

void MainWindow::connectFileAnalysisWindow(FileAnalysisWindow *window)
{
    hidePanelOnCloseRequest(window, SHOW_DATA_ANALYSIS_PANEL_SETTING,
                            [this] { showDataAnalysisPanel(false, true); });
}

// Opens the text editor panel on the given tab and brings its window to the front. The id is
// trimmed and lowercased, so " SQL " is looked up as "sql". The first showTextEditorTab call also
// serves as the test whether the tab exists: with an unknown id the method returns false before
// the panel is shown.
bool MainWindow::pluginShowTextEditorTab(const QString &tabId)
{
    const QString id = tabId.trimmed().toLower();
    if (!textEditorPanel || id.isEmpty() || !textEditorPanel->showTextEditorTab(id))
        return false;
    showTextEditorPanel(true, true);
    // Showing may have rebuilt the panel.
    if (textEditorPanel)
        textEditorPanel->showTextEditorTab(id);
    // A panel in its own window needs that window in front; otherwise the main window is raised.
    // raise() only changes the stacking order, so activateWindow() is needed as well to ask for
    // keyboard focus.
    if (settings.panelPlacement(TEXT_EDITOR_PANEL_PLACEMENT) == SEPARATE && textEditorWindowPointer) {
        textEditorWindowPointer->show();
        textEditorWindowPointer->raise();
        textEditorWindowPointer->activateWindow();
    } else {
        raise();
        activateWindow();
    }
    return true;
}

namespace {

// Shortens a command name to what tells the consoles apart: "Open Python Console" becomes
// "Python". The 5 and 8 are the lengths of "Open " and " Console", spaces included. "Open Console"
// becomes "Console", because after the first cut no space is left in front for the second to
// match. If nothing remains, the display name of the command's source is used.
QString consoleTitle(const Command &command)
{
    QString title = command.name.trimmed();
    if (title.startsWith(QLatin1String("Open ")))
        title.remove(0, 5);
    if (title.endsWith(QLatin1String(" Console")))
        title.chop(8);
    title = title.trimmed();
    return title.isEmpty() ? pluginDisplayName(command.source).trimmed() : title;
}

} // namespace

// Rebuilds the list of consoles the panel offers. A command counts when it belongs to the window,
// is external, has an action and its id begins with "open_" and ends with "_console". The two may
// share the underscore, so "open_console" fits as well as "open_python_console". An empty scope
// counts as the window's.
void MainWindow::refreshConsoleOpeners()
{
    if (!consolePanel)
        return;
    QList<AvailableConsole> openers;
    for (const Command &command : commandTable.commands) {
        const QString scope = comparableCommandWord(command.scope);
        const QString id = comparableCommandWord(command.stableId);
        const bool windowScope = scope.isEmpty() || scope == u"main_window" || scope == u"mainwindow";
        if (!windowScope || !command.action || !command.external || !id.startsWith(u"open_")
            || !id.endsWith(u"_console"))
            continue;
        const QString title = consoleTitle(command);
        // The entry carries the command's key, the value onStartConsoleRequested compares with. A
        // command left without a title is not offered.
        if (!title.isEmpty())
            openers.append({ command.key(), title });
    }
    // Passed on even when empty, so that the panel also learns when no console is left.
    consolePanel->setAvailableConsoles(openers);
}
