#pragma once

#include "core/charvec.h"
#include "table/storage/celloverlay.h"

#include <vector>

// The overlay's entries in raw row order, taken once for a save: after a sort every row of a
// block of the save lies in another overlay block, so a block's edits found through the
// overlay cost a hash lookup per cell, and a walk over the blocks it touches costs all of
// their entries. Here a row is one bit, and an edited row's entries are found from its rank
// among the edited rows, with no search. Each entry also holds where its value's bytes lie,
// read on the pool as the index is built, so that a line's edit reaches its bytes in one step
// instead of two through overlayValues. Built on the pool, one band of 1024 rows at a time.
// Valid while the overlay and its values do not change.
class OverlayRowIndex
{
public:
    // The entries of the raw rows below rowLimit and the raw columns below colLimit, whose
    // indexes point into values.
    OverlayRowIndex(const CellOverlay &overlay, const std::vector<CharVec> &values, int rowLimit,
                    int colLimit);

    // One entry of a list of rows: which row of the list, the raw column, the overlay index
    // and, for an index inside the values, its value's bytes (else null).
    struct RowEntry
    {
        int slot = 0;
        int col = 0;
        quint32 index = CellOverlay::noEntry;
        const char *data = nullptr;
        qint64 size = 0;
    };
    // The entries of the raw rows listed (any order, repeats allowed; negative ones have none),
    // sorted by slot and then column.
    void entriesOfRows(const std::vector<int> &rawRows, std::vector<RowEntry> &out) const;

private:
    struct Entry
    {
        int col = 0;
        quint32 index = CellOverlay::noEntry;
        const char *data = nullptr;
        qint64 size = 0;
    };
    // Whether the row has entries, and which of the edited rows it is.
    bool editedRow(int row, std::size_t &rank) const;
    // Builds the index from the entries of the overlay blocks of each band of keys.
    void build(const CellOverlay &overlay, const std::vector<CharVec> &values,
               const std::vector<quint64> &keys, int rowLimit, int colLimit);

    int rows = 0;
    // Every row's entries, row after row, each row's by column.
    std::vector<Entry> entries;
    // A bit per row: whether it has entries.
    std::vector<quint64> editedBits;
    // Per word of editedBits: the edited rows before it.
    std::vector<quint32> ranksBefore;
    // Per edited row, and once more after the last: where its entries begin.
    std::vector<std::size_t> rowStarts;
};
