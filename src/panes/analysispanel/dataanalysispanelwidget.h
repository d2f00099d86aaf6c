#pragma once

#include "settings/settings.h"

#include <QWidget>

class ChartWidget;
class ColumnAnalysisWidget;
class PivotTableWidget;
class QTabWidget;
class ResultTableWidget;
class StatisticsWidget;
class TableModel;
class UniqueValuesWidget;

// The tabbed data-analysis panel of one table: statistics, column analysis, unique values,
// pivot table and chart, in that order.
class DataAnalysisPanelWidget : public QWidget
{
    Q_OBJECT

public:
    enum Tab { StatisticsTab = 0, ColumnAnalysisTab, UniqueValuesTab, PivotTableTab, ChartTab };

    DataAnalysisPanelWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void setCurrentTab(int tab);
    int currentTab() const;
    void updateSettings(const Settings &newSettings);
    const Settings &currentSettings() const { return settings; }
    // The current tab's result table: its selection to the clipboard, or all of it selected.
    void copySelection();
    void selectAll();
    ResultTableWidget *currentResult() const;

    StatisticsWidget *statisticsWidget() const { return statistics; }
    ColumnAnalysisWidget *columnAnalysisWidget() const { return columnAnalysis; }
    UniqueValuesWidget *uniqueValuesWidget() const { return uniqueValues; }
    PivotTableWidget *pivotTableWidget() const { return pivotTable; }
    ChartWidget *chartWidget() const { return chart; }

Q_SIGNALS:
    void thousandsSeparatorsToggledSignal(bool on);
    void pivotTableGrandTotalToggledSignal(bool on);
    void hideColsWithNoDataToggledSignal(bool on);
    void excludeEmptyCellsToggledSignal(bool on);

private:
    Settings settings;
    QTabWidget *tabs = nullptr;
    StatisticsWidget *statistics = nullptr;
    ColumnAnalysisWidget *columnAnalysis = nullptr;
    UniqueValuesWidget *uniqueValues = nullptr;
    PivotTableWidget *pivotTable = nullptr;
    ChartWidget *chart = nullptr;
};
