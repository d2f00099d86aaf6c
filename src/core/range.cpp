/*
 * Turns lists of cell ranges, which may overlap, repeat or run on without an end, into a list of
 * disjoint ones, and answers questions about the place and values of single ranges.
 * RangeVector::normalize closes each range to a CellRect, has makeDisjoint cut and merge the
 * rectangles, then builds ranges from them again. An end of INT_MAX means open. The parts that
 * came from open ends are remembered in subRegions under a kind from 0 to 3, the number openEnds
 * gives.
 */
#include "core/range.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

// x + d, or 0 when that is negative; saturates instead of overflowing.
int shifted(int x, int d)
{
    // Example: 2 shifted by -5 gives 0, and INT_MAX - 1 shifted by 5 gives INT_MAX.
    const std::int64_t r = std::int64_t(x) + d;
    if (r < 0)
        return 0;
    return r > INT_MAX ? INT_MAX : int(r);
}

// Tells translate which ends to leave alone. An end within |d| of INT_MAX counts as open, since
// moving it would overflow or turn an open end into a real last index: with d = -3 an end of
// INT_MAX stays as it is instead of becoming INT_MAX - 3.
bool endStaysOpen(int end, int d)
{
    return std::int64_t(end) >= std::int64_t(INT_MAX) - std::llabs(std::int64_t(d));
}

// Adds 1 when the columns differ and 2 when the rows do, then casts the sum, so the values of
// RangeType have to agree with it: 0 for one cell, 1 for a stretch along a row, 2 for a stretch
// down a column, 3 for a rectangle.
RangeType typeFromCorners(int startRow, int startCol, int endRow, int endCol)
{
    return RangeType((startCol != endCol ? 1 : 0) + (startRow != endRow ? 2 : 0));
}

// Gives the last index a range reaches under a limit; a negative limit means that none is known.
// The result is never below start, so a range lying beyond the limit shrinks to its first index:
// start 12, end 20 and limit 9 give 12.
int resolveLastIndex(int start, int end, int limit)
{
    if (end == INT_MAX) {
        // Without a limit an open end is taken as 1000 entries, so start 5 gives 1004. From
        // 2147482649 on, start + 999 would overflow, and the range keeps just its first index.
        if (limit < 0)
            limit = start > 2147482648 ? start : start + 999;
        return std::max(start, limit);
    }
    if (limit >= 0 && limit < end)
        end = limit;
    return std::max(start, end);
}

using Rect = CellRect;

// Columns become x and rows y. Both corners are inclusive in CellRect and in QRect, so nothing is
// added or taken off.
QRect toQRect(int startRow, int lastRow, int startCol, int lastCol)
{
    return QRect(QPoint(startCol, startRow), QPoint(lastCol, lastRow));
}

// Only an axis along which the type extends is resolved against its limit. On the other axis of a
// Cell, Row or Column the start is also the last index, because the end field there may hold no
// more than a default.
void resolveLast(const RangeCorners &range, int lastRowLimit, int lastColLimit, int &lastRow,
                 int &lastCol)
{
    switch (range.type) {
    case RangeType::Cell:
        lastRow = range.startRow;
        lastCol = range.startCol;
        break;
    case RangeType::Row:
        lastRow = range.startRow;
        lastCol = resolveLastIndex(range.startCol, range.endCol, lastColLimit);
        break;
    case RangeType::Column:
        lastRow = resolveLastIndex(range.startRow, range.endRow, lastRowLimit);
        lastCol = range.startCol;
        break;
    default:
        lastRow = resolveLastIndex(range.startRow, range.endRow, lastRowLimit);
        lastCol = resolveLastIndex(range.startCol, range.endCol, lastColLimit);
        break;
    }
}

void resolveLast(const Range &range, int lastRowLimit, int lastColLimit, int &lastRow, int &lastCol)
{
    resolveLast(RangeCorners(range), lastRowLimit, lastColLimit, lastRow, lastCol);
}

bool within(int x, int lo, int hi)
{
    return x >= lo && x <= hi;
}

// The absolute index of a main cell kept as an offset: the offset itself when it already lies
// inside, else start + offset when that does; -1 when neither does.
std::int64_t mainIndex(int offset, int start, int last)
{
    // With start 5 and last 9, an offset of 7 is taken as index 7, and an offset of 2 gives 5 + 2
    // = 7.
    if (within(offset, start, last))
        return offset;
    const std::int64_t added = std::int64_t(start) + offset;
    if (added >= start && added <= last)
        return added;
    return -1;
}

// The first range whose main cell can be placed within its resolved ends wins, and later ones are
// ignored. When this returns false, mainRow and mainCol are left as the caller set them.
bool findMainCell(const RangeVector &ranges, int &mainRow, int &mainCol)
{
    for (const Range &range : ranges) {
        if (!range.hasMainCell || range.startRow < 0 || range.startCol < 0)
            continue;
        int lastRow, lastCol;
        resolveLast(range, ranges.lastRow, ranges.lastCol, lastRow, lastCol);
        if (lastRow < range.startRow || lastCol < range.startCol)
            continue;
        switch (range.type) {
        case RangeType::Cell:
            mainRow = range.startRow;
            mainCol = range.startCol;
            return true;
        case RangeType::Row: {
            const std::int64_t col = mainIndex(range.mainCellOffset, range.startCol, lastCol);
            if (col < 0)
                continue;
            mainRow = range.startRow;
            mainCol = int(col);
            return true;
        }
        case RangeType::Column: {
            const std::int64_t row = mainIndex(range.mainCellOffset, range.startRow, lastRow);
            if (row < 0)
                continue;
            mainRow = int(row);
            mainCol = range.startCol;
            return true;
        }
        case RangeType::Block: {
            // Both offsets are tried together, first as absolute indexes and then as distances
            // from the start, so row and column are never read in two different ways.
            const int r = range.mainCellRowOffset;
            const int c = range.mainCellColOffset;
            if (within(r, range.startRow, lastRow) && within(c, range.startCol, lastCol)) {
                mainRow = r;
                mainCol = c;
                return true;
            }
            const std::int64_t ar = std::int64_t(range.startRow) + r;
            const std::int64_t ac = std::int64_t(range.startCol) + c;
            if (ar >= range.startRow && ar <= lastRow && ac >= range.startCol && ac <= lastCol) {
                mainRow = int(ar);
                mainCol = int(ac);
                return true;
            }
            continue;
        }
        default:
            continue;
        }
    }
    return false;
}

// Appends to out the parts of piece outside cut, in the order above, below, left, right.
void subtract(const Rect &piece, const Rect &cut, std::vector<Rect> &out)
{
    // The caller has checked that piece and cut overlap. The parts get type None, as normalize
    // derives the final type from the corners.
    const int none = int(RangeType::None);
    // None of the - 1 and + 1 steps here can overflow: each is reached only when the piece has a
    // row or column on that side of the cut.
    if (piece.startRow < cut.startRow)
        out.push_back({ piece.startRow, cut.startRow - 1, piece.startCol, piece.lastCol, none });
    if (piece.lastRow > cut.lastRow)
        out.push_back({ cut.lastRow + 1, piece.lastRow, piece.startCol, piece.lastCol, none });
    // The parts above and below take the full width, so the side parts are held to the rows shared
    // with the cut and no cell lands in two parts. Cutting rows 1..2, columns 1..2 out of rows
    // 0..4, columns 0..4 leaves 5 + 10 + 2 + 4 = 21 cells.
    const int top = std::max(piece.startRow, cut.startRow);
    const int bottom = std::min(piece.lastRow, cut.lastRow);
    if (piece.startCol < cut.startCol)
        out.push_back({ top, bottom, piece.startCol, cut.startCol - 1, none });
    if (piece.lastCol > cut.lastCol)
        out.push_back({ top, bottom, cut.lastCol + 1, piece.lastCol, none });
}

// Joins rectangles that touch along a full side: same rows and adjoining columns when horizontal,
// same columns and adjoining rows otherwise. The sort brings such partners next to each other,
// which relies on the rectangles not overlapping. Returns whether anything was joined.
bool mergePass(std::vector<Rect> &rects, bool horizontal)
{
    // This also keeps an empty list away from the resize at the end, which would give it one
    // entry.
    if (rects.size() < 2)
        return false;
    if (horizontal) {
        std::sort(rects.begin(), rects.end(), [](const Rect &a, const Rect &b) {
            return std::tie(a.startRow, a.lastRow, a.startCol, a.lastCol)
                < std::tie(b.startRow, b.lastRow, b.startCol, b.lastCol);
        });
    } else {
        std::sort(rects.begin(), rects.end(), [](const Rect &a, const Rect &b) {
            return std::tie(a.startCol, a.lastCol, a.startRow, a.lastRow)
                < std::tie(b.startCol, b.lastCol, b.startRow, b.lastRow);
        });
    }
    bool merged = false;
    std::size_t kept = 0;
    for (std::size_t i = 1; i < rects.size(); ++i) {
        // prev is the last rectangle kept and grows in place, so a whole chain joins in one pass:
        // columns 0..1, 2..2 and 3..5 end as 0..5. Kept rectangles are packed at the front, where
        // kept never passes i.
        Rect &prev = rects[kept];
        const Rect &cur = rects[i];
        // 64-bit sums: an end at INT_MAX never meets a next start.
        const bool join = horizontal ? prev.startRow == cur.startRow && prev.lastRow == cur.lastRow
                && std::int64_t(prev.lastCol) + 1 == cur.startCol
                                     : prev.startCol == cur.startCol && prev.lastCol == cur.lastCol
                && std::int64_t(prev.lastRow) + 1 == cur.startRow;
        if (join) {
            if (horizontal)
                prev.lastCol = cur.lastCol;
            else
                prev.lastRow = cur.lastRow;
            prev.type
                = int(typeFromCorners(prev.startRow, prev.startCol, prev.lastRow, prev.lastCol));
            merged = true;
        } else {
            rects[++kept] = cur;
        }
    }
    rects.resize(kept + 1);
    return merged;
}

// One open-end region, built and queried so that normalising many ranges stays near
// n log n: adding rectangles one by one and clipping the whole region for every result range
// both grow with the square of the count.
class OpenPartIndex
{
public:
    // Has to run before bandsAcross can find anything. first points into the rectangles held by
    // region, so it is good only until region changes.
    void build(std::vector<QRect> &rects)
    {
        region = united(rects, 0, rects.size());
        first = region.begin();
        count = int(region.end() - region.begin());
    }

    // The region's bands that meet rows top..bottom. They hold every rectangle of the region
    // that meets those rows, in the region's order, so clipping them by a rectangle on those
    // rows gives what clipping the whole region gives.
    QRegion bandsAcross(int top, int bottom) const
    {
        const QRect *end = first + count;
        // Bands are sorted top to bottom and do not overlap, so tops and bottoms both ascend.
        const QRect *from
            = std::partition_point(first, end, [&](const QRect &r) { return r.bottom() < top; });
        const QRect *to
            = std::partition_point(from, end, [&](const QRect &r) { return r.top() <= bottom; });
        QRegion part;
        // setRects expects rectangles in a region's own order that do not overlap, and an unbroken
        // run taken from a region is just that. With bands on rows 0..3, 4..9 and 10..20, asking
        // for rows 5..9 gives the band 4..9 whole; clipping it is left to the caller.
        if (to != from)
            part.setRects(from, int(to - from));
        return part;
    }

private:
    // Unites by halves, so each rectangle takes part in about log2(n) unions of growing size,
    // instead of each being added to a region that is already large.
    static QRegion united(const std::vector<QRect> &rects, std::size_t from, std::size_t to)
    {
        if (to - from == 0)
            return QRegion();
        if (to - from == 1)
            return QRegion(rects[from]);
        const std::size_t mid = from + (to - from) / 2;
        return united(rects, from, mid).united(united(rects, mid, to));
    }

    QRegion region;
    const QRect *first = nullptr;
    int count = 0;
};

} // namespace

// Equal corners make a Cell. An end of INT_MAX differs from any smaller start and so makes the
// range extend along that axis.
Range::Range(int startRow, int startCol, int endRow, int endCol, int indexType)
    : type(typeFromCorners(startRow, startCol, endRow, endCol))
    , indexType(indexType)
    , startRow(startRow)
    , startCol(startCol)
    , endRow(endRow)
    , endCol(endCol)
{ }

// For a Row, end is a column; for the other types it is a row. The end of the other axis keeps its
// default, so later code should ask lastRowIndex and lastColIndex instead of reading the fields.
Range::Range(int startRow, int startCol, int end, RangeType type, int indexType)
    : type(type)
    , indexType(indexType)
    , startRow(startRow)
    , startCol(startCol)
{
    if (type == RangeType::Row)
        endCol = end;
    else
        endRow = end;
}

Range::Range(int row, int col, int indexType)
    : type(RangeType::Cell)
    , indexType(indexType)
    , startRow(row)
    , startCol(col)
    , endRow(row)
    , endCol(col)
{ }

// For a Row or Column the index fixes one axis, and the other axis keeps its default start and
// end. Other types take the index as start row and start column alike.
Range::Range(int index, RangeType type, int indexType)
    : type(type)
    , indexType(indexType)
{
    if (type == RangeType::Row) {
        startRow = endRow = index;
    } else if (type == RangeType::Column) {
        startCol = endCol = index;
    } else {
        startRow = index;
        startCol = index;
    }
}

Range::Range(RangeType type)
    : type(type)
{
    // A start of -1 makes closedCellRect refuse the range, so normalising drops it.
    if (type == RangeType::None) {
        startRow = -1;
        startCol = -1;
    }
}

Range::Range(RangeType type, int indexType)
    : type(type)
    , indexType(indexType)
{ }

// Compares the place alone, and only the fields the type uses: a Row's endRow is skipped, as it
// may be a mere default. Values, indexType, main cell and subRegions play no part. A Cell and a
// Block of one cell at the same place are unequal, as their types differ.
bool Range::operator==(const Range &other) const
{
    if (type != other.type)
        return false;
    switch (type) {
    case RangeType::Cell:
        return startRow == other.startRow && startCol == other.startCol;
    case RangeType::Row:
        return startRow == other.startRow && startCol == other.startCol && endCol == other.endCol;
    case RangeType::Column:
        return startCol == other.startCol && startRow == other.startRow && endRow == other.endRow;
    case RangeType::Block:
        return startRow == other.startRow && startCol == other.startCol && endRow == other.endRow
            && endCol == other.endCol;
    default:
        return true;
    }
}

// An open end fits only inside another open end, since INT_MAX is compared as a plain number. A
// Block is never inside a Row or Column, even when it spans a single cell, and a None range is
// inside nothing.
bool Range::contains(const Range &other) const
{
    switch (other.type) {
    case RangeType::Cell: {
        if (type == RangeType::Cell)
            return startRow == other.startRow && startCol == other.startCol;
        // The single axis of a Row or Column takes its start as the last index, for its end field
        // may be unset.
        const int lastRow = type == RangeType::Row ? startRow : endRow;
        const int lastCol = type == RangeType::Column ? startCol : endCol;
        return other.startRow >= startRow && other.startCol >= startCol && other.startRow <= lastRow
            && other.startCol <= lastCol;
    }
    case RangeType::Row:
        return (type == RangeType::Row || type == RangeType::Block) && other.startRow == startRow
            && other.startCol >= startCol && other.endCol <= endCol;
    case RangeType::Column:
        return (type == RangeType::Column || type == RangeType::Block) && other.startCol == startCol
            && other.startRow >= startRow && other.endRow <= endRow;
    case RangeType::Block:
        return type == RangeType::Block && other.startCol >= startCol && other.endCol <= endCol
            && other.startRow >= startRow && other.endRow <= endRow;
    default:
        return false;
    }
}

bool Range::isValid() const
{
    switch (type) {
    case RangeType::Cell:
        return startRow >= 0 && startCol >= 0;
    case RangeType::Row:
        return startRow >= 0;
    case RangeType::Column:
        return startCol >= 0;
    case RangeType::Block:
        return true;
    default:
        return false;
    }
}

// For a Cell or Row the start row is the last row too. endRow is not consulted there, because some
// constructors and translate leave it without a matching value.
int Range::lastRowIndex() const
{
    return type == RangeType::Cell || type == RangeType::Row ? startRow : endRow;
}

int Range::lastColIndex() const
{
    return type == RangeType::Cell || type == RangeType::Column ? startCol : endCol;
}

// 1 stands for open rows and 2 for open columns, so the result runs from 0 to 3. The same numbers
// index openParts in normalize and stand in the heads of subRegions.
int Range::openEnds() const
{
    return (lastRowIndex() == INT_MAX ? 1 : 0) | (lastColIndex() == INT_MAX ? 2 : 0);
}

// subRegions is a flat list of triples: a head (-1, kind), then the first and the last corner as
// (column, row) offsets from the start of the range. Only the first head is tested here; normalize
// tests each one as it reads them.
bool Range::hasWellFormedSubRegions() const
{
    return !subRegions.empty() && subRegions.front().x() == -1 && subRegions.size() % 3 == 0;
}

// Looks the cell up by its distance from the start and falls back to the single value when the
// list or grid does not reach that far. A Row starting at column 3 with two values answers column
// 4 with values[1] and column 5 with value.
QVariant Range::valueAt(int row, int col, bool previous) const
{
    const QVariant &single = previous ? previousValue : value;
    switch (type) {
    case RangeType::Row:
    case RangeType::Column: {
        const std::vector<QVariant> &list = previous ? previousValues : values;
        const std::int64_t i
            = type == RangeType::Row ? std::int64_t(col) - startCol : std::int64_t(row) - startRow;
        if (i < 0 || i >= std::int64_t(list.size()))
            return single;
        return list[std::size_t(i)];
    }
    case RangeType::Block: {
        const auto &grid = previous ? previousBlockValues : blockValues;
        const std::int64_t r = std::int64_t(row) - startRow;
        const std::int64_t c = std::int64_t(col) - startCol;
        if (r < 0 || r >= std::int64_t(grid.size()))
            return single;
        // Lines of the grid may differ in length, so the column is checked against this very line.
        const std::vector<QVariant> &line = grid[std::size_t(r)];
        if (c < 0 || c >= std::int64_t(line.size()))
            return single;
        return line[std::size_t(c)];
    }
    default:
        return single;
    }
}

// Stores the cell as a distance from the start: in a Row starting at column 3, a cell in column 5
// gives offset 2. A cell outside the range only clears the flag, and the offsets keep their old
// numbers, so they mean something only while hasMainCell is set.
void Range::setMainCell(const Range &cell)
{
    if (!contains(cell)) {
        hasMainCell = false;
        return;
    }
    hasMainCell = true;
    switch (type) {
    case RangeType::Row:
        mainCellOffset = cell.startCol - startCol;
        break;
    case RangeType::Column:
        mainCellOffset = cell.startRow - startRow;
        break;
    case RangeType::Block:
        mainCellRowOffset = cell.startRow - startRow;
        mainCellColOffset = cell.startCol - startCol;
        break;
    default:
        break;
    }
}

// Takes over the place with its main cell, exclusions and subRegions. The value members are left
// alone, so a range can be put elsewhere and keep its data.
void Range::assignLocation(const Range &other)
{
    if (this == &other)
        return;
    type = other.type;
    indexType = other.indexType;
    startRow = other.startRow;
    startCol = other.startCol;
    endRow = other.endRow;
    endCol = other.endCol;
    hasMainCell = other.hasMainCell;
    mainCellOffset = other.mainCellOffset;
    mainCellRowOffset = other.mainCellRowOffset;
    mainCellColOffset = other.mainCellColOffset;
    excludedRows = other.excludedRows;
    excludedCols = other.excludedCols;
    subRegions = other.subRegions;
}

// Starts and closed ends stop at 0, and open ends stay open: a Row over columns 2..5 moved by -3
// covers 0..2. Only a Cell can become None, and only when invalidateCell asks for it. The end
// fields of a Cell do not move with it.
void Range::translate(int dRow, int dCol, bool invalidateCell)
{
    switch (type) {
    case RangeType::Cell: {
        const std::int64_t r = std::int64_t(startRow) + dRow;
        const std::int64_t c = std::int64_t(startCol) + dCol;
        // The cell would leave the sheet at the top or left. Its negative position is kept,
        // clamped to the int range, instead of being raised to 0.
        if (invalidateCell && (r < 0 || c < 0)) {
            type = RangeType::None;
            startRow = int(std::clamp<std::int64_t>(r, INT_MIN, INT_MAX));
            startCol = int(std::clamp<std::int64_t>(c, INT_MIN, INT_MAX));
        } else {
            startRow = shifted(startRow, dRow);
            startCol = shifted(startCol, dCol);
        }
        break;
    }
    case RangeType::Row:
        startRow = shifted(startRow, dRow);
        startCol = shifted(startCol, dCol);
        if (!endStaysOpen(endCol, dCol))
            endCol = shifted(endCol, dCol);
        break;
    case RangeType::Column:
        startRow = shifted(startRow, dRow);
        startCol = shifted(startCol, dCol);
        if (!endStaysOpen(endRow, dRow))
            endRow = shifted(endRow, dRow);
        break;
    case RangeType::Block:
        startRow = shifted(startRow, dRow);
        startCol = shifted(startCol, dCol);
        if (!endStaysOpen(endRow, dRow))
            endRow = shifted(endRow, dRow);
        if (!endStaysOpen(endCol, dCol))
            endCol = shifted(endCol, dCol);
        break;
    default:
        break;
    }
}

// Swaps rows and columns and returns a new range. Values and exclusions are not carried over, and
// indexType becomes 1 whatever the source had. A None range gives a default Range.
Range Range::transposed(const Range &other)
{
    Range result;
    switch (other.type) {
    case RangeType::Cell:
        result = Range(other.startCol, other.startRow, 1);
        result.hasMainCell = other.hasMainCell;
        break;
    case RangeType::Row:
        result.type = RangeType::Column;
        result.startCol = result.endCol = other.startRow;
        result.startRow = 0;
        result.endRow = other.endCol;
        result.hasMainCell = other.hasMainCell;
        result.mainCellOffset = other.mainCellOffset;
        break;
    case RangeType::Column:
        result.type = RangeType::Row;
        result.startRow = result.endRow = other.startCol;
        result.startCol = 0;
        result.endCol = other.endRow;
        result.hasMainCell = other.hasMainCell;
        result.mainCellOffset = other.mainCellOffset;
        break;
    case RangeType::Block:
        result.type = RangeType::Block;
        result.startRow = other.startCol;
        result.startCol = other.startRow;
        result.endRow = other.endCol;
        result.endCol = other.endRow;
        result.hasMainCell = other.hasMainCell;
        result.mainCellRowOffset = other.mainCellRowOffset;
        result.mainCellColOffset = other.mainCellColOffset;
        break;
    default:
        return Range();
    }
    result.indexType = 1;
    if (other.hasWellFormedSubRegions()) {
        result.subRegions = other.subRegions;
        for (std::size_t i = 0; i + 2 < result.subRegions.size(); i += 3) {
            QPoint &head = result.subRegions[i];
            // Open rows turn into open columns and the other way round, so kinds 1 and 2 change
            // places while 0 and 3 stay. The else matters: two separate tests would turn a 1 into
            // 2 and straight back into 1.
            if (head.y() == 1)
                head.setY(2);
            else if (head.y() == 2)
                head.setY(1);
            result.subRegions[i + 1] = result.subRegions[i + 1].transposed();
            result.subRegions[i + 2] = result.subRegions[i + 2].transposed();
        }
    }
    return result;
}

// Records which parts of this range came from which kind of open end; regions is indexed by the
// kind openEnds gives and is in absolute cells. The triples are appended, so the range should have
// none before the call.
void Range::addSubRegions(const QRegion (&regions)[4])
{
    const QRect whole = toQRect(startRow, lastRowIndex(), startCol, lastColIndex());
    // Kind 0 is the closed one. When it covers the whole range there is nothing to remember, and
    // an empty subRegions says so.
    if (QRegion(whole).subtracted(regions[0]).isEmpty())
        return;
    for (int k = 0; k < 4; ++k) {
        // The regions may reach beyond this range, so each is cut to it before its rectangles
        // become offsets from the start.
        const QRegion part = regions[k].intersected(whole);
        for (const QRect &rect : part) {
            subRegions.emplace_back(-1, k);
            subRegions.emplace_back(rect.left() - startCol, rect.top() - startRow);
            subRegions.emplace_back(rect.right() - startCol, rect.bottom() - startRow);
        }
    }
}

// Turns corners that may be open into a rectangle with real last indexes. Without a limit an open
// end covers 1000 entries (see resolveLastIndex). Returns false for a negative start and then
// leaves out untouched.
bool closedCellRect(const RangeCorners &corners, int lastRow, int lastCol, CellRect &out)
{
    int lastR, lastC;
    resolveLast(corners, lastRow, lastCol, lastR, lastC);
    if (corners.startRow < 0 || corners.startCol < 0 || lastR < corners.startRow
        || lastC < corners.startCol)
        return false;
    out = { corners.startRow, lastR, corners.startCol, lastC, int(corners.type) };
    return true;
}

// Sweeps down the rows: each rectangle loses what earlier ones already cover, and the rest is
// merged into larger rectangles. Rows 0..1, columns 0..1 followed by rows 1..2, columns 1..2 keeps
// the first whole and leaves row 2, columns 1..2 and the cell at row 1, column 2 of the second.
void makeDisjoint(std::vector<CellRect> &rects)
{
    if (rects.empty())
        return;
    std::sort(rects.begin(), rects.end(), [](const Rect &a, const Rect &b) {
        if (a.startRow != b.startRow)
            return a.startRow < b.startRow;
        if (a.startCol != b.startCol)
            return a.startCol < b.startCol;
        // Of two rectangles with the same first cell the larger is placed first, so the smaller is
        // often swallowed instead of cutting the larger apart. The last comparison settles the
        // remaining ties, so the outcome does not depend on the order of the input.
        const std::int64_t areaA = a.area(), areaB = b.area();
        if (areaA != areaB)
            return areaA > areaB;
        return std::tie(a.type, a.lastRow, a.lastCol) > std::tie(b.type, b.lastRow, b.lastCol);
    });

    std::vector<Rect> placed;
    placed.reserve(rects.size());
    std::vector<Rect> active;
    active.reserve(rects.size());
    std::vector<Rect> pieces, next;
    for (const Rect &record : rects) {
        // Records come in ascending start row, so a placed piece that ends above this one cannot
        // meet any later record either. Dropping it keeps the inner loop short.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](const Rect &p) { return p.lastRow < record.startRow; }),
                     active.end());
        pieces.assign(1, record);
        for (const Rect &candidate : active) {
            // Columns are tested against the whole record first, which spares going through its
            // pieces for a candidate beside it.
            if (candidate.lastCol < record.startCol || candidate.startCol > record.lastCol)
                continue;
            next.clear();
            for (const Rect &piece : pieces) {
                if (piece.overlaps(candidate))
                    subtract(piece, candidate, next);
                else
                    next.push_back(piece);
            }
            pieces.swap(next);
            if (pieces.empty())
                break;
        }
        // What is left overlaps nothing placed so far, so placed stays disjoint, as mergePass
        // needs.
        placed.insert(placed.end(), pieces.begin(), pieces.end());
        active.insert(active.end(), pieces.begin(), pieces.end());
    }

    // A join in one direction can make a join in the other possible, so both passes repeat until
    // neither finds one. Each join removes a rectangle, which brings the loop to an end.
    bool merged = true;
    while (merged) {
        merged = mergePass(placed, true);
        // mergePass stands first in the expression, so that it runs even when the horizontal pass
        // has already joined something.
        merged = mergePass(placed, false) || merged;
    }

    // The vertical pass leaves the list ordered by columns; callers get it by rows.
    std::sort(placed.begin(), placed.end(), [](const Rect &a, const Rect &b) {
        return std::tie(a.startRow, a.startCol, a.lastRow, a.lastCol)
            < std::tie(b.startRow, b.startCol, b.lastRow, b.lastCol);
    });

    rects = std::move(placed);
}

namespace {

// A cell as normalising makes it: no values, regions, exclusions or main cell of its own.
bool isBareCell(const Range &range, int indexType)
{
    // The end fields have to match the start as well, so a Cell that was moved by translate takes
    // the long way through normalize.
    return range.type == RangeType::Cell && range.indexType == indexType && range.startRow >= 0
        && range.startCol >= 0 && range.endRow == range.startRow && range.endCol == range.startCol
        && !range.hasMainCell && range.mainCellOffset == -1 && range.mainCellRowOffset == -1
        && range.mainCellColOffset == -1 && !range.value.isValid() && !range.previousValue.isValid()
        && range.values.empty() && range.previousValues.empty() && range.blockValues.empty()
        && range.previousBlockValues.empty() && range.excludedRows.empty()
        && range.excludedCols.empty() && range.subRegions.empty();
}

// Whether normalising would give the list back unchanged because it is bare cells in row
// order, no two of them side by side or one above the other: what gathering a million matches
// gives, checked in one pass instead of merged and rebuilt.
bool isNormalCellList(const std::vector<Range> &ranges)
{
    // Reads the front entry, so the list must not be empty.
    const int indexType = ranges.front().indexType;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const Range &range = ranges[i];
        if (!isBareCell(range, indexType))
            return false;
        if (i == 0)
            continue;
        const Range &before = ranges[i - 1];
        // Neighbours in one row need a gap: columns 3 and 5 pass, while 3 and 4 would be merged
        // into a Row. The same test turns away duplicates and descending columns.
        if (before.startRow > range.startRow
            || (before.startRow == range.startRow
                && std::int64_t(before.startCol) + 1 >= range.startCol))
            return false;
    }
    // Each row's columns against the next row's, both ascending.
    std::size_t row = 0;
    while (row < ranges.size()) {
        std::size_t next = row;
        while (next < ranges.size() && ranges[next].startRow == ranges[row].startRow)
            ++next;
        // Only directly adjoining rows can merge, so rows 4 and 6 need no comparison.
        if (next < ranges.size()
            && std::int64_t(ranges[next].startRow) == std::int64_t(ranges[row].startRow) + 1) {
            std::size_t a = row;
            std::size_t b = next;
            // Walks both rows at once, moving on in the one whose column is smaller. An equal
            // column means two cells one above the other, which normalising would join into a
            // Column.
            while (a < next && b < ranges.size() && ranges[b].startRow == ranges[next].startRow) {
                if (ranges[a].startCol == ranges[b].startCol)
                    return false;
                if (ranges[a].startCol < ranges[b].startCol)
                    ++a;
                else
                    ++b;
            }
        }
        row = next;
    }
    return true;
}

} // namespace

// Replaces the list by disjoint ranges in row order that cover the same cells, with open ends
// closed by lastRow and lastCol. Values and exclusions are not carried over into rebuilt ranges.
// The main cell is found again by its absolute position, and open parts go on as subRegions, so
// normalising a second time still knows them.
void RangeVector::normalize()
{
    // The empty test has to come first, as the check after it reads the front entry.
    if (empty() || isNormalCellList(*this))
        return;

    // Taken as an absolute cell now, because the offsets belong to a range that is about to be
    // replaced.
    int mainRow = -1, mainCol = -1;
    const bool haveMain = findMainCell(*this, mainRow, mainCol);

    // Regions are built only if some range has an open end or remembers one. Otherwise that work
    // is skipped and the results carry no subRegions.
    bool tracking = false;
    for (const Range &range : *this) {
        if (range.hasWellFormedSubRegions() || range.openEnds() != 0) {
            tracking = true;
            break;
        }
    }

    std::vector<Rect> records;
    records.reserve(size());
    std::vector<QRect> openParts[4];
    for (const Range &range : *this) {
        Rect closed;
        // A range with a negative start, such as None, drops out here. If no range is left, the
        // list ends up empty.
        if (!closedCellRect(RangeCorners(range), lastRow, lastCol, closed))
            continue;
        records.push_back(closed);
        const int lastR = closed.lastRow;
        const int lastC = closed.lastCol;
        if (!tracking)
            continue;
        // A range without triples belongs to one kind as a whole. One normalised earlier has
        // closed ends by now, and only its triples tell which parts were open.
        if (!range.hasWellFormedSubRegions()) {
            openParts[range.openEnds()].push_back(
                toQRect(range.startRow, lastR, range.startCol, lastC));
            continue;
        }
        const std::vector<QPoint> &sub = range.subRegions;
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const int kind = sub[i].y();
            // A triple with a bad head is passed over and the next ones are still read. The test
            // on kind also guards the index into openParts.
            if (sub[i].x() != -1 || kind < 0 || kind > 3)
                continue;
            // 64-bit: the offsets may come from a script or a record and be out of range.
            const std::int64_t left = std::max<std::int64_t>(
                range.startCol, std::int64_t(range.startCol) + sub[i + 1].x());
            const std::int64_t top = std::max<std::int64_t>(
                range.startRow, std::int64_t(range.startRow) + sub[i + 1].y());
            const std::int64_t right
                = std::min<std::int64_t>(lastC, std::int64_t(range.startCol) + sub[i + 2].x());
            const std::int64_t bottom
                = std::min<std::int64_t>(lastR, std::int64_t(range.startRow) + sub[i + 2].y());
            // Offsets that lie wholly outside the range leave left above right or top above bottom
            // once clipped, and are dropped.
            if (left <= right && top <= bottom)
                openParts[kind].push_back(toQRect(int(top), int(bottom), int(left), int(right)));
        }
    }

    makeDisjoint(records);
    const std::vector<Rect> &placed = records;

    OpenPartIndex openIndex[4];
    if (tracking) {
        for (int k = 0; k < 4; ++k)
            openIndex[k].build(openParts[k]);
    }

    // Read while the old list is still in place; the first range's indexType is given to the whole
    // result.
    const int outIndexType = front().indexType;
    std::vector<Range> result;
    result.reserve(placed.size() + 1);
    QRegion local[4];
    for (const Rect &rect : placed) {
        result.emplace_back(rect.startRow, rect.startCol, rect.lastRow, rect.lastCol, outIndexType);
        if (!tracking)
            continue;
        // Bands are chosen by rows alone, and addSubRegions cuts them to the columns. This spares
        // intersecting the full regions with each rectangle.
        for (int k = 0; k < 4; ++k)
            local[k] = openIndex[k].bandsAcross(rect.startRow, rect.lastRow);
        result.back().addSubRegions(local);
    }

    if (haveMain) {
        const Range cell(mainRow, mainCol, outIndexType);
        // The cell may now lie in a range with another start, so its offsets are worked out anew
        // against the range that holds it.
        auto holder = std::find_if(result.begin(), result.end(),
                                   [&](const Range &r) { return r.contains(cell); });
        if (holder != result.end()) {
            holder->setMainCell(cell);
        } else {
            result.push_back(cell);
            result.back().hasMainCell = true;
        }
    }

    // Assigning through the base class replaces the entries only; the limits lastRow and lastCol
    // of this object stay.
    std::vector<Range>::operator=(std::move(result));
}

// One range has to contain the whole of the other. A Block spread over two neighbouring ranges is
// not found, so the list is best normalised first.
bool rangesContain(const std::vector<Range> &ranges, const Range &range)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const Range &r) { return r.contains(range); });
}

// True for a list that names one cell, even repeatedly or as a Row, Column or Block that ends
// where it starts. For a Row endRow is not checked, nor endCol for a Column, as these may be
// defaults. An empty list gives false.
bool rangesAreSingleCell(const std::vector<Range> &ranges)
{
    if (ranges.empty())
        return false;
    const int row = ranges.front().startRow;
    const int col = ranges.front().startCol;
    for (const Range &r : ranges) {
        if (r.startRow != row || r.startCol != col)
            return false;
        if (r.type == RangeType::Cell)
            continue;
        if (r.type != RangeType::Row && r.endRow != row)
            return false;
        if (r.type != RangeType::Column && r.endCol != col)
            return false;
    }
    return true;
}

// Sorts list in place and appends its values without repeats. Only the last entry of out is
// compared, which is enough within one sorted list: with out ending in 3, the values 5, 3, 3 add
// just 5.
void appendSortedUnique(std::vector<int> &list, std::vector<int> &out)
{
    if (list.empty())
        return;
    std::sort(list.begin(), list.end());
    for (int v : list) {
        if (out.empty() || out.back() != v)
            out.push_back(v);
    }
}

// An open column end is reported as the single entry -1 instead of a count up to INT_MAX, and
// sorting puts it ahead of the real columns.
void columnIndexesInRanges(const std::vector<Range> &ranges, std::vector<int> &out)
{
    std::vector<int> list;
    for (const Range &r : ranges) {
        if (r.type == RangeType::Row || r.type == RangeType::Block) {
            if (r.endCol == INT_MAX) {
                list.push_back(-1);
            } else {
                for (std::int64_t c = r.startCol; c <= r.endCol; ++c)
                    list.push_back(int(c));
            }
        } else {
            list.push_back(r.startCol);
        }
    }
    appendSortedUnique(list, out);
}

void rowIndexesInRanges(const std::vector<Range> &ranges, std::vector<int> &out, int rowLimit)
{
    std::vector<int> list;
    for (const Range &r : ranges) {
        if (r.type == RangeType::Column || r.type == RangeType::Block) {
            // An open end without a row limit has no last row to stop at.
            if (rowLimit == -1 && r.endRow == INT_MAX)
                continue;
            // The sum is made in 64 bits, since an open end of INT_MAX plus 1 would overflow an
            // int. rowLimit is a count, not a last index: with a limit of 10 an open end stops at
            // row 9.
            std::int64_t last = std::int64_t(r.endRow) + 1;
            if (rowLimit != -1)
                last = std::min<std::int64_t>(rowLimit, last);
            for (std::int64_t row = r.startRow; row < last; ++row)
                list.push_back(int(row));
        } else {
            list.push_back(r.startRow);
        }
    }
    appendSortedUnique(list, out);
}

// Moves each range. With invalidateCell set, None ranges are erased, both cells that were pushed
// off the sheet and ranges that were None before.
void translateRanges(std::vector<Range> &ranges, int dRow, int dCol, bool invalidateCell)
{
    for (auto it = ranges.begin(); it != ranges.end();) {
        it->translate(dRow, dCol, invalidateCell);
        // erase returns the entry after the removed one, so the iterator advances only in the
        // other branch.
        if (invalidateCell && it->type == RangeType::None)
            it = ranges.erase(it);
        else
            ++it;
    }
}

namespace {

// Sorts the caller's list by start row, a change that stays, and looks at the leading ranges that
// pass the test. Returns their smallest start row, or -1 when the first range fails the test, when
// all pass or when the list is empty.
template<typename Test> int negativeStart(std::vector<Range> &ranges, Test isNegative)
{
    std::stable_sort(ranges.begin(), ranges.end(), Range::lessByStartRow);
    int smallest = INT_MAX;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (!isNegative(ranges[i]))
            return i == 0 ? -1 : smallest;
        smallest = std::min(smallest, ranges[i].startRow);
    }
    return -1;
}

} // namespace

// Start rows 4 and -2 are sorted to -2, 4. The first passes the test, the second ends the search,
// and the result is -2.
int negativeRowStart(std::vector<Range> &ranges)
{
    return negativeStart(ranges, [](const Range &r) { return r.startRow < 0; });
}

int negativeColStart(std::vector<Range> &ranges)
{
    return negativeStart(ranges, [](const Range &r) { return r.startCol < 0; });
}

// Registers both types under these names, so that Qt can find them by name, as for the arguments
// of string-based queued connections.
void registerRangeMetaTypes()
{
    qRegisterMetaType<Range>("Range");
    qRegisterMetaType<RangeVector>("RangeVector");
}
