#pragma once

#include "columntools/columntoolshistogramrequest.h"
#include "columntools/columntoolshistogramresult.h"
#include "core/worker.h"

#include <memory>
#include <utility>
#include <vector>

class QMutex;

// Computes the histogram of a whole column on a thread of its own, one worker per request:
// every data row below the header rows is read as a number, hidden and filtered-out rows
// included, and the numbers are counted into 28 equal bins over the padded view range.
class ColumnToolsHistogramWorker : public Worker
{
    Q_OBJECT

public:
    ColumnToolsHistogramWorker(std::shared_ptr<bool> cancelFlag,
                               std::shared_ptr<QMutex> cancelMutex);

    static void registerMetaTypes();

    // The view range of a value range: 5 % of the span added at both ends (of the largest
    // magnitude, at least 1, for an empty span), or one either side when that fails.
    static std::pair<double, double> padRange(double low, double high);
    // Widens a view so that the request's set bounds lie inside it, never on an end.
    static void widenViewForBounds(const ColumnToolsHistogramRequest &request, double &viewLow,
                                   double &viewHigh);
    // The bin of value v, or -1 when v lies outside the view; viewMax falls into the last bin.
    static int binIndex(double v, double viewMin, double viewMax, double width);
    // The binning rule over a list of numbers, into result's bins and largest count.
    static void binNumbers(const std::vector<double> &numbers, double viewMin, double viewMax,
                           ColumnToolsHistogramResult &result);

public Q_SLOTS:
    void computeHistogram(ColumnToolsHistogramRequest request);

Q_SIGNALS:
    // completed is false when the request was cancelled.
    void histogramComputed(bool completed, ColumnToolsHistogramResult result);
};
