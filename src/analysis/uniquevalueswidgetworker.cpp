#include "analysis/uniquevalueswidgetworker.h"

#include "analysis/uniquevaluessortcanceledexception.h"
#include "core/utilities_ordering.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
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

// Counts tuples by their stored bytes in one open-addressed table, so a row whose tuple was
// met before is neither decoded nor allocated. A key of up to eight bytes lives in its slot,
// so counting it again touches one cache line; longer keys live in a byte arena. Equal bytes
// decode to equal texts; texts that differing bytes decode alike are merged once the keys are
// decoded.
class ByteTupleCounter
{
public:
    struct Entry
    {
        std::size_t hash = 0;
        union
        {
            std::size_t offset;
            char bytes[sizeof(std::size_t)];
        } key {};
        quint32 length = 0;
        quint32 count = 0; // 0: a free slot
    };

    ByteTupleCounter()
        : slots(1024)
    { }

    void add(std::string_view key)
    {
        const std::size_t hash = std::hash<std::string_view>()(key);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Entry &entry = slots[i];
            if (entry.count == 0) {
                entry.hash = hash;
                entry.length = quint32(key.size());
                entry.count = 1;
                if (isInline(entry)) {
                    std::copy(key.begin(), key.end(), entry.key.bytes);
                } else {
                    entry.key.offset = arena.size();
                    arena.insert(arena.end(), key.begin(), key.end());
                }
                if (++used * 10 > slots.size() * 7)
                    grow();
                return;
            }
            if (entry.hash == hash && bytesOf(entry) == key) {
                ++entry.count;
                return;
            }
        }
    }

    // The counted keys, among free slots.
    const std::vector<Entry> &keys() const { return slots; }
    std::size_t size() const { return used; }
    std::string_view bytesOf(const Entry &entry) const
    {
        if (isInline(entry))
            return { entry.key.bytes, entry.length };
        return { arena.data() + entry.key.offset, entry.length };
    }

private:
    static bool isInline(const Entry &entry) { return entry.length <= sizeof entry.key; }

    void grow()
    {
        std::vector<Entry> wider(slots.size() * 2);
        const std::size_t mask = wider.size() - 1;
        for (const Entry &entry : slots) {
            if (entry.count == 0)
                continue;
            std::size_t i = entry.hash & mask;
            while (wider[i].count != 0)
                i = (i + 1) & mask;
            wider[i] = entry;
        }
        slots = std::move(wider);
    }

    std::vector<Entry> slots;
    std::size_t used = 0;
    std::vector<char> arena;
};

// Several columns' bytes as one key: each field behind its length, so no two tuples share one.
void appendField(std::string &key, std::string_view field)
{
    const auto length = quint32(field.size());
    key.append(reinterpret_cast<const char *>(&length), sizeof length);
    key.append(field);
}

// The comparisons of one sort of m rows: every 65,536 of them the progress against the
// expected m log m, when due, and a cancel ends the sort by throwing from the comparison.
class SortProgress
{
public:
    SortProgress(Worker &worker, std::size_t rows)
        : worker(worker)
    {
        const double m = double(rows);
        estimate = std::max<quint64>(1, quint64(std::log2(m + 1) * (m * 1.4)));
    }

    void compared()
    {
        if ((++comparisons & 0xFFFF) == 0 && worker.isProgressDue()
            && !worker.updateProgress(std::min(float(comparisons) / float(estimate), 1.0f)))
            throw UniqueValuesSortCanceledException();
    }

private:
    Worker &worker;
    quint64 estimate = 1;
    quint64 comparisons = 0;
};

// The shown rows in the order of one value column: each text's place in the order is found
// once, not in every comparison.
std::vector<int> sortedByValue(const std::vector<UniqueValueResult> &results,
                               const std::vector<int> &order, const UniqueValuesSortParams &params,
                               SortProgress &progress)
{
    const auto column = std::size_t(std::max(params.valueColumn, 0));
    const auto textOf = [&](int row) {
        const std::vector<QString> &values = results[std::size_t(row)].values;
        return column < values.size() ? QStringView(values[column]) : QStringView();
    };
    // Lower-cased texts live here while the keys view them.
    std::vector<QString> lowered;
    if (!params.caseSensitive) {
        lowered.reserve(order.size());
        for (const int row : order)
            lowered.push_back(textOf(row).toString().toLower());
    }
    struct KeyedRow
    {
        Utilities::ValueSortKey key;
        int row;
    };
    std::vector<KeyedRow> keyed;
    keyed.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        keyed.push_back({ Utilities::valueSortKey(params.caseSensitive ? textOf(order[i])
                                                                       : QStringView(lowered[i])),
                          order[i] });
    std::sort(keyed.begin(), keyed.end(), [&](const KeyedRow &a, const KeyedRow &b) {
        progress.compared();
        return Utilities::valueSortKeyLessThan(a.key, b.key, params.descending);
    });
    std::vector<int> sorted;
    sorted.reserve(keyed.size());
    for (const KeyedRow &row : keyed)
        sorted.push_back(row.row);
    return sorted;
}

// The shown rows in the order of one number of each result.
template<typename Number>
void sortByNumber(std::vector<int> &order, const std::vector<UniqueValueResult> &results,
                  bool descending, SortProgress &progress, Number numberOf)
{
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        progress.compared();
        const auto first = numberOf(results[std::size_t(a)]);
        const auto second = numberOf(results[std::size_t(b)]);
        return descending ? first > second : first < second;
    });
}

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
    qRegisterMetaType<UniqueValuesSortParams>("UniqueValuesSortParams");
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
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

    CellSpanReader reader(data.container);
    const std::size_t width = params.columns.size();
    ByteTupleCounter byteCounts;
    std::string key;
    for (int row = first; row < rowCount; ++row) {
        while (hidden != hiddenRows.end() && *hidden < row)
            ++hidden;
        if (hidden != hiddenRows.end() && *hidden == row) {
            ++hidden;
            continue;
        }
        if (width == 1) {
            byteCounts.add(data.readRawCellSpan(row, params.columns.front(), reader));
        } else {
            key.clear();
            for (const int column : params.columns)
                appendField(key, data.readRawCellSpan(row, column, reader));
            byteCounts.add(key);
        }
        // The clock is read every 65,536 rows only: once a row it costs more than the count.
        if (((row - first + 1) & 0xFFFF) == 0 && isProgressDue()
            && !updateProgress(float(row - first) / float(dataRows))) {
            Q_EMIT finishedSignal(false, {}, 0);
            return;
        }
    }

    // Decoded, the tuples meet the exclusion of empty ones and the texts' own equality.
    CountMap counts;
    counts.max_load_factor(1.0f);
    counts.reserve(byteCounts.size());
    Tuple tuple(width);
    qint64 counted = 0;
    for (const ByteTupleCounter::Entry &entry : byteCounts.keys()) {
        if (entry.count == 0)
            continue;
        std::string_view bytes = byteCounts.bytesOf(entry);
        bool allEmpty = true;
        for (std::size_t j = 0; j < width; ++j) {
            std::string_view field = bytes;
            if (width > 1) {
                quint32 length = 0;
                std::memcpy(&length, bytes.data(), sizeof length);
                field = bytes.substr(sizeof length, length);
                bytes.remove_prefix(sizeof length + length);
            }
            data.decodeBytesInto(field, tuple[j]);
            allEmpty = allEmpty && tuple[j].isEmpty();
        }
        if (params.excludeEmptyCells && allEmpty)
            continue;
        counts[tuple] += int(entry.count);
        counted += entry.count;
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
    // Each key leaves the map with its node, so its texts move instead of being copied.
    while (!counts.empty()) {
        auto entry = counts.extract(counts.begin());
        maxCount = std::max(maxCount, entry.mapped());
        const double percent = entry.mapped() * 100.0 / double(counted);
        results.push_back({ std::move(entry.key()), entry.mapped(), percent });
        if (((i + 1) & 0xFFFF) == 0 && isProgressDue() && !updateProgress(float(i) / distinct)) {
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
    SortProgress progress(*this, results.size());
    // The rows are sorted as keys that point at their first texts, so a comparison reaches
    // each text in one step and a move shifts a small record; equal first texts are told
    // apart by the rows' later values.
    struct SortKey
    {
        QStringView first;
        std::size_t row;
    };
    std::vector<SortKey> keys;
    keys.reserve(results.size());
    for (std::size_t row = 0; row < results.size(); ++row)
        keys.push_back({ QStringView(results[row].values.front()), row });
    try {
        std::sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
            progress.compared();
            if (a.first != b.first)
                return b.first.compare(a.first, Qt::CaseSensitive) < 0;
            return defaultOrderLess(results[a.row], results[b.row]);
        });
    } catch (const UniqueValuesSortCanceledException &) {
        Q_EMIT finishedSignal(false, results, maxCount);
        return;
    }
    std::vector<UniqueValueResult> sorted;
    sorted.reserve(results.size());
    for (const SortKey &key : keys)
        sorted.push_back(std::move(results[key.row]));
    results = std::move(sorted);
    Q_EMIT finishedSignal(true, std::move(results), maxCount);
}

void UniqueValuesWidgetWorker::sortRows(UniqueValuesSortParams params)
{
    startProgressTimer();
    progressPlan = ProgressPlan();
    if (!params.results) {
        Q_EMIT sortFinishedSignal(false, {});
        return;
    }
    const std::vector<UniqueValueResult> &results = *params.results;
    std::vector<int> order = std::move(params.order);
    if (order.size() != results.size()) {
        order.resize(results.size());
        std::iota(order.begin(), order.end(), 0);
    }
    SortProgress progress(*this, order.size());
    const bool descending = params.descending;
    try {
        switch (params.key) {
        case UniqueValuesSortParams::Value:
            order = sortedByValue(results, order, params, progress);
            break;
        case UniqueValuesSortParams::Count:
            sortByNumber(order, results, descending, progress,
                         [](const UniqueValueResult &result) { return result.count; });
            break;
        case UniqueValuesSortParams::Percent:
            sortByNumber(order, results, descending, progress,
                         [](const UniqueValueResult &result) { return result.percent; });
            break;
        }
    } catch (const UniqueValuesSortCanceledException &) {
        Q_EMIT sortFinishedSignal(false, {});
        return;
    }
    // A sort too short to reach a check still answers a cancel that came meanwhile.
    if (isCanceled()) {
        Q_EMIT sortFinishedSignal(false, {});
        return;
    }
    Q_EMIT sortFinishedSignal(true, std::move(order));
}
