#pragma once

// How the row and column readers and writers choose indexes from a mode and a list.

#include <algorithm>
#include <vector>

namespace IndexSelection {

// Calls visit(index) for each chosen index of [0, end): mode 0 the listed ones in list order,
// mode 1 those from start on that are not listed (ascending), any other mode (and mode 1
// without a list) all from start on. visit returns false to stop; the result says whether it
// ran to the end.
template<typename Visit>
bool forEachChosen(int start, int end, int mode, const std::vector<int> &list, Visit &&visit)
{
    if (mode == 0) {
        for (const int index : list) {
            if (!visit(index))
                return false;
        }
        return true;
    }
    start = std::max(start, 0);
    if (mode != 1 || list.empty()) {
        for (int index = start; index < end; ++index) {
            if (!visit(index))
                return false;
        }
        return true;
    }
    // A walking cursor over the sorted list keeps this one pass; a list that is not sorted is
    // sorted here rather than trusted.
    std::vector<int> sortedCopy;
    const std::vector<int> *skip = &list;
    if (!std::is_sorted(list.begin(), list.end())) {
        sortedCopy = list;
        std::sort(sortedCopy.begin(), sortedCopy.end());
        skip = &sortedCopy;
    }
    auto next = skip->begin();
    for (int index = start; index < end; ++index) {
        while (next != skip->end() && *next < index)
            ++next;
        if (next != skip->end() && *next == index)
            continue;
        if (!visit(index))
            return false;
    }
    return true;
}

// The list in ascending order, copied; sorted only when it is not already.
inline std::vector<int> sortedList(const std::vector<int> &list)
{
    std::vector<int> sorted = list;
    if (!std::is_sorted(sorted.begin(), sorted.end()))
        std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// How many indexes forEachChosen visits with the same arguments.
inline int chosenCount(int start, int end, int mode, const std::vector<int> &list)
{
    if (mode == 0)
        return int(list.size());
    start = std::max(start, 0);
    int count = std::max(end - start, 0);
    if (mode != 1)
        return count;
    // Saves pass their lists sorted, and count every line: no copy then.
    const std::vector<int> sorted
        = std::is_sorted(list.begin(), list.end()) ? std::vector<int>() : sortedList(list);
    const std::vector<int> &listed = sorted.empty() ? list : sorted;
    for (auto it = std::lower_bound(listed.begin(), listed.end(), start);
         it != listed.end() && *it < end; ++it) {
        if (it == listed.begin() || *(it - 1) != *it)
            --count;
    }
    return count;
}

} // namespace IndexSelection
