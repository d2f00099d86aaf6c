#pragma once

#include "table/model/rangetextsource.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class BlockProgress;
class CellSpanReader;
class RangeTextPacker;
class TableData;

// The cells of a rectangle of the table by their offsets in it, as bulk jobs read them: each
// thread through a span reader of its own. A cell past the table reads as empty.
class RectCellReader
{
public:
    // A cell's text and its offset in the rectangle, counted row by row.
    using Transform = std::function<QString(const QString &, std::size_t cell)>;
    enum class Packed { Done, Unpackable, Cancelled };

    // rect in visible indexes, or in raw ones when rawIndexes.
    RectCellReader(const TableData &data, const QRect &rect, bool rawIndexes);

    int rawRowAt(std::size_t r) const;
    void read(int rawRow, std::size_t c, CellSpanReader &reader, QString &text) const;
    std::size_t width() const { return rawCols.size(); }
    std::size_t height() const { return std::size_t(rect.height()); }

    // Packs the rectangle's texts, counted row by row, into pieces (as packer.piecesFor cut
    // them): each cell's text into its piece of old and, when next is given, transform's
    // result for it (the text itself without one) into its piece of next. The pieces are
    // read on the process-wide pool when parallel, otherwise in cell order on this thread.
    // Unpackable, with the pieces part-filled, for a text the packer refuses.
    Packed pack(const RangeTextPacker &packer, const std::vector<RangeTextSource::Piece> &pieces,
                bool parallel, BlockProgress &progress, std::vector<QByteArray> &old,
                std::vector<QByteArray> *next = nullptr, const Transform &transform = {}) const;

private:
    const QRect rect;
    const bool raw;
    const TableData &data;
    int visibleRows = 0;
    std::vector<int> rawCols;
};
