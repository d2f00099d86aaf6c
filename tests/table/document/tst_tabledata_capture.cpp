// Capturing removed rows and columns of the table document, removing them with the capture
// records and putting them back: every cell, hidden entry and count must come back.

#include "core/utilities_references.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/document/tabledataworker.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/editabledatacontainer.h"

#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <memory>

using IntVec = std::vector<int>;
// Lists of blocks are passed as QTest::addColumn values and read back with QFETCH, which needs the
// type known to Qt's meta-type system.
Q_DECLARE_METATYPE(IntPairVec)

namespace {

// The table as the view sees it: displayed orientation, hidden entries of the displayed axes.
struct View
{
    int rows = 0;
    int cols = 0;
    IntVec hiddenRows;
    IntVec hiddenCols;
    // Hidden rows and columns are kept here too, at their own index, so that one index means the
    // same in cells, hiddenRows and hiddenCols.
    std::vector<QStringList> cells;

    // Order counts in the hidden lists as well: { 1, 7 } and { 7, 1 } are different views.
    bool operator==(const View &other) const
    {
        return rows == other.rows && cols == other.cols && hiddenRows == other.hiddenRows
            && hiddenCols == other.hiddenCols && cells == other.cells;
    }
};

// Takes a full copy of what the table shows, so a view taken before a removal can still be
// compared after the table has changed.
View view(const TableData &data)
{
    View v;
    v.rows = data.getDataRowCount();
    v.cols = data.getDataColCount();
    data.getHiddenRows(v.hiddenRows);
    data.getHiddenCols(v.hiddenCols);
    for (int r = 0; r < v.rows; ++r) {
        QStringList row;
        for (int c = 0; c < v.cols; ++c)
            row << TableDataFixture::text(data, r, c);
        v.cells.push_back(row);
    }
    return v;
}

// Lays a view out as text for failure messages: the size, both hidden lists, then one line per row
// with the cells joined by '|'.
QByteArray describe(const View &v)
{
    QByteArray text
        = QByteArray::number(v.rows) + 'x' + QByteArray::number(v.cols) + " hidden rows";
    for (const int h : v.hiddenRows)
        text += ' ' + QByteArray::number(h);
    text += " hidden cols";
    for (const int h : v.hiddenCols)
        text += ' ' + QByteArray::number(h);
    for (const QStringList &row : v.cells)
        text += "\n  " + row.join(QLatin1Char('|')).toUtf8();
    return text;
}

// Both arguments are expanded twice, once for the comparison and once for the message, so they
// must be free of side effects. QVERIFY2 returns from the function it stands in, which therefore
// has to return void.
#define COMPARE_VIEW(actual, expected) \
    QVERIFY2((actual) == (expected), \
             QByteArray("got " + describe(actual) + "\nwanted " + describe(expected)).constData())

// What the view should show once the listed displayed rows are gone.
View withoutRows(View v, const IntVec &removed)
{
    // Going from the back keeps the smaller indexes valid while rows are erased. The list must be
    // ascending and free of duplicates, here and for the binary searches below.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        v.cells.erase(v.cells.begin() + *it);
    v.rows -= int(removed.size());
    IntVec hidden;
    for (const int h : v.hiddenRows) {
        // A hidden entry whose row is removed disappears with the row.
        if (std::binary_search(removed.begin(), removed.end(), h))
            continue;
        // An entry moves down by the number of removed rows in front of it. With rows 2, 3, 4, 5,
        // 9 and 12 removed, hidden row 7 has four of them before it and becomes 3, while hidden
        // row 1 stays 1.
        hidden.push_back(
            h - int(std::lower_bound(removed.begin(), removed.end(), h) - removed.begin()));
    }
    v.hiddenRows = hidden;
    return v;
}

// The column counterpart of withoutRows: each row loses the same cells, back to front, and hidden
// columns shift in the same way. With columns 1 and 4 removed, hidden columns 0 and 3 become 0 and
// 2.
View withoutCols(View v, const IntVec &removed)
{
    for (QStringList &row : v.cells) {
        for (auto it = removed.rbegin(); it != removed.rend(); ++it)
            row.removeAt(*it);
    }
    v.cols -= int(removed.size());
    IntVec hidden;
    for (const int h : v.hiddenCols) {
        if (std::binary_search(removed.begin(), removed.end(), h))
            continue;
        hidden.push_back(
            h - int(std::lower_bound(removed.begin(), removed.end(), h) - removed.begin()));
    }
    v.hiddenCols = hidden;
    return v;
}

// Blocks include both ends: (2, 5), (9, 9), (12, 12) gives 2, 3, 4, 5, 9, 12. The result is
// ascending without duplicates, as withoutRows needs, only if the blocks themselves are ascending
// and do not overlap.
IntVec rowsOf(const IntPairVec &blocks)
{
    IntVec rows;
    for (const auto &[first, last] : blocks) {
        for (int r = first; r <= last; ++r)
            rows.push_back(r);
    }
    return rows;
}

// Installs a new flag and a new mutex on each call, so a flag raised earlier is replaced rather
// than lowered. Code that wants to raise it later has to go through data.cancelFlag and
// data.cancelMutex.
void setCancel(TableData &data, bool raised)
{
    data.setCancelFlag(std::make_shared<bool>(raised), std::make_shared<QMutex>());
}

// rows x cols loaded cells, then edits in the displayed orientation: an edited file cell in
// displayed row 3 and one in row 9, a cell in a new column (row 5), a new row 12 and an edit in
// row 0, which stays.
void buildEditedTable(TableDataFixture &fixture, TableData &data, bool transposed)
{
    const int displayedRows = 12;
    const int displayedCols = 4;
    // For a transposed table the file is written as 4 rows by 12 columns, so that both variants
    // display 12 rows and 4 columns and can take the same edits.
    const QByteArray csv = transposed ? TableDataFixture::gridCsv(displayedCols, displayedRows)
                                      : TableDataFixture::gridCsv(displayedRows, displayedCols);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("t.csv"), csv));
    if (transposed)
        data.toggleTranspose();
    // The edits follow the transposition because their indexes are meant as displayed ones. A
    // failing QVERIFY here leaves only this helper; the calling test marks itself failed but runs
    // on.
    QVERIFY(data.setRawCellData(3, 1, QStringLiteral("edit 3")));
    QVERIFY(data.setRawCellData(9, 2, QStringLiteral("edit 9")));
    QVERIFY(data.setRawCellData(0, 3, QStringLiteral("kept edit")));
    // Four columns are loaded, so index 4 is one past the last and makes a fifth; row 12 below
    // makes a thirteenth row in the same way.
    QVERIFY(data.setRawCellData(5, 4, QStringLiteral("added column")));
    QVERIFY(data.setRawCellData(12, 0, QStringLiteral("added row")));
    QCOMPARE(data.getDataRowCount(), 13);
    QCOMPARE(data.getDataColCount(), 5);
    // Rows 1 and 7 lie outside the blocks that the tests using this table remove and restore. A
    // row that is put back comes back visible, so hiding a removed one would keep the restored
    // view from matching the first.
    data.hideRows({ 1, 7 });
    data.hideCols({ 2 });
}

// The records the remove-rows command builds from an editable storage.
std::vector<RemovedRowData> storageRecords(const TableData &data, const IntVec &rows)
{
    // Reads the storage without changing it, so it has to run before the removal, while the row
    // numbers still point at the rows to be captured.
    const auto *storage = data.editableContainer();
    std::vector<RemovedRowData> records;
    for (const int row : rows) {
        RemovedRowData record;
        // The index is the one in the complete table, not the one left after earlier rows of the
        // list are gone. A restore that goes through the records in ascending order can use it
        // unchanged.
        record.rawRow = row;
        storage->captureRemovedRowCells(row, record.storageRow, record.editedCells,
                                        record.addedCells);
        // The kinds told apart here are 3 for a row that was not loaded from the file, 1 for a
        // loaded row with no cells to put back and 2 for a loaded row with some. The loaded test
        // comes first, so an added row gets 3 even though it holds cells.
        if (!storage->isLoadedRow(row))
            record.kind = 3;
        else if (record.editedCells.empty() && record.addedCells.empty())
            record.kind = 1;
        else
            record.kind = 2;
        records.push_back(std::move(record));
    }
    return records;
}

// The storage's row and column mappings and raw counts: two restores that agree here hand out
// the same raw indexes, so every later edit lands on the same storage in both.
QByteArray storageLayout(const TableData &data)
{
    const EditableDataContainer *storage = data.editableContainer();
    // The raw counts stand beside the mappings because two storages could map their present rows
    // alike and still differ in how many raw rows they hold.
    QByteArray text = "raw rows " + QByteArray::number(storage->rawRowCount) + ", raw cols "
        + QByteArray::number(storage->rawColCount) + ", rows";
    for (int r = 0; r < storage->rowCount(); ++r)
        text += ' ' + QByteArray::number(storage->rawRowIndex(r));
    text += ", cols";
    for (int c = 0; c < storage->colCount(); ++c)
        text += ' ' + QByteArray::number(storage->rawColIndex(c));
    return text;
}

// What one insertion per record does, the way a restore went before it had a one-pass form.
bool restoreRowByRow(TableData &data, const std::vector<RemovedRowData> &records)
{
    // Expects records in ascending rawRow order: each index counts the rows before it, so the
    // earlier removed rows must be back before the next one goes in. Stops at the first failure
    // and leaves the rows already restored in place.
    EditableDataContainer *storage = data.editableContainer();
    for (const RemovedRowData &record : records) {
        // A kind 0 record carries the cells themselves and goes in as a new row; the other kinds
        // name a storage row that is put back at its old position.
        if (record.kind == 0) {
            if (!data.insertRawRow(record.rawRow, record.cells))
                return false;
            continue;
        }
        // This two-argument form is refused on a transposed table, so records of kinds 1 to 3 can
        // be restored here only in the normal orientation.
        if (!data.reinsertRawRow(record.rawRow, record.storageRow))
            return false;
        // Kind 1 has no edited or added cells, so bringing the row back is all it needs.
        if (record.kind != 1
            && !storage->restoreRemovedRowCells(record.storageRow, record.editedCells,
                                                record.addedCells))
            return false;
    }
    return true;
}

} // namespace

// The round trip tests share one pattern: take a view, capture, remove, compare with the view
// computed by withoutRows or withoutCols, restore, and compare again. Each slot ending in _data
// fills the table of cases for the slot of the same name.
class TestTableDataCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowRoundTrip_data();
    void rowRoundTrip();
    void removalNeedsOneRecordPerRow();
    void restoreShortOfRecords();
    void cancelBetweenResetAndRemoval_data();
    void cancelBetweenResetAndRemoval();
    void captureEmptyList();
    void transposedRowCaptureReadsDisplayedRow();
    void columnRoundTrip_data();
    void columnRoundTrip();
    void columnCaptureListsMustMatch();
    void reinsertRefusesTransposed();
    void reinsertedRowIsNotHidden();
    void randomRowRoundTrips();
    void onePassRestoreMatchesRowByRow_data();
    void onePassRestoreMatchesRowByRow();
};

void TestTableDataCapture::rowRoundTrip_data()
{
    QTest::addColumn<bool>("storageKinds");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("async");
    QTest::addColumn<IntPairVec>("blocks");
    // Together these take the edited row 3, row 5 with its cell in the new column, the edited row
    // 9 and the added row 12. Row 0 keeps its edit and shows whether a removal touches rows
    // outside the blocks.
    const IntPairVec blocks { { 2, 5 }, { 9, 9 }, { 12, 12 } };
    for (const bool async : { false, true }) {
        const char *where = async ? "worker" : "direct";
        QTest::addRow("kinds 1 to 3 from the edited storage, %s", where)
            << true << false << async << blocks;
        QTest::addRow("kind 0 captures, %s", where) << false << false << async << blocks;
        QTest::addRow("kind 0 on a transposed table, %s", where)
            << false << true << async << blocks;
        // This choice leaves rows 5 and 12 in the table, so an added cell and an added row have to
        // move up with the rows removed before them and back down again.
        QTest::addRow("blocks (2, 4) and (9, 9), %s", where)
            << false << false << async << IntPairVec { { 2, 4 }, { 9, 9 } };
        QTest::addRow("blocks (2, 4) and (9, 9) by storage, %s", where)
            << true << false << async << IntPairVec { { 2, 4 }, { 9, 9 } };
    }
}

void TestTableDataCapture::rowRoundTrip()
{
    QFETCH(bool, storageKinds);
    QFETCH(bool, transposed);
    QFETCH(bool, async);
    QFETCH(IntPairVec, blocks);
    TableDataFixture fixture;
    TableData data;
    buildEditedTable(fixture, data, transposed);
    const View before = view(data);
    const IntVec rows = rowsOf(blocks);

    std::vector<RemovedRowData> records;
    if (storageKinds) {
        records = storageRecords(data, rows);
        // The list starts 2, 3, so the second record is row 3, whose edit of a file cell has to
        // make it kind 2.
        QCOMPARE(records[1].kind, 2); // row 3
    } else {
        QVERIFY(data.captureRemovedRowsData(records, rows, async));
    }
    QCOMPARE(records.size(), rows.size());

    QVERIFY(data.removeRowsByBlocks(records, blocks, async));
    COMPARE_VIEW(view(data), withoutRows(before, rows));
    if (storageKinds) {
        // The edits of removed rows are off their storage rows.
        const auto *storage = data.editableContainer();
        for (const RemovedRowData &record : records) {
            // The two lists are checked in different places: edits of file cells in the overlay,
            // added cells through storedCellBytes. The record's columns are positions and need
            // rawColIndex, while storageRow is already a storage index and still holds after the
            // removal.
            for (const auto &[col, bytes] : record.editedCells)
                QCOMPARE(storage->overlay.lookup(record.storageRow, storage->rawColIndex(col)),
                         CellOverlay::noEntry);
            for (const auto &[col, bytes] : record.addedCells)
                QVERIFY(
                    storage->storedCellBytes(record.storageRow, storage->rawColIndex(col)).empty());
        }
    }

    QVERIFY(data.restoreRemovedRowsByBlocks(records, blocks, async));
    COMPARE_VIEW(view(data), before);
}

void TestTableDataCapture::removalNeedsOneRecordPerRow()
{
    TableDataFixture fixture;
    TableData data;
    buildEditedTable(fixture, data, false);
    const View before = view(data);
    std::vector<RemovedRowData> records;
    QVERIFY(data.captureRemovedRowsData(records, { 2, 3, 4, 5 }, false));
    for (const bool async : { false, true }) {
        // The block covers the five rows 2 to 6 but only four were captured. Removing them would
        // lose row 6 for good, so the call has to refuse.
        QVERIFY(!data.removeRowsByBlocks(records, { { 2, 6 } }, async));
        QVERIFY(!data.removeRowsByBlocksResult);
        // The refusal must come before the first change: no row gone and no edit reset, on either
        // path.
        COMPARE_VIEW(view(data), before);
    }
}

void TestTableDataCapture::restoreShortOfRecords()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("g.csv"), TableDataFixture::gridCsv(12, 2)));
    const IntPairVec blocks { { 2, 3 }, { 6, 8 } };
    std::vector<RemovedRowData> records;
    QVERIFY(data.captureRemovedRowsData(records, rowsOf(blocks), false));
    QVERIFY(data.removeRowsByBlocks(records, blocks, true));
    QCOMPARE(data.rowCount, 7);
    // Three records are enough for the two rows of the first block and leave one for the second,
    // which needs three.
    records.resize(3);
    // A failed restore is not rolled back. Of 12 rows 7 were left, the first block brings 2 back,
    // and the caller gets false with a table of 9 rows.
    QVERIFY(!data.restoreRemovedRowsByBlocks(records, blocks, true));
    // The first block came back before the second found too few records.
    QCOMPARE(data.rowCount, 9);
    QStringList labels;
    for (int r = 0; r < data.rowCount; ++r)
        labels << TableDataFixture::text(data, r, 0);
    // Rows 6 to 8 are still missing, so r9c0 follows r5c0; the single record left over for the
    // second block was not used either.
    QCOMPARE(
        labels,
        QStringList({ "r0c0", "r1c0", "r2c0", "r3c0", "r4c0", "r5c0", "r9c0", "r10c0", "r11c0" }));
}

void TestTableDataCapture::cancelBetweenResetAndRemoval_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("direct") << false;
    QTest::newRow("worker") << true;
}

void TestTableDataCapture::cancelBetweenResetAndRemoval()
{
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    buildEditedTable(fixture, data, false);
    const View before = view(data);
    const IntPairVec blocks { { 2, 5 }, { 9, 9 }, { 12, 12 } };
    const IntVec rows = rowsOf(blocks);
    std::vector<RemovedRowData> records = storageRecords(data, rows);
    // The hook below writes through data.cancelFlag and locks data.cancelMutex, so both have to
    // exist before the removal starts.
    setCancel(data, false);

    const RemovedRowData &edited = records[1];
    QCOMPARE(edited.kind, 2);
    const int editedCol = edited.editedCells.at(0).first;
    auto *storage = data.editableContainer();
    std::atomic_bool resetSeen { false };
    // Runs inside the removal. The lookup shows that the edit of row 3 has already been reset at
    // that moment, and then the hook raises the cancel flag. The result is atomic because the hook
    // may run on a worker thread.
    data.rowRemovalResetHook = [&] {
        resetSeen = storage->overlay.lookup(edited.storageRow, storage->rawColIndex(editedCol))
            == CellOverlay::noEntry;
        QMutexLocker locker(data.cancelMutex.get());
        *data.cancelFlag = true;
    };
    // A cancel at this point must not stop the removal. Stopping would leave rows in the table
    // whose edits were already reset.
    QVERIFY(data.removeRowsByBlocks(records, blocks, async));
    QVERIFY(resetSeen);
    // Reset and removal are one step: the rows are gone, every row left keeps its edits.
    COMPARE_VIEW(view(data), withoutRows(before, rows));

    // The hook holds references to locals of this test and would raise the flag again, so it is
    // taken off before the table is used further.
    data.rowRemovalResetHook = {};
    // The old flag is still raised; the restore gets a lowered one so that it does not start out
    // cancelled.
    setCancel(data, false);
    QVERIFY(data.restoreRemovedRowsByBlocks(records, blocks, async));
    COMPARE_VIEW(view(data), before);
}

void TestTableDataCapture::captureEmptyList()
{
    TableData data;
    // Starts with three leftover records, which a capture of no rows has to clear while still
    // reporting success.
    std::vector<RemovedRowData> records(3);
    QVERIFY(data.captureRemovedRowsData(records, {}, true));
    QVERIFY(records.empty());
}

void TestTableDataCapture::transposedRowCaptureReadsDisplayedRow()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("t.csv"), "a,b,c\nd,e,f\n"));
    data.toggleTranspose();
    std::vector<RemovedRowData> records;
    // The file rows a,b,c and d,e,f are displayed as a,d then b,e then c,f, so displayed row 1 has
    // to give b and e.
    QVERIFY(data.captureRemovedRowsData(records, { 1 }, false));
    // Displayed row 1 is data column 1, in displayed column order.
    QCOMPARE(records.at(0).cells, std::vector<CharVec>({ CharVec { 'b' }, CharVec { 'e' } }));
    std::vector<RemovedColData> cols;
    // Default profiles are enough here, but each list still needs one entry per captured column or
    // the capture is refused.
    const std::vector<EditableDataContainer::RemovedColProfile> profiles(1);
    const std::vector<RemovedColWorkProfile> work(1);
    // Displayed column 1 is data row 1: kept as that storage row, or read when saving after
    // each edit.
    QVERIFY(data.captureRemovedColsData(cols, { 1 }, profiles, work, false, true));
    QCOMPARE(cols.at(0).kind, 3);
    QCOMPARE(cols.at(0).storageCol, 1);
    QVERIFY(data.captureRemovedColsData(cols, { 1 }, profiles, work, true, true));
    QCOMPARE(cols.at(0).kind, 0);
    QCOMPARE(cols.at(0).cells,
             std::vector<CharVec>({ CharVec { 'd' }, CharVec { 'e' }, CharVec { 'f' } }));
}

void TestTableDataCapture::columnRoundTrip_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("saveAfterEachEdit");
    QTest::addColumn<bool>("async");
    // One kind for each removed column, the file column 1 first and the added column 4 second.
    // Saving after each edit turns the file column from 1 into 0, which carries its cells, while
    // the added column stays 2. In a transposed table both are storage rows, hence 3, or 0 when
    // saving after each edit.
    QTest::addColumn<IntVec>("expectedKinds");
    for (const bool async : { false, true }) {
        const char *where = async ? "worker" : "direct";
        QTest::addRow("file and added column, %s", where)
            << false << false << async << IntVec { 1, 2 };
        QTest::addRow("saved after each edit, %s", where)
            << false << true << async << IntVec { 0, 2 };
        QTest::addRow("transposed, %s", where) << true << false << async << IntVec { 3, 3 };
        QTest::addRow("transposed, saved after each edit, %s", where)
            << true << true << async << IntVec { 0, 0 };
    }
}

void TestTableDataCapture::columnRoundTrip()
{
    QFETCH(bool, transposed);
    QFETCH(bool, saveAfterEachEdit);
    QFETCH(bool, async);
    QFETCH(IntVec, expectedKinds);
    TableDataFixture fixture;
    TableData data;
    const QByteArray csv
        = transposed ? TableDataFixture::gridCsv(4, 5) : TableDataFixture::gridCsv(5, 4);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("c.csv"), csv));
    if (transposed)
        data.toggleTranspose();
    // The four edits cover each crossing of file and added rows with file and added columns, and
    // grow the displayed table from 5 by 4 to 6 by 5.
    QVERIFY(data.setRawCellData(1, 1, QStringLiteral("edited")));
    QVERIFY(data.setRawCellData(2, 4, QStringLiteral("added column")));
    QVERIFY(data.setRawCellData(5, 1, QStringLiteral("added row, file column")));
    QVERIFY(data.setRawCellData(5, 4, QStringLiteral("added row, added column")));
    // Neither hidden column is removed, so both must come back; in between, column 3 has to show
    // up as 2 because column 1 before it is gone.
    data.hideCols({ 0, 3 });
    data.hideRows({ 2 });
    const View before = view(data);

    const IntVec cols { 1, 4 };
    std::vector<EditableDataContainer::RemovedColProfile> profiles(cols.size());
    std::vector<RemovedColWorkProfile> work(cols.size());
    for (std::size_t k = 0; k < cols.size(); ++k) {
        // A displayed column of a transposed table is a data row and has no storage column to
        // profile, so its profile keeps the default values.
        if (!transposed)
            QVERIFY(data.editableContainer()->profileRemovedCol(cols[k], profiles[k]));
        work[k].counters = { 6, 0, 0, 0, 0, 6 };
    }
    std::vector<RemovedColData> records;
    QVERIFY(data.captureRemovedColsData(records, cols, profiles, work, saveAfterEachEdit, async));
    QCOMPARE(records.size(), cols.size());
    for (std::size_t k = 0; k < cols.size(); ++k) {
        QCOMPARE(records[k].rawCol, cols[k]);
        QCOMPARE(records[k].kind, expectedKinds[k]);
    }

    QVERIFY(data.removeColsByBlocks({ { 1, 1 }, { 4, 4 } }, async));
    COMPARE_VIEW(view(data), withoutCols(before, cols));
    if (!transposed) {
        // The storage of the removed added column can go; a file column's cannot.
        QVERIFY(data.deleteDataCols({ records[1].storageCol }, async));
        // A record that carries its cells may have no storage column, shown by a negative index.
        // Column 1 is used then: it is the removed file column, and its storage index equals its
        // position.
        QVERIFY(
            !data.deleteDataCols({ records[0].storageCol < 0 ? 1 : records[0].storageCol }, async));
    }
    // The added column's storage was deleted just above in the normal orientation, so its cells
    // can come back only from what the record kept.
    QVERIFY(data.restoreRemovedColsData(records, async));
    COMPARE_VIEW(view(data), before);
}

void TestTableDataCapture::columnCaptureListsMustMatch()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("c.csv"), "a,b\nc,d\n"));
    std::vector<RemovedColData> records(2);
    // Set to true beforehand so that the check after the call can tell a refusal up front from a
    // job that ran and reported failure.
    data.captureRemovedColsResult = true;
    const std::vector<EditableDataContainer::RemovedColProfile> profiles(1);
    const std::vector<RemovedColWorkProfile> work(2);
    // Two columns come with two work profiles but only one column profile. The call must refuse,
    // and leave the two records passed in as they are.
    QVERIFY(!data.captureRemovedColsData(records, { 0, 1 }, profiles, work, false, true));
    // Refused before any job ran.
    QVERIFY(data.captureRemovedColsResult);
    QCOMPARE(records.size(), std::size_t(2));
}

void TestTableDataCapture::reinsertRefusesTransposed()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("c.csv"), "a,b\nc,d\n"));
    // Takes out the row a,b before the table is transposed, which leaves storage row 0 free to be
    // put back.
    QVERIFY(data.removeRawRows(0, 1));
    data.toggleTranspose();
    QVERIFY(!data.reinsertRawRow(0, 0));
    QVERIFY(!data.reinsertRawCol(0, 0));
    QCOMPARE(data.rowCount, 1);
    // The third argument allows the call on a transposed table, and the index then means a data
    // row: the count goes from 1 to 2 and the first cell is a again.
    QVERIFY(data.reinsertRawRow(0, 0, true));
    QCOMPARE(data.rowCount, 2);
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("a"));
    // The extra argument lifts only the check on the orientation; a negative storage row is still
    // refused.
    QVERIFY(!data.reinsertRawRow(0, -1, true));
}

void TestTableDataCapture::reinsertedRowIsNotHidden()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("c.csv"), TableDataFixture::gridCsv(6, 2)));
    // The list is set directly, with one hidden row that will be removed and one behind it that
    // has to shift.
    data.hiddenRows = { 2, 4 };
    std::vector<RemovedRowData> records = storageRecords(data, { 2 });
    QVERIFY(data.removeRowsByBlocks(records, { { 2, 2 } }, false));
    // Entry 2 goes with its row and entry 4 moves down to 3.
    QCOMPARE(data.hiddenRows, IntVec({ 3 }));
    QVERIFY(data.restoreRemovedRowsByBlocks(records, { { 2, 2 } }, false));
    // The restore moves 3 back to 4 but does not bring entry 2 back, so the row returns visible.
    QCOMPARE(data.hiddenRows, IntVec({ 4 }));
    QCOMPARE(TableDataFixture::text(data, 2, 1), QStringLiteral("r2c1"));
}

void TestTableDataCapture::randomRowRoundTrips()
{
    const quint32 seed = 20261221;
    // The fixed seed repeats the same rounds on each run, and the failure text names the seed and
    // the round.
    QRandomGenerator random(seed);
    TableDataFixture fixture;
    for (int round = 0; round < 30; ++round) {
        const QByteArray what
            = "seed " + QByteArray::number(seed) + ", round " + QByteArray::number(round);
        TableData data;
        TableDataFixture::loadSync(
            data, fixture.write(QStringLiteral("r.csv"), TableDataFixture::gridCsv(40, 3)));
        // Rows reach 43 and columns 4 on a 40 by 3 grid, so some edits land in the file's cells
        // and others can add rows or columns.
        for (int e = 0; e < 12; ++e)
            data.setRawCellData(int(random.bounded(44)), int(random.bounded(5)),
                                QStringLiteral("e%1").arg(e));
        std::vector<int> hide;
        for (int h = 0; h < 8; ++h)
            hide.push_back(int(random.bounded(data.rowCount)));
        data.hideRows(hide);
        IntPairVec blocks;
        int at = int(random.bounded(4));
        while (at < data.rowCount) {
            // Blocks are one to three rows long and cut off at the last row.
            const int last = std::min(data.rowCount - 1, at + int(random.bounded(3)));
            blocks.emplace_back(at, last);
            // The next block starts at least two rows on, so one or more kept rows separate the
            // blocks. After a block ending at 5 it starts somewhere from 7 to 12.
            at = last + 2 + int(random.bounded(6));
        }
        // Two rounds in three use storage records and every second round the worker, so any six
        // rounds in a row pair both record sources with both paths.
        const bool byStorage = round % 3 != 0;
        const IntVec rows = rowsOf(blocks);
        std::vector<RemovedRowData> records;
        if (byStorage)
            records = storageRecords(data, rows);
        else
            QVERIFY2(data.captureRemovedRowsData(records, rows, false), what.constData());
        const View before = view(data);
        const bool async = round % 2 == 0;
        QVERIFY2(data.removeRowsByBlocks(records, blocks, async), what.constData());
        QVERIFY2(view(data) == withoutRows(before, rows), what.constData());
        QVERIFY2(data.restoreRemovedRowsByBlocks(records, blocks, async), what.constData());
        // Put-back rows are not hidden.
        View expected = before;
        IntVec hidden;
        for (const int h : before.hiddenRows) {
            // Here hidden rows may be among the removed ones, and their entries drop out. The
            // remaining entries need no shift, because all rows are back at their old indexes.
            if (!std::binary_search(rows.begin(), rows.end(), h))
                hidden.push_back(h);
        }
        expected.hiddenRows = hidden;
        QVERIFY2(
            view(data) == expected,
            QByteArray(what + "\ngot " + describe(view(data)) + "\nwanted " + describe(expected))
                .constData());
    }
}

void TestTableDataCapture::onePassRestoreMatchesRowByRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("transposed");
    QTest::newRow("Edit") << int(EDIT) << false;
    QTest::newRow("Stream Edit") << int(STREAM_EDIT) << false;
    QTest::newRow("Edit, transposed") << int(EDIT) << true;
    QTest::newRow("Stream Edit, transposed") << int(STREAM_EDIT) << true;
}

// Twin documents lose the same rows; one gets them back through the restore job, the other
// one row at a time. Cells, hidden lists and the storage's raw indexes must agree exactly.
void TestTableDataCapture::onePassRestoreMatchesRowByRow()
{
    QFETCH(int, mode);
    QFETCH(bool, transposed);
    const quint32 seed = 20261227;
    QRandomGenerator random(seed);
    TableDataFixture fixture;
    for (int round = 0; round < 40; ++round) {
        const QByteArray what
            = "seed " + QByteArray::number(seed) + ", round " + QByteArray::number(round);
        const int fileRows = 5 + int(random.bounded(40));
        const int fileCols = 1 + int(random.bounded(5));
        const QString path = fixture.write(QStringLiteral("d%1.csv").arg(round),
                                           TableDataFixture::gridCsv(fileRows, fileCols));
        TableData onePass;
        TableData byRow;
        TableDataFixture::loadSync(onePass, path, FileHandlingModeType(mode));
        TableDataFixture::loadSync(byRow, path, FileHandlingModeType(mode));
        if (transposed) {
            onePass.toggleTranspose();
            byRow.toggleTranspose();
        }
        // Edits of file cells, cells of new rows and new columns; some rows hidden.
        const int edits = int(random.bounded(12));
        for (int e = 0; e < edits; ++e) {
            // Indexes are drawn once and used for both documents, which must go through identical
            // edits. They reach up to three rows and two columns past the end.
            const int row = int(random.bounded(onePass.getDataRowCount() + 3));
            const int col = int(random.bounded(onePass.getDataColCount() + 2));
            const QString value = QStringLiteral("e%1").arg(e);
            QVERIFY2(onePass.setRawCellData(row, col, value), what.constData());
            QVERIFY2(byRow.setRawCellData(row, col, value), what.constData());
        }
        // Read after the edits, so added rows can be removed too. In a transposed table these are
        // the file's columns, sometimes only one, so a round may remove every row.
        const int rows = onePass.getDataRowCount();
        IntVec hide;
        for (int h = int(random.bounded(6)); h > 0; --h)
            hide.push_back(int(random.bounded(rows)));
        onePass.hideRows(hide);
        byRow.hideRows(hide);

        // Scattered rows, runs, and now and then the first or the last row.
        std::vector<bool> chosen(std::size_t(rows), false);
        // One to four picks, each a single row two times in three and otherwise a run of one to
        // five rows. Marking them in a vector merges overlaps, and reading it in order gives an
        // ascending list without duplicates.
        for (int k = int(random.bounded(1, 5)); k > 0; --k) {
            const int at = int(random.bounded(rows));
            const int length = random.bounded(3) == 0 ? int(random.bounded(1, 6)) : 1;
            for (int r = at; r < std::min(rows, at + length); ++r)
                chosen[std::size_t(r)] = true;
        }
        if (random.bounded(4) == 0)
            chosen.front() = true;
        if (random.bounded(4) == 0)
            chosen.back() = true;
        IntVec removed;
        for (int r = 0; r < rows; ++r) {
            if (chosen[std::size_t(r)])
                removed.push_back(r);
        }
        // The records are built from the list and the removal counts rows by blocks, so both must
        // cover the same rows in the same order.
        const IntPairVec blocks = Utilities::indexRuns(removed);

        // The storage's own records describe data rows, which a transposed table does not show.
        const bool byStorage = !transposed && round % 2 == 1;
        std::vector<RemovedRowData> records;
        if (byStorage)
            records = storageRecords(onePass, removed);
        else
            QVERIFY2(onePass.captureRemovedRowsData(records, removed, false), what.constData());
        QVERIFY2(onePass.removeRowsByBlocks(records, blocks, false), what.constData());
        // The records were captured from the other document. Their storage rows fit this one
        // because both loaded the same file and took the same edits.
        QVERIFY2(byRow.removeRowsByBlocks(records, blocks, false), what.constData());
        // Checked before the restores, so that a difference found afterwards can come only from
        // the way the rows were put back.
        QVERIFY2(storageLayout(onePass) == storageLayout(byRow), what.constData());

        QVERIFY2(onePass.restoreRemovedRowsByBlocks(records, blocks, round % 4 == 0),
                 what.constData());
        // The records run through the blocks in ascending order, which is what inserting them one
        // at a time relies on.
        QVERIFY2(restoreRowByRow(byRow, records), what.constData());
        QVERIFY2(view(onePass) == view(byRow),
                 QByteArray(what + "\none pass " + describe(view(onePass)) + "\nrow by row "
                            + describe(view(byRow)))
                     .constData());
        QVERIFY2(storageLayout(onePass) == storageLayout(byRow),
                 QByteArray(what + "\none pass " + storageLayout(onePass) + "\nrow by row "
                            + storageLayout(byRow))
                     .constData());
    }
}

// The tests need no windows, so the main function comes without a GUI application. The moc output
// is included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTableDataCapture)
#include "tst_tabledata_capture.moc"
