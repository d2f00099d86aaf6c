#pragma once

// The in-memory loaders' parse split over the process-wide thread pool. The bytes are cut
// into chunks; a chunk's rows are those that begin inside it. A first pass walks every chunk
// from a guessed row start (just after its first row end) and counts rows and cells; the
// guesses are checked in order against where the previous chunk's walk really ended, and a
// chunk whose guess was wrong is taken from the first row both walks share, or walked again.
// With the counts known, the column vectors are sized once and a second pass writes every
// chunk's offsets in place, so no stage holds a second copy of them. The result equals the
// sequential walk of CsvLoadRun cell for cell.

#include "table/storage/csvloadrun.h"

#include <functional>

class CsvParallelScan
{
public:
    struct Input
    {
        // The bytes in memory, or null: then read gives them, piece by piece.
        const char *data = nullptr;
        // Fills length bytes from position; false when they could not all be read. Called
        // on several threads at once.
        std::function<bool(qint64 position, char *out, qint64 length)> read;
        qint64 start = 0; // the first unit after a byte-order mark
        qint64 end = 0;   // the end of the whole units
        int unit = 1;
        bool quoting = true;
        CsvScan::Specials specials;
        CsvScan::Charset charset = CsvScan::Charset::Plain;
        int encoding = 0;
        // Progress as the loaders report it: a percent of progressTotal, 1 to 95, through the
        // container's hand-shake, only when it grows.
        bool reporting = false;
        qint64 progressTotal = 0;
        int mib = 0;
        // Progress as (position / 8 MiB, progressTotal / 8 MiB + 1) at each 8 MiB step
        // instead, as the stream-edit load reports it.
        bool stepProgress = false;
        // The largest chunk (0: an even share of the bytes per pool thread, several MiB).
        qint64 maxChunkBytes = 0;
    };

    struct Result
    {
        CsvLoadRun::Outcome outcome = CsvLoadRun::Outcome::Running;
        int rows = 0;
        int columns = 0;
        int lineBits = 0;
        QString error;
        // Failed because a read failed, or because the bytes read differed between the two
        // passes (the file changed meanwhile); error is empty then.
        bool readFailed = false;
        bool changed = false;
    };

    // Whether a parse of this many bytes is split: more than one thread, and enough bytes
    // for the split to pay.
    static bool worthSplitting(qint64 bytes);

    // Fills the container's column vectors and block bases (which hold the start on entry,
    // the vectors nothing) as CsvLoadRun would from the same bytes.
    static Result parse(EditableDataContainer &container, const Input &input, int &lastPercent);

    // For tests: chunks of this many bytes at any input size (0 goes back to the default).
    static void setChunkBytesForTesting(qint64 bytes);
};
