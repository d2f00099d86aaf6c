#pragma once

#include "core/charvec.h"

#include <QtGlobal>

#include <functional>
#include <vector>

// The lines of a save built in blocks on the process-wide pool and handed over in line order,
// so that the one thread writing the file only copies bytes. A round builds a few blocks per
// thread; their size follows the lines seen so far, so that the bytes held at once stay a few
// mebibytes per thread whatever the rows are like. The thread that calls only writes: a thread
// of the save's own gathers and builds the rounds on the pool, a few ahead of the writes, so
// that the one thread whose copies bound a save does nothing else.
class SaveLineBlocks
{
public:
    struct Block
    {
        CharVec bytes;
        // Index of each line that gave bytes, and where in bytes that line ends.
        std::vector<int> lines;
        std::vector<qint64> ends;
        // A line could not be read: bytes hold the lines before it, and nothing follows.
        bool readFailed = false;
        // The cells of the block's lines as a reader finds them, and the most on one line;
        // cells is -1 when a builder did not tell them.
        qint64 cells = 0;
        qint64 maxCells = 0;
    };
    // Builds the line at index into line (cleared first), and sets cells to the cells a
    // reader finds on it when it knows them (it is -1 on entry); false when its cells could
    // not be read. Called from several threads at once.
    using LineBuilder = std::function<bool(CharVec &line, int index, int &cells)>;
    // Takes each block in order; false stops the save.
    using BlockSink = std::function<bool(const Block &block)>;
    // Runs the building of one block on the thread that builds it, inside whatever that
    // thread holds for the whole block (a read lock, a window over the source file).
    using BlockScope = std::function<void(const std::function<void()> &build)>;
    // Runs inside the scope before a block's lines [first, end) are built, on the thread that
    // builds them (to read ahead what they will read).
    using BlockPrepare = std::function<void(int first, int end)>;
    // Runs before the blocks of the lines [first, end) are built, on the thread that builds
    // the rounds, never beside a round's building (to read ahead, on the pool, what many
    // blocks will read).
    using RoundPrepare = std::function<void(int first, int end)>;

    // Every index of [0, count) that is not in leftOut (sorted ascending), in order. False when
    // the sink stopped or a line could not be read (after the sink took the lines before it).
    static bool run(int count, const std::vector<int> &leftOut, const LineBuilder &build,
                    const BlockSink &sink, const BlockScope &scope = {},
                    const BlockPrepare &prepare = {}, const RoundPrepare &roundPrepare = {});
};
