#include "recovery/recoverymanager.h"

#include "table/model/tablemodel.h"

RecoveryManager::RecoveryManager(TableModel *model, QObject *parent)
    : QObject(parent)
    , tableModel(model)
{
    if (model)
        model->recoveryManager = this;
}

RecoveryManager::~RecoveryManager()
{
    // A model that another manager took over in the meantime keeps that one.
    if (tableModel && tableModel->recoveryManager == this)
        tableModel->recoveryManager = nullptr;
}

void RecoveryManager::beginNewLoad()
{
    snapshots.clear();
    ++loads;
}

bool RecoveryManager::beforeSave(const QString &targetPath)
{
    Q_UNUSED(targetPath);
    return true;
}

void RecoveryManager::afterSave(bool saved, bool visibleOnly)
{
    Q_UNUSED(saved);
    Q_UNUSED(visibleOnly);
}

void RecoveryManager::filepathChanged() { }

void RecoveryManager::updateState(int undoIndex, const QString &signature)
{
    stateUndoIndex = undoIndex;
    this->signature = signature;
}
