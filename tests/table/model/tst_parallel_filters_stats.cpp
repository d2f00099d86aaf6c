// The model's column filters, violation lists, analysis jobs and status-bar statistics on one
// thread and on several: the same rows and the same statistics text on random tables with
// quoted, empty and edited cells, hidden rows and columns, header rows and transposition.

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
#include <climits>
#include <functional>
#include <memory>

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
    // Rows the filter leaves alone, out of order as a violation list may hold them.
    const std::vector<int> exempt { 40, 4, 17, 2 };
    const int cols = std::min(5, model.getDataColCount());
    std::vector<FilterData> filters;
    for (int col = 0; col < cols; ++col) {
        for (const QString &pattern : patterns) {
            std::vector<FilterData> one { columnFilter(col, pattern) };
            one.front().hiddenRows = exempt;
            const std::vector<int> userRows { 2, 9 };
            const std::vector<int> noCols;
            std::vector<int> rejected;
            TableModelWorker worker;
            QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
            worker.applyColumnFilters(&rejected, &one, &model, &userRows, &noCols);
            // The rows the filter rejects when each cell is read as its text.
            std::vector<int> expected;
            for (int r = std::max(0, model.numHeaderRows); r < model.getDataRowCount(); ++r) {
                if (r != 2 && r != 9 && std::find(exempt.begin(), exempt.end(), r) == exempt.end()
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
    worker.getEdgeIndexesOfSortedColumns({ 0, 1, 2, 3, 4 }, true, &model);
    out << QStringLiteral("edges: %1").arg(joined(worker.edgeIndexes));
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
        params.selection = selection;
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
    // edited cells begin with what an anchored literal looks for, or with a byte-order mark
    // that decoding drops.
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

QTEST_MAIN(TestParallelFiltersStats)
#include "tst_parallel_filters_stats.moc"
