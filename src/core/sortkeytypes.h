#pragma once

#include <QMetaType>

// The axis and the order of a sort key.
enum class Axis : int { Row = 0, Column = 1, Both = 2 };
enum class SortType : int { Ascending = 0, Descending = 1 };

Q_DECLARE_METATYPE(Axis)
Q_DECLARE_METATYPE(SortType)
