#include "table/model/tablemodel.h"

#include "table/document/jobgate.h"
#include "table/model/tablemodelworker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <memory>

void TableModel::installCancelStateForJob()
{
    setCancelFlag(cancelFlag, cancelMutex);
}

std::vector<int> TableModel::getEdgeIndexesOfSortedColumns(const std::vector<int> &columns,
                                                           bool includeEndIndex)
{
    assertOnModelThread("getEdgeIndexesOfSortedColumns");
    // The sorts change the model and its view, so they run here; only the scan of the sorted
    // table goes to the worker. Sorting by the last key first with stable sorts leaves the rows
    // ordered by the first listed column, ties by the second, and so on.
    const ProgressPlan outerPlan = progressPlan;
    for (auto key = columns.rbegin(); key != columns.rend(); ++key) {
        if (!sortRowsByKey(SortKey { SortType::Ascending, Axis::Row, *key }, true)
            && isCellOperationCanceled()) {
            progressPlan = outerPlan;
            return {};
        }
    }
    progressPlan = outerPlan;

    installCancelStateForJob();
    runWorkerJob(&TableModel::endGetEdgeIndexesOfSortedColumnsLoopSignal, [&] {
        Q_EMIT getEdgeIndexesOfSortedColumnsSignal(columns, includeEndIndex, this);
    });
    if (isCellOperationCanceled())
        return {};
    return worker->edgeIndexes;
}

TableModel *TableModel::getModelWithColModelSubset(const std::vector<int> &columns)
{
    assertOnModelThread("getModelWithColModelSubset");
    const int rows = getVisibleRowCount();
    const int cols = int(columns.size());
    auto *subset = new TableModel(false);
    subset->insertRows(0, rows);
    subset->insertColumns(0, cols);
    subset->setNumHeaderRows(visibleHeaderRows);
    // Whoever reads numbers from the copy reads them as this table writes them.
    subset->numberFormat = numberFormat;

    clearCancelFlag();
    jobCompleted = false;
    installCancelStateForJob();
    subset->setCancelFlag(cancelFlag, cancelMutex);
    std::vector<int> columnList = columns;
    {
        JobGate::Scope gateScope(tableData.jobGate());
        Q_EMIT getModelWithColModelSubsetSignal(subset, &tableData, &columnList, rows, cols);
        // Waits for events rather than spinning: the job's end arrives as one.
        while (!jobCompleted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return subset;
}

bool TableModel::isColumnAllNumbers(int column)
{
    assertOnModelThread("isColumnAllNumbers");
    installCancelStateForJob();
    runWorkerJob(&TableModel::endIsColumnAllNumbersSignal,
                 [&] { Q_EMIT isColumnAllNumbersSignal(column, this); });
    return worker->allNumbers;
}

std::optional<ColumnNumberKinds> TableModel::findColumnNumberKinds(int column)
{
    assertOnModelThread("findColumnNumberKinds");
    installCancelStateForJob();
    columnNumberKindsCompleted = false;
    runWorkerJob(&TableModel::endFindColumnNumberKindsSignal,
                 [&] { Q_EMIT findColumnNumberKindsSignal(column, int(numberFormat), this); });
    if (!columnNumberKindsCompleted)
        return std::nullopt;
    return ColumnNumberKinds { worker->columnHasNumbers, worker->columnHasTexts };
}

std::optional<QStringList> TableModel::readColumnTexts(int column, int firstRow)
{
    assertOnModelThread("readColumnTexts");
    // Inside a cell operation the flag is that operation's, and its Cancel stops this read too;
    // outside one the read gets a pair of its own, as a table that never ran an operation has
    // none that cancelColumnTextsRead could set.
    const bool ownsCancel = !progressDialog;
    if (ownsCancel)
        setCancelFlag(std::make_shared<bool>(false), std::make_shared<QMutex>());
    else
        installCancelStateForJob();
    QStringList texts;
    columnTextsCompleted = false;
    columnTextsReading = true;
    const QPointer<TableModel> alive(this);
    runWorkerJob(&TableModel::endReadColumnTextsSignal,
                 [&] { Q_EMIT readColumnTextsSignal(column, firstRow, &texts, this); });
    if (!alive)
        return std::nullopt;
    columnTextsReading = false;
    const bool completed = columnTextsCompleted && !isCellOperationCanceled();
    // A cancel of this read must not stop the table's next job.
    if (ownsCancel)
        clearCancelFlag();
    if (!completed)
        return std::nullopt;
    return texts;
}

void TableModel::cancelColumnTextsRead()
{
    if (!columnTextsReading || !cancelFlag || !cancelMutex)
        return;
    QMutexLocker locker(cancelMutex.get());
    *cancelFlag = true;
}

int TableModel::getNumTrailingEmptyCols() const
{
    return tableData.getNumTrailingEmptyCols();
}

int TableModel::getNumTrailingEmptyRows() const
{
    return tableData.getNumTrailingEmptyRows();
}
