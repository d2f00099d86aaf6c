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

} // namespace PlatformWindow
