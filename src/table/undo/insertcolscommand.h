#pragma once

#include "table/undo/insertsectionscommand.h"

class InsertColsCommand : public InsertSectionsCommand
{
public:
    InsertColsCommand(TableModel *model, RangeVector ranges, int count, bool before,
                      bool changeSelection, QUndoCommand *parent = nullptr)
        : InsertSectionsCommand(Axis::Column, model, std::move(ranges), count, before,
                                changeSelection, parent)
    { }
};
