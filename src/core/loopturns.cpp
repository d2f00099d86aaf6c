#include "core/loopturns.h"

#include <QElapsedTimer>

#include <utility>

LoopTurns::LoopTurns(QObject *parent, std::function<Step()> step, std::function<int()> turnMs,
                     std::function<void()> finished)
    : QObject(parent)
    , step(std::move(step))
    , turnMs(std::move(turnMs))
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
        switch (step()) {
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
