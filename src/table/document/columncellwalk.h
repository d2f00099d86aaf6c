#pragma once

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string_view>
#include <vector>

// The cells of one shown column of a table document, from a shown row to the last, in row blocks
// over the pool, each block through a reader of its own: the one walk of every job that reads a
// column as it is shown (the comparison's texts, the chart's kinds of value, the edges of a
// sorted column's runs). The walks run on the thread that owns the document, or while it waits
// for them, as the document must not change under a walk.
class ColumnCellWalk
{
public:
    // Rows a block walks between two looks at the progress: a cancel stops it within as many.
    static constexpr std::size_t reportRows = 4096;
    static constexpr std::size_t smallestBlock = 16384;

    // A negative first row walks from the first.
    ColumnCellWalk(const TableData &data, int column, int firstRow);

    // The cells walked: none for a column outside the table or a first row past its end.
    std::size_t size() const { return rows; }

    // visit(k, bytes, text) for the cell k rows below the first, a block's rows in order; text
    // is a buffer the block keeps from cell to cell, for a visit that decodes. progress advances
    // by the rows walked. A block ends where visit answers false; every block ends at its next
    // look once progress stopped (a visit that knows the answer calls progress.stop()). False
    // when progress stopped.
    template<typename Visit> bool run(BlockProgress &progress, Visit &&visit) const
    {
        return walkBlocks(progress, [&](int, std::size_t) {
            return [&, reader = CellSpanReader(data.container), text = QString()](
                       std::size_t k) mutable { return visit(k, cellAt(k, reader), text); };
        });
    }

    // The walked cells' texts in row order, decoded as the document decodes them; empty, and
    // false, when progress stopped.
    bool readTexts(QStringList &out, BlockProgress &progress) const;
    // The shown rows below the first whose cell's text differs from the cell's above, in row
    // order: where the runs of equal cells of a sorted column begin. Empty, and false, when
    // progress stopped.
    bool changedRows(std::vector<int> &out, BlockProgress &progress) const;

private:
    struct ChangeVisit;

    int blockCount() const { return ThreadPool::blockCount(rows, smallestBlock); }
    std::string_view cellAt(std::size_t k, CellSpanReader &reader) const
    {
        return data.readRawCellSpan(data.getRawRowIndex(first + int(k)), rawCol, reader);
    }
    // Splits the walk into row blocks over the pool: block(index, from) gives the block's
    // visit(k) for its rows k in order, each answering whether the block goes on.
    template<typename Block> bool walkBlocks(BlockProgress &progress, Block &&block) const
    {
        if (rows == 0)
            return !progress.isStopped();
        const int blocks = blockCount();
        ThreadPool::runBlocks(blocks, [&](int index) {
            const std::size_t from = rows * std::size_t(index) / std::size_t(blocks);
            const std::size_t to = rows * (std::size_t(index) + 1) / std::size_t(blocks);
            auto visit = block(index, from);
            std::size_t reported = from;
            for (std::size_t k = from; k < to; ++k) {
                if ((k - from) % reportRows == 0) {
                    if (!progress.advance(qint64(k - reported)))
                        return;
                    reported = k;
                }
                if (!visit(k))
                    return;
            }
            progress.advance(qint64(to - reported));
        });
        return !progress.isStopped();
    }

    const TableData &data;
    int rawCol = -1;
    int first = 0;
    std::size_t rows = 0;
};
