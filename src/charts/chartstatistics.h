#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;
struct ChartAxisRange;

// The straight-line fit of one chart series and how well it fits, and the mapping of data
// points to plot pixels. A pair is usable when both its values are finite; sums are taken in
// double. Pure functions apart from the painter; any thread.
namespace ChartStatistics {

// 0 for vectors of different lengths.
int countFinitePairs(const std::vector<float> &x, const std::vector<float> &y);
// Least squares over the usable pairs; degenerate input gives slope 0.
void linearRegression(const std::vector<float> &x, const std::vector<float> &y, double &slope,
                      double &intercept);
// Coefficient of determination of the given line over the usable pairs; 0 when it cannot be
// computed.
double rSquared(const std::vector<float> &x, const std::vector<float> &y, double slope,
                double intercept);
// 0 when it cannot be computed.
double pearsonR(const std::vector<float> &x, const std::vector<float> &y);

// A pixel coordinate worked out in double, clamped far outside any plot yet well inside int and
// the rasteriser's fixed-point range, so that converting or drawing it is always defined.
double clampPixelCoordinate(double v);
int clampedPixel(double v);

// Whether a series index is in a configuration's list of hidden series.
bool isHiddenSeries(const std::vector<int> &hidden, int series);

// A range maps to pixels only when its length is finite and positive.
bool isMappableRange(double min, double max);
// The widget pixel of a data point. Each coordinate is clamped to +-1e6 before it becomes an
// int, so a point far outside the range (a steep line's end) stays a defined, clippable
// pixel. (0, 0) for an empty plot area or an unmappable range.
QPoint dataToPixel(double x, double y, const QRect &plotRect, const ChartAxisRange &xRange,
                   const ChartAxisRange &yRange);

// The fitted line of the given values across the whole X range, clipped to the plot area;
// nothing for fewer than two usable pairs, a non-finite fit or an unmappable range.
void drawRegressionLine(QPainter *painter, const std::vector<float> &x, const std::vector<float> &y,
                        const QColor &color, const QRect &plotRect, const ChartAxisRange &xRange,
                        const ChartAxisRange &yRange, double penWidth);

} // namespace ChartStatistics
