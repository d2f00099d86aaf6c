/*
 * Routes events from the table's headers, viewports, frozen panes and corner button to the main
 * view. Header and viewport resizes reposition the panes, wheel turns and drags that begin in a
 * frozen pane act on the main view, and a press on the corner button selects the whole table. A
 * running multi-cell edit can take an event before all of this.
 */
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"
#include "table/view/tlcornerbutton.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <climits>

bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    // A running multi-cell edit gets the first look at every event.
    if (filterMultiCellEditEvent(watched, event))
        return true;

    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        // The panes follow the headers they stand beside and the viewport they cover.
        const auto *resize = static_cast<QResizeEvent *>(event);
        const bool widthChanged = resize->size().width() != resize->oldSize().width();
        const bool heightChanged = resize->size().height() != resize->oldSize().height();
        // Only the dimension that moves a pane matters: the row header's width shifts the panes
        // sideways, the column header's height shifts them down.
        if (watched == verticalHeader() && widthChanged) {
            setFrozenPos();
            setHorizontalFrozenWidth();
        } else if (watched == horizontalHeader() && heightChanged) {
            setFrozenPos();
            setVerticalFrozenHeight();
        } else if (watched == viewport()) {
            if (widthChanged)
                setHorizontalFrozenWidth();
            if (heightChanged)
                setVerticalFrozenHeight();
        }
        // The resize is only observed, so it still goes on to its widget.
        return AbstractTableView::eventFilter(watched, event);
    }

    if (type == QEvent::MouseButtonPress && watched == cornerButton) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            onCornerButtonPressed(press->modifiers());
            // Returning true keeps the press from the button itself.
            return true;
        }
        return AbstractTableView::eventFilter(watched, event);
    }

    const bool topViewport = watched == topPane->viewport();
    const bool leftViewport = watched == leftPane->viewport();
    if (type == QEvent::Wheel && (topViewport || leftViewport)) {
        // The qualified call skips the overrides and scrolls the main view, whose position the
        // panes share.
        QAbstractScrollArea::wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }

    if (type == QEvent::MouseMove && (topViewport || leftViewport)) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const QWidget *pane = static_cast<QWidget *>(watched);
        const QPoint at = move->position().toPoint();
        // A widget keeps receiving moves while a button is held on it, even outside its bounds. In
        // a top pane 60 high, y = 75 means the drag has crossed into the main view.
        const bool beyond = topViewport ? at.y() >= pane->height() : at.x() >= pane->width();
        if (beyond) {
            const QPointF global = move->globalPosition();
            const QPointF local = viewport()->mapFromGlobal(global);
            // Rebuilt with a position in the main viewport's coordinates; the pane's own would
            // point at the wrong cell.
            QMouseEvent forwarded(QEvent::MouseMove, local, global, move->button(), move->buttons(),
                                  move->modifiers());
            mouseMoveEvent(&forwarded);
            return true;
        }
    }
    return AbstractTableView::eventFilter(watched, event);
}

void TableView::onCornerButtonPressed(Qt::KeyboardModifiers modifiers)
{
    TableModel *m = tableModel();
    if (m && !isPreviewMode()) {
        // The open ends cover the table whatever its size.
        Range whole(0, 0, INT_MAX, INT_MAX, 1);
        whole.type = RangeType::Block;
        // Modifiers are compared exactly, so Ctrl with Shift, for example, selects nothing and
        // only moves the focus.
        if (modifiers == Qt::ControlModifier) {
            m->addRangeToSelection(whole);
            refresh();
        } else if (modifiers == Qt::NoModifier && analysisPanelTakesSelection()) {
            analysisPanel->selectAll();
        } else if (modifiers == Qt::NoModifier) {
            // The main cell stays where it was inside the new selection.
            whole.setMainCell(m->mainCell);
            m->setMainRangeAndSelection(m->mainCell, RangeVector { whole }, true);
            refresh();
        }
    }
    setFocus(Qt::OtherFocusReason);
}
