#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "core/settingenums.h"
#include "settings/settings.h"

#include <QWidget>

#include <optional>

class ChartWidget;
class CloseButton;
class ColumnAnalysisWidget;
class PivotTableWidget;
class QToolButton;
class StatisticsWidget;
class StaticTabWidget;
class TableModel;
class UniqueValuesWidget;

// The data-analysis panel of one table: its five analysis tools as tabs (statistics, column
// analysis, unique values, pivot table, chart), a button that moves the panel into a window of
// its own and back, and a close button. The options the tools share are kept in step here.
class DataAnalysisPanelWidget : public QWidget
{
    Q_OBJECT

public:
    enum Tab { StatisticsTab = 0, ColumnAnalysisTab, UniqueValuesTab, PivotTableTab, ChartTab };

    DataAnalysisPanelWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void updateSettings(const Settings &newSettings);
    const Settings &currentSettings() const { return settings; }
    // Tabs 0 to 4; any other index leaves the current tab.
    void setCurrentTab(int tab);
    int currentTab() const;
    // The result table of the statistics, column analysis or unique values tab, whichever is
    // current; nothing on the other tabs.
    void copySelection();
    void selectAll();
    // The unique values tab's result; null on the others, the statistics and column analysis
    // tabs included, whose result views copy through copySelection.

    // The main window's restoring calls pass emitSignal false, so nothing leaves the panel.
    void setUseThousandsSeparators(bool value, bool emitSignal, bool refresh);
    void setPivotTableGrandTotal(bool value, bool emitSignal, bool refresh);
    void setHideColsWithNoData(bool value, bool emitSignal, bool refresh);
    void setExcludeEmptyCells(bool value, bool emitSignal, bool refresh);

    // 1 is a window of its own; everything else is docked and stored as 0.
    void setPanelPlacement(PanelPlacementType placement);
    PanelPlacementType panelPlacement() const { return placement; }

    // Each tool is built when its tab is first shown or when it is first asked for here.
    StatisticsWidget *statisticsWidget();
    ColumnAnalysisWidget *columnAnalysisWidget();
    UniqueValuesWidget *uniqueValuesWidget();
    PivotTableWidget *pivotTableWidget();
    ChartWidget *chartWidget();
    // Whether the tool of that tab exists yet.
    bool isToolBuilt(int tab) const;
    // A chart not built yet has nothing to stop.
    void stopChartComputation();
    StaticTabWidget *tabWidget() const { return tabs; }
    QToolButton *placementButton() const { return placementToolButton; }
    CloseButton *closeButton() const { return panelCloseButton; }
    QWidget *topBorderLine() const { return topBorder; }
    QWidget *headerSpacer() const { return spacer; }
    QWidget *headerActions() const { return actions; }

Q_SIGNALS:
    void thousandsSeparatorsToggledSignal(bool on);
    void pivotTableGrandTotalToggledSignal(bool on);
    void hideColsWithNoDataToggledSignal(bool on);
    void excludeEmptyCellsToggledSignal(bool on);
    void panelPlacementChangeRequested(PanelPlacementType placement);
    void closeRequested();
    // The unique values tab's requests, passed on.
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);

public Q_SLOTS:
    void onUseThousandsSeparatedToggled(bool value);
    void onPivotTableGrandTotalToggled(bool value);
    void onHideColsWithNoDataToggled(bool value);
    void onExcludeEmptyCellsToggled(bool value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTabTexts();
    void updatePlacementButton();
    void updateTopBorder();
    void setSeparatorsOnTools(bool value, bool refresh);
    void buildTool(int tab);
    void placeTool(int tab, QWidget *tool);

    TableModel *model = nullptr;
    Settings settings;
    StaticTabWidget *tabs = nullptr;
    QWidget *spacer = nullptr;
    QWidget *actions = nullptr;
    QToolButton *placementToolButton = nullptr;
    CloseButton *panelCloseButton = nullptr;
    QWidget *topBorder = nullptr;
    PanelPlacementType placement = DOCKED;
    StatisticsWidget *statistics = nullptr;
    ColumnAnalysisWidget *columnAnalysis = nullptr;
    UniqueValuesWidget *uniqueValues = nullptr;
    PivotTableWidget *pivotTable = nullptr;
    ChartWidget *chart = nullptr;
    // The shared options as last set, handed to a tool when it is built.
    std::optional<bool> thousandsSeparators;
    std::optional<bool> grandTotal;
    std::optional<bool> hideColsWithNoData;
    std::optional<bool> excludeEmptyCells;
};
