/*
 * Binds the shared relative line move to the column axis, constructors included.
 */
#pragma once

#include "table/undo/axistwin.h"
#include "table/undo/movelinesrelativecommand.h"

class MoveColsRelativeCommand : public AxisTwin<MoveLinesRelativeCommand, Axis::Column, int>
{
public:
    using AxisTwin::AxisTwin;
};
