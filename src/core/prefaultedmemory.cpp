#include "core/prefaultedmemory.h"

#include "core/threadpool.h"

#include <QtGlobal>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace PrefaultedMemory {

void faultIn(void *data, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // Below a few MiB the faults cost less than handing the work out.
    constexpr std::size_t smallest = 4194304;
    const long reported = ::sysconf(_SC_PAGESIZE);
    if (!data || bytes < smallest || reported <= 0)
        return;
    const auto pageSize = std::uintptr_t(reported);
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (start + bytes) / pageSize * pageSize;
    if (last <= first)
        return;
    const std::size_t pages = std::size_t((last - first) / pageSize);
    const int blocks = ThreadPool::blockCount(pages, 256);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::uintptr_t from
            = first + pages * std::size_t(block) / std::size_t(blocks) * pageSize;
        const std::uintptr_t to
            = first + pages * (std::size_t(block) + 1) / std::size_t(blocks) * pageSize;
        // A hint: a kernel without it answers an error, and the writes fault the pages in.
        ::madvise(reinterpret_cast<void *>(from), std::size_t(to - from), MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

void faultInHere(void *data, std::size_t bytes)
{
    if (!data || bytes == 0)
        return;
    if (ThreadPool::threadCount() <= 1) {
        populateHere(data, bytes);
        return;
    }
    // A stride of the smallest page size: larger pages only take more writes than they need.
    // Only bytes within the range are written, as the pages at its ends may hold a
    // neighbour's entries. Volatile, since the caller's fill that follows overwrites them and
    // a compiler that saw both could drop these writes.
    constexpr std::size_t stride = 4096;
    auto *const bytesAt = static_cast<volatile unsigned char *>(data);
    for (std::size_t at = 0; at < bytes; at += stride)
        bytesAt[at] = 0;
    bytesAt[bytes - 1] = 0;
}

void populateHere(void *data, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const long reported = ::sysconf(_SC_PAGESIZE);
    if (!data || reported <= 0)
        return;
    const auto pageSize = std::uintptr_t(reported);
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (start + bytes) / pageSize * pageSize;
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), std::size_t(last - first), MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace PrefaultedMemory
