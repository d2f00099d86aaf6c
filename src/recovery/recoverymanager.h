#pragma once

#include "core/recoveryfiles.h"
#include "recovery/recoveryrecord.h"
#include "table/model/tablemodel.h"

#include <QList>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A recovery operation run on the task thread; it reports failure by throwing and should stop
// (normally by throwing "Recovery operation canceled.") once its progress callback says false.
using RecoveryTask = std::function<void(const RecoveryProgressCallback &progress)>;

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

    // How two paths are compared: the canonical path (the absolute one for a file that does not
    // exist), case-folded only where the file system folds case.
    static QString pathKey(const QString &path);
    // The path itself when free, else the first "_2", "_3", … before its last suffix that is.
    static QString uniqueFilePath(const QString &path);

    // The restorable tables of the registry, in its order. Entries whose files are gone are
    // removed on the way, but nothing is decided about files in a folder that cannot be reached
    // now (a drive not mounted): those entries stay for a later listing. Throws RecoveryError
    // when the registry cannot be read or written.
    static QList<RecoveryRecord> records();
    // Removes the record's files and entry; false with the reason otherwise.
    static bool discardRecord(const RecoveryRecord &record, QString *error = nullptr);

    // Whether the recovery window opens by itself at start-up.
    static bool showAtStartup();
    static bool setShowAtStartup(bool show, QString *error = nullptr);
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
    // changed outside wait for it, and no second task starts. GUI thread only.
public:
    static bool isTaskRunning() { return recoveryOperationRunning; }
    static bool isRecoveryOperationRunning() { return recoveryOperationRunning; }
    static void setRecoveryOperationRunning(bool running) { recoveryOperationRunning = running; }

    // Runs the task on a worker thread while this thread waits behind a progress dialog (shown
    // only once the task has run 1.5 s) and the user's input to every other window is blocked.
    // True when the task ended without an error. error gets the error text (empty on success);
    // cancelled tells whether the user pressed Cancel and the task then failed, so a caller can
    // stay silent on a cancel. One task at a time in the whole process; GUI thread only.
    static bool runTask(QWidget *parent, const QString &label, const RecoveryTask &task,
                        QString *error = nullptr, bool *cancelled = nullptr);

private:
    static inline bool recoveryOperationRunning = false;
};
