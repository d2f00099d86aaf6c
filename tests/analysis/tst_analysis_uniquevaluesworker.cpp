/*
 * Runs UniqueValuesWidgetWorker on the test's own thread, without a panel, and checks what its
 * finished signals carry after counting and after a header sort. The jobs are plain calls here, so
 * the single emission a spy records is there when they return. Each worker shares a bool flag and
 * a mutex with its test; the cancel tests set the flag under that mutex from a slot on the
 * progress signal, with a made-up clock that makes reports come. The metatypes are registered
 * before the first test because the spies store results as QVariants.
 */
#include "analysis/uniquevalueswidgetworker.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <map>
#include <memory>
#include <random>

using IntVector = std::vector<int>;
// Each row: the tuple's texts joined by '|', then the count and the percent.
using Rows = QStringList;

// Lets the vector travel in a QVariant, which the test data columns, QFETCH and value<IntVector>()
// depend on.
Q_DECLARE_METATYPE(IntVector)

namespace {

// Keeps a CSV file and the data loaded from it together. Members are destroyed in reverse order,
// so the data goes before the fixture that wrote its file.
struct Table
{
    TableDataFixture fixture;
    TableData data;
    bool load(const QByteArray &csv)
    {
        const QString path = fixture.write(QStringLiteral("table.csv"), csv);
        // An empty path counts as a failed write. Callers stop on it through QVERIFY.
        if (path.isEmpty())
            return false;
        TableDataFixture::loadSync(data, path, EDIT, UTF8);
        return true;
    }
};

// The arguments of finishedSignal are the completed flag, the rows and the highest count. This
// reads the first emission, so callers check that there is one before they call it.
std::vector<UniqueValueResult> resultsOf(const QSignalSpy &spy)
{
    return spy.at(0).at(1).value<std::vector<UniqueValueResult>>();
}

// Fixing the percent at four decimals lets the rows be compared as exact texts: 1 of 3 reads
// 33.3333. A tuple of x and an empty value, counted twice in three rows, reads "x| 2 66.6667".
Rows rowsOf(const std::vector<UniqueValueResult> &results)
{
    Rows rows;
    for (const UniqueValueResult &result : results) {
        QStringList values(result.values.begin(), result.values.end());
        rows.append(QStringLiteral("%1 %2 %3")
                        .arg(values.join(u'|'))
                        .arg(result.count)
                        .arg(QString::number(result.percent, 'f', 4)));
    }
    return rows;
}

} // namespace

class TestUniqueValuesWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void counts_data();
    void counts();
    void countsMatchAReference_data();
    void countsMatchAReference();
    void noTableIsNotCompleted();
    void cancelDuringTheSort();
    void cancelDuringTheCount();
    void sortRows_data();
    void sortRows();
    void sortWithoutResultsIsNotCompleted();
    void cancelDuringAHeaderSort();
};

void TestUniqueValuesWorker::initTestCase()
{
    UniqueValuesWidgetWorker::registerMetaTypes();
}

void TestUniqueValuesWorker::counts_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<IntVector>("hidden");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<IntVector>("columns");
    QTest::addColumn<bool>("excludeEmpty");
    QTest::addColumn<Rows>("expected");
    // The highest count of any single row, or 0 when there are no rows.
    QTest::addColumn<int>("maxCount");

    // Four data rows with three distinct values: a twice, b once and one quoted empty cell.
    const QByteArray abEmpty("v\na\na\nb\n\"\"\n");
    QTest::newRow("descending text, empty value last")
        << abEmpty << 1 << IntVector {} << false << IntVector { 0 } << false
        << Rows { "b 1 25.0000", "a 2 50.0000", " 1 25.0000" } << 2;
    // Three rows remain, so b is 1 of 3 and a is 2 of 3. With the empty row still in the
    // denominator they would read 25 and 50.
    QTest::newRow("excluded empty cells leave the denominator")
        << abEmpty << 1 << IntVector {} << false << IntVector { 0 } << true
        << Rows { "b 1 33.3333", "a 2 66.6667" } << 2;
    // Texts compare by character code, descending: a is above A, and A is above the blank that
    // starts the last value.
    QTest::newRow("case and leading blanks make distinct values")
        << QByteArray("v\nA\na\n\" a\"\na\n") << 1 << IntVector {} << false << IntVector { 0 }
        << false << Rows { "a 2 50.0000", "A 1 25.0000", " a 1 25.0000" } << 2;
    // Descending text order puts 9 above 10 because of the first character, and 10 above 1 because
    // 1 is only its beginning.
    QTest::newRow("numbers order as text")
        << QByteArray("v\n1\n10\n9\n") << 1 << IntVector {} << false << IntVector { 0 } << false
        << Rows { "9 1 33.3333", "10 1 33.3333", "1 1 33.3333" } << 1;
    QTest::newRow("two-column tuples keep partly empty rows")
        << QByteArray("p,q\nx,\n,\nx,\n") << 1 << IntVector {} << false << IntVector { 0, 1 }
        << false << Rows { "x| 2 66.6667", "| 1 33.3333" } << 2;
    // A row is skipped only if all its requested cells are empty. The row with x stays, and the
    // two that remain are the whole denominator.
    QTest::newRow("two-column tuples skip only all-empty rows")
        << QByteArray("p,q\nx,\n,\nx,\n") << 1 << IntVector {} << false << IntVector { 0, 1 }
        << true << Rows { "x| 2 100.0000" } << 2;
    // Asking for columns 1 and 0 gives the tuple 2|1, not the table's order.
    QTest::newRow("columns in request order")
        << QByteArray("p,q\n1,2\n") << 1 << IntVector {} << false << IntVector { 1, 0 } << false
        << Rows { "2|1 1 100.0000" } << 1;
    // Row numbers include the header as row 0, so 2 and 4 are the two rows reading hid.
    QTest::newRow("hidden rows stay out of the denominator")
        << QByteArray("v\na\nhid\nb\nhid\n") << 1 << IntVector { 2, 4 } << false << IntVector { 0 }
        << false << Rows { "b 1 50.0000", "a 1 50.0000" } << 1;
    // Rows 0 and 1 are headers and rows 3 and 5 are hidden data, which leaves 2 of 4 data rows.
    // Subtracting the hidden header as well would give a denominator of 1 and percents of 100.
    QTest::newRow("a hidden header row leaves the later hidden rows out")
        << QByteArray("h1\nh2\na\nhid\nb\nhid\n") << 2 << IntVector { 0, 3, 5 } << false
        << IntVector { 0 } << false << Rows { "b 1 50.0000", "a 1 50.0000" } << 1;
    // Two byte sequences that are no UTF-8 decode to the same replacement character.
    QTest::newRow("bytes decoding alike are one value")
        << QByteArray("v\n\xFF\n\xFE\n") << 1 << IntVector {} << false << IntVector { 0 } << false
        << Rows { QStringLiteral("\uFFFD 2 100.0000") } << 2;
    // Run together, both tuples read abc. Only the borders between the values tell them apart.
    QTest::newRow("three-column tuples split at the right places")
        << QByteArray("p,q,r\nab,c,\na,bc,\nab,c,\n") << 1 << IntVector {} << false
        << IntVector { 0, 1, 2 } << false << Rows { "ab|c| 2 66.6667", "a|bc| 1 33.3333" } << 2;
    // Having nothing to count is still a completed job, with no rows and a highest count of 0. The
    // same holds for an empty column list and for a table with all data rows hidden.
    QTest::newRow("only header rows") << QByteArray("v\n") << 1 << IntVector {} << false
                                      << IntVector { 0 } << false << Rows {} << 0;
    QTest::newRow("no columns") << abEmpty << 1 << IntVector {} << false << IntVector {} << false
                                << Rows {} << 0;
    QTest::newRow("every row hidden") << QByteArray("v\na\n") << 1 << IntVector { 1 } << false
                                      << IntVector { 0 } << false << Rows {} << 0;
    // Transposed, column 1 is the file's second line and its rows are the file's columns.
    QTest::newRow("transposed table reads the column the user sees")
        << QByteArray("t,a,a,b\nu,1,1,2\n") << 1 << IntVector {} << true << IntVector { 1 } << false
        << Rows { "2 1 33.3333", "1 2 66.6667" } << 2;
    // Seen transposed, column 1 reads u, 1, 1, 2. Hiding row 3 takes out the 2 and leaves two
    // equal values, so 1 has 100 percent.
    QTest::newRow("transposed table leaves its hidden rows out")
        << QByteArray("t,a,a,b\nu,1,1,2\n") << 1 << IntVector { 3 } << true << IntVector { 1 }
        << false << Rows { "1 2 100.0000" } << 2;
}

void TestUniqueValuesWorker::counts()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, headerRows);
    QFETCH(IntVector, hidden);
    QFETCH(bool, transposed);
    QFETCH(IntVector, columns);
    QFETCH(bool, excludeEmpty);
    QFETCH(Rows, expected);
    QFETCH(int, maxCount);
    Table table;
    QVERIFY(table.load(csv));
    // Transposing comes before hiding, because the hidden numbers are rows of the table as shown.
    // Row 3 of the transposed case does not exist in the two-line file.
    if (transposed)
        table.data.toggleTranspose();
    if (!hidden.empty())
        table.data.hideRows(hidden);

    // This flag stays false, so the job runs to its end.
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    UniqueValuesParams params;
    params.tableData = &table.data;
    params.columns = columns;
    params.headerRowCount = headerRows;
    params.excludeEmptyCells = excludeEmpty;
    worker.computeUniqueValues(params);

    QCOMPARE(finished.count(), 1);
    // Also true for the cases without rows, so an empty result can be told apart from a job that
    // did not complete.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(rowsOf(resultsOf(finished)), expected);
    QCOMPARE(finished.at(0).at(2).toInt(), maxCount);
}

void TestUniqueValuesWorker::countsMatchAReference_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("excludeEmpty");
    QTest::newRow("one column") << 1 << false;
    QTest::newRow("one column, empty excluded") << 1 << true;
    QTest::newRow("two columns") << 2 << false;
    QTest::newRow("three columns, empty excluded") << 3 << true;
}

// Thousands of distinct keys of every length around the eight bytes a slot holds, repeated,
// with empty and multi-byte values, against a map of texts counted one by one.
void TestUniqueValuesWorker::countsMatchAReference()
{
    QFETCH(int, width);
    QFETCH(bool, excludeEmpty);
    // The seed is fixed and the standard defines the generator's sequence, so a failing run can be
    // repeated exactly.
    const unsigned seed = 20261230u;
    std::mt19937 random(seed);
    // Characters of one, two and three UTF-8 bytes, so the length in bytes differs from the length
    // in characters.
    const QString alphabet = QStringLiteral("ab\u00E9\u4E2D ");
    // These two are the only empty texts in the pool, since each generated value ends in a number.
    std::vector<QString> pool { QString(), QString() };
    for (int i = 0; i < 3000; ++i) {
        QString value;
        // Zero to 13 random characters plus one to four digits give keys of 1 to 43 bytes, on both
        // sides of the eight.
        const int length = int(random() % 14);
        for (int k = 0; k < length; ++k)
            value += alphabet[int(random() % alphabet.size())];
        pool.push_back(value + QString::number(i % 1500));
    }
    QByteArray csv("h\n");
    // Each name goes in right after the first h, so a width of 3 gives h,h2,h1. Only the number of
    // header cells matters here.
    for (int c = 1; c < width; ++c)
        csv.insert(1, QByteArray(",h") + QByteArray::number(c));
    std::map<std::vector<QString>, int> reference;
    int counted = 0;
    for (int row = 0; row < 20000; ++row) {
        std::vector<QString> tuple;
        bool allEmpty = true;
        for (int c = 0; c < width; ++c) {
            tuple.push_back(pool[random() % pool.size()]);
            allEmpty = allEmpty && tuple.back().isEmpty();
            // Quoting keeps blanks and empty values as they are. No text in the pool contains a
            // quote, so nothing needs escaping.
            csv += (c > 0 ? "," : "") + ('"' + tuple.back().toUtf8() + '"');
        }
        csv += '\n';
        // The row is already in the CSV at this point. Only the reference leaves it out, as the
        // worker is expected to.
        if (excludeEmpty && allEmpty)
            continue;
        ++reference[tuple];
        ++counted;
    }
    Table table;
    QVERIFY(table.load(csv));

    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    UniqueValuesParams params;
    params.tableData = &table.data;
    for (int c = 0; c < width; ++c)
        params.columns.push_back(c);
    params.headerRowCount = 1;
    params.excludeEmptyCells = excludeEmpty;
    worker.computeUniqueValues(params);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toBool());

    std::vector<UniqueValueResult> expected;
    int maxCount = 0;
    for (const auto &[tuple, count] : reference) {
        // The denominator is the number of rows kept, not the 20000 written.
        expected.push_back({ tuple, count, count * 100.0 / counted });
        maxCount = std::max(maxCount, count);
    }
    // The map hands out the tuples in ascending order, so they are put in the worker's default
    // order before comparing. The literal orders in counts_data check that order itself.
    std::sort(expected.begin(), expected.end(), UniqueValuesWidgetWorker::defaultOrderLess);
    const Rows found = rowsOf(resultsOf(finished));
    // Printed before the comparison, because a failing QCOMPARE leaves the test at once.
    if (found != rowsOf(expected))
        qWarning("seed %u", seed);
    QCOMPARE(found, rowsOf(expected));
    QCOMPARE(finished.at(0).at(2).toInt(), maxCount);
}

// Without a table the job still emits its finished signal, marked as not completed, so a caller
// waiting for it is released.
void TestUniqueValuesWorker::noTableIsNotCompleted()
{
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    UniqueValuesParams params;
    params.columns = { 0 };
    worker.computeUniqueValues(params);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(resultsOf(finished).empty());
}

// Enough distinct values for the sort to reach its clock checks; the cancel comes with the
// first report past the counting and building steps, so every row was counted.
void TestUniqueValuesWorker::cancelDuringTheSort()
{
    QByteArray csv("v\n");
    // 7919 and 20000 have no common factor, so each number from 0 to 19999 comes up exactly once,
    // in scrambled order. That gives the sort 20000 distinct texts to move.
    for (int i = 0; i < 20000; ++i)
        csv += QByteArray::number((i * 7919) % 20000) + '\n';
    Table table;
    QVERIFY(table.load(csv));
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    UniqueValuesWidgetWorker worker(flag, mutex);
    std::chrono::nanoseconds now {};
    // Time moves on by a second at each look, so reports do not depend on how fast the machine is.
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
    float cancelledAt = -1;
    // Sender and receiver live in one thread, so the slot runs inside the emit and the flag is set
    // before the worker goes on.
    connect(&worker, &Worker::updateProgressSignal, this, [&](float proportion) {
        // The second condition keeps the proportion of the first report that cancelled.
        if (proportion > 0.95f && cancelledAt < 0) {
            const QMutexLocker locker(mutex.get());
            *flag = true;
            cancelledAt = proportion;
        }
    });
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    UniqueValuesParams params;
    params.tableData = &table.data;
    params.columns = { 0 };
    params.headerRowCount = 1;
    worker.computeUniqueValues(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // If no report had passed the threshold, this would still be -1 and no cancel would have been
    // sent.
    QVERIFY(cancelledAt > 0.95f);
    // Every distinct value was counted and built before the sort stopped.
    QCOMPARE(resultsOf(finished).size(), std::size_t(20000));
    // The stopped job still hands over its rows, marked as not completed. Each value occurs once,
    // so the highest count is 1.
    QCOMPARE(finished.at(0).at(2).toInt(), 1);
}

// The count looks at the clock every 65,536 rows, so a cancel at its first report stops it
// at the second, before the rows are built.
void TestUniqueValuesWorker::cancelDuringTheCount()
{
    QByteArray csv("v\n");
    // 200000 rows contain three multiples of 65,536, the last at 196,608, so a second look at the
    // clock does come. The 97 different values repeat throughout.
    for (int i = 0; i < 200000; ++i)
        csv += QByteArray::number(i % 97) + '\n';
    Table table;
    QVERIFY(table.load(csv));
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    UniqueValuesWidgetWorker worker(flag, mutex);
    std::chrono::nanoseconds now {};
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
    connect(&worker, &Worker::updateProgressSignal, this, [&](float proportion) {
        // A higher proportion would mean the job had gone on past the count. A failure here leaves
        // only the lambda, but it is still recorded for the test.
        QVERIFY(proportion < 0.9f);
        const QMutexLocker locker(mutex.get());
        *flag = true;
    });
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    UniqueValuesParams params;
    params.tableData = &table.data;
    params.columns = { 0 };
    params.headerRowCount = 1;
    worker.computeUniqueValues(params);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // Stopped this early, the job has no rows to hand over, unlike a cancel during the sort.
    QVERIFY(resultsOf(finished).empty());
    QCOMPARE(finished.at(0).at(2).toInt(), 0);
}

void TestUniqueValuesWorker::sortRows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("valueColumn");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<IntVector>("order");
    // The row numbers in their sorted order, not the rows themselves.
    QTest::addColumn<IntVector>("expected");

    // Rows 0..4: (b, Z) 3, (a, y) 1, (10, x) 4, (9, w) 2, ('', v) 5.
    const int value = UniqueValuesSortParams::Value;
    const int count = UniqueValuesSortParams::Count;
    const int percent = UniqueValuesSortParams::Percent;
    // The counts 3, 1, 4, 2 and 5 put row 1 first, then 3, 0, 2 and 4. An empty order means the
    // rows are taken as they stand in the results.
    QTest::newRow("count ascending")
        << count << 0 << false << true << IntVector {} << IntVector { 1, 3, 0, 2, 4 };
    QTest::newRow("count descending")
        << count << 0 << true << true << IntVector {} << IntVector { 4, 2, 0, 3, 1 };
    QTest::newRow("percent ascending")
        << percent << 0 << false << true << IntVector {} << IntVector { 1, 3, 0, 2, 4 };
    // Here 9 comes before 10 by value, unlike the text order of a fresh result. The texts a and b
    // follow, and the empty value is last.
    QTest::newRow("numbers by value, texts, then the empty value")
        << value << 0 << false << true << IntVector {} << IntVector { 3, 2, 1, 0, 4 };
    // Everything turns round, including the empty value, which now comes first.
    QTest::newRow("descending reverses the whole order")
        << value << 0 << true << true << IntVector {} << IntVector { 4, 0, 1, 2, 3 };
    // The second values are Z, y, x, w and v. A capital has a lower code than any small letter, so
    // row 0 leads and the others follow from v to y.
    QTest::newRow("the second value of each tuple, capitals first")
        << value << 1 << false << true << IntVector {} << IntVector { 0, 4, 3, 2, 1 };
    // Lower-cased; 'Z' and 'z' would have no order between them, so no other text is a 'z'.
    QTest::newRow("case-insensitive compares lower-cased texts")
        << value << 1 << false << false << IntVector {} << IntVector { 4, 3, 2, 1, 0 };
    // All counts differ, so starting from the reversed order must give the same answer as the
    // first case.
    QTest::newRow("a shown order is sorted, not the results' own")
        << count << 0 << false << true << IntVector { 4, 3, 2, 1, 0 }
        << IntVector { 1, 3, 0, 2, 4 };
}

void TestUniqueValuesWorker::sortRows()
{
    QFETCH(int, key);
    QFETCH(int, valueColumn);
    QFETCH(bool, descending);
    QFETCH(bool, caseSensitive);
    QFETCH(IntVector, order);
    QFETCH(IntVector, expected);
    // The rows are shared as const, so the sort cannot rearrange them and reports an order
    // instead. The percents are shares of 15, the sum of the counts, with 3 of 15 given as 20.
    const auto results = std::make_shared<const std::vector<UniqueValueResult>>(
        std::vector<UniqueValueResult> { { { "b", "Z" }, 3, 20.0 },
                                         { { "a", "y" }, 1, 1.0 / 15.0 * 100.0 },
                                         { { "10", "x" }, 4, 4.0 / 15.0 * 100.0 },
                                         { { "9", "w" }, 2, 2.0 / 15.0 * 100.0 },
                                         { { "", "v" }, 5, 5.0 / 15.0 * 100.0 } });
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::sortFinishedSignal);
    UniqueValuesSortParams params;
    params.results = results;
    params.order = order;
    params.key = UniqueValuesSortParams::Key(key);
    params.valueColumn = valueColumn;
    params.descending = descending;
    params.caseSensitive = caseSensitive;
    worker.sortRows(params);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).value<IntVector>(), expected);
}

// Default parameters carry no results. The job answers once, as not completed and with an empty
// order.
void TestUniqueValuesWorker::sortWithoutResultsIsNotCompleted()
{
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::sortFinishedSignal);
    worker.sortRows(UniqueValuesSortParams());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(finished.at(0).at(1).value<IntVector>().empty());
}

void TestUniqueValuesWorker::cancelDuringAHeaderSort()
{
    std::vector<UniqueValueResult> rows;
    // Distinct texts in scrambled order again, enough for the sort to look at its clock.
    for (int i = 0; i < 20000; ++i)
        rows.push_back({ { QString::number((i * 7919) % 20000) }, 1 + i % 7, 0.0 });
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    UniqueValuesWidgetWorker worker(flag, mutex);
    std::chrono::nanoseconds now {};
    worker.setProgressClock([&now] { return now += std::chrono::seconds(1); });
    int reports = 0;
    // Sets the flag at the first report and counts any that follow.
    connect(&worker, &Worker::updateProgressSignal, this, [&] {
        ++reports;
        const QMutexLocker locker(mutex.get());
        *flag = true;
    });
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::sortFinishedSignal);
    UniqueValuesSortParams params;
    params.results = std::make_shared<const std::vector<UniqueValueResult>>(std::move(rows));
    params.key = UniqueValuesSortParams::Value;
    worker.sortRows(params);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // A cancelled header sort gives no partial order, so there is nothing a caller could apply by
    // mistake.
    QVERIFY(finished.at(0).at(1).value<IntVector>().empty());
    // A second report would mean the sort had kept running after the flag was set.
    QCOMPARE(reports, 1);
}

// The worker needs no widgets, so a QCoreApplication is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestUniqueValuesWorker)
#include "tst_analysis_uniquevaluesworker.moc"
