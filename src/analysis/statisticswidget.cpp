#include "analysis/statisticswidget.h"

#include <QCheckBox>

StatisticsWidget::StatisticsWidget(TableModel *model, const Settings &settings, QWidget *parent)
    : AnalysisToolWidget(model, settings, parent)
    , hideColsWithNoData(addOptionToggle(tr("Hide Columns with No Data")))
{
    connect(hideColsWithNoData, &QCheckBox::toggled, this,
            &StatisticsWidget::hideColsWithNoDataToggledSignal);
}

void StatisticsWidget::refreshStatistics(int scope)
{
    requested = scope;
    ++refreshes;
}

void StatisticsWidget::setHideColsWithNoData(bool value, bool refresh)
{
    setToggle(hideColsWithNoData, value, refresh);
}
