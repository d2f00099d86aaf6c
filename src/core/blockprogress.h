#pragma once

#include "core/threadpool.h"

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>

class QThread;
class Worker;

// Cancel and progress of one job whose work is split over the pool's threads: every thread
// adds the work it finished and polls the job's cancel flag; only the job's own thread, the
// one that made it, emits progress, through the worker's throttled path, as the sum of all
// finished work: when it advances, and while it waits in ThreadPool::runBlocks for the
// blocks of others (see ThreadPool::WaitingReport), where a cancel stops them all as well.
class BlockProgress
{
public:
    BlockProgress(Worker *worker, qint64 total, qint64 alreadyDone = 0);
    // For a job that only has a progress callback, which may not be called from another
    // thread: the job's own thread hands it from + (to - from) * the finished share at every
    // advance, and a false answer stops every thread.
    BlockProgress(std::function<bool(float)> progress, qint64 total, float from, float to);

    // Adds units of finished work; false once the job is cancelled, on every thread.
    bool advance(qint64 units);
    // Stops every thread at its next advance, as a cancel does.
    void stop() { stopped.store(true); }
    bool isStopped() const { return stopped.load(); }

private:
    void reportWaiting();

    Worker *worker = nullptr;
    std::function<bool(float)> callback;
    float from = 0.0f;
    float to = 1.0f;
    QThread *owner;
    qint64 total;
    std::atomic<qint64> done;
    std::atomic_bool stopped { false };
    // Read by the owner alone: the sum it last handed on, and, since a callback, unlike the
    // worker, may report at every call, when a wait may next hand it one.
    qint64 shown = -1;
    std::chrono::steady_clock::time_point nextCallbackReport;
    // Last, so that it ends before everything it reads.
    ThreadPool::WaitingReport waiting { [this] { reportWaiting(); } };
};

// One thread's share of a BlockProgress, added a step at a time, so that the threads rarely
// meet on its counter.
class BlockProgressBatch
{
public:
    explicit BlockProgressBatch(BlockProgress &progress, qint64 step = 4096)
        : progress(progress)
        , step(step)
    { }

    // False once the job stopped; it may have stopped a step earlier.
    bool add(qint64 units = 1)
    {
        pending += units;
        return pending < step || flush();
    }
    bool flush()
    {
        const qint64 units = pending;
        pending = 0;
        return progress.advance(units);
    }

private:
    BlockProgress &progress;
    qint64 step;
    qint64 pending = 0;
};
