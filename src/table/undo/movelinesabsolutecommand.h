#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Moves the rows (columns) the target ranges cover, as one block in ascending order, in front
// of the line that stood at the target index (or after the last line, growing the data). A
// negative target is invalid: no line could move there.
class MoveLinesAbsoluteCommand : public TableUndoCommand
{
public:
    // widths: every column's width in pixels, for the column move; empty records none.
    MoveLinesAbsoluteCommand(TableModel *model, RangeVector ranges, int target,
                             const std::vector<int> &widths, bool rows, bool changeSelection,
                             QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    // Where the line p stands after the block of moved (sorted) went to target.
    static int positionAfter(const std::vector<int> &moved, int target, int p);

    int target = -1;
    int blockStart = 0;
    // The lines that move, fixed when the command is made so that undo takes back exactly them.
    std::vector<int> moved;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    std::vector<int> changedCols;
    std::vector<int> oldWidths;
    std::vector<int> newWidths;

private:
    void recordWidths(const std::vector<int> &moved, const std::vector<int> &widths);
    RangeVector placedRanges(const std::vector<int> &moved) const;
    void autoFitOrResize(const std::vector<int> &widths);

    bool rows = true;
};
