/*
 * Holds the chart's data, configuration and colours and decides what a change to them makes stale.
 * The data setters check sizes, store their input and end in finishDataChange, which renews the
 * plot colours, drops the old drawing and asks for a repaint. setConfiguration compares the new
 * view with the current one before replacing it, so that only the affected caches, layout and
 * drawing are renewed. The colour setters return early on an equal value and otherwise follow the
 * same path before they signal. The last methods answer questions about the current axis ranges,
 * such as which data point lies under a pixel.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "core/utilities_colors.h"
#include "core/utilities_settingenums.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

using ChartAxes::xAxis;
using ChartAxes::yAxis;

namespace {

// A queued connection copies its arguments by their registered type, which startPlotRenderSignal
// needs if it is to carry the request to another thread.
const int chartRenderRequestMetaTypeId
    = qRegisterMetaType<ChartRenderRequest>("ChartRenderRequest");

bool sameRange(const ChartAxisRange &a, const ChartAxisRange &b)
{
    // The comparison is exact, and a range holding NaN never equals itself, so it counts as
    // changed each time.
    return a.min == b.min && a.max == b.max;
}

bool sameDateSettings(const ChartConfiguration &a, const ChartConfiguration &b)
{
    return a.xIsDateTime == b.xIsDateTime && a.xDateTimeKind == b.xDateTimeKind
        && a.xDateTimeFormat == b.xDateTimeFormat && a.xDateTimeOrigin == b.xDateTimeOrigin
        && a.xDateTimeUnit == b.xDateTimeUnit;
}

// NaN stands for "no default", so two NaNs are the same default.
bool sameDefault(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameDefaults(const ChartAxisRange &a, const ChartAxisRange &b)
{
    return sameDefault(a.defaultMin, b.defaultMin) && sameDefault(a.defaultMax, b.defaultMax);
}

// Switches off the ticks and grid lines that bar, histogram and pie charts do not use. It runs
// before the comparison in setConfiguration, so once the stored configuration is normalised too, a
// difference in these switches alone causes no redraw.
void normalise(ChartConfiguration &c)
{
    if (c.chartType == ChartAxes::Bar || c.chartType == ChartAxes::Histogram) {
        xAxis(c).showTicks = false;
        xAxis(c).showGrid = false;
    } else if (c.chartType == ChartAxes::Pie) {
        xAxis(c).showTicks = false;
        yAxis(c).showTicks = false;
        yAxis(c).showGrid = false;
    }
}

} // namespace

Chart::Chart(QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(chartRenderRequestMetaTypeId);
    registerChartConfigurationMetaType();
    updatePlotLayout();
    setupRenderThread();
}

void Chart::setData(const QStringList &yTitles, const QStringList &labels,
                    const std::vector<std::vector<float>> &yData)
{
    // Without one title for each series the whole call is refused, and the previous data stays as
    // it was.
    if (yData.size() != size_t(yTitles.size())) {
        qWarning("Y title and data list size mismatch");
        return;
    }
    xLabels = labels;
    xValues.clear();
    seriesTitles.clear();
    seriesValues.clear();
    for (size_t i = 0; i < yData.size(); ++i) {
        // A series of the wrong length is dropped together with its title, which keeps
        // seriesTitles and seriesValues parallel and makes the row access below valid for each
        // stored series.
        if (yData[i].size() != size_t(labels.size())) {
            qWarning("X and Y data size mismatch for %s",
                     yTitles[qsizetype(i)].toLocal8Bit().constData());
            continue;
        }
        seriesTitles.append(yTitles[qsizetype(i)]);
        seriesValues.push_back(yData[i]);
    }
    categories.clear();
    categoryValues.assign(seriesValues.size(), {});
    if (!labels.isEmpty() && !seriesValues.empty()) {
        // Summed in double and narrowed to float once per category, so that rounding does not
        // build up over many rows.
        std::vector<double> sums(seriesValues.size(), 0.0);
        qsizetype groupStart = 0;
        // Ends the run of equal labels that began at groupStart and sets the sums back for the
        // next one. Labels A, A, B, A with values 1, 2, 3, 4 give the categories A, B, A with 3,
        // 3, 4: a label that returns later starts a new category.
        const auto closeGroup = [&]() {
            categories.append(labels[groupStart]);
            for (size_t s = 0; s < sums.size(); ++s) {
                categoryValues[s].push_back(float(sums[s]));
                sums[s] = 0;
            }
        };
        for (qsizetype row = 0; row < labels.size(); ++row) {
            if (labels[row] != labels[groupStart]) {
                closeGroup();
                groupStart = row;
            }
            for (size_t s = 0; s < sums.size(); ++s)
                sums[s] += seriesValues[s][size_t(row)];
        }
        // The loop closes a run only when the next label differs, so the last run is still open
        // here. The check for empty labels above guarantees that there is one.
        closeGroup();
    }
    finishDataChange();
}

void Chart::setData(const QStringList &yTitles, const std::vector<float> &x,
                    const std::vector<std::vector<float>> &yData)
{
    if (yData.size() != size_t(yTitles.size())) {
        qWarning("Y title and data list size mismatch");
        return;
    }
    xValues = x;
    // Labels and categories from an earlier bar or pie call would not belong to these rows.
    xLabels.clear();
    categories.clear();
    categoryValues.clear();
    seriesTitles.clear();
    seriesValues.clear();
    for (size_t i = 0; i < yData.size(); ++i) {
        if (yData[i].size() != xValues.size()) {
            qWarning("X and Y data size mismatch for %s",
                     yTitles[qsizetype(i)].toLocal8Bit().constData());
            continue;
        }
        seriesTitles.append(yTitles[qsizetype(i)]);
        seriesValues.push_back(yData[i]);
    }
    finishDataChange();
}

void Chart::setHistogramData(const QStringList &yTitles, const std::vector<float> &bins,
                             const std::vector<std::vector<int>> &binFrequencies)
{
    if (binFrequencies.size() != size_t(yTitles.size())) {
        qWarning("Y title and frequencies list size mismatch");
        return;
    }
    histogramBins = bins;
    seriesTitles.clear();
    frequencies.clear();
    for (size_t i = 0; i < binFrequencies.size(); ++i) {
        // Each bin needs exactly one frequency; as in setData, a series that does not fit is left
        // out with its title while the others are kept.
        if (binFrequencies[i].size() != bins.size()) {
            qWarning("Bins and frequencies size mismatch for %s: expected %d frequencies to "
                     "match %d bins, got %d",
                     yTitles[qsizetype(i)].toLocal8Bit().constData(), int(bins.size()),
                     int(bins.size()), int(binFrequencies[i].size()));
            continue;
        }
        seriesTitles.append(yTitles[qsizetype(i)]);
        frequencies.push_back(binFrequencies[i]);
    }
    finishDataChange();
}

void Chart::finishDataChange()
{
    recomputePlotColors();
    // The hints say how the coming render is to be shown, so they are set before
    // resetRenderState(true) asks for it.
    setDataChangeHints();
    resetRenderState(true);
    update();
}

void Chart::clearData()
{
    xValues.clear();
    xLabels.clear();
    categories.clear();
    histogramBins.clear();
    seriesTitles.clear();
    seriesValues.clear();
    categoryValues.clear();
    frequencies.clear();
    sliceColors.clear();
    dataPointCount = 0;
    // With no data left there is nothing to render again, hence false; the update then repaints
    // the empty chart.
    resetRenderState(false);
    update();
}

void Chart::setConfiguration(ChartConfiguration newConfig)
{
    normalise(newConfig);
    // These are references into config and newConfig, not copies. Every comparison must be
    // finished before config is assigned below; after that oldX and oldY would show the new values
    // and no change would be found.
    const ChartAxisRange &oldX = xAxis(config);
    const ChartAxisRange &oldY = yAxis(config);
    const ChartAxisRange &newX = xAxis(newConfig);
    const ChartAxisRange &newY = yAxis(newConfig);
    const bool datesChanged = !sameDateSettings(config, newConfig);
    const bool axesChanged = !sameRange(oldX, newX) || !sameRange(oldY, newY) || datesChanged
        || oldX.showTicks != newX.showTicks || oldX.showGrid != newX.showGrid
        || oldY.showTicks != newY.showTicks || oldY.showGrid != newY.showGrid
        || oldX.title != newX.title || oldY.title != newY.title;
    bool legendChanged = config.showLegend != newConfig.showLegend;
    // The equation and R switches affect the legend only for their own chart type, so a change to
    // the other type's switches is not a legend change.
    if (newConfig.chartType == ChartAxes::Scatter)
        legendChanged = legendChanged || config.scatterShowEquation != newConfig.scatterShowEquation
            || config.scatterShowR != newConfig.scatterShowR;
    if (newConfig.chartType == ChartAxes::Line)
        legendChanged = legendChanged || config.lineShowEquation != newConfig.lineShowEquation
            || config.lineShowR != newConfig.lineShowR;
    const bool plotOptionChanged = config.scatterShowLine != newConfig.scatterShowLine
        || config.lineShowLine != newConfig.lineShowLine;
    const bool titleChanged = config.title != newConfig.title;
    const bool typeChanged = config.chartType != newConfig.chartType;
    const bool xDefaultsChanged = !sameDefaults(oldX, newX);
    const bool yDefaultsChanged = !sameDefaults(oldY, newY);

    config = std::move(newConfig);

    // A new range alone, as after a pan or zoom, leaves the tick caches marked valid; a new chart
    // type, new defaults or, for X, new date settings do not.
    if (typeChanged || datesChanged || xDefaultsChanged)
        xTickCache.valid = false;
    if (typeChanged || yDefaultsChanged)
        yTickCache.valid = false;
    // Runs on every call because the number of yColumns in the configuration helps decide how many
    // colours are needed.
    recomputePlotColors();
    if (legendChanged || titleChanged || axesChanged)
        updatePlotLayout();
    if (legendChanged || plotOptionChanged || typeChanged || axesChanged || titleChanged) {
        // A hintDelay of 0 or more means that the hints for this change are already set; they are
        // kept, and the data change hints fill in only when there are none.
        if (typeChanged && hintDelay < 0)
            setDataChangeHints();
        resetRenderState(true);
        update();
    }
}

void Chart::setNumberFormat(NumberFormatType format)
{
    // DOT_DECIMAL writes 1,234.5 and any other format 1.234,5, so the two characters never
    // coincide.
    const char decimal = format == DOT_DECIMAL ? '.' : ',';
    const char group = format == DOT_DECIMAL ? ',' : '.';
    if (decimal == decimalChar && group == groupChar)
        return;
    decimalChar = decimal;
    groupChar = group;
    resetRenderState(true);
    update();
}

void Chart::setDataPointCount(qint64 count)
{
    count = std::max<qint64>(count, 0);
    if (count == dataPointCount)
        return;
    dataPointCount = count;
    // The arguments ask for a render without delay that keeps no old image and shows neither
    // progress nor a snapshot. When the render thread is not in use, the render state is only
    // reset.
    if (shouldUseRenderThreadNow())
        schedulePlotRender(0, false, false, false);
    else
        resetRenderState(false);
}

void Chart::recomputePlotColors()
{
    // The largest of these counts is taken because the lists are filled by different setters: a
    // histogram has no seriesValues of its own, and there can be more categories than series. With
    // 2 series and 7 categories 7 colours are made.
    const size_t n = std::max({ size_t(seriesTitles.size()), size_t(categories.size()),
                                seriesValues.size(), frequencies.size(), config.yColumns.size() });
    plotColors.clear();
    if (n == 0)
        return;
    const QList<QColor> colors = Utilities::generatePlotColors(
        m_initialPlotColor, int(n), Utilities::stringToPlotColorMode(m_plotColorMode),
        m_plotColorEndColor);
    plotColors.assign(colors.begin(), colors.end());
}

bool Chart::hasData() const
{
    // Only the lists of the current type count: after a setData call with labels xValues is empty,
    // so a line chart has no data even though seriesValues is filled.
    switch (config.chartType) {
    case ChartAxes::Scatter:
    case ChartAxes::Line:
        return !xValues.empty() && !seriesValues.empty();
    case ChartAxes::Histogram:
        return !histogramBins.empty() && !frequencies.empty();
    case ChartAxes::Bar:
    case ChartAxes::Pie:
        return !categories.isEmpty() && !categoryValues.empty();
    default:
        return false;
    }
}

void Chart::setInitialPlotColor(const QColor &color)
{
    // A style sheet can write the same colour again; without this check each such write would
    // throw away a finished render.
    if (color == m_initialPlotColor)
        return;
    m_initialPlotColor = color;
    recomputePlotColors();
    resetRenderState(true);
    update();
    // Emitted last, so that a receiver reading plotColorList already finds the new colours.
    Q_EMIT initialPlotColorChangedSignal();
}

void Chart::setPlotColorMode(const QString &mode)
{
    // The round trip through the enum brings the text to one spelling, so two inputs that mean the
    // same mode compare equal and cause no new render.
    const QString normalised
        = Utilities::plotColorModeToString(Utilities::stringToPlotColorMode(mode));
    if (normalised == m_plotColorMode)
        return;
    m_plotColorMode = normalised;
    recomputePlotColors();
    // A large plot's picture carries the old colours.
    resetRenderState(true);
    update();
    Q_EMIT plotColorModeChangedSignal();
}

void Chart::setPlotColorEndColor(const QColor &color)
{
    if (color == m_plotColorEndColor)
        return;
    m_plotColorEndColor = color;
    recomputePlotColors();
    // A large plot's picture carries the old colours.
    resetRenderState(true);
    update();
    Q_EMIT plotColorEndColorChangedSignal();
}

void Chart::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    // The text colour plays no part in the series palette, so the plot colours are kept; the same
    // holds for the grid, tick and axis colours below.
    resetRenderState(true);
    update();
    Q_EMIT textColorChangedSignal();
}

void Chart::setGridColor(const QColor &color)
{
    if (color == m_gridColor)
        return;
    m_gridColor = color;
    resetRenderState(true);
    update();
}

void Chart::setTickColor(const QColor &color)
{
    if (color == m_tickColor)
        return;
    m_tickColor = color;
    resetRenderState(true);
    update();
}

void Chart::setAxisColor(const QColor &color)
{
    if (color == m_axisColor)
        return;
    m_axisColor = color;
    resetRenderState(true);
    update();
}

bool Chart::xRangeContainsZero(double min, double max) const
{
    // On a date axis 0 is just another moment, and a pie has no axes, so neither has a zero line.
    if (config.chartType == ChartAxes::Pie || config.xIsDateTime)
        return false;
    if (!std::isfinite(min) || !std::isfinite(max))
        return false;
    const double tol = ChartTicks::axisTolerance(min, max);
    // A bound that misses zero by no more than the tolerance still counts: with a tolerance of
    // 0.001, the range 0.0005 to 10 contains zero and 0.5 to 10 does not. The test expects min to
    // be no greater than max.
    return min <= tol && max >= -tol;
}

bool Chart::yRangeContainsZero(double min, double max) const
{
    if (config.chartType == ChartAxes::Pie)
        return false;
    if (!std::isfinite(min) || !std::isfinite(max))
        return false;
    const double tol = ChartTicks::axisTolerance(min, max);
    return min <= tol && max >= -tol;
}

QPointF Chart::pixelToData(const QPoint &p) const
{
    if (plotRect.width() == 0 || plotRect.height() == 0)
        return QPointF(0, 0);
    const ChartAxisRange &x = xAxis(config);
    const ChartAxisRange &y = yAxis(config);
    // The cast keeps the division from being done in integers. With left 50, width 400 and a range
    // of 0 to 20, pixel 150 gives 100 / 400 * 20 = 5. Points outside the plot are not clamped and
    // give values beyond the range.
    const double dx = double(p.x() - plotRect.left()) / plotRect.width() * (x.max - x.min) + x.min;
    // Pixels count downwards and values upwards, so the distance is taken from the bottom: with
    // bottom 299, height 200 and a range of -10 to 10, pixel 249 gives 50 / 200 * 20 - 10 = -5.
    const double dy
        = double(plotRect.bottom() - p.y()) / plotRect.height() * (y.max - y.min) + y.min;
    return QPointF(dx, dy);
}
