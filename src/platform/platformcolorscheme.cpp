/*
 * Judges the scheme by the lightness of the application palette unless an override is set. The
 * notifier filters the application's events; a theme or palette event, like a new override, ends
 * in check, which signals only when current() differs from the scheme last seen.
 */
#include "platform/platformcolorscheme.h"

#include <QColor>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QGuiApplication>
#include <QPalette>

#include <atomic>

namespace PlatformColorScheme {

namespace {

// 0 no override, 1 Light, 2 Dark: one atomic, so a test may set it while themes are read.
std::atomic<int> overrideState { 0 };

} // namespace

Scheme current()
{
    switch (overrideState.load()) {
    case 1:
        return Scheme::Light;
    case 2:
        return Scheme::Dark;
    default:
        break;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Scheme::Light;
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    // Lightness runs from 0 to 255, so 127 counts as dark and 128 as light.
    return window.lightness() < 128 ? Scheme::Dark : Scheme::Light;
}

bool isDark()
{
    return current() == Scheme::Dark;
}

void setTestOverride(std::optional<Scheme> scheme)
{
    overrideState.store(!scheme ? 0 : (*scheme == Scheme::Light ? 1 : 2));
    // The notifier lives on the GUI thread; the override may be set from any.
    if (ChangeNotifier *notifier = changeNotifier())
        QMetaObject::invokeMethod(notifier, &ChangeNotifier::check, Qt::QueuedConnection);
}

ChangeNotifier::ChangeNotifier()
    : lastSeen(current())
{
    // A filter on the application object sees the events of every object in its thread, so one
    // change may arrive many times.
    QCoreApplication::instance()->installEventFilter(this);
}

void ChangeNotifier::check()
{
    const Scheme now = current();
    if (now == lastSeen)
        return;
    // Stored before the signal, so a slot that leads back to check does not report twice.
    lastSeen = now;
    Q_EMIT schemeChanged();
}

bool ChangeNotifier::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ThemeChange || type == QEvent::PaletteChange
        || type == QEvent::ApplicationPaletteChange)
        check();
    return QObject::eventFilter(watched, event);
}

ChangeNotifier *changeNotifier()
{
    // The application owns the notifier; the QPointer turns null with it, and a later application
    // gets a new one. Only the GUI thread creates it.
    static QPointer<ChangeNotifier> notifier;
    QCoreApplication *app = QCoreApplication::instance();
    if (!notifier && qobject_cast<QGuiApplication *>(app)
        && QThread::currentThread() == app->thread()) {
        notifier = new ChangeNotifier;
        notifier->setParent(QCoreApplication::instance());
    }
    return notifier;
}

} // namespace PlatformColorScheme
