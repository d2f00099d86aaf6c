/*
 * Turns a cell's bytes into a finite double by one of two routes. ASCII bytes are trimmed and
 * parsed where they lie; others are decoded into a buffer kept between calls. Both routes settle
 * whether the trimmed cell is blank before parsing, so a caller can tell spaces from text although
 * both give NaN.
 */
#include "columntools/columntoolsnumberreader.h"

#include "core/utilities_numbers.h"
#include "table/document/tabledata.h"

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The ASCII characters QChar::isSpace answers true for.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

double finiteOrNaN(double value)
{
    return std::isfinite(value) ? value : notANumber;
}

} // namespace

// DOT_DECIMAL reads "1,234.5" with ',' as the group character; other formats swap the two
// characters.
ColumnToolsNumberReader::ColumnToolsNumberReader(const TableData &data, NumberFormatType format)
    : data(data)
    , ascii(data.asciiTransparent())
    , decimal(format == DOT_DECIMAL ? '.' : ',')
    , group(format == DOT_DECIMAL ? ',' : '.')
{ }

double ColumnToolsNumberReader::read(std::string_view bytes, bool &blank)
{
    if (ascii && Utilities::isAscii(bytes)) {
        std::size_t from = 0;
        std::size_t to = bytes.size();
        while (from < to && isAsciiSpace(bytes[from]))
            ++from;
        while (to > from && isAsciiSpace(bytes[to - 1]))
            --to;
        blank = from == to;
        if (blank)
            return notANumber;
        return finiteOrNaN(
            Utilities::parseNumberChars(bytes.substr(from, to - from), true, decimal, group));
    }
    // Each call overwrites the member buffer, so two threads cannot share a reader.
    data.decodeBytesInto(bytes, text);
    const QStringView trimmed = QStringView(text).trimmed();
    blank = trimmed.isEmpty();
    if (blank)
        return notANumber;
    return finiteOrNaN(
        Utilities::parseNumberChars(trimmed, true, char16_t(decimal), char16_t(group)));
}
