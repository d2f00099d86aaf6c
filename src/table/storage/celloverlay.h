#pragma once

#include "core/charvec.h"

#include <QtGlobal>

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The record of one batch of overlay changes: for every block the batch touched, the block's
// extents and representation before its first change, and for every cell the overlay index it
// had before its first change, in the order the cells were first changed.
struct OverlayJournal
{
    struct Entry
    {
        qint32 cellKey = 0;
        quint32 previousIndex = 0xFFFFFFFFu;
    };
    struct Record
    {
        quint64 blockKey = 0;
        qint32 rowExtent = 0;
        qint32 colExtent = 0;
        bool thin = false;
        std::vector<Entry> entries;
    };

    std::vector<Record> records;

    bool isEmpty() const { return records.empty(); }
};

// Cells of one overlay block, a bit each: per column offset, a bit per row offset, a column's
// bits made when it is first met.
struct BlockCellBits
{
    std::vector<std::vector<quint64>> columns;
    // True the first time a cell is asked for.
    bool insert(quint32 cellKey);
};

// Overlay indexes of edited cells of the loaded area, in blocks of 1024 x 1024 raw cells.
// A block is either a column-major grid sized to the cells used, or, when only a few slots of
// a large grid would be used, a hash of its used cells. Changes go straight into the blocks;
// inside a batch, a block that loses cells keeps its form and its extents until the outermost
// batch ends, which then settles only the blocks the batch touched. So closing a batch of
// millions of changes costs a few steps per touched block, not a step per changed cell.
class CellOverlay
{
    struct Block;
    // The cells of one block a batch has journaled.
    using JournaledCells = BlockCellBits;

public:
    static constexpr quint32 noEntry = 0xFFFFFFFFu;
    static constexpr int blockSize = 1024;
    // Grids up to this many slots (16 KiB) are always dense.
    static constexpr quint64 denseAlwaysSlots = 4096;
    // A dense grid turns thin when fewer than one slot in this many is used; a thin block
    // turns dense when at least one slot in thinToDenseRatio is used. The gap keeps a block
    // from switching back and forth.
    static constexpr quint64 denseToThinRatio = 32;
    static constexpr quint64 thinToDenseRatio = 8;

    struct BlockState
    {
        bool exists = false;
        int rowExtent = 0;
        int colExtent = 0;
        bool thin = false;
        quint32 usedCount = 0;
    };

    static quint64 blockKey(int row, int col)
    {
        return (quint64(quint32(row) / blockSize) << 32) | (quint32(col) / blockSize);
    }
    static quint32 cellKey(int row, int col)
    {
        return (quint32(row) % blockSize) + (quint32(col) % blockSize) * blockSize;
    }
    static int rowOf(quint64 blockKey, quint32 cellKey)
    {
        return int(quint32(blockKey >> 32) * blockSize + cellKey % blockSize);
    }
    static int colOf(quint64 blockKey, quint32 cellKey)
    {
        return int(quint32(blockKey) * blockSize + cellKey / blockSize);
    }

    // The cell's overlay index, or noEntry.
    quint32 lookup(int row, int col) const
    {
        if (row < 0 || col < 0)
            return noEntry;
        const auto found = blocks.find(blockKey(row, col));
        return found == blocks.end() ? noEntry : entryIn(found->second, row, col);
    }

    // The block a walk last looked in. Neighbouring cells mostly share a block, so a walk
    // that keeps its cursor finds the block once per 1024 rows instead of once per cell. A
    // cursor serves only while the overlay does not change.
    class Cursor
    {
        friend class CellOverlay;
        quint64 key = ~quint64(0);
        const Block *block = nullptr;
    };

    // The same as lookup, remembering the cell's block in cursor.
    quint32 lookup(int row, int col, Cursor &cursor) const
    {
        if (row < 0 || col < 0)
            return noEntry;
        const quint64 bk = blockKey(row, col);
        if (bk != cursor.key) {
            const auto found = blocks.find(bk);
            cursor.key = bk;
            cursor.block = found == blocks.end() ? nullptr : &found->second;
        }
        return cursor.block ? entryIn(*cursor.block, row, col) : noEntry;
    }

    // noEntry removes the cell's entry. False (nothing changed) for a negative coordinate.
    bool set(int row, int col, quint32 index);
    // Points the cell at the value about to be appended as the valueCount-th one. Refused
    // (false, nothing changed) when that position would be noEntry or beyond: the index
    // space is exhausted.
    bool setNewIndex(int row, int col, std::size_t valueCount);
    // lookup for the thread that writes: remembers the block for the writes that follow, so
    // it must not run beside other calls.
    quint32 lookupForWrite(int row, int col);

    // Exclusive write access to one block, so that a batch commit may write different blocks
    // on different threads: opened and closed on the thread that writes, used on any one
    // thread between, while nothing else reads or changes the overlay. Changes are journaled
    // as set would journal them.
    class BlockWrite
    {
    public:
        quint32 lookup(quint32 cellKey) const { return entryIn(*block, cellKey); }
        // set for a cell of this block; order ranks the change among all changes of the
        // writes closed together, which orders the journal's new records.
        void set(quint32 cellKey, quint32 index, quint64 order);
        // Replaces the index of a cell set in this write, without journaling: a placeholder
        // made the block's shape, the final index comes later.
        void place(quint32 cellKey, quint32 index);

    private:
        friend class CellOverlay;
        quint64 key = 0;
        Block *block = nullptr;
        bool created = false;
        // A record of the open batch, or null when the block's first change makes one.
        OverlayJournal::Record *record = nullptr;
        JournaledCells *journaled = nullptr;
        OverlayJournal::Record ownRecord;
        JournaledCells ownJournaled;
        quint64 firstChange = ~quint64(0);
    };
    // Inside a batch only; the block is made when missing, and dropped again at the close when
    // its write left it empty.
    BlockWrite openBlockWrite(quint64 blockKey);
    void closeBlockWrites(std::vector<BlockWrite> &writes);

    // The column's entries as (raw row, overlay index), rows ascending.
    std::vector<std::pair<int, quint32>> columnEntries(int col) const;

    void beginBatch();
    // Closes one batch level. Records, when given, are restored: each recorded cell gets its
    // recorded index and each recorded block its recorded extents and representation. The
    // restore's own changes are journaled like any others, so the returned journal takes a
    // later redo back to the layout before this batch. Returns the journal of the batch when
    // the outermost level closes, else an empty journal.
    OverlayJournal endBatch(const OverlayJournal &records = OverlayJournal());
    // Undo and redo: the caller has written the cells back inside an open batch. Where a
    // cell's current value and its recorded index differ, the bytes move to the recorded
    // index, and the batch closes restoring the journal. Returns the closed batch's journal.
    OverlayJournal applyJournal(const OverlayJournal &journal, std::vector<CharVec> &values);
    // Settles the blocks changed so far (after restoring records, when given), as the end of
    // the outermost batch would.
    void compact(const OverlayJournal &records = OverlayJournal());

    int batchDepth() const { return depth; }
    bool isEmpty() const { return blocks.empty(); }
    void clear();
    // The settled blocks of another overlay; no pending changes, journal or open batch.
    void adoptSettled(const CellOverlay &other);

    BlockState blockState(quint64 blockKey) const;
    std::vector<quint64> blockKeys() const;

    // Recovery state
    // Adds a settled block from a column-major grid of rowExtent x colExtent slots (noEntry
    // for an empty one), held as the overlay would hold it after its own edits. False, with
    // nothing changed, inside a batch, for a key already present or outside the index space,
    // extents outside 1 to 1024, a grid of another size, or a grid without any index.
    bool insertDenseBlock(quint64 blockKey, int rowExtent, int colExtent,
                          const std::vector<quint32> &grid);
    // The used slots of a settled block as (cell key, index), cell keys ascending: column by
    // column, and within a column by ascending row.
    std::vector<std::pair<quint32, quint32>> blockEntries(quint64 blockKey) const;
    // End of recovery state

    // Calls visit(cell key, index) for each used slot of a settled block, allocating nothing:
    // a grid's by ascending cell key, a hash's in no order.
    template<typename Visit> void forEachBlockEntry(quint64 blockKey, Visit &&visit) const
    {
        const auto found = blocks.find(blockKey);
        if (found != blocks.end())
            forEachUsed(found->second, visit);
    }

private:
    struct Block
    {
        int rowExtent = 0;
        int colExtent = 0;
        quint32 used = 0;
        bool thin = false;
        std::vector<std::vector<quint32>> grid;
        std::unordered_map<quint32, quint32> cells;
    };
    struct Restore
    {
        int rowExtent = 0;
        int colExtent = 0;
        bool thin = false;
    };
    using CellMap = std::unordered_map<quint32, quint32>;

    template<typename Visit> static void forEachUsed(const Block &block, Visit &&visit)
    {
        if (block.thin) {
            for (const auto &[ck, index] : block.cells)
                visit(ck, index);
            return;
        }
        for (std::size_t co = 0; co < block.grid.size(); ++co) {
            const std::vector<quint32> &column = block.grid[co];
            for (std::size_t ro = 0; ro < column.size(); ++ro) {
                if (column[ro] != noEntry)
                    visit(quint32(ro + co * blockSize), column[ro]);
            }
        }
    }

    static quint32 entryIn(const Block &block, quint32 ck)
    {
        const int ro = int(ck % blockSize);
        const int co = int(ck / blockSize);
        if (ro >= block.rowExtent || co >= block.colExtent)
            return noEntry;
        if (!block.thin)
            return block.grid[std::size_t(co)][std::size_t(ro)];
        const auto cell = block.cells.find(ck);
        return cell == block.cells.end() ? noEntry : cell->second;
    }
    static quint32 entryIn(const Block &block, int row, int col)
    {
        return entryIn(block, cellKey(row, col));
    }

    // The block a run of changes last wrote to, so that a bulk write looks each block up
    // once per run of its cells instead of a few times per cell. A block's address holds
    // until it is erased; a copy of the overlay starts without it.
    struct WriteCache
    {
        quint64 key = ~quint64(0);
        Block *block = nullptr;
        WriteCache() = default;
        WriteCache(const WriteCache &) { }
        WriteCache &operator=(const WriteCache &)
        {
            key = ~quint64(0);
            block = nullptr;
            return *this;
        }
    };
    // The existing block under blockKey, or null; remembered in writeCache.
    Block *blockForWrite(quint64 blockKey);

    void change(int row, int col, quint32 index, quint32 current);
    // The part of a change inside its block, which exists unless index is noEntry.
    static void changeBlock(Block &block, quint32 cellKey, quint32 index);
    std::size_t journalRecord(quint64 blockKey);
    void applyRecords(const OverlayJournal &records);
    void markUnsettled(quint64 blockKey);
    void settle();
    void settleBlock(quint64 blockKey, const Restore *restore);
    static void grow(Block &block, quint32 cellKey);
    static bool preferThin(const Block &block);
    static void resize(Block &block, int rows, int cols);
    static void put(Block &block, quint32 cellKey, quint32 index);
    static void toThin(Block &block);
    static void toDense(Block &block);

    std::unordered_map<quint64, Block> blocks;
    WriteCache writeCache;
    // Blocks changed since they were last settled; lastUnsettled spares a bulk write the
    // lookup for each of a block's cells after its first.
    std::unordered_set<quint64> unsettled;
    quint64 lastUnsettled = ~quint64(0);
    // Extents and forms a restore asked for, applied when the blocks are settled.
    std::unordered_map<quint64, Restore> pendingRestores;
    std::vector<OverlayJournal::Record> journal;
    std::vector<JournaledCells> journaled;
    std::unordered_map<quint64, std::size_t> journalIndex;
    // The journal record the last change went to, for the same reason as lastUnsettled.
    quint64 lastJournalKey = ~quint64(0);
    std::size_t lastJournalRecord = 0;
    int depth = 0;
};
