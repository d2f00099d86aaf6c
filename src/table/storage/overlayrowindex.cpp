#include "table/storage/overlayrowindex.h"

#include <algorithm>

OverlayRowIndex::OverlayRowIndex(const CellOverlay &overlay, int rowLimit, int colLimit)
{
    if (rowLimit <= 0 || colLimit <= 0)
        return;
    for (const quint64 key : overlay.blockKeys()) {
        for (const auto &[cellKey, index] : overlay.blockEntries(key)) {
            const int row = CellOverlay::rowOf(key, cellKey);
            const int col = CellOverlay::colOf(key, cellKey);
            if (row < rowLimit && col < colLimit && index != CellOverlay::noEntry)
                entries.push_back({ row, col, index });
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    const std::size_t bands = std::size_t(rowLimit - 1) / CellOverlay::blockSize + 1;
    bandStarts.assign(bands + 1, entries.size());
    // From the back, so that a band without entries starts where the next one does.
    for (std::size_t at = entries.size(); at-- > 0;)
        bandStarts[std::size_t(entries[at].row) / CellOverlay::blockSize] = at;
    for (std::size_t band = bands; band-- > 0;)
        bandStarts[band] = std::min(bandStarts[band], bandStarts[band + 1]);
}

void OverlayRowIndex::entriesOfRows(const std::vector<int> &rawRows,
                                    std::vector<RowEntry> &out) const
{
    out.clear();
    if (entries.empty())
        return;
    for (std::size_t slot = 0; slot < rawRows.size(); ++slot) {
        const int row = rawRows[slot];
        const std::size_t band = std::size_t(row) / CellOverlay::blockSize;
        if (row < 0 || band + 1 >= bandStarts.size())
            continue;
        const auto end = entries.begin() + std::ptrdiff_t(bandStarts[band + 1]);
        auto at = std::lower_bound(entries.begin() + std::ptrdiff_t(bandStarts[band]), end, row,
                                   [](const Entry &e, int r) { return e.row < r; });
        for (; at != end && at->row == row; ++at)
            out.push_back({ int(slot), at->col, at->index });
    }
}
