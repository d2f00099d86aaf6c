/*
 * Hashes a file block by block on a background thread, with callers of result joining in. Both
 * take blocks from the atomic counter next, so no two threads write the same leaf, and finished,
 * guarded by lock, tells when the last block is done. The first caller past the wait settles the
 * digest, which later calls return.
 */
#include "table/storage/pendingsourcedigest.h"

#include "platform/platformprocess.h"
#include "table/storage/csvparallelscan.h"

#include <algorithm>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

std::shared_ptr<PendingSourceDigest>
PendingSourceDigest::start(int handle, qint64 length,
                           const std::optional<WrittenFileIdentity> &identity)
{
    if (!identity)
        return {};
    const int own = handle < 0 ? -1 : ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return {};
    std::shared_ptr<PendingSourceDigest> pending;
    try {
        // If the constructor throws, no destructor runs, so the catch closes the duplicate; once
        // built, the object owns it.
        pending.reset(new PendingSourceDigest(own, std::max<qint64>(length, 0), *identity));
    } catch (const std::exception &) {
        ::close(own);
        return {};
    }
    try {
        // A raw pointer, since a shared one held by the thread could make the thread run the
        // destructor and join itself.
        PendingSourceDigest *run = pending.get();
        pending->hasher = std::thread([run] {
            PlatformProcess::lowerCurrentThreadPriority();
            std::vector<char> buffer;
            while (!run->stopping.load(std::memory_order_relaxed) && run->hashNext(buffer)) { }
        });
    } catch (const std::system_error &) {
        return {};
    }
    return pending;
}

// leaves is sized from the member count, which must stay declared before it.
PendingSourceDigest::PendingSourceDigest(int handle, qint64 length,
                                         const WrittenFileIdentity &identity)
    : handle(handle)
    , length(length)
    , count((length + BlockDigest::blockBytes - 1) / BlockDigest::blockBytes)
    , identity(identity)
    , leaves(std::size_t(count))
{ }

PendingSourceDigest::~PendingSourceDigest()
{
    // The thread stops after the blocks in hand, and is joined before the handle it reads through
    // is closed.
    stopping.store(true);
    if (hasher.joinable())
        hasher.join();
    ::close(handle);
}

bool PendingSourceDigest::hashNext(std::vector<char> &buffer)
{
    constexpr qint64 block = BlockDigest::blockBytes;
    // With five blocks the calls get 0, 2 and 4, and the last takes one block only.
    const qint64 k = next.fetch_add(2);
    if (k >= count)
        return false;
    const qint64 blocks = std::min<qint64>(2, count - k);
    const qint64 at = k * block;
    const qint64 want = std::min(length - at, blocks * block);
    bool read = false;
    try {
        if (qint64(buffer.size()) < want)
            buffer.resize(std::size_t(2 * block));
        read = !failed.load() && CsvParallelScan::readAt(handle, at, buffer.data(), want);
    } catch (const std::bad_alloc &) { }
    if (read)
        BlockDigest::leavesOf(buffer.data(), want, leaves.data() + k);
    else
        failed.store(true);
    // Failed blocks count as finished too, or the wait in result would never end.
    const std::lock_guard<std::mutex> guard(lock);
    finished += blocks;
    if (finished == count)
        blocksDone.notify_all();
    return true;
}

QByteArray PendingSourceDigest::result()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (resolved)
            return digest;
    }
    std::vector<char> buffer;
    while (hashNext(buffer)) { }
    std::unique_lock<std::mutex> guard(lock);
    blocksDone.wait(guard, [this] { return finished >= count; });
    if (!resolved) {
        resolved = true;
        // Compared after the last read, so that a change made during the hashing shows as well.
        if (!failed.load() && WrittenFileIdentity::of(handle) == identity)
            digest = BlockDigest::combine(leaves, quint64(length));
    }
    return digest;
}
