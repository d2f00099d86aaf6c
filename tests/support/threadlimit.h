#pragma once

#include "core/threadpool.h"

// Gives the pool at least the threads a test needs, on a machine with fewer cores too, and
// restores every core when it goes.
class AtLeastThreads
{
public:
    explicit AtLeastThreads(int threads)
        : raised(ThreadPool::threadCount() < threads)
    {
        if (raised)
            ThreadPool::setThreadLimit(threads);
    }
    ~AtLeastThreads()
    {
        if (raised)
            ThreadPool::setThreadLimit(0);
    }
    AtLeastThreads(const AtLeastThreads &) = delete;
    AtLeastThreads &operator=(const AtLeastThreads &) = delete;

private:
    bool raised;
};
