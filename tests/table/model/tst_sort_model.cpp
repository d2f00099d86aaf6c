// Sort at the model: computing a permutation through the document, applying it, and moving the
// model's own row- and column-indexed state (filters, user-hidden sections, the other axis's
// sort key) with the data.

#include "support/tabledatafixture.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Six rows "r<row>c<col>" in columns 0 to 2 and the keys 3 1 5 2 6 4 in column 3. Sorting by
// column 3 ascending moves row i to rowPermutation[i].
const std::vector<int> rowPermutation { 2, 0, 4, 1, 5, 3 };

// The text in columns 0 to 2 names the place a cell started from, so a cell read back after a
// reorder tells where it came from. The keys are distinct, so a sort by column 3 has no ties and
// just one right answer in each direction.
QByteArray sortCsv()
{
    const int keys[] = { 3, 1, 5, 2, 6, 4 };
    QByteArray csv;
    for (int r = 0; r < 6; ++r) {
        // Each text cell brings its own trailing comma, so the key added after the loop becomes
        // the fourth field: row 0 reads r0c0,r0c1,r0c2,3.
        for (int c = 0; c < 3; ++c)
            csv += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c) + ',';
        csv += QByteArray::number(keys[r]) + '\n';
    }
    return csv;
}

// The six rows in a live model with Qt's model tester attached, so that a reorder that breaks the
// item-model contract fails the running test even where no comparison looks for it. The member
// order matters: the tester is destroyed first, then the model it watches, then the files the
// model was loaded from.
struct LoadedModel
{
    LoadedModel()
    {
        const QString path = files.write(QStringLiteral("sort.csv"), sortCsv());
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        // Created after the load, so the tester starts on a filled model and watches the changes
        // the test makes.
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // row and col are positions in the document: the tests compare cells at plain indexes even
    // while hiddenRows and hiddenCols are set.
    QString cell(int row, int col) const
    {
        return model.tableData.getRawCellData(row, col).toString();
    }
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A filter on one line, where index is a row or a column depending on type. The tests follow only
// its location; the pattern is never compared.
FilterData filterAt(RangeType type, int index)
{
    FilterData filter;
    filter.location = Range(index, type, 0);
    filter.pattern = QStringLiteral("x");
    return filter;
}

// Start lines of the filters of one axis, in the order in which the model holds them and not
// sorted, so that a comparison also fixes their order: filters on rows 3, 0 and 8 must come back
// as 3, 0, 8 after an undo.
std::vector<int> filterStarts(const TableModel &model, RangeType type)
{
    std::vector<int> starts;
    for (const FilterData &filter : model.filters) {
        if (filter.location.type == type)
            starts.push_back(type == RangeType::Row ? filter.location.startRow
                                                    : filter.location.startCol);
    }
    return starts;
}

} // namespace

// QtTest runs a test once for each row that the slot of the same name ending in _data adds. Every
// test builds its own LoadedModel, so no filters, hidden lines or indicators pass from one to the
// next.
class TestTableModelSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void getSortIndexesRelaysProgress();
    void sortRowsSetsIndicatorAndRefreshes();
    void sortRowsMovesModelState_data();
    void sortRowsMovesModelState();
    void sortColsMovesModelState_data();
    void sortColsMovesModelState();
    void notAPermutationChangesNothing_data();
    void notAPermutationChangesNothing();
    void reorderRunsAsAJobFromLines_data();
    void reorderRunsAsAJobFromLines();
    void sortRowsByKey();
    void sortRowsByKeyWithoutKeyCells();
};

// The model must pass on the progress of its document while getSortIndexes runs, and only then.
// The marker is sent once from inside the call and has to arrive, then once after the calls and
// must not.
void TestTableModelSort::getSortIndexesRelaysProgress()
{
    LoadedModel m;
    int jobs = 0;
    // 0.375 is 1/4 + 1/8 and so exact in binary, which makes the comparison with == below sound.
    const float marker = 0.375f;
    connect(&m.model.tableData, &TableData::getSortIndexesSignal, this, [&] {
        ++jobs;
        Q_EMIT m.model.tableData.updateProgressSignal(marker);
    });
    QSignalSpy relayed(&m.model, &TableModel::updateProgressSignal);

    std::vector<int> permutation;
    const SortKey key { SortType::Ascending, Axis::Row, 3 };
    QVERIFY(m.model.getSortIndexes(permutation, key, 0, true));
    // The entry at i is the place row i goes to, not the row that comes to place i: row 0 has the
    // third smallest key, 3, and gets 2.
    QCOMPARE(permutation, rowPermutation);
    QCOMPARE(jobs, 1);
    int marked = 0;
    // The sort may report progress of its own through the same signal, so the marker is counted
    // and not the signals.
    for (const QList<QVariant> &arguments : relayed)
        marked += arguments.at(0).toFloat() == marker ? 1 : 0;
    QCOMPARE(marked, 1);

    // One header row stays first; the keys 1 5 2 6 4 below it take the places 1 4 2 5 3.
    QVERIFY(m.model.getSortIndexes(permutation, key, 1, false));
    QCOMPARE(permutation, (std::vector<int> { 0, 1, 4, 2, 5, 3 }));

    // A connection left behind by getSortIndexes would raise the count here, and would repeat
    // every later report once more for each sort.
    const qsizetype before = relayed.count();
    Q_EMIT m.model.tableData.updateProgressSignal(marker);
    QCOMPARE(relayed.count(), before);
}

// Follows one descending sort from the computed order to what a view is told: the indicator, the
// header text, the header refresh and the changed cells.
void TestTableModelSort::sortRowsSetsIndicatorAndRefreshes()
{
    LoadedModel m;
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);
    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);

    std::vector<int> descending;
    QVERIFY(m.model.getSortIndexes(descending, { SortType::Descending, Axis::Row, 3 }, 0, false));
    m.model.sortRows(descending, SortType::Descending, 3, false);

    QCOMPARE(m.model.colSortIndicator, (SortKey { SortType::Descending, Axis::Row, 3 }));
    QVERIFY(!m.model.incompleteChange);
    // The neighbour is checked too, since a mark shown on every column would pass the first check
    // alone.
    QVERIFY(m.model.headerData(3, Qt::Horizontal).toString().contains(QChar(0x2BC6)));
    QVERIFY(!m.model.headerData(2, Qt::Horizontal).toString().contains(QChar(0x2BC6)));

    // One signal names both axes: the mark changes the column header, while the row header belongs
    // to rows that have moved.
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(0).value<Axis>(), Axis::Both);
    QVERIFY(!changed.isEmpty());
    // Only the last dataChanged is looked at, so earlier ones may cover other cells. This one has
    // to span the key column alone, from the first row to the last.
    const QModelIndex topLeft = changed.constLast().at(0).toModelIndex();
    const QModelIndex bottomRight = changed.constLast().at(1).toModelIndex();
    QCOMPARE(topLeft.column(), 3);
    QCOMPARE(bottomRight.column(), 3);
    QCOMPARE(topLeft.row(), 0);
    QCOMPARE(bottomRight.row(), m.model.rowCount() - 1);

    // Both ends are read to fix the direction: key 6 comes up from row 4, and key 1 goes down from
    // row 1.
    const QStringList keys { m.model.tableData.getRawCellData(0, 3).toString(),
                             m.model.tableData.getRawCellData(5, 3).toString() };
    QCOMPARE(keys, (QStringList { QStringLiteral("6"), QStringLiteral("1") }));
}

// The columns ending in After hold what the sort must leave. Indexes from 6 up lie beyond the six
// entries of the permutation and must come back unchanged; a keyRow of -1 stands for no column
// sort recorded.
void TestTableModelSort::sortRowsMovesModelState_data()
{
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<std::vector<int>>("hiddenAfter");
    QTest::addColumn<std::vector<int>>("rowFilters");
    QTest::addColumn<std::vector<int>>("rowFiltersAfter");
    QTest::addColumn<int>("keyRow");
    QTest::addColumn<int>("keyRowAfter");

    // rowPermutation: 0→2, 1→0, 2→4, 3→1, 4→5, 5→3.
    QTest::newRow("hidden rows move with their data and stay ascending")
        << std::vector<int> { 1, 4 } << std::vector<int> { 0, 5 } << std::vector<int> {}
        << std::vector<int> {} << -1 << -1;
    QTest::newRow("a hidden row beyond the permutation keeps its index")
        << std::vector<int> { 2, 9 } << std::vector<int> { 4, 9 } << std::vector<int> {}
        << std::vector<int> {} << -1 << -1;
    // Filters 3 and 0 go to 1 and 2 and keep their places in the list.
    QTest::newRow("row filters follow their rows, one beyond stays")
        << std::vector<int> {} << std::vector<int> {} << std::vector<int> { 3, 0, 8 }
        << std::vector<int> { 1, 2, 8 } << -1 << -1;
    QTest::newRow("the key row of the column sort moves")
        << std::vector<int> {} << std::vector<int> {} << std::vector<int> {} << std::vector<int> {}
        << 2 << 4;
    QTest::newRow("a key row beyond the permutation stays")
        << std::vector<int> { 5 } << std::vector<int> { 3 } << std::vector<int> { 5 }
        << std::vector<int> { 3 } << 6 << 6;
}

// Sorts the rows with state set on both axes, then undoes the sort. State indexed by row has to
// follow the data, while the hidden column 1 and the filter on column 2 must stay.
void TestTableModelSort::sortRowsMovesModelState()
{
    QFETCH(std::vector<int>, hidden);
    QFETCH(std::vector<int>, hiddenAfter);
    QFETCH(std::vector<int>, rowFilters);
    QFETCH(std::vector<int>, rowFiltersAfter);
    QFETCH(int, keyRow);
    QFETCH(int, keyRowAfter);

    LoadedModel m;
    m.model.hiddenRows = hidden;
    m.model.hiddenCols = { 1 };
    for (const int row : rowFilters)
        m.model.filters.push_back(filterAt(RangeType::Row, row));
    m.model.filters.push_back(filterAt(RangeType::Column, 2));
    const SortKey columnSort { SortType::Ascending, Axis::Column, keyRow };
    // rowSortIndicator belongs to a sort of the columns, whose key is a row. That is why a sort of
    // the rows has to move its index.
    m.model.rowSortIndicator = columnSort;

    m.model.sortRows(rowPermutation, SortType::Ascending, 3, false);

    // Row i must now be found at rowPermutation[i]: row 2 went to 4, so cell(4, 0) reads r2c0.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(rowPermutation[std::size_t(i)], 0), QStringLiteral("r%1c0").arg(i));
    QCOMPARE(m.model.hiddenRows, hiddenAfter);
    QCOMPARE(filterStarts(m.model, RangeType::Row), rowFiltersAfter);
    // The end has to move with the start, or a filter on one row would come to span several rows
    // or none.
    for (const FilterData &filter : m.model.filters) {
        if (filter.location.type == RangeType::Row)
            QCOMPARE(filter.location.endRow, filter.location.startRow);
    }
    QCOMPARE(filterStarts(m.model, RangeType::Column), std::vector<int> { 2 });
    QCOMPARE(m.model.hiddenCols, std::vector<int> { 1 });
    QCOMPARE(m.model.rowSortIndicator.index, keyRowAfter);
    QCOMPARE(m.model.colSortIndicator, (SortKey { SortType::Ascending, Axis::Row, 3 }));

    // Undoing the sort puts everything back where it was.
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);
    // The undo takes the very permutation the sort was given, not its inverse.
    m.model.unsortRows(rowPermutation, false);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(i, 0), QStringLiteral("r%1c0").arg(i));
    QCOMPARE(m.model.hiddenRows, hidden);
    QCOMPARE(filterStarts(m.model, RangeType::Row), rowFilters);
    QCOMPARE(m.model.rowSortIndicator, columnSort);
    QCOMPARE(m.model.colSortIndicator, (SortKey { SortKey::noOrder, Axis::Row, -1 }));
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(0).value<Axis>(), Axis::Both);
}

void TestTableModelSort::sortColsMovesModelState_data()
{
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<std::vector<int>>("hiddenAfter");
    QTest::addColumn<int>("keyCol");
    QTest::addColumn<int>("keyColAfter");

    // The column permutation 0→3, 1→2, 2→0, 3→1.
    QTest::newRow("hidden columns move with their data")
        << std::vector<int> { 0, 2 } << std::vector<int> { 0, 3 } << 1 << 2;
    QTest::newRow("a hidden column beyond the permutation keeps its index")
        << std::vector<int> { 3, 7 } << std::vector<int> { 1, 7 } << 7 << 7;
    QTest::newRow("no row sort recorded") << std::vector<int> {} << std::vector<int> {} << -1 << -1;
}

// The same rules on the other axis: hidden columns, column filters and the key column of the row
// sort move, while the filter on row 2 and the hidden row 2 stay.
void TestTableModelSort::sortColsMovesModelState()
{
    QFETCH(std::vector<int>, hidden);
    QFETCH(std::vector<int>, hiddenAfter);
    QFETCH(int, keyCol);
    QFETCH(int, keyColAfter);

    LoadedModel m;
    const std::vector<int> permutation { 3, 2, 0, 1 };
    m.model.hiddenCols = hidden;
    m.model.hiddenRows = { 2 };
    m.model.filters.push_back(filterAt(RangeType::Column, 1));
    // Column 9 is beyond the four entries of the permutation, so this filter stays where it is
    // while the one on column 1 goes to 2.
    m.model.filters.push_back(filterAt(RangeType::Column, 9));
    m.model.filters.push_back(filterAt(RangeType::Row, 2));
    // The counterpart of the row test: this indicator belongs to a sort of the rows and its index
    // is a column, so sortCols has to carry it along.
    m.model.colSortIndicator = SortKey { SortType::Descending, Axis::Row, keyCol };
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);

    m.model.sortCols(permutation, SortType::Descending, 4);

    // Only the three text columns name their origin. Column 0 went to 3, so cell(0, 3) reads r0c0.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(m.cell(0, permutation[std::size_t(c)]), QStringLiteral("r0c%1").arg(c));
    QCOMPARE(m.model.hiddenCols, hiddenAfter);
    QCOMPARE(filterStarts(m.model, RangeType::Column), (std::vector<int> { 2, 9 }));
    QCOMPARE(filterStarts(m.model, RangeType::Row), std::vector<int> { 2 });
    QCOMPARE(m.model.hiddenRows, std::vector<int> { 2 });
    QCOMPARE(m.model.colSortIndicator.index, keyColAfter);
    QCOMPARE(m.model.rowSortIndicator, (SortKey { SortType::Descending, Axis::Column, 4 }));
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(0).value<Axis>(), Axis::Both);
}

// Every order has the right length, six rows or four columns, so the length alone cannot turn it
// down. What each breaks is the rule that every index from 0 to the last occurs exactly once.
void TestTableModelSort::notAPermutationChangesNothing_data()
{
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<std::vector<int>>("colOrder");

    QTest::newRow("a repeated entry")
        << std::vector<int> { 1, 1, 0, 2, 3, 4 } << std::vector<int> { 1, 1, 0, 2 };
    QTest::newRow("an entry past the end")
        << std::vector<int> { 0, 1, 2, 3, 4, 6 } << std::vector<int> { 0, 1, 2, 4 };
    QTest::newRow("a negative entry")
        << std::vector<int> { -1, 0, 1, 2, 3, 4 } << std::vector<int> { -1, 0, 1, 2 };
}

// sortRows, unsortRows and sortCols each have to refuse the order before they touch cells, model
// state, indicators or headers. The comparisons run once, after all three calls.
void TestTableModelSort::notAPermutationChangesNothing()
{
    QFETCH(std::vector<int>, order);
    QFETCH(std::vector<int>, colOrder);

    LoadedModel m;
    m.model.hiddenRows = { 0, 1 };
    m.model.hiddenCols = { 0, 1 };
    m.model.filters.push_back(filterAt(RangeType::Row, 0));
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);

    m.model.sortRows(order, SortType::Ascending, 3, false);
    m.model.unsortRows(order, false);
    m.model.sortCols(colOrder, SortType::Ascending, 0);

    QCOMPARE(m.model.hiddenRows, (std::vector<int> { 0, 1 }));
    QCOMPARE(m.model.hiddenCols, (std::vector<int> { 0, 1 }));
    QCOMPARE(filterStarts(m.model, RangeType::Row), std::vector<int> { 0 });
    QCOMPARE(m.model.colSortIndicator, SortKey());
    QCOMPARE(m.model.rowSortIndicator, SortKey());
    QCOMPARE(headers.count(), 0);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(i, 0), QStringLiteral("r%1c0").arg(i));
    QCOMPARE(m.cell(0, 2), QStringLiteral("r0c2"));
}

// largeReorderLines is the number of lines from which the document reorders as a job. The bound is
// inclusive: six rows against a bound of 6 already make a job.
void TestTableModelSort::reorderRunsAsAJobFromLines_data()
{
    QTest::addColumn<int>("largeReorderLines");
    QTest::addColumn<bool>("asJob");
    QTest::newRow("few lines, here") << TableData::defaultLargeReorderLines << false;
    QTest::newRow("as many lines as the bound, a job") << 6 << true;
    QTest::newRow("more lines than the bound, a job") << 1 << true;
}

// A job reorders exactly as the reorder in place does, and a refused order stays refused.
void TestTableModelSort::reorderRunsAsAJobFromLines()
{
    QFETCH(int, largeReorderLines);
    QFETCH(bool, asJob);

    LoadedModel m;
    m.model.tableData.largeReorderLines = largeReorderLines;
    // Every job opens the gate once more when it is through, so the count of this signal tells
    // jobs from reorders in place.
    QSignalSpy jobs(&m.model.tableData.jobGate(), &JobGate::gateOpenedSignal);

    m.model.sortRows(rowPermutation, SortType::Ascending, 3, true);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(rowPermutation[std::size_t(i)], 0), QStringLiteral("r%1c0").arg(i));
    QCOMPARE(m.model.colSortIndicator, (SortKey { SortType::Ascending, Axis::Row, 3 }));

    // 0 occurs twice and 5 is absent. The indicator must go on naming the first sort.
    m.model.sortRows({ 0, 0, 1, 2, 3, 4 }, SortType::Descending, 2, true);
    QCOMPARE(m.model.colSortIndicator, (SortKey { SortType::Ascending, Axis::Row, 3 }));

    m.model.unsortRows(rowPermutation, true);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(i, 0), QStringLiteral("r%1c0").arg(i));
    // Three and not two: the refused sort passes through the gate as the sort and the undo do.
    QCOMPARE(jobs.count(), asJob ? 3 : 0);
}

// Computes the order and applies it in one call, with the number of header rows taken from the
// model and not from an argument.
void TestTableModelSort::sortRowsByKey()
{
    LoadedModel m;
    m.model.numHeaderRows = 1;
    m.model.hiddenRows = { 2 };

    QVERIFY(m.model.sortRowsByKey({ SortType::Ascending, Axis::Row, 3 }, true));

    // Keys 3 | 1 5 2 6 4 with one header row: 3 1 2 4 5 6.
    QStringList keys;
    for (int r = 0; r < 6; ++r)
        keys << m.cell(r, 3);
    QCOMPARE(keys, QStringList({ "3", "1", "2", "4", "5", "6" }));
    QCOMPARE(m.model.colSortIndicator, (SortKey { SortType::Ascending, Axis::Row, 3 }));
    // Row 2 (key 5) is now row 4.
    QCOMPARE(m.model.hiddenRows, std::vector<int> { 4 });
    // The reorder is the second half of the bar.
    QCOMPARE(m.model.progressPlan.stepIndex, 1);
    QCOMPARE(m.model.progressPlan.spanStart, 50);
    QCOMPARE(m.model.progressPlan.spanEnd, 100);
}

// Column 40 has no cells in a table of four columns, so there is nothing to sort by. The call must
// return false and leave the order, the hidden rows, the indicator and the headers as they were.
void TestTableModelSort::sortRowsByKeyWithoutKeyCells()
{
    LoadedModel m;
    m.model.hiddenRows = { 1 };
    QSignalSpy headers(&m.model, &TableModel::refreshHeadersSignal);

    QVERIFY(!m.model.sortRowsByKey({ SortType::Ascending, Axis::Row, 40 }, false));

    QCOMPARE(m.model.colSortIndicator, SortKey());
    QCOMPARE(m.model.hiddenRows, std::vector<int> { 1 });
    QCOMPARE(headers.count(), 0);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(m.cell(i, 0), QStringLiteral("r%1c0").arg(i));
}

// The class is declared in this source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestTableModelSort)
#include "tst_sort_model.moc"
