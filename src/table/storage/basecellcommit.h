#pragma once

#include "table/storage/editabledatacontainer.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace CellStatistics {

template<typename Counts, typename Sums> void lengthenStatistics(Counts &counts, Sums &sums, int n)
{
    if (counts.size() < std::size_t(n))
        counts.resize(std::size_t(n), 0);
    if (sums.size() < std::size_t(n))
        sums.resize(std::size_t(n), 0);
}

// A column's count and byte sum moved by the sum of many single steps, each of which keeps
// them within their range.
inline void addDelta(qint32 &count, quint64 &sum, qint64 countDelta, qint64 sumDelta)
{
    count = qint32(std::clamp<qint64>(qint64(count) + countDelta, 0, INT32_MAX));
    sum = sumDelta < 0 && quint64(-sumDelta) > sum ? 0 : sum + quint64(sumDelta);
}

// The count and byte-sum deltas of one overlay block's columns, by column offset inside the
// block, taken by one walk over the block and merged into the columns' statistics after it.
// The deltas reach as far as the furthest column touched, and the columns' lists grow that far
// at the merge, as a step-by-step commit grows them.
struct BlockColumnDeltas
{
    std::vector<qint64> counts;
    std::vector<qint64> sums;

    void touch(std::size_t column)
    {
        if (counts.size() <= column) {
            counts.resize(column + 1, 0);
            sums.resize(column + 1, 0);
        }
    }
    void up(std::size_t column, std::size_t length)
    {
        touch(column);
        ++counts[column];
        sums[column] += qint64(length);
    }
    void down(std::size_t column, std::size_t length)
    {
        touch(column);
        --counts[column];
        sums[column] -= qint64(length);
    }
    void add(std::size_t column, qint64 bytes)
    {
        touch(column);
        sums[column] += bytes;
    }
    template<typename Counts, typename Sums>
    void mergeInto(Counts &columnCounts, Sums &columnSums, int firstCol) const
    {
        if (counts.empty())
            return;
        lengthenStatistics(columnCounts, columnSums, firstCol + int(counts.size()));
        for (std::size_t co = 0; co < counts.size(); ++co)
            addDelta(columnCounts[std::size_t(firstCol) + co],
                     columnSums[std::size_t(firstCol) + co], counts[co], sums[co]);
    }
};

} // namespace CellStatistics

// What committing one write of the loaded area does, for the commit of one write after another
// and for the one that splits a round by overlay block. cell reads the cell's overlay index
// once, takes its new index and hands out slots:
//   quint32 index(); void setIndex(quint32); quint32 formerSlot(); bool appendValue(CharVec &);
// tally keeps the cell's column statistics:
//   void touch(); void down(size_t); void up(size_t); void add(size_t); void replace(old, new)
// touch comes first in every write that reaches the statistics, as the columns' lists grow
// with it.
template<typename Cell, typename Tally>
bool EditableDataContainer::commitBaseCell(PreparedCellWrite &write, Cell &cell, Tally &tally)
{
    const quint32 index = cell.index();
    if (write.revert) {
        if (index == CellOverlay::noEntry)
            return true;
        tally.touch();
        tally.down(index < overlayValues.size() ? overlayValues[index].size() : 0);
        cell.setIndex(CellOverlay::noEntry);
        return true;
    }
    tally.touch();
    CharVec &bytes = write.bytes;
    if (index < overlayValues.size()) {
        CharVec &value = overlayValues[index];
        tally.replace(value.size(), bytes.size());
        // The replaced bytes go back to the caller, who frees them off this thread.
        value.swap(bytes);
        return true;
    }
    const std::size_t length = bytes.size();
    const quint32 former = cell.formerSlot();
    if (former != CellOverlay::noEntry) {
        // The replaced bytes go back to the caller, as above.
        overlayValues[former].swap(bytes);
        cell.setIndex(former);
    } else if (!cell.appendValue(bytes)) {
        return false;
    }
    if (index == CellOverlay::noEntry)
        tally.up(length);
    else
        tally.add(length);
    return true;
}
