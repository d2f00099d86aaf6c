/*
 * Turns one request into a list of per-column results and hands it out through finishedSignal.
 * Whole columns and listed cells are read by separate methods, but both parse cells to doubles,
 * drop NaN and meet in valueStatistics, which makes passes for sum, squares and extremes and then
 * selects ranks for the median and percentiles. progressPlan is shared state: computeStatistics
 * gives each column a step, and setColumnSubRange narrows it before a stage reports. Cancellation
 * is cooperative: a refused progress update makes the inner methods return early, and
 * computeStatistics checks isCanceled before it keeps their result.
 */
#include "analysis/statisticswidgetworker.h"

#include "analysis/cellnumberreader.h"
#include "analysis/statsselectioncanceledexception.h"
#include "core/rowbandcells.h"
#include "core/utilities_numbers.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t checkInterval = 65536;

// Ascending less-than that counts its calls, reports progress every 65,536th of them and
// stops the selection by throwing once the job is cancelled.
class CountingLess
{
public:
    // valueCount is the size of the whole list, even when the search covers a narrower range.
    // rankCount is a divisor and must not be zero.
    CountingLess(Worker &worker, std::size_t valueCount, int rankIndex, int rankCount)
        : worker(worker), valueCount(valueCount), rankIndex(rankIndex), rankCount(rankCount)
    {
    }

    bool operator()(double a, double b)
    {
        // The remainder test comes first, so most comparisons cost just a counter step. With
        // 1,000,000 values, rank index 1 of 4 and 65,536 comparisons, the report is (1 + 0.0655) /
        // 4, about 0.27. The cap at 1.0 is needed because one selection can take more comparisons
        // than there are values.
        if (++comparisons % checkInterval == 0 && worker.isProgressDue()) {
            const double done = std::min(double(comparisons) / double(valueCount), 1.0);
            if (!worker.updateProgress(float((rankIndex + done) / rankCount)))
                throw StatsSelectionCanceledException();
        }
        return a < b;
    }

private:
    Worker &worker;
    std::size_t valueCount;
    int rankIndex;
    int rankCount;
    std::size_t comparisons = 0;
};

void insertionSort(double *first, double *last, CountingLess &less)
{
    // Needs at least one element. The strict less leaves equal values where they are and ends the
    // inner shift early.
    for (double *i = first + 1; i < last; ++i) {
        const double value = *i;
        double *j = i;
        for (; j > first && less(value, *(j - 1)); --j)
            *j = *(j - 1);
        *j = value;
    }
}

// Puts the value of rank nth (ascending) at nth, smaller ones before it and larger ones after.
void selectNth(double *first, double *nth, double *last, CountingLess &less)
{
    // Invariant: nth stays inside [first, last), and everything outside that range is already on
    // its correct side. Ranges of 32 or fewer are simply sorted.
    while (last - first > 32) {
        // Rounding down keeps middle before back. Ordering the three samples then gives both scans
        // a value to stop at, so neither runs out of the range on the first pass.
        double *middle = first + (last - first - 1) / 2;
        double *back = last - 1;
        if (less(*middle, *first))
            std::swap(*middle, *first);
        if (less(*back, *middle)) {
            std::swap(*back, *middle);
            if (less(*middle, *first))
                std::swap(*middle, *first);
        }
        // A copy, because the swaps below may move the element that middle points to.
        const double pivot = *middle;
        // Hoare's scheme around a middle pivot: both parts are non-empty, so each pass
        // shrinks the range.
        double *i = first - 1;
        double *j = last;
        for (;;) {
            // Stepping before testing moves past a pair just swapped; without it two values equal
            // to the pivot would loop forever. Scans also stop on equal values, so 33 identical
            // numbers split into 17 and 16 rather than degenerating.
            do
                ++i;
            while (less(*i, pivot));
            do
                --j;
            while (less(pivot, *j));
            if (i >= j)
                break;
            std::swap(*i, *j);
        }
        // j is the last element of the lower part, so only the part that holds nth is searched
        // further.
        if (nth <= j)
            last = j + 1;
        else
            first = j + 1;
    }
    insertionSort(first, last, less);
}

struct RankPosition
{
    std::size_t lower = 0;
    std::size_t upper = 0;
    double fraction = 0;
};

// Places quantile q at (n - 1) * q among the ascending ranks. For n = 10 and q = 0.5 that is 4.5:
// lower 4, upper 5, fraction 0.5.
RankPosition rankPosition(std::size_t n, double q)
{
    // Also keeps the unsigned n - 1 from wrapping when n is 0.
    if (n < 2)
        return {};
    const double p = double(n - 1) * q;
    RankPosition position;
    position.lower = std::size_t(p);
    position.fraction = p - double(position.lower);
    position.upper = position.lower + 1 < n ? position.lower + 1 : position.lower;
    return position;
}

} // namespace

StatisticsWidgetWorker::StatisticsWidgetWorker(std::shared_ptr<bool> cancelFlag,
                                               std::shared_ptr<QMutex> cancelMutex,
                                               QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{
    registerMetaTypes();
}

// Qt must know these types before it can carry them in queued signals between threads, so the
// constructor calls this first.
void StatisticsWidgetWorker::registerMetaTypes()
{
    qRegisterMetaType<ColumnStatistics>("ColumnStatistics");
    qRegisterMetaType<std::vector<ColumnStatistics>>("std::vector<ColumnStatistics>");
    qRegisterMetaType<StatisticsParams>("StatisticsParams");
}

void StatisticsWidgetWorker::computeStatistics(StatisticsParams params)
{
    startProgressTimer();
    const bool cellRequest = params.cells != nullptr;
    const std::vector<std::vector<std::pair<int, int>>> lists
        = cellRequest ? cellLists(params) : std::vector<std::vector<std::pair<int, int>>>();
    // A cancelled cellLists returns an empty list, which would otherwise look like a request
    // without cells.
    if (isCanceled()) {
        Q_EMIT finishedSignal(false, {});
        return;
    }
    const int n = int(cellRequest ? lists.size() : params.columns.size());
    std::vector<ColumnStatistics> results;
    results.reserve(std::size_t(n));

    // Three columns give the boundaries 33 and 66, one column gives none. The index starts at -1
    // because nextProgressStep runs ahead of every column, the first included.
    progressPlan = ProgressPlan();
    for (int k = 1; k < n; ++k)
        progressPlan.stepBoundaries.push_back(100 * k / n);
    progressPlan.stepIndex = -1;

    // Fetched once for all columns, and sorted because columnStatistics walks it with a
    // forward-only cursor.
    std::vector<int> hiddenRows;
    if (!cellRequest && params.tableData) {
        params.tableData->getHiddenRows(hiddenRows);
        std::sort(hiddenRows.begin(), hiddenRows.end());
    }
    for (int i = 0; i < n; ++i) {
        progressPlan.nextProgressStep();
        const QString title = params.columnTitles.value(i);
        ColumnStatistics result = cellRequest
            ? cellStatistics(params, i, title, lists[std::size_t(i)])
            : columnStatistics(params, i, title, params.columns[std::size_t(i)], hiddenRows);
        // The column may have stopped halfway, so it is tested before being added: a cancelled
        // request delivers only finished columns.
        if (isCanceled()) {
            Q_EMIT finishedSignal(false, results);
            return;
        }
        results.push_back(std::move(result));
    }
    Q_EMIT finishedSignal(true, results);
}

void StatisticsWidgetWorker::setColumnSubRange(int from, int to)
{
    // from and to are percentages of the current column's step, in whole numbers. In a step from
    // 33 to 66, the part 85 to 90 becomes 61 to 62.
    const int width = progressPlan.stepEnd - progressPlan.stepStart;
    progressPlan.spanStart = progressPlan.stepStart + width * from / 100;
    progressPlan.spanEnd = progressPlan.stepStart + width * to / 100;
}

bool StatisticsWidgetWorker::reportIfDue(double fraction)
{
    // True can mean just that no report was due; false means an update was refused and the caller
    // should stop.
    if (!isProgressDue())
        return true;
    return updateProgress(float(fraction));
}

ColumnStatistics StatisticsWidgetWorker::columnStatistics(const StatisticsParams &params,
                                                          int position, const QString &title,
                                                          int column,
                                                          const std::vector<int> &hiddenRows)
{
    // column holds the place in the request, not the table's column number.
    ColumnStatistics empty;
    empty.column = position;
    empty.title = title;
    if (!params.tableData)
        return empty;
    const TableData &data = *params.tableData;
    setColumnSubRange(0, 85);

    // The document's row count and cell reads follow a transposed table, as its hidden rows
    // and raw columns do; the storage's own rows would describe another line of the file.
    const int rowCount = data.getDataRowCount();
    const int first = std::max(params.headerRowCount, 0);
    // Hidden header rows are not in the walk, so the cursor starts past them.
    auto hidden = std::lower_bound(hiddenRows.begin(), hiddenRows.end(), first);
    CellSpanReader reader(data.container);
    CellNumberReader numbers(data, params.decimalPoint, params.groupSeparator);
    std::vector<double> values;
    values.reserve(std::size_t(std::max(rowCount - first, 0)));
    // Zero or negative when the header covers all rows, but then the loop never runs and nothing
    // is divided by it.
    const double span = double(rowCount - first);
    for (int row = first; row < rowCount; ++row) {
        // The cursor advances only on a match, so the list must be ascending and free of repeats;
        // a repeated row would hold it back and let later hidden rows be counted.
        if (hidden != hiddenRows.end() && *hidden == row) {
            ++hidden;
            continue;
        }
        if ((std::size_t(row - first) + 1) % checkInterval == 0
            && !reportIfDue(double(row - first) / span))
            return empty;
        const double x = numbers.read(data.readRawCellSpan(row, column, reader));
        // NaN stands for a cell that gives no number. Keeping it out also protects the selection,
        // whose comparisons need a consistent order.
        if (!std::isnan(x))
            values.push_back(x);
    }
    return valueStatistics(values, position, title);
}

// Groups the cells by visible column but stores raw row and column pairs, ready for
// readRawCellSpan.
std::vector<std::vector<std::pair<int, int>>>
StatisticsWidgetWorker::cellLists(const StatisticsParams &params)
{
    std::vector<std::vector<std::pair<int, int>>> byColumn;
    if (!params.tableData || !params.cells)
        return byColumn;
    const TableData &data = *params.tableData;
    const RowBandCells &cells = *params.cells;
    std::vector<int> rawColumns;
    constexpr std::int64_t chunk = 1 << 16;
    for (std::int64_t first = 0; first < cells.count(); first += chunk) {
        if (isCanceled())
            return {};
        cells.visit(first, first + chunk, [&](std::int64_t, std::int64_t row, std::int64_t col) {
            const std::size_t column = std::size_t(col);
            if (column >= byColumn.size()) {
                byColumn.resize(column + 1);
                rawColumns.resize(column + 1, -1);
            }
            // The raw column is looked up once, at the column's first cell, which replaces the -1
            // placeholder before it is used.
            if (byColumn[column].empty())
                rawColumns[column] = data.getRawColIndex(int(col));
            byColumn[column].emplace_back(data.getRawRowIndex(int(row)), rawColumns[column]);
        });
    }
    // Cells in columns 2 and 5 leave six lists, four of them empty. Removing those keeps the
    // column order and yields two results.
    std::erase_if(byColumn, [](const auto &list) { return list.empty(); });
    if (params.cellsByColumn)
        return byColumn;
    // One merged list gives one result, even when there are no cells at all; by column, no cells
    // give no results.
    std::vector<std::pair<int, int>> all;
    all.reserve(std::size_t(cells.count()));
    for (const auto &list : byColumn)
        all.insert(all.end(), list.begin(), list.end());
    return { std::move(all) };
}

ColumnStatistics StatisticsWidgetWorker::cellStatistics(
    const StatisticsParams &params, int position, const QString &title,
    const std::vector<std::pair<int, int>> &cells)
{
    ColumnStatistics empty;
    empty.column = position;
    empty.title = title;
    if (!params.tableData)
        return empty;
    const TableData &data = *params.tableData;
    setColumnSubRange(0, 85);
    CellSpanReader reader(data.container);
    CellNumberReader numbers(data, params.decimalPoint, params.groupSeparator);
    std::vector<double> values;
    values.reserve(cells.size());
    const double span = double(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((i + 1) % checkInterval == 0 && !reportIfDue(double(i) / span))
            return empty;
        const double x
            = numbers.read(data.readRawCellSpan(cells[i].first, cells[i].second, reader));
        if (!std::isnan(x))
            values.push_back(x);
    }
    return valueStatistics(values, position, title);
}

// Reorders values while selecting ranks. On cancellation it returns whatever fields are filled so
// far, which the caller must discard.
ColumnStatistics StatisticsWidgetWorker::valueStatistics(std::vector<double> &values,
                                                         int position, const QString &title)
{
    ColumnStatistics result;
    result.column = position;
    result.title = title;
    const std::size_t n = values.size();
    if (n == 0)
        return result;
    result.hasData = true;
    result.count = int(n);

    setColumnSubRange(85, 90);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % checkInterval == 0 && !reportIfDue(double(i) / double(n)))
            return result;
        sum += values[i];
    }
    result.sum = sum;
    result.mean = sum / double(n);

    setColumnSubRange(90, 95);
    double squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % checkInterval == 0 && !reportIfDue(double(i) / double(n)))
            return result;
        const double d = values[i] - result.mean;
        squares += d * d;
    }
    // Divides by n, not n - 1: for 2, 4 and 6 the squares sum to 8 and the variance is about 2.67.
    result.variance = squares / double(n);
    result.standardDeviation = std::sqrt(result.variance);

    setColumnSubRange(95, 100);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    result.min = *low;
    result.max = *high;

    const double quantiles[] = { 0.5, 0.2, 0.4, 0.6, 0.8 };
    RankPosition positions[5];
    std::vector<std::size_t> ranks;
    for (int q = 0; q < 5; ++q) {
        positions[q] = rankPosition(n, quantiles[q]);
        for (const std::size_t r : { positions[q].lower, positions[q].upper }) {
            // The first and last ranks are answered by min and max, and shared ranks are searched
            // once. Ten values need ranks 4, 5, 1, 2, 3, 6, 7 and 8, in that order.
            if (r > 0 && r < n - 1 && std::find(ranks.begin(), ranks.end(), r) == ranks.end())
                ranks.push_back(r);
        }
    }
    const int h = int(ranks.size());
    std::vector<double> rankValues(ranks.size());
    // Ranks already in place split the list: everything before one is no larger and
    // everything after it no smaller, so a later rank is searched only between its two
    // nearest placed neighbours. The values found are those of a selection over the whole
    // list.
    std::vector<std::size_t> placed;
    try {
        for (int k = 0; k < h; ++k) {
            CountingLess less(*this, n, k, h);
            const std::size_t rank = ranks[std::size_t(k)];
            // placed is kept ascending. With 4 and 5 placed among ten values, rank 1 is searched
            // in positions 0 to 3; rank 2 then only in 2 and 3.
            const auto above = std::upper_bound(placed.begin(), placed.end(), rank);
            const std::size_t from = above == placed.begin() ? 0 : *(above - 1) + 1;
            const std::size_t to = above == placed.end() ? n : *above;
            double *data = values.data();
            selectNth(data + from, data + rank, data + to, less);
            placed.insert(above, rank);
            rankValues[std::size_t(k)] = values[ranks[std::size_t(k)]];
            if (!reportIfDue(double(k + 1) / h))
                return result;
        }
    } catch (const StatsSelectionCanceledException &) {
        return result;
    }
    // With one or two values there is no inner rank, so the loop above reported nothing.
    if (h == 0 && !reportIfDue(1.0))
        return result;

    const auto valueOfRank = [&](std::size_t r) {
        if (r == 0)
            return result.min;
        if (r >= n - 1)
            return result.max;
        const auto at = std::find(ranks.begin(), ranks.end(), r);
        return rankValues[std::size_t(at - ranks.begin())];
    };
    // Must stay in the same order as quantiles.
    double *targets[] = { &result.median, &result.percentile20, &result.percentile40,
                          &result.percentile60, &result.percentile80 };
    for (int q = 0; q < 5; ++q) {
        const RankPosition &p = positions[q];
        const double lower = valueOfRank(p.lower);
        double value = lower;
        // A fraction within 1e-9 of a whole rank takes that rank's value, which absorbs rounding
        // in (n - 1) * q. Otherwise it interpolates: for 10, 20, 30, 40 and 50 the 20th percentile
        // is at 0.8, giving 10 + 10 * 0.8 = 18. Equal neighbours skip the arithmetic, which would
        // turn two equal infinities into NaN.
        if (p.upper != p.lower && std::abs(p.fraction) >= 1e-9) {
            const double upper = valueOfRank(p.upper);
            if (std::abs(p.fraction - 1) < 1e-9)
                value = upper;
            else if (upper != lower)
                value = lower + (upper - lower) * p.fraction;
        }
        *targets[q] = value;
    }
    return result;
}
