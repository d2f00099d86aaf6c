/*
 * Keeps a short list of shared columns under one mutex, ordered from least to most recently used.
 * A job that gets null from find calls begin for a column to fill; that column joins the list only
 * when the job hands it to keep. The atomic kept mirrors the list's size so that isEmpty can
 * answer without the mutex, which is why a change of the size is followed by a store to it.
 */
#include "table/storage/parsednumbercache.h"

#include "table/storage/loadmemorycheck.h"
#include "table/storage/parsednumbercolumn.h"

#include <algorithm>
#include <mutex>

ParsedNumberCache::ParsedNumberCache()
    : availableMemory(LoadMemoryCheck::availableBytes)
{ }

ParsedNumberCache::~ParsedNumberCache() = default;

ParsedNumberCache &ParsedNumberCache::shared()
{
    // Never destroyed: a storage that outlives the end of main still drops its numbers here.
    static ParsedNumberCache *const cache = new ParsedNumberCache;
    return *cache;
}

std::shared_ptr<const ParsedNumberColumn> ParsedNumberCache::find(int rawCol, quint64 version)
{
    if (isEmpty())
        return {};
    const std::lock_guard<QMutex> lock(mutex);
    // May empty the list, so it runs before the search. The free memory figure it goes by can be
    // up to checkInterval old.
    dropUnderPressure(false);
    const auto it = std::find_if(columns.begin(), columns.end(), [&](const auto &column) {
        return column->rawCol() == rawCol && column->version() == version;
    });
    if (it == columns.end())
        return {};
    // The copy is taken before the erase, which invalidates it; pushing it back makes the column
    // the last one to be evicted.
    std::shared_ptr<const ParsedNumberColumn> found = *it;
    columns.erase(it);
    columns.push_back(found);
    return found;
}

std::shared_ptr<ParsedNumberColumn> ParsedNumberCache::begin(int rawCol, int rows, quint64 version)
{
    if (rawCol < 0 || rows <= 0)
        return {};
    // Eight bytes a row plus one bit a row in whole 64-bit words: 100 rows need 800 + 16 = 816
    // bytes.
    const qint64 needed = qint64(rows) * qint64(sizeof(double)) + (qint64(rows) + 63) / 64 * 8;
    const std::lock_guard<QMutex> lock(mutex);
    const qint64 available = dropUnderPressure(true);
    if (available >= 0 && available < lowMemoryBytes)
        return {};
    // A negative figure means unknown, and then neither memory limit applies.
    if (available >= 0) {
        qint64 held = 0;
        for (const auto &column : columns)
            held += column->byteSize();
        // With 2 GiB free the limit is 512 MiB: 400 MiB held and 200 MiB needed clear the list,
        // and the new column still goes ahead because it fits alone.
        if (held + needed > available / freeMemoryShare) {
            // The columns kept go first; a column that alone takes too much is not read.
            clearLocked();
            if (needed > available / freeMemoryShare)
                return {};
        }
    }
    return std::make_shared<ParsedNumberColumn>(rawCol, rows, version);
}

void ParsedNumberCache::keep(std::shared_ptr<const ParsedNumberColumn> column, quint64 version)
{
    if (!column || column->version() != version)
        return;
    const std::lock_guard<QMutex> lock(mutex);
    // Two jobs may have recorded the same column side by side; the later one replaces the earlier.
    // Doing this before the count check keeps a replacement from evicting another column.
    std::erase_if(columns, [&](const auto &held) {
        return held->rawCol() == column->rawCol() && held->version() == version;
    });
    if (int(columns.size()) >= maxColumns)
        columns.erase(columns.begin());
    columns.push_back(std::move(column));
    kept.store(int(columns.size()), std::memory_order_release);
}

void ParsedNumberCache::drop(quint64 version)
{
    if (isEmpty())
        return;
    const std::lock_guard<QMutex> lock(mutex);
    std::erase_if(columns, [&](const auto &held) { return held->version() == version; });
    kept.store(int(columns.size()), std::memory_order_release);
}

void ParsedNumberCache::clear()
{
    const std::lock_guard<QMutex> lock(mutex);
    clearLocked();
}

bool ParsedNumberCache::holds(quint64 version) const
{
    const std::lock_guard<QMutex> lock(mutex);
    return std::any_of(columns.begin(), columns.end(),
                       [&](const auto &held) { return held->version() == version; });
}

qint64 ParsedNumberCache::byteSize() const
{
    const std::lock_guard<QMutex> lock(mutex);
    qint64 bytes = 0;
    for (const auto &column : columns)
        bytes += column->byteSize();
    return bytes;
}

qint64 ParsedNumberCache::dropUnderPressure(bool fresh)
{
    const auto now = std::chrono::steady_clock::now();
    // A default time point means that no check was made yet.
    if (fresh || lastCheck == std::chrono::steady_clock::time_point()
        || now - lastCheck >= checkInterval) {
        lastAvailable = availableMemory ? availableMemory() : -1;
        lastCheck = now;
    }
    if (lastAvailable >= 0 && lastAvailable < lowMemoryBytes)
        clearLocked();
    return lastAvailable;
}

// The caller holds mutex. The swap gives back the list's own storage too, which clear() would
// keep.
void ParsedNumberCache::clearLocked()
{
    // Jobs still reading a column keep it alive until they finish.
    std::vector<std::shared_ptr<const ParsedNumberColumn>>().swap(columns);
    kept.store(0, std::memory_order_release);
}
