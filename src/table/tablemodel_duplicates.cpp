/*
 * Finds empty rows and columns by passing the question to tableData. The plain queries first turn
 * their visible index lists into data indexes, while the raw ones work in data indexes from the
 * start. When headers are to be skipped the model's header count goes along, otherwise 0.
 */
#include "table/tablemodel.h"

#include <algorithm>

namespace {

constexpr int allIndexes = 2;

// Data indexes of visible ones, ascending and unique as the all-but-listed test requires;
// indexes that do not map are dropped.
template<typename ToData>
std::vector<int> toDataIndexes(const std::vector<int> &visible, ToData toData)
{
    std::vector<int> data;
    data.reserve(visible.size());
    for (const int index : visible) {
        const int mapped = toData(index);
        if (mapped >= 0)
            data.push_back(mapped);
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first: {4, 1, 4}
    // becomes {1, 4}.
    std::sort(data.begin(), data.end());
    data.erase(std::unique(data.begin(), data.end()), data.end());
    return data;
}

} // namespace

void TableModel::getEmptyCols(std::vector<int> &out, bool skipHeaderRows, int mask,
                              const std::vector<int> &rows) const
{
    const std::vector<int> dataRows
        = toDataIndexes(rows, [this](int row) { return tableData.getRawRowIndex(row); });
    out = tableData.getEmptyCols(skipHeaderRows ? numHeaderRows : 0, 1, mask, dataRows);
}

void TableModel::getRawEmptyCols(std::vector<int> &out, bool skipHeaderRows) const
{
    out = tableData.getEmptyCols(skipHeaderRows ? numHeaderRows : 0, 0, allIndexes, {});
}

void TableModel::getEmptyRows(std::vector<int> &out, bool skipHeaderCols, int mask,
                              const std::vector<int> &cols) const
{
    const std::vector<int> dataCols
        = toDataIndexes(cols, [this](int col) { return tableData.getRawColIndex(col); });
    out = tableData.getEmptyRows(skipHeaderCols ? numHeaderCols : 0, 1, mask, dataCols);
}

void TableModel::getRawEmptyRows(std::vector<int> &out, bool skipHeaderCols, int mask,
                                 const std::vector<int> &cols) const
{
    // The columns are forwarded untouched, so the caller must supply data indexes that are already
    // ascending and unique.
    out = tableData.getEmptyRows(skipHeaderCols ? numHeaderCols : 0, 0, mask, cols);
}
