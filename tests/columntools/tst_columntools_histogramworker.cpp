/*
 * Feeds small CSV tables to the histogram worker and checks the view range, the 28 bins and the
 * data limits it reports. Most tests go through compute(), which calls the worker directly, with
 * no event loop, and reads the one signal it emits into a Run. The last two tests use a popup
 * instead, where the request runs in the background and the event loop has to turn before a result
 * arrives. Tables are local to each test, but the ThreadPool settings are static and must be put
 * back by the test that changes them.
 */
#include "columntools/columntoolshistogramworker.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "core/threadpool.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QMutex>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

namespace {

// Counts by bin.
using BinCounts = QMap<int, int>;

// A table "id,value" with one value cell a row.
QByteArray column(const QStringList &cells)
{
    QByteArray csv = "id,value\n";
    // Cells go in as they are, so a cell that holds a comma must bring its own quotes, as
    // "\"1,234.5\"" does.
    for (int i = 0; i < cells.size(); ++i)
        csv += QByteArray::number(i) + ',' + cells[i].toUtf8() + '\n';
    return csv;
}

// A long column that is the same in every run, with "n/a" in rows 0, 97, 194 and so on. For 250000
// rows that makes 2578 texts and 247422 numbers.
QByteArray generatedColumn(int rows)
{
    QByteArray csv = "id,value\n";
    csv.reserve(rows * 16);
    quint32 state = 12345;
    for (int i = 0; i < rows; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence does not depend on the
        // platform.
        state = state * 1103515245u + 12345u;
        // The shift drops the lowest bits, which repeat after short periods in such a generator. v
        // lies in -20000 to 79999, so the cells run from -200.00 to 799.99.
        const int v = int((state >> 8) % 100000) - 20000;
        csv += QByteArray::number(i) + ',';
        if (i % 97 == 0)
            csv += "n/a";
        else
            csv += QByteArray::number(v / 100.0, 'f', 2);
        csv += '\n';
    }
    return csv;
}

// completed stays false both when the worker reports false and when it did not emit exactly one
// signal, so a test has to check it before it trusts result.
struct Run
{
    bool completed = false;
    ColumnToolsHistogramResult result;
};

// Runs one request to its end on the calling thread. The request is taken by value, as the model
// and, if negative, the column are filled in here; column 1 is "value" in the generated tables.
Run compute(TableModel *model, ColumnToolsHistogramRequest request = {}, bool cancel = false)
{
    // The flag is set before the worker starts, so a cancelled run meets it from the beginning and
    // the outcome does not depend on timing.
    auto flag = std::make_shared<bool>(cancel);
    auto mutex = std::make_shared<QMutex>();
    ColumnToolsHistogramWorker worker(flag, mutex);
    QSignalSpy spy(&worker, &ColumnToolsHistogramWorker::histogramComputed);
    request.model = model;
    if (request.dataColumn < 0)
        request.dataColumn = 1;
    worker.computeHistogram(request);
    Run run;
    // No events are processed after the call, so just the signals emitted during
    // computeHistogram() are counted here.
    if (spy.count() != 1)
        return run;
    run.completed = spy.at(0).at(0).toBool();
    run.result = spy.at(0).at(1).value<ColumnToolsHistogramResult>();
    return run;
}

// Numbers that fall into a bin. Texts, empty cells and numbers outside the view do not add to it,
// so it tells how many cells were read as numbers when no number lies outside.
int total(const ColumnToolsHistogramResult &result)
{
    return std::accumulate(result.binCounts.begin(), result.binCounts.end(), 0);
}

} // namespace

class TestColumnToolsHistogramWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The spy keeps signal arguments as QVariants, so the result type must be known to the
    // meta-type system before the first spy is made.
    void initTestCase() { ColumnToolsHistogramWorker::registerMetaTypes(); }

    void viewRange_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("viewMin");
        QTest::addColumn<double>("viewMax");
        // With equal numbers there is no spread to take a margin from, so it is 5 % of the
        // number's size: 0.25 for 5 and 0.15 for -3. Zero has no size either and gets 0.05. From
        // zero to ten the margin is 5 % of the spread, 0.5.
        QTest::newRow("all five") << QStringList { "5", "5", "5" } << 4.75 << 5.25;
        QTest::newRow("all zero") << QStringList { "0", "0" } << -0.05 << 0.05;
        QTest::newRow("all minus three") << QStringList { "-3", "-3" } << -3.15 << -2.85;
        QStringList tenSteps;
        for (int i = 0; i <= 10; ++i)
            tenSteps << QString::number(i);
        QTest::newRow("zero to ten") << tenSteps << -0.5 << 10.5;
    }
    void viewRange()
    {
        QFETCH(QStringList, cells);
        LoadedTable table(column(cells));
        const Run run = compute(table.model);
        QVERIFY(run.completed);
        QVERIFY(run.result.isNumeric);
        QFETCH(double, viewMin);
        QFETCH(double, viewMax);
        // A tolerance is used because 5 % has no exact binary form.
        QVERIFY2(qAbs(run.result.viewMin - viewMin) < 1e-12,
                 qPrintable(QString::number(run.result.viewMin)));
        QVERIFY2(qAbs(run.result.viewMax - viewMax) < 1e-12,
                 qPrintable(QString::number(run.result.viewMax)));
    }

    void zeroToTenBins()
    {
        QStringList cells;
        for (int i = 0; i <= 10; ++i)
            cells << QString::number(i);
        LoadedTable table(column(cells));
        const ColumnToolsHistogramResult result = compute(table.model).result;
        QCOMPARE(result.binCenters.size(), std::size_t(28));
        QCOMPARE(result.binCounts.size(), std::size_t(28));
        // The view -0.5 to 10.5 is 11 wide, so a bin takes about 0.392857 and the first center
        // lies at -0.5 + 0.196429 = -0.303571.
        const double width = 11.0 / 28;
        QVERIFY(qAbs(result.binCenters.front() - (-0.5 + width / 2)) < 1e-12);
        QVERIFY(qAbs(result.binCenters.front() - -0.303571) < 1e-6);
        QVERIFY(qAbs(result.binCenters.back() - 10.303571) < 1e-6);
        // The 5 % margin is wider than a bin, so the outer bins stay empty.
        QCOMPARE(result.binCounts.front(), 0);
        QCOMPARE(result.binCounts.back(), 0);
        QCOMPARE(total(result), 11);
        QCOMPARE(result.maxBinCount,
                 *std::max_element(result.binCounts.begin(), result.binCounts.end()));
    }

    // The view includes both of its ends. Dividing the distance of viewMax from viewMin by the bin
    // width gives 28, one past the last index, so that number has to be taken into bin 27.
    void viewEndsFallIntoOuterBins_data()
    {
        QTest::addColumn<double>("viewMin");
        QTest::addColumn<double>("viewMax");
        QTest::newRow("unit range") << 0.0 << 1.0;
        QTest::newRow("padded zero to ten") << -0.5 << 10.5;
        QTest::newRow("negative odd range") << -7.3 << -1.1;
        QTest::newRow("wide range") << -1e9 << 3e9;
    }
    void viewEndsFallIntoOuterBins()
    {
        QFETCH(double, viewMin);
        QFETCH(double, viewMax);
        ColumnToolsHistogramResult result;
        // One number on each end and one beyond each end: two are counted, and a number outside
        // must not be pushed into an outer bin.
        ColumnToolsHistogramWorker::binNumbers({ viewMin, viewMax, viewMax + 1, viewMin - 1 },
                                               viewMin, viewMax, result);
        QCOMPARE(result.binCounts.size(), std::size_t(28));
        QCOMPARE(result.binCounts.front(), 1);
        QCOMPARE(result.binCounts.back(), 1);
        // Numbers outside the view are not counted.
        QCOMPARE(total(result), 2);
    }

    void numbersNearTheLargestDouble_data()
    {
        QTest::addColumn<QStringList>("cells");
        // The counts of the bins that hold any number, by bin.
        QTest::addColumn<BinCounts>("counts");
        // The margin puts viewMin 5 % of the largest double below zero, while viewMax stops at the
        // largest double. The view is then 1.05 times that double, more than a double can hold,
        // and a bin 0.0375 times it. 0 and 5 lie 0.05 / 0.0375 = 1.33 bins from the left, in bin
        // 1.
        QTest::newRow("largest with small numbers")
            << QStringList { "1.7976931348623157e308", "0", "5" }
            << BinCounts { { 1, 2 }, { 27, 1 } };
        // Neither end has room for a margin. Zero lies in the middle, exactly on the left edge of
        // bin 14, and belongs to that bin.
        QTest::newRow("both ends of the doubles")
            << QStringList { "-1.7976931348623157e308", "1.7976931348623157e308", "0" }
            << BinCounts { { 0, 1 }, { 14, 1 }, { 27, 1 } };
    }
    void numbersNearTheLargestDouble()
    {
        QFETCH(QStringList, cells);
        QFETCH(BinCounts, counts);
        LoadedTable table(column(cells));
        const ColumnToolsHistogramResult result = compute(table.model).result;
        QVERIFY(result.isNumeric);
        QVERIFY(std::isfinite(result.viewMin));
        QVERIFY(result.viewMin <= result.dataMin);
        QCOMPARE(result.viewMax, std::numeric_limits<double>::max());
        QCOMPARE(result.binCounts.size(), std::size_t(28));
        // value() gives 0 for a bin that is not listed, so the empty bins are checked as well.
        for (int bin = 0; bin < 28; ++bin)
            QCOMPARE(result.binCounts[std::size_t(bin)], counts.value(bin));
        for (const double center : result.binCenters)
            QVERIFY(std::isfinite(center));
    }

    // A bound beyond the data moves just the view end on its side; dataMax still tells the largest
    // number in the column. 20.615 equals 20 + 0.03 * 20.5, where 20.5 is the distance from
    // viewMin to the bound.
    void lowBoundOutsideDataWidensView()
    {
        QStringList cells;
        for (int i = 0; i <= 10; ++i)
            cells << QString::number(i);
        LoadedTable table(column(cells));
        ColumnToolsHistogramRequest request;
        request.rangeLow = 20;
        request.noLowBound = false;
        const ColumnToolsHistogramResult result = compute(table.model, request).result;
        QCOMPARE(result.viewMin, -0.5);
        QVERIFY(qAbs(result.viewMax - 20.615) < 1e-9);
        QCOMPARE(result.dataMax, 10.0);
    }

    void numberFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<double>("dataMin");
        QTest::addColumn<double>("dataMax");
        // The format decides which of two spellings is a number: "1,234.5" is 1234.5 with a dot
        // decimal and a text with a comma decimal, and "1.234,5" the other way round. Groups must
        // have three digits, so "12,34" is a text here.
        QTest::newRow("dot decimal")
            << int(DOT_DECIMAL) << QStringList { "\"1,234.5\"", "\"1.234,5\"", "\"12,34\"", "7" }
            << 2 << 7.0 << 1234.5;
        QTest::newRow("comma decimal")
            << int(COMMA_DECIMAL) << QStringList { "\"1,234.5\"", "\"1.234,5\"", "12.34", "7" } << 2
            << 7.0 << 1234.5;
        QTest::newRow("bad groups in both")
            << int(DOT_DECIMAL) << QStringList { "\"12,34\"", "\"1,2345\"", " 3 " } << 1 << 3.0
            << 3.0;
        // A currency sign and blanks around a number are accepted, while an empty cell counts as
        // no number rather than as 0.
        QTest::newRow("currency and blanks")
            << int(DOT_DECIMAL) << QStringList { "$5", "\" 8 \"", "\"\"", "abc" } << 2 << 5.0
            << 8.0;
    }
    void numberFormats()
    {
        QFETCH(int, format);
        QFETCH(QStringList, cells);
        LoadedTable table(column(cells));
        table.model->numberFormat = NumberFormatType(format);
        const ColumnToolsHistogramResult result = compute(table.model).result;
        QVERIFY(result.isNumeric);
        QTEST(total(result), "numbers");
        QTEST(result.dataMin, "dataMin");
        QTEST(result.dataMax, "dataMax");
    }

    // A single number makes the column numeric, however many texts surround it.
    void oneNumberAmongTexts()
    {
        LoadedTable table(column({ "apple", "pear", "42", "plum", "" }));
        const ColumnToolsHistogramResult result = compute(table.model).result;
        QVERIFY(result.isNumeric);
        QCOMPARE(result.dataMin, 42.0);
        QCOMPARE(result.dataMax, 42.0);
        QCOMPARE(total(result), 1);
    }

    // A column without numbers is still a completed run. isNumeric tells the two cases apart, and
    // the bins are left empty instead of being 28 zeros.
    void noNumbersGiveNoBins()
    {
        LoadedTable table(column({ "apple", "", "pear" }));
        const Run run = compute(table.model);
        QVERIFY(run.completed);
        QVERIFY(!run.result.isNumeric);
        QVERIFY(run.result.binCounts.empty());
        QCOMPARE(run.result.viewMax, 1.0);
    }

    void headerRowsSkippedHiddenRowsRead()
    {
        // The header row's 1000 is no data; the hidden row's 50 is.
        LoadedTable table("id,1000\n0,1\n1,50\n2,3\n");
        // Rows are counted with the header as row 0, so row 2 holds the 50 and the filtered-out
        // row 3 holds the 3. A total of 3 shows that both are read.
        table.model->tableData.hideRows({ 2 });
        table.model->setFilteredOut(Axis::Row, { 3 });
        const ColumnToolsHistogramResult result = compute(table.model).result;
        QCOMPARE(result.dataMin, 1.0);
        QCOMPARE(result.dataMax, 50.0);
        QCOMPARE(total(result), 3);
    }

    void otherEncodingsAndTranspositionReadTheSameCells()
    {
        const QByteArray utf8 = column({ "1", "2.5", "\"1,000\"", "-4", "x", "7e2" });
        // Five of the six cells are numbers: 1, 2.5, 1000, -4 and 700.
        LoadedTable original(utf8);
        const ColumnToolsHistogramResult expected = compute(original.model).result;
        QVERIFY(expected.isNumeric);
        QCOMPARE(total(expected), 5);

        QStringEncoder encoder(QStringEncoder::Utf16LE);
        const QByteArray utf16 = encoder.encode(QString::fromUtf8(utf8));
        LoadedTable wide(utf16, UTF16LE);
        const ColumnToolsHistogramResult fromWide = compute(wide.model).result;
        QCOMPARE(fromWide.binCounts, expected.binCounts);
        QCOMPARE(fromWide.dataMin, expected.dataMin);
        QCOMPARE(fromWide.dataMax, expected.dataMax);

        // The file holds the table turned over; transposed, it shows the original again.
        QByteArray turned;
        // Without trimmed() the last line break would give an empty line and so one more cell in
        // each turned row.
        const QList<QByteArray> lines = utf8.trimmed().split('\n');
        for (int field = 0; field < 2; ++field) {
            QList<QByteArray> row;
            for (const QByteArray &line : lines) {
                const QByteArray cellsOf = line;
                // The line is cut at its first comma, so the cell "1,000" keeps its own comma and
                // its quotes.
                const int comma = cellsOf.indexOf(',');
                row << (field == 0 ? cellsOf.left(comma) : cellsOf.mid(comma + 1));
            }
            turned += row.join(',') + '\n';
        }
        // The file's first row holds all the ids, so it is loaded without header rows. The header
        // row is set after the transposition, when "id,value" is on top.
        LoadedTable transposed(turned, UTF8, 0);
        transposed.model->transposeTable();
        transposed.model->setNumHeaderRows(1);
        const ColumnToolsHistogramResult fromTransposed = compute(transposed.model).result;
        QCOMPARE(fromTransposed.binCounts, expected.binCounts);
        QCOMPARE(fromTransposed.dataMax, expected.dataMax);
    }

    void cancelledRequestReportsFalse()
    {
        LoadedTable table(generatedColumn(250000));
        const Run run = compute(table.model, {}, true);
        QVERIFY(!run.completed);
    }

    void longColumnSameOnOneThreadAndMany()
    {
        LoadedTable table(generatedColumn(250000));
        // Thread limit and block size outlast this test, so both are set back to 0 before the
        // first check, as a failing check leaves the function at once.
        ThreadPool::setThreadLimit(1);
        const Run one = compute(table.model);
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(1000);
        const Run many = compute(table.model);
        ThreadPool::setSmallestBlock(0);
        QVERIFY(one.completed);
        QVERIFY(many.completed);
        QCOMPARE(total(one.result), 250000 - (250000 + 96) / 97);
        QCOMPARE(many.result.binCounts, one.result.binCounts);
        QCOMPARE(many.result.dataMin, one.result.dataMin);
        QCOMPARE(many.result.dataMax, one.result.dataMax);
        QCOMPARE(many.result.maxBinCount, one.result.maxBinCount);
    }

    void popupTakesOnlyItsOwnResult()
    {
        LoadedTable table(generatedColumn(250000));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QVERIFY(popup.isSampled());
        QVERIFY(popup.isHistogramPending());
        const double viewMin = popup.viewMinimum();

        // Before the request starts, so that its own result cannot have arrived yet.
        ColumnToolsHistogramResult stale;
        // An id that is not the popup's own request. isNumeric is false so that taking this result
        // by mistake would show in numeric().
        stale.requestId = 7;
        stale.isNumeric = false;
        popup.onHistogramComputed(true, stale);
        QVERIFY(popup.isHistogramPending());
        QVERIFY(popup.isSampled());
        QVERIFY(popup.numeric());
        QCOMPARE(popup.viewMinimum(), viewMin);

        // Waiting turns the event loop, which lets the request start and its result come in. From
        // then on the counts cover all 247422 numbers and not a sample.
        QTRY_VERIFY(!popup.isHistogramPending());
        QVERIFY(!popup.isSampled());
        QVERIFY(popup.numeric());
        QCOMPARE(total(popup.fullColumnHistogram()), 250000 - (250000 + 96) / 97);
        QTRY_VERIFY(!popup.histogramRunning());
    }

    void tableClosedDuringRequest()
    {
        // Held by pointer, so that the table can go before the popup does.
        auto table = std::make_unique<LoadedTable>(generatedColumn(250000));
        ColumnToolsWidget popup(nullptr, table->view.get(), 1, false, nullptr);
        QTRY_VERIFY(popup.histogramRunning());
        // The view goes first, while the rest of the table still exists. The checks that follow do
        // not wait, so the popup must have let go of the request and the table by the time reset()
        // returns.
        table->view.reset();
        QVERIFY(!popup.histogramRunning());
        QVERIFY(!popup.table());
        table.reset();
        // A result still on its way is dropped, and nothing starts again.
        popup.startHistogramRequest();
        QVERIFY(!popup.histogramRunning());
    }
};

QTEST_MAIN(TestColumnToolsHistogramWorker)
#include "tst_columntools_histogramworker.moc"
