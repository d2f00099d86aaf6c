// Chart canvas costs per paint: the tick choice of both axes (as the layout and the axis
// painters make it), the legend of 20 series with their fits, the series painters on large
// data, the render thread's picture of a large plot, the wait from the last wheel event to the
// new picture, and an export of a large plot.
//   zbrx_bench_chart [--points N]   points per legend series, default 100000
#include "benchsupport.h"
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartaxisrange.h"
#include "charts/chartpainters.h"
#include "charts/chartrenderworker.h"
#include "charts/chartticks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>

namespace {

double sink = 0;

// Keeps the compiler from dropping work whose result nothing reads.
void consume(double v)
{
    sink = sink + v;
    // Handing the address of sink to an asm statement that clobbers memory makes the compiler
    // assume the value is read, so the store and the work behind it must stay.
    asm volatile("" : : "g"(&sink) : "memory");
}

// One paint's tick work: computeTicks for the layout and resolveTicks for the painters, on
// both axes, while the ranges pan.
double ticksPerPaintMicroseconds()
{
    // The caches live across all paints, as one per axis, but the ranges move at every step, so no
    // paint asks for the same range as the one before it.
    ChartTicks::TickCache xCache;
    ChartTicks::TickCache yCache;
    ChartAxisRange x;
    ChartAxisRange y;
    const int paints = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < paints; ++i) {
        // The shift runs from 0 to 369.63 and then starts over. At i = 0 the X range is -3.7 to
        // 12.2 and spans zero; at i = 11 the shift is 4.07, X starts at 0.37 and the zero flag is
        // false, so both cases are timed.
        const double shift = (i % 1000) * 0.37;
        x.min = -3.7 + shift;
        x.max = 12.2 + shift;
        y.min = 1000 + shift * 10;
        y.max = 250000 + shift * 10;
        consume(ChartTicks::computeTicks(x.min, x.max, x.min <= 0 && x.max >= 0).step);
        consume(ChartTicks::computeTicks(y.min, y.max, false).step);
        consume(ChartTicks::resolveTicks(x, xCache, x.min <= 0 && x.max >= 0).step);
        consume(ChartTicks::resolveTicks(y, yCache, false).step);
    }
    // Nanoseconds become microseconds and are divided by the paints, so the figure covers all four
    // tick calls of one paint together.
    return double(timer.nsecsElapsed()) / 1000.0 / paints;
}

// Returns the mean time to build and lay out the legend, and hands back through lines how many
// text lines the first entry has. Generating the data and passing it to the chart happen before
// the timer starts.
double legendMilliseconds(int points, int &lines)
{
    Chart chart;
    ChartConfiguration config;
    config.chartType = ChartAxes::Scatter;
    config.showLegend = true;
    config.scatterShowEquation = true;
    config.scatterShowR = true;
    chart.setConfiguration(config);
    QRandomGenerator random(20);
    std::vector<float> xs(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
        xs[size_t(i)] = float(i);
    QStringList titles;
    std::vector<std::vector<float>> ys(20, std::vector<float>(size_t(points)));
    for (int s = 0; s < 20; ++s) {
        titles.append(QStringLiteral("Series %1").arg(s + 1));
        // Series s rises by s * 0.01 per point under noise of 0 to 100, so every series gets a
        // different fit. The product s * i is an int: the largest, 19 * 9,999,999, still fits
        // because main caps the points at 10,000,000.
        for (int i = 0; i < points; ++i)
            ys[size_t(s)][size_t(i)] = float(s * i * 0.01 + random.bounded(100.0));
    }
    chart.setData(titles, xs, ys);
    QFont font = chart.font();
    font.setPointSize(10);
    const QFontMetrics metrics(font);
    const int rounds = 10;
    QElapsedTimer timer;
    timer.start();
    lines = 0;
    for (int r = 0; r < rounds; ++r) {
        // Content and layout are both asked for again in every round, so the mean holds the two
        // steps together.
        const LegendContent content = chart.buildLegendContent();
        const LegendLayout layout = ChartLegend::layoutLegend(
            content, metrics, 600, ChartLegend::legendSizes(metrics.height(), false));
        lines = int(layout.lines.front().size());
        consume(layout.width);
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

// Maps the unit square onto a plot of the given pixel size. The series from makeSeries stay inside
// it: X lies from 0 to 1 and Y between about 0.2 and 0.9, so no points fall outside the plot.
PlotFrame benchFrame(int width, int height)
{
    PlotFrame frame;
    frame.plotRect = QRect(0, 0, width, height);
    frame.xMin = 0;
    frame.xMax = 1;
    frame.yMin = 0;
    frame.yMax = 1;
    return frame;
}

// A million points of a noisy curve over [0, 1], X ascending.
void makeSeries(int points, std::vector<float> &x, std::vector<float> &y)
{
    // The fixed seed gives the same noise on every run, so figures from two runs compare the same
    // drawing work.
    QRandomGenerator random(1);
    x.resize(size_t(points));
    y.resize(size_t(points));
    for (int i = 0; i < points; ++i) {
        x[size_t(i)] = float(i) / float(points);
        // One wave takes about 62,800 points. A million points therefore make about 16 waves,
        // while the 5,000 of the smooth line cover less than a tenth of one.
        y[size_t(i)] = float(0.5 + 0.3 * std::sin(i * 0.0001) + random.generateDouble() * 0.1);
    }
}

// Returns the best of the rounds, which is less disturbed by other load than a mean. Each round
// starts on a cleared image with a new painter, and both are set up before the timer starts, so
// only the paint callback is measured.
template<typename Paint> double paintMilliseconds(int width, int height, int rounds, Paint paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QElapsedTimer timer;
        timer.start();
        paint(painter);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

void seriesPainters()
{
    std::vector<float> x;
    std::vector<float> y;
    makeSeries(1000000, x, y);
    const std::vector<QColor> colors { QColor(76, 155, 232) };
    // The same frame serves the scatter, dense line and smooth line runs, so their times are for
    // equal plot sizes.
    const PlotFrame scatter = benchFrame(1600, 900);
    std::printf("scatter, 1,000,000 points into 1600 x 900: %.1f ms (one thread)\n",
                paintMilliseconds(1600, 900, 5, [&](QPainter &p) {
                    ChartPainters::drawScatterChart(&p, scatter, x, { y }, colors, {}, false, {});
                }));
    std::printf("dense line, 1,000,000 points into 1600 x 900: %.1f ms (one thread)\n",
                paintMilliseconds(1600, 900, 5, [&](QPainter &p) {
                    ChartPainters::drawLineChart(&p, scatter, x, { y }, colors, {}, false, false,
                                                 {});
                }));
    std::vector<float> sx;
    std::vector<float> sy;
    makeSeries(5000, sx, sy);
    std::printf("smooth line, 5,000 points into 1600 x 900 with markers: %.1f ms (one thread)\n",
                paintMilliseconds(1600, 900, 5, [&](QPainter &p) {
                    ChartPainters::drawLineChart(&p, scatter, sx, { sy }, colors, {}, false, true,
                                                 {});
                }));
    // The count grid is made afresh for every series and paint.
    const PlotFrame large = benchFrame(3840, 2160);
    // A single point in the middle of the frame, its value used for both X and Y. With just one
    // point to bin, the time is that of the grid itself and hardly that of the data.
    const float one = 0.5f;
    QElapsedTimer timer;
    timer.start();
    const int rounds = 20;
    size_t bytes = 0;
    for (int r = 0; r < rounds; ++r) {
        // The raster goes out of scope at the end of each round, so freeing the grid is timed
        // along with making it.
        const ChartPainters::ScatterRaster raster
            = ChartPainters::binScatterSeries(large, &one, &one, 1);
        // Counts the cells of the count grid alone; other members of the raster are not included.
        bytes = raster.counts.size() * sizeof(int);
        consume(raster.occupied);
    }
    std::printf("scatter count grid at 3840 x 2160: %.1f MiB per series and paint, %.2f ms to "
                "make and walk it (one thread)\n",
                double(bytes) / (1 << 20), double(timer.nsecsElapsed()) / 1e6 / rounds);
}

// The render thread's job for one picture: a million scatter points into 1600 x 900.
void renderWorkerPicture()
{
    std::vector<float> x;
    std::vector<float> y;
    makeSeries(1000000, x, y);
    // The worker isn't moved to another thread: renderImage is called directly below, so the
    // figure holds the job itself without any hand-over between threads.
    ChartRenderWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    ChartRenderRequest request;
    request.chartType = ChartAxes::Scatter;
    request.size = QSize(1600, 900);
    ChartAxes::xAxis(request.config).min = 0;
    ChartAxes::xAxis(request.config).max = 1;
    ChartAxes::yAxis(request.config).min = 0;
    ChartAxes::yAxis(request.config).max = 1;
    // The data is copied into the request once, before the rounds, so filling the request isn't
    // part of the time.
    request.xValues = x;
    request.seriesValues = { y };
    request.plotColors = { QColor(76, 155, 232) };
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = worker.renderImage(request);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        consume(image.width());
    }
    std::printf("render worker, 1,000,000 scatter points into 1600 x 900: %.1f ms (one thread, "
                "the render thread; target under 250 ms)\n",
                best);
}

// A shown canvas of a million points whose owner passes every proposal straight back: the time
// from the last of a burst of wheel events until the new picture has arrived.
void wheelToImage()
{
    std::vector<float> x;
    std::vector<float> y;
    makeSeries(1000000, x, y);
    Chart chart;
    chart.resize(1600, 900);
    chart.show();
    // This has to be connected before the first wheel event: the chart only proposes a new
    // configuration, and the owner's setConfiguration puts it into effect.
    QObject::connect(&chart, &Chart::configurationChangedSignal, &chart,
                     [&chart](ChartConfiguration c) { chart.setConfiguration(c); });
    ChartConfiguration config;
    config.chartType = ChartAxes::Scatter;
    ChartAxes::xAxis(config).min = ChartAxes::xAxis(config).defaultMin = 0;
    ChartAxes::xAxis(config).max = ChartAxes::xAxis(config).defaultMax = 1;
    ChartAxes::yAxis(config).min = ChartAxes::yAxis(config).defaultMin = 0;
    ChartAxes::yAxis(config).max = ChartAxes::yAxis(config).defaultMax = 1;
    chart.setDataPointCount(1000000);
    chart.setConfiguration(config);
    chart.setData({ QStringLiteral("A") }, x, { y });
    // Polled from the event loop every millisecond, so the GUI thread idles meanwhile.
    const auto waitForImage = [&chart]() {
        // The limit of 30 seconds ends the loop if no picture comes; the return value then tells a
        // picture from a timeout. Even with a picture already there the loop runs until the first
        // poll, so a wait is only accurate to about a millisecond.
        QElapsedTimer limit;
        limit.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (chart.hasCurrentPlotImage() || limit.elapsed() > 30000)
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        return chart.hasCurrentPlotImage();
    };
    // The first picture must be in place before any wheel event, or the first burst would also be
    // charged for the initial rendering.
    if (!waitForImage()) {
        std::printf("wheel to picture: no picture arrived\n");
        return;
    }
    const QPoint at = chart.plotArea().center();
    double total = 0;
    const int bursts = 5;
    for (int b = 0; b < bursts; ++b) {
        // Each burst is five notches of 120 units. Even bursts turn one way and odd ones the
        // other, so the range goes back and forth instead of drifting ever further from the data.
        for (int i = 0; i < 5; ++i) {
            QWheelEvent wheel(QPointF(at), QPointF(chart.mapToGlobal(at)), QPoint(),
                              QPoint(0, b % 2 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers before it returns, so all five events have been handled when the
            // timer starts and their handlers' own time stays out of the figure.
            QApplication::sendEvent(&chart, &wheel);
        }
        QElapsedTimer timer;
        timer.start();
        // The wait relies on hasCurrentPlotImage having turned false during the burst; if it were
        // still true, the loop would end at the first poll and time nothing.
        if (!waitForImage()) {
            std::printf("wheel to picture: no picture arrived\n");
            return;
        }
        total += double(timer.nsecsElapsed()) / 1e6;
    }
    std::printf("last wheel event to the new picture, 1,000,000 scatter points at 1600 x 900: "
                "%.1f ms (the 150 ms quiet time included; the render thread)\n",
                total / bursts);
}

// The chart is never shown here. The export gets its own size of 3000 x 2000, independent of the
// widget's 1600 x 900, and the best of three rounds is printed.
void exportLargePlot()
{
    std::vector<float> x;
    std::vector<float> y;
    makeSeries(1000000, x, y);
    Chart chart;
    chart.resize(1600, 900);
    ChartConfiguration config;
    config.chartType = ChartAxes::Scatter;
    ChartAxes::xAxis(config).min = 0;
    ChartAxes::xAxis(config).max = 1;
    ChartAxes::yAxis(config).min = 0;
    ChartAxes::yAxis(config).max = 1;
    chart.setConfiguration(config);
    chart.setData({ QStringLiteral("A") }, x, { y });
    std::printf("paintForExport, 1,000,000 scatter points at 3000 x 2000: %.1f ms (one thread, "
                "the GUI thread)\n",
                paintMilliseconds(3000, 2000, 3, [&](QPainter &p) {
                    chart.paintForExport(&p, Qt::white, Qt::black, QSize(3000, 2000));
                }));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int points = 100000;
    // The option changes the legend run alone; the other runs have fixed sizes. Arguments that
    // can't be read end the program with code 2 before anything is timed.
    if (!BenchSupport::Options("zbrx_bench_chart")
             .number("--points", points, 2, 10000000)
             .read(app.arguments().mid(1)))
        return 2;
    // The canvas paints on the GUI thread alone; there is no parallel form to compare.
    std::printf("ticks per paint, both axes (compute + resolve): %.2f us (one thread)\n",
                ticksPerPaintMicroseconds());
    int lines = 0;
    // This stays a statement of its own: the call fills lines by reference, and the order in which
    // printf's arguments are evaluated is unspecified, so lines could be read before it was set.
    const double legend = legendMilliseconds(points, lines);
    std::printf("legend of 20 series x %d points with fits: %.2f ms (one thread; %d lines per "
                "entry)\n",
                points, legend, lines);
    seriesPainters();
    renderWorkerPicture();
    wheelToImage();
    exportLargePlot();
    return 0;
}
