// The view's side of a multi-cell edit: starting the session, handing it the events, keeping it
// in step with scrolling and resizing, and the commit of every selected cell's final text.

#include "core/context.h"
#include "table/model/tablemodel.h"
#include "table/undo/celloperationguard.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/frozentableview.h"
#include "table/view/multicelleditsession.h"
#include "table/view/paintsnapshot.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"
#include "table/view/updatesfreezeguard.h"

#include <QHeaderView>
#include <QScrollBar>

#include <optional>

namespace {

// From this many cells on, the commit runs behind a progress display and a still picture.
constexpr qint64 largeMultiCellEdit = 1000;

} // namespace

// Null while no edit is open, so callers test the result before using it.
MultiCellEditSession *TableView::multiCellSession() const
{
    return qobject_cast<MultiCellEditSession *>(multiCellEditSession.data());
}

// Opens the session over the selected cells. The optional event is the key press that began the
// edit; it is replayed into the session only after start() succeeded, so that key is not lost.
void TableView::startMultiCellEdit(QKeyEvent *event, bool blank)
{
    if (multiCellEditSession || cellEditor || !tableModel())
        return;
    scrollToMainCell(true, true);
    auto *session = new MultiCellEditSession(this, blank);
    // Set before start(), so that events and scroll signals arriving during it already find the
    // session. On failure it is cleared before the teardown, for the opposite reason.
    multiCellEditSession = session;
    if (!session->start()) {
        multiCellEditSession = nullptr;
        session->teardown(true, true);
        session->deleteLater();
        resetEditStateIfNoEditor();
        return;
    }
    if (event)
        session->handleKeyPress(event);
}

// Ends the session, either committing its texts as one undo step or, with makeUndoCommand false,
// dropping them. Both ways run the same teardown and reset of the edit state.
void TableView::finishMultiCellEdit(bool makeUndoCommand)
{
    MultiCellEditSession *session = multiCellSession();
    // The committing mark set below makes a nested call return here instead of committing twice.
    if (!session || session->isFinished() || session->isCommitting())
        return;
    session->setCommitting();
    session->stopCursorBlink();
    TableModel *m = tableModel();
    // A selection of 999 cells commits plainly, one of 1000 with progress. A dropped edit is never
    // large, and large implies a model, so m is used unchecked under it.
    const bool large = makeUndoCommand && m && m->getCellCount(m->selection) >= largeMultiCellEdit;
    const QString label = tr("Applying cell edits...");

    // Declared first so that it closes last, also when an exception leaves the commit.
    std::optional<CellOperationGuard> operation;
    std::optional<UpdatesFreezeGuard> freeze;
    if (makeUndoCommand)
        freeze.emplace(this, large);
    if (large) {
        m->invalidateStatusBarStats();
        operation.emplace(m, true, label, std::vector<int> { 65, 90, 95 }, false);
        m->progressPlan.nextProgressStep();
    }

    RangeVector ranges;
    bool changed = false;
    // The texts are built while the session is still whole, before its teardown. A failed build or
    // unchanged texts leave keep false, and no undo step is pushed.
    const bool keep
        = makeUndoCommand && session->buildFinalCells(ranges, large, changed) && changed;
    // Each flag is false only for a kept edit whose axis fits itself: with column auto-fit on and
    // row auto-fit off, a kept edit passes false, true.
    session->teardown(!keep || !autoFitColumnWidth, !keep || !autoFitRowHeight);
    // Cleared before the push, so that section resizes it causes find no session to sync.
    multiCellEditSession = nullptr;
    cellEditor = nullptr;
    editing = false;
    if (keep && m) {
        auto *command
            = new SetModelDataCommand(m, std::move(ranges), RangeVector(m->selection), false);
        if (large)
            command->progressLabel = label;
        pushUndoCommand(command);
    }
    editMainCell = Range();
    editRanges.clear();
    editRowHeights.clear();
    editColWidths.clear();
    editOverwrite = false;
    Q_EMIT addContextSignal(TABLE_NAVIGATION_CONTEXT);
    Q_EMIT removeContextSignal(CELL_EDITING_CONTEXT);
    setFocusPermit(true);
    setFocus(Qt::OtherFocusReason);
    // Deferred to the event loop, as the call may come from within the session's own event
    // handling.
    session->deleteLater();
}

bool TableView::filterMultiCellEditEvent(QObject *watched, QEvent *event)
{
    MultiCellEditSession *session = multiCellSession();
    if (!session)
        return false;
    if (session->filterEvent(watched, event))
        return true;
    // The resize only schedules a sync and is not consumed, so the viewport still handles it.
    if (watched == viewport() && event->type() == QEvent::Resize)
        session->scheduleSync();
    return false;
}

// The outputs are written only when this returns true. Text selected from 2 forward to 5 gives
// anchor 2 and position 5.
bool TableView::getMultiCellEditCursor(int &position, int &anchor) const
{
    const MultiCellEditSession *session = multiCellSession();
    if (!session || session->isFinished() || session->isCommitting())
        return false;
    const QuickEdit *main = session->mainEditor();
    if (!main)
        return false;
    position = main->textCursor().position();
    anchor = main->textCursor().anchor();
    return true;
}

// The connected signals also fire with no edit open; then this does nothing.
void TableView::scheduleMultiCellEditSync()
{
    if (MultiCellEditSession *session = multiCellSession())
        session->scheduleSync();
}

void TableView::onMultiCellScrollBarReleased()
{
    MultiCellEditSession *session = multiCellSession();
    if (!session || session->isFinished())
        return;
    session->scheduleSync();
    session->refocusMainEditor(Qt::OtherFocusReason);
}

// Connected to the views rather than to a session, so the hooks outlast each edit. Call it once,
// after the panes exist: a second call would double every connection.
void TableView::connectMultiCellEditHooks()
{
    for (AbstractTableView *pane :
         std::initializer_list<AbstractTableView *> { this, topPane, leftPane, cornerPane }) {
        for (QScrollBar *bar : { pane->horizontalScrollBar(), pane->verticalScrollBar() }) {
            connect(bar, &QScrollBar::valueChanged, this, &TableView::scheduleMultiCellEditSync);
            connect(bar, &QScrollBar::sliderReleased, this,
                    &TableView::onMultiCellScrollBarReleased);
        }
    }
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() })
        connect(header, &QHeaderView::sectionResized, this, &TableView::scheduleMultiCellEditSync);
    // Presses on the corner pane's cells reach the session like those of the other panes.
    cornerPane->viewport()->installEventFilter(this);
}
