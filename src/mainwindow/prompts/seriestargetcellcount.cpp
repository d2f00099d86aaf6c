/*
 * Forwards to the model's own count, answering 0 for null.
 */
#include "mainwindow/prompts/seriestargetcellcount.h"

#include "table/model/tablemodel.h"

int seriesTargetCellCount(const TableModel *model)
{
    return model ? model->numSelectedCells() : 0;
}
