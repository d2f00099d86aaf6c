#pragma once

#include <optional>
#include <vector>

// The view's description of section sizes: heights and widths of listed sections plus the
// optional limits and auto-fit switches. Kept below the view so that its undo command can hold
// one; two states that compare equal describe no change.
struct ResizeRowsColsState
{
    std::vector<int> rowIndexes;
    std::vector<int> rowSizes;
    std::vector<int> colIndexes;
    std::vector<int> colSizes;
    std::optional<int> maxRowHeight;
    std::optional<int> maxColWidth;
    std::optional<int> minRowHeight;
    std::optional<int> minColWidth;
    std::optional<bool> autoFitRowHeight;
    std::optional<bool> autoFitColWidth;

    bool operator==(const ResizeRowsColsState &other) const = default;
};
