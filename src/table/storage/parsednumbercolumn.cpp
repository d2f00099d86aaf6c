#include "table/storage/parsednumbercolumn.h"

#include "core/prefaultedmemory.h"
#include "core/utilities_numbers.h"

#include <algorithm>

bool ParsedNumberColumn::readHeldNumber(std::string_view bytes, double &value)
{
    // The sort keys read "0" followed by a digit as a text; a point after it keeps a number.
    if (bytes.size() > maxHeldLength || (bytes.size() > 1 && bytes[0] == '0' && bytes[1] != '.'))
        return false;
    return Utilities::parsePlainDecimal(bytes, value);
}

ParsedNumberColumn::ParsedNumberColumn(int rawCol, int rows, quint64 version)
    : column(rawCol)
    , rows(std::max(rows, 0))
    , contents(version)
    , held((std::size_t(this->rows) + 63) / 64, 0)
{
    // The recording threads would otherwise take the faults of a fresh array one page at a
    // time, all at once.
    PrefaultedMemory::reserve(values, std::size_t(this->rows));
    values.resize(std::size_t(this->rows));
}

qint64 ParsedNumberColumn::byteSize() const
{
    return qint64(values.capacity() * sizeof(double) + held.capacity() * sizeof(quint64));
}
