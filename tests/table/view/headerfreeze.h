#pragma once

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

// Header rows and columns frozen as the per-file settings freeze them: the model's counts,
// taken in by the view, and the panes laid out.
inline void freezeHeaders(TableModel *model, TableView &view, int rows, int cols)
{
    model->setNumHeaderRows(rows);
    model->setNumHeaderCols(cols);
    view.freezeHeaderRows = true;
    view.freezeHeaderCols = true;
    view.setModel(model);
    view.layOutFrozenPanes();
}
