#pragma once

#include "table/undo/tableundocommand.h"

// Copies every selected cell into its neighbour one cell up, down, left or right
// (direction 0, 1, 2, 3), as one step.
class DuplicateCellContentsCommand : public TableUndoCommand
{
public:
    DuplicateCellContentsCommand(TableModel *model, RangeVector ranges, int direction,
                                 bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    RangeVector cellWrites;
    int direction = 0;
    std::vector<int> affectedRows;
    std::vector<int> affectedCols;

private:
    void refit();
};
