/*
 * Turns single cell values into column runs: record keeps one open run per column, and flushRun
 * hands a finished one to the output list. A run ends when the next recorded row is too far below
 * it or when flushAll is called, so flushAll must follow the last record or the open runs are
 * lost.
 */
#include "table/undo/cellrunrecorder.h"

#include <algorithm>

CellRunRecorder::CellRunRecorder(RangeVector &out, PriorValue prior, bool withAlternates)
    : out(out)
    , prior(std::move(prior))
    , withAlternates(withAlternates)
{ }

void CellRunRecorder::record(int row, int col, const QString &value, bool forced)
{
    auto it = open.find(col);
    if (it != open.end() && it->second.endRow == row) {
        it->second.values.back() = value;
        return;
    }
    const QString before = prior(row, col);
    if (!forced && before == value)
        return;
    // With endRow 10, row 18 still joins the run and rows 11 to 17 are filled in; row 19 starts a
    // new run.
    if (it != open.end() && qint64(row) - it->second.endRow > maxBridgedGap) {
        flushRun(it->second);
        open.erase(it);
        it = open.end();
    }
    if (it == open.end()) {
        // Ends one row above its start, so the bridging loop adds nothing and the value lists stay
        // aligned with the rows.
        Range run(row, col, row - 1, RangeType::Column, 1);
        it = open.emplace(col, std::move(run)).first;
    }
    Range &run = it->second;
    for (int r = run.endRow + 1; r < row; ++r) {
        const QString unchanged = prior(r, col);
        run.values.emplace_back(unchanged);
        if (withAlternates)
            run.previousValues.emplace_back(unchanged);
    }
    run.values.emplace_back(value);
    if (withAlternates)
        run.previousValues.emplace_back(before);
    run.endRow = row;
}

void CellRunRecorder::flushRun(Range &run)
{
    const auto allEmpty = [](const std::vector<QVariant> &list) {
        return std::all_of(list.begin(), list.end(),
                           [](const QVariant &value) { return value.toString().isEmpty(); });
    };
    // An empty list writes the range's single value, an empty text, into every row.
    if (allEmpty(run.values))
        run.values = decltype(run.values)();
    if (allEmpty(run.previousValues))
        run.previousValues = decltype(run.previousValues)();
    run.value = QString();
    run.previousValue = QString();
    out.push_back(std::move(run));
}

void CellRunRecorder::flushAll()
{
    for (auto &[col, run] : open)
        flushRun(run);
    open.clear();
}
