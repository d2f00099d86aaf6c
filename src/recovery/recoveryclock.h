#pragma once

#include <QtGlobal>

// The one clock of the snapshot policy's waits (a change pending, the pause after a failure).
// Tests move it forward instead of waiting a minute.
class RecoveryClock
{
public:
    // Milliseconds on a monotonic clock, plus whatever tests advanced it by.
    static qint64 now();
    static void advanceForTesting(qint64 ms);
    // From now on the clock moves only when a test advances it.
    static void freezeForTesting();
    // Back to the running clock, nothing advanced.
    static void resetForTesting();

    // A point in time to measure from; invalid until started.
    class Mark
    {
    public:
        void start() { at = RecoveryClock::now(); }
        void invalidate() { at = -1; }
        bool isValid() const { return at >= 0; }
        qint64 elapsed() const { return isValid() ? RecoveryClock::now() - at : -1; }

    private:
        qint64 at = -1;
    };

private:
    static qint64 running();

    static inline qint64 offset = 0;
    static inline qint64 frozenAt = -1;
};
