/*
 * Hosts five analysis tools in a tab widget and builds each when it is first needed. A tab change
 * leads to buildTool and on to the tool's accessor, which creates the tool, hands it the options
 * chosen so far, connects its signals and places it on its page. Options are stored in the panel
 * and may be unset, so a setter can run before its tool exists. Toggles made inside a tool return
 * through slots that record the value and emit the panel's own signal.
 */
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
{
    tabs = new StaticTabWidget(this);
    tabs->setObjectName(QStringLiteral("data_analysis_panel_tab_widget"));
    tabs->setStyleSheet(QStringLiteral(
        "StaticTabWidget#data_analysis_panel_tab_widget::tab-bar { alignment: center; }"));
    // Each tool fills its page when the page is first shown: building all five at once
    // stopped the window for most of a second.
    for (int tab = StatisticsTab; tab <= ChartTab; ++tab) {
        // Pages are added in enumerator order, because the rest of the class uses the enumerators
        // directly as tab indexes. addTab takes ownership of the page.
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        tabs->addTab(page, QString());
    }
    // The pages were added without titles so that the same method can set them here and after a
    // language change.
    setTabTexts();
    tabs->tabBar()->setExpanding(false);

    placementToolButton = createPanelPlacementButton(this);
    // Only asks for the other placement; the panel's state changes when setPanelPlacement is
    // called.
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

    // An empty counterpart to the buttons in the opposite corner. updatePlacementButton gives it
    // their size, so that the centred tab bar sits in the middle of the panel and is not pushed
    // left by the buttons.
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

    // Has to come after the header widgets are made: it reaches the buttons, the spacer and the
    // border line without null checks.
    updateSettings(settings);
    setMinimumSize(40, 40);

    // The first page became current while the tabs were added, before the connection below, so its
    // tool has to be built by hand.
    buildTool(tabs->currentIndex());
    connect(tabs, &QTabWidget::currentChanged, this, &DataAnalysisPanelWidget::buildTool);
}

void DataAnalysisPanelWidget::placeTool(int tab, QWidget *tool)
{
    // Adding the tool to the page's layout makes the page its parent, which then deletes it.
    tabs->widget(tab)->layout()->addWidget(tool);
}

void DataAnalysisPanelWidget::buildTool(int tab)
{
    // The accessors return at once for a tool that exists, so coming back to a tab builds nothing.
    // The default also takes the -1 that QTabWidget reports when no page is current.
    switch (tab) {
    case StatisticsTab:
        statisticsWidget();
        break;
    case ColumnAnalysisTab:
        columnAnalysisWidget();
        break;
    case UniqueValuesTab:
        uniqueValuesWidget();
        break;
    case PivotTableTab:
        pivotTableWidget();
        break;
    case ChartTab:
        chartWidget();
        break;
    default:
        break;
    }
}

StatisticsWidget *DataAnalysisPanelWidget::statisticsWidget()
{
    // Other callers may ask for the tool before its tab was ever shown; it is then built on the
    // hidden page, and the later tab change finds it ready.
    if (statistics)
        return statistics;
    statistics = new StatisticsWidget(model, settings);
    // An option nobody has set yet leaves the tool at its own default. The options go in before
    // the signals are connected, so applying them cannot come back through the slots as if the
    // user had toggled something.
    if (thousandsSeparators)
        statistics->setUseThousandsSeparators(*thousandsSeparators, false);
    if (hideColsWithNoData)
        statistics->setHideColsWithNoData(*hideColsWithNoData, false);
    connect(statistics, &StatisticsWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(statistics, &StatisticsWidget::hideColsWithNoDataToggledSignal, this,
            &DataAnalysisPanelWidget::onHideColsWithNoDataToggled);
    placeTool(StatisticsTab, statistics);
    return statistics;
}

ColumnAnalysisWidget *DataAnalysisPanelWidget::columnAnalysisWidget()
{
    if (columnAnalysis)
        return columnAnalysis;
    columnAnalysis = new ColumnAnalysisWidget(model, settings);
    if (thousandsSeparators)
        columnAnalysis->setUseThousandsSeparators(*thousandsSeparators, false);
    // The separator option is shared: a toggle here also reaches the other built tools that have
    // it, through setSeparatorsOnTools.
    connect(columnAnalysis, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    placeTool(ColumnAnalysisTab, columnAnalysis);
    return columnAnalysis;
}

UniqueValuesWidget *DataAnalysisPanelWidget::uniqueValuesWidget()
{
    if (uniqueValues)
        return uniqueValues;
    uniqueValues = new UniqueValuesWidget(model, settings);
    if (thousandsSeparators)
        uniqueValues->setUseThousandsSeparators(*thousandsSeparators, false);
    if (excludeEmptyCells)
        uniqueValues->setExcludeEmptyCells(*excludeEmptyCells, false);
    connect(uniqueValues, &UniqueValuesWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(uniqueValues, &UniqueValuesWidget::excludeEmptyCellsToggledSignal, this,
            &DataAnalysisPanelWidget::onExcludeEmptyCellsToggled);
    // Filter requests pass straight through from signal to signal; the panel keeps nothing of
    // them.
    connect(uniqueValues, &UniqueValuesWidget::includeFilterInListSignal, this,
            &DataAnalysisPanelWidget::includeFilterInListSignal);
    connect(uniqueValues, &UniqueValuesWidget::removeFilterSignal, this,
            &DataAnalysisPanelWidget::removeFilterSignal);
    placeTool(UniqueValuesTab, uniqueValues);
    return uniqueValues;
}

PivotTableWidget *DataAnalysisPanelWidget::pivotTableWidget()
{
    if (pivotTable)
        return pivotTable;
    pivotTable = new PivotTableWidget(model, settings);
    if (thousandsSeparators)
        pivotTable->setUseThousandsSeparators(*thousandsSeparators, false);
    // Stays with the pivot table alone, unlike the separators, so no other tool has to be told of
    // it.
    if (grandTotal)
        pivotTable->setGrandTotal(*grandTotal, false);
    connect(pivotTable, &PivotTableWidget::thousandsSeparatorsToggledSignal, this,
            &DataAnalysisPanelWidget::onUseThousandsSeparatedToggled);
    connect(pivotTable, &PivotTableWidget::grandTotalToggledSignal, this,
            &DataAnalysisPanelWidget::onPivotTableGrandTotalToggled);
    placeTool(PivotTableTab, pivotTable);
    return pivotTable;
}

ChartWidget *DataAnalysisPanelWidget::chartWidget()
{
    // None of the remembered options apply to the chart, so it needs only the model and the
    // settings.
    if (!chart) {
        chart = new ChartWidget(model, settings);
        placeTool(ChartTab, chart);
    }
    return chart;
}

void DataAnalysisPanelWidget::stopChartComputation()
{
    // Tests the member instead of calling chartWidget(), which would build a chart just to stop
    // it.
    if (chart)
        chart->stopComputation();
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
    // The address test skips a self-assignment when the panel's own settings are passed in to
    // refresh everything.
    if (&newSettings != &settings)
        settings = newSettings;
    // Tools not built yet are passed over; their constructors receive the stored settings later.
    if (statistics)
        statistics->updateSettings(settings);
    if (columnAnalysis)
        columnAnalysis->updateSettings(settings);
    if (uniqueValues)
        uniqueValues->updateSettings(settings);
    if (pivotTable)
        pivotTable->updateSettings(settings);
    if (chart)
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
    // The panel offers its close button only while it is not in a window of its own.
    panelCloseButton->setVisible(placement != SEPARATE);
    // Measured after the button's visibility is set, because a layout leaves hidden widgets out of
    // its size hint. The other order would keep the spacer at the former width and the tabs off
    // centre.
    spacer->setFixedSize(actions->sizeHint());
}

void DataAnalysisPanelWidget::updateTopBorder()
{
    layTopBorderLine(topBorder, width(), placement == SEPARATE);
}

void DataAnalysisPanelWidget::setPanelPlacement(PanelPlacementType newPlacement)
{
    // UNDEFINED counts as DOCKED, so the code that compares with SEPARATE has just two cases to
    // tell apart.
    placement = newPlacement == UNDEFINED ? DOCKED : newPlacement;
    updatePlacementButton();
    updateTopBorder();
}

void DataAnalysisPanelWidget::setCurrentTab(int tab)
{
    // A number outside the tabs is ignored and the current tab stays. A real change of index
    // builds the tool through currentChanged.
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
        statisticsWidget()->copySelection();
    else if (currentTab() == ColumnAnalysisTab)
        columnAnalysisWidget()->copy();
    else if (currentTab() == UniqueValuesTab)
        uniqueValuesWidget()->copySelection();
    // The chart and the pivot table show no result table of their own to copy from.
}

void DataAnalysisPanelWidget::selectAll()
{
    // On the pivot table and chart tabs nothing happens, as in copySelection.
    if (currentTab() == StatisticsTab)
        statisticsWidget()->selectAll();
    else if (currentTab() == ColumnAnalysisTab)
        columnAnalysisWidget()->selectAll();
    else if (currentTab() == UniqueValuesTab)
        uniqueValuesWidget()->selectAll();
}

void DataAnalysisPanelWidget::setSeparatorsOnTools(bool value, bool refresh)
{
    // Stored even when no tool exists, so that tools built later start with it. Nothing is emitted
    // here; that is left to the two callers, the setter and the slot.
    thousandsSeparators = value;
    if (statistics)
        statistics->setUseThousandsSeparators(value, refresh);
    if (columnAnalysis)
        columnAnalysis->setUseThousandsSeparators(value, refresh);
    if (uniqueValues)
        uniqueValues->setUseThousandsSeparators(value, refresh);
    if (pivotTable)
        pivotTable->setUseThousandsSeparators(value, refresh);
}

void DataAnalysisPanelWidget::setUseThousandsSeparators(bool value, bool emitSignal, bool refresh)
{
    setSeparatorsOnTools(value, refresh);
    // With emitSignal false a caller can put a value in without having it reported back.
    if (emitSignal)
        Q_EMIT thousandsSeparatorsToggledSignal(value);
}

void DataAnalysisPanelWidget::setPivotTableGrandTotal(bool value, bool emitSignal, bool refresh)
{
    // Remembered first, so that pivotTableWidget() can apply it if the pivot table is built later.
    grandTotal = value;
    if (pivotTable)
        pivotTable->setGrandTotal(value, refresh);
    if (emitSignal)
        Q_EMIT pivotTableGrandTotalToggledSignal(value);
}

void DataAnalysisPanelWidget::setHideColsWithNoData(bool value, bool emitSignal, bool refresh)
{
    hideColsWithNoData = value;
    if (statistics)
        statistics->setHideColsWithNoData(value, refresh);
    if (emitSignal)
        Q_EMIT hideColsWithNoDataToggledSignal(value);
}

void DataAnalysisPanelWidget::setExcludeEmptyCells(bool value, bool emitSignal, bool refresh)
{
    excludeEmptyCells = value;
    if (uniqueValues)
        uniqueValues->setExcludeEmptyCells(value, refresh);
    if (emitSignal)
        Q_EMIT excludeEmptyCellsToggledSignal(value);
}

void DataAnalysisPanelWidget::onUseThousandsSeparatedToggled(bool value)
{
    // The tool that sent the toggle is set again as well, to the value it already reported, while
    // the other built tools catch up and refresh.
    setSeparatorsOnTools(value, true);
    Q_EMIT thousandsSeparatorsToggledSignal(value);
}

void DataAnalysisPanelWidget::onPivotTableGrandTotalToggled(bool value)
{
    // Only records and reports the value: the pivot table made the toggle itself and is not set
    // again, unlike the tools in the two slots below.
    grandTotal = value;
    Q_EMIT pivotTableGrandTotalToggledSignal(value);
}

void DataAnalysisPanelWidget::onHideColsWithNoDataToggled(bool value)
{
    // Goes through the setter with both flags on, so the value is stored, handed to the statistics
    // tool with a refresh and then emitted.
    setHideColsWithNoData(value, true, true);
}

void DataAnalysisPanelWidget::onExcludeEmptyCellsToggled(bool value)
{
    setExcludeEmptyCells(value, true, true);
}

void DataAnalysisPanelWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The border line is in no layout and gets its width as a number, so it has to be laid again
    // at each new size.
    updateTopBorder();
}

void DataAnalysisPanelWidget::changeEvent(QEvent *event)
{
    // Renews the texts the panel set itself. The placement button's texts are passed in by
    // updatePlacementButton, which also measures the spacer again.
    if (event->type() == QEvent::LanguageChange) {
        setTabTexts();
        panelCloseButton->setToolTip(tr("Close Data Analysis Panel"));
        updatePlacementButton();
    }
    QWidget::changeEvent(event);
}

bool DataAnalysisPanelWidget::isToolBuilt(int tab) const
{
    // Reads the members only; asking through an accessor would build the very tool in question.
    switch (tab) {
    case StatisticsTab:
        return statistics;
    case ColumnAnalysisTab:
        return columnAnalysis;
    case UniqueValuesTab:
        return uniqueValues;
    case PivotTableTab:
        return pivotTable;
    case ChartTab:
        return chart;
    default:
        return false;
    }
}
