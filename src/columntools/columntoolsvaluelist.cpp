/*
 * Turns mouse presses and drags on a checkable list into one gesture that gives a single check
 * state to the rows it passes. A press fixes the button, the starting row and the target state,
 * moves extend the range, and the release extends it once more and clears the state. onDragStarted
 * and onDragFinished enclose the onItemToggled calls of a gesture, including one made with the
 * space bar.
 */
#include "columntools/columntoolsvaluelist.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

ColumnToolsValueList::ColumnToolsValueList(QWidget *parent)
    : QListWidget(parent)
{ }

ColumnToolsValueList::~ColumnToolsValueList()
{
    // The callables reach into the popup, which may be half torn down by now.
    onItemToggled = nullptr;
    onDragStarted = nullptr;
    onDragFinished = nullptr;
}

QRect ColumnToolsValueList::onlyValueRect(const QRect &itemRect) const
{
    // Measured from the viewport's right edge: at a width of 300 it covers x 270 to 293.
    return QRect(viewport()->width() - 30, itemRect.top(), 24, itemRect.height());
}

void ColumnToolsValueList::setRowChecked(int row, bool checked, bool notify)
{
    QListWidgetItem *entry = item(row);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Rows already in the wanted state are not reported, so dragging back over them causes no
    // further calls. A row out of range has no item and is ignored.
    if (!entry || entry->checkState() == state)
        return;
    entry->setCheckState(state);
    if (notify && onItemToggled)
        onItemToggled(row, checked);
}

void ColumnToolsValueList::keepOnlyRow(int row)
{
    bool changed = false;
    for (int i = 0; i < count(); ++i) {
        const Qt::CheckState state = i == row ? Qt::Checked : Qt::Unchecked;
        if (item(i)->checkState() != state) {
            item(i)->setCheckState(state);
            changed = true;
        }
    }
    // One call stands for the whole sweep, hidden rows included, and it names the kept row even if
    // that row was already checked. A receiver has to read all rows again, not just this one.
    if (changed && onItemToggled)
        onItemToggled(row, true);
}

void ColumnToolsValueList::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        QAbstractItemView::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    QListWidgetItem *entry = itemAt(at);
    // A second button pressed during a drag is swallowed, so it cannot replace the gesture under
    // way.
    if (dragButton != 0 || !entry) {
        event->accept();
        return;
    }
    QToolTip::hideText();
    const int row = this->row(entry);
    const QRect itemRect = visualItemRect(entry);
    const bool onFunnel = button == Qt::LeftButton && onlyValueRect(itemRect).contains(at);
    const bool only = onFunnel || button == Qt::RightButton;
    pressedOnlyRow = onFunnel ? row : -1;
    dragButton = int(button);
    anchorRow = row;
    // The first row decides for the whole drag: starting on an unchecked row checks all rows
    // passed. After a funnel or right press the target is checked, so dragging on adds rows to the
    // kept one.
    dragTargetChecked = only || entry->checkState() != Qt::Checked;
    if (onDragStarted)
        onDragStarted();
    if (only)
        keepOnlyRow(row);
    else
        setRowChecked(row, dragTargetChecked, true);
    viewport()->update(itemRect);
    event->accept();
}

void ColumnToolsValueList::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    QListWidgetItem *entry = itemAt(at);
    // The delegate reads the pointer position while painting, so the row needs a repaint even when
    // the pointer moves within it.
    if (entry && onlyValueRect(visualItemRect(entry)).contains(at)) {
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->update(visualItemRect(entry));
    } else {
        viewport()->unsetCursor();
        if (entry)
            viewport()->update(visualItemRect(entry));
    }
    if (QListWidgetItem *held = item(pressedOnlyRow))
        viewport()->update(visualItemRect(held));
    if (dragButton != 0 && (event->buttons() & Qt::MouseButtons(dragButton))) {
        extendDragTo(at);
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void ColumnToolsValueList::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragButton == 0 || int(event->button()) != dragButton) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    // Covers rows passed since the last move event. It must run before dragButton and anchorRow
    // are reset, and onDragFinished comes last so that it sees no drag in progress.
    extendDragTo(event->position().toPoint());
    dragButton = 0;
    anchorRow = -1;
    if (QListWidgetItem *held = item(pressedOnlyRow))
        viewport()->update(visualItemRect(held));
    pressedOnlyRow = -1;
    event->accept();
    if (onDragFinished)
        onDragFinished();
}

void ColumnToolsValueList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a quick pair as a double click. Treating it as a press lets
    // rapid clicks toggle each time.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        mousePressEvent(event);
    else
        QListWidget::mouseDoubleClickEvent(event);
}

void ColumnToolsValueList::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button already keeps a single value, so the event must not travel on to a parent's
    // menu.
    event->accept();
}

void ColumnToolsValueList::keyPressEvent(QKeyEvent *event)
{
    // The space bar toggles the current value as a gesture of its own, so it applies once.
    QListWidgetItem *entry = currentItem();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && entry
        && dragButton == 0) {
        if (onDragStarted)
            onDragStarted();
        setRowChecked(row(entry), entry->checkState() != Qt::Checked, true);
        if (onDragFinished)
            onDragFinished();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ColumnToolsValueList::extendDragTo(const QPoint &point)
{
    QListWidgetItem *entry = itemAt(point);
    if (!entry) {
        // Forgetting the anchor keeps a return from filling the gap: leaving after row 3 and
        // coming back at row 9 sets just row 9.
        anchorRow = -1;
        return;
    }
    const int row = this->row(entry);
    const int first = anchorRow >= 0 ? std::min(anchorRow, row) : row;
    const int last = anchorRow >= 0 ? std::max(anchorRow, row) : row;
    // A fast pointer skips rows between events, so the range from the anchor is filled: from row 2
    // to row 6 sets 2 to 6. Hidden rows keep their state.
    for (int r = first; r <= last; ++r) {
        if (!item(r)->isHidden())
            setRowChecked(r, dragTargetChecked, true);
    }
    anchorRow = row;
}
