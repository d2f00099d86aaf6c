/*
 * Checks the line chart painters on two levels: the helper functions that cut a line to an X
 * range, choose dense drawing and pick the marker to enlarge, and the strokes that end up in an
 * image. The helper tests compare returned values with table rows, while the drawing tests paint
 * into a transparent 120 x 120 image and look at single pixels or count the painted ones. The
 * drawing tests share one small frame, so a value can be turned into a pixel by hand. Each painter
 * lives in an inner block and is destroyed before its image is read.
 */
#include "charts/chartpainters.h"
#include "chartfixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

using namespace ChartPainters;

using Floats = std::vector<float>;
using Flags = std::vector<bool>;
using Series = std::vector<std::vector<float>>;

namespace {

const float nanF = std::numeric_limits<float>::quiet_NaN();

// A 100 x 100 plot at (10, 10) over [0, 10] on X and [0, 10] on Y.
PlotFrame lineFrame(double xMin = 0, double xMax = 10)
{
    // With the default ranges one unit is 10 pixels on both axes: X 5 lies 50 pixels right of the
    // left edge, at column 60, and Y 8 lies about 80 pixels above the bottom, near row 30. With X
    // limited to 4 .. 6 a unit is 50 pixels wide, so X 5 is still at column 60. The pixel numbers
    // in the tests depend on these values.
    PlotFrame f;
    f.plotRect = QRect(10, 10, 100, 100);
    f.xMin = xMin;
    f.xMax = xMax;
    f.yMin = 0;
    f.yMax = 10;
    return f;
}

} // namespace

class TestChartLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clipLineToXRange_data();
    void clipLineToXRange();
    void denseModeThreshold_data();
    void denseModeThreshold();
    void enlargedMarker_data();
    void enlargedMarker();
    void rangeWithoutRowsStillDrawsTheClippedLine();
    void markersOnlyOnDataPoints();
    void equalPixelXDrawsAVerticalStroke();
    void denseModeDrawsOneStrokePerColumn();
    void zeroLengthRangeDrawsNothing_data();
    void zeroLengthRangeDrawsNothing();
};

void TestChartLine::clipLineToXRange_data()
{
    QTest::addColumn<Floats>("x");
    QTest::addColumn<Floats>("y");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<Floats>("clippedX");
    QTest::addColumn<Floats>("clippedY");
    QTest::addColumn<Flags>("dataPoints");

    // The ends at X 4 and 6 are interpolated: 4 is four fifths of the way from (0, 0) to (5, 10),
    // which gives Y 8, and 6 mirrors it on the falling side. Interpolated ends carry the flag
    // false, the row at X 5 carries true.
    QTest::newRow("cut, data, cut")
        << Floats { 0, 5, 10 } << Floats { 0, 10, 0 } << 4.0 << 6.0 << Floats { 4, 5, 6 }
        << Floats { 8, 10, 8 } << Flags { false, true, false };
    QTest::newRow("no row in view") << Floats { 0, 10 } << Floats { 0, 10 } << 4.0 << 6.0
                                    << Floats { 4, 6 } << Floats { 4, 6 } << Flags { false, false };
    QTest::newRow("NaN in the middle joins its neighbours")
        << Floats { 0, 1, 2, 3, 4 } << Floats { 1, 2, nanF, 4, 5 } << 0.0 << 4.0
        << Floats { 0, 1, 3, 4 } << Floats { 1, 2, 4, 5 } << Flags { true, true, true, true };
    // Unlike a NaN further in, one in the second row takes the valid first row (0, 1) with it, so
    // the line starts at X 2.
    QTest::newRow("NaN in the second row loses the first")
        << Floats { 0, 1, 2, 3 } << Floats { 1, nanF, 3, 4 } << 0.0 << 3.0 << Floats { 2, 3 }
        << Floats { 3, 4 } << Flags { true, true };
    // The row at X 4 sits on the lower bound and must appear once, flagged as data, not a second
    // time as a cut point. The right end at 6 is interpolated between (4, 4) and (8, 8).
    QTest::newRow("a data point on a cut point turns it into data")
        << Floats { 0, 4, 8 } << Floats { 0, 4, 8 } << 4.0 << 6.0 << Floats { 4, 6 }
        << Floats { 4, 6 } << Flags { true, false };
    QTest::newRow("vertical step inside")
        << Floats { 5, 5 } << Floats { 1, 3 } << 4.0 << 6.0 << Floats { 5, 5 } << Floats { 1, 3 }
        << Flags { true, true };
    QTest::newRow("vertical step outside")
        << Floats { 9, 9 } << Floats { 1, 3 } << 4.0 << 6.0 << Floats {} << Floats {} << Flags {};
    QTest::newRow("one row in view") << Floats { 5 } << Floats { 2 } << 4.0 << 6.0 << Floats { 5 }
                                     << Floats { 2 } << Flags { true };
    QTest::newRow("one row outside")
        << Floats { 9 } << Floats { 2 } << 4.0 << 6.0 << Floats {} << Floats {} << Flags {};
    // The line does pass through X 6, but a range without length gives an empty result, not a
    // single point.
    QTest::newRow("empty range") << Floats { 0, 10 } << Floats { 0, 10 } << 6.0 << 6.0 << Floats {}
                                 << Floats {} << Flags {};
    // Two X values against one Y value give an empty line; the longer list is not shortened to
    // fit.
    QTest::newRow("unequal lengths")
        << Floats { 0, 10 } << Floats { 0 } << 0.0 << 10.0 << Floats {} << Floats {} << Flags {};
}

void TestChartLine::clipLineToXRange()
{
    QFETCH(Floats, x);
    QFETCH(Floats, y);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(Floats, clippedX);
    QFETCH(Floats, clippedY);
    QFETCH(Flags, dataPoints);
    const ClippedLine line = ChartPainters::clipLineToXRange(x, y, xMin, xMax);
    // Vectors are compared element by element with exact equality, so new rows need cut values
    // that a float holds exactly.
    QCOMPARE(line.x, clippedX);
    QCOMPARE(line.y, clippedY);
    QCOMPARE(line.isDataPoint, dataPoints);
}

void TestChartLine::denseModeThreshold_data()
{
    QTest::addColumn<int>("inView");
    QTest::addColumn<bool>("dense");
    // The limit is the plot area divided by 10: 100 x 50 / 10 = 500. Exactly 500 values still draw
    // normally, and 501 are the first to be dense.
    QTest::newRow("500 values in 100 x 50") << 500 << false;
    QTest::newRow("501 values in 100 x 50") << 501 << true;
    QTest::newRow("one value") << 1 << false;
}

void TestChartLine::denseModeThreshold()
{
    QFETCH(int, inView);
    QFETCH(bool, dense);
    QCOMPARE(lineUsesDenseMode(QRect(0, 0, 100, 50), size_t(inView)), dense);
    // A plot without area has a limit of 0, so two values already exceed it. This check does not
    // depend on the data row.
    QVERIFY(lineUsesDenseMode(QRect(0, 0, 0, 0), 2));
}

void TestChartLine::enlargedMarker_data()
{
    QTest::addColumn<double>("cursorX");
    QTest::addColumn<int>("index");
    // The markers stand at X 2, 4 and 8. Cursor 3.0 is 1 away from both 2 and 4, and the tie goes
    // to the left. Cursor 8.1 is only 0.1 from the last marker and still gets -1, because nothing
    // is picked outside the first and last marker.
    QTest::newRow("left of the first marker") << 0.5 << -1;
    QTest::newRow("exactly between: the left one") << 3.0 << 0;
    QTest::newRow("nearer the second") << 3.5 << 1;
    QTest::newRow("on the last") << 8.0 << 2;
    QTest::newRow("right of the last") << 8.1 << -1;
}

void TestChartLine::enlargedMarker()
{
    QFETCH(double, cursorX);
    QFETCH(int, index);
    ClippedLine line;
    line.x = { 2, 4, 8 };
    line.y = { 1, 1, 1 };
    line.isDataPoint = { true, true, true };
    QCOMPARE(ChartPainters::enlargedMarker(line, lineFrame(), cursorX), index);
}

void TestChartLine::rangeWithoutRowsStillDrawsTheClippedLine()
{
    // Both rows, X 0 and 10, lie outside 4 .. 6, so what is painted can only come from the
    // interpolated ends.
    const PlotFrame f = lineFrame(4, 6);
    QImage plain = transparentImage(120, 120);
    QImage withRegression = transparentImage(120, 120);
    {
        QPainter a(&plain);
        drawLineChart(&a, f, { 0, 10 }, { { 0, 10 } }, { Qt::red }, {}, false, true, {});
        QPainter b(&withRegression);
        // The first of the two flags asks for the regression line; it is the only difference
        // between the two drawings.
        drawLineChart(&b, f, { 0, 10 }, { { 0, 10 } }, { Qt::red }, {}, true, true, {});
    }
    QVERIFY(paintedPixels(plain) > 0);
    // No X value is in view, so there is nothing to fit.
    QCOMPARE(withRegression, plain);
}

void TestChartLine::markersOnlyOnDataPoints()
{
    const PlotFrame f = lineFrame(4, 6);
    // X 0, 5, 10 in [4, 6]: one marker, on the middle point at pixel (60, 9).
    QImage withMarkers = transparentImage(120, 120);
    // Both images show the same line and differ only in the last flag, so each differing pixel
    // belongs to a marker.
    QImage without = transparentImage(120, 120);
    {
        QPainter a(&withMarkers);
        drawLineChart(&a, f, { 0, 5, 10 }, { { 0, 10, 0 } }, { Qt::red }, {}, false, true, {});
        QPainter b(&without);
        drawLineChart(&b, f, { 0, 5, 10 }, { { 0, 10, 0 } }, { Qt::red }, {}, false, false, {});
    }
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (withMarkers.pixel(x, y) != without.pixel(x, y)) {
                ++differing;
                // Markers on the cut ends would appear near columns 10 and 110, far outside the 4
                // pixels allowed around column 60.
                QVERIFY2(std::abs(x - 60) <= 4 && std::abs(y - 9) <= 4,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    // Without this check two identical images would pass, as the loop would have nothing to object
    // to.
    QVERIFY(differing > 0);
}

void TestChartLine::equalPixelXDrawsAVerticalStroke()
{
    ClippedLine line;
    // The second and third points share X 5, so the segment between them has no width and must
    // still be drawn. The line is filled in by hand and goes straight to the series painter,
    // without clipping.
    line.x = { 2, 5, 5, 8 };
    line.y = { 1, 2, 8, 9 };
    line.isDataPoint = { true, true, true, true };
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        drawLineSeries(&painter, lineFrame(), line, Qt::red, false, {});
    }
    // X 5 is pixel column 60; the stroke runs from Y 2 (row 90) to Y 8 (row 30).
    for (int y = 35; y <= 85; y += 10)
        QVERIFY2(qAlpha(image.pixel(60, y)) > 0 || qAlpha(image.pixel(59, y)) > 0,
                 qPrintable(QString::number(y)));
}

void TestChartLine::denseModeDrawsOneStrokePerColumn()
{
    // 2,000 values in a 100 x 100 plot (area / 10 = 1,000): a sawtooth drawn column by column.
    Floats x;
    Floats y;
    // X runs from 0 to 9.995, which puts 20 values in each of the 100 pixel columns. Y alternates
    // between 2 and 8, so each column holds both extremes, while row 60, about Y 5, is covered
    // only by the stroke between them.
    for (int i = 0; i < 2000; ++i) {
        x.push_back(float(i) / 200);
        y.push_back(i % 2 == 0 ? 2.f : 8.f);
    }
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        drawLineChart(&painter, lineFrame(), x, { y }, { Qt::red }, {}, false, true, {});
    }
    // Every column of the plot is covered from Y 8 down to Y 2, and nothing leaves the plot.
    for (int column = 12; column < 108; column += 8)
        QVERIFY2(qAlpha(image.pixel(column, 60)) > 0, qPrintable(QString::number(column)));
    // The plot fills rows 10 to 109, so rows 5 and 115 lie just outside it and must stay
    // transparent.
    for (int px = 0; px < 120; ++px) {
        QCOMPARE(qAlpha(image.pixel(px, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(px, 115)), 0);
    }
}

void TestChartLine::zeroLengthRangeDrawsNothing_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::newRow("X range of length 0") << 5.0 << 5.0 << 0.0 << 10.0;
    QTest::newRow("Y range of length 0") << 0.0 << 10.0 << 3.0 << 3.0;
    QTest::newRow("infinite Y range")
        << 0.0 << 10.0 << 0.0 << double(std::numeric_limits<double>::infinity());
}

void TestChartLine::zeroLengthRangeDrawsNothing()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    PlotFrame f = lineFrame(xMin, xMax);
    f.yMin = yMin;
    f.yMax = yMax;
    Floats x;
    Floats y;
    // 3,000 values exceed the dense limit of 1,000 for this plot, so the second drawing below
    // tests the column-wise path with the same unusable range.
    for (int i = 0; i < 3000; ++i) {
        x.push_back(float(i) / 300);
        y.push_back(float(i % 7));
    }
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        // Three points stay far below the dense limit, and 1e30 adds a Y value far beyond any
        // pixel coordinate. Regression and markers are switched on, so these must stay invisible
        // too.
        drawLineChart(&painter, f, { 0, 5, 10 }, { { 1, 1e30f, 3 } }, { Qt::red }, {}, true, true,
                      {});
        drawLineChart(&painter, f, x, { y }, { Qt::red }, {}, true, true, {});
    }
    QCOMPARE(paintedPixels(image), 0);
}

QTEST_MAIN(TestChartLine)
#include "tst_charts_line.moc"
