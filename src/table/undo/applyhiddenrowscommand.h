#pragma once

#include "table/undo/applyhiddenlinescommand.h"

class ApplyHiddenRowsCommand : public ApplyHiddenLinesCommand
{
public:
    ApplyHiddenRowsCommand(TableModel *model, RangeVector ranges, std::vector<int> hiddenRows,
                           bool changeSelection, QUndoCommand *parent = nullptr)
        : ApplyHiddenLinesCommand(model, std::move(ranges), std::move(hiddenRows), true,
                                  changeSelection, parent)
    { }
};
