#pragma once

#include "core/range.h"

#include <functional>
#include <map>

// Collects cell values as column runs for the bulk edits: one Column range per run, a value
// per row. Gaps of up to 8 rows inside a column are bridged with the prior values; a run whose
// values are all empty keeps no value list. With alternates, every run also carries the prior
// value of each of its rows, ready for the undo.
class CellRunRecorder
{
public:
    using PriorValue = std::function<QString(int row, int col)>;

    CellRunRecorder(RangeVector &out, PriorValue prior, bool withAlternates = false);

    // Rows reach a column in ascending order. Unless forced, a value equal to the prior value
    // is not recorded; a second value for a run's last row replaces the first.
    void record(int row, int col, const QString &value, bool forced);
    void flushAll();

    static constexpr int maxBridgedGap = 8;

private:
    void flushRun(Range &run);

    RangeVector &out;
    PriorValue prior;
    bool withAlternates = false;
    std::map<int, Range> open;
};
