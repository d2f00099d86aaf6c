#pragma once

#include "charts/chartconfiguration.h"
#include "charts/chartseries.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

// Histogram bins and what counting into them needs. Pure functions of what they are given, so
// the worker and its tests share them.
namespace ChartHistogram {

// The bin-count field's largest value. More bins than this, asked for by a narrow width over
// a wide range, would cost memory per series and say nothing more on a chart.
inline constexpr int maxBinCount = 1000;

struct HistogramBins
{
    double start = 0;
    double end = 0;
    // The width that counting divides by, held at float precision as the starts are.
    double width = 0;
    int count = 0;
    // The settings asked for more than maxBinCount bins and got maxBinCount wider ones.
    bool capped = false;
    std::vector<float> starts;
};

// Bins over start .. end by the configuration's binsByCount, binCount and binWidth. False when
// the range is empty, reversed or not finite, or when the count or the width is not above 0.
bool makeHistogramBins(double start, double end, const ChartConfiguration &settings,
                       HistogramBins &bins);

// The bin a value counts in, or -1: NaN and values outside start <= v < end never count, and
// a value that rounds past the last bin falls into it.
inline int binOf(const HistogramBins &bins, float value)
{
    const double v = value;
    if (!(v >= bins.start && v < bins.end))
        return -1;
    const int bin = int((v - bins.start) / bins.width);
    return bin >= bins.count ? bins.count - 1 : bin;
}

// The finite extremes of the series, each side moved out by a twentieth of the span (by 1
// when the span is 0); exactly 0 .. 100 when there is no finite value.
void dataRange(const ChartSeries::SeriesRefs &series, double &min, double &max);

// The largest count of one bin, or with cumulative the largest running total from the first
// bin.
qint64 largestCount(const std::vector<qint32> &counts, bool cumulative);

// The top of the frequency axis over a largest count m: m plus a twentieth, at least 1,
// rounded up; 10 when nothing was counted.
double frequencyTop(qint64 largest);

} // namespace ChartHistogram
