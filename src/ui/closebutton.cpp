#include "ui/closebutton.h"

#include "ui/glyphmetrics.h"

#include <QPainter>
#include <QVariant>

CloseButton::CloseButton(QWidget *parent)
    : CloseButton(GlyphMetrics::Small, parent)
{ }

CloseButton::CloseButton(int sizeLevel, QWidget *parent)
    : GlyphButton(sizeLevel, parent)
{ }

void CloseButton::paintEvent(QPaintEvent *)
{
    // The base button does not paint: a tab's close button sits on the tab's own background.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool pressed = isDown();
    if ((isHovered() || pressed) && m_hoverColor.isValid() && m_hoverColor.alpha() > 0)
        painter.fillRect(rect(), pressed ? m_hoverColor.darker(110) : m_hoverColor);

    const bool fullSize = property("fullSizeCloseSymbol").toBool();
    painter.setPen(
        QPen(glyphColor(), GlyphMetrics::closePenWidth(sizeLevel(), isSaved(), fullSize)));
    painter.setBrush(Qt::NoBrush);
    const QRect square = GlyphMetrics::closeGlyphSquare(
        rect().center(), GlyphMetrics::closeGlyphSize(sizeLevel(), size(), fullSize));
    if (isSaved()) {
        painter.drawLine(square.topLeft(), square.bottomRight());
        painter.drawLine(square.topRight(), square.bottomLeft());
    } else {
        painter.drawEllipse(QRectF(square.topLeft(), square.bottomRight()));
    }
}
