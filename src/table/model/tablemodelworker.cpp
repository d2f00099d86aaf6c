/*
 * Computes the old and new text of the cells in a list of ranges, reporting progress and stopping
 * on cancel. prepareCellTransform first cuts the list down to a cell limit if asked, then walks
 * the ranges in order, numbering cells across them. Single cells are done in place; other ranges
 * go to the packer when one is given, and to lists in the range itself when there is none or it
 * refuses a text. Every way out of prepareCellTransform emits its finished signal, and the
 * completed field tells a full run from a stopped one.
 */
#include "table/model/tablemodelworker.h"

#include "table/model/tablemodel.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/model/rangetextpacker.h"
#include "table/model/rectcellreader.h"
#include "table/storage/cellspanreader.h"

#include <QRect>
#include <QRegion>

#include <algorithm>
#include <atomic>
#include <climits>

namespace {

// The result for a cell whose count in the whole operation is count; changed is set when it
// differs from the text.
QString transformed(const PrepareCellTransformParams &params, const QString &text, qint64 count,
                    std::atomic<bool> &changed)
{
    QString result = params.countedTransform ? params.countedTransform(text, count)
        : params.transform                   ? params.transform(text)
                                             : text;
    // The flag only goes from false to true, so once it is set the threads skip the text
    // comparison, and several of them storing it at once store the same value.
    if (!changed.load(std::memory_order_relaxed) && result != text)
        changed.store(true, std::memory_order_relaxed);
    return result;
}

bool cellsIndependent(const PrepareCellTransformParams &params)
{
    // A plain transform not marked independent runs as a single block, which keeps its cells in
    // order.
    return params.independentCells || params.countedTransform;
}

// The rows of range, whose cells lie in rect, computed on the process-wide pool when the
// transform allows: every cell is read and transformed on its own, and each lands in its own
// slot, so the lists come out in cell order and equal to a walk on one thread. Each block
// reads through its own reader. firstCount: the count of the range's first cell.
bool transformRangeOnPool(Range &range, const QRect &rect, const PrepareCellTransformParams &params,
                          qint64 firstCount, const TableData &data, BlockProgress &progress,
                          std::atomic<bool> &changed)
{
    const bool block = range.type == RangeType::Block;
    const RectCellReader cells(data, rect, range.indexType == 0);
    const std::size_t height = cells.height();
    const std::size_t width = cells.width();
    std::vector<QVariant> *flatNext = nullptr;
    std::vector<QVariant> *flatOld = nullptr;
    // All slots exist before the threads start, so each thread assigns to its own elements and no
    // vector is resized under another.
    if (block) {
        range.blockValues.assign(height, std::vector<QVariant>(width));
        range.previousBlockValues.assign(height, std::vector<QVariant>(width));
    } else {
        range.values.resize(height * width);
        range.previousValues.resize(height * width);
        flatNext = &range.values;
        flatOld = &range.previousValues;
    }
    const int blocks = cellsIndependent(params) ? ThreadPool::blockCount(height * width, 16384) : 1;
    ThreadPool::runBlocks(blocks, [&](int b) {
        CellSpanReader reader(data.container);
        BlockProgressBatch batch(progress);
        QString text;
        // The blocks split the rows without gap or overlap: 10 rows in 3 blocks give 0 to 2, 3 to
        // 5 and 6 to 9.
        const std::size_t from = height * std::size_t(b) / std::size_t(blocks);
        const std::size_t to = height * (std::size_t(b) + 1) / std::size_t(blocks);
        for (std::size_t r = from; r < to; ++r) {
            const int rawRow = cells.rawRowAt(r);
            for (std::size_t c = 0; c < width; ++c) {
                cells.read(rawRow, c, reader, text);
                QVariant &old = block ? range.previousBlockValues[r][c] : (*flatOld)[r * width + c];
                QVariant &next = block ? range.blockValues[r][c] : (*flatNext)[r * width + c];
                old = QVariant(text);
                // With firstCount 100 and width 4, the cell at r 2 and c 1 has count 109.
                next = transformed(params, text, firstCount + qint64(r * width + c), changed);
            }
            if (!batch.add(qint64(width)))
                return;
        }
        batch.flush();
    });
    return !progress.isStopped();
}

// transformRangeOnPool for a range whose texts go to the packer: the pieces of both lists are
// read, transformed and packed on the pool (one thread when the transform needs cell order),
// each piece into its own slot, so the lists come out as one thread would pack them. False
// when cancelled. A text the packer refuses sets unpackable and leaves the packer as it was.
bool transformRangeIntoPacker(std::size_t at, const Range &range, const QRect &rect,
                              const PrepareCellTransformParams &params, qint64 firstCount,
                              const TableData &data, BlockProgress &progress, bool &unpackable,
                              std::atomic<bool> &changed)
{
    RangeTextPacker &packer = *params.packer;
    const bool grid = range.type == RangeType::Block;
    const RectCellReader cells(data, rect, range.indexType == 0);
    const std::size_t width = cells.width();
    // A block becomes one list length per row, a Row or Column range one length for all its cells:
    // 3 rows of 4 give 4, 4, 4 and a column of 3 gives a single 3.
    const std::vector<std::size_t> lengths = grid
        ? std::vector<std::size_t>(cells.height(), width)
        : std::vector<std::size_t> { cells.height() * width };
    const std::vector<RangeTextSource::Piece> pieces = packer.piecesFor(lengths, grid);
    std::vector<QByteArray> next;
    std::vector<QByteArray> old;
    const RectCellReader::Packed packed
        = cells.pack(packer, pieces, cellsIndependent(params), progress, old, &next,
                     [&](const QString &text, std::size_t cell) {
                         return transformed(params, text, firstCount + qint64(cell), changed);
                     });
    if (packed == RectCellReader::Packed::Cancelled)
        return false;
    // True here means not cancelled, so the caller goes on and sends the range through
    // transformRangeOnPool, which transforms its cells anew.
    if (packed == RectCellReader::Packed::Unpackable) {
        unpackable = true;
        return true;
    }
    // Both lists are handed over only after the packing of both has succeeded; false marks the new
    // texts and true the old ones, stored under the range's place in the list.
    packer.adoptList(at, false, grid, lengths, std::move(next));
    packer.adoptList(at, true, grid, lengths, std::move(old));
    return true;
}

} // namespace

TableModelWorker::TableModelWorker(QObject *parent)
    : Worker(parent)
{ }

TableModelWorker::TableModelWorker(std::shared_ptr<bool> cancelFlag,
                                   std::shared_ptr<QMutex> cancelMutex, QObject *parent)
    : Worker(parent)
{
    setSharedState(std::move(cancelFlag), std::move(cancelMutex));
}

TableModelWorker::~TableModelWorker() = default;

void TableModelWorker::resetProgress()
{
    progressPlan = ProgressPlan();
    startProgressTimer();
}

// Returns true at once while no report is due, and otherwise passes on the answer of
// updateProgress. A total of 0 counts as 1 to avoid a division by zero.
bool TableModelWorker::reportIfDue(qint64 done, qint64 total)
{
    if (!isProgressDue())
        return true;
    return updateProgress(float(double(done) / double(std::max<qint64>(1, total))));
}

// Rewrites cells in place. completed goes to false first, so that a return on cancel leaves it so,
// while ranges already done keep their results.
void TableModelWorker::prepareCellTransform(RangeVector *cells, PrepareCellTransformParams *params,
                                            TableModel *model)
{
    if (!cells || !params || !model) {
        Q_EMIT prepareCellTransformFinishedSignal();
        return;
    }
    params->completed = false;
    resetProgress();
    const TableData &data = model->tableData;

    if (params->limitCells) {
        const int visibleRows = data.getVisibleRowCount();
        const int visibleCols = data.getVisibleColCount();
        const qint64 maxCells = std::max<qint64>(0, params->maxCells);
        // Adding the rectangles to a region merges overlaps, so a cell selected twice counts once
        // towards the limit.
        QRegion region;
        for (const Range &range : std::as_const(*cells)) {
            Range copy = range;
            if ((copy.type == RangeType::Column || copy.type == RangeType::Block)
                && copy.endRow == INT_MAX)
                copy.endRow = visibleRows - 1;
            if ((copy.type == RangeType::Row || copy.type == RangeType::Block)
                && copy.endCol == INT_MAX)
                copy.endCol = visibleCols - 1;
            const QRect rect = model->getRangeRect(copy);
            if (!rect.isNull())
                region += rect;
            if (isProgressDue() && isCanceled()) {
                Q_EMIT prepareCellTransformFinishedSignal();
                return;
            }
        }

        RangeVector limited;
        limited.lastRow = cells->lastRow;
        limited.lastCol = cells->lastCol;
        if (region.rectCount() == 1) {
            const QRect rect = region.boundingRect();
            const qint64 width = rect.width();
            // One rectangle is cut into full rows and a rest. With 5 rows of 4 columns and a limit
            // of 10, n is 10, full 2 and rest 2: a block of two rows and a Row range of two cells.
            const qint64 n = std::min(width * rect.height(), maxCells);
            const qint64 full = n / width;
            const qint64 rest = n % width;
            if (full >= 1)
                limited.push_back(
                    Range(rect.top(), rect.left(), rect.top() + int(full) - 1, rect.right(), 1));
            if (rest >= 1)
                limited.push_back(Range(rect.top() + int(full), rect.left(),
                                        rect.left() + int(rest) - 1, RangeType::Row, 1));
        } else if (!region.isEmpty()) {
            RangeVector rows;
            for (const QRect &rect : region) {
                const qint64 height = std::min<qint64>(rect.height(), maxCells);
                for (qint64 i = 0; i < height; ++i) {
                    if (isProgressDue() && isCanceled()) {
                        Q_EMIT prepareCellTransformFinishedSignal();
                        return;
                    }
                    rows.push_back(
                        Range(rect.top() + int(i), rect.left(), rect.right(), RangeType::Row, 1));
                }
            }
            // Rows from different rectangles are put in reading order, top to bottom and then left
            // to right, so that the limit drops the last cells and not those of a later rectangle.
            std::stable_sort(rows.begin(), rows.end(), [](const Range &a, const Range &b) {
                return a.startRow != b.startRow ? a.startRow < b.startRow : a.startCol < b.startCol;
            });
            qint64 remaining = maxCells;
            for (Range &row : rows) {
                if (remaining <= 0)
                    break;
                // With a limit of 5 and rows of 2 cells, the third row keeps one cell: remaining
                // goes 5, 3, 1 and then -1, which ends the loop.
                const qint64 width = qint64(row.endCol) - row.startCol + 1;
                row.endCol = row.startCol + int(std::min(width, remaining)) - 1;
                remaining -= width;
                limited.push_back(row);
            }
        }
        *cells = std::move(limited);
    }

    const qint64 total = std::max<qint64>(1, model->getCellCount(*cells));
    BlockProgress progress(this, total);
    std::atomic<bool> changed { false };
    qint64 firstCount = 0;
    for (std::size_t at = 0; at < cells->size(); ++at) {
        Range &range = (*cells)[at];
        const QRect rect = model->getRangeRect(range);
        // The count is taken before this range's cells are added, so after a first range of 2 by 3
        // cells the next one starts at 6. A null rect adds nothing.
        const qint64 count = firstCount;
        if (!rect.isNull())
            firstCount += qint64(rect.width()) * rect.height();
        range.values.clear();
        range.previousValues.clear();
        range.blockValues.clear();
        range.previousBlockValues.clear();
        if (rect.isNull())
            continue;
        // The ends are set to what the rect covers, so an open range matches the length of the
        // lists made for it.
        range.endRow = rect.bottom();
        range.endCol = rect.right();
        if (range.type == RangeType::Cell) {
            const QVariant old = range.indexType == 0 ? data.getRawCellData(rect.top(), rect.left())
                                                      : data.getCellData(rect.top(), rect.left());
            range.previousValue = old;
            range.value = transformed(*params, old.toString(), count, changed);
            if (!progress.advance(1)) {
                Q_EMIT prepareCellTransformFinishedSignal();
                return;
            }
            continue;
        }
        bool unpackable = !params->packer;
        if (params->packer
            && !transformRangeIntoPacker(at, range, rect, *params, count, data, progress,
                                         unpackable, changed)) {
            Q_EMIT prepareCellTransformFinishedSignal();
            return;
        }
        if (unpackable
            && !transformRangeOnPool(range, rect, *params, count, data, progress, changed)) {
            Q_EMIT prepareCellTransformFinishedSignal();
            return;
        }
    }
    if (params->afterPrepare && !isCanceled())
        params->afterPrepare(*cells);
    params->changedAny = changed.load();
    // The cancel is asked again after afterPrepare, as it may arrive while that runs.
    params->completed = !isCanceled();
    if (params->completed)
        updateProgress(1.0f);
    Q_EMIT prepareCellTransformFinishedSignal();
}
