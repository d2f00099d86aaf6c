// The render thread's rasteriser on generated data: a density scatter and a decimated line of
// a million points each on 1920 x 1080, and the smooth line of 100,000 points on 800 x 600
// (drawn by its own renderer; the line chart would decimate that many on so few pixels).
// The rasteriser runs on the one render thread, so there is no many-thread figure.
//   zbrx_bench_chart_raster
#include "charts/chartrenderworker.h"
#include "charts/plotrasteriser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

double sink = 0;

void consume(double v)
{
    sink = sink + v;
    asm volatile("" : : "g"(&sink) : "memory");
}

// Sorted X over 0..1 with a noisy wave: the shape of a long measured series.
void makeSeries(size_t n, std::vector<float> &x, std::vector<float> &y)
{
    QRandomGenerator random(145);
    x.resize(n);
    y.resize(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = float(double(i) / double(n));
        y[i] = float(0.5 + 0.3 * std::sin(12.0 * x[i]) + 0.15 * (random.generateDouble() - 0.5));
    }
}

ChartRenderRequest makeRequest(ChartType type, QSize size, size_t n)
{
    ChartRenderRequest request;
    request.chartType = type;
    request.size = size;
    request.config.chartType = type;
    activeXRange(request.config).min = 0;
    activeXRange(request.config).max = 1;
    activeYRange(request.config).min = 0;
    activeYRange(request.config).max = 1;
    request.config.lineShowDataPoints = false;
    std::vector<float> y;
    makeSeries(n, request.xValues, y);
    request.seriesValues = { y };
    request.plotColors = { QColor(76, 155, 232) };
    return request;
}

double bestMilliseconds(const std::function<void()> &run)
{
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

void workerPicture(ChartType type, const char *what)
{
    const ChartRenderRequest request = makeRequest(type, QSize(1920, 1080), 1000000);
    ChartRenderWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    const double ms = bestMilliseconds([&]() { consume(worker.renderImage(request).width()); });
    std::printf("%s, 1,000,000 points on 1920 x 1080: %.1f ms (one thread, the render thread; "
                "target under 1000 ms)\n",
                what, ms);
}

void smoothLine()
{
    const ChartRenderRequest request = makeRequest(LineChart, QSize(800, 600), 100000);
    const QRect plot(0, 0, 800, 600);
    const double ms = bestMilliseconds([&]() {
        QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PlotRasteriser::ProgressSpan span;
        span.callback = [](float, bool) { return true; };
        PlotRasteriser::drawSmoothLine(painter, request, plot, request.xValues,
                                       request.seriesValues[0], request.plotColors[0], span);
        painter.end();
        consume(image.width());
    });
    std::printf("smooth line, 100,000 points on 800 x 600: %.1f ms (one thread; target under "
                "1000 ms)\n",
                ms);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    workerPicture(ScatterChart, "density scatter");
    workerPicture(LineChart, "decimated line");
    smoothLine();
    return sink == 0.5 ? 1 : 0;
}
