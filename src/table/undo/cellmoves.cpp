/*
 * Works out where cells and filters go when a selection shifts by one delta, and what slides into
 * the places left behind. The same rule exists in two forms. cellMoveSpan lists (target, source)
 * pairs for one line; moveCellContents uses them to rewrite texts and filtersAfterCellMove to
 * relocate filters, so the two agree on where a line ends up. buildCellMovePlan states the rule as
 * column intervals with an offset, for each band of a region, and sourceColumn looks a cell up in
 * that plan. A change to the rule has to be made in both forms.
 */
#include "table/undo/cellmoves.h"

#include "core/utilities_references.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"

#include <algorithm>
#include <climits>
#include <optional>

// Walks the span once with two cursors, one over the moved positions and one over the rest.
// Selected {2, 3} with d = 2 covers 2 to 5 and gives (2, 4), (3, 5), (4, 2), (5, 3).
std::vector<std::pair<int, int>> cellMoveSpan(const std::vector<int> &selected, int d)
{
    std::vector<std::pair<int, int>> span;
    if (selected.empty() || d == 0)
        return span;
    // Added in 64 bits, so a position near INT_MAX cannot overflow before the range test.
    const qint64 low = qint64(selected.front()) + std::min(d, 0);
    const qint64 high = qint64(selected.back()) + std::max(d, 0);
    // A move that would leave the range of valid positions gives an empty span, so the callers
    // here leave the whole line as it is instead of moving part of it.
    if (low < 0 || high > INT_MAX)
        return span;
    std::vector<int> targets;
    targets.reserve(selected.size());
    for (int s : selected)
        targets.push_back(s + d);
    std::vector<int> others;
    std::vector<int> free;
    for (qint64 p = low; p <= high; ++p) {
        if (!std::binary_search(selected.begin(), selected.end(), int(p)))
            others.push_back(int(p));
        if (!std::binary_search(targets.begin(), targets.end(), int(p)))
            free.push_back(int(p));
    }
    // Equal sizes by construction: the span holds as many targets as selected positions.
    std::size_t next = 0;
    std::size_t moved = 0;
    for (qint64 p = low; p <= high; ++p) {
        // A target takes the next selected position, any other place the next unselected one.
        // Selected {1, 3} with d = 1 gives (1, 2), (2, 1), (3, 4), (4, 3).
        if (moved < targets.size() && targets[moved] == int(p))
            span.emplace_back(int(p), selected[moved++]);
        else
            span.emplace_back(int(p), others[next++]);
    }
    Q_ASSERT(free.size() == others.size());
    return span;
}

QString cellFullText(const TableModel &model, int row, int col)
{
    // A span can reach past the last visible row or column. Such positions read as empty text, so
    // moving the last column right by one leaves empty cells where it was.
    if (row < 0 || col < 0 || row >= model.getVisibleRowCount()
        || col >= model.getVisibleColCount())
        return QString();
    return model.tableData.getCellData(row, col).toString();
}

namespace {

// The positions of each line the ranges cover: rows for a column move, columns for a row move.
std::vector<std::pair<int, std::vector<int>>> linesOf(const TableModel &model,
                                                      const RangeVector &ranges, bool byRow)
{
    std::vector<RangeVector> groups;
    RangeVector copy = stripRangeValues(ranges);
    // Enumerated without values: the full texts are read where they are moved.
    if (byRow)
        model.getCellsRowWise(groups, copy, false, false);
    else
        model.getCellsColumnWise(groups, copy, false, false);
    std::vector<std::pair<int, std::vector<int>>> lines;
    for (const RangeVector &group : groups) {
        if (group.empty())
            continue;
        std::vector<int> positions;
        for (const Range &cell : group) {
            if (cell.startRow >= 0 && cell.startCol >= 0)
                positions.push_back(byRow ? cell.startCol : cell.startRow);
        }
        // Overlapping ranges can name a cell twice, while cellMoveSpan searches its input by
        // bisection and counts on ascending, distinct positions.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        if (!positions.empty())
            lines.emplace_back(byRow ? group.front().startRow : group.front().startCol,
                               std::move(positions));
    }
    return lines;
}

} // namespace

void moveCellContents(const RangeVector &ranges, int colDelta, int rowDelta, TableModel *model)
{
    // Exactly one delta may be non-zero: both zero or both set returns without a write.
    if (!model || (colDelta == 0) == (rowDelta == 0))
        return;
    const bool byRow = colDelta != 0;
    const int d = byRow ? colDelta : rowDelta;
    RangeVector writes;
    for (const auto &[line, positions] : linesOf(*model, ranges, byRow)) {
        const auto span = cellMoveSpan(positions, d);
        // Turns a position along the line back into (row, column). The line number is the row when
        // columns shift and the column when rows shift.
        const auto at
            = [&, line = line](int p) { return byRow ? std::pair(line, p) : std::pair(p, line); };
        // Every source is read before any target of the line is written.
        std::vector<QString> texts;
        texts.reserve(span.size());
        for (const auto &[target, source] : span) {
            const auto [row, col] = at(source);
            texts.push_back(cellFullText(*model, row, col));
        }
        for (std::size_t i = 0; i < span.size(); ++i) {
            const auto [row, col] = at(span[i].first);
            if (cellFullText(*model, row, col) == texts[i])
                continue;
            Range cell(row, col, 1);
            cell.type = RangeType::Cell;
            cell.value = texts[i];
            writes.push_back(std::move(cell));
        }
    }
    // Written in one call after the loop, so the reads and comparisons for every line see the
    // table as it was before the move.
    model->writeModelData(writes, 0, Range(RangeType::None), true);
}

std::vector<FilterData> filtersAfterCellMove(const TableModel *model, const RangeVector &ranges,
                                             int rowDelta, int colDelta)
{
    std::vector<FilterData> list = model->getFilters();
    // Sorted before the early return, so the caller gets the same order whether or not the deltas
    // describe a move.
    std::stable_sort(list.begin(), list.end(), FilterData::lessByRow);
    if ((rowDelta == 0) == (colDelta == 0))
        return list;
    const bool rowsMove = rowDelta != 0;
    const int d = rowsMove ? rowDelta : colDelta;
    const TableData &data = model->tableData;

    // Whole lines that move: Row ranges for a row delta, Column ranges for a column delta.
    std::vector<int> lines;
    // Blocks move only their own lines' cells: each gives its own span.
    std::vector<std::vector<std::pair<int, int>>> blockSpans;
    for (const Range &range : ranges) {
        if (range.type == (rowsMove ? RangeType::Row : RangeType::Column))
            lines.push_back(rowsMove ? range.startRow : range.startCol);
        if (range.type == RangeType::Block) {
            const qint64 first = rowsMove ? range.startRow : range.startCol;
            // Clamped to the visible table, so the list stays within its size even for a range
            // that ends far beyond it. A block wholly outside gives an empty list and therefore an
            // empty span.
            const qint64 last = std::min<qint64>(
                rowsMove ? range.lastRowIndex() : range.lastColIndex(),
                (rowsMove ? model->getVisibleRowCount() : model->getVisibleColCount()) - 1);
            std::vector<int> selected;
            for (qint64 p = std::max<qint64>(first, 0); p <= last; ++p)
                selected.push_back(int(p));
            blockSpans.push_back(cellMoveSpan(selected, d));
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // All whole lines share one span, because lines moving together also displace the others
    // together.
    const auto lineSpan = cellMoveSpan(lines, d);

    // Where the move rule of a span sends position v, if the span holds it.
    const auto targetIn
        = [](const std::vector<std::pair<int, int>> &span, int v) -> std::optional<int> {
        for (const auto &[target, source] : span) {
            if (source == v)
                return target;
        }
        return std::nullopt;
    };

    for (FilterData &filter : list) {
        Range &location = filter.location;
        // Only filters that sit on the moving kind of line follow the move; for a column move, SQL
        // filters keep their location too.
        if (rowsMove ? location.type != RangeType::Row
                     : (location.type != RangeType::Column || filter.isSqlFilter()))
            continue;
        const int raw = rowsMove ? location.startRow : location.startCol;
        // Locations hold raw indexes while the spans are built from visible ones, so the filter is
        // looked up by its visible index. A negative result leaves the filter where it is.
        const int v
            = rowsMove ? data.getVisibleRowIndex(raw, false) : data.getVisibleColIndex(raw, false);
        if (v < 0)
            continue;
        // Whole lines take precedence, then the first block whose span holds v. Displaced lines
        // are in the span as well: when row 2 moves by 1, a filter on row 3 goes to row 2.
        std::optional<int> moved = targetIn(lineSpan, v);
        for (std::size_t i = 0; !moved && i < blockSpans.size(); ++i)
            moved = targetIn(blockSpans[i], v);
        if (!moved || *moved == v)
            continue;
        // Converted back, since the location stores a raw index. The fallback below keeps the
        // visible distance: raw 12, visible at 10 and moved to 13, becomes 15.
        const int newRaw
            = rowsMove ? data.getRawRowIndex(*moved, false) : data.getRawColIndex(*moved, false);
        // A line beyond the data has no raw index until the move has grown the table.
        const int target = newRaw >= 0 ? newRaw : raw + (*moved - v);
        if (rowsMove) {
            location.startRow = target;
            location.endRow = target;
        } else {
            location.startCol = target;
            location.endCol = target;
        }
    }
    return list;
}

// Two binary searches, first for the band and then for the instruction. Both need ascending,
// non-overlapping entries, which buildCellMovePlan provides through the order of QRegion's
// rectangles and its final sort.
int CellMovePlan::sourceColumn(int row, int col) const
{
    auto band = std::upper_bound(bands.begin(), bands.end(), row,
                                 [](int r, const Band &b) { return r < b.top; });
    if (band == bands.begin())
        return col;
    --band;
    if (row > band->bottom)
        return col;
    auto it = std::upper_bound(band->instructions.begin(), band->instructions.end(), col,
                               [](int c, const Instruction &i) { return c < i.first; });
    if (it == band->instructions.begin())
        return col;
    --it;
    // The last instruction starting at or before col may still end before it; such a column lies
    // in a gap and keeps its own content.
    return col <= it->last ? col + it->offset : col;
}

// Intervals 3 to 5 and 8 to 9 within 1 to 10 leave (1, 2), (6, 7) and (10, 10).
std::vector<std::pair<int, int>>
complementIntervals(const std::vector<std::pair<int, int>> &intervals, int first, int last)
{
    std::vector<std::pair<int, int>> gaps;
    // Held in 64 bits because an interval ending at INT_MAX makes next one larger than an int can
    // hold.
    qint64 next = first;
    for (const auto &[a, b] : intervals) {
        if (b < next)
            continue;
        if (a > last)
            break;
        if (a > next)
            gaps.emplace_back(int(next), a - 1);
        next = qint64(b) + 1;
    }
    if (next <= last)
        gaps.emplace_back(int(next), last);
    return gaps;
}

CellMovePlan buildCellMovePlan(const QRegion &region, int d)
{
    CellMovePlan plan;
    // QRegion yields its rectangles from top to bottom, and from left to right within a band, so
    // comparing with the last band is enough to group them.
    for (const QRect &rect : region) {
        if (plan.bands.empty() || plan.bands.back().top != rect.top()
            || plan.bands.back().bottom != rect.bottom())
            plan.bands.push_back({ rect.top(), rect.bottom(), {}, {} });
        plan.bands.back().intervals.emplace_back(rect.left(), rect.right());
    }
    for (CellMovePlan::Band &band : plan.bands) {
        auto &intervals = band.intervals;
        std::sort(intervals.begin(), intervals.end());
        const int first
            = int(std::max<qint64>(0, qint64(intervals.front().first) + std::min(d, 0)));
        const int last
            = int(std::min<qint64>(INT_MAX, qint64(intervals.back().second) + std::max(d, 0)));
        std::vector<std::pair<int, int>> shifted;
        for (const auto &[l, r] : intervals) {
            // A moved cell at x takes its content from x - d, hence the negated offset.
            band.instructions.push_back({ l + d, r + d, -d });
            shifted.emplace_back(l + d, r + d);
        }
        // Sources are the columns not selected, targets the columns no moved cell lands on.
        // Pairing them in ascending order keeps the displaced cells in their order.
        const auto sources = complementIntervals(intervals, first, last);
        const auto targets = complementIntervals(shifted, first, last);
        std::size_t si = 0;
        qint64 s = sources.empty() ? 0 : sources.front().first;
        for (const auto &[tFirst, tLast] : targets) {
            qint64 f = tFirst;
            while (f <= tLast && si < sources.size()) {
                // h is the chunk length minus one, cut where either the target gap or the source
                // gap ends first. Selected columns 2 and 5 with d = 3 leave sources 3 to 4 and 6
                // to 8 and targets 2 to 4 and 6 to 7, so the chunks are 2 to 3 with offset 1, 4
                // with offset 2, and 6 to 7 with offset 1.
                const qint64 h = std::min<qint64>(tLast - f, sources[si].second - s);
                band.instructions.push_back({ int(f), int(f + h), int(s - f) });
                f += h + 1;
                s += h + 1;
                if (s > sources[si].second && ++si < sources.size())
                    s = sources[si].first;
            }
        }
        // The moved chunks were added before the displaced ones, so they must be put in column
        // order for sourceColumn's search.
        std::sort(band.instructions.begin(), band.instructions.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        plan.affected += QRect(QPoint(first, band.top), QPoint(last, band.bottom));
    }
    return plan;
}

// In the region x is the column and y the row.
QRegion rangesToRegion(const TableModel *model, const RangeVector &ranges, bool clipToTable,
                       bool clipNonCells)
{
    QRegion region;
    const int rows = model->getVisibleRowCount();
    const int cols = model->getVisibleColCount();
    for (const Range &range : ranges) {
        Range clipped = range;
        if (clipToTable) {
            // An end of INT_MAX marks an open range and becomes the last visible line, but never
            // less than the start, so a range starting below the table keeps one line.
            if (clipped.endRow == INT_MAX)
                clipped.endRow = std::max(rows - 1, clipped.startRow);
            if (clipped.endCol == INT_MAX)
                clipped.endCol = std::max(cols - 1, clipped.startCol);
        }
        QRect rect = model->getRangeRect(clipped);
        if (rect.isNull())
            continue;
        // Single cells are exempt and may lie outside the visible table.
        if (clipNonCells && range.type != RangeType::Cell)
            rect = rect.intersected(QRect(0, 0, cols, rows));
        QRegion piece(rect);
        for (int row : range.excludedRows)
            piece -= QRect(rect.left(), row, rect.width(), 1);
        for (int col : range.excludedCols)
            piece -= QRect(col, rect.top(), 1, rect.height());
        region += piece;
    }
    return region;
}

// buildCellMovePlan shifts along x only; swapping the axes lets it plan a move along rows, with
// the resulting plan swapped as well.
QRegion transposedRegion(const QRegion &region)
{
    QRegion out;
    for (const QRect &rect : region)
        out += QRect(rect.top(), rect.left(), rect.height(), rect.width());
    return out;
}

RangeVector stripRangeValues(const RangeVector &ranges)
{
    return SetModelDataCommand::autoFitRangeLocations(ranges);
}
