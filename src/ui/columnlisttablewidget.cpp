#include "ui/columnlisttablewidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QRubberBand>

ColumnListTableWidget::ColumnListTableWidget(int width, QWidget *parent)
    : QTableWidget(parent)
    , fixedListWidth(width)
{
    setColumnCount(4);
    setUp();
}

ColumnListTableWidget::ColumnListTableWidget(QWidget *parent)
    : ColumnListTableWidget(170, parent)
{ }

QByteArray ColumnListTableWidget::dragPayload(const QTableWidgetItem *item)
{
    return QByteArray::number(item ? item->row() : -1);
}

void ColumnListTableWidget::setUp()
{
    setFixedWidth(fixedListWidth);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        header->hide();
        header->setHighlightSections(false);
    }
    setShowGrid(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setMinimumSectionSize(0);
    setColumnWidth(0, 18);
    setColumnWidth(1, fixedListWidth - 50);
    setColumnWidth(2, 25);
    setColumnWidth(3, 10);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    highlightBand = new QRubberBand(QRubberBand::Rectangle, this);
    highlightBand->setGeometry(geometry());
    highlightBand->hide();
}

void ColumnListTableWidget::setSingleRow(bool on)
{
    singleRow = on;
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (on)
        setFixedHeight(25);
}

QPoint ColumnListTableWidget::mapToGrandparent(const QPoint &point) const
{
    const QWidget *parent = parentWidget();
    const QWidget *grandparent = parent ? parent->parentWidget() : nullptr;
    if (!grandparent)
        return parent ? mapToParent(point) : point;
    return mapTo(grandparent, point);
}

void ColumnListTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(mimeType)) {
        event->ignore();
        return;
    }
    highlightBand->show();
    event->accept();
}

void ColumnListTableWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(mimeType)) {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    const int row = rowAt(position.y());
    int lineY = 0;
    if (row >= 0) {
        lineY = rowViewportPosition(row);
    } else if (rowCount() > 0) {
        const int last = rowCount() - 1;
        lineY = rowViewportPosition(last) + rowHeight(last);
    }
    Q_EMIT dragMoveSignal(mapToGrandparent(position), mapToGrandparent(QPoint(0, lineY)), width(),
                          !singleRow);
    event->accept();
}

void ColumnListTableWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    highlightBand->hide();
    event->accept();
}

void ColumnListTableWidget::dropEvent(QDropEvent *event)
{
    highlightBand->hide();
    if (!event->mimeData()->hasFormat(mimeType)) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT itemDroppedSignal(event);
}

void ColumnListTableWidget::scrollContentsBy(int, int dy)
{
    QTableWidget::scrollContentsBy(0, dy);
}

void ColumnListTableWidget::startDrag(Qt::DropActions supportedActions)
{
    const QTableWidgetItem *item = currentItem();
    if (!item)
        return;
    auto *data = new QMimeData;
    data->setData(mimeType, dragPayload(item));
    Q_EMIT dragStartedSignal(item->text());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The drag runs its own event loop, in which the list's window may close.
    const QPointer<ColumnListTableWidget> self(this);
    drag->exec(supportedActions, Qt::MoveAction);
    if (self)
        Q_EMIT dragEndedSignal();
}
