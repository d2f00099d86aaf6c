#pragma once

#include "core/direction.h"
#include "core/fileparams.h"
#include "core/sortkeytypes.h"

#include <QString>
#include <QStringList>

// The operation words a script batch may hold, in their documented order.
const QStringList &scriptOperationWords();
// Whether the word (trimmed by the caller) is one of them, letter case included.
bool isSupportedScriptOperation(const QString &op);

// The word tables of a script payload. Each reader trims the text; a word it does not know
// gives the value past the enumeration's last one (Axis 3, Direction 4, SortType 2) or its
// parser's "none" value (NO_LINE_ENDING, NO_STANDARD, NO_ENCODING).
Axis scriptAxisFromText(const QString &text);
Direction scriptDirectionFromText(const QString &text);
SortType scriptSortOrderFromText(const QString &text);
// No word gives the record separator.
LineEndingType scriptLineEndingFromText(const QString &text);
ParsingStandard scriptParsingStandardFromText(const QString &text);
EncodingType scriptEncodingFromText(const QString &text);

inline constexpr Axis unknownScriptAxis = static_cast<Axis>(3);
inline constexpr Direction unknownScriptDirection = static_cast<Direction>(4);
inline constexpr SortType unknownScriptSortOrder = static_cast<SortType>(2);
