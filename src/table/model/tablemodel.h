#pragma once

#include "core/context.h"
#include "core/filterdata.h"
#include "core/findreplacequery.h"
#include "core/progressplan.h"
#include "core/range.h"
#include "core/rowbandcells.h"
#include "core/settingenums.h"
#include "core/utilities_references.h"
#include "core/worker.h"
#include "table/document/rangelookup.h"
#include "table/document/sortkey.h"
#include "table/document/tabledata.h"
#include "table/model/headerselectionindex.h"
#include "table/model/rangesize.h"
#include "table/model/rangetextsource.h"
#include "table/model/servedsections.h"
#include "table/model/tablemodelrecords.h"
#include "table/model/tablerecoveryhooks.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QEventLoop>
#include <QFont>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>
#include <QWidget>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class ProgressDialog;
class QMimeData;
class TableModelWorker;

// Script range reads
// Takes one batch of cell texts from a script table read; false when the script can take no
// more, which stops the read.
using ScriptTableBatchSink = std::function<bool(const QJsonArray &)>;
// End of script range reads

// What a column's data cells hold: a number, a text that is none.
struct ColumnNumberKinds
{
    bool numbers = false;
    bool texts = false;
};

// The item model of one open table: the displayed size around the table document, what each
// cell and header shows, opening and saving, and the long cell operations with their progress
// dialog. The selection is the model's own; Qt's item selection is not used.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(bool createdForView, QObject *parent = nullptr);
    ~TableModel() override;

    // Item-model interface
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // The order of the sort mark the section's header carries, if any.
    std::optional<SortType> sectionSortOrder(int section, Qt::Orientation orientation) const;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    // The inserts above, answering how many of the count new displayed rows (columns) the
    // document received: count inside the data, 0 at a buffer position or with sizeOnlyResize
    // set, -1 when nothing was inserted.
    int insertDataRows(int row, int count);
    int insertDataCols(int col, int count);
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    // Removes the data rows and columns at and past the given data counts: what an edit past the
    // table's edge appended.
    void removeDataLinesFrom(int rows, int cols);
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool setDataSilently(const QModelIndex &index, const QVariant &value);

    // Queries
    int getVisibleRowCount() const;
    int getVisibleColCount() const;
    int getDataRowCount() const;
    int getDataColCount() const;
    // The raw row just after the last header row (header rows counted among the visible
    // rows when they were set), 0 without header rows.
    int headerRowBound() const { return numHeaderRows > 0 ? numHeaderRows : 0; }
    // The number column numbering starts from: 0 while columns show as letters.
    int firstColumnIndex() const { return columnLetters ? 0 : colNumberOffset; }
    // The number the row header shows for data row 0 ("First Row Index").
    int firstRowIndex() const { return rowNumberOffset; }
    bool columnsShownAsLetters() const { return columnLetters; }
    // Header rows and columns that are not hidden: the first data row's visible index.
    int visibleHeaderRowCount() const { return std::max(0, visibleHeaderRows); }
    int visibleHeaderColCount() const { return std::max(0, visibleHeaderCols); }
    // The number the row header shows for a visible row; INT_MIN outside the table.
    int rowHeaderNumber(int row) const;
    QString filePath() const;
    QString getFileName() const;
    std::vector<FilterData> getFilters() const { return filters; }
    QVariant rawCellData(const QModelIndex &index) const;
    void notifyTableSizeChanged();
    // Takes over a storage rebuilt from a recovery snapshot in place of the table's own, which
    // is deleted; the model takes ownership. False (the storage deleted too) while a load runs.
    bool adoptRecoveredContainer(AbstractDataContainer *restored);
    // Gives the storage the counts a snapshot recorded, inside a model reset, and announces them.
    void setRecoveredTableSize(int rows, int cols);

    // Display
    QVariant getDisplayedCellData(int row, int col) const;
    static QString toDisplayText(const QVariant &value);
    int displayColToUserCol(int col) const;
    bool isSectionFiltered(int section, Qt::Orientation orientation) const;
    const FilterData *getSectionFilter(int section, Qt::Orientation orientation) const;
    bool isHeaderSectionSelected(int section, Qt::Orientation orientation) const;
    bool isInPendingSelection(int row, int col) const;
    bool isCellSelected(int row, int col) const;
    bool isCellSelectedOrPending(int row, int col) const;
    // Each channel int(a * (1 - t) + b * t + 0.5), t clamped to [0, 1].
    static QColor blendColors(const QColor &a, const QColor &b, float t);

    // Setters
    bool setDelimiters(const QString &open, const QString &save);
    bool setEncoding(EncodingType value);
    bool setLineEnding(LineEndingType value);
    bool setParsingStandard(ParsingStandard value);
    bool setWriteBom(bool value);
    void setSaveWithTrailingDelimiters(bool value);
    void setIgnoreTransposeWhenSaving(bool value);
    bool setExtension(const QString &value);
    void setFilePath(const QString &path);
    bool setFileHandlingMode(FileHandlingModeType mode);
    void setSaveAfterEachEdit(bool value);
    // The sorting of the table data compares letter case or ignores it.
    void setCaseSensitiveSorting(bool value);
    bool caseSensitiveSorting() const { return tableData.caseSensitiveSorting; }
    void setMinNumRows(int n);
    void setMinNumCols(int n);
    void setNumBufferRows(int n);
    void setNumBufferCols(int n);
    void setNumHeaderRows(int n);
    void setNumHeaderCols(int n);
    void setPreviewMode(bool value);
    void setTableFont(const QFont &font);
    void setTableFontPixelSize(int size);
    void setHeaderFontPointSize(int size);
    void setHighlightedSectionColor(const QColor &color);
    bool requestDelimiterChange(const QString &delimiter);
    // False when the view refused the encoding (a cell it cannot hold, a cancel) and nothing
    // changed.
    bool requestEncodingChange(EncodingType value);
    bool requestLineEndingChange(LineEndingType value);
    bool requestParsingStandardChange(ParsingStandard value);
    bool requestWriteBomChange(bool value);
    bool clear();
    void enforceTableSize();
    // True between the end of a background load and its last delivered rows.
    bool isDeliveringRows() const { return rowsStillDue; }

    // Selection pieces the display needs
    // The ranges become the selection as they are (no clipping, normalising or signals), and
    // the cell and header lookups are built again for them.
    void replaceSelection(RangeVector ranges);
    void rebuildFindReplaceMatchLookup();
    void emitMainCellChanged();

    // Structure, moves and transpose
    using FractionCallback = TableData::FractionCallback;
    bool insertRowsByBlocks(const IntPairVec &blocks, bool async);
    bool insertColsByBlocks(const IntPairVec &blocks, bool async);
    bool removeRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                            const IntPairVec &rowIndexPairsRaw, bool async);
    bool removeColsByBlocks(const IntPairVec &blocks, bool async);
    bool captureRemovedRowsData(std::vector<RemovedRowData> &removedRows,
                                const std::vector<int> &rawRows, bool async);
    bool captureRemovedColsData(
        std::vector<RemovedColData> &removedCols, const std::vector<int> &rawCols,
        const std::vector<EditableDataContainer::RemovedColProfile> &removedColProfiles,
        const std::vector<RemovedColWorkProfile> &removedColWorkProfiles, bool saveAfterEachEdit,
        bool async);
    bool restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                    const IntPairVec &rowIndexPairsRaw, bool async);
    bool restoreRemovedColsData(const std::vector<RemovedColData> &removedCols, bool async);
    bool deleteDataCols(const std::vector<int> &dataCols, bool async);
    bool duplicateCols(std::vector<std::vector<CharVec>> &buffer,
                       const std::vector<int> &sourceCols, bool async);
    bool setDuplicateColsData(const std::vector<int> &targetCols,
                              const std::vector<std::vector<CharVec>> &buffer, bool async,
                              bool enforceSize);
    bool duplicateRowsByRawPairs(const IntPairVec &pairs, bool async);
    bool duplicateColsByRawPairs(const IntPairVec &pairs, bool async);
    // Test seam: when it answers true, the two copies by raw pairs above fail, copying nothing.
    std::function<bool()> duplicateByRawPairsFailHook;
    bool insertBlocks(const IntPairVec &blocks, bool rows, const FractionCallback &progress);
    bool removeBlocks(const IntPairVec &blocks, bool rows);
    // Test seam: answering true makes insertBlocks (insert true) or removeBlocks refuse, as a
    // storage would that cannot take the change.
    std::function<bool(bool insert)> blockChangeRefusalHook;
    // The table document's result: false when nothing was inserted (removed).
    bool insertCols(int col, int count);
    bool removeCols(int col, int count);
    bool removeDataCols(int col, int count);
    bool removeDataRows(int row, int count);
    bool removeDataColsByBlocks(const IntPairVec &blocks);
    bool reinsertDataRow(int row, int storageRow);
    bool insertDataRow(int row, const std::vector<CharVec> &cells);
    bool insertDataCol(int col, const std::vector<CharVec> &cells);
    void hideCols(const std::vector<int> &cols);
    bool insertColumnsDisplayOnly(int column, int count, const QModelIndex &parent = QModelIndex());
    // Grows the display by count lines at the end of the axis without touching the document,
    // a slice of lines at a time with the event loop turning after each, the last too, user
    // input waiting in the queue and the job gate shut.
    void growDisplay(Axis axis, int count);
    // The lines of one slice, which is also how many rows the end of a background load hands
    // the views per turn of the event loop: each view keeps one header section per line, and
    // taking millions at once would stop the window. Tests and benchmarks make it small to see
    // the slices at work.
    static constexpr int defaultDisplayGrowthSlice = 1 << 17;
    static void setDisplayGrowthSlice(int lines);
    static int displayGrowthSlice();
    bool duplicateRow(int row, int offset);
    void removeRowsAt(const std::vector<int> &rows);
    // Drops the cells and lines of the selection past the display's rows or columns.
    void dropSelectionBeyond(Axis axis, bool &mainCellMoved);
    void enforceAutoFitAll();
    void enforceAutoFitRowHeightsAll();
    void enforceAutoFitColWidthsAll();
    void enforceAutoFitRowHeights(const std::vector<int> &rows);
    void enforceAutoFitColWidths(const std::vector<int> &cols);
    void enforceAutoFitForRowsAndCols(const std::vector<int> &rows, const std::vector<int> &cols);
    void enforceAutoFitForRanges(const RangeVector &ranges);
    // The lines an edit of ranges asks to fit, found apart from the fit itself: for an edit of
    // millions of cells a job finds them off the GUI thread, once for all its runs.
    struct AutoFitLines
    {
        bool allRows = false;
        bool allCols = false;
        std::vector<int> rows;
        std::vector<int> cols;
    };
    // Reads the table only, so a job may call it while the table's gate is shut.
    AutoFitLines autoFitLinesOf(const RangeVector &ranges, bool wantRows, bool wantCols) const;
    void enforceAutoFit(const AutoFitLines &lines);

    std::vector<int> convertColIndexes(const std::vector<int> &indexes, int toKind,
                                       int fromKind) const;
    std::vector<int> convertRowIndexes(const std::vector<int> &indexes, int toKind,
                                       int fromKind) const;
    std::vector<int> getUserCols(const std::vector<int> &rawCols) const;
    std::vector<int> getUserRows(const std::vector<int> &rawRows) const;
    std::vector<int> getColsInRanges(const RangeVector &ranges, int toKind) const;
    std::vector<int> getRowsInRanges(const RangeVector &ranges, int toKind) const;
    std::vector<int> getSelectedCols(int toKind, bool includePendingSpan) const;
    std::vector<int> getSelectedRows(int toKind, bool includePendingSpan) const;
    IntPairVec getColBlocksOfRange(const Range &range, int toKind) const;
    IntPairVec getRowBlocksOfRange(const Range &range, int toKind) const;
    IntPairVec getRawColBlocks(const RangeVector &ranges, int toKind) const;
    IntPairVec getRawRowBlocks(const RangeVector &ranges, int toKind) const;

    bool moveColRelative(int col, int offset);
    bool moveRowRelative(int row, int offset);
    bool moveColAbsolute(int from, int to);
    bool moveRowAbsolute(int from, int to);
    void shiftSelectionCols(RangeVector ranges, int delta);
    void shiftSelectionRows(RangeVector ranges, int delta);
    void resizeCols(const std::vector<int> &cols, const std::vector<int> &widths);
    void transposeTable();
    // End of structure, moves and transpose

    // Selection and geometry
    // False, with nothing changed, when the derived main cell has no row or column.
    bool setMainRange(Range range);
    void setMainRangeAndSelection(Range mainRange, RangeVector ranges, bool merge);
    void setMainCell(Range cell);
    void setSelection(RangeVector ranges, bool resetSteps, bool merge);
    void addRangeToSelection(Range range);
    void addRangesToSelection(RangeVector ranges);
    // The cell alone becomes the selection (and the main cell, unless a coordinate is -1).
    void startSelectionAt(Range cell);
    // The cell under the mouse, (-1, -1) outside the grid.
    void setHoverCell(int row, int col);
    bool deselectCell(int row, int col);
    void moveSelection(int rows, int cols);
    bool setPendingSelectionCorner(Range cell, bool isAnchor);
    void setPendingSelectionCorners(Range anchor, Range corner);
    void normalizeSelection(bool merge);
    // The found cells (data indexes, the first one the main cell) become the selection, as
    // setSelection makes it of them as one-cell ranges merged. From longOperationCells cells
    // on, the ranges and their lookups are built on the model's worker behind a progress
    // dialog with label, and the window goes on serving events meanwhile. False when it was
    // cancelled, the selection left as it was.
    bool selectFoundCells(const FoundCells &matches, const QString &label);
    void resetSelectionSteps();
    bool checkIsSelected(const Range &range) const;
    bool isRowSelected(int row) const;
    bool isColumnSelected(int col) const;
    bool hasPendingSelectionAnchor() const;
    RangeSize getSelectionSize() const;
    RangeSize getPendingSelectionSize() const;
    int numSelectedCells() const;
    int findTopRow(const RangeVector &ranges) const;
    int findSelectionTopRow() const;
    int findLeftCol(const RangeVector &ranges) const;
    int findSelectionLeftCol() const;
    int findBottomRow(const RangeVector &ranges, bool ignoreSpans) const;
    int findRightCol(const RangeVector &ranges, bool ignoreSpans) const;
    void findRangesBoundingBox(const RangeVector &ranges, bool ignoreRowSpans, bool ignoreColSpans,
                               int &top, int &left, int &bottom, int &right) const;
    void refreshCells(int row1, int col1, int row2, int col2);
    void scrollToRow(int row, bool onlyIfOutsideView, bool keepCellOnEdge);
    void scrollToCol(int col, bool onlyIfOutsideView, bool keepCellOnEdge);
    void scrollToMainCell(bool horizontal, bool vertical);
    bool selectionCoversSeveralCells() const;
    // Adds or removes MULTI_CELL_SELECTION_CONTEXT by selectionCoversSeveralCells().
    void announceSeveralCellsContext();
    // The context, the main cell, the selection and its size, as every change of both tells them.
    void announceSelectionChange();

    QRect getRangeRect(const Range &range) const;
    // Cuts the range to the cells the table holds (the empty rows and columns drawn past the
    // data are none of them); false when none is left.
    bool clipToTableCells(Range &range) const;
    // Stops counting once enough is reached: a caller asking whether an edit is large need
    // not walk a million ranges on the window's thread.
    qint64 getCellCount(const RangeVector &ranges,
                        qint64 enough = std::numeric_limits<qint64>::max()) const;
    QRegion getRangeRegion(const Range &range) const;
    qint64 getRegionCellCount(const RangeVector &ranges) const;
    void getCellsColumnWise(std::vector<RangeVector> &out, RangeVector &ranges, bool withValue,
                            bool withAlternateValue) const;
    void getSelectedCellsColumnWise(std::vector<RangeVector> &out, bool withValue,
                                    bool withAlternateValue) const;
    void getCellsRowWise(std::vector<RangeVector> &out, RangeVector &ranges, bool withValue,
                         bool withAlternateValue) const;
    void getSelectedCellsRowWise(std::vector<RangeVector> &out, bool withValue,
                                 bool withAlternateValue) const;
    void getCellRunsRowWise(std::vector<RangeVector> &out, RangeVector &ranges, bool withValue,
                            bool withAlternateValue) const;
    void getSelectedCellRunsRowWise(std::vector<RangeVector> &out, bool withValue,
                                    bool withAlternateValue) const;
    // The cells getCellsRowWise lists for ranges, without those with a negative coordinate,
    // as bands of rows rather than one Range each.
    RowBandCells getCellBandsRowWise(const RangeVector &ranges) const;
    static void expandToCellRanges(const std::vector<RangeVector> &groups, RangeVector &out);
    void getSplitCellsData(RangeVector &out, const RangeVector &ranges) const;
    // End of selection and geometry

    // Select steps, inversion, duplicates and empty lines
    // direction 0 up, 1 down (2 left, 3 right); false when the direction is not the operation's
    // or the step was refused.
    bool selectVertically(int direction, bool atFirstRow, bool byBlock, bool *popped = nullptr);
    bool selectHorizontally(int direction, bool atFirstColumn, bool byBlock,
                            bool *popped = nullptr);
    bool applyVerticalSelectionSteps(RangeVector base, std::vector<int> steps);
    bool applyHorizontalSelectionSteps(RangeVector base, std::vector<int> steps);
    static RangeVector invertRanges(const RangeVector &ranges, int rows, int cols, int headerCount,
                                    bool byRows);
    void invertSelectionByRowsHeaderExcluded();
    void invertSelectionByColumnsHeaderExcluded();
    // mask: 0 only the listed indexes, 1 all but the listed, 2 all, 3 all but the hidden.
    // The listed and returned indexes are visible ones, the raw variants' data ones.
    void getEmptyCols(std::vector<int> &out, bool skipHeaderRows, int mask,
                      const std::vector<int> &rows) const;
    void getRawEmptyCols(std::vector<int> &out, bool skipHeaderRows) const;
    void getEmptyRows(std::vector<int> &out, bool skipHeaderCols, int mask,
                      const std::vector<int> &cols) const;
    void getRawEmptyRows(std::vector<int> &out, bool skipHeaderCols, int mask,
                         const std::vector<int> &cols) const;
    // A key holds the compared cells' texts in order; a row or column that does not map
    // leaves key untouched.
    void getRowDuplicateKey(QStringList &key, int row, int mask,
                            const std::vector<int> &cols) const;
    void getColumnDuplicateKey(QStringList &key, int col, int mask,
                               const std::vector<int> &rows) const;
    // Every member of a group of equal rows or columns but its lowest. False when cancelled.
    bool getDuplicateRows(std::vector<int> &out, int mask, const std::vector<int> &cols,
                          bool async);
    bool getDuplicateColumns(std::vector<int> &out, int mask, const std::vector<int> &rows,
                             bool async);
    bool getDuplicateRowsOrColumns(std::vector<int> &out, bool rows, int mask,
                                   const std::vector<int> &indexes, bool async);
    void computeDuplicateRowsOrColumns(std::vector<int> &out, bool rows, int mask,
                                       const std::vector<int> &indexes) const;
    // End of select steps, inversion, duplicates and empty lines

    // Find, replace and sort at the model
    // Finds return visible indexes; the replace variants keep data indexes, ready to write.
    Range findNextMatch(const FindReplaceQuery &query, bool includeStart);
    Range findPrevMatch(const FindReplaceQuery &query, bool includeStart);
    Range replaceNextMatch(const FindReplaceQuery &query, bool includeStart);
    Range replacePrevMatch(const FindReplaceQuery &query, bool includeStart);
    FoundCells findAll(const FindReplaceQuery &query);
    RangeVector replaceAll(const FindReplaceQuery &query);
    bool cellMatchesQuery(const FindReplaceQuery &query, int row, int col) const;
    bool cellMatchPositions(const FindReplaceQuery &query, int row, int col,
                            std::vector<int> &positions) const;
    Range replaceInCell(const FindReplaceQuery &query, const Range &cell,
                        const std::vector<int> &positions, bool allOccurrences) const;
    void setFindReplaceQuery(const FindReplaceQuery &query);
    void resetFindReplaceQuery();
    void setFindReplaceMatches(RangeVector ranges);
    void setFindReplaceMatch(const Range &range);
    void clearFindReplaceMatches();

    // False when there is no key cell or the computation was cancelled.
    bool getSortIndexes(std::vector<int> &permutation, const SortKey &key, int headerCount,
                        bool async);
    void sortRows(const std::vector<int> &permutation, SortType order, int keyCol, bool async);
    void sortCols(const std::vector<int> &permutation, SortType order, int keyRow);
    void unsortRows(const std::vector<int> &permutation, bool async);
    // False, with nothing reordered, when the permutation could not be computed.
    bool sortRowsByKey(const SortKey &key, bool async);
    void resetSortState();
    // Connects the document's progress to updateProgress for one call; the caller removes
    // exactly this connection afterwards.
    QMetaObject::Connection startProgressRelay();
    // One search step from the main cell, over the selection (data indexes) when the query asks
    // for it, relaying the document's progress for exactly that step.
    using SearchStep = std::function<Range(const Range &start, const RangeVector *selectionRaw)>;
    Range searchFromMainCell(const FindReplaceQuery &query, const SearchStep &step);
    // End of find, replace and sort at the model

    // Filters and hidden sections
    // The table document receives, per axis, the user-hidden sections outside the
    // hidden-disabled blocks plus the filtered-out ones.
    void setFilters(const std::vector<FilterData> &list, bool apply, bool async);
    // A cancelled asynchronous application keeps the new filters without filtered-out rows
    // and applies nothing; the caller restores with restoreFilterState.
    void applyFilters(std::vector<FilterData> list, std::vector<int> userHiddenRows,
                      std::vector<int> userHiddenCols, bool async);
    void restoreFilterState(std::vector<FilterData> list, std::vector<int> rows,
                            std::vector<int> cols, bool reapply);
    void clearFiltersAndHidden();
    void setHiddenRows(std::vector<int> rows, bool apply);
    void setHiddenCols(std::vector<int> cols, bool apply);
    void setHiddenDisabledRows(IntPairVec blocks, bool apply);
    void setHiddenDisabledCols(IntPairVec blocks, bool apply);
    void applyHiddenRows(bool enforceSize);
    void applyHiddenCols(bool enforceSize);
    // The document's list for one axis once userHidden is the user's list there, as applying
    // the hidden lists makes it. It only reads, so a job on the model's worker may make it
    // behind the document's job gate.
    std::vector<int> combinedHiddenLines(Axis axis, const std::vector<int> &userHidden) const;
    // What such a list is made of besides the user's list; an equal mark later says a list
    // made then still fits.
    struct HiddenInputsMark
    {
        bool transposed = false;
        int lines = 0;
        int offset = 0;
        IntPairVec disabledBlocks;
        quint64 filteredOutChanges = 0;
        bool operator==(const HiddenInputsMark &) const = default;
    };
    HiddenInputsMark hiddenInputsMark(Axis axis) const;
    // setHiddenRows (setHiddenCols) with apply, the document's list made beforehand by
    // combinedHiddenLines out of the same user's list.
    void installHiddenLines(Axis axis, std::vector<int> userHidden,
                            std::vector<int> documentHidden);
    void updateVisibleHeaderRows();
    void updateVisibleHeaderCols();
    // Only the table document's list changes; the model's own lists stay.
    void showCols(const std::vector<int> &cols);
    // Appends to each enabled pattern filter's exempt list the visible sections failing it.
    void updateFilterViolationList(bool async);

private:
    void updateFilterContexts();

    std::vector<int> filteredOutRowList;
    std::vector<int> filteredOutColList;
    quint64 filteredOutChanges = 0;

public:
    // End of filters and hidden sections

    // Opening and saving
    void loadFile(const QString &path, bool async, FileHandlingModeType mode,
                  const QString &openDelimiter, const QString &saveDelimiter, EncodingType encoding,
                  ParsingStandard standard, int rowLimit);
    // A synchronous load of a file from this size on reads it on the loader's thread while the
    // GUI thread serves its events behind the job gate; the caller still has the whole table
    // when the call returns. Tests make it small to see the wait with small files.
    static constexpr qint64 defaultWaitedLoadFromBytes = qint64(4) << 20;
    static void setWaitedLoadFromBytes(qint64 bytes);
    static qint64 waitedLoadFromBytes();
    // Only a view that shows no table yet lets its load wait; others load in one piece.
    void setLoadMayWait(bool may) { loadMayWait = may; }
    bool cancelLoad(bool userRequest);
    bool reloadFile(const QString &delimiter, EncodingType encoding, ParsingStandard standard);
    bool reloadFile(const QString &delimiter);
    // A large save runs on the document's worker behind a "Saving file..." progress dialog
    // whose Cancel stops it before the file is replaced.
    bool save(const QString &path, bool keepFlag, bool visibleOnly);
    bool saveCurrentFile(bool keepFlag, bool visibleOnly);
    void runAutoSave();

private:
    // The recovery hooks around write, which saves to target (empty: the table's own file).
    bool runSave(const QString &target, bool visibleOnly, const std::function<bool()> &write);

public:
    // Cell operations
    void initCellOperation(const QString &label, std::vector<int> steps, bool disableCancel,
                           bool disableWindows);
    void closeCellOperation();
    bool isCellOperationCanceled() const;
    // Runs run(async) as one document job: from longOperationCells cells on, on the document's
    // worker behind a progress dialog with Cancel (or the one already open), else here. The
    // document's progress is relayed meanwhile. False when run failed or was cancelled.
    static constexpr qint64 longOperationCells = 100000;
    bool runDocumentCellOperation(const QString &label, qint64 cells,
                                  const std::function<bool(bool async)> &run);
    void disableCellOperationCancel();
    void requestCellOperationCancel(bool showCancelling, bool reapply);
    void setCancelFlag(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex);
    // The time source of every job's progress throttle: the model's worker, the document's
    // two workers and each temporary worker a runner makes. Tests make every report due with
    // it; an empty clock is the steady clock again. GUI thread only.
    void setJobProgressClock(Worker::ProgressClock clock);
    // The time on that source, for a job's progress throttle run on the GUI thread.
    std::chrono::nanoseconds jobClockNow() const { return Worker::readClock(jobProgressClock); }

    // Conversions between data (0), visible (1) and user (2) indexes
    Range getVisibleRange(Range range) const;
    Range getVisibleRangeNearest(Range range, bool nearestStart) const;
    Range getRawRange(Range range) const;
    Range getRawRangeFromUser(Range range) const;
    Range getUserRange(Range range) const;
    Range getUserRangeFromRaw(Range range) const;
    FoundCell getUserCellFromRaw(FoundCell cell) const;
    void getVisibleRanges(RangeVector &ranges) const;
    void getRawRanges(RangeVector &ranges) const;
    std::vector<int> getVisibleRows(const std::vector<int> &rows) const;
    std::vector<int> getVisibleCols(const std::vector<int> &cols) const;
    std::vector<int> getVisibleRowsFromUser(const std::vector<int> &rows) const;
    std::vector<int> getVisibleColsFromUser(const std::vector<int> &cols) const;
    // Data indexes as the user reads them; the missing index -1 becomes INT_MIN.
    std::vector<int> dataRowsToUser(const std::vector<int> &rows) const;
    std::vector<int> dataColsToUser(const std::vector<int> &cols) const;
    std::vector<int> getRawRows(const std::vector<int> &rows) const;
    std::vector<int> getRawCols(const std::vector<int> &cols) const;
    std::vector<int> getUserRowsFromVisible(const std::vector<int> &rows) const;
    std::vector<int> getUserColsFromVisible(const std::vector<int> &cols) const;
    bool nextCellWithData(const Range &cell, Range &out, int direction, int spanStart,
                          int spanEnd) const;

    // Column names from the header row, and column labels
    QStringList getAllColumnNames() const;
    QStringList getColumnNames(const std::vector<int> &cols) const;
    QString getColumnName(int col) const;
    void getColumnNameInto(QString &out, int col) const;
    QStringList getColumnLabels() const;

    // Fields, in declaration order
    TableRecoveryHooks *recoveryManager = nullptr;
    QMutex loadMutex;
    QWaitCondition loadWaitCondition;
    TableData tableData;
    int displayRowCount = 0;
    int displayColCount = 0;
    int fileRowCount = 0;
    int fileColCount = 0;
    bool loadCanceled = false;
    QRegularExpression numberPattern;
    int maxExactNumberLength = 16;
    QColor mainCellColor;
    QColor selectedCellColor;
    QColor highlightedCellColor;
    QColor highlightedCellShade1Color;
    QColor highlightedCellShade2Color;
    QColor headerCellColor;
    QColor highlightedSectionColor;
    QColor headerCellShade1Color;
    QColor headerCellShade2Color;
    QColor cellColor;
    QColor outsideDataRegionCellColor;
    QColor outsideDataRegionHeaderCellColor;
    QColor cellShade1Color;
    QColor cellShade2Color;
    QColor mainCellEmanationColor;
    float mainCellEmanationAlpha = 0.0f;
    QColor highlightedCellTextColor;
    QColor headerCellTextColor;
    QColor textColor;
    bool shadeEveryOtherRow = false;
    bool shadeEveryOtherCol = false;
    bool highlightMainSelectedRow = false;
    bool highlightMainSelectedCol = false;
    bool fadeOutsideDataRegion = false;
    QFont tableFont;
    QFont boldTableFont;
    int tableFontPixelSize = 13;
    FileHandlingModeType fileHandlingMode = EDIT;
    bool previewMode = false;
    QString extension = QStringLiteral("csv");
    QString openDelimiter = QStringLiteral(",");
    QString saveDelimiter = QStringLiteral(",");
    bool delimiterSetExplicitly = false;
    LineEndingType lineEnding = WINDOWS;
    bool lineEndingSetExplicitly = false;
    EncodingType encoding = UTF8;
    EncodingType loadedEncoding = UTF8;
    bool encodingSetExplicitly = false;
    ParsingStandard parsingStandard = RFC_4180;
    NumberFormatType numberFormat = DOT_DECIMAL;
    DateOrderingType dateOrdering = MDY;
    bool parsingStandardSetExplicitly = false;
    bool writeBom = false;
    bool writeBomSetExplicitly = false;
    bool loadedFromFile = false;
    bool unicodeEncodingAtLoad = false;
    bool bomAtLoad = false;
    int visibleHeaderRows = 0;
    int numHeaderRows = 0;
    int visibleHeaderCols = 0;
    int numHeaderCols = 0;
    int minNumRows = 0;
    int minNumCols = 0;
    int numBufferRows = 0;
    int numBufferCols = 0;
    bool saveAfterEachEdit = false;
    bool saveWithTrailingDelimiters = true;
    bool ignoreTransposeWhenSaving = false;
    bool highlightHeaderRows = true;
    bool highlightHeaderCols = true;
    int rowNumberOffset = 0;
    int colNumberOffset = 0;
    bool columnLetters = false;
    int maxAutoFitRowHeight = 0;
    int maxAutoFitColWidth = 0;
    int minAutoFitColWidth = 1;
    int minAutoFitRowHeight = 1;
    bool autoFitRowHeight = false;
    bool autoFitColWidth = false;
    bool freezeHeaderRows = false;
    bool freezeHeaderColumns = false;

private:
    // Written by editSelection and installSelection alone, which keep the lookups below and
    // the size readings in step with it.
    RangeVector selectionRanges;
    // The one way the selection changes in place: edit works on the ranges, and the lookups
    // are built again after it.
    void editSelection(const std::function<void(RangeVector &)> &edit);
    // A selection whose lookups a worker has built already takes their place as one.
    void installSelection(RangeVector ranges, RangeLookup lookup, HeaderSelectionIndex headers);
    // ranges normalised against the display and the main cell, then made the selection.
    void setNormalizedSelection(RangeVector ranges, bool merge);
    // The size readings of the selection, kept for the extent they were taken at: the status
    // bar asks for them several times after each change, and over a million ranges each
    // reading was a walk of tens of milliseconds.
    template<typename T> struct SizeMemo
    {
        bool valid = false;
        int rows = -1;
        int cols = -1;
        T value {};
    };
    mutable SizeMemo<RangeSize> selectionSizeMemo;
    mutable SizeMemo<int> selectedCellsMemo;
    static RangeSize computeSelectionSize(const std::vector<Range> &ranges, int lastRow,
                                          int lastCol);
    static int countSelectedCells(const std::vector<Range> &ranges, int lastRow, int lastCol);

public:
    // The selection, read only: a change in place that skipped the lookups would leave them
    // answering for the ranges before it, so every change goes through replaceSelection or
    // editSelection.
    const RangeVector &selection = selectionRanges;
    Range mainCell;
    RangeLookup selectionIndex;
    mutable HeaderSelectionIndex headerSelectionIndex;
    Range pendingSelectionAnchor { -1, -1, 1 };
    Range pendingSelectionCorner { -1, -1, 1 };
    int hoverRow = -1;
    int hoverCol = -1;
    // The window's edit-state word as its view last received it.
    Context context = 0;
    RangeVector selectionStepBase;
    int lastSelectionStepDirection = 4;
    std::vector<int> selectionSteps;
    RangeVector findReplaceMatches;
    RangeLookup findReplaceMatchLookup;
    QHash<quint64, QVariant> findReplaceMatchValues;
    FindReplaceQuery findReplaceQuery;
    SortKey rowSortIndicator;
    SortKey colSortIndicator;
    std::vector<FilterData> filters;
    // The lines the filters conceal. Every change goes through the two below and counts, so
    // that what was made of the lists earlier can tell it still fits by the count alone.
    const std::vector<int> &filteredOutRows() const { return filteredOutRowList; }
    const std::vector<int> &filteredOutCols() const { return filteredOutColList; }
    void setFilteredOut(Axis axis, std::vector<int> lines);
    std::vector<int> &changeFilteredOut(Axis axis);
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    IntPairVec hiddenDisabledRowBlocks;
    IntPairVec hiddenDisabledColBlocks;
    QThread workerThread;
    TableModelWorker *worker = nullptr;
    std::shared_ptr<QMutex> cancelMutex;
    std::shared_ptr<bool> cancelFlag;
    bool statusBarStatsActive = false;
    bool statusBarStatsOnSeparateThread = false;
    bool statusBarRefreshPending = false;
    // A worker request waits for the next turn of the event loop, so that the several asks one
    // selection change makes (its own, the size's, the context's) send one job, the latest.
    bool statusBarJobPosted = false;
    qulonglong statusBarJobRequestId = 0;
    ProgressPlan progressPlan;
    ProgressDialog *progressDialog = nullptr;
    QList<QPointer<QWidget>> disabledWidgets;
    // Disabling a window clears its focus, and enabling it gives none back: keys typed after a
    // long operation reached no table and its shortcuts (Ctrl+Z among them) did nothing.
    QPointer<QWidget> focusBeforeOperation;
    QPointer<QWidget> activeWindowBeforeOperation;
    bool jobCompleted = false;
    bool columnNumberKindsCompleted = false;
    bool columnTextsCompleted = false;
    bool columnTextsReading = false;
    // Set while a group of commands takes its run back; such a restore must not be cancelled.
    bool rollbackInProgress = false;
    Worker::ProgressClock jobProgressClock;
    bool incompleteChange = false;
    bool reapplyOnCancel = true;
    bool sizeOnlyResize = false;
    bool suppressLayoutSignals = false;
    int headerFontPointSize = 10;
    bool createdForView = false;

public Q_SLOTS:
    void onLoadFinished();
    void onSaveStarted(const QString &path);
    void onSaveFinished(const QString &path);
    void updateProgress(float fraction);
    void onProgressUpdateCanceled();
    // Restarts the status-bar statistics; the computation itself arrives with its job.
    void updateStatusBarStats(qulonglong requestId, bool separateThread);
    void updateStatusBarStats(qulonglong requestId);

Q_SIGNALS:
    // Load and save relays
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal();
    void startSaveProgressUpdateSignal();
    void saveProgressUpdateSignal(int current, int total, int mib);
    void loadCanceledSignal();
    // A load that failed, before loadFinishedSignal(): the path tried and why it failed.
    void loadFailedSignal(QString path, QString message);
    void saveStartedSignal(QString path);
    void saveFinishedSignal(QString path);
    void autoSaveFailedSignal(QString path, QString error);
    void undoStackCleanChangedSignal(bool clean);

    // Size and headers
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows,
                                int num_model_cols);
    void refreshHeadersSignal(Axis axis);
    void concealedChangedSignal();
    void toggleTransposeSignal();

    // Selection and scrolling
    void selectionChangedSignal();
    void mainCellChangedSignal(Range cell);
    void selectionSizeChangedSignal(RangeSize size);
    void newPendingSelectionCornerSignal(Range corner);
    void scrollToMainCellSignal(bool horizontal, bool vertical);
    void scrollToRowSignal(int row, bool center, bool force);
    void scrollToColSignal(int col, bool center, bool force);
    void addContextSignal(Context context);
    void removeContextSignal(Context context);

    // File parameter requests
    void setDelimiterSignal(QString delimiter);
    void setLineEndingSignal(LineEndingType lineEnding);
    void setEncodingSignal(EncodingType encoding);
    void setParsingStandardSignal(ParsingStandard standard);
    void setWriteBomSignal(bool writeBom);

    // Status
    void updateStatusBarSignal();
    void updateStatsLabelSignal(QString text, qulonglong requestId);
    void updateFindReplaceMatchesSignal();

    // Cell operations
    void closeLauncherAggresivelySignal();
    void updateProgressSignal(float proportion);

    // Worker job requests
    void getModelWithColModelSubsetSignal(TableModel *model, TableData *data,
                                          std::vector<int> *cols, int firstRow, int lastRow);
    void getEdgeIndexesOfSortedColumnsSignal(std::vector<int> cols, bool skipHeader,
                                             TableModel *model);
    void getDuplicateRowsOrColumnsSignal(std::vector<int> *out, bool rows, int mask,
                                         std::vector<int> *indexes, TableModel *model);
    void isColumnAllNumbersSignal(int col, TableModel *model);
    void findColumnNumberKindsSignal(int col, int numberFormat, TableModel *model);
    void readColumnTextsSignal(int col, int firstRow, QStringList *out, TableModel *model);
    void applyColumnFiltersSignal(std::vector<int> *out, const std::vector<FilterData> *filters,
                                  TableModel *model, const std::vector<int> *rows,
                                  const std::vector<int> *cols, std::vector<int> *documentRoom);
    void updateFilterViolationListSignal(std::vector<FilterData> *filters, TableModel *model);
    void computeStatusBarStatsSignal(StatusBarStatsParams params);
    void buildCopyMimeDataSignal(CopyMimeDataPayload *payload, bool withHeader, TableModel *model);
    void preparePasteCellsSignal(RangeVector *out, PreparePasteCellsParams *params,
                                 TableModel *model);
    void prepareCellTransformSignal(RangeVector *cells, PrepareCellTransformParams *params,
                                    TableModel *model);
    void populateModelRangesSignal(const RangeVector *ranges, bool fromData, TableModel *model,
                                   const RangeTextSource *source = nullptr);
    void computeAutoFitRowHeightsSignal(std::vector<int> *out, AutoFitRowHeightParams *params,
                                        TableModel *model);
    void computeAutoFitColumnWidthsSignal(std::vector<int> *out, AutoFitColumnWidthParams *params,
                                          TableModel *model);

    // Worker loop ends
    void endGetModelWithColModelSubsetLoopSignal();
    void endGetEdgeIndexesOfSortedColumnsLoopSignal();
    void endGetDuplicateRowsOrColumnsLoopSignal();
    void endIsColumnAllNumbersSignal();
    void endFindColumnNumberKindsSignal();
    void endReadColumnTextsSignal();
    void endApplyColumnFiltersLoopSignal();
    void endUpdateFilterViolationListLoopSignal();
    void endBuildCopyMimeDataLoopSignal();
    void endPreparePasteCellsLoopSignal();
    void endPopulateModelRangesLoopSignal();
    void endComputeAutoFitRowHeightsLoopSignal();
    void endComputeAutoFitColumnWidthsLoopSignal();

    // Structural notices to the view
    void insertRowsGuiSignal(int row, int count);
    void insertRowsGuiSignal(std::vector<int> &rows);
    void insertColsGuiSignal(int col, int count);
    void insertColsGuiSignal(std::vector<int> &cols);
    void removeRowsGuiSignal(int row, int count);
    void removeRowsGuiSignal(std::vector<int> &rows);
    void removeColsGuiSignal(int col, int count);
    void removeColsGuiSignal(std::vector<int> &cols);

    // Row heights and column widths
    void enforceAutoFitRowHeightsAllSignal();
    void enforceAutoFitRowHeightsAllSignal(int firstRow);
    void enforceAutoFitRowHeightsSignal(std::vector<int> rows);
    void enforceAutoFitColWidthsAllSignal();
    void enforceAutoFitColWidthsAllSignal(int firstCol);
    void enforceAutoFitColWidthsSignal(std::vector<int> cols);
    void resizeRowSignal(int row, int height);
    void resizeRowsSignal(std::vector<int> rows, std::vector<int> heights);
    void resizeRowsBeforeInsertSignal(std::vector<int> rows);
    void resizeColSignal(int col, int width);
    void resizeColsSignal(std::vector<int> cols, std::vector<int> widths);
    void resizeColsBeforeInsertSignal(std::vector<int> cols);

private:
    // The last setEncoding left the document as it was.
    bool encodingRefused = false;
    // A data index plus a numbering offset, kept inside the int range.
    static int addOffset(int index, int offset)
    {
        return int(std::clamp<qint64>(qint64(index) + offset, INT_MIN + 1, INT_MAX));
    }
    void announceLayoutChange(LayoutChangeHint hint = NoLayoutChangeHint);
    // The body of both insert twins: how many sections the document received, -1 on failure.
    int insertSections(Axis axis, int position, int count);
    // The body of both by-blocks insert twins.
    bool insertSectionsByBlocks(Axis axis, const IntPairVec &blocks, bool async);
    bool duplicateSectionsByRawPairs(Axis axis, const IntPairVec &pairs, bool async);
    bool selectStep(Axis axis, int direction, bool atFirst, bool byBlock, bool *popped);
    // Applies the hidden lists of one axis again after a setter changed them, when asked to.
    void reapplyHidden(Axis axis, bool apply);
    void applyHiddenSections(Axis axis, bool enforceSize);
    // The calls into the recovery manager, each doing nothing without one.
    void recoveryBeginNewLoad();
    bool recoveryBeforeSave(const QString &targetPath);
    void recoveryAfterSave(bool saved, bool visibleOnly);
    void recoveryFilepathChanged();
    void onStatusBarStatsInvalidated();
    void finishLoad();
    void takeCanceledLoad();
    bool isHeaderCell(int row, int col) const;
    QString headerRowText(int col) const;
    int columnNameRow() const;
    void showCancelling();

    // Counts the completions, so the end of a synchronous load knows whether the relay ran.
    quint64 loadCompletions = 0;
    // Whether a synchronous load of path waits for the loader's thread in a loop of its own.
    bool waitsForLoad(const QString &path, bool async) const;
    // Runs start, which begins the loader's thread, and serves events until the document has
    // finished; false when the model went meanwhile.
    bool waitForLoad(const std::function<void()> &start);
    void onDocumentSizeChanged(int rawRows, int rawCols, int modelRows, int modelCols);
    QEventLoop *loadWait = nullptr;
    bool loadMayWait = false;
    bool loadWaitEnded = false;
    // The size the document reported during the wait, passed on after the model has finished
    // the load, in the order a synchronous load gives them.
    std::optional<std::array<int, 4>> heldTableSize;

    // Gives the views the loaded rows slice by slice, then says the load has finished.
    void deliverLoadedRows();
    void finishRowDelivery();
    bool loadRunsInBackground = false;
    // While set, enforceTableSize grows the rows by at most one slice and leaves the rest due.
    bool rowGrowthLimited = false;
    bool rowsStillDue = false;
    // A timer, not a posted call: posted calls run back to back before any timer, so the
    // window's own timers and input would wait for every slice.
    QTimer rowDeliveryTimer;

    // Clipboard payloads
public:
    // The copy payload of the selection; null when the job was cancelled or did not complete.
    // The caller owns the result.
    QMimeData *buildCopyMimeData(bool withHeader, bool async);
    // Single cells read from the best format the data offers, shifted to start at (0, 0).
    static void convertMimeDataToRanges(const QMimeData *data, RangeVector *out);
    // The two halves of it: the first reads the clipboard (GUI thread), the second is
    // reentrant.
    static ClipboardTable readClipboardTable(const QMimeData *data);
    static void clipboardTableToRanges(const ClipboardTable &table, RangeVector *out);
    // End of clipboard payloads

    // Status-bar statistics
public:
    // Advances the request id and returns it; every job and result of an earlier request is
    // stale from then on, and no automatic refresh runs until the next accepted request.
    qulonglong invalidateStatusBarStats();
    bool isStatusBarStatsRequestCurrent(qulonglong requestId) const;
    // The statistics text of the selection, each selected cell counted once. GUI thread.
    QString computeStatusBarStatsText() const;
    void sendStatusBarStatsJob();
    // The text for count numbers adding up to sum, "-" placeholders when count is 0.
    QString statusBarStatsText(double sum, qint64 count) const;

private:
    // Whether the document is in a state the statistics must not read.
    bool statusBarStatsBlocked() const;
    // End of status-bar statistics

    // Model worker and job runner
public:
    // Runs a cell operation on the model's worker behind a local event loop (async), or on a
    // temporary worker on this thread once earlier jobs have ended. False when it failed or
    // the cell operation was cancelled.
    bool runTask(const Worker::CellOperation &operation, bool async);
    // Returns once every job queued on the worker before the call has ended; drops a pending
    // status-bar result. GUI thread only.
    void drainWorker();
    void clearCancelFlag();
    // The job pattern of every runner: the gate shut, the request emitted, a local loop until
    // the job's end signal; the gate opens after the caller has read the results, so callers
    // that read them inside keep their own JobGate::Scope around the call.
    void runWorkerJob(void (TableModel::*endSignal)(), const std::function<void()> &request);
    // The same for prepareCellTransform, whose runner waits on the worker's own signal.
    void runPrepareCellTransformJob(const std::function<void()> &request);
    // Runs a job slot directly on a temporary worker on this thread, the gate shut meanwhile.
    // With cancellable set, the worker shares the cell operation's cancel state and reports
    // progress to the dialog.
    void runOnTemporaryWorker(const std::function<void(TableModelWorker &)> &job, bool cancellable);
    // Model state belongs to the model's thread; a call from elsewhere would race the view.
    // Logs a critical message naming where (and stops a debug build) when called off it.
    void assertOnModelThread(const char *where) const;

public Q_SLOTS:
    void onGetModelWithColSubsetFinished(bool completed);
    void onGetEdgeIndexesOfSortedColumnsFinished(bool completed);
    void onGetDuplicateRowsOrColumnsFinished(bool completed);
    void onIsColumnAllNumbersFinished(bool completed);
    void onFindColumnNumberKindsFinished(bool completed);
    void onReadColumnTextsFinished(bool completed);
    void onApplyColumnFiltersFinished(bool completed);
    void onUpdateFilterViolationListFinished(bool completed);
    void onStatusBarStatsFinished(StatusBarStatsResult result);
    void onBuildCopyMimeDataFinished(bool completed);
    void onPreparePasteCellsFinished(bool completed);
    void onPopulateModelRangesFinished(bool completed);
    void onComputeAutoFitRowHeightsFinished(bool completed);
    void onComputeAutoFitColumnWidthsFinished(bool completed);

protected:
    // Queued calls from the worker arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;

private:
    void connectWorkerJobs();
    // Repaints what the view was served as placeholders while a job ran.
    void onJobGateOpened(bool placeholdersServed);
    // The header sections of each orientation (horizontal, then vertical) served a
    // placeholder while the gate was shut. A header told of a change walks every section it
    // is told of, millions of rows on a big table, while the placeholders were only the few it
    // painted or measured.
    mutable ServedSections placeholderSections[2];
    // End of model worker and job runner

    // Cell writes and captured values
public:
    // What setModelData's checks of single-cell ranges come to; they depend on the ranges
    // alone, so a command that writes a million cells again at each undo and redo finds them
    // once, off the GUI thread.
    struct CellWriteExtent
    {
        // Every range a cell in visible indexes at a place that is not negative.
        bool cellsOnly = false;
        int largestRow = -1;
        int largestCol = -1;
    };
    static CellWriteExtent cellWriteExtentOf(const RangeVector &ranges);
    // Writes one value set (0 first, 1 second) of the ranges. False when a worker write did
    // not complete or was cancelled; ranges the worker cannot take are written here in full.
    // source, when given, holds the lists of the ranges it has (see RangeTextSource); cells,
    // when given, what cellWriteExtentOf found for the ranges.
    bool setModelData(const RangeVector &ranges, int valueSet, bool async,
                      const RangeTextSource *source = nullptr,
                      const CellWriteExtent *cells = nullptr);
    // A skipCell whose start row or column is -1 skips nothing.
    void writeModelData(const RangeVector &ranges, int valueSet, const Range &skipCell,
                        bool throughModel);
    void writeRangeData(Range range, int valueSet, const Range &skipCell, bool throughModel);
    // Row and column of index are data indexes.
    bool setRawData(const QModelIndex &index, const QVariant &value);
    void populateModelRange(Range &range, bool fillFirst, bool fillSecond) const;
    void populateModelRanges(RangeVector &ranges, bool fillFirst, bool fillSecond) const;
    // The cells a write of range leaves alone: excludedCols of a Row range, excludedRows of a
    // Column range. The worker's write asks the same question.
    static bool isExcludedFromWrite(const Range &range, int row, int col);

private:
    // Inserts data rows and columns so that rows x cols cells are displayed.
    void growForWrite(qint64 rows, qint64 cols);
    void writeCell(const Range &range, int row, int col, const QVariant &value,
                   const Range &skipCell, bool skipInForce, bool throughModel);
    // End of cell writes and captured values

    // Header search, maps and grouped rows
public:
    // The header search and the two key-value maps see a model only through its counts and
    // its display-role texts, so they serve any item model. Texts compare exactly: no
    // trimming, no case folding.
    // columns gets one entry per name: its column in the header row, or -1. minMatches -1
    // asks for every name; equal names count once toward it.
    static void findHeaderColumns(const QAbstractItemModel *model, int &headerRow,
                                  std::vector<int> &columns, const QStringList &names,
                                  int minMatches, int maxRows, int maxCols);
    static void findHeaderRow(const QAbstractItemModel *model, int &headerRow,
                              const QStringList &names, int minMatches, int maxRows, int maxCols);
    // The rows below headerRow; a later row replaces an earlier row's entry for its key.
    static QHash<QString, QString> getKeyValueMap(const QAbstractItemModel *model, int keyCol,
                                                  int valueCol, int headerRow,
                                                  bool skipEmptyValues);
    static QMap<QString, QString> getKeyValueSortedMap(const QAbstractItemModel *model, int keyCol,
                                                       int valueCol, int headerRow,
                                                       bool skipEmptyValues);
    static QMap<QString, QStringList> getKeyValuesMap(const TableModel *model, int keyCol,
                                                      const std::vector<int> &valueCols,
                                                      int headerRow);
    // One visible Cell range per looked-up value, from firstOutCol on, in the rows whose key
    // the map holds.
    void getColumnLookupCells(RangeVector &out, QMap<QString, QStringList> map, int keyCol,
                              int firstOutCol, int headerRow) const;
    // Sorts by the key columns (visible indexes; empty: every column) and keeps the header
    // rows and the first row of each run of equal keys.
    void collapseSortedGroups(const std::vector<int> &keyCols);
    // Removes, as merged data blocks, the visible rows from firstRow on that are not among
    // the ascending edge rows: the last step of collapseSortedGroups.
    void removeRowsBetweenEdges(int firstRow, const std::vector<int> &edges);
    // Utilities::accumulateValueTypeFlags over the column's rows below the header rows.
    int getColumnValueTypeFlags(int col) const;
    // End of header search, maps and grouped rows

    // Line breaks, date-time sampling, memory estimate and wrappers
public:
    // visible false: every data cell, hidden ones included. Runs as a cell operation on the
    // document's worker; -1 when it was cancelled.
    int countCellsWithLineBreaks(bool visible);
    // Cell ranges (visible or data indexes) whose value is the text with each CR LF pair, then
    // each remaining CR, then each remaining LF replaced.
    void getLineBreakReplacements(RangeVector &out, bool visible, const QString &replacement) const;
    // which 0 writes the values, 1 the previous values.
    void writeLineBreakReplacements(const RangeVector &cells, int which);
    // kind is a DateTimeFormatType, 7 when no format fits the first 300 selected values.
    void detectSelectionDateTimeFormat(int &kind, QString &sample, QString &pattern) const;
    // Each Row, Column or Block range is sampled from its start to the edge of the visible
    // data; its end is not consulted.
    void sampleRangeValues(std::vector<QVariant> &out, const RangeVector &ranges, int limit) const;
    // Extrapolated from the first 500 lines; -1 when the file is missing or unreadable.
    static int estimateOpenMemoryMiB(const QString &path, FileHandlingModeType mode);
    // False when the out list is missing or the cell operation was cancelled.
    bool preparePasteCells(RangeVector *out, RangeVector targets, RangeVector pastedCells,
                           Range mainRange, bool async);
    // The same with the whole record: its clipboard read, blank cells skipped and afterPrepare
    // run where the cells are prepared.
    bool preparePasteCells(RangeVector *out, PreparePasteCellsParams &params, bool async);
    // limitCells non-zero keeps the first maxCells cells in row order. afterPrepare, when
    // given, runs over the prepared cells on the thread that prepared them. independentCells
    // and packer: see PrepareCellTransformParams.
    bool prepareCellTransform(RangeVector *cells, std::function<QString(const QString &)> transform,
                              bool async, int limitCells, qint64 maxCells,
                              std::function<void(RangeVector &)> afterPrepare = {},
                              bool independentCells = false, RangeTextPacker *packer = nullptr);
    // The same with the transform, the limit and the rest given in params.
    bool prepareCellTransform(RangeVector *cells, PrepareCellTransformParams &params, bool async);
    // End of line breaks, date-time sampling, memory estimate and wrappers

    // Script range reads
public:
    // A rectangle of the displayed table for a plug-in script, invoked by name. args holds
    // "row", "col", "row_stop" and "col_stop" (visible indexes, inclusive), clipped to the
    // table, so a script gets no texts for cells outside it. Reads the whole
    // cell texts, as the view would show them before cutting, in row-major batches: every
    // batch but the last goes to sink, the last comes back as {"tail": [...]}. With summarize,
    // {"count", "sum", "mean", "min", "max"} of the numeric cells instead. Failures come back
    // as {"error": text}. Reads of 1000 cells or more run as a cancellable cell operation on
    // the worker. Model thread only.
    Q_INVOKABLE QJsonObject readScriptTableRange(const QJsonObject &args, bool summarize,
                                                 const ScriptTableBatchSink &sink);

private:
    struct ScriptReadState;
    // The cells from state.index up to chunkEnd, or up to the cell that fills a text batch;
    // state.index moves past the last cell read. False when progress answered false.
    bool readScriptChunk(ScriptReadState &state, qint64 chunkEnd,
                         const Worker::ProgressCallback &progress) const;
    // getDisplayedCellData with the replace preview values passed in (null: no preview), so a
    // reader off the model's thread can use its own snapshot of them.
    QVariant displayedCellData(int row, int col,
                               const QHash<quint64, QVariant> *previewValues) const;
    // End of script range reads

    // Analysis jobs
public:
    // Sorts the rows by the columns (the first listed is the primary key) and returns the first
    // visible row below the header rows of every run of equal values in any of them, ascending;
    // with includeEndIndex the data row count follows. Empty when a sort was cancelled.
    std::vector<int> getEdgeIndexesOfSortedColumns(const std::vector<int> &columns,
                                                   bool includeEndIndex);
    // A new model, without parent and owned by the caller, holding the listed visible columns
    // of every visible row; only partly filled when the cell operation was cancelled.
    TableModel *getModelWithColModelSubset(const std::vector<int> &columns);
    // Whether every text below the header rows of the visible column is a number; a column
    // without any text there is not numeric.
    bool isColumnAllNumbers(int column);
    // Whether the visible column's texts below the header rows hold a number and a text that
    // is none, numbers read with the decimal character of the table's number format; nothing
    // when the user cancelled.
    std::optional<ColumnNumberKinds> findColumnNumberKinds(int column);
    // The decoded texts of the visible column from visible row firstRow on, in visible row
    // order, read on the worker while the event loop turns and input waits; nothing when
    // cancelled (cancelColumnTextsRead) or when the model ended meanwhile. A column outside
    // the table reads as no texts.
    std::optional<QStringList> readColumnTexts(int column, int firstRow);
    // Stops a readColumnTexts that is running; nothing otherwise.
    void cancelColumnTextsRead();
    int getNumTrailingEmptyCols() const;
    int getNumTrailingEmptyRows() const;

private:
    // Hands the model's cancel pair to its worker and its document again, here on the model's
    // thread, so that a job reads the cell operation's Cancel without installing anything.
    void installCancelStateForJob();
    // End of analysis jobs
};
