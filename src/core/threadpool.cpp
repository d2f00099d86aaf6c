#include "core/threadpool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <numeric>
#include <utility>

namespace ThreadPool {

namespace {

std::atomic_int threadLimit { 0 };
std::atomic<std::size_t> smallestBlock { 0 };

// Often enough that a report due every 100 ms comes little later than due.
constexpr std::chrono::milliseconds reportInterval { 20 };
constexpr std::chrono::milliseconds idleInterval { 100 };

thread_local WaitingReport *currentReport = nullptr;
// A report that waits for blocks of its own does not report again inside itself.
thread_local bool reporting = false;

void runReport(const WaitingReport *report)
{
    if (!report || reporting)
        return;
    reporting = true;
    report->run();
    reporting = false;
}

QThreadPool &pool()
{
    // Its own pool, not the global one, so that other users' long tasks never hold up a
    // job's blocks. The calling thread is one of a job's threads, hence one less here.
    static QThreadPool *instance = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *instance;
}

// The shared state of one runBlocks call. The standard mutex, not Qt's, orders every block's
// work before the caller's return for the thread sanitizer as well.
struct Run
{
    const std::function<void(int)> *body = nullptr;
    int blocks = 0;
    // Block 0 is the caller's (see runBlocks).
    std::atomic_int next { 1 };
    std::mutex mutex;
    std::condition_variable done;
    int finished = 0;

    // A helper that starts after every block was taken finds nothing to do, so the caller
    // waits for the blocks, never for helpers: a helper still queued behind other work
    // cannot hold it up.
    void work(const std::function<void()> *idle = nullptr)
    {
        for (int block = next.fetch_add(1); block < blocks; block = next.fetch_add(1))
            runOne(block, idle);
    }

    void runOne(int block, const std::function<void()> *idle)
    {
        (*body)(block);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (++finished == blocks)
                done.notify_all();
        }
        if (idle && *idle)
            (*idle)();
    }
};

// Runs waiting for a helper. A helper takes its run from here under a mutex of the standard
// library and reads nothing the caller wrote before taking it: the pool's own hand-over of a
// task is invisible to the thread sanitizer, this one is not.
// Both outlive the program's static destructors, as the pool does: a helper that a finished
// run left queued may still look for work while the program exits.
std::mutex &waitingMutex()
{
    static auto *instance = new std::mutex;
    return *instance;
}

std::deque<std::shared_ptr<Run>> &waiting()
{
    static auto *instance = new std::deque<std::shared_ptr<Run>>;
    return *instance;
}

void helpOneRun()
{
    std::shared_ptr<Run> run;
    {
        const std::lock_guard<std::mutex> lock(waitingMutex());
        if (waiting().empty())
            return;
        run = std::move(waiting().front());
        waiting().pop_front();
    }
    run->work();
}

} // namespace

WaitingReport::WaitingReport(std::function<void()> report)
    : report(std::move(report))
    , outer(currentReport)
{
    currentReport = this;
}

WaitingReport::~WaitingReport()
{
    // Reports live on the stack of the thread that runs the blocks, so they end in the reverse
    // order of their start.
    Q_ASSERT(currentReport == this);
    currentReport = outer;
}

void WaitingReport::run() const
{
    if (report)
        report();
}

int threadCount()
{
    const int cores = std::max(1, QThread::idealThreadCount());
    const int limit = threadLimit.load();
    return limit > 0 ? limit : cores;
}

void setThreadLimit(int threads)
{
    threadLimit.store(std::max(0, threads));
}

void setSmallestBlock(std::size_t items)
{
    smallestBlock.store(items);
}

void runBlocks(int blocks, const std::function<void(int)> &body, const std::function<void()> &idle)
{
    if (blocks <= 0)
        return;
    const int helpers = std::min(blocks, threadCount()) - 1;
    if (helpers <= 0) {
        for (int block = 0; block < blocks; ++block) {
            body(block);
            if (idle)
                idle();
        }
        return;
    }
    auto run = std::make_shared<Run>();
    run->body = &body;
    run->blocks = blocks;
    {
        const std::lock_guard<std::mutex> lock(waitingMutex());
        for (int i = 0; i < helpers; ++i)
            waiting().push_back(run);
    }
    for (int i = 0; i < helpers; ++i)
        pool().start([] { helpOneRun(); });
    const WaitingReport *report = currentReport;
    const std::function<void()> afterBlock = [&] {
        if (idle)
            idle();
        runReport(report);
    };
    run->runOne(0, report ? &afterBlock : &idle);
    run->work(report ? &afterBlock : &idle);
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextIdle = Clock::now() + idleInterval;
    std::unique_lock<std::mutex> lock(run->mutex);
    while (run->finished < run->blocks) {
        if (!idle && !report) {
            run->done.wait(lock);
            continue;
        }
        run->done.wait_for(lock, report ? reportInterval : idleInterval);
        const bool finished = run->finished == run->blocks;
        lock.unlock();
        runReport(report);
        if (idle && (!report || finished || Clock::now() >= nextIdle)) {
            idle();
            nextIdle = Clock::now() + idleInterval;
        }
        lock.lock();
    }
}

BlockSequence::BlockSequence(int blocks, BlockOrder order)
    : blocks(std::max(blocks, 1))
{
    if (order != BlockOrder::Spread)
        return;
    stride = std::max(1, this->blocks / threadCount());
    while (std::gcd(stride, this->blocks) != 1)
        ++stride;
}

void runBlocks(int blocks, const std::function<void(int)> &body, BlockOrder order,
               const std::function<void()> &idle)
{
    if (order == BlockOrder::Ascending) {
        runBlocks(blocks, body, idle);
        return;
    }
    const BlockSequence sequence(blocks, order);
    runBlocks(
        blocks, [&](int turn) { body(sequence[turn]); }, idle);
}

void runBlocksRethrowing(int blocks, const std::function<void(int)> &body,
                         const std::function<void()> &idle)
{
    std::mutex errorMutex;
    std::exception_ptr error;
    std::atomic_bool failed { false };
    runBlocks(
        blocks,
        [&](int block) {
            if (failed.load())
                return;
            try {
                body(block);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
                failed.store(true);
            }
        },
        idle);
    if (error)
        std::rethrow_exception(error);
}

int blockCount(std::size_t n, std::size_t minItems, int blocksPerThread)
{
    if (n == 0)
        return 0;
    const std::size_t threads = std::size_t(threadCount());
    const std::size_t forced = smallestBlock.load();
    if (threads <= 1 && forced == 0)
        return 1;
    // The usual blocks of at least smallest items, each cut into blocksPerThread / 4 pieces
    // where more than four a thread are asked for, at most blocksPerThread a thread and an
    // item a block.
    const std::size_t smallest = forced > 0 ? forced : std::max<std::size_t>(1, minItems);
    const std::size_t perThread = std::size_t(std::max(blocksPerThread, 1));
    const std::size_t slots = std::max<std::size_t>(threads, 4);
    const std::size_t pieces = n / smallest * std::max<std::size_t>(perThread, 4) / 4;
    return int(std::min({ n, slots * perThread, std::max<std::size_t>(1, pieces) }));
}

} // namespace ThreadPool
