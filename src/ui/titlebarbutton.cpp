#include "ui/titlebarbutton.h"

#include <QPainter>

const char *const TitleBarButton::hoverProperty = "zbrx_title_bar_hover";

TitleBarButton::TitleBarButton(int kind, QWidget *parent)
    : QToolButton(parent)
    , buttonKind(kind)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setFixedSize(46, 32);
    setAttribute(Qt::WA_Hover);
    setCheckable(kind == Maximize);
}

void TitleBarButton::setColor(QColor &member, const QColor &color)
{
    if (member == color)
        return;
    member = color;
    update();
}

void TitleBarButton::setLineColor(const QColor &color)
{
    setColor(line, color);
}

void TitleBarButton::setHoverLineColor(const QColor &color)
{
    setColor(hoverLine, color);
}

void TitleBarButton::setHoverBackgroundColor(const QColor &color)
{
    setColor(hoverBackground, color);
}

bool TitleBarButton::isHoverShown() const
{
    return property(hoverProperty).toBool();
}

void TitleBarButton::enterEvent(QEnterEvent *event)
{
    setProperty(hoverProperty, true);
    update();
    QToolButton::enterEvent(event);
}

void TitleBarButton::leaveEvent(QEvent *event)
{
    setProperty(hoverProperty, false);
    update();
    QToolButton::leaveEvent(event);
}

void TitleBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool hovered = isHoverShown();
    if (hovered)
        painter.fillRect(rect(), hoverBackground);
    QPen pen(hovered ? hoverLine : line);
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QPoint centre = rect().center();
    constexpr int half = 5;
    switch (buttonKind) {
    case Minimize:
        painter.drawLine(centre.x() - half, centre.y(), centre.x() + half, centre.y());
        break;
    case Maximize:
        if (isChecked()) {
            painter.drawRect(centre.x() - half + 2, centre.y() - half, 2 * half - 2, 2 * half - 2);
            painter.fillRect(centre.x() - half, centre.y() - half + 2, 2 * half - 2,
                             2 * half - 2, palette().window());
            painter.drawRect(centre.x() - half, centre.y() - half + 2, 2 * half - 2, 2 * half - 2);
        } else {
            painter.drawRect(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
        }
        break;
    default:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(centre.x() - half, centre.y() - half, centre.x() + half,
                         centre.y() + half);
        painter.drawLine(centre.x() - half, centre.y() + half, centre.x() + half,
                         centre.y() - half);
        break;
    }
}
