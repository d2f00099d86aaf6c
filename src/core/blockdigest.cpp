/*
 * Cuts bytes into blocks of blockBytes, hashes each to a leaf, and lets combine hash the leaves
 * and the byte count into the digest. There are two ways in: addData takes bytes as they arrive
 * and keeps an unfinished block in partial, while ofBlocks walks a known length in rounds over the
 * pool. ofBytes and ofSource differ only in the LeafMaker they give ofBlocks, and ofFile is
 * ofSource over a locked QFile. All ways cut at the same multiples of blockBytes, so the same
 * bytes give the same digest however they came.
 */
#include "core/blockdigest.h"

#include "core/sha256.h"
#include "core/threadpool.h"
#include "platform/platformregularfile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

BlockDigest::BlockDigest()
    : partial(std::make_unique<Sha256>())
{ }

// Destructor and moves are defined here because unique_ptr needs the complete Sha256 to delete it.
// A moved-from digest has no hasher left, so it may only be assigned to or destroyed.
BlockDigest::~BlockDigest() = default;
BlockDigest::BlockDigest(BlockDigest &&) noexcept = default;
BlockDigest &BlockDigest::operator=(BlockDigest &&) noexcept = default;

BlockDigest::Leaf BlockDigest::leafOf(const char *data, qint64 length)
{
    Sha256 hash;
    hash.addData(data, length);
    const QByteArray digest = hash.result();
    Leaf leaf {};
    std::memcpy(leaf.data(), digest.constData(), leaf.size());
    return leaf;
}

std::array<BlockDigest::Leaf, 2> BlockDigest::leafPairOf(const char *first, const char *second,
                                                         qint64 length)
{
    std::array<Leaf, 2> pair {};
    Sha256::hashPair(first, second, length, pair[0].data(), pair[1].data());
    return pair;
}

void BlockDigest::leavesOf(const char *data, qint64 length, Leaf *out)
{
    // out needs room for one leaf per block begun. With three and a half blocks, the first round
    // hashes blocks 0 and 1 as a pair, the second hashes block 2 whole and block 3 at half length.
    for (qint64 at = 0; at < length; at += 2 * blockBytes, out += 2) {
        if (length - at >= 2 * blockBytes) {
            const std::array<Leaf, 2> pair
                = leafPairOf(data + at, data + at + blockBytes, blockBytes);
            out[0] = pair[0];
            out[1] = pair[1];
            continue;
        }
        out[0] = leafOf(data + at, std::min(blockBytes, length - at));
        if (length - at > blockBytes)
            out[1] = leafOf(data + at + blockBytes, length - at - blockBytes);
    }
}

void BlockDigest::leavesOverPool(std::size_t blocks,
                                 const std::function<const char *(std::size_t)> &at, Leaf *out)
{
    // A pair takes longer than one block on a thread of its own, though less than two: pairs
    // only where there are more blocks than threads.
    const std::size_t threads = std::size_t(std::max(ThreadPool::threadCount(), 1));
    // Every pair saves one job. 10 blocks on 8 threads give 2 pairs and 8 jobs: jobs 0 and 1 take
    // blocks 0 to 3, jobs 2 to 7 take blocks 4 to 9. 20 blocks give 10 pairs and no single ones.
    const std::size_t pairs = blocks > threads ? std::min(blocks - threads, blocks / 2) : 0;
    ThreadPool::runBlocks(int(blocks - pairs), [&](int job) {
        const std::size_t k = std::size_t(job);
        if (k < pairs) {
            const std::array<Leaf, 2> pair = leafPairOf(at(2 * k), at(2 * k + 1), blockBytes);
            out[2 * k] = pair[0];
            out[2 * k + 1] = pair[1];
        } else {
            // The pairs before this job cover 2 * pairs blocks, and k - pairs single ones follow
            // them, which makes the index pairs + k.
            out[pairs + k] = leafOf(at(pairs + k), blockBytes);
        }
    });
}

QByteArray BlockDigest::combine(const std::vector<Leaf> &leaves, quint64 total)
{
    // Three leaves make 3 * 32 + 8 = 104 bytes to hash. With no leaves the count alone is hashed,
    // so no bytes still give a 32-byte digest, distinct from the empty array that reports a
    // failure.
    Sha256 hash;
    if (!leaves.empty())
        hash.addData(leaves.front().data(), qint64(leaves.size() * sizeof(Leaf)));
    char count[8];
    qToLittleEndian<quint64>(total, count);
    hash.addData(count, sizeof count);
    return hash.result();
}

void BlockDigest::addData(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    total += quint64(length);
    // Fills the begun block first, so that the rest starts on the block grid. With 1048000 bytes
    // held, adding 2097152 takes 576 to finish that block, hashes one whole block over the pool
    // and leaves 1048000 in partial.
    if (partialBytes > 0) {
        const qint64 take = std::min(length, blockBytes - partialBytes);
        partial->addData(data, take);
        partialBytes += take;
        data += take;
        length -= take;
        if (partialBytes < blockBytes)
            return;
        const QByteArray digest = partial->result();
        Leaf leaf {};
        std::memcpy(leaf.data(), digest.constData(), leaf.size());
        leaves.push_back(leaf);
        partial->reset();
        partialBytes = 0;
    }
    const qint64 whole = length / blockBytes;
    if (whole > 0) {
        const std::size_t first = leaves.size();
        leaves.resize(first + std::size_t(whole));
        leavesOverPool(
            std::size_t(whole), [data](std::size_t k) { return data + qint64(k) * blockBytes; },
            leaves.data() + first);
        data += whole * blockBytes;
        length -= whole * blockBytes;
    }
    // Less than a block is left here, so between calls partialBytes stays below blockBytes and
    // leaves holds whole blocks only.
    if (length > 0) {
        partial->addData(data, length);
        partialBytes = length;
    }
}

QByteArray BlockDigest::result() const
{
    // Bytes that end on a block boundary get no empty last leaf, which agrees with the rounded-up
    // count in ofBlocks.
    if (partialBytes == 0)
        return combine(leaves, total);
    // The short block's leaf goes into a copy, as leaves may hold only whole blocks.
    std::vector<Leaf> all = leaves;
    const QByteArray digest = partial->result();
    Leaf leaf {};
    std::memcpy(leaf.data(), digest.constData(), leaf.size());
    all.push_back(leaf);
    return combine(all, total);
}

void BlockDigest::reset()
{
    leaves.clear();
    partial->reset();
    partialBytes = 0;
    total = 0;
}

QByteArray BlockDigest::ofBytes(const char *data, qint64 length,
                                const std::function<void(int percent)> &progress)
{
    return ofBlocks(
        length,
        [data](qint64 at, qint64 want, Leaf *leaves, Piece &) {
            leavesOf(data + at, want, leaves);
            return true;
        },
        {}, progress);
}

QByteArray BlockDigest::ofSource(qint64 length, const Read &read,
                                 const std::function<bool()> &stopped,
                                 const std::function<void(int percent)> &progress)
{
    return ofBlocks(
        length,
        [&read](qint64 at, qint64 want, Leaf *leaves, Piece &piece) {
            // The buffer lasts for the job's whole share of a round and grows only from one block
            // to two.
            if (piece.size < want) {
                piece.bytes.reset(new char[std::size_t(want)]);
                piece.size = want;
            }
            if (!read(at, piece.bytes.get(), want))
                return false;
            leavesOf(piece.bytes.get(), want, leaves);
            return true;
        },
        stopped, progress);
}

QByteArray BlockDigest::ofBlocks(qint64 length, const LeafMaker &make,
                                 const std::function<bool()> &stopped,
                                 const std::function<void(int percent)> &progress)
{
    length = std::max<qint64>(length, 0);
    // Rounds up: 2621440 bytes, two and a half blocks, give 3 leaves, and progress then reports
    // 40, 80 and 100.
    const qint64 count = (length + blockBytes - 1) / blockBytes;
    std::vector<Leaf> leaves(static_cast<std::size_t>(count));
    // Rounds of a few blocks per thread: the pool hashes a round, then this thread reports each
    // of its blocks in order, as a walk front to back would have after each block.
    const int threads = std::max(ThreadPool::threadCount(), 1);
    const qint64 perRound = std::max(4 * threads, 8);
    std::atomic_bool failed { false };
    for (qint64 first = 0; first < count; first += perRound) {
        const int blocks = int(std::min(perRound, count - first));
        const int jobs = std::min(blocks, threads);
        ThreadPool::runBlocks(jobs, [&](int job) {
            Piece piece;
            // Neighbouring jobs compute the same bound, so the shares neither overlap nor leave
            // gaps: 10 blocks over 4 jobs end at 2, 5, 7 and 10. Each job therefore writes its own
            // slots of leaves without a lock.
            const qint64 end = first + qint64(blocks) * (job + 1) / jobs;
            for (qint64 k = first + qint64(blocks) * job / jobs; k < end;) {
                // One job's failure or stop ends the others at their next step, and the round then
                // returns empty.
                if (failed.load() || (stopped && stopped())) {
                    failed.store(true);
                    return;
                }
                const qint64 at = k * blockBytes;
                // Two whole blocks of the job's at once, hashed together.
                const qint64 want = k + 1 < end && length - at >= 2 * blockBytes
                    ? 2 * blockBytes
                    : std::min(length - at, blockBytes);
                if (!make(at, want, leaves.data() + k, piece)) {
                    failed.store(true);
                    return;
                }
                k += want > blockBytes ? 2 : 1;
            }
        });
        if (failed.load())
            return {};
        if (progress) {
            for (qint64 k = first; k < first + blocks; ++k)
                progress(int(std::min(length, (k + 1) * blockBytes) * 100 / length));
        }
    }
    if (count == 0 && progress)
        progress(100);
    return combine(leaves, quint64(length));
}

bool BlockDigest::ofFile(const QString &path, QByteArray &digest, QString *error,
                         const std::function<void(int percent)> &progress)
{
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, error)
        != PlatformRegularFile::Opened::Open)
        return false;
    // One reader at a time: the blocks are read in turn and hashed over the pool.
    std::mutex readLock;
    const qint64 size = file.size();
    // Set under readLock and read only after ofSource has returned. A file that ends before the
    // size taken above counts as failed.
    bool readFailed = false;
    const QByteArray result = ofSource(
        size,
        [&](qint64 position, char *out, qint64 length) {
            const std::lock_guard<std::mutex> lock(readLock);
            if (!file.seek(position))
                return false;
            qint64 got = 0;
            while (got < length) {
                const qint64 n = file.read(out + got, length - got);
                if (n <= 0)
                    break;
                got += n;
            }
            if (got < length)
                readFailed = true;
            return got == length;
        },
        {}, progress);
    if (result.isEmpty() || readFailed) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // digest is assigned only on success, so a failure leaves the caller's value as it was.
    digest = result;
    return true;
}
