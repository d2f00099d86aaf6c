#include "charts/chartpainters.h"
#include "chartfixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace ChartPainters;

using Floats = std::vector<float>;
using Ints = std::vector<int>;

namespace {

PlotFrame histogramFrame(double xMin, double xMax, double yMin, double yMax)
{
    PlotFrame f;
    f.plotRect = QRect(20, 10, 200, 100);
    f.xMin = xMin;
    f.xMax = xMax;
    f.yMin = yMin;
    f.yMax = yMax;
    f.textColor = QColor(0, 0, 0);
    return f;
}

// The height of the bar standing in column x on its base 2 pixels above the plot's bottom edge,
// counted up to the plot's top row.
int barHeight(const QImage &image, const PlotFrame &f, int x)
{
    int h = 0;
    for (int y = f.plotRect.bottom() - 3; y >= f.plotRect.top(); --y) {
        if (qAlpha(image.pixel(x, y)) == 0)
            break;
        ++h;
    }
    return h;
}

} // namespace

class TestChartHistogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void binWidths_data();
    void binWidths();
    void binsAreClippedToTheXRange();
    void labelThinning_data();
    void labelThinning();
    void barSpans_data();
    void barSpans();
    void cumulativeAddsUp();
    void barHeightsFollowTheYRange();
    void hidingEverySeriesDrawsNoLabels();
    void zeroLengthRangeDrawsNothing();
};

void TestChartHistogram::binWidths_data()
{
    QTest::addColumn<Floats>("bins");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("binWidth");
    QTest::addColumn<double>("expected");
    QTest::newRow("up to the next edge") << Floats { 0, 2, 5 } << 0 << 1.0 << 2.0;
    QTest::newRow("last bin repeats the spacing") << Floats { 0, 2, 5 } << 2 << 1.0 << 3.0;
    QTest::newRow("equal edges fall back to the width") << Floats { 4, 4 } << 0 << 1.5 << 1.5;
    QTest::newRow("no width: an even share") << Floats { 4, 4 } << 1 << 0.0 << 5.0;
    QTest::newRow("single bin with width 0 spans the range") << Floats { 3 } << 0 << 0.0 << 10.0;
    QTest::newRow("single bin with a width") << Floats { 3 } << 0 << 2.0 << 2.0;
}

void TestChartHistogram::binWidths()
{
    QFETCH(Floats, bins);
    QFETCH(int, index);
    QFETCH(double, binWidth);
    QFETCH(double, expected);
    QCOMPARE(histogramBinWidth(bins, size_t(index), binWidth, 0, 10), expected);
}

void TestChartHistogram::binsAreClippedToTheXRange()
{
    const std::vector<HistogramBin> visible = visibleHistogramBins({ 0, 10, 20, 30 }, 10, 15, 32);
    QCOMPARE(visible.size(), size_t(3));
    QCOMPARE(visible[0].bin, 1);
    QCOMPARE(visible[0].clipLow, 15.0);
    QCOMPARE(visible[0].clipHigh, 20.0);
    QCOMPARE(visible[0].lower, 10.0);
    QCOMPARE(visible[2].clipHigh, 32.0);
    QVERIFY(visibleHistogramBins({ 0, 10 }, 10, 50, 60).empty());
}

void TestChartHistogram::labelThinning_data()
{
    QTest::addColumn<int>("bins");
    QTest::addColumn<int>("every");
    QTest::newRow("12 bins: all") << 12 << 1;
    QTest::newRow("19 bins: all") << 19 << 1;
    QTest::newRow("25 bins: every second") << 25 << 2;
    QTest::newRow("100 bins: every tenth") << 100 << 10;
}

void TestChartHistogram::labelThinning()
{
    QFETCH(int, bins);
    QFETCH(int, every);
    QCOMPARE(histogramLabelEvery(bins), every);
}

void TestChartHistogram::barSpans_data()
{
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("series");
    QTest::addColumn<Ints>("lefts");
    QTest::addColumn<Ints>("widths");
    QTest::newRow("three series in 40 px")
        << 100 << 140 << 3 << Ints { 101, 114, 126 } << Ints { 13, 12, 13 };
    QTest::newRow("one series") << 0 << 40 << 1 << Ints { 1 } << Ints { 38 };
    QTest::newRow("too narrow: one pixel each, overlapping")
        << 10 << 12 << 3 << Ints { 10, 10, 11 } << Ints { 1, 1, 1 };
    QTest::newRow("empty bin gets a pixel") << 10 << 10 << 1 << Ints { 10 } << Ints { 1 };
}

void TestChartHistogram::barSpans()
{
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(int, series);
    QFETCH(Ints, lefts);
    QFETCH(Ints, widths);
    const std::vector<BarSpan> spans = histogramBarSpans(u, v, series);
    QCOMPARE(spans.size(), lefts.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        QCOMPARE(spans[i].left, lefts[i]);
        QCOMPARE(spans[i].width, widths[i]);
    }
}

void TestChartHistogram::cumulativeAddsUp()
{
    const Ints counts { 3, 0, 2 };
    QCOMPARE(histogramValue(counts, 0, true), 3);
    QCOMPARE(histogramValue(counts, 1, true), 3);
    QCOMPARE(histogramValue(counts, 2, true), 5);
    QCOMPARE(histogramValue(counts, 2, false), 2);

    // Drawn against a cumulative range [0, 5]: heights 60, 60 and the full 100.
    const PlotFrame f = histogramFrame(0, 3, 0, 5);
    QImage image = transparentImage(240, 150);
    {
        QPainter painter(&image);
        drawHistogram(&painter, f, { 0, 1, 2 }, { counts }, { Qt::red }, {}, 1, true);
    }
    QCOMPARE(barHeight(image, f, 20 + 33), 60);
    QCOMPARE(barHeight(image, f, 20 + 100), 60);
    QCOMPARE(barHeight(image, f, 20 + 166), 97); // the full height, cut by the probe at the top
}

void TestChartHistogram::barHeightsFollowTheYRange()
{
    // Counts below the range draw nothing; above it the full height.
    const PlotFrame f = histogramFrame(0, 3, 10, 20);
    QImage image = transparentImage(240, 150);
    {
        QPainter painter(&image);
        drawHistogram(&painter, f, { 0, 1, 2 }, { { 5, 15, 50 } }, { Qt::red }, {}, 1, false);
    }
    QCOMPARE(barHeight(image, f, 20 + 33), 0);
    QCOMPARE(barHeight(image, f, 20 + 100), 50);
    QCOMPARE(barHeight(image, f, 20 + 166), 97);
}

void TestChartHistogram::hidingEverySeriesDrawsNoLabels()
{
    const PlotFrame f = histogramFrame(0, 3, 0, 10);
    QImage shown = transparentImage(240, 150);
    QImage hidden = transparentImage(240, 150);
    {
        QPainter a(&shown);
        drawHistogram(&a, f, { 0, 1, 2 }, { { 1, 2, 3 }, { 3, 2, 1 } }, { Qt::red, Qt::blue },
                      { 1 }, 1, false);
        QPainter b(&hidden);
        drawHistogram(&b, f, { 0, 1, 2 }, { { 1, 2, 3 }, { 3, 2, 1 } }, { Qt::red, Qt::blue },
                      { 0, 1 }, 1, false);
    }
    const QRect labels(0, f.plotRect.bottom() + 1, 240, 149 - f.plotRect.bottom());
    QVERIFY(paintedPixels(shown, labels) > 0);
    QCOMPARE(paintedPixels(hidden, shown.rect()), 0);
}

void TestChartHistogram::zeroLengthRangeDrawsNothing()
{
    QImage image = transparentImage(240, 150);
    {
        QPainter painter(&image);
        drawHistogram(&painter, histogramFrame(2, 2, 0, 10), { 0, 1, 2 }, { { 1, 2, 3 } },
                      { Qt::red }, {}, 1, false);
        drawHistogram(&painter, histogramFrame(0, 3, 5, 5), { 0, 1, 2 }, { { 1, 2, 3 } },
                      { Qt::red }, {}, 1, false);
    }
    QCOMPARE(paintedPixels(image, image.rect()), 0);
}

QTEST_MAIN(TestChartHistogram)
#include "tst_charts_histogram.moc"
