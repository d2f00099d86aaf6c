#pragma once

#include "core/range.h"
#include "table/storage/celloverlay.h"

#include <vector>

// What a command dropped from the history kept: the values of an edit over a million cells
// take most of a second to free, and the allocator's tidying after them as long again. Large
// holdings are let go of on a pool thread, small ones here; either way the arguments are empty
// afterwards. One call takes all of a command's holdings, values before journals, so that the
// tidying the journals' large blocks set off also runs on that thread, not in the window's
// next large allocation.
namespace UndoDataRelease {

void release(const std::vector<RangeVector *> &lists,
             const std::vector<OverlayJournal *> &journals);

} // namespace UndoDataRelease
