#include "core/utilities_icons.h"

#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>

namespace Utilities {

namespace {

constexpr QIcon::Mode iconModes[] = { QIcon::Normal, QIcon::Active, QIcon::Selected };

} // namespace

QPixmap tintedPixmap(const QPixmap &source, const QColor &color)
{
    QPixmap result(source.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, source);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.end();
    return result;
}

QString normalizeResourcePath(const QString &path)
{
    if (path.startsWith(u':') && !path.startsWith(QLatin1String(":/")))
        return QStringLiteral(":/") + QStringView(path).mid(1);
    return path;
}

bool isLoadableImage(const QString &path)
{
    const QString normalized = normalizeResourcePath(path);
    return !normalized.isEmpty() && !QPixmap(normalized).isNull();
}

void addIconFile(QIcon &icon, const QString &path, QIcon::State state)
{
    const QString normalized = normalizeResourcePath(path);
    if (normalized.isEmpty() || QPixmap(normalized).isNull())
        return;
    for (QIcon::Mode mode : iconModes)
        icon.addFile(normalized, QSize(), mode, state);
}

void addTintedIcon(QIcon &icon, const QString &path, const QColor &color, QIcon::State state)
{
    const QString normalized = normalizeResourcePath(path);
    if (normalized.isEmpty() || !color.isValid())
        return;

    const QIcon source(normalized);
    const QPixmap file(normalized);
    QList<QSize> sizes = source.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        sizes.append(file.isNull() ? QSize(32, 32) : file.size());

    QList<QSize> done;
    for (const QSize &size : std::as_const(sizes)) {
        if (!size.isValid() || size.isEmpty() || done.contains(size))
            continue;
        done.append(size);
        QPixmap pixmap = source.pixmap(size, QIcon::Normal, QIcon::Off);
        if (pixmap.isNull())
            pixmap = file;
        if (pixmap.isNull())
            continue;
        const QPixmap result = tintedPixmap(pixmap, color);
        for (QIcon::Mode mode : iconModes)
            icon.addPixmap(result, mode, state);
    }
}

QIcon makeIcon(const QString &path, const QColor &tint, const QString &alternativeName)
{
    QIcon icon;
    if (!path.isEmpty() && isLoadableImage(path)) {
        addIconFile(icon, path, QIcon::Off);
        addIconFile(icon, path, QIcon::On);
        return icon;
    }
    const QString source = alternativeName.isEmpty() ? path : alternativeName;
    addTintedIcon(icon, source, tint, QIcon::Off);
    addTintedIcon(icon, source, tint, QIcon::On);
    return icon;
}

QIcon makeCheckableIcon(const QString &offImage, const QString &onImage, const QColor &onTint,
                        const QString &tintSourceName, const QColor &offTint)
{
    const QString tintSource = tintSourceName.isEmpty() ? offImage : tintSourceName;
    QIcon icon;
    if (isLoadableImage(offImage))
        addIconFile(icon, offImage, QIcon::Off);
    else if (offTint.isValid())
        addTintedIcon(icon, tintSource, offTint, QIcon::Off);

    if (isLoadableImage(onImage))
        addIconFile(icon, onImage, QIcon::On);
    else
        addTintedIcon(icon, tintSource, onTint, QIcon::On);
    return icon;
}

} // namespace Utilities
