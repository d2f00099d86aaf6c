#pragma once

#include "table/undo/tableundocommand.h"

// Moves the contents of the selected cells by rows or by columns, without moving rows or
// columns: the cells the move displaces slide into the places the moved cells leave.
class MoveCellContentsCommand : public TableUndoCommand
{
public:
    MoveCellContentsCommand(TableModel *model, RangeVector ranges, int rowDelta, int colDelta,
                            bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    int rowDelta = 0;
    int colDelta = 0;
    std::vector<int> affectedRows;
    std::vector<int> affectedCols;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;

private:
    void refit();
};
