/*
 * Swallows the user's input for the whole program through an event filter on the application
 * object, which sees events before their receivers do. The filter goes in with construction and
 * out with destruction, so the block lasts exactly as long as the object.
 */
#include "analysis/userinputblocker.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

UserInputBlocker::UserInputBlocker(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

UserInputBlocker::~UserInputBlocker()
{
    // When the blocker outlives the application object, instance() is null and no filter is left
    // to remove.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void UserInputBlocker::setAllowedWidget(QWidget *widget)
{
    allowed = widget;
}

bool UserInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    // The program's own closes (a table closed through its view) still go through.
    const bool close = event->type() == QEvent::Close;
    if (!isUserInput(event->type()) || (close && !event->spontaneous()))
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // A deleted widget turns this QPointer null, and from then on input is blocked everywhere.
    if (allowed && widget && (widget == allowed || allowed->isAncestorOf(widget)))
        return QObject::eventFilter(watched, event);
    // Input also arrives at the window objects beneath the widgets; it passes here and is judged
    // again once Qt hands it to a widget.
    if (!widget && !close)
        return QObject::eventFilter(watched, event);
    // An accepted close event would let Qt close the window although the filter consumed it.
    event->ignore();
    return true;
}
