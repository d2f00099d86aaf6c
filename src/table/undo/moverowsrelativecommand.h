/*
 * Binds the shared relative line move to the row axis.
 */
#pragma once

#include "table/undo/axistwin.h"
#include "table/undo/movelinesrelativecommand.h"

class MoveRowsRelativeCommand : public AxisTwin<MoveLinesRelativeCommand, Axis::Row, int>
{
public:
    using AxisTwin::AxisTwin;
};
