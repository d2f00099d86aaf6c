#pragma once

#include <vector>

class AbstractDataContainer;

// What a block of a save reads before it builds its lines: a storage that reads its cells
// from its file reads the rows of the block into the thread's SourceWindow first, in file
// order, since after a sort each row would otherwise be a jump of its own. Nothing for the
// other storages.
namespace SaveReadAhead {

// The rows first .. end - 1 of store, without those in leftOut (sorted ascending).
void rows(const AbstractDataContainer *store, int first, int end, const std::vector<int> &leftOut);

} // namespace SaveReadAhead
