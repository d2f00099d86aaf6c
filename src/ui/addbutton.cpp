#include "ui/addbutton.h"

#include "ui/glyphmetrics.h"

#include <QPainter>

AddButton::AddButton(QWidget *parent)
    : AddButton(GlyphMetrics::Small, parent)
{ }

AddButton::AddButton(int sizeLevel, QWidget *parent)
    : GlyphButton(sizeLevel, parent)
{ }

void AddButton::paintEvent(QPaintEvent *event)
{
    // The style sheet's background, hover and pressed looks lie under the plus sign.
    QPushButton::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(glyphColor(), GlyphMetrics::addPenWidth(sizeLevel(), isSaved())));
    const int h = GlyphMetrics::addHalfLength(sizeLevel(), size());
    const QPoint c = rect().center();
    painter.drawLine(QPoint(c.x() - h, c.y()), QPoint(c.x() + h, c.y()));
    painter.drawLine(QPoint(c.x(), c.y() - h), QPoint(c.x(), c.y() + h));
}
