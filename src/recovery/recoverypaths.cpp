#include "recovery/recoverypaths.h"

#include "core/recoveryerror.h"
#include "core/utilities_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QLatin1String snapshotSuffix(".zbrx-recovery");

} // namespace

QString recoveryFolderPath()
{
    return Utilities::appDataLocation() + QLatin1String("/recovery");
}

QString absoluteFilePathOrEmpty(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

bool isRecoveryPathFree(const QString &path)
{
    if (QFileInfo::exists(path))
        return false;
    if (path.endsWith(snapshotSuffix)
        && (QFileInfo::exists(path + QLatin1String("-base"))
            || activeSnapshotPaths().contains(path)))
        return false;
    return true;
}

QString standaloneFilePath(const QJsonObject &header)
{
    const QString path = header.value(QLatin1String("standalone_file")).toString();
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (info.absolutePath() != QFileInfo(recoveryFolderPath()).absoluteFilePath()
        || !info.fileName().startsWith(QLatin1String("unsaved_")))
        throw RecoveryError(QCoreApplication::translate(
            "Recovery", "The recovery snapshot contains an invalid file location."));
    return path;
}

QSet<QString> &activeRecordIds()
{
    static QSet<QString> ids;
    return ids;
}

QSet<QString> &activeSnapshotPaths()
{
    static QSet<QString> paths;
    return paths;
}
