#pragma once

#include "analysis/pivotrecords.h"
#include "core/progressplan.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class PivotTable;
class PivotTableControlsWidget;
class PivotTableWidgetWorker;
class ProgressDialog;
class QLabel;
class QMutex;
class QPushButton;
class QScrollArea;
class QThread;
class TableModel;
class ToggleButton;

// The Pivot Table tab of a table's data-analysis panel: the pivot form above a scroll area
// that shows the grid of result blocks or a centred message. Unlike the other tabs it never
// waits for its worker: a request goes out and the tab carries on in the finished slot; a
// change that arrives while it computes or draws cancels that work and starts it again once
// the work has stopped.
class PivotTableWidget : public QWidget
{
    Q_OBJECT

public:
    PivotTableWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);
    ~PivotTableWidget() override;

    // Reaches the form and every block.
    void updateSettings(const Settings &newSettings);
    // The panel's calls: neither emits a toggled signal.
    void setUseThousandsSeparators(bool on, bool reformat);
    void setGrandTotal(bool on, bool redisplay);
    // The non-numeric selected columns become the left headers, the numeric ones the data,
    // summed.
    void pivotSelectedColumns();

    void buildTables();
    void layoutTables();
    void resizeContainer();
    // The container size for blocks of these sizes (rows of equal length), with each block's
    // place when positions is given.
    static QSize gridGeometry(const std::vector<std::vector<QSize>> &sizes,
                              std::vector<std::vector<QPoint>> *positions = nullptr);

    PivotTableControlsWidget *controlsWidget() const { return controls; }
    QScrollArea *resultScrollArea() const { return scrollArea; }
    QWidget *gridContainer() const { return container; }
    const std::vector<std::vector<PivotTable *>> &tables() const { return grid; }
    QWidget *messageOverlay() const { return overlay; }
    QLabel *messageLabel() const { return label; }
    QPushButton *computeButton() const { return compute; }
    ProgressDialog *progressDialog() const;
    const PivotTableConfig &currentConfig() const { return config; }
    const PivotTableStatsMap &currentStatsMap() const { return statsMap; }
    bool isComputing() const { return computing; }
    bool isBuilding() const { return building; }
    bool isRestartPending() const { return restartPending; }
    bool isBusy() const { return computing || building; }
    ToggleButton *thousandsSeparatorsToggle() const;
    ToggleButton *grandTotalToggle() const;
    QThread *workerThread() const { return thread; }
    TableModel *tableModel() const;
    int refreshCount() const { return refreshes; }
    // Redraws from stored results, computations left aside.
    int renderCount() const { return renders; }

Q_SIGNALS:
    void destroyedSignal();
    void thousandsSeparatorsToggledSignal(bool on);
    void grandTotalToggledSignal(bool on);
    void computePivotTableDataSignal(TableModel *model, PivotTableConfig config);

public Q_SLOTS:
    void onAddButtonClicked();
    void onRefreshButtonClicked();
    void onClearButtonClicked();
    void onComputeButtonClicked();
    void onControlsChanged();
    void refreshBasedOnControls();
    void updateProgress(float fraction);
    void onProgressUpdateCanceled();
    void onComputePivotTableDataFinished(bool completed, TableModel *relevantModel,
                                         TableModel *headerSetModel, PivotTableStatsMap map,
                                         PivotTableTotals newTotals, PivotTableConfig newConfig);
    void onProgressUpdateComplete();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What a build in progress takes over from a tab destroyed under it: the build still
    // runs on these, so they go only once it has returned.
    struct BuildLeftovers
    {
        std::unique_ptr<TableModel> subsetModel;
        std::unique_ptr<TableModel> headerSetModel;
        std::unique_ptr<QWidget> container;
    };

    void requestRestart();
    void cancelComputation();
    void startRefresh(bool compute);
    void resetCancel();
    void showTables();
    void clearResults(bool resetConfig);
    void updateMessage(bool halted);
    void buildMessageOverlay();
    void showProgressDialog();
    void closeProgressDialog();
    bool isSharedFlagSet() const;
    void setSharedFlag(bool on);
    void discardContainer();
    // The destructor's end for a worker that may be waiting for the model's jobs on this
    // thread: the thread ends, and takes its last answer with it, once the worker is done.
    void releaseRunningWorker();

    PivotTableControlsWidget *controls = nullptr;
    QScrollArea *scrollArea = nullptr;
    QPointer<QWidget> container;
    QWidget *overlay = nullptr;
    QLabel *label = nullptr;
    bool messageHalted = false;
    QPushButton *compute = nullptr;
    QPointer<ProgressDialog> dialog;
    std::vector<std::vector<PivotTable *>> grid;
    QPointer<TableModel> model;
    std::unique_ptr<TableModel> subsetModel;
    std::unique_ptr<TableModel> headerSetModel;
    PivotTableConfig config;
    PivotTableStatsMap statsMap;
    PivotTableTotals totals;
    QTimer refreshTimer;
    QThread *thread = nullptr;
    PivotTableWidgetWorker *worker = nullptr;
    std::shared_ptr<QMutex> cancelMutex;
    std::shared_ptr<bool> cancelFlag;
    ProgressPlan progressPlan;
    QElapsedTimer dialogTimer;
    bool computing = false;
    bool building = false;
    bool restartPending = false;
    bool cancelled = false;
    int buildRow = 0;
    int buildColumn = 0;
    int gridRows = 0;
    int gridColumns = 0;
    Settings settings;
    std::shared_ptr<BuildLeftovers> leftovers;
    int refreshes = 0;
    int renders = 0;
};
