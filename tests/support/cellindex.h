#pragma once

#include "table/storage/editabledatacontainer.h"

#include <vector>

// Where the loaded cells of a table lie, as its storage indexed them: what two loads of one
// file must agree on, entry by entry.
struct CellIndex
{
    std::vector<quint32> offsets;
    std::vector<quint32> rowFirsts;
    std::vector<qint64> blockFirsts;
    std::vector<qint64> bases;

    CellIndex() = default;
    explicit CellIndex(const EditableDataContainer &container)
        : offsets(container.cellOffsets.offsets.begin(), container.cellOffsets.offsets.end())
        , rowFirsts(container.cellOffsets.rowFirsts.begin(), container.cellOffsets.rowFirsts.end())
        , blockFirsts(container.cellOffsets.blockFirsts)
        , bases(container.blockBases)
    { }

    bool operator==(const CellIndex &) const = default;
};
