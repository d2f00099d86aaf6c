#pragma once

#include <QMetaType>

// A step on the grid: the main cell moving, a scroll request, a data edge to look for.
enum class Direction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

Q_DECLARE_METATYPE(Direction)
