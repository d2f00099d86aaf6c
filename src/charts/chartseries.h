#pragma once

#include "charts/chartconfiguration.h"
#include "core/settingenums.h"
#include "core/utilities_datetime.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The steps the chart computations share: reading numbers, fitting and setting axis ranges,
// axis titles, dropping and ordering rows, and recognising date-time X data. Each works on
// what it is given only, so the series, histogram and line data-point jobs and their tests
// call them without a worker.
namespace ChartSeries {

using Series = std::vector<float>;
using SeriesList = std::vector<Series>;
// Series picked out of a SeriesList without copying them.
using SeriesRefs = std::vector<const Series *>;

struct AxisBounds
{
    double xMin = 0;
    double xMax = 100;
    double yMin = 0;
    double yMax = 100;
};

struct DateTimeFormat
{
    DateTimeFormatType kind = DATETIME_NOT_DETECTED;
    QString format;
};

// A cell text as a number in the table's number format (0: "." decimal and "," groups, any
// other the reverse), currency symbols and blanks around it allowed; NaN when it is none.
double parseNumber(QStringView text, NumberFormatType format);

// Whether the series at position is switched off (listed in hidden).
bool isSeriesHidden(const std::vector<int> &hidden, int position);
// The series whose positions are not listed in hidden.
SeriesRefs visibleSeries(const SeriesList &series, const std::vector<int> &hidden);
// Total length of the series whose positions are not listed in hidden.
quint64 countVisibleValues(const SeriesList &series, const std::vector<int> &hidden);

// The smallest and largest finite value of all the series; false when there is none.
bool finiteExtremes(const SeriesRefs &series, double &min, double &max);
// Both ends move out by a twentieth of the span, or by 1 when the span is 0.
void widenByTwentieth(double &min, double &max);

// min - p and max + p, p being a fifth of the span, or for an empty or unusable span a fifth
// of the larger magnitude but at least 1.
void widenByMargin(double &min, double &max);

// Sets min, max and both defaults of the active X and Y ranges; userSet stays as it was.
void setAxisRanges(ChartConfiguration &config, double xMin, double xMax, double yMin, double yMax);
// The finite extremes of the X values and of all series, each side widened by its margin; a
// side without a finite value spans 0..100 before the margin, so empty data gives -20..120.
AxisBounds fitNumericRanges(const Series &xValues, const SeriesRefs &series);

// Column names become the active axes' titles where those are empty or reset is set; the
// histogram's Y axis is "Count" and a pie has none. reset is false afterwards.
void applyAxisTitles(ChartConfiguration &config, bool &reset, const QString &xTitle,
                     const QStringList &yTitles);

// Every series keeps its values at the listed positions, in list order; positions outside a
// series are skipped.
void keepRows(SeriesList &series, const std::vector<int> &rows);
// Orders the points by ascending X (equal X in no particular order, NaN last). Only a real
// reordering rebuilds anything; every series then first takes the X values' length, zeros
// filling what it lacked.
void sortByX(Series &xValues, SeriesList &series);
// Orders the categories as table values sort (numbers numerically, empty texts last), equal
// texts adjacent, and every series with them; only a real reordering rebuilds anything.
void sortCategories(QStringList &categories, SeriesList &series);

// The kind and display format of the dates in rows firstRow .. endRow - 1, judged on at most
// 100 non-empty samples; kind 7 and no format when they are no dates, or when the sample the
// detection chose does not parse.
DateTimeFormat detectDateTimeFormat(const std::vector<QString> &values, DateOrderingType order,
                                    int firstRow, int endRow);
// Milliseconds since the epoch of a date-time text of the kind; false when it is none.
bool parseDateTimeMs(const QString &text, DateTimeFormatType kind, const QString &format,
                     qint64 &ms);

} // namespace ChartSeries
