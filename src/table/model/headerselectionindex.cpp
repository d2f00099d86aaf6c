#include "table/model/headerselectionindex.h"

#include "table/document/rangelookup.h"

#include <algorithm>

namespace {

// Whether first .. last, clamped to 0 .. lastCross, holds an index the list does not exclude.
bool someIndexFree(int first, int last, int lastCross, const std::vector<int> &excluded)
{
    first = std::max(first, 0);
    last = std::min(last, lastCross);
    if (first > last)
        return false;
    // Fewer exclusions than positions leave one free.
    if (qint64(excluded.size()) < qint64(last) - first + 1)
        return true;
    std::vector<int> sorted = excluded;
    std::sort(sorted.begin(), sorted.end());
    // The span is no longer than the list here, so this walk is bounded by it.
    for (qint64 i = first; i <= last; ++i) {
        if (!std::binary_search(sorted.begin(), sorted.end(), int(i)))
            return true;
    }
    return false;
}

// Joins spans that overlap or touch; the ranges of a normalised selection come in row order,
// so the sort is mostly skipped.
void mergeSorted(IntPairVec &spans)
{
    if (!std::is_sorted(spans.begin(), spans.end()))
        std::sort(spans.begin(), spans.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::pair<int, int> span = spans[i];
        // In 64 bits: a span ending at INT_MAX has no int last + 1.
        if (kept > 0 && qint64(span.first) <= qint64(spans[kept - 1].second) + 1)
            spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

} // namespace

void HeaderSelectionIndex::invalidate()
{
    for (AxisSpans &axis : axes) {
        axis.valid = false;
        axis.spans = IntPairVec();
    }
}

void HeaderSelectionIndex::appendSections(const Range &r, Axis axis, int lastCross,
                                          IntPairVec &spans)
{
    const bool rows = axis == Rows;
    const int crossStart = rows ? r.startCol : r.startRow;
    const int crossEnd = rows ? r.endCol : r.endRow;
    const int lineStart = rows ? r.startRow : r.startCol;
    const int lineEnd = rows ? r.endRow : r.endCol;
    const std::vector<int> &excludedLines = rows ? r.excludedRows : r.excludedCols;
    const std::vector<int> &excludedCross = rows ? r.excludedCols : r.excludedRows;
    // The kind that covers many sections at one cross position (a Column range for rows), and
    // the one that covers many cross positions of one section.
    const RangeType along = rows ? RangeType::Column : RangeType::Row;
    const RangeType across = rows ? RangeType::Row : RangeType::Column;
    const bool crossShown = crossStart >= 0 && crossStart <= lastCross;

    if (r.type == RangeType::Cell || r.type == across) {
        const bool reaches = r.type == RangeType::Cell
            ? crossShown
            : someIndexFree(crossStart, crossEnd, lastCross, excludedCross);
        if (reaches && lineStart >= 0)
            spans.emplace_back(lineStart, lineStart);
        return;
    }
    const bool reaches = r.type == along ? crossShown
                                         : r.type == RangeType::Block
            && someIndexFree(crossStart, crossEnd, lastCross, excludedCross);
    if (reaches)
        RangeLookup::appendSpan(spans, std::max(lineStart, 0), lineEnd, excludedLines);
}

void HeaderSelectionIndex::build(const std::vector<Range> &selection, Axis axis, int lastCross)
{
    AxisSpans &index = axes[axis];
    index.spans.clear();
    for (const Range &range : selection)
        appendSections(range, axis, lastCross, index.spans);
    mergeSorted(index.spans);
    index.spans.shrink_to_fit();
    index.lastCross = lastCross;
    index.valid = true;
}

bool HeaderSelectionIndex::touches(const std::vector<Range> &selection, Axis axis, int section,
                                   int lastCross)
{
    AxisSpans &index = axes[axis];
    if (!index.valid || index.lastCross != lastCross)
        build(selection, axis, lastCross);
    const IntPairVec &spans = index.spans;
    // The first span starting after the section; the one before it is the only candidate.
    const auto after = std::upper_bound(
        spans.begin(), spans.end(), section,
        [](int value, const std::pair<int, int> &span) { return value < span.first; });
    return after != spans.begin() && section <= std::prev(after)->second;
}
