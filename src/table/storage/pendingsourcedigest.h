#pragma once

#include "core/blockdigest.h"
#include "table/storage/writtenfileidentity.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The block digest of a file's first bytes, hashed after a load has indexed them, on a thread
// of its own at the lowest priority: the table is there as soon as the walk is done, and the
// hashing takes no core from the user's first commands. Whoever needs the digest sooner hashes
// the blocks left beside that thread. The file is read through a handle of its own, so the
// table may close or reopen its handle meanwhile.
class PendingSourceDigest
{
public:
    // Starts hashing [0, length) of the file open at handle, which was loaded as identity gave
    // it; nothing when there is no identity, or the handle or the thread cannot be had.
    static std::shared_ptr<PendingSourceDigest>
    start(int handle, qint64 length, const std::optional<WrittenFileIdentity> &identity);
    ~PendingSourceDigest();
    PendingSourceDigest(const PendingSourceDigest &) = delete;
    PendingSourceDigest &operator=(const PendingSourceDigest &) = delete;

    // The digest, from any thread: the calling thread hashes the blocks not taken yet, then
    // waits for those in hand. Empty when a read failed, or when the handle's file is no longer
    // the one loaded (another device, inode, size or modification time): the bytes hashed need
    // not then be the bytes the load indexed, and a caller must take them for changed.
    QByteArray result();

private:
    PendingSourceDigest(int handle, qint64 length, const WrittenFileIdentity &identity);
    // Hashes the next one or two blocks nobody has taken; false when none was left.
    bool hashNext(std::vector<char> &buffer);

    int handle;
    qint64 length;
    qint64 count;
    WrittenFileIdentity identity;
    std::vector<BlockDigest::Leaf> leaves;
    std::atomic<qint64> next { 0 };
    std::atomic_bool failed { false };
    std::atomic_bool stopping { false };

    std::mutex lock;
    std::condition_variable blocksDone;
    qint64 finished = 0;
    bool resolved = false;
    QByteArray digest;
    std::thread hasher;
};
