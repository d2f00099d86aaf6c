#pragma once

#include <QFontMetrics>
#include <QStringList>

#include <vector>

// The legend's entries and their measured arrangement, built afresh for every layout and paint.
struct LegendContent
{
    QStringList names;
    std::vector<int> seriesIndexes; // empty for pie charts, whose entries are categories
    std::vector<QStringList> lines;
    bool hasStatistics = false;
};

struct LegendLayout
{
    std::vector<QStringList> lines;
    int width = 0;
    int height = 0;
    int padding = 0;
    int spacing = 0;
};

// The box's measures from the legend font's line height; an export through a device scales
// them with the font.
struct LegendSizes
{
    int padding = 10;
    int spacing = 4;
    int swatchWidth = 16;
    int gap = 4;
};

namespace ChartLegend {

LegendSizes legendSizes(int lineHeight, bool exportingThroughDevice);

// The non-empty trimmed lines merged with " | " into at most maxLines lines, earlier groups
// taking the larger share.
QStringList compactLegendLines(const QStringList &lines, int maxLines);

// Fewer lines per entry until the legend fits availableHeight or each entry has one line.
LegendLayout layoutLegend(const LegendContent &content, const QFontMetrics &metrics,
                          int availableHeight, const LegendSizes &sizes);

} // namespace ChartLegend
