// Sorting the table document: the key order (numbers, codes, natural text, dates, empty cells,
// case), the permutation with header rows, read-only order lists, transposition and cancel.

#include "core/threadpool.h"
#include "core/utilities_ordering.h"
#include "support/arrivalspy.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/document/tabledataworker.h"
#include "table/storage/readonlydatacontainer.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <numeric>

#include <memory>

namespace {

// One key column beside a filled second column, every cell quoted.
QByteArray keyColumnCsv(const QStringList &keys)
{
    QByteArray csv;
    int i = 0;
    for (QString key : keys) {
        key.replace(QLatin1String("\""), QLatin1String("\"\""));
        csv += "\"" + key.toUtf8() + "\",r" + QByteArray::number(i++) + '\n';
    }
    return csv;
}

QStringList column(const TableData &data, int col)
{
    QStringList out;
    for (int r = 0; r < data.getDataRowCount(); ++r)
        out << TableDataFixture::text(data, r, col);
    return out;
}

} // namespace

class TestSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyOrder_data();
    void keyOrder();
    void syncAndAsyncAgree();
    void indexBeyondTable();
    void headerCountClamped_data();
    void headerCountClamped();
    void transposedRowSort();
    void readOnlySortedTwiceUnsorted_data();
    void readOnlySortedTwiceUnsorted();
    void readOnlyKeyReadThroughOrder();
    void cancelBeforeLongSort();
    void textKeysOrderAsTheirTexts_data();
    void textKeysOrderAsTheirTexts();
};

void TestSort::keyOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("headers");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("ordering");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("sorted");

    const int mdy = MDY;
    const int dmy = DMY;
    QTest::newRow("numbers by value, text after them, empty last")
        << QStringList { "id", "10", "9", "b", "" } << 1 << false << mdy << true
        << QStringList { "id", "9", "10", "b", "" };
    QTest::newRow("descending puts empty first")
        << QStringList { "id", "10", "9", "b", "" } << 1 << true << mdy << true
        << QStringList { "id", "", "b", "10", "9" };
    QTest::newRow("leading-zero codes compare as strings")
        << QStringList { "8", "007" } << 0 << false << mdy << true << QStringList { "007", "8" };
    QTest::newRow("fractions compare as numbers") << QStringList { "0.5", "0.25" } << 0 << false
                                                  << mdy << true << QStringList { "0.25", "0.5" };
    QTest::newRow("natural order a9 before a10")
        << QStringList { "a10", "a9" } << 0 << false << mdy << true << QStringList { "a9", "a10" };
    QTest::newRow("a7 and a007 tie and keep their order")
        << QStringList { "a007", "a7" } << 0 << false << mdy << true
        << QStringList { "a007", "a7" };
    QTest::newRow("a7 and a007 tie, the other way round")
        << QStringList { "a7", "a007" } << 0 << true << mdy << true << QStringList { "a7", "a007" };
    QTest::newRow("1,234 is the number 1234") << QStringList { "1,234", "999" } << 0 << false << mdy
                                              << true << QStringList { "999", "1,234" };
    QTest::newRow("1,23 is no number and compares naturally")
        << QStringList { "1,23", "1,3" } << 0 << false << mdy << true
        << QStringList { "1,3", "1,23" };
    QTest::newRow("case sensitive: B before a")
        << QStringList { "a", "B" } << 0 << false << mdy << true << QStringList { "B", "a" };
    QTest::newRow("case insensitive: a before B")
        << QStringList { "B", "a" } << 0 << false << mdy << false << QStringList { "a", "B" };
    QTest::newRow("month-day-year dates")
        << QStringList { "03/04/2020", "01/05/2020", "" } << 0 << false << mdy << true
        << QStringList { "01/05/2020", "03/04/2020", "" };
    QTest::newRow("day-month-year dates")
        << QStringList { "03/04/2020", "01/05/2020", "" } << 0 << false << dmy << true
        << QStringList { "03/04/2020", "01/05/2020", "" };
    QTest::newRow("dates descending keep the empty cell last")
        << QStringList { "", "01/05/2020", "03/04/2020" } << 0 << true << mdy << true
        << QStringList { "03/04/2020", "01/05/2020", "" };
    QTest::newRow("ISO dates sort as text")
        << QStringList { "2020-1-10", "2020-01-05" } << 0 << false << mdy << true
        << QStringList { "2020-01-05", "2020-1-10" };
    QTest::newRow("a date and a word sort as text")
        << QStringList { "03/04/2020", "apple", "01/05/2020" } << 0 << false << dmy << true
        << QStringList { "01/05/2020", "03/04/2020", "apple" };
    QTest::newRow("an impossible date comes first descending")
        << QStringList { "01/05/2020", "02/30/2020", "", "03/04/2020" } << 0 << true << mdy << true
        << QStringList { "02/30/2020", "03/04/2020", "01/05/2020", "" };
    QTest::newRow("an impossible date comes after dates ascending")
        << QStringList { "02/30/2020", "", "03/04/2020", "01/05/2020" } << 0 << false << mdy << true
        << QStringList { "01/05/2020", "03/04/2020", "02/30/2020", "" };
    QTest::newRow("stable ascending") << QStringList { "B", "a", "b", "A" } << 0 << false << mdy
                                      << false << QStringList { "a", "A", "B", "b" };
    QTest::newRow("stable descending") << QStringList { "B", "a", "b", "A" } << 0 << true << mdy
                                       << false << QStringList { "B", "b", "a", "A" };
    QTest::newRow("whole numbers: negatives, a tie kept in order, empty last")
        << QStringList { "5", "-3", "", "12", "-3.0", "0" } << 0 << false << mdy << true
        << QStringList { "-3", "-3.0", "0", "5", "12", "" };
    QTest::newRow("whole numbers descending: empty first, the tie kept in order")
        << QStringList { "5", "-3", "", "12", "-3.0", "0" } << 0 << true << mdy << true
        << QStringList { "", "12", "5", "0", "-3", "-3.0" };
    QTest::newRow("whole numbers beyond exact doubles")
        << QStringList { "18014398509481984", "-1", "3" } << 0 << false << mdy << true
        << QStringList { "-1", "3", "18014398509481984" };
    QTest::newRow("whole numbers spanning more than 32 bits")
        << QStringList { "5000000000", "-1", "", "3", "-1" } << 0 << false << mdy << true
        << QStringList { "-1", "-1", "3", "5000000000", "" };
    QTest::newRow("whole numbers beside a fraction")
        << QStringList { "2", "1.5", "-7" } << 0 << false << mdy << true
        << QStringList { "-7", "1.5", "2" };
    QTest::newRow("texts that share their first eight letters")
        << QStringList { "abcdefghz", "abcdefgha" } << 0 << false << mdy << true
        << QStringList { "abcdefgha", "abcdefghz" };
    QTest::newRow("a shorter run of letters first")
        << QStringList { "abc", "ab", "abd" } << 0 << false << mdy << true
        << QStringList { "ab", "abc", "abd" };
    QTest::newRow("a run of letters ends at a digit")
        << QStringList { "ab2", "abc", "ab10", "a" } << 0 << false << mdy << true
        << QStringList { "a", "ab2", "ab10", "abc" };
    QTest::newRow("letters beyond Latin-1 after those within it")
        << QStringList { "\u03C9b", "\u00E9a", "\u03C9a", "e" } << 0 << false << mdy << true
        << QStringList { "e", "\u00E9a", "\u03C9a", "\u03C9b" };
    QTest::newRow("leading spaces before the letters")
        << QStringList { " b", "c", " a" } << 0 << true << mdy << true
        << QStringList { " b", " a", "c" };
    QTest::newRow("header rows keep their places")
        << QStringList { "z", "y", "3", "1", "2" } << 2 << false << mdy << true
        << QStringList { "z", "y", "1", "2", "3" };
    QTest::newRow("dates below header rows")
        << QStringList { "Date", "Day", "03/04/2020", "", "01/05/2020" } << 2 << false << mdy
        << true << QStringList { "Date", "Day", "01/05/2020", "03/04/2020", "" };
}

void TestSort::keyOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(int, headers);
    QFETCH(bool, descending);
    QFETCH(int, ordering);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, sorted);

    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys)));
    QCOMPARE(data.getDataRowCount(), int(keys.size()));
    data.caseSensitiveSorting = caseSensitive;
    std::vector<int> permutation;
    QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row,
                                descending ? SortType::Descending : SortType::Ascending, headers,
                                DateOrderingType(ordering), false));
    QCOMPARE(int(permutation.size()), int(keys.size()));
    const QStringList before = column(data, 1);
    data.sortRows(permutation);
    QCOMPARE(column(data, 0), sorted);
    // Whole rows move.
    for (int i = 0; i < int(keys.size()); ++i)
        QCOMPARE(TableDataFixture::text(data, permutation[std::size_t(i)], 1), before.at(i));

    data.unsortRows(permutation);
    QCOMPARE(column(data, 0), keys);
}

void TestSort::syncAndAsyncAgree()
{
    TableDataFixture fixture;
    TableData data;
    QStringList keys;
    for (int i = 0; i < 500; ++i)
        keys << QString::number((i * 7919) % 613);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys)));
    std::vector<int> sync;
    std::vector<int> async;
    QVERIFY(data.getSortIndexes(sync, 0, Axis::Row, SortType::Descending, 0, MDY, false));
    QVERIFY(data.getSortIndexes(async, 0, Axis::Row, SortType::Descending, 0, MDY, true));
    QCOMPARE(async, sync);
}

void TestSort::indexBeyondTable()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data,
                               fixture.write(QStringLiteral("k.csv"), keyColumnCsv({ "b", "a" })));
    std::vector<int> permutation { 9, 9 };
    ArrivalSpy finished(data.worker, &TableDataWorker::getSortIndexesFinishedSignal);
    QVERIFY(!data.getSortIndexes(permutation, 7, Axis::Row, SortType::Ascending, 0, MDY, true));
    QVERIFY(permutation.empty());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
}

void TestSort::headerCountClamped_data()
{
    QTest::addColumn<int>("headers");
    QTest::addColumn<std::vector<int>>("permutation");

    QTest::newRow("more headers than key cells: nothing moves")
        << 5 << std::vector<int> { 0, 1, 2 };
    QTest::newRow("a negative header count counts as none") << -1 << std::vector<int> { 2, 0, 1 };
}

void TestSort::headerCountClamped()
{
    QFETCH(int, headers);
    QFETCH(std::vector<int>, permutation);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv({ "c", "a", "b" })));
    std::vector<int> result;
    QVERIFY(data.getSortIndexes(result, 0, Axis::Row, SortType::Ascending, headers, MDY, false));
    QCOMPARE(result, permutation);
}

void TestSort::transposedRowSort()
{
    TableDataFixture fixture;
    TableData data;
    // Data row 0 holds the key c a b; transposed, it is displayed column 0.
    TableDataFixture::loadSync(data,
                               fixture.write(QStringLiteral("t.csv"), "c,a,b\n3,1,2\nz,x,y\n"));
    data.toggleTranspose();
    std::vector<int> permutation;
    QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row, SortType::Ascending, 0, MDY, false));
    QCOMPARE(permutation, (std::vector<int> { 2, 0, 1 }));
    data.sortRows(permutation);
    QStringList displayed;
    for (int r = 0; r < 3; ++r)
        displayed << TableDataFixture::text(data, r, 0) + TableDataFixture::text(data, r, 1)
                + TableDataFixture::text(data, r, 2);
    QCOMPARE(displayed, (QStringList { "a1x", "b2y", "c3z" }));
    data.toggleTranspose();
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("a"));
    QCOMPARE(TableDataFixture::text(data, 2, 0), QStringLiteral("x"));
}

void TestSort::readOnlySortedTwiceUnsorted_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read-only order list") << int(READ_ONLY);
    QTest::newRow("editable index mapping") << int(EDIT);
}

void TestSort::readOnlySortedTwiceUnsorted()
{
    QFETCH(int, mode);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("r.csv"), "c,1\na,3\nb,2\nd,0\n"),
                               FileHandlingModeType(mode));
    const QStringList file = column(data, 0);
    QCOMPARE(file, (QStringList { "c", "a", "b", "d" }));

    std::vector<int> first;
    QVERIFY(data.getSortIndexes(first, 0, Axis::Row, SortType::Ascending, 0, MDY, false));
    data.sortRows(first);
    const QStringList afterFirst = column(data, 0);
    QCOMPARE(afterFirst, (QStringList { "a", "b", "c", "d" }));

    std::vector<int> second;
    QVERIFY(data.getSortIndexes(second, 1, Axis::Row, SortType::Descending, 0, MDY, false));
    data.sortRows(second);
    QCOMPARE(column(data, 0), (QStringList { "a", "b", "c", "d" }));
    QCOMPARE(column(data, 1), (QStringList { "3", "2", "1", "0" }));

    // Undoing the second sort leaves the first in place.
    data.unsortRows(second);
    QCOMPARE(column(data, 0), afterFirst);
    QCOMPARE(column(data, 1), (QStringList { "3", "2", "1", "0" }));
    auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(data.container);
    if (readOnlyStore)
        QVERIFY(readOnlyStore->rowOrderActive);

    data.unsortRows(first);
    QCOMPARE(column(data, 0), file);
    if (readOnlyStore) {
        QVERIFY(!readOnlyStore->rowOrderActive);
        QVERIFY(readOnlyStore->rowOrder.empty());
    }
}

void TestSort::readOnlyKeyReadThroughOrder()
{
    // Sorting columns first reorders the cells of every key row; a later row sort must read
    // its key column through that order.
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("r.csv"), "k,b,a\n2,x,q\n1,y,p\n"), READ_ONLY);
    std::vector<int> cols;
    QVERIFY(data.getSortIndexes(cols, 0, Axis::Column, SortType::Ascending, 1, MDY, false));
    data.sortCols(cols);
    QCOMPARE(TableDataFixture::text(data, 0, 1), QStringLiteral("a"));
    std::vector<int> rows;
    // Column 1 is now the file's column 2: q, p.
    QVERIFY(data.getSortIndexes(rows, 1, Axis::Row, SortType::Ascending, 1, MDY, false));
    QCOMPARE(rows, (std::vector<int> { 0, 2, 1 }));
}

void TestSort::cancelBeforeLongSort()
{
    TableDataFixture fixture;
    TableData data;
    QStringList keys;
    for (int i = 0; i < 20000; ++i)
        keys << QStringLiteral("k%1").arg((i * 7919) % 20011);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys)));
    auto flag = std::make_shared<bool>(true);
    data.setCancelFlag(flag, std::make_shared<QMutex>());
    std::vector<int> permutation;
    QVERIFY(!data.getSortIndexes(permutation, 0, Axis::Row, SortType::Ascending, 0, MDY, true));
    QVERIFY(permutation.empty());
    data.sortRows(permutation);
    QCOMPARE(column(data, 0), keys);
}

void TestSort::textKeysOrderAsTheirTexts_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("longest");
    const QString letters = QStringLiteral("aaabBc \u00E9\u03C9\u4E2D01");
    QTest::newRow("case-sensitive") << quint32(20261228) << true << false << letters << 12;
    QTest::newRow("case-insensitive") << quint32(20261229) << false << false << letters << 12;
    QTest::newRow("descending") << quint32(20261230) << true << true << letters << 12;
    // Letters alone and empty cells: texts longer than their prefixes, equal prefixes and
    // texts held whole by theirs, with the top Latin-1 letter, whose prefix may be an empty
    // cell's key.
    const QString latin = QStringLiteral("abB\u00FF");
    QTest::newRow("letters, case-sensitive") << quint32(20270101) << true << false << latin << 10;
    QTest::newRow("letters, case-insensitive")
        << quint32(20270102) << false << false << latin << 10;
    QTest::newRow("letters, descending") << quint32(20270103) << false << true << latin << 10;
    QTest::newRow("letters beyond Latin-1")
        << quint32(20270104) << true << false << QStringLiteral("\u03C9\u4E2D") << 6;
    // Signs, points, leading zeros, exponents and separators, short and past 15 characters,
    // where a number read from the bytes must be the number the text reads as.
    QTest::newRow("number-like texts")
        << quint32(20261231) << true << false << QStringLiteral("0123456789999.-+ ,e") << 20;
    // Texts that begin with a sign, a point, a separator or an exponent letter before letters,
    // which may still read as numbers, beside words that never do.
    QTest::newRow("signs and exponent letters before words")
        << quint32(20270105) << false << false << QStringLiteral("+-.,eEa5") << 6;
}

// Random texts over few characters, so that long shared beginnings, digit runs, spaces and
// letters beyond Latin-1 meet: the job's order, on several threads, must be the stable order
// of the text order itself.
void TestSort::textKeysOrderAsTheirTexts()
{
    QFETCH(quint32, seed);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, descending);
    QFETCH(QString, alphabet);
    QFETCH(int, longest);
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(64);
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    QRandomGenerator random(seed);
    QStringList keys;
    for (int i = 0; i < 3000; ++i) {
        QString key;
        for (int n = int(random.bounded(longest + 1)); n > 0; --n)
            key += alphabet.at(random.bounded(int(alphabet.size())));
        keys << key;
    }
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys));
    // Once as loaded, once with the rows moved all over the storage first, which the key
    // pass then reads in storage order.
    for (const bool moved : { false, true }) {
        TableData data;
        TableDataFixture::loadSync(data, path);
        data.caseSensitiveSorting = caseSensitive;
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        if (moved) {
            std::vector<int> shuffle(keys.size());
            std::iota(shuffle.begin(), shuffle.end(), 0);
            std::shuffle(shuffle.begin(), shuffle.end(), random);
            data.sortRows(shuffle);
            for (std::size_t i = 0; i < shuffle.size(); ++i)
                order[std::size_t(shuffle[i])] = int(i);
        }
        std::vector<int> permutation;
        QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row,
                                    descending ? SortType::Descending : SortType::Ascending, 0, MDY,
                                    false));
        data.sortRows(permutation);

        // The stable order of the lines as they stood, named by their second cells.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const QString &left = keys.at(a);
            const QString &right = keys.at(b);
            return caseSensitive
                ? Utilities::valueLessThan(left, right, descending)
                : Utilities::valueLessThan(left.toLower(), right.toLower(), descending);
        });
        const QStringList sorted = column(data, 1);
        for (int i = 0; i < int(keys.size()); ++i) {
            const QString expected = QStringLiteral("r%1").arg(order[std::size_t(i)]);
            QVERIFY2(sorted.at(i) == expected,
                     qPrintable(QStringLiteral("seed %1%2, row %3: %4 where %5 belongs")
                                    .arg(seed)
                                    .arg(moved ? QStringLiteral(", rows moved") : QString())
                                    .arg(i)
                                    .arg(sorted.at(i), expected)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSort)
#include "tst_sort.moc"
