/*
 * Checks the scatter painters pixel by pixel, without a chart or a thread. The tests first look at
 * the steps by themselves, counting points per pixel, turning counts into alpha, finding the
 * points near the mouse and choosing the dot size, and then draw whole series and charts into a
 * transparent image and count or read its pixels. Nearly all of them use the same small plot, in
 * which a value's pixel can be worked out by hand. Painters sit in their own blocks so that they
 * have finished before the image is read.
 */
#include "charts/chartpainters.h"
#include "chartfixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

using namespace ChartPainters;

using Floats = std::vector<float>;
using Series = std::vector<std::vector<float>>;

namespace {

// A 100 x 100 plot at (10, 10) over [0, 99] on both axes: X value c lands in column c.
PlotFrame frame100()
{
    // Y runs upwards, rows downwards: Y 59 lands in row 99 - 59 = 40, Y 50 in row 49. In the
    // tests' 120 x 120 images the offset leaves a border of 10 pixels around the plot, where stray
    // drawing would show.
    PlotFrame f;
    f.plotRect = QRect(10, 10, 100, 100);
    f.xMin = 0;
    f.xMax = 99;
    f.yMin = 0;
    f.yMax = 99;
    return f;
}

int pixelsOf(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The colour is compared without its alpha, so a faint pixel counts as well; only
            // fully transparent ones are left out.
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            n += qAlpha(image.pixel(x, y)) > 0 && c.red() == color.red()
                    && c.green() == color.green() && c.blue() == color.blue()
                ? 1
                : 0;
        }
    return n;
}

} // namespace

class TestChartScatter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void densityFollowsPointsPerPixel_data();
    void densityFollowsPointsPerPixel();
    void singlePointBesideAFullPixelGetsAlphaOne();
    void inspectBoxIsFifteenPixels_data();
    void inspectBoxIsFifteenPixels();
    void atMostThreeHighlightsAndNoneInDensity();
    void dotSize_data();
    void dotSize();
    void hiddenSeriesIsSkipped();
    void emptySliceDrawsNothingNotEvenTheLine();
    void pointsOutsideTheYRangeKeepTheirLine();
    void unmappableRangesDrawNothing_data();
    void unmappableRangesDrawNothing();
};

// Points per occupied pixel decide. 40 singles and one double put 42 points on 41 pixels, about
// 1.02 each, which stays with plain dots; 2 singles and 10 doubles put 22 on 12, about 1.83, which
// is density.
void TestChartScatter::densityFollowsPointsPerPixel_data()
{
    QTest::addColumn<int>("singles");
    QTest::addColumn<int>("doubles");
    QTest::addColumn<bool>("density");
    QTest::newRow("one shared pixel in a cloud of singles") << 40 << 1 << false;
    QTest::newRow("most pixels shared") << 2 << 10 << true;
    QTest::newRow("all single") << 30 << 0 << false;
}

void TestChartScatter::densityFollowsPointsPerPixel()
{
    QFETCH(int, singles);
    QFETCH(int, doubles);
    QFETCH(bool, density);
    Floats x;
    Floats y;
    // Singles go along the bottom row and doubles along the top one, so they never share a pixel
    // and the expected counts are simple sums.
    for (int i = 0; i < singles; ++i) {
        x.push_back(float(i));
        y.push_back(0);
    }
    for (int i = 0; i < doubles; ++i)
        for (int k = 0; k < 2; ++k) {
            x.push_back(float(i));
            y.push_back(99);
        }
    // The counts lie row by row, 100 to a row, so index 99 * 100 is the first column of the bottom
    // row, where the first single lands.
    const ScatterRaster raster = binScatterSeries(frame100(), x.data(), y.data(), x.size());
    QCOMPARE(raster.occupied, singles + doubles);
    QCOMPARE(raster.total, qint64(singles + 2 * doubles));
    QCOMPARE(raster.peak, doubles > 0 ? 2 : 1);
    QCOMPARE(raster.density(), density);
    // Row 99 is the plot's bottom: Y 0; row 0 its top: Y 99.
    QCOMPARE(raster.counts[size_t(99) * 100], singles > 0 ? 1 : 0);
}

void TestChartScatter::singlePointBesideAFullPixelGetsAlphaOne()
{
    // 255 points on one pixel and one on the pixel to its right: 256 points on 2 pixels, with a
    // peak of 255.
    Floats x(255, 50.f);
    Floats y(255, 50.f);
    x.push_back(51);
    y.push_back(50);
    const ScatterRaster raster = binScatterSeries(frame100(), x.data(), y.data(), x.size());
    QVERIFY(raster.density());
    QCOMPARE(raster.peak, 255);
    // Alpha is the count's share of the peak, so with a peak of 255 it equals the count. The
    // smallest count must not fade to 0, or lone points would vanish.
    QCOMPARE(densityAlpha(1, raster.peak), 1);
    QCOMPARE(densityAlpha(255, raster.peak), 255);
    QCOMPARE(densityAlpha(128, 255), 128);

    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        drawScatterSeries(&painter, frame100(), x.data(), y.data(), x.size(), Qt::red, {});
    }
    // 256 points give 7-pixel dots; the full pixel's dot is opaque, the lone one's faint.
    QCOMPARE(qAlpha(image.pixel(10 + 50, 10 + 49)), 255);
    // A 7-pixel dot reaches 3 pixels to each side: the full one covers columns 47 to 53, the lone
    // one 48 to 54. Column 54 therefore shows the lone dot alone. Up to 2 is accepted to leave
    // room for rounding.
    QVERIFY(qAlpha(image.pixel(10 + 54, 10 + 49)) <= 2);
    QVERIFY(qAlpha(image.pixel(10 + 54, 10 + 49)) > 0);
}

// The box is a square and includes its edge: (15, 15) is about 21 pixels away in a straight line
// and still counts, while 16 on one axis alone does not.
void TestChartScatter::inspectBoxIsFifteenPixels_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("candidate");
    QTest::newRow("15 px on both axes") << QPoint(15, 15) << true;
    QTest::newRow("15 px left and up") << QPoint(-15, -15) << true;
    QTest::newRow("16 px across") << QPoint(16, 0) << false;
    QTest::newRow("16 px down") << QPoint(0, 16) << false;
}

void TestChartScatter::inspectBoxIsFifteenPixels()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, candidate);
    const Floats x { 40 };
    const Floats y { 59 }; // row 40
    const QPoint pointPixel(10 + 40, 10 + 40);
    // The mouse position is given in the image's coordinates, so the plot's offset of 10 is added
    // to column and row.
    const std::vector<QPoint> found
        = scatterHighlights(frame100(), x.data(), y.data(), 1, pointPixel + offset);
    QCOMPARE(found.size(), size_t(candidate ? 1 : 0));
}

void TestChartScatter::atMostThreeHighlightsAndNoneInDensity()
{
    const Floats x { 40, 41, 43, 46, 50 };
    const Floats y { 59, 59, 59, 59, 59 };
    // The mouse at (50, 50) is column 40, row 40. The points lie 0, 1, 3, 6 and 10 pixels away,
    // all inside the box, yet only the nearest three are returned, in the plot's own coordinates.
    const std::vector<QPoint> found
        = scatterHighlights(frame100(), x.data(), y.data(), 5, QPoint(50, 50));
    QCOMPARE(found, (std::vector<QPoint> { QPoint(40, 40), QPoint(41, 40), QPoint(43, 40) }));

    // Drawn: the nearest points get dots twice as large; in density mode none do.
    QImage plain = transparentImage(120, 120);
    QImage inspected = transparentImage(120, 120);
    {
        QPainter a(&plain);
        drawScatterSeries(&a, frame100(), x.data(), y.data(), 5, Qt::red, {});
        QPainter b(&inspected);
        drawScatterSeries(&b, frame100(), x.data(), y.data(), 5, Qt::red, { true, QPoint(50, 50) });
    }
    QVERIFY(paintedPixels(inspected) > paintedPixels(plain));

    Floats dx;
    Floats dy;
    // Three pixels with three points each, which is density. The inspected picture must equal the
    // plain one exactly, although the mouse is right on a point.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            dx.push_back(float(40 + i));
            dy.push_back(59);
        }
    QImage dense = transparentImage(120, 120);
    QImage denseInspected = transparentImage(120, 120);
    {
        QPainter a(&dense);
        drawScatterSeries(&a, frame100(), dx.data(), dy.data(), dx.size(), Qt::red, {});
        QPainter b(&denseInspected);
        drawScatterSeries(&b, frame100(), dx.data(), dy.data(), dx.size(), Qt::red,
                          { true, QPoint(50, 50) });
    }
    QCOMPARE(denseInspected, dense);
}

// Each hundredfold in points takes 2 pixels off the dot. Export multiplies by half the height
// scale: 8 x 1.0 / 2 = 4 and 8 x 2.0 / 2 = 8, while 4 x 0.1 / 2 = 0.2 is raised to 1 so that the
// points do not disappear.
void TestChartScatter::dotSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("dot");
    QTest::newRow("one point") << 1 << false << 1.0 << 10;
    QTest::newRow("a hundred") << 100 << false << 1.0 << 8;
    QTest::newRow("ten thousand") << 10000 << false << 1.0 << 6;
    QTest::newRow("a million") << 1000000 << false << 1.0 << 4;
    QTest::newRow("export at the widget's height halves") << 100 << true << 1.0 << 4;
    QTest::newRow("export at twice the height keeps it") << 100 << true << 2.0 << 8;
    QTest::newRow("tiny export stays a pixel") << 1000000 << true << 0.1 << 1;
}

void TestChartScatter::dotSize()
{
    QFETCH(int, points);
    QFETCH(bool, exporting);
    QFETCH(double, scale);
    QFETCH(int, dot);
    PlotFrame f = frame100();
    f.exporting = exporting;
    f.heightScale = scale;
    QCOMPARE(scatterDotSize(size_t(points), f), dot);
}

void TestChartScatter::hiddenSeriesIsSkipped()
{
    const Floats x { 20, 50, 80 };
    const Series y { { 20, 50, 80 }, { 80, 50, 20 } };
    const std::vector<QColor> colors { QColor(255, 0, 0), QColor(0, 0, 255) };
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        // Series 0 is hidden while fitted lines are switched on, so neither its dots nor its line
        // may leave a pixel.
        drawScatterChart(&painter, frame100(), x, y, colors, { 0 }, true, {});
    }
    QCOMPARE(pixelsOf(image, colors[0]), 0);
    QVERIFY(pixelsOf(image, colors[1]) > 0);

    // Both shown: the first series is painted last, on top.
    QImage both = transparentImage(120, 120);
    {
        QPainter painter(&both);
        drawScatterChart(&painter, frame100(), x, y, colors, {}, false, {});
    }
    // Both series pass through (50, 50), which is column 50, row 49, so this pixel tells which one
    // was painted last.
    QCOMPARE(QColor(both.pixel(10 + 50, 10 + 49)), colors[0]);
}

void TestChartScatter::emptySliceDrawsNothingNotEvenTheLine()
{
    PlotFrame f = frame100();
    // All X values, 1 to 3, lie left of this range. The line is asked for but must be missing too,
    // since there is no point in the slice to fit it to.
    f.xMin = 200;
    f.xMax = 300;
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        drawScatterChart(&painter, f, { 1, 2, 3 }, { { 1, 2, 3 } }, { Qt::red }, {}, true, {});
    }
    QCOMPARE(paintedPixels(image), 0);
}

void TestChartScatter::pointsOutsideTheYRangeKeepTheirLine()
{
    PlotFrame f = frame100();
    f.yMin = 0;
    f.yMax = 10;
    // Every point lies above or below the range; their fitted line runs from 10.9 to 5.7.
    const Floats x { 0, 50, 99 };
    // The fit uses these points although none of them gets a dot. Its left end, 10.9, is above the
    // range's 10, so the line really has to be cut there.
    const Series y { { 20, -10, 15 } };
    QImage dotsOnly = transparentImage(120, 120);
    QImage withLine = transparentImage(120, 120);
    {
        QPainter a(&dotsOnly);
        drawScatterChart(&a, f, x, y, { Qt::red }, {}, false, {});
        QPainter b(&withLine);
        drawScatterChart(&b, f, x, y, { Qt::red }, {}, true, {});
    }
    QCOMPARE(paintedPixels(dotsOnly), 0);
    QVERIFY(paintedPixels(withLine) > 0);
    // The line is cut at the plot's border.
    for (int py = 0; py < withLine.height(); ++py)
        for (int px = 0; px < withLine.width(); ++px)
            if (!f.plotRect.contains(px, py))
                QCOMPARE(qAlpha(withLine.pixel(px, py)), 0);
}

// A value is placed by its share of the range, (value - min) / (max - min), which gives nothing
// usable for a length of zero or infinity.
void TestChartScatter::unmappableRangesDrawNothing_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::newRow("X range of length 0") << 5.0 << 5.0 << 0.0 << 99.0;
    QTest::newRow("Y range of length 0") << 0.0 << 99.0 << 7.0 << 7.0;
    QTest::newRow("infinite Y range")
        << 0.0 << 99.0 << 0.0 << std::numeric_limits<double>::infinity();
}

void TestChartScatter::unmappableRangesDrawNothing()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    PlotFrame f = frame100();
    f.xMin = xMin;
    f.xMax = xMax;
    f.yMin = yMin;
    f.yMax = yMax;
    QImage image = transparentImage(120, 120);
    {
        QPainter painter(&image);
        // The points at X 5 and Y 7 lie exactly on the zero-length ranges, so they are not simply
        // left out as being outside. The line and the mouse position are given as well, so that
        // those steps must also cope with such ranges.
        drawScatterChart(&painter, f, { 5, 5, 6 }, { { 7, 7, 8 } }, { Qt::red }, {}, true,
                         { true, QPoint(15, 15) });
    }
    QCOMPARE(paintedPixels(image), 0);
}

QTEST_MAIN(TestChartScatter)
#include "tst_charts_scatter.moc"
