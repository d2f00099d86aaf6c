#pragma once

#include "table/undo/movelinesrelativecommand.h"

class MoveRowsRelativeCommand : public MoveLinesRelativeCommand
{
public:
    MoveRowsRelativeCommand(TableModel *model, RangeVector ranges, int delta, bool changeSelection,
                            QUndoCommand *parent = nullptr)
        : MoveLinesRelativeCommand(model, std::move(ranges), delta, true, changeSelection, parent)
    { }
};
