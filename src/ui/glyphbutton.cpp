/*
 * Sets up a flat button and tracks the mouse over it, so that glyphColor can work out the colour
 * from the present state.
 */
#include "ui/glyphbutton.h"

#include "ui/glyphmetrics.h"

GlyphButton::GlyphButton(int sizeLevel, QWidget *parent)
    : QPushButton(parent)
    , m_sizeLevel(sizeLevel)
{
    setFocusPolicy(Qt::ClickFocus);
    setFlat(true);
    setCursor(Qt::ArrowCursor);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

QColor GlyphButton::glyphColor() const
{
    // isDown() is read at each call, so a press needs no flag here.
    return GlyphMetrics::glyphColor(m_savedColor, m_unsavedColor, m_saved, m_hovered, isDown());
}

void GlyphButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void GlyphButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}
