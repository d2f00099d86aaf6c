/*
 * Unites the regions of all the model's selected ranges; a null model gives none.
 */
#include "table/model/selectionregion.h"

#include "table/model/tablemodel.h"

SelectionRegion::SelectionRegion(TableModel *model)
    : model(model)
{
    if (!model)
        return;
    for (const Range &range : std::as_const(model->selection))
        region += model->getRangeRegion(range);
}
