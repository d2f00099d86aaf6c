#pragma once

#include "core/settingenums.h"

#include <QString>

#include <string_view>

class TableData;

// Reads a cell's bytes as the column tools read numbers: decoded with the table's own
// encoding, trimmed, then parsed with currency symbols allowed and the table's decimal and
// group characters. NaN for an empty, non-numeric or infinite cell. ASCII cells of an
// ASCII-compatible encoding are read from their bytes, so a column of plain numbers
// allocates nothing per cell. One reader serves one thread.
class ColumnToolsNumberReader
{
public:
    ColumnToolsNumberReader(const TableData &data, NumberFormatType format);

    // The finite number the cell holds, else NaN; blank sets whether the trimmed cell was
    // empty.
    double read(std::string_view bytes, bool &blank);

private:
    const TableData &data;
    bool ascii;
    char decimal;
    char group;
    QString text;
};
