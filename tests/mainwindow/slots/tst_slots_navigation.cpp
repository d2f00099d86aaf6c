#include "core/fileopenoptions.h"
#include "slotwindow.h"
#include "support/rangetext.h"

#include <QScrollBar>
#include <QtTest>

namespace {

QString mainCellText(const TableView *view)
{
    const Range &main = view->tableModel()->mainCell;
    return QStringLiteral("%1,%2").arg(main.startRow).arg(main.startCol);
}

// A table of many rows so that the vertical scroll bar has room to move.
QByteArray tallGrid()
{
    QByteArray csv = "A,B,C,D\n";
    for (int row = 1; row < 400; ++row)
        csv += QByteArray::number(row) + ",b,c,d\n";
    return csv;
}

} // namespace

class TestSlotsNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainCellAndSelection_data();
    void mainCellAndSelection();
    void blockMoveReadsTheTargetTablesMode_data();
    void blockMoveReadsTheTargetTablesMode();
    void scrollSlotsLeaveTheSelection_data();
    void scrollSlotsLeaveTheSelection();
    void shortcutsInTheShownWindow_data();
    void shortcutsInTheShownWindow();
};

void TestSlotsNavigation::mainCellAndSelection_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("before");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("selection");

    // grid.csv: a header row and four data rows of four columns, kept at the minimum table
    // size of 50 by 50; "*" marks the main cell.
    const RangeVector cell { Range(2, 1, 1) };
    QTest::newRow("Go to Bottom") << "commandGoToBottom" << cell << "4,1" << "C(4,1)*";
    QTest::newRow("Go to Top") << "commandGoToTop" << RangeVector { Range(3, 2, 1) } << "0,2"
                               << "C(0,2)*";
    QTest::newRow("Go to Far Left") << "commandGoToFarLeft" << cell << "2,0" << "C(2,0)*";
    QTest::newRow("Go to Far Right") << "commandGoToFarRight" << cell << "2,3" << "C(2,3)*";
    QTest::newRow("Move Selection Down") << "commandMoveSelectionDown" << cell << "3,1"
                                         << "C(3,1)*";
    QTest::newRow("Move Selection Up") << "commandMoveSelectionUp" << cell << "1,1" << "C(1,1)*";
    QTest::newRow("Move Selection Left") << "commandMoveSelectionLeft" << cell << "2,0"
                                         << "C(2,0)*";
    QTest::newRow("Move Selection Right") << "commandMoveSelectionRight" << cell << "2,2"
                                          << "C(2,2)*";
    QTest::newRow("Select Entire Table") << "commandSelectEntireTable" << cell << "2,1"
                                         << "B(0,0-49,49)*";
    QTest::newRow("Select Entire Row(s)") << "commandSelectEntireRows" << cell << "2,1"
                                          << "R(2,0-49)*";
    QTest::newRow("Select Entire Column(s)") << "commandSelectEntireColumns" << cell << "2,1"
                                             << "K(0-49,1)*";
    QTest::newRow("Select Down to Bottom of Column")
        << "commandSelectDownToBottomOfColumn" << cell << "2,1" << "K(2-4,1)*";
    QTest::newRow("Select Right to End of Row") << "commandSelectRightToEndOfRow" << cell << "2,1"
                                                << "R(2,1-3)*";
}

void TestSlotsNavigation::mainCellAndSelection()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, before);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv")));
    QVERIFY(view);
    selectRanges(view, before);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    // The same slot by the table's path, with another table active.
    selectRanges(view, before);
    TableView *other = openTable(window, dir, QStringLiteral("other.csv"), tallGrid());
    QVERIFY(other);
    QCOMPARE(window.activeTable(), other);
    QVERIFY(harness.invoke(slot.toLatin1().constData(), view->tableModel()->filePath()));
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    QCOMPARE(mainCellText(other), QStringLiteral("0,0"));
}

void TestSlotsNavigation::blockMoveReadsTheTargetTablesMode_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("byPath");
    QTest::addColumn<QString>("mainCell");

    // Rows 1 to 3 of column 0 hold data; row 5 below an empty row 4 does too, so an editable
    // table's block move stops at the data's edge while a read-only one goes to the last row.
    QTest::newRow("read-only, active") << "commandMoveSelectionDownByABlock" << true << false
                                       << "5,0";
    QTest::newRow("read-only, named by path while another is active")
        << "commandMoveSelectionDownByABlock" << true << true << "5,0";
    QTest::newRow("editable, active") << "commandMoveSelectionDownByABlock" << false << false
                                      << "3,0";
    QTest::newRow("editable, named by path while a read-only one is active")
        << "commandMoveSelectionDownByABlock" << false << true << "3,0";
    QTest::newRow("read-only up") << "commandMoveSelectionUpByABlock" << true << false << "0,0";
}

void TestSlotsNavigation::blockMoveReadsTheTargetTablesMode()
{
    QFETCH(QString, slot);
    QFETCH(bool, readOnly);
    QFETCH(bool, byPath);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    const QByteArray gapped = "H,I\n1,a\n2,b\n3,c\n,\n5,e\n";
    auto open = [&](const QString &name, FileHandlingModeType mode) -> TableView * {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(gapped) != gapped.size())
            return nullptr;
        file.close();
        FileOpenOptions options;
        options.mode = mode;
        if (!window.openFiles({ path }, options))
            return nullptr;
        TableView *view = window.findTableViewByFilePath(path);
        return view && QTest::qWaitFor([view] { return !view->isBusy(); }) ? view : nullptr;
    };
    TableView *target = open(QStringLiteral("target.csv"), readOnly ? READ_ONLY : EDIT);
    QVERIFY(target);
    QCOMPARE(target->fileHandlingMode, readOnly ? READ_ONLY : EDIT);
    selectRanges(target, { Range(slot.contains(QLatin1String("Up")) ? 3 : 1, 0, 1) });
    if (byPath) {
        // The active table has the other mode, so its context bit would choose wrongly.
        QVERIFY(open(QStringLiteral("active.csv"), readOnly ? EDIT : READ_ONLY));
        QVERIFY(window.activeTable() != target);
        QVERIFY(harness.invoke(slot.toLatin1().constData(), target->tableModel()->filePath()));
    } else {
        QVERIFY(harness.invoke(slot.toLatin1().constData()));
    }
    QTEST(mainCellText(target), "mainCell");
}

void TestSlotsNavigation::scrollSlotsLeaveTheSelection_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("Scroll to Bottom") << "commandScrollToBottom" << true;
    QTest::newRow("Scroll Down One Screen") << "commandScrollDownOneScreen" << false;
}

void TestSlotsNavigation::scrollSlotsLeaveTheSelection()
{
    QFETCH(QString, slot);
    QFETCH(bool, atEnd);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("tall.csv"), tallGrid());
    QVERIFY(view);
    selectRanges(view, { Range(1, 1, 1) });
    QScrollBar *bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QTRY_VERIFY(bar->value() > 0);
    if (atEnd)
        QTRY_COMPARE(bar->value(), bar->maximum());
    QCOMPARE(mainCellText(view), QStringLiteral("1,1"));
    QCOMPARE(describeRanges(view->tableModel()->selection), QStringLiteral("C(1,1)*"));
}

void TestSlotsNavigation::shortcutsInTheShownWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("selection");
    QTest::newRow("Ctrl+A selects the whole table") << "Ctrl+A" << "2,1" << "B(0,0-49,49)*";
    QTest::newRow("Ctrl+End goes to the last data row") << "Ctrl+End" << "4,1" << "C(4,1)*";
}

void TestSlotsNavigation::shortcutsInTheShownWindow()
{
    QFETCH(QString, keys);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv")));
    QVERIFY(view);
    selectRanges(view, { Range(2, 1, 1) });
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keySequence(&window, QKeySequence(keys));
    QFETCH(QString, selection);
    QTRY_COMPARE(describeRanges(view->tableModel()->selection), selection);
    QTEST(mainCellText(view), "mainCell");
}

QTEST_MAIN(TestSlotsNavigation)
#include "tst_slots_navigation.moc"
