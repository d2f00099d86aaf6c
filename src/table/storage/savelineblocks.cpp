#include "table/storage/savelineblocks.h"

#include "core/threadpool.h"

#include <algorithm>
#include <array>
#include <atomic>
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
    auto skip = std::lower_bound(leftOut.begin(), leftOut.end(), first);
    for (int index = first; index < end; ++index) {
        if (skip != leftOut.end() && *skip == index) {
            ++skip;
            continue;
        }
        if (!build(line, index)) {
            block.readFailed = true;
            return;
        }
        // A line with no cell chosen is no line of the file.
        if (line.empty())
            continue;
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

bool SaveLineBlocks::run(int count, const std::vector<int> &leftOut, const LineBuilder &build,
                         const BlockSink &sink, const BlockScope &scope,
                         const BlockPrepare &prepare, const RoundPrepare &roundPrepare)
{
    const int threads = std::max(ThreadPool::threadCount(), 1);
    const std::thread::id caller = std::this_thread::get_id();
    // Two rounds of blocks: while the pool builds one, this thread writes the other, so the
    // file's writes overlap the building of the lines that follow them.
    std::array<std::vector<Block>, 2> rounds;
    std::vector<CharVec> lines;
    const std::vector<Block> *writing = nullptr;
    int writingCount = 0;
    int written = 0;
    bool stopped = false;
    // Hands the finished round's blocks to the sink in order; false once the sink has stopped
    // or a block that could not be read was handed over.
    const auto writePending = [&] {
        for (; !stopped && writing && written < writingCount; ++written) {
            const Block &block = (*writing)[std::size_t(written)];
            if ((!block.bytes.empty() && !sink(block)) || block.readFailed)
                stopped = true;
        }
        return !stopped;
    };
    int linesPerBlock = 256;
    qint64 bytesSeen = 0;
    qint64 linesSeen = 0;
    int round = 0;
    for (int first = 0; first < count && !stopped; round ^= 1) {
        const qint64 wanted = qint64(linesPerBlock) * threads * 2;
        const int roundEnd = int(std::min<qint64>(count, first + wanted));
        const int roundLines = roundEnd - first;
        const int blockCount = std::max(
            1, ThreadPool::blockCount(std::size_t(roundLines), std::size_t(linesPerBlock)));
        std::vector<Block> &blocks = rounds[std::size_t(round)];
        if (int(blocks.size()) < blockCount)
            blocks.resize(std::size_t(blockCount));
        if (int(lines.size()) < blockCount)
            lines.resize(std::size_t(blockCount));
        auto bounds = [&](int b) { return first + int(qint64(roundLines) * b / blockCount); };
        if (roundPrepare)
            roundPrepare(first, roundEnd);
        // The calling thread writes the round before first and only then helps with this one:
        // a block it began first would hold up the end of the round by as long as the writes
        // took. Every thread takes blocks from the same count, so none waits for a block that
        // another has reserved.
        std::atomic_int nextBlock { 0 };
        ThreadPool::runBlocksRethrowing(
            std::min(blockCount, threads),
            [&](int) {
                if (std::this_thread::get_id() == caller)
                    writePending();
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
            },
            [&] { writePending(); });
        if (!writePending())
            return false;
        writing = &blocks;
        writingCount = blockCount;
        written = 0;
        bool readFailed = false;
        for (int b = 0; b < blockCount; ++b) {
            const Block &block = blocks[std::size_t(b)];
            bytesSeen += qint64(block.bytes.size());
            linesSeen += qint64(block.lines.size());
            if (block.readFailed) {
                // Nothing after the line that could not be read is built or written.
                writingCount = b + 1;
                readFailed = true;
                break;
            }
        }
        if (readFailed)
            break;
        if (linesSeen > 0) {
            const qint64 perLine = std::max<qint64>(1, bytesSeen / linesSeen);
            linesPerBlock = int(std::clamp<qint64>(blockBytes / perLine, fewestLines, mostLines));
        }
        first = roundEnd;
    }
    if (!writePending())
        return false;
    return !(writing && writingCount > 0 && (*writing)[std::size_t(writingCount - 1)].readFailed);
}
