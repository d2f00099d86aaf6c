/*
 * Reads held texts as strings on top of the UTF-8 reader, and writes them back into a copy of the
 * ranges. withTexts takes the shape of each list, sizes the target to it, then lets pool blocks
 * fill it piece by piece.
 */
#include "table/model/rangetextsource.h"

#include "core/threadpool.h"

void RangeTextSource::readPiece(std::size_t range, bool previous, std::size_t piece,
                                const Visit &visit) const
{
    readPieceUtf8(range, previous, piece,
                  [&visit](std::size_t line, std::size_t at, QByteArrayView utf8) {
                      visit(line, at, textOf(utf8));
                  });
}

RangeVector RangeTextSource::withTexts(const RangeVector &ranges, bool previous) const
{
    RangeVector out = ranges;
    for (std::size_t at = 0; at < out.size(); ++at) {
        const Shape shape = shapeOf(at, previous);
        // Without a held list the copy keeps the range's own values.
        if (!shape.held)
            continue;
        Range &range = out[at];
        std::vector<std::vector<QVariant>> &grid
            = previous ? range.previousBlockValues : range.blockValues;
        std::vector<QVariant> &flat = previous ? range.previousValues : range.values;
        // Every slot exists before the blocks start, so they assign to separate elements and no
        // vector grows under another thread.
        if (shape.grid) {
            grid.resize(shape.lineCount);
            for (std::size_t line = 0; line < grid.size(); ++line)
                grid[line].resize(shape.lineLength(line));
        } else {
            flat.resize(shape.cells);
        }
        const std::vector<Piece> pieces = piecesOf(at, previous);
        const int blocks = ThreadPool::blockCount(pieces.size(), 1);
        ThreadPool::runBlocks(blocks, [&](int block) {
            // Consecutive blocks share their bounds, so each piece is read once: 10 pieces in 4
            // blocks split as 0..2, 2..5, 5..7 and 7..10, ends excluded.
            const std::size_t from = pieces.size() * std::size_t(block) / std::size_t(blocks);
            const std::size_t to = pieces.size() * (std::size_t(block) + 1) / std::size_t(blocks);
            for (std::size_t p = from; p < to; ++p) {
                readPiece(at, previous, p,
                          [&](std::size_t line, std::size_t place, const QString &text) {
                              (shape.grid ? grid[line][place] : flat[place]) = QVariant(text);
                          });
            }
        });
    }
    return out;
}
