/*
 * Checks that commands writing cell values can be taken back and replayed exactly, also when they
 * grow the table, overlap their own source cells or are cancelled halfway. The usual path is a CSV
 * file loaded into a TableModel, a command pushed through an UndoPusher, and cells, sizes,
 * selection and the JSON record compared after push, undo and redo. Where a cancel must hit a
 * chosen point, an uncancelled run first counts the progress reports. That count holds only if
 * both runs use the same file, edit and progress clock.
 */
#include "core/threadpool.h"
#include "table/undo/replacelinebreakscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// An empty QString makes a range that blanks its cell, which is how the sources of the absolute
// move are built.
Range cellWith(int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return cell;
}

// Rows first to first + rows - 1 of the table, its first cols columns: in the 50 x 20 table,
// from row 45 on, five rows come from growth.
SetModelDataCommand *bulkEdit(TableModel &model, int first = 45, int rows = 10, int cols = 20)
{
    // The end row and column are inclusive, hence the two subtractions. The defaults cover rows 45
    // to 54 and columns 0 to 19, 200 cells, with rows 50 to 54 below the end of a 50-row table.
    Range block(first, 0, first + rows - 1, cols - 1, 1);
    block.type = RangeType::Block;
    // Sized to match the corners of the range: one inner vector per row, one value per column, so
    // 10 vectors of 20 values by default.
    block.blockValues.assign(std::size_t(rows),
                             std::vector<QVariant>(std::size_t(cols), QStringLiteral("v")));
    auto *command = new SetModelDataCommand(&model, RangeVector { block }, false, true);
    // This label belongs to the forward run only. While a cancelled run is put back, or the step
    // is undone, the dialog shows other texts, which the tests below compare.
    command->progressLabel = QStringLiteral("Writing cells...");
    return command;
}

// Looks at the first rows of the table only and at 20 columns, the width of the grid files. Rows
// left over below would go unnoticed, so tests whose edit can add rows also check getDataRowCount.
bool gridIntact(const TableModel &model, int rows = 50)
{
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 20; ++col) {
            if (UndoFixture::text(model, row, col) != UndoFixture::gridText(row, col))
                return false;
        }
    }
    return true;
}

// The progress reports a run of the command makes when nobody cancels it; -1 when it fails.
template<typename MakeCommand> int reportsOfARun(const QString &path, MakeCommand makeCommand)
{
    // The command is built by a callable because it is bound to the model it gets, and this model
    // is a throwaway one. The run that is cancelled later starts from its own fresh load.
    TableModel model(true);
    UndoFixture::load(model, path);
    // The cancelling run has to install the same clock. With another one the number of reports
    // could differ, and a cancel point taken from this count might never be reached.
    model.setJobProgressClock(UndoFixture::everyReportDue());
    // Reports count from 1, so a cancel point of 0 never comes and the object only counts. It is
    // attached after the load, which keeps the count to the command's own reports.
    ReportCanceller counter(model, 0);
    UndoPusher pusher(&model);
    return pusher.push(makeCommand(model)) ? counter.reports : -1;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data is no
// test itself: it fills the rows for its namesake, which then runs once per row. Each test builds
// its own model and pusher, and the one that changes the thread limit resets it, so no test relies
// on another.
class TestUndoCellValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growthBelowLastRowIsTakenBack();
    void absoluteMoveWritesSourcesFirst();
    void extraRangesUnwrittenAreStillRestored();
    void undoWithoutSelectionBeforeInstallsSelectionAfter();
    void cancelledProgressRunRestoresEverything_data();
    void cancelledProgressRunRestoresEverything();
    void cancelledLargeRunRestoresEverything();
    void progressRunThatCompletes();
    void restoreRunsToItsEndWhenAskedToCancel();
    void replaceLineBreaksRecordsItsCells();
    void replaceLineBreaksWithoutCellsIsInvalid();
};

// The small table has 6 rows and 3 columns. One write to row 8, column 4 must extend it to 9 rows
// and 5 columns, so 3 rows and 2 columns are added. Undo has to remove just those and keep the old
// last cell, (5,2).
void TestUndoCellValue::growthBelowLastRowIsTakenBack()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    auto *command = new SetModelDataCommand(
        &model, RangeVector { cellWith(8, 4, QStringLiteral("far")) }, false, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 9);
    QCOMPARE(model.getDataColCount(), 5);
    QCOMPARE(command->rowsAdded, 3);
    QCOMPARE(command->colsAdded, 2);
    QCOMPARE(UndoFixture::text(model, 8, 4), QStringLiteral("far"));
    pusher.undo();
    QCOMPARE(model.getDataRowCount(), 6);
    QCOMPARE(model.getDataColCount(), 3);
    QCOMPARE(UndoFixture::text(model, 5, 2), QStringLiteral("c5"));
    // The undo removed the row this edit writes to, so the redo must grow the table a second time
    // before the text can land.
    pusher.redo();
    QCOMPARE(model.getDataRowCount(), 9);
    QCOMPARE(UndoFixture::text(model, 8, 4), QStringLiteral("far"));
}

// The move blanks its sources and then writes its targets. Cell (1,0) is both: the source of "a1"
// and the target of "a0". With the targets written first, blanking the sources would wipe the "a0"
// that had just arrived.
void TestUndoCellValue::absoluteMoveWritesSourcesFirst()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // Cells (0,0) and (1,0) move one row down, onto an overlap.
    const RangeVector sources { cellWith(0, 0, QString()), cellWith(1, 0, QString()) };
    const RangeVector targets { cellWith(1, 0, QStringLiteral("a0")),
                                cellWith(2, 0, QStringLiteral("a1")) };
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    QVERIFY(pusher.push(new SetModelDataCommand(&model, targets, sources, true, true)));
    QCOMPARE(UndoFixture::text(model, 0, 0), QString());
    QCOMPARE(UndoFixture::text(model, 1, 0), QStringLiteral("a0"));
    QCOMPARE(UndoFixture::text(model, 2, 0), QStringLiteral("a1"));
    QCOMPARE(model.selection.front().startRow, 1);
    QCOMPARE(records.size(), 1);
    // The record lists the writes in the order they are made, so (1,0) appears twice, first empty
    // and then with "a0". The order of the array counts in this comparison, the order of the keys
    // in an object does not.
    QCOMPARE(records.front(),
             QJsonDocument::fromJson(
                 R"({"op":"set_cells","change_selection":true,"cells":[)"
                 R"({"row":0,"col":0,"value":""},{"row":1,"col":0,"value":""},)"
                 R"({"row":1,"col":0,"value":"a0"},{"row":2,"col":0,"value":"a1"}]})")
                 .object());
    // For the overlapping cell, undo must bring back "a1", the text from before the command, and
    // not the blank it held between the two writes.
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
    QCOMPARE(UndoFixture::text(model, 1, 0), QStringLiteral("a1"));
    QCOMPARE(UndoFixture::text(model, 2, 0), QStringLiteral("a2"));
    QCOMPARE(model.selection.front().startRow, 0);
}

// The second range list names (0,2), but both flags are false, so the push leaves "c0" there and
// the record holds one cell, not two. After undo (3,1) must be back from "t" to "b3" while (0,2)
// still reads "c0".
void TestUndoCellValue::extraRangesUnwrittenAreStillRestored()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    auto *command
        = new SetModelDataCommand(&model, RangeVector { cellWith(3, 1, QStringLiteral("t")) },
                                  RangeVector { cellWith(0, 2, QString()) }, false, false);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 0, 2), QStringLiteral("c0"));
    QCOMPARE(UndoFixture::text(model, 3, 1), QStringLiteral("t"));
    QCOMPARE(command->toJson().value(QStringLiteral("cells")).toArray().size(), 1);
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 2), QStringLiteral("c0"));
    QCOMPARE(UndoFixture::text(model, 3, 1), QStringLiteral("b3"));
}

// The command is built while the model has no selection, so it has none to go back to. Undo then
// installs the selection that belongs to the edit, the target cell (4,2).
void TestUndoCellValue::undoWithoutSelectionBeforeInstallsSelectionAfter()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    Range target = cellWith(4, 2, QStringLiteral("x"));
    target.hasMainCell = true;
    auto *command
        = new SetModelDataCommand(&model, RangeVector { target }, RangeVector {}, false, true);
    QVERIFY(command->selectionBefore.empty());
    QVERIFY(pusher.push(command));
    // Moves the selection away before the undo. Otherwise (4,2) would still be selected from the
    // push, and the last checks would pass even if the undo installed nothing.
    Range elsewhere(0, 1, 1);
    elsewhere.hasMainCell = true;
    model.setSelection(RangeVector { elsewhere }, true, true);
    QCOMPARE(model.mainCell.startCol, 1);
    pusher.undo();
    QCOMPARE(model.selection.size(), std::size_t(1));
    QCOMPARE(model.selection.front().startRow, 4);
    QCOMPARE(model.selection.front().startCol, 2);
    QCOMPARE(model.mainCell.startRow, 4);
}

void TestUndoCellValue::cancelledProgressRunRestoresEverything_data()
{
    // The rows name the cancel point in words, because its number depends on a report count that
    // the test gets only by running the edit.
    QTest::addColumn<QString>("when");
    QTest::newRow("at the first report") << QStringLiteral("first");
    QTest::newRow("at a middle report") << QStringLiteral("middle");
    QTest::newRow("at the last report") << QStringLiteral("last");
}

void TestUndoCellValue::cancelledProgressRunRestoresEverything()
{
    QFETCH(QString, when);
    UndoFixture fixture;
    const QString path = fixture.gridPath();

    const int reports = reportsOfARun(path, [](TableModel &model) { return bulkEdit(model); });
    // More than 10 reports keep the three cancel points apart: with 11 they would be 1, 5 and 11.
    QVERIFY(reports > 10);
    const int cancelAt = when == QLatin1String("first") ? 1
        : when == QLatin1String("last")                 ? reports
                                                        : reports / 2;

    TableModel model(true);
    UndoFixture::load(model, path);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    // Held by pointer so that it can go before the redo while the model lives on.
    auto canceller = std::make_unique<ReportCanceller>(model, cancelAt);
    SetModelDataCommand *command = bulkEdit(model);
    QVERIFY(!pusher.push(command));

    QVERIFY(gridIntact(model));
    QCOMPARE(model.getDataRowCount(), 50);
    // After the cancel the dialog stays up while the written cells are put back, with a label of
    // its own and the cancel button disabled.
    QVERIFY(canceller->sawDialogAfterCancel);
    QCOMPARE(canceller->labelAfterCancel, QStringLiteral("Cancelling cell operation..."));
    QVERIFY(!canceller->cancelEnabledAfterCancel);
    // The command can still be read here because the failed push left it in the stack. Its valid
    // flag stays false until a run completes; the redo below turns it true.
    QVERIFY(!command->valid);
    QVERIFY(!command->cancelled);
    QVERIFY(!model.progressDialog);
    QVERIFY(!model.tableData.jobGate().isHoldingInput());
    // An edit that was taken back must not reach the record sink. The step itself stays above the
    // index, count 1 and index 0, so there is nothing to undo but something to redo.
    QVERIFY(records.isEmpty());
    QCOMPARE(pusher.stack().count(), 1);
    QCOMPARE(pusher.stack().index(), 0);

    // Redo runs the edit afresh.
    canceller.reset();
    pusher.redo();
    QCOMPARE(pusher.stack().index(), 1);
    QVERIFY(command->valid);
    // 50 rows plus 5 from growth. The next two checks take the last cell of the block, in the
    // grown part, and its first, which replaces loaded text.
    QCOMPARE(model.getDataRowCount(), 55);
    QCOMPARE(UndoFixture::text(model, 54, 19), QStringLiteral("v"));
    QCOMPARE(UndoFixture::text(model, 45, 0), QStringLiteral("v"));
    QVERIFY(!model.progressDialog);
}

// Rounds large enough to commit on several threads at once, and enough of them for a cancel
// between two: the table is left as before, and the step redoes and undoes in full.
void TestUndoCellValue::cancelledLargeRunRestoresEverything()
{
    // Being constexpr, both values can be used in the lambda below without a capture. The edit
    // covers 80,000 cells, the first 4 of 20 columns.
    constexpr int rows = 20000;
    constexpr int cols = 4;
    UndoFixture fixture;
    const QString path = fixture.write(QStringLiteral("large.csv"), UndoFixture::gridCsv(rows, 20));
    // The limit is set through a static function and would outlast this test. The guard sets it to
    // 0 on every way out, including the early return that a failing QVERIFY makes.
    ThreadPool::setThreadLimit(2);
    const auto threads = qScopeGuard([] { ThreadPool::setThreadLimit(0); });
    const auto edit = [](TableModel &model) { return bulkEdit(model, 0, rows, cols); };
    const int reports = reportsOfARun(path, edit);
    // With at least 3 reports, half of them is 1 or more and still less than the last, so the
    // cancel does happen and falls before the end of the run.
    QVERIFY(reports > 2);

    TableModel model(true);
    UndoFixture::load(model, path);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    UndoPusher pusher(&model);
    auto canceller = std::make_unique<ReportCanceller>(model, reports / 2);
    SetModelDataCommand *command = edit(model);
    QVERIFY(!pusher.push(command));
    QVERIFY(!command->valid);
    // Compares all 400,000 cells of the grid, so a round that was committed before the cancel and
    // not put back would show.
    QVERIFY(gridIntact(model, rows));

    canceller.reset();
    pusher.redo();
    QVERIFY(command->valid);
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("v"));
    QCOMPARE(UndoFixture::text(model, rows - 1, cols - 1), QStringLiteral("v"));
    // Column 4 is the first one beyond the edit, so its last cell must keep the text from the
    // file.
    QCOMPARE(UndoFixture::text(model, rows - 1, cols), UndoFixture::gridText(rows - 1, cols));
    pusher.undo();
    QVERIFY(gridIntact(model, rows));
    pusher.redo();
    QCOMPARE(UndoFixture::text(model, rows / 2, 2), QStringLiteral("v"));
}

void TestUndoCellValue::progressRunThatCompletes()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    model.setJobProgressClock(UndoFixture::everyReportDue());
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    QVERIFY(pusher.push(bulkEdit(model)));
    QCOMPARE(model.getDataRowCount(), 55);
    QCOMPARE(records.size(), 1);
    // The block is recorded cell by cell: 10 rows of 20 columns.
    QCOMPARE(records.front().value(QStringLiteral("cells")).toArray().size(), 200);
    QString label;
    // Connected after the push, so only the undo is observed. The label has to be read while the
    // signal is handled, because the dialog is gone once undo returns; the first one seen is kept.
    connect(&model, &TableModel::refreshHeadersSignal, this, [&] {
        if (model.progressDialog && label.isEmpty())
            label = model.progressDialog->labelText();
    });
    pusher.undo();
    QCOMPARE(label, QStringLiteral("Undoing cell operation..."));
    QVERIFY(gridIntact(model));
    QCOMPARE(model.getDataRowCount(), 50);
    QVERIFY(!model.progressDialog);
}

void TestUndoCellValue::restoreRunsToItsEndWhenAskedToCancel()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    model.setJobProgressClock(UndoFixture::everyReportDue());
    // Ten rows added after the load: their cells live outside the overlay, so only the
    // restore's writes can bring them back.
    for (int row = 50; row < 60; ++row) {
        // Written straight into tableData, with no command involved, so these rows are part of the
        // starting state and not a step that could be undone.
        for (int col = 0; col < 20; ++col)
            model.tableData.setCellData(row, col, UndoFixture::gridText(row, col));
    }
    model.enforceTableSize();
    QVERIFY(gridIntact(model, 60));
    UndoPusher pusher(&model);
    // Asks for the cancel at the third report and, with the flag below, again while the cells are
    // being put back.
    ReportCanceller canceller(model, 3);
    canceller.cancelTheRestoreToo = true;
    // Inside the table, so the restore writes through the worker's job and reports.
    SetModelDataCommand *command = bulkEdit(model, 50);
    QVERIFY(!pusher.push(command));
    QVERIFY(canceller.sawDialogAfterCancel);
    // The fourth report can only come after the cancel, so it shows that work went on and kept
    // reporting. That the work was finished is shown by the 60 intact rows.
    QVERIFY(canceller.reports >= 4);
    QVERIFY(gridIntact(model, 60));
    QCOMPARE(model.getDataRowCount(), 60);
    QVERIFY(!command->valid);
    QVERIFY(!model.progressDialog);
}

void TestUndoCellValue::replaceLineBreaksRecordsItsCells()
{
    UndoFixture fixture;
    TableModel model(true);
    // Two quoted fields contain breaks, "\n" in (0,0) and "\r\n" in (1,1). The other two have
    // none, so two replacements are expected.
    UndoFixture::load(
        model, fixture.write(QStringLiteral("breaks.csv"), "\"one\ntwo\",b0\nc1,\"x\r\ny\"\n"));
    RangeVector cells;
    // Fills the list with ranges that already hold the new text. A "\r\n" pair counts as one break
    // and gives one space, "x y".
    model.getLineBreakReplacements(cells, true, QStringLiteral(" "));
    QCOMPARE(cells.size(), std::size_t(2));
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    QVERIFY(pusher.push(new ReplaceLineBreaksCommand(&model, cells)));
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("one two"));
    QCOMPARE(UndoFixture::text(model, 1, 1), QStringLiteral("x y"));
    QCOMPARE(model.getDataRowCount(), 2);
    QCOMPARE(model.getDataColCount(), 2);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.front(),
             QJsonDocument::fromJson(R"({"op":"set_cells","change_selection":false,"cells":[)"
                                     R"({"row":0,"col":0,"value":"one two"},)"
                                     R"({"row":1,"col":1,"value":"x y"}]})")
                 .object());
    // The replaced text no longer tells which kind of break stood there, so the undo needs the old
    // texts and must return "\n" and "\r\n" each to its own cell.
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("one\ntwo"));
    QCOMPARE(UndoFixture::text(model, 1, 1), QStringLiteral("x\r\ny"));
    QCOMPARE(model.getDataRowCount(), 2);
}

// An empty list makes the command invalid as soon as it is built, and the pusher turns it away
// without keeping it: the count stays 0, whereas a cancelled run leaves its step in the stack. The
// flag is read before the push because afterwards the stack does not hold the command.
void TestUndoCellValue::replaceLineBreaksWithoutCellsIsInvalid()
{
    TableModel model(true);
    UndoPusher pusher(&model);
    auto *command = new ReplaceLineBreaksCommand(&model, RangeVector {});
    QVERIFY(!command->valid);
    QVERIFY(!pusher.push(command));
    QCOMPARE(pusher.stack().count(), 0);
}

QTEST_MAIN(TestUndoCellValue)
#include "tst_undo_cellvalue.moc"
