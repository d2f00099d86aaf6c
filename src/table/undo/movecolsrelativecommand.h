#pragma once

#include "table/undo/movelinesrelativecommand.h"

class MoveColsRelativeCommand : public MoveLinesRelativeCommand
{
public:
    MoveColsRelativeCommand(TableModel *model, RangeVector ranges, int delta, bool changeSelection,
                            QUndoCommand *parent = nullptr)
        : MoveLinesRelativeCommand(model, std::move(ranges), delta, false, changeSelection, parent)
    { }
};
