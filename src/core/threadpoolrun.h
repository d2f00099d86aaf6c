#pragma once

#include <functional>

// Splits work over the one process-wide thread pool. The calling thread takes jobs too, so a
// caller that is itself a pool thread never waits for a free one, and every job has run when
// run returns.
class ThreadPoolRun
{
public:
    // Threads a split should use: the pool's size, or what setThreadCount forced.
    static int threadCount();
    // 0 goes back to the pool's size; 1 keeps every split on the calling thread.
    static void setThreadCount(int threads);

    // Runs job(0) .. job(count - 1), each once, on up to threadCount() threads. idle runs on
    // the calling thread only: after each job it ran and about every 100 ms while it waits
    // for the others. An exception of a job is thrown again here once all jobs are done;
    // jobs that had not begun by then are skipped.
    static void run(int count, const std::function<void(int)> &job,
                    const std::function<void()> &idle = {});
};
