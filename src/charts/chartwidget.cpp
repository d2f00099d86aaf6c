/*
 * Runs one chart tab: it keeps the chart configuration, sends computations to a worker on its own
 * thread and passes the answers to the canvas and the control form. A request goes out through a
 * queued signal with a copy of the configuration, a table source and a fresh id, and the answer is
 * used only if its id is still the awaited one. At most one chart computation is awaited at a
 * time; a request made meanwhile cancels it and is remembered. User input stays blocked while any
 * request is unanswered. Deciding on line data points is the one request the GUI thread waits for,
 * in a nested event loop, so callers must check afterwards that the tab still exists.
 */
#include "charts/chartwidget.h"

#include "analysis/userinputblocker.h"
#include "charts/chart.h"
#include "charts/chartcontrolswidget.h"
#include "charts/chartexportwindow.h"
#include "charts/chartselection.h"
#include "charts/chartwidgetworker.h"
#include "charts/tablemodelchartsource.h"
#include "core/threadhandoff.h"
#include "core/utilities_datetime.h"
#include "core/utilities_fonts.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"
#include "ui/textfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Compared with data rows times shown series: 50,000 rows with 4 shown series give 200,000 and
// open the progress dialog, while 3 shown series give 150,000 and do not.
constexpr qint64 largeComputationCells = 200000;
// Bounds the column scans made while a chart is set up from the selection. Being non-negative, it
// also makes classifyColumns scan directly instead of asking the table model.
constexpr int commandCellLimit = 100000;

bool containsValue(const std::vector<int> &list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the order of first appearance, which matters because the first column of a list may become
// the X column.
void appendOnce(std::vector<int> &list, int value)
{
    if (!containsValue(list, value))
        list.push_back(value);
}

// Counts above the signed 64-bit maximum stop at that maximum instead of turning negative in the
// conversion.
qint64 clampedCount(quint64 count)
{
    return qint64(std::min<quint64>(count, quint64(std::numeric_limits<qint64>::max())));
}

bool isDateKind(int kind)
{
    return kind != DATETIME_NOT_DETECTED;
}

} // namespace

ChartWidget::ChartWidget(TableModel *tableModel, const Settings &tabSettings, QWidget *parent)
    : QWidget(parent)
    , model(tableModel)
    , settings(tabSettings)
{
    // Neither the form nor the canvas needs a parent here: adding them to the tab's layout makes
    // the tab their parent and so their owner.
    form = new ChartControlsWidget(tableModel);
    // English texts fit the fixed layout; translated ones may need more width.
    if (isEnglishUiLanguage()) {
        form->setFixedSize(1500, 180);
    } else {
        form->setMinimumWidth(std::max(form->sizeHint().width(), 1500));
        form->setFixedHeight(180);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    canvas = new Chart();
    canvas->setNumberFormat(settings.numberFormat());
    form->setSettings(settings);

    tabLayout = new QVBoxLayout(this);
    tabLayout->setSpacing(6);
    tabLayout->setContentsMargins(6, 6, 6, 6);
    tabLayout->addWidget(form);
    tabLayout->addWidget(canvas);

    // A null text leaves the label empty, so the tab starts as a blank panel. The call has to come
    // after the canvas and the layout exist, because it hides the one and adds the panel to the
    // other.
    showMessagePanel(nullptr, false);

    connect(form, &ChartControlsWidget::addSelectedColumnSignal, this,
            &ChartWidget::onAddSelectedColumnButtonClicked);
    connect(form, &ChartControlsWidget::refreshDataSignal, this,
            &ChartWidget::onRefreshDataButtonClicked);
    connect(form, &ChartControlsWidget::clearChartsSignal, this,
            &ChartWidget::onClearChartsButtonClicked);
    connect(form, &ChartControlsWidget::saveAsFileSignal, this,
            &ChartWidget::onSaveAsFileButtonClicked);
    connect(form, &ChartControlsWidget::copyToClipboardSignal, this,
            &ChartWidget::onCopyToClipboardButtonClicked);
    connect(form, &ChartControlsWidget::configChangedSignal, this, &ChartWidget::onControlsChanged);
    connect(canvas, &Chart::configurationChangedSignal, this,
            &ChartWidget::onChartConfigurationChanged);
    connect(canvas, &Chart::requestSaveAsFileSignal, this, &ChartWidget::onSaveAsFileButtonClicked);
    connect(canvas, &Chart::requestCopyToClipboardSignal, this,
            &ChartWidget::onCopyToClipboardButtonClicked);

    // Tab and worker share the flag and its mutex, so the GUI thread can stop a running job
    // directly; a queued cancel would not be seen until that job had ended.
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();
    registerChartWidgetWorkerMetaTypes();

    // The worker gets no parent because Qt refuses to move an object that has one to another
    // thread. The destructor therefore has to delete it.
    worker = new ChartWidgetWorker(cancelFlag, cancelMutex);
    worker->moveToThread(&thread);
    ThreadHandoff::publishAtEnd(thread);
    thread.start();

    // Queued both ways; the marks tell a thread sanitizer what Qt's event queue orders.
    ThreadHandoff::connectQueued(this, &ChartWidget::computeChartDataSignal, worker,
                                 &ChartWidgetWorker::computeChartData);
    ThreadHandoff::connectQueued(this, &ChartWidget::computeHistogramDataSignal, worker,
                                 &ChartWidgetWorker::computeHistogramData);
    ThreadHandoff::connectQueued(this, &ChartWidget::computeLineDataPointsStateSignal, worker,
                                 &ChartWidgetWorker::computeLineDataPointsState);
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, this,
                                 &ChartWidget::updateChartComputationProgress);
    ThreadHandoff::connectQueued(worker, &ChartWidgetWorker::chartDataComputationFinishedSignal,
                                 this, &ChartWidget::onChartDataComputationFinished);
    ThreadHandoff::connectQueued(worker, &ChartWidgetWorker::histogramDataComputationFinishedSignal,
                                 this, &ChartWidget::onHistogramDataComputationFinished);
    ThreadHandoff::connectQueued(worker, &ChartWidgetWorker::lineDataPointsStateFinishedSignal,
                                 this, &ChartWidget::onLineDataPointsStateFinished);
}

// The order matters: cancel first so the wait is short, then end the thread, and delete the worker
// only once nothing can run on it. The loop is told to quit because the tab may be destroyed from
// inside the wait in updateLineDataPointsState, which then returns without touching a member.
ChartWidget::~ChartWidget()
{
    closeProgressDialog();
    // The running job stops at its next check instead of being waited for to its end.
    setCanceled(true);
    if (lineStateLoop)
        lineStateLoop->quit();
    thread.quit();
    thread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // the tab's.
    delete worker;
    worker = nullptr;
}

bool ChartWidget::event(QEvent *event)
{
    ThreadHandoff::receive(event);
    return QWidget::event(event);
}

// Changes only how the form and the canvas present things; no computation is started.
void ChartWidget::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
    form->setSettings(settings);
    canvas->setNumberFormat(settings.numberFormat());
}

// Each request gets a source of its own. Null once the table model has gone.
std::shared_ptr<const ChartTableSource> ChartWidget::tableSource() const
{
    if (!model)
        return nullptr;
    return std::make_shared<TableModelChartSource>(*model);
}

// The worker reads the flag from its own thread, so each write here takes the shared mutex.
void ChartWidget::setCanceled(bool canceled)
{
    QMutexLocker locker(cancelMutex.get());
    *cancelFlag = canceled;
}

// Message panel ---------------------------------------------------------------------------

void ChartWidget::showMessagePanel(const char *text, bool showRenderButton, const char *argument)
{
    // Canvas and panel take turns in the same layout; showChartCanvas does the reverse.
    canvas->hide();
    // Built on the first call and reused afterwards; later calls change only the text and whether
    // the button shows.
    if (!messagePanel) {
        messagePanel = new QWidget(this);
        panelLabel = new QLabel(messagePanel);
        QFont labelFont = panelLabel->font();
        labelFont.setPointSize(14);
        panelLabel->setFont(labelFont);
        panelLabel->setAlignment(Qt::AlignCenter);
        panelRenderButton = new QPushButton(messagePanel);
        panelRenderButton->setFixedSize(130, 30);
        QFont buttonFont = panelRenderButton->font();
        // The point size shrinks as the screen scale grows: a factor of 1.5 gives 12 / 1.5 = 8
        // points. Fractions are cut off.
        buttonFont.setPointSize(int(12 / Utilities::screenScaleFactor()));
        panelRenderButton->setFont(buttonFont);
        panelRenderButton->setText(tr("Render"));
        fitButtonWidthToText(panelRenderButton, CURRENT_LANGUAGE);
        panelRenderButton->setFocusPolicy(Qt::ClickFocus);
        panelRenderButton->setFlat(true);
        panelRenderButton->hide();
        connect(panelRenderButton, &QPushButton::clicked, this,
                &ChartWidget::onComputeButtonClicked);
        auto *panelLayout = new QVBoxLayout(messagePanel);
        panelLayout->setSpacing(20);
        panelLayout->addStretch(1);
        panelLayout->addWidget(panelLabel, 0, Qt::AlignHCenter);
        panelLayout->addWidget(panelRenderButton, 0, Qt::AlignHCenter);
        panelLayout->addStretch(1);
        tabLayout->addWidget(messagePanel, 1);
    }
    // Only the pointers are kept, untranslated, so that a language change can translate the
    // message again. Text and argument must therefore outlive the panel's use of them, as string
    // literals do.
    messageText = text;
    messageArgument = argument;
    retranslateUi();
    panelRenderButton->setVisible(showRenderButton);
    messagePanel->show();
}

// Translates from the stored source strings, not from the label. The argument is translated on its
// own and then put in place of %1, so "Pie charts" and its sentence are separate entries for the
// translators.
void ChartWidget::retranslateUi()
{
    if (panelLabel && messageText) {
        QString text = QCoreApplication::translate("ChartWidget", messageText);
        if (messageArgument)
            text = text.arg(QCoreApplication::translate("ChartWidget", messageArgument));
        panelLabel->setText(text);
    } else if (panelLabel) {
        panelLabel->clear();
    }
    if (panelRenderButton) {
        panelRenderButton->setText(tr("Render"));
        // The width depends on the translated text, so it is fitted again after each change of it.
        fitButtonWidthToText(panelRenderButton, CURRENT_LANGUAGE);
    }
}

void ChartWidget::showChartCanvas()
{
    // A visible canvas and the halted state exclude each other: while halted, onControlsChanged
    // neither computes nor touches the canvas.
    halted = false;
    if (messagePanel)
        messagePanel->hide();
    canvas->show();
}

void ChartWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Requests ----------------------------------------------------------------------------------

void ChartWidget::requestSent()
{
    // The worker reads the table from its thread: from now until it has answered, the user
    // can neither edit nor close it, but can still reach the progress dialog.
    if (requestsOut++ == 0)
        inputBlocker = std::make_unique<UserInputBlocker>();
    // Repeated for every request because the dialog may have been replaced since the last one. A
    // progress dialog therefore has to be opened before this call, or the user could not reach its
    // Cancel button.
    inputBlocker->setAllowedWidget(progressDialog);
}

// Has to run once for every answer, including cancelled and overtaken ones. An answer left
// uncounted would keep the input blocked for good.
void ChartWidget::answerReceived()
{
    if (requestsOut > 0 && --requestsOut == 0)
        inputBlocker.reset();
}

// Sets up the state for a new chart or histogram request and returns its id. The cancel flag may
// still be raised from the previous job, and the new one would stop at its first check if it were
// not lowered here.
quint64 ChartWidget::beginRequest(AwaitedResult kind)
{
    computationRunning = true;
    recomputePending = false;
    halted = false;
    awaitedResult = kind;
    setCanceled(false);
    awaitedRequestId = ++requestCounter;
    return awaitedRequestId;
}

void ChartWidget::requestChartData()
{
    // Several calls during one computation collapse into a single rerun: when the cancelled answer
    // comes back unfinished, startFinishedComputation calls this method again with the
    // configuration as it stands by then.
    if (computationRunning) {
        recomputePending = true;
        setCanceled(true);
        return;
    }
    // Histograms branch off before the X column check because they take their data from
    // histogramColumns.
    if (configuration.chartType == HistogramChart) {
        requestHistogramData();
        return;
    }
    // Line and bar charts may go without an X column (-1). For the other two the message is shown
    // and no request is sent, so computationRunning stays false.
    if ((configuration.chartType == ScatterChart || configuration.chartType == PieChart)
        && configuration.xColumn < 0) {
        halted = false;
        showMessagePanel(QT_TRANSLATE_NOOP("ChartWidget", "X Axis dataset required."), false);
        return;
    }
    ChartDataComputationRequest request;
    request.requestId = beginRequest(AwaitedResult::ChartData);
    if (isLargeComputation())
        showProgressDialog(tr("Updating chart..."));
    else
        closeProgressDialog();
    request.source = tableSource();
    request.configuration = configuration;
    // The flag travels with the request and comes back in the result, which then sets the member;
    // a stopped computation leaves it as it was for the next request.
    request.resetAxisTitles = resetAxisTitles;
    requestSent();
    Q_EMIT computeChartDataSignal(request);
}

void ChartWidget::requestHistogramData()
{
    HistogramDataComputationRequest request;
    request.requestId = beginRequest(AwaitedResult::Histogram);
    if (isLargeComputation())
        showProgressDialog(tr("Computing histogram..."));
    else
        closeProgressDialog();
    request.source = tableSource();
    request.configuration = configuration;
    request.resetAxisTitles = resetAxisTitles;
    // Stays set until a histogram has been shown, so a bin change whose computation was stopped
    // still refits the frequency range in the next one.
    request.refitFrequencyRange = histogramBinsChanged;
    requestSent();
    Q_EMIT computeHistogramDataSignal(request);
}

bool ChartWidget::isLargeComputation() const
{
    if (!model)
        return false;
    const bool histogram = configuration.chartType == HistogramChart;
    const std::vector<int> &series
        = histogram ? configuration.histogramColumns : configuration.yColumns;
    // The hidden lists hold positions in the series list, not column numbers: with yColumns 4, 7,
    // 9 a hidden entry 1 means column 7.
    const std::vector<int> &hidden
        = histogram ? configuration.hiddenHistogramSeries : configuration.hiddenYSeries;
    qint64 shown = 0;
    for (std::size_t position = 0; position < series.size(); ++position)
        if (!containsValue(hidden, int(position)))
            ++shown;
    if (shown == 0)
        return false;
    // Stored as 64 bits so that the product with the series count cannot overflow an int.
    const qint64 rows = std::max(0, model->getVisibleRowCount() - model->headerRowBound());
    return rows * shown >= largeComputationCells;
}

// Returns only when the worker has left every request sent so far, so the table may be changed
// afterwards. The answers may still be waiting in this thread's queue; they arrive later, are
// counted by answerReceived and are then dropped.
void ChartWidget::stopComputation()
{
    if (requestsOut == 0)
        return;
    setCanceled(true);
    // Queued behind every request out, so it returns once the worker has left them all.
    ThreadHandoff::invokeBlocking(worker, [] {});
    // Their answers were read from a table that is about to change; none of them is taken.
    closeProgressDialog();
    computationRunning = false;
    recomputePending = false;
    awaitedResult = AwaitedResult::None;
    // Real ids come from the increasing counter, and 0 stands for no awaited request, so a late
    // answer finds no match.
    awaitedRequestId = 0;
    awaitedLineRequestId = 0;
    // Ends the wait in updateLineDataPointsState, which finds lineStateCompleted still false and
    // leaves the configuration alone.
    if (lineStateLoop)
        Q_EMIT endComputeLineDataPointsStateLoopSignal();
}

void ChartWidget::showProgressDialog(const QString &text)
{
    closeProgressDialog();
    setCanceled(false);
    progressDialog = new ProgressDialog(text, tr("Cancel"), 0, 100, false, this);
    connect(progressDialog, &ProgressDialog::canceled, this,
            &ChartWidget::onChartComputationCanceled);
    progressDialog->setValue(0);
    progressDialog->show();
    progressDialog->raise();
}

ProgressDialog *ChartWidget::currentProgressDialog() const
{
    return progressDialog;
}

void ChartWidget::closeProgressDialog()
{
    if (!progressDialog)
        return;
    // The member is cleared before close(), so anything that closing sets off already finds no
    // current dialog. deleteLater keeps the object alive when this is reached from one of its own
    // signals.
    ProgressDialog *dialog = progressDialog;
    progressDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

// Progress is a fraction: 0.25 shows as 25. Reports that arrive after the dialog has closed are
// ignored.
void ChartWidget::updateChartComputationProgress(float progress)
{
    if (progressDialog)
        progressDialog->setValue(std::clamp(int(progress * 100), 0, 100));
}

// Only raises the flag. The tab changes state when the worker answers with completed false, and
// startFinishedComputation then shows the halted panel.
void ChartWidget::onChartComputationCanceled()
{
    setCanceled(true);
}

// Results -----------------------------------------------------------------------------------

bool ChartWidget::takesResult(AwaitedResult kind, quint64 requestId)
{
    // Comes before every early return, because an answer that is not used still has to release its
    // share of the input block.
    answerReceived();
    // An overtaken answer leaves the newer request's dialog alone.
    if (requestId != awaitedRequestId)
        return false;
    closeProgressDialog();
    if (awaitedResult != kind)
        return false;
    computationRunning = false;
    awaitedResult = AwaitedResult::None;
    // Read from a table that is gone: nothing of it may be shown.
    return !model.isNull();
}

// Returns true when the caller should show the result. takesResult must have run first: it clears
// computationRunning, without which the rerun below would only be marked as pending again.
bool ChartWidget::startFinishedComputation(bool completed)
{
    const bool pending = recomputePending;
    recomputePending = false;
    if (completed) {
        halted = false;
        return true;
    }
    // A stop that made way for a newer request is no halt: that request runs now.
    if (pending) {
        requestChartData();
    } else {
        halted = true;
        showMessagePanel(QT_TRANSLATE_NOOP("ChartWidget", "Chart Rendering was Halted."), true);
    }
    return false;
}

void ChartWidget::onChartDataComputationFinished(bool completed, ChartDataComputationResult result)
{
    if (!takesResult(AwaitedResult::ChartData, result.requestId))
        return;
    if (!startFinishedComputation(completed))
        return;
    // The worker hands back the whole configuration it worked with, and that copy replaces the
    // tab's.
    configuration = result.configuration;
    resetAxisTitles = result.resetAxisTitles;
    canvas->setDataPointCount(clampedCount(result.totalDataPoints));
    if (result.xDataUnsuitable) {
        form->setConfiguration(configuration);
        const ChartType kind = configuration.chartType;
        if (kind == ScatterChart || kind == LineChart)
            showMessagePanel(
                QT_TRANSLATE_NOOP("ChartWidget", "%1 require numerical or date/time X-axis data."),
                false,
                kind == ScatterChart ? QT_TRANSLATE_NOOP("ChartWidget", "Scatter charts")
                                     : QT_TRANSLATE_NOOP("ChartWidget", "Line charts"));
        else
            showMessagePanel(
                QT_TRANSLATE_NOOP("ChartWidget", "%1 require non-numerical X-axis data."), false,
                kind == PieChart ? QT_TRANSLATE_NOOP("ChartWidget", "Pie charts")
                                 : QT_TRANSLATE_NOOP("ChartWidget", "Bar charts"));
    } else {
        showChartCanvas();
        canvas->setConfiguration(configuration);
        // Selects the overload: numbers on the X axis, or category texts.
        if (result.numericX)
            canvas->setData(result.yTitles, result.xValues, result.seriesValues);
        else
            canvas->setData(result.yTitles, result.categories, result.seriesValues);
        // Possible here because takesResult has already cleared computationRunning; during a
        // computation the call would return at once. It waits in a nested event loop in which the
        // tab can be destroyed, so the guard is checked before any member is used again.
        if (configuration.chartType == LineChart) {
            QPointer<ChartWidget> self(this);
            const bool changed = updateLineDataPointsState();
            if (!self)
                return;
            if (changed)
                canvas->setConfiguration(configuration);
        }
        form->setConfiguration(configuration);
    }
    // Until a computed result arrives, onControlsChanged ignores the form unless the chart is
    // halted.
    if (result.computed)
        noChartYet = false;
}

void ChartWidget::onHistogramDataComputationFinished(bool completed,
                                                     HistogramDataComputationResult result)
{
    if (!takesResult(AwaitedResult::Histogram, result.requestId))
        return;
    if (!startFinishedComputation(completed))
        return;
    configuration = result.configuration;
    resetAxisTitles = result.resetAxisTitles;
    canvas->setDataPointCount(clampedCount(result.totalDataPoints));
    if (!result.hasData) {
        const ChartAxisRange &x = activeXRange(configuration);
        qWarning("Invalid x-axis range for histogram: min=%f, max=%f", x.min, x.max);
        return;
    }
    // Titles and frequency lists are matched by position, so unequal counts could not be paired
    // and nothing is drawn.
    if (result.frequencies.size() != std::size_t(result.seriesTitles.size())) {
        qWarning("Histogram frequency count (%d) doesn't match title count (%d)",
                 int(result.frequencies.size()), int(result.seriesTitles.size()));
        return;
    }
    showChartCanvas();
    canvas->setConfiguration(configuration);
    std::vector<std::vector<int>> frequencies(result.frequencies.begin(), result.frequencies.end());
    canvas->setHistogramData(result.seriesTitles, result.binStarts, frequencies);
    form->setConfiguration(configuration);
    if (result.computed)
        noChartYet = false;
    // Cleared only after the histogram has been handed to the canvas; the earlier returns keep the
    // refit for the next request.
    histogramBinsChanged = false;
}

// Line data points --------------------------------------------------------------------------

bool ChartWidget::updateLineDataPointsState()
{
    // The first axis ranges are indexed by chart type, so this is the line chart's own X range.
    const ChartAxisRange &view = configuration.axisRanges[std::size_t(LineChart)];
    if (configuration.chartType != LineChart || !canvas || !std::isfinite(view.min)
        || !std::isfinite(view.max) || view.min > view.max)
        return false;
    // Behind a running chart computation the answer would wait for all of it; its result
    // handler decides afterwards. A second call would overwrite the first one's answer.
    if (computationRunning || lineStateLoop)
        return false;
    // Reset first, so that a wait ended without an answer reads as not completed.
    lineStateCompleted = false;
    lineStateResult = LineDataPointsStateResult();

    LineDataPointsStateRequest request;
    request.source = tableSource();
    request.configuration = configuration;
    request.plotWidth = canvas->width();
    // Line requests draw from the same counter as chart requests but are awaited in a field of
    // their own, so neither kind can be taken for the other.
    request.requestId = awaitedLineRequestId = ++requestCounter;

    QPointer<ChartWidget> self(this);
    QEventLoop loop;
    // Points at a local object and must be cleared before this method returns normally. After the
    // tab's destruction the member no longer exists, which is why the guard is tested first.
    lineStateLoop = &loop;
    connect(this, &ChartWidget::endComputeLineDataPointsStateLoopSignal, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    requestSent();
    Q_EMIT computeLineDataPointsStateSignal(request);
    loop.exec();
    // A tab destroyed during the wait ended the loop from its destructor.
    if (!self)
        return false;
    lineStateLoop = nullptr;
    disconnect(this, &ChartWidget::endComputeLineDataPointsStateLoopSignal, &loop,
               &QEventLoop::quit);
    // An undecided answer leaves the configuration untouched and counts as no change.
    if (!lineStateCompleted || !lineStateResult.decided)
        return false;
    configuration = lineStateResult.configuration;
    return lineStateResult.changed;
}

// Stores the answer before the signal ends the loop, because the waiting method reads both fields
// as soon as it resumes. An answer whose table has gone counts as not completed.
void ChartWidget::onLineDataPointsStateFinished(bool completed, LineDataPointsStateResult result)
{
    answerReceived();
    if (result.requestId != awaitedLineRequestId)
        return;
    awaitedLineRequestId = 0;
    lineStateCompleted = completed && model;
    lineStateResult = std::move(result);
    Q_EMIT endComputeLineDataPointsStateLoopSignal();
}

// Form and canvas changes -------------------------------------------------------------------

void ChartWidget::onControlsChanged(ChartConfiguration next, bool recompute)
{
    if (noChartYet && !halted)
        return;
    // Refers to the member itself, so every comparison with it has to be made before next is moved
    // into configuration further down.
    const ChartConfiguration &current = configuration;
    const bool seriesChanged = next.xColumn != current.xColumn || next.yColumns != current.yColumns
        || next.histogramColumns != current.histogramColumns;
    const bool kindChanged = next.chartType != current.chartType;

    if (next.chartType == HistogramChart) {
        const bool cumulativeChanged = next.cumulative != current.cumulative;
        const bool binsChanged = next.binCount != current.binCount
            || !(next.binWidth == current.binWidth) || next.binsByCount != current.binsByCount;
        // Range 8 serves cumulative frequencies and 7 plain ones. Switching between them drops a
        // range set by the user and returns the one now in use to its defaults.
        const auto cumulativeStep = [&next] {
            ChartAxisRange &y = next.axisRanges[next.cumulative ? 8 : 7];
            y.userSet = false;
            y.min = y.defaultMin;
            y.max = y.defaultMax;
        };
        if (binsChanged) {
            histogramBinsChanged = true;
            if (cumulativeChanged) {
                cumulativeStep();
            } else if (ChartAxisRange &y = activeYRange(next); !y.userSet) {
                y.min = y.defaultMin;
                y.max = y.defaultMax;
            }
        } else if (cumulativeChanged) {
            histogramBinsChanged = true;
            cumulativeStep();
        }
    }
    // Stacking changes how high the bars reach, so the Y range is fitted to the data again even if
    // the user had set it.
    if (next.barStacked != current.barStacked && next.chartType == BarChart) {
        next.fitRangesToData[BarChart] = true;
        activeYRange(next).userSet = false;
    }
    if (kindChanged && next.chartType == HistogramChart) {
        // An existing histogram selection is kept. An empty one is filled from the other lists
        // without repeats: X column 2 with Y columns 3, 2, 5 gives 2, 3, 5.
        if (next.histogramColumns.empty()) {
            if (next.xColumn >= 0)
                next.histogramColumns.push_back(next.xColumn);
            for (int column : next.yColumns)
                appendOnce(next.histogramColumns, column);
        }
        next.fitRangesToData[HistogramChart] = true;
        // 2 is HistogramChart's own index; 7 and 8 are the plain and cumulative frequency ranges.
        // None keeps a user setting from an earlier histogram.
        for (int range : { 2, 7, 8 })
            next.axisRanges[std::size_t(range)].userSet = false;
    }
    if (seriesChanged) {
        // The bounds check keeps a type that is not a drawable kind from indexing outside
        // fitRangesToData.
        if (next.chartType >= 0 && next.chartType < ChartConfiguration::chartKindCount)
            next.fitRangesToData[std::size_t(next.chartType)] = true;
        activeXRange(next).userSet = false;
        activeYRange(next).userSet = false;
        if (next.chartType == HistogramChart)
            next.fitRangesToData[HistogramChart] = true;
        resetAxisTitles = true;
    } else if (kindChanged) {
        resetAxisTitles = true;
    }
    const bool pointsChanged = next.lineDataPointsAllowed != current.lineDataPointsAllowed
        || next.lineShowDataPoints != current.lineShowDataPoints;
    configuration = std::move(next);

    QPointer<ChartWidget> self(this);
    if (recompute || seriesChanged || kindChanged || pointsChanged) {
        if (recompute) {
            form->setConfiguration(configuration);
            // While halted the new settings are only stored; the Render button starts the
            // computation.
            if (!halted)
                requestChartData();
            return;
        }
        // Comes before the form and the canvas are updated, because the answer may replace the
        // configuration both are about to receive.
        updateLineDataPointsState();
        if (!self)
            return;
        form->setConfiguration(configuration);
        if (!halted)
            canvas->setConfiguration(configuration);
        return;
    }
    updateLineDataPointsState();
    if (!self)
        return;
    if (!halted)
        canvas->setConfiguration(configuration);
}

// The canvas has changed the configuration itself. The line point decision may alter it once more,
// so the final version goes back to the canvas as well as to the form.
void ChartWidget::onChartConfigurationChanged(ChartConfiguration newConfiguration)
{
    configuration = std::move(newConfiguration);
    if (configuration.chartType == LineChart) {
        QPointer<ChartWidget> self(this);
        updateLineDataPointsState();
        if (!self)
            return;
    }
    form->setConfiguration(configuration);
    canvas->setConfiguration(configuration);
}

// Buttons -----------------------------------------------------------------------------------

void ChartWidget::onRefreshDataButtonClicked()
{
    if (configuration.chartType >= 0
        && configuration.chartType < ChartConfiguration::chartKindCount)
        configuration.fitRangesToData[std::size_t(configuration.chartType)] = true;
    // Also lifts a halt, so refreshing restarts a stopped chart. If the X column is missing,
    // requestChartData puts the message panel back.
    showChartCanvas();
    form->setConfiguration(configuration);
    requestChartData();
}

void ChartWidget::onComputeButtonClicked()
{
    // Both flags must be cleared first: onControlsChanged returns early when there is no chart
    // yet, and sends no request while halted.
    halted = false;
    noChartYet = false;
    onControlsChanged(form->readConfiguration(true), true);
}

void ChartWidget::onClearChartsButtonClicked()
{
    setCanceled(true);
    closeProgressDialog();
    // The tab does not wait for the worker here, so a new chart can be requested at once. Input
    // stays blocked until the old answers have come in and been counted.
    computationRunning = false;
    recomputePending = false;
    halted = false;
    awaitedResult = AwaitedResult::None;
    // Whatever is still out answers to an id nobody waits for.
    awaitedRequestId = 0;
    noChartYet = true;
    histogramBinsChanged = false;
    configuration.reset();
    resetAxisTitles = true;
    form->clearColumnLists();
    canvas->clearData();
    showMessagePanel(QT_TRANSLATE_NOOP("ChartWidget", "Please add datasets to create a chart."),
                     false);
}

void ChartWidget::onAddSelectedColumnButtonClicked()
{
    addSelectedColumns();
}

void ChartWidget::onSaveAsFileButtonClicked()
{
    runExportWindow(new ChartExportWindow(canvas, configuration.chartType, defaultExportName(),
                                          settings, this));
}

void ChartWidget::onCopyToClipboardButtonClicked()
{
    runExportWindow(new ChartExportWindow(canvas, configuration.chartType, settings, this));
}

void ChartWidget::runExportWindow(ChartExportWindow *window)
{
    // The tab may go while the window runs (its table closed); it then takes the window
    // along, and nothing of it is touched afterwards.
    const QPointer<ChartExportWindow> guard(window);
    window->exec();
    // The guard is null if the window has already gone with the tab, and deleting a null pointer
    // does nothing.
    delete guard.data();
}

QString ChartWidget::defaultExportName() const
{
    if (!model)
        return QStringLiteral("chart");
    if (!configuration.title.isEmpty())
        return configuration.title;
    QString kind;
    switch (configuration.chartType) {
    case ScatterChart:
        kind = tr("Scatter Plot");
        break;
    case LineChart:
        kind = tr("Line Chart");
        break;
    case HistogramChart:
        kind = tr("Histogram");
        break;
    case BarChart:
        kind = tr("Bar Chart");
        break;
    case PieChart:
        kind = tr("Pie Chart");
        break;
    default:
        kind = tr("Chart");
        break;
    }
    // baseName stops at the first dot: prices.csv as a line chart gives "prices - Line Chart", and
    // run.2.csv gives "run - Line Chart".
    return QStringLiteral("%1 - %2").arg(QFileInfo(model->getFileName()).baseName(), kind);
}

// Charts from the selection -----------------------------------------------------------------

bool ChartWidget::classifyColumns(const std::vector<int> &columns, int limit)
{
    for (int column : columns) {
        ColumnScan scan;
        // A limit of 0 or more scans here, up to that bound; a negative one means the whole
        // column.
        if (limit >= 0) {
            scan = scanColumnNumbers(model, column, limit);
        } else if (model) {
            // A whole column is read on the table's worker, behind its progress and Cancel.
            const std::optional<ColumnNumberKinds> kinds = model->findColumnNumberKinds(column);
            // No value means the scan gave no answer. Columns classified before this one stay in
            // the lists.
            if (!kinds)
                return false;
            scan.hasNumbers = kinds->numbers;
            scan.hasText = kinds->texts;
        }
        // The two tests are independent, so a column holding both numbers and text ends up in both
        // lists.
        if (scan.hasNumbers)
            appendOnce(numericColumns, column);
        if (scan.hasText)
            appendOnce(textColumns, column);
    }
    return true;
}

// Chooses columns and chart type from the selection but sends no request; computeAndShowChart
// works on the configuration left here.
void ChartWidget::setUpChartFromSelection(ChartType kind)
{
    configuration.reset();
    const std::vector<int> selected = model ? model->getSelectedCols(1, false) : std::vector<int>();
    // With a non-negative limit the method cannot return false, so the result needs no check.
    classifyColumns(selected, commandCellLimit);
    std::vector<int> numeric;
    std::vector<int> text;
    std::vector<int> textOnly;
    for (int column : selected) {
        const bool isNumeric = containsValue(numericColumns, column);
        if (isNumeric)
            numeric.push_back(column);
        if (containsValue(textColumns, column)) {
            text.push_back(column);
            if (!isNumeric)
                textOnly.push_back(column);
        }
    }
    ChartConfiguration &config = configuration;
    // Text labels with numbers: text column 1 and numeric columns 2 and 3 give X = 1 and Y = 2, 3.
    // The chart is a line if the X column reads as dates and a bar chart otherwise.
    if (!numeric.empty() && !textOnly.empty()) {
        config.xColumn = textOnly.front();
        config.yColumns = numeric;
        config.chartType = isDateKind(detectColumnDateTimeFormat(model, config.xColumn, -1))
            ? LineChart
            : BarChart;
    } else if (numeric.size() >= 2) {
        config.chartType = ScatterChart;
        config.xColumn = numeric.front();
        config.yColumns.assign(numeric.begin() + 1, numeric.end());
    } else if (numeric.size() == 1) {
        // A single numeric column is drawn as Y values without an X column.
        config.chartType = LineChart;
        config.xColumn = -1;
        config.yColumns = numeric;
    } else if (!text.empty()) {
        // Reached only when no selected column holds numbers. One column gives a bar chart without
        // Y columns; with more, the first becomes X and the rest Y.
        config.xColumn = text.front();
        for (auto it = text.begin() + 1; it != text.end(); ++it)
            if (*it != config.xColumn)
                appendOnce(config.yColumns, *it);
        if (text.size() == 1)
            config.chartType = BarChart;
        else
            config.chartType
                = isDateKind(detectColumnDateTimeFormat(model, config.xColumn, commandCellLimit))
                ? LineChart
                : BarChart;
    }
    // Filled whatever type was chosen, so a histogram asked for by kind already has its columns.
    config.histogramColumns = numeric;
    // A named kind replaces only the chart type; the columns picked above stay as they are.
    if (kind != UnnamedChartType)
        config.chartType = kind;
    resetAxisTitles = true;
}

void ChartWidget::computeAndShowChart()
{
    requestChartData();
    form->setConfiguration(configuration);
    // Covers the case where no request went out, such as a missing X column. Otherwise the result
    // handler configures the canvas when the answer arrives.
    if (!computationRunning && !halted)
        canvas->setConfiguration(configuration);
}

void ChartWidget::addSelectedColumns()
{
    const bool histogram = configuration.chartType == HistogramChart;
    std::vector<int> inUse;
    // Columns already in the chart are skipped, so adding the same selection twice changes nothing
    // the second time.
    if (histogram) {
        inUse = configuration.histogramColumns;
    } else {
        if (configuration.xColumn >= 0)
            inUse.push_back(configuration.xColumn);
        inUse.insert(inUse.end(), configuration.yColumns.begin(), configuration.yColumns.end());
    }
    std::vector<int> added;
    if (model)
        for (int column : model->getSelectedCols(1, false))
            if (!containsValue(inUse, column))
                added.push_back(column);
    if (added.empty())
        return;
    // This may take a while and can be cancelled. It runs before the configuration is touched, so
    // giving up leaves the chart as it was.
    if (!classifyColumns(added, -1))
        return;
    if (histogram) {
        configuration.histogramColumns.insert(configuration.histogramColumns.end(), added.begin(),
                                              added.end());
    } else {
        // The first new column fills a missing X: adding 4, 5, 6 without an X column gives X = 4
        // and Y = 5, 6. With X already set, all three become Y columns.
        auto next = added.begin();
        if (configuration.xColumn < 0)
            configuration.xColumn = *next++;
        configuration.yColumns.insert(configuration.yColumns.end(), next, added.end());
    }
    // New columns can lie outside the current axis ranges, so the ranges are marked to be fitted
    // to the data again.
    if (configuration.chartType >= 0
        && configuration.chartType < ChartConfiguration::chartKindCount)
        configuration.fitRangesToData[std::size_t(configuration.chartType)] = true;
    resetAxisTitles = true;
    form->setConfiguration(configuration);
    requestChartData();
    form->setConfiguration(configuration);
}
