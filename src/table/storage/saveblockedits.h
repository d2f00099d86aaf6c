#pragma once

#include "table/storage/celloverlay.h"
#include "table/storage/overlayrowindex.h"
#include "table/storage/threadactive.h"

#include <vector>

// The edited cells of the lines of one block of a save, taken once for the block from the
// save's OverlayRowIndex: a lookup in the overlay per cell was most of an edited save's time.
// Active on the thread that made it, for the storage it was made for, until it is destroyed; a line
// it does not hold is looked up cell by cell as before.
class SaveBlockEdits : public ThreadActive<SaveBlockEdits>
{
public:
    explicit SaveBlockEdits(const void *storage)
        : ThreadActive(storage)
    { }

    // Takes the entries of the lines first .. first + rawRows.size() - 1, whose raw rows are
    // rawRows (-1 for a line that has no loaded row).
    void gather(const OverlayRowIndex &index, int first, const std::vector<int> &rawRows);
    bool holds(int line) const
    {
        return line >= first && line - first < int(lineStarts.size()) - 1;
    }
    // The overlay index of the cell at rawCol of a line that holds, or CellOverlay::noEntry.
    quint32 lookup(int line, int rawCol) const;
    // Calls f(entry) for each edited cell of a line that holds, in column order, until f
    // answers false; answers whether every call answered true.
    template<typename F> bool forEachEdit(int line, F &&f) const
    {
        const std::size_t at = std::size_t(line - first);
        for (int i = lineStarts[at]; i < lineStarts[at + 1]; ++i) {
            if (!f(entries[std::size_t(i)]))
                return false;
        }
        return true;
    }
    // Whether a line that holds has no edited cell.
    bool lineUnedited(int line) const
    {
        const std::size_t at = std::size_t(line - first);
        return lineStarts[at] == lineStarts[at + 1];
    }

private:
    int first = 0;
    std::vector<OverlayRowIndex::RowEntry> entries;
    // Per line and once more after the last: where its entries begin.
    std::vector<int> lineStarts;
};
