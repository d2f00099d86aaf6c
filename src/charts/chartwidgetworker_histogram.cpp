/*
 * Computes a histogram in two counting passes. The columns are parsed, a first pass over the
 * visible series finds the tallest bar, the axis ranges are settled from it, and a second pass
 * fills the frequencies with the bins that are drawn. The bins are built anew between the passes,
 * because the X range on show may differ from the range of the data.
 */
#include "charts/charthistogram.h"
#include "charts/chartrows.h"
#include "charts/chartseries.h"
#include "charts/chartwidgetworker.h"

#include <cmath>

using namespace ChartHistogram;
using namespace ChartRows;
using namespace ChartSeries;

namespace {

// Counts one series into the bins, each pool block into counts of its own, added up after.
bool countIntoBins(Worker &worker, const Series &values, const HistogramBins &bins,
                   std::vector<qint32> &counts)
{
    counts.assign(std::size_t(bins.count), 0);
    const int n = int(values.size());
    // Blocks write only to their own vector, so the counting needs no lock; the price is one set
    // of bins per block.
    std::vector<std::vector<qint32>> partial(std::size_t(rowBlockCount(n)),
                                             std::vector<qint32>(std::size_t(bins.count), 0));
    if (!forEachRowInBlocks(worker, n, CancelCheck::EveryLook, [&](int block, int j) {
            const int bin = binOf(bins, values[std::size_t(j)]);
            // A negative bin marks a value outside the bins, which is left uncounted.
            if (bin >= 0)
                ++partial[std::size_t(block)][std::size_t(bin)];
        }))
        return false;
    for (const std::vector<qint32> &part : partial) {
        for (std::size_t b = 0; b < counts.size(); ++b)
            counts[b] += part[b];
    }
    return true;
}

// Blank titles are skipped so that no stray commas appear: " Height", "" and "Width " give
// "Height, Width".
QString joinedTitles(const QStringList &titles)
{
    QStringList names;
    for (const QString &title : titles) {
        const QString name = title.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

bool ChartWidgetWorker::computeHistogram(const ChartTableSource &source, bool refitFrequencyRange,
                                         HistogramDataComputationResult &result)
{
    ChartConfiguration &config = result.configuration;
    startProgressTimer();
    progressPlan = ProgressPlan();
    // Three boundaries separate four steps: parsing, finding the range, the first count and the
    // final count.
    progressPlan.stepBoundaries = { 35, 50, 75 };

    for (const int column : config.histogramColumns)
        result.seriesTitles.append(source.columnName(column));
    std::vector<ColumnTexts> texts;
    texts.reserve(config.histogramColumns.size());
    for (const int column : config.histogramColumns)
        texts.push_back(source.columnTexts(column));
    if (isCanceled())
        return false;

    progressPlan.nextProgressStep();
    const int h = source.headerRowCount();
    const int n = std::max(source.visibleRowCount() - h, 0);
    SeriesList series;
    const bool parsed = parseColumns(*this, texts, h, n, source.numberFormat(), series);
    // Emptied before the outcome is checked, so the texts are not held during the counting.
    texts.clear();
    if (!parsed)
        return false;
    result.totalDataPoints = countVisibleValues(series, config.hiddenHistogramSeries);

    progressPlan.nextProgressStep();
    const SeriesRefs shown = visibleSeries(series, config.hiddenHistogramSeries);
    double low = 0;
    double high = 100;
    dataRange(shown, low, high);

    progressPlan.nextProgressStep();
    HistogramBins bins;
    // Without bins the job still ends as completed, but hasData and computed are left unset.
    if (!makeHistogramBins(low, high, config, bins))
        return true;
    qint64 largest = 0;
    std::vector<qint32> counts;
    for (const Series *values : shown) {
        // The counts vector is reused between series, as countIntoBins resets it first.
        if (!countIntoBins(*this, *values, bins, counts))
            return false;
        largest = std::max(largest, largestCount(counts, config.cumulative));
    }

    const double top = frequencyTop(largest);
    bool &fit = config.fitRangesToData[std::size_t(HistogramChart)];
    // Copied because fit is a reference into the configuration and is cleared below, while the
    // choice of the final bin range still depends on it.
    const bool fitted = fit;
    if (fit) {
        setAxisRanges(config, low, high, 0, top);
        fit = false;
    } else if (refitFrequencyRange) {
        // The defaults follow the new data in any case, but a frequency range the user has set
        // stays on show.
        ChartAxisRange &y = activeYRange(config);
        y.defaultMin = 0;
        y.defaultMax = top;
        if (!y.userSet) {
            y.min = 0;
            y.max = top;
        }
    }

    progressPlan.nextProgressStep();
    // Without fitting the bins span what the user sees, whatever the data cover.
    if (!fitted) {
        low = activeXRange(config).min;
        high = activeXRange(config).max;
    }
    if (!makeHistogramBins(low, high, config, bins))
        return true;
    // The setting that was not chosen is derived from the other: 10 bins over 0 to 50 give a width
    // of 5.
    if (config.binsByCount)
        config.binWidth = (high - low) / bins.count;
    else
        config.binCount = bins.count;
    // The settings asked for more bins than the form allows: it shows what was drawn instead.
    if (bins.capped) {
        config.binCount = bins.count;
        config.binWidth = (high - low) / bins.count;
    }

    // Hidden series are counted too, so an index into frequencies matches the one into
    // seriesTitles; only the axis top is taken from visible series alone.
    result.frequencies.resize(series.size());
    for (std::size_t s = 0; s < series.size(); ++s) {
        if (!countIntoBins(*this, series[s], bins, result.frequencies[s]))
            return false;
    }

    applyAxisTitles(config, result.resetAxisTitles, joinedTitles(result.seriesTitles),
                    result.seriesTitles);
    result.binStarts = std::move(bins.starts);
    result.hasData = true;
    result.computed = true;
    updateProgress(1);
    return true;
}
