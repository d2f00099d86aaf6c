// Sort, find and column filters: a generated CSV (id, an integer below 10^9, a decimal with two
// places, an eight-letter lower-case word; fixed seed) is loaded in Edit mode through a table
// model, then (1) a row sort by the integer column (sort job plus reorder), (2) a row sort by
// the word column (text keys), (3) a find-all of "qz" and (4) a replace-all of "qz" by "QZ"
// run as asynchronous jobs of its table document, and the model applies (5) one column filter
// "< 100000000" on the integer column, which hides about 90 % of the rows: the filter job on
// the model's worker, then the hidden list handed to the document, and (6) a regular
// expression filter "#^q" on the word column in its place; then (7) the replacements are
// written into the table, as accepting them leaves it, and both filters run again on the
// edited table, whose every cell read passes the store of edited cells; last (8) the
// violation list of the integer filter over every row, the filters taken off. The first
// integer filter keeps the numbers it read of its column (in Edit mode), so that (5b) the same
// filter again and (5c) a row sort job by the integer column after it read them instead of
// the cells; the first filter's figure is the cold one, and the sort job runs cold as well,
// on the same table, once the numbers are dropped.
// Usage: bench_find_filter_sort [--rows N] [--threads N] [--repeat N]
// (10,000,000 rows and every core by default; --threads 1 gives the one-thread figures;
// --repeat runs (5) and (6) N times in a row, for figures on a machine that others share)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "core/utilities_fileparams.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/readonlydatacontainer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using BenchSupport::mib;
using BenchSupport::nextRandom;

constexpr qint64 defaultRows = 10000000;
constexpr quint64 seed = 20261221;

bool generate(const QString &path, qint64 rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    quint64 state = seed;
    std::string block;
    block.reserve(1 << 22);
    char line[96];
    for (qint64 r = 0; r < rows; ++r) {
        const quint64 integer = nextRandom(state) % 1000000000ull;
        const quint64 cents = nextRandom(state) % 10000000ull;
        char word[9];
        quint64 letters = nextRandom(state);
        for (int i = 0; i < 8; ++i) {
            word[i] = char('a' + letters % 26);
            letters /= 26;
        }
        word[8] = 0;
        const int n = std::snprintf(
            line, sizeof line, "%lld,%llu,%llu.%02llu,%s\n", static_cast<long long>(r),
            static_cast<unsigned long long>(integer), static_cast<unsigned long long>(cents / 100),
            static_cast<unsigned long long>(cents % 100), word);
        block.append(line, std::size_t(n));
        if (block.size() >= (1u << 22)) {
            if (file.write(block.data(), qint64(block.size())) != qint64(block.size()))
                return false;
            block.clear();
        }
    }
    return file.write(block.data(), qint64(block.size())) == qint64(block.size());
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 rows = defaultRows;
    QStringList args = QCoreApplication::arguments().mid(1);
    int repeats = 1;
    const qsizetype repeatAt = args.indexOf(QStringLiteral("--repeat"));
    if (repeatAt >= 0) {
        repeats = repeatAt + 1 < args.size() ? args[repeatAt + 1].toInt() : 0;
        args.remove(repeatAt, std::min<qsizetype>(2, args.size() - repeatAt));
    }
    FileHandlingModeType mode = EDIT;
    const char *modeName = "Edit";
    const qsizetype modeAt = args.indexOf(QStringLiteral("--mode"));
    if (modeAt >= 0) {
        const QString name = modeAt + 1 < args.size() ? args[modeAt + 1] : QString();
        if (!Utilities::commandLineFileHandlingMode(name, mode))
            mode = NO_FILE_HANDLING_MODE;
        modeName = mode == STREAM_EDIT ? "Stream Edit" : mode == READ_ONLY ? "Read-Only" : "Edit";
        args.remove(modeAt, std::min<qsizetype>(2, args.size() - modeAt));
    }
    if (repeats < 1 || mode == NO_FILE_HANDLING_MODE) {
        std::fprintf(stderr,
                     "usage: bench_find_filter_sort [--rows N] [--threads N] [--repeat N] "
                     "[--mode edit|stream|readonly]\n");
        return 2;
    }
    if (!BenchSupport::startWithRowsAndThreads(args, 2000000000, "bench_find_filter_sort", rows))
        return 2;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.csv"));
    QElapsedTimer timer;
    timer.start();
    if (!dir.isValid() || !generate(path, rows)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("rows %lld, file %.1f MiB, generated in %.2f s\n", static_cast<long long>(rows),
                mib(double(QFileInfo(path).size())), seconds(timer));

    TableModel model(false);
    TableData &data = model.tableData;
    timer.restart();
    model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    if (data.loadResult != TableData::LoadResult::Ok || data.getDataRowCount() != rows) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(data.loadError));
        return 1;
    }
    std::printf("load (%s mode): %.2f s, peak %.1f MiB\n", modeName, seconds(timer),
                mib(double(BenchSupport::peakResidentBytes())));

    timer.restart();
    std::vector<int> permutation;
    const bool sorted
        = data.getSortIndexes(permutation, 1, Axis::Row, SortType::Ascending, 0, MDY, true);
    const double sortIndexSeconds = seconds(timer);
    if (!sorted) {
        std::fprintf(stderr, "sort job failed\n");
        return 1;
    }
    data.sortRows(permutation);
    const double sortSeconds = seconds(timer);
    // Whether the first rows are in the order of the integer column.
    const auto integerOrdered = [&] {
        bool ascending = true;
        for (int r = 1; r < 1000 && r < data.getDataRowCount(); ++r)
            ascending = ascending
                && data.getRawCellData(r - 1, 1).toString().toLongLong()
                    <= data.getRawCellData(r, 1).toString().toLongLong();
        return ascending;
    };
    bool ordered = integerOrdered();
    std::printf("row sort by the integer column: %.2f s (sort job %.2f s, reorder %.2f s)%s\n",
                sortSeconds, sortIndexSeconds, sortSeconds - sortIndexSeconds,
                ordered ? "" : " NOT ORDERED");
    std::printf("peak after sort: %.1f MiB\n", mib(double(BenchSupport::peakResidentBytes())));

    // The word sort runs on the integer-sorted table, whose rows lie all over the buffer.
    timer.restart();
    if (!data.getSortIndexes(permutation, 3, Axis::Row, SortType::Ascending, 0, MDY, true)) {
        std::fprintf(stderr, "word sort job failed\n");
        return 1;
    }
    const double wordIndexSeconds = seconds(timer);
    data.sortRows(permutation);
    const double wordSeconds = seconds(timer);
    for (int r = 1; r < 1000 && r < data.getDataRowCount(); ++r)
        ordered = ordered
            && data.getRawCellData(r - 1, 3).toString() <= data.getRawCellData(r, 3).toString();
    std::printf("row sort by the word column: %.2f s (sort job %.2f s, reorder %.2f s)%s\n",
                wordSeconds, wordIndexSeconds, wordSeconds - wordIndexSeconds,
                ordered ? "" : " NOT ORDERED");

    FindReplaceQuery query;
    query.mode = 0;
    query.findText = QStringLiteral("qz");
    timer.restart();
    const FoundCells found = data.findAll(query);
    std::printf("findAll \"qz\": %.2f s, %lld matching cells (%.2f %% of the rows)\n",
                seconds(timer), static_cast<long long>(found.size()),
                100.0 * double(found.size()) / double(rows));
    std::printf("peak after find: %.1f MiB\n", mib(double(BenchSupport::peakResidentBytes())));

    query.replaceText = QStringLiteral("QZ");
    timer.restart();
    const RangeVector replaced = data.replaceAll(query);
    std::printf("replaceAll \"qz\" by \"QZ\": %.2f s, %lld cells\n", seconds(timer),
                static_cast<long long>(replaced.size()));

    // The job's end is taken on the worker thread, so that the wall time splits into the job
    // and the application of its rows as hidden rows.
    std::atomic<qint64> jobEnd { -1 };
    QObject::connect(
        model.worker, &TableModelWorker::applyColumnFiltersFinishedSignal, model.worker,
        [&](bool) { jobEnd.store(timer.nsecsElapsed()); }, Qt::DirectConnection);
    // Applies one column filter in place of the ones before; false when it failed.
    const auto applyFilter = [&](int col, const QString &pattern, const char *column) {
        FilterData filter;
        filter.kind = FilterData::Pattern;
        filter.location = Range(col, RangeType::Column, 0);
        filter.pattern = pattern;
        filter.compile();
        jobEnd.store(-1);
        timer.restart();
        model.applyFilters({ filter }, {}, {}, true);
        const double filterSeconds = seconds(timer);
        // The model's own hand-over was connected first and may finish before the worker
        // thread gets to the stamp, which would then land in the next filter's timing.
        QDeadlineTimer stampDue(1000);
        while (jobEnd.load() < 0 && !stampDue.hasExpired())
            QThread::yieldCurrentThread();
        const double jobSeconds = double(jobEnd.load()) / 1e9;
        const qint64 hidden = qint64(data.hiddenRows.size());
        const bool filtered = !model.isCellOperationCanceled() && jobEnd.load() >= 0
            && hidden == qint64(model.filteredOutRows().size()) && hidden > 0;
        std::printf("applyFilters \"%s\" on the %s column: %.3f s (filter job %.3f s, "
                    "hidden-list application %.3f s), %lld hidden rows (%.2f %% of the rows)%s\n",
                    qPrintable(pattern), column, filterSeconds, jobSeconds,
                    filterSeconds - jobSeconds, static_cast<long long>(hidden),
                    100.0 * double(hidden) / double(rows), filtered ? "" : " FILTER FAILED");
        return filtered;
    };
    bool filtered = true;
    bool regexFiltered = true;
    for (int run = 0; run < repeats; ++run) {
        filtered = applyFilter(1, QStringLiteral("< 100000000"), "integer") && filtered;
        filtered = applyFilter(1, QStringLiteral("< 100000000"), "integer (second, numbers kept)")
            && filtered;
        // The same sort job cold, its table unchanged, once the kept numbers are dropped.
        timer.restart();
        const bool resorted
            = data.getSortIndexes(permutation, 1, Axis::Row, SortType::Ascending, 0, MDY, true);
        const double resortIndexSeconds = seconds(timer);
        std::vector<int> coldPermutation;
        if (auto *store = dynamic_cast<EditableDataContainer *>(data.container))
            ParsedNumberCache::shared().drop(store->resetCount());
        else if (auto *readOnly = dynamic_cast<ReadOnlyDataContainer *>(data.container))
            ParsedNumberCache::shared().drop(readOnly->contents);
        timer.restart();
        const bool coldSorted
            = data.getSortIndexes(coldPermutation, 1, Axis::Row, SortType::Ascending, 0, MDY, true);
        const double coldIndexSeconds = seconds(timer);
        timer.restart();
        if (resorted)
            data.sortRows(permutation);
        const double reorderSeconds = seconds(timer);
        const bool reordered
            = resorted && coldSorted && coldPermutation == permutation && integerOrdered();
        std::printf("row sort by the integer column after the filter: sort job %.2f s with the "
                    "numbers kept, %.2f s without; reorder %.2f s%s\n",
                    resortIndexSeconds, coldIndexSeconds, reorderSeconds,
                    reordered ? "" : " NOT ORDERED OR NOT THE SAME");
        ordered = ordered && reordered;
        regexFiltered = applyFilter(3, QStringLiteral("#^q"), "word") && regexFiltered;
    }

    // A read-only table takes no replacements.
    timer.restart();
    qint64 written = 0;
    const qint64 toWrite = mode == READ_ONLY ? 0 : qint64(replaced.size());
    for (qint64 k = 0; k < toWrite; ++k) {
        const Range &found = replaced[std::size_t(k)];
        written
            += data.setRawCellData(found.startRow, found.startCol, found.value.toString()) ? 1 : 0;
    }
    std::printf("writing the %lld replacements: %.2f s%s\n", static_cast<long long>(written),
                seconds(timer), written == toWrite ? "" : " WRITE FAILED");
    // The numbers were dropped for the cold sort, so the first of these reads them again.
    const bool editedFiltered
        = applyFilter(1, QStringLiteral("< 100000000"), "integer (edited table)")
        && applyFilter(1, QStringLiteral("< 100000000"), "integer (edited table, numbers kept)")
        && applyFilter(3, QStringLiteral("#^q"), "word (edited table)");

    // The violation list tests every shown row, so the filters go first.
    model.applyFilters({}, {}, {}, true);
    FilterData violated;
    violated.kind = FilterData::Pattern;
    violated.location = Range(1, RangeType::Column, 0);
    violated.pattern = QStringLiteral("< 100000000");
    violated.compile();
    model.filters = { violated };
    timer.restart();
    model.updateFilterViolationList(true);
    const qint64 violations
        = model.filters.empty() ? -1 : qint64(model.filters[0].hiddenRows.size());
    const bool listed = !model.isCellOperationCanceled() && violations > 0;
    std::printf("updateFilterViolationList \"< 100000000\" on the integer column: %.2f s, %lld "
                "violating rows%s\n",
                seconds(timer), static_cast<long long>(violations), listed ? "" : " LIST FAILED");
    std::printf("peak resident memory: %.1f MiB\n", mib(double(BenchSupport::peakResidentBytes())));
    return ordered && filtered && regexFiltered && editedFiltered && listed && written == toWrite
        ? 0
        : 1;
}
