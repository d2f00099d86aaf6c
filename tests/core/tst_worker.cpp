/*
 * Checks how a worker turns a job's fractions into overall progress, how it limits the rate of
 * reports and how it reacts to cancellation. A step picks a range in whole percent, a sub-step
 * narrows the span inside it, and updateProgress maps a fraction onto that span and emits the
 * result. The timing tests swap in a clock that they move by hand, so thresholds are hit exactly
 * without sleeping. Cancellation runs through one bool and its mutex, which several workers may
 * share. Signals from progress children arrive through the event loop, so those tests must let it
 * run before they look.
 */
#include "core/progressplan.h"
#include "core/worker.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Exposes what job subclasses see.
class TestWorker : public Worker
{
public:
    using Worker::Worker;
    ProgressPlan &plan() { return progressPlan; }
    // Counts list entries, not connections. The two differ for a child that was added twice or
    // that has no progress signal.
    qsizetype childEntries() const { return progressChildren.size(); }
};

// Starts far from zero so that nothing can pass for an unset value.
struct FakeClock
{
    std::chrono::nanoseconds now = 3600s;
    void install(Worker &worker)
    {
        // The lambda keeps a pointer to this object, so the worker sees every later change to now.
        // The clock must therefore stay in place for as long as the worker may read it.
        worker.setProgressClock([this] { return now; });
    }
};

void setCanceled(const std::shared_ptr<bool> &flag, const std::shared_ptr<QMutex> &mutex,
                 bool canceled)
{
    // Held until the function returns, so the write happens under the same mutex that the workers
    // were given.
    QMutexLocker locker(mutex.get());
    *flag = canceled;
}

QList<float> emittedValues(const QSignalSpy &spy)
{
    QList<float> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toFloat());
    return values;
}

} // namespace

// A progress source that is not a Worker. It can be connected because its signal has the expected
// name and argument, so neither may change here alone.
class ProgressChild : public QObject
{
    Q_OBJECT

public:
    // receivers() is protected in QObject, hence this wrapper. It counts a receiver once per
    // connection, which makes duplicates visible.
    int progressConnections() const { return receivers(SIGNAL(updateProgressSignal(float))); }

Q_SIGNALS:
    void updateProgressSignal(float proportion);
};

// Qt Test runs a slot once for each row of its _data slot. Every test builds its own worker or
// plan, so none depends on what ran before it.
class TestWorkerProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextProgressStep_data();
    void nextProgressStep();
    void setProgressSubStep_data();
    void setProgressSubStep();
    void subStepsMayBeSetInAnyOrder();

    void updateProgressEmits_data();
    void updateProgressEmits();
    void updateProgressIsInvokableWithResult();
    void cancelFlag_data();
    void cancelFlag();
    void sharedStateIsSharedAndReplaced();

    void progressDueBoundary_data();
    void progressDueBoundary();
    void reportRestartsTimerButCanceledReportDoesNot();
    void neverStartedTimerIsDue();

    void runCellOperationReportsWhenDueAndAtEnd();
    void runCellOperationResults_data();
    void runCellOperationResults();
    void runCellOperationWithoutOperation();

    void childConnectedTwiceHasOneQueuedConnection();
    void disconnectProgressChildren();
    void destroyedChildIsSkipped();
};

// Two boundaries make three steps. With 30 and 70, indexes 0, 1 and 2 give 0..30, 30..70 and
// 70..100; an index outside that range falls back to 0..100.
void TestWorkerProgress::nextProgressStep_data()
{
    QTest::addColumn<QList<int>>("boundaries");
    QTest::addColumn<int>("startIndex");
    // Pairs of (stepStart, stepEnd) after each call.
    QTest::addColumn<QList<int>>("steps");

    QTest::newRow("no boundaries: always the whole range")
        << QList<int>() << -1 << QList<int> { 0, 100, 0, 100, 0, 100 };
    QTest::newRow("30 and 70: three steps, then the whole range again")
        << QList<int> { 30, 70 } << -1 << QList<int> { 0, 30, 30, 70, 70, 100, 0, 100, 0, 100 };
    QTest::newRow("one boundary") << QList<int> { 50 } << -1
                                  << QList<int> { 0, 50, 50, 100, 0, 100 };
    // From -3 the first two calls reach -2 and -1, which select no step. The third reaches 0 and
    // gives 0..30.
    QTest::newRow("negative index gives the whole range until it reaches 0")
        << QList<int> { 30, 70 } << -3 << QList<int> { 0, 100, 0, 100, 0, 30, 30, 70 };
    QTest::newRow("descending boundaries are taken as they are")
        << QList<int> { 80, 20 } << -1 << QList<int> { 0, 80, 80, 20, 20, 100 };
}

void TestWorkerProgress::nextProgressStep()
{
    QFETCH(QList<int>, boundaries);
    QFETCH(int, startIndex);
    QFETCH(QList<int>, steps);

    ProgressPlan plan;
    plan.stepBoundaries.assign(boundaries.begin(), boundaries.end());
    plan.stepIndex = startIndex;
    for (qsizetype call = 0; call < steps.size() / 2; ++call) {
        // Overwrites the span before the call, so the comparisons below prove that both ends are
        // written anew each time and not left over.
        plan.spanStart = -1;
        plan.spanEnd = -1;
        plan.nextProgressStep();
        QCOMPARE(plan.stepIndex, startIndex + 1 + call);
        QCOMPARE(plan.stepStart, steps.at(2 * call));
        QCOMPARE(plan.stepEnd, steps.at(2 * call + 1));
        QCOMPARE(plan.spanStart, plan.stepStart);
        QCOMPARE(plan.spanEnd, plan.stepEnd);
    }
}

// Both ends are the step's start plus a rounded share of its length. For 30..70 in 3 parts the
// shares are 13.33 and 26.67, giving 43 and 57. Neighbouring parts share an end, so rounding
// leaves no gap between them.
void TestWorkerProgress::setProgressSubStep_data()
{
    QTest::addColumn<int>("stepStart");
    QTest::addColumn<int>("stepEnd");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("spanStart");
    QTest::addColumn<int>("spanEnd");

    QTest::newRow("30..70 in 3, part 0") << 30 << 70 << 0 << 3 << 30 << 43;
    QTest::newRow("30..70 in 3, part 1") << 30 << 70 << 1 << 3 << 43 << 57;
    QTest::newRow("30..70 in 3, part 2") << 30 << 70 << 2 << 3 << 57 << 70;
    QTest::newRow("0..100 in 8, part 0: 12.5 goes up") << 0 << 100 << 0 << 8 << 0 << 13;
    QTest::newRow("0..100 in 8, part 1") << 0 << 100 << 1 << 8 << 13 << 25;
    QTest::newRow("0..100 in 8, part 7: 87.5 goes up") << 0 << 100 << 7 << 8 << 88 << 100;
    // Shows that the offset is rounded, not the sum: -12.5 becomes -13 and gives 87, while
    // rounding 87.5 would give 88.
    QTest::newRow("descending step: -12.5 goes away from zero") << 100 << 0 << 0 << 8 << 100 << 87;
    QTest::newRow("one part is the whole step") << 20 << 40 << 0 << 1 << 20 << 40;
    QTest::newRow("part beyond the parts is not clamped") << 0 << 100 << 4 << 4 << 100 << 125;
    // With zero or fewer parts there is nothing to divide by, and the part number is ignored too.
    QTest::newRow("no parts: the whole step") << 30 << 70 << 0 << 0 << 30 << 70;
    QTest::newRow("negative parts: the whole step") << 30 << 70 << 1 << -2 << 30 << 70;
}

void TestWorkerProgress::setProgressSubStep()
{
    QFETCH(int, stepStart);
    QFETCH(int, stepEnd);
    QFETCH(int, part);
    QFETCH(int, parts);

    ProgressPlan plan;
    plan.stepStart = stepStart;
    plan.stepEnd = stepEnd;
    plan.setProgressSubStep(part, parts);
    QTEST(plan.spanStart, "spanStart");
    QTEST(plan.spanEnd, "spanEnd");
    // A sub-step may change the span but not the step, because the next sub-step is computed from
    // the step again.
    QCOMPARE(plan.stepStart, stepStart);
    QCOMPARE(plan.stepEnd, stepEnd);
}

void TestWorkerProgress::subStepsMayBeSetInAnyOrder()
{
    ProgressPlan plan;
    plan.stepBoundaries = { 30, 70 };
    plan.nextProgressStep();
    plan.nextProgressStep();
    plan.setProgressSubStep(2, 3);
    QCOMPARE(plan.spanStart, 57);
    // Going back works because the span is not narrowed from the previous one. Taken from 57..70,
    // part 0 would start at 57 instead of 30.
    plan.setProgressSubStep(0, 3);
    QCOMPARE(plan.spanStart, 30);
    QCOMPARE(plan.spanEnd, 43);
    plan.nextProgressStep();
    QCOMPARE(plan.spanStart, 70);
    QCOMPARE(plan.spanEnd, 100);
}

// The emitted value is (start + fraction * (end - start)) / 100. For 40..60 a fraction of 2 gives
// 40 + 40 = 80, so 0.8, and for 60..40 a fraction of 0.25 gives 55, so 0.55.
void TestWorkerProgress::updateProgressEmits_data()
{
    QTest::addColumn<int>("spanStart");
    QTest::addColumn<int>("spanEnd");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<float>("emitted");

    QTest::newRow("middle of 40..60") << 40 << 60 << 0.5f << 0.5f;
    QTest::newRow("fraction 2 is not clamped") << 40 << 60 << 2.0f << 0.8f;
    QTest::newRow("negative fraction is not clamped") << 40 << 60 << -1.0f << 0.2f;
    QTest::newRow("start of a span") << 13 << 25 << 0.0f << 0.13f;
    QTest::newRow("end of the whole range") << 0 << 100 << 1.0f << 1.0f;
    QTest::newRow("descending span") << 60 << 40 << 0.25f << 0.55f;
}

void TestWorkerProgress::updateProgressEmits()
{
    QFETCH(int, spanStart);
    QFETCH(int, spanEnd);
    QFETCH(float, fraction);
    QFETCH(float, emitted);

    TestWorker worker;
    worker.plan().spanStart = spanStart;
    worker.plan().spanEnd = spanEnd;
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);
    QVERIFY(worker.updateProgress(fraction));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), emitted);
}

void TestWorkerProgress::updateProgressIsInvokableWithResult()
{
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    TestWorker worker(flag, mutex);
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);

    bool result = false;
    // Calls by name, so the compiler would not notice if the method stopped being invokable or
    // changed its signature. The connection must be direct, since a queued call cannot hand back a
    // result. The return value of invokeMethod tells just that the call was made; the worker's
    // answer is in result.
    QVERIFY(QMetaObject::invokeMethod(&worker, "updateProgress", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, result), Q_ARG(float, 0.5f)));
    QVERIFY(result);
    setCanceled(flag, mutex, true);
    QVERIFY(QMetaObject::invokeMethod(&worker, "updateProgress", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, result), Q_ARG(float, 0.5f)));
    QVERIFY(!result);
    QCOMPARE(spy.count(), 1);
}

void TestWorkerProgress::cancelFlag_data()
{
    QTest::addColumn<bool>("withFlag");
    QTest::addColumn<bool>("withMutex");
    QTest::addColumn<bool>("flagSet");
    QTest::addColumn<bool>("canceled");

    QTest::newRow("no shared state") << false << false << false << false;
    // A flag counts only together with the mutex that guards it, so the set value is ignored here.
    QTest::newRow("flag set but no mutex counts as not canceled") << true << false << true << false;
    QTest::newRow("mutex without flag") << false << true << false << false;
    QTest::newRow("flag clear") << true << true << false << false;
    QTest::newRow("flag set") << true << true << true << true;
}

void TestWorkerProgress::cancelFlag()
{
    QFETCH(bool, withFlag);
    QFETCH(bool, withMutex);
    QFETCH(bool, flagSet);
    QFETCH(bool, canceled);

    auto flag = withFlag ? std::make_shared<bool>(flagSet) : std::shared_ptr<bool>();
    auto mutex = withMutex ? std::make_shared<QMutex>() : std::shared_ptr<QMutex>();
    TestWorker worker(flag, mutex);
    FakeClock clock;
    clock.install(worker);
    worker.plan().spanStart = 40;
    worker.plan().spanEnd = 60;
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);

    QCOMPARE(worker.isCanceled(), canceled);
    worker.startProgressTimer();
    // Moves past the 100 ms limit so that a report is due before the call. Afterwards the answer
    // shows whether the call restarted the timer.
    clock.now += 150ms;
    QCOMPARE(worker.updateProgress(0.5f), !canceled);
    QCOMPARE(spy.count(), canceled ? 0 : 1);
    // Only a report that was made counts as the last report.
    QCOMPARE(worker.isProgressDue(), canceled);
}

void TestWorkerProgress::sharedStateIsSharedAndReplaced()
{
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    TestWorker first(flag, mutex);
    TestWorker second;
    second.setSharedState(flag, mutex);
    QVERIFY(!first.isCanceled());
    QVERIFY(!second.isCanceled());

    // One Cancel on the GUI side stops every worker of the operation.
    setCanceled(flag, mutex, true);
    QVERIFY(first.isCanceled());
    QVERIFY(second.isCanceled());

    auto otherFlag = std::make_shared<bool>(false);
    auto otherMutex = std::make_shared<QMutex>();
    second.setSharedState(otherFlag, otherMutex);
    QVERIFY(!second.isCanceled());
    QVERIFY(first.isCanceled());
    // Before the swap the count was 3. A worker that kept its old pointer would still show up
    // here.
    QCOMPARE(flag.use_count(), 2); // this test and `first`: `second` let go
    QCOMPARE(mutex.use_count(), 2);
    // tryLock returns false on a mutex that is already locked, where lock would hang the test.
    QVERIFY(otherMutex->tryLock()); // not left locked by the swap
    // Destroying a locked QMutex is undefined behaviour.
    otherMutex->unlock();
}

void TestWorkerProgress::progressDueBoundary_data()
{
    QTest::addColumn<qint64>("elapsedNs");
    QTest::addColumn<bool>("due");

    const auto ns = [](std::chrono::nanoseconds value) { return qint64(value.count()); };
    QTest::newRow("just started") << ns(0ms) << false;
    QTest::newRow("exactly 100 ms") << ns(100ms) << false;
    // Elapsed time is cut to whole milliseconds and must exceed 100. 100,999,999 ns is cut to 100,
    // so nothing is due until 101 ms.
    QTest::newRow("100.999 ms is still 100 ms") << ns(101ms - 1ns) << false;
    QTest::newRow("101 ms") << ns(101ms) << true;
    QTest::newRow("long after") << ns(5s) << true;
}

void TestWorkerProgress::progressDueBoundary()
{
    QFETCH(qint64, elapsedNs);

    TestWorker worker;
    FakeClock clock;
    clock.install(worker);
    // Without this start the worker would count as due at once, and the rows that expect false
    // would fail.
    worker.startProgressTimer();
    clock.now += std::chrono::nanoseconds(elapsedNs);
    QTEST(worker.isProgressDue(), "due");
}

void TestWorkerProgress::reportRestartsTimerButCanceledReportDoesNot()
{
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    TestWorker worker(flag, mutex);
    FakeClock clock;
    clock.install(worker);

    worker.startProgressTimer();
    clock.now += 150ms;
    QVERIFY(worker.updateProgress(0.1f));
    // This is 250 ms after the start but 100 ms after the report, so the next check passes only if
    // the report restarted the timer.
    clock.now += 100ms;
    QVERIFY(!worker.isProgressDue());
    clock.now += 1ms;
    QVERIFY(worker.isProgressDue());

    setCanceled(flag, mutex, true);
    QVERIFY(!worker.updateProgress(0.2f));
    QVERIFY(worker.isProgressDue());
}

void TestWorkerProgress::neverStartedTimerIsDue()
{
    // No report has been made yet, so the first one must not be held back.
    TestWorker worker;
    FakeClock clock;
    clock.install(worker);
    QVERIFY(worker.isProgressDue());
}

void TestWorkerProgress::runCellOperationReportsWhenDueAndAtEnd()
{
    TestWorker worker;
    FakeClock clock;
    clock.install(worker);
    // A plan left over from an earlier job; the operation starts from a fresh one.
    worker.plan().stepBoundaries = { 10, 20 };
    worker.plan().stepIndex = 1;
    // If this span survived, a fraction of 0.5 would be emitted as 0.25 and the final report as
    // 0.5.
    worker.plan().spanStart = 0;
    worker.plan().spanEnd = 50;
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);

    QList<bool> answers;
    const bool result = worker.runCellOperation([&](const Worker::ProgressCallback &progress) {
        clock.now += 50ms;
        // The answer means "carry on", not "reported", so it is true for a report that is held
        // back as well.
        answers.append(progress(0.25f)); // not due yet
        clock.now += 51ms;
        answers.append(progress(0.5f)); // 101 ms after the start
        clock.now += 100ms;
        // This report is dropped, yet 1.0 still follows with no more time gone by: the final
        // report does not wait until it is due.
        answers.append(progress(0.75f)); // 100 ms after the report
        return true;
    });

    QVERIFY(result);
    QCOMPARE(answers, (QList<bool> { true, true, true }));
    QCOMPARE(emittedValues(spy), (QList<float> { 0.5f, 1.0f }));
    QVERIFY(worker.plan().stepBoundaries.empty());
    QCOMPARE(worker.plan().stepIndex, -1);
    QCOMPARE(worker.plan().stepStart, 0);
    QCOMPARE(worker.plan().stepEnd, 100);
}

void TestWorkerProgress::runCellOperationResults_data()
{
    QTest::addColumn<bool>("operationResult");
    QTest::addColumn<bool>("cancelInside");
    QTest::addColumn<int>("reportAfterMs"); // -1: the operation makes no report
    QTest::addColumn<bool>("expectedAnswer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<float>>("emitted");

    QTest::newRow("success reports 1.0 at the end")
        << true << false << -1 << true << true << QList<float> { 1.0f };
    QTest::newRow("failed operation: no final report")
        << false << false << 150 << true << false << QList<float> { 0.5f };
    // At 50 ms the callback answers true although the flag is set. The cancellation shows in the
    // return value of runCellOperation, even though the operation itself succeeded.
    QTest::newRow("canceled while not due: the operation is not told, the result is false")
        << true << true << 50 << true << false << QList<float>();
    QTest::newRow("canceled and due: the callback answers false")
        << true << true << 150 << false << false << QList<float>();
    QTest::newRow("canceled, no report, operation fails")
        << false << true << -1 << true << false << QList<float>();
}

void TestWorkerProgress::runCellOperationResults()
{
    QFETCH(bool, operationResult);
    QFETCH(bool, cancelInside);
    QFETCH(int, reportAfterMs);
    QFETCH(bool, expectedAnswer);
    QFETCH(QList<float>, emitted);

    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    TestWorker worker(flag, mutex);
    FakeClock clock;
    clock.install(worker);
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);

    // Stays true in the rows where the operation makes no report.
    bool answer = true;
    const bool result = worker.runCellOperation([&](const Worker::ProgressCallback &progress) {
        // Takes the shared mutex inside the operation. The worker must not hold it while the
        // operation runs, because a QMutex locked twice by one thread deadlocks.
        if (cancelInside)
            setCanceled(flag, mutex, true);
        if (reportAfterMs >= 0) {
            clock.now += std::chrono::milliseconds(reportAfterMs);
            answer = progress(0.5f);
        }
        return operationResult;
    });

    QCOMPARE(answer, expectedAnswer);
    QTEST(result, "result");
    QCOMPARE(emittedValues(spy), emitted);
}

void TestWorkerProgress::runCellOperationWithoutOperation()
{
    TestWorker worker;
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);
    // An empty operation counts as failed, so the final 1.0 is not sent either.
    QVERIFY(!worker.runCellOperation(Worker::CellOperation()));
    QCOMPARE(spy.count(), 0);
}

void TestWorkerProgress::childConnectedTwiceHasOneQueuedConnection()
{
    TestWorker worker;
    worker.plan().spanStart = 40;
    worker.plan().spanEnd = 60;
    ProgressChild child;
    QSignalSpy spy(&worker, &Worker::updateProgressSignal);

    worker.connectProgressChild(true, &child);
    worker.connectProgressChild(true, &child);
    // The second call adds a list entry but no second connection, otherwise one child signal would
    // be reported twice.
    QCOMPARE(child.progressConnections(), 1);
    QCOMPARE(worker.childEntries(), 2);

    Q_EMIT child.updateProgressSignal(0.5f);
    QCOMPARE(spy.count(), 0); // queued even within one thread
    QTRY_COMPARE(spy.count(), 1);
    // Gives a second delivery, if one were queued, the chance to arrive before the count is
    // checked again.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), 0.5f);

    // One call removes both entries that were made for this child.
    worker.connectProgressChild(false, &child);
    QCOMPARE(child.progressConnections(), 0);
    QCOMPARE(worker.childEntries(), 0);
    Q_EMIT child.updateProgressSignal(0.5f);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
}

void TestWorkerProgress::disconnectProgressChildren()
{
    TestWorker worker;
    ProgressChild first;
    ProgressChild second;
    QObject plain; // has no progress signal: listed, never connected
    worker.connectProgressChild(true, &first);
    worker.connectProgressChild(true, &second);
    worker.connectProgressChild(true, &plain);
    QCOMPARE(first.progressConnections(), 1);
    QCOMPARE(second.progressConnections(), 1);
    QCOMPARE(worker.childEntries(), 3);

    worker.disconnectProgressChildren();
    QCOMPARE(first.progressConnections(), 0);
    QCOMPARE(second.progressConnections(), 0);
    QCOMPARE(worker.childEntries(), 0);
}

void TestWorkerProgress::destroyedChildIsSkipped()
{
    TestWorker worker;
    ProgressChild kept;
    auto gone = std::make_unique<ProgressChild>();
    // Added before kept, so the loop meets the dead entry first. It has to pass over it without
    // touching the deleted object and still go on to disconnect kept.
    worker.connectProgressChild(true, gone.get());
    worker.connectProgressChild(true, &kept);
    gone.reset();

    worker.disconnectProgressChildren();
    QCOMPARE(kept.progressConnections(), 0);
    QCOMPARE(worker.childEntries(), 0);
}

// Creates a QCoreApplication, which the queued child signals need for delivery, but no GUI. The
// moc file is included because the Q_OBJECT classes are defined in this source file.
QTEST_GUILESS_MAIN(TestWorkerProgress)
#include "tst_worker.moc"
