#include "platform/platformwindow.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace PlatformWindow {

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

} // namespace PlatformWindow
