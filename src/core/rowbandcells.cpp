/*
 * Turns possibly overlapping rectangles into row bands with merged column spans. The constructor
 * sweeps the rows from top to bottom, keeping the rectangles that cover the current band, and
 * numbers the cells as it goes. Bands stay sorted by firstCell, which bandOf needs for its binary
 * search.
 */
#include "core/rowbandcells.h"

#include <algorithm>

RowBandCells::RowBandCells(std::vector<Rect> rects)
{
    std::erase_if(
        rects, [](const Rect &rect) { return rect.bottom < rect.top || rect.right < rect.left; });
    // The set of covering rectangles changes only at a top or just below a bottom. Rows 0-4 and
    // 3-6 give cuts 0, 3, 5, 7, hence bands 0-2, 3-4 and 5-6.
    std::vector<std::int64_t> cuts;
    cuts.reserve(rects.size() * 2);
    for (const Rect &rect : rects) {
        cuts.push_back(rect.top);
        cuts.push_back(rect.bottom + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::sort(rects.begin(), rects.end(),
              [](const Rect &a, const Rect &b) { return a.top < b.top; });

    std::vector<Rect> active;
    std::vector<Span> merging;
    std::size_t next = 0;
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        const std::int64_t top = cuts[c];
        std::erase_if(active, [top](const Rect &rect) { return rect.bottom < top; });
        for (; next < rects.size() && rects[next].top == top; ++next)
            active.push_back(rects[next]);
        if (active.empty())
            continue;
        merging.clear();
        for (const Rect &rect : active)
            merging.push_back({ rect.left, rect.right });
        std::sort(merging.begin(), merging.end(),
                  [](const Span &a, const Span &b) { return a.left < b.left; });
        Band band { top, cuts[c + 1] - 1, total, 0, spans.size(), 0 };
        for (const Span &span : merging) {
            // Touching spans join too, so that a row's run of columns is one span.
            if (spans.size() > band.firstSpan && span.left <= spans.back().right + 1)
                spans.back().right = std::max(spans.back().right, span.right);
            else
                spans.push_back(span);
        }
        band.endSpan = spans.size();
        for (std::size_t s = band.firstSpan; s < band.endSpan; ++s)
            band.width += spans[s].right - spans[s].left + 1;
        total += band.width * (band.lastRow - band.firstRow + 1);
        bands.push_back(band);
    }
}

// The cell must lie in 0 to total - 1; the band before the first one starting after it holds it.
std::size_t RowBandCells::bandOf(std::int64_t cell) const
{
    const auto after = std::upper_bound(
        bands.begin(), bands.end(), cell,
        [](std::int64_t value, const Band &band) { return value < band.firstCell; });
    return std::size_t(after - bands.begin()) - 1;
}
