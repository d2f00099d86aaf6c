#pragma once

#include <QRect>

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

// Raises and activates the window, taking the foreground from the window that has it where the
// platform needs that; a window system that refuses the activation is accepted.
void forceForeground(QWidget *window);
// How many times forceForeground ran, and for which window last: tests cannot see the focus.
int forceForegroundCount();
QWidget *lastForcedForeground();

} // namespace PlatformWindow
