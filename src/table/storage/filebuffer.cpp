#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace FileBufferPages {

#ifdef Q_OS_UNIX

void *map(std::size_t bytes) noexcept
{
    void *pages
        = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

void unmap(void *pages, std::size_t bytes) noexcept
{
    ::munmap(pages, bytes);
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

#endif

} // namespace FileBufferPages
