#include "charts/chartwidget.h"

ChartWidget::ChartWidget(QWidget *parent)
    : ResultTableWidget(parent)
{ }

void ChartWidget::setChartType(int chartKind)
{
    kind = chartKind;
}

void ChartWidget::applyConfiguration()
{
    ++configurations;
}
