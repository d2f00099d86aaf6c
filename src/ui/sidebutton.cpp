/*
 * Paints a flat button whose icon is drawn in code: a 15 by 11 outline with a divider placed by
 * the side number. The colour setters repaint and emit their signal only when the colour really
 * changes. No hover state is stored: event() requests repaints, and paintEvent asks the button
 * whether the mouse is over it or it is down.
 */
#include "ui/sidebutton.h"

#include <QEvent>
#include <QPainter>

SideButton::SideButton(Side side, QWidget *parent)
    : SideButton(int(side), parent)
{ }

SideButton::SideButton(int side, QWidget *parent)
    : QPushButton(parent)
    , buttonSide(side)
{
    setFlat(true);
    setCheckable(false);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
}

void SideButton::setIconColor(const QColor &color)
{
    if (color == m_iconColor)
        return;
    m_iconColor = color;
    update();
    Q_EMIT iconColorChangedSignal();
}

void SideButton::setHoverColor(const QColor &color)
{
    if (color == m_hoverColor)
        return;
    m_hoverColor = color;
    update();
    Q_EMIT hoverColorChangedSignal();
}

bool SideButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // update() only schedules the painting, so the paint event comes after QPushButton has
        // handled this event and sees the new pressed state.
        update();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void SideButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), m_hoverColor);
    }

    constexpr int glyphWidth = 15;
    constexpr int glyphHeight = 11;
    QRect glyph(0, 0, glyphWidth, glyphHeight);
    glyph.moveCenter(rect().center());
    painter.setPen(QPen(m_iconColor, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // The half pixel puts the one-pixel pen on pixel centres, and the size less one keeps the
    // outline within the 15 by 11 glyph.
    const QRectF outline(glyph.left() + 0.5, glyph.top() + 0.5, glyphWidth - 1, glyphHeight - 1);
    painter.drawRect(outline);

    switch (buttonSide) {
    case Left: {
        // Integer division makes the offset 5. With the glyph's left edge at 0, the left divider
        // stands at 5.5 and the right one at 14 - 5 + 0.5 = 9.5, each 5 from its own edge of the
        // outline.
        const qreal x = glyph.left() + glyphWidth / 3 + 0.5;
        painter.drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
        break;
    }
    case Right: {
        const qreal x = glyph.right() - glyphWidth / 3 + 0.5;
        painter.drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
        break;
    }
    case Bottom: {
        // The offset here is 11 / 3 = 3, so with the glyph's top at 0 the line lies at 10 - 3 +
        // 0.5 = 7.5.
        const qreal y = glyph.bottom() - glyphHeight / 3 + 0.5;
        painter.drawLine(QPointF(outline.left(), y), QPointF(outline.right(), y));
        break;
    }
    default:
        break;
    }
}
