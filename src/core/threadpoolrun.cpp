#include "core/threadpoolrun.h"

#include "core/threadhandoff.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

std::atomic_int forcedThreads { 0 };
// The pool's own queue orders a task after its start(); this names it for the sanitizer.
const char poolQueue = 0;

// Shared with the pool tasks, which may begin after run has returned: such a task finds no
// job left and touches nothing but this.
struct Batch
{
    std::function<void(int)> job;
    int count = 0;
    std::atomic_int next { 0 };
    std::atomic_bool failed { false };
    std::mutex lock;
    std::condition_variable doneChanged;
    int done = 0;
    std::exception_ptr error;

    // Takes jobs until none is left; true when it ran at least one.
    bool work(const std::function<void()> *idle)
    {
        bool ran = false;
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count)
                return ran;
            ran = true;
            if (!failed.load()) {
                try {
                    job(i);
                } catch (...) {
                    std::lock_guard<std::mutex> guard(lock);
                    if (!error)
                        error = std::current_exception();
                    failed.store(true);
                }
            }
            {
                std::lock_guard<std::mutex> guard(lock);
                ++done;
            }
            doneChanged.notify_all();
            if (idle && *idle)
                (*idle)();
        }
    }
};

} // namespace

int ThreadPoolRun::threadCount()
{
    const int forced = forcedThreads.load();
    if (forced > 0)
        return forced;
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

void ThreadPoolRun::setThreadCount(int threads)
{
    forcedThreads.store(std::max(0, threads));
}

void ThreadPoolRun::run(int count, const std::function<void(int)> &job,
                        const std::function<void()> &idle)
{
    if (count <= 0)
        return;
    auto batch = std::make_shared<Batch>();
    batch->job = job;
    batch->count = count;
    const int helpers = std::min(threadCount(), count) - 1;
    for (int i = 0; i < helpers; ++i) {
        std::function<void()> task = [batch] {
            ThreadHandoff::receiveAt(&poolQueue);
            batch->work(nullptr);
        };
        // After the task is made: everything it holds was written before the hand-off.
        ThreadHandoff::publishAt(&poolQueue);
        QThreadPool::globalInstance()->start(std::move(task));
    }
    batch->work(&idle);
    std::unique_lock<std::mutex> guard(batch->lock);
    while (batch->done < count) {
        if (idle) {
            batch->doneChanged.wait_for(guard, std::chrono::milliseconds(100));
            guard.unlock();
            idle();
            guard.lock();
        } else {
            batch->doneChanged.wait(guard);
        }
    }
    if (batch->error)
        std::rethrow_exception(batch->error);
}
