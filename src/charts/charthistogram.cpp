/*
 * Turns a value range into histogram bins and sizes the frequency axis above their counts.
 * dataRange() finds a range that makeHistogramBins() can divide; once the values are counted,
 * largestCount() feeds frequencyTop(). Nothing is kept between calls.
 */
#include "charts/charthistogram.h"

#include <algorithm>

namespace ChartHistogram {

bool makeHistogramBins(double start, double end, const ChartConfiguration &settings,
                       HistogramBins &bins)
{
    bins = HistogramBins();
    const double span = end - start;
    // Written as a negation so that NaN at either end is refused too.
    if (!(start < end) || !std::isfinite(span))
        return false;
    double count = 0;
    float width = 0;
    bool capped = false;
    if (settings.binsByCount) {
        if (settings.binCount <= 0)
            return false;
        capped = settings.binCount > maxBinCount;
        count = std::min(settings.binCount, maxBinCount);
        width = float(span / count);
    } else {
        width = float(settings.binWidth);
        if (!(width > 0) || !std::isfinite(width))
            return false;
        // In double: a narrow width over a wide range gives more bins than an int holds.
        count = std::ceil(span / double(width));
        if (!(count > 0))
            return false;
        // A width of 1 over 0 .. 5000 asks for 5000 bins and gets 1000 of width 5.
        if (count > maxBinCount) {
            capped = true;
            count = maxBinCount;
            width = float(span / count);
        }
    }
    // A span too small for a float width leaves nothing to divide by.
    if (!(width > 0) || !std::isfinite(width))
        return false;
    bins.start = start;
    bins.end = end;
    bins.width = width;
    bins.count = int(count);
    bins.capped = capped;
    bins.starts.resize(std::size_t(bins.count));
    // Each start is computed from its index, so rounding errors don't add up along the bins.
    for (int i = 0; i < bins.count; ++i)
        bins.starts[std::size_t(i)] = float(start + i * bins.width);
    return true;
}

void dataRange(const ChartSeries::SeriesRefs &series, double &min, double &max)
{
    if (!ChartSeries::finiteExtremes(series, min, max)) {
        min = 0;
        max = 100;
        return;
    }
    ChartSeries::widenByTwentieth(min, max);
}

qint64 largestCount(const std::vector<qint32> &counts, bool cumulative)
{
    qint64 largest = 0;
    qint64 total = 0;
    for (const qint32 count : counts) {
        // Counts 3, 5, 2 give 5, or 10 when cumulative.
        total = cumulative ? total + count : count;
        largest = std::max(largest, total);
    }
    return largest;
}

double frequencyTop(qint64 largest)
{
    if (largest < 1)
        return 10;
    const double m = double(largest);
    // A count of 50 gives 52.5, rounded up to 53; 7 gives 8.
    return std::ceil(m + std::max(0.05 * m, 1.0));
}

} // namespace ChartHistogram
