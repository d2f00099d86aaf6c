// The progress of a job split over the pool: the job's thread reports the work of blocks that
// other threads still hold, and a cancel reaches them while it waits.

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "core/worker.h"

#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

namespace {

void setCanceled(const std::shared_ptr<bool> &flag, const std::shared_ptr<QMutex> &mutex)
{
    QMutexLocker locker(mutex.get());
    *flag = true;
}

} // namespace

class TestBlockProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ThreadPool::setThreadLimit(0); }
    void waitingJobReportsAndStops_data();
    void waitingJobReportsAndStops();
};

void TestBlockProgress::waitingJobReportsAndStops_data()
{
    QTest::addColumn<bool>("throughWorker");
    QTest::newRow("worker's progress and cancel flag") << true;
    QTest::newRow("progress callback refusing") << false;
}

// Two blocks: the job's thread finishes its own without a report and then only waits, while
// a block on the pool adds its half and holds until released. The half is reported, and a
// cancel stops the job, before that block lets go; the block's next advance then fails.
void TestBlockProgress::waitingJobReportsAndStops()
{
    QFETCH(bool, throughWorker);
    ThreadPool::setThreadLimit(4);
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    Worker worker(flag, mutex);
    std::atomic<float> reported { -1.0f };
    std::atomic_bool refuse { false };
    if (throughWorker) {
        // Direct: the receiver reads nothing but the atomic, from the job's thread.
        connect(
            &worker, &Worker::updateProgressSignal, &worker,
            [&reported](float share) { reported.store(share); }, Qt::DirectConnection);
    }
    std::latch poolBlockBegun(1);
    std::latch release(1);
    std::atomic<BlockProgress *> shared { nullptr };
    std::atomic_bool advancedAfterRelease { true };
    std::atomic_bool jobStopped { false };
    std::unique_ptr<QThread> job(QThread::create([&] {
        const std::thread::id jobThread = std::this_thread::get_id();
        const auto callback = [&](float share) {
            reported.store(share);
            return !refuse.load();
        };
        std::unique_ptr<BlockProgress> progress = throughWorker
            ? std::make_unique<BlockProgress>(&worker, 2)
            : std::make_unique<BlockProgress>(callback, 2, 0.0f, 1.0f);
        shared.store(progress.get());
        ThreadPool::runBlocks(2, [&](int) {
            if (std::this_thread::get_id() == jobThread) {
                poolBlockBegun.wait();
                return;
            }
            progress->advance(1);
            poolBlockBegun.count_down();
            release.wait();
            advancedAfterRelease.store(progress->advance(1));
        });
        jobStopped.store(progress->isStopped());
    }));
    job->start();
    // A failed check must not leave the job held.
    bool released = false;
    const auto letGo = qScopeGuard([&] {
        if (!released)
            release.count_down();
        job->wait();
    });

    QTRY_COMPARE(reported.load(), 0.5f);
    if (throughWorker)
        setCanceled(flag, mutex);
    else
        refuse.store(true);
    QTRY_VERIFY(shared.load() && shared.load()->isStopped());
    QVERIFY(job->isRunning());
    release.count_down();
    released = true;
    QVERIFY(job->wait());
    QVERIFY(jobStopped.load());
    QVERIFY(!advancedAfterRelease.load());
}

QTEST_GUILESS_MAIN(TestBlockProgress)
#include "tst_core_blockprogress.moc"
