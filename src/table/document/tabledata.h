#pragma once

#include "core/charvec.h"
#include "core/fileparams.h"
#include "core/findreplacequery.h"
#include "core/range.h"
#include "core/settingenums.h"
#include "core/sortkeytypes.h"
#include "core/uninitializedallocator.h"
#include "core/utilities_references.h"
#include "core/worker.h"
#include "table/document/indexmasktype.h"
#include "table/document/jobgate.h"
#include "table/document/statusbarstatsstate.h"
#include "table/document/tabledatarecords.h"
#include "table/storage/editabledatacontainer.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

class AbstractDataContainer;
class CellSpanReader;
class QTextCodec;
class TableDataWorker;

// The data layer of one open table: owns the storage, decodes and encodes cell text, maps
// visible indexes to data indexes around hidden rows, hidden columns and transposition, loads
// and saves the file, and runs long jobs on its worker thread.
class TableData : public QObject
{
    Q_OBJECT

public:
    // How the last load ended; readable when loadFinishedSignal() arrives.
    enum class LoadResult { Ok, Failed, Cancelled };

    // Writes at or past this index are refused: growth adds one to the index, and the storage
    // keeps room for buffer rows behind the last one.
    static constexpr int maxTableIndex = INT_MAX - (1 << 20);
    static constexpr qint64 defaultLargeFileThreshold = 25165824;
    static constexpr int defaultLargeReorderLines = 1 << 20;
    static constexpr qint64 gzipCopyPieceBytes = 1048576;

    explicit TableData(QObject *parent = nullptr);
    ~TableData() override;

    // Job gate
    JobGate &jobGate() { return gate; }
    const JobGate &jobGate() const { return gate; }
    // End of job gate

    // Counts
    int getDataRowCount(bool ignoreTransposition = false) const;
    int getDataColCount(bool ignoreTransposition = false) const;
    int getVisibleRowCount(bool ignoreTransposition = false) const;
    int getVisibleColCount(bool ignoreTransposition = false) const;
    int getNumTrailingEmptyRows(bool ignoreTransposition = false) const;
    int getNumTrailingEmptyCols(bool ignoreTransposition = false) const;

    void toggleTranspose();
    QString filePath() const;
    std::vector<int> getLineEndingsFound() const;

    // File parameters
    void setDelimiters(const QString &open, const QString &save);
    // False, with encoding, codec and cell bytes unchanged, when no codec serves the encoding,
    // when a load runs, when the conversion was cancelled, or when a cell holds a character the
    // new encoding cannot hold (encodingError then names the first such cell). The conversion
    // runs as a job (see runCellOperation).
    bool setEncoding(EncodingType newEncoding, bool convertData, bool async = false);
    void setLineEnding(LineEndingType type);
    void setParsingStandard(ParsingStandard standard);
    void setSaveWithTrailingDelimiters(bool value);
    void setWriteBom(bool value);
    void setIgnoreTransposeWhenSaving(bool value);
    void setExtension(const QString &value);
    void setLoadWaitObjects(QMutex *mutex, QWaitCondition *condition);
    void setCancelFlag(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex);

    // Text to cell bytes by the document's encoding; decoding always goes through the codec.
    // invalidChars receives the number of characters the encoding cannot hold; above 0 the
    // bytes are not the text, and the caller refuses them.
    CharVec encodeText(const QString &text, qsizetype &invalidChars) const;
    QString decodeBytes(const CharVec &bytes) const;
    // Buffer reads
    // decodeBytes into a text the caller keeps from cell to cell.
    void decodeBytesInto(const CharVec &bytes, QString &text) const;
    void decodeBytesInto(std::string_view bytes, QString &text) const;
    // A raw cell's bytes and text, read into the caller's buffers.
    void readRawCellText(int rawRow, int rawCol, CharVec &bytes, QString &text) const;
    // A raw cell's bytes as a view through the caller's reader of this document's storage;
    // empty outside the table. See CellSpanReader for how long the view lives. storeRow is
    // the storage's rawRowIndex of the cell's row when the caller knows it, else -1.
    std::string_view readRawCellSpan(int rawRow, int rawCol, CellSpanReader &reader,
                                     int storeRow = -1) const;
    // True when the encoding reads every ASCII byte as the character of the same code, and
    // no other byte as ASCII (UTF-8 and Latin-1), so byte tests on ASCII agree with texts.
    bool asciiTransparent() const;
    // End of buffer reads

    // Loading and saving
    void load(const QString &path, bool async, bool readOnlyMode, const QString &openDelimiter,
              const QString &saveDelimiter, EncodingType encoding, ParsingStandard standard,
              int rowLimit, bool previewMode, FileHandlingModeType mode);
    bool cancelLoad();
    // A large save writes on the worker thread while this thread waits in a nested loop with
    // the job gate shut, so the window repaints and shows the progress but takes no edit.
    bool save(const QString &path, bool keepFlag, bool visibleOnly);
    bool saveCurrentFile(bool keepFlag, bool visibleOnly);
    // Asks a running large save to stop before it replaces the file; it then fails with
    // "The save was canceled." and the file keeps its old content. GUI thread.
    void cancelSave();
    bool isLargeFile(const QString &path) const;
    bool setFileHandlingMode(FileHandlingModeType mode);
    static QString createTempFile(const QString &nameTemplate, QString *error = nullptr);
    void removeGzipTempFile();
    void stopLoadThread(bool cancel);

    // Indexes and cells
    int getRawRowIndex(int visibleRow, bool ignoreTransposition = false) const;
    int getRawColIndex(int visibleCol, bool ignoreTransposition = false) const;
    int getVisibleRowIndex(int rawRow, bool nearest, bool ignoreTransposition = false) const;
    int getVisibleColIndex(int rawCol, bool nearest, bool ignoreTransposition = false) const;
    void getHiddenRows(std::vector<int> &out, bool ignoreTransposition = false) const;
    void getHiddenCols(std::vector<int> &out, bool ignoreTransposition = false) const;
    QVariant getCellData(int row, int col) const;
    QVariant getRawCellData(int rawRow, int rawCol) const;
    CharVec getRawCellBytes(int rawRow, int rawCol, bool fileOrder = false) const;
    // False when nothing changed: the cell held these bytes already, the write lies outside
    // what may be written, or the encoding cannot hold a character of the text (encodingError
    // then says so, and neither the cell nor the counts change).
    bool setCellData(int row, int col, const QString &text);
    bool setRawCellData(int row, int col, const QString &text, bool ignoreTransposition = false);
    bool hasCellData(int row, int col) const;
    // Whole stored rows from firstRow on, one storage call each, for a table filled in bulk
    // (a merge result, say) rather than cell by cell, with no check or signal per cell: the
    // bytes are already in the document's encoding, and a shorter row leaves its remaining
    // cells empty. The rows go into the table's present size, so insert them first. False,
    // with nothing changed, while a load runs, for a transposed table or a storage that is
    // not edited in memory, and where a row or a cell would lie outside the table.
    bool setRawRowsBytes(int firstRow, std::vector<std::vector<CharVec>> rows);
    Range getNextCellWithData(const Range &start, int direction, int spanFirst, int spanLast) const;

    // Emptying for the table model: the cells, the counts and the hidden lists go; the file
    // path and the file parameters stay. Nothing while a load owns the storage.
    void clear();

    // Jobs
    // Runs a cell operation as a job: on the worker behind the job gate (async), or here.
    // False when it failed or was cancelled.
    bool runCellOperation(const Worker::CellOperation &operation, bool async);
    bool captureRemovedRowsData(std::vector<RemovedRowData> &removedRows,
                                const std::vector<int> &rawRowsToCapture, bool async);
    void resetSortState();

    // Structure, capture, hidden sections, copies and moves
    // Every structure change needs a storage whose structure can change; the read-only storage
    // ignores structure calls, so with it every insert, removal, restore, copy and move below
    // returns false and changes nothing. Hiding and showing work with every storage.
    using FractionCallback = std::function<bool(float)>;
    EditableDataContainer *editableContainer() const;
    bool insertRows(int visibleRow, int count, bool ignoreTransposition = false);
    bool insertCols(int visibleCol, int count, bool ignoreTransposition = false);
    bool insertRawRows(int row, int count, bool ignoreTransposition = false);
    bool insertRawCols(int col, int count, bool ignoreTransposition = false);
    bool insertRawRowBlocks(const IntPairVec &blocks, bool ignoreTransposition = false,
                            const FractionCallback &progress = {});
    bool insertRawColBlocks(const IntPairVec &blocks, bool ignoreTransposition = false,
                            const FractionCallback &progress = {});
    bool removeRows(int visibleRow, int count, bool ignoreTransposition = false);
    bool removeCols(int visibleCol, int count, bool ignoreTransposition = false);
    bool removeRawRows(int row, int count, bool ignoreTransposition = false);
    bool removeRawCols(int col, int count, bool ignoreTransposition = false);
    bool removeRawRowBlocks(const IntPairVec &blocks, bool ignoreTransposition = false);
    bool removeRawColBlocks(const IntPairVec &blocks, bool ignoreTransposition = false);
    bool insertRowsByBlocks(const IntPairVec &blocks, bool async);
    bool insertColsByBlocks(const IntPairVec &blocks, bool async);
    bool removeColsByBlocks(const IntPairVec &blocks, bool async);
    void clearData();
    // Blocks of (first, last) in any order, clamped to [0, count), sorted and joined where
    // they overlap or touch; covered receives the number of indexes they hold.
    static IntPairVec normalizeRemovalBlocks(const IntPairVec &blocks, int count, int &covered);
    // Rule 2 for one hidden list: entries inside the sorted, disjoint blocks leave it, the
    // others move down by the sizes of the blocks below them.
    static void dropRemovedFromHidden(std::vector<int> &hidden, const IntPairVec &blocks);

    bool removeRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                            const IntPairVec &rowIndexPairsRaw, bool async);
    bool restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                    const IntPairVec &rowIndexPairsRaw, bool async);
    bool captureRemovedColsData(
        std::vector<RemovedColData> &removedCols, const std::vector<int> &rawColsToCapture,
        const std::vector<EditableDataContainer::RemovedColProfile> &removedColProfiles,
        const std::vector<RemovedColWorkProfile> &removedColWorkProfiles, bool saveAfterEachEdit,
        bool async);
    bool restoreRemovedColsData(const std::vector<RemovedColData> &removedCols, bool async);
    bool deleteDataCols(const std::vector<int> &storageCols, bool async);
    bool insertRawRow(int row, const std::vector<CharVec> &cells, bool ignoreTransposition = false);
    bool insertRawCol(int col, const std::vector<CharVec> &cells, bool ignoreTransposition = false);
    bool reinsertRawRow(int row, int storageRow, bool ignoreTransposition = false);
    // A line copied out of the table keeps, beside its cells, its cells in the lines of the
    // other axis that are out with their storage kept (see
    // EditableDataContainer::unlinkedRawRows); a copy put back writes them again. Axis and
    // index as displayed; across is unlinkedRawLinesAcross(axis), listed once per job.
    std::vector<int> unlinkedRawLinesAcross(Axis axis) const;
    void captureUnlinkedCells(Axis axis, int index, const std::vector<int> &across,
                              EditableDataContainer::CapturedCells &cells) const;
    bool restoreUnlinkedCells(Axis axis, int index,
                              const EditableDataContainer::CapturedCells &cells,
                              bool ignoreTransposition = false);
    bool reinsertRawCol(int col, int storageCol, bool ignoreTransposition = false);
    // Data lines [first, first + count) of the axis as the table shows it, transposed or not,
    // as a removal that copies none of their cells holds them; empty without an editable
    // storage or with a line out of the data.
    std::vector<HeldLine> holdLines(Axis axis, int first, int count) const;
    // Puts held lines back, in order, from data line first of the axis as shown, so that other
    // records find them as before. Stops at the first line that cannot go back; false then.
    bool putBackLines(Axis axis, int first, const std::vector<HeldLine> &lines);
    // Test seam: runs inside the row-removal job after the edits of the removed rows are off
    // their storage rows and before the storage removes them.
    std::function<void()> rowRemovalResetHook;

    // mask: 0 only the listed indexes, 1 all but the listed ones, 2 all, 3 all but the hidden
    // ones. indexType 1 answers visible indexes of the displayed axis, any other data indexes.
    // By value, so that a list handed over whole becomes the hidden list without a copy.
    void hideRows(std::vector<int> rows, bool ignoreTransposition = false);
    void hideCols(std::vector<int> cols, bool ignoreTransposition = false);
    void showRows(const std::vector<int> &rows, bool ignoreTransposition = false);
    void showCols(const std::vector<int> &cols, bool ignoreTransposition = false);
    void showAllRows(bool ignoreTransposition = false);
    void showAllCols(bool ignoreTransposition = false);
    std::vector<int> getEmptyRows(int firstCol, int indexType, int mask,
                                  const std::vector<int> &cols,
                                  bool ignoreTransposition = false) const;
    std::vector<int> getEmptyCols(int firstRow, int indexType, int mask,
                                  const std::vector<int> &rows,
                                  bool ignoreTransposition = false) const;

    bool duplicateRow(int visibleRow, int offset, bool ignoreTransposition = false);
    bool duplicateCol(int visibleCol, int offset, bool ignoreTransposition = false);
    bool moveRow(int visibleRow, int offset, bool ignoreTransposition = false);
    bool moveCol(int visibleCol, int offset, bool ignoreTransposition = false);
    bool duplicateRawRowPairs(const IntPairVec &pairs, bool ignoreTransposition = false,
                              const FractionCallback &progress = {});
    bool duplicateRawColPairs(const IntPairVec &pairs, bool ignoreTransposition = false,
                              const FractionCallback &progress = {});
    bool duplicateRowsByRawPairs(const IntPairVec &pairs, bool async);
    bool duplicateColsByRawPairs(const IntPairVec &pairs, bool async);
    bool duplicateCols(std::vector<std::vector<CharVec>> &duplicatedColsData,
                       const std::vector<int> &sourceColsModel, bool async);
    bool setDuplicateColsData(const std::vector<int> &targetColsRaw,
                              const std::vector<std::vector<CharVec>> &duplicatedColsData,
                              bool async);
    // End of structure, capture, hidden sections, copies and moves

    // Find, replace and sort
    // The sort permutation of one key line (a raw index in the displayed orientation); false
    // when there is no key cell or the job was cancelled, and indexes is then empty.
    bool getSortIndexes(std::vector<int> &indexes, int index, Axis axis, SortType order,
                        int headerCount, DateOrderingType dateOrdering, bool async);
    // Reorder the lines by a sort's permutation, or take one back; false, with nothing
    // changed, when permutation is not one of the lines.
    bool sortRows(const std::vector<int> &permutation, bool ignoreTransposition = false);
    bool sortCols(const std::vector<int> &permutation, bool ignoreTransposition = false);
    bool unsortRows(const std::vector<int> &permutation, bool ignoreTransposition = false);
    bool unsortCols(const std::vector<int> &permutation, bool ignoreTransposition = false);

    bool findTextMatches(const FindReplaceQuery &query, const QString &text,
                         std::vector<int> *positions = nullptr) const;
    // A copy of the cached expression, to be matched outside the cache's lock.
    QRegularExpression getQueryRegex(const FindReplaceQuery &query, bool &valid) const;
    // The matcher with an expression fetched once for many cells.
    bool matchText(const FindReplaceQuery &query, const QString &text,
                   const QRegularExpression &expression, bool expressionValid,
                   std::vector<int> *positions) const;
    bool cellMatchesQuery(const FindReplaceQuery &query, int row, int col) const;
    bool cellMatchPositions(const FindReplaceQuery &query, int row, int col,
                            std::vector<int> &positions) const;
    Range replaceInCell(const Range &match, const FindReplaceQuery &query,
                        const std::vector<int> &positions, bool allOccurrences) const;
    // The text of a cell at raw indexes of the displayed orientation.
    QString rawCellText(int rawRow, int rawCol) const;

    FoundCells findAll(const FindReplaceQuery &query);
    FoundCells findAllInSelection(const FindReplaceQuery &query, const RangeVector &selectionRaw);
    Range findNextMatch(const FindReplaceQuery &query, const Range &start, bool includeCurrentCell,
                        std::vector<int> *positions = nullptr);
    Range findNextMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                   bool includeCurrentCell, const RangeVector &selectionRaw,
                                   std::vector<int> *positions = nullptr);
    Range findPrevMatch(const FindReplaceQuery &query, const Range &start, bool includeCurrentCell,
                        std::vector<int> *positions = nullptr);
    Range findPrevMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                   bool includeCurrentCell, const RangeVector &selectionRaw,
                                   std::vector<int> *positions = nullptr);
    RangeVector replaceAll(const FindReplaceQuery &query);
    RangeVector replaceAllInSelection(const FindReplaceQuery &query,
                                      const RangeVector &selectionRaw);
    Range replaceNextMatch(const FindReplaceQuery &query, const Range &start,
                           bool includeCurrentCell);
    Range replaceNextMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                      bool includeCurrentCell, const RangeVector &selectionRaw);
    Range replacePrevMatch(const FindReplaceQuery &query, const Range &start,
                           bool includeCurrentCell);
    Range replacePrevMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                      bool includeCurrentCell, const RangeVector &selectionRaw);

    std::vector<RangeVector> getCellListsByRow(const RangeVector &selectionRaw) const;
    std::vector<RangeVector> getCellListsByCol(const RangeVector &selectionRaw) const;
    static std::vector<RangeVector> collectRangeCells(const std::vector<Range> &ranges,
                                                      int rowBound, int colBound,
                                                      const std::vector<int> &hiddenRowList,
                                                      const std::vector<int> &hiddenColList,
                                                      bool byRows);
    Range getVisibleRange(const Range &range, bool nearest) const;
    bool isRowHidden(int rawRow, bool ignoreTransposition = false) const;
    bool isColHidden(int rawCol, bool ignoreTransposition = false) const;
    // The raw index of every visible row and column of the displayed orientation, in order.
    void getVisibleRawIndexes(std::vector<int> &rows, std::vector<int> &cols) const;
    // The columns alone, for a walk that takes its rows from elsewhere.
    void getVisibleRawCols(std::vector<int> &cols) const;
    // One row of a walk in storage order: its index into the walked list, the row and the
    // storage's rawRowIndex of it.
    struct RowVisit
    {
        int at;
        int row;
        int storeRow;
    };
    // The listed rows (raw rows of the displayed orientation) in the order their cells lie in
    // the storage, or empty when that is the listed order already or cannot be told. After a
    // sort the display order jumps all over the storage, and reading the cells in storage
    // order is many times faster.
    std::vector<RowVisit> storageRowOrder(const std::vector<int> &rows) const;
    // The same walk without the list: for every storage row up to the largest listed one,
    // the index into rows of the row stored there, or -1. Empty in the same cases, and when
    // abandoned() answers true during the walk: over millions of rows it lasts long enough
    // that a caller holding a lock others wait for must be able to let go of it at once.
    std::vector<int> storageRowSlots(const std::vector<int> &rows,
                                     const std::function<bool()> &abandoned = {}) const;
    // The same for the rows first .. first + count - 1, without a list of them.
    std::vector<int> storageRowSlots(int first, int count,
                                     const std::function<bool()> &abandoned = {}) const;
    // The same in slots that the pool marks empty before the walk fills them, where a
    // std::vector would have one thread write every slot first: for a whole-column job's walk
    // over millions of rows.
    using PooledRowSlots = std::vector<int, UninitializedAllocator<int>>;
    PooledRowSlots pooledStorageRowSlots(int first, int count,
                                         const std::function<bool()> &abandoned = {}) const;

    // Guards the find cache, which the worker's jobs and the GUI's highlighting share.
    mutable std::mutex findCacheMutex;
    // End of find, replace and sort

    // Analysis jobs
    // The duplicate key of one data row: the chosen cells' bytes in order, each cell's end
    // marked, so that two keys are equal only when they hold the same cells one by one, and
    // they order as their cells do. In a transposed document the displayed row is a stored
    // column; forceRows reads the stored row (stored indexes and hidden lists) instead.
    void getRowOrColText(QByteArray &key, int dataRow, IndexMaskType mask,
                         const std::vector<int> &cols, bool forceRows) const;
    // The twin for one data column over the chosen rows.
    void getColOrRowText(QByteArray &key, int dataCol, IndexMaskType mask,
                         const std::vector<int> &rows, bool forceCols) const;
    // End of analysis jobs

    // Members, in the order the document keeps them.
    std::shared_ptr<StatusBarStatsState> statusBarStatsState;
    AbstractDataContainer *container = nullptr;
    int readOnly = 2;
    int rowCount = 0;
    int colCount = 0;
    bool transposed = false;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    QString wordSeparators;
    std::array<bool, 256> wordSeparatorTable {};
    QMutex *loadMutex = nullptr;
    QWaitCondition *loadWaitCondition = nullptr;
    bool saveWithTrailingDelimiters = true;
    QString saveError;
    // Why the last setEncoding refused a conversion, or the last cell write a text, because
    // the encoding cannot hold a character; empty when it did not.
    QString encodingError;
    // The texts the grid's headers show for a displayed row and column (data indexes from 0),
    // so that a message names the cell the user sees; unset, both count from 0.
    std::function<std::pair<QString, QString>(int row, int col)> cellLabels;
    bool ignoreTransposeWhenSaving = false;
    bool hadBom = false;
    CharVec bomBytes;
    bool writeBom = false;
    bool caseSensitiveSorting = true;
    FindReplaceQuery findQueryCache;
    QString findRegexPattern;
    QRegularExpression findRegex;
    bool findRegexCached = false;
    bool findRegexValid = false;
    QString extension = QStringLiteral("csv");
    QString openDelimiter = QStringLiteral(",");
    QString saveDelimiter = QStringLiteral(",");
    LineEndingType lineEnding = WINDOWS;
    EncodingType encoding = UTF8;
    ParsingStandard parsingStandard = RFC_4180;
    QByteArray codecName = QByteArrayLiteral("UTF-8");
    QTextCodec *codec = nullptr;
    QString gzipSourcePath;
    QString gzipTempPath;
    QThread *loadThread = nullptr;
    bool loadRunning = false;
    bool largeSaveRunning = false;
    QThread workerThread;
    TableDataWorker *worker = nullptr;
    TableDataWorker *syncWorker = nullptr;
    std::shared_ptr<QMutex> cancelMutex;
    std::shared_ptr<bool> cancelFlag;
    bool rowSortIncomplete = false;
    bool duplicateColsResult = false;
    bool deleteDataColsResult = false;
    bool insertRowsByBlocksResult = false;
    bool duplicateRowsByRawPairsResult = false;
    bool duplicateColsByRawPairsResult = false;
    bool insertColsByBlocksResult = false;
    bool captureRemovedRowsResult = false;
    bool removeRowsByBlocksResult = false;
    bool restoreRemovedRowsByBlocksResult = false;
    bool removeColsByBlocksResult = false;
    bool captureRemovedColsResult = false;
    bool restoreRemovedColsResult = false;
    bool cellOperationResult = false;

    // Load outcome: Failed and Cancelled leave an empty document whose container has no path,
    // so nothing is saved over the file; loadErrorPath keeps the path that was tried.
    LoadResult loadResult = LoadResult::Ok;
    QString loadError;
    QString loadErrorPath;
    // The storage's own reason, without the path, when it gave one.
    QString loadErrorDetail;
    // Size from which a file counts as large; only tests lower it.
    qint64 largeFileThreshold = defaultLargeFileThreshold;
    // Lines from which a reorder asked on the GUI thread runs as a job; only tests lower it.
    int largeReorderLines = defaultLargeReorderLines;

public Q_SLOTS:
    void onLoadFinished();

    void onGetSortIndexesFinished(bool completed);
    void onDuplicateColsFinished(bool completed);
    void onDeleteDataColsFinished(bool completed);
    void onInsertRowsByBlocksFinished(bool completed);
    void onDuplicateRowsByRawPairsFinished(bool completed);
    void onDuplicateColsByRawPairsFinished(bool completed);
    void onInsertColsByBlocksFinished(bool completed);
    void onCaptureRemovedRowsFinished(bool completed);
    void onRemoveRowsByBlocksFinished(bool completed);
    void onRestoreRemovedRowsByBlocksFinished(bool completed);
    void onRemoveColsByBlocksFinished(bool completed);
    void onCaptureRemovedColsFinished(bool completed);
    void onRestoreRemovedColsFinished(bool completed);
    void onFindNextMatchFinished(bool completed);
    void onFindPrevMatchFinished(bool completed);
    void onFindAllFinished(bool completed);
    void onReplaceAllFinished(bool completed);
    void onCellOperationFinished(bool completed);

Q_SIGNALS:
    void statusBarStatsInvalidatedSignal();
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal();
    void startSaveProgressUpdateSignal();
    void saveProgressUpdateSignal(int current, int total, int mib);
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows,
                                int num_model_cols);
    void updateProgressSignal(float proportion);

    // Job requests, handed queued to the worker thread.
    void getSortIndexesSignal(std::vector<int> *indexes, int line, Axis axis, SortType order,
                              int headerCount, DateOrderingType dateOrdering,
                              const TableData *data);
    void resetSortStateSignal();
    void duplicateColsEditableSignal(std::vector<std::vector<CharVec>> *cols,
                                     const std::vector<int> *rawCols, const TableData *data);
    void setDuplicateColsDataEditableSignal(const std::vector<std::vector<CharVec>> *cols,
                                            const std::vector<int> *rawCols, TableData *data);
    void setDuplicateColsDataEditableRawSignal(const std::vector<std::vector<CharVec>> *cols,
                                               const std::vector<int> *rawCols, TableData *data);
    void deleteDataColsEditableSignal(const std::vector<int> *dataCols,
                                      EditableDataContainer *dataContainer);
    void insertRowsByBlocksSignal(const IntPairVec *blocks, TableData *data);
    void duplicateRowsByRawPairsSignal(const IntPairVec *pairs, TableData *data);
    void duplicateColsByRawPairsSignal(const IntPairVec *pairs, TableData *data);
    void insertColsByBlocksSignal(const IntPairVec *blocks, TableData *data);
    void captureRemovedRowsDataSignal(std::vector<RemovedRowData> *removedRows,
                                      const std::vector<int> *rawRowsToCapture,
                                      const TableData *data);
    void removeRowsByBlocksSignal(const std::vector<RemovedRowData> *removedRows,
                                  const IntPairVec *rowIndexPairsRaw, TableData *data);
    void restoreRemovedRowsByBlocksSignal(const std::vector<RemovedRowData> *removedRows,
                                          const IntPairVec *rowIndexPairsRaw, TableData *data);
    void removeColsByBlocksSignal(const IntPairVec *blocks, TableData *data);
    void captureRemovedColsDataSignal(
        std::vector<RemovedColData> *removedCols, const std::vector<int> *rawColsToCapture,
        const std::vector<EditableDataContainer::RemovedColProfile> *removedColProfiles,
        const std::vector<RemovedColWorkProfile> *removedColWorkProfiles, bool saveAfterEachEdit,
        const TableData *data);
    void restoreRemovedColsDataSignal(const std::vector<RemovedColData> *removedCols,
                                      TableData *data);
    void findNextMatchSignal(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                             bool includeCurrentCell, std::vector<int> *matchIndices,
                             const TableData *data);
    void findNextMatchInSelectionSignal(Range *result, FindReplaceQuery query,
                                        Range referenceCellRaw, bool includeCurrentCell,
                                        RangeVector *selectionRaw, std::vector<int> *matchIndices,
                                        const TableData *data);
    void findPrevMatchSignal(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                             bool includeCurrentCell, std::vector<int> *matchIndices,
                             const TableData *data);
    void findPrevMatchInSelectionSignal(Range *result, FindReplaceQuery query,
                                        Range referenceCellRaw, bool includeCurrentCell,
                                        RangeVector *selectionRaw, std::vector<int> *matchIndices,
                                        const TableData *data);
    void findAllSignal(FoundCells *result, FindReplaceQuery query, const TableData *data);
    void findAllInSelectionSignal(FoundCells *result, FindReplaceQuery query,
                                  RangeVector *selectionRaw, const TableData *data);
    void replaceAllSignal(RangeVector *result, FindReplaceQuery query, const TableData *data);
    void replaceAllInSelectionSignal(RangeVector *result, FindReplaceQuery query,
                                     RangeVector *selectionRaw, const TableData *data);

    // Job ends, each quitting the local loop its runner waits in.
    void endGetSortIndexesLoopSignal();
    void endDuplicateColsLoopSignal();
    void endDeleteDataColsLoopSignal();
    void endInsertRowsByBlocksLoopSignal();
    void endDuplicateRowsByRawPairsLoopSignal();
    void endDuplicateColsByRawPairsLoopSignal();
    void endInsertColsByBlocksLoopSignal();
    void endCaptureRemovedRowsLoopSignal();
    void endRemoveRowsByBlocksLoopSignal();
    void endRestoreRemovedRowsByBlocksLoopSignal();
    void endRemoveColsByBlocksLoopSignal();
    void endCaptureRemovedColsLoopSignal();
    void endRestoreRemovedColsLoopSignal();
    void endFindNextMatchLoopSignal();
    void endFindPrevMatchLoopSignal();
    void endFindAllLoopSignal();
    void endReplaceAllLoopSignal();
    void endCellOperationLoopSignal();
    void endSaveLoopSignal();

protected:
    // Queued calls from the worker and the load thread arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;

private:
    using EndLoopSignal = void (TableData::*)();

    // Row and column twins: each pair of public names shares one body, chosen by axis.
    static Axis otherAxis(Axis axis) { return axis == Axis::Row ? Axis::Column : Axis::Row; }
    bool duplicateSection(Axis axis, int visible, int offset, bool ignoreTransposition);
    bool insertRawSection(Axis axis, int index, const std::vector<CharVec> &cells,
                          bool ignoreTransposition);
    bool reinsertRawSection(Axis axis, int index, int storageIndex, bool ignoreTransposition);

    void emitTableSize();
    // The thread of the application's event loop, or null without an application.
    static QThread *applicationThread();
    bool reorderLines(Axis axis, const std::vector<int> &permutation, bool revert);
    // The find twins' one body: the next or previous match over the table, or over selectionRaw
    // when it is set.
    Range findMatch(bool forward, const RangeVector *selectionRaw, const FindReplaceQuery &query,
                    const Range &start, bool includeCurrentCell, std::vector<int> *positions);
    // The message of a cell whose text the encoding cannot hold, for a conversion of the
    // table or for a write of one cell.
    QString unrepresentableTextError(int storedRow, int storedCol, EncodingType type,
                                     bool conversion) const;
    void connectSaveProgress(AbstractDataContainer *target);
    void connectJobFrame();
    // The one way every job runs: asynchronously on `worker` behind a local event loop that
    // the job's end-loop signal quits, or directly on `syncWorker`. Returns the result flag.
    bool runJob(bool async, bool *resultFlag, EndLoopSignal endLoop,
                const std::function<void()> &request, const std::function<void()> &syncCall);

    // Loading
    // A .gz file being loaded: it is unpacked into target on the thread that runs the load.
    struct GzipLoadSource
    {
        QString source;
        QString target;
        QString error;
    };
    // The work of one load on whichever thread runs it: the unpacking of a .gz file, where the
    // load's cancel reaches it (and, when reportProgress, the load's progress shows it), then
    // the storage's load.
    static void runLoad(AbstractDataContainer *loading, GzipLoadSource *packed,
                        bool reportProgress);
    static bool unpackForLoad(AbstractDataContainer &loading, GzipLoadSource &packed,
                              bool reportProgress);
    void startAsyncLoad();
    // The end of every load, whatever the storage's load returned.
    void finishLoad();
    void failLoadEarly(const QString &attemptedPath, const QString &error);
    bool saveTo(const QString &destination, bool keepFlag, bool visibleOnly, bool asNewPath);
    // The writing part of a save, on whichever thread runs it; saveError says why it failed.
    bool writeSave(const QString &destination, bool keepFlag, bool visibleOnly, bool asNewPath,
                   bool writeTransposed);
    void adoptStreamReload(bool wasTransposed, bool allRows, bool allCols);
    bool saveGzip(const QString &destination, bool visibleOnly, bool switchPath,
                  bool writeTransposed);
    AbstractDataContainer *createContainer(bool readOnlyMode, FileHandlingModeType mode) const;

    // Count of started loads; an asynchronous load's completion carries its number, so one
    // that a newer load replaced is ignored.
    quint64 loadSerial = 0;
    // Set on the load thread when the storage reports a complete load.
    std::shared_ptr<std::atomic_bool> loadCompleted;
    // A load that ended before the storage ran (gzip or encoding failure).
    bool loadFailedEarly = false;
    // The .gz file of the running load; the load thread writes its error until it ends.
    std::shared_ptr<GzipLoadSource> loadPacked;
    QString attemptedLoadPath;
    // Shut while a job runs; the model's readers check it before touching the document.
    JobGate gate;
};
