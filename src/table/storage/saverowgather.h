#pragma once

#include "core/cacheprefetch.h"
#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class MappedSource;

// The source bytes of the rows of a stretch of a save's lines, read once for many blocks and
// shared read-only by the threads that build them. After a sort a block's rows lie a row or
// so in every few thousand of the file, too far apart for its reads to be joined, and each row
// cost a read of its own; the rows of many blocks together lie close enough that the file is
// read in runs of large reads, each thread taking one part of the file in file order.
class SaveRowGather
{
public:
    // Where one row of the source lies: bytes [start, end) of the file.
    struct Range
    {
        qint64 start = 0;
        qint64 end = 0;
        // The row's cells the range holds, as the RowOf that found it counted them.
        int cells = 0;
    };
    // The row of the source a line is made from, or false (no row, or one not to gather).
    // Called in file order over each part of the file.
    using RowOf = std::function<bool(int rawRow, Range &range)>;
    // Where the next bytes of a read go; no data: bytes to pass over.
    struct Piece
    {
        char *data = nullptr;
        qint64 length = 0;
    };
    // Fills the pieces in turn with the bytes of the file from position on; false when they
    // could not all be read. Called on several threads at once.
    using Fill = std::function<bool(qint64 position, const Piece *pieces, int count)>;

    SaveRowGather();
    ~SaveRowGather();
    SaveRowGather(const SaveRowGather &) = delete;
    SaveRowGather &operator=(const SaveRowGather &) = delete;

    // Reads the rows of lines first .. first + rawRows.size() - 1, whose raw rows (rows of
    // the source, in file order) are rawRows (-1 for none): of as many of those lines from
    // first on as mostBytes holds, the lines after them left uncovered for a later gather.
    // Lines whose rows were not read, and every line when a read failed, read nothing from
    // the gather. rawRowCount bounds the raw rows.
    void gather(int first, const std::vector<int> &rawRows, int rawRowCount, quint64 generation,
                qint64 mostBytes, const RowOf &rowOf, const Fill &fill);
    // The source map maps for the gathers of one save: made at the first ask for generation
    // and let go with the gather, at the end of the save. Null where the source would not map.
    using MapSource = std::function<std::unique_ptr<MappedSource>()>;
    const MappedSource *mappedSource(quint64 generation, const MapSource &map);

    // Takes nothing for the lines first .. end - 1, so that they are not gathered again.
    void skip(int first, int end);
    void clear();

    // Whether the lines first .. end - 1 were gathered or skipped together.
    bool covers(int first, int end) const
    {
        return first >= coverFirst && end <= coverEnd && first < end;
    }
    bool gathered(int first, int end) const { return covers(first, end) && held > 0; }
    quint64 generation() const { return sourceGeneration; }

    // The bytes at position of the row of line, or null when they were not gathered.
    const char *span(int line, qint64 position, qint64 length) const
    {
        const qint64 at = qint64(line) - coverFirst;
        if (at < 0 || at >= qint64(held))
            return nullptr;
        const Entry &entry = entries[std::size_t(at)];
        if (entry.end <= entry.start || position < entry.start || length < 0
            || position + length > entry.end)
            return nullptr;
        return bytes.data() + entry.offset + (position - entry.start);
    }

    // Where the row of line lies, when it was gathered and is rawRow: the writer of a line
    // takes it from here rather than looking the row up again in offsets that, after a sort,
    // lie anywhere in memory.
    bool rowRange(int line, int rawRow, Range &range) const
    {
        const qint64 at = qint64(line) - coverFirst;
        if (at < 0 || at >= qint64(held))
            return false;
        const Entry &entry = entries[std::size_t(at)];
        if (entry.rawRow != rawRow || entry.end <= entry.start)
            return false;
        range = Range { entry.start, entry.end, entry.cells };
        return true;
    }
    // Asks the cache for the gathered bytes of the row of line, a few lines before they are
    // built: the rows of a sorted save lie anywhere in the gathered bytes, and each line's
    // first read of them waited for memory.
    void prefetchRow(int line) const
    {
        const qint64 at = qint64(line) - coverFirst;
        if (at < 0 || at >= qint64(held))
            return;
        const Entry &entry = entries[std::size_t(at)];
        // Past the first lines of a long row the processor's own prefetch follows the reads.
        const qint64 asked = std::min<qint64>(entry.end - entry.start, 512);
        const char *row = bytes.data() + entry.offset;
        for (qint64 done = 0; done < asked; done += 64)
            askFor(row + done);
    }

    // Rows this far apart or closer are read with one call, the bytes between them passed
    // over: a page more costs about what a second call does.
    static constexpr qint64 joinGap = 4096;
    // The pieces of one call: rows and the gaps between them.
    static constexpr int mostPieces = 256;

private:
    // How many lines from the first have rows of at most mostBytes together.
    int linesThatFit(int lines, qint64 mostBytes) const;

    // start and end lie apart: side by side, the compiler moved a row's range from the
    // RowOf's two stores with one wide load, which waits for those stores to reach the cache,
    // and they wait behind the store of the entry before, which misses it. The gather's walk
    // of the rows spent most of its time there.
    struct Entry
    {
        qint64 start = 0;
        qint64 offset = 0; // in bytes
        qint64 end = 0;
        int rawRow = -1;
        int cells = 0;
    };

    int coverFirst = 0;
    int coverEnd = 0;
    quint64 sourceGeneration = 0;
    // The entries of the lines gathered: the first held of entries, which keeps its memory
    // from one gather to the next.
    std::size_t held = 0;
    std::vector<Entry> entries;
    FileBuffer bytes;
    std::unique_ptr<MappedSource> mapped;
    quint64 mappedGeneration = 0;
    bool mappingTried = false;
};
