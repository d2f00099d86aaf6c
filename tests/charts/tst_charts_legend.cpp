/*
 * Checks what a chart's legend says, how its lines are merged to save height and where its box
 * stands. Content comes first: buildLegendContent turns configuration and data into names, series
 * indexes and text lines. ChartLegend::layoutLegend then fits those lines into a given height, and
 * legendBox places the result beside the plot. The tests enter this path at different points, some
 * with hand-made content or layouts, and the last one follows it as far as a painted pixel.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartlegend.h"
#include "support/widgetimage.h"

#include <QFontMetrics>
#include <QTest>

#include <limits>

using Series = std::vector<std::vector<float>>;
using Floats = std::vector<float>;
using Lines = std::vector<QStringList>;

namespace {

// Stands for a missing value: a point with NaN as x or y is not usable for a fit.
const float nanF = std::numeric_limits<float>::quiet_NaN();

ChartConfiguration scatterConfig(bool legend, bool equation, bool r)
{
    ChartConfiguration c;
    c.chartType = ChartAxes::Scatter;
    c.showLegend = legend;
    c.scatterShowEquation = equation;
    c.scatterShowR = r;
    return c;
}

} // namespace

// A slot with a _data partner runs once per row. The configuration has to match the data loaded,
// since the chart type decides which series and which hidden list the legend reads.
class TestChartLegend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compactLegendLines_data();
    void compactLegendLines();
    void layoutMergesLinesUntilItFits_data();
    void layoutMergesLinesUntilItFits();
    void entriesCarryTheStatistics_data();
    void entriesCarryTheStatistics();
    void equationDescribesTheWholeSeries();
    void seriesWithoutUsablePointsHaveNoEntry();
    void hiddenSeriesHaveNoEntry_data();
    void hiddenSeriesHaveNoEntry();
    void pieLegendListsEveryCategory();
    void boxIsAtLeast120By100();
};

// Neighbouring lines are joined with " | " into at most maxLines groups, in their old order. When
// the count does not divide evenly the earlier group takes the extra line: five into two gives
// three and two.
void TestChartLegend::compactLegendLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("expected");
    const QStringList three { "Sales", "y = 2x + 1", "R² = 0.9" };
    QTest::newRow("three fit") << three << 3 << three;
    QTest::newRow("three into two")
        << three << 2 << QStringList { "Sales | y = 2x + 1", "R² = 0.9" };
    QTest::newRow("three into one")
        << three << 1 << QStringList { "Sales | y = 2x + 1 | R² = 0.9" };
    QTest::newRow("five into two, first group larger")
        << QStringList { "a", "b", "c", "d", "e" } << 2 << QStringList { "a | b | c", "d | e" };
    // Blank lines go before the grouping, so they use up no place and leave no empty part between
    // separators.
    QTest::newRow("blank lines dropped, others trimmed")
        << QStringList { "  a ", "", "   ", "b" } << 5 << QStringList { "a", "b" };
    QTest::newRow("zero lines asked reads as one")
        << QStringList { "a", "b" } << 0 << QStringList { "a | b" };
    QTest::newRow("nothing left") << QStringList { " ", "" } << 2 << QStringList {};
}

void TestChartLegend::compactLegendLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, maxLines);
    QFETCH(QStringList, expected);
    QCOMPARE(ChartLegend::compactLegendLines(lines, maxLines), expected);
}

void TestChartLegend::layoutMergesLinesUntilItFits_data()
{
    QTest::addColumn<int>("linesThatFit");
    QTest::addColumn<int>("expectedLines");
    QTest::newRow("room for three lines each") << 3 << 3;
    QTest::newRow("room for two") << 2 << 2;
    QTest::newRow("room for one") << 1 << 1;
    QTest::newRow("room for none still gives one") << 0 << 1;
}

// Builds a height that exactly holds two entries of linesThatFit lines, so an off-by-one in the
// fitting shows up as a merge too many. With 0 the layout keeps one line per entry and grows
// beyond the available height.
void TestChartLegend::layoutMergesLinesUntilItFits()
{
    QFETCH(int, linesThatFit);
    QFETCH(int, expectedLines);
    QFont font;
    font.setPointSize(10);
    // The same metrics serve the layout and the expected numbers, so the test does not depend on
    // which font the machine has.
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const LegendSizes sizes = ChartLegend::legendSizes(h, false);
    LegendContent content;
    content.names = { "a", "b" };
    content.lines = { { "a", "y = 1x + 0", "R² = 1" }, { "b", "y = 2x + 0", "R² = 1" } };
    const int available = 2 * linesThatFit * h + sizes.spacing + 2 * sizes.padding;

    const LegendLayout layout = ChartLegend::layoutLegend(content, metrics, available, sizes);
    QCOMPARE(layout.lines.size(), size_t(2));
    for (const QStringList &lines : layout.lines)
        QCOMPARE(int(lines.size()), expectedLines);
    // The spacing occurs once, between the two entries, and the padding above and below them.
    QCOMPARE(layout.height, 2 * expectedLines * h + sizes.spacing + 2 * sizes.padding);
    int widest = 0;
    for (const QStringList &lines : layout.lines)
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    QCOMPARE(layout.width, widest + sizes.swatchWidth + sizes.gap + 2 * sizes.padding);

    // Without entries the width is 0, with no padding or swatch counted, while the height still
    // has both paddings.
    const LegendLayout empty = ChartLegend::layoutLegend({}, metrics, available, sizes);
    QCOMPARE(empty.width, 0);
    QCOMPARE(empty.height, 2 * sizes.padding);
}

void TestChartLegend::entriesCarryTheStatistics_data()
{
    QTest::addColumn<Floats>("x");
    QTest::addColumn<Floats>("y");
    QTest::addColumn<bool>("legend");
    QTest::addColumn<bool>("equation");
    QTest::addColumn<bool>("r");
    QTest::addColumn<QStringList>("lines");

    // The sign is not folded into the operator: slope 2 and intercept -3 read "2x + -3". R² comes
    // with the equation, not with the R setting.
    QTest::newRow("negative intercept keeps its plus")
        << Floats { 0, 1, 2 } << Floats { -3, -1, 1 } << false << true << false
        << QStringList { "y = 2x + -3", "R² = 1" };
    // The slope is 2469 / 2 = 1234.5, shown to three digits as 1.23e+03.
    QTest::newRow("large slope in exponent form")
        << Floats { 0, 2 } << Floats { 0, 2469 } << false << true << false
        << QStringList { "y = 1.23e+03x + 0", "R² = 1" };
    QTest::newRow("name, equation and R")
        << Floats { 0, 1, 2 } << Floats { 1, 0, -1 } << true << true << true
        << QStringList { "s", "y = -1x + 1", "R² = 1", "R = -1" };
    // Both means are 1.5, the sum of products is 4 and both sums of squares are 5, so R is 4 / 5 =
    // 0.8.
    QTest::newRow("R only") << Floats { 0, 1, 2, 3 } << Floats { 0, 2, 1, 3 } << false << false
                            << true << QStringList { "R = 0.8" };
    // The second x is NaN, which leaves one point and no line to fit. The name then appears
    // although the legend setting is off, so that the entry is not empty.
    QTest::newRow("one usable point shows the name instead")
        << Floats { 0, nanF } << Floats { 1, 2 } << false << true << true << QStringList { "s" };
    QTest::newRow("legend only") << Floats { 0, 1 } << Floats { 0, 1 } << true << false << false
                                 << QStringList { "s" };
}

void TestChartLegend::entriesCarryTheStatistics()
{
    QFETCH(Floats, x);
    QFETCH(Floats, y);
    QFETCH(bool, legend);
    QFETCH(bool, equation);
    QFETCH(bool, r);
    QFETCH(QStringList, lines);
    Chart chart;
    chart.setConfiguration(scatterConfig(legend, equation, r));
    chart.setData({ "s" }, x, Series { y });
    const LegendContent content = chart.buildLegendContent();
    QCOMPARE(content.names, QStringList { "s" });
    QCOMPARE(content.seriesIndexes, std::vector<int> { 0 });
    // Follows the settings, not the outcome: it is true even in the row where one point gives no
    // statistics.
    QCOMPARE(content.hasStatistics, equation || r);
    QCOMPARE(content.lines, Lines { lines });
}

// The fifth point pulls the slope to 39285.8 / 7766.8, about 5.06, so a fit that used the visible
// points alone could not pass unnoticed.
void TestChartLegend::equationDescribesTheWholeSeries()
{
    Chart chart;
    ChartConfiguration c = scatterConfig(false, true, true);
    chart.setConfiguration(c);
    chart.setData({ "s" }, Floats { 0, 1, 2, 3, 100 }, Series { { 0, 2, 1, 3, 500 } });
    const Lines before = chart.buildLegendContent().lines;
    // A zoom onto the first four points leaves the legend's fit as it was.
    ChartAxes::xAxis(c).min = 0;
    ChartAxes::xAxis(c).max = 3;
    ChartAxes::xAxis(c).userSet = true;
    chart.setConfiguration(c);
    // Comparing all the lines covers the intercept, R² and R as well as the slope.
    QCOMPARE(chart.buildLegendContent().lines, before);
    // The visible four alone would fit y = 0.8x + 0.3.
    QVERIFY(before.front().front().startsWith(QStringLiteral("y = 5.06x + ")));
}

void TestChartLegend::seriesWithoutUsablePointsHaveNoEntry()
{
    Chart chart;
    chart.setConfiguration(scatterConfig(true, true, false));
    // X values are shared by the series, so "no x" has the two pairs (1, 5) and (2, 6) despite its
    // name and keeps its entry. Only "empty" drops out.
    chart.setData({ "empty", "full", "no x" }, Floats { 1, 2 },
                  Series { { nanF, nanF }, { 1, 2 }, { 5, 6 } });
    LegendContent content = chart.buildLegendContent();
    QCOMPARE(content.names, (QStringList { "full", "no x" }));
    // The indexes refer to the loaded data, not to positions in the legend, so they start at 1
    // once the first series is left out.
    QCOMPARE(content.seriesIndexes, (std::vector<int> { 1, 2 }));

    // With no usable x value even a complete Y list yields no entry.
    chart.setData({ "a" }, Floats { nanF, nanF }, Series { { 1, 2 } });
    QVERIFY(chart.buildLegendContent().names.isEmpty());

    // A histogram's series need no pairs: every visible one has an entry.
    ChartConfiguration h;
    h.chartType = ChartAxes::Histogram;
    h.showLegend = true;
    chart.setConfiguration(h);
    chart.setHistogramData({ "zero", "some" }, Floats { 0, 1 }, { { 0, 0 }, { 1, 2 } });
    QCOMPARE(chart.buildLegendContent().names, (QStringList { "zero", "some" }));
}

void TestChartLegend::hiddenSeriesHaveNoEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("scatter reads the Y list")
        << int(ChartAxes::Scatter) << QStringList { "a", "c" };
    QTest::newRow("histogram reads its own list")
        << int(ChartAxes::Histogram) << QStringList { "b", "c" };
}

// Both lists are filled with different indexes and both kinds of data are loaded, so reading the
// wrong list gives the wrong names: index 1 hides "b" from the scatter chart, index 0 hides "a"
// from the histogram.
void TestChartLegend::hiddenSeriesHaveNoEntry()
{
    QFETCH(int, type);
    QFETCH(QStringList, names);
    Chart chart;
    ChartConfiguration c;
    c.chartType = ChartType(type);
    c.showLegend = true;
    c.hiddenYSeries = { 1 };
    c.hiddenHistogramSeries = { 0 };
    chart.setConfiguration(c);
    chart.setData({ "a", "b", "c" }, Floats { 1, 2 }, Series { { 1, 2 }, { 1, 2 }, { 1, 2 } });
    chart.setHistogramData({ "a", "b", "c" }, Floats { 0 }, { { 1 }, { 1 }, { 1 } });
    QCOMPARE(chart.buildLegendContent().names, names);
}

// Pie entries stand for categories, not series, so there are no series indexes. "B" is listed even
// though its value is -1.
void TestChartLegend::pieLegendListsEveryCategory()
{
    Chart chart;
    ChartConfiguration c;
    c.chartType = ChartAxes::Pie;
    c.showLegend = true;
    chart.setConfiguration(c);
    chart.setData({ "v" }, QStringList { "A", "B", "C" }, Series { { 2, -1, 2 } });
    const LegendContent content = chart.buildLegendContent();
    QCOMPARE(content.names, (QStringList { "A", "B", "C" }));
    QVERIFY(content.seriesIndexes.empty());
    QCOMPARE(content.lines, (Lines { { "A" }, { "B" }, { "C" } }));
}

void TestChartLegend::boxIsAtLeast120By100()
{
    Chart chart;
    chart.resize(600, 400);
    ChartConfiguration c = scatterConfig(true, false, false);
    chart.setConfiguration(c);
    chart.setData({ "s" }, Floats { 1, 2 }, Series { { 1, 2 } });
    chart.updatePlotLayout();
    const QRect plot = chart.plotArea();
    LegendLayout small;
    small.width = 40;
    small.height = 30;
    // 40 by 30 is below the minimum on both sides, so the box becomes 120 by 100 and is centred on
    // the plot's height using the enlarged 100.
    const QRect box = chart.legendBox(small);
    QCOMPARE(box.size(), QSize(120, 100));
    QCOMPARE(box.left(), plot.right() + 10);
    QCOMPARE(box.top(), plot.top() + (plot.height() - 100) / 2);

    LegendLayout tall;
    tall.width = 200;
    tall.height = plot.height() + 50;
    // Centring a layout 50 pixels taller than the plot would put it 25 above the plot's top, so
    // the top is held there. A width over the minimum stays as it is.
    QCOMPARE(chart.legendBox(tall).top(), plot.top());
    QCOMPARE(chart.legendBox(tall).width(), 200);

    // The layout keeps room for the legend right of the plot.
    QCOMPARE(plot.right() + 1, chart.width() - 20 - chart.legendWidth() - 10);

    // The swatch of the one short entry is painted at the box's padding.
    chart.setProperty("initialPlotColor", QColor(0, 200, 0));
    const QImage image = paintAlone(&chart);
    QFont font = chart.font();
    // The layout is worked out again with the size the painted legend is expected to use. Another
    // size would change the padding and move the point tested below.
    font.setPointSize(10);
    const LegendLayout real
        = ChartLegend::layoutLegend(chart.buildLegendContent(), QFontMetrics(font), plot.height(),
                                    ChartLegend::legendSizes(QFontMetrics(font).height(), false));
    const QRect realBox = chart.legendBox(real);
    QCOMPARE(realBox.size(), QSize(120, 100));
    // Two pixels in from the swatch's corner, away from its edge, where blending could change the
    // colour.
    const QPoint swatch = realBox.topLeft() + QPoint(real.padding + 2, real.padding + 2);
    QCOMPARE(QColor(image.pixel(swatch)), QColor(0, 200, 0));
}

QTEST_MAIN(TestChartLegend)
#include "tst_charts_legend.moc"
