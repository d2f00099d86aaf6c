#pragma once

#include "table/model/tablemodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Keeps the crash-recovery snapshots of one table view's table. It registers itself with the
// view's model for its whole life, and the model tells it about loads, saves and path changes.
class RecoveryManager : public QObject, public TableRecoveryHooks
{
    Q_OBJECT

public:
    explicit RecoveryManager(TableModel *model, QObject *parent = nullptr);
    ~RecoveryManager() override;

    void beginNewLoad() override;
    bool beforeSave(const QString &targetPath) override;
    void afterSave(bool saved, bool visibleOnly) override;
    void filepathChanged() override;

    // The view calls this after every change of its undo history or clean state; snapshots
    // will be scheduled from here, so far the state is only kept.
    void updateState(int undoIndex, const QString &signature);
    int undoIndex() const { return stateUndoIndex; }
    const QString &stateSignature() const { return signature; }

    // From the Auto-Save Recovery Snapshot setting, whose default is on.
    void setEnabled(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }

    TableModel *model() const { return tableModel.data(); }
    int loadCount() const { return loads; }
    const QStringList &snapshotPaths() const { return snapshots; }

private:
    QPointer<TableModel> tableModel;
    int loads = 0;
    QStringList snapshots;
    int stateUndoIndex = 0;
    QString signature;
    bool enabled = true;

    // Process-wide: a recovery task is writing or restoring snapshots, so checks of files
    // changed outside wait for it. No task runs yet, so it stays false until tasks exist.
public:
    static bool isRecoveryOperationRunning() { return recoveryOperationRunning; }
    static void setRecoveryOperationRunning(bool running) { recoveryOperationRunning = running; }

private:
    static inline bool recoveryOperationRunning = false;
};
