/*
 * Passes on the model's own selection count, guarding against a null model.
 */
#include "launcher/selectedcellcount.h"

#include "table/model/tablemodel.h"

int selectedCellCount(const TableModel *model)
{
    return model ? model->numSelectedCells() : 0;
}
