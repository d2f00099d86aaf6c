/*
 * Computes how lists of hidden and filtered-out line numbers change when lines are removed or
 * inserted, and puts either state back into the model. A removal is worked out in full by the
 * constructor; an insertion takes the lists first through beforeInsertion and gets its later state
 * from insertedAs once the new runs are known. applyAfter and applyBefore then hand the matching
 * pair of lists to apply.
 */
#include "table/undo/concealedlines.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"

#include <algorithm>
#include <climits>

namespace {

// The list with the removed lines gone and those after a run moved back by its length; the
// lists need not be sorted, so each line finds its runs on its own.
std::vector<int> afterRemoval(const std::vector<int> &lines, const IntPairVec &runs)
{
    std::vector<qint64> removedBefore(runs.size() + 1, 0);
    for (std::size_t k = 0; k < runs.size(); ++k)
        removedBefore[k + 1] = removedBefore[k] + qint64(runs[k].second) - runs[k].first + 1;
    std::vector<int> kept;
    kept.reserve(lines.size());
    for (const int line : lines) {
        // The first run that does not end before the line.
        const auto run = std::lower_bound(
            runs.begin(), runs.end(), line,
            [](const std::pair<int, int> &r, int value) { return r.second < value; });
        if (run != runs.end() && run->first <= line)
            continue;
        kept.push_back(int(line - removedBefore[std::size_t(run - runs.begin())]));
    }
    return kept;
}

// The list with every line at or after an insertion's old place moved on by its length.
std::vector<int> afterInsertion(const std::vector<int> &lines, const IntPairVec &runs)
{
    // Each run's place in the data before the insertion, and the lines inserted up to it.
    std::vector<qint64> oldFirst(runs.size());
    std::vector<qint64> insertedThrough(runs.size());
    qint64 total = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        oldFirst[k] = qint64(runs[k].first) - total;
        total += qint64(runs[k].second) - runs[k].first + 1;
        insertedThrough[k] = total;
    }
    std::vector<int> moved;
    moved.reserve(lines.size());
    for (const int line : lines) {
        // upper_bound also counts a run whose old place equals the line, so a line right at the
        // insertion point moves.
        const auto after = std::upper_bound(oldFirst.begin(), oldFirst.end(), qint64(line));
        const std::size_t runsAtOrBefore = std::size_t(after - oldFirst.begin());
        const qint64 shift = runsAtOrBefore == 0 ? 0 : insertedThrough[runsAtOrBefore - 1];
        // Added in 64 bits and capped, so a line near the top of the int range cannot overflow.
        moved.push_back(int(std::min<qint64>(qint64(line) + shift, INT_MAX)));
    }
    return moved;
}

} // namespace

ConcealedLines ConcealedLines::beforeInsertion(const TableModel &model, Axis axis)
{
    ConcealedLines lines;
    lines.axis = axis;
    const bool rows = axis == Axis::Row;
    lines.hiddenBefore = rows ? model.hiddenRows : model.hiddenCols;
    lines.filteredOutBefore = rows ? model.filteredOutRows() : model.filteredOutCols();
    lines.hiddenAfter = lines.hiddenBefore;
    lines.filteredOutAfter = lines.filteredOutBefore;
    return lines;
}

void ConcealedLines::insertedAs(const IntPairVec &insertedRuns)
{
    hiddenAfter = afterInsertion(hiddenBefore, insertedRuns);
    filteredOutAfter = afterInsertion(filteredOutBefore, insertedRuns);
}

ConcealedLines::ConcealedLines(const TableModel &model, Axis axis, const IntPairVec &removedRuns)
    : axis(axis)
{
    const bool rows = axis == Axis::Row;
    hiddenBefore = rows ? model.hiddenRows : model.hiddenCols;
    filteredOutBefore = rows ? model.filteredOutRows() : model.filteredOutCols();
    hiddenAfter = afterRemoval(hiddenBefore, removedRuns);
    filteredOutAfter = afterRemoval(filteredOutBefore, removedRuns);
    // Removal drops or shifts lines and adds none, so a shorter list is enough to show that a
    // concealed line was taken.
    removedConcealed = hiddenAfter.size() != hiddenBefore.size()
        || filteredOutAfter.size() != filteredOutBefore.size();
}

void ConcealedLines::applyAfter(TableModel &model) const
{
    apply(model, hiddenAfter, filteredOutAfter, false);
}

void ConcealedLines::applyBefore(TableModel &model) const
{
    apply(model, hiddenBefore, filteredOutBefore, removedConcealed);
}

// Has to run while the model still holds the other axis' old list, before that axis is filtered
// anew.
void ConcealedLines::keepFilteredOutAcross(const TableModel &model)
{
    acrossKept = true;
    filteredOutAcross = axis == Axis::Row ? model.filteredOutCols() : model.filteredOutRows();
}

void ConcealedLines::restoreFilteredOutAcross(TableModel &model) const
{
    // The flag is asked and not the list, as an empty list that was kept still has to be put back.
    if (!acrossKept)
        return;
    if (axis == Axis::Row) {
        model.setFilteredOut(Axis::Column, filteredOutAcross);
        model.setHiddenCols(model.hiddenCols, true);
    } else {
        model.setFilteredOut(Axis::Row, filteredOutAcross);
        model.setHiddenRows(model.hiddenRows, true);
    }
}

qint64 ConcealedLines::storedDataSize() const
{
    return StoredDataSize::ofPlain(hiddenBefore) + StoredDataSize::ofPlain(hiddenAfter)
        + StoredDataSize::ofPlain(filteredOutBefore) + StoredDataSize::ofPlain(filteredOutAfter)
        + StoredDataSize::ofPlain(filteredOutAcross);
}

void ConcealedLines::apply(TableModel &model, const std::vector<int> &hidden,
                           const std::vector<int> &filteredOut, bool reconceal) const
{
    // The filtered-out list goes in first, since applying the hidden state reads both lists.
    if (axis == Axis::Row) {
        model.setFilteredOut(Axis::Row, filteredOut);
        model.setHiddenRows(hidden, reconceal);
    } else {
        model.setFilteredOut(Axis::Column, filteredOut);
        model.setHiddenCols(hidden, reconceal);
    }
}
