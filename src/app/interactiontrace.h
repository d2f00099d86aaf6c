#pragma once

#include <QFile>
#include <QString>

#include <functional>

class QEvent;
class QObject;

// The process's record of what the user did and which deliveries blocked the interface, kept
// in the file ZBRX_INTERACTION_TRACE_FILE names: a BEGIN and an END line around every input
// event and shortcut, and an END line for any delivery of 50 ms or more. Touched only by the
// GUI thread; the environment is read once, at the first use.
class InteractionTrace
{
public:
    // Milliseconds of a monotonic clock; it times the deliveries and spaces the retries of a
    // file that cannot be opened.
    using Clock = std::function<qint64()>;

    static InteractionTrace &instance();

    // Replaces the clock (an empty function restores the steady clock); for tests, before the
    // first event.
    static void setClock(Clock clock);

    // False when the variable is unset or empty: the caller then delivers on its own.
    bool enabled() const { return !tracePath.isEmpty(); }

    // Records one delivery for as long as it lives: the sequence number and the BEGIN line at
    // construction, the END line when it ends, also by an exception. While the file cannot be
    // opened it records nothing, and the opening is tried again at most once a second.
    class Scope
    {
    public:
        Scope(InteractionTrace &trace, const QObject *receiver, const QEvent *event);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        InteractionTrace &trace;
        bool active = false;
        bool traced = false;
        int type = 0;
        qint64 number = 0;
        qint64 start = 0;
        const char *receiverClass = nullptr;
        const char *parentClass = nullptr;
    };

    // One line "KIND SEQ EPOCH_MS TYPE RECEIVER PARENT ELAPSED", flushed at once.
    void writeInteractionTraceLine(const char *kind, qint64 elapsedMs, qint64 sequence, int type,
                                   const char *receiverClass, const char *parentClass);

    qint64 sequenceNumber() const { return sequence; }
    int openAttempts() const { return attempts; }

    static constexpr qint64 slowDeliveryMs = 50;
    static constexpr qint64 reopenIntervalMs = 1000;

private:
    InteractionTrace();
    bool ensureOpen();
    qint64 now() const;


    QString tracePath;
    QFile file;
    qint64 sequence = 0;
    int attempts = 0;
    bool attempted = false;
    qint64 lastAttemptMs = 0;
};
