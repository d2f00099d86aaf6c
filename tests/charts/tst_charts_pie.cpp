/*
 * Checks the pie chart code in two ways: the layout, colour and label helpers are called with
 * tables of input and expected output, and whole charts are drawn into a transparent QImage whose
 * pixels are then probed. The drawing tests share one palette, a frame with white text and options
 * without labels. Two of them find their probe points through onlyPie, which repeats the painter's
 * layout arithmetic, so a change of margins or title font in the painter has to be repeated there.
 * Angles run counter-clockwise from 3 o'clock, while image rows grow downwards.
 */
#include "charts/chartpainters.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace ChartPainters;

using Series = std::vector<std::vector<float>>;
using Slices = std::vector<std::pair<int, float>>;
using Tops = std::vector<double>;

namespace {

PieOptions screenOptions(const QSize &area)
{
    PieOptions o;
    o.showLabels = false;
    o.area = area;
    return o;
}

PlotFrame pieFrame()
{
    PlotFrame f;
    f.textColor = Qt::white;
    return f;
}

// Where the only pie of an area stands, as the painter lays it out.
struct PieSpot
{
    QPoint centre;
    int radius = 0;
};

// Lays out one pie as the painter does: 20 px margins, a title band of 12 px plus the height of a
// bold 10 pt line, and the pie centred in the rest of the cell. In an area 400 px wide cellW is
// 360, so the centre's x is 20 + 180 = 200.
PieSpot onlyPie(const PieOptions &options)
{
    QFont title;
    title.setPointSize(10);
    title.setWeight(QFont::Bold);
    const int titleBand = 12 + QFontMetrics(title).height();
    // Both label sizes are 0, in step with screenOptions turning the labels off.
    const PieGrid grid = pieGrid(1, options, 0, 0, titleBand);
    const int cellY = 20;
    return { QPoint(20 + grid.cellW / 2, cellY + (grid.cellH - titleBand) / 2 + titleBand),
             grid.radius };
}

// Pure, opaque colours come back from the image unchanged, so a probed pixel tells which slice
// covers it.
const std::vector<QColor> palette { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255) };

} // namespace

class TestChartPie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two names must change together.
    void gridChoice_data();
    void gridChoice();
    void slicesArePositiveValues_data();
    void slicesArePositiveValues();
    void sliceColorsFollowTheLastLabel();
    void labelLines_data();
    void labelLines();
    void labelsSpreadInsideTheCell_data();
    void labelsSpreadInsideTheCell();
    void sortBySizeStartsAtThreeOClock();
    void emptySeriesLeavesItsCellEmpty();
};

void TestChartPie::gridChoice_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("labelW");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("one series fills the area") << 1 << QSize(900, 560) << 0 << 1 << 1;
    // Three columns are (900 - 40 - 20) / 3 = 280 px wide here. In the next row three would be 180
    // px wide with labels of 60 px, and two columns of 275 px are expected instead.
    QTest::newRow("four series: three columns, two rows") << 4 << QSize(900, 560) << 0 << 3 << 2;
    QTest::newRow("four series with wide labels: two columns")
        << 4 << QSize(600, 500) << 60 << 2 << 2;
    // Two columns would be (150 - 40 - 10) / 2 = 50 px wide, too narrow for a pie of the minimum
    // radius 30 checked below.
    QTest::newRow("two series in a narrow area: one column") << 2 << QSize(150, 800) << 0 << 1 << 2;
}

void TestChartPie::gridChoice()
{
    QFETCH(int, series);
    QFETCH(QSize, area);
    QFETCH(int, labelW);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const PieGrid grid = pieGrid(series, screenOptions(area), labelW, 0, 30);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.cellW, (area.width() - 40 - (columns - 1) * 10) / columns);
    QVERIFY(grid.radius >= 30);
    if (series == 1)
        QCOMPARE(grid.radius, std::min((grid.cellH - 30 - 10) / 2, (grid.cellW - 20) / 2));
}

void TestChartPie::slicesArePositiveValues_data()
{
    QTest::addColumn<std::vector<float>>("values");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<Slices>("slices");
    QTest::newRow("2, -1, 2: two halves")
        << std::vector<float> { 2, -1, 2 } << false << Slices { { 0, 2.f }, { 2, 2.f } };
    QTest::newRow("sorted largest first") << std::vector<float> { 1, 3, 0, 2 } << true
                                          << Slices { { 1, 3.f }, { 3, 2.f }, { 0, 1.f } };
    QTest::newRow("nothing positive") << std::vector<float> { 0, -4 } << false << Slices {};
}

void TestChartPie::slicesArePositiveValues()
{
    QFETCH(std::vector<float>, values);
    QFETCH(bool, sorted);
    // QFETCH is a macro, so the comma in std::pair<int, float> would split its argument; the alias
    // keeps the type whole.
    QFETCH(Slices, slices);
    QCOMPARE(pieSlices(values, sorted), slices);
}

void TestChartPie::sliceColorsFollowTheLastLabel()
{
    const std::map<QString, QColor> colors = sliceColors({ "A", "B", "A" }, palette);
    QCOMPARE(colors.size(), size_t(2));
    // Both A entries share one map key and the later one wins, hence palette[2] and not
    // palette[0].
    QCOMPARE(colors.at("A"), palette[2]);
    QCOMPARE(colors.at("B"), palette[1]);

    // The first A's slice is still drawn in its own colour: with values 1, 0, 1 it is the
    // upper half of the pie (from 3 o'clock counter-clockwise), the second A the lower.
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawPieChart(&painter, pieFrame(), { "A", "B", "A" }, { { 1, 0, 1 } }, { "s" }, palette, {},
                     screenOptions(image.size()));
    }
    const PieSpot pie = onlyPie(screenOptions(image.size()));
    // QColor drops the alpha of a pixel value, so an unpainted pixel reads as black and matches no
    // palette entry.
    QCOMPARE(QColor(image.pixel(pie.centre + QPoint(0, -pie.radius / 2))), palette[0]);
    QCOMPARE(QColor(image.pixel(pie.centre + QPoint(0, pie.radius / 2))), palette[2]);
}

void TestChartPie::labelLines_data()
{
    QTest::addColumn<bool>("showLabels");
    QTest::addColumn<bool>("showValue");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a third is 33%")
        << false << false << true << 1.0 << double(1.0f / 3.0f) << QStringList { "33%" };
    QTest::newRow("rounded up to the nearest percent")
        << false << false << true << 1.0 << 0.2565 << QStringList { "26%" };
    QTest::newRow("rounded down to the nearest percent")
        << false << false << true << 1.0 << 0.2449 << QStringList { "24%" };
    QTest::newRow("value and percentage")
        << false << true << true << 2.5 << 0.25 << QStringList { "2.5 (25%)" };
    QTest::newRow("label over value")
        << true << true << false << 1234.5 << 0.5 << QStringList { "A", "1,234.5" };
    QTest::newRow("label alone") << true << false << false << 1.0 << 0.999 << QStringList { "A" };
}

void TestChartPie::labelLines()
{
    QFETCH(bool, showLabels);
    QFETCH(bool, showValue);
    QFETCH(bool, showPercentage);
    QFETCH(double, value);
    QFETCH(double, fraction);
    QFETCH(QStringList, lines);
    PieOptions o;
    o.showLabels = showLabels;
    o.showValue = showValue;
    o.showPercentage = showPercentage;
    QCOMPARE(
        pieLabelLines(QStringLiteral("A"), value, fraction, o, QLatin1Char('.'), QLatin1Char(',')),
        lines);
}

void TestChartPie::labelsSpreadInsideTheCell_data()
{
    QTest::addColumn<Tops>("wanted");
    QTest::addColumn<Tops>("tops");
    // Labels 20 high, ascent 10, gap 3, limits [50, 200].
    QTest::newRow("apart already") << Tops { 80, 130, 180 } << Tops { 70, 120, 170 };
    // The first top is 100 - 10 = 90, the next 90 + 20 + 3 = 113, the last 113 + 23 = 136.
    QTest::newRow("overlapping are pushed down") << Tops { 100, 100, 100 } << Tops { 90, 113, 136 };
    // The last label wants 195 - 10 = 185 but may start no lower than 200 - 20 = 180; the two
    // before it move up in steps of 23, to 157 and 134.
    QTest::newRow("at the bottom are pulled back up")
        << Tops { 195, 195, 195 } << Tops { 134, 157, 180 };
    QTest::newRow("above the top stay at the limit") << Tops { 0, 0 } << Tops { 50, 73 };
}

void TestChartPie::labelsSpreadInsideTheCell()
{
    QFETCH(Tops, wanted);
    QFETCH(Tops, tops);
    // Sized before the loop takes addresses, because growing the vector later would leave the
    // pointers in side dangling.
    std::vector<PieSliceLabel> labels(wanted.size());
    std::vector<PieSliceLabel *> side;
    for (size_t i = 0; i < wanted.size(); ++i) {
        labels[i].wantedY = wanted[i];
        labels[i].height = 20;
        side.push_back(&labels[i]);
    }
    spreadPieLabels(side, 50, 200, 10, 3);
    for (size_t i = 0; i < tops.size(); ++i) {
        QCOMPARE(labels[i].top, tops[i]);
        QVERIFY(labels[i].top >= 50 && labels[i].top + labels[i].height <= 200);
    }
}

void TestChartPie::sortBySizeStartsAtThreeOClock()
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    PieOptions o = screenOptions(image.size());
    o.sortBySize = true;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Categories 0, 1, 2 with 1, 3, 2: the 3 takes the first half from 3 o'clock
        // counter-clockwise, then the 2 and the 1.
        drawPieChart(&painter, pieFrame(), { "a", "b", "c" }, { { 1, 3, 2 } }, { "s" }, palette, {},
                     o);
    }
    const PieSpot pie = onlyPie(o);
    // Of a total of 6 the slices take 180, 120 and 60 degrees, so their borders lie at 180, 300
    // and 360; the probed angles keep clear of them. The sine is subtracted because rows grow
    // downwards.
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QColor(image.pixel(pie.centre.x() + int(pie.radius * 0.6 * std::cos(a)),
                                  pie.centre.y() - int(pie.radius * 0.6 * std::sin(a))));
    };
    QCOMPARE(at(20), palette[1]);
    QCOMPARE(at(160), palette[1]);
    QCOMPARE(at(200), palette[2]);
    QCOMPARE(at(290), palette[2]);
    QCOMPARE(at(320), palette[0]);
    QCOMPARE(at(355), palette[0]);
}

void TestChartPie::emptySeriesLeavesItsCellEmpty()
{
    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawPieChart(&painter, pieFrame(), { "a", "b" }, { { 0, -1 }, { 1, 1 } },
                     { "none", "some" }, palette, {}, screenOptions(image.size()));
    }
    const PieGrid grid = pieGrid(2, screenOptions(image.size()), 0, 0, 0);
    int leftCell = 0;
    int rightCell = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x) {
            // Any paint counts, so a title over the empty cell would fail the test just as a slice
            // would. With cellW = (600 - 50) / 2 = 275 the split is at x = 300, the middle of the
            // gap, which holds for two columns only.
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            (x < 20 + grid.cellW + 5 ? leftCell : rightCell) += 1;
        }
    QCOMPARE(grid.columns, 2);
    QCOMPARE(leftCell, 0);
    QVERIFY(rightCell > 0);
}

QTEST_MAIN(TestChartPie)
#include "tst_charts_pie.moc"
