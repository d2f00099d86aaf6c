#pragma once

#include <QThread>

#include <memory>

class QMutex;
class Worker;

// The thread a waiting analysis tab runs its worker on, with the cancel flag and mutex the tab
// and the worker share. stop() cancels the running job at its next check, waits for the
// thread without a time limit and deletes the worker, so a tab that calls it first in its
// destructor is never read from, nor answered, once it is gone.
class AnalysisWorkerThread
{
public:
    AnalysisWorkerThread();
    ~AnalysisWorkerThread();
    AnalysisWorkerThread(const AnalysisWorkerThread &) = delete;
    AnalysisWorkerThread &operator=(const AnalysisWorkerThread &) = delete;

    const std::shared_ptr<bool> &cancelFlag() const { return flag; }
    const std::shared_ptr<QMutex> &cancelMutex() const { return mutex; }
    // Written under the mutex, as the worker reads it.
    void setCanceled(bool canceled);

    // Moves the worker, made without a parent and with this flag and mutex, to the thread,
    // which owns it from now on, and starts the thread.
    void start(Worker *worker);
    void stop();
    QThread *thread() { return &runner; }

private:
    std::shared_ptr<bool> flag;
    std::shared_ptr<QMutex> mutex;
    QThread runner;
    Worker *owned = nullptr;
};
