#include "table/storage/sourcewindow.h"

#include <algorithm>
#include <cstring>

namespace {

thread_local SourceWindow *innermost = nullptr;

} // namespace

SourceWindow::SourceWindow(const void *source)
    : source(source)
    , previous(innermost)
{
    innermost = this;
}

SourceWindow::~SourceWindow()
{
    // Windows normally end in the reverse order of their making; any other order unlinks too.
    for (SourceWindow **link = &innermost; *link; link = &(*link)->previous) {
        if (*link == this) {
            *link = previous;
            return;
        }
    }
}

SourceWindow *SourceWindow::activeFor(const void *source)
{
    for (SourceWindow *window = innermost; window; window = window->previous) {
        if (window->source == source)
            return window;
    }
    return nullptr;
}

bool SourceWindow::read(qint64 position, char *data, qint64 length, quint64 generation, qint64 end,
                        const Fill &fill)
{
    if (position < 0 || length <= 0 || length > largestRead || position + length > end)
        return false;
    if (generation != sourceGeneration) {
        sourceGeneration = generation;
        start = stop = 0;
        pieces.clear();
    }
    if (readGathered(position, data, length))
        return true;
    if (position >= start && position + length <= stop) {
        std::memcpy(data, buffer.get() + (position - start), std::size_t(length));
        return true;
    }
    const bool forward = stop > start && position >= start && position <= stop + span;
    span = forward ? std::min(span * 2, largestRead) : smallestRead;
    const qint64 want = std::min(std::max(span, length), end - position);
    if (want > capacity) {
        buffer.reset(new char[std::size_t(want)]);
        capacity = want;
    }
    start = stop = 0;
    const qint64 got = fill(position, buffer.get(), want);
    if (got < length)
        return false;
    start = position;
    stop = position + got;
    std::memcpy(data, buffer.get(), std::size_t(length));
    return true;
}

bool SourceWindow::readGathered(qint64 position, char *data, qint64 length) const
{
    if (pieces.empty())
        return false;
    const auto after
        = std::upper_bound(pieces.begin(), pieces.end(), position,
                           [](qint64 at, const Piece &piece) { return at < piece.start; });
    if (after == pieces.begin())
        return false;
    const Piece &piece = *(after - 1);
    if (position + length > piece.stop)
        return false;
    std::memcpy(data, gathered.data() + piece.offset + (position - piece.start),
                std::size_t(length));
    return true;
}

void SourceWindow::gather(std::vector<Range> ranges, quint64 generation, qint64 end,
                          const Fill &fill)
{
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
    gathered.resize(std::size_t(total));
    for (const Piece &piece : pieces) {
        const qint64 length = piece.stop - piece.start;
        if (fill(piece.start, gathered.data() + piece.offset, length) != length) {
            pieces.clear();
            return;
        }
    }
}
