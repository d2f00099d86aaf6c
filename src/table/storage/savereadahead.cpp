#include "table/storage/savereadahead.h"

#include "table/storage/streameditdatacontainer.h"

namespace SaveReadAhead {

void rows(const AbstractDataContainer *store, int first, int end, const std::vector<int> &leftOut)
{
    if (const auto *stream = dynamic_cast<const StreamEditDataContainer *>(store))
        stream->readAheadRows(first, end, leftOut);
}

} // namespace SaveReadAhead
