/*
 * Checks where a chart places its axes, how it paints them on screen and in an export, and how
 * tick values become text. The label tests call ChartLabels directly with rows of values and
 * expected strings. The others load a small data set into a Chart, then read back its plot area
 * and tick pixels or paint it onto an image and inspect single pixels. For exports, findFrame
 * measures the frame in the painted image itself, so those results do not rest on what the chart
 * reports. Exact pixel numbers follow from the widget sizes set in the tests.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartlabels.h"
#include "core/utilities_numbers.h"
#include "support/widgetimage.h"

#include <QLocale>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using Series = std::vector<std::vector<float>>;
using Floats = std::vector<float>;
using Pixels = std::vector<int>;

namespace {

// Pure primaries, so that a single colour channel tells an axis line, a grid line and a tick mark
// apart.
const QColor axisRed(255, 0, 0);
const QColor gridGreen(0, 255, 0);
const QColor tickBlue(0, 0, 255);

// A scatter chart over [0, 100] on both axes with one series.
void fillScatter(Chart &chart, const QString &title = QString())
{
    ChartConfiguration c;
    c.chartType = ChartAxes::Scatter;
    c.title = title;
    chart.setConfiguration(c);
    chart.setData({ "s" }, Floats { 10, 90 }, Series { { 10, 90 } });
}

// Qt turns point sizes into pixels by the device's resolution, which QImage stores per metre: 96
// dpi is 96 / 0.0254 = 3779.5, rounded to 3780. The transparent fill matters as well, because the
// tests read alpha above 0 as something drawn.
QImage imageAtDpi(const QSize &size, double dpi)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Pixels that antialiasing leaves partly transparent do not count. The caller keeps x and y inside
// the image.
bool opaque(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

// What the export drew of the plot's frame: the vertical zero line is the first column from the
// left that is opaque over a third of the height, the horizontal one the last such row.
struct DrawnFrame
{
    int lineColumns = 0; // width of the vertical zero line
    int left = -1;
    int top = -1;
    int bottom = -1;
    int tickLength = -1; // below the horizontal zero line, at the zero tick
};

// The line width is measured first, because left, top, bottom and tick length are all corrected by
// half of it. Without a vertical line the result keeps its defaults, a width of 0 and -1
// elsewhere.
DrawnFrame findFrame(const QImage &image)
{
    DrawnFrame f;
    const auto columnCount = [&](int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += opaque(image, x, y) ? 1 : 0;
        return n;
    };
    const auto rowCount = [&](int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += opaque(image, x, y) ? 1 : 0;
        return n;
    };
    int first = -1;
    for (int x = 0; x < image.width() && first < 0; ++x)
        if (columnCount(x) > image.height() / 3)
            first = x;
    if (first < 0)
        return f;
    int last = first;
    while (last + 1 < image.width() && columnCount(last + 1) > image.height() / 3)
        ++last;
    f.lineColumns = last - first + 1;
    // A line is centred on its coordinate: two pixels wide at 60 it fills columns 59 and 60, so
    // first is 59 and 59 + 2 / 2 gives 60 again.
    f.left = first + f.lineColumns / 2;
    int lastRow = -1;
    for (int y = image.height() - 1; y >= 0 && lastRow < 0; --y)
        if (rowCount(y) > image.width() / 3)
            lastRow = y;
    // Six pixels wide around y, the line fills rows y - 3 to y + 2, so the last row is turned back
    // into the coordinate by y + 2 - 3 + 1.
    f.bottom = lastRow - f.lineColumns / 2 + 1;
    // Scans down the zero line's own column. The line starts half a width above the plot's top: at
    // width 2, a first opaque row of 29 means a top of 30.
    for (int y = 0; y < image.height() && f.top < 0; ++y)
        if (opaque(image, f.left, y))
            f.top = y + f.lineColumns / 2;
    // Starts just below the zero line and accepts any alpha, so a faint last pixel still belongs
    // to the tick. With no tick mark the length comes out as half the line width, not 0.
    int y = f.bottom + f.lineColumns / 2;
    while (y + 1 < image.height() && qAlpha(image.pixel(f.left, y + 1)) > 0)
        ++y;
    f.tickLength = y - f.bottom;
    return f;
}

} // namespace

// Qt Test calls a slot once for each row of its matching _data slot, or just once if it has none.
// Tests that need a Chart build their own, so they do not depend on the order of the slots.
class TestChartLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatTickNumber_data();
    void formatTickNumber();
    void formatXTickLabel_data();
    void formatXTickLabel();
    void tickMarksStandInsideThePlot();
    void zeroLineReplacesTheGridLine();
    void nonFiniteRangeDrawsNothingOnThatAxis();
    void exportScalesMarginsTicksAndPens_data();
    void exportScalesMarginsTicksAndPens();
    void tinyAreaDrawsNoAxes_data();
    void tinyAreaDrawsNoAxes();
    void marginsMakeRoomForTitlesAndLabels();
};

// Several expected texts are built from the already rounded number, which checks the rounding to
// five digits without spelling out the exponent style: 123456.7 has to read like 123460.
void TestChartLayout::formatTickNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("expected");
    const QChar dot('.');
    const QChar comma(',');
    QTest::newRow("large value in the g form")
        << 123456.7 << dot << comma
        << QLocale(QLocale::English, QLocale::UnitedStates).toString(123460.0, 'g', 5);
    QTest::newRow("small value to five digits")
        << 0.000123456 << dot << comma
        << Utilities::doubleToLocaleString(0.00012346, true, dot, comma);
    QTest::newRow("negative zero") << -0.0 << dot << comma << "0";
    // 99999.4 rounds to 99999, which still has five digits, so it keeps the plain form.
    QTest::newRow("just under the g form")
        << 99999.4 << dot << comma << Utilities::doubleToLocaleString(99999, true, dot, comma);
    QTest::newRow("German separators") << 1234.567 << comma << QChar('.') << "1.234,6";
    QTest::newRow("German g form")
        << 123456.7 << comma << QChar('.')
        << QLocale(QLocale::German, QLocale::Germany).toString(123460.0, 'g', 5);
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << dot << comma << "-";
    QTest::newRow("minus infinity")
        << -std::numeric_limits<double>::infinity() << dot << comma << "-Inf";
    // Rounded to five digits this would be 1.7977e308, more than a double can hold (about
    // 1.79769e308). Turning the rounded number back into a double would give infinity.
    QTest::newRow("largest double stays finite")
        << std::numeric_limits<double>::max() << dot << comma
        << QLocale(QLocale::English, QLocale::UnitedStates)
               .toString(std::numeric_limits<double>::max(), 'g', 5);
}

void TestChartLayout::formatTickNumber()
{
    QFETCH(double, value);
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, expected);
    QCOMPARE(ChartLabels::formatTickNumber(value, 5, decimal, group), expected);
}

// x times the unit is a count of milliseconds from the start of 1970: 86400 * 1000 is one day,
// hence 1970-01-02. Kind 3 shows the date alone, kind 7 the time too. The expected texts contain
// no time zone shift.
void TestChartLayout::formatXTickLabel_data()
{
    QTest::addColumn<bool>("dates");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date only, empty format")
        << true << 3 << "" << 1000.0 << 86400.0 << "1970-01-02";
    QTest::newRow("blank format reads as empty")
        << true << 3 << "  " << 1000.0 << 0.0 << "1970-01-01";
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    QTest::newRow("date and time") << true << 7 << "" << 1000.0 << 90061.0 << "1970-01-02 01:01:01";
    // A unit of zero or less counts as 1000 milliseconds, so this row and the next give the same
    // date as the first.
    QTest::newRow("unit 0 is a second") << true << 3 << "" << 0.0 << 86400.0 << "1970-01-02";
    QTest::newRow("negative unit is a second")
        << true << 3 << "" << -5.0 << 86400.0 << "1970-01-02";
    QTest::newRow("own format") << true << 3 << "dd.MM.yyyy" << 86400000.0 << 1.0 << "02.01.1970";
    QTest::newRow("beyond any date shows the number")
        << true << 3 << "" << 1000.0 << 1e300
        << Utilities::doubleToLocaleString(1e300, true, '.', ',');
    QTest::newRow("not a date axis") << false << 3 << "" << 1000.0 << 1234.5 << "1,234.5";
}

void TestChartLayout::formatXTickLabel()
{
    QFETCH(bool, dates);
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(double, unit);
    QFETCH(double, x);
    QFETCH(QString, expected);
    ChartConfiguration c;
    c.xIsDateTime = dates;
    c.xDateTimeKind = kind;
    c.xDateTimeFormat = format;
    c.xDateTimeUnit = unit;
    QCOMPARE(ChartLabels::formatXTickLabel(x, c, QLatin1Char('.'), QLatin1Char(',')), expected);
}

void TestChartLayout::tickMarksStandInsideThePlot()
{
    Chart chart;
    chart.resize(580, 400);
    fillScatter(chart);
    chart.updatePlotLayout();
    // The margins are 60 left, 20 top, 20 right and 40 bottom: 580 - 80 = 500 and 400 - 60 = 340.
    QCOMPARE(chart.plotArea(), QRect(60, 20, 500, 340));
    // Ticks step by 500 / 4 = 125 from column 60. The fifth would land on 560, one past the plot's
    // last column, and is held at 559. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(chart.xTickPixels(), (Pixels { 60, 185, 310, 435, 559 }));
    // Counted upwards from the bottom row 359 in steps of 85; the last would be 19 and is held at
    // the top row 20.
    QCOMPARE(chart.yTickPixels(), (Pixels { 359, 274, 189, 104, 20 }));
}

void TestChartLayout::zeroLineReplacesTheGridLine()
{
    Chart chart;
    chart.resize(580, 400);
    chart.setAxisColor(axisRed);
    chart.setGridColor(gridGreen);
    chart.setTickColor(tickBlue);
    fillScatter(chart);
    const QImage image = paintAlone(&chart);

    const int row = 230; // between two grid rows
    // The zero line at 60, two pixels wide, with no grid colour in it.
    QCOMPARE(QColor(image.pixel(60, row)), axisRed);
    QCOMPARE(QColor(image.pixel(59, row)), axisRed);
    // A grid line is centred on its tick and may spread over two columns, so both are added up. No
    // red in either means that the axis colour stays on the zero line.
    for (const int x : { 185, 310, 435, 559 }) {
        const QRgb a = image.pixel(x - 1, row);
        const QRgb b = image.pixel(x, row);
        QVERIFY2(qGreen(a) + qGreen(b) > 0, qPrintable(QString::number(x)));
        QCOMPARE(qRed(a) + qRed(b), 0);
    }
    QCOMPARE(qAlpha(image.pixel(250, row)), 0);
    // A tick mark under the plot, five pixels long.
    QVERIFY(qBlue(image.pixel(185, 363)) > 0);
    // Row 363 is four below the plot's last row 359, within the length of a mark. Column 250 lies
    // between the ticks at 185 and 310, so it must stay free of blue.
    QCOMPARE(qBlue(image.pixel(250, 363)), 0);
}

void TestChartLayout::nonFiniteRangeDrawsNothingOnThatAxis()
{
    Chart chart;
    chart.resize(580, 400);
    chart.setAxisColor(axisRed);
    chart.setGridColor(gridGreen);
    chart.setTickColor(tickBlue);
    ChartConfiguration c;
    c.chartType = ChartAxes::Scatter;
    // The limit and its default are both NaN, so that no finite default can stand in for the
    // missing limit.
    ChartAxes::yAxis(c).min = std::numeric_limits<double>::quiet_NaN();
    ChartAxes::yAxis(c).defaultMin = std::numeric_limits<double>::quiet_NaN();
    chart.setConfiguration(c);
    chart.setData({ "s" }, Floats { 10, 90 }, Series { { 10, 90 } });
    const QImage image = paintAlone(&chart);
    chart.updatePlotLayout();
    QVERIFY(chart.yTickPixels().empty());
    QCOMPARE(chart.xTickPixels().size(), size_t(5));
    const QRect plot = chart.plotArea();
    // No horizontal zero line, grid line or tick mark: a row through the plot meets only the
    // vertical lines of the X axis.
    for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y) {
        // The loop skips the frame's own columns, leaving the three inner X ticks with a few
        // pixels each. A horizontal line would colour nearly the whole width, far above the limit
        // of 8.
        int coloured = 0;
        for (int x = plot.left() + 2; x < plot.right() - 1; ++x)
            coloured += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(coloured <= 8, qPrintable(QString::number(y)));
    }
    // This strip left of the plot is where Y tick marks would stand. It stops short of the two
    // columns next to the plot, which the zero line may touch.
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left() - 8; x < plot.left() - 2; ++x)
            QCOMPARE(qBlue(image.pixel(x, y)), 0);
}

void TestChartLayout::exportScalesMarginsTicksAndPens_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("same size") << 1.0;
    QTest::newRow("twice the height") << 2.0;
    QTest::newRow("three times") << 3.0;
}

// Exports the same chart at 96 dpi and at a multiple of both size and resolution, then compares
// the two frames. At scale 3 that is 1200 by 900 pixels at 288 dpi, with lines of 6, ticks of 15
// and a top margin of 90.
void TestChartLayout::exportScalesMarginsTicksAndPens()
{
    QFETCH(double, scale);
    Chart chart;
    chart.resize(400, 300);
    fillScatter(chart, QStringLiteral("Title"));
    ChartConfiguration c = chart.configuration();
    ChartAxes::yAxis(c).title = QStringLiteral("Count");
    chart.setConfiguration(c);

    // The reference: the export at the widget's own size, on a screen-like device.
    QImage reference = imageAtDpi(chart.size(), 96);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&reference);
        chart.paintForExport(&painter, Qt::transparent, Qt::black, chart.size());
    }
    const QSize size(int(400 * scale), int(300 * scale));
    // A device whose resolution grows with the size, so that text grows too.
    QImage scaled = imageAtDpi(size, 96 * scale);
    {
        QPainter painter(&scaled);
        chart.paintForExport(&painter, Qt::transparent, Qt::black, size);
    }
    const DrawnFrame one = findFrame(reference);
    const DrawnFrame big = findFrame(scaled);
    QCOMPARE(one.lineColumns, 2);
    QCOMPARE(big.lineColumns, std::max(1, int(2 * scale)));
    QCOMPARE(one.tickLength, 5);
    QCOMPARE(big.tickLength, int(5 * scale));
    QCOMPARE(big.top, int(30 * scale));
    // Margins holding text double up to the rounding of the text's measures.
    QVERIFY2(std::abs(big.left - one.left * scale) <= 2 * scale,
             qPrintable(QStringLiteral("%1 vs %2").arg(big.left).arg(one.left)));
    // Counts the rows below the plot's last one, so that the two margins can be compared whatever
    // the image height.
    const int oneBottomMargin = reference.height() - 1 - one.bottom;
    const int bigBottomMargin = scaled.height() - 1 - big.bottom;
    QVERIFY2(std::abs(bigBottomMargin - oneBottomMargin * scale) <= 2 * scale,
             qPrintable(QStringLiteral("%1 vs %2").arg(bigBottomMargin).arg(oneBottomMargin)));

    // The screen layout is back once the export is done.
    chart.updatePlotLayout();
    // Taken before another export, so that the comparison after it fails if the export's plot area
    // stays behind in the chart.
    const QRect screenPlot = chart.plotArea();
    QImage again = imageAtDpi(size, 96 * scale);
    {
        QPainter painter(&again);
        chart.paintForExport(&painter, Qt::transparent, Qt::black, size);
    }
    QCOMPARE(chart.plotArea(), screenPlot);
}

void TestChartLayout::tinyAreaDrawsNoAxes_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("exportSize");
    QTest::newRow("export without width") << QSize(400, 300) << QSize(0, 300);
    QTest::newRow("export without height") << QSize(400, 300) << QSize(300, 0);
    // The margins alone need 80 by 60 pixels, more than this widget has. The default QSize is
    // invalid, unlike one with a zero side, and the test uses that below to pick out this row.
    QTest::newRow("widget smaller than its margins") << QSize(50, 30) << QSize();
}

void TestChartLayout::tinyAreaDrawsNoAxes()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, exportSize);
    Chart chart;
    chart.resize(widget);
    fillScatter(chart);
    // The image keeps a real size even when the export size has a zero side, since a painter
    // cannot draw on an image without pixels.
    QImage image = imageAtDpi(QSize(400, 300), 96);
    {
        QPainter painter(&image);
        chart.paintForExport(&painter, Qt::transparent, Qt::black, exportSize);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    if (!exportSize.isValid()) {
        chart.updatePlotLayout();
        QVERIFY(chart.plotArea().isEmpty());
        QVERIFY(chart.xTickPixels().empty());
    }
}

void TestChartLayout::marginsMakeRoomForTitlesAndLabels()
{
    Chart chart;
    chart.resize(600, 400);
    fillScatter(chart);
    chart.updatePlotLayout();
    const QRect plain = chart.plotArea();
    ChartConfiguration c = chart.configuration();
    ChartAxes::xAxis(c).title = QStringLiteral("Month");
    ChartAxes::yAxis(c).title = QStringLiteral("Sales");
    ChartAxes::yAxis(c).max = 1e9;
    ChartAxes::yAxis(c).defaultMax = 1e9;
    c.title = QStringLiteral("Chart");
    chart.setConfiguration(c);
    // Read without a call to updatePlotLayout, so the new configuration has to show in plotArea by
    // itself. The title moves the top from 20 to 30, and labels up to 1e9 need more room on the
    // left.
    const QRect titled = chart.plotArea();
    QCOMPARE(titled.top(), 30);
    QVERIFY(titled.bottom() < plain.bottom());
    QVERIFY(titled.left() > plain.left());
    QVERIFY(chart.yTickLabelRoom() > 0);
    QVERIFY(chart.xTickLabelRoom() > 0);

    // A histogram keeps room for its bin labels instead of X tick labels.
    c.chartType = ChartAxes::Histogram;
    chart.setConfiguration(c);
    chart.setHistogramData({ "h" }, Floats { 0, 1 }, { { 1, 2 } });
    chart.updatePlotLayout();
    QCOMPARE(chart.xTickLabelRoom(), 0);
    QVERIFY(chart.histogramLabelRoom() > 0);
}

// Sets up the application object, without which no widget can be created.
QTEST_MAIN(TestChartLayout)
#include "tst_charts_layout.moc"
