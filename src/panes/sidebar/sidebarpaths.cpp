/*
 * Normalises paths and tests file names against wildcard filters.
 */
#include "panes/sidebar/sidebarpaths.h"

#include <QDir>
#include <QFileInfo>

QString normalizedPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return QDir::cleanPath(info.exists() ? info.absoluteFilePath() : path);
}

bool matchesNameFilters(const QString &fileName, const QStringList &filters)
{
    if (filters.isEmpty() || filters.contains(QLatin1String("*"))
        || filters.contains(QLatin1String("*.*")))
        return true;
    // "README" has an empty suffix and ".gitignore" an empty complete base name, so both pass;
    // "a.txt" has neither and goes on to the wildcards.
    if (filters.contains(QLatin1String("*."))) {
        const QFileInfo info(fileName);
        if (info.suffix().isEmpty() || info.completeBaseName().isEmpty())
            return true;
    }
    return QDir::match(filters, fileName);
}
