#include "sql/querytables.h"
#include "sql/sqlqueryexecutor.h"

#include <QSqlDatabase>
#include <QtTest>

Q_DECLARE_METATYPE(std::vector<QStringList>)

namespace {

const QByteArray dataCsv = "id,city,amount\n1,Oslo,10\n2,,20\n3,Bergen,2.5\n";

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
    void missingDriverIsReported();
    void tableWithoutColumnsFailsEveryQuery();
    void statementErrorIsTheDriversText();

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
    tables.clear();
    open.reset();
}

void TestSqlQueryExecutor::splitSingleStatement_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("secondStatement");
    QTest::newRow("trailing semicolon") << "SELECT 1;" << "SELECT 1" << false;
    QTest::newRow("blanks and semicolons after") << "SELECT 1 ; ; " << "SELECT 1" << false;
    QTest::newRow("no semicolon") << "  SELECT 1  " << "SELECT 1" << false;
    QTest::newRow("in a string") << "SELECT ';' ; " << "SELECT ';'" << false;
    QTest::newRow("escaped quote in a string") << "SELECT 'a'';b'" << "SELECT 'a'';b'" << false;
    QTest::newRow("in a double-quoted name") << "SELECT \"a;b\"" << "SELECT \"a;b\"" << false;
    QTest::newRow("in a back-quoted name") << "SELECT `a;b`" << "SELECT `a;b`" << false;
    QTest::newRow("in a bracketed name") << "SELECT [a;b]" << "SELECT [a;b]" << false;
    QTest::newRow("in a line comment") << "SELECT 1 -- a;b\n" << "SELECT 1 -- a;b" << false;
    QTest::newRow("in a block comment") << "SELECT /* ; */ 1" << "SELECT /* ; */ 1" << false;
    QTest::newRow("end of an open line comment") << "SELECT 1 -- x;" << "SELECT 1 -- x"
                                                 << false;
    QTest::newRow("second statement") << "SELECT 1; SELECT 2" << "" << true;
    QTest::newRow("comment after the separator") << "SELECT 1; -- done" << "" << true;
    QTest::newRow("blank") << "   " << "" << false;
    QTest::newRow("only semicolons") << " ; ; " << "" << false;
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
    QTest::newRow("empty cells are null")
        << "SELECT COUNT(*) AS n FROM csv WHERE city IS NULL" << QStringList { "n" }
        << Rows { { "1" } };
    QTest::newRow("empty cells are not the empty text")
        << "SELECT COUNT(*) FROM data WHERE city = ''" << QStringList { "COUNT(*)" }
        << Rows { { "0" } };
    QTest::newRow("null comes back empty")
        << "SELECT city FROM csv ORDER BY id" << QStringList { "city" }
        << Rows { { "Oslo" }, { "" }, { "Bergen" } };
    QTest::newRow("shortest real text")
        << "SELECT 0.1 + 0.2, SUM(amount), 1e300 * 10 FROM csv"
        << QStringList { "0.1 + 0.2", "SUM(amount)", "1e300 * 10" }
        << Rows { { "0.30000000000000004", "32.5", "1e+301" } };
    QTest::newRow("header only without rows")
        << "SELECT * FROM csv WHERE 0" << QStringList { "id", "city", "amount" } << Rows {};
    QTest::newRow("duplicate names stay")
        << "SELECT d.id, o.id FROM data d JOIN other o ON o.id = d.id"
        << QStringList { "id", "id" } << Rows { { "2", "2" } };
    QTest::newRow("blank result name by position")
        << "SELECT 1 AS a, 2 AS \" \"" << QStringList { "a", "Column 2" }
        << Rows { { "1", "2" } };
    QTest::newRow("with and select") << "WITH t(x) AS (SELECT 7) SELECT x FROM t"
                                     << QStringList { "x" } << Rows { { "7" } };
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

QTEST_MAIN(TestSqlQueryExecutor)
#include "tst_sql_queryexecutor.moc"
