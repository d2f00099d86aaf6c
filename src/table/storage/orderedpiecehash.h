#pragma once

#include <QtGlobal>

#include <functional>

// Hashes the bytes [0, length) of a source in order, with the reads on a thread of their own:
// the hash waits for no read, and the reads (a copy out of the page cache each) no longer add
// to its time. A few pieces are in flight at once, so the bytes are still in a cache near the
// core when they are hashed.
namespace OrderedPieceHash {

using Read = std::function<bool(qint64 position, char *out, qint64 length)>;
using Take = std::function<void(const char *bytes, qint64 length)>;

struct Shape
{
    qint64 pieceBytes = 256 * 1024;
    int pieces = 4; // in flight at once
};

// Calls take with every piece in order, on the calling thread. Stops early, without taking
// the rest, when a read fails or stopped returns true (asked before each read and each take);
// true when every byte was taken. Neither thread is left waiting by the other's stop.
bool run(qint64 length, const Read &read, const Take &take, const std::function<bool()> &stopped,
         Shape shape = {});

} // namespace OrderedPieceHash
