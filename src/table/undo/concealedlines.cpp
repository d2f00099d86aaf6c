#include "table/undo/concealedlines.h"

#include "table/model/tablemodel.h"

#include <algorithm>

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

} // namespace

ConcealedLines::ConcealedLines(const TableModel &model, Axis axis, const IntPairVec &removedRuns)
    : axis(axis)
{
    const bool rows = axis == Axis::Row;
    hiddenBefore = rows ? model.hiddenRows : model.hiddenCols;
    filteredOutBefore = rows ? model.filteredOutRows : model.filteredOutCols;
    hiddenAfter = afterRemoval(hiddenBefore, removedRuns);
    filteredOutAfter = afterRemoval(filteredOutBefore, removedRuns);
}

void ConcealedLines::applyAfterRemoval(TableModel &model) const
{
    apply(model, hiddenAfter, filteredOutAfter);
}

void ConcealedLines::applyBeforeRemoval(TableModel &model) const
{
    apply(model, hiddenBefore, filteredOutBefore);
}

void ConcealedLines::apply(TableModel &model, const std::vector<int> &hidden,
                           const std::vector<int> &filteredOut) const
{
    if (axis == Axis::Row) {
        model.setHiddenRows(hidden, false);
        model.filteredOutRows = filteredOut;
    } else {
        model.setHiddenCols(hidden, false);
        model.filteredOutCols = filteredOut;
    }
}
