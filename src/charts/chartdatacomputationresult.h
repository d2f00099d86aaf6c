#pragma once

#include "charts/chartconfiguration.h"

#include <QMetaType>
#include <QStringList>

#include <vector>

// The series of one chart, ready for the canvas. Values are floats, as the canvas takes them;
// a cell that is no number is NaN.
struct ChartDataComputationResult
{
    // The request's, with fitted ranges, axis titles and date-time fields updated.
    ChartConfiguration configuration;
    // The request's flag; false once the titles were applied.
    bool resetAxisTitles = false;
    // The computation ran to its end on a table.
    bool computed = false;
    // The X column holds nothing the chart kind can plot.
    bool xDataUnsuitable = false;
    // Values of the shown Y series, counted before any row is dropped.
    quint64 totalDataPoints = 0;
    QStringList yTitles;
    // True: xValues carry the X data; false: categories do.
    bool numericX = false;
    std::vector<float> xValues; // ascending
    QStringList categories;     // sorted
    // One per Y column in yColumns order, one value per X value or category.
    std::vector<std::vector<float>> seriesValues;
    // The request's id, also in a cancelled result.
    quint64 requestId = 0;
};

Q_DECLARE_METATYPE(ChartDataComputationResult)
