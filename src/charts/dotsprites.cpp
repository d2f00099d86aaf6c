/*
 * Paints a dot when its opacity is first asked for and keeps it in a table indexed by opacity.
 */
#include "charts/dotsprites.h"

#include <QPainter>
#include <QRect>

DotSprites::DotSprites(const QColor &color, int diameter, bool antialiased)
    : color(color)
    , diameter(diameter)
    , antialiased(antialiased)
    , sprites(256)
{ }

const QImage &DotSprites::sprite(int alpha)
{
    // alpha must lie within 0 to 255, the table's size. The table never grows, so earlier
    // references stay valid.
    QImage &image = sprites[std::size_t(alpha)];
    if (image.isNull()) {
        image = QImage(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.setPen(Qt::NoPen);
        QColor c = color;
        c.setAlpha(alpha);
        p.setBrush(c);
        p.drawEllipse(QRect(0, 0, diameter, diameter));
    }
    return image;
}
