#include "table/storage/overlayrowindex.h"

#include "core/threadpool.h"

#include <algorithm>
#include <array>

namespace {

constexpr int band = CellOverlay::blockSize;
constexpr int wordBits = 64;

// The overlay blocks of one band of rows: keys [first, end) of the sorted keys.
struct BandKeys
{
    int band = 0;
    std::size_t first = 0;
    std::size_t end = 0;
};

} // namespace

OverlayRowIndex::OverlayRowIndex(const CellOverlay &overlay, const std::vector<CharVec> &values,
                                 int rowLimit, int colLimit)
{
    if (rowLimit <= 0 || colLimit <= 0 || overlay.isEmpty())
        return;
    build(overlay, values, overlay.blockKeys(), rowLimit, colLimit);
}

void OverlayRowIndex::build(const CellOverlay &overlay, const std::vector<CharVec> &values,
                            const std::vector<quint64> &keys, int rowLimit, int colLimit)
{
    rows = rowLimit;
    // Keys sort by band of rows first, so each band's blocks lie together.
    std::vector<BandKeys> bands;
    for (std::size_t at = 0; at < keys.size();) {
        const int keyBand = int(keys[at] >> 32);
        std::size_t end = at;
        while (end < keys.size() && int(keys[end] >> 32) == keyBand)
            ++end;
        if (qint64(keyBand) * band < rowLimit)
            bands.push_back({ keyBand, at, end });
        at = end;
    }
    editedBits.assign(std::size_t(rowLimit - 1) / wordBits + 1, 0);
    // What one piece of consecutive bands gives: its entries row after row, and per edited row
    // where its entries begin among them.
    struct Piece
    {
        std::vector<Entry> entries;
        std::vector<std::size_t> rowStarts;
    };
    const int pieceCount = ThreadPool::blockCount(bands.size(), 8);
    std::vector<Piece> pieces(std::size_t(std::max(pieceCount, 1)));
    // Each band owns its own words of editedBits, so the pieces write them side by side.
    ThreadPool::runBlocksRethrowing(pieceCount, [&](int pieceIndex) {
        Piece &piece = pieces[std::size_t(pieceIndex)];
        const std::size_t from = bands.size() * std::size_t(pieceIndex) / std::size_t(pieceCount);
        const std::size_t to = bands.size() * std::size_t(pieceIndex + 1) / std::size_t(pieceCount);
        struct Cell
        {
            int row;
            int col;
            quint32 index;
        };
        std::vector<Cell> cells;
        std::vector<Cell> byRow;
        std::array<int, band + 1> rowCounts {};
        for (std::size_t b = from; b < to; ++b) {
            const BandKeys &keysOfBand = bands[b];
            cells.clear();
            for (std::size_t k = keysOfBand.first; k < keysOfBand.end; ++k) {
                overlay.forEachBlockEntry(keys[k], [&](quint32 cellKey, quint32 index) {
                    const int row = CellOverlay::rowOf(keys[k], cellKey);
                    const int col = CellOverlay::colOf(keys[k], cellKey);
                    if (row < rowLimit && col < colLimit && index != CellOverlay::noEntry)
                        cells.push_back({ row % band, col, index });
                });
            }
            // The band's blocks come by column, and a grid's entries by column too: sorted by
            // row, stably, they come by row and by block, each row's cells of a hashed block
            // in no order until its run is sorted by column below.
            rowCounts.fill(0);
            for (const Cell &cell : cells)
                ++rowCounts[std::size_t(cell.row) + 1];
            for (std::size_t r = 1; r < rowCounts.size(); ++r)
                rowCounts[r] += rowCounts[r - 1];
            byRow.resize(cells.size());
            for (const Cell &cell : cells)
                byRow[std::size_t(rowCounts[std::size_t(cell.row)]++)] = cell;
            const auto byCol = [](const Cell &a, const Cell &b) { return a.col < b.col; };
            for (std::size_t from = 0; from < byRow.size();) {
                std::size_t to = from + 1;
                while (to < byRow.size() && byRow[to].row == byRow[from].row)
                    ++to;
                if (to - from > 1
                    && !std::is_sorted(byRow.begin() + std::ptrdiff_t(from),
                                       byRow.begin() + std::ptrdiff_t(to), byCol))
                    std::sort(byRow.begin() + std::ptrdiff_t(from),
                              byRow.begin() + std::ptrdiff_t(to), byCol);
                from = to;
            }
            const int firstRow = keysOfBand.band * band;
            for (std::size_t i = 0; i < byRow.size(); ++i) {
                if (i == 0 || byRow[i].row != byRow[i - 1].row) {
                    const int row = firstRow + byRow[i].row;
                    piece.rowStarts.push_back(piece.entries.size());
                    editedBits[std::size_t(row) / wordBits] |= quint64(1) << (row % wordBits);
                }
                const quint32 index = byRow[i].index;
                const CharVec *value = index < values.size() ? &values[index] : nullptr;
                piece.entries.push_back({ byRow[i].col, index, value ? value->data() : nullptr,
                                          value ? qint64(value->size()) : 0 });
            }
        }
    });
    std::size_t entryCount = 0;
    std::size_t editedRows = 0;
    for (const Piece &piece : pieces) {
        entryCount += piece.entries.size();
        editedRows += piece.rowStarts.size();
    }
    entries.reserve(entryCount);
    rowStarts.reserve(editedRows + 1);
    for (const Piece &piece : pieces) {
        for (const std::size_t start : piece.rowStarts)
            rowStarts.push_back(entries.size() + start);
        entries.insert(entries.end(), piece.entries.begin(), piece.entries.end());
    }
    rowStarts.push_back(entries.size());
    ranksBefore.resize(editedBits.size());
    quint32 rank = 0;
    for (std::size_t w = 0; w < editedBits.size(); ++w) {
        ranksBefore[w] = rank;
        rank += quint32(__builtin_popcountll(editedBits[w]));
    }
}

bool OverlayRowIndex::editedRow(int row, std::size_t &rank) const
{
    if (row < 0 || row >= rows)
        return false;
    const std::size_t word = std::size_t(row) / wordBits;
    const quint64 bit = quint64(1) << (row % wordBits);
    if (!(editedBits[word] & bit))
        return false;
    rank = ranksBefore[word] + std::size_t(__builtin_popcountll(editedBits[word] & (bit - 1)));
    return true;
}

void OverlayRowIndex::entriesOfRows(const std::vector<int> &rawRows,
                                    std::vector<RowEntry> &out) const
{
    out.clear();
    if (entries.empty())
        return;
    // The rows of a sorted table lie anywhere in the index: their bits are asked for all
    // together first, then the starts of the edited ones, then their entries, so that the
    // misses overlap instead of each row waiting for its own three times over.
    thread_local std::vector<std::pair<std::size_t, std::size_t>> edited;
    edited.clear();
    for (const int row : rawRows) {
        if (row >= 0 && row < rows) {
            __builtin_prefetch(editedBits.data() + row / wordBits);
            __builtin_prefetch(ranksBefore.data() + row / wordBits);
        }
    }
    for (std::size_t slot = 0; slot < rawRows.size(); ++slot) {
        std::size_t rank = 0;
        if (editedRow(rawRows[slot], rank)) {
            __builtin_prefetch(rowStarts.data() + rank);
            edited.emplace_back(slot, rank);
        }
    }
    for (const auto &[slot, rank] : edited)
        __builtin_prefetch(entries.data() + rowStarts[rank]);
    for (const auto &[slot, rank] : edited) {
        for (std::size_t at = rowStarts[rank]; at < rowStarts[rank + 1]; ++at)
            out.push_back({ int(slot), entries[at].col, entries[at].index, entries[at].data,
                            entries[at].size });
    }
}
