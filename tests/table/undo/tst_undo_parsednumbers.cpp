// Numbers a filter kept of a column never answer for a cell that an undo or a redo gave back
// another text: the next filter reads each cell as the table holds it then.

#include "support/modeljobs.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "undofixture.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace {

// The helpers fix column 0, the one column the table below has, so both readings of a pattern
// concern the same cells.
std::vector<int> rejectedRows(TableModel &model, const QString &pattern)
{
    return ModelJobs::rejectedRows(model, 0, pattern);
}

std::vector<int> rejectedAsText(const TableModel &model, const QString &pattern)
{
    return ModelJobs::rejectedAsText(model, 0, pattern);
}

using ModelJobs::keepsNumbers;

// The edit covers a single cell of column 0 and puts a text there, even when that text spells a
// number.
TableUndoCommand *cellEdit(TableModel &model, int row, const QString &text)
{
    Range cell(row, 0, 1);
    cell.value = text;
    return new SetModelDataCommand(&model, RangeVector { cell }, false, true);
}

} // namespace

class TestUndoParsedNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterAfterUndoAndRedoReadsTheTable_data();
    void filterAfterUndoAndRedoReadsTheTable();
};

using Command = std::function<TableUndoCommand *(TableModel &)>;
// QTest stores column values by metatype, and a std::function has one only once it is declared.
Q_DECLARE_METATYPE(Command)

void TestUndoParsedNumbers::filterAfterUndoAndRedoReadsTheTable_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("beforeFirstFilter");
    // Row 2 holds 10, which is not below 5, while -50 is, so an answer from the old number would
    // differ.
    const Command edit
        = [](TableModel &model) { return cellEdit(model, 2, QStringLiteral("-50")); };
    const Command toText
        = [](TableModel &model) { return cellEdit(model, 0, QStringLiteral("minus one")); };
    const Command removal = [](TableModel &model) -> TableUndoCommand * {
        // Rows 1 to 2 hold 4 and 10; without them -3 moves up from row 3 to row 1.
        Range rows(1, 0, 2, 0, 1);
        rows.type = RangeType::Block;
        return new RemoveRowsCommand(&model, selectWith(model, { rows }), true);
    };
    QTest::newRow("number edited after the first filter") << edit << false;
    QTest::newRow("number edited before the first filter") << edit << true;
    // Here the first filter meets a text in row 0, and the undo turns it back into -1.
    QTest::newRow("number edited into a text before the first filter") << toText << true;
    QTest::newRow("rows removed after the first filter") << removal << false;
    QTest::newRow("rows removed before the first filter") << removal << true;
}

void TestUndoParsedNumbers::filterAfterUndoAndRedoReadsTheTable()
{
    QFETCH(Command, command);
    QFETCH(bool, beforeFirstFilter);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("n.csv"), "-1\n4\n10\n-3\n7\n0.5\n"));
    const QString pattern = QStringLiteral("<5");
    UndoPusher pusher(&model);
    if (beforeFirstFilter)
        QVERIFY(pusher.push(command(model)));
    QCOMPARE(rejectedRows(model, pattern), rejectedAsText(model, pattern));
    // Without kept numbers the comparisons below would have nothing stale to catch.
    QVERIFY(keepsNumbers(model));
    if (!beforeFirstFilter)
        QVERIFY(pusher.push(command(model)));
    // With the command pushed earlier, nothing changed since the last filter, so this one repeats
    // it on the same table.
    QCOMPARE(rejectedRows(model, pattern), rejectedAsText(model, pattern));
    pusher.undo();
    QCOMPARE(rejectedRows(model, pattern), rejectedAsText(model, pattern));
    pusher.redo();
    QCOMPARE(rejectedRows(model, pattern), rejectedAsText(model, pattern));
    // A second undo covers numbers kept while the redone state was filtered.
    pusher.undo();
    QCOMPARE(rejectedRows(model, pattern), rejectedAsText(model, pattern));
}

QTEST_MAIN(TestUndoParsedNumbers)
#include "tst_undo_parsednumbers.moc"
