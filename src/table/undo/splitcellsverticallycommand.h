#pragma once

#include "table/undo/splitcellscommand.h"

// Splits the selected cells' texts into new rows inserted below them.
class SplitCellsVerticallyCommand : public SplitCellsCommand
{
public:
    SplitCellsVerticallyCommand(TableModel *model, RangeVector ranges, std::vector<int> indexes,
                                bool changeSelection, QUndoCommand *parent = nullptr);
    SplitCellsVerticallyCommand(TableModel *model, RangeVector ranges, const QString &delimiter,
                                bool changeSelection, QUndoCommand *parent = nullptr);

    std::vector<std::pair<int, int>> &extraPerRow = extraPerLine;
    std::map<int, int> &newRowOf = newLineOf;
};
