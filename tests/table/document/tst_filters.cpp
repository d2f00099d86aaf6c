// The test of one cell text against a compiled filter pattern and the exact comparison of long
// number texts.

#include "core/filterdata.h"
#include "table/document/filterevaluation.h"

#include <QtTest>

#include <bit>
#include <cmath>

// Qt Test pairs a slot with the one of the same name ending in _data: that one fills a table, and
// the test then runs once for a row of it.
class TestFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patterns_data();
    void patterns();
    void longNumbers_data();
    void longNumbers();
    void normalize_data();
    void normalize();
    void readDoubleAsQt_data();
    void readDoubleAsQt();
};

// The values of a row are streamed in the order of the columns: the pattern, case sensitivity,
// partial matching, the cell text and the expected verdict.
void TestFilters::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("partialCell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("abc equals the cell") << "abc" << false << false << "abc" << true;
    QTest::newRow("abc ignores case") << "abc" << false << false << "ABC" << true;
    QTest::newRow("abc refuses a longer cell") << "abc" << false << false << "abcd" << false;
    QTest::newRow("abc partial inside") << "abc" << false << true << "xabcx" << true;
    QTest::newRow("abc case sensitive refuses ABC") << "abc" << true << false << "ABC" << false;
    QTest::newRow("a*c accepts abc") << "a*c" << false << false << "abc" << true;
    QTest::newRow("a*c accepts ac") << "a*c" << false << false << "ac" << true;
    QTest::newRow("a*c refuses abcd") << "a*c" << false << false << "abcd" << false;
    // In partial mode the pieces around the star need only occur in order: in xaxcx the a at 1
    // comes before the c at 3.
    QTest::newRow("a*c partial in order") << "a*c" << false << true << "xaxcx" << true;
    QTest::newRow("abc* starts with") << "abc*" << false << false << "abcdef" << true;
    QTest::newRow("*abc ends with") << "*abc" << false << false << "xxabc" << true;
    QTest::newRow("*abc refuses a prefix") << "*abc" << false << false << "abcx" << false;
    QTest::newRow("!abc refuses abc") << "!abc" << false << false << "abc" << false;
    QTest::newRow("!abc refuses ABC") << "!abc" << false << false << "ABC" << false;
    QTest::newRow("!abc accepts other") << "!abc" << false << false << "abd" << true;
    // Without partial matching the whole cell has to read as a number, so the unit makes it fail.
    // With it, the 12 in the cell is compared with 10.
    QTest::newRow(">=10 whole cell refuses 12 kg") << ">=10" << false << false << "12 kg" << false;
    QTest::newRow(">=10 partial accepts 12 kg") << ">=10" << false << true << "12 kg" << true;
    QTest::newRow(">=10 partial refuses 9 kg") << ">=10" << false << true << "9 kg" << false;
    QTest::newRow(">=10 accepts 10") << ">=10" << false << false << "10" << true;
    // The bounds of a range may come in either order and both belong to it, so 5-1 takes 1, 3 and
    // 5 but neither 0 nor 6.
    QTest::newRow("range 5-1 accepts 3") << "5-1" << false << false << "3" << true;
    QTest::newRow("range 5-1 accepts 1") << "5-1" << false << false << "1" << true;
    QTest::newRow("range 5-1 accepts 5") << "5-1" << false << false << "5" << true;
    QTest::newRow("range 5-1 refuses 6") << "5-1" << false << false << "6" << false;
    QTest::newRow("range 5-1 refuses 0") << "5-1" << false << false << "0" << false;
    QTest::newRow("<5 refuses a word") << "<5" << false << false << "abc" << false;
    QTest::newRow("empty pattern accepts empty") << "" << false << false << "" << true;
    QTest::newRow("empty pattern refuses text") << "" << false << false << "a" << false;
    // The exclamation mark negates what follows it. Here that is the empty pattern, which accepts
    // only an empty cell, so the negation accepts any text and refuses an empty cell.
    QTest::newRow("! accepts text") << "!" << false << false << "a" << true;
    QTest::newRow("! refuses empty") << "!" << false << false << "" << false;
    QTest::newRow("alternatives a|b accept b") << "a|b" << false << false << "b" << true;
    // Items joined by & must all hold: ab starts with a and ends with b, while ac meets only the
    // first.
    QTest::newRow("items a*&*b need both") << "a*&*b" << false << false << "ab" << true;
    QTest::newRow("items a*&*b refuse one") << "a*&*b" << false << false << "ac" << false;
}

void TestFilters::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, partialCell);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    FilterData filter;
    filter.pattern = pattern;
    filter.caseSensitive = caseSensitive;
    filter.partialCell = partialCell;
    // The three settings come before compile(), so that the compiled form can take them into
    // account.
    filter.compile();
    QCOMPARE(FilterEvaluation::filterAcceptsText(filter, text), accepted);
}

// The operator travels through the table as an int, the form in which the test assigns it to the
// term.
void TestFilters::longNumbers_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("holds");

    // Doubles cannot tell these apart; the digit comparison can.
    QTest::newRow("20 digits, cell smaller by the last digit")
        << "12345678901234567890" << int(FilterTerm::Less) << "12345678901234567891" << true;
    QTest::newRow("20 digits, cell larger by the last digit")
        << "12345678901234567891" << int(FilterTerm::Less) << "12345678901234567890" << false;
    QTest::newRow("20 digits equal for less or equal")
        << "12345678901234567890" << int(FilterTerm::LessOrEqual) << "12345678901234567890" << true;
    QTest::newRow("15 digits as doubles")
        << "123456789012345" << int(FilterTerm::Greater) << "123456789012344" << true;
    // This row and the next belong together: greater or equal holds and greater does not, so the
    // two spellings must compare as equal.
    QTest::newRow("long fraction equals its scientific form")
        << "0.00000000000000123" << int(FilterTerm::GreaterOrEqual) << "1.23E-15" << true;
    QTest::newRow("long fraction not above its scientific form")
        << "0.00000000000000123" << int(FilterTerm::Greater) << "1.23E-15" << false;
    // Below zero the larger digits mean the smaller number, so the result of the digit comparison
    // has to be turned round.
    QTest::newRow("negative long numbers reverse")
        << "-12345678901234567891" << int(FilterTerm::Less) << "-12345678901234567890" << true;
    QTest::newRow("no number never holds") << "abc" << int(FilterTerm::Less) << "5" << false;
}

void TestFilters::longNumbers()
{
    QFETCH(QString, cell);
    QFETCH(int, op);
    QFETCH(QString, bound);
    QFETCH(bool, holds);
    // Only the operator and the bound are set, and the term is used without any compile step.
    FilterTerm term;
    term.op = op;
    term.value = bound;
    QCOMPARE(FilterEvaluation::numberMatchesFilterTerm(cell, term), holds);
}

// The canonical form is a sign, one digit, a point, at least one decimal, and an E with a signed
// exponent. For 123.4500 the point moves two places and the trailing zeros go, giving +1.2345E+2.
void TestFilters::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("123.4500") << "123.4500"
                              << "+1.2345E+2";
    QTest::newRow("0.05") << "0.05"
                          << "+5.0E-2";
    QTest::newRow("-1000") << "-1000"
                           << "-1.0E+3";
    QTest::newRow("12E3") << "12E3"
                          << "+1.2E+4";
    QTest::newRow("lower-case exponent") << "12e3"
                                         << "+1.2E+4";
    // Zero has no leading digit to move the point to, so its form is fixed with exponent 0.
    QTest::newRow("zero") << "0.000"
                          << "+0.0E+0";
    // A text already in the canonical form must come out unchanged, so normalizing twice does no
    // harm.
    QTest::newRow("already canonical") << "-1.5E+7"
                                       << "-1.5E+7";
    QTest::newRow("long fraction") << "0.00000000000000123"
                                   << "+1.23E-15";
    QTest::newRow("inner zeros stay") << "10.05"
                                      << "+1.005E+1";
}

void TestFilters::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    // The call rewrites the string in place, which is why the fetched text itself is compared
    // afterwards.
    FilterEvaluation::normalizeScientificNumber(text);
    QCOMPARE(text, normalized);
}

void TestFilters::readDoubleAsQt_data()
{
    QTest::addColumn<QString>("text");
    const char *const texts[] = {
        "0",
        "-0",
        "+5",
        "007",
        "123456789",
        "-42.5",
        "0.1",
        "3.14159265358979323846",
        "12345678901234567890",
        "9007199254740993",
        "1.",
        ".5",
        "-.5",
        "1..2",
        "1.2.3",
        "",
        "+",
        "-",
        ".",
        " 12",
        "12 ",
        "1e5",
        "1E-3",
        "1,000",
        "12kg",
        "nan",
        "inf",
        "-inf",
        "0x10",
        "--1",
        "+-1",
        "1e400",
        "1e-400",
        // 64 and 65 characters: the longest text read without Qt and the shortest read by it.
        "1234567890123456789012345678901234567890123456789012345678901234",
        "12345678901234567890123456789012345678901234567890123456789012345",
        "0.00000000000000000000000000000000000000000000000000000000000001",
    };
    // The text doubles as the name of its row, and the empty text gets a readable name instead.
    for (const char *text : texts)
        QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("full-width digit") << QStringLiteral("\uff11");
    QTest::newRow("non-breaking space") << QStringLiteral("\u00a012");
}

// The same value, bit for bit, and the same ok as QString::toDouble.
void TestFilters::readDoubleAsQt()
{
    QFETCH(QString, text);
    bool expectedOk = true;
    const double expected = text.toDouble(&expectedOk);
    // The flag starts as the opposite of the expected answer, so a reader that never writes it
    // fails the comparison.
    bool ok = !expectedOk;
    const double value = FilterEvaluation::readDouble(text, &ok);
    QCOMPARE(ok, expectedOk);
    // A NaN has many bit patterns and only its kind is compared. Other values are compared by
    // their bits because == would take -0 and 0 as equal.
    if (std::isnan(expected))
        QVERIFY(std::isnan(value));
    else
        QCOMPARE(std::bit_cast<quint64>(value), std::bit_cast<quint64>(expected));
}

QTEST_GUILESS_MAIN(TestFilters)
#include "tst_filters.moc"
