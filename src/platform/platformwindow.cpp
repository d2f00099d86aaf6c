#include "platform/platformwindow.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace PlatformWindow {

namespace {
int forcedCount = 0;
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
    if (window->internalWinId()) {
        WINDOWPLACEMENT native {};
        native.length = sizeof(native);
        if (GetWindowPlacement(reinterpret_cast<HWND>(window->internalWinId()), &native)) {
            const RECT &r = native.rcNormalPosition;
            placement.normalRect = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
            placement.maximized = native.showCmd == SW_SHOWMAXIMIZED
                || (native.showCmd == SW_SHOWMINIMIZED
                    && (native.flags & WPF_RESTORETOMAXIMIZED) != 0);
        }
    }
#endif
    return placement;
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
    if (const HWND handle = reinterpret_cast<HWND>(window->winId())) {
        const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
        const DWORD ownThread = GetCurrentThreadId();
        const bool attach = foregroundThread != ownThread;
        if (attach)
            AttachThreadInput(foregroundThread, ownThread, TRUE);
        ShowWindow(handle, SW_SHOWNORMAL);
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
