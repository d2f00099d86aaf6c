#pragma once

#include "core/settingenums.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Value lists typed into fill prompts and the texts that fill operations write into cells.
// All functions are reentrant.
namespace Utilities {

// Two numbers 'start step' give an arithmetic series (integers added up in 64 bits, else
// decimals with six significant digits); any other text is a list of words and of values in
// double quotes (\" is a literal quote). At most count values.
QStringList seriesValues(const QString &text, int count);
// The values padded to count and shown as '| a | b |  |'.
QString seriesPreviewText(const QString &text, int count);

// Reads '1-10, 20-30, 5' into merged (min, max) ranges and single values, and writes the
// normalised text to show back. ranges is appended to; values is emptied first. Without any
// range, no value gives the default range and one value v the range between 0 and v.
void parseDecimalRanges(std::vector<std::pair<double, double>> &ranges, std::vector<double> &values,
                        QString &shownText, const QString &text);
void parseIntegerRanges(std::vector<std::pair<int, int>> &ranges, std::vector<int> &values,
                        QString &shownText, const QString &text);

// Integers separated by commas and white space; other pieces are skipped.
bool parseIntList(const QString &text, std::vector<int> &values);

// \n and \t become a line feed and a tab; a doubled backslash stands for one backslash.
bool unescapeDelimiterText(const QString &text, QString &result);

// The text with its first number stepped, keeping a zero-filled width ('item 007' -> 'item 008').
// A '-' right after a letter is a hyphen, not a sign. A number beyond 64 bits, or a step that
// would take it there, leaves the text unchanged.
QString incrementFirstNumber(const QString &text, int step);

bool containsUuid(const QString &text);
// The first UUID replaced by a new one of the given kind, in the same case and braces.
QString replaceUuid(const QString &text, UuidType kind);

// '.CSV' -> 'csv', ' .Tsv ' -> 'tsv', '..gz' -> '.gz'.
QString normalizeExtension(const QString &text);

} // namespace Utilities
