/*
 * Keeps the proxies of one window application-wide and those of the other windows window-wide.
 * follow() registers a window and ties a proxy to windowChangedSignal; the event filter notices
 * when a registered window is activated, and setWindow() then emits the signal on which each
 * followed proxy sets its context anew.
 */
#include "commands/globalshortcutwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

GlobalShortcutWindow::GlobalShortcutWindow(QObject *parent)
    : QObject(parent)
{ }

GlobalShortcutWindow *GlobalShortcutWindow::instance()
{
    static QPointer<GlobalShortcutWindow> tracker;
    if (!tracker)
        tracker = new GlobalShortcutWindow(QCoreApplication::instance());
    return tracker;
}

void GlobalShortcutWindow::follow(QWidget *window, QAction *proxy)
{
    watch(window);
    if (!current || window->isActiveWindow())
        setWindow(window);
    const auto apply = [proxy, window](QWidget *holder) {
        proxy->setShortcutContext(holder == window ? Qt::ApplicationShortcut : Qt::WindowShortcut);
    };
    // The connection below does not exist yet when setWindow() emits above, so the new proxy needs
    // this direct call.
    apply(current);
    connect(this, &GlobalShortcutWindow::windowChangedSignal, proxy, apply);
}

QWidget *GlobalShortcutWindow::window() const
{
    return current;
}

bool GlobalShortcutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        setWindow(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

void GlobalShortcutWindow::watch(QWidget *window)
{
    if (watched.contains(window))
        return;
    watched.insert(window);
    window->installEventFilter(this);
    // Without the removal, a later window at the same address would pass for watched and get no
    // filter.
    connect(window, &QObject::destroyed, this, [this](QObject *gone) { watched.remove(gone); });
}

void GlobalShortcutWindow::setWindow(QWidget *window)
{
    if (current == window)
        return;
    // A destroyed window leaves this null without a signal, until another is registered or
    // activated.
    current = window;
    Q_EMIT windowChangedSignal(window);
}
