#pragma once

#include "charts/chartdatacomputationrequest.h"
#include "charts/chartdatacomputationresult.h"
#include "charts/histogramdatacomputationrequest.h"
#include "charts/histogramdatacomputationresult.h"
#include "charts/linedatapointsstaterequest.h"
#include "charts/linedatapointsstateresult.h"
#include "core/worker.h"

// The chart tab's background computations. It keeps nothing between requests: each slot
// works on the request it is given, reads the table only through the request's source, and
// emits its finished signal exactly once, false with a default result when cancelled.
class ChartWidgetWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

Q_SIGNALS:
    void chartDataComputationFinishedSignal(bool completed, ChartDataComputationResult result);
    void histogramDataComputationFinishedSignal(bool completed,
                                                HistogramDataComputationResult result);
    void lineDataPointsStateFinishedSignal(bool completed, LineDataPointsStateResult result);

public Q_SLOTS:
    void computeChartData(ChartDataComputationRequest request);
    void computeHistogramData(HistogramDataComputationRequest request);
    void computeLineDataPointsState(LineDataPointsStateRequest request);

private:
    // The series of a chart into result; false when the job was cancelled.
    bool computeSeries(const ChartTableSource &source, ChartDataComputationResult &result);
    // The bins and counts of a histogram into result; false when the job was cancelled.
    bool computeHistogram(const ChartTableSource &source, bool refitFrequencyRange,
                          HistogramDataComputationResult &result);
    // The line chart's points inside its X range, into count; false when cancelled.
    bool countLinePointsInView(const ChartTableSource &source, const ChartConfiguration &config,
                               qint64 &count);
};

// Registers the six request and result names for queued connections; safe to call again.
void registerChartWidgetWorkerMetaTypes();
