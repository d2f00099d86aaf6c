/*
 * Answers which value slot a cell had in a journal, from an overlay filled with the journal's
 * previous indexes. Beginning only keeps a pointer to the journal; the first lookup through
 * slotOf(), or an explicit build(), does the copying, and end() drops both. slotOf() moves the
 * shared cursor, so it is for one thread at a time.
 */
#include "table/storage/overlayslotreuse.h"

#include <algorithm>
#include <vector>

void OverlaySlotReuse::begin(const OverlayJournal &journal)
{
    // Without this, built could stay true and the new journal would be answered from the old one's
    // slots.
    end();
    layout = &journal;
}

void OverlaySlotReuse::end()
{
    layout = nullptr;
    built = false;
    slots.clear();
    cursor = CellOverlay::Cursor();
}

quint32 OverlaySlotReuse::slotOf(int rawRow, int rawCol, std::size_t valueCount)
{
    if (!layout)
        return CellOverlay::noEntry;
    if (!built)
        build();
    const quint32 slot = slots.lookup(rawRow, rawCol, cursor);
    return slot < valueCount ? slot : CellOverlay::noEntry;
}

void OverlaySlotReuse::build()
{
    if (!layout || built)
        return;
    built = true;
    constexpr quint32 cellsPerBlock = quint32(CellOverlay::blockSize) * CellOverlay::blockSize;
    std::vector<quint32> grid;
    for (const OverlayJournal::Record &record : layout->records) {
        // A grid just large enough for the record's cells: one pass finds the extents, the
        // next fills it, with no per-cell settling.
        int rows = 0;
        int cols = 0;
        for (const OverlayJournal::Entry &entry : record.entries) {
            if (entry.cellKey < 0 || quint32(entry.cellKey) >= cellsPerBlock
                || entry.previousIndex == CellOverlay::noEntry)
                continue;
            // Keys run down the columns: with blocks of 1024, key 2053 is row 5 of column 2, so
            // the grid needs 6 rows and 3 columns.
            rows = std::max(rows, int(quint32(entry.cellKey) % CellOverlay::blockSize) + 1);
            cols = std::max(cols, int(quint32(entry.cellKey) / CellOverlay::blockSize) + 1);
        }
        if (rows == 0)
            continue;
        grid.assign(std::size_t(rows) * std::size_t(cols), CellOverlay::noEntry);
        for (const OverlayJournal::Entry &entry : record.entries) {
            if (entry.cellKey < 0 || quint32(entry.cellKey) >= cellsPerBlock)
                continue;
            const std::size_t ro = quint32(entry.cellKey) % CellOverlay::blockSize;
            const std::size_t co = quint32(entry.cellKey) / CellOverlay::blockSize;
            // An entry without a slot did not count towards the extents and may lie outside the
            // grid, so it must be passed over here too.
            if (entry.previousIndex != CellOverlay::noEntry)
                grid[co * std::size_t(rows) + ro] = entry.previousIndex;
        }
        // A key met twice keeps its first record's slots.
        slots.insertDenseBlock(record.blockKey, rows, cols, grid);
    }
}
