#include "core/parallelsort.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

namespace ParallelSort {

namespace {

// Digits of the passes inside one bucket, and of the first pass over all records.
constexpr int widestDigit = 11;
// A bucket of up to this many records is sorted inside one block, where it stays in the cache;
// a larger one is sorted again over the pool.
constexpr std::size_t cachedBucket = std::size_t(1) << 14;
// The first pass aims at buckets of about this many records.
constexpr std::size_t bucketAim = std::size_t(1) << 12;

// The bits in which some key differs from the others, as runs of neighbouring bits. The key
// made of those bits alone, the highest run highest, orders and tells keys apart as the whole
// keys do, since every other bit is the same in all of them; letters differ in about five
// bits a byte, so that a key of eight letters packs into 40 bits.
class DifferingBits
{
public:
    DifferingBits(std::uint64_t differing, std::uint64_t someKey)
        : same(someKey & ~differing)
    {
        while (differing != 0) {
            const int shift = std::countr_zero(differing);
            const int length = std::countr_one(differing >> shift);
            const std::uint64_t mask
                = length == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << length) - 1;
            runs[std::size_t(count++)] = { shift, mask, width };
            width += length;
            differing &= ~(mask << shift);
        }
    }

    std::uint64_t pack(std::uint64_t key) const
    {
        std::uint64_t packed = 0;
        for (int r = 0; r < count; ++r) {
            const Run &run = runs[std::size_t(r)];
            packed |= ((key >> run.shift) & run.mask) << run.at;
        }
        return packed;
    }
    std::uint64_t unpack(std::uint64_t packed) const
    {
        std::uint64_t key = same;
        for (int r = 0; r < count; ++r) {
            const Run &run = runs[std::size_t(r)];
            key |= ((packed >> run.at) & run.mask) << run.shift;
        }
        return key;
    }
    int bits() const { return width; }

private:
    struct Run
    {
        int shift;
        std::uint64_t mask;
        int at;
    };
    std::uint64_t same;
    std::array<Run, 32> runs {};
    int count = 0;
    int width = 0;
};

// A stable sort of n records by the bits of their keys below keyBits, packed as DifferingBits
// packs them, the bits above being the same in all: passes of equal digits of up to
// widestDigit bits back and forth between in and out, leaving out those in which no key
// differs, the counts of all taken in one look; the records end in out, their keys unpacked.
// The n records stay in the cache, so that none of it waits for memory.
template<typename Record, typename Ops>
void sortBucket(Record *in, Record *out, std::size_t n, int keyBits, const DifferingBits &bits,
                std::vector<std::uint32_t> &counts, Ops ops)
{
    const int passes = (keyBits + widestDigit - 1) / widestDigit;
    const int digitBits = passes > 0 ? (keyBits + passes - 1) / passes : 0;
    const std::size_t digits = std::size_t(1) << digitBits;
    const std::uint64_t digitMask = digits - 1;
    counts.assign(std::size_t(passes) * digits, 0);
    const std::uint64_t firstKey = ops.key(in[0]);
    std::uint64_t differing = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = ops.key(in[i]);
        differing |= key ^ firstKey;
        for (int pass = 0; pass < passes; ++pass)
            ++counts[std::size_t(pass) * digits + ((key >> (pass * digitBits)) & digitMask)];
    }
    std::array<int, widestDigit> needed {};
    int neededCount = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (((differing >> (pass * digitBits)) & digitMask) != 0)
            needed[std::size_t(neededCount++)] = pass;
    }
    const auto unpacked
        = [&](const Record &record) { return ops.withKey(record, bits.unpack(ops.key(record))); };
    Record *from = in;
    Record *to = out;
    for (int k = 0; k < neededCount; ++k) {
        const int shift = needed[std::size_t(k)] * digitBits;
        std::uint32_t *place = counts.data() + std::size_t(needed[std::size_t(k)]) * digits;
        std::uint32_t next = 0;
        for (std::size_t digit = 0; digit < digits; ++digit)
            next += std::exchange(place[digit], next);
        // The last pass writes to out when the passes are odd, and unpacks as it goes.
        if (k + 1 == neededCount && to == out) {
            for (std::size_t i = 0; i < n; ++i)
                to[place[(ops.key(from[i]) >> shift) & digitMask]++] = unpacked(from[i]);
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            to[place[(ops.key(from[i]) >> shift) & digitMask]++] = from[i];
        std::swap(from, to);
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = unpacked(from[i]);
}

// Sorts the n records by key, equal keys in the order they had, with spare as room for n
// more: a first pass over the pool by the highest of the bits in which keys differ, its
// blocks counting and placing their own records side by side, then each bucket by the rest
// of them, small buckets side by side and large ones again over the pool.
template<typename Record, typename Ops>
bool radixSort(Record *records, Record *spare, std::size_t n, const std::function<bool()> &stop,
               Ops ops)
{
    if (n < 2)
        return !stop();
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    const auto blockRange = [&](int block) {
        return std::pair(n * std::size_t(block) / std::size_t(blocks),
                         n * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    std::vector<std::uint64_t> differingOf(static_cast<std::size_t>(blocks), 0);
    const std::uint64_t firstKey = ops.key(records[0]);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        std::uint64_t differing = 0;
        for (std::size_t i = from; i < to; ++i)
            differing |= ops.key(records[i]) ^ firstKey;
        differingOf[std::size_t(block)] = differing;
    });
    std::uint64_t differing = 0;
    for (const std::uint64_t bits : differingOf)
        differing |= bits;
    if (differing == 0 || stop())
        return !stop();
    const DifferingBits bits(differing, firstKey);
    const int width = bits.bits();
    const int topBits
        = std::clamp(int(std::bit_width(n / bucketAim)), 1, std::min(widestDigit, width));
    const int lowBits = width - topBits;
    const std::size_t buckets = std::size_t(1) << topBits;
    const auto bucketOf = [&](std::uint64_t packed) { return std::size_t(packed >> lowBits); };

    std::vector<std::size_t> counts(std::size_t(blocks) * buckets);
    ThreadPool::runBlocks(blocks, [&](int block) {
        if (stop())
            return;
        std::size_t *own = counts.data() + std::size_t(block) * buckets;
        const auto [from, to] = blockRange(block);
        for (std::size_t i = from; i < to; ++i)
            ++own[bucketOf(bits.pack(ops.key(records[i])))];
    });
    if (stop())
        return false;
    // Each block's records of one bucket go after those of the blocks before it.
    std::vector<std::size_t> bucketStart(buckets + 1, n);
    std::size_t next = 0;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        bucketStart[bucket] = next;
        for (int block = 0; block < blocks; ++block)
            next += std::exchange(counts[std::size_t(block) * buckets + bucket], next);
    }
    ThreadPool::runBlocks(blocks, [&](int block) {
        std::size_t *place = counts.data() + std::size_t(block) * buckets;
        const auto [from, to] = blockRange(block);
        for (std::size_t i = from; i < to; ++i) {
            const std::uint64_t packed = bits.pack(ops.key(records[i]));
            spare[place[bucketOf(packed)]++] = ops.withKey(records[i], packed);
        }
    });

    // Blocks of buckets by where they start; a block sorts the small ones that start in it.
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        std::vector<std::uint32_t> digitCounts;
        for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
            const std::size_t first = bucketStart[bucket];
            const std::size_t size = bucketStart[bucket + 1] - first;
            if (first < from || first >= to || size == 0)
                continue;
            if (size > cachedBucket) {
                // Sorted over the pool below, from records.
                for (std::size_t i = first; i < first + size; ++i)
                    records[i] = ops.withKey(spare[i], bits.unpack(ops.key(spare[i])));
                continue;
            }
            if ((bucket & 63) == 0 && stop())
                return;
            sortBucket(spare + first, records + first, size, lowBits, bits, digitCounts, ops);
        }
    });
    if (stop())
        return false;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        const std::size_t first = bucketStart[bucket];
        const std::size_t size = bucketStart[bucket + 1] - first;
        if (size > cachedBucket && !radixSort(records + first, spare + first, size, stop, ops))
            return false;
    }
    return !stop();
}

template<typename Record, typename Ops>
bool radixSort(Record *records, std::size_t n, const std::function<bool()> &canceled, Ops ops)
{
    std::atomic_bool stopped { false };
    const std::function<bool()> stop = [&] {
        if (!stopped.load(std::memory_order_relaxed) && canceled())
            stopped.store(true, std::memory_order_relaxed);
        return stopped.load(std::memory_order_relaxed);
    };
    if (n < 2)
        return !stop();
    // Left unwritten until the first pass places records in it, on the blocks' own threads.
    const std::unique_ptr<Record[]> spare(new Record[n]);
    return radixSort(records, spare.get(), n, stop, ops);
}

struct KeyedIndexOps
{
    static std::uint64_t key(const KeyedIndex &record) { return record.key; }
    static KeyedIndex withKey(const KeyedIndex &record, std::uint64_t key)
    {
        return { key, record.index };
    }
};

struct PackedKeyedIndexOps
{
    static std::uint64_t key(const PackedKeyedIndex &record) { return record.key(); }
    static PackedKeyedIndex withKey(const PackedKeyedIndex &record, std::uint64_t key)
    {
        return PackedKeyedIndex::make(std::uint32_t(key), record.index());
    }
};

} // namespace

bool stableRadixSort(KeyedIndex *records, std::size_t n, const std::function<bool()> &canceled)
{
    return radixSort(records, n, canceled, KeyedIndexOps());
}

bool stableRadixSort(PackedKeyedIndex *records, std::size_t n,
                     const std::function<bool()> &canceled)
{
    return radixSort(records, n, canceled, PackedKeyedIndexOps());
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
