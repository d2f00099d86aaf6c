#pragma once

#include <cstddef>
#include <vector>

// Room for a list of millions of entries that is about to be filled: its pages are faulted in
// by the pool's threads side by side, where the first writes of one thread would take each
// of thousands of page faults in turn, most of the cost of filling a fresh list of ten
// million rows.
namespace PrefaultedMemory {

// Faults in the whole pages within the bytes at data, which belong to the caller and hold
// nothing yet; nothing happens where the system cannot, or for a few pages.
void faultIn(void *data, std::size_t bytes);
// The same on the calling thread alone, for a thread of a job about to fill its own part of
// a fresh array while the pool's other threads fill theirs; the bytes may hold zero bytes
// after. On one thread a single call faults in the whole pages, the faster alone. Beside
// other threads doing the same, those calls take turns at the process's lock on its memory
// map, and a thread that grows its heap meanwhile stops every one of them behind it; there a
// zero byte written to each page the bytes reach faults it in without that lock, and the
// threads' faults go on side by side.
void faultInHere(void *data, std::size_t bytes);
// The whole pages within the bytes faulted in by one call that writes none of them: for room
// another thread may be filling meanwhile, whose bytes a write could undo, and for the one
// thread that makes a list ready beside the pool's work, where the call stays the faster.
// Nothing happens where the system cannot.
void populateHere(void *data, std::size_t bytes);

// Makes room for n entries of list, the room newly made faulted in (see faultIn).
template<class T, class Allocator> void reserve(std::vector<T, Allocator> &list, std::size_t n)
{
    if (n <= list.capacity())
        return;
    list.reserve(n);
    faultIn(list.data() + list.size(), (list.capacity() - list.size()) * sizeof(T));
}

// Grows list to n entries at least on the calling thread alone, for a thread that makes a
// list ready while others work: the new pages faulted in by one call (see populateHere),
// then the new entries value-initialised.
template<class T, class Allocator> void growHere(std::vector<T, Allocator> &list, std::size_t n)
{
    if (list.size() >= n)
        return;
    list.reserve(n);
    populateHere(list.data() + list.size(), (list.capacity() - list.size()) * sizeof(T));
    list.resize(n);
}

} // namespace PrefaultedMemory
