/*
 * Sets up what building a block of save lines needs and passes its read-ahead to the storage,
 * which does work here only when it is a StreamEditDataContainer; for other storages both
 * read-ahead calls return having read nothing.
 */
#include "table/storage/savereadahead.h"

#include "table/storage/saveblockedits.h"
#include "table/storage/sourcewindow.h"
#include "table/storage/storagereadhold.h"
#include "table/storage/streameditdatacontainer.h"

namespace SaveReadAhead {

void holdFor(const AbstractDataContainer *store, const std::function<void()> &build)
{
    // Locals are destroyed in reverse order, so the edits and the window end before the hold does,
    // also when build throws.
    const StorageReadHold hold(store);
    const SourceWindow window(store);
    const SaveBlockEdits edits(store);
    build();
}

void rows(const AbstractDataContainer *store, int first, int end, const std::vector<int> &leftOut,
          const SaveRowGather *gathered)
{
    if (first >= end)
        return;
    if (const auto *stream = dynamic_cast<const StreamEditDataContainer *>(store))
        stream->readAheadRows(first, end, leftOut, gathered);
}

void rowsOfBlocks(const AbstractDataContainer *store, SaveRowGather &gather, int first, int end,
                  const std::vector<int> &leftOut)
{
    if (first >= end)
        return;
    if (const auto *stream = dynamic_cast<const StreamEditDataContainer *>(store))
        stream->gatherSaveRows(gather, first, end, leftOut);
}

} // namespace SaveReadAhead
