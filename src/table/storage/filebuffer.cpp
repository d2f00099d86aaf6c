#include "table/storage/filebuffer.h"

#include "core/threadpool.h"

#include <QtGlobal>

#include <algorithm>

#include <climits>
#include <cstdint>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace FileBufferPages {

#ifdef Q_OS_UNIX

constexpr std::size_t hugePageBytes = 2097152;

void *map(std::size_t bytes) noexcept
{
    void *pages
        = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // A loaded file and its offsets are read row by row in any order once a table is sorted:
    // with small pages nearly every row of a sorted save, sort or search missed the address
    // cache as well as the data cache. A hint only; the kernel may keep small pages.
    if (bytes >= hugePageBytes)
        ::madvise(pages, bytes, MADV_HUGEPAGE);
#endif
    return pages;
}

void unmap(void *pages, std::size_t bytes) noexcept
{
    ::munmap(pages, bytes);
}

void discard(void *from, std::size_t bytes) noexcept
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (std::uintptr_t(from) + page - 1) / page * page;
    const std::uintptr_t end = (std::uintptr_t(from) + bytes) / page * page;
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

void populateOnPool(void *from, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (std::uintptr_t(from) + page - 1) / page * page;
    const std::uintptr_t end = (std::uintptr_t(from) + bytes) / page * page;
    if (end <= begin)
        return;
    // Pieces of a huge page each, a few per thread for a table's index.
    const std::size_t pieces = (end - begin + hugePageBytes - 1) / hugePageBytes;
    if (pieces > std::size_t(INT_MAX))
        return;
    ThreadPool::runBlocks(int(pieces), [begin, end](int k) {
        const std::uintptr_t at = begin + std::size_t(k) * hugePageBytes;
        ::madvise(reinterpret_cast<void *>(at), std::min<std::uintptr_t>(hugePageBytes, end - at),
                  MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(from);
    Q_UNUSED(bytes);
#endif
}

#else

// Elsewhere the heap serves these blocks as it serves the small ones.
void *map(std::size_t bytes) noexcept
{
    return std::malloc(bytes);
}

void unmap(void *pages, std::size_t) noexcept
{
    std::free(pages);
}

void discard(void *, std::size_t) noexcept { }

void populateOnPool(void *, std::size_t) { }

#endif

} // namespace FileBufferPages
