#include "table/document/jobgate.h"

#include "ui/progressdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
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

    void acquire()
    {
        if (users++ == 0 && QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }

    void release()
    {
        if (users <= 0)
            return;
        if (--users == 0 && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool active() const { return users > 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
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

    // The dialog's Cancel must stay usable, or a job could never be stopped.
    static bool belongsToProgressDialog(QObject *object)
    {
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

    int users = 0;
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
        InputBlocker::instance().release();
    if (inputHeld)
        InputBlocker::instance().release();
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
        InputBlocker::instance().acquire();
    }
}

void JobGate::leave()
{
    if (depth <= 0 || --depth > 0)
        return;
    if (filterHeldByScopes) {
        filterHeldByScopes = false;
        InputBlocker::instance().release();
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
    InputBlocker::instance().acquire();
}

void JobGate::releaseInput()
{
    if (!inputHeld)
        return;
    inputHeld = false;
    InputBlocker::instance().release();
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
