#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "core/worker.h"
#include "table/model/tablemodelrecords.h"

#include <QMutex>
#include <QStringList>

#include <memory>
#include <vector>

class RangeTextSource;
class TableData;
class TableModel;

// Runs the table model's long jobs on the model's worker thread, or, as a temporary object,
// on the calling thread. Each job slot answers with its finished signal; the records it fills
// belong to the waiting caller.
class TableModelWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableModelWorker(QObject *parent = nullptr);
    TableModelWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                     QObject *parent = nullptr);
    ~TableModelWorker() override;

    std::vector<int> edgeIndexes;
    bool allNumbers = false;
    bool columnHasNumbers = false;
    bool columnHasTexts = false;

Q_SIGNALS:
    void getModelWithColSubsetFinishedSignal(bool completed);
    void getEdgeIndexesOfSortedColumnsFinishedSignal(bool completed);
    void getDuplicateRowsOrColumnsFinishedSignal(bool completed);
    void isColumnAllNumbersFinishedSignal(bool completed);
    void findColumnNumberKindsFinishedSignal(bool completed);
    void readColumnTextsFinishedSignal(bool completed);
    void applyColumnFiltersFinishedSignal(bool completed);
    void updateFilterViolationListFinishedSignal(bool completed);
    void statusBarStatsFinishedSignal(StatusBarStatsResult result);
    void buildCopyMimeDataFinishedSignal(bool completed);
    void preparePasteCellsFinishedSignal(bool completed);
    void prepareCellTransformFinishedSignal();
    void populateModelRangesFinishedSignal(bool completed);
    void computeAutoFitRowHeightsFinishedSignal(bool completed);
    void computeAutoFitColumnWidthsFinishedSignal(bool completed);

public Q_SLOTS:
    void getModelWithColModelSubset(TableModel *target, TableData *source,
                                    std::vector<int> *columns, int rowCount, int columnCount);
    void getEdgeIndexesOfSortedColumns(std::vector<int> columns, bool includeEndIndex,
                                       TableModel *model);
    void getDuplicateRowsOrColumns(std::vector<int> *out, bool rows, int mask,
                                   std::vector<int> *list, TableModel *model);
    void isColumnAllNumbers(int column, TableModel *model);
    // Whether the column holds a number and a text that is none, numbers read with the
    // decimal character of numberFormat; stops once it has found both.
    void findColumnNumberKinds(int column, int numberFormat, TableModel *model);
    // Fills out with the decoded texts of the visible column from visible row firstRow on, in
    // visible row order, over the pool; out is left empty when cancelled.
    void readColumnTexts(int column, int firstRow, QStringList *out, TableModel *model);
    // documentRoom, where given, grows to an entry for every row of the table while the first
    // filter walks its cells, room the document's list of hidden rows takes over; it is left
    // empty where there is no memory for it.
    void applyColumnFilters(std::vector<int> *out, const std::vector<FilterData> *filters,
                            TableModel *model, const std::vector<int> *hiddenRows,
                            const std::vector<int> *hiddenCols,
                            std::vector<int> *documentRoom = nullptr);
    void updateFilterViolationList(std::vector<FilterData> *filters, TableModel *model);
    // Answers nothing until the statistics arrive: a missing result reads as a stale one.
    void computeStatusBarStats(StatusBarStatsParams params);
    void buildCopyMimeData(CopyMimeDataPayload *payload, bool withHeader, TableModel *model);
    void preparePasteCells(RangeVector *out, PreparePasteCellsParams *params, TableModel *model);
    // Writes the ranges' cells of one value set; source, when given, holds the lists of the
    // ranges it has, and each range without one writes its own values.
    void populateModelRanges(const RangeVector *ranges, bool useAlternate, TableModel *model,
                             const RangeTextSource *source = nullptr);
    void prepareCellTransform(RangeVector *cells, PrepareCellTransformParams *params,
                              TableModel *model);
    void computeAutoFitRowHeights(std::vector<int> *out, AutoFitRowHeightParams *params,
                                  TableModel *model);
    void computeAutoFitColumnWidths(std::vector<int> *out, AutoFitColumnWidthParams *params,
                                    TableModel *model);

    // Analysis jobs
    // The rows the width job samples, in the order it measures them: the 81 rows from firstRow,
    // the last 20, then middleSamples rows spread between the two; each row once, none above
    // firstRow.
    static std::vector<int> autoFitSampleRows(int rowCount, int firstRow, int middleSamples);
    // End of analysis jobs

private:
    void resetProgress();
    // Reports when due; false once the job is cancelled.
    bool reportIfDue(qint64 done, qint64 total);
    // The clipboard cells placed on their targets, each with the value it replaces; false
    // once cancelled.
    bool placePastedCells(RangeVector &out, PreparePasteCellsParams &params,
                          const TableModel &model);
};
