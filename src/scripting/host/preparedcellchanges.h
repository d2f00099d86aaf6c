#pragma once

#include "core/range.h"

#include <QtGlobal>

// The cell writes of one run of "set_cells" and "set_values" records: ranges carrying their new
// texts, and how many texts they carry.
struct PreparedCellChanges
{
    RangeVector ranges;
    qint64 valueCount = 0;
};
