/*
 * Holds the rules that turn a pivot request into a layout and into column positions, and that read
 * one measure out of a group's statistics. The layout and the list of measures are worked out from
 * the configuration at each call, so they follow its flags and column lists. The model positions
 * are stored, so fillModelCols() has to run again after the column lists change.
 */
#include "analysis/pivotrecords.h"

#include <numeric>

void PivotTableConfig::clear()
{
    *this = PivotTableConfig();
}

std::vector<PivotTableDataType> PivotTableConfig::selectedMeasures() const
{
    // Listed in enum order, which callers rely on when they turn a position into a measure.
    const std::pair<bool, PivotTableDataType> flags[] = {
        { showSum, PivotTableDataType::Sum },           { showMean, PivotTableDataType::Mean },
        { showMedian, PivotTableDataType::Median },     { showCount, PivotTableDataType::Count },
        { showVariance, PivotTableDataType::Variance }, { showStdDev, PivotTableDataType::StdDev },
    };
    std::vector<PivotTableDataType> measures;
    for (const auto &[set, type] : flags) {
        if (set)
            measures.push_back(type);
    }
    return measures;
}

// The index counts only the measures that are switched on: with mean and count shown, 0 is Mean, 1
// is Count and 2 gives None.
PivotTableDataType PivotTableConfig::measureAt(int index) const
{
    const std::vector<PivotTableDataType> measures = selectedMeasures();
    if (index < 0 || std::size_t(index) >= measures.size())
        return PivotTableDataType::None;
    return measures[std::size_t(index)];
}

// Left before top, the same order in which a statistics key holds its texts.
std::vector<std::int32_t> PivotTableConfig::headerModelCols() const
{
    std::vector<std::int32_t> cols = leftHeaderModelCols;
    cols.insert(cols.end(), topHeaderModelCols.begin(), topHeaderModelCols.end());
    return cols;
}

PivotTableDisplayType PivotTableConfig::displayType() const
{
    const std::size_t measures = selectedMeasures().size();
    if (measures == 0)
        return PivotTableDisplayType::NoMeasures;
    const bool left = !leftHeaderCols.empty();
    const bool top = !topHeaderCols.empty();
    // Tested before the number of measures matters: with headers on both sides the layout is the
    // same for one measure or several.
    if (left && top)
        return PivotTableDisplayType::LeftAndTop;
    if (left)
        return measures == 1 ? PivotTableDisplayType::LeftOneMeasure
                             : PivotTableDisplayType::LeftManyMeasures;
    if (top)
        return measures == 1 ? PivotTableDisplayType::TopOneMeasure
                             : PivotTableDisplayType::TopManyMeasures;
    return PivotTableDisplayType::NoHeaders;
}

void PivotTableConfig::fillModelCols()
{
    const auto run = [](std::vector<std::int32_t> &out, std::size_t size, std::int32_t first) {
        out.resize(size);
        std::iota(out.begin(), out.end(), first);
    };
    const auto left = std::int32_t(leftHeaderCols.size());
    const auto top = std::int32_t(topHeaderCols.size());
    // With 2 left, 1 top and 3 data columns the runs are 0 to 1, 2, and 3 to 5.
    run(leftHeaderModelCols, leftHeaderCols.size(), 0);
    run(topHeaderModelCols, topHeaderCols.size(), left);
    run(dataModelCols, dataCols.size(), left + top);
}

QVariant StatParams::value(PivotTableDataType type) const
{
    switch (type) {
    case PivotTableDataType::Sum:
        return sum;
    case PivotTableDataType::Mean:
        return mean;
    case PivotTableDataType::Median:
        return median;
    case PivotTableDataType::Count:
        return int(count);
    case PivotTableDataType::Variance:
        return variance;
    case PivotTableDataType::StdDev:
        return stdDev;
    // None is spelled out instead of a default, so compilers that check enum switches can report a
    // new measure left out here.
    case PivotTableDataType::None:
        break;
    }
    return {};
}

void PivotRecords::registerMetaTypes()
{
    qRegisterMetaType<PivotTableDataType>("PivotTableDataType");
    qRegisterMetaType<PivotTableDisplayType>("PivotTableDisplayType");
    qRegisterMetaType<PivotTableConfig>("PivotTableConfig");
    qRegisterMetaType<StatParams>("StatParams");
    qRegisterMetaType<PivotTableStatsMap>("PivotTableStatsMap");
    qRegisterMetaType<PivotTableTotals>("PivotTableTotals");
}
