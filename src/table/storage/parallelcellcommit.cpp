/*
 * Commits lists of prepared cell writes on the thread pool, with one task per overlay block so
 * that no two tasks write the same block. The writes are first split by block and checked while
 * the cells are untouched; only then are the blocks written, with placeholders where a value needs
 * a fresh slot. The slots are numbered in write order, the values moved in and the placeholders
 * replaced, and last the statistics are merged and the blocks closed. A write is known throughout
 * by its list and its place in that list.
 */
#include "table/storage/parallelcellcommit.h"

#include "core/threadpool.h"
#include "table/storage/basecellcommit.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <unordered_map>

namespace {

using Writes = ParallelCellCommit::Writes;
constexpr quint32 noEntry = CellOverlay::noEntry;
constexpr int blockSize = CellOverlay::blockSize;

// A run of one list's writes to one block.
struct Run
{
    quint32 list = 0;
    // Positions in the list, the end excluded: writes 3, 4 and 5 are from 3, to 6.
    quint32 from = 0;
    quint32 to = 0;
};

// The writes of one block, in the order of the lists, and its task's statistics deltas by
// column offset within the block.
struct Bucket
{
    quint64 key = 0;
    std::vector<Run> runs;
    CellStatistics::BlockColumnDeltas deltas;
};

// Visits the writes with their list and place, the two subscripts of freshSlots. The write is
// passed as mutable even though the bucket is const, which the committing round uses.
template<typename Visit>
void forEachWrite(const Bucket &bucket, const std::vector<Writes *> &lists, Visit visit)
{
    for (const Run &run : bucket.runs) {
        Writes &writes = *lists[run.list];
        for (quint32 at = run.from; at < run.to; ++at)
            visit(run.list, at, writes[at]);
    }
}

// A cell of a block its task owns. A cell given a fresh slot gets a placeholder index, which
// already gives the block its shape; the slots are handed out in write order afterwards.
struct ParallelCell
{
    CellOverlay::BlockWrite &block;
    const OverlaySlotReuse &reuse;
    CellOverlay::Cursor &reuseCursor;
    std::size_t valueCount;
    int rawRow;
    int rawCol;
    quint64 order;
    quint32 &freshSlot;
    // What index() last found. appendValue() picks its placeholder by it, so index() has to run
    // first.
    quint32 current = noEntry;

    quint32 cellKey() const { return CellOverlay::cellKey(rawRow, rawCol); }
    quint32 index() { return current = block.lookup(cellKey()); }
    void setIndex(quint32 index) { block.set(cellKey(), index, order); }
    quint32 formerSlot()
    {
        const quint32 slot = reuse.recordedSlot(rawRow, rawCol, reuseCursor);
        return slot < valueCount ? slot : noEntry;
    }
    bool appendValue(CharVec &)
    {
        // Any number but noEntry marks the write as needing a slot; the real number replaces it
        // later. The bytes stay in the write until then, and there is no failure to report because
        // the room was checked before the first change.
        freshSlot = 0;
        // The placeholder differs from the index the cell had: a cell at 0 gets 1, a cell at 7 or
        // with no entry gets 0.
        block.set(cellKey(), current == 0 ? 1 : 0, order);
        return true;
    }
};

struct ParallelTally
{
    Bucket &bucket;
    std::size_t column;

    void touch() { bucket.deltas.touch(column); }
    void down(std::size_t length) { bucket.deltas.down(column, length); }
    void up(std::size_t length) { bucket.deltas.up(column, length); }
    void add(std::size_t length) { bucket.deltas.add(column, qint64(length)); }
    void replace(std::size_t before, std::size_t after)
    {
        // Both lengths are made signed before the subtraction, so going from 5 bytes to 2 gives
        // -3.
        bucket.deltas.add(column, qint64(after) - qint64(before));
    }
};

} // namespace

// False means that no cell, value or count has changed and the lists still hold their bytes, so
// the same lists can be committed another way. After true, the bytes of writes that took a fresh
// slot have been moved out.
bool ParallelCellCommit::commit(const std::vector<Writes *> &lists)
{
    std::size_t total = 0;
    for (const Writes *writes : lists)
        total += writes->size();
    const std::size_t valueCount = c.overlayValues.size();
    // Capped so that no slot number can equal the noEntry marker. The test below counts each write
    // as if it needed a fresh slot: with room for 100 and 90 values present, 11 writes are refused
    // even if they would all reuse slots. It also keeps list positions within 32 bits.
    const std::size_t indexSpace = std::min(c.overlayIndexSpace, std::size_t(noEntry));
    // A refused slot would fail its write part-way through a round; left to the one that
    // fails it in place.
    if (total == 0 || total < minimumWrites || c.overlay.batchDepth() <= 0
        || valueCount > indexSpace || total > indexSpace - valueCount
        || lists.size() > std::size_t(INT_MAX))
        return false;

    // Runs of each list's writes by block, on the pool; the buckets gather them in order.
    const int listCount = int(lists.size());
    std::vector<std::vector<std::pair<quint64, Run>>> runsOf(lists.size());
    std::vector<std::vector<quint32>> freshSlots(lists.size());
    std::atomic<bool> refused { false };
    ThreadPool::runBlocks(listCount, [&](int list) {
        const Writes &writes = *lists[std::size_t(list)];
        auto &runs = runsOf[std::size_t(list)];
        for (quint32 at = 0; at < quint32(writes.size()); ++at) {
            const EditableDataContainer::PreparedCellWrite &write = writes[at];
            if (write.rawRow < 0 || write.rawCol < 0 || write.rawRow >= c.loadedRowCount
                || write.rawCol >= c.loadedColCount) {
                // Ends this list's task only; the others run on, and the flag is read once all are
                // done.
                refused = true;
                return;
            }
            const quint64 key = CellOverlay::blockKey(write.rawRow, write.rawCol);
            // Only neighbouring writes share a run: a list that goes to block A, then B, then A
            // again gives three runs, two of them for A.
            if (!runs.empty() && runs.back().first == key)
                runs.back().second.to = at + 1;
            else
                runs.push_back({ key, { quint32(list), at, at + 1 } });
        }
        // Sized here, so that the block tasks later write separate elements and never resize.
        freshSlots[std::size_t(list)].assign(writes.size(), noEntry);
    });
    if (refused)
        return false;
    std::vector<Bucket> buckets;
    {
        std::unordered_map<quint64, std::size_t> bucketOf;
        for (const auto &runs : runsOf) {
            for (const auto &[key, run] : runs) {
                // Buckets are numbered as their blocks first appear. The map holds positions, not
                // pointers, because the vector moves its elements as it grows.
                const auto [found, added] = bucketOf.try_emplace(key, buckets.size());
                if (added) {
                    buckets.emplace_back();
                    buckets.back().key = key;
                }
                buckets[found->second].runs.push_back(run);
            }
        }
    }
    const int bucketCount = int(buckets.size());

    // Nothing has changed yet: a cell written twice, whose second write would see the first,
    // or a recorded slot the sequential commit might reach only after fresh slots, refuses.
    c.slotReuse.build();
    const bool reusing = c.slotReuse.isActive();
    ThreadPool::runBlocks(bucketCount, [&](int at) {
        Bucket &bucket = buckets[std::size_t(at)];
        // Equal cells fall into the same block and so the same bucket, which lets one set per
        // bucket find repeats across lists too.
        BlockCellBits seen;
        CellOverlay::Cursor cursor;
        bool refuse = false;
        forEachWrite(bucket, lists, [&](quint32, quint32, const auto &write) {
            if (!seen.insert(CellOverlay::cellKey(write.rawRow, write.rawCol)))
                refuse = true;
            if (reusing && !write.revert) {
                const quint32 slot = c.slotReuse.recordedSlot(write.rawRow, write.rawCol, cursor);
                // With 10 values, a recorded slot 12 is out of range now, but would be in range
                // for a sequential commit that had already appended three values.
                if (slot != noEntry && slot >= valueCount)
                    refuse = true;
            }
        });
        if (refuse)
            refused = true;
    });
    if (refused)
        return false;

    std::vector<CellOverlay::BlockWrite> blockWrites;
    blockWrites.reserve(buckets.size());
    // Opened one after another on this thread, in bucket order, so that a bucket's position also
    // finds its block write.
    for (const Bucket &bucket : buckets)
        blockWrites.push_back(c.overlay.openBlockWrite(bucket.key));
    ThreadPool::runBlocks(bucketCount, [&](int at) {
        Bucket &bucket = buckets[std::size_t(at)];
        CellOverlay::Cursor reuseCursor;
        forEachWrite(bucket, lists, [&](quint32 list, quint32 place, auto &write) {
            ParallelCell cell { blockWrites[std::size_t(at)],
                                c.slotReuse,
                                reuseCursor,
                                valueCount,
                                write.rawRow,
                                write.rawCol,
                                (quint64(list) << 32) | place,
                                freshSlots[list][place] };
            ParallelTally tally { bucket, std::size_t(write.rawCol % blockSize) };
            c.commitBaseCell(write, cell, tally);
        });
    });

    // Fresh slots in write order, as one append after another would number them.
    std::vector<std::size_t> firstSlot(lists.size() + 1, 0);
    ThreadPool::runBlocks(listCount, [&](int list) {
        const std::vector<quint32> &slots = freshSlots[std::size_t(list)];
        firstSlot[std::size_t(list) + 1] = std::size_t(std::count_if(
            slots.begin(), slots.end(), [](quint32 slot) { return slot != noEntry; }));
    });
    // Each list's count was stored one element on, so a running sum gives its first slot: 10
    // values and counts of 3, 0 and 2 give 10, 13, 13 and 15.
    firstSlot[0] = valueCount;
    for (std::size_t list = 0; list < lists.size(); ++list)
        firstSlot[list + 1] += firstSlot[list];
    if (firstSlot.back() > valueCount) {
        // Grown once before the tasks start, since growing moves the elements. Each list then
        // fills a range of its own.
        c.overlayValues.resize(firstSlot.back());
        ThreadPool::runBlocks(listCount, [&](int list) {
            Writes &writes = *lists[std::size_t(list)];
            std::vector<quint32> &slots = freshSlots[std::size_t(list)];
            std::size_t next = firstSlot[std::size_t(list)];
            for (std::size_t at = 0; at < slots.size(); ++at) {
                if (slots[at] == noEntry)
                    continue;
                slots[at] = quint32(next);
                c.overlayValues[next++] = std::move(writes[at].bytes);
            }
        });
        ThreadPool::runBlocks(bucketCount, [&](int at) {
            forEachWrite(buckets[std::size_t(at)], lists,
                         [&](quint32 list, quint32 place, const auto &write) {
                             // The bytes have moved by now, so this round uses only the cell's
                             // position. Writes that took no fresh slot keep the index already
                             // set.
                             const quint32 slot = freshSlots[list][place];
                             if (slot != noEntry)
                                 blockWrites[std::size_t(at)].place(
                                     CellOverlay::cellKey(write.rawRow, write.rawCol), slot);
                         });
        });
    }

    // Merged on this thread because blocks above one another share columns and would add to the
    // same totals. The low half of the key is the block's column: 3 with blocks of 1024 starts at
    // column 3072.
    for (const Bucket &bucket : buckets)
        bucket.deltas.mergeInto(c.baseCellCounts, c.baseCellByteSums,
                                int(quint32(bucket.key) * blockSize));
    c.overlay.closeBlockWrites(blockWrites);
    return true;
}
