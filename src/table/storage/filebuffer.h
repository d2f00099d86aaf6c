#pragma once

#include "core/uninitializedallocator.h"

#include <cstddef>
#include <new>
#include <vector>

namespace FileBufferPages {

// Blocks from this size on are mapped from the system directly and given back to it when
// freed. The heap would keep a freed scan window of a worker thread for later use: after a
// load on every core that was up to 2 MiB per pool thread, resident for as long as the
// process ran, beside an index of a few tens of MB.
inline constexpr std::size_t mappedFromBytes = 262144;

// Null when the system refuses the mapping. Without hugePages the block keeps small pages,
// for room that is touched here and there.
void *map(std::size_t bytes, bool hugePages = true) noexcept;
void unmap(void *pages, std::size_t bytes) noexcept;
// Gives the memory of the whole pages within [from, from + bytes) of a mapped block back to
// the system while the block stays mapped; they read as zeros when touched again. Nothing
// where blocks are not mapped.
void discard(void *from, std::size_t bytes) noexcept;

} // namespace FileBufferPages

// Allocates the bytes of a whole file, or of a window of it, which a read overwrites at once:
// growing the vector leaves its new bytes as they are instead of zero-filling them first,
// which for a file of a gigabyte cost as long as the read itself. Large blocks bypass the
// heap (see FileBufferPages).
template<class T> struct FileBufferAllocator : UninitializedAllocator<T>
{
    using value_type = T;

    FileBufferAllocator() noexcept = default;
    template<class U> FileBufferAllocator(const FileBufferAllocator<U> &) noexcept { }

    template<class U> struct rebind
    {
        using other = FileBufferAllocator<U>;
    };

    T *allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < FileBufferPages::mappedFromBytes)
            return static_cast<T *>(::operator new(bytes));
        void *pages = FileBufferPages::map(bytes);
        if (!pages)
            throw std::bad_alloc();
        return static_cast<T *>(pages);
    }

    void deallocate(T *p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < FileBufferPages::mappedFromBytes)
            ::operator delete(p);
        else
            FileBufferPages::unmap(p, bytes);
    }

    template<class U> bool operator==(const FileBufferAllocator<U> &) const noexcept
    {
        return true;
    }
};

// The bytes of a whole file in memory (the in-memory storage's buffer, or a copy of it), or a
// load's window of them. Resizing leaves new bytes undefined: write them before they are read.
using FileBuffer = std::vector<char, FileBufferAllocator<char>>;
