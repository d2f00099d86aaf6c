/*
 * Builds position mappings by appending runs of raw indexes. Whatever adds positions goes through
 * appendRun, which opens a chunk at each multiple of 4096 and writes values out only where a run
 * breaks. map() relies on count and chunks advancing together, and on a chunk's last stored value
 * being where its counting tail starts.
 */
#include "table/indexmapping.h"

#include <algorithm>
#include <utility>

IndexMapping::IndexMapping(IndexMapping &&other) noexcept
{
    // The new object starts with no chunks and count 0, so the swap leaves other empty and
    // consistent; a stale count there would send map() into chunks that are gone.
    chunks.swap(other.chunks);
    std::swap(count, other.count);
}

IndexMapping &IndexMapping::operator=(IndexMapping &&other) noexcept
{
    chunks.swap(other.chunks);
    std::swap(count, other.count);
    return *this;
}

void IndexMapping::appendRun(int first, int length)
{
    // 64-bit so that a run ending at INT_MAX does not overflow while it advances.
    long long a = first;
    long long b = length;
    while (b > 0) {
        const int f = count % chunkSize;
        if (f == 0) {
            chunks.push_back(Chunk { int(a), {} });
        } else {
            Chunk &chunk = chunks.back();
            const int last = map(count - 1);
            // A run that continues the last index needs no storage. With base 10 and count 3,
            // appending 20 and 21 stores 10, 11, 12, 20; position 4 then maps to 20 + (4 - 4) + 1
            // = 21.
            if (static_cast<long long>(last) + 1 != a) {
                const int n = int(chunk.values.size());
                chunk.values.reserve(size_t(f) + 1);
                for (int j = n; j < f; ++j)
                    chunk.values.push_back(n == 0 ? chunk.base + j : chunk.values.back() + 1);
                chunk.values.push_back(int(a));
            }
        }
        const long long m = std::min<long long>(chunkSize - f, b);
        count += int(m);
        b -= m;
        a += m;
    }
}

void IndexMapping::appendRange(const IndexMapping &source, int firstPosition, int length)
{
    if (length <= 0)
        return;
    long long p = std::max(firstPosition, 0);
    const long long end = static_cast<long long>(firstPosition) + length;
    if (firstPosition < 0) {
        // Negative positions stand for themselves, one at a time.
        for (long long q = firstPosition; q < std::min<long long>(end, 0); ++q)
            appendRun(int(q), 1);
    }
    while (p < end) {
        if (p >= source.count) {
            appendRun(int(p), int(end - p));
            return;
        }
        const int k = int(p / chunkSize);
        const Chunk &chunk = source.chunks[size_t(k)];
        const long long chunkStart = static_cast<long long>(k) * chunkSize;
        const long long chunkEnd = std::min<long long>(chunkStart + chunkSize, source.count);
        const long long stop = std::min(chunkEnd, end);
        const long long explicitEnd = chunkStart + static_cast<long long>(chunk.values.size());
        for (; p < stop && p < explicitEnd; ++p)
            appendRun(chunk.values[size_t(p - chunkStart)], 1);
        if (p < stop) {
            // Past the explicit prefix the indexes count up by one, so a single run copies the
            // rest of the chunk.
            appendRun(source.map(int(p)), int(stop - p));
            p = stop;
        }
    }
}

void IndexMapping::reserve(int positions)
{
    if (positions <= 0)
        return;
    chunks.reserve(size_t(positions / chunkSize + (positions % chunkSize ? 1 : 0)));
}

void IndexMapping::clear()
{
    chunks.clear();
    count = 0;
}

void IndexMapping::setIdentity(int n)
{
    // Clearing first aligns each step with a chunk start: n = 5000 appends runs of 4096 and 904.
    clear();
    reserve(n);
    for (long long start = 0; start < n; start += chunkSize)
        appendRun(int(start), int(std::min<long long>(chunkSize, n - start)));
}
