/*
 * Checks the least-squares fit, its quality figures, the data-to-pixel mapping and the drawn
 * regression line against values worked out by hand. Table-driven tests take their rows from the
 * slot of the same name ending in _data, and the others hold their data inline. The fit comes
 * first in the numeric tests, because rSquared is given the slope and intercept that
 * linearRegression wrote. The drawing tests paint on a transparent image and then inspect its
 * pixels, so a painted pixel is one that is no longer transparent.
 */
#include "charts/chartaxisrange.h"
#include "charts/chartstatistics.h"
#include "chartfixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using namespace ChartStatistics;

using Floats = std::vector<float>;

namespace {

const float nanF = std::numeric_limits<float>::quiet_NaN();
const float infF = std::numeric_limits<float>::infinity();

} // namespace

class TestChartStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitAndItsQuality_data();
    void fitAndItsQuality();
    void rSquaredUsesOnlyTheFittedPairs();
    void countFinitePairsSkipsNonFiniteValues();
    void dataToPixel_data();
    void dataToPixel();
    void regressionLineIsDrawnInsideThePlot();
    void steepOrUnmappableLinesAreSafe_data();
    void steepOrUnmappableLinesAreSafe();
};

// Column names and types must match the QFETCH calls in fitAndItsQuality, since QTest looks them
// up by string at run time. Rows without a meaningful correlation expect 0 for both r2 and r, not
// NaN.
void TestChartStats::fitAndItsQuality_data()
{
    QTest::addColumn<Floats>("x");
    QTest::addColumn<Floats>("y");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("r");

    QTest::newRow("two points rising")
        << Floats { 0, 2 } << Floats { 1, 5 } << 2.0 << 1.0 << 1.0 << 1.0;
    // The slope is (1 - 5) / (2 - 0) = -2. r keeps the sign of the slope while r2 loses it, hence
    // -1 beside 1.
    QTest::newRow("two points falling")
        << Floats { 0, 2 } << Floats { 5, 1 } << -2.0 << 5.0 << 1.0 << -1.0;
    // No slope can be computed without spread in X, so the expected line is flat at the mean Y, (1
    // + 2 + 6) / 3 = 3.
    QTest::newRow("all X equal: horizontal at the mean")
        << Floats { 3, 3, 3 } << Floats { 1, 2, 6 } << 0.0 << 3.0 << 0.0 << 0.0;
    QTest::newRow("constant Y") << Floats { 0, 1, 2 } << Floats { 4, 4, 4 } << 0.0 << 4.0 << 0.0
                                << 0.0;
    // A pair is dropped whole if either value is non-finite. What remains is (0, 1), (1, 3), (2,
    // 5), which lies exactly on y = 2x + 1.
    QTest::newRow("non-finite rows ignored")
        << Floats { 0, nanF, 1, 2, infF } << Floats { 1, 7, 3, 5, 1 } << 2.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("a single usable pair")
        << Floats { 1, nanF } << Floats { 7, 2 } << 0.0 << 7.0 << 0.0 << 0.0;
    // Lengths that differ give zeros, as empty input does; the common prefix is not fitted.
    QTest::newRow("unequal lengths")
        << Floats { 0, 1, 2 } << Floats { 0, 1 } << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("empty") << Floats {} << Floats {} << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestChartStats::fitAndItsQuality()
{
    QFETCH(Floats, x);
    QFETCH(Floats, y);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(double, r2);
    QFETCH(double, r);

    // Starting values that no row expects: a linearRegression that returned without writing its
    // outputs would fail even in the rows that expect 0.
    double fittedSlope = -99;
    double fittedIntercept = -99;
    linearRegression(x, y, fittedSlope, fittedIntercept);
    // A NaN result fails here too, because a comparison with NaN is false.
    QVERIFY(std::abs(fittedSlope - slope) < 1e-12);
    QVERIFY(std::abs(fittedIntercept - intercept) < 1e-12);
    QVERIFY(std::abs(rSquared(x, y, fittedSlope, fittedIntercept) - r2) < 1e-12);
    QVERIFY(std::abs(pearsonR(x, y) - r) < 1e-12);
}

void TestChartStats::rSquaredUsesOnlyTheFittedPairs()
{
    // The row with a missing X (Y 100) is no part of the fit y = 0.8x + 0.3; counting its Y in
    // the mean would report R² 0.996 for a line that explains 64 % of the fitted data.
    const Floats x { 0, 1, 2, 3, nanF };
    const Floats y { 0, 2, 1, 3, 100 };
    double slope = 0;
    double intercept = 0;
    linearRegression(x, y, slope, intercept);
    QVERIFY(std::abs(slope - 0.8) < 1e-12);
    QVERIFY(std::abs(intercept - 0.3) < 1e-12);
    QVERIFY(std::abs(rSquared(x, y, slope, intercept) - 0.64) < 1e-12);
    QVERIFY(std::abs(pearsonR(x, y) - 0.8) < 1e-12);
    // A non-finite slope must give 0 rather than carry infinity or NaN into the result.
    QCOMPARE(rSquared(x, y, std::numeric_limits<double>::infinity(), 0), 0.0);
}

void TestChartStats::countFinitePairsSkipsNonFiniteValues()
{
    // Only the first and last pairs are finite on both sides. NaN in Y discards a pair just as NaN
    // or infinity in X does.
    QCOMPARE(countFinitePairs({ 0, nanF, 2, -infF, 4 }, { 1, 1, nanF, 1, 1 }), 2);
    QCOMPARE(countFinitePairs({ 0, 1 }, { 1 }), 0);
}

void TestChartStats::dataToPixel_data()
{
    QTest::addColumn<QRect>("plot");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("expected");

    const QRect plot(60, 20, 500, 200); // bottom 219
    QTest::newRow("lower left corner") << plot << 0.0 << 100.0 << 0.0 << 0.0 << QPoint(60, 219);
    // X: 50.3 / 100 * 500 = 251.5, cut to 251, and 60 + 251 = 311. Y counts up from the bottom
    // row: 219 - 50 / 100 * 200 = 119.
    QTest::newRow("middle, truncated") << plot << 0.0 << 100.0 << 50.3 << 50.0 << QPoint(311, 119);
    // The offset is truncated before the plot edge is added: -1.5 becomes -1, giving 60 - 1 = 59,
    // where truncating the sum 58.5 would give 58. In Y, -0.6 becomes 0, so the point stays on
    // 219.
    QTest::newRow("negative offsets truncate toward zero")
        << plot << 0.0 << 100.0 << -0.3 << -0.3 << QPoint(59, 219);
    // Clamping has to come before the conversion to int, which is undefined for values this large.
    // The very low Y ends at a positive pixel coordinate because pixel rows grow downwards.
    QTest::newRow("far outside is clamped")
        << plot << 0.0 << 100.0 << 1e300 << -1e300 << QPoint(1000000, 1000000);
    // From here on the plot or the X range allows no mapping, and the expected result is the point
    // (0, 0).
    QTest::newRow("zero-width plot")
        << QRect(10, 10, 0, 50) << 0.0 << 100.0 << 5.0 << 5.0 << QPoint(0, 0);
    QTest::newRow("range of length 0") << plot << 5.0 << 5.0 << 5.0 << 5.0 << QPoint(0, 0);
    QTest::newRow("reversed range") << plot << 100.0 << 0.0 << 5.0 << 5.0 << QPoint(0, 0);
    QTest::newRow("infinite range")
        << plot << 0.0 << std::numeric_limits<double>::infinity() << 5.0 << 5.0 << QPoint(0, 0);
}

void TestChartStats::dataToPixel()
{
    QFETCH(QRect, plot);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, expected);
    // The namespace must be spelled out: inside this class, plain dataToPixel finds the test slot
    // of that name first.
    QCOMPARE(ChartStatistics::dataToPixel(x, y, plot, axisRange(xMin, xMax), axisRange(0, 100)),
             expected);
}

void TestChartStats::regressionLineIsDrawnInsideThePlot()
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the alpha checks would read
    // garbage.
    image.fill(Qt::transparent);
    const QRect plot(50, 50, 100, 100);
    {
        // The inner block destroys the painter, and so ends painting, before the pixels are read.
        QPainter painter(&image);
        // y = x over [0, 100] on both axes: the plot's diagonal, and nothing outside it.
        drawRegressionLine(&painter, { 10, 20, 30 }, { 10, 20, 30 }, Qt::red, plot,
                           axisRange(0, 100), axisRange(0, 100), 2.0);
    }
    // Halfway along the diagonal: x = 50 maps to 50 + 50 = 100, and y = 50 to 149 - 50 = 99.
    QVERIFY(qRed(image.pixel(100, 99)) > 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!plot.contains(x, y))
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestChartStats::steepOrUnmappableLinesAreSafe_data()
{
    QTest::addColumn<Floats>("x");
    QTest::addColumn<Floats>("y");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("drawn");

    // A slope of 1e41: the range ends map some thirty orders of magnitude past any int.
    QTest::newRow("steep line") << Floats { 0, 1e-3f } << Floats { 0, 1e38f } << 0.0 << 100.0
                                << true;
    // This line passes through (0, 50). With X running from -100 to 100 it crosses the middle of
    // the plot, whereas the rising line above meets the plot at its left edge.
    QTest::newRow("steep falling line")
        << Floats { 0, 1e-3f } << Floats { 50, -1e38f } << -100.0 << 100.0 << true;
    QTest::newRow("X range of length 0")
        << Floats { 0, 1 } << Floats { 0, 1 } << 5.0 << 5.0 << false;
    QTest::newRow("infinite X range") << Floats { 0, 1 } << Floats { 0, 1 } << 0.0
                                      << double(std::numeric_limits<double>::infinity()) << false;
    // linearRegression still yields a flat line for one pair, but drawing is expected to need at
    // least two.
    QTest::newRow("one usable pair")
        << Floats { 0, nanF } << Floats { 0, 1 } << 0.0 << 100.0 << false;
}

void TestChartStats::steepOrUnmappableLinesAreSafe()
{
    QFETCH(Floats, x);
    QFETCH(Floats, y);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, drawn);

    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawRegressionLine(&painter, x, y, Qt::red, QRect(50, 50, 100, 100), axisRange(xMin, xMax),
                           axisRange(0, 100), 2.0);
    }
    // Compares only whether something was painted, since the exact number of pixels depends on how
    // the line is rasterised.
    QCOMPARE(paintedPixels(image) > 0, drawn);
}

// Supplies main(), which runs the private slots as tests. The moc include is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestChartStats)
#include "tst_charts_stats.moc"
