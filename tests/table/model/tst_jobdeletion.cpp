#include "core/threadhandoff.h"
#include "support/tabledatafixture.h"
#include "table/document/jobgate.h"
#include "table/document/tabledataworker.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelrecords.h"
#include "table/model/tablemodelworker.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <climits>
#include <memory>
#include <vector>

// A model or document deleted while one of its jobs runs: the runner waiting in its local loop
// must come back, the job's worker thread must end, and nothing of the owner may be touched
// once it is gone.

namespace {

enum class Owner { Model, Document };
enum class Job { DocumentJob, ModelWorkerJob, Task };
enum class Deletion { Later, Direct };

constexpr int watchdogMs = 20000;

} // namespace

Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(Job)
Q_DECLARE_METATYPE(Deletion)

class TestJobDeletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteDuringJob_data();
    void deleteDuringJob();
};

void TestJobDeletion::deleteDuringJob_data()
{
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<Job>("job");
    QTest::addColumn<Deletion>("deletion");

    QTest::newRow("model deleted later during a document job")
        << Owner::Model << Job::DocumentJob << Deletion::Later;
    QTest::newRow("model deleted later during a model worker job")
        << Owner::Model << Job::ModelWorkerJob << Deletion::Later;
    QTest::newRow("model deleted later during a task")
        << Owner::Model << Job::Task << Deletion::Later;
    QTest::newRow("document deleted later during its own job")
        << Owner::Document << Job::DocumentJob << Deletion::Later;
    QTest::newRow("model deleted outright during a model worker job")
        << Owner::Model << Job::ModelWorkerJob << Deletion::Direct;
    QTest::newRow("model deleted outright during a task")
        << Owner::Model << Job::Task << Deletion::Direct;
}

void TestJobDeletion::deleteDuringJob()
{
    QFETCH(Owner, owner);
    QFETCH(Job, job);
    QFETCH(Deletion, deletion);

    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(200, 4));
    QVERIFY(!path.isEmpty());

    TableModel *model = nullptr;
    TableData *data = nullptr;
    if (owner == Owner::Model) {
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        data = &model->tableData;
    } else {
        data = new TableData;
        TableDataFixture::loadSync(*data, path);
    }
    QCOMPARE(data->getDataRowCount(), 200);
    QObject *ownerObject = model ? static_cast<QObject *>(model) : data;
    const QPointer<QObject> alive(ownerObject);

    // The worker is held until the deletion has been asked for, so the job is certainly still
    // waiting to run when it arrives.
    QThread *jobThread = job == Job::DocumentJob ? &data->workerThread : &model->workerThread;
    QObject *jobWorker = job == Job::DocumentJob ? static_cast<QObject *>(data->worker)
                                                 : static_cast<QObject *>(model->worker);
    std::atomic_bool threadEnded = false;
    // Queued to this thread, so the worker thread never runs code that reads this frame.
    connect(
        jobThread, &QThread::finished, this, [&threadEnded] { threadEnded = true; },
        Qt::QueuedConnection);
    QSemaphore hold;
    ThreadHandoff::post(jobWorker, [&hold] { hold.acquire(); });

    QObject context;
    bool aliveWhileJobWaited = false;
    QTimer::singleShot(0, &context, [&] {
        if (deletion == Deletion::Later) {
            ownerObject->deleteLater();
            QTimer::singleShot(30, &context, [&] {
                aliveWhileJobWaited = !alive.isNull();
                hold.release();
            });
        } else {
            // The destructor waits for the worker, so the worker goes first.
            hold.release();
            delete ownerObject;
        }
    });
    // A hang is the fault itself; stop with a message rather than at the suite's timeout.
    QTimer::singleShot(watchdogMs, &context,
                       [] { qFatal("a job runner still waits after its owner was deleted"); });

    bool result = true;
    switch (job) {
    case Job::DocumentJob: {
        std::vector<int> indexes;
        result = data->getSortIndexes(indexes, 0, Axis::Row, SortType::Descending, 0, MDY, true);
        break;
    }
    case Job::ModelWorkerJob: {
        CopyMimeDataPayload payload;
        model->runWorkerJob(&TableModel::endBuildCopyMimeDataLoopSignal,
                            [&] { Q_EMIT model->buildCopyMimeDataSignal(&payload, false, model); });
        result = !alive.isNull() && payload.completed;
        break;
    }
    case Job::Task:
        result = model->runTask([](const Worker::ProgressCallback &) { return true; }, true);
        break;
    }

    if (deletion == Deletion::Later) {
        QVERIFY2(aliveWhileJobWaited, "the deletion did not wait for the job");
        QVERIFY(result);
        QVERIFY(!alive.isNull());
        QTRY_VERIFY(alive.isNull());
    } else {
        QVERIFY(alive.isNull());
        QVERIFY2(!result, "a runner whose owner is gone reported success");
    }
    QTRY_VERIFY(threadEnded.load());
    QVERIFY(!JobGate::isInputBlocked());
}

QTEST_MAIN(TestJobDeletion)
#include "tst_jobdeletion.moc"
