/*
 * Builds the main window's widget tree and status bar, and holds the small helpers that panes,
 * splitters and placeholder tables rely on. buildShell nests three splitters: a horizontal row of
 * side bar, panes, text editor and utilities panel sits above the data analysis stack, and that
 * pair sits above the console. Settings, theme, commands and language are prepared first, because
 * the widgets take them as they are made. The first pane and table come late, since making a table
 * active reaches into panels and labels that must exist by then. releaseWatchers takes back the
 * event filter and the watched paths that the shell set up.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_folders.h"
#include "core/utilities_fonts.h"
#include "panes/panecontainer.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "sql/sqleditorregistration.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/sidebutton.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// A drag is welcome when it carries at least one local file.
void acceptLocalFileDrag(QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Without URLs the list stays empty, so any_of is false and the drag is ignored. One local
    // file among several web links is enough to accept the whole drag; dropEvent later drops the
    // links.
    const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The object name is what setSplitterHandleVisible builds its style sheet selector from. A
// splitter made with an empty name, such as the horizontal one, gets no name, and there that
// method could change only the handle width.
QSplitter *createSplitter(Qt::Orientation orientation, const QString &name)
{
    auto *splitter = new QSplitter(orientation);
    if (!name.isEmpty())
        splitter->setObjectName(name);
    splitter->setHandleWidth(5);
    splitter->setContentsMargins(0, 0, 0, 0);
    return splitter;
}

} // namespace

// Everything the constructor builds after the copies of the shared data: the order matters,
// because the first pane and its placeholder table need the panels that follow the active
// table.
void MainWindow::buildShell()
{
    theme = settings.theme();
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);

    fileWatcher = new QFileSystemWatcher(this);
    // The folder is watched only if it exists now; releaseWatchers therefore allows for a null
    // themesWatcher.
    const QFileInfo themesFolder(Utilities::themesFolderPath());
    if (themesFolder.isDir()) {
        themesWatcher = new QFileSystemWatcher(this);
        themesWatcher->addPath(themesFolder.absoluteFilePath());
    }
    reloadCustomThemes(false);
    // Read a second time because reloadCustomThemes has run since the first read; this is the
    // value that setTheme and the first pane receive.
    theme = settings.theme();
    connectSystemThemeChanges();

    // The window's copy stops sharing the application's actions before anything uses them.
    commandTable.createMainWindowActions(this);
    setLanguage(settings.language());
    buildMenuBar();
    // Before the first table copies the commands.
    applyCheckForUpdatesSetting();

    preferenceFilePaths = { Utilities::settingsFilePath(), Utilities::shortcutsFilePath(),
                            Utilities::fileExtensionsFilePath() };

    buildTitleBar();
    setTheme(theme);

    auto *central = new QWidget;
    auto *centralLayout = new QVBoxLayout;
    horizontalSplitter = createSplitter(Qt::Horizontal, QString());
    analysisSplitter = createSplitter(Qt::Vertical, QStringLiteral("analysis_splitter"));

    consolePanel = new ConsolePanelWidget;
    // Hidden explicitly, so the panel stays hidden when the window itself is shown.
    consolePanel->hide();

    dataAnalysisStack = new QStackedWidget;
    dataAnalysisStack->setMinimumHeight(300);
    dataAnalysisStack->hide();

    analysisArea = new QWidget;
    auto *analysisLayout = new QVBoxLayout;
    analysisSplitter->addWidget(horizontalSplitter);
    analysisSplitter->addWidget(dataAnalysisStack);
    // Collapsibility and stretch are set by index, so both widgets must already be in the
    // splitter. Index 0, the row of panes, takes the extra height and cannot be dragged shut;
    // index 1, the analysis stack, keeps its height when the window grows.
    analysisSplitter->setCollapsible(0, false);
    analysisSplitter->setStretchFactor(0, 1);
    analysisSplitter->setStretchFactor(1, 0);
    analysisLayout->addWidget(analysisSplitter, 1);
    analysisLayout->setSpacing(0);
    analysisLayout->setContentsMargins(0, 0, 0, 0);
    analysisArea->setLayout(analysisLayout);

    mainVerticalSplitter = createSplitter(Qt::Vertical, QStringLiteral("main_vertical_splitter"));
    mainVerticalSplitter->addWidget(analysisArea);
    mainVerticalSplitter->addWidget(consolePanel);
    mainVerticalSplitter->setCollapsible(0, false);
    // The panels below both handles are still hidden, so the handles are reduced to zero width as
    // well.
    setSplitterHandleVisible(analysisSplitter, false);
    setSplitterHandleVisible(mainVerticalSplitter, false);
    mainVerticalSplitter->setStretchFactor(0, 1);
    mainVerticalSplitter->setStretchFactor(1, 0);
    centralLayout->addWidget(mainVerticalSplitter, 1);
    centralLayout->setSpacing(0);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    central->setLayout(centralLayout);
    setCentralWidget(central);

    sideBar = new SideBar(commandTable);
    // The order of insertion fixes the indexes used below: 0 is the side bar, 1 the panes, 2 the
    // text editor and 3 the utilities panel. Adding a widget in between would move the stretch and
    // collapse settings to the wrong one.
    horizontalSplitter->addWidget(sideBar);

    paneContainer = new PaneContainer;
    horizontalSplitter->addWidget(paneContainer);
    // The panes take the spare width, and the next line keeps them from being dragged down to
    // nothing.
    horizontalSplitter->setStretchFactor(1, 1);
    horizontalSplitter->setCollapsible(1, false);

    PaneView *first = createPane();
    paneContainer->addPane(first);
    // While the pane has no table this ends in clearActiveTable, which runs before the utilities
    // panel exists and so tests that pointer.
    setActivePane(first);

    registerSqlEditors();
    // The open tables reach the query editor as the first table arrives.
    textEditorPanel = new TextEditorPanelWidget(settings, commandTable, this,
                                                active ? active->tableModel() : nullptr, {}, this);
    horizontalSplitter->addWidget(textEditorPanel);
    horizontalSplitter->setStretchFactor(2, 0);

    utilitiesPanel = new UtilitiesPanelWidget;
    utilitiesPanel->setMaximumHeight(10000);
    horizontalSplitter->addWidget(utilitiesPanel);

    buildStatusBar();

    // Has to follow buildStatusBar and the creation of the utilities panel: setActiveTable
    // refreshes the status bar and hands the table to that panel.
    setActiveTable(addNewTableToPane(activePane, true), false);

    // The list holds the addresses of the member pointers, so the loop can assign a new animation
    // to each member. The window is the parent and deletes them.
    for (QVariantAnimation **animation :
         { &tabBarAnimation, &consolePanelAnimation, &sideBarAnimation, &utilitiesPanelAnimation,
           &textEditorPanelAnimation, &dataAnalysisPanelAnimation }) {
        *animation = new QVariantAnimation(this);
        (*animation)->setEasingCurve(QEasingCurve::Linear);
        (*animation)->setDuration(125);
    }
    setMinimumWidth(200);
    connectShell();
    connect(horizontalSplitter, &QSplitter::splitterMoved, this,
            &MainWindow::onHorizontalSplitterMoved);

    if (active)
        active->setFocus();

    propagateSettings(false, false);
    sideBar->setFileExtensions(fileExtensions);
    sideBar->applyNameFilters();
    // The remembered configuration shows the side panels it wants (setConfig); a window that
    // never gets one keeps the whole width for its panes.
    sideBar->hide();
    textEditorPanel->hide();
    utilitiesPanel->hide();
    // Escape and the status-bar clicks reach the window from any widget of the program.
    qApp->installEventFilter(this);
}

// Widgets added with addWidget line up from the left, and those added with addPermanentWidget sit
// at the right end. The order of the two lists at the bottom is therefore the order on screen,
// with a side button at each outer edge.
void MainWindow::buildStatusBar()
{
    auto *bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(10, 1, 10, 1);
    setStatusBar(bar);
    bar->setFont(QFont(uiFontFamily(), 10));

    auto sideButton = [](int side, const QString &name) {
        auto *button = new SideButton(side);
        button->setFixedSize(17, 13);
        button->setIconSize(QSize(16, 12));
        button->setObjectName(name);
        return button;
    };
    leftBarButton = sideButton(0, QStringLiteral("left_bar_button"));
    connect(leftBarButton, &QToolButton::clicked, this, &MainWindow::commandToggleShowSideBar);
    rightBarButton = sideButton(1, QStringLiteral("right_bar_button"));
    // The lambda takes no argument, so the checked flag of clicked is not passed on to the
    // command.
    connect(rightBarButton, &QToolButton::clicked, this,
            [this] { commandToggleShowUtilitiesPanel(); });
    updateSideButtonToolTips();

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    fileModeLabel = createStatusLabel(30, right, true);
    encodingLabel = createStatusLabel(30, right, true);
    lineEndingLabel = createStatusLabel(30, right, true);
    delimiterLabel = createStatusLabel(30, right, true);
    transposedLabel = createStatusLabel(30, right, false);
    filtersLabel = createStatusLabel(30, right, true);
    macroRecordingLabel = createStatusLabel(30, right, false);
    macroRecordingLabel->setToolTip(tr("Stop macro recording"));
    // An indent of -1 leaves the choice to QLabel, unlike the fixed 30 pixels of the others.
    tableSizeLabel = createStatusLabel(-1, left, true);
    selectionSizeLabel = createStatusLabel(30, left, true);
    mainCellLengthLabel = createStatusLabel(30, left, true);
    statsLabel = createStatusLabel(30, left, true);

    for (QWidget *widget : std::initializer_list<QWidget *> {
             leftBarButton, tableSizeLabel, selectionSizeLabel, mainCellLengthLabel, statsLabel })
        bar->addWidget(widget);
    for (QWidget *widget : std::initializer_list<QWidget *> {
             macroRecordingLabel, transposedLabel, filtersLabel, delimiterLabel, encodingLabel,
             lineEndingLabel, fileModeLabel, rightBarButton })
        bar->addPermanentWidget(widget);
}

// The label has no parent at first; adding it to the status bar gives it one. The indent is also
// kept as a dynamic property, beside the value that QLabel itself uses.
QLabel *MainWindow::createStatusLabel(int indent, Qt::Alignment alignment, bool shown)
{
    auto *label = new QLabel;
    label->setFont(QFont(uiFontFamily(), 10));
    label->setIndent(indent);
    label->setProperty("statusIndent", indent);
    label->setAlignment(alignment);
    // Clicks on the labels reach the window's filter.
    label->installEventFilter(this);
    if (!shown)
        label->hide();
    return label;
}

// Shows or hides a handle in two ways: a style sheet rule for named splitters, and the handle
// width for all of them. Hiding "analysis_splitter" sets handleHidden to true, which makes the
// rule for QSplitter#analysis_splitter match and gives the handle a height of 0. A null splitter
// is ignored.
void MainWindow::setSplitterHandleVisible(QSplitter *splitter, bool visible)
{
    if (!splitter)
        return;
    // A selector needs the name: "QSplitter#::handle" would not even parse.
    const QString name = splitter->objectName();
    if (!name.isEmpty()) {
        // Setting a sheet restyles every widget inside the splitter, a big table's view among
        // them, so the sheet is set once and showing the handle flips a property the sheet
        // reads; only the splitter itself is repolished.
        const QString sheet
            = QStringLiteral(
                  "QSplitter#%1[handleHidden=\"true\"]::handle:vertical { height: 0px; }")
                  .arg(name);
        if (splitter->styleSheet() != sheet)
            splitter->setStyleSheet(sheet);
        const QVariant hidden = splitter->property("handleHidden");
        // The property is invalid on the first call. Later, hidden equal to visible means the
        // state is the opposite of the one asked for: hidden true with visible true has to flip to
        // false. Otherwise the repolish is skipped.
        if (!hidden.isValid() || hidden.toBool() == visible) {
            splitter->setProperty("handleHidden", !visible);
            // Qt does not apply property selectors again when a property changes, so the style has
            // to be removed and applied anew.
            splitter->style()->unpolish(splitter);
            splitter->style()->polish(splitter);
        }
    }
    const int width = visible ? 5 : 0;
    if (splitter->handleWidth() != width)
        splitter->setHandleWidth(width);
}

// Registers the pane but does not place it: the caller still has to put it into the container with
// addPane or splitPane. If that fails, the caller must call forgetPane before deleting it, as
// sendTableToPane does.
PaneView *MainWindow::createPane()
{
    auto *pane = new PaneView(commandTable);
    connectPane(pane);
    pane->setSettings(settings, theme);
    panes.append(pane);
    return pane;
}

QList<PaneView *> MainWindow::paneViews() const
{
    QList<PaneView *> result;
    for (const QPointer<PaneView> &pane : panes) {
        // The list holds guarded pointers, so an entry turns null when its pane is destroyed; such
        // entries are left out.
        if (pane)
            result.append(pane);
    }
    return result;
}

void MainWindow::forgetPlaceholderWhenDestroyed(TableView *view)
{
    // By the time destroyed is emitted the TableView part is gone, so the pointer serves only as a
    // key and is not read. A leftover key could match a later table that is allocated at the same
    // address.
    connect(view, &QObject::destroyed, this, [this, view] { placeholderTables.remove(view); });
}

// A placeholder stops counting as one as soon as it has a file path or an undo stack that is not
// clean, though it stays in the set. removePlaceholderTable relies on this to spare tables the
// user has worked in.
bool MainWindow::isUnmodifiedNewTable(TableView *view) const
{
    return view && placeholderTables.contains(view) && !view->hasFilePath()
        && view->isUndoStackClean();
}

void MainWindow::updateUtilitiesGeometry()
{
    if (filePropertiesWidget)
        filePropertiesWidget->updateGeometry();
    else if (utilitiesPanel)
        utilitiesPanel->updateGeometry();
}

void MainWindow::releaseWatchers()
{
    // Counterpart of the installEventFilter call at the end of buildShell.
    qApp->removeEventFilter(this);
    for (QFileSystemWatcher *watcher : { fileWatcher, themesWatcher }) {
        if (!watcher)
            continue;
        // removePaths prints a warning when given an empty list, hence the test here and the one
        // for directories.
        if (!watcher->files().isEmpty())
            watcher->removePaths(watcher->files());
        if (!watcher->directories().isEmpty())
            watcher->removePaths(watcher->directories());
    }
}

// A null widget gives 0, which a caller cannot tell from a widget standing at the screen's origin.
int MainWindow::mapToGlobalX(QWidget *widget)
{
    return widget ? widget->mapToGlobal(QPoint(0, 0)).x() : 0;
}

int MainWindow::mapToGlobalY(QWidget *widget)
{
    return widget ? widget->mapToGlobal(QPoint(0, 0)).y() : 0;
}

// QDragEnterEvent derives from QDragMoveEvent, so one helper decides for both events and they
// cannot disagree.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    acceptLocalFileDrag(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    acceptLocalFileDrag(event);
}
