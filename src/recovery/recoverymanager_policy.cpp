// When a snapshot is due, and what becomes of it when the table is back in sync.

#include "recovery/recoverymanager.h"

#include "core/recoveryerror.h"
#include "recovery/recoveryfileops.h"
#include "recovery/recoveryquietwait.h"
#include "recovery/recoveryregistry.h"
#include "recovery/recoveryviewinterface.h"
#include "table/storage/editabledatacontainer.h"
#include "ui/msgbox.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

// An open overlay batch is the one state the storage's body writer cannot express.
bool holdsInexpressibleChanges(const EditableDataContainer &container)
{
    return container.overlay.batchDepth() > 0;
}

} // namespace

void RecoveryManager::updateState()
{
    if (busyForStateTracking())
        return;
    syncContainer();
    if (!container)
        return;
    RecoveryViewInterface *v = view();
    const int count = v->recoveryUndoCount();
    if (count == 0 && lastUndoCount > 0)
        ++generation;
    lastUndoCount = count;
    const QString signature = stateSignature();
    const int index = v->recoveryUndoIndex();
    if (v->isUndoStackClean()) {
        if (!rec.id.isEmpty() && QFileInfo::exists(rec.snapshot))
            clearSnapshot(true);
        lastSnapshotSignature = signature;
        indexAtLastSnapshot = index;
        pendingTimer.invalidate();
    } else if (signature == lastSnapshotSignature) {
        pendingTimer.invalidate();
    } else {
        if (!pendingTimer.isValid())
            pendingTimer.start();
        if (std::abs(index - indexAtLastSnapshot) >= undoStepTrigger && !checkQueued) {
            checkQueued = true;
            QTimer::singleShot(0, this, [this] {
                checkQueued = false;
                maybeSnapshot();
            });
        }
    }
}

void RecoveryManager::maybeSnapshot()
{
    if (busyForAutomaticCheck())
        return;
    updateState();
    if (!container)
        return;
    if (holdsInexpressibleChanges(*container) || !pendingTimer.isValid())
        return;
    if (pendingTimer.elapsed() < pendingDelayMs
        && std::abs(undoIndex() - indexAtLastSnapshot) < undoStepTrigger)
        return;
    if (failureTimer.isValid() && failureTimer.elapsed() < failurePauseMs)
        return;
    // A snapshot that was only put off by a busy table is tried again at the next check; a
    // cancel or a failure pauses the policy.
    startBackgroundSnapshot();
}

void RecoveryManager::reportSnapshotFailure(const QString &message)
{
    failureTimer.start();
    if (message.isEmpty() || failureShown)
        return;
    failureShown = true;
    // Shown only once the user pauses: a failure comes while the user works, and a box that
    // opened under typing fingers would be closed by the next Enter before it was read.
    new RecoveryQuietWait(
        [this] {
            RecoveryViewInterface *v = view();
            return v && v->isRecoveryCellEditActive();
        },
        [this, message] {
            MsgBox::showMessage(dialogParent(), tr("Auto-Save Recovery Snapshot"), message,
                                QMessageBox::Ok);
        },
        this);
}

bool RecoveryManager::clearSnapshot(bool keepBaseline)
{
    if (rec.id.isEmpty())
        return true;
    try {
        deleteSnapshotFiles(rec);
        if (keepBaseline) {
            if (!QFileInfo::exists(rec.baseline))
                updateRegistry(rec, true);
        } else {
            deleteRecoveryFile(rec.baseline);
            updateRegistry(rec, true);
        }
    } catch (const RecoveryError &) {
        return false;
    }
    return true;
}
