#pragma once

#include <QColor>
#include <QIcon>

// The placement buttons of the panels that can live in a window of their own. Both are 24 x 24
// on a transparent background; an invalid colour draws in black.

// An arrow into a box: the panel goes back into the main window.
QIcon makeDockIcon(const QColor &color);
// An arrow out of a box: the panel moves into a window of its own.
QIcon makeUndockIcon(const QColor &color);
