/*
 * Checks how chart data is computed from a table: which rows survive, what values and categories
 * come out, and how axis ranges and titles are set. The worker tests mostly build a request over
 * an in-memory table, run it through compute() on the calling thread and examine the signal it
 * answers with, captured in an Outcome. The later tests call the ChartSeries functions directly,
 * with data small enough to follow by hand. The expected ranges follow a few repeated rules, such
 * as a fifth of the span added on either side for scatter and line charts, so changing one rule
 * affects several tests.
 */
#include "charts/chartseries.h"
#include "charts/chartwidgetworker.h"
#include "charts/tablemodelchartsource.h"
#include "memorychartsource.h"
#include "support/fixtures.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/model/tablemodel.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <climits>
#include <cmath>
#include <memory>

using namespace ChartSeries;

namespace {

using FloatList = QList<float>;
using FloatLists = QList<FloatList>;

// What one run left behind. If no finished signal came, completed and result keep their defaults,
// so tests compare signalCount with 1 before relying on the rest.
struct Outcome
{
    int signalCount = 0;
    bool completed = false;
    ChartDataComputationResult result;
};

// Runs one request on a worker of the calling thread and takes what its signal carried.
Outcome compute(const ChartDataComputationRequest &request, bool cancelled = false,
                const Worker::ProgressClock &clock = {}, QList<float> *progress = nullptr)
{
    // The cancel flag gets its value before the worker starts and nothing here changes it later,
    // so a run is either cancelled from its beginning or not at all.
    ChartWidgetWorker worker(std::make_shared<bool>(cancelled), std::make_shared<QMutex>());
    if (clock)
        worker.setProgressClock(clock);
    // Worker and spies live on one thread and the slot is called as a plain function, so the
    // signals are recorded by the time computeChartData returns and no event loop is needed.
    QSignalSpy finished(&worker, &ChartWidgetWorker::chartDataComputationFinishedSignal);
    QSignalSpy reports(&worker, &Worker::updateProgressSignal);
    worker.computeChartData(request);
    Outcome outcome;
    outcome.signalCount = int(finished.count());
    // first() needs a non-empty list, so a run without a signal returns the default fields.
    // Argument 0 tells a finished run from a cancelled one, and argument 1 carries the result.
    if (!finished.isEmpty()) {
        outcome.completed = finished.first().at(0).toBool();
        outcome.result = finished.first().at(1).value<ChartDataComputationResult>();
    }
    if (progress) {
        for (const QList<QVariant> &report : std::as_const(reports))
            progress->append(report.at(0).toFloat());
    }
    return outcome;
}

// Each inner list is one column of cell texts under the name at the same position. The returned
// source is not const, because tests change its number format and look through its log of reads.
std::shared_ptr<MemoryChartSource> table(const QStringList &names,
                                         const QList<QStringList> &columns)
{
    return MemoryChartSource::fromColumns(names, columns);
}

// Sets the source, the kind and the columns; the rest of the configuration keeps its defaults.
// Tests depend on that, since fitting the ranges is on by default for the kinds they use. An
// xColumn of -1 asks for a chart by index.
ChartDataComputationRequest request(std::shared_ptr<const ChartTableSource> source, ChartType kind,
                                    int xColumn, std::vector<int> yColumns)
{
    ChartDataComputationRequest r;
    r.source = std::move(source);
    r.configuration.chartType = kind;
    r.configuration.xColumn = xColumn;
    r.configuration.yColumns = std::move(yColumns);
    return r;
}

// Data rows and comparisons use QList, while the chart code has its own Series type; this helper
// and the next two copy between them.
FloatList floats(const Series &values)
{
    return FloatList(values.begin(), values.end());
}

FloatLists floatLists(const SeriesList &series)
{
    FloatLists lists;
    for (const Series &values : series)
        lists.append(floats(values));
    return lists;
}

SeriesList seriesOf(const FloatLists &lists)
{
    SeriesList series;
    for (const FloatList &list : lists)
        series.emplace_back(list.begin(), list.end());
    return series;
}

// Equal as drawn: NaN matches NaN.
bool sameValues(const FloatList &a, const FloatList &b)
{
    if (a.size() != b.size())
        return false;
    // Infinities need no case of their own, since equal ones compare equal with ==; NaN is the one
    // value that does not equal itself.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    }
    return true;
}

// UTC keeps the expected values the same in every time zone, and it fixes how the chart code must
// read date texts that name no zone.
qint64 utcMs(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toMSecsSinceEpoch();
}

// A fit writes the same bounds to the current and the default pair, so both are checked. On a
// mismatch QCOMPARE leaves just this helper: the test is marked as failed, but its caller runs on.
void compareRange(const ChartAxisRange &range, double min, double max)
{
    QCOMPARE(range.min, min);
    QCOMPARE(range.max, max);
    QCOMPARE(range.defaultMin, min);
    QCOMPARE(range.defaultMax, max);
}

// The whole result as text, for comparing runs with each other.
QStringList describe(const Outcome &o)
{
    QStringList lines { QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(o.signalCount)
                            .arg(o.completed)
                            .arg(o.result.computed)
                            .arg(o.result.xDataUnsuitable)
                            .arg(o.result.totalDataPoints) };
    // Nine significant digits tell any two different floats apart, so a change in the last bit
    // shows. NaN prints as nan, which lets runs with gaps compare equal as text.
    const auto number = [](float v) { return QString::number(double(v), 'g', 9); };
    QStringList x;
    for (const float v : o.result.xValues)
        x.append(number(v));
    lines.append(x.join(u' '));
    lines.append(o.result.categories.join(u'|'));
    for (const Series &values : o.result.seriesValues) {
        QStringList line;
        for (const float v : values)
            line.append(number(v));
        lines.append(line.join(u' '));
    }
    for (const ChartAxisRange &range : o.result.configuration.axisRanges)
        lines.append(QStringLiteral("%1 %2 %3").arg(range.min).arg(range.max).arg(range.title));
    return lines;
}

} // namespace

class TestChartSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullSourceCompletesWithoutData();
    void cancelBeforeRequestGivesDefaultResult();
    void headerOnlyLineByIndexFitsDefaultRanges();
    void numberFormats_data();
    void numberFormats();
    void dateTimeX_data();
    void dateTimeX();
    void unsuitableX_data();
    void unsuitableX();
    void barCategories_data();
    void barCategories();
    void barByIndex_data();
    void barByIndex();
    void sumsKeepTheirDigits_data();
    void sumsKeepTheirDigits();
    void fittedRanges_data();
    void fittedRanges();
    void fittingOffKeepsRanges_data();
    void fittingOffKeepsRanges();
    void staleDateFieldsAreCleared_data();
    void staleDateFieldsAreCleared();
    void readsTheTableOnlyThroughTheSeam();
    void readsARealTableModel();
    void oneAndSeveralThreadsAgree();
    void progressStaysInsideItsSteps();
    void requestsAndResultsAreRegistered_data();
    void requestsAndResultsAreRegistered();
    void histogramAndLineSlotsAnswerOnce();

    void fitNumericRangesMargins_data();
    void fitNumericRangesMargins();
    void setAxisRangesKeepsUserSet();
    void applyAxisTitlesRules_data();
    void applyAxisTitlesRules();
    void keepRowsSkipsMissingPositions();
    void sortByXOrder_data();
    void sortByXOrder();
    void sortCategoriesOrder_data();
    void sortCategoriesOrder();
    void countVisibleValuesSkipsHidden();
    void detectDateTimeFormatSamples_data();
    void detectDateTimeFormatSamples();
    void parseDateTimeMsKinds_data();
    void parseDateTimeMsKinds();
};

// A request without a source is finished, not cancelled: completed is true while computed stays
// false. The configuration and the pending title reset go back as they came, so the receiver loses
// neither.
void TestChartSeries::nullSourceCompletesWithoutData()
{
    ChartDataComputationRequest r = request(nullptr, LineChart, -1, { 0 });
    r.configuration.title = QStringLiteral("Kept");
    r.resetAxisTitles = true;
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(!o.result.computed);
    QCOMPARE(o.result.configuration, r.configuration);
    QVERIFY(o.result.resetAxisTitles);
    QVERIFY(o.result.seriesValues.empty());
    QVERIFY(o.result.yTitles.isEmpty());
}

void TestChartSeries::cancelBeforeRequestGivesDefaultResult()
{
    ChartDataComputationRequest r
        = request(table({ "x", "y" }, { { "1", "2" }, { "3", "4" } }), ScatterChart, 0, { 1 });
    r.configuration.title = QStringLiteral("Gone");
    const Outcome o = compute(r, true);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(!o.completed);
    // Unlike the run without a source, a cancelled one does not hand the configuration back: the
    // title Gone is missing from the default one that arrives.
    QCOMPARE(o.result.configuration, ChartConfiguration());
    QVERIFY(!o.result.computed);
    QVERIFY(o.result.seriesValues.empty());
    QVERIFY(o.result.yTitles.isEmpty());
    QCOMPARE(o.result.totalDataPoints, quint64(0));
}

void TestChartSeries::headerOnlyLineByIndexFitsDefaultRanges()
{
    const Outcome o = compute(request(table({ "a", "b" }, {}), LineChart, -1, { 1 }));
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(o.result.computed);
    QVERIFY(o.result.numericX);
    QVERIFY(o.result.xValues.empty());
    QCOMPARE(o.result.seriesValues.size(), std::size_t(1));
    QVERIFY(o.result.seriesValues.front().empty());
    const ChartConfiguration &c = o.result.configuration;
    compareRange(c.axisRanges[1], -20, 120);
    compareRange(c.axisRanges[6], -20, 120);
    QVERIFY(!c.fitRangesToData[LineChart]);
    QCOMPARE(c.axisRanges[1].title, QStringLiteral("Index"));
    QCOMPARE(c.axisRanges[6].title, QStringLiteral("b"));
    QCOMPARE(o.result.yTitles, QStringList { "b" });
}

void TestChartSeries::numberFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // NaN marks a text that must not be read as a number in that format. The texts 1,234.5 and
    // 1.234,5 appear under both formats and swap roles.
    const double nan = qQNaN();
    QTest::newRow("dot decimal with group") << 0 << "1,234.5" << 1234.5;
    QTest::newRow("dot decimal with currency") << 0 << "$12" << 12.0;
    QTest::newRow("comma decimal under dot format") << 0 << "1.234,5" << nan;
    QTest::newRow("comma decimal with group") << 1 << "1.234,5" << 1234.5;
    QTest::newRow("dot decimal under comma format") << 1 << "1,234.5" << nan;
    QTest::newRow("euro after the number") << 1 << "3,5 €" << 3.5;
    QTest::newRow("negative with exponent") << 0 << "-2.5e3" << -2500.0;
    QTest::newRow("blanks around") << 0 << " 7.5" << 7.5;
    QTest::newRow("tab and blank around comma decimal") << 1 << "\t3,5 " << 3.5;
    QTest::newRow("text") << 0 << "n/a" << nan;
    QTest::newRow("empty") << 0 << "" << nan;
}

void TestChartSeries::numberFormats()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(double, value);
    const auto source = table({ "y" }, { { text } });
    source->format = NumberFormatType(format);
    const Outcome o = compute(request(source, LineChart, -1, { 0 }));
    QCOMPARE(o.signalCount, 1);
    QCOMPARE(o.result.seriesValues.size(), std::size_t(1));
    QCOMPARE(o.result.seriesValues.front().size(), std::size_t(1));
    const float read = o.result.seriesValues.front().front();
    // An unreadable cell still gives one entry, a NaN, so its row stays as a gap instead of
    // shortening the series.
    if (std::isnan(value))
        QVERIFY2(std::isnan(read), qPrintable(QString::number(double(read))));
    else
        QCOMPARE(read, float(value));
    // For a readable text the direct parse must match as a double, while the worker's value above
    // has been rounded to float.
    QCOMPARE(parseNumber(text, NumberFormatType(format)) == value, !std::isnan(value));
}

void TestChartSeries::dateTimeX_data()
{
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    // Length of one X step in milliseconds; xValues count such steps from origin, the earliest
    // date. The origin matters because X is stored as float: at present-day milliseconds since
    // 1970, neighbouring floats lie about 131 seconds apart.
    QTest::addColumn<double>("unit");
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<FloatList>("xValues");
    QTest::addColumn<FloatList>("yValues");
    // From 5 January to 1 February is 27 days. The rows come in descending order, so sorting by X
    // also has to turn the Y values round, from 1, 2 to 2, 1.
    QTest::newRow("ISO dates count days")
        << QStringList { "2024-02-01", "2024-01-05" } << QStringList { "1", "2" } << 86400000.0
        << utcMs(2024, 1, 5) << FloatList { 0, 27 } << FloatList { 2, 1 };
    QTest::newRow("ISO date-times count seconds")
        << QStringList { "2024-01-05 10:00:30", "2024-01-05 10:00:00" } << QStringList { "1", "2" }
        << 1000.0 << utcMs(2024, 1, 5, 10) << FloatList { 0, 30 } << FloatList { 2, 1 };
    // The row with the empty X goes together with its Y value 2; the others sort to days 0 and 2
    // with Y 3 and 1.
    QTest::newRow("empty X cells drop their rows")
        << QStringList { "2024-01-07", "", "2024-01-05" } << QStringList { "1", "2", "3" }
        << 86400000.0 << utcMs(2024, 1, 5) << FloatList { 0, 2 } << FloatList { 3, 1 };
}

void TestChartSeries::dateTimeX()
{
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    QFETCH(double, unit);
    QFETCH(qint64, origin);
    QFETCH(FloatList, xValues);
    QFETCH(FloatList, yValues);
    ChartDataComputationRequest r
        = request(table({ "When", "V" }, { x, y }), ScatterChart, 0, { 1 });
    // Stale date fields of an earlier computation are cleared before the X column is read.
    r.configuration.xDateTimeFormat = QStringLiteral("HH");
    r.configuration.xDateTimeOrigin = 99;
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!o.result.xDataUnsuitable);
    QVERIFY(o.result.numericX);
    const ChartConfiguration &c = o.result.configuration;
    QVERIFY(c.xIsDateTime);
    QVERIFY(c.xDateTimeKind != DATETIME_NOT_DETECTED);
    QVERIFY(!c.xDateTimeFormat.isEmpty());
    QCOMPARE(c.xDateTimeUnit, unit);
    QCOMPARE(c.xDateTimeOrigin, origin);
    QCOMPARE(floats(o.result.xValues), xValues);
    QCOMPARE(floats(o.result.seriesValues.front()), yValues);
    QCOMPARE(c.axisRanges[0].title, QStringLiteral("When"));
}

void TestChartSeries::unsuitableX_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("xColumn");
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    QTest::newRow("pie over numbers")
        << int(PieChart) << 0 << QStringList { "1", "2" } << QStringList { "3", "4" };
    // The padded 2 is trimmed before it is judged, so the column counts as wholly numeric, and a
    // bar chart cannot take its categories from that.
    QTest::newRow("bar over numbers")
        << int(BarChart) << 0 << QStringList { "1", " 2 " } << QStringList { "3", "4" };
    QTest::newRow("scatter over words")
        << int(ScatterChart) << 0 << QStringList { "red", "blue" } << QStringList { "3", "4" };
    QTest::newRow("line over empty cells")
        << int(LineChart) << 0 << QStringList { "", " " } << QStringList { "3", "4" };
    // The categories are usable here, but without a readable Y value no category is kept, and that
    // is reported in the same way as unsuitable X.
    QTest::newRow("bar without a number in Y")
        << int(BarChart) << 0 << QStringList { "A", "B" } << QStringList { "", "text" };
}

void TestChartSeries::unsuitableX()
{
    QFETCH(int, kind);
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    ChartDataComputationRequest r
        = request(table({ "X", "Y" }, { x, y }), ChartType(kind), 0, { 1 });
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(o.result.computed);
    QVERIFY(o.result.xDataUnsuitable);
    // Two rows of one Y series count as two points, even though nothing is drawn from them.
    QCOMPARE(o.result.totalDataPoints, quint64(2));
    // Neither titles nor ranges are applied, and the fitting stays due.
    const ChartConfiguration &c = o.result.configuration;
    QCOMPARE(activeXRange(c), activeXRange(r.configuration));
    QCOMPARE(activeYRange(c), activeYRange(r.configuration));
    QVERIFY(c.fitRangesToData[std::size_t(kind)]);
}

// The table is given out of order and comes back sorted. Category 3 is dropped for being a number
// and C for having no number in either series, while the gaps left in A and B turn into 0.
void TestChartSeries::barCategories_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<FloatLists>("series");
    QTest::addColumn<double>("top");
    const float nan = qQNaN();
    // Rows: A (1, empty), B (text, 4), 3 (5, 6), C (empty, text), D (2, 3).
    QTest::newRow("tallest series of a group")
        << false << std::vector<int> {} << QStringList { "A", "B", "D" }
        << FloatLists { { 1, 0, 2 }, { 0, 4, 3 } } << 1.05 * 4;
    // The groups add up to 1, 4 and 5, so the top is the tallest one plus a twentieth, 5.25.
    // Without stacking it follows the largest single value, 4, to 4.2.
    QTest::newRow("stacked groups add up")
        << true << std::vector<int> {} << QStringList { "A", "B", "D" }
        << FloatLists { { 1, 0, 2 }, { 0, 4, 3 } } << 1.05 * 5;
    // With Two hidden, B has just the text x in One and goes. The missing Two value of A stays NaN
    // instead of becoming 0, and the top follows the visible maximum of 2 to 2.1.
    QTest::newRow("a hidden series neither keeps rows nor fills gaps")
        << false << std::vector<int> { 1 } << QStringList { "A", "D" }
        << FloatLists { { 1, 2 }, { nan, 3 } } << 1.05 * 2;
}

void TestChartSeries::barCategories()
{
    QFETCH(bool, stacked);
    QFETCH(std::vector<int>, hidden);
    QFETCH(QStringList, categories);
    QFETCH(FloatLists, series);
    QFETCH(double, top);
    ChartDataComputationRequest r = request(table({ "Kind", "One", "Two" },
                                                  { { "D", "A", "B", "3", "C" },
                                                    { "2", "1", "x", "5", "" },
                                                    { "3", "", "4", "6", "n/a" } }),
                                            BarChart, 0, { 1, 2 });
    r.configuration.barStacked = stacked;
    r.configuration.hiddenYSeries = hidden;
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!o.result.xDataUnsuitable);
    QVERIFY(!o.result.numericX);
    QCOMPARE(o.result.categories, categories);
    const FloatLists got = floatLists(o.result.seriesValues);
    QCOMPARE(got.size(), series.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(sameValues(got[i], series[i]), qPrintable(QString::number(i)));
    const ChartConfiguration &c = o.result.configuration;
    // Each category takes one unit of X, so three categories span 0 to 3.
    compareRange(c.axisRanges[3], 0, categories.size());
    compareRange(c.axisRanges[9], 0, top);
    QVERIFY(!c.fitRangesToData[BarChart]);
    QCOMPARE(c.axisRanges[3].title, QStringLiteral("Kind"));
}

void TestChartSeries::barByIndex_data()
{
    QTest::addColumn<QStringList>("one");
    QTest::addColumn<QStringList>("two");
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<FloatList>("sums");
    QTest::addColumn<double>("top");
    // Each series shrinks to one sum that skips unreadable cells: 2 + 3 = 5 and -1 - 1 = -2.
    // Unlike with grouped bars, the top is the sum itself, without a margin.
    QTest::newRow("largest sum") << QStringList { "2", "3", "x" } << QStringList { "-1", "-1", "" }
                                 << false << std::vector<int> {} << FloatList { 5, -2 } << 5.0;
    QTest::newRow("stacked adds only positive sums")
        << QStringList { "2", "3", "x" } << QStringList { "-1", "-1", "" } << true
        << std::vector<int> {} << FloatList { 5, -2 } << 5.0;
    // Both sums are positive, so the stack reaches 5 + 3 = 8.
    QTest::newRow("stacked positive sums")
        << QStringList { "2", "3" } << QStringList { "1", "2" } << true << std::vector<int> {}
        << FloatList { 5, 3 } << 8.0;
    // No sum lies above zero, so the top falls back to 1 and the axis keeps a height.
    QTest::newRow("all negative") << QStringList { "-1" } << QStringList { "-3" } << false
                                  << std::vector<int> {} << FloatList { -1, -3 } << 1.0;
    // The hidden series is still summed to 5, but the top follows the shown sum, 3.
    QTest::newRow("hidden series do not count")
        << QStringList { "2", "3" } << QStringList { "1", "2" } << false << std::vector<int> { 0 }
        << FloatList { 5, 3 } << 3.0;
    QTest::newRow("nothing shown") << QStringList { "2" } << QStringList { "1" } << true
                                   << std::vector<int> { 0, 1 } << FloatList { 2, 1 } << 1.0;
}

void TestChartSeries::barByIndex()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, two);
    QFETCH(bool, stacked);
    QFETCH(std::vector<int>, hidden);
    QFETCH(FloatList, sums);
    QFETCH(double, top);
    ChartDataComputationRequest r
        = request(table({ "One", "Two" }, { one, two }), BarChart, -1, { 0, 1 });
    r.configuration.barStacked = stacked;
    r.configuration.hiddenYSeries = hidden;
    // The range is set whatever the fitting flag and a zoom say, and neither flag changes.
    r.configuration.fitRangesToData[BarChart] = false;
    r.configuration.axisRanges[9].userSet = true;
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!o.result.numericX);
    QCOMPARE(o.result.categories, QStringList { "Total" });
    QCOMPARE(o.result.seriesValues.size(), std::size_t(2));
    QCOMPARE((FloatList { o.result.seriesValues[0].at(0), o.result.seriesValues[1].at(0) }), sums);
    const ChartConfiguration &c = o.result.configuration;
    compareRange(c.axisRanges[3], 0, 1);
    compareRange(c.axisRanges[9], 0, top);
    QVERIFY(!c.fitRangesToData[BarChart]);
    QVERIFY(c.axisRanges[9].userSet);
}

void TestChartSeries::sumsKeepTheirDigits_data()
{
    QTest::addColumn<int>("xColumn");
    QTest::newRow("bar by index") << -1;
    QTest::newRow("bar groups") << 0;
}

// A float running sum of a hundred thousand tenths ends more than one off.
void TestChartSeries::sumsKeepTheirDigits()
{
    QFETCH(int, xColumn);
    const int rows = 100000;
    // All rows share category A, so in the grouped case the tallest group is the total of the
    // whole column.
    const QStringList kinds(rows, QStringLiteral("A"));
    const QStringList tenths(rows, QStringLiteral("0.1"));
    // Cells become floats, so the expected sum adds 0.1f and not 0.1, but it adds them in double
    // as the worker must. 0.1f lies slightly above a tenth, and a hundred thousand of them make
    // about 10000.00015.
    double sum = 0;
    for (int i = 0; i < rows; ++i)
        sum += double(0.1f);
    const Outcome o
        = compute(request(table({ "Kind", "Value" }, { kinds, tenths }), BarChart, xColumn, { 1 }));
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    const ChartAxisRange &y = o.result.configuration.axisRanges[9];
    if (xColumn < 0) {
        QCOMPARE(o.result.seriesValues.front().front(), float(sum));
        QCOMPARE(y.max, sum);
    } else {
        QCOMPARE(y.max, 1.05 * sum);
    }
    // Dividing by 1.05 takes the margin of grouped bars back out. The check does not use the sum
    // computed above, so it would also notice if that sum itself had drifted.
    QVERIFY(std::abs(y.max / (xColumn < 0 ? 1.0 : 1.05) - 10000.0) < 0.01);
}

void TestChartSeries::fittedRanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    // In the order X minimum, X maximum, Y minimum, Y maximum.
    QTest::addColumn<QList<double>>("bounds");
    // X from the column scan: 1..11 widened by a fifth of the span; Y 5..5 by 1.
    QTest::newRow("scatter over numbers")
        << int(ScatterChart) << QStringList { "11", "1", "text" } << QStringList { "5", "5", "9" }
        << QList<double> { -1, 13, 4, 6 };
    // The scan and the points both read the trimmed texts: both points count.
    QTest::newRow("line over numbers with a padded cell")
        << int(LineChart) << QStringList { "0", " 20 " } << QStringList { "1", "3" }
        << QList<double> { -4, 24, 0.6, 3.4 };
    // Y spans 2 to 6, so a twentieth of 4 adds 0.2 on either side. X counts the two slices instead
    // and runs from 0 to 2.
    QTest::newRow("pie widens by a twentieth")
        << int(PieChart) << QStringList { "A", "B" } << QStringList { "2", "6" }
        << QList<double> { 0, 2, 1.8, 6.2 };
    // Equal values have no span to take a share of, so 3 is widened by 1 either way.
    QTest::newRow("pie of equal slices")
        << int(PieChart) << QStringList { "A", "B" } << QStringList { "3", "3" }
        << QList<double> { 0, 2, 2, 4 };
    // The bar axis starts at 0 and negative groups do not pull it lower; with nothing above zero
    // its top is 1.
    QTest::newRow("bar of negative groups")
        << int(BarChart) << QStringList { "A", "B" } << QStringList { "-3", "-1" }
        << QList<double> { 0, 2, 0, 1 };
}

void TestChartSeries::fittedRanges()
{
    QFETCH(int, kind);
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    QFETCH(QList<double>, bounds);
    const Outcome o = compute(request(table({ "X", "Y" }, { x, y }), ChartType(kind), 0, { 1 }));
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!o.result.xDataUnsuitable);
    const ChartConfiguration &c = o.result.configuration;
    // activeXRange and activeYRange pick the entries of the configuration's own chart kind, so the
    // same four checks serve every row.
    QCOMPARE(activeXRange(c).min, bounds[0]);
    QCOMPARE(activeXRange(c).max, bounds[1]);
    QCOMPARE(activeYRange(c).min, bounds[2]);
    QCOMPARE(activeYRange(c).max, bounds[3]);
    QVERIFY(!c.fitRangesToData[std::size_t(kind)]);
}

void TestChartSeries::fittingOffKeepsRanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("xColumn");
    QTest::addColumn<QStringList>("x");
    QTest::newRow("scatter over numbers") << int(ScatterChart) << 0 << QStringList { "1", "9" };
    QTest::newRow("scatter over dates")
        << int(ScatterChart) << 0 << QStringList { "2024-01-01", "2024-03-01" };
    // A line by index uses no X column. The empty list makes the test put two empty cells there,
    // so that both columns have the same length.
    QTest::newRow("line by index") << int(LineChart) << -1 << QStringList {};
    QTest::newRow("bar over categories") << int(BarChart) << 0 << QStringList { "A", "B" };
    QTest::newRow("pie over categories") << int(PieChart) << 0 << QStringList { "A", "B" };
}

void TestChartSeries::fittingOffKeepsRanges()
{
    QFETCH(int, kind);
    QFETCH(int, xColumn);
    QFETCH(QStringList, x);
    ChartDataComputationRequest r = request(
        table({ "X", "Y" }, { x.isEmpty() ? QStringList { "", "" } : x, { "-50", "70" } }),
        ChartType(kind), xColumn, { 1 });
    // With every flag off no kind may be fitted. The starting bounds of 1 and 2 differ from
    // anything the Y data of -50 and 70 would give, so a fit made all the same would show.
    r.configuration.fitRangesToData.fill(false);
    for (ChartAxisRange &range : r.configuration.axisRanges)
        range = { 1, 2, 1, 2, QString(), true, true, false };
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!o.result.xDataUnsuitable);
    ChartConfiguration c = o.result.configuration;
    // Titles are applied; everything else of the ranges came back as it went.
    for (ChartAxisRange &range : c.axisRanges)
        range.title.clear();
    QCOMPARE(c.axisRanges, r.configuration.axisRanges);
    QCOMPARE(c.fitRangesToData, r.configuration.fitRangesToData);
}

// Three ways for X to hold no dates: numbers a scatter chart can use, words it cannot use, and bar
// categories. With words the fields must be cleared even though the chart ends as unsuitable.
void TestChartSeries::staleDateFieldsAreCleared_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("x");
    QTest::newRow("scatter over numbers") << int(ScatterChart) << QStringList { "1", "2" };
    QTest::newRow("scatter over words") << int(ScatterChart) << QStringList { "a", "b" };
    QTest::newRow("bar over categories") << int(BarChart) << QStringList { "a", "b" };
}

// A configuration that held dates once keeps none of their fields when X holds no dates.
void TestChartSeries::staleDateFieldsAreCleared()
{
    QFETCH(int, kind);
    QFETCH(QStringList, x);
    ChartDataComputationRequest r
        = request(table({ "X", "Y" }, { x, { "1", "2" } }), ChartType(kind), 0, { 1 });
    r.configuration.xIsDateTime = true;
    r.configuration.xDateTimeKind = DATETIME_ISO8601_DATE;
    r.configuration.xDateTimeFormat = QStringLiteral("yyyy-MM-dd");
    r.configuration.xDateTimeOrigin = utcMs(2024, 1, 5);
    r.configuration.xDateTimeUnit = 86400000;
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    const ChartConfiguration &c = o.result.configuration;
    QVERIFY(!c.xIsDateTime);
    QCOMPARE(c.xDateTimeKind, int(DATETIME_NOT_DETECTED));
    QVERIFY(c.xDateTimeFormat.isEmpty());
    QCOMPARE(c.xDateTimeOrigin, 0);
    // Cleared means back to a unit of 1000 milliseconds, one second, and not zero.
    QCOMPARE(c.xDateTimeUnit, 1000.0);
}

void TestChartSeries::readsTheTableOnlyThroughTheSeam()
{
    const auto source
        = table({ "X", "A", "B", "C" }, { { "1", "2" }, { "3", "4" }, { "5", "6" }, { "7", "8" } });
    // The Y columns are asked for as 3, 1 and must come back in that order, not in table order;
    // titles and values both follow it.
    const Outcome o = compute(request(source, ScatterChart, 0, { 3, 1 }));
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QCOMPARE(o.result.yTitles, (QStringList { "C", "A" }));
    QCOMPARE(floats(o.result.xValues), (FloatList { 1, 2 }));
    QCOMPARE(floatLists(o.result.seriesValues), (FloatLists { { 7, 8 }, { 3, 4 } }));
    // Each used column is fetched once and whole; column 2 is never touched.
    QStringList columnReads = source->reads().filter(QStringLiteral("column "));
    // Sorted because the order of fetching is left open; a column fetched twice would still show,
    // as the whole list is compared.
    columnReads.sort();
    QCOMPARE(columnReads, (QStringList { "column 0", "column 1", "column 3" }));
    QVERIFY(!source->reads().contains(QStringLiteral("name 2")));
}

// Covers the path that the in-memory source bypasses: a CSV file loaded by TableModel and read
// through TableModelChartSource.
void TestChartSeries::readsARealTableModel()
{
    TableDataFixture files;
    QFile fixture(fixturePath("/charts/weather.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QString path = files.write(QStringLiteral("weather.csv"), fixture.readAll());
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    // From here on the tester listens to the model and turns a broken rule of the Qt item model
    // interface into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.getVisibleRowCount(), 4);

    ChartDataComputationRequest r
        = request(std::make_shared<TableModelChartSource>(model), ScatterChart, 0, { 1, 2 });
    const Outcome o = compute(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(o.result.computed);
    // The four visible rows include the header, so three data rows times two Y series give six
    // points. The unreadable Rain cell is counted too.
    QCOMPARE(o.result.totalDataPoints, quint64(6));
    QCOMPARE(o.result.yTitles, (QStringList { "Temp", "Rain" }));
    QCOMPARE(floats(o.result.xValues), (FloatList { 0, 1, 2 }));
    const FloatLists series = floatLists(o.result.seriesValues);
    QCOMPARE(series.size(), 2);
    QCOMPARE(series[0], (FloatList { -2, 4, 1200.5f }));
    // The second Rain value is no number and stays as NaN, so that both series keep one value for
    // each X.
    QVERIFY(sameValues(series[1], FloatList { 3, float(qQNaN()), 0 }));
    const ChartConfiguration &c = o.result.configuration;
    QVERIFY(c.xIsDateTime);
    QCOMPARE(c.xDateTimeOrigin, utcMs(2024, 1, 1));
    QCOMPARE(c.xDateTimeUnit, 86400000.0);
    QCOMPARE(c.axisRanges[0].title, QStringLiteral("Day"));
    QCOMPARE(c.axisRanges[5].title, QStringLiteral("Temp, Rain"));
    // Y spans -2 .. 1200.5 and takes a fifth of it either side.
    QCOMPARE(c.axisRanges[5].min, -2 - 0.2 * 1202.5);
    QCOMPARE(c.axisRanges[5].max, 1200.5 + 0.2 * 1202.5);
}

void TestChartSeries::oneAndSeveralThreadsAgree()
{
    // A fixed seed makes the table the same in every run, so a failure can be repeated.
    const quint32 seed = 140;
    QRandomGenerator random(seed);
    QStringList numbers, dates, kinds, one, two;
    // Besides words there are an empty text and the number 7, so the category charts also meet
    // cells that are not plain words.
    const char *words[] = { "red", "green", "blue", "", "7" };
    for (int row = 0; row < 5000; ++row) {
        // One draw decides the defect of a row, so it has at most one of n/a in N, an empty One
        // and an x in Two, each in about one row of twenty.
        const int pick = int(random.bounded(20));
        numbers.append(pick == 0 ? QStringLiteral("n/a") : QString::number(random.bounded(500)));
        dates.append(QDate(2024, 1, 1).addDays(random.bounded(400)).toString(Qt::ISODate));
        kinds.append(QString::fromLatin1(words[random.bounded(5)]));
        // Eighths of this size are exact in binary, so their double sums do not depend on the
        // order in which parts of the column are added. A difference between runs then comes from
        // the handling of rows, not from rounding.
        one.append(pick == 1 ? QString() : QString::number(random.bounded(-1000, 1000) / 8.0));
        two.append(pick == 2 ? QStringLiteral("x") : QString::number(random.bounded(100)));
    }
    const auto source = table({ "N", "D", "K", "One", "Two" }, { numbers, dates, kinds, one, two });
    const auto run = [&](ChartType kind, int x) {
        return describe(compute(request(source, kind, x, { 3, 4 })));
    };
    qDebug("seed %u", seed);
    compareOneAndSeveralThreads([&] {
        // Together these take X as numbers, as dates and by index, then bar and pie categories,
        // and last the bar sums. Y is columns 3 and 4 throughout.
        return run(ScatterChart, 0) + run(LineChart, 1) + run(LineChart, -1) + run(BarChart, 2)
            + run(PieChart, 2) + run(BarChart, -1);
    });
}

void TestChartSeries::progressStaysInsideItsSteps()
{
    QStringList x, y;
    for (int row = 0; row < 40000; ++row) {
        // X runs backwards from 40000 to 1, so the rows really have to be sorted and cannot pass
        // as already in order.
        x.append(QString::number(40000 - row));
        y.append(QString::number(row % 17));
    }
    // Every look at the clock finds a report due.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    // Each call moves the time on by 200 milliseconds without any real waiting. The counter is
    // held by a shared pointer, so copies of the clock go on from the same time.
    const Worker::ProgressClock clock
        = [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(200'000'000)); };
    // On one thread every block runs where the reports are made, so each step reports.
    struct OneThread
    {
        // The destructor resets the limit because the checks below return from the test when they
        // fail; otherwise the limit of 1 would stay in force for the tests that follow.
        OneThread() { ThreadPool::setThreadLimit(1); }
        ~OneThread() { ThreadPool::setThreadLimit(0); }
    } oneThread;
    QList<float> progress;
    const Outcome o = compute(request(table({ "X", "Y" }, { x, y }), ScatterChart, 0, { 1 }), false,
                              clock, &progress);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.result.computed);
    QVERIFY(!progress.isEmpty());
    bool first = false;
    bool last = false;
    for (qsizetype i = 0; i < progress.size(); ++i) {
        const float p = progress[i];
        // A report must lie in 0 to 0.45 or in 0.75 to 1, with nothing in between, and the next
        // check allows no step backwards.
        QVERIFY2((p >= 0 && p <= 0.45f) || (p >= 0.75f && p <= 1), qPrintable(QString::number(p)));
        if (i > 0)
            QVERIFY(p >= progress[i - 1]);
        first = first || p <= 0.45f;
        last = last || p >= 0.75f;
    }
    // Without these two checks a run that reported in just one of the two stretches would pass.
    QVERIFY(first);
    QVERIFY(last);
}

void TestChartSeries::requestsAndResultsAreRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("chart data request")
        << QByteArray("ChartDataComputationRequest") << qMetaTypeId<ChartDataComputationRequest>();
    QTest::newRow("chart data result")
        << QByteArray("ChartDataComputationResult") << qMetaTypeId<ChartDataComputationResult>();
    QTest::newRow("histogram request") << QByteArray("HistogramDataComputationRequest")
                                       << qMetaTypeId<HistogramDataComputationRequest>();
    QTest::newRow("histogram result") << QByteArray("HistogramDataComputationResult")
                                      << qMetaTypeId<HistogramDataComputationResult>();
    QTest::newRow("data points request")
        << QByteArray("LineDataPointsStateRequest") << qMetaTypeId<LineDataPointsStateRequest>();
    QTest::newRow("data points result")
        << QByteArray("LineDataPointsStateResult") << qMetaTypeId<LineDataPointsStateResult>();
}

// Queued requests and results cross threads by these names.
void TestChartSeries::requestsAndResultsAreRegistered()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    // This runs again for each data row, so registering has to stand repetition.
    registerChartWidgetWorkerMetaTypes();
    // Looking the type up by name must lead to the same id as the type itself; a name that is not
    // registered gives an invalid type, whose id differs.
    QCOMPARE(QMetaType::fromName(name).id(), id);
}

// Requests with just a title set are still answered, once each. The first argument is true because
// nothing was cancelled, the flags for computed or decided data stay false, and the title shows
// that the configuration came back.
void TestChartSeries::histogramAndLineSlotsAnswerOnce()
{
    ChartWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy histogram(&worker, &ChartWidgetWorker::histogramDataComputationFinishedSignal);
    QSignalSpy points(&worker, &ChartWidgetWorker::lineDataPointsStateFinishedSignal);
    HistogramDataComputationRequest h;
    h.configuration.title = QStringLiteral("Bins");
    worker.computeHistogramData(h);
    LineDataPointsStateRequest l;
    l.configuration.title = QStringLiteral("Dots");
    worker.computeLineDataPointsState(l);
    QCOMPARE(histogram.count(), 1);
    QCOMPARE(points.count(), 1);
    QVERIFY(histogram.first().at(0).toBool());
    const auto bins = histogram.first().at(1).value<HistogramDataComputationResult>();
    QCOMPARE(bins.configuration.title, QStringLiteral("Bins"));
    QVERIFY(!bins.computed);
    QVERIFY(!bins.hasData);
    QVERIFY(points.first().at(0).toBool());
    const auto dots = points.first().at(1).value<LineDataPointsStateResult>();
    QCOMPARE(dots.configuration.title, QStringLiteral("Dots"));
    QVERIFY(!dots.decided);
    QVERIFY(!dots.changed);
}

void TestChartSeries::fitNumericRangesMargins_data()
{
    QTest::addColumn<FloatList>("x");
    QTest::addColumn<FloatLists>("series");
    QTest::addColumn<QList<double>>("bounds");
    const float nan = qQNaN();
    const float inf = qInf();
    // An axis without a finite value gets -20 to 120. Each axis is judged alone: in the next row X
    // is fitted to 0 to 10 while Y takes the fallback.
    QTest::newRow("empty") << FloatList {} << FloatLists {} << QList<double> { -20, 120, -20, 120 };
    QTest::newRow("series without numbers")
        << FloatList { 0, 10 } << FloatLists { { nan } } << QList<double> { -2, 12, -20, 120 };
    // A single value has no span, so a margin of 1 is used around both 5 and -5.
    QTest::newRow("single values")
        << FloatList { 5 } << FloatLists { { -5 } } << QList<double> { 4, 6, -6, -4 };
    // For a larger single value the margin grows to a fifth of it, 20 for 100, while 0.25 keeps
    // the minimum of 1.
    QTest::newRow("large single value")
        << FloatList { 100 } << FloatLists { { 0.25 } } << QList<double> { 80, 120, -0.75, 1.25 };
    // What remains is X from 0 to 10, widened by 2, and Y from 1 to 3, widened by 0.4. An infinity
    // let through would make the range itself infinite.
    QTest::newRow("NaN and infinities ignored")
        << FloatList { nan, 0, 10, inf } << FloatLists { { nan, -inf }, { 1, 3 } }
        << QList<double> { -2, 12, 0.6, 3.4 };
}

void TestChartSeries::fitNumericRangesMargins()
{
    QFETCH(FloatList, x);
    QFETCH(FloatLists, series);
    QFETCH(QList<double>, bounds);
    const Series xValues(x.begin(), x.end());
    const SeriesList all = seriesOf(series);
    const AxisBounds b = fitNumericRanges(xValues, visibleSeries(all, {}));
    QCOMPARE(b.xMin, bounds[0]);
    QCOMPARE(b.xMax, bounds[1]);
    QCOMPARE(b.yMin, bounds[2]);
    QCOMPARE(b.yMax, bounds[3]);
}

void TestChartSeries::setAxisRangesKeepsUserSet()
{
    ChartConfiguration c;
    c.chartType = LineChart;
    // Marked on X alone to show that new bounds are written regardless of the mark, and that the
    // call neither clears it on X nor sets it on Y.
    c.axisRanges[1].userSet = true;
    setAxisRanges(c, -1, 2, -3, 4);
    compareRange(c.axisRanges[1], -1, 2);
    compareRange(c.axisRanges[6], -3, 4);
    QVERIFY(c.axisRanges[1].userSet);
    QVERIFY(!c.axisRanges[6].userSet);
    // The scatter entries stay at their defaults, since just the pair of the configuration's own
    // kind is written.
    QCOMPARE(c.axisRanges[0], ChartAxisRange());
    QCOMPARE(c.axisRanges[5], ChartAxisRange());
}

void TestChartSeries::applyAxisTitlesRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("oldX");
    QTest::addColumn<QString>("oldY");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QStringList>("yTitles");
    QTest::addColumn<QString>("newX");
    QTest::addColumn<QString>("newY");
    // Names are trimmed, and the empty one is left out rather than leaving a doubled comma, which
    // gives Temp, Rain.
    QTest::newRow("empty titles take the names")
        << int(ScatterChart) << false << ""
        << ""
        << " Day " << QStringList { " Temp ", "", "Rain" } << "Day"
        << "Temp, Rain";
    QTest::newRow("a blank title counts as empty") << int(ScatterChart) << false << "Mine"
                                                   << "  "
                                                   << "Day" << QStringList { "Temp" } << "Mine"
                                                   << "Temp";
    QTest::newRow("reset overwrites") << int(LineChart) << true << "Mine"
                                      << "Yours"
                                      << "Day" << QStringList { "Temp" } << "Day"
                                      << "Temp";
    // The Y axis of a histogram shows how many values fall in a bin, so the column names A and B
    // are not used for it.
    QTest::newRow("histogram counts") << int(HistogramChart) << true << ""
                                      << ""
                                      << "Value" << QStringList { "A", "B" } << "Value"
                                      << "Count";
    // The old titles are removed, not merely left without a replacement.
    QTest::newRow("pie has no axis titles") << int(PieChart) << true << "Old"
                                            << "Old"
                                            << "Day" << QStringList { "Temp" } << ""
                                            << "";
}

void TestChartSeries::applyAxisTitlesRules()
{
    QFETCH(int, kind);
    QFETCH(bool, reset);
    QFETCH(QString, oldX);
    QFETCH(QString, oldY);
    QFETCH(QString, xTitle);
    QFETCH(QStringList, yTitles);
    QFETCH(QString, newX);
    QFETCH(QString, newY);
    ChartConfiguration c;
    c.chartType = ChartType(kind);
    activeXRange(c).title = oldX;
    activeYRange(c).title = oldY;
    applyAxisTitles(c, reset, xTitle, yTitles);
    QCOMPARE(activeXRange(c).title, newX);
    QCOMPARE(activeYRange(c).title, newY);
    // applyAxisTitles takes the flag by reference and spends it, so another call with the same
    // flag would keep the titles then in place.
    QVERIFY(!reset);
}

void TestChartSeries::keepRowsSkipsMissingPositions()
{
    SeriesList series { { 1, 2, 3 }, { 4 } };
    // Positions may repeat, and those outside a series are skipped for that series alone. From {1,
    // 2, 3} rows 2, 0 and 0 give 3, 1, 1; {4} has no row 2 and gives 4, 4, so the lengths can
    // drift apart.
    keepRows(series, { 2, 0, -1, 5, 0 });
    QCOMPARE(floatLists(series), (FloatLists { { 3, 1, 1 }, { 4, 4 } }));
}

void TestChartSeries::sortByXOrder_data()
{
    QTest::addColumn<FloatList>("x");
    QTest::addColumn<FloatLists>("series");
    QTest::addColumn<FloatList>("sortedX");
    QTest::addColumn<FloatLists>("sortedSeries");
    const float nan = qQNaN();
    // X in order means nothing is moved, so the series is not brought to the length of X either.
    QTest::newRow("in order already: a short series stays short")
        << FloatList { 1, 2, 3 } << FloatLists { { 7 } } << FloatList { 1, 2, 3 }
        << FloatLists { { 7 } };
    // The order of positions is 1, 2, 0. The first series has no value at position 2 and gets 0
    // there, giving 10, 0, 30; the second loses its surplus 9.
    QTest::newRow("reordered: a short series is padded with zeros")
        << FloatList { 3, 1, 2 } << FloatLists { { 30, 10 }, { 3, 1, 2, 9 } }
        << FloatList { 1, 2, 3 } << FloatLists { { 10, 0, 30 }, { 1, 2, 3 } };
    // NaN needs a fixed place, because every ordering comparison with it is false and a sort
    // relying on a plain less-than would have no valid order.
    QTest::newRow("NaN goes last") << FloatList { nan, 2, 1 } << FloatLists { { 0, 2, 1 } }
                                   << FloatList { 1, 2, nan } << FloatLists { { 1, 2, 0 } };
}

void TestChartSeries::sortByXOrder()
{
    QFETCH(FloatList, x);
    QFETCH(FloatLists, series);
    QFETCH(FloatList, sortedX);
    QFETCH(FloatLists, sortedSeries);
    Series xValues(x.begin(), x.end());
    SeriesList all = seriesOf(series);
    sortByX(xValues, all);
    QVERIFY(sameValues(floats(xValues), sortedX));
    QCOMPARE(floatLists(all), sortedSeries);
}

void TestChartSeries::sortCategoriesOrder_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<FloatList>("values");
    // 9 comes before 10 because numbers compare by value; as texts 10 would come first. The values
    // are the old positions counted from 1, so 4, 2, 5, 1, 3 shows where each row went.
    QTest::newRow("numbers by value, words, empty last")
        << QStringList { "b", "10", "", "9", "a" } << QStringList { "9", "10", "a", "b", "" }
        << FloatList { 4, 2, 5, 1, 3 };
    QTest::newRow("equal texts end up side by side")
        << QStringList { "x", "y", "x" } << QStringList { "x", "x", "y" } << FloatList { 1, 3, 2 };
    QTest::newRow("in order already")
        << QStringList { "a", "b" } << QStringList { "a", "b" } << FloatList { 1, 2 };
}

void TestChartSeries::sortCategoriesOrder()
{
    QFETCH(QStringList, categories);
    QFETCH(QStringList, sorted);
    QFETCH(FloatList, values);
    SeriesList series { Series { 1, 2, 3, 4, 5 } };
    // Cut to one value for each category, since the rows have two, three or five of them.
    series.front().resize(std::size_t(categories.size()));
    sortCategories(categories, series);
    QCOMPARE(categories, sorted);
    FloatList got = floats(series.front());
    // Equal texts may come in either order; their values then sum the same.
    if (QTest::currentDataTag() == QByteArray("equal texts end up side by side"))
        QCOMPARE(got[0] + got[1], values[0] + values[1]);
    else
        QCOMPARE(got, values);
}

void TestChartSeries::countVisibleValuesSkipsHidden()
{
    const SeriesList series { { 1, 2 }, { 3 }, { 4, 5, 6 } };
    // Index 7 names no series and is ignored. Hiding series 1 leaves 2 + 3 = 5 values.
    QCOMPARE(countVisibleValues(series, { 1, 7 }), quint64(5));
    QCOMPARE(countVisibleValues(series, {}), quint64(6));
    QCOMPARE(countVisibleValues(series, { 0, 1, 2 }), quint64(0));
}

void TestChartSeries::detectDateTimeFormatSamples_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QStringList hundredThenWords;
    for (int day = 0; day < 100; ++day)
        hundredThenWords.append(QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate));
    // The 50 words after the dates would spoil the match if they were sampled. They start at
    // position 100, just past the last sample.
    for (int i = 0; i < 50; ++i)
        hundredThenWords.append(QStringLiteral("later"));
    // Here first is 1, which skips the header, and end is one past the last row to read.
    QTest::newRow("ISO dates below a header")
        << QStringList { "When", "2024-01-05", "2024-02-01" } << 1 << 3
        << int(DATETIME_ISO8601_DATE) << "yyyy-MM-dd";
    // The blank cell of two spaces counts as empty as well, so one real date is enough to settle
    // the format.
    QTest::newRow("empty cells are no samples")
        << QStringList { "When", "", "  ", "2024-01-05" } << 1 << 4 << int(DATETIME_ISO8601_DATE)
        << "yyyy-MM-dd";
    QTest::newRow("words") << QStringList { "When", "red", "blue" } << 1 << 3
                           << int(DATETIME_NOT_DETECTED) << "";
    QTest::newRow("only the first hundred samples count")
        << hundredThenWords << 0 << int(hundredThenWords.size()) << int(DATETIME_ISO8601_DATE)
        << "yyyy-MM-dd";
    // end is 9 while the list has three texts, so reading must stop at the end of the list.
    QTest::newRow("rows past the end are not read")
        << QStringList { "When", "red", "blue" } << 1 << 9 << int(DATETIME_NOT_DETECTED) << "";
}

void TestChartSeries::detectDateTimeFormatSamples()
{
    QFETCH(QStringList, values);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, kind);
    QFETCH(QString, format);
    const std::vector<QString> texts(values.begin(), values.end());
    const DateTimeFormat detected = detectDateTimeFormat(texts, YMD, first, end);
    QCOMPARE(int(detected.kind), kind);
    QCOMPARE(detected.format, format);
}

void TestChartSeries::parseDateTimeMsKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // Empty for the ISO kinds, which need no pattern; the custom kind reads the text by it.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("ISO date") << "2024-01-05" << int(DATETIME_ISO8601_DATE) << "" << true
                              << utcMs(2024, 1, 5);
    QTest::newRow("ISO date with blanks")
        << "  2024-01-05 " << int(DATETIME_ISO8601_DATE) << "" << true << utcMs(2024, 1, 5);
    // Blanks around the text are trimmed, and a date without a time means midnight UTC.
    QTest::newRow("ISO date-time")
        << "2024-01-05T10:00:00" << int(DATETIME_ISO8601) << "" << true << utcMs(2024, 1, 5, 10);
    QTest::newRow("ISO date-time with milliseconds")
        << "2024-01-05T10:00:00.250" << int(DATETIME_ISO8601) << "" << true
        << utcMs(2024, 1, 5, 10) + 250;
    // The pattern puts the day first, so 05/01/2024 is 5 January and not 1 May.
    QTest::newRow("custom format")
        << "05/01/2024" << int(DATETIME_CUSTOM) << "dd/MM/yyyy" << true << utcMs(2024, 1, 5);
    QTest::newRow("blank") << "   " << int(DATETIME_ISO8601_DATE) << "" << false << qint64(0);
    QTest::newRow("words") << "soon" << int(DATETIME_ISO8601) << "" << false << qint64(0);
}

void TestChartSeries::parseDateTimeMsKinds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(bool, ok);
    QFETCH(qint64, ms);
    qint64 parsed = 0;
    QCOMPARE(parseDateTimeMs(text, DateTimeFormatType(kind), format, parsed), ok);
    // The parsed value is compared only after a success; what the output holds after a failure is
    // left open.
    if (ok)
        QCOMPARE(parsed, ms);
}

QTEST_MAIN(TestChartSeries)
#include "tst_charts_series.moc"
