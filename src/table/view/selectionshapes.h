#pragma once

#include "core/range.h"

// The selections the selection commands build from the current one, as plain functions of the
// ranges and the table's bounds. Ranges are visible indexes; an end of INT_MAX is open.
namespace SelectionShapes {

struct Bounds
{
    int lastRow = -1;
    int lastCol = -1;
    int headerRows = 0;
    int headerCols = 0;
};

enum class Extension { DownToBottom, UpToTopHeaderExcluded, LeftToStartHeaderExcluded, RightToEnd };

// Each range carried to the edge of its column or row. The cells a range gains on its own axis
// become one range with it, so a column extended over millions of rows stays one range; ranges
// of kind None are dropped.
RangeVector extended(const RangeVector &selection, Extension extension, const Bounds &bounds);

// Whole columns (rows) from firstRow (firstCol) over every column (row) the selection touches.
// A range open towards the other axis's end gives one block from its start to that end, so no
// range ever names index -1.
RangeVector entireColumns(const RangeVector &selection, int firstRow);
RangeVector entireRows(const RangeVector &selection, int firstCol);

} // namespace SelectionShapes
