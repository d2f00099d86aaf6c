#pragma once

#include "core/uninitializedallocator.h"

#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

// The numbers the loaded cells of one column of an in-memory or Stream Edit table read as, kept
// so that the jobs after the first skip the parse of every cell. Only loaded cells are held: their
// bytes never change after a load, and an edited cell is read from the overlay before anything here
// is asked, so an edit, and its undo, never meet a number that no longer holds.
// A cell is held when its bytes are a plain decimal short enough that the filters' byte
// reading, the sort keys and the status-bar sum all read it as the same number, and begins
// with no zero that the sort keys take for a text ("007"); every other cell is marked as
// not held, for each job to read as it reads any cell.
class ParsedNumberColumn
{
public:
    // The sort keys read plain decimals of at most this many bytes, the filters up to one more.
    static constexpr std::size_t maxHeldLength = 15;

    // Whether a cell of these (unquoted) bytes is held, and its number. Inline: the walk that
    // records a column asks it of every cell, and most cells take the first branch.
    [[gnu::always_inline]] static bool readHeldNumber(std::string_view bytes, double &value)
    {
        // The sort keys read "0" followed by a digit as a text; a point after it keeps a
        // number.
        const std::size_t n = bytes.size();
        if (n > maxHeldLength || (n > 1 && bytes[0] == '0' && bytes[1] != '.'))
            return false;
        // Most cells of a number column are whole numbers of eight digits or more, read here
        // without the general reading's loops; a sign, a point or a shorter number takes that.
        if (n >= 8 && readLongDigits(bytes.data(), n, value))
            return true;
        return readOtherNumber(bytes, value);
    }

    // rows: the storage's loaded rows. version: the storage's contents (see
    // EditableDataContainer::resetCount) when the numbers were read.
    ParsedNumberColumn(int rawCol, int rows, quint64 version);

    int rawCol() const { return column; }
    int rowCount() const { return rows; }
    quint64 version() const { return contents; }
    // Memory held, in bytes.
    qint64 byteSize() const;

    // Records the loaded bytes of rawRow (0 .. rowCount() - 1); whether they are held, and
    // then value their number. The 64 rows of one word are recorded by one thread, and nothing
    // is read until every row is recorded.
    [[gnu::always_inline]] bool record(int rawRow, std::string_view bytes, double &value)
    {
        if (!readHeldNumber(bytes, value))
            return false;
        values[std::size_t(rawRow)] = value;
        held[std::size_t(rawRow) / 64] |= quint64(1) << (rawRow % 64);
        return true;
    }
    // Faults in the pages that record writes for the rows from .. to - 1, for a thread about
    // to record them.
    void faultInRows(int from, int to);
    // The held number of loaded row rawRow; false when that cell is not held.
    bool number(int rawRow, double &value) const
    {
        if (!((held[std::size_t(rawRow) / 64] >> (rawRow % 64)) & 1))
            return false;
        value = values[std::size_t(rawRow)];
        return true;
    }

    // f(rawRow, number) for every held row in from .. to - 1 (within 0 .. rowCount()),
    // ascending; a word of 64 rows at a time, so that a column walk skips the rows not held
    // without a look at each.
    template<typename F> void forEachHeld(int from, int to, F &&f) const
    {
        from = std::max(from, 0);
        to = std::min(to, rows);
        for (int w = from / 64; from < to && w <= (to - 1) / 64; ++w) {
            quint64 word = held[std::size_t(w)];
            if (w == from / 64)
                word &= ~quint64(0) << (from % 64);
            if (w == (to - 1) / 64 && to % 64 != 0)
                word &= ~(~quint64(0) << (to % 64));
            for (; word != 0; word &= word - 1) {
                const int row = w * 64 + std::countr_zero(word);
                f(row, values[std::size_t(row)]);
            }
        }
    }

private:
    // The digits of the eight bytes at p less '0' each, the first in the lowest byte, when
    // they all are digits.
    [[gnu::always_inline]] static bool eightDigitValues(const char *p, quint64 &digits)
    {
        quint64 eight = 0;
        std::memcpy(&eight, p, sizeof eight);
        eight = qFromLittleEndian(eight);
        // Every byte is 0x30 .. 0x39: its high half is 3 and adding 6 to it carries into no
        // bit of that half.
        constexpr quint64 highHalves = 0xF0F0F0F0F0F0F0F0ull;
        constexpr quint64 threes = 0x3030303030303030ull;
        digits = eight - threes;
        return (eight & highHalves) == threes
            && ((eight + 0x0606060606060606ull) & highHalves) == threes;
    }
    // The number of eight digit values (see eightDigitValues), the first the most significant.
    [[gnu::always_inline]] static quint64 eightDigitNumber(quint64 digits)
    {
        digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFull;
        digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFull;
        return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFull;
    }
    // The number of a cell of 8 .. 15 digits, read as two words of eight bytes that overlap
    // inside the cell; false when a byte is not a digit.
    [[gnu::always_inline]] static bool readLongDigits(const char *p, std::size_t n, double &value)
    {
        quint64 high = 0;
        quint64 low = 0;
        if (!eightDigitValues(p, high) || !eightDigitValues(p + n - 8, low))
            return false;
        constexpr quint64 powersOfTen[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000 };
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
    // readHeldNumber of a cell that readLongDigits does not read.
    static bool readOtherNumber(std::string_view bytes, double &value);

    int column = -1;
    int rows = 0;
    quint64 contents = 0;
    // Written only where a bit of held is set; no thread zeroes the rest first.
    std::vector<double, UninitializedAllocator<double>> values;
    std::vector<quint64> held;
};
