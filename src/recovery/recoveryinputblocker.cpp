#include "recovery/recoveryinputblocker.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace {

bool isBlockable(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::Quit:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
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
    if (!isBlockable(event->type()))
        return false;
    if (isAimedAt(watched, allowed))
        return false;
    if (isAimedAt(watched, QApplication::activeModalWidget()))
        return false;
    return true;
}
