/*
 * Sorts small CSV tables through SortCommand and checks that rows, columns, filters, hidden rows
 * and saved bytes follow the sort, and that undo brings back the earlier state. Building a command
 * already works out the new order, so a cancelled or refused one is invalid straight after its
 * constructor; pushing it then applies the reorder. Most tests take a ReorderSnapshot before the
 * push, compare a new one with it after undo, and check the sorted order through one of the name
 * lists below. The keyed table and its expected lists belong together: a change to one needs the
 * same change in the others.
 */
#include "reorderfixture.h"
#include "table/undo/sortcommand.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Two header rows, then keys with repeats: a stable sort keeps equal keys in file order.
QByteArray keyedCsv()
{
    // Key 1 stands in file rows 3 and 5 with names x5 and x3, so a stable sort must give x5 before
    // x3. The names are not in file order either, so sorting by column 0 and by column 1 gives
    // different results, and a sort on the wrong column shows.
    return "key,name\n"
           "unit,text\n"
           "3,x1\n"
           "1,x5\n"
           "2,x0\n"
           "1,x3\n"
           "3,x2\n"
           "2,x4\n";
}

// The texts of one column from top to bottom, over the visible rows only. Header rows are
// included, so the expected lists must start with them, and a row that a filter or hiding takes
// out is absent from the result.
QStringList column(const TableModel &model, int col)
{
    QStringList out;
    for (int row = 0; row < model.getVisibleRowCount(); ++row)
        out.append(UndoFixture::text(model, row, col));
    return out;
}

// Column 1 in file order, sorted by key and sorted by name. In byKey the pairs x5 x3, x0 x4 and x1
// x2 each keep their file order within one key.
const QStringList loadedNames { "name", "text", "x1", "x5", "x0", "x3", "x2", "x4" };
const QStringList byKey { "name", "text", "x5", "x3", "x0", "x4", "x1", "x2" };
const QStringList byName { "name", "text", "x0", "x1", "x2", "x3", "x4", "x5" };

// Axis::Row says that rows are what moves; the index is then the column that holds the keys. A
// column sort uses Axis::Column with a row index instead, as in columnSortIsUndoneExactly().
SortKey rowsBy(int col, SortType order = SortType::Ascending)
{
    return { order, Axis::Row, col };
}

// The member order matters: the pusher is given the model's address, so it is built after the
// model and destroyed before it, and the fixture that wrote the file outlives both.
struct KeyedTable
{
    KeyedTable()
    {
        UndoFixture::load(model, fixture.write(QStringLiteral("keyed.csv"), keyedCsv()));
        // Without the two header rows "key" and "unit" would be sorted among the data.
        model.setNumHeaderRows(2);
    }
    UndoFixture fixture;
    TableModel model { true };
    UndoPusher pusher { &model };
};

} // namespace

class TestUndoSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerRowsStayAndUndoIsExact();
    void undoAndRedoInEachStorage_data();
    void undoAndRedoInEachStorage();
    void filtersAndHiddenRowsStayOnTheirData();
    void cancelWhileIndexingLeavesNoEntry_data();
    void cancelWhileIndexingLeavesNoEntry();
    void cancelIsDisabledDuringTheReorder();
    void incompleteReorderRollsBack_data();
    void incompleteReorderRollsBack();
    void skippedFirstRedoSortsOnce();
    void columnSortIsUndoneExactly();
    void mainCellFormAndRecord();
    void mainCellFormKeyCell_data();
    void mainCellFormKeyCell();
};

void TestUndoSort::headerRowsStayAndUndoIsExact()
{
    KeyedTable table;
    // Differs from the key sorted by below, so the later comparison with rowsBy(0) passes only if
    // the sort has set the indicator itself. It is set before the snapshot to be part of the state
    // that undo has to meet.
    table.model.colSortIndicator = { SortType::Descending, Axis::Row, 1 };
    const ReorderSnapshot before(table.model);
    auto *command = new SortCommand(&table.model, rowsBy(0));
    QVERIFY(command->valid);
    QVERIFY(table.pusher.push(command));
    QCOMPARE(column(table.model, 1), byKey);
    QCOMPARE(table.model.colSortIndicator, rowsBy(0));
    QVERIFY(!table.model.progressDialog);

    table.pusher.undo();
    const ReorderSnapshot undone(table.model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));
    table.pusher.redo();
    QCOMPARE(column(table.model, 1), byKey);
}

void TestUndoSort::undoAndRedoInEachStorage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("largeReorderLines");
    const std::pair<const char *, FileHandlingModeType> modes[]
        = { { "Edit", EDIT }, { "Stream Edit", STREAM_EDIT }, { "Read-Only", READ_ONLY } };
    // Each mode runs twice, which makes six data rows. The threshold of one line is one that even
    // this eight-row table reaches.
    for (const auto &[name, mode] : modes) {
        QTest::addRow("%s, in place", name) << int(mode) << TableData::defaultLargeReorderLines;
        // The undo's inverse is then built on the worker, and the reorders run as jobs.
        QTest::addRow("%s, as jobs", name) << int(mode) << 1;
    }
}

// Twice sorted and put back, the shown rows, the selection and the saved bytes are each time
// those of the sorted or the loaded table.
void TestUndoSort::undoAndRedoInEachStorage()
{
    QFETCH(int, mode);
    QFETCH(int, largeReorderLines);
    UndoFixture fixture;
    TableModel model { true };
    UndoPusher pusher { &model };
    // Line ends as a save writes them, so that the loaded bytes come back whole.
    const QByteArray loadedCsv = keyedCsv().replace("\n", "\r\n");
    UndoFixture::load(model, fixture.write(QStringLiteral("keyed.csv"), loadedCsv),
                      FileHandlingModeType(mode));
    model.setNumHeaderRows(2);
    model.tableData.largeReorderLines = largeReorderLines;
    // Selected before the snapshot, so the state to come back to holds a selection and not just
    // the rows.
    selectWith(model, { Range(3, 1, 1) });
    const ReorderSnapshot loaded(model);
    const QByteArray sortedCsv = "key,name\r\n"
                                 "unit,text\r\n"
                                 "1,x5\r\n"
                                 "1,x3\r\n"
                                 "2,x0\r\n"
                                 "2,x4\r\n"
                                 "3,x1\r\n"
                                 "3,x2\r\n";
    // Errors come back as bytes, not as a test failure inside the lambda: a failed save yields its
    // message and a file that can't be opened yields nothing. Neither equals the expected CSV, so
    // the caller's QCOMPARE fails and prints what came back.
    const auto saved = [&fixture, &model](const char *name) -> QByteArray {
        const QString path = fixture.dir.filePath(QLatin1String(name));
        if (!model.tableData.save(path, true, false))
            return "not saved: " + model.tableData.saveError.toUtf8();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    QVERIFY(pusher.push(new SortCommand(&model, rowsBy(0))));
    // The first round checks the sort made by the push, the second the one made by redo. The
    // second undo also shows that what the command keeps for going back can be used more than
    // once.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(column(model, 1), byKey);
        QCOMPARE(model.colSortIndicator, rowsBy(0));
        QCOMPARE(saved("sorted.csv"), sortedCsv);
        pusher.undo();
        const ReorderSnapshot undone(model);
        QVERIFY2(undone == loaded, qPrintable(undone.differenceFrom(loaded)));
        QCOMPARE(saved("undone.csv"), loadedCsv);
        QVERIFY(!model.progressDialog);
        pusher.redo();
    }
}

void TestUndoSort::filtersAndHiddenRowsStayOnTheirData()
{
    KeyedTable table;
    TableModel &model = table.model;
    // The (disabled) row filter sits on x0's row (data row 4); the hidden row is x3's (data
    // row 5); the column filter hides the row named x2.
    FilterData rowFilter = rowFilterAt(4, QStringLiteral("x"));
    // Disabled, it takes no row out, so the column filter alone decides what is filtered out; this
    // filter is here only to see whether its location moves with its row.
    rowFilter.enabled = false;
    // In row order already, the order in which undo puts the list back.
    model.setFilters({ columnFilterAt(1, QStringLiteral("!x2")), rowFilter }, false, false);
    model.setHiddenRows({ 5 }, true);
    model.setFilters(model.filters, true, false);
    const ReorderSnapshot before(model);
    // Pins the state before the sort to one filtered-out row, x2. The checks after the sort then
    // prove that the same data is still filtered out, whatever its row number has become.
    QCOMPARE(model.filteredOutRows().size(), std::size_t(1));
    QCOMPARE(model.tableData.getRawCellData(model.filteredOutRows().at(0), 1).toString(),
             QStringLiteral("x2"));

    QVERIFY(table.pusher.push(new SortCommand(&model, rowsBy(1, SortType::Descending))));
    // Looked up by type, since the sort may change the order of the filter list. The row it names
    // is then read for its text and not compared with a fixed number: the filter must still point
    // at x0.
    const auto moved
        = std::find_if(model.filters.begin(), model.filters.end(),
                       [](const FilterData &f) { return f.location.type == RangeType::Row; });
    QCOMPARE(model.tableData.getRawCellData(moved->location.startRow, 1).toString(),
             QStringLiteral("x0"));
    QCOMPARE(model.tableData.getRawCellData(model.hiddenRows.at(0), 1).toString(),
             QStringLiteral("x3"));
    QCOMPARE(model.filteredOutRows().size(), std::size_t(1));
    QCOMPARE(model.tableData.getRawCellData(model.filteredOutRows().at(0), 1).toString(),
             QStringLiteral("x2"));

    table.pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));
}

void TestUndoSort::cancelWhileIndexingLeavesNoEntry_data()
{
    // Supplies the "when" column, which the test turns into a report number through cancelPoint().
    addCancelPoints();
}

void TestUndoSort::cancelWhileIndexingLeavesNoEntry()
{
    QFETCH(QString, when);
    UndoFixture fixture;
    // Large enough for the index computation to report many times. Numbers among the texts
    // keep the sort on its comparisons, which report as they go; texts of one kind alone are
    // ordered by their prefixes without a report.
    QByteArray csv;
    // 7919 shares no factor with 100000, so each number from 0 to 99999 occurs exactly once and
    // there are no ties. Odd rows get the "x": row 0 gives "0", row 1 "x7919", row 2 "15838", row
    // 13 "x2947".
    for (int row = 0; row < 100000; ++row)
        csv += (row % 2 ? "x" : "") + QByteArray::number((row * 7919) % 100000) + '\n';
    const QString path = fixture.write(QStringLiteral("long.csv"), csv);
    int reports = 0;
    {
        // A trial run that isn't cancelled and only counts reports. The counter has to exist
        // before the command, because the constructor does the indexing. File, clock and sort key
        // match those of the second run, so that the count holds there too.
        TableModel model(true);
        UndoFixture::load(model, path);
        model.setJobProgressClock(UndoFixture::everyReportDue());
        ReportCanceller counter(model, 0);
        SortCommand command(&model, rowsBy(0, SortType::Descending));
        QVERIFY(command.valid);
        reports = counter.reports;
    }
    // With two reports or fewer there would be none between the first and the last to cancel at.
    QVERIFY(reports > 2);
    const int cancelAt = cancelPoint(when, 1, reports);

    TableModel model(true);
    UndoFixture::load(model, path);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    ReportCanceller canceller(model, cancelAt);
    auto *command = new SortCommand(&model, rowsBy(0, SortType::Descending));
    // The cancel took effect inside the constructor, so the command is invalid before any push.
    // The stack's count is checked rather than its index, because an entry left behind for redo
    // would keep the index at 0 as well.
    QVERIFY(!command->valid);
    QVERIFY(!model.progressDialog);
    QVERIFY(!pusher.push(command));
    QCOMPARE(pusher.stack().count(), 0);
    QVERIFY(ReorderSnapshot(model) == before);
}

void TestUndoSort::cancelIsDisabledDuringTheReorder()
{
    KeyedTable table;
    // Both start at the value that fails the checks below, so a probe that never meets an open
    // dialog can't let the test pass.
    bool sawDialog = false;
    bool cancelEnabled = true;
    // The reorder ends with a header refresh while its operation is still open; a cancel
    // asked for there must not cost the applied sort its undo entry.
    QMetaObject::Connection probe
        = connect(&table.model, &TableModel::refreshHeadersSignal, this, [&] {
              // Takes only the first refresh that comes with a dialog open. Refreshes without one
              // are passed over, and later ones must not overwrite what was seen.
              if (sawDialog || !table.model.progressDialog)
                  return;
              sawDialog = true;
              cancelEnabled = table.model.progressDialog->cancelButton()
                  && table.model.progressDialog->cancelButton()->isEnabled();
              // Asks directly, past the disabled button, so the reorder itself has to hold out
              // against the request and not just the dialog.
              table.model.requestCellOperationCancel(true, true);
          });
    auto *command = new SortCommand(&table.model, rowsBy(0));
    QVERIFY(table.pusher.push(command));
    // Cut off before the undo, so that what the probe recorded comes from the push alone.
    disconnect(probe);
    QVERIFY(sawDialog);
    QVERIFY(!cancelEnabled);
    QVERIFY(command->valid);
    QCOMPARE(table.pusher.stack().index(), 1);
    QCOMPARE(column(table.model, 1), byKey);
    table.pusher.undo();
    QCOMPARE(column(table.model, 1), loadedNames);
}

void TestUndoSort::incompleteReorderRollsBack_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("first sort of a fresh table") << QStringLiteral("fresh");
    QTest::newRow("second sort") << QStringLiteral("second");
    QTest::newRow("undo of a sort") << QStringLiteral("undo");
}

// rowSortIncomplete is switched on around a single push or undo and off again at once, so that
// exactly one reorder fails and the steps after it can complete. In each case the table must stay
// as it was before the failed step, and the stack index must agree with it.
void TestUndoSort::incompleteReorderRollsBack()
{
    QFETCH(QString, when);
    KeyedTable table;
    TableModel &model = table.model;
    UndoPusher &pusher = table.pusher;
    const ReorderSnapshot loaded(model);

    if (when == QLatin1String("fresh")) {
        model.tableData.rowSortIncomplete = true;
        QVERIFY(!pusher.push(new SortCommand(&model, rowsBy(0))));
        model.tableData.rowSortIncomplete = false;
        const ReorderSnapshot rolledBack(model);
        QVERIFY2(rolledBack == loaded, qPrintable(rolledBack.differenceFrom(loaded)));
        QCOMPARE(pusher.stack().index(), 0);
        // Unlike a cancelled sort, a failed first reorder leaves its entry on the stack as an
        // undone one: push() returns false and the index is 0, yet redo is possible and now
        // completes the sort.
        QVERIFY(pusher.stack().canRedo());
        pusher.redo();
        QCOMPARE(column(model, 1), byKey);
        return;
    }

    QVERIFY(pusher.push(new SortCommand(&model, rowsBy(0))));
    const ReorderSnapshot sorted(model);
    if (when == QLatin1String("second")) {
        model.tableData.rowSortIncomplete = true;
        QVERIFY(!pusher.push(new SortCommand(&model, rowsBy(1, SortType::Descending))));
        model.tableData.rowSortIncomplete = false;
        QCOMPARE(column(model, 1), byKey);
        QCOMPARE(pusher.stack().index(), 1);
    } else {
        // The failed undo must leave the sort applied and the index at 1. Were the index lowered,
        // the undo after this branch would have nothing to take back and the table would stay
        // sorted.
        model.tableData.rowSortIncomplete = true;
        pusher.undo();
        model.tableData.rowSortIncomplete = false;
        QCOMPARE(column(model, 1), byKey);
        QCOMPARE(pusher.stack().index(), 1);
    }
    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == loaded, qPrintable(undone.differenceFrom(loaded)));
}

void TestUndoSort::skippedFirstRedoSortsOnce()
{
    KeyedTable table;
    const ReorderSnapshot before(table.model);
    auto *command = new SortCommand(&table.model, rowsBy(1));
    // The column tools run the sort themselves while their panel is open.
    command->redo();
    QCOMPARE(column(table.model, 1), byName);
    // Pushing a command runs its redo(), which would apply the reorder a second time here. The
    // skip covers that one call only: the redo after the undo below has to sort again.
    command->setSkipNextRedo();
    QVERIFY(table.pusher.push(command));
    QCOMPARE(column(table.model, 1), byName);
    table.pusher.undo();
    QVERIFY(ReorderSnapshot(table.model) == before);
    table.pusher.redo();
    QCOMPARE(column(table.model, 1), byName);
}

void TestUndoSort::columnSortIsUndoneExactly()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("cols.csv"), "k,b,a,c\n3,1,2,1\n"));
    // Column 0 holds "k", which would sort behind a, b and c, so finding it first afterwards shows
    // that the header column stayed. The key row is row 0, where b, a, c must become a, b, c.
    model.setNumHeaderCols(1);
    UndoPusher pusher(&model);
    const ReorderSnapshot before(model);
    QVERIFY(pusher.push(new SortCommand(&model, { SortType::Ascending, Axis::Column, 0 })));
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("k"));
    QCOMPARE(UndoFixture::text(model, 0, 1), QStringLiteral("a"));
    QCOMPARE(UndoFixture::text(model, 0, 2), QStringLiteral("b"));
    QCOMPARE(UndoFixture::text(model, 0, 3), QStringLiteral("c"));
    // A column sort is recorded in rowSortIndicator, a row sort in colSortIndicator: the indicator
    // is named after the line that holds the keys.
    QCOMPARE(model.rowSortIndicator, (SortKey { SortType::Ascending, Axis::Column, 0 }));
    pusher.undo();
    const ReorderSnapshot undone(model);
    QVERIFY2(undone == before, qPrintable(undone.differenceFrom(before)));
}

void TestUndoSort::mainCellFormAndRecord()
{
    KeyedTable table;
    table.model.setSelection(RangeVector { cellAt(3, 1, true) }, true, true);
    auto *command = new SortCommand(&table.model, table.model.selection, true, Axis::Row,
                                    SortType::Descending);
    // This constructor gets no key index; it takes it from the main cell, here row 3, column 1.
    // For Axis::Row the column counts, hence 1 and not 3.
    QCOMPARE(command->sortData.index, 1);
    QVERIFY(table.pusher.push(command));
    QCOMPARE(UndoFixture::text(table.model, 2, 1), QStringLiteral("x5"));
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value(QStringLiteral("op")).toString(), QStringLiteral("sort"));
    const QJsonObject sortData = record.value(QStringLiteral("sort_data")).toObject();
    // The record calls Axis::Row "vertical", as the rows move up and down.
    QCOMPARE(sortData.value(QStringLiteral("axis")).toString(), QStringLiteral("vertical"));
    QCOMPARE(sortData.value(QStringLiteral("type")).toString(), QStringLiteral("descending"));
    QCOMPARE(sortData.value(QStringLiteral("index")).toInt(), 1);
}

// The key comes from a main cell within the ranges if they hold one, otherwise from the table's.
// In the row whose ranges hold their own, the table's main cell is in column 1 and the ranges' in
// column 0, and the result is byKey: the ranges win. A plain cell without the main flag is not
// enough.
void TestUndoSort::mainCellFormKeyCell_data()
{
    QTest::addColumn<Range>("tableMainCell");
    QTest::addColumn<RangeVector>("ranges");
    // Empty when the command must be refused.
    QTest::addColumn<QStringList>("sortedNames");
    const RangeVector noRanges;
    QTest::newRow("no main cell anywhere") << Range() << noRanges << QStringList();
    QTest::newRow("the table's main cell cleared") << Range(-1, -1, 1) << noRanges << QStringList();
    QTest::newRow("ranges without a main cell on a table without one")
        << Range() << RangeVector { cellAt(3, 1) } << QStringList();
    QTest::newRow("the table's main cell inside the ranges")
        << cellAt(3, 1, true) << RangeVector { rowRange(3) } << byName;
    QTest::newRow("ranges that hold their own main cell")
        << cellAt(3, 1, true) << RangeVector { cellAt(2, 0, true) } << byKey;
    QTest::newRow("ranges holding a main cell on a table without one")
        << Range() << RangeVector { cellAt(5, 1, true) } << byName;
}

void TestUndoSort::mainCellFormKeyCell()
{
    QFETCH(Range, tableMainCell);
    QFETCH(RangeVector, ranges);
    QFETCH(QStringList, sortedNames);
    KeyedTable table;
    // Set directly and not through a selection, so that the table's main cell and the ranges
    // handed to the command can disagree.
    table.model.mainCell = tableMainCell;
    const ReorderSnapshot before(table.model);
    auto *command = new SortCommand(&table.model, ranges, false, Axis::Row, SortType::Ascending);
    if (sortedNames.isEmpty()) {
        QVERIFY(!command->valid);
        QVERIFY(!table.model.progressDialog);
        // Never pushed, so no stack owns it and the test deletes it. The snapshot is compared
        // after that, so neither building nor destroying a refused command may change the table.
        delete command;
        QVERIFY(ReorderSnapshot(table.model) == before);
        return;
    }
    QVERIFY(table.pusher.push(command));
    QCOMPARE(column(table.model, 1), sortedNames);
    table.pusher.undo();
    QVERIFY(ReorderSnapshot(table.model) == before);
}

QTEST_MAIN(TestUndoSort)
#include "tst_undo_sort.moc"
