#pragma once

#include "charts/chartconfiguration.h"
#include "charts/chartdatacomputationrequest.h"
#include "charts/chartdatacomputationresult.h"
#include "charts/histogramdatacomputationrequest.h"
#include "charts/histogramdatacomputationresult.h"
#include "charts/linedatapointsstaterequest.h"
#include "charts/linedatapointsstateresult.h"
#include "settings/settings.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <vector>

class Chart;
class ChartControlsWidget;
class ChartExportWindow;
class ChartWidgetWorker;
class ProgressDialog;
class QLabel;
class QMutex;
class QPushButton;
class QVBoxLayout;
class TableModel;
class UserInputBlocker;

// The Chart tab of a table's data-analysis panel: the only place that starts chart
// computations on its worker thread and hands their results to the canvas. Every request
// carries an id and only the newest one's answer is taken, so a result that was overtaken (by
// Clear, by a newer request) never reaches the canvas. While the worker reads the table the
// user's input is held off, and the table is neither edited nor closed under it.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    enum class AwaitedResult { None, ChartData, Histogram };

    ChartWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);
    ~ChartWidget() override;

    void updateSettings(const Settings &newSettings);

    // The main window's chart request: the kind and columns from the selected columns, then
    // the computation.
    void setUpChartFromSelection(ChartType kind);
    void computeAndShowChart();
    void addSelectedColumns();
    // Appends each column with numbers to numericColumns and each with text to textColumns,
    // each once; a negative limit reads every cell.
    // Sorts the columns into numeric and text ones; a negative limit reads each whole column.
    // False when the user cancelled the reading.
    bool classifyColumns(const std::vector<int> &columns, int limit);

    // True when the data-point fields of a line chart changed and were adopted.
    bool updateLineDataPointsState();
    bool isLargeComputation() const;

    // Before the table is reloaded or destroyed: the worker stops at its next check and this
    // returns once it has; whatever it answers is dropped.
    void stopComputation();

    // The name the save window proposes.
    QString defaultExportName() const;

    const ChartConfiguration &currentConfiguration() const { return configuration; }
    const std::vector<int> &numericColumnList() const { return numericColumns; }
    const std::vector<int> &textColumnList() const { return textColumns; }
    bool isNoChartYet() const { return noChartYet; }
    bool isHalted() const { return halted; }
    bool isComputationRunning() const { return computationRunning; }
    bool isRecomputePending() const { return recomputePending; }
    AwaitedResult awaited() const { return awaitedResult; }
    // A request is out and the user's input is held off until it is answered.
    bool isWaitingForWorker() const { return requestsOut > 0; }
    Chart *chartCanvas() const { return canvas; }
    ChartControlsWidget *controlsForm() const { return form; }
    QWidget *messagePanelWidget() const { return messagePanel; }
    QLabel *messageLabel() const { return panelLabel; }
    QPushButton *renderButton() const { return panelRenderButton; }
    ProgressDialog *currentProgressDialog() const;
    // The worker lives on the tab's thread; tests set its progress clock.
    ChartWidgetWorker *chartWorker() const { return worker; }
    QThread *workerThread() { return &thread; }

Q_SIGNALS:
    void computeChartDataSignal(ChartDataComputationRequest request);
    void computeHistogramDataSignal(HistogramDataComputationRequest request);
    void computeLineDataPointsStateSignal(LineDataPointsStateRequest request);
    void endComputeLineDataPointsStateLoopSignal();

public Q_SLOTS:
    void onAddSelectedColumnButtonClicked();
    void onRefreshDataButtonClicked();
    void onClearChartsButtonClicked();
    void onSaveAsFileButtonClicked();
    void onCopyToClipboardButtonClicked();
    void onComputeButtonClicked();
    void onControlsChanged(ChartConfiguration newConfiguration, bool recompute);
    void onChartConfigurationChanged(ChartConfiguration newConfiguration);
    void updateChartComputationProgress(float progress);
    void onChartComputationCanceled();
    void onChartDataComputationFinished(bool completed, ChartDataComputationResult result);
    void onHistogramDataComputationFinished(bool completed, HistogramDataComputationResult result);
    void onLineDataPointsStateFinished(bool completed, LineDataPointsStateResult result);

protected:
    void changeEvent(QEvent *event) override;
    // The worker's answers arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;

private:
    void showMessagePanel(const char *text, bool showRenderButton, const char *argument = nullptr);
    void retranslateUi();
    void showChartCanvas();
    void requestChartData();
    void requestHistogramData();
    void showProgressDialog(const QString &text);
    void closeProgressDialog();
    void setCanceled(bool canceled);
    // Marks the start of a chart or histogram request and returns its id.
    quint64 beginRequest(AwaitedResult kind);
    // Every request out is answered once; input comes back with the last answer.
    void requestSent();
    void answerReceived();
    // Whether a chart or histogram answer is the one the tab waits for; an older one is only
    // counted.
    bool takesResult(AwaitedResult kind, quint64 requestId);
    // The part both computations' ends share: false for one that did not complete, which
    // either starts the request waiting behind it or shows the halt.
    bool startFinishedComputation(bool completed);
    std::shared_ptr<const ChartTableSource> tableSource() const;
    // Runs the window modally and deletes it.
    void runExportWindow(ChartExportWindow *window);

    QPointer<TableModel> model;
    ChartConfiguration configuration;
    std::vector<int> numericColumns;
    std::vector<int> textColumns;
    Settings settings;
    bool noChartYet = true;
    bool histogramBinsChanged = false;
    bool resetAxisTitles = true;
    bool computationRunning = false;
    bool recomputePending = false;
    bool halted = false;
    AwaitedResult awaitedResult = AwaitedResult::None;
    QThread thread;
    ChartWidgetWorker *worker = nullptr;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QPointer<ProgressDialog> progressDialog;
    LineDataPointsStateResult lineStateResult;
    bool lineStateCompleted = false;
    ChartControlsWidget *form = nullptr;
    Chart *canvas = nullptr;
    QWidget *messagePanel = nullptr;
    QLabel *panelLabel = nullptr;
    QPushButton *panelRenderButton = nullptr;
    QVBoxLayout *tabLayout = nullptr;
    const char *messageText = nullptr;
    const char *messageArgument = nullptr;

    quint64 requestCounter = 0;
    quint64 awaitedRequestId = 0;
    quint64 awaitedLineRequestId = 0;
    int requestsOut = 0;
    QPointer<QEventLoop> lineStateLoop;
    std::unique_ptr<UserInputBlocker> inputBlocker;
};
