// What is let go in the background is freed on a pooled thread, not the caller's, and that
// thread sees everything the caller wrote before letting go, also when the pool hands it to a
// thread busy with an earlier release (the thread sanitizer checks that hand-off).

#include "core/backgroundrelease.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct Freed
{
    std::atomic<int> count { 0 };
    std::atomic<bool> onCaller { false };
    std::atomic<long long> sum { 0 };
};

// Written by the caller, read as it is freed.
struct Held
{
    Held(Freed &freed, const QThread *caller)
        : freed(freed)
        , caller(caller)
    { }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    Freed &freed;
    const QThread *caller;
    std::vector<int> values;
    bool slow = false;

    ~Held()
    {
        if (slow)
            QThread::msleep(100);
        freed.sum += std::accumulate(values.begin(), values.end(), 0LL);
        freed.onCaller = freed.onCaller || QThread::currentThread() == caller;
        ++freed.count;
    }
};

} // namespace

class TestBackgroundRelease : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freedOnAPooledThreadAfterTheCallersWrites();
    void sharedIsFreedByItsLastHolder();
};

void TestBackgroundRelease::freedOnAPooledThreadAfterTheCallersWrites()
{
    // One pooled thread, still busy freeing the first when the second comes: it takes the
    // second from the pool's queue without waiting for it.
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    Freed freed;
    long long expected = 0;
    for (int round = 0; round < 4; ++round) {
        auto held = std::make_unique<Held>(freed, QThread::currentThread());
        held->values.assign(1000, round + 1);
        held->slow = round % 2 == 0;
        expected += 1000LL * (round + 1);
        BackgroundRelease::release(std::move(held));
    }
    QVERIFY(pool.waitForDone(10000));
    pool.setMaxThreadCount(threads);
    QCOMPARE(freed.count.load(), 4);
    QCOMPARE(freed.sum.load(), expected);
    QVERIFY(!freed.onCaller.load());
}

// A shared structure let go while another holder keeps it stays until that one lets go too.
void TestBackgroundRelease::sharedIsFreedByItsLastHolder()
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    Freed freed;
    auto held = std::make_shared<Held>(freed, QThread::currentThread());
    held->values.assign(10, 3);
    std::shared_ptr<const Held> kept = held;
    BackgroundRelease::release(std::move(held));
    QVERIFY(pool.waitForDone(10000));
    QCOMPARE(freed.count.load(), 0);
    QCOMPARE(kept->values.size(), std::size_t(10));
    BackgroundRelease::release(std::move(kept));
    QVERIFY(pool.waitForDone(10000));
    QCOMPARE(freed.count.load(), 1);
    QCOMPARE(freed.sum.load(), 30LL);
    QVERIFY(!freed.onCaller.load());
}

QTEST_GUILESS_MAIN(TestBackgroundRelease)
#include "tst_backgroundrelease.moc"
