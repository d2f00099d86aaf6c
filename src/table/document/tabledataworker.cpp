/*
 * Copies the cells of chosen raw rows into records from which a removal can be put back, and
 * clears what an interrupted sort left behind. The capture only reads the table and ends in one of
 * two states: a full list with a true signal, or an emptied list with a false one.
 */
#include "table/document/tabledataworker.h"

#include "table/storage/abstractdatacontainer.h"
#include "table/document/tabledata.h"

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
    // Checked apart from the other arguments because fail clears the list through this pointer.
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
    // The same for each captured row, so it is looked up once ahead of the loop.
    const std::vector<int> across = data->unlinkedRawLinesAcross(Axis::Row);
    std::size_t i = 0;
    for (const int row : *rawRowsToCapture) {
        // Counted before the row is read, so the report after the first of 4 rows is 0.25.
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
        data->captureUnlinkedCells(Axis::Row, row, across, record.unlinkedCells);
        removedRows->push_back(std::move(record));
        if (isProgressDue() && !updateProgress(float(i) / n)) {
            fail();
            return;
        }
    }
    // Sent whether or not a report is due, so a cancel after the last row still empties the list.
    if (!updateProgress(1.0f)) {
        fail();
        return;
    }
    Q_EMIT captureRemovedRowsFinishedSignal(true);
}

