// How the pool cuts a job's items into blocks: the usual four to a thread, and the finer cuts
// a job asks for, whose pieces never fall below their share of the smallest block.

#include "core/threadpool.h"

#include <QTest>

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
    QTest::newRow("sixteen a thread") << 15 << 0 << qint64(156250) << qint64(256) << 16 << 240;
    QTest::newRow("two a thread") << 15 << 0 << qint64(156250) << qint64(256) << 2 << 30;
    QTest::newRow("few threads count as four")
        << 2 << 0 << qint64(156250) << qint64(256) << 16 << 64;
    // Seven usual blocks of 285 items, each cut in four of at least 64 items.
    QTest::newRow("finer cut of few blocks") << 15 << 0 << qint64(2000) << qint64(256) << 16 << 28;
    QTest::newRow("finer cut rounds down") << 15 << 0 << qint64(2047) << qint64(256) << 16 << 28;
    QTest::newRow("one usual block stays whole")
        << 15 << 0 << qint64(500) << qint64(256) << 16 << 1;
    QTest::newRow("usual count smaller than the size allows")
        << 15 << 0 << qint64(100) << qint64(256) << 4 << 1;
    // A forced smallest block sets the usual count; the finer cut keeps its own share.
    QTest::newRow("forced smallest, no finer piece fits")
        << 15 << 1 << qint64(10) << qint64(256) << 16 << 10;
    QTest::newRow("forced smallest, finer pieces fit")
        << 15 << 1000 << qint64(20000) << qint64(256) << 16 << 80;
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

QTEST_GUILESS_MAIN(TestThreadPool)
#include "tst_threadpool.moc"
