/*
 * Binds the shared hidden-disabled command to the row axis, with the new blocks as its one extra
 * argument.
 */
#pragma once

#include "table/undo/applyhiddendisabledlinescommand.h"
#include "table/undo/axistwin.h"

class ApplyHiddenDisabledRowsCommand : public AxisTwin<ApplyHiddenDisabledLinesCommand, Axis::Row,
                                                       ApplyHiddenDisabledLinesCommand::Blocks>
{
public:
    using AxisTwin::AxisTwin;
};
