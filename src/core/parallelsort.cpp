#include "core/parallelsort.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>

namespace ParallelSort {

namespace {

template<typename Record, typename KeyOf>
bool radixSort(Record *records, std::size_t n, const std::function<bool()> &canceled, KeyOf keyOf)
{
    if (n < 2)
        return !canceled();
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    const auto blockRange = [&](int block) {
        return std::pair(n * std::size_t(block) / std::size_t(blocks),
                         n * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    std::atomic_bool stopped { false };
    const auto stop = [&] {
        if (!stopped.load() && canceled())
            stopped.store(true);
        return stopped.load();
    };
    // The bits in which some key differs from the first; passes over the others change
    // nothing.
    std::vector<std::uint64_t> differing(static_cast<std::size_t>(blocks), 0);
    const std::uint64_t firstKey = keyOf(records[0]);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        std::uint64_t bits = 0;
        for (std::size_t i = from; i < to; ++i)
            bits |= keyOf(records[i]) ^ firstKey;
        differing[std::size_t(block)] = bits;
    });
    std::uint64_t anyDiffering = 0;
    for (const std::uint64_t bits : differing)
        anyDiffering |= bits;

    // Left unwritten until a pass places records in it, on the blocks' own threads.
    const std::unique_ptr<Record[]> spare(new Record[n]);
    Record *from = records;
    Record *to = spare.get();
    using Counts = std::array<std::size_t, 256>;
    std::vector<Counts> counts(static_cast<std::size_t>(blocks));
    for (int shift = 0; shift < 64; shift += 8) {
        if (((anyDiffering >> shift) & 0xFF) == 0)
            continue;
        if (stop())
            return false;
        ThreadPool::runBlocks(blocks, [&](int block) {
            Counts &own = counts[std::size_t(block)];
            own.fill(0);
            if (stop())
                return;
            const auto [first, last] = blockRange(block);
            const Record *in = from;
            for (std::size_t i = first; i < last; ++i)
                ++own[(keyOf(in[i]) >> shift) & 0xFF];
        });
        if (stopped.load())
            return false;
        // Each block's records of one digit go after those of the blocks before it.
        std::size_t next = 0;
        for (std::size_t digit = 0; digit < 256; ++digit) {
            for (Counts &own : counts) {
                const std::size_t count = own[digit];
                own[digit] = next;
                next += count;
            }
        }
        ThreadPool::runBlocks(blocks, [&](int block) {
            Counts &place = counts[std::size_t(block)];
            const auto [first, last] = blockRange(block);
            const Record *in = from;
            Record *out = to;
            for (std::size_t i = first; i < last; ++i)
                out[place[(keyOf(in[i]) >> shift) & 0xFF]++] = in[i];
        });
        std::swap(from, to);
    }
    if (from != records) {
        ThreadPool::runBlocks(blocks, [&](int block) {
            const auto [first, last] = blockRange(block);
            std::copy(from + first, from + last, records + first);
        });
    }
    return !stop();
}

} // namespace

bool stableRadixSort(KeyedIndex *records, std::size_t n, const std::function<bool()> &canceled)
{
    return radixSort(records, n, canceled, [](const KeyedIndex &record) { return record.key; });
}

bool stableRadixSort(PackedKeyedIndex *records, std::size_t n,
                     const std::function<bool()> &canceled)
{
    return radixSort(records, n, canceled,
                     [](const PackedKeyedIndex &record) { return std::uint64_t(record.key()); });
}

std::uint64_t orderedDoubleKey(double value)
{
    if (value == 0)
        value = 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Negative values run backwards in their bits, and below every positive one.
    return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

} // namespace ParallelSort
