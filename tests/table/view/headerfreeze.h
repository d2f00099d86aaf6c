#pragma once

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

// Lays the frozen panes out over the grid as the view's resize handling does.
inline void layOutPanes(TableView &view)
{
    view.setFrozenRowHeights(true);
    view.setFrozenColWidths(true);
    view.setFrozenPos();
    view.setHorizontalFrozenWidth();
    view.setVerticalFrozenHeight();
    view.updateFrozenViewsVisibility();
}

// Header rows and columns frozen as the per-file settings freeze them: the model's counts,
// taken in by the view, and the panes laid out.
inline void freezeHeaders(TableModel *model, TableView &view, int rows, int cols)
{
    model->setNumHeaderRows(rows);
    model->setNumHeaderCols(cols);
    view.freezeHeaderRows = true;
    view.freezeHeaderCols = true;
    view.setModel(model);
    layOutPanes(view);
}
