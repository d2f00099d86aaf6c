/*
 * Checks that duplicating rows or columns puts cells, selection, filters and sort state where they
 * belong and that undo brings the earlier state back. A ReorderSnapshot taken before the push is
 * the reference for the state after an undo, a failure or a cancel. Copies have the same text as
 * their original, so the cells cannot show whether the copies went before or after it; the
 * selection does. The size of the job picks the command's path when it is built, and the tests
 * stand on both sides of each limit.
 */
#include "reorderfixture.h"
#include "table/undo/duplicatecolscommand.h"
#include "table/undo/duplicaterowscommand.h"

#include <QtTest>

namespace {

// Each text names the row it was loaded into, "a0,b0" to "a3,b3" for 4 rows, so a cell still tells
// its origin after rows have been inserted above it.
QByteArray rowsCsv(int rows)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r)
        csv += "a" + QByteArray::number(r) + ",b" + QByteArray::number(r) + "\n";
    return csv;
}

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *text : list)
        out.append(QString::fromLatin1(text));
    return out;
}

// Keeps the order of the ranges, so a comparison also pins down the order in which they were
// installed.
std::vector<int> startRows(const RangeVector &ranges)
{
    std::vector<int> rows;
    for (const Range &range : ranges)
        rows.push_back(range.startRow);
    return rows;
}

// The label of the dialog the first time the sort indicators are cleared or restored.
struct LabelProbe
{
    // Connected without a context object, so the connection lasts until it is cut or the model
    // goes. The lambda holds this, which means a probe has to stay where it was built: a copy
    // would not be the one that gets the label.
    explicit LabelProbe(TableModel &model)
    {
        connection = QObject::connect(&model, &TableModel::refreshHeadersSignal, [this, &model] {
            // Keeps the first label seen with a dialog open. It stays empty when no dialog is up
            // at any of these signals, which is how a small run is recognised.
            if (model.progressDialog && label.isEmpty())
                label = model.progressDialog->labelText();
        });
    }
    // Without the disconnect, a signal sent after the probe is gone would write through a dangling
    // pointer.
    ~LabelProbe() { QObject::disconnect(connection); }
    QString label;
    QMetaObject::Connection connection;
};

// The order of the members matters: the pusher takes the address of the model, so the model has to
// be built before it and destroyed after it. The file is loaded in the constructor body, when all
// three exist.
struct RowsTable
{
    explicit RowsTable(int rows = 4)
    {
        UndoFixture::load(model, fixture.write(QStringLiteral("rows.csv"), rowsCsv(rows)));
    }
    UndoFixture fixture;
    TableModel model { true };
    UndoPusher pusher { &model };
};

} // namespace

class TestUndoDuplicate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAfterAndBefore_data();
    void rowsAfterAndBefore();
    void blockSelectionBecomesRowRanges();
    void filterBelowInsertionPointsMovesDown();
    void emptyRangesSelectTheFirstCell();
    void largeRowsFromHundredCopies_data();
    void largeRowsFromHundredCopies();
    void columnsAfterAndBefore_data();
    void columnsAfterAndBefore();
    void largeColumnsFromTenThousandRows_data();
    void largeColumnsFromTenThousandRows();
    void failedStageLeavesTheTableUnchanged_data();
    void failedStageLeavesTheTableUnchanged();
    void cancelledColumnWriteLeavesNoColumn_data();
    void cancelledColumnWriteLeavesNoColumn();
};

void TestUndoDuplicate::rowsAfterAndBefore_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<std::vector<int>>("selected");
    // With 2 copies after each row, row 1 stays and its copies take 2 and 3; row 2 moves to 4 and
    // its copies take 5 and 6. The last copy of each is selected, 3 and 6. With the copies before,
    // they take 1, 2 and 4, 5, and the first of each is selected, 1 and 4.
    QTest::newRow("after") << false << std::vector<int> { 3, 6 };
    QTest::newRow("before") << true << std::vector<int> { 1, 4 };
}

void TestUndoDuplicate::rowsAfterAndBefore()
{
    QFETCH(bool, before);
    QFETCH(std::vector<int>, selected);
    RowsTable table;
    TableModel &model = table.model;
    model.setSelection(RangeVector { cellAt(1, 0, true), cellAt(2, 0) }, true, true);
    // Both indicators are set first, as otherwise the later check for noOrder would show nothing.
    // Inserting rows has to clear the sort order on both axes.
    model.colSortIndicator = { SortType::Ascending, Axis::Row, 0 };
    model.rowSortIndicator = { SortType::Descending, Axis::Column, 1 };
    const ReorderSnapshot start(model);
    QList<QJsonObject> records;
    table.pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    auto *command = new DuplicateRowsCommand(&model, model.selection, 2, before, true);
    QVERIFY(!command->large);
    QVERIFY(table.pusher.push(command));
    // Two copies of two rows turn 4 rows into 8. The list is the same for both data rows, before
    // and after.
    QCOMPARE(firstColumn(model), texts({ "a0", "a1", "a1", "a1", "a2", "a2", "a2", "a3" }));
    QCOMPARE(startRows(model.selection), selected);
    QCOMPARE(model.colSortIndicator.order, SortKey::noOrder);
    QCOMPARE(model.rowSortIndicator.order, SortKey::noOrder);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.front().value(QStringLiteral("op")).toString(),
             QStringLiteral("duplicate_rows"));
    QCOMPARE(records.front().value(QStringLiteral("count")).toInt(), 2);
    QCOMPARE(records.front().value(QStringLiteral("before")).toBool(), before);

    table.pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == start, qPrintable(undone.differenceFrom(start)));
    table.pusher.redo();
    QCOMPARE(model.getDataRowCount(), 8);
    // Row 6 is the last of the three rows holding "b2", so the redo has placed both groups of
    // copies again.
    QCOMPARE(UndoFixture::text(model, 6, 1), QStringLiteral("b2"));
}

void TestUndoDuplicate::blockSelectionBecomesRowRanges()
{
    RowsTable table;
    TableModel &model = table.model;
    // The block spans (1,0) to (2,1). The offsets of 1 and 1 put its main cell at (2,1), not in
    // the corner, so the test can see whether it follows its own row.
    Range block(1, 0, 2, 1, 1);
    block.type = RangeType::Block;
    block.hasMainCell = true;
    block.mainCellRowOffset = 1;
    block.mainCellColOffset = 1;
    model.setSelection(RangeVector { block }, true, false);
    QVERIFY(table.pusher.push(new DuplicateRowsCommand(&model, model.selection, 1, false, true)));
    // One range cannot cover the copies any more: the originals end up at rows 1 and 3, the copies
    // at 2 and 4, so each copy gets a row range across both columns.
    QCOMPARE(model.selection.size(), std::size_t(2));
    for (const Range &range : model.selection) {
        QCOMPARE(range.type, RangeType::Row);
        QCOMPARE(range.startCol, 0);
        QCOMPARE(range.endCol, 1);
    }
    QCOMPARE(startRows(model.selection), (std::vector<int> { 2, 4 }));
    // The main cell stays on the copy of its own row and column.
    QCOMPARE(model.mainCell.startRow, 4);
    QCOMPARE(model.mainCell.startCol, 1);
}

void TestUndoDuplicate::filterBelowInsertionPointsMovesDown()
{
    RowsTable table(8);
    TableModel &model = table.model;
    model.setFilters({ rowFilterAt(5, QStringLiteral("x")) }, false, false);
    const ReorderSnapshot start(model);
    QVERIFY(table.pusher.push(new DuplicateRowsCommand(
        &model, RangeVector { cellAt(1, 0, true), cellAt(3, 0) }, 3, false, true)));
    // Both insertion points lie above the filter, each with 3 new rows, so it moves from row 5 to
    // 5 + 3 + 3 = 11. The next check finds "a5" there, so the filter still sits on the row it was
    // set on.
    QCOMPARE(model.filters.front().location.startRow, 11);
    QCOMPARE(model.tableData.getRawCellData(11, 0).toString(), QStringLiteral("a5"));
    table.pusher.undo();
    QCOMPARE(model.filters, start.filters);
    QCOMPARE(ReorderSnapshot(model).cells, start.cells);
}

// An empty range list is no error here: the push succeeds, the cells stay as they were and the
// selection becomes the single cell (0,0).
void TestUndoDuplicate::emptyRangesSelectTheFirstCell()
{
    RowsTable table;
    TableModel &model = table.model;
    const ReorderSnapshot start(model);
    QVERIFY(table.pusher.push(new DuplicateRowsCommand(&model, {}, 1, true, true)));
    QCOMPARE(ReorderSnapshot(model).cells, start.cells);
    QCOMPARE(model.selection.size(), std::size_t(1));
    QCOMPARE(model.mainCell.startRow, 0);
    QCOMPARE(model.mainCell.startCol, 0);
}

void TestUndoDuplicate::largeRowsFromHundredCopies_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("large");
    // One row is selected, so the number of copies alone decides between the two paths, with the
    // limit at 100.
    QTest::newRow("99 copies") << 99 << false;
    QTest::newRow("100 copies") << 100 << true;
}

void TestUndoDuplicate::largeRowsFromHundredCopies()
{
    QFETCH(int, count);
    QFETCH(bool, large);
    RowsTable table;
    TableModel &model = table.model;
    model.setSelection(RangeVector { cellAt(1, 1, true) }, true, false);
    const ReorderSnapshot start(model);
    auto *command = new DuplicateRowsCommand(&model, model.selection, count, false, true);
    // The path is settled in the constructor, so it can be checked before the push.
    QCOMPARE(command->large, large);
    LabelProbe probe(model);
    QVERIFY(table.pusher.push(command));
    // Only the large path has a dialog open when the headers are refreshed.
    QCOMPARE(probe.label, large ? QStringLiteral("Duplicating rows...") : QString());
    QCOMPARE(model.getDataRowCount(), 4 + count);
    // With 100 copies of row 1, the copies take rows 2 to 101. Row 101 is thus the last copy,
    // where the main cell goes, and "a2" has moved from row 2 to 102.
    QCOMPARE(UndoFixture::text(model, 1 + count, 1), QStringLiteral("b1"));
    QCOMPARE(UndoFixture::text(model, 2 + count, 0), QStringLiteral("a2"));
    QCOMPARE(model.mainCell.startRow, 1 + count);
    table.pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == start, qPrintable(undone.differenceFrom(start)));
}

void TestUndoDuplicate::columnsAfterAndBefore_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("selectedCol");
    // Column 1 and its two copies end up in columns 1 to 3. Placed after, the last copy is
    // selected, column 3; placed before, the first one, column 1.
    QTest::newRow("after") << false << 3;
    QTest::newRow("before") << true << 1;
}

void TestUndoDuplicate::columnsAfterAndBefore()
{
    QFETCH(bool, before);
    QFETCH(int, selectedCol);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    model.setSelection(RangeVector { cellAt(2, 1, true) }, true, false);
    UndoPusher pusher(&model);
    const ReorderSnapshot start(model);
    auto *command = new DuplicateColsCommand(&model, model.selection, 2, before, true);
    QVERIFY(!command->large);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataColCount(), 5);
    // A lower bound only, for the columns the model shows; the exact number of data columns is
    // checked just above.
    QCOMPARE(model.columnCount() >= 5, true);
    for (int col = 1; col <= 3; ++col)
        QCOMPARE(UndoFixture::text(model, 4, col), QStringLiteral("b4"));
    QCOMPARE(UndoFixture::text(model, 4, 4), QStringLiteral("c4"));
    QCOMPARE(model.mainCell.startCol, selectedCol);
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(),
             QStringLiteral("duplicate_cols"));
    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == start, qPrintable(undone.differenceFrom(start)));
    pusher.redo();
    QCOMPARE(UndoFixture::text(model, 5, 3), QStringLiteral("b5"));
}

void TestUndoDuplicate::largeColumnsFromTenThousandRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("large");
    // Either limit is enough on its own: 10,000 data rows with a single copy, or 100 copies of
    // just 10 rows.
    QTest::newRow("9,999 data rows") << 9999 << 1 << false;
    QTest::newRow("10,000 data rows") << 10000 << 1 << true;
    QTest::newRow("99 copies") << 10 << 99 << false;
    QTest::newRow("100 copies") << 10 << 100 << true;
}

void TestUndoDuplicate::largeColumnsFromTenThousandRows()
{
    QFETCH(int, rows);
    QFETCH(int, count);
    QFETCH(bool, large);
    RowsTable table(rows);
    TableModel &model = table.model;
    model.setSelection(RangeVector { cellAt(0, 0, true) }, true, false);
    const ReorderSnapshot start(model);
    auto *command = new DuplicateColsCommand(&model, model.selection, count, false, true);
    QVERIFY(command->valid);
    QCOMPARE(command->large, large);
    // Stays false on both paths for a table that is not transposed. The cancel test further down
    // covers the case where it is true.
    QVERIFY(!command->progress);
    QVERIFY(table.pusher.push(command));
    QCOMPARE(model.getDataColCount(), 2 + count);
    // The copies fill columns 1 to count, and the old column 1 moves to count + 1. With 100 copies
    // that means "a" in column 100 and "b" in 101, out of 102.
    QCOMPARE(UndoFixture::text(model, rows - 1, count), QStringLiteral("a%1").arg(rows - 1));
    QCOMPARE(UndoFixture::text(model, rows - 1, count + 1), QStringLiteral("b%1").arg(rows - 1));
    table.pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == start, qPrintable(undone.differenceFrom(start)));
}

void TestUndoDuplicate::failedStageLeavesTheTableUnchanged_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("stage");
    // Steps in the history after the push: a run that changed nothing leaves none; rows
    // half copied are taken back and stay above the index, as a cancelled run does.
    QTest::addColumn<int>("steps");
    QTest::newRow("rows, insertion in preview mode") << true << QStringLiteral("insert") << 1;
    QTest::newRow("rows, copy") << true << QStringLiteral("copy") << 2;
    QTest::newRow("small rows, insertion in preview mode")
        << true << QStringLiteral("small insert") << 1;
    QTest::newRow("columns, insertion in preview mode") << false << QStringLiteral("insert") << 1;
    QTest::newRow("columns, copy") << false << QStringLiteral("copy") << 1;
}

void TestUndoDuplicate::failedStageLeavesTheTableUnchanged()
{
    QFETCH(bool, rows);
    QFETCH(QString, stage);
    QFETCH(int, steps);
    RowsTable table;
    TableModel &model = table.model;
    model.setSelection(RangeVector { cellAt(1, 1, true) }, true, false);
    // Gives the failing command a history it must not disturb: one completed step, marked as
    // saved, and a table of 5 rows.
    QVERIFY(table.pusher.push(new DuplicateRowsCommand(&model, model.selection, 1, false, true)));
    table.pusher.markSaved();
    const ReorderSnapshot start(model);
    // A single copy keeps to the small path, 100 copies take the large one.
    const int copies = stage == QLatin1String("small insert") ? 1 : 100;
    // The two branches have unrelated pointer types, so one is cast to the common base class to
    // give the conditional expression a type.
    TableUndoCommand *command = rows
        ? static_cast<TableUndoCommand *>(
            new DuplicateRowsCommand(&model, model.selection, copies, false, true))
        : new DuplicateColsCommand(&model, model.selection, copies, false, true);
    // There are two ways to fail: the hook breaks the copying of cells, while preview mode stops
    // the insertion that comes before it.
    if (stage == QLatin1String("copy"))
        model.duplicateByRawPairsFailHook = [] { return true; };
    else
        model.setPreviewMode(true);
    QVERIFY(!table.pusher.push(command));
    // Both are reset, whichever was used, so that the checks run on a model in its normal state.
    model.duplicateByRawPairsFailHook = {};
    model.setPreviewMode(false);
    // The index must stay on the saved step. The table then counts as clean even where the failed
    // command is left above it in the stack.
    QCOMPARE(table.pusher.stack().index(), 1);
    QCOMPARE(table.pusher.stack().count(), steps);
    QVERIFY(table.pusher.isClean());
    QVERIFY(!model.progressDialog);
    const ReorderSnapshot after(model);
    QCOMPARE(after.cells, start.cells);
    QCOMPARE(after.dataRows, start.dataRows);
    QCOMPARE(after.dataCols, start.dataCols);
    QCOMPARE(model.rowCount(), 5);
}

void TestUndoDuplicate::cancelledColumnWriteLeavesNoColumn_data()
{
    // Supplies the rows of the "when" column that the test fetches and hands to cancelPoint.
    addCancelPoints();
}

void TestUndoDuplicate::cancelledColumnWriteLeavesNoColumn()
{
    QFETCH(QString, when);
    UndoFixture fixture;
    // 10,000 rows shown from a transposed file: the small path with its cancellable dialog.
    const QString path = fixture.write(QStringLiteral("wide.csv"), UndoFixture::gridCsv(3, 10000));
    // Used for both models, so that the two runs start from the same state and their report counts
    // can be compared.
    const auto open = [&path](TableModel &model) {
        UndoFixture::load(model, path);
        model.transposeTable();
        model.setSelection(RangeVector { cellAt(0, 1, true) }, true, false);
        model.setJobProgressClock(UndoFixture::everyReportDue());
    };
    int captureReports = 0;
    int allReports = 0;
    {
        // The counting run has its own scope, so its model, pusher and counter are gone before the
        // cancelled run begins.
        TableModel model(true);
        open(model);
        // Attached before the command is built, because the constructor's own reports have to be
        // counted too. They are read off before the push, which separates them from those of the
        // write.
        ReportCanceller counter(model, 0);
        UndoPusher pusher(&model);
        auto *command = new DuplicateColsCommand(&model, model.selection, 1, false, true);
        QVERIFY(command->valid);
        QVERIFY(command->progress);
        // A table loaded with 10,000 rows takes the large path; transposed from a wide file, the
        // same height does not.
        QVERIFY(!command->large);
        captureReports = counter.reports;
        QVERIFY(pusher.push(command));
        allReports = counter.reports;
        // Column 1 of the transposed view is row 1 of the file, so the last cell of its copy in
        // column 2 holds the text of file row 1, column 9999.
        QCOMPARE(UndoFixture::text(model, 9999, 2), QStringLiteral("r1c9999"));
    }
    // The push needs at least three reports of its own, so that its first, middle and last one can
    // be told apart.
    QVERIFY(allReports > captureReports + 2);
    // Starts one past the constructor's reports. A cancel among those would come before any column
    // is written and leave the write untested.
    const int cancelAt = cancelPoint(when, captureReports + 1, allReports);

    TableModel model(true);
    open(model);
    UndoPusher pusher(&model);
    const ReorderSnapshot start(model);
    // Placed before the command, as in the counting run; created later it would miss the
    // constructor's reports, and cancelAt would mean a different one.
    ReportCanceller canceller(model, cancelAt);
    auto *command = new DuplicateColsCommand(&model, model.selection, 1, false, true);
    QVERIFY(!pusher.push(command));
    QVERIFY(!model.progressDialog);
    const ReorderSnapshot after(model);
    QVERIFY2(after == start, qPrintable(after.differenceFrom(start)));
    QCOMPARE(model.columnCount(), 3);
    // The cancelled push must not have left a step that can be undone, so this call has to leave
    // the table as it is.
    pusher.undo();
    QVERIFY(ReorderSnapshot(model) == start);
}

QTEST_MAIN(TestUndoDuplicate)
#include "tst_undo_duplicate.moc"
