/*
 * Turns ranges into rectangles, regions, cell counts and lists of single cells. The geometric side
 * rests on getRangeRect and getRangeRegion, which cut a range at the table's size and feed the
 * clipping and counting methods. The listing side runs through enumerate: it sorts the ranges,
 * expandRange appends their cells, and groupCells arranges these by row or column and drops
 * repeats; the run methods then split rows at gaps. Index sums are made in 64 bits and clamped
 * before they are narrowed to int. Listing reorders the caller's ranges and may write values into
 * them, so the selection methods pass a copy.
 */
#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Both edges are inclusive, so left 2 and right 4 give a width of 3. Reversed edges mean nothing
// is left after clamping and give a null rectangle, which callers test for. The edges must already
// fit an int.
QRect rectBetween(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// Bit 1 of flags cuts the rows at the visible count and bit 2 the columns; a clear bit allows the
// larger of the two uses, the display count. With flags 2, 10 visible and 30 display columns, the
// rectangle ends at column 9.
QRect clipToOpenEnds(const QRect &rect, int flags, int visibleRows, int visibleCols,
                     int displayRows, int displayCols)
{
    const int width = (flags & 2) ? visibleCols : displayCols;
    const int height = (flags & 1) ? visibleRows : displayRows;
    if (width <= 0 || height <= 0)
        return QRect();
    return rect.intersected(QRect(0, 0, width, height));
}

// The rectangles of a QRegion do not overlap, so the sum counts each cell once. Widening before
// the multiplication keeps a large rectangle from overflowing int.
std::int64_t regionArea(const QRegion &region)
{
    std::int64_t area = 0;
    for (const QRect &rect : region)
        area += std::int64_t(rect.width()) * rect.height();
    return area;
}

// Whether the generated cell (r, c) of a range is the main cell its offsets name.
bool carriesMainCell(const Range &range, std::int64_t r, std::int64_t c)
{
    if (!range.hasMainCell)
        return false;
    // A Row range measures its offset along the columns and a Column range along the rows: a Row
    // range with startCol 2 and mainCellOffset 3 marks column 5. A Block needs both offsets to
    // match.
    switch (range.type) {
    case RangeType::Row:
        return range.mainCellOffset == c - range.startCol;
    case RangeType::Column:
        return range.mainCellOffset == r - range.startRow;
    case RangeType::Block:
        return range.mainCellRowOffset == r - range.startRow
            && range.mainCellColOffset == c - range.startCol;
    default:
        return false;
    }
}

// The cells of a range other than a Cell one, cut at the visible data.
RowBandCells::Rect visibleBounds(const TableModel &model, const Range &range)
{
    // A start above or left of the table would name cells that do not exist.
    return {
        std::max(range.startRow, 0),
        std::min<std::int64_t>(range.lastRowIndex(), std::int64_t(model.getVisibleRowCount()) - 1),
        std::max(range.startCol, 0),
        std::min<std::int64_t>(range.lastColIndex(), std::int64_t(model.getVisibleColCount()) - 1)
    };
}

// Appends the cells of one range: a Cell range itself, others cut at the visible data.
void expandRange(const TableModel &model, Range &range, bool withValue, bool withAlternateValue,
                 RangeVector &cells)
{
    const auto fill = [&](Range &cell) {
        if (!withValue && !withAlternateValue)
            return;
        // Read and converted once, then used for both fields, so value and previousValue start out
        // with the same text.
        const QVariant text(
            TableModel::toDisplayText(model.getDisplayedCellData(cell.startRow, cell.startCol)));
        if (withValue)
            cell.value = text;
        if (withAlternateValue)
            cell.previousValue = text;
    };
    if (range.type == RangeType::None)
        return;
    if (range.type == RangeType::Cell) {
        // Fills the caller's own range before copying it, which is why ranges are passed as
        // non-const. The copy keeps the range's other fields, including its main cell mark.
        fill(range);
        cells.push_back(range);
        return;
    }
    const RowBandCells::Rect bounds = visibleBounds(model, range);
    // Bounds that end before they start, as in an empty table where bottom is -1, run no pass and
    // add nothing.
    for (std::int64_t r = bounds.top; r <= bounds.bottom; ++r) {
        for (std::int64_t c = bounds.left; c <= bounds.right; ++c) {
            Range cell(int(r), int(c), 1);
            cell.hasMainCell = carriesMainCell(range, r, c);
            fill(cell);
            cells.push_back(std::move(cell));
        }
    }
}

// Groups the cells by the first key, orders each group by the second and keeps the first of
// equal cells.
void groupCells(RangeVector &cells, bool byColumn, std::vector<RangeVector> &out)
{
    const auto groupLess = byColumn ? Range::lessByStartCol : Range::lessByStartRow;
    const auto innerLess = byColumn ? Range::lessByStartRow : Range::lessByStartCol;
    // Stable, so cells that tie keep the order in which enumerate appended them; that order
    // decides which of several equal cells survives.
    std::stable_sort(cells.begin(), cells.end(), groupLess);
    auto it = cells.begin();
    while (it != cells.end()) {
        // The cells are sorted by the group key, so the first one with another key ends the group.
        auto end = std::find_if(it, cells.end(), [&](const Range &cell) {
            return byColumn ? cell.startCol != it->startCol : cell.startRow != it->startRow;
        });
        std::stable_sort(it, end, innerLess);
        RangeVector group;
        group.reserve(std::size_t(end - it));
        for (auto cell = it; cell != end; ++cell) {
            // Compares with the last cell kept, not with the previous element of cells, which may
            // have been moved from. For rows, (1,0), (0,2), (0,0), (0,2) become the groups (0,0),
            // (0,2) and (1,0), if the two (0,2) cells compare equal.
            if (!group.empty() && group.back() == *cell)
                continue;
            group.push_back(std::move(*cell));
        }
        out.push_back(std::move(group));
        it = end;
    }
}

// Appends to out without clearing it, and leaves ranges in sorted order.
void enumerate(const TableModel &model, std::vector<RangeVector> &out, RangeVector &ranges,
               bool withValue, bool withAlternateValue, bool byColumn)
{
    const auto first = byColumn ? Range::lessByStartRow : Range::lessByStartCol;
    const auto second = byColumn ? Range::lessByStartCol : Range::lessByStartRow;
    // The later sort sets the main order and the earlier one settles its ties, which works only
    // because both are stable. By column, ranges end up ordered by start column, then by start
    // row.
    std::stable_sort(ranges.begin(), ranges.end(), first);
    std::stable_sort(ranges.begin(), ranges.end(), second);
    RangeVector cells;
    for (Range &range : ranges)
        expandRange(model, range, withValue, withAlternateValue, cells);
    groupCells(cells, byColumn, out);
}

} // namespace

QRect TableModel::getRangeRect(const Range &range) const
{
    if (range.type == RangeType::None)
        return QRect();
    // Index type 0 is measured against the data size, other types against the display size.
    const int rows = range.indexType == 0 ? getDataRowCount() : displayRowCount;
    const int cols = range.indexType == 0 ? getDataColCount() : displayColCount;
    const std::int64_t lastRow = std::min<std::int64_t>(rows - 1, range.lastRowIndex());
    const std::int64_t lastCol = std::min<std::int64_t>(cols - 1, range.lastColIndex());
    // A negative start gives an empty result here, whereas getRangeRegion moves it to 0.
    if (range.startRow < 0 || range.startCol < 0)
        return QRect();
    return rectBetween(range.startCol, range.startRow, lastCol, lastRow);
}

// Returns false and leaves the range untouched when none of it lies in the table. Ranges that are
// not raw are cut at the visible size, which is tighter than the display size getRangeRect uses.
bool TableModel::clipToTableCells(Range &range) const
{
    const bool raw = range.indexType == 0;
    const QRect rect = getRangeRect(range).intersected(
        QRect(0, 0, raw ? getDataColCount() : getVisibleColCount(),
              raw ? getDataRowCount() : getVisibleRowCount()));
    if (rect.isEmpty())
        return false;
    // Only the ends can need moving, because getRangeRect already refuses a negative start.
    // bottom() and right() name the last row and column inside the rectangle, so they fit as
    // inclusive ends. A Cell range keeps its ends.
    if (range.type != RangeType::Cell) {
        range.endRow = rect.bottom();
        range.endCol = rect.right();
    }
    return true;
}

// Stops adding once enough is reached, so the result may be a partial sum: two ranges of 6 cells
// with enough 5 return 6. Cells shared by several ranges count once for each range.
qint64 TableModel::getCellCount(const RangeVector &ranges, qint64 enough) const
{
    qint64 total = 0;
    for (const Range &range : ranges) {
        if (total >= enough)
            break;
        const QRect rect = getRangeRect(range);
        if (!rect.isNull())
            total += qint64(rect.width()) * rect.height();
    }
    return total;
}

QRegion TableModel::getRangeRegion(const Range &range) const
{
    if (range.type == RangeType::None)
        return QRegion();
    // Limits the pieces below as well as the whole range, always by the display size, whatever the
    // index type.
    const QRect clamp = rectBetween(
        std::max(range.startCol, 0), std::max(range.startRow, 0),
        std::min<std::int64_t>(std::int64_t(displayColCount) - 1, range.lastColIndex()),
        std::min<std::int64_t>(std::int64_t(displayRowCount) - 1, range.lastRowIndex()));
    if (clamp.isNull())
        return QRegion();
    const int visibleRows = getVisibleRowCount();
    const int visibleCols = getVisibleColCount();

    QRegion region;
    if (range.hasWellFormedSubRegions()) {
        const std::vector<QPoint> &sub = range.subRegions;
        // Sub-regions come as three points: (-1, flags), then the top left and bottom right
        // corners as offsets from the range's start. With startRow 5 and startCol 2, the points
        // (-1,0), (0,0), (1,3) cover columns 2 to 3 and rows 5 to 8.
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const int flags = sub[i].y();
            // A triple without the -1 marker or with flags outside 0 to 3 is skipped alone; the
            // others still count.
            if (sub[i].x() != -1 || flags < 0 || flags > 3)
                continue;
            // 64-bit, then clamped: offsets from a script or a record may point anywhere.
            const std::int64_t left = std::max<std::int64_t>(
                clamp.left(), std::int64_t(range.startCol) + sub[i + 1].x());
            const std::int64_t top = std::max<std::int64_t>(
                clamp.top(), std::int64_t(range.startRow) + sub[i + 1].y());
            const std::int64_t right = std::min<std::int64_t>(
                clamp.right(), std::int64_t(range.startCol) + sub[i + 2].x());
            const std::int64_t bottom = std::min<std::int64_t>(
                clamp.bottom(), std::int64_t(range.startRow) + sub[i + 2].y());
            const QRect piece
                = clipToOpenEnds(rectBetween(left, top, right, bottom), flags, visibleRows,
                                 visibleCols, displayRowCount, displayColCount);
            if (!piece.isEmpty())
                region += piece;
        }
        // Returned even when no piece was left; the whole range is used only if the sub-regions
        // are not well formed.
        return region;
    }
    const QRect whole = clipToOpenEnds(clamp, range.openEnds(), visibleRows, visibleCols,
                                       displayRowCount, displayColCount);
    if (!whole.isEmpty())
        region += whole;
    return region;
}

// Pieces that overlap within one range count once, but cells shared by two ranges count twice, as
// each range gets its own region.
qint64 TableModel::getRegionCellCount(const RangeVector &ranges) const
{
    qint64 total = 0;
    for (const Range &range : ranges)
        total += regionArea(getRangeRegion(range));
    return total;
}

void TableModel::getCellsColumnWise(std::vector<RangeVector> &out, RangeVector &ranges,
                                    bool withValue, bool withAlternateValue) const
{
    enumerate(*this, out, ranges, withValue, withAlternateValue, true);
}

void TableModel::getSelectedCellsColumnWise(std::vector<RangeVector> &out, bool withValue,
                                            bool withAlternateValue) const
{
    RangeVector copy = selection;
    getCellsColumnWise(out, copy, withValue, withAlternateValue);
}

void TableModel::getCellsRowWise(std::vector<RangeVector> &out, RangeVector &ranges, bool withValue,
                                 bool withAlternateValue) const
{
    enumerate(*this, out, ranges, withValue, withAlternateValue, false);
}

void TableModel::getSelectedCellsRowWise(std::vector<RangeVector> &out, bool withValue,
                                         bool withAlternateValue) const
{
    RangeVector copy = selection;
    getCellsRowWise(out, copy, withValue, withAlternateValue);
}

// Unlike getCellsRowWise, this clears out first. Each run holds cells of one row in neighbouring
// columns: columns 1, 2 and 5 give one run of 1 and 2 and another of 5.
void TableModel::getCellRunsRowWise(std::vector<RangeVector> &out, RangeVector &ranges,
                                    bool withValue, bool withAlternateValue) const
{
    out.clear();
    std::vector<RangeVector> rows;
    getCellsRowWise(rows, ranges, withValue, withAlternateValue);
    for (RangeVector &row : rows) {
        RangeVector run;
        for (Range &cell : row) {
            if (!run.empty()
                && std::int64_t(cell.startCol) != std::int64_t(run.back().startCol) + 1) {
                out.push_back(std::move(run));
                // Starts again from a new list, since the old one has been moved into out.
                run = RangeVector();
            }
            run.push_back(std::move(cell));
        }
        if (!run.empty())
            out.push_back(std::move(run));
    }
}

void TableModel::getSelectedCellRunsRowWise(std::vector<RangeVector> &out, bool withValue,
                                            bool withAlternateValue) const
{
    RangeVector copy = selection;
    getCellRunsRowWise(out, copy, withValue, withAlternateValue);
}

RowBandCells TableModel::getCellBandsRowWise(const RangeVector &ranges) const
{
    std::vector<RowBandCells::Rect> rects;
    rects.reserve(ranges.size());
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        // A range outside the visible data yields bounds that end before they start, and these are
        // passed on too. Cell ranges are not cut at the visible size, only dropped when their
        // position is negative.
        if (range.type != RangeType::Cell)
            rects.push_back(visibleBounds(*this, range));
        else if (range.startRow >= 0 && range.startCol >= 0)
            rects.push_back({ range.startRow, range.startRow, range.startCol, range.startCol });
    }
    return RowBandCells(std::move(rects));
}

void TableModel::expandToCellRanges(const std::vector<RangeVector> &groups, RangeVector &out)
{
    out.clear();
    for (const RangeVector &group : groups)
        out.insert(out.end(), group.begin(), group.end());
}

// Appends in the order of the ranges, without sorting or dropping repeats, so overlapping ranges
// give the same cell more than once.
void TableModel::getSplitCellsData(RangeVector &out, const RangeVector &ranges) const
{
    const std::int64_t visibleRows = getVisibleRowCount();
    const std::int64_t visibleCols = getVisibleColCount();
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        if (range.type == RangeType::Cell) {
            out.push_back(range);
            continue;
        }
        const std::int64_t lastRow = std::min<std::int64_t>(range.lastRowIndex(), visibleRows - 1);
        const std::int64_t lastCol = std::min<std::int64_t>(range.lastColIndex(), visibleCols - 1);
        for (std::int64_t r = std::max(range.startRow, 0); r <= lastRow; ++r) {
            for (std::int64_t c = std::max(range.startCol, 0); c <= lastCol; ++c) {
                Range cell(int(r), int(c), 1);
                // The values come from the range itself through valueAt, not from the table; its
                // last argument picks the previous value instead of the current one.
                cell.value = range.valueAt(int(r), int(c), false);
                cell.previousValue = range.valueAt(int(r), int(c), true);
                cell.hasMainCell = carriesMainCell(range, r, c);
                out.push_back(std::move(cell));
            }
        }
    }
}
