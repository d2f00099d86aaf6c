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
        // The loop takes each key by value because it is edited here. CSV writes a quote inside a
        // quoted cell as two quotes.
        key.replace(QLatin1String("\""), QLatin1String("\"\""));
        // Quoting keeps a key such as 1,234 in one cell. The second cell names the line the key
        // came from, r0, r1 and so on, which later shows where each row went, even among equal
        // keys. It also keeps a line with an empty key from being blank.
        csv += "\"" + key.toUtf8() + "\",r" + QByteArray::number(i++) + '\n';
    }
    return csv;
}

// Every shown cell, row after row, each row joined by spaces.
QStringList grid(const TableData &data)
{
    QStringList rows;
    for (int r = 0; r < data.getDataRowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < data.getDataColCount(); ++c)
            cells << TableDataFixture::text(data, r, c);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The grid after its rows (its columns) move: line i to permutation[i], or back from there.
QStringList reordered(const QStringList &rows, bool byRows, const std::vector<int> &permutation,
                      bool revert)
{
    // With lines A B C and { 2, 0, 1 }, A goes to place 2, B to 0 and C to 1, which gives B C A;
    // reverting reads the same places back and gives A B C. The permutation must name each line
    // exactly once, as nothing is checked here.
    const auto move = [&](const QStringList &lines) {
        QStringList out = lines;
        for (int i = 0; i < int(permutation.size()); ++i) {
            if (revert)
                out[i] = lines[permutation[std::size_t(i)]];
            else
                out[permutation[std::size_t(i)]] = lines[i];
        }
        return out;
    };
    if (byRows)
        return move(rows);
    // Columns move inside every row, so each joined row is split into its cells and put together
    // again. This works only while no cell text contains a space.
    QStringList out;
    for (const QString &row : rows)
        out << move(row.split(QLatin1Char(' '))).join(QLatin1Char(' '));
    return out;
}

// Passes on the table's own answer, which must be false for a list it refuses;
// invalidReorderChangesNothing depends on that.
bool reorder(TableData &data, bool byRows, const std::vector<int> &permutation, bool revert)
{
    if (byRows)
        return revert ? data.unsortRows(permutation) : data.sortRows(permutation);
    return revert ? data.unsortCols(permutation) : data.sortCols(permutation);
}

// The list is static, so the returned reference stays valid in the callers' loops. Modes are held
// as int to fit the int test columns and are cast back to FileHandlingModeType before loading.
const QList<std::pair<const char *, int>> &storageModes()
{
    static const QList<std::pair<const char *, int>> modes {
        { "edit", int(EDIT) }, { "stream edit", int(STREAM_EDIT) }, { "read-only", int(READ_ONLY) }
    };
    return modes;
}

QStringList column(const TableData &data, int col)
{
    QStringList out;
    for (int r = 0; r < data.getDataRowCount(); ++r)
        out << TableDataFixture::text(data, r, col);
    return out;
}

} // namespace

// The usual course of a test is to load a CSV through TableDataFixture, get a permutation from
// getSortIndexes, apply it with sortRows or sortCols and read the cells back. In a permutation,
// line i moves to place permutation[i]. The unsort methods take the same list to undo the move, so
// several sorts have to be taken back last one first.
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
    void reordersTakenBackInTurn_data();
    void reordersTakenBackInTurn();
    void invalidReorderChangesNothing_data();
    void invalidReorderChangesNothing();
    void cancelBeforeLongSort();
    void textKeysOrderAsTheirTexts_data();
    void textKeysOrderAsTheirTexts();
};

// Here keys is the key column as loaded and sorted the same column afterwards, header rows
// included in both. The date ordering travels as int and is cast back in keyOrder.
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
    // As text, 10 would come before 9. Text ranks above numbers and the empty cell above text, so
    // ascending order ends with the empty cell.
    QTest::newRow("numbers by value, text after them, empty last")
        << QStringList { "id", "10", "9", "b", "" } << 1 << false << mdy << true
        << QStringList { "id", "9", "10", "b", "" };
    // Descending turns the ranks round along with the values: empty, then text, then numbers. The
    // header row stays on top.
    QTest::newRow("descending puts empty first")
        << QStringList { "id", "10", "9", "b", "" } << 1 << true << mdy << true
        << QStringList { "id", "", "b", "10", "9" };
    QTest::newRow("leading-zero codes compare as strings")
        << QStringList { "8", "007" } << 0 << false << mdy << true << QStringList { "007", "8" };
    // A natural comparison would read the digits after the point as the runs 5 and 25 and put 0.5
    // first.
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
    // The group after the comma has two digits, so this is not read as 123. Natural order then
    // compares the runs 23 and 3, and 3 comes first.
    QTest::newRow("1,23 is no number and compares naturally")
        << QStringList { "1,23", "1,3" } << 0 << false << mdy << true
        << QStringList { "1,3", "1,23" };
    QTest::newRow("case sensitive: B before a")
        << QStringList { "a", "B" } << 0 << false << mdy << true << QStringList { "B", "a" };
    QTest::newRow("case insensitive: a before B")
        << QStringList { "B", "a" } << 0 << false << mdy << false << QStringList { "a", "B" };
    // Read month first, these are 4 March and 5 January, so the second comes first. The next case
    // reads the same texts as 3 April and 1 May and keeps them in place.
    QTest::newRow("month-day-year dates")
        << QStringList { "03/04/2020", "01/05/2020", "" } << 0 << false << mdy << true
        << QStringList { "01/05/2020", "03/04/2020", "" };
    QTest::newRow("day-month-year dates")
        << QStringList { "03/04/2020", "01/05/2020", "" } << 0 << false << dmy << true
        << QStringList { "03/04/2020", "01/05/2020", "" };
    // In a column of dates the empty cell stays last in both directions, unlike among numbers and
    // text, where descending order puts it first.
    QTest::newRow("dates descending keep the empty cell last")
        << QStringList { "", "01/05/2020", "03/04/2020" } << 0 << true << mdy << true
        << QStringList { "03/04/2020", "01/05/2020", "" };
    QTest::newRow("ISO dates sort as text")
        << QStringList { "2020-1-10", "2020-01-05" } << 0 << false << mdy << true
        << QStringList { "2020-01-05", "2020-1-10" };
    // One word makes the whole column text. Read day first, 3 April would come before 1 May, but
    // as text 01/05 comes before 03/04.
    QTest::newRow("a date and a word sort as text")
        << QStringList { "03/04/2020", "apple", "01/05/2020" } << 0 << false << dmy << true
        << QStringList { "01/05/2020", "03/04/2020", "apple" };
    // There is no 30 February, yet the cell does not turn the column into text: it ranks above
    // every real date, so it leads here and follows the dates in the ascending case. The empty
    // cell comes last both times.
    QTest::newRow("an impossible date comes first descending")
        << QStringList { "01/05/2020", "02/30/2020", "", "03/04/2020" } << 0 << true << mdy << true
        << QStringList { "02/30/2020", "03/04/2020", "01/05/2020", "" };
    QTest::newRow("an impossible date comes after dates ascending")
        << QStringList { "02/30/2020", "", "03/04/2020", "01/05/2020" } << 0 << false << mdy << true
        << QStringList { "01/05/2020", "03/04/2020", "02/30/2020", "" };
    QTest::newRow("stable ascending") << QStringList { "B", "a", "b", "A" } << 0 << false << mdy
                                      << false << QStringList { "a", "A", "B", "b" };
    // Equal keys keep their loaded order in this direction too. Simply reversing the ascending
    // result a A B b would give b B A a, with both ties the wrong way round.
    QTest::newRow("stable descending") << QStringList { "B", "a", "b", "A" } << 0 << true << mdy
                                       << false << QStringList { "B", "b", "a", "A" };
    // -3 and -3.0 are the same number, so they tie and stay in loaded order, although their texts
    // differ.
    QTest::newRow("whole numbers: negatives, a tie kept in order, empty last")
        << QStringList { "5", "-3", "", "12", "-3.0", "0" } << 0 << false << mdy << true
        << QStringList { "-3", "-3.0", "0", "5", "12", "" };
    QTest::newRow("whole numbers descending: empty first, the tie kept in order")
        << QStringList { "5", "-3", "", "12", "-3.0", "0" } << 0 << true << mdy << true
        << QStringList { "", "12", "5", "0", "-3", "-3.0" };
    // The large key is 2 to the power of 54; above 2 to the power of 53 a double can no longer
    // hold every whole number.
    QTest::newRow("whole numbers beyond exact doubles")
        << QStringList { "18014398509481984", "-1", "3" } << 0 << false << mdy << true
        << QStringList { "-1", "3", "18014398509481984" };
    // From -1 to 5000000000 is more than 4294967296 steps, so distances from the smallest key do
    // not fit in 32 bits. The two equal keys and the empty cell must still find their places.
    QTest::newRow("whole numbers spanning more than 32 bits")
        << QStringList { "5000000000", "-1", "", "3", "-1" } << 0 << false << mdy << true
        << QStringList { "-1", "-1", "3", "5000000000", "" };
    QTest::newRow("whole numbers beside a fraction")
        << QStringList { "2", "1.5", "-7" } << 0 << false << mdy << true
        << QStringList { "-7", "1.5", "2" };
    // The texts differ only in their ninth letter, so an order settled by the first eight alone
    // would leave them as loaded.
    QTest::newRow("texts that share their first eight letters")
        << QStringList { "abcdefghz", "abcdefgha" } << 0 << false << mdy << true
        << QStringList { "abcdefgha", "abcdefghz" };
    QTest::newRow("a shorter run of letters first")
        << QStringList { "abc", "ab", "abd" } << 0 << false << mdy << true
        << QStringList { "ab", "abc", "abd" };
    // After the shared ab, the digit runs compare by value, 2 before 10, and a digit comes before
    // the letter c.
    QTest::newRow("a run of letters ends at a digit")
        << QStringList { "ab2", "abc", "ab10", "a" } << 0 << false << mdy << true
        << QStringList { "a", "ab2", "ab10", "abc" };
    QTest::newRow("letters beyond Latin-1 after those within it")
        << QStringList { "\u03C9b", "\u00E9a", "\u03C9a", "e" } << 0 << false << mdy << true
        << QStringList { "e", "\u00E9a", "\u03C9a", "\u03C9b" };
    // Among the keys with a leading space the letters run downwards, b before a, yet both of these
    // keys stand above c.
    QTest::newRow("leading spaces before the letters")
        << QStringList { " b", "c", " a" } << 0 << true << mdy << true
        << QStringList { " b", " a", "c" };
    // The header keys z and y would sort below the numbers if they took part. The first two rows
    // are left out and the sort starts at the third.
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
    // Shows that every key became exactly one row, the empty ones too, before any row numbers are
    // compared.
    QCOMPARE(data.getDataRowCount(), int(keys.size()));
    // Has to be set before getSortIndexes, which takes no argument for case and so can only learn
    // it from the table.
    data.caseSensitiveSorting = caseSensitive;
    std::vector<int> permutation;
    // Axis::Row with index 0 moves rows by the keys in column 0. The last argument chooses between
    // the direct call, false, and the asynchronous one, true.
    QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row,
                                descending ? SortType::Descending : SortType::Ascending, headers,
                                DateOrderingType(ordering), false));
    QCOMPARE(int(permutation.size()), int(keys.size()));
    // Saved before the sort, since the loop below follows each second cell to its new row. For the
    // first case the permutation is { 0, 2, 1, 3, 4 }: 10 moves from row 1 to row 2 and 9 from row
    // 2 to row 1.
    const QStringList before = column(data, 1);
    data.sortRows(permutation);
    QCOMPARE(column(data, 0), sorted);
    // Whole rows move.
    for (int i = 0; i < int(keys.size()); ++i)
        QCOMPARE(TableDataFixture::text(data, permutation[std::size_t(i)], 1), before.at(i));

    // Takes the sort back with the very list that made it; no inverse has to be worked out first.
    data.unsortRows(permutation);
    QCOMPARE(column(data, 0), keys);
}

void TestSort::syncAndAsyncAgree()
{
    TableDataFixture fixture;
    TableData data;
    QStringList keys;
    // 613 is prime and there are fewer than 613 keys, so all of them differ and come out well
    // mixed. With no ties, just one permutation is right.
    for (int i = 0; i < 500; ++i)
        keys << QString::number((i * 7919) % 613);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys)));
    std::vector<int> sync;
    std::vector<int> async;
    QVERIFY(data.getSortIndexes(sync, 0, Axis::Row, SortType::Descending, 0, MDY, false));
    // The list is compared right after the call, so an asynchronous request must also have its
    // result in place by the time it returns.
    QVERIFY(data.getSortIndexes(async, 0, Axis::Row, SortType::Descending, 0, MDY, true));
    QCOMPARE(async, sync);
}

void TestSort::indexBeyondTable()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data,
                               fixture.write(QStringLiteral("k.csv"), keyColumnCsv({ "b", "a" })));
    // Filled with junk beforehand, so that the check for an empty list proves the failed call
    // cleared it.
    std::vector<int> permutation { 9, 9 };
    // The spy is connected before the call, or a signal sent during the call would be missed.
    ArrivalSpy finished(data.worker, &TableDataWorker::getSortIndexesFinishedSignal);
    QVERIFY(!data.getSortIndexes(permutation, 7, Axis::Row, SortType::Ascending, 0, MDY, true));
    QVERIFY(permutation.empty());
    // The signal may arrive only once events are processed, so this waits for it. A refused
    // request must still report back, exactly once and with false, or a listener would wait for
    // good.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
}

void TestSort::headerCountClamped_data()
{
    QTest::addColumn<int>("headers");
    QTest::addColumn<std::vector<int>>("permutation");

    // Five headers over three keys leave nothing to sort, and the result is the list that moves no
    // line, not a failure.
    QTest::newRow("more headers than key cells: nothing moves")
        << 5 << std::vector<int> { 0, 1, 2 };
    // All three keys take part: c goes to place 2, a to 0 and b to 1.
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
    // The displayed rows are now c3z, a1x and b2y, and Axis::Row refers to these rows, not to the
    // lines of the file.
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
    // Seen the first way round again, the sort has moved the file's columns: a now heads the first
    // column, with x two rows below it.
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
    // After the first sort the second column already reads 3 2 1 0, so this sort moves nothing. It
    // still counts as a sort of its own and must be taken back as one.
    QVERIFY(data.getSortIndexes(second, 1, Axis::Row, SortType::Descending, 0, MDY, false));
    data.sortRows(second);
    QCOMPARE(column(data, 0), (QStringList { "a", "b", "c", "d" }));
    QCOMPARE(column(data, 1), (QStringList { "3", "2", "1", "0" }));

    // Undoing the second sort leaves the first in place.
    data.unsortRows(second);
    QCOMPARE(column(data, 0), afterFirst);
    QCOMPARE(column(data, 1), (QStringList { "3", "2", "1", "0" }));
    // Null in the editable mode, where the checks on the order list do not apply. In the read-only
    // mode the list must still be active, as the first sort stands.
    auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(data.container);
    if (readOnlyStore)
        QVERIFY(readOnlyStore->rowOrderActive);

    data.unsortRows(first);
    QCOMPARE(column(data, 0), file);
    // With the last sort undone the rows are back in file order, and the read-only store must have
    // dropped its list instead of keeping one that moves nothing.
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
    // Row 0 is the header, q goes to row 2 and p to row 1. Read from the file's own column 1, the
    // keys would be x and y, already in order, and the result would be { 0, 1, 2 }.
    QCOMPARE(rows, (std::vector<int> { 0, 2, 1 }));
}

void TestSort::reordersTakenBackInTurn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byRows");
    QTest::addColumn<bool>("transposed");
    // Every storage runs all three cases, because each may keep its order in a different way.
    for (const auto &[name, mode] : storageModes()) {
        QTest::addRow("%s, rows", name) << mode << true << false;
        QTest::addRow("%s, columns", name) << mode << false << false;
        QTest::addRow("%s, rows of the transposed table", name) << mode << true << true;
    }
}

void TestSort::reordersTakenBackInTurn()
{
    // The second reorder brings the file's own order back and the third is taken back first:
    // the two below it must still be taken back, although the table showed the file's order.
    QFETCH(int, mode);
    QFETCH(bool, byRows);
    QFETCH(bool, transposed);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("g.csv"), TableDataFixture::gridCsv(4, 4)),
        FileHandlingModeType(mode));
    if (transposed)
        data.toggleTranspose();
    // The first step turns A B C D into B D A C and the second turns that back into A B C D. The
    // third reverses the lines. A store that forgot its history on reaching the file's order could
    // not undo the first two.
    const std::vector<std::vector<int>> steps { { 2, 0, 3, 1 }, { 1, 3, 0, 2 }, { 3, 2, 1, 0 } };
    const QStringList shown = grid(data);
    // The expected grid is moved by reordered() on plain texts, apart from the table, so each step
    // is checked and not just the end.
    QStringList expected = shown;
    for (const std::vector<int> &step : steps) {
        QVERIFY(reorder(data, byRows, step, false));
        expected = reordered(expected, byRows, step, false);
        QCOMPARE(grid(data), expected);
    }
    // Last step first: each list speaks of the places as they were when it was applied, so undoing
    // in another order would move the wrong lines.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        QVERIFY(reorder(data, byRows, *step, true));
        expected = reordered(expected, byRows, *step, true);
        QCOMPARE(grid(data), expected);
    }
    // Checks the expectation itself: if reordered() did not undo its own moves, the comparisons
    // above would prove little.
    QCOMPARE(expected, shown);
}

void TestSort::invalidReorderChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byRows");
    QTest::addColumn<bool>("revert");
    QTest::addColumn<std::vector<int>>("permutation");
    // The table has three lines, so a valid list holds 0, 1 and 2 once each. The last two lists
    // are proper permutations, but of two and of four lines, so their length alone must be enough
    // to refuse them.
    const QList<std::pair<const char *, std::vector<int>>> lists {
        { "a repeated line", { 0, 1, 1 } },
        { "a line past the end", { 0, 3, 1 } },
        { "a negative line", { 0, -1, 1 } },
        { "one line short", { 1, 0 } },
        { "one line too many", { 3, 0, 1, 2 } },
    };
    for (const auto &[name, mode] : storageModes()) {
        for (const auto &[list, permutation] : lists) {
            QTest::addRow("%s, %s, rows", name, list) << mode << true << false << permutation;
            QTest::addRow("%s, %s, columns", name, list) << mode << false << false << permutation;
            QTest::addRow("%s, %s, taken back", name, list) << mode << true << true << permutation;
        }
    }
}

void TestSort::invalidReorderChangesNothing()
{
    QFETCH(int, mode);
    QFETCH(bool, byRows);
    QFETCH(bool, revert);
    QFETCH(std::vector<int>, permutation);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("g.csv"), TableDataFixture::gridCsv(3, 3)),
        FileHandlingModeType(mode));
    // A reorder in place first, so that a list taken back has one to undo.
    QVERIFY(reorder(data, byRows, { 2, 0, 1 }, false));
    const QStringList before = grid(data);
    // The list has to be refused as a whole. If lines were moved before the bad entry was met, the
    // comparison below would show a half-done reorder.
    QVERIFY(!reorder(data, byRows, permutation, revert));
    QCOMPARE(grid(data), before);
    // The table still reorders afterwards.
    QVERIFY(reorder(data, byRows, { 2, 0, 1 }, true));
    QCOMPARE(grid(data), (QStringList { "r0c0 r0c1 r0c2", "r1c0 r1c1 r1c2", "r2c0 r2c1 r2c2" }));
}

void TestSort::cancelBeforeLongSort()
{
    TableDataFixture fixture;
    TableData data;
    QStringList keys;
    // All keys differ, as 20011 is prime and larger than their number, and they are far from
    // sorted, so a sort that ran despite the flag would visibly move rows.
    for (int i = 0; i < 20000; ++i)
        keys << QStringLiteral("k%1").arg((i * 7919) % 20011);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys)));
    // The flag is raised before the request is made, so the outcome does not depend on how fast a
    // thread runs.
    auto flag = std::make_shared<bool>(true);
    data.setCancelFlag(flag, std::make_shared<QMutex>());
    std::vector<int> permutation;
    QVERIFY(!data.getSortIndexes(permutation, 0, Axis::Row, SortType::Ascending, 0, MDY, true));
    QVERIFY(permutation.empty());
    // A caller that overlooks the failure passes on an empty list. That must leave every row in
    // place.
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
    // Every key starts with lead; count keys, the first headers rows of which stay in place.
    QTest::addColumn<QString>("lead");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("headers");
    QTest::addColumn<int>("threads");
    // Characters are drawn by position, so the three a's make up a quarter of all draws. That
    // lengthens the beginnings that keys share.
    const QString letters = QStringLiteral("aaabBc \u00E9\u03C9\u4E2D01");
    QTest::newRow("case-sensitive")
        << quint32(20261228) << true << false << letters << 12 << QString() << 3000 << 0 << 4;
    QTest::newRow("case-insensitive")
        << quint32(20261229) << false << false << letters << 12 << QString() << 3000 << 0 << 4;
    QTest::newRow("descending") << quint32(20261230) << true << true << letters << 12 << QString()
                                << 3000 << 0 << 4;
    // Letters alone and empty cells: texts longer than their prefixes, equal prefixes and
    // texts held whole by theirs, with the top Latin-1 letter, whose prefix may be an empty
    // cell's key.
    const QString latin = QStringLiteral("abB\u00FF");
    QTest::newRow("letters, case-sensitive")
        << quint32(20270101) << true << false << latin << 10 << QString() << 3000 << 0 << 4;
    QTest::newRow("letters, case-insensitive")
        << quint32(20270102) << false << false << latin << 10 << QString() << 3000 << 0 << 4;
    QTest::newRow("letters, descending")
        << quint32(20270103) << false << true << latin << 10 << QString() << 3000 << 0 << 4;
    QTest::newRow("letters beyond Latin-1")
        << quint32(20270104) << true << false << QStringLiteral("\u03C9\u4E2D") << 6 << QString()
        << 3000 << 0 << 4;
    // Signs, points, leading zeros, exponents and separators, short and past 15 characters,
    // where a number read from the bytes must be the number the text reads as.
    QTest::newRow("number-like texts")
        << quint32(20261231) << true << false << QStringLiteral("0123456789999.-+ ,e") << 20
        << QString() << 3000 << 0 << 4;
    // Texts that begin with a sign, a point, a separator or an exponent letter before letters,
    // which may still read as numbers, beside words that never do.
    QTest::newRow("signs and exponent letters before words")
        << quint32(20270105) << false << false << QStringLiteral("+-.,eEa5") << 6 << QString()
        << 3000 << 0 << 4;
    // Every key in one run of equal prefixes, long enough to be put in order over the pool.
    QTest::newRow("one long run of a shared prefix")
        << quint32(20270106) << true << false << latin << 6 << QStringLiteral("abcdefgh") << 70000
        << 0 << 4;
    // Header rows leave the list of prefix keys, and the walk of moved rows skips them.
    QTest::newRow("header rows above words")
        << quint32(20270107) << true << false << latin << 10 << QString() << 3000 << 7 << 4;
    QTest::newRow("header rows above words, descending")
        << quint32(20270108) << false << true << latin << 10 << QString() << 3000 << 7 << 4;
    // ASCII words whose prefixes come straight from their bytes, beside punctuation, control
    // characters, an exponent letter and words past their prefixes, on one thread and on many.
    const QString ascii = QStringLiteral("aAbEz!_~\t");
    QTest::newRow("ASCII words and punctuation, case-insensitive")
        << quint32(20270109) << false << false << ascii << 11 << QString() << 3000 << 0 << 4;
    // The same characters and settings as the case above, but with a thread limit of one: the
    // order must not depend on how the work is divided.
    QTest::newRow("ASCII words and punctuation, one thread")
        << quint32(20270110) << false << false << ascii << 11 << QString() << 3000 << 0 << 1;
    QTest::newRow("ASCII words and punctuation, case-sensitive, descending")
        << quint32(20270111) << true << true << ascii << 11 << QString() << 3000 << 5 << 4;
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
    QFETCH(QString, lead);
    QFETCH(int, count);
    QFETCH(int, headers);
    QFETCH(int, threads);
    // These two settings belong to no object, so they would carry over into later tests.
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(64);
    // A failed QVERIFY or QCOMPARE returns from the function at once, so the reset sits in a scope
    // guard and not at the end.
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    // The one generator makes the keys and then the shuffles, so the seed named in a failure
    // message brings back the same run.
    QRandomGenerator random(seed);
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        QString key = lead;
        // Draws from no characters up to longest, so with an empty lead some cells are empty. Over
        // two letters and at most six characters there are only 127 different texts, so 3000 keys
        // must hold many ties.
        for (int n = int(random.bounded(longest + 1)); n > 0; --n)
            key += alphabet.at(random.bounded(int(alphabet.size())));
        keys << key;
    }
    TableDataFixture fixture;
    // The file is written once and loaded afresh for every pairing of storage and row order, so no
    // run starts from what another left behind.
    const QString path = fixture.write(QStringLiteral("k.csv"), keyColumnCsv(keys));
    // Once as loaded, once with the rows moved all over the storage first, which the key
    // pass then reads in storage order.
    // In every storage: each reads its key cells in its own way.
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT, READ_ONLY })
        for (const bool moved : { false, true }) {
            TableData data;
            TableDataFixture::loadSync(data, path, mode);
            data.caseSensitiveSorting = caseSensitive;
            // order[i] is the loaded line that now stands in row i; at first, each line in its own
            // row.
            std::vector<int> order(keys.size());
            std::iota(order.begin(), order.end(), 0);
            std::vector<int> shuffle;
            if (moved) {
                shuffle.resize(keys.size());
                std::iota(shuffle.begin(), shuffle.end(), 0);
                std::shuffle(shuffle.begin(), shuffle.end(), random);
                data.sortRows(shuffle);
                for (std::size_t i = 0; i < shuffle.size(); ++i)
                    order[std::size_t(shuffle[i])] = int(i);
            }
            std::vector<int> permutation;
            QVERIFY(data.getSortIndexes(permutation, 0, Axis::Row,
                                        descending ? SortType::Descending : SortType::Ascending,
                                        headers, MDY, false));
            data.sortRows(permutation);

            // The stable order of the lines as they stood below the headers, named by their second
            // cells.
            std::stable_sort(order.begin() + headers, order.end(), [&](int a, int b) {
                const QString &left = keys.at(a);
                const QString &right = keys.at(b);
                // The direction goes into the comparison. Sorting upwards and reversing the result
                // would also reverse equal keys, and their order is part of what is checked.
                return caseSensitive
                    ? Utilities::valueLessThan(left, right, descending)
                    : Utilities::valueLessThan(left.toLower(), right.toLower(), descending);
            });
            const QStringList sorted = column(data, 1);
            for (int i = 0; i < int(keys.size()); ++i) {
                const QString expected = QStringLiteral("r%1").arg(order[std::size_t(i)]);
                // Compares the second cells, not the keys: equal keys look alike, so only the line
                // names show whether ties kept their order.
                QVERIFY2(
                    sorted.at(i) == expected,
                    qPrintable(QStringLiteral("seed %1, storage %2%3, row %4: %5 where %6 belongs")
                                   .arg(seed)
                                   .arg(int(mode))
                                   .arg(moved ? QStringLiteral(", rows moved") : QString())
                                   .arg(i)
                                   .arg(sorted.at(i), expected)));
            }
            // Taken back in turn, the sorts leave the rows as loaded.
            data.unsortRows(permutation);
            // The shuffle goes last because the sort was worked out on the shuffled rows. Undone
            // first, it would move rows that are still sorted.
            if (moved)
                data.unsortRows(shuffle);
            const QStringList undone = column(data, 1);
            for (int i = 0; i < int(keys.size()); ++i)
                QCOMPARE(undone.at(i), QStringLiteral("r%1").arg(i));
        }
}

// Runs under a QCoreApplication, without a window system. The wait for the finished signal in
// indexBeyondTable needs one to process events.
QTEST_GUILESS_MAIN(TestSort)
#include "tst_sort.moc"
