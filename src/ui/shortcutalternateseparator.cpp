#include "ui/shortcutalternateseparator.h"

#include <QPainter>

ShortcutAlternateSeparator::ShortcutAlternateSeparator(QWidget *parent)
    : QWidget(parent)
{ }

void ShortcutAlternateSeparator::setLineColor(const QColor &lineColor)
{
    if (lineColor == color)
        return;
    color = lineColor;
    update();
}

void ShortcutAlternateSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(color.isValid() ? color : palette().color(QPalette::Mid), 1));
    const int x = rect().center().x();
    painter.drawLine(x, rect().top() + 2, x, rect().bottom() - 2);
}
