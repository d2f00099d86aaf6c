// Keeping a snapshot valid across saves (which overwrite the bytes it refers to) and renames
// (which move them).

#include "recovery/recoverymanager.h"

#include "core/recoveryerror.h"
#include "recovery/recoveryfileops.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryregistry.h"
#include "recovery/recoveryviewinterface.h"
#include "table/storage/editabledatacontainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String snapshotSuffix(".zbrx-recovery");
const QLatin1String baselineSuffix("-base");

} // namespace

bool RecoveryManager::beforeSave(const QString &targetPath)
{
    saveTarget = targetPath;
    stopBackgroundSnapshots();
    if (isTaskRunning()) {
        if (tableModel)
            tableModel->tableData.saveError = tr("A recovery operation is already in progress.");
        return false;
    }
    if (!enabled || !tableModel || tableModel->previewMode)
        return true;
    QString &saveError = tableModel->tableData.saveError;

    pendingSaveError.clear();
    syncContainer();
    // The snapshot and its baseline serve only a table that has a snapshot on disk: without
    // one there is nothing they could restore, and the save, which replaces the file only once
    // it is whole, leaves either the old file or one that holds every change. Nothing is
    // written for recovery then, not even the registry; the next snapshot keeps the baseline
    // itself, from the bytes the storage still holds.
    if (!container || rec.snapshot.isEmpty() || !QFileInfo::exists(rec.snapshot)) {
        if (container)
            container->preserveBeforeSave = false;
        saving = true;
        return true;
    }

    try {
        ensureRecoveryPaths();
        if (stateSignature() != lastSnapshotSignature) {
            QString error;
            bool cancelled = false;
            // Put off by a busy table (an undo group open around the save), the refresh is not
            // a refusal: the save goes ahead and the snapshot is dealt with after it.
            if (!snapshotNow(&error, &cancelled)) {
                if (cancelled) {
                    saveError = tr("Recovery operation canceled.");
                    return false;
                }
                pendingSaveError = error;
            }
        }
    } catch (const RecoveryError &failure) {
        pendingSaveError = failure.message();
    }
    if (!container) {
        saving = true;
        return true;
    }

    EditableDataContainer *storage = container.data();
    const RecoveryTask preserve = [storage](const RecoveryProgressCallback &progress) {
        storage->preserveRecoveryBaseline(progress);
    };
    const QString label = tr("Preserving recovery source...");
    QString error;
    bool cancelled = false;
    if (!runTask(dialogParent(), label, preserve, &error, &cancelled)) {
        if (cancelled) {
            saveError = error;
            return false;
        }
        // The baseline cannot go beside the file (a read-only folder): another place keeps it.
        QString folder = recoveryFolderPath();
        if (!targetPath.isEmpty()) {
            const QString targetFolder = QFileInfo(targetPath).absolutePath();
            if (targetFolder != QFileInfo(rec.baseline).absolutePath())
                folder = targetFolder;
        }
        if (!QDir().mkpath(folder)) {
            pendingSaveError = error;
        } else {
            const QString oldBaseline = rec.baseline;
            rec.baseline = uniqueFilePath(folder + QLatin1Char('/') + rec.id + snapshotSuffix)
                + baselineSuffix;
            storage->setRecoveryBaselinePaths(rec.snapshot, rec.baseline);
            QString secondError;
            bool secondCancelled = false;
            if (runTask(dialogParent(), label, preserve, &secondError, &secondCancelled)) {
                try {
                    updateRegistry(rec, false);
                } catch (const RecoveryError &failure) {
                    secondError = failure.message();
                }
            } else {
                rec.baseline = oldBaseline;
                storage->setRecoveryBaselinePaths(rec.snapshot, oldBaseline);
            }
            if (secondCancelled) {
                saveError = secondError;
                return false;
            }
            if (!secondError.isEmpty())
                pendingSaveError = secondError;
        }
    }
    // The baseline is in place or its failure is known: the storage's save must not try again.
    storage->preserveBeforeSave = false;
    saving = true;
    return true;
}

void RecoveryManager::afterSave(bool saved, bool visibleOnly)
{
    Q_UNUSED(visibleOnly);
    saving = false;
    if (container && attached)
        container->preserveBeforeSave = mayPreserveBaseline();
    // A save under another name that leaves the table on its own file wrote a copy.
    const bool copy = saved && !saveTarget.isEmpty() && container
        && pathKey(container->filePath()) != pathKey(saveTarget);
    saveTarget.clear();

    if (!saved || copy) {
        if (enabled && !pendingSaveError.isEmpty())
            reportSnapshotFailure(
                copy ? tr("The file was saved, but its recovery snapshot could not be "
                          "updated.\n\n%1")
                           .arg(pendingSaveError)
                     : pendingSaveError);
    } else if (enabled && tableModel) {
        const bool streamEdit = tableModel->fileHandlingMode == STREAM_EDIT;
        if (!clearSnapshot(!streamEdit)) {
            // The next listing deletes what is left.
            try {
                updateRegistry(rec, false, true);
            } catch (const RecoveryError &) { }
            forgetActivePaths();
            rec = RecoveryRecord();
            if (container)
                container->setRecoveryBaselinePaths(QString(), QString());
        }
        // A stream-edit table now reads the file it saved, which is its baseline from here on.
        if (streamEdit && container)
            container->setRecoveryBaselinePaths(QString(), QString());

        const QString newSource
            = container ? absoluteFilePathOrEmpty(container->filePath()) : QString();
        if (!rec.id.isEmpty() && !newSource.isEmpty() && newSource != rec.source) {
            const QString oldBaseline = rec.baseline;
            activeSnapshotPaths().remove(rec.snapshot);
            rec.snapshot = uniqueFilePath(newSource + snapshotSuffix);
            activeSnapshotPaths().insert(rec.snapshot);
            rec.baseline = rec.snapshot + baselineSuffix;
            if (QFileInfo::exists(oldBaseline) && !QFile::rename(oldBaseline, rec.baseline))
                rec.baseline = oldBaseline;
            rec.source = newSource;
            container->setRecoveryBaselinePaths(rec.snapshot, rec.baseline);
            try {
                updateRegistry(rec, !QFileInfo::exists(rec.baseline));
            } catch (const RecoveryError &) { }
        }

        if (container) {
            containerResetCount = container->resetCount();
            QJsonObject parameters = currentFileParameters();
            parameters.insert(QLatin1String("delimiter_open"),
                              parameters.value(QLatin1String("delimiter_save")));
            lastSavedParameters = parameters;
        }
        lastSnapshotSignature = stateSignature();
        indexAtLastSnapshot = undoIndex();
        pendingTimer.invalidate();
        failureTimer.invalidate();
        if (!pendingSaveError.isEmpty())
            reportSnapshotFailure(
                tr("The file was saved, but its recovery snapshot could not be updated.\n\n%1")
                    .arg(pendingSaveError));
    }
    pendingSaveError.clear();
}

void RecoveryManager::filepathChanged()
{
    stopBackgroundSnapshots();
    if (rec.id.isEmpty() || !tableModel || !container || isTaskRunning())
        return;
    const QString newSource = absoluteFilePathOrEmpty(container->filePath());
    if (newSource == rec.source)
        return;
    rec.source = newSource;
    try {
        updateRegistry(rec, false);
    } catch (const RecoveryError &failure) {
        showRecoveryWindowError(failure.message());
        return;
    }
    if (newSource.isEmpty())
        return;

    const RecoveryRecord old = rec;
    RecoveryRecord moved = rec;
    moved.snapshot = uniqueFilePath(newSource + snapshotSuffix);
    moved.baseline = moved.snapshot + baselineSuffix;
    bool done = false;
    const RecoveryTask move = [&](const RecoveryProgressCallback &progress) {
        if (QFileInfo::exists(old.baseline))
            copyRecoveryFile(old.baseline, moved.baseline, progress);
        if (QFileInfo::exists(old.snapshot))
            copyRecoveryFile(old.snapshot, moved.snapshot, progress);
        updateRegistry(moved, false);
        // Only once the registry names the copies may the originals go.
        done = true;
        deleteRecoveryFile(old.snapshot);
        deleteRecoveryFile(old.baseline);
    };
    QString error;
    const bool ok = runTask(dialogParent(), tr("Moving recovery files..."), move, &error);
    if (done) {
        activeSnapshotPaths().remove(rec.snapshot);
        rec.snapshot = moved.snapshot;
        rec.baseline = moved.baseline;
        activeSnapshotPaths().insert(rec.snapshot);
        container->setRecoveryBaselinePaths(rec.snapshot, rec.baseline);
    } else {
        QFile::remove(moved.snapshot);
        QFile::remove(moved.baseline);
    }
    if (!ok)
        showRecoveryWindowError(error);
}
