/*
 * Draws the program icon in a theme's colours. themedApplicationIcon gets the plain icon, from the
 * resource or drawn here, picks the first valid of three theme colours and recolours the icon size
 * by size with tintPixmap. When no colour is valid or no size yields a pixmap, the plain icon goes
 * back unchanged. Nothing is cached, so each call does the whole work again.
 */
#include "ui/themedapplicationicon.h"

#include "ui/theme.h"

#include <QImage>
#include <QPainter>

#include <QPixmap>
#include <algorithm>

namespace {

QPixmap drawIcon(int size, const QColor &color)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // At size 16 a cell is 4 pixels and the pen 1 wide; at 64 they are 16 and 4.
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

namespace {

// The program icon: the resource when the build has one, else a small grid of cells with the
// header row filled, drawn in a mid grey that the tint spreads into dark and light.
QIcon plainApplicationIcon()
{
    QIcon icon(QStringLiteral(":/images/Icon.png"));
    // An icon made from a missing file is not null, so its sizes tell whether the resource is
    // there.
    if (!icon.availableSizes().isEmpty())
        return icon;
    QIcon drawn;
    for (const int size : { 16, 32, 64 })
        drawn.addPixmap(drawIcon(size, QColor(0x44, 0x44, 0x44)));
    return drawn;
}

} // namespace

QIcon themedApplicationIcon(const Theme &theme)
{
    const QIcon plain = plainApplicationIcon();
    QColor tint = theme.color(QStringLiteral("SelectedItemColor"));
    if (!tint.isValid())
        tint = theme.color(QStringLiteral("AccentColor"));
    if (!tint.isValid())
        tint = theme.color(QStringLiteral("StaticTextColor"));
    if (!tint.isValid())
        return plain;
    QIcon tinted;
    for (const QSize &size : themedIconSizes(plain)) {
        const QPixmap pixmap = plain.pixmap(size, QIcon::Normal, QIcon::Off);
        if (!pixmap.isNull())
            tinted.addPixmap(tintPixmap(pixmap, tint), QIcon::Normal, QIcon::Off);
    }
    return tinted.isNull() ? plain : tinted;
}

QPixmap tintPixmap(const QPixmap &pixmap, const QColor &tint)
{
    if (pixmap.isNull() || !tint.isValid())
        return pixmap;
    // This format is not premultiplied, so the components read below are the pixel's real colour
    // even where it is half transparent.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return pixmap;
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    tint.getHsl(&hue, &saturation, &lightness);
    // s2 ends in 125 to 245, low in 32 to 105 and high in 180 to 245, so the range keeps its width
    // even for a black or white tint. A grey tint has hue -1, which fromHsl takes as colourless,
    // so the result stays grey.
    const int s2 = std::max(std::min(saturation + 20, 245), 125);
    const int low = std::max(std::min(lightness - 85, 105), 32);
    const int high = std::max(std::min(lightness + 85, 245), 180);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            const int luminance
                = (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
            // With a tint lightness of 128, low is 43 and high 213; a pixel of luminance 68 gives
            // u 72, v 40 and l 43 + 26 = 69. Luminance 8 and below gives low, 218 and above gives
            // high.
            const int u = std::clamp(((luminance - 8) * 255) / 210, 0, 255);
            // An S curve: darks darker and lights lighter, so the outline stays readable.
            const int v = u < 128 ? u * u / 128 : 255 - (255 - u) * (255 - u) / 128;
            const int l = low + v * (high - low) / 255;
            line[x] = QColor::fromHsl(hue, s2, l, alpha).rgba();
        }
    }
    return QPixmap::fromImage(image);
}

QList<QSize> themedIconSizes(const QIcon &icon)
{
    QList<QSize> offered = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (offered.isEmpty()) {
        for (const int side : { 16, 24, 32, 48, 256 })
            offered.append(QSize(side, side));
    }
    QList<QSize> sizes;
    for (const QSize &size : offered) {
        // isValid lets a side of 0 through; isEmpty drops it.
        if (size.isValid() && !size.isEmpty() && !sizes.contains(size))
            sizes.append(size);
    }
    return sizes;
}
