#include "analysis/pivottablewidgetworker.h"

#include "analysis/cellnumberreader.h"
#include "core/threadhandoff.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int checkInterval = 65536;

struct HeaderKeyHash
{
    std::size_t operator()(const QStringList &key) const noexcept
    {
        quint64 h = quint64(key.size());
        for (const QString &s : key)
            h ^= quint64(qHash(s, 0)) + 2654435769ULL + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};

// The rows of one group and, per data column, its numbers in row order.
struct GroupAccumulator
{
    qint32 rows = 0;
    std::vector<std::vector<double>> values;

    explicit GroupAccumulator(std::size_t dataColumns = 0)
        : values(dataColumns)
    { }

    void add(const std::vector<double> &rowValues)
    {
        ++rows;
        for (std::size_t j = 0; j < rowValues.size(); ++j) {
            if (!std::isnan(rowValues[j]))
                values[j].push_back(rowValues[j]);
        }
    }
};

using GroupTable = std::unordered_map<QStringList, GroupAccumulator, HeaderKeyHash>;

void addToGroup(GroupTable &table, const QStringList &key, const std::vector<double> &rowValues)
{
    auto it = table.find(key);
    if (it == table.end())
        it = table.emplace(key, GroupAccumulator(rowValues.size())).first;
    it->second.add(rowValues);
}

// A copy of the characters rather than a shared text, so that the next row's text goes into
// the buffers of both keys again.
void copyText(const QString &from, QString &to)
{
    to.setUnicode(from.constData(), from.size());
}

// The 50th percentile by rank 0.5 * (m - 1) over ascending values.
double median(std::vector<double> &values)
{
    std::sort(values.begin(), values.end());
    const std::size_t m = values.size();
    if (m == 1)
        return values.front();
    const double rank = 0.5 * double(m - 1);
    const std::size_t k = std::size_t(rank);
    const double f = rank - double(k);
    if (k + 1 >= m)
        return values.back();
    if (std::abs(f) < 1e-9)
        return values[k];
    if (std::abs(f - 1.0) < 1e-9)
        return values[k + 1];
    if (values[k] == values[k + 1])
        return values[k];
    return values[k] + (values[k + 1] - values[k]) * f;
}

// Mean and variance are those of the numbers found, as the statistics tab gives them; the
// count is the group's rows, numbers or not.
StatParams measures(qint32 rows, std::vector<double> &values)
{
    StatParams params;
    params.count = rows;
    if (values.empty())
        return params;
    double sum = 0.0;
    for (const double v : values)
        sum += v;
    const double n = double(values.size());
    const double mean = sum / n;
    double squares = 0.0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    params.sum = sum;
    params.mean = mean;
    params.variance = squares / n;
    params.stdDev = std::sqrt(params.variance);
    params.median = median(values);
    return params;
}

std::vector<StatParams> measuresOf(GroupAccumulator &group)
{
    std::vector<StatParams> out;
    out.reserve(group.values.size());
    for (std::vector<double> &values : group.values)
        out.push_back(measures(group.rows, values));
    return out;
}

} // namespace

PivotTableWidgetWorker::PivotTableWidgetWorker(std::shared_ptr<bool> cancelFlag,
                                               std::shared_ptr<QMutex> cancelMutex, QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{
    PivotRecords::registerMetaTypes();
    qRegisterMetaType<TableModel *>("TableModel*");
}

void PivotTableWidgetWorker::computePivotTableData(TableModel *model, PivotTableConfig config)
{
    connectProgressChild(true, model);
    progressPlan = ProgressPlan();
    progressPlan.stepBoundaries = { 5, 30, 70, 90, 95 };
    progressPlan.stepIndex = -1;

    std::vector<int> keyCols(config.leftHeaderCols.begin(), config.leftHeaderCols.end());
    keyCols.insert(keyCols.end(), config.topHeaderCols.begin(), config.topHeaderCols.end());
    std::vector<int> allCols = keyCols;
    allCols.insert(allCols.end(), config.dataCols.begin(), config.dataCols.end());
    if (config.leftHeaderModelCols.empty())
        config.fillModelCols();

    PivotTableStatsMap statsMap;
    PivotTableTotals totals;
    TableModel *relevant = nullptr;
    TableModel *headerSet = nullptr;
    const auto finish = [&](bool completed) {
        disconnectProgressChildren();
        Q_EMIT finishedSignal(completed, relevant, headerSet, statsMap, totals, config);
    };

    progressPlan.nextProgressStep();
    if (model)
        ThreadHandoff::invokeBlocking(
            model, [&] { relevant = model->getModelWithColModelSubset(allCols); });
    // No table: an empty subset model keeps the promise of one on every path.
    if (!relevant)
        relevant = new TableModel(false);
    connectProgressChild(true, relevant);
    if (isCanceled()) {
        finish(false);
        return;
    }

    progressPlan.nextProgressStep();
    const TableData &data = relevant->tableData;
    const int first = relevant->headerRowBound();
    std::vector<int> rawRows;
    std::vector<int> rawCols;
    data.getVisibleRawIndexes(rawRows, rawCols);
    const int rows = int(rawRows.size());
    const std::size_t K = keyCols.size();
    const std::size_t L = config.leftHeaderCols.size();
    const std::size_t T = config.topHeaderCols.size();
    const std::size_t D = config.dataCols.size();
    // Columns the copy could not fill (a position past the table) read as empty.
    const auto rawColumn = [&rawCols](std::size_t position) {
        return position < rawCols.size() ? rawCols[position] : -1;
    };
    char decimal = '.';
    char group = ',';
    CellNumberReader::numberCharacters(relevant->numberFormat, decimal, group);
    CellNumberReader numbers(data, decimal, group);
    CellSpanReader reader(data.container);

    GroupTable fullTable;
    GroupTable leftTable;
    GroupTable topTable;
    GroupAccumulator grand(D);
    QStringList key(static_cast<qsizetype>(K));
    QStringList leftKey(static_cast<qsizetype>(L));
    QStringList topKey(static_cast<qsizetype>(T));
    std::vector<double> rowValues(D);
    bool leftEarly = false;
    startProgressTimer();
    for (int r = first; r < rows; ++r) {
        if ((r - first) % checkInterval == 0 && isProgressDue()
            && !updateProgress(float(r - first) / float(rows - first))) {
            leftEarly = true;
            break;
        }
        const int rawRow = rawRows[std::size_t(r)];
        for (std::size_t c = 0; c < K; ++c) {
            const int col = rawColumn(c);
            if (col < 0) {
                key[qsizetype(c)].clear();
                continue;
            }
            // Into the key's own text: its buffer is reused until a new group shares it.
            data.decodeBytesInto(data.readRawCellSpan(rawRow, col, reader), key[qsizetype(c)]);
        }
        for (std::size_t j = 0; j < D; ++j) {
            const int col = rawColumn(K + j);
            rowValues[j]
                = col < 0 ? std::nan("") : numbers.read(data.readRawCellSpan(rawRow, col, reader));
        }
        addToGroup(fullTable, key, rowValues);
        if (L > 0) {
            for (std::size_t c = 0; c < L; ++c)
                copyText(key[qsizetype(c)], leftKey[qsizetype(c)]);
            addToGroup(leftTable, leftKey, rowValues);
        }
        if (T > 0) {
            for (std::size_t c = 0; c < T; ++c)
                copyText(key[qsizetype(L + c)], topKey[qsizetype(c)]);
            addToGroup(topTable, topKey, rowValues);
        }
        grand.add(rowValues);
    }
    if (leftEarly || isCanceled()) {
        finish(false);
        return;
    }

    progressPlan.nextProgressStep();
    const float total = float(fullTable.size() + leftTable.size() + topTable.size() + 1);
    float done = 0;
    const auto convert = [&](GroupTable &table, PivotTableStatsMap &out) {
        for (auto &[groupKey, accumulator] : table) {
            if (isProgressDue() && !updateProgress(done / total))
                return false;
            out.emplace(groupKey, measuresOf(accumulator));
            done += 1;
        }
        return true;
    };
    const bool converted = convert(fullTable, statsMap) && convert(leftTable, totals.leftTotals)
        && convert(topTable, totals.topTotals);
    if (converted)
        totals.grandTotals = measuresOf(grand);
    if (!converted || isCanceled()) {
        finish(false);
        return;
    }

    progressPlan.nextProgressStep();
    const std::vector<std::int32_t> headerCols = config.headerModelCols();
    if (!headerCols.empty()) {
        const std::vector<int> cols(headerCols.begin(), headerCols.end());
        ThreadHandoff::invokeBlocking(
            relevant, [&] { headerSet = relevant->getModelWithColModelSubset(cols); });
        connectProgressChild(true, headerSet);
        if (isCanceled()) {
            finish(false);
            return;
        }
        progressPlan.nextProgressStep();
        ThreadHandoff::invokeBlocking(headerSet, [&] { headerSet->collapseSortedGroups({}); });
        // A cancelled collapse leaves the copy as it was, one row per data row: no result.
        if (isCanceled()) {
            finish(false);
            return;
        }
    }
    finish(true);
}
