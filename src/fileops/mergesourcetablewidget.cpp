/*
 * Turns drags over the list into two signals, one for a row moved within the list and one for
 * files dropped on it. A drop changes no row here; acting on it is left to the receiver. A row
 * drag carries its row number as text under its own MIME type. The drag handlers and the painting
 * share one indicator position, which is -1 while no bar is shown.
 */
#include "fileops/mergesourcetablewidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

const QString MergeSourceTableWidget::rowMimeType
    = QStringLiteral("application/zelbrix-merge-source-row");

MergeSourceTableWidget::MergeSourceTableWidget(QWidget *parent)
    : ClickToDeselectTableWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
}

int MergeSourceTableWidget::dropIndexAt(const QPoint &position) const
{
    const int rows = rowCount();
    if (rows == 0)
        return 0;
    const int y = position.y();
    const int row = rowAt(y);
    if (row >= 0) {
        const int top = rowViewportPosition(row);
        // The upper half of a row inserts before it, the lower half after it: for row 2 at y 60
        // with height 30, y 74 gives 2 and y 75 gives 3.
        return y >= top + rowHeight(row) / 2 ? row + 1 : row;
    }
    return y >= rowViewportPosition(0) ? rows : 0;
}

bool MergeSourceTableWidget::isOwnRowDrag(const QDropEvent *event) const
{
    // The source check turns away a row dragged from another such table, whose row number would
    // mean nothing here.
    return event->mimeData() && event->mimeData()->hasFormat(rowMimeType)
        && event->source() == this;
}

void MergeSourceTableWidget::setIndicator(int position)
{
    if (position == indicatorPosition)
        return;
    indicatorPosition = position;
    viewport()->update();
}

void MergeSourceTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (isOwnRowDrag(event) || (event->mimeData() && event->mimeData()->hasUrls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MergeSourceTableWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (isOwnRowDrag(event)) {
        const int index = std::clamp(dropIndexAt(event->position().toPoint()), 0, rowCount());
        setIndicator(index);
        event->acceptProposedAction();
        return;
    }
    setIndicator(-1);
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MergeSourceTableWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    setIndicator(-1);
    event->accept();
}

void MergeSourceTableWidget::dropEvent(QDropEvent *event)
{
    setIndicator(-1);
    const QPoint position = event->position().toPoint();
    if (isOwnRowDrag(event)) {
        bool ok = false;
        const int row = QString::fromLatin1(event->mimeData()->data(rowMimeType)).toInt(&ok);
        // The target index counts the dragged row as still in place: dropping row 0 below the last
        // of three rows emits 0 and 3.
        if (ok)
            Q_EMIT sourceRowMovedSignal(row, dropIndexAt(position));
        event->acceptProposedAction();
        return;
    }
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        Q_EMIT urlsDroppedSignal(event->mimeData()->urls(), rowAt(position.y()));
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

QItemSelectionModel::SelectionFlags
MergeSourceTableWidget::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // The selected source stays selected: its parameters and preview are what the user edits.
    return QTableWidget::selectionCommand(index, event);
}

void MergeSourceTableWidget::startDrag(Qt::DropActions)
{
    const int row = currentRow();
    if (row < 0 || row >= rowCount())
        return;
    auto *data = new QMimeData;
    data->setData(rowMimeType, QByteArray::number(row));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The result is not used: no row is removed here after a move, since the drop has already
    // reported it by signal.
    drag->exec(Qt::MoveAction);
}

void MergeSourceTableWidget::paintEvent(QPaintEvent *event)
{
    ClickToDeselectTableWidget::paintEvent(event);
    if (indicatorPosition < 0)
        return;
    const int rows = rowCount();
    int y = 0;
    if (rows > 0) {
        if (indicatorPosition <= 0)
            y = rowViewportPosition(0);
        else if (indicatorPosition < rows)
            y = rowViewportPosition(indicatorPosition);
        else
            y = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    }
    const int height = viewport()->height();
    // Keeps the 4 pixel bar inside the viewport, so at y 0 it starts at 0 and not at -2. The inner
    // max keeps the bounds in order when the viewport is lower than the bar.
    const int top = std::clamp(y - 2, 0, std::max(height - 4, 0));
    QPainter painter(viewport());
    painter.fillRect(QRect(0, top, viewport()->width(), 4), palette().color(QPalette::Highlight));
}
