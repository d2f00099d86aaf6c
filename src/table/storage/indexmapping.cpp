/*
 * Finds a position's raw index from its chunk number and offset, and rewrites chunks as positions
 * are added, removed or reordered. Appends, single changes and moves work inside the chunks they
 * touch; inserting or erasing in the middle and permuting fill a second mapping and swap it in, so
 * the old one stays readable until then. set and move first call materializeChunk to give
 * positions slots of their own, then compressChunk to drop what the run gives anyway. Chunk k
 * starts at position k * chunkSize, so only the last chunk may be partly filled.
 */
#include "table/storage/indexmapping.h"

#include "core/threadpool.h"
#include "core/uninitializedallocator.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <utility>

// Swapping with the default members leaves other empty with count 0, so its count still agrees
// with its chunks.
IndexMapping::IndexMapping(IndexMapping &&other) noexcept
{
    chunks.swap(other.chunks);
    std::swap(count, other.count);
}

IndexMapping &IndexMapping::operator=(IndexMapping &&other) noexcept
{
    chunks.swap(other.chunks);
    std::swap(count, other.count);
    return *this;
}

// Within a chunk, a run that continues the last entry only raises count; a jump in value has to be
// written out. With entries 0, 1, 2, appendRun(10, 2) makes the list 0, 1, 2, 10, and position 4
// gives 11 as 10 + 1.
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
            if (static_cast<long long>(last) + 1 != a) {
                materializeChunk(chunk, f);
                chunk.values.push_back(int(a));
            }
        }
        const long long m = std::min<long long>(chunkSize - f, b);
        count += int(m);
        b -= m;
        a += m;
    }
}

// source must be another mapping than this one: appending can reallocate chunks while a chunk of
// source is still being read.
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
            appendRun(source.map(int(p)), int(stop - p));
            p = stop;
        }
    }
}

void IndexMapping::reserve(int positions)
{
    if (positions <= 0)
        return;
    // Rounds up by the remainder, since adding chunkSize - 1 first would overflow for counts near
    // INT_MAX. Only room for chunks is reserved, none for their lists.
    chunks.reserve(size_t(positions / chunkSize + (positions % chunkSize ? 1 : 0)));
}

void IndexMapping::clear()
{
    chunks.clear();
    count = 0;
}

void IndexMapping::setIdentity(int n)
{
    clear();
    reserve(n);
    for (long long start = 0; start < n; start += chunkSize)
        appendRun(int(start), int(std::min<long long>(chunkSize, n - start)));
}

bool IndexMapping::permute(const std::vector<int> &order)
{
    if (order.size() != std::size_t(count))
        return false;
    const std::size_t n = order.size();
    // The result is built apart from this mapping, which the passes still read through map and
    // which must be unchanged if the list is refused.
    IndexMapping next;
    next.chunks.resize((n + chunkSize - 1) / chunkSize);
    next.count = count;
    const int chunkCount = int(next.chunks.size());
    // A few hundred chunks a block: their lists are filled, then trimmed, side by side.
    const int chunkBlocks = ThreadPool::blockCount(std::size_t(chunkCount), 16);
    const auto chunkRange = [&](int block) {
        return std::pair(int(qint64(chunkCount) * block / chunkBlocks),
                         int(qint64(chunkCount) * (block + 1) / chunkBlocks));
    };
    // Full-length lists give each position its slot up front, so that threads can later write
    // values without growing a vector.
    ThreadPool::runBlocks(chunkBlocks, [&](int block) {
        const auto [first, last] = chunkRange(block);
        for (int k = first; k < last; ++k)
            next.chunks[std::size_t(k)].values.resize(std::size_t(next.chunkEntries(k)));
    });

    // Writing each value straight to its new position would land on a random page of the
    // new lists for every entry. The entries are first grouped, in order, by the span of
    // positions they go to, and each span is then written on its own while it stays in the
    // cache: two sequential passes instead of one random one.
    const std::size_t spanSize = std::size_t(chunkSize)
        * std::max<std::size_t>(8, (std::size_t(chunkCount) + 4095) / 4096);
    // A span holds whole chunks, at least 8 of them, so no two spans write to the same list. With
    // n = 100000 a span is 32768 positions and there are 4 spans.
    const std::size_t spans = (n + spanSize - 1) / spanSize;
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    const auto blockRange = [&](int block) {
        return std::pair(n * std::size_t(block) / std::size_t(blocks),
                         n * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    // Entry [block * spans + span] counts, then places, the block's entries for the span.
    std::vector<std::size_t> places(std::size_t(blocks) * spans, 0);
    std::atomic_bool refused { false };
    ThreadPool::runBlocks(blocks, [&](int block) {
        std::size_t *own = places.data() + std::size_t(block) * spans;
        const auto [first, last] = blockRange(block);
        for (std::size_t i = first; i < last; ++i) {
            const int to = order[i];
            if (to < 0 || std::size_t(to) >= n) {
                refused.store(true, std::memory_order_relaxed);
                return;
            }
            ++own[std::size_t(to) / spanSize];
        }
    });
    if (refused.load())
        return false;
    std::vector<std::size_t> spanStarts(spans + 1, 0);
    std::size_t placed = 0;
    // A running sum, span by span and block by block within it, turns counts into start offsets.
    // Two blocks counting 3, 1 and 2, 4 get offsets 0, 5 and 3, 6, with spanStarts 0, 5, 10, so
    // the blocks fill separate parts of moves.
    for (std::size_t span = 0; span < spans; ++span) {
        spanStarts[span] = placed;
        for (int block = 0; block < blocks; ++block) {
            std::size_t &place = places[std::size_t(block) * spans + span];
            const std::size_t entries = place;
            place = placed;
            placed += entries;
        }
    }
    spanStarts[spans] = placed;
    struct Move
    {
        int to;
        int value;
    };
    std::vector<Move, UninitializedAllocator<Move>> moves(n);
    // The block limits must be those of the counting pass: each block then advances its own
    // offsets by just what it counted, and every slot of the uninitialized moves gets written.
    ThreadPool::runBlocks(blocks, [&](int block) {
        std::size_t *place = places.data() + std::size_t(block) * spans;
        const auto [first, last] = blockRange(block);
        for (std::size_t i = first; i < last; ++i) {
            const int to = order[i];
            moves[place[std::size_t(to) / spanSize]++] = { to, map(int(i)) };
        }
    });
    // Each span is written by one thread, so a list naming a position twice is found there.
    const int spanBlocks = ThreadPool::blockCount(spans, 1);
    ThreadPool::runBlocks(spanBlocks, [&](int block) {
        std::vector<std::uint64_t> seen((spanSize + 63) / 64);
        for (std::size_t span = spans * std::size_t(block) / std::size_t(spanBlocks);
             span < spans * (std::size_t(block) + 1) / std::size_t(spanBlocks); ++span) {
            if (refused.load(std::memory_order_relaxed))
                return;
            std::fill(seen.begin(), seen.end(), 0);
            const std::size_t spanFirst = span * spanSize;
            for (std::size_t k = spanStarts[span]; k < spanStarts[span + 1]; ++k) {
                const auto [to, value] = moves[k];
                const std::size_t local = std::size_t(to) - spanFirst;
                const std::uint64_t bit = std::uint64_t(1) << (local % 64);
                // Looking for repeats is enough here: n targets in range without a repeat reach
                // all n positions, so no slot of next is left unwritten.
                if (seen[local / 64] & bit) {
                    refused.store(true, std::memory_order_relaxed);
                    return;
                }
                seen[local / 64] |= bit;
                next.chunks[std::size_t(to) / chunkSize].values[std::size_t(to) % chunkSize]
                    = value;
            }
        }
    });
    if (refused.load())
        return false;
    ThreadPool::runBlocks(chunkBlocks, [&](int block) {
        const auto [first, last] = chunkRange(block);
        for (int k = first; k < last; ++k)
            compressChunk(next.chunks[std::size_t(k)]);
    });
    *this = std::move(next);
    return true;
}

// Lookups give the same values afterwards, but the list may no longer be minimal, so move and set
// compress it again. A list 5, 9 written out to 4 entries becomes 5, 9, 10, 11.
void IndexMapping::materializeChunk(Chunk &chunk, int n)
{
    n = std::min(n, chunkSize);
    const size_t have = chunk.values.size();
    if (have >= size_t(n))
        return;
    // Geometric growth: appending explicit values one at a time must not reallocate per value.
    if (chunk.values.capacity() < size_t(n) + 1)
        chunk.values.reserve(
            std::min<size_t>(chunkSize, std::max(size_t(n) + 1, 2 * chunk.values.capacity())));
    int next = have == 0 ? chunk.base : chunk.values.back() + 1;
    for (size_t j = have; j < size_t(n); ++j)
        chunk.values.push_back(next++);
}

void IndexMapping::compressChunk(Chunk &chunk)
{
    std::vector<int> &v = chunk.values;
    if (v.empty())
        return;
    // base is set before trimming, so that a list shrinking to its first value can be dropped: 5,
    // 6, 7 becomes base 5 with no list, while 5, 9, 10, 11 keeps 5, 9.
    chunk.base = v.front();
    while (v.size() >= 2 && static_cast<long long>(v[v.size() - 2]) + 1 == v.back())
        v.pop_back();
    if (v.size() == 1) {
        std::vector<int>().swap(v);
        return;
    }
    if (v.size() < v.capacity() / 2)
        v.shrink_to_fit();
}

bool IndexMapping::isIdentity() const
{
    for (std::size_t k = 0; k < chunks.size(); ++k) {
        if (!chunks[k].values.empty() || chunks[k].base != int(k) * chunkSize)
            return false;
    }
    return true;
}

bool IndexMapping::chunkIsMinimal(const Chunk &chunk)
{
    const std::vector<int> &v = chunk.values;
    if (v.empty())
        return true;
    if (v.size() == 1)
        return false;
    return static_cast<long long>(v[v.size() - 2]) + 1 != v.back();
}

void IndexMapping::insertRun(int position, int start, int length)
{
    if (length <= 0)
        return;
    position = std::clamp(position, 0, count);
    if (position == count) {
        appendRun(start, length);
        return;
    }
    // Entries behind the gap change their offsets, so the mapping is put together anew. Inserting
    // 9, 10 at position 2 of 0 .. 4 gives 0, 1, 9, 10, 2, 3, 4.
    IndexMapping next;
    next.reserve(int(std::min<long long>(static_cast<long long>(count) + length, INT_MAX)));
    next.appendRange(*this, 0, position);
    next.appendRun(start, length);
    next.appendRange(*this, position, count - position);
    *this = std::move(next);
}

void IndexMapping::erase(int position, int length)
{
    if (length <= 0 || position < 0 || position >= count)
        return;
    // Clipped in 64 bits, and before position + length is formed, which could otherwise pass
    // INT_MAX. For count 10, position 7 and length 100 it leaves 3, which reaches the end and
    // becomes truncate(7).
    length = int(std::min<long long>(length, static_cast<long long>(count) - position));
    if (position + length == count) {
        truncate(position);
        return;
    }
    IndexMapping next;
    next.reserve(count - length);
    next.appendRange(*this, 0, position);
    next.appendRange(*this, position + length, count - position - length);
    *this = std::move(next);
}

void IndexMapping::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    // Only the chunks between the two ends change: a rebuild of the whole mapping per move
    // would make moving many rows cost their number times the table.
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    const int firstChunk = first / chunkSize;
    const int lastChunk = last / chunkSize;
    for (int k = firstChunk; k <= lastChunk; ++k)
        materializeChunk(chunks[size_t(k)], chunkEntries(k));
    auto at = [this](int position) -> int & {
        return chunks[size_t(position / chunkSize)].values[size_t(position % chunkSize)];
    };
    const int value = at(from);
    const int step = from < to ? 1 : -1;
    // Each slot takes its neighbour on the side of to, which is why value was saved first. Moving
    // 0 to 2 in 0, 1, 2, 3 gives 1, 2, 0, 3.
    for (int p = from; p != to; p += step)
        at(p) = at(p + step);
    at(to) = value;
    for (int k = firstChunk; k <= lastChunk; ++k)
        compressChunk(chunks[size_t(k)]);
}

void IndexMapping::set(int index, int value)
{
    if (index < 0 || index >= count || map(index) == value)
        return;
    const int k = index / chunkSize;
    const int j = index % chunkSize;
    Chunk &chunk = chunks[size_t(k)];
    // The next entry is written out too, so that it keeps its value once this one changes.
    materializeChunk(chunk, std::min(j + 2, chunkEntries(k)));
    // In a chunk counting up from 0, setting entry 1 to 7 gives the list 0, 7, 2, and position 3
    // still reads 3 from the run after 2.
    chunk.values[size_t(j)] = value;
    compressChunk(chunk);
}

void IndexMapping::truncate(int n)
{
    if (n >= count)
        return;
    if (n <= 0) {
        clear();
        return;
    }
    // Counting from n - 1 keeps an exact multiple full: n = 8192 leaves 2 chunks with 4096 entries
    // in the last, not a third empty one.
    chunks.resize(size_t((n - 1) / chunkSize + 1));
    Chunk &last = chunks.back();
    const size_t keep = size_t((n - 1) % chunkSize + 1);
    if (last.values.size() > keep)
        last.values.resize(keep);
    // The cut can end the list in a value the run gives: 5, 6, 9 cut to 2 entries is 5, 6, which
    // becomes base 5.
    compressChunk(last);
    count = n;
}
