#pragma once

#include "core/range.h"
#include "table/storage/celloverlay.h"

// What a command dropped from the history kept: the values of an edit over a million cells
// take most of a second to free, and the allocator's tidying after them as long again. Large
// holdings are let go of on a pool thread, small ones here; either way the argument is empty
// afterwards.
namespace UndoDataRelease {

void release(RangeVector &ranges);
void release(OverlayJournal &journal);

} // namespace UndoDataRelease
