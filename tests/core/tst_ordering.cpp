/*
 * Checks a text order in which numbers, codes with a leading zero, other texts and empty texts
 * each have their own rank. Tables of pairs pin down single rules, while lists of fixed and seeded
 * random texts check the laws of a strict weak order. The direct comparison is also held against a
 * slower reference comparison and against precomputed sort keys. Finally a million generated cells
 * are sorted both ways, and the two results are matched position by position. The random data
 * comes from fixed seeds, so a failure can be repeated.
 */
#include "core/utilities_numbers.h"
#include "core/utilities_ordering.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <vector>

using namespace Utilities;

namespace {

// An independent statement of the order, built from splitDigitRuns, whole-QString operations
// and the byte form of the number reader.
int referenceClass(const QString &text)
{
    // Spaces may precede the zero, but a sign may not, and a zero followed by a point is exempt.
    // So "007", " 0" and "0x1F" match, while "0.5" and "-0" do not.
    static const QRegularExpression leadingZero(QStringLiteral("^ *0(?!\\.)"));
    if (text.isEmpty())
        return 3;
    // This test must come before the number test, because a text such as "007" could also be read
    // as a number. A bare "0" is let through so that it sorts by value among the numbers.
    if (text != QLatin1String("0") && leadingZero.match(text).hasMatch())
        return 0;
    const QByteArray bytes = text.toUtf8();
    // The reader gets only a char pointer and no length, so a text with an embedded null character
    // is kept away from it and falls through to class 2. NaN is the reader's sign for "not a
    // number"; infinity passes as a number.
    if (!text.contains(QChar(0))
        && !std::isnan(Utilities::parseNumberChars(bytes.constData(), false, '.', ',')))
        return 1;
    return 2;
}

// Works on its own copy, so the caller's run stays as it was. A run of zeros becomes empty and
// thus shorter than a run with any other digit, which ranks it lowest.
QString withoutLeadingZeros(QString digits)
{
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits;
}

// -1, 0, 1
int referenceCompare(const QString &a, const QString &b)
{
    // A lower class sorts first: 0 for codes with a leading zero, 1 for numbers, 2 for other
    // texts, 3 for empty ones. Values are compared only inside one class, which is what rules out
    // cycles between the rules.
    const int ca = referenceClass(a);
    const int cb = referenceClass(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    if (ca == 3)
        return 0;
    // Codes use plain string order, so "00" and "000" stay distinct although both are zero.
    if (ca == 0)
        return a < b ? -1 : (b < a ? 1 : 0);
    // Both texts have passed the NaN test in referenceClass, so a result of 0 here means equal
    // values. "1.0" and "1" therefore tie even though the strings differ.
    if (ca == 1) {
        const double x = Utilities::parseNumberChars(a.toUtf8().constData(), false, '.', ',');
        const double y = Utilities::parseNumberChars(b.toUtf8().constData(), false, '.', ',');
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // The pattern also matches zero spaces, so the captured length is always valid, and it is 0
    // for a text without leading spaces.
    static const QRegularExpression spaces(QStringLiteral("^ *"));
    const qsizetype sa = spaces.match(a).capturedLength();
    const qsizetype sb = spaces.match(b).capturedLength();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    const QString ta = a.mid(sa);
    const QString tb = b.mid(sb);
    // A class 2 text made only of spaces has nothing left here. It goes after any text with the
    // same number of spaces, so " a" comes before " ".
    if (ta.isEmpty() || tb.isEmpty())
        return ta.isEmpty() == tb.isEmpty() ? 0 : (ta.isEmpty() ? 1 : -1);
    bool da = false;
    bool db = false;
    const QStringList ra = Utilities::splitDigitRuns(ta, da);
    const QStringList rb = Utilities::splitDigitRuns(tb, db);
    // One remainder starts with a digit and the other does not, so their runs cannot be paired by
    // kind. Their first characters differ, so the string comparison cannot tie and needs no result
    // of 0.
    if (da != db)
        return ta < tb ? -1 : 1;
    for (qsizetype i = 0; i < std::min(ra.size(), rb.size()); ++i) {
        // Digit runs and other runs alternate, so the kind of the first run gives the kind of
        // every later one. For "a1b22" da is false, which makes the runs at 1 and 3 digits.
        const bool digits = (i % 2 == 0) == da;
        if (digits) {
            const QString x = withoutLeadingZeros(ra.at(i));
            const QString y = withoutLeadingZeros(rb.at(i));
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare correctly as strings. This gives numeric order for runs of any length with
            // no conversion that could overflow. In "x10y2" against "x10y10" the last runs are "2"
            // and "10", and length 1 sorts before length 2.
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (x != y)
                return x < y ? -1 : 1;
        } else if (ra.at(i) != rb.at(i)) {
            return ra.at(i) < rb.at(i) ? -1 : 1;
        }
    }
    // All shared runs are equal here, so the text that ends first sorts first, as "abc" does
    // before "abc1".
    if (ra.size() != rb.size())
        return ra.size() < rb.size() ? -1 : 1;
    // A tie does not mean identical texts: "a01" and "a1" end up here because the zeros were
    // dropped.
    return 0;
}

// The quotes make leading spaces and empty texts visible in failure messages.
QString show(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Holds texts on both sides of each class border, such as "0", "00", "0.5" and "-0", and texts
// that tie without being identical, such as "a01" and "a1". One test walks over all triples of
// this list, so its running time grows with the cube of the length.
QStringList trickyTexts()
{
    return {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("  "),
        QStringLiteral(" a"),
        QStringLiteral("  a"),
        QStringLiteral(" 5"),
        QStringLiteral(" 0"),
        QStringLiteral("0"),
        QStringLiteral("00"),
        QStringLiteral("007"),
        QStringLiteral("05"),
        QStringLiteral("0x1F"),
        QStringLiteral("0.5"),
        QStringLiteral("-0"),
        QStringLiteral("7"),
        QStringLiteral("+100"),
        QStringLiteral("-10"),
        QStringLiteral("-5"),
        QStringLiteral("2"),
        QStringLiteral("10"),
        QStringLiteral("1"),
        QStringLiteral("1.0"),
        QStringLiteral("1.05"),
        QStringLiteral("1.1"),
        QStringLiteral("1.3 kg"),
        QStringLiteral("1,000"),
        QStringLiteral("999"),
        QStringLiteral("1,5x"),
        QStringLiteral("1,234.5"),
        QStringLiteral("1e3"),
        QStringLiteral("1E3"),
        QStringLiteral("1e"),
        QStringLiteral("1e99999"),
        QStringLiteral("-1e99999"),
        QStringLiteral("$5"),
        QStringLiteral("4"),
        QStringLiteral("9a"),
        QStringLiteral("10a"),
        QStringLiteral("item2"),
        QStringLiteral("item10"),
        QStringLiteral("Item2"),
        QStringLiteral("a01"),
        QStringLiteral("a1"),
        QStringLiteral("abc"),
        QStringLiteral("abc1"),
        QStringLiteral("B"),
        QStringLiteral("a"),
        QStringLiteral("x10y2"),
        QStringLiteral("x10y10"),
        QStringLiteral("12345678901234567890123x"),
        QStringLiteral("123456789012345678901234x"),
        QStringLiteral("99999999999999999999999999"),
        QStringLiteral("-"),
        QStringLiteral("."),
        QStringLiteral("a 1"),
        QStringLiteral("a  1"),
        QStringLiteral("~"),
    };
}

QStringList randomTexts(QRandomGenerator &random, int count)
{
    // Few characters and short texts make ties and near ties frequent. The zero is listed twice,
    // which doubles its share and yields more codes with a leading zero.
    static const char16_t alphabet[]
        = { u'0', u'0', u'1', u'2', u'9', u' ', u'.', u',', u'-', u'+', u'e', u'a', u'B', u'$' };
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        // The upper bound is exclusive, so lengths run from 0 to 6 and empty texts occur too.
        const int length = random.bounded(7);
        for (int j = 0; j < length; ++j)
            text += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        texts << text;
    }
    return texts;
}

// A relation on n texts is a strict weak order exactly when a < b holds if and only if fewer
// texts come before a than before b. That checks all four laws over every triple in n² steps;
// a failure names a triple that breaks transitivity or transitive incomparability.
QString strictWeakOrderFault(const QStringList &texts, bool descending)
{
    const qsizetype n = texts.size();
    // Each ordered pair is compared once and the answer kept, so the later loops only read the
    // table. It takes n * n bytes, which is 9,000,000 for 3000 texts.
    std::vector<char> less(size_t(n * n));
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j)
            less[size_t(i * n + j)] = valueLessThan(texts.at(i), texts.at(j), descending);
    }
    auto lt = [&](qsizetype i, qsizetype j) { return less[size_t(i * n + j)] != 0; };
    std::vector<qsizetype> before(size_t(n), 0);
    for (qsizetype i = 0; i < n; ++i) {
        if (lt(i, i))
            return QStringLiteral("irreflexivity: %1").arg(show(texts.at(i)));
        for (qsizetype j = 0; j < n; ++j) {
            if (lt(i, j) && lt(j, i))
                return QStringLiteral("asymmetry: %1, %2")
                    .arg(show(texts.at(i)), show(texts.at(j)));
            // Counts the texts that sort before text i. The counts are complete only after this
            // double loop, so the check that uses them needs a loop of its own.
            if (lt(j, i))
                ++before[size_t(i)];
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j) {
            // In a cycle a < b < c < a each text has exactly one before it, so a < b holds while 1
            // < 1 does not, and the mismatch shows up here.
            if (lt(i, j) == (before[size_t(i)] < before[size_t(j)]))
                continue;
            // Then some third text breaks one of the laws together with these two.
            auto incomparable = [&](qsizetype x, qsizetype y) { return !lt(x, y) && !lt(y, x); };
            // If i sorts before j but has at least as many texts before it, some k comes before i
            // and not before j, which breaks transitivity. The search runs only for the first
            // mismatch, since the function returns afterwards.
            for (qsizetype k = 0; k < n; ++k) {
                const qsizetype t[3] = { i, j, k };
                // The roles of the three texts in the broken law are not known, so all six
                // arrangements of i, j and k are tried.
                for (const auto &[x, y, z] :
                     { std::tuple(0, 1, 2), std::tuple(0, 2, 1), std::tuple(1, 0, 2),
                       std::tuple(1, 2, 0), std::tuple(2, 0, 1), std::tuple(2, 1, 0) }) {
                    const QString triple = QStringLiteral("%1, %2, %3")
                                               .arg(show(texts.at(t[x])), show(texts.at(t[y])),
                                                    show(texts.at(t[z])));
                    if (lt(t[x], t[y]) && lt(t[y], t[z]) && !lt(t[x], t[z]))
                        return QStringLiteral("transitivity: ") + triple;
                    if (incomparable(t[x], t[y]) && incomparable(t[y], t[z])
                        && !incomparable(t[x], t[z]))
                        return QStringLiteral("transitive incomparability: ") + triple;
                }
            }
            return QStringLiteral("not a weak order at %1, %2")
                .arg(show(texts.at(i)), show(texts.at(j)));
        }
    }
    // An empty result means that no law is broken; callers test for exactly that.
    return QString();
}

// Produces one cell in one of fourteen shapes. The generator is passed by reference so that its
// state moves on from cell to cell. The word and the number are drawn on every call, used or not,
// and adding, removing or moving a draw changes all later cells of a seed.
QString mixedCell(QRandomGenerator &random)
{
    static const QStringList words
        = { "item", "Item", "x", "kg", "ID ", "abc", "B", "a", "n/a", "-", "." };
    const QString word = words.at(random.bounded(words.size()));
    // Gives values from -20000 to 79999, so about a fifth are negative.
    const int number = random.bounded(100000) - 20000;
    switch (random.bounded(14)) {
    case 0:
        return QString::number(number);
    case 1:
        return QString::number(number / 100.0, 'f', random.bounded(4));
    case 2:
        // The English locale puts commas between groups of thousands. The largest product is 79999
        // * 37 = 2,959,963, well within an int.
        return QLocale(QLocale::English).toString(number * 37);
    case 3:
        // Padding only widens: 7 at width 3 becomes "007", while 12345 at width 3 stays as it is.
        // So this case yields codes as well as ordinary numbers.
        return QString::number(qAbs(number)).rightJustified(random.bounded(3, 8), u'0');
    case 4:
        return word + QString::number(random.bounded(200));
    case 5:
        return QString::number(random.bounded(100) / 10.0) + QLatin1Char(' ') + word;
    case 6:
        return QString(random.bounded(1, 4), u' ') + QString::number(random.bounded(50));
    case 7:
        return QString();
    case 8:
        return QLatin1Char('$') + QString::number(random.bounded(100));
    case 9:
        return QString::number(random.bounded(1, 10)) + QLatin1Char('e')
            + QString::number(random.bounded(-5, 6));
    case 10:
        return QString::number(random.bounded(100)) + QLatin1Char(',')
            + QString::number(random.bounded(10));
    case 11:
        return QString(random.bounded(0, 3), u' ') + word;
    case 12:
        // Two 64-bit numbers written one after the other give up to 40 digits, more than any
        // built-in integer holds.
        return QString::number(random.generate64()) + QString::number(random.generate64());
    default:
        return randomTexts(random, 1).first();
    }
}

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus _data. A new test with rows needs both slots, with matching names.
class TestOrdering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueLessThan_data();
    void valueLessThan();
    void splitDigitRuns_data();
    void splitDigitRuns();
    void strictWeakOrderOnTrickyTexts_data();
    void strictWeakOrderOnTrickyTexts();
    void strictWeakOrderOnRandomTexts_data();
    void strictWeakOrderOnRandomTexts();
    void agreesWithReference();
    void sortKeyAgreesWithValueLessThan();
    void sortMillionMixedCells();
};

void TestOrdering::valueLessThan_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The column before is the expected result of a < b, and after that of b < a. Both false means
    // that the two texts tie.
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");

    QTest::newRow("numbers by value") << "2"
                                      << "10" << true << false;
    QTest::newRow("thousands separator") << "1,000"
                                         << "999" << false << true;
    QTest::newRow("negative numbers") << "-10"
                                      << "-5" << true << false;
    QTest::newRow("equal numbers") << "1.0"
                                   << "1" << false << false;
    QTest::newRow("decimals") << "0.25"
                              << "0.5" << true << false;
    QTest::newRow("leading zero before the number") << "007"
                                                    << "7" << true << false;
    QTest::newRow("natural order") << "item2"
                                   << "item10" << true << false;
    QTest::newRow("natural order, later run") << "x10y2"
                                              << "x10y10" << true << false;
    QTest::newRow("equal digit runs by value") << "a01"
                                               << "a1" << false << false;
    QTest::newRow("fewer runs") << "abc"
                                << "abc1" << true << false;
    QTest::newRow("number before a text starting with digits") << "9a"
                                                               << "10" << false << true;
    QTest::newRow("number before a currency text") << "$5"
                                                   << "4" << false << true;
    QTest::newRow("fewer leading spaces") << "3"
                                          << " 5" << true << false;
    QTest::newRow("upper case first") << "B"
                                      << "a" << true << false;
    QTest::newRow("empty last") << ""
                                << "a" << false << true;
    QTest::newRow("both empty") << ""
                                << "" << false << false;
    QTest::newRow("equal texts") << "abc"
                                 << "abc" << false << false;

    // The three cycles of a mixed order are now broken by the classes.
    QTest::newRow("cycle 1: decimals") << "1.05"
                                       << "1.1" << true << false;
    QTest::newRow("cycle 1: number before text") << "1.1"
                                                 << "1.3 kg" << true << false;
    // By digit runs alone "1.3 kg" would come before "1.05", because 3 is less than 05. Together
    // with 1.05 < 1.1 < "1.3 kg" that would close a circle.
    QTest::newRow("cycle 1: text after number") << "1.3 kg"
                                                << "1.05" << false << true;
    QTest::newRow("cycle 2: thousands") << "2"
                                        << "1,000" << true << false;
    QTest::newRow("cycle 2: number before text") << "1,000"
                                                 << "1,5x" << true << false;
    // By runs alone the leading 1 would put "1,5x" before "2", although "2" comes before "1,000"
    // and that before "1,5x".
    QTest::newRow("cycle 2: text after number") << "1,5x"
                                                << "2" << false << true;
    QTest::newRow("cycle 3: code before number") << "05"
                                                 << "7" << true << false;
    QTest::newRow("cycle 3: numbers") << "7"
                                      << "+100" << true << false;
    // In plain string order the plus sign comes before the zero, which would put "+100" ahead of
    // "05" and close the third circle.
    QTest::newRow("cycle 3: code before signed number") << "+100"
                                                        << "05" << false << true;

    // As a code, "0" would come before "-1"; as a number it comes after it.
    QTest::newRow("zero alone is a number") << "0"
                                            << "-1" << false << true;
    QTest::newRow("codes before zero") << "00"
                                       << "0" << true << false;
    QTest::newRow("codes in string order") << "0123"
                                           << "007" << false << true;
    QTest::newRow("space and zero is a code") << " 0"
                                              << "-5" << true << false;
    QTest::newRow("zero point is a number") << "0.5"
                                            << "0.25" << false << true;
    QTest::newRow("minus zero equals zero") << "-0"
                                            << "0" << false << false;
    QTest::newRow("spaces only after text with as many") << " "
                                                         << " a" << false << true;
    QTest::newRow("spaces only before empty") << " "
                                              << "" << true << false;
    // Neither text is a number and only one starts with a digit, so plain string order decides,
    // where digits come before letters.
    QTest::newRow("digit start against letter start by string") << "5a"
                                                                << "a5" << true << false;
    QTest::newRow("punctuation before digit start") << "-x"
                                                    << "5a" << true << false;
    QTest::newRow("long digit runs by length") << "x99999999999999999999"
                                               << "x100000000000000000000" << true << false;
    QTest::newRow("infinity is a number") << "1e99999"
                                          << "a" << true << false;
    QTest::newRow("exponent") << "1e3"
                              << "999" << false << true;
}

void TestOrdering::valueLessThan()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, before);
    QFETCH(bool, after);
    // The Utilities prefix is required: inside the class the plain name finds the test slot, which
    // hides the function from the using directive.
    QCOMPARE(Utilities::valueLessThan(a, b, false), before);
    QCOMPARE(Utilities::valueLessThan(b, a, false), after);
    // Descending reverses the whole order.
    QCOMPARE(Utilities::valueLessThan(a, b, true), after);
    QCOMPARE(Utilities::valueLessThan(b, a, true), before);
    // The keys must give the same answers as the texts, first with the default direction, which is
    // ascending, then descending.
    QCOMPARE(valueSortKeyLessThan(valueSortKey(a), valueSortKey(b)), before);
    QCOMPARE(valueSortKeyLessThan(valueSortKey(a), valueSortKey(b), true), after);
}

void TestOrdering::splitDigitRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<bool>("startsWithDigit");
    QTest::newRow("empty") << "" << QStringList() << false;
    QTest::newRow("letters") << "abc" << QStringList { "abc" } << false;
    QTest::newRow("digits") << "0042" << QStringList { "0042" } << true;
    QTest::newRow("digit first") << "12ab3" << QStringList { "12", "ab", "3" } << true;
    QTest::newRow("letter first") << "a1b22" << QStringList { "a", "1", "b", "22" } << false;
    QTest::newRow("point and space are no digits")
        << "1.5 kg" << QStringList { "1", ".", "5", " kg" } << true;
    QTest::newRow("other scripts' digits are no digits")
        << QStringLiteral("a\u0661\u0662") << QStringList { QStringLiteral("a\u0661\u0662") }
        << false;
}

void TestOrdering::splitDigitRuns()
{
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    QFETCH(bool, startsWithDigit);
    // Starts with the wrong value, so a function that never writes the flag fails the test.
    bool flag = !startsWithDigit;
    QCOMPARE(Utilities::splitDigitRuns(text, flag), runs);
    QCOMPARE(flag, startsWithDigit);
}

void TestOrdering::strictWeakOrderOnTrickyTexts_data()
{
    QTest::addColumn<bool>("descending");
    QTest::newRow("ascending") << false;
    QTest::newRow("descending") << true;
}

void TestOrdering::strictWeakOrderOnTrickyTexts()
{
    QFETCH(bool, descending);
    const QStringList texts = trickyTexts();
    auto lt = [&](const QString &a, const QString &b) {
        return Utilities::valueLessThan(a, b, descending);
    };
    // Tries every triple directly. It does not depend on the counting argument in
    // strictWeakOrderFault, which is applied to the same list afterwards.
    for (const QString &a : texts) {
        QVERIFY2(!lt(a, a), qPrintable(show(a)));
        for (const QString &b : texts) {
            QVERIFY2(!(lt(a, b) && lt(b, a)), qPrintable(show(a) + show(b)));
            for (const QString &c : texts) {
                const QString triple = show(a) + show(b) + show(c);
                if (lt(a, b) && lt(b, c))
                    QVERIFY2(lt(a, c), qPrintable(QStringLiteral("transitivity ") + triple));
                const bool ab = !lt(a, b) && !lt(b, a);
                const bool bc = !lt(b, c) && !lt(c, b);
                if (ab && bc)
                    QVERIFY2(!lt(a, c) && !lt(c, a),
                             qPrintable(QStringLiteral("incomparability ") + triple));
            }
        }
    }
    QCOMPARE(strictWeakOrderFault(texts, descending), QString());
}

void TestOrdering::strictWeakOrderOnRandomTexts_data()
{
    QTest::addColumn<bool>("descending");
    QTest::newRow("ascending") << false;
    QTest::newRow("descending") << true;
}

void TestOrdering::strictWeakOrderOnRandomTexts()
{
    QFETCH(bool, descending);
    const quint32 seed = 4711;
    QRandomGenerator random(seed);
    // The 3000 texts form 27 billion triples, too many to try one by one, so only the counting
    // check is used. Both rows start from the same seed and so test the same texts.
    const QStringList texts = randomTexts(random, 3000);
    const QString fault = strictWeakOrderFault(texts, descending);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
}

void TestOrdering::agreesWithReference()
{
    const quint32 seed = 99;
    QRandomGenerator random(seed);
    QStringList texts = trickyTexts() + randomTexts(random, 600);
    for (int i = 0; i < 600; ++i)
        texts << mixedCell(random);
    for (const QString &a : texts) {
        for (const QString &b : texts) {
            const int expected = referenceCompare(a, b);
            // A reference result of 0 demands false in both directions, so ties are checked as
            // strictly as differences. Each pair is also visited with its sides swapped.
            if (Utilities::valueLessThan(a, b, false) != (expected < 0)
                || Utilities::valueLessThan(a, b, true) != (expected > 0)) {
                QFAIL(qPrintable(QStringLiteral("seed %1: %2 against %3, reference %4")
                                     .arg(seed)
                                     .arg(show(a), show(b))
                                     .arg(expected)));
            }
        }
    }
}

void TestOrdering::sortKeyAgreesWithValueLessThan()
{
    const quint32 seed = 12345;
    QRandomGenerator random(seed);
    QStringList texts = trickyTexts();
    for (int i = 0; i < 1500; ++i)
        texts << mixedCell(random);
    // The keys are stored in the order of the texts, so one index serves both lists in the loops
    // below.
    std::vector<ValueSortKey> keys;
    for (const QString &t : std::as_const(texts))
        keys.push_back(valueSortKey(t));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = 0; j < texts.size(); ++j) {
            for (const bool descending : { false, true }) {
                if (valueSortKeyLessThan(keys[size_t(i)], keys[size_t(j)], descending)
                    != Utilities::valueLessThan(texts.at(i), texts.at(j), descending)) {
                    QFAIL(qPrintable(QStringLiteral("seed %1: %2 against %3")
                                         .arg(seed)
                                         .arg(show(texts.at(i)), show(texts.at(j)))));
                }
            }
        }
    }
}

// std::sort relies on a strict weak order; with a broken one it may read outside the range,
// which the sanitizer build reports.
void TestOrdering::sortMillionMixedCells()
{
    const quint32 seed = 2026;
    QRandomGenerator random(seed);
    QStringList cells;
    cells.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        cells << mixedCell(random);

    // Only the copy is sorted. The cells keep their generated order because the keys and the
    // indices in order refer to their positions.
    QStringList byText = cells;
    std::sort(byText.begin(), byText.end(), [](const QString &a, const QString &b) {
        return Utilities::valueLessThan(a, b, false);
    });

    std::vector<ValueSortKey> keys;
    keys.reserve(size_t(cells.size()));
    for (const QString &cell : std::as_const(cells))
        keys.push_back(valueSortKey(cell));
    // Sorts positions instead of moving the keys, so each result can be traced back to its cell.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int a, int b) {
        return valueSortKeyLessThan(keys[size_t(a)], keys[size_t(b)], true);
    });

    // Comparing neighbours is enough here, because the order is transitive. A tie between
    // neighbours is allowed.
    for (qsizetype i = 1; i < byText.size(); ++i) {
        QVERIFY2(!Utilities::valueLessThan(byText.at(i), byText.at(i - 1), false),
                 qPrintable(QStringLiteral("seed %1 at %2").arg(seed).arg(i)));
    }
    // The descending key order is the ascending one reversed, up to equal texts.
    const qsizetype n = byText.size();
    // Position i from the front is matched with position i from the back: with three cells, byText
    // 0 goes with order 2. std::sort may leave tied cells in any sequence, so the pair must tie in
    // both directions rather than be identical, as with "1.0" and "1".
    for (qsizetype i = 0; i < n; ++i) {
        const QString &a = byText.at(i);
        const QString &b = cells.at(order[size_t(n - 1 - i)]);
        QVERIFY2(!Utilities::valueLessThan(a, b, false) && !Utilities::valueLessThan(b, a, false),
                 qPrintable(QStringLiteral("seed %1 at %2: %3 against %4")
                                .arg(seed)
                                .arg(i)
                                .arg(show(a), show(b))));
    }
    // Sorting both lists by plain string order shows that the first sort kept exactly the same
    // cells, with none lost or doubled. It reorders byText, so it must stay after the checks by
    // position.
    QStringList plain = cells;
    std::sort(plain.begin(), plain.end());
    std::sort(byText.begin(), byText.end());
    QCOMPARE(byText, plain);
}

// Supplies a main function with a core application and no GUI, so the test needs no display. The
// moc output is included below it because the Q_OBJECT class is defined in a source file rather
// than a header.
QTEST_GUILESS_MAIN(TestOrdering)

#include "tst_ordering.moc"
