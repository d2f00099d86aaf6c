#pragma once

#include "table/storage/editabledatacontainer.h"

#include <cstddef>
#include <vector>

// Commits a round of prepared writes of the loaded area on the pool, each task owning whole
// overlay blocks, leaving what committing them one after another in order leaves: the same
// cells, column statistics, journal and value slots.
class ParallelCellCommit
{
public:
    using Writes = std::vector<EditableDataContainer::PreparedCellWrite>;
    // Below this many writes a round costs more to split than it gains.
    static constexpr std::size_t defaultMinimumWrites = 8192;

    explicit ParallelCellCommit(EditableDataContainer &container,
                                std::size_t minimumWrites = defaultMinimumWrites)
        : c(container)
        , minimumWrites(minimumWrites)
    { }

    // The writes of lists, list after list. False, with nothing changed, when they are left to
    // commitCellWrite: fewer than the minimum, no open batch, a cell outside the loaded area or
    // written twice, or too little index space left.
    bool commit(const std::vector<Writes *> &lists);

private:
    EditableDataContainer &c;
    std::size_t minimumWrites;
};
