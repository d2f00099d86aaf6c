#include "analysis/columnanalysiswidget.h"

ColumnAnalysisWidget::ColumnAnalysisWidget(TableModel *model, const Settings &settings,
                                           QWidget *parent)
    : AnalysisToolWidget(model, settings, parent)
{ }

void ColumnAnalysisWidget::refreshAnalysis(bool allColumns)
{
    requested = allColumns;
    ++refreshes;
}
