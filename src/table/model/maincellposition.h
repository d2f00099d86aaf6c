#pragma once

#include "core/range.h"

#include <QtGlobal>

// A cell's row and column in 64 bits, so that a start plus an offset never wraps.
struct CellPosition
{
    qint64 row = 0;
    qint64 col = 0;
};

// The cell a range names as its main cell, from its offsets: its start for a Cell or None
// range. The caller decides what a position beyond int means.
CellPosition mainCellPosition(const Range &range);
// The same as a Cell range of indexType, its row and column held to int.
Range mainCellRange(const Range &range, int indexType);
