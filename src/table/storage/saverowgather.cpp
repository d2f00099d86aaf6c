#include "table/storage/saverowgather.h"

#include "core/threadpool.h"

#include <algorithm>
#include <cstring>

namespace {

// Parts of the file per thread: enough that a part of dense rows and one of sparse ones even
// out, few enough that each part's reads are long.
constexpr std::size_t smallestPart = 65536;

int splitOver(int count, int parts, int part)
{
    return int(qint64(count) * part / parts);
}

struct RowLine
{
    int raw = 0;
    int line = 0;
};

} // namespace

void SaveRowGather::clear()
{
    entries.clear();
    coverFirst = coverEnd = 0;
}

void SaveRowGather::skip(int first, int end)
{
    entries.clear();
    coverFirst = first;
    coverEnd = std::max(first, end);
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
    // The lines' rows sorted into the parts of the file they lie in: a part then puts its own
    // few in file order, where walking every raw row of the file for each gather read all of
    // the index for a few percent of its rows.
    std::vector<std::vector<RowLine>> buckets(std::size_t(lineParts) * std::size_t(parts));
    ThreadPool::runBlocksRethrowing(lineParts, [&](int linePart) {
        std::vector<RowLine> *mine = buckets.data() + std::size_t(linePart) * std::size_t(parts);
        const int to = splitOver(lines, lineParts, linePart + 1);
        for (int line = splitOver(lines, lineParts, linePart); line < to; ++line) {
            const int raw = rawRows[std::size_t(line)];
            if (raw >= 0 && raw < rawRowCount)
                mine[std::size_t(partOf(raw))].push_back({ raw, line });
        }
    });

    entries.assign(std::size_t(lines), Entry {});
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
        std::sort(rows.begin(), rows.end(), [](const RowLine &a, const RowLine &b) {
            return a.raw != b.raw ? a.raw < b.raw : a.line < b.line;
        });
        std::vector<int> &mine = partLines[std::size_t(part)];
        mine.reserve(rows.size());
        qint64 total = 0;
        int previous = -1;
        for (const RowLine &row : rows) {
            if (row.raw == previous)
                continue;
            previous = row.raw;
            Range range;
            if (!rowOf(row.raw, range) || range.end <= range.start)
                continue;
            Entry &entry = entries[std::size_t(row.line)];
            entry.start = range.start;
            entry.end = range.end;
            entry.rawRow = row.raw;
            entry.cells = range.cells;
            mine.push_back(row.line);
            total += range.end - range.start;
        }
        partBytes[std::size_t(part) + 1] = total;
    });
    for (std::size_t part = 1; part < partBytes.size(); ++part)
        partBytes[part] += partBytes[part - 1];
    const qint64 total = partBytes.back();

    if (total <= 0 || total > mostBytes) {
        entries.clear();
        return;
    }
    bytes.resize(std::size_t(total));

    // Each part reads its rows in file order: rows close together with one read through a
    // buffer, a row on its own straight into its place.
    std::atomic<bool> failed { false };
    ThreadPool::runBlocksRethrowing(parts, [&](int part) {
        const std::vector<int> &mine = partLines[std::size_t(part)];
        qint64 offset = partBytes[std::size_t(part)];
        FileBuffer buffer;
        for (std::size_t at = 0; at < mine.size() && !failed.load(std::memory_order_relaxed);) {
            Entry &head = entries[std::size_t(mine[at])];
            std::size_t last = at;
            qint64 runEnd = head.end;
            while (last + 1 < mine.size()) {
                const Entry &next = entries[std::size_t(mine[last + 1])];
                if (next.start < head.start || next.start - runEnd > joinGap
                    || std::max(runEnd, next.end) - head.start > bufferBytes)
                    break;
                runEnd = std::max(runEnd, next.end);
                ++last;
            }
            if (last == at) {
                head.offset = offset;
                if (!fill(head.start, bytes.data() + offset, head.end - head.start)) {
                    failed.store(true);
                    break;
                }
                offset += head.end - head.start;
                ++at;
                continue;
            }
            const qint64 runStart = head.start;
            const qint64 runLength = runEnd - runStart;
            buffer.resize(std::size_t(runLength));
            if (!fill(runStart, buffer.data(), runLength)) {
                failed.store(true);
                break;
            }
            for (; at <= last; ++at) {
                Entry &entry = entries[std::size_t(mine[at])];
                entry.offset = offset;
                std::memcpy(bytes.data() + offset, buffer.data() + (entry.start - runStart),
                            std::size_t(entry.end - entry.start));
                offset += entry.end - entry.start;
            }
        }
    });
    if (failed.load())
        entries.clear();
}
