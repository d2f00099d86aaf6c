/*
 * Checks how TableModel translates row and column indexes between three numberings: raw positions
 * in the data, visible positions that skip hidden rows and columns, and user numbers that add an
 * offset to the raw position. Conversions between visible and user go through raw, so they depend
 * on both the hidden lists and the offsets. Before each test a small grid with known hidden rows
 * and columns is loaded, and the expected numbers follow from it. The later tests cover column
 * names, taken from a header row, and column labels, built from letters or numbers.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QLocale>
#include <QtTest>

#include <climits>

namespace {

// The last argument is the numbering of the indexes, kept in indexType: 0 raw, 1 visible, 2 user.
// 3 marks a pasted range and 4 an unset one, and neither of those can be converted.
Range rangeOfKind(int startRow, int startCol, int endRow, int endCol, int kind)
{
    Range range(startRow, startCol, endRow, endCol, kind);
    return range;
}

} // namespace

class TestTableModelConvert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void rangeConversions_data();
    void rangeConversions();
    void conversionKeepsTheRestOfTheRange();
    void unsetKindGivesEmptyRange_data();
    void unsetKindGivesEmptyRange();
    void nearestStart();
    void vectorsConvertInPlace();
    void listConversions();
    void nextCellWithData();
    void columnNames_data();
    void columnNames();
    void columnNamesOfEmptyTable();
    void columnLabels_data();
    void columnLabels();
    void dataIndexesToUser();

private:
    // Declared before the model, so it is destroyed after it when the test object goes away.
    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<TableModel> model;
};

// QtTest runs this before each test and each data row, so changes to offsets, hidden lists or
// header rows do not leak into the next. The grid has 10 rows and 6 columns, and a cell's text
// gives its place, such as r2c4.
void TestTableModelConvert::init()
{
    files = std::make_unique<TableDataFixture>();
    const QString path = files->write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(10, 6));
    model = std::make_unique<TableModel>(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // Rows 2 and 6 and column 1 hidden: visible row v is raw v, v + 1 (from 2) or v + 2.
    model->tableData.hiddenRows = { 2, 6 };
    // Visible column 0 is raw 0, and from 1 on visible column c is raw c + 1.
    model->tableData.hiddenCols = { 1 };
}

void TestTableModelConvert::cleanup()
{
    // The model goes first, while the fixture that wrote its file still exists.
    model.reset();
    files.reset();
}

void TestTableModelConvert::rangeConversions_data()
{
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<Range>("input");
    QTest::addColumn<int>("rowOffset");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");

    // Raw row 2 is hidden, so the start becomes -1. The end falls back to the last visible row
    // before it: raw 6 is hidden, raw 5 is visible 4. Column 3 becomes 2 because column 1 is
    // hidden.
    QTest::newRow("raw block with hidden first and last rows to visible")
        << "visible" << rangeOfKind(2, 0, 6, 3, 0) << 0 << 1 << -1 << 0 << 4 << 2;
    // Raw row 4 has one hidden row above it and becomes visible 3. INT_MAX means open to the end
    // and must not be shifted.
    QTest::newRow("raw whole row keeps its open end")
        << "visible" << Range(4, RangeType::Row, 0) << 0 << 1 << 3 << 0 << 3 << INT_MAX;
    QTest::newRow("visible stays visible")
        << "visible" << rangeOfKind(1, 1, 3, 3, 1) << 0 << 1 << 1 << 1 << 3 << 3;
    // User row 4 with offset 1 is raw 3, which is visible 2. The ends 7 and 5 are passed through
    // unconverted although the result is marked visible, so callers cannot read them as visible
    // positions.
    QTest::newRow("user to visible changes only the start")
        << "visible" << rangeOfKind(4, 3, 7, 5, 2) << 1 << 1 << 2 << 2 << 7 << 5;
    QTest::newRow("user INT_MIN to visible is the first index")
        << "visible" << rangeOfKind(INT_MIN, 0, 0, 0, 2) << 1 << 1 << 0 << 0 << 0 << 0;
    // Rows 2 and 5 become raw 3 and 7, since one and then two hidden rows lie before them; columns
    // 1 and 2 become 2 and 3. Here the ends are converted too.
    QTest::newRow("visible to raw maps all four corners")
        << "raw" << rangeOfKind(2, 1, 5, 2, 1) << 0 << 0 << 3 << 2 << 7 << 3;
    QTest::newRow("visible open end stays open")
        << "raw" << Range(2, RangeType::Column, 1) << 0 << 0 << 0 << 3 << INT_MAX << 3;
    QTest::newRow("negative visible to raw is -1")
        << "raw" << rangeOfKind(-3, 0, 0, 0, 1) << 0 << 0 << -1 << 0 << 0 << 0;
    QTest::newRow("user to raw subtracts the offset")
        << "raw" << rangeOfKind(1, 3, 9, 9, 2) << 1 << 0 << 0 << 3 << 9 << 9;
    // INT_MIN stands for no user number. It needs its own case, since subtracting the offset from
    // it would overflow an int.
    QTest::newRow("user INT_MIN to raw is 0, not -1")
        << "raw" << rangeOfKind(INT_MIN, INT_MIN, 4, 4, 2) << 1 << 0 << 0 << 0 << 4 << 4;
    QTest::newRow("raw 0 is user 1 with offset 1")
        << "user" << rangeOfKind(0, 2, 3, 3, 0) << 1 << 2 << 1 << 2 << 3 << 3;
    // The reverse does not round-trip: raw -1 gives INT_MIN, but INT_MIN converts back to raw 0.
    QTest::newRow("raw -1 is user INT_MIN")
        << "user" << rangeOfKind(-1, -1, 3, 3, 0) << 1 << 2 << INT_MIN << INT_MIN << 3 << 3;
    // Visible row 2 is raw 3, which is user 4 with offset 1. Column 1 is raw 2 and stays 2, as the
    // column offset is 0 here.
    QTest::newRow("visible to user goes through the raw maps")
        << "user" << rangeOfKind(2, 1, 4, 4, 1) << 1 << 2 << 4 << 2 << 4 << 4;
    QTest::newRow("user stays user")
        << "user" << rangeOfKind(5, 5, 6, 6, 2) << 1 << 2 << 5 << 5 << 6 << 6;
    // The input is marked visible but read as user numbers, so row 3 simply becomes 3 - 1 = 2 with
    // no hidden rows counted. The caller has to know what it passes.
    QTest::newRow("from-user ignores the kind")
        << "rawFromUser" << rangeOfKind(3, 3, 4, 4, 1) << 1 << 0 << 2 << 3 << 4 << 4;
    QTest::newRow("to-user-from-raw ignores the kind")
        << "userFromRaw" << rangeOfKind(3, 3, 4, 4, 1) << 1 << 2 << 4 << 3 << 4 << 4;
}

void TestTableModelConvert::rangeConversions()
{
    QFETCH(QString, conversion);
    QFETCH(Range, input);
    QFETCH(int, rowOffset);
    QFETCH(int, kind);
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(int, endRow);
    QFETCH(int, endCol);

    model->rowNumberOffset = rowOffset;
    Range out;
    // The string selects the method under test. A name that matches none of the first four runs
    // getUserRangeFromRaw, so a new conversion needs its own branch.
    if (conversion == QLatin1String("visible"))
        out = model->getVisibleRange(input);
    else if (conversion == QLatin1String("raw"))
        out = model->getRawRange(input);
    else if (conversion == QLatin1String("user"))
        out = model->getUserRange(input);
    else if (conversion == QLatin1String("rawFromUser"))
        out = model->getRawRangeFromUser(input);
    else
        out = model->getUserRangeFromRaw(input);
    QCOMPARE(out.indexType, kind);
    QCOMPARE(out.startRow, startRow);
    QCOMPARE(out.startCol, startCol);
    QCOMPARE(out.endRow, endRow);
    QCOMPARE(out.endCol, endCol);
    QCOMPARE(out.type, input.type);
}

void TestTableModelConvert::conversionKeepsTheRestOfTheRange()
{
    Range range(1, 2, 3, 4, 0);
    range.value = QStringLiteral("v");
    range.values = { QStringLiteral("a"), QStringLiteral("b") };
    range.excludedRows = { 2 };
    range.hasMainCell = true;
    range.mainCellRowOffset = 1;
    const Range visible = model->getVisibleRange(range);
    QCOMPARE(visible.value.toString(), QStringLiteral("v"));
    QCOMPARE(visible.values.size(), std::size_t(2));
    // The excluded row is copied as it was, not converted: raw row 2 is hidden here and would
    // otherwise not come back as 2.
    QCOMPARE(visible.excludedRows, std::vector<int>({ 2 }));
    QVERIFY(visible.hasMainCell);
    QCOMPARE(visible.mainCellRowOffset, 1);
    QCOMPARE(visible.type, RangeType::Block);
}

void TestTableModelConvert::unsetKindGivesEmptyRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("unset kind 4") << 4;
    QTest::newRow("pasted kind 3") << 3;
}

void TestTableModelConvert::unsetKindGivesEmptyRange()
{
    QFETCH(int, kind);
    const Range input(2, 2, 3, 3, kind);
    // None of them may throw: they are called from view events.
    for (const Range &out :
         { model->getVisibleRange(input), model->getRawRange(input), model->getUserRange(input) }) {
        // An input with no usable numbering gives an empty range with kind 4, which callers can
        // test for.
        QCOMPARE(out.type, RangeType::None);
        QCOMPARE(out.indexType, 4);
    }
}

void TestTableModelConvert::nearestStart()
{
    // Both start indexes are hidden. The exact form reports -1 for them, while the nearest form
    // steps back to raw row 1 and raw column 0; stepping forward would have given visible row 2.
    const Range input(2, 1, 6, 1, 0);
    const Range exact = model->getVisibleRangeNearest(input, false);
    QCOMPARE(exact.startRow, -1);
    QCOMPARE(exact.startCol, -1);
    const Range nearest = model->getVisibleRangeNearest(input, true);
    QCOMPARE(nearest.startRow, 1);
    QCOMPARE(nearest.startCol, 0);
    QCOMPARE(nearest.endRow, 4);
    QCOMPARE(nearest.indexType, 1);
}

void TestTableModelConvert::vectorsConvertInPlace()
{
    // The two ranges start in different numberings, as each is converted by its own kind. The
    // first goes from raw 3 to visible 2 and back. The second is visible already, so the first
    // call leaves it at 5 and the second turns it into raw 7.
    RangeVector ranges { Range(3, 3, 0), Range(5, 0, 1) };
    // Marker values that no conversion here would produce, to show that these two fields are left
    // alone.
    ranges.lastRow = 41;
    ranges.lastCol = 42;
    model->getVisibleRanges(ranges);
    QCOMPARE(ranges.at(0).startRow, 2);
    QCOMPARE(ranges.at(0).startCol, 2);
    QCOMPARE(ranges.at(1).startRow, 5);
    QCOMPARE(ranges.lastRow, 41);
    QCOMPARE(ranges.lastCol, 42);
    model->getRawRanges(ranges);
    QCOMPARE(ranges.at(0).startRow, 3);
    QCOMPARE(ranges.at(1).startRow, 7);
    QCOMPARE(ranges.at(1).indexType, 0);
}

void TestTableModelConvert::listConversions()
{
    model->rowNumberOffset = 1;
    // Unlike the row offset, so using one in place of the other would give wrong numbers.
    model->colNumberOffset = 10;
    // The result keeps one entry per input, with -1 for the hidden row 2, so positions in the two
    // lists still match.
    QCOMPARE(model->getVisibleRows({ 0, 2, 3, -1 }), std::vector<int>({ 0, -1, 2, -1 }));
    QCOMPARE(model->getVisibleCols({ 0, 1, 2 }), std::vector<int>({ 0, -1, 1 }));
    QCOMPARE(model->getVisibleRowsFromUser({ 1, 4, INT_MIN }), std::vector<int>({ 0, 2, 0 }));
    QCOMPARE(model->getVisibleColsFromUser({ 10, 12 }), std::vector<int>({ 0, 1 }));
    QCOMPARE(model->getRawRows({ 0, 2, 5, -4 }), std::vector<int>({ 0, 3, 7, -1 }));
    QCOMPARE(model->getRawCols({ 1 }), std::vector<int>({ 2 }));
    // Visible row 2 is raw 3 and so user 4; the -1 comes out as INT_MIN.
    QCOMPARE(model->getUserRowsFromVisible({ 0, 2, -1 }), std::vector<int>({ 1, 4, INT_MIN }));
    QCOMPARE(model->getUserColsFromVisible({ 1 }), std::vector<int>({ 12 }));
}

void TestTableModelConvert::nextCellWithData()
{
    // With nothing hidden, raw and visible positions are equal, so the raw start can be compared
    // with a result marked visible.
    model->tableData.hiddenRows.clear();
    model->tableData.hiddenCols.clear();
    Range out;
    QVERIFY(model->nextCellWithData(Range(0, 0, 0), out, 1, 0, 0));
    QCOMPARE(out.indexType, 1);
    QCOMPARE(out.startCol, 0);
    QVERIFY(out.startRow >= 0);
}

// The last header row supplies the names: three header rows mean row 2. With no header row, row 0
// is used all the same.
void TestTableModelConvert::columnNames_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("nameRow");
    QTest::newRow("no header row names from row 0") << 0 << 0;
    QTest::newRow("one header row names from row 0") << 1 << 0;
    QTest::newRow("three header rows name from row 2") << 3 << 2;
}

void TestTableModelConvert::columnNames()
{
    QFETCH(int, headerRows);
    QFETCH(int, nameRow);
    // The fixture hides row 2 and column 1, and this test needs names from both.
    model->tableData.hiddenRows.clear();
    model->tableData.hiddenCols.clear();
    model->visibleHeaderRows = headerRows;
    const QString prefix = QStringLiteral("r%1c").arg(nameRow);
    const QStringList all = model->getAllColumnNames();
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.first(), prefix + QLatin1Char('0'));
    // Names come back in the order asked for, not in column order.
    QCOMPARE(model->getColumnNames({ 4, 1 }), QStringList({ prefix + "4", prefix + "1" }));
    QCOMPARE(model->getColumnName(5), prefix + QLatin1Char('5'));
    QCOMPARE(model->getColumnName(-1), QString());
    QString out = QStringLiteral("kept");
    model->getColumnNameInto(out, -2);
    // For an invalid column this form leaves the string as it was, where getColumnName returns an
    // empty one.
    QCOMPARE(out, QStringLiteral("kept"));
    model->getColumnNameInto(out, 3);
    QCOMPARE(out, prefix + QLatin1Char('3'));
}

void TestTableModelConvert::columnNamesOfEmptyTable()
{
    TableModel empty(true);
    QVERIFY(empty.getAllColumnNames().isEmpty());
    QVERIFY(empty.getColumnNames({ 0, 1 }).isEmpty());
    QCOMPARE(empty.getColumnName(0), QString());
    QString out = QStringLiteral("kept");
    empty.getColumnNameInto(out, 0);
    QCOMPARE(out, QStringLiteral("kept"));
    // More header rows than rows: no name row.
    model->visibleHeaderRows = 30;
    QVERIFY(model->getAllColumnNames().isEmpty());
}

void TestTableModelConvert::columnLabels_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letters start at A whatever the offset")
        << true << int(DOT_DECIMAL) << 5 << 0 << "A";
    QTest::newRow("letters past Z") << true << int(DOT_DECIMAL) << 0 << 26 << "AA";
    // One letter covers 26 columns and two letters 26 * 26 = 676 more, so index 701 is the last
    // before three letters are needed.
    QTest::newRow("letters at 701") << true << int(DOT_DECIMAL) << 0 << 701 << "ZZ";
    // Column 1233 with offset 1 is number 1234, large enough to need a group separator.
    QTest::newRow("comma decimal groups with a point")
        << false << int(COMMA_DECIMAL) << 1 << 1233 << "1.234";
    QTest::newRow("dot decimal groups with a comma")
        << false << int(DOT_DECIMAL) << 1 << 1233 << "1,234";
    QTest::newRow("small numbers have no separator") << false << int(DOT_DECIMAL) << 1 << 4 << "5";
}

void TestTableModelConvert::columnLabels()
{
    QFETCH(bool, letters);
    QFETCH(int, format);
    QFETCH(int, offset);
    QFETCH(int, column);
    QFETCH(QString, expected);

    QByteArray wide;
    // 1300 columns, so that index 1233 exists.
    for (int c = 0; c < 1300; ++c)
        wide += (c ? "," : "") + QByteArray::number(c);
    wide += '\n';
    const QString path = files->write(QStringLiteral("wide.csv"), wide);
    // A model of its own, hiding the member of the same name, so the fixture's hidden column does
    // not affect the labels.
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.columnLetters = letters;
    model.numberFormat = NumberFormatType(format);
    model.colNumberOffset = offset;
    const QStringList labels = model.getColumnLabels();
    QCOMPARE(labels.size(), 1300);
    QCOMPARE(labels.at(column), expected);
}

void TestTableModelConvert::dataIndexesToUser()
{
    // No file is loaded: these conversions need just the offsets, and hidden rows play no part.
    // Row 4 becomes 4 + 1 = 5, and -1 becomes INT_MIN.
    TableModel model(true);
    model.rowNumberOffset = 1;
    model.colNumberOffset = 1;
    QCOMPARE(model.dataRowsToUser({ 0, 4, -1 }), std::vector<int>({ 1, 5, INT_MIN }));
    QCOMPARE(model.dataColsToUser({ 2, -1 }), std::vector<int>({ 3, INT_MIN }));
    // Letters number columns from the data index whatever the first column index says.
    model.columnLetters = true;
    QCOMPARE(model.dataColsToUser({ 2 }), std::vector<int>({ 2 }));
}

QTEST_MAIN(TestTableModelConvert)
#include "tst_tablemodel_convert.moc"
