#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>
#include <utility>

// Moving rows and columns, shifting the selection along, and transposing.

bool TableModel::moveColRelative(int col, int offset)
{
    if (!tableData.moveCol(col, offset))
        return false;
    const qint64 target = qint64(col) + offset;
    int first = col;
    int last = col;
    if (offset <= 0) {
        first = int(std::max<qint64>(target, 0));
    } else {
        // The document has already grown to hold the target; only the display follows, and up
        // to and including the target, so the notice below names displayed sections.
        if (columnCount() <= target) {
            const bool previous = sizeOnlyResize;
            sizeOnlyResize = true;
            insertColumns(columnCount(),
                          int(std::min<qint64>(target + 1 - columnCount(), INT_MAX)));
            sizeOnlyResize = previous;
        }
        last = int(std::min<qint64>(target, INT_MAX));
    }
    // The notice stays inside the display; the moved section itself is always in it.
    last = std::min(last, columnCount() - 1);
    const int lastRow = std::min(tableData.getVisibleRowCount(), rowCount()) - 1;
    if (first <= last && lastRow >= 0)
        Q_EMIT dataChanged(index(0, first), index(lastRow, last));
    enforceTableSize();
    return true;
}

bool TableModel::moveRowRelative(int row, int offset)
{
    if (!tableData.moveRow(row, offset))
        return false;
    const qint64 target = qint64(row) + offset;
    int first = row;
    int last = row;
    if (offset <= 0) {
        first = int(std::max<qint64>(target, 0));
    } else {
        // The document has already grown to hold the target; only the display follows, and up
        // to and including the target, so the notice below names displayed sections.
        if (rowCount() <= target) {
            const bool previous = sizeOnlyResize;
            sizeOnlyResize = true;
            insertRows(rowCount(), int(std::min<qint64>(target + 1 - rowCount(), INT_MAX)));
            sizeOnlyResize = previous;
        }
        last = int(std::min<qint64>(target, INT_MAX));
    }
    last = std::min(last, rowCount() - 1);
    const int lastCol = std::min(tableData.getVisibleColCount(), columnCount()) - 1;
    if (first <= last && lastCol >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, lastCol));
    enforceTableSize();
    return true;
}

bool TableModel::moveColAbsolute(int from, int to)
{
    if (from < 0 || to < 0)
        return false;
    // `to` is the column before which the moved one lands.
    return moveColRelative(from, to <= from ? to - from : to - from - 1);
}

bool TableModel::moveRowAbsolute(int from, int to)
{
    if (from < 0 || to < 0)
        return false;
    return moveRowRelative(from, to <= from ? to - from : to - from - 1);
}

void TableModel::shiftSelectionCols(RangeVector ranges, int delta)
{
    for (Range &range : ranges) {
        range.startCol = addOffset(range.startCol, delta);
        if ((range.type == RangeType::Row || range.type == RangeType::Block)
            && range.endCol != INT_MAX)
            range.endCol = addOffset(range.endCol, delta);
    }
    Range main = mainCell;
    main.startCol = addOffset(main.startCol, delta);
    if (main.type == RangeType::Cell)
        main.endCol = main.startCol;
    setMainRangeAndSelection(std::move(main), std::move(ranges), true);
}

void TableModel::shiftSelectionRows(RangeVector ranges, int delta)
{
    for (Range &range : ranges) {
        range.startRow = addOffset(range.startRow, delta);
        if ((range.type == RangeType::Column || range.type == RangeType::Block)
            && range.endRow != INT_MAX)
            range.endRow = addOffset(range.endRow, delta);
    }
    Range main = mainCell;
    main.startRow = addOffset(main.startRow, delta);
    if (main.type == RangeType::Cell)
        main.endRow = main.startRow;
    setMainRangeAndSelection(std::move(main), std::move(ranges), true);
}

void TableModel::resizeCols(const std::vector<int> &cols, const std::vector<int> &widths)
{
    Q_EMIT resizeColsSignal(cols, widths);
}

namespace {

// A block of user numbers on one axis as the same data indexes numbered on the other axis.
IntPairVec renumberBlocks(const IntPairVec &blocks, int fromOffset, int toOffset)
{
    const auto renumber = [&](int number) {
        const qint64 data = number == INT_MIN ? 0 : qint64(number) - fromOffset;
        return int(std::clamp<qint64>(data + toOffset, INT_MIN + 1, INT_MAX));
    };
    IntPairVec out;
    out.reserve(blocks.size());
    for (const auto &[first, last] : blocks)
        out.emplace_back(renumber(first), renumber(last));
    return out;
}

void swapLocationAxes(Range &location)
{
    if (location.type == RangeType::Row)
        location.type = RangeType::Column;
    else if (location.type == RangeType::Column)
        location.type = RangeType::Row;
    std::swap(location.startRow, location.startCol);
    std::swap(location.endRow, location.endCol);
    std::swap(location.excludedRows, location.excludedCols);
    std::swap(location.mainCellRowOffset, location.mainCellColOffset);
}

} // namespace

void TableModel::transposeTable()
{
    tableData.toggleTranspose();

    // The model's own lists name data indexes of the displayed orientation; they turn with it,
    // so the next application hides the same cells as before.
    std::swap(hiddenRows, hiddenCols);
    std::swap(changeFilteredOut(Axis::Row), changeFilteredOut(Axis::Column));
    // The header lines turn too: left behind, the former header row would be tested and hidden
    // by the next filter run as if it were data.
    std::swap(numHeaderRows, numHeaderCols);
    std::swap(visibleHeaderRows, visibleHeaderCols);
    const IntPairVec rowBlocks = hiddenDisabledRowBlocks;
    hiddenDisabledRowBlocks
        = renumberBlocks(hiddenDisabledColBlocks, colNumberOffset, rowNumberOffset);
    hiddenDisabledColBlocks = renumberBlocks(rowBlocks, rowNumberOffset, colNumberOffset);
    for (FilterData &filter : filters) {
        // A SQL filter's place is a pseudo column that names it, not a section of the table.
        if (!filter.isSqlFilter())
            swapLocationAxes(filter.location);
    }

    // The counts swap at the display's end: rows announced in the middle would tell the views
    // that the rows after them moved, while every cell changed in place. The transpose command
    // notifies the whole table afterwards.
    const int r = displayRowCount;
    const int c = displayColCount;
    {
        const bool previous = sizeOnlyResize;
        sizeOnlyResize = true;
        if (c > r)
            growDisplay(Axis::Row, c - r);
        else if (c < r)
            removeRows(c, r - c);
        if (r > c)
            growDisplay(Axis::Column, r - c);
        else if (r < c)
            removeColumns(r, c - r);
        sizeOnlyResize = previous;
    }
    Q_EMIT toggleTransposeSignal();
    Q_EMIT updateStatusBarSignal();
}
