#include "table/document/tabledata.h"

#include "core/threadpool.h"
#include "core/utilities_references.h"
#include "table/storage/abstractdatacontainer.h"

#include <algorithm>
#include <atomic>
#include <functional>

// The hidden-row and hidden-column lists: data indexes in the stored orientation, ascending,
// without repeats, each below its count. The index maps bisect them, so they stay sorted.

namespace {

constexpr int allButListed = 1;
constexpr int allButHidden = 3;

void hideIn(std::vector<int> &hidden, std::vector<int> &&indexes, int count)
{
    // An entry outside the table would shrink the visible count below what the view can show
    // and break the shifts of later structure edits.
    // A filter hands over millions of rows, ascending and inside the table: they become the
    // list itself, without a copy.
    // Looked through on the pool: the check alone cost a tenth of a filter job.
    const auto ascendingInside = [&] {
        const std::size_t n = indexes.size();
        const int blocks = ThreadPool::blockCount(n, 262144);
        std::atomic_bool ascending { true };
        ThreadPool::runBlocks(blocks, [&](int block) {
            const std::size_t from = n * std::size_t(block) / std::size_t(blocks);
            const std::size_t to = n * (std::size_t(block) + 1) / std::size_t(blocks);
            int previous = from == 0 ? -1 : indexes[from - 1];
            for (std::size_t i = from; i < to; ++i) {
                const int index = indexes[i];
                if (index <= previous || index >= count) {
                    ascending.store(false, std::memory_order_relaxed);
                    return;
                }
                previous = index;
            }
        });
        return ascending.load();
    };
    if (hidden.empty() && ascendingInside()) {
        hidden = std::move(indexes);
        return;
    }
    std::vector<int> merged;
    merged.reserve(hidden.size() + indexes.size());
    merged.insert(merged.end(), hidden.begin(), hidden.end());
    for (const int index : indexes) {
        if (index >= 0 && index < count)
            merged.push_back(index);
    }
    Utilities::sortUnique(hidden, merged);
}

void showIn(std::vector<int> &hidden, const std::vector<int> &indexes)
{
    std::vector<int> shown = indexes;
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    hidden.erase(
        std::remove_if(hidden.begin(), hidden.end(),
                       [&](int h) { return std::binary_search(shown.begin(), shown.end(), h); }),
        hidden.end());
}

// Data indexes to visible ones: a hidden index drops out, the others move down by the hidden
// indexes below them. Both lists are ascending, so one walk does it.
std::vector<int> toVisible(const std::vector<int> &dataIndexes, const std::vector<int> &hidden)
{
    std::vector<int> visible;
    visible.reserve(dataIndexes.size());
    auto next = hidden.begin();
    for (const int index : dataIndexes) {
        while (next != hidden.end() && *next < index)
            ++next;
        if (next != hidden.end() && *next == index)
            continue;
        visible.push_back(index - int(next - hidden.begin()));
    }
    return visible;
}

} // namespace

void TableData::hideRows(std::vector<int> rows, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        hideCols(std::move(rows), true);
        return;
    }
    hideIn(hiddenRows, std::move(rows), rowCount);
    emitTableSize();
}

void TableData::hideCols(std::vector<int> cols, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        hideRows(std::move(cols), true);
        return;
    }
    hideIn(hiddenCols, std::move(cols), colCount);
    emitTableSize();
}

void TableData::showRows(const std::vector<int> &rows, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        showCols(rows, true);
        return;
    }
    if (!rows.empty())
        showIn(hiddenRows, rows);
    emitTableSize();
}

void TableData::showCols(const std::vector<int> &cols, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        showRows(cols, true);
        return;
    }
    if (!cols.empty())
        showIn(hiddenCols, cols);
    emitTableSize();
}

void TableData::showAllRows(bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        showAllCols(true);
        return;
    }
    hiddenRows.clear();
    emitTableSize();
}

void TableData::showAllCols(bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (transposed && !ignoreTransposition) {
        showAllRows(true);
        return;
    }
    hiddenCols.clear();
    emitTableSize();
}

// With the flag clear on a transposed table the twin answers with the flag set: a displayed
// row is a data column, and its visibility is decided by the hidden-column list, which is the
// list the twin converts with.
std::vector<int> TableData::getEmptyRows(int firstCol, int indexType, int mask,
                                         const std::vector<int> &cols,
                                         bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getEmptyCols(firstCol, indexType, mask, cols, true);
    if (!container || loadRunning)
        return {};
    const std::vector<int> empty = mask == allButHidden
        ? container->emptyRows(firstCol, allButListed, hiddenCols)
        : container->emptyRows(firstCol, mask, cols);
    return indexType == 1 ? toVisible(empty, hiddenRows) : empty;
}

std::vector<int> TableData::getEmptyCols(int firstRow, int indexType, int mask,
                                         const std::vector<int> &rows,
                                         bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getEmptyRows(firstRow, indexType, mask, rows, true);
    if (!container || loadRunning)
        return {};
    const std::vector<int> empty = mask == allButHidden
        ? container->emptyCols(firstRow, allButListed, hiddenRows)
        : container->emptyCols(firstRow, mask, rows);
    return indexType == 1 ? toVisible(empty, hiddenCols) : empty;
}
