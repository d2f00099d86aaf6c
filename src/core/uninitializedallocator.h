#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// An allocator for arrays of millions of elements that are written right after they are made:
// growing the vector leaves its new elements of a trivial type as they are instead of zeroing
// them first, which for a large array cost as long as the writes that follow (and ran on one
// thread while the writes ran on all). A type with a constructor of its own still gets it.
template<class T> struct UninitializedAllocator : std::allocator<T>
{
    using value_type = T;

    UninitializedAllocator() noexcept = default;
    template<class U> UninitializedAllocator(const UninitializedAllocator<U> &) noexcept { }

    template<class U> struct rebind
    {
        using other = UninitializedAllocator<U>;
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
