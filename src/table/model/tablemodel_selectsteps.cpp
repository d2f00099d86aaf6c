/*
 * Extends the selection stepwise along one axis and inverts it. Stepping stores the selection as
 * it was at the start plus a list of step codes, and each step edits the list and recomputes the
 * ranges from that base, so an opposite step undoes the previous one exactly. The result goes to
 * setSelection with resetSteps false, which keeps base and codes for the next step; changing axis
 * starts from a new base. Inverting cuts the table into strips at the range edges and collects the
 * uncovered parts of each strip, the first of which provides the new main cell.
 */
#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// Rows or columns of a range along one axis: the vertical axis reads rows, the other columns.
int firstAlong(const Range &range, bool vertical)
{
    return vertical ? range.startRow : range.startCol;
}

int lastAlong(const Range &range, bool vertical)
{
    return vertical ? range.lastRowIndex() : range.lastColIndex();
}

// The selection that base and steps give along one axis. Codes 0/1 (vertical) or 2/3
// (horizontal) move one line, 4/5 or 6/7 jump with nextWithData(probe, direction, first, last).
template<typename NextWithData>
RangeVector stepRanges(const RangeVector &base, const std::vector<int> &steps, bool vertical,
                       int alongCount, int acrossCount, const Range &mainCell,
                       NextWithData nextWithData)
{
    const int backCode = vertical ? 0 : 2;
    const int blockBackCode = backCode + 4;

    // The span across the axis that a block jump requires to be filled.
    int spanFirst = INT_MAX;
    int spanLast = 0;
    for (const Range &range : base) {
        if (range.type == RangeType::None)
            continue;
        spanFirst = std::min(spanFirst, firstAlong(range, !vertical));
        spanLast = std::max(spanLast, lastAlong(range, !vertical));
    }
    spanLast = std::min(spanLast, acrossCount - 1);
    // If base has no usable range, spanFirst is still INT_MAX; this pulls it down so that the span
    // is never reversed.
    spanFirst = std::min(spanFirst, spanLast);

    // 64 bits: an open end is INT_MAX, and a step beyond it must not wrap.
    const std::int64_t lastLine = std::max(alongCount - 1, 0);
    // The first step decides which edge moves: forward steps probe from each range's last line,
    // all others from its first.
    const bool startsForward
        = !steps.empty() && (steps.front() == backCode + 1 || steps.front() == blockBackCode + 1);

    RangeVector out;
    out.lastRow = base.lastRow;
    out.lastCol = base.lastCol;
    out.reserve(base.size());
    for (const Range &range : base) {
        if (range.type == RangeType::None) {
            out.push_back(range);
            continue;
        }
        const int first = firstAlong(range, vertical);
        const int last = lastAlong(range, vertical);
        std::int64_t probe = startsForward ? last : first;
        for (const int code : steps) {
            // A block code is turned back into its direction before the search: horizontal code 7
            // gives 2 + (7 - 6) = 3. The probe is cut to a non-negative int first, as the callback
            // takes an int.
            if (code == backCode)
                --probe;
            else if (code == backCode + 1)
                ++probe;
            else if (code == blockBackCode || code == blockBackCode + 1)
                probe = nextWithData(int(std::clamp<std::int64_t>(probe, 0, INT_MAX)),
                                     backCode + (code - blockBackCode), spanFirst, spanLast);
            // Clamping after every step stops the probe at the table's edge. A probe starting from
            // an open end lands on the last line with its first step.
            probe = std::clamp<std::int64_t>(probe, 0, lastLine);
        }
        // The base range is always kept whole: rows 3 to 5 with steps 1, 1 probe 6 and 7 and give
        // 3 to 7, while a single step 0 gives 2 to 5. An open end stays open because the larger
        // value wins.
        const int lo = int(std::min<std::int64_t>(probe, first));
        const int hi = int(std::max<std::int64_t>(probe, last));
        Range moved = vertical
            ? Range(lo, range.startCol, hi, range.lastColIndex(), range.indexType)
            : Range(range.startRow, lo, range.lastRowIndex(), hi, range.indexType);
        moved.hasMainCell = range.hasMainCell;
        // The range was rebuilt from coordinates, so the main cell has to be placed in it again.
        if (moved.hasMainCell)
            moved.setMainCell(mainCell);
        out.push_back(std::move(moved));
    }
    return out;
}

} // namespace

bool TableModel::selectVertically(int direction, bool atFirstRow, bool byBlock, bool *popped)
{
    return selectStep(Axis::Row, direction, atFirstRow, byBlock, popped);
}

bool TableModel::selectHorizontally(int direction, bool atFirstColumn, bool byBlock, bool *popped)
{
    return selectStep(Axis::Column, direction, atFirstColumn, byBlock, popped);
}

bool TableModel::selectStep(Axis axis, int direction, bool atFirst, bool byBlock, bool *popped)
{
    // Rows step by directions 0 (back) and 1, columns by 2 (back) and 3.
    const int back = axis == Axis::Row ? 0 : 2;
    if (direction != back && direction != back + 1)
        return false;
    if (popped)
        *popped = false;
    // True after resetSelectionSteps, which stores 4, and after a step on the other axis. Codes of
    // two axes are therefore never mixed in one list.
    if (lastSelectionStepDirection != back && lastSelectionStepDirection != back + 1) {
        selectionStepBase = selection;
        selectionSteps.clear();
    }
    lastSelectionStepDirection = direction;
    const int code = byBlock ? direction + 4 : direction;
    // Opposite codes differ in their lowest bit only.
    if (!selectionSteps.empty() && selectionSteps.back() == (code ^ 1)) {
        selectionSteps.pop_back();
        if (popped)
            *popped = true;
    } else if (atFirst && direction == back) {
        // Tested after the undo case, so at the first line a back step is refused only if it has
        // no forward step to take back.
        return false;
    } else {
        selectionSteps.push_back(code);
    }
    if (axis == Axis::Row)
        applyVerticalSelectionSteps(selectionStepBase, selectionSteps);
    else
        applyHorizontalSelectionSteps(selectionStepBase, selectionSteps);
    return true;
}

bool TableModel::applyVerticalSelectionSteps(RangeVector base, std::vector<int> steps)
{
    RangeVector ranges = stepRanges(base, steps, true, displayRowCount, displayColCount, mainCell,
                                    [this](int probe, int direction, int spanFirst, int spanLast) {
                                        return tableData
                                            .getNextCellWithData(Range(probe, spanFirst, 1),
                                                                 direction, spanFirst, spanLast)
                                            .startRow;
                                    });
    setSelection(std::move(ranges), false, true);
    return true;
}

bool TableModel::applyHorizontalSelectionSteps(RangeVector base, std::vector<int> steps)
{
    RangeVector ranges = stepRanges(base, steps, false, displayColCount, displayRowCount, mainCell,
                                    [this](int probe, int direction, int spanFirst, int spanLast) {
                                        return tableData
                                            .getNextCellWithData(Range(spanFirst, probe, 1),
                                                                 direction, spanFirst, spanLast)
                                            .startCol;
                                    });
    setSelection(std::move(ranges), false, true);
    return true;
}

// Returns the parts not covered by ranges, looking only at strips that some range touches. By
// rows, with 10 rows, 4 columns, 1 header row and rows 3 to 5 selected across all columns, the
// result is rows 1 to 2 and 6 to 9.
RangeVector TableModel::invertRanges(const RangeVector &ranges, int rows, int cols, int headerCount,
                                     bool byRows)
{
    // With byRows the strips are columns and the gaps rows; otherwise the other way round.
    const bool stripsAreCols = byRows;
    const std::int64_t stripExtent = byRows ? cols : rows;
    const std::int64_t gapExtent = byRows ? rows : cols;

    struct Interval
    {
        std::int64_t first;
        std::int64_t last;
    };
    std::vector<std::pair<Interval, const Range *>> kept;
    std::vector<std::int64_t> cuts;
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        const std::int64_t first = std::max<std::int64_t>(firstAlong(range, !stripsAreCols), 0);
        const std::int64_t last
            = std::min<std::int64_t>(lastAlong(range, !stripsAreCols), stripExtent - 1);
        if (first > last)
            continue;
        kept.push_back({ Interval { first, last }, &range });
        // Cuts mark where the set of covering ranges may change, with the end stored as one past
        // the last line. Columns 0 to 2 and 2 to 4 cut at 0, 2, 3 and 5, giving strips 0 to 1, 2,
        // and 3 to 4.
        cuts.push_back(first);
        cuts.push_back(last + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    const auto makeRange = [&](std::int64_t s1, std::int64_t s2, std::int64_t g1, std::int64_t g2) {
        return stripsAreCols ? Range(int(g1), int(s1), int(g2), int(s2), 1)
                             : Range(int(s1), int(g1), int(s2), int(g2), 1);
    };

    RangeVector result;
    std::vector<Interval> gaps;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const std::int64_t s = cuts[i];
        const std::int64_t t = cuts[i + 1];
        gaps.clear();
        bool covered = false;
        for (const auto &[strip, range] : kept) {
            if (strip.first > s || strip.last < s)
                continue;
            covered = true;
            const std::int64_t first
                = std::max<std::int64_t>(headerCount, firstAlong(*range, stripsAreCols));
            const std::int64_t last
                = std::min<std::int64_t>(lastAlong(*range, stripsAreCols), gapExtent - 1);
            // A range lying wholly in the header adds no gap, but its strip still counts as
            // covered and is returned in full below the header.
            if (first <= last)
                gaps.push_back(Interval { first, last });
        }
        if (!covered)
            continue;
        std::sort(gaps.begin(), gaps.end(), [](const Interval &a, const Interval &b) {
            return a.first != b.first ? a.first < b.first : a.last < b.last;
        });
        std::int64_t cursor = headerCount;
        for (const Interval &gap : gaps) {
            if (gap.first - 1 >= cursor)
                result.push_back(makeRange(s, t - 1, cursor, gap.first - 1));
            // The maximum matters for nested gaps: after 2 to 8, a gap of 3 to 4 must leave the
            // cursor at 9.
            cursor = std::max(cursor, gap.last + 1);
        }
        if (cursor <= gapExtent - 1)
            result.push_back(makeRange(s, t - 1, cursor, gapExtent - 1));
    }
    // Callers read result.front(), so the list must not be empty even when nothing is left to
    // select.
    if (result.empty())
        result.push_back(Range(0, 0, 1));
    return result;
}

void TableModel::invertSelectionByRowsHeaderExcluded()
{
    RangeVector result = invertRanges(selection, tableData.getVisibleRowCount(), displayColCount,
                                      visibleHeaderRows, true);
    // Read before the call below, which moves the ranges out of result.
    const Range main(result.front().startRow, result.front().startCol, 1);
    setMainRangeAndSelection(main, std::move(result), true);
}

// Here rows form the strips and the gaps run along columns, so the header limit is the number of
// header columns.
void TableModel::invertSelectionByColumnsHeaderExcluded()
{
    RangeVector result = invertRanges(selection, displayRowCount, tableData.getVisibleColCount(),
                                      visibleHeaderCols, false);
    const Range main(result.front().startRow, result.front().startCol, 1);
    setMainRangeAndSelection(main, std::move(result), true);
}
