#pragma once

#include "core/utilities_references.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// The blocks whose hiding is disabled hold user numbers; what hides or marks sections needs
// them as data indexes.
namespace HiddenDisabledBlocks {

using Intervals = std::vector<std::pair<qint64, qint64>>;

// Sorted, merged data-index intervals. A block may span the whole int range, so it is never
// expanded into its numbers.
Intervals mergedDataBlocks(const IntPairVec &blocks, int offset);
bool contains(const Intervals &merged, int index);

} // namespace HiddenDisabledBlocks
