#pragma once

#include "table/storage/celloverlay.h"

#include <vector>

// The overlay's entries in raw row order, taken once for a save: after a sort every row of a
// block of the save lies in another overlay block, so a block's edits found through the
// overlay cost a hash lookup per cell, and a walk over the blocks it touches costs all of
// their entries. Here a row's entries are one search inside its band of 1024 rows. Valid while
// the overlay does not change.
class OverlayRowIndex
{
public:
    // The entries of the raw rows below rowLimit and the raw columns below colLimit.
    OverlayRowIndex(const CellOverlay &overlay, int rowLimit, int colLimit);

    // One entry of a list of rows: which row of the list, the raw column, the overlay index.
    struct RowEntry
    {
        int slot = 0;
        int col = 0;
        quint32 index = CellOverlay::noEntry;
    };
    // The entries of the raw rows listed (any order, repeats allowed; negative ones have none),
    // sorted by slot and then column.
    void entriesOfRows(const std::vector<int> &rawRows, std::vector<RowEntry> &out) const;

private:
    struct Entry
    {
        int row = 0;
        int col = 0;
        quint32 index = CellOverlay::noEntry;
    };
    std::vector<Entry> entries;
    // Per band of CellOverlay::blockSize rows, and once more after the last: where its
    // entries begin.
    std::vector<std::size_t> bandStarts;
};
