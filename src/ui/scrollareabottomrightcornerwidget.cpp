#include "ui/scrollareabottomrightcornerwidget.h"

#include <QPaintEvent>
#include <QPainter>

ScrollAreaBottomRightCornerWidget::ScrollAreaBottomRightCornerWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ScrollAreaBottomRightCornerWidget::setCornerColor(const QColor &color)
{
    m_cornerColor = color;
    if (isVisible())
        update();
}

void ScrollAreaBottomRightCornerWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Until a theme sets the colour the style's own background shows, not a black square.
    if (!m_cornerColor.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_cornerColor);
}
