/*
 * Checks what a chart widget really paints, on screen, through the render worker and in an export,
 * by counting pixels of exact colours. The tests show a chart with a fixed style sheet, give it a
 * configuration and generated scatter data, and then compare images. Some report a far larger
 * point count than the data has, which sends the plot through the render thread without needing
 * that much data. Two of them cut the connection to that thread to see what the chart paints on
 * its own.
 */
#include "chartfixture.h"
#include "charts/chart.h"
#include "charts/chartrenderworker.h"
#include "core/utilities_colors.h"

#include <QMutex>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// The colours are kept apart on purpose: text is pure red, grid, ticks and axes are pure green,
// and the first series colour has a share of all three channels. A pixel can therefore be assigned
// to its part by colour alone.
const QString darkCanvas
    = QStringLiteral("Chart { background: black; qproperty-initialPlotColor: #4c9be8;"
                     " qproperty-textColor: #ff0000; qproperty-gridColor: #00ff00;"
                     " qproperty-tickColor: #00ff00; qproperty-axisColor: #00ff00; }");

// Counts exact matches only, alpha included, so blended edge pixels are left out. The last row and
// column belong to a QRect, hence the <= in both loops. The area has to lie inside the image.
int countColor(const QImage &image, const QRect &area, QRgb color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

// Points spread over the plot, away from its edges, one cloud per series.
void scatterData(Chart &chart, int series, int points)
{
    std::vector<float> x(static_cast<size_t>(points));
    std::vector<std::vector<float>> y(static_cast<size_t>(series),
                                      std::vector<float>(static_cast<size_t>(points)));
    QStringList titles;
    for (int s = 0; s < series; ++s)
        titles.append(QStringLiteral("S%1").arg(s));
    for (int i = 0; i < points; ++i) {
        // X runs from 5 to just under 95, which keeps the points off the edges of a 0 .. 100
        // range.
        x[size_t(i)] = 5 + 90.0f * float(i) / float(points);
        // Series s fills the band from 10 + 15s to 19.9 + 15s, so there is a gap of about 5
        // between neighbours and no series can hide another. The factor 37 scatters the points,
        // running through all 100 steps before it repeats.
        for (int s = 0; s < series; ++s)
            y[size_t(s)][size_t(i)] = float(10 + s * 15 + (i * 37 % 100) / 10.0);
    }
    chart.setData(titles, x, y);
}

// Returns null if the window does not appear, so callers verify the pointer first. The style sheet
// is set before showing, and ensurePolished makes sure that its colour properties have been
// applied.
std::unique_ptr<Chart> shownChart(QSize size = QSize(600, 300))
{
    auto chart = std::make_unique<Chart>();
    chart->setStyleSheet(darkCanvas);
    chart->resize(size);
    chart->show();
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    chart->ensurePolished();
    return chart;
}

} // namespace

class TestChartPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportPaletteContinuesWithGeneratedColours();
    void exportLeavesTheScreenColoursAlone();
    void exportBackground_data();
    void exportBackground();
    void invalidForegroundKeepsTheTextColour();
    void screenWorkerAndExportDrawTheSamePixels();
    void largeScatterWaitsWithAnEmptyPlot();
    void inspectingALargeScatterDrawsDirectly();
};

void TestChartPaint::exportPaletteContinuesWithGeneratedColours()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 5, 40);
    const std::vector<QColor> palette { QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200) };
    chart->setExportPalette(palette);
    QImage image = transparentImage(600, 300);
    QPainter painter(&image);
    chart->paintForExport(&painter, Qt::black, Qt::white);
    painter.end();
    // Five series meet three palette colours, so two more are needed. They are entries 1 and 2 of
    // a list generated from the last palette colour; entry 0 is not expected in its own right.
    const QList<QColor> generated
        = Utilities::generatePlotColors(palette.back(), 3, PLOT_COLOR_DEFAULT, QColor());
    const QList<QColor> expected { palette[0], palette[1], palette[2], generated[1], generated[2] };
    for (const QColor &c : expected)
        QVERIFY2(countColor(image, image.rect(), c.rgb()) > 0, qPrintable(c.name()));
    // Without the palette the export goes back to the theme's colours.
    chart->clearExportPalette();
    QImage themed = transparentImage(600, 300);
    QPainter themedPainter(&themed);
    chart->paintForExport(&themedPainter, Qt::black, Qt::white);
    themedPainter.end();
    QCOMPARE(countColor(themed, themed.rect(), palette[0].rgb()), 0);
    QVERIFY(countColor(themed, themed.rect(), chart->plotColorList().at(0).rgb()) > 0);
}

void TestChartPaint::exportLeavesTheScreenColoursAlone()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 5, 40);
    // These values are taken before the export and compared after it, to show that painting for
    // export does not leave its colours or layout behind in the widget.
    const std::vector<QColor> screenColors = chart->plotColorList();
    const QColor text = chart->textColor();
    const QColor grid = chart->gridColor();
    const QRect plot = chart->plotArea();
    chart->setExportPalette({ QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200) });
    // The export is larger than the 600 x 300 widget, so a plot area computed for it would differ
    // from the one on screen.
    QImage image = transparentImage(1200, 800);
    QPainter painter(&image);
    chart->paintForExport(&painter, Qt::white, Qt::blue, image.size());
    painter.end();
    QCOMPARE(chart->plotColorList(), screenColors);
    QCOMPARE(chart->textColor(), text);
    QCOMPARE(chart->gridColor(), grid);
    QCOMPARE(chart->plotArea(), plot);
    // The export palette is still set at this point, and a fresh screen drawing must not use it.
    const QImage screen = chart->grab().toImage();
    QCOMPARE(countColor(screen, screen.rect(), QColor(200, 0, 0).rgb()), 0);
    QVERIFY(countColor(screen, screen.rect(), screenColors.at(0).rgb()) > 0);
}

void TestChartPaint::exportBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("untouched");
    QTest::newRow("transparent leaves the target alone") << QColor(0, 0, 255, 0) << true;
    // The lowest alpha above 0 is enough to count as a background. Blended over the magenta target
    // it takes red from 255 to 254, which the exact comparison notices.
    QTest::newRow("alpha 1 fills the area") << QColor(0, 0, 255, 1) << false;
    QTest::newRow("opaque fills the area") << QColor(0, 0, 255) << false;
}

void TestChartPaint::exportBackground()
{
    QFETCH(QColor, background);
    QFETCH(bool, untouched);
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 1, 10);
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    // The target starts opaque and in a colour used nowhere else here, so even a faint fill
    // changes the corners.
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    chart->paintForExport(&painter, background, Qt::white, image.size());
    painter.end();
    // The corners lie outside every part of the drawing.
    for (const QPoint &corner : { QPoint(0, 0), QPoint(399, 0), QPoint(399, 199) })
        QCOMPARE(image.pixel(corner) == QColor(255, 0, 255).rgb(), untouched);
}

void TestChartPaint::invalidForegroundKeepsTheTextColour()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 1, 10);
    QImage image = transparentImage(600, 300);
    QPainter painter(&image);
    // An invalid foreground colour means that none was given: the text keeps the theme's red, and
    // the lines take that colour as well.
    chart->paintForExport(&painter, Qt::black, QColor());
    painter.end();
    // The theme's grid, tick and axis colour is pure green; none of it may show.
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as green or red if the other two channels are 0, whatever its
            // brightness, so softened edges are included. The series colour has all three channels
            // and falls into neither group.
            green += qGreen(p) > 0 && qRed(p) == 0 && qBlue(p) == 0 ? 1 : 0;
            red += qRed(p) > 0 && qGreen(p) == 0 && qBlue(p) == 0 ? 1 : 0;
        }
    QCOMPARE(green, 0);
    QVERIFY(red > 500);
    // Grid lines stand in the text colour at alpha 200 over the black background.
    QVERIFY(countColor(image, chart->plotArea(), qRgb(200, 0, 0)) > 0
            || countColor(image, chart->plotArea(), qRgb(100, 0, 0)) > 0);
}

void TestChartPaint::screenWorkerAndExportDrawTheSamePixels()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 2, 3000);
    const QRect plot = chart->plotArea();
    const std::vector<QColor> colors = chart->plotColorList();
    const QImage screen = chart->grab().toImage();

    // The worker is called directly on the test's thread, which checks its drawing apart from the
    // hand-over between threads.
    ChartRenderWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    ChartRenderRequest request;
    request.chartType = ScatterChart;
    // The worker paints the plot alone, so its whole image corresponds to the plot area of the
    // other three.
    request.size = plot.size();
    request.config = chart->configuration();
    // The X values repeat the formula in scatterData and have to change along with it; the Y
    // values are taken from the chart itself.
    request.xValues.assign(size_t(3000), 0);
    for (int i = 0; i < 3000; ++i)
        request.xValues[size_t(i)] = 5 + 90.0f * float(i) / 3000.0f;
    request.seriesValues = chart->seriesValueLists();
    request.plotColors = colors;
    const QImage rendered = worker.renderImage(request);
    QVERIFY(!rendered.isNull());

    QImage exported = transparentImage(600, 300);
    QPainter painter(&exported);
    // A painter on an image starts without antialiasing. Without this hint the edges of the
    // points, and with them the counts, could differ from the screen.
    painter.setRenderHint(QPainter::Antialiasing, true);
    chart->paintForExport(&painter, Qt::black, QColor());
    painter.end();

    // The same data reported as a large set goes through the render thread.
    chart->setDataPointCount(250000);
    // The image arrives through the event loop, so the test keeps processing events until the
    // chart has it; a grab before that could show an empty plot.
    QTRY_VERIFY(chart->hasCurrentPlotImage());
    const QImage threaded = chart->grab().toImage();

    for (const QColor &c : colors) {
        const int onScreen = countColor(screen, plot, c.rgb());
        // Makes sure there is something to compare, as four empty plots would agree too.
        QVERIFY(onScreen > 100);
        QCOMPARE(countColor(rendered, rendered.rect(), c.rgb()), onScreen);
        QCOMPARE(countColor(exported, plot, c.rgb()), onScreen);
        QCOMPARE(countColor(threaded, plot, c.rgb()), onScreen);
    }
}

void TestChartPaint::largeScatterWaitsWithAnEmptyPlot()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    // No render thread answers: the chart waits for good.
    QObject::disconnect(chart.get(), &Chart::startPlotRenderSignal, nullptr, nullptr);
    // The large count is reported first, so the chart already counts as large when the
    // configuration and the data arrive.
    chart->setDataPointCount(250000);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 1, 500);
    QVERIFY(chart->isWaitingForRender());
    const QImage waiting = chart->grab().toImage();
    const QRgb series = chart->plotColorList().at(0).rgb();
    QCOMPARE(countColor(waiting, waiting.rect(), series), 0);
    // Axes, grid and ticks are drawn meanwhile.
    QVERIFY(countColor(waiting, waiting.rect(), qRgb(0, 255, 0)) > 100);
}

void TestChartPaint::inspectingALargeScatterDrawsDirectly()
{
    std::unique_ptr<Chart> chart = shownChart();
    QVERIFY(chart);
    // With the signal disconnected no rendered image can arrive, so series pixels seen during the
    // inspection must have been drawn by the chart directly.
    QObject::disconnect(chart.get(), &Chart::startPlotRenderSignal, nullptr, nullptr);
    chart->setDataPointCount(250000);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    scatterData(*chart, 1, 500);
    const QRgb series = chart->plotColorList().at(0).rgb();
    const QPoint cursor = chart->plotArea().center();
    // Taken while the plot is still empty, as the reference for the pixel under the read-out box.
    const QImage before = chart->grab().toImage();
    // Holding the middle button starts the inspection, and it lasts until the release below.
    QTest::mousePress(chart.get(), Qt::MiddleButton, Qt::NoModifier, cursor);
    const QImage inspecting = chart->grab().toImage();
    QVERIFY(countColor(inspecting, inspecting.rect(), series) > 100);
    // The read-out box lies on top, right of the cursor.
    const QPoint inBox = cursor + QPoint(20, 0);
    QVERIFY(inspecting.pixel(inBox) != before.pixel(inBox));
    QTest::mouseRelease(chart.get(), Qt::MiddleButton, Qt::NoModifier, cursor);
    // After the release the chart waits for a rendered image again, so the directly drawn points
    // must be gone.
    QCOMPARE(countColor(chart->grab().toImage(), chart->rect(), series), 0);
}

QTEST_MAIN(TestChartPaint)
#include "tst_charts_paint.moc"
