#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

#include <functional>

// Marks the time during which a job reads or writes a table document off the GUI thread while
// the GUI thread waits in a nested event loop. While it is shut, the item model serves empty
// placeholders instead of reading the document, user input to every window but a progress
// dialog is swallowed, and GUI-side work that would reach the document waits for it to open.
// GUI thread only; scopes entered from another thread do nothing.
class JobGate : public QObject
{
    Q_OBJECT

public:
    explicit JobGate(QObject *parent = nullptr);
    ~JobGate() override;

    // Shuts the gate for its lifetime; scopes nest, and the outermost one opens it again.
    class Scope
    {
    public:
        explicit Scope(JobGate &gate);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        // Guarded: the gate's owner may be destroyed while a job waits inside the scope.
        QPointer<JobGate> gate;
    };

    bool isActive() const { return depth > 0; }
    int scopeDepth() const { return depth; }

    // A reader that skipped the document says so, so the outermost scope can ask for a repaint.
    void notePlaceholderServed() const { placeholderServed = true; }

    // Swallows user input while a cell operation is open, whether or not a job runs. Calls do
    // not nest: the second hold is ignored, as a nested cell operation shares the outer one.
    // Keys typed meanwhile are not lost: they reach their windows once no gate blocks input,
    // after activating (a window whose activation was just asked for) is active, or a second
    // has passed.
    void holdInput();
    void releaseInput(QWidget *activating = nullptr);
    bool isHoldingInput() const { return inputHeld; }

    // Runs work now when the gate is open, else right after the outermost scope leaves.
    // Nothing runs when context is gone by then.
    void runWhenOpen(QObject *context, std::function<void()> work);

    // For an owner's event(): takes a DeferredDelete that arrives while the gate is shut and
    // posts it again once the gate opens, so that a job's runner never returns into a
    // destroyed owner. True when it took the event.
    bool postponeDeletion(QObject *owner, const QEvent *event);

    // Whether the application-wide input filter is installed (any gate shut or holding input).
    static bool isInputBlocked();

Q_SIGNALS:
    // After the outermost scope has left; placeholdersServed tells whether a reader skipped the
    // document meanwhile.
    void gateOpenedSignal(bool placeholdersServed);

private:
    void enter();
    void leave();

    int depth = 0;
    bool inputHeld = false;
    bool filterHeldByScopes = false;
    mutable bool placeholderServed = false;
    struct Deferred
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    QList<Deferred> deferred;
};
