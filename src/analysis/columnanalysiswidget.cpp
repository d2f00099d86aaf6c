#include "analysis/columnanalysiswidget.h"

#include "table/model/tablemodel.h"

ColumnAnalysisWidget::ColumnAnalysisWidget(TableModel *model, QWidget *parent)
    : ResultTableWidget(parent)
    , model(model)
{ }

void ColumnAnalysisWidget::refreshAnalysis(bool allColumns)
{
    requested = allColumns;
    ++refreshes;
}
