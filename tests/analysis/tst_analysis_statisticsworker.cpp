/*
 * Checks the figures StatisticsWidgetWorker computes by loading CSV text into a TableData, filling
 * a StatisticsParams and calling computeStatistics directly on the test's own thread. The call has
 * emitted finishedSignal by the time it returns, so spies and progress slots have to be connected
 * before it, and the results are read from the first emission straight after it. Hand-worked
 * numbers cover parsing, hidden rows and transposing, while generated data is held against a fully
 * sorted copy. A cancel flag and mutex shared with the worker, plus a clock that gains a second
 * per reading, make progress and cancellation testable without waiting or a second thread.
 */
#include "analysis/statisticswidgetworker.h"
#include "core/rowbandcells.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>
#include <random>

using CellList = std::vector<std::pair<int, int>>;
using CellLists = std::vector<CellList>;
using IntVector = std::vector<int>;
// count, sum, mean, variance, median, min, max, p20, p40, p60, p80
using Expected = QList<double>;

// Data table values travel in a QVariant between addColumn and QFETCH, so a custom type such as
// IntVector has to be known as a metatype.
Q_DECLARE_METATYPE(CellLists)
Q_DECLARE_METATYPE(IntVector)

namespace {

// Reads the second argument of the first emission. Check the spy's count before calling this,
// since at(0) needs a recorded signal.
std::vector<ColumnStatistics> resultsOf(const QSignalSpy &spy)
{
    return spy.at(0).at(1).value<std::vector<ColumnStatistics>>();
}

// A failing QCOMPARE or QFAIL returns from this helper only. The test is marked as failed, but the
// caller carries on with its next line.
void compareStatistics(const ColumnStatistics &got, const Expected &want)
{
    // A count of 0 also demands hasData to be false, and the zeros that follow in such a row
    // demand that the other figures stay at 0.
    QCOMPARE(got.hasData, want.at(0) > 0);
    QCOMPARE(got.count, int(want.at(0)));
    const double values[] = { got.sum, got.mean, got.variance, got.median, got.min, got.max,
                              got.percentile20, got.percentile40, got.percentile60,
                              got.percentile80 };
    // want holds the count at index 0, so value i pairs with want i + 1. The number in the message
    // follows the same list: 1 is the sum, 4 the median and 10 the 80th percentile. The tolerance
    // is absolute, which lets expectations such as 200.0 / 3 be written as fractions.
    for (int i = 0; i < 10; ++i) {
        if (std::abs(values[i] - want.at(i + 1)) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("statistic %1 is %2, expected %3")
                                 .arg(i + 1)
                                 .arg(values[i], 0, 'g', 17)
                                 .arg(want.at(i + 1), 0, 'g', 17)));
    }
    // The deviation is not part of Expected; it is derived from the variance the worker itself
    // reported, so a wrong variance shows up in the loop above and not here.
    QCOMPARE(got.standardDeviation, std::sqrt(got.variance));
}

} // namespace

class TestStatisticsWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void columns_data();
    void columns();
    void cellRequestReadsTheShownCells_data();
    void cellRequestReadsTheShownCells();
    void emptyRequestFinishesAtOnce();
    void progressCoversEveryColumn();
    void cancelDuringSelectionDropsTheColumn();
    void selectionMatchesSortedReference_data();
    void selectionMatchesSortedReference();

private:
    // Members are destroyed in reverse order, so data goes before the fixture that wrote its file.
    struct Table
    {
        TableDataFixture fixture;
        TableData data;
        bool load(const QByteArray &csv)
        {
            const QString path = fixture.write(QStringLiteral("table.csv"), csv);
            if (path.isEmpty())
                return false;
            TableDataFixture::loadSync(data, path);
            return true;
        }
    };
};

// Runs once before the first test function, so the types are registered before a spy has to record
// a finishedSignal that carries a vector of ColumnStatistics.
void TestStatisticsWorker::initTestCase()
{
    StatisticsWidgetWorker::registerMetaTypes();
}

void TestStatisticsWorker::columns_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<IntVector>("hidden");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("commaDecimal");
    QTest::addColumn<int>("column");
    QTest::addColumn<Expected>("expected");

    // Shows both formulas. The variance divides by the count: the squared distances from the mean
    // 3 are 4 + 1 + 0 + 1 + 4 = 10, and 10 / 5 = 2. A percentile interpolates at position (count -
    // 1) * q: for 20 percent that is 4 * 0.2 = 0.8, which lies between 1 and 2 and gives 1.8.
    QTest::newRow("one to five")
        << QByteArray("v\n3\n1\n5\n2\n4\n") << 1 << IntVector {} << false << false << 0
        << Expected { 5, 15, 3, 2, 3, 1, 5, 1.8, 2.6, 3.4, 4.2 };
    // With an even count the median is the midpoint of the two middle values, here (1 + 3) / 2 =
    // 2.
    QTest::newRow("two values")
        << QByteArray("v\n3\n1\n") << 1 << IntVector {} << false << false << 0
        << Expected { 2, 4, 2, 1, 2, 1, 3, 1.4, 1.8, 2.2, 2.6 };
    QTest::newRow("one value") << QByteArray("v\n7\n") << 1 << IntVector {} << false << false
                               << 0 << Expected { 1, 7, 7, 0, 7, 7, 7, 7, 7, 7, 7 };
    QTest::newRow("two equal values")
        << QByteArray("v\n4\n4\n") << 1 << IntVector {} << false << false << 0
        << Expected { 2, 8, 4, 0, 4, 4, 4, 4, 4, 4, 4 };
    QTest::newRow("empty and text cells do not count")
        << QByteArray("v\n1\n\nabc\n2\n") << 1 << IntVector {} << false << false << 0
        << Expected { 2, 3, 1.5, 0.25, 1.5, 1, 2, 1.2, 1.4, 1.6, 1.8 };
    QTest::newRow("no number at all")
        << QByteArray("v\nx\n\n") << 1 << IntVector {} << false << false << 0
        << Expected { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    // The quotes keep the comma inside one cell. With ',' as decimal point and '.' as group
    // separator the text reads as 1234.5; the next row gives the same text the opposite pair and
    // expects it to be no number.
    QTest::newRow("comma decimal reads grouped numbers")
        << QByteArray("v\n\"1.234,5\"\n") << 1 << IntVector {} << false << true << 0
        << Expected { 1, 1234.5, 1234.5, 0, 1234.5, 1234.5, 1234.5, 1234.5, 1234.5, 1234.5,
                      1234.5 };
    QTest::newRow("dot decimal does not read a comma decimal")
        << QByteArray("v\n\"1.234,5\"\n") << 1 << IntVector {} << false << false << 0
        << Expected { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("currency symbol")
        << QByteArray("v\n$5\n€3\n") << 1 << IntVector {} << false << false << 0
        << Expected { 2, 8, 4, 1, 4, 3, 5, 3.4, 3.8, 4.2, 4.6 };
    // Row 1 is a hidden header row; the hidden data rows 3, 5 and 7 hold 100s that must not
    // count, while every other data row does.
    QTest::newRow("hidden header row and three hidden data rows")
        << QByteArray("h1\nh2\n1\n100\n2\n100\n3\n100\n4\n") << 2 << IntVector { 1, 3, 5, 7 }
        << false << false << 0 << Expected { 4, 10, 2.5, 1.25, 2.5, 1, 4, 1.6, 2.2, 2.8, 3.4 };
    // Without header rows the very first line is data, so the 5 has to count: (5 + 1) / 2 = 3.
    QTest::newRow("no header rows") << QByteArray("5\n1\n") << 0 << IntVector {} << false
                                    << false << 0
                                    << Expected { 2, 6, 3, 4, 3, 1, 5, 1.8, 2.6, 3.4, 4.2 };
    QTest::newRow("second column")
        << QByteArray("a,b\n1,10\n2,20\n") << 1 << IntVector {} << false << false << 1
        << Expected { 2, 30, 15, 25, 15, 10, 20, 12, 14, 16, 18 };
    // Transposed, the table's column 1 is the file's second line: 10, 20, 30 after the title.
    QTest::newRow("transposed table reads the column the user sees")
        << QByteArray("t,1,2,3\nu,10,20,30\n") << 1 << IntVector {} << true << false << 1
        << Expected { 3, 60, 20, 200.0 / 3, 20, 10, 30, 14, 18, 22, 26 };
    // A column index past the end still yields a result, one without data, and the run still
    // reports success.
    QTest::newRow("column outside the table")
        << QByteArray("v\n1\n") << 1 << IntVector {} << false << false << 5
        << Expected { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
}

void TestStatisticsWorker::columns()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, headerRows);
    QFETCH(IntVector, hidden);
    QFETCH(bool, transposed);
    QFETCH(bool, commaDecimal);
    QFETCH(int, column);
    QFETCH(Expected, expected);
    Table table;
    QVERIFY(table.load(csv));
    if (transposed)
        table.data.toggleTranspose();
    if (!hidden.empty())
        table.data.hideRows(hidden);

    // The worker shares its cancel flag and the mutex guarding it with its owner. The flag stays
    // false here, so the run goes to its end.
    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.data;
    params.columnTitles = { QStringLiteral("title") };
    // Both separators swap together, so they never hold the same character.
    params.decimalPoint = commaDecimal ? ',' : '.';
    params.groupSeparator = commaDecimal ? '.' : ',';
    params.columns = { column };
    params.headerRowCount = headerRows;
    worker.computeStatistics(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const std::vector<ColumnStatistics> results = resultsOf(finished);
    QCOMPARE(results.size(), std::size_t(1));
    // The column field is the position within the request, not the table's column number: the
    // "second column" row asks for column 1 and still expects 0 here.
    QCOMPARE(results[0].column, 0);
    QCOMPARE(results[0].title, QStringLiteral("title"));
    compareStatistics(results[0], expected);
}

void TestStatisticsWorker::cellRequestReadsTheShownCells_data()
{
    QTest::addColumn<bool>("byColumn");
    QTest::addColumn<QList<Expected>>("expected");
    QTest::newRow("a result per column")
        << true
        << QList<Expected> { { 2, 5, 2.5, 0.25, 2.5, 2, 3, 2.2, 2.4, 2.6, 2.8 },
                             { 2, 13, 6.5, 0.25, 6.5, 6, 7, 6.2, 6.4, 6.6, 6.8 } };
    // Pooling both columns gives 2, 3, 6 and 7. The mean is 18 / 4 = 4.5 and the variance (6.25 +
    // 2.25 + 2.25 + 6.25) / 4 = 4.25. The 60th percentile sits at position 3 * 0.6 = 1.8, so it is
    // 3 + (6 - 3) * 0.8 = 5.4.
    QTest::newRow("one result, column by column")
        << false << QList<Expected> { { 4, 18, 4.5, 4.25, 4.5, 2, 7, 2.6, 3.6, 5.4, 6.4 } };
}

void TestStatisticsWorker::cellRequestReadsTheShownCells()
{
    QFETCH(bool, byColumn);
    QFETCH(QList<Expected>, expected);
    Table table;
    QVERIFY(table.load("h,x\n1,5\n2,6\n3,7\n"));
    table.data.hideRows({ 1 });
    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.data;
    params.columnTitles = { QStringLiteral("first") };
    // Shown rows 0 to 2 are the header and the stored rows 2 and 3; the header's texts are no
    // numbers, and the cell the second rectangle covers again counts once.
    params.cells = std::make_shared<const RowBandCells>(
        std::vector<RowBandCells::Rect> { { 0, 2, 0, 1 }, { 1, 1, 1, 1 } });
    // Decides whether the cells are split into a result per column or pooled into one. The columns
    // list stays empty, as the cells alone describe this request.
    params.cellsByColumn = byColumn;
    params.headerRowCount = 1;
    worker.computeStatistics(params);

    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toBool());
    const std::vector<ColumnStatistics> results = resultsOf(finished);
    QCOMPARE(results.size(), std::size_t(expected.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
        QCOMPARE(results[i].column, int(i));
        compareStatistics(results[i], expected.at(qsizetype(i)));
    }
    QCOMPARE(results[0].title, QStringLiteral("first"));
    // Only one title was passed in, so the second result has to come back with an empty one.
    if (results.size() > 1)
        QCOMPARE(results[1].title, QString());
}

// A request with neither columns nor cells must still emit finishedSignal, with success and an
// empty vector, or whoever waits for the signal would never be told.
void TestStatisticsWorker::emptyRequestFinishesAtOnce()
{
    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    worker.computeStatistics(StatisticsParams());
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toBool());
    QVERIFY(resultsOf(finished).empty());
}

void TestStatisticsWorker::progressCoversEveryColumn()
{
    Table table;
    QVERIFY(table.load("a,b,c\n1,2,3\n4,5,6\n"));
    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    // Every check finds a report due.
    std::chrono::nanoseconds now {};
    // The lambda changes now through a reference, so now has to stay alive for as long as the
    // worker computes.
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
    QList<float> reports;
    connect(&worker, &Worker::updateProgressSignal, this,
            [&reports](float proportion) { reports.append(proportion); });
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.data;
    params.columns = { 0, 1, 2 };
    params.headerRowCount = 1;
    worker.computeStatistics(params);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!reports.isEmpty());
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY2(reports[i] >= reports[i - 1], "progress never goes back");
    // Three columns share the range equally, about 0.333 each. The first report has to fall within
    // the first column's third and the last one within the third column's, which starts at about
    // 0.667.
    QVERIFY(reports.first() < 0.34f);
    QVERIFY(reports.last() > 0.66f);
    QVERIFY(reports.last() <= 1.0f);
}

void TestStatisticsWorker::cancelDuringSelectionDropsTheColumn()
{
    // A million values in column 0, three in column 1.
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> values(-1e6, 1e6);
    QByteArray csv("big,small\n");
    // Twelve significant digits with sign, point and line break stay well below 24 bytes a row, so
    // the array need not grow while a million rows are appended.
    csv.reserve(24 * 1000000);
    for (int row = 0; row < 1000000; ++row) {
        csv += QByteArray::number(values(random), 'g', 12);
        // Just the first three rows get a second cell, which leaves column 1 with the values 0, 1
        // and 2.
        if (row < 3)
            csv += ',' + QByteArray::number(row);
        csv += '\n';
    }
    Table table;
    QVERIFY(table.load(csv));

    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    StatisticsWidgetWorker worker(flag, mutex);
    std::chrono::nanoseconds now {};
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
    // The big column owns 50 to 100 percent; its selection starts at 97.
    float cancelledAt = -1;
    connect(&worker, &Worker::updateProgressSignal, this, [&](float proportion) {
        // Runs inside computeStatistics, on the same thread. QMutex is not recursive by default,
        // so the worker must not hold it while emitting progress, or this lock would hang. The
        // test on cancelledAt keeps the first report that reached 0.97.
        if (proportion >= 0.97f && cancelledAt < 0) {
            QMutexLocker locker(mutex.get());
            *flag = true;
            cancelledAt = proportion;
        }
    });
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.data;
    params.columnTitles = { QStringLiteral("small"), QStringLiteral("big") };
    // The small column comes first so that it is complete before the cancel. Titles follow this
    // order and not the table's, hence "small" belongs to column 1.
    params.columns = { 1, 0 };
    params.headerRowCount = 1;
    worker.computeStatistics(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // Shows that a report did arrive from within the selection; a run that never cancelled would
    // leave cancelledAt at -1.
    QVERIFY(cancelledAt >= 0.97f && cancelledAt < 1.0f);
    const std::vector<ColumnStatistics> results = resultsOf(finished);
    // A cancelled run reports false but keeps the columns it finished. The half-done one is left
    // out entirely instead of appearing with partial figures.
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0].title, QStringLiteral("small"));
    compareStatistics(results[0], { 3, 3, 1, 2.0 / 3, 1, 0, 2, 0.4, 0.8, 1.2, 1.6 });
}

// distinct is an upper bound on the different values, not an exact number: values are drawn from 0
// to distinct - 1, so a bound of 1 makes them all equal.
void TestStatisticsWorker::selectionMatchesSortedReference_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("distinct");
    QTest::addColumn<bool>("sorted");
    QTest::newRow("just past the insertion sort") << 33 << 1000 << false;
    QTest::newRow("many duplicates") << 5000 << 3 << false;
    QTest::newRow("all equal") << 2000 << 1 << false;
    QTest::newRow("distinct values") << 20000 << 1000000 << false;
    QTest::newRow("already sorted") << 4000 << 1000000 << true;
}

void TestStatisticsWorker::selectionMatchesSortedReference()
{
    QFETCH(int, size);
    QFETCH(int, distinct);
    QFETCH(bool, sorted);
    // Derived from the size, so a case draws the same data on each run; a failure message prints
    // the seed.
    const unsigned seed = 1228u + unsigned(size);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, distinct - 1);
    std::vector<double> values;
    // Quarters are exact in binary and 17 significant digits restore a double, so the table holds
    // the same numbers as this vector.
    for (int i = 0; i < size; ++i)
        values.push_back(pick(random) / 4.0);
    if (sorted)
        std::sort(values.begin(), values.end());
    QByteArray csv("v\n");
    for (const double v : values)
        csv += QByteArray::number(v, 'g', 17) + '\n';
    Table table;
    QVERIFY(table.load(csv));

    StatisticsWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.data;
    params.columns = { 0 };
    params.headerRowCount = 1;
    worker.computeStatistics(params);
    QCOMPARE(finished.count(), 1);
    const ColumnStatistics got = resultsOf(finished).at(0);

    // The reference interpolates between neighbours of a fully sorted copy.
    std::sort(values.begin(), values.end());
    // With 33 values and q = 0.2 the position is 32 * 0.2 = 6.4, so the result lies four tenths of
    // the way from values[6] to values[7]. The median's position is exactly 16 and takes
    // values[16] as it is. The guard also keeps lower + 1 from running past the last element.
    const auto quantile = [&values](double q) {
        const double p = double(values.size() - 1) * q;
        const std::size_t lower = std::size_t(p);
        const double fraction = p - double(lower);
        if (lower + 1 >= values.size() || fraction < 1e-9)
            return values[lower];
        return values[lower] + (values[lower + 1] - values[lower]) * fraction;
    };
    const double want[] = { quantile(0.5), quantile(0.2), quantile(0.4), quantile(0.6),
                            quantile(0.8) };
    const double have[] = { got.median, got.percentile20, got.percentile40, got.percentile60,
                            got.percentile80 };
    for (int i = 0; i < 5; ++i) {
        if (std::abs(want[i] - have[i]) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("seed %1: order statistic %2 is %3, expected %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(have[i])
                                 .arg(want[i])));
    }
    QCOMPARE(got.min, values.front());
    QCOMPARE(got.max, values.back());
}

// The class with Q_OBJECT lives in this source file, so moc's output has to be included here,
// after the class definition.
QTEST_MAIN(TestStatisticsWorker)
#include "tst_analysis_statisticsworker.moc"
