#include "core/cellblocks.h"

#include <algorithm>

namespace {

qint64 cellKey(int row, int col)
{
    return (qint64(row) << 32) | qint64(quint32(col));
}

int rowOf(qint64 key)
{
    return int(key >> 32);
}

int colOf(qint64 key)
{
    return int(quint32(key & 0xffffffff));
}

// A rectangle still open at its bottom: the next row may extend it.
struct OpenBlock
{
    int firstRow;
    int lastRow;
    int firstCol;
    int lastCol;
};

} // namespace

void CellBlocks::add(int row, int col)
{
    cells.push_back(cellKey(row, col));
}

RangeVector CellBlocks::take(int indexType)
{
    RangeVector out;
    if (cells.empty())
        return out;
    const qint64 first = cells.front();
    // Matches come in row order already; only another order pays for the sort.
    if (!std::is_sorted(cells.begin(), cells.end()))
        std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    // Ranges are large: the blocks are ordered as small records and each Range built once.
    std::vector<OpenBlock> closed;
    const auto close = [&](const OpenBlock &block) { closed.push_back(block); };
    // The blocks that end on the row before, and those that end on this one, both left to
    // right, so that each run of a row finds the block above it by walking both lists once.
    std::vector<OpenBlock> above;
    std::vector<OpenBlock> current;
    std::size_t i = 0;
    while (i < cells.size()) {
        const int row = rowOf(cells[i]);
        std::size_t next = 0;
        while (i < cells.size() && rowOf(cells[i]) == row) {
            const int runStart = colOf(cells[i]);
            int runEnd = runStart;
            ++i;
            while (i < cells.size() && rowOf(cells[i]) == row && colOf(cells[i]) == runEnd + 1) {
                ++runEnd;
                ++i;
            }
            while (next < above.size() && above[next].firstCol < runStart)
                close(above[next++]);
            if (next < above.size() && above[next].lastRow == row - 1
                && above[next].firstCol == runStart && above[next].lastCol == runEnd) {
                OpenBlock block = above[next++];
                block.lastRow = row;
                current.push_back(block);
            } else {
                current.push_back({ row, row, runStart, runEnd });
            }
        }
        while (next < above.size())
            close(above[next++]);
        above.swap(current);
        current.clear();
    }
    for (const OpenBlock &block : above)
        close(block);
    std::vector<qint64>().swap(cells);

    // No two blocks share a top-left cell, so the order is the same whatever the sort.
    const auto byStart = [](const OpenBlock &a, const OpenBlock &b) {
        return a.firstRow != b.firstRow ? a.firstRow < b.firstRow : a.firstCol < b.firstCol;
    };
    if (!std::is_sorted(closed.begin(), closed.end(), byStart))
        std::sort(closed.begin(), closed.end(), byStart);
    out.reserve(closed.size());
    for (const OpenBlock &block : closed)
        out.emplace_back(block.firstRow, block.firstCol, block.lastRow, block.lastCol, indexType);
    std::vector<OpenBlock>().swap(closed);
    const Range firstCell(rowOf(first), colOf(first), indexType);
    for (Range &range : out) {
        if (range.contains(firstCell)) {
            range.setMainCell(firstCell);
            break;
        }
    }
    return out;
}
