#include "analysis/pivottablewidgetworker.h"

#include "analysis/cellnumberreader.h"
#include "core/threadhandoff.h"
#include "table/document/statusbarstatsstate.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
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

// One combination of header texts, with the left and top totals it also counts towards and
// the first row that holds it.
struct FullGroup
{
    QStringList key;
    GroupAccumulator values;
    GroupAccumulator *left = nullptr;
    GroupAccumulator *top = nullptr;
    int firstRow = 0;
};

GroupAccumulator *groupFor(GroupTable &table, const QStringList &key, std::size_t dataColumns)
{
    auto it = table.find(key);
    if (it == table.end())
        it = table.emplace(key, GroupAccumulator(dataColumns)).first;
    return &it->second;
}

// The header cells of a row as one byte string: each cell's length, then its bytes. Rows
// repeat a few combinations many times, so a row is looked up by these bytes and its texts
// are decoded only for a combination not met before.
void appendCellKey(std::string &key, std::string_view cell)
{
    const auto size = std::uint32_t(cell.size());
    key.append(reinterpret_cast<const char *>(&size), sizeof size);
    key.append(cell);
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

// What the collapse of a full copy of the header columns would start from, one row per
// combination in the order first met, without copying a cell of the other rows: the header
// rows of the copy, then each combination's texts.
TableModel *headerSetOf(TableModel &relevant, const std::vector<int> &cols,
                        const std::deque<FullGroup> &groups, std::shared_ptr<bool> cancelFlag,
                        std::shared_ptr<QMutex> cancelMutex)
{
    const int headerRows = relevant.headerRowBound();
    const int width = int(cols.size());
    auto *set = new TableModel(false);
    set->insertRows(0, headerRows + int(groups.size()));
    set->insertColumns(0, width);
    set->setNumHeaderRows(headerRows);
    set->numberFormat = relevant.numberFormat;
    set->setCancelFlag(cancelFlag, cancelMutex);
    TableData &target = set->tableData;
    const StatusBarStatsInvalidationGuard modification(&target);
    for (int row = 0; row < headerRows; ++row) {
        for (int j = 0; j < width; ++j) {
            const QString text
                = relevant.data(relevant.index(row, cols[std::size_t(j)])).toString();
            if (!text.isEmpty())
                target.setCellData(row, j, text);
        }
    }
    int row = headerRows;
    for (const FullGroup &group : groups) {
        for (int j = 0; j < width; ++j) {
            const QString &text = group.key.at(cols[std::size_t(j)]);
            if (!text.isEmpty())
                target.setCellData(row, j, text);
        }
        ++row;
    }
    return set;
}

} // namespace

PivotTableWidgetWorker::PivotTableWidgetWorker(std::shared_ptr<bool> cancelFlag,
                                               std::shared_ptr<QMutex> cancelMutex, QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{
    PivotRecords::registerMetaTypes();
    qRegisterMetaType<TableModel *>("TableModel*");
}

bool PivotTableWidgetWorker::runModelJob(TableModel *target, const std::function<void()> &job)
{
    bool skipped = false;
    // Read on the model's thread just before the job, where the tab sets the flag: the job
    // clears the flag as it starts, so a cancel that came first would be lost in it.
    ThreadHandoff::invokeBlocking(target, [&] {
        if (isCanceled()) {
            skipped = true;
            return;
        }
        job();
    });
    requestCanceled = requestCanceled || skipped || isCanceled();
    return !requestCanceled;
}

bool PivotTableWidgetWorker::canceled()
{
    requestCanceled = requestCanceled || isCanceled();
    return requestCanceled;
}

void PivotTableWidgetWorker::computePivotTableData(TableModel *model, PivotTableConfig config)
{
    requestCanceled = false;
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
        runModelJob(model, [&] { relevant = model->getModelWithColModelSubset(allCols); });
    // No table: an empty subset model keeps the promise of one on every path.
    if (!relevant)
        relevant = new TableModel(false);
    connectProgressChild(true, relevant);
    if (canceled()) {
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

    // Groups stay where they were made: rows reach them through the byte index.
    std::deque<FullGroup> fullGroups;
    std::unordered_map<std::string, FullGroup *> byBytes;
    std::unordered_map<QStringList, FullGroup *, HeaderKeyHash> byTexts;
    GroupTable leftTable;
    GroupTable topTable;
    GroupAccumulator grand(D);
    std::string cellKey;
    QStringList key(static_cast<qsizetype>(K));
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
        cellKey.clear();
        for (std::size_t c = 0; c < K; ++c) {
            const int col = rawColumn(c);
            appendCellKey(cellKey,
                          col < 0 ? std::string_view() : data.readRawCellSpan(rawRow, col, reader));
        }
        auto found = byBytes.find(cellKey);
        if (found == byBytes.end()) {
            for (std::size_t c = 0; c < K; ++c) {
                const int col = rawColumn(c);
                if (col < 0)
                    key[qsizetype(c)].clear();
                else
                    data.decodeBytesInto(data.readRawCellSpan(rawRow, col, reader),
                                         key[qsizetype(c)]);
            }
            // Bytes that differ can still decode to one text.
            auto text = byTexts.find(key);
            if (text == byTexts.end()) {
                FullGroup &made = fullGroups.emplace_back();
                // Copies of the characters, so that the next row decodes into its own buffers.
                for (const QString &part : std::as_const(key))
                    made.key.append(QString(part.constData(), part.size()));
                made.values = GroupAccumulator(D);
                made.firstRow = r;
                if (L > 0)
                    made.left = groupFor(leftTable, made.key.mid(0, qsizetype(L)), D);
                if (T > 0)
                    made.top = groupFor(topTable, made.key.mid(qsizetype(L)), D);
                text = byTexts.emplace(made.key, &made).first;
            }
            found = byBytes.emplace(cellKey, text->second).first;
        }
        for (std::size_t j = 0; j < D; ++j) {
            const int col = rawColumn(K + j);
            rowValues[j]
                = col < 0 ? std::nan("") : numbers.read(data.readRawCellSpan(rawRow, col, reader));
        }
        FullGroup &target = *found->second;
        target.values.add(rowValues);
        if (target.left)
            target.left->add(rowValues);
        if (target.top)
            target.top->add(rowValues);
        grand.add(rowValues);
    }
    if (leftEarly || canceled()) {
        finish(false);
        return;
    }

    progressPlan.nextProgressStep();
    const float total = float(fullGroups.size() + leftTable.size() + topTable.size() + 1);
    float done = 0;
    const auto due = [&] {
        done += 1;
        return !isProgressDue() || updateProgress(done / total);
    };
    bool converted = true;
    for (FullGroup &made : fullGroups) {
        if (!(converted = due()))
            break;
        statsMap.emplace(made.key, measuresOf(made.values));
    }
    for (auto *table : { &leftTable, &topTable }) {
        PivotTableStatsMap &out = table == &leftTable ? totals.leftTotals : totals.topTotals;
        for (auto &[groupKey, accumulator] : *table) {
            if (!converted || !(converted = due()))
                break;
            out.emplace(groupKey, measuresOf(accumulator));
        }
    }
    if (converted)
        totals.grandTotals = measuresOf(grand);
    if (!converted || canceled()) {
        finish(false);
        return;
    }

    progressPlan.nextProgressStep();
    const std::vector<std::int32_t> headerCols = config.headerModelCols();
    if (!headerCols.empty()) {
        const std::vector<int> cols(headerCols.begin(), headerCols.end());
        runModelJob(relevant, [&] {
            headerSet = headerSetOf(*relevant, cols, fullGroups, cancelFlag, cancelMutex);
        });
        if (headerSet)
            connectProgressChild(true, headerSet);
        if (!headerSet || canceled()) {
            finish(false);
            return;
        }
        progressPlan.nextProgressStep();
        runModelJob(headerSet, [&] { headerSet->collapseSortedGroups({}); });
        // A cancelled collapse leaves the copy unsorted: no result.
        if (canceled()) {
            finish(false);
            return;
        }
    }
    finish(true);
}
