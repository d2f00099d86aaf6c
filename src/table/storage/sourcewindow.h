#pragma once

#include "table/storage/filebuffer.h"
#include "table/storage/saverowgather.h"
#include "table/storage/threadactive.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// Reads of a storage's source file served from one window read ahead of them, while a walk
// over a whole column or table reads the file front to back in small pieces: one read of up
// to a MiB stands for thousands of single-cell reads. The window is active on the thread that
// made it, for the storage it was made for, until it is destroyed; reads elsewhere, and reads
// while none is active, go to the file as before.
class SourceWindow : public ThreadActive<SourceWindow>
{
public:
    using Fill = std::function<qint64(qint64 position, char *data, qint64 length)>;

    explicit SourceWindow(const void *source);
    ~SourceWindow();

    // Copies the length bytes at position into data, from the window or from a new window
    // that fill reads at position (at most end - position bytes: end is where the source's
    // bytes stop). generation names the source's state; another one drops the window. False,
    // with data unwritten, when the bytes could not be had that way: the caller reads them
    // itself.
    bool read(qint64 position, char *data, qint64 length, quint64 generation, qint64 end,
              const Fill &fill);
    // The same bytes in place: where they lie in the window, valid until the next read or
    // span of this window; null where read would answer false.
    const char *span(qint64 position, qint64 length, quint64 generation, qint64 end,
                     const Fill &fill);

    // Bytes [start, end) of the source.
    struct Range
    {
        qint64 start = 0;
        qint64 end = 0;
    };
    // Reads the ranges (in any order) ahead of the reads that will want them, in file order and
    // with ranges lying close together joined into one read, so that a walk over rows in an
    // order of its own (a save after a sort) reads each row with part of one large read where
    // the window would read a few KiB at every jump. Up to gatherBytes are kept; ranges past
    // them are read as before. A fill that fails leaves nothing gathered.
    void gather(std::vector<Range> ranges, quint64 generation, qint64 end, const Fill &fill);

    static constexpr qint64 gatherBytes = 67108864;

    // Serves the reads of the lines rows holds from it (while its generation is the source's),
    // the line being built named by atLine, which asks the cache for the row of the line a few
    // on; null stops that.
    void follow(const SaveRowGather *rows) { sharedRows = rows; }
    void atLine(int line)
    {
        currentLine = line;
        if (sharedRows)
            sharedRows->prefetchRow(line + linesAhead);
    }
    // Where the followed gather found rawRow, the row of the line being built, while its
    // generation is generation.
    bool gatheredRow(int rawRow, quint64 generation, SaveRowGather::Range &range) const
    {
        return sharedRows && sharedRows->generation() == generation
            && sharedRows->rowRange(currentLine, rawRow, range);
    }

private:
    static constexpr int linesAhead = 8;
    static constexpr qint64 smallestRead = 4096;
    static constexpr qint64 largestRead = 1048576;
    // Ranges this close are read as one: a page more costs about what a second read does.
    // Further apart, joining reads what no one asked for: the rows of a block of a sorted save
    // lie a few KiB apart all over the file, and joined they read most of it for every block.
    static constexpr qint64 joinGap = 4096;

    // Where the gathered pieces hold the whole range, or null.
    const char *gatheredSpan(qint64 position, qint64 length);

    struct Piece
    {
        qint64 start = 0;
        qint64 stop = 0;
        qint64 offset = 0; // in gathered
    };

    std::unique_ptr<char[]> buffer;
    qint64 capacity = 0;
    qint64 start = 0;
    qint64 stop = 0;
    // The next read's size: it doubles while the reads go forward past the window and falls
    // back after a jump, so that a walk in row order after a sort reads little it does not use.
    qint64 nextRead = smallestRead;
    quint64 sourceGeneration = 0;
    std::vector<Piece> pieces;
    // The piece the last gathered read came from: the cells of a row follow each other there.
    std::size_t lastPiece = 0;
    FileBuffer gathered;
    const SaveRowGather *sharedRows = nullptr;
    int currentLine = -1;
};
