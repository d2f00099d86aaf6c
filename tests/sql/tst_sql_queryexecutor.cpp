/*
 * Runs statements through SqlQueryExecutor over tables loaded from small CSV texts, and compares
 * the rows, column names, types and messages that come back. init loads Data.csv as the active
 * table and other.csv beside it, then collects both into the list that is handed to execute. A
 * test that opens a further table has to collect again to query it. Driver name and result limits
 * are settings of the executor as a whole, so cleanup puts them back for the next test. The last
 * tests turn a result into the storage of a new table, with no query involved.
 */
#include "sql/querytables.h"
#include "sql/sqlquerycancel.h"
#include "sql/sqlqueryexecutor.h"
#include "sql/sqlresultstorage.h"
#include "table/storage/editabledatacontainer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <thread>

// Lets a list of rows be a column of test data; addColumn and QFETCH need the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::vector<QStringList>)

namespace {

// Row 2 has no city, which gives the NULL tests their one case, and amount mixes whole numbers
// with 2.5, so the column is read as real and sums to 32.5.
const QByteArray dataCsv = "id,city,amount\n1,Oslo,10\n2,,20\n3,Bergen,2.5\n";

// Counts without end: nothing but a limit or a cancel stops it.
const QString endless = QStringLiteral(
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c");

} // namespace

// The slots named with _data fill the table of cases for the slot of the same name, which then
// runs once for each row with its own init and cleanup.
class TestSqlQueryExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void splitSingleStatement_data();
    void splitSingleStatement();
    void refusedStatements_data();
    void refusedStatements();
    void results_data();
    void results();
    void aliasReadsTheActiveTable();
    void dataChangingWithRunsOnTheCopy();
    void hiddenRowsAndColumnsAreCopied();
    void cellTextsOfEveryStorage_data();
    void cellTextsOfEveryStorage();
    void transposedTableIsCopiedAsShown();
    void oddBytesReadAsTheTableReadsThem();
    void missingDriverIsReported();
    void tableWithoutColumnsIsLeftOut_data();
    void tableWithoutColumnsIsLeftOut();
    void plainNumbers_data();
    void plainNumbers();
    void numbersCompareAsNumbers();
    void typedColumnsAnswerAsSqliteDoes();
    void statementErrorIsTheDriversText();
    void resultPastItsLimitsStops_data();
    void resultPastItsLimitsStops();
    void workPastItsMemoryStops_data();
    void workPastItsMemoryStops();
    void cancelStopsAQueryWithoutEnd_data();
    void cancelStopsAQueryWithoutEnd();
    void resultStorageHoldsTheResult_data();
    void resultStorageHoldsTheResult();
    void resultStorageStopsOnCancel();

private:
    // Owns the open tables; the pointer data and the entries of tables refer to them and are of
    // use only while it lives.
    std::unique_ptr<QueryTables> open;
    TableView *data = nullptr;
    std::vector<SqlQueryTable> tables;
};

void TestSqlQueryExecutor::init()
{
    open = std::make_unique<QueryTables>();
    QVERIFY(open->isValid());
    data = open->load(QStringLiteral("Data.csv"), dataCsv);
    QVERIFY(data);
    QVERIFY(open->load(QStringLiteral("other.csv"), "id,note\n2,two\n9,nine\n"));
    // The second argument picks the table that csv stands for, so csv and data both read Data.csv.
    tables = SqlQueryExecutor::collectTables(open->views(), data);
}

void TestSqlQueryExecutor::cleanup()
{
    // Every call removes its connection, whatever the outcome.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    // These settings are static and outlive a test. Without this, missingDriverIsReported would
    // leave every later query without a driver, and a lowered limit would stop queries that should
    // run.
    SqlQueryExecutor::setDriverName(QStringLiteral("QSQLITE"));
    SqlQueryExecutor::setResultLimits({});
    // The collected entries go before the tables they were taken from.
    tables.clear();
    open.reset();
}

void TestSqlQueryExecutor::splitSingleStatement_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("statement");
    // True where the query must be refused for holding more than one statement; the returned
    // statement is then empty and the error text is set.
    QTest::addColumn<bool>("secondStatement");
    QTest::newRow("trailing semicolon") << "SELECT 1;"
                                        << "SELECT 1" << false;
    QTest::newRow("blanks and semicolons after") << "SELECT 1 ; ; "
                                                 << "SELECT 1" << false;
    QTest::newRow("no semicolon") << "  SELECT 1  "
                                  << "SELECT 1" << false;
    QTest::newRow("in a string") << "SELECT ';' ; "
                                 << "SELECT ';'" << false;
    // The doubled quote does not end the string, so the semicolon behind it is still text and
    // separates nothing.
    QTest::newRow("escaped quote in a string") << "SELECT 'a'';b'"
                                               << "SELECT 'a'';b'" << false;
    QTest::newRow("in a double-quoted name") << "SELECT \"a;b\""
                                             << "SELECT \"a;b\"" << false;
    QTest::newRow("in a back-quoted name") << "SELECT `a;b`"
                                           << "SELECT `a;b`" << false;
    QTest::newRow("in a bracketed name") << "SELECT [a;b]"
                                         << "SELECT [a;b]" << false;
    // Line breaks at the end are trimmed away, but a semicolon in the middle of the comment stays.
    QTest::newRow("in a line comment") << "SELECT 1 -- a;b\n"
                                       << "SELECT 1 -- a;b" << false;
    QTest::newRow("in a block comment") << "SELECT /* ; */ 1"
                                        << "SELECT /* ; */ 1" << false;
    // Semicolons at the very end are cut even when they belong to an open comment. That changes
    // nothing in the statement, as the comment is not run.
    QTest::newRow("end of an open line comment") << "SELECT 1 -- x;"
                                                 << "SELECT 1 -- x" << false;
    QTest::newRow("second statement") << "SELECT 1; SELECT 2"
                                      << "" << true;
    // After the separator only blanks and further semicolons are let through; a comment there
    // counts as a second statement.
    QTest::newRow("comment after the separator") << "SELECT 1; -- done"
                                                 << "" << true;
    // An empty statement is no error at this stage. The split returns empty text and no message,
    // and execute answers it with its own message, as refusedStatements shows.
    QTest::newRow("blank") << "   "
                           << "" << false;
    QTest::newRow("only semicolons") << " ; ; "
                                     << "" << false;
}

void TestSqlQueryExecutor::splitSingleStatement()
{
    QFETCH(QString, query);
    QFETCH(QString, statement);
    QFETCH(bool, secondStatement);
    QString error;
    QCOMPARE(SqlQueryExecutor::splitSingleStatement(query, error), statement);
    // The error is what tells a refused query from a blank one, as both return an empty statement.
    QCOMPARE(error.isEmpty(), !secondStatement);
}

void TestSqlQueryExecutor::refusedStatements_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    const QString enter = QStringLiteral("Enter a SQL SELECT query.");
    const QString one = QStringLiteral("Only one SELECT statement can be exported.");
    const QString readOnly = QStringLiteral("Only read-only SELECT queries can be exported.");
    QTest::newRow("blank") << "  \n " << enter;
    QTest::newRow("only a semicolon") << ";" << enter;
    QTest::newRow("two statements") << "SELECT 1; SELECT 2" << one;
    QTest::newRow("comment after the separator") << "SELECT 1; -- done" << one;
    QTest::newRow("insert") << "INSERT INTO data VALUES (1, 2, 3)" << readOnly;
    QTest::newRow("pragma") << "PRAGMA table_info(data)" << readOnly;
    QTest::newRow("explain") << "EXPLAIN SELECT 1" << readOnly;
    QTest::newRow("parenthesis first") << "(SELECT 1)" << readOnly;
    // The comment in front must be skipped when the kind of statement is judged, or it would hide
    // the ATTACH.
    QTest::newRow("attach behind a comment") << "/* x */ ATTACH ':memory:' AS m" << readOnly;
}

void TestSqlQueryExecutor::refusedStatements()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    SqlQueryResult result;
    // Fills the result beforehand, to show that execute clears what an earlier run left even when
    // it refuses the statement.
    result.columns = QStringList { QStringLiteral("stale") };
    QVERIFY(!SqlQueryExecutor::execute(tables, query, result));
    QCOMPARE(result.errorMessage, error);
    QVERIFY(result.columns.isEmpty());
    QVERIFY(result.rows.empty());
}

void TestSqlQueryExecutor::results_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<std::vector<QStringList>>("rows");
    using Rows = std::vector<QStringList>;
    QTest::newRow("comments before select")
        << "-- first\n/* then */ select 1 AS one;" << QStringList { "one" } << Rows { { "1" } };
    // Only row 2 has an empty city. It is copied as NULL, so one row is counted.
    QTest::newRow("empty cells are null") << "SELECT COUNT(*) AS n FROM csv WHERE city IS NULL"
                                          << QStringList { "n" } << Rows { { "1" } };
    // NULL = '' is not true in SQL, so the same empty cell is not found this way.
    QTest::newRow("empty cells are not the empty text")
        << "SELECT COUNT(*) FROM data WHERE city = ''" << QStringList { "COUNT(*)" }
        << Rows { { "0" } };
    // The way back: NULL turns into empty text in the result, so a result cell does not tell the
    // two apart.
    QTest::newRow("null comes back empty")
        << "SELECT city FROM csv ORDER BY id" << QStringList { "city" }
        << Rows { { "Oslo" }, { "" }, { "Bergen" } };
    // Reals are written with as many digits as it takes to read the same double back: 0.1 + 0.2
    // needs all seventeen, while 10 + 20 + 2.5 is just 32.5. A column without an alias is named by
    // its expression.
    QTest::newRow("shortest real text") << "SELECT 0.1 + 0.2, SUM(amount), 1e300 * 10 FROM csv"
                                        << QStringList { "0.1 + 0.2", "SUM(amount)", "1e300 * 10" }
                                        << Rows { { "0.30000000000000004", "32.5", "1e+301" } };
    // Column names come from the statement, not from its rows, so they are there for an empty
    // result too.
    QTest::newRow("header only without rows")
        << "SELECT * FROM csv WHERE 0" << QStringList { "id", "city", "amount" } << Rows {};
    // Only id 2 is in both tables. Both columns are named id and neither is renamed.
    QTest::newRow("duplicate names stay")
        << "SELECT d.id, o.id FROM data d JOIN other o ON o.id = d.id" << QStringList { "id", "id" }
        << Rows { { "2", "2" } };
    // A name of blanks would leave the column without a visible title, so its position counted
    // from 1 is used: the second column becomes Column 2.
    QTest::newRow("blank result name by position")
        << "SELECT 1 AS a, 2 AS \" \"" << QStringList { "a", "Column 2" } << Rows { { "1", "2" } };
    // Beginning with WITH is allowed as long as the statement returns rows;
    // dataChangingWithRunsOnTheCopy covers the case where it does not.
    QTest::newRow("with and select")
        << "WITH t(x) AS (SELECT 7) SELECT x FROM t" << QStringList { "x" } << Rows { { "7" } };
}

void TestSqlQueryExecutor::results()
{
    QFETCH(QString, query);
    QFETCH(QStringList, columns);
    QFETCH(std::vector<QStringList>, rows);
    SqlQueryResult result;
    // On failure the executor's own message is printed, which tells more than a bare false.
    QVERIFY2(SqlQueryExecutor::execute(tables, query, result), qPrintable(result.errorMessage));
    QVERIFY(result.errorMessage.isEmpty());
    QCOMPARE(result.columns, columns);
    QCOMPARE(result.rows, rows);
}

void TestSqlQueryExecutor::aliasReadsTheActiveTable()
{
    SqlQueryResult viaAlias;
    SqlQueryResult viaName;
    QVERIFY(SqlQueryExecutor::execute(tables, QStringLiteral("SELECT * FROM csv"), viaAlias));
    QVERIFY(SqlQueryExecutor::execute(tables, QStringLiteral("SELECT * FROM data"), viaName));
    QCOMPARE(viaAlias.columns, viaName.columns);
    QCOMPARE(viaAlias.rows, viaName.rows);
    // Guards against both results being empty, which would also compare equal.
    QCOMPARE(viaAlias.rows.size(), size_t(3));
}

void TestSqlQueryExecutor::dataChangingWithRunsOnTheCopy()
{
    SqlQueryResult result;
    // A statement that starts with WITH gets past the check on its first word, so this DELETE
    // really reaches the database. It returns no result set and is refused for that.
    QVERIFY(!SqlQueryExecutor::execute(
        tables, QStringLiteral("WITH t AS (SELECT 1) DELETE FROM data"), result));
    QCOMPARE(result.errorMessage,
             QStringLiteral("Only queries that return a result set can be exported."));
    // The header and three data rows: the DELETE touched only the copy in the database, not the
    // open table.
    QCOMPARE(data->tableModel()->getDataRowCount(), 4);
    QCOMPARE(data->tableModel()->tableData.getRawCellData(1, 1).toString(), QStringLiteral("Oslo"));
}

void TestSqlQueryExecutor::hiddenRowsAndColumnsAreCopied()
{
    // Rows are counted with the header as row 0, so this hides the row with id 2, and column 1 is
    // city.
    data->tableModel()->setHiddenRows({ 2 }, true);
    data->tableModel()->setHiddenCols({ 1 }, true);
    // Two of three columns are visible, which shows that the hiding took effect before the query
    // runs.
    QCOMPARE(data->tableModel()->getVisibleColCount(), 2);
    SqlQueryResult result;
    QVERIFY(SqlQueryExecutor::execute(tables, QStringLiteral("SELECT id, city FROM csv"), result));
    QCOMPARE(result.columns, (QStringList { "id", "city" }));
    QCOMPARE(result.rows.size(), size_t(3));
    // The hidden row and the hidden column are both in the result: a query reads the whole table,
    // not the part on view.
    QCOMPARE(result.rows.at(1), (QStringList { "2", "" }));
}

void TestSqlQueryExecutor::cellTextsOfEveryStorage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    // Letters outside ASCII, a quoted cell with doubled quotes and an empty cell.
    const QString text = QStringLiteral("id,city\n1,Z\u00fcrich\n2,\"a \"\"b\"\"\"\n3,\n");
    // Copies the string's UTF-16 units as they lie in memory, two bytes each and with no
    // byte-order mark, so the order is little-endian on a little-endian host.
    const auto utf16le = [](const QString &t) {
        return QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    };
    QTest::newRow("edit, utf-8") << int(EDIT) << int(UTF8) << text.toUtf8();
    QTest::newRow("stream edit, utf-8") << int(STREAM_EDIT) << int(UTF8) << text.toUtf8();
    QTest::newRow("read-only, utf-8") << int(READ_ONLY) << int(UTF8) << text.toUtf8();
    // The one letter outside ASCII also exists in ISO 8859-1, so the same text can be used and the
    // expected rows are the same for each encoding.
    QTest::newRow("edit, latin-1") << int(EDIT) << int(ISO8859_1) << text.toLatin1();
    QTest::newRow("edit, utf-16le") << int(EDIT) << int(UTF16LE) << utf16le(text);
}

void TestSqlQueryExecutor::cellTextsOfEveryStorage()
{
    QFETCH(int, mode);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    // A set of tables of its own, so the mode and encoding under test do not mix with the tables
    // from init.
    QueryTables one;
    TableView *view = one.load(QStringLiteral("cities.csv"), bytes, 1, FileHandlingModeType(mode),
                               EncodingType(encoding));
    QVERIFY(view);
    // Header and three rows: the quoted cell with its doubled quotes was split correctly before
    // any SQL runs.
    QCOMPARE(view->tableModel()->getDataRowCount(), 4);
    SqlQueryResult result;
    // length counts characters, so a cell stored as its undecoded bytes would count more.
    QVERIFY2(SqlQueryExecutor::execute(
                 SqlQueryExecutor::collectTables(one.views(), view),
                 QStringLiteral("SELECT city, length(city), city IS NULL FROM csv ORDER BY id"),
                 result),
             qPrintable(result.errorMessage));
    // The first city has 6 characters but takes 7 bytes in UTF-8 and 12 in UTF-16. The doubled
    // quotes count once each, giving 5. The empty cell is NULL, so its length is NULL too and
    // comes back as empty text.
    const std::vector<QStringList> expected { { QStringLiteral("Z\u00fcrich"), "6", "0" },
                                              { "a \"b\"", "5", "0" },
                                              { "", "", "1" } };
    QCOMPARE(result.rows, expected);
}

void TestSqlQueryExecutor::transposedTableIsCopiedAsShown()
{
    QueryTables one;
    // Loaded with no header row, because the names id and city stand in the first column until the
    // table is turned.
    TableView *view = one.load(QStringLiteral("turned.csv"), "id,1,2\ncity,Oslo,Bergen\n", 0);
    QVERIFY(view);
    view->tableModel()->transposeTable();
    // Set after turning: the rows are now id,city then 1,Oslo then 2,Bergen, so the first one can
    // serve as the header and name the columns.
    view->tableModel()->setNumHeaderRows(1);
    SqlQueryResult result;
    QVERIFY2(SqlQueryExecutor::execute(SqlQueryExecutor::collectTables(one.views(), view),
                                       QStringLiteral("SELECT * FROM csv"), result),
             qPrintable(result.errorMessage));
    QCOMPARE(result.columns, (QStringList { "id", "city" }));
    const std::vector<QStringList> expected { { "1", "Oslo" }, { "2", "Bergen" } };
    QCOMPARE(result.rows, expected);
}

void TestSqlQueryExecutor::oddBytesReadAsTheTableReadsThem()
{
    // Bytes that are no UTF-8, a leading byte-order mark, an overlong form, an encoded
    // surrogate and a NUL character: each cell arrives as the text the table shows for it.
    static const char bytes[] = "id,text\n1,a\xff\xfe\n2,\xef\xbb\xbfx\n3,\xc0\xaf\n"
                                "4,\xed\xa0\x80\n5,a\0b\n";
    QueryTables one;
    // The length comes from sizeof, less the closing NUL of the literal; measuring the text up to
    // its first NUL would cut it off inside the last row.
    TableView *view = one.load(QStringLiteral("odd.csv"), QByteArray(bytes, sizeof bytes - 1));
    QVERIFY(view);
    const TableModel *model = view->tableModel();
    QCOMPARE(model->getDataRowCount(), 6);
    SqlQueryResult result;
    QVERIFY2(SqlQueryExecutor::execute(SqlQueryExecutor::collectTables(one.views(), view),
                                       QStringLiteral("SELECT text FROM csv ORDER BY id"), result),
             qPrintable(result.errorMessage));
    QCOMPARE(result.rows.size(), size_t(5));
    for (int row = 1; row < 6; ++row) {
        // The expected text is taken from the table itself, so the test does not fix which
        // replacement characters are used, only that query and table agree.
        const QString shown = model->tableData.getRawCellData(row, 1).toString();
        // An empty text on both sides would compare equal and prove nothing.
        QVERIFY(!shown.isEmpty());
        // The ids run from 1 to 5 in file order, so table row 1, right below the header, matches
        // result row 0.
        QCOMPARE(result.rows.at(std::size_t(row - 1)).front(), shown);
    }
}

void TestSqlQueryExecutor::missingDriverIsReported()
{
    // The statement itself is fine, so the driver's absence is the only thing that can fail.
    // cleanup sets the real driver name again.
    SqlQueryExecutor::setDriverName(QStringLiteral("QNOSUCHDRIVER"));
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, QStringLiteral("SELECT 1"), result));
    QCOMPARE(result.errorMessage, QStringLiteral("The Qt SQLite driver isn't available."));
}

void TestSqlQueryExecutor::tableWithoutColumnsIsLeftOut_data()
{
    // Chooses whether the table without columns is the one behind csv; Data.csv has that place
    // otherwise.
    QTest::addColumn<bool>("emptyIsActive");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    const QString noColumns = QStringLiteral("The table 'empty.csv' has no columns.");
    // A table with no columns cannot be created in SQLite, so it is left out of the copy.
    // Statements that do not name it still run.
    QTest::newRow("statement without tables") << false << "SELECT 1" << QString();
    QTest::newRow("statement over another table") << false << "SELECT id FROM other" << QString();
    // The user sees the table open, so the message gives the reason in place of SQLite's report
    // that there is no such table.
    QTest::newRow("statement naming it") << false << "SELECT * FROM empty" << noColumns;
    // The name is matched without regard to case and also behind the schema name main, as SQLite
    // itself would find it.
    QTest::newRow("statement naming it in another case")
        << false << "SELECT * FROM main.EMPTY" << noColumns;
    QTest::newRow("active table through the alias") << true << "SELECT * FROM csv" << noColumns;
    QTest::newRow("active table, other statement") << true << "SELECT id FROM data" << QString();
}

void TestSqlQueryExecutor::tableWithoutColumnsIsLeftOut()
{
    QFETCH(bool, emptyIsActive);
    QFETCH(QString, query);
    QFETCH(QString, error);
    // Adds a table with no content. Its file name gives both the empty.csv of the message and the
    // SQL name empty.
    TableView *empty = open->add(QStringLiteral("/x/empty.csv"));
    QCOMPARE(empty->tableModel()->getDataColCount(), 0);
    tables = SqlQueryExecutor::collectTables(open->views(), emptyIsActive ? empty : data);
    SqlQueryResult result;
    // An empty error column means the query must succeed, so a single column of the test data
    // decides all three checks here.
    QCOMPARE(SqlQueryExecutor::execute(tables, query, result), error.isEmpty());
    QCOMPARE(result.errorMessage, error);
    QCOMPARE(result.columns.isEmpty(), !error.isEmpty());
}

void TestSqlQueryExecutor::plainNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    // Held as int because the test data columns are declared as int; plainNumbers casts the format
    // back.
    const int dot = DOT_DECIMAL;
    const int comma = COMMA_DECIMAL;
    const int text = SqlColumnType::Text;
    const int integer = SqlColumnType::Integer;
    const int real = SqlColumnType::Real;
    QTest::newRow("integer") << "42" << dot << integer << 42.0;
    QTest::newRow("negative integer") << "-7" << dot << integer << -7.0;
    QTest::newRow("zero") << "0" << dot << integer << 0.0;
    QTest::newRow("decimal") << "2.50" << dot << real << 2.5;
    QTest::newRow("zero point") << "0.25" << dot << real << 0.25;
    // Codes with leading zeros would lose them as numbers, 007 becoming 7, so they stay text. A
    // single 0 before the decimal sign is fine, as 0.25 above shows.
    QTest::newRow("leading zero") << "007" << dot << text << 0.0;
    QTest::newRow("leading zero of a decimal") << "01.5" << dot << text << 0.0;
    // With a decimal point the comma parts thousands: one to three digits first, then groups of
    // exactly three, so 1,234,567 is read as 1234567.
    QTest::newRow("thousands named by the format") << "1,234,567" << dot << integer << 1234567.0;
    QTest::newRow("thousands of comma decimal") << "1.234,5" << comma << real << 1234.5;
    QTest::newRow("comma decimal") << "3,25" << comma << real << 3.25;
    // In this format the point parts thousands, and 25 is no group of three, so the text is not a
    // number instead of being read as 325.
    QTest::newRow("point in comma decimal") << "3.25" << comma << text << 0.0;
    QTest::newRow("group of two") << "1,23" << dot << text << 0.0;
    QTest::newRow("group of four") << "1,2345" << dot << text << 0.0;
    QTest::newRow("first group of four") << "1234,567" << dot << text << 0.0;
    QTest::newRow("exponent") << "1e3" << dot << text << 0.0;
    QTest::newRow("plus sign") << "+5" << dot << text << 0.0;
    QTest::newRow("blank around") << " 5" << dot << text << 0.0;
    QTest::newRow("point without digits") << "5." << dot << text << 0.0;
    QTest::newRow("no integer part") << ".5" << dot << text << 0.0;
    // Twenty digits, while the largest 64-bit integer, 9223372036854775807, has nineteen. It does
    // not fall back to a real, which would lose digits.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << dot << text << 0.0;
    // Sixteen significant digits; a double is sure to keep only fifteen, so the value stays text
    // rather than coming back changed.
    QTest::newRow("more digits than a double keeps") << "0.1234567890123456" << dot << text << 0.0;
    QTest::newRow("currency") << "$5" << dot << text << 0.0;
}

void TestSqlQueryExecutor::plainNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(int, type);
    QFETCH(double, value);
    qint64 integer = 0;
    double real = 0;
    const QByteArray bytes = text.toUtf8();
    // The return value says which of the two outputs holds the number. For Text neither is looked
    // at, and the 0.0 in those rows is only a filler.
    const SqlColumnType::Type read = SqlColumnType::readPlainNumber(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), NumberFormatType(format),
        integer, real);
    QCOMPARE(int(read), type);
    // The integers in these rows are small enough for a double to hold exactly, so comparing as
    // doubles loses nothing.
    if (read == SqlColumnType::Integer)
        QCOMPARE(double(integer), value);
    else if (read == SqlColumnType::Real)
        QCOMPARE(real, value);
}

void TestSqlQueryExecutor::numbersCompareAsNumbers()
{
    // The values are chosen so that text and number order differ: as text, 6 and 7 would pass for
    // more than 40 and 100 would not.
    TableView *orders = open->load(QStringLiteral("orders.csv"),
                                   "id,qty,code\n1,6,007\n2,41,12\n11,7,x\n16,15,007\n3,100,5\n");
    QVERIFY(orders);
    tables = SqlQueryExecutor::collectTables(open->views(), orders);
    SqlQueryResult result;
    QVERIFY(SqlQueryExecutor::execute(
        tables, QStringLiteral("SELECT id FROM csv WHERE qty > 40 ORDER BY id"), result));
    // As numbers only 41 and 100 are above 40, which are the rows with ids 2 and 3.
    QCOMPARE(result.rows, (std::vector<QStringList> { { "2" }, { "3" } }));
    QVERIFY(SqlQueryExecutor::execute(tables, QStringLiteral("SELECT id FROM csv ORDER BY id"),
                                      result));
    // Sorted as text the order would be 1, 11, 16, 2, 3.
    QCOMPARE(result.rows,
             (std::vector<QStringList> { { "1" }, { "2" }, { "3" }, { "11" }, { "16" } }));
    // Codes keep their text.
    QVERIFY(SqlQueryExecutor::execute(
        tables, QStringLiteral("SELECT COUNT(*) FROM csv WHERE code = '007'"), result));
    // Two rows hold 007. The leading zeros and the x make the whole column text, so 12 and 5 in it
    // are text as well.
    QCOMPARE(result.rows, (std::vector<QStringList> { { "2" } }));
    const std::vector<SqlColumnType::Type> types
        = SqlQueryExecutor::columnTypes(orders->tableModel());
    QCOMPARE(types,
             (std::vector<SqlColumnType::Type> { SqlColumnType::Integer, SqlColumnType::Integer,
                                                 SqlColumnType::Text }));
    // With 10 as the second argument the answer is an empty list, not types for some of the
    // columns.
    QVERIFY(SqlQueryExecutor::columnTypes(orders->tableModel(), 10).empty());
}

void TestSqlQueryExecutor::typedColumnsAnswerAsSqliteDoes()
{
    // The same statements over the same typed data through Python's own sqlite3.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // A missing interpreter fails the test instead of skipping it, so the comparison cannot drop
    // out unnoticed.
    QVERIFY2(!python.isEmpty(), "python3 is missing: run scripts/deps.sh");
    // Each column tries one typing rule: the 0.5 and -3.25 make price real, commas in total are
    // thousands, and an x in mixed, a leading zero in code or the exponent in sci turns the column
    // to text. Empty cells do not count against a type, so qty stays integer though id 4 has none.
    const QByteArray csv = "id,qty,price,code,name,mixed,total,sci\n"
                           "1,40,2.50,007,Oslo,1,\"1,234\",1e3\n"
                           "2,6,10,12,Bergen,x,\"12,345,678\",2\n"
                           "11,7,-3.25,,Trondheim,2,5,\n"
                           "16,15,0.5,0099,Stavanger,,0,7\n"
                           "3,41,100,5,,3,-7,x\n"
                           "4,,0,12,Bodø,4,\"2,000\",3\n";
    TableView *typed = open->load(QStringLiteral("typed.csv"), csv);
    QVERIFY(typed);
    tables = SqlQueryExecutor::collectTables(open->views(), typed);
    using T = SqlColumnType;
    const std::vector<T::Type> expectedTypes { T::Integer, T::Integer, T::Real,    T::Text,
                                               T::Text,    T::Text,    T::Integer, T::Text };
    // Checked first because the reference database is declared with these same types; a wrong type
    // would otherwise show up only as puzzling differences in the rows.
    QCOMPARE(SqlQueryExecutor::columnTypes(typed->tableModel()), expectedTypes);
    // The statements are ones whose answer depends on the types. For code = 7, SQLite turns the 7
    // into the text 7, which does not equal 007. For price > '3' it turns the text into a number.
    // total / 1000 divides integers, so 1234 gives 1.
    const QStringList statements {
        "SELECT id FROM csv WHERE qty > 40 ORDER BY id",
        "SELECT id FROM csv ORDER BY id",
        "SELECT name FROM csv ORDER BY price DESC",
        "SELECT SUM(qty), AVG(price), MIN(price), MAX(total) FROM csv",
        "SELECT code FROM csv ORDER BY code",
        "SELECT COUNT(*) FROM csv WHERE code = '007'",
        "SELECT COUNT(*) FROM csv WHERE code = 7",
        "SELECT id, qty * price FROM csv ORDER BY id",
        "SELECT typeof(id), typeof(price), typeof(code), typeof(total), typeof(qty) FROM csv "
        "ORDER BY id",
        "SELECT mixed FROM csv ORDER BY mixed",
        "SELECT id FROM csv WHERE price BETWEEN 0 AND 10 ORDER BY id",
        "SELECT total FROM csv ORDER BY total",
        "SELECT qty FROM csv WHERE qty IS NULL OR qty < 10 ORDER BY qty",
        "SELECT id FROM csv WHERE id IN (1, 2, 16) ORDER BY id",
        "SELECT name FROM csv WHERE name LIKE 'B%' ORDER BY name",
        "SELECT id % 5, COUNT(*) FROM csv GROUP BY id % 5 ORDER BY 1",
        "SELECT sci FROM csv ORDER BY sci",
        "SELECT id FROM csv WHERE price > '3' ORDER BY id",
        "SELECT MAX(id), MIN(code), MAX(mixed) FROM csv",
        "SELECT id, total / 1000 FROM csv ORDER BY total DESC",
    };
    // Commas between the literals matter: two of them without one would join into a single
    // statement, and the count would drop.
    QCOMPARE(statements.size(), 20);

    // Python builds the table from the same cells with the declared types, then prints each
    // statement's rows as the texts a result table holds.
    const char *script = R"(
import json, sqlite3, sys
spec = json.load(open(sys.argv[1], encoding='utf-8'))
db = sqlite3.connect(':memory:')
names = spec['columns']
types = spec['types']
db.execute('CREATE TABLE csv (%s)' % ', '.join('"%s" %s' % (n, t) for n, t in zip(names, types)))
def typed(text, kind):
    if text == '':
        return None
    if kind == 'INTEGER':
        return int(text.replace(',', ''))
    if kind == 'REAL':
        return float(text.replace(',', ''))
    return text
for row in spec['rows']:
    db.execute('INSERT INTO csv VALUES (%s)' % ', '.join('?' * len(row)),
               [typed(c, k) for c, k in zip(row, types)])
def shown(value):
    if value is None:
        return ''
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith('.0') else text
    return str(value)
out = [[[shown(v) for v in row] for row in db.execute(s)] for s in spec['statements']]
print(json.dumps(out))
)";
    // Script and data reach Python as files in this directory, which is deleted when the variable
    // goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile scriptFile(dir.filePath(QStringLiteral("reference.py")));
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write(script);
    // Closing writes out what is still buffered, so Python finds the whole script.
    scriptFile.close();
    QJsonArray rows;
    const TableModel *model = typed->tableModel();
    // Starts below the header, whose names go over separately through columnNames.
    for (int row = model->headerRowBound(); row < model->getDataRowCount(); ++row) {
        // Cells are sent as the texts of the table, thousands commas included; the script removes
        // those itself, so the numbers are not first converted by the code under test.
        QJsonArray cells;
        for (int col = 0; col < model->getDataColCount(); ++col)
            cells.append(model->tableData.getRawCellData(row, col).toString());
        rows.append(cells);
    }
    QJsonArray typeNames;
    // The types written down in the test are used, not the ones the executor found.
    for (const T::Type type : expectedTypes)
        typeNames.append(SqlColumnType::declaredName(type));
    QJsonObject spec;
    spec.insert(QStringLiteral("columns"),
                QJsonArray::fromStringList(SqlQueryExecutor::columnNames(model)));
    spec.insert(QStringLiteral("types"), typeNames);
    spec.insert(QStringLiteral("rows"), rows);
    spec.insert(QStringLiteral("statements"), QJsonArray::fromStringList(statements));
    QFile specFile(dir.filePath(QStringLiteral("spec.json")));
    QVERIFY(specFile.open(QIODevice::WriteOnly));
    specFile.write(QJsonDocument(spec).toJson());
    specFile.close();
    QProcess process;
    process.start(python, { scriptFile.fileName(), specFile.fileName() });
    // False after 30 seconds, and also when the process could not be started.
    QVERIFY(process.waitForFinished(30000));
    // On an error in the script, its own traceback becomes the failure message.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonArray expected = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // Output that is no valid JSON parses to an empty array, which fails here before the loop
    // reads from it.
    QCOMPARE(expected.size(), statements.size());
    for (qsizetype i = 0; i < statements.size(); ++i) {
        SqlQueryResult result;
        QVERIFY2(SqlQueryExecutor::execute(tables, statements.at(i), result),
                 qPrintable(result.errorMessage));
        std::vector<QStringList> reference;
        for (const QJsonValue &row : expected.at(i).toArray()) {
            QStringList texts;
            for (const QJsonValue &cell : row.toArray())
                texts << cell.toString();
            reference.push_back(texts);
        }
        // Rows are compared in order, so each statement that can return several rows has an ORDER
        // BY. Numbers are compared as texts: the script drops a closing .0 from reals and shows
        // NULL as empty, as the result does.
        QVERIFY2(result.rows == reference, qPrintable(statements.at(i)));
    }
}

void TestSqlQueryExecutor::statementErrorIsTheDriversText()
{
    SqlQueryResult result;
    // The statement passes the executor's own checks and fails in the database, whose wording must
    // reach the user.
    QVERIFY(!SqlQueryExecutor::execute(tables, QStringLiteral("SELECT * FROM nowhere"), result));
    QVERIFY2(result.errorMessage.contains(QLatin1String("no such table")),
             qPrintable(result.errorMessage));
    // load_extension stays off, so a query cannot load a library.
    QVERIFY(!SqlQueryExecutor::execute(
        tables, QStringLiteral("SELECT load_extension('/nonexistent/lib')"), result));
    // Only the presence of a message is checked, as its wording is left to the driver.
    QVERIFY(!result.errorMessage.isEmpty());
}

void TestSqlQueryExecutor::resultPastItsLimitsStops_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("limited");
    // 0 rows, 1 columns, 2 cells, 3 bytes
    QTest::newRow("endless rows") << endless << 0;
    // 100 times 100 gives 10,000 rows of two columns, or 20,000 cells against a limit of 5,000.
    // The rows alone would not be stopped, so this case reaches the cell limit.
    QTest::newRow("cross join past the cells")
        << "SELECT a.x, b.x FROM (" + endless + " LIMIT 100) a, (" + endless + " LIMIT 100) b" << 2;
    // One column more than the 3 allowed; a single row is enough to be refused.
    QTest::newRow("too many columns") << "SELECT 1, 2, 3, 4" << 1;
    // Few rows and cells but much text: each holds 100,000 characters, so eleven of them are past
    // the limit of 1,048,576 bytes.
    QTest::newRow("long texts past the bytes")
        << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
           "SELECT printf('%.*c', 100000, 'x') FROM c"
        << 3;
}

// The result stops with the message naming the limits; what was read is dropped.
void TestSqlQueryExecutor::resultPastItsLimitsStops()
{
    QFETCH(QString, query);
    QFETCH(int, limited);
    SqlQueryExecutor::ResultLimits limits;
    // Only the limit under test is lowered and the others keep their defaults, so a case cannot
    // pass because of a different limit.
    limits.maxRows = limited == 0 ? 1000 : limits.maxRows;
    limits.maxColumns = limited == 1 ? 3 : limits.maxColumns;
    limits.maxCells = limited == 2 ? 5000 : limits.maxCells;
    limits.maxBytes = limited == 3 ? qint64(1) << 20 : limits.maxBytes;
    SqlQueryExecutor::setResultLimits(limits);
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, query, result));
    QVERIFY2(result.errorMessage.startsWith(QLatin1String("The query result is too large")),
             qPrintable(result.errorMessage));
    // A result that is too large must not look like one the user cancelled, since a cancel carries
    // no message.
    QVERIFY(!result.cancelled);
    QVERIFY(result.rows.empty());
}

void TestSqlQueryExecutor::workPastItsMemoryStops_data()
{
    QTest::addColumn<QString>("query");
    // The number of rows in an extra table that the test loads first, or 0 for a query that makes
    // its own rows. In the sort, 100,000 texts of 200 characters come to about 20 MB, and the
    // OFFSET leaves a single row, so the limits on the result stay out of play.
    QTest::addColumn<int>("numbers");
    // The sorter keeps what it sorts in memory; so does the copy of a table.
    QTest::newRow("a sort of long texts")
        << QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                          "WHERE x < 100000) SELECT x, printf('%.*c', 200, 'x') FROM c "
                          "ORDER BY random() LIMIT 1 OFFSET 99999")
        << 0;
    // Counting needs hardly any memory, so what goes past the limit is the copy made before it:
    // 300,000 cells of 20 characters are about 6 MB.
    QTest::newRow("the copy of a table") << QStringLiteral("SELECT count(*) FROM numbers")
                                         << 300000;
}

// Past the memory it may use, the query stops with a message instead of taking the machine's
// memory; the limit holds for that run only, and the next query runs.
void TestSqlQueryExecutor::workPastItsMemoryStops()
{
    QFETCH(QString, query);
    QFETCH(int, numbers);
    if (numbers > 0) {
        QByteArray bytes = "n,text\n";
        for (int n = 1; n <= numbers; ++n)
            bytes += QByteArray::number(n) + ",some words in a cell\n";
        QVERIFY(open->load(QStringLiteral("numbers.csv"), bytes));
        // data stays the active table; the new one is reached by its own name.
        tables = SqlQueryExecutor::collectTables(open->views(), data);
    }
    // A negative argument only reads the limit. SQLite keeps it for the whole process, so one left
    // lowered would hit every later use of SQLite.
    const sqlite3_int64 before = sqlite3_hard_heap_limit64(-1);
    SqlQueryExecutor::ResultLimits limits;
    // 4 times 1,048,576 bytes, which the message below gives as 4 MB.
    limits.maxWorkBytes = qint64(4) << 20;
    SqlQueryExecutor::setResultLimits(limits);
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, query, result));
    QCOMPARE(result.errorMessage,
             QStringLiteral("The query needs more memory than the 4 MB it may use, and was "
                            "stopped."));
    QVERIFY(!result.cancelled);
    QVERIFY(result.rows.empty());
    // The executor must put the former limit back after a failed run as well.
    QCOMPARE(sqlite3_hard_heap_limit64(-1), before);

    SqlQueryExecutor::setResultLimits({});
    // The same query succeeds with the default limits, so it was the limit that stopped it, and
    // the failed run left nothing that blocks the next.
    QVERIFY2(SqlQueryExecutor::execute(tables, query, result), qPrintable(result.errorMessage));
    QVERIFY(!result.rows.empty());
}

void TestSqlQueryExecutor::cancelStopsAQueryWithoutEnd_data()
{
    QTest::addColumn<QString>("query");
    // Rows of the extra table to load, or 0 for none; the size also decides when the cancel is
    // sent.
    QTest::addColumn<int>("numbers");
    QTest::addColumn<bool>("beforeTheStart");
    // 3,000 rows joined three times make 27,000,000,000 combinations, far more than could be
    // counted before the test's time is up. So only the cancel can end it in time.
    const QString threeJoined
        = QStringLiteral("SELECT count(*) FROM numbers a, numbers b, numbers c");
    QTest::newRow("rows without end") << endless << 0 << false;
    QTest::newRow("rows without end, cancelled before it starts") << endless << 0 << true;
    // No row comes out of these before their end: only the statement's own step sees Cancel.
    QTest::newRow("a recursive count")
        << QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                          "SELECT count(*) FROM c")
        << 0 << false;
    QTest::newRow("a count of three tables joined") << threeJoined << 3000 << false;
    QTest::newRow("three tables joined and grouped")
        << QStringLiteral("SELECT a.n, count(*) FROM numbers a, numbers b, numbers c "
                          "GROUP BY a.n % 7, b.n ORDER BY 2")
        << 3000 << false;
    // Typing a column of numbers reads all of it before any row is copied.
    QTest::newRow("a long table's copy") << threeJoined << 400000 << false;
    // The request comes before the copy has begun, so it must be kept and noticed rather than
    // lost.
    QTest::newRow("a long table's copy, cancelled before it starts")
        << threeJoined << 400000 << true;
}

// From another thread, as the window's Cancel does, whichever step the run is in: no error,
// no rows, and soon.
void TestSqlQueryExecutor::cancelStopsAQueryWithoutEnd()
{
    QFETCH(QString, query);
    QFETCH(int, numbers);
    QFETCH(bool, beforeTheStart);
    if (numbers > 0) {
        QByteArray bytes = "n\n";
        for (int n = 1; n <= numbers; ++n)
            bytes += QByteArray::number(n) + '\n';
        QVERIFY(open->load(QStringLiteral("numbers.csv"), bytes));
        tables = SqlQueryExecutor::collectTables(open->views(), data);
    }
    SqlQueryCancel cancel;
    // Set before the worker exists, so execute starts with the cancel already made.
    if (beforeTheStart)
        cancel.cancel();
    SqlQueryResult result;
    // Starts as true, so the check for false passes only if execute really returned it.
    bool ok = true;
    std::atomic<bool> finished { false };
    // The query runs on its own thread and leaves this one free to run the event loop, from which
    // the cancel is sent. finished is atomic because both threads use it while the query runs.
    std::thread worker([&] {
        ok = SqlQueryExecutor::execute(tables, query, result, &cancel);
        finished = true;
    });
    // Late enough for the small tables' copy to be over.
    QTimer later;
    later.setSingleShot(true);
    // Fires only while this thread handles events, which it does inside the waiting check below.
    connect(&later, &QTimer::timeout, this, [&cancel] { cancel.cancel(); });
    // With 400,000 rows the cancel is sent at once, so that it falls into the typing or copying of
    // the table. The others wait 50 ms to be well into the statement.
    if (!beforeTheStart)
        later.start(numbers > 10000 ? 0 : 50);
    QTRY_VERIFY_WITH_TIMEOUT(finished.load(), 20000);
    // ok and result are plain variables written by the worker; they are read only after the join.
    worker.join();
    QVERIFY(!ok);
    // This flag is what tells a cancelled run from a failed one: both return false, but a cancel
    // leaves the message empty.
    QVERIFY(result.cancelled);
    QCOMPARE(result.errorMessage, QString());
    QVERIFY(result.rows.empty());
    QVERIFY(result.columns.isEmpty());
}

void TestSqlQueryExecutor::resultStorageHoldsTheResult_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // Comma, quotes and a line break are the characters that need care in CSV, and each letter
    // here also exists in ISO 8859-1.
    const QString texts = QStringLiteral("\u00c6r\u00f8, \"quoted\"\ntwo lines");
    // The two added characters have no place in ISO 8859-1, so they go only into the Unicode cases
    // and into the case that must fail.
    QTest::newRow("UTF-8") << int(UTF8) << texts + QStringLiteral(" \u6771\u4eac") << QString();
    QTest::newRow("UTF-16LE") << int(UTF16LE) << texts + QStringLiteral(" \u6771\u4eac")
                              << QString();
    QTest::newRow("ISO 8859-1") << int(ISO8859_1) << texts << QString();
    QTest::newRow("ISO 8859-1 without the characters")
        << int(ISO8859_1) << QStringLiteral("\u6771\u4eac")
        << QStringLiteral("The column \"note\" of the result holds characters that the "
                          "encoding ISO 8859-1 cannot represent.");
}

// The storage the worker fills reads back as the result, in the new table's own encoding.
void TestSqlQueryExecutor::resultStorageHoldsTheResult()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(QString, error);
    TableView *view = open->add(QString());
    // Set before the storage is built, because build is given the encoding and codec that the
    // model has at that moment.
    view->setEncoding(EncodingType(encoding), true);
    TableModel *model = view->tableModel();
    QCOMPARE(int(model->tableData.encoding), encoding);
    SqlQueryResult result;
    result.columns = QStringList { "id", "note" };
    result.rows = { { "1", "plain" }, { "2", text }, { "", "3" } };
    // Kept apart as the expected rows, so the comparison does not depend on what build does with
    // the result it is given.
    const std::vector<QStringList> rows = result.rows;
    QString failure;
    // build returns null when it cannot finish, with the reason in failure. It takes the new
    // table's own container, which must be an editable one, so the cast has to succeed before it
    // is dereferenced.
    std::unique_ptr<EditableDataContainer> storage = SqlResultStorage::build(
        *dynamic_cast<const EditableDataContainer *>(model->tableData.container),
        model->tableData.encoding, model->tableData.codec, result, nullptr, failure);
    QCOMPARE(failure, error);
    QCOMPARE(storage == nullptr, !error.isEmpty());
    // In the failing case there is no storage to put into the table, and the checks above were the
    // whole test.
    if (!storage)
        return;
    // The table takes over the storage, so the local pointer is empty from here on.
    SqlQueryExecutor::createResultTable(view, std::move(storage));
    // One row more than the result has, as the column names become the first row.
    QCOMPARE(model->getDataRowCount(), 4);
    QCOMPARE(model->getDataColCount(), 2);
    // Reads through the model as a view would, so the stored bytes are decoded with the table's
    // encoding on the way.
    const auto cell
        = [model](int row, int col) { return model->data(model->index(row, col)).toString(); };
    QCOMPARE(cell(0, 0), QStringLiteral("id"));
    QCOMPARE(cell(0, 1), QStringLiteral("note"));
    // Result row 0 is table row 1, below the header. The last row has an empty id, which must come
    // back as an empty cell.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col)
            QCOMPARE(cell(row + 1, col), rows[std::size_t(row)].at(col));
    }
    // The names must also count as a header, or a later query over this table would take them for
    // data.
    QCOMPARE(view->numHeaderRows(), 1);
    QCOMPARE(view->delimiter, QStringLiteral(","));
}

void TestSqlQueryExecutor::resultStorageStopsOnCancel()
{
    TableView *view = open->add(QString());
    TableModel *model = view->tableModel();
    SqlQueryResult result;
    result.columns = QStringList { "n" };
    // Enough rows that building them is real work that a cancel can cut short.
    result.rows.assign(10000, QStringList { "1" });
    SqlQueryCancel cancel;
    // Requested before build is called, so the outcome does not depend on timing.
    cancel.cancel();
    QString failure;
    QVERIFY(!SqlResultStorage::build(
        *dynamic_cast<const EditableDataContainer *>(model->tableData.container),
        model->tableData.encoding, model->tableData.codec, result, &cancel, failure));
    // No storage and no message means cancelled; the encoding case above returns null with a text.
    QCOMPARE(failure, QString());
}

QTEST_MAIN(TestSqlQueryExecutor)
#include "tst_sql_queryexecutor.moc"
