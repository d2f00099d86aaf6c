#pragma once

#include "core/uninitializedallocator.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstddef>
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

    // Whether a cell of these (unquoted) bytes is held, and its number.
    static bool readHeldNumber(std::string_view bytes, double &value);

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
    bool record(int rawRow, std::string_view bytes, double &value)
    {
        if (!readHeldNumber(bytes, value))
            return false;
        values[std::size_t(rawRow)] = value;
        held[std::size_t(rawRow) / 64] |= quint64(1) << (rawRow % 64);
        return true;
    }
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
    int column = -1;
    int rows = 0;
    quint64 contents = 0;
    // Written only where a bit of held is set; no thread zeroes the rest first.
    std::vector<double, UninitializedAllocator<double>> values;
    std::vector<quint64> held;
};
