#pragma once

#include "core/filterdata.h"

#include <QStringList>

#include <vector>

// The column filters the column tools popup writes and reads back: one pattern filter per
// column, located on the whole data column, made from a set of checked values or from a range
// of numbers.
namespace ColumnToolsFilters {

// A range read back from a filter; an open end has no bound.
struct NumericRange
{
    double low = 0;
    double high = 0;
    bool noLowBound = true;
    bool noHighBound = true;
};

// Whether the filter is located on the whole data column dataColumn.
bool belongsToColumn(const FilterData &filter, int dataColumn);
// The column's filter for the checked values among all values. When all is partial (rows were
// left unread), the filter names only the unchecked values, so values never listed pass.
FilterData makeValuesFilter(int dataColumn, const QStringList &checked, const QStringList &all,
                            bool partial = false);
// The column's filter for a range; the bounds are written with four significant digits, the
// lower rounded down and the upper up.
FilterData makeRangeFilter(int dataColumn, double low, double high, bool noLowBound,
                           bool noHighBound);
// Every text escaped for a filter pattern, in order.
QStringList escapeFilterValues(const QStringList &texts);
// The list with the column's filters taken out and, when include is set, filter in place of
// the first of them (appended when there was none).
std::vector<FilterData> filtersWithColumnFilter(const std::vector<FilterData> &filters,
                                                int dataColumn, bool include,
                                                const FilterData &filter);
bool filtersEqual(const std::vector<FilterData> &a, const std::vector<FilterData> &b);
// The range of a filter that is one plain numeric comparison; false for any other filter.
bool rangeFromFilter(const FilterData &filter, NumericRange &range);

} // namespace ColumnToolsFilters
