#pragma once

#include "core/range.h"

#include <QtGlobal>

#include <vector>

// Cells gathered one by one and handed back as few rectangles: runs of neighbouring columns
// in a row, and runs over neighbouring rows with the same columns. A million matches in a few
// columns become a handful of ranges rather than a million one-cell ones.
class CellBlocks
{
public:
    void add(int row, int col);

    // The rectangles covering exactly the cells added (each cell once), of the index type
    // given, ordered by their top row and then their left column; the one holding the first
    // cell added carries the main-cell flag.
    RangeVector take(int indexType);

private:
    std::vector<qint64> cells;
};
