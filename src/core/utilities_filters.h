#pragma once

#include "core/range.h"

#include <QString>

namespace Utilities {

// Literal text as a filter pattern: compiled, it gives text terms that reproduce the text
// (apart from white space at its ends, which compiling trims).
QString escapeFilterPattern(const QString &text);

// Two filters share a location when they filter the same row or column, or, for any other
// kind of location, the same range. Locations are data indexes.
bool sameFilterLocation(const Range &a, const Range &b);

} // namespace Utilities
