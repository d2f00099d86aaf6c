// The model's column filters, violation lists, analysis jobs and status-bar statistics on one
// thread and on several: the same rows and the same statistics text on random tables with
// quoted, empty and edited cells, hidden rows and columns, header rows and transposition.

#include "core/exactsum.h"
#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "support/modeljobs.h"
#include "support/randomtable.h"
#include "support/tabledatafixture.h"
#include "support/threadcounts.h"
#include "table/document/filterevaluation.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <memory>
#include <random>

namespace {

using ModelJobs::columnFilter;

QString joined(const std::vector<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u' ');
}

// Every job's result, one entry per job.
QStringList runJobs(TableModel &model)
{
    QStringList out;
    const QStringList patterns
        = { QStringLiteral("<5"), QStringLiteral(">=-3.5"), QStringLiteral("<=1,500"),
            QStringLiteral("apple"), QStringLiteral("*qz*"), QStringLiteral("#^[a-c]"),
            QStringLiteral("!<0"), QStringLiteral("<123456789012345678"),
            QStringLiteral("x* | 00*"),
            // Anchored literals are decided on the cells' bytes.
            QStringLiteral("#^a"), QStringLiteral("#^qz"), QStringLiteral("#^say \""),
            QStringLiteral("#^x1"), QStringLiteral("#^"), QStringLiteral("/r ^A") };
    // Rows the filter leaves alone, out of order as a violation list may hold them, some of
    // them past the first stretches of rows of a large table.
    const std::vector<int> exempt { 40, 4, 9100, 17, 2, 4163 };
    const int cols = std::min(5, model.getDataColCount());
    std::vector<FilterData> filters;
    for (int col = 0; col < cols; ++col) {
        for (const QString &pattern : patterns) {
            std::vector<FilterData> one { columnFilter(col, pattern) };
            one.front().hiddenRows = exempt;
            const std::vector<int> userRows { 2, 9, 4100, 8191 };
            const std::vector<int> noCols;
            std::vector<int> rejected;
            TableModelWorker worker;
            QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
            worker.applyColumnFilters(&rejected, &one, &model, &userRows, &noCols);
            // The rows the filter rejects when each cell is read as its text.
            std::vector<int> expected;
            for (int r = std::max(0, model.numHeaderRows); r < model.getDataRowCount(); ++r) {
                if (std::find(userRows.begin(), userRows.end(), r) == userRows.end()
                    && std::find(exempt.begin(), exempt.end(), r) == exempt.end()
                    && !FilterEvaluation::filterAcceptsText(one.front(),
                                                            model.tableData.rawCellText(r, col)))
                    expected.push_back(r);
            }
            out << QStringLiteral("filter %1 %2 %3: %4%5")
                       .arg(col)
                       .arg(pattern)
                       .arg(finished.count() == 1 && finished.at(0).at(0).toBool())
                       .arg(joined(rejected),
                            rejected == expected ? QString()
                                                 : QStringLiteral(" NOT AS READ AS TEXT"));
            filters.push_back(columnFilter(col, pattern));
        }
    }
    TableModelWorker worker;
    worker.updateFilterViolationList(&filters, &model);
    const TableData &data = model.tableData;
    for (const FilterData &filter : filters) {
        // The shown rows whose cell, read as its text, the filter refuses.
        std::vector<int> expected;
        for (int i = 0; i < data.getVisibleRowCount(); ++i) {
            const int r = data.getRawRowIndex(i);
            if (!FilterEvaluation::filterAcceptsText(filter,
                                                     data.rawCellText(r, filter.location.startCol)))
                expected.push_back(r);
        }
        out << QStringLiteral("violations %1 %2: %3%4")
                   .arg(filter.location.startCol)
                   .arg(filter.pattern, joined(filter.hiddenRows),
                        filter.hiddenRows == expected ? QString()
                                                      : QStringLiteral(" NOT AS READ AS TEXT"));
    }

    for (int col = 0; col < cols; ++col) {
        worker.isColumnAllNumbers(col, &model);
        out << QStringLiteral("all numbers %1: %2").arg(col).arg(worker.allNumbers);
    }
    // The shown rows below the header where a cell of the columns, read as its text, differs
    // from the cell above, after the first row and before the end; the sorted column alone has
    // runs of equal cells.
    const int shownRows = data.getVisibleRowCount();
    const int firstEdge = std::clamp(model.visibleHeaderRows, 0, shownRows);
    const auto shownText = [&data](int row, int col) {
        return data.rawCellText(data.getRawRowIndex(row), data.getRawColIndex(col));
    };
    const std::vector<std::vector<int>> edgeColumnLists { { 0, 1, 2, 3, 4 }, { 3 } };
    for (const std::vector<int> &edgeCols : edgeColumnLists) {
        worker.getEdgeIndexesOfSortedColumns(edgeCols, true, &model);
        std::vector<int> edges { firstEdge };
        for (int r = firstEdge + 1; r < shownRows; ++r) {
            if (std::any_of(edgeCols.begin(), edgeCols.end(),
                            [&](int c) { return shownText(r, c) != shownText(r - 1, c); }))
                edges.push_back(r);
        }
        edges.push_back(data.getDataRowCount());
        out << QStringLiteral("edges of %1: %2%3")
                   .arg(joined(edgeCols), joined(worker.edgeIndexes),
                        worker.edgeIndexes == edges ? QString()
                                                    : QStringLiteral(" NOT AS READ AS TEXT"));
    }
    for (const IndexMaskType mask : { IndexMaskType::All, IndexMaskType::AllButHidden }) {
        std::vector<int> duplicates;
        std::vector<int> listed;
        worker.getDuplicateRowsOrColumns(&duplicates, true, int(mask), &listed, &model);
        out << QStringLiteral("duplicate rows %1: %2").arg(int(mask)).arg(joined(duplicates));
    }

    StatusBarStatsParams params = ModelJobs::statusBarStats(model, {});
    Range all(0, 0, params.visibleRowCount - 1, params.visibleColCount - 1, 1);
    all.type = RangeType::Block;
    Range lower(params.visibleRowCount / 2, 1, params.visibleRowCount - 1, 2, 1);
    lower.type = RangeType::Block;
    for (const RangeVector &selection : { RangeVector { all }, RangeVector { lower } }) {
        params.setSelection(selection);
        QSignalSpy spy(&worker, &TableModelWorker::statusBarStatsFinishedSignal);
        worker.computeStatusBarStats(params);
        if (spy.count() != 1) {
            out << QStringLiteral("stats: none");
            continue;
        }
        const auto result = spy.at(0).at(0).value<StatusBarStatsResult>();
        // The sum as the status bar writes it.
        out << QStringLiteral("stats: %1 in %2")
                   .arg(Utilities::doubleToLocaleString(result.sum, true, u'.', u','))
                   .arg(result.count);
    }
    return out;
}

} // namespace

class TestParallelFiltersStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void sameOnEveryThreadCount_data();
    void sameOnEveryThreadCount();
    void sameAsInMemory_data();
    void sameAsInMemory();
    void numberFilterOverAwkwardBytes_data();
    void numberFilterOverAwkwardBytes();
    void statisticsIgnoreRowOrder_data();
    void statisticsIgnoreRowOrder();
};

void TestParallelFiltersStats::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

using Change = std::function<void(TableModel &)>;
Q_DECLARE_METATYPE(Change)

void TestParallelFiltersStats::sameOnEveryThreadCount_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("mode");
    const Change none = [](TableModel &) {};
    const Change header = [](TableModel &model) { model.setNumHeaderRows(2); };
    const Change edited = [](TableModel &model) {
        model.tableData.setCellData(3, 0, QStringLiteral("4"));
        model.tableData.setCellData(7, 1, QStringLiteral("qz 2,5"));
        model.tableData.insertRows(12, 2);
        model.tableData.setCellData(12, 0, QStringLiteral("-7.25"));
    };
    const Change hidden = [](TableModel &model) {
        model.tableData.hiddenRows = { 1, 3, 50, 51, 52 };
        model.tableData.hiddenCols = { 0 };
    };
    const Change transposed = [](TableModel &model) { model.tableData.toggleTranspose(); };
    const Change sorted = [](TableModel &model) {
        std::vector<int> permutation;
        model.tableData.getSortIndexes(permutation, 3, Axis::Row, SortType::Ascending, 0, MDY,
                                       true);
        model.tableData.sortRows(permutation);
        model.setNumHeaderRows(1);
    };
    // Rows added after the sort are stored behind the loaded ones, removed ones stay stored;
    // edited cells begin with what an anchored literal looks for, or with U+FEFF, which the
    // bytes' own tests must leave to the text.
    const Change reshaped = [sorted](TableModel &model) {
        sorted(model);
        TableData &data = model.tableData;
        data.insertRows(30, 3);
        data.insertRows(data.getDataRowCount(), 2);
        data.removeRows(100, 40);
        const QStringList texts
            = { QStringLiteral("\uFEFFqz"), QStringLiteral("qz\u00e9"), QStringLiteral("a"),
                QStringLiteral("\uFEFF12"), QStringLiteral("ap\"ple"),  QStringLiteral("x10") };
        for (int i = 0; i < texts.size(); ++i) {
            data.setCellData(30 + i, i % 4, texts[i]);
            data.setCellData(data.getDataRowCount() - 1 - i, (i + 1) % 4, texts[i]);
        }
    };
    // Far more rows stored than shown: the rows are read in their own order.
    const Change mostRemoved = [sorted](TableModel &model) {
        sorted(model);
        model.tableData.removeRows(10, model.tableData.getDataRowCount() - 120);
    };
    QTest::newRow("seed 21, as loaded") << 21u << 400 << none << int(EDIT);
    QTest::newRow("seed 22, two header rows") << 22u << 300 << header << int(EDIT);
    QTest::newRow("seed 23, edited and inserted cells") << 23u << 300 << edited << int(EDIT);
    QTest::newRow("seed 24, hidden rows and a hidden column") << 24u << 300 << hidden << int(EDIT);
    QTest::newRow("seed 25, transposed") << 25u << 40 << transposed << int(EDIT);
    QTest::newRow("seed 26, rows out of storage order") << 26u << 400 << sorted << int(EDIT);
    QTest::newRow("seed 27, sorted, rows added and removed, cells edited")
        << 27u << 400 << reshaped << int(EDIT);
    QTest::newRow("seed 28, sorted, most rows removed") << 28u << 1500 << mostRemoved << int(EDIT);
    // The rejected rows are gathered from the storage rows' verdicts a word of 64 rows at a
    // time, in stretches of thousands: a count that fills neither.
    QTest::newRow("seed 31, sorted, rows over several stretches")
        << 31u << 9301 << sorted << int(EDIT);
    // A storage that reads its cells from its file, sorted: its jobs read it in storage
    // order through the read-ahead window.
    QTest::newRow("seed 29, Stream Edit, sorted, cells edited")
        << 29u << 400 << reshaped << int(STREAM_EDIT);
    QTest::newRow("seed 30, Read-Only, sorted") << 30u << 400 << sorted << int(READ_ONLY);
}

void TestParallelFiltersStats::sameOnEveryThreadCount()
{
    QFETCH(quint32, seed);
    QFETCH(int, rows);
    QFETCH(Change, change);
    QFETCH(int, mode);
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("random.csv"),
                        RandomTable::toCsv(RandomTable::randomCells(seed, rows), seed));
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, FileHandlingModeType(mode), QStringLiteral(","),
                   QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    QCOMPARE(model.tableData.getDataRowCount(true), rows);
    change(model);

    ThreadPool::setThreadLimit(1);
    for (const QString &entry : runJobs(model))
        QVERIFY2(!entry.contains(QLatin1String("NOT AS READ AS TEXT")), qPrintable(entry));
    compareOneAndSeveralThreads([&] { return runJobs(model); });
}

void TestParallelFiltersStats::sameAsInMemory_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("sort");
    QTest::addColumn<int>("mode");
    QTest::newRow("seed 41, Read-Only, as loaded") << 41u << false << int(READ_ONLY);
    QTest::newRow("seed 42, Read-Only, sorted") << 42u << true << int(READ_ONLY);
    QTest::newRow("seed 43, Stream Edit, sorted") << 43u << true << int(STREAM_EDIT);
}

// The storages that read their cells from their file give every filter, violation list and
// statistic the results of the in-memory storage of the same file.
void TestParallelFiltersStats::sameAsInMemory()
{
    QFETCH(quint32, seed);
    QFETCH(bool, sort);
    QFETCH(int, mode);
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("random.csv"),
                        RandomTable::toCsv(RandomTable::randomCells(seed, 600), seed));
    QVERIFY(!path.isEmpty());
    const auto load = [&](TableModel &model, int as) {
        model.loadFile(path, false, FileHandlingModeType(as), QStringLiteral(","),
                       QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
        if (!sort)
            return;
        std::vector<int> permutation;
        model.tableData.getSortIndexes(permutation, 2, Axis::Row, SortType::Descending, 0, MDY,
                                       true);
        model.tableData.sortRows(permutation);
    };
    TableModel memory(true);
    load(memory, EDIT);
    TableModel file(true);
    load(file, mode);
    QCOMPARE(file.tableData.getDataRowCount(true), memory.tableData.getDataRowCount(true));
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(29);
    const QStringList expected = runJobs(memory);
    const QStringList got = runJobs(file);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i) == expected.at(i), qPrintable(got.at(i).left(200)));
}

namespace {

// Rows of an id, a number cell and a word, the number cells drawn from awkward ones; lead
// prefixes a row now and then (a quoted cell holding the delimiter or a line break, a long
// cell that carries a row over the blocks a walk reads), and some rows end before the
// number. Rows end with lineEnd.
QByteArray awkwardCsv(quint32 seed, int rows, const QList<QByteArray> &leads,
                      const QByteArray &lineEnd, bool shortRows)
{
    const char *numbers[] = { "4",
                              "-3",
                              "+5",
                              " 12",
                              "12 ",
                              "007",
                              "0.5",
                              "-0",
                              "1e3",
                              "99999999",
                              "100000000",
                              "123456789012345",
                              "1234567890123456",
                              "99999999999999999999",
                              "1e400",
                              "-1e400",
                              "\"42\"",
                              "\"-7\"",
                              "",
                              "x1",
                              "1,000",
                              "0x10",
                              "4.",
                              ".5",
                              "--1",
                              "1e",
                              "9007199254740993" };
    std::mt19937 random(seed);
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        const QByteArray lead = leads.isEmpty() || random() % 3 != 0
            ? QByteArray::number(r)
            : leads.at(int(random() % leads.size()));
        csv += lead;
        if (shortRows && random() % 11 == 0) {
            csv += lineEnd;
            continue;
        }
        csv += ',';
        csv += numbers[random() % std::size(numbers)];
        csv += ",w";
        csv += QByteArray::number(quint32(random() % 1000));
        csv += lineEnd;
    }
    return csv;
}

} // namespace

void TestParallelFiltersStats::numberFilterOverAwkwardBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QList<QByteArray> none;
    const QList<QByteArray> quoted { "\"a,b\"", "\"two\nlines\"", "\"say \"\"1\"\"\"", "\"\r\n\"",
                                     "\"\"" };
    const QList<QByteArray> longCells { QByteArray(70, 'L'), QByteArray(130, 'M'),
                                        QByteArray(63, 'k') };
    QTest::newRow("plain rows") << awkwardCsv(61, 900, none, "\n", false) << int(UTF8);
    QTest::newRow("quoted cells before the number")
        << awkwardCsv(62, 900, quoted, "\n", false) << int(UTF8);
    QTest::newRow("CR LF rows") << awkwardCsv(63, 900, none, "\r\n", false) << int(UTF8);
    QTest::newRow("CR LF rows, quoted cells")
        << awkwardCsv(64, 900, quoted, "\r\n", false) << int(UTF8);
    QTest::newRow("rows shorter than the column")
        << awkwardCsv(65, 900, none, "\n", true) << int(UTF8);
    QTest::newRow("long cells carry rows over the reads")
        << awkwardCsv(66, 900, longCells, "\n", true) << int(UTF8);
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBF") + awkwardCsv(67, 900, quoted, "\n", true) << int(UTF8);
    const QByteArray utf8 = awkwardCsv(68, 900, quoted, "\r\n", true);
    const QString text = QString::fromUtf8(utf8);
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16") << utf16 << int(UTF16LE);
    QByteArray lastRowUnended = awkwardCsv(69, 700, none, "\n", false);
    lastRowUnended += "700,99";
    QTest::newRow("last row without its line end") << lastRowUnended << int(UTF8);
}

// The column walks of every storage, which read a column's cells from blocks of the loaded
// bytes or the file, reject what each cell read alone as its text is rejected for, on the
// walk that reads the numbers and on the one that takes them kept, on one thread and cut
// into blocks on several.
void TestParallelFiltersStats::numberFilterOverAwkwardBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("awkward.csv"), bytes);
    QVERIFY(!path.isEmpty());
    const QStringList patterns { QStringLiteral("<5"),
                                 QStringLiteral(">=-3.5"),
                                 QStringLiteral("<100000000"),
                                 QStringLiteral("!<0"),
                                 QStringLiteral("<123456789012345678"),
                                 QStringLiteral("#^0") };
    QStringList first;
    for (const int mode : { int(EDIT), int(STREAM_EDIT), int(READ_ONLY) }) {
        TableModel model(true);
        model.loadFile(path, false, FileHandlingModeType(mode), QStringLiteral(","),
                       QStringLiteral(","), EncodingType(encoding), RFC_4180, INT_MAX);
        QCOMPARE(model.tableData.loadResult, TableData::LoadResult::Ok);
        QVERIFY(model.getDataRowCount() > 600);
        QStringList results;
        for (const int threads : { 1, 4 }) {
            ThreadPool::setThreadLimit(threads);
            ThreadPool::setSmallestBlock(threads == 1 ? 0 : 3);
            for (const QString &pattern : patterns) {
                std::vector<int> expected;
                const FilterData filter = columnFilter(1, pattern);
                for (int r = 0; r < model.getDataRowCount(); ++r) {
                    if (!FilterEvaluation::filterAcceptsText(filter,
                                                             model.tableData.rawCellText(r, 1)))
                        expected.push_back(r);
                }
                // The first run reads the cells, the second the numbers it kept.
                for (int run = 0; run < 2; ++run) {
                    std::vector<FilterData> one { filter };
                    const std::vector<int> none;
                    std::vector<int> rejected;
                    TableModelWorker worker;
                    QSignalSpy finished(&worker,
                                        &TableModelWorker::applyColumnFiltersFinishedSignal);
                    worker.applyColumnFilters(&rejected, &one, &model, &none, &none);
                    QCOMPARE(finished.count(), 1);
                    const QByteArray where = "mode " + QByteArray::number(mode) + ", "
                        + QByteArray::number(threads) + " threads, run " + QByteArray::number(run)
                        + ", " + pattern.toUtf8();
                    QVERIFY2(rejected == expected, where.constData());
                    results << joined(rejected);
                }
            }
        }
        if (first.isEmpty())
            first = results;
        else
            QVERIFY2(results == first, qPrintable(QString::number(mode)));
    }
}

namespace {

// A sort key, numbers of widely apart magnitudes whose rounded sum would change with the order
// they are added in, and a column of mixed numbers and words.
QByteArray magnitudesCsv(quint32 seed, int rows)
{
    const char *values[] = { "1e16",       "1",      "-1e16",   "0.1",     "-0.3",
                             "123456.789", "-7e15",  "3.3e-5",  "\"2,5\"", "abc",
                             "",           "1e-300", "-2.5e15", "0.7",     "9007199254740993" };
    const char *mixed[] = { "x", "4", "", "$3", "-1.25", "qz 2", "1,000", "7e3" };
    std::mt19937 random(seed);
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        csv += QByteArray::number(quint32(random() % 1000000)) + ',';
        csv += values[random() % std::size(values)];
        csv += ',';
        csv += mixed[random() % std::size(mixed)];
        csv += '\n';
    }
    return csv;
}

// The job's sum, bit for bit, and count over selection.
QString jobStatistics(TableModel &model, const RangeVector &selection)
{
    TableModelWorker worker;
    QSignalSpy spy(&worker, &TableModelWorker::statusBarStatsFinishedSignal);
    worker.computeStatusBarStats(ModelJobs::statusBarStats(model, selection));
    if (spy.count() != 1)
        return QStringLiteral("none");
    const auto result = spy.at(0).at(0).value<StatusBarStatsResult>();
    return QStringLiteral("%1 (%2) in %3")
        .arg(std::bit_cast<quint64>(result.sum), 16, 16, QLatin1Char('0'))
        .arg(result.sum, 0, 'g', 17)
        .arg(result.count);
}

// The same from the selected cells read as texts, each block of visible rows [top, bottom] of
// columns [left, right] once, summed exactly in row order.
QString referenceStatistics(const TableModel &model, int top, int left, int bottom, int right)
{
    ExactSum sum;
    int count = 0;
    for (int i = top; i <= bottom; ++i) {
        const int r = model.tableData.getRawRowIndex(i);
        for (int c = left; c <= right; ++c) {
            const QString text = model.tableData.rawCellText(r, c);
            const double x = text.isEmpty() ? std::nan("") : Utilities::parseNumber(text, true);
            if (!std::isnan(x)) {
                sum.add(x);
                ++count;
            }
        }
    }
    return QStringLiteral("%1 (%2) in %3")
        .arg(std::bit_cast<quint64>(sum.value()), 16, 16, QLatin1Char('0'))
        .arg(sum.value(), 0, 'g', 17)
        .arg(count);
}

Range blockRange(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

} // namespace

void TestParallelFiltersStats::statisticsIgnoreRowOrder_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hide");
    QTest::newRow("seed 51, in memory") << 51u << int(EDIT) << false;
    QTest::newRow("seed 52, in memory, rows hidden") << 52u << int(EDIT) << true;
    QTest::newRow("seed 53, Stream Edit") << 53u << int(STREAM_EDIT) << false;
    QTest::newRow("seed 54, Stream Edit, rows hidden") << 54u << int(STREAM_EDIT) << true;
}

// The statistics of a whole column are those of the table as loaded, bit for bit, once its rows
// are sorted, on one thread and on four; those of any block are the exact sum of its cells.
void TestParallelFiltersStats::statisticsIgnoreRowOrder()
{
    QFETCH(quint32, seed);
    QFETCH(int, mode);
    QFETCH(bool, hide);
    constexpr int rows = 3000;
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("magnitudes.csv"), magnitudesCsv(seed, rows));
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, FileHandlingModeType(mode), QStringLiteral(","),
                   QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    QCOMPARE(model.tableData.getDataRowCount(true), rows);
    if (hide)
        model.tableData.hiddenRows = { 0, 7, 8, 9, 1500, 2999 };

    const auto statistics = [&] {
        const int last = model.getVisibleRowCount() - 1;
        const int half = last / 2;
        QStringList out;
        const struct
        {
            Range range;
            int top, left, bottom, right;
        } selections[] = {
            { Range(1, RangeType::Column, 1), 0, 1, last, 1 },
            { Range(2, RangeType::Column, 1), 0, 2, last, 2 },
            { blockRange(0, 1, last, 2), 0, 1, last, 2 },
            { blockRange(half, 1, last, 1), half, 1, last, 1 },
            { blockRange(3, 0, half, 2), 3, 0, half, 2 },
        };
        for (const auto &s : selections) {
            const QString got = jobStatistics(model, { s.range });
            const QString expected = referenceStatistics(model, s.top, s.left, s.bottom, s.right);
            out << got + (got == expected ? QString() : QStringLiteral(" NOT ") + expected);
        }
        return out;
    };
    ThreadPool::setThreadLimit(1);
    const QStringList loaded = statistics();
    for (const QString &entry : loaded)
        QVERIFY2(!entry.contains(QLatin1String(" NOT ")), qPrintable(entry));

    std::vector<int> permutation;
    model.tableData.getSortIndexes(permutation, 0, Axis::Row, SortType::Ascending, 0, MDY, true);
    model.tableData.sortRows(permutation);
    // The same cells stay hidden, wherever the sort put their rows.
    if (hide) {
        std::vector<int> &hidden = model.tableData.hiddenRows;
        for (int &row : hidden)
            row = permutation[std::size_t(row)];
        std::sort(hidden.begin(), hidden.end());
    }
    const QStringList sorted = statistics();
    for (const QString &entry : sorted)
        QVERIFY2(!entry.contains(QLatin1String(" NOT ")), qPrintable(entry));
    // Whole columns hold the same cells in another order.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sorted.at(i), loaded.at(i));
    compareOneAndSeveralThreads(statistics);
}

QTEST_MAIN(TestParallelFiltersStats)
#include "tst_parallel_filters_stats.moc"
