#pragma once

#include "core/settingenums.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cmath>
#include <string_view>

// Reading and writing number texts, the number-text conversions of the cell commands, value
// kinds and small statistics. Everything here is reentrant; locales, patterns and tables are
// built once and only read afterwards.
namespace Utilities {

// Value-kind flags, ORed together over the texts of a column.
enum ValueTypeFlag : unsigned { NumericValue = 1, DateValue = 2, StringValue = 4 };

// Reads a whole number text in one pass without allocating: an optional sign, with
// allowCurrency one of $ £ ¥ € before the number (or € after it), digits with thousands
// separators in blocks of three before the decimal character, and an exponent (its value
// capped at 10,000). NaN when the text is no number. bytes is NUL-terminated UTF-8.
double parseNumberChars(const char *bytes, bool allowCurrency, char decimal, char thousands);
// The same reading over UTF-16, for callers that hold a QString and must not convert it.
double parseNumberChars(QStringView text, bool allowCurrency, char16_t decimal, char16_t thousands);

// The same reading over bytes of a given length, which need no terminating NUL.
double parseNumberChars(std::string_view bytes, bool allowCurrency, char decimal, char thousands);

// Trims the text and tries dot decimal, comma decimal, then both again without blanks.
double parseNumber(QStringView text, bool allowCurrency);
// The same over ASCII bytes, which read as the text they widen to.
double parseNumberAscii(std::string_view bytes, bool allowCurrency);
// Whether a text whose first character after its leading white space is c can read as a
// number at all (a sign, a digit, a decimal character or a currency symbol): parseNumber
// gives NaN for every text this answers false for, so a caller can pass over a cell on its
// first byte, without decoding it.
bool numberMayStartWith(char32_t c);

// An optional sign, digits, and optionally a point with digits after it, at most 64
// characters: the form that std::from_chars reads exactly as QString::toDouble does. False,
// value untouched, for any other text.
bool parsePlainDecimal(std::string_view text, double &value);
// True when no byte is above 0x7F.
bool isAscii(std::string_view bytes);

// German (Germany) when the characters are ',' and '.', English (United States) otherwise.
QString doubleToLocaleString(double value, bool withThousands, QChar decimal, QChar thousands);
QString intToLocaleString(int value, bool withThousands, QChar decimal, QChar thousands);
// Thousands separators for DOT_DECIMAL and COMMA_DECIMAL, plain digits for any other value.
QString formatInteger(qint64 value, NumberFormatType format);
// The count a translation's plural form is chosen by: the count itself where it fits an int,
// else a number with the same last six digits, which is all a language's plural rules read.
int pluralCount(qint64 count);

// Switches a number text between dot and comma decimal; empty when nothing changes or the
// text is no number in the source notation.
QString convertNumberFormatText(const QString &text, NumberFormatType from);
// Sets the count of decimals in the system locale's notation, rounding half up on the
// written digits; texts that are no number come back unchanged.
QString setDecimalPlaces(const QString &text, int count);
QString setDecimalPlaces(const QString &text, int count, const QLocale &locale);
QString removeLeadingZeros(const QString &text);
QString zeroFill(const QString &text, int width);

void accumulateValueTypeFlags(unsigned &flags, const QString &text);
QString valueTypeFlagsToString(unsigned flags);

// sortedValues ascending; percent is clamped to 0 … 100.
double percentile(const QList<double> &sortedValues, int percent);
// The population variance; 0 for no values.
double variance(const QList<double> &values, double mean);

// 0 equal, 1 a < b, 2 otherwise (NaN included).
int compareDoubles(double a, double b);
// Both texts in the form "+1.5E+2"; 0 equal, 1 a < b, 2 a > b.
int compareScientificTexts(QStringView a, QStringView b);

// out is the named capture as an int (0 when it is none), or INT_MIN with false when the
// capture did not take part in the match.
bool capturedInt(const QString &pattern, const QString &text, const QString &name, int &out);

} // namespace Utilities
