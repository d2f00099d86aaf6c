#pragma once

#include <atomic>
#include <mutex>

struct sqlite3;

// Stops a query that runs on another thread: cancel() may come from any thread, and
// interrupts the statement the running query's connection executes at that moment.
class SqlQueryCancel
{
public:
    void cancel();
    bool isCancelled() const { return cancelled.load(std::memory_order_relaxed); }

    // The connection a query runs on, from the query's own thread; the handle is only used
    // while attached. A cancel before attach interrupts the first statement.
    void attach(sqlite3 *connection);
    void detach();

private:
    std::atomic<bool> cancelled { false };
    std::mutex mutex;
    sqlite3 *handle = nullptr;
};
