#pragma once

#include <QMetaType>

// The size of a selection as the status bar and the selection tools count it.
struct RangeSize
{
    int cellCount = 0;
    int wholeRowCount = 0;
    int wholeColumnCount = 0;
    int rowCount = 0;
    int columnCount = 0;

    bool operator==(const RangeSize &other) const = default;
};

Q_DECLARE_METATYPE(RangeSize)
