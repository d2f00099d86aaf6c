/*
 * Checks how text typed into the launcher becomes cells, columns and ranges, along with the
 * quote-aware splitters and the label code beside it. Two small tables are loaded from CSV before
 * each data row: one for the general cases, one with a hidden column whose header twins a visible
 * one. Many tests run in two modes: letters count the visible columns, while numbers count the
 * data columns, hidden ones too. A test sets the mode's offsets on the table, calls a parser and
 * compares its outputs with the row's columns, including what is left after a failure.
 */
#include "launcher/launcherinput.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QFontDatabase>
#include <QLocale>
#include <QtTest>

#include <climits>

namespace {

// "kind:startRow,startCol-endRow,endCol" per range, visible indexes, "max" for an open end.
QString rangesText(const std::vector<Range> &ranges)
{
    // INT_MAX marks an end that stays open, so it is written as a word instead of a number.
    auto end = [](int v) { return v == INT_MAX ? QStringLiteral("max") : QString::number(v); };
    QStringList parts;
    for (const Range &r : ranges) {
        const char kind = r.type == RangeType::Row  ? 'R'
            : r.type == RangeType::Column           ? 'K'
            : r.type == RangeType::Cell             ? 'C'
                                                    : 'B';
        // User row 7 as a whole becomes R:6,0-6,max: visible row 6, from column 0 with an open
        // end.
        parts.append(QStringLiteral("%1:%2,%3-%4,%5")
                         .arg(QChar::fromLatin1(kind), end(r.startRow), end(r.startCol),
                              end(r.endRow), end(r.endCol)));
    }
    return parts.join(u' ');
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a test may change offsets or the
// number format without affecting the next one.
class TestLauncherParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale, so that text formatted with it doesn't follow the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void singleCell_data();
    void singleCell();
    void singleCellWithoutTable();
    void singleColumn_data();
    void singleColumn();
    void columnList_data();
    void columnList();
    void peopleColumnList_data();
    void peopleColumnList();
    void rangeList_data();
    void rangeList();
    void numberedLabelWithCommaDecimalFormat();
    void quoteAwareSearch_data();
    void quoteAwareSearch();
    void spanText_data();
    void spanText();
    void fontFamiliesAnswerWithTheirNames();
    void peopleRanges_data();
    void peopleRanges();
    void commaSplit_data();
    void commaSplit();
    void wordTokens_data();
    void wordTokens();
    void rangeSides_data();
    void rangeSides();

private:
    // Letters name columns from A with no offset; numbers count rows and columns from 1.
    void useVariant(bool letters);
    // Both column list tests feed checkColumnList(), so their rows must have the same columns.
    static void addColumnListColumns();
    // Reads the row's text as a column list over the table, or over no table where the row
    // expects that none is active.
    static void checkColumnList(const TableModel *table);

    // Declared before the models so that it is destroyed after them and the files outlast the
    // tables loaded from them.
    std::unique_ptr<TableDataFixture> files;
    // Seven columns, of which the last is hidden, and 13 lines with the header; init() also puts
    // the main cell at visible (2, 1).
    std::unique_ptr<TableModel> model;
    // Headers "Name", "name", "O'Neil", "A,B" and "Price"; data row 2 and the second column
    // hidden; rows numbered from 1.
    std::unique_ptr<TableModel> people;
};

void TestLauncherParse::init()
{
    files = std::make_unique<TableDataFixture>();
    // Header texts that hold a comma, a hyphen and a doubled quote; two columns share a text
    // that differs only in case; the last column is hidden.
    QByteArray csv = "Name,\"last, name\",first-name,\"say \"\"hi\"\"\",Dup,dup,Hidden\n";
    for (int row = 1; row <= 12; ++row)
        csv += QByteArray::number(row) + ",b,c,d,e,f,g\n";
    const QString path = files->write(QStringLiteral("names.csv"), csv);
    model = std::make_unique<TableModel>(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // The header line is counted as a row, so 12 more make 13. The check comes before any row is
    // hidden.
    QCOMPARE(model->tableData.getVisibleRowCount(), 13);
    // Data row 9 (user row 10) and data column 6 hidden.
    model->tableData.hiddenRows = { 9 };
    // Hidden entries are data indexes. With data row 9 hidden, user row 11 is data row 10 and
    // visible row 9.
    model->tableData.hiddenCols = { 6 };
    model->setMainCell(Range(2, 1, 1));

    QByteArray peopleCsv = "Name,name,O'Neil,\"A,B\",Price\n";
    for (int row = 1; row <= 11; ++row)
        peopleCsv += QByteArray::number(row) + ",b,c,d,e\n";
    people = std::make_unique<TableModel>(true);
    people->loadFile(files->write(QStringLiteral("people.csv"), peopleCsv), false, EDIT,
                     QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    QCOMPARE(people->tableData.getVisibleRowCount(), 12);
    // User row 3 drops out of view, so user row 4 is visible row 2. Hiding data column 1 makes
    // O'Neil visible column 1: B by letter, but 3 by number.
    people->tableData.hiddenRows = { 2 };
    people->tableData.hiddenCols = { 1 };
    people->rowNumberOffset = 1;
    // Visible (3, 1): user row 5, column B.
    people->setMainCell(Range(3, 1, 1));
}

void TestLauncherParse::cleanup()
{
    model.reset();
    people.reset();
    files.reset();
}

void TestLauncherParse::useVariant(bool letters)
{
    // Rows count from 1 in both modes. With letters the column offset is 0, so A is user column 0;
    // with numbers it is 1, so the first column is 1.
    model->rowNumberOffset = 1;
    model->colNumberOffset = letters ? 0 : 1;
}

// A failing row expects -1 for both indexes and an empty feedback. The last column holds the
// error, which can be empty on failure too.
void TestLauncherParse::singleCell_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    // The main cell is visible (2, 1): user row 3, column B or 2. Column 8 is visible 6, past
    // the hidden column.
    QTest::newRow("letters: row then column") << true << " 8a " << 7 << 0 << "Cell A8" << "";
    // Column and row may come in either order and case: both texts give row 8 - 1 = 7 and column
    // 0.
    QTest::newRow("letters: column then row") << true << "A8" << 7 << 0 << "Cell A8" << "";
    // The half that isn't typed comes from the main cell, here column B.
    QTest::newRow("letters: row alone keeps the column") << true << "5" << 4 << 1 << "Cell B5" << "";
    QTest::newRow("letters: column alone keeps the row") << true << "d" << 2 << 3 << "Cell D3" << "";
    QTest::newRow("letters: main cell") << true << "M" << 2 << 1 << "Cell B3" << "";
    // In this parser r before a number is the word for row, not column R, so the column stays B.
    QTest::newRow("letters: r before a row keeps the column") << true << "r7" << 6 << 1 << "Cell B7"
                                                              << "";
    QTest::newRow("letters: quoted name with comma, row after")
        << true << "\"last, name\"5" << 4 << 1 << "Cell B5" << "";
    QTest::newRow("letters: row before a single-quoted name")
        << true << "6'first-name'" << 5 << 2 << "Cell C6" << "";
    // The doubled quote stands for one quote and case is ignored, so this matches the header say
    // "hi" in column D.
    QTest::newRow("letters: doubled quote inside the name")
        << true << "\"SAY \"\"hi\"\"\"" << 2 << 3 << "Cell D3" << "";
    QTest::newRow("letters: other quote is plain text")
        << true << "'say \"hi\"'4" << 3 << 3 << "Cell D4" << "";
    // Data row 10 is visible row 9, since the hidden row above it isn't counted.
    QTest::newRow("letters: below the hidden row")
        << true << "11a" << 9 << 0 << "Cell A11" << "";
    QTest::newRow("letters: hidden row") << true << "10a" << -1 << -1 << ""
                                         << "Row 10 is not valid.";
    // Letters are not held against the column count here; the consumer bounds the cell.
    QTest::newRow("letters: beyond the visible columns") << true << "G2" << 1 << 6 << "Cell G2"
                                                         << "";
    // Names are matched without case, so 'dup' fits both Dup and dup and neither is picked.
    QTest::newRow("letters: two columns of one header text")
        << true << "'dup'" << -1 << -1 << "" << "Column name \"dup\" is duplicated.";
    QTest::newRow("letters: unknown name") << true << "'nobody'" << -1 << -1 << ""
                                           << "Column name \"nobody\" was not found.";
    QTest::newRow("letters: open quote") << true << "'last, name" << -1 << -1 << ""
                                         << "The quoted column name is incomplete.";
    QTest::newRow("letters: infinity") << true << "inf" << -1 << -1 << ""
                                       << "Enter one cell, not an infinity range.";
    QTest::newRow("letters: row infinity") << true << "RINF" << -1 << -1 << ""
                                           << "Enter one cell, not an infinity range.";
    QTest::newRow("letters: empty") << true << "  " << -1 << -1 << "" << "Enter a cell.";
    // A caller has to go by the return value: here the parse fails and the error text is empty.
    QTest::newRow("letters: a range fails without a message") << true << "A1-B2" << -1 << -1 << ""
                                                              << "";
    // Two bare numbers are read as row and column in the numbers mode, not here.
    QTest::newRow("letters: the numbers reading is not tried")
        << true << "25 8" << -1 << -1 << ""
        << "Could not parse \"25 8\" as a cell, row, or column.";

    // Row 25 is data row 24 and visible 23; column 8 is data column 7 and visible 6. The table has
    // just 13 rows, so the parser sets no upper limit.
    QTest::newRow("numbers: row and column by space") << false << "25 8" << 23 << 6
                                                      << "Row 25, Column 8" << "";
    QTest::newRow("numbers: r25c8") << false << "r25c8" << 23 << 6 << "Row 25, Column 8" << "";
    QTest::newRow("numbers: column first") << false << "c8 25" << 23 << 6 << "Row 25, Column 8"
                                           << "";
    QTest::newRow("numbers: row word keeps the column")
        << false << "row25" << 23 << 1 << "Row 25, Column 2" << "";
    // A single number is taken as a row, and the main cell's column 2 is kept.
    QTest::newRow("numbers: bare number is a row") << false << "4" << 3 << 1
                                                   << "Row 4, Column 2" << "";
    QTest::newRow("numbers: column keeps the row") << false << "COL3" << 2 << 2
                                                   << "Row 3, Column 3" << "";
    // 1234 less the offset and the hidden row is 1232. The feedback groups the digits of the typed
    // row.
    QTest::newRow("numbers: thousands separators in feedback")
        << false << "r1234c2" << 1232 << 1 << "Row 1,234, Column 2" << "";
    QTest::newRow("numbers: quoted name") << false << "5\"first-name\"" << 4 << 2
                                          << "Row 5, Column 3" << "";
    QTest::newRow("numbers: hidden row") << false << "r10" << -1 << -1 << ""
                                         << "Row 10 is not valid.";
    QTest::newRow("numbers: hidden column") << false << "r2c7" << -1 << -1 << ""
                                            << "Column 7 is not valid.";
    // The prefixed form r2c7 reports the column; the bare pair fails with no text.
    QTest::newRow("numbers: a bare pair naming the hidden column fails without a message")
        << false << "5 7" << -1 << -1 << ""
        << "";
    // Column 0 less the offset is -1, before the first data column.
    QTest::newRow("numbers: column zero is before the first") << false << "c0" << -1 << -1
                                                              << "" << "Column 0 is not valid.";
    QTest::newRow("numbers: infinity") << false << "inf" << -1 << -1 << ""
                                       << "Enter one cell, not an infinity range.";
    QTest::newRow("numbers: letters are no cell")
        << false << "A8" << -1 << -1 << ""
        << "Could not parse \"A8\" as a cell, row, or column.";
}

void TestLauncherParse::singleCell()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    useVariant(letters);
    // Starting values that no row expects show that the parser writes every output, also when it
    // fails.
    int row = 99;
    int col = 99;
    QString feedback = QStringLiteral("old");
    QString error = QStringLiteral("old");
    const bool ok
        = parseLauncherSingleCellInput(text, model.get(), letters, row, col, feedback, error);
    QTEST(error, "error");
    // A valid result never has a negative row, so the row alone tells success from failure.
    QCOMPARE(ok, row >= 0);
    QTEST(row, "row");
    QTEST(col, "col");
    QTEST(feedback, "feedback");
}

void TestLauncherParse::singleCellWithoutTable()
{
    int row = 5;
    int col = 5;
    QString feedback;
    QString error;
    // With no table the indexes become -1 instead of keeping the caller's 5.
    QVERIFY(!parseLauncherSingleCellInput(QStringLiteral("A1"), nullptr, true, row, col,
                                          feedback, error));
    QCOMPARE(error, QStringLiteral("No table is active."));
    QCOMPARE(row, -1);
    QCOMPARE(col, -1);
}

// A failure gives INT_MIN as the user column: 0 is column A when letters are used, so it can't
// mark a failure. The visible index uses -1.
void TestLauncherParse::singleColumn_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("colUser");
    QTest::addColumn<int>("colVisible");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");

    QTest::newRow("letters: lower case") << true << "a" << 0 << 0 << "Column A" << "";
    // The hyphen is inside quotes, so it doesn't make the text a range.
    QTest::newRow("letters: hyphen in a quoted name")
        << true << "\"First-Name\"" << 2 << 2 << "Column C" << "";
    QTest::newRow("letters: range") << true << "A-C" << INT_MIN << -1 << ""
                                    << "Enter one column, not a range.";
    QTest::newRow("letters: cell is no column") << true << "a1" << INT_MIN << -1 << ""
                                                << "Enter a column letter or a quoted column name.";
    QTest::newRow("letters: two quoted names") << true << "'Name' 'Dup'" << INT_MIN << -1 << ""
                                               << "Use one quoted column name.";
    // G is refused here, while the cell parser lets G2 through and leaves the limit to its caller.
    QTest::newRow("letters: hidden column") << true << "G" << INT_MIN << -1 << ""
                                            << "Column G is not valid.";
    QTest::newRow("letters: duplicate header") << true << "'DUP'" << INT_MIN << -1 << ""
                                               << "Column name \"DUP\" is duplicated.";
    QTest::newRow("letters: unknown name") << true << "'nobody'" << INT_MIN << -1 << ""
                                           << "Column name \"nobody\" was not found.";
    QTest::newRow("letters: empty") << true << "" << INT_MIN << -1 << "" << "Enter a column.";
    QTest::newRow("letters: no table") << true << "A" << INT_MIN << -1 << ""
                                       << "No table is active.";
    // The user number 3 keeps its offset; the visible index is 2.
    QTest::newRow("numbers: bare number") << false << "3" << 3 << 2 << "Column 3" << "";
    QTest::newRow("numbers: prefix") << false << "col2" << 2 << 1 << "Column 2" << "";
    QTest::newRow("numbers: quoted name") << false << "'last, name'" << 2 << 1 << "Column 2"
                                          << "";
    QTest::newRow("numbers: hidden column") << false << "c7" << INT_MIN << -1 << ""
                                            << "Column 7 is not valid.";
    QTest::newRow("numbers: range") << false << "3-5" << INT_MIN << -1 << ""
                                    << "Enter one column, not a range.";
    QTest::newRow("numbers: word") << false << "abc" << INT_MIN << -1 << ""
                                   << "Enter a column number or a quoted column name.";
}

void TestLauncherParse::singleColumn()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    useVariant(letters);
    // The expected error picks the table: the row for "No table is active." gets none.
    const TableModel *table
        = error == QStringLiteral("No table is active.") ? nullptr : model.get();
    int colUser = 99;
    int colVisible = 99;
    QString feedback = QStringLiteral("old");
    QString actualError = QStringLiteral("old");
    const bool ok = parseLauncherSingleColumnInput(text, table, letters, colUser, colVisible,
                                                   feedback, actualError);
    QCOMPARE(actualError, error);
    // Unlike the cell and column list parsers, a failure here comes with a message in every row.
    QCOMPARE(ok, error.isEmpty());
    QTEST(colUser, "colUser");
    QTEST(colVisible, "colVisible");
    QTEST(feedback, "feedback");
}

void TestLauncherParse::addColumnListColumns()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("cols");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("error");
}

// The expected columns are user numbers, not visible indexes: A is 0 with letters, and the first
// column is 1 with numbers. A failure leaves the list empty.
void TestLauncherParse::columnList_data()
{
    addColumnListColumns();

    QTest::newRow("letters: span and single") << true << "A-C, E" << std::vector<int> { 0, 1, 2, 4 }
                                              << "Columns A-C, E" << "";
    // A span runs upwards whichever end is typed first: D and B give 1, 2, 3.
    QTest::newRow("letters: reversed span from a quoted name")
        << true << "D-'last, name'" << std::vector<int> { 1, 2, 3 } << "Columns B-D" << "";
    // With the offset at 0 a plain 2 is the third data column, C.
    QTest::newRow("letters: plain integer is a column number")
        << true << "2" << std::vector<int> { 2 } << "Column C" << "";
    // A plain 6 names data column 6, the hidden one.
    QTest::newRow("letters: plain integer of a hidden column")
        << true << "6" << std::vector<int> {} << "" << "Column 6 is not valid.";
    QTest::newRow("letters: empty item") << true << "A,,B" << std::vector<int> {} << ""
                                         << "There is an empty column between commas.";
    QTest::newRow("letters: trailing comma") << true << "A," << std::vector<int> {} << ""
                                             << "There is an empty column between commas.";
    // Another failure without text; the empty list and the return value show it.
    QTest::newRow("letters: open span fails without a message")
        << true << "A-" << std::vector<int> {} << ""
        << "";
    // The open quote swallows the comma, so the text is reported as a whole instead of being
    // split.
    QTest::newRow("letters: open quote") << true << "'Name, A" << std::vector<int> {} << ""
                                         << "The quoted column name is incomplete.";
    QTest::newRow("letters: empty") << true << " " << std::vector<int> {} << ""
                                    << "Enter one or more columns.";
    QTest::newRow("numbers: span and single") << false << "1-3, 5" << std::vector<int> { 1, 2, 3, 5 }
                                              << "Columns 1-3, 5" << "";
    QTest::newRow("numbers: leading comma") << false << ",1" << std::vector<int> {} << ""
                                            << "There is an empty column between commas.";
    // The list keeps the typed order 5, 1, 3, while the feedback is sorted and would join
    // neighbours into spans.
    QTest::newRow("numbers: blank-separated columns in typed order")
        << false << "c5 c1 c3" << std::vector<int> { 5, 1, 3 } << "Columns 1, 3, 5"
        << "";
    QTest::newRow("numbers: unknown quoted name")
        << false << "'nobody'" << std::vector<int> {} << ""
        << "Column name \"nobody\" was not found.";
    QTest::newRow("numbers: names with commas")
        << false << "\"last, name\", 'Name'" << std::vector<int> { 2, 1 } << "Columns 1-2" << "";
    QTest::newRow("numbers: no table") << false << "1" << std::vector<int> {} << ""
                                       << "No table is active.";
}

void TestLauncherParse::columnList()
{
    QFETCH(bool, letters);
    useVariant(letters);
    checkColumnList(model.get());
}

void TestLauncherParse::peopleColumnList_data()
{
    addColumnListColumns();

    // Visible columns Name, O'Neil, "A,B" and Price; numbered columns count from 1, so 2 is the
    // hidden one.
    QTest::newRow("span takes the hidden column between its ends")
        << false << "1-4" << std::vector<int> { 1, 2, 3, 4 } << "Columns 1-4"
        << "";
    // If hidden headers took part, this would be a duplicate, as 'dup' is in the other table. The
    // 1 in the result is Name.
    QTest::newRow("name differing in case; the hidden twin is not looked at")
        << false << "'Price' \"name\"" << std::vector<int> { 5, 1 } << "Columns 1, 5"
        << "";
    // The feedback merges the repeated 4, the list doesn't: 4, 3, 4 reads as Columns 3-4.
    QTest::newRow("a column named twice stays twice")
        << false << "'A,B', 'O''Neil', 'A,B'" << std::vector<int> { 4, 3, 4 } << "Columns 3-4"
        << "";
}

void TestLauncherParse::peopleColumnList()
{
    QFETCH(bool, letters);
    people->colNumberOffset = letters ? 0 : 1;
    // The table's own letter setting is kept in step with the argument given to the parser.
    people->columnLetters = letters;
    checkColumnList(people.get());
}

void TestLauncherParse::checkColumnList(const TableModel *table)
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(QString, error);
    if (error == QStringLiteral("No table is active."))
        table = nullptr;
    // A leftover 42 would show that a failing parse doesn't clear the list.
    std::vector<int> cols { 42 };
    QString feedback = QStringLiteral("old");
    QString actualError;
    const bool ok
        = parseLauncherColumnListInput(text, table, letters, cols, feedback, actualError);
    QCOMPARE(actualError, error);
    // Some failures have no message, so success is tied to a non-empty list instead of an empty
    // error.
    QCOMPARE(ok, !cols.empty());
    QTEST(cols, "cols");
    QTEST(feedback, "feedback");
}

// Ranges use the form of rangesText(). The anchor is the main cell that the result proposes, and
// is left empty for a failing row.
void TestLauncherParse::rangeList_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("error");

    // Main cell (2, 1). User row n is visible row n - 1 up to row 9, n - 2 below the hidden
    // row 10. A row or column range holds one line, so a span of several comes back as the
    // block of those lines (B), which a selection keeps whole.
    QTest::newRow("letters: two numbers are rows")
        << true << "7 25" << "B:6,0-23,max" << "C:6,0-6,0" << "Rows 7-25" << "";
    // Separated by a hyphen or by a space, two numbers are a span of rows: 3-9 is visible 2 to 8
    // with open columns.
    QTest::newRow("letters: rows between two numbers")
        << true << "3-9" << "B:2,0-8,max" << "C:2,0-2,0" << "Rows 3-9" << "";
    QTest::newRow("letters: duplicated header with a row")
        << true << "'dup' 5" << "" << "" << ""
        << "Invalid range \"'dup' 5\": Column name \"dup\" is duplicated.";
    QTest::newRow("letters: row word") << true << "row 7" << "R:6,0-6,max" << "C:6,0-6,0"
                                       << "Row 7" << "";
    QTest::newRow("letters: r7 is a row") << true << "r7" << "R:6,0-6,max" << "C:6,0-6,0"
                                          << "Row 7" << "";
    // Before the number r is the row word; after it, R is a column letter, the 18th and so index
    // 17.
    QTest::newRow("letters: 7r is the cell of column R") << true << "7r" << "C:6,17-6,17"
                                                         << "C:6,17-6,17" << "Cell R7" << "";
    QTest::newRow("letters: cell block from its corners")
        << true << "A7-C9" << "B:6,0-8,2" << "C:6,0-6,0" << "Rows 7-9, Columns A-C" << "";
    // The corners are sorted into rows 2 to 5 and columns B to D. The anchor is the top left cell
    // B2, which neither typed corner names.
    QTest::newRow("letters: corners in any order keep the first as anchor")
        << true << "B5 - D2" << "B:1,1-4,3" << "C:1,1-1,1" << "Rows 2-5, Columns B-D" << "";
    QTest::newRow("letters: row span and column span")
        << true << "3-7 B-E" << "B:2,1-6,4" << "C:2,1-2,1" << "Rows 3-7, Columns B-E" << "";
    // Items turn into ranges in typed order, and the first one gives the anchor. Row 12 lies below
    // the hidden row, hence visible 10.
    QTest::newRow("letters: several items")
        << true << "A7, 12, C-E" << "C:6,0-6,0 R:10,0-10,max B:0,2-max,4" << "C:6,0-6,0"
        << "Cell A7; Row 12; Columns C-E" << "";
    // From the main cell, inf opens both directions, rinf just the rows and cinf just the columns.
    QTest::newRow("letters: main cell to infinity")
        << true << "m-inf" << "B:2,1-max,max" << "C:2,1-2,1" << "Rows 3-inf, Columns B-inf" << "";
    QTest::newRow("letters: rows to infinity") << true << "5-inf" << "B:4,0-max,max"
                                               << "C:4,0-4,0" << "Rows 5-inf" << "";
    QTest::newRow("letters: columns to infinity") << true << "B-cinf" << "B:0,1-max,max"
                                                  << "C:0,1-0,1" << "Columns B-inf" << "";
    // An infinity token has no start of its own, so alone it gives no range.
    QTest::newRow("letters: lone infinity") << true << "INF" << "" << "" << ""
        << "Invalid range \"INF\": A lone infinity token needs a finite start.";
    // The column stays fixed at 1 while the rows run on, so this is a column range that starts at
    // visible row 2 rather than at the top.
    QTest::newRow("letters: main cell down") << true << "m rinf" << "K:2,1-max,1"
                                             << "C:2,1-2,1" << "Rows 3-inf, Column B" << "";
    QTest::newRow("letters: quoted name with a comma")
        << true << "'last, name'5" << "C:4,1-4,1" << "C:4,1-4,1" << "Cell B5" << "";
    QTest::newRow("letters: empty") << true << "" << "" << "" << "" << "Enter a range.";
    // Parsing stops at the empty item. What came before stays in the result with its feedback,
    // though ok is false.
    QTest::newRow("letters: empty item keeps the ranges before it")
        << true << "A7,,B" << "C:6,0-6,0" << "" << "Cell A7"
                                         << "There is an empty range between commas.";
    // The finite side is the start even when infinity is typed first.
    QTest::newRow("letters: infinity first") << true << "inf-5" << "B:4,0-max,max"
                                             << "C:4,0-4,0" << "Rows 5-inf" << "";
    QTest::newRow("letters: two infinities") << true << "inf-rinf" << "" << "" << ""
                                             << "Invalid range \"inf-rinf\": A range needs a finite start.";
    QTest::newRow("letters: row to column") << true << "7-B" << "" << "" << ""
                                            << "Invalid range \"7-B\": Row-to-column ranges are not supported.";
    // Paired with a row, a cell counts by its row alone, and column A is dropped.
    QTest::newRow("letters: cell to row gives the rows") << true << "A7-3" << "B:2,0-6,max"
                                                         << "C:2,0-2,0" << "Rows 3-7" << "";
    // Two spans must cross: one of rows, one of columns.
    QTest::newRow("letters: two row spans") << true << "3-7 5-9" << "" << "" << ""
                                            << "Invalid range \"3-7 5-9\": Use one row range and one column range.";
    QTest::newRow("letters: open end") << true << "3-" << "" << "" << ""
                                       << "Invalid range \"3-\": Use one cell, row, or column, or two of them separated by a space or '-'.";
    QTest::newRow("letters: three parts") << true << "A1 B2 C3" << "" << "" << ""
                                          << "Invalid range \"A1 B2 C3\": Use one cell, row, or column, or two of them separated by a space or '-'.";
    QTest::newRow("letters: hidden row") << true << "10" << "" << "" << ""
                                         << "Invalid range \"10\": Row 10 is not valid.";
    QTest::newRow("numbers: two numbers are rows")
        << false << "7 25" << "B:6,0-23,max" << "C:6,0-6,0" << "Rows 7-25" << "";
    QTest::newRow("numbers: r7 is a row") << false << "r7" << "R:6,0-6,max" << "C:6,0-6,0"
                                          << "Row 7" << "";
    QTest::newRow("numbers: columns") << false << "c3-c5" << "B:0,2-max,4" << "C:0,2-0,2"
                                      << "Columns 3-5" << "";
    QTest::newRow("numbers: column span") << false << "3-7 c2-c5" << "B:2,1-6,4" << "C:2,1-2,1"
                                          << "Rows 3-7, Columns 2-5" << "";
    // Without a c in front, 5 is a row in this mode, so the two sides don't match.
    QTest::newRow("numbers: a bare end after a column is a row")
        << false << "c2-5" << "" << "" << ""
        << "Invalid range \"c2-5\": Row-to-column ranges are not supported.";
    QTest::newRow("numbers: block") << false << "r7c3-r9c5" << "B:6,2-8,4" << "C:6,2-6,2"
                                    << "Rows 7-9, Columns 3-5" << "";
    QTest::newRow("numbers: columns to infinity") << false << "c3-cinf" << "B:0,2-max,max"
                                                  << "C:0,2-0,2" << "Columns 3-inf" << "";
}

void TestLauncherParse::rangeList()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    useVariant(letters);
    const LauncherRangeParseResult result
        = parseLauncherRangeListInput(text, letters, model.get(), model->mainCell);
    // The error is compared first, so a row that fails to parse shows the parser's message in the
    // report.
    QTEST(result.errorText, "error");
    QCOMPARE(result.ok, result.errorText.isEmpty());
    QTEST(rangesText(result.ranges), "ranges");
    // The anchor has a meaning just when the parse succeeded, so it isn't looked at otherwise.
    QTEST(result.ok ? rangesText({ result.mainCell }) : QString(), "anchor");
    QTEST(result.feedbackText, "description");
}

void TestLauncherParse::numberedLabelWithCommaDecimalFormat()
{
    useVariant(false);
    // This format groups thousands with a dot, so 1234 reads 1.234.
    model->numberFormat = COMMA_DECIMAL;
    QString feedback;
    QString error;
    int row = -1;
    int col = -1;
    QVERIFY(parseLauncherSingleCellInput(QStringLiteral("r1234 c2"), model.get(), false, row, col,
                                         feedback, error));
    QCOMPARE(feedback, QStringLiteral("Row 1.234, Column 2"));
    // Visible row 1232 plus the offset and the hidden row gives 1234.
    QCOMPARE(spanToText(1232, INT_MAX, true, false, model.get()), QStringLiteral("1.234-inf"));
}

// The index is that of the first match outside a quoted run, or -1.
void TestLauncherParse::quoteAwareSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<int>("index");

    QTest::newRow("plain") << "a,b" << QChar(u',') << 1;
    QTest::newRow("inside double quotes") << "\"a,b\",c" << QChar(u',') << 5;
    // The doubled quote at 2 and 3 doesn't end the run, which closes at 6, so the comma at 4 is
    // skipped and the one at 7 found.
    QTest::newRow("doubled quote stays inside") << "\"a\"\",b\",c" << QChar(u',') << 7;
    // An apostrophe between double quotes opens nothing; otherwise the hyphen at 7 would be
    // hidden.
    QTest::newRow("other quote is text") << "\"it's,\"-x" << QChar(u'-') << 7;
    QTest::newRow("single quotes") << "'a-b'-c" << QChar(u'-') << 5;
    // A run that isn't closed reaches to the end of the text.
    QTest::newRow("open run hides the rest") << "'a,b" << QChar(u',') << -1;
    QTest::newRow("absent") << "abc" << QChar(u',') << -1;
}

void TestLauncherParse::quoteAwareSearch()
{
    QFETCH(QString, text);
    QFETCH(QChar, ch);
    QTEST(indexOfOutsideQuotes(text, ch), "index");
}

void TestLauncherParse::spanText_data()
{
    QTest::addColumn<bool>("isRow");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("text");

    // Visible 8 and 9 are user rows 9 and 11; the text names the ends and leaves the hidden row 10
    // unmentioned.
    QTest::newRow("rows skip the hidden one") << true << true << 8 << 9 << "9-11";
    QTest::newRow("row to infinity") << true << false << 4 << INT_MAX << "5-inf";
    QTest::newRow("one letter column") << false << true << 2 << 2 << "C";
    QTest::newRow("letter columns to infinity") << false << true << 0 << INT_MAX << "A-inf";
    QTest::newRow("numbered columns") << false << false << 0 << 3 << "1-4";
    QTest::newRow("thousands") << true << false << 1232 << 1232 << "1,234";
}

void TestLauncherParse::spanText()
{
    QFETCH(bool, isRow);
    QFETCH(bool, letters);
    QFETCH(int, first);
    QFETCH(int, last);
    useVariant(letters);
    QTEST(spanToText(first, last, isRow, letters, model.get()), "text");
}

void TestLauncherParse::fontFamiliesAnswerWithTheirNames()
{
    const std::vector<OptionData> options = fontFamilyOptions();
    const QStringList families = QFontDatabase::families();
    // std::vector and QStringList count in different types, and QCOMPARE needs both sides to have
    // the same one.
    QCOMPARE(qsizetype(options.size()), families.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        QCOMPARE(options[i].text, families.at(qsizetype(i)));
        QVERIFY(options[i].response.isEmpty());
    }
}

void TestLauncherParse::peopleRanges_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("error");

    // User row n is visible row n - 1 for rows 1 and 2 and n - 2 from row 4 on; visible columns
    // are Name, O'Neil, "A,B" and Price; numbered columns count from 1, so 2 is the hidden one.
    const QString defaultReason
        = QStringLiteral("Use one cell, row, or column, or two of them separated by a space or '-'.");
    QTest::newRow("a8") << true << "a8" << "C:6,0-6,0" << "C:6,0-6,0" << "Cell A8" << "";
    QTest::newRow("8A") << true << "8A" << "C:6,0-6,0" << "C:6,0-6,0" << "Cell A8" << "";
    QTest::newRow("trailing blanks") << true << "A8  " << "C:6,0-6,0" << "C:6,0-6,0"
                                     << "Cell A8" << "";
    QTest::newRow("M is the main cell") << true << "M" << "C:3,1-3,1" << "C:3,1-3,1" << "Cell B5"
                                        << "";
    QTest::newRow("lone INF") << true << "INF" << "" << "" << ""
                              << "Invalid range \"INF\": A lone infinity token needs a finite start.";
    QTest::newRow("lone Rinf") << true << "Rinf" << "" << "" << ""
                               << "Invalid range \"Rinf\": A lone infinity token needs a finite start.";
    QTest::newRow("lone inf") << false << "inf" << "" << "" << ""
                              << "Invalid range \"inf\": A lone infinity token needs a finite start.";
    QTest::newRow("m inf") << true << "m inf" << "B:3,1-max,max" << "C:3,1-3,1"
                           << "Rows 5-inf, Columns B-inf" << "";
    QTest::newRow("m cinf") << true << "m cinf" << "R:3,1-3,max" << "C:3,1-3,1"
                            << "Row 5, Columns B-inf" << "";
    // With a typed cell rinf widens to whole rows and column B is lost, while m rinf keeps its
    // column.
    QTest::newRow("cell rinf gives whole rows") << true << "B4 rinf" << "B:2,0-max,max"
                                                << "C:2,0-2,0" << "Rows 4-inf" << "";
    // A row already takes in the columns, so cinf adds nothing; the same holds for a column and
    // rinf.
    QTest::newRow("row cinf is that row") << true << "4-cinf" << "R:2,0-2,max" << "C:2,0-2,0"
                                          << "Row 4" << "";
    QTest::newRow("column rinf is that column") << true << "C-rinf" << "K:0,2-max,2"
                                                << "C:0,2-0,2" << "Column C" << "";
    // Typed downwards, the rows are sorted: user 4 is visible 2 and user 6 is visible 4.
    QTest::newRow("numbers: 6 4 is rows 4 to 6") << false << "6 4" << "B:2,0-4,max"
                                                 << "C:2,0-2,0" << "Rows 4-6" << "";
    QTest::newRow("numbers: 5 3 runs into the hidden row")
        << false << "5 3" << "" << "" << "" << "Invalid range \"5 3\": Row 3 is not valid.";
    // O'Neil is data column 2 but visible column 1, as the one before it is hidden.
    QTest::newRow("doubled apostrophe inside apostrophes")
        << true << "'O''Neil'" << "K:0,1-max,1" << "C:0,1-0,1" << "Column B" << "";
    QTest::newRow("comma inside quotes") << true << "\"A,B\", 'price'"
                                         << "K:0,2-max,2 K:0,3-max,3" << "C:0,2-0,2"
                                         << "Column C; Column D" << "";
    QTest::newRow("name differing in case; the hidden twin is not looked at")
        << true << "'NAME'" << "K:0,0-max,0" << "C:0,0-0,0" << "Column A" << "";
    QTest::newRow("quoted name with a row") << true << "'Price' 4" << "C:2,3-2,3" << "C:2,3-2,3"
                                            << "Cell D4" << "";
    // The range holds visible column 3, the feedback shows number 5: the number counts the hidden
    // column and starts from 1.
    QTest::newRow("row then quoted name") << false << "4 \"price\"" << "C:2,3-2,3"
                                          << "C:2,3-2,3" << "Row 4, Column 5" << "";
    // Names sort like letters: Price and Name become visible 0 to 3.
    QTest::newRow("two quoted names are a column span")
        << true << "'Price' 'Name'" << "B:0,0-max,3" << "C:0,0-0,0" << "Columns A-D" << "";
    // Alone, an unknown name gets the general message; in a pair the missing column is named.
    QTest::newRow("unknown name alone") << true << "'Nobody'" << "" << "" << ""
                                        << "Invalid range \"'Nobody'\": " + defaultReason;
    QTest::newRow("unknown name in a pair") << true << "'Nobody'-4" << "" << "" << ""
        << "Invalid range \"'Nobody'-4\": Column name \"Nobody\" was not found.";
    // A quoted column joined to a row gives their cell, while a letter in the same place, as in
    // 4-D, is refused.
    QTest::newRow("row to quoted column is the cell") << true << "4-'Price'" << "C:2,3-2,3"
                                                      << "C:2,3-2,3" << "Cell D4" << "";
    QTest::newRow("row to letter column") << true << "4-D" << "" << "" << ""
        << "Invalid range \"4-D\": Row-to-column ranges are not supported.";
    QTest::newRow("r7 is a row") << true << "r7" << "R:5,0-5,max" << "C:5,0-5,0" << "Row 7" << "";
    // Here col is no prefix but three letters: C, O, L are 3, 15, 12, so 3 * 676 + 15 * 26 + 12 =
    // 2430, index 2429.
    QTest::newRow("col8 is the cell of column COL") << true << "col8" << "C:6,2429-6,2429"
                                                    << "C:6,2429-6,2429" << "Cell COL8" << "";
    // Data column 7 less the hidden one is visible 6. The table has five columns, so the number
    // isn't checked against them.
    QTest::newRow("numbers: col8 is column 8") << false << "col8" << "K:0,6-max,6" << "C:0,6-0,6"
                                               << "Column 8" << "";
    QTest::newRow("numbers: hidden column") << false << "c2" << "" << "" << ""
                                            << "Invalid range \"c2\": Column 2 is not valid.";
    QTest::newRow("numbers: cell") << false << "r4 c5" << "C:2,3-2,3" << "C:2,3-2,3"
                                   << "Row 4, Column 5" << "";
    QTest::newRow("numbers: row below the first") << false << "0" << "" << "" << ""
                                                  << "Invalid range \"0\": Row 0 is not valid.";
    // 99 less the offset and the hidden row is 97, far past the 12 rows; the parser doesn't bound
    // it.
    QTest::newRow("row beyond the table passes") << true << "99" << "R:97,0-97,max"
                                                 << "C:97,0-97,0" << "Row 99" << "";
    QTest::newRow("hidden row") << true << "3" << "" << "" << ""
                                << "Invalid range \"3\": Row 3 is not valid.";
    QTest::newRow("colon joins corners") << true << "A5:C7" << "B:3,0-5,2" << "C:3,0-3,0"
                                         << "Rows 5-7, Columns A-C" << "";
    QTest::newRow("empty item between commas")
        << true << "A1,,B1" << "C:0,0-0,0" << "" << "Cell A1"
        << "There is an empty range between commas.";
    QTest::newRow("third item fails, two kept") << true << "A1, B2, 3" << "C:0,0-0,0 C:1,1-1,1"
                                                << "" << "Cell A1; Cell B2"
                                                << "Invalid range \"3\": Row 3 is not valid.";
    // User row 5 is visible 3, so the span covers four visible rows while the feedback still says
    // 1-5. The order of the two spans doesn't matter.
    QTest::newRow("1-5 B-D") << true << "1-5 B-D" << "B:0,1-3,3" << "C:0,1-0,1"
                             << "Rows 1-5, Columns B-D" << "";
    QTest::newRow("B-D 1-5") << true << "B-D 1-5" << "B:0,1-3,3" << "C:0,1-0,1"
                             << "Rows 1-5, Columns B-D" << "";
    QTest::newRow("two row spans") << true << "1-5 4-9" << "" << "" << ""
        << "Invalid range \"1-5 4-9\": Use one row range and one column range.";
    // The open quote is reported without the "Invalid range" prefix that a failing item gets.
    QTest::newRow("open quote") << true << "'Price" << "" << "" << ""
                                << "The quoted column name is incomplete.";
    QTest::newRow("three words") << true << "A1 B2 C3" << "" << "" << ""
                                 << "Invalid range \"A1 B2 C3\": " + defaultReason;
}

void TestLauncherParse::peopleRanges()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    // Set here because the mode is part of the data; the row offset and the main cell come from
    // init().
    people->colNumberOffset = letters ? 0 : 1;
    people->columnLetters = letters;
    const LauncherRangeParseResult result
        = parseLauncherRangeListInput(text, letters, people.get(), people->mainCell);
    QTEST(result.errorText, "error");
    QCOMPARE(result.ok, result.errorText.isEmpty());
    QTEST(rangesText(result.ranges), "ranges");
    QTEST(result.ok ? rangesText({ result.mainCell }) : QString(), "anchor");
    QTEST(result.feedbackText, "description");
}

// Parts are neither trimmed nor unquoted, and empty ones are kept, so a caller can see an empty
// item between commas.
void TestLauncherParse::commaSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("error");

    QTest::newRow("plain") << "a, b" << QStringList { "a", " b" } << "";
    QTest::newRow("leading comma gives an empty part") << ",a" << QStringList { "", "a" } << "";
    QTest::newRow("trailing comma gives an empty part") << "a," << QStringList { "a", "" } << "";
    QTest::newRow("comma inside quotes, quotes kept")
        << "'a,b',c" << QStringList { "'a,b'", "c" } << "";
    QTest::newRow("doubled quote stays inside") << "\"a\"\",b\",c"
                                                << QStringList { "\"a\"\",b\"", "c" } << "";
    // Even empty text yields one part, so the list isn't empty after success.
    QTest::newRow("empty text is one empty part") << "" << QStringList { "" } << "";
    // On failure the part found so far is still in the list, with its open quote.
    QTest::newRow("open quote") << "'a,b" << QStringList { "'a,b" }
                                << "The quoted column name is incomplete.";
}

void TestLauncherParse::commaSplit()
{
    QFETCH(QString, text);
    // Must be gone afterwards: the splitter replaces the list instead of appending to it.
    QStringList parts { QStringLiteral("stale") };
    QString error;
    const bool ok = splitOutsideQuotes(text, parts, error);
    QTEST(error, "error");
    QCOMPARE(ok, error.isEmpty());
    QTEST(parts, "parts");
}

void TestLauncherParse::wordTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<QString>("error");

    // Each token as raw|value|quoted.
    QTest::newRow("blanks separate") << "  a   b " << "a|a|0 b|b|0" << "";
    // A quote starts a new word even without a blank before it.
    QTest::newRow("x before a quoted name is two tokens") << "x\"Name\""
                                                          << "x|x|0 \"Name\"|Name|1" << "";
    QTest::newRow("doubled apostrophe") << "'O''Neil' 5" << "'O''Neil'|O'Neil|1 5|5|0" << "";
    QTest::newRow("other quote is plain text") << "\"it's\"" << "\"it's\"|it's|1" << "";
    // The first quote opens, the next two are one literal quote, and the last closes, so the value
    // is a quote followed by a.
    QTest::newRow("doubled opening quote first") << "\"\"\"a\"" << "\"\"\"a\"|\"a|1" << "";
    // The quoted flag sets an empty name apart from no word at all; its value is empty.
    QTest::newRow("empty quotes are a token") << "'' 4" << "''||1 4|4|0" << "";
    QTest::newRow("blank inside quotes") << "'last name'" << "'last name'|last name|1" << "";
    QTest::newRow("only blanks") << "   " << "" << "";
    QTest::newRow("open quote") << "a 'b c" << "" << "The quoted column name is incomplete.";
}

void TestLauncherParse::wordTokens()
{
    QFETCH(QString, text);
    // The list starts with a stale word that a successful call must replace. After a failure its
    // contents are left unchecked.
    std::vector<QuotedWord> words { QuotedWord { QStringLiteral("stale"), {}, false } };
    QString error;
    const bool ok = tokenizeQuotedWords(text, words, error);
    QTEST(error, "error");
    QCOMPARE(ok, error.isEmpty());
    QStringList tokens;
    for (const QuotedWord &word : words)
        tokens << QStringLiteral("%1|%2|%3").arg(word.raw, word.value).arg(word.quoted ? 1 : 0);
    if (ok)
        QTEST(tokens.join(u' '), "tokens");
}

// Both sides come back trimmed and with their quotes. A false result may still have filled one of
// them.
void TestLauncherParse::rangeSides_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("error");

    QTest::newRow("hyphen, trimmed") << " A1 - B2 " << true << "A1" << "B2" << "";
    // The colon takes precedence, and the hyphen then stays part of the left side.
    QTest::newRow("colon before hyphen") << "1-2:3" << true << "1-2" << "3" << "";
    QTest::newRow("hyphen inside quotes") << "'a-b'-c" << true << "'a-b'" << "c" << "";
    // With neither sign outside quotes, exactly two words make the sides.
    QTest::newRow("two words") << "5 3" << true << "5" << "3" << "";
    QTest::newRow("quoted word and number") << "'x y' 4" << true << "'x y'" << "4" << "";
    QTest::newRow("three words") << "A1 B2 C3" << false << "" << "" << "";
    // The call fails for the missing left side but still hands back the right one.
    QTest::newRow("empty left side") << "-5" << false << "" << "5" << "";
    QTest::newRow("empty right side") << "A-" << false << "A" << "" << "";
    QTest::newRow("empty") << "  " << false << "" << "" << "";
    QTest::newRow("open quote") << "'x 4" << false << "" << ""
                                << "The quoted column name is incomplete.";
}

void TestLauncherParse::rangeSides()
{
    QFETCH(QString, text);
    QString left;
    QString right;
    QString error;
    // An empty error with a false result means the text just isn't a pair; an open quote has its
    // own message.
    QTEST(splitRangeSides(text, left, right, &error), "ok");
    QTEST(left, "left");
    QTEST(right, "right");
    QTEST(error, "error");
    // The error pointer may be null; the failure then shows in the return value alone.
    QVERIFY(!splitRangeSides(QStringLiteral("'x 4"), left, right, nullptr));
}

QTEST_MAIN(TestLauncherParse)
#include "tst_launcher_parse.moc"
