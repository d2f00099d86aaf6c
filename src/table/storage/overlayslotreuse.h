#pragma once

#include "table/storage/celloverlay.h"

#include <cstddef>

// The slots a replayed step's cells held when the step last ran, looked up by cell. A redo or
// undo that writes a cell without an entry gives it its former slot instead of a fresh one, so
// cycles of a large step keep reusing what its first run allocated. Built on the first lookup,
// from the thread that writes.
class OverlaySlotReuse
{
public:
    // layout: cells with their recorded slots; it must outlive the reuse.
    void begin(const OverlayJournal &layout);
    void end();
    bool isActive() const { return layout != nullptr; }
    // The cell's recorded slot when it lies below valueCount, else CellOverlay::noEntry.
    quint32 slotOf(int rawRow, int rawCol, std::size_t valueCount);
    // For lookups from many threads: build here on the writing thread, then recordedSlot,
    // each thread with its own cursor.
    void build();
    // The cell's recorded slot, whatever the values held; noEntry when there is none.
    quint32 recordedSlot(int rawRow, int rawCol, CellOverlay::Cursor &at) const
    {
        return layout ? slots.lookup(rawRow, rawCol, at) : CellOverlay::noEntry;
    }

private:
    const OverlayJournal *layout = nullptr;
    bool built = false;
    CellOverlay slots;
    CellOverlay::Cursor cursor;
};
