/*
 * Gathers possibly scattered lines into one block and later puts them back, one moveTo call per
 * line. The constructor fixes the moved lines, both filter lists and, for columns, the width
 * changes, so redo and undo replay the same data each time. positionAfter gives the order that
 * redo's loop produces in closed form, and serves to relocate the filters. Both loops need moved
 * in ascending order, and undo finds the block through blockStart.
 */
#include "table/undo/movelinesabsolutecommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"

#include <algorithm>

namespace {

int countBelow(const std::vector<int> &sorted, int value)
{
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

} // namespace

MoveLinesAbsoluteCommand::MoveLinesAbsoluteCommand(TableModel *model, RangeVector ranges,
                                                   int target, const std::vector<int> &widths,
                                                   bool rows, bool changeSelection,
                                                   QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , target(target)
    , rows(rows)
{
    setText(rows ? QStringLiteral("MoveRowsAbsoluteCommand")
                 : QStringLiteral("MoveColsAbsoluteCommand"));
    if (!model || target < 0) {
        valid = false;
        return;
    }
    const LineAxis axis(model, rows);
    moved = axis.dataLinesInRanges(this->ranges);
    if (moved.empty()) {
        valid = false;
        return;
    }
    // Moved lines below the target leave gaps that pull the block up: {1, 3} sent to 5 starts at 5
    // - 2 = 3.
    blockStart = target - countBelow(moved, target);
    filtersBefore = axis.sortedFilters();
    filtersAfter = axis.refiltered(
        filtersBefore, [this, target](int p) { return positionAfter(moved, target, p); });
    if (!rows)
        recordWidths(moved, widths);
}

int MoveLinesAbsoluteCommand::positionAfter(const std::vector<int> &moved, int target, int p)
{
    const auto it = std::lower_bound(moved.begin(), moved.end(), p);
    if (it != moved.end() && *it == p)
        return target - countBelow(moved, target) + int(it - moved.begin());
    if (p < target)
        return p - int(it - moved.begin());
    return p + int(moved.end() - it);
}

void MoveLinesAbsoluteCommand::recordWidths(const std::vector<int> &moved,
                                            const std::vector<int> &widths)
{
    const int n = int(widths.size());
    std::vector<int> kept;
    // Moved columns without a recorded width are left out, so an empty widths list records
    // nothing.
    for (int col : moved) {
        if (col >= 0 && col < n)
            kept.push_back(col);
    }
    std::vector<int> block;
    std::vector<int> remaining;
    for (int col = 0; col < n; ++col) {
        if (std::binary_search(kept.begin(), kept.end(), col))
            block.push_back(widths[std::size_t(col)]);
        else
            remaining.push_back(widths[std::size_t(col)]);
    }
    // The clamp covers a target past the last recorded width. Widths {50, 60, 70} with column 0
    // sent to 3 become {60, 70, 50}.
    const int at = std::clamp(target - countBelow(kept, target), 0, int(remaining.size()));
    remaining.insert(remaining.begin() + at, block.begin(), block.end());
    for (int col = 0; col < n; ++col) {
        if (widths[std::size_t(col)] == remaining[std::size_t(col)])
            continue;
        changedCols.push_back(col);
        oldWidths.push_back(widths[std::size_t(col)]);
        newWidths.push_back(remaining[std::size_t(col)]);
    }
}

RangeVector MoveLinesAbsoluteCommand::placedRanges(const std::vector<int> &moved) const
{
    const LineAxis axis(model, rows);
    RangeVector placed = ranges;
    for (Range &range : placed) {
        // The moved lines before the range give its offset in the block: for {1, 2, 5} with
        // blockStart 4, a range at 5 goes to 4 + 2 = 6.
        const int first = countBelow(moved, axis.rangeStart(range));
        const int start = blockStart + first;
        axis.setRangeStart(range, start);
        if (axis.spansLines(range)) {
            const int last = axis.rangeLast(range);
            const int through
                = int(std::upper_bound(moved.begin(), moved.end(), last) - moved.begin());
            // A range that covers none of the moved lines still gets one line, so its end cannot
            // fall before its start.
            axis.setRangeEnd(range, start + std::max(through - first, 1) - 1);
        }
    }
    return placed;
}

void MoveLinesAbsoluteCommand::autoFitOrResize(const std::vector<int> &widths)
{
    if (rows)
        Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
    else if (!changedCols.empty())
        model->resizeCols(changedCols, widths);
}

void MoveLinesAbsoluteCommand::redo()
{
    if (!model)
        return;
    runDataChange(
        false,
        [this] {
            const LineAxis axis(model, rows);
            blockStart = target - countBelow(moved, target);
            // From the last moved line to the first: k counts the processed lines at or past
            // the target, n those whose place was before it.
            int k = 0;
            int n = 0;
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                const int b = *it;
                const int d = b < target ? b : b + k;
                axis.moveTo(d, d < target ? target - n : target);
                if (b >= target)
                    ++k;
                if (d < target)
                    ++n;
            }
            const RangeVector selection = placedRanges(moved);
            model->setFilters(filtersAfter, false, false);
            autoFitOrResize(newWidths);
            if (changeSelection)
                model->setSelection(selection, true, true);
        },
        ChangeFrame {});
    if (changeSelection)
        Q_EMIT model->scrollToMainCellSignal(true, false);
}

void MoveLinesAbsoluteCommand::undo()
{
    if (!model)
        return;
    ChangeFrame frame;
    frame.selection = changeSelection ? &ranges : nullptr;
    runDataChange(
        true,
        [this] {
            const LineAxis axis(model, rows);
            const int c = int(moved.size());
            int j = blockStart;
            for (int i = 0; i < c; ++i) {
                const int r = moved[std::size_t(i)];
                // j is where the next block line stands, r its old place. On the way down, the
                // line itself and the block lines still waiting count too, hence r + c - i: {5, 6}
                // sent to 0 come back by moving 0 to 7 twice.
                axis.moveTo(j, j < r ? r + c - i : r);
                // Pulling a line up leaves the rest of the block one place further; sending it
                // down lets the rest close up to j.
                if (j >= r)
                    ++j;
            }
            model->setFilters(filtersBefore, false, false);
            autoFitOrResize(oldWidths);
        },
        frame);
    if (changeSelection)
        Q_EMIT model->scrollToMainCellSignal(true, false);
}

QJsonObject MoveLinesAbsoluteCommand::toJson() const
{
    QJsonObject record = makeRecord(
        rows ? QStringLiteral("move_rows_to") : QStringLiteral("move_cols_to"), ranges);
    record.insert(rows ? QStringLiteral("row_index") : QStringLiteral("col_index"), target);
    return record;
}
