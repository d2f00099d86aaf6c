#include "ui/deletebutton.h"

#include <QPainter>

DeleteButton::DeleteButton(QWidget *parent)
    : CloseButton(parent)
{
    setMinimumSize(25, 22);
    setHoverColor(QColor());
}

void DeleteButton::paintEvent(QPaintEvent *)
{
    const bool pressed = isDown();
    QColor glyph = isSaved() ? savedColor() : unsavedColor();
    if (isHovered() || pressed) {
        QColor fill = hoverColor().isValid() ? hoverColor() : palette().color(QPalette::Button);
        if (pressed)
            fill = fill.darker(110);
        QPainter background(this);
        background.setRenderHint(QPainter::Antialiasing);
        background.setPen(Qt::NoPen);
        background.setBrush(fill);
        background.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
        glyph = pressed ? glyph.darker(120) : glyph.lighter(120);
    }

    QPainter painter(this);
    QPen pen(glyph, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QRect square(0, 0, 8, 8);
    square.moveCenter(rect().center());
    if (isSaved()) {
        painter.drawLine(square.topLeft(), square.bottomRight());
        painter.drawLine(square.topRight(), square.bottomLeft());
    } else {
        painter.drawEllipse(square);
    }
}
