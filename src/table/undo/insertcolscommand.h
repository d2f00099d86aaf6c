/*
 * Binds the shared insertion command to the column axis, inheriting its constructors.
 */
#pragma once

#include "table/undo/axistwin.h"
#include "table/undo/insertsectionscommand.h"

class InsertColsCommand : public AxisTwin<InsertSectionsCommand, Axis::Column, int, bool>
{
public:
    using AxisTwin::AxisTwin;
};
