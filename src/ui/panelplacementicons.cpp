#include "ui/panelplacementicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int iconSide = 24;

// The box is open at its top-right corner, where the arrow passes; inward points the arrow
// head into the box, outward away from it.
QIcon boxWithArrow(const QColor &requested, bool inward)
{
    const QColor color = requested.isValid() ? requested : QColor(Qt::black);
    QPixmap pixmap(iconSide, iconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);

    QPainterPath box;
    box.moveTo(11, 5);
    box.lineTo(5, 5);
    box.lineTo(5, 19);
    box.lineTo(19, 19);
    box.lineTo(19, 13);
    painter.drawPath(box);

    const QPointF inside(10, 14);
    const QPointF outside(19, 5);
    const QPointF tip = inward ? inside : outside;
    const QPointF tail = inward ? outside : inside;
    painter.drawLine(tail, tip);
    // The head's two strokes run back along the shaft's axes.
    const qreal head = 5;
    const qreal dx = tail.x() > tip.x() ? head : -head;
    const qreal dy = tail.y() > tip.y() ? head : -head;
    painter.drawLine(tip, tip + QPointF(dx, 0));
    painter.drawLine(tip, tip + QPointF(0, dy));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon makeDockIcon(const QColor &color)
{
    return boxWithArrow(color, true);
}

QIcon makeUndockIcon(const QColor &color)
{
    return boxWithArrow(color, false);
}
