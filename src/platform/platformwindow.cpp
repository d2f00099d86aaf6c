/*
 * Works out where a window lies once it is back to normal, and brings windows to the front.
 * minimizedRestoreRect collects the native placement, the monitor and Qt's screens, and leaves the
 * arithmetic to restoredRectFromPlacement, which works on plain values and needs no live window.
 * forceForeground records its call in two variables of this file before it acts, and the last two
 * functions read them back.
 */
#include "platform/platformwindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace PlatformWindow {

namespace {
int forcedCount = 0;
// A QPointer turns null when its widget is destroyed, so lastForcedForeground() does not return a
// dangling pointer.
QPointer<QWidget> lastForced;
} // namespace

Placement windowPlacement(const QWidget *window)
{
    Placement placement;
    if (!window)
        return placement;
    placement.normalRect = window->normalGeometry();
    if (!placement.normalRect.isValid())
        placement.normalRect = window->geometry();
    placement.maximized = window->windowState().testFlag(Qt::WindowMaximized);
#ifdef Q_OS_WIN
    // internalWinId() does not create a native window, unlike winId(), so asking for the placement
    // leaves the widget as it was.
    if (window->internalWinId()) {
        WINDOWPLACEMENT native {};
        native.length = sizeof(native);
        if (GetWindowPlacement(reinterpret_cast<HWND>(window->internalWinId()), &native)) {
            const RECT &r = native.rcNormalPosition;
            placement.normalRect = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
            // A minimised window reports SW_SHOWMINIMIZED whatever it was before; the flag tells
            // whether it goes back to maximised.
            placement.maximized = native.showCmd == SW_SHOWMAXIMIZED
                || (native.showCmd == SW_SHOWMINIMIZED
                    && (native.flags & WPF_RESTORETOMAXIMIZED) != 0);
        }
    }
#endif
    return placement;
}

std::optional<PlacedRect> restoredRectFromPlacement(const NativePlacement &placement,
                                                    const QList<ScreenGeometry> &screens)
{
    NativeRect normal = placement.normal;
    const NativeRect &monitor = placement.monitor;
    if (placement.restoresToMaximized) {
        normal = placement.workArea;
    } else if (!placement.toolWindow) {
        // With a 40 pixel taskbar along the top of a monitor at 0, the work area starts at 40, so
        // a placement top of 100 means 140 on the screen.
        const int dx = placement.workArea.left - monitor.left;
        const int dy = placement.workArea.top - monitor.top;
        normal = { normal.left + dx, normal.top + dy, normal.right + dx, normal.bottom + dy };
    }
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenGeometry &screen = screens.at(i);
        // The corners are compared unscaled; below, the offset within the monitor and the size are
        // what the ratio divides.
        if (screen.geometry.topLeft() != QPoint(monitor.left, monitor.top))
            continue;
        // A ratio of zero or less counts as 1, which keeps the division defined.
        const qreal ratio = screen.devicePixelRatio > 0 ? screen.devicePixelRatio : 1;
        // std::round takes halves away from zero.
        const auto scaled = [ratio](int value) { return int(std::round(value / ratio)); };
        // For a monitor at left 1920 with ratio 1.5, a native left of 2070 is 150 pixels in, which
        // scales to 100 and gives x = 2020. A native width of 1200 becomes 800.
        const QPoint topLeft = screen.geometry.topLeft()
            + QPoint(scaled(normal.left - monitor.left), scaled(normal.top - monitor.top));
        const QSize size(scaled(normal.right - normal.left), scaled(normal.bottom - normal.top));
        return PlacedRect { QRect(topLeft, size), i };
    }
    return std::nullopt;
}

std::optional<RestoreRect> minimizedRestoreRect(QWidget *topLevel)
{
#ifdef Q_OS_WIN
    if (!topLevel || !topLevel->internalWinId())
        return std::nullopt;
    // The handle may belong to a child window, while the minimised state and the placement are
    // those of its root.
    const HWND root = GetAncestor(reinterpret_cast<HWND>(topLevel->internalWinId()), GA_ROOT);
    if (!root || !IsIconic(root))
        return std::nullopt;
    WINDOWPLACEMENT native {};
    native.length = sizeof(native);
    MONITORINFO monitorInfo {};
    monitorInfo.cbSize = sizeof(monitorInfo);
    if (!GetWindowPlacement(root, &native)
        || !GetMonitorInfoW(MonitorFromWindow(root, MONITOR_DEFAULTTONEAREST), &monitorInfo))
        return std::nullopt;
    const auto toNative = [](const RECT &r) {
        return NativeRect { r.left, r.top, r.right, r.bottom };
    };
    NativePlacement placement;
    placement.normal = toNative(native.rcNormalPosition);
    placement.restoresToMaximized = (native.flags & WPF_RESTORETOMAXIMIZED) != 0;
    placement.toolWindow = (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    placement.monitor = toNative(monitorInfo.rcMonitor);
    placement.workArea = toNative(monitorInfo.rcWork);
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Filled in the order of screens, because the screenIndex that comes back is used to index
    // that list.
    QList<ScreenGeometry> geometries;
    for (const QScreen *screen : screens)
        geometries.append({ screen->geometry(), screen->devicePixelRatio() });
    const std::optional<PlacedRect> placed = restoredRectFromPlacement(placement, geometries);
    if (!placed)
        return std::nullopt;
    return RestoreRect { placed->rect, screens.at(placed->screenIndex) };
#else
    Q_UNUSED(topLevel);
    return std::nullopt;
#endif
}

void forceForeground(QWidget *window)
{
    if (!window)
        return;
    ++forcedCount;
    lastForced = window;
    window->raise();
    window->activateWindow();
#ifdef Q_OS_WIN
    // winId() creates the native window when there is none yet, so there is a handle to work on.
    if (const HWND handle = reinterpret_cast<HWND>(window->winId())) {
        const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
        const DWORD ownThread = GetCurrentThreadId();
        // Windows limits which threads may take the foreground. Sharing the input state of the
        // thread that has it lets the calls below succeed more often; the same flag undoes the
        // attachment at the end.
        const bool attach = foregroundThread != ownThread;
        if (attach)
            AttachThreadInput(foregroundThread, ownThread, TRUE);
        ShowWindow(handle, SW_SHOWNORMAL);
        // Going topmost and straight back lifts the window above the ordinary ones without keeping
        // it there; position and size are left alone.
        SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(handle, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        BringWindowToTop(handle);
        SetForegroundWindow(handle);
        SetActiveWindow(handle);
        SetFocus(handle);
        if (attach)
            AttachThreadInput(foregroundThread, ownThread, FALSE);
    }
#endif
    if (QWindow *native = window->windowHandle())
        native->requestActivate();
}

int forceForegroundCount()
{
    return forcedCount;
}

QWidget *lastForcedForeground()
{
    return lastForced;
}

} // namespace PlatformWindow
