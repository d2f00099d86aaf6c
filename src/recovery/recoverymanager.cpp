#include "recovery/recoverymanager.h"

#include "core/recoveryerror.h"
#include "recovery/recoverybackgroundtask.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryregistry.h"
#include "recovery/recoveryviewinterface.h"
#include "table/model/tablemodel.h"
#include "table/storage/editabledatacontainer.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <algorithm>

namespace {

QList<RecoveryManager *> &liveManagers()
{
    static QList<RecoveryManager *> managers;
    return managers;
}

// Every table's manager looks again each second, all on one timer: a timer each kept a thousand
// entries in the thread's timer list, and every timer started on the thread (dozens for each
// table that loads) walked past them all. The managers take their checks in turn, a few each
// tick, so that a thousand tables' checks do not all fall into one turn of the loop.
constexpr int shortestCheckTickMs = 50;

int checkTickMs()
{
    const qsizetype count = std::max<qsizetype>(liveManagers().size(), 1);
    return int(std::max<qsizetype>(RecoveryManager::checkIntervalMs / count, shortestCheckTickMs));
}

struct SharedCheck
{
    QPointer<QTimer> timer;
    // Where the turns of the live managers go on at the next tick.
    qsizetype nextManager = 0;

    void start();
    void stopWhenUnused();
    void checkInTurn();
};

SharedCheck &sharedCheck()
{
    static SharedCheck check;
    return check;
}

void SharedCheck::checkInTurn()
{
    const QList<RecoveryManager *> &live = liveManagers();
    if (live.isEmpty())
        return;
    const int tick = checkTickMs();
    const qsizetype due
        = std::max<qsizetype>(1,
                              (live.size() * tick + RecoveryManager::checkIntervalMs - 1)
                                  / RecoveryManager::checkIntervalMs);
    // A check may end a snapshot, and with it whatever the snapshot held.
    QList<QPointer<RecoveryManager>> checked;
    for (qsizetype i = 0; i < due && i < live.size(); ++i) {
        if (nextManager >= live.size())
            nextManager = 0;
        checked.append(live.at(nextManager++));
    }
    for (const QPointer<RecoveryManager> &manager : checked) {
        if (manager)
            manager->maybeSnapshot();
    }
    // Managers that came or went meanwhile are counted at the next tick.
    if (timer && timer->interval() != tick)
        timer->setInterval(tick);
}

void SharedCheck::start()
{
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        QObject::connect(timer, &QTimer::timeout, timer, [this] { checkInTurn(); });
    }
    if (!timer->isActive())
        timer->start(checkTickMs());
}

void SharedCheck::stopWhenUnused()
{
    if (liveManagers().isEmpty() && timer)
        timer->stop();
}

} // namespace

RecoveryManager::RecoveryManager(TableModel *model, QObject *parent)
    : QObject(parent)
    , viewObject(parent)
    , viewInterface(dynamic_cast<RecoveryViewInterface *>(parent))
    , tableModel(model)
{
    liveManagers().append(this);
    if (model) {
        model->recoveryManager = this;
        connect(model, &TableModel::loadFinishedSignal, this, &RecoveryManager::onLoadFinished);
    }
    sharedCheck().start();
}

RecoveryManager::~RecoveryManager()
{
    stopBackgroundSnapshot();
    liveManagers().removeAll(this);
    sharedCheck().stopWhenUnused();
    // A model that another manager took over in the meantime keeps that one.
    if (tableModel && tableModel->recoveryManager == this)
        tableModel->recoveryManager = nullptr;
    // The storage may outlive this manager (a model handed to another view); its own saves must
    // not keep writing a baseline nobody will clear.
    if (container) {
        container->preserveBeforeSave = false;
        container->setRecoveryBaselinePaths(QString(), QString());
    }
    // A table closed normally leaves nothing behind; only an improper end does.
    if (!rec.id.isEmpty()) {
        discardRecord(rec);
        forgetActivePaths();
    }
}

const QList<RecoveryManager *> &RecoveryManager::managedViews()
{
    return liveManagers();
}

RecoveryViewInterface *RecoveryManager::view() const
{
    return viewObject ? viewInterface : nullptr;
}

QWidget *RecoveryManager::dialogParent() const
{
    RecoveryViewInterface *v = view();
    return v ? v->recoveryDialogParent() : nullptr;
}

void RecoveryManager::showRecoveryWindowError(const QString &message) const
{
    MsgBox::showMessage(dialogParent(), tr("Recovery Window"), message, QMessageBox::Ok);
}

QStringList RecoveryManager::snapshotPaths() const
{
    if (rec.snapshot.isEmpty() || !QFileInfo::exists(rec.snapshot))
        return {};
    return { rec.snapshot };
}

void RecoveryManager::forgetActivePaths()
{
    activeRecordIds().remove(rec.id);
    activeSnapshotPaths().remove(rec.snapshot);
}

int RecoveryManager::undoIndex() const
{
    RecoveryViewInterface *v = view();
    return v ? v->recoveryUndoIndex() : 0;
}

bool RecoveryManager::mayPreserveBaseline() const
{
    RecoveryViewInterface *v = view();
    return enabled && !(v && v->isRecoveryPreviewMode());
}

bool RecoveryManager::busyForStateTracking() const
{
    // Without its view there is no undo history to follow.
    return !enabled || isTaskRunning() || saving || !tableModel || !view()
        || tableModel->previewMode || tableModel->tableData.loadRunning;
}

bool RecoveryManager::busyForWriting() const
{
    if (busyForStateTracking())
        return true;
    RecoveryViewInterface *v = view();
    return v->isRecoveryPreviewMode() || tableModel->tableData.largeSaveRunning
        || v->isRecoveryUndoGroupOpen();
}

bool RecoveryManager::busyForAutomaticCheck() const
{
    // A job of the table's own reads or writes the storage meanwhile.
    const JobGate &gate = tableModel->tableData.jobGate();
    return busyForWriting() || tableModel->progressDialog || gate.isActive()
        || gate.isHoldingInput() || view()->isRecoveryCellEditActive();
}

QJsonObject RecoveryManager::currentFileParameters() const
{
    return container ? container->fileParametersToJson() : QJsonObject();
}

QString RecoveryManager::stateSignature() const
{
    RecoveryViewInterface *v = view();
    const QByteArray parameters
        = QJsonDocument(currentFileParameters()).toJson(QJsonDocument::Compact);
    return QString::number(generation) + QLatin1Char(':')
        + (v ? v->undoStackSignature() : QString()) + QLatin1Char(':')
        + QString::fromLatin1(
               QCryptographicHash::hash(parameters, QCryptographicHash::Sha256).toHex());
}

void RecoveryManager::syncContainer()
{
    EditableDataContainer *current
        = tableModel ? tableModel->tableData.editableContainer() : nullptr;
    if (!current) {
        container = nullptr;
        return;
    }
    if (tableModel->tableData.loadRunning)
        return;
    if (attached && current->resetCount() != containerResetCount && !saving) {
        // The storage was reloaded: the old snapshot describes other bytes.
        container = current;
        clearSnapshot(false);
        lastSnapshotSignature.clear();
        indexAtLastSnapshot = undoIndex();
        lastSavedParameters = current->fileParametersToJson();
    }
    container = current;
    containerResetCount = current->resetCount();
    attached = true;
    current->preserveBeforeSave = mayPreserveBaseline();
    if (!rec.id.isEmpty())
        current->setRecoveryBaselinePaths(rec.snapshot, rec.baseline);
}

void RecoveryManager::ensureRecoveryPaths()
{
    syncContainer();
    if (!container)
        return;
    if (rec.id.isEmpty()) {
        rec.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        rec.source = absoluteFilePathOrEmpty(container->filePath());
        if (rec.source.isEmpty()) {
            const QString folder = recoveryFolderPath();
            QDir().mkpath(folder);
            rec.snapshot = uniqueFilePath(
                folder + QLatin1String("/unsaved_")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))
                + QLatin1String(".zbrx-recovery"));
        } else {
            rec.snapshot = uniqueFilePath(rec.source + QLatin1String(".zbrx-recovery"));
        }
        rec.baseline = rec.snapshot + QLatin1String("-base");
        activeRecordIds().insert(rec.id);
        activeSnapshotPaths().insert(rec.snapshot);
    }
    rec.source = absoluteFilePathOrEmpty(container->filePath());
    container->setRecoveryBaselinePaths(rec.snapshot, rec.baseline);
    if (lastSavedParameters.isEmpty())
        lastSavedParameters = currentFileParameters();
    updateRegistry(rec, false);
}

void RecoveryManager::setEnabled(bool on)
{
    // A snapshot still being written would otherwise land after its files were cleared, and
    // stay beside the table while recovery is off.
    if (!on)
        stopBackgroundSnapshot();
    if (!on && !rec.id.isEmpty())
        clearSnapshot(true);
    enabled = on;
    if (container && attached)
        container->preserveBeforeSave = mayPreserveBaseline();
    if (!on)
        pendingTimer.invalidate();
    updateState();
}

void RecoveryManager::beginNewLoad()
{
    stopBackgroundSnapshot();
    ++loads;
    resetRecord();
}

void RecoveryManager::resetRecord()
{
    clearSnapshot(false);
    forgetActivePaths();
    rec = RecoveryRecord();
    if (container) {
        container->preserveBeforeSave = false;
        container->setRecoveryBaselinePaths(QString(), QString());
    }
    container = nullptr;
    attached = false;
    resetPending = true;
    lastUndoCount = 0;
    ++generation;
    lastSavedParameters = QJsonObject();
    lastSnapshotSignature.clear();
    pendingTimer.invalidate();
}

void RecoveryManager::onLoadFinished()
{
    if (saving || isTaskRunning())
        return;
    if (!resetPending) {
        EditableDataContainer *current
            = tableModel ? tableModel->tableData.editableContainer() : nullptr;
        if (attached && current && current->resetCount() == containerResetCount) {
            syncContainer();
            updateState();
            return;
        }
        resetRecord();
    }
    resetPending = false;
    syncContainer();
    lastSavedParameters = currentFileParameters();
    lastSnapshotSignature = stateSignature();
    indexAtLastSnapshot = undoIndex();
    pendingTimer.invalidate();
}
