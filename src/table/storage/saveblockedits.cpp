/*
 * Gathers a block's edited cells into one array ordered by line, then column, with offsets marking
 * each line's run, so that a lookup searches that run alone.
 */
#include "table/storage/saveblockedits.h"

#include <algorithm>

void SaveBlockEdits::gather(const OverlayRowIndex &index, int firstLine,
                            const std::vector<int> &rawRows)
{
    first = firstLine;
    index.entriesOfRows(rawRows, entries);
    lineStarts.assign(rawRows.size() + 1, 0);
    // Entries come sorted by line: count each line's, then sum the counts into starts.
    for (const OverlayRowIndex::RowEntry &entry : entries)
        ++lineStarts[std::size_t(entry.slot) + 1];
    // Counts of 2, 0 and 1 become starts 0, 2, 2, 3; equal neighbours mean an unedited line.
    for (std::size_t i = 1; i < lineStarts.size(); ++i)
        lineStarts[i] += lineStarts[i - 1];
}

quint32 SaveBlockEdits::lookup(int line, int rawCol) const
{
    // No range check here: the line must be one that holds() accepts.
    const std::size_t at = std::size_t(line - first);
    const auto begin = entries.begin() + lineStarts[at];
    const auto end = entries.begin() + lineStarts[at + 1];
    if (begin == end)
        return CellOverlay::noEntry;
    const auto found
        = std::lower_bound(begin, end, rawCol,
                           [](const OverlayRowIndex::RowEntry &e, int col) { return e.col < col; });
    // The search may stop at a later column, which is no match.
    return found != end && found->col == rawCol ? found->index : CellOverlay::noEntry;
}
