#pragma once

// Objects of one kind that each serve one storage on the thread that made them, until they
// are destroyed: a block of a save makes them, and the reads deep inside it find them without
// being handed them. The innermost one made for a storage is the active one.
template<typename T> class ThreadActive
{
public:
    ThreadActive(const ThreadActive &) = delete;
    ThreadActive &operator=(const ThreadActive &) = delete;

    // The one this thread serves the storage with, or null.
    static T *activeFor(const void *storage)
    {
        for (T *active = innermost; active; active = active->previous) {
            if (active->storage == storage)
                return active;
        }
        return nullptr;
    }

protected:
    explicit ThreadActive(const void *storage)
        : storage(storage)
        , previous(innermost)
    {
        innermost = static_cast<T *>(this);
    }
    ~ThreadActive()
    {
        // They normally end in the reverse order of their making; any other order unlinks too.
        for (T **link = &innermost; *link; link = &(*link)->previous) {
            if (*link == this) {
                *link = previous;
                return;
            }
        }
    }

private:
    const void *storage;
    T *previous;
    static inline thread_local T *innermost = nullptr;
};
