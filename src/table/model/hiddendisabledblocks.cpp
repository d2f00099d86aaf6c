/*
 * Turns blocks of user numbers into sorted, disjoint data-index intervals and looks indexes up in
 * them. contains depends on the order and merging that mergedDataBlocks establishes, so other
 * lists must be brought into that form first.
 */
#include "table/model/hiddendisabledblocks.h"

#include <algorithm>
#include <climits>

namespace HiddenDisabledBlocks {

Intervals mergedDataBlocks(const IntPairVec &blocks, int offset)
{
    Intervals intervals;
    intervals.reserve(blocks.size() + 1);
    for (const auto &[first, last] : blocks) {
        if (first > last)
            continue;
        // The user number INT_MIN stands for data index 0; the others shift by the offset.
        if (first == INT_MIN)
            intervals.emplace_back(0, 0);
        // In 64 bits, as subtracting the offset near the ends of the int range could overflow.
        const qint64 from = qint64(std::max(first, INT_MIN + 1)) - offset;
        const qint64 to = qint64(last) - offset;
        if (last > INT_MIN)
            intervals.emplace_back(from, to);
    }
    std::sort(intervals.begin(), intervals.end());
    Intervals merged;
    for (const auto &interval : intervals) {
        // Touching intervals join too: with offset 1, blocks 3..5 and 6..8 become 2..4 and 5..7,
        // then 2..7.
        if (!merged.empty() && interval.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, interval.second);
        else
            merged.push_back(interval);
    }
    return merged;
}

bool contains(const Intervals &merged, int index)
{
    auto it = std::upper_bound(
        merged.begin(), merged.end(), qint64(index),
        [](qint64 value, const std::pair<qint64, qint64> &block) { return value < block.first; });
    if (it == merged.begin())
        return false;
    // The intervals are disjoint, so only the last one starting at or before index can hold it.
    --it;
    return qint64(index) <= it->second;
}

} // namespace HiddenDisabledBlocks
