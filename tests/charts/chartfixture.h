#pragma once

#include "charts/chartaxisrange.h"

#include <QImage>
#include <QRect>

// What the chart suites share: a transparent canvas to paint into, how much of it a painter
// covered, and an axis range written as one expression.
inline QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

inline int paintedPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

inline int paintedPixels(const QImage &image)
{
    return paintedPixels(image, image.rect());
}

inline ChartAxisRange axisRange(double min, double max)
{
    ChartAxisRange r;
    r.min = min;
    r.max = max;
    return r;
}

#include "charts/chartconfiguration.h"

// A configuration of the kind with the given shown ranges. The defaults stay at 0..100, and the
// layout measures its labels for those, so the plot area does not move with the ranges.
inline ChartConfiguration rangedConfiguration(ChartType type, double xMin, double xMax, double yMin,
                                              double yMax)
{
    ChartConfiguration c;
    c.chartType = type;
    activeXRange(c).min = xMin;
    activeXRange(c).max = xMax;
    activeYRange(c).min = yMin;
    activeYRange(c).max = yMax;
    return c;
}
