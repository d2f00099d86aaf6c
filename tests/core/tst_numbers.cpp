/*
 * Checks the number parsing, formatting, rounding and comparison functions of Utilities, mostly
 * with table rows: a slot whose name ends in _data fills the table, and QTest then runs the slot
 * of the same name once per row. The parsers are also fed random texts from fixed seeds and held
 * against strtod, against QLocale's output, or against a slow reading written out in readingsOf.
 * The test object has no fields, so the slots pass nothing to each other. What they do share is
 * the process locale, which main() sets through the environment before the application object
 * exists.
 */
#include "core/utilities_numbers.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

using namespace Utilities;

namespace {

// Stands for "this text is no number" in the expected columns. NaN is unequal even to itself, so a
// result must go through sameDouble or std::isnan; a plain == against this constant is false for
// each value.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// QCOMPARE treats NaN as equal to NaN but compares doubles fuzzily; readings must be exact.
bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Seventeen significant digits tell any two different doubles apart, so a failure by the last bit
// still shows two different numbers in the message. Fewer digits could print the same text for
// both sides.
QByteArray describe(double v)
{
    return QByteArray::number(v, 'g', 17);
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order they are
// declared. A new table test needs both slots declared here, and the _data name must match the
// test's name exactly, or the test runs without rows and its QFETCH fails.
class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseNumberChars_data();
    void parseNumberChars();
    void parseNumberCharsMatchesStrtod();
    void parsePlainDecimalMatchesStrtod();
    void parsePlainDecimalReadsOnlyPlainDecimals_data();
    void parsePlainDecimalReadsOnlyPlainDecimals();
    void nullTextIsNoNumber();
    void parseNumberCharsReadsLocaleGroupedIntegers();
    void parseNumber_data();
    void parseNumber();
    void parseNumberEqualsItsReadings_data();
    void parseNumberEqualsItsReadings();
    void parseNumberEqualsItsReadingsOnRandomTexts();
    void doubleToLocaleString_data();
    void doubleToLocaleString();
    void intToLocaleString_data();
    void intToLocaleString();
    void formatInteger_data();
    void formatInteger();
    void convertNumberFormatText_data();
    void convertNumberFormatText();
    void setDecimalPlaces_data();
    void setDecimalPlaces();
    void setDecimalPlacesInGermanNotation_data();
    void setDecimalPlacesInGermanNotation();
    void removeLeadingZeros_data();
    void removeLeadingZeros();
    void zeroFill_data();
    void zeroFill();
    void accumulateValueTypeFlags_data();
    void accumulateValueTypeFlags();
    void valueTypeFlagsToString_data();
    void valueTypeFlagsToString();
    void percentile_data();
    void percentile();
    void variance();
    void compareDoubles_data();
    void compareDoubles();
    void compareScientificTexts_data();
    void compareScientificTexts();
    void capturedInt_data();
    void capturedInt();
    void sameResultsOnSeveralThreads();
};

void TestNumbers::parseNumberChars_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<char>("thousands");
    QTest::addColumn<double>("expected");

    // Adds a row in dot notation, with the point as decimal sign and the comma between thousands.
    // Currency signs are allowed unless the last argument says otherwise, so just the rows that
    // refuse them pass false.
    auto dot
        = [](const char *name, const QByteArray &bytes, double expected, bool currency = true) {
              QTest::newRow(name) << bytes << currency << '.' << ',' << expected;
          };
    dot("plain decimal", "1234.5", 1234.5);
    dot("thousands and decimal", "1,234.5", 1234.5);
    // A comma is accepted only as a true thousands separator: one to three digits ahead of the
    // first comma, then exactly three in each later block. "1,234.5" splits into 1 and 234 and is
    // read; "1,23.5" has a block of two and is refused as a whole, not read as 123.5 or cut to 1.
    dot("later block of two digits", "1,23.5", notANumber);
    dot("first block of four digits", "1234,567", notANumber);
    dot("block of one digit at the end", "1,234,5", notANumber);
    dot("two groups", "1,234,567", 1234567);
    dot("groups after the point", "1.234,567", notANumber);
    dot("leading separator", ",123", notANumber);
    dot("doubled separator", "1,,234", notANumber);
    dot("leading point", ".5", 0.5);
    dot("trailing point", "5.", 5);
    dot("point only", ".", notANumber);
    dot("two points", "1.2.3", notANumber);
    dot("empty", "", notANumber);
    dot("minus only", "-", notANumber);
    dot("plus sign", "+7", 7);
    dot("two signs", "--5", notANumber);
    // Order matters for prefixes: the sign comes first, then the currency sign. "-$5" is -5 while
    // "$-5" is no number.
    dot("minus before currency", "-$5", -5);
    dot("currency before minus", "$-5", notANumber);
    dot("currency only", "$", notANumber);
    // The literal is split because a hex escape takes in all hex digits that follow it: written in
    // one piece, "\xA35" would be one escape with a value too large for a char. The split ends the
    // escape before the digit 5.
    dot("pound",
        "\xC2\xA3"
        "5",
        5);
    dot("yen",
        "\xC2\xA5"
        "5",
        5);
    dot("euro before",
        "\xE2\x82\xAC"
        "5",
        5);
    // The euro sign may also stand after the number, directly or with one space between. Two
    // spaces are refused, and so is a dollar sign in that place, which keeps "5 $" from being read
    // as 5.
    dot("euro after", "5\xE2\x82\xAC", 5);
    dot("euro after a space", "5 \xE2\x82\xAC", 5);
    dot("euro after two spaces", "5  \xE2\x82\xAC", notANumber);
    dot("dollar after a space", "5 $", notANumber);
    dot("trailing space", "5 ", notANumber);
    dot("leading space", " 5", notANumber);
    // Only two of the euro sign's three UTF-8 bytes are there. A parser that looks for the third
    // must stop at the end of the text. For the second reading QString::fromUtf8 turns the broken
    // sequence into a replacement character, which is no number text either.
    dot("cut euro bytes", "5\xE2\x82", notANumber);
    dot("exponent", "1e3", 1000);
    dot("exponent after decimals", "1.5E-2", 0.015);
    dot("exponent after groups", "1,234e2", 123400);
    dot("exponent after a bad group", "1,23e2", notANumber);
    dot("exponent without digits", "1e", notANumber);
    dot("exponent sign without digits", "1e+", notANumber);
    dot("exponent with a letter", "1e5x", notANumber);
    dot("exponent without mantissa", "e5", notANumber);
    // An exponent this long must not wrap around while its digits are added up. The result goes to
    // infinity with the sign of the mantissa, or to zero for a negative exponent.
    dot("exponent capped, large", "1e99999", infinity);
    dot("exponent capped, negative large", "-1e99999", -infinity);
    dot("exponent capped, small", "1e-99999", 0);
    // A zero mantissa stays zero however large the exponent. Scaling it by an infinite power of
    // ten would give NaN, since zero times infinity is NaN, and the text would then look like no
    // number.
    dot("zero with a huge exponent", "0e99999", 0);
    dot("largest double", "1.7976931348623157e308", 1.7976931348623157e308);
    dot("beyond the largest double", "1e309", infinity);
    // Reading this in a single scaling step fails: its 17 digits taken as an integer need the
    // power 10^-340, which is zero as a double, so the product would be 0 instead of the smallest
    // subnormal.
    dot("smallest subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324);
    dot("many digits after the point", "0.1000000000000000000000000000001", 0.1);
    // Thirty digits do not fit into a 64-bit integer, so digits collected in one would overflow.
    // The value must still be the double nearest to the whole text.
    dot("many digits before the point", "123456789012345678901234567890", 1.2345678901234568e29);
    dot("text around the number", "5 kg", notANumber);
    dot("currency not allowed", "$5", notANumber, false);
    dot("euro not allowed", "5 \xE2\x82\xAC", notANumber, false);

    QTest::newRow("comma decimal") << QByteArray("1.234,5") << true << ',' << '.' << 1234.5;
    // parseNumberChars reads in the notation it is given and in no other. Trying the second
    // notation is the work of parseNumber, whose rows below accept texts of both kinds.
    QTest::newRow("comma decimal, dot text")
        << QByteArray("1,234.5") << true << ',' << '.' << notANumber;
}

void TestNumbers::parseNumberChars()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, currency);
    QFETCH(char, decimal);
    QFETCH(char, thousands);
    QFETCH(double, expected);

    // The byte and the UTF-16 overloads must agree on the same expected value. They see different
    // input for the same text: a euro sign is three bytes in one and a single code unit in the
    // other.
    const double fromBytes
        = Utilities::parseNumberChars(bytes.constData(), currency, decimal, thousands);
    QVERIFY2(sameDouble(fromBytes, expected), describe(fromBytes));
    const double fromText = Utilities::parseNumberChars(QString::fromUtf8(bytes), currency,
                                                        char16_t(decimal), char16_t(thousands));
    QVERIFY2(sameDouble(fromText, expected), describe(fromText));
}

// Empty cells reach the parser as null views, which carry no data pointer at all.
void TestNumbers::nullTextIsNoNumber()
{
    QVERIFY(std::isnan(Utilities::parseNumberChars(QStringView(), true, u'.', u',')));
    QVERIFY(std::isnan(Utilities::parseNumber(QStringView(), true)));
    QVERIFY(std::isnan(Utilities::parseNumber(QString(), false)));
}

// Up to 15 significant digits and a power of ten within the exactly representable ones: every
// reading must be the correctly rounded double.
void TestNumbers::parseNumberCharsMatchesStrtod()
{
    // A fixed seed gives the same texts on each run, so a failure repeats. The message prints the
    // text itself as well, which can then be copied into a table row.
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    for (int round = 0; round < 200000; ++round) {
        const int digits = 1 + random.bounded(15);
        QByteArray mantissa;
        for (int i = 0; i < digits; ++i)
            mantissa += char('0' + random.bounded(10));
        // The point may fall anywhere from before the first digit to after the last, so texts such
        // as ".123" and "123." occur too.
        const int point = random.bounded(digits + 1);
        QByteArray text = random.bounded(2) ? "-" : "";
        text += mantissa.left(point) + "." + mantissa.mid(point);
        // The bounds keep the power of ten that is finally applied within -22 to 22, because 10^22
        // is the largest power of ten a double holds exactly. With five digits and the point after
        // the second, three are decimals: the written exponent runs from -19 to 22, and the
        // applied one from -22 to 19. Widening the range would leave the domain this test is
        // about.
        if (random.bounded(2))
            text += "e" + QByteArray::number(random.bounded(-22 + (digits - point), 23));
        // strtod takes its decimal point from the C library's locale. The variables set in main()
        // choose one that uses a point; under a comma locale the reference would stop at the point
        // and be wrong.
        const double reference = std::strtod(text.constData(), nullptr);
        const double value = Utilities::parseNumberChars(text.constData(), false, '.', ',');
        // Compared exactly, not fuzzily, since a result one bit off is a failure here. A NaN is
        // unequal to the reference and so fails as well. Zeros of different sign pass, as -0.0 ==
        // 0.0.
        if (value != reference) {
            QFAIL(
                qPrintable(QStringLiteral("seed %1: %2 read as %3, strtod gives %4")
                               .arg(seed)
                               .arg(QString::fromLatin1(text), QString::fromLatin1(describe(value)),
                                    QString::fromLatin1(describe(reference)))));
        }
    }
}

// Short decimals are read with one division, longer ones by the library; both must give the
// correctly rounded value, signs and zeros included, on either side of the length where the
// reading changes.
void TestNumbers::parsePlainDecimalMatchesStrtod()
{
    const quint32 seed = 20261227;
    QRandomGenerator random(seed);
    for (int round = 0; round < 200000; ++round) {
        const int digits = 1 + random.bounded(18);
        QByteArray mantissa;
        for (int i = 0; i < digits; ++i)
            mantissa += char('0' + random.bounded(10));
        // At least one digit goes before the point, and when all digits do, no point is written.
        // Both ".5" and "5." are refused by parsePlainDecimal, so such texts would fail here
        // without telling anything about rounding.
        const int point = 1 + random.bounded(digits);
        const int sign = random.bounded(3);
        QByteArray text = sign == 0 ? "" : sign == 1 ? "-" : "+";
        text += mantissa.left(point);
        if (point < digits)
            text += "." + mantissa.mid(point);
        const double reference = std::strtod(text.constData(), nullptr);
        double value = notANumber;
        const bool read = Utilities::parsePlainDecimal(std::string_view(text.constData()), value);
        // The sign bit is compared separately because == does not see it in zeros: "-0.00" must
        // give -0.0, as strtod does, and a reading that dropped the minus would pass the first two
        // conditions.
        if (!read || value != reference || std::signbit(value) != std::signbit(reference)) {
            QFAIL(
                qPrintable(QStringLiteral("seed %1: %2 read as %3 (%4), strtod gives %5")
                               .arg(seed)
                               .arg(QString::fromLatin1(text), QString::fromLatin1(describe(value)))
                               .arg(read)
                               .arg(QString::fromLatin1(describe(reference)))));
        }
    }
}

// A plain decimal is an optional sign, digits and at most one point with digits after it;
// anything else is left to the locale-aware reading.
void TestNumbers::parsePlainDecimalReadsOnlyPlainDecimals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << QByteArray("99999999") << true << 99999999.0;
    QTest::newRow("leading zeros, plus sign") << QByteArray("+007") << true << 7.0;
    QTest::newRow("fraction") << QByteArray("-12.50") << true << -12.5;
    // In the rows that are not read, the last column is only a filler; the test does not look at
    // the value when the reading is refused.
    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("+-5") << false << 0.0;
    // Stricter than parseNumberChars, which reads ".5" as 0.5 and "5." as 5. Here both are
    // refused, and so are exponents and group separators.
    QTest::newRow("point first") << QByteArray(".5") << false << 0.0;
    QTest::newRow("point last") << QByteArray("5.") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("exponent") << QByteArray("1e5") << false << 0.0;
    QTest::newRow("blank before") << QByteArray(" 5") << false << 0.0;
    QTest::newRow("blank after") << QByteArray("5 ") << false << 0.0;
    QTest::newRow("group separator") << QByteArray("1,500") << false << 0.0;
    QTest::newRow("letter after the fraction") << QByteArray("2.5x") << false << 0.0;
    // The two bytes after the digits are a no-break space in UTF-8. Both lie above 127 and are
    // negative where char is signed, so a digit test that looks at one bound alone could take them
    // for digits.
    QTest::newRow("byte beyond ASCII") << QByteArray("12\xC2\xA0") << false << 0.0;
    QTest::newRow("sign after digits") << QByteArray("5-") << false << 0.0;
    // Eight digits are read at a time: a byte just outside the digits' range anywhere in
    // those eight, or just after them, still stops the reading.
    QTest::newRow("colon among eight digits") << QByteArray("1234:678") << false << 0.0;
    QTest::newRow("slash among eight digits") << QByteArray("123/5678") << false << 0.0;
    // The question mark is 0x3F. Like the colon, 0x3A, it has the same upper half-byte as the
    // digits 0x30 to 0x39, so a test of the upper half alone would let it through. The slash,
    // 0x2F, lies just below the zero and covers the other end.
    QTest::newRow("question mark last of eight") << QByteArray("1234567?") << false << 0.0;
    QTest::newRow("letter after eight digits") << QByteArray("12345678a") << false << 0.0;
    QTest::newRow("point after eight digits") << QByteArray("-12345678.25") << true << -12345678.25;
    // Two full blocks of eight digits behind a sign. The number is below 2^53, 9007199254740992,
    // so a double holds it exactly and the expected value is not itself rounded.
    QTest::newRow("sixteen digits after a sign")
        << QByteArray("+1234567812345678") << true << 1234567812345678.0;
}

void TestNumbers::parsePlainDecimalReadsOnlyPlainDecimals()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(double, value);
    double got = notANumber;
    QCOMPARE(Utilities::parsePlainDecimal(
                 std::string_view(text.constData(), std::size_t(text.size())), got),
             read);
    // The value is looked at only after a successful reading. What the output holds after a
    // refusal is left open by this test.
    if (read)
        QCOMPARE(got, value);
}

// Takes QLocale's own grouping as the source of texts, so the group rules of the parser are held
// against what the library really writes: 1234567 becomes "1,234,567" in English and "1.234.567"
// in German.
void TestNumbers::parseNumberCharsReadsLocaleGroupedIntegers()
{
    const quint32 seed = 77;
    QRandomGenerator random(seed);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int round = 0; round < 20000; ++round) {
        // The shift runs from 12 to 62, which leaves between 52 and 2 bits. That gives numbers of
        // many lengths, from a single digit up to 16, and all of them below 2^53, so double(value)
        // is exact and the test can ask for equality.
        const qint64 value
            = qint64(random.generate64() >> random.bounded(12, 63)) * (random.bounded(2) ? 1 : -1);
        const QByteArray dotText = english.toString(value).toUtf8();
        const QByteArray commaText = german.toString(value).toUtf8();
        const double a = Utilities::parseNumberChars(dotText.constData(), false, '.', ',');
        const double b = Utilities::parseNumberChars(commaText.constData(), false, ',', '.');
        QVERIFY2(a == double(value) && b == double(value),
                 qPrintable(QStringLiteral("seed %1: %2 / %3")
                                .arg(seed)
                                .arg(QString::fromUtf8(dotText), QString::fromUtf8(commaText))));
    }
}

void TestNumbers::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<double>("expected");

    // Dot notation is tried first and so decides texts that fit both: "1,234" is a valid group and
    // gives 1234, not 1.234. "1,5" has a block of one digit, fails as dot notation, and is then
    // read with a decimal comma as 1.5.
    QTest::newRow("comma and three digits is thousands") << "1,234" << true << 1234.0;
    QTest::newRow("comma and one digit is decimal") << "1,5" << true << 1.5;
    QTest::newRow("comma decimal with groups") << "1.234,5" << true << 1234.5;
    // Neither notation reads a text with a space inside, so the blanks are taken out and both are
    // tried again: "1 234,5" becomes "1234,5", which fails in dot notation for its first block of
    // four digits and gives 1234.5 in comma notation.
    QTest::newRow("space group") << "1 234,5" << true << 1234.5;
    QTest::newRow("no-break space group") << QStringLiteral("1\u00A0234,5") << true << 1234.5;
    QTest::newRow("narrow no-break space group")
        << QStringLiteral("1\u202F234,5") << true << 1234.5;
    QTest::newRow("space group, dot decimal") << "1 234 567.25" << true << 1234567.25;
    QTest::newRow("surrounding white space") << " \t12.5\n" << true << 12.5;
    QTest::newRow("text after the number") << "5 kg" << true << notANumber;
    // The parser itself allows no space behind a leading currency sign; this text is read only
    // once its blanks are out. The euro suffix in the next row needs no such second try, since one
    // space before it is allowed.
    QTest::newRow("space after a leading currency is removed")
        << QStringLiteral("\u20AC 1.234,50") << true << 1234.5;
    QTest::newRow("euro suffix in comma decimal")
        << QStringLiteral("1.234,50 \u20AC") << true << 1234.5;
    QTest::newRow("currency refused") << "$5" << false << notANumber;
    QTest::newRow("empty") << "" << true << notANumber;
    QTest::newRow("blanks only") << "   " << true << notANumber;
}

void TestNumbers::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, currency);
    QFETCH(double, expected);
    const double value = Utilities::parseNumber(text, currency);
    QVERIFY2(sameDouble(value, expected), describe(value));
}

namespace {

// What parseNumber promises, read the long way: the trimmed text in dot then comma notation,
// then both again with its blanks taken out; every reading of the whole text.
double readingsOf(QStringView text, bool currency)
{
    // Serves as the slow reference for parseNumber. It must stay a plain sequence of
    // parseNumberChars calls: a shortcut added here could carry the same mistake as the function
    // it checks.
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return notANumber;
    double value = parseNumberChars(trimmed, currency, u'.', u',');
    if (std::isnan(value))
        value = parseNumberChars(trimmed, currency, u',', u'.');
    // The second pass is reached only if both notations failed, so taking out blanks can never
    // change a text that already had a reading.
    if (!std::isnan(value))
        return value;
    QString packed;
    for (const QChar c : trimmed) {
        // Only the space and the two no-break spaces count as group blanks. A tab inside stays, so
        // "1\t2" remains no number, although a tab at either end is trimmed.
        if (c != u' ' && c != QChar(0x00A0) && c != QChar(0x202F))
            packed.append(c);
    }
    // If no blank was removed, the packed text is the trimmed one, and both of its readings have
    // failed already.
    if (packed.size() == trimmed.size() || packed.isEmpty())
        return notANumber;
    value = parseNumberChars(packed, currency, u'.', u',');
    if (std::isnan(value))
        value = parseNumberChars(packed, currency, u',', u'.');
    return value;
}

// parseNumber, parseNumberAscii for an ASCII text, and whether a number text starts with a
// character numberMayStartWith allows, against the readings.
void compareWithReadings(const QString &text, bool currency)
{
    // The checks in this helper return from the helper alone, not from the test that called it. A
    // caller that loops must ask QTest::currentTestFailed() afterwards, or it goes on after a
    // failure.
    const double expected = readingsOf(text, currency);
    const QByteArray where = text.toUtf8() + (currency ? " (currency)" : "");
    const double value = Utilities::parseNumber(text, currency);
    const QByteArray readings = where + ": " + describe(value) + " against " + describe(expected);
    QVERIFY2(sameDouble(value, expected), readings.constData());
    const QByteArray latin = text.toLatin1();
    // Two conditions are needed for the byte overload. Converting to Latin-1 and back drops texts
    // with characters beyond it, such as the euro sign; isAscii then drops those that survive the
    // round trip but are not ASCII, such as the pound sign or a no-break space.
    if (QString::fromLatin1(latin) == text && Utilities::isAscii(latin.toStdString())) {
        const double ascii = Utilities::parseNumberAscii(latin.toStdString(), currency);
        const QByteArray bytes = where + ": bytes give " + describe(ascii);
        QVERIFY2(sameDouble(ascii, expected), bytes.constData());
    }
    const QStringView trimmed = QStringView(text).trimmed();
    // Checked in one direction only: a text that is a number must start with an allowed character,
    // but an allowed start promises nothing, as "-" shows. Calling front() needs a text that is
    // not empty, and readingsOf returns NaN for an empty one, so the condition covers that too.
    if (!std::isnan(expected))
        QVERIFY2(Utilities::numberMayStartWith(trimmed.front().unicode()), where.constData());
}

} // namespace

// The rows carry no expected value, since the test works it out with readingsOf. They sit at the
// places where a faster reading is likely to change its path: the number of digits, leading zeros,
// exponents, blanks and the first character.
void TestNumbers::parseNumberEqualsItsReadings_data()
{
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };
    row("plus sign", QStringLiteral("+12"));
    row("minus sign", QStringLiteral("-12"));
    row("two signs", QStringLiteral("+-12"));
    row("sign alone", QStringLiteral("-"));
    row("sign then blank", QStringLiteral("- 12"));
    row("leading zeros", QStringLiteral("000123"));
    row("only zeros", QStringLiteral("0000"));
    row("zeros after the point", QStringLiteral("0.000123"));
    // The lengths straddle the 64-bit limits. The 19-digit number fits a signed 64-bit integer;
    // the 20-digit one, about 1.23e19, is beyond the signed limit of about 9.22e18 but below the
    // unsigned one of about 1.84e19; the 23 nines exceed both.
    row("19 digits", QStringLiteral("1234567890123456789"));
    row("19 digits negative", QStringLiteral("-9223372036854775807"));
    row("20 digits", QStringLiteral("12345678901234567890"));
    // Leading zeros make the text longer but not the number larger, so a limit on digits has to
    // give the same value here as for the row before.
    row("20 digits with zeros ahead", QStringLiteral("0000012345678901234567890"));
    row("beyond 64 bits", QStringLiteral("99999999999999999999999"));
    row("19 digits and a fraction", QStringLiteral("1234567890123456789.987"));
    row("overflow", QStringLiteral("1e400"));
    row("underflow", QStringLiteral("1e-400"));
    row("exponent", QStringLiteral("2.5e3"));
    row("capital exponent with sign", QStringLiteral("2.5E+3"));
    row("exponent without digits", QStringLiteral("2e"));
    row("exponent first", QStringLiteral("e5"));
    row("point first", QStringLiteral(".5"));
    row("comma first", QStringLiteral(",5"));
    row("blanks around", QStringLiteral("  42\t"));
    row("blanks inside", QStringLiteral("1 234 567"));
    row("blank then letter", QStringLiteral("12 a"));
    row("letter first", QStringLiteral("a12"));
    row("letter last", QStringLiteral("12a"));
    row("thousands in dot notation", QStringLiteral("1,234,567.89"));
    row("thousands in comma notation", QStringLiteral("1.234.567,89"));
    row("badly grouped thousands", QStringLiteral("12,34.5"));
    row("no-break space thousands", QStringLiteral("1\u00A0234,5"));
    row("narrow no-break space thousands", QStringLiteral("1\u202F234"));
    row("dollar", QStringLiteral("$12.50"));
    row("pound", QStringLiteral("\u00A312"));
    row("yen after sign", QStringLiteral("-\u00A512"));
    row("euro after", QStringLiteral("12 \u20AC"));
    row("euro then text", QStringLiteral("12 \u20AC abc"));
    row("euro first", QStringLiteral("\u20AC12"));
    row("letter beyond ASCII first", QStringLiteral("\u00E912"));
    row("CJK", QStringLiteral("\u65E5\u672C"));
    row("surrogate pair", QStringLiteral("\U0001F600"));
    row("tab inside", QStringLiteral("1\t2"));
    row("date", QStringLiteral("2024-05-17"));
    row("word", QStringLiteral("alpha"));
}

void TestNumbers::parseNumberEqualsItsReadings()
{
    QFETCH(QString, text);
    compareWithReadings(text, false);
    compareWithReadings(text, true);
}

void TestNumbers::parseNumberEqualsItsReadingsOnRandomTexts()
{
    // The set is small and rich in signs so that short random texts are often numbers or nearly
    // so. Besides the group blanks it holds 0x2003, a space that is trimmed at the ends but not
    // taken out inside, and 0xD83D, half of a surrogate pair, which is no character by itself.
    static const char16_t alphabet[]
        = { u'0',  u'1', u'5', u'9', u'.',   u',',   u'e', u'E', u'+', u'-',   u'$',   u' ',
            u'\t', u'a', u'x', 0xA0, 0x202F, 0x20AC, 0xA3, 0xA5, 0xE9, 0x65E5, 0x2003, 0xD83D };
    constexpr quint32 seed = 1227;
    QRandomGenerator random(seed);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = 1 + int(random.bounded(9));
        for (int k = 0; k < length; ++k)
            text.append(QChar(alphabet[random.bounded(int(std::size(alphabet)))]));
        compareWithReadings(text, i % 2 == 0);
        // Stops at the first failing text and names its index; the loop would otherwise go on,
        // since a failed check inside compareWithReadings ends only that call.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("text %1 of seed %2").arg(i).arg(seed)));
    }
}

void TestNumbers::doubleToLocaleString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("withThousands");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("expected");

    const QChar dot('.');
    const QChar comma(',');
    QTest::newRow("NaN") << notANumber << true << dot << comma << "-";
    QTest::newRow("infinity") << infinity << true << dot << comma << "Inf";
    QTest::newRow("minus infinity") << -infinity << true << dot << comma << "-Inf";
    QTest::newRow("zero") << 0.0 << true << dot << comma << "0";
    // The sign of a negative zero is dropped, so a computed -0.0 does not show as "-0".
    QTest::newRow("negative zero") << -0.0 << true << dot << comma << "0";
    QTest::newRow("thousands") << 1234.5 << true << dot << comma << "1,234.5";
    QTest::newRow("whole number") << 12.0 << true << dot << comma << "12";
    // From 1 upwards the decimals are rounded to five: 2.1234567 becomes 2.12346. Below 1 they are
    // cut after the sixth instead, as the rows further down pin: 0.123456789 gives 0.123456, where
    // rounding would give 0.123457, and 0.9999999 does not turn into 1.
    QTest::newRow("five decimals, rounded") << 2.1234567 << true << dot << comma << "2.12346";
    QTest::newRow("just below 10^15")
        << 999999999999999.0 << true << dot << comma << "999,999,999,999,999";
    // From 10^15 on the text changes to an exponent, with at least one decimal, so a whole
    // mantissa is written as 1.0. The row before, one below the limit, still has all its digits
    // and groups.
    QTest::newRow("10^15") << 1e15 << true << dot << comma << "1.0e+15";
    QTest::newRow("1.5 x 10^15") << 1.5e15 << true << dot << comma << "1.5e+15";
    QTest::newRow("large negative") << -1.23456e20 << true << dot << comma << "-1.23456e+20";
    // Small numbers change to an exponent below 10^-5 and keep five decimals, zeros included,
    // unlike the large ones with their short "1.0e+15". Exactly 10^-5 is still written out.
    QTest::newRow("below 10^-5") << 0.000001 << true << dot << comma << "1.00000e-06";
    QTest::newRow("tenth") << 0.1 << true << dot << comma << "0.1";
    QTest::newRow("six digits cut without carry")
        << 0.123456789 << true << dot << comma << "0.123456";
    QTest::newRow("nines cut without carry") << 0.9999999 << true << dot << comma << "0.999999";
    QTest::newRow("10^-5") << 0.00001 << true << dot << comma << "0.00001";
    QTest::newRow("negative fraction") << -0.25 << true << dot << comma << "-0.25";
    QTest::newRow("German") << 1234.5 << true << comma << dot << "1.234,5";
    QTest::newRow("German fraction") << 0.5 << true << comma << dot << "0,5";
    QTest::newRow("German large") << 1.5e15 << true << comma << dot << "1,5e+15";
    // Leaving out the thousands does not touch the decimal sign: the next row still has its comma.
    QTest::newRow("no separators") << 1234.5 << false << dot << comma << "1234.5";
    QTest::newRow("German without separators") << 1234.5 << false << comma << dot << "1234,5";
    // Only the two pairs of point and comma are known. Any other pair, here a semicolon and a
    // space, is not used as given but falls back to English.
    QTest::newRow("other pair is English")
        << 1234.5 << true << QChar(';') << QChar(' ') << "1,234.5";
}

void TestNumbers::doubleToLocaleString()
{
    QFETCH(double, value);
    QFETCH(bool, withThousands);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::doubleToLocaleString(value, withThousands, decimal, thousands), expected);
}

void TestNumbers::intToLocaleString_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("withThousands");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << 1234567 << true << QChar('.') << QChar(',') << "1,234,567";
    QTest::newRow("German") << -1234567 << true << QChar(',') << QChar('.') << "-1.234.567";
    QTest::newRow("omitted") << 1234567 << false << QChar('.') << QChar(',') << "1234567";
    // The smallest int has no positive counterpart in int: 2147483648 is one more than the
    // largest. Code that negates the value before writing its digits would overflow.
    QTest::newRow("smallest int") << INT_MIN << true << QChar('.') << QChar(',')
                                  << "-2,147,483,648";
}

void TestNumbers::intToLocaleString()
{
    QFETCH(int, value);
    QFETCH(bool, withThousands);
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::intToLocaleString(value, withThousands, decimal, thousands), expected);
}

void TestNumbers::formatInteger_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    // The format column is a plain int cast to NumberFormatType in the test: 0 groups with commas,
    // 1 with points, and 2 writes no groups at all.
    QTest::newRow("dot decimal") << qint64(1234567) << 0 << "1,234,567";
    QTest::newRow("comma decimal") << qint64(1234567) << 1 << "1.234.567";
    QTest::newRow("other format") << qint64(1234567) << 2 << "1234567";
    QTest::newRow("beyond 32 bits") << qint64(5000000000) << 0 << "5,000,000,000";
    QTest::newRow("largest 64-bit")
        << std::numeric_limits<qint64>::max() << 0 << "9,223,372,036,854,775,807";
    QTest::newRow("negative") << qint64(-1000) << 1 << "-1.000";
}

void TestNumbers::formatInteger()
{
    QFETCH(qint64, value);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::formatInteger(value, NumberFormatType(format)), expected);
}

void TestNumbers::convertNumberFormatText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("expected");
    // An empty result means there is nothing to replace, either because the text reads the same in
    // both notations, such as "1234", or because it is no number in the source notation. A caller
    // cannot tell the two apart and has to keep its own text in both cases.
    QTest::newRow("grouped integer") << "1,234" << 0 << "1.234";
    QTest::newRow("decimal") << "1234.5" << 0 << "1234,5";
    QTest::newRow("grouped decimal") << "1,234.5" << 0 << "1.234,5";
    QTest::newRow("integer needs no change") << "1234" << 0 << "";
    QTest::newRow("no number") << "abc" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("from comma: grouped integer") << "1.234" << 1 << "1,234";
    QTest::newRow("from comma: decimal") << "1234,5" << 1 << "1234.5";
    QTest::newRow("from comma: grouped decimal") << "1.234,5" << 1 << "1,234.5";
    QTest::newRow("from comma: integer") << "1234" << 1 << "";
    QTest::newRow("from comma: no number") << "1,2,3" << 1 << "";
    QTest::newRow("unknown source") << "1.5" << 2 << "";
}

void TestNumbers::convertNumberFormatText()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::convertNumberFormatText(text, NumberFormatType(from)), expected);
}

void TestNumbers::setDecimalPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut with rounding") << "3.14159" << 2 << "3.14";
    // Rounds the written decimal digits, not the double. The double nearest to 2.675 is slightly
    // smaller than that, so rounding it would give 2.67; on the digits, the 5 carries and gives
    // 2.68.
    QTest::newRow("carry on the written digits") << "2.675" << 2 << "2.68";
    QTest::newRow("carry past the first digit") << "9.999" << 2 << "10.00";
    // A carry can lengthen the whole part, so the groups are set afresh: 1,999.96 to one place
    // carries through all the nines to 2,000.0. Text without groups does not gain any, as the next
    // row shows.
    QTest::newRow("carry regroups") << "1,999.96" << 1 << "2,000.0";
    QTest::newRow("carry without groups") << "1999.96" << 1 << "2000.0";
    QTest::newRow("no decimals") << "1234.5" << 0 << "1235";
    // A half is rounded away from zero, so -0.5 becomes -1, matching 1234.5, which becomes 1235.
    QTest::newRow("negative half") << "-0.5" << 0 << "-1";
    QTest::newRow("leading point") << ".5" << 1 << "0.5";
    QTest::newRow("fill with zeros") << "$5" << 2 << "$5.00";
    QTest::newRow("euro suffix") << QStringLiteral("5 \u20AC") << 1 << QStringLiteral("5.0 \u20AC");
    // The places are those of the mantissa; the exponent stays as it is and the number is not
    // written out.
    QTest::newRow("exponent kept") << "1e5" << 2 << "1.00e5";
    QTest::newRow("round down") << "1.2344" << 3 << "1.234";
    QTest::newRow("ungrouped text stays ungrouped after a carry") << "999.5" << 0 << "1000";
    QTest::newRow("grouped stays grouped") << "12,345.678" << 2 << "12,345.68";
    // A currency sign on both sides is not taken as a number, so the text comes back unchanged.
    // The same holds for words, bad groups and a negative count: the function never returns an
    // error, only the text it was given.
    QTest::newRow("currency and suffix")
        << QStringLiteral("$5 \u20AC") << 2 << QStringLiteral("$5 \u20AC");
    QTest::newRow("no number") << "abc" << 2 << "abc";
    QTest::newRow("bad group") << "1,23.5" << 1 << "1,23.5";
    QTest::newRow("negative count") << "1.5" << -1 << "1.5";
    QTest::newRow("empty") << "" << 2 << "";
}

void TestNumbers::setDecimalPlaces()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // main() made the system locale English (United States).
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
    // Checked ahead of the result, so a system where the English locale did not take effect fails
    // on the separators themselves and not with a puzzling difference in the rounded text.
    QCOMPARE(QLocale::system().groupSeparator(), QStringLiteral(","));
    QCOMPARE(Utilities::setDecimalPlaces(text, count), expected);
}

void TestNumbers::setDecimalPlacesInGermanNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("carry regroups") << "1.999,96" << 1 << "2.000,0";
    QTest::newRow("fill") << "5" << 2 << "5,00";
    // In German notation the point is a thousands separator, so "1.234" is one thousand two
    // hundred thirty-four and gets ",0" added. "3.14159" in the next row has five digits behind
    // the point, is no valid group, and comes back unchanged.
    QTest::newRow("dot text is grouped integer") << "1.234" << 1 << "1.234,0";
    QTest::newRow("English decimal is no number") << "3.14159" << 2 << "3.14159";
}

void TestNumbers::setDecimalPlacesInGermanNotation()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(Utilities::setDecimalPlaces(text, count, german), expected);
    // The pattern cache must follow a change of notation.
    QCOMPARE(Utilities::setDecimalPlaces("1.25", 1, QLocale(QLocale::English)), "1.3");
    QCOMPARE(Utilities::setDecimalPlaces(text, count, german), expected);
}

void TestNumbers::removeLeadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A zero goes only if it starts a run of digits and another digit follows. "000" keeps its
    // last zero, "00.5" keeps the one before the point, and the zeros inside "1007" do not start
    // the run.
    QTest::newRow("zeros before a digit") << "007"
                                          << "7";
    QTest::newRow("zeros only keep one") << "000"
                                         << "0";
    QTest::newRow("before a point") << "00.5"
                                    << "0.5";
    QTest::newRow("single zero before a point") << "0.5"
                                                << "0.5";
    QTest::newRow("signed decimal") << "-0012.5"
                                    << "-12.5";
    QTest::newRow("after a word") << "ID 0042"
                                  << "ID 42";
    // Each number in the text is looked at by its own start: the 1 in "x1" stays and the zeros of
    // "005.5" go.
    QTest::newRow("decimal inside") << "x1 005.5"
                                    << "x1 5.5";
    QTest::newRow("no leading zero") << "1007"
                                     << "1007";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no digits") << "abc"
                               << "abc";
}

void TestNumbers::removeLeadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::removeLeadingZeros(text), expected);
}

void TestNumbers::zeroFill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one digit") << "7" << 3 << "007";
    QTest::newRow("zeros already") << "007" << 5 << "00007";
    // Padding goes by the length of the text, not by its value, so "000" gains two zeros for a
    // width of five. A text at or above the width is never shortened.
    QTest::newRow("zeros only") << "000" << 5 << "00000";
    QTest::newRow("wider than the width") << "0007" << 3 << "0007";
    QTest::newRow("not digits") << "1a" << 5 << "1a";
    // One character that is no digit leaves the text as it is, the minus sign included; otherwise
    // "-5" would turn into "00-5".
    QTest::newRow("sign is no digit") << "-5" << 4 << "-5";
    QTest::newRow("empty") << "" << 3 << "";
    QTest::newRow("negative width") << "5" << -3 << "5";
}

void TestNumbers::zeroFill()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::zeroFill(text, width), expected);
}

void TestNumbers::accumulateValueTypeFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("expected");
    QTest::newRow("currency number") << "$1,234.50" << uint(NumericValue);
    // The number is tried before the date, so a bare year counts as numeric.
    QTest::newRow("year is a number") << "2020" << uint(NumericValue);
    QTest::newRow("comma decimal") << "3,5" << uint(NumericValue);
    QTest::newRow("date") << "12/05/2020" << uint(DateValue);
    QTest::newRow("time") << "10:30" << uint(DateValue);
    QTest::newRow("three characters") << "Jan" << uint(StringValue);
    QTest::newRow("no digit") << "Monday" << uint(StringValue);
    // Three characters are too few for a date or time, so "1:5" is a string while "10:30" is a
    // date value.
    QTest::newRow("short time-like") << "1:5" << uint(StringValue);
    QTest::newRow("digits but no date") << "abc 123" << uint(StringValue);
    QTest::newRow("empty adds nothing") << "" << 0u;
}

void TestNumbers::accumulateValueTypeFlags()
{
    QFETCH(QString, text);
    QFETCH(uint, expected);
    unsigned flags = 0;
    Utilities::accumulateValueTypeFlags(flags, text);
    QCOMPARE(flags, expected);
    // Flags are ORed in, never cleared.
    flags = StringValue;
    // The second call starts with a flag already set, as when a column is scanned cell by cell.
    // For the empty text nothing is added, and the flag from before must remain.
    Utilities::accumulateValueTypeFlags(flags, text);
    QCOMPARE(flags, expected | StringValue);
}

void TestNumbers::valueTypeFlagsToString_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0u << "-";
    QTest::newRow("numeric") << 1u << "Numeric";
    // The flags are bits, 1 for numeric, 2 for date and 4 for string, so 5 is 1 and 4. The names
    // come in the order of the bits.
    QTest::newRow("numeric and string") << 5u << "Numeric, String";
    QTest::newRow("all") << 7u << "Numeric, Date, String";
}

void TestNumbers::valueTypeFlagsToString()
{
    QFETCH(uint, flags);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::valueTypeFlagsToString(flags), expected);
}

void TestNumbers::percentile_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("expected");
    const QList<double> four { 1, 2, 3, 4 };
    QTest::newRow("median between values") << four << 50 << 2.5;
    QTest::newRow("maximum") << four << 100 << 4.0;
    QTest::newRow("minimum") << four << 0 << 1.0;
    // Percentiles between two values are interpolated in a straight line over the positions 0 to n
    // - 1. For 25 percent of four values the position is 3 * 0.25 = 0.75, which gives 1 + 0.75 *
    // (2 - 1) = 1.75. The lists in these rows are in ascending order.
    QTest::newRow("quarter") << four << 25 << 1.75;
    QTest::newRow("beyond 100 is the last") << four << 150 << 4.0;
    QTest::newRow("below 0 is the first") << four << -50 << 1.0;
    QTest::newRow("equal neighbours") << QList<double> { 1, 5, 5, 9 } << 50 << 5.0;
    QTest::newRow("empty") << QList<double>() << 50 << 0.0;
    QTest::newRow("one value") << QList<double> { 7 } << 90 << 7.0;
}

void TestNumbers::percentile()
{
    QFETCH(QList<double>, values);
    QFETCH(int, percent);
    QFETCH(double, expected);
    QCOMPARE(Utilities::percentile(values, percent), expected);
}

void TestNumbers::variance()
{
    // The mean is handed in, and the sum of squares is divided by n, not n - 1: 2.25 + 0.25 + 0.25
    // + 2.25 = 5, and 5 / 4 = 1.25. An empty list gives 0 where a plain division would be 0 / 0.
    QCOMPARE(Utilities::variance({ 1, 2, 3, 4 }, 2.5), 1.25);
    QCOMPARE(Utilities::variance({}, 2.5), 0.0);
    QCOMPARE(Utilities::variance({ 5 }, 5), 0.0);
}

void TestNumbers::compareDoubles_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("equal") << 1.5 << 1.5 << 0;
    QTest::newRow("less") << 1.0 << 2.0 << 1;
    QTest::newRow("greater") << 2.0 << 1.0 << 2;
    // The results are 0 for equal, 1 if the first is smaller and 2 if it is larger. With a NaN on
    // either side the result is 2, so swapping the arguments does not turn it into 1, unlike for
    // ordinary numbers.
    QTest::newRow("NaN first") << notANumber << 1.0 << 2;
    QTest::newRow("NaN second") << 1.0 << notANumber << 2;
    QTest::newRow("zeros of both signs") << 0.0 << -0.0 << 0;
}

void TestNumbers::compareDoubles()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, expected);
    QCOMPARE(Utilities::compareDoubles(a, b), expected);
}

void TestNumbers::compareScientificTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    // Mantissas are compared digit by digit from the left, not as whole numbers: 1.5 is above 1.25
    // although 125 is above 15.
    QTest::newRow("larger mantissa digit") << "+1.5E+2"
                                           << "+1.25E+2" << 2;
    QTest::newRow("trailing zeros do not count") << "+1.5E+2"
                                                 << "+1.50E+2" << 0;
    QTest::newRow("negative reverses") << "-1.5E+2"
                                       << "-1.25E+2" << 1;
    QTest::newRow("exponent decides") << "+9.9E+1"
                                      << "+1.0E+2" << 1;
    QTest::newRow("negative exponents") << "+5.0E-3"
                                        << "+1.0E-2" << 1;
    QTest::newRow("positive against negative") << "+1.0E-5"
                                               << "-9.0E+5" << 2;
    QTest::newRow("negative against positive") << "-9.0E+5"
                                               << "+1.0E-5" << 1;
    QTest::newRow("longer mantissa larger") << "+1.25E+0"
                                            << "+1.2E+0" << 2;
    QTest::newRow("first digit decides") << "+2.0E+0"
                                         << "+1.9E+0" << 2;
    // Exponents must be compared as numbers. Taken as text, "100" would sort before "99" and the
    // smaller value would win.
    QTest::newRow("many exponent digits") << "+1.0E+100"
                                          << "+1.0E+99" << 2;
}

void TestNumbers::compareScientificTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(Utilities::compareScientificTexts(a, b), expected);
    // Swapping the arguments must swap 1 and 2 and leave 0, which 3 - expected does for the two
    // unequal results. Each row therefore tests both directions.
    const int reversed = expected == 0 ? 0 : 3 - expected;
    QCOMPARE(Utilities::compareScientificTexts(b, a), reversed);
}

void TestNumbers::capturedInt_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("value");
    QTest::newRow("captured") << "r(?<row>\\d+)"
                              << "r42"
                              << "row" << true << 42;
    QTest::newRow("negative") << "(?<n>-?\\d+)"
                              << "x-7"
                              << "n" << true << -7;
    // The pattern matches here, but the group took no part in the match, which counts as not
    // captured. A group that took part and matched nothing, as in the row "empty capture is 0",
    // counts as captured and gives 0.
    QTest::newRow("optional capture missing") << "r(?<row>\\d+)?c"
                                              << "rc"
                                              << "row" << false << INT_MIN;
    QTest::newRow("no match") << "r(?<row>\\d+)"
                              << "abc"
                              << "row" << false << INT_MIN;
    QTest::newRow("unknown name") << "r(?<col>\\d+)"
                                  << "r1"
                                  << "row" << false << INT_MIN;
    // 99999999999 does not fit into an int, whose largest value is 2147483647. The call still
    // returns true and sets 0, so a caller cannot take a 0 as proof that the text had a zero.
    QTest::newRow("beyond int is 0") << "(?<n>\\d+)"
                                     << "99999999999"
                                     << "n" << true << 0;
    QTest::newRow("empty capture is 0") << "r(?<row>\\d*)"
                                        << "r"
                                        << "row" << true << 0;
    QTest::newRow("invalid pattern") << "(?<row>"
                                     << "r1"
                                     << "row" << false << INT_MIN;
}

void TestNumbers::capturedInt()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QFETCH(int, value);
    // Starts with a value that no row expects, so the comparison after the call shows that the
    // output is written in each case, also when the call returns false.
    int out = 12345;
    QCOMPARE(Utilities::capturedInt(pattern, text, name, out), expected);
    QCOMPARE(out, value);
}

// The shared locales and patterns are only read: several threads at once give what one gives.
void TestNumbers::sameResultsOnSeveralThreads()
{
    auto work = [] {
        QStringList out;
        for (int i = 0; i < 200; ++i) {
            out << Utilities::formatInteger(1234567 + i, COMMA_DECIMAL)
                << Utilities::doubleToLocaleString(1234.5 + i, true, QChar('.'), QChar(','))
                << Utilities::setDecimalPlaces(QStringLiteral("2.675"), 2)
                << Utilities::removeLeadingZeros(QStringLiteral("007"));
        }
        return out;
    };
    // All six elements exist before the first thread starts, and the vector is not resized later,
    // so the references held by the threads stay valid. Each thread writes its own element only,
    // and no lock is needed.
    std::vector<QStringList> results(6);
    std::vector<std::thread> threads;
    for (QStringList &r : results)
        threads.emplace_back([&r, work] { r = work(); });
    // Joining comes before the results are read: it makes each thread's writes visible here, and a
    // std::thread destroyed while still joinable would end the program.
    for (std::thread &t : threads)
        t.join();
    const QStringList expected = work();
    for (const QStringList &r : results)
        QCOMPARE(r, expected);
}

// Written out instead of using QTEST_GUILESS_MAIN because the environment has to be set before the
// application object is created, and the macro leaves no place for that.
int main(int argc, char *argv[])
{
    // Decimal places follow the system locale; pin it before anything reads it.
    qputenv("LC_ALL", "en_US.UTF-8");
    // LC_ALL takes precedence over the other two under POSIX rules; all three are set so that no
    // value inherited from the user's session stays behind in them.
    qputenv("LC_NUMERIC", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    TestNumbers test;
    // The result of qExec becomes the exit status; it is 0 only if no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numbers.moc"
