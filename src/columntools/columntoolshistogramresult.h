#pragma once

#include <QMetaType>

#include <vector>

// The 28 bins of a full-column histogram over its view range, with the range of the numbers.
struct ColumnToolsHistogramResult
{
    static constexpr int histogramBinCount = 28;

    int requestId = 0;
    // At least one finite number was found.
    bool isNumeric = false;
    double dataMin = 0;
    double dataMax = 0;
    double viewMin = 0;
    double viewMax = 1.0;
    // Either histogramBinCount entries or none.
    std::vector<double> binCenters;
    std::vector<int> binCounts;
    int maxBinCount = 0;
};

Q_DECLARE_METATYPE(ColumnToolsHistogramResult)
