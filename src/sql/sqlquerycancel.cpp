#include "sql/sqlquerycancel.h"

#include <sqlite3.h>

namespace {

// Called every few hundred virtual machine steps: a long statement (a recursive query
// without its end, a cross join) also stops between two rows that take long to find.
int stopWhenCancelled(void *cancel)
{
    return static_cast<const SqlQueryCancel *>(cancel)->isCancelled() ? 1 : 0;
}

constexpr int progressSteps = 1000;

} // namespace

void SqlQueryCancel::cancel()
{
    cancelled.store(true, std::memory_order_relaxed);
    const std::lock_guard<std::mutex> lock(mutex);
    if (handle)
        sqlite3_interrupt(handle);
}

void SqlQueryCancel::attach(sqlite3 *connection)
{
    const std::lock_guard<std::mutex> lock(mutex);
    handle = connection;
    if (handle)
        sqlite3_progress_handler(handle, progressSteps, stopWhenCancelled, this);
}

void SqlQueryCancel::detach()
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (handle)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    handle = nullptr;
}
