/*
 * Runs the chart tab's three kinds of job, each as a slot that takes a request by value, fills a
 * result and emits one finished signal. The table scans themselves are computeSeries,
 * computeHistogram and countLinePointsInView; the slots wrap them, turn exceptions into a
 * cancelled outcome and stamp the request id that the tab matches answers by. The type names are
 * registered while the program starts, ahead of queued deliveries that need them.
 */
#include "charts/chartwidgetworker.h"

#include <QtDebug>

#include <cmath>
#include <exception>

namespace {

// The comma expression makes the registration run during static initialisation; the constant
// itself carries no information.
const bool metaTypesRegistered = (registerChartWidgetWorkerMetaTypes(), true);

} // namespace

void registerChartWidgetWorkerMetaTypes()
{
    // A function-local static is initialised once even with several threads calling, so repeated
    // calls cost only a check.
    static const bool once = [] {
        registerChartConfigurationMetaType();
        qRegisterMetaType<ChartDataComputationRequest>("ChartDataComputationRequest");
        qRegisterMetaType<ChartDataComputationResult>("ChartDataComputationResult");
        qRegisterMetaType<HistogramDataComputationRequest>("HistogramDataComputationRequest");
        qRegisterMetaType<HistogramDataComputationResult>("HistogramDataComputationResult");
        qRegisterMetaType<LineDataPointsStateRequest>("LineDataPointsStateRequest");
        qRegisterMetaType<LineDataPointsStateResult>("LineDataPointsStateResult");
        return true;
    }();
    Q_UNUSED(once);
}

void ChartWidgetWorker::computeChartData(ChartDataComputationRequest request)
{
    ChartDataComputationResult result;
    result.configuration = std::move(request.configuration);
    result.resetAxisTitles = request.resetAxisTitles;
    // Held for the whole job, so the source outlives every read of it.
    const std::shared_ptr<const ChartTableSource> source = std::move(request.source);
    bool completed = true;
    if (source) {
        try {
            completed = computeSeries(*source, result);
        } catch (const std::exception &error) {
            // Out of memory on a huge table: the job ends as a cancelled one would.
            qWarning("Chart data computation failed: %s", error.what());
            completed = false;
        }
    }
    // A cancelled or failed job may have filled half the result, so everything is dropped. Without
    // a source nothing is computed, yet the job still counts as completed.
    if (!completed)
        result = ChartDataComputationResult();
    // Set after the reset above, which would wipe it; a cancelled answer must carry its id too.
    result.requestId = request.requestId;
    Q_EMIT chartDataComputationFinishedSignal(completed, result);
}

void ChartWidgetWorker::computeHistogramData(HistogramDataComputationRequest request)
{
    HistogramDataComputationResult result;
    result.configuration = std::move(request.configuration);
    result.resetAxisTitles = request.resetAxisTitles;
    const std::shared_ptr<const ChartTableSource> source = std::move(request.source);
    bool completed = true;
    if (source) {
        try {
            completed = computeHistogram(*source, request.refitFrequencyRange, result);
        } catch (const std::exception &error) {
            qWarning("Histogram data computation failed: %s", error.what());
            completed = false;
        }
    }
    if (!completed)
        result = HistogramDataComputationResult();
    result.requestId = request.requestId;
    Q_EMIT histogramDataComputationFinishedSignal(completed, result);
}

void ChartWidgetWorker::computeLineDataPointsState(LineDataPointsStateRequest request)
{
    LineDataPointsStateResult result;
    result.configuration = std::move(request.configuration);
    result.requestId = request.requestId;
    const std::shared_ptr<const ChartTableSource> source = std::move(request.source);
    ChartConfiguration &config = result.configuration;
    const ChartAxisRange &view = config.axisRanges[std::size_t(LineChart)];
    // With no line chart, usable view or plot width there is nothing to judge: the answer is
    // completed, but decided is not set.
    if (!source || config.chartType != LineChart || !std::isfinite(view.min)
        || !std::isfinite(view.max) || view.min > view.max || request.plotWidth <= 0) {
        Q_EMIT lineDataPointsStateFinishedSignal(true, result);
        return;
    }
    startProgressTimer();
    progressPlan = ProgressPlan();
    qint64 points = 0;
    bool counted = false;
    try {
        // An exception leaves counted false and so ends in the same answer as a cancellation.
        counted = countLinePointsInView(*source, config, points);
    } catch (const std::exception &error) {
        qWarning("Line data points computation failed: %s", error.what());
    }
    if (!counted) {
        LineDataPointsStateResult canceled;
        canceled.requestId = request.requestId;
        Q_EMIT lineDataPointsStateFinishedSignal(false, canceled);
        return;
    }
    // In 64 bits: twice a width near the int32 limit does not fit in one.
    qint64 threshold = 2 * qint64(request.plotWidth) / 3;
    // Two points per three pixels are allowed, at least one: a width of 600 gives 400, a width of
    // 1 gives 0 and is raised to 1.
    if (threshold < 2)
        threshold = 1;
    const bool wasAllowed = config.lineDataPointsAllowed;
    const bool wasShown = config.lineShowDataPoints;
    if (points > threshold) {
        // The choice is saved only on the change from allowed to not allowed. On a second crowded
        // view lineShowDataPoints is already false, and saving it would lose a choice of true that
        // zooming in should bring back.
        if (config.lineDataPointsAllowed)
            config.lineShowDataPointsChoice = config.lineShowDataPoints;
        config.lineShowDataPoints = false;
        config.lineDataPointsAllowed = false;
    } else {
        config.lineShowDataPoints = config.lineShowDataPointsChoice;
        config.lineDataPointsAllowed = true;
    }
    result.decided = true;
    result.changed
        = config.lineDataPointsAllowed != wasAllowed || config.lineShowDataPoints != wasShown;
    Q_EMIT lineDataPointsStateFinishedSignal(true, result);
}
