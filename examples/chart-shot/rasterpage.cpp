/*
 * Pictures two charts of a million points each and fails unless both have an image from the render
 * thread within 30 seconds. showRasterPage fixes the axis ranges, fills one pair of vectors first
 * for the scatter plot and then again for the line, shows the page and polls from a local event
 * loop before it grabs the whole page. The random generators have fixed seeds, so repeated runs
 * plot the same points.
 */
#include "rasterpage.h"

#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "shotowner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Both chart titles spell this number out as text, so they have to change with it.
constexpr size_t points = 1000000;

// Sets the current and the default range alike. The axes are looked up in the configuration, and
// both callers set its chart type first.
void setRanges(ChartConfiguration &config, double xMin, double xMax, double yMin, double yMax)
{
    ChartAxisRange &x = ChartAxes::xAxis(config);
    ChartAxisRange &y = ChartAxes::yAxis(config);
    x.min = x.defaultMin = xMin;
    x.max = x.defaultMax = xMax;
    y.min = y.defaultMin = yMin;
    y.max = y.defaultMax = yMax;
}

// Sorted X with a Gaussian core around (50, 50) over a thin uniform haze.
void scatterData(std::vector<float> &x, std::vector<float> &y)
{
    QRandomGenerator random(145);
    std::vector<std::pair<float, float>> p(points);
    for (size_t i = 0; i < points; ++i) {
        // Every tenth point belongs to the haze: 100,000 of them, against 900,000 in the core.
        if (i % 10 == 0) {
            p[i] = { float(random.bounded(100.0)), float(random.bounded(100.0)) };
            continue;
        }
        // Box-Muller transform: a radius and an angle from two uniform numbers give two
        // independent Gaussian ones, scaled below to deviations of 12 and 8. generateDouble can
        // return 0 but not 1, so 1 minus it keeps the logarithm away from zero.
        const double r = std::sqrt(-2 * std::log(1 - random.generateDouble()));
        const double a = 2 * M_PI * random.generateDouble();
        p[i] = { float(50 + 12 * r * std::cos(a)), float(50 + 8 * r * std::sin(a)) };
    }
    // Sorting pairs orders them by X and keeps each Y with its X, which sorting the two vectors
    // separately would not.
    std::sort(p.begin(), p.end());
    x.resize(points);
    y.resize(points);
    for (size_t i = 0; i < points; ++i) {
        x[i] = p[i].first;
        y[i] = p[i].second;
    }
}

void lineData(std::vector<float> &x, std::vector<float> &y)
{
    QRandomGenerator random(146);
    x.resize(points);
    y.resize(points);
    for (size_t i = 0; i < points; ++i) {
        // Runs from 0 to 99.9999 in steps of 0.0001, so X is in order without sorting. NaN stands
        // for an empty cell, strictly between 55 and 62.
        const double t = 100.0 * double(i) / double(points);
        x[i] = float(t);
        // Cells 55..62 of the course are empty.
        y[i] = t > 55 && t < 62 ? std::numeric_limits<float>::quiet_NaN()
                                : float(50 + 25 * std::sin(t / 9) + random.bounded(4.0));
    }
}

} // namespace

int showRasterPage(const QString &path)
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget { background: #1e1f22; }"));
    // The layout and both charts are children of page, which deletes them when the function
    // returns.
    QHBoxLayout *layout = new QHBoxLayout(&page);
    Chart *scatter = new Chart(&page);
    Chart *line = new Chart(&page);
    layout->addWidget(scatter);
    layout->addWidget(line);
    styleShotCanvas(*scatter);
    styleShotCanvas(*line);
    page.resize(1200, 520);

    std::vector<float> x;
    std::vector<float> y;
    ChartConfiguration sc;
    sc.chartType = ChartAxes::Scatter;
    sc.title = QStringLiteral("1,000,000 points, density");
    sc.yColumns = { 1 };
    setRanges(sc, 0, 100, 0, 100);
    scatterData(x, y);
    // Point count, configuration, data: the same order ShotOwner uses.
    scatter->setDataPointCount(qint64(points));
    scatter->setConfiguration(sc);
    scatter->setData({ QStringLiteral("Readings") }, x, { y });

    ChartConfiguration lc;
    lc.chartType = ChartAxes::Line;
    lc.title = QStringLiteral("1,000,000 points, cells 55-62 empty");
    lc.yColumns = { 1 };
    setRanges(lc, 0, 100, 0, 100);
    lineData(x, y);
    line->setDataPointCount(qint64(points));
    line->setConfiguration(lc);
    line->setData({ QStringLiteral("Course") }, x, { y });

    // Has to come before the wait, since the render thread works only for charts on screen.
    page.show();
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if ((scatter->hasCurrentPlotImage() && line->hasCurrentPlotImage())
            || waited.elapsed() > 30000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    // The loop also ends on the time limit, so the images are tested again.
    if (!scatter->hasCurrentPlotImage() || !line->hasCurrentPlotImage()) {
        std::fprintf(stderr, "chart-shot: the render thread sent no picture\n");
        return 1;
    }
    std::printf("chart-shot: both plots drawn from the render thread's images\n");
    if (!page.grab().save(path)) {
        std::fprintf(stderr, "chart-shot: could not write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
