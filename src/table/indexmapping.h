#pragma once

#include <cstddef>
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

    // Position to raw index; p must lie in 0 .. size() - 1.
    int map(int position) const
    {
        const Chunk &chunk = chunks[std::size_t(position / chunkSize)];
        const int j = position % chunkSize;
        const int n = int(chunk.values.size());
        if (j < n)
            return chunk.values[std::size_t(j)];
        if (n == 0)
            return chunk.base + j;
        return chunk.values.back() + (j - n) + 1;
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

    std::vector<Chunk> chunks;
    int count = 0;
};
