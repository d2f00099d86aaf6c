// Visible and data indexes around hidden rows, hidden columns and transposition; cell reads,
// writes with growth, and the Ctrl+arrow targets.

#include "core/utilities_fileparams.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/storage/abstractdatacontainer.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// One column of texts (empty for an empty cell) beside a filled second column, so that empty
// lines stay rows.
QByteArray columnCsv(const QStringList &column)
{
    // The cells { "a", "" } give "a,z\n,z\n": the second line is not blank, so the loader counts
    // it as a row. Cells go in without quoting, so a text with a comma, a quote or a line break
    // would change the shape of the table.
    QByteArray csv;
    for (const QString &cell : column)
        csv += cell.toUtf8() + ",z\n";
    return csv;
}

QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

class TestTableDataIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the slot of the same name ending in _data by name alone and runs
    // it once for each row given there. Renaming one without the other silently breaks the pair.
    void indexMaps_data();
    void indexMaps();
    void hiddenListsFollowTransposition();
    void cellReads();
    void growingWrite();
    void emptyTextBeyondTableGrowsNothing();
    void writeAtMaximumIndexRefused_data();
    void writeAtMaximumIndexRefused();
    void transposedWriteLandsInDataOrientation();
    void textTheEncodingCannotHold_data();
    void textTheEncodingCannotHold();
    void refusedTextNeverReachesTheFile();
    void nextCellWithData_data();
    void nextCellWithData();
    void rowsFilledInBulk();
    void bulkRowsOutsideTheTableRefused_data();
    void bulkRowsOutsideTheTableRefused();
    void storageRowSlotsLetGoWhenAbandoned_data();
    void storageRowSlotsLetGoWhenAbandoned();
};

// The map column is a key that indexMaps() turns into a call on TableData. The expected values
// hold for its grid of 10 rows and 6 columns, so changing that grid means working them out again.
void TestTableDataIndex::indexMaps_data()
{
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<std::vector<int>>("hiddenCols");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    // Hiding 2, 3 and 7 of ten rows leaves raw rows 0, 1, 4, 5, 6, 8 and 9, shown as visible rows
    // 0 to 6.
    const std::vector<int> h { 2, 3, 7 };
    const std::vector<int> none;
    // Visible row 2 has two hidden rows before it and becomes raw 4; visible row 5 also passes raw
    // 7 and becomes raw 8. Visible row 7 is one past the last visible row, and the mapping goes on
    // counting there: 7 plus three hidden rows is raw 10.
    const struct
    {
        int visible;
        int raw;
    } raws[] = { { 0, 0 }, { 1, 1 }, { 2, 4 }, { 3, 5 }, { 4, 6 }, { 5, 8 }, { 7, 10 } };
    for (const auto &r : raws)
        QTest::addRow("hidden 2,3,7: raw of visible %d", r.visible)
            << h << none << false << "raw row" << r.visible << r.raw;
    QTest::newRow("negative visible index") << h << none << false << "raw row" << -1 << -1;
    // INT_MAX means an open end and must come back unchanged. Adding the three hidden rows to it,
    // as for an ordinary index, would overflow int.
    QTest::newRow("to the end passes through")
        << h << none << false << "raw row" << INT_MAX << INT_MAX;
    QTest::newRow("no hidden rows") << none << none << false << "raw row" << 6 << 6;

    QTest::newRow("hidden 2,3,7: visible of raw 4")
        << h << none << false << "visible row" << 4 << 2;
    // Without the nearest flag a hidden row has no visible index, which the map reports as -1.
    QTest::newRow("hidden raw 3") << h << none << false << "visible row" << 3 << -1;
    // Raw 2 is hidden as well, so the search goes back past it to raw 1, which is visible row 1.
    QTest::newRow("hidden raw 3, nearest") << h << none << false << "nearest row" << 3 << 1;
    QTest::newRow("hidden raw 7") << h << none << false << "visible row" << 7 << -1;
    // Raw 6 is the visible row just before raw 7, and its visible index is 6 minus the two hidden
    // rows before it, 4.
    QTest::newRow("hidden raw 7, nearest") << h << none << false << "nearest row" << 7 << 4;
    // The exact map does not clamp: 12 minus the three hidden rows is 9, though the table ends at
    // visible row 6. With the nearest flag the same input stops at that last visible row.
    QTest::newRow("raw 12 past the data") << h << none << false << "visible row" << 12 << 9;
    QTest::newRow("raw 12 past the data, nearest")
        << h << none << false << "nearest row" << 12 << 6;
    QTest::newRow("negative raw index") << h << none << false << "nearest row" << -3 << -1;

    const std::vector<int> head { 0, 1 };
    // No visible row lies before raw 1 here, so the search has to turn forward, to raw 2, which is
    // visible row 0. A search that looked backwards alone would find nothing.
    QTest::newRow("hidden 0,1: raw 1 nearest is the first visible")
        << head << none << false << "nearest row" << 1 << 0;
    QTest::newRow("hidden 0,1: raw 0 nearest") << head << none << false << "nearest row" << 0 << 0;
    QTest::newRow("hidden 0,1: raw 2") << head << none << false << "visible row" << 2 << 0;
    QTest::newRow("hidden 0,1: raw of visible 0") << head << none << false << "raw row" << 0 << 2;

    // Transposed: displayed rows are data columns and displayed columns data rows.
    const std::vector<int> cols { 1 };
    // The displayed row is looked up in hiddenCols, where data column 1 is hidden, so visible 1
    // becomes 2. The list in hiddenRows would have left it at 1.
    QTest::newRow("transposed: raw row skips hidden data columns")
        << h << cols << true << "raw row" << 1 << 2;
    // Displayed columns go through hiddenRows: visible 2 passes data rows 2 and 3 and lands on 4.
    QTest::newRow("transposed: raw column skips hidden data rows")
        << h << cols << true << "raw col" << 2 << 4;
    // The clamp uses the ten data rows, not the six data columns: raw 12 falls back to data row 9,
    // the seventh visible one, at index 6.
    QTest::newRow("transposed: nearest column past the data clamps")
        << h << cols << true << "nearest col" << 12 << 6;
    QTest::newRow("transposed: visible row of hidden data column")
        << h << cols << true << "visible row" << 1 << -1;
    QTest::newRow("not transposed: raw column over hidden columns")
        << h << cols << false << "raw col" << 1 << 2;
}

// Loads a fresh grid for each row, sets the hidden lists straight on the document and makes the
// one call that the map key names. An unknown key fails the row instead of comparing the initial
// 0.
void TestTableDataIndex::indexMaps()
{
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(std::vector<int>, hiddenCols);
    QFETCH(bool, transposed);
    QFETCH(QString, map);
    QFETCH(int, input);
    QFETCH(int, expected);

    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("m.csv"), TableDataFixture::gridCsv(10, 6)));
    QCOMPARE(data.getDataRowCount(), 10);
    // The lists are given in data orientation. The toggle below changes how they are looked up,
    // not what they hold.
    data.hiddenRows = hiddenRows;
    data.hiddenCols = hiddenCols;
    if (transposed)
        data.toggleTranspose();

    int got = 0;
    if (map == QLatin1String("raw row"))
        got = data.getRawRowIndex(input);
    else if (map == QLatin1String("raw col"))
        got = data.getRawColIndex(input);
    else if (map == QLatin1String("visible row"))
        got = data.getVisibleRowIndex(input, false);
    else if (map == QLatin1String("nearest row"))
        got = data.getVisibleRowIndex(input, true);
    else if (map == QLatin1String("nearest col"))
        got = data.getVisibleColIndex(input, true);
    else
        QFAIL("unknown map");
    QCOMPARE(got, expected);
}

void TestTableDataIndex::hiddenListsFollowTransposition()
{
    TableData data;
    data.hiddenRows = { 1, 4 };
    data.hiddenCols = { 0 };
    // The vector starts with a stale 9, so the first comparison also shows that getHiddenRows()
    // replaces the contents and does not append to them.
    std::vector<int> out { 9 };
    data.getHiddenRows(out);
    QCOMPARE(out, std::vector<int>({ 1, 4 }));
    // After the toggle a displayed row is a data column, so the same call answers with the hidden
    // columns.
    data.toggleTranspose();
    data.getHiddenRows(out);
    QCOMPARE(out, std::vector<int>({ 0 }));
    // Passing true asks in data orientation, so the answer is the hidden data rows whether or not
    // the table is transposed.
    data.getHiddenRows(out, true);
    QCOMPARE(out, std::vector<int>({ 1, 4 }));
    data.getHiddenCols(out);
    QCOMPARE(out, std::vector<int>({ 1, 4 }));
}

// Reads have three outcomes that callers can tell apart: the text of a cell, an empty string for
// an empty cell or a position outside the table, and an invalid QVariant when there is no
// container.
void TestTableDataIndex::cellReads()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("r.csv"), "a,,c\nd,e,f\n"));
    data.hiddenRows = { 0 };

    // Raw reads ignore hidden rows: data row 0 is hidden, and its empty middle cell is still read
    // here.
    const QVariant empty = data.getRawCellData(0, 1);
    QCOMPARE(empty.typeId(), QMetaType::QString);
    QVERIFY(empty.toString().isEmpty());
    // One row past the end, one column past the end and a negative row. They answer with an empty
    // string, not an invalid value, so callers need no bounds check before reading.
    for (const auto &[row, col] : { std::pair { 2, 0 }, { 0, 3 }, { -1, 0 } }) {
        const QVariant outside = data.getRawCellData(row, col);
        QCOMPARE(outside.typeId(), QMetaType::QString);
        QVERIFY(outside.toString().isEmpty());
        QVERIFY(data.getRawCellBytes(row, col).empty());
    }
    // Visible row 0 is data row 1 behind the hidden row.
    QCOMPARE(data.getCellData(0, 1).toString(), QStringLiteral("e"));
    QVERIFY(data.hasCellData(0, 1));
    QVERIFY(!data.hasCellData(-1, 0));
    data.toggleTranspose();
    // Both reads ask for displayed cell (2, 0), which lies in data column 2. The raw read takes
    // data row 0 and finds "c"; the other skips the hidden row 0, takes data row 1 and finds "f".
    QCOMPARE(data.getRawCellData(2, 0).toString(), QStringLiteral("c"));
    QCOMPARE(data.getCellData(2, 0).toString(), QStringLiteral("f"));

    // The document has to cope with having no storage. The pointer is nulled because the calls
    // below would otherwise go through a deleted object.
    delete data.container;
    data.container = nullptr;
    QVERIFY(!data.getRawCellData(0, 0).isValid());
    QVERIFY(data.getRawCellBytes(0, 0).empty());
    QVERIFY(!data.hasCellData(0, 0));
    QVERIFY(!data.setRawCellData(0, 0, QStringLiteral("x")));
}

void TestTableDataIndex::growingWrite()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("g.csv"), TableDataFixture::gridCsv(10, 2)));
    QStringList seenAtSignal;
    // This slot reads the target cell while the signal is being delivered, which records whether
    // the text was already stored when listeners heard of the new size.
    connect(&data, &TableData::tableSizeChangedSignal, &data,
            [&] { seenAtSignal << TableDataFixture::text(data, 12, 3); });
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);

    QVERIFY(data.setCellData(12, 3, QStringLiteral("x")));
    // Growth reaches just far enough to hold the cell: row index 12 needs 13 rows and column index
    // 3 needs 4 columns. Both grow in one step, with one signal.
    QCOMPARE(data.getDataRowCount(), 13);
    QCOMPARE(data.getDataColCount(), 4);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0), QVariantList({ 13, 4, 13, 4 }));
    // The size came before the write.
    QCOMPARE(seenAtSignal, QStringList { QString() });
    QCOMPARE(TableDataFixture::text(data, 12, 3), QStringLiteral("x"));
    // The document keeps its own counts beside those of the container, and a growing write has to
    // move both together.
    QCOMPARE(data.container->rowCount(), 13);
    QCOMPARE(data.container->colCount(), 4);

    // The return value tells whether the table changed. Writing the text that is already there
    // gives false, though the position is valid.
    QVERIFY(!data.setCellData(12, 3, QStringLiteral("x")));
    QCOMPARE(sizes.count(), 1);
    QVERIFY(data.setCellData(12, 3, QStringLiteral("y")));
    QCOMPARE(sizes.count(), 1);
}

// An empty text outside the table is what a read there gives anyway, so the write changes nothing
// and must not add rows or columns.
void TestTableDataIndex::emptyTextBeyondTableGrowsNothing()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("e.csv"), TableDataFixture::gridCsv(10, 2)));
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    // Both indexes beyond the table, then the column alone, then the row alone: one index outside
    // is enough for the empty text to be dropped.
    QVERIFY(!data.setCellData(12, 3, QString()));
    QVERIFY(!data.setCellData(5, 3, QString()));
    QVERIFY(!data.setCellData(12, 1, QString()));
    QCOMPARE(data.getDataRowCount(), 10);
    QCOMPARE(data.getDataColCount(), 2);
    QCOMPARE(data.container->rowCount(), 10);
    QCOMPARE(sizes.count(), 0);
    // Inside the table an empty text clears the cell.
    QVERIFY(data.setCellData(0, 0, QString()));
    QVERIFY(!data.hasCellData(0, 0));
}

namespace {

// The length comes from strlen, so the closing zero byte is left out and an empty literal gives an
// empty cell.
CharVec bytesOf(const char *text)
{
    return CharVec(text, text + std::strlen(text));
}

} // namespace

void TestTableDataIndex::rowsFilledInBulk()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("b.csv"), TableDataFixture::gridCsv(4, 3)));
    // setRawRowsBytes() does not add rows, so the table gets its fifth row first. Index 4 equals
    // the row count, which makes this an insert at the end, and the three rows written from row 2
    // then just fit.
    QVERIFY(data.insertRawRows(4, 1));
    // The spies are made after the insert, so its signals do not count towards the totals checked
    // at the end.
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QSignalSpy stats(&data, &TableData::statusBarStatsInvalidatedSignal);

    // The rows have 2, 3 and 1 cells in a table of 3 columns. A row that is too short clears the
    // rest: "r2c2" and "r3c1" must be gone, not left beside the new cells.
    std::vector<std::vector<CharVec>> rows;
    rows.push_back({ bytesOf("a"), bytesOf("b") });
    // The bytes are cell contents, not CSV: the comma and the quotes must come back as they are,
    // without being split or unquoted.
    rows.push_back({ bytesOf("x, \"y\""), CharVec(), bytesOf("z") });
    rows.push_back({ bytesOf("new") });
    QVERIFY(data.setRawRowsBytes(2, std::move(rows)));

    const QStringList expected[] = {
        { "r0c0", "r0c1", "r0c2" }, { "r1c0", "r1c1", "r1c2" }, { "a", "b", "" },
        { "x, \"y\"", "", "z" },    { "new", "", "" },
    };
    // Rows 0 and 1 lie before the first written row and are compared as well, so a write at the
    // wrong offset would show.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(TableDataFixture::text(data, r, c), expected[r].at(c));
    }
    QCOMPARE(data.getDataRowCount(), 5);
    QCOMPARE(sizes.count(), 0);
    // One modification, one notice, however many cells changed.
    QCOMPARE(stats.count(), 1);
}

void TestTableDataIndex::bulkRowsOutsideTheTableRefused_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("transposed");

    QTest::newRow("negative first row") << -1 << 1 << 2 << false;
    // Rows 3 and 4 of a table with four rows: the first fits and the second does not, which must
    // refuse both.
    QTest::newRow("one row past the end") << 3 << 2 << 2 << false;
    QTest::newRow("a row wider than the table") << 0 << 1 << 4 << false;
    // The position and width would fit this table in either orientation; the transposition alone
    // is the reason for the refusal.
    QTest::newRow("transposed table") << 0 << 1 << 2 << true;
}

void TestTableDataIndex::bulkRowsOutsideTheTableRefused()
{
    QFETCH(int, firstRow);
    QFETCH(int, rowCount);
    QFETCH(int, width);
    QFETCH(bool, transposed);

    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("o.csv"), TableDataFixture::gridCsv(4, 3)));
    if (transposed)
        data.toggleTranspose();
    std::vector<std::vector<CharVec>> rows(std::size_t(rowCount),
                                           std::vector<CharVec>(std::size_t(width), bytesOf("w")));
    QVERIFY(!data.setRawRowsBytes(firstRow, std::move(rows)));
    // The toggle is undone before the cells are read, so that row r and column c again mean the
    // positions in the loaded file.
    if (transposed)
        data.toggleTranspose();
    // The whole grid is compared because a refusal has to come before the first byte is written.
    // Had row 3 been filled before row 4 was found missing, its cells would read "w".
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(TableDataFixture::text(data, r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
    }
}

// An accepted index needs a count one higher, so the bound is exclusive: maxTableIndex itself is
// already refused.
void TestTableDataIndex::writeAtMaximumIndexRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("row at the maximum") << TableData::maxTableIndex << 0;
    QTest::newRow("column at the maximum") << 0 << TableData::maxTableIndex;
    // Here the new row count would be INT_MAX + 1, which an int cannot hold, so the check must
    // come before the addition.
    QTest::newRow("row where growth would overflow") << INT_MAX << 0;
    // The count needed here is INT_MAX, which still fits an int. It is the limit, not the
    // overflow, that must turn this one away.
    QTest::newRow("column one below INT_MAX") << 0 << INT_MAX - 1;
    QTest::newRow("negative row") << -1 << 0;
}

void TestTableDataIndex::writeAtMaximumIndexRefused()
{
    QFETCH(int, row);
    QFETCH(int, col);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("w.csv"), "a,b\n"));
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(!data.setRawCellData(row, col, QStringLiteral("x")));
    // Document and container are both checked, since a refusal that came after one of them had
    // grown would leave their sizes apart.
    QCOMPARE(data.getDataRowCount(), 1);
    QCOMPARE(data.getDataColCount(), 2);
    QCOMPARE(data.container->rowCount(), 1);
    QCOMPARE(data.container->colCount(), 2);
    QCOMPARE(sizes.count(), 0);
}

void TestTableDataIndex::transposedWriteLandsInDataOrientation()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("t.csv"), "a,b,c\nd,e,f\n"));
    data.hiddenRows = { 0 };
    data.toggleTranspose();
    // Displayed cell (2, 0) is data row 1 (the first visible one), data column 2.
    QVERIFY(data.setCellData(2, 0, QStringLiteral("X")));
    // The container knows nothing of hidden or transposed display and is addressed by data row and
    // column.
    QCOMPARE(data.container->cellBytes(1, 2), CharVec({ 'X' }));
    // Raw displayed cell (0, 3) is data row 3, column 0. The write grows the data from two rows to
    // four and leaves the three columns alone; the counts asked with true confirm that in data
    // orientation.
    QVERIFY(data.setRawCellData(0, 3, QStringLiteral("Y")));
    QCOMPARE(data.getDataColCount(true), 3);
    QCOMPARE(data.getDataRowCount(true), 4);
    QCOMPARE(data.container->cellBytes(3, 0), CharVec({ 'Y' }));
}

void TestTableDataIndex::textTheEncodingCannotHold_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QByteArray>("bytes"); // hex of the cell written; empty: refused

    const QByteArray plain("a,b\n");
    QTest::newRow("kanji and an emoji in Windows-1252")
        << int(WINDOWS_1252) << plain << QStringLiteral("日本😀") << 0 << 0 << QByteArray();
    // The position is outside the one row and two columns of the file. The "x" alone could be
    // stored, but one character without a code refuses the whole text, and the refusal must come
    // before the table grows.
    QTest::newRow("beyond the table, which does not grow")
        << int(WINDOWS_1252) << plain << QStringLiteral("x日") << 4 << 3 << QByteArray();
    QTest::newRow("euro sign in ISO 8859-1")
        << int(ISO8859_1) << plain << QStringLiteral("5 €") << 0 << 1 << QByteArray();
    // Shift-JIS has codes for both kanji, so the emoji alone causes the refusal.
    QTest::newRow("emoji in Shift-JIS")
        << int(SHIFT_JIS) << plain << QStringLiteral("日本😀") << 0 << 0 << QByteArray();
    // A lone surrogate is not a character, so even UTF-8 has no bytes for it.
    QTest::newRow("half of a surrogate pair in UTF-8")
        << int(UTF8) << plain << QString(QChar(0xD83D)) << 0 << 0 << QByteArray();
    QTest::newRow("accented letters and the euro in Windows-1252")
        << int(WINDOWS_1252) << plain << QStringLiteral("café €") << 0 << 0
        << QByteArray("63 61 66 e9 20 80");
    QTest::newRow("kanji in Shift-JIS")
        << int(SHIFT_JIS) << plain << QStringLiteral("日本") << 0 << 0 << QByteArray("93 fa 96 7b");
    // The cell must end in ASCII, or the delimiter after it reads as kanji.
    QTest::newRow("kanji in ISO 2022-JP return to ASCII")
        << int(ISO_2022_JP) << plain << QStringLiteral("日本") << 0 << 0
        << QByteArray("1b 24 42 46 7c 4b 5c 1b 28 42");
    // UTF-16 with its order taken from the file's mark: cells follow the file.
    QTest::newRow("UTF-16 after a big-endian mark")
        << int(UTF16) << QByteArray("\xFE\xFF\x00\x61\x00,\x00\x62\x00\n", 10)
        << QStringLiteral("é") << 0 << 1 << QByteArray("00 e9");
}

// A character the encoding has no code for would be saved as the codec's "?": such a write is
// refused whole, and the document says which cell and which encoding.
void TestTableDataIndex::textTheEncodingCannotHold()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QByteArray, bytes);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("c.csv"), file), EDIT,
                               EncodingType(encoding));
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QCOMPARE(data.getDataRowCount(), 1);
    QCOMPARE(data.getDataColCount(), 2);
    // For a cell beyond the table this is empty, and it must still be empty after the refusal.
    const CharVec before = data.getRawCellBytes(row, col);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);

    const bool written = data.setRawCellData(row, col, text);
    // Rows without expected bytes are the refused ones, so the data column serves as flag and as
    // value.
    QCOMPARE(written, !bytes.isEmpty());
    if (written) {
        QVERIFY(data.encodingError.isEmpty());
        const CharVec cell = data.getRawCellBytes(row, col);
        QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())).toHex(' '), bytes);
        // Reading goes through the codec, whose UTF-16 takes its own order whatever the mark.
        if (encoding != UTF16)
            QCOMPARE(TableDataFixture::text(data, row, col), text);
        return;
    }
    // The message gives the row and column exactly as they were passed in, counted from 0.
    QCOMPARE(data.encodingError,
             QStringLiteral("The text for the cell in row %1, column %2 holds characters that "
                            "the encoding %3 cannot represent. The cell was not changed.")
                 .arg(row)
                 .arg(col)
                 .arg(Utilities::encodingTypeToCodecName(EncodingType(encoding))));
    QCOMPARE(data.getRawCellBytes(row, col), before);
    QCOMPARE(data.getDataRowCount(), 1);
    QCOMPARE(data.getDataColCount(), 2);
    QCOMPARE(data.container->rowCount(), 1);
    QCOMPARE(data.container->colCount(), 2);
    QCOMPARE(sizes.count(), 0);

    // The next write that fits clears the message.
    QVERIFY(data.setRawCellData(0, 0, QStringLiteral("z")));
    QVERIFY(data.encodingError.isEmpty());
}

void TestTableDataIndex::refusedTextNeverReachesTheFile()
{
    TableDataFixture fixture;
    TableData data;
    const QString path = fixture.write(QStringLiteral("w.csv"), "caf\xe9,b\n");
    TableDataFixture::loadSync(data, path, EDIT, WINDOWS_1252);
    QVERIFY(!data.setRawCellData(0, 1, QStringLiteral("日本😀")));
    QVERIFY(data.setRawCellData(0, 0, QStringLiteral("€")));
    QVERIFY2(data.save(path, false, false), qPrintable(data.saveError));
    // 80 is the euro sign that replaced the first cell, and 62 is the untouched "b" of the refused
    // write. A substituted text would show as 3f there. The line ends in 0d 0a although the file
    // came with a bare line feed, as no line ending is set here.
    QCOMPARE(readFile(path).toHex(' '), QByteArray("80 2c 62 0d 0a"));
}

// Direction 0 is up and 1 is down. The span names the columns that decide whether a row counts as
// filled; 0 to 0 looks at the texts alone.
void TestTableDataIndex::nextCellWithData_data()
{
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("spanFirst");
    QTest::addColumn<int>("spanLast");
    QTest::addColumn<int>("expected");

    // Rows 0 and 1 form a filled run, rows 2 and 3 are a gap, and row 4 is filled. Inside a run
    // the move stops at its end (0 to 1); from the end it jumps the gap (1 to 4).
    const QStringList five { "a", "b", "", "", "c" };
    const QStringList ten = five + repeated(QString(), 5);
    QTest::newRow("down from a run start to its end") << five << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("down out of a run to the next filled") << five << 1 << 1 << 0 << 0 << 4;
    QTest::newRow("down at the last row stays") << five << 1 << 4 << 0 << 0 << 4;
    QTest::newRow("down with nothing below goes to the end") << ten << 1 << 4 << 0 << 0 << 9;
    QTest::newRow("down from empty into filled") << five << 1 << 3 << 0 << 0 << 4;
    QTest::newRow("down through empties to filled") << five << 1 << 2 << 0 << 0 << 4;
    QTest::newRow("up from the end of a run") << five << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("up at row 0 stays") << five << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("up over empties") << five << 0 << 4 << 0 << 0 << 1;
    QStringList twenty = repeated(QString(), 20);
    twenty[5] = QStringLiteral("d");
    // The start at row 50 is far past the twenty rows. The search must come back into the table
    // and stop at row 5, the one filled cell.
    QTest::newRow("up from beyond the data") << twenty << 0 << 50 << 0 << 0 << 5;
    QTest::newRow("up from beyond an empty table column")
        << repeated(QString(), 4) << 0 << 9 << 0 << 0 << 0;
    // The span from 1 to 0 holds no column, so no cell can make a row count as empty. Row 2 is
    // then inside a run that reaches the last row, 4.
    QTest::newRow("an empty span counts as filled") << five << 1 << 2 << 1 << 0 << 4;
    // A row counts as filled when its whole span is. Rows 2 and 3 have a "z" in the second column
    // but no text in the first, so the run from row 0 ends at row 1; if one filled cell were
    // enough, it would reach row 4.
    QTest::newRow("span over both columns") << five << 1 << 0 << 0 << 1 << 1;
    QTest::newRow("negative start stays") << five << 1 << -1 << 0 << 0 << -1;
}

void TestTableDataIndex::nextCellWithData()
{
    QFETCH(QStringList, column);
    QFETCH(int, direction);
    QFETCH(int, startRow);
    QFETCH(int, spanFirst);
    QFETCH(int, spanLast);
    QFETCH(int, expected);

    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("n.csv"), columnCsv(column)));
    QCOMPARE(data.getDataRowCount(), int(column.size()));

    const Range start(startRow, 0, 0);
    const Range moved = data.getNextCellWithData(start, direction, spanFirst, spanLast);
    QCOMPARE(moved.startRow, expected);
    QCOMPARE(moved.startCol, 0);
    QCOMPARE(moved.indexType, 1);

    // The same moves along a row of the transposed table, left for up and right for down.
    data.toggleTranspose();
    // Row and column change places, and so does the meaning of the span, which now names displayed
    // rows. The expected number stays the same because the data line walked is the same.
    const Range across(0, startRow, 0);
    const Range movedAcross
        = data.getNextCellWithData(across, direction == 0 ? 2 : 3, spanFirst, spanLast);
    QCOMPARE(movedAcross.startCol, expected);
    QCOMPARE(movedAcross.startRow, 0);
}

void TestTableDataIndex::storageRowSlotsLetGoWhenAbandoned_data()
{
    // looksBeforeAbandon is how often the callback answers no before it answers yes: INT_MAX lets
    // the walk finish, 0 stops it at the first look and 1 at the second.
    QTest::addColumn<bool>("byList");
    QTest::addColumn<int>("looksBeforeAbandon");
    QTest::addColumn<bool>("complete");

    for (const bool byList : { false, true }) {
        const char *kind = byList ? "listed rows" : "row range";
        QTest::addRow("%s, never abandoned", kind) << byList << INT_MAX << true;
        QTest::addRow("%s, abandoned before the walk", kind) << byList << 0 << false;
        QTest::addRow("%s, abandoned during the walk", kind) << byList << 1 << false;
    }
}

// The walk a status-bar statistics job makes under the lock a modification waits for: told to
// stop, it ends with nothing rather than finishing millions of rows first.
void TestTableDataIndex::storageRowSlotsLetGoWhenAbandoned()
{
    QFETCH(bool, byList);
    QFETCH(int, looksBeforeAbandon);
    QFETCH(bool, complete);

    // Enough rows that a walk looks again part way through.
    constexpr int rows = 40000;
    QStringList column;
    for (int r = 0; r < rows; ++r)
        column << QString::number(r);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("s.csv"), columnCsv(column)));
    QCOMPARE(data.getDataRowCount(), rows);
    // Sorting by this order puts storage row 39999 at the top and 0 at the bottom. In an unsorted
    // table slots and rows would be the same numbers, and a walk that ignored the order would pass
    // unnoticed.
    std::vector<int> reversed(rows);
    for (int r = 0; r < rows; ++r)
        reversed[std::size_t(r)] = rows - 1 - r;
    QVERIFY(data.sortRows(reversed));

    std::atomic_int looks { 0 };
    // fetch_add() returns the count before this look. With a limit of 1 the first look compares 0
    // and goes on, and the second compares 1 and stops.
    const auto abandoned = [&] { return looks.fetch_add(1) >= looksBeforeAbandon; };
    // The list names the rows 0 to 39999 in order, the same rows as the range, so both overloads
    // owe the same answer.
    std::vector<int> listed(rows);
    std::iota(listed.begin(), listed.end(), 0);
    const std::vector<int> slots = byList ? data.storageRowSlots(listed, abandoned)
                                          : data.storageRowSlots(0, rows, abandoned);
    // Checked for the complete walks too: one that did not ask at all could not be stopped.
    QVERIFY(looks.load() > 0);
    if (!complete) {
        // An abandoned walk returns nothing instead of the slots found so far, so a caller cannot
        // take a part for the whole.
        QVERIFY(slots.empty());
        return;
    }
    // Row r of the reversed table is stored at storage row rows - 1 - r.
    QCOMPARE(slots, reversed);
}

QTEST_GUILESS_MAIN(TestTableDataIndex)
#include "tst_tabledata_index.moc"
