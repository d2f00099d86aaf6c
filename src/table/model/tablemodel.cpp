#include "table/model/tablemodel.h"

#include "core/tablesizelimit.h"
#include "core/threadhandoff.h"
#include "core/utilities_fonts.h"
#include "core/utilities_references.h"
#include "table/model/tablemodelworker.h"
#include "ui/progressdialog.h"

#include <QFileInfo>
#include <QHashFunctions>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

int capToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

// From this many rows on, growing an empty model resets it instead of announcing the rows.
constexpr int resetRowThreshold = 10000000;

} // namespace

TableModel::TableModel(bool createdForView, QObject *parent)
    : QAbstractTableModel(parent)
    , createdForView(createdForView)
{
    // A child, so that a model made on a worker's thread and moved to the GUI thread takes its
    // document along: the document's job results arrive on its own thread.
    tableData.setParent(this);
    connect(&tableData, &TableData::startProgressUpdateSignal, this,
            &TableModel::startProgressUpdateSignal);
    connect(&tableData, &TableData::loadProgressUpdateSignal, this,
            &TableModel::loadProgressUpdateSignal);
    connect(&tableData, &TableData::startSaveProgressUpdateSignal, this,
            &TableModel::startSaveProgressUpdateSignal);
    connect(&tableData, &TableData::saveProgressUpdateSignal, this,
            &TableModel::saveProgressUpdateSignal);
    connect(&tableData, &TableData::tableSizeChangedSignal, this,
            &TableModel::onDocumentSizeChanged);
    connect(&tableData, &TableData::loadFinishedSignal, this, &TableModel::onLoadFinished);
    rowDeliveryTimer.setSingleShot(true);
    rowDeliveryTimer.setInterval(0);
    connect(&rowDeliveryTimer, &QTimer::timeout, this, &TableModel::deliverLoadedRows);
    connect(&tableData, &TableData::saveStartedSignal, this, &TableModel::onSaveStarted);
    connect(&tableData, &TableData::saveFinishedSignal, this, &TableModel::onSaveFinished);

    numberPattern = QRegularExpression(QStringLiteral(
        "(?<num>(((\\+|-)?((\\d+|\\d*(\\.\\d+)?))(e|E)(\\+|-)?\\d+)|(\\+|-)?\\d*(\\.\\d+)?))"));
    maxExactNumberLength = 16;
    headerFontPointSize = int(10.0f / Utilities::screenScaleFactor());
    tableData.setLoadWaitObjects(&loadMutex, &loadWaitCondition);
    tableData.cellLabels = [this](int row, int col) {
        const QString colLabel = columnLetters
            ? Utilities::columnNumberToLetters(col)
            : QStringLiteral("%L1").arg(qint64(col) + colNumberOffset);
        return std::pair(QStringLiteral("%L1").arg(qint64(row) + rowNumberOffset), colLabel);
    };

    qRegisterMetaType<StatusBarStatsParams>("StatusBarStatsParams");
    qRegisterMetaType<StatusBarStatsResult>("StatusBarStatsResult");
    qRegisterMetaType<CopyMimeDataPayload *>("CopyMimeDataPayload*");
    qRegisterMetaType<PreparePasteCellsParams *>("PreparePasteCellsParams*");
    qRegisterMetaType<PrepareCellTransformParams *>("PrepareCellTransformParams*");
    qRegisterMetaType<AutoFitRowHeightParams *>("AutoFitRowHeightParams*");
    qRegisterMetaType<AutoFitColumnWidthParams *>("AutoFitColumnWidthParams*");
    qRegisterMetaType<RangeVector *>("RangeVector*");
    qRegisterMetaType<std::vector<int> *>("std::vector<int>*");
    qRegisterMetaType<RangeSize>("RangeSize");
    qRegisterMetaType<SortKey>("SortKey");
    qRegisterMetaType<Axis>("Axis");
    registerRangeMetaTypes();
    registerContextMetaType();

    worker = new TableModelWorker();
    worker->moveToThread(&workerThread);
    connectWorkerJobs();

    connect(&tableData, &TableData::statusBarStatsInvalidatedSignal, this,
            &TableModel::onStatusBarStatsInvalidated);
    connect(worker, &Worker::updateProgressSignal, this, &TableModel::updateProgress,
            Qt::QueuedConnection);
    ThreadHandoff::publishAtEnd(workerThread);
    // Started last, so the thread sees the worker and its connections complete.
    workerThread.start(QThread::InheritPriority);
}

TableModel::~TableModel()
{
    statusBarStatsActive = false;
    statusBarRefreshPending = false;
    tableData.statusBarStatsState->generation.fetch_add(1);
    workerThread.quit();
    workerThread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // everything below.
    delete worker;
    worker = nullptr;
    delete progressDialog;
    progressDialog = nullptr;
    // Windows that a cell operation still holds disabled must not stay unusable.
    for (const QPointer<QWidget> &widget : std::as_const(disabledWidgets)) {
        if (widget)
            widget->setEnabled(true);
    }
    // The document is a member child: it leaves while this is still a whole model, whose
    // event() its removal notice reaches.
    tableData.setParent(nullptr);
}

QModelIndex TableModel::index(int row, int column, const QModelIndex &) const
{
    return createIndex(row, column, quintptr(qHashMulti(0, row, column)));
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : displayRowCount;
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : displayColCount;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int)
{
    if (!setDataSilently(index, value))
        return false;
    Q_EMIT dataChanged(index, index, {});
    return true;
}

bool TableModel::setDataSilently(const QModelIndex &index, const QVariant &value)
{
    if (previewMode || !index.isValid())
        return false;
    return tableData.setCellData(index.row(), index.column(), value.toString());
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// Without sizeOnlyResize the overrides also change the document. Everything that can refuse is
// checked before the begin call: Qt allows no way back once rows are announced. Should the
// document still fail after that, the announced rows are taken back with a second notice, so
// views and counts never disagree.
bool TableModel::insertRows(int row, int count, const QModelIndex &)
{
    return insertSections(Axis::Row, row, count) >= 0;
}

bool TableModel::insertColumns(int column, int count, const QModelIndex &)
{
    return insertSections(Axis::Column, column, count) >= 0;
}

int TableModel::insertDataRows(int row, int count)
{
    return insertSections(Axis::Row, row, count);
}

int TableModel::insertDataCols(int col, int count)
{
    return insertSections(Axis::Column, col, count);
}

int TableModel::insertSections(Axis axis, int position, int count)
{
    if (previewMode && !sizeOnlyResize)
        return -1;
    if (count <= 0)
        return 0;
    if (position < 0)
        return -1;
    const bool rows = axis == Axis::Row;
    int &display = rows ? displayRowCount : displayColCount;
    const auto dataCount = [&] { return rows ? getDataRowCount() : getDataColCount(); };
    const bool withData = !sizeOnlyResize;
    const int dataBefore = dataCount();
    qint64 room = qint64(INT_MAX) - display;
    if (withData) {
        if (!tableData.editableContainer())
            return -1;
        room = std::min<qint64>(room, qint64(TableData::maxTableIndex) - dataBefore);
    }
    count = int(std::min<qint64>(count, room));
    if (count <= 0)
        return -1;
    // The view can only take lines at its end, but the document takes them where they were
    // asked for: past the data that is nowhere, as the removal of the same place on undo
    // expects. Moving them to the end of a filtered display would add lines of data in front
    // of the filtered-out ones that no undo takes back.
    const int dataPosition = position;
    position = std::min(position, display);
    const int last = position + count - 1;
    rows ? beginInsertRows({}, position, last) : beginInsertColumns({}, position, last);
    const bool changed = !withData
        || (rows ? tableData.insertRows(dataPosition, count)
                 : tableData.insertCols(dataPosition, count));
    display += count;
    rows ? endInsertRows() : endInsertColumns();
    if (!changed) {
        rows ? beginRemoveRows({}, position, last) : beginRemoveColumns({}, position, last);
        display -= count;
        rows ? endRemoveRows() : endRemoveColumns();
        return -1;
    }
    // Only this axis's lines moved: the other header keeps its sections, which it would
    // otherwise record one by one (a million resized columns after a transposition).
    if (!suppressLayoutSignals)
        announceLayoutChange(rows ? QAbstractItemModel::VerticalSortHint
                                  : QAbstractItemModel::HorizontalSortHint);
    // Past the data (a buffer row or column) the document takes nothing while the display
    // grows; the insert command must record only what the document received.
    return withData ? dataCount() - dataBefore : 0;
}

bool TableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (previewMode && !sizeOnlyResize)
        return false;
    if (row < 0 || count < 1)
        return true;
    // A range past the displayed rows would leave a negative count behind.
    count = int(std::min<qint64>(count, qint64(displayRowCount) - row));
    if (count < 1)
        return true;
    const bool withData = !sizeOnlyResize;
    if (withData && !tableData.editableContainer())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    const bool changed = !withData || tableData.removeRows(row, count);
    displayRowCount -= count;
    endRemoveRows();
    if (!changed) {
        beginInsertRows(parent, row, row + count - 1);
        displayRowCount += count;
        endInsertRows();
        return false;
    }
    return true;
}

bool TableModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (previewMode && !sizeOnlyResize)
        return false;
    if (column < 0 || count < 1)
        return true;
    count = int(std::min<qint64>(count, qint64(displayColCount) - column));
    if (count < 1)
        return true;
    const bool withData = !sizeOnlyResize;
    if (withData && !tableData.editableContainer())
        return false;
    beginRemoveColumns(parent, column, column + count - 1);
    const bool changed = !withData || tableData.removeCols(column, count);
    displayColCount -= count;
    endRemoveColumns();
    if (!changed) {
        beginInsertColumns(parent, column, column + count - 1);
        displayColCount += count;
        endInsertColumns();
        return false;
    }
    return true;
}

void TableModel::removeDataLinesFrom(int rows, int cols)
{
    // The model removes displayed lines: with lines hidden above them the appended ones stand
    // at lower displayed indexes than data ones.
    const int rowsAdded = getDataRowCount() - rows;
    if (rows >= 0 && rowsAdded > 0)
        removeRows(tableData.getVisibleRowIndex(rows, false), rowsAdded);
    const int colsAdded = getDataColCount() - cols;
    if (cols >= 0 && colsAdded > 0)
        removeColumns(tableData.getVisibleColIndex(cols, false), colsAdded);
}

void TableModel::announceLayoutChange(LayoutChangeHint hint)
{
    // After the insertion or removal, never around it: an item model may not announce rows
    // while a layout change is open, and views lose their place when it does.
    Q_EMIT layoutAboutToBeChanged({}, hint);
    Q_EMIT layoutChanged({}, hint);
}

int TableModel::getVisibleRowCount() const
{
    return tableData.getVisibleRowCount();
}

int TableModel::getVisibleColCount() const
{
    return tableData.getVisibleColCount();
}

int TableModel::getDataRowCount() const
{
    return tableData.getDataRowCount();
}

int TableModel::getDataColCount() const
{
    return tableData.getDataColCount();
}

QString TableModel::filePath() const
{
    return tableData.filePath();
}

QString TableModel::getFileName() const
{
    const QString path = filePath();
    return path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
}

QVariant TableModel::rawCellData(const QModelIndex &index) const
{
    if (!index.isValid())
        return QVariant();
    return tableData.getRawCellData(index.row(), index.column());
}

void TableModel::notifyTableSizeChanged()
{
    Q_EMIT tableSizeChangedSignal(getDataRowCount(), getDataColCount(), getVisibleRowCount(),
                                  getVisibleColCount());
}

bool TableModel::setDelimiters(const QString &open, const QString &save)
{
    openDelimiter = open;
    saveDelimiter = save;
    tableData.setDelimiters(open, save);
    return true;
}

bool TableModel::setEncoding(EncodingType value)
{
    // The document keeps its cells and encoding when no codec serves the new one, when a cell
    // does not fit it (TableData::encodingError says which) or when the user cancelled; the
    // model must then not claim the change either.
    const qint64 cells = qint64(tableData.getDataRowCount()) * tableData.getDataColCount();
    const bool changed
        = runDocumentCellOperation(tr("Changing the encoding..."), cells, [&](bool async) {
              return tableData.setEncoding(value, true, async);
          });
    encodingRefused = !changed;
    if (!changed)
        return false;
    encoding = value;
    return true;
}

bool TableModel::setLineEnding(LineEndingType value)
{
    lineEnding = value;
    tableData.setLineEnding(value);
    return true;
}

bool TableModel::setParsingStandard(ParsingStandard value)
{
    parsingStandard = value;
    tableData.setParsingStandard(value);
    return true;
}

bool TableModel::setWriteBom(bool value)
{
    writeBom = value;
    tableData.setWriteBom(value);
    return true;
}

void TableModel::setSaveWithTrailingDelimiters(bool value)
{
    saveWithTrailingDelimiters = value;
    tableData.setSaveWithTrailingDelimiters(value);
}

void TableModel::setIgnoreTransposeWhenSaving(bool value)
{
    ignoreTransposeWhenSaving = value;
    tableData.setIgnoreTransposeWhenSaving(value);
}

bool TableModel::setExtension(const QString &value)
{
    if (value == extension)
        return false;
    extension = value;
    tableData.setExtension(value);
    return true;
}

void TableModel::setFilePath(const QString &path)
{
    if (tableData.container)
        tableData.container->setFilePath(path);
    recoveryFilepathChanged();
}

void TableModel::setSaveAfterEachEdit(bool value)
{
    saveAfterEachEdit = value;
}

void TableModel::setCaseSensitiveSorting(bool value)
{
    tableData.caseSensitiveSorting = value;
}

void TableModel::setMinNumRows(int n)
{
    minNumRows = n;
    enforceTableSize();
}

void TableModel::setMinNumCols(int n)
{
    minNumCols = n;
    enforceTableSize();
}

void TableModel::setNumBufferRows(int n)
{
    numBufferRows = n;
    enforceTableSize();
}

void TableModel::setNumBufferCols(int n)
{
    numBufferCols = n;
    enforceTableSize();
}

namespace {

// The count of header sections that stay visible below `bound` data sections.
int visibleBelow(int bound, const std::vector<int> &hidden)
{
    const auto hiddenBelow = std::lower_bound(hidden.begin(), hidden.end(), bound) - hidden.begin();
    return std::max(0, bound - int(hiddenBelow));
}

} // namespace

void TableModel::setNumHeaderRows(int n)
{
    if (n <= 0) {
        visibleHeaderRows = 0;
        numHeaderRows = 0;
        return;
    }
    const int d = tableData.getRawRowIndex(n - 1);
    numHeaderRows = d + 1;
    if (d >= 0 && d < INT_MAX) {
        std::vector<int> hidden;
        tableData.getHiddenRows(hidden);
        visibleHeaderRows = visibleBelow(numHeaderRows, hidden);
    } else {
        visibleHeaderRows = 0;
    }
}

void TableModel::setNumHeaderCols(int n)
{
    if (n <= 0) {
        visibleHeaderCols = 0;
        numHeaderCols = 0;
        return;
    }
    const int d = tableData.getRawColIndex(n - 1);
    numHeaderCols = d + 1;
    if (d >= 0 && d < INT_MAX) {
        std::vector<int> hidden;
        tableData.getHiddenCols(hidden);
        visibleHeaderCols = visibleBelow(numHeaderCols, hidden);
    } else {
        visibleHeaderCols = 0;
    }
}

void TableModel::setPreviewMode(bool value)
{
    if (value == previewMode)
        return;
    previewMode = value;
    if (!value)
        return;
    replaceSelection(RangeVector());
    mainCell = Range(-1, -1, 1);
    pendingSelectionAnchor = Range(-1, -1, 1);
    pendingSelectionCorner = Range(-1, -1, 1);
}

bool TableModel::requestDelimiterChange(const QString &delimiter)
{
    Q_EMIT setDelimiterSignal(delimiter);
    return true;
}

bool TableModel::requestEncodingChange(EncodingType value)
{
    // The view applies the value through setEncoding, which notes a refusal; a model without a
    // view refuses nothing.
    encodingRefused = false;
    Q_EMIT setEncodingSignal(value);
    return !encodingRefused;
}

bool TableModel::requestLineEndingChange(LineEndingType value)
{
    Q_EMIT setLineEndingSignal(value);
    return true;
}

bool TableModel::requestParsingStandardChange(ParsingStandard value)
{
    Q_EMIT setParsingStandardSignal(value);
    return true;
}

bool TableModel::requestWriteBomChange(bool value)
{
    Q_EMIT setWriteBomSignal(value);
    return true;
}

bool TableModel::clear()
{
    // Rows still due belong to the table being cleared.
    rowDeliveryTimer.stop();
    rowsStillDue = false;
    sizeOnlyResize = true;
    tableData.clear();
    const bool removed = removeRows(0, displayRowCount);
    removeColumns(0, displayColCount);
    sizeOnlyResize = false;
    return removed;
}

void TableModel::enforceTableSize()
{
    const bool oldSizeOnly = sizeOnlyResize;
    if (previewMode)
        sizeOnlyResize = true;

    qint64 extentRow = mainCell.startRow;
    qint64 extentCol = mainCell.startCol;
    for (const Range &range : selection) {
        if (range.type == RangeType::None)
            continue;
        const qint64 top = range.startRow;
        const qint64 left = range.startCol;
        const bool spansRows = range.type == RangeType::Column || range.type == RangeType::Block;
        const bool spansCols = range.type == RangeType::Row || range.type == RangeType::Block;
        const qint64 bottom = spansRows ? range.endRow : range.startRow;
        const qint64 right = spansCols ? range.endCol : range.startCol;
        if (range.hasWellFormedSubRegions()) {
            const std::vector<QPoint> &sub = range.subRegions;
            for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
                if (sub[i].x() != -1)
                    continue;
                const int kind = sub[i].y();
                const qint64 pieceTop = std::max(top, top + sub[i + 1].y());
                const qint64 pieceLeft = std::max(left, left + sub[i + 1].x());
                const qint64 pieceBottom = std::min(bottom, top + sub[i + 2].y());
                const qint64 pieceRight = std::min(right, left + sub[i + 2].x());
                if (pieceTop > pieceBottom || pieceLeft > pieceRight)
                    continue;
                extentRow = std::max(extentRow, (kind & 1) ? pieceTop : pieceBottom);
                extentCol = std::max(extentCol, (kind & 2) ? pieceLeft : pieceRight);
            }
        } else {
            extentRow = std::max(extentRow, bottom == INT_MAX ? top : bottom);
            extentCol = std::max(extentCol, right == INT_MAX ? left : right);
        }
    }

    int rows;
    int cols;
    const int visibleRows = getVisibleRowCount();
    const int visibleCols = getVisibleColCount();
    if (fileHandlingMode == READ_ONLY) {
        rows = visibleRows;
        cols = visibleCols;
    } else {
        // The data keeps its size and its buffer lines; a selection or a setting grows the
        // table only up to the limit, past which the view's headers could not measure it.
        const qint64 bufferRows
            = std::clamp<qint64>(numBufferRows, 0, TableSizeLimit::maxBufferRows);
        const qint64 bufferCols
            = std::clamp<qint64>(numBufferCols, 0, TableSizeLimit::maxBufferColumns);
        const qint64 dataRows = qint64(visibleRows) + bufferRows;
        const qint64 dataCols = qint64(visibleCols) + bufferCols;
        const qint64 rowCap = TableSizeLimit::rowCap(dataRows);
        const qint64 colCap = TableSizeLimit::columnCap(dataCols);
        rows = capToInt(std::max({ std::min(extentRow + bufferRows + 1, rowCap), dataRows,
                                   std::min<qint64>(minNumRows, rowCap) }));
        cols = capToInt(std::max({ std::min(extentCol + 1 + bufferCols, colCap), dataCols,
                                   std::min<qint64>(minNumCols, colCap) }));
    }
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    const int slice = displayGrowthSlice();
    rowsStillDue = rowGrowthLimited && qint64(rows) - displayRowCount > slice;
    if (rowsStillDue)
        rows = displayRowCount + slice;

    if (rows == displayRowCount && cols == displayColCount) {
        sizeOnlyResize = oldSizeOnly;
        return;
    }

    sizeOnlyResize = true;
    if (displayRowCount == 0 && displayColCount == 0 && rows >= resetRowThreshold) {
        beginResetModel();
        displayRowCount = rows;
        displayColCount = cols;
        endResetModel();
    } else {
        // The overrides announce the rows and columns; one layout notice follows for both.
        const bool oldSuppressed = suppressLayoutSignals;
        suppressLayoutSignals = true;
        const bool rowsChange = rows != displayRowCount;
        const bool colsChange = cols != displayColCount;
        const int displayRowsBefore = displayRowCount;
        const int displayColsBefore = displayColCount;
        if (rows > displayRowCount)
            insertRows(displayRowCount, rows - displayRowCount);
        else if (rows < displayRowCount)
            removeRows(rows, displayRowCount - rows);
        if (cols > displayColCount)
            insertColumns(displayColCount, cols - displayColCount);
        else if (cols < displayColCount)
            removeColumns(cols, displayColCount - cols);
        suppressLayoutSignals = oldSuppressed;
        // Lines added at the end move no line the views hold, and the insert notices tell
        // them all there is: a layout notice would only make each header walk all its
        // sections again, millions of them for an edit that reached the buffer row. A load's
        // rows come this way too.
        const bool onlyAppended = rows >= displayRowsBefore && cols >= displayColsBefore;
        if (!onlyAppended && !rowGrowthLimited)
            announceLayoutChange(rowsChange == colsChange ? NoLayoutChangeHint
                                     : rowsChange         ? VerticalSortHint
                                                          : HorizontalSortHint);
    }
    sizeOnlyResize = oldSizeOnly;
    // The main cell and selection are clamped against the whole table, not a slice of it.
    if (rowsStillDue)
        return;

    // The main cell never points past the displayed table. On an empty table there is no cell
    // to move it to, and setMainRange leaves it alone.
    Range clamped = mainCell;
    clamped.indexType = 1;
    bool moved = false;
    if (clamped.startRow >= displayRowCount) {
        clamped.startRow = clamped.endRow = displayRowCount - 1;
        moved = true;
    }
    if (clamped.startCol >= displayColCount) {
        clamped.startCol = clamped.endCol = displayColCount - 1;
        moved = true;
    }
    if (moved) {
        clamped.type = RangeType::Cell;
        setMainRange(clamped);
    }
}

void TableModel::onStatusBarStatsInvalidated()
{
    if (!statusBarStatsActive || statusBarRefreshPending)
        return;
    statusBarRefreshPending = true;
    // A timer that fires inside a job's nested loop must not read the document under the job.
    QTimer::singleShot(0, this, [this] {
        tableData.jobGate().runWhenOpen(this, [this] {
            statusBarRefreshPending = false;
            if (statusBarStatsActive)
                updateStatusBarStats(qulonglong(tableData.statusBarStatsState->requestId.load()),
                                     statusBarStatsOnSeparateThread);
        });
    });
}

void TableModel::rebuildFindReplaceMatchLookup()
{
    findReplaceMatchLookup.build(findReplaceMatches);
    findReplaceMatchValues = RangeLookup::findReplaceMatchValues(findReplaceMatches);
}

bool TableModel::isCellSelected(int row, int col) const
{
    return selectionIndex.contains(row, col);
}

void TableModel::emitMainCellChanged()
{
    Range cell = mainCell;
    populateModelRange(cell, true, false);
    Q_EMIT mainCellChangedSignal(cell);
}
