/*
 * Binds the shared hidden-lines command to the column axis, with the new list of hidden columns as
 * its one extra argument.
 */
#pragma once

#include "table/undo/applyhiddenlinescommand.h"
#include "table/undo/axistwin.h"

class ApplyHiddenColsCommand
    : public AxisTwin<ApplyHiddenLinesCommand, Axis::Column, std::vector<int>>
{
public:
    using AxisTwin::AxisTwin;
};
