#pragma once

#include <optional>
#include <vector>

// One band of rows (or of columns) that fits on one printed page.
struct PrintBand
{
    int first = 0; // of a contiguous band; 0 in a band that lists its indices
    int end = 0;   // one past the last section of a contiguous band
    int extent = 0;
    // The sections in print order; a contiguous band leaves it empty until its page is painted.
    std::vector<int> indices;
    // A single section at least as large as the available size; its extent is then that size.
    bool oversized = false;
};

namespace PrintLayout {

// Cuts sections into bands of at most `available` device pixels. sizes[i] is the printed size
// of section i. Without `selected`, the sections start .. sizes.size() - 1 are taken in order;
// with it, only the listed sections (sorted, unique) at or after `start`.
std::vector<PrintBand> bands(const std::vector<int> &sizes, int available, int start,
                             const std::optional<std::vector<int>> &selected = std::nullopt);

} // namespace PrintLayout
