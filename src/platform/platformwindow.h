#pragma once

#include <QList>
#include <QRect>

#include <optional>

class QScreen;
class QWidget;

// Where a top-level window lies when it is neither maximised nor minimised, and whether it
// returns to the maximised state.
namespace PlatformWindow {

struct Placement
{
    QRect normalRect;
    bool maximized = false;
};

// On Windows the placement the desktop keeps; elsewhere the widget's normal geometry and its
// window state, where a minimised window that was maximised before counts as maximised.
Placement windowPlacement(const QWidget *window);

// The rectangle a minimised top-level window gets back when it is restored, in Qt's global
// coordinates, with the screen it will be on. Only Windows keeps that for a minimised window
// (elsewhere nothing, and the window's normal geometry serves).
struct RestoreRect
{
    QRect rect;
    QScreen *screen = nullptr;
};
std::optional<RestoreRect> minimizedRestoreRect(QWidget *topLevel);

// A native window placement as Windows reports it, in physical pixels; right and bottom are
// exclusive, as in the native rectangles.
struct NativeRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
struct NativePlacement
{
    NativeRect normal;
    bool restoresToMaximized = false;
    bool toolWindow = false;
    NativeRect monitor;
    NativeRect workArea;
};
// A screen as Qt sees it: its geometry in device-independent pixels and its pixel ratio.
struct ScreenGeometry
{
    QRect geometry;
    qreal devicePixelRatio = 1;
};
struct PlacedRect
{
    QRect rect;
    int screenIndex = -1;
};
// Where the placement puts the window, in Qt's coordinates on the screen whose top-left corner
// is the monitor's; nothing when no screen has that corner. Placement positions of windows
// other than tool windows count from the work area, so they are shifted by its offset; one that
// restores to maximised fills the work area. Each scaled value rounds half away from zero.
std::optional<PlacedRect> restoredRectFromPlacement(const NativePlacement &placement,
                                                    const QList<ScreenGeometry> &screens);

// Raises and activates the window, taking the foreground from the window that has it where the
// platform needs that; a window system that refuses the activation is accepted.
void forceForeground(QWidget *window);
// How many times forceForeground ran, and for which window last: tests cannot see the focus.
int forceForegroundCount();
QWidget *lastForcedForeground();

} // namespace PlatformWindow
