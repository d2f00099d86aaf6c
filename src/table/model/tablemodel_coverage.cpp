/*
 * Answers which rows and columns a set of ranges covers, either as sorted lists of single indexes
 * or as pairs of first and last index. Kind 0 is the raw data index, 1 the visible index that
 * leaves hidden lines out, and 2 the raw index shifted by the axis's number offset. Lists are
 * collected in the ranges' own kind and converted together at the end, while blocks are converted
 * range by range and then merged.
 */
#include "table/model/tablemodel.h"

#include "core/utilities_references.h"

#include <algorithm>
#include <climits>
#include <functional>

// Rows, columns and blocks that ranges cover, in the index kind the caller works in. Every
// column operation has a row twin; both go through the helpers below with their own axis.

namespace {

// Takes the offset off a user number to get a raw index. INT_MIN is answered with 0 before any
// arithmetic. The rest is subtracted in 64 bits and clamped, so a number near either end of int
// cannot wrap round; with offset 1, 5 gives 4.
int fromUser(int number, int offset)
{
    if (number == INT_MIN)
        return 0;
    return int(std::clamp<qint64>(qint64(number) - offset, INT_MIN + 1, INT_MAX));
}

// Indexes collected once each: the million cells of a replacement in a few columns were
// otherwise converted and sorted a million times over on the window's thread. Indexes past
// the limit are kept as they come, for the caller's sort to merge.
class DistinctIndexes
{
public:
    // One flag per index, but at most four per range plus 64, so a single range on a huge axis
    // does not pay for flags over its whole length. Ten ranges on an axis of a million get 104
    // flags.
    DistinctIndexes(int axisCount, std::size_t rangeCount)
        : seen(std::size_t(std::clamp<qint64>(axisCount, 0, qint64(rangeCount) * 4 + 64)))
    { }
    void add(int index)
    {
        if (index >= 0 && std::size_t(index) < seen.size()) {
            if (seen[std::size_t(index)])
                return;
            seen[std::size_t(index)] = true;
        }
        indexes.push_back(index);
    }
    std::vector<int> indexes;

private:
    std::vector<bool> seen;
};

} // namespace

// Works element by element, so the result keeps the length, order and repeats of the input. Equal
// kinds come back unchanged.
std::vector<int> TableModel::convertColIndexes(const std::vector<int> &indexes, int toKind,
                                               int fromKind) const
{
    std::vector<int> out = indexes;
    // -1 stands for no raw index and must not be shifted: with an offset of 1 it would become 0
    // and pass for a real number, so it turns into INT_MIN.
    auto toUser = [this](int raw) { return raw == -1 ? INT_MIN : addOffset(raw, colNumberOffset); };
    for (int &i : out) {
        if (fromKind == 0 && toKind == 1)
            i = tableData.getVisibleColIndex(i, false);
        else if (fromKind == 0 && toKind == 2)
            i = toUser(i);
        else if (fromKind == 1 && toKind == 0)
            i = tableData.getRawColIndex(i);
        else if (fromKind == 1 && toKind == 2)
            i = toUser(tableData.getRawColIndex(i));
        else if (fromKind == 2 && toKind == 0)
            i = fromUser(i, colNumberOffset);
        else if (fromKind == 2 && toKind == 1)
            i = tableData.getVisibleColIndex(fromUser(i, colNumberOffset), false);
    }
    return out;
}

std::vector<int> TableModel::convertRowIndexes(const std::vector<int> &indexes, int toKind,
                                               int fromKind) const
{
    std::vector<int> out = indexes;
    auto toUser = [this](int raw) { return raw == -1 ? INT_MIN : addOffset(raw, rowNumberOffset); };
    for (int &i : out) {
        if (fromKind == 0 && toKind == 1)
            i = tableData.getVisibleRowIndex(i, false);
        else if (fromKind == 0 && toKind == 2)
            i = toUser(i);
        else if (fromKind == 1 && toKind == 0)
            i = tableData.getRawRowIndex(i);
        else if (fromKind == 1 && toKind == 2)
            i = toUser(tableData.getRawRowIndex(i));
        else if (fromKind == 2 && toKind == 0)
            i = fromUser(i, rowNumberOffset);
        else if (fromKind == 2 && toKind == 1)
            i = tableData.getVisibleRowIndex(fromUser(i, rowNumberOffset), false);
    }
    return out;
}

std::vector<int> TableModel::getUserCols(const std::vector<int> &rawCols) const
{
    return convertColIndexes(rawCols, 2, 0);
}

std::vector<int> TableModel::getUserRows(const std::vector<int> &rawRows) const
{
    return convertRowIndexes(rawRows, 2, 0);
}

// Cells and columns give their one column, rows and blocks each column they span. The ranges must
// share one index kind, as the kind of the first is used to convert the whole list. Indexes
// without a counterpart in toKind are not filtered out here.
std::vector<int> TableModel::getColsInRanges(const RangeVector &ranges, int toKind) const
{
    DistinctIndexes distinct(std::max(displayColCount, getDataColCount()), ranges.size());
    for (const Range &range : ranges) {
        if (range.type == RangeType::Cell || range.type == RangeType::Column) {
            distinct.add(range.startCol);
        } else if (range.type == RangeType::Row || range.type == RangeType::Block) {
            int bound = range.indexType == 1 ? getVisibleColCount() : getDataColCount();
            // An end of INT_MAX means open-ended: the axis length is then the bound, and endCol +
            // 1 is never computed, as it would overflow. A block 2..4 on ten columns gets bound 5.
            if (range.endCol != INT_MAX)
                bound = std::min(bound, range.endCol + 1);
            for (int c = std::max(range.startCol, 0); c < bound; ++c)
                distinct.add(c);
        }
    }
    std::vector<int> cols = std::move(distinct.indexes);
    if (!ranges.empty())
        cols = convertColIndexes(cols, toKind, ranges.front().indexType);
    // Sorting waits until after the conversion, since order and uniqueness have to hold in the
    // kind that is returned.
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    return cols;
}

std::vector<int> TableModel::getRowsInRanges(const RangeVector &ranges, int toKind) const
{
    DistinctIndexes distinct(std::max(displayRowCount, getDataRowCount()), ranges.size());
    for (const Range &range : ranges) {
        if (range.type == RangeType::Cell || range.type == RangeType::Row) {
            distinct.add(range.startRow);
        } else if (range.type == RangeType::Column || range.type == RangeType::Block) {
            int bound = range.indexType == 1 ? getVisibleRowCount() : getDataRowCount();
            if (range.endRow != INT_MAX)
                bound = std::min(bound, range.endRow + 1);
            for (int r = std::max(range.startRow, 0); r < bound; ++r)
                distinct.add(r);
        }
    }
    std::vector<int> rows = std::move(distinct.indexes);
    if (!ranges.empty())
        rows = convertRowIndexes(rows, toKind, ranges.front().indexType);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// With includePendingSpan the columns between the pending anchor and corner count as well, in
// either direction: anchor 5 and corner 2 add 2, 3, 4 and 5. Until both are set, the pending part
// adds nothing.
std::vector<int> TableModel::getSelectedCols(int toKind, bool includePendingSpan) const
{
    if (!includePendingSpan)
        return getColsInRanges(selection, toKind);
    RangeVector ranges = selection;
    const int a = pendingSelectionAnchor.startCol;
    const int b = pendingSelectionCorner.startCol;
    if (a >= 0 && b >= 0) {
        for (int c = std::min(a, b); c <= std::max(a, b); ++c)
            ranges.push_back(Range(c, RangeType::Column, 1));
    }
    return getColsInRanges(ranges, toKind);
}

std::vector<int> TableModel::getSelectedRows(int toKind, bool includePendingSpan) const
{
    if (!includePendingSpan)
        return getRowsInRanges(selection, toKind);
    RangeVector ranges = selection;
    const int a = pendingSelectionAnchor.startRow;
    const int b = pendingSelectionCorner.startRow;
    if (a >= 0 && b >= 0) {
        for (int r = std::min(a, b); r <= std::max(a, b); ++r)
            ranges.push_back(Range(r, RangeType::Row, 1));
    }
    return getRowsInRanges(ranges, toKind);
}

namespace {

// The raw runs of the visible span [first, last] of one axis: one pair when no hidden index
// lies inside, else the pieces between the hidden ones.
IntPairVec rawRuns(int first, int last, bool spans, const std::vector<int> &hidden,
                   const std::function<int(int)> &toRaw)
{
    int c = toRaw(first);
    if (!spans || last == first)
        return { { c, c } };
    const int e = toRaw(last);
    // Equal distances in raw and visible indexes mean that nothing hidden lies between. Visible
    // 2..5 on raw 2..6 differ, 3 against 4, and go on to be split.
    if (qint64(e) - c == qint64(last) - first)
        return { { c, e } };
    IntPairVec runs;
    // Needs hidden in ascending order. With raw 2..6 and 4 hidden, the loop emits 2..3 and moves c
    // to 5, and the step after the loop emits 5..6.
    for (auto it = std::lower_bound(hidden.begin(), hidden.end(), c);
         it != hidden.end() && *it <= e; ++it) {
        if (*it - 1 >= c)
            runs.emplace_back(c, *it - 1);
        c = *it + 1;
    }
    if (c <= e)
        runs.emplace_back(c, e);
    return Utilities::mergeIntPairs(std::move(runs));
}

} // namespace

// A conversion to raw may give several pairs, split at hidden columns. A combination of kinds
// without a branch here, such as raw to user numbers, gives an empty result.
IntPairVec TableModel::getColBlocksOfRange(const Range &range, int toKind) const
{
    if (range.type == RangeType::None)
        return {};
    const int from = range.indexType;
    if (from == toKind && (from == 0 || from == 1 || from == 2))
        return { { range.startCol, range.lastColIndex() } };
    const bool spans = range.type == RangeType::Row || range.type == RangeType::Block;
    const auto toRaw = [this](int col) { return tableData.getRawColIndex(col); };
    if (toKind == 0 && (from == 1 || from == 2)) {
        const Range visible = from == 1 ? range : getVisibleRange(range);
        std::vector<int> hidden;
        tableData.getHiddenCols(hidden);
        return rawRuns(visible.startCol, visible.endCol, spans, hidden, toRaw);
    }
    // One pair is enough in this direction, because hidden columns take no visible index and so
    // leave no gap between the two ends.
    if (from == 0 && toKind == 1)
        return { { tableData.getVisibleColIndex(range.startCol, false),
                   tableData.getVisibleColIndex(range.lastColIndex(), false) } };
    return {};
}

IntPairVec TableModel::getRowBlocksOfRange(const Range &range, int toKind) const
{
    if (range.type == RangeType::None)
        return {};
    const int from = range.indexType;
    if (from == toKind && (from == 0 || from == 1 || from == 2))
        return { { range.startRow, range.lastRowIndex() } };
    const bool spans = range.type == RangeType::Column || range.type == RangeType::Block;
    const auto toRaw = [this](int row) { return tableData.getRawRowIndex(row); };
    if (toKind == 0 && (from == 1 || from == 2)) {
        const Range visible = from == 1 ? range : getVisibleRange(range);
        std::vector<int> hidden;
        tableData.getHiddenRows(hidden);
        return rawRuns(visible.startRow, visible.endRow, spans, hidden, toRaw);
    }
    if (from == 0 && toKind == 1)
        return { { tableData.getVisibleRowIndex(range.startRow, false),
                   tableData.getVisibleRowIndex(range.lastRowIndex(), false) } };
    return {};
}

// toKind decides the kind of the result, which need not be raw. Each range is converted by its own
// indexType, so unlike the index lists above, the ranges may mix kinds.
IntPairVec TableModel::getRawColBlocks(const RangeVector &ranges, int toKind) const
{
    IntPairVec blocks;
    for (const Range &range : ranges) {
        const IntPairVec some = getColBlocksOfRange(range, toKind);
        blocks.insert(blocks.end(), some.begin(), some.end());
    }
    return Utilities::mergeIntPairs(std::move(blocks));
}

IntPairVec TableModel::getRawRowBlocks(const RangeVector &ranges, int toKind) const
{
    IntPairVec blocks;
    for (const Range &range : ranges) {
        const IntPairVec some = getRowBlocksOfRange(range, toKind);
        blocks.insert(blocks.end(), some.begin(), some.end());
    }
    return Utilities::mergeIntPairs(std::move(blocks));
}
