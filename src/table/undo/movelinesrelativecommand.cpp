/*
 * Shifts lines by a fixed visible offset through single moveBy calls, which undo reverses with the
 * opposite offset in the opposite order. The constructor refuses what cannot move and fixes the
 * moved lines, the span to refit and both filter lists; redo and undo replay them inside
 * runDataChange. positionAfter predicts where a visible line ends up without touching the model,
 * which is how the filters are relocated.
 */
#include "table/undo/movelinesrelativecommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"

#include <algorithm>

MoveLinesRelativeCommand::MoveLinesRelativeCommand(Axis lines, TableModel *model,
                                                   RangeVector ranges, int delta,
                                                   bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , delta(delta)
    , rows(lines == Axis::Row)
{
    setText(rows ? QStringLiteral("MoveRowsRelativeCommand")
                 : QStringLiteral("MoveColsRelativeCommand"));
    if (!model) {
        valid = false;
        return;
    }
    const LineAxis axis(model, rows);
    // The sum is made in 64 bits so that it cannot wrap. A first line of 2 with delta -3 gives -1
    // and is refused whole, not trimmed.
    if (delta == 0 || this->ranges.empty() || axis.anyOpenAlong(this->ranges)
        || qint64(axis.firstLine(this->ranges)) + delta < 0) {
        valid = false;
        return;
    }
    moved = axis.dataLinesInRanges(this->ranges);
    if (moved.empty()) {
        valid = false;
        return;
    }
    // Covers the old and new places and the lines passed between: {3, 5} by 2 gives 3..7, by -2
    // gives 1..5.
    const int low = std::min(moved.front(), moved.front() + delta);
    const int high = std::max(moved.back(), moved.back() + delta);
    for (int line = low; line <= high; ++line)
        affectedSpan.push_back(line);
    filtersBefore = axis.sortedFilters();
    filtersAfter = axis.refiltered(
        filtersBefore, [this, delta](int p) { return positionAfter(moved, delta, p); });
}

int MoveLinesRelativeCommand::positionAfter(const std::vector<int> &moved, int delta, int p)
{
    if (std::binary_search(moved.begin(), moved.end(), p))
        return p + delta;
    // The unmoved lines keep their order in the places the moved ones leave free.
    int position = p - int(std::lower_bound(moved.begin(), moved.end(), p) - moved.begin());
    for (int line : moved) {
        if (line + delta <= position)
            ++position;
        else
            break;
    }
    return position;
}

void MoveLinesRelativeCommand::redo()
{
    if (!model)
        return;
    runDataChange(
        false,
        [this] {
            const LineAxis axis(model, rows);
            // The line that moves towards the others goes first, so none is passed twice.
            if (delta > 0) {
                for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                    axis.moveBy(*it, delta);
            } else {
                for (int line : moved)
                    axis.moveBy(line, delta);
            }
            axis.autoFit(affectedSpan);
            if (changeSelection) {
                // The scroll goes to the leading edge of the shifted ranges: the first line for a
                // negative delta, the last for a positive one.
                const RangeVector after = axis.shifted(ranges, delta);
                if (rows)
                    model->shiftSelectionRows(ranges, delta);
                else
                    model->shiftSelectionCols(ranges, delta);
                int edge = 0;
                if (delta < 0)
                    edge = rows ? model->findTopRow(after) : model->findLeftCol(after);
                else
                    edge = rows ? model->findBottomRow(after, true)
                                : model->findRightCol(after, true);
                if (rows)
                    model->scrollToRow(edge, true, true);
                else
                    model->scrollToCol(edge, true, true);
            }
            model->setFilters(filtersAfter, false, false);
        },
        ChangeFrame {});
}

void MoveLinesRelativeCommand::undo()
{
    if (!model)
        return;
    ChangeFrame frame;
    // The frame carries the old selection, or null when this command is to leave the selection
    // alone.
    frame.selection = changeSelection ? &ranges : nullptr;
    runDataChange(
        true,
        [this] {
            const LineAxis axis(model, rows);
            // {3, 4} moved by 1 now stand at 4 and 5, and 4 has to go back to 3 before 5 can take
            // its place.
            if (delta > 0) {
                for (int line : moved)
                    axis.moveBy(line + delta, -delta);
            } else {
                for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                    axis.moveBy(*it + delta, -delta);
            }
            model->setFilters(filtersBefore, false, false);
            axis.autoFit(affectedSpan);
        },
        frame);
    if (changeSelection)
        Q_EMIT model->scrollToMainCellSignal(true, true);
}

QJsonObject MoveLinesRelativeCommand::toJson() const
{
    QJsonObject record = makeRecord(
        rows ? QStringLiteral("move_rows_by") : QStringLiteral("move_cols_by"), ranges);
    record.insert(QStringLiteral("delta"), delta);
    return record;
}
