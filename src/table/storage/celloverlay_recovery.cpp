// Whole blocks in and out of the overlay, for the recovery state of a container.

#include "table/storage/celloverlay.h"

#include <algorithm>

namespace {

// Raw indexes are non-negative ints, so a block index never reaches 2^31 / 1024.
constexpr quint32 blocksPerSide = 0x80000000u / CellOverlay::blockSize;

} // namespace

bool CellOverlay::insertDenseBlock(quint64 key, int rowExtent, int colExtent,
                                   const std::vector<quint32> &grid)
{
    if (depth > 0 || quint32(key >> 32) >= blocksPerSide || quint32(key) >= blocksPerSide)
        return false;
    if (rowExtent < 1 || rowExtent > blockSize || colExtent < 1 || colExtent > blockSize)
        return false;
    if (grid.size() != std::size_t(rowExtent) * std::size_t(colExtent))
        return false;
    if (blocks.find(key) != blocks.end())
        return false;
    const auto used = std::size_t(
        std::count_if(grid.begin(), grid.end(), [](quint32 slot) { return slot != noEntry; }));
    if (used == 0)
        return false;

    Block block;
    block.rowExtent = rowExtent;
    block.colExtent = colExtent;
    block.used = quint32(used);
    // A freshly built block gets the representation the edits would give it, so a snapshot
    // with a few cells in a large block never grows into a full grid in memory.
    block.thin = true;
    block.thin = preferThin(block);
    if (block.thin) {
        block.cells.reserve(used);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (grid[i] != noEntry) {
                const quint32 co = quint32(i / std::size_t(rowExtent));
                const quint32 ro = quint32(i % std::size_t(rowExtent));
                block.cells.emplace(ro + co * blockSize, grid[i]);
            }
        }
    } else {
        block.grid.resize(std::size_t(colExtent));
        for (int co = 0; co < colExtent; ++co) {
            const auto first = grid.begin() + std::ptrdiff_t(co) * rowExtent;
            block.grid[std::size_t(co)].assign(first, first + rowExtent);
        }
    }
    blocks.emplace(key, std::move(block));
    return true;
}

std::vector<std::pair<quint32, quint32>> CellOverlay::blockEntries(quint64 key) const
{
    std::vector<std::pair<quint32, quint32>> entries;
    const auto found = blocks.find(key);
    if (found == blocks.end())
        return entries;
    const Block &block = found->second;
    entries.reserve(block.used);
    forEachUsed(block, [&](quint32 ck, quint32 index) { entries.emplace_back(ck, index); });
    if (block.thin)
        std::sort(entries.begin(), entries.end());
    return entries;
}
