/*
 * Exercises selection changes as undo steps: push applies the new selection, undo brings back the
 * old one, and the table stays clean because no data changes. The JSON record is checked as well,
 * including the main cell, which is read from the model when the record is written.
 */
#include "table/undo/changeselectioncommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QtTest>

namespace {

// Both corners are included: block(3, 2, 5, 4) covers rows 3 to 5 and columns 2 to 4.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

} // namespace

class TestUndoSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripSelectsAndLeavesTableClean();
    void recordTakesMainCellWhenWritten_data();
    void recordTakesMainCellWhenWritten();
};

void TestUndoSelection::roundTripSelectsAndLeavesTableClean()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    UndoPusher pusher(&model);
    const RangeVector before { block(0, 0, 1, 1) };
    const RangeVector after { block(3, 2, 5, 4) };
    model.setSelection(before, true, true);
    // The new selection comes first and the old one second, and the old one is already applied to
    // the model at this point.
    auto *command = new ChangeSelectionCommand(&model, after, before);
    QVERIFY(!command->changesData());
    QVERIFY(command->stateId().isEmpty());
    QVERIFY(pusher.push(command));
    QVERIFY(pusher.isClean());
    // Cell (4, 3) lies only in the new block and (1, 1) only in the old one, so the two checks
    // together show which selection is active.
    QVERIFY(model.isCellSelected(4, 3));
    QVERIFY(!model.isCellSelected(1, 1));
    pusher.undo();
    QVERIFY(model.isCellSelected(1, 1));
    QVERIFY(!model.isCellSelected(4, 3));
    QVERIFY(pusher.isClean());
    pusher.redo();
    QVERIFY(model.isCellSelected(4, 3));
}

void TestUndoSelection::recordTakesMainCellWhenWritten_data()
{
    QTest::addColumn<bool>("mainValid");
    QTest::newRow("main cell valid when written") << true;
    QTest::newRow("main cell invalid when written") << false;
}

void TestUndoSelection::recordTakesMainCellWhenWritten()
{
    QFETCH(bool, mainValid);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    // The command is never pushed; its record can be written without that.
    ChangeSelectionCommand command(&model, RangeVector { block(1, 1, 2, 2) },
                                   RangeVector { Range(0, 0, 1) });
    // Set after construction: the record reads the main cell of the moment it is written.
    model.mainCell = mainValid ? Range(7, 3, 1) : Range(RangeType::None);
    const QJsonObject record = command.toJson();
    QCOMPARE(record.value("op").toString(), QStringLiteral("set_selection"));
    QCOMPARE(record.value("selection").toArray().size(), 1);
    QCOMPARE(record.value("old_selection").toArray().size(), 1);
    // An invalid main cell leaves the key out altogether instead of writing a placeholder.
    QCOMPARE(record.contains("main_cell"), mainValid);
    if (mainValid) {
        QCOMPARE(record.value("main_cell").toObject().value("row").toInt(), 7);
        QCOMPARE(record.value("main_cell").toObject().value("col").toInt(), 3);
    }
}

QTEST_MAIN(TestUndoSelection)
#include "tst_undo_selection.moc"
