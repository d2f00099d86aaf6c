// The completion words of the condition editor and the quoting of column names: what the
// editor inserts for a column must reach that column when the condition is evaluated.

#include "sql/filters/sqlfilterwords.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "support/sqlfiltergrid.h"

#include <QtTest>

// Qt Test pairs each _data slot with the slot of the same name without the suffix and runs the
// latter once per row, so the two must be renamed together. Expected lists are compared in order
// and by exact spelling.
class TestSqlCompletionWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keywordsInOrder();
    void wordsWithoutTable();
    void wordsOfHeaders_data();
    void wordsOfHeaders();
    void quotedName_data();
    void quotedName();
    void quotedNameReachesItsColumn_data();
    void quotedNameReachesItsColumn();
};

void TestSqlCompletionWords::keywordsInOrder()
{
    // The comparison is order sensitive: a keyword added to the list has to be added here at the
    // same place.
    QCOMPARE(sqlFilterKeywords(),
             QStringList({ "WHERE", "AND", "OR", "NOT", "LIKE", "BETWEEN", "IN", "IS", "NULL",
                           "TRUE", "FALSE", "SELECT", "FROM" }));
}

void TestSqlCompletionWords::wordsWithoutTable()
{
    // The function also takes a SqlFilterTableSource pointer, so a bare nullptr would be
    // ambiguous; the cast picks the overload.
    const QStringList words = sqlFilterCompletionWords(static_cast<const TableModel *>(nullptr));
    // This is more than the 13 keywords, since function names such as COALESCE are offered too.
    // tst_sql_filtercolumns.cpp expects the same 26 once no model is active, so a new word changes
    // both tests.
    QCOMPARE(words.size(), 26);
    QVERIFY(words.contains("COALESCE"));
    QVERIFY(words.contains("BETWEEN"));
    QStringList sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // A completer told that its model is sorted without regard to case searches it by halving, so
    // one word out of place could hide matches.
    QCOMPARE(words, sorted);
}

void TestSqlCompletionWords::wordsOfHeaders_data()
{
    QTest::addColumn<QStringList>("headers");
    // Holds just the words the headers add to the list that exists without a table.
    QTest::addColumn<QStringList>("columnWords");

    // The blank third header is named after its position, Column 3, and is quoted because that
    // name contains a space.
    QTest::newRow("plain, spaced and blank headers")
        << QStringList({ "Status", "Order Total", "" })
        << QStringList({ "Status", "\"Order Total\"", "\"Column 3\"" });
    QTest::newRow("keyword headers are quoted")
        << QStringList({ "Null", "Where" }) << QStringList({ "\"Null\"", "\"Where\"" });
    // "Length" is already offered as a function, "A" repeats "a" when case is ignored so the first
    // spelling stays, and "  b  " is trimmed to b, which then needs no quotes.
    QTest::newRow("function and duplicate headers are skipped")
        << QStringList({ "Length", "a", "A", "  b  " }) << QStringList({ "a", "b" });
    QTest::newRow("inner double quote doubled")
        << QStringList({ "say \"hi\"" }) << QStringList({ "\"say \"\"hi\"\"\"" });
}

void TestSqlCompletionWords::wordsOfHeaders()
{
    QFETCH(QStringList, headers);
    QFETCH(QStringList, columnWords);
    // A header row plus one data row holding "1" in every column.
    const SqlFilterGrid grid({ headers, QStringList(headers.size(), "1") }, 1, 1);
    const QStringList words = sqlFilterCompletionWords(&grid);

    // Building on the list without a table keeps these rows valid when keywords or functions are
    // added.
    QStringList expected
        = sqlFilterCompletionWords(static_cast<const SqlFilterTableSource *>(nullptr));
    expected += columnWords;
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(words, expected);
}

void TestSqlCompletionWords::quotedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain word") << "Status"
                                << "Status";
    QTest::newRow("underscore start and dollar") << "_a$1"
                                                 << "_a$1";
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8("Größe") << QString::fromUtf8("Größe");
    QTest::newRow("space") << "Order Total"
                           << "\"Order Total\"";
    // A digit may stand inside a bare name, as in _a$1, but not at its start.
    QTest::newRow("digit start") << "1st"
                                 << "\"1st\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("double quote") << "a\"b"
                                  << "\"a\"\"b\"";
    QTest::newRow("keyword Null") << "Null"
                                  << "\"Null\"";
    QTest::newRow("keyword where") << "where"
                                   << "\"where\"";
    // Quoting treats keywords and functions differently: a keyword gets quotes, a function name
    // does not, although the completion list leaves such a header out.
    QTest::newRow("function name stays bare") << "Length"
                                              << "Length";
}

void TestSqlCompletionWords::quotedName()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(quoteSqlFilterIdentifier(name), quoted);
}

void TestSqlCompletionWords::quotedNameReachesItsColumn_data()
{
    QTest::addColumn<QString>("header");
    QTest::newRow("Null") << "Null";
    QTest::newRow("Where") << "Where";
    QTest::newRow("TRUE") << "TRUE";
    QTest::newRow("Order Total") << "Order Total";
    QTest::newRow("quote inside") << "a\"b";
}

void TestSqlCompletionWords::quotedNameReachesItsColumn()
{
    QFETCH(QString, header);
    // Only the second data row holds "x": a name read as anything but the column hides both.
    const SqlFilterGrid grid({ { header, "other" }, { "y", "x" }, { "x", "y" } });
    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, quoteSqlFilterIdentifier(header) + " = 'x'", &result, &error),
             qPrintable(error));
    QCOMPARE(result.matchedRowCount, 1);
    // Hidden rows are numbered with the header as row 0: { "y", "x" } is row 1 and is hidden, {
    // "x", "y" } is row 2 and matches.
    QCOMPARE(result.hiddenRows, std::vector<int>({ 1 }));
}

// Without a GUI application no widget can be created here; a test that needs one would require
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestSqlCompletionWords)
#include "tst_sql_completionwords.moc"
