#pragma once

#include "table/model/tablemodel.h"

// The range holding the main cell; the main cell alone when no selected range claims it.
inline Range mainRangeOf(const TableModel *model)
{
    for (const Range &range : model->selection) {
        if (range.hasMainCell)
            return range;
    }
    return model->mainCell;
}
