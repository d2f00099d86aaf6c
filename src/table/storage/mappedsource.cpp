#include "table/storage/mappedsource.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#ifdef Q_OS_UNIX
#include <csetjmp>
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

// The copy running on this thread: a fault inside [from, to) while active is a page the file
// lost, and jumps back to the copy.
struct CopyGuard
{
    sigjmp_buf resume;
    const char *from;
    const char *to;
    volatile sig_atomic_t active;
};
thread_local CopyGuard copyGuard;

struct sigaction previousBusAction;

void onBusFault(int signal, siginfo_t *info, void *context)
{
    CopyGuard &guard = copyGuard;
    const char *at = static_cast<const char *>(info->si_addr);
    if (guard.active && at >= guard.from && at < guard.to) {
        guard.active = 0;
        siglongjmp(guard.resume, 1);
    }
    // Not a copy of ours: the fault is whoever's handled it before.
    if (previousBusAction.sa_flags & SA_SIGINFO) {
        previousBusAction.sa_sigaction(signal, info, context);
        return;
    }
    if (previousBusAction.sa_handler == SIG_IGN)
        return;
    if (previousBusAction.sa_handler != SIG_DFL) {
        previousBusAction.sa_handler(signal);
        return;
    }
    // The default action, once the faulting access runs again.
    struct sigaction fallback
    {
    };
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGBUS, &fallback, nullptr);
}

void handleBusFaults()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action
        {
        };
        action.sa_sigaction = onBusFault;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &previousBusAction);
    });
}

} // namespace

MappedSource::MappedSource(int handle, qint64 length)
{
    struct stat status;
    if (handle < 0 || length <= 0 || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size < length || quint64(length) > quint64(SIZE_MAX))
        return;
    handleBusFaults();
    void *mapped = ::mmap(nullptr, size_t(length), PROT_READ, MAP_SHARED, handle, 0);
    if (mapped == MAP_FAILED)
        return;
    base = static_cast<const char *>(mapped);
    this->length = length;
}

MappedSource::~MappedSource()
{
    if (!base)
        return;
    // Unmapping a gigabyte whose pages were all read holds the process's map of its memory for
    // tens of milliseconds, and every allocation of another thread that needs it waits: its
    // pages go a few mebibytes at a time first, each a short hold.
    constexpr qint64 pagesAtOnce = qint64(8) << 20;
    char *pages = const_cast<char *>(base);
    for (qint64 at = 0; at < length; at += pagesAtOnce)
        ::madvise(pages + at, size_t(std::min(pagesAtOnce, length - at)), MADV_DONTNEED);
    ::munmap(pages, size_t(length));
}

bool MappedSource::copy(qint64 position, const SaveRowGather::Piece *pieces, int count) const
{
    qint64 total = 0;
    for (int at = 0; at < count; ++at)
        total += pieces[at].length;
    if (!base || position < 0 || total < 0 || position > length || total > length - position)
        return false;
    CopyGuard &guard = copyGuard;
    guard.from = base;
    guard.to = base + length;
    if (sigsetjmp(guard.resume, 0) != 0) {
        // Jumping out of the handler left the fault's signal blocked on this thread.
        sigset_t bus;
        sigemptyset(&bus);
        sigaddset(&bus, SIGBUS);
        pthread_sigmask(SIG_UNBLOCK, &bus, nullptr);
        return false;
    }
    guard.active = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const char *from = base + position;
    for (int at = 0; at < count; ++at) {
        if (pieces[at].data)
            std::memcpy(pieces[at].data, from, std::size_t(pieces[at].length));
        from += pieces[at].length;
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    guard.active = 0;
    return true;
}

#else

MappedSource::MappedSource(int, qint64) { }

MappedSource::~MappedSource() = default;

bool MappedSource::copy(qint64, const SaveRowGather::Piece *, int) const
{
    return false;
}

#endif
