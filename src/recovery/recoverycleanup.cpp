#include "recovery/recoverycleanup.h"

#include "core/recoveryerror.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>

void cleanupStaleRecoveryFiles(const QString &folder, bool includeRegistryFiles)
{
    QStringList filters { QStringLiteral("*.zbrx-recovery.??????"),
                          QStringLiteral("*.zbrx-recovery-base.??????"),
                          QStringLiteral("*.zbrx-recovery.lock"),
                          QStringLiteral("*.zbrx-recovery-base.lock") };
    if (includeRegistryFiles)
        filters << QStringLiteral("unsaved_*.csv.??????") << QStringLiteral("unsaved_*.csv.lock")
                << QStringLiteral("index.json.??????") << QStringLiteral("index.json.lock");

    static const QRegularExpression snapshotLeftover(
        QStringLiteral("^(.+\\.zbrx-recovery(?:-base)?)\\.(?:[A-Za-z0-9]{6}|lock)$"));
    static const QRegularExpression registryLeftover(
        QStringLiteral("^((?:unsaved_[0-9]{8}_[0-9]{6}(?:_[0-9]+)?\\.csv)|index\\.json)\\.(?:[A-Za-"
                       "z0-9]{6}|lock)$"));

    const QDir dir(folder);
    const QStringList names
        = dir.entryList(filters, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QString &name : names) {
        QRegularExpressionMatch match = snapshotLeftover.match(name);
        if (!match.hasMatch() && includeRegistryFiles)
            match = registryLeftover.match(name);
        if (!match.hasMatch())
            continue;
        // Only a writer that still runs holds the lock; one that crashed left it to be taken.
        QLockFile lock(dir.filePath(match.captured(1)) + QLatin1String(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        if (!name.endsWith(QLatin1String(".lock")))
            QFile::remove(dir.filePath(name));
    }
}

void cleanupRecoveryFolders(const QStringList &filePaths)
{
    const QString recoveryFolder = recoveryFolderPath();
    QStringList folders { recoveryFolder };
    for (const QString &path : filePaths) {
        if (!path.isEmpty())
            folders << QFileInfo(path).absolutePath();
    }
    try {
        const QJsonArray files = readRegistry();
        for (const QJsonValue &value : files) {
            const RecoveryRecord record = recordFromJson(value.toObject());
            for (const QString &path : { record.snapshot, record.baseline }) {
                if (!path.isEmpty())
                    folders << QFileInfo(path).absolutePath();
            }
        }
    } catch (const RecoveryError &) {
        // The listing reports an unreadable registry; its folders are simply not visited.
    }

    const QString recoveryKey = RecoveryManager::pathKey(recoveryFolder);
    QSet<QString> done;
    for (const QString &folder : std::as_const(folders)) {
        const QString key = RecoveryManager::pathKey(folder);
        if (done.contains(key))
            continue;
        done.insert(key);
        cleanupStaleRecoveryFiles(folder, key == recoveryKey);
    }
}
