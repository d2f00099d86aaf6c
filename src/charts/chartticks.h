#pragma once

#include <vector>

struct ChartAxisRange;

// Tick positions for the chart axes: four to seven "nice" values scored for balance, coverage
// and count, and a per-axis cache that keeps step and count while the user pans so the ticks
// slide instead of jumping. Pure functions; any thread.
namespace ChartTicks {

struct TickSet
{
    std::vector<double> values; // ascending
    double step = 0;
    bool valid = false;
};

struct TickCache
{
    bool valid = false;
    double step = 0;
    double start = 0;
    int count = 0;
    bool zeroAligned = false;
};

// max(1, |a|, |b|) * 1e-9: the slack every axis comparison allows.
double axisTolerance(double a, double b);

// Steps of 1, 2, 2.5, 3, 4, 5, 6, 7.5, 8 or 10 times a power of ten, from target down to a
// millionth of it; ascending and distinct. Empty for a target that is not finite and positive.
std::vector<double> candidateTickSteps(double target);

TickSet computeTicks(double min, double max, bool zeroAligned);

// count values from start on step, each snapped to the step's grid and to exactly 0 when it is
// within tol of it. Invalid for a step that is not finite and positive or a count below 2.
TickSet makeTicks(double start, double step, int count, double tol);

// The cached pattern moved by whole steps while it still fits the range; otherwise new ticks,
// which refill the cache.
TickSet resolveTicks(const ChartAxisRange &range, TickCache &cache, bool zeroAligned);

} // namespace ChartTicks
