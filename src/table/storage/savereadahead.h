#pragma once

#include <functional>
#include <vector>

class AbstractDataContainer;
class SaveRowGather;

// What a block of a save holds and reads before it builds its lines. A storage that reads its
// cells from its file reads the rows of the block into the thread's SourceWindow first, in
// file order, since after a sort each row would otherwise be a jump of its own. Nothing for
// the other storages.
namespace SaveReadAhead {

// Runs build inside what a block holds for its whole length: the storage's read lock, a window
// over its file and the block's edits.
void holdFor(const AbstractDataContainer *store, const std::function<void()> &build);

// The rows first .. end - 1 of store, without those in leftOut (sorted ascending); called
// inside holdFor. Rows that gathered holds are read from it.
void rows(const AbstractDataContainer *store, int first, int end, const std::vector<int> &leftOut,
          const SaveRowGather *gathered = nullptr);

// Before the blocks of the rows first .. end - 1 are built: gathers, once for many blocks, the
// rows a storage that reads its file would otherwise read block by block in scattered reads.
void rowsOfBlocks(const AbstractDataContainer *store, SaveRowGather &gather, int first, int end,
                  const std::vector<int> &leftOut);

} // namespace SaveReadAhead
