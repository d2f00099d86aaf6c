#pragma once

#include <QPointer>

#include <memory>
#include <vector>

class QEvent;
class QObject;

// User input taken from its receivers while a job must not be disturbed, and given back to them
// in the order it came once the job is over.
class HeldInput
{
public:
    HeldInput();
    ~HeldInput();
    HeldInput(const HeldInput &) = delete;
    HeldInput &operator=(const HeldInput &) = delete;

    // Keeps a copy of event for receiver.
    void hold(QObject *receiver, const QEvent *event);
    // Keeps a copy of a key event for the window that has the focus when it is given back.
    void holdForFocus(const QEvent *event);
    bool isEmpty() const { return events.empty(); }

    // Gives every held event back to its receiver that still exists, keys through Qt's own
    // entry points for typed keys, so that they meet the window's shortcuts as typed keys do.
    // The queue is emptied first: an event given back may start another job, which then holds
    // what follows in its own queue.
    void giveBack();

private:
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        bool toFocus = false;
    };
    std::vector<Held> events;
};
