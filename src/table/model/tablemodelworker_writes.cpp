#include "table/model/tablemodelworker.h"

#include "table/model/rangetextsource.h"
#include "table/model/tablemodel.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parallelcellcommit.h"
#include "table/storage/storagereadhold.h"

#include <QRect>

#include <algorithm>

namespace {

using PreparedCellWrite = EditableDataContainer::PreparedCellWrite;
using CellWritePlan = EditableDataContainer::CellWritePlan;

// Cells of a range with no held list go to the pool in bands of about this many.
constexpr std::size_t cellsPerBand = 4096;

// One piece of a bulk write as a pool thread prepared it: the storage writes to commit, and
// the writes that go through the document one by one (a cell outside the stored table, a text
// the encoding cannot hold), which keeps their growth and their messages as they are.
struct PreparedPiece
{
    struct Text
    {
        int row = 0;
        int col = 0;
        QString text;
    };
    std::vector<PreparedCellWrite> writes;
    std::vector<Text> texts;
    qint64 cells = 0;
    // The piece's cells mostly share a few overlay blocks.
    CellOverlay::Cursor cursor;
};

// Frees the pieces on the pool when the write ends, however it ends.
class PoolRelease
{
public:
    explicit PoolRelease(std::vector<PreparedPiece> &pieces)
        : pieces(pieces)
    { }
    ~PoolRelease()
    {
        ThreadPool::runBlocks(int(pieces.size()),
                              [this](int at) { pieces[std::size_t(at)] = PreparedPiece(); });
    }
    PoolRelease(const PoolRelease &) = delete;
    PoolRelease &operator=(const PoolRelease &) = delete;

private:
    std::vector<PreparedPiece> &pieces;
};

// Writes ranges of cells in pieces: the pool encodes each piece's texts and compares them with
// the cells, reading only; then this thread commits the pieces in order. Pieces go in rounds
// of a few per thread, so the prepared bytes of a whole table are never held at once.
class RangeCellWriter
{
public:
    // total: the cells of the whole write, which sets how often a commit looks at the
    // progress: often enough for a small write to stop part-way, rarely for a large one.
    RangeCellWriter(TableData &data, BlockProgress &progress, qint64 total)
        : data(data)
        , storage(data.loadRunning ? nullptr : data.editableContainer())
        , progress(progress)
        , progressStep(std::clamp<qint64>(total / 64, 1, 256))
        , storesUtf8(storage && (data.encoding == UTF8 || data.encoding == AUTO))
    {
        if (storage && total >= qint64(cellsPerBand))
            storage->reserveOverlayValues(std::size_t(total));
    }

    // False once the job is cancelled.
    bool write(const Range &range, const QRect &rect, std::size_t at, bool previous,
               const RangeTextSource *source)
    {
        const RangeTextSource::Shape shape
            = source ? source->shapeOf(at, previous) : RangeTextSource::Shape();
        std::vector<RangeTextSource::Piece> pieces;
        if (shape.held)
            pieces = source->piecesOf(at, previous);
        const std::size_t width = std::size_t(rect.width());
        const std::size_t bandRows
            = std::max<std::size_t>(1, cellsPerBand / std::max<std::size_t>(1, width));
        const std::size_t bands = (std::size_t(rect.height()) + bandRows - 1) / bandRows;
        const std::size_t count = shape.held ? pieces.size() : bands;
        const auto prepareTask = [&](std::size_t task, PreparedPiece &out) {
            const auto writes = [&](int row, int col) {
                ++out.cells;
                return rect.contains(col, row) && !TableModel::isExcludedFromWrite(range, row, col);
            };
            // Cell (row, col) of the held list's place (line, place); false when not written.
            const auto cellOf = [&](std::size_t line, std::size_t place, int &row, int &col) {
                const qint64 along = qint64(place);
                row = shape.grid || range.type != RangeType::Row
                    ? int(range.startRow + (shape.grid ? qint64(line) : along))
                    : range.startRow;
                col = shape.grid || range.type == RangeType::Row ? int(range.startCol + along)
                                                                 : range.startCol;
                return writes(row, col);
            };
            if (shape.held && storesUtf8) {
                source->readPieceUtf8(
                    at, previous, task,
                    [&](std::size_t line, std::size_t place, QByteArrayView utf8) {
                        int row = 0;
                        int col = 0;
                        if (cellOf(line, place, row, col))
                            prepareUtf8(range.indexType == 1, row, col, utf8, out);
                    });
                return;
            }
            if (shape.held) {
                source->readPiece(at, previous, task,
                                  [&](std::size_t line, std::size_t place, const QString &text) {
                                      int row = 0;
                                      int col = 0;
                                      if (cellOf(line, place, row, col))
                                          prepare(range.indexType == 1, row, col, text, out);
                                  });
                return;
            }
            const int first = rect.top() + int(task * bandRows);
            const int last
                = int(std::min<qint64>(rect.bottom(), qint64(first) + qint64(bandRows) - 1));
            for (int row = first; row <= last; ++row) {
                for (int col = rect.left(); col <= rect.right(); ++col) {
                    if (writes(row, col))
                        prepare(range.indexType == 1, row, col,
                                range.valueAt(row, col, previous).toString(), out);
                }
            }
        };

        return run(count, prepareTask, range.indexType == 1);
    }

    // A run of single-cell ranges, as a paste writes them: a few thousand to a piece. Two of
    // them may name the same cell, so a cell that holds its bytes already is written all the
    // same: prepared against the table before the piece, the skip could keep a value an
    // earlier range of the piece has just replaced.
    bool writeCells(const TableModel &model, const RangeVector &ranges, std::size_t first,
                    std::size_t last, bool previous)
    {
        const std::size_t count = (last - first + cellsPerBand - 1) / cellsPerBand;
        const bool visible = ranges[first].indexType == 1;
        const auto prepareTask = [&](std::size_t task, PreparedPiece &out) {
            const std::size_t from = first + task * cellsPerBand;
            const std::size_t to = std::min(last, from + cellsPerBand);
            for (std::size_t at = from; at < to; ++at) {
                const Range &range = ranges[at];
                ++out.cells;
                const QRect rect = model.getRangeRect(range);
                if (!rect.isNull())
                    prepare(visible, rect.top(), rect.left(),
                            range.valueAt(rect.top(), rect.left(), previous).toString(), out,
                            false);
            }
        };
        return run(count, prepareTask, visible);
    }

private:
    bool run(std::size_t count, const std::function<void(std::size_t, PreparedPiece &)> &task,
             bool visible)
    {
        const std::size_t round = std::size_t(std::max(1, ThreadPool::threadCount())) * 4;
        std::vector<PreparedPiece> prepared;
        // What a commit leaves in the pieces, millions of small buffers, is freed on the pool
        // (each round's at the start of the next): on this thread it would be a stop as long
        // as the commit itself.
        const PoolRelease release(prepared);
        for (std::size_t from = 0; from < count; from += round) {
            const std::size_t to = std::min(count, from + round);
            const std::size_t pieces = to - from;
            if (prepared.size() < pieces)
                prepared.resize(pieces);
            ThreadPool::runBlocks(int(pieces), [&](int block) {
                PreparedPiece &out = prepared[std::size_t(block)];
                out = PreparedPiece();
                const StorageReadHold hold(storage);
                task(from + std::size_t(block), out);
            });
            BlockProgressBatch batch(progress, progressStep);
            if (progress.isStopped())
                return false;
            if (commitInParallel(prepared, pieces)) {
                for (std::size_t at = 0; at < pieces; ++at) {
                    if (!batch.add(prepared[at].cells))
                        return false;
                }
                if (!batch.flush())
                    return false;
                continue;
            }
            // Counted cell by cell, so that a cancel stops the write within a piece.
            for (std::size_t at = 0; at < pieces; ++at) {
                PreparedPiece &piece = prepared[at];
                for (PreparedCellWrite &write : piece.writes) {
                    storage->commitCellWrite(write);
                    if (!batch.add())
                        return false;
                }
                for (const PreparedPiece::Text &text : piece.texts) {
                    if (visible)
                        data.setCellData(text.row, text.col, text.text);
                    else
                        data.setRawCellData(text.row, text.col, text.text, false);
                    if (!batch.add())
                        return false;
                }
                if (!batch.add(piece.cells - qint64(piece.writes.size() + piece.texts.size())))
                    return false;
            }
            if (!batch.flush())
                return false;
        }
        return !progress.isStopped();
    }

    // A round without writes through the document commits on the pool, by overlay block,
    // when the storage takes it; a cancel then stops the write between rounds.
    bool commitInParallel(std::vector<PreparedPiece> &prepared, std::size_t pieces) const
    {
        if (!storage || ThreadPool::threadCount() <= 1)
            return false;
        std::vector<ParallelCellCommit::Writes *> lists;
        lists.reserve(pieces);
        for (std::size_t at = 0; at < pieces; ++at) {
            if (!prepared[at].texts.empty())
                return false;
            lists.push_back(&prepared[at].writes);
        }
        return ParallelCellCommit(*storage).commit(lists);
    }

    // As TableData::setCellData and setRawCellData find the stored cell; a write they would
    // refuse or that would grow the table is left to them.
    void prepare(bool visible, int row, int col, const QString &text, PreparedPiece &out,
                 bool skipUnchanged = true) const
    {
        int dataRow = -1;
        int dataCol = -1;
        if (storedCell(visible, row, col, dataRow, dataCol)) {
            qsizetype invalid = 0;
            CharVec bytes = data.encodeText(text, invalid);
            if (invalid == 0 && queue(dataRow, dataCol, std::move(bytes), out, skipUnchanged))
                return;
        }
        out.texts.push_back({ row, col, text });
    }
    // prepare for a held text: in a UTF-8 table valid UTF-8 bytes are what encoding their text
    // gives, so they are stored as they are.
    void prepareUtf8(bool visible, int row, int col, QByteArrayView utf8, PreparedPiece &out) const
    {
        int dataRow = -1;
        int dataCol = -1;
        if (!utf8.isValidUtf8()) {
            prepare(visible, row, col, RangeTextSource::textOf(utf8), out);
            return;
        }
        if (storedCell(visible, row, col, dataRow, dataCol)
            && queue(dataRow, dataCol, CharVec(utf8.begin(), utf8.end()), out, true))
            return;
        out.texts.push_back({ row, col, RangeTextSource::textOf(utf8) });
    }
    bool storedCell(bool visible, int row, int col, int &dataRow, int &dataCol) const
    {
        const bool transposed = data.transposed;
        dataRow = visible ? data.getRawRowIndex(transposed ? col : row, true)
                          : (transposed ? col : row);
        dataCol = visible ? data.getRawColIndex(transposed ? row : col, true)
                          : (transposed ? row : col);
        return storage && dataRow >= 0 && dataCol >= 0 && dataRow < data.rowCount
            && dataCol < data.colCount;
    }
    // False when the storage leaves the write to the document.
    bool queue(int dataRow, int dataCol, CharVec bytes, PreparedPiece &out,
               bool skipUnchanged) const
    {
        PreparedCellWrite write;
        switch (storage->prepareCellWrite(dataRow, dataCol, std::move(bytes), write, &out.cursor)) {
        case CellWritePlan::Unchanged:
            if (skipUnchanged)
                return true;
            [[fallthrough]];
        case CellWritePlan::Prepared:
            out.writes.push_back(std::move(write));
            return true;
        case CellWritePlan::Unprepared:
            break;
        }
        return false;
    }

    TableData &data;
    EditableDataContainer *storage;
    BlockProgress &progress;
    qint64 progressStep;
    // What encodeText writes for a text that came from valid UTF-8 is those bytes.
    bool storesUtf8;
};

} // namespace

void TableModelWorker::populateModelRanges(const RangeVector *ranges, bool useAlternate,
                                           TableModel *model, const RangeTextSource *source)
{
    if (!ranges || !model) {
        Q_EMIT populateModelRangesFinishedSignal(false);
        return;
    }
    resetProgress();
    TableData &data = model->tableData;
    const qint64 total = std::max<qint64>(1, model->getCellCount(*ranges));
    BlockProgress progress(this, total);
    RangeCellWriter writer(data, progress, total);
    const auto plainCell = [&](std::size_t at) {
        const Range &range = (*ranges)[at];
        return range.type == RangeType::Cell
            && (!source || !source->shapeOf(at, useAlternate).held);
    };
    for (std::size_t at = 0; at < ranges->size(); ++at) {
        if (plainCell(at)) {
            std::size_t last = at + 1;
            while (last < ranges->size() && plainCell(last)
                   && ((*ranges)[last].indexType == 1) == ((*ranges)[at].indexType == 1))
                ++last;
            if (!writer.writeCells(*model, *ranges, at, last, useAlternate)) {
                Q_EMIT populateModelRangesFinishedSignal(false);
                return;
            }
            at = last - 1;
            continue;
        }
        const Range &range = (*ranges)[at];
        const QRect rect = model->getRangeRect(range);
        if (rect.isNull())
            continue;
        if (!writer.write(range, rect, at, useAlternate, source)) {
            Q_EMIT populateModelRangesFinishedSignal(false);
            return;
        }
    }
    const bool completed = !isCanceled();
    if (completed)
        updateProgress(1.0f);
    Q_EMIT populateModelRangesFinishedSignal(completed);
}
