#pragma once

#include "core/settingenums.h"

#include <QString>

#include <string_view>

class TableData;

// Turns a cell's bytes into a number the way an analysis request reads them: currency
// symbols allowed, with the table's decimal and group characters; NaN when the text is none.
// ASCII cells of an ASCII-compatible encoding are read straight from their bytes, so a column
// of plain numbers allocates nothing per cell.
class CellNumberReader
{
public:
    CellNumberReader(const TableData &data, char decimalPoint, char groupSeparator);

    // The decimal and group characters of a table's number format: "." and "," for
    // DOT_DECIMAL, "," and "." for any other value.
    static void numberCharacters(NumberFormatType format, char &decimal, char &group);

    double read(std::string_view bytes);

private:
    const TableData &data;
    bool ascii;
    char decimal;
    char group;
    QString text;
};
