/*
 * Declares the jobs that sort, duplicate, insert, remove, restore and search the rows and columns
 * of a table document. Arguments and results travel as plain pointers, which the caller owns and
 * must keep alive until the job's finished signal, since a queued slot runs after the call has
 * returned. The capture jobs fill record lists that the restore jobs later take as const, so a
 * capture has to run while the cells are still in the table. The sort record is the state kept in
 * the worker between jobs.
 */
#pragma once

#include "core/charvec.h"
#include "core/findreplacequery.h"
#include "core/range.h"
#include "core/settingenums.h"
#include "core/sortkeytypes.h"
#include "core/utilities_references.h"
#include "core/worker.h"
#include "table/document/tabledatarecords.h"
#include "table/storage/editabledatacontainer.h"

#include <QHash>

#include <climits>
#include <vector>

// A forward declaration is enough for the pointers here, but the code moc generates needs the
// complete type for its meta-type data, which the macro below has it include.
class TableData;
Q_MOC_INCLUDE("table/document/tabledata.h")

// Runs the long jobs of one table document. Each document has two: one on its worker thread
// for requests that arrive through queued signals, one on the document's own thread whose
// slots are called directly. Every job emits its finished signal exactly once.
class TableDataWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableDataWorker(QObject *parent = nullptr);

    // The record of an interrupted in-place row sort; INT_MAX: no run was interrupted.
    int sortStopIndex = INT_MAX;
    // Belongs to sortStopIndex: the two are reset together, so that neither outlives the run it
    // describes.
    QHash<int, std::vector<CharVec>> sortSavedRows;

public Q_SLOTS:
    void getSortIndexes(std::vector<int> *indexes, int line, Axis axis, SortType order,
                        int headerCount, DateOrderingType dateOrdering, const TableData *data);
    void resetSortState();
    void duplicateColsEditable(std::vector<std::vector<CharVec>> *cols,
                               const std::vector<int> *rawCols, const TableData *data);
    void setDuplicateColsDataEditable(const std::vector<std::vector<CharVec>> *cols,
                                      const std::vector<int> *rawCols, TableData *data);
    void setDuplicateColsDataEditableRaw(const std::vector<std::vector<CharVec>> *cols,
                                         const std::vector<int> *rawCols, TableData *data);
    void deleteDataColsEditable(const std::vector<int> *dataCols,
                                EditableDataContainer *dataContainer);
    void insertRowsByBlocks(const IntPairVec *blocks, TableData *data);
    void duplicateRowsByRawPairs(const IntPairVec *pairs, TableData *data);
    void duplicateColsByRawPairs(const IntPairVec *pairs, TableData *data);
    void insertColsByBlocks(const IntPairVec *blocks, TableData *data);
    // Gives one record per raw row, in the order of the list. In a transposed table a raw row is a
    // data column and is read as one; a number outside the table still gets its record, with no
    // cells read for it.
    void captureRemovedRowsData(std::vector<RemovedRowData> *removedRows,
                                const std::vector<int> *rawRowsToCapture, const TableData *data);
    void removeRowsByBlocks(const std::vector<RemovedRowData> *removedRows,
                            const IntPairVec *rowIndexPairsRaw, TableData *data);
    void restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> *removedRows,
                                    const IntPairVec *rowIndexPairsRaw, TableData *data);
    void removeColsByBlocks(const IntPairVec *blocks, TableData *data);
    void captureRemovedColsData(
        std::vector<RemovedColData> *removedCols, const std::vector<int> *rawColsToCapture,
        const std::vector<EditableDataContainer::RemovedColProfile> *removedColProfiles,
        const std::vector<RemovedColWorkProfile> *removedColWorkProfiles, bool saveAfterEachEdit,
        const TableData *data);
    void restoreRemovedColsData(const std::vector<RemovedColData> *removedCols, TableData *data);
    // Searches visible cells from the reference cell and wraps round to it. A reference row at or
    // past the row count starts at the first visible cell instead and does not wrap. Without a
    // match result is a default Range; matchIndices may be null.
    void findNextMatch(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                       bool includeCurrentCell, std::vector<int> *matchIndices,
                       const TableData *data);
    // Walks the selection as a ring. With 5 cells, the reference at index 3 and includeCurrentCell
    // false, it visits 4, 0, 1, 2 and stops before 3. A null selection completes with no match.
    void findNextMatchInSelection(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                                  bool includeCurrentCell, RangeVector *selectionRaw,
                                  std::vector<int> *matchIndices, const TableData *data);
    // Goes right to left and upwards. A reference row past the end starts at the last filled cell
    // of the last visible row that has one.
    void findPrevMatch(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                       bool includeCurrentCell, std::vector<int> *matchIndices,
                       const TableData *data);
    void findPrevMatchInSelection(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                                  bool includeCurrentCell, RangeVector *selectionRaw,
                                  std::vector<int> *matchIndices, const TableData *data);
    // Replaces the old content of result, and leaves the matches in display order even where rows
    // are read in storage order. A cancelled search leaves no cells.
    void findAll(FoundCells *result, FindReplaceQuery query, const TableData *data);
    void findAllInSelection(FoundCells *result, FindReplaceQuery query,
                            RangeVector *selectionRaw, const TableData *data);
    // Changes no cell: each match comes back as a Range with the old text in previousValue and the
    // new one in value, for the caller to apply. Plain matches are replaced from the last to the
    // first so that earlier positions stay valid: "abab" with "ab" to "c" gives "abc", then "cc".
    void replaceAll(RangeVector *result, FindReplaceQuery query, const TableData *data);
    void replaceAllInSelection(RangeVector *result, FindReplaceQuery query,
                               RangeVector *selectionRaw, const TableData *data);

Q_SIGNALS:
    void getSortIndexesFinishedSignal(bool completed);
    void duplicateColsFinishedSignal(bool completed);
    void deleteDataColsFinishedSignal(bool completed);
    void insertRowsByBlocksFinishedSignal(bool completed);
    void duplicateRowsByRawPairsFinishedSignal(bool completed);
    void duplicateColsByRawPairsFinishedSignal(bool completed);
    void insertColsByBlocksFinishedSignal(bool completed);
    void captureRemovedRowsFinishedSignal(bool completed);
    void removeRowsByBlocksFinishedSignal(bool completed);
    void restoreRemovedRowsByBlocksFinishedSignal(bool completed);
    void removeColsByBlocksFinishedSignal(bool completed);
    void captureRemovedColsFinishedSignal(bool completed);
    void restoreRemovedColsFinishedSignal(bool completed);
    // Also ends the search in a selection. True means the search ran to its end, not that it found
    // something: an empty search text or a table without rows reports true with a default Range,
    // while false stands for a cancel or a missing argument.
    void findNextMatchFinishedSignal(bool completed);
    void findPrevMatchFinishedSignal(bool completed);
    void findAllFinishedSignal(bool completed);
    // An expression that is not valid counts as completed, with an empty result.
    void replaceAllFinishedSignal(bool completed);

private:
    enum class FindScope { Table, Selection };
    // The next or previous match from referenceCellRaw, over the whole table or over
    // selectionRaw's cells.
    void findMatch(bool forward, FindScope scope, const RangeVector *selectionRaw, Range *result,
                   const FindReplaceQuery &query, const Range &referenceCellRaw,
                   bool includeCurrentCell, std::vector<int> *matchIndices, const TableData *data);
};
