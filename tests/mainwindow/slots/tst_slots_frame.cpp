/*
 * Runs table commands through a test window and checks which table each one changes, how many undo
 * steps it leaves and which pane is active afterwards, then checks the helper functions on their
 * own. Functions ending in _data fill rows, and Qt Test runs the function of the same name once
 * per row. Command tests open CSV text from a temporary folder, select cells, invoke a slot by
 * name with an optional path, and compare the table's text with what is expected. Windows and
 * models are local to a test run, while the clipboard is shared, so the shortcut test sets it
 * before reading it.
 */
#include "core/uniquefilepath.h"
#include "mainwindow/slots/displayrowtouserrow.h"
#include "mainwindow/slots/joinselection.h"
#include "panes/panecontainer.h"
#include "slotwindow.h"
#include "table/model/multicellselection.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {

// Both grids have the same shape and header but different words, so a command that hits the wrong
// table shows up in the text. Rows count from 0: the header is row 0 and the words are in rows 1
// and 2.
const QByteArray gridA = "Name,Word\nAlpha,One\nBeta,Two\n";
const QByteArray gridB = "Name,Word\nGamma,Three\nDelta,Four\n";

// Corners are inclusive and go row first: block(1, 0, 2, 1) covers rows 1 to 2 and columns 0 to 1,
// the four words below the header. QRect, used further down, goes column first and takes a width
// and height instead.
Range block(int top, int left, int bottom, int right)
{
    return Range(top, left, bottom, right, 1);
}

} // namespace

// The frame every table command runs through: which table it acts on, what it leaves alone,
// and the small functions beside the slots.
class TestSlotsFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutATableNothingHappens_data();
    void withoutATableNothingHappens();
    void aPathActsOnThatTableAndLeavesTheActivePane_data();
    void aPathActsOnThatTableAndLeavesTheActivePane();
    void aPromptRowMakesTheNamedTableActiveFirst_data();
    void aPromptRowMakesTheNamedTableActiveFirst();
    void anOpenEditIsItsOwnUndoStep();
    void actionAndNameReachTheSameTable_data();
    void actionAndNameReachTheSameTable();
    void shortcutsInTheShownWindow_data();
    void shortcutsInTheShownWindow();
    void multiCellSelection_data();
    void multiCellSelection();
    void displayRowToUserRowCountsHiddenRowsAndTheFirstIndex_data();
    void displayRowToUserRowCountsHiddenRowsAndTheFirstIndex();
    void hasCellsToJoin_data();
    void hasCellsToJoin();
    void selectedRegionLeavesExcludedRowsOut();
    void uniqueFilePathFindsTheFirstFreeName_data();
    void uniqueFilePathFindsTheFirstFreeName();

private:
    // Two panes, a.csv in the first (active) and b.csv in the second.
    struct TwoPanes
    {
        TableView *a = nullptr;
        TableView *b = nullptr;
        PaneView *first = nullptr;
        PaneView *second = nullptr;
    };
    static bool openTwoPanes(SlotWindow &window, const QTemporaryDir &dir, TwoPanes &panes);
};

// Returns false as soon as a table or pane can't be had, and then some pointers in panes may still
// be null, so callers have to check the result before using them.
bool TestSlotsFrame::openTwoPanes(SlotWindow &window, const QTemporaryDir &dir, TwoPanes &panes)
{
    MainWindow &shell = window;
    panes.first = shell.activePaneView();
    panes.a = openTable(window, dir, QStringLiteral("a.csv"), gridA);
    panes.second = shell.createPane();
    if (!panes.a || !shell.paneContainer->addPane(panes.second))
        return false;
    // openTable isn't told which pane to use, so the second pane has to be active before b.csv is
    // opened.
    shell.setActivePane(panes.second);
    panes.b = openTable(window, dir, QStringLiteral("b.csv"), gridB);
    if (!panes.b)
        return false;
    // Only the table is named here. The return value confirms that its pane became active along
    // with it, which the tests rely on as their starting state.
    shell.setActiveTable(panes.a);
    return shell.activePaneView() == panes.first && shell.activeTable() == panes.a;
}

void TestSlotsFrame::withoutATableNothingHappens_data()
{
    // A command can lack a table in two ways: the window has none and no path is given, or the
    // path matches no open table. In the second case a.csv is open and active, and the command
    // must not fall back on it.
    QTest::addColumn<bool>("removeTables");
    QTest::addColumn<QString>("path");
    QTest::newRow("no table in the window") << true << QString();
    QTest::newRow("a path no pane shows") << false << QStringLiteral("/nowhere/missing.csv");
}

void TestSlotsFrame::withoutATableNothingHappens()
{
    QFETCH(bool, removeTables);
    QFETCH(QString, path);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), gridA));
    // The names are bound by reference, so setting view to null below changes the fixture's own
    // member, not a copy.
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    // Read before the view may be removed. It is compared only in the row that keeps its table.
    const QStringList before = tableText(view);
    if (removeTables) {
        window.activePaneView()->removeTableView(view);
        QVERIFY(!window.activePaneView()->currentTableView());
        // The null marks that there is no table left to compare, and the last block of the test
        // depends on it.
        view = nullptr;
    }
    // The list mixes an edit, an undo, a row removal, a command that can prompt and a clipboard
    // copy. Each has to report false, and the empty window.opened below shows that none of them
    // asked the user anything. The slot name is passed as the message so that a failure tells
    // which one it was.
    for (const char *slot : { "commandLowerCase", "commandUndo", "commandRemoveRows",
                              "commandAppendCellContents", "commandCopyCellsToHtml" })
        QVERIFY2(!harness.invoke(slot, path), slot);
    QVERIFY(window.opened.empty());
    if (view) {
        QCOMPARE(tableText(view), before);
        // A count of 0 also shows that opening the file leaves no undo step, which the exact
        // counts in the other tests build on.
        QCOMPARE(undoCount(view), 0);
    }
}

void TestSlotsFrame::aPathActsOnThatTableAndLeavesTheActivePane_data()
{
    QTest::addColumn<bool>("inactiveTarget");
    QTest::newRow("the path of the table in the inactive pane") << true;
    QTest::newRow("no path: the active table, another pane beside it") << false;
}

void TestSlotsFrame::aPathActsOnThatTableAndLeavesTheActivePane()
{
    QFETCH(bool, inactiveTarget);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TwoPanes panes;
    QVERIFY(openTwoPanes(window, dir, panes));
    // Both tables get the same block selected, so a command that went to the wrong one would find
    // cells to change there.
    selectRanges(panes.b, { block(1, 0, 2, 1) });
    selectRanges(panes.a, { block(1, 0, 2, 1) });
    TableView *target = inactiveTarget ? panes.b : panes.a;
    TableView *other = inactiveTarget ? panes.a : panes.b;
    const QStringList otherBefore = tableText(other);
    QStringList expected = tableText(target);
    // Starts at 1 because the selection leaves out the header. The cell separator has no case, so
    // the whole joined line can be converted: "Alpha|One" becomes "ALPHA|ONE".
    for (int row = 1; row < expected.size(); ++row)
        expected[row] = expected[row].toUpper();
    // An empty path means the active table, which is a.csv in both rows of this test.
    QVERIFY(harness.invoke("commandUpperCase",
                           inactiveTarget ? panes.b->tableModel()->filePath() : QString()));
    QCOMPARE(tableText(target), expected);
    QCOMPARE(tableText(other), otherBefore);
    QCOMPARE(undoCount(target), 1);
    QCOMPARE(undoCount(other), 0);
    // Also once the focus the operation gave up has come back.
    QCoreApplication::processEvents();
    QCOMPARE(window.activePaneView(), panes.first);
    QCOMPARE(window.activeTable(), panes.a);
}

void TestSlotsFrame::aPromptRowMakesTheNamedTableActiveFirst_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    // The inactive table has several cells selected and the active one a single cell: the
    // prompt chosen shows whose selection was tested.
    QTest::newRow("append") << "commandAppendCellContents"
                            << "onAppendCellContentsMultiCellPrompt";
    QTest::newRow("prepend") << "commandPrependCellContents"
                             << "onPrependCellContentsMultiCellPrompt";
    QTest::newRow("split") << "commandSplitSelectedCellsHorizontally"
                           << "onSplitSelectedCellsHorizontallyPrompt";
    QTest::newRow("join") << "commandJoinSelectedCellsHorizontally"
                          << "onJoinSelectedCellsHorizontallyPrompt";
    QTest::newRow("duplicate rows") << "commandDuplicateRowsMultipleTimes"
                                    << "onDuplicateRowsMultipleTimesPrompt";
}

// Unlike a command that acts at once, one that has to prompt moves the active table and pane to
// the one named by the path. The entry in window.opened carries the active table recorded with the
// prompt, so it shows that the switch came before the prompt and not after it.
void TestSlotsFrame::aPromptRowMakesTheNamedTableActiveFirst()
{
    QFETCH(QString, slot);
    QFETCH(QString, prompt);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TwoPanes panes;
    QVERIFY(openTwoPanes(window, dir, panes));
    // Selects "Gamma" and "Three" in the inactive table against only "Alpha" in the active one.
    // Testing the wrong selection would therefore take the single-cell case and give another
    // prompt name.
    selectRanges(panes.b, { block(1, 0, 1, 1) });
    selectRanges(panes.a, { Range(1, 0, 1) });
    QVERIFY(harness.invoke(slot.toLatin1().constData(), panes.b->tableModel()->filePath()));
    QCOMPARE(window.promptNames(), QStringList({ prompt }));
    QCOMPARE(window.opened.front().activeTable, panes.b);
    QCOMPARE(window.activeTable(), panes.b);
    QCOMPARE(window.activePaneView(), panes.second);
}

// The cell goes from "Alpha" to "Typed" by the edit and to "typed" by the command. With two
// separate steps, a single undo returns to "Typed". If the edit were merged into the command's
// step, that undo would lose the user's text as well.
void TestSlotsFrame::anOpenEditIsItsOwnUndoStep()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), gridA));
    auto &[harness, dir, view] = fixture;
    selectRanges(view, { block(1, 0, 2, 1) });
    // Leaves the editor open with the text in it, so the command itself has to commit the edit
    // before it changes any cells.
    QVERIFY(typeIntoCell(view, 1, 0, QStringLiteral("Typed")));
    QVERIFY(harness.invoke("commandLowerCase"));
    QVERIFY(!view->isEditing());
    QCOMPARE(undoCount(view), 2);
    QCOMPARE(view->tableModel()->data(view->tableModel()->index(1, 0)).toString(),
             QStringLiteral("typed"));
    view->undo(false);
    QCOMPARE(view->tableModel()->data(view->tableModel()->index(1, 0)).toString(),
             QStringLiteral("Typed"));
    QCOMPARE(undoCount(view), 1);
}

void TestSlotsFrame::actionAndNameReachTheSameTable_data()
{
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("Upper Case") << "UpperCaseCommand"
                                << QStringList({ "Name|Word", "ALPHA|ONE", "BETA|TWO" });
    QTest::newRow("Remove Row(s)") << "RemoveRowsCommand" << QStringList({ "Name|Word" });
    QTest::newRow("Sort Selected Column - Descending")
        << "SortSelectedColumnDescendingCommand"
        << QStringList({ "Name|Word", "Beta|Two", "Alpha|One" });
}

void TestSlotsFrame::actionAndNameReachTheSameTable()
{
    QFETCH(QString, stableId);
    QFETCH(QStringList, after);
    // Drops the seven letters of "Command" from the end and puts the word in front:
    // "UpperCaseCommand" gives "commandUpperCase". An id without that ending would yield a slot
    // name that doesn't exist.
    const QByteArray slot = "command" + stableId.chopped(7).toLatin1();
    // Each way of starting the command gets a fresh table. On a shared one the second pass would
    // start from text already changed and from an undo count of 1.
    for (const bool throughAction : { true, false }) {
        SlotTable fixture;
        QVERIFY(fixture.open(QStringLiteral("a.csv"), gridA));
        auto &[harness, dir, view] = fixture;
        SlotWindow &window = harness.window();
        // Makes row 0 a header row. The final count of 1 means this setting must not add an undo
        // step of its own.
        view->setNumberOfHeaderRows(1, false);
        selectRanges(view, { block(1, 0, 2, 1) });
        if (throughAction) {
            const Command *command = window.commandTable.findByStableId(stableId);
            // Checks the command before its action, as the lookup may find nothing, and stops the
            // test before either pointer is used.
            QVERIFY(command && command->action);
            command->action->trigger();
        } else {
            QVERIFY(harness.invoke(slot.constData()));
        }
        QCOMPARE(tableText(view), after);
        QCOMPARE(undoCount(view), 1);
    }
}

void TestSlotsFrame::shortcutsInTheShownWindow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("clipboard");
    // Counts include the step from the setup: undo takes it away and leaves 0, copy and an idle
    // redo leave 1, and cut, paste and delete add their own and leave 2.
    QTest::addColumn<int>("undoSteps");
    // Every row starts from "Alpha" cleared by one step, "Beta" selected, "x" on the clipboard.
    QTest::newRow("Ctrl+Z undoes the clearing")
        << "Ctrl+Z" << QStringList({ "Name|Word", "Alpha|One", "Beta|Two" }) << "x" << 0;
    QTest::newRow("Ctrl+Y redoes nothing undone")
        << "Ctrl+Y" << QStringList({ "Name|Word", "|One", "Beta|Two" }) << "x" << 1;
    QTest::newRow("Ctrl+X cuts Beta")
        << "Ctrl+X" << QStringList({ "Name|Word", "|One", "|Two" }) << "Beta" << 2;
    QTest::newRow("Ctrl+C copies Beta")
        << "Ctrl+C" << QStringList({ "Name|Word", "|One", "Beta|Two" }) << "Beta" << 1;
    QTest::newRow("Ctrl+V pastes x")
        << "Ctrl+V" << QStringList({ "Name|Word", "|One", "x|Two" }) << "x" << 2;
    QTest::newRow("Delete clears Beta")
        << "Delete" << QStringList({ "Name|Word", "|One", "|Two" }) << "x" << 2;
}

void TestSlotsFrame::shortcutsInTheShownWindow()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, after);
    QFETCH(QString, clipboard);
    QFETCH(int, undoSteps);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), gridA));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    selectRanges(view, { Range(1, 0, 1) });
    // Called directly rather than by a key, so that Ctrl+Z has one known step to undo.
    view->deleteCells();
    QCOMPARE(undoCount(view), 1);
    selectRanges(view, { Range(2, 0, 1) });
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    view->setFocus();
    // Focus arrives through the event loop, so this waits for it. Keys sent earlier might find
    // another widget in focus.
    QTRY_VERIFY(view->hasFocus());
    QTest::keySequence(&window, QKeySequence(keys));
    // Waits for the text to settle. In the Ctrl+C row the text matches from the start, so there
    // the clipboard is what shows that the command ran.
    QTRY_COMPARE(tableText(view), after);
    // Trimmed so that a line end after the copied cell makes no difference.
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), clipboard);
    QCOMPARE(undoCount(view), undoSteps);
}

void TestSlotsFrame::multiCellSelection_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("multi");
    QTest::newRow("nothing selected") << RangeVector() << false;
    QTest::newRow("one cell") << RangeVector({ Range(1, 1, 1) }) << false;
    // What counts is the number of cells, not the type of range: a row in a table of one column is
    // a single cell.
    QTest::newRow("a row range over one column")
        << RangeVector({ Range(2, 2, 2, RangeType::Row, 1) }) << false;
    QTest::newRow("a block of one row and two columns")
        << RangeVector({ block(0, 0, 0, 1) }) << true;
    // Neither range holds more than one cell, so the answer has to come from all of them together.
    QTest::newRow("two cells") << RangeVector({ Range(0, 0, 1), Range(3, 3, 1) }) << true;
}

void TestSlotsFrame::multiCellSelection()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, multi);
    // The selection goes straight into a model, so no window or file is needed.
    TableModel model(true);
    model.replaceSelection(ranges);
    QCOMPARE(hasMultiCellSelection(&model), multi);
}

void TestSlotsFrame::displayRowToUserRowCountsHiddenRowsAndTheFirstIndex_data()
{
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("userRow");
    QTest::newRow("first index 1") << 1 << std::vector<int>() << 0 << 1;
    // Display row 0 is the first row still visible, which is data row 2 here. Adding the first
    // index of 1 gives 3.
    QTest::newRow("rows 0 and 1 hidden") << 1 << std::vector<int>({ 0, 1 }) << 0 << 3;
    // Hiding row 2 moves display row 2 on to data row 3, and a first index of 0 leaves it at 3.
    QTest::newRow("first index 0") << 0 << std::vector<int>({ 2 }) << 2 << 3;
    // INT_MIN can't be confused with a real row number, as 0 could when the first index is 0.
    QTest::newRow("no such row") << 1 << std::vector<int>() << -1 << INT_MIN;
}

void TestSlotsFrame::displayRowToUserRowCountsHiddenRowsAndTheFirstIndex()
{
    QFETCH(int, firstIndex);
    QFETCH(std::vector<int>, hidden);
    QFETCH(int, row);
    QFETCH(int, userRow);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), "a\n1\n2\n3\n4\n5\n"));
    auto &[harness, dir, view] = fixture;
    view->setFirstRowIndex(firstIndex, false);
    // Set directly in the model's data, as data row numbers in ascending order.
    view->tableModel()->tableData.hiddenRows = hidden;
    QCOMPARE(displayRowToUserRow(view->tableModel(), row), userRow);
}

void TestSlotsFrame::hasCellsToJoin_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("join");
    // In these regions x is the column and y the row, one unit per cell, so this is column 0 over
    // rows 0 to 2. An axis of 1 means horizontally and 2 vertically.
    const QRegion column(QRect(0, 0, 1, 3));
    QTest::newRow("one column, horizontally") << column << 1 << false;
    QTest::newRow("one column, vertically") << column << 2 << true;
    // The cells needn't touch. Sharing a row is enough to join horizontally, while the pair in the
    // next two rows shares neither a row nor a column and can't be joined either way.
    QTest::newRow("A1 and C1") << (QRegion(0, 0, 1, 1) + QRegion(2, 0, 1, 1)) << 1 << true;
    QTest::newRow("different rows and columns")
        << (QRegion(0, 0, 1, 1) + QRegion(2, 3, 1, 1)) << 1 << false;
    QTest::newRow("different rows and columns, vertically")
        << (QRegion(0, 0, 1, 1) + QRegion(2, 3, 1, 1)) << 2 << false;
    QTest::newRow("two cells wide") << QRegion(1, 1, 2, 1) << 1 << true;
    QTest::newRow("one cell") << QRegion(1, 1, 1, 1) << 1 << false;
    QTest::newRow("empty") << QRegion() << 1 << false;
}

void TestSlotsFrame::hasCellsToJoin()
{
    QFETCH(QRegion, region);
    QFETCH(int, axis);
    QFETCH(bool, join);
    QCOMPARE(JoinSelection::hasCellsToJoin(region, axis), join);
}

void TestSlotsFrame::selectedRegionLeavesExcludedRowsOut()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("a.csv"), "a,b,c\n1,2,3\n4,5,6\n7,8,9\n"));
    auto &[harness, dir, view] = fixture;
    // Covers rows 0 to 3 and columns 0 to 2, the whole table of 12 cells, before the exclusions.
    Range range = block(0, 0, 3, 2);
    range.excludedRows = { 1 };
    range.excludedCols = { 1 };
    TableModel *model = view->tableModel();
    model->replaceSelection({ range, block(0, 60, 0, 61) });
    const QRegion region = JoinSelection::selectedRegion(model);
    QRegion expected(QRect(0, 0, 3, 4));
    // Taking out row 1 and column 1 leaves six cells: columns 0 and 2 in rows 0, 2 and 3.
    expected -= QRect(0, 1, 3, 1);
    expected -= QRect(1, 0, 1, 4);
    // The range past the table's columns adds nothing.
    QCOMPARE(region, expected);
}

void TestSlotsFrame::uniqueFilePathFindsTheFirstFreeName_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << QStringList() << ""
                               << "Name.csv";
    // Numbering starts at 2, after a space, and the name without a number counts as the first.
    QTest::newRow("Name.csv present") << QStringList({ "Name.csv" }) << ""
                                      << "Name 2.csv";
    QTest::newRow("Name.csv and Name 2.csv present")
        << QStringList({ "Name.csv", "Name 2.csv" }) << ""
        << "Name 3.csv";
    QTest::newRow("folder written with ./ and a trailing separator")
        << QStringList({ "sub/Name.csv" }) << "sub/./"
        << "sub/Name 2.csv";
}

void TestSlotsFrame::uniqueFilePathFindsTheFirstFreeName()
{
    QFETCH(QStringList, present);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Made for each row, as a file can't be created in a folder that doesn't exist.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const QString &name : present) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Joined as plain text so that "sub/./" reaches the function as written. The result has to
    // come back in clean form, as "sub/Name 2.csv" below the test folder.
    const QString result = uniqueFilePath(dir.path() + QLatin1Char('/') + folder,
                                          QStringLiteral("Name"), QStringLiteral(".csv"));
    QCOMPARE(result, QDir::cleanPath(dir.filePath(expected)));
    QVERIFY(!result.contains(QStringLiteral("/./")));
    QVERIFY(!result.contains(QStringLiteral("//")));
    // The function only picks a name, so nothing may exist at that path afterwards.
    QVERIFY(!QFileInfo::exists(result));
}

// Supplies main(). The moc output is included below because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestSlotsFrame)
#include "tst_slots_frame.moc"
