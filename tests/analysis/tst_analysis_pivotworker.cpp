/*
 * Sends pivot requests for tables held in memory and checks what comes back: statistics per group,
 * left, top and grand totals, the copied subset model, the header-set model, progress and
 * cancelling. The usual path is to load a LoadedTable, build a PivotRun on its model, attach a
 * FinishedSpy, send a request and wait until the spy has counted one answer. The waiting spins the
 * GUI event loop, which the request needs because calls to its models are queued to that thread.
 * Cancel tests set the thread's flag at a chosen moment and check which parts of the Answer were
 * filled.
 */
#include "analysis/analysisworkerthread.h"
#include "analysis/pivottablewidgetworker.h"
#include "core/threadhandoff.h"
#include "loadedtable.h"
#include "pivotrun.h"
#include "support/fixtures.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stands for the measures of a group without numbers. QCOMPARE and QTEST treat two NaN doubles as
// equal, so it can sit in a data row like any other expected value.
constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();
// Columns of the fixture table.
constexpr int region = 0;
constexpr int city = 1;
constexpr int year = 2;
constexpr int sales = 3;
constexpr int units = 4;

// An unreadable file gives an empty array, which initTestCase() turns into a failure before the
// first test.
QByteArray fixture()
{
    QFile file(fixturePath("/analysis/pivot.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The column lists index the source table. The worker answers with further lists, the ModelCols,
// which index its own subset model.
PivotTableConfig request(std::vector<std::int32_t> left, std::vector<std::int32_t> top,
                         std::vector<std::int32_t> data)
{
    PivotTableConfig config;
    config.leftHeaderCols = std::move(left);
    config.topHeaderCols = std::move(top);
    config.dataCols = std::move(data);
    config.showSum = true;
    return config;
}

// Sets the flag as the GUI thread delivers the nth queued call to a model of the request
// that is `width` columns wide: the copy into it ends with one, each of its own jobs with
// another.
class CancelAtModelCall : public QObject
{
public:
    // A filter on the application object sees an event before its receiver does. `thread` is held
    // by reference and must outlive this object.
    CancelAtModelCall(const TableModel *source, int width, int nth, AnalysisWorkerThread &thread)
        : source(source)
        , width(width)
        , nth(nth)
        , thread(thread)
    {
        qApp->installEventFilter(this);
    }
    ~CancelAtModelCall() override { qApp->removeEventFilter(this); }
    // Stays true once reached. The test checks it, so that a run in which the nth call never came
    // cannot pass as a cancelled one.
    bool fired() const { return seen >= nth; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *model = qobject_cast<const TableModel *>(watched);
        // MetaCall is the event type of a queued call. The source table is left out by address,
        // since its width could match too; the width then tells the models of the request apart.
        if (fired() || event->type() != QEvent::MetaCall || !model || model == source
            || model->columnCount() != width)
            return false;
        // The flag is set before the nth call is delivered, so that call already runs with it set.
        // With nth = 2 the first call passes and just advances the count.
        if (++seen == nth)
            thread.setCanceled(true);
        // False lets the call go on to the model; true would swallow it, and the work it carries
        // would not be done.
        return false;
    }

private:
    const TableModel *source;
    int width;
    int nth;
    AnalysisWorkerThread &thread;
    // Needs no lock: the filter and the test function both run in the GUI thread.
    int seen = 0;
};

} // namespace

class TestPivotWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void measures_data();
    void measures();
    void handsOverTheModelsAndTheRequest();
    void hiddenRowsAreNotCounted();
    void noHeaderColumns();
    void emptyTableGivesEmptyGrandTotals();
    void numbersReadInTheTablesFormat_data();
    void numbersReadInTheTablesFormat();
    void progressFollowsThePlan();
    void cancelDuringTheRowPass();
    void cancelBeforeTheCopy();
    void cancelDuringTheHeaderSetJob_data();
    void cancelDuringTheHeaderSetJob();
};

void TestPivotWorker::initTestCase()
{
    // Queued signals copy their arguments by meta type, so the types are registered before the
    // first request is sent. A failure in this function keeps QTest from running the tests.
    PivotRecords::registerMetaTypes();
    qRegisterMetaType<TableModel *>("TableModel*");
    QVERIFY(!fixture().isEmpty());
}

void TestPivotWorker::measures_data()
{
    // `key` lists the left texts first, then the top ones. `count` counts rows, while the measures
    // use just the cells that read as numbers: below, 30 / 15 means 2 numbers in 4 rows.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<int>("dataIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("variance");

    const QStringList northOslo2020 { "North", "Oslo", "2020" };
    // The two numbers are 10 and 20: ((10 - 15)^2 + (20 - 15)^2) / 2 = 25. The variance divides by
    // the number of values, not by one less.
    QTest::newRow("text and empty cells among numbers: measures of the numbers")
        << "group" << northOslo2020 << 0 << 4 << 30.0 << 15.0 << 15.0 << 25.0;
    // Taking the middle value without sorting would give 1 here instead of 2.
    QTest::newRow("median of 3, 1, 2 in row order")
        << "group" << northOslo2020 << 1 << 4 << 6.0 << 2.0 << 2.0 << 2.0 / 3.0;
    // The rows still count. The sum is NaN and not 0, so a missing sum can be told from a sum of
    // zero.
    QTest::newRow("a group without numbers")
        << "group" << QStringList { "South", "Rome", "2021" } << 0 << 2 << noNumber << noNumber
        << noNumber << noNumber;
    QTest::newRow("a key in lower case is its own group")
        << "group" << QStringList { "north", "Oslo", "2020" } << 0 << 1 << 5.0 << 5.0 << 5.0 << 0.0;
    QTest::newRow("a leading blank makes its own group")
        << "group" << QStringList { " North", "Oslo", "2020" } << 0 << 1 << 7.0 << 7.0 << 7.0
        << 0.0;
    QTest::newRow("a trailing blank makes its own group")
        << "group" << QStringList { "North ", "Oslo", "2020" } << 0 << 1 << 9.0 << 9.0 << 9.0
        << 0.0;
    // 2021 adds a third number, 40. The variance of 10, 20 and 40 is 2100 / 3 - (70 / 3)^2 = 1400
    // / 9.
    QTest::newRow("left total over both years") << "left" << QStringList { "North", "Oslo" } << 0
                                                << 5 << 70.0 << 70.0 / 3.0 << 20.0 << 1400.0 / 9.0;
    // 40 and 100 make the sum; the two South rows without numbers add to the count alone: 1 + 2 +
    // 1 = 4.
    QTest::newRow("top total over the regions")
        << "top" << QStringList { "2021" } << 0 << 4 << 140.0 << 70.0 << 70.0 << 900.0;
    // Six of the seven rows hold a number, sorted 1, 1, 1, 1, 2, 3. The variance is 17 / 6 - 1.5^2
    // = 7 / 12.
    QTest::newRow("top total, even count: median of the middle two")
        << "top" << QStringList { "2020" } << 1 << 7 << 9.0 << 1.5 << 1.0 << 7.0 / 12.0;
    // Seven numbers, sorted 5, 7, 9, 10, 20, 40, 100. The median must come from the values
    // themselves; it cannot be derived from the medians of the groups.
    QTest::newRow("grand total") << "grand" << QStringList() << 0 << 11 << 191.0 << 191.0 / 7.0
                                 << 10.0 << 49304.0 / 49.0;
    // Eight numbers, sorted 1, 1, 1, 1, 2, 3, 4, 10. The middle two differ, so the median is (1 +
    // 2) / 2 = 1.5.
    QTest::newRow("grand total, even count")
        << "grand" << QStringList() << 1 << 11 << 23.0 << 23.0 / 8.0 << 1.5 << 8.359375;
}

void TestPivotWorker::measures()
{
    QFETCH(QString, where);
    QFETCH(QStringList, key);
    QFETCH(int, dataIndex);
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region, city }, { year }, { sales, units }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);

    // Null stands for "grand", whose totals are a plain vector without a key; the vector copied
    // next is then used as it is.
    const PivotTableStatsMap *map = where == "group" ? &answer.map
        : where == "left"                            ? &answer.totals.leftTotals
        : where == "top"                             ? &answer.totals.topTotals
                                                     : nullptr;
    std::vector<StatParams> found = answer.totals.grandTotals;
    if (map) {
        const auto it = map->find(key);
        QVERIFY2(it != map->end(), qPrintable(key.join('|')));
        found = it->second;
    }
    // One entry per requested data column, in request order: 0 is sales, 1 is units.
    QCOMPARE(found.size(), std::size_t(2));
    const StatParams &stats = found[std::size_t(dataIndex)];
    QTEST(int(stats.count), "count");
    QTEST(stats.sum, "sum");
    QTEST(stats.mean, "mean");
    QTEST(stats.median, "median");
    QTEST(stats.variance, "variance");
    QFETCH(double, variance);
    // Also holds for a group without numbers, as the root of NaN is NaN.
    QCOMPARE(stats.stdDev, std::sqrt(variance));
}

void TestPivotWorker::handsOverTheModelsAndTheRequest()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region, city }, { year }, { sales, units }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);

    // In the subset model the requested columns stand side by side as left, top, data. The numbers
    // equal the source columns here because the request lists 0 to 4 in order.
    QVERIFY(answer.config.leftHeaderModelCols == std::vector<std::int32_t>({ 0, 1 }));
    QVERIFY(answer.config.topHeaderModelCols == std::vector<std::int32_t>({ 2 }));
    QVERIFY(answer.config.dataModelCols == std::vector<std::int32_t>({ 3, 4 }));
    // Seven groups but six left totals: North Oslo is the one left key present in both years.
    QCOMPARE(answer.map.size(), std::size_t(7));
    QCOMPARE(answer.totals.leftTotals.size(), std::size_t(6));
    QCOMPARE(answer.totals.topTotals.size(), std::size_t(2));

    QVERIFY(answer.relevant);
    QAbstractItemModelTester relevantTester(answer.relevant.get());
    QCOMPARE(answer.relevant->rowCount(), table.model.rowCount());
    QCOMPARE(answer.relevant->columnCount(), 5);
    QCOMPARE(answer.relevant->headerRowBound(), 1);

    // The header rows, then one row per distinct combination of the header texts.
    QVERIFY(answer.headerSet);
    TableModel &headerSet = *answer.headerSet;
    QAbstractItemModelTester headerTester(&headerSet);
    QCOMPARE(headerSet.columnCount(), 3);
    QCOMPARE(headerSet.rowCount(), 1 + int(answer.map.size()));
    QCOMPARE(headerSet.data(headerSet.index(0, 0)).toString(), QStringLiteral("Region"));
    QSet<QStringList> combinations;
    for (int row = 1; row < headerSet.rowCount(); ++row) {
        QStringList key;
        for (int col = 0; col < 3; ++col)
            key.append(headerSet.data(headerSet.index(row, col)).toString());
        combinations.insert(key);
    }
    QSet<QStringList> expected;
    for (const auto &entry : answer.map)
        expected.insert(entry.first);
    // A set would hide a repeated row. Together with the row count above it proves that each
    // combination occurs once: 7 rows with 7 distinct keys leave no room for a duplicate.
    QCOMPARE(combinations, expected);
}

void TestPivotWorker::hiddenRowsAreNotCounted()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    const int rows = table.model.rowCount();
    // The last row, East Kyiv 2021, is hidden.
    table.model.setHiddenRows({ rows - 1 }, true);
    QCOMPARE(table.model.rowCount(), rows - 1);
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region, city }, { year }, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);
    QVERIFY(answer.map.find({ "East", "Kyiv", "2021" }) == answer.map.end());
    QVERIFY(answer.totals.leftTotals.find({ "East", "Kyiv" }) == answer.totals.leftTotals.end());
    const auto top = answer.totals.topTotals.find({ "2021" });
    QVERIFY(top != answer.totals.topTotals.end());
    // The hidden row held 100, so the 2021 total falls from 140 over 4 rows to 40 over 3, and the
    // grand total from 191 to 91.
    QCOMPARE(top->second.front().count, 3);
    QCOMPARE(top->second.front().sum, 40.0);
    QCOMPARE(answer.totals.grandTotals.front().count, 10);
    QCOMPARE(answer.totals.grandTotals.front().sum, 91.0);
}

void TestPivotWorker::noHeaderColumns()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    // Without header columns all rows fall into one group whose key is the empty list, so that
    // group equals the grand total. There are no combinations to list, hence no header-set model.
    run.send(&table.model, request({}, {}, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);
    QVERIFY(!answer.headerSet);
    QVERIFY(answer.relevant);
    QCOMPARE(answer.map.size(), std::size_t(1));
    QCOMPARE(answer.map.begin()->first, QStringList());
    QCOMPARE(answer.map.begin()->second.front().count, 11);
    QCOMPARE(answer.map.begin()->second.front().sum, 191.0);
    QVERIFY(answer.totals.leftTotals.empty());
    QVERIFY(answer.totals.topTotals.empty());
    QCOMPARE(answer.totals.grandTotals.size(), std::size_t(1));
    QCOMPARE(answer.totals.grandTotals.front().count, 11);
}

void TestPivotWorker::emptyTableGivesEmptyGrandTotals()
{
    LoadedTable table;
    // A header line without data rows still completes: one StatParams per data column with count 0
    // and NaN measures, and a header set holding just its header row.
    QVERIFY(table.load("Region,Sales,Units\n"));
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ 0 }, {}, { 1, 2 }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);
    QVERIFY(answer.map.empty());
    QVERIFY(answer.totals.leftTotals.empty());
    QCOMPARE(answer.totals.grandTotals.size(), std::size_t(2));
    for (const StatParams &stats : answer.totals.grandTotals) {
        QCOMPARE(stats.count, 0);
        QVERIFY(std::isnan(stats.sum) && std::isnan(stats.mean) && std::isnan(stats.median));
    }
    QVERIFY(answer.headerSet);
    QCOMPARE(answer.headerSet->rowCount(), 1);
}

void TestPivotWorker::numbersReadInTheTablesFormat_data()
{
    // Decimal comma: 1234 + 1.5 + 2000.25 = 3235.75 over 3 numbers. Decimal point: 1.234 + 2000.25
    // = 2001.484 over 2, while the row with "1,5" still counts as a row.
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("mean");
    // "1.234" is a thousand and more with a decimal comma; "1,5" is no number with a point.
    QTest::newRow("decimal comma")
        << int(COMMA_DECIMAL) << 1235.5 + 2000.25 << (1235.5 + 2000.25) / 3.0;
    QTest::newRow("decimal point") << int(DOT_DECIMAL) << 1.234 + 2000.25 << (1.234 + 2000.25) / 2;
}

void TestPivotWorker::numbersReadInTheTablesFormat()
{
    QFETCH(int, format);
    LoadedTable table;
    QVERIFY(table.load("Region,Sales\nA,1.234\nA,\"1,5\"\nA,\"$2,000.25\"\n"));
    // The dot table reads the last cell as it is written; the comma table as "€2.000,25" would be.
    if (format == COMMA_DECIMAL)
        table.model.tableData.setCellData(3, 1, QStringLiteral("\u20AC2.000,25"));
    // Has to be set before the request is sent, because the run reads the cell texts as numbers in
    // this format.
    table.model.numberFormat = NumberFormatType(format);
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ 0 }, {}, { 1 }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(answer.completed);
    const auto it = answer.map.find({ "A" });
    QVERIFY(it != answer.map.end());
    QCOMPARE(it->second.front().count, 3);
    QTEST(it->second.front().sum, "sum");
    QTEST(it->second.front().mean, "mean");
    QTEST(answer.totals.grandTotals.front().sum, "sum");
}

void TestPivotWorker::progressFollowsThePlan()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model, true);
    QList<float> reports;
    QMutex reportsMutex;
    connect(
        run.worker, &Worker::updateProgressSignal, run.worker,
        [&](float proportion) {
            // The direct connection runs this in the emitting thread and not in the test's, hence
            // the mutex.
            QMutexLocker locker(&reportsMutex);
            reports.append(proportion);
        },
        Qt::DirectConnection);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region }, { year }, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(finished.take().completed);
    // The list is read below without the mutex, so the thread is stopped first and cannot append
    // any more.
    run.thread.stop();
    // Tests the half-open range [from, to). The small allowance keeps a report meant as 0.05 from
    // missing its range through float rounding.
    const auto within = [&reports](float from, float to) {
        return std::any_of(reports.begin(), reports.end(),
                           [=](float p) { return p >= from - 1e-6f && p < to; });
    };
    QVERIFY(within(0.05f, 0.30f));
    QVERIFY(within(0.30f, 0.70f));
    // The last range of the plan, 95 to 100 %, is never entered.
    for (const float p : std::as_const(reports))
        QVERIFY2(p >= 0.0f && p <= 0.95f + 1e-6f, qPrintable(QString::number(p)));
}

void TestPivotWorker::cancelDuringTheRowPass()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model, true);
    AnalysisWorkerThread &thread = run.thread;
    // The row pass is the second step, 5 to 30 %.
    connect(
        run.worker, &Worker::updateProgressSignal, run.worker,
        [&thread](float proportion) {
            // Runs inside the emit, so the flag is set before the worker goes on; a queued call
            // could come too late. The lower bound lies just under 0.05 to catch the report at the
            // start of the step.
            if (proportion >= 0.049f && proportion < 0.3f)
                thread.setCanceled(true);
        },
        Qt::DirectConnection);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region }, { year }, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(!answer.completed);
    // The copy was finished before the row pass, so it is handed over whole, while no statistics
    // are.
    QVERIFY(answer.relevant);
    QCOMPARE(answer.relevant->rowCount(), table.model.rowCount());
    QVERIFY(!answer.headerSet);
    QVERIFY(answer.map.empty());
    QVERIFY(answer.totals.leftTotals.empty() && answer.totals.topTotals.empty());
    QVERIFY(answer.totals.grandTotals.empty());
    // take() leaves the count alone, so this shows that no second answer arrived.
    QCOMPARE(finished.count(), 1);
}

void TestPivotWorker::cancelBeforeTheCopy()
{
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model);
    FinishedSpy finished(run.worker);
    // Before the copy starts, which clears the flag as it begins: the request stays cancelled.
    run.thread.setCanceled(true);
    run.send(&table.model, request({ region }, { year }, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    const Answer answer = finished.take();
    QVERIFY(!answer.completed);
    // A request cancelled before it starts still answers once and hands over a subset model.
    QVERIFY(answer.relevant);
    QVERIFY(!answer.headerSet);
    QVERIFY(answer.map.empty());
}

void TestPivotWorker::cancelDuringTheHeaderSetJob_data()
{
    // The header-set model is three columns wide, the subset model four.
    QTest::addColumn<int>("nth");
    QTest::newRow("as the collapse is sent") << 1;
    // A cancelled collapse may leave the combinations unsorted, which is no header set.
    QTest::newRow("during the collapse") << 2;
}

void TestPivotWorker::cancelDuringTheHeaderSetJob()
{
    QFETCH(int, nth);
    LoadedTable table;
    QVERIFY(table.load(fixture()));
    PivotRun run(table.model);
    // Declared after `run`, so the filter is removed before the thread it refers to goes away.
    // Width 3 is region, city and year; sales makes the subset model 4 wide, so the two cannot be
    // confused.
    CancelAtModelCall cancel(&table.model, 3, nth, run.thread);
    FinishedSpy finished(run.worker);
    run.send(&table.model, request({ region, city }, { year }, { sales }));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(cancel.fired());
    const Answer answer = finished.take();
    QVERIFY(!answer.completed);
    QVERIFY(answer.relevant);
    QVERIFY(answer.headerSet);
    // The header row and one row per combination, never one per data row.
    QCOMPARE(answer.headerSet->rowCount(), 1 + 7);
    // The maps were complete before the header-set step.
    QCOMPARE(answer.map.size(), std::size_t(7));
    QCOMPARE(answer.totals.grandTotals.front().count, 11);
}

// Creates the application object before the tests run, which the event filter on qApp relies on.
// The moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPivotWorker)
#include "tst_analysis_pivotworker.moc"
