#pragma once

#include "charts/chartaxisrange.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

// What every series painter reads of the canvas: the plot area, the two visible ranges and how
// an export scales the drawing.
struct PlotFrame
{
    QRect plotRect;
    double xMin = 0;
    double xMax = 100;
    double yMin = 0;
    double yMax = 100;
    // exportSize over the widget's size while an export paints; all 1 on screen.
    bool exporting = false;
    double heightScale = 1.0;
    // Width first, then height: the bars' scale.
    double barScale = 1.0;
    QColor textColor;
    QChar decimalChar = QLatin1Char('.');
    QChar groupChar = QLatin1Char(',');

    bool hasMappableRanges() const;
    ChartAxisRange xRange() const;
    ChartAxisRange yRange() const;
};

// The series painters of the five chart kinds. Each draws from the values it is handed; none
// keeps state between paints. GUI thread (they paint with QPainter on any device).
namespace ChartPainters {

// Scatter ------------------------------------------------------------------------------------

// Points binned into one cell per plot pixel.
struct ScatterRaster
{
    int width = 0;
    int height = 0;
    std::vector<int> counts; // row-major, width x height
    int occupied = 0;
    qint64 total = 0;
    int peak = 0;
    // Most occupied pixels hold more than one point: dots show their count as opacity.
    bool density() const { return occupied > 0 && double(total) / occupied > 1.1; }
};

struct ScatterInspection
{
    bool inspecting = false;
    QPoint position;
};

ScatterRaster binScatterSeries(const PlotFrame &frame, const float *x, const float *y, size_t n);
// Dot diameter for n points: 10 px for one point, 8 for a hundred, 4 for a million; halved at an
// export of the widget's own height.
int scatterDotSize(size_t n, const PlotFrame &frame);
int densityAlpha(int count, int peak);
// Up to three occupied points within 15 px on both axes of the cursor, nearest first (as plot
// cells: column, row).
std::vector<QPoint> scatterHighlights(const PlotFrame &frame, const float *x, const float *y,
                                      size_t n, const QPoint &cursor);

void drawScatterSeries(QPainter *painter, const PlotFrame &frame, const float *x, const float *y,
                       size_t n, const QColor &color, const ScatterInspection &inspection);
void drawScatterChart(QPainter *painter, const PlotFrame &frame, const std::vector<float> &xValues,
                      const std::vector<std::vector<float>> &seriesValues,
                      const std::vector<QColor> &colors, const std::vector<int> &hidden,
                      bool regressionLine, const ScatterInspection &inspection);

// The index range [lower, upper) of the ascending values inside [min, max].
void visibleSlice(const std::vector<float> &xValues, double min, double max, size_t &lower,
                  size_t &upper);
// 2 px, growing with an export's height.
double regressionPenWidth(const PlotFrame &frame);

// Histogram ----------------------------------------------------------------------------------

struct HistogramBin
{
    int bin = 0;
    double clipLow = 0;
    double clipHigh = 0;
    double lower = 0;
    double upper = 0;
};

struct BarSpan
{
    int left = 0;
    int width = 0;
};

// Width of bin i: up to the next edge, else the previous spacing, else binWidth (or an even
// share of the range when that is not positive).
double histogramBinWidth(const std::vector<float> &bins, size_t i, double binWidth, double xMin,
                         double xMax);
// The bins overlapping the X range, each cut to it.
std::vector<HistogramBin> visibleHistogramBins(const std::vector<float> &bins, double binWidth,
                                               double xMin, double xMax);
// Every bin up to a dozen, then every n-th so that about ten remain.
int histogramLabelEvery(int visibleBins);
// One bar per visible series inside the pixels [u, v) of a bin, with a small gap between groups.
std::vector<BarSpan> histogramBarSpans(int u, int v, int seriesCount);
// The count of a bin, or the running total up to it.
int histogramValue(const std::vector<int> &frequencies, size_t bin, bool cumulative);

void drawHistogram(QPainter *painter, const PlotFrame &frame, const std::vector<float> &bins,
                   const std::vector<std::vector<int>> &frequencies,
                   const std::vector<QColor> &colors, const std::vector<int> &hidden,
                   double binWidth, bool cumulative);

// Bar -----------------------------------------------------------------------------------------

struct BarRect
{
    int series = 0;
    QRect rect;
};

// The bars of one category centred at cx, in series order, already clipped to the plot;
// hidden series keep their slot but get no bar.
std::vector<BarRect> barRects(const PlotFrame &frame, int cx, int groupWidth,
                              const std::vector<std::vector<float>> &values, size_t category,
                              const std::vector<int> &hidden, bool stacked);

void drawBarChart(QPainter *painter, const PlotFrame &frame, const QStringList &categories,
                  const std::vector<std::vector<float>> &values, const std::vector<QColor> &colors,
                  const std::vector<int> &hidden, bool stacked);

// Line ----------------------------------------------------------------------------------------

// A series cut to the X range: the points where it crosses a range end are added as cut points,
// and a point equal to the one before is stored once.
struct ClippedLine
{
    std::vector<float> x;
    std::vector<float> y;
    std::vector<bool> isDataPoint;
};

struct LineInspection
{
    bool inspecting = false;
    double cursorX = 0; // data units
};

ClippedLine clipLineToXRange(const std::vector<float> &x, const std::vector<float> &y, double xMin,
                             double xMax);
// More X values in view than a tenth of the plot's pixels: one stroke per pixel column instead
// of a curve.
bool lineUsesDenseMode(const QRect &plotRect, size_t inView);
// The marker point nearest the cursor's X while the cursor lies between the first and the last
// marker; -1 otherwise.
int enlargedMarker(const ClippedLine &line, const PlotFrame &frame, double cursorX);

void drawLineSeries(QPainter *painter, const PlotFrame &frame, const ClippedLine &line,
                    const QColor &color, bool markers, const LineInspection &inspection);
void drawDenseLineSeries(QPainter *painter, const PlotFrame &frame, const ClippedLine &line,
                         const QColor &color);
void drawLineChart(QPainter *painter, const PlotFrame &frame, const std::vector<float> &xValues,
                   const std::vector<std::vector<float>> &seriesValues,
                   const std::vector<QColor> &colors, const std::vector<int> &hidden,
                   bool regressionLine, bool markers, const LineInspection &inspection);

// Pie -----------------------------------------------------------------------------------------

// The pie grid's measures, scaled while an export paints.
struct PieSizes
{
    int margin = 20;
    int gap = 10;
    int padding = 10;
    int labelMargin = 25;
    int labelDistance = 15;
    int smallRadius = 40;
    int minRadius = 30;
    int shrinkPadding = 5;
    int titleGap = 12;
    int titleTop = 4;
    int clipMargin = 5;
    int leaderGap = 3;
    int chartTitleOffset = 30;
    int reducedLabelHeight = 30;
    int reducedLabelWidth = 40;
};

struct PieOptions
{
    bool showLabels = true;
    bool showValue = false;
    bool showPercentage = false;
    bool sortBySize = false;
    bool hasChartTitle = false;
    QSize area; // the widget's or the export's size, less the legend
    bool exporting = false;
    double scale = 1.0;             // export height over the widget's
    QPaintDevice *device = nullptr; // measures the label fonts while exporting
    bool anyLabel() const { return showLabels || showValue || showPercentage; }
};

struct PieGrid
{
    int columns = 0;
    int rows = 0;
    int cellW = 0;
    int cellH = 0;
    int radius = 0;
    int titleBand = 0;
};

struct PieSliceLabel
{
    int category = 0;
    double angle = 0;
    int side = 1;
    QStringList lines;
    int width = 0;
    int height = 0;
    int distance = 0;
    double wantedY = 0;
    double top = 0;
    int x = 0;
    int anchorX = 0;
    int anchorY = 0;
};

struct PieLayout
{
    PieSizes sizes;
    PieGrid grid;
};

PieSizes pieSizes(const PieOptions &options);
// The grid of pies as drawPieChart lays it out, its label room measured with font's sizes; the
// hover read-out repeats it to find the pie under the cursor.
PieLayout pieLayout(const QFont &font, const QStringList &categories, int visibleSeries,
                    const PieOptions &options);
// The centre of the k-th visible pie.
QPoint pieCentre(const PieLayout &layout, int k);
// Up to three columns, fewer while a pie would be smaller than the least radius.
PieGrid pieGrid(int visibleSeries, const PieOptions &options, int labelW, int labelH,
                int titleBand);
// The colour of each category label; a repeated label keeps its last occurrence's colour.
std::map<QString, QColor> sliceColors(const QStringList &categories,
                                      const std::vector<QColor> &colors);
// The slices (category, value) of one series: positive values only, largest first when sorted.
std::vector<std::pair<int, float>> pieSlices(const std::vector<float> &values, bool sortBySize);
// The text lines beside one slice: its category, its value and its share, as the options ask.
QStringList pieLabelLines(const QString &category, double value, double fraction,
                          const PieOptions &options, QChar decimal, QChar group);
// Labels of one side moved apart so that they do not overlap, kept between the limits where
// the cell has room for them.
void spreadPieLabels(std::vector<PieSliceLabel *> &side, int limitTop, int limitBottom, int ascent,
                     int leaderGap);

void drawPieChart(QPainter *painter, const PlotFrame &frame, const QStringList &categories,
                  const std::vector<std::vector<float>> &values, const QStringList &seriesTitles,
                  const std::vector<QColor> &colors, const std::vector<int> &hidden,
                  const PieOptions &options);

} // namespace ChartPainters
