/*
 * Collects section numbers into at most maxRuns runs as they are noted, and tidies them when they
 * are taken. note merely widens or adds a run, so runs may come to touch or overlap; take sorts
 * and joins them.
 */
#include "table/model/servedsections.h"

#include <algorithm>

namespace {

// Zero inside the run; the subtraction is done in long long so that it cannot overflow int.
long long distanceTo(const std::pair<int, int> &run, int section)
{
    if (section < run.first)
        return (long long)run.first - section;
    return section > run.second ? (long long)section - run.second : 0;
}

} // namespace

void ServedSections::note(int section)
{
    for (std::pair<int, int> &run : runs) {
        // Distance 1 is a direct neighbour: run 5 to 7 takes 8 and becomes 5 to 8.
        if (distanceTo(run, section) <= 1) {
            run.first = std::min(run.first, section);
            run.second = std::max(run.second, section);
            return;
        }
    }
    if (runs.size() < maxRuns) {
        runs.emplace_back(section, section);
        return;
    }
    // Scattered reads beyond the limit widen the run nearest to them.
    const auto nearest = std::min_element(runs.begin(), runs.end(), [section](auto &a, auto &b) {
        return distanceTo(a, section) < distanceTo(b, section);
    });
    nearest->first = std::min(nearest->first, section);
    nearest->second = std::max(nearest->second, section);
}

std::vector<std::pair<int, int>> ServedSections::take(int count)
{
    std::vector<std::pair<int, int>> taken;
    taken.swap(runs);
    std::sort(taken.begin(), taken.end());
    std::vector<std::pair<int, int>> joined;
    for (std::pair<int, int> run : taken) {
        // A run wholly at or past count ends before it starts and is dropped.
        run.second = std::min(run.second, count - 1);
        if (run.first > run.second)
            continue;
        if (!joined.empty() && (long long)run.first <= (long long)joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, run.second);
        else
            joined.push_back(run);
    }
    return joined;
}
