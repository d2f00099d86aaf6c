#pragma once

#include "table/undo/insertsectionscommand.h"

class InsertRowsCommand : public InsertSectionsCommand
{
public:
    InsertRowsCommand(TableModel *model, RangeVector ranges, int count, bool before,
                      bool changeSelection, QUndoCommand *parent = nullptr)
        : InsertSectionsCommand(Axis::Row, model, std::move(ranges), count, before,
                                changeSelection, parent)
    { }
};
