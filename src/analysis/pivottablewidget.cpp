#include "analysis/pivottablewidget.h"

#include "table/model/tablemodel.h"

PivotTableWidget::PivotTableWidget(TableModel *model, QWidget *parent)
    : ResultTableWidget(parent)
    , model(model)
{ }

void PivotTableWidget::refreshPivotTable()
{
    ++refreshes;
}
