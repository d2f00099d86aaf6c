#include "table/model/tablemodel.h"
#include "table/undo/resizerowscolscommand.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The widths of columns first to last from one view to another. A transposed table brings a
// million columns, most at the same default width in both: the walk goes in slices, one per
// event, and sets only a differing width.
void copyColumnWidths(QTableView &from, QTableView &to, int first, int last)
{
    constexpr qint64 sliceMs = 20;
    constexpr int checkEvery = 4096;
    QElapsedTimer slice;
    slice.start();
    const int end = std::min(last, to.horizontalHeader()->count() - 1);
    for (int col = std::max(0, first); col <= end; ++col) {
        if ((col - first) % checkEvery == checkEvery - 1 && slice.elapsed() >= sliceMs) {
            QTimer::singleShot(0, &to, [&from, &to, col, last] {
                copyColumnWidths(from, to, col, last);
            });
            return;
        }
        const int width = from.columnWidth(col);
        if (to.columnWidth(col) != width)
            to.setColumnWidth(col, width);
    }
}

// Sorted, without repeats, inside [0, count).
std::vector<int> keptIndexes(std::vector<int> indexes, int count)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                                 [count](int i) { return i < 0 || i >= count; }),
                  indexes.end());
    return indexes;
}

} // namespace

ResizeRowsColsState TableView::captureResizeState(const std::vector<int> &rows,
                                                  const std::vector<int> &cols, bool maxRowHeight,
                                                  bool maxColWidth, bool minRowHeight,
                                                  bool minColWidth, bool autoFitRow,
                                                  bool autoFitCol) const
{
    ResizeRowsColsState state;
    const TableModel *m = tableModel();
    const int rowCount = m ? m->rowCount() : 0;
    const int colCount = m ? m->columnCount() : 0;
    state.rowIndexes = keptIndexes(rows, rowCount);
    for (int row : state.rowIndexes)
        state.rowSizes.push_back(rowHeight(row));
    state.colIndexes = keptIndexes(cols, colCount);
    for (int col : state.colIndexes)
        state.colSizes.push_back(columnWidth(col));
    if (maxRowHeight)
        state.maxRowHeight = maxRowHeightForAutoFit;
    if (maxColWidth)
        state.maxColWidth = maxColumnWidthForAutoFit;
    if (minRowHeight)
        state.minRowHeight = minRowHeightForAutoFit;
    if (minColWidth)
        state.minColWidth = minColumnWidthForAutoFit;
    if (autoFitRow)
        state.autoFitRowHeight = autoFitRowHeight;
    if (autoFitCol)
        state.autoFitColWidth = autoFitColumnWidth;
    return state;
}

ResizeRowsColsState TableView::captureLike(const ResizeRowsColsState &shape) const
{
    return captureResizeState(shape.rowIndexes, shape.colIndexes, shape.maxRowHeight.has_value(),
                              shape.maxColWidth.has_value(), shape.minRowHeight.has_value(),
                              shape.minColWidth.has_value(), shape.autoFitRowHeight.has_value(),
                              shape.autoFitColWidth.has_value());
}

int TableView::sectionSizeCap(Axis axis) const
{
    const TableModel *m = tableModel();
    const int count = m ? (axis == Axis::Row ? m->rowCount() : m->columnCount()) : 0;
    return std::min(65535, 2146483647 / std::max(1, count));
}

void TableView::applyResizeState(const ResizeRowsColsState &state)
{
    QPointer<TableView> self(this);
    const bool wasSuspended = resizeRecordingSuspended;
    resizeRecordingSuspended = true;
    // Each setter below runs a fit, which may process events: the view can be gone after it.
    if (state.maxRowHeight)
        setMaximumRowHeightForAutoFit(*state.maxRowHeight, true);
    if (self && state.maxColWidth)
        setMaximumColumnWidthForAutoFit(*state.maxColWidth, true);
    if (self && state.minColWidth)
        setMinimumColumnWidthForAutoFit(*state.minColWidth, true);
    if (self && state.minRowHeight)
        setMinimumRowHeightForAutoFit(*state.minRowHeight, true);
    if (self && state.autoFitRowHeight)
        setAutoFitRowHeight(*state.autoFitRowHeight, true);
    if (self && state.autoFitColWidth)
        setAutoFitColumnWidth(*state.autoFitColWidth, true);
    if (!self)
        return;

    // A record may come from a script: the sizes are bounded so that no header gets a negative
    // size and the summed length of an axis cannot overflow.
    if (TableModel *m = tableModel()) {
        const int rowCap = sectionSizeCap(Axis::Row);
        const std::size_t rows = std::min(state.rowIndexes.size(), state.rowSizes.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const int row = state.rowIndexes[i];
            if (row >= 0 && row < m->rowCount())
                setRowHeight(row, std::clamp(state.rowSizes[i], 1, rowCap));
        }
        const int colCap = sectionSizeCap(Axis::Column);
        const std::size_t cols = std::min(state.colIndexes.size(), state.colSizes.size());
        for (std::size_t i = 0; i < cols; ++i) {
            const int col = state.colIndexes[i];
            if (col >= 0 && col < m->columnCount())
                setColumnWidth(col, std::clamp(state.colSizes[i], 1, colCap));
        }
    }
    resizeRecordingSuspended = wasSuspended;
}

void TableView::pushResizeCommand(const ResizeRowsColsState &, const ResizeRowsColsState &after,
                                  const QString &text, std::function<void()> undoAction,
                                  std::function<void()> redoAction)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    pushUndoCommand(new ResizeRowsColsCommand(m, std::move(undoAction), std::move(redoAction), text,
                                              after, true));
}

void TableView::pushResizeUndoCommand(const ResizeRowsColsState &before,
                                      const ResizeRowsColsState &after, const QString &text)
{
    if (before == after)
        return;
    QPointer<TableView> self(this);
    pushResizeCommand(
        before, after, text,
        [self, before] {
            if (self)
                self->applyResizeState(before);
        },
        [self, after] {
            if (self)
                self->applyResizeState(after);
        });
}

void TableView::resizeWithUndo(const ResizeRowsColsState &shape,
                               const std::function<void()> &change, const QString &text,
                               const QString &defaultText)
{
    QPointer<TableView> self(this);
    const ResizeRowsColsState before = captureLike(shape);
    change();
    if (self)
        pushResizeUndoCommand(before, captureLike(shape), text.isEmpty() ? defaultText : text);
}

std::vector<int> TableView::allSections(Axis axis) const
{
    const TableModel *m = tableModel();
    const int count = m ? (axis == Axis::Row ? m->rowCount() : m->columnCount()) : 0;
    std::vector<int> sections(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        sections[std::size_t(i)] = i;
    return sections;
}

void TableView::settingWithUndo(Axis axis, const std::function<void(ResizeRowsColsState &)> &select,
                                const std::function<void()> &change, const QString &text,
                                const QString &defaultText)
{
    ResizeRowsColsState shape;
    (axis == Axis::Row ? shape.rowIndexes : shape.colIndexes) = allSections(axis);
    select(shape);
    resizeWithUndo(shape, change, text, defaultText);
}

void TableView::setAutoFitColumnWidthWithUndo(bool on, const QString &text)
{
    settingWithUndo(
        Axis::Column, [on](ResizeRowsColsState &s) { s.autoFitColWidth = on; },
        [this, on] { setAutoFitColumnWidth(on, true); }, text, tr("Toggle Auto-Fit Column Width"));
}

void TableView::setAutoFitRowHeightWithUndo(bool on, const QString &text)
{
    settingWithUndo(
        Axis::Row, [on](ResizeRowsColsState &s) { s.autoFitRowHeight = on; },
        [this, on] { setAutoFitRowHeight(on, true); }, text, tr("Toggle Auto-Fit Row Height"));
}

void TableView::setMaximumColumnWidthForAutoFitWithUndo(int width, const QString &text)
{
    settingWithUndo(
        Axis::Column, [width](ResizeRowsColsState &s) { s.maxColWidth = width; },
        [this, width] { setMaximumColumnWidthForAutoFit(width, true); }, text,
        tr("Set Maximum Column Width for Auto-Fit"));
}

void TableView::setMinimumColumnWidthForAutoFitWithUndo(int width, const QString &text)
{
    settingWithUndo(
        Axis::Column, [width](ResizeRowsColsState &s) { s.minColWidth = width; },
        [this, width] { setMinimumColumnWidthForAutoFit(width, true); }, text,
        tr("Set Minimum Column Width for Auto-Fit"));
}

void TableView::setMaximumRowHeightForAutoFitWithUndo(int height, const QString &text)
{
    settingWithUndo(
        Axis::Row, [height](ResizeRowsColsState &s) { s.maxRowHeight = height; },
        [this, height] { setMaximumRowHeightForAutoFit(height, true); }, text,
        tr("Set Maximum Row Height for Auto-Fit"));
}

void TableView::setMinimumRowHeightForAutoFitWithUndo(int height, const QString &text)
{
    settingWithUndo(
        Axis::Row, [height](ResizeRowsColsState &s) { s.minRowHeight = height; },
        [this, height] { setMinimumRowHeightForAutoFit(height, true); }, text,
        tr("Set Minimum Row Height for Auto-Fit"));
}

void TableView::setSelectedColumnWidths(int width, const QString &text)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    ResizeRowsColsState shape;
    shape.colIndexes = m->getSelectedCols(1, false);
    resizeWithUndo(
        shape,
        [this, &shape, width] {
            for (int col : captureLike(shape).colIndexes)
                setColumnWidth(col, width);
        },
        text, tr("Set Selected Column Width(s)"));
}

void TableView::setSelectedRowHeights(int height, const QString &text)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    ResizeRowsColsState shape;
    shape.rowIndexes = m->getSelectedRows(1, false);
    resizeWithUndo(
        shape,
        [this, &shape, height] {
            for (int row : captureLike(shape).rowIndexes)
                setRowHeight(row, height);
        },
        text, tr("Set Selected Row Height(s)"));
}

void TableView::setDefaultSizeWithUndo(Axis axis, int size, const DefaultSizeSetter &setter,
                                       const QString &text)
{
    const bool rows = axis == Axis::Row;
    const int oldSize = rows ? defaultRowHeight : defaultColumnWidth;
    QPointer<TableView> self(this);
    const DefaultSizeSetter set = setter ? setter : [self, rows](int value) {
        if (!self)
            return;
        if (rows)
            self->setDefaultRowHeight(value);
        else
            self->setDefaultColumnWidth(value);
    };
    ResizeRowsColsState shape;
    (rows ? shape.rowIndexes : shape.colIndexes) = allSections(axis);
    const ResizeRowsColsState before = captureLike(shape);
    set(size);
    if (!self)
        return;
    const ResizeRowsColsState after = captureLike(shape);
    if (size == oldSize && before == after)
        return;
    const QString label = !text.isEmpty()
        ? text
        : (rows ? tr("Set Default Row Height") : tr("Set Default Column Width"));
    pushResizeCommand(
        before, after, label,
        [self, set, oldSize, before] {
            set(oldSize);
            if (self)
                self->applyResizeState(before);
        },
        [self, set, size, after] {
            set(size);
            if (self)
                self->applyResizeState(after);
        });
}

void TableView::setDefaultColumnWidthWithUndo(int width, const DefaultSizeSetter &setter,
                                              const QString &text)
{
    setDefaultSizeWithUndo(Axis::Column, width, setter, text);
}

void TableView::setDefaultRowHeightWithUndo(int height, const DefaultSizeSetter &setter,
                                            const QString &text)
{
    setDefaultSizeWithUndo(Axis::Row, height, setter, text);
}

void TableView::applyResizeStateWithUndo(const ResizeRowsColsState &state, const QString &text)
{
    QPointer<TableView> self(this);
    const ResizeRowsColsState before = captureLike(state);
    applyResizeState(state);
    if (self)
        pushResizeUndoCommand(before, state, text.isEmpty() ? tr("Resize Row(s)/Column(s)") : text);
}

void TableView::setDefaultColumnWidth(int width)
{
    const std::vector<QHeaderView *> headers { horizontalHeader(), topPane->horizontalHeader(),
                                               leftPane->horizontalHeader(),
                                               cornerPane->horizontalHeader() };
    for (QHeaderView *header : headers)
        header->blockSignals(true);
    defaultColumnWidth = width;
    for (QHeaderView *header : headers)
        header->setDefaultSectionSize(width);
    for (QHeaderView *header : headers)
        header->blockSignals(false);
    QPointer<TableView> self(this);
    enforceAutoFitColWidth(true);
    if (self)
        refresh();
}

void TableView::setDefaultRowHeight(int height)
{
    const std::vector<QHeaderView *> headers { verticalHeader(), topPane->verticalHeader(),
                                               leftPane->verticalHeader(),
                                               cornerPane->verticalHeader() };
    for (QHeaderView *header : headers)
        header->blockSignals(true);
    defaultRowHeight = height;
    applyDefaultRowHeight(false);
    for (QHeaderView *header : headers)
        header->blockSignals(false);
    QPointer<TableView> self(this);
    enforceAutoFitRowHeight(true);
    if (!self)
        return;
    // The header rows took the new default unannounced.
    updateFrozenPaneExtents(Axis::Row);
    refresh();
}

void TableView::setMinNumRows(int count)
{
    minNumRows = count;
    if (TableModel *m = tableModel())
        m->setMinNumRows(count);
}

void TableView::setMinNumCols(int count)
{
    minNumCols = count;
    if (TableModel *m = tableModel())
        m->setMinNumCols(count);
}

void TableView::setNumBufferRows(int count)
{
    numBufferRows = count;
    if (TableModel *m = tableModel())
        m->setNumBufferRows(count);
}

void TableView::setNumBufferCols(int count)
{
    numBufferCols = count;
    if (TableModel *m = tableModel())
        m->setNumBufferCols(count);
}

void TableView::resizeCols(std::vector<int> cols, std::vector<int> widths)
{
    // The widths are the ones the columns had before a move: a deliberately wide column keeps
    // its width, so undoing the move gives back exactly what was there.
    const TableModel *m = tableModel();
    if (!m)
        return;
    const std::size_t n = std::min(cols.size(), widths.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (cols[i] >= 0 && cols[i] < m->columnCount())
            setColumnWidth(cols[i], widths[i]);
    }
}

void TableView::recordResize(std::map<int, int> &before, std::map<int, int> &after, int oldSize,
                             int newSize, int section)
{
    if (resizeRecordingSuspended || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    if (section < 0 || oldSize == newSize)
        return;
    before.emplace(section, oldSize);
    after[section] = newSize;
}

void TableView::columnResized(int col, int oldWidth, int newWidth)
{
    recordResize(resizedColsOld, resizedColsNew, oldWidth, newWidth, col);
    if (frozenPanesAttached && col >= 0) {
        topPane->setColumnWidth(col, newWidth);
        if (col < headerCols) {
            leftPane->setColumnWidth(col, newWidth);
            cornerPane->setColumnWidth(col, newWidth);
            updateFrozenPaneExtents(Axis::Column);
        }
    }
    QTableView::columnResized(col, oldWidth, newWidth);
}

void TableView::rowResized(int row, int oldHeight, int newHeight)
{
    recordResize(resizedRowsOld, resizedRowsNew, oldHeight, newHeight, row);
    if (frozenPanesAttached && row >= 0) {
        leftPane->setRowHeight(row, newHeight);
        if (row < headerRows) {
            topPane->setRowHeight(row, newHeight);
            cornerPane->setRowHeight(row, newHeight);
            updateFrozenPaneExtents(Axis::Row);
        }
    }
    QTableView::rowResized(row, oldHeight, newHeight);
}

void TableView::commitInteractiveResize(Axis axis)
{
    const bool rows = axis == Axis::Row;
    std::map<int, int> &before = rows ? resizedRowsOld : resizedColsOld;
    std::map<int, int> &after = rows ? resizedRowsNew : resizedColsNew;
    const TableModel *m = tableModel();
    if (before.empty() || !m) {
        before.clear();
        after.clear();
        return;
    }
    const int count = rows ? m->rowCount() : m->columnCount();
    ResizeRowsColsState oldState;
    ResizeRowsColsState newState;
    for (const auto &[section, oldSize] : before) {
        const auto found = after.find(section);
        const int newSize = found == after.end() ? oldSize : found->second;
        if (newSize == oldSize || section < 0 || section >= count)
            continue;
        (rows ? oldState.rowIndexes : oldState.colIndexes).push_back(section);
        (rows ? oldState.rowSizes : oldState.colSizes).push_back(oldSize);
        (rows ? newState.rowIndexes : newState.colIndexes).push_back(section);
        (rows ? newState.rowSizes : newState.colSizes).push_back(newSize);
    }
    before.clear();
    after.clear();
    pushResizeUndoCommand(oldState, newState, rows ? tr("Resize Row(s)") : tr("Resize Column(s)"));
}

void TableView::columnsInserted(const QModelIndex &, int first, int last)
{
    if (!frozenPanesAttached)
        return;
    // The panes' headers hear of the new columns after the view: the widths go over once they
    // have their sections.
    QTimer::singleShot(0, topPane,
                       [this, first, last] { copyColumnWidths(*this, *topPane, first, last); });
}

void TableView::rowCountChanged(int, int)
{
    // The base class's own handling is connected to the same header signal and has run.
    applyDefaultRowHeight(false);
    if (!isBusy())
        updateFrozenViewsForRowCount();
}

void TableView::enforceTableSize()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    m->enforceTableSize();
    const int rows = m->rowCount();
    const int cols = m->columnCount();
    if (rows > 0) {
        const int end = verticalHeader()->sectionPosition(rows - 1) + rowHeight(rows - 1);
        verticalScrollBar()->setMaximum(std::max(0, end - viewport()->height()));
    }
    if (cols > 0) {
        const int end = horizontalHeader()->sectionPosition(cols - 1) + columnWidth(cols - 1);
        horizontalScrollBar()->setMaximum(std::max(0, end - viewport()->width()));
    }
}
