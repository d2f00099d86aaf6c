#pragma once

#include "sql/filters/saveditem.h"

#include <QString>

// The name a saved item is shown under: its own name, else its file's base name, else its code
// on one line.
QString savedItemDisplayName(const SavedItem &item);
// Display names ignoring letter case, then file names ignoring letter case, so two items whose
// names differ only in case still keep one order.
bool savedItemLess(const SavedItem &a, const SavedItem &b);
