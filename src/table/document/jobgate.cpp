#include "table/document/jobgate.h"

#include "ui/heldinput.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// One filter for the whole application, installed while any gate needs it: a job of one table
// must not take input for another table either, since both share the GUI thread's nested loop.
class InputBlocker : public QObject
{
public:
    static InputBlocker &instance()
    {
        static InputBlocker blocker;
        return blocker;
    }

    // keepKeys: keys typed meanwhile are given back once no one blocks input any more, instead
    // of being thrown away (a Ctrl+Z typed during a long undo is a second undo).
    void acquire(bool keepKeys)
    {
        if (!onGuiThread())
            return;
        if (keepKeys)
            ++keyKeepers;
        if (users++ == 0 && !installed())
            install(true);
    }

    // activating: a window whose activation was just asked for, which the kept keys wait for.
    void release(bool keepKeys, QWidget *activating = nullptr)
    {
        if (!onGuiThread() || users <= 0)
            return;
        if (activating)
            this->activating = activating;
        if (keepKeys && keyKeepers > 0)
            --keyKeepers;
        if (--users > 0)
            return;
        if (keptKeys.isEmpty()) {
            install(false);
            return;
        }
        // Given back from the event loop, so that the caller finishes with the state it worked
        // on; keys typed until then join the queue behind the kept ones.
        if (!deliveryPosted) {
            deliveryPosted = true;
            activationWait.start();
            QMetaObject::invokeMethod(
                this, [this] { deliverKeptKeys(); }, Qt::QueuedConnection);
        }
    }

    bool active() const { return users > 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool isKey
            = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Shortcut;
        if (isKey && (keyKeepers > 0 || deliveryPosted)) {
            if (!belongsToProgressDialog(watched)) {
                keptKeys.hold(watched, event);
                return true;
            }
            // The dialog takes the keyboard once it shows, but only its Escape is meant for it:
            // a second Ctrl+Z typed during a long undo, or text typed ahead, is for the window
            // under it, which has the focus again once the operation is over.
            if (typedPastTheDialog(event)) {
                keptKeys.holdForFocus(event);
                return true;
            }
        }
        if (users <= 0)
            return false;
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
            return !belongsToProgressDialog(watched);
        case QEvent::Close:
            if (isTopLevel(watched) && !belongsToProgressDialog(watched)) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    static bool isTopLevel(QObject *object)
    {
        if (object->isWidgetType())
            return static_cast<QWidget *>(object)->isWindow();
        return object->isWindowType();
    }

    static bool typedPastTheDialog(const QEvent *event)
    {
        const QEvent::Type type = event->type();
        return (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            && static_cast<const QKeyEvent *>(event)->key() != Qt::Key_Escape;
    }

    // The dialog's Cancel must stay usable, or a job could never be stopped.
    static bool belongsToProgressDialog(QObject *object)
    {
        // A shortcut's event goes to the QShortcut itself, a plain object its widget owns: the
        // dialog's Escape is one.
        while (object && !object->isWidgetType() && !object->isWindowType())
            object = object->parent();
        if (!object)
            return false;
        if (object->isWidgetType())
            return qobject_cast<ProgressDialog *>(static_cast<QWidget *>(object)->window());
        if (object->isWindowType()) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (window->windowHandle() == object)
                    return qobject_cast<ProgressDialog *>(window) != nullptr;
            }
        }
        return false;
    }

    bool installed() const { return filterInstalled; }

    // Only the GUI thread's gates take the user's input: a worker may save a table model of its
    // own, whose gate has no input to keep, and the filter's counts are the GUI thread's alone.
    static bool onGuiThread()
    {
        const QCoreApplication *app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }

    void install(bool on)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || on == filterInstalled)
            return;
        filterInstalled = on;
        if (on)
            app->installEventFilter(this);
        else
            app->removeEventFilter(this);
    }

    void deliverKeptKeys()
    {
        // The operation's end asked for its window to be active again, and the platform answers
        // that later: keys given back before would miss the window's shortcuts.
        if (!keptKeys.isEmpty() && activating && activating->isVisible()
            && !activating->isActiveWindow() && activationWait.elapsed() < maxActivationWaitMs) {
            QTimer::singleShot(activationPollMs, this, [this] { deliverKeptKeys(); });
            return;
        }
        deliveryPosted = false;
        activating = nullptr;
        if (users == 0)
            install(false);
        // A key given back may start another blocking job: the rest is then kept by it in turn,
        // behind what it keeps, since each one goes through this filter again.
        keptKeys.giveBack();
    }

    static constexpr int maxActivationWaitMs = 1000;
    static constexpr int activationPollMs = 10;

    int users = 0;
    int keyKeepers = 0;
    QElapsedTimer activationWait;
    QPointer<QWidget> activating;
    bool filterInstalled = false;
    bool deliveryPosted = false;
    HeldInput keptKeys;
};

} // namespace

JobGate::JobGate(QObject *parent)
    : QObject(parent)
{ }

JobGate::~JobGate()
{
    // A gate destroyed while shut (its document died inside a job) must not leave the whole
    // application deaf.
    if (filterHeldByScopes)
        InputBlocker::instance().release(false);
    if (inputHeld)
        InputBlocker::instance().release(true);
}

JobGate::Scope::Scope(JobGate &gate)
{
    if (QThread::currentThread() != gate.thread())
        return;
    this->gate = &gate;
    gate.enter();
}

JobGate::Scope::~Scope()
{
    if (gate)
        gate->leave();
}

void JobGate::enter()
{
    if (depth++ == 0) {
        placeholderServed = false;
        filterHeldByScopes = true;
        InputBlocker::instance().acquire(false);
    }
}

void JobGate::leave()
{
    if (depth <= 0 || --depth > 0)
        return;
    if (filterHeldByScopes) {
        filterHeldByScopes = false;
        InputBlocker::instance().release(false);
    }
    const bool served = placeholderServed;
    placeholderServed = false;
    Q_EMIT gateOpenedSignal(served);
    // Work deferred by one reopening runs now; work it defers again waits for the next one.
    QList<Deferred> pending;
    pending.swap(deferred);
    for (Deferred &item : pending) {
        if (item.context && item.work)
            item.work();
        if (isActive()) {
            // A deferred piece started another job; the rest waits for that one to end.
            const qsizetype done = &item - pending.data() + 1;
            deferred = pending.mid(done) + deferred;
            return;
        }
    }
}

void JobGate::holdInput()
{
    if (inputHeld)
        return;
    inputHeld = true;
    InputBlocker::instance().acquire(true);
}

void JobGate::releaseInput(QWidget *activating)
{
    if (!inputHeld)
        return;
    inputHeld = false;
    InputBlocker::instance().release(true, activating);
}

void JobGate::runWhenOpen(QObject *context, std::function<void()> work)
{
    if (!work)
        return;
    if (!isActive()) {
        if (context)
            work();
        return;
    }
    deferred.append(Deferred { QPointer<QObject>(context), std::move(work) });
}

bool JobGate::postponeDeletion(QObject *owner, const QEvent *event)
{
    if (!owner || !event || event->type() != QEvent::DeferredDelete || !isActive())
        return false;
    runWhenOpen(owner, [owner] { owner->deleteLater(); });
    return true;
}

bool JobGate::isInputBlocked()
{
    return InputBlocker::instance().active();
}
