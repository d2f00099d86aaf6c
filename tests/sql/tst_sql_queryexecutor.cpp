#include "sql/querytables.h"
#include "sql/sqlquerycancel.h"
#include "sql/sqlqueryexecutor.h"

#include <QSqlDatabase>
#include <QtTest>

#include <thread>

Q_DECLARE_METATYPE(std::vector<QStringList>)

namespace {

const QByteArray dataCsv = "id,city,amount\n1,Oslo,10\n2,,20\n3,Bergen,2.5\n";

// Counts without end: nothing but a limit or a cancel stops it.
const QString endless
    = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c");

} // namespace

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
    void tableWithoutColumnsFailsEveryQuery();
    void statementErrorIsTheDriversText();
    void resultPastItsLimitsStops_data();
    void resultPastItsLimitsStops();
    void cancelStopsAQueryWithoutEnd_data();
    void cancelStopsAQueryWithoutEnd();

private:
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
    tables = SqlQueryExecutor::collectTables(open->views(), data);
}

void TestSqlQueryExecutor::cleanup()
{
    // Every call removes its connection, whatever the outcome.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    SqlQueryExecutor::setDriverName(QStringLiteral("QSQLITE"));
    SqlQueryExecutor::setResultLimits({});
    tables.clear();
    open.reset();
}

void TestSqlQueryExecutor::splitSingleStatement_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("secondStatement");
    QTest::newRow("trailing semicolon") << "SELECT 1;"
                                        << "SELECT 1" << false;
    QTest::newRow("blanks and semicolons after") << "SELECT 1 ; ; "
                                                 << "SELECT 1" << false;
    QTest::newRow("no semicolon") << "  SELECT 1  "
                                  << "SELECT 1" << false;
    QTest::newRow("in a string") << "SELECT ';' ; "
                                 << "SELECT ';'" << false;
    QTest::newRow("escaped quote in a string") << "SELECT 'a'';b'"
                                               << "SELECT 'a'';b'" << false;
    QTest::newRow("in a double-quoted name") << "SELECT \"a;b\""
                                             << "SELECT \"a;b\"" << false;
    QTest::newRow("in a back-quoted name") << "SELECT `a;b`"
                                           << "SELECT `a;b`" << false;
    QTest::newRow("in a bracketed name") << "SELECT [a;b]"
                                         << "SELECT [a;b]" << false;
    QTest::newRow("in a line comment") << "SELECT 1 -- a;b\n"
                                       << "SELECT 1 -- a;b" << false;
    QTest::newRow("in a block comment") << "SELECT /* ; */ 1"
                                        << "SELECT /* ; */ 1" << false;
    QTest::newRow("end of an open line comment") << "SELECT 1 -- x;"
                                                 << "SELECT 1 -- x" << false;
    QTest::newRow("second statement") << "SELECT 1; SELECT 2"
                                      << "" << true;
    QTest::newRow("comment after the separator") << "SELECT 1; -- done"
                                                 << "" << true;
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
    QTest::newRow("attach behind a comment") << "/* x */ ATTACH ':memory:' AS m" << readOnly;
}

void TestSqlQueryExecutor::refusedStatements()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    SqlQueryResult result;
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
    QTest::newRow("empty cells are null") << "SELECT COUNT(*) AS n FROM csv WHERE city IS NULL"
                                          << QStringList { "n" } << Rows { { "1" } };
    QTest::newRow("empty cells are not the empty text")
        << "SELECT COUNT(*) FROM data WHERE city = ''" << QStringList { "COUNT(*)" }
        << Rows { { "0" } };
    QTest::newRow("null comes back empty")
        << "SELECT city FROM csv ORDER BY id" << QStringList { "city" }
        << Rows { { "Oslo" }, { "" }, { "Bergen" } };
    QTest::newRow("shortest real text") << "SELECT 0.1 + 0.2, SUM(amount), 1e300 * 10 FROM csv"
                                        << QStringList { "0.1 + 0.2", "SUM(amount)", "1e300 * 10" }
                                        << Rows { { "0.30000000000000004", "32.5", "1e+301" } };
    QTest::newRow("header only without rows")
        << "SELECT * FROM csv WHERE 0" << QStringList { "id", "city", "amount" } << Rows {};
    QTest::newRow("duplicate names stay")
        << "SELECT d.id, o.id FROM data d JOIN other o ON o.id = d.id" << QStringList { "id", "id" }
        << Rows { { "2", "2" } };
    QTest::newRow("blank result name by position")
        << "SELECT 1 AS a, 2 AS \" \"" << QStringList { "a", "Column 2" } << Rows { { "1", "2" } };
    QTest::newRow("with and select")
        << "WITH t(x) AS (SELECT 7) SELECT x FROM t" << QStringList { "x" } << Rows { { "7" } };
}

void TestSqlQueryExecutor::results()
{
    QFETCH(QString, query);
    QFETCH(QStringList, columns);
    QFETCH(std::vector<QStringList>, rows);
    SqlQueryResult result;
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
    QCOMPARE(viaAlias.rows.size(), size_t(3));
}

void TestSqlQueryExecutor::dataChangingWithRunsOnTheCopy()
{
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(
        tables, QStringLiteral("WITH t AS (SELECT 1) DELETE FROM data"), result));
    QCOMPARE(result.errorMessage,
             QStringLiteral("Only queries that return a result set can be exported."));
    QCOMPARE(data->tableModel()->getDataRowCount(), 4);
    QCOMPARE(data->tableModel()->tableData.getRawCellData(1, 1).toString(), QStringLiteral("Oslo"));
}

void TestSqlQueryExecutor::hiddenRowsAndColumnsAreCopied()
{
    data->tableModel()->setHiddenRows({ 2 }, true);
    data->tableModel()->setHiddenCols({ 1 }, true);
    QCOMPARE(data->tableModel()->getVisibleColCount(), 2);
    SqlQueryResult result;
    QVERIFY(SqlQueryExecutor::execute(tables, QStringLiteral("SELECT id, city FROM csv"), result));
    QCOMPARE(result.columns, (QStringList { "id", "city" }));
    QCOMPARE(result.rows.size(), size_t(3));
    QCOMPARE(result.rows.at(1), (QStringList { "2", "" }));
}

void TestSqlQueryExecutor::cellTextsOfEveryStorage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    // Letters outside ASCII, a quoted cell with doubled quotes and an empty cell.
    const QString text = QStringLiteral("id,city\n1,Z\u00fcrich\n2,\"a \"\"b\"\"\"\n3,\n");
    const auto utf16le = [](const QString &t) {
        return QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    };
    QTest::newRow("edit, utf-8") << int(EDIT) << int(UTF8) << text.toUtf8();
    QTest::newRow("stream edit, utf-8") << int(STREAM_EDIT) << int(UTF8) << text.toUtf8();
    QTest::newRow("read-only, utf-8") << int(READ_ONLY) << int(UTF8) << text.toUtf8();
    QTest::newRow("edit, latin-1") << int(EDIT) << int(ISO8859_1) << text.toLatin1();
    QTest::newRow("edit, utf-16le") << int(EDIT) << int(UTF16LE) << utf16le(text);
}

void TestSqlQueryExecutor::cellTextsOfEveryStorage()
{
    QFETCH(int, mode);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QueryTables one;
    TableView *view = one.load(QStringLiteral("cities.csv"), bytes, 1, FileHandlingModeType(mode),
                               EncodingType(encoding));
    QVERIFY(view);
    QCOMPARE(view->tableModel()->getDataRowCount(), 4);
    SqlQueryResult result;
    // length counts characters, so a cell stored as its undecoded bytes would count more.
    QVERIFY2(SqlQueryExecutor::execute(
                 SqlQueryExecutor::collectTables(one.views(), view),
                 QStringLiteral("SELECT city, length(city), city IS NULL FROM csv ORDER BY id"),
                 result),
             qPrintable(result.errorMessage));
    const std::vector<QStringList> expected { { QStringLiteral("Z\u00fcrich"), "6", "0" },
                                              { "a \"b\"", "5", "0" },
                                              { "", "", "1" } };
    QCOMPARE(result.rows, expected);
}

void TestSqlQueryExecutor::transposedTableIsCopiedAsShown()
{
    QueryTables one;
    TableView *view = one.load(QStringLiteral("turned.csv"), "id,1,2\ncity,Oslo,Bergen\n", 0);
    QVERIFY(view);
    view->tableModel()->transposeTable();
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
        const QString shown = model->tableData.getRawCellData(row, 1).toString();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(result.rows.at(std::size_t(row - 1)).front(), shown);
    }
}

void TestSqlQueryExecutor::missingDriverIsReported()
{
    SqlQueryExecutor::setDriverName(QStringLiteral("QNOSUCHDRIVER"));
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, QStringLiteral("SELECT 1"), result));
    QCOMPARE(result.errorMessage, QStringLiteral("The Qt SQLite driver isn't available."));
}

void TestSqlQueryExecutor::tableWithoutColumnsFailsEveryQuery()
{
    TableView *empty = open->add(QStringLiteral("/x/empty.csv"));
    QCOMPARE(empty->tableModel()->getDataColCount(), 0);
    tables = SqlQueryExecutor::collectTables(open->views(), data);
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, QStringLiteral("SELECT 1"), result));
    QCOMPARE(result.errorMessage, QStringLiteral("The table 'empty.csv' has no columns."));
    QVERIFY(result.columns.isEmpty());
}

void TestSqlQueryExecutor::statementErrorIsTheDriversText()
{
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, QStringLiteral("SELECT * FROM nowhere"), result));
    QVERIFY2(result.errorMessage.contains(QLatin1String("no such table")),
             qPrintable(result.errorMessage));
    // load_extension stays off, so a query cannot load a library.
    QVERIFY(!SqlQueryExecutor::execute(
        tables, QStringLiteral("SELECT load_extension('/nonexistent/lib')"), result));
    QVERIFY(!result.errorMessage.isEmpty());
}

void TestSqlQueryExecutor::resultPastItsLimitsStops_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("limited");
    // 0 rows, 1 columns, 2 cells, 3 bytes
    QTest::newRow("endless rows") << endless << 0;
    QTest::newRow("cross join past the cells")
        << "SELECT a.x, b.x FROM (" + endless + " LIMIT 100) a, (" + endless + " LIMIT 100) b" << 2;
    QTest::newRow("too many columns") << "SELECT 1, 2, 3, 4" << 1;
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
    limits.maxRows = limited == 0 ? 1000 : limits.maxRows;
    limits.maxColumns = limited == 1 ? 3 : limits.maxColumns;
    limits.maxCells = limited == 2 ? 5000 : limits.maxCells;
    limits.maxBytes = limited == 3 ? qint64(1) << 20 : limits.maxBytes;
    SqlQueryExecutor::setResultLimits(limits);
    SqlQueryResult result;
    QVERIFY(!SqlQueryExecutor::execute(tables, query, result));
    QVERIFY2(result.errorMessage.startsWith(QLatin1String("The query result is too large")),
             qPrintable(result.errorMessage));
    QVERIFY(!result.cancelled);
    QVERIFY(result.rows.empty());
}

void TestSqlQueryExecutor::cancelStopsAQueryWithoutEnd_data()
{
    QTest::addColumn<bool>("beforeTheStart");
    QTest::newRow("cancelled while it runs") << false;
    QTest::newRow("cancelled before it starts") << true;
}

// From another thread, as the window's Cancel does: no error, no rows.
void TestSqlQueryExecutor::cancelStopsAQueryWithoutEnd()
{
    QFETCH(bool, beforeTheStart);
    SqlQueryCancel cancel;
    if (beforeTheStart)
        cancel.cancel();
    SqlQueryResult result;
    bool ok = true;
    std::atomic<bool> finished { false };
    std::thread worker([&] {
        ok = SqlQueryExecutor::execute(tables, endless, result, &cancel);
        finished = true;
    });
    if (!beforeTheStart)
        cancel.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(finished.load(), 20000);
    worker.join();
    QVERIFY(!ok);
    QVERIFY(result.cancelled);
    QCOMPARE(result.errorMessage, QString());
    QVERIFY(result.rows.empty());
}

QTEST_MAIN(TestSqlQueryExecutor)
#include "tst_sql_queryexecutor.moc"
