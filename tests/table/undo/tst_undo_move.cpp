/*
 * Checks moves of rows and columns, by a distance or to an index, through a pusher that applies,
 * undoes and redoes them. The tests compare cell order, selection, filters, column widths and sort
 * indicators with values worked out by hand, and most compare the undone table with a snapshot
 * taken before the push. Anything the move has to restore, such as the selection, is therefore set
 * up before that snapshot. Signal spies are likewise created before the push, so that they see the
 * first run.
 */
#include "reorderfixture.h"
#include "table/undo/movecolsabsolutecommand.h"
#include "table/undo/movecolsrelativecommand.h"
#include "table/undo/moverowsabsolutecommand.h"
#include "table/undo/moverowsrelativecommand.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A table whose row r reads a<r> in its only column.
QByteArray rowsCsv(int rows)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r)
        csv += "a" + QByteArray::number(r) + "\n";
    return csv;
}

// One cell in column 0 for each row, with the flag set on the first only. An empty list gives no
// ranges, and front() is then not reached.
RangeVector cellsOnRows(const std::vector<int> &rows)
{
    RangeVector ranges;
    for (int row : rows)
        ranges.push_back(cellAt(row, 0, row == rows.front()));
    return ranges;
}

int filterRowOf(const TableModel &model, const char *pattern)
{
    for (const FilterData &filter : model.filters) {
        if (filter.pattern == QLatin1String(pattern))
            return filter.location.startRow;
    }
    // No test expects a filter on row -2, so a lost filter fails the comparison instead of passing
    // for a real row.
    return -2;
}

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *text : list)
        out.append(QString::fromLatin1(text));
    return out;
}

} // namespace

// Apart from permutationIsUndoneExactly, which writes its own file, the tests load the fixture's
// small table. Its texts are a column letter and a row number: a0 to a5 down the first column,
// with b0 and c0 beside a0.
class TestUndoMove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void permutationIsUndoneExactly_data();
    void permutationIsUndoneExactly();
    void invalidMoveChangesNothing_data();
    void invalidMoveChangesNothing();
    void blockSelectionMovesAndReturns();
    void filtersFollowTheirRows();
    void columnMoveCarriesWidths();
    void columnMoveFromRecordKeepsWidths();
    void relativeColumnMoveAndRecord();
    void redoClearsAndUndoRestoresSortIndicators();
};

// A relative amount is added to each moved row. An absolute amount is an index counted before the
// rows are taken out, so the moved rows land together at that index less the number of moved rows
// above it. The column selectedFirst is the row where the first moved one ends up.
void TestUndoMove::permutationIsUndoneExactly_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<std::vector<int>>("moved");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selectedFirst");

    // Row 1 goes to 3 and row 3 to 5; the others keep their order and fill the free places 0, 1, 2
    // and 4.
    QTest::newRow("rows 1 and 3 down by two") << 6 << std::vector<int> { 1, 3 } << false << 2
                                              << texts({ "a0", "a2", "a4", "a1", "a5", "a3" }) << 3;
    // Rows 2 and 3 go to 4 and 5, beyond the four loaded rows, so the table becomes six rows long
    // and the places left behind are empty.
    QTest::newRow("the last two rows down by two grow the table")
        << 4 << std::vector<int> { 2, 3 } << false << 2 << texts({ "a0", "a1", "", "", "a2", "a3" })
        << 4;
    QTest::newRow("rows 2 and 4 up by two") << 6 << std::vector<int> { 2, 4 } << false << -2
                                            << texts({ "a2", "a0", "a4", "a1", "a3", "a5" }) << 0;
    // Row 1 lies above index 3 and row 4 does not, so the pair starts at 3 - 1 = 2.
    QTest::newRow("rows 1 and 4 to 3") << 6 << std::vector<int> { 1, 4 } << true << 3
                                       << texts({ "a0", "a2", "a1", "a4", "a3", "a5" }) << 2;
    QTest::newRow("rows 1 and 4 to 0") << 6 << std::vector<int> { 1, 4 } << true << 0
                                       << texts({ "a1", "a4", "a0", "a2", "a3", "a5" }) << 0;
    // Both moved rows lie above index 6, so they start at 6 - 2 = 4. Only a2 and a3 remain for the
    // places before that, which leaves rows 2 and 3 empty.
    QTest::newRow("rows 0 and 1 to 6 past the end")
        << 4 << std::vector<int> { 0, 1 } << true << 6 << texts({ "a2", "a3", "", "", "a0", "a1" })
        << 4;
}

void TestUndoMove::permutationIsUndoneExactly()
{
    QFETCH(int, rows);
    QFETCH(std::vector<int>, moved);
    QFETCH(bool, absolute);
    QFETCH(int, amount);
    QFETCH(QStringList, expected);
    QFETCH(int, selectedFirst);

    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("rows.csv"), rowsCsv(rows)));
    model.setSelection(cellsOnRows(moved), true, true);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // The two branches create different classes, so one is cast to the shared base to give the
    // conditional expression a single type.
    TableUndoCommand *command = absolute
        ? static_cast<TableUndoCommand *>(
            new MoveRowsAbsoluteCommand(&model, model.selection, amount, true))
        : new MoveRowsRelativeCommand(&model, model.selection, amount, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(firstColumn(model), expected);
    // The selection travels with the rows: in the first data row its first cell goes from row 1 to
    // row 3.
    QCOMPARE(model.selection.front().startRow, selectedFirst);

    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));

    pusher.redo();
    QCOMPARE(firstColumn(model), expected);
}

// A move is refused when it has no distance or no ranges, when it would pass the table's top or
// left edge (1 - 2 = -1), or when a range spans the whole axis being moved along.
void TestUndoMove::invalidMoveChangesNothing_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("rows");

    QTest::newRow("delta zero") << RangeVector { cellAt(2, 0) } << 0 << true;
    QTest::newRow("no ranges") << RangeVector {} << 1 << true;
    QTest::newRow("top row above row 0") << RangeVector { cellAt(1, 0) } << -2 << true;
    QTest::newRow("whole column for a row move")
        << RangeVector { Range(0, RangeType::Column, 1) } << 1 << true;
    QTest::newRow("whole row for a column move") << RangeVector { rowRange(1) } << 1 << false;
    QTest::newRow("left column before column 0") << RangeVector { cellAt(0, 1) } << -2 << false;
}

void TestUndoMove::invalidMoveChangesNothing()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, delta);
    QFETCH(bool, rows);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    TableUndoCommand *command = rows
        ? static_cast<TableUndoCommand *>(new MoveRowsRelativeCommand(&model, ranges, delta, true))
        : new MoveColsRelativeCommand(&model, ranges, delta, true);
    // The verdict is known once the command is constructed, before the pusher sees it.
    QVERIFY(!command->valid);
    QVERIFY(!pusher.push(command));
    QCOMPARE(pusher.stack().count(), 0);
    QVERIFY(ReorderSnapshot(model) == before);

    // A negative target index is refused too. This part does not depend on the data row, so it
    // repeats for each one.
    auto *negative = new MoveRowsAbsoluteCommand(&model, RangeVector { cellAt(1, 0) }, -1, true);
    QVERIFY(!negative->valid);
    QVERIFY(!pusher.push(negative));
    QVERIFY(ReorderSnapshot(model) == before);
}

void TestUndoMove::blockSelectionMovesAndReturns()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    Range block(2, 0, 4, 2, 1);
    block.type = RangeType::Block;
    block.hasMainCell = true;
    block.mainCellRowOffset = 0;
    block.mainCellColOffset = 0;
    model.setSelection(RangeVector { block }, true, true);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    QVERIFY(pusher.push(new MoveRowsRelativeCommand(&model, model.selection, 1, true)));
    // Rows 2 to 4 move as one piece to 3 to 5, and a5, which was just below them, takes row 2.
    QCOMPARE(firstColumn(model), texts({ "a0", "a1", "a5", "a2", "a3", "a4" }));
    QCOMPARE(model.selection.front().startRow, 3);
    QCOMPARE(model.selection.front().endRow, 5);
    pusher.undo();
    QVERIFY2(ReorderSnapshot(model) == before,
             qPrintable(ReorderSnapshot(model).differenceFrom(before)));
}

void TestUndoMove::filtersFollowTheirRows()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // A filter on the row that moves, and one on a row that shifts up because of it.
    model.setFilters({ rowFilterAt(2, QStringLiteral("x")), rowFilterAt(1, QStringLiteral("y")) },
                     false, false);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // The ranges are passed directly instead of through the model's selection. Moving row 1 by two
    // makes rows 2 and 3 shift up by one.
    QVERIFY(
        pusher.push(new MoveRowsRelativeCommand(&model, RangeVector { cellAt(1, 0) }, 2, true)));
    // The filter of row 1 went with its row to 3, the one of row 2 shifted up to 1.
    QCOMPARE(filterRowOf(model, "y"), 3);
    QCOMPARE(filterRowOf(model, "x"), 1);
    pusher.undo();
    QCOMPARE(filterRowOf(model, "y"), 1);
    QCOMPARE(filterRowOf(model, "x"), 2);
    QCOMPARE(ReorderSnapshot(model).cells, before.cells);

    // The first move has been undone, so this one starts again with the filters on rows 1 and 2.
    QVERIFY(pusher.push(
        new MoveRowsAbsoluteCommand(&model, RangeVector { cellAt(1, 0), cellAt(4, 0) }, 3, true)));
    // a0 a2 a1 a4 a3 a5: row 1 went to 2, row 2 to 1.
    QCOMPARE(filterRowOf(model, "y"), 2);
    QCOMPARE(filterRowOf(model, "x"), 1);
    pusher.undo();
    QCOMPARE(filterRowOf(model, "y"), 1);
    QCOMPARE(filterRowOf(model, "x"), 2);
}

void TestUndoMove::columnMoveCarriesWidths()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    QSignalSpy resized(&model, &TableModel::resizeColsSignal);
    model.setSelection(RangeVector { cellAt(0, 0, true) }, true, true);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    // The widths are listed by column position before the move. Column 0 goes to index 3 - 1 = 2,
    // so the order becomes b, c, a and the widths 20, 30, 10.
    auto *command = new MoveColsAbsoluteCommand(&model, model.selection, 3, { 10, 20, 30 }, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("b0"));
    QCOMPARE(UndoFixture::text(model, 0, 2), QStringLiteral("a0"));
    QCOMPARE(resized.size(), 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(resized.at(0).at(0).value<std::vector<int>>(), (std::vector<int> { 0, 1, 2 }));
    QCOMPARE(resized.at(0).at(1).value<std::vector<int>>(), (std::vector<int> { 20, 30, 10 }));
    pusher.undo();
    QCOMPARE(resized.size(), 2);
    // Undo sends its own resize with the widths in their first order; the cells alone would not
    // bring them back.
    QCOMPARE(resized.at(1).at(1).value<std::vector<int>>(), (std::vector<int> { 10, 20, 30 }));
    QVERIFY2(ReorderSnapshot(model) == before,
             qPrintable(ReorderSnapshot(model).differenceFrom(before)));
}

void TestUndoMove::columnMoveFromRecordKeepsWidths()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    QSignalSpy resized(&model, &TableModel::resizeColsSignal);
    UndoPusher pusher(&model);
    // An empty width list means there are no widths to carry, so neither the push nor the undo may
    // send a resize.
    auto *command
        = new MoveColsAbsoluteCommand(&model, RangeVector { cellAt(0, 2, true) }, 0, {}, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("c0"));
    pusher.undo();
    QCOMPARE(resized.size(), 0);
    // The undone step is still held for redo, so the command can still be asked for its record.
    QCOMPARE(command->toJson().value(QStringLiteral("col_index")).toInt(), 0);
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(),
             QStringLiteral("move_cols_to"));
}

void TestUndoMove::relativeColumnMoveAndRecord()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    QSignalSpy fitted(&model, &TableModel::enforceAutoFitColWidthsSignal);
    model.setSelection(RangeVector { cellAt(2, 0, true) }, true, true);
    // This command is given no widths. It asks instead for a new automatic fit of the columns from
    // source to destination, 0 to 2, since b and c each shift left when a goes to column 2.
    auto *command = new MoveColsRelativeCommand(&model, model.selection, 2, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 2, 0), QStringLiteral("b2"));
    QCOMPARE(UndoFixture::text(model, 2, 2), QStringLiteral("a2"));
    // The main cell follows its column from 0 to 2, and undo must bring it back.
    QCOMPARE(model.mainCell.startCol, 2);
    QCOMPARE(fitted.size(), 1);
    QCOMPARE(fitted.at(0).at(0).value<std::vector<int>>(), (std::vector<int> { 0, 1, 2 }));
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value(QStringLiteral("op")).toString(), QStringLiteral("move_cols_by"));
    QCOMPARE(record.value(QStringLiteral("delta")).toInt(), 2);
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 2, 0), QStringLiteral("a2"));
    QCOMPARE(model.mainCell.startCol, 0);
}

void TestUndoMove::redoClearsAndUndoRestoresSortIndicators()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // The indicator is set by hand, without sorting, so that there is something for the move to
    // clear.
    model.colSortIndicator = { SortType::Descending, Axis::Row, 1 };
    UndoPusher pusher(&model);
    QVERIFY(
        pusher.push(new MoveRowsRelativeCommand(&model, RangeVector { cellAt(0, 0) }, 1, true)));
    // After a manual row move the rows need no longer be in the sorted order the indicator claims,
    // so the first run clears it.
    QCOMPARE(model.colSortIndicator.order, SortKey::noOrder);
    pusher.undo();
    // Undo must bring back the whole key, with its axis and index, not just the direction.
    QCOMPARE(model.colSortIndicator, (SortKey { SortType::Descending, Axis::Row, 1 }));
}

QTEST_MAIN(TestUndoMove)
#include "tst_undo_move.moc"
