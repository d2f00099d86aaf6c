/*
 * Queues copies of events and later replays them in order, each to its stored receiver or to the
 * window focused at that moment. Keys take a different route from other events, chosen in
 * giveBackOne.
 */
#include "ui/heldinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

// Qt's own entry points for a key as the window system hands it over (the test library types
// through them too): a held key given back through them meets the shortcuts as a typed one does.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString &text,
                                    bool autorepeat, ushort count);
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString &text,
                                               bool autorepeat, ushort count);

namespace {

void giveBackOne(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        QCoreApplication::sendEvent(receiver, event);
        return;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    // A window gets its key through this entry point alone; sending the event as well would
    // deliver it twice.
    if (auto *window = qobject_cast<QWindow *>(receiver)) {
        qt_handleKeyEvent(window, type, key->key(), key->modifiers(), key->text(),
                          key->isAutoRepeat(), ushort(key->count()));
        return;
    }
    // A press reported as taken ends here. Releases and the other presses go on to sendEvent.
    if (type == QEvent::KeyPress
        && qt_sendShortcutOverrideEvent(receiver, key->timestamp(), key->key(), key->modifiers(),
                                        key->text(), key->isAutoRepeat(), ushort(key->count())))
        return;
    QCoreApplication::sendEvent(receiver, event);
}

} // namespace

HeldInput::HeldInput() = default;
// Defined where QEvent is a complete type, which unique_ptr needs to delete it.
HeldInput::~HeldInput() = default;

void HeldInput::hold(QObject *receiver, const QEvent *event)
{
    // The caller keeps its own event; the queue owns the clone.
    events.push_back({ receiver, std::unique_ptr<QEvent>(event->clone()) });
}

void HeldInput::holdForFocus(const QEvent *event)
{
    events.push_back({ nullptr, std::unique_ptr<QEvent>(event->clone()), true });
}

void HeldInput::giveBack()
{
    std::vector<Held> taken = std::exchange(events, {});
    for (Held &item : taken) {
        // Looked up for each event, so one that moves the focus redirects those after it. Without
        // a receiver the event is dropped.
        QObject *receiver = item.toFocus ? QGuiApplication::focusWindow() : item.receiver.data();
        if (receiver)
            giveBackOne(receiver, item.event.get());
    }
}
