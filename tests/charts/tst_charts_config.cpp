/*
 * Checks the chart settings record without building a widget: what a reset clears, which stored
 * axis range a chart kind reads and writes, and how date-time X values convert to and from
 * milliseconds. The record keeps its ranges in one array. The X range sits at the number of the
 * chart kind, 0 to 4, and the Y ranges follow from 5 on, with an extra one for cumulative
 * histograms. changedConfiguration supplies the altered record that the reset tests start from.
 */
#include "charts/chartconfiguration.h"

#include <QtTest>

namespace {

// Every field away from its default, the bin count of the "Default" button included.
ChartConfiguration changedConfiguration()
{
    ChartConfiguration c;
    c.chartType = PieChart;
    c.title = QStringLiteral("Sales");
    c.showLegend = true;
    for (ChartAxisRange &range : c.axisRanges)
        range = { -3, 3, -2, 2, QStringLiteral("axis"), true, false, true };
    c.xIsDateTime = true;
    c.xDateTimeKind = 3;
    c.xDateTimeFormat = QStringLiteral("yyyy-MM-dd");
    c.xDateTimeOrigin = 5;
    c.xDateTimeUnit = 86400000;
    c.fitRangesToData.fill(false);
    c.xColumn = 2;
    c.yColumns = { 0, 1 };
    c.histogramColumns = { 1 };
    c.hiddenYSeries = { 1 };
    c.hiddenHistogramSeries = { 0 };
    c.barStacked = true;
    c.binsByCount = false;
    c.binWidth = 0.5;
    c.binCount = 3;
    c.defaultBinCount = 25;
    c.cumulative = true;
    return c;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills the table that one fetches from.
class TestChartConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resetEqualsNewRecordButKeepsDefaultBinCount();
    void ticksAndGridOfNewRecord_data();
    void ticksAndGridOfNewRecord();
    void activeRanges_data();
    void activeRanges();
    void cumulativeSwitchesYRangeWithoutTouchingEither();
    void kindRoundTripKeepsScatterSettings();
    void dateTimeUnitConversion_data();
    void dateTimeUnitConversion();
};

void TestChartConfig::resetEqualsNewRecordButKeepsDefaultBinCount()
{
    ChartConfiguration c = changedConfiguration();
    c.reset();
    QCOMPARE(c.defaultBinCount, 25);
    ChartConfiguration expected;
    // The 25 must differ from a new record's default, and the comparison must see that field;
    // otherwise the equality check below would not prove that the value was kept.
    QVERIFY(c != expected);
    expected.defaultBinCount = 25;
    QCOMPARE(c, expected);
    // A second reset changes nothing more.
    c.reset();
    QCOMPARE(c, expected);
}

void TestChartConfig::ticksAndGridOfNewRecord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    // In index order. The loop below reads names[i] up to axisRangeCount, so a range added to the
    // record needs its name here at the same position.
    const char *names[] = { "scatter X", "line X",      "histogram X",
                            "bar X",     "pie X",       "scatter Y",
                            "line Y",    "histogram Y", "cumulative histogram Y",
                            "bar Y",     "pie Y" };
    // Ticks and grid start off for 2, 3, 4 and 10: histogram X, bar X and both pie axes. The other
    // seven ranges start with both on.
    for (int i = 0; i < ChartConfiguration::axisRangeCount; ++i)
        QTest::newRow(names[i]) << i << !(i == 2 || i == 3 || i == 4 || i == 10);
}

void TestChartConfig::ticksAndGridOfNewRecord()
{
    QFETCH(int, index);
    QFETCH(bool, shown);
    ChartConfiguration fresh;
    ChartConfiguration reset = changedConfiguration();
    reset.reset();
    for (const ChartConfiguration *c : { &fresh, &reset }) {
        QCOMPARE(c->axisRanges[size_t(index)].showTicks, shown);
        QCOMPARE(c->axisRanges[size_t(index)].showGrid, shown);
    }
}

void TestChartConfig::activeRanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("xIndex");
    QTest::addColumn<int>("yIndex");
    QTest::newRow("scatter") << 0 << false << 0 << 5;
    QTest::newRow("line") << 1 << false << 1 << 6;
    QTest::newRow("histogram") << 2 << false << 2 << 7;
    QTest::newRow("cumulative histogram") << 2 << true << 2 << 8;
    QTest::newRow("bar") << 3 << false << 3 << 9;
    QTest::newRow("pie") << 4 << false << 4 << 10;
    QTest::newRow("pie ignores cumulative") << 4 << true << 4 << 10;
    // Kinds outside 0 to 4 fall back to the scatter ranges 0 and 5, with or without cumulative.
    // Used directly as an index, 17 would lie beyond the 11 ranges.
    QTest::newRow("kind named by no request") << 5 << false << 0 << 5;
    QTest::newRow("kind 17") << 17 << true << 0 << 5;
    QTest::newRow("negative kind") << -1 << false << 0 << 5;
}

void TestChartConfig::activeRanges()
{
    QFETCH(int, kind);
    QFETCH(bool, cumulative);
    QFETCH(int, xIndex);
    QFETCH(int, yIndex);
    ChartConfiguration c;
    c.chartType = ChartType(kind);
    c.cumulative = cumulative;
    QCOMPARE(activeXRangeIndex(c), xIndex);
    QCOMPARE(activeYRangeIndex(c), yIndex);
    // Both overloads hand out the record itself, so writes land where readers look.
    QCOMPARE(&activeXRange(c), &c.axisRanges[size_t(xIndex)]);
    QCOMPARE(&activeYRange(c), &c.axisRanges[size_t(yIndex)]);
    const ChartConfiguration &readOnly = c;
    QCOMPARE(&activeXRange(readOnly), &c.axisRanges[size_t(xIndex)]);
    QCOMPARE(&activeYRange(readOnly), &c.axisRanges[size_t(yIndex)]);
    activeYRange(c).max = 42;
    QCOMPARE(c.axisRanges[size_t(yIndex)].max, 42.0);
}

void TestChartConfig::cumulativeSwitchesYRangeWithoutTouchingEither()
{
    ChartConfiguration c;
    c.chartType = HistogramChart;
    // Indices 7 and 8 are the plain and the cumulative histogram Y range; the different maxima, 30
    // and 90, tell which one is in use.
    c.axisRanges[7] = { 0, 30, 0, 30, QStringLiteral("Count"), true, true, false };
    c.axisRanges[8] = { 0, 90, 0, 90, QStringLiteral("Total"), true, false, true };
    const ChartConfiguration before = c;
    QCOMPARE(activeYRange(c).max, 30.0);
    c.cumulative = true;
    QCOMPARE(activeYRange(c).max, 90.0);
    c.cumulative = false;
    QCOMPARE(activeYRange(c).max, 30.0);
    QCOMPARE(c, before);
}

void TestChartConfig::kindRoundTripKeepsScatterSettings()
{
    ChartConfiguration c;
    // A new record is a scatter plot, so these two writes go to ranges 0 and 5, which the checks
    // below name by index.
    activeXRange(c) = { -4, 9, -4, 9, QStringLiteral("Weight"), false, true, true };
    activeYRange(c) = { 1, 2, 1, 2, QStringLiteral("Height"), true, false, false };
    c.scatterShowLine = true;
    c.scatterShowR = true;
    const ChartConfiguration before = c;
    c.chartType = LineChart;
    activeXRange(c).title = QStringLiteral("Index");
    QCOMPARE(c.axisRanges[0], before.axisRanges[0]);
    QCOMPARE(c.axisRanges[5], before.axisRanges[5]);
    c.chartType = ScatterChart;
    QCOMPARE(activeXRange(c), before.axisRanges[0]);
    QCOMPARE(activeYRange(c), before.axisRanges[5]);
    QVERIFY(c.scatterShowLine);
    QVERIFY(c.scatterShowR);
    QVERIFY(!c.scatterShowEquation);
}

void TestChartConfig::dateTimeUnitConversion_data()
{
    QTest::addColumn<double>("unit");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<double>("x");
    const qint64 origin = 1704412800000; // 2024-01-05
    QTest::newRow("seconds") << 1000.0 << origin + 5000 << 5.0;
    // 27 days are 2,332,800,000 ms, more than a 32-bit int holds, hence the qint64 factor.
    QTest::newRow("days") << 86400000.0 << origin + 27 * qint64(86400000) << 27.0;
    // A unit of zero or below is replaced by 1000 ms, so 5000 / 1000 gives 5 here and -2500 / 1000
    // gives -2.5 in the next row.
    QTest::newRow("unit 0 counts as seconds") << 0.0 << origin + 5000 << 5.0;
    QTest::newRow("negative unit counts as seconds") << -60000.0 << origin - 2500 << -2.5;
    QTest::newRow("the origin itself") << 60000.0 << origin << 0.0;
}

void TestChartConfig::dateTimeUnitConversion()
{
    QFETCH(double, unit);
    QFETCH(qint64, ms);
    QFETCH(double, x);
    ChartConfiguration c;
    c.xIsDateTime = true;
    c.xDateTimeOrigin = 1704412800000;
    c.xDateTimeUnit = unit;
    QCOMPARE(xValueFromMs(c, ms), x);
    QCOMPARE(msFromXValue(c, x), double(ms));
}

// A Q_OBJECT class defined in a source file needs the generated .moc included after it, or its
// meta-object code is missing at link time.
QTEST_MAIN(TestChartConfig)
#include "tst_charts_config.moc"
