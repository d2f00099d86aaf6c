#include "ui/themedapplicationicon.h"

#include "ui/theme.h"

#include <QPainter>

#include <algorithm>
#include <QPixmap>

namespace {

QPixmap drawIcon(int size, const QColor &color)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const qreal cell = size / 4.0;
    painter.setPen(QPen(color, std::max(1.0, size / 16.0)));
    painter.fillRect(QRectF(0.5, 0.5, size - 1.0, cell), color);
    painter.drawRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(0.5, i * cell), QPointF(size - 0.5, i * cell));
        painter.drawLine(QPointF(i * cell, 0.5), QPointF(i * cell, size - 0.5));
    }
    return pixmap;
}

} // namespace

QIcon themedApplicationIcon(const Theme &theme)
{
    QColor color = theme.color(QStringLiteral("StaticTextColor"));
    if (!color.isValid())
        color = QColor(0x44, 0x44, 0x44);
    QIcon icon;
    for (const int size : { 16, 32, 64 })
        icon.addPixmap(drawIcon(size, color));
    return icon;
}
