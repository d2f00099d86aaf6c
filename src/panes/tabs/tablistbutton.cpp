#include "panes/tabs/tablistbutton.h"

#include <QPainter>
#include <QPolygonF>

QColor TabListButton::triangleColor(QColor buttonText, bool pressed, bool enabled)
{
    buttonText.setAlpha(185);
    if (pressed)
        buttonText = buttonText.darker(120);
    if (!enabled)
        buttonText.setAlpha(100);
    return buttonText;
}

void TabListButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(triangleColor(palette().color(QPalette::ButtonText), isDown(), isEnabled()));
    const QPointF centre = QRectF(rect()).center();
    const qreal cx = centre.x();
    const qreal cy = centre.y();
    painter.drawPolygon(
        QPolygonF({ QPointF(cx - 6, cy - 4), QPointF(cx + 6, cy - 4), QPointF(cx, cy + 4) }));
}
