/*
 * Moves selected cells by drag and drop between views that share one model. runCellDrag records
 * the selection, the main cell and the grab offset, then blocks in the drag loop while a timer
 * drives autoscrollStep. Drag events reach whichever view lies under the pointer. That view looks
 * up the source through cellDragSource, reads the recorded state from it and shows the shifted
 * ranges as a preview on the owning view. A drop emits the move signal, and finishCellDrag clears
 * the preview and cursor whatever the outcome.
 */
#include "table/view/abstracttableview.h"

#include "table/model/tablemodel.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace {

constexpr int autoscrollIntervalMs = 75;
// Pixels the pointer may stray outside the owner's viewport before autoscrolling stops.
constexpr int autoscrollReach = 80;
// Width in pixels of the band along the viewport's edges in which the pointer triggers scrolling.
constexpr int autoscrollEdge = 16;

} // namespace

void AbstractTableView::setViewportCursor(Qt::CursorShape shape)
{
    viewport()->setCursor(shape);
    cursorOverridden = true;
}

void AbstractTableView::unsetOverriddenCursor()
{
    // Without an override of our own the viewport's cursor is left alone, so callers may call this
    // freely.
    if (!cursorOverridden)
        return;
    viewport()->unsetCursor();
    cursorOverridden = false;
}

// Chooses the hand cursor: closed during a cell drag, open where a Shift press would start one,
// otherwise none. The test mirrors the one in mousePressEvent, so keep the two in step.
void AbstractTableView::updateDragCursor(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    if (cellDragActive) {
        setViewportCursor(Qt::ClosedHandCursor);
        return;
    }
    TableModel *m = tableModel();
    const int row = rowAt(point.y());
    const int col = columnAt(point.x());
    // No open hand over a Read-Only table: it takes no moves.
    if (m && (modifiers & Qt::ShiftModifier) && row >= 0 && col >= 0 && !isReadOnlyTable()
        && m->checkIsSelected(Range(row, col, 1))) {
        setViewportCursor(Qt::OpenHandCursor);
        return;
    }
    unsetOverriddenCursor();
}

void AbstractTableView::beginCellDrag(const Range &cell)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Must be set before updateDragCursor, which shows the closed hand only for an active drag.
    cellDragActive = true;
    updateDragCursor(viewport()->mapFromGlobal(QCursor::pos()), Qt::ShiftModifier);
    dragSelection = m->selection;
    dragMainCell = m->mainCell;
    // Distance from the main cell to the grabbed cell. With the main cell in row 2 and the grab in
    // row 4 the offset is 2, so a drop on row 10 puts the main cell in row 8.
    grabOffset
        = Range(cell.startRow - dragMainCell.startRow, cell.startCol - dragMainCell.startCol, 1);
    m->populateModelRanges(dragSelection, true, false);
    dropTarget = cell;
}

QMimeData *AbstractTableView::cellDragMimeData() const
{
    TableModel *m = tableModel();
    return m ? m->buildCopyMimeData(false, false) : nullptr;
}

void AbstractTableView::finishCellDrag()
{
    cellDragActive = false;
    if (TableModel *m = tableModel())
        m->clearFindReplaceMatches();
    AbstractTableView *owner = owningTableView();
    owner->clearHighlightedRanges();
    owner->refresh();
    unsetOverriddenCursor();
}

void AbstractTableView::runCellDrag(const Range &cell)
{
    // Without a model this does nothing, the mime data is null too, and control falls through to
    // finishCellDrag.
    beginCellDrag(cell);
    QMimeData *data = cellDragMimeData();
    if (data) {
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        QTimer autoscroll;
        autoscroll.setInterval(autoscrollIntervalMs);
        connect(&autoscroll, &QTimer::timeout, this, &AbstractTableView::autoscrollStep);
        autoscroll.start();
        // Blocks in a nested event loop until the drop or cancel. The timer fires inside that
        // loop, so scrolling goes on while the pointer rests.
        drag->exec(Qt::MoveAction);
        autoscroll.stop();
        drag->deleteLater();
    }
    finishCellDrag();
}

void AbstractTableView::autoscrollStep()
{
    AbstractTableView *owner = owningTableView();
    const QPoint global = QCursor::pos();
    const QPoint inOwner = owner->viewport()->mapFromGlobal(global);
    const QRect ownerRect = owner->viewport()->rect();
    if (!ownerRect.adjusted(-autoscrollReach, -autoscrollReach, autoscrollReach, autoscrollReach)
             .contains(inOwner))
        return;

    AbstractTableView *target = owner;
    // Climbs from the widget under the pointer to the nearest table view. One with another model
    // ends the step; a pointer on a header or scroll bar, outside that view's viewport, leaves the
    // owner as target.
    for (QWidget *w = QApplication::widgetAt(global); w; w = w->parentWidget()) {
        auto *view = qobject_cast<AbstractTableView *>(w);
        if (!view)
            continue;
        if (view->model() != model())
            return;
        if (view->viewport()->rect().contains(view->viewport()->mapFromGlobal(global)))
            target = view;
        break;
    }

    // The part of the owner not covered by visible top and left panes. The Up and Left bands start
    // at its edges: with a top pane ending at y 59, free.top() is 60 and Up triggers below y 76.
    QRect free = ownerRect;
    for (AbstractTableView *pane : owner->findChildren<AbstractTableView *>()) {
        if (!pane->isVisible())
            continue;
        const QRect paneRect(pane->mapTo(owner->viewport(), QPoint(0, 0)), pane->size());
        if (pane->paneKind() == topPaneKind)
            free.setTop(std::max(free.top(), paneRect.bottom() + 1));
        else if (pane->paneKind() == leftPaneKind)
            free.setLeft(std::max(free.left(), paneRect.right() + 1));
    }

    // A top pane gives no vertical scrolling, a left pane no horizontal, and a corner pane
    // neither.
    const int kindOfTarget = target->paneKind();
    if (kindOfTarget != topPaneKind && kindOfTarget != cornerPaneKind) {
        if (inOwner.y() < free.top() + autoscrollEdge)
            Q_EMIT owner->scrollSignal(Direction::Up, false);
        else if (inOwner.y() >= ownerRect.height() - autoscrollEdge)
            Q_EMIT owner->scrollSignal(Direction::Down, false);
    }
    if (kindOfTarget != leftPaneKind && kindOfTarget != cornerPaneKind) {
        if (inOwner.x() < free.left() + autoscrollEdge)
            Q_EMIT owner->scrollSignal(Direction::Left, false);
        else if (inOwner.x() >= ownerRect.width() - autoscrollEdge)
            Q_EMIT owner->scrollSignal(Direction::Right, false);
    }
    // Redone after the scroll requests, because a still pointer may now lie over a different cell.
    target->updateDropPreview(this, target->viewport()->mapFromGlobal(global));
}

AbstractTableView *AbstractTableView::cellDragSource(QObject *dragSource)
{
    // The cast gives null for a foreign widget or a drag from another application, so such drags
    // are refused.
    auto *source = qobject_cast<AbstractTableView *>(dragSource);
    if (!source || !source->cellDragActive || !model() || source->model() != model())
        return nullptr;
    // Moving cells edits them, which a Read-Only table refuses.
    if (isReadOnlyTable())
        return nullptr;
    return source;
}

void AbstractTableView::updateDropPreview(AbstractTableView *source, const QPoint &point)
{
    TableModel *m = tableModel();
    if (!m || !source)
        return;
    dropTarget = cellRangeAt(point);
    // The shift applied to the whole selection. With the main cell in row 2, offset 2 and target
    // row 10, dRow is 6.
    const int dRow
        = dropTarget.startRow - source->dragMainCell.startRow - source->grabOffset.startRow;
    const int dCol
        = dropTarget.startCol - source->dragMainCell.startCol - source->grabOffset.startCol;
    RangeVector moved;
    // Iterates over copies, so dragSelection keeps its original place and the next preview starts
    // from there again.
    for (Range range : source->dragSelection) {
        // Checked before the move, which would clamp a negative start to 0.
        if (qint64(range.startRow) + dRow < 0 || qint64(range.startCol) + dCol < 0)
            continue;
        range.translate(dRow, dCol, false);
        moved.push_back(std::move(range));
    }
    m->setFindReplaceMatches(moved);
    AbstractTableView *owner = owningTableView();
    owner->setHighlightedRanges(moved);
    owner->refresh();
}

bool AbstractTableView::dropCells(AbstractTableView *source, const QPoint &point)
{
    TableModel *m = tableModel();
    if (!m || !source)
        return false;
    m->clearFindReplaceMatches();
    AbstractTableView *owner = owningTableView();
    owner->clearHighlightedRanges();
    owner->refresh();
    const Range cell = cellRangeAt(point);
    const int row = cell.startRow - source->grabOffset.startRow;
    const int col = cell.startCol - source->grabOffset.startCol;
    // Cleared before the signal, so the source no longer counts as dragging while receivers run.
    // The row and column passed on are the main cell's new position.
    source->cellDragActive = false;
    Q_EMIT moveCellContentsAbsoluteSignal(source->dragSelection, source->dragMainCell, row, col);
    return true;
}

// Looks only at the data format; whether the drag comes from a matching view is decided on move
// and drop.
void AbstractTableView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && !data->hasUrls()
        && (data->hasFormat(QStringLiteral("text/csv"))
            || data->hasFormat(QStringLiteral("text/plain"))))
        event->accept();
    else
        event->ignore();
}

void AbstractTableView::dragMoveEvent(QDragMoveEvent *event)
{
    AbstractTableView *source = cellDragSource(event->source());
    if (!source) {
        event->ignore();
        return;
    }
    updateDropPreview(source, event->position().toPoint());
    event->acceptProposedAction();
}

void AbstractTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // Removes only the preview. The source stays active, so entering a view again redraws it on
    // the next move.
    if (TableModel *m = tableModel())
        m->clearFindReplaceMatches();
    AbstractTableView *owner = owningTableView();
    owner->clearHighlightedRanges();
    owner->refresh();
    event->accept();
}

void AbstractTableView::dropEvent(QDropEvent *event)
{
    AbstractTableView *source = cellDragSource(event->source());
    if (!source) {
        event->ignore();
        return;
    }
    dropCells(source, event->position().toPoint());
    event->acceptProposedAction();
}
