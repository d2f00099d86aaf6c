/*
 * Builds new selections out of a current one, working on copies of the ranges and never on a
 * table. For an extension, each range goes through extendOne, which moves one of its edges, builds
 * a rectangle around it or adds a second range beside it. Whole rows and whole columns share one
 * routine, told apart by a flag. A main cell is stored as offsets from its range's start, so
 * wherever a start may move, the cell is first worked out in table coordinates and then set anew.
 */
#include "table/view/selectionshapes.h"

#include <algorithm>
#include <climits>

namespace SelectionShapes {

namespace {

// The main cell a range carries, from its offsets.
Range carriedMainCell(const Range &range)
{
    // A Row keeps one offset along its columns, a Column one along its rows, a Block one for each
    // axis. A Column starting at (3, 2) with offset 4 carries the cell (7, 2). For other kinds the
    // start itself is the cell.
    int row = range.startRow;
    int col = range.startCol;
    switch (range.type) {
    case RangeType::Row:
        col += range.mainCellOffset;
        break;
    case RangeType::Column:
        row += range.mainCellOffset;
        break;
    case RangeType::Block:
        row += range.mainCellRowOffset;
        col += range.mainCellColOffset;
        break;
    default:
        break;
    }
    return Range(row, col, 1);
}

// The rectangle from (top, left) to (bottom, right) as the kind its corners give, holding the
// main cell the source range carried.
Range rectangleFrom(const Range &source, int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    // The kind follows from the corners, and a single line must also end on its own index across,
    // so that end is set to the start.
    if (range.type == RangeType::Column)
        range.endCol = left;
    if (range.type == RangeType::Row)
        range.endRow = top;
    if (source.hasMainCell)
        range.setMainCell(carriedMainCell(source));
    return range;
}

// A copy of a range whose start on one axis goes back to the header edge; a range that
// already starts before it keeps its start. The range only grows, so a main cell it carries
// stays where it was.
Range withStartAt(const Range &range, bool rows, int start)
{
    Range copy = range;
    int &edge = rows ? copy.startRow : copy.startCol;
    // With start 1, a range from row 5 moves to row 1 and one from row 0 stays at 0.
    edge = std::min(edge, start);
    // The copied offset still counts from the old start. Moved from row 5 to row 1 without this, a
    // Column's main cell would slip up by 4 rows.
    if (range.hasMainCell)
        copy.setMainCell(carriedMainCell(range));
    return copy;
}

// Appends to out one range for r, or two where a single rectangle cannot hold the result. A range
// already at the edge goes out unchanged, so no input range is lost.
void extendOne(const Range &r, Extension extension, const Bounds &b, RangeVector &out)
{
    const int row = r.startRow;
    const int col = r.startCol;
    switch (extension) {
    case Extension::DownToBottom:
        // Only the end moves here, so the offsets of a main cell stay right in the copy. An open
        // end (INT_MAX) becomes lastRow.
        if (r.type == RangeType::Column || r.type == RangeType::Block) {
            Range copy = r;
            copy.endRow = b.lastRow;
            out.push_back(copy);
        } else if (row < b.lastRow) {
            out.push_back(rectangleFrom(r, row, col, b.lastRow, r.lastColIndex()));
        } else {
            out.push_back(r);
        }
        break;
    case Extension::UpToTopHeaderExcluded:
        if (r.type == RangeType::Column || r.type == RangeType::Block)
            out.push_back(withStartAt(r, true, b.headerRows));
        else if (row > b.headerRows)
            out.push_back(rectangleFrom(r, b.headerRows, col, row, r.lastColIndex()));
        else
            out.push_back(r);
        break;
    case Extension::LeftToStartHeaderExcluded:
        if (r.type == RangeType::Row || r.type == RangeType::Block) {
            out.push_back(withStartAt(r, false, b.headerCols));
        } else if (col <= b.headerCols) {
            out.push_back(r);
        } else if (r.type == RangeType::Cell) {
            out.push_back(rectangleFrom(r, row, b.headerCols, row, col));
        } else if (r.endRow == INT_MAX) {
            // A column open to the end can widen into one open block, because the columns gained
            // reach just as far down.
            out.push_back(rectangleFrom(r, row, b.headerCols, INT_MAX, col));
        } else {
            // The columns gained run from the range's start row to the end of the table.
            out.push_back(Range(row, b.headerCols, INT_MAX, col - 1, 1));
            // The source range follows as it was, main cell included. Column 4 over rows 2 to 6
            // with one header column gives (2, 1) to (INT_MAX, 3) and then itself.
            out.push_back(r);
        }
        break;
    case Extension::RightToEnd:
        if (r.type == RangeType::Row || r.type == RangeType::Block) {
            Range copy = r;
            copy.endCol = b.lastCol;
            out.push_back(copy);
        } else if (col >= b.lastCol) {
            out.push_back(r);
        } else if (r.type == RangeType::Cell) {
            out.push_back(rectangleFrom(r, row, col, row, b.lastCol));
        } else if (r.endRow == INT_MAX) {
            out.push_back(rectangleFrom(r, row, col, INT_MAX, b.lastCol));
        } else {
            // The mirror of the case above: column 4 over rows 2 to 6 with lastCol 8 gains columns
            // 5 to 8 from row 2 to the open end.
            out.push_back(Range(row, col + 1, INT_MAX, b.lastCol, 1));
            out.push_back(r);
        }
        break;
    }
}

// Whole columns (rows) over what the selection touches; see entireColumns.
RangeVector entireLines(const RangeVector &selection, bool columns, int first)
{
    // Works in two passes: ranges open across the wanted lines become blocks at once, the others
    // are collected and turned into a list of line indexes. The results are given no main cell.
    RangeVector out;
    std::vector<Range> closed;
    for (const Range &range : selection) {
        if (range.type == RangeType::None)
            continue;
        const bool across
            = columns ? range.type == RangeType::Row : range.type == RangeType::Column;
        const int otherEnd = columns ? range.endCol : range.endRow;
        // An open range has no last index to list. For whole columns from row 1, a row selected
        // from column 3 to INT_MAX gives one block from (1, 3), open on both axes.
        if ((across || range.type == RangeType::Block) && otherEnd == INT_MAX)
            out.push_back(columns ? Range(first, range.startCol, INT_MAX, INT_MAX, 1)
                                  : Range(range.startRow, first, INT_MAX, INT_MAX, 1));
        else
            closed.push_back(range);
    }
    std::vector<int> indexes;
    if (columns)
        columnIndexesInRanges(closed, indexes);
    else
        rowIndexesInRanges(closed, indexes, -1);
    for (const int index : indexes) {
        // The constructor takes the kind and the end along the line; the end across is set right
        // after, so that the range covers its own index alone.
        Range line = columns ? Range(first, index, INT_MAX, RangeType::Column, 1)
                             : Range(index, first, INT_MAX, RangeType::Row, 1);
        (columns ? line.endCol : line.endRow) = index;
        out.push_back(line);
    }
    return out;
}

} // namespace

RangeVector extended(const RangeVector &selection, Extension extension, const Bounds &bounds)
{
    RangeVector out;
    for (const Range &range : selection) {
        if (range.type != RangeType::None)
            extendOne(range, extension, bounds, out);
    }
    return out;
}

RangeVector entireColumns(const RangeVector &selection, int firstRow)
{
    return entireLines(selection, true, firstRow);
}

RangeVector entireRows(const RangeVector &selection, int firstCol)
{
    return entireLines(selection, false, firstCol);
}

} // namespace SelectionShapes
