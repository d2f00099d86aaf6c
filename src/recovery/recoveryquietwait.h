#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QEvent;

// Runs a function once the user has left the keyboard and mouse alone for a moment and the
// table is not busy, then deletes itself. A box that a background failure opens while the user
// types would take the next keys, and an Enter among them would close it before it was read.
class RecoveryQuietWait : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultQuietMs = 1000;
    static constexpr int pollMs = 100;
    // Test seam: how long the input has to rest; 0 runs the function at the first look.
    static void setQuietMsForTesting(qint64 ms) { quietMs = ms; }

    // busy tells whether the table still needs the user (a cell is being edited).
    RecoveryQuietWait(std::function<bool()> busy, std::function<void()> then,
                      QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    std::function<bool()> busy;
    std::function<void()> then;
    QElapsedTimer sinceInput;
    QTimer timer;
    static inline qint64 quietMs = defaultQuietMs;
};
