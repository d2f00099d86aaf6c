/*
 * Parses one cell at a time and keeps its decoding buffer in a member that read overwrites, so a
 * reader must not be used by two threads at once.
 */
#include "analysis/cellnumberreader.h"

#include "core/utilities_numbers.h"
#include "table/document/tabledata.h"

#include <limits>

CellNumberReader::CellNumberReader(const TableData &data, char decimalPoint, char groupSeparator)
    : data(data)
    , ascii(data.asciiTransparent())
    , decimal(decimalPoint)
    , group(groupSeparator)
{ }

void CellNumberReader::numberCharacters(NumberFormatType format, char &decimal, char &group)
{
    const bool commaDecimal = format != DOT_DECIMAL;
    decimal = commaDecimal ? ',' : '.';
    group = commaDecimal ? '.' : ',';
}

double CellNumberReader::read(std::string_view bytes)
{
    if (bytes.empty())
        return std::numeric_limits<double>::quiet_NaN();
    if (ascii && Utilities::isAscii(bytes))
        return Utilities::parseNumberChars(bytes, true, decimal, group);
    data.decodeBytesInto(bytes, text);
    // Bytes that are not empty may still decode to no text, so emptiness is checked again before
    // parsing.
    if (text.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return Utilities::parseNumberChars(QStringView(text), true, char16_t(decimal), char16_t(group));
}
