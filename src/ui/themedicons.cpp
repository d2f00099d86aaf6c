/*
 * Builds the paths of icon images that exist once per colour, and finds another variant when a
 * colour has none. Both functions trim the name and tell apart a template with %1, a path of its
 * own and a bare name under :/images.
 */
#include "ui/themedicons.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace {

// Holds the colour's place while the path is split into folder and file name, then becomes the
// wildcard.
const QString placeholder = QStringLiteral("__zbrx_icon_color__");

bool isOwnPath(const QString &name)
{
    return name.startsWith(u':') || name.startsWith(u'/')
        || name.contains(QLatin1String(".png"), Qt::CaseInsensitive)
        || name.contains(QLatin1String(".svg"), Qt::CaseInsensitive);
}

} // namespace

QString themedIconPath(const QString &baseName, const QString &colorText)
{
    const QString name = baseName.trimmed();
    if (name.isEmpty())
        return {};
    // Tested before isOwnPath, which would take a template such as ":/x/%1.png" for a finished
    // path.
    if (name.contains(QLatin1String("%1")))
        return QString(name).replace(QLatin1String("%1"), colorText);
    if (isOwnPath(name))
        return name;
    return QStringLiteral(":/images/%1 - %2.png").arg(name, colorText);
}

QString findIconColorVariant(const QString &baseName)
{
    const QString name = baseName.trimmed();
    QString path;
    if (name.contains(QLatin1String("%1")))
        path = QString(name).replace(QLatin1String("%1"), placeholder);
    else if (isOwnPath(name) || name.isEmpty())
        return {};
    else
        path = QStringLiteral(":/images/%1 - %2.png").arg(name, placeholder);

    const QFileInfo info(path);
    QString pattern = info.fileName();
    // A %1 in the folder part leaves no placeholder in the file name, and folders are not
    // searched.
    if (!pattern.contains(placeholder))
        return {};
    pattern.replace(placeholder, QStringLiteral("*"));
    const QDir folder = info.dir();
    const QFileInfoList candidates =
        folder.entryInfoList({ pattern }, QDir::Files, QDir::Name);
    for (const QFileInfo &candidate : candidates) {
        if (!QPixmap(candidate.absoluteFilePath()).isNull())
            return candidate.absoluteFilePath();
    }
    return {};
}
