/*
 * Probes the folder for the plain name, then for numbered ones from 2 up, and returns the first
 * path where nothing exists.
 */
#include "core/uniquefilepath.h"

#include <QDir>
#include <QFileInfo>

QString uniqueFilePath(const QString &folder, const QString &baseName, const QString &suffix)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(baseName + suffix);
    for (qint64 counter = 2; QFileInfo::exists(candidate); ++counter)
        candidate = dir.filePath(
            QStringLiteral("%1 %2%3").arg(baseName, QString::number(counter), suffix));
    return QDir::cleanPath(candidate);
}
