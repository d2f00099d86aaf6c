#pragma once

#include "core/range.h"
#include "core/sortkeytypes.h"

#include <algorithm>

// Whole rows and columns of a selection: the test a header's hand cursor, its array drag and
// the view's right click and drag start share.
namespace WholeSection {

// Whether range runs across every line of the other axis, crossCount lines long: a Column or
// Block from row 0 or before to the last row for axis Column, a Row or Block likewise for Row.
inline bool spansAcross(const Range &range, Axis axis, int crossCount)
{
    const int lastCross = std::max(crossCount - 1, 0);
    if (axis == Axis::Column)
        return (range.type == RangeType::Column || range.type == RangeType::Block)
            && range.startRow <= 0 && range.lastRowIndex() >= lastCross;
    return (range.type == RangeType::Row || range.type == RangeType::Block) && range.startCol <= 0
        && range.lastColIndex() >= lastCross;
}

inline bool covers(const Range &range, Axis axis, int section, int crossCount)
{
    if (section < 0 || !spansAcross(range, axis, crossCount))
        return false;
    if (axis == Axis::Column)
        return range.startCol <= section && section <= range.lastColIndex();
    return range.startRow <= section && section <= range.lastRowIndex();
}

} // namespace WholeSection
