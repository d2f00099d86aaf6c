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
    }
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
