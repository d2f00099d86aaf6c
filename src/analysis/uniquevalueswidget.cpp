#include "analysis/uniquevalueswidget.h"

#include "table/model/tablemodel.h"

UniqueValuesWidget::UniqueValuesWidget(TableModel *model, QWidget *parent)
    : ResultTableWidget(parent)
    , model(model)
{ }

void UniqueValuesWidget::refreshValues(bool filtered)
{
    requested = filtered;
    ++refreshes;
}
