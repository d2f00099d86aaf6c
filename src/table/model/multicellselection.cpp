#include "table/model/multicellselection.h"

#include "table/model/tablemodel.h"

bool hasMultiCellSelection(const TableModel *model)
{
    return model && model->selectionCoversSeveralCells();
}
