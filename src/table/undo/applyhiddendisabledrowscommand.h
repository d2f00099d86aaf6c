#pragma once

#include "table/undo/applyhiddendisabledlinescommand.h"

class ApplyHiddenDisabledRowsCommand : public ApplyHiddenDisabledLinesCommand
{
public:
    ApplyHiddenDisabledRowsCommand(TableModel *model, RangeVector ranges, Blocks blocks,
                                   bool changeSelection, QUndoCommand *parent = nullptr)
        : ApplyHiddenDisabledLinesCommand(model, std::move(ranges), std::move(blocks), true,
                                          changeSelection, parent)
    { }
};
