#include "recovery/recoverymanager.h"

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "platform/platformpaths.h"
#include "recovery/recoverycleanup.h"
#include "recovery/recoveryfileops.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QLatin1String showAtStartupKey("show_at_startup");

QString preferencesFilePath()
{
    return recoveryFolderPath() + QLatin1String("/preferences.ini");
}

// Whether the folder that holds the path can be looked into now. A folder that is missing or
// unreadable is typically a drive that is not mounted, and says nothing about the file itself.
bool folderReachable(const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

} // namespace

QString RecoveryManager::pathKey(const QString &path)
{
    const QFileInfo info(path);
    QString key = info.canonicalFilePath();
    if (key.isEmpty())
        key = info.absoluteFilePath();
    if (PlatformPaths::pathCaseSensitivity() == Qt::CaseInsensitive)
        key = key.toCaseFolded();
    return key;
}

QString RecoveryManager::uniqueFilePath(const QString &path)
{
    if (isRecoveryPathFree(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    for (int n = 2;; ++n) {
        QString candidate = stem + QLatin1Char('_') + QString::number(n);
        if (!suffix.isEmpty())
            candidate += QLatin1Char('.') + suffix;
        if (isRecoveryPathFree(candidate))
            return candidate;
    }
}

QList<RecoveryRecord> RecoveryManager::records()
{
    cleanupRecoveryFolders();
    const QJsonArray entries = readRegistry();
    QJsonArray kept;
    QList<RecoveryRecord> listed;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        RecoveryRecord record = recordFromJson(entry);
        if (record.id.isEmpty() || record.snapshot.isEmpty())
            continue;
        if (activeRecordIds().contains(record.id)) {
            kept.append(entry);
            continue;
        }
        const bool discarded = entry.value(QLatin1String("discarded")).toBool(false);
        if (!discarded && !QFileInfo::exists(record.snapshot)) {
            if (!folderReachable(record.snapshot)) {
                kept.append(entry);
                continue;
            }
        }
        if (discarded || !QFileInfo::exists(record.snapshot)) {
            try {
                deleteSnapshotFiles(record);
                deleteRecoveryFile(record.baseline);
            } catch (const RecoveryError &) {
                kept.append(entry);
            }
            continue;
        }
        try {
            record.header = readSnapshotHeader(record.snapshot);
            const QString standalone = standaloneFilePath(record.header);
            if (!standalone.isEmpty()) {
                // An unsaved document's copy lies in the recovery folder; gone, nothing can be
                // restored, but the user is told so and chooses to discard it.
                if (!QFileInfo::exists(standalone))
                    record.message = QCoreApplication::translate(
                        "RecoveryManager",
                        "The copy of this unsaved document is missing. It cannot be restored.");
            } else {
                const bool available
                    = record.header.value(QLatin1String("empty_baseline")).toBool(false)
                    || (!record.baseline.isEmpty() && QFileInfo::exists(record.baseline))
                    || (!record.source.isEmpty() && QFileInfo::exists(record.source));
                // A file moved or deleted since the snapshot leaves the snapshot as the only copy
                // of the edits: it is listed, and the window says that the file is missing. One
                // on a folder that cannot be looked into waits for the folder to come back.
                const bool reachable = (record.source.isEmpty() || folderReachable(record.source))
                    && (record.baseline.isEmpty() || folderReachable(record.baseline));
                if (!available && !reachable) {
                    kept.append(entry);
                    continue;
                }
            }
        } catch (const RecoveryError &error) {
            record.message = error.message();
        }
        kept.append(entry);
        listed.append(record);
    }
    if (kept != entries)
        writeRegistry(kept);
    return listed;
}

bool RecoveryManager::discardRecord(const RecoveryRecord &record, QString *error)
{
    try {
        // Flagged first, so that the next listing finishes a discard that fails halfway.
        updateRegistry(record, false, true);
        deleteSnapshotFiles(record);
        deleteRecoveryFile(record.baseline);
        updateRegistry(record, true);
    } catch (const RecoveryError &failure) {
        if (error)
            *error = failure.message();
        return false;
    }
    if (error)
        error->clear();
    return true;
}

bool RecoveryManager::showAtStartup()
{
    const QString path = preferencesFilePath();
    if (!QFileInfo::exists(path))
        return true;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(showAtStartupKey, true).toBool();
}

bool RecoveryManager::setShowAtStartup(bool show, QString *error)
{
    bool saved = QDir().mkpath(recoveryFolderPath());
    if (saved) {
        QSettings settings(preferencesFilePath(), QSettings::IniFormat);
        settings.setValue(showAtStartupKey, show);
        settings.sync();
        saved = settings.status() == QSettings::NoError;
    }
    if (!saved && error)
        *error = QCoreApplication::translate(
            "RecoveryManager", "The Recovery Window startup preference could not be saved.");
    return saved;
}
