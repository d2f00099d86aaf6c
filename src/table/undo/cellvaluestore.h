#pragma once

#include "core/range.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// A list of single-cell ranges, each with its value and previous value, held as the cells'
// rows and columns and one run of bytes for the texts: a paste of a million cells keeps a few
// bytes per cell in place of a range object and two text objects. Only a list of plain cells
// (one index type, no lists, no main cell, values that are texts, bytes or nothing) is taken; any
// other list stays as it was, so what comes back is always what went in.
class CellValueStore
{
public:
    // Empties cells into the store when every one of them can be held; true when it did.
    bool take(RangeVector &cells);
    // The cells as they were taken; empty when nothing is held.
    RangeVector cells() const;
    qint64 byteSize() const;
    bool isEmpty() const { return rows.empty(); }
    std::size_t size() const { return rows.size(); }
    void clear();

private:
    enum : quint64 { noValue = 0, textValue = 1, bytesValue = 2 };

    static bool holdable(const Range &cell, int indexType);
    static void pack(const QVariant &value, QByteArray &bytes);
    static QVariant unpack(const QByteArray &bytes, qsizetype &at);
    static void packNumber(qint64 number, QByteArray &bytes);
    static qint64 unpackNumber(const QByteArray &bytes, qsizetype &at);

    int indexType = 4;
    int lastRow = -1;
    int lastCol = -1;
    std::vector<int> rows;
    std::vector<int> cols;
    // Numbers are zigzag, 7 bits a byte from the lowest. Per cell: its end row and end column as
    // distances from its start, then its value and its previous value, each a number whose two
    // lowest bits give the kind (none, text, bytes) and the rest the length, then the bytes
    // (UTF-8 for a text).
    QByteArray bytes;
};
