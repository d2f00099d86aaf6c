/*
 * Paints the button wholly itself, without QPushButton's text or frame, from the colour that
 * setSwatchColor stores as a friend before it schedules a repaint.
 */
#include "charts/colorswatchbutton.h"

#include <QPainter>

ColorSwatchButton::ColorSwatchButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::transparent));
    // The inset of 2 pixels keeps the outline inside the widget.
    painter.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 3, 3);
}

void setSwatchColor(ColorSwatchButton *button, const QColor &color)
{
    if (!button || button->color == color)
        return;
    button->color = color;
    button->update();
}
