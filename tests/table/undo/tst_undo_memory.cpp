#include "table/undo/removecolscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include "table/storage/editabledatacontainer.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>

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

enum class CellOperation { UpperCase, Trim, Fill, Clear };

// The top rows x 2 columns from column 1, as one block.
Range operationBlock(int rows)
{
    Range block(0, 1, rows - 1, 2, 1);
    block.type = RangeType::Block;
    return block;
}

// The step one cell operation over that block pushes, built as the view builds it: a transform
// with its old and new values prepared, a fill or clear with the old values read back; behind
// the progress display from 1000 cells on.
SetModelDataCommand *cellOperation(TableModel &model, CellOperation kind, int rows)
{
    SetModelDataCommand *command = nullptr;
    if (kind == CellOperation::UpperCase || kind == CellOperation::Trim) {
        RangeVector cells { operationBlock(rows) };
        const auto transform = kind == CellOperation::UpperCase
            ? [](const QString &text) { return text.toUpper(); }
            : [](const QString &text) { return text.trimmed(); };
        model.prepareCellTransform(&cells, transform, false, 0, LLONG_MAX);
        command = new SetModelDataCommand(&model, std::move(cells), false, false);
    } else {
        Range block = operationBlock(rows);
        for (int row = 0; row < rows; ++row)
            block.blockValues.push_back(std::vector<QVariant>(
                2, kind == CellOperation::Fill ? QStringLiteral("fill") : QString()));
        command = new SetModelDataCommand(&model, RangeVector { block }, false, true);
    }
    if (2 * rows >= 1000)
        command->progressLabel = QStringLiteral("Working...");
    return command;
}

// What a table holds after a step: its cells, the overlay's values with their bytes, and, given
// a path, the bytes a save there writes.
struct HeldState
{
    TableSnapshot cells;
    QByteArray saved;
    std::size_t overlayValues = 0;
    quint64 overlayBytes = 0;

    static HeldState of(TableModel &model, const QString &savePath)
    {
        HeldState state;
        state.cells = TableSnapshot::of(model);
        const EditableDataContainer *container = model.tableData.editableContainer();
        state.overlayValues = container ? container->overlayValueCount() : 0;
        state.overlayBytes = container ? container->overlayValueBytes() : 0;
        if (!savePath.isEmpty() && model.tableData.save(savePath, true, false)) {
            QFile file(savePath);
            if (file.open(QIODevice::ReadOnly))
                state.saved = file.readAll();
        }
        return state;
    }
    // Empty when equal.
    QString difference(const HeldState &o) const
    {
        const QString cellDifference = cells.difference(o.cells);
        if (!cellDifference.isEmpty())
            return cellDifference;
        if (saved != o.saved)
            return QStringLiteral("saved bytes");
        if (overlayValues != o.overlayValues || overlayBytes != o.overlayBytes)
            return QStringLiteral("overlay %1 values, %2 bytes vs %3, %4")
                .arg(overlayValues)
                .arg(overlayBytes)
                .arg(o.overlayValues)
                .arg(o.overlayBytes);
        return {};
    }
};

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
    void undoRedoCyclesHoldNoMore_data();
    void undoRedoCyclesHoldNoMore();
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

void TestUndoMemory::undoRedoCyclesHoldNoMore_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("editedBefore");
    const struct
    {
        const char *name;
        CellOperation kind;
    } kinds[] = { { "upper case", CellOperation::UpperCase },
                  { "trim", CellOperation::Trim },
                  { "fill", CellOperation::Fill },
                  { "clear", CellOperation::Clear } };
    const struct
    {
        const char *name;
        FileHandlingModeType mode;
    } modes[] = { { "edit", EDIT }, { "stream edit", STREAM_EDIT } };
    for (const auto &kind : kinds) {
        for (const auto &mode : modes) {
            for (const int rows : { 20, 1500, 26000 }) {
                // Trim changes only the padded cells an earlier edit left; the others run on
                // the loaded cells and, the second time, over an earlier edit of them all.
                for (const bool editedBefore : { false, true }) {
                    if (kind.kind == CellOperation::Trim && !editedBefore)
                        continue;
                    QTest::addRow("%s, %s, %d cells%s", kind.name, mode.name, 2 * rows,
                                  editedBefore ? ", over an edit" : "")
                        << int(kind.kind) << int(mode.mode) << rows << editedBefore;
                }
            }
        }
    }
}

// Undo and redo of a cell operation, small and large, keep giving the cells and saved bytes of
// its first run and hold no more overlay values than the first run and first undo did.
void TestUndoMemory::undoRedoCyclesHoldNoMore()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(bool, editedBefore);
    UndoFixture fixture;
    const QString path = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(rows, 4));
    const QString savePath = fixture.write(QStringLiteral("saved.csv"), QByteArray());
    // A Stream Edit save reloads the table, which starts its steps afresh; there the saved
    // bytes are compared once, after the cycles, with those of a table that ran the step once.
    const bool savesEachCycle = mode == EDIT;
    const auto run = [&](TableModel &model, UndoPusher &pusher) {
        UndoFixture::load(model, path, FileHandlingModeType(mode));
        if (editedBefore) {
            // Half the cells padded (Trim takes them back to their loaded text), half changed.
            Range block = operationBlock(rows);
            for (int row = 0; row < rows; ++row) {
                std::vector<QVariant> line;
                for (int col = 1; col <= 2; ++col)
                    line.emplace_back(row % 2
                                          ? QStringLiteral(" ") + UndoFixture::gridText(row, col)
                                          : QStringLiteral("e%1").arg(row));
                block.blockValues.push_back(std::move(line));
            }
            auto *edit = new SetModelDataCommand(&model, RangeVector { block }, false, true);
            if (2 * rows >= 1000)
                edit->progressLabel = QStringLiteral("Writing cells...");
            if (!pusher.push(edit))
                return false;
        }
        return pusher.push(cellOperation(model, CellOperation(kind), rows));
    };
    TableModel model(true);
    UndoPusher pusher(&model);
    QVERIFY(run(model, pusher));
    const QString cyclePath = savesEachCycle ? savePath : QString();
    const HeldState done = HeldState::of(model, cyclePath);
    pusher.undo();
    const HeldState undone = HeldState::of(model, cyclePath);
    QVERIFY(done.cells.difference(undone.cells) != QString());
    for (int cycle = 1; cycle <= 5; ++cycle) {
        pusher.redo();
        const QString afterRedo = HeldState::of(model, cyclePath).difference(done);
        QVERIFY2(afterRedo.isEmpty(),
                 qPrintable(QStringLiteral("redo %1: %2").arg(cycle).arg(afterRedo)));
        pusher.undo();
        const QString afterUndo = HeldState::of(model, cyclePath).difference(undone);
        QVERIFY2(afterUndo.isEmpty(),
                 qPrintable(QStringLiteral("undo %1: %2").arg(cycle).arg(afterUndo)));
    }
    if (savesEachCycle)
        return;
    TableModel once(true);
    UndoPusher oncePusher(&once);
    QVERIFY(run(once, oncePusher));
    const QByteArray savedOnce = HeldState::of(once, savePath).saved;
    QVERIFY(!savedOnce.isEmpty());
    pusher.redo();
    QCOMPARE(HeldState::of(model, savePath).saved, savedOnce);
}

QTEST_MAIN(TestUndoMemory)
#include "tst_undo_memory.moc"
