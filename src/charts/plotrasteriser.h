#pragma once

#include "charts/chartrenderrequest.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

// The drawing steps of the render thread's picture of a large scatter or line plot. Each one
// paints the series it is handed into the painter's device, bounded by pixels rather than by
// points, and polls the progress callback at its reporting points: a false answer means the job
// was cancelled and unwinds at once. Pure apart from the painter; any thread.
namespace PlotRasteriser {

// (fraction 0..1 of the whole job, force) -> whether to go on.
using RenderProgressCallback = std::function<bool(float, bool)>;

// The part of the whole job's progress that one renderer owns.
struct ProgressSpan
{
    float low = 0;
    float high = 1;
    RenderProgressCallback callback;

    bool report(float t, bool force = false) const;
};

// The vertical extent one pixel column of a decimated series covers, in image y.
struct ColumnExtent
{
    bool hasValue = false;
    double minY = 0;
    double maxY = 0;
    double firstY = 0;
    double lastY = 0;
};

bool renderLinePlot(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                    const RenderProgressCallback &callback);
bool renderScatterPlot(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                       const RenderProgressCallback &callback);

// The polyline through (x[i], y[i]) cut to the active X range as the line painter cuts it:
// a pair with a non-finite value is left out and its neighbours are joined, so a large line
// chart looks as a small one does.
void clipSeriesToXRange(const std::vector<float> &x, const std::vector<float> &y,
                        const ChartConfiguration &config, std::vector<float> &outX,
                        std::vector<float> &outY);

// One vertical stroke per pixel column joined to its neighbours, for more points than pixels.
bool drawDecimatedLine(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                       const std::vector<float> &x, const std::vector<float> &y,
                       const QColor &color, const ProgressSpan &span);
// A monotone cubic curve through a sparse series, with markers when the options allow them.
bool drawSmoothLine(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                    const std::vector<float> &x, const std::vector<float> &y, const QColor &color,
                    const ProgressSpan &span);
// The least-squares line of the finite pairs across the whole active X range.
bool drawTrendLine(QPainter &painter, const ChartConfiguration &config, const QRect &plot,
                   const std::vector<float> &x, const std::vector<float> &y, const QColor &color);
// (slope, intercept); slope 0 for degenerate input.
std::pair<double, double> fitLeastSquaresLine(const std::vector<float> &x,
                                              const std::vector<float> &y);
// Clamped to +-1e6 before it becomes an int, so a steep line's far end stays defined;
// (plot left, plot bottom) for an empty range.
QPoint dataToPixel(double x, double y, const ChartConfiguration &config, const QRect &plot);
// Points of xValues[first, end) and series counted into a pixel grid, one dot per occupied
// pixel, its opacity following its count when the cloud is crowded.
bool drawDensityScatter(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                        const std::vector<float> &series, const QColor &color, size_t first,
                        size_t end, const ProgressSpan &span);

} // namespace PlotRasteriser
