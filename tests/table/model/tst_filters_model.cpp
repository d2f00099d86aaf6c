// Filters and hidden sections at the model: the combined hidden list the document receives,
// column filters computed inline or on the worker, the cancel path and the violation lists.

#include "core/threadpool.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

// A header row "h0".."h5", then rows 1 to 12: column 0 the row number, column 1 "a" on even
// rows and "b" on odd ones, columns 2 to 5 "x".
QByteArray filterCsv()
{
    QByteArray csv = "h0,h1,h2,h3,h4,h5\n";
    for (int r = 1; r <= 12; ++r)
        csv += QByteArray::number(r) + ',' + (r % 2 == 0 ? "a" : "b") + ",x,x,x,x\n";
    return csv;
}

struct LoadedModel
{
    LoadedModel()
    {
        const QString path = files.write(QStringLiteral("filters.csv"), filterCsv());
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        model.setNumHeaderRows(1);
    }
    std::vector<int> hiddenRows() const
    {
        std::vector<int> out;
        model.tableData.getHiddenRows(out);
        return out;
    }
    std::vector<int> hiddenCols() const
    {
        std::vector<int> out;
        model.tableData.getHiddenCols(out);
        return out;
    }
    TableDataFixture files;
    TableModel model { true };
};

FilterData phrase(RangeType type, int index, const QString &pattern, std::vector<int> exempt = {})
{
    FilterData filter;
    filter.kind = FilterData::Pattern;
    filter.location = Range(index, type, 0);
    filter.pattern = pattern;
    filter.hiddenRows = std::move(exempt);
    filter.compile();
    return filter;
}

FilterData explicitRows(int col, std::vector<int> rows)
{
    FilterData filter;
    filter.kind = FilterData::ExplicitIndex;
    filter.location = Range(col, RangeType::Column, 0);
    filter.hiddenRows = std::move(rows);
    return filter;
}

bool sawContext(const QSignalSpy &spy, Context bits)
{
    for (const QList<QVariant> &arguments : spy) {
        if (arguments.at(0).value<Context>() == bits)
            return true;
    }
    return false;
}

} // namespace

class TestTableModelFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup();

    void columnFiltersSameSyncAndAsync_data();
    void columnFiltersSameSyncAndAsync();
    void workerJobGroupsRowsByFilter();
    void workerJobMakesDocumentRoom();
    void hiddenDisabledBlocks_data();
    void hiddenDisabledBlocks();
    void hiddenDisabledBlockKeepsFilteredOutColumns();
    void rowFilterSkipsHeaderColumns();
    void setHiddenColsWithoutApplyChangesNothing();
    void emptyFilterListShowsEverything();
    void visibleHeaderColsCountsHiddenHeaders();
    void canceledApplicationThenRestore();
    void violationList_data();
    void violationList();
    void clearFiltersAndHiddenShowsAll();
    void filtersReadEveryStorage_data();
    void filtersReadEveryStorage();
    void hiddenListFollowsEveryFilter_data();
    void hiddenListFollowsEveryFilter();
};

void TestTableModelFilters::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestTableModelFilters::columnFiltersSameSyncAndAsync_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<std::vector<int>>("userRows");
    QTest::newRow("inline") << false << std::vector<int> { 3, 5 };
    QTest::newRow("on the worker") << true << std::vector<int> { 3, 5 };
    // The job bisects the list, so the model hands it over sorted.
    QTest::newRow("inline, unsorted user-hidden rows") << false << std::vector<int> { 5, 3 };
    QTest::newRow("on the worker, unsorted user-hidden rows") << true << std::vector<int> { 5, 3 };
}

// Odd rows fail "a" on column 1; row 7 is exempt, rows 3 and 5 are user-hidden, the filter on
// the user-hidden column 2 does nothing, and the explicit list loses its header row, its
// user-hidden row and its index beyond the data.
void TestTableModelFilters::columnFiltersSameSyncAndAsync()
{
    QFETCH(bool, async);
    QFETCH(std::vector<int>, userRows);
    LoadedModel m;
    m.model.setHiddenRows(userRows, false);
    m.model.setHiddenCols({ 2 }, false);
    QSignalSpy added(&m.model, &TableModel::addContextSignal);
    QSignalSpy concealed(&m.model, &TableModel::concealedChangedSignal);

    const std::vector<FilterData> list { phrase(RangeType::Column, 1, QStringLiteral("a"), { 7 }),
                                         phrase(RangeType::Column, 2, QStringLiteral("y")),
                                         explicitRows(0, { 0, 2, 5, 99 }) };
    m.model.applyFilters(list, userRows, { 2 }, async);

    QCOMPARE(m.model.filteredOutRows(), (std::vector<int> { 1, 9, 11, 2 }));
    QCOMPARE(m.hiddenRows(), (std::vector<int> { 1, 2, 3, 5, 9, 11 }));
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 2 }));
    QVERIFY(sawContext(added, 0x4000));
    QVERIFY(sawContext(added, 0x8000));
    QVERIFY(concealed.count() >= 1);
}

void TestTableModelFilters::workerJobGroupsRowsByFilter()
{
    LoadedModel m;
    const std::vector<FilterData> list { phrase(RangeType::Column, 1, QStringLiteral("a")),
                                         phrase(RangeType::Column, 0, QStringLiteral("<4")),
                                         explicitRows(0, { 4, 1 }) };
    const std::vector<int> noRows { 11 };
    const std::vector<int> noCols;
    std::vector<int> out;
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
    worker.applyColumnFilters(&out, &list, &m.model, &noRows, &noCols);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Grouped by filter, a row failing two filters listed twice, the explicit list in its order.
    const std::vector<int> expected { 1, 3, 5, 7, 9, 4, 5, 6, 7, 8, 9, 10, 12, 4, 1 };
    QCOMPARE(out, expected);
    // The rows go after the entries a list holds already, whatever room the walks made for them.
    out = { 42 };
    worker.applyColumnFilters(&out, &list, &m.model, &noRows, &noCols);
    std::vector<int> appended { 42 };
    appended.insert(appended.end(), expected.begin(), expected.end());
    QCOMPARE(out, appended);
}

// The room for the document's list holds an entry for every row of the table, made by the
// first filter that walks its cells, and making it changes nothing of the job's rows.
void TestTableModelFilters::workerJobMakesDocumentRoom()
{
    LoadedModel m;
    const std::vector<FilterData> list { explicitRows(0, { 4, 1 }),
                                         phrase(RangeType::Column, 2, QStringLiteral("y")),
                                         phrase(RangeType::Column, 0, QStringLiteral("<4")) };
    const std::vector<int> noRows;
    const std::vector<int> hiddenCols { 2 };
    std::vector<int> out;
    std::vector<int> room;
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
    worker.applyColumnFilters(&out, &list, &m.model, &noRows, &hiddenCols, &room);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(out, (std::vector<int> { 4, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    QCOMPARE(room.size(), std::size_t(m.model.getDataRowCount()));
}

void TestTableModelFilters::hiddenDisabledBlocks_data()
{
    QTest::addColumn<IntPairVec>("blocks");
    QTest::addColumn<int>("offset");
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::newRow("open block shows every user-hidden row")
        << IntPairVec { { 1, INT_MAX } } << 0 << std::vector<int> { 1, 3, 5, 7, 9, 11 };
    QTest::newRow("block in the middle")
        << IntPairVec { { 3, 5 } } << 0 << std::vector<int> { 1, 2, 3, 5, 7, 8, 9, 11 };
    QTest::newRow("reversed block is empty")
        << IntPairVec { { 5, 3 } } << 0 << std::vector<int> { 1, 2, 3, 4, 5, 7, 8, 9, 11 };
    QTest::newRow("INT_MIN stands for data index 0")
        << IntPairVec { { INT_MIN, 2 } } << 0 << std::vector<int> { 1, 3, 4, 5, 7, 8, 9, 11 };
    QTest::newRow("user numbers shifted by the offset")
        << IntPairVec { { 5, 5 } } << 1 << std::vector<int> { 1, 2, 3, 5, 7, 8, 9, 11 };
    QTest::newRow("overlapping blocks merge") << IntPairVec { { 8, 9 }, { 1, 3 }, { 2, 4 } } << 0
                                              << std::vector<int> { 1, 3, 5, 7, 9, 11 };
    QTest::newRow("whole int range")
        << IntPairVec { { INT_MIN, INT_MAX } } << 5 << std::vector<int> { 1, 3, 5, 7, 9, 11 };
}

// User-hidden rows 2, 4 and 8; the odd rows filtered out stay hidden inside every block.
void TestTableModelFilters::hiddenDisabledBlocks()
{
    QFETCH(IntPairVec, blocks);
    QFETCH(int, offset);
    QFETCH(std::vector<int>, hidden);
    LoadedModel m;
    m.model.rowNumberOffset = offset;
    m.model.setHiddenRows({ 2, 4, 8 }, false);
    m.model.setFilters({ phrase(RangeType::Column, 1, QStringLiteral("a")) }, true, false);
    QSignalSpy concealed(&m.model, &TableModel::concealedChangedSignal);
    m.model.setHiddenDisabledRows(blocks, true);
    QCOMPARE(m.hiddenRows(), hidden);
    QCOMPARE(concealed.count(), 1);
    QCOMPARE(m.model.hiddenRows, (std::vector<int> { 2, 4, 8 }));
}

void TestTableModelFilters::hiddenDisabledBlockKeepsFilteredOutColumns()
{
    LoadedModel m;
    // Row 1 holds 1,b,x,x,x,x: the row filter "x" hides columns 0 and 1.
    m.model.setHiddenCols({ 3 }, false);
    m.model.setFilters({ phrase(RangeType::Row, 1, QStringLiteral("x")) }, true, true);
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 0, 1, 3 }));
    m.model.setHiddenDisabledCols({ { 0, 5 } }, true);
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 0, 1 }));
}

void TestTableModelFilters::rowFilterSkipsHeaderColumns()
{
    LoadedModel m;
    m.model.setNumHeaderCols(1);
    std::vector<FilterData> list { phrase(RangeType::Row, 2, QStringLiteral("zzz"), { 4 }) };
    list.push_back(phrase(RangeType::Row, 3, QStringLiteral("zzz")));
    list.back().enabled = false;
    m.model.applyFilters(list, {}, {}, false);
    QCOMPARE(m.model.filteredOutCols(), (std::vector<int> { 1, 2, 3, 5 }));
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 1, 2, 3, 5 }));
}

void TestTableModelFilters::setHiddenColsWithoutApplyChangesNothing()
{
    LoadedModel m;
    QSignalSpy concealed(&m.model, &TableModel::concealedChangedSignal);
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);
    m.model.setHiddenCols({ 1, 2 }, false);
    QVERIFY(m.hiddenCols().empty());
    QCOMPARE(concealed.count(), 0);
    QCOMPARE(headers.count(), 0);
    m.model.setHiddenCols({ 1, 2 }, true);
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 1, 2 }));
    QCOMPARE(concealed.count(), 1);
}

void TestTableModelFilters::emptyFilterListShowsEverything()
{
    LoadedModel m;
    m.model.applyFilters({ phrase(RangeType::Column, 1, QStringLiteral("a")),
                           phrase(RangeType::Row, 1, QStringLiteral("x")) },
                         {}, {}, true);
    QVERIFY(!m.hiddenRows().empty());
    QVERIFY(!m.hiddenCols().empty());
    QSignalSpy removed(&m.model, &TableModel::removeContextSignal);
    m.model.applyFilters({}, {}, {}, true);
    QVERIFY(sawContext(removed, 0x4000));
    QVERIFY(sawContext(removed, 0x8000));
    QVERIFY(m.hiddenRows().empty());
    QVERIFY(m.hiddenCols().empty());
    QVERIFY(m.model.filteredOutRows().empty());
}

void TestTableModelFilters::visibleHeaderColsCountsHiddenHeaders()
{
    LoadedModel m;
    m.model.setNumHeaderCols(3);
    m.model.setHiddenCols({ 1, 5 }, true);
    QCOMPARE(m.model.visibleHeaderCols, 2);
    m.model.setNumHeaderRows(0);
    m.model.updateVisibleHeaderRows();
    QCOMPARE(m.model.visibleHeaderRows, 0);
}

// A cancelled column-filter job keeps the new filters without filtered-out rows and applies
// nothing; restoring puts the previous state back.
void TestTableModelFilters::canceledApplicationThenRestore()
{
    LoadedModel m;
    const std::vector<FilterData> before { phrase(RangeType::Column, 1, QStringLiteral("a")) };
    m.model.applyFilters(before, {}, {}, true);
    const std::vector<int> savedRows = m.model.filteredOutRows();
    const std::vector<int> shown = m.hiddenRows();
    QCOMPARE(shown, (std::vector<int> { 1, 3, 5, 7, 9, 11 }));

    auto flag = std::make_shared<bool>(true);
    m.model.setCancelFlag(flag, std::make_shared<QMutex>());
    const std::vector<FilterData> after { phrase(RangeType::Column, 0, QStringLiteral("<3")) };
    m.model.applyFilters(after, {}, {}, true);
    QVERIFY(m.model.isCellOperationCanceled());
    QCOMPARE(m.model.filters.size(), std::size_t(1));
    QCOMPARE(m.model.filters.front().location.startCol, 0);
    QVERIFY(m.model.filteredOutRows().empty());
    QCOMPARE(m.hiddenRows(), shown);

    m.model.clearCancelFlag();
    m.model.restoreFilterState(before, savedRows, {}, true);
    QCOMPARE(m.model.filters.front().location.startCol, 1);
    QCOMPARE(m.model.filteredOutRows(), savedRows);
    QCOMPARE(m.hiddenRows(), shown);
}

void TestTableModelFilters::violationList_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("inline") << false;
    QTest::newRow("on the worker") << true;
}

// Row 2 stops passing "a" after the filter hid the odd rows: it joins the header row in the
// exempt list, and applying the filters again keeps it visible.
void TestTableModelFilters::violationList()
{
    QFETCH(bool, async);
    LoadedModel m;
    std::vector<FilterData> list { phrase(RangeType::Column, 1, QStringLiteral("a")),
                                   phrase(RangeType::Row, 4, QStringLiteral("a")),
                                   explicitRows(0, { 6 }) };
    m.model.applyFilters(list, {}, {}, false);
    // Row 4 is 4,a,x,x,x,x: the row filter hides columns 0 and 2 to 5.
    QCOMPARE(m.hiddenCols(), (std::vector<int> { 0, 2, 3, 4, 5 }));
    m.model.showCols({ 0, 2, 3, 4, 5 });
    QVERIFY(m.hiddenCols().empty());
    QCOMPARE(m.model.filteredOutCols().size(), std::size_t(5));
    QVERIFY(m.model.tableData.setRawCellData(2, 1, QStringLiteral("b")));

    m.model.updateFilterViolationList(async);
    QCOMPARE(m.model.filters.at(0).hiddenRows, (std::vector<int> { 0, 2 }));
    QCOMPARE(m.model.filters.at(1).hiddenRows, (std::vector<int> { 0, 2, 3, 4, 5 }));
    QCOMPARE(m.model.filters.at(2).hiddenRows, (std::vector<int> { 6 }));

    m.model.applyFilters(m.model.filters, {}, {}, async);
    QCOMPARE(m.hiddenRows(), (std::vector<int> { 1, 3, 5, 6, 7, 9, 11 }));
    QVERIFY(m.hiddenCols().empty());
}

void TestTableModelFilters::clearFiltersAndHiddenShowsAll()
{
    LoadedModel m;
    m.model.setHiddenRows({ 2 }, false);
    m.model.setHiddenDisabledCols({ { 0, 1 } }, false);
    m.model.applyFilters({ phrase(RangeType::Column, 1, QStringLiteral("a")) }, { 2 }, {}, true);
    QSignalSpy removed(&m.model, &TableModel::removeContextSignal);
    QSignalSpy concealed(&m.model, &TableModel::concealedChangedSignal);
    m.model.clearFiltersAndHidden();
    QVERIFY(m.hiddenRows().empty());
    QVERIFY(m.model.filters.empty());
    QVERIFY(m.model.hiddenRows.empty());
    QVERIFY(m.model.hiddenDisabledColBlocks.empty());
    QVERIFY(sawContext(removed, 0x4000));
    QVERIFY(sawContext(removed, 0x8000));
    QCOMPARE(concealed.count(), 1);
}

void TestTableModelFilters::filtersReadEveryStorage_data()
{
    QTest::addColumn<FileHandlingModeType>("mode");
    QTest::addColumn<EncodingType>("encoding");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<std::vector<int>>("rows");
    QTest::addColumn<std::vector<int>>("cols");
    const std::vector<int> loadedRows { 2, 3, 5 };
    const std::vector<int> editedRows { 3, 5 };
    const std::vector<int> loadedCols { 0, 1 };
    const std::vector<int> editedCols { 0 };
    QTest::newRow("edit, loaded cells") << EDIT << UTF8 << false << loadedRows << loadedCols;
    QTest::newRow("edit, edited cell") << EDIT << UTF8 << true << editedRows << editedCols;
    QTest::newRow("edit, Latin-1") << EDIT << ISO8859_1 << true << editedRows << editedCols;
    QTest::newRow("stream edit, loaded cells")
        << STREAM_EDIT << UTF8 << false << loadedRows << loadedCols;
    QTest::newRow("stream edit, edited cell")
        << STREAM_EDIT << UTF8 << true << editedRows << editedCols;
    QTest::newRow("read-only") << READ_ONLY << UTF8 << false << loadedRows << loadedCols;
    QTest::newRow("read-only, Latin-1")
        << READ_ONLY << ISO8859_1 << false << loadedRows << loadedCols;
}

// Filters see the cell text the document hands out: quotes removed, a comma inside quotes kept,
// non-ASCII decoded by the file's encoding, and an edited cell in place of the loaded one.
// "a|\u00e4" fails column 1 on rows 2 ("b"), 3 (empty) and 5 ("a,b"), and row 2 ("2,b,a") on
// columns 0 and 1; the edit writes "\u00e4" into row 2, column 1.
void TestTableModelFilters::filtersReadEveryStorage()
{
    QFETCH(FileHandlingModeType, mode);
    QFETCH(EncodingType, encoding);
    QFETCH(bool, edit);
    QFETCH(std::vector<int>, rows);
    QFETCH(std::vector<int>, cols);
    const QByteArray umlaut = encoding == UTF8 ? QByteArray("\xC3\xA4") : QByteArray("\xE4");
    const QByteArray csv = "h0,h1,h2\n1,\"a\",a\n2,b,\"a\"\n3,,x\n4,A,a\n5,\"a,b\"," + umlaut
        + "\n6," + umlaut + ",a\n";
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("storages.csv"), csv);
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), encoding, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.tableData.loadResult, TableData::LoadResult::Ok);
    model.setNumHeaderRows(1);
    if (edit)
        QVERIFY(model.tableData.setRawCellData(2, 1, QStringLiteral("\u00e4")));

    const QString pattern = QStringLiteral("a|\u00e4");
    model.applyFilters(
        { phrase(RangeType::Column, 1, pattern), phrase(RangeType::Row, 2, pattern) }, {}, {},
        true);
    QCOMPARE(model.filteredOutRows(), rows);
    QCOMPARE(model.filteredOutCols(), cols);

    // Of the rows still shown only the header fails, and column 2 holds "a" on row 2.
    model.updateFilterViolationList(true);
    QCOMPARE(model.filters.at(0).hiddenRows, (std::vector<int> { 0 }));
    QVERIFY(model.filters.at(1).hiddenRows.empty());
}

void TestTableModelFilters::hiddenListFollowsEveryFilter_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("inline") << false;
    QTest::newRow("on the worker") << true;
}

// The document takes each filter's rows over the storage and the entries of the list before,
// copied in many blocks: a shorter list after a longer one, a longer one after a shorter one,
// none, every row, user-hidden rows merged in, and a sort between two filters each leave
// exactly the rows the filter refuses (column 0 holds the row number, a header row above).
void TestTableModelFilters::hiddenListFollowsEveryFilter()
{
    QFETCH(bool, async);
    constexpr int rows = 3000;
    QByteArray csv = "n,w\n";
    for (int r = 1; r <= rows; ++r)
        csv += QByteArray::number(r) + ',' + QByteArray::number(r * 7919 % rows) + '\n';
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("numbers.csv"), csv);
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.tableData.getDataRowCount(), rows + 1);
    model.setNumHeaderRows(1);
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(7);
    struct Step
    {
        int below;
        std::vector<int> userRows;
        bool sortFirst;
    };
    const std::vector<Step> steps { { 100, {}, false },
                                    { 2900, {}, false },
                                    { 40, {}, false },
                                    { 2999, {}, true },
                                    { 1, {}, false },
                                    { 5000, {}, false },
                                    { 1500, { 3, 2999, 1700 }, false },
                                    { 700, {}, true },
                                    { 2000, {}, false } };
    for (const Step &step : steps) {
        if (step.sortFirst) {
            std::vector<int> permutation;
            QVERIFY(model.tableData.getSortIndexes(permutation, 1, Axis::Row, SortType::Ascending,
                                                   1, MDY, true));
            model.tableData.sortRows(permutation);
        }
        const QString pattern = QStringLiteral("<%1").arg(step.below);
        model.setHiddenRows(step.userRows, false);
        model.applyFilters({ phrase(RangeType::Column, 0, pattern) }, step.userRows, {}, async);
        std::vector<int> expected = step.userRows;
        for (int r = 1; r <= rows; ++r) {
            if (model.tableData.rawCellText(r, 0).toInt() >= step.below)
                expected.push_back(r);
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::vector<int> hidden;
        model.tableData.getHiddenRows(hidden);
        QVERIFY2(hidden == expected, qPrintable(pattern));
        QCOMPARE(model.tableData.getVisibleRowCount(), rows + 1 - int(expected.size()));
    }
}

QTEST_MAIN(TestTableModelFilters)
#include "tst_filters_model.moc"
