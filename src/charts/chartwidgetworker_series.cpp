/*
 * Turns the table's columns into the X values or categories and the Y series of a chart. The Y
 * columns are parsed first; then the X column decides the path: row index, numbers, dates or
 * categories. On the paths with an X column, unusable rows are dropped from X and Y alike and the
 * rest is sorted, so positions keep matching. Axis ranges are fitted last, on request, and the
 * fitting flag is then cleared. Data that cannot be drawn is reported as a completed job marked
 * unsuitable, while false means cancelled.
 */
#include "charts/chartrows.h"
#include "charts/chartseries.h"
#include "charts/chartwidgetworker.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ChartRows;
using namespace ChartSeries;

namespace {

// What the X column holds, judged on its trimmed non-empty texts.
struct XScan
{
    bool text = false;
    bool numbers = false;
    // The infinities are neutral for min and max, so merging a block without numbers changes
    // nothing. They are meaningful bounds only when numbers is true.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void merge(const XScan &other)
    {
        text = text || other.text;
        numbers = numbers || other.numbers;
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }
};

XScan scanXColumn(const ColumnTexts &texts, int firstRow, int n, NumberFormatType format)
{
    if (n <= 0)
        return {};
    const int blocks = ThreadPool::blockCount(std::size_t(n), smallestRowBlock);
    std::vector<XScan> parts(static_cast<std::size_t>(blocks));
    ThreadPool::runBlocks(blocks, [&](int block) {
        XScan &scan = parts[std::size_t(block)];
        // Neighbouring blocks share the same formula for their common edge, so no row is missed or
        // read twice: 10 rows in 3 blocks split into 0-2, 3-5 and 6-9. The product is taken in 64
        // bits because rows times blocks can exceed an int.
        const int to = int(qint64(n) * (block + 1) / blocks);
        for (int j = int(qint64(n) * block / blocks); j < to; ++j) {
            const QStringView text = cellText(texts, firstRow + j).trimmed();
            if (text.isEmpty())
                continue;
            const double value = parseNumber(text, format);
            // Whatever does not parse to a finite number counts as text; blank cells were skipped
            // above and count as neither.
            if (!std::isfinite(value)) {
                scan.text = true;
                continue;
            }
            scan.numbers = true;
            scan.min = std::min(scan.min, value);
            scan.max = std::max(scan.max, value);
        }
    });
    XScan scan;
    for (const XScan &part : parts)
        scan.merge(part);
    return scan;
}

// The row positions whose flag is set, in row order.
std::vector<int> flaggedRows(const std::vector<char> &flags)
{
    std::vector<int> rows;
    for (std::size_t j = 0; j < flags.size(); ++j) {
        if (flags[j])
            rows.push_back(int(j));
    }
    return rows;
}

// The bar height of one run of equal categories: the largest of the series' sums, or, for
// stacked bars, the positive sums added up. Sums are kept in double; a float sum drifts on
// long columns.
double barGroupHeight(const std::vector<double> &sums, bool stacked)
{
    // Grouped bars start from minus infinity so that a group of negative sums keeps its real
    // height. Sums of 3, -2 and 4 give 4 when grouped and 7 when stacked.
    double height = stacked ? 0 : -std::numeric_limits<double>::infinity();
    for (const double sum : sums)
        height = stacked ? height + std::max(sum, 0.0) : std::max(height, sum);
    return height;
}

// Finds the top of the bar axis by summing each series over runs of equal neighbouring categories,
// so the categories must already be sorted. For A, A, B with values 2, 3, 4 the runs give 5 and 4,
// and the top is 5.25. Without a positive height it is 1, which keeps the range from being empty.
double barRangeTop(const QStringList &categories, const SeriesRefs &shown, bool stacked)
{
    double tallest = 0;
    bool anyFinite = false;
    std::vector<double> sums(shown.size(), 0.0);
    const auto flushBarGroup = [&] {
        if (!shown.empty()) {
            const double height = barGroupHeight(sums, stacked);
            tallest = anyFinite ? std::max(tallest, height) : tallest;
        }
        std::fill(sums.begin(), sums.end(), 0.0);
    };
    for (qsizetype i = 0; i < categories.size(); ++i) {
        // The finished run is closed before row i is added, as that row already belongs to the
        // next one.
        if (i > 0 && categories.at(i) != categories.at(i - 1))
            flushBarGroup();
        for (std::size_t s = 0; s < shown.size(); ++s) {
            const Series &values = *shown[s];
            if (std::size_t(i) < values.size() && std::isfinite(values[std::size_t(i)])) {
                sums[s] += double(values[std::size_t(i)]);
                anyFinite = true;
            }
        }
    }
    // The last run has no change of category after it to close it.
    if (!categories.isEmpty())
        flushBarGroup();
    return tallest > 0 ? 1.05 * tallest : 1.0;
}

void fitPieRanges(ChartConfiguration &config, qsizetype categoryCount, const SeriesRefs &shown)
{
    double low = 0;
    double high = 100;
    // The bounds are set again on failure, so the fallback does not depend on what the call left
    // in them.
    if (!finiteExtremes(shown, low, high)) {
        low = 0;
        high = 100;
    }
    widenByTwentieth(low, high);
    setAxisRanges(config, 0, double(categoryCount), low, high);
}

// Tells by an hour or am/pm marker whether a date format needs seconds as its axis unit:
// "yyyy-MM-dd" does not, "HH:mm" does.
bool unitIsSeconds(const QString &format)
{
    return format.contains(u'h') || format.contains(u'H') || format.contains(u"AP")
        || format.contains(u"ap");
}

} // namespace

bool ChartWidgetWorker::computeSeries(const ChartTableSource &source,
                                      ChartDataComputationResult &result)
{
    ChartConfiguration &config = result.configuration;
    const int kind = activeXRangeIndex(config);
    startProgressTimer();
    progressPlan = ProgressPlan();
    progressPlan.stepBoundaries = { 45, 75 };

    const int h = source.headerRowCount();
    const int n = std::max(source.visibleRowCount() - h, 0);
    const NumberFormatType format = source.numberFormat();
    const std::size_t yCount = config.yColumns.size();

    std::vector<ColumnTexts> yTexts;
    yTexts.reserve(yCount);
    for (const int column : config.yColumns)
        yTexts.push_back(source.columnTexts(column));
    if (isCanceled())
        return false;

    progressPlan.nextProgressStep();
    SeriesList &series = result.seriesValues;
    const bool parsed = parseColumns(*this, yTexts, h, n, format, series);
    yTexts.clear();
    if (!parsed)
        return false;

    // Counted before rows are dropped and before missing bar or pie values become zeros, either of
    // which would change the total.
    result.totalDataPoints = countVisibleValues(series, config.hiddenYSeries);
    // Cleared on each run, since the configuration may still describe dates from an earlier X
    // column; only the date branch fills these fields again.
    config.xIsDateTime = false;
    config.xDateTimeKind = DATETIME_NOT_DETECTED;
    config.xDateTimeFormat.clear();
    config.xDateTimeOrigin = 0;
    config.xDateTimeUnit = 1000.0;
    for (const int column : config.yColumns)
        result.yTitles.append(source.columnName(column));
    // The finish lambda captures this by reference, so the title assigned later on the index path
    // is the one it applies.
    QString xTitle = config.xColumn < 0 ? QString() : source.columnName(config.xColumn);
    bool &fit = config.fitRangesToData[std::size_t(kind)];

    const auto finish = [&] {
        applyAxisTitles(config, result.resetAxisTitles, xTitle, result.yTitles);
        result.computed = true;
        return true;
    };
    // Returns true because the job did run to its end. The fitting flag is left as it was, so a
    // requested fit is still due at the next computation.
    const auto unsuitable = [&] {
        result.xDataUnsuitable = true;
        result.computed = true;
        return true;
    };

    if (config.xColumn < 0) {
        if (kind == LineChart) {
            xTitle = QCoreApplication::translate("ChartWidgetWorker", "Index");
            // Rows are numbered from 0 without the header, the same numbering
            // countLinePointsInView uses when there is no X column.
            result.xValues.resize(std::size_t(n));
            for (int j = 0; j < n; ++j)
                result.xValues[std::size_t(j)] = float(j);
            result.numericX = true;
            if (fit) {
                const AxisBounds b
                    = fitNumericRanges(result.xValues, visibleSeries(series, config.hiddenYSeries));
                setAxisRanges(config, b.xMin, b.xMax, b.yMin, b.yMax);
                fit = false;
            }
            return finish();
        }
        if (kind == BarChart) {
            // Without categories, each series shrinks to a single bar holding its sum. Hidden
            // series are summed as well, but they do not raise the top of the axis.
            result.categories
                = QStringList { QCoreApplication::translate("ChartWidgetWorker", "Total") };
            std::vector<double> sums;
            for (std::size_t c = 0; c < yCount; ++c) {
                double sum = 0;
                for (const float v : series[c])
                    sum += std::isfinite(v) ? double(v) : 0.0;
                series[c] = Series { float(sum) };
                if (!isSeriesHidden(config.hiddenYSeries, int(c)))
                    sums.push_back(sum);
            }
            double top = sums.empty() ? 0 : *std::max_element(sums.begin(), sums.end());
            // Stacked positive sums can reach above the largest single one: 3 and 4 need 7, not 4.
            if (config.barStacked)
                top = std::max(top, barGroupHeight(sums, true));
            // The by-index bar range is set whatever the fitting flags say.
            setAxisRanges(config, 0, 1, 0, top > 0 ? top : 1.0);
            result.numericX = false;
            return finish();
        }
        // Only line and bar charts draw by row index.
        return unsuitable();
    }

    const ColumnTexts xTexts = source.columnTexts(config.xColumn);
    if (isCanceled())
        return false;
    progressPlan.nextProgressStep();
    const XScan scan = scanXColumn(xTexts, h, n, format);
    const bool categoryKind = kind == BarChart || kind == PieChart;
    // Bars and slices need text labels. One text cell is enough to go on, and rows with a number
    // in X are then left out below.
    if (categoryKind && scan.numbers && !scan.text)
        return unsuitable();

    progressPlan.nextProgressStep();
    // One char per row instead of a packed vector<bool>, whose neighbouring flags share memory and
    // could not be written from different threads.
    std::vector<char> keep(std::size_t(n), 0);
    // A single number makes the whole column numeric here; cells that do not parse lose their row.
    // Dates are tried only when the column has no number at all.
    if (!categoryKind && scan.numbers) {
        Series x(static_cast<std::size_t>(n));
        if (!forEachRow(*this, n, [&](int j) {
                const double value = parseNumber(cellText(xTexts, h + j), format);
                x[std::size_t(j)] = float(value);
                keep[std::size_t(j)] = !std::isnan(value);
            }))
            return false;
        const std::vector<int> rows = flaggedRows(keep);
        result.xValues.reserve(rows.size());
        for (const int j : rows)
            result.xValues.push_back(x[std::size_t(j)]);
        // X and the series must be cut to the same rows before sorting, because sortByX reorders
        // them together by position.
        keepRows(series, rows);
        sortByX(result.xValues, series);
        result.numericX = true;
    } else if (!categoryKind) {
        const DateTimeFormat dates = detectDateTimeFormat(xTexts, source.dateOrdering(), h, h + n);
        if (dates.kind == DATETIME_NOT_DETECTED)
            return unsuitable();
        std::vector<qint64> ms(std::size_t(n), 0);
        if (!forEachRow(*this, n, [&](int j) {
                keep[std::size_t(j)]
                    = parseDateTimeMs(cellText(xTexts, h + j).toString(), dates.kind, dates.format,
                                      ms[std::size_t(j)]);
            }))
            return false;
        const std::vector<int> rows = flaggedRows(keep);
        // Checked before the origin is taken, since front() on an empty vector is undefined.
        if (rows.empty())
            return unsuitable();
        // The origin is the earliest kept date, not the first, as the rows are still in table
        // order.
        qint64 origin = ms[std::size_t(rows.front())];
        for (const int j : rows)
            origin = std::min(origin, ms[std::size_t(j)]);
        config.xIsDateTime = true;
        config.xDateTimeKind = dates.kind;
        config.xDateTimeFormat = dates.format;
        config.xDateTimeOrigin = origin;
        // The unit is in milliseconds: one second, or one day of 86400000. Origin and unit have to
        // be in the configuration before xValueFromMs is given it below.
        config.xDateTimeUnit = unitIsSeconds(dates.format) ? 1000.0 : 86400000.0;
        result.xValues.reserve(rows.size());
        for (const int j : rows)
            result.xValues.push_back(float(xValueFromMs(config, ms[std::size_t(j)])));
        keepRows(series, rows);
        sortByX(result.xValues, series);
        result.numericX = true;
    } else {
        // A row counts when one of the considered series holds a number there; in those
        // series a missing value of a counted row is a zero-height bar or slice.
        std::vector<Series *> considered;
        for (std::size_t c = 0; c < yCount; ++c) {
            if (!isSeriesHidden(config.hiddenYSeries, int(c)))
                considered.push_back(&series[c]);
        }
        // With all series hidden every one is considered, so that the categories do not vanish
        // with them. Without Y columns the list stays empty, no row is kept and the data is
        // unsuitable.
        if (considered.empty()) {
            for (Series &values : series)
                considered.push_back(&values);
        }
        if (!forEachRow(*this, n, [&](int j) {
                if (considered.empty()
                    || std::isfinite(parseNumber(cellText(xTexts, h + j), format)))
                    return;
                // Values 5 and missing become 5 and 0 and keep the row; two missing values drop
                // it, so the zeros written there are never seen.
                bool anyFinite = false;
                for (Series *values : considered) {
                    float &v = (*values)[std::size_t(j)];
                    if (std::isfinite(v))
                        anyFinite = true;
                    else
                        v = 0;
                }
                keep[std::size_t(j)] = anyFinite;
            }))
            return false;
        const std::vector<int> rows = flaggedRows(keep);
        keepRows(series, rows);
        if (rows.empty())
            return unsuitable();
        result.categories.reserve(qsizetype(rows.size()));
        for (const int j : rows)
            result.categories.append(cellText(xTexts, h + j).toString());
        // Sorting brings equal categories together, which barRangeTop relies on when the range is
        // fitted.
        sortCategories(result.categories, series);
        result.numericX = false;
    }

    if (fit) {
        const SeriesRefs shown = visibleSeries(series, config.hiddenYSeries);
        if (!categoryKind) {
            AxisBounds b = fitNumericRanges(result.xValues, shown);
            // The limits come from the scan because it kept them in double, while xValues are
            // floats: 16777217 would already be rounded to 16777216.
            if (scan.numbers) {
                b.xMin = scan.min;
                b.xMax = scan.max;
                widenByMargin(b.xMin, b.xMax);
            }
            setAxisRanges(config, b.xMin, b.xMax, b.yMin, b.yMax);
        } else if (kind == PieChart) {
            fitPieRanges(config, result.categories.size(), shown);
        } else {
            // The X range counts kept rows, not distinct categories: A, A, B spans 0 to 3.
            setAxisRanges(config, 0, double(result.categories.size()), 0,
                          barRangeTop(result.categories, shown, config.barStacked));
        }
        fit = false;
    }
    return finish();
}
