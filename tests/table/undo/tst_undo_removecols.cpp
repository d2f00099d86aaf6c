/*
 * Exercises column removal as an undoable step: building the command captures the columns, pushing
 * it takes them out of the model, and undo puts them back. Most tests load a generated CSV grid,
 * make a selection, take a TableSnapshot, push, check the model, then undo and expect an empty
 * difference from the snapshot. Large captures report progress while the command is still being
 * constructed, so the helpers that watch or cancel the dialog have to exist before the command
 * does.
 */
#include "table/undo/removecolscommand.h"
#include "undofixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Takes a row count but builds a range with inclusive ends: colBlock(2, 3, 10) covers rows 0 to 9
// of columns 2 and 3.
Range colBlock(int first, int last, int rows)
{
    Range block(0, first, rows - 1, last, 1);
    block.type = RangeType::Block;
    return block;
}

// The location covers a whole column, and its startCol is what the tests read after a removal to
// see where the filter has moved.
FilterData colFilter(int col)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 1);
    filter.pattern = QStringLiteral("r");
    filter.compile();
    return filter;
}

// Reads the storage by data column instead of going through the model's indexes, so the result
// shows which columns the table really holds.
QStringList firstRow(const TableModel &model)
{
    QStringList texts;
    for (int col = 0; col < model.getDataColCount(); ++col)
        texts.append(model.tableData.getRawCellData(0, col).toString());
    return texts;
}

// The removed columns must be in ascending order, because binary_search can miss entries of an
// unsorted list. With 4 columns and { 0, 2 } removed, the texts of columns 1 and 3 remain.
QStringList gridRowWithout(int cols, const std::vector<int> &removed)
{
    QStringList texts;
    for (int col = 0; col < cols; ++col) {
        if (!std::binary_search(removed.begin(), removed.end(), col))
            texts.append(UndoFixture::gridText(0, col));
    }
    return texts;
}

// A 70,000 x 4 grid with an edit in each of its first three columns: a column with edits
// weighs all its loaded rows, so removing those three is large work.
void loadEditedColumns(const UndoFixture &fixture, TableModel &model)
{
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(70000, 4)));
    // Installed before any command is built, so that the reports sent during its capture already
    // follow this clock.
    model.setJobProgressClock(UndoFixture::everyReportDue());
    for (int col = 0; col < 3; ++col)
        model.setData(model.index(3, col), QStringLiteral("edited"));
}

// Whether the Cancel button was enabled at each report.
class CancelStates : public QObject
{
public:
    // Passing this as the context object ends the connection together with the recorder, so the
    // lambda cannot append to a destroyed list.
    explicit CancelStates(TableModel &model)
    {
        connect(&model, &TableModel::updateProgressSignal, this, [this, &model] {
            if (model.progressDialog && model.progressDialog->cancelButton())
                states.append(model.progressDialog->cancelButton()->isEnabled());
        });
    }
    // A report without a dialog or Cancel button adds no entry, so an empty list means that
    // nothing was observed, not that the button was disabled.
    QList<bool> states;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once for each row and reads its values with QFETCH.
class TestUndoRemoveCols : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removesRunsAndSelects_data();
    void removesRunsAndSelects();
    void columnFiltersFollow();
    void hiddenColumnsFollowTheRemoval();
    void manySeparatedColumnsStillMoveFilters();
    void decisionsAtTheThresholds_data();
    void decisionsAtTheThresholds();
    void cancelledCaptureChangesNothing_data();
    void cancelledCaptureChangesNothing();
    void laterRedoCapturesAnewWithoutCancel();
    void failingRestoreAnnouncesNoColumns();
    void roundTrip_data();
    void roundTrip();
};

void TestUndoRemoveCols::removesRunsAndSelects_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::newRow("merged blocks") << false;
    QTest::newRow("transposed, one column at a time") << true;
}

void TestUndoRemoveCols::removesRunsAndSelects()
{
    QFETCH(bool, transposed);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 10)));
    // The grid is square, so 10 columns before and 7 after hold for both rows of the test.
    if (transposed)
        model.transposeTable();
    // The block carries the main cell, on its first cell (0, 2).
    const RangeVector ranges = selectWith(model, { colBlock(2, 3, 10), Range(4, 7, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    // Neighbouring columns merge into one run with inclusive ends, and a single column becomes a
    // run that starts and ends on itself.
    QCOMPARE(command->colRuns, (IntPairVec { { 2, 3 }, { 7, 7 } }));
    QCOMPARE(model.getDataColCount(), 7);
    QCOMPARE(model.columnCount(), 7);
    QStringList expected;
    // After a transpose the first row holds the first column of the grid, so the two indexes swap
    // places in the expected text.
    for (const int col : { 0, 1, 4, 5, 6, 8, 9 })
        expected.append(transposed ? UndoFixture::gridText(col, 0) : UndoFixture::gridText(0, col));
    QCOMPARE(firstRow(model), expected);
    QCOMPARE(model.selection.size(), std::size_t(2));
    // Each run leaves a selection where its columns were, counted after the removal: the first
    // stays at 2, and the one at 7 moves left by the two columns removed before it, to 5. Both
    // start at row 0, although the second range was a cell in row 4.
    QCOMPARE(model.selection[0].startCol, 2);
    QCOMPARE(model.selection[1].startCol, 5);
    QCOMPARE(model.selection[0].startRow, 0);
    QCOMPARE(model.selection[1].startRow, 0);
    QCOMPARE(model.mainCell.startCol, 2);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

// A filter on a removed column is dropped, and the others shift by the number of removed columns
// to their left. Columns 2, 3 and 7 go, so the filter on 3 disappears and the one on 9 moves to 9
// - 3 = 6.
void TestUndoRemoveCols::columnFiltersFollow()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 12)));
    model.setFilters({ colFilter(3), colFilter(9) }, true, false);
    const RangeVector ranges = selectWith(model, { colBlock(2, 3, 10), Range(0, 7, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    QVERIFY(command->filterDropped);
    QCOMPARE(model.filters.size(), std::size_t(1));
    QCOMPARE(model.filters.front().location.startCol, 6);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

// Dropping a column filter applies the filters again, and with them the hidden columns: the
// column hidden before the removal must be the one hidden after it, and again after the undo.
void TestUndoRemoveCols::hiddenColumnsFollowTheRemoval()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 12)));
    model.setHiddenCols({ 8 }, true);
    model.setFilters({ colFilter(3) }, true, false);
    // Compares texts rather than indexes, because the index of the hidden column changes: after
    // columns 2 and 3 go, column 8 is column 6 but keeps its text.
    const auto hiddenTexts = [&model] {
        std::vector<int> hidden;
        model.tableData.getHiddenCols(hidden);
        QStringList texts;
        for (const int col : hidden)
            texts.append(model.tableData.getRawCellData(0, col).toString());
        return texts;
    };
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(0, 8) });
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, selectWith(model, { colBlock(2, 3, 10) }), false);
    QVERIFY(pusher.push(command));
    QVERIFY(command->filterDropped);
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(0, 8) });
    // Applying the remaining filters once more must hide the same column. A stored index still at
    // 8 would now name a different one.
    model.setFilters(model.filters, true, false);
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(0, 8) });
    pusher.undo();
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(0, 8) });
    QCOMPARE(model.hiddenCols, std::vector<int> { 8 });
}

// Removes the 250 even columns from 0 to 498, none of which touch each other. The filter on 2 goes
// with its column, and the one on 501 has all 250 to its left, so it lands on 251.
void TestUndoRemoveCols::manySeparatedColumnsStillMoveFilters()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(3, 520)));
    model.setFilters({ colFilter(2), colFilter(501) }, true, false);
    std::vector<int> cols;
    for (int i = 0; i < 250; ++i)
        cols.push_back(2 * i);
    const RangeVector ranges = selectWith(model, { Range(1, 1, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    // This constructor takes the columns as a list, so the selected cell in column 1 does not
    // decide what is removed.
    auto *command = new RemoveColsCommand(&model, ranges, cols, true);
    QVERIFY(!command->blockCapture);
    QVERIFY(pusher.push(command));
    QCOMPARE(firstRow(model), gridRowWithout(520, cols));
    QCOMPARE(model.filters.size(), std::size_t(1));
    QCOMPARE(model.filters.front().location.startCol, 251);
    QCOMPARE(command->toJson().value(QStringLiteral("cols")).toArray().size(), 250);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

void TestUndoRemoveCols::decisionsAtTheThresholds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("large");
    // A column with edits weighs its loaded rows plus its edits; the bytes are those of its
    // edited cells.
    QTest::newRow("199,999 units") << 199998 << 1 << 1 << false;
    // The limit itself already counts as large: 199,998 rows plus 2 edits make exactly 200,000.
    QTest::newRow("200,000 units") << 199998 << 2 << 1 << true;
    // With 3 rows and 1 edit the column weighs 4 units, so only the bytes can decide here. The
    // limit is 8 x 1024 x 1024 = 8,388,608, again inclusive.
    QTest::newRow("8,388,607 bytes") << 3 << 1 << 8388607 << false;
    QTest::newRow("8,388,608 bytes") << 3 << 1 << 8388608 << true;
}

void TestUndoRemoveCols::decisionsAtTheThresholds()
{
    QFETCH(int, rows);
    QFETCH(int, edits);
    QFETCH(int, bytes);
    QFETCH(bool, large);
    UndoFixture fixture;
    TableModel model(true);
    QByteArray csv;
    csv.reserve(rows * 4);
    for (int r = 0; r < rows; ++r)
        csv += "a,b\n";
    UndoFixture::load(model, fixture.write(QStringLiteral("big.csv"), csv));
    QCOMPARE(model.getDataRowCount(), rows);
    // Each edit goes to a row of its own, so two edits count as two edited cells.
    for (int e = 0; e < edits; ++e)
        model.setData(model.index(e, 0), QString(bytes, QLatin1Char('x')));
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    // Has to listen before the command is built, since the label is checked before the push.
    DialogLabels seen(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QCOMPARE(command->large, large);
    QCOMPARE(seen.labels.contains(QStringLiteral("Removing columns...")), large);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataColCount(), 1);
    QVERIFY(!model.progressDialog);
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0).size(), bytes);
}

void TestUndoRemoveCols::cancelledCaptureChangesNothing_data()
{
    QTest::addColumn<int>("at");
    QTest::newRow("first report") << 0;
    QTest::newRow("middle report") << 1;
    QTest::newRow("last report") << 2;
}

void TestUndoRemoveCols::cancelledCaptureChangesNothing()
{
    QFETCH(int, at);
    UndoFixture fixture;
    TableModel model(true);
    loadEditedColumns(fixture, model);
    const RangeVector ranges = selectWith(model, { colBlock(0, 2, 70000) });
    // The number of reports is measured with a probe command instead of being fixed here. The
    // probe is never pushed, and the scope ends it and its counter before the real canceller is
    // attached.
    int total = 0;
    {
        ReportCanceller counter(model, 0);
        RemoveColsCommand probe(&model, ranges, true);
        QVERIFY(probe.large);
        total = counter.reports;
    }
    QVERIFY(!model.progressDialog);
    QVERIFY(total >= 3);
    // Reports are counted from 1. A total of 5 gives 1, 3 and 5; the check for at least 3 keeps
    // the three rows on different reports.
    const int cancelAt = at == 0 ? 1 : at == 1 ? (total + 1) / 2 : total;
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    ReportCanceller canceller(model, cancelAt);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QVERIFY(!command->valid);
    QVERIFY(command->removedCols.empty());
    QVERIFY(!model.progressDialog);
    // A cancelled capture leaves an invalid command, which the pusher refuses, so the stack gains
    // no entry.
    QVERIFY(!pusher.push(command));
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

void TestUndoRemoveCols::laterRedoCapturesAnewWithoutCancel()
{
    UndoFixture fixture;
    TableModel model(true);
    loadEditedColumns(fixture, model);
    const RangeVector ranges = selectWith(model, { colBlock(0, 2, 70000) });
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QVERIFY(command->large);
    QVERIFY(pusher.push(command));
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 7, 1), UndoFixture::gridText(7, 1));
    // A change the stack does not know of: the next redo must capture it.
    model.setData(model.index(7, 1), QStringLiteral("changed since"));
    // Both recorders are attached after the first push and undo, so they see the reports of the
    // redo alone.
    DialogLabels seen(model);
    CancelStates cancel(model);
    pusher.redo();
    QCOMPARE(model.getDataColCount(), 1);
    QCOMPARE(seen.labels, QStringList { QStringLiteral("Removing columns...") });
    QVERIFY(!cancel.states.isEmpty());
    // The button must be disabled at every report seen: the redo repeats a step already on the
    // stack and offers no way to stop it.
    QVERIFY(!cancel.states.contains(true));
    pusher.undo();
    // Undo returns the value captured by the redo. Had the first capture been reused, the grid
    // text would come back and the later change would be lost.
    QCOMPARE(UndoFixture::text(model, 7, 1), QStringLiteral("changed since"));
    QCOMPARE(UndoFixture::text(model, 7, 2), UndoFixture::gridText(7, 2));
    QCOMPARE(UndoFixture::text(model, 3, 0), QStringLiteral("edited"));
}

void TestUndoRemoveCols::failingRestoreAnnouncesNoColumns()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 8)));
    const RangeVector ranges = selectWith(model, { Range(0, 2, 1), Range(0, 5, 1) });
    UndoPusher pusher(&model);
    auto *command = new RemoveColsCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    const TableSnapshot removed = TableSnapshot::of(model);
    const int displayed = model.columnCount();
    // A record that names a column outside the table cannot go back; nothing does then.
    command->removedCols.front().rawCol = 1000;
    // Created after the push, so it counts only what the undo announces. A columnsInserted signal
    // for a restore that then fails would leave views with columns the table does not have.
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    pusher.undo();
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.columnCount(), displayed);
    QCOMPARE(TableSnapshot::of(model).difference(removed), QString());
    // The failed undo does not move the stack back: the command still counts as done, which
    // matches a table whose columns are still removed.
    QCOMPARE(pusher.stack().index(), 1);
    QVERIFY(!command->cancelled);
    QVERIFY(command->removed.allApplied());
}

void TestUndoRemoveCols::roundTrip_data()
{
    // The shared rows must supply int columns named shape and mode, since roundTrip() fetches them
    // by those names and casts them to the enums.
    addRoundTripRows();
}

void TestUndoRemoveCols::roundTrip()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(12, 9)),
                      FileHandlingModeType(mode));
    shapeTable(model, TableShape(shape));
    model.setData(model.index(1, 2), QStringLiteral("edited"));
    // A column past the loaded ones, kept apart by the storage.
    model.setData(model.index(3, 12), QStringLiteral("added"));
    // The grid is loaded with columns 0 to 8, so the selection joins a block of loaded columns
    // with the added column 12 in one command.
    const RangeVector ranges = selectWith(model, { colBlock(2, 3, 12), Range(1, 12, 1) });
    UndoPusher pusher(&model);
    // The leading :: is needed because the member function of the same name hides the free one.
    // The helper gets a factory, so the command is built when the helper calls it, not here.
    const QString failure = ::roundTrip(
        model, pusher, [&] { return new RemoveColsCommand(&model, ranges, true); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestUndoRemoveCols)
#include "tst_undo_removecols.moc"
