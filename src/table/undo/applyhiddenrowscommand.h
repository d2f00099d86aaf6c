/*
 * Binds the shared hidden-lines command to the row axis, with the new list of hidden rows as its
 * one extra argument.
 */
#pragma once

#include "table/undo/applyhiddenlinescommand.h"
#include "table/undo/axistwin.h"

class ApplyHiddenRowsCommand : public AxisTwin<ApplyHiddenLinesCommand, Axis::Row, std::vector<int>>
{
public:
    using AxisTwin::AxisTwin;
};
