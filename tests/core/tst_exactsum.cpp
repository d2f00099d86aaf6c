/*
 * Tests that ExactSum gives the correctly rounded double of the true sum, whatever the order, size
 * or sign of the inputs. Fixed rows in value_data() hold results worked out by hand. The seeded
 * tests sum the same values shuffled, sorted or split into merged parts and expect identical bits.
 * cancelsExactly() instead builds a list whose true sum is known. Results go through sameBits(),
 * so a wrong zero sign fails as well.
 */
#include "core/exactsum.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using Doubles = std::vector<double>;
Q_DECLARE_METATYPE(Doubles)

namespace {

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double smallestSubnormal = std::numeric_limits<double>::denorm_min();

// Starts a fresh accumulator on each call, so no state passes from one order of the values to the
// next.
double exactSum(const Doubles &values)
{
    ExactSum sum;
    for (double v : values)
        sum.add(v);
    return sum.value();
}

// The same double, bit for bit (any NaN equals any NaN).
bool sameBits(double a, double b)
{
    // NaN is tested first because NaNs can differ in sign and payload. The bit comparison then
    // separates 0.0 from -0.0, which == treats as equal.
    return (std::isnan(a) && std::isnan(b))
        || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QByteArray describe(double v)
{
    // Seventeen significant digits tell any two finite doubles apart; the suffix makes the sign of
    // a zero visible.
    return QByteArray::number(v, 'g', 17) + (std::signbit(v) ? " (sign set)" : "");
}

// Values from the smallest subnormals to near the largest double, of both signs.
Doubles wideValues(QRandomGenerator &random, int count)
{
    Doubles values;
    for (int i = 0; i < count; ++i) {
        // The mantissa lies in [0.5, 1.5) and the exponent in -1074 to 999, as bounded() excludes
        // its upper end. Even 500 values of one sign stay below 2^1009, so these sums cannot
        // overflow.
        const double mantissa = random.generateDouble() + 0.5;
        const int exponent = random.bounded(-1074, 1000);
        const double v = std::ldexp(mantissa, exponent);
        values.push_back(random.bounded(2) ? v : -v);
    }
    return values;
}

} // namespace

class TestExactSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once per row.
    void value_data();
    void value();
    void sameInEveryOrder_data();
    void sameInEveryOrder();
    void mergedPartsEqualOnePass();
    void cancelsExactly();
};

void TestExactSum::value_data()
{
    QTest::addColumn<Doubles>("values");
    QTest::addColumn<double>("expected");

    // DBL_MAX is 2^1024 - 2^971, so 2^971 is the gap between doubles at the top of the range and
    // half of it is the tie point.
    const double maxUlp = std::ldexp(1.0, 971);
    QTest::newRow("nothing") << Doubles {} << 0.0;
    QTest::newRow("two") << Doubles { 1.5, 2.5 } << 4.0;
    // A plain running sum gives 0 here, since 1e308 + 1.0 rounds back to 1e308.
    QTest::newRow("one lost in a huge value, then the huge value taken away")
        << Doubles { 1e308, 1.0, -1e308 } << 1.0;
    QTest::newRow("small value between huge ones of both signs")
        << Doubles { 1e16, 1.0, -1e16 } << 1.0;
    // The running total reaches 2e308, beyond DBL_MAX, and must come back instead of sticking at
    // infinity.
    QTest::newRow("past the largest double on the way back")
        << Doubles { 1e308, 1e308, -1e308 } << 1e308;
    QTest::newRow("past the largest double") << Doubles { 1e308, 1e308 } << infinity;
    QTest::newRow("past the most negative double") << Doubles { -1e308, -1e308 } << -infinity;
    QTest::newRow("half a unit above the largest double is a tie, to even")
        << Doubles { DBL_MAX, maxUlp / 2 } << infinity;
    QTest::newRow("just under half a unit above the largest double")
        << Doubles { DBL_MAX, maxUlp / 2, -smallestSubnormal } << DBL_MAX;
    // The double 0.1 is about 5.6e-18 too large. Ten of them exceed 1 by about 5.6e-17, less than
    // half the gap above 1 (1.1e-16), so 1.0 is nearest.
    QTest::newRow("ten tenths, each a little above a tenth") << Doubles(10, 0.1) << 1.0;
    // Doubles above 2^53 are 2 apart, so a plain loop would round each added 1 away and stay at
    // 2^53.
    QTest::newRow("a thousand ones after two to the 53") << [] {
        Doubles values { std::ldexp(1.0, 53) };
        values.insert(values.end(), 1000, 1.0);
        return values;
    }() << std::ldexp(1.0, 53) + 1000;
    QTest::newRow("two to the 20 tiny values beside one") << [] {
        Doubles values(std::size_t(1) << 20, std::ldexp(1.0, -60));
        values.push_back(1.0);
        return values;
    }() << 1.0 + std::ldexp(1.0, -40);
    QTest::newRow("a tie rounds to the even neighbour")
        << Doubles { 1.0, std::ldexp(1.0, -53) } << 1.0;
    // 1 + 2^-52 has an odd last bit, so the tie goes up to 1 + 2^-51; in the row before, 1.0 is
    // the even neighbour and stays.
    QTest::newRow("a tie of an odd neighbour rounds up")
        << Doubles { 1.0 + std::ldexp(1.0, -52), std::ldexp(1.0, -53) }
        << 1.0 + std::ldexp(1.0, -51);
    // The 2^-300 bit lies 247 places below the tie bit and still decides the rounding, so it may
    // not be dropped.
    QTest::newRow("a bit far below a tie rounds up")
        << Doubles { 1.0, std::ldexp(1.0, -53), std::ldexp(1.0, -300) }
        << 1.0 + std::ldexp(1.0, -52);
    QTest::newRow("a bit far below a tie taken away rounds down")
        << Doubles { 1.0, std::ldexp(1.0, -53), -std::ldexp(1.0, -300) } << 1.0;
    QTest::newRow("negative values round to nearest as well")
        << Doubles { -1.0, -std::ldexp(1.0, -53), -std::ldexp(1.0, -300) }
        << -(1.0 + std::ldexp(1.0, -52));
    QTest::newRow("smallest subnormals")
        << Doubles { smallestSubnormal, smallestSubnormal } << 2 * smallestSubnormal;
    QTest::newRow("smallest normal less the smallest subnormal")
        << Doubles { DBL_MIN, -smallestSubnormal } << DBL_MIN - smallestSubnormal;
    QTest::newRow("subnormals adding up to a normal")
        << Doubles { DBL_MIN / 2, DBL_MIN / 2 } << DBL_MIN;
    // Plain addition of two negative zeros gives -0.0; the expected result here is positive zero.
    QTest::newRow("negative zeros give zero") << Doubles { -0.0, -0.0 } << 0.0;
    QTest::newRow("a negative sum") << Doubles { 2.0, -5.25 } << -3.25;
    QTest::newRow("exact cancellation gives zero") << Doubles { 0.1, 0.7, -0.1, -0.7 } << 0.0;
    QTest::newRow("NaN") << Doubles { 1.0, notANumber, 2.0 } << notANumber;
    QTest::newRow("an infinity") << Doubles { 1.0, infinity, -1e308 } << infinity;
    // The finite values alone pass the largest double, yet they must not count as a positive
    // infinity, or the result would be NaN.
    QTest::newRow("a negative infinity") << Doubles { -infinity, 1e308, 1e308 } << -infinity;
    QTest::newRow("infinities of both signs") << Doubles { infinity, -infinity } << notANumber;
    QTest::newRow("an infinity and NaN") << Doubles { infinity, notANumber } << notANumber;
}

void TestExactSum::value()
{
    QFETCH(Doubles, values);
    QFETCH(double, expected);
    const double got = exactSum(values);
    QVERIFY2(sameBits(got, expected),
             QByteArray(describe(got) + " instead of " + describe(expected)).constData());
}

void TestExactSum::sameInEveryOrder_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Doubles>("values");

    for (const quint32 seed : { 5u, 6u, 7u }) {
        QRandomGenerator random(seed);
        QTest::newRow(qPrintable(QStringLiteral("seed %1, wide magnitudes").arg(seed)))
            << seed << wideValues(random, 500);
    }
    QRandomGenerator random(8);
    Doubles decimals;
    // Amounts from -10000.00 to 9999.99. Most hundredths have no exact binary form, so rounding
    // after each addition would depend on the order.
    for (int i = 0; i < 2000; ++i)
        decimals.push_back(double(random.bounded(-1000000, 1000000)) / 100.0);
    QTest::newRow("seed 8, two-decimal amounts") << 8u << decimals;
}

// Any permutation of the values gives the same double, bit for bit.
void TestExactSum::sameInEveryOrder()
{
    QFETCH(quint32, seed);
    QFETCH(Doubles, values);
    QRandomGenerator random(seed);
    const double first = exactSum(values);
    Doubles shuffled = values;
    for (int round = 0; round < 20; ++round) {
        // Fisher-Yates shuffle: bounded(i) picks from 0 to i - 1, so an element may stay put. Each
        // round shuffles the previous round's order further.
        for (std::size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[random.bounded(quint32(i))]);
        const double got = exactSum(shuffled);
        QVERIFY2(sameBits(got, first),
                 QByteArray("seed " + QByteArray::number(seed) + ": " + describe(got)
                            + " instead of " + describe(first))
                     .constData());
    }
    // Ascending order adds all negative values first, which drives the running total far down
    // before it returns.
    std::sort(shuffled.begin(), shuffled.end());
    QVERIFY(sameBits(exactSum(shuffled), first));
}

// Partial sums of blocks, merged in any grouping, equal one pass over the values.
void TestExactSum::mergedPartsEqualOnePass()
{
    QRandomGenerator random(11);
    const Doubles values = wideValues(random, 300);
    const double whole = exactSum(values);
    for (const std::size_t blocks : { 1u, 2u, 3u, 7u, 64u, 300u }) {
        std::vector<ExactSum> parts(blocks);
        // Maps the index to consecutive blocks. With 7 blocks and 300 values, index 42 gives 294 /
        // 300 = 0, index 43 gives 1 and index 299 gives 6.
        for (std::size_t i = 0; i < values.size(); ++i)
            parts[i * blocks / values.size()].add(values[i]);
        ExactSum forwards;
        // The part itself is added, not its value(), because rounding each block first could
        // change the final bits.
        for (const ExactSum &part : parts)
            forwards.add(part);
        ExactSum backwards;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            backwards.add(*it);
        QVERIFY2(sameBits(forwards.value(), whole), QByteArray::number(qulonglong(blocks)));
        QVERIFY2(sameBits(backwards.value(), whole), QByteArray::number(qulonglong(blocks)));
    }
}

// Values of every magnitude and their negatives, shuffled, leave exactly what was added
// beside them; a rounded sum loses it among the huge values.
void TestExactSum::cancelsExactly()
{
    for (const quint32 seed : { 12u, 13u }) {
        QRandomGenerator random(seed);
        Doubles values = wideValues(random, 400);
        // Taken before the loop, because push_back() grows the vector and a live size() would keep
        // the loop running.
        const std::size_t n = values.size();
        for (std::size_t i = 0; i < n; ++i)
            values.push_back(-values[i]);
        values.push_back(3.25);
        // The true sum is now 3.25 - 2^-1074, which rounds to 3.25; cutting off the low bits would
        // give the double below.
        values.push_back(-smallestSubnormal);
        for (std::size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1], values[random.bounded(quint32(i))]);
        QVERIFY2(sameBits(exactSum(values), 3.25),
                 QByteArray("seed " + QByteArray::number(seed)).constData());
    }
}

QTEST_APPLESS_MAIN(TestExactSum)
#include "tst_exactsum.moc"
