/*
 * Answers whether a cell lies in a set of ranges without listing the cells of the larger ones.
 * build sorts the ranges by type into a hash of single cells, column spans kept per row, row spans
 * kept per column, and a list of blocks, and then merges the spans. contains asks these in turn
 * and stops at the first hit, so it answers for the union of the ranges. Its span search depends
 * on the merged order, so lookups belong after build has finished.
 */
#include "table/document/rangelookup.h"

#include <algorithm>

namespace {

std::vector<int> sortedDistinct(const std::vector<int> &values)
{
    std::vector<int> input = values;
    std::vector<int> output;
    Utilities::sortUnique(output, input);
    return output;
}

// Needs spans ordered by start and free of overlap. With (0, 100) and (5, 6) side by side, index
// 50 would be tested against (5, 6) alone and missed.
bool spanListContains(const IntPairVec &spans, int index)
{
    // The first span starting after index; the one before it is the only candidate.
    const auto after = std::upper_bound(
        spans.begin(), spans.end(), index,
        [](int value, const std::pair<int, int> &span) { return value < span.first; });
    // begin means that the list is empty or that index lies before the first span, and then there
    // is no span to step back to.
    return after != spans.begin() && index <= std::prev(after)->second;
}

bool sortedContains(const std::vector<int> &values, int value)
{
    return !values.empty() && std::binary_search(values.begin(), values.end(), value);
}

} // namespace

void RangeLookup::build(const std::vector<Range> &ranges, BuildOption option)
{
    clear();
    if (option == ReserveRoom) {
        qsizetype cellCount = 0;
        qsizetype blockCount = 0;
        for (const Range &range : ranges) {
            if (range.type == RangeType::Cell)
                ++cellCount;
            else if (range.type == RangeType::Block)
                ++blockCount;
        }
        reserve(cellCount, blockCount);
    }
    for (const Range &range : ranges)
        addRange(range);
    // addRange appends spans in the order of the ranges, so merging has to wait until the last
    // range is in.
    for (IntPairVec &spans : rowSpans)
        mergeSpans(spans);
    for (IntPairVec &spans : colSpans)
        mergeSpans(spans);
}

void RangeLookup::reserve(qsizetype cellCount, qsizetype blockCount)
{
    if (cellCount > 0)
        cells.reserve(cellCount);
    if (blockCount > 0)
        blocks.reserve(std::size_t(blockCount));
}

void RangeLookup::clear()
{
    cells.clear();
    rowSpans.clear();
    colSpans.clear();
    blocks.clear();
}

void RangeLookup::addRange(const Range &range)
{
    switch (range.type) {
    case RangeType::Cell:
        // contains refuses negative indexes before any lookup, so a key for such a cell would
        // never be asked for.
        if (range.startRow >= 0 && range.startCol >= 0)
            cells.insert(cellKey(range.startRow, range.startCol));
        break;
    case RangeType::Row:
        // A row range counts for startRow alone, and just its excluded columns cut it. A column
        // range mirrors this.
        appendSpan(rowSpans[range.startRow], range.startCol, range.endCol, range.excludedCols);
        break;
    case RangeType::Column:
        appendSpan(colSpans[range.startCol], range.startRow, range.endRow, range.excludedRows);
        break;
    case RangeType::Block:
        // A block stays one rectangle, and its exclusions are tested at lookup. They are sorted
        // here because sortedContains searches them by halves.
        blocks.push_back(Block { range.startRow, range.endRow, range.startCol, range.endCol,
                                 sortedDistinct(range.excludedRows),
                                 sortedDistinct(range.excludedCols) });
        break;
    case RangeType::None:
        break;
    }
}

bool RangeLookup::contains(int row, int col) const
{
    if (row < 0 || col < 0)
        return false;
    if (cells.contains(cellKey(row, col)))
        return true;
    const auto rowIt = rowSpans.constFind(row);
    if (rowIt != rowSpans.cend() && spanListContains(*rowIt, col))
        return true;
    const auto colIt = colSpans.constFind(col);
    if (colIt != colSpans.cend() && spanListContains(*colIt, row))
        return true;
    // Blocks are scanned one by one, so they come after the hashed lookups. An excluded row or
    // column takes the cell out of this block only; a later block may still contain it.
    for (const Block &block : blocks) {
        if (row >= block.firstRow && row <= block.lastRow && col >= block.firstCol
            && col <= block.lastCol && !sortedContains(block.excludedRows, row)
            && !sortedContains(block.excludedCols, col))
            return true;
    }
    return false;
}

// Cuts the excluded indexes out of first .. last and appends what remains. For 0 .. 9 without 3, 4
// and 7 it appends (0, 2), (5, 6) and (8, 9).
void RangeLookup::appendSpan(IntPairVec &list, int first, int last,
                             const std::vector<int> &excluded)
{
    if (last < first)
        return;
    if (excluded.empty()) {
        list.emplace_back(first, last);
        return;
    }
    std::vector<int> sortedCopy;
    const std::vector<int> *ordered = &excluded;
    // The cursor only moves forward, so the exclusions must ascend. The caller's list stays as it
    // is, and a copy is made just when it is out of order.
    if (!std::is_sorted(excluded.begin(), excluded.end())) {
        sortedCopy = excluded;
        std::sort(sortedCopy.begin(), sortedCopy.end());
        ordered = &sortedCopy;
    }
    int cursor = first;
    for (const int e : *ordered) {
        // Repeats and indexes already passed fall below the cursor.
        if (e < cursor || e > last)
            continue;
        if (cursor < e)
            list.emplace_back(cursor, e - 1);
        // Nothing lies beyond INT_MAX, and e + 1 would overflow.
        if (e == INT_MAX)
            return;
        cursor = e + 1;
    }
    // When last itself was excluded, the cursor is already past it and no tail is left.
    if (cursor <= last)
        list.emplace_back(cursor, last);
}

void RangeLookup::mergeSpans(IntPairVec &list)
{
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const std::pair<int, int> &span) { return span.second < span.first; }),
        list.end());
    list = Utilities::mergeIntPairs(std::move(list));
}

QHash<quint64, QVariant> RangeLookup::findReplaceMatchValues(const std::vector<Range> &matches)
{
    QHash<quint64, QVariant> values;
    values.reserve(qsizetype(matches.size()));
    for (const Range &match : matches) {
        if (match.startRow < 0 || match.startCol < 0)
            continue;
        const quint64 key = cellKey(match.startRow, match.startCol);
        // The first match of a cell gives its value, and later ones for the same cell are ignored,
        // so the order of matches counts.
        if (!values.contains(key))
            values.insert(key, match.value);
    }
    return values;
}
