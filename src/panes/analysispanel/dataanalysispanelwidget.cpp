#include "panes/analysispanel/dataanalysispanelwidget.h"

#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "charts/chartwidget.h"
#include "ui/closebutton.h"
#include "ui/panelheaderbuttons.h"
#include "ui/statictabwidget.h"
#include "ui/themecolors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

DataAnalysisPanelWidget::DataAnalysisPanelWidget(TableModel *model, const Settings &settings,
                                                 QWidget *parent)
    : QWidget(parent)
    , model(model)
    , settings(settings)
    , statistics(new StatisticsWidget(model, settings))
    , columnAnalysis(new ColumnAnalysisWidget(model, settings))
    , uniqueValues(new UniqueValuesWidget(model, settings))
    , pivotTable(new PivotTableWidget(model, settings))
    , chart(new ChartWidget(model, settings))
{
    tabs = new StaticTabWidget(this);
    tabs->setObjectName(QStringLiteral("data_analysis_panel_tab_widget"));
    tabs->setStyleSheet(QStringLiteral(
        "StaticTabWidget#data_analysis_panel_tab_widget::tab-bar { alignment: center; }"));
    for (QWidget *tool : { static_cast<QWidget *>(statistics), static_cast<QWidget *>(columnAnalysis),
                           static_cast<QWidget *>(uniqueValues), static_cast<QWidget *>(pivotTable),
                           static_cast<QWidget *>(chart) })
        tabs->addTab(tool, QString());
    setTabTexts();
    tabs->tabBar()->setExpanding(false);

    placementToolButton = createPanelPlacementButton(this);
    connect(placementToolButton, &QToolButton::clicked, this, [this] {
        Q_EMIT panelPlacementChangeRequested(placement == SEPARATE ? DOCKED : SEPARATE);
    });

    panelCloseButton = createPanelCloseButton(this);
    panelCloseButton->setToolTip(tr("Close Data Analysis Panel"));
    connect(panelCloseButton, &QPushButton::clicked, this, &DataAnalysisPanelWidget::closeRequested);

    topBorder = new QWidget(this);
    topBorder->setFixedHeight(1);
    topBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);

    spacer = new QWidget(tabs);
    spacer->setObjectName(QStringLiteral("panel_header_action_spacer"));
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    actions = new QWidget(tabs);
    actions->setObjectName(QStringLiteral("panel_header_actions_widget"));
    auto *actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->setSpacing(4);
    actionsLayout->addWidget(placementToolButton);
    actionsLayout->addWidget(panelCloseButton);
    tabs->setCornerWidget(spacer, Qt::TopLeftCorner);
    tabs->setCornerWidget(actions, Qt::TopRightCorner);

    updateSettings(settings);
    setMinimumSize(40, 40);

    connect(statistics, &StatisticsWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(columnAnalysis, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(uniqueValues, &UniqueValuesWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(pivotTable, &PivotTableWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(pivotTable, &PivotTableWidget::grandTotalToggledSignal, this,
            &DataAnalysisPanelWidget::onPivotTableGrandTotalToggled);
    connect(statistics, &StatisticsWidget::hideColsWithNoDataToggledSignal, this,
            &DataAnalysisPanelWidget::onHideColsWithNoDataToggled);
    connect(uniqueValues, &UniqueValuesWidget::excludeEmptyCellsToggledSignal, this,
            &DataAnalysisPanelWidget::onExcludeEmptyCellsToggled);
}

void DataAnalysisPanelWidget::setTabTexts()
{
    tabs->setTabText(StatisticsTab, tr("Statistics"));
    tabs->setTabText(ColumnAnalysisTab, tr("Column Analysis"));
    tabs->setTabText(UniqueValuesTab, tr("Unique Values"));
    tabs->setTabText(PivotTableTab, tr("Pivot Table"));
    tabs->setTabText(ChartTab, tr("Chart"));
}

void DataAnalysisPanelWidget::updateSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    statistics->updateSettings(settings);
    columnAnalysis->updateSettings(settings);
    uniqueValues->updateSettings(settings);
    pivotTable->updateSettings(settings);
    chart->updateSettings(settings);
    updatePlacementButton();
    setTopBorderLineColor(topBorder,
                          themeColor(settings.theme(), QStringLiteral("Background3Color")));
    updateTopBorder();
}

void DataAnalysisPanelWidget::updatePlacementButton()
{
    const QColor color = themeColor(settings.theme(), QStringLiteral("StaticTextColor"));
    showPanelPlacement(placementToolButton, placement == SEPARATE, color,
                       tr("Move Data Analysis Panel back into MainWindow"),
                       tr("Open Data Analysis Panel in a Window"));
    panelCloseButton->setVisible(placement != SEPARATE);
    spacer->setFixedSize(actions->sizeHint());
}

void DataAnalysisPanelWidget::updateTopBorder()
{
    layTopBorderLine(topBorder, width(), placement == SEPARATE);
}

void DataAnalysisPanelWidget::setPanelPlacement(PanelPlacementType newPlacement)
{
    placement = newPlacement == UNDEFINED ? DOCKED : newPlacement;
    updatePlacementButton();
    updateTopBorder();
}

void DataAnalysisPanelWidget::setCurrentTab(int tab)
{
    if (tab >= StatisticsTab && tab <= ChartTab)
        tabs->setCurrentIndex(tab);
}

int DataAnalysisPanelWidget::currentTab() const
{
    return tabs->currentIndex();
}

void DataAnalysisPanelWidget::copySelection()
{
    if (currentTab() == StatisticsTab)
        statistics->copySelection();
    else if (currentTab() == ColumnAnalysisTab)
        columnAnalysis->copy();
    else if (currentTab() == UniqueValuesTab)
        uniqueValues->copySelection();
    // The chart and the pivot table show no result table of their own to copy from.
}

void DataAnalysisPanelWidget::selectAll()
{
    if (currentTab() == StatisticsTab)
        statistics->selectAll();
    else if (currentTab() == ColumnAnalysisTab)
        columnAnalysis->selectAll();
    else if (currentTab() == UniqueValuesTab)
        uniqueValues->selectAll();
}

void DataAnalysisPanelWidget::setSeparatorsOnTools(bool value, bool refresh)
{
    statistics->setUseThousandsSeparators(value, refresh);
    columnAnalysis->setUseThousandsSeparators(value, refresh);
    uniqueValues->setUseThousandsSeparators(value, refresh);
    pivotTable->setUseThousandsSeparators(value, refresh);
}

void DataAnalysisPanelWidget::setUseThousandsSeparators(bool value, bool emitSignal, bool refresh)
{
    setSeparatorsOnTools(value, refresh);
    if (emitSignal)
        Q_EMIT thousandsSeparatorsToggledSignal(value);
}

void DataAnalysisPanelWidget::setPivotTableGrandTotal(bool value, bool emitSignal, bool refresh)
{
    pivotTable->setGrandTotal(value, refresh);
    if (emitSignal)
        Q_EMIT pivotTableGrandTotalToggledSignal(value);
}

void DataAnalysisPanelWidget::setHideColsWithNoData(bool value, bool emitSignal, bool refresh)
{
    statistics->setHideColsWithNoData(value, refresh);
    if (emitSignal)
        Q_EMIT hideColsWithNoDataToggledSignal(value);
}

void DataAnalysisPanelWidget::setExcludeEmptyCells(bool value, bool emitSignal, bool refresh)
{
    uniqueValues->setExcludeEmptyCells(value, refresh);
    if (emitSignal)
        Q_EMIT excludeEmptyCellsToggledSignal(value);
}

void DataAnalysisPanelWidget::onUseThousandsSeparatedToggled(bool value)
{
    setSeparatorsOnTools(value, true);
    Q_EMIT thousandsSeparatorsToggledSignal(value);
}

void DataAnalysisPanelWidget::onPivotTableGrandTotalToggled(bool value)
{
    Q_EMIT pivotTableGrandTotalToggledSignal(value);
}

void DataAnalysisPanelWidget::onHideColsWithNoDataToggled(bool value)
{
    statistics->setHideColsWithNoData(value, true);
    Q_EMIT hideColsWithNoDataToggledSignal(value);
}

void DataAnalysisPanelWidget::onExcludeEmptyCellsToggled(bool value)
{
    uniqueValues->setExcludeEmptyCells(value, true);
    Q_EMIT excludeEmptyCellsToggledSignal(value);
}

void DataAnalysisPanelWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTopBorder();
}

void DataAnalysisPanelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTabTexts();
        panelCloseButton->setToolTip(tr("Close Data Analysis Panel"));
        updatePlacementButton();
    }
    QWidget::changeEvent(event);
}
