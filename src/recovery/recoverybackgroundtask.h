#pragma once

#include "recovery/recoverymanager.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class RecoveryInputBlocker;

// A recovery task on a thread of its own while the GUI thread goes on with its own loop: no
// dialog and no nested loop, so the window keeps painting and running its timers. A task that
// reads what an edit changes has the user's input held meanwhile, which then reaches its
// receivers in the order it came once the task is over: nothing typed or clicked can change
// the table under it. It counts as the one recovery task of the process for as long as it
// runs. GUI thread only.
class RecoveryBackgroundTask : public QObject
{
    Q_OBJECT

public:
    // Gets the task's error text (empty on success), whether it was cancelled and whether that
    // was stop()'s doing.
    using Finished = std::function<void(const QString &error, bool cancelled, bool stopped)>;

    explicit RecoveryBackgroundTask(QObject *parent = nullptr);
    // Stops a running task first.
    ~RecoveryBackgroundTask() override;

    // False, with nothing started, while another recovery task runs (error then says so).
    // label is the one the blocking runner would show; its test seam cancels here too.
    bool start(const QString &label, RecoveryTask task, bool holdInput, Finished finished,
               QString *error = nullptr);
    bool isRunning() const { return thread != nullptr; }
    // Asks the task to stop at its next progress call, waits for it to end and runs the
    // finished callback. False when nothing was running.
    bool stop();

    // The task's body with every exception turned into the error text, empty on success.
    static QString runCatching(const RecoveryTask &task, const RecoveryProgressCallback &progress);

private:
    void onThreadFinished();
    void endRun(bool stopped);

    std::unique_ptr<QThread> thread;
    QPointer<RecoveryInputBlocker> blocker;
    std::shared_ptr<std::atomic<int>> cancelFlag;
    std::shared_ptr<QString> errorText;
    Finished finishedCallback;
};
