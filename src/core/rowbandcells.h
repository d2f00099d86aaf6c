#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of a set of rectangles that may overlap, each once, row by row and left to right,
// without a record per cell: the rows are cut into bands over which the same rectangles lie,
// and each band's columns are merged once. So a whole column costs its answer, not a list of
// every cell sorted and thinned, and any stretch of the cells can be visited on its own.
class RowBandCells
{
public:
    // Both ends inclusive; a rectangle with an end before its start holds nothing.
    struct Rect
    {
        std::int64_t top = 0;
        std::int64_t bottom = -1;
        std::int64_t left = 0;
        std::int64_t right = -1;
    };

    explicit RowBandCells(std::vector<Rect> rects);

    std::int64_t count() const { return total; }
    // Calls visit(index, row, col) for the cells numbered [first, last) in that order.
    template<class Visit> void visit(std::int64_t first, std::int64_t last, Visit visit) const;

private:
    struct Span
    {
        std::int64_t left;
        std::int64_t right;
    };
    struct Band
    {
        std::int64_t firstRow;
        std::int64_t lastRow;
        std::int64_t firstCell;
        std::int64_t width;
        std::size_t firstSpan;
        std::size_t endSpan;
    };

    std::size_t bandOf(std::int64_t cell) const;

    std::vector<Band> bands;
    std::vector<Span> spans;
    std::int64_t total = 0;
};

template<class Visit>
void RowBandCells::visit(std::int64_t first, std::int64_t last, Visit visit) const
{
    if (first < 0)
        first = 0;
    if (last > total)
        last = total;
    std::int64_t index = first;
    for (std::size_t b = index < last ? bandOf(index) : bands.size(); index < last; ++b) {
        const Band &band = bands[b];
        std::int64_t row = band.firstRow + (index - band.firstCell) / band.width;
        std::int64_t skip = (index - band.firstCell) % band.width;
        for (; row <= band.lastRow && index < last; ++row) {
            for (std::size_t s = band.firstSpan; s < band.endSpan && index < last; ++s) {
                const Span &span = spans[s];
                const std::int64_t width = span.right - span.left + 1;
                if (skip >= width) {
                    skip -= width;
                    continue;
                }
                for (std::int64_t col = span.left + skip; col <= span.right && index < last; ++col)
                    visit(index++, row, col);
                skip = 0;
            }
        }
    }
}
