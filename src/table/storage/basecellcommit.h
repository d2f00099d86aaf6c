#pragma once

#include "table/storage/editabledatacontainer.h"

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
