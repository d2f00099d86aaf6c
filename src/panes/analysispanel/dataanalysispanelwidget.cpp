#include "panes/analysispanel/dataanalysispanelwidget.h"

#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "charts/chartwidget.h"

#include <QTabWidget>
#include <QVBoxLayout>

DataAnalysisPanelWidget::DataAnalysisPanelWidget(TableModel *model, const Settings &settings,
                                                 QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , tabs(new QTabWidget(this))
    , statistics(new StatisticsWidget(model))
    , columnAnalysis(new ColumnAnalysisWidget(model))
    , uniqueValues(new UniqueValuesWidget(model))
    , pivotTable(new PivotTableWidget(model))
    , chart(new ChartWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    tabs->addTab(statistics, tr("Statistics"));
    tabs->addTab(columnAnalysis, tr("Column Analysis"));
    tabs->addTab(uniqueValues, tr("Unique Values"));
    tabs->addTab(pivotTable, tr("Pivot Table"));
    tabs->addTab(chart, tr("Chart"));
}

void DataAnalysisPanelWidget::setCurrentTab(int tab)
{
    if (tab >= 0 && tab < tabs->count())
        tabs->setCurrentIndex(tab);
}

int DataAnalysisPanelWidget::currentTab() const
{
    return tabs->currentIndex();
}

void DataAnalysisPanelWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
}

ResultTableWidget *DataAnalysisPanelWidget::currentResult() const
{
    return qobject_cast<ResultTableWidget *>(tabs->currentWidget());
}

void DataAnalysisPanelWidget::copySelection()
{
    if (ResultTableWidget *result = currentResult())
        result->copySelection();
}

void DataAnalysisPanelWidget::selectAll()
{
    if (ResultTableWidget *result = currentResult())
        result->selectAll();
}
