#pragma once

#include "core/settingenums.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Value lists typed into fill prompts and the texts that fill operations write into cells.
// All functions are reentrant.
namespace Utilities {

// A series text read once. Two numbers 'start step' give an arithmetic series: integers added
// up in 64 bits, else decimals written in fixed notation with as many decimals as the start and
// step texts have, trailing zeros removed. Any other text is a list of words and of values in
// double quotes (\" is a literal quote).
struct SeriesSpec
{
    enum Kind { Integer, Decimal, List };
    Kind kind = List;
    qint64 start = 0;
    qint64 step = 0;
    double startValue = 0;
    double stepValue = 0;
    int decimals = 0;
    QStringList items;

    // The k-th value (from 0); empty past the end of a list.
    QString valueAt(qint64 k) const;
};
SeriesSpec parseSeries(const QString &text);
// At most count values of the series.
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

// The shortest text that reads back as the same value.
QString shortestNumberText(double value);
// The value rounded to the significant digits and written without an exponent, trailing
// zeros removed ('123456.7' with 5 digits is '123460').
QString significantFixedText(double value, int digits);
// The value with that many decimals, trailing zeros and a trailing point removed.
QString fixedTrimmedText(double value, int decimals);

// '.CSV' -> 'csv', ' .Tsv ' -> 'tsv', '..gz' -> '.gz'.
QString normalizeExtension(const QString &text);

} // namespace Utilities
