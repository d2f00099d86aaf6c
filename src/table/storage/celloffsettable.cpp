#include "table/storage/celloffsettable.h"

#include "core/threadpool.h"

#include <atomic>
#include <cstring>
#include <utility>

void CellOffsetTable::writePackedRow(const quint32 *entries, qint64 cells, quint32 first,
                                     quint8 width, quint8 *out)
{
    const qint64 checkpoints = checkpointsOf(cells);
    std::memcpy(out, &first, sizeof(first));
    out[4] = width;
    for (qint64 k = 1; k <= checkpoints; ++k) {
        const quint32 fromFirst = entries[k * checkpointCells] - entries[0];
        std::memcpy(out + 1 + 4 * k, &fromFirst, sizeof(fromFirst));
    }
    quint8 *const distances = out + 5 + 4 * checkpoints;
    // One loop a width, so that the narrow ones are plain byte and word stores.
    if (width == 1) {
        for (qint64 c = 0; c < cells; ++c)
            distances[c] = quint8(entries[c + 1] - entries[c]);
    } else if (width == 2) {
        for (qint64 c = 0; c < cells; ++c) {
            const quint16 narrow = quint16(entries[c + 1] - entries[c]);
            std::memcpy(distances + 2 * c, &narrow, sizeof(narrow));
        }
    } else {
        for (qint64 c = 0; c < cells; ++c) {
            const quint32 wide = entries[c + 1] - entries[c];
            std::memcpy(distances + 4 * c, &wide, sizeof(wide));
        }
    }
}

void CellOffsetTable::pack(qint64 rows)
{
    if (packed || rows <= 0 || qint64(rowFirsts.size()) != rows + 1)
        return;
    const qint64 blocks = qint64(blockFirsts.size());
    if (blocks != (rows + blockRows - 1) / blockRows)
        return;
    const qint64 entries = qint64(offsets.size());
    if (entries == 0)
        return;
    // Per block: where its entries end and the bytes it packs into.
    const size_t blockCount = size_t(blocks);
    std::vector<qint64> entryEnds(blockCount);
    std::vector<qint64> packedSizes(blockCount);
    std::atomic_bool unfit { false };
    const auto rowsOf = [rows](qint64 b) {
        return std::pair(b * blockRows, std::min(rows, (b + 1) * blockRows));
    };
    ThreadPool::runBlocks(int(blocks), [&](int block) {
        const auto [from, to] = rowsOf(block);
        qint64 size = 0;
        qint64 lastEnd = blockFirsts[size_t(block)];
        for (qint64 r = from; r < to; ++r) {
            qint64 begin = 0;
            qint64 end = 0;
            rowSpan(r, begin, end);
            if (begin != lastEnd || end < begin || end > entries) {
                unfit.store(true);
                return;
            }
            lastEnd = end;
            if (end == begin)
                continue;
            const qint64 cells = end - begin - 1;
            quint32 largest = 0;
            for (qint64 e = begin; e + 1 < end; ++e) {
                if (offsets[size_t(e) + 1] < offsets[size_t(e)]) {
                    unfit.store(true);
                    return;
                }
                largest = std::max(largest, offsets[size_t(e) + 1] - offsets[size_t(e)]);
            }
            size += packedRowBytes(cells, widthFor(largest));
        }
        if (size > qint64(UINT32_MAX))
            unfit.store(true);
        entryEnds[size_t(block)] = lastEnd;
        packedSizes[size_t(block)] = size;
    });
    if (unfit.load())
        return;
    std::vector<qint64> packedFirsts(size_t(blocks) + 1, 0);
    for (qint64 b = 0; b < blocks; ++b) {
        packedFirsts[size_t(b) + 1] = packedFirsts[size_t(b)] + packedSizes[size_t(b)];
        // Every row is packed where its block's own entries began, so no block writes the
        // entries of another; the blocks then move down to their places in order.
        if (entryEnds[size_t(b)] != (b + 1 < blocks ? blockFirsts[size_t(b) + 1] : entries)
            || packedSizes[size_t(b)] > 4 * (entryEnds[size_t(b)] - blockFirsts[size_t(b)]))
            return;
    }
    quint8 *const out = reinterpret_cast<quint8 *>(offsets.data());
    // On one thread the blocks are packed in order, each straight to its place: no block's
    // place reaches past its own entries, and those before it are packed already. The move
    // of every block afterwards took a fifth of the pack of 1 GiB of ten columns.
    const bool inOrder = ThreadPool::threadCount() <= 1;
    auto packBlock = [&](int block) {
        const auto [from, to] = rowsOf(block);
        const qint64 first = blockFirsts[size_t(block)];
        // The block's entries are read from a copy, since its bytes overwrite them.
        const std::vector<quint32> own(offsets.begin() + first,
                                       offsets.begin() + entryEnds[size_t(block)]);
        // Only the block's own row firsts are read: the next block's first is being written.
        std::vector<qint64> starts(size_t(to - from) + 1);
        for (qint64 r = from; r < to; ++r)
            starts[size_t(r - from)] = qint64(quint32(rowFirsts[size_t(r)] - low(first)));
        starts[size_t(to - from)] = qint64(own.size());
        const qint64 placed = packedFirsts[size_t(block)];
        quint8 *const at = inOrder ? out + placed : out + 4 * first;
        qint64 write = 0;
        for (qint64 r = from; r < to; ++r) {
            rowFirsts[size_t(r)] = low(placed + write);
            const qint64 begin = starts[size_t(r - from)];
            const qint64 end = starts[size_t(r - from) + 1];
            if (end == begin)
                continue;
            const qint64 cells = end - begin - 1;
            const quint32 *const row = own.data() + begin;
            quint32 largest = 0;
            for (qint64 c = 0; c < cells; ++c)
                largest = std::max(largest, row[c + 1] - row[c]);
            const quint8 width = widthFor(largest);
            writePackedRow(row, cells, row[0], width, at + write);
            write += packedRowBytes(cells, width);
        }
    };
    if (inOrder) {
        for (qint64 b = 0; b < blocks; ++b)
            packBlock(int(b));
    } else {
        ThreadPool::runBlocks(int(blocks), packBlock);
    }
    const qint64 total = packedFirsts.back();
    for (qint64 b = 0; b < blocks; ++b) {
        if (!inOrder)
            std::memmove(out + packedFirsts[size_t(b)], out + 4 * blockFirsts[size_t(b)],
                         size_t(packedSizes[size_t(b)]));
        blockFirsts[size_t(b)] = packedFirsts[size_t(b)];
    }
    rowFirsts[size_t(rows)] = low(total);
    const qint64 words = (total + 3) / 4;
    std::memset(out + total, 0, size_t(4 * words - total));
    const size_t heldBytes = offsets.capacity() * sizeof(quint32);
    offsets.resize(size_t(words));
    if (heldBytes >= FileBufferPages::mappedFromBytes)
        FileBufferPages::discard(out + 4 * words, heldBytes - size_t(4 * words));
    packed = true;
}
