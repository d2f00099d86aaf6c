#include "platform/platformcolorscheme.h"

#include <QColor>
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
    return window.lightness() < 128 ? Scheme::Dark : Scheme::Light;
}

bool isDark()
{
    return current() == Scheme::Dark;
}

void setTestOverride(std::optional<Scheme> scheme)
{
    overrideState.store(!scheme ? 0 : (*scheme == Scheme::Light ? 1 : 2));
}

} // namespace PlatformColorScheme
