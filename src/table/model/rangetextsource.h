#pragma once

#include "core/celltext.h"
#include "core/range.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

// The texts a bulk write gives the cells of its ranges, held apart from the ranges (packed,
// say) and read a piece at a time, so that many threads read pieces at once and the write
// needs no text object per cell. A range without a held list writes its own values.
class RangeTextSource
{
public:
    // One range's held list of one value set: a flat list along its row or column, or a grid
    // with a line per row, each line with its own length. Lines of one length, as a rectangle's
    // are, keep that length once: a list per line of ten million rows would cost a stop of the
    // window on every write that asks for the shape.
    struct Shape
    {
        bool held = false;
        bool grid = false;
        std::size_t cells = 0;
        std::size_t lineCount = 0;
        // Empty when every line holds uniformLength cells.
        std::vector<std::size_t> lineLengths;
        std::size_t uniformLength = 0;

        std::size_t lineLength(std::size_t line) const
        {
            return lineLengths.empty() ? uniformLength : lineLengths[line];
        }
    };
    // A run of a list read as a unit: lines [firstLine, firstLine + lines) of a grid, which
    // hold cells [firstCell, firstCell + cells) counted over the lines, or those cells of a
    // flat list.
    struct Piece
    {
        std::size_t firstLine = 0;
        std::size_t lines = 0;
        std::size_t firstCell = 0;
        std::size_t cells = 0;
    };
    // Gets, in list order, each cell's line (0 in a flat list), its place in that line and
    // its text.
    using Visit = std::function<void(std::size_t line, std::size_t at, const QString &text)>;
    // As Visit, with the text as the UTF-8 bytes it is held in; a null view stands for a null
    // text (a list that keeps no texts).
    using VisitUtf8 = std::function<void(std::size_t line, std::size_t at, QByteArrayView utf8)>;

    virtual ~RangeTextSource() = default;
    // range: the range's place in the vector written; previous: the set undo writes.
    virtual Shape shapeOf(std::size_t range, bool previous) const = 0;
    virtual std::vector<Piece> piecesOf(std::size_t range, bool previous) const = 0;
    // The held texts of a piece as they are held, so that a table of that encoding stores
    // them with no text object per cell. Safe to call for different pieces at once.
    virtual void readPieceUtf8(std::size_t range, bool previous, std::size_t piece,
                               const VisitUtf8 &visit) const = 0;
    // The same as texts.
    void readPiece(std::size_t range, bool previous, std::size_t piece, const Visit &visit) const;
    // The text a visit's bytes stand for.
    static QString textOf(QByteArrayView utf8)
    {
        return utf8.data() ? Utilities::cellTextFromUtf8(utf8.data(), utf8.size()) : QString();
    }

    // A copy of ranges with the held lists of one set put back as the ranges' own values,
    // read on the pool.
    RangeVector withTexts(const RangeVector &ranges, bool previous) const;
};
