#include "core/loopturns.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

// The steps that share these turns (a table's views, its model's worker, its storage) take a
// few milliseconds each: a turn stops once this much has gone, so that a turn of the loop stays
// well under a tenth of a second.
int turnLength = 20;

// Counted on the thread whose dispatcher was counted last, which is the GUI thread for every
// caller so far.
quint64 loopTurns = 0;

// glibc's malloc keeps the small blocks freed since its last larger request aside (its fast
// bins and unsorted list) and sorts them all into its lists at the next request of a block of
// a kilobyte or more. After a long run of turns that each free thousands of small objects with
// no such request between them, that one request, in whichever turn makes it, stops the thread
// for tens of milliseconds; made after each step, it sorts only what the step let go of.
void settleFreedMemory()
{
    const QByteArray block(4096, Qt::Uninitialized);
    Q_UNUSED(block);
}

} // namespace

int LoopTurns::turnMs()
{
    return turnLength;
}

int LoopTurns::setTurnMs(int milliseconds)
{
    return std::exchange(turnLength, std::max(0, milliseconds));
}

int LoopTurns::loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

bool LoopTurns::heldByNestedLoop(int levelAtStart)
{
    return levelAtStart > 0 && loopLevel() > levelAtStart;
}

quint64 LoopTurns::currentTurn()
{
    static QPointer<QAbstractEventDispatcher> counted;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher && counted != dispatcher) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                         [] { ++loopTurns; });
        counted = dispatcher;
    }
    return loopTurns;
}

LoopTurns::LoopTurns(QObject *parent, std::function<Step()> step, std::function<void()> finished)
    : QObject(parent)
    , step(std::move(step))
    , finished(std::move(finished))
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &LoopTurns::turn);
}

void LoopTurns::schedule(int delayMs)
{
    if (!timer.isActive() || delayMs < timer.remainingTime())
        timer.start(delayMs);
}

void LoopTurns::turn()
{
    QElapsedTimer clock;
    clock.start();
    const int budget = turnMs();
    // At least one step a turn, so that work whose steps outlast the budget still moves.
    for (;;) {
        const Step taken = step();
        // Within the turn's time, so that a turn that settles takes fewer steps.
        if (taken != Step::Held && settling) {
            if (testSettle)
                testSettle();
            else
                settleFreedMemory();
        }
        switch (taken) {
        case Step::Done:
            if (finished)
                finished();
            return;
        case Step::Held:
            schedule(heldRetryMs);
            return;
        case Step::More:
            break;
        }
        if (clock.elapsed() >= budget) {
            schedule(0);
            return;
        }
    }
}
