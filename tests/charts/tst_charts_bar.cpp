/*
 * Checks the bar chart's geometry twice over: as the rectangles barRects() computes and as the
 * pixels drawBarChart() leaves on a transparent image. The cases share one 200 x 100 frame from
 * barFrame(), so each expected number follows from the Y range alone: over a range of length 10,
 * one unit is 10 pixels. Qt Test runs each function ending in _data first and then its namesake
 * once per row.
 */
#include "charts/chartpainters.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

using namespace ChartPainters;

using Series = std::vector<std::vector<float>>;
using Rects = std::vector<QRect>;

namespace {

// A 200 x 100 plot at (20, 10): bottom row 109, bars stand on row 107.
PlotFrame barFrame(double yMin, double yMax)
{
    PlotFrame f;
    f.plotRect = QRect(20, 10, 200, 100);
    f.yMin = yMin;
    f.yMax = yMax;
    f.textColor = Qt::black;
    return f;
}

// Drops the series numbers, so that whole lists of rectangles can be compared at once.
Rects rectsOf(const std::vector<BarRect> &bars)
{
    Rects rects;
    for (const BarRect &b : bars)
        rects.push_back(b.rect);
    return rects;
}

// The row a Y value's tick mark stands on.
int axisRow(const PlotFrame &f, double v)
{
    // With the range [2, 12] the value 3 is a tenth of the way up, 10 of 100 pixels, so its row is
    // 109 - 10 = 99. The range must not have length 0.
    return f.plotRect.bottom()
        - int(std::lround((v - f.yMin) / (f.yMax - f.yMin) * f.plotRect.height()));
}

} // namespace

class TestChartBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sideBySideBarsStandOnTheZeroLine_data();
    void sideBySideBarsStandOnTheZeroLine();
    void stackedSegments_data();
    void stackedSegments();
    void stackedSegmentsMeetTheirAxisValues();
    void hiddenSeriesLeavesItsSlot();
    void exportDoublesTheWidthLimits();
    void manyCategoriesGiveOnePixelBars();
    void unmappableRangeDrawsNothing_data();
    void unmappableRangeDrawsNothing();
};

void TestChartBar::sideBySideBarsStandOnTheZeroLine_data()
{
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<Series>("values");
    QTest::addColumn<Rects>("bars");
    // One category centred at 120: two 60-pixel bars from x 60 and 121.
    QTest::newRow("[0, 10] with 5 and -3: the negative bar is cut to nothing")
        << 0.0 << 10.0 << Series { { 5 }, { -3 } } << Rects { QRect(60, 57, 60, 50) };
    // Zero lies 50 pixels above row 107, at 57. The bar for 5 covers the 25 rows above that and
    // the bar for -5 the 25 rows from it down.
    QTest::newRow("[-10, 10] with 5 and -5: up and down from the middle")
        << -10.0 << 10.0 << Series { { 5 }, { -5 } }
        << Rects { QRect(60, 32, 60, 25), QRect(121, 57, 60, 25) };
    // 30 would need 300 pixels; the 97 left are those from the plot's top row 10 down to 107.
    QTest::newRow("taller than the plot is cut at its top")
        << 0.0 << 10.0 << Series { { 30 } } << Rects { QRect(90, 10, 60, 97) };
    // Zero lies below this range, so the bar starts at the plot's floor and is (7 - 2) * 10 = 50
    // pixels tall.
    QTest::newRow("[2, 12]: the bar ends at its value's row")
        << 2.0 << 12.0 << Series { { 7 } } << Rects { QRect(90, 57, 60, 50) };
}

void TestChartBar::sideBySideBarsStandOnTheZeroLine()
{
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(Series, values);
    QFETCH(Rects, bars);
    const PlotFrame f = barFrame(yMin, yMax);
    // 120 is the category's centre and 180 the width its bars may share. A single bar is held to
    // 60 pixels, hence the left edge 120 - 30 = 90 in the rows above.
    QCOMPARE(rectsOf(barRects(f, 120, 180, values, 0, {}, false)), bars);
}

void TestChartBar::stackedSegments_data()
{
    QTest::addColumn<Series>("values");
    QTest::addColumn<Rects>("segments");
    // 3 fills 30 rows up from 107 to 77. The 5 stands directly on it, up to 27, as if the -2 were
    // not there.
    QTest::newRow("3, -2, 5: the negative value is skipped")
        << Series { { 3 }, { -2 }, { 5 } }
        << Rects { QRect(80, 77, 80, 30), QRect(80, 27, 80, 50) };
    // The first 6 reaches row 47. The second would end above the plot, so it keeps only the 37
    // rows down from row 10, and nothing is left for the 1.
    QTest::newRow("a column taller than the plot is cut; segments above are skipped")
        << Series { { 6 }, { 6 }, { 1 } } << Rects { QRect(80, 47, 80, 60), QRect(80, 10, 80, 37) };
}

void TestChartBar::stackedSegments()
{
    QFETCH(Series, values);
    QFETCH(Rects, segments);
    QCOMPARE(rectsOf(barRects(barFrame(0, 10), 120, 180, values, 0, {}, true)), segments);
}

void TestChartBar::stackedSegmentsMeetTheirAxisValues()
{
    // With the Y range [2, 12] the stack of 3 and 5 ends at the values 3 and 8; standing it on
    // the plot's bottom would end it at 5 and 10 instead.
    const PlotFrame f = barFrame(2, 12);
    const std::vector<BarRect> bars = barRects(f, 120, 180, { { 3 }, { 5 } }, 0, {}, true);
    QCOMPARE(bars.size(), size_t(2));
    // Bars stand two rows above the axis rows, so the top for 3 is 99 - 2 = 97 and the top for 8
    // is 49 - 2 = 47.
    QCOMPARE(bars[0].rect.top(), axisRow(f, 3) - 2);
    QCOMPARE(bars[1].rect.top(), axisRow(f, 8) - 2);
    // bottom() is the last row inside a QRect, so the + 1 checks that the segments touch without a
    // gap or an overlap.
    QCOMPARE(bars[1].rect.bottom() + 1, bars[0].rect.top());
    QCOMPARE(bars[0].rect.bottom(), f.plotRect.bottom() - 3);

    QImage image(240, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        drawBarChart(&painter, f, { "A" }, { { 3 }, { 5 } }, { Qt::red, Qt::blue }, {}, true);
    }
    QCOMPARE(QColor(image.pixel(120, axisRow(f, 3))), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(120, axisRow(f, 8))), QColor(Qt::blue));
    // Row 46, one above the blue segment's top at 47, has to be empty.
    QCOMPARE(qAlpha(image.pixel(120, axisRow(f, 8) - 3)), 0);
}

void TestChartBar::hiddenSeriesLeavesItsSlot()
{
    // Series 0 is hidden, yet series 1 stays at x 121, where it stands beside a visible neighbour,
    // and keeps its own number, by which it gets blue rather than red.
    const std::vector<BarRect> bars
        = barRects(barFrame(0, 10), 120, 180, { { 5 }, { 5 } }, 0, { 0 }, false);
    QCOMPARE(bars.size(), size_t(1));
    QCOMPARE(bars[0].series, 1);
    QCOMPARE(bars[0].rect.left(), 121);

    QImage image(240, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawBarChart(&painter, barFrame(0, 10), { "A" }, { { 5 }, { 5 } }, { Qt::red, Qt::blue },
                     { 0 }, false);
    }
    // x 80 lies in the hidden bar's place, 60 to 119, and x 150 in the visible one's, 121 to 180.
    QCOMPARE(qAlpha(image.pixel(80, 80)), 0);
    QCOMPARE(QColor(image.pixel(150, 80)), QColor(Qt::blue));
}

void TestChartBar::exportDoublesTheWidthLimits()
{
    PlotFrame f = barFrame(0, 10);
    f.plotRect = QRect(0, 0, 1000, 100);
    f.exporting = true;
    f.barScale = 2;
    QCOMPARE(barRects(f, 500, 900, { { 5 } }, 0, {}, false).front().rect.width(), 120);
    QCOMPARE(barRects(f, 500, 900, { { 5 } }, 0, {}, true).front().rect.width(), 160);
    // barScale is still 2 here, so the return to 60 and 80 shows that it counts only while
    // exporting.
    f.exporting = false;
    QCOMPARE(barRects(f, 500, 900, { { 5 } }, 0, {}, false).front().rect.width(), 60);
    QCOMPARE(barRects(f, 500, 900, { { 5 } }, 0, {}, true).front().rect.width(), 80);
}

void TestChartBar::manyCategoriesGiveOnePixelBars()
{
    // 1000 categories on 500 pixels leave each a whole-number slot of 0, and less than nothing
    // once the gap is taken off.
    PlotFrame f = barFrame(0, 10);
    f.plotRect = QRect(10, 10, 500, 100);
    QStringList categories;
    std::vector<float> values;
    for (int i = 0; i < 1000; ++i) {
        categories.append(QStringLiteral("c%1").arg(i));
        values.push_back(5);
    }
    // slot 0, gap 2: every bar is a pixel wide and stands at the plot's left edge.
    const std::vector<BarRect> bars = barRects(f, 10, -2, { values }, 999, {}, false);
    QCOMPARE(bars.size(), size_t(1));
    QCOMPARE(bars[0].rect.width(), 1);
    QImage image(520, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawBarChart(&painter, f, categories, { values }, { Qt::red }, {}, false);
    }
    QCOMPARE(QColor(image.pixel(10, 80)), QColor(Qt::red));
}

void TestChartBar::unmappableRangeDrawsNothing_data()
{
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::newRow("manual range of length 0") << 5.0 << 5.0;
    QTest::newRow("reversed") << 10.0 << 0.0;
    QTest::newRow("NaN end") << 0.0 << std::numeric_limits<double>::quiet_NaN();
}

void TestChartBar::unmappableRangeDrawsNothing()
{
    // The spans are 0, negative and NaN, none of which can scale a value to a row. The huge 1e30
    // is there because a bad scale would push it far outside the range of int.
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QImage image(240, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawBarChart(&painter, barFrame(yMin, yMax), { "A" }, { { 5 }, { 1e30f } }, { Qt::red }, {},
                     false);
        drawBarChart(&painter, barFrame(yMin, yMax), { "A" }, { { 5 }, { 1e30f } }, { Qt::red }, {},
                     true);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

// The test class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestChartBar)
#include "tst_charts_bar.moc"
