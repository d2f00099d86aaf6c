// Which written names reach which raw column: header texts, identifier forms, positional names
// and the names that two columns share.

#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfiltermodelsource.h"
#include "support/sqlfiltergrid.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QtTest>

#include <climits>

namespace {

// Both markers are negative, so neither can equal a raw column index, which counts from 0, and one
// int can carry all three outcomes of a lookup.
constexpr int unknown = -1;
constexpr int ambiguous = -2;

// The raw column a name reaches, or unknown, or ambiguous, looked up as the parser does.
int reach(const SqlFilterColumnMap &map, const QString &written)
{
    // The map's keys are stored in normalized form, so the written name has to go through the same
    // normalization: "ORDER   TOTAL" becomes "order total" before it is looked up.
    const QString key = normalizeSqlFilterName(written);
    // Ambiguity is asked first, so a name that columns share reports ambiguous whatever the names
    // container holds for that key.
    if (map.ambiguous.contains(key))
        return ambiguous;
    return map.names.value(key, unknown);
}

// Turns the table name of a test row into a grid, so that the data rows carry a plain string. A
// name that matches no branch falls through to an empty grid.
SqlFilterGrid fixture(const QString &name)
{
    if (name == u"standard")
        return SqlFilterGrid::standard(1);
    // The argument is the number given to the first column: with 0, raw column 0 is col0 and the
    // last of the seven columns is col6.
    if (name == u"standard, first column 0")
        return SqlFilterGrid::standard(0);
    // Raw column 0 is headed "Column 2", which is also the name generated for the blank header of
    // raw column 1, so two columns claim one key.
    if (name == u"header equals a generated name")
        return SqlFilterGrid({ { "Column 2", "" }, { "1", "2" } });
    if (name == u"header equals a positional name")
        return SqlFilterGrid({ { "col2", "x" }, { "1", "2" } });
    // The second argument sets the number of header rows. With 0, the row holding "Status" is data
    // and both columns fall back to generated names.
    if (name == u"no header rows")
        return SqlFilterGrid({ { "Status", "Total" }, { "1", "2" } }, 0);
    if (name == u"punctuation header")
        return SqlFilterGrid({ { "%%", "b" }, { "1", "2" } });
    // The header row has one cell while the data row has three, so raw columns 1 and 2 have no
    // header cell at all.
    if (name == u"short header row")
        return SqlFilterGrid({ { "a" }, { "1", "2", "3" } });
    return SqlFilterGrid({});
}

} // namespace

// QtTest pairs a slot with the one of the same name ending in _data, and runs the test once for
// each row that slot adds. Renaming one without the other breaks the pair.
class TestSqlFilterColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachedColumn_data();
    void reachedColumn();
    void keysOfOneTable();
    void normalizedName_data();
    void normalizedName();
    void identifierForm_data();
    void identifierForm();
    void headerRowOfAModel();
};

void TestSqlFilterColumns::reachedColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("column");

    const QString standard = QStringLiteral("standard");
    QTest::newRow("header in other letter case") << standard << "STATUS" << 0;
    QTest::newRow("header with a space") << standard << "Order Total" << 1;
    QTest::newRow("header with a run of spaces") << standard << "ORDER   TOTAL" << 1;
    QTest::newRow("identifier form") << standard << "Order_Total" << 1;
    // Positions count from the table's first column index, here 1, so col2 is raw column 1, while
    // col0 lies before the first column.
    QTest::newRow("positional names count from 1") << standard << "col2" << 1;
    QTest::newRow("long positional name") << standard << "column2" << 1;
    QTest::newRow("no column before the first index") << standard << "col0" << unknown;
    QTest::newRow("no column past the last") << standard << "col8" << unknown;
    // Generated names follow the same numbering as positional ones: raw column 2 is "Column 3"
    // when counting from 1, and "Column 2" in the table that counts from 0.
    QTest::newRow("blank header gets a generated name") << standard << "Column 3" << 2;
    QTest::newRow("generated name's identifier form") << standard << "column_3" << 2;
    QTest::newRow("blank header's positional name") << standard << "col3" << 2;
    // The name is passed without its quotes, as bare text. The header "a b" is unique as written,
    // but its identifier form a_b is a key that another column brings too, so only that form is
    // ambiguous.
    QTest::newRow("header with a space, quoted") << standard << "a b" << 3;
    QTest::newRow("identifier form colliding with a header") << standard << "a_b" << ambiguous;
    QTest::newRow("first of a collision keeps its positional name") << standard << "col4" << 3;
    QTest::newRow("second of a collision keeps its positional name") << standard << "col5" << 4;
    // Raw columns 5 and 6 share this header, so the text can pick neither. The positional names
    // col6 and col7 remain the way to tell them apart.
    QTest::newRow("duplicate header") << standard << "name" << ambiguous;
    QTest::newRow("duplicate header in capitals") << standard << "NAME" << ambiguous;
    QTest::newRow("first duplicate by position") << standard << "column6" << 5;
    QTest::newRow("second duplicate by position") << standard << "col7" << 6;
    QTest::newRow("no such name") << standard << "Amount" << unknown;

    const QString zero = QStringLiteral("standard, first column 0");
    QTest::newRow("letters: first column is col0") << zero << "col0" << 0;
    QTest::newRow("letters: first column is column0") << zero << "column0" << 0;
    QTest::newRow("letters: blank header numbered from 0") << zero << "Column 2" << 2;
    QTest::newRow("letters: last column") << zero << "col6" << 6;
    QTest::newRow("letters: nothing past the last") << zero << "col7" << unknown;

    const QString generated = QStringLiteral("header equals a generated name");
    QTest::newRow("header equal to a generated name") << generated << "Column 2" << ambiguous;
    QTest::newRow("identifier form of both") << generated << "column_2" << ambiguous;
    QTest::newRow("blank column by position") << generated << "col2" << 1;
    QTest::newRow("named column by position") << generated << "col1" << 0;

    const QString positional = QStringLiteral("header equals a positional name");
    // The header of raw column 0 equals the short positional name of raw column 1. Neither wins,
    // but the long form column2 belongs to raw column 1 alone and still reaches it.
    QTest::newRow("header equal to a later positional name") << positional << "col2" << ambiguous;
    QTest::newRow("long positional name still reaches") << positional << "column2" << 1;
    QTest::newRow("the header's own column by position") << positional << "col1" << 0;

    const QString noHeader = QStringLiteral("no header rows");
    QTest::newRow("no header: first row is data") << noHeader << "Status" << unknown;
    QTest::newRow("no header: generated name") << noHeader << "Column 1" << 0;
    QTest::newRow("no header: identifier form") << noHeader << "column_2" << 1;
    QTest::newRow("no header: positional names") << noHeader << "col2" << 1;

    const QString punctuation = QStringLiteral("punctuation header");
    QTest::newRow("punctuation header by its text") << punctuation << "%%" << 0;
    QTest::newRow("punctuation header by position") << punctuation << "col1" << 0;

    const QString shortHeader = QStringLiteral("short header row");
    QTest::newRow("short header: the header cell there") << shortHeader << "a" << 0;
    // A header cell that is missing is treated like a blank one: raw column 2 gets the generated
    // name "Column 3".
    QTest::newRow("short header: missing cell generated") << shortHeader << "Column 3" << 2;
    QTest::newRow("short header: missing cell by position") << shortHeader << "col2" << 1;
}

void TestSqlFilterColumns::reachedColumn()
{
    QFETCH(QString, table);
    QFETCH(QString, written);
    QFETCH(int, column);
    // The grid is a temporary that is gone after this statement, so the map has to answer the
    // lookup below without it.
    const SqlFilterColumnMap map(fixture(table));
    QCOMPARE(reach(map, written), column);
}

// Every key of a small table: an empty identifier form adds nothing, and each column brings
// its header, its identifier form and its two positional names once.
void TestSqlFilterColumns::keysOfOneTable()
{
    // The eleven keys are three for "%%", which has no identifier form, four for "Order Total" and
    // four for the blank header, which brings "column 3" and "column_3" besides col3 and column3.
    const SqlFilterColumnMap map(SqlFilterGrid({ { "%%", "Order Total", "  " } }));
    QStringList keys = map.names.keys();
    // Sorting frees the comparison from the container's own key order. A space sorts before digits
    // and digits before the underscore, hence "column 3", then "column1", then "column_3".
    keys.sort();
    QCOMPARE(keys,
             QStringList({ "%%", "col1", "col2", "col3", "column 3", "column1", "column2",
                           "column3", "column_3", "order total", "order_total" }));
    QVERIFY(map.ambiguous.isEmpty());
}

void TestSqlFilterColumns::normalizedName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("trimmed and lower-cased") << "  Order Total "
                                             << "order total";
    QTest::newRow("runs of white space") << "a \t\n b"
                                         << "a b";
    // A no-break space followed by an em space counts as one run of white space and becomes a
    // single plain space.
    QTest::newRow("Unicode spaces") << QStringLiteral("a\u00a0\u2003b") << "a b";
    QTest::newRow("blank") << " \t "
                           << "";
}

void TestSqlFilterColumns::normalizedName()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeSqlFilterName(text), normalized);
}

void TestSqlFilterColumns::identifierForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("form");
    QTest::newRow("space") << "Order Total"
                           << "order_total";
    // The trailing " ($)" leaves no underscore behind, while a leading digit gets one in front, so
    // that the form can be written as an identifier without quotes.
    QTest::newRow("leading digit and punctuation") << "2024 Sales ($)"
                                                   << "_2024_sales";
    QTest::newRow("generated name") << "Column 3"
                                    << "column_3";
    QTest::newRow("outer underscores") << "__id__"
                                       << "id";
    // Underscores already in the text are kept as they are, unlike the five characters between the
    // letters of "a - . b", which collapse into one underscore.
    QTest::newRow("inner underscores stay") << "a__b"
                                            << "a__b";
    QTest::newRow("run of punctuation is one underscore") << "a - . b"
                                                          << "a_b";
    QTest::newRow("punctuation only") << "%%"
                                      << "";
    QTest::newRow("non-ASCII letters stay") << QStringLiteral("Größe €") << QStringLiteral("größe");
}

void TestSqlFilterColumns::identifierForm()
{
    QFETCH(QString, text);
    QFETCH(QString, form);
    QCOMPARE(sqlFilterIdentifierForm(text), form);
}

// The header row bound is raw: with the first file row hidden, the one header row is the
// second file row, and the map reads its names there.
void TestSqlFilterColumns::headerRowOfAModel()
{
    TableDataFixture files;
    const QString path
        = files.write(QStringLiteral("names.csv"), "title,notes\nStatus,Order Total\nActive,5\n");
    TableModel model { true };
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    // Raw row 0 is hidden before one header row is asked for, so the header falls on raw row 1.
    // The bound is one past that row, which makes it 2 and not 1.
    model.setHiddenRows({ 0 }, true);
    model.setNumHeaderRows(1);
    model.colNumberOffset = 1;
    QCOMPARE(model.headerRowBound(), 2);
    QCOMPARE(model.firstColumnIndex(), 1);

    // The source is built once and used again after the model changes below. Each check there
    // builds a new map, because the names are read when the map is constructed.
    const SqlFilterModelSource source(model);
    // The raw count takes in all three lines of the file, the hidden row and the header row
    // included.
    QCOMPARE(source.rawRowCount(), 3);
    QCOMPARE(source.rawColumnCount(), 2);
    const SqlFilterColumnMap map(source);
    QCOMPARE(reach(map, QStringLiteral("status")), 0);
    QCOMPARE(reach(map, QStringLiteral("order_total")), 1);
    QCOMPARE(reach(map, QStringLiteral("title")), unknown);
    QCOMPARE(reach(map, QStringLiteral("col2")), 1);

    // The offset is still 1 here, yet the first column index becomes 0: column letters take
    // precedence over the offset.
    model.columnLetters = true;
    QCOMPARE(model.firstColumnIndex(), 0);
    QCOMPARE(reach(SqlFilterColumnMap(source), QStringLiteral("col0")), 0);

    // With no header rows the bound drops to 0, so "Status" in raw row 1 is plain data and no
    // longer names a column.
    model.setNumHeaderRows(0);
    QCOMPARE(model.headerRowBound(), 0);
    QCOMPARE(reach(SqlFilterColumnMap(source), QStringLiteral("status")), unknown);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here as
// well, or the meta-object code would not be built into the test.
QTEST_MAIN(TestSqlFilterColumns)
#include "tst_sqlfilter_columns.moc"
