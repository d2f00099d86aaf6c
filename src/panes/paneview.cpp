/*
 * Builds one pane's widgets, keeps its set of tables and routes signals between the current table,
 * the cell editor panel, the tab strip and whoever listens to the pane. A table enters through
 * addTableView, which connects its load reports, and becomes current through setCurrentTableView,
 * which swaps the relays, the progress label and the context word. The stack decides which tables
 * the pane holds, while the strip decides their order. The context word is the state shared by the
 * pane, its current table and the panel, and changes to it pass through setContext. Connections
 * are kept in lists, so a table can leave without reporting here afterwards.
 */
#include "panes/paneview.h"

#include "commands/commandtable.h"
#include "core/utilities_whitespace.h"
#include "launcher/launcher.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/tabs/tabbar.h"
#include "settings/settingtype.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// An id the table does not know gives a default Command instead of a null pointer, so the members
// filled from it can be read without a check.
Command copyByStableId(const CommandTable &commands, const QString &id)
{
    const Command *found = commands.findByStableId(id);
    return found ? *found : Command();
}

const CommandTable &noCommands()
{
    // The delegating constructor passes on a reference, so the empty table has to outlive the
    // call; a static local is built at first use and stays.
    static const CommandTable empty;
    return empty;
}

} // namespace

PaneView::PaneView(QWidget *parent)
    : PaneView(noCommands(), parent)
{ }

// The order of construction matters: the strip, the stack, the welcome surface and the panel have
// to exist before the connections and the closing updateEmptyState call use them.
PaneView::PaneView(const CommandTable &commands, QWidget *parent)
    : QWidget(parent)
{
    newFileCommand = copyByStableId(commands, QStringLiteral("NewFileCommand"));
    openFileCommand = copyByStableId(commands, QStringLiteral("OpenFileCommand"));
    openFolderCommand = copyByStableId(commands, QStringLiteral("OpenFolderCommand"));
    commandLauncherCommand = copyByStableId(commands, QStringLiteral("CommandLauncherCommand"));
    documentationCommand = copyByStableId(commands, QStringLiteral("DocumentationCommand"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tabs = new TabBar(commands, this);
    tabs->setFixedHeight(tabBarHeight);
    column->addWidget(tabs);

    contentSplitter = new QSplitter(Qt::Vertical, this);
    contentArea = new QWidget(contentSplitter);
    contentArea->setObjectName(QStringLiteral("pane_content_area"));
    tableStack = new TableStackLayout(contentArea);
    tableStack->setSpacing(0);
    tableStack->setContentsMargins(0, 0, 0, 0);
    contentArea->setMinimumHeight(100);
    contentArea->setAcceptDrops(true);
    // The content area changes size when the splitter handle is dragged too, which resizeEvent of
    // the pane does not see; eventFilter picks it up there.
    contentArea->installEventFilter(this);
    contentSplitter->addWidget(contentArea);

    createWelcomeSurface();

    panel = new CellEditorPanel(contentSplitter);
    panel->setObjectName(QStringLiteral("cellEditorPanel"));
    contentSplitter->addWidget(panel);
    contentSplitter->setHandleWidth(5);
    contentSplitter->setContentsMargins(0, 0, 0, 0);
    // The tables keep at least their minimum height, but the panel at index 1 may be dragged down
    // to nothing. onCellEditorPanelHandleReleased takes that as closing it.
    contentSplitter->setCollapsible(0, false);
    // A resized pane gives and takes height from its tables: the cell editor keeps the height
    // it opened at, as the remembered configuration says.
    contentSplitter->setStretchFactor(0, 1);
    contentSplitter->setStretchFactor(1, 0);
    // A splitter's handle n lies before widget n, so handle 1 is the one between the tables and
    // the panel. Its mouse release tells the pane that a drag has ended.
    if (QSplitterHandle *handle = contentSplitter->handle(1))
        handle->installEventFilter(this);
    // The panel starts with no height. A pane 30 high with a strip of 28 gives { 2, 0 }, and one
    // lower than its strip gives 0 rather than a negative size.
    contentSplitter->setSizes({ qMax(height() - tabBarHeight, 0), 0 });
    column->addWidget(contentSplitter, 1);

    // Each step of the animation calls the same slot as a change without animation, so both ways
    // share one calculation of the splitter sizes.
    cellEditorPanelHeightAnimation = new QVariantAnimation(this);
    cellEditorPanelHeightAnimation->setEasingCurve(QEasingCurve::Linear);
    cellEditorPanelHeightAnimation->setDuration(125);
    connect(cellEditorPanelHeightAnimation, &QVariantAnimation::valueChanged, this,
            &PaneView::setCellEditorPanelHeightSlot);

    connect(panel, &QPlainTextEdit::textChanged, this, &PaneView::onCellEditorPanelTextChanged);
    // The cursor and the selection are both followed, because a selection can change while the
    // position stays where it is. The slot reads the whole cursor again, so being called twice for
    // one move does no harm.
    connect(panel, &QPlainTextEdit::cursorPositionChanged, this,
            &PaneView::syncCellEditorPanelCursor);
    connect(panel, &QPlainTextEdit::selectionChanged, this, &PaneView::syncCellEditorPanelCursor);
    connect(panel, &CellEditorPanel::editingFinishedSignal, this, &PaneView::onEditingFinished);
    connect(panel, &CellEditorPanel::nextRowWithColumnResetSignal, this,
            &PaneView::onNextRowWithColumnReset);
    connect(panel, &CellEditorPanel::nextColumnWithColumnResetSignal, this,
            &PaneView::onNextColumnWithColumnReset);
    connect(panel, &CellEditorPanel::previousColumnWithColumnResetSignal, this,
            &PaneView::onPreviousColumnWithColumnReset);
    connect(panel, &CellEditorPanel::CellEditorPanelFocusInSignal, this,
            &PaneView::onCellEditorPanelFocusIn);
    connect(panel, &CellEditorPanel::CellEditorPanelFocusOutSignal, this,
            &PaneView::onCellEditorPanelFocusOut);
    connect(panel, &CellEditorPanel::initialEditCursorPositionSignal, this,
            &PaneView::onCellEditorPanelInitialCursorPosition);

    connect(tabs, &TabBar::tabBarIndexChangedSignal, this, &PaneView::onTabIndexChanged);

    chunkTimer = new QTimer(this);
    chunkTimer->setObjectName(QStringLiteral("cellEditorPanelChunkTimer"));
    // An interval of zero fires once per pass of the event loop, so input and painting get their
    // turn between two chunks of a long text.
    chunkTimer->setInterval(0);
    connect(chunkTimer, &QTimer::timeout, this, &PaneView::onCellEditorPanelChunkTimeout);
    QScrollBar *bar = panel->verticalScrollBar();
    // These signals stand for the user's hand on the bar. The bar's valueChanged would not do,
    // since it also reports scrolling that the pane and the growing text cause.
    connect(bar, &QScrollBar::sliderPressed, this, &PaneView::onCellEditorPanelScrollBarUserAction);
    connect(bar, &QScrollBar::sliderMoved, this, &PaneView::onCellEditorPanelScrollBarMoved);
    connect(bar, &QScrollBar::actionTriggered, this,
            &PaneView::onCellEditorPanelScrollBarActionTriggered);

    transientMessageTimer = new QTimer(this);
    transientMessageTimer->setObjectName(QStringLiteral("transientMessageTimer"));
    // Starting a single-shot timer that is already running begins its time again, so a second
    // message gets its full time.
    transientMessageTimer->setSingleShot(true);
    transientMessageTimer->setInterval(transientMessageMilliseconds);
    connect(transientMessageTimer, &QTimer::timeout, this, [this] {
        // The label is null until one has been made, hence the check.
        if (transientMessageLabel)
            transientMessageLabel->hide();
    });

    dimmingOverlay = new QWidget(this);
    dimmingOverlay->setObjectName(QStringLiteral("pane_dimming_overlay"));
    // The cover lies over the tables, so mouse events have to pass through it to the widgets
    // below.
    dimmingOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    dimmingOverlay->setAttribute(Qt::WA_StyledBackground);
    updateDimmingOverlayStyle();
    dimmingOverlay->hide();

    updateEmptyState();
}

PaneView::~PaneView()
{
    // The views outlive the pane when the window takes them back first; whatever is still
    // connected must not call into a half-destroyed pane.
    for (auto *made : { &progressConnections, &saveConnections }) {
        for (auto &connections : *made)
            disconnectAll(connections);
    }
    disconnectAll(relayConnections);
    releaseLaunchers();
}

// The list is emptied as well, so calling this again for the same list does nothing.
void PaneView::disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
}

// False is returned for null alone. A view the pane already holds is not connected a second time,
// which would handle each of its reports twice, and the call still returns true.
bool PaneView::addTableView(TableView *view)
{
    if (!view)
        return false;
    if (indexOfTableView(view) < 0) {
        // Assigned afresh: a table destroyed without being taken out may leave its entry, and
        // a new table can get the same address.
        progressConnections[view] = {
            connect(view, &TableView::startProgressUpdateSignal, this,
                    &PaneView::onStartProgressUpdate),
            connect(view, &TableView::loadProgressUpdateSignal, this,
                    &PaneView::onLoadProgressUpdate),
            connect(view, &TableView::loadFinishedSignal, this, &PaneView::onLoadFinished),
        };
        // A leftover entry under a reused address would make setCurrentTableView believe the new
        // table's save reports are connected already, and they would never arrive.
        saveConnections.remove(view);
        tableStack->addPage(view);
    }
    updateEmptyState();
    // The pointer is guarded, so it is also null after the current table was destroyed; the next
    // table added then takes its place.
    if (!current)
        setCurrentTableView(view);
    return true;
}

// Signals are cut first and widgets taken out afterwards, so nothing the view emits while it
// leaves the stack and the strip comes back into the pane. A view the pane does not hold passes
// through and gives true as well.
bool PaneView::removeTableView(TableView *view)
{
    if (!view)
        return false;
    // Every connection goes, save reports too: a table moved to another pane or window must
    // not report its save here as well.
    for (auto *made : { &progressConnections, &saveConnections }) {
        auto found = made->find(view);
        if (found != made->end()) {
            disconnectAll(*found);
            made->erase(found);
        }
    }
    if (view == current)
        disconnectAll(relayConnections);
    tableStack->removeWidget(view);
    tabs->removeTableView(view);
    // Compared again on purpose: if taking out the tab makes another table current through
    // onTabIndexChanged, that one must not be cleared here.
    if (view == current)
        current = nullptr;
    dropProgressLabel(view);
    updateEmptyState();
    return true;
}

void PaneView::updateEmptyState()
{
    // The first table hides the welcome surface, but the loss of the last one does not show it
    // here; that is left to setWelcomeSurfaceVisible.
    if (tableStack->count() > 0) {
        welcomeSurface->hide();
    } else {
        current = nullptr;
        // The bits are withdrawn by signal alone. The pane's own word stays as it is until
        // setContext brings a new one.
        Q_EMIT removeContextSignal(0x3C0ED);
    }
    applyTabBarHeight();
}

// The list is overwritten, so the caller has to run disconnectAll on it first. Otherwise the
// former table's relays would stay live with no handle left to cut them.
void PaneView::connectRelays(TableView *view)
{
    relayConnections = {
        // The bits come back to the table at once, so a pane without a window keeps its
        // table's word whole.
        connect(view, &AbstractTableView::addContextSignal, this, &PaneView::addOwnContext),
        connect(view, &AbstractTableView::removeContextSignal, this, &PaneView::removeOwnContext),
        connect(view, &TableView::selectionChangedSignal, this, &PaneView::selectionChangedSignal),
        connect(view, &AbstractTableView::selectionExpandingSignal, this,
                &PaneView::selectionExpandingSignal),
        connect(view, &TableView::mainCellChangedSignal, this, &PaneView::onMainCellChanged),
        connect(view, &TableView::mainCellEditCursorChangedSignal, this,
                &PaneView::onMainCellEditCursorChanged),
        connect(view, &TableView::cellEditCursorVisibilityChangedSignal, panel,
                &CellEditorPanel::setSynchronizedCursorState),
        connect(view, &TableView::mainCellLengthChangedSignal, this,
                &PaneView::mainCellLengthChangedSignal),
        connect(view, qOverload<bool, bool>(&TableView::startOffCellEditSignal), this,
                qOverload<bool, bool>(&PaneView::onStartOffCellEdit)),
        connect(view, qOverload<bool, QKeyEvent *>(&TableView::startOffCellEditSignal), this,
                qOverload<bool, QKeyEvent *>(&PaneView::onStartOffCellEdit)),
        connect(view, &TableView::selectionSizeChangedSignal, this,
                &PaneView::selectionSizeChangedSignal),
        connect(view, &TableView::closeLauncherAggresivelySignal, this,
                &PaneView::onCloseLauncherAggresively),
    };
}

// Switches in a fixed order: the open prompt ends while the old table is still current, the old
// relays go, the page and the pointer change, and only then are the new table's relays made and
// its state announced. False means null or a view the pane does not hold.
bool PaneView::setCurrentTableView(TableView *view)
{
    if (!view || indexOfTableView(view) < 0)
        return false;
    // Choosing the current table again emits nothing and leaves an open prompt alone.
    if (view == current)
        return true;
    // A table closed under a prompt leaves no current one: the prompt goes on (one about all
    // open files must), and the closed table is not read.
    const bool endedPrompt = current && endLauncherBeforeTableChange();
    disconnectAll(relayConnections);

    tableStack->setCurrentPage(view);
    // A table that loads in the background shows itself once its load has ended.
    if (view->isBusy())
        view->hide();
    // Set before setContext and onMainCellChanged run below, since setContext hands the word to
    // whatever is current.
    current = view;
    welcomeSurface->hide();
    tabs->setCurrentTableView(view);
    if (visibleProgressLabel)
        visibleProgressLabel->hide();
    // A label exists while the table loads or saves. Commands for an active table are withdrawn
    // for that time and offered again when a table without a label becomes current.
    if (QLabel *label = progressLabels.value(view)) {
        visibleProgressLabel = label;
        label->show();
        Q_EMIT removeContextSignal(TABLE_ACTIVE_CONTEXT);
    } else {
        visibleProgressLabel = nullptr;
        Q_EMIT addContextSignal(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    }

    connectRelays(view);
    // Save reports stay while the table is in the stack, current or not: a save runs on
    // after the user has switched tabs.
    if (!saveConnections.contains(view)) {
        saveConnections.insert(
            view,
            { connect(view, &TableView::startSaveProgressUpdateSignal, this,
                      &PaneView::onStartSaveProgressUpdate),
              connect(view, &TableView::saveProgressUpdateSignal, this,
                      &PaneView::onSaveProgressUpdate),
              connect(view, &TableView::saveFinishedSignal, this, &PaneView::onSaveFinished) });
    }

    // The word itself does not change here; the call hands it to the new table, which may hold an
    // older one from the time before it was current.
    setContext(context);
    // The relays report later changes only, so the present main cell is passed on by hand. This
    // also gives the panel a new text generation, which makes loads still queued for the former
    // table stale.
    onMainCellChanged(view->getMainCell());
    if (const TableModel *model = view->tableModel()) {
        Q_EMIT tableSizeChangedSignal(model->getDataRowCount(), model->getDataColCount(),
                                      model->getVisibleRowCount(), model->getVisibleColCount());
        Q_EMIT selectionSizeChangedSignal(model->getSelectionSize());
    }
    // The ended prompt handed the focus back to the table it was about.
    if (endedPrompt && !view->isBusy()) {
        // The permit comes before the request for focus. A busy table is left out, as it was
        // hidden above.
        view->setFocusPermit(true);
        view->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

TableView *PaneView::currentTableView() const
{
    return current;
}

Launcher *PaneView::hostedLauncher() const
{
    return launcher;
}

// The tab strip's order is the one the user sees, so closing, the session and every walk over
// the tables follow it; a table that has no tab yet comes last.
QList<TableView *> PaneView::tableViews() const
{
    // Looked up in a set: a pane of a thousand tables is walked at each change of its table.
    QSet<const QWidget *> unlisted;
    // The set starts with every page of the stack, and each table found is struck off, so it ends
    // up holding what has no tab. With pages A, B, C and tabs C, A the result is C, A, B.
    unlisted.reserve(tableStack->count());
    for (int i = 0; i < tableStack->count(); ++i)
        unlisted.insert(tableStack->widget(i));
    QList<TableView *> views;
    views.reserve(tableStack->count());
    for (int i = 0; i < tabs->count(); ++i) {
        TableView *view = tabs->tableViewAt(i);
        // The removal succeeds once per table, so a table is listed once, and a tab whose table is
        // not in the stack is passed over.
        if (view && unlisted.remove(view))
            views.append(view);
    }
    for (int i = 0; i < tableStack->count() && !unlisted.isEmpty(); ++i) {
        auto *view = qobject_cast<TableView *>(tableStack->widget(i));
        if (view && unlisted.remove(view))
            views.append(view);
    }
    return views;
}

int PaneView::tableViewCount() const
{
    return int(tableViews().size());
}

// The index is a place in the order of tableViews, that is of the tabs, and may differ from the
// page index in the stack.
int PaneView::indexOfTableView(const TableView *view) const
{
    return view ? int(tableViews().indexOf(view)) : -1;
}

TableView *PaneView::tableViewForFilePath(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo wanted(path);
    const QString absolute = wanted.absoluteFilePath();
    // The canonical path resolves symbolic links but is empty for a file that does not exist. The
    // check in the loop keeps two missing files from matching through two empty strings.
    const QString canonical = wanted.canonicalFilePath();
    for (TableView *view : tableViews()) {
        const TableModel *model = view->tableModel();
        const QString own = model ? model->filePath() : QString();
        if (own.isEmpty())
            continue;
        const QFileInfo held(own);
        if (held.absoluteFilePath() == absolute
            || (!canonical.isEmpty() && held.canonicalFilePath() == canonical))
            return view;
    }
    return nullptr;
}

// Emits no context signal, so a listener may answer addContextSignal by calling this without
// starting a loop.
void PaneView::setContext(Context word)
{
    context = word;
    if (current)
        current->setContext(context);
    // Outside cell editing there is no edit cursor to mirror, so the panel's synchronized one is
    // switched off with the bit.
    if (!(word & CELL_EDITING_CONTEXT))
        panel->setSynchronizedCursorState(false, false);
}

void PaneView::addOwnContext(Context bits)
{
    // The word is stored and given to the table before the signal goes out, so listeners meet a
    // pane that is already up to date. A word of 5 with bits 2 becomes 7.
    setContext(context | bits);
    Q_EMIT addContextSignal(bits);
}

void PaneView::removeOwnContext(Context bits)
{
    // Bits that were not set stay clear: removing 6 from a word of 5 leaves 1.
    setContext(context & ~bits);
    Q_EMIT removeContextSignal(bits);
}

QColor PaneView::whiteSpaceColor() const
{
    const QColor text = panel->palette().color(QPalette::Text);
    // Without a current table the colour passed on is an invalid QColor.
    const QColor mainCell = current ? current->mainCellColor() : QColor();
    return Utilities::whitespaceMarkerColor(text, mainCell);
}

void PaneView::setSettings(const Settings &newSettings, const Theme &newTheme)
{
    // A caller may hand back the reference it got from settings(), in which case there is nothing
    // to copy.
    if (&newSettings != &paneSettings)
        paneSettings = newSettings;
    paneTheme = newTheme;
    QFont font = paneSettings.tableFont();
    // The point size is a setting of its own and replaces whatever size the table font carries.
    font.setPointSize(paneSettings.intValue(TABLE_FONT_SIZE_SETTING));
    panel->setFont(font);
    panel->setWhiteSpaceVisible(paneSettings.boolValue(SHOW_WHITE_SPACE_SETTING),
                                whiteSpaceColor());
    panel->setConsumeNavigationKeystrokes(
        paneSettings.boolValue(CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING));
    updateDimmingOverlayStyle();
    updateWelcomeSurfaceStyle();
    applyTabBarHeight();
    if (launcher)
        launcher->propagateSettings(paneSettings);
    // Tables in the background get the settings too, so a later switch of tabs has nothing to
    // catch up on.
    for (TableView *view : tableViews())
        view->propagateSettings(paneSettings);
}

// Restyles the surface and the cover only; the panel and the tables are reached through
// setSettings.
void PaneView::setTheme(const Theme &newTheme)
{
    paneTheme = newTheme;
    updateWelcomeSurfaceStyle();
    updateDimmingOverlayStyle();
}

void PaneView::setTabBarHeight(int height)
{
    // A negative height counts as zero, which leaves the strip without any room.
    tabBarHeight = qMax(height, 0);
    applyTabBarHeight();
}

void PaneView::applyTabBarHeight()
{
    tabs->setFixedHeight(tabBarHeight);
}

void PaneView::onTabIndexChanged(TableView *view)
{
    // Until the window answers the strip itself, a chosen tab shows its table here.
    setCurrentTableView(view);
    // An option that stands for the current file follows the tab.
    if (!launcher || !view || !view->tableModel())
        return;
    // A table without a file path is named by its file name instead, so the launcher still gets
    // something to show for it.
    QString file = view->tableModel()->filePath();
    if (file.isEmpty())
        file = view->tableModel()->getFileName();
    launcher->onCurrentFileChanged(file);
}

// Watches without consuming: the result is false on every path, so the watched widgets still
// handle their events.
bool PaneView::eventFilter(QObject *object, QEvent *event)
{
    const bool onSurface = object == welcomeSurface || object == welcomeContent;
    if (object == welcomeSurface
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        Q_EMIT welcomeSurfaceVisibilityChangedSignal();
    if (onSurface && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The pane reports itself active before it takes the focus, so a listener has dealt with
        // the change of pane when the focus moves.
        Q_EMIT paneActivatedSignal();
        welcomeSurface->setFocus(Qt::MouseFocusReason);
    }
    if (object == contentArea && event->type() == QEvent::Resize && welcomeSurface->isVisible())
        fitWelcomeSurface();
    if (object == contentArea && event->type() == QEvent::Resize)
        layoutLauncher();
    if (object == contentSplitter->handle(1) && event->type() == QEvent::MouseButtonRelease)
        onCellEditorPanelHandleReleased();
    return false;
}

// The pane passes its focus on: an open prompt comes first, as it lies over the table, then the
// current table. With neither, the pane keeps it.
void PaneView::focusInEvent(QFocusEvent *event)
{
    if (launcher)
        launcher->putFocusInPromptEditor();
    else if (current)
        current->setFocus(Qt::OtherFocusReason);
    QWidget::focusInEvent(event);
}

void PaneView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (transientMessageLabel && transientMessageLabel->isVisible())
        transientMessageLabel->setGeometry(contentSplitter->geometry());
    if (welcomeSurface->isVisible()) {
        fitWelcomeSurface();
        // The surface has to lie above its neighbours again before the cover and the launcher are
        // placed below.
        welcomeSurface->raise();
    }
    updateDimmingOverlayGeometry();
    layoutLauncher();
}
