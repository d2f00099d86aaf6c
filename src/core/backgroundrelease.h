#pragma once

#include "core/threadhandoff.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <new>

namespace BackgroundRelease {

// Lets go of what nothing reads any more on a thread of Qt's global pool, which waits for its
// tasks before the program ends: freeing a large structure, or the last handle of a large
// replaced file, then costs the caller nothing. Short of memory for the task, it is let go
// here instead, and so is what comes after the application or the pool has gone: a static's end
// past main started a task on a pool whose threads were ending, and waited for ever. What other
// holders still share is freed where the last of them lets go.
template<typename T> void release(std::shared_ptr<T> held)
{
    if (!held || !QCoreApplication::instance())
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool)
        return;
    try {
        std::function<void()> task = [shared = std::move(held)]() mutable {
            ThreadHandoff::receiveFromPool();
            shared.reset();
        };
        ThreadHandoff::publishToPool();
        pool->start(std::move(task));
    } catch (const std::bad_alloc &) { }
}

template<typename T> void release(std::unique_ptr<T> held)
{
    if (!held)
        return;
    std::shared_ptr<T> shared;
    try {
        shared = std::move(held);
    } catch (const std::bad_alloc &) {
        return;
    }
    release(std::move(shared));
}

} // namespace BackgroundRelease
