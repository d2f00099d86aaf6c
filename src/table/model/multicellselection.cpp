/*
 * Tells selections of several cells from single ones; a null model counts as having none.
 */
#include "table/model/multicellselection.h"

#include "table/model/tablemodel.h"

bool hasMultiCellSelection(const TableModel *model)
{
    return model && model->selectionCoversSeveralCells();
}

bool hasMultiCellBlockSelection(const TableModel *model)
{
    // Exactly one range must exist before front() may be read.
    if (!model || model->selection.size() != 1)
        return false;
    const Range &only = model->selection.front();
    return only.type == RangeType::Block
        && (only.startRow < only.endRow || only.startCol < only.endCol);
}
