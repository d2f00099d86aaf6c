#pragma once

#include "core/blockdigest.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The BlockDigest of bytes that arrive in order on one thread while that thread has other work
// to do, as a save's writer does: each block is copied as it fills and hashed on a thread of
// its own, over the pool, so the writer only pays for the copy. The result is byte for byte
// the digest BlockDigest gives the same bytes read from a file.
class BackgroundBlockDigest
{
public:
    BackgroundBlockDigest();
    ~BackgroundBlockDigest();
    BackgroundBlockDigest(const BackgroundBlockDigest &) = delete;
    BackgroundBlockDigest &operator=(const BackgroundBlockDigest &) = delete;

    void addData(const char *data, qint64 length);
    // The count of bytes added.
    quint64 size() const { return total; }
    // Waits for the blocks still being hashed; nothing may be added after it. Empty when the
    // memory or the thread for the hashing could not be had.
    QByteArray result();

private:
    using Leaf = std::array<char, 32>;
    struct Pending
    {
        std::size_t index = 0;
        std::unique_ptr<char[]> bytes;
    };
    void handOver();
    void hashQueued();
    std::unique_ptr<char[]> freshBlock();

    std::unique_ptr<char[]> filling;
    qint64 filled = 0;
    quint64 total = 0;
    std::size_t blocksHandedOver = 0;
    bool failed = false;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Pending> queue;
    std::vector<std::unique_ptr<char[]>> spare;
    std::vector<Leaf> leaves;
    std::size_t inFlight = 0;
    bool finishing = false;
    std::thread hasher;
};
