#pragma once

#include <QRegularExpression>
#include <QString>

// The patterns that several highlighters share, compiled with no options and matched against
// one line at a time.
namespace HighlightPatterns {

// The word standing alone between word boundaries.
QRegularExpression word(const QString &word);
// A run of digits, points and apostrophes, optionally after "0b" or "0x", between word
// boundaries; a hex digit A to F breaks the match on purpose, as the colouring is kept simple.
QRegularExpression number();
// A double-quoted text on one line, without escapes.
QRegularExpression doubleQuotedString();
// A single-quoted text on one line, without escapes.
QRegularExpression singleQuotedString();

} // namespace HighlightPatterns
