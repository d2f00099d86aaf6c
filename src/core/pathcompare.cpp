/*
 * Reduces paths to one comparable text and answers questions of identity and containment on it.
 * normalizePathForCompare asks the file system, so an answer can change when a file appears or a
 * link is moved. The other functions build on its result and never compare the paths as given.
 */
#include "core/pathcompare.h"

#include "platform/platformpaths.h"

#include <QDir>
#include <QFileInfo>

QString normalizePathForCompare(const QString &path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    const QString absolute = info.absoluteFilePath();
    return QDir::cleanPath(absolute.isEmpty() ? path : absolute);
}

bool isPathInFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = normalizePathForCompare(path);
    const QString f = normalizePathForCompare(folder);
    if (f.isEmpty() || !p.startsWith(f, PlatformPaths::pathCaseSensitivity()))
        return false;
    if (p.size() == f.size())
        return true;
    // The root folder already ends with its separator.
    if (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\')))
        return true;
    // The character after the shared prefix must be a separator, else "/data/ab" would count as
    // inside "/data/a".
    const QChar next = p.at(f.size());
    return next == QLatin1Char('/') || next == QLatin1Char('\\');
}

QString pathIdentityKey(const QString &path)
{
    const QString normalized = normalizePathForCompare(path);
    return PlatformPaths::pathCaseSensitivity() == Qt::CaseInsensitive ? normalized.toCaseFolded()
                                                                       : normalized;
}

bool samePath(const QString &a, const QString &b)
{
    const QString left = pathIdentityKey(a);
    // Two blank paths both give an empty key, which must not make them equal.
    return !left.isEmpty() && left == pathIdentityKey(b);
}
