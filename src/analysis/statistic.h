#pragma once

#include <QMetaType>
#include <QString>

// One statistic of a result cell, kept in the cell so that its text can be written again in
// another number format without computing anything.
struct Statistic
{
    enum StatisticType {
        NumberOfDataPoints = 0,
        Sum,
        Mean,
        Variance,
        StandardDeviation,
        Median,
        Min,
        Max,
        Percentile20,
        Percentile40,
        Percentile60,
        Percentile80,
    };
    // How the statistic is read: value, count, or value while nothing was set.
    enum ValueKind { RealValue = 0, IntegerValue = 1, UnsetValue = 2 };

    int type = NumberOfDataPoints;
    QString name;
    double value = 0;
    int count = 0;
    int valueKind = UnsetValue;
    bool noData = false;
};

Q_DECLARE_METATYPE(Statistic)
