#pragma once

#include <QString>

namespace Utilities {

// Literal text as a filter pattern: compiled, it gives text terms that reproduce the text
// (apart from white space at its ends, which compiling trims).
QString escapeFilterPattern(const QString &text);

} // namespace Utilities
