#pragma once

#include "table/undo/applyhiddendisabledlinescommand.h"

class ApplyHiddenDisabledColsCommand : public ApplyHiddenDisabledLinesCommand
{
public:
    ApplyHiddenDisabledColsCommand(TableModel *model, RangeVector ranges, Blocks blocks,
                                   bool changeSelection, QUndoCommand *parent = nullptr)
        : ApplyHiddenDisabledLinesCommand(model, std::move(ranges), std::move(blocks), false,
                                          changeSelection, parent)
    { }
};
