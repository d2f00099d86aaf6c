#include "table/storage/parsednumbercolumn.h"

#include "core/prefaultedmemory.h"
#include "core/utilities_numbers.h"

#include <algorithm>
#include <cstring>

bool ParsedNumberColumn::readOtherNumber(std::string_view bytes, double &value)
{
    return Utilities::parsePlainDecimal(bytes, value);
}

ParsedNumberColumn::ParsedNumberColumn(int rawCol, int rows, quint64 version)
    : column(rawCol)
    , rows(std::max(rows, 0))
    , contents(version)
    , held((std::size_t(this->rows) + 63) / 64, 0)
{
    // The recording threads fault the array in, each its own rows (see faultInRows), alongside
    // their reads, where a pass of its own before them held every thread up. (Large pages
    // fault in faster, but where memory is short the system first compacts it for them, which
    // took longer than the whole walk.)
    values.reserve(std::size_t(this->rows));
    values.resize(std::size_t(this->rows));
}

void ParsedNumberColumn::faultInRows(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, rows);
    if (from >= to)
        return;
    PrefaultedMemory::faultInHere(values.data() + from, std::size_t(to - from) * sizeof(double));
}

qint64 ParsedNumberColumn::byteSize() const
{
    return qint64(values.capacity() * sizeof(double) + held.capacity() * sizeof(quint64));
}
