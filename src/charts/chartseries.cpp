/*
 * Turns column texts into plottable numbers, dates, ranges and row orders, working only on its
 * arguments. Ranges come from scanning finite values and then widening the result, so NaN cells
 * never reach an axis. Both sorts build a list of old positions in their new order and apply that
 * one list to every series, which keeps each row's values together. Date detection parses its own
 * example before it reports a kind.
 */
#include "charts/chartseries.h"

#include "core/utilities_dates.h"
#include "core/utilities_numbers.h"
#include "core/utilities_ordering.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace ChartSeries {

namespace {

constexpr int maxDateSamples = 100;

// Finite extremes of the values; false when there is none.
bool finiteExtremes(const Series &values, double &min, double &max)
{
    bool found = false;
    for (const float v : values) {
        if (!std::isfinite(v))
            continue;
        // The first finite value replaces whatever the caller passed in, so min and max need no
        // starting values: NaN, 3, -1 gives -1 and 3. Without a finite value both stay untouched.
        if (!found || v < min)
            min = v;
        if (!found || v > max)
            max = v;
        found = true;
    }
    return found;
}

// Applies order to a series that first takes the length of order, zeros filling the gap.
void reorder(Series &values, const std::vector<std::uint32_t> &order)
{
    // Every entry of order is below its size, so after this the lookups stay in range. With three
    // positions, a series {5} becomes {5, 0, 0}, and a longer one loses its tail.
    values.resize(order.size(), 0.0f);
    Series sorted(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[i] = values[order[i]];
    values = std::move(sorted);
}

bool isIdentity(const std::vector<std::uint32_t> &order)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i)
            return false;
    }
    // An empty order counts as identity, so sorting no points changes nothing.
    return true;
}

} // namespace

double parseNumber(QStringView text, NumberFormatType format)
{
    const bool dotDecimal = format == DOT_DECIMAL;
    // Blanks around a number, as a ", " separator leaves, are no part of it: the status bar
    // and the column classifier read such a cell as its number too.
    return Utilities::parseNumberChars(text.trimmed(), true, dotDecimal ? u'.' : u',',
                                       dotDecimal ? u',' : u'.');
}

bool isSeriesHidden(const std::vector<int> &hidden, int position)
{
    return std::find(hidden.begin(), hidden.end(), position) != hidden.end();
}

SeriesRefs visibleSeries(const SeriesList &series, const std::vector<int> &hidden)
{
    // The pointers refer into the caller's list and hold only while that list is neither resized
    // nor destroyed.
    SeriesRefs shown;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!isSeriesHidden(hidden, int(i)))
            shown.push_back(&series[i]);
    }
    return shown;
}

quint64 countVisibleValues(const SeriesList &series, const std::vector<int> &hidden)
{
    quint64 count = 0;
    // Lengths are added as they are, so NaN entries count too.
    for (const Series *values : visibleSeries(series, hidden))
        count += values->size();
    return count;
}

bool finiteExtremes(const SeriesRefs &series, double &min, double &max)
{
    bool found = false;
    for (const Series *values : series) {
        double low = 0;
        double high = 0;
        // Skipping a series without finite values keeps its placeholder zeros out of the result.
        if (!finiteExtremes(*values, low, high))
            continue;
        min = found ? std::min(min, low) : low;
        max = found ? std::max(max, high) : high;
        found = true;
    }
    return found;
}

void widenByTwentieth(double &min, double &max)
{
    const double span = max - min;
    // A span of 0 would leave min equal to max, so it gets a fixed step: 0..100 becomes -5..105,
    // while 7..7 becomes 6..8.
    if (span != 0) {
        min -= 0.05 * span;
        max += 0.05 * span;
    } else {
        min -= 1;
        max += 1;
    }
}

void widenByMargin(double &min, double &max)
{
    const double span = max - min;
    // The fallback also covers NaN, infinite and negative spans. 0..100 gets a margin of 20;
    // 50..50 gets 10 and becomes 40..60; 2..2 would get 0.4, is raised to 1 and becomes 1..3.
    const double margin = span > 0 && std::isfinite(span)
        ? 0.2 * span
        : std::max(0.2 * std::max(std::abs(min), std::abs(max)), 1.0);
    min -= margin;
    max += margin;
}

void setAxisRanges(ChartConfiguration &config, double xMin, double xMax, double yMin, double yMax)
{
    // The references point into config, so the assignments below change the caller's configuration
    // directly.
    ChartAxisRange &x = activeXRange(config);
    x.min = x.defaultMin = xMin;
    x.max = x.defaultMax = xMax;
    ChartAxisRange &y = activeYRange(config);
    y.min = y.defaultMin = yMin;
    y.max = y.defaultMax = yMax;
}

AxisBounds fitNumericRanges(const Series &xValues, const SeriesRefs &series)
{
    AxisBounds bounds;
    // X and Y fall back separately: a column of texts on X leaves the fitted Y range alone.
    if (!finiteExtremes(xValues, bounds.xMin, bounds.xMax)) {
        bounds.xMin = 0;
        bounds.xMax = 100;
    }
    if (!finiteExtremes(series, bounds.yMin, bounds.yMax)) {
        bounds.yMin = 0;
        bounds.yMax = 100;
    }
    widenByMargin(bounds.xMin, bounds.xMax);
    widenByMargin(bounds.yMin, bounds.yMax);
    return bounds;
}

void applyAxisTitles(ChartConfiguration &config, bool &reset, const QString &xTitle,
                     const QStringList &yTitles)
{
    QString x = xTitle.trimmed();
    QStringList names;
    for (const QString &title : yTitles) {
        // Blank names are left out so that the joined title has no stray commas: " A ", "" and "B"
        // give "A, B".
        const QString name = title.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    QString y = names.join(QStringLiteral(", "));
    if (config.chartType == HistogramChart) {
        y = QCoreApplication::translate("ChartWidgetWorker", "Count");
    } else if (config.chartType == PieChart) {
        x.clear();
        y.clear();
    }
    ChartAxisRange &xRange = activeXRange(config);
    // A title that is already there survives unless a reset was asked for.
    if (reset || xRange.title.trimmed().isEmpty())
        xRange.title = x;
    ChartAxisRange &yRange = activeYRange(config);
    if (reset || yRange.title.trimmed().isEmpty())
        yRange.title = y;
    reset = false;
}

void keepRows(SeriesList &series, const std::vector<int> &rows)
{
    for (Series &values : series) {
        Series kept;
        kept.reserve(rows.size());
        // Rows {2, 0, 9} turn {1, 2, 3} into {3, 1}. The bound is checked per series, so series of
        // unequal length can end up with unequal lengths.
        for (const int row : rows) {
            if (row >= 0 && std::size_t(row) < values.size())
                kept.push_back(values[std::size_t(row)]);
        }
        values = std::move(kept);
    }
}

void sortByX(Series &xValues, SeriesList &series)
{
    // Each X travels with its old position, which is what lets the other series follow the sort.
    struct Point
    {
        float x;
        std::uint32_t position;
    };
    std::vector<Point> points(xValues.size());
    for (std::size_t i = 0; i < xValues.size(); ++i)
        points[i] = { xValues[i], std::uint32_t(i) };
    // NaN goes last, so that the order stays a strict weak one whatever the caller passes.
    std::sort(points.begin(), points.end(), [](const Point &a, const Point &b) {
        if (std::isnan(a.x))
            return false;
        return std::isnan(b.x) || a.x < b.x;
    });
    std::vector<std::uint32_t> order(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        order[i] = points[i].position;
    // X values {3, 1, 2} give the order {1, 2, 0}. When nothing moves, the return also leaves the
    // series at their own lengths, without padding or cutting.
    if (isIdentity(order))
        return;
    for (std::size_t i = 0; i < points.size(); ++i)
        xValues[i] = points[i].x;
    for (Series &values : series)
        reorder(values, order);
}

void sortCategories(QStringList &categories, SeriesList &series)
{
    // A column repeats few texts many times: each distinct text is ranked once, and the
    // positions are then placed by rank, which keeps equal texts side by side.
    const std::size_t n = std::size_t(categories.size());
    // A text's id is its index in keys, handed out at first sight, so ids, keys and the count and
    // start tables below all share one numbering.
    QHash<QStringView, std::uint32_t> idOf;
    std::vector<std::uint32_t> ids(n);
    std::vector<Utilities::ValueSortKey> keys;
    for (std::size_t i = 0; i < n; ++i) {
        const QStringView text = categories.at(qsizetype(i));
        auto found = idOf.constFind(text);
        if (found == idOf.constEnd()) {
            found = idOf.insert(text, std::uint32_t(keys.size()));
            keys.push_back(Utilities::valueSortKey(text));
        }
        ids[i] = *found;
    }
    std::vector<std::uint32_t> byKey(keys.size());
    for (std::size_t d = 0; d < byKey.size(); ++d)
        byKey[d] = std::uint32_t(d);
    // Sorts the ids and leaves keys in place, because ids already refers to its positions.
    std::sort(byKey.begin(), byKey.end(), [&keys](std::uint32_t a, std::uint32_t b) {
        return Utilities::valueSortKeyLessThan(keys[a], keys[b]);
    });
    // start[d]: the first sorted position of distinct text d.
    std::vector<std::size_t> count(keys.size(), 0);
    for (const std::uint32_t id : ids)
        ++count[id];
    std::vector<std::size_t> start(keys.size(), 0);
    std::size_t next = 0;
    for (const std::uint32_t d : byKey) {
        start[d] = next;
        next += count[d];
    }
    std::vector<std::uint32_t> order(n);
    // Each placement advances its text's start, so equal texts keep their original sequence. For
    // b, a, b the ids are 0, 1, 0 and the starts 1 and 0, which gives the order {1, 0, 2}.
    for (std::size_t i = 0; i < n; ++i)
        order[start[ids[i]]++] = std::uint32_t(i);
    if (isIdentity(order))
        return;
    QStringList sorted;
    sorted.reserve(categories.size());
    for (const std::uint32_t position : order)
        sorted.append(categories.at(qsizetype(position)));
    // The hash and the keys view the old list's texts; they go before it does.
    idOf.clear();
    keys.clear();
    categories = std::move(sorted);
    for (Series &values : series)
        reorder(values, order);
}

DateTimeFormat detectDateTimeFormat(const std::vector<QString> &values, DateOrderingType order,
                                    int firstRow, int endRow)
{
    QVariantList samples;
    // The end row is cut to the column's length, and a negative first row begins at 0, so the
    // index below is valid.
    const qint64 end = std::min<qint64>(endRow, qint64(values.size()));
    for (int row = std::max(firstRow, 0); row < end && samples.size() < maxDateSamples; ++row) {
        const QString text = values[std::size_t(row)].trimmed();
        if (!text.isEmpty())
            samples.append(text);
    }
    DateTimeFormatType kind = DATETIME_NOT_DETECTED;
    QString example;
    QString detected;
    Utilities::detectColumnDateFormat(samples, order, kind, example, detected);

    DateTimeFormat result;
    if (kind == DATETIME_NOT_DETECTED)
        return result;
    // A custom kind without a detected pattern falls through to the full date and time format.
    if (kind == DATETIME_CUSTOM && !detected.trimmed().isEmpty())
        result.format = detected;
    else if (kind == DATETIME_ISO8601_DATE)
        result.format = QStringLiteral("yyyy-MM-dd");
    else
        result.format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    qint64 ms = 0;
    // The kind is stored only once the example parses. Otherwise the format is cleared too, so
    // callers never see a format beside an undetected kind.
    if (!parseDateTimeMs(example, kind, result.format, ms)) {
        result.format.clear();
        return result;
    }
    result.kind = kind;
    return result;
}

bool parseDateTimeMs(const QString &text, DateTimeFormatType kind, const QString &format,
                     qint64 &ms)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QDateTime dateTime;
    if (kind == DATETIME_ISO8601) {
        dateTime = QDateTime::fromString(trimmed, Qt::ISODate);
        // The second attempt accepts fractional seconds where the first format found no valid
        // value.
        if (!dateTime.isValid())
            dateTime = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    } else if (kind == DATETIME_ISO8601_DATE) {
        dateTime = QDateTime::fromString(trimmed, Qt::ISODate);
        if (!dateTime.isValid()) {
            // A text holding just a date is placed at midnight local time.
            const QDate date = QDate::fromString(trimmed, Qt::ISODate);
            if (date.isValid())
                dateTime = QDateTime(date, QTime(0, 0));
        }
    } else {
        dateTime = Utilities::parseDateTime(trimmed, kind, format);
    }
    if (!dateTime.isValid())
        return false;
    // ms is written on success alone; after a false return it keeps the caller's value.
    ms = dateTime.toMSecsSinceEpoch();
    return true;
}

} // namespace ChartSeries
