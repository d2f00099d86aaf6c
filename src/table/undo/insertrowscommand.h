/*
 * Binds the shared insertion command to the row axis, inheriting its constructors.
 */
#pragma once

#include "table/undo/axistwin.h"
#include "table/undo/insertsectionscommand.h"

class InsertRowsCommand : public AxisTwin<InsertSectionsCommand, Axis::Row, int, bool>
{
public:
    using AxisTwin::AxisTwin;
};
