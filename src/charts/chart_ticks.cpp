/*
 * Picks round tick values for an axis and keeps them steady while the range moves. resolveTicks
 * first slides the pattern in the caller's cache by whole steps; if that does not fit,
 * computeTicks scores patterns of 4 to 7 ticks and falls back to five coarse ones when none lies
 * within the range. Both work on a range that orderAndWiden has put in order, and both build their
 * values through makeTicks.
 */
#include "charts/chartaxisrange.h"
#include "charts/chartticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ChartTicks {

namespace {

// A range of length (almost) 0 gets one unit around it, so that it still shows ticks.
struct OrderedRange
{
    double min;
    double max;
    double range;
    double tol;
};

// Accepts the ends in either order. For min = max = 5 the range becomes 4.5 to 5.5.
OrderedRange orderAndWiden(double min, double max)
{
    if (min > max)
        std::swap(min, max);
    double range = max - min;
    double tol = axisTolerance(min, max);
    if (!std::isfinite(range) || tol >= range) {
        min -= 0.5;
        max += 0.5;
        range = max - min;
        tol = axisTolerance(min, max);
    }
    return { min, max, range, tol };
}

// Of the starts 0, -g, -2g, ... (count of them), the one in [lo, hi] nearest to centre; the
// first found wins a tie.
bool zeroAlignedStart(double g, int count, double lo, double hi, double centre, double &start)
{
    // Starting at a multiple of -g below the tick count makes one of the ticks fall on 0. For a
    // range of -5 to 5 with g = 2 and 5 ticks, the start must lie within -5 and -3, so -4 is taken
    // and the ticks run from -4 to 4. If nothing fits, start is left as it was.
    bool found = false;
    for (int j = 0; j < count; ++j) {
        const double s = -g * j;
        if (s < lo || s > hi)
            continue;
        if (!found || std::abs(s - centre) < std::abs(start - centre)) {
            start = s;
            found = true;
        }
    }
    return found;
}

} // namespace

// Grows with the size of the values, as rounding errors do, but is at least 1e-9: ends of 0 and
// 1e6 give 1e-3.
double axisTolerance(double a, double b)
{
    return std::max({ 1.0, std::abs(a), std::abs(b) }) * 1e-9;
}

// Lists the round steps up to target in ascending order, going down through eight powers of ten. A
// target of 3.3 allows 3, 2.5, 2 and 1, then 0.8, 0.75 and so on. A target that is not finite or
// not positive gives an empty list.
std::vector<double> candidateTickSteps(double target)
{
    std::vector<double> steps;
    if (!std::isfinite(target) || target <= 0)
        return steps;
    static constexpr std::array<double, 10> factors = { 10, 8, 7.5, 6, 5, 4, 3, 2.5, 2, 1 };
    const double p = std::floor(std::log10(target));
    for (int k = 0; k < 8; ++k) {
        const double power = std::pow(10.0, p - k);
        for (const double f : factors) {
            const double step = f * power;
            // The tiny excess over target lets a step that equals it survive rounding.
            if (std::isfinite(step) && step > 0 && step <= target * 1.000000000001
                && step >= target * 1e-6)
                steps.push_back(step);
        }
    }
    std::sort(steps.begin(), steps.end());
    std::vector<double> distinct;
    distinct.reserve(steps.size());
    // Factor 10 of one power and factor 1 of the next describe the same step, so neighbours that
    // agree within rounding are merged. This relies on the sort above.
    for (const double s : steps) {
        if (!distinct.empty()
            && std::abs(s - distinct.back())
                <= std::max(std::abs(s), std::abs(distinct.back())) * 1e-9)
            continue;
        distinct.push_back(s);
    }
    return distinct;
}

TickSet makeTicks(double start, double step, int count, double tol)
{
    TickSet set;
    if (!std::isfinite(start) || !std::isfinite(step) || step <= 0 || count <= 1)
        return set;
    set.values.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        double v = start + i * step;
        // Moves each tick to a whole multiple of step. A start between multiples moves as well:
        // 2.6 with step 1 gives 3, 4, 5. That is why resolveTicks caches the first finished value
        // and not the start it passed in.
        const double snapped = std::round(v / step) * step;
        if (std::isfinite(snapped))
            v = snapped;
        // Turns rounding leftovers, and a negative zero, into a plain 0.
        if (std::abs(v) <= tol)
            v = 0;
        set.values.push_back(v);
    }
    set.step = step;
    set.valid = true;
    return set;
}

// Tries each tick count with each round step, places the pattern and keeps the lowest score. For 0
// to 10, five ticks at step 2.5 cover the whole range and score 0, while six at step 2 score 0.03,
// so the result is 0, 2.5, 5, 7.5, 10.
TickSet computeTicks(double min, double max, bool zeroAligned)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return {};
    const OrderedRange r = orderAndWiden(min, max);
    const double u = std::max(1.0, r.range);

    bool haveBest = false;
    double bestScore = 0;
    double bestStart = 0;
    double bestStep = 0;
    int bestCount = 0;
    for (int n = 4; n <= 7; ++n) {
        const double target = r.range / (n - 1);
        std::vector<double> candidates = candidateTickSteps(target);
        if (candidates.empty())
            candidates.push_back(std::max(target, 1.0));
        for (const double g : candidates) {
            const double span = (n - 1) * g;
            if (!std::isfinite(span) || span <= 0 || span > r.range + r.tol)
                continue;
            const double lo = r.min - r.tol;
            // The highest start at which the last tick still lies within max.
            const double hi = r.max - span + r.tol;
            if (r.min > hi)
                continue;
            const double centre = (r.max - span + r.min) / 2;
            double start = 0;
            if (zeroAligned) {
                if (!zeroAlignedStart(g, n, lo, hi, centre, start))
                    continue;
            } else {
                // Takes the multiple of the step nearest to the centred position. Rounding can
                // push it just past a bound, so it is pulled back to the nearest multiple inside,
                // and skipped if there is none.
                start = std::round(centre / g) * g;
                if (start < lo)
                    start = std::ceil(lo / g) * g;
                if (start > hi)
                    start = std::floor(hi / g) * g;
                if (start < lo || start > hi)
                    continue;
            }
            // Lower is better: a quarter of the difference between the two margins, plus the part
            // of the range left uncovered, both relative to u, plus 0.03 for each tick more or
            // fewer than five.
            const double score = 0.25
                    * std::abs(std::max(start - r.min, 0.0) - std::max(r.max - (start + span), 0.0))
                    / u
                + std::max(r.range - span, 0.0) / u + 0.03 * std::abs(n - 5);
            bool better = !haveBest || score < bestScore - 1e-12;
            if (!better && std::abs(score - bestScore) <= 1e-12) {
                better = std::abs(n - 5) < std::abs(bestCount - 5) || n < bestCount || g > bestStep;
            }
            if (better) {
                haveBest = true;
                bestScore = score;
                bestStart = start;
                bestStep = g;
                bestCount = n;
            }
        }
    }
    if (haveBest)
        return makeTicks(bestStart, bestStep, bestCount, r.tol);

    // Reached, for example, when zeroAligned is set but 0 lies outside the range. For 10 to 20, m
    // is 2.5 and the start is 10, giving 10, 12.5, 15, 17.5, 20.
    const double m = std::max(1.0, r.range * 0.25);
    double start = 0;
    if (zeroAligned) {
        const double lo = r.min - r.tol;
        const double hi = r.max - 4 * m + r.tol;
        const double centre = (r.max - 4 * m + r.min) / 2;
        if (!zeroAlignedStart(m, 5, lo, hi, centre, start)) {
            start = std::round(centre / m) * m;
            while (start < lo)
                start += m;
            while (start > hi)
                start -= m;
        }
    } else {
        start = r.max < r.min + 4 * m ? r.max - 4 * m : r.min;
    }
    return makeTicks(start, m, 5, r.tol);
}

// Returns the ticks for axis and updates cache to match. An axis with an end that is not finite
// gives an empty set and leaves the cache untouched.
TickSet resolveTicks(const ChartAxisRange &axis, TickCache &cache, bool zeroAligned)
{
    if (!std::isfinite(axis.min) || !std::isfinite(axis.max))
        return {};
    const OrderedRange r = orderAndWiden(axis.min, axis.max);

    const double span = (cache.count - 1) * cache.step;
    // The cached pattern must fit into the range and leave no more than one step uncovered. Five
    // ticks at step 2 span 8, so they serve ranges 8 to 10 long; zooming further in or out leads
    // to a new computation.
    const bool reusable = cache.valid && std::isfinite(cache.step) && std::isfinite(cache.start)
        && cache.count >= 4 && cache.count <= 7 && cache.step > 0
        && cache.zeroAligned == zeroAligned && std::isfinite(span) && span > 0
        && span <= r.range + r.tol && r.range - span <= cache.step + r.tol;
    if (reusable) {
        const double lo = r.min - r.tol;
        const double hi = r.max + r.tol;
        // Whole steps only, so the pattern slides with the range. A start many steps away (a
        // jump rather than a pan) is moved in one go first; each loop stops once a step no
        // longer changes a value of huge magnitude.
        const double step = cache.step;
        double start = cache.start;
        // With start = 0, step = 2 and lo just below 101, far is -51 and the start jumps to 102.
        // Distances of up to 8 steps are left to the loops.
        const double far = std::floor((start - lo) / step);
        if (std::abs(far) > 8)
            start -= far * step;
        while (start - step >= lo && start - step != start)
            start -= step;
        while (start < lo && start + step != start)
            start += step;
        while (start + span > hi && start - step != start)
            start -= step;
        bool stands = lo <= start && start + span <= hi;
        if (stands && zeroAligned) {
            // Sliding by whole steps keeps the alignment, so this checks that 0 is still a whole
            // number of steps away from the start, whether or not it is in view.
            const double k = (0 - start) / step;
            stands = std::abs(k - std::round(k)) <= 1e-6;
        }
        if (stands) {
            TickSet set = makeTicks(start, step, cache.count, r.tol);
            if (set.valid) {
                cache.start = set.values.front();
                return set;
            }
        }
    }
    TickSet set = computeTicks(r.min, r.max, zeroAligned);
    // The new pattern becomes the one that later calls slide. After a failure the cache is marked
    // invalid, so an outdated pattern cannot be picked up again.
    if (set.valid)
        cache = { true, set.step, set.values.front(), int(set.values.size()), zeroAligned };
    else
        cache.valid = false;
    return set;
}

} // namespace ChartTicks
