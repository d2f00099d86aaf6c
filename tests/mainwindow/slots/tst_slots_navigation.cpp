/*
 * Drives the window's navigation, selection and scrolling slots, by name or by key press, and
 * checks what they leave in the table model, the scroll bar and the window's context. A test opens
 * a small CSV table, puts a known selection on it, invokes the slot and compares the main cell and
 * selection as text. The boolean that the invocation returns is checked too, because a step
 * refused at the table's edge must report false. Some tests name the target table by its file path
 * while another table is active, which proves that the slot works on the named one. Each test
 * function builds its own window, so a selection made for one data row does not reach the next.
 */
#include "core/context.h"
#include "core/fileopenoptions.h"
#include "panes/panecontainer.h"
#include "slotwindow.h"
#include "support/rangetext.h"

#include <QScrollBar>
#include <QtTest>

namespace {

// Gives the zero-based row and column of the main cell, such as "2,1" for the third row and second
// column. It reads the model at each call, so it can be used before and after a slot runs.
QString mainCellText(const TableView *view)
{
    const Range &main = view->tableModel()->mainCell;
    return QStringLiteral("%1,%2").arg(main.startRow).arg(main.startCol);
}

// A table of many rows so that the vertical scroll bar has room to move.
QByteArray tallGrid()
{
    // This line is row 0, so the loop starts at 1 and column 0 of each later row holds its own row
    // number. The last row is 399, which makes 400 rows in all.
    QByteArray csv = "A,B,C,D\n";
    for (int row = 1; row < 400; ++row)
        csv += QByteArray::number(row) + ",b,c,d\n";
    return csv;
}

// "+" or "-" for each "row,col" of the probes, as the cell is selected or not.
QString selectedProbes(const TableView *view, const QString &probes)
{
    // The signs come out in the order of the probes. With row 2 alone selected, "1,0 2,0 3,0"
    // gives "-+-". Text that is no number turns into 0, so a mistyped probe would silently test
    // row or column 0.
    QString out;
    for (const QString &probe : probes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int row = probe.section(QLatin1Char(','), 0, 0).toInt();
        const int col = probe.section(QLatin1Char(','), 1, 1).toInt();
        out += view->tableModel()->checkIsSelected(Range(row, col, 1)) ? u'+' : u'-';
    }
    return out;
}

// Whether any part of the visible row lies inside the viewport.
bool rowIsShown(const TableView *view, int row)
{
    // Column 0 stands for the whole row, so the answer holds while that column is within the
    // viewport horizontally. The row is an index into the model's visible rows, not a line of the
    // file. A row cut off by the viewport's edge still counts as shown.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return cell.isValid() && cell.intersects(view->viewport()->rect());
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills a table,
// and the test then runs once for each of its rows. A test without such a partner runs once. The
// names must keep matching, or the test would find no data to fetch.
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
    void selectDuplicates_data();
    void selectDuplicates();
    void oneScreenMovesKeepTheColumn();
    void selectDownAtTheLastRowRecordsNoStep();
    void stepsBackShrinkAndScrollToTheMovedEdge();
    void selectLeftInTheFirstColumnDoesNotScroll();
    void scrollToBottomOverHiddenLastRows();
    void editSelectedCellsSetsTheContext_data();
    void editSelectedCellsSetsTheContext();
    void invertSelectionOfATableInAnInactivePane_data();
    void invertSelectionOfATableInAnInactivePane();
};

void TestSlotsNavigation::mainCellAndSelection_data()
{
    // The column names and types must match what the test fetches, including the two that QTEST
    // looks up by name. In the selection text C is a single cell, K a run down one column, R a run
    // along one row and B a block, with rows before columns: K(2-4,1) is rows 2 to 4 of column 1.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("before");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("selection");

    // grid.csv: a header row and four data rows of four columns, kept at the minimum table
    // size of 50 by 50; "*" marks the main cell.
    const RangeVector cell { Range(2, 1, 1) };
    QTest::newRow("Go to Bottom") << "commandGoToBottom" << cell << "4,1" << "C(4,1)*";
    // Starts in column 2 rather than in the shared cell, to show that the column is kept while the
    // row drops to 0.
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
    // Selecting everything reaches row and column 49, the end of the padded table. The moves to
    // the bottom or far right stop at the last data cell instead, at row 4 or column 3.
    QTest::newRow("Select Entire Table") << "commandSelectEntireTable" << cell << "2,1"
                                         << "B(0,0-49,49)*";
    QTest::newRow("Select Entire Row(s)") << "commandSelectEntireRows" << cell << "2,1"
                                          << "R(2,0-49)*";
    QTest::newRow("Select Entire Column(s)") << "commandSelectEntireColumns" << cell << "2,1"
                                             << "K(0-49,1)*";
    // The run ends at data row 4, while the entire column above goes on to row 49. The main cell
    // stays at 2,1, since selecting extends from it and does not move it.
    QTest::newRow("Select Down to Bottom of Column")
        << "commandSelectDownToBottomOfColumn" << cell << "2,1" << "K(2-4,1)*";
    QTest::newRow("Select Right to End of Row") << "commandSelectRightToEndOfRow" << cell << "2,1"
                                                << "R(2,1-3)*";
    QTest::newRow("Select Up to Top of Column (Header Excluded)")
        << "commandSelectUpToTopOfColumnHeaderExcluded" << RangeVector { Range(3, 1, 1) } << "3,1"
        << "K(1-3,1)*";
    QTest::newRow("Select Left To Start of Row (Header Excluded)")
        << "commandSelectLeftToStartOfRowHeaderExcluded" << RangeVector { Range(2, 3, 1) } << "2,3"
        << "R(2,0-3)*";
    QTest::newRow("Select Entire Row(s) (Header Excluded)")
        << "commandSelectEntireRowsHeaderExcluded" << cell << "2,1" << "R(2,0-49)*";
    // Leaving out the header starts the run at row 1. The row variant before it still starts at
    // column 0, because this table has a header row but no header column.
    QTest::newRow("Select Entire Column(s) (Header Excluded)")
        << "commandSelectEntireColumnsHeaderExcluded" << cell << "2,1" << "K(1-49,1)*";
    QTest::newRow("Move Selection Down by a Block")
        << "commandMoveSelectionDownByABlock" << RangeVector { Range(1, 1, 1) } << "4,1"
        << "C(4,1)*";
    QTest::newRow("Move Selection Right by a Block") << "commandMoveSelectionRightByABlock" << cell
                                                     << "2,3" << "C(2,3)*";
    QTest::newRow("Move Selection Left by a Block")
        << "commandMoveSelectionLeftByABlock" << RangeVector { Range(2, 3, 1) } << "2,0"
        << "C(2,0)*";
    QTest::newRow("Select Down") << "commandSelectDown" << cell << "2,1" << "K(2-3,1)*";
    QTest::newRow("Select Up") << "commandSelectUp" << cell << "2,1" << "K(1-2,1)*";
    QTest::newRow("Select Left") << "commandSelectLeft" << cell << "2,1" << "R(2,0-1)*";
    QTest::newRow("Select Right") << "commandSelectRight" << cell << "2,1" << "R(2,1-2)*";
    QTest::newRow("Select Down by a Block") << "commandSelectDownByABlock" << cell << "2,1"
                                            << "K(2-4,1)*";
    // Unlike the header-excluded variant, the block step upwards takes in row 0.
    QTest::newRow("Select Up by a Block") << "commandSelectUpByABlock" << cell << "2,1"
                                          << "K(0-2,1)*";
    QTest::newRow("Select Left by a Block") << "commandSelectLeftByABlock"
                                            << RangeVector { Range(2, 2, 1) } << "2,2"
                                            << "R(2,0-2)*";
    QTest::newRow("Select Right by a Block") << "commandSelectRightByABlock" << cell << "2,1"
                                             << "R(2,1-3)*";
    // The cell in row 2 is replaced by the other data rows of its column: row 1, then rows 3 to 4.
    // Row 0 is left out as the header, and the empty rows below 4 are not taken in. Row 2 is no
    // longer selected, so the main cell has to move, here to the first selected cell 1,1.
    QTest::newRow("Invert Selection by Rows (Header Excluded)")
        << "commandInvertSelectionByRowsHeaderExcluded" << cell << "1,1" << "C(1,1)* K(3-4,1)";
    QTest::newRow("Invert Selection by Columns (Header Excluded)")
        << "commandInvertSelectionByColumnsHeaderExcluded" << cell << "2,0" << "C(2,0)* R(2,2-3)";
    QTest::newRow("Stop Editing") << "commandStopEditing" << cell << "2,1" << "C(2,1)*";
}

void TestSlotsNavigation::mainCellAndSelection()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, before);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv"))));
    // The names refer to parts of the fixture and are not copies, so the fixture has to stay alive
    // for as long as they are used.
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    selectRanges(view, before);
    // The byte array behind the name is a temporary that lives until the end of this statement,
    // which is long enough for the call.
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    // The same slot by the table's path, with another table active.
    selectRanges(view, before);
    TableView *other = openTable(window, dir, QStringLiteral("other.csv"), tallGrid());
    QVERIFY(other);
    // If the new table were not the active one, the call by path would prove no more than the
    // first call did.
    QCOMPARE(window.activeTable(), other);
    QVERIFY(harness.invoke(slot.toLatin1().constData(), view->tableModel()->filePath()));
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    // The active table must still be at its starting cell, so a slot that moved both tables would
    // fail here.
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
    // Rows 0 to 3 are filled without a gap, so the move from row 3 ends at the header row.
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
    // Failures come back as null because QVERIFY returns without a value and so cannot be used in
    // a lambda that returns a pointer. The callers check the result instead.
    auto open = [&](const QString &name, FileHandlingModeType mode) -> TableView * {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(gapped) != gapped.size())
            return nullptr;
        // Closing flushes the buffered bytes to disk, so that the window reads the whole file.
        file.close();
        FileOpenOptions options;
        options.mode = mode;
        if (!window.openFiles({ path }, options))
            return nullptr;
        TableView *view = window.findTableViewByFilePath(path);
        // Loading may still be going on when the view already exists. The wait keeps the test from
        // selecting cells too early, and a timeout gives null.
        return view && QTest::qWaitFor([view] { return !view->isBusy(); }) ? view : nullptr;
    };
    TableView *target = open(QStringLiteral("target.csv"), readOnly ? READ_ONLY : EDIT);
    QVERIFY(target);
    // The expected cells depend on the mode, so it is confirmed before the move is judged.
    QCOMPARE(target->fileHandlingMode, readOnly ? READ_ONLY : EDIT);
    // A move down starts at row 1 and has two filled rows before the gap; a move up starts at row
    // 3, just above it.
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
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("tall.csv"), tallGrid()));
    auto &[harness, dir, view] = fixture;
    selectRanges(view, { Range(1, 1, 1) });
    QScrollBar *bar = view->verticalScrollBar();
    // The scroll range is known once the view has been laid out, so the test waits for it.
    // Starting from 0 then makes any later value above 0 a real movement.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QTRY_VERIFY(bar->value() > 0);
    // Only the slot that goes to the bottom must reach the maximum; one screen down just has to
    // move.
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
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv"))));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    selectRanges(view, { Range(2, 1, 1) });
    // The keys go through the window as a user's would, and the shortcut may depend on which
    // widget has the focus, so the table must have it before they are sent.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keySequence(&window, QKeySequence(keys));
    QFETCH(QString, selection);
    // This comparison retries until the shortcut has taken effect. QTEST compares once, so the
    // main cell is checked after the wait.
    QTRY_COMPARE(describeRanges(view->tableModel()->selection), selection);
    QTEST(mainCellText(view), "mainCell");
}

void TestSlotsNavigation::selectDuplicates_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("before");
    QTest::addColumn<QString>("probes");
    QTest::addColumn<QString>("selected");
    // Row 2 repeats row 1 and column 2 repeats column 0; row 3 repeats row 1 in column 0 only.
    const RangeVector cell { Range(1, 1, 1) };
    // The first of the equal rows stays unselected and the repeat is selected: row 1 gives "-" and
    // row 2 "+". Row 3 differs in columns 1 and 3, so it is no duplicate of the whole row.
    QTest::newRow("Select Duplicate Row(s)")
        << "commandSelectDuplicateRows" << cell << "1,0 2,0 3,0" << "-+-";
    // With column 0 alone compared, rows 1 to 3 all hold 1. Rows 2 and 3 therefore count as
    // repeats, and row 1 as the first.
    QTest::newRow("Select Duplicate Rows (Based on Selected Columns Only)")
        << "commandSelectDuplicateRowsBasedOnSelectedColumnsOnly"
        << RangeVector { Range(0, 0, 4, 0, 1) } << "2,0 3,0 1,0" << "++-";
    QTest::newRow("Select Duplicate Column(s)")
        << "commandSelectDuplicateColumns" << cell << "0,0 0,2 0,1 0,3" << "-+--";
    // The range is row 0 across columns 0 to 3, which reads a, b, a, c. Column 2 repeats column 0,
    // and column 3 has no match.
    QTest::newRow("Select Duplicate Columns (Based on Selected Rows Only)")
        << "commandSelectDuplicateColumnsBasedOnSelectedRowsOnly"
        << RangeVector { Range(0, 0, 0, 3, 1) } << "0,2 0,0 0,3" << "+--";
}

void TestSlotsNavigation::selectDuplicates()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, before);
    QFETCH(QString, probes);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("dups.csv"),
                                "a,b,a,c\n1,2,1,x\n1,2,1,x\n1,5,1,y\n"));
    auto &[harness, dir, view] = fixture;
    selectRanges(view, before);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QTEST(selectedProbes(view, probes), "selected");
}

void TestSlotsNavigation::oneScreenMovesKeepTheColumn()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("tall.csv"), tallGrid()));
    auto &[harness, dir, view] = fixture;
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    selectRanges(view, { Range(0, 1, 1) });
    QVERIFY(harness.invoke("commandGoDownOneScreen"));
    // This reference follows the model's main cell through both moves, which is why the row
    // reached first is copied into its own variable before going up.
    const Range &main = view->tableModel()->mainCell;
    // How many rows fit on a screen depends on the window's size and the row height, so the test
    // asks for a clear jump and not for an exact row.
    QVERIFY2(main.startRow > 5, qPrintable(mainCellText(view)));
    QCOMPARE(main.startCol, 1);
    QTRY_VERIFY(rowIsShown(view, main.startRow));
    const int down = main.startRow;
    QVERIFY(harness.invoke("commandGoUpOneScreen"));
    QVERIFY2(main.startRow < down, qPrintable(mainCellText(view)));
    QCOMPARE(main.startCol, 1);
}

void TestSlotsNavigation::selectDownAtTheLastRowRecordsNoStep()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv"))));
    auto &[harness, dir, view] = fixture;
    // The table is kept at 50 rows; the last shown row is 49.
    const int last = view->tableModel()->rowCount() - 1;
    selectRanges(view, { Range(last, 1, 1) });
    // The step has no row to grow into and must report that it did nothing, with the selection
    // left as it was.
    QVERIFY(!harness.invoke("commandSelectDown"));
    QCOMPARE(describeRanges(view->tableModel()->selection),
             QStringLiteral("C(%1,1)*").arg(last));
    // Had the refused step been recorded, this step up would undo it instead of growing.
    QVERIFY(harness.invoke("commandSelectUp"));
    QCOMPARE(selectedProbes(view, QStringLiteral("%1,1 %2,1").arg(last - 1).arg(last)),
             QStringLiteral("++"));
}

void TestSlotsNavigation::stepsBackShrinkAndScrollToTheMovedEdge()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("tall.csv"), tallGrid()));
    auto &[harness, dir, view] = fixture;
    QScrollBar *bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    selectRanges(view, { Range(200, 1, 1) });
    QVERIFY(harness.invoke("commandSelectDown"));
    // The selection now covers rows 200 to 202, with the main cell still at 200 and the moving
    // edge at 202.
    QVERIFY(harness.invoke("commandSelectDown"));
    QVERIFY(rowIsShown(view, 202));
    bar->setValue(0);
    // Scrolling to the top hides row 201, so finding it shown at the end proves that the slot
    // scrolled.
    QVERIFY(!rowIsShown(view, 201));
    // The step up takes back the last step down instead of growing above row 200. That leaves rows
    // 200 and 201, and the view must follow the edge at 201.
    QVERIFY(harness.invoke("commandSelectUp"));
    QCOMPARE(selectedProbes(view, QStringLiteral("199,1 200,1 201,1 202,1")),
             QStringLiteral("-++-"));
    QCOMPARE(mainCellText(view), QStringLiteral("200,1"));
    QVERIFY(rowIsShown(view, 201));
}

void TestSlotsNavigation::selectLeftInTheFirstColumnDoesNotScroll()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("tall.csv"), tallGrid()));
    auto &[harness, dir, view] = fixture;
    QScrollBar *bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    selectRanges(view, { Range(5, 0, 1) });
    // Moves the view away from the selected cell in row 5, so that a refused step which scrolled
    // to its cell would change the value. The value is read back from the bar for the comparison.
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    QVERIFY(!harness.invoke("commandSelectLeft"));
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(describeRanges(view->tableModel()->selection), QStringLiteral("C(5,0)*"));
    // A step right and back is undone, and that is no edge.
    QVERIFY(harness.invoke("commandSelectRight"));
    // Column 0 is again the left end here, yet the call must succeed, since it takes column 1 back
    // out of the selection.
    QVERIFY(harness.invoke("commandSelectLeft"));
    QCOMPARE(describeRanges(view->tableModel()->selection), QStringLiteral("C(5,0)*"));
}

void TestSlotsNavigation::scrollToBottomOverHiddenLastRows()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("tall.csv"), tallGrid()));
    auto &[harness, dir, view] = fixture;
    TableModel *model = view->tableModel();
    const int dataRows = model->getDataRowCount();
    // Hides the last three data rows. With a count of 400 these are rows 397 to 399, which leaves
    // 397 visible rows, the last at index 396. A slot that took its target from the data row count
    // would aim past the end of the visible rows.
    model->setHiddenRows({ dataRows - 3, dataRows - 2, dataRows - 1 }, true);
    QCOMPARE(model->getVisibleRowCount(), dataRows - 3);
    selectRanges(view, { Range(2, 1, 1) });
    QScrollBar *bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QVERIFY(harness.invoke("commandScrollToBottom"));
    QTRY_VERIFY(rowIsShown(view, model->getVisibleRowCount() - 1));
    QCOMPARE(mainCellText(view), QStringLiteral("2,1"));
    QCOMPARE(describeRanges(model->selection), QStringLiteral("C(2,1)*"));
}

void TestSlotsNavigation::editSelectedCellsSetsTheContext_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<bool>("several");
    QTest::newRow("one cell") << RangeVector { Range(1, 1, 1) } << false;
    // The range is row 1, columns 1 to 2.
    QTest::newRow("two cells") << RangeVector { Range(1, 1, 1, 2, 1) } << true;
}

void TestSlotsNavigation::editSelectedCellsSetsTheContext()
{
    QFETCH(RangeVector, selection);
    QFETCH(bool, several);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("grid.csv"),
                                fixtureBytes(QStringLiteral("grid.csv"))));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    selectRanges(view, selection);
    // A stale bit of the other kind, which the slot must put right.
    if (several)
        window.removeContext(MULTI_CELL_SELECTION_CONTEXT);
    else
        window.addContext(MULTI_CELL_SELECTION_CONTEXT);
    QVERIFY(harness.invoke("commandEditSelectedCells"));
    QVERIFY(view->isEditing());
    // One copy of the context serves both checks, so they describe the same moment.
    const Context context = window.contextWord();
    QVERIFY(context & CELL_EDITING_CONTEXT);
    QCOMPARE(bool(context & MULTI_CELL_SELECTION_CONTEXT), several);
    // Ends the editing so that no open editor is left when the fixture is torn down.
    view->stopEditing(true);
}

void TestSlotsNavigation::invertSelectionOfATableInAnInactivePane_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("probes");
    QTest::addColumn<QString>("selected");
    // Row 2 or column 1 selected. The header row stays out of an inversion by rows; the table
    // has no header column, so one by columns covers every row.
    QTest::newRow("by rows") << "commandInvertSelectionByRowsHeaderExcluded"
                             << "0,0 1,0 2,0 3,3 4,1" << "-+-++";
    // Column 1 is selected at first, so of the probes 2,1 alone ends unselected. The probe at 0,0
    // is selected, as the header row takes part here.
    QTest::newRow("by columns") << "commandInvertSelectionByColumnsHeaderExcluded"
                                << "0,0 1,0 2,1 3,3 1,2" << "++-++";
}

void TestSlotsNavigation::invertSelectionOfATableInAnInactivePane()
{
    QFETCH(QString, slot);
    QFETCH(QString, probes);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    // Kept from before the second pane exists, to check later that activating the first table also
    // brings its pane back.
    PaneView *first = window.activePaneView();
    TableView *active = openTable(window, dir, QStringLiteral("a.csv"),
                                  fixtureBytes(QStringLiteral("grid.csv")));
    QVERIFY(active);
    PaneView *second = window.createPane();
    auto *container = window.findChild<PaneContainer *>();
    QVERIFY(container && container->addPane(second));
    // A table opens in the active pane, so the new pane is made active before the second file is
    // opened.
    window.setActivePane(second);
    TableView *inactive = openTable(window, dir, QStringLiteral("b.csv"),
                                    fixtureBytes(QStringLiteral("grid.csv")));
    QVERIFY(inactive);
    const bool byRows = slot.contains(QLatin1String("Rows"));
    // Both tables get the same kind of selection. An inversion applied to the active table by
    // mistake would then change its text and be caught below.
    for (TableView *view : { active, inactive }) {
        view->moveSelection(2, 1);
        if (byRows)
            view->selectEntireRows(false);
        else
            view->selectEntireColumns(false);
    }
    // Returns to the first pane, which leaves the second table in a pane that is not active and to
    // be reached by its path.
    window.setActiveTable(active);
    QCOMPARE(window.activePaneView(), first);
    QCOMPARE(window.activeTable(), active);
    const QString activeBefore = describeRanges(active->tableModel()->selection);
    QVERIFY(harness.invoke(slot.toLatin1().constData(), inactive->tableModel()->filePath()));
    QTEST(selectedProbes(inactive, probes), "selected");
    QCOMPARE(describeRanges(active->tableModel()->selection), activeBefore);
    QCOMPARE(window.activeTable(), active);
}

// Provides the main function with an application object, which widgets need. The class is declared
// in a source file, so the moc output for it has to be included after it.
QTEST_MAIN(TestSlotsNavigation)
#include "tst_slots_navigation.moc"
