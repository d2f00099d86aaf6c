#pragma once

#include "table/storage/fieldwalk.h"
#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>

// A scan job's stretch of a file read by position, whose bytes sit at the same offset within a
// page as their positions in the file, and whose reads begin on page boundaries. The system
// copies such reads out of the page cache at full speed, as dd's; a window that keeps its
// bytes from a row start on puts them a few bytes past that offset, where the copy took five
// times as long. The scanners' 64-byte blocks then begin on cache lines as well. The bytes
// stay in one block that a job keeps from window to window and that a scan hands from job to
// job, so its pages are faulted in once.
class CongruentWindow
{
public:
    // Fills length bytes from position; false when they could not all be read.
    using Read = std::function<bool(qint64 position, char *out, qint64 length)>;

    static constexpr qint64 pageBytes = 4096;

    // Empties the window for a walk from position from on.
    void restart(qint64 from);

    // Reads on up to upTo (up to which the file must have bytes): false when a read failed.
    bool readUpTo(qint64 upTo, const Read &read);

    // Gives up the bytes before the page of keepFrom.
    void dropBefore(qint64 keepFrom);

    qint64 origin() const { return first; }
    qint64 end() const { return first + filled; }
    // The bytes from position p (origin <= p <= end) on.
    const char *at(qint64 p) const { return bytes.data() + skew + (p - first); }

    // Walks rows with walk from its position (from on, which the scanner never looks before)
    // until the sink stops (false), or to end (true, finished at the input's end). Each read
    // ends on a multiple of step (more than margin, and whole pages but in tests), and each
    // window keeps back a margin at its end, so that every token is seen whole. readFailed
    // tells a failed read.
    template<class Scanner, class Walk>
    bool walk(Scanner &s, Walk &walk, qint64 from, qint64 end, qint64 margin, qint64 step,
              const Read &read, bool &readFailed)
    {
        restart(from);
        for (;;) {
            if (!readUpTo(std::min(end, (this->end() + step) / step * step), read)) {
                readFailed = true;
                return false;
            }
            const qint64 readEnd = this->end();
            const bool last = readEnd >= end;
            const qint64 limit = last ? end : readEnd - margin;
            const qint64 low = std::max(first, from);
            s.setWindow(at(low), low, readEnd);
            if (!walk.feed(s, limit))
                return false;
            if (last) {
                walk.finish(s, end, true);
                return true;
            }
            dropBefore(std::max(first, std::min(walk.pos, limit) - margin));
        }
    }

private:
    // Makes room for bytes up to upTo, keeping those held.
    void reserveUpTo(qint64 upTo);

    FileBuffer bytes;
    // Where the page of the position first begins in bytes.
    qint64 skew = 0;
    qint64 first = 0;
    qint64 filled = 0;
};
