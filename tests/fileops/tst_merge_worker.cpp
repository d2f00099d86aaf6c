#include "core/threadhandoff.h"
#include "fileops/mergefilesworker.h"
#include "fileops/mergefixture.h"
#include "fileops/modelcountprobe.h"
#include "table/document/sortkey.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>

using namespace MergeFixture;

// Brings the worker's signals to the test's thread in the order they were sent, so the spies
// only ever run where the test reads them.
class MergeWorkerRelay : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void finishedSignal(MergeFilesResult result);
    void progressSignal(float fraction);
};

// The merge worker on a thread of its own: one answer per request, the table handed to the
// GUI thread, progress throttled and complete, and a cancel through the shared flag.
class TestMergeWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void mergesOnItsThread();
    void mergedTableWorksAfterTheThreadEnded();
    void progressWaitsForItsInterval();
    void everyDueCheckIsForwarded();
    void cancelBeforeTheRun();
    void cancelDuringTheRun();

private:
    MergeFilesConfig threeFiles();
    void start(Worker::ProgressClock clock);
    MergeFilesResult runAndWait(const MergeFilesConfig &config);

    std::unique_ptr<QTemporaryDir> dir;
    std::shared_ptr<bool> flag;
    std::shared_ptr<QMutex> mutex;
    std::unique_ptr<QThread> thread;
    MergeFilesWorker *worker = nullptr;
    std::unique_ptr<MergeWorkerRelay> relay;
    std::unique_ptr<QSignalSpy> finished;
    std::unique_ptr<QSignalSpy> progress;
    ModelCountProbe probe;
};

void TestMergeWorker::initTestCase()
{
    registerMergeMetaTypes();
}

void TestMergeWorker::init()
{
    dir = std::make_unique<QTemporaryDir>();
    flag = std::make_shared<bool>(false);
    mutex = std::make_shared<QMutex>();
}

void TestMergeWorker::cleanup()
{
    if (thread) {
        thread->quit();
        thread->wait();
        ThreadHandoff::receive();
    }
    delete worker;
    worker = nullptr;
    thread.reset();
    finished.reset();
    progress.reset();
    relay.reset();
}

MergeFilesConfig TestMergeWorker::threeFiles()
{
    QByteArray a = "ID,A\n";
    QByteArray b = "ID,B\n";
    for (int r = 0; r < 1000; ++r) {
        a += QByteArray::number(r) + ",a\n";
        b += QByteArray::number(r * 2) + ",b\n";
    }
    MergeFilesConfig config;
    config.keyColumns = { QStringLiteral("ID") };
    config.sources = { source(writeFile(*dir, QStringLiteral("a.csv"), a)),
                       source(writeFile(*dir, QStringLiteral("b.csv"), b)),
                       source(writeFile(*dir, QStringLiteral("c.csv"), "ID,C\n1,c\n")) };
    return config;
}

void TestMergeWorker::start(Worker::ProgressClock clock)
{
    worker = new MergeFilesWorker(flag, mutex);
    QVERIFY(!worker->parent());
    worker->setProgressClock(std::move(clock));
    thread = std::make_unique<QThread>();
    worker->moveToThread(thread.get());
    relay = std::make_unique<MergeWorkerRelay>();
    MergeWorkerRelay *const target = relay.get();
    // Marked hand-offs, so that a thread sanitizer sees what the queue orders.
    ThreadHandoff::connectQueued(worker, &MergeFilesWorker::finishedSignal, target,
                                 [target](const MergeFilesResult &result) {
                                     ThreadHandoff::receive();
                                     Q_EMIT target->finishedSignal(result);
                                 });
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, target,
                                 [target](float fraction) {
                                     ThreadHandoff::receive();
                                     Q_EMIT target->progressSignal(fraction);
                                 });
    finished = std::make_unique<QSignalSpy>(target, &MergeWorkerRelay::finishedSignal);
    progress = std::make_unique<QSignalSpy>(target, &MergeWorkerRelay::progressSignal);
    ThreadHandoff::publishAtEnd(*thread);
    thread->start();
}

MergeFilesResult TestMergeWorker::runAndWait(const MergeFilesConfig &config)
{
    ThreadHandoff::post(worker, [target = worker, config] { target->executeMerge(config); });
    [&] { QTRY_COMPARE(finished->count(), 1); }();
    // Progress was sent before the answer, so it has all arrived too; nothing more follows.
    QCoreApplication::processEvents();
    [&] { QCOMPARE(finished->count(), 1); }();
    return finished->value(0).value(0).value<MergeFilesResult>();
}

void TestMergeWorker::mergesOnItsThread()
{
    start({});
    const MergeFilesResult result = runAndWait(threeFiles());
    std::unique_ptr<TableModel> model(result.model);
    QVERIFY2(model, qPrintable(result.errorText));
    QVERIFY(result.finished && !result.canceled);
    QCOMPARE(model->thread(), QCoreApplication::instance()->thread());
    // 0..999 and the even numbers up to 1998, with 1 in all three files.
    QCOMPARE(model->getVisibleRowCount(), 1 + 1000 + 500);
    QCOMPARE(model->data(model->index(2, 0)).toString(), QStringLiteral("1"));
    QCOMPARE(model->data(model->index(2, 3)).toString(), QStringLiteral("c"));
    QVERIFY(progress->count() >= 1);
    QCOMPARE(progress->last().value(0).toFloat(), 1.0f);
    model.reset();
    QCOMPARE(ModelCountProbe::liveModels(), 0);
}

void TestMergeWorker::mergedTableWorksAfterTheThreadEnded()
{
    // The window ends its merge thread when it closes; the adopted table must not depend on it.
    start({});
    const MergeFilesResult result = runAndWait(threeFiles());
    std::unique_ptr<TableModel> model(result.model);
    QVERIFY(model);
    thread->quit();
    thread->wait();
    ThreadHandoff::receive();
    SortKey key;
    key.order = SortType::Descending;
    key.axis = Axis::Row;
    key.index = 0;
    // A job of the table's document: its end arrives on the document's thread.
    QVERIFY(model->sortRowsByKey(key, true));
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("ID"));
    QVERIFY(model->data(model->index(1, 0)).toString() != QLatin1String("0"));
    QCOMPARE(model->getVisibleRowCount(), 1 + 1500);
}

void TestMergeWorker::progressWaitsForItsInterval()
{
    // Time stands still, so no check is ever due: only the end is reported.
    start([] { return std::chrono::nanoseconds(0); });
    const MergeFilesResult result = runAndWait(threeFiles());
    delete result.model;
    QVERIFY(result.finished);
    QCOMPARE(progress->count(), 1);
    QCOMPARE(progress->value(0).value(0).toFloat(), 1.0f);
}

void TestMergeWorker::everyDueCheckIsForwarded()
{
    // Every reading of the clock is 100 ms after the last one, so every check is due.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    start([ticks] { return std::chrono::milliseconds(ticks->fetch_add(101)); });
    const MergeFilesResult result = runAndWait(threeFiles());
    delete result.model;
    std::vector<float> values;
    for (const QList<QVariant> &arguments : std::as_const(*progress))
        values.push_back(arguments.value(0).toFloat());
    // Three files of 1001, 1001 and 2 rows: the checks of the whole progress plan.
    QVERIFY(values.size() > 15);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.front(), 0.0f);
    QCOMPARE(values.back(), 1.0f);
}

void TestMergeWorker::cancelBeforeTheRun()
{
    start({});
    {
        QMutexLocker locker(mutex.get());
        *flag = true;
    }
    const MergeFilesResult result = runAndWait(threeFiles());
    QVERIFY(result.canceled);
    QCOMPARE(result.errorText, QStringLiteral("Merge canceled."));
    QVERIFY(!result.model && result.outputFilePath.isEmpty());
    QCOMPARE(progress->count(), 0);
    QCOMPARE(ModelCountProbe::liveModels(), 0);
}

void TestMergeWorker::cancelDuringTheRun()
{
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    start([ticks] { return std::chrono::milliseconds(ticks->fetch_add(101)); });
    // The user presses Cancel once the first report has arrived at the worker's side.
    connect(
        worker, &Worker::updateProgressSignal, worker,
        [this](float fraction) {
            if (fraction > 0.1f) {
                QMutexLocker locker(mutex.get());
                *flag = true;
            }
        },
        Qt::DirectConnection);
    const MergeFilesResult result = runAndWait(threeFiles());
    QVERIFY(result.canceled);
    QCOMPARE(result.errorText, QStringLiteral("Merge canceled."));
    QVERIFY(!result.model);
    QVERIFY(progress->count() >= 1);
    QVERIFY(progress->last().value(0).toFloat() < 1.0f);
    QCOMPARE(ModelCountProbe::liveModels(), 0);
}

QTEST_MAIN(TestMergeWorker)
#include "tst_merge_worker.moc"
