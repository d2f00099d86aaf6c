/*
 * Checks how the chart worker decides whether a line chart may show dots on its data points, given
 * the canvas width and the number of points in the X range. A request goes through a helper that
 * runs the worker on the test's own thread and records the finished signal. The worker reports
 * only a decision and not its count, so the count is found by asking at two neighbouring
 * thresholds. Other tests cover the stored user choice, requests that cannot be decided,
 * cancelling, a real table model and the agreement of one and several threads.
 */
#include "charts/chartwidgetworker.h"
#include "charts/tablemodelchartsource.h"
#include "core/utilities_datetime.h"
#include "memorychartsource.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/model/tablemodel.h"

#include <QDateTime>
#include <QMutex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// What one run of the worker reported. If no signal arrived, completed stays false and the result
// keeps its default values, so tests check signalCount as well.
struct Outcome
{
    int signalCount = 0;
    bool completed = false;
    LineDataPointsStateResult result;
};

// Runs one request to its end and returns what was signalled. The spy is attached before the call
// and read right after it without an event loop, so the signal has to be emitted before
// computeLineDataPointsState returns. By default the run is not cancelled, and an empty clock
// leaves the worker with its own.
Outcome decide(const LineDataPointsStateRequest &request,
               std::shared_ptr<bool> cancelled = std::make_shared<bool>(false),
               const Worker::ProgressClock &clock = {})
{
    ChartWidgetWorker worker(std::move(cancelled), std::make_shared<QMutex>());
    if (clock)
        worker.setProgressClock(clock);
    QSignalSpy finished(&worker, &ChartWidgetWorker::lineDataPointsStateFinishedSignal);
    worker.computeLineDataPointsState(request);
    Outcome outcome;
    outcome.signalCount = int(finished.count());
    if (!finished.isEmpty()) {
        outcome.completed = finished.first().at(0).toBool();
        outcome.result = finished.first().at(1).value<LineDataPointsStateResult>();
    }
    return outcome;
}

// A line chart of a Y column over the given X texts (xColumn 0), or by row index over as
// many rows when byIndex is set.
LineDataPointsStateRequest lineRequest(const QStringList &x, double min, double max,
                                       bool byIndex = false)
{
    // Y holds the row numbers. It needs as many cells as X, and in index mode the number of rows
    // is all that X contributes.
    QStringList y;
    for (qsizetype i = 0; i < x.size(); ++i)
        y.append(QString::number(i));
    LineDataPointsStateRequest r;
    r.source = MemoryChartSource::fromColumns({ "X", "Y" }, { x, y });
    r.configuration.chartType = LineChart;
    // Column -1 stands for the row index as X; otherwise X is column 0 of the source built above.
    r.configuration.xColumn = byIndex ? -1 : 0;
    r.configuration.yColumns = { 1 };
    r.configuration.axisRanges[LineChart].min = min;
    r.configuration.axisRanges[LineChart].max = max;
    // A width of 600 gives a threshold of 2 * 600 / 3 = 400 points. Tests that need another
    // threshold overwrite it.
    r.plotWidth = 600;
    return r;
}

QStringList rowsOf(int count)
{
    return QStringList(count, QStringLiteral("0"));
}

// The canvas width whose threshold is exactly t (t >= 1).
int widthFor(qint64 t)
{
    // This is 3t / 2 rounded up, the inverse of 2 * width / 3 in whole numbers. For t = 3 it gives
    // 5, and 2 * 5 / 3 is 3 again; rounding down to 4 would give 2.
    return int((3 * t + 1) / 2);
}

// Whether the request's points are allowed at the threshold t.
bool allowedAt(LineDataPointsStateRequest r, qint64 t)
{
    // The request is taken by value, so the new width does not reach the caller's copy, which is
    // used again for the next threshold.
    r.plotWidth = widthFor(t);
    const Outcome o = decide(r);
    // A run that was stopped or left undecided also gives false. That is why verifyPointCount
    // first asks for a true answer and only then for a false one.
    return o.completed && o.result.decided && o.result.configuration.lineDataPointsAllowed;
}

// The request counts exactly `points` in view: allowed at that threshold, not one below.
void verifyPointCount(const LineDataPointsStateRequest &r, qint64 points)
{
    // Allowed at n and refused at n - 1 together pin the count to exactly n. The threshold never
    // falls below 1, so for an expected count of 0 or 1 only the first check applies.
    QVERIFY2(allowedAt(r, std::max<qint64>(points, 1)), "allowed at its own count");
    if (points >= 2)
        QVERIFY2(!allowedAt(r, points - 1), "not allowed one below its count");
}

} // namespace

class TestChartLinePoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thresholdWidths();
    void decision_data();
    void decision();
    void countByIndex_data();
    void countByIndex();
    void countByXColumn_data();
    void countByXColumn();
    void dateTimeX();
    void undecided_data();
    void undecided();
    void staleCancelFlagStopsOnlyAtADueReport_data();
    void staleCancelFlagStopsOnlyAtADueReport();
    void readsARealTableModel();
    void oneAndSeveralThreadsAgree();
};

void TestChartLinePoints::thresholdWidths()
{
    // The other tests rely on widthFor hitting a threshold exactly, so it is checked here against
    // the formula with its lower limit of 1.
    for (qint64 t = 1; t < 2000; ++t)
        QCOMPARE(qMax<qint64>(2 * widthFor(t) / 3, 1), t);
}

void TestChartLinePoints::decision_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<bool>("allowedAfter");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<bool>("choiceAfter");
    QTest::addColumn<bool>("changed");
    // The threshold is 400 here and the limit itself is still allowed. As the permission does not
    // change, neither does anything else.
    QTest::newRow("600 wide allows 400 points")
        << 600 << 400 << true << true << true << true << true << true << false;
    // When the permission is lost, the current shown state is saved as the choice before the dots
    // go off. Here shown is true, so the choice is true afterwards.
    QTest::newRow("401 switch the dots off and keep the choice")
        << 600 << 401 << true << true << false << false << false << true << true;
    // The saved choice comes from the shown state and not from the old choice: shown false
    // replaces the stored true.
    QTest::newRow("dots the user switched off stay off, the choice with them")
        << 600 << 401 << true << false << true << false << false << false << true;
    // The permission was already gone, so the choice is not saved again. Saving it once more would
    // replace the user's true with the forced false.
    QTest::newRow("still too many: the stored choice stays")
        << 600 << 5000 << false << false << true << false << false << true << false;
    // When the permission returns, shown takes the value of the stored choice, here true; in the
    // next row it is false.
    QTest::newRow("back to 400 restores the choice")
        << 600 << 400 << false << false << true << true << true << true << true;
    QTest::newRow("back to 400 restores a choice of no dots")
        << 600 << 400 << false << false << false << true << false << false << true;
    // 2 * 2 / 3 is 1 in whole numbers.
    QTest::newRow("2 wide: threshold 1 allows one point")
        << 2 << 1 << true << true << true << true << true << true << false;
    QTest::newRow("2 wide: two points are too many")
        << 2 << 2 << true << true << true << false << false << true << true;
    // 2 * 1 / 3 is 0 in whole numbers and is raised to 1, so a single point is still allowed.
    QTest::newRow("1 wide: threshold 1 as well")
        << 1 << 1 << false << false << true << true << true << true << true;
}

void TestChartLinePoints::decision()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(bool, allowed);
    QFETCH(bool, shown);
    QFETCH(bool, choice);
    QFETCH(bool, allowedAfter);
    QFETCH(bool, shownAfter);
    QFETCH(bool, choiceAfter);
    QFETCH(bool, changed);
    // X is the row index and the range -1 .. 1e9 holds every row, so the number of rows is the
    // number of points.
    LineDataPointsStateRequest r = lineRequest(rowsOf(rows), -1, 1e9, true);
    r.plotWidth = width;
    r.configuration.lineDataPointsAllowed = allowed;
    r.configuration.lineShowDataPoints = shown;
    r.configuration.lineShowDataPointsChoice = choice;
    // The title has no part in the decision. It shows that the rest of the configuration comes
    // back unchanged.
    r.configuration.title = QStringLiteral("kept");
    const Outcome o = decide(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(o.result.decided);
    const ChartConfiguration &c = o.result.configuration;
    QCOMPARE(c.lineDataPointsAllowed, allowedAfter);
    QCOMPARE(c.lineShowDataPoints, shownAfter);
    QCOMPARE(c.lineShowDataPointsChoice, choiceAfter);
    QCOMPARE(o.result.changed, changed);
    QCOMPARE(c.title, QStringLiteral("kept"));
}

void TestChartLinePoints::countByIndex_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<qint64>("points");
    // Row indexes start at 0, so the range covers rows 0 to 99, which is 100 points.
    QTest::newRow("-10 .. 99.5 over 1,000 rows") << 1000 << -10.0 << 99.5 << qint64(100);
    QTest::newRow("-1e12 .. 1e12 holds every row") << 1000 << -1e12 << 1e12 << qint64(1000);
    // Only one bound lies outside the int range here and in the next row, so each end has to be
    // limited by itself: rows 990 to 999 here, 0 to 9 there.
    QTest::newRow("past the int range on the right only") << 1000 << 990.0 << 5e9 << qint64(10);
    QTest::newRow("past the int range on the left only") << 1000 << -5e9 << 9.0 << qint64(10);
    // The lower bound rounds up to 3 and the upper one down to 7, which leaves rows 3, 4, 5, 6 and
    // 7.
    QTest::newRow("fractional bounds") << 1000 << 2.5 << 7.5 << qint64(5);
    QTest::newRow("one whole number") << 1000 << 3.0 << 3.0 << qint64(1);
    // Rounded inwards the bounds become 4 and 3; this crossed pair must count as 0 and not as a
    // negative number.
    QTest::newRow("between two rows") << 1000 << 3.2 << 3.8 << qint64(0);
    QTest::newRow("beyond the last row") << 1000 << 1000.0 << 5000.0 << qint64(0);
    QTest::newRow("no data rows") << 0 << -10.0 << 10.0 << qint64(0);
}

void TestChartLinePoints::countByIndex()
{
    QFETCH(int, rows);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(qint64, points);
    verifyPointCount(lineRequest(rowsOf(rows), min, max, true), points);
}

void TestChartLinePoints::countByXColumn_data()
{
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<qint64>("points");
    QTest::newRow("both ends included")
        << QStringList { "0", "1", "2", "3", "4" } << 0 << 1.0 << 3.0 << qint64(3);
    // Only 1, 2 and 3 count. The cell 1e999 is too large for a double and is left out like inf,
    // even though the range is nearly as wide as a double allows.
    QTest::newRow("non-numeric X never counts")
        << QStringList { "1", "x", "", "nan", "2", "inf", "1e999", "3" } << 0 << -1e300 << 1e300
        << qint64(3);
    // Format 0 reads 1,000.5 as 1000.5 and $2 as 2, but rejects 1.000,5. The next row swaps the
    // roles of dot and comma with format 1.
    QTest::newRow("dot decimal with groups and currency")
        << QStringList { "1,000.5", "$2", "1.000,5" } << 0 << 0.0 << 2000.0 << qint64(2);
    QTest::newRow("comma decimal")
        << QStringList { "1.000,5", "2,5", "1,000.5" } << 1 << 0.0 << 2000.0 << qint64(2);
    // The chart reads these rows as well: blanks around a number are no part of it.
    QTest::newRow("number padded with spaces")
        << QStringList { " 5", "6 ", "7", "8" } << 0 << 0.0 << 10.0 << qint64(4);
}

void TestChartLinePoints::countByXColumn()
{
    QFETCH(QStringList, x);
    QFETCH(int, format);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(qint64, points);
    LineDataPointsStateRequest r = lineRequest(x, min, max);
    // The source made by lineRequest is replaced by one whose number format is set before the
    // request gets it.
    auto source = MemoryChartSource::fromColumns({ "X", "Y" }, { x, x });
    source->format = NumberFormatType(format);
    r.source = source;
    verifyPointCount(r, points);
}

void TestChartLinePoints::dateTimeX()
{
    // Days since 2024-01-01: 0, 2, 31, and cells that do not parse.
    const QStringList x { "2024-01-01", "2024-01-03", "garbage", "", "2024-02-01", "2024-13-01" };
    LineDataPointsStateRequest r = lineRequest(x, 0, 40);
    ChartConfiguration &c = r.configuration;
    c.xIsDateTime = true;
    c.xDateTimeKind = DATETIME_ISO8601_DATE;
    c.xDateTimeFormat = QStringLiteral("yyyy-MM-dd");
    c.xDateTimeOrigin = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // One day in milliseconds, so X counts days from the origin. The origin is midnight UTC, which
    // keeps the expected day numbers whole.
    c.xDateTimeUnit = 86400000.0;
    verifyPointCount(r, 3);
    // With the upper end at 30, 2024-02-01 on day 31 drops out and two points remain.
    c.axisRanges[LineChart].max = 30;
    verifyPointCount(r, 2);
    // A unit of 0 reads as seconds: the first two days lie 0 and 172,800 seconds in.
    c.xDateTimeUnit = 0;
    // Exactly two days in seconds, 2 * 86,400. The upper bound is included, so 2024-01-03 still
    // counts, while 2024-02-01 lies far beyond.
    c.axisRanges[LineChart].max = 172800;
    verifyPointCount(r, 2);
}

void TestChartLinePoints::undecided_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("source");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("scatter") << int(ScatterChart) << 0.0 << 10.0 << 600 << true;
    QTest::newRow("bar") << int(BarChart) << 0.0 << 10.0 << 600 << true;
    QTest::newRow("pie") << int(PieChart) << 0.0 << 10.0 << 600 << true;
    QTest::newRow("histogram") << int(HistogramChart) << 0.0 << 10.0 << 600 << true;
    QTest::newRow("no kind") << 5 << 0.0 << 10.0 << 600 << true;
    QTest::newRow("reversed X range") << int(LineChart) << 10.0 << 0.0 << 600 << true;
    QTest::newRow("NaN X range") << int(LineChart) << nan << 10.0 << 600 << true;
    QTest::newRow("infinite X range") << int(LineChart) << 0.0 << inf << 600 << true;
    QTest::newRow("no width") << int(LineChart) << 0.0 << 10.0 << 0 << true;
    QTest::newRow("negative width") << int(LineChart) << 0.0 << 10.0 << -5 << true;
    QTest::newRow("no table") << int(LineChart) << 0.0 << 10.0 << 600 << false;
}

void TestChartLinePoints::undecided()
{
    QFETCH(int, kind);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, width);
    QFETCH(bool, source);
    // Far too many points: a decision would switch the dots off.
    LineDataPointsStateRequest r = lineRequest(rowsOf(2000), -1e9, 1e9, true);
    r.configuration.chartType = ChartType(kind);
    // The range is stored under LineChart whatever the kind is, so the rows for other kinds carry
    // a valid line range and only their kind leaves them undecided.
    r.configuration.axisRanges[LineChart].min = min;
    r.configuration.axisRanges[LineChart].max = max;
    r.plotWidth = width;
    if (!source)
        r.source.reset();
    const Outcome o = decide(r);
    QCOMPARE(o.signalCount, 1);
    // An undecided run still counts as completed, which sets it apart from a cancelled one.
    QVERIFY(o.completed);
    QVERIFY(!o.result.decided);
    QVERIFY(!o.result.changed);
    // NaN equals nothing, itself included: the records are compared around it.
    ChartConfiguration out = o.result.configuration;
    ChartConfiguration in = r.configuration;
    QCOMPARE(std::isnan(out.axisRanges[LineChart].min), std::isnan(min));
    // In the data rows only min is ever NaN. Both copies get 0 there, and max, with the infinite
    // one, is still compared below.
    out.axisRanges[LineChart].min = in.axisRanges[LineChart].min = 0;
    QCOMPARE(out, in);
}

void TestChartLinePoints::staleCancelFlagStopsOnlyAtADueReport_data()
{
    QTest::addColumn<bool>("due");
    QTest::newRow("a report falls due") << true;
    QTest::newRow("no report falls due") << false;
}

void TestChartLinePoints::staleCancelFlagStopsOnlyAtADueReport()
{
    QFETCH(bool, due);
    // The clock holds its own reference to the counter, and the counter is atomic, so the clock
    // may be read from more than one thread.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    // Either every look at the clock finds 200 ms gone, or the clock never moves.
    const Worker::ProgressClock clock = [ticks, due] {
        // fetch_add returns the old value, so successive readings are 0, 200 and 400 ms.
        return std::chrono::nanoseconds(due ? ticks->fetch_add(200'000'000) : 0);
    };
    // A failing QCOMPARE returns from the test at once, so the thread limit is set back in a
    // destructor and cannot carry over into later tests.
    struct OneThread
    {
        OneThread() { ThreadPool::setThreadLimit(1); }
        ~OneThread() { ThreadPool::setThreadLimit(0); }
    } oneThread;
    // All 5,000 rows lie inside 0 .. 2 and exceed the threshold of 400, so a run that gets to its
    // end must refuse the dots.
    LineDataPointsStateRequest r = lineRequest(QStringList(5000, QStringLiteral("1")), 0, 2);
    r.configuration.title = QStringLiteral("kept");
    // The cancel flag is already set when the run starts. What differs between the rows is only
    // whether the clock lets a progress report fall due.
    const Outcome o = decide(r, std::make_shared<bool>(true), clock);
    QCOMPARE(o.signalCount, 1);
    QCOMPARE(o.completed, !due);
    QCOMPARE(o.result.decided, !due);
    if (due) {
        // A stopped run still sends its one signal, but with a default result: the title from the
        // request is missing.
        QVERIFY(o.result.configuration.title.isEmpty());
    } else {
        QVERIFY(!o.result.configuration.lineDataPointsAllowed);
        QVERIFY(o.result.changed);
    }
}

void TestChartLinePoints::readsARealTableModel()
{
    TableDataFixture files;
    const QString path
        = files.write(QStringLiteral("line.csv"), QByteArray("X,Y\n1,5\n2,6\nabc,7\n3,8\n40,9\n"));
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The header row is part of this number: one header and five data rows.
    QCOMPARE(model.getVisibleRowCount(), 6);
    // The empty in-memory source is replaced on the next line. The column numbers still fit, as
    // the file also has X in column 0 and Y in column 1.
    LineDataPointsStateRequest r = lineRequest({}, 1, 3);
    r.source = std::make_shared<TableModelChartSource>(model);
    // X 1, 2 and 3 count, abc does not, and 40 is outside until the upper end moves to 100.
    verifyPointCount(r, 3);
    r.configuration.axisRanges[LineChart].max = 100;
    verifyPointCount(r, 4);
}

void TestChartLinePoints::oneAndSeveralThreadsAgree()
{
    // The seed is fixed, so every run gets the same column.
    const quint32 seed = 1410;
    QRandomGenerator random(seed);
    QStringList x;
    // About one cell in ten is a dash and does not count. The others are multiples of 0.25 from 0
    // to 249.75, so the largest range below holds all of them.
    for (int row = 0; row < 4000; ++row)
        x.append(random.bounded(10) == 0 ? QStringLiteral("-")
                                         : QString::number(random.bounded(1000) / 4.0));
    qDebug("seed %u", seed);
    compareOneAndSeveralThreads([&] {
        QStringList decisions;
        for (const double max : { 10.0, 100.0, 250.0 }) {
            // These widths give thresholds of 40, 200, 400 and 1,000. About 150 of the cells lie
            // in 0 .. 10, so that range yields refusals and permissions alike, and a wrong count
            // has a chance to show.
            for (const int width : { 60, 300, 600, 1500 }) {
                LineDataPointsStateRequest r = lineRequest(x, 0, max);
                r.plotWidth = width;
                const Outcome o = decide(r);
                decisions.append(QStringLiteral("%1 %2 %3")
                                     .arg(o.result.decided)
                                     .arg(o.result.configuration.lineDataPointsAllowed)
                                     .arg(o.result.changed));
            }
        }
        return decisions;
    });
}

QTEST_MAIN(TestChartLinePoints)
#include "tst_charts_linepoints.moc"
