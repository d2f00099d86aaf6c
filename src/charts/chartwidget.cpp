#include "charts/chartwidget.h"

ChartWidget::ChartWidget(const Settings &, QWidget *parent)
    : ResultTableWidget(parent)
{ }

void ChartWidget::updateSettings(const Settings &)
{
    ++settingsUpdates;
}

void ChartWidget::setChartType(int chartKind)
{
    kind = chartKind;
}

void ChartWidget::applyConfiguration()
{
    ++configurations;
}
