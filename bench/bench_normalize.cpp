// Times RangeVector::normalize on large selections: scattered single cells and overlapping
// blocks, each with and without open-end tracking (one whole column added turns it on).

#include "core/range.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// The seed is fixed, so the runs with and without the whole column get the same cells. The upper
// bounds of bounded() are exclusive, which keeps the cells within lastRow and lastCol. A cell may
// be drawn twice.
RangeVector scatteredCells(int count, bool openEnded)
{
    QRandomGenerator rng(1);
    RangeVector ranges;
    ranges.lastRow = 99999;
    ranges.lastCol = 999;
    for (int i = 0; i < count; ++i)
        ranges.emplace_back(int(rng.bounded(100000)), int(rng.bounded(1000)), 0);
    if (openEnded)
        ranges.emplace_back(500, RangeType::Column, 0);
    return ranges;
}

// A block starts at row 19,959 at most and reaches at most 39 rows further, to 19,998, so it never
// passes lastRow; columns follow the same rule with 459 + 39 = 498.
RangeVector overlappingBlocks(int count, bool openEnded)
{
    QRandomGenerator rng(2);
    RangeVector ranges;
    ranges.lastRow = 19999;
    ranges.lastCol = 499;
    for (int i = 0; i < count; ++i) {
        const int r = int(rng.bounded(20000 - 40));
        const int c = int(rng.bounded(500 - 40));
        ranges.emplace_back(r, c, r + int(rng.bounded(1, 40)), c + int(rng.bounded(1, 40)), 0);
    }
    if (openEnded)
        ranges.emplace_back(250, RangeType::Column, 0);
    return ranges;
}

// Normalizing works in place, so each repeat takes a new copy of the input, made before the timer
// starts. The shortest time is kept because interruptions can only lengthen a run. The sizes
// printed are those of the last repeat.
void run(const char *name, const RangeVector &input, int repeats)
{
    qint64 best = -1;
    std::size_t outSize = 0, triples = 0;
    for (int i = 0; i < repeats; ++i) {
        RangeVector ranges = input;
        QElapsedTimer timer;
        timer.start();
        ranges.normalize();
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
        outSize = ranges.size();
        triples = 0;
        // subRegions is a flat list with three entries to a sub-region, hence the division.
        for (const Range &r : ranges)
            triples += r.subRegions.size() / 3;
    }
    std::printf("%-40s in %6zu  out %6zu  triples %6zu  best of %d: %9.2f ms\n", name, input.size(),
                outSize, triples, repeats, double(best) / 1e6);
}

} // namespace

int main()
{
    // The larger size shows how the time grows with the number of ranges.
    for (const int n : { 10000, 40000 }) {
        std::printf("n = %d\n", n);
        run("scattered cells", scatteredCells(n, false), 5);
        run("scattered cells + whole column", scatteredCells(n, true), 5);
        run("overlapping blocks", overlappingBlocks(n, false), 5);
        run("overlapping blocks + whole column", overlappingBlocks(n, true), 5);
    }
    return 0;
}
