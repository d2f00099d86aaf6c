/*
 * Pins down the names under which open tables and their columns can be used in a query. A file
 * name becomes a lower-case SQL name, made unique by a numbered suffix, while csv is reserved for
 * an alias of the active table; header cells become column names under similar rules. The
 * executor's functions are called directly and no query runs, with a local QueryTables supplying
 * the tables where a test needs them.
 */
#include "sql/querytables.h"
#include "sql/sqlqueryexecutor.h"

#include <QtTest>

class TestSqlQueryNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sqlTableName_data();
    void sqlTableName();
    void tableNamesOfOpenFiles_data();
    void tableNamesOfOpenFiles();
    void aliasPointsAtTheActiveTable();
    void untitledTablesHaveNoPath();
    void columnNames_data();
    void columnNames();
    void quoteIdentifierDoublesQuotes();
};

void TestSqlQueryNames::sqlTableName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    // The space and the opening bracket together yield one underscore, and the one the closing
    // bracket would leave at the end is dropped.
    QTest::newRow("words and brackets") << "Sales Report (Q1)" << "sales_report_q1";
    QTest::newRow("leading digit") << "2024 totals" << "table_2024_totals";
    QTest::newRow("only punctuation") << "###" << "table";
    QTest::newRow("underscore beside other characters stays") << "a_-b" << "a__b";
    QTest::newRow("blanks around are trimmed") << "  Data  " << "data";
    QTest::newRow("underscores at both ends go") << "__x__" << "x";
    QTest::newRow("greek letters kept") << QStringLiteral("Πωλήσεις 2024")
                                        << QStringLiteral("πωλήσεις_2024");
    // U+10400 takes two UTF-16 units, neither of which is a letter by itself, so this row holds
    // only if the name is read by whole code points. Its lower-case form is U+10428.
    QTest::newRow("letters beyond the basic plane kept")
        << QString::fromUcs4(U"\U00010400x") << QString::fromUcs4(U"\U00010428x");
}

void TestSqlQueryNames::sqlTableName()
{
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(SqlQueryExecutor::sqlTableName(base), expected);
}

void TestSqlQueryNames::tableNamesOfOpenFiles_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("sqlNames");
    QTest::addColumn<QStringList>("displayNames");
    QTest::newRow("a file called .csv")
        << QStringList { "/a/.csv" } << QStringList { "csv_2" } << QStringList { ".csv" };
    // The active table passed for these rows is null, so no alias exists, yet the plain name stays
    // reserved and a single file already gets the suffix 2.
    QTest::newRow("csv is kept for the alias")
        << QStringList { "/a/csv.csv" } << QStringList { "csv_2" } << QStringList { "csv.csv" };
    // All three files come down to the base name data once lower-cased, so they are numbered in
    // the order they were opened; the display names keep their case and suffix.
    QTest::newRow("names differing in case")
        << QStringList { "/a/Data.csv", "/b/data.tsv", "/c/Data.txt" }
        << QStringList { "data", "data_2", "data_3" }
        << QStringList { "Data.csv", "data.tsv", "Data.txt" };
    QTest::newRow("only the last suffix goes")
        << QStringList { "/a/sales.2024.csv" } << QStringList { "sales_2024" }
        << QStringList { "sales.2024.csv" };
    QTest::newRow("greek file name")
        << QStringList { QStringLiteral("/a/Πίνακας.csv") }
        << QStringList { QStringLiteral("πίνακας") } << QStringList { QStringLiteral("Πίνακας.csv") };
}

void TestSqlQueryNames::tableNamesOfOpenFiles()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, sqlNames);
    QFETCH(QStringList, displayNames);
    QueryTables open;
    for (const QString &path : paths)
        open.add(path);
    const std::vector<SqlQueryTable> tables = SqlQueryExecutor::collectTables(open.views(), nullptr);
    QStringList gotSqlNames;
    QStringList gotDisplayNames;
    for (const SqlQueryTable &table : tables) {
        QVERIFY(!table.isAlias);
        gotSqlNames << table.sqlName;
        gotDisplayNames << table.displayName;
    }
    QCOMPARE(gotSqlNames, sqlNames);
    QCOMPARE(gotDisplayNames, displayNames);
}

void TestSqlQueryNames::aliasPointsAtTheActiveTable()
{
    QueryTables open;
    open.add(QStringLiteral("/a/Data.csv"));
    TableView *second = open.add(QStringLiteral("/b/data.tsv"));
    std::vector<TableView *> views = open.views();
    // The null entry has to be skipped: three tables result, the alias first and then the two
    // files. The vector is a copy, so the list fetched from open again further down has no null in
    // it.
    views.insert(views.begin() + 1, nullptr);

    const std::vector<SqlQueryTable> tables = SqlQueryExecutor::collectTables(views, second);
    QCOMPARE(tables.size(), size_t(3));
    QVERIFY(tables.at(0).isAlias);
    QCOMPARE(tables.at(0).sqlName, QStringLiteral("csv"));
    QCOMPARE(tables.at(0).view.data(), second);
    QCOMPARE(tables.at(0).aliasTarget, QStringLiteral("data_2"));
    QCOMPARE(tables.at(0).displayName, QStringLiteral("data.tsv"));
    QCOMPARE(tables.at(0).filePath, QStringLiteral("/b/data.tsv"));
    QVERIFY(tables.at(1).aliasTarget.isEmpty());

    // A view that is not among the collected ones gets no alias.
    QueryTables elsewhere;
    TableView *other = elsewhere.add(QStringLiteral("/c/other.csv"));
    const std::vector<SqlQueryTable> noAlias = SqlQueryExecutor::collectTables(open.views(), other);
    QCOMPARE(noAlias.size(), size_t(2));
    QVERIFY(!noAlias.at(0).isAlias && !noAlias.at(1).isAlias);
    QVERIFY(SqlQueryExecutor::collectTables({}, nullptr).empty());
}

void TestSqlQueryNames::untitledTablesHaveNoPath()
{
    QueryTables open;
    open.add(QString());
    open.add(QString());
    const std::vector<SqlQueryTable> tables = SqlQueryExecutor::collectTables(open.views(), nullptr);
    QCOMPARE(tables.size(), size_t(2));
    QCOMPARE(tables.at(0).sqlName, QStringLiteral("untitled"));
    QCOMPARE(tables.at(1).sqlName, QStringLiteral("untitled_2"));
    for (const SqlQueryTable &table : tables) {
        // Only the SQL name is made unique; the display names of the two tables are the same.
        QCOMPARE(table.displayName, QStringLiteral("untitled"));
        QVERIFY(table.filePath.isEmpty());
    }
}

void TestSqlQueryNames::columnNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<QStringList>("expected");
    // ID clashes with id although the case differs, and keeps its own case before the suffix. The
    // empty third cell is named by its position, counted from 1.
    QTest::newRow("duplicates differing in case and an empty cell")
        << QByteArray("id,ID,\n1,2,3\n") << 1 << QStringList { "id", "ID_2", "Column 3" };
    QTest::newRow("cells trimmed, any characters kept")
        << QByteArray(" a b ,\"x\"\"y\",id\n1,2,3\n") << 1
        << QStringList { "a b", "x\"y", "id" };
    QTest::newRow("no header rows") << QByteArray("id,name\n1,2\n") << 0
                                    << QStringList { "Column 1", "Column 2" };
    QTest::newRow("the last header row names the columns")
        << QByteArray("top,top\nid,name\n1,2\n") << 2 << QStringList { "id", "name" };
    // The empty second cell would be called Column 2, which the first cell already holds, so a
    // made name has to pass the same duplicate check and gets a further _2.
    QTest::newRow("a duplicate of a made name")
        << QByteArray("Column 2,\n1,2\n") << 1 << QStringList { "Column 2", "Column 2_2" };
}

void TestSqlQueryNames::columnNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, headerRows);
    QFETCH(QStringList, expected);
    QueryTables open;
    QVERIFY(open.isValid());
    TableView *view = open.load(QStringLiteral("t.csv"), bytes, headerRows);
    QVERIFY(view);
    QCOMPARE(SqlQueryExecutor::columnNames(view->tableModel()), expected);
}

void TestSqlQueryNames::quoteIdentifierDoublesQuotes()
{
    // Each inner quote is doubled and the whole is wrapped in quotes, so the result ends in three:
    // two for the inner quote and one that closes the identifier.
    QCOMPARE(SqlQueryExecutor::quoteIdentifier(QStringLiteral("a \"b\"")),
             QStringLiteral("\"a \"\"b\"\"\""));
}

QTEST_MAIN(TestSqlQueryNames)
#include "tst_sql_querynames.moc"
