#include "table/model/tablemodel.h"

#include "core/prefaultedmemory.h"
#include "core/threadpool.h"
#include "table/document/filtercellreader.h"
#include "table/model/hiddendisabledblocks.h"
#include "table/model/tablemodelworker.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <new>

namespace {

// list becomes the combined list; its storage serves again when it is large enough, and so do
// its entries, which are written over.
std::vector<int> combinedHiddenList(std::vector<int> list, const std::vector<int> &userHidden,
                                    const IntPairVec &disabledBlocks, int offset,
                                    const std::vector<int> &filteredOut)
{
    const auto merged = HiddenDisabledBlocks::mergedDataBlocks(disabledBlocks, offset);
    // The user's list serves as it is when nothing is taken out of it and it is in order, as
    // the prompts and the undo steps give it: ten million hidden rows copied and sorted again
    // took the window a quarter of a second.
    std::vector<int> keptStore;
    const std::vector<int> *kept = &userHidden;
    if (!merged.empty() || !std::is_sorted(userHidden.begin(), userHidden.end())) {
        PrefaultedMemory::reserve(keptStore, userHidden.size());
        for (int index : userHidden) {
            if (!HiddenDisabledBlocks::contains(merged, index))
                keptStore.push_back(index);
        }
        if (!std::is_sorted(keptStore.begin(), keptStore.end()))
            std::sort(keptStore.begin(), keptStore.end());
        kept = &keptStore;
    }
    // Merged in order, so that the document takes a filter's millions of ascending rows as
    // they are instead of sorting them again.
    if (!kept->empty() && !filteredOut.empty()) {
        list.clear();
        PrefaultedMemory::reserve(list, kept->size() + filteredOut.size());
        std::merge(kept->begin(), kept->end(), filteredOut.begin(), filteredOut.end(),
                   std::back_inserter(list));
        return list;
    }
    // A filter's millions of rows, or the user's when nothing is filtered out, are copied on
    // the pool, where one thread alone took about as long as the rest of the hand-over, over
    // the entries of the list before, which need no zero fill first; a list too small for them
    // is not copied into new room first.
    const std::vector<int> &source = kept->empty() ? filteredOut : *kept;
    const std::size_t n = source.size();
    if (list.capacity() < n)
        list.clear();
    list.resize(std::min(list.size(), n));
    PrefaultedMemory::reserve(list, n);
    list.resize(n);
    const int blocks = ThreadPool::blockCount(n, 262144);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t from = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t to = n * (std::size_t(block) + 1) / std::size_t(blocks);
        std::memcpy(list.data() + from, source.data() + from, (to - from) * sizeof(int));
    });
    return list;
}

int visibleHeaderCount(int headerCount, const std::vector<int> &hidden)
{
    if (headerCount <= 0)
        return 0;
    const auto below = std::lower_bound(hidden.begin(), hidden.end(), headerCount) - hidden.begin();
    return std::max(0, headerCount - int(below));
}

} // namespace

void TableModel::setFilters(const std::vector<FilterData> &list, bool apply, bool async)
{
    if (apply) {
        applyFilters(list, hiddenRows, hiddenCols, async);
        return;
    }
    filters = list;
    Q_EMIT updateStatusBarSignal();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    updateFilterContexts();
    Q_EMIT concealedChangedSignal();
}

void TableModel::updateFilterContexts()
{
    if (filters.empty())
        Q_EMIT removeContextSignal(FILTERS_CONTEXT);
    else
        Q_EMIT addContextSignal(FILTERS_CONTEXT);
    if (hiddenRows.empty() && hiddenCols.empty())
        Q_EMIT removeContextSignal(HIDDEN_DATA_CONTEXT);
    else
        Q_EMIT addContextSignal(HIDDEN_DATA_CONTEXT);
}

void TableModel::applyFilters(std::vector<FilterData> list, std::vector<int> userHiddenRows,
                              std::vector<int> userHiddenCols, bool async)
{
    filters = std::move(list);
    Q_EMIT updateStatusBarSignal();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    updateFilterContexts();
    changeFilteredOut(Axis::Row).clear();
    changeFilteredOut(Axis::Column).clear();

    const int dataCols = tableData.getDataColCount();
    FilterCellReader reader(tableData);
    bool anyColumnFilter = false;
    for (const FilterData &filter : std::as_const(filters)) {
        if (!filter.enabled)
            continue;
        if (filter.location.type == RangeType::Column) {
            anyColumnFilter = true;
            continue;
        }
        if (filter.location.type != RangeType::Row)
            continue;
        std::vector<int> exempt = filter.hiddenRows;
        std::sort(exempt.begin(), exempt.end());
        const int row = filter.location.startRow;
        for (int col = std::max(0, numHeaderCols); col < dataCols; ++col) {
            if (std::binary_search(exempt.begin(), exempt.end(), col))
                continue;
            if (!reader.accepts(filter, row, col))
                changeFilteredOut(Axis::Column).push_back(col);
        }
    }

    // The document's hidden-row list, in the stored orientation.
    const auto documentRows = [this]() -> std::vector<int> & {
        return tableData.transposed ? tableData.hiddenCols : tableData.hiddenRows;
    };
    std::vector<int> room;
    if (anyColumnFilter) {
        // The job wants the user-hidden lists in ascending order for its bisection.
        std::sort(userHiddenRows.begin(), userHiddenRows.end());
        std::sort(userHiddenCols.begin(), userHiddenCols.end());
        // The list of the filters before gives its storage to the new one: a filter lists
        // millions of rows, and fresh memory costs more to fill than memory filled before.
        std::vector<int> rows = std::move(changeFilteredOut(Axis::Row));
        rows.clear();
        // Where the document's list before has no room for every row, the job makes it on a
        // thread of the pool while its first filter reads the cells: the hand-over then copies
        // the job's rows over entries, not into a fresh list that waits for its zero fill
        // first, and this thread only takes it.
        const std::size_t shown = std::size_t(std::max(0, getDataRowCount()));
        std::vector<int> *documentRoom = documentRows().capacity() < shown ? &room : nullptr;
        if (async && worker) {
            setCancelFlag(cancelFlag, cancelMutex);
            runWorkerJob(&TableModel::endApplyColumnFiltersLoopSignal, [&] {
                Q_EMIT applyColumnFiltersSignal(&rows, &filters, this, &userHiddenRows,
                                                &userHiddenCols, documentRoom);
            });
            if (isCellOperationCanceled())
                return;
        } else {
            runOnTemporaryWorker(
                [&](TableModelWorker &temporary) {
                    temporary.applyColumnFilters(&rows, &filters, this, &userHiddenRows,
                                                 &userHiddenCols, documentRoom);
                },
                false);
        }
        setFilteredOut(Axis::Row, std::move(rows));
    }

    applyHiddenCols(false);
    // The document's list before only lends its storage to the new one (see
    // applyHiddenSections), which nothing reads in between: room the job made takes its place where
    // that storage is too small for the rows.
    if (documentRows().capacity() < filteredOutRows().size()
        && room.size() >= filteredOutRows().size())
        documentRows().swap(room);
    applyHiddenRows(false);
    enforceTableSize();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    Q_EMIT concealedChangedSignal();
    Q_EMIT updateStatusBarSignal();
}

void TableModel::restoreFilterState(std::vector<FilterData> list, std::vector<int> rows,
                                    std::vector<int> cols, bool reapply)
{
    filters = std::move(list);
    setFilteredOut(Axis::Row, std::move(rows));
    setFilteredOut(Axis::Column, std::move(cols));
    Q_EMIT updateStatusBarSignal();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    updateFilterContexts();
    if (reapply) {
        applyHiddenCols(false);
        applyHiddenRows(false);
        enforceTableSize();
    }
    Q_EMIT refreshHeadersSignal(Axis::Both);
    Q_EMIT concealedChangedSignal();
    Q_EMIT updateStatusBarSignal();
}

void TableModel::clearFiltersAndHidden()
{
    hiddenRows.clear();
    hiddenCols.clear();
    hiddenDisabledRowBlocks.clear();
    hiddenDisabledColBlocks.clear();
    filters.clear();
    changeFilteredOut(Axis::Row).clear();
    changeFilteredOut(Axis::Column).clear();
    Q_EMIT updateStatusBarSignal();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    Q_EMIT removeContextSignal(FILTERS_CONTEXT);
    Q_EMIT removeContextSignal(HIDDEN_DATA_CONTEXT);
    applyHiddenCols(false);
    applyHiddenRows(false);
    enforceTableSize();
    Q_EMIT refreshHeadersSignal(Axis::Both);
    Q_EMIT concealedChangedSignal();
    Q_EMIT updateStatusBarSignal();
}

void TableModel::setHiddenRows(std::vector<int> rows, bool apply)
{
    hiddenRows = std::move(rows);
    reapplyHidden(Axis::Row, apply);
}

void TableModel::setHiddenCols(std::vector<int> cols, bool apply)
{
    hiddenCols = std::move(cols);
    reapplyHidden(Axis::Column, apply);
}

void TableModel::setHiddenDisabledRows(IntPairVec blocks, bool apply)
{
    hiddenDisabledRowBlocks = std::move(blocks);
    reapplyHidden(Axis::Row, apply);
}

void TableModel::setHiddenDisabledCols(IntPairVec blocks, bool apply)
{
    hiddenDisabledColBlocks = std::move(blocks);
    reapplyHidden(Axis::Column, apply);
}

void TableModel::reapplyHidden(Axis axis, bool apply)
{
    if (!apply)
        return;
    applyHiddenSections(axis, true);
    Q_EMIT concealedChangedSignal();
}

void TableModel::applyHiddenRows(bool enforceSize)
{
    applyHiddenSections(Axis::Row, enforceSize);
}

void TableModel::applyHiddenCols(bool enforceSize)
{
    applyHiddenSections(Axis::Column, enforceSize);
}

void TableModel::applyHiddenSections(Axis axis, bool enforceSize)
{
    // The document's list before, taken before it is shown again, gives its storage and its
    // entries to the new one, as the filter's list does in applyFilters: entries the new list
    // writes over need no zero fill first.
    std::vector<int> &rowList = tableData.transposed ? tableData.hiddenCols : tableData.hiddenRows;
    std::vector<int> &colList = tableData.transposed ? tableData.hiddenRows : tableData.hiddenCols;
    if (axis == Axis::Row) {
        std::vector<int> before = std::move(rowList);
        tableData.showAllRows();
        tableData.hideRows(combinedHiddenList(std::move(before), hiddenRows,
                                              hiddenDisabledRowBlocks, rowNumberOffset,
                                              filteredOutRows()));
        updateVisibleHeaderRows();
    } else {
        std::vector<int> before = std::move(colList);
        tableData.showAllCols();
        tableData.hideCols(combinedHiddenList(std::move(before), hiddenCols,
                                              hiddenDisabledColBlocks, colNumberOffset,
                                              filteredOutCols()));
        updateVisibleHeaderCols();
    }
    if (enforceSize)
        enforceTableSize();
    Q_EMIT refreshHeadersSignal(axis);
}

std::vector<int> TableModel::combinedHiddenLines(Axis axis,
                                                 const std::vector<int> &userHidden) const
{
    const bool rows = axis == Axis::Row;
    return combinedHiddenList(
        {}, userHidden, rows ? hiddenDisabledRowBlocks : hiddenDisabledColBlocks,
        rows ? rowNumberOffset : colNumberOffset, rows ? filteredOutRows() : filteredOutCols());
}

TableModel::HiddenInputsMark TableModel::hiddenInputsMark(Axis axis) const
{
    const bool rows = axis == Axis::Row;
    return { tableData.transposed, rows ? getDataRowCount() : getDataColCount(),
             rows ? rowNumberOffset : colNumberOffset,
             rows ? hiddenDisabledRowBlocks : hiddenDisabledColBlocks, filteredOutChanges };
}

void TableModel::setFilteredOut(Axis axis, std::vector<int> lines)
{
    changeFilteredOut(axis) = std::move(lines);
}

std::vector<int> &TableModel::changeFilteredOut(Axis axis)
{
    ++filteredOutChanges;
    return axis == Axis::Row ? filteredOutRowList : filteredOutColList;
}

void TableModel::installHiddenLines(Axis axis, std::vector<int> userHidden,
                                    std::vector<int> documentHidden)
{
    if (axis == Axis::Row) {
        hiddenRows = std::move(userHidden);
        tableData.showAllRows();
        tableData.hideRows(std::move(documentHidden));
        updateVisibleHeaderRows();
    } else {
        hiddenCols = std::move(userHidden);
        tableData.showAllCols();
        tableData.hideCols(std::move(documentHidden));
        updateVisibleHeaderCols();
    }
    enforceTableSize();
    Q_EMIT refreshHeadersSignal(axis);
    Q_EMIT concealedChangedSignal();
}

// The lists are read in place: after a filter they hold millions of rows.
void TableModel::updateVisibleHeaderRows()
{
    visibleHeaderRows = visibleHeaderCount(
        numHeaderRows, tableData.transposed ? tableData.hiddenCols : tableData.hiddenRows);
}

void TableModel::updateVisibleHeaderCols()
{
    visibleHeaderCols = visibleHeaderCount(
        numHeaderCols, tableData.transposed ? tableData.hiddenRows : tableData.hiddenCols);
}

void TableModel::showCols(const std::vector<int> &cols)
{
    tableData.showCols(cols);
}

void TableModel::updateFilterViolationList(bool async)
{
    if (async && worker) {
        std::vector<FilterData> copy = filters;
        runWorkerJob(&TableModel::endUpdateFilterViolationListLoopSignal,
                     [&] { Q_EMIT updateFilterViolationListSignal(&copy, this); });
        if (!isCellOperationCanceled())
            filters = std::move(copy);
        return;
    }
    runOnTemporaryWorker(
        [&](TableModelWorker &temporary) { temporary.updateFilterViolationList(&filters, this); },
        false);
}
