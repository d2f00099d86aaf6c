/*
 * Finds duplicate and empty rows and columns. A mask and a list of indexes decide which cells of
 * the other axis take part. Duplicates are judged by cell text, either directly or in a worker
 * job: rows by sorting one full key per row, columns by splitting groups row after row, and in
 * both cases the first of each equal set is left out of the result. Empty lines are found by
 * tableData, to which the listed indexes go as data indexes.
 */
#include "table/model/tablemodel.h"

#include "table/document/indexmasktype.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The functions for empty lines hand the same numbers on to tableData, so they cannot be changed
// here alone.
constexpr int onlyListed = 0;
constexpr int allButListed = 1;
constexpr int allIndexes = 2;
constexpr int allButHidden = 3;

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
    std::sort(data.begin(), data.end());
    data.erase(std::unique(data.begin(), data.end()), data.end());
    return data;
}

// The data indexes a mask chooses out of 0 .. count - 1; listed holds data indexes, in the
// caller's order for onlyListed.
std::vector<int> chosenIndexes(int mask, const std::vector<int> &listed,
                               const std::vector<int> &hidden, int count)
{
    // Returned as given: order and repeats stay, and nothing is checked against count.
    if (mask == onlyListed)
        return listed;
    std::vector<int> excluded;
    if (mask == allButListed)
        excluded = listed;
    else if (mask == allButHidden)
        excluded = hidden;
    else if (mask != allIndexes)
        return {};
    // Sorting lets a single pass suffice. With excluded {3, 1} and count 5 the result is 0, 2, 4;
    // repeats and negative entries are stepped over by the inner loop.
    std::sort(excluded.begin(), excluded.end());
    std::vector<int> chosen;
    chosen.reserve(std::size_t(std::max(count, 0)));
    auto next = excluded.begin();
    for (int index = 0; index < count; ++index) {
        while (next != excluded.end() && *next < index)
            ++next;
        if (next == excluded.end() || *next != index)
            chosen.push_back(index);
    }
    return chosen;
}

bool keyLess(const QStringList &a, const QStringList &b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

// Builds the key of one visible row from the text of its stored values, so the number 1 and the
// text 1 are equal. A row that maps to no data leaves key as it was, uncleared.
void TableModel::getRowDuplicateKey(QStringList &key, int row, int mask,
                                    const std::vector<int> &cols) const
{
    const int dataRow = tableData.getRawRowIndex(row);
    if (dataRow < 0)
        return;
    std::vector<int> listed;
    listed.reserve(cols.size());
    for (const int col : cols) {
        const int mapped = tableData.getRawColIndex(col);
        if (mapped >= 0)
            listed.push_back(mapped);
    }
    std::vector<int> hidden;
    tableData.getHiddenCols(hidden);
    key.clear();
    for (const int dataCol : chosenIndexes(mask, listed, hidden, tableData.getDataColCount()))
        key.append(tableData.getRawCellData(dataRow, dataCol).toString());
}

void TableModel::getColumnDuplicateKey(QStringList &key, int col, int mask,
                                       const std::vector<int> &rows) const
{
    const int dataCol = tableData.getRawColIndex(col);
    if (dataCol < 0)
        return;
    std::vector<int> listed;
    listed.reserve(rows.size());
    for (const int row : rows) {
        const int mapped = tableData.getRawRowIndex(row);
        if (mapped >= 0)
            listed.push_back(mapped);
    }
    std::vector<int> hidden;
    tableData.getHiddenRows(hidden);
    key.clear();
    for (const int dataRow : chosenIndexes(mask, listed, hidden, tableData.getDataRowCount()))
        key.append(tableData.getRawCellData(dataRow, dataCol).toString());
}

bool TableModel::getDuplicateRows(std::vector<int> &out, int mask, const std::vector<int> &cols,
                                  bool async)
{
    return getDuplicateRowsOrColumns(out, true, mask, cols, async);
}

bool TableModel::getDuplicateColumns(std::vector<int> &out, int mask, const std::vector<int> &rows,
                                     bool async)
{
    return getDuplicateRowsOrColumns(out, false, mask, rows, async);
}

bool TableModel::getDuplicateRowsOrColumns(std::vector<int> &out, bool rows, int mask,
                                           const std::vector<int> &indexes, bool async)
{
    // Without a worker an async request is computed on the spot, and a direct computation reports
    // true.
    if (!async || !worker) {
        computeDuplicateRowsOrColumns(out, rows, mask, indexes);
        return true;
    }
    assertOnModelThread("getDuplicateRowsOrColumns");
    // The job compares data indexes: the listed columns for rows, the listed rows for columns.
    std::vector<int> dataIndexes;
    dataIndexes.reserve(indexes.size());
    for (const int index : indexes) {
        const int mapped = rows ? tableData.getRawColIndex(index) : tableData.getRawRowIndex(index);
        if (mapped >= 0)
            dataIndexes.push_back(mapped);
    }
    // The job gets the addresses of out and of the local dataIndexes, so this call must not return
    // before the job has ended. The cancel state goes in first because cancellation decides the
    // return value afterwards.
    installCancelStateForJob();
    runWorkerJob(&TableModel::endGetDuplicateRowsOrColumnsLoopSignal, [&] {
        Q_EMIT getDuplicateRowsOrColumnsSignal(&out, rows, mask, &dataIndexes, this);
    });
    return !isCellOperationCanceled();
}

// Fills out with visible indexes. An unknown mask gives an empty result. If a known mask chooses
// nothing to compare, all lines count as equal and all but the first are listed.
void TableModel::computeDuplicateRowsOrColumns(std::vector<int> &out, bool rows, int mask,
                                               const std::vector<int> &indexes) const
{
    out.clear();
    if (!isIndexMaskType(mask))
        return;
    if (rows) {
        const int n = tableData.getVisibleRowCount();
        std::vector<QStringList> keys(std::size_t(std::max(n, 0)));
        for (int row = 0; row < n; ++row)
            getRowDuplicateKey(keys[std::size_t(row)], row, mask, indexes);
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so equal rows keep their visible order and the topmost is the one not reported.
        // Rows with keys a, b, a, a sort to 0, 2, 3, 1 and give 2 and 3. The result follows key
        // order and need not be ascending overall.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return keyLess(keys[std::size_t(a)], keys[std::size_t(b)]);
        });
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (keys[std::size_t(order[i])] == keys[std::size_t(order[i - 1])])
                out.push_back(order[i]);
        }
        return;
    }

    const int n = tableData.getVisibleColCount();
    if (n < 2)
        return;
    // Mapped once here, since a column may be read again for each compared row.
    std::vector<int> dataCols(std::size_t(n), -1);
    for (int col = 0; col < n; ++col)
        dataCols[std::size_t(col)] = tableData.getRawColIndex(col);

    std::vector<int> listed;
    for (const int row : indexes) {
        const int mapped = tableData.getRawRowIndex(row);
        if (mapped >= 0)
            listed.push_back(mapped);
    }
    std::vector<int> hidden;
    tableData.getHiddenRows(hidden);
    const std::vector<int> compared
        = chosenIndexes(mask, listed, hidden, tableData.getDataRowCount());

    // Starts with all columns in one group and splits it by the text in each compared row,
    // dropping columns left alone. With texts a, b, a, a and then x, y, x, z, the group {0, 1, 2,
    // 3} becomes {0, 2, 3}, then {0, 2}, and column 2 is reported. No full keys are held, and the
    // work ends once no group is left.
    std::vector<std::vector<int>> groups(1);
    groups.front().resize(std::size_t(n));
    std::iota(groups.front().begin(), groups.front().end(), 0);
    std::vector<std::pair<QString, int>> texts;
    for (const int dataRow : compared) {
        if (groups.empty())
            break;
        std::vector<std::vector<int>> split;
        for (const std::vector<int> &group : groups) {
            texts.clear();
            for (const int member : group)
                texts.emplace_back(
                    tableData.getRawCellData(dataRow, dataCols[std::size_t(member)]).toString(),
                    member);
            // Members enter in ascending order and the stable sort keeps it within equal texts, so
            // the front of a group is its lowest column.
            std::stable_sort(texts.begin(), texts.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (std::size_t i = 0; i < texts.size();) {
                std::size_t j = i + 1;
                while (j < texts.size() && texts[j].first == texts[i].first)
                    ++j;
                if (j - i > 1) {
                    std::vector<int> part;
                    part.reserve(j - i);
                    for (std::size_t k = i; k < j; ++k)
                        part.push_back(texts[k].second);
                    split.push_back(std::move(part));
                }
                i = j;
            }
        }
        groups = std::move(split);
    }
    // Each group has at least two members here: smaller ones were dropped, and the first holds n,
    // which is at least 2.
    for (const std::vector<int> &group : groups)
        out.insert(out.end(), group.begin() + 1, group.end());
}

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

// cols is passed on unmapped, so it must hold data indexes already, ascending and without repeats
// for the all-but-listed mask.
void TableModel::getRawEmptyRows(std::vector<int> &out, bool skipHeaderCols, int mask,
                                 const std::vector<int> &cols) const
{
    out = tableData.getEmptyRows(skipHeaderCols ? numHeaderCols : 0, 0, mask, cols);
}
