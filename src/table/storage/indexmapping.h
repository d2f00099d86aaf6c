#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Maps row or column positions to raw storage indexes. Positions are kept in chunks of 4096;
// a chunk is an explicit prefix of raw indexes followed by a run that counts up by one, so a
// mapping in order costs one small chunk per 4096 positions.
class IndexMapping
{
public:
    static constexpr int chunkSize = 4096;

    struct Chunk
    {
        int base = 0;
        std::vector<int> values;
    };

    IndexMapping() = default;
    IndexMapping(const IndexMapping &) = default;
    IndexMapping &operator=(const IndexMapping &) = default;
    IndexMapping(IndexMapping &&other) noexcept;
    IndexMapping &operator=(IndexMapping &&other) noexcept;

    // The positions from position on to the end of its chunk (or of the mapping): first
    // listedCount explicit raw indexes at listed, then runLength positions whose raw indexes
    // count up by one from runStart. position must lie in 0 .. size() - 1. runStart is 64-bit:
    // a run may go on past the last index an int holds, where no position of it lies.
    struct Stretch
    {
        const int *listed;
        int listedCount;
        int runLength;
        long long runStart;
    };
    Stretch stretchFrom(int position) const
    {
        const Chunk &chunk = chunks[std::size_t(position / chunkSize)];
        const int offset = position % chunkSize;
        const int listed = int(chunk.values.size());
        const int chunkEnd = std::min(chunkSize, count - (position - offset));
        const int listedEnd = std::min(listed, chunkEnd);
        const int runFrom = std::max(offset, listedEnd);
        const long long runStart = listed == 0
            ? static_cast<long long>(chunk.base) + offset
            : static_cast<long long>(chunk.values.back()) + 1 + (runFrom - listed);
        return { chunk.values.data() + std::min(offset, listedEnd), std::max(0, listedEnd - offset),
                 chunkEnd - runFrom, runStart };
    }
    // Position to raw index; p must lie in 0 .. size() - 1.
    int map(int position) const
    {
        const Stretch stretch = stretchFrom(position);
        return stretch.listedCount > 0 ? stretch.listed[0] : int(stretch.runStart);
    }
    // Positions at or beyond the size, and negative ones, stand for themselves.
    int mapOrSelf(int position) const
    {
        return position >= 0 && position < count ? map(position) : position;
    }
    void appendRun(int first, int length);
    void appendRange(const IndexMapping &source, int firstPosition, int length);
    void reserve(int positions);
    int size() const { return count; }
    void clear();
    // The identity over n positions: one chunk without explicit values per 4096 positions.
    void setIdentity(int n);
    // Whether the mapping is held in the form setIdentity gives. One that came back to the
    // identity through moves may hold explicit values and answer false.
    bool isIdentity() const;
    // The entry at position i moves to order[i], for all i at once, in the layout appending
    // the moved values one by one would build. A list that is not a permutation of the
    // positions would make two positions share one raw index: it changes nothing and gives
    // false. Large mappings are moved over the pool's threads.
    bool permute(const std::vector<int> &order);

    // Edits. Each keeps every chunk's explicit list minimal: it never ends in a value that
    // its predecessor + 1 would give implicitly, and it never holds a single value. Edits
    // that change the layout rebuild the mapping from pieces of the old one.
    // Inserts start, start + 1, ... (length values) before position (clamped into 0 .. size).
    void insertRun(int position, int start, int length);
    // Removes length positions from position on; the part outside the mapping is ignored.
    void erase(int position, int length);
    // The entry at from ends at to; those between shift by one towards from. Both must lie
    // inside the mapping, else nothing changes.
    void move(int from, int to);
    // Entry index (inside the mapping) becomes value; its neighbours keep theirs.
    void set(int index, int value);
    // Keeps the first n positions; nothing for n at or beyond the size.
    void truncate(int n);
    // Writes out the chunk's run until its explicit list holds n values (at most chunkSize).
    static void materializeChunk(Chunk &chunk, int n);
    // Drops explicit values that the run gives anyway; a single value becomes the base.
    static void compressChunk(Chunk &chunk);
    static bool chunkIsMinimal(const Chunk &chunk);
    // Positions covered by chunk k.
    int chunkEntries(int k) const { return std::min(chunkSize, count - k * chunkSize); }

    std::vector<Chunk> chunks;
    int count = 0;
};

// Blocks of indexes: (position, count) for insertion, (first, last) inclusive for removal.
using IntPairVec = std::vector<std::pair<int, int>>;
