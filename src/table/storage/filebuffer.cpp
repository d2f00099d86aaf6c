#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace FileBufferPages {

#ifdef Q_OS_UNIX

constexpr std::size_t hugePageBytes = 2097152;

void *map(std::size_t bytes, bool hugePages) noexcept
{
    void *pages
        = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // A loaded file and its offsets are read row by row in any order once a table is sorted:
    // with small pages nearly every row of a sorted save, sort or search missed the address
    // cache as well as the data cache. A hint only; the kernel may keep small pages.
    if (hugePages && bytes >= hugePageBytes)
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

#else

// Elsewhere the heap serves these blocks as it serves the small ones.
void *map(std::size_t bytes, bool) noexcept
{
    return std::malloc(bytes);
}

void unmap(void *pages, std::size_t) noexcept
{
    std::free(pages);
}

void discard(void *, std::size_t) noexcept { }

#endif

} // namespace FileBufferPages
