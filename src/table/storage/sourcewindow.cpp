/*
 * Serves small reads of a source file from memory, trying three places in turn: the followed
 * gather shared by many blocks, the pieces this window gathered itself, then one sliding buffer
 * refilled through the caller's fill. A change of generation empties the last two, while the
 * shared gather is asked only when its own generation matches. The window's state has no locking,
 * apart from one spare buffer per thread that passes from an ended window to a later one.
 */
#include "table/storage/sourcewindow.h"

#include "table/storage/saverowgather.h"

#include <algorithm>
#include <cstring>

namespace {

// The gathered bytes of the window that ended last on this thread: a save makes a window for
// each block, and fresh pages for every one of them cost as much as the reads into them. Only
// a block's worth is kept, so that a pool thread does not hold more for the process's life.
constexpr std::size_t spareKept = 8 * 1048576;
thread_local FileBuffer spareGathered;

} // namespace

SourceWindow::SourceWindow(const void *source)
    : ThreadActive(source)
{ }

SourceWindow::~SourceWindow()
{
    // The larger buffer stays as the spare and the smaller one is freed with this window; one over
    // the limit is freed too.
    if (gathered.capacity() > spareGathered.capacity() && gathered.capacity() <= spareKept)
        spareGathered.swap(gathered);
}

bool SourceWindow::read(qint64 position, char *data, qint64 length, quint64 generation, qint64 end,
                        const Fill &fill)
{
    const char *bytes = span(position, length, generation, end, fill);
    if (!bytes)
        return false;
    std::memcpy(data, bytes, std::size_t(length));
    return true;
}

const char *SourceWindow::span(qint64 position, qint64 length, quint64 generation, qint64 end,
                               const Fill &fill)
{
    if (position < 0 || length <= 0 || length > largestRead || position + length > end)
        return nullptr;
    if (generation != sourceGeneration) {
        sourceGeneration = generation;
        start = stop = 0;
        pieces.clear();
    }
    if (sharedRows && sharedRows->generation() == generation) {
        if (const char *shared = sharedRows->span(currentLine, position, length))
            return shared;
    }
    if (const char *gatheredBytes = gatheredSpan(position, length))
        return gatheredBytes;
    if (position >= start && position + length <= stop)
        return buffer.get() + (position - start);
    // The first read, one behind the window and one after a failed fill start again at 4096 bytes.
    // Reads that run on just past the window then fill 8192, 16384 and so on up to 1048576.
    const bool forward = stop > start && position >= start && position <= stop + nextRead;
    nextRead = forward ? std::min(nextRead * 2, largestRead) : smallestRead;
    const qint64 want = std::min(std::max(nextRead, length), end - position);
    if (want > capacity) {
        buffer.reset(new char[std::size_t(want)]);
        capacity = want;
    }
    // The window is emptied before fill overwrites the buffer, so a failed fill cannot leave old
    // bounds over new bytes. A fill shorter than want still serves if it covers length.
    start = stop = 0;
    const qint64 got = fill(position, buffer.get(), want);
    if (got < length)
        return nullptr;
    start = position;
    stop = position + got;
    return buffer.get();
}

const char *SourceWindow::gatheredSpan(qint64 position, qint64 length)
{
    if (pieces.empty())
        return nullptr;
    // lastPiece may be left from an earlier gather, so both its index and its bounds are checked
    // before use.
    if (lastPiece < pieces.size()) {
        const Piece &last = pieces[lastPiece];
        if (position >= last.start && position + length <= last.stop)
            return gathered.data() + last.offset + (position - last.start);
    }
    // Pieces are sorted and do not overlap, so only the last one starting at or before position
    // can hold it.
    const auto after
        = std::upper_bound(pieces.begin(), pieces.end(), position,
                           [](qint64 at, const Piece &piece) { return at < piece.start; });
    if (after == pieces.begin())
        return nullptr;
    const Piece &piece = *(after - 1);
    if (position + length > piece.stop)
        return nullptr;
    lastPiece = std::size_t(after - 1 - pieces.begin());
    return gathered.data() + piece.offset + (position - piece.start);
}

void SourceWindow::gather(std::vector<Range> ranges, quint64 generation, qint64 end,
                          const Fill &fill)
{
    // Taking the generation here keeps the next span of the same generation from dropping the
    // pieces.
    sourceGeneration = generation;
    start = stop = 0;
    pieces.clear();
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.start < b.start; });
    qint64 total = 0;
    for (const Range &range : ranges) {
        const qint64 from = std::max<qint64>(range.start, 0);
        const qint64 to = std::min(range.end, end);
        if (to <= from)
            continue;
        // Ranges [0, 100) and [3000, 3100) become one piece [0, 3100), and its gap counts towards
        // gatherBytes. Only the last piece grows, so the offsets of those before it stay right.
        if (!pieces.empty() && from <= pieces.back().stop + joinGap) {
            Piece &last = pieces.back();
            if (to > last.stop) {
                if (total + (to - last.stop) > gatherBytes)
                    break;
                total += to - last.stop;
                last.stop = to;
            }
            continue;
        }
        if (total + (to - from) > gatherBytes)
            break;
        pieces.push_back({ from, to, total });
        total += to - from;
    }
    if (pieces.empty())
        return;
    if (gathered.capacity() < std::size_t(total) && spareGathered.capacity() >= std::size_t(total))
        gathered.swap(spareGathered);
    gathered.resize(std::size_t(total));
    for (const Piece &piece : pieces) {
        const qint64 length = piece.stop - piece.start;
        if (fill(piece.start, gathered.data() + piece.offset, length) != length) {
            pieces.clear();
            return;
        }
    }
}
