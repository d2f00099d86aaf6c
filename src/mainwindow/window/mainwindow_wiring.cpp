/*
 * Connects the window to its shell widgets, panes, tables and file properties widget, and holds a
 * few of the slots those connections end in. Changes worth remembering from many senders are
 * funnelled into one signal, editorStateChangedSignal. Pane and table handlers capture their
 * source, so the window knows which one reported, while the file properties handlers look up the
 * active pane's table when a change arrives. A table's connections are dropped before they are
 * made again, whereas the lambda connections of a pane are simply added, so a pane should be
 * connected once.
 */
#include "mainwindow/mainwindow.h"

#include "panes/panels/consolepanelwidget.h"
#include "panes/panecontainer.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QApplication>
#include <QFileSystemWatcher>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVariantAnimation>

// The constructor's connections, in the order it makes them; the side-button clicks and the
// horizontal splitter are connected where those widgets are built.
void MainWindow::connectShell()
{
    // The themes watcher is optional. Qt::UniqueConnection makes a repeated connect of the same
    // signal and slot fail instead of having the slot run twice per change.
    if (themesWatcher) {
        connect(themesWatcher, &QFileSystemWatcher::directoryChanged, this,
                &MainWindow::onThemesDirectoryChanged, Qt::UniqueConnection);
        connect(themesWatcher, &QFileSystemWatcher::fileChanged, this,
                &MainWindow::onThemesFileChanged, Qt::UniqueConnection);
    }
    connect(consolePanel, &ConsolePanelWidget::closeButtonClickedSignal, this,
            &MainWindow::onConsolePanelCloseButtonClicked);
    connect(consolePanel, &ConsolePanelWidget::panelPlacementChangeRequested, this,
            &MainWindow::onConsolePanelPlacementRequested);
    connect(consolePanel, &ConsolePanelWidget::startConsoleRequestedSignal, this,
            &MainWindow::onStartConsoleRequested);
    connect(paneContainer, &PaneContainer::layoutChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    // A signal can be the target of a connection: the window's own table signals are passed on as
    // editorStateChangedSignal, so listeners need only that one.
    connect(this, &MainWindow::openTablesChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(this, &MainWindow::activeTableChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    // Focus that moves into an inactive pane activates it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The new focus widget is null when focus leaves the application. A null pane leaves the
        // active pane as it was, and the comparison keeps focus moves inside the active pane from
        // activating it again.
        PaneView *pane = paneForWidget(now);
        if (pane && pane != activePane)
            setActivePane(pane);
    });
    connectPanels();
    connect(fileWatcher, &QFileSystemWatcher::directoryChanged, this,
            &MainWindow::onWatchedDirectoryChanged, Qt::UniqueConnection);
    connect(fileWatcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::onFileChanged,
            Qt::UniqueConnection);
    // Qt calls slots in the order they were connected, so this runs after the focus handler above,
    // when the active pane has already been brought up to date.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { updateTextEditorFocusContext(now); });
}

// An end value of 0 hides the panel; the splitter handle above a panel shows only while the
// panel is open. Each panel leaves its animating constraints, so the user can drag it past the
// height or width it opened at.
void MainWindow::onPanelAnimationFinished(QVariantAnimation *animation)
{
    // The end value tells an opening from a closing: an animation that ends at 300 leaves the
    // panel shown, one that ends at 0 hides it.
    const int end = animation->endValue().toInt();
    if (animation == consolePanelAnimation && consolePanel) {
        if (end <= 0)
            consolePanel->hide();
        // Runs for both directions, so a panel that has just closed is also free of its animation
        // limits before it is opened again.
        setConsoleNormalConstraints();
        setSplitterHandleVisible(mainVerticalSplitter, end > 0);
    } else if (animation == textEditorPanelAnimation && textEditorPanel) {
        if (end == 0)
            textEditorPanel->hide();
        // Unlike the other two branches, this one leaves the splitter handles alone.
        setTextEditorNormalConstraints();
    } else if (animation == dataAnalysisPanelAnimation && dataAnalysisStack) {
        if (end == 0)
            dataAnalysisStack->hide();
        setDataAnalysisNormalConstraints();
        setSplitterHandleVisible(analysisSplitter, end > 0);
    }
}

// The lambdas capture the pane as a plain pointer. That holds because the pane, or its tab bar, is
// the sender, and Qt drops a connection when its sender is destroyed. Passing the window as
// context ends the connections with the window as well.
void MainWindow::connectPane(PaneView *pane)
{
    if (!pane)
        return;
    connect(pane->stackedLayout(), &QStackedLayout::currentChanged, this,
            &MainWindow::editorStateChangedSignal);
    using P = PaneView;
    connect(pane, &P::welcomeSurfaceVisibilityChangedSignal, this,
            &MainWindow::updateSidebarWelcomeBorder);
    connect(pane, &P::addContextSignal, this, [this, pane](Context bits) {
        // Context bits describe the active pane, so those an inactive pane reports are dropped
        // here, not kept for later.
        if (pane == activePane)
            addContext(bits);
    });
    connect(pane, &P::removeContextSignal, this, [this, pane](Context bits) {
        if (pane == activePane)
            removeContext(bits);
    });
    // Used only with member functions: Qt cannot compare lambdas, so the lambda connections here
    // would be doubled by a second call for the same pane.
    const Qt::ConnectionType unique = Qt::UniqueConnection;
    connect(pane, &P::launcherDestroyedSignal, this, &MainWindow::onLauncherDestroyed, unique);
    // The relays name the pane themselves: the window is told of every table's changes, and
    // asking a slot's sender walks all those connections.
    connect(pane, &P::tableSizeChangedSignal, this,
            [this, pane](int dataRows, int dataCols, int visibleRows, int visibleCols) {
                takeTableSize(pane, dataRows, dataCols, visibleRows, visibleCols);
            });
    connect(pane, &P::selectionSizeChangedSignal, this,
            [this, pane](const RangeSize &size) { takeSelectionSize(pane, size); });
    connect(pane, &P::mainCellChangedSignal, this, [this, pane](const Range &cell) {
        // The length is that of the cell's value as text, so a cell holding 12.5 counts as 4.
        // While panes are being synchronised, main cell moves are ignored here; the direct length
        // signal further down has no such check.
        if (!syncingPanes)
            takeMainCellLength(pane, int(cell.value.toString().size()));
    });
    connect(pane, &P::selectionChangedSignal, this, &MainWindow::onSelectionChanged, unique);
    connect(pane, &P::selectionExpandingSignal, this, &MainWindow::onSelectionExpanding, unique);
    connect(pane, &P::mainCellLengthChangedSignal, this,
            [this, pane](int length) { takeMainCellLength(pane, length); });
    connect(pane, &P::loadFinishedSignal, this, &MainWindow::onLoadFinished, unique);
    connect(pane, &P::paneActivatedSignal, this, [this, pane] { setActivePane(pane); });
    connect(pane, &P::tabDroppedOnPaneSignal, this, [this, pane](TableView *view, TabBar *source) {
        // A drop that carries no table is ignored. The pane is the target and the source is the
        // tab bar named by the signal.
        if (view)
            dropTableOnPane(view, pane, source);
    });
    // A welcome-surface command makes its pane the active one before it runs.
    const auto welcome = [this, pane](auto signal, auto command) {
        // The inner lambda copies the command, since it runs long after this helper and its
        // arguments have gone out of scope.
        connect(pane, signal, this, [this, pane, command] {
            setActivePane(pane);
            command();
        });
    };
    welcome(&P::welcomeNewFileCommandSignal, [this] { commandNewFile(); });
    welcome(&P::welcomeOpenFileCommandSignal, [this] { commandOpenFile(QString()); });
    welcome(&P::welcomeOpenFolderCommandSignal, [this] { commandOpenFolder(); });
    welcome(&P::welcomeCommandLauncherCommandSignal,
            [this] { commandCommandLauncher(QString()); });
    welcome(&P::welcomeDocumentationCommandSignal, [this] { commandDocumentation(); });

    // The tab bar is a separate sender from the pane. Without one, the pane keeps the connections
    // made above and only the tab commands are left out.
    TabBar *tabs = pane->tabBar();
    if (!tabs)
        return;
    using T = TabBar;
    connect(tabs, &T::tabsChangedSignal, this, &MainWindow::editorStateChangedSignal);
    connect(tabs, &T::tabBarIndexChangedSignal, this, &MainWindow::onTabIndexChanged, unique);
    connect(tabs, &T::tabDroppedOnTabBarSignal, this, &MainWindow::onTabDroppedOnTabBar, unique);
    connect(tabs, &T::tabDraggedOutSignal, this, &MainWindow::onTabDraggedOut, unique);
    // closeFile is overloaded, so the version that takes a table has to be picked explicitly for
    // the connection to compile.
    connect(tabs, &T::closeFileSignal, this,
            qOverload<TableView *>(&MainWindow::closeFile), unique);
    connect(tabs, &T::closeFilesSignal, this, &MainWindow::closeFiles, unique);
    connect(tabs, &T::closeFileCommandSignal, this, &MainWindow::commandCloseFile, unique);
    connect(tabs, &T::closeAllFilesCommandSignal, this, &MainWindow::commandCloseAllFiles, unique);
    connect(tabs, &T::copyFilePathToClipboardCommandSignal, this,
            &MainWindow::commandCopyFilePathToClipboard, unique);
    connect(tabs, &T::copyFolderPathToClipboardCommandSignal, this,
            &MainWindow::commandCopyFolderPathToClipboard, unique);
    connect(tabs, &T::copyFileNameToClipboardCommandSignal, this,
            &MainWindow::commandCopyFileNameToClipboard, unique);
    connect(tabs, &T::duplicateFileCommandSignal, this, &MainWindow::commandDuplicateFile, unique);
    connect(tabs, &T::moveFileCommandSignal, this, &MainWindow::commandMoveFile, unique);
    connect(tabs, &T::renameFileCommandSignal, this, &MainWindow::commandRenameFile, unique);
    connect(tabs, &T::deleteFileCommandSignal, this, &MainWindow::commandDeleteFile, unique);
    connect(tabs, &T::showRevealFileInFileSystemCommandSignal, this,
            &MainWindow::commandShowRevealFileInFileSystem, unique);
    connect(tabs, &T::openExternalTerminalToFilesDirectoryCommandSignal, this,
            &MainWindow::commandOpenExternalTerminalToFilesDirectory, unique);
    connect(tabs, &T::openFileInTextEditorCommandSignal, this,
            &MainWindow::commandOpenFileInTextEditor, unique);
    connect(tabs, &T::newFileCommandSignal, this, &MainWindow::commandNewFile, unique);
    connect(tabs, &T::hideTabBarCommandSignal, this, &MainWindow::commandToggleShowTabBar, unique);
}

void MainWindow::connectTableView(TableView *view)
{
    if (!view)
        return;
    // Drops every connection from this table to the window, lambdas included, so the method can be
    // run again for the same table without handlers firing twice. It must stay ahead of all the
    // connects below, or it would undo them.
    disconnect(view, nullptr, this, nullptr);
    TableModel *model = view->tableModel();
    // The model is a sender of its own and needs the same treatment, because its statistics signal
    // is connected at the end.
    if (model)
        disconnect(model, nullptr, this, nullptr);
    // Done after the disconnect above, which would remove any connection this call makes from the
    // table to the window.
    if (placeholderTables.contains(view))
        forgetPlaceholderWhenDestroyed(view);
    view->setCommands(commandTable);
    connect(view, &TableView::editorSessionScrollChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(view, &TableView::saveFinishedSignal, this, &MainWindow::editorStateChangedSignal);
    connect(view, &TableView::filePropertiesChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(view, &TableView::undoStackCleanChangedSignal, this, &MainWindow::onSavedStatusChanged);
    // The length itself is not used: the signal from a placeholder table is taken as the cue to
    // give it a tab. Once promoted, the table is out of the set and later signals pass through
    // without effect.
    connect(view, &TableView::mainCellLengthChangedSignal, this, [this, view] {
        if (placeholderTables.contains(view))
            promoteNewTable(view);
    });
    connect(view, &TableView::saveStartedSignal, this, &MainWindow::onSaveStarted);
    // The same signal was already connected to editorStateChangedSignal above, so listeners of
    // that signal are told before onSaveFinished runs.
    connect(view, &TableView::saveFinishedSignal, this, &MainWindow::onSaveFinished);
    connect(view, &TableView::tableSizeChangedSignal, this,
            [this, view](int dataRows, int dataCols, int visibleRows, int visibleCols) {
                // Capturing the table saves asking for the sender. The pane's signal of the same
                // name calls takeTableSize too, with the pane as its source.
                takeTableSize(view, dataRows, dataCols, visibleRows, visibleCols);
            });
    connect(view, &TableView::updateStatusBarSignal, this, &MainWindow::updateStatusBar);
    // The timeout is in milliseconds, so a message stays for ten seconds unless another replaces
    // it.
    connect(view, &TableView::statusMessageSignal, this,
            [this](const QString &message) { statusBar()->showMessage(message, 10000); });
    connect(view, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::onPaneSyncPositionChanged, Qt::UniqueConnection);
    connect(view, &TableView::showCellEditorPanelSignal, this, &MainWindow::showCellEditorPanel);
    connect(view, &TableView::suppressAutoFitWarningsChangedSignal, this, [this](bool suppress) {
        // A choice made in one table is written to the window's settings, not just kept by that
        // table.
        settings.setValue(SUPPRESS_AUTO_FIT_WARNINGS_SETTING, suppress);
    });
    connect(view, &TableView::columnToolsRequestedSignal, this,
            [this](TableView *source, int col) { showColumnToolsForColumn(source, col, false); });
    connect(view, &TableView::noMatchSignal, this, &MainWindow::onNoMatch);
    connect(view, &TableView::renameFileSignal, this, &MainWindow::renameFile);
    connect(view, &TableView::moveFileSignal, this, &MainWindow::commandMoveFile);
    connect(view, &TableView::saveFileSignal, this, &MainWindow::saveFileSlot);
    connect(view, &TableView::filePropertiesChangedSignal, this,
            &MainWindow::onFilePropertiesChanged);
    connect(view, &TableView::concealedChangedSignal, this, &MainWindow::onFiltersChanged);
    // Leads to the slot that clears the lookup pointers while the table is being destroyed.
    connect(view, &TableView::tableViewDestroyedSignal, this, &MainWindow::onTableViewDestroyed);
    connect(view, &TableView::thousandsSeparatorsToggledSignal, this,
            &MainWindow::onUseThousandsSeparatedToggled);
    connect(view, &TableView::pivotTableGrandTotalToggledSignal, this,
            &MainWindow::onPivotTableGrandTotalToggled);
    connect(view, &TableView::hideColsWithNoDataToggledSignal, this,
            &MainWindow::onHideColsWithNoDataToggled);
    connect(view, &TableView::excludeEmptyCellsToggledSignal, this,
            &MainWindow::onExcludeEmptyCellsToggled);
    // A table without a model still gets all the connections above and misses only the statistics
    // updates.
    if (model)
        connect(model, &TableModel::updateStatsLabelSignal, this, &MainWindow::onStatsLabelUpdated);
}

void MainWindow::promoteNewTable(TableView *view)
{
    // Removing the table from the set doubles as the test for membership, so a second call for the
    // same table ends here and no tab is added twice.
    if (!view || !placeholderTables.remove(view))
        return;
    // std::as_const keeps the loop from detaching, and so copying, a shared Qt container. The
    // entries are guarded pointers, which turn null when a pane is destroyed.
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        // A tab is added only where the pane holds the table and its tab bar does not list it yet.
        // A table held by two panes gets a tab in each, and panes without it are left alone.
        if (pane && pane->indexOfTableView(view) >= 0 && pane->tabBar()->indexOfTableView(view) < 0)
            pane->tabBar()->addTableView(view);
    }
}

// The flows that give these their work are built on top of the shell.
void MainWindow::onTableViewDestroyed()
{
    // The signal comes from the table's destructor, before its guards clear themselves.
    const QObject *gone = sender();
    // Only addresses are compared, both as QObject pointers, because the table is partly destroyed
    // by now and must not be used as a TableView. sender() is valid only while the slot is being
    // called by a signal.
    if (lookupFromView && static_cast<QObject *>(lookupFromView.data()) == gone)
        lookupFromView = nullptr;
    // Tested separately, not as an alternative, since both pointers may refer to the same table.
    if (lookupToView && static_cast<QObject *>(lookupToView.data()) == gone)
        lookupToView = nullptr;
}

// Makes the given widget the window's file properties widget. Passing the current one again does
// nothing, which matters because its lambda connections could not be protected by
// Qt::UniqueConnection.
void MainWindow::connectFilePropertiesWidget(FilePropertiesWidget *widget)
{
    if (!widget || widget == filePropertiesWidget)
        return;
    filePropertiesWidget = widget;
    using W = FilePropertiesWidget;
    // Each change acts on the table the active pane shows, if any.
    auto onTable = [this, widget](auto signal, auto apply) {
        // Takes however many values the signal carries and puts the table in front of them. A
        // header row count of 2 thus arrives as apply(view, 2) and becomes setNumHeaderRows(2).
        connect(widget, signal, this, [this, apply](auto... values) {
            // The table is looked up when the signal fires, not when it is connected, so the
            // widget follows the active pane without being connected again.
            if (TableView *view = activePane ? activePane->currentTableView() : nullptr)
                apply(view, values...);
        });
    };
    // Renaming goes straight to the window's command and does not pass through the lookup of the
    // active table.
    connect(widget, &W::renameFileCommandSignal, this, &MainWindow::commandRenameFile);
    // Emitted in the table's name with its present path, so it reaches commandMoveFile through the
    // connection made in connectTableView. A table not connected there would raise the signal
    // unheard.
    onTable(&W::moveFileSignal,
            [](TableView *view) { Q_EMIT view->moveFileSignal(view->tableModel()->filePath()); });
    onTable(&W::fileHandlingModeChangedSignal, [](TableView *view, FileHandlingModeType mode) {
        view->setFileHandlingMode(mode, true);
    });
    onTable(&W::numberFormatChangedSignal,
            [](TableView *view, NumberFormatType format) { view->setNumberFormat(format, true); });
    onTable(&W::dateOrderingChangedSignal, [](TableView *view, DateOrderingType ordering) {
        view->setDateOrdering(ordering, true);
    });
    onTable(&W::numHeaderRowsChangedSignal,
            [](TableView *view, int count) { view->setNumHeaderRows(count); });
    onTable(&W::numHeaderColsChangedSignal,
            [](TableView *view, int count) { view->setNumHeaderColumns(count); });
    onTable(&W::headerRowsFrozenChangedSignal,
            [](TableView *view, bool on) { view->setFrozenHeaderRows(on); });
    onTable(&W::headerColsFrozenChangedSignal,
            [](TableView *view, bool on) { view->setFrozenHeaderColumns(on); });
    onTable(&W::headerRowsHighlightedChangedSignal,
            [](TableView *view, bool on) { view->setHighlightedHeaderRows(on); });
    onTable(&W::headerColsHighlightedChangedSignal,
            [](TableView *view, bool on) { view->setHighlightHeaderColumns(on, false); });
    onTable(&W::autoFitRowsSignal,
            [](TableView *view, bool on) { view->setAutoFitRowHeight(on, true); });
    onTable(&W::autoFitColsSignal,
            [](TableView *view, bool on) { view->setAutoFitColumnWidth(on, true); });
    onTable(&W::minRowSizeSignal,
            [](TableView *view, int size) { view->setMinimumRowHeightForAutoFit(size, true); });
    onTable(&W::minColSizeSignal,
            [](TableView *view, int size) { view->setMinimumColumnWidthForAutoFit(size, true); });
    onTable(&W::maxRowSizeSignal,
            [](TableView *view, int size) { view->setMaximumRowHeightForAutoFit(size, true); });
    onTable(&W::maxColSizeSignal,
            [](TableView *view, int size) { view->setMaximumColumnWidthForAutoFit(size, true); });
    onTable(&W::firstRowIndexSignal,
            [](TableView *view, int index) { view->setFirstRowIndex(index, true); });
    onTable(&W::firstColIndexSignal,
            [](TableView *view, int index) { view->setFirstColIndex(index, true, false); });
    // This setter and the four after it set how the file will be written; reading it again with
    // other options is the separate reload below.
    onTable(&W::delimiterSaveChangedSignal, [](TableView *view, const QString &delimiter) {
        view->setDelimiterForFileSave(delimiter);
    });
    onTable(&W::encodingSavedChangedSignal,
            [](TableView *view, EncodingType encoding) { view->setEncodingForFileSave(encoding); });
    onTable(&W::lineEndingSaveChangedSignal, [](TableView *view, LineEndingType lineEnding) {
        view->setLineEndingForFileSave(lineEnding);
    });
    onTable(&W::parsingStandardSaveChangedSignal, [](TableView *view, ParsingStandard standard) {
        view->setParsingStandardForFileSave(standard);
    });
    onTable(&W::writeBomSaveChangedSignal,
            [](TableView *view, bool on) { view->setWriteBomForFileSave(on); });
    // The delimiter, encoding and parsing standard arrive together in one signal, so the file is
    // reloaded once, not once per option.
    onTable(&W::reloadFileSignal,
            [](TableView *view, const QString &delimiter, EncodingType encoding,
               ParsingStandard standard) { view->reloadFile(delimiter, encoding, standard); });
    // Like the move above, this relies on connectTableView, which ties the table's signal to
    // saveFileSlot.
    onTable(&W::saveFileSignal, [](TableView *view) { Q_EMIT view->saveFileSignal(view); });
    // Gives a newly adopted widget the window's current settings and context to start from.
    widget->setSettings(settings);
    widget->setContext(context);
}

