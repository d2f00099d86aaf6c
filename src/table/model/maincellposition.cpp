/*
 * Finds a range's main cell by adding its offsets to its start in 64 bits, and clamps the result
 * when a Range is wanted.
 */
#include "table/model/maincellposition.h"

#include <algorithm>
#include <climits>

namespace {

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

} // namespace

CellPosition mainCellPosition(const Range &range)
{
    // Widened before any offset is added: start row INT_MAX plus offset 1 stays 2147483648 here,
    // and mainCellRange turns it into INT_MAX.
    CellPosition cell { range.startRow, range.startCol };
    switch (range.type) {
    case RangeType::Row:
        cell.col += range.mainCellOffset;
        break;
    case RangeType::Column:
        cell.row += range.mainCellOffset;
        break;
    case RangeType::Block:
        cell.row += range.mainCellRowOffset;
        cell.col += range.mainCellColOffset;
        break;
    default:
        break;
    }
    return cell;
}

Range mainCellRange(const Range &range, int indexType)
{
    const CellPosition cell = mainCellPosition(range);
    return Range(clampToInt(cell.row), clampToInt(cell.col), indexType);
}
