/*
 * Fixes the shared line move to rows and passes an empty width list, which the base does not read
 * for rows.
 */
#pragma once

#include "table/undo/movelinesabsolutecommand.h"

class MoveRowsAbsoluteCommand : public MoveLinesAbsoluteCommand
{
public:
    MoveRowsAbsoluteCommand(TableModel *model, RangeVector ranges, int target, bool changeSelection,
                            QUndoCommand *parent = nullptr)
        : MoveLinesAbsoluteCommand(model, std::move(ranges), target, {}, true, changeSelection,
                                   parent)
    { }
};
