#pragma once

#include <QtGlobal>

#include <atomic>

class QThread;
class Worker;

// Cancel and progress of one job whose work is split over the pool's threads: every thread
// adds the work it finished and polls the job's cancel flag; only the job's own thread emits
// progress, through the worker's throttled path, as the sum of all finished work.
class BlockProgress
{
public:
    BlockProgress(Worker *worker, qint64 total, qint64 alreadyDone = 0);

    // Adds units of finished work; false once the job is cancelled, on every thread.
    bool advance(qint64 units);
    // Stops every thread at its next advance, as a cancel does.
    void stop() { stopped.store(true); }
    bool isStopped() const { return stopped.load(); }

private:
    Worker *worker;
    QThread *owner;
    qint64 total;
    std::atomic<qint64> done;
    std::atomic_bool stopped { false };
};
