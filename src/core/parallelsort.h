#pragma once

#include "core/threadpool.h"
#include "core/uninitializedallocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <vector>

namespace ParallelSort {

// std::stable_sort spread over the pool: runs sorted side by side, then merged pairwise,
// where a tie always takes the element of the earlier run. The result is the one stable
// order of the strict weak order less, whatever the thread count. less is called from
// several threads at once; an exception it throws stops the sort and leaves this function
// after every thread stopped, with the records in no particular state.
template<typename Record, typename Allocator, typename Less>
void stableSort(std::vector<Record, Allocator> &records, std::size_t first, Less less)
{
    const std::size_t n = records.size() > first ? records.size() - first : 0;
    const int runs = ThreadPool::blockCount(n, std::size_t(1) << 16);
    auto begin = records.begin() + std::ptrdiff_t(first);
    if (runs <= 1) {
        std::stable_sort(begin, records.end(), less);
        return;
    }
    std::vector<std::size_t> bounds;
    for (int k = 0; k <= runs; ++k)
        bounds.push_back(n * std::size_t(k) / std::size_t(runs));

    std::exception_ptr error;
    std::mutex errorMutex;
    const auto guarded = [&](auto &&step) {
        {
            const std::lock_guard<std::mutex> lock(errorMutex);
            if (error)
                return;
        }
        try {
            step();
        } catch (...) {
            const std::lock_guard<std::mutex> lock(errorMutex);
            if (!error)
                error = std::current_exception();
        }
    };
    ThreadPool::runBlocks(runs, [&](int run) {
        guarded([&] {
            std::stable_sort(begin + std::ptrdiff_t(bounds[std::size_t(run)]),
                             begin + std::ptrdiff_t(bounds[std::size_t(run) + 1]), less);
        });
    });
    if (error)
        std::rethrow_exception(error);

    // Every merge pass writes all of it before it is read.
    std::vector<Record, UninitializedAllocator<Record>> buffer(n);
    Record *from = &*begin;
    Record *to = buffer.data();
    bool inBuffer = false;
    while (bounds.size() > 2) {
        const int pairs = int(bounds.size() / 2);
        ThreadPool::runBlocks(pairs, [&](int pair) {
            guarded([&] {
                const std::size_t a = bounds[2 * std::size_t(pair)];
                const std::size_t b = bounds[2 * std::size_t(pair) + 1];
                if (2 * std::size_t(pair) + 2 >= bounds.size()) {
                    std::move(from + a, from + b, to + a);
                    return;
                }
                const std::size_t c = bounds[2 * std::size_t(pair) + 2];
                std::merge(std::make_move_iterator(from + a), std::make_move_iterator(from + b),
                           std::make_move_iterator(from + b), std::make_move_iterator(from + c),
                           to + a, less);
            });
        });
        if (error)
            std::rethrow_exception(error);
        std::vector<std::size_t> merged;
        for (std::size_t k = 0; k < bounds.size(); k += 2)
            merged.push_back(bounds[k]);
        if (merged.back() != n)
            merged.push_back(n);
        bounds = std::move(merged);
        std::swap(from, to);
        inBuffer = !inBuffer;
    }
    if (inBuffer)
        std::move(buffer.begin(), buffer.end(), begin);
}

// A record of a sort by a 64-bit key: the key and the index of the line it belongs to. No
// initialisers, so that arrays of millions of them are not written twice.
struct KeyedIndex
{
    std::uint64_t key;
    std::uint32_t index;
};

// A record of a sort by a key below 2^32, key and index in one word, so that a radix pass
// moves half the bytes of a KeyedIndex.
struct PackedKeyedIndex
{
    std::uint64_t bits;

    static PackedKeyedIndex make(std::uint32_t key, std::uint32_t index)
    {
        return { std::uint64_t(key) << 32 | index };
    }
    std::uint32_t key() const { return std::uint32_t(bits >> 32); }
    std::uint32_t index() const { return std::uint32_t(bits); }
};

// Sorts the n records by key, equal keys in the order they had: a radix sort over only the
// bits in which keys differ, its first pass by the highest of them spread over the pool, then
// each bucket by the rest inside the cache. canceled is asked between the passes and by every
// block; false when it said yes, with the records in no particular order.
bool stableRadixSort(KeyedIndex *records, std::size_t n, const std::function<bool()> &canceled);
bool stableRadixSort(PackedKeyedIndex *records, std::size_t n,
                     const std::function<bool()> &canceled);

// The key that orders doubles (no NaN) as their values do: negative zero as zero.
std::uint64_t orderedDoubleKey(double value);

} // namespace ParallelSort
