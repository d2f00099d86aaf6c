#pragma once

#include "core/range.h"
#include "table/model/rangetextpacker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

// The value lists of a command's ranges held as runs of bytes, each cell's length in front of
// its bytes, instead of a text object per cell: a bulk edit of short cells keeps a few bytes per
// cell in place of a hundred or more. The lists are only read from first to last, so lengths do
// as well as offsets and take one byte for a cell under 128 bytes. The bytes are UTF-8, which
// holds every text an edit can write (a table encoding with one byte per character would lose
// what it cannot show). A list with anything but texts, or with a text that is not valid UTF-16,
// stays as it was. Large lists are packed and read back in pieces on the process-wide pool;
// where each piece starts is kept, so the pieces read back independently. A list of empty
// texts only keeps its count.
class RangeValueStore : public RangeTextSource, public RangeTextPacker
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

    Shape shapeOf(std::size_t range, bool previous) const override;
    std::vector<Piece> piecesOf(std::size_t range, bool previous) const override;
    void readPieceUtf8(std::size_t range, bool previous, std::size_t piece,
                       const VisitUtf8 &visit) const override;

    // For a writer whose texts are at hand as UTF-8, with no value object per cell: a grid's
    // pieces are of gridPieceLines lines each (the last may be shorter), every piece's cells
    // added in order by appendUtf8, then handed over by adoptList.
    static constexpr std::size_t gridPieceLines = 512;
    static void appendUtf8(QByteArrayView utf8, QByteArray &piece);

    std::vector<Piece> piecesFor(const std::vector<std::size_t> &lineLengths,
                                 bool grid) const override;
    bool appendText(const QString &text, QByteArray &bytes) const override;
    void adoptList(std::size_t range, bool previous, bool grid,
                   const std::vector<std::size_t> &lineLengths,
                   std::vector<QByteArray> pieces) override;

private:
    struct TextList
    {
        std::size_t range = 0;
        bool previous = false;
        bool grid = false;
        // Grid: the number of cells of each line, or, when every line has as many, that
        // number once and the count of lines.
        std::vector<quint32> lineLengths;
        quint32 uniformLength = 0;
        std::size_t lineCount = 0;
        std::size_t cells = 0;
        // Per cell: its length in bytes, 7 bits a byte from the lowest, then its bytes. Empty
        // when every text is.
        QByteArray bytes;
        bool allEmpty = false;
        // Where each piece's bytes start, when there are two or more; see Piece.
        std::vector<qsizetype> pieceStarts;
    };
    // A run of cells packed as a unit: a list's cells in pieces of cellsPerPiece, a grid's
    // lines in pieces of linesPerPiece.
    static constexpr std::size_t cellsPerPiece = 4096;
    static constexpr std::size_t linesPerPiece = gridPieceLines;

    // Short lists taken together on one thread of the pool.
    static constexpr std::size_t shortListsPerBlock = 256;

    static std::vector<Piece> cutIntoPieces(const std::vector<std::size_t> &lineLengths, bool grid);
    static bool pack(const std::vector<const std::vector<QVariant> *> &lines, TextList &list,
                     bool onPool);
    static bool packInOne(const std::vector<const std::vector<QVariant> *> &lines,
                          const std::vector<std::size_t> &lengths, TextList &list);
    static bool appendPacked(const QString &text, QByteArray &bytes);
    // Joins a list's packed pieces and fills in its counts and shape.
    static void finish(const std::vector<std::size_t> &lengths, std::vector<QByteArray> &parts,
                       TextList &list, bool onPool);
    static void setShape(const std::vector<std::size_t> &lengths, TextList &list);
    static std::vector<std::size_t> lengthsOf(const TextList &list);
    static std::size_t lineLength(const TextList &list, std::size_t line);
    const TextList *find(std::size_t range, bool previous) const;
    void add(TextList list);

    // In the order of their range and set, so that a write over hundreds of thousands of
    // ranges finds each range's lists by halving instead of walking them all. A second list of
    // one range and set follows the first, which is the one that counts.
    std::vector<TextList> lists;
};
