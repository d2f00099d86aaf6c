/*
 * Checks the text, the colours and the placement of the read-out that a chart gives for a cursor
 * position. Most tests size a Chart so that pixel positions are known, load a few values, call one
 * hover-text method and compare the returned header and the filled HoverItem list with a data row.
 * The box placement is checked as plain geometry. The last test goes through real mouse events and
 * compares grabbed images. Layout has to be updated before any pixel position is computed, since
 * positions derive from the current plot area.
 */
#include "chartfixture.h"
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/charthover.h"
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"

#include <QMouseEvent>
#include <QTest>

namespace {

QStringList texts(const std::vector<HoverItem> &items)
{
    QStringList list;
    for (const HoverItem &item : items)
        list.append(item.text);
    return list;
}

// A chart with a plot of 512 x 256 pixels whose ranges are those sizes, so that one data unit
// is one pixel and pixel and data positions convert exactly both ways.
void pixelScaled(Chart &chart, ChartType type)
{
    // The first layout only measures how much room the chart takes around its plot. If 600 x 300
    // gave a plot of 520 x 240, the chart would become 592 x 316. This reaches 512 x 256 only
    // while that surrounding room stays the same, so the layout is updated again after the ranges
    // change.
    chart.resize(600, 300);
    chart.setConfiguration(rangedConfiguration(type, 0, 100, 0, 100));
    chart.updatePlotLayout();
    const QRect plot = chart.plotArea();
    chart.resize(600 + 512 - plot.width(), 300 + 256 - plot.height());
    chart.setConfiguration(rangedConfiguration(type, 0, 512, 0, 256));
    chart.updatePlotLayout();
}

// Reads the plot area and the ranges at the time of the call, so a position taken before a resize
// or a new range no longer fits.
QPoint pixelOf(const Chart &chart, double x, double y)
{
    const ChartConfiguration &c = chart.configuration();
    return ChartStatistics::dataToPixel(x, y, chart.plotArea(), ChartAxes::xAxis(c),
                                        ChartAxes::yAxis(c));
}

} // namespace

class TestChartHover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scatterReach_data();
    void scatterReach();
    void scatterListsThreePerSeriesInOrder();
    void lineNearestX_data();
    void lineNearestX();
    void histogramBin_data();
    void histogramBin();
    void barCategoryBySlot_data();
    void barCategoryBySlot();
    void pieSlice_data();
    void pieSlice();
    void boxPlacement_data();
    void boxPlacement();
    void middleButtonDrawsTheBoxBesideTheCursor();
};

void TestChartHover::scatterReach_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("header");
    // Widget Y grows downwards, so -15 is above the point. This diagonal offset is about 21 px
    // long and still hits, while 16 px along one axis misses: the reach is 15 px per axis, not a
    // circle.
    QTest::newRow("15 right and 15 above")
        << QPoint(15, -15) << QStringList { "(50, 40)" } << QString();
    QTest::newRow("16 right") << QPoint(16, 0) << QStringList() << "No nearby points.";
    QTest::newRow("16 below") << QPoint(0, 16) << QStringList() << "No nearby points.";
    QTest::newRow("on the point") << QPoint(0, 0) << QStringList { "(50, 40)" } << QString();
}

void TestChartHover::scatterReach()
{
    QFETCH(QPoint, offset);
    QFETCH(QStringList, rows);
    QFETCH(QString, header);
    Chart chart;
    pixelScaled(chart, ScatterChart);
    chart.setData({ "A" }, std::vector<float> { 50 }, { { 40 } });
    std::vector<HoverItem> items;
    QCOMPARE(chart.scatterHoverText(pixelOf(chart, 50, 40) + offset, items), header);
    QCOMPARE(texts(items), rows);
    // The header is empty when points are found. Without rows this loop runs zero times.
    for (const HoverItem &item : items)
        QCOMPARE(item.color, chart.plotColorList().at(0));
}

void TestChartHover::scatterListsThreePerSeriesInOrder()
{
    Chart chart;
    pixelScaled(chart, ScatterChart);
    // Series A has four points near (100, 100) and lists its nearest three; B has two; the
    // hidden third series lists none.
    const std::vector<float> x { 100, 101, 103, 110, 300 };
    chart.setConfiguration([&] {
        ChartConfiguration c = chart.configuration();
        c.hiddenYSeries = { 2 };
        return c;
    }());
    // The third series repeats A's values, so it would add rows at the cursor if its index were
    // not hidden.
    chart.setData(
        { "A", "B", "C" }, x,
        { { 100, 100, 100, 100, 100 }, { 200, 102, 200, 100, 200 }, { 100, 100, 100, 100, 100 } });
    std::vector<HoverItem> items;
    QCOMPARE(chart.scatterHoverText(pixelOf(chart, 100, 100), items), QString());
    // Rows are grouped by series and sorted by distance only within one. B's (101, 102) is about
    // 2.2 px away, yet it follows A's (103, 100) at 3 px. A's own (110, 100) is its fourth and is
    // dropped; the one listed belongs to B.
    QCOMPARE(texts(items),
             QStringList({ "(100, 100)", "(101, 100)", "(103, 100)", "(101, 102)", "(110, 100)" }));
    QCOMPARE(items[0].color, chart.plotColorList().at(0));
    QCOMPARE(items[3].color, chart.plotColorList().at(1));
}

void TestChartHover::lineNearestX_data()
{
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rows");
    // 15 is 5 away from both 10 and 20, and the tie goes to 20.
    QTest::newRow("exactly between lists the right-hand one")
        << 15.0 << "X: 20" << QStringList { "2", "20" };
    QTest::newRow("nearer the left one") << 14.0 << "X: 10" << QStringList { "1", "10" };
    QTest::newRow("on the last value") << 30.0 << "X: 30" << QStringList { "3", "30" };
    // Outside the span of the values the header shows the cursor's own X instead of a data X.
    QTest::newRow("left of the first value") << 5.0 << "X: 5" << QStringList { "No nearby plots." };
    QTest::newRow("right of the last value")
        << 31.0 << "X: 31" << QStringList { "No nearby plots." };
}

void TestChartHover::lineNearestX()
{
    QFETCH(double, cursorX);
    QFETCH(QString, header);
    QFETCH(QStringList, rows);
    Chart chart;
    pixelScaled(chart, LineChart);
    chart.setData({ "A", "B" }, std::vector<float> { 10, 20, 30 }, { { 1, 2, 3 }, { 10, 20, 30 } });
    std::vector<HoverItem> items;
    // The cursor's Y of 50 is on neither line: only X picks the rows, one per series.
    QCOMPARE(chart.lineHoverText(pixelOf(chart, cursorX, 50), items), header);
    QCOMPARE(texts(items), rows);
}

void TestChartHover::histogramBin_data()
{
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("X 5 is the second bin") << 5.0 << false << "Bin: [5, 10)" << QStringList { "4" };
    QTest::newRow("inside the first bin") << 4.0 << false << "Bin: [0, 5)" << QStringList { "3" };
    // The second bin adds the first one's count: 3 + 4 = 7.
    QTest::newRow("cumulative counts add up")
        << 5.0 << true << "Bin: [5, 10)" << QStringList { "7" };
    // Two edges, 0 and 5, describe two bins. The last one takes the width 5 and ends before 10, so
    // 10 itself is in no bin.
    QTest::newRow("past the last edge") << 10.0 << false << "No bin." << QStringList();
}

void TestChartHover::histogramBin()
{
    QFETCH(double, cursorX);
    QFETCH(bool, cumulative);
    QFETCH(QString, header);
    QFETCH(QStringList, rows);
    Chart chart;
    pixelScaled(chart, HistogramChart);
    ChartConfiguration c = chart.configuration();
    c.cumulative = cumulative;
    chart.setConfiguration(c);
    chart.setHistogramData({ "A", "B" }, { 0, 5 }, { { 3, 4 }, { 1000, 2000 } });
    // The copy still holds the pixel-sized ranges and the cumulative flag, so passing it again
    // changes only the hidden series. Its counts of 1000 and 2000 would otherwise show as an extra
    // row.
    c.hiddenHistogramSeries = { 1 };
    chart.setConfiguration(c);
    std::vector<HoverItem> items;
    QCOMPARE(chart.histogramHoverText(pixelOf(chart, cursorX, 10), items), header);
    QCOMPARE(texts(items), rows);
}

void TestChartHover::barCategoryBySlot_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("category");
    // Four categories share 400 px, 100 px each, so 250 falls into the slot from 200 to 300.
    // Positions beyond either end take the nearest slot.
    QTest::newRow("250 of 400 px is the third") << 250 << "C";
    QTest::newRow("left of the plot is the first") << -30 << "A";
    QTest::newRow("right of the plot is the last") << 430 << "D";
}

void TestChartHover::barCategoryBySlot()
{
    QFETCH(int, offset);
    QFETCH(QString, category);
    Chart chart;
    chart.resize(600, 300);
    chart.setConfiguration(rangedConfiguration(BarChart, 0, 100, 0, 100));
    chart.setData({ "S" }, QStringList { "A", "B", "C", "D" }, { { 1, 2, 3, 4 } });
    chart.updatePlotLayout();
    // Only the width matters here; the check below confirms that the correction gave exactly 400
    // px.
    chart.resize(600 + 400 - chart.plotArea().width(), 300);
    chart.updatePlotLayout();
    QCOMPARE(chart.plotArea().width(), 400);
    std::vector<HoverItem> items;
    const QPoint pos(chart.plotArea().left() + offset, chart.plotArea().center().y());
    QCOMPARE(chart.barHoverText(pos, items), category);
    QCOMPARE(texts(items).size(), 1);
}

void TestChartHover::pieSlice_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("header");
    // Slices: A 1 of 3 from 0 to 120 degrees (counter-clockwise from the right), B 2 of 3.
    QTest::newRow("inside A") << QPoint(10, -5) << QStringList { "A", "1", "33%" } << QString();
    // Straight down is 270 degrees, inside B's 120 to 360. Its share of 66.67 % is cut to 66, not
    // rounded up.
    QTest::newRow("inside B, below the centre")
        << QPoint(0, 10) << QStringList { "B", "2", "66%" } << QString();
    QTest::newRow("beyond the pie, within 30 px")
        << QPoint(29, 0) << QStringList { "A", "1", "33%" } << QString();
    QTest::newRow("31 px away") << QPoint(31, 0) << QStringList() << "No slice.";
}

void TestChartHover::pieSlice()
{
    QFETCH(QPoint, offset);
    QFETCH(QStringList, rows);
    QFETCH(QString, header);
    Chart chart;
    // Small enough that the pie is drawn at the least radius of 30 px.
    chart.resize(110, 130);
    ChartConfiguration c = rangedConfiguration(PieChart, 0, 100, 0, 100);
    c.pieShowLabels = false;
    chart.setConfiguration(c);
    chart.setData({ "S" }, QStringList { "A", "B" }, { { 1, 2 } });
    // The same font, categories, size and label setting as the chart's are needed, or the centre
    // computed here would not be the one the chart uses.
    ChartPainters::PieOptions options;
    options.showLabels = false;
    options.area = chart.size();
    const ChartPainters::PieLayout layout
        = ChartPainters::pieLayout(chart.font(), chart.categoryList(), 1, options);
    // With a larger pie, the 31 px row would still lie on a slice.
    QVERIFY(layout.grid.radius <= 30);
    const QPoint centre = ChartPainters::pieCentre(layout, 0);
    std::vector<HoverItem> items;
    QCOMPARE(chart.pieHoverText(centre + offset, items), header);
    QCOMPARE(texts(items), rows);
}

void TestChartHover::boxPlacement_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("expected");
    // The box starts 8 px right of the cursor and is centred on it vertically: 100 + 8 = 108 and
    // 100 - 50 / 2 = 75.
    QTest::newRow("right of the cursor") << QPoint(100, 100) << QRect(108, 75, 120, 50);
    // On the right it would end at 500 + 8 + 120 = 628, past 600, so it goes to 500 - 8 - 120 =
    // 372.
    QTest::newRow("flipped left near the right edge")
        << QPoint(500, 100) << QRect(372, 75, 120, 50);
    QTest::newRow("never above the top") << QPoint(100, 10) << QRect(108, 0, 120, 50);
    // 290 - 25 + 50 = 315 exceeds the height of 300, so the top becomes 300 - 50 = 250.
    QTest::newRow("pulled up near the bottom") << QPoint(100, 290) << QRect(108, 250, 120, 50);
}

void TestChartHover::boxPlacement()
{
    QFETCH(QPoint, cursor);
    QFETCH(QRect, expected);
    QCOMPARE(ChartHover::placeHoverBox(cursor, QSize(120, 50), QSize(600, 300)), expected);
}

void TestChartHover::middleButtonDrawsTheBoxBesideTheCursor()
{
    Chart chart;
    // A white ground makes a dark pixel attributable to the box.
    chart.setStyleSheet(QStringLiteral("Chart { background: white; }"));
    pixelScaled(chart, ScatterChart);
    chart.setData({ "A" }, std::vector<float> { 10 }, { { 10 } });
    const QPoint cursor(chart.plotArea().right() - 5, chart.plotArea().center().y());
    const QImage before = chart.grab().toImage();
    QTest::mousePress(&chart, Qt::MiddleButton, Qt::NoModifier, cursor);
    QVERIFY(chart.isInspecting());
    const QImage during = chart.grab().toImage();
    // Near the right edge the dark box stands left of the cursor.
    const QPoint left = cursor - QPoint(20, 0);
    QVERIFY(before.pixel(left) != during.pixel(left));
    QVERIFY(qGray(during.pixel(left)) < 128);
    // Just right of the cursor the picture is unchanged, so the box did not open on that side.
    QCOMPARE(during.pixel(cursor + QPoint(3, 0)), before.pixel(cursor + QPoint(3, 0)));
    QTest::mouseRelease(&chart, Qt::MiddleButton, Qt::NoModifier, cursor);
    QVERIFY(!chart.isInspecting());
    // The whole image has to match again, so the read-out leaves nothing behind after the release.
    QCOMPARE(chart.grab().toImage(), before);
}

// Widgets need the application object that this macro creates. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestChartHover)
#include "tst_charts_hover.moc"
