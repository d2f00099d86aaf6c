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

QByteArray BlockDigest::combine(const std::vector<Leaf> &leaves, quint64 total)
{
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
        ThreadPool::runBlocks(int(whole), [&](int k) {
            leaves[first + std::size_t(k)] = leafOf(data + qint64(k) * blockBytes, blockBytes);
        });
        data += whole * blockBytes;
        length -= whole * blockBytes;
    }
    if (length > 0) {
        partial->addData(data, length);
        partialBytes = length;
    }
}

QByteArray BlockDigest::result() const
{
    if (partialBytes == 0)
        return combine(leaves, total);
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
        [data](qint64 at, qint64 want, Leaf &leaf, std::unique_ptr<char[]> &) {
            leaf = leafOf(data + at, want);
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
        [&read](qint64 at, qint64 want, Leaf &leaf, std::unique_ptr<char[]> &piece) {
            if (!piece)
                piece.reset(new char[std::size_t(blockBytes)]);
            if (!read(at, piece.get(), want))
                return false;
            leaf = leafOf(piece.get(), want);
            return true;
        },
        stopped, progress);
}

QByteArray BlockDigest::ofBlocks(qint64 length, const LeafMaker &make,
                                 const std::function<bool()> &stopped,
                                 const std::function<void(int percent)> &progress)
{
    length = std::max<qint64>(length, 0);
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
            std::unique_ptr<char[]> piece;
            for (qint64 k = first + qint64(blocks) * job / jobs;
                 k < first + qint64(blocks) * (job + 1) / jobs; ++k) {
                if (failed.load() || (stopped && stopped())) {
                    failed.store(true);
                    return;
                }
                const qint64 at = k * blockBytes;
                if (!make(at, std::min(length - at, blockBytes), leaves[std::size_t(k)], piece)) {
                    failed.store(true);
                    return;
                }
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
    digest = result;
    return true;
}
