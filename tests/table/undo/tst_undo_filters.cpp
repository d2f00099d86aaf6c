/*
 * Checks the commands that apply filters, hidden rows and columns, and hidden-disabled blocks,
 * each through push, undo and redo. The cases share a small struct that loads a generated table,
 * selects a cell and owns the pusher, and they compare snapshots of the model taken before and
 * after a step. Tests about progress make every report due and then watch the dialog or cancel at
 * a chosen report. The order matters in these: filters that are only preparation are set first, so
 * that their reports are not counted.
 */
#include "reorderfixture.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddendisabledcolscommand.h"
#include "table/undo/applyhiddendisabledrowscommand.h"
#include "table/undo/applyhiddenrowscommand.h"

#include <QtTest>

#include <set>

namespace {

// Row r reads (r % 2, n<r>, r % 3): a filter for "0" in the first column hides half the rows.
QByteArray parityCsv(int rows)
{
    // Row 4, for example, becomes 0,n4,1. The middle column is different in every row, so it tells
    // which data row stands at a visible position.
    QByteArray csv;
    for (int r = 0; r < rows; ++r)
        csv += QByteArray::number(r % 2) + ",n" + QByteArray::number(r) + ","
            + QByteArray::number(r % 3) + "\n";
    return csv;
}

// The members depend on their order: the pusher takes the address of the model, so it is built
// after it and destroyed before it. Cell (1, 1) is selected as the main cell from the start, which
// the round trip relies on.
struct ParityTable
{
    // Large enough for a column filter to report several times.
    explicit ParityTable(int rows = 10000)
    {
        UndoFixture::load(model, fixture.write(QStringLiteral("parity.csv"), parityCsv(rows)));
        model.setSelection(RangeVector { cellAt(1, 1, true) }, true, true);
    }
    UndoFixture fixture;
    TableModel model { true };
    UndoPusher pusher { &model };
};

// Gives the rows that are concealed in effect, which may differ from the list in model.hiddenRows.
// A hidden row inside a hidden-disabled block is missing here but stays in that list.
std::vector<int> concealedRows(const TableModel &model)
{
    std::vector<int> rows;
    model.tableData.getHiddenRows(rows);
    return rows;
}

// Notes the label and the step plan of the dialog at every progress report.
struct PlanProbe
{
    explicit PlanProbe(TableModel &model)
    {
        // No receiver object is given, so Qt does not end this connection when the probe goes
        // away; the destructor has to. The lambda also keeps the address of the probe, so a probe
        // must not be copied or moved.
        connection = QObject::connect(&model, &TableModel::updateProgressSignal, [this, &model] {
            if (!model.progressDialog)
                return;
            // Sets drop repeats, so any number of reports with the same label, plan and step
            // leaves one entry. The tests can then compare with the exact set of values they
            // expect.
            labels.insert(model.progressDialog->labelText());
            plans.insert(model.progressPlan.stepBoundaries);
            steps.insert(model.progressPlan.stepIndex);
        });
    }
    ~PlanProbe() { QObject::disconnect(connection); }
    QSet<QString> labels;
    std::set<std::vector<int>> plans;
    std::set<int> steps;
    QMetaObject::Connection connection;
};

} // namespace

class TestUndoFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void noProgressWithoutColumnFilter();
    void cancelledApplyRestoresEveryList_data();
    void cancelledApplyRestoresEveryList();
    void undoRunsInHalvesWhenBothSidesFilterColumns_data();
    void undoRunsInHalvesWhenBothSidesFilterColumns();
    void cancelledUndoKeepsTheFiltersItFound();
    void skippedRedoAfterLiveChanges();
    void sameHiddenRowsInAnotherOrderGiveNoCommand();
    void recordedDataRowsRebuildTheHiddenList();
    void hiddenRowInsideDisabledBlockShows();
    void hidingTheMainCellRowKeepsItSelected();
};

void TestUndoFilters::roundTrip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("apply filters") << QStringLiteral("filters");
    QTest::newRow("hidden rows") << QStringLiteral("rows");
    QTest::newRow("hidden columns") << QStringLiteral("cols");
    QTest::newRow("hidden-disabled rows") << QStringLiteral("disabled rows");
    QTest::newRow("hidden-disabled columns") << QStringLiteral("disabled cols");
}

void TestUndoFilters::roundTrip()
{
    QFETCH(QString, kind);
    ParityTable table(12);
    TableModel &model = table.model;
    // Rows and a column are hidden beforehand so that each kind of command meets a table that is
    // not plain. Adding row 8, showing column 2 again or disabling the hiding of row 4 all start
    // from here.
    model.setHiddenRows({ 4, 5 }, true);
    model.setHiddenCols({ 2 }, true);
    model.colSortIndicator = { SortType::Ascending, Axis::Row, 0 };
    const RangeVector selection = model.selection;
    // The hidden-disabled commands take line numbers that include this offset, not data indexes,
    // so the offset is added to both bounds of a block.
    const int rowOffset = model.rowNumberOffset;
    const int colOffset = model.colNumberOffset;
    TableUndoCommand *command = nullptr;
    if (kind == QLatin1String("filters"))
        command = new ApplyFiltersCommand(&model, selection,
                                          { columnFilterAt(0, QStringLiteral("0")) }, true);
    else if (kind == QLatin1String("rows"))
        command = new ApplyHiddenRowsCommand(&model, selection, { 4, 5, 8 }, true);
    else if (kind == QLatin1String("cols"))
        command = new ApplyHiddenColsCommand(&model, selection, {}, true);
    else if (kind == QLatin1String("disabled rows"))
        command = new ApplyHiddenDisabledRowsCommand(&model, selection,
                                                     { { 4 + rowOffset, 4 + rowOffset } }, true);
    else
        command = new ApplyHiddenDisabledColsCommand(&model, selection,
                                                     { { 2 + colOffset, 2 + colOffset } }, true);
    QVERIFY(!command->changesData());
    const ReorderSnapshot before(model);
    QVERIFY(table.pusher.push(command));
    const ReorderSnapshot after(model);
    QVERIFY(!(after == before));
    if (kind == QLatin1String("filters")) {
        // Six odd rows, less row 5, which the user has hidden already.
        QCOMPARE(model.filteredOutRows().size(), std::size_t(5));
    } else if (kind == QLatin1String("rows")) {
        QCOMPARE(concealedRows(model), (std::vector<int> { 4, 5, 8 }));
        // Hiding another row also clears the sort indicator of the column, which undo has to
        // restore.
        QCOMPARE(model.colSortIndicator.order, SortKey::noOrder);
    } else if (kind == QLatin1String("cols")) {
        QCOMPARE(model.getVisibleColCount(), 3);
    } else if (kind == QLatin1String("disabled rows")) {
        QCOMPARE(concealedRows(model), (std::vector<int> { 5 }));
    } else {
        QCOMPARE(model.getVisibleColCount(), 3);
    }
    table.pusher.undo();
    const ReorderSnapshot undone(model);
    // A difference in the selection alone is let through, because a step may conceal the selected
    // cell. The filter for 0 hides row 1, for example, where the main cell is. The main cell
    // itself must still return to (1, 1), so it is checked separately below.
    QVERIFY2(undone.differenceFrom(before).isEmpty()
                 || undone.differenceFrom(before) == QLatin1String("selection"),
             qPrintable(undone.differenceFrom(before)));
    QCOMPARE(undone.filters, before.filters);
    QCOMPARE(undone.colSort, before.colSort);
    QCOMPARE(model.mainCell.startRow, 1);
    QCOMPARE(model.mainCell.startCol, 1);
    table.pusher.redo();
    const ReorderSnapshot again(model);
    // After redo the concealed lines are compared one list at a time and not as whole snapshots,
    // which leaves the selection out.
    QCOMPARE(again.concealedRows, after.concealedRows);
    QCOMPARE(again.concealedCols, after.concealedCols);
    QCOMPARE(again.filteredOutRows, after.filteredOutRows);
}

// Neither a disabled column filter nor a row filter may open the progress dialog, even with 10,000
// rows. The dialog is looked for at the moment the concealed lines change, since after the push it
// would be gone in any case.
void TestUndoFilters::noProgressWithoutColumnFilter()
{
    ParityTable table;
    FilterData disabled = columnFilterAt(0, QStringLiteral("0"));
    disabled.enabled = false;
    bool sawDialog = false;
    connect(&table.model, &TableModel::concealedChangedSignal, this,
            [&] { sawDialog = sawDialog || table.model.progressDialog; });
    QVERIFY(table.pusher.push(
        new ApplyFiltersCommand(&table.model, table.model.selection,
                                { disabled, rowFilterAt(0, QStringLiteral("*")) }, true)));
    QVERIFY(!sawDialog);
    QVERIFY(table.model.filteredOutRows().empty());
}

void TestUndoFilters::cancelledApplyRestoresEveryList_data()
{
    addCancelPoints();
}

void TestUndoFilters::cancelledApplyRestoresEveryList()
{
    QFETCH(QString, when);
    const std::vector<FilterData> list { columnFilterAt(0, QStringLiteral("0")) };
    int reports = 0;
    {
        // A trial run that is never cancelled, as 0 stands for no cancel, counts the reports of
        // one full apply. The second run below turns that count into the report at which it
        // cancels. The filter takes out the odd rows, 5000 of 10,000.
        ParityTable table;
        table.model.setJobProgressClock(UndoFixture::everyReportDue());
        ReportCanceller counter(table.model, 0);
        QVERIFY(table.pusher.push(
            new ApplyFiltersCommand(&table.model, table.model.selection, list, true)));
        QCOMPARE(table.model.filteredOutRows().size(), std::size_t(5000));
        reports = counter.reports;
    }
    // With two reports or fewer there would be no point strictly between the first and the last
    // one to cancel at.
    QVERIFY(reports > 2);
    const int cancelAt = cancelPoint(when, 1, reports);

    ParityTable table;
    TableModel &model = table.model;
    // Something concealed before: a filter on the third column hiding the rows of 1 and 2.
    model.setFilters({ columnFilterAt(2, QStringLiteral("0")) }, true, false);
    model.setHiddenRows({ 3 }, true);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    const ReorderSnapshot before(model);
    ReportCanceller canceller(model, cancelAt);
    auto *command = new ApplyFiltersCommand(&model, model.selection, list, true);
    table.pusher.push(command);
    // A cancelled apply leaves a command that does nothing from then on. The undo and redo below
    // must find the filters, the hidden row and the concealed lists exactly as before the push.
    QVERIFY(command->inert);
    QVERIFY(!command->valid);
    QVERIFY(!model.progressDialog);
    const ReorderSnapshot restored(model);
    QVERIFY2(restored == before, qPrintable(restored.differenceFrom(before)));
    table.pusher.undo();
    QVERIFY(ReorderSnapshot(model) == before);
    table.pusher.redo();
    QVERIFY(ReorderSnapshot(model) == before);
}

// The expected plan lists the boundaries between steps. One boundary at 50 splits the dialog into
// steps 0 and 1; an empty list means no split, and the step index then reads -1.
void TestUndoFilters::undoRunsInHalvesWhenBothSidesFilterColumns_data()
{
    QTest::addColumn<bool>("newSideFilters");
    QTest::addColumn<std::vector<int>>("plan");
    QTest::newRow("both sides filter columns") << true << std::vector<int> { 50 };
    QTest::newRow("only the old side filters columns") << false << std::vector<int> {};
}

void TestUndoFilters::undoRunsInHalvesWhenBothSidesFilterColumns()
{
    QFETCH(bool, newSideFilters);
    QFETCH(std::vector<int>, plan);
    ParityTable table;
    TableModel &model = table.model;
    model.setFilters({ columnFilterAt(2, QStringLiteral("0")) }, true, false);
    const ReorderSnapshot before(model);
    const std::vector<FilterData> list = newSideFilters
        ? std::vector<FilterData> { columnFilterAt(0, QStringLiteral("0")) }
        : std::vector<FilterData> {};
    QVERIFY(table.pusher.push(new ApplyFiltersCommand(&model, model.selection, list, true)));
    // The clock and the probe are set only after the push, so the reports collected are those of
    // the undo alone.
    model.setJobProgressClock(UndoFixture::everyReportDue());
    PlanProbe probe(model);
    table.pusher.undo();
    QCOMPARE(probe.labels, QSet<QString> { QStringLiteral("Undoing Filters...") });
    QVERIFY(probe.plans == std::set<std::vector<int>> { plan });
    const std::set<int> steps = newSideFilters ? std::set<int> { 0, 1 } : std::set<int> { -1 };
    QVERIFY(probe.steps == steps);
    QCOMPARE(model.filters, before.filters);
    QCOMPARE(model.filteredOutRows(), before.filteredOutRows);
}

// An undo can be cancelled as well, and it then has to keep the filters that were applied, not the
// older ones it was about to bring back. A half-finished list of filtered-out rows would no longer
// match the filters shown.
void TestUndoFilters::cancelledUndoKeepsTheFiltersItFound()
{
    ParityTable table;
    TableModel &model = table.model;
    model.setFilters({ columnFilterAt(2, QStringLiteral("0")) }, true, false);
    QVERIFY(table.pusher.push(new ApplyFiltersCommand(
        &model, model.selection, { columnFilterAt(0, QStringLiteral("0")) }, true)));
    const ReorderSnapshot applied(model);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    ReportCanceller canceller(model, 3);
    table.pusher.undo();
    const ReorderSnapshot kept(model);
    QCOMPARE(kept.filters, applied.filters);
    QCOMPARE(kept.filteredOutRows, applied.filteredOutRows);
    QCOMPARE(kept.concealedRows, applied.concealedRows);
    QVERIFY(!model.progressDialog);
}

void TestUndoFilters::skippedRedoAfterLiveChanges()
{
    ParityTable table;
    TableModel &model = table.model;
    const ReorderSnapshot before(model);
    const std::vector<FilterData> list { columnFilterAt(0, QStringLiteral("1")) };
    // The column tools filter live, then push a command that must not filter again.
    model.setFilters(list, true, false);
    const ReorderSnapshot live(model);
    auto *command = new ApplyFiltersCommand(&model, model.selection, list, true);
    // The command is built after the live filtering, when the model no longer shows the earlier
    // state. The state from before is handed over here; without it undo would have nothing older
    // to go back to.
    command->setStateBefore(before.filters, before.filteredOutRows, before.filteredOutCols);
    // Pushing onto a Qt undo stack calls redo at once, which would run the same filter a second
    // time. Just that first call is skipped, and a count of 0 signals proves it.
    command->skipNextRedo();
    int concealedChanges = 0;
    connect(&model, &TableModel::concealedChangedSignal, this, [&] { ++concealedChanges; });
    QVERIFY(table.pusher.push(command));
    QCOMPARE(concealedChanges, 0);
    QCOMPARE(ReorderSnapshot(model).filteredOutRows, live.filteredOutRows);
    table.pusher.undo();
    QCOMPARE(model.filters, before.filters);
    QCOMPARE(concealedRows(model), before.concealedRows);
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value(QStringLiteral("op")).toString(), QStringLiteral("apply_filters"));
    QCOMPARE(record.value(QStringLiteral("filters")).toArray().size(), 1);
}

// The hidden lists are compared as sets: 7, 2, 5 and 5, 7, 2 are the same rows, so there is
// nothing to do. The command is then invalid and the stack stays empty.
void TestUndoFilters::sameHiddenRowsInAnotherOrderGiveNoCommand()
{
    ParityTable table(12);
    table.model.setHiddenRows({ 7, 2, 5 }, true);
    auto *same = new ApplyHiddenRowsCommand(&table.model, {}, { 5, 7, 2 }, true);
    QVERIFY(!same->valid);
    QVERIFY(!table.pusher.push(same));
    auto *fewer = new ApplyHiddenColsCommand(&table.model, {}, {}, true);
    QVERIFY(!fewer->valid);
    // This one was never handed to the pusher, so the test has to delete it.
    delete fewer;
    QCOMPARE(table.pusher.stack().count(), 0);
}

void TestUndoFilters::recordedDataRowsRebuildTheHiddenList()
{
    ParityTable table(12);
    TableModel &model = table.model;
    QList<QJsonObject> records;
    table.pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    QVERIFY(table.pusher.push(new ApplyHiddenRowsCommand(&model, model.selection, { 3 }, true)));
    QVERIFY(table.pusher.push(new ApplyHiddenRowsCommand(&model, model.selection, { 3, 7 }, true)));
    QCOMPARE(records.size(), 2);
    const QJsonObject last = records.back();
    QCOMPARE(last.value(QStringLiteral("op")).toString(), QStringLiteral("set_hidden_rows"));
    // Row 3 is hidden already when the second command is built: no visible index.
    QCOMPARE(last.value(QStringLiteral("rows")).toArray(), (QJsonArray { -1, 6 }));
    QCOMPARE(last.value(QStringLiteral("data_rows")).toArray(), (QJsonArray { 3, 7 }));

    // The record holds the whole new list, not just the rows added, so the last record alone
    // rebuilds the state on a fresh table. The data rows are used for this because the visible
    // index -1 no longer tells which row was meant.
    ParityTable replay(12);
    std::vector<int> rows;
    for (const QJsonValue &value : last.value(QStringLiteral("data_rows")).toArray())
        rows.push_back(value.toInt());
    QVERIFY(replay.pusher.push(
        new ApplyHiddenRowsCommand(&replay.model, replay.model.selection, rows, true)));
    QCOMPARE(replay.model.hiddenRows, model.hiddenRows);
    QCOMPARE(concealedRows(replay.model), concealedRows(model));
}

// A hidden-disabled block overrules the hidden list without changing it. Rows 2 and 6 show while
// the blocks apply, stay listed as hidden, and are concealed again after undo.
void TestUndoFilters::hiddenRowInsideDisabledBlockShows()
{
    ParityTable table(12);
    TableModel &model = table.model;
    model.setHiddenRows({ 2, 6 }, true);
    const int offset = model.rowNumberOffset;
    auto *command = new ApplyHiddenDisabledRowsCommand(
        &model, model.selection, { { 1 + offset, 2 + offset }, { 6 + offset, 6 + offset } }, true);
    // Bound 1 is visible at 1; bound 2 is hidden now; 6 is hidden too.
    QCOMPARE(command->blocksAfterVisible,
             (ApplyHiddenDisabledLinesCommand::Blocks { { 1, -1 }, { -1, -1 } }));
    QVERIFY(table.pusher.push(command));
    QVERIFY(concealedRows(model).empty());
    QCOMPARE(model.hiddenRows, (std::vector<int> { 2, 6 }));
    // The record keeps the block bounds as the user numbers them, with the offset still added, and
    // not as data or visible indexes.
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value(QStringLiteral("user_blocks")).toArray(),
             (QJsonArray { QJsonArray { 1 + offset, 2 + offset },
                           QJsonArray { 6 + offset, 6 + offset } }));
    table.pusher.undo();
    QCOMPARE(concealedRows(model), (std::vector<int> { 2, 6 }));
}

void TestUndoFilters::hidingTheMainCellRowKeepsItSelected()
{
    ParityTable table(12);
    TableModel &model = table.model;
    // Both selected cells lie in rows that are about to be hidden, and the main cell is the one in
    // row 3. The selection has to shrink to a single cell that is still visible.
    model.setSelection(RangeVector { cellAt(3, 1, true), cellAt(6, 1) }, true, false);
    QVERIFY(table.pusher.push(new ApplyHiddenRowsCommand(&model, model.selection, { 3, 6 }, true)));
    QCOMPARE(model.selection.size(), std::size_t(1));
    // The nearest visible row is data row 2, just above.
    QCOMPARE(model.mainCell.startRow, 2);
    // Nothing is hidden above row 2, so its visible and data indexes agree, and the text n2
    // confirms that this is the row reached.
    QCOMPARE(UndoFixture::text(model, model.mainCell.startRow, 1), QStringLiteral("n2"));
}

QTEST_MAIN(TestUndoFilters)
#include "tst_undo_filters.moc"
