/*
 * Checks the sum and mean that TableModel shows for the selected cells, computed either at once on
 * the calling thread or by the model's worker. A request begins with invalidateStatusBarStats,
 * which hands out a new id and makes the earlier ones stale; updateStatusBarStats then runs that
 * id, and the answer arrives as updateStatsLabelSignal with the text and the id. The job for the
 * worker is sent on a later turn of the event loop, so a test that waits for a job or its result
 * has to let events run. The first tests compare values, the later ones let a newer request, an
 * edit, a shut gate or a changed selection come between request and answer.
 */
#include "core/threadhandoff.h"
#include "core/utilities_numbers.h"
#include "support/tabledatafixture.h"
#include "table/document/jobgate.h"
#include "table/document/statusbarstatsstate.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "table/storage/editabledatacontainer.h"

#include <QLocale>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Shown when no selected cell counts as a number. It equals statsText("-", "-"), which is also the
// answer when infinities of both signs meet.
const QString noNumbers = QStringLiteral("Sum: -      Mean: -");

QString statsText(const QString &sum, const QString &mean)
{
    return QStringLiteral("Sum: %1      Mean: %2").arg(sum, mean);
}

// Both corners belong to the block: block(0, 0, 1, 1) is four cells. The type is set by hand so
// that the range is a block whatever the constructor makes of its corners.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

} // namespace

// QtTest calls init and cleanup around every test and every row of its data, so fixture and model
// are never carried over from one row to the next.
class TestTableModelStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void hiddenAndTurnedLines_data();
    void hiddenAndTurnedLines();
    void workerReadsCellsBeyondAsciiAsAtOnce_data();
    void workerReadsCellsBeyondAsciiAsAtOnce();
    void invalidateAdvancesRequest();
    void overtakenRequestShowsNothing_data();
    void overtakenRequestShowsNothing();
    void staleJobEmitsNothing_data();
    void staleJobEmitsNothing();
    void editDuringJobShowsOnlyNewValues();
    void requestDuringModificationRestartsAtItsEnd();
    void requestWhileGateShutWaitsForIt();
    void staleRequestWhileGateShutShowsNothing();
    void blockedStatesComputeNothing_data();
    void blockedStatesComputeNothing();
    void largeJobWhileGuiReads();
    void requestsOfOneTurnSendOneJob_data();
    void requestsOfOneTurnSendOneJob();
    void jobReadsTheSelectionAsAsked();

private:
    // Loads csv into a fresh model; false when the file could not be written.
    bool load(const QByteArray &csv, FileHandlingModeType mode = EDIT);
    // Returns once the worker has run every job queued so far and their results have reached
    // the model.
    void flushWorker();
    // Asks for the statistics and waits for the answer to this request.
    QString requestAndWait(bool separateThread);

    // Declared before the model, so that the model is destroyed first, as in cleanup.
    std::unique_ptr<TableDataFixture> fixture;
    std::unique_ptr<TableModel> model;
};

// A check that fails here keeps QtTest from running the test itself, so load can count on the
// fixture.
void TestTableModelStats::init()
{
    fixture = std::make_unique<TableDataFixture>();
    QVERIFY(fixture->isValid());
}

// The model goes before the files it was loaded from.
void TestTableModelStats::cleanup()
{
    model.reset();
    fixture.reset();
}

bool TestTableModelStats::load(const QByteArray &csv, FileHandlingModeType mode)
{
    const QString path = fixture->write(QStringLiteral("stats.csv"), csv);
    if (path.isEmpty())
        return false;
    model = std::make_unique<TableModel>(false);
    model->loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // Also false when the load gave no rows, so that an empty table cannot pass for a tested one.
    return model->getDataRowCount() > 0;
}

// The empty call queues up behind the jobs already with the worker and blocks until it has run;
// the results posted by then are delivered in the second step. A job that has not been sent yet
// leaves only in that second step, so its answer needs another flush.
void TestTableModelStats::flushWorker()
{
    ThreadHandoff::invokeBlocking(model->worker, [] {});
    QCoreApplication::sendPostedEvents(model.get());
}

QString TestTableModelStats::requestAndWait(bool separateThread)
{
    // Connected before the request, since an answer computed at once can arrive before
    // updateStatusBarStats returns.
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    const qulonglong id = model->invalidateStatusBarStats();
    model->updateStatusBarStats(id, separateThread);
    // qWaitFor runs the event loop, without which the job would not be sent nor its result
    // delivered. A timeout or a wrong answer comes back as a text that no label has, so the
    // caller's comparison shows what happened.
    if (!QTest::qWaitFor([&] { return !spy.isEmpty(); }, 10000))
        return QStringLiteral("<no answer>");
    // Exactly one answer, and for this id: a late answer to an earlier request must not pass as
    // this one.
    if (spy.count() != 1 || spy.at(0).at(1).toULongLong() != id)
        return QStringLiteral("<unexpected answers>");
    return spy.at(0).at(0).toString();
}

// Each case runs at once and on the worker with the same expected text, so the two ways of
// computing cannot drift apart.
void TestTableModelStats::texts_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<int>("hiddenRow");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("separateThread");

    // All ones, so the sum is the number of cells counted: two blocks of four that share the
    // middle cell give 7, not 8.
    const QByteArray grid = "1,1,1\n1,1,1\n1,1,1\n";
    // The mean divides by the cells that count as numbers and not by all that are selected: $3, a
    // blank-padded 4, a word and an empty cell give 7 / 2 = 3.5. Adding plain doubles in order is
    // not enough for 1e16, 1, -1e16, 3: 1e16 + 1 rounds back to 1e16 and the 1 is lost, which
    // would give 3 in place of 4.
    const struct
    {
        const char *name;
        QByteArray csv;
        RangeVector selection;
        // Row hidden in the document before the request, or -1 for none. With row 1 hidden, 1, 20,
        // 300 give 301 over two cells.
        int hiddenRow;
        // Decides how the answer is written, 1,234,567 or 1.234.567. The cell 1,5 reads as one and
        // a half under either format.
        NumberFormatType format;
        // 1e309 is above the largest double, about 1.8e308, and counts as infinity. Adding
        // infinities of both signs gives no number, so both values are then dashes.
        QString expected;
    } cases[] = {
        { "1, 2 and x with dot decimal",
          "1,2,x\n",
          { block(0, 0, 0, 2) },
          -1,
          DOT_DECIMAL,
          statsText("3", "1.5") },
        { "1,5 and 2 with comma decimal",
          "\"1,5\",2\n",
          { block(0, 0, 0, 1) },
          -1,
          COMMA_DECIMAL,
          statsText("3,5", "1,75") },
        { "1,5 reads as one and a half under dot decimal",
          "\"1,5\",2\n",
          { block(0, 0, 0, 1) },
          -1,
          DOT_DECIMAL,
          statsText("3.5", "1.75") },
        { "1234567 shows a group separator",
          "1234567\n",
          { Range(0, 0, 1) },
          -1,
          DOT_DECIMAL,
          statsText("1,234,567", "1,234,567") },
        { "1234567 under comma decimal",
          "1234567\n",
          { Range(0, 0, 1) },
          -1,
          COMMA_DECIMAL,
          statsText("1.234.567", "1.234.567") },
        { "currency and blanks count, words do not",
          "$3,\" 4 \",abc,\n",
          { block(0, 0, 0, 3) },
          -1,
          DOT_DECIMAL,
          statsText("7", "3.5") },
        { "a one beside huge values of both signs counts",
          "1e16,1,-1e16,3\n",
          { block(0, 0, 0, 3) },
          -1,
          DOT_DECIMAL,
          statsText("4", "1") },
        { "a number beyond the largest double sums to infinity",
          "1e309,1\n",
          { block(0, 0, 0, 1) },
          -1,
          DOT_DECIMAL,
          statsText("Inf", "Inf") },
        { "infinities of both signs have no sum",
          "1e309,-1e309\n",
          { block(0, 0, 0, 1) },
          -1,
          DOT_DECIMAL,
          statsText("-", "-") },
        { "no numeric cell", "a,b\n,c\n", { block(0, 0, 1, 1) }, -1, DOT_DECIMAL, noNumbers },
        { "empty selection", "1,2\n", {}, -1, DOT_DECIMAL, noNumbers },
        { "overlapping blocks count shared cells once",
          grid,
          { block(0, 0, 1, 1), block(1, 1, 2, 2) },
          -1,
          DOT_DECIMAL,
          statsText("7", "1") },
        { "a cell inside a selected row counts once",
          grid,
          { Range(1, RangeType::Row, 1), Range(1, 2, 1) },
          -1,
          DOT_DECIMAL,
          statsText("3", "1") },
        { "open-ended column stops at the visible rows",
          "1\n2\n3\n",
          { Range(0, RangeType::Column, 1) },
          -1,
          DOT_DECIMAL,
          statsText("6", "2") },
        { "hidden row is skipped",
          "1\n20\n300\n",
          { Range(0, RangeType::Column, 1) },
          1,
          DOT_DECIMAL,
          statsText("301", "150.5") },
        { "block start above the table is clipped",
          "1,2\n3,4\n",
          { block(-5, 0, 0, 1) },
          -1,
          DOT_DECIMAL,
          statsText("3", "1.5") },
    };
    for (const auto &c : cases) {
        for (const bool separate : { false, true }) {
            // The name need only live until the row is added, as newRow keeps a copy of its own.
            const QByteArray name = QByteArray(c.name) + (separate ? " (worker)" : " (at once)");
            QTest::newRow(name.constData())
                << c.csv << c.selection << c.hiddenRow << int(c.format) << c.expected << separate;
        }
    }
}

void TestTableModelStats::texts()
{
    QFETCH(QByteArray, csv);
    QFETCH(RangeVector, selection);
    QFETCH(int, hiddenRow);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QFETCH(bool, separateThread);

    QVERIFY(load(csv));
    // Hidden lines, number format and selection are all in place before the request, so one answer
    // covers them.
    if (hiddenRow >= 0)
        model->tableData.hideRows({ hiddenRow });
    model->numberFormat = NumberFormatType(format);
    model->replaceSelection(selection);
    QCOMPARE(requestAndWait(separateThread), expected);
}

// The worker maps visible columns to data columns only when some are hidden; each case
// would read the wrong column, or none, if the map and the counts disagreed.
void TestTableModelStats::hiddenAndTurnedLines_data()
{
    // The cells, 1,4000 / 20,50000 / 300,600000, differ so much in size that a sum tells which of
    // them went in: 321 is 1 + 20 + 300, and 50,020 is 20 + 50,000.
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<int>("hiddenCol");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<QString>("expected");

    // Turned, the table reads 1,20,300 / 4000,50000,600000.
    const struct
    {
        const char *name;
        bool transposed;
        // Counts in the table as it stands after turning, -1 for none. With column 1 of the turned
        // table hidden, its first row gives 1 + 300 = 301 and a mean of 150.5.
        int hiddenCol;
        RangeVector selection;
        QString expected;
    } cases[] = {
        { "hidden column is skipped",
          false,
          0,
          { Range(0, RangeType::Row, 1) },
          statsText("4,000", "4,000") },
        { "a column past the hidden one is the next data column",
          false,
          0,
          { Range(0, 0, 1) },
          statsText("4,000", "4,000") },
        { "turned table sums its turned columns",
          true,
          -1,
          { Range(1, RangeType::Column, 1) },
          statsText("50,020", "25,010") },
        { "turned table stops at its last column",
          true,
          -1,
          { Range(0, RangeType::Row, 1) },
          statsText("321", "107") },
        { "turned table skips a hidden turned column",
          true,
          1,
          { Range(0, RangeType::Row, 1) },
          statsText("301", "150.5") },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << c.transposed << c.hiddenCol << c.selection << c.expected;
}

void TestTableModelStats::hiddenAndTurnedLines()
{
    QFETCH(bool, transposed);
    QFETCH(int, hiddenCol);
    QFETCH(RangeVector, selection);
    QFETCH(QString, expected);

    QVERIFY(load("1,4000\n20,50000\n300,600000\n"));
    // Turned first, because hiddenCol names a column of the turned table.
    if (transposed)
        model->transposeTable();
    if (hiddenCol >= 0)
        model->tableData.hideCols({ hiddenCol });
    model->numberFormat = DOT_DECIMAL;
    model->replaceSelection(selection);
    QCOMPARE(requestAndWait(true), expected);
    // The answer on the GUI thread reads the same cells.
    QCOMPARE(requestAndWait(false), expected);
}

void TestTableModelStats::workerReadsCellsBeyondAsciiAsAtOnce_data()
{
    // The rows carry no expected text: the answer computed at once is the measure for the
    // worker's.
    QTest::addColumn<QByteArray>("cell");

    // The worker passes over a cell on the first character of its bytes; the synchronous path
    // decodes every cell and reads the whole text.
    QTest::newRow("euro first") << QByteArray("\xE2\x82\xAC") + "5";
    QTest::newRow("euro after") << QByteArray("12 \xE2\x82\xAC");
    // The digit is appended as a string of its own because a \x escape takes in every hex digit
    // that follows it; written in one literal, the 2 would become part of the escape.
    QTest::newRow("pound first") << QByteArray("\xC2\xA3") + "2";
    QTest::newRow("yen first") << QByteArray("\xC2\xA5") + "3";
    QTest::newRow("no-break space first") << QByteArray("\xC2\xA0") + "7";
    QTest::newRow("narrow no-break space first") << QByteArray("\xE2\x80\xAF") + "8";
    QTest::newRow("em space first") << QByteArray("\xE2\x80\x83") + "4";
    QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBF") + "9";
    QTest::newRow("letter beyond ASCII first") << QByteArray("\xC3\xA9") + "5";
    QTest::newRow("CJK") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC");
    QTest::newRow("emoji first") << QByteArray("\xF0\x9F\x98\x80") + "1";
    // This row and the next two are not valid UTF-8. What such bytes read as is left open, as long
    // as both paths read them alike.
    QTest::newRow("cut sequence") << QByteArray("\xC3(5");
    QTest::newRow("overlong form") << QByteArray("\xC0\x80") + "1";
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") + "1";
    QTest::newRow("ASCII letter first") << QByteArray("x\xC3\xA9");
    QTest::newRow("space first") << QByteArray(" \xC3\xA9") + "5";
    QTest::newRow("digit first") << QByteArray("5\xC3\xA9");
}

void TestTableModelStats::workerReadsCellsBeyondAsciiAsAtOnce()
{
    QFETCH(QByteArray, cell);
    // Next to a number, so that a cell read as one changes the sum and the mean.
    QVERIFY(load("1," + cell + "\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    // A cell read as 5 gives a sum of 6 and a mean of 3, one passed over gives 1 and 1, so a
    // different reading shows in the text.
    const QString atOnce = requestAndWait(false);
    QCOMPARE(requestAndWait(true), atOnce);
}

// Ids go up by one, and only the latest is current. Running a request sets statusBarStatsActive,
// which is still set when the call returns; the next invalidation clears it.
void TestTableModelStats::invalidateAdvancesRequest()
{
    QVERIFY(load("1\n"));
    const qulonglong first = model->invalidateStatusBarStats();
    const qulonglong second = model->invalidateStatusBarStats();
    QCOMPARE(second, first + 1);
    QVERIFY(!model->isStatusBarStatsRequestCurrent(first));
    QVERIFY(model->isStatusBarStatsRequestCurrent(second));
    model->updateStatusBarStats(second, false);
    QVERIFY(model->statusBarStatsActive);
    model->invalidateStatusBarStats();
    QVERIFY(!model->statusBarStatsActive);
}

void TestTableModelStats::overtakenRequestShowsNothing_data()
{
    QTest::addColumn<bool>("separateThread");
    QTest::newRow("at once") << false;
    QTest::newRow("worker") << true;
}

// An id that is no longer the latest must never reach the label, whichever way it was run. The
// last request then shows that the dropped ones do not hold up a current one.
void TestTableModelStats::overtakenRequestShowsNothing()
{
    QFETCH(bool, separateThread);
    QVERIFY(load("1,2\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);

    const qulonglong old = model->invalidateStatusBarStats();
    // A request overtaken before it ran, and a job overtaken after it was sent.
    model->invalidateStatusBarStats();
    model->updateStatusBarStats(old, separateThread);
    QCOMPARE(spy.count(), 0);
    const qulonglong sent = model->invalidateStatusBarStats();
    // On the worker in both rows of the data, since only a job can be overtaken after it was sent.
    model->updateStatusBarStats(sent, true);
    const qulonglong latest = model->invalidateStatusBarStats();
    // Lets an answer to the overtaken job arrive, if there is one; without this the count would be
    // 0 merely because nothing had run.
    flushWorker();
    QCOMPARE(spy.count(), 0);

    model->updateStatusBarStats(latest, separateThread);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QCOMPARE(spy.at(0).at(1).toULongLong(), latest);
    QCOMPARE(spy.at(0).at(0).toString(), statsText("3", "1.5"));
}

// A result may go out only while the request id and the generation are still those the job was
// given and no modification is running. Each row after the first breaks one of the three.
void TestTableModelStats::staleJobEmitsNothing_data()
{
    QTest::addColumn<int>("requestShift");
    QTest::addColumn<int>("generationShift");
    QTest::addColumn<int>("modifications");
    QTest::addColumn<bool>("emits");
    QTest::newRow("current job") << 0 << 0 << 0 << true;
    QTest::newRow("newer request") << 1 << 0 << 0 << false;
    QTest::newRow("edit since the request") << 0 << 1 << 0 << false;
    QTest::newRow("modification running") << 0 << 0 << 1 << false;
}

// The job itself, on a temporary worker on this thread, against a prepared state.
void TestTableModelStats::staleJobEmitsNothing()
{
    QFETCH(int, requestShift);
    QFETCH(int, generationShift);
    QFETCH(int, modifications);
    QFETCH(bool, emits);
    QVERIFY(load("1,2\n3,4\n"));

    // Takes the id and the generation as they stand now; the shifts below then move the shared
    // state on, so the job sees itself as outdated.
    StatusBarStatsParams params;
    params.state = model->tableData.statusBarStatsState;
    params.requestId = quint64(params.state->requestId.load());
    params.generation = params.state->generation.load();
    params.tableData = &model->tableData;
    params.setSelection({ block(0, 0, 1, 1) });
    params.visibleRowCount = model->getVisibleRowCount();
    params.visibleColCount = model->getVisibleColCount();

    params.state->requestId.fetch_add(requestShift);
    params.state->generation.fetch_add(generationShift);
    params.state->activeModifications.fetch_add(modifications);
    // Called directly on this thread, so a result is in the spy by the time computeStatusBarStats
    // returns.
    TableModelWorker worker;
    QSignalSpy spy(&worker, &TableModelWorker::statusBarStatsFinishedSignal);
    worker.computeStatusBarStats(params);
    // Lowered again before the checks, because a failing QCOMPARE leaves the function and the
    // count would stay raised.
    params.state->activeModifications.fetch_sub(modifications);

    QCOMPARE(spy.count(), emits ? 1 : 0);
    if (emits) {
        const auto result = spy.at(0).at(0).value<StatusBarStatsResult>();
        QCOMPARE(result.requestId, params.requestId);
        QCOMPARE(result.generation, params.generation);
        // The four cells 1, 2, 3, 4 add up to 10.
        QCOMPARE(result.count, 4);
        QCOMPARE(result.sum, 10.0);
    }
}

// A job that an edit overtakes must never show the old values; the end of the edit starts
// the statistics again on the same request.
void TestTableModelStats::editDuringJobShowsOnlyNewValues()
{
    QByteArray csv;
    constexpr int rows = 20000;
    for (int r = 0; r < rows; ++r)
        csv += "1\n";
    QVERIFY(load(csv));
    model->replaceSelection({ Range(0, RangeType::Column, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);

    const qulonglong id = model->invalidateStatusBarStats();
    model->updateStatusBarStats(id, true);
    QVERIFY(model->tableData.setCellData(0, 0, QStringLiteral("100001")));
    // 19,999 ones and 100,001 make 120,000, a mean of 6 over 20,000 cells. The values before the
    // edit would show as 20,000 and 1.
    const QString updated = statsText("120,000", "6");
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 10000);
    // Two flushes around a turn of the event loop: a job that only leaves during the first has its
    // answer delivered by the second, so a late answer with old values would be among those
    // checked.
    flushWorker();
    QCoreApplication::processEvents();
    flushWorker();
    // More than one answer is accepted, as long as each is for this id and shows the new values.
    for (const QList<QVariant> &answer : std::as_const(spy)) {
        QCOMPARE(answer.at(1).toULongLong(), id);
        QCOMPARE(answer.at(0).toString(), updated);
    }
}

void TestTableModelStats::requestDuringModificationRestartsAtItsEnd()
{
    QVERIFY(load("1,2\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    qulonglong id = 0;
    {
        // Counts as a running modification until the end of the block. A request made in the
        // meantime is kept and not dropped: nothing is shown, yet statusBarStatsActive stays set.
        StatusBarStatsInvalidationGuard guard(&model->tableData);
        id = model->invalidateStatusBarStats();
        model->updateStatusBarStats(id, false);
        QCOMPARE(spy.count(), 0);
        QVERIFY(model->statusBarStatsActive);
    }
    // The test makes no second request; the end of the guard has to start the kept one again under
    // its old id.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.at(0).at(1).toULongLong(), id);
    QCOMPARE(spy.at(0).at(0).toString(), statsText("3", "1.5"));
}

// A request made while the gate is shut must neither be answered early nor get lost: it runs under
// its own id once the scope ends.
void TestTableModelStats::requestWhileGateShutWaitsForIt()
{
    QVERIFY(load("1,2\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    qulonglong id = 0;
    {
        JobGate::Scope scope(model->tableData.jobGate());
        id = model->invalidateStatusBarStats();
        model->updateStatusBarStats(id, false);
        // Gives an answer that was posted too early the chance to arrive before the count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.at(0).at(1).toULongLong(), id);
    // Read from the document, not from the placeholders the shut gate serves.
    QCOMPARE(spy.at(0).at(0).toString(), statsText("3", "1.5"));
}

void TestTableModelStats::staleRequestWhileGateShutShowsNothing()
{
    QVERIFY(load("1,2\n"));
    model->replaceSelection({ block(0, 0, 0, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    {
        JobGate::Scope scope(model->tableData.jobGate());
        model->updateStatusBarStats(model->invalidateStatusBarStats(), false);
        // Overtakes the waiting request before the gate opens. The new id is never passed to
        // updateStatusBarStats, so no answer at all is due.
        model->invalidateStatusBarStats();
    }
    // The opened gate may start waiting work through the event loop, so events have to run before
    // the silence means anything.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void TestTableModelStats::blockedStatesComputeNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("separateThread");
    for (const char *state : { "read-only", "open overlay batch", "load running" }) {
        for (const bool separate : { false, true }) {
            const QByteArray name = QByteArray(state) + (separate ? " (worker)" : " (at once)");
            QTest::newRow(name.constData()) << QString::fromLatin1(state) << separate;
        }
    }
}

// In each state a request must send no job and show nothing. The batch and the load are then ended
// and a fresh request has to answer, which shows that the state held the first one back and not
// the table or the selection.
void TestTableModelStats::blockedStatesComputeNothing()
{
    QFETCH(QString, state);
    QFETCH(bool, separateThread);
    const bool readOnly = state == QLatin1String("read-only");
    QVERIFY(load("1,2\n", readOnly ? READ_ONLY : EDIT));
    EditableDataContainer *editable = model->tableData.editableContainer();
    if (readOnly) {
        QCOMPARE(model->fileHandlingMode, READ_ONLY);
    } else if (state == QLatin1String("open overlay batch")) {
        QVERIFY(editable);
        editable->overlay.beginBatch();
    } else {
        model->tableData.loadRunning = true;
    }
    model->replaceSelection({ block(0, 0, 0, 1) });
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    QSignalSpy jobs(model.get(), &TableModel::computeStatusBarStatsSignal);
    model->updateStatusBarStats(model->invalidateStatusBarStats(), separateThread);
    // Lets a job or a result still under way arrive, so that the two zero counts cover it.
    flushWorker();
    QCOMPARE(jobs.count(), 0);
    QCOMPARE(spy.count(), 0);

    if (!readOnly) {
        // Ends the batch only in the case that opened one; in the load case the depth is 0.
        if (editable && editable->overlay.batchDepth() > 0)
            editable->overlay.endBatch();
        model->tableData.loadRunning = false;
        QCOMPARE(requestAndWait(separateThread), statsText("3", "1.5"));
    }
}

// The worker reads the cells while the GUI thread reads them through the item model; the
// thread sanitizer build checks that the two never race.
void TestTableModelStats::largeJobWhileGuiReads()
{
    constexpr int rows = 30000;
    constexpr int cols = 4;
    QByteArray csv;
    qint64 expected = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            csv += QByteArray::number(r % 97 + c);
            // Kept as an integer and so exact. No cell is above 96 + 3 = 99, so 120,000 cells stay
            // below 12 million, which a double holds without loss.
            expected += r % 97 + c;
        }
        csv += '\n';
    }
    QVERIFY(load(csv));
    // The far corner is the largest int, so the selection has to be cut to the 30,000 rows and 4
    // columns that exist before cells are read or counted.
    model->replaceSelection({ block(0, 0, INT_MAX, INT_MAX) });

    int reads = 0;
    QTimer reader;
    // With an interval of 0 the timer fires on each turn of the event loop, so the GUI thread
    // keeps reading while requestAndWait waits. Every firing takes the next 50 rows, 0 to 49, then
    // 50 to 99, and starts over after the last.
    reader.setInterval(0);
    connect(&reader, &QTimer::timeout, this, [&] {
        for (int r = 0; r < 50; ++r)
            model->data(model->index((reads * 50 + r) % rows, r % cols));
        ++reads;
    });
    reader.start();
    const QString text = requestAndWait(true);
    reader.stop();
    // The mean is no round number here, so the expected text is built with the number helper and
    // not written out.
    const auto format = [](double value) {
        return Utilities::doubleToLocaleString(value, true, QLatin1Char('.'), QLatin1Char(','));
    };
    QCOMPARE(text, statsText(format(double(expected)), format(double(expected) / (rows * cols))));
}

void TestTableModelStats::requestsOfOneTurnSendOneJob_data()
{
    QTest::addColumn<int>("requests");
    QTest::newRow("one") << 1;
    QTest::newRow("three, as one selection change asks") << 3;
}

// Each request of a turn is for another selection; the one job sent is for the last.
void TestTableModelStats::requestsOfOneTurnSendOneJob()
{
    QFETCH(int, requests);
    QVERIFY(load("1,2\n3,4\n5,6\n"));
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    QSignalSpy jobs(model.get(), &TableModel::computeStatusBarStatsSignal);
    qulonglong last = 0;
    // Each pass selects the next row and takes a new id, which makes the id before it stale within
    // the same turn.
    for (int i = 0; i < requests; ++i) {
        model->replaceSelection({ block(i, 0, i, 1) });
        last = model->invalidateStatusBarStats();
        model->updateStatusBarStats(last, true);
    }
    // Nothing is sent inside the turn. The sending waits for the event loop, which is what lets
    // several requests end in one job.
    QCOMPARE(jobs.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QCOMPARE(jobs.count(), 1);
    QCOMPARE(jobs.at(0).at(0).value<StatusBarStatsParams>().requestId, last);
    QCOMPARE(spy.at(0).at(1).toULongLong(), last);
    const int row = requests - 1;
    // Row r holds 2r + 1 and 2r + 2: three requests end on row 2 with 5 + 6 = 11 and a mean of
    // 5.5.
    const int sum = (2 * row + 1) + (2 * row + 2);
    QCOMPARE(spy.at(0).at(0).toString(),
             statsText(QString::number(sum), QString::number(sum / 2.0)));
    // A second job sent late would have left by now and show in the count.
    flushWorker();
    QCOMPARE(jobs.count(), 1);
}

// The worker is held while the model's selection changes under a job already sent: the job
// answers for the selection it was asked about, and the next request for the new one.
void TestTableModelStats::jobReadsTheSelectionAsAsked()
{
    QVERIFY(load("1,2\n3,4\n"));
    QSignalSpy spy(model.get(), &TableModel::updateStatsLabelSignal);
    model->replaceSelection({ block(0, 0, 0, 1) });
    const qulonglong first = model->invalidateStatusBarStats();
    model->updateStatusBarStats(first, true);

    // The two semaphores fix the order of events: held tells that the worker has entered the call,
    // and release keeps it there until the selection has changed.
    QSemaphore held;
    QSemaphore release;
    ThreadHandoff::post(model->worker, [&] {
        held.release();
        release.acquire();
    });
    QVERIFY(held.tryAcquire(1, 10000));
    // Sends the job, queued behind the held call.
    QCoreApplication::sendPostedEvents(model.get());
    // Read now, the selection would give 10 over four cells. The waiting job has to answer 3 for
    // the first row all the same, so it must carry the ranges it was sent with.
    model->replaceSelection({ block(1, 0, 1, 1), block(0, 0, 1, 1) });
    release.release();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QCOMPARE(spy.at(0).at(1).toULongLong(), first);
    QCOMPARE(spy.at(0).at(0).toString(), statsText("3", "1.5"));

    spy.clear();
    // Both blocks contain row 1, which counts once: 1 + 2 + 3 + 4 = 10 over four cells.
    QCOMPARE(requestAndWait(true), statsText("10", "2.5"));
}

QTEST_MAIN(TestTableModelStats)
#include "tst_statusstats.moc"
