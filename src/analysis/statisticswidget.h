#pragma once

#include "analysis/analysistab.h"
#include "analysis/columnstatistics.h"
#include "analysis/statistic.h"
#include "analysis/statisticsparams.h"
#include "core/range.h"
#include "settings/settings.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class AnalysisTableModel;
class AnalysisTableView;
class QGroupBox;
class QPushButton;
class StatisticsWidgetWorker;
class TableModel;
class ToggleButton;

// The Statistics tab of a table's data-analysis panel: count, sum, mean, variance, standard
// deviation, median, minimum, maximum and four percentiles of the numbers in table columns or
// in selected cells, one result column per analysed column. The numbers are computed on the
// tab's own thread while the requesting call waits in a local event loop.
class StatisticsWidget : public AnalysisTab
{
    Q_OBJECT

public:
    StatisticsWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    // 0 selected columns, 1 all columns, 2 selected cells, 3 selected cells by column. Returns
    // once the result is shown or the computation was cancelled.
    void refreshStatistics(int scope);
    // Visible column indexes; none means the selected columns.
    void refreshColumns(std::vector<int> columns);
    void refreshCells(bool byColumns);

    // The panel frame's calls: they never emit this tab's toggled signals.
    void setHideColsWithNoData(bool hide, bool refresh);
    void setUseThousandsSeparators(bool use, bool refresh);
    void updateSettings(const Settings &newSettings);

    void copySelection();
    void selectAll();

    TableModel *tableModel() const;
    int lastScope() const { return scope; }
    ToggleButton *thousandsSeparatorsToggle() const { return thousandsSeparatorsButton; }
    ToggleButton *hideColsWithNoDataToggle() const { return hideColumnsWithNoDataButton; }
    AnalysisTableView *resultTableView() const { return resultView; }
    AnalysisTableModel *resultTableModel() const { return resultModel; }

Q_SIGNALS:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool on);
    void hideColsWithNoDataToggledSignal(bool on);
    void computeStatisticsSignal(StatisticsParams params);
    void endComputeStatisticsLoopSignal();

public Q_SLOTS:
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onRefreshAllColsButtonClicked();
    void onRefreshSelectedCellsButtonClicked();
    void onRefreshSelectedCellsByColsButtonClicked();
    void onComputeStatisticsFinished(bool completed, std::vector<ColumnStatistics> results);
    void onProgressUpdateComplete();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Holds the worker back so a test can cancel before the job starts.
    friend class TestStatisticsWidget;

    void setupUi();
    void createButtons();
    void retranslateUi();
    QStringList rowLabels() const;
    void setColumnLabels(const std::vector<int> &columns);
    // The request's characters from the table's number format.
    void numberCharacters(char &decimal, char &group) const;
    void waitForResult(const StatisticsParams &params);
    void fillResultColumn(const ColumnStatistics &result);
    void formatResultCells();
    void applyHideColumnsWithNoData();
    void fitResultView();

    QGroupBox *copyGroupBox = nullptr;
    QGroupBox *refreshGroupBox = nullptr;
    QGroupBox *optionsGroupBox = nullptr;
    AnalysisTableView *resultView = nullptr;
    AnalysisTableModel *resultModel = nullptr;
    QPointer<TableModel> model;
    QPushButton *wholeTableButton = nullptr;
    QPushButton *selectedValuesButton = nullptr;
    QPushButton *sameColumnsButton = nullptr;
    QPushButton *selectedColumnsButton = nullptr;
    QPushButton *allColumnsButton = nullptr;
    QPushButton *selectedCellsButton = nullptr;
    QPushButton *selectionByColumnsButton = nullptr;
    ToggleButton *thousandsSeparatorsButton = nullptr;
    ToggleButton *hideColumnsWithNoDataButton = nullptr;
    std::vector<int> lastColumns;
    RangeVector lastSelection;
    int scope = 4;
    Settings settings;
    StatisticsWidgetWorker *worker = nullptr; // owned by jobs
    bool showTitleRow = true;
    std::vector<Statistic> statisticTemplates;
};
