#pragma once

#include "core/range.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// The value lists of a command's ranges held as runs of bytes, each cell's length in front of
// its bytes, instead of a text object per cell: a bulk edit of short cells keeps a few bytes per
// cell in place of a hundred or more. The lists are only read from first to last, so lengths do
// as well as offsets and take one byte for a cell under 128 bytes. The bytes are UTF-8, which
// holds every text an edit can write (a table encoding with one byte per character would lose
// what it cannot show). A list with anything but texts, or with a text that is not valid UTF-16,
// stays as it was.
class RangeValueStore
{
public:
    // Takes the lists of both value sets out of ranges where they can be held; the ranges keep
    // their locations, single values and the lists that stay.
    void take(RangeVector &ranges);
    // A copy of ranges with the lists of one set put back: 0 the values, 1 the previous ones.
    RangeVector withValues(const RangeVector &ranges, int valueSet) const;
    qint64 byteSize() const;
    bool isEmpty() const { return lists.empty(); }
    void clear() { lists = std::vector<TextList>(); }

private:
    struct TextList
    {
        std::size_t range = 0;
        bool previous = false;
        bool grid = false;
        // Grid: the number of cells of each line.
        std::vector<quint32> lineLengths;
        std::size_t cells = 0;
        // Per cell: its length in bytes, 7 bits a byte from the lowest, then its bytes.
        QByteArray bytes;
    };

    static bool pack(const std::vector<const std::vector<QVariant> *> &lines, TextList &list);
    // Reads count cells from at on, advancing at.
    static void unpack(const TextList &list, qsizetype &at, std::size_t count,
                       std::vector<QVariant> &out);

    std::vector<TextList> lists;
};
