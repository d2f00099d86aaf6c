#pragma once

#include <QString>

// The shown and fitted range of one chart axis.
struct ChartAxisRange
{
    double min = 0;
    double max = 100;
    double defaultMin = 0;
    double defaultMax = 100;
    QString title;
    bool showTicks = true;
    bool showGrid = true;
    bool userSet = false;

    bool operator==(const ChartAxisRange &) const = default;
};
