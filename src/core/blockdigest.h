#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Sha256;

// The digest that tells whether a file's bytes are still the ones that were read: SHA-256 of
// each block of blockBytes, then SHA-256 of those block digests followed by the byte count
// (64-bit, little-endian). Telling two byte strings apart is as sure as with SHA-256 of the
// bytes themselves (two that agree would need a collision of SHA-256), while the blocks are
// hashed on every core at once: SHA-256 of a whole file on one core took longer than the
// parallel scan of it. 32 bytes, as SHA-256.
class BlockDigest
{
public:
    static constexpr qint64 blockBytes = 1048576;

    BlockDigest();
    ~BlockDigest();
    BlockDigest(BlockDigest &&) noexcept;
    BlockDigest &operator=(BlockDigest &&) noexcept;

    // Bytes in order, from one thread; a long run of them is hashed over the pool.
    void addData(const char *data, qint64 length);
    void addData(QByteArrayView bytes) { addData(bytes.data(), bytes.size()); }
    // The digest of everything added since construction or the last reset.
    QByteArray result() const;
    void reset();

    // The digest of the bytes [0, length) of a source read at positions, the blocks read and
    // hashed over the pool. Empty when a read failed or stopped (asked before every block or
    // two) answered true. progress, when given, gets on the calling thread the percentage done
    // after each block, in order (100 once for no bytes); it may throw to stop the reading.
    using Read = std::function<bool(qint64 position, char *out, qint64 length)>;
    static QByteArray ofSource(qint64 length, const Read &read,
                               const std::function<bool()> &stopped = {},
                               const std::function<void(int percent)> &progress = {});
    static QByteArray ofBytes(const char *data, qint64 length,
                              const std::function<void(int percent)> &progress = {});

    // The digest of a whole regular file; false, with the reason in error (when given), when
    // it cannot be opened or read. progress as for ofSource.
    static bool ofFile(const QString &path, QByteArray &digest, QString *error = nullptr,
                       const std::function<void(int percent)> &progress = {});

    // The pieces of the digest, for a reader that sees every block anyway: the digest of
    // block k (bytes [k * blockBytes, k * blockBytes + length), length short only for the
    // last), and the digest of the blocks' digests in order and the byte count.
    using Leaf = std::array<char, 32>;
    static Leaf leafOf(const char *data, qint64 length);
    // The digests of two blocks of one length, as leafOf gives them, hashed together at up to
    // twice the speed of one after the other (see Sha256::hashPair): for a reader with two
    // whole blocks at hand.
    static std::array<Leaf, 2> leafPairOf(const char *first, const char *second, qint64 length);
    static QByteArray combine(const std::vector<Leaf> &leaves, quint64 total);
    // The digests of the blocks of [data, data + length) on the block grid, into out, whole
    // blocks two at a time.
    static void leavesOf(const char *data, qint64 length, Leaf *out);

private:
    friend class BackgroundBlockDigest;
    // The digests of whole blocks, into out, hashed over the pool: two at a time, except as many
    // as it takes to give every thread a block of its own.
    static void leavesOverPool(std::size_t blocks,
                               const std::function<const char *(std::size_t)> &at, Leaf *out);
    // A job's own buffer, for a maker that copies the bytes first.
    struct Piece
    {
        std::unique_ptr<char[]> bytes;
        qint64 size = 0;
    };
    // Sets leaves to the digests of the blocks of the want bytes at at (one block, or two whole
    // ones); false when the bytes could not be had.
    using LeafMaker = std::function<bool(qint64 at, qint64 want, Leaf *leaves, Piece &piece)>;
    static QByteArray ofBlocks(qint64 length, const LeafMaker &make,
                               const std::function<bool()> &stopped,
                               const std::function<void(int percent)> &progress);

    std::vector<Leaf> leaves;
    std::unique_ptr<Sha256> partial;
    qint64 partialBytes = 0;
    quint64 total = 0;
};
