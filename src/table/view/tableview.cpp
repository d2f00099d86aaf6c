/*
 * Runs the main grid together with three frozen panes laid over it (top, left and corner), wiring
 * their headers, delegates and scroll bars so that the grid's slots answer for all four. Setting a
 * model replaces the connections, undo history and recovery manager tied to the old one, then
 * brings the frozen header counts in step. Many setters hand a value on to the model or to the
 * panes. A table ends in stages: the destructor runs the ones that are left in one go, while
 * endInTurns spreads those of a large table over turns of the event loop.
 */
#include "table/view/tableview.h"

#include "core/loopturns.h"
#include "recovery/recoverymanager.h"
#include "table/model/tablemodel.h"
#include "table/undo/undopusher.h"
#include "table/view/frozentableview.h"
#include "table/view/headerview.h"
#include "table/view/multicelleditsession.h"
#include "table/view/tabledelegate.h"
#include "table/view/tlcornerbutton.h"
#include "table/view/viewportsections.h"
#include "ui/scrollareabottomrightcornerwidget.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <utility>

TableView::TableView(QWidget *parent)
    : AbstractTableView(parent)
    , cellEditorPanelCursorTimer(this)
{
    setPaneKind(mainGridKind);
    horizontalHeaderView()->setPaneKind(mainGridKind);
    verticalHeaderView()->setPaneKind(mainGridKind);
    horizontalHeader()->installEventFilter(this);
    verticalHeader()->installEventFilter(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->installEventFilter(this);

    Q_EMIT addContextSignal(TABLE_ACTIVE_CONTEXT);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Creates the three panes, so whatever touches them has to come after this call, like the loop
    // below.
    setupConnections();

    // All four views need the same minimum. A pane with a larger one would refuse a size the grid
    // had taken, and the frozen lines would no longer meet the grid's.
    for (QTableView *view :
         { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
           static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) }) {
        view->horizontalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setMinimumSectionSize(1);
    }

    // Covers the spot where the two headers meet. Its size is set once here and then follows the
    // headers through the geometry slots.
    cornerButton = new TLCornerButton(this);
    cornerButton->move(0, 0);
    cornerButton->resize(verticalHeader()->width(), horizontalHeader()->height());
    cornerButton->setFlat(true);
    cornerButton->installEventFilter(this);
    cornerButton->setAutoFillBackground(true);
    cornerButton->show();

    bottomRightCorner = new ScrollAreaBottomRightCornerWidget(this);
    setCornerWidget(bottomRightCorner);

    wheelSnapTimer = new QTimer(this);
    wheelSnapTimer->setTimerType(Qt::CoarseTimer);
    wheelSnapTimer->setInterval(100);
    connect(wheelSnapTimer, &QTimer::timeout, this, &TableView::onWheelSnapTimerStopped);

    // A single shot of zero length fires on the next turn of the event loop, and starting it again
    // while it waits restarts it. Several selection changes in one turn are thus recorded once.
    macroSelectionTimer = new QTimer(this);
    macroSelectionTimer->setSingleShot(true);
    macroSelectionTimer->setInterval(0);
    connect(macroSelectionTimer, &QTimer::timeout, this,
            [this] { recordSelectionForMacro(false); });

    connectHorizontalHeader(horizontalHeaderView(), false, true);
    connectVerticalHeader(verticalHeaderView(), false, true);

    // The grid connects signals of its own base class to itself. connectPaneSignals leads those of
    // the panes to the same slots, so an edit, a cell move or a scroll is handled alike wherever
    // it began.
    connect(this, qOverload<bool>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool>(&TableView::startEditing));
    connect(this, qOverload<bool, QKeyEvent *>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool, QKeyEvent *>(&TableView::startEditing));
    connect(this, &AbstractTableView::dataChangedSignal, this, &TableView::onDataChanged);
    connect(this, &AbstractTableView::moveCellContentsAbsoluteSignal, this,
            &TableView::onMoveCellContentsAbsolute);
    connect(this, &AbstractTableView::scrollSignal, this,
            qOverload<Direction, bool>(&TableView::scroll));
    connect(this, &AbstractTableView::scrollToMainCellSignal, this, &TableView::scrollToMainCell);

    cellEditorPanelCursorTimer.setObjectName(QStringLiteral("cellEditorPanelCursorTimer"));
    // Each tick flips the cursor's visible state and announces it. A tick that comes once the
    // mirror is gone changes nothing.
    connect(&cellEditorPanelCursorTimer, &QTimer::timeout, this, [this] {
        if (!panelMirror)
            return;
        cellEditorPanelCursorShown = !cellEditorPanelCursorShown;
        Q_EMIT cellEditCursorVisibilityChangedSignal(true, cellEditorPanelCursorShown);
    });
    connect(this, &TableView::editorSessionScrollChangedSignal, this,
            &TableView::placeCellEditorPanelMirror);
    for (QScrollBar *bar : { horizontalScrollBar(), verticalScrollBar() }) {
        connect(bar, &QScrollBar::valueChanged, this, &TableView::onScrollBarValueChanged);
        connect(bar, &QScrollBar::sliderReleased, this, &TableView::onScrollBarReleased);
    }
}

void TableView::setupConnections()
{
    topPane = new FrozenTableView(topPaneKind, this);
    leftPane = new FrozenTableView(leftPaneKind, this);
    cornerPane = new FrozenTableView(cornerPaneKind, this);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
        pane->setNumHeaderRows(headerRows);
        pane->setNumHeaderColumns(headerCols);
    }
    // Made without a parent, and Qt's views do not take over a delegate set on them, so the
    // destructor deletes these three itself.
    topPaneDelegate = new TableDelegate;
    leftPaneDelegate = new TableDelegate;
    cornerPaneDelegate = new TableDelegate;
    topPane->setItemDelegate(topPaneDelegate);
    leftPane->setItemDelegate(leftPaneDelegate);
    cornerPane->setItemDelegate(cornerPaneDelegate);
    // The panes' delegates are connected by hand here; the grid's own gets its connections in
    // setItemDelegate.
    for (QAbstractItemDelegate *delegate :
         { topPaneDelegate, leftPaneDelegate, cornerPaneDelegate })
        connectDelegateSignals(delegate);
    applyWhiteSpaceDisplay();

    // The corner pane lies where the other two overlap, so it has to be above both.
    topPane->stackUnder(cornerPane);
    leftPane->stackUnder(cornerPane);

    topPane->horizontalHeader()->hide();
    // isHidden() tells whether the header was hidden on purpose. isVisible() would be false for
    // every header until the window is shown.
    topPane->verticalHeader()->setVisible(!verticalHeader()->isHidden());
    leftPane->verticalHeader()->hide();
    leftPane->horizontalHeader()->setVisible(!horizontalHeader()->isHidden());
    cornerPane->horizontalHeader()->hide();
    cornerPane->verticalHeader()->hide();

    // A pane scrolls along the one axis it shares with the grid: the top pane sideways, the left
    // pane up and down, the corner pane not at all.
    topPane->horizontalScrollBar()->setEnabled(true);
    topPane->verticalScrollBar()->setEnabled(false);
    leftPane->horizontalScrollBar()->setEnabled(false);
    leftPane->verticalScrollBar()->setEnabled(true);
    cornerPane->horizontalScrollBar()->setEnabled(false);
    cornerPane->verticalScrollBar()->setEnabled(false);
    // The panes' bars are never shown, but they still hold the scroll offset that the grid's bars
    // set below.
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
        pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane->hide();
    }
    // The grid scrolls by pixels and its bar value is passed on as it is. A pane scrolling by
    // items would read a value of 240 as a line number, not as 240 pixels.
    topPane->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    leftPane->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalFrozenHeight();
    setHorizontalFrozenWidth();

    topPane->viewport()->installEventFilter(this);
    leftPane->viewport()->installEventFilter(this);
    cornerPane->installEventFilter(this);

    // The link runs one way, from grid to pane. A pane's bar does not move the grid through these
    // connections.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, topPane->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, leftPane->verticalScrollBar(),
            &QScrollBar::setValue);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TableView::columnResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &TableView::rowResized);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &TableView::rowCountChanged);
    // A resize made in a pane's header goes to slots of its own, apart from those for the grid's
    // headers.
    connect(topPane->verticalHeader(), &QHeaderView::sectionResized, this,
            &TableView::frozenRowResized);
    connect(cornerPane->verticalHeader(), &QHeaderView::sectionResized, this,
            &TableView::frozenRowResized);
    connect(leftPane->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TableView::frozenColResized);
    connect(cornerPane->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TableView::frozenColResized);

    // The last flag connects the selecting slot. The corner pane hides both of its headers, and
    // they go without it.
    connectVerticalHeader(topPane->verticalHeaderView(), true, true);
    connectVerticalHeader(cornerPane->verticalHeaderView(), true, false);
    connectHorizontalHeader(leftPane->horizontalHeaderView(), true, true);
    connectHorizontalHeader(cornerPane->horizontalHeaderView(), true, false);

    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        connectPaneSignals(pane);
    connectMultiCellEditHooks();
}

// Call once for each header: Qt does not merge equal connections, and a second call would run each
// slot twice. paneHeader chooses which of two signals reports an entered section, so just one of
// them is connected; selects adds selectCol.
void TableView::connectHorizontalHeader(HeaderView *header, bool paneHeader, bool selects)
{
    connect(header, &QHeaderView::sectionClicked, this, &TableView::onHorizontalSectionClicked);
    connect(header, &QHeaderView::sectionDoubleClicked, this,
            &TableView::onHorizontalSectionDoubleClicked);
    connect(header, &HeaderView::sectionHandleDoubleClickedBeforeResizeSignal, this,
            &TableView::onHorizontalSectionHandleDoubleClicked);
    connect(header, &HeaderView::sectionCtrlClickedSignal, this,
            &TableView::onHorizontalSectionCtrlClicked);
    connect(header, &HeaderView::sectionShiftClickedSignal, this,
            &TableView::onHorizontalSectionShiftClicked);
    connect(header, &HeaderView::sectionRightClickedSignal, this,
            &TableView::onHorizontalSectionRightClicked);
    connect(header, &HeaderView::showHiddenSectionsInHeaderGapSignal, this,
            &TableView::onShowHiddenSectionsInHeaderGap);
    connect(header, &HeaderView::removeColumnFilterSignal, this,
            &TableView::onRemoveColumnFilterRequested);
    // The header knows only the column, so the lambda adds this view for listeners that serve
    // several tables.
    connect(header, &HeaderView::columnToolsRequestedSignal, this,
            [this](int col) { Q_EMIT columnToolsRequestedSignal(this, col); });
    if (paneHeader)
        connect(header, &HeaderView::sectionEnteredSignal, this,
                &TableView::onHorizontalSectionEntered);
    else
        connect(header, &QHeaderView::sectionEntered, this, &TableView::onHorizontalSectionEntered);
    connect(header, &HeaderView::mouseReleasedSignal, this, &TableView::onHorizontalMouseReleased);
    connect(header, &QHeaderView::geometriesChanged, this, &TableView::onHorizontalGeometryChanged);
    if (selects)
        connect(header, &HeaderView::selectColSignal, this, &TableView::selectCol);
    connect(header, &HeaderView::headerShiftClickSignal, this, &TableView::onArrayDragStart);
    connect(header, &HeaderView::arrayDragStopSignal, this, &TableView::onArrayDragStop);
}

// The row counterpart of connectHorizontalHeader, with the same two flags. Column filters and
// column tools have nothing to match them here.
void TableView::connectVerticalHeader(HeaderView *header, bool paneHeader, bool selects)
{
    connect(header, &QHeaderView::sectionClicked, this, &TableView::onVerticalSectionClicked);
    connect(header, &QHeaderView::sectionDoubleClicked, this,
            &TableView::onVerticalSectionDoubleClicked);
    connect(header, &HeaderView::sectionHandleDoubleClickedBeforeResizeSignal, this,
            &TableView::onVerticalSectionHandleDoubleClicked);
    connect(header, &HeaderView::sectionCtrlClickedSignal, this,
            &TableView::onVerticalSectionCtrlClicked);
    connect(header, &HeaderView::sectionShiftClickedSignal, this,
            &TableView::onVerticalSectionShiftClicked);
    connect(header, &HeaderView::sectionRightClickedSignal, this,
            &TableView::onVerticalSectionRightClicked);
    connect(header, &HeaderView::showHiddenSectionsInHeaderGapSignal, this,
            &TableView::onShowHiddenSectionsInHeaderGap);
    if (paneHeader)
        connect(header, &HeaderView::sectionEnteredSignal, this,
                &TableView::onVerticalSectionEntered);
    else
        connect(header, &QHeaderView::sectionEntered, this, &TableView::onVerticalSectionEntered);
    connect(header, &HeaderView::mouseReleasedSignal, this, &TableView::onVerticalMouseReleased);
    connect(header, &QHeaderView::geometriesChanged, this, &TableView::onVerticalGeometryChanged);
    if (selects)
        connect(header, &HeaderView::selectRowSignal, this, &TableView::selectRow);
    connect(header, &HeaderView::headerShiftClickSignal, this, &TableView::onArrayDragStart);
    connect(header, &HeaderView::arrayDragStopSignal, this, &TableView::onArrayDragStop);
}

// Adds moveSelectionRelativeSignal to what the grid connects for itself: a relative move asked for
// in a pane is carried out by the grid.
void TableView::connectPaneSignals(FrozenTableView *pane)
{
    connect(pane, qOverload<bool>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool>(&TableView::startEditing));
    connect(pane, qOverload<bool, QKeyEvent *>(&AbstractTableView::startEditingSignal), this,
            qOverload<bool, QKeyEvent *>(&TableView::startEditing));
    connect(pane, &FrozenTableView::moveSelectionRelativeSignal, this,
            &TableView::moveSelectionRelativeSlot);
    connect(pane, &AbstractTableView::moveCellContentsAbsoluteSignal, this,
            &TableView::onMoveCellContentsAbsolute);
    connect(pane, &AbstractTableView::scrollSignal, this,
            qOverload<Direction, bool>(&TableView::scroll));
    connect(pane, &AbstractTableView::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
}

namespace {

// A view's header sections freed at once take about a millisecond per million: fewer than
// this go with the view, in no step of their own.
qint64 freshHeadersFrom = qint64(1) << 20;

// A closed table of fewer rows and columns than this ends in less than a turn, so it goes at
// once, with whatever closes with it.
qint64 endInTurnsFrom = qint64(1) << 20;

// Qt keeps the gesture states of a deleted widget until an event next passes its gesture
// manager, and the tables of an ended window get none: a thousand tables' viewports left twelve
// thousand small blocks spread over the heap, freed at once by the last table's hide, which
// merged as many runs of free memory for the next allocation to sort (a tenth of a second, a
// third with a second window's). Each table lets those of the tables deleted before it go, a
// dozen or so at a time. The widget the event passes is made once: made and deleted with every
// table, it cost each end a widget's making and left states of its own to let go.
void releaseDeletedGestureStates()
{
    // Under a plain QCoreApplication there are no widgets and no gesture manager, so there is
    // nothing to let go.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    static QPointer<QWidget> probe;
    if (!probe) {
        probe = new QWidget;
        probe->setObjectName(QStringLiteral("gesture_release_probe"));
        // With a gesture grabbed, the widget has a gesture context, and the event sent to it below
        // is one the manager looks at.
        probe->grabGesture(Qt::PanGesture);
        // Gone with the event loop, before the application that owns the gesture manager.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { delete probe.data(); });
    }
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do.
    QEvent passing(QEvent::User);
    QCoreApplication::sendEvent(probe.data(), &passing);
}

// Widened before adding, since two int counts near their limit would overflow an int.
qint64 heldSections(const QTableView *view)
{
    return qint64(view->horizontalHeader()->count()) + view->verticalHeader()->count();
}

} // namespace

TableView::~TableView()
{
    releaseDeletedGestureStates();
    // Goes on from the stage endStep had reached; a table already at Gone leaves the loop at the
    // first call. With false, the header sections get no step of their own and go with the
    // headers.
    while (!takeEndStep(false)) { }
    // The views do not own their delegates, so all four are deleted here, after the last step has
    // taken the models away.
    delete itemDelegate();
    delete topPaneDelegate;
    delete leftPaneDelegate;
    delete cornerPaneDelegate;
    // The children go with the base classes, and hiding them reports geometry changes; this
    // part of the object is gone by then.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

// One step for a table that ends over several turns. It returns true once nothing is left to do
// but delete the view.
bool TableView::endStep()
{
    return takeEndStep(true);
}

// Each call does the work of the present stage and moves on by one. A stage is named for what is
// already done: at Cut the top pane is next, at CornerFreed the grid and its model. True means
// Gone has been reached. The order runs from what uses the model to the model itself, so nothing
// is left pointing at a deleted one.
bool TableView::takeEndStep(bool freeSections)
{
    enum Stage { Whole, Cut, TopFreed, LeftFreed, CornerFreed, GridFreed, Gone };
    switch (endStage) {
    case Whole: {
        // The editing session ends first, while the model, the panes and the signals still work.
        if (MultiCellEditSession *session = multiCellSession()) {
            session->teardown(true, true);
            delete session;
        }
        closeAnalysisPanel();
        removeCellEditorPanelCursor();
        delete recoveryManager;
        recoveryManager = nullptr;
        // Has to go out before the signals are blocked below, or no listener would hear it.
        Q_EMIT tableViewDestroyedSignal();
        // The pusher holds the open groups and the history; their commands never run again,
        // and they go before the model they point at.
        delete pusher;
        pusher = nullptr;
        // A timer running out between two steps would call into a table that is half gone.
        for (QTimer *timer : { &cellEditorPanelCursorTimer, wheelSnapTimer, macroSelectionTimer }) {
            if (timer)
                timer->stop();
        }
        frozenPanesAttached = false;
        // Between the steps nothing of the table answers or announces anything: its model's
        // worker may still hand in results, which change no view any more. A destroyed()
        // notice is sent all the same.
        if (TableModel *m = tableModel()) {
            disconnect(m, nullptr, this, nullptr);
            m->blockSignals(true);
        }
        blockSignals(true);
        for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
            pane->blockSignals(true);
        break;
    }
    case Cut:
    case TopFreed:
    case LeftFreed: {
        FrozenTableView *pane = endStage == Cut ? topPane
            : endStage == TopFreed              ? leftPane
                                                : cornerPane;
        // Counted while the pane still has its model; without one its headers hold no sections.
        const bool many = heldSections(pane) >= freshHeadersFrom;
        // Names QTableView's version so that no setModel of a derived class runs while the table
        // is ending.
        pane->QTableView::setModel(nullptr);
        if (freeSections && many)
            pane->dropHeaderSections();
        break;
    }
    case CornerFreed: {
        // The model was the grid's; its worker and storage go with it.
        TableModel *m = tableModel();
        // The model pointer and the count are both taken before the grid lets go of its model, and
        // the model is deleted only after that.
        const bool many = heldSections(this) >= freshHeadersFrom;
        // This class's own setModel would build connections, an undo history and the panes again.
        QTableView::setModel(nullptr);
        delete m;
        // With few sections the next stage is skipped: endStage is set to GridFreed (5) and the
        // increment below makes it Gone (6), so this call already returns true.
        if (!many)
            endStage = GridFreed;
        break;
    }
    case GridFreed:
        if (freeSections)
            dropHeaderSections();
        break;
    // The table is already at Gone, so a further call does nothing and says so again.
    default:
        return true;
    }
    ++endStage;
    return endStage == Gone;
}

namespace {

// A closed table waiting for its end. The pointer turns null if something else, such as a parent
// widget, deletes the view first.
struct ClosedTable
{
    QPointer<TableView> view;
    // A table closed from inside a nested loop ends only once that loop is left, as its
    // caller may still hold it.
    int loopLevel = 0;
};

// Tables whose tabs closed, ending a step at a time.
std::vector<ClosedTable> &closedTables()
{
    static std::vector<ClosedTable> tables;
    return tables;
}

// One step of the first closed table that no nested loop holds.
LoopTurns::Step endClosedTableStep()
{
    std::vector<ClosedTable> &tables = closedTables();
    // Tables deleted by other means are dropped first, so the view picked below exists.
    std::erase_if(tables, [](const ClosedTable &table) { return !table.view; });
    if (tables.empty())
        return LoopTurns::Step::Done;
    // The search passes over tables still held, so one closed inside a dialog's loop does not keep
    // back those listed after it.
    const auto free = std::find_if(tables.begin(), tables.end(), [](const ClosedTable &table) {
        return !LoopTurns::heldByNestedLoop(table.loopLevel);
    });
    // Tables are left, but nested loops hold them all. Held tells this apart from Done, when the
    // list is empty.
    if (free == tables.end())
        return LoopTurns::Step::Held;
    // Copied out of the entry because erasing it makes the iterator invalid. The entry goes before
    // the view, so the list does not name a table under destruction.
    TableView *view = free->view;
    if (view->endStep()) {
        tables.erase(free);
        delete view;
    }
    return tables.empty() ? LoopTurns::Step::Done : LoopTurns::Step::More;
}

// The closed tables' turns; they go with the application.
LoopTurns &closedTableTurns()
{
    static QPointer<LoopTurns> turns;
    if (!turns)
        turns = new LoopTurns(QCoreApplication::instance(), &endClosedTableStep);
    return *turns;
}

} // namespace

// Returns the old bound so that a caller can put it back. A negative value becomes 0, and with 0
// even headers without sections count as many.
qint64 TableView::setFreshHeadersFrom(qint64 sections)
{
    return std::exchange(freshHeadersFrom, std::max<qint64>(0, sections));
}

// Returns the old bound in the same way. With 0, no table that has a model is deleted at once.
qint64 TableView::setEndInTurnsFrom(qint64 lines)
{
    return std::exchange(endInTurnsFrom, std::max<qint64>(0, lines));
}

// Takes the view over: it is deleted either here or in a later turn, and the caller must not use
// it afterwards.
void TableView::endInTurns(TableView *view)
{
    if (!view)
        return;
    const TableModel *m = view->tableModel();
    // At the default bound of 1048576, a table of 1000000 rows and 48575 columns is deleted at
    // once, and one more column makes it end in turns. A view without a model also goes at once,
    // as does one whose steps have already taken its model.
    if (!m || qint64(m->rowCount()) + m->columnCount() < endInTurnsFrom) {
        delete view;
        return;
    }
    std::vector<ClosedTable> &tables = closedTables();
    // Closing a table a second time adds no second entry and keeps the loop level noted the first
    // time.
    const bool listed
        = std::any_of(tables.cbegin(), tables.cend(),
                      [view](const ClosedTable &table) { return table.view == view; });
    if (!listed)
        tables.push_back({ view, LoopTurns::loopLevel() });
    // Cut off at once: nothing of a closed table may answer until it is gone.
    if (!view->isEnding())
        view->endStep();
    closedTableTurns().schedule();
}

void TableView::setModel(TableModel *model)
{
    // The manager was made for the old model, so it goes before that model is replaced.
    delete recoveryManager;
    recoveryManager = nullptr;

    // A replaced model lives on elsewhere; its signals no longer concern this view. The same
    // model again keeps the connections it has.
    TableModel *old = tableModel();
    if (old && old != model)
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    // Runs after QTableView::setModel because it reads the new model back through tableModel().
    // Connecting the same model again would make each slot run twice.
    if (old != model)
        connectModelSignals();
    // The view keeps this colour itself, so a new model gets it even if the style was applied long
    // before.
    if (model)
        model->setHighlightedSectionColor(viewHighlightedSectionColor);
    makeUndoHistory(model);

    // A preview gets neither a recovery manager nor, further down, a first selection.
    if (model && !isPreviewMode())
        recoveryManager = new RecoveryManager(model, this);

    frozenPanesAttached = true;
    // The panes take the new model here, shown or not.
    updateFrozenViewsVisibility();
    // A changed header count sizes and scrolls the panes, so it is taken up once they have the new
    // model. The update after it then runs with the final counts.
    takeModelHeaderCounts();
    updateFrozenViewsVisibility();

    if (model && !isPreviewMode()) {
        // A newly set table starts with its first cell selected, which is also the main cell.
        Range origin(0, 0, 1);
        origin.hasMainCell = true;
        model->setSelection(RangeVector { origin }, true, true);
    }
    refresh();
    // The selection is held by the table model as ranges, so Qt's own selection is kept empty.
    if (selectionModel())
        selectionModel()->clear();
    setFrozenColWidths(false);
    setFrozenRowHeights(false);
}

// Compares the model's header counts with those the view last used and does the costly part only
// for a count that differs, rows and columns each on their own.
void TableView::takeModelHeaderCounts()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    if (m->numHeaderRows != headerRows) {
        // Noted before the count is overwritten. Going from 0 to 2 header rows brings the top pane
        // into use, and the scroll connection passes on later changes only, so the pane takes the
        // grid's present offset once. From 2 to 3 it is already in step.
        const bool fromNone = headerRows <= 0;
        headerRows = m->numHeaderRows;
        for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
            pane->setNumHeaderRows(headerRows);
        setFrozenRowHeights(false);
        updateFrozenViewsVisibility();
        if (fromNone && headerRows > 0 && frozenPanesAttached)
            topPane->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        refresh();
    }
    if (m->numHeaderCols != headerCols) {
        // The same for the left pane, which follows the grid's vertical bar.
        const bool fromNone = headerCols <= 0;
        headerCols = m->numHeaderCols;
        for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
            pane->setNumHeaderColumns(headerCols);
        setFrozenColWidths(false);
        updateFrozenViewsVisibility();
        if (fromNone && headerCols > 0 && frozenPanesAttached)
            leftPane->verticalScrollBar()->setValue(verticalScrollBar()->value());
        refresh();
    }
}

void TableView::onModelReset()
{
    takeModelHeaderCounts();
    // The call above updates the panes only when a count changed; after a reset they are updated
    // in any case.
    updateFrozenViewsVisibility();
}

// Expects the new model to be set already and is meant to run once for each model. A single
// disconnect of the model from this view, as in setModel and takeEndStep, undoes everything made
// here.
void TableView::connectModelSignals()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    connect(m, qOverload<>(&TableModel::enforceAutoFitRowHeightsAllSignal), this,
            qOverload<>(&TableView::enforceAutoFitRowHeight));
    connect(m, &TableModel::enforceAutoFitRowHeightsSignal, this,
            &TableView::enforceAutoFitRowHeights);
    connect(m, qOverload<>(&TableModel::enforceAutoFitColWidthsAllSignal), this,
            qOverload<>(&TableView::enforceAutoFitColWidth));
    connect(m, &TableModel::enforceAutoFitColWidthsSignal, this,
            &TableView::enforceAutoFitColWidths);
    connect(m, &TableModel::resizeColsSignal, this, &TableView::resizeCols);
    connect(m, &TableModel::addContextSignal, this, &AbstractTableView::addContextSignal);
    connect(m, &TableModel::removeContextSignal, this, &AbstractTableView::removeContextSignal);
    connect(m, &QAbstractItemModel::columnsInserted, this, &TableView::columnsInserted);
    connect(m, &QAbstractItemModel::modelReset, this, &TableView::onModelReset);
    connect(m, &QAbstractItemModel::rowsInserted, this, &TableView::setVerticalFrozenHeight);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TableView::setVerticalFrozenHeight);
    // Joined signal to signal: progress and outcome of a load leave as the view's own signals, and
    // listeners need not follow a change of model.
    connect(m, &TableModel::startProgressUpdateSignal, this, &TableView::startProgressUpdateSignal);
    connect(m, &TableModel::loadProgressUpdateSignal, this, &TableView::loadProgressUpdateSignal);
    connect(m, &TableModel::loadFinishedSignal, this, &TableView::loadFinishedSignal);
    connect(m, &TableModel::loadFailedSignal, this, &TableView::loadFailedSignal);
    connect(m, &TableModel::loadCanceledSignal, this, &TableView::loadCanceledSignal);
    // The view's own reaction is connected after the relays above. Qt calls receivers in the order
    // they were connected, so outside listeners hear of a failed or cancelled load first.
    connect(m, &TableModel::loadFailedSignal, this, &TableView::onLoadOutcome);
    connect(m, &TableModel::loadCanceledSignal, this, &TableView::onLoadOutcome);
    connect(m, &TableModel::startSaveProgressUpdateSignal, this,
            &TableView::startSaveProgressUpdateSignal);
    connect(m, &TableModel::saveProgressUpdateSignal, this, &TableView::saveProgressUpdateSignal);
    connect(m, &TableModel::saveStartedSignal, this, &TableView::onSaveStarted);
    connect(m, &TableModel::saveFinishedSignal, this, &TableView::onSaveFinished);
    connect(m, &TableModel::autoSaveFailedSignal, this, &TableView::onAutoSaveFailed);
    connect(m, &TableModel::refreshHeadersSignal, this, &TableView::refreshHeaders);
    connect(m, &TableModel::newPendingSelectionCornerSignal, this,
            &TableView::onNewPendingSelectionCorner);
    connect(m, &TableModel::scrollToMainCellSignal, this, &TableView::scrollToMainCell);
    connect(m, &TableModel::scrollToRowSignal, this, &TableView::scrollToRow);
    connect(m, &TableModel::scrollToColSignal, this, &TableView::scrollToCol);
    connect(m, &TableModel::toggleTransposeSignal, this, &TableView::toggleTranspose);
    connect(m, &TableModel::selectionChangedSignal, this, &TableView::onSelectionChanged);
    connect(m, &TableModel::mainCellChangedSignal, this, &TableView::mainCellChangedSignal);
    connect(m, &TableModel::tableSizeChangedSignal, this, &TableView::tableSizeChangedSignal);
    // These setters are overloaded, so qOverload picks the form that takes the value alone; the
    // bare name would not compile.
    connect(m, &TableModel::setDelimiterSignal, this, qOverload<QString>(&TableView::setDelimiter));
    connect(m, &TableModel::setLineEndingSignal, this,
            qOverload<LineEndingType>(&TableView::setLineEnding));
    connect(m, &TableModel::setEncodingSignal, this,
            qOverload<EncodingType>(&TableView::setEncoding));
    connect(m, &TableModel::setParsingStandardSignal, this,
            qOverload<ParsingStandard>(&TableView::setParsingStandard));
    connect(m, &TableModel::setWriteBomSignal, this, qOverload<bool>(&TableView::setWriteBom));
    connect(m, &TableModel::updateStatusBarSignal, this, &TableView::updateStatusBarSignal);
    connect(m, &TableModel::updateFindReplaceMatchesSignal, this,
            &TableView::updateFindReplaceMatches);
    connect(m, &TableModel::selectionSizeChangedSignal, this,
            &TableView::selectionSizeChangedSignal);
    connect(m, &TableModel::undoStackCleanChangedSignal, this,
            &TableView::onModelUndoStackCleanChanged);
    connect(m, &TableModel::concealedChangedSignal, this, &TableView::concealedChangedSignal);
    connect(m, &TableModel::closeLauncherAggresivelySignal, this,
            &TableView::closeLauncherAggresivelySignal);
}

void TableView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    // Qt's setItemDelegate is not virtual, so a call through a QTableView pointer would miss the
    // connections made below. Setting the same delegate twice would connect its signals twice.
    QAbstractItemView::setItemDelegate(delegate);
    connectDelegateSignals(nullptr);
    applyWhiteSpaceDisplay();
}

void TableView::connectDelegateSignals(QAbstractItemDelegate *delegate)
{
    // Null stands for the delegate the grid has at the moment.
    QAbstractItemDelegate *d = delegate ? delegate : itemDelegate();
    if (!d)
        return;
    connect(d, &QAbstractItemDelegate::closeEditor, this, &TableView::onCellEditingFinished);
    // A delegate of another class can report only that an editor closed; the text, focus and
    // navigation signals exist in TableDelegate alone.
    auto *table = qobject_cast<TableDelegate *>(d);
    if (!table)
        return;
    connect(table, &TableDelegate::editorCreatedSignal, this, &TableView::onCellEditorCreated);
    connect(table, &TableDelegate::textEditedSignal, this, &TableView::onCellTextEdited);
    connect(table, &TableDelegate::editorFocusOutSignal, this, &TableView::onCellEditorFocusOut);
    connect(table, &TableDelegate::nextColumnWithColumnResetSignal, this,
            &TableView::nextColumnWithColumnReset);
    connect(table, &TableDelegate::previousColumnWithColumnResetSignal, this,
            &TableView::previousColumnWithColumnReset);
    connect(table, &TableDelegate::nextRowWithColumnResetSignal, this,
            &TableView::nextRowWithColumnReset);
    connect(table, &TableDelegate::pageNavigationRequestedSignal, this,
            &TableView::onPageNavigationRequested);
    connect(table, &TableDelegate::stopEditingSignal, this, qOverload<>(&TableView::stopEditing));
}

void TableView::applyWhiteSpaceDisplay()
{
    // Only asks for a repaint. The delegates read their whitespace setting as they paint, so
    // nothing has to be copied here.
    for (QAbstractItemView *view :
         { static_cast<QAbstractItemView *>(this), static_cast<QAbstractItemView *>(topPane),
           static_cast<QAbstractItemView *>(leftPane),
           static_cast<QAbstractItemView *>(cornerPane) }) {
        if (view)
            view->viewport()->update();
    }
}

QString TableView::fileDirectory() const
{
    const TableModel *m = tableModel();
    return m ? QFileInfo(m->filePath()).absolutePath() : QString();
}

bool TableView::hasFilePath() const
{
    const TableModel *m = tableModel();
    return m && !m->filePath().isEmpty();
}

void TableView::setContext(Context word)
{
    AbstractTableView::setContext(word);
    if (TableModel *m = tableModel())
        m->context = word;
    // The mirrored cursor stays only while both bits are set: a cell is being edited and the panel
    // is in use. Losing either one removes it.
    if (!((word & CELL_EDITING_CONTEXT) && (word & CELL_EDITOR_PANEL_CONTEXT)))
        removeCellEditorPanelCursor();
    // With the panel in use, a running multi-cell edit publishes its main cell again, so that the
    // panel has the current text.
    if (word & CELL_EDITOR_PANEL_CONTEXT) {
        if (MultiCellEditSession *session = multiCellSession())
            session->publishMainCell();
    }
}

// The panes are full table views with settings of their own, so a table set on the grid alone
// would not hold for them. The two setters below follow the same rule.
void TableView::setCommands(const CommandTable &table)
{
    AbstractTableView::setCommands(table);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setCommands(table);
}

void TableView::setCellEditorPanelConsumesNavKeys(bool consumes)
{
    for (FrozenTableView *pane : { leftPane, topPane, cornerPane })
        pane->setCellEditorPanelConsumesNavKeys(consumes);
    AbstractTableView::setCellEditorPanelConsumesNavKeys(consumes);
}

void TableView::setUuidType(UuidType type)
{
    for (FrozenTableView *pane : { leftPane, topPane, cornerPane })
        pane->setUuidType(type);
    AbstractTableView::setUuidType(type);
}

void TableView::refresh()
{
    TableModel *m = tableModel();
    // A table without rows or columns has no first or last cell to name.
    if (!m || m->rowCount() < 1 || m->columnCount() < 1)
        return;
    // Only what lies in the viewport is refreshed, so the cost follows the window's size and not
    // the table's. The lookups turn a pixel position into a row or column.
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    ViewportSections::visibleSpan(
        viewport()->height(), m->rowCount(), [this](int y) { return rowAt(y); }, firstRow, lastRow);
    ViewportSections::visibleSpan(
        viewport()->width(), m->columnCount(), [this](int x) { return columnAt(x); }, firstCol,
        lastCol);
    m->refreshCells(firstRow, firstCol, lastRow, lastCol);
}

void TableView::removeCellEditorPanelCursor()
{
    // Stopped even without a mirror, so no tick can follow a call to this method.
    cellEditorPanelCursorTimer.stop();
    if (!panelMirror)
        return;
    panelMirror->hide();
    // Deleted later because the call may come from the mirror's own event handling. The pointer is
    // cleared at once, so a second call finds no mirror and sends no second signal.
    panelMirror->deleteLater();
    panelMirror.clear();
    Q_EMIT cellEditCursorVisibilityChangedSignal(false, false);
}

void TableView::onSelectionChanged()
{
    updateHeaderViewports();
    // A new selection changes the matches only when the search is limited to selected cells, and
    // they are worked out again only if they are highlighted or previewed.
    if (findReplaceQuery.inSelectedCells
        && (findReplaceQuery.highlightMatches || findReplaceQuery.previewReplace))
        updateFindReplaceMatches();
    Q_EMIT selectionChangedSignal(this);
    // Recording waits for the timer, so a selection dragged over many cells in one turn leaves one
    // entry.
    if (recordingAllowed())
        macroSelectionTimer->start();
}

void TableView::updateHeaderViewports()
{
    // A header paints in a viewport of its own, which an update of the cells does not reach. For a
    // hidden header the call has no effect.
    for (QTableView *view :
         { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
           static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) }) {
        view->horizontalHeader()->viewport()->update();
        view->verticalHeader()->viewport()->update();
    }
}

// Overlay lists: the grid keeps its own and its panes' in step.

void TableView::setHighlightedRows(std::vector<int> rows)
{
    // The list comes in the user's row numbers and is turned into visible ones once, here. The
    // panes get the converted list and must not convert it again.
    if (TableModel *m = tableModel())
        rows = m->getVisibleRowsFromUser(rows);
    AbstractTableView::setHighlightedRows(rows);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setHighlightedRows(rows);
}

void TableView::setHighlightedColumns(std::vector<int> cols)
{
    // Converted once for all four views, as the rows are; without a model the numbers go through
    // unchanged.
    if (TableModel *m = tableModel())
        cols = m->getVisibleColsFromUser(cols);
    AbstractTableView::setHighlightedColumns(cols);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setHighlightedColumns(cols);
}

void TableView::clearHighlightedRows()
{
    AbstractTableView::clearHighlightedRows();
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->clearHighlightedRows();
}

void TableView::clearHighlightedColumns()
{
    AbstractTableView::clearHighlightedColumns();
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->clearHighlightedColumns();
}

void TableView::setHighlightedRanges(RangeVector ranges)
{
    // Ranges are passed on as they come, without the conversion the row and column lists get.
    AbstractTableView::setHighlightedRanges(ranges);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setHighlightedRanges(ranges);
}

void TableView::setHighlightedRange(Range range)
{
    AbstractTableView::setHighlightedRange(range);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setHighlightedRange(range);
}

void TableView::clearHighlightedRanges()
{
    AbstractTableView::clearHighlightedRanges();
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->clearHighlightedRanges();
}

// Colour properties: the model paints with them; a few are also kept here.

void TableView::setModelColor(QColor TableModel::*member, const QColor &color)
{
    // Without a model the colour is dropped. A colour that has to outlast a model is also kept in
    // a field of the view by its setter.
    if (TableModel *m = tableModel())
        m->*member = color;
}

QColor TableView::modelColor(QColor TableModel::*member) const
{
    const TableModel *m = tableModel();
    // Without a model the result is an invalid colour, which callers can tell from a real one with
    // isValid().
    return m ? m->*member : QColor();
}

QColor TableView::mainCellColor() const
{
    return modelColor(&TableModel::mainCellColor);
}
QColor TableView::selectedCellColor() const
{
    return modelColor(&TableModel::selectedCellColor);
}
QColor TableView::highlightedCellColor() const
{
    return modelColor(&TableModel::highlightedCellColor);
}
QColor TableView::highlightedCellShade1Color() const
{
    return modelColor(&TableModel::highlightedCellShade1Color);
}
QColor TableView::highlightedCellShade2Color() const
{
    return modelColor(&TableModel::highlightedCellShade2Color);
}
QColor TableView::headerCellColor() const
{
    return modelColor(&TableModel::headerCellColor);
}
QColor TableView::headerCellShade1Color() const
{
    return modelColor(&TableModel::headerCellShade1Color);
}
QColor TableView::headerCellShade2Color() const
{
    return modelColor(&TableModel::headerCellShade2Color);
}
QColor TableView::cellColor() const
{
    return modelColor(&TableModel::cellColor);
}
QColor TableView::cellShade1Color() const
{
    return modelColor(&TableModel::cellShade1Color);
}
QColor TableView::cellShade2Color() const
{
    return modelColor(&TableModel::cellShade2Color);
}
QColor TableView::mainCellEmanationColor() const
{
    return modelColor(&TableModel::mainCellEmanationColor);
}
// The model blends with a fraction; the style sheet gives an 8-bit alpha.
int TableView::mainCellEmanationAlpha() const
{
    const TableModel *m = tableModel();
    // Adding a half rounds to the nearest step, so a set value comes back unchanged: 128 is stored
    // as about 0.50196 and read as 128, where cutting off could give 127.
    return m ? int(m->mainCellEmanationAlpha * 255.0f + 0.5f) : 0;
}
QColor TableView::highlightedCellTextColor() const
{
    return modelColor(&TableModel::highlightedCellTextColor);
}
QColor TableView::textColor() const
{
    return modelColor(&TableModel::textColor);
}

void TableView::setMainCellColor(const QColor &c)
{
    setModelColor(&TableModel::mainCellColor, c);
}
void TableView::setSelectedCellColor(const QColor &c)
{
    setModelColor(&TableModel::selectedCellColor, c);
}
void TableView::setHighlightedCellColor(const QColor &c)
{
    setModelColor(&TableModel::highlightedCellColor, c);
}
void TableView::setHighlightedCellShade1Color(const QColor &c)
{
    setModelColor(&TableModel::highlightedCellShade1Color, c);
}
void TableView::setHighlightedCellShade2Color(const QColor &c)
{
    setModelColor(&TableModel::highlightedCellShade2Color, c);
}
void TableView::setHeaderCellColor(const QColor &c)
{
    setModelColor(&TableModel::headerCellColor, c);
}
void TableView::setHighlightedSectionColor(const QColor &c)
{
    // Kept here as well because setModel hands it to the next model.
    viewHighlightedSectionColor = c;
    if (TableModel *m = tableModel())
        m->setHighlightedSectionColor(c);
}
void TableView::setHeaderCellShade1Color(const QColor &c)
{
    setModelColor(&TableModel::headerCellShade1Color, c);
}
void TableView::setHeaderCellShade2Color(const QColor &c)
{
    setModelColor(&TableModel::headerCellShade2Color, c);
}
void TableView::setCellColor(const QColor &c)
{
    setModelColor(&TableModel::cellColor, c);
}
void TableView::setOutsideDataRegionCellColor(const QColor &c)
{
    // The view's copy is set with or without a model, unlike the model's.
    viewOutsideDataRegionCellColor = c;
    setModelColor(&TableModel::outsideDataRegionCellColor, c);
}
void TableView::setOutsideDataRegionHeaderCellColor(const QColor &c)
{
    viewOutsideDataRegionHeaderCellColor = c;
    setModelColor(&TableModel::outsideDataRegionHeaderCellColor, c);
}
void TableView::setCellShade1Color(const QColor &c)
{
    setModelColor(&TableModel::cellShade1Color, c);
}
void TableView::setCellShade2Color(const QColor &c)
{
    setModelColor(&TableModel::cellShade2Color, c);
}
void TableView::setMainCellEmanationColor(const QColor &c)
{
    setModelColor(&TableModel::mainCellEmanationColor, c);
}
void TableView::setMainCellEmanationAlpha(int alpha)
{
    // Values outside 0 to 255 are limited first: 300 gives 1.0 and -5 gives 0.0, so the blend
    // stays a fraction.
    if (TableModel *m = tableModel())
        m->mainCellEmanationAlpha = float(std::clamp(alpha, 0, 255)) / 255.0f;
}
void TableView::setHighlightedCellTextColor(const QColor &c)
{
    setModelColor(&TableModel::highlightedCellTextColor, c);
}
void TableView::setHeaderCellTextColor(const QColor &c)
{
    viewHeaderCellTextColor = c;
    setModelColor(&TableModel::headerCellTextColor, c);
}
void TableView::setTextColor(const QColor &c)
{
    setModelColor(&TableModel::textColor, c);
    // The delegate needs the colour too, as it gives it to new editors when the application sets
    // none.
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setTextColor(c);
}
void TableView::setEditorBackgroundColor(const QColor &c)
{
    // The model has no part in this colour: the view keeps it and the delegate passes it to the
    // editors it makes from now on.
    viewEditorBackgroundColor = c;
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setEditorBackgroundColor(c);
}
void TableView::setEditorBorderColor(const QColor &c)
{
    viewEditorBorderColor = c;
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setEditorBorderColor(c);
}

// Slots of the parts that come later: connected now, so that the wiring is whole.

void TableView::onHorizontalGeometryChanged()
{
    // Pane headers lead here as well, but the height is read from the grid's header, so it does
    // not matter which header reported the change.
    cornerButton->setFixedHeight(horizontalHeader()->height());
}

void TableView::onVerticalGeometryChanged()
{
    cornerButton->setFixedWidth(verticalHeader()->width());
}

void TableView::onPageNavigationRequested(int key, Qt::KeyboardModifiers modifiers)
{
    // The key was pressed in an editor, so the edit ends first and the key is then handled as if
    // pressed in the grid.
    stopEditing();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), false, 1);
    // Calls the base class's handler by name, so a keyPressEvent of this class is passed over. The
    // event lives on the stack, as the call returns before it goes.
    AbstractTableView::keyPressEvent(&press);
}
