#pragma once

#include <cstddef>
#include <functional>

// The one pool of threads the whole-table jobs split their rows over, sized to the cores and
// created on first use. A job hands it numbered blocks and waits for all of them; the waiting
// thread works on blocks as well, so a job started from a pool thread cannot starve.
namespace ThreadPool {

// Threads a job may use, the calling one included: the cores, or the limit set below.
int threadCount();
// 0 restores every core; benchmarks and tests compare a run on one thread with a run on many.
// A limit above the cores is kept, so a machine with few cores still runs a split job split.
void setThreadLimit(int threads);

// Tests cut small tables into many blocks, even on one thread: a positive count replaces
// every job's smallest block; 0 restores them.
void setSmallestBlock(std::size_t items);

// Calls body(block) once for every block in [0, blocks), spread over up to threadCount()
// threads, and returns when all calls have returned; the calling thread runs block 0 itself,
// so that a job's own thread always walks a part of its work, and reports its progress as it
// goes, however the other blocks fall. body must not throw. idle, when given,
// runs on the calling thread only: after each block it ran and about every 100 ms while it
// waits for the others (progress reports of a load); so does the thread's WaitingReport.
void runBlocks(int blocks, const std::function<void(int)> &body,
               const std::function<void()> &idle = {});

// The order in which runBlocks hands out its blocks.
enum class BlockOrder {
    // 0, 1, 2, ...
    Ascending,
    // Blocks handed out at about the same time lie far apart, for walks that write fresh
    // memory: threads that fault in the pages of neighbouring blocks share the system's table
    // of those pages and take turns at its lock. Turn k takes block k * stride modulo the
    // count, the stride about the blocks a thread walks and prime to the count, so that every
    // block comes once, block 0 first.
    Spread,
};

// The block handed out at each turn of a run of blocks in an order.
class BlockSequence
{
public:
    BlockSequence(int blocks, BlockOrder order);
    int operator[](int turn) const { return int(static_cast<long long>(turn) * stride % blocks); }

private:
    int blocks;
    int stride = 1;
};

// runBlocks with the blocks handed out in order: body(block) is called for every block once,
// block 0 on the calling thread as ever.
void runBlocks(int blocks, const std::function<void(int)> &body, BlockOrder order,
               const std::function<void()> &idle = {});

// Work the calling thread does from its construction to its destruction whenever it waits in
// runBlocks for the blocks of other threads, every few milliseconds, and after each block it
// ran itself: a job whose blocks add their progress to a sum reports it there, and reads its
// cancel flag, as they go, where the job's thread alone would report only when it advances
// itself. A later one stands in for the one before until it ends, and they end in the reverse
// order of their start, as locals of the thread do; its report must not throw.
class WaitingReport
{
public:
    explicit WaitingReport(std::function<void()> report);
    ~WaitingReport();
    WaitingReport(const WaitingReport &) = delete;
    WaitingReport &operator=(const WaitingReport &) = delete;

    void run() const;

private:
    std::function<void()> report;
    WaitingReport *outer;
};

// runBlocks for bodies that may throw: the first exception is thrown again here once every
// block has returned, and blocks not begun by then are skipped.
void runBlocksRethrowing(int blocks, const std::function<void(int)> &body,
                         const std::function<void()> &idle = {});

// The count of blocks to cut n items into: the blocks of at least minItems items (or of the
// size setSmallestBlock set in its place) that n holds, at most blocksPerThread a thread (a
// machine with fewer than four cores counted as four), one on one thread. More than the usual
// four a thread cut each of those blocks into blocksPerThread / 4 pieces, so that a job whose
// threads other work may keep from their cores waits less for its last block.
int blockCount(std::size_t n, std::size_t minItems, int blocksPerThread = 4);

} // namespace ThreadPool
