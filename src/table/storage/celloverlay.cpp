/*
 * Keeps a sparse map from table cells to 32-bit indexes in square blocks, each held as a grid of
 * columns (dense) or a hash of cells (thin). A write grows its block's extents at once, while
 * dropping empty blocks and restoring recorded extents wait for settle, which runs after a lone
 * write or when the outermost batch closes. During a batch the first earlier index of a changed
 * cell goes to a journal, which endBatch returns and applyRecords can play back. BlockWrite does
 * this for one block, keeping new journal records aside until closeBlockWrites merges them, so it
 * must be closed before its batch ends.
 */
#include "table/storage/celloverlay.h"

#include <algorithm>

namespace {

constexpr quint32 cellsPerBlock = quint32(CellOverlay::blockSize) * CellOverlay::blockSize;
// Raw indexes are non-negative ints, so a block index never reaches 2^31 / 1024.
constexpr quint32 blocksPerSide = 0x80000000u / CellOverlay::blockSize;

bool validBlockKey(quint64 key)
{
    // The block's row number is in the upper 32 bits and its column number in the lower. With
    // blocks of 1024, cell (2050, 3) is in block row 2, block column 0, at cell key 3 * 1024 + 2 =
    // 3074.
    return quint32(key >> 32) < blocksPerSide && quint32(key) < blocksPerSide;
}

int clampExtent(qint32 extent)
{
    // Recorded extents come in with the caller's journal, and resize allocates by them, so they
    // are brought within one block first.
    return std::clamp(extent, 0, CellOverlay::blockSize);
}

} // namespace

CellOverlay::Block *CellOverlay::blockForWrite(quint64 bk)
{
    // The cache points at an element inside blocks, so the code that erases blocks resets it
    // first.
    if (bk == writeCache.key && writeCache.block)
        return writeCache.block;
    const auto found = blocks.find(bk);
    if (found == blocks.end())
        return nullptr;
    // Only a hit is remembered. A miss leaves the cache alone, so a block created later is still
    // found.
    writeCache.key = bk;
    writeCache.block = &found->second;
    return writeCache.block;
}

quint32 CellOverlay::lookupForWrite(int row, int col)
{
    if (row < 0 || col < 0)
        return noEntry;
    const Block *block = blockForWrite(blockKey(row, col));
    return block ? entryIn(*block, row, col) : noEntry;
}

bool CellOverlay::set(int row, int col, quint32 index)
{
    if (row < 0 || col < 0)
        return false;
    const quint32 current = lookupForWrite(row, col);
    // An unchanged index leaves no trace in the journal or in unsettled. Clearing a cell that has
    // no entry ends here too, and counts as success.
    if (current == index)
        return true;
    change(row, col, index, current);
    // Within a batch this is left to endBatch, so a block emptied and refilled by it is not torn
    // down in between.
    if (depth == 0)
        settle();
    return true;
}

bool CellOverlay::setNewIndex(int row, int col, std::size_t valueCount)
{
    // noEntry marks an unused cell, so it can't serve as an index, and a larger count would be cut
    // short by the cast.
    if (valueCount >= std::size_t(noEntry))
        return false;
    return set(row, col, quint32(valueCount));
}

// Returns true only the first time a cell is seen. Bits are allocated per touched column, 1024 /
// 64 = 16 words each; key 3074 is column 3, row 2, so bit 2 of that column's word 0.
bool BlockCellBits::insert(quint32 ck)
{
    constexpr quint32 blockSize = CellOverlay::blockSize;
    const std::size_t co = ck / blockSize;
    const std::size_t ro = ck % blockSize;
    if (columns.size() <= co)
        columns.resize(co + 1);
    std::vector<quint64> &bits = columns[co];
    if (bits.empty())
        bits.assign(blockSize / 64, 0);
    quint64 &word = bits[ro / 64];
    const quint64 bit = quint64(1) << (ro % 64);
    if (word & bit)
        return false;
    word |= bit;
    return true;
}

void CellOverlay::change(int row, int col, quint32 index, quint32 current)
{
    const quint64 bk = blockKey(row, col);
    const quint32 ck = cellKey(row, col);
    if (depth > 0) {
        // This must come before the block is created or grown, as a new record copies the extents
        // and form the block had before the batch changed it.
        const std::size_t at = journalRecord(bk);
        // Only the first change of a cell in the batch is noted: if it goes from 5 to 8 to 9,
        // undoing the batch needs the 5 alone.
        if (journaled[at].insert(ck))
            journal[at].entries.push_back({ qint32(ck), current });
    }
    markUnsettled(bk);
    Block *existing = blockForWrite(bk);
    // A current entry means the block exists.
    if (!existing && index == noEntry)
        return;
    if (!existing) {
        existing = &blocks.try_emplace(bk).first->second;
        existing->thin = true;
        writeCache.key = bk;
        writeCache.block = existing;
    }
    changeBlock(*existing, ck, index);
}

void CellOverlay::changeBlock(Block &block, quint32 ck, quint32 index)
{
    // Callers come here only with an index that differs from the current one, so a cell being
    // removed is in use and lies inside the grid. The extents stay as they are.
    if (index == noEntry) {
        put(block, ck, noEntry);
        return;
    }
    // Growing comes first because put indexes the grid without a bounds check. It may also turn
    // the block thin, which put then sees.
    grow(block, ck);
    put(block, ck, index);
    // Filled up far enough, a hash would cost more than the grid it stands for.
    if (block.thin && !preferThin(block))
        toDense(block);
}

// Changes only this block and its record; the block map, the list of records and unsettled are
// left to closeBlockWrites.
void CellOverlay::BlockWrite::set(quint32 ck, quint32 index, quint64 order)
{
    const quint32 current = entryIn(*block, ck);
    if (current == index)
        return;
    JournaledCells &cells = record ? *journaled : ownJournaled;
    if (cells.insert(ck))
        (record ? *record : ownRecord).entries.push_back({ qint32(ck), current });
    // The smallest order among the real changes is kept, which later gives the record its place in
    // the journal: changes at 12, 7 and 30 leave 7.
    firstChange = std::min(firstChange, order);
    changeBlock(*block, ck, index);
}

// Bypasses the journal, the used count and the extents, so it suits only a cell that is already in
// use, and an index other than noEntry.
void CellOverlay::BlockWrite::place(quint32 ck, quint32 index)
{
    if (block->thin)
        block->cells[ck] = index;
    else
        block->grid[ck / blockSize][ck % blockSize] = index;
}

CellOverlay::BlockWrite CellOverlay::openBlockWrite(quint64 bk)
{
    Q_ASSERT(depth > 0);
    BlockWrite write;
    write.key = bk;
    const auto recorded = journalIndex.find(bk);
    if (recorded != journalIndex.end()) {
        // These point into the journal's vectors, so no record may be added to them while the
        // write is open.
        write.record = &journal[recorded->second];
        write.journaled = &journaled[recorded->second];
    }
    // The block is created even though nothing may be written to it; closeBlockWrites takes an
    // untouched one out again.
    const auto [found, created] = blocks.try_emplace(bk);
    Block &block = found->second;
    if (created) {
        block.thin = true;
    } else if (!write.record) {
        // What journalRecord would note at the block's first change: nothing changes it
        // before then.
        write.ownRecord.rowExtent = block.rowExtent;
        write.ownRecord.colExtent = block.colExtent;
        write.ownRecord.thin = block.thin;
    }
    write.ownRecord.blockKey = bk;
    write.block = &block;
    write.created = created;
    return write;
}

void CellOverlay::closeBlockWrites(std::vector<BlockWrite> &writes)
{
    std::vector<BlockWrite *> recordsToAdd;
    for (BlockWrite &write : writes) {
        // No change ever lowered the order from its starting value, so there is nothing to journal
        // or settle.
        if (write.firstChange == ~quint64(0)) {
            if (write.created) {
                writeCache = WriteCache();
                blocks.erase(write.key);
            }
            continue;
        }
        unsettled.insert(write.key);
        if (!write.record)
            recordsToAdd.push_back(&write);
    }
    // In the order of the blocks' first changes, as one change after another would add them.
    std::sort(
        recordsToAdd.begin(), recordsToAdd.end(),
        [](const BlockWrite *a, const BlockWrite *b) { return a->firstChange < b->firstChange; });
    for (BlockWrite *write : recordsToAdd) {
        // The position is taken before the push. journal and journaled must grow together, since
        // one position serves both.
        journalIndex.emplace(write->key, journal.size());
        journal.push_back(std::move(write->ownRecord));
        journaled.push_back(std::move(write->ownJournaled));
    }
    lastUnsettled = ~quint64(0);
    lastJournalKey = ~quint64(0);
    writes.clear();
}

void CellOverlay::grow(Block &block, quint32 ck)
{
    // An extent is one past the furthest cell, so key 3074 needs at least 3 rows and 4 columns.
    // Extents never shrink here.
    const int rows = std::max(block.rowExtent, int(ck % blockSize) + 1);
    const int cols = std::max(block.colExtent, int(ck / blockSize) + 1);
    if (rows == block.rowExtent && cols == block.colExtent)
        return;
    // Decided before resizing, so a few far-out cells never allocate a grid.
    const quint64 area = quint64(rows) * quint64(cols);
    // The cell about to be written is counted in. A dense block with one used cell that gets its
    // far corner spans 1024 * 1024 = 1048576 slots for 2 cells, and turns thin if that passes both
    // limits.
    if (!block.thin && area > denseAlwaysSlots
        && (quint64(block.used) + 1) * denseToThinRatio < area)
        toThin(block);
    resize(block, rows, cols);
}

void CellOverlay::markUnsettled(quint64 bk)
{
    // Spares a set lookup for runs of changes in one block. It holds only while the key is in the
    // set, so whoever empties the set resets it.
    if (bk == lastUnsettled)
        return;
    unsettled.insert(bk);
    lastUnsettled = bk;
}

std::size_t CellOverlay::journalRecord(quint64 bk)
{
    // The size test rejects a remembered position that the journal, emptied since, no longer has.
    if (bk == lastJournalKey && lastJournalRecord < journal.size())
        return lastJournalRecord;
    const auto found = journalIndex.find(bk);
    std::size_t at = 0;
    if (found != journalIndex.end()) {
        at = found->second;
    } else {
        // A block that does not exist yet keeps the record's default extents and form.
        OverlayJournal::Record record;
        record.blockKey = bk;
        const auto block = blocks.find(bk);
        if (block != blocks.end()) {
            record.rowExtent = block->second.rowExtent;
            record.colExtent = block->second.colExtent;
            record.thin = block->second.thin;
        }
        at = journal.size();
        journalIndex.emplace(bk, at);
        journal.push_back(std::move(record));
        journaled.emplace_back();
    }
    lastJournalKey = bk;
    lastJournalRecord = at;
    return at;
}

void CellOverlay::applyRecords(const OverlayJournal &records)
{
    // Walked from the back so that, should a block or cell appear twice, the first record of
    // it wins, as the first touch in a batch does.
    for (auto record = records.records.rbegin(); record != records.records.rend(); ++record) {
        if (!validBlockKey(record->blockKey))
            continue;
        // Recorded even if no cell of the block changes, so that the journal of this restore can
        // bring back the present extents and form as well.
        if (depth > 0)
            journalRecord(record->blockKey);
        // Only noted here and applied by settle: resizing before the cells are back could cut off
        // entries still in use.
        pendingRestores[record->blockKey]
            = { clampExtent(record->rowExtent), clampExtent(record->colExtent), record->thin };
    }
    for (auto record = records.records.rbegin(); record != records.records.rend(); ++record) {
        if (!validBlockKey(record->blockKey))
            continue;
        for (auto entry = record->entries.rbegin(); entry != record->entries.rend(); ++entry) {
            if (entry->cellKey < 0 || quint32(entry->cellKey) >= cellsPerBlock)
                continue;
            const int row = rowOf(record->blockKey, quint32(entry->cellKey));
            const int col = colOf(record->blockKey, quint32(entry->cellKey));
            const quint32 current = lookup(row, col);
            // Going through change journals the restore in an open batch, which makes an undo
            // itself reversible.
            if (current != entry->previousIndex)
                change(row, col, entry->previousIndex, current);
        }
    }
}

void CellOverlay::settle()
{
    for (const auto &[bk, restore] : pendingRestores) {
        // Taken out so that the second loop does not choose the form again by fill and override
        // the recorded one.
        unsettled.erase(bk);
        settleBlock(bk, &restore);
    }
    for (const quint64 bk : unsettled)
        settleBlock(bk, nullptr);
    unsettled.clear();
    lastUnsettled = ~quint64(0);
    pendingRestores.clear();
}

void CellOverlay::settleBlock(quint64 bk, const Restore *restore)
{
    const auto found = blocks.find(bk);
    if (found == blocks.end())
        return;
    Block &block = found->second;
    // An empty block goes even when a restore names extents for it, and the cached pointer to it
    // must go first.
    if (block.used == 0) {
        writeCache = WriteCache();
        blocks.erase(found);
        return;
    }
    if (restore) {
        // A restore sets the recorded extents, yet never cuts off a cell that stays in use:
        // after a proper undo there is none outside them, and anything else would be an edit
        // lost.
        int rows = restore->rowExtent;
        int cols = restore->colExtent;
        if (block.rowExtent > rows || block.colExtent > cols) {
            forEachUsed(block, [&](quint32 ck, quint32) {
                rows = std::max(rows, int(ck % blockSize) + 1);
                cols = std::max(cols, int(ck / blockSize) + 1);
            });
        }
        rows = std::max(rows, 1);
        cols = std::max(cols, 1);
        // Turned thin before the resize, so that large recorded extents never allocate a grid only
        // to discard it.
        if (restore->thin && !block.thin)
            toThin(block);
        resize(block, rows, cols);
    }
    // A restored block gets its recorded form back whatever its fill; any other is judged by
    // preferThin.
    const bool wantThin = restore ? restore->thin : preferThin(block);
    if (wantThin != block.thin) {
        if (wantThin)
            toThin(block);
        else
            toDense(block);
    }
}

bool CellOverlay::preferThin(const Block &block)
{
    const quint64 area = quint64(block.rowExtent) * quint64(block.colExtent);
    if (area <= denseAlwaysSlots)
        return false;
    // Each direction has its own ratio. Were it 8, an area of 100 by 100 slots would prefer thin
    // below 1250 used cells.
    const quint64 ratio = block.thin ? thinToDenseRatio : denseToThinRatio;
    return quint64(block.used) * ratio < area;
}

void CellOverlay::resize(Block &block, int rows, int cols)
{
    if (rows == block.rowExtent && cols == block.colExtent)
        return;
    if (block.thin) {
        // A hash has no slots to allocate, so growing it only moves the extents.
        if (rows >= block.rowExtent && cols >= block.colExtent) {
            block.rowExtent = rows;
            block.colExtent = cols;
            return;
        }
        for (auto cell = block.cells.begin(); cell != block.cells.end();) {
            if (int(cell->first % blockSize) >= rows || int(cell->first / blockSize) >= cols)
                cell = block.cells.erase(cell);
            else
                ++cell;
        }
        block.used = quint32(block.cells.size());
    } else {
        const auto countUsed = [](auto first, auto last) {
            return quint32(std::count_if(first, last, [](quint32 v) { return v != noEntry; }));
        };
        // Cells are counted before they are cut off, to keep used exact. Going from 4 rows by 3
        // columns to 2 by 2 counts all of column 2 here, then rows 2 and 3 of the columns that
        // stay.
        for (std::size_t co = std::size_t(cols); co < block.grid.size(); ++co)
            block.used -= countUsed(block.grid[co].begin(), block.grid[co].end());
        if (block.grid.size() > std::size_t(cols))
            block.grid.resize(std::size_t(cols));
        for (std::vector<quint32> &column : block.grid) {
            if (column.size() > std::size_t(rows))
                block.used -= countUsed(column.begin() + rows, column.end());
            column.resize(std::size_t(rows), noEntry);
        }
        if (block.grid.size() < std::size_t(cols))
            block.grid.resize(std::size_t(cols), std::vector<quint32>(std::size_t(rows), noEntry));
    }
    block.rowExtent = rows;
    block.colExtent = cols;
}

void CellOverlay::put(Block &block, quint32 ck, quint32 index)
{
    if (block.thin) {
        if (index == noEntry) {
            block.used -= quint32(block.cells.erase(ck));
            return;
        }
        const auto [cell, inserted] = block.cells.try_emplace(ck, index);
        if (inserted)
            ++block.used;
        else
            cell->second = index;
        return;
    }
    quint32 &slot = block.grid[ck / blockSize][ck % blockSize];
    // Taking the old entry off and adding the new one leaves used unchanged for a replacement, one
    // lower for a removal and one higher for a new cell.
    if (slot != noEntry)
        --block.used;
    if (index != noEntry)
        ++block.used;
    slot = index;
}

void CellOverlay::toThin(Block &block)
{
    CellMap cells;
    cells.reserve(block.used);
    forEachUsed(block, [&](quint32 ck, quint32 index) { cells.emplace(ck, index); });
    block.cells.swap(cells);
    // Swapping with an empty vector frees the grid's memory, where clear would keep the outer
    // capacity.
    std::vector<std::vector<quint32>>().swap(block.grid);
    block.thin = true;
}

void CellOverlay::toDense(Block &block)
{
    block.grid.assign(std::size_t(block.colExtent),
                      std::vector<quint32>(std::size_t(block.rowExtent), noEntry));
    // Relies on each hashed cell lying inside the extents, which grow and resize maintain. used
    // stays the same, as no cell is added or lost.
    for (const auto &[ck, index] : block.cells)
        block.grid[ck / blockSize][ck % blockSize] = index;
    CellMap().swap(block.cells);
    block.thin = false;
}

std::vector<std::pair<int, quint32>> CellOverlay::columnEntries(int col) const
{
    std::vector<std::pair<int, quint32>> result;
    if (col < 0)
        return result;
    const quint32 blockCol = quint32(col) / blockSize;
    const quint32 co = quint32(col) % blockSize;
    std::vector<int> rows;
    for (const auto &[bk, block] : blocks) {
        // The extent test also keeps the grid access below within range.
        if (quint32(bk) != blockCol || int(co) >= block.colExtent)
            continue;
        const int base = int(quint32(bk >> 32) * blockSize);
        if (block.thin) {
            for (const auto &[ck, index] : block.cells) {
                if (ck / blockSize == co)
                    rows.push_back(base + int(ck % blockSize));
            }
        } else {
            const std::vector<quint32> &column = block.grid[co];
            for (std::size_t ro = 0; ro < column.size(); ++ro) {
                if (column[ro] != noEntry)
                    rows.push_back(base + int(ro));
            }
        }
    }
    // Blocks and hashed cells come in no useful order, so the rows are sorted first and their
    // indexes looked up afterwards.
    std::sort(rows.begin(), rows.end());
    result.reserve(rows.size());
    for (const int row : rows)
        result.emplace_back(row, lookup(row, col));
    return result;
}

void CellOverlay::beginBatch()
{
    ++depth;
}

OverlayJournal CellOverlay::endBatch(const OverlayJournal &records)
{
    if (depth <= 0)
        return OverlayJournal();
    // An inner level restores too: its extents and forms wait with the rest of the batch,
    // and the outermost close settles them.
    if (!records.isEmpty())
        applyRecords(records);
    // The depth drops only after applyRecords, which journals just while a batch is open. An inner
    // level returns an empty journal, as its changes belong to the outermost one.
    if (--depth > 0)
        return OverlayJournal();
    settle();
    OverlayJournal result;
    result.records = std::move(journal);
    journal.clear();
    journaled.clear();
    journalIndex.clear();
    lastJournalKey = ~quint64(0);
    return result;
}

OverlayJournal CellOverlay::applyJournal(const OverlayJournal &journalToApply,
                                         std::vector<CharVec> &values)
{
    // Without an open batch the restore would be dropped by endBatch; open one for it.
    if (depth == 0)
        beginBatch();
    // Must run before endBatch, whose restore replaces the indexes read here. A cell now at 7 and
    // recorded at 3 has the bytes of slot 7 copied to slot 3, so it reads the same once its index
    // is 3 again.
    for (const OverlayJournal::Record &record : journalToApply.records) {
        if (!validBlockKey(record.blockKey))
            continue;
        for (const OverlayJournal::Entry &entry : record.entries) {
            if (entry.cellKey < 0 || quint32(entry.cellKey) >= cellsPerBlock)
                continue;
            const quint32 current = lookup(rowOf(record.blockKey, quint32(entry.cellKey)),
                                           colOf(record.blockKey, quint32(entry.cellKey)));
            // Into the recorded slot's own buffer, which mostly holds bytes of this length
            // already, so a restore of millions of cells allocates next to nothing.
            if (current != entry.previousIndex && current < values.size()
                && entry.previousIndex < values.size())
                values[entry.previousIndex].assign(values[current].begin(), values[current].end());
        }
    }
    // If the caller had a batch open, this closes that one, and at the outermost level the result
    // reverses its changes together with the restore.
    return endBatch(journalToApply);
}

void CellOverlay::compact(const OverlayJournal &records)
{
    // Outside a batch this restore is not journaled, so it can't be taken back.
    if (!records.isEmpty())
        applyRecords(records);
    settle();
}

void CellOverlay::clear()
{
    writeCache = WriteCache();
    blocks.clear();
    unsettled.clear();
    lastUnsettled = ~quint64(0);
    pendingRestores.clear();
    journal.clear();
    journaled.clear();
    journalIndex.clear();
    lastJournalKey = ~quint64(0);
    // An open batch is abandoned: its endBatch then finds no depth and returns an empty journal.
    depth = 0;
}

void CellOverlay::adoptSettled(const CellOverlay &other)
{
    clear();
    blocks = other.blocks;
    // An open batch has changed the other's blocks already; its journal takes that back.
    if (!other.journal.empty()) {
        OverlayJournal open;
        // A copy, so the other's batch stays open and intact. clear has set the depth here to 0,
        // so playing it back records nothing.
        open.records = other.journal;
        compact(open);
    }
}

CellOverlay::BlockState CellOverlay::blockState(quint64 bk) const
{
    BlockState state;
    const auto found = blocks.find(bk);
    if (found == blocks.end())
        return state;
    state.exists = true;
    state.rowExtent = found->second.rowExtent;
    state.colExtent = found->second.colExtent;
    state.thin = found->second.thin;
    state.usedCount = found->second.used;
    return state;
}

std::vector<quint64> CellOverlay::blockKeys() const
{
    std::vector<quint64> keys;
    keys.reserve(blocks.size());
    for (const auto &[bk, block] : blocks)
        keys.push_back(bk);
    // With the block row in the upper half of the key, this orders the blocks by row and then by
    // column.
    std::sort(keys.begin(), keys.end());
    return keys;
}
