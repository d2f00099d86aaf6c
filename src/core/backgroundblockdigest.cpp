/*
 * Copies incoming bytes into blocks on the adding thread and has a second thread hash the full
 * ones. addData fills a block, handOver numbers and queues it, and hashQueued takes the whole
 * queue as one batch, stores each digest in leaves under its block's number and returns the
 * buffers to spare for freshBlock. While the hasher runs, queue, spare, leaves, inFlight and
 * finishing are touched only under lock, and changed signals both ways. result ends the hasher
 * before it reads leaves.
 */
#include "core/backgroundblockdigest.h"

#include "core/threadpool.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks copied but not yet hashed: a writer that outruns the hashing waits rather than
// holding the whole file in copies.
std::size_t mostQueued()
{
    return std::size_t(std::max(2 * ThreadPool::threadCount(), 4));
}

} // namespace

BackgroundBlockDigest::BackgroundBlockDigest() = default;

BackgroundBlockDigest::~BackgroundBlockDigest()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        finishing = true;
        queue.clear();
    }
    changed.notify_all();
    if (hasher.joinable())
        hasher.join();
}

std::unique_ptr<char[]> BackgroundBlockDigest::freshBlock()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!spare.empty()) {
            std::unique_ptr<char[]> block = std::move(spare.back());
            spare.pop_back();
            return block;
        }
    }
    return std::unique_ptr<char[]>(new char[std::size_t(BlockDigest::blockBytes)]);
}

void BackgroundBlockDigest::addData(const char *data, qint64 length)
{
    if (length <= 0 || failed)
        return;
    total += quint64(length);
    // Called from inside a save's write: a block or a thread that cannot be had costs the
    // digest, never the save.
    try {
        while (length > 0) {
            if (!filling)
                filling = freshBlock();
            const qint64 take = std::min(length, BlockDigest::blockBytes - filled);
            std::memcpy(filling.get() + filled, data, std::size_t(take));
            filled += take;
            data += take;
            length -= take;
            if (filled == BlockDigest::blockBytes)
                handOver();
        }
    } catch (...) {
        failed = true;
    }
}

void BackgroundBlockDigest::handOver()
{
    // The thread starts with the first full block, so shorter data never needs one; hence the
    // joinable tests in result and the destructor.
    if (!hasher.joinable())
        hasher = std::thread([this] { hashQueued(); });
    {
        std::unique_lock<std::mutex> guard(lock);
        // Blocks in flight count too, as their copies are still held: with 8 threads the limit is
        // 16, so 10 in flight and 6 queued make the writer wait.
        changed.wait(guard, [this] { return queue.size() + inFlight < mostQueued(); });
        // The slot must exist before the block is queued, since hashQueued writes to it by index.
        leaves.resize(blocksHandedOver + 1);
        queue.push_back(Pending { blocksHandedOver, std::move(filling) });
    }
    ++blocksHandedOver;
    filled = 0;
    changed.notify_all();
}

void BackgroundBlockDigest::hashQueued()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return finishing || !queue.empty(); });
        // An empty queue here means finishing is set. After result the blocks still queued are
        // hashed first; the destructor empties the queue instead.
        if (queue.empty())
            return;
        std::vector<Pending> batch;
        while (!queue.empty()) {
            batch.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        inFlight = batch.size();
        guard.unlock();
        // Digests go to a local vector first: handOver may resize leaves while the lock is
        // released.
        std::vector<Leaf> hashed(batch.size());
        // Two blocks queued are hashed together, as a pair.
        BlockDigest::leavesOverPool(
            batch.size(), [&batch](std::size_t k) { return batch[k].bytes.get(); }, hashed.data());
        guard.lock();
        for (std::size_t k = 0; k < batch.size(); ++k) {
            leaves[batch[k].index] = hashed[k];
            spare.push_back(std::move(batch[k].bytes));
        }
        inFlight = 0;
        changed.notify_all();
    }
}

QByteArray BackgroundBlockDigest::result()
{
    if (failed)
        return {};
    {
        const std::lock_guard<std::mutex> guard(lock);
        finishing = true;
    }
    changed.notify_all();
    if (hasher.joinable())
        hasher.join();
    std::vector<Leaf> all = std::move(leaves);
    if (filled > 0)
        all.push_back(BlockDigest::leafOf(filling.get(), filled));
    return BlockDigest::combine(all, total);
}
