/*
 * Reads a rectangle of table cells by offset and packs their texts into byte pieces. The
 * constructor translates the columns once into rawCols, while rows are translated one at a time by
 * rawRowAt; in both, -1 stands for a place past the visible table, which read turns into empty
 * text. pack spreads the pieces over blocks that share just the progress and one flag, each block
 * writing its own pieces.
 */
#include "table/model/rectcellreader.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/document/tabledata.h"
#include "table/model/rangetextpacker.h"
#include "table/storage/cellspanreader.h"

#include <atomic>

RectCellReader::RectCellReader(const TableData &data, const QRect &rect, bool rawIndexes)
    : rect(rect)
    , raw(rawIndexes)
    , data(data)
    , visibleRows(data.getVisibleRowCount())
    , rawCols(std::size_t(rect.width()), -1)
{
    const int visibleCols = data.getVisibleColCount();
    // With visible indexes, a column at or past visibleCols keeps its initial -1. Raw indexes are
    // taken as given, without a bounds check here.
    for (std::size_t c = 0; c < rawCols.size(); ++c) {
        const int col = rect.left() + int(c);
        if (raw)
            rawCols[c] = col;
        else if (col < visibleCols)
            rawCols[c] = data.getRawColIndex(col, false);
    }
}

int RectCellReader::rawRowAt(std::size_t r) const
{
    const int row = rect.top() + int(r);
    if (raw)
        return row;
    return row < visibleRows ? data.getRawRowIndex(row, false) : -1;
}

void RectCellReader::read(int rawRow, std::size_t c, CellSpanReader &reader, QString &text) const
{
    const int rawCol = rawCols[c];
    data.decodeBytesInto(rawRow < 0 || rawCol < 0 ? std::string_view()
                                                  : data.readRawCellSpan(rawRow, rawCol, reader),
                         text);
}

RectCellReader::Packed RectCellReader::pack(const RangeTextPacker &packer,
                                            const std::vector<RangeTextSource::Piece> &pieces,
                                            bool parallel, BlockProgress &progress,
                                            std::vector<QByteArray> &old,
                                            std::vector<QByteArray> *next,
                                            const Transform &transform) const
{
    // Every slot exists before the blocks start, so they fill separate elements and never resize
    // the vector under one another.
    old.assign(pieces.size(), QByteArray());
    if (next)
        next->assign(pieces.size(), QByteArray());
    const std::size_t cols = width();
    std::atomic_bool packable { true };
    const int blocks = parallel ? ThreadPool::blockCount(pieces.size(), 1) : 1;
    ThreadPool::runBlocks(blocks, [&](int b) {
        CellSpanReader reader(data.container);
        BlockProgressBatch batch(progress);
        QString text;
        // Neighbouring blocks share a bound, so no piece is skipped or read twice: 10 pieces in 4
        // blocks start at 0, 2, 5 and 7.
        const std::size_t from = pieces.size() * std::size_t(b) / std::size_t(blocks);
        const std::size_t to = pieces.size() * (std::size_t(b) + 1) / std::size_t(blocks);
        for (std::size_t p = from; p < to && packable.load(std::memory_order_relaxed); ++p) {
            const RangeTextSource::Piece &piece = pieces[p];
            for (std::size_t cell = piece.firstCell; cell < piece.firstCell + piece.cells; ++cell) {
                // In a rectangle 4 wide, cell 9 is row 2, column 1.
                read(rawRowAt(cell / cols), cell % cols, reader, text);
                if (!packer.appendText(text, old[p])
                    || (next
                        && !packer.appendText(transform ? transform(text, cell) : text,
                                              (*next)[p]))) {
                    // Other blocks see the flag before their next piece and stop there.
                    packable.store(false);
                    return;
                }
            }
            if (!batch.add(qint64(piece.cells)))
                return;
        }
        batch.flush();
    });
    // Checked first, because a stopped run can leave packable true with pieces unread.
    if (progress.isStopped())
        return Packed::Cancelled;
    return packable.load() ? Packed::Done : Packed::Unpackable;
}
