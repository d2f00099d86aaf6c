/*
 * Makes icons in two ways: paintIcon strokes an outline description onto a transparent pixmap,
 * while tintedIcon recolours an image file and caches the result. makeRunIcon picks between a
 * ready image and the tinted one.
 */
#include "ui/kiticons.h"

#include "core/utilities_icons.h"

#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPixmap>

#include <QList>

namespace {

struct OutlineIcon
{
    // The pixmap is a square of this side, and the shapes below use its pixel coordinates.
    int side;
    qreal penWidth;
    Qt::PenCapStyle cap;
    Qt::PenJoinStyle join;
    QRectF outline;
    qreal radius;
    QList<QLineF> lines;
    // A null rectangle means that no inner shape is drawn.
    QRectF inner;
};

QIcon paintIcon(const OutlineIcon &icon, const QColor &requested)
{
    const QColor color = requested.isValid() ? requested : QColor(Qt::black);
    QPixmap pixmap(icon.side, icon.side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, icon.penWidth, Qt::SolidLine, icon.cap, icon.join));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(icon.outline, icon.radius, icon.radius);
    for (const QLineF &line : icon.lines)
        painter.drawLine(line);
    if (!icon.inner.isNull())
        painter.drawRect(icon.inner);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

// Shared by the dock and undock icons. With a pen 1.0 wide, the left edge at 3.5 covers exactly
// the column from 3 to 4 and stays sharp.
const QRectF panelBox(3.5, 8.5, 12, 10.5);

QString colorDigits(const QColor &color)
{
    // Drops the leading #, so #1a2b3c gives 1a2b3c, in lower case and without alpha, as the file
    // name needs it.
    return color.name(QColor::HexRgb).mid(1);
}

} // namespace

QIcon makeSaveIcon(const QColor &color)
{
    return paintIcon(
        { 17,
          1.4,
          Qt::SquareCap,
          Qt::BevelJoin,
          QRectF(2.5, 1.5, 12, 14),
          1.5,
          { QLineF(5, 2, 5, 7), QLineF(5, 7, 12, 7), QLineF(12, 2, 12, 7), QLineF(10, 3, 10, 5.5) },
          QRectF(5.5, 10, 6, 4) },
        color);
}

QIcon makeDockIcon(const QColor &color)
{
    // The two short strokes meet at (9, 14), inside the box, and form the arrow's head there.
    return paintIcon({ 24,
                       1.0,
                       Qt::RoundCap,
                       Qt::RoundJoin,
                       panelBox,
                       1.4,
                       { QLineF(19, 4, 9, 14), QLineF(9, 14, 14.5, 14), QLineF(9, 14, 9, 8.5) },
                       QRectF() },
                     color);
}

QIcon makeUndockIcon(const QColor &color)
{
    // The same diagonal, but the head sits at (19, 4), above the box's top edge at 8.5.
    return paintIcon({ 24,
                       1.0,
                       Qt::RoundCap,
                       Qt::RoundJoin,
                       panelBox,
                       1.4,
                       { QLineF(9, 14, 19, 4), QLineF(13.5, 4, 19, 4), QLineF(19, 4, 19, 9.5) },
                       QRectF() },
                     color);
}

QIcon makeRunIcon(const QColor &requested)
{
    const QColor color = requested.isValid() ? requested : QColor(Qt::black);
    // A QIcon of a missing file is not null, only empty, so the image itself is tried.
    const QString own = QStringLiteral(":/images/Run - %1.png").arg(colorDigits(color));
    if (Utilities::isLoadableImage(own))
        return QIcon(own);
    return tintedIcon(QStringLiteral(":/images/Run - 000000.png"), color);
}

QIcon tintedIcon(const QString &path, const QColor &requested)
{
    static QHash<QString, QIcon> cache;
    // Replaced before the key is built, so an invalid colour and plain black share one entry.
    const QColor color = requested.isValid() ? requested : QColor(Qt::black);
    const QString key = QStringLiteral("%1|%2").arg(path, color.name(QColor::HexRgb));
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    const QPixmap source(path);
    // Leaving before the insert keeps a failed load out of the cache.
    if (source.isNull())
        return QIcon();
    const QIcon icon(Utilities::tintedPixmap(source, color));
    cache.insert(key, icon);
    return icon;
}
