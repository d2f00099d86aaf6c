/*
 * Checks how undo commands behave once they are gathered into groups, both on a bare
 * TableUndoCommandGroup and through UndoPusher. LoggedCommand children write their redo and undo
 * runs into one shared list, which is compared to prove the exact run order. A command pushed into
 * an open group runs at once; endGroup then puts the whole group on the stack as one entry or
 * rolls it back. The cancellation tests on a bare group spend one redo first, because a group's
 * first redo runs none of its children.
 */
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/undo/tableundocommandscope.h"
#include "table/undo/undopusher.h"
#include "loggedcommand.h"
#include "undofixture.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// The new text travels inside the range, so one such range is a complete edit for
// SetModelDataCommand.
Range cellWith(int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return cell;
}

} // namespace

class TestUndoGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function, and around each data row of a
    // data-driven one, so no test inherits another's table or log.
    void init();
    void cleanup();
    void emptyGroupIsNeverPushed();
    void nestedGroupsRunInOrder();
    void cancelledChildOfRedoRollsBackTheVisited();
    void cancelledChildOfUndoRedoesTheVisited();
    void stateIdJoinsChildren();
    void recordListsChildrenInRunOrder();
    void recordIsBuiltOnlyWhileWanted_data();
    void recordIsBuiltOnlyWhileWanted();
    void cancelledCommandInOpenGroupIsDropped();
    void endGroupWithRollback();
    void rollbackThatIsCancelledKeepsTheGroup();
    void undoAndRedoWaitWhileGroupIsOpen();

private:
    // Declared before the model, so member destruction also removes the model first, in the same
    // order as cleanup.
    std::unique_ptr<UndoFixture> fixture;
    std::unique_ptr<TableModel> model;
    // Commands keep writing here after they are created. Tests clear it between phases so that the
    // next comparison holds only the runs of that phase.
    QStringList log;
};

void TestUndoGroup::init()
{
    fixture = std::make_unique<UndoFixture>();
    model = std::make_unique<TableModel>(true);
    UndoFixture::load(*model, fixture->smallPath());
    log.clear();
}

void TestUndoGroup::cleanup()
{
    model.reset();
    fixture.reset();
}

void TestUndoGroup::emptyGroupIsNeverPushed()
{
    // With no children there is nothing to identify or replay, so both the state id and the record
    // come out empty.
    TableUndoCommandGroup group(model.get(), QStringLiteral("Run Script"));
    QCOMPARE(group.stateId(), QString());
    QCOMPARE(group.toJson(), QJsonObject());
    UndoPusher pusher(model.get());
    pusher.beginGroup(QStringLiteral("Run Script"));
    pusher.endGroup(false);
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(pusher.openGroupCount(), 0);
}

void TestUndoGroup::nestedGroupsRunInOrder()
{
    UndoPusher pusher(model.get());
    pusher.beginGroup(QStringLiteral("B"));
    // push runs the command immediately, so b1 is logged here and not when the group closes.
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("b1"))));
    pusher.beginGroup(QStringLiteral("A"));
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("a1"))));
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("a2"))));
    pusher.endGroup(false);
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("b2"))));
    pusher.endGroup(false);
    // Group A became a child of B, so the two levels make one stack entry. Each redo is logged
    // once, which shows that closing a group does not run its children again.
    QCOMPARE(pusher.stack().count(), 1);
    QCOMPARE(log, QStringList({ "b1 redo", "a1 redo", "a2 redo", "b2 redo" }));

    log.clear();
    // Undo walks the tree backwards at both levels: b2, then group A from a2 to a1, then b1.
    pusher.undo();
    QCOMPARE(log, QStringList({ "b2 undo", "a2 undo", "a1 undo", "b1 undo" }));
    log.clear();
    pusher.redo();
    QCOMPARE(log, QStringList({ "b1 redo", "a1 redo", "a2 redo", "b2 redo" }));
}

void TestUndoGroup::cancelledChildOfRedoRollsBackTheVisited()
{
    TableUndoCommandGroup group(model.get(), QStringLiteral("g"));
    // Kept so that a cancellation can be armed on a child after the group has received it.
    std::vector<LoggedCommand *> children;
    for (int i = 1; i <= 5; ++i) {
        children.push_back(new LoggedCommand(model.get(), log, QStringLiteral("c%1").arg(i)));
        group.addCommand(children.back());
    }
    // This first redo only clears skipFirstRedo. Without it the next call would be skipped and the
    // cancellation never reached.
    group.redo();
    QVERIFY(log.isEmpty());
    QVERIFY(!group.skipFirstRedo);

    // The third of five children cancels, so c1 to c3 run and are then undone from c3 back to c1.
    // The cancelling child is undone as well, and c4 and c5 are never reached.
    children[2]->cancelNextRedo = true;
    group.redo();
    QCOMPARE(log,
             QStringList({ "c1 redo", "c2 redo", "c3 redo", "c3 undo", "c2 undo", "c1 undo" }));
    QVERIFY(group.cancelled);
    QVERIFY(children[0]->sawRollback);
    // A rollback must run to its end, so children are not allowed to cancel during it. The model's
    // flag is lowered again afterwards.
    QVERIFY(!children[0]->cancelAllowedInRollback);
    QVERIFY(!model->rollbackInProgress);

    // The opposite run after a cancelled one only clears the mark.
    log.clear();
    group.undo();
    QVERIFY(log.isEmpty());
    QVERIFY(!group.cancelled);
}

void TestUndoGroup::cancelledChildOfUndoRedoesTheVisited()
{
    TableUndoCommandGroup group(model.get(), QStringLiteral("g"));
    std::vector<LoggedCommand *> children;
    for (int i = 1; i <= 5; ++i) {
        children.push_back(new LoggedCommand(model.get(), log, QStringLiteral("c%1").arg(i)));
        group.addCommand(children.back());
    }
    group.redo();
    // The mirror case: undo starts at c5, c4 cancels, and the visited children are redone from c4
    // up to c5. c1 to c3 stay done throughout.
    children[3]->cancelNextUndo = true;
    group.undo();
    QCOMPARE(log, QStringList({ "c5 undo", "c4 undo", "c4 redo", "c5 redo" }));
    QVERIFY(group.cancelled);
    log.clear();
    // The cancelled undo left all children done, so running them again here would apply them
    // twice.
    group.redo();
    QVERIFY(log.isEmpty());
    QVERIFY(!group.cancelled);
}

void TestUndoGroup::stateIdJoinsChildren()
{
    TableUndoCommandGroup group(model.get(), QStringLiteral("g"));
    // Empty ranges are enough, since these commands are never run and only their sequence ids
    // count.
    auto *first = new SetModelDataCommand(model.get(), RangeVector {}, false, false);
    first->sequenceId = 7;
    // A command that changes no data adds nothing to the state id, not even an empty part: 7,
    // view, 9 gives "7|9".
    class ViewOnly : public TableUndoCommand
    {
    public:
        using TableUndoCommand::TableUndoCommand;
        bool changesData() const override { return false; }
    };
    auto *view = new ViewOnly(model.get(), false);
    auto *third = new SetModelDataCommand(model.get(), RangeVector {}, false, false);
    third->sequenceId = 9;
    group.addCommand(first);
    group.addCommand(view);
    group.addCommand(third);
    QCOMPARE(group.stateId(), QStringLiteral("7|9"));

    // A nested group contributes its own id, so a single data command two levels down yields "11"
    // without a separator.
    TableUndoCommandGroup outer(model.get(), QStringLiteral("outer"));
    auto *inner = new TableUndoCommandGroup(model.get(), QStringLiteral("inner"));
    auto *lone = new SetModelDataCommand(model.get(), RangeVector {}, false, false);
    lone->sequenceId = 11;
    inner->addCommand(lone);
    outer.addCommand(inner);
    QCOMPARE(outer.stateId(), QStringLiteral("11"));
}

void TestUndoGroup::recordListsChildrenInRunOrder()
{
    UndoPusher pusher(model.get());
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    pusher.beginGroup(QStringLiteral("g"));
    auto *selection = new LoggedCommand(model.get(), log, QStringLiteral("s"));
    selection->record = QJsonObject { { QStringLiteral("op"), QStringLiteral("set_selection") } };
    QVERIFY(pusher.push(selection));
    // Has no record, so it runs but appears neither in the sink nor among the group's operations.
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("silent"))));
    QVERIFY(pusher.push(new SetModelDataCommand(
        model.get(), RangeVector { cellWith(0, 0, QStringLiteral("x")) }, false, true)));
    QVERIFY(pusher.push(new SetModelDataCommand(
        model.get(), RangeVector { cellWith(1, 1, QStringLiteral("y")) }, false, true)));
    pusher.endGroup(false);
    // Three of the four commands carry a record, and closing the group does not send a fourth for
    // the compound.
    QCOMPARE(records.size(), 3);
    const auto *group = dynamic_cast<const TableUndoCommandGroup *>(pusher.stack().command(0));
    QVERIFY(group);
    // Comparing parsed objects ignores the order of keys but not that of the operations array,
    // which has to match the run order.
    QCOMPARE(
        group->toJson(),
        QJsonDocument::fromJson(
            R"({"op":"compound","operations":[{"op":"set_selection"},)"
            R"({"op":"set_cells","change_selection":false,"cells":[{"row":0,"col":0,"value":"x"}]},)"
            R"({"op":"set_cells","change_selection":false,"cells":[{"row":1,"col":1,"value":"y"}]}]})")
            .object());
}

void TestUndoGroup::recordIsBuiltOnlyWhileWanted_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<int>("built");
    // wanted: 0 no, 1 yes, 2 no predicate (always).
    QTest::newRow("not recording") << 0 << false << 0;
    QTest::newRow("not recording, in a group") << 0 << true << 0;
    QTest::newRow("recording") << 1 << false << 1;
    QTest::newRow("recording, in a group") << 1 << true << 1;
    QTest::newRow("sink without a predicate") << 2 << false << 1;
}

void TestUndoGroup::recordIsBuiltOnlyWhileWanted()
{
    QFETCH(int, wanted);
    QFETCH(bool, inGroup);
    QFETCH(int, built);
    UndoPusher pusher(model.get());
    int sunk = 0;
    int asked = 0;
    // Left unset when wanted is 2, which the pusher takes as a standing yes.
    UndoPusher::RecordWanted predicate;
    if (wanted != 2)
        predicate = [&asked, wanted] {
            ++asked;
            return wanted == 1;
        };
    pusher.setRecordSink([&sunk](const QJsonObject &) { ++sunk; }, predicate);
    auto *command = new LoggedCommand(model.get(), log, QStringLiteral("c"));
    command->record = QJsonObject { { QStringLiteral("op"), QStringLiteral("set_selection") } };
    if (inGroup)
        pusher.beginGroup(QStringLiteral("g"));
    QVERIFY(pusher.push(command));
    // Checked before the group closes, which ties the building of the record to push itself.
    QCOMPARE(command->recordsBuilt, built);
    if (inGroup)
        pusher.endGroup(false);
    QCOMPARE(sunk, built);
    // One question per pushed command: endGroup does not ask again, and without a predicate the
    // counter stays at 0.
    QCOMPARE(asked, wanted == 2 ? 0 : 1);
    QCOMPARE(log, QStringList { QStringLiteral("c redo") });
}

void TestUndoGroup::cancelledCommandInOpenGroupIsDropped()
{
    UndoPusher pusher(model.get());
    pusher.beginGroup(QStringLiteral("g"));
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("kept"))));
    auto *failing = new LoggedCommand(model.get(), log, QStringLiteral("failing"));
    failing->cancelNextRedo = true;
    // Only the failing command is taken back, by its own undo. "kept" stays applied and the group
    // stays open, so the caller must look at groupCommandCancelled to learn of it.
    QVERIFY(!pusher.push(failing));
    QVERIFY(pusher.groupCommandCancelled());
    QCOMPARE(log, QStringList({ "kept redo", "failing redo", "failing undo" }));
    pusher.endGroup(false);
    const auto *group = dynamic_cast<const TableUndoCommandGroup *>(pusher.stack().command(0));
    QVERIFY(group);
    QCOMPARE(group->children.size(), std::size_t(1));
    // The next outermost group starts without the mark.
    pusher.beginGroup(QStringLiteral("h"));
    QVERIFY(!pusher.groupCommandCancelled());
    pusher.endGroup(false);
}

void TestUndoGroup::endGroupWithRollback()
{
    UndoPusher pusher(model.get());
    pusher.beginGroup(QStringLiteral("Run Script"));
    QVERIFY(pusher.push(new SetModelDataCommand(
        model.get(), RangeVector { cellWith(0, 0, QStringLiteral("x")) }, false, true)));
    // Row 7 lies beyond the six loaded rows, so this write grows the table to 8. The rollback has
    // to remove the added rows as well as restore "a0".
    QVERIFY(pusher.push(new SetModelDataCommand(
        model.get(), RangeVector { cellWith(7, 1, QStringLiteral("y")) }, false, true)));
    QCOMPARE(model->getDataRowCount(), 8);
    pusher.endGroup(true);
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(UndoFixture::text(*model, 0, 0), QStringLiteral("a0"));
    QCOMPARE(model->getDataRowCount(), 6);
}

void TestUndoGroup::rollbackThatIsCancelledKeepsTheGroup()
{
    UndoPusher pusher(model.get());
    pusher.beginGroup(QStringLiteral("g"));
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("c1"))));
    auto *second = new LoggedCommand(model.get(), log, QStringLiteral("c2"));
    QVERIFY(pusher.push(second));
    // Makes the rollback itself fail: c2 is undone, cancels and is redone, and c1 is never
    // touched. The group is then fully applied, so it must go on the stack or its changes could
    // not be undone.
    second->cancelNextUndo = true;
    log.clear();
    pusher.endGroup(true);
    QCOMPARE(log, QStringList({ "c2 undo", "c2 redo" }));
    QCOMPARE(pusher.stack().count(), 1);
    const auto *group = dynamic_cast<const TableUndoCommandGroup *>(pusher.stack().command(0));
    // Both marks must be clear, or a later run of the stacked group could be swallowed instead of
    // reaching its children.
    QVERIFY(group && !group->cancelled && !group->skipFirstRedo);
    log.clear();
    pusher.undo();
    QCOMPARE(log, QStringList({ "c2 undo", "c1 undo" }));
}

void TestUndoGroup::undoAndRedoWaitWhileGroupIsOpen()
{
    UndoPusher pusher(model.get());
    QVERIFY(pusher.push(new LoggedCommand(model.get(), log, QStringLiteral("before"))));
    pusher.beginGroup(QStringLiteral("g"));
    log.clear();
    // The stack already holds "before", so an undo would have something to take. It must do
    // nothing while a group is open, and the index stays at 1.
    pusher.undo();
    QVERIFY(log.isEmpty());
    QCOMPARE(pusher.stack().index(), 1);
    pusher.endGroup(false);
}

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after its
// definition.
QTEST_MAIN(TestUndoGroup)
#include "tst_undo_group.moc"
