#pragma once

#include "table/undo/splitcellscommand.h"

// Splits the selected cells' texts into the cells to their right, into new columns when
// insertCols is set.
class SplitCellsHorizontallyCommand : public SplitCellsCommand
{
public:
    SplitCellsHorizontallyCommand(TableModel *model, RangeVector ranges, std::vector<int> indexes,
                                  bool insertCols, bool changeSelection,
                                  QUndoCommand *parent = nullptr);
    SplitCellsHorizontallyCommand(TableModel *model, RangeVector ranges, const QString &delimiter,
                                  bool insertCols, bool changeSelection,
                                  QUndoCommand *parent = nullptr);

    std::vector<std::pair<int, int>> &extraPerColumn = extraPerLine;
    std::map<int, int> &newColumnOf = newLineOf;
    bool &insertCols = insertLines;
};
