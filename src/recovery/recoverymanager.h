#pragma once

#include "core/recoveryfiles.h"
#include "recovery/recoveryclock.h"
#include "recovery/recoveryrecord.h"
#include "table/model/tablemodel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class EditableDataContainer;
class RecoveryBackgroundTask;
class QWidget;
class RecoveryViewInterface;
class RecoveryWindowHostInterface;

// A recovery operation run on the task thread; it reports failure by throwing and should stop
// (normally by throwing "Recovery operation canceled.") once its progress callback says false.
using RecoveryTask = std::function<void(const RecoveryProgressCallback &progress)>;

// Keeps the crash-recovery snapshots of one table view's table. Its parent is the view, which it
// reads through RecoveryViewInterface; it registers itself with the view's model for its whole
// life, and the model tells it about loads, saves and path changes.
//
// A snapshot is taken once a change has waited 60 seconds or the undo index moved 20 steps from
// the last snapshot, never while the table is busy, and not within 60 seconds of a failure.
class RecoveryManager : public QObject, public TableRecoveryHooks
{
    Q_OBJECT

public:
    static constexpr qint64 pendingDelayMs = 60000;
    static constexpr qint64 failurePauseMs = 60000;
    static constexpr int undoStepTrigger = 20;
    static constexpr int checkIntervalMs = 1000;

    // The parent, when it is a RecoveryViewInterface, is the view whose table this keeps.
    explicit RecoveryManager(TableModel *model, QObject *parent = nullptr);
    ~RecoveryManager() override;

    // The model starts loading a file: the previous document's record is finished with.
    void beginNewLoad() override;
    // False means: do not save; the reason is in the model's save error text.
    bool beforeSave(const QString &targetPath) override;
    // The model passes whether only the visible cells were written; whether the save wrote a
    // copy is told by the path the table has afterwards.
    void afterSave(bool saved, bool visibleOnly) override;
    void filepathChanged() override;

    // From the Auto-Save Recovery Snapshot setting; off until the view passes it.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    // The view calls this after every change of its undo history or clean state.
    void updateState();
    void resetRecord();
    // The 1 s check and the 20-step trigger.
    void maybeSnapshot();
    // Writes a snapshot now, waiting behind the task's progress dialog. False with an empty
    // error both when nothing could be written (the table is busy) and when the user cancelled;
    // cancelled tells them apart.
    bool snapshotNow(QString *error = nullptr, bool *cancelled = nullptr);
    // Starts writing a snapshot in the background (see RecoveryBackgroundTask); its end is
    // dealt with as snapshotNow's, and a failure is reported. False when none was started.
    bool startBackgroundSnapshot();
    bool isBackgroundSnapshotRunning() const;
    // Every background snapshot of the process is put off, to be taken again later, so that
    // a recovery task the user asked for (a save, the recovery window) runs at once.
    static void stopBackgroundSnapshots();
    void reportSnapshotFailure(const QString &message);
    bool clearSnapshot(bool keepBaseline);
    void syncContainer();
    // Throws RecoveryError.
    void ensureRecoveryPaths();
    QJsonObject currentFileParameters() const;
    QString stateSignature() const;

    TableModel *model() const { return tableModel.data(); }
    RecoveryViewInterface *view() const;
    const RecoveryRecord &record() const { return rec; }
    const QJsonObject &lastSavedFileParameters() const { return lastSavedParameters; }
    void setLastSavedFileParameters(const QJsonObject &parameters)
    {
        lastSavedParameters = parameters;
    }
    bool isChangePending() const { return pendingTimer.isValid(); }
    int loadCount() const { return loads; }
    // The snapshot files this manager has on disk now.
    QStringList snapshotPaths() const;

    // The managers alive in this process, one per table view. GUI thread only.
    static const QList<RecoveryManager *> &managedViews();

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

    // Writes the record's recovered table to target (gzip-compressed for a "gz" suffix) in the
    // orientation it was saved in; target is replaced only by a complete file. Runs inside a
    // task; throws RecoveryError.
    static void writeRecoveredFile(const RecoveryRecord &record, const QString &target,
                                   const RecoveryProgressCallback &progress);

    // Opens the record's unsaved document again in a new untitled table of the window.
    static bool openUnsaved(RecoveryWindowHostInterface *window, const RecoveryRecord &record,
                            QString *error = nullptr, bool *cancelled = nullptr);
    // Opens a recovered (or the last saved) file with the parameters the snapshot recorded; a
    // table already showing it is only activated.
    static void openRecoveredFile(RecoveryWindowHostInterface *window, const QString &path,
                                  const QJsonObject &header, bool recovered);
    static void applyRecoveredViewState(RecoveryViewInterface *view,
                                        const QJsonObject &parameters, const QJsonObject &header,
                                        bool recovered);
    static bool isOpenWithUnsavedChanges(const QString &path);
    // Closes every clean table of the path; false, naming the path, when one has unsaved
    // changes, and false without a message when a window keeps a table open.
    static bool closeFileForRecovery(const QString &path, QString *error = nullptr);

    // Whether the recovery window opens by itself at start-up.
    static bool showAtStartup();
    static bool setShowAtStartup(bool show, QString *error = nullptr);

private:
    struct SnapshotPlan;
    // The header and the task of a snapshot of the table as it is now; null with the reason in
    // error (empty when the table is only busy).
    std::shared_ptr<SnapshotPlan> planSnapshot(QString *error);
    bool finishSnapshot(const SnapshotPlan &plan, bool written, QString failure,
                        bool userCancelled, QString *error, bool *cancelled);
    // A background snapshot must not read a storage that a load, a save or the end of the view
    // takes.
    void stopBackgroundSnapshot();
    // Whether the table still reads its loaded bytes from its source file, which is then the
    // snapshot's baseline itself.
    bool readsItsSource() const;
    // The first part of a background snapshot of a table with a source file: the baseline copy
    // and the digest of the loaded bytes, which no edit changes, so the user's input goes on
    // meanwhile. False when none is needed or none could start.
    bool startBaselineWork();

    void onLoadFinished();
    bool busyForStateTracking() const;
    bool busyForWriting() const;
    bool busyForAutomaticCheck() const;
    int undoIndex() const;
    // Whether the storage's own saves may keep the baseline by themselves.
    bool mayPreserveBaseline() const;
    QWidget *dialogParent() const;
    void showRecoveryWindowError(const QString &message) const;
    void forgetActivePaths();

    QPointer<QObject> viewObject;
    RecoveryViewInterface *viewInterface = nullptr;
    QPointer<TableModel> tableModel;
    QPointer<EditableDataContainer> container;
    RecoveryClock::Mark pendingTimer;
    RecoveryClock::Mark failureTimer;
    RecoveryRecord rec;
    QJsonObject lastSavedParameters;
    QString lastSnapshotSignature;
    QString pendingSaveError;
    // The target of the save between beforeSave and afterSave, to tell a copy.
    QString saveTarget;
    int indexAtLastSnapshot = 0;
    int lastUndoCount = 0;
    quint64 generation = 0;
    quint64 containerResetCount = 0;
    bool enabled = false;
    bool attached = false;
    bool failureShown = false;
    bool saving = false;
    bool resetPending = false;
    bool checkQueued = false;
    int loads = 0;
    std::unique_ptr<RecoveryBackgroundTask> background;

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

    // Test seam: the next task with this label runs as if the user had pressed Cancel the moment
    // it started, so a cancel can be shown on tasks that end long before any dialog appears.
    static void cancelNextTaskForTesting(const QString &label) { cancelNextTaskLabel = label; }
    // Test seam: while held, a background snapshot that has taken what it writes waits before
    // writing it (a stop still ends it), so that a test can change the table meanwhile.
    static void holdSnapshotWritesForTesting(bool hold);
    // Whether a snapshot waits there now.
    static bool isSnapshotWriteHeldForTesting();
    // Whether the seam is set for this label; it is used up then.
    static bool takeCancelNextTaskForTesting(const QString &label)
    {
        if (cancelNextTaskLabel.isEmpty() || cancelNextTaskLabel != label)
            return false;
        cancelNextTaskLabel.clear();
        return true;
    }

private:
    static inline bool recoveryOperationRunning = false;
    static inline QString cancelNextTaskLabel;
};
