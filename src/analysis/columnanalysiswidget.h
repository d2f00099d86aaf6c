#pragma once

#include "analysis/analysistab.h"
#include "analysis/columnanalysis.h"
#include "analysis/columnanalysisparams.h"
#include "analysis/columnanalysisresult.h"
#include "settings/settings.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class AnalysisTableModel;
class AnalysisTableView;
class ColumnAnalysisWidgetWorker;
class QGroupBox;
class QPushButton;
class TableModel;
class ToggleButton;

// The Column Analysis tab of a table's data-analysis panel: per analysed column the number of
// fields, of non-empty and of empty ones, the share of non-empty fields, the shortest and
// longest field and the kinds of value found. The analysis runs on the tab's own thread while
// the requesting call waits in a local event loop, with the user's input to the table held
// back.
class ColumnAnalysisWidget : public AnalysisTab
{
    Q_OBJECT

public:
    ColumnAnalysisWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    // 0 the selected columns, 1 every visible column; returns once the result is shown or the
    // analysis was cancelled. Other values do nothing.
    void refreshAnalysis(int scope);
    // Visible column indexes; none means the selected columns.
    void refreshColumns(std::vector<int> columns);

    // The panel frame's call: it never emits thousandsSeparatorsToggledSignal.
    void setUseThousandsSeparators(bool on, bool reformat);
    void updateSettings(const Settings &newSettings);

    void copy();
    void selectAll();

    TableModel *tableModel() const;
    // The last request's scope (-1 before any) and how many were asked for.
    int lastScope() const { return scope; }
    bool lastAllColumns() const { return scope == 1; }
    int refreshCount() const { return refreshes; }
    const std::vector<int> &lastColumns() const { return columns; }
    ToggleButton *thousandsSeparatorsToggle() const { return thousandsSeparatorsButton; }
    AnalysisTableView *resultTableView() const { return resultView; }
    AnalysisTableModel *resultTableModel() const { return resultModel; }

Q_SIGNALS:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool on);
    void computeAnalysisSignal(ColumnAnalysisParams params);
    void endComputeAnalysisLoopSignal();

public Q_SLOTS:
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onRefreshAllColsButtonClicked();
    void onComputeAnalysisFinished(bool completed, std::vector<ColumnAnalysisResult> results);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Holds the worker back so a test can cancel before the job starts.
    friend class TestColumnAnalysisWidget;

    void setupUi();
    void createButtons();
    void retranslateUi();
    QStringList rowLabels() const;
    void waitForResult(const ColumnAnalysisParams &params);
    void fillResultColumn(const ColumnAnalysisResult &result);
    void formatResultCells();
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
    ToggleButton *thousandsSeparatorsButton = nullptr;
    std::vector<int> columns;
    Settings settings;
    ColumnAnalysisWidgetWorker *worker = nullptr; // owned by jobs
    std::vector<ColumnAnalysis> analysisTemplates;
    int scope = -1;
    int refreshes = 0;
};
