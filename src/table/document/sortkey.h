#pragma once

#include "core/sortkeytypes.h"

#include <QMetaType>

// A sort request, and what a model remembers of the last sort on each axis. Order 2 and axis 3
// are the "nothing sorted" values the two enums do not name.
struct SortKey
{
    static constexpr SortType noOrder = SortType(2);
    static constexpr Axis noAxis = Axis(3);

    SortType order = noOrder;
    Axis axis = noAxis;
    int index = -1;

    bool operator==(const SortKey &other) const = default;
};

Q_DECLARE_METATYPE(SortKey)
