#include "charts/chartwidgetworker.h"

#include <QtDebug>

#include <exception>

namespace {

const bool metaTypesRegistered = (registerChartWidgetWorkerMetaTypes(), true);

} // namespace

void registerChartWidgetWorkerMetaTypes()
{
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
    if (!completed)
        result = ChartDataComputationResult();
    Q_EMIT chartDataComputationFinishedSignal(completed, result);
}

// Until the histogram computation arrives, a request completes with nothing computed.
void ChartWidgetWorker::computeHistogramData(HistogramDataComputationRequest request)
{
    HistogramDataComputationResult result;
    result.configuration = std::move(request.configuration);
    result.resetAxisTitles = request.resetAxisTitles;
    Q_EMIT histogramDataComputationFinishedSignal(true, result);
}

// Until the data-point decision arrives, a request completes undecided and unchanged.
void ChartWidgetWorker::computeLineDataPointsState(LineDataPointsStateRequest request)
{
    LineDataPointsStateResult result;
    result.configuration = std::move(request.configuration);
    Q_EMIT lineDataPointsStateFinishedSignal(true, result);
}
