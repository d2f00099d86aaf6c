/*
 * Runs column lookup commands against a grid loaded from a file and checks the cells they leave,
 * their undo and redo, and the record they produce. Helpers build the looked-up cells and the
 * selected columns, and a pusher applies the command. Whole-table snapshots taken before and after
 * the push are what undo and redo are compared with, so the order push, snapshot, undo, redo
 * matters.
 */
#include "cellsnapshot.h"
#include "table/undo/columnlookupcommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QtTest>

namespace {

// One looked-up value per row 1 to 3 in each target column.
RangeVector results(const QList<int> &cols)
{
    RangeVector list;
    for (int col : cols) {
        for (int row = 1; row <= 3; ++row) {
            // The text names the target column as requested, not where the cell ends up, so after
            // an insertion it still tells which target a value belongs to.
            Range cell(row, col, 1);
            cell.value = QStringLiteral("v%1_%2").arg(row).arg(col);
            list.push_back(std::move(cell));
        }
    }
    return list;
}

RangeVector columnsSelected(const QList<int> &cols)
{
    RangeVector list;
    for (int col : cols)
        list.push_back(Range(1, col, 3, RangeType::Column, 1));
    return list;
}

} // namespace

// Qt Test runs a slot once per row of the _data slot with the same base name, so the two names
// must stay paired.
class TestUndoLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupKeepsEveryOldColumn_data();
    void lookupKeepsEveryOldColumn();
    void recordOfAnInsertingLookup();
    void lookupWithoutResultsIsInvalid();
};

void TestUndoLookup::lookupKeepsEveryOldColumn_data()
{
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<bool>("insert");
    QTest::newRow("three adjacent columns, inserted") << QList<int> { 4, 5, 6 } << true;
    QTest::newRow("columns 2 and 5, inserted") << QList<int> { 2, 5 } << true;
    QTest::newRow("columns 2 and 5, written over") << QList<int> { 2, 5 } << false;
}

void TestUndoLookup::lookupKeepsEveryOldColumn()
{
    QFETCH(QList<int>, targets);
    QFETCH(bool, insert);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command
        = new ColumnLookupCommand(&model, results(targets), columnsSelected(targets), insert, true);
    QVERIFY(pusher.push(command));
    const int n = int(targets.size());
    QCOMPARE(model.getDataColCount(), insert ? 20 + n : 20);
    for (int i = 0; i < n; ++i) {
        // With insertion the i-th target's values are in the i-th inserted column.
        const int col = insert ? targets.front() + i : targets.at(i);
        // For targets 2 and 5 inserted, column 3 (2 + 1) must read v2_5. Row 0 lies outside the
        // looked-up rows 1 to 3, so it is empty in an inserted column and keeps its grid text in
        // an overwritten one.
        QCOMPARE(UndoFixture::text(model, 2, col), QStringLiteral("v2_%1").arg(targets.at(i)));
        QCOMPARE(UndoFixture::text(model, 0, col),
                 insert ? QString() : UndoFixture::gridText(0, col));
    }
    if (insert) {
        // Every old column is still there, pushed right by the block.
        for (int col = 0; col < 20; ++col) {
            // With targets 2 and 5 the block is two wide and starts at 2: old column 1 stays, old
            // 2 is now 4 and old 5 is now 7.
            const int now = col < targets.front() ? col : col + n;
            QCOMPARE(UndoFixture::text(model, 2, now), UndoFixture::gridText(2, col));
        }
    }
    const auto after = cellSnapshot(model);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), after);
}

void TestUndoLookup::recordOfAnInsertingLookup()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    ColumnLookupCommand command(&model, results({ 4, 5, 6 }), columnsSelected({ 4, 5, 6 }), true,
                                true);
    // The record is read from a command that was never pushed, so it must be complete after
    // construction.
    const QJsonObject record = command.toJson();
    QCOMPARE(record.value("op").toString(), QStringLiteral("compound"));
    const QJsonArray operations = record.value("operations").toArray();
    QCOMPARE(operations.size(), 3);
    QCOMPARE(operations.at(0).toObject().value("op").toString(), QStringLiteral("insert_cols"));
    QCOMPARE(operations.at(0).toObject().value("count").toInt(), 3);
    QCOMPARE(operations.at(1).toObject().value("op").toString(), QStringLiteral("set_cells"));
    // The default of true makes a missing key fail the check as well.
    QCOMPARE(operations.at(1).toObject().value("change_selection").toBool(true), false);
    QCOMPARE(operations.at(2).toObject().value("op").toString(), QStringLiteral("set_selection"));
    QVERIFY(!operations.at(2).toObject().contains("old_selection"));
}

void TestUndoLookup::lookupWithoutResultsIsInvalid()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    UndoPusher pusher(&model);
    QVERIFY(!pusher.push(new ColumnLookupCommand(&model, {}, {}, true, true)));
    // A refused command must leave no step behind that undo could reach.
    QCOMPARE(pusher.stack().count(), 0);
}

QTEST_MAIN(TestUndoLookup)
#include "tst_undo_lookup.moc"
