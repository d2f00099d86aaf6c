#include "analysis/uniquevalueswidgetworker.h"

#include "analysis/uniquevaluessortcanceledexception.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

using Tuple = std::vector<QString>;

struct TupleHash
{
    std::size_t operator()(const Tuple &tuple) const noexcept
    {
        quint64 seed = tuple.size();
        for (const QString &value : tuple)
            seed ^= quint64(qHash(value, 0)) + 2654435769ull + (seed << 6) + (seed >> 2);
        return std::size_t(seed);
    }
};

using CountMap = std::unordered_map<Tuple, int, TupleHash>;

} // namespace

UniqueValuesWidgetWorker::UniqueValuesWidgetWorker(std::shared_ptr<bool> cancelFlag,
                                                   std::shared_ptr<QMutex> cancelMutex,
                                                   QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{
    registerMetaTypes();
}

void UniqueValuesWidgetWorker::registerMetaTypes()
{
    qRegisterMetaType<UniqueValueResult>("UniqueValueResult");
    qRegisterMetaType<std::vector<UniqueValueResult>>("std::vector<UniqueValueResult>");
    qRegisterMetaType<UniqueValuesParams>("UniqueValuesParams");
}

bool UniqueValuesWidgetWorker::defaultOrderLess(const UniqueValueResult &a,
                                                const UniqueValueResult &b)
{
    const std::size_t n = std::min(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a.values[i] != b.values[i])
            return QString::compare(b.values[i], a.values[i], Qt::CaseSensitive) < 0;
    }
    return false;
}

void UniqueValuesWidgetWorker::computeUniqueValues(UniqueValuesParams params)
{
    startProgressTimer();
    progressPlan = ProgressPlan();
    progressPlan.stepBoundaries = { 90, 95 };
    progressPlan.stepIndex = -1;

    if (!params.tableData) {
        Q_EMIT finishedSignal(false, {}, 0);
        return;
    }
    const TableData &data = *params.tableData;
    // The document's row count and cell reads follow a transposed table, as its hidden rows
    // and raw columns do; the storage's own rows would describe another line of the file.
    const int rowCount = data.getDataRowCount();
    const int first = std::max(params.headerRowCount, 0);
    const int dataRows = rowCount - first;
    if (dataRows <= 0 || params.columns.empty()) {
        Q_EMIT finishedSignal(true, {}, 0);
        return;
    }

    std::vector<int> hiddenRows;
    data.getHiddenRows(hiddenRows);
    std::sort(hiddenRows.begin(), hiddenRows.end());
    progressPlan.nextProgressStep();

    // Hidden header rows lie before the walk; the cursor starts at the first hidden row it can
    // meet, so every later hidden row is still left out.
    auto hidden = std::lower_bound(hiddenRows.begin(), hiddenRows.end(), first);
    const auto hiddenDataRows = int(hiddenRows.end() - hidden);

    CountMap counts;
    counts.max_load_factor(1.0f);
    counts.reserve(std::size_t(std::max(dataRows - hiddenDataRows, 0)));

    CellSpanReader reader(data.container);
    const std::size_t width = params.columns.size();
    Tuple tuple(width);
    qint64 counted = 0;
    for (int row = first; row < rowCount; ++row) {
        while (hidden != hiddenRows.end() && *hidden < row)
            ++hidden;
        if (hidden != hiddenRows.end() && *hidden == row) {
            ++hidden;
            continue;
        }
        bool allEmpty = true;
        for (std::size_t j = 0; j < width; ++j) {
            data.decodeBytesInto(data.readRawCellSpan(row, params.columns[j], reader), tuple[j]);
            allEmpty = allEmpty && tuple[j].isEmpty();
        }
        if (isProgressDue() && !updateProgress(float(row - first) / float(dataRows))) {
            Q_EMIT finishedSignal(false, {}, 0);
            return;
        }
        if (params.excludeEmptyCells && allEmpty)
            continue;
        ++counts[tuple];
        ++counted;
    }

    if (counts.empty()) {
        Q_EMIT finishedSignal(true, {}, 0);
        return;
    }
    if (isCanceled()) {
        Q_EMIT finishedSignal(false, {}, 0);
        return;
    }

    progressPlan.nextProgressStep();
    std::vector<UniqueValueResult> results;
    results.reserve(counts.size());
    int maxCount = 0;
    const auto distinct = float(counts.size());
    int i = 0;
    // The keys are moved out: the map is only walked and destroyed after this, never searched.
    for (auto &entry : counts) {
        maxCount = std::max(maxCount, entry.second);
        const double percent = entry.second * 100.0 / double(counted);
        results.push_back({ std::move(const_cast<Tuple &>(entry.first)), entry.second, percent });
        if (isProgressDue() && !updateProgress(float(i) / distinct)) {
            Q_EMIT finishedSignal(false, results, maxCount);
            return;
        }
        ++i;
    }
    if (isCanceled()) {
        Q_EMIT finishedSignal(false, results, maxCount);
        return;
    }

    progressPlan.nextProgressStep();
    const double m = double(results.size());
    const auto estimate = std::max<quint64>(1, quint64(std::log2(m + 1) * (m * 1.4)));
    quint64 comparisons = 0;
    try {
        std::sort(results.begin(), results.end(),
                  [&](const UniqueValueResult &a, const UniqueValueResult &b) {
                      if ((++comparisons & 0xFFFF) == 0 && isProgressDue()
                          && !updateProgress(
                              std::min(float(comparisons) / float(estimate), 1.0f)))
                          throw UniqueValuesSortCanceledException();
                      return defaultOrderLess(a, b);
                  });
    } catch (const UniqueValuesSortCanceledException &) {
        Q_EMIT finishedSignal(false, results, maxCount);
        return;
    }
    Q_EMIT finishedSignal(true, results, maxCount);
}
