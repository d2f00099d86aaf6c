#include "analysis/columnanalysiswidgetworker.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "core/utilities_dates.h"
#include "core/utilities_numbers.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"

#include <QMutex>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr int checkInterval = 65536;
constexpr std::size_t smallestBlock = 65536;
constexpr unsigned allValueTypes
    = Utilities::NumericValue | Utilities::DateValue | Utilities::StringValue;

// What one run of rows adds to a column's result; runs merge in any order to the same sums.
struct FieldTally
{
    int fieldCount = 0;
    int nonEmptyCount = 0;
    int emptyCount = 0;
    int minLength = INT_MAX;
    int maxLength = 0;
    unsigned valueTypes = 0;

    void merge(const FieldTally &other)
    {
        fieldCount += other.fieldCount;
        nonEmptyCount += other.nonEmptyCount;
        emptyCount += other.emptyCount;
        minLength = std::min(minLength, other.minLength);
        maxLength = std::max(maxLength, other.maxLength);
        valueTypes |= other.valueTypes;
    }
};

// The length and kind of the short fields met lately, by their bytes: a column repeats its
// values, and the kind rule parses numbers and dates. One probe per lookup; a field whose
// slot holds another text is measured and classified again and takes the slot.
class FieldMemo
{
public:
    static constexpr std::size_t maxBytes = 29;

    struct Entry
    {
        quint8 size = 0xFF; // no field is this long, so a fresh slot matches nothing
        quint8 length = 0;
        quint8 kind = 0;
        char bytes[maxBytes] = {};
    };

    FieldMemo()
        : entries(slotCount)
    { }

    Entry &slotOf(std::string_view bytes)
    {
        quint32 hash = 2166136261u;
        for (const char c : bytes)
            hash = (hash ^ quint8(c)) * 16777619u;
        return entries[(hash ^ (hash >> 15)) & (slotCount - 1)];
    }

    static bool holds(const Entry &entry, std::string_view bytes)
    {
        return entry.size == bytes.size()
            && std::memcmp(entry.bytes, bytes.data(), bytes.size()) == 0;
    }

    static void store(Entry &entry, std::string_view bytes, int length, unsigned kind)
    {
        entry.size = quint8(bytes.size());
        entry.length = quint8(length);
        entry.kind = quint8(kind);
        std::memcpy(entry.bytes, bytes.data(), bytes.size());
    }

private:
    static constexpr std::size_t slotCount = 8192;
    std::vector<Entry> entries;
};

// Counts, measures and classifies fields from their bytes. ASCII fields of an
// ASCII-compatible encoding are measured and mostly classified straight from their bytes;
// every other field is decoded once, and a short field seen just before not at all.
class FieldReader
{
public:
    explicit FieldReader(const TableData &data)
        : data(data)
        , ascii(data.asciiTransparent())
    { }

    void add(std::string_view bytes, FieldTally &tally)
    {
        ++tally.fieldCount;
        if (bytes.empty()) {
            ++tally.emptyCount;
            return;
        }
        // Once every kind was seen, nothing a field holds can change the answer.
        const bool classify = tally.valueTypes != allValueTypes;
        int length = 0;
        unsigned kind = 0;
        if (bytes.size() > FieldMemo::maxBytes) {
            measure(bytes, classify, length, kind);
        } else {
            FieldMemo::Entry &entry = memo.slotOf(bytes);
            if (FieldMemo::holds(entry, bytes)) {
                length = entry.length;
                kind = entry.kind;
            } else {
                measure(bytes, classify, length, kind);
                // A kind left out is stored only once every kind was seen, so none asks for it.
                FieldMemo::store(entry, bytes, length, kind);
            }
        }
        if (length == 0) {
            ++tally.emptyCount;
            return;
        }
        ++tally.nonEmptyCount;
        tally.minLength = std::min(tally.minLength, length);
        tally.maxLength = std::max(tally.maxLength, length);
        tally.valueTypes |= kind;
    }

private:
    // The field's length in UTF-16 code units and, when asked, the one kind
    // Utilities::accumulateValueTypeFlags gives it.
    void measure(std::string_view bytes, bool classify, int &length, unsigned &kind)
    {
        kind = 0;
        if (!ascii || !Utilities::isAscii(bytes)) {
            data.decodeBytesInto(bytes, text);
            length = int(text.size());
            if (classify)
                Utilities::accumulateValueTypeFlags(kind, text);
            return;
        }
        length = int(bytes.size());
        if (!classify)
            return;
        // The shared rule read from the bytes, which an ASCII text reads as: a number, else a
        // text too short or without a digit to be a date, else a date when a date or time
        // format is found in it. Only the last needs a text, and no second parse.
        if (!std::isnan(Utilities::parseNumberAscii(bytes, true))) {
            kind = Utilities::NumericValue;
            return;
        }
        if (bytes.size() < 4 || std::none_of(bytes.begin(), bytes.end(), [](char c) {
                return c >= '0' && c <= '9';
            })) {
            kind = Utilities::StringValue;
            return;
        }
        text = QLatin1String(bytes.data(), qsizetype(bytes.size()));
        kind = Utilities::detectDateFormat(text, MDY).isEmpty() ? Utilities::StringValue
                                                                : Utilities::DateValue;
    }

    const TableData &data;
    bool ascii;
    QString text;
    FieldMemo memo;
};

} // namespace

ColumnAnalysisWidgetWorker::ColumnAnalysisWidgetWorker(std::shared_ptr<bool> cancelFlag,
                                                       std::shared_ptr<QMutex> cancelMutex,
                                                       QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{
    registerMetaTypes();
}

void ColumnAnalysisWidgetWorker::registerMetaTypes()
{
    qRegisterMetaType<ColumnAnalysisResult>("ColumnAnalysisResult");
    qRegisterMetaType<std::vector<ColumnAnalysisResult>>("std::vector<ColumnAnalysisResult>");
    qRegisterMetaType<ColumnAnalysisParams>("ColumnAnalysisParams");
}

void ColumnAnalysisWidgetWorker::computeAnalysis(ColumnAnalysisParams params)
{
    startProgressTimer();
    const int n = int(params.columns.size());
    std::vector<ColumnAnalysisResult> results;
    results.reserve(std::size_t(n));

    progressPlan = ProgressPlan();
    for (int k = 1; k < n; ++k)
        progressPlan.stepBoundaries.push_back(100 * k / n);
    progressPlan.stepIndex = -1;

    std::vector<int> hiddenRows;
    if (params.tableData) {
        params.tableData->getHiddenRows(hiddenRows);
        std::sort(hiddenRows.begin(), hiddenRows.end());
    }
    for (int i = 0; i < n; ++i) {
        progressPlan.nextProgressStep();
        const QString title = std::size_t(i) < params.columnTitles.size()
            ? params.columnTitles[std::size_t(i)]
            : QString();
        ColumnAnalysisResult result;
        result.index = i;
        result.title = title;
        if (params.tableData)
            result = analyseColumn(i, params.columns[std::size_t(i)], title, *params.tableData,
                                   hiddenRows, params.headerRowCount);
        if (isCanceled()) {
            Q_EMIT finishedSignal(false, results);
            return;
        }
        results.push_back(std::move(result));
    }
    Q_EMIT finishedSignal(true, results);
}

ColumnAnalysisResult ColumnAnalysisWidgetWorker::analyseColumn(int position, int column,
                                                               const QString &title,
                                                               const TableData &data,
                                                               const std::vector<int> &hiddenRows,
                                                               int headerRowCount)
{
    // The document's row count and cell reads follow a transposed table, as its hidden rows
    // and raw columns do; the storage's own rows would describe another line of the file.
    const int rowCount = data.getDataRowCount();
    const int first = std::max(headerRowCount, 0);
    const std::size_t span = std::size_t(std::max(rowCount - first, 0));
    const int blocks = std::max(1, ThreadPool::blockCount(span, smallestBlock));
    std::vector<FieldTally> tallies(static_cast<std::size_t>(blocks));
    BlockProgress progress(this, qint64(span));

    ThreadPool::runBlocks(blocks, [&](int block) {
        const int from = first + int(qint64(span) * block / blocks);
        const int to = first + int(qint64(span) * (block + 1) / blocks);
        // Hidden header rows lie before the walk; the cursor starts at the first hidden row it
        // can meet, so every later hidden row is still left out.
        auto hidden = std::lower_bound(hiddenRows.begin(), hiddenRows.end(), from);
        CellSpanReader reader(data.container);
        FieldReader fields(data);
        FieldTally &tally = tallies[std::size_t(block)];
        int walked = 0;
        for (int row = from; row < to; ++row) {
            if (++walked == checkInterval) {
                if (!progress.advance(walked))
                    return;
                walked = 0;
            }
            while (hidden != hiddenRows.end() && *hidden < row)
                ++hidden;
            if (hidden != hiddenRows.end() && *hidden == row) {
                ++hidden;
                continue;
            }
            fields.add(data.readRawCellSpan(row, column, reader), tally);
        }
        progress.advance(walked);
    });

    FieldTally total;
    for (const FieldTally &tally : tallies)
        total.merge(tally);
    ColumnAnalysisResult result;
    result.index = position;
    result.title = title;
    result.fieldCount = total.fieldCount;
    result.nonEmptyCount = total.nonEmptyCount;
    result.emptyCount = total.emptyCount;
    result.minLength = total.nonEmptyCount > 0 ? total.minLength : 0;
    result.maxLength = total.maxLength;
    result.valueTypes = int(total.valueTypes);
    return result;
}
