#pragma once

#include "core/range.h"

#include <QString>

// What a typed range list names: the ranges in visible indexes, the cell the selection is
// anchored at, and the text the prompt shows for it.
struct LauncherRangeParseResult
{
    bool ok = false;
    QString errorText;
    QString feedbackText;
    RangeVector ranges;
    // Until a range is parsed, the whole table with no type.
    Range mainCell;
};
