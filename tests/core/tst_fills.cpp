/*
 * Checks the text helpers of Utilities that build series and lists, format numbers, parse ranges,
 * rewrite numbers and UUIDs, and tidy delimiters and extensions. Qt Test pairs a slot with the
 * slot of the same name plus _data: the _data slot fills a table, then the test slot runs once per
 * row and fetches its cells by column name. The class has no data members, so the tests share no
 * state and do not depend on their order. rangesAreAppended is the one test without a table,
 * because it needs a range vector that already has content.
 */
#include "core/utilities_fills.h"

#include <QRegularExpression>
#include <QTest>

#include <climits>

using DoublePairs = std::vector<std::pair<double, double>>;
using IntPairs = std::vector<std::pair<int, int>>;
using Doubles = std::vector<double>;
using Ints = std::vector<int>;

// The aliases are needed here: the comma inside a type such as std::pair<int, int> would split the
// macro argument. The declarations let addColumn and QFETCH carry these vectors as table cells.
Q_DECLARE_METATYPE(DoublePairs)
Q_DECLARE_METATYPE(IntPairs)
Q_DECLARE_METATYPE(Doubles)
Q_DECLARE_METATYPE(Ints)

class TestFills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesValues_data();
    void seriesValues();
    void numberTexts_data();
    void numberTexts();
    void seriesPreviewText_data();
    void seriesPreviewText();
    void parseIntegerRanges_data();
    void parseIntegerRanges();
    void parseDecimalRanges_data();
    void parseDecimalRanges();
    void rangesAreAppended();
    void parseIntList_data();
    void parseIntList();
    void unescapeDelimiterText_data();
    void unescapeDelimiterText();
    void incrementFirstNumber_data();
    void incrementFirstNumber();
    void containsUuid_data();
    void containsUuid();
    void replaceUuid_data();
    void replaceUuid();
    void normalizeExtension_data();
    void normalizeExtension();
};

void TestFills::seriesValues_data()
{
    // The column names must match the variable names in the QFETCH lines of the test slot, and the
    // column types must match too, or the fetch fails at run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("values");

    // Two numbers with one space between them are start and step, not start and end: 1, 1+2, 1+4,
    // 1+6 for a count of 4.
    QTest::newRow("integer series") << "1 2" << 4 << QStringList { "1", "3", "5", "7" };
    QTest::newRow("negative step") << "10 -3" << 3 << QStringList { "10", "7", "4" };
    QTest::newRow("decimal series") << "0.5 0.25" << 3 << QStringList { "0.5", "0.75", "1" };
    QTest::newRow("decimal series drops trailing zeros")
        << "0.5 0.25" << 4 << QStringList { "0.5", "0.75", "1", "1.25" };
    QTest::newRow("large decimal start stays fixed")
        << "1000000 0.5" << 3 << QStringList { "1000000", "1000000.5", "1000001" };
    // The number of decimals comes from the value, not from the characters after a point: 1e-3 has
    // three decimals, so the second value is 1.001.
    QTest::newRow("decimals of an exponent text")
        << "1e-3 1" << 2 << QStringList { "0.001", "1.001" };
    // In binary doubles 0.1 + 0.2 gives 0.30000000000000004, so the sum has to be brought back to
    // the one decimal that was typed.
    QTest::newRow("decimal keeps the typed decimals")
        << "0.1 0.2" << 3 << QStringList { "0.1", "0.3", "0.5" };
    QTest::newRow("int start, decimal step") << "1 0.5" << 3 << QStringList { "1", "1.5", "2" };
    // The second value is the largest 32-bit int. The third must neither wrap to a negative number
    // nor end the series.
    QTest::newRow("sum beyond int goes on in 64 bits")
        << "2147483646 1" << 3 << QStringList { "2147483646", "2147483647", "2147483648" };
    QTest::newRow("large step in 64 bits")
        << "0 2000000000" << 3 << QStringList { "0", "2000000000", "4000000000" };
    QTest::newRow("below INT_MIN in 64 bits")
        << "-2147483648 -2147483648" << 3
        << QStringList { "-2147483648", "-4294967296", "-6442450944" };
    // A second space turns the same kind of text into a plain list. A list is not extended, so a
    // count of 5 still gives two values, where a series would go on with 3, 5 and so on.
    QTest::newRow("two spaces make a list") << "1  2" << 5 << QStringList { "1", "2" };
    QTest::newRow("two words make a list") << "a b" << 5 << QStringList { "a", "b" };
    QTest::newRow("quoted value") << "a \"b c\" d" << 5 << QStringList { "a", "b c", "d" };
    // Quotes can hold an empty value, which must stay in the result as an entry of its own.
    QTest::newRow("empty quoted value") << "x \"\"" << 5 << QStringList { "x", "" };
    // Without the C++ escaping the text is "say \"hi\"" z. A backslash before a quote yields a
    // literal quote and does not close the value.
    QTest::newRow("escaped quote inside a quoted value")
        << "\"say \\\"hi\\\"\" z" << 5 << QStringList { "say \"hi\"", "z" };
    QTest::newRow("escaped quote outside quotes") << "a\\\"b c" << 5 << QStringList { "a\"b", "c" };
    // The backslash before x is kept, so paths pass through unchanged.
    QTest::newRow("other backslashes stay") << "c:\\x a/b" << 5 << QStringList { "c:\\x", "a/b" };
    QTest::newRow("unclosed quote runs to the end") << "a \"b c" << 5 << QStringList { "a", "b c" };
    QTest::newRow("list cut to count") << "a b c d e" << 2 << QStringList { "a", "b" };
    // A count of zero or less gives an empty list, for a series here and for a word list in the
    // next row.
    QTest::newRow("count 0") << "1 2" << 0 << QStringList {};
    QTest::newRow("negative count") << "a b" << -1 << QStringList {};
    QTest::newRow("empty text") << "" << 3 << QStringList {};
}

void TestFills::seriesValues()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, values);
    QCOMPARE(Utilities::seriesValues(text, count), values);
}

void TestFills::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shortest");
    QTest::addColumn<QString>("fiveDigitsFixed");

    QTest::newRow("listed decimal") << 1.23456 << "1.23456"
                                    << "1.2346";
    QTest::newRow("integer value") << 2.0 << "2"
                                   << "2";
    // Rounding to five significant digits gives 12346 tens. The last place is filled with a zero
    // instead of switching to an exponent.
    QTest::newRow("above 99999.5") << 123456.7 << "123456.7"
                                   << "123460";
    // The carry runs through all five nines, so the result has six digits before the point and
    // must still be written without an exponent.
    QTest::newRow("just below 1e5 rounds up") << 99999.7 << "99999.7"
                                              << "100000";
    // Zeros in front of the first nonzero digit do not count as significant: 12346 are the five
    // digits kept.
    QTest::newRow("small value") << 0.000123456 << "0.000123456"
                                 << "0.00012346";
    QTest::newRow("negative") << -12.5 << "-12.5"
                              << "-12.5";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
}

void TestFills::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, shortest);
    QFETCH(QString, fiveDigitsFixed);
    QCOMPARE(Utilities::shortestNumberText(value), shortest);
    QCOMPARE(Utilities::significantFixedText(value, 5), fiveDigitsFixed);
}

void TestFills::seriesPreviewText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("preview");

    // seriesValues stops at two values for this list, while the preview goes on to the count. A
    // missing value shows as a cell with nothing between its two spaces.
    QTest::newRow("padded to count") << "a b" << 4 << "| a | b |  |  |";
    QTest::newRow("three") << "a b" << 3 << "| a | b |  |";
    QTest::newRow("series") << "1 1" << 3 << "| 1 | 2 | 3 |";
    QTest::newRow("cut to count") << "a b c" << 2 << "| a | b |";
}

void TestFills::seriesPreviewText()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, preview);
    QCOMPARE(Utilities::seriesPreviewText(text, count), preview);
}

void TestFills::parseIntegerRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<IntPairs>("ranges");
    QTest::addColumn<Ints>("values");
    QTest::addColumn<QString>("shown");

    QTest::newRow("spaced range") << "10 - 20" << IntPairs { { 10, 20 } } << Ints {} << "10 - 20";
    // 3 lies inside 1 to 5 and is dropped, the second 7 is a repeat, and 7 stays because it is
    // outside the range.
    QTest::newRow("value inside a range removed, repeats reduced")
        << "1-5, 3, 7, 7" << IntPairs { { 1, 5 } } << Ints { 7 } << "1 - 5, 7";
    QTest::newRow("reversed range")
        << "5-1, 3, 9" << IntPairs { { 1, 5 } } << Ints { 9 } << "1 - 5, 9";
    // A single value with no range becomes one bound and zero the other. A negative value is the
    // lower bound, so the pair stays in ascending order.
    QTest::newRow("one negative value") << "-3" << IntPairs { { -3, 0 } } << Ints {} << "-3 - 0";
    QTest::newRow("one value") << "4" << IntPairs { { 0, 4 } } << Ints {} << "0 - 4";
    // A minus after a number is the range dash even with a space before it, so this is neither the
    // values 1 and -2 nor a range down to -2.
    QTest::newRow("'1 -2' is the range 1 to 2")
        << "1 -2" << IntPairs { { 1, 2 } } << Ints {} << "1 - 2";
    // The first minus is a sign, the second the dash and the third a sign again.
    QTest::newRow("negative bounds") << "-5--2" << IntPairs { { -5, -2 } } << Ints {} << "-5 - -2";
    // 3 and 4 are neighbours but share no value, so the ranges are sorted and not joined. In the
    // next row both contain 3, and they merge.
    QTest::newRow("adjacent ranges stay apart")
        << "4-6, 1-3" << IntPairs { { 1, 3 }, { 4, 6 } } << Ints {} << "1 - 3, 4 - 6";
    QTest::newRow("touching ranges merge")
        << "1-3, 3-6" << IntPairs { { 1, 6 } } << Ints {} << "1 - 6";
    QTest::newRow("contained range folded")
        << "1-10, 2-3" << IntPairs { { 1, 10 } } << Ints {} << "1 - 10";
    // 5-5 counts as the value 5 and not as a range. It survives because it lies outside 1 to 2.
    QTest::newRow("equal bounds are a value")
        << "5-5, 1-2" << IntPairs { { 1, 2 } } << Ints { 5 } << "1 - 2, 5";
    QTest::newRow("values only, sorted") << "9 3 9" << IntPairs {} << Ints { 3, 9 } << "3, 9";
    QTest::newRow("empty text gives the default")
        << "" << IntPairs { { 0, 100 } } << Ints {} << "0 - 100";
    // The 1 of a broken range is discarded with it. Read as a single value it would have given 0 -
    // 1 instead of the default.
    QTest::newRow("words ignored") << "abc, 1-x" << IntPairs { { 0, 100 } } << Ints {} << "0 - 100";
    QTest::newRow("decimals are not integers")
        << "1.5-2.5, 3" << IntPairs { { 0, 3 } } << Ints {} << "0 - 3";
    // One bound that does not fit an int drops the whole range: the 1 does not appear among the
    // values either.
    QTest::newRow("bound beyond int ignored")
        << "1-99999999999, 2-4" << IntPairs { { 2, 4 } } << Ints {} << "2 - 4";
}

void TestFills::parseIntegerRanges()
{
    QFETCH(QString, text);
    QFETCH(IntPairs, ranges);
    QFETCH(Ints, values);
    QFETCH(QString, shown);

    IntPairs gotRanges;
    // The leftover 42 must be gone after the call, since the values are replaced. The ranges start
    // empty because new ones are added to what is there.
    Ints gotValues { 42 };
    QString gotShown;
    Utilities::parseIntegerRanges(gotRanges, gotValues, gotShown, text);
    QCOMPARE(gotRanges, ranges);
    QCOMPARE(gotValues, values);
    QCOMPARE(gotShown, shown);
}

void TestFills::parseDecimalRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DoublePairs>("ranges");
    QTest::addColumn<Doubles>("values");
    QTest::addColumn<QString>("shown");

    // Unlike the integer parser, which keeps values outside its ranges, this one drops 7 although
    // it lies outside 1.5 to 2.5.
    QTest::newRow("any range removes all values")
        << "1.5-2.5, 7" << DoublePairs { { 1.5, 2.5 } } << Doubles {} << "1.5 - 2.5";
    QTest::newRow("values only, sorted") << "3, 1" << DoublePairs {} << Doubles { 1, 3 } << "1, 3";
    QTest::newRow("one value is the bound as typed")
        << "2.7" << DoublePairs { { 0, 2.7 } } << Doubles {} << "0 - 2.7";
    QTest::newRow("one value below one")
        << "0.5" << DoublePairs { { 0, 0.5 } } << Doubles {} << "0 - 0.5";
    QTest::newRow("one small negative value")
        << "-0.5" << DoublePairs { { -0.5, 0 } } << Doubles {} << "-0.5 - 0";
    QTest::newRow("one negative value")
        << "-2.7" << DoublePairs { { -2.7, 0 } } << Doubles {} << "-2.7 - 0";
    // Negative zero compares equal to zero, so the ranges column cannot tell them apart. The shown
    // text is what would reveal a stray minus.
    QTest::newRow("zero shows no minus zero")
        << "-0" << DoublePairs { { 0, 0 } } << Doubles {} << "0 - 0";
    QTest::newRow("overlapping ranges merge")
        << "2-4.5, 1.25-3" << DoublePairs { { 1.25, 4.5 } } << Doubles {} << "1.25 - 4.5";
    // The point belongs to the 1, and the minus after it is the dash.
    QTest::newRow("trailing point") << "1.-2" << DoublePairs { { 1, 2 } } << Doubles {} << "1 - 2";
    // Rounding to six digits affects the shown text alone; the stored bound keeps all typed
    // digits.
    QTest::newRow("six significant digits shown")
        << "0.1234567-1" << DoublePairs { { 0.1234567, 1 } } << Doubles {} << "0.123457 - 1";
    QTest::newRow("empty text gives the default")
        << "" << DoublePairs { { 0, 1 } } << Doubles {} << "0 - 1";
    QTest::newRow("nan and inf are not numbers")
        << "nan, inf, 2, 4" << DoublePairs {} << Doubles { 2, 4 } << "2, 4";
}

void TestFills::parseDecimalRanges()
{
    QFETCH(QString, text);
    QFETCH(DoublePairs, ranges);
    QFETCH(Doubles, values);
    QFETCH(QString, shown);

    DoublePairs gotRanges;
    Doubles gotValues { 42.0 };
    QString gotShown;
    Utilities::parseDecimalRanges(gotRanges, gotValues, gotShown, text);
    QCOMPARE(gotRanges, ranges);
    QCOMPARE(gotValues, values);
    QCOMPARE(gotShown, shown);
}

void TestFills::rangesAreAppended()
{
    IntPairs ranges { { -9, -8 } };
    Ints values;
    QString shown;
    Utilities::parseIntegerRanges(ranges, values, shown, "1-2");
    // The earlier range stays in front, while the shown text covers just what this call parsed.
    // The extra parentheses keep the commas of the braces from splitting the macro arguments.
    QCOMPARE(ranges, (IntPairs { { -9, -8 }, { 1, 2 } }));
    QCOMPARE(shown, QStringLiteral("1 - 2"));
}

void TestFills::parseIntList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ints>("values");

    // Junk and empty fields are skipped without failing: the test expects true for each row,
    // including the empty text.
    QTest::newRow("commas, spaces and junk") << "3, 5 8,,x" << Ints { 3, 5, 8 };
    QTest::newRow("tabs and line breaks") << "1\t2\n-3" << Ints { 1, 2, -3 };
    // Unlike the values of parseIntegerRanges, this list is neither sorted nor freed of repeats.
    QTest::newRow("order and repeats kept") << "9 1 9" << Ints { 9, 1, 9 };
    QTest::newRow("beyond int skipped") << "1 99999999999 2" << Ints { 1, 2 };
    QTest::newRow("empty text") << "" << Ints {};
}

void TestFills::parseIntList()
{
    QFETCH(QString, text);
    QFETCH(Ints, values);
    Ints got { 7 };
    QVERIFY(Utilities::parseIntList(text, got));
    QCOMPARE(got, values);
}

void TestFills::unescapeDelimiterText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The input is two characters, a backslash and a t, as a user would type them; the expected
    // text is one tab character.
    QTest::newRow("tab") << "\\t"
                         << "\t";
    QTest::newRow("line feed") << "\\n"
                               << "\n";
    // The text is two backslashes and an n. Reading from the left, the pair becomes one backslash
    // first, so the n is left as a plain letter and no line feed appears.
    QTest::newRow("doubled backslash protects n") << "\\\\n"
                                                  << "\\n";
    // The first two backslashes form a pair and the third belongs to the t, giving one backslash
    // and a tab.
    QTest::newRow("doubled backslash then escape") << "\\\\\\t"
                                                   << "\\\t";
    QTest::newRow("four backslashes") << "\\\\\\\\"
                                      << "\\\\";
    QTest::newRow("other escapes stay") << "\\x;"
                                        << "\\x;";
    QTest::newRow("plain text") << ";"
                                << ";";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFills::unescapeDelimiterText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The old content must be overwritten, also when the input is empty.
    QString result = QStringLiteral("old");
    QVERIFY(Utilities::unescapeDelimiterText(text, result));
    QCOMPARE(result, expected);
}

void TestFills::incrementFirstNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero-filled width kept") << "item 007" << 1 << "item 008";
    QTest::newRow("width grows when needed") << "099" << 1 << "100";
    // The width counts digits without the sign: -5 + 1 is -4, filled to two digits.
    QTest::newRow("negative zero-filled") << "-05" << 1 << "-04";
    // A hyphen directly after a letter is a separator. Taken as a sign, it would turn 01 into -1
    // and the result into zero.
    QTest::newRow("hyphen after a letter") << "A-01" << 1 << "A-02";
    QTest::newRow("sign after a space") << "x -5" << 1 << "x -4";
    // The number ends at the point, so 2 becomes 3 and .9 is copied as it is.
    QTest::newRow("first number only") << "x2.9" << 1 << "x3.9";
    QTest::newRow("no number") << "abc" << 1 << "abc";
    QTest::newRow("step 0") << "5" << 0 << "5";
    QTest::newRow("larger step") << "row 10 of 20" << 15 << "row 25 of 20";
    QTest::newRow("negative step across zero") << "3" << -5 << "-2";
    // 3 - 5 is -2. The three-digit width still applies, and the new sign comes on top of it.
    QTest::newRow("zero-filled across zero") << "003" << -5 << "-002";
    QTest::newRow("single zero has no width") << "0" << 12 << "12";
    QTest::newRow("beyond int in 64 bits") << "n4294967296" << 1 << "n4294967297";
    QTest::newRow("64-bit maximum reached") << "9223372036854775806" << 1 << "9223372036854775807";
    QTest::newRow("64-bit minimum reached")
        << "-9223372036854775807" << -1 << "-9223372036854775808";
    // The sum would not fit in 64 bits, so the text comes back unchanged instead of wrapping to a
    // negative number.
    QTest::newRow("step past the 64-bit maximum refused")
        << "9223372036854775807" << 1 << "9223372036854775807";
    QTest::newRow("digit run beyond 64 bits refused")
        << "id 123456789012345678901234" << 1 << "id 123456789012345678901234";
}

void TestFills::incrementFirstNumber()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::incrementFirstNumber(text, step), expected);
}

void TestFills::containsUuid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("bare") << "0a1b2c3d-0000-4000-8000-00000000abcd" << true;
    // The UUID may sit anywhere in the text, in either letter case.
    QTest::newRow("braces inside text") << "id={0A1B2C3D-0000-4000-8000-00000000ABCD};" << true;
    QTest::newRow("short group") << "0a1b2c3d-000-4000-8000-00000000abcd" << false;
    QTest::newRow("not hex") << "0a1b2c3g-0000-4000-8000-00000000abcd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFills::containsUuid()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(Utilities::containsUuid(text), expected);
}

void TestFills::replaceUuid_data()
{
    QTest::addColumn<QString>("text");
    // The kind travels as an int, so the enum needs no metatype declaration; the test slot casts
    // it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pattern");

    // The new UUID is not known beforehand, so the rows describe its form. Matching is
    // case-sensitive, which lets the two patterns check the letter case as well.
    const QString lower = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";
    const QString upper = "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}";
    QTest::newRow("braces and upper case kept")
        << "{0A1B2C3D-0000-4000-8000-00000000ABCD}" << int(V4) << "\\{" + upper + "\\}";
    // Without letters the old UUID gives no hint about case, and lower case is used.
    QTest::newRow("digits alone mean lower case")
        << "12345678-1234-1234-1234-123456789012" << int(V4) << lower;
    QTest::newRow("mixed case means lower case")
        << "0A1B2C3D-0000-4000-8000-00000000abcd" << int(V4) << lower;
    QTest::newRow("text around kept") << "id: 0a1b2c3d-0000-4000-8000-00000000abcd (old)" << int(V7)
                                      << "id: " + lower + " \\(old\\)";
    // The third group must start with the version digit 7, and the fourth with 8, 9, a or b, the
    // variant digits of a standard UUID.
    QTest::newRow("version 7 asked for")
        << "0a1b2c3d-0000-4000-8000-00000000abcd" << int(V7)
        << "[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";
    QTest::newRow("lone opening brace stays")
        << "{0a1b2c3d-0000-4000-8000-00000000abcd" << int(V4) << "\\{" + lower;
    QTest::newRow("lone closing brace stays")
        << "0a1b2c3d-0000-4000-8000-00000000abcd}" << int(V4) << lower + "\\}";
    QTest::newRow("no UUID unchanged") << "not a uuid" << int(V4) << "not a uuid";
}

void TestFills::replaceUuid()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, pattern);
    const QString result = Utilities::replaceUuid(text, UuidType(kind));
    // The anchored pattern must cover the whole result, so changed or lost text around the UUID
    // fails too.
    QVERIFY2(
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(result).hasMatch(),
        qPrintable(result));
    // The old UUID often fits the pattern itself, so a call that did nothing would pass the match
    // above. The condition leaves out the row without a UUID, where the text must stay as it is.
    if (Utilities::containsUuid(text))
        QVERIFY(result != text);
}

void TestFills::normalizeExtension_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper case with dot") << ".CSV"
                                         << "csv";
    // The spaces have to go before the dot is looked for, since the dot is not the first character
    // here.
    QTest::newRow("spaces around") << " .Tsv "
                                   << "tsv";
    QTest::newRow("only one dot removed") << "..gz"
                                          << ".gz";
    QTest::newRow("no dot") << "txt"
                            << "txt";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFills::normalizeExtension()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::normalizeExtension(text), expected);
}

// The helpers need no window system, so the test runs on a plain QCoreApplication. The moc file is
// included after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestFills)
#include "tst_fills.moc"
