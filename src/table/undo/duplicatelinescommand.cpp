/*
 * Works out, while the table is still untouched, where each duplicated line and its copies will
 * stand, then drives redo and undo around the insertion and copying that a derived class supplies.
 * Later runs reuse the positions, points and filters computed by the constructor. The applied flag
 * tells undo whether lines are in the table, and cancelled hands a stopped run over to the
 * opposite one. The raw index helpers read the live table, so they find the copies only while
 * these are in it.
 */
#include "table/undo/duplicatelinescommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>
#include <climits>

DuplicateLinesCommand::DuplicateLinesCommand(TableModel *model, RangeVector ranges, int count,
                                             bool before, bool rows, bool changeSelection,
                                             QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , count(std::max(count, 1))
    , before(before)
    , rows(rows)
{
    if (!model) {
        valid = false;
        return;
    }
    makeRangesVisible(this->ranges);
    const LineAxis axis(model, rows);
    const std::vector<int> selected
        = rows ? model->getRowsInRanges(this->ranges, 1) : model->getColsInRanges(this->ranges, 1);
    for (std::size_t n = 0; n < selected.size(); ++n) {
        const int line = selected[n];
        newPositions[line] = line + int(n) * this->count + (before ? this->count : 0);
        insertionPoints.push_back(before ? line : line + 1);
    }
    filtersBefore = axis.sortedFilters();
    const std::vector<int> &points = insertionPoints;
    const int copies = this->count;
    filtersAfter = axis.refiltered(filtersBefore, [&points, copies](int v) {
        const int above = int(std::lower_bound(points.begin(), points.end(), v) - points.begin());
        return v + copies * above;
    });
    concealed = ConcealedLines::beforeInsertion(*model, rows ? Axis::Row : Axis::Column);
}

void DuplicateLinesCommand::moveConcealedPastCopies()
{
    // The blocks are looked up in the table as it stands, so this has to follow the insertion;
    // before it, the indexes would name other lines.
    concealed.insertedAs(rawCopyBlocks());
    concealed.applyAfter(*model);
}

RangeVector DuplicateLinesCommand::selectionAfterRedo() const
{
    const LineAxis axis(model, rows);
    const int visibleLines = axis.visibleCount();
    RangeVector out;
    int mainIndex = -1;
    for (const Range &range : ranges) {
        if (!axis.spansLines(range)) {
            if (range.hasMainCell)
                mainIndex = int(out.size());
            out.push_back(range);
            continue;
        }
        const bool block = range.type == RangeType::Block;
        int mainLine = -1;
        if (range.hasMainCell) {
            if (block)
                mainLine = axis.rangeStart(range)
                    + (rows ? range.mainCellRowOffset : range.mainCellColOffset);
            else
                mainLine = axis.rangeStart(range) + range.mainCellOffset;
        }
        const int last = int(std::min<qint64>(axis.rangeLast(range), qint64(visibleLines) - 1));
        for (auto it = newPositions.lower_bound(axis.rangeStart(range));
             it != newPositions.end() && it->first <= last; ++it) {
            const int line = it->first;
            Range piece;
            if (block)
                piece = rows ? Range(line, range.startCol, range.endCol, RangeType::Row, 1)
                             : Range(range.startRow, line, range.endRow, RangeType::Column, 1);
            else
                piece = rows ? Range(line, range.startCol, 1) : Range(range.startRow, line, 1);
            if (line == mainLine) {
                piece.hasMainCell = true;
                if (block)
                    piece.mainCellOffset = rows ? range.mainCellColOffset : range.mainCellRowOffset;
                mainIndex = int(out.size());
            }
            out.push_back(std::move(piece));
        }
    }
    if (out.empty()) {
        Range cell(0, 0, 1);
        cell.hasMainCell = true;
        out.push_back(std::move(cell));
        return out;
    }
    if (mainIndex < 0) {
        out.back().hasMainCell = true;
        if (out.back().type == RangeType::Row || out.back().type == RangeType::Column)
            out.back().mainCellOffset = 0;
    }
    for (Range &range : out) {
        const auto it = newPositions.find(axis.rangeStart(range));
        if (it == newPositions.end())
            continue;
        const int line = before ? it->second - count : it->second + count;
        axis.setRangeStart(range, line);
        if (range.type == RangeType::Cell)
            axis.setRangeEnd(range, line);
    }
    return out;
}

IntPairVec DuplicateLinesCommand::rawCopyPairs() const
{
    const LineAxis axis(model, rows);
    IntPairVec pairs;
    for (const auto &[line, position] : newPositions) {
        const int source = axis.rawIndex(position);
        for (int j = 1; j <= count; ++j) {
            const int target = axis.rawIndex(before ? position - j : position + j);
            if (source >= 0 && target >= 0)
                pairs.emplace_back(source, target);
        }
    }
    return pairs;
}

IntPairVec DuplicateLinesCommand::rawCopyBlocks() const
{
    const LineAxis axis(model, rows);
    IntPairVec blocks;
    for (std::size_t i = 0; i < insertionPoints.size(); ++i) {
        // Every earlier block adds count lines ahead of this one: points 3 and 6 with count 3 give
        // visible blocks 3 to 5 and 9 to 11. The sum is 64-bit, and a block reaching past INT_MAX
        // gets -1 and is left out.
        const qint64 first = qint64(insertionPoints[i]) + qint64(i) * count;
        const int rawFirst = first > INT_MAX ? -1 : axis.rawIndex(int(first));
        const int rawLast
            = first + count - 1 > INT_MAX ? -1 : axis.rawIndex(int(first + count - 1));
        if (rawFirst < 0 || rawLast < rawFirst)
            continue;
        blocks.emplace_back(rawFirst, rawLast);
    }
    return blocks;
}

void DuplicateLinesCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    if (cancelled) {
        cancelled = false;
        return;
    }
    // Set after the early return above, so a redo that only clears a failed undo does not count as
    // a run.
    firstRun = !ranBefore;
    ranBefore = true;
    redoLines();
}

void DuplicateLinesCommand::stopUnchanged(bool byUser)
{
    if (firstRun && !byUser)
        refused = true;
    else
        stopAsCancelled();
}

bool DuplicateLinesCommand::insertEmptyLines()
{
    for (int i = int(insertionPoints.size()) - 1; i >= 0; --i) {
        const int point = insertionPoints[std::size_t(i)];
        if (rows ? model->insertRows(point, count) : model->insertCols(point, count))
            continue;
        // With points 3, 6 and 9 and count 2, the block put in at 9 stands at 11 once 6 is filled,
        // and emptying 6 first brings it back to 9.
        for (std::size_t k = std::size_t(i) + 1; k < insertionPoints.size(); ++k) {
            if (rows)
                model->removeRows(insertionPoints[k], count);
            else
                model->removeCols(insertionPoints[k], count);
        }
        return false;
    }
    return true;
}

void DuplicateLinesCommand::announceCopies(const RangeVector &selection)
{
    if (changeSelection)
        model->setSelection(selection, true, true);
    LineAxis(model, rows).autoFitAll();
    model->enforceTableSize();
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->notifyTableSizeChanged();
    model->runAutoSave();
}

void DuplicateLinesCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    if (!applied) {
        // A run that stopped before its lines stayed in: there is nothing to take back.
        if (cancelled) {
            cancelled = false;
            valid = false;
        }
        return;
    }
    if (!canRemoveCopies())
        return;
    // Read before removeCopies, since a failure there sets the flag as well. When it is true, the
    // successful removal below ends with the command marked invalid.
    const bool rollingBack = cancelled;
    if (!removeCopies()) {
        // The copies stay; the pusher's redo clears the flag again.
        cancelled = true;
        return;
    }
    applied = false;
    concealed.applyBefore(*model);
    model->setFilters(filtersBefore, false, false);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    model->enforceTableSize();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->notifyTableSizeChanged();
    model->runAutoSave();
    closeUndoOperation();
    if (rollingBack) {
        cancelled = false;
        valid = false;
    }
}

QJsonObject DuplicateLinesCommand::toJson() const
{
    QJsonObject record = makeRecord(
        rows ? QStringLiteral("duplicate_rows") : QStringLiteral("duplicate_cols"), ranges);
    record.insert(QStringLiteral("count"), count);
    record.insert(QStringLiteral("before"), before);
    return record;
}
