#include "table/storage/savelineblocks.h"

#include "core/threadpool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Lines per block aim at this many bytes: big enough that a block's hand-over costs nothing
// beside its lines, small enough that a round of them fits in the caches of the machine.
constexpr qint64 blockBytes = qint64(1) << 20;
constexpr int fewestLines = 16;
constexpr int mostLines = 1 << 16;

void buildInto(SaveLineBlocks::Block &block, int first, int end, const std::vector<int> &leftOut,
               const SaveLineBlocks::LineBuilder &build, CharVec &line)
{
    block.bytes.clear();
    block.lines.clear();
    block.ends.clear();
    block.readFailed = false;
    block.cells = 0;
    block.maxCells = 0;
    auto skip = std::lower_bound(leftOut.begin(), leftOut.end(), first);
    for (int index = first; index < end; ++index) {
        if (skip != leftOut.end() && *skip == index) {
            ++skip;
            continue;
        }
        int cells = -1;
        if (!build(line, index, cells)) {
            block.readFailed = true;
            return;
        }
        // A line with no cell chosen is no line of the file.
        if (line.empty())
            continue;
        if (cells < 0 || block.cells < 0) {
            block.cells = -1;
        } else {
            block.cells += cells;
            block.maxCells = std::max<qint64>(block.maxCells, cells);
        }
        block.bytes.insert(block.bytes.end(), line.begin(), line.end());
        block.lines.push_back(index);
        block.ends.push_back(qint64(block.bytes.size()));
    }
}

// The blocks of a round and their line buffers lie side by side, so the ends of their vectors,
// written for every line, would share cache lines between the threads building them: each
// thread builds in vectors of its own and hands them back once, keeping their memory.
void buildBlock(SaveLineBlocks::Block &target, int first, int end, const std::vector<int> &leftOut,
                const SaveLineBlocks::LineBuilder &build, CharVec &lineKept)
{
    SaveLineBlocks::Block block = std::move(target);
    CharVec line = std::move(lineKept);
    buildInto(block, first, end, leftOut, build, line);
    lineKept = std::move(line);
    target = std::move(block);
}

} // namespace

namespace {

// Rounds built and not yet written: while this thread writes one, the next ones are gathered
// and built, so neither the writes nor the reads of a gather wait for the other.
constexpr int roundsAhead = 3;

struct Round
{
    std::vector<SaveLineBlocks::Block> blocks;
    // The blocks of this round to hand over: fewer than built when one could not be read.
    int count = 0;
};

// What the thread that builds the rounds and the one that writes them share, under lock.
struct Handover
{
    std::mutex lock;
    std::condition_variable changed;
    int built = 0;
    int written = 0;
    bool building = true;
    bool stop = false;
    std::exception_ptr failure;

    void set(const std::function<void()> &change)
    {
        {
            const std::lock_guard<std::mutex> guard(lock);
            change();
        }
        changed.notify_all();
    }
};

// Builds every round in turn on the pool, each into a slot the writer is done with. Stops
// after a round with a line that could not be read, or once the writer stops.
void buildRounds(int count, const std::vector<int> &leftOut, const SaveLineBlocks::LineBuilder &build,
                 const SaveLineBlocks::BlockScope &scope,
                 const SaveLineBlocks::BlockPrepare &prepare,
                 const SaveLineBlocks::RoundPrepare &roundPrepare, std::array<Round, roundsAhead> &rounds,
                 Handover &handover)
{
    const int threads = std::max(ThreadPool::threadCount(), 1);
    std::vector<CharVec> lines;
    int linesPerBlock = 256;
    qint64 bytesSeen = 0;
    qint64 linesSeen = 0;
    for (int first = 0, index = 0; first < count; ++index) {
        {
            std::unique_lock<std::mutex> guard(handover.lock);
            handover.changed.wait(guard, [&] {
                return handover.stop || index - handover.written < roundsAhead;
            });
            if (handover.stop)
                return;
        }
        const qint64 wanted = qint64(linesPerBlock) * threads * 2;
        const int roundEnd = int(std::min<qint64>(count, first + wanted));
        const int roundLines = roundEnd - first;
        const int blockCount = std::max(
            1, ThreadPool::blockCount(std::size_t(roundLines), std::size_t(linesPerBlock)));
        Round &round = rounds[std::size_t(index % roundsAhead)];
        std::vector<SaveLineBlocks::Block> &blocks = round.blocks;
        if (int(blocks.size()) < blockCount)
            blocks.resize(std::size_t(blockCount));
        if (int(lines.size()) < blockCount)
            lines.resize(std::size_t(blockCount));
        auto bounds = [&](int b) { return first + int(qint64(roundLines) * b / blockCount); };
        if (roundPrepare)
            roundPrepare(first, roundEnd);
        // Every thread takes blocks from the same count, so none waits for a block that
        // another has reserved.
        std::atomic_int nextBlock { 0 };
        ThreadPool::runBlocksRethrowing(std::min(blockCount, threads), [&](int) {
            for (int b = nextBlock.fetch_add(1); b < blockCount; b = nextBlock.fetch_add(1)) {
                auto work = [&] {
                    if (prepare)
                        prepare(bounds(b), bounds(b + 1));
                    buildBlock(blocks[std::size_t(b)], bounds(b), bounds(b + 1), leftOut, build,
                               lines[std::size_t(b)]);
                };
                if (scope)
                    scope(work);
                else
                    work();
            }
        });
        round.count = blockCount;
        bool readFailed = false;
        for (int b = 0; b < blockCount; ++b) {
            const SaveLineBlocks::Block &block = blocks[std::size_t(b)];
            bytesSeen += qint64(block.bytes.size());
            linesSeen += qint64(block.lines.size());
            if (block.readFailed) {
                // Nothing after the line that could not be read is built or written.
                round.count = b + 1;
                readFailed = true;
                break;
            }
        }
        handover.set([&] { ++handover.built; });
        if (readFailed)
            return;
        if (linesSeen > 0) {
            const qint64 perLine = std::max<qint64>(1, bytesSeen / linesSeen);
            linesPerBlock = int(std::clamp<qint64>(blockBytes / perLine, fewestLines, mostLines));
        }
        first = roundEnd;
    }
}

} // namespace

bool SaveLineBlocks::run(int count, const std::vector<int> &leftOut, const LineBuilder &build,
                         const BlockSink &sink, const BlockScope &scope,
                         const BlockPrepare &prepare, const RoundPrepare &roundPrepare)
{
    std::array<Round, roundsAhead> rounds;
    Handover handover;
    std::thread builder([&] {
        try {
            buildRounds(count, leftOut, build, scope, prepare, roundPrepare, rounds, handover);
        } catch (...) {
            handover.set([&] { handover.failure = std::current_exception(); });
        }
        handover.set([&] { handover.building = false; });
    });
    // However the writing ends, the builder is stopped and waited for before the rounds go.
    struct Join
    {
        std::thread &thread;
        Handover &handover;
        ~Join()
        {
            handover.set([this] { handover.stop = true; });
            thread.join();
        }
    };
    bool whole = true;
    {
        const Join join { builder, handover };
        for (int index = 0; whole; ++index) {
            {
                std::unique_lock<std::mutex> guard(handover.lock);
                handover.changed.wait(guard, [&] {
                    return handover.built > index || !handover.building;
                });
                if (handover.built <= index)
                    break;
            }
            const Round &round = rounds[std::size_t(index % roundsAhead)];
            for (int b = 0; b < round.count && whole; ++b) {
                const Block &block = round.blocks[std::size_t(b)];
                if ((!block.bytes.empty() && !sink(block)) || block.readFailed)
                    whole = false;
            }
            handover.set([&] { handover.written = index + 1; });
        }
    }
    if (handover.failure)
        std::rethrow_exception(handover.failure);
    return whole;
}
