/*
 * Tests that reportProgress hands a fraction clamped to 0..1 to its callback and returns the
 * callback's answer.
 */
#include "core/reportprogress.h"

#include <QtTest>

#include <limits>

// The progress hand-over every long job shares: clamped fractions and the callback's answer.
class TestCoreReportProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyCallbackGoesOn();
    void passesClampedFractions_data();
    void passesClampedFractions();
};

void TestCoreReportProgress::emptyCallbackGoesOn()
{
    // Without a callback nobody can ask for a stop, so the answer is true whatever the fraction,
    // even one out of range.
    QVERIFY(reportProgress({}, 0.5f));
    QVERIFY(reportProgress({}, -3.0f));
}

void TestCoreReportProgress::passesClampedFractions_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<float>("passed");
    QTest::addColumn<bool>("answer");
    QTest::newRow("inside the range") << 0.25f << 0.25f << true;
    QTest::newRow("above 1") << 1.5f << 1.0f << true;
    QTest::newRow("below 0") << -0.2f << 0.0f << true;
    // Comparisons with NaN are false, so a clamp built on them alone could let it through; 0 is
    // expected.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0.0f << true;
    QTest::newRow("a stop is returned") << 0.5f << 0.5f << false;
}

void TestCoreReportProgress::passesClampedFractions()
{
    QFETCH(float, fraction);
    QFETCH(float, passed);
    QFETCH(bool, answer);
    // A list, not a single value, so that a second call or a missing one fails too.
    QList<float> seen;
    const bool result = reportProgress(
        [&](float f) {
            seen.append(f);
            return answer;
        },
        fraction);
    QCOMPARE(result, answer);
    QCOMPARE(seen, QList<float>({ passed }));
}

QTEST_GUILESS_MAIN(TestCoreReportProgress)
#include "tst_core_reportprogress.moc"
