#include "ui/pilllabel.h"

#include <QPainter>

PillLabel::PillLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
}

void PillLabel::paintEvent(QPaintEvent *event)
{
    if (!drawPill) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor.isValid() ? fillColor : QColor(Qt::transparent));
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 3, 3);
    painter.setPen(textColor.isValid() ? textColor : palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(6, 0, -6, 0), int(alignment()), text());
}
