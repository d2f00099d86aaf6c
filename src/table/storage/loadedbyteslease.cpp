/*
 * Keeps one process-wide map of storages being read, guarded by a mutex: begin enters an address,
 * stopAndWait flags it and sleeps, and the reader polls stopRequested and calls end, which wakes
 * the sleeper.
 */
#include "table/storage/loadedbyteslease.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

struct Leases
{
    std::mutex mutex;
    std::condition_variable ended;
    // The storages read now, each with whether it asked its reader to stop.
    std::map<const void *, bool> reading;
};

Leases &leases()
{
    static Leases all;
    return all;
}

} // namespace

namespace LoadedBytesLease {

bool begin(const void *storage)
{
    Leases &all = leases();
    std::lock_guard<std::mutex> lock(all.mutex);
    // emplace leaves an existing entry and its stop flag alone, so a second begin just gets false.
    return all.reading.emplace(storage, false).second;
}

void end(const void *storage)
{
    Leases &all = leases();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.reading.erase(storage);
    all.ended.notify_all();
}

bool stopRequested(const void *storage)
{
    Leases &all = leases();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.reading.find(storage);
    return found != all.reading.end() && found->second;
}

void stopAndWait(const void *storage)
{
    Leases &all = leases();
    std::unique_lock<std::mutex> lock(all.mutex);
    const auto found = all.reading.find(storage);
    if (found == all.reading.end())
        return;
    found->second = true;
    // Waiting releases the mutex so that end can erase the entry; found is then invalid, hence the
    // fresh lookup.
    all.ended.wait(lock, [&] { return all.reading.find(storage) == all.reading.end(); });
}

} // namespace LoadedBytesLease
