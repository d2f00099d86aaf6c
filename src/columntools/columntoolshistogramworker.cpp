/*
 * Turns one column into a histogram in two parallel passes: the first reads rows into per-block
 * lists of numbers with their range, the second counts those numbers into bins. The view is
 * settled between the passes, because the bins depend on the range of all the numbers. Blocks
 * write only to their own slots, which are merged after each pass. Every way out of
 * computeHistogram emits histogramComputed once, with false for a cancelled run and true
 * otherwise, even when there was nothing to read. The static helpers hold the range and binning
 * rules and need no worker object.
 */
#include "columntools/columntoolshistogramworker.h"

#include "columntools/columntoolsnumberreader.h"
#include "columntools/columntoolsspan.h"
#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int checkInterval = 1024;
constexpr std::size_t smallestHistogramBlock = 65536;

// The numbers of one block of rows, in row order, with their range.
struct NumberBlock
{
    std::vector<double> numbers;
    // The range starts inverted, so the first number replaces both ends and a block without
    // numbers leaves the merged range unchanged.
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
};

// Tests the width as well as the view, because the width of a tiny span can round to zero and
// binIndex divides by it.
bool binsExist(double viewMin, double viewMax, std::size_t count, double &width)
{
    width = ColumnToolsSpan::part(viewMin, viewMax, ColumnToolsHistogramResult::histogramBinCount);
    return viewMax > viewMin && count > 0 && width > 0;
}

void startBins(double viewMin, double width, ColumnToolsHistogramResult &result)
{
    const int bins = ColumnToolsHistogramResult::histogramBinCount;
    result.binCenters.resize(std::size_t(bins));
    for (int j = 0; j < bins; ++j) {
        double center = viewMin + width * (j + 0.5);
        if (!std::isfinite(center))
            center = viewMin / 2 + width / 2 * (j + 0.5) + viewMin / 2;
        result.binCenters[std::size_t(j)] = center;
    }
    result.binCounts.assign(std::size_t(bins), 0);
}

} // namespace

ColumnToolsHistogramWorker::ColumnToolsHistogramWorker(std::shared_ptr<bool> cancelFlag,
                                                       std::shared_ptr<QMutex> cancelMutex)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), nullptr)
{ }

void ColumnToolsHistogramWorker::registerMetaTypes()
{
    qRegisterMetaType<ColumnToolsHistogramRequest>("ColumnToolsHistogramRequest");
    qRegisterMetaType<ColumnToolsHistogramResult>("ColumnToolsHistogramResult");
}

// A range of 0 to 100 becomes -5 to 105, and a column holding only 7 gets 6.65 to 7.35. Both ends
// are held within the finite doubles.
std::pair<double, double> ColumnToolsHistogramWorker::padRange(double low, double high)
{
    const double margin = high > low ? ColumnToolsSpan::scaled(low, high, 0.05)
                                     : std::max({ std::abs(low), std::abs(high), 1.0 }) * 0.05;
    const double from = std::max(low - margin, std::numeric_limits<double>::lowest());
    const double to = std::min(high + margin, std::numeric_limits<double>::max());
    if (!(to > from))
        return { low - 1, high + 1 };
    return { from, to };
}

// A view of -5 to 105 with a lower bound of 150 first grows to 150, then by 3 % of the new span of
// 155, to 154.65. An end gets the margin only if a bound touches it, and two equal bounds add it
// once, since the second check sees the end already moved.
void ColumnToolsHistogramWorker::widenViewForBounds(const ColumnToolsHistogramRequest &request,
                                                    double &viewLow, double &viewHigh)
{
    const bool low = !request.noLowBound;
    const bool high = !request.noHighBound;
    if (!low && !high)
        return;
    if (low) {
        viewLow = std::min(viewLow, request.rangeLow);
        viewHigh = std::max(viewHigh, request.rangeLow);
    }
    if (high) {
        viewLow = std::min(viewLow, request.rangeHigh);
        viewHigh = std::max(viewHigh, request.rangeHigh);
    }
    if (!(viewHigh > viewLow))
        std::tie(viewLow, viewHigh) = padRange(request.rangeLow, request.rangeHigh);
    double margin = ColumnToolsSpan::scaled(viewLow, viewHigh, 0.03);
    if (!(std::isfinite(margin) && margin > 0))
        margin = 1.0;
    // A bound sitting on an end of the view could not be told from an open one.
    if (low) {
        if (viewLow >= request.rangeLow)
            viewLow -= margin;
        if (request.rangeLow >= viewHigh)
            viewHigh += margin;
    }
    if (high) {
        if (viewLow >= request.rangeHigh)
            viewLow -= margin;
        if (request.rangeHigh >= viewHigh)
            viewHigh += margin;
    }
    viewLow = std::max(viewLow, std::numeric_limits<double>::lowest());
    viewHigh = std::min(viewHigh, std::numeric_limits<double>::max());
}

// With a view from 0 to 28 and a width of 1, the value 3.7 falls into bin 3, and 28 is clamped
// from 28 to bin 27. The width must be positive, which binsExist checks.
int ColumnToolsHistogramWorker::binIndex(double v, double viewMin, double viewMax, double width)
{
    if (!std::isfinite(v) || v < viewMin || v > viewMax)
        return -1;
    double at = (v - viewMin) / width;
    // Over a very wide view the subtraction can overflow to infinity. Halving the operands first
    // keeps the same quotient within range.
    if (!std::isfinite(at))
        at = (v / 2 - viewMin / 2) / (width / 2);
    // The limit is applied before the cast, because converting a double beyond the range of int is
    // undefined.
    return std::clamp(int(std::min(at, double(ColumnToolsHistogramResult::histogramBinCount))), 0,
                      ColumnToolsHistogramResult::histogramBinCount - 1);
}

// Old bins are cleared first, so input that allows no bins leaves them empty with a largest count
// of 0. Numbers outside the view are not counted.
void ColumnToolsHistogramWorker::binNumbers(const std::vector<double> &numbers, double viewMin,
                                            double viewMax, ColumnToolsHistogramResult &result)
{
    result.binCenters.clear();
    result.binCounts.clear();
    result.maxBinCount = 0;
    double width = 0;
    if (!binsExist(viewMin, viewMax, numbers.size(), width))
        return;
    startBins(viewMin, width, result);
    for (const double v : numbers) {
        const int j = binIndex(v, viewMin, viewMax, width);
        if (j >= 0)
            result.maxBinCount = std::max(result.maxBinCount, ++result.binCounts[std::size_t(j)]);
    }
}

void ColumnToolsHistogramWorker::computeHistogram(ColumnToolsHistogramRequest request)
{
    ColumnToolsHistogramResult result;
    result.requestId = request.requestId;
    TableModel *model = request.model;
    if (!model || request.dataColumn < 0) {
        Q_EMIT histogramComputed(true, result);
        return;
    }
    startProgressTimer();
    progressPlan = ProgressPlan();
    progressPlan.stepBoundaries = { 70 };
    progressPlan.nextProgressStep();

    const TableData &data = model->tableData;
    const int first = model->headerRowBound();
    const int end = model->getDataRowCount();
    if (!data.container) {
        Q_EMIT histogramComputed(true, result);
        return;
    }
    const int column = request.dataColumn;
    const NumberFormatType format = model->numberFormat;

    // Reading: blocks of rows side by side, each keeping its numbers in row order.
    const std::size_t rows = std::size_t(std::max(end - first, 0));
    const int blocks = std::max(1, ThreadPool::blockCount(rows, smallestHistogramBlock));
    std::vector<NumberBlock> parts(static_cast<std::size_t>(blocks));
    BlockProgress reading(this, qint64(rows));
    ThreadPool::runBlocks(blocks, [&](int block) {
        // Neighbouring blocks compute their common border with the same expression, so no row is
        // skipped or read twice: 200000 rows in 3 blocks split at 66666 and 133333. The product is
        // taken in 64 bits because it can exceed an int.
        const int from = first + int(qint64(rows) * block / blocks);
        const int to = first + int(qint64(rows) * (block + 1) / blocks);
        // The reader holds a Stream Edit storage's read lock for the whole walk.
        CellSpanReader reader(data.container);
        ColumnToolsNumberReader numbers(data, format);
        NumberBlock &part = parts[std::size_t(block)];
        part.numbers.reserve(std::size_t(to - from));
        bool blank = false;
        for (int row = from; row < to; ++row) {
            // Stopping here leaves a partial list, so the parts may be used only after the
            // isStopped check that follows the blocks.
            if ((row - from) % checkInterval == 0 && row > from && !reading.advance(checkInterval))
                return;
            const double v = numbers.read(data.readRawCellSpan(row, column, reader), blank);
            // A NaN would leave min and max alone but still be counted, so a column without
            // numbers would pass as numeric with an inverted range.
            if (std::isnan(v))
                continue;
            part.min = std::min(part.min, v);
            part.max = std::max(part.max, v);
            part.numbers.push_back(v);
        }
        reading.advance((to - from) % checkInterval);
    });
    if (reading.isStopped() || isCanceled()) {
        Q_EMIT histogramComputed(false, result);
        return;
    }

    double dataMin = std::numeric_limits<double>::max();
    double dataMax = std::numeric_limits<double>::lowest();
    std::size_t count = 0;
    for (const NumberBlock &part : parts) {
        count += part.numbers.size();
        dataMin = std::min(dataMin, part.min);
        dataMax = std::max(dataMax, part.max);
    }
    // Has to come before padRange, because without numbers dataMin is still above dataMax. The run
    // counts as completed, with isNumeric left false.
    if (count == 0) {
        Q_EMIT histogramComputed(true, result);
        return;
    }
    result.isNumeric = true;
    result.dataMin = dataMin;
    result.dataMax = dataMax;
    std::tie(result.viewMin, result.viewMax) = padRange(dataMin, dataMax);
    widenViewForBounds(request, result.viewMin, result.viewMax);
    progressPlan.nextProgressStep();

    // Binning: each block counts its own numbers; the sums are what one pass would count.
    double width = 0;
    if (binsExist(result.viewMin, result.viewMax, count, width)) {
        startBins(result.viewMin, width, result);
        const int bins = ColumnToolsHistogramResult::histogramBinCount;
        // Separate counters for each block let the blocks count side by side without a lock.
        std::vector<std::vector<int>> counts(parts.size(), std::vector<int>(std::size_t(bins)));
        BlockProgress binning(this, qint64(count));
        ThreadPool::runBlocks(int(parts.size()), [&](int block) {
            const std::vector<double> &numbers = parts[std::size_t(block)].numbers;
            std::vector<int> &own = counts[std::size_t(block)];
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if (i % checkInterval == 0 && i > 0 && !binning.advance(checkInterval))
                    return;
                const int j = binIndex(numbers[i], result.viewMin, result.viewMax, width);
                if (j >= 0)
                    ++own[std::size_t(j)];
            }
            binning.advance(qint64(numbers.size() % checkInterval));
        });
        if (binning.isStopped()) {
            Q_EMIT histogramComputed(false, result);
            return;
        }
        for (const std::vector<int> &own : counts) {
            for (int j = 0; j < bins; ++j)
                result.binCounts[std::size_t(j)] += own[std::size_t(j)];
        }
        // The largest count has to come from the sums: bins with 5 and 4 in one block and 0 and 3
        // in another add up to 5 and 7, so the result is 7.
        result.maxBinCount = *std::max_element(result.binCounts.begin(), result.binCounts.end());
    }
    // Catches a cancel that arrives after the last check in the blocks, or when no bins could be
    // made.
    if (isCanceled()) {
        Q_EMIT histogramComputed(false, result);
        return;
    }
    updateProgress(1.0f);
    Q_EMIT histogramComputed(true, result);
}
