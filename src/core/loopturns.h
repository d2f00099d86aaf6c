#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Work spread over turns of the thread's event loop, so that no turn stops the window long:
// each turn takes steps until the work is done or the turn's time is spent, and waits a while
// when a step says the work is held (a caller of a nested loop may still hold what it ends).
// The turns follow one another on a timer, not as posted calls: a run of posted calls keeps
// every timer of the thread waiting until it ends.
class LoopTurns : public QObject
{
public:
    enum class Step { More, Held, Done };
    // How long a held step waits before the next turn.
    static constexpr int heldRetryMs = 20;

    // How long a turn takes steps at most, read at every turn of every runner; returns the
    // length it replaces.
    static int turnMs();
    static int setTurnMs(int milliseconds);

    // The current thread's loop level, taken when a piece of work begins; a step of it is held
    // while a loop nested in that one runs, whose caller may still hold what the work ends. Work
    // begun outside any loop is never held.
    static int loopLevel();
    static bool heldByNestedLoop(int levelAtStart);
    // The turns of the current thread's loop, counted each time it wakes for one from the first
    // call on. A timer started in one turn may still fire in that turn, after the work that
    // started it, so work that must wait for a later turn compares these.
    static quint64 currentTurn();

    // step does one step of the work; finished runs once the work is done.
    LoopTurns(QObject *parent, std::function<Step()> step, std::function<void()> finished = {});

    // The next turn comes as soon as the loop is free, or after delayMs, whichever is first.
    void schedule(int delayMs = 0);
    bool scheduled() const { return timer.isActive(); }

    // For work whose steps free many small objects: while on, each step that moves the work
    // on settles the C library's freed memory within the step's turn, and not in whichever
    // later turn first asks for a larger block. Read after each step, so a step that turns it
    // off does not settle. Off at first.
    void setSettlingFreedMemory(bool on) { settling = on; }
    // Called in place of the settling, so that tests see when it comes; empty restores it.
    void setSettleForTest(std::function<void()> settle) { testSettle = std::move(settle); }

private:
    void turn();

    std::function<Step()> step;
    std::function<void()> finished;
    bool settling = false;
    std::function<void()> testSettle;
    QTimer timer;
};
