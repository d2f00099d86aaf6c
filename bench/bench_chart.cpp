// Chart canvas costs per paint: the tick choice of both axes (as the layout and the axis
// painters make it) and the legend of 20 series with their fits.
//   zbrx_bench_chart [--points N]   points per legend series, default 100000
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartaxisrange.h"
#include "charts/chartticks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QRandomGenerator>

#include <cstdio>

namespace {

double sink = 0;

// Keeps the compiler from dropping work whose result nothing reads.
void consume(double v)
{
    sink = sink + v;
    asm volatile("" : : "g"(&sink) : "memory");
}

// One paint's tick work: computeTicks for the layout and resolveTicks for the painters, on
// both axes, while the ranges pan.
double ticksPerPaintMicroseconds()
{
    ChartTicks::TickCache xCache;
    ChartTicks::TickCache yCache;
    ChartAxisRange x;
    ChartAxisRange y;
    const int paints = 200000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < paints; ++i) {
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
    return double(timer.nsecsElapsed()) / 1000.0 / paints;
}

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
        const LegendContent content = chart.buildLegendContent();
        const LegendLayout layout = ChartLegend::layoutLegend(
            content, metrics, 600, ChartLegend::legendSizes(metrics.height(), false));
        lines = int(layout.lines.front().size());
        consume(layout.width);
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int points = 100000;
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--points")) {
        bool ok = false;
        points = args.at(2).toInt(&ok);
        if (!ok || points < 2 || points > 10000000) {
            std::fprintf(stderr, "usage: zbrx_bench_chart [--points N]\n");
            return 2;
        }
    } else if (args.size() != 1) {
        std::fprintf(stderr, "usage: zbrx_bench_chart [--points N]\n");
        return 2;
    }
    // The canvas paints on the GUI thread alone; there is no parallel form to compare.
    std::printf("ticks per paint, both axes (compute + resolve): %.2f us (one thread)\n",
                ticksPerPaintMicroseconds());
    int lines = 0;
    const double legend = legendMilliseconds(points, lines);
    std::printf("legend of 20 series x %d points with fits: %.2f ms (one thread; %d lines per "
                "entry)\n",
                points, legend, lines);
    return 0;
}
