/*
 * Checks the drawing of scatter and line charts into images, from the geometry of single strokes
 * up to the answers of ChartRenderWorker. Tests build a request with makeRequest, adjust it and
 * send it one of two ways: render runs the worker and collects its signals and image, while
 * recordLinePlot draws onto a recording device and returns the exact coordinates. The two kinds of
 * chart map values differently: on a plot of 101 x 101 px a dot for the value 50 is centred on row
 * 50, whereas a line runs at 100 - 1.01 * 50 = 49.5. The expected rows differ accordingly.
 */
#include "chartfixture.h"
#include "recordingpaintdevice.h"

#include "charts/chartrenderworker.h"
#include "charts/plotrasteriser.h"

#include <QMutex>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(std::vector<float>)

using namespace PlotRasteriser;

namespace {

// NaN marks a value that is absent from a series.
constexpr float missing = std::numeric_limits<float>::quiet_NaN();

// Range 0..100 on a 101 x 101 plot puts scatter point (x, y) on the cell (x, 100 - y).
ChartRenderRequest makeRequest(ChartType type, QSize size, double xMin = 0, double xMax = 100,
                               double yMin = 0, double yMax = 100)
{
    ChartRenderRequest r;
    // The version and the id are arbitrary but different numbers, so an answer that swapped or
    // lost them would be noticed.
    r.dataVersion = 3;
    r.requestId = 11;
    r.chartType = type;
    r.size = size;
    r.config = rangedConfiguration(type, xMin, xMax, yMin, yMax);
    // Markers are off by default, so that a line image holds strokes alone; tests of markers turn
    // them on again.
    r.config.lineShowDataPoints = false;
    return r;
}

struct Answer
{
    int answers = 0;
    qulonglong generation = 0;
    qulonglong id = 0;
    QImage image;
    bool ok = false;
    QList<float> progress;
};

// Runs the worker in the calling thread. Its signals therefore arrive while renderPlotImage is
// still running, and the spies are complete when it returns. The flag cancels the drawing once it
// is true; onProgress may set it midway, since it is called from inside the drawing.
Answer render(const ChartRenderRequest &request,
              std::shared_ptr<bool> flag = std::make_shared<bool>(false),
              const std::function<void(float)> &onProgress = {})
{
    ChartRenderWorker worker(flag, std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &ChartRenderWorker::renderFinishedSignal);
    QSignalSpy progress(&worker, &Worker::updateProgressSignal);
    if (onProgress)
        QObject::connect(&worker, &Worker::updateProgressSignal, onProgress);
    worker.renderPlotImage(request);
    Answer a;
    a.answers = int(finished.count());
    // With no answer at all the image stays null and ok stays false, so answers is what tells a
    // silent worker from a refusal.
    if (!finished.isEmpty()) {
        const QList<QVariant> args = finished.first();
        a.generation = args.at(0).value<qulonglong>();
        a.id = args.at(1).value<qulonglong>();
        a.image = args.at(2).value<QImage>();
        a.ok = args.at(3).toBool();
    }
    for (const QList<QVariant> &p : progress)
        a.progress.append(p.at(0).toFloat());
    return a;
}

// A pixel equal to this value has full alpha too, so a half covered edge pixel does not match.
QRgb opaque(const QColor &c)
{
    return c.rgb() | 0xff000000u;
}

// Painted columns of one row, as [first, last]; (-1, -1) for none.
std::pair<int, int> paintedSpan(const QImage &image, int row)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, row)) > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    return { first, last };
}

// Coordinates as they are handed to the paint engine, before antialiasing turns them into pixels,
// so that fractions of a pixel can be compared.
struct Recording
{
    std::vector<QLineF> lines;
    std::vector<QRectF> ellipses;
    bool allFinite = true;
};

Recording recordLinePlot(const ChartRenderRequest &request)
{
    RecordingPaintDevice device(request.size);
    {
        // The inner block ends the painter before the recorded calls are read. The callback
        // returns true throughout, which lets the drawing run to its end.
        QPainter painter(&device);
        renderLinePlot(painter, request, QRect(QPoint(0, 0), request.size),
                       [](float, bool) { return true; });
    }
    const RecordingPaintEngine &e = device.recorded();
    return { e.lines, e.ellipses, e.allFinite };
}

// Spreads n values evenly with both ends included: ramp(5, 0, 100) gives 0, 25, 50, 75, 100. A
// single value equals from, because the divisor is kept at 1 or more; n = 0 gives an empty vector.
std::vector<float> ramp(size_t n, float from, float to)
{
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = from + (to - from) * float(i) / float(std::max<size_t>(n - 1, 1));
    return v;
}

} // namespace

class TestChartsRaster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undrawableRequestsAreAnsweredEmpty_data();
    void undrawableRequestsAreAnsweredEmpty();
    void hiddenSeriesLeaveATransparentImage_data();
    void hiddenSeriesLeaveATransparentImage();
    void lineStartsAtItsExactCrossingOfTheRange();
    void missingValueIsBridgedAsOnASmallChart_data();
    void missingValueIsBridgedAsOnASmallChart();
    void twoPointsMakeAStraightLine();
    void peakDoesNotOvershoot();
    void segmentStepsFollowItsWidth_data();
    void segmentStepsFollowItsWidth();
    void denseSeriesAreDecimated_data();
    void denseSeriesAreDecimated();
    void markersNeedBothFlagsAndTheYRange_data();
    void markersNeedBothFlagsAndTheYRange();
    void scatterDotsFollowTheirCount_data();
    void scatterDotsFollowTheirCount();
    void sparsePixelBesideADenseOneFadesOut();
    void trendLineOfOneXIsHorizontalAtTheMean();
    void seriesZeroIsOnTop_data();
    void seriesZeroIsOnTop();
    void colorsRepeatOrFallBackToBlue_data();
    void colorsRepeatOrFallBackToBlue();
    void smoothLineHandsOnlyFiniteCoordinates_data();
    void smoothLineHandsOnlyFiniteCoordinates();
    void steepTrendLineStaysInsideIntRange();
    void emptyRangeGivesATransparentImage_data();
    void emptyRangeGivesATransparentImage();
    void lineProgressFollowsTheSeriesShares();
    void cancelAnswersEmpty_data();
    void cancelAnswersEmpty();
};

void TestChartsRaster::undrawableRequestsAreAnsweredEmpty_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::newRow("histogram") << int(HistogramChart) << QSize(200, 100);
    QTest::newRow("bar") << int(BarChart) << QSize(200, 100);
    QTest::newRow("pie") << int(PieChart) << QSize(200, 100);
    QTest::newRow("no kind") << int(UnnamedChartType) << QSize(200, 100);
    QTest::newRow("zero width") << int(ScatterChart) << QSize(0, 300);
    QTest::newRow("zero height line") << int(LineChart) << QSize(300, 0);
    QTest::newRow("invalid size") << int(LineChart) << QSize();
}

void TestChartsRaster::undrawableRequestsAreAnsweredEmpty()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    // Type and size are the sole obstacles: the configuration is that of a scatter chart and the
    // data could be drawn.
    ChartRenderRequest r = makeRequest(ScatterChart, size);
    r.chartType = type;
    r.xValues = { 10, 20, 30 };
    r.seriesValues = { { 10, 20, 30 } };
    const Answer a = render(r);
    // A refusal is still answered, exactly once and with the request's own version and id, but
    // with a null image and without progress.
    QCOMPARE(a.answers, 1);
    QCOMPARE(a.generation, qulonglong(3));
    QCOMPARE(a.id, qulonglong(11));
    QVERIFY(a.image.isNull());
    QVERIFY(!a.ok);
    QVERIFY(a.progress.isEmpty());
}

void TestChartsRaster::hiddenSeriesLeaveATransparentImage_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("scatter") << int(ScatterChart);
    QTest::newRow("line") << int(LineChart);
}

void TestChartsRaster::hiddenSeriesLeaveATransparentImage()
{
    QFETCH(int, type);
    ChartRenderRequest r = makeRequest(ChartType(type), QSize(101, 101));
    r.xValues = { 10, 50, 90 };
    r.seriesValues = { { 10, 50, 90 }, { 90, 50, 10 } };
    r.config.hiddenYSeries = { 0, 1 };
    const Answer a = render(r);
    // Hiding the series is no failure: the image exists in full size, and progress still reaches
    // 1, in contrast to the null image of a refused request.
    QVERIFY(a.ok);
    QCOMPARE(a.image.size(), QSize(101, 101));
    QCOMPARE(a.image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(paintedPixels(a.image), 0);
    QCOMPARE(a.progress.last(), 1.0f);
}

void TestChartsRaster::lineStartsAtItsExactCrossingOfTheRange()
{
    std::vector<float> cx;
    std::vector<float> cy;
    const ChartConfiguration config = rangedConfiguration(LineChart, 0, 100, 0, 100);
    // The segment from (-10, 0) to (10, 20) crosses x = 0 halfway, so the clipped line starts at
    // (0, 10).
    clipSeriesToXRange({ -10, 10, 50 }, { 0, 20, 20 }, config, cx, cy);
    QCOMPARE(cx, (std::vector<float> { 0, 10, 50 }));
    QCOMPARE(cy, (std::vector<float> { 10, 20, 20 }));
    // A missing second value loses the first point, as the line painter drops it.
    clipSeriesToXRange({ 0, 10, 20, 30 }, { 10, missing, 30, 40 }, config, cx, cy);
    // Just two points are left although cx and cy still held the first result, so the call
    // replaces their contents rather than appending to them.
    QCOMPARE(cx, (std::vector<float> { 20, 30 }));
    QCOMPARE(cy, (std::vector<float> { 30, 40 }));

    // Level at 50 from left of the range: drawn from the plot's left edge, not from x = 40.
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100));
    r.xValues = { -20, 40, 100 };
    r.seriesValues = { { 50, 50, 50 } };
    const Answer a = render(r);
    QVERIFY(a.ok);
    // The level 50 on a plot 100 px high lies at 99 - 50 = 49, which is the row examined.
    QCOMPARE(paintedSpan(a.image, 49).first, 0);
}

void TestChartsRaster::missingValueIsBridgedAsOnASmallChart_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("smooth") << 9;
    QTest::newRow("decimated") << 200000;
}

void TestChartsRaster::missingValueIsBridgedAsOnASmallChart()
{
    QFETCH(int, points);
    ChartRenderRequest r = makeRequest(LineChart, QSize(200, 100));
    r.xValues = ramp(size_t(points), 0, 100);
    std::vector<float> y(size_t(points), 50);
    // The middle fifth is missing.
    for (size_t i = size_t(points) * 2 / 5 + 1; i < size_t(points) * 3 / 5; ++i)
        y[i] = missing;
    if (points == 9)
        y[4] = missing;
    r.seriesValues = { y };
    const Answer a = render(r);
    QVERIFY(a.ok);
    const QImage &image = a.image;
    QVERIFY(qAlpha(image.pixel(20, 49)) > 0);
    QVERIFY(qAlpha(image.pixel(180, 49)) > 0);
    // The line painter joins the neighbours of a missing value; the image drawn for a large
    // chart must not show a gap that the chart drawn directly while dragging does not.
    QVERIFY(qAlpha(image.pixel(100, 49)) > 0);
    QVERIFY(paintedPixels(image, QRect(95, 0, 10, 100)) > 0);
}

void TestChartsRaster::twoPointsMakeAStraightLine()
{
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100));
    r.xValues = { 10, 90 };
    r.seriesValues = { { 20, 60 } };
    const Recording rec = recordLinePlot(r);
    // Keeps the loop below from passing on an empty or nearly empty recording.
    QVERIFY(rec.lines.size() >= 10);
    // Every step lies on the secant from (10, 79) to (90, 39).
    for (const QLineF &l : rec.lines)
        for (const QPointF &p : { l.p1(), l.p2() })
            QVERIFY2(std::abs(p.y() - (79 - 0.5 * (p.x() - 10))) < 1e-6,
                     qPrintable(QString::number(p.x()) + "," + QString::number(p.y())));
}

void TestChartsRaster::peakDoesNotOvershoot()
{
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100));
    r.xValues = { 10, 50, 90 };
    r.seriesValues = { { 20, 60, 30 } };
    const Recording rec = recordLinePlot(r);
    // The peak value 60 lies at y = 39. Smaller y is higher up, so an overshooting curve would
    // show as a y below 39.
    const double peakY = 99 - 60;
    for (const QLineF &l : rec.lines)
        QVERIFY(std::min(l.p1().y(), l.p2().y()) >= peakY - 1e-9);
    const Answer a = render(r);
    // The 2 px pen (and the corners of its square caps) reach just above the peak's centre
    // line; an overshooting curve would rise rows above it.
    QCOMPARE(paintedPixels(a.image, QRect(0, 0, 100, int(peakY) - 2)), 0);
    // Rows 38 and 39 must hold paint, so the empty area above the peak cannot come from a missing
    // line.
    QVERIFY(paintedPixels(a.image, QRect(0, int(peakY) - 1, 100, 2)) > 0);
}

void TestChartsRaster::segmentStepsFollowItsWidth_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<int>("steps");
    // A segment gets one step per two pixels of width, rounded down, but at least 10: 81 px give
    // 40, while 8 px and 21 px both give 10.
    QTest::newRow("30 px") << 30.0f << 15;
    QTest::newRow("8 px") << 8.0f << 10;
    QTest::newRow("21 px") << 21.0f << 10;
    QTest::newRow("81 px") << 81.0f << 40;
}

void TestChartsRaster::segmentStepsFollowItsWidth()
{
    QFETCH(float, width);
    QFETCH(int, steps);
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100));
    RecordingPaintDevice device(r.size);
    {
        QPainter painter(&device);
        // The points are passed in pixels here, not in data units. A ProgressSpan without a
        // callback must not stop the drawing, so the call returns true.
        QVERIFY(drawSmoothLine(painter, r, QRect(0, 0, 100, 100), { 10, 10 + width }, { 20, 50 },
                               Qt::red, ProgressSpan()));
    }
    QCOMPARE(int(device.recorded().lines.size()), steps);
}

void TestChartsRaster::denseSeriesAreDecimated_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("decimated");
    // A million points make 2500 per pixel column and are reduced; ten thousand make 25 per column
    // and keep their full curve.
    QTest::newRow("a million on 400 x 300") << 1000000 << true;
    QTest::newRow("ten thousand on 400 x 300") << 10000 << false;
}

void TestChartsRaster::denseSeriesAreDecimated()
{
    QFETCH(int, points);
    QFETCH(bool, decimated);
    ChartRenderRequest r = makeRequest(LineChart, QSize(400, 300));
    r.xValues = ramp(size_t(points), 0, 100);
    std::vector<float> y(static_cast<size_t>(points));
    // One wave takes about 628 points and stays between 10 and 90. With a million points a column
    // holds nearly four waves, so it has a real vertical extent to draw.
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = 50 + 40 * std::sin(float(i) * 0.01f);
    r.seriesValues = { y };
    const Recording rec = recordLinePlot(r);
    // One stroke and one joint per column, against at least ten steps per segment.
    if (decimated)
        QVERIFY(rec.lines.size() <= 800);
    else
        QVERIFY(rec.lines.size() >= size_t(points - 1) * 10);
}

void TestChartsRaster::markersNeedBothFlagsAndTheYRange_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("markers");
    QTest::newRow("both") << true << true << 2;
    QTest::newRow("not shown") << false << true << 0;
    QTest::newRow("not allowed") << true << false << 0;
}

void TestChartsRaster::markersNeedBothFlagsAndTheYRange()
{
    QFETCH(bool, show);
    QFETCH(bool, allowed);
    QFETCH(int, markers);
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100), 0, 100, 0, 50);
    r.config.lineShowDataPoints = show;
    r.config.lineDataPointsAllowed = allowed;
    r.xValues = { 10, 50, 90 };
    r.seriesValues = { { 20, 80, 30 } }; // the middle one lies above the Y range
    const Recording rec = recordLinePlot(r);
    QCOMPARE(int(rec.ellipses.size()), markers);
    for (const QRectF &e : rec.ellipses) {
        QCOMPARE(e.size(), QSizeF(6, 6));
        // The point at x = 50 has the value 80, above the maximum of 50, so it gets no marker
        // though the line passes through it.
        QVERIFY(e.center().x() != 50);
    }
}

void TestChartsRaster::scatterDotsFollowTheirCount_data()
{
    QTest::addColumn<std::vector<float>>("x");
    QTest::addColumn<std::vector<float>>("y");
    QTest::addColumn<int>("diameter");
    // Dots shrink as the number of points grows: 9 px across for five points, 7 px for a thousand.
    QTest::newRow("five distinct pixels") << std::vector<float> { 10, 30, 50, 70, 90 }
                                          << std::vector<float> { 50, 20, 50, 80, 50 } << 9;
    QTest::newRow("a thousand on one pixel")
        << std::vector<float>(1000, 50) << std::vector<float>(1000, 50) << 7;
}

void TestChartsRaster::scatterDotsFollowTheirCount()
{
    QFETCH(std::vector<float>, x);
    QFETCH(std::vector<float>, y);
    QFETCH(int, diameter);
    ChartRenderRequest r = makeRequest(ScatterChart, QSize(101, 101));
    r.xValues = x;
    r.seriesValues = { y };
    r.plotColors = { QColor(200, 40, 40) };
    const Answer a = render(r);
    QVERIFY(a.ok);
    // The centre must be fully opaque in both rows, so a lone point is as strong as a thousand on
    // one pixel as long as no pixel is denser.
    for (size_t i = 0; i < x.size(); ++i) {
        const int column = int(x[i]);
        const int row = 100 - int(y[i]);
        QCOMPARE(a.image.pixel(column, row), opaque(QColor(200, 40, 40)));
        const auto span = paintedSpan(a.image, row);
        if (x.size() == 1000)
            QCOMPARE(span.second - span.first + 1, diameter);
    }
    // Each dot's own row holds exactly its diameter's worth of painted pixels.
    int painted = 0;
    for (int c = 0; c < 101; ++c)
        painted += qAlpha(a.image.pixel(c, 50)) > 0 ? 1 : 0;
    // Three of the five points have y = 50, so row 50 holds 3 * 9 = 27 painted pixels. The other
    // two dots lie around rows 80 and 20 and do not reach it.
    if (x.size() == 5)
        QCOMPARE(painted, diameter * 3);
}

void TestChartsRaster::sparsePixelBesideADenseOneFadesOut()
{
    ChartRenderRequest r = makeRequest(ScatterChart, QSize(101, 101));
    // Opacity is relative to the densest pixel. One point beside a pixel with a thousand vanishes
    // completely, although the same point would be opaque on its own.
    r.xValues.assign(1000, 30);
    r.xValues.push_back(70);
    std::vector<float> y(1000, 50);
    y.push_back(50);
    r.seriesValues = { y };
    r.plotColors = { QColor(Qt::red) };
    const Answer a = render(r);
    QVERIFY(a.ok);
    QCOMPARE(qAlpha(a.image.pixel(30, 50)), 255);
    QCOMPARE(paintedPixels(a.image, QRect(60, 40, 20, 20)), 0);
}

void TestChartsRaster::trendLineOfOneXIsHorizontalAtTheMean()
{
    ChartRenderRequest r = makeRequest(ScatterChart, QSize(101, 101));
    r.config.scatterShowLine = true;
    // Equal x values give no slope to fit, since their spread is zero; the line falls back to the
    // mean, (20 + 40 + 90) / 3 = 50.
    r.xValues = { 50, 50, 50 };
    r.seriesValues = { { 20, 40, 90 } };
    r.plotColors = { QColor(Qt::green) };
    const Answer a = render(r);
    QVERIFY(a.ok);
    // Mean 50: the line runs across the whole plot at its middle row, far from the dots.
    const int row = 100 - int(std::lround(101 * 0.5));
    QCOMPARE(paintedSpan(a.image, row), std::make_pair(0, 100));
    QCOMPARE(paintedPixels(a.image, QRect(0, 0, 30, row - 2)), 0);
}

void TestChartsRaster::seriesZeroIsOnTop_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("scatter") << int(ScatterChart);
    QTest::newRow("line") << int(LineChart);
}

void TestChartsRaster::seriesZeroIsOnTop()
{
    QFETCH(int, type);
    ChartRenderRequest r = makeRequest(ChartType(type), QSize(101, 101));
    r.xValues = { 10, 50, 90 };
    // Both series cover the same pixels, so the one painted last decides the colour; that has to
    // be series 0, which rules out drawing in index order.
    r.seriesValues = { { 50, 50, 50 }, { 50, 50, 50 } };
    r.plotColors = { QColor(Qt::red), QColor(Qt::green) };
    const Answer a = render(r);
    QVERIFY(a.ok);
    // Row 49 lies inside the line's stroke (its centre is at 49.5) and the dot's centre row.
    const int row = type == LineChart ? 49 : 50;
    QCOMPARE(a.image.pixel(50, row), opaque(Qt::red));
}

void TestChartsRaster::colorsRepeatOrFallBackToBlue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<std::vector<QColor>>("colors");
    QTest::addColumn<std::vector<QColor>>("expected");
    const std::vector<QColor> three { Qt::red, Qt::green, Qt::yellow };
    const std::vector<QColor> blue(5, QColor(Qt::blue));
    // Colours repeat by index modulo their number: with three colours, series 3 takes colour 0 and
    // series 4 colour 1.
    const std::vector<QColor> repeated { Qt::red, Qt::green, Qt::yellow, Qt::red, Qt::green };
    QTest::newRow("scatter without colours") << int(ScatterChart) << std::vector<QColor>() << blue;
    QTest::newRow("line without colours") << int(LineChart) << std::vector<QColor>() << blue;
    QTest::newRow("scatter, three for five") << int(ScatterChart) << three << repeated;
    QTest::newRow("line, three for five") << int(LineChart) << three << repeated;
}

void TestChartsRaster::colorsRepeatOrFallBackToBlue()
{
    QFETCH(int, type);
    QFETCH(std::vector<QColor>, colors);
    QFETCH(std::vector<QColor>, expected);
    ChartRenderRequest r = makeRequest(ChartType(type), QSize(101, 101));
    r.xValues = { 10, 50, 90 };
    for (int s = 0; s < 5; ++s) {
        const float level = 10 + 20 * float(s);
        r.seriesValues.push_back({ level, level, level });
    }
    r.plotColors = colors;
    const Answer a = render(r);
    QVERIFY(a.ok);
    for (int s = 0; s < 5; ++s) {
        const double level = 10 + 20 * s;
        // A row the 2 px stroke covers fully; a dot's centre row.
        const int row = type == LineChart ? int(std::floor(100 - 1.01 * level)) : 100 - int(level);
        QCOMPARE(a.image.pixel(50, row), opaque(expected[size_t(s)]));
    }
}

void TestChartsRaster::smoothLineHandsOnlyFiniteCoordinates_data()
{
    QTest::addColumn<std::vector<float>>("x");
    QTest::addColumn<std::vector<float>>("y");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<bool>("drawn");
    // Two points on one x would make a slope divide by a width of zero; the rows place such a pair
    // alone, in the middle and at the end of a series.
    QTest::newRow("two points on one x")
        << std::vector<float> { 50, 50 } << std::vector<float> { 20, 80 } << 100.0 << true;
    QTest::newRow("a step between neighbours")
        << std::vector<float> { 10, 50, 50, 90 } << std::vector<float> { 20, 30, 70, 80 } << 100.0
        << true;
    QTest::newRow("a step at the end") << std::vector<float> { 10, 50, 90, 90 }
                                       << std::vector<float> { 20, 30, 40, 80 } << 100.0 << true;
    QTest::newRow("zero-height Y range")
        << std::vector<float> { 10, 50, 90 } << std::vector<float> { 0, 0, 0 } << 0.0 << false;
}

void TestChartsRaster::smoothLineHandsOnlyFiniteCoordinates()
{
    QFETCH(std::vector<float>, x);
    QFETCH(std::vector<float>, y);
    QFETCH(double, yMax);
    QFETCH(bool, drawn);
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100), 0, 100, 0, yMax);
    // With markers on, the row with the zero-height range can also demand that no ellipse is
    // drawn.
    r.config.lineShowDataPoints = true;
    r.xValues = x;
    r.seriesValues = { y };
    const Recording rec = recordLinePlot(r);
    QVERIFY(rec.allFinite);
    QCOMPARE(!rec.lines.empty(), drawn);
    if (!drawn)
        QVERIFY(rec.ellipses.empty());
    // A step is one straight vertical stroke at its x.
    if (x.size() == 4 && x[1] == x[2]) {
        const auto vertical
            = std::count_if(rec.lines.begin(), rec.lines.end(), [](const QLineF &l) {
                  // One data unit is one pixel here, so the jump from 30 to 70 is exactly 40 px
                  // high. A step split into several strokes would fail the count of 1.
                  return l.p1().x() == 50 && l.p2().x() == 50 && std::abs(l.dy()) == 40;
              });
        QCOMPARE(int(vertical), 1);
    }
    const Answer a = render(r);
    QVERIFY(a.ok);
}

void TestChartsRaster::steepTrendLineStaysInsideIntRange()
{
    // The fitted line climbs about 1e300 plot heights across the range.
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100), 0, 100, 0, 1e-270);
    r.config.lineShowLine = true;
    r.xValues = { 0, 100 };
    r.seriesValues = { { 0, 1e30f } };
    const Recording rec = recordLinePlot(r);
    QVERIFY(rec.allFinite);
    QVERIFY(!rec.lines.empty());
    // Converting a double beyond the int range to int is undefined in C++, so coordinates have to
    // be limited before that. The tests expect a limit of one million pixels either way.
    for (const QLineF &l : rec.lines)
        for (const QPointF &p : { l.p1(), l.p2() })
            QVERIFY(std::abs(p.x()) <= 1e6 && std::abs(p.y()) <= 1e6);
    // The value lies about 1e302 px above the plot. The y is held at -1000000, while the x of 100
    // is within bounds and stays as it is.
    const QPoint far = dataToPixel(100, 1e30, r.config, QRect(0, 0, 100, 100));
    QCOMPARE(far, QPoint(100, -1000000));
    QVERIFY(render(r).ok);
}

void TestChartsRaster::emptyRangeGivesATransparentImage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::newRow("scatter, zero-width X") << int(ScatterChart) << 50.0 << 100.0;
    QTest::newRow("scatter, zero-height Y") << int(ScatterChart) << 100.0 << 0.0;
    QTest::newRow("line, zero-width X") << int(LineChart) << 50.0 << 100.0;
    QTest::newRow("line, zero-height Y") << int(LineChart) << 100.0 << 0.0;
}

void TestChartsRaster::emptyRangeGivesATransparentImage()
{
    QFETCH(int, type);
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    // An xMax of 50 selects the zero-width range 50..50; in the other rows X runs from 0 to 100.
    const double xMin = xMax == 50 ? 50 : 0;
    ChartRenderRequest r = makeRequest(ChartType(type), QSize(101, 101), xMin, xMax, 0, yMax);
    // Trend line, curve and markers are all switched on, so each of them meets the empty range.
    r.config.scatterShowLine = r.config.lineShowLine = true;
    r.config.lineShowDataPoints = true;
    // Some points lie exactly on the empty range, two at x = 50 and three at y = 0, so clipping by
    // range alone would not remove them.
    r.xValues = { 10, 50, 50, 90 };
    r.seriesValues = { { 0, 0, 20, 0 } };
    const Answer a = render(r);
    QVERIFY(a.ok);
    QCOMPARE(paintedPixels(a.image), 0);
}

void TestChartsRaster::lineProgressFollowsTheSeriesShares()
{
    ChartRenderRequest r = makeRequest(LineChart, QSize(100, 100));
    r.xValues = { 10, 50, 90 };
    r.seriesValues = { { 10, 20, 30 }, { 30, 20, 10 } };
    QImage image = transparentImage(100, 100);
    // Declared after the image, so the painter is destroyed first; a QPainter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    QList<float> forced;
    QVERIFY(renderLinePlot(painter, r, image.rect(), [&](float f, bool force) {
        // Forced reports alone are compared; the others in between pass without being counted.
        if (force)
            forced.append(f);
        return true;
    }));
    // Each curve ends at 85 % of its half, its own report closes the half.
    const QList<float> expected { 0.425f, 0.5f, 0.925f, 1.0f, 1.0f };
    QCOMPARE(forced.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY(std::abs(forced[i] - expected[i]) < 1e-6f);

    ProgressSpan span;
    span.low = 0.2f;
    span.high = 0.6f;
    float seen = -1;
    span.callback = [&](float f, bool) {
        seen = f;
        return false;
    };
    // The fraction 2.0 is limited to 1 and lands on high = 0.6. The callback's false comes back
    // through report, which is how a cancellation reaches the drawing code.
    QVERIFY(!span.report(2.0f));
    QCOMPARE(seen, 0.6f);
    span.report(0.5f);
    // Half of the span from 0.2 to 0.6 is 0.2 + 0.5 * 0.4 = 0.4.
    QVERIFY(std::abs(seen - 0.4f) < 1e-6f);
}

void TestChartsRaster::cancelAnswersEmpty_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("before");
    QTest::newRow("scatter, before the call") << int(ScatterChart) << true;
    QTest::newRow("line, before the call") << int(LineChart) << true;
    QTest::newRow("scatter, midway") << int(ScatterChart) << false;
    QTest::newRow("line, midway") << int(LineChart) << false;
}

void TestChartsRaster::cancelAnswersEmpty()
{
    QFETCH(int, type);
    QFETCH(bool, before);
    ChartRenderRequest r = makeRequest(ChartType(type), QSize(300, 200));
    // Enough points that the drawing reports progress several times before it ends, so a flag set
    // midway can still stop it.
    r.xValues = ramp(200000, 0, 100);
    r.seriesValues = { ramp(200000, 0, 100), ramp(200000, 100, 0) };
    auto flag = std::make_shared<bool>(before);
    int reports = 0;
    const Answer a = render(r, flag, [&](float p) {
        ++reports;
        // A report of 0 leaves the flag alone, so the cancellation falls inside the drawing and
        // not at its very start.
        if (p > 0)
            *flag = true; // the canvas invalidated its image meanwhile
    });
    // A cancelled request is answered once as well, with its version and id, so the receiver can
    // tell which request has ended.
    QCOMPARE(a.answers, 1);
    QCOMPARE(a.generation, qulonglong(3));
    QCOMPARE(a.id, qulonglong(11));
    QVERIFY(a.image.isNull());
    QVERIFY(!a.ok);
    if (before) {
        // A flag that is already set stops the worker before its first report, even one of 0.
        QCOMPARE(reports, 0);
    } else {
        // Stopped at the first report after the flag was set, well before the second series.
        QVERIFY(reports >= 2);
        // The first of the two series ends at 0.5, so the last report must not lie beyond it.
        QVERIFY(a.progress.last() <= 0.5f);
    }
}

QTEST_MAIN(TestChartsRaster)
#include "tst_charts_raster.moc"
