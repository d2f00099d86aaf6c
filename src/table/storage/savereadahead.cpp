#include "table/storage/savereadahead.h"

#include "table/storage/saveblockedits.h"
#include "table/storage/sourcewindow.h"
#include "table/storage/storagereadhold.h"
#include "table/storage/streameditdatacontainer.h"

namespace SaveReadAhead {

void holdFor(const AbstractDataContainer *store, const std::function<void()> &build)
{
    const StorageReadHold hold(store);
    const SourceWindow window(store);
    const SaveBlockEdits edits(store);
    build();
}

void rows(const AbstractDataContainer *store, int first, int end, const std::vector<int> &leftOut)
{
    const auto *editable = dynamic_cast<const EditableDataContainer *>(store);
    if (!editable || first >= end)
        return;
    if (SaveBlockEdits *edits = SaveBlockEdits::activeFor(store); edits && editable->saveRowIndex) {
        // Left-out rows are taken too: they cost nothing, and the lines keep their indexes.
        std::vector<int> rawRows(std::size_t(end - first));
        for (int line = first; line < end; ++line) {
            const int rawRow = editable->rowMapping.mapOrSelf(line);
            rawRows[std::size_t(line - first)]
                = rawRow >= 0 && rawRow < editable->loadedRowCount ? rawRow : -1;
        }
        edits->gather(*editable->saveRowIndex, first, rawRows);
    }
    if (const auto *stream = dynamic_cast<const StreamEditDataContainer *>(store))
        stream->readAheadRows(first, end, leftOut);
}

} // namespace SaveReadAhead
