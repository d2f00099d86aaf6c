// How the pool cuts a job's items into blocks: the usual four to a thread, and the finer cuts
// a job asks for, whose pieces never fall below their share of the smallest block; and the
// orders it hands them out in, each block once.

#include "core/threadpool.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

class TestThreadPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    }
    void blockCount_data();
    void blockCount();
    void blockOrder_data();
    void blockOrder();
};

void TestThreadPool::blockCount_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<qint64>("items");
    QTest::addColumn<qint64>("minItems");
    QTest::addColumn<int>("perThread");
    QTest::addColumn<int>("expected");

    QTest::newRow("no items") << 15 << 0 << qint64(0) << qint64(256) << 16 << 0;
    QTest::newRow("one thread") << 1 << 0 << qint64(156250) << qint64(256) << 16 << 1;
    QTest::newRow("usual four a thread") << 15 << 0 << qint64(156250) << qint64(256) << 4 << 60;
    QTest::newRow("usual four, fewer as the size allows")
        << 15 << 0 << qint64(5000) << qint64(256) << 4 << 19;
    // The column filter's walk of ten million rows: a word of 64 rows an item.
    QTest::newRow("sixteen a thread") << 15 << 0 << qint64(156250) << qint64(256) << 16 << 240;
    QTest::newRow("sixty-four a thread") << 15 << 0 << qint64(156250) << qint64(256) << 64 << 960;
    QTest::newRow("two a thread") << 15 << 0 << qint64(156250) << qint64(256) << 2 << 30;
    QTest::newRow("none a thread counts as one")
        << 15 << 0 << qint64(156250) << qint64(256) << 0 << 15;
    QTest::newRow("few threads count as four")
        << 2 << 0 << qint64(156250) << qint64(256) << 16 << 64;
    // Sixteen a thread: each of the seven blocks of 256 items cut in four.
    QTest::newRow("finer pieces of a small table")
        << 15 << 0 << qint64(2047) << qint64(256) << 16 << 28;
    QTest::newRow("one usual block cut in four")
        << 15 << 0 << qint64(500) << qint64(256) << 16 << 4;
    QTest::newRow("two a thread, fewer as the size allows")
        << 15 << 0 << qint64(5000) << qint64(256) << 2 << 19;
    QTest::newRow("too few for one usual block") << 15 << 0 << qint64(100) << qint64(256) << 4 << 1;
    QTest::newRow("too few for one finer cut") << 15 << 0 << qint64(100) << qint64(256) << 16 << 1;
    // A forced smallest block stands in for the usual one.
    QTest::newRow("forced smallest, no more blocks than items")
        << 15 << 1 << qint64(10) << qint64(256) << 16 << 10;
    QTest::newRow("forced smallest, cut finer")
        << 15 << 1000 << qint64(20000) << qint64(256) << 16 << 80;
    QTest::newRow("forced smallest, capped by the count a thread")
        << 15 << 1 << qint64(20000) << qint64(256) << 16 << 240;
    QTest::newRow("forced smallest on one thread")
        << 1 << 1 << qint64(10) << qint64(256) << 4 << 10;
}

void TestThreadPool::blockCount()
{
    QFETCH(int, threads);
    QFETCH(int, smallest);
    QFETCH(qint64, items);
    QFETCH(qint64, minItems);
    QFETCH(int, perThread);
    QFETCH(int, expected);
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(std::size_t(smallest));
    QCOMPARE(ThreadPool::blockCount(std::size_t(items), std::size_t(minItems), perThread),
             expected);
}

void TestThreadPool::blockOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("blocks");
    // The stride is about the blocks a thread walks, moved on to the next one prime to the
    // count: 16 blocks on 4 threads step by 5, 15 on 3 by 7, 240 on 15 by 17.
    for (const int threads : { 1, 3, 4, 15 }) {
        for (const int blocks : { 1, 2, 15, 16, 97, 240 })
            QTest::addRow("%d blocks on %d threads", blocks, threads) << threads << blocks;
    }
}

void TestThreadPool::blockOrder()
{
    QFETCH(int, threads);
    QFETCH(int, blocks);
    ThreadPool::setThreadLimit(threads);
    for (const ThreadPool::BlockOrder order :
         { ThreadPool::BlockOrder::Ascending, ThreadPool::BlockOrder::Spread }) {
        const bool spread = order == ThreadPool::BlockOrder::Spread;
        const ThreadPool::BlockSequence sequence(blocks, order);
        std::vector<int> turns(std::size_t(blocks), 0);
        for (int turn = 0; turn < blocks; ++turn) {
            const int block = sequence[turn];
            QVERIFY(block >= 0 && block < blocks);
            ++turns[std::size_t(block)];
            if (!spread)
                QCOMPARE(block, turn);
        }
        QCOMPARE(sequence[0], 0);
        QCOMPARE(turns, std::vector<int>(std::size_t(blocks), 1));
        // Blocks handed out one after the other are as far apart as their count on the
        // threads allows.
        if (spread && threads > 1 && blocks >= 2 * threads) {
            for (int turn = 1; turn < blocks; ++turn) {
                const int apart = std::abs(sequence[turn] - sequence[turn - 1]);
                QVERIFY2(std::min(apart, blocks - apart) >= blocks / threads,
                         qPrintable(QStringLiteral("turn %1").arg(turn)));
            }
        }

        // Every block runs once through the pool as well, block 0 on the calling thread.
        auto calls = std::make_unique<std::atomic_int[]>(std::size_t(blocks));
        for (int k = 0; k < blocks; ++k)
            calls[std::size_t(k)].store(0);
        std::atomic_int firstOnCaller { -1 };
        const auto caller = std::this_thread::get_id();
        ThreadPool::runBlocks(
            blocks,
            [&](int block) {
                calls[std::size_t(block)].fetch_add(1);
                if (block == 0)
                    firstOnCaller.store(std::this_thread::get_id() == caller ? 1 : 0);
            },
            order);
        for (int k = 0; k < blocks; ++k)
            QCOMPARE(calls[std::size_t(k)].load(), 1);
        QCOMPARE(firstOnCaller.load(), 1);
    }
}

QTEST_GUILESS_MAIN(TestThreadPool)
#include "tst_threadpool.moc"
