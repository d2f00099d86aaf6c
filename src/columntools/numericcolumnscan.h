#pragma once

#include <limits>
#include <optional>
#include <vector>

class TableModel;

// A column read as numbers: whether it holds numbers and others, their range and, when asked
// for, the numbers in row order.
struct NumericColumnScan
{
    bool hasNumbers = false;
    bool hasNonNumbers = false;
    // 0 and 0 when there was no number.
    double minValue = std::numeric_limits<double>::max();
    double maxValue = -std::numeric_limits<double>::max();
    std::vector<double> values;
};

// Reads the data rows below the header rows of a data column, the first rowLimit of them when
// a limit is given; hidden and filtered-out rows are read too.
NumericColumnScan scanNumericColumn(const TableModel *model, int dataColumn,
                                    std::optional<int> rowLimit, bool collect);
