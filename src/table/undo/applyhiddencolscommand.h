#pragma once

#include "table/undo/applyhiddenlinescommand.h"

class ApplyHiddenColsCommand : public ApplyHiddenLinesCommand
{
public:
    ApplyHiddenColsCommand(TableModel *model, RangeVector ranges, std::vector<int> hiddenCols,
                           bool changeSelection, QUndoCommand *parent = nullptr)
        : ApplyHiddenLinesCommand(model, std::move(ranges), std::move(hiddenCols), false,
                                  changeSelection, parent)
    { }
};
