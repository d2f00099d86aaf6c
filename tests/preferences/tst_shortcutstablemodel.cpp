/*
 * Checks how the model maps between command numbers, which index the rows it is given, and model
 * rows, which are the shown commands in display order. Each test feeds the same three commands
 * through setRows(), then changes or queries the order and compares the lookups in both
 * directions. Signal spies tell a repaint from a reset. Where a QAbstractItemModelTester is
 * attached, it also checks the model's indexes and signals for consistency while the test runs.
 */
#include "preferences/shortcutstablemodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The shortcuts page's rows and the order the view shows them in.
class TestShortcutsTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderAndItsInverse_data();
    void orderAndItsInverse();
    void sameOrderRepaintsInsteadOfResetting_data();
    void sameOrderRepaintsInsteadOfResetting();
    void toolTipsAndFlags();
    void rowLookupsAreRangeChecked();
    void changedRowRepaintsOnlyWhenShown();
};

namespace {

// The position in the vector is the command number used in the orders below: Open is 0, Undo is 1,
// Run is 2. Open keeps an empty ownerLabel, which is the case where the tool tip is the bare name.
std::vector<ShortcutRow> threeRows()
{
    std::vector<ShortcutRow> rows(3);
    rows[0].name = QStringLiteral("Open");
    rows[1].name = QStringLiteral("Undo");
    rows[1].ownerLabel = QStringLiteral("Text editor");
    rows[2].name = QStringLiteral("Run");
    rows[2].ownerLabel = QStringLiteral("Tools plugin");
    return rows;
}

} // namespace

void TestShortcutsTableModel::orderAndItsInverse_data()
{
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<std::vector<int>>("shown");
    QTest::addColumn<std::vector<int>>("rowOf");
    // The order {2, 0, 1} puts command 2 in model row 0, command 0 in row 1 and command 1 in row
    // 2; read by command, the rows are {1, 2, 0}. The two lists differ, so mixing up the
    // directions fails here.
    QTest::newRow("display order") << std::vector<int> { 2, 0, 1 } << std::vector<int> { 2, 0, 1 }
                                   << std::vector<int> { 1, 2, 0 };
    QTest::newRow("some hidden") << std::vector<int> { 1 } << std::vector<int> { 1 }
                                 << std::vector<int> { -1, 0, -1 };
    QTest::newRow("none shown") << std::vector<int> {} << std::vector<int> {}
                                << std::vector<int> { -1, -1, -1 };
    // With three commands, 3 and -1 name none, and the second 1 is a repeat, which leaves {1, 0}.
    // Command 2 is not in the order, so its row is -1.
    QTest::newRow("commands without a row and repeats left out")
        << std::vector<int> { 3, 1, -1, 1, 0 } << std::vector<int> { 1, 0 }
        << std::vector<int> { 1, 0, -1 };
}

void TestShortcutsTableModel::orderAndItsInverse()
{
    QFETCH(std::vector<int>, order);
    QFETCH(std::vector<int>, shown);
    QFETCH(std::vector<int>, rowOf);
    ShortcutsTableModel model;
    QAbstractItemModelTester tester(&model);
    // All three commands are shown first, so that setShownCommands() has to replace an order
    // already in place.
    model.setRows(threeRows(), { 0, 1, 2 });
    model.setShownCommands(order);
    QCOMPARE(model.shownCommands(), shown);
    QCOMPARE(model.rowCount(), int(shown.size()));
    std::vector<int> inverse;
    for (int command = 0; command < 3; ++command)
        inverse.push_back(model.rowOfCommand(command));
    QCOMPARE(inverse, rowOf);
    for (int modelRow = 0; modelRow < model.rowCount(); ++modelRow)
        QCOMPARE(model.rowOfCommand(model.commandAt(modelRow)), modelRow);
    // The same holds when the rows come with the order.
    model.setRows(threeRows(), order);
    QCOMPARE(model.shownCommands(), shown);
}

void TestShortcutsTableModel::sameOrderRepaintsInsteadOfResetting_data()
{
    QTest::addColumn<std::vector<int>>("first");
    QTest::addColumn<std::vector<int>>("second");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("repaints");
    QTest::newRow("same order") << std::vector<int> { 2, 0 } << std::vector<int> { 2, 0 } << 0 << 1;
    // 9 is dropped and so is the second 2, because the first occurrence decides the place. The
    // result equals the order already shown, so the comparison has to come after the cleaning.
    QTest::newRow("same order after cleaning")
        << std::vector<int> { 2, 0 } << std::vector<int> { 2, 9, 0, 2 } << 0 << 1;
    QTest::newRow("other order") << std::vector<int> { 2, 0 } << std::vector<int> { 0, 2 } << 1
                                 << 0;
    QTest::newRow("fewer rows") << std::vector<int> { 2, 0 } << std::vector<int> { 2 } << 1 << 0;
    // Without rows there is no first or last cell to name in dataChanged, so neither signal comes.
    QTest::newRow("empty again") << std::vector<int> {} << std::vector<int> {} << 0 << 0;
}

void TestShortcutsTableModel::sameOrderRepaintsInsteadOfResetting()
{
    QFETCH(std::vector<int>, first);
    QFETCH(std::vector<int>, second);
    QFETCH(int, resets);
    QFETCH(int, repaints);
    ShortcutsTableModel model;
    QAbstractItemModelTester tester(&model);
    model.setRows(threeRows(), first);
    // The spies start after setRows(), so its own signals are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setShownCommands(second);
    QCOMPARE(reset.size(), resets);
    QCOMPARE(changed.size(), repaints);
    if (repaints) {
        QCOMPARE(changed[0][0].toModelIndex(), model.index(0, 0));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(model.rowCount() - 1, 2));
    }
}

void TestShortcutsTableModel::toolTipsAndFlags()
{
    ShortcutsTableModel model;
    QAbstractItemModelTester tester(&model);
    model.setRows(threeRows(), { 0, 2 });
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("Open"));
    QCOMPARE(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Run (Tools plugin)"));
    // Column 0 has a tool tip but no display text, and column 1 is the other way round for tool
    // tips.
    QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(1, 1), Qt::ToolTipRole).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

void TestShortcutsTableModel::rowLookupsAreRangeChecked()
{
    ShortcutsTableModel model;
    model.setRows(threeRows(), { 1 });
    // row() takes a command number, not a model row: only command 1 is shown, yet command 2 is
    // found. Out of range it returns null.
    QCOMPARE(model.row(2)->name, QStringLiteral("Run"));
    QVERIFY(!model.row(3));
    QVERIFY(!model.row(-1));
    QCOMPARE(model.commandAt(0), 1);
    QCOMPARE(model.commandAt(1), -1);
    QCOMPARE(model.commandAt(-1), -1);
    QCOMPARE(model.rowOfCommand(3), -1);
    QCOMPARE(model.rowOfCommand(-1), -1);
}

void TestShortcutsTableModel::changedRowRepaintsOnlyWhenShown()
{
    ShortcutsTableModel model;
    model.setRows(threeRows(), { 2, 1 });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Command 0 exists but is hidden, and 7 does not exist; neither has a model row to repaint.
    model.commandRowChanged(0);
    model.commandRowChanged(7);
    QCOMPARE(changed.size(), 0);
    model.commandRowChanged(1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model.index(1, 0));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 2));
}

QTEST_MAIN(TestShortcutsTableModel)

#include "tst_shortcutstablemodel.moc"
