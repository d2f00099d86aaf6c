#include "table/tabledataworker.h"

#include "table/abstractdatacontainer.h"
#include "table/tabledata.h"

TableDataWorker::TableDataWorker(QObject *parent)
    : Worker(parent)
{ }

void TableDataWorker::resetSortState()
{
    sortStopIndex = INT_MAX;
    sortSavedRows.clear();
}

void TableDataWorker::captureRemovedRowsData(std::vector<RemovedRowData> *removedRows,
                                             const std::vector<int> *rawRowsToCapture,
                                             const TableData *data)
{
    startProgressTimer();
    if (!removedRows) {
        Q_EMIT captureRemovedRowsFinishedSignal(false);
        return;
    }
    const auto fail = [&] {
        removedRows->clear();
        Q_EMIT captureRemovedRowsFinishedSignal(false);
    };
    if (!rawRowsToCapture || !data || !data->container) {
        fail();
        return;
    }
    removedRows->clear();
    removedRows->reserve(rawRowsToCapture->size());
    const float n = float(std::max<std::size_t>(1, rawRowsToCapture->size()));
    const std::vector<int> noCols;
    std::size_t i = 0;
    for (const int row : *rawRowsToCapture) {
        ++i;
        if (isCanceled()) {
            fail();
            return;
        }
        RemovedRowData record;
        record.rawRow = row;
        record.storageRow = -1;
        record.kind = 0;
        // A displayed row of a transposed table is a data column, and its restore puts back
        // the cells of that column. A row outside the table has no cells, whatever the
        // storage pads a read with.
        if (!data->transposed && row >= 0 && row < data->container->rowCount())
            data->container->rowData(record.cells, row, false, 2, noCols);
        else if (data->transposed && row >= 0 && row < data->container->colCount())
            data->container->colData(record.cells, row, false, 2, noCols);
        removedRows->push_back(std::move(record));
        if (isProgressDue() && !updateProgress(float(i) / n)) {
            fail();
            return;
        }
    }
    if (!updateProgress(1.0f)) {
        fail();
        return;
    }
    Q_EMIT captureRemovedRowsFinishedSignal(true);
}

// Jobs without a body answer at once with false, so that a request never leaves its runner
// waiting.

void TableDataWorker::getSortIndexes(std::vector<int> *, int, Axis, SortType, int, DateOrderingType,
                                     const TableData *)
{
    Q_EMIT getSortIndexesFinishedSignal(false);
}

void TableDataWorker::findNextMatch(Range *, FindReplaceQuery, Range, bool, std::vector<int> *,
                                    const TableData *)
{
    Q_EMIT findNextMatchFinishedSignal(false);
}

void TableDataWorker::findNextMatchInSelection(Range *, FindReplaceQuery, Range, bool,
                                               RangeVector *, std::vector<int> *, const TableData *)
{
    Q_EMIT findNextMatchFinishedSignal(false);
}

void TableDataWorker::findPrevMatch(Range *, FindReplaceQuery, Range, bool, std::vector<int> *,
                                    const TableData *)
{
    Q_EMIT findPrevMatchFinishedSignal(false);
}

void TableDataWorker::findPrevMatchInSelection(Range *, FindReplaceQuery, Range, bool,
                                               RangeVector *, std::vector<int> *, const TableData *)
{
    Q_EMIT findPrevMatchFinishedSignal(false);
}

void TableDataWorker::findAll(FindResultVector *, FindReplaceQuery, const TableData *)
{
    Q_EMIT findAllFinishedSignal(false);
}

void TableDataWorker::findAllInSelection(FindResultVector *, FindReplaceQuery, RangeVector *,
                                         const TableData *)
{
    Q_EMIT findAllFinishedSignal(false);
}

void TableDataWorker::replaceAll(FindResultVector *, FindReplaceQuery, const TableData *)
{
    Q_EMIT replaceAllFinishedSignal(false);
}

void TableDataWorker::replaceAllInSelection(FindResultVector *, FindReplaceQuery, RangeVector *,
                                            const TableData *)
{
    Q_EMIT replaceAllFinishedSignal(false);
}
