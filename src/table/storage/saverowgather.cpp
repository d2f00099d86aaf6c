#include "table/storage/saverowgather.h"

#include "core/backgroundrelease.h"
#include "core/threadpool.h"
#include "table/storage/mappedsource.h"

#include <algorithm>
#include <atomic>

namespace {

// Parts of the file per thread: enough that a part of dense rows and one of sparse ones even
// out, few enough that each part's reads are long.
constexpr std::size_t smallestPart = 65536;

int splitOver(int count, int parts, int part)
{
    return int(qint64(count) * part / parts);
}

// A line's raw row above and the line below: sorting the keys puts a part's rows in file
// order, a row's first line first.
using RowLine = quint64;

RowLine rowLine(int raw, int line)
{
    return (quint64(quint32(raw)) << 32) | quint32(line);
}
int rawOf(RowLine key)
{
    return int(key >> 32);
}
int lineOf(RowLine key)
{
    return int(quint32(key));
}

} // namespace

SaveRowGather::SaveRowGather() = default;

// Unmapping a mapped source takes its pages out of this process one by one, tens of
// milliseconds for a gigabyte, while the save waits to reload.
SaveRowGather::~SaveRowGather()
{
    BackgroundRelease::release(std::move(mapped));
}

const MappedSource *SaveRowGather::mappedSource(quint64 generation, const MapSource &map)
{
    if (!mappingTried || mappedGeneration != generation) {
        mapped = map();
        if (mapped && !mapped->isMapped())
            mapped.reset();
        mappedGeneration = generation;
        mappingTried = true;
    }
    return mapped.get();
}

void SaveRowGather::clear()
{
    held = 0;
    coverFirst = coverEnd = 0;
}

void SaveRowGather::skip(int first, int end)
{
    held = 0;
    coverFirst = first;
    coverEnd = std::max(first, end);
}

int SaveRowGather::linesThatFit(int lines, qint64 mostBytes) const
{
    qint64 total = 0;
    for (int line = 0; line < lines; ++line) {
        const Entry &entry = entries[std::size_t(line)];
        total += entry.end - entry.start;
        if (total > mostBytes)
            return line;
    }
    return lines;
}

void SaveRowGather::gather(int first, const std::vector<int> &rawRows, int rawRowCount,
                           quint64 generation, qint64 mostBytes, const RowOf &rowOf,
                           const Fill &fill)
{
    skip(first, first + int(rawRows.size()));
    sourceGeneration = generation;
    if (rawRows.empty() || rawRowCount <= 0)
        return;
    const int parts = std::max(ThreadPool::blockCount(std::size_t(rawRowCount), smallestPart),
                               ThreadPool::threadCount());
    const int lines = int(rawRows.size());
    const int lineParts = ThreadPool::blockCount(std::size_t(lines), smallestPart);
    // Each part of the file is a range of raw rows; parts in file order.
    const auto partOf = [&](int raw) { return int(qint64(raw) * parts / rawRowCount); };
    // Each part of the lines clears its own entries: on one thread that was a pass over all of
    // them while the others waited.
    if (entries.size() < std::size_t(lines))
        entries.resize(std::size_t(lines));
    // The lines' rows sorted into the parts of the file they lie in: a part then puts its own
    // few in file order, where walking every raw row of the file for each gather read all of
    // the index for a few percent of its rows.
    std::vector<std::vector<RowLine>> buckets(std::size_t(lineParts) * std::size_t(parts));
    ThreadPool::runBlocksRethrowing(lineParts, [&](int linePart) {
        std::vector<RowLine> *mine = buckets.data() + std::size_t(linePart) * std::size_t(parts);
        const int from = splitOver(lines, lineParts, linePart);
        const int to = splitOver(lines, lineParts, linePart + 1);
        std::fill(entries.begin() + from, entries.begin() + to, Entry {});
        for (int line = from; line < to; ++line) {
            const int raw = rawRows[std::size_t(line)];
            if (raw >= 0 && raw < rawRowCount)
                mine[std::size_t(partOf(raw))].push_back(rowLine(raw, line));
        }
    });

    std::vector<std::vector<int>> partLines;
    partLines.resize(std::size_t(parts));
    std::vector<qint64> partBytes(std::size_t(parts) + 1, 0);
    // Each part of the file finds its rows in file order and what they hold. Two lines may
    // show one row: the first takes it, the second reads it as before.
    ThreadPool::runBlocksRethrowing(parts, [&](int part) {
        std::vector<RowLine> rows;
        for (int linePart = 0; linePart < lineParts; ++linePart) {
            std::vector<RowLine> &bucket
                = buckets[std::size_t(linePart) * std::size_t(parts) + std::size_t(part)];
            rows.insert(rows.end(), bucket.begin(), bucket.end());
            std::vector<RowLine>().swap(bucket);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> &mine = partLines[std::size_t(part)];
        mine.reserve(rows.size());
        qint64 total = 0;
        int previous = -1;
        for (const RowLine row : rows) {
            const int raw = rawOf(row);
            if (raw == previous)
                continue;
            previous = raw;
            Range range;
            if (!rowOf(raw, range) || range.end <= range.start)
                continue;
            const int line = lineOf(row);
            Entry &entry = entries[std::size_t(line)];
            entry.start = range.start;
            entry.end = range.end;
            entry.rawRow = raw;
            entry.cells = range.cells;
            mine.push_back(line);
            total += range.end - range.start;
        }
        partBytes[std::size_t(part) + 1] = total;
    });
    for (std::size_t part = 1; part < partBytes.size(); ++part)
        partBytes[part] += partBytes[part - 1];
    int kept = lines;
    if (partBytes.back() > mostBytes) {
        kept = linesThatFit(lines, mostBytes);
        if (kept <= 0)
            return;
        coverEnd = first + kept;
        ThreadPool::runBlocksRethrowing(parts, [&](int part) {
            std::vector<int> &mine = partLines[std::size_t(part)];
            mine.erase(
                std::remove_if(mine.begin(), mine.end(), [kept](int line) { return line >= kept; }),
                mine.end());
            qint64 bytesOfPart = 0;
            for (const int line : mine)
                bytesOfPart += entries[std::size_t(line)].end - entries[std::size_t(line)].start;
            partBytes[std::size_t(part) + 1] = bytesOfPart;
        });
        for (std::size_t part = 1; part < partBytes.size(); ++part)
            partBytes[part] += partBytes[part - 1];
    }
    const qint64 total = partBytes.back();
    if (total <= 0)
        return;
    // The bytes of the last gather are not read again: growing from empty copies none of them.
    if (std::size_t(total) > bytes.capacity())
        bytes.clear();
    bytes.resize(std::size_t(total));

    // Each part reads its rows in file order, each row straight into its place: rows close
    // together with one call, the bytes between them passed over, where a buffer of the whole
    // run was written and then copied again.
    std::atomic<bool> failed { false };
    ThreadPool::runBlocksRethrowing(parts, [&](int part) {
        const std::vector<int> &mine = partLines[std::size_t(part)];
        qint64 offset = partBytes[std::size_t(part)];
        Piece pieces[mostPieces];
        for (std::size_t at = 0; at < mine.size() && !failed.load(std::memory_order_relaxed);) {
            const qint64 runStart = entries[std::size_t(mine[at])].start;
            qint64 runEnd = runStart;
            int count = 0;
            for (; at < mine.size() && count + 2 <= mostPieces; ++at) {
                Entry &entry = entries[std::size_t(mine[at])];
                const qint64 gap = entry.start - runEnd;
                if (count > 0 && (gap < 0 || gap > joinGap))
                    break;
                if (gap > 0)
                    pieces[count++] = Piece { nullptr, gap };
                entry.offset = offset;
                pieces[count++] = Piece { bytes.data() + offset, entry.end - entry.start };
                offset += entry.end - entry.start;
                runEnd = entry.end;
            }
            if (!fill(runStart, pieces, count)) {
                failed.store(true);
                break;
            }
        }
    });
    if (!failed.load())
        held = std::size_t(kept);
}
