/*
 * Routes the signals of the watchers, panels, panes and table views to slots of the main window.
 * connectShell makes the window-wide connections, connectPane those of one pane and
 * connectTableView those of one view. Several unrelated changes are forwarded to
 * editorStateChangedSignal, so a listener needs only that one signal. connectFilePropertiesWidget
 * works in the other direction and turns edits in the properties widget into calls on the table
 * the active pane shows. A view in placeholderTables stays there until its content changes;
 * promoteNewTable then takes it out and adds the tab it lacks.
 */
#include "mainwindow/mainwindow.h"

#include "panes/consolepanelwidget.h"
#include "panes/panecontainer.h"
#include "panes/filepropertieswidget.h"
#include "panes/paneview.h"
#include "panes/tabbar.h"
#include "panes/utilitiespanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QApplication>
#include <QFileSystemWatcher>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVariantAnimation>

// The constructor's connections, in the order it makes them; the side-button clicks and the
// horizontal splitter are connected where those widgets are built.
void MainWindow::connectShell()
{
    // Without a themes watcher, theme changes are simply not followed. UniqueConnection makes a
    // repeated connect do nothing, where a plain one would run the slot twice for one change.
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
    // Signal to signal: the pane layout, the set of open tables and the active table are passed on
    // without a slot in between.
    connect(paneContainer, &PaneContainer::layoutChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(this, &MainWindow::openTablesChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(this, &MainWindow::activeTableChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    // Focus that moves into an inactive pane activates it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Qt passes a null widget when the application loses the focus, so paneForWidget has to
        // accept null. A null result leaves the active pane as it is.
        PaneView *pane = paneForWidget(now);
        // Focus moving between two widgets of the active pane must not activate it again.
        if (pane && pane != activePane)
            setActivePane(pane);
    });
    connectPanels();
    connect(fileWatcher, &QFileSystemWatcher::directoryChanged, this,
            &MainWindow::onWatchedDirectoryChanged, Qt::UniqueConnection);
    connect(fileWatcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::onFileChanged,
            Qt::UniqueConnection);
    // Qt runs slots in the order they were connected, so the pane switch above has already
    // happened when the text editor context is updated for the same focus change.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { updateTextEditorFocusContext(now); });
}

// An end value of 0 hides the panel; the splitter handle above a panel shows only while the
// panel is open.
void MainWindow::onPanelAnimationFinished(QVariantAnimation *animation)
{
    // The end value tells an opening from a closing: an animation that ends at 300 has opened its
    // panel, one that ends at 0 has closed it. The animation must not be null.
    const int end = animation->endValue().toInt();
    if (animation == consolePanelAnimation && consolePanel) {
        if (end <= 0)
            consolePanel->hide();
        setSplitterHandleVisible(mainVerticalSplitter, end > 0);
    } else if (animation == textEditorPanelAnimation && textEditorPanel) {
        if (end == 0)
            textEditorPanel->hide();
        // These limits are set after an opening and a closing alike. QWIDGETSIZE_MAX is Qt's value
        // for no maximum, so the panel can be dragged wider again, but not below 320 pixels. On a
        // closing the hide has to come first, since a minimum of 320 on a visible panel would push
        // it open again.
        textEditorPanel->setMaximumWidth(QWIDGETSIZE_MAX);
        textEditorPanel->setMinimumWidth(320);
        // Only the horizontal policy changes; the vertical one is read back and passed through.
        textEditorPanel->setSizePolicy(QSizePolicy::Preferred,
                                       textEditorPanel->sizePolicy().verticalPolicy());
    } else if (animation == dataAnalysisPanelAnimation && dataAnalysisStack) {
        if (end == 0)
            dataAnalysisStack->hide();
        // The same steps as for the text editor panel, but on the height: no upper limit, at least
        // 300 pixels, and again only after the hide.
        dataAnalysisStack->setMaximumHeight(QWIDGETSIZE_MAX);
        dataAnalysisStack->setMinimumHeight(300);
        // QSizePolicy takes the horizontal policy first, so here the first argument is the one
        // kept.
        dataAnalysisStack->setSizePolicy(dataAnalysisStack->sizePolicy().horizontalPolicy(),
                                         QSizePolicy::Preferred);
        setSplitterHandleVisible(analysisSplitter, end > 0);
    }
}

// Call this once for a pane. The connections are not unique, and lambdas cannot be recognised as
// duplicates, so a second call would make the handlers run twice.
void MainWindow::connectPane(PaneView *pane)
{
    if (!pane)
        return;
    connect(pane->stackedLayout(), &QStackedLayout::currentChanged, this,
            &MainWindow::editorStateChangedSignal);
    // The window's context follows the active pane only, so bits from another pane are dropped.
    // The comparison is made when the signal arrives, not when it is connected, and so it stays
    // right as the user switches panes.
    connect(pane, &PaneView::addContextSignal, this, [this, pane](Context bits) {
        if (pane == activePane)
            addContext(bits);
    });
    connect(pane, &PaneView::removeContextSignal, this, [this, pane](Context bits) {
        if (pane == activePane)
            removeContext(bits);
    });
    // The captured pointer cannot outlive its pane: the pane is the sender, and Qt removes the
    // connection when the sender is destroyed.
    connect(pane, &PaneView::paneActivatedSignal, this, [this, pane] { setActivePane(pane); });
    connectPaneSignalsByName(pane);
}

// Can be called again for a view that is already connected, because the old connections to this
// window are removed first. Connections from the view or its model to the window that are made
// elsewhere go as well, so such code has to run after this method.
void MainWindow::connectTableView(TableView *view)
{
    if (!view)
        return;
    // The null signal and null slot are wildcards, which also reach the lambda connections that
    // could not be named one by one.
    disconnect(view, nullptr, this, nullptr);
    TableModel *model = view->tableModel();
    if (model)
        disconnect(model, nullptr, this, nullptr);
    // Has to follow the disconnect, which would take away any connection made here from the view
    // to this window.
    if (placeholderTables.contains(view))
        forgetPlaceholderWhenDestroyed(view);
    view->setCommands(commandTable);
    connect(view, &TableView::editorSessionScrollChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    // This signal and filePropertiesChangedSignal are connected a second time further down, to
    // onSaveFinished and onFilePropertiesChanged. Slots run in connection order, so the state
    // change is announced before those slots run.
    connect(view, &TableView::saveFinishedSignal, this, &MainWindow::editorStateChangedSignal);
    connect(view, &TableView::filePropertiesChangedSignal, this,
            &MainWindow::editorStateChangedSignal);
    connect(view, &TableView::undoStackCleanChangedSignal, this, &MainWindow::onSavedStatusChanged);
    // The first change promotes a placeholder table. After that the view is no longer in
    // placeholderTables, and later changes stop at this test.
    connect(view, &TableView::mainCellLengthChangedSignal, this, [this, view] {
        if (placeholderTables.contains(view))
            promoteNewTable(view);
    });
    connect(view, &TableView::saveStartedSignal, this, &MainWindow::onSaveStarted);
    connect(view, &TableView::saveFinishedSignal, this, &MainWindow::onSaveFinished);
    connect(view, &TableView::tableSizeChangedSignal, this, &MainWindow::onTableSizeChanged);
    connect(view, &TableView::updateStatusBarSignal, this, &MainWindow::updateStatusBar);
    connect(view, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::syncPaneScrollPositions, Qt::UniqueConnection);
    connect(view, &TableView::showCellEditorPanelSignal, this, &MainWindow::showCellEditorPanel);
    // The view reports the choice and the window stores it in its own settings, so with several
    // views open the last change wins.
    connect(view, &TableView::suppressAutoFitWarningsChangedSignal, this, [this](bool suppress) {
        settings.setValue(SUPPRESS_AUTO_FIT_WARNINGS_SETTING, suppress);
    });
    // The signal carries two values and the method takes three; the lambda supplies the last one
    // as false.
    connect(view, &TableView::columnToolsRequestedSignal, this,
            [this](TableView *source, int col) { showColumnToolsForColumn(source, col, false); });
    connect(view, &TableView::noMatchSignal, this, &MainWindow::onNoMatch);
    connect(view, &TableView::renameFileSignal, this, &MainWindow::renameFile);
    connect(view, &TableView::moveFileSignal, this, &MainWindow::commandMoveFile);
    connect(view, &TableView::saveFileSignal, this, &MainWindow::saveFileSlot);
    connect(view, &TableView::filePropertiesChangedSignal, this,
            &MainWindow::onFilePropertiesChanged);
    connect(view, &TableView::concealedChangedSignal, this, &MainWindow::onFiltersChanged);
    connect(view, &TableView::tableViewDestroyedSignal, this, &MainWindow::onTableViewDestroyed);
    connect(view, &TableView::thousandsSeparatorsToggledSignal, this,
            &MainWindow::onUseThousandsSeparatedToggled);
    connect(view, &TableView::pivotTableGrandTotalToggledSignal, this,
            &MainWindow::onPivotTableGrandTotalToggled);
    connect(view, &TableView::hideColsWithNoDataToggledSignal, this,
            &MainWindow::onHideColsWithNoDataToggled);
    connect(view, &TableView::excludeEmptyCellsToggledSignal, this,
            &MainWindow::onExcludeEmptyCellsToggled);
    // This connection belongs to the model the view has now. If the view is given another model,
    // this method has to run again for the label to follow it.
    if (model)
        connect(model, &TableModel::updateStatsLabelSignal, this, &MainWindow::onStatsLabelUpdated);
}

// Takes a view out of the placeholders and gives it a tab in the panes that hold it.
void MainWindow::promoteNewTable(TableView *view)
{
    // The removal is test and change in one: it succeeds the first time only, so a view that was
    // promoted before, or was never a placeholder, returns here.
    if (!view || !placeholderTables.remove(view))
        return;
    // The entries are QPointers, which turn null when their pane is destroyed. A pane gets a tab
    // only if it holds the view and its tab bar does not list it yet, so no view appears twice in
    // a bar. as_const keeps the loop from detaching a shared Qt container.
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        if (pane && pane->indexOfTableView(view) >= 0 && pane->tabBar()->indexOfTableView(view) < 0)
            pane->tabBar()->addTableView(view);
    }
}

// The flows that give these their work are built on top of the shell.
void MainWindow::onSavedStatusChanged(bool) { }
void MainWindow::onSaveStarted(const QString &) { }
void MainWindow::onSaveFinished(const QString &) { }
void MainWindow::onTableSizeChanged(int, int, int, int) { }
void MainWindow::onNoMatch(const QString &) { }
void MainWindow::renameFile(const QString &, const QString &) { }
void MainWindow::commandMoveFile(const QString &) { }
void MainWindow::saveFileSlot(TableView *) { }
void MainWindow::onFilePropertiesChanged() { }
void MainWindow::onFiltersChanged() { }
void MainWindow::onTableViewDestroyed() { }
void MainWindow::onUseThousandsSeparatedToggled(bool) { }
void MainWindow::onPivotTableGrandTotalToggled(bool) { }
void MainWindow::onHideColsWithNoDataToggled(bool) { }
void MainWindow::onExcludeEmptyCellsToggled(bool) { }
void MainWindow::onStatsLabelUpdated(const QString &, qulonglong) { }
void MainWindow::showCellEditorPanel(bool, bool) { }
void MainWindow::showColumnToolsForColumn(TableView *, int, bool) { }

// Adopts the widget as the current one. The same widget passed again returns early, because its
// lambda connections would otherwise pile up and apply one edit several times.
void MainWindow::connectFilePropertiesWidget(FilePropertiesWidget *widget)
{
    if (!widget || widget == filePropertiesWidget)
        return;
    filePropertiesWidget = widget;
    using W = FilePropertiesWidget;
    // Each change acts on the table the active pane shows, if any.
    auto onTable = [this, widget](auto signal, auto apply) {
        // The signal handler looks up the view when it fires, so one set of connections serves
        // whichever table is showing, and an edit made with no table showing is dropped. apply is
        // captured by copy, since this helper's parameters are gone by then. For example, a header
        // row count of 2 ends as view->setNumHeaderRows(2).
        connect(widget, signal, this, [this, apply](auto... values) {
            if (TableView *view = activePane ? activePane->currentTableView() : nullptr)
                apply(view, values...);
        });
    };
    connect(widget, &W::renameFileCommandSignal, this, &MainWindow::commandRenameFile);
    // Emits the view's own signal, which connectTableView leads to commandMoveFile, so a move
    // asked for in the widget takes the same path as one asked for in the view.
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
    // Delimiter, encoding and parsing standard travel in one signal, so changing several of them
    // leads to a single reload with a matching set.
    onTable(&W::reloadFileSignal,
            [](TableView *view, const QString &delimiter, EncodingType encoding,
               ParsingStandard standard) { view->reloadFile(delimiter, encoding, standard); });
    // As with the move, this goes through the view's signal and arrives in saveFileSlot with the
    // view as its argument.
    onTable(&W::saveFileSignal, [](TableView *view) { Q_EMIT view->saveFileSignal(view); });
    // The widget is given the window's present settings and context once, when it is adopted. The
    // connections above are already in place, so a change signal sent during these calls would be
    // applied to the active table.
    widget->setSettings(settings);
    widget->setContext(context);
}

void MainWindow::commandRenameFile(const QString &) { }
