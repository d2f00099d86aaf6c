#include "recovery/recoveryinputblocker.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace {

enum class Treatment { Pass, Hold, Swallow };

// User input is held for later; the rest of what a task must keep away (a window closing or
// losing the focus under it, a quit, a drop whose drag is over by the time it could be given)
// is swallowed. A shortcut override only asks the focus widget whether it wants the key: the
// key itself, or the shortcut it triggers, is held.
Treatment treatmentOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return Treatment::Hold;
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::Quit:
    case QEvent::ShortcutOverride:
    case QEvent::Drop:
        return Treatment::Swallow;
    default:
        return Treatment::Pass;
    }
}

// Whether the event goes to the widget, its native window or anything inside it.
bool isAimedAt(QObject *watched, QWidget *widget)
{
    if (!widget)
        return false;
    if (watched == widget || watched == widget->windowHandle())
        return true;
    QWidget *target = qobject_cast<QWidget *>(watched);
    return target && widget->isAncestorOf(target);
}

} // namespace

RecoveryInputBlocker::RecoveryInputBlocker(QWidget *allowed, QObject *parent)
    : QObject(parent)
    , allowed(allowed)
{ }

RecoveryInputBlocker::~RecoveryInputBlocker() = default;

bool RecoveryInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // Popups close themselves when they lose the pointer; they must be able to.
        if (const auto *widget = qobject_cast<QWidget *>(watched);
            widget && widget->windowType() == Qt::Popup)
            return false;
        if (const auto *window = qobject_cast<QWindow *>(watched);
            window && window->type() == Qt::Popup)
            return false;
    }
    const Treatment treatment = treatmentOf(event->type());
    if (treatment == Treatment::Pass)
        return false;
    if (isAimedAt(watched, allowed))
        return false;
    if (isAimedAt(watched, QApplication::activeModalWidget()))
        return false;
    if (treatment == Treatment::Hold)
        held.hold(watched, event);
    return true;
}

void RecoveryInputBlocker::release()
{
    allowed = nullptr;
    if (held.isEmpty()) {
        qApp->removeEventFilter(this);
        deleteLater();
        return;
    }
    QMetaObject::invokeMethod(this, &RecoveryInputBlocker::deliverHeld, Qt::QueuedConnection);
}

void RecoveryInputBlocker::deliverHeld()
{
    qApp->removeEventFilter(this);
    // Delivering can start another task, whose own blocker then holds the rest in turn.
    held.giveBack();
    deleteLater();
}
