#include "table/undo/removecolscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int gridRows = 50;
constexpr int gridCols = 20;

// Visible column col, every row given the text tag<row>.
SetModelDataCommand *columnEdit(TableModel &model, int col, const QString &tag)
{
    const int rows = model.getVisibleRowCount();
    Range column(0, col, rows - 1, RangeType::Column, 1);
    for (int row = 0; row < rows; ++row)
        column.values.emplace_back(tag + QString::number(row));
    return new SetModelDataCommand(&model, RangeVector { column }, false, true);
}

// What one edit of a whole grid column keeps, measured on a table of its own.
qint64 columnEditSize(const QString &path)
{
    TableModel model(true);
    UndoFixture::load(model, path);
    UndoPusher pusher(&model);
    pusher.push(columnEdit(model, 0, QStringLiteral("m")));
    return pusher.storedDataSize();
}

} // namespace

class TestUndoMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oldestStepsGiveWay_data();
    void oldestStepsGiveWay();
    void noticeOncePerTable();
    void givenUpStepsStayInTheCleanState_data();
    void givenUpStepsStayInTheCleanState();
    void structuralAndGroupedStepsCount();
    void defaultBudgetHasItsFloor();
};

void TestUndoMemory::oldestStepsGiveWay_data()
{
    QTest::addColumn<double>("budgetInEdits");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("expectedDropped");
    QTest::newRow("all fit") << 5.5 << 5 << 0;
    QTest::newRow("one over the budget") << 2.5 << 3 << 1;
    QTest::newRow("many over the budget") << 2.5 << 6 << 4;
    QTest::newRow("one step alone is past the budget") << 0.5 << 4 << 3;
}

// Given-up steps stay applied; the steps kept undo and redo exactly over them.
void TestUndoMemory::oldestStepsGiveWay()
{
    QFETCH(double, budgetInEdits);
    QFETCH(int, edits);
    QFETCH(int, expectedDropped);
    UndoFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(gridRows, gridCols));
    const qint64 editSize = columnEditSize(path);
    QVERIFY(editSize > 0);
    TableModel model(true);
    UndoFixture::load(model, path);
    UndoPusher pusher(&model);
    pusher.setMemoryBudget(qint64(double(editSize) * budgetInEdits));
    std::vector<TableSnapshot> states { TableSnapshot::of(model) };
    for (int i = 0; i < edits; ++i) {
        QVERIFY(pusher.push(columnEdit(model, i, QStringLiteral("e%1-").arg(i))));
        states.push_back(TableSnapshot::of(model));
    }
    QCOMPARE(pusher.droppedStepCount(), expectedDropped);
    // The newest step always stays, whatever it costs.
    QVERIFY(pusher.storedDataSize() <= std::max(pusher.memoryBudget(), editSize));
    for (int step = edits; step > expectedDropped; --step) {
        QCOMPARE(TableSnapshot::of(model).difference(states[std::size_t(step)]), QString());
        pusher.undo();
    }
    QCOMPARE(TableSnapshot::of(model).difference(states[std::size_t(expectedDropped)]), QString());
    // Nothing below the first kept step runs: the table keeps the given-up changes.
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(states[std::size_t(expectedDropped)]), QString());
    for (int step = expectedDropped + 1; step <= edits; ++step) {
        pusher.redo();
        QCOMPARE(TableSnapshot::of(model).difference(states[std::size_t(step)]), QString());
    }
}

void TestUndoMemory::noticeOncePerTable()
{
    UndoFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(gridRows, gridCols));
    const qint64 editSize = columnEditSize(path);
    TableModel first(true);
    TableModel second(true);
    UndoFixture::load(first, path);
    UndoFixture::load(second, path);
    UndoPusher firstPusher(&first);
    UndoPusher secondPusher(&second);
    QSignalSpy firstSpy(&firstPusher, &UndoPusher::olderStepsDroppedSignal);
    QSignalSpy secondSpy(&secondPusher, &UndoPusher::olderStepsDroppedSignal);
    for (UndoPusher *pusher : { &firstPusher, &secondPusher })
        pusher->setMemoryBudget(editSize * 3 / 2);
    for (int i = 0; i < 6; ++i)
        firstPusher.push(columnEdit(first, i, QStringLiteral("x")));
    QCOMPARE(firstPusher.droppedStepCount(), 5);
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(firstSpy.at(0).at(0).toString(), UndoPusher::olderStepsDroppedMessage());
    QCOMPARE(secondSpy.count(), 0);
    for (int i = 0; i < 3; ++i)
        secondPusher.push(columnEdit(second, i, QStringLiteral("y")));
    QCOMPARE(secondSpy.count(), 1);
    QCOMPARE(firstSpy.count(), 1);
}

void TestUndoMemory::givenUpStepsStayInTheCleanState_data()
{
    QTest::addColumn<bool>("bypassPusher");
    QTest::newRow("undo through the pusher") << false;
    QTest::newRow("the stack's own index moves") << true;
}

// A table saved before a step that was given up is never clean again: that step's change
// cannot be taken back, so the saved file misses it.
void TestUndoMemory::givenUpStepsStayInTheCleanState()
{
    QFETCH(bool, bypassPusher);
    UndoFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(gridRows, gridCols));
    const qint64 editSize = columnEditSize(path);
    TableModel model(true);
    UndoFixture::load(model, path);
    UndoPusher pusher(&model);
    pusher.setMemoryBudget(editSize * 3 / 2);
    pusher.markSaved();
    QVERIFY(pusher.isClean());
    pusher.push(columnEdit(model, 0, QStringLiteral("a")));
    const TableSnapshot afterFirst = TableSnapshot::of(model);
    pusher.push(columnEdit(model, 1, QStringLiteral("b")));
    QCOMPARE(pusher.droppedStepCount(), 1);
    QVERIFY(!pusher.isClean());
    if (bypassPusher)
        pusher.stack().setIndex(0);
    else
        pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(afterFirst), QString());
    QVERIFY(!pusher.isClean());
    pusher.undo();
    QVERIFY(!pusher.isClean());

    // Saved after the step that was given up: back at that state, clean again.
    if (!bypassPusher) {
        pusher.setMemoryBudget(editSize * 5 / 2);
        pusher.markSaved();
        pusher.push(columnEdit(model, 2, QStringLiteral("c")));
        pusher.push(columnEdit(model, 3, QStringLiteral("d")));
        QVERIFY(!pusher.isClean());
        pusher.undo();
        pusher.undo();
        QVERIFY(pusher.isClean());
    }
}

void TestUndoMemory::structuralAndGroupedStepsCount()
{
    UndoFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(gridRows, gridCols));
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT }) {
        TableModel model(true);
        UndoFixture::load(model, path, mode);
        // Transposed, a row removal copies the line's cells.
        model.transposeTable();
        UndoPusher pusher(&model);
        Range line(0, 3, model.getVisibleRowCount() - 1, RangeType::Column, 1);
        QVERIFY(pusher.push(new RemoveColsCommand(&model, RangeVector { line }, false)));
        // At least the 20 cells of the line, each of them "r3c<col>".
        QVERIFY(pusher.storedDataSize() >= 20 * 4);
        const TableSnapshot afterRemoval = TableSnapshot::of(model);
        pusher.setMemoryBudget(1);
        pusher.beginGroup(QStringLiteral("Two Edits"));
        pusher.push(columnEdit(model, 0, QStringLiteral("g")));
        pusher.push(columnEdit(model, 1, QStringLiteral("h")));
        pusher.endGroup(false);
        // The group alone is past the budget: what is older gives way, the group stays whole.
        QCOMPARE(pusher.droppedStepCount(), 1);
        QCOMPARE(pusher.stack().count(), 2);
        QVERIFY(TableSnapshot::of(model).difference(afterRemoval) != QString());
        pusher.undo();
        QCOMPARE(TableSnapshot::of(model).difference(afterRemoval), QString());
        pusher.undo();
        QCOMPARE(TableSnapshot::of(model).difference(afterRemoval), QString());
        pusher.redo();
        QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("g0"));
    }
}

void TestUndoMemory::defaultBudgetHasItsFloor()
{
    QVERIFY(UndoPusher::defaultMemoryBudget() >= UndoPusher::minimumMemoryBudget);
    TableModel model(true);
    UndoPusher pusher(&model);
    QCOMPARE(pusher.memoryBudget(), UndoPusher::defaultMemoryBudget());
    pusher.setMemoryBudget(1000);
    QCOMPARE(pusher.memoryBudget(), qint64(1000));
    pusher.setMemoryBudget(0);
    QCOMPARE(pusher.memoryBudget(), UndoPusher::defaultMemoryBudget());
}

QTEST_MAIN(TestUndoMemory)
#include "tst_undo_memory.moc"
