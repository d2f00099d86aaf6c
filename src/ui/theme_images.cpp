#include "ui/theme.h"

#include "core/utilities_icons.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace {

constexpr int chevronWidth = 14;
constexpr int chevronHeight = 8;

const char *directionWord(int direction)
{
    switch (direction) {
    case Theme::ChevronDown:
        return "down";
    case Theme::ChevronLeft:
        return "left";
    case Theme::ChevronRight:
        return "right";
    default:
        return "up";
    }
}

QImage drawChevron(int direction, const QColor &color)
{
    QImage image(chevronWidth, chevronHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    static const QPointF points[4][3] = {
        { { 3, 6 }, { 7, 2 }, { 11, 6 } }, // up
        { { 3, 2 }, { 7, 6 }, { 11, 2 } }, // down
        { { 9, 1 }, { 5, 4 }, { 9, 7 } }, // left
        { { 5, 1 }, { 9, 4 }, { 5, 7 } }, // right
    };
    const int shape = direction >= Theme::ChevronDown && direction <= Theme::ChevronRight
        ? direction
        : Theme::ChevronUp;
    painter.drawPolyline(points[shape], 3);
    return image;
}

// The shipped image of the colour, else the shipped black one recoloured and kept in the
// cache, so a colour no palette ships still shows its mark. Falls back to the resource name
// (no image) when the copy cannot be written.
QString themedImagePath(const QString &imageName, const QColor &color)
{
    const QString digits = color.name(QColor::HexRgb).mid(1);
    const QString resource = QStringLiteral(":/images/%1 - %2.png").arg(imageName, digits);
    if (QFileInfo::exists(resource))
        return resource;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/theme-images");
    const QString path = QStringLiteral("%1/%2 - %3.png").arg(folder, imageName, digits);
    if (QFileInfo::exists(path))
        return path;
    const QPixmap black(QStringLiteral(":/images/%1 - 000000.png").arg(imageName));
    if (black.isNull() || !QDir().mkpath(folder)
        || !Utilities::tintedPixmap(black, color).save(path, "PNG"))
        return resource;
    return path;
}

} // namespace

QString Theme::checkBoxImagePath(const QColor &color)
{
    return themedImagePath(QStringLiteral("Check Box"), color);
}

QString Theme::searchImagePath(const QColor &color)
{
    return themedImagePath(QStringLiteral("Search"), color);
}

QString Theme::imageUrl(const QString &path)
{
    QString escaped = path;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("url(\"%1\")").arg(escaped);
}

QString Theme::chevronIconPath(int direction, const QColor &color) const
{
    const QColor drawn = color.isValid() ? color : disabledTextColor();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/chevrons");
    const QString hex = drawn.name(QColor::HexRgb).mid(1);
    const QString path = folder
        + QStringLiteral("/chevron-%1-%2.png").arg(QLatin1String(directionWord(direction)), hex);
    // A file once written is never drawn again, so a theme change only adds the colours not
    // seen before; a folder or file that cannot be written leaves the path without an image.
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(folder);
        drawChevron(direction, drawn).save(path, "PNG");
    }
    return path;
}
