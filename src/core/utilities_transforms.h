#pragma once

#include "core/settingenums.h"

#include <QString>
#include <QStringList>

// Cell text transforms of the table view's text commands. Indexes and lengths count UTF-16
// code units. All functions are reentrant.
namespace Utilities {

// The words of a text: split at lower-to-upper case steps and at ' ', '-', ',', '/' and '_',
// keeping empty words. Each word is lower case with its first character upper case, except
// the minor words ("a", "of", "the", ...) that are neither first nor last.
QStringList splitIntoWords(const QString &text);

QString toTitleCase(const QString &text);
QString toUpperCamelCase(const QString &text);
QString toLowerCamelCase(const QString &text);
QString toUpperSnakeCase(const QString &text);
QString toLowerSnakeCase(const QString &text);
QString toAcronym(const QString &text);

// A negative n drops -n characters from the other end.
QString keepLeftPart(const QString &text, int n);
QString keepRightPart(const QString &text, int n);
// A negative start counts from the end unless it lies at or before the first character; a
// negative count takes the characters before the start.
QString keepMiddlePart(const QString &text, int start, int count);

// Runs of spaces collapsed to one, white space removed at both ends.
QString trimCellText(const QString &text);

// A new UUID from the system's secure random source: version 4 (random) or version 7
// (48-bit Unix milliseconds, then random bits), 36 characters, 38 with braces.
QString generateUuidText(bool withBraces, bool upperCase, UuidType kind);

} // namespace Utilities
