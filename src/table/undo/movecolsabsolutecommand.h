/*
 * Fixes the shared line move to columns by passing false for rows, and hands on the widths from
 * which the base records the changes.
 */
#pragma once

#include "table/undo/movelinesabsolutecommand.h"

// The widths travel with their columns.
class MoveColsAbsoluteCommand : public MoveLinesAbsoluteCommand
{
public:
    MoveColsAbsoluteCommand(TableModel *model, RangeVector ranges, int target,
                            const std::vector<int> &widths, bool changeSelection,
                            QUndoCommand *parent = nullptr)
        : MoveLinesAbsoluteCommand(model, std::move(ranges), target, widths, false, changeSelection,
                                   parent)
    { }
};
