#include "table/storage/orderedpiecehash.h"

#include "table/storage/filebuffer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace OrderedPieceHash {

bool run(qint64 length, const Read &read, const Take &take, const std::function<bool()> &stopped,
         Shape shape)
{
    if (length <= 0)
        return true;
    const qint64 piece = std::clamp<qint64>(shape.pieceBytes, 1, length);
    const qint64 count = (length + piece - 1) / piece;
    const qint64 slots = std::max(1, shape.pieces);
    std::vector<FileBuffer> ring(size_t(slots), FileBuffer(static_cast<size_t>(piece)));
    auto bytesOf = [&](qint64 k) { return std::min(piece, length - k * piece); };

    // Every change of the counts and flags below is made under the mutex and announced to the
    // other thread; each side, when it stops for any reason, says so, so the other never waits
    // for a piece or a free slot that will not come.
    std::mutex mutex;
    std::condition_variable changed;
    qint64 readCount = 0; // pieces read
    qint64 takenCount = 0; // pieces taken
    bool readerEnded = false;
    bool takerEnded = false;
    auto announce = [&](auto &&change) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            change();
        }
        changed.notify_all();
    };

    auto readAll = [&] {
        for (qint64 k = 0; k < count; ++k) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return takerEnded || k - takenCount < slots; });
                if (takerEnded)
                    break;
            }
            if (stopped() || !read(k * piece, ring[size_t(k % slots)].data(), bytesOf(k)))
                break;
            announce([&] { readCount = k + 1; });
        }
        announce([&] { readerEnded = true; });
    };
    std::thread reader;
    try {
        reader = std::thread(readAll);
    } catch (const std::system_error &) {
        // No thread to spare: each piece is read and taken in turn on this one.
        for (qint64 k = 0; k < count; ++k) {
            if (stopped() || !read(k * piece, ring[0].data(), bytesOf(k)))
                return false;
            take(ring[0].data(), bytesOf(k));
        }
        return true;
    }

    qint64 k = 0;
    for (; k < count; ++k) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return readCount > k || readerEnded; });
            if (readCount <= k)
                break;
        }
        if (stopped())
            break;
        take(ring[size_t(k % slots)].data(), bytesOf(k));
        announce([&] { takenCount = k + 1; });
    }
    announce([&] { takerEnded = true; });
    reader.join();
    return k == count;
}

} // namespace OrderedPieceHash
