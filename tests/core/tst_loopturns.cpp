#include "core/loopturns.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

class TestLoopTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnAdvancesWhenTheLoopWakes();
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

QTEST_GUILESS_MAIN(TestLoopTurns)
#include "tst_loopturns.moc"
