#include "analysis/statisticswidget.h"

#include "table/model/tablemodel.h"

StatisticsWidget::StatisticsWidget(TableModel *model, QWidget *parent)
    : ResultTableWidget(parent)
    , model(model)
{ }

void StatisticsWidget::refreshStatistics(int scope)
{
    requested = scope;
    ++refreshes;
}
