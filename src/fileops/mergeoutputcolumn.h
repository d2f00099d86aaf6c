#pragma once

#include <QString>

#include <utility>
#include <vector>

// One column of a merged table and the source columns that feed it.
struct MergeOutputColumn
{
    QString name;
    bool isKey = false;
    // Conflict resolution over every source column, rather than the text of the single one.
    bool resolveValues = false;
    // (loaded-source index, column index), in the order they were found; empty for keys.
    std::vector<std::pair<int, int>> sourceColumns;
};
