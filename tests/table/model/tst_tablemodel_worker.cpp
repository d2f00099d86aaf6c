/*
 * Tests the background jobs of TableModel against a small CSV file that is written once and loaded
 * into a new model before each test. A job is started by a closure given to runTask, by one of the
 * model's request signals, or by a direct call on a TableModelWorker. The signals carry raw
 * pointers to objects on the test's stack, so a test has to wait for the job, through a blocking
 * helper or drainWorker(), before it reads results or returns. Cell texts name their own row and
 * column, so a check can tell where a value came from.
 */
#include "core/threadhandoff.h"
#include "support/arrivalspy.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <mutex>

namespace {

// Some expectations below spell out positions in this table, such as "R11C2" for the last row, so
// a change of size means changing those texts too.
constexpr int tableRows = 12;
constexpr int tableCols = 8;

// Cell (2, 3) holds "r2c3". The same function fills the file and gives expected values, while
// other tests write such texts out by hand and depend on this format.
QString cellText(int row, int col)
{
    return QStringLiteral("r%1c%2").arg(row).arg(col);
}

QString readCell(const TableModel &model, int row, int col)
{
    return model.tableData.getCellData(row, col).toString();
}

} // namespace

class TestTableModelWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void asyncRunTaskRunsOnWorkerThread();
    void asyncRunTaskFalseAfterCancel();
    void syncRunTaskWaitsForQueuedJob();
    void jobsRunInRequestOrder();
    void populateModelRanges_data();
    void populateModelRanges();
    void populateModelRangesRefusesMissingInput();
    void prepareCellTransformLimitsToRowOrder();
    void prepareCellTransformLimitsAcrossRectangles();
    void prepareCellTransformWholeColumn();
    void unbuiltJobsFinishWithFalse();
    void clearCancelFlag();

private:
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TableModel> model;
};

// The file is closed, and so flushed, when the local QFile goes out of scope, before init() loads
// it for the first time.
void TestTableModelWorker::initTestCase()
{
    QVERIFY(dir.isValid());
    path = dir.filePath(QStringLiteral("cells.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text;
    for (int r = 0; r < tableRows; ++r) {
        for (int c = 0; c < tableCols; ++c) {
            if (c > 0)
                text += ',';
            text += cellText(r, c).toUtf8();
        }
        text += '\n';
    }
    file.write(text);
}

// A new model per test keeps the writes and the cancel state of one test out of the next.
void TestTableModelWorker::init()
{
    model = std::make_unique<TableModel>(true);
    // Buffer rows and columns are shown beyond the data. They raise rowCount() above 12, but the
    // visible counts checked below still give the 12 x 8 cells of the file.
    model->numBufferRows = 2;
    model->numBufferCols = 2;
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    QCOMPARE(model->getVisibleRowCount(), tableRows);
    QCOMPARE(model->getVisibleColCount(), tableCols);
}

void TestTableModelWorker::cleanup()
{
    // Some tests leave their cell operation open, and a failed check returns early from a test, so
    // the operation is closed here, before the model is destroyed.
    if (model && model->progressDialog)
        model->closeCellOperation();
    model.reset();
}

void TestTableModelWorker::asyncRunTaskRunsOnWorkerThread()
{
    // A plain pointer is enough although another thread writes it, because runTask returns after
    // the task has ended and the value is read after that.
    QThread *ranOn = nullptr;
    const bool ok = model->runTask(
        [&](const Worker::ProgressCallback &progress) {
            ranOn = QThread::currentThread();
            // Passing on the result of progress() makes ok depend on it too: it has to be true
            // while no cancel is pending.
            return progress(0.5f);
        },
        true);
    QVERIFY(ok);
    QCOMPARE(ranOn, &model->workerThread);

    // Without async, the caller's thread runs it.
    QVERIFY(model->runTask(
        [&](const Worker::ProgressCallback &) {
            ranOn = QThread::currentThread();
            return true;
        },
        false));
    QCOMPARE(ranOn, QThread::currentThread());
    // The task's own false becomes the result of runTask, with no cancel involved.
    QVERIFY(!model->runTask([](const Worker::ProgressCallback &) { return false; }, true));
}

void TestTableModelWorker::asyncRunTaskFalseAfterCancel()
{
    // The operation has to be open first, since it supplies the cancel state that the progress
    // callback reports to the task.
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    std::atomic_bool started { false };
    // The dialog's Cancel slot, once the operation is under way.
    QTimer poll;
    poll.setInterval(1);
    // The timer lives on the test's thread, so it fires during runTask only because the wait there
    // keeps processing events. The started flag is atomic because the worker sets it and this
    // thread reads it.
    connect(&poll, &QTimer::timeout, model.get(), [&] {
        if (started.load()) {
            poll.stop();
            model->onProgressUpdateCanceled();
        }
    });
    poll.start();
    bool sawCancel = false;
    const bool ok = model->runTask(
        [&](const Worker::ProgressCallback &progress) {
            started = true;
            // If the cancel does not arrive, the task gives up after ten seconds and returns true,
            // so the test fails at the check of ok and does not hang.
            const QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired()) {
                if (!progress(0.5f)) {
                    sawCancel = true;
                    return false;
                }
            }
            return true;
        },
        true);
    QVERIFY(!ok);
    QVERIFY(sawCancel);
    QVERIFY(model->isCellOperationCanceled());
}

void TestTableModelWorker::syncRunTaskWaitsForQueuedJob()
{
    // With this flag set, the synchronous runTask is expected to raise requestId by one and to
    // clear the flag; both are checked at the end.
    model->statusBarStatsActive = true;
    auto &requestId = model->tableData.statusBarStatsState->requestId;
    const auto before = requestId.load();
    std::atomic_bool firstDone { false };
    // A job already queued on the worker that ends only once the drain has begun.
    ThreadHandoff::post(model->worker, [&] {
        const QDeadlineTimer deadline(10000);
        // The job holds the worker until requestId changes, so it cannot finish before runTask has
        // begun to drain. After a timeout firstDone is set all the same, and the comparison of
        // requestId is then what reports the failure.
        while (requestId.load() == before && !deadline.hasExpired()) { }
        firstDone = true;
    });
    bool sawFirstDone = false;
    QVERIFY(model->runTask(
        [&](const Worker::ProgressCallback &) {
            // The task runs on the caller's thread, so it sees true here only if the queued job
            // was waited for first.
            sawFirstDone = firstDone.load();
            return true;
        },
        false));
    QVERIFY(sawFirstDone);
    QCOMPARE(requestId.load(), before + 1);
    QVERIFY(!model->statusBarStatsActive);
}

void TestTableModelWorker::jobsRunInRequestOrder()
{
    std::vector<int> order;
    std::mutex orderMutex;
    // Posted through the marked hand-off: the thread sanitizer does not see Qt's event queue.
    const auto record = [&](int step) {
        // The step is copied because the closure runs after record() has returned. The vector and
        // the mutex are captured by reference, which holds because the worker is drained before
        // they go out of scope.
        ThreadHandoff::post(model->worker, [&, step] {
            std::lock_guard<std::mutex> lock(orderMutex);
            order.push_back(step);
        });
    };
    RangeVector first { Range(0, 0, 1) };
    first.front().value = QStringLiteral("first");
    // Both ranges write cell (0, 0), so the text left there shows which job ran last.
    RangeVector second { Range(0, 0, 1) };
    second.front().value = QStringLiteral("second");
    QSignalSpy finished(model->worker, &TableModelWorker::populateModelRangesFinishedSignal);
    record(1);
    Q_EMIT model->populateModelRangesSignal(&first, false, model.get());
    record(2);
    Q_EMIT model->populateModelRangesSignal(&second, false, model.get());
    record(3);
    // Waits for the five queued items: three recorded steps and two writes. Without it the checks
    // would race with the worker, and the jobs could outlive the ranges they point to.
    model->drainWorker();
    {
        std::lock_guard<std::mutex> lock(orderMutex);
        QCOMPARE(order, (std::vector<int> { 1, 2, 3 }));
    }
    QCOMPARE(finished.count(), 2);
    QCOMPARE(readCell(*model, 0, 0), QStringLiteral("second"));
}

void TestTableModelWorker::populateModelRanges_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("useAlternate");
    QTest::addColumn<QStringList>("expected"); // row 2, columns 0..5, then column 1, rows 0..5

    // Arguments are the fixed row, the first and last column, both inclusive, the type and the
    // index type. For a column range the first two are the start row and the column, and the third
    // is the end row.
    Range row(2, 0, 5, RangeType::Row, 1);
    row.value = QStringLiteral("x");
    row.excludedCols = { 3 };
    QTest::newRow("row range skips excluded column 3")
        << row << false << QStringList { "x",    "x",    "x", "r2c3", "x",    "x",
                                         "r0c1", "r1c1", "x", "r3c1", "r4c1", "r5c1" };

    Range column(0, 1, 5, RangeType::Column, 1);
    // Rows 0 and 1 take "a" and "b" from the list; rows 2, 3 and 5 are past its end and take the
    // fill value. Row 4 is excluded and keeps "r4c1".
    column.values = { QStringLiteral("a"), QStringLiteral("b") };
    column.value = QStringLiteral("fill");
    column.excludedRows = { 4 };
    QTest::newRow("column range: listed values, fill value, excluded row")
        << column << false << QStringList { "r2c0", "fill", "r2c2", "r2c3", "r2c4", "r2c5",
                                            "a",    "b",    "fill", "fill", "r4c1", "fill" };
    QTest::newRow("alternate set without a list fills every cell") <<
        [] {
            // The alternate set is previousValues with previousValue as its fill. The list is
            // empty here, so rows 0 to 5 take "alt", and "a" and "b" must not show up.
            Range r(0, 1, 5, RangeType::Column, 1);
            r.values = { QStringLiteral("a"), QStringLiteral("b") };
            r.previousValue = QStringLiteral("alt");
            return r;
        }() << true << QStringList { "r2c0", "alt", "r2c2", "r2c3", "r2c4", "r2c5",
                                     "alt",  "alt", "alt",  "alt",  "alt",  "alt" };

    // Rows 1 to 2 and columns 0 to 1. Values are found by offset from the top left cell: cell (2,
    // 1) takes blockValues[1][1], which is "t".
    Range block(1, 0, 2, 1, 1);
    block.blockValues = { { QStringLiteral("p"), QStringLiteral("q") },
                          { QStringLiteral("s"), QStringLiteral("t") } };
    QTest::newRow("block values by offset")
        << block << false << QStringList { "s",    "t", "r2c2", "r2c3", "r2c4", "r2c5",
                                           "r0c1", "q", "t",    "r3c1", "r4c1", "r5c1" };
}

void TestTableModelWorker::populateModelRanges()
{
    QFETCH(Range, range);
    QFETCH(bool, useAlternate);
    QFETCH(QStringList, expected);

    RangeVector ranges { range };
    // Reset first, so that true afterwards can come only from this job.
    model->jobCompleted = false;
    model->runWorkerJob(&TableModel::endPopulateModelRangesLoopSignal, [&] {
        Q_EMIT model->populateModelRangesSignal(&ranges, useAlternate, model.get());
    });
    QVERIFY(model->jobCompleted);
    QStringList actual;
    for (int c = 0; c <= 5; ++c)
        actual << readCell(*model, 2, c);
    for (int r = 0; r <= 5; ++r)
        actual << readCell(*model, r, 1);
    QCOMPARE(actual, expected);
}

void TestTableModelWorker::populateModelRangesRefusesMissingInput()
{
    // This worker stays on the test's thread and is called directly, so both finished signals have
    // been recorded by the time the calls return.
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::populateModelRangesFinishedSignal);
    RangeVector ranges { Range(0, 0, 1) };
    ranges.front().value = QStringLiteral("never");
    // A call without ranges or without a model still emits finished, with false, so whoever waits
    // for that signal is released.
    worker.populateModelRanges(nullptr, false, model.get());
    worker.populateModelRanges(&ranges, false, nullptr);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    QCOMPARE(readCell(*model, 0, 0), cellText(0, 0));
}

void TestTableModelWorker::prepareCellTransformLimitsToRowOrder()
{
    RangeVector cells { Range(2, 1, 6, 3, 1) }; // 3 wide, 5 high
    PrepareCellTransformParams params;
    params.transform = [](const QString &text) { return text.toUpper(); };
    params.limitCells = true;
    // Seven of the 15 cells are kept, counted row by row. Rows 2 and 3 give 2 x 3 = 6 cells and
    // stay a block; the seventh is cell (4, 1), which becomes a row range of its own.
    params.maxCells = 7;
    model->runPrepareCellTransformJob(
        [&] { Q_EMIT model->prepareCellTransformSignal(&cells, &params, model.get()); });
    QVERIFY(params.completed);
    QCOMPARE(int(cells.size()), 2);
    const Range &block = cells[0];
    QCOMPARE(block.type, RangeType::Block);
    QCOMPARE(block.startRow, 2);
    QCOMPARE(block.endRow, 3);
    QCOMPARE(block.startCol, 1);
    QCOMPARE(block.endCol, 3);
    QCOMPARE(int(block.blockValues.size()), 2);
    // Offset [1][2] from the top left cell (2, 1) is cell (3, 3). The new text goes to blockValues
    // and the text it replaces to previousBlockValues.
    QCOMPARE(block.blockValues[1][2].toString(), QStringLiteral("R3C3"));
    QCOMPARE(block.previousBlockValues[1][2].toString(), QStringLiteral("r3c3"));
    const Range &rest = cells[1];
    QCOMPARE(rest.type, RangeType::Row);
    QCOMPARE(rest.startRow, 4);
    QCOMPARE(rest.startCol, 1);
    QCOMPARE(rest.endCol, 1);
    QCOMPARE(rest.values, (std::vector<QVariant> { QStringLiteral("R4C1") }));
    QCOMPARE(rest.previousValues, (std::vector<QVariant> { QStringLiteral("r4c1") }));
    int transformed = 0;
    for (const auto &line : block.blockValues)
        transformed += int(line.size());
    transformed += int(rest.values.size());
    QCOMPARE(transformed, 7);
    // Preparing writes nothing.
    QCOMPARE(readCell(*model, 2, 1), cellText(2, 1));
}

void TestTableModelWorker::prepareCellTransformLimitsAcrossRectangles()
{
    // Two 2 x 2 rectangles side by side, in columns 0 to 1 and 4 to 5. The limit of five counts
    // along whole table rows: four cells from row 0 of both, then cell (1, 0). Counting one
    // rectangle after the other would have ended with cell (0, 4).
    RangeVector cells { Range(0, 0, 1, 1, 1), Range(0, 4, 1, 5, 1) };
    PrepareCellTransformParams params;
    // The explicit return type turns the sum into a QString before the lambda returns; with Qt's
    // string builder enabled, the plain expression would be a proxy that refers to its operands.
    params.transform = [](const QString &text) -> QString { return text + QLatin1Char('!'); };
    params.limitCells = true;
    params.maxCells = 5;
    model->runOnTemporaryWorker(
        [&](TableModelWorker &worker) {
            worker.prepareCellTransform(&cells, &params, model.get());
        },
        false);
    QVERIFY(params.completed);
    QCOMPARE(int(cells.size()), 3);
    QCOMPARE(cells[0].startRow, 0);
    QCOMPARE(cells[0].startCol, 0);
    QCOMPARE(cells[0].endCol, 1);
    QCOMPARE(cells[1].startRow, 0);
    QCOMPARE(cells[1].startCol, 4);
    QCOMPARE(cells[1].endCol, 5);
    QCOMPARE(cells[2].startRow, 1);
    QCOMPARE(cells[2].startCol, 0);
    QCOMPARE(cells[2].endCol, 0);
    QCOMPARE(cells[2].values, (std::vector<QVariant> { QStringLiteral("r1c0!") }));
}

void TestTableModelWorker::prepareCellTransformWholeColumn()
{
    // A whole column, given without rows. The job has to set the end row itself, here to 11, the
    // last row with data.
    RangeVector cells { Range(2, RangeType::Column, 1) };
    PrepareCellTransformParams params;
    params.transform = [](const QString &text) { return text.toUpper(); };
    // maxCells keeps its default, which must let all 12 cells of the column through.
    params.limitCells = true;
    model->runPrepareCellTransformJob(
        [&] { Q_EMIT model->prepareCellTransformSignal(&cells, &params, model.get()); });
    QVERIFY(params.completed);
    QCOMPARE(int(cells.size()), 1);
    // The buffer rows below the data are not part of it.
    QVERIFY(model->rowCount() > tableRows);
    QCOMPARE(cells[0].endRow, tableRows - 1);
    QCOMPARE(int(cells[0].values.size()), tableRows);
    QCOMPARE(cells[0].values.back().toString(), QStringLiteral("R11C2"));
    QCOMPARE(cells[0].previousValues.front().toString(), QStringLiteral("r0c2"));
}

void TestTableModelWorker::unbuiltJobsFinishWithFalse()
{
    model->jobCompleted = false;
    model->runWorkerJob(&TableModel::endGetModelWithColModelSubsetLoopSignal, [&] {
        Q_EMIT model->getModelWithColModelSubsetSignal(nullptr, nullptr, nullptr, 0, 0);
    });
    // Its finished slot marks the job as ended whatever the flag.
    QVERIFY(model->jobCompleted);
    ArrivalSpy copy(model->worker, &TableModelWorker::buildCopyMimeDataFinishedSignal);
    CopyMimeDataPayload payload;
    model->runWorkerJob(&TableModel::endBuildCopyMimeDataLoopSignal, [&] {
        Q_EMIT model->buildCopyMimeDataSignal(&payload, false, nullptr);
    });
    // The finished signal may arrive after runWorkerJob has returned, so the spy is polled before
    // its first entry is read.
    QTRY_COMPARE(copy.count(), 1);
    QCOMPARE(copy.at(0).at(0).toBool(), false);
    // The payload carries its own completed flag, which stays false for a job that was refused.
    QVERIFY(!payload.completed);
}

void TestTableModelWorker::clearCancelFlag()
{
    model->clearCancelFlag(); // nothing installed yet
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    // The cancel is requested on an open operation, so the flag that clearCancelFlag() resets
    // really is set. The operation itself stays open until cleanup().
    model->requestCellOperationCancel(false, false);
    QVERIFY(model->isCellOperationCanceled());
    model->clearCancelFlag();
    QVERIFY(!model->isCellOperationCanceled());
}

QTEST_MAIN(TestTableModelWorker)
#include "tst_tablemodel_worker.moc"
