/*
 * Binds the shared hidden-disabled command to the column axis, with the new blocks as its one
 * extra argument.
 */
#pragma once

#include "table/undo/applyhiddendisabledlinescommand.h"
#include "table/undo/axistwin.h"

class ApplyHiddenDisabledColsCommand
    : public AxisTwin<ApplyHiddenDisabledLinesCommand, Axis::Column,
                      ApplyHiddenDisabledLinesCommand::Blocks>
{
public:
    using AxisTwin::AxisTwin;
};
