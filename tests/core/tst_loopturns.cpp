#include "core/loopturns.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

class TestLoopTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnAdvancesWhenTheLoopWakes();
    void settlesAfterTheStepsItIsAskedFor_data();
    void settlesAfterTheStepsItIsAskedFor();
};

// Work that waits for a later turn compares the counts: a timer started now runs in a later
// count, and code of one turn sees one count.
void TestLoopTurns::turnAdvancesWhenTheLoopWakes()
{
    const quint64 before = LoopTurns::currentTurn();
    quint64 inTimer = 0;
    QTimer::singleShot(0, this, [&] { inTimer = LoopTurns::currentTurn(); });
    // Zero until the timer runs, and no more than before if the count misses the loop's wake.
    QTRY_VERIFY2(inTimer > before,
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(inTimer)));
    QVERIFY(LoopTurns::currentTurn() >= inTimer);
}

void TestLoopTurns::settlesAfterTheStepsItIsAskedFor_data()
{
    // One letter a step: M for more, H for held, D for done.
    QTest::addColumn<QString>("steps");
    // How many of the first steps ask for the settling; -1 for work that never asks.
    QTest::addColumn<int>("askedSteps");
    QTest::addColumn<int>("settled");
    QTest::newRow("never asked") << "MMMD" << -1 << 0;
    QTest::newRow("asked throughout") << "MMMD" << 4 << 4;
    QTest::newRow("asked for the first steps") << "MMMMMD" << 3 << 3;
    QTest::newRow("asked for none") << "MMMD" << 0 << 0;
    QTest::newRow("a held step does nothing to settle") << "MHMHD" << 5 << 3;
}

// The settling is for the steps of the work that asks for it, and only while it asks: settling
// after every step of a window's last parts made its last turn its longest.
void TestLoopTurns::settlesAfterTheStepsItIsAskedFor()
{
    QFETCH(QString, steps);
    QFETCH(int, askedSteps);
    QFETCH(int, settled);
    qsizetype taken = 0;
    bool done = false;
    int settlings = 0;
    LoopTurns *running = nullptr;
    LoopTurns turns(
        nullptr,
        [&] {
            const QChar kind = steps.at(taken++);
            // As the window's end does, the step that ends the asking turns the settling off.
            if (taken > askedSteps)
                running->setSettlingFreedMemory(false);
            return kind == u'D' ? LoopTurns::Step::Done
                : kind == u'H'  ? LoopTurns::Step::Held
                                : LoopTurns::Step::More;
        },
        [&] { done = true; });
    running = &turns;
    turns.setSettleForTest([&] { ++settlings; });
    if (askedSteps >= 0)
        turns.setSettlingFreedMemory(true);
    turns.schedule();
    QTRY_VERIFY(done);
    QCOMPARE(taken, steps.size());
    QCOMPARE(settlings, settled);
}

QTEST_GUILESS_MAIN(TestLoopTurns)
#include "tst_loopturns.moc"
