#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

// Faults in the fresh room of a list a little ahead of the one thread that fills it, on a
// thread of its own. The sequential load of a large file spent about two fifths of its walk
// in the first writes to its cell offsets, each of which waited for the system to clear a
// page, while the threads that read and hash the file ahead of it were mostly idle. Only a
// few MiB are faulted in ahead of the filler, so room the list never fills stays untouched.
class AheadFaults
{
public:
    AheadFaults() = default;
    ~AheadFaults() { stop(); }
    AheadFaults(const AheadFaults &) = delete;
    AheadFaults &operator=(const AheadFaults &) = delete;

    // Faults in [filledBytes, roomBytes) of the block at room, which FileBufferPages mapped
    // (stop gives pages of it back), as the filler reports its progress; stops the previous
    // block's first. Room of less than a few MiB is left to the filler's own writes.
    void follow(void *room, std::size_t filledBytes, std::size_t roomBytes);
    // The filler has written the first bytes of the room: cheap enough for each row. rest()
    // guesses the bytes still to come, asked only when the thread is woken: near the end the
    // faults keep within it, so that the list's peak stays what its writes alone reach.
    template<class Rest> void filled(std::size_t bytes, Rest &&rest)
    {
        if (bytes >= wakeAt) [[unlikely]]
            advance(bytes, rest());
    }
    // Waits for the thread, as before the room is moved or given back. With the bytes the
    // filler has written by then, the pages faulted in beyond them are given back, as a list
    // that is complete never fills them.
    void stop(std::size_t filledBytes = std::size_t(-1));

private:
    void advance(std::size_t bytes, std::size_t restBytes);
    void run(std::size_t from, std::size_t to);

    std::thread thread;
    char *room = nullptr;
    std::size_t roomEnd = 0;
    // How far the thread has faulted the room in; read once it has been joined.
    std::size_t faultedTo = 0;
    // Where filled next wakes the thread (never while none runs).
    std::size_t wakeAt = std::size_t(-1);
    std::atomic<std::size_t> wanted { 0 };
    std::atomic_bool stopping { false };
};
