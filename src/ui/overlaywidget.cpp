#include "ui/overlaywidget.h"

#include <QPainter>

OverlayWidget::OverlayWidget(QWidget *parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
{
    setAcceptDrops(true);
}

void OverlayWidget::onDragMoved(QPoint mousePos, QPoint start, int lineWidth, bool drawTheLine)
{
    lineStart = start;
    lineEnd = QPoint(start.x() + lineWidth, start.y());
    drawLine = drawTheLine;
    mousePosition = mousePos;
    repaint();
}

void OverlayWidget::paintEvent(QPaintEvent *event)
{
    // The plain widget's painting: a rubber band's frame would cover the panel.
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (dragging) {
        painter.setPen(labelColor);
        const QRect label(mousePosition, QSize(130, 20));
        painter.drawRect(label);
        painter.drawText(label, Qt::AlignCenter, text);
    }
    if (drawLine && !lineStart.isNull() && !lineEnd.isNull()) {
        painter.setPen(QPen(lineColor, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(lineStart, lineEnd);
    }
}
