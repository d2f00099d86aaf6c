#pragma once

#include "core/range.h"

class TableModel;

// A whole row or column in user numbers starts the other axis at its first user number, as
// the user form of a data range does; from 0 it would begin before the table.
Range wholeUserLine(const TableModel *model, int index, RangeType type);
