#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Moves the rows (columns) the target ranges cover by delta visible positions; the other lines
// keep their order. Invalid for delta 0, no ranges, a first line that would go above 0 and
// ranges open along the moved axis.
class MoveLinesRelativeCommand : public TableUndoCommand
{
public:
    MoveLinesRelativeCommand(Axis lines, TableModel *model, RangeVector ranges, int delta,
                             bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    // Where the visible line p stands after the move of moved (sorted) by delta.
    static int positionAfter(const std::vector<int> &moved, int delta, int p);

    int delta = 0;
    // The lines that move, fixed when the command is made so that undo takes back exactly them.
    std::vector<int> moved;
    std::vector<int> affectedSpan;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;

private:
    bool rows = true;
};
