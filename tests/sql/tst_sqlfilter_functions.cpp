// The thirteen filter functions and the helpers behind them, evaluated from written calls.

#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "sql/filters/sqlfilterparser.h"
#include "support/sqlfiltergrid.h"

#include <QtTest>

#include <cmath>

namespace {

// "Null", "Text:<text>", "Number:<text form>" or "Boolean:<text>".
QString describe(const SqlFilterValue &value)
{
    // The kind is part of the string because the text alone cannot tell the number 5 from the text
    // '5'. The switch has no default, so a compiler can warn when a new value type is not handled.
    switch (value.type) {
    case SqlFilterValueType::Null:
        return QStringLiteral("Null");
    case SqlFilterValueType::Text:
        return QStringLiteral("Text:") + value.text;
    case SqlFilterValueType::Number:
        return QStringLiteral("Number:") + value.text;
    case SqlFilterValueType::Boolean:
        return QStringLiteral("Boolean:") + value.text;
    }
    // Reached only by a type value outside the four cases. The empty string equals none of the
    // expected descriptions.
    return QString();
}

} // namespace

// Calls are evaluated straight from parsed text without a table. Pattern matching and number
// reading are also tested directly through their helpers, and one LIKE pattern goes through the
// whole filter.
class TestSqlFilterFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calls_data();
    void calls();
    void likeMatches_data();
    void likeMatches();
    void longLikePatternMatches();
    void numericReadingMatchesConversion_data();
    void numericReadingMatchesConversion();
};

void TestSqlFilterFunctions::calls_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("value");

    // Position 0 lies before the first character but still uses up one of the count: positions 0,
    // 1 and 2 are covered, and only 1 and 2 hold characters.
    QTest::newRow("SUBSTR from position 0") << "SUBSTR('abcde', 0, 3)"
                                            << "Text:ab";
    QTest::newRow("SUBSTR from the end") << "SUBSTR('abcdef', -2)"
                                         << "Text:ef";
    // A negative count takes the characters before the start: from position 3, that is positions 1
    // and 2.
    QTest::newRow("SUBSTR negative count") << "SUBSTR('abcdef', 3, -2)"
                                           << "Text:ab";
    QTest::newRow("SUBSTR past the end") << "SUBSTR('abc', 5)"
                                         << "Text:";
    QTest::newRow("SUBSTR NULL count") << "SUBSTR('abc', 2, NULL)"
                                       << "Null";
    // Start plus count exceeds the int32 range here, so the end position has to be computed in a
    // wider type or limited first.
    QTest::newRow("SUBSTR largest start and count") << "SUBSTR('abc', 2147483647, 2147483647)"
                                                    << "Text:";
    QTest::newRow("SUBSTR largest count") << "SUBSTR('abc', 2, 2147483647)"
                                          << "Text:bc";
    // The smallest int32 has no positive counterpart, so simply negating the start or the count in
    // 32 bits would overflow.
    QTest::newRow("SUBSTR smallest start and count") << "SUBSTR('abc', -2147483648, -2147483648)"
                                                     << "Text:";
    QTest::newRow("SUBSTR start clamped to int32") << "SUBSTR('abc', 99999999999, 1)"
                                                   << "Text:";
    // The emoji takes two UTF-16 units in a QString. Counting units would cut it in half, so
    // positions have to go by code point.
    QTest::newRow("SUBSTR counts code points")
        << QStringLiteral("SUBSTR('a\U0001F600b', 2, 1)") << QStringLiteral("Text:\U0001F600");
    // The start 2.9 becomes 2. Rounding it to 3 would give "cd".
    QTest::newRow("SUBSTR truncates a fraction") << "SUBSTR('abcdef', 2.9, 2)"
                                                 << "Text:bc";
    QTest::newRow("SUBSTR of a number's text") << "SUBSTR(12345, 2, 2)"
                                               << "Text:23";
    // Halves round away from zero, so 2.5 gives 3 and -2.5 in the next row gives -3.
    QTest::newRow("ROUND half up") << "ROUND(2.5)"
                                   << "Number:3";
    QTest::newRow("ROUND half down") << "ROUND(-2.5)"
                                     << "Number:-3";
    QTest::newRow("ROUND to two digits") << "ROUND(1234.5678, 2)"
                                         << "Number:1234.57";
    QTest::newRow("ROUND a numeric prefix") << "ROUND('12.5 kg')"
                                            << "Number:13";
    QTest::newRow("ROUND digits above 30 act as 30") << "ROUND(1.23456, 40)"
                                                     << "Number:1.23456";
    // Negative digits do not round to tens: 1.5 is rounded to no decimals and gives 2, not 0.
    QTest::newRow("ROUND negative digits act as 0") << "ROUND(1.5, -1)"
                                                    << "Number:2";
    // A number this large does not fit a 64-bit integer, so rounding by way of such a conversion
    // would destroy it.
    QTest::newRow("ROUND huge passes through") << "ROUND(1e300)"
                                               << "Number:1e+300";
    QTest::newRow("ROUND NULL") << "ROUND(NULL)"
                                << "Null";
    QTest::newRow("ABS of a numeric prefix") << "ABS('-12.5 USD')"
                                             << "Number:12.5";
    QTest::newRow("ABS of empty text") << "ABS('')"
                                       << "Number:0";
    QTest::newRow("ABS of plain text") << "ABS('abc')"
                                       << "Number:0";
    QTest::newRow("ABS of NULL") << "ABS(NULL)"
                                 << "Null";
    // "nan" has no leading number, so it reads as 0 like any other plain text and does not turn
    // into a floating-point NaN.
    QTest::newRow("ABS of nan text") << "ABS('nan')"
                                     << "Number:0";
    // Positions count from 1 and 0 means not found, so empty text is found at the very start.
    QTest::newRow("INSTR of empty text") << "INSTR('abc', '')"
                                         << "Number:1";
    QTest::newRow("INSTR is case-sensitive") << "INSTR('abc', 'C')"
                                             << "Number:0";
    QTest::newRow("INSTR first occurrence") << "INSTR('abcabc', 'ca')"
                                            << "Number:3";
    QTest::newRow("INSTR counts a non-BMP character once")
        << QStringLiteral("INSTR('\U0001F600bc', 'b')") << "Number:2";
    QTest::newRow("TRIM spaces") << "TRIM('  x  ')"
                                 << "Text:x";
    // Without a second argument only spaces are removed. The tab stays and stops the trimming on
    // its side, while the trailing space goes.
    QTest::newRow("TRIM leaves a tab") << "TRIM('\tx ')"
                                       << "Text:\tx";
    QTest::newRow("TRIM given characters") << "TRIM('--x--', '-')"
                                           << "Text:x";
    // An empty set removes nothing, which differs from leaving the argument out.
    QTest::newRow("TRIM with no characters") << "TRIM(' ab ', '')"
                                             << "Text: ab ";
    QTest::newRow("TRIM everything") << "TRIM('xxx', 'x')"
                                     << "Text:";
    QTest::newRow("TRIM non-BMP characters")
        << QStringLiteral("TRIM('\U0001F600x\U0001F600', '\U0001F600')") << "Text:x";
    QTest::newRow("LTRIM") << "LTRIM('  x  ')"
                           << "Text:x  ";
    QTest::newRow("RTRIM") << "RTRIM('xx ', ' ')"
                           << "Text:xx";
    // The second argument is a set of characters and not a suffix, so its order does not matter.
    QTest::newRow("RTRIM of a set") << "RTRIM('x.,;', ';,.')"
                                    << "Text:x";
    QTest::newRow("REPLACE with nothing") << "REPLACE('a-b-c', '-', '')"
                                          << "Text:abc";
    // Empty search text leaves the input unchanged. It would otherwise match at every position.
    QTest::newRow("REPLACE of empty text") << "REPLACE('abc', '', 'x')"
                                           << "Text:abc";
    // The search resumes after each match: the first two letters become "b" and the single "a"
    // left over cannot match "aa".
    QTest::newRow("REPLACE without overlap") << "REPLACE('aaa', 'aa', 'b')"
                                             << "Text:ba";
    QTest::newRow("REPLACE is case-sensitive") << "REPLACE('aAa', 'a', 'x')"
                                               << "Text:xAx";
    QTest::newRow("REPLACE NULL") << "REPLACE('a', NULL, 'b')"
                                  << "Null";
    // The unquoted literal is a number whose text is "123", so its leading zeros are not counted.
    // The quoted one keeps all five characters.
    QTest::newRow("LENGTH of a number literal") << "LENGTH(00123)"
                                                << "Number:3";
    QTest::newRow("LENGTH of text") << "LENGTH('00123')"
                                    << "Number:5";
    // The emoji, the letter and the combining accent count one each. UTF-16 units would give 4,
    // and characters as displayed would give 2.
    QTest::newRow("LENGTH in code points")
        << QStringLiteral("LENGTH('\U0001F600e\u0301')") << "Number:3";
    QTest::newRow("LENGTH of NULL") << "LENGTH(NULL)"
                                    << "Null";
    QTest::newRow("LOWER") << QStringLiteral("LOWER('\u00c0B')") << QStringLiteral("Text:\u00e0b");
    // The number is first turned into its text "1e+20", and the exponent letter is then changed
    // like any other letter.
    QTest::newRow("UPPER of a number") << "UPPER(1e20)"
                                       << "Text:1E+20";
    QTest::newRow("COALESCE all NULL") << "COALESCE(NULL, NULL)"
                                       << "Null";
    QTest::newRow("COALESCE keeps empty text") << "COALESCE(NULL, '', 'x')"
                                               << "Text:";
    QTest::newRow("COALESCE keeps the kind") << "COALESCE(NULL, 5)"
                                             << "Number:5";
    // Equality follows the filter's own comparison, so '1' and 1.0 are equal as numbers although
    // their kinds differ.
    QTest::newRow("NULLIF numeric equal") << "NULLIF('1', 1.0)"
                                          << "Null";
    QTest::newRow("NULLIF two empty texts") << "NULLIF('', '')"
                                            << "Null";
    QTest::newRow("NULLIF different") << "NULLIF('a', 'b')"
                                      << "Text:a";
    QTest::newRow("NULLIF with NULL second") << "NULLIF('a', NULL)"
                                             << "Text:a";
    QTest::newRow("comparison as an argument") << "COALESCE(NULL, 1 = 1)"
                                               << "Boolean:true";
}

void TestSqlFilterFunctions::calls()
{
    QFETCH(QString, call);
    QFETCH(QString, value);
    std::vector<SqlFilterToken> tokens;
    QString error;
    QVERIFY2(tokenizeSqlFilter(call, tokens, &error), qPrintable(error));
    // The map is empty because the calls use literals only. A column name in a call would fail to
    // parse as unknown.
    const SqlFilterColumnMap columns;
    const SqlFilterNodePtr root = SqlFilterParser(tokens, &columns).parseStatement(&error);
    QVERIFY2(root, qPrintable(error));
    // The empty second argument stands in for the row's cells, which is enough as long as no node
    // in the tree reads a column.
    QCOMPARE(describe(evaluateSqlFilterNode(root.get(), {})), value);
}

void TestSqlFilterFunctions::likeMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("wildcards") << "a%b_c"
                               << "axxbyc" << true;
    QTest::newRow("wildcard run may be empty") << "a%b_c"
                                               << "abyc" << true;
    QTest::newRow("one character is one") << "a_c"
                                          << "abbc" << false;
    // After the first "ab", the rest "abc" is tried at the second "ab" and fails on the letter
    // after it. The second run then has to grow to "yab" before "abc" fits at the end.
    QTest::newRow("run retried after a mismatch") << "%ab%abc"
                                                  << "xabyababc" << true;
    QTest::newRow("whole text only") << "abc"
                                     << "abcd" << false;
    QTest::newRow("escaped wildcards") << "\\%\\_"
                                       << "%_" << true;
    QTest::newRow("escaped percent is no run") << "\\%"
                                               << "x" << false;
    QTest::newRow("regular expression characters") << "a.b*(c)"
                                                   << "a.b*(c)" << true;
    QTest::newRow("dot is no wildcard") << "a.c"
                                        << "abc" << false;
    // The last backslash has nothing to escape, so it stands for itself.
    QTest::newRow("backslash at the end") << "a\\"
                                          << "a\\" << true;
    QTest::newRow("case ignored") << "%STRASSE"
                                  << "Hauptstrasse" << true;
    QTest::newRow("case ignored beyond ASCII") << "ÄRGER"
                                               << "ärger" << true;
    // The underscore has to consume both UTF-16 units of the emoji, or the "b" would be compared
    // with the second half of the pair.
    QTest::newRow("one character beyond the BMP") << "a_b"
                                                  << "a\U0001F600b" << true;
    QTest::newRow("line break in a run") << "line 1%"
                                         << "line 1\nline 2" << true;
    QTest::newRow("empty pattern") << ""
                                   << "" << true;
    QTest::newRow("empty pattern and text") << ""
                                            << "x" << false;
    QTest::newRow("only runs") << "%%"
                               << "" << true;
}

void TestSqlFilterFunctions::likeMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    // The helper takes the text first and the pattern second, the reverse of the column order in
    // the data rows.
    QCOMPARE(sqlLikeMatches(text, pattern), matches);
}

void TestSqlFilterFunctions::longLikePatternMatches()
{
    // A pattern past the length a regular expression takes still matches through a filter.
    const QString cell = QString(40000, u'a') + QStringLiteral("b");
    const SqlFilterGrid grid({ { "Text" }, { cell }, { "ab" } });
    // Only "%1" is replaced, its percent sign included, so the pattern is 39000 letters followed
    // by "%b". The run covers the other 1000 letters of the long cell, while "ab" in raw row 2 is
    // too short.
    const QString condition = QStringLiteral("Text LIKE '%1%b'").arg(QString(39000, u'a'));
    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, condition, &result, &error), qPrintable(error));
    QCOMPARE(result.matchedRowCount, 1);
    QCOMPARE(result.hiddenRows, std::vector<int>({ 2 }));
}

void TestSqlFilterFunctions::numericReadingMatchesConversion_data()
{
    QTest::addColumn<QString>("text");
    // No expected values are listed, because the test derives them from Qt's own conversion. The
    // texts cover sign, point and exponent forms, digit counts around 15 and 16, overflow such as
    // 1e400, and 2^53 + 1, which a double cannot hold exactly.
    for (const char *text : { "5.",
                              ".5",
                              "+5",
                              "-0",
                              "1,000",
                              "0x10",
                              "1e5",
                              "1E+5",
                              "+.5",
                              "-",
                              ".",
                              "+",
                              "",
                              " 1.0 ",
                              "00123",
                              "1e400",
                              "9007199254740993",
                              "123456789012345",
                              "1234567890123456",
                              "0.1",
                              "0.30000000000000004",
                              "1.7976931348623157e308",
                              "123456789.012345",
                              "nan",
                              "NaN",
                              "inf",
                              "-inf",
                              "e5",
                              "1e",
                              "1.2.3",
                              "--1",
                              "1-",
                              "\t7\n",
                              "12abc",
                              "- 1",
                              "99999999999999.9",
                              "0.000000000000001" })
        QTest::newRow(text) << QString::fromLatin1(text);
    // Added on its own because these digits are outside Latin-1, which the loop above converts
    // from.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
}

// The reading a comparison uses equals a complete, finite conversion of the trimmed text,
// whichever shortcut it takes: "nan" and "inf" are text, not numbers.
void TestSqlFilterFunctions::numericReadingMatchesConversion()
{
    QFETCH(QString, text);
    bool ok = false;
    const double converted = QStringView(text).trimmed().toDouble(&ok);
    const bool expected = ok && qIsFinite(converted);
    // No accepted text in the list converts to -1, so a reading that returns true without storing
    // its number is noticed.
    double number = -1;
    QCOMPARE(sqlFilterNumericReading(SqlFilterValue::fromText(text), number), expected);
    if (expected) {
        QCOMPARE(number, converted);
        // 0 and -0 compare equal, so the sign bit is checked separately. The row "-0" depends on
        // this.
        QCOMPARE(std::signbit(number), std::signbit(converted));
    }
    // A floating-point NaN is neither below nor above 5, so a three-way comparison on the
    // converted number could end in 0, meaning equal. Compared as text, both words differ from 5.
    if (text.trimmed() == u"nan" || text.trimmed() == u"inf")
        QVERIFY(
            compareSqlFilterValues(SqlFilterValue::fromText(text), SqlFilterValue::fromNumber(5))
            != 0);
}

// The guiless main creates only a QCoreApplication, which is enough because these tests use no GUI
// classes.
QTEST_GUILESS_MAIN(TestSqlFilterFunctions)
#include "tst_sqlfilter_functions.moc"
