// The condition parser: prefixes, precedence, the trees it builds, column resolution, every
// failure with its position, and cutting the condition out of an editor text.

#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfilterparser.h"
#include "support/sqlfiltergrid.h"

#include <QtTest>

namespace {

// Columns named like keywords and literals sit beside plain ones, and "Name" twice.
SqlFilterGrid parserGrid()
{
    // The first inner list holds the names and the second the one data row. Expected trees use the
    // 0-based position: Amount is c0, Null c2, Where c3, Select c4, x c6, the two Name columns c8
    // and c9, True c10. Inserting a column shifts every later index in the tables below.
    return SqlFilterGrid(
        { { "Amount", "Status", "Null", "Where", "Select", "a", "x", "y", "Name", "Name", "True" },
          { "5", "Active", "", "1", "2", "a", "x", "y", "n1", "n2", "t" } });
}

// Declared ahead because describe() and describeChildren() call each other, one level of the tree
// at a time.
QString describe(const SqlFilterNode *node);

QString describeChildren(const SqlFilterNode *node, qsizetype from = 0)
{
    QStringList parts;
    for (qsizetype i = from; i < qsizetype(node->children.size()); ++i)
        parts << describe(node->children[i].get());
    return parts.join(QStringLiteral(", "));
}

// A compact, unambiguous spelling of a tree: literals as 'text', numbers in their text form,
// null, true and false; columns as c<index>; operators in parentheses.
QString describe(const SqlFilterNode *node)
{
    // No bounds check: child(i) is used just for the kinds that have that many operands, while
    // kinds with a variable number go through describeChildren().
    const auto child = [node](int i) { return describe(node->children[i].get()); };
    // A negated predicate and a NOT node read differently: "x NOT LIKE 'a_'" becomes NOTLIKE(c6,
    // 'a_') from a flag on one node, whereas a leading NOT becomes NOT(...) around its operand.
    const QString no = node->negated ? QStringLiteral("NOT") : QString();
    switch (node->kind) {
    case SqlFilterNodeKind::Literal:
        switch (node->value.type) {
        case SqlFilterValueType::Null:
            return QStringLiteral("null");
        case SqlFilterValueType::Text:
            return u'\'' + node->value.text + u'\'';
        // The stored text is printed, not the number, so the tree tests also check how numbers are
        // spelled: 1.5e3 has to show as 1500.
        case SqlFilterValueType::Number:
        case SqlFilterValueType::Boolean:
            return node->value.text;
        }
        break;
    case SqlFilterNodeKind::Column:
        return QStringLiteral("c%1").arg(node->columnIndex);
    case SqlFilterNodeKind::Function:
        // The name comes from the function table through the index, so "length(x)" in the
        // condition appears as LENGTH(c6) in the tree.
        return QLatin1String(sqlFilterFunctionTable[node->functionIndex].name) + u'('
            + describeChildren(node) + u')';
    case SqlFilterNodeKind::Not:
        return QStringLiteral("NOT(%1)").arg(child(0));
    case SqlFilterNodeKind::Logical:
    case SqlFilterNodeKind::Comparison:
        // The operator is printed from the node's own text, which is why != and <> stay
        // distinguishable in the expected trees.
        return QStringLiteral("(%1 %2 %3)").arg(child(0), node->operatorText, child(1));
    case SqlFilterNodeKind::IsNull:
        return no + QStringLiteral("NULL(%1)").arg(child(0));
    case SqlFilterNodeKind::Like:
        return no + QStringLiteral("LIKE(%1)").arg(describeChildren(node));
    case SqlFilterNodeKind::Between:
        return no + QStringLiteral("BETWEEN(%1)").arg(describeChildren(node));
    case SqlFilterNodeKind::In:
        return no + QStringLiteral("IN(%1)").arg(describeChildren(node));
    }
    // Reached for a kind or value type outside the cases above; no expected tree contains it, so
    // such a node fails the comparison.
    return QStringLiteral("?");
}

// Runs tokenizer and parser in sequence and returns null if either fails, with that step's message
// in error. Tokens and column map end with this function while the tree lives on, so the tree must
// not depend on them.
SqlFilterNodePtr parse(const QString &text, QString *error)
{
    std::vector<SqlFilterToken> tokens;
    if (!tokenizeSqlFilter(text, tokens, error))
        return nullptr;
    // The grid is a temporary that is gone after this statement, so the map has to hold what it
    // needs from it by itself.
    const SqlFilterColumnMap columns(parserGrid());
    return SqlFilterParser(tokens, &columns).parseStatement(error);
}

QString repeated(const QString &text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

class TestSqlFilterParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trees_data();
    void trees();
    void failures_data();
    void failures();
    void deepNestingFails_data();
    void deepNestingFails();
    void longChainParsesAndDrops();
    void conditionPastTheNodeBoundIsRefused();
    void errorKeptWhenNoneWanted();
    void valueTextForms_data();
    void valueTextForms();
    void extractWhere_data();
    void extractWhere();
    void stripSemicolons_data();
    void stripSemicolons();
};

// Each row pairs a condition with the spelling describe() must give for its tree. Keywords, names
// and functions appear in mixed case on purpose of the lookup rules: "select", "not like" and
// "length" must work like their upper-case forms.
void TestSqlFilterParser::trees_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    // Shared by the rows that differ only in prefix or trailing semicolons, which must leave no
    // trace in the tree.
    const QString amount = QStringLiteral("(c0 > 0)");
    QTest::newRow("bare condition") << "Amount > 0" << amount;
    QTest::newRow("WHERE prefix") << "WHERE Amount > 0" << amount;
    QTest::newRow("whole statement") << "select * from csv where Amount > 0;" << amount;
    QTest::newRow("trailing semicolons") << "Amount > 0 ;;" << amount;
    // With no WHERE there is nothing to restrict, and the tree is the single literal true rather
    // than an error.
    QTest::newRow("SELECT without WHERE") << "SELECT * FROM csv"
                                          << "true";
    // The text between SELECT and WHERE is skipped, not parsed, so the open parenthesis and the
    // stray comma cause no failure.
    QTest::newRow("SELECT skips what it cannot parse") << "SELECT anything ( at , all"
                                                       << "true";
    // A bare Select as first token is taken as the statement prefix even though a column has that
    // name; no WHERE follows, so "= 1" is skipped and the result is true.
    QTest::newRow("bare Select column reads as the prefix") << "Select = 1"
                                                            << "true";
    // The prefix is looked for only at the start. Here the first token is a parenthesis, so both
    // words reach the column lookup and become c3 and c4.
    QTest::newRow("Where and Select columns inside parentheses") << "(Where = 1) AND (Select = 2)"
                                                                 << "((c3 = 1) AND (c4 = 2))";
    // Quoting turns a keyword into a plain name. This row and the next ones cover the three quote
    // styles: brackets, backticks and double quotes.
    QTest::newRow("quoted Where column") << "[Where] = 1"
                                         << "(c3 = 1)";
    QTest::newRow("quoted Select column") << "`Select` = 2"
                                          << "(c4 = 2)";
    QTest::newRow("quoted Null column") << "\"Null\" IS NULL"
                                        << "NULL(c2)";
    // The header is "True" but the condition says "true": even quoted names are matched without
    // regard to case.
    QTest::newRow("quoted True column") << "[true] = 't'"
                                        << "(c10 = 't')";
    // The unquoted word is the literal although a column called Null exists; compare the quoted
    // row above, which gives c2.
    QTest::newRow("bare NULL is the literal") << "NULL IS NULL"
                                              << "NULL(null)";
    QTest::newRow("bare TRUE and FALSE are literals") << "x = TRUE OR x = false"
                                                      << "((c6 = true) OR (c6 = false))";
    // NOT binds looser than a comparison, so each one wraps the whole of Status = 'x' and not just
    // Status.
    QTest::newRow("double NOT") << "NOT NOT Status = 'x'"
                                << "NOT(NOT((c1 = 'x')))";
    QTest::newRow("AND binds tighter than OR") << "x = 1 OR y = 2 AND a = 3"
                                               << "((c6 = 1) OR ((c7 = 2) AND (c5 = 3)))";
    QTest::newRow("OR is left-associative") << "x = 1 OR y = 2 OR a = 3"
                                            << "(((c6 = 1) OR (c7 = 2)) OR (c5 = 3))";
    QTest::newRow("AND NOT") << "x = 1 AND NOT y = 2"
                             << "((c6 = 1) AND NOT((c7 = 2)))";
    QTest::newRow("parentheses group") << "(x = 1 OR y = 2) AND a = 3"
                                       << "(((c6 = 1) OR (c7 = 2)) AND (c5 = 3))";
    // The first AND closes the range 1 to 5, and only the second one joins two conditions.
    // Treating the first as a logical AND would leave BETWEEN without its upper bound.
    QTest::newRow("BETWEEN owns its AND") << "x BETWEEN 1 AND 5 AND y = 2"
                                          << "(BETWEEN(c6, 1, 5) AND (c7 = 2))";
    // A sign in front of a number is folded into the literal: -1 stays negative and +2 becomes
    // plain 2, with no node for the sign.
    QTest::newRow("NOT BETWEEN with signs") << "x NOT BETWEEN -1 AND +2"
                                            << "NOTBETWEEN(c6, -1, 2)";
    QTest::newRow("IS NOT NULL") << "x IS NOT NULL"
                                 << "NOTNULL(c6)";
    QTest::newRow("LIKE") << "Status LIKE 'Act%'"
                          << "LIKE(c1, 'Act%')";
    QTest::newRow("NOT LIKE") << "x not like 'a_'"
                              << "NOTLIKE(c6, 'a_')";
    // An empty list is accepted. The tested value is the first child and the items follow it, so
    // only c0 remains.
    QTest::newRow("empty IN list") << "Amount IN ()"
                                   << "IN(c0)";
    // Items are not limited to literals: NULL is kept as an item, and the bare y resolves to
    // column c7.
    QTest::newRow("NOT IN with mixed items") << "Amount NOT IN (1, 'a', NULL, y)"
                                             << "NOTIN(c0, 1, 'a', null, c7)";
    QTest::newRow("negative number") << "-5"
                                     << "-5";
    QTest::newRow("sign apart from its number") << "- 5"
                                                << "-5";
    QTest::newRow("comparison with a negative number") << "x = -5"
                                                       << "(c6 = -5)";
    // Seven comparisons joined by six ANDs nest to the left, so the first pair is the innermost.
    QTest::newRow("every comparison operator")
        << "x = 1 AND x != 2 AND x <> 3 AND x < 4 AND x <= 5 AND x > 6 AND x >= 7"
        << "(((((((c6 = 1) AND (c6 != 2)) AND (c6 <> 3)) AND (c6 < 4)) AND (c6 <= 5)) AND "
           "(c6 > 6)) AND (c6 >= 7))";
    // Literals are normalised while parsing: 1.5e3 is stored as 1500 and .10 as 0.1.
    QTest::newRow("number text form") << "x = 1.5e3 OR x = .10"
                                      << "((c6 = 1500) OR (c6 = 0.1))";
    QTest::newRow("function and comparison") << "length(x) > 2"
                                             << "(LENGTH(c6) > 2)";
    // An argument may be a whole condition, such as x = 1, or another call.
    QTest::newRow("whole expressions as arguments") << "COALESCE(x = 1, SUBSTR(y, 1, 2), NULL)"
                                                    << "COALESCE((c6 = 1), SUBSTR(c7, 1, 2), null)";
    // A quoted name directly before a parenthesis is still looked up as a function, again ignoring
    // case.
    QTest::newRow("quoted function name") << "\"Round\"(x, 2) = 1"
                                          << "(ROUND(c6, 2) = 1)";
    // Positional names count from 1 while column indexes count from 0, so col1 is c0 and column2
    // is c1.
    QTest::newRow("generated and positional names") << "col1 = 5 AND column2 = 'x'"
                                                    << "((c0 = 5) AND (c1 = 'x'))";
    // Name occurs twice and is refused as ambiguous, so a position is the way to reach one of
    // them: col10 is index 9, the second Name.
    QTest::newRow("duplicate header by position") << "col10 = 'n2'"
                                                  << "(c9 = 'n2')";
    QTest::newRow("comment after the condition") << "x = 1 -- why\n"
                                                 << "(c6 = 1)";
}

void TestSqlFilterParser::trees()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QString error;
    // On a null tree the check below reports the parser's own message, so a failing row explains
    // itself.
    const SqlFilterNodePtr root = parse(text, &error);
    QVERIFY2(root, qPrintable(error));
    QCOMPARE(describe(root.get()), tree);
}

// Messages are compared in full, so their wording is part of the expectation. Positions count
// characters from 1: in "Amount > 0 Status" the word Status starts at character 12. An error at
// the end of the text points one past the last character.
void TestSqlFilterParser::failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("token after the condition") << "Amount > 0 Status"
                                               << "Unexpected token 'Status' at character 12.";
    // NOT after a value must be followed by a predicate word such as LIKE, IN or BETWEEN;
    // otherwise the NOT itself is reported, not the operator after it.
    QTest::newRow("NOT before an operator") << "Status NOT = 'x'"
                                            << "Unexpected token 'NOT' at character 8.";
    // The token text contains %1. Filling the message with one arg() call after another would put
    // the position into that %1 and spoil the quoted token, so the values have to be inserted in a
    // single pass.
    QTest::newRow("token text holding a placeholder") << "Status 'a%1b'"
                                                      << "Unexpected token 'a%1b' at character 8.";
    // Semicolons are accepted only at the end. Here the token after the semicolon is reported, not
    // the semicolon.
    QTest::newRow("semicolon inside") << "x = 1; y = 2"
                                      << "Unexpected token 'y' at character 8.";
    QTest::newRow("IS without NULL") << "a IS 5"
                                     << "Expected NULL after IS at character 6.";
    QTest::newRow("IS NOT without NULL") << "x IS NOT 5"
                                         << "Expected NULL after IS at character 10.";
    // A quoted Null is a column name, never the keyword, so IS does not accept it.
    QTest::newRow("IS quoted Null column") << "x IS \"Null\""
                                           << "Expected NULL after IS at character 6.";
    QTest::newRow("BETWEEN without AND") << "x BETWEEN 1 OR 5"
                                         << "Expected AND in BETWEEN expression at character 13.";
    QTest::newRow("IN without parenthesis") << "x IN 1"
                                            << "Expected '(' after IN at character 6.";
    QTest::newRow("IN list without comma") << "x IN (1 2)"
                                           << "Expected ')' after IN list at character 9.";
    // The text has 8 characters, so the missing item is reported at character 9, the position of
    // the end.
    QTest::newRow("IN list ends early")
        << "x IN (1,"
        << "Expected a value, column name, or expression at character 9.";
    QTest::newRow("unclosed parenthesis") << "(x = 1"
                                          << "Expected ')' at character 7.";
    // The whole run .5.3 is one number token and is quoted as such, instead of being split into .5
    // and .3.
    QTest::newRow("number with two dots") << "x = .5.3"
                                          << "Invalid number '.5.3' at character 5.";
    // The spelling is a valid number, but the value is beyond the range of a double.
    QTest::newRow("number out of range") << "x = 1e999"
                                         << "Invalid number '1e999' at character 5.";
    // The sign is a token of its own: the message leaves it out and the position is that of the
    // digits, 6 and not 5.
    QTest::newRow("negative number with two dots") << "x = -.5.3"
                                                   << "Invalid number '.5.3' at character 6.";
    // The name is checked before the arguments are read; otherwise the malformed "nothing here"
    // would be reported first.
    QTest::newRow("unknown function before its arguments")
        << "FOO(nothing here)"
        << "Unsupported function 'FOO' at character 1.";
    QTest::newRow("unknown function later") << "x = foo(x)"
                                            << "Unsupported function 'foo' at character 5.";
    QTest::newRow("unclosed call") << "LENGTH(x"
                                   << "Expected ')' after LENGTH arguments at character 9.";
    // The argument count is checked once the call is complete, and the position is that of the
    // function name. The wording follows the allowed range, as the next rows show: exactly one, 2
    // to 3, at least 2, exactly 3.
    QTest::newRow("no argument for exactly one")
        << "LENGTH()"
        << "LENGTH requires exactly one argument at character 1.";
    // Messages repeat the name as the user typed it, not the upper-case spelling from the function
    // table.
    QTest::newRow("two arguments for exactly one, as written")
        << "length(a, x)"
        << "length requires exactly one argument at character 1.";
    QTest::newRow("too few for a range") << "SUBSTR(x)"
                                         << "SUBSTR requires 2 to 3 arguments at character 1.";
    QTest::newRow("too many for a range") << "x = Trim(x, 'a', 'b')"
                                          << "Trim requires 1 to 2 arguments at character 5.";
    QTest::newRow("too few for at least")
        << "COALESCE(x)"
        << "COALESCE requires at least 2 arguments at character 1.";
    QTest::newRow("too few for exactly") << "x = REPLACE(x, 'a')"
                                         << "REPLACE requires exactly 3 arguments at character 5.";
    // Column errors name the column but carry no position.
    QTest::newRow("ambiguous column")
        << "Name = 1"
        << "Column name 'Name' is ambiguous. Use a unique header name.";
    QTest::newRow("unknown column")
        << "Amount2 = 1"
        << "Unknown column 'Amount2'. Column names come from the last header row.";
    // Both blanks inside the quoted name must survive into the message, so the name may not be
    // simplified on the way.
    QTest::newRow("unknown quoted column")
        << "[no  such] = 1"
        << "Unknown column 'no  such'. Column names come from the last header row.";
    QTest::newRow("empty condition")
        << ""
        << "Expected a value, column name, or expression at character 1.";
    // A comment gives no token of its own, so the condition is empty and the error lies at the end
    // of the text, after its 7 characters.
    QTest::newRow("comment only") << "-- note"
                                  << "Expected a value, column name, or expression at character 8.";
    // Unlike a statement with no WHERE at all, which parses as true, a WHERE with nothing after it
    // is an error.
    QTest::newRow("SELECT with an empty WHERE")
        << "SELECT * FROM csv WHERE"
        << "Expected a value, column name, or expression at character 24.";
    QTest::newRow("bare Where column reads as the prefix")
        << "Where = 1"
        << "Expected a value, column name, or expression at character 7.";
    // A sign is accepted only directly before a number literal. Before a column or a parenthesis
    // the sign itself is reported as the place where a value was expected.
    QTest::newRow("sign before a column")
        << "-a"
        << "Expected a value, column name, or expression at character 1.";
    QTest::newRow("sign before parentheses")
        << "-(5)"
        << "Expected a value, column name, or expression at character 1.";
    // There is no == operator: the first = is the comparison, and the second stands at character 4
    // where its right-hand value should be.
    QTest::newRow("double equals")
        << "x == 5"
        << "Expected a value, column name, or expression at character 4.";
    QTest::newRow("star") << "*"
                          << "Expected a value, column name, or expression at character 1.";
    QTest::newRow("AND at the end")
        << "x = 1 AND"
        << "Expected a value, column name, or expression at character 10.";
    // Arithmetic is not part of the language. Operators in that place get a message of their own
    // instead of the general "Unexpected token".
    QTest::newRow("minus after a value") << "Amount - 5"
                                         << "Unsupported operator '-' at character 8.";
    QTest::newRow("bang after a value") << "Amount ! 5"
                                        << "Unsupported operator '!' at character 8.";
    QTest::newRow("plus after a value") << "Amount + 5"
                                        << "Unsupported operator '+' at character 8.";
    // Without blanks the minus is neither part of the name nor the sign of a literal 5, so the
    // result is the same as with blanks around it.
    QTest::newRow("minus glued to a value") << "x = 1 AND Amount-5"
                                            << "Unsupported operator '-' at character 17.";
    // The list is also never closed, but the unknown column comes first; later failures must not
    // overwrite its message.
    QTest::newRow("first error is kept")
        << "x IN (Amount2"
        << "Unknown column 'Amount2'. Column names come from the last header row.";
    QTest::newRow("tokenizer message passed on") << "x = 'open"
                                                 << "Unterminated string literal at character 5.";
}

void TestSqlFilterParser::failures()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString error;
    const SqlFilterNodePtr root = parse(text, &error);
    QVERIFY(!root);
    QCOMPARE(error, message);
}

void TestSqlFilterParser::deepNestingFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The position shows where the limit strikes: the 201st parenthesis is at character 201, the
    // 200th "NOT " starts at 199 * 4 + 1 = 797, and the 201st "ABS(" at 200 * 4 + 1 = 801.
    QTest::newRow("parentheses") << repeated(QStringLiteral("("), 100000) + u'x'
                                 << "Condition nested too deeply at character 201.";
    QTest::newRow("NOT") << repeated(QStringLiteral("NOT "), 100000) + u'x'
                         << "Condition nested too deeply at character 797.";
    QTest::newRow("call arguments") << repeated(QStringLiteral("ABS("), 100000) + u'x'
                                    << "Condition nested too deeply at character 801.";
}

// Pasted nesting many thousand levels deep fails with a message instead of overflowing the
// stack; moderate nesting still parses.
void TestSqlFilterParser::deepNestingFails()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!parse(text, &error));
    QCOMPARE(error, message);

    // 150 levels stay below the depth at which the rows above fail. The parentheses are balanced
    // here, so nothing but the depth could refuse the text.
    const QString moderate = repeated(QStringLiteral("("), 150) + QStringLiteral("x = 1")
        + repeated(QStringLiteral(")"), 150);
    QVERIFY(parse(moderate, &error));
}

// A long generated chain of terms is a tree as deep as the chain; building and dropping it
// must not recurse once per term.
void TestSqlFilterParser::longChainParsesAndDrops()
{
    // By the counting used in the next test this is 2 + 3 * 100000 = 300002, within the bound of
    // 400000.
    const QString chain = QStringLiteral("x = 0") + repeated(QStringLiteral(" OR x = 1"), 100000);
    QString error;
    SqlFilterNodePtr root = parse(chain, &error);
    QVERIFY2(root, qPrintable(error));
    // OR is left-associative, so the root is the last OR and the rest of the chain hangs under its
    // left side. describe() is not used on this tree, because it would recurse once per level.
    QCOMPARE(root->operatorText, QStringLiteral("OR"));
    // Dropping the tree explicitly makes the destruction a step of the test: a node that destroyed
    // its children by plain recursion could exhaust the stack here.
    root.reset();
}

// Three hundred thousand comparisons would be walked for every row: refused with the bound.
void TestSqlFilterParser::conditionPastTheNodeBoundIsRefused()
{
    // Counts as 2 + 3 * 300000 = 900002, far over the bound. The chain has no nesting, so the
    // depth limit does not apply and the count has to stop it.
    const QString chain = QStringLiteral("x = 0") + repeated(QStringLiteral(" OR x = 1"), 300000);
    QString error;
    QVERIFY(!parse(chain, &error));
    QCOMPARE(error,
             QStringLiteral("The condition is too long: it can have at most 400000 terms and "
                            "operators."));
    // Each comparison counts its two operands and each OR itself: the first chain ends at the
    // bound, one more comparison passes it.
    const int more = (SqlFilterParser::maxNodes - 2) / 3;
    // With a bound of 400000, more is 399998 / 3 = 133332 after integer division. That chain
    // counts 2 + 3 * 133332 = 399998 and passes; one more comparison makes 400001 and is refused.
    QVERIFY2(parse(QStringLiteral("x = 0") + repeated(QStringLiteral(" OR x = 1"), more), &error),
             qPrintable(error));
    QVERIFY(!parse(QStringLiteral("x = 0") + repeated(QStringLiteral(" OR x = 1"), more + 1),
                   &error));
}

void TestSqlFilterParser::errorKeptWhenNoneWanted()
{
    std::vector<SqlFilterToken> tokens;
    // The error pointer is optional for both steps. Tokenizing "x =" succeeds, since a missing
    // operand is a matter for the parser.
    QVERIFY(tokenizeSqlFilter(QStringLiteral("x ="), tokens));
    const SqlFilterColumnMap columns(parserGrid());
    // Fails without anywhere to put the message, so the parser must not write through the null
    // pointer.
    QVERIFY(!SqlFilterParser(tokens, &columns).parseStatement());
    // Without a map no name is a column.
    QString error;
    QVERIFY(tokenizeSqlFilter(QStringLiteral("x = 1"), tokens));
    // A null map is allowed and behaves like a map without columns: the name gives the usual
    // message rather than a crash.
    QVERIFY(!SqlFilterParser(tokens, nullptr).parseStatement(&error));
    QCOMPARE(error,
             QStringLiteral("Unknown column 'x'. Column names come from the last header row."));
}

void TestSqlFilterParser::valueTextForms_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 100.0 << "100";
    QTest::newRow("fraction") << 0.1 << "0.1";
    QTest::newRow("large") << 1e20 << "1e+20";
    // The text is cut to fifteen significant digits, while the number member keeps the full
    // double, as the exact comparison in the test requires.
    QTest::newRow("fifteen digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("negative") << -12.5 << "-12.5";
}

void TestSqlFilterParser::valueTextForms()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    const SqlFilterValue value = SqlFilterValue::fromNumber(number);
    QCOMPARE(value.type, SqlFilterValueType::Number);
    QCOMPARE(value.text, text);
    QCOMPARE(value.number, number);
    // Booleans carry a text and a number side by side, so false reads as "false" and counts as 0.
    // These checks do not depend on the row and simply repeat.
    QCOMPARE(SqlFilterValue::fromBoolean(true).text, QStringLiteral("true"));
    QCOMPARE(SqlFilterValue::fromBoolean(false).number, 0.0);
    // QString treats a null and an empty string as equal, so this only demands that the text of a
    // null value has no characters.
    QCOMPARE(SqlFilterValue::null().text, QString());
}

void TestSqlFilterParser::extractWhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("condition");
    QTest::newRow("whole statement with a semicolon") << "SELECT * FROM csv WHERE Amount > 0;"
                                                      << "Amount > 0";
    // Blanks around and between the semicolons go too, so the cut repeats until neither is left at
    // the end.
    QTest::newRow("WHERE prefix and blanks between semicolons") << "  where Status = 'x' ; ; "
                                                                << "Status = 'x'";
    // Differs from the parser, which reads such a statement as true: here the text itself comes
    // back, without its semicolon.
    QTest::newRow("SELECT without WHERE stays whole") << "SELECT * FROM csv;"
                                                      << "SELECT * FROM csv";
    QTest::newRow("bare condition") << "Amount > 0;;"
                                    << "Amount > 0";
    QTest::newRow("blank") << "  \n "
                           << "";
    // The first where lies inside a string literal, so the search has to go by tokens and not by
    // plain text.
    QTest::newRow("a string spelled WHERE is no keyword") << "SELECT 'where' FROM t WHERE x = 1"
                                                          << "x = 1";
    QTest::newRow("a quoted name spelled WHERE is no keyword") << "[Where] = 1;"
                                                               << "[Where] = 1";
    // The cut is made after the first WHERE, and a later one stays in the condition as ordinary
    // text.
    QTest::newRow("first WHERE of a statement") << "select a from t where x = 1 and y where"
                                                << "x = 1 and y where";
    // The comment survives, so the condition is a piece of the original text and not put together
    // again from tokens.
    QTest::newRow("comment kept") << "WHERE x = 1 -- why"
                                  << "x = 1 -- why";
    // Without tokens no WHERE can be found, so the text is kept and only its end is stripped, even
    // though that semicolon follows an open quote.
    QTest::newRow("text that does not tokenize") << "x = 'open;"
                                                 << "x = 'open";
}

void TestSqlFilterParser::extractWhere()
{
    QFETCH(QString, text);
    QFETCH(QString, condition);
    QCOMPARE(extractSqlFilterWhere(text), condition);
}

void TestSqlFilterParser::stripSemicolons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    // Blanks at the start are trimmed as well, and a line break counts as a blank.
    QTest::newRow("blanks between") << " a ; ;\n;"
                                    << "a";
    // Only the end is touched; a semicolon between other characters is left for the parser to
    // report.
    QTest::newRow("inner semicolon stays") << "a;b"
                                           << "a;b";
    QTest::newRow("only semicolons") << ";;"
                                     << "";
}

void TestSqlFilterParser::stripSemicolons()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(stripTrailingSemicolons(text), stripped);
}

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSqlFilterParser)
#include "tst_sqlfilter_parser.moc"
