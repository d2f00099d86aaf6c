#include "table/storage/aheadfaults.h"

#include "table/storage/filebuffer.h"

#include "core/prefaultedmemory.h"

#include <algorithm>
#include <cstdint>

namespace {

// How far the faults run ahead of the filler, and the step of each wake: the filler of a
// gigabyte's offsets writes some 400 MB a second, the faults go at 1 GB a second or more.
constexpr std::size_t aheadBytes = std::size_t(4) << 20;
constexpr std::size_t stepBytes = std::size_t(1) << 20;
constexpr std::uintptr_t hugePageBytes = 2097152;
// Room this large is always mapped, never the heap's, so giving pages of it back is safe.
static_assert(2 * aheadBytes >= FileBufferPages::mappedFromBytes);

} // namespace

void AheadFaults::follow(void *block, std::size_t filledBytes, std::size_t roomBytes)
{
    stop();
    if (!block || roomBytes < filledBytes + 2 * aheadBytes)
        return;
    room = static_cast<char *>(block);
    roomEnd = roomBytes;
    faultedTo = filledBytes;
    stopping.store(false);
    wanted.store(std::min(roomBytes, filledBytes + aheadBytes));
    wakeAt = filledBytes + stepBytes;
    try {
        thread = std::thread(&AheadFaults::run, this, filledBytes, roomBytes);
    } catch (...) {
        // Without the thread the filler's writes fault the pages in, as they always did.
        wakeAt = std::size_t(-1);
    }
}

void AheadFaults::advance(std::size_t bytes, std::size_t restBytes)
{
    wakeAt = bytes + stepBytes;
    wanted.store(bytes + std::min(aheadBytes, restBytes), std::memory_order_release);
    wanted.notify_one();
}

void AheadFaults::stop(std::size_t filledBytes)
{
    wakeAt = std::size_t(-1);
    if (!thread.joinable())
        return;
    stopping.store(true);
    wanted.fetch_add(1);
    wanted.notify_one();
    thread.join();
    // A fault within a huge page brought in the whole of it.
    const std::uintptr_t faultedEnd = std::uintptr_t(room) + faultedTo;
    const std::size_t upTo
        = std::min(roomEnd,
                   std::size_t((faultedEnd + hugePageBytes - 1) / hugePageBytes * hugePageBytes
                               - std::uintptr_t(room)));
    if (filledBytes < upTo)
        FileBufferPages::discard(room + filledBytes, upTo - filledBytes);
}

void AheadFaults::run(std::size_t from, std::size_t to)
{
    std::size_t done = from;
    while (done < to && !stopping.load()) {
        const std::size_t want = std::min(to, wanted.load(std::memory_order_acquire));
        if (want <= done) {
            wanted.wait(want, std::memory_order_acquire);
            continue;
        }
        // The filler may have overtaken the faults: a write here could undo one of its own.
        PrefaultedMemory::populateHere(room + done, want - done);
        done = want;
        faultedTo = done;
    }
}
