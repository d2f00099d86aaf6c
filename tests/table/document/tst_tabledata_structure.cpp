// Row and column structure of the table document: inserts and removals with their hidden-list
// rules, the block jobs and their cancel, the read-only refusals, hiding and showing, copies
// and moves.

#include "support/tabledatafixture.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/document/tabledata.h"
#include "table/document/tabledataworker.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

using IntVec = std::vector<int>;
// The block lists travel through QTest's data columns as meta-type values, so the pair list type
// has to be known to that system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(IntPairVec)

namespace {

// The range stops before the terminating zero, so "x" gives one byte and "" gives an empty vector,
// the same value as a default CharVec.
CharVec bytesOf(const char *text)
{
    return CharVec(text, text + qstrlen(text));
}

// Everything a structure edit may change, in the stored orientation.
struct Snapshot
{
    int rows = 0;
    int cols = 0;
    // Hidden entries are compared in their stored order, so a list with the right rows in the
    // wrong order makes two snapshots differ.
    IntVec hiddenRows;
    IntVec hiddenCols;
    // Indexed by data row first, then by data column.
    std::vector<QStringList> cells;

    bool operator==(const Snapshot &other) const
    {
        return rows == other.rows && cols == other.cols && hiddenRows == other.hiddenRows
            && hiddenCols == other.hiddenCols && cells == other.cells;
    }
};

// Reads straight from the container by data row and column. Hidden lists and transposition play no
// part, so a test sees where an edit really put a cell.
QString cellText(const TableData &data, int row, int col)
{
    const CharVec bytes = data.container->cellBytes(row, col, false);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The walk uses the counts kept by the table object. The container has counts of its own, which
// are not part of the snapshot, so tests that care compare them separately.
Snapshot snapshot(const TableData &data)
{
    Snapshot s;
    s.rows = data.rowCount;
    s.cols = data.colCount;
    s.hiddenRows = data.hiddenRows;
    s.hiddenCols = data.hiddenCols;
    for (int r = 0; r < data.rowCount; ++r) {
        QStringList row;
        for (int c = 0; c < data.colCount; ++c)
            row << cellText(data, r, c);
        s.cells.push_back(row);
    }
    return s;
}

// Turns a snapshot into failure text. A 2 by 2 table with row 1 hidden starts with "2x2 hidden
// rows 1 hidden cols", then has one line for each data row with the cells joined by bars.
QByteArray describe(const Snapshot &s)
{
    QByteArray text
        = QByteArray::number(s.rows) + 'x' + QByteArray::number(s.cols) + " hidden rows";
    for (const int h : s.hiddenRows)
        text += ' ' + QByteArray::number(h);
    text += " hidden cols";
    for (const int h : s.hiddenCols)
        text += ' ' + QByteArray::number(h);
    for (const QStringList &row : s.cells)
        text += "\n  " + row.join(QLatin1Char('|')).toUtf8();
    return text;
}

// This has to be a macro, because QVERIFY2 leaves the test function by a plain return, and inside
// a helper function that would only end the helper. The arguments are written out twice and may be
// evaluated again for the message, so pass expressions that only read.
#define COMPARE_SNAPSHOT(actual, expected) \
    QVERIFY2((actual) == (expected), \
             QByteArray("got " + describe(actual) + "\nwanted " + describe(expected)).constData())

// First cell of every data row ("" for an empty one): enough to follow rows around.
QStringList rowLabels(const TableData &data)
{
    QStringList labels;
    for (int r = 0; r < data.rowCount; ++r)
        labels << cellText(data, r, 0);
    return labels;
}

// Labels of a grid nobody has edited: gridLabels(3) gives r0c0, r1c0, r2c0. Tests use it where
// nothing should change, or as a base in which single entries are then replaced.
QStringList gridLabels(int rows)
{
    QStringList labels;
    for (int r = 0; r < rows; ++r)
        labels << QStringLiteral("r%1c0").arg(r);
    return labels;
}

// The cells are named after the place they start in, such as r2c1, so after an edit the text of a
// cell tells which row and column it came from.
void loadGrid(TableDataFixture &fixture, TableData &data, int rows, int cols,
              FileHandlingModeType mode = EDIT)
{
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("g.csv"), TableDataFixture::gridCsv(rows, cols)), mode);
}

// Installs a new flag and a new mutex. With true the job finds the flag already up when it starts;
// with false the flag is there for raiseCancel to lift later.
void setCancel(TableData &data, bool raised)
{
    auto flag = std::make_shared<bool>(raised);
    data.setCancelFlag(flag, std::make_shared<QMutex>());
}

// Follows both pointers, so setCancel must have run first. The write is made under the mutex
// because the job that reads the flag may be running on the worker.
void raiseCancel(TableData &data)
{
    QMutexLocker locker(data.cancelMutex.get());
    *data.cancelFlag = true;
}

// A steady clock that raises the cancel flag at its second reading, the first being the job's
// start of its progress timer: the flag goes up while the job runs.
Worker::ProgressClock cancellingClock(TableData &data, std::shared_ptr<std::atomic_int> readings)
{
    return [&data, readings] {
        // fetch_add returns the value from before the addition: 0 at the first reading and 1 at
        // the second. The flag is therefore raised exactly once, and later readings find it
        // already up.
        if (readings->fetch_add(1) == 1)
            raiseCancel(data);
        return std::chrono::steady_clock::now().time_since_epoch();
    };
}

// An unscoped enum, so a value goes into an int test column and comes back as a case label in
// runJob.
enum Job {
    InsertRowBlocks,
    InsertColBlocks,
    RemoveColBlocks,
    RemoveRowBlocks,
    RestoreRows,
    RestoreCols,
    DuplicateRowPairs,
    DuplicateColPairs,
    WriteDuplicatedCols,
};

// Runs one job with fixed arguments. The cancel tests use a 6 by 5 table, also transposed, so the
// indexes go no higher than 4 and lie inside the table along both axes.
bool runJob(TableData &data, int job, bool async)
{
    // Insert blocks are a position and a count, here two lines at 1 and one at 4. The removal
    // blocks below have the same shape but mean the first and last index, both included.
    static const IntPairVec inserts { { 1, 2 }, { 4, 1 } };
    static const IntPairVec removals { { 1, 2 }, { 4, 4 } };
    static const IntPairVec pairs { { 0, 3 }, { 1, 4 } };
    switch (job) {
    case InsertRowBlocks:
        return data.insertRowsByBlocks(inserts, async);
    case InsertColBlocks:
        return data.insertColsByBlocks(inserts, async);
    case RemoveColBlocks:
        return data.removeColsByBlocks(removals, async);
    case RemoveRowBlocks: {
        // One record for each row that goes: blocks 1 to 2 and 4 to 4 cover three rows.
        std::vector<RemovedRowData> records(3);
        return data.removeRowsByBlocks(records, removals, async);
    }
    case RestoreRows: {
        std::vector<RemovedRowData> records(2);
        records[0].rawRow = 1;
        records[1].rawRow = 2;
        // Two cells for each row, fewer than the table is wide in either orientation.
        records[0].cells = records[1].cells = { bytesOf("x"), bytesOf("y") };
        return data.restoreRemovedRowsByBlocks(records, { { 1, 2 } }, async);
    }
    case RestoreCols: {
        std::vector<RemovedColData> records(1);
        records[0].rawCol = 1;
        records[0].cells = { bytesOf("x") };
        return data.restoreRemovedColsData(records, async);
    }
    case DuplicateRowPairs:
        return data.duplicateRowsByRawPairs(pairs, async);
    case DuplicateColPairs:
        return data.duplicateColsByRawPairs(pairs, async);
    case WriteDuplicatedCols: {
        const std::vector<std::vector<CharVec>> buffer { { bytesOf("x"), bytesOf("y") } };
        return data.setDuplicateColsData({ 2 }, buffer, async);
    }
    }
    // Every case above returns, so only a number outside the enum gets here.
    return false;
}

} // namespace

// QTest runs the private slots one after another and calls a slot with the _data ending first, to
// fill the rows for the test of the same name. Each test builds its own fixture and table, so
// nothing carries over from one to the next. A new test with a table needs both slots declared
// here.
class TestTableDataStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertRawRowBlocks_data();
    void insertRawRowBlocks();
    void insertRawRowsOutsideChangesNothing_data();
    void insertRawRowsOutsideChangesNothing();
    void insertVisibleAroundHidden();
    void removeRawRows_data();
    void removeRawRows();
    void removeRawRowBlocksJoinsTouching();
    void removeVisibleRows_data();
    void removeVisibleRows();
    void removeColsByBlocksJob_data();
    void removeColsByBlocksJob();
    void transposedJobsActOnDisplayedAxis_data();
    void transposedJobsActOnDisplayedAxis();
    void cancelBeforeBlockJobChangesNothing_data();
    void cancelBeforeBlockJobChangesNothing();
    void cancelDuringAllOrNothingJob_data();
    void cancelDuringAllOrNothingJob();
    void readOnlyRefusesStructure_data();
    void readOnlyRefusesStructure();
    void readOnlyStillHides();

    void hideAndShowColumns();
    void showEmptyListStillSignals();
    void hideDropsEntriesOutsideTable_data();
    void hideDropsEntriesOutsideTable();
    void transposedHideGoesToOtherList();
    void emptyColsAsVisibleIndexes();
    void emptyRowsOfTransposedTable();

    void moveRow_data();
    void moveRow();
    void moveCol_data();
    void moveCol();
    void moveBeyondLastRowGrows();
    void duplicateRow_data();
    void duplicateRow();
    void duplicateRowPairsStopAtNegative();
    void duplicatePairsRefuseTransposed();
    void duplicateColPairs();
    void duplicateColsRoundTrip_data();
    void duplicateColsRoundTrip();
    void duplicateColsEdgeCases();
    void duplicateColsCancelled_data();
    void duplicateColsCancelled();
};

// Positions in the blocks refer to the table as it was before the insert, whatever order the
// blocks come in.
void TestTableDataStructure::insertRawRowBlocks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<IntVec>("hidden");
    QTest::addColumn<IntPairVec>("blocks");
    QTest::addColumn<IntVec>("expectedHidden");
    QTest::addColumn<QStringList>("expectedLabels");

    // -1 stands for an inserted, empty row.
    auto grid = [](std::initializer_list<int> rows) {
        QStringList labels;
        for (const int r : rows)
            labels << (r < 0 ? QString() : QStringLiteral("r%1c0").arg(r));
        return labels;
    };
    // Sorted, the blocks are three rows at 1 and two rows at 5. Hidden row 1 moves by 3 to 4, row
    // 5 has both blocks at or before it and moves by 5 to 10, and row 9 moves by 5 to 14. Ten rows
    // become fifteen.
    QTest::newRow("blocks sorted and merged, hidden rows shifted")
        << 10 << IntVec { 1, 5, 9 } << IntPairVec { { 5, 2 }, { 1, 3 } } << IntVec { 4, 10, 14 }
        << grid({ 0, -1, -1, -1, 1, 2, 3, 4, -1, -1, 5, 6, 7, 8, 9 });
    // Three rows and one row at position 2 act as four. The new rows go before old row 2, so its
    // hidden entry moves to 6 and the new rows are visible.
    QTest::newRow("equal positions join, a hidden row at the position moves")
        << 10 << IntVec { 2 } << IntPairVec { { 2, 3 }, { 2, 1 } } << IntVec { 6 }
        << grid({ 0, 1, -1, -1, -1, -1, 2, 3, 4, 5, 6, 7, 8, 9 });
    // Position 3 in a table of three rows is the one place after the last row. Hidden row 2 lies
    // before it and keeps its index.
    QTest::newRow("a block at the row count appends")
        << 3 << IntVec { 2 } << IntPairVec { { 3, 2 } } << IntVec { 2 }
        << grid({ 0, 1, 2, -1, -1 });
    // Position 4 would leave a gap after row 2. The block is dropped and not pulled back to the
    // end, and the call still succeeds.
    QTest::newRow("a block past the row count is ignored")
        << 3 << IntVec { 2 } << IntPairVec { { 4, 2 } } << IntVec { 2 } << grid({ 0, 1, 2 });
    // One block for each reason to skip: a position below zero, a count of zero, and a count below
    // zero at a valid position.
    QTest::newRow("empty, negative and zero-count blocks are ignored")
        << 3 << IntVec { 0 } << IntPairVec { { -1, 2 }, { 1, 0 }, { 2, -4 } } << IntVec { 0 }
        << grid({ 0, 1, 2 });
}

// Runs the raw insert first, then holds the job to the same result, so one table of expected
// values covers three ways into the same rules.
void TestTableDataStructure::insertRawRowBlocks()
{
    QFETCH(int, rows);
    QFETCH(IntVec, hidden);
    QFETCH(IntPairVec, blocks);
    QFETCH(IntVec, expectedHidden);
    QFETCH(QStringList, expectedLabels);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, rows, 2);
    // Written straight into the member, in ascending order without repeats, which is the form
    // hideRows leaves the list in.
    data.hiddenRows = hidden;
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);

    QVERIFY(data.insertRawRowBlocks(blocks));
    QCOMPARE(data.hiddenRows, expectedHidden);
    QCOMPARE(data.rowCount, int(expectedLabels.size()));
    // The row count is held twice, by the table and by its container, and an edit has to move both
    // together.
    QCOMPARE(data.container->rowCount(), data.rowCount);
    QCOMPARE(rowLabels(data), expectedLabels);
    // The raw insert changes the table without announcing it. insertRows, which takes visible
    // positions, does emit the signal.
    QCOMPARE(sizes.count(), 0);

    // The job gives the same table, on the worker and directly.
    for (const bool async : { false, true }) {
        // A new table for each mode, so both start from the same grid and hidden list and not from
        // the result of the previous pass.
        TableData other;
        loadGrid(fixture, other, rows, 2);
        other.hiddenRows = hidden;
        QVERIFY(other.insertRowsByBlocks(blocks, async));
        COMPARE_SNAPSHOT(snapshot(other), snapshot(data));
    }
}

// In the two rows about the count, index 1 is valid for both axes, so the count alone makes the
// call do nothing.
void TestTableDataStructure::insertRawRowsOutsideChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::newRow("count 0") << 1 << 0;
    QTest::newRow("negative count") << 1 << -2;
    QTest::newRow("negative index") << -1 << 2;
    // The table in the test has 4 rows and 2 columns, so index 5 is past the append position on
    // both axes.
    QTest::newRow("index past the count") << 5 << 1;
}

// Having nothing to insert is a success and not an error: both calls return true, no signal goes
// out, and the hidden row keeps its index.
void TestTableDataStructure::insertRawRowsOutsideChangesNothing()
{
    QFETCH(int, index);
    QFETCH(int, count);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 4, 2);
    data.hiddenRows = { 1 };
    const Snapshot before = snapshot(data);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.insertRawRows(index, count));
    QVERIFY(data.insertRawCols(index, count));
    QCOMPARE(sizes.count(), 0);
    COMPARE_SNAPSHOT(snapshot(data), before);
}

// With rows 1 and 2 hidden, the visible rows 0, 1 and 2 are data rows 0, 3 and 4. insertRows has
// to translate a visible position into a data position before it inserts.
void TestTableDataStructure::insertVisibleAroundHidden()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 5, 2);
    data.hiddenRows = { 1, 2 };
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    // Visible row 1 is data row 3: the new row goes before it, after the hidden ones.
    QVERIFY(data.insertRows(1, 1));
    QCOMPARE(rowLabels(data), QStringList({ "r0c0", "r1c0", "r2c0", "", "r3c0", "r4c0" }));
    // Both hidden rows lie before the new row at data position 3, so neither index shifts.
    QCOMPARE(data.hiddenRows, IntVec({ 1, 2 }));
    // The visible count appends after the last data row.
    QVERIFY(data.insertRows(data.getVisibleRowCount(), 2));
    QCOMPARE(data.rowCount, 8);
    // One signal for each insertRows call, not one for each new row.
    QCOMPARE(sizes.count(), 2);
    // The signal carries data rows, data columns, visible rows and visible columns. Here 5 + 1 + 2
    // gives 8 data rows, and two of them hidden leaves 6.
    QCOMPARE(sizes.last(), QVariantList({ 8, 2, 6, 2 }));
}

// The test hides rows 2 and 6 of ten. Here the arguments are a first row and a count, unlike the
// block calls, which take a first and a last row.
void TestTableDataStructure::removeRawRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<IntVec>("expectedHidden");
    QTest::addColumn<QStringList>("expectedLabels");
    // Rows 2, 3 and 4 go. The entry for row 2 goes with its row, and row 6 moves down by three to
    // 3.
    QTest::newRow("hidden entry inside leaves, the one after moves down")
        << 2 << 3 << IntVec { 3 }
        << QStringList({ "r0c0", "r1c0", "r5c0", "r6c0", "r7c0", "r8c0", "r9c0" });
    // Only rows 8 and 9 exist from index 8 on, so a count of 5 takes two. Both hidden rows lie
    // before them and stay as they are.
    QTest::newRow("count clamped at the end") << 8 << 5 << IntVec { 2, 6 } << gridLabels(8);
    // An index equal to the count is a valid place to insert, but there is no row there to remove.
    // The call returns true without touching anything.
    QTest::newRow("index at the count changes nothing")
        << 10 << 1 << IntVec { 2, 6 } << gridLabels(10);
    QTest::newRow("count 0 changes nothing") << 1 << 0 << IntVec { 2, 6 } << gridLabels(10);
}

void TestTableDataStructure::removeRawRows()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(IntVec, expectedHidden);
    QFETCH(QStringList, expectedLabels);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 10, 2);
    data.hiddenRows = { 2, 6 };
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.removeRawRows(index, count));
    QCOMPARE(data.hiddenRows, expectedHidden);
    QCOMPARE(rowLabels(data), expectedLabels);
    QCOMPARE(data.container->rowCount(), data.rowCount);
    QCOMPARE(sizes.count(), 0);
}

// Blocks are first and last row, both included, and come unsorted. 5 to 7 and 8 to 9 touch and act
// as 5 to 9; 0 to 1 goes as well. The block from 4 to 2 is dropped because it runs backwards, and
// the one from -3 to -1 because it lies wholly below zero. Seven of twelve rows go.
void TestTableDataStructure::removeRawRowBlocksJoinsTouching()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 12, 2);
    data.hiddenRows = { 1, 3, 6, 11 };
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.removeRawRowBlocks({ { 5, 7 }, { 0, 1 }, { 8, 9 }, { 4, 2 }, { -3, -1 } }));
    QCOMPARE(data.rowCount, 5);
    QCOMPARE(rowLabels(data), QStringList({ "r2c0", "r3c0", "r4c0", "r10c0", "r11c0" }));
    // Hidden rows 1 and 6 are removed with their rows. Row 3 has two removed rows before it and
    // becomes 1; row 11 has seven before it and becomes 4.
    QCOMPARE(data.hiddenRows, IntVec({ 1, 4 }));
    QCOMPARE(sizes.count(), 0);
}

// Positions and counts here are in visible rows, so one call may take data rows that do not lie
// next to each other.
void TestTableDataStructure::removeVisibleRows_data()
{
    QTest::addColumn<IntVec>("hidden");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<IntVec>("expectedHidden");
    QTest::addColumn<QStringList>("expectedLabels");
    QTest::newRow("count past the end removes the rest")
        << IntVec {} << 8 << 4 << IntVec {} << gridLabels(8);
    // With 2 and 5 hidden, visible rows 1, 2 and 3 are data rows 1, 3 and 4. The hidden rows
    // between and after them survive: 2 becomes 1, and 5 becomes 2.
    QTest::newRow("hidden rows between stay")
        << IntVec { 2, 5 } << 1 << 3 << IntVec { 1, 2 }
        << QStringList({ "r0c0", "r2c0", "r5c0", "r6c0", "r7c0", "r8c0", "r9c0" });
    // One hidden row leaves nine visible, with positions 0 to 8, so position 9 names no row
    // although data row 9 exists.
    QTest::newRow("position past the visible rows")
        << IntVec { 2 } << 9 << 1 << IntVec { 2 } << gridLabels(10);
}

void TestTableDataStructure::removeVisibleRows()
{
    QFETCH(IntVec, hidden);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(IntVec, expectedHidden);
    QFETCH(QStringList, expectedLabels);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 10, 2);
    data.hiddenRows = hidden;
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.removeRows(position, count));
    QCOMPARE(rowLabels(data), expectedLabels);
    QCOMPARE(data.hiddenRows, expectedHidden);
    // One signal is enough even when the removed rows are scattered. A call that removes nothing
    // stays silent and still returns true.
    QCOMPARE(sizes.count(), data.rowCount == 10 ? 0 : 1);
}

void TestTableDataStructure::removeColsByBlocksJob_data()
{
    QTest::addColumn<IntPairVec>("blocks");
    QTest::addColumn<bool>("async");
    QTest::addColumn<IntVec>("keptCols");
    QTest::addColumn<IntVec>("expectedHidden");
    // The job takes a pair in either order, so 7 and 3 remove columns 3 to 7, while
    // removeRawRowBlocks drops a backwards pair. Hidden column 1 stays, 4 goes with its column,
    // and 9 becomes 4.
    QTest::newRow("reversed pair")
        << IntPairVec { { 7, 3 } } << false << IntVec { 0, 1, 2, 8, 9 } << IntVec { 1, 4 };
    QTest::newRow("reversed pair on the worker")
        << IntPairVec { { 7, 3 } } << true << IntVec { 0, 1, 2, 8, 9 } << IntVec { 1, 4 };
    QTest::newRow("all negative removes nothing")
        << IntPairVec { { -5, -1 } } << false << IntVec { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }
        << IntVec { 1, 4, 9 };
    // 8 to 20 is cut to 8 to 9, and the other two blocks merge into 0 to 2. Hidden columns 1 and 9
    // go, and 4 becomes 1 because three columns before it are gone.
    QTest::newRow("overlapping and clamped") << IntPairVec { { 8, 20 }, { 0, 1 }, { 1, 2 } } << true
                                             << IntVec { 3, 4, 5, 6, 7 } << IntVec { 1 };
}

void TestTableDataStructure::removeColsByBlocksJob()
{
    QFETCH(IntPairVec, blocks);
    QFETCH(bool, async);
    QFETCH(IntVec, keptCols);
    QFETCH(IntVec, expectedHidden);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 2, 10);
    data.hiddenCols = { 1, 4, 9 };
    QVERIFY(data.removeColsByBlocks(blocks, async));
    QCOMPARE(data.colCount, int(keptCols.size()));
    QCOMPARE(data.container->colCount(), data.colCount);
    // Checked in the second row, so a removal that reached only the first row would show.
    for (int c = 0; c < data.colCount; ++c)
        QCOMPARE(cellText(data, 1, c), QStringLiteral("r1c%1").arg(keptCols[std::size_t(c)]));
    QCOMPARE(data.hiddenCols, expectedHidden);
}

void TestTableDataStructure::transposedJobsActOnDisplayedAxis_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("directly") << false;
    QTest::newRow("on the worker") << true;
}

// The hidden lists keep their stored orientation when the table is transposed, so a job on
// displayed rows has to edit the column count and hiddenCols, and a job on displayed columns the
// row count and hiddenRows.
void TestTableDataStructure::transposedJobsActOnDisplayedAxis()
{
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 4, 3);
    data.hiddenCols = { 2 };
    data.hiddenRows = { 3 };
    data.toggleTranspose();
    // Displayed rows are data columns.
    QVERIFY(data.insertRowsByBlocks({ { 1, 2 } }, async));
    QCOMPARE(data.rowCount, 4);
    QCOMPARE(data.colCount, 5);
    // Two data columns were inserted at 1, so hidden column 2 is now 4, and the old column 1 is
    // found at 3.
    QCOMPARE(data.hiddenCols, IntVec({ 4 }));
    QCOMPARE(cellText(data, 0, 3), QStringLiteral("r0c1"));
    // Displayed columns are data rows.
    QVERIFY(data.removeColsByBlocks({ { 0, 1 } }, async));
    QCOMPARE(data.rowCount, 2);
    // Data rows 0 and 1 are gone, so hidden row 3 is now 1 and the old row 2 is first.
    QCOMPARE(data.hiddenRows, IntVec({ 1 }));
    QCOMPARE(cellText(data, 0, 0), QStringLiteral("r2c0"));
    // The second number is a count here: one new data row at 0. The removal just above read the
    // same pair as a first and last index and took two rows.
    QVERIFY(data.insertColsByBlocks({ { 0, 1 } }, async));
    QCOMPARE(data.rowCount, 3);
    QCOMPARE(data.hiddenRows, IntVec({ 2 }));
}

// Nine jobs, each plain and transposed and each run directly and on the worker, give 36 rows.
void TestTableDataStructure::cancelBeforeBlockJobChangesNothing_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("async");
    const std::pair<Job, const char *> jobs[] = {
        { InsertRowBlocks, "insert rows" },       { InsertColBlocks, "insert columns" },
        { RemoveColBlocks, "remove columns" },    { RemoveRowBlocks, "remove rows" },
        { RestoreRows, "restore rows" },          { RestoreCols, "restore columns" },
        { DuplicateRowPairs, "copy row pairs" },  { DuplicateColPairs, "copy column pairs" },
        { WriteDuplicatedCols, "write columns" },
    };
    for (const auto &[job, name] : jobs) {
        for (const bool transposed : { false, true }) {
            for (const bool async : { false, true }) {
                QTest::addRow("%s, %s, %s", name, transposed ? "transposed" : "plain",
                              async ? "worker" : "direct")
                    << int(job) << transposed << async;
            }
        }
    }
}

// The flag is up before the job starts, so the job has to report failure and leave counts, hidden
// lists and cells as they were.
void TestTableDataStructure::cancelBeforeBlockJobChangesNothing()
{
    QFETCH(int, job);
    QFETCH(bool, transposed);
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 6, 5);
    // Different indexes on the two axes, so an edit that reached the wrong hidden list would show
    // in the snapshot.
    data.hiddenRows = { 2 };
    data.hiddenCols = { 3 };
    if (transposed)
        data.toggleTranspose();
    const Snapshot before = snapshot(data);
    setCancel(data, true);
    QVERIFY(!runJob(data, job, async));
    COMPARE_SNAPSHOT(snapshot(data), before);
    // The snapshot reads the sizes from the table object, so the container's own counts are
    // checked here.
    QCOMPARE(data.container->rowCount(), before.rows);
    QCOMPARE(data.container->colCount(), before.cols);
}

// These three jobs must leave the table as it was even when the cancel arrives while they are
// running.
void TestTableDataStructure::cancelDuringAllOrNothingJob_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("async");
    const std::pair<Job, const char *> jobs[] = {
        { InsertRowBlocks, "insert rows" },
        { InsertColBlocks, "insert columns" },
        { RemoveColBlocks, "remove columns" },
    };
    for (const auto &[job, name] : jobs) {
        for (const bool transposed : { false, true }) {
            for (const bool async : { false, true }) {
                QTest::addRow("%s, %s, %s", name, transposed ? "transposed" : "plain",
                              async ? "worker" : "direct")
                    << int(job) << transposed << async;
            }
        }
    }
}

void TestTableDataStructure::cancelDuringAllOrNothingJob()
{
    QFETCH(int, job);
    QFETCH(bool, transposed);
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 6, 5);
    data.hiddenRows = { 2 };
    data.hiddenCols = { 3 };
    if (transposed)
        data.toggleTranspose();
    const Snapshot before = snapshot(data);
    // The flag has to exist before the clock can raise it, and it has to start lowered so that the
    // job gets past its first check and begins its work.
    setCancel(data, false);
    auto readings = std::make_shared<std::atomic_int>(0);
    (async ? data.worker : data.syncWorker)->setProgressClock(cancellingClock(data, readings));
    QVERIFY(!runJob(data, job, async));
    // The second reading is what raises the flag. Fewer readings would mean that no cancel took
    // place and that the failed result had some other cause.
    QVERIFY(readings->load() >= 2);
    COMPARE_SNAPSHOT(snapshot(data), before);
}

// The position of a name in this list is the case number in readOnlyRefusesStructure, so the two
// must keep the same order, and a new operation needs both a name and a case.
void TestTableDataStructure::readOnlyRefusesStructure_data()
{
    QTest::addColumn<int>("operation");
    const char *names[] = {
        "insertRows",
        "insertRawCols",
        "insertRawRowBlocks",
        "removeRows",
        "removeRawRows",
        "removeRawColBlocks",
        "insertRawRow",
        "reinsertRawRow",
        "duplicateRow",
        "moveRow",
        "duplicateRawRowPairs",
        "insertRowsByBlocks job",
        "removeColsByBlocks job",
        "removeRowsByBlocks job",
        "restore rows job",
        "restore columns job",
        "copy column pairs job",
        "write duplicated columns",
        "read duplicated columns",
        "deleteDataCols",
    };
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void TestTableDataStructure::readOnlyRefusesStructure()
{
    QFETCH(int, operation);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 5, 3, READ_ONLY);
    // Checks first that the table really came up read-only and offers no container for editing.
    // Otherwise the refusal below could have another reason.
    QCOMPARE(data.readOnly, 1);
    QVERIFY(!data.editableContainer());
    data.hiddenRows = { 1 };
    const Snapshot before = snapshot(data);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    std::vector<RemovedRowData> rowRecords(1);
    rowRecords[0].rawRow = 1;
    std::vector<RemovedColData> colRecords(1);
    colRecords[0].rawCol = 1;
    std::vector<std::vector<CharVec>> buffer { { bytesOf("x") } };
    // Starts as true, so a number without a case in the switch fails the test and does not pass as
    // a refusal.
    bool result = true;
    switch (operation) {
    case 0:
        result = data.insertRows(1, 2);
        break;
    case 1:
        result = data.insertRawCols(0, 1);
        break;
    case 2:
        result = data.insertRawRowBlocks({ { 1, 1 } });
        break;
    case 3:
        result = data.removeRows(0, 2);
        break;
    case 4:
        result = data.removeRawRows(0, 1);
        break;
    case 5:
        result = data.removeRawColBlocks({ { 0, 1 } });
        break;
    case 6:
        result = data.insertRawRow(1, { bytesOf("x") });
        break;
    case 7:
        result = data.reinsertRawRow(1, 0);
        break;
    case 8:
        result = data.duplicateRow(0, 1);
        break;
    case 9:
        result = data.moveRow(0, 2);
        break;
    case 10:
        result = data.duplicateRawRowPairs({ { 0, 1 } });
        break;
    case 11:
        result = data.insertRowsByBlocks({ { 0, 1 } }, true);
        break;
    case 12:
        result = data.removeColsByBlocks({ { 0, 0 } }, false);
        break;
    case 13:
        result = data.removeRowsByBlocks(rowRecords, { { 1, 1 } }, true);
        break;
    case 14:
        result = data.restoreRemovedRowsByBlocks(rowRecords, { { 1, 1 } }, false);
        break;
    case 15:
        result = data.restoreRemovedColsData(colRecords, true);
        break;
    case 16:
        result = data.duplicateColsByRawPairs({ { 0, 1 } }, false);
        break;
    case 17:
        result = data.setDuplicateColsData({ 0 }, buffer, false);
        break;
    case 18:
        // This call only fills the buffer and would not change the table, yet it is refused in
        // read-only mode like the writes.
        result = data.duplicateCols(buffer, { 0 }, false);
        break;
    case 19:
        result = data.deleteDataCols({ 3 }, false);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(sizes.count(), 0);
    COMPARE_SNAPSHOT(snapshot(data), before);
    QCOMPARE(data.container->rowCount(), 5);
    QCOMPARE(data.container->colCount(), 3);
}

// Hiding changes the lists in the table object and no cell, so it stays available when editing is
// refused.
void TestTableDataStructure::readOnlyStillHides()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 5, 3, READ_ONLY);
    // The list comes in descending order and is stored ascending, as the check after showRows
    // needs: showing row 1 leaves row 3 hidden.
    data.hideRows({ 3, 1 });
    data.hideCols({ 2 });
    QCOMPARE(data.getVisibleRowCount(), 3);
    QCOMPARE(data.getVisibleColCount(), 2);
    data.showRows({ 1 });
    QCOMPARE(data.hiddenRows, IntVec({ 3 }));
    // The row is given as a data index: row 4 keeps its number although row 3 is hidden.
    QCOMPARE(TableDataFixture::text(data, 4, 0), QStringLiteral("r4c0"));
}

void TestTableDataStructure::hideAndShowColumns()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 2, 8);
    data.hiddenCols = { 2, 5 };
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    // The indexes are data columns, not visible ones. Column 5 is already hidden and 1 comes
    // twice; the merged list has each of them once, in ascending order.
    data.hideCols({ 5, 1, 1 });
    QCOMPARE(data.hiddenCols, IntVec({ 1, 2, 5 }));
    QCOMPARE(sizes.count(), 1);
    // Three of eight columns are hidden, so the last value, the visible column count, is 5. The
    // first two values stay at the data size.
    QCOMPARE(sizes.last(), QVariantList({ 2, 8, 2, 5 }));
    // Column 7 is not hidden, so showing it changes nothing, and only column 2 leaves the list.
    data.showCols({ 2, 7 });
    QCOMPARE(data.hiddenCols, IntVec({ 1, 5 }));
    QCOMPARE(sizes.count(), 2);
    QCOMPARE(sizes.last(), QVariantList({ 2, 8, 2, 6 }));
    data.showAllCols();
    QVERIFY(data.hiddenCols.empty());
    QCOMPARE(sizes.last(), QVariantList({ 2, 8, 2, 8 }));
}

// An empty list changes nothing in hiddenRows, but showRows reports the sizes all the same, unlike
// a raw insert of zero rows.
void TestTableDataStructure::showEmptyListStillSignals()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 4, 2);
    data.hiddenRows = { 1, 3 };
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    data.showRows({});
    QCOMPARE(data.hiddenRows, IntVec({ 1, 3 }));
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.last(), QVariantList({ 4, 2, 2, 2 }));
}

void TestTableDataStructure::hideDropsEntriesOutsideTable_data()
{
    QTest::addColumn<IntVec>("before");
    QTest::addColumn<IntVec>("rows");
    QTest::addColumn<IntVec>("expected");
    // In a table of ten rows -1, 10 and 99 name no row and are dropped. The repeated 3 is kept
    // once and placed before the 7 that was already hidden.
    QTest::newRow("negative and past the count")
        << IntVec { 7 } << IntVec { -1, 3, 10, 99, 3 } << IntVec { 3, 7 };
    QTest::newRow("only outside entries") << IntVec { 7 } << IntVec { 10, -4 } << IntVec { 7 };
    // Row 9 is the highest valid index in ten rows, just below the limit tested above.
    QTest::newRow("the last row") << IntVec { 7 } << IntVec { 9 } << IntVec { 7, 9 };
    // A list handed over in order onto no hidden rows becomes the list as it is.
    QTest::newRow("none hidden: ascending")
        << IntVec {} << IntVec { 0, 4, 9 } << IntVec { 0, 4, 9 };
    // The last four cases each break one condition for taking the list over unchanged: no repeats,
    // ascending order, nothing past the end and nothing below zero. They have to come out sorted
    // and cut down even though no row was hidden before.
    QTest::newRow("none hidden: a repeat") << IntVec {} << IntVec { 1, 4, 4 } << IntVec { 1, 4 };
    QTest::newRow("none hidden: descending") << IntVec {} << IntVec { 9, 4 } << IntVec { 4, 9 };
    QTest::newRow("none hidden: past the count") << IntVec {} << IntVec { 2, 10 } << IntVec { 2 };
    QTest::newRow("none hidden: negative first") << IntVec {} << IntVec { -1, 2 } << IntVec { 2 };
}

void TestTableDataStructure::hideDropsEntriesOutsideTable()
{
    QFETCH(IntVec, before);
    QFETCH(IntVec, rows);
    QFETCH(IntVec, expected);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 10, 2);
    data.hiddenRows = before;
    data.hideRows(rows);
    QCOMPARE(data.hiddenRows, expected);
    // The visible count is the row count less the length of the list, so a repeat or an outside
    // entry left in the list would make it too small.
    QCOMPARE(data.getVisibleRowCount(), 10 - int(expected.size()));
    // The rules of later edits still hold.
    QVERIFY(data.insertRawRows(0, 1));
    // One row inserted at the front moves every hidden row down by one.
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(data.hiddenRows[i], expected[i] + 1);
}

void TestTableDataStructure::transposedHideGoesToOtherList()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 3, 6);
    data.toggleTranspose();
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    // Displayed rows are the six data columns; entries are checked against that count.
    data.hideRows({ 4, 5, 6 });
    // Entry 6 is past the six displayed rows and is dropped, while 4 and 5 stay. Checked against
    // the three data rows, all of them would have been dropped.
    QCOMPARE(data.hiddenCols, IntVec({ 4, 5 }));
    QVERIFY(data.hiddenRows.empty());
    // The signal gives sizes as displayed: six rows and three columns, with four rows still
    // visible.
    QCOMPARE(sizes.last(), QVariantList({ 6, 3, 4, 3 }));
    data.hideCols({ 0 });
    QCOMPARE(data.hiddenRows, IntVec({ 0 }));
    // Showing all displayed rows clears the column list only; the data row hidden through hideCols
    // stays hidden.
    data.showAllRows();
    QVERIFY(data.hiddenCols.empty());
    QCOMPARE(data.hiddenRows, IntVec({ 0 }));
}

// Data columns 0, 1 and 3 are empty in both rows. With column 1 hidden, the visible columns 0 to 3
// are data columns 0, 2, 3 and 4.
void TestTableDataStructure::emptyColsAsVisibleIndexes()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("e.csv"), ",,x,,y\n,,z,,\n"));
    QCOMPARE(data.colCount, 5);
    data.hiddenCols = { 1 };
    // With 0 as the second argument the answer is in data indexes and includes hidden column 1.
    QCOMPARE(data.getEmptyCols(0, 0, 2, {}), IntVec({ 0, 1, 3 }));
    // With 1 in that place the answer is in visible indexes: hidden column 1 is left out, and data
    // column 3 comes back as 2.
    QCOMPARE(data.getEmptyCols(0, 1, 2, {}), IntVec({ 0, 2 }));
    // Only row 1 looked at: column 4 is empty there as well.
    QCOMPARE(data.getEmptyCols(0, 1, 0, { 1 }), IntVec({ 0, 2, 3 }));
}

void TestTableDataStructure::emptyRowsOfTransposedTable()
{
    TableDataFixture fixture;
    TableData data;
    // Data columns 0, 1 and 3 are empty; data row 1 is empty.
    TableDataFixture::loadSync(data,
                               fixture.write(QStringLiteral("e.csv"), ",,x,,y\n,,,,\n,,z,,\n"));
    // Set before the table is transposed, so each list is filled under its stored name: data
    // column 1 and data row 0.
    data.hiddenCols = { 1 };
    data.hiddenRows = { 0 };
    data.toggleTranspose();
    // Displayed rows are data columns: visible through the hidden-column list.
    QCOMPARE(data.getEmptyRows(0, 0, 2, {}), IntVec({ 0, 1, 3 }));
    // Data column 3 is displayed row 2 once hidden column 1 is skipped.
    QCOMPARE(data.getEmptyRows(0, 1, 2, {}), IntVec({ 0, 2 }));
    // Displayed columns are data rows, visible through the hidden-row list.
    QCOMPARE(data.getEmptyCols(0, 1, 2, {}), IntVec({ 0 }));
    // All but the hidden displayed columns: data row 0 is hidden, so data column 4 (whose
    // only cell is in row 0) counts as empty.
    QCOMPARE(data.getEmptyRows(0, 0, 3, {}), IntVec({ 0, 1, 3, 4 }));
}

// Row and offset are counted in visible rows, while the expected labels list the data rows, hidden
// ones included.
void TestTableDataStructure::moveRow_data()
{
    QTest::addColumn<IntVec>("hidden");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expected");
    auto labels = [](std::initializer_list<int> rows) {
        QStringList list;
        for (const int r : rows)
            list << QStringLiteral("r%1c0").arg(r);
        return list;
    };
    QTest::newRow("one mapping move")
        << IntVec {} << 2 << 3 << true << labels({ 0, 1, 3, 4, 5, 2, 6, 7, 8, 9 });
    // Visible rows 2, 3 and 4 are data rows 2, 3 and 5. The contents rotate among these three
    // places, so 3 goes to 2, 5 goes to 3 and 2 goes to 5, and hidden row 4 does not move.
    QTest::newRow("rotation around hidden row 4")
        << IntVec { 4 } << 2 << 2 << true << labels({ 0, 1, 3, 5, 4, 2, 6, 7, 8, 9 });
    // Row 5 goes to place 3, and rows 3 and 4 each move down by one.
    QTest::newRow("negative offset rotates")
        << IntVec {} << 5 << -2 << true << labels({ 0, 1, 2, 5, 3, 4, 6, 7, 8, 9 });
    // With row 3 hidden, visible row 4 is data row 5 and the target is data row 2. Row 5 goes to
    // 2, 2 to 4 and 4 to 5, and row 3 keeps its place.
    QTest::newRow("negative offset around hidden row 3")
        << IntVec { 3 } << 4 << -2 << true << labels({ 0, 1, 5, 3, 2, 4, 6, 7, 8, 9 });
    // Visible row 0 is data row 2. Two data rows lie before it, but they are hidden and do not
    // count as a target.
    QTest::newRow("before the first visible row is refused")
        << IntVec { 0, 1 } << 0 << -1 << false << gridLabels(10);
    QTest::newRow("before row 0 is refused") << IntVec {} << 1 << -3 << false << gridLabels(10);
    // The target, 8, would lie inside the table, but there is no row 10 to move.
    QTest::newRow("a source outside the data is refused")
        << IntVec {} << 10 << -2 << false << gridLabels(10);
}

void TestTableDataStructure::moveRow()
{
    QFETCH(IntVec, hidden);
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(bool, result);
    QFETCH(QStringList, expected);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 10, 2);
    data.hiddenRows = hidden;
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QCOMPARE(data.moveRow(row, offset), result);
    QCOMPARE(rowLabels(data), expected);
    // Hidden entries belong to places and not to contents, and a move leaves hidden rows where
    // they are, so the list stays the same.
    QCOMPARE(data.hiddenRows, hidden);
    QCOMPARE(data.rowCount, 10);
    QCOMPARE(sizes.count(), 0);
    // Whole rows move, not only their first cells.
    for (int r = 0; r < 10; ++r)
        QCOMPARE(cellText(data, r, 1),
                 QString(expected[r]).replace(QLatin1String("c0"), QLatin1String("c1")));
}

// Columns move by the same rules: the row table read across a 2 × 10 grid.
void TestTableDataStructure::moveCol_data()
{
    moveRow_data();
}

void TestTableDataStructure::moveCol()
{
    QFETCH(IntVec, hidden);
    // Named after the row table it is shared with; here the value is a visible column.
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(bool, result);
    QFETCH(QStringList, expected);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 2, 10);
    data.hiddenCols = hidden;
    QCOMPARE(data.moveCol(row, offset), result);
    for (int c = 0; c < 10; ++c) {
        // The expected label r5c0 is cut down to 5, the number of the column that should have
        // arrived here.
        const QString rowLabel
            = QString(expected[c]).remove(QLatin1Char('r')).remove(QLatin1String("c0"));
        for (int r = 0; r < 2; ++r)
            QCOMPARE(cellText(data, r, c), QStringLiteral("r%1c%2").arg(r).arg(rowLabel));
    }
    QCOMPARE(data.hiddenCols, hidden);
    QCOMPARE(data.colCount, 10);
}

// Row 8 moved by 3 should land on row 11, two past the last row. The table grows to twelve rows,
// old row 9 closes up into place 8, and places 9 and 10 stay empty.
void TestTableDataStructure::moveBeyondLastRowGrows()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 10, 2);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.moveRow(8, 3));
    QCOMPARE(data.rowCount, 12);
    QCOMPARE(data.container->rowCount(), 12);
    // Growing and moving together give a single signal, and it already carries the final sizes.
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.last(), QVariantList({ 12, 2, 12, 2 }));
    QStringList expected = gridLabels(8);
    expected << "r9c0"
             << ""
             << ""
             << "r8c0";
    QCOMPARE(rowLabels(data), expected);

    // The column twin on a transposed table: displayed columns are data rows.
    data.toggleTranspose();
    // Displayed columns 0 and 1 are data rows 0 and 1, so this move swaps these two rows.
    QVERIFY(data.moveCol(0, 1));
    QCOMPARE(cellText(data, 0, 0), QStringLiteral("r1c0"));
    QCOMPARE(cellText(data, 1, 0), QStringLiteral("r0c0"));
}

void TestTableDataStructure::duplicateRow_data()
{
    QTest::addColumn<IntVec>("hidden");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("expected");
    // The copy overwrites its target: row 1 with offset 2 replaces the contents of row 3, and no
    // row is added.
    QStringList below = gridLabels(6);
    below[3] = QStringLiteral("r1c0");
    QTest::newRow("copy two below") << IntVec {} << 1 << 2 << below;
    // Visible row 1 is data row 1, and the next visible row is data row 4, because 2 and 3 are
    // hidden.
    QStringList aroundHidden = gridLabels(6);
    aroundHidden[4] = QStringLiteral("r1c0");
    QTest::newRow("offset counted in visible rows") << IntVec { 2, 3 } << 1 << 1 << aroundHidden;
    // The source is data row 2, the first visible row. The clamped target is the same row, so the
    // copy changes nothing and still succeeds, where moveRow refuses such an offset.
    QTest::newRow("target above the first visible row is clamped onto it")
        << IntVec { 0, 1 } << 0 << -1 << gridLabels(6);
    // Visible row 2 is data row 4. Nine rows up is cut to the first visible row, data row 2, which
    // takes the text of row 4.
    QStringList clamped = gridLabels(6);
    clamped[2] = QStringLiteral("r4c0");
    QTest::newRow("far above clamps to the first visible row")
        << IntVec { 0, 1 } << 2 << -9 << clamped;
}

void TestTableDataStructure::duplicateRow()
{
    QFETCH(IntVec, hidden);
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(QStringList, expected);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 6, 2);
    data.hiddenRows = hidden;
    QVERIFY(data.duplicateRow(row, offset));
    QCOMPARE(rowLabels(data), expected);
    QCOMPARE(data.rowCount, 6);
    QCOMPARE(data.hiddenRows, hidden);
}

// Pairs are done in order. The first is copied, the negative source ends the job with false, and
// the last pair is never reached, so row 7 keeps its text. The second pass runs on the changed
// table and comes out the same, because source row 1 was not touched.
void TestTableDataStructure::duplicateRowPairsStopAtNegative()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 8, 2);
    for (const bool async : { false, true }) {
        QVERIFY(!data.duplicateRowsByRawPairs({ { 1, 5 }, { -1, 6 }, { 2, 7 } }, async));
        QCOMPARE(cellText(data, 5, 1), QStringLiteral("r1c1"));
        QCOMPARE(cellText(data, 6, 0), QStringLiteral("r6c0"));
        QCOMPARE(cellText(data, 7, 0), QStringLiteral("r7c0"));
    }
    QVERIFY(data.duplicateRowsByRawPairs({ { 0, 7 } }, true));
    QCOMPARE(cellText(data, 7, 1), QStringLiteral("r0c1"));
    QCOMPARE(data.rowCount, 8);
}

// Both pair jobs refuse a transposed table, directly and on the worker, and leave it as it was.
void TestTableDataStructure::duplicatePairsRefuseTransposed()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 4, 3);
    data.toggleTranspose();
    const Snapshot before = snapshot(data);
    QVERIFY(!data.duplicateRowsByRawPairs({ { 0, 1 } }, false));
    QVERIFY(!data.duplicateColsByRawPairs({ { 0, 1 } }, true));
    COMPARE_SNAPSHOT(snapshot(data), before);
    // With the flag set the copy works in the stored orientation.
    QVERIFY(data.duplicateRawRowPairs({ { 0, 1 } }, true));
    QCOMPARE(cellText(data, 1, 2), QStringLiteral("r0c2"));
}

void TestTableDataStructure::duplicateColPairs()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 3, 4);
    std::vector<float> reports;
    // Column 3 is read and column 1 is written by the second pair, so neither pair depends on the
    // result of the other.
    QVERIFY(data.duplicateRawColPairs({ { 0, 2 }, { 3, 1 } }, false, [&](float f) {
        reports.push_back(f);
        return true;
    }));
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(cellText(data, r, 2), QStringLiteral("r%1c0").arg(r));
        QCOMPARE(cellText(data, r, 1), QStringLiteral("r%1c3").arg(r));
    }
    QVERIFY(!reports.empty());
    // Progress begins at 0, ends at 1 and does not fall in between.
    QCOMPARE(reports.front(), 0.0f);
    QCOMPARE(reports.back(), 1.0f);
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    // A negative index stops the copy; the pairs before it stay copied.
    QVERIFY(!data.duplicateRawColPairs({ { 1, 0 }, { 2, -1 } }));
    // Column 1 already holds the text of column 3 from the first call, so copying it onto column 0
    // gives r0c3 and not r0c1.
    QCOMPARE(cellText(data, 0, 0), QStringLiteral("r0c3"));
}

void TestTableDataStructure::duplicateColsRoundTrip_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("async");
    QTest::newRow("plain, direct") << false << false;
    QTest::newRow("plain, worker") << false << true;
    QTest::newRow("transposed, direct") << true << false;
    QTest::newRow("transposed, worker") << true << true;
}

// Reads two columns into a buffer, adds two empty columns at the end and writes the buffer there.
// The grid is square, with index 1 hidden on both axes, so the same numbers fit both orientations.
void TestTableDataStructure::duplicateColsRoundTrip()
{
    QFETCH(bool, transposed);
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 4, 4);
    data.hiddenCols = { 1 };
    data.hiddenRows = { 1 };
    if (transposed)
        data.toggleTranspose();
    // Visible columns 0 and 1 of the displayed table.
    std::vector<std::vector<CharVec>> buffer;
    // The buffer is filled by column first and then by row. Since column 1 is hidden, visible
    // columns 0 and 1 are columns 0 and 2 of the unfiltered table.
    QVERIFY(data.duplicateCols(buffer, { 0, 1 }, async));
    QCOMPARE(buffer.size(), std::size_t(2));
    const int rows = data.getDataRowCount();
    for (std::size_t k = 0; k < 2; ++k) {
        QCOMPARE(int(buffer[k].size()), rows);
        const int c = data.getRawColIndex(int(k));
        for (int r = 0; r < rows; ++r)
            QCOMPARE(buffer[k][std::size_t(r)], data.getRawCellBytes(r, c));
    }
    // Four columns give end = 4, so the insert makes columns 4 and 5. They must exist before the
    // write, which fails at a target outside the table. Unlike duplicateCols, the write takes
    // positions that count hidden columns too.
    const int end = data.getDataColCount();
    QVERIFY(data.insertColsByBlocks({ { end, 2 } }, async));
    QVERIFY(data.setDuplicateColsData({ end, end + 1 }, buffer, async));
    for (std::size_t k = 0; k < 2; ++k) {
        for (int r = 0; r < rows; ++r)
            QCOMPARE(data.getRawCellBytes(r, end + int(k)), buffer[k][std::size_t(r)]);
    }
}

void TestTableDataStructure::duplicateColsEdgeCases()
{
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 3, 3);
    // Starts with two entries, so the check below shows that an empty column list clears the
    // buffer.
    std::vector<std::vector<CharVec>> buffer(2);
    QVERIFY(data.duplicateCols(buffer, {}, true));
    QVERIFY(buffer.empty());
    // A source outside the table reads as empty cells.
    QVERIFY(data.duplicateCols(buffer, { 7 }, false));
    // Column 7 does not exist in a table of three. The buffer still gets one column with three
    // empty cells, one for each row.
    QCOMPARE(buffer.size(), std::size_t(1));
    QCOMPARE(buffer[0], std::vector<CharVec>(3));

    const Snapshot before = snapshot(data);
    const std::vector<std::vector<CharVec>> three(3, std::vector<CharVec>(3, bytesOf("x")));
    // Three buffer columns for two targets do not match, so the write is refused directly and on
    // the worker.
    QVERIFY(!data.setDuplicateColsData({ 0, 1 }, three, false));
    QVERIFY(!data.setDuplicateColsData({ 0, 1 }, three, true));
    // A target outside the table stops the write; the targets before it stay written.
    QVERIFY(!data.setDuplicateColsData({ 0, 3, 1 }, three, false));
    QCOMPARE(cellText(data, 2, 0), QStringLiteral("x"));
    // Target 3 is outside, so the write ends there and column 1, which comes after it in the list,
    // keeps its old text.
    QCOMPARE(cellText(data, 2, 1), before.cells[2][1]);
    // A short buffer column writes its own cells only.
    const std::vector<std::vector<CharVec>> shortColumn { { bytesOf("s") } };
    // One cell for a column of three rows: row 0 is replaced, and rows 1 and 2 are not blanked.
    QVERIFY(data.setDuplicateColsData({ 2 }, shortColumn, true));
    QCOMPARE(cellText(data, 0, 2), QStringLiteral("s"));
    QCOMPARE(cellText(data, 1, 2), QStringLiteral("r1c2"));
}

void TestTableDataStructure::duplicateColsCancelled_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("direct") << false;
    QTest::newRow("worker") << true;
}

// With the flag already up, the read hands back no partial buffer and the write changes no cell.
void TestTableDataStructure::duplicateColsCancelled()
{
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    loadGrid(fixture, data, 3, 3);
    setCancel(data, true);
    std::vector<std::vector<CharVec>> buffer;
    QVERIFY(!data.duplicateCols(buffer, { 0, 1 }, async));
    QVERIFY(buffer.empty());
    const Snapshot before = snapshot(data);
    const std::vector<std::vector<CharVec>> one { { bytesOf("x") } };
    QVERIFY(!data.setDuplicateColsData({ 1 }, one, async));
    COMPARE_SNAPSHOT(snapshot(data), before);
}

// Runs the tests with a core application and no GUI. The generated moc code is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTableDataStructure)
#include "tst_tabledata_structure.moc"
