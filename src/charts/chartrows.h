#pragma once

#include "charts/chartseries.h"
#include "core/blockprogress.h"
#include "core/settingenums.h"
#include "core/threadpool.h"
#include "core/worker.h"

#include <QString>
#include <QStringView>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

// The row loops the chart worker's jobs share: a column's texts read by row, and rows or
// values spread over the pool with the worker's progress and cancel.
namespace ChartRows {

// Rows a pool block takes at least, and rows between two looks at cancel and progress.
inline constexpr std::size_t smallestRowBlock = 16384;
inline constexpr int rowsPerProgressCheck = 1024;

using ColumnTexts = std::vector<QString>;

// When a running loop gives up: at any look at the shared cancel flag, or only when a due
// progress report is refused.
enum class CancelCheck { EveryLook, DueReports };

inline QStringView cellText(const ColumnTexts &texts, int row)
{
    return row >= 0 && std::size_t(row) < texts.size() ? QStringView(texts[std::size_t(row)])
                                                       : QStringView();
}

// The blocks forEachRowInBlocks cuts n positions into; partial results are kept per block.
inline int rowBlockCount(int n)
{
    return n <= 0 ? 0 : ThreadPool::blockCount(std::size_t(n), smallestRowBlock);
}

// Calls body(block, j) for every position j in 0..n-1, spread over rowBlockCount(n) pool
// blocks, and reports the share done as the worker's progress in its current step. The body
// writes only what belongs to its own position or block. False once the job was cancelled.
template<typename Body>
bool forEachRowInBlocks(Worker &worker, int n, CancelCheck check, const Body &body)
{
    if (n <= 0)
        return true;
    const bool everyLook = check == CancelCheck::EveryLook;
    BlockProgress progress(everyLook ? &worker : nullptr, n);
    // Without the worker the block counter never reads the flag; the owner thread then makes
    // the due reports itself, and only a refused one stops the loop.
    std::atomic<qint64> done { 0 };
    const QThread *owner = QThread::currentThread();
    const auto advance = [&](qint64 units) {
        if (!progress.advance(units))
            return false;
        if (everyLook)
            return true;
        const qint64 now = done.fetch_add(units) + units;
        if (QThread::currentThread() == owner && worker.isProgressDue()
            && !worker.updateProgress(float(double(now) / double(n)))) {
            progress.stop();
            return false;
        }
        return true;
    };
    const int blocks = rowBlockCount(n);
    ThreadPool::runBlocks(
        blocks,
        [&](int block) {
            const int from = int(qint64(n) * block / blocks);
            const int to = int(qint64(n) * (block + 1) / blocks);
            int reported = from;
            for (int j = from; j < to; ++j) {
                if ((j - from) % rowsPerProgressCheck == 0) {
                    if (!advance(j - reported))
                        return;
                    reported = j;
                }
                body(block, j);
            }
            advance(to - reported);
        },
        // Reports while the pool's threads hold every block.
        [&advance] { advance(0); });
    return !progress.isStopped();
}

template<typename Body> bool forEachRow(Worker &worker, int n, const Body &body)
{
    return forEachRowInBlocks(worker, n, CancelCheck::EveryLook, [&body](int, int j) { body(j); });
}

// Every column's rows firstRow .. firstRow + n - 1 as numbers in the table's format, one float
// series of n values per column, NaN where a cell holds no number. False once cancelled.
inline bool parseColumns(Worker &worker, const std::vector<ColumnTexts> &columns, int firstRow,
                         int n, NumberFormatType format, ChartSeries::SeriesList &series)
{
    const std::size_t count = columns.size();
    series.assign(count, ChartSeries::Series(std::size_t(std::max(n, 0))));
    return forEachRow(worker, n, [&](int j) {
        for (std::size_t c = 0; c < count; ++c)
            series[c][std::size_t(j)]
                = float(ChartSeries::parseNumber(cellText(columns[c], firstRow + j), format));
    });
}

} // namespace ChartRows
