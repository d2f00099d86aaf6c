#pragma once

#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

// The measures of the pivot table, in the order of their flags and of the result columns.
enum class PivotTableDataType : std::int32_t { Sum, Mean, Median, Count, Variance, StdDev, None };

// The layouts of a pivot result; derived from a configuration, never stored in one.
enum class PivotTableDisplayType : std::int32_t {
    LeftOneMeasure,
    LeftManyMeasures,
    TopOneMeasure,
    TopManyMeasures,
    LeftAndTop,
    NoHeaders,
    NoMeasures
};

// One pivot request: which visible columns form the row keys, the column keys and the
// aggregated data, where each sits in the column-subset model, and the measures shown.
struct PivotTableConfig
{
    std::vector<std::int32_t> leftHeaderCols;
    std::vector<std::int32_t> topHeaderCols;
    std::vector<std::int32_t> dataCols;
    std::vector<std::int32_t> leftHeaderModelCols;
    std::vector<std::int32_t> topHeaderModelCols;
    std::vector<std::int32_t> dataModelCols;
    bool showSum = false;
    bool showMean = false;
    bool showMedian = false;
    bool showCount = false;
    bool showVariance = false;
    bool showStdDev = false;
    bool showGrandTotal = false;

    void clear();
    std::vector<PivotTableDataType> selectedMeasures() const;
    PivotTableDataType measureAt(int index) const;
    std::vector<std::int32_t> headerModelCols() const;
    PivotTableDisplayType displayType() const;
    // The subset model holds the left, top and data columns in that order, so the positions
    // are three consecutive runs.
    void fillModelCols();

    friend bool operator==(const PivotTableConfig &, const PivotTableConfig &) = default;
};

// The measures of one data column over one group of rows. NaN marks a measure of a group
// without numbers in the column; count holds the group's rows even then.
struct StatParams
{
    double sum = std::numeric_limits<double>::quiet_NaN();
    double mean = std::numeric_limits<double>::quiet_NaN();
    double median = std::numeric_limits<double>::quiet_NaN();
    std::int32_t count = 0;
    double variance = std::numeric_limits<double>::quiet_NaN();
    double stdDev = std::numeric_limits<double>::quiet_NaN();

    // A double, an int for Count, an invalid variant for None.
    QVariant value(PivotTableDataType type) const;
};

// Header key (left texts, then top texts) to one StatParams per data column. Keys order
// element by element, case-sensitive by UTF-16 code units, a proper prefix first.
struct PivotTableStatsMap : std::map<QStringList, std::vector<StatParams>>
{
    using std::map<QStringList, std::vector<StatParams>>::map;
};

struct PivotTableTotals
{
    PivotTableStatsMap leftTotals;
    PivotTableStatsMap topTotals;
    std::vector<StatParams> grandTotals;
};

namespace PivotRecords {
// Under the names the queued connections use.
void registerMetaTypes();
} // namespace PivotRecords

Q_DECLARE_METATYPE(PivotTableDataType)
Q_DECLARE_METATYPE(PivotTableDisplayType)
Q_DECLARE_METATYPE(PivotTableConfig)
Q_DECLARE_METATYPE(StatParams)
Q_DECLARE_METATYPE(PivotTableStatsMap)
Q_DECLARE_METATYPE(PivotTableTotals)
