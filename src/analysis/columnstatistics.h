#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// The statistics of one result column; every number is 0 while hasData is false.
struct ColumnStatistics
{
    int column = 0;
    QString title;
    bool hasData = false;
    int count = 0;
    double sum = 0;
    double mean = 0;
    double variance = 0;
    double standardDeviation = 0;
    double median = 0;
    double min = 0;
    double max = 0;
    double percentile20 = 0;
    double percentile40 = 0;
    double percentile60 = 0;
    double percentile80 = 0;
};

Q_DECLARE_METATYPE(ColumnStatistics)
Q_DECLARE_METATYPE(std::vector<ColumnStatistics>)
