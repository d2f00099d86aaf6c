#include "columntools/comparecolumnsworker.h"

#include "core/parallelsort.h"
#include "core/reportprogress.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int readReportRows = 512;
constexpr int indexReportValues = 1024;
constexpr std::uint64_t sortReportComparisons = 16384;

class CompareSortCanceledException : public std::exception
{
public:
    const char *what() const noexcept override
    {
        return "Compare columns operation cancelled by user";
    }
};

// A text and, unless it holds surrogates, its case folding unit by unit: ordering two folded
// texts by code unit is then exactly QString::compare with Qt::CaseInsensitive, which folds
// both texts again at every comparison. Texts with surrogates are compared the slow way.
struct SortEntry
{
    QString key;
    QString value;
    bool folded = false;
};

SortEntry sortEntry(QString &&value)
{
    SortEntry entry;
    const char16_t *units = reinterpret_cast<const char16_t *>(value.utf16());
    const qsizetype size = value.size();
    bool changes = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (QChar::isSurrogate(units[i])) {
            entry.value = std::move(value);
            return entry;
        }
        changes = changes || QChar::toCaseFolded(char32_t(units[i])) != units[i];
    }
    if (changes) {
        entry.key.resize(size);
        QChar *out = entry.key.data();
        for (qsizetype i = 0; i < size; ++i)
            out[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(units[i]))));
    } else {
        entry.key = value;
    }
    entry.value = std::move(value);
    entry.folded = true;
    return entry;
}

bool caseInsensitiveLess(const SortEntry &left, const SortEntry &right)
{
    if (left.folded && right.folded) {
        // Short texts, so an inlined unit by unit compare beats the library's vector one.
        const std::u16string_view l(reinterpret_cast<const char16_t *>(left.key.utf16()),
                                    std::size_t(left.key.size()));
        const std::u16string_view r(reinterpret_cast<const char16_t *>(right.key.utf16()),
                                    std::size_t(right.key.size()));
        return l < r;
    }
    return QString::compare(left.value, right.value, Qt::CaseInsensitive) < 0;
}

// The text first found for a normalised key, and the sides it was found in. One table for
// both sides: B's values are looked up once, where a table per side takes a second pass.
struct ShownValue
{
    QString text;
    bool inA = false;
    bool inB = false;
};
using DisplayTable = QHash<QString, ShownValue>;

// Indexes one side's values, reporting between from and to; false when cancelled.
bool indexValues(const Worker::ProgressCallback &progress, const QStringList &values,
                 const CompareColumnsConfig &config, bool sideA, DisplayTable &table, float from,
                 float span)
{
    const qsizetype n = values.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString &value = values.at(i);
        const QString key = config.normalized(value);
        if (!key.isEmpty()) {
            // One look-up: a shown text is never null, as its key is not empty.
            ShownValue &shown = table[key];
            if (shown.text.isNull())
                shown.text = config.trimWhitespace ? value.trimmed() : value;
            (sideA ? shown.inA : shown.inB) = true;
        }
        if ((i % indexReportValues == 0 || i == n - 1)
            && !reportProgress(progress,
                               from + span * float(i + 1) / float(std::max<qsizetype>(n, 1))))
            return false;
    }
    return true;
}

} // namespace

CompareColumnsWorker::CompareColumnsWorker(std::shared_ptr<bool> cancelFlag,
                                           std::shared_ptr<QMutex> cancelMutex)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), nullptr)
{ }

void CompareColumnsWorker::registerMetaTypes()
{
    qRegisterMetaType<CompareColumnsConfig>("CompareColumnsConfig");
    qRegisterMetaType<CompareColumnsResult>("CompareColumnsResult");
}

void CompareColumnsWorker::executeComparison(CompareColumnsConfig config, int requestId)
{
    startProgressTimer();
    const ProgressCallback progress = [this](float fraction) {
        if (isProgressDue() || fraction >= 1.0f)
            return updateProgress(fraction);
        return !isCanceled();
    };
    Q_EMIT finishedSignal(requestId, computeComparison(config, progress));
}

bool CompareColumnsWorker::readSourceValues(CompareColumnsConfig &config,
                                            const ProgressCallback &progress)
{
    for (bool isA : { true, false }) {
        CompareColumnSource &side = config.source(isA);
        side.values.clear();
        const float from = isA ? 0.0f : 0.5f;
        if (!readColumnValues(progress, side, side.values, from, from + 0.5f))
            return false;
    }
    return true;
}

bool CompareColumnsWorker::readColumnValues(const ProgressCallback &progress,
                                            const CompareColumnSource &side, QStringList &out,
                                            float from, float to)
{
    const TableData *data = side.tableData;
    if (!data && side.tableModel)
        data = &side.tableModel->tableData;
    if (!data || side.column < 0 || side.column >= data->getVisibleColCount())
        return true;
    const int end = data->getVisibleRowCount();
    const int start = std::max(side.headerRows, 0);
    if (start >= end)
        return reportProgress(progress, to);

    out.reserve(out.size() + (end - start));
    const int rawCol = data->getRawColIndex(side.column);
    CellSpanReader reader(data->container);
    QString text;
    for (int row = start; row < end; ++row) {
        data->decodeBytesInto(data->readRawCellSpan(data->getRawRowIndex(row), rawCol, reader),
                              text);
        out.append(text);
        const int k = row - start;
        if ((k % readReportRows == 0 || row == end - 1)
            && !reportProgress(progress, from + (to - from) * float(k + 1) / float(end - start)))
            return false;
    }
    return true;
}

CompareColumnsResult CompareColumnsWorker::computeComparison(const CompareColumnsConfig &config,
                                                             const ProgressCallback &progress)
{
    CompareColumnsResult result;
    if (progress && !progress(0.0f)) {
        result.canceled = true;
        return result;
    }
    const CompareColumnSource &a = config.sourceA;
    const CompareColumnSource &b = config.sourceB;
    if (!a.hasTable())
        result.message = QCoreApplication::translate("QObject", "No file selected for column A.");
    else if (a.column < 0)
        result.message = QCoreApplication::translate("QObject", "No column selected for A.");
    else if (!b.hasTable())
        result.message = QCoreApplication::translate("QObject", "No file selected for column B.");
    else if (b.column < 0)
        result.message = QCoreApplication::translate("QObject", "No column selected for B.");
    if (!result.message.isEmpty())
        return result;

    // The columns were read before the request left the GUI thread; what is left of the
    // reading phases is their cancel checks.
    if (!reportProgress(progress, 0.4f) || !reportProgress(progress, 0.8f)) {
        result.canceled = true;
        return result;
    }
    DisplayTable shown;
    shown.reserve(a.values.size() + b.values.size());
    if (!indexValues(progress, a.values, config, true, shown, 0.8f, 0.12f)
        || !indexValues(progress, b.values, config, false, shown, 0.92f, 0.04f)
        || !reportProgress(progress, 0.96f)) {
        result.canceled = true;
        return result;
    }

    qsizetype onlyA = 0;
    qsizetype both = 0;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        onlyA += it->inA && !it->inB;
        both += it->inA && it->inB;
    }
    result.aOnly.reserve(onlyA);
    result.inBoth.reserve(both);
    result.bOnly.reserve(shown.size() - onlyA - both);
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        QStringList &list = !it->inB ? result.aOnly : it->inA ? result.inBoth : result.bOnly;
        list.append(std::move(it->text));
    }
    shown.clear();
    result.canceled = !sortWithProgress(progress, result.aOnly, 0.96f, 0.98f)
        || !sortWithProgress(progress, result.inBoth, 0.98f, 0.99f)
        || !sortWithProgress(progress, result.bOnly, 0.99f, 1.0f);
    return result;
}

bool CompareColumnsWorker::sortWithProgress(const ProgressCallback &progress, QStringList &list,
                                            float from, float to)
{
    const qsizetype n = list.size();
    if (n < 2)
        return reportProgress(progress, to);
    const double nd = double(n);
    const auto estimate = std::uint64_t(std::max(1.0, nd * 1.4 * std::log2(nd + 1.0)));
    std::vector<SortEntry> entries;
    entries.reserve(std::size_t(n));
    for (QString &value : list)
        entries.push_back(sortEntry(std::move(value)));
    // The runs are sorted and merged on the pool. Only the calling thread reports, as the
    // callback is the caller's; the others stop once it has seen a cancel.
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<std::uint64_t> count { 0 };
    std::atomic<bool> stop { false };
    const auto less = [&](const SortEntry &left, const SortEntry &right) {
        // Counted per thread, so the threads do not contend for one counter at every call.
        thread_local std::uint64_t threadCalls = 0;
        if (++threadCalls % sortReportComparisons == 0) {
            const std::uint64_t calls
                = count.fetch_add(sortReportComparisons, std::memory_order_relaxed)
                + sortReportComparisons;
            if (stop.load(std::memory_order_relaxed))
                throw CompareSortCanceledException();
            if (progress && std::this_thread::get_id() == caller) {
                const double done = std::min(1.0, double(calls) / double(estimate));
                if (!reportProgress(progress, from + (to - from) * float(done))) {
                    stop.store(true, std::memory_order_relaxed);
                    throw CompareSortCanceledException();
                }
            }
        }
        return caseInsensitiveLess(left, right);
    };
    bool sorted = true;
    try {
        ParallelSort::stableSort(entries, 0, less);
    } catch (const CompareSortCanceledException &) {
        sorted = false;
    }
    for (qsizetype i = 0; i < n; ++i)
        list[i] = std::move(entries[std::size_t(i)].value);
    return sorted && reportProgress(progress, to);
}
