#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Allocates the bytes of a whole file, which a read overwrites at once: growing the vector
// leaves its new bytes as they are instead of zero-filling them first, which for a file of a
// gigabyte cost as long as the read itself.
template<class T> struct FileBufferAllocator : std::allocator<T>
{
    using value_type = T;

    FileBufferAllocator() noexcept = default;
    template<class U> FileBufferAllocator(const FileBufferAllocator<U> &) noexcept { }

    template<class U> struct rebind
    {
        using other = FileBufferAllocator<U>;
    };

    template<class U> void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<class U, class... Args> void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};

// The bytes of a whole file in memory (the in-memory storage's buffer, or a copy of it).
// Resizing leaves new bytes undefined: write them before they are read.
using FileBuffer = std::vector<char, FileBufferAllocator<char>>;
