/*
 * Checks how axis ticks are chosen and how they hold still while the user pans. computeTicks works
 * from the range alone, while resolveTicks also takes a TickCache that it reads and updates, so
 * the tests call it repeatedly with one cache to imitate a moving view. A shift should slide the
 * cached pattern, and a change of width should replace it. Further cases cover ends that are not
 * finite, rounding near zero and very large values.
 */
#include "charts/chartaxisrange.h"
#include "charts/chartticks.h"
#include "chartfixture.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ChartTicks;

using Values = std::vector<double>;

class TestChartTicks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void computeTicksPicksNiceValues_data();
    void computeTicksPicksNiceValues();
    void nonFiniteEndsGiveNoTicks_data();
    void nonFiniteEndsGiveNoTicks();
    void valuesThatShouldBeZeroAreExactlyZero();
    void candidateStepsAreAscendingAndDistinct_data();
    void candidateStepsAreAscendingAndDistinct();
    void panningByLessThanAStepKeepsThePattern_data();
    void panningByLessThanAStepKeepsThePattern();
    void zoomRecomputesTheTicks();
    void resolveTicksOnAFarJumpStaysBounded();
};

void TestChartTicks::computeTicksPicksNiceValues_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("zeroAligned");
    QTest::addColumn<Values>("expected");

    QTest::newRow("0..100") << 0.0 << 100.0 << false << Values { 0, 25, 50, 75, 100 };
    QTest::newRow("0..100 through zero") << 0.0 << 100.0 << true << Values { 0, 25, 50, 75, 100 };
    // Ticks stay inside the range: with a step of 2 the last one is 6, because 8 would lie past
    // the end at 7.
    QTest::newRow("0..7") << 0.0 << 7.0 << true << Values { 0, 2, 4, 6 };
    QTest::newRow("0..10 in quarters") << 0.0 << 10.0 << true << Values { 0, 2.5, 5, 7.5, 10 };
    // Neither end is a multiple of the step 3, so the ticks run from the first multiple inside,
    // -3, to the last, 12.
    QTest::newRow("-3.7..12.2 through zero")
        << -3.7 << 12.2 << true << Values { -3, 0, 3, 6, 9, 12 };
    QTest::newRow("-50..50 through zero")
        << -50.0 << 50.0 << true << Values { -50, -25, 0, 25, 50 };
    // A range of no width is opened by 0.5 on both sides, to 4.5..5.5, and then divided in steps
    // of 0.25.
    QTest::newRow("degenerate 5..5 widened")
        << 5.0 << 5.0 << false << Values { 4.5, 4.75, 5, 5.25, 5.5 };
    QTest::newRow("reversed ends") << 100.0 << 0.0 << false << Values { 0, 25, 50, 75, 100 };
}

void TestChartTicks::computeTicksPicksNiceValues()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, zeroAligned);
    QFETCH(Values, expected);

    const TickSet set = computeTicks(min, max, zeroAligned);
    QVERIFY(set.valid);
    // Compared before the loop, which indexes both lists by the expected size.
    QCOMPARE(set.values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(set.values[i] - expected[i]) < 1e-9,
                 qPrintable(QStringLiteral("tick %1 is %2").arg(i).arg(set.values[i])));
}

void TestChartTicks::nonFiniteEndsGiveNoTicks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN min") << nan << 10.0;
    QTest::newRow("NaN max") << 0.0 << nan;
    QTest::newRow("infinite max") << 0.0 << inf;
    QTest::newRow("both infinite") << -inf << inf;
}

void TestChartTicks::nonFiniteEndsGiveNoTicks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    const TickSet set = computeTicks(min, max, true);
    QVERIFY(!set.valid);
    QVERIFY(set.values.empty());
    // The cached route has to refuse the same ranges, even with a fresh cache.
    TickCache cache;
    QVERIFY(!resolveTicks(axisRange(min, max), cache, false).valid);
}

void TestChartTicks::valuesThatShouldBeZeroAreExactlyZero()
{
    // -0.3 + 3 * 0.1 is 5.55e-17 in double arithmetic.
    const TickSet made = makeTicks(-0.3, 0.1, 5, axisTolerance(-0.3, 0.1));
    QVERIFY(made.valid);
    // QCOMPARE is fuzzy for doubles, but its tolerance is relative and shrinks to nothing at zero,
    // so a remainder like 5.55e-17 would fail.
    QCOMPARE(made.values[3], 0.0);
    // Negative zero compares equal to zero, so the sign needs a check of its own.
    QVERIFY(!std::signbit(made.values[3]));

    const TickSet computed = computeTicks(-0.3, 0.9, true);
    QVERIFY(computed.valid);
    QVERIFY(std::find(computed.values.begin(), computed.values.end(), 0.0)
            != computed.values.end());
}

void TestChartTicks::candidateStepsAreAscendingAndDistinct_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("empty");
    QTest::newRow("3") << 3.0 << false;
    QTest::newRow("0.0042") << 0.0042 << false;
    QTest::newRow("1e300") << 1e300 << false;
    // A target that is zero, negative or not finite gives an empty list, and the loop in the test
    // then has nothing to check.
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("negative") << -1.0 << true;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << true;
}

void TestChartTicks::candidateStepsAreAscendingAndDistinct()
{
    QFETCH(double, target);
    QFETCH(bool, empty);
    const std::vector<double> steps = candidateTickSteps(target);
    QCOMPARE(steps.empty(), empty);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The tiny factor allows for rounding in a step that equals the target. The bound below it
        // keeps the list within six decades of the target.
        QVERIFY(steps[i] <= target * 1.000000000001);
        QVERIFY(steps[i] >= target * 1e-6);
        // The gap is relative, so two steps that differ only by rounding count as duplicates at
        // 0.0042 as well as at 1e300.
        if (i > 0)
            QVERIFY(steps[i] > steps[i - 1] * (1 + 1e-9));
    }
    if (target == 3.0) {
        QVERIFY(std::find(steps.begin(), steps.end(), 2.5) != steps.end());
        QCOMPARE(steps.back(), 3.0);
    }
}

void TestChartTicks::panningByLessThanAStepKeepsThePattern_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("firstTick");
    // [10, 19] shows 10 .. 18 in steps of 2; moving the range slides that pattern.
    QTest::newRow("right by 1.5") << 1.5 << 12.0;
    QTest::newRow("right by 1.9") << 1.9 << 12.0;
    QTest::newRow("left by 0.1") << -0.1 << 10.0;
    QTest::newRow("left by 0.9") << -0.9 << 10.0;
    QTest::newRow("right by 3.5, passing a tick") << 3.5 << 14.0;
}

void TestChartTicks::panningByLessThanAStepKeepsThePattern()
{
    QFETCH(double, shift);
    QFETCH(double, firstTick);

    TickCache cache;
    // This first call fills the cache with step 2; the second call must be given the same cache or
    // there is no pattern to keep.
    const TickSet first = resolveTicks(axisRange(10, 19), cache, false);
    QVERIFY(first.valid);
    QCOMPARE(first.step, 2.0);
    QCOMPARE(first.values.size(), size_t(5));
    QCOMPARE(first.values.front(), 10.0);

    const TickSet panned = resolveTicks(axisRange(10 + shift, 19 + shift), cache, false);
    QVERIFY(panned.valid);
    QCOMPARE(panned.step, first.step);
    QCOMPARE(panned.values.size(), first.values.size());
    QCOMPARE(panned.values.front(), firstTick);
    // The cached start moves along with the ticks, so the next pan begins from the pattern now
    // shown.
    QCOMPARE(cache.start, firstTick);
    for (const double v : panned.values) {
        QVERIFY(v >= 10 + shift - 1e-9 && v <= 19 + shift + 1e-9);
        QCOMPARE(std::fmod(v, 2.0), 0.0);
    }
}

void TestChartTicks::zoomRecomputesTheTicks()
{
    TickCache cache;
    const TickSet first = resolveTicks(axisRange(10, 19), cache, false);
    // Ten times the width: keeping step 2 would put 46 ticks on the axis, so the cached step has
    // to give way.
    const TickSet zoomedOut = resolveTicks(axisRange(10, 100), cache, false);
    QVERIFY(zoomedOut.valid);
    QVERIFY(zoomedOut.step > first.step);
    QCOMPARE(cache.step, zoomedOut.step);
    const TickSet zoomedIn = resolveTicks(axisRange(10, 12), cache, false);
    QVERIFY(zoomedIn.step < first.step);
    // The same count as a calculation without a cache, so the earlier ranges leave no trace after
    // a zoom.
    QCOMPARE(zoomedIn.values.size(), computeTicks(10, 12, false).values.size());
}

void TestChartTicks::resolveTicksOnAFarJumpStaysBounded()
{
    TickCache cache;
    resolveTicks(axisRange(10, 19), cache, false);
    // A range half a million steps away keeps the pattern without walking there step by step.
    const TickSet far = resolveTicks(axisRange(1e6 + 11.5, 1e6 + 20.5), cache, false);
    QVERIFY(far.valid);
    QCOMPARE(far.step, 2.0);
    // The first multiple of 2 at or above 1000011.5, just as 12 is for a range starting at 11.5.
    QCOMPARE(far.values.front(), 1e6 + 12);
    // Where a step no longer changes the value, the ticks are made afresh.
    const TickSet huge = resolveTicks(axisRange(1e300, 1.0000001e300), cache, false);
    QVERIFY(huge.valid);
    // Near 1e300 adding 2 leaves a double unchanged, so the cached step is useless there. Only a
    // sensible number of ticks is required, not particular values.
    QVERIFY(huge.values.size() >= 4 && huge.values.size() <= 7);
}

// The guiless main creates no QApplication, which is enough because these tests work on plain
// numbers and use no widgets.
QTEST_GUILESS_MAIN(TestChartTicks)
#include "tst_charts_ticks.moc"
