#include "table/storage/parsednumbercolumn.h"

#include "core/utilities_numbers.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The digits of the eight bytes at p less '0' each, the first in the lowest byte, when they
// all are digits.
bool eightDigitValues(const char *p, quint64 &digits)
{
    quint64 eight = 0;
    std::memcpy(&eight, p, sizeof eight);
    eight = qFromLittleEndian(eight);
    // Every byte is 0x30 .. 0x39: its high half is 3 and adding 6 to it carries into no bit of
    // that half.
    constexpr quint64 highHalves = 0xF0F0F0F0F0F0F0F0ull;
    constexpr quint64 threes = 0x3030303030303030ull;
    digits = eight - threes;
    return (eight & highHalves) == threes
        && ((eight + 0x0606060606060606ull) & highHalves) == threes;
}

// The number of eight digit values (see eightDigitValues), the first the most significant.
quint64 eightDigitNumber(quint64 digits)
{
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFull;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFull;
    return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFull;
}

// The number of a cell of 8 .. 15 digits, read as two words of eight bytes that overlap
// inside the cell; false when a byte is not a digit.
bool readLongDigits(const char *p, std::size_t n, double &value)
{
    quint64 high = 0;
    quint64 low = 0;
    if (!eightDigitValues(p, high) || !eightDigitValues(p + n - 8, low))
        return false;
    static constexpr quint64 powersOfTen[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000 };
    // The bytes of the second word that the first holds as well read as leading zeros.
    const std::size_t shared = 16 - n;
    if (shared < 8)
        low &= ~quint64(0) << (8 * shared);
    else
        low = 0;
    const quint64 number = eightDigitNumber(high) * powersOfTen[n - 8] + eightDigitNumber(low);
    // Below 10^15: exact, as parsePlainDecimal reads it.
    value = double(qint64(number));
    return true;
}

} // namespace

bool ParsedNumberColumn::readHeldNumber(std::string_view bytes, double &value)
{
    // The sort keys read "0" followed by a digit as a text; a point after it keeps a number.
    const std::size_t n = bytes.size();
    if (n > maxHeldLength || (n > 1 && bytes[0] == '0' && bytes[1] != '.'))
        return false;
    // Most cells of a number column are whole numbers of eight digits or more, read here
    // without the general reading's loops; a sign, a point or a shorter number takes that.
    if (n >= 8 && readLongDigits(bytes.data(), n, value))
        return true;
    return Utilities::parsePlainDecimal(bytes, value);
}

ParsedNumberColumn::ParsedNumberColumn(int rawCol, int rows, quint64 version)
    : column(rawCol)
    , rows(std::max(rows, 0))
    , contents(version)
    , held((std::size_t(this->rows) + 63) / 64, 0)
{
    // The recording threads fault the array in as they write it, each its own rows, alongside
    // their reads, where a pass of its own before them held every thread up. (Large pages
    // fault in faster, but where memory is short the system first compacts it for them, which
    // took longer than the whole walk.)
    values.reserve(std::size_t(this->rows));
    values.resize(std::size_t(this->rows));
}

qint64 ParsedNumberColumn::byteSize() const
{
    return qint64(values.capacity() * sizeof(double) + held.capacity() * sizeof(quint64));
}
