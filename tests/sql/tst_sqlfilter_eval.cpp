// Evaluating a condition over a table: which raw data rows it keeps and hides, the counts,
// the value semantics behind comparisons, LIKE, IN and BETWEEN, and the failures.

#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "sql/filters/sqlfilterparser.h"
#include "support/sqlfiltergrid.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/model/tablemodel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <climits>

namespace {

// Raw row 0 is the header; data rows 1 to 8 hold the cells that the value rules tell apart.
SqlFilterGrid evalGrid()
{
    // The position in this list is the raw row number that the expectations use. Five Code cells
    // read as the number 1 in different spellings, Email tells an empty cell from the single space
    // in row 7, and the last header is blank.
    return SqlFilterGrid({
        { "Code", "Email", "Note", "Flag", "Amount", "Status", "" },
        { "1", "", "line 1\nline 2", "1", "0", "Active", "b" },
        { "001", "a@x", "100%", "true", "100", "active", "" },
        { " 001 ", "", "plain", "TRUE", "nan", "Closed", "b" },
        { "1.0", "b@y", "100x", "yes", "inf", "", "" },
        { "abc", "", "Anna", "0", "-12.5 USD", "Active", "b" },
        { "ABC", "c", "alex", "false", "50", "x", "" },
        { "01", " ", "a\\c", "1.0", "", "Active", "" },
        { "2.0", "d", "x", "", "5", "Open", "" },
    });
}

using Rows = QList<int>;

// These are the data rows in ascending order. The test also walks this list to work out the hidden
// rows, so its order matters as well as its content.
const Rows everyRow { 1, 2, 3, 4, 5, 6, 7, 8 };

} // namespace

class TestSqlFilterEval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptRows_data();
    void keptRows();
    void failures_data();
    void failures();
    void tablesWithoutDataRows_data();
    void tablesWithoutDataRows();
    void modelHiddenRowsEvaluatedHeaderRowsNot();
    void oneAndSeveralThreadsAgree();
    void onlyReferencedColumnsChangeNothing();
    void longChainEvaluates();
    void cancelEndsTheRowsWithoutMessage();
};

void TestSqlFilterEval::keptRows_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<Rows>("kept");

    // Both sides read as numbers, so "1", "001", " 001 ", "1.0" and "01" all equal '001'. LIKE
    // below compares the text instead and keeps row 2 alone.
    QTest::newRow("numeric text equality") << "Code = '001'" << Rows { 1, 2, 3, 4, 7 };
    QTest::newRow("condition trimmed") << "  \n Code = '001'  " << Rows { 1, 2, 3, 4, 7 };
    QTest::newRow("LIKE compares text") << "Code LIKE '001'" << Rows { 2 };
    // TRUE equals the cells that read as the number 1, "1" and "1.0", and the exact text "true".
    // "TRUE" in row 3 and "yes" in row 4 do not match.
    QTest::newRow("TRUE") << "Flag = TRUE" << Rows { 1, 2, 7 };
    QTest::newRow("FALSE") << "Flag = FALSE" << Rows { 5, 6 };
    // Only cells without any character count as NULL here. Row 7 holds a space and is left out.
    QTest::newRow("empty cell IS NULL") << "Email IS NULL" << Rows { 1, 3, 5 };
    QTest::newRow("empty cell equals empty text") << "Email = ''" << Rows { 1, 3, 5 };
    QTest::newRow("empty cell equals NULL") << "Email = NULL" << Rows { 1, 3, 5 };
    QTest::newRow("empty cell is not unequal to empty text")
        << "Email <> ''" << Rows { 2, 4, 6, 7, 8 };
    // Row 7 is kept as well, because its single space sorts before 'a'.
    QTest::newRow("empty text sorts first") << "Email < 'a'" << Rows { 1, 3, 5, 7 };
    // No Email cell reads as a number, so the comparison with 0 goes by text: letters sort above
    // "0", while the empty cells and the space sort below it.
    QTest::newRow("empty cell is not above 0") << "Email > 0" << Rows { 2, 4, 6, 8 };
    QTest::newRow("LIKE any run keeps empty cells") << "Email LIKE '%'" << everyRow;
    QTest::newRow("LENGTH of an empty cell") << "LENGTH(Email) = 0" << Rows { 1, 3, 5 };
    // COALESCE skips real NULL values only. An empty cell passes IS NULL, yet as an argument it is
    // empty text and is returned, so 'x' never appears. NULLIF in the next row turns the empty
    // text into NULL first, and then the fallback is used.
    QTest::newRow("COALESCE keeps an empty cell") << "COALESCE(Email, 'x') = 'x'" << Rows {};
    QTest::newRow("COALESCE over NULLIF")
        << "COALESCE(NULLIF(Email, ''), 'x') = 'x'" << Rows { 1, 3, 5 };
    // NULL equals NULL here, unlike in standard SQL, where this comparison is neither true nor
    // false and would keep no row.
    QTest::newRow("NULL equals NULL") << "NULL = NULL" << everyRow;
    QTest::newRow("NULL IS NULL") << "NULL IS NULL" << everyRow;
    QTest::newRow("NULL LIKE empty") << "NULL LIKE ''" << everyRow;
    QTest::newRow("a NULL result hides") << "NULLIF(Code, Code)" << Rows {};
    // Comparing an empty cell gives a definite false, so NOT makes it true and rows 1, 3 and 5
    // stay. Only row 6, which holds 'c', is hidden.
    QTest::newRow("NOT of an empty-cell test is definite")
        << "NOT Email = 'c'" << Rows { 1, 2, 3, 4, 5, 7, 8 };
    QTest::newRow("text is case-sensitive") << "Status = 'active'" << Rows { 2 };
    QTest::newRow("LOWER") << "LOWER(Status) = 'active'" << Rows { 1, 2, 5, 7 };
    QTest::newRow("LIKE ignores case") << "Status LIKE 'active'" << Rows { 1, 2, 5, 7 };
    QTest::newRow("a column alone keeps non-empty cells")
        << "Status" << Rows { 1, 2, 3, 5, 6, 7, 8 };
    QTest::newRow("0 hides every row") << "0" << Rows {};
    QTest::newRow("1 keeps every row") << "1" << everyRow;
    // Text is true when it is not empty, whatever it spells, while the number 0 is false. That is
    // why '0' keeps every row and 0 keeps none.
    QTest::newRow("text '0' is true") << "'0'" << everyRow;
    QTest::newRow("text 'false' is true") << "'false'" << everyRow;
    QTest::newRow("SELECT without WHERE") << "SELECT * FROM csv" << everyRow;
    QTest::newRow("LIKE prefix") << "Note LIKE 'a%'" << Rows { 5, 6, 7 };
    // The condition itself contains \% after C++ unescaping, which stands for a literal percent
    // sign: "100%" in row 2 matches and "100x" in row 4 does not.
    QTest::newRow("LIKE escaped percent") << "Note LIKE '100\\%'" << Rows { 2 };
    // Four backslashes in the source are two in the condition, and the pattern reads those as one
    // literal backslash, as in the cell of row 7.
    QTest::newRow("LIKE escaped backslash") << "Note LIKE 'a\\\\c'" << Rows { 7 };
    QTest::newRow("LIKE one character") << "Code LIKE 'a_c'" << Rows { 5, 6 };
    QTest::newRow("LIKE any run across a line break") << "Note LIKE '%'" << everyRow;
    QTest::newRow("LIKE the second line") << "Note LIKE '%line 2'" << Rows { 1 };
    QTest::newRow("LIKE one character for the line feed")
        << "Note LIKE 'line 1_line 2'" << Rows { 1 };
    // The pattern is taken from the cell of the row being evaluated, so it cannot be prepared once
    // for the whole table.
    QTest::newRow("LIKE pattern from a column") << "Code LIKE Code" << everyRow;
    QTest::newRow("IN compares numbers") << "Code IN (1, 2)" << Rows { 1, 2, 3, 4, 7, 8 };
    QTest::newRow("IN NULL keeps empty cells") << "Email IN (NULL)" << Rows { 1, 3, 5 };
    QTest::newRow("IN nothing") << "Code IN ()" << Rows {};
    QTest::newRow("NOT IN nothing") << "Code NOT IN ()" << everyRow;
    // The kept cells are 0, 100, 50 and 5. NOT BETWEEN in the next row keeps exactly the other
    // four, with the empty cell among them.
    QTest::newRow("BETWEEN includes both ends")
        << "Amount BETWEEN 0 AND 100" << Rows { 1, 2, 6, 8 };
    QTest::newRow("NOT BETWEEN keeps the empty cell")
        << "Amount NOT BETWEEN 0 AND 100" << Rows { 3, 4, 5, 7 };
    // The bounds are not swapped: no value is at least 100 and at most 0.
    QTest::newRow("BETWEEN with bounds reversed") << "Amount BETWEEN 100 AND 0" << Rows {};
    QTest::newRow("nan is no number") << "Amount = 5" << Rows { 8 };
    QTest::newRow("nan compares as text") << "Amount = 'nan'" << Rows { 3 };
    QTest::newRow("inf compares as text") << "Amount = 'inf'" << Rows { 4 };
    // Row 1 matches as a number. "-12.5 USD" is not a number as a whole, so it compares as text,
    // where "-" sorts before "0", and the empty cell of row 7 sorts before both.
    QTest::newRow("text order below a number") << "Amount <= 0" << Rows { 1, 5, 7 };
    // ABS reads the leading number of "-12.5 USD" and returns 12.5 as a number, although the cell
    // itself compares as text.
    QTest::newRow("a function's number stays a number") << "ABS(Amount) = 12.5" << Rows { 5 };
    // The name contains a space, so it needs double quotes, whereas single quotes would make it a
    // text literal.
    QTest::newRow("blank header by its generated name") << "\"Column 7\" = 'b'" << Rows { 1, 3, 5 };
    QTest::newRow("blank header by position") << "col7 = 'b'" << Rows { 1, 3, 5 };
    QTest::newRow("OR short-circuit keeps its rows")
        << "Status = 'Open' OR Code = 'abc'" << Rows { 5, 8 };
    QTest::newRow("AND of several")
        << "Status = 'Active' AND Code = 1 AND Flag = 1" << Rows { 1, 7 };
}

void TestSqlFilterEval::keptRows()
{
    QFETCH(QString, condition);
    QFETCH(Rows, kept);
    const SqlFilterGrid grid = evalGrid();
    SqlFilterResult result;
    // The row 99 does not exist in the grid. It would show up in the comparison below if the
    // result were appended to instead of replaced.
    result.hiddenRows = { 99 };
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, condition, &result, &error), qPrintable(error));

    std::vector<int> hidden;
    // The expected hidden rows are whatever is not kept, in ascending order, so the comparison
    // also checks the order of the result.
    for (const int row : everyRow) {
        if (!kept.contains(row))
            hidden.push_back(row);
    }
    QCOMPARE(result.hiddenRows, hidden);
    QCOMPARE(result.evaluatedRowCount, 8);
    QCOMPARE(result.matchedRowCount, int(kept.size()));
    QCOMPARE(result.hiddenRowCount, int(hidden.size()));
    QCOMPARE(result.whereText, condition.trimmed());
}

void TestSqlFilterEval::failures_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("message");
    QTest::newRow("no table") << false << "Code = 1"
                              << "No table is active.";
    QTest::newRow("blank condition") << true << " \n\t "
                                     << "Enter a SQL WHERE condition.";
    // Positions count from 1 and point at the opening quote, which is the eighth character of the
    // condition.
    QTest::newRow("tokenizer message unchanged") << true << "Code = 'open"
                                                 << "Unterminated string literal at character 8.";
    // Once the three leading spaces are trimmed, "#" is the sixth character. In the text as
    // written it would be the ninth.
    QTest::newRow("positions count in the trimmed text")
        << true << "   Code # 1"
        << "Unexpected character '#' at character 6.";
    QTest::newRow("parser message unchanged")
        << true << "Nope = 1"
        << "Unknown column 'Nope'. Column names come from the last header row.";
    QTest::newRow("arithmetic refused") << true << "Amount - 5"
                                        << "Unsupported operator '-' at character 8.";
}

void TestSqlFilterEval::failures()
{
    QFETCH(bool, withTable);
    QFETCH(QString, condition);
    QFETCH(QString, message);
    const SqlFilterGrid grid = evalGrid();
    SqlFilterResult result;
    // Stale values go in, so that the checks below show a failed call clearing every field and not
    // leaving an earlier result in place.
    result.whereText = QStringLiteral("stale");
    result.hiddenRows = { 1, 2 };
    result.evaluatedRowCount = 7;
    QString error;
    QVERIFY(!evaluateSqlFilter(withTable ? &grid : nullptr, condition, &result, &error));
    QCOMPARE(error, message);
    QVERIFY(result.whereText.isEmpty());
    QVERIFY(result.hiddenRows.empty());
    QCOMPARE(result.evaluatedRowCount, 0);
    QCOMPARE(result.matchedRowCount, 0);
    QCOMPARE(result.hiddenRowCount, 0);
    // The result and error pointers are optional, and the return value alone still reports the
    // failure.
    QVERIFY(!evaluateSqlFilter(withTable ? &grid : nullptr, condition));
}

void TestSqlFilterEval::tablesWithoutDataRows_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("rows");
    QTest::newRow("header rows only") << 2 << 2;
    QTest::newRow("no rows") << 0 << 0;
    // Subtracting the bound from the row count would give 1 - 3 = -2 here, but the evaluated count
    // has to be 0.
    QTest::newRow("header bound past the rows") << 3 << 1;
}

void TestSqlFilterEval::tablesWithoutDataRows()
{
    QFETCH(int, headerRows);
    QFETCH(int, rows);
    std::vector<QStringList> cells(size_t(rows), QStringList { "Code", "x" });
    const SqlFilterGrid grid(cells, headerRows);
    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, QStringLiteral("1 = 1"), &result, &error), qPrintable(error));
    QCOMPARE(result.evaluatedRowCount, 0);
    QCOMPARE(result.matchedRowCount, 0);
    QVERIFY(result.hiddenRows.empty());
}

// Through the table stack: the header row is skipped by its raw bound, while rows the user
// hid are evaluated like any other.
void TestSqlFilterEval::modelHiddenRowsEvaluatedHeaderRowsNot()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("amounts.csv"),
                                     "Status,Amount\nActive,5\nClosed,7\nActive,9\nOpen,1\n");
    TableModel model { true };
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    model.setHiddenRows({ 2 }, true);
    std::vector<int> hiddenBefore;
    // Confirms that raw row 2 really is hidden before filtering, because without that the counts
    // below would prove nothing about hidden rows.
    model.tableData.getHiddenRows(hiddenBefore);
    QCOMPARE(hiddenBefore, std::vector<int>({ 2 }));

    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&model, QStringLiteral("Amount > 6"), &result, &error),
             qPrintable(error));
    // The Amount cells 5, 7, 9 and 1 are all evaluated, the hidden row's 7 included. Rows 2 and 3
    // are above 6, so the result lists 1 and 4: it reflects the condition alone, not what the user
    // had hidden.
    QCOMPARE(result.evaluatedRowCount, 4);
    QCOMPARE(result.matchedRowCount, 2);
    QCOMPARE(result.hiddenRows, std::vector<int>({ 1, 4 }));

    // The header text would match a text comparison, were the header row evaluated.
    QVERIFY(evaluateSqlFilter(&model, QStringLiteral("Status <> 'Status'"), &result, &error));
    QCOMPARE(result.evaluatedRowCount, 4);
    QVERIFY(result.hiddenRows.empty());

    // The cast gives the null pointer the model's type, so the call resolves in the same way as
    // the ones above.
    QVERIFY(!evaluateSqlFilter(static_cast<const TableModel *>(nullptr),
                               QStringLiteral("Amount > 6"), &result, &error));
    QCOMPARE(error, QStringLiteral("No table is active."));
}

// Rows split over several threads give exactly the one-thread result.
void TestSqlFilterEval::oneAndSeveralThreadsAgree()
{
    // A fixed seed produces the same cells on every run, and it is written into the output below
    // so that a mismatch can be reproduced.
    constexpr quint32 seed = 1128;
    QRandomGenerator random(seed);
    std::vector<QStringList> cells { { "a", "b", "c" } };
    // The words mix empty text, plain text, numbers, a padded number and "nan", so the random rows
    // take both the numeric and the text comparison.
    const QStringList words { "", "x1", "X2", "p", "q", "10", "2.5", "nan", " 7 " };
    for (int row = 0; row < 500; ++row) {
        QStringList line;
        for (int col = 0; col < 3; ++col)
            line << words.at(random.bounded(int(words.size())));
        cells.push_back(line);
    }
    const SqlFilterGrid grid(cells);
    const QStringList conditions { "a > 5 AND b LIKE 'x%'", "LOWER(c) IN ('p', 'q', 'x2')",
                                   "a IS NULL OR SUBSTR(b, 2) = '2'", "c BETWEEN 2 AND 10" };
    compareOneAndSeveralThreads([&] {
        QStringList out;
        for (const QString &condition : conditions) {
            SqlFilterResult result;
            // The failure branch names QStringList explicitly because the lambda's return type is
            // deduced and every return has to agree with the type of out.
            if (!evaluateSqlFilter(&grid, condition, &result))
                return QStringList { "failed: " + condition };
            QStringList rows;
            for (const int row : result.hiddenRows)
                rows << QString::number(row);
            // The condition is inserted before the counts, and each later arg() searches the whole
            // string again. Its percent signs must therefore not be followed by a digit, as in
            // 'x%', or a count would be written into the condition.
            out << QStringLiteral("seed %1, %2: %3 of %4 matched; hidden %5")
                       .arg(seed)
                       .arg(condition)
                       .arg(result.matchedRowCount)
                       .arg(result.evaluatedRowCount)
                       .arg(rows.join(u','));
        }
        return out;
    });
}

// Reading only the columns a condition names gives what reading every column gives.
void TestSqlFilterEval::onlyReferencedColumnsChangeNothing()
{
    const SqlFilterGrid grid = evalGrid();
    // The conditions name one column, two columns and none at all.
    for (const char *condition : { "Code = '001'", "Email IS NULL AND Note LIKE '%'", "1" }) {
        std::vector<SqlFilterToken> tokens;
        SqlFilterResult some;
        QVERIFY(evaluateSqlFilter(&grid, QString::fromLatin1(condition), &some));
        // The steps of an evaluation are done by hand from here on: tokens, column map, parse,
        // rows. This gives access to the row function's last argument, with which every column is
        // read.
        QVERIFY(tokenizeSqlFilter(QString::fromLatin1(condition), tokens));
        const SqlFilterColumnMap columns(grid);
        const SqlFilterNodePtr root = SqlFilterParser(tokens, &columns).parseStatement();
        QVERIFY(root);
        SqlFilterResult all;
        evaluateSqlFilterRows(grid, *root, all, true);
        QCOMPARE(all.hiddenRows, some.hiddenRows);
        QCOMPARE(all.matchedRowCount, some.matchedRowCount);
    }
}

// A generated chain of many thousand ORs is evaluated term after term, on whichever thread,
// not by recursing once per term.
void TestSqlFilterEval::longChainEvaluates()
{
    QString condition = QStringLiteral("Code = 'abc'");
    // No Code cell holds 'none', so a row that fails the first term has to pass through the whole
    // chain.
    for (int i = 0; i < 100000; ++i)
        condition += QStringLiteral(" OR Code = 'none'");
    // AND binds tighter than OR, so this last term adds row 6 to the row 5 kept by the first one.
    // Were the chain grouped before the AND, row 5 would be lost, because its Email is empty.
    condition += QStringLiteral(" OR Code = 'ABC' AND Email = 'c'");
    const SqlFilterGrid grid = evalGrid();
    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, condition, &result, &error), qPrintable(error));
    QCOMPARE(result.hiddenRows, std::vector<int>({ 1, 2, 3, 4, 7, 8 }));
}

void TestSqlFilterEval::cancelEndsTheRowsWithoutMessage()
{
    const SqlFilterGrid grid = evalGrid();
    // The flag is already set before the call, so the outcome does not depend on timing.
    const std::atomic<bool> cancelled { true };
    SqlFilterResult result;
    QString error = QStringLiteral("stale");
    QVERIFY(!evaluateSqlFilter(&grid, QStringLiteral("Code = 'abc'"), &result, &error, &cancelled));
    // The old error text must be cleared too. A caller recognizes cancellation by a false return
    // with an empty message, while the failures tested above return false with a text.
    QCOMPARE(error, QString());
    QVERIFY(result.hiddenRows.empty());
}

QTEST_MAIN(TestSqlFilterEval)
#include "tst_sqlfilter_eval.moc"
