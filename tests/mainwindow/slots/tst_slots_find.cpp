/*
 * Runs a window's find, filter and column-tool commands and checks the selection, the find bar,
 * the filters and the messages they leave. Commands are reached in three ways, by slot name,
 * through the command's action or by emitting a panel's signal, and the way can matter: a call by
 * name searches the history, while the action searches the typed text. A window subclass records
 * the filter prompts instead of showing them, so tests can go on at once. Small helpers type into
 * the bar and turn a selection into short text for comparing.
 */
#include "slotwindow.h"
#include "texteditor/codeeditor.h"

#include "columntools/columntoolswidget.h"
#include "find/findreplacetextedit.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "launcher/launcher.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using IndexList = std::vector<int>;

namespace {

// The filter dialogues recorded by name with what they were handed, instead of shown.
class FindSlotWindow : public SlotWindow
{
public:
    // Kept in call order, so comparing the whole list also catches a prompt that should not have
    // come.
    QStringList filterPrompts;
    // Written by the prompt for one specific filter; the other prompts leave both fields alone.
    Range editedLocation;
    QString editedPattern;

    bool onAddFilterTypePrompt() override { return record("onAddFilterTypePrompt"); }
    bool onAddFilterPrompt() override { return record("onAddFilterPrompt"); }
    bool onViewEditFiltersPrompt() override { return record("onViewEditFiltersPrompt"); }
    bool onRemoveIndividualFiltersPrompt() override
    {
        return record("onRemoveIndividualFiltersPrompt");
    }
    bool onApplySavedFilterPrompt() override { return record("onApplySavedFilterPrompt"); }
    void onEditSpecificFilterPrompt(const Range &location, const QString &pattern) override
    {
        record("onEditSpecificFilterPrompt");
        editedLocation = location;
        editedPattern = pattern;
    }

private:
    // Returns true so that the overrides can pass it on as a prompt that went well. The override
    // returning void drops the result.
    bool record(const char *name)
    {
        filterPrompts << QString::fromLatin1(name);
        return true;
    }
};

using FindHarness = WindowHarnessOf<FindSlotWindow>;

// One column of words under no header: foo, x, foo, foo, bar; the second column names rows.
const QByteArray words = "foo,r0\nx,r1\nfoo,r2\nfoo,r3\nbar,r4\n";

// Sets the text as typing would, but doesn't itself add it to the find history. Several tests
// depend on that difference.
void typeFind(FindReplaceWidget *bar, const QString &text)
{
    bar->findField()->setPlainText(text);
}

// Writes the ranges as rows in their stored order: "0* 2-3" is one range in row 0 holding the main
// cell and another over rows 2 to 3. Columns are left out, so tests that care about them must
// check them in another way.
QString selectionRows(const TableModel *model)
{
    QStringList rows;
    for (const Range &range : model->selection)
        rows << QString::number(range.startRow)
                + (range.endRow != range.startRow ? QStringLiteral("-%1").arg(range.endRow)
                                                  : QString())
                + (range.hasMainCell ? QStringLiteral("*") : QString());
    return rows.join(QLatin1Char(' '));
}

} // namespace

// Expected rows count from 0 in the words table: foo is in rows 0, 2 and 3, x in row 1 and bar in
// row 4.
class TestSlotsFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ctrlFShowsTheBarWithFocus();
    void findPromptMatchesInSelectionOfSeveralCells_data();
    void findPromptMatchesInSelectionOfSeveralCells();
    void noMatchesMessageGoesWithANewSearch();
    void scriptSearchesHistoryShortcutSearchesTyped();
    void sameTextContinuesChangedTextRestarts();
    void selectAllMatches_data();
    void selectAllMatches();
    void selectAllMatchesOfALongCell();
    void selectAllMatchesSelectsEveryMatchingCell_data();
    void selectAllMatchesSelectsEveryMatchingCell();
    void addNextReplacesThenAdds();
    void allOpenFilesWithoutTableLeavesBarHidden();
    void showAllHiddenGivesTwoStepsRowsFirst();
    void addFilterStateMembers_data();
    void addFilterStateMembers();
    void filterSelectedLineOpensTheEditPrompt_data();
    void filterSelectedLineOpensTheEditPrompt();
    void columnToolsRangeAndClosedTable();
    void secondColumnToolsPopupReplacesTheFirst();
    void newSqlQueryNeedsTheQueryEditor();
    void filterManagerSignalsReachTheirSlots();
    void findBarSignalsReachTheirSlots();
};

void TestSlotsFind::ctrlFShowsTheBarWithFocus()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTable(window, dir, QStringLiteral("words.csv"), words));
    FindReplaceWidget *bar = window.findBar();
    QVERIFY(bar && !bar->isVisible());
    // Sends the real key to the window instead of invoking the slot, so the binding of the
    // shortcut is tested as well.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->mode(), FindReplaceMode::Find);
    QVERIFY(window.contextWord() & (FIND_BAR_CONTEXT | FIND_MODE_CONTEXT));
    // Focus may arrive after the bar is already visible, so it is waited for separately.
    QTRY_COMPARE(QApplication::focusWidget(), bar->findField());
}

void TestSlotsFind::findPromptMatchesInSelectionOfSeveralCells_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<bool>("inSelection");

    // A single cell is where the cursor happens to stand, so it must not confine the search.
    QTest::newRow("find over one cell")
        << "commandFindPrompt" << RangeVector { Range(1, 0, 1) } << false;
    QTest::newRow("find over a block")
        << "commandFindPrompt" << RangeVector { Range(0, 0, 2, 1, 1) } << true;
    QTest::newRow("replace over a block")
        << "commandReplacePrompt" << RangeVector { Range(0, 0, 1, 1, 1) } << true;
    // Only one block the user chose narrows the search.
    QTest::newRow("replace over two ranges")
        << "commandReplacePrompt" << RangeVector { Range(0, 0, 1), Range(3, 1, 1) } << false;
    QTest::newRow("find over a whole column a sort left")
        << "commandFindPrompt" << RangeVector { Range(0, RangeType::Column, 1) } << false;
}

void TestSlotsFind::findPromptMatchesInSelectionOfSeveralCells()
{
    QFETCH(QString, slot);
    QFETCH(RangeVector, selection);
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    // Switched on beforehand, so the rows expecting false prove that the command switches it off,
    // not merely that it leaves it alone.
    window.findBar()->inSelectedCellsButton()->setChecked(true);
    selectRanges(view, selection);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    // QTEST compares with the column of that name in the current data row, so the value needs no
    // fetching first.
    QTEST(window.findBar()->inSelectedCellsButton()->isChecked(), "inSelection");
    // Find and replace may put the focus in different fields, so any child of the bar will do.
    QTRY_VERIFY(window.findBar()->isAncestorOf(QApplication::focusWidget()));
}

void TestSlotsFind::noMatchesMessageGoesWithANewSearch()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandFindPrompt"));
    FindReplaceWidget *bar = window.findBar();
    // The selected cells don't include "bar" in row 4, so a search confined to them has to fail.
    selectRanges(view, { Range(0, 1, 1, 1, 1) });
    bar->inSelectedCellsButton()->setChecked(true);
    typeFind(bar, QStringLiteral("bar"));
    // Uses the command's action because that searches the typed text; a call by name would search
    // the history, which is still empty here.
    QAction *action = window.windowCommands().findByStableId("FindNextMatchCommand")->action;
    QVERIFY(action);
    action->trigger();
    QTRY_VERIFY(bar->message().contains(QLatin1String("No matches")));
    // With the limit lifted, the same text is found in row 4, and the message of the failed search
    // has to go.
    bar->inSelectedCellsButton()->setChecked(false);
    action->trigger();
    QTRY_COMPARE(view->tableModel()->mainCell.startRow, 4);
    QCOMPARE(bar->message(), QString());
}

// The same command has two sources for its text: called by name it reads the newest history entry,
// through its action it reads the bar. Tests that type a text and then invoke by name must keep
// this in mind.
void TestSlotsFind::scriptSearchesHistoryShortcutSearchesTyped()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandFindPrompt"));
    FindReplaceWidget *bar = window.findBar();
    typeFind(bar, QStringLiteral("bar"));
    // Nothing was searched yet, so a script finds the empty newest entry, not the typed text.
    QVERIFY(harness.invoke("commandFindNextMatch"));
    // The call returns true although the text is empty; the main cell stays in row 0.
    QCOMPARE(window.lastFindText, QString());
    QCOMPARE(view->tableModel()->mainCell.startRow, 0);
    QAction *action = window.windowCommands().findByStableId("FindNextMatchCommand")->action;
    QVERIFY(action && action->isEnabled());
    // The action searches the typed "bar", stores it as the last text and lands in row 4.
    action->trigger();
    QCOMPARE(window.lastFindText, QStringLiteral("bar"));
    QCOMPARE(view->tableModel()->mainCell.startRow, 4);
}

void TestSlotsFind::sameTextContinuesChangedTextRestarts()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandFindPrompt"));
    FindReplaceWidget *bar = window.findBar();
    QAction *action = window.windowCommands().findByStableId("FindNextMatchCommand")->action;
    QVERIFY(action);
    // Starts on x in row 1. The first search for foo gives row 2, the second goes on to row 3. The
    // text "r3" stands beside the main cell in that same row, so the row doesn't change and the
    // result reads "2 3 3".
    view->moveSelection(1, 0);
    typeFind(bar, QStringLiteral("foo"));
    QStringList rows;
    action->trigger();
    rows << QString::number(view->tableModel()->mainCell.startRow);
    action->trigger();
    rows << QString::number(view->tableModel()->mainCell.startRow);
    // A new text searches from the main cell itself.
    typeFind(bar, QStringLiteral("r3"));
    action->trigger();
    rows << QString::number(view->tableModel()->mainCell.startRow);
    QCOMPARE(rows.join(QLatin1Char(' ')), QStringLiteral("2 3 3"));
}

void TestSlotsFind::selectAllMatches_data()
{
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("selection");

    // The typed "bar" is ignored because the bar is hidden; the main cell's foo is searched
    // instead. Its rows 0, 2 and 3 become two ranges, as the neighbours 2 and 3 join. Qt Test
    // turns the plain literals into QString for these columns.
    QTest::newRow("bar hidden takes the main cell's text") << false << "bar" << true << "0* 2-3";
    QTest::newRow("bar shown takes the typed text") << true << "bar" << true << "4*";
    // A failed search returns false and must leave the selection where it was, in row 0.
    QTest::newRow("no match keeps the selection") << true << "zzz" << false << "0*";
}

void TestSlotsFind::selectAllMatches()
{
    QFETCH(bool, barShown);
    QFETCH(QString, typed);
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    FindReplaceWidget *bar = window.findBar();
    if (barShown)
        QVERIFY(harness.invoke("commandFindPrompt"));
    typeFind(bar, typed);
    view->moveSelection(0, 0);
    QTEST(harness.invoke("commandSelectAllMatches"), "result");
    QTEST(selectionRows(view->tableModel()), "selection");
    // Selecting the matches must neither open a hidden bar nor close a shown one.
    QCOMPARE(bar->isVisible(), barShown);
    // The text taken from the cell becomes the newest history entry, so later searches by name
    // continue with foo.
    if (!barShown)
        QCOMPARE(bar->findHistory().value(0), QStringLiteral("foo"));
}

void TestSlotsFind::selectAllMatchesOfALongCell()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    // Longer than the grid paints, so only the whole text finds the cell itself.
    const QByteArray longText(5000, 'w');
    // Rows 0 and 2 hold the long text and row 1 a short one between them, so the two matches can't
    // join: "0* 2".
    TableView *view = openTable(window, dir, QStringLiteral("long.csv"),
                                longText + ",a\nshort,b\n" + longText + ",c\n");
    QVERIFY(view);
    view->moveSelection(0, 0);
    QVERIFY(harness.invoke("commandSelectAllMatches"));
    QCOMPARE(selectionRows(view->tableModel()), QStringLiteral("0* 2"));
    // The history must hold all 5000 characters, since a shortened entry would be a different
    // search.
    QCOMPARE(window.findBar()->findHistory().value(0).size(), 5000);
}

// The number is how many rectangles the matches must form. Runs in neighbouring rows join when
// they cover the same columns; three runs shifted by one column each stay three.
void TestSlotsFind::selectAllMatchesSelectsEveryMatchingCell_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("ranges");
    QTest::newRow("scattered cells") << QByteArray("m,-,m\n-,-,-\nm,-,-\n") << 3;
    QTest::newRow("a run in a row") << QByteArray("-,-,-\n-,m,m\n-,-,-\n") << 1;
    QTest::newRow("a block") << QByteArray("-,-,-\nm,m,-\nm,m,-\nm,m,-\n") << 1;
    QTest::newRow("runs that do not line up") << QByteArray("m,m,-,-\n-,m,m,-\n-,-,m,m\n") << 3;
    // The left block covers two rows and the right one three. They are told apart by their
    // columns, so the extra row doesn't split the right block.
    QTest::newRow("two blocks side by side, one taller")
        << QByteArray("m,-,m,m\nm,-,m,m\n-,-,m,m\n") << 2;
    // The top run is three cells wide and the two below it are two wide, so the top row stays a
    // range of its own.
    QTest::newRow("a block under a wider run") << QByteArray("m,m,m\nm,m,-\nm,m,-\n") << 2;
    QTest::newRow("every cell") << QByteArray("m,m\nm,m\nm,m\n") << 1;
}

// The matches become rectangles, not one range per cell: the selected cells are the matching
// ones, each once, and the main cell is the first match.
void TestSlotsFind::selectAllMatchesSelectsEveryMatchingCell()
{
    QFETCH(QByteArray, table);
    QFETCH(int, ranges);
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("cells.csv"), table);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandFindPrompt"));
    typeFind(window.findBar(), QStringLiteral("m"));
    // The cell at the top left isn't a match in some tables, so there the main cell has to move to
    // the first match.
    view->moveSelection(0, 0);
    QVERIFY(harness.invoke("commandSelectAllMatches"));
    const TableModel *model = view->tableModel();
    QCOMPARE(int(model->selection.size()), ranges);
    QString expected;
    QString selected;
    // A column of -1 means that no match has been seen yet. The point holds the column as x and
    // the row as y.
    QPoint firstMatch(-1, -1);
    // Trimming removes the last line break, which would otherwise give an extra empty line after
    // the split.
    const QList<QByteArray> lines = table.trimmed().split('\n');
    for (int r = 0; r < lines.size(); ++r) {
        const QList<QByteArray> cells = lines[r].split(',');
        for (int c = 0; c < cells.size(); ++c) {
            const bool match = cells[c] == "m";
            if (match && firstMatch.x() < 0)
                firstMatch = QPoint(c, r);
            // Both strings draw the table with "/" after each row, so a failure shows the whole
            // pattern. The scattered cells give "m-m/---/m--/".
            expected += match ? u'm' : u'-';
            selected += model->isCellSelected(r, c) ? u'm' : u'-';
        }
        expected += u'/';
        selected += u'/';
    }
    QCOMPARE(selected, expected);
    QCOMPARE(QPoint(model->mainCell.startCol, model->mainCell.startRow), firstMatch);
}

void TestSlotsFind::addNextReplacesThenAdds()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandFindPrompt"));
    typeFind(window.findBar(), QStringLiteral("foo"));
    view->moveSelection(1, 0);
    // The main cell is on x in row 1, which doesn't match, so the first call moves the selection
    // to the foo in row 2 and drops row 1.
    QVERIFY(harness.invoke("commandAddNextMatchToSelection"));
    QCOMPARE(selectionRows(view->tableModel()), QStringLiteral("2*"));
    // Now the selection is a match itself, so row 3 is added to it and takes over the main cell.
    QVERIFY(harness.invoke("commandAddNextMatchToSelection"));
    QCOMPARE(view->tableModel()->mainCell.startRow, 3);
    QVERIFY(view->tableModel()->checkIsSelected(Range(2, 0, 1)));
    QVERIFY(view->tableModel()->checkIsSelected(Range(3, 0, 1)));
    typeFind(window.findBar(), QStringLiteral("zzz"));
    QVERIFY(!harness.invoke("commandAddNextMatchToSelection"));
}

void TestSlotsFind::allOpenFilesWithoutTableLeavesBarHidden()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    // A new window may hold a placeholder table, which has to be closed to reach the state without
    // any table.
    if (TableView *placeholder = window.activeTable())
        QVERIFY(window.closeFile(placeholder, true));
    // Either outcome counts as having no table: the pane has gone, or it is there and empty.
    QVERIFY(!window.activePaneView() || !window.activePaneView()->currentTableView());
    QVERIFY(!harness.invoke("commandFindReplaceInAllOpenFiles"));
    QVERIFY(!window.findBar()->isVisible());
    QVERIFY(!(window.contextWord() & FIND_BAR_CONTEXT));

    QTemporaryDir dir;
    QVERIFY(openTable(window, dir, QStringLiteral("words.csv"), words));
    // Switched on beforehand to show that the command clears it; a search over all open files
    // can't be confined to one table's selection.
    window.findBar()->inSelectedCellsButton()->setChecked(true);
    QVERIFY(harness.invoke("commandFindReplaceInAllOpenFiles"));
    QVERIFY(window.findBar()->isVisible());
    QCOMPARE(window.findBar()->mode(), FindReplaceMode::AllOpenFiles);
    // The mask 0xE00 covers three bits, and comparing with the same value demands all of them. A
    // mere test for non-zero would pass with one bit set.
    QCOMPARE(window.contextWord() & 0xE00, Context(0xE00));
    QVERIFY(!window.findBar()->inSelectedCellsButton()->isChecked());
}

// The command shows the rows first and the columns second, as two undo steps. Undo runs backwards,
// so the first one hides column 1 again and the second hides rows 1 and 3.
void TestSlotsFind::showAllHiddenGivesTwoStepsRowsFirst()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    TableModel *model = view->tableModel();
    model->setHiddenRows({ 1, 3 }, true);
    model->setHiddenCols({ 1 }, true);
    QVERIFY(harness.invoke("commandShowAllHidden"));
    QCOMPARE(model->hiddenRows, IndexList());
    QCOMPARE(model->hiddenCols, IndexList());
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenCols, IndexList({ 1 }));
    QCOMPARE(model->hiddenRows, IndexList());
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenRows, IndexList({ 1, 3 }));
}

// The test sets regex mode, the saved-filter flag and a pending pattern beforehand; the last two
// columns tell what of that survives the command. An empty prompt name means that the command must
// open no dialogue.
void TestSlotsFind::addFilterStateMembers_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("regexMode");
    QTest::addColumn<bool>("pendingKept");

    QTest::newRow("add filter resets everything") << "commandAddFilter"
                                                  << "onAddFilterTypePrompt" << false << false;
    // This one goes straight to the pattern prompt, without asking for the type first.
    QTest::newRow("regular expressions skip the type and keep the pending filter")
        << "commandAddFilterWithRegularExpressions"
        << "onAddFilterPrompt" << true << true;
    QTest::newRow("selected cell contents reset the regex mode only")
        << "commandFilterSelectedColumnsWithSelectedCellContents"
        << "" << false << true;
    QTest::newRow("rows with selected cell contents too")
        << "commandFilterSelectedRowsWithSelectedCellContents"
        << "" << false << true;
    QTest::newRow("view and edit with no filter lists them")
        << "commandViewEditFilters"
        << "onViewEditFiltersPrompt" << true << true;
    QTest::newRow("remove individual filters") << "commandRemoveIndividualFilters"
                                               << "onRemoveIndividualFiltersPrompt" << true << true;
    QTest::newRow("apply saved filter") << "commandApplySavedFilter"
                                        << "onApplySavedFilterPrompt" << true << true;
}

void TestSlotsFind::addFilterStateMembers()
{
    QFETCH(QString, slot);
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTable(window, dir, QStringLiteral("words.csv"), words));
    // Set to the opposite of their reset values, so a reset can be told from a member that was
    // never touched.
    window.filterRegexMode = true;
    window.addingSavedFilter = true;
    window.pendingSavedFilter.pattern = QStringLiteral("kept");
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QFETCH(QString, prompt);
    // Joining turns an empty list into an empty string, which fits the rows without a prompt.
    QCOMPARE(window.filterPrompts.join(QLatin1Char(' ')), prompt);
    QTEST(window.filterRegexMode, "regexMode");
    QFETCH(bool, pendingKept);
    QCOMPARE(window.addingSavedFilter, pendingKept);
    QCOMPARE(window.pendingSavedFilter.pattern, pendingKept ? QStringLiteral("kept") : QString());
}

// The index is that of the main cell, which the test puts in row 2, column 1: column commands must
// hand over 1 and row commands 2.
void TestSlotsFind::filterSelectedLineOpensTheEditPrompt_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("regexMode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("column with its filter")
        << "commandFilterSelectedColumn" << false << int(RangeType::Column) << 1 << "r2";
    // Column 1 has the filter "r2", yet the regular-expression command hands over a bare "#" and
    // not that pattern.
    QTest::newRow("column with regular expressions starts with #")
        << "commandFilterSelectedColumnWithRegularExpressions" << true << int(RangeType::Column)
        << 1 << "#";
    QTest::newRow("row without a filter")
        << "commandFilterSelectedRow" << false << int(RangeType::Row) << 2 << "";
    QTest::newRow("row with regular expressions")
        << "commandFilterSelectedRowWithRegularExpressions" << true << int(RangeType::Row) << 2
        << "#";
}

void TestSlotsFind::filterSelectedLineOpensTheEditPrompt()
{
    QFETCH(QString, slot);
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    FilterData filter;
    filter.location = Range(1, RangeType::Column, 1);
    filter.pattern = QStringLiteral("r2");
    view->includeFilter(filter);
    // The filter may be applied in the background, so the selection is moved after that has ended.
    QTRY_VERIFY(!view->isBusy());
    // The row keeps its number under the filter: it is still addressed as 2, and the row commands
    // report 2.
    view->moveSelection(2, 1);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(window.filterPrompts, QStringList { QStringLiteral("onEditSpecificFilterPrompt") });
    QTEST(window.filterRegexMode, "regexMode");
    QTEST(int(window.editedLocation.type), "type");
    // Which index counts depends on the kind of line: the start row for a row, the start column
    // for a column.
    QTEST(window.editedLocation.type == RangeType::Row ? window.editedLocation.startRow
                                                       : window.editedLocation.startCol,
          "index");
    QTEST(window.editedPattern, "pattern");
}

void TestSlotsFind::columnToolsRangeAndClosedTable()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    const int count = view->tableModel()->getVisibleColCount();
    // Columns run from 0 to count - 1, so count itself is the first one refused; a negative column
    // and a null view are refused as well.
    QVERIFY(!window.showColumnToolsForColumn(view, count, false));
    QVERIFY(!window.showColumnToolsForColumn(view, -1, false));
    QVERIFY(!window.showColumnToolsForColumn(nullptr, 0, false));
    // True here means accepted, not shown: the popup comes in a later step of the event loop,
    // which leaves room to close the table in between.
    QVERIFY(window.showColumnToolsForColumn(view, count - 1, false));
    QVERIFY(window.closeFile(view, true));
    // The scheduled step finds the table gone and shows nothing.
    QTest::qWait(0);
    // Pending events are run to the end, so a popup that was wrongly created would be there by
    // now.
    QCoreApplication::processEvents();
    QVERIFY(!window.currentColumnTools());

    // The counterpart: with its table still open, the scheduled step does show the popup.
    TableView *other = openTable(window, dir, QStringLiteral("again.csv"), words);
    QVERIFY(other);
    other->moveSelection(0, 1);
    QVERIFY(harness.invoke("commandQuickFilterOnSelectedColumn"));
    QTRY_VERIFY(window.currentColumnTools());
    QVERIFY(window.currentColumnTools()->isVisible());
}

void TestSlotsFind::secondColumnToolsPopupReplacesTheFirst()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(window.showColumnToolsForColumn(view, 0, false));
    QTRY_VERIFY(window.currentColumnTools());
    // Guarded because the first popup may be deleted when the second replaces it.
    QPointer<ColumnToolsWidget> first = window.currentColumnTools();
    QVERIFY(window.showColumnToolsForColumn(view, 1, false));
    QTRY_VERIFY(window.currentColumnTools() != first.data());
    ColumnToolsWidget *second = window.currentColumnTools();
    // The wait above would also end if there were no current popup at all, so a real one is
    // demanded here.
    QVERIFY(second);
    QVERIFY(!first || !first->isVisible());
    // Deleting the old popup late must not clear the window's pointer to the new one. If it has
    // already gone, this deletes null, which does nothing.
    delete first.data();
    QCOMPARE(window.currentColumnTools(), second);
}

void TestSlotsFind::newSqlQueryNeedsTheQueryEditor()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTable(window, dir, QStringLiteral("words.csv"), words));
    TextEditorPanelWidget *panel = window.textEditorPanel;
    QVERIFY(panel && panel->sqlQueryEditor());
    panel->sqlQueryEditor()->codeEditor()->setPlainText(QStringLiteral("SELECT 1"));
    QVERIFY(harness.invoke("commandNewSqlQuery"));
    // QCOMPARE needs the same type on both sides, hence the size_t.
    QCOMPARE(panel->sqlQueryEditor()->queryTabs().size(), size_t(2));
    QCOMPARE(panel->sqlQueryEditor()->currentTabIndex(), 1);
    // Takes the panel away for a moment to reach the branch without a query editor. The pointer is
    // put back below, before the window is torn down.
    window.textEditorPanel = nullptr;
    QVERIFY(!harness.invoke("commandNewSqlQuery"));
    window.textEditorPanel = panel;
}

void TestSlotsFind::filterManagerSignalsReachTheirSlots()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    UtilitiesPanelWidget *panel = window.utilitiesPanel;
    QVERIFY(panel);
    TableModel *model = view->tableModel();

    // Row 4 holds "bar", the text the filter is made from.
    view->moveSelection(4, 0);
    // Switched on so that the slot's reset can be seen below.
    window.filterRegexMode = true;
    Q_EMIT panel->filterSelectedColumnsSignal();
    QTRY_COMPARE(model->getFilters().size(), std::size_t(1));
    QVERIFY(!window.filterRegexMode);
    Q_EMIT panel->refreshFiltersSignal();
    QTRY_VERIFY(!view->isBusy());
    // Refreshing must apply the existing filter again, without adding a second one or dropping it.
    QCOMPARE(model->getFilters().size(), std::size_t(1));
    Q_EMIT panel->removeAllFiltersSignal();
    QTRY_VERIFY(model->getFilters().empty());

    Q_EMIT panel->addFilterSignal();
    // The list holds this one name, so the filter signals emitted before it raised no prompt.
    QCOMPARE(window.filterPrompts, QStringList { QStringLiteral("onAddFilterTypePrompt") });

    model->setHiddenRows({ 2 }, true);
    Q_EMIT panel->showAllHiddenSignal();
    // Compared without waiting: the rows are shown by the time the signal has returned.
    QCOMPARE(model->hiddenRows, IndexList());

    Q_EMIT panel->addHiddenRangeSignal();
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Rows/Columns to Hide:"));
}

void TestSlotsFind::findBarSignalsReachTheirSlots()
{
    FindHarness harness;
    QVERIFY(harness.ready());
    FindSlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTable(window, dir, QStringLiteral("words.csv"), words);
    QVERIFY(view);
    QVERIFY(harness.invoke("commandReplacePrompt"));
    FindReplaceWidget *bar = window.findBar();
    QCOMPARE(bar->mode(), FindReplaceMode::Replace);
    // Two bits are covered by 0xA00, and the comparison demands both.
    QCOMPARE(window.contextWord() & 0xA00, Context(0xA00));
    TableModel *model = view->tableModel();
    // The signals below carry an empty query, so the slots must get their words elsewhere. Filling
    // the fields and the history alike makes sure that both sources hold the same text.
    const auto press = [bar](const QString &find, const QString &replace) {
        bar->findField()->setPlainText(find);
        bar->replaceField()->setPlainText(replace);
        bar->addFindTextToHistory();
        bar->addReplaceTextToHistory();
    };
    view->moveSelection(1, 0);
    press(QStringLiteral("foo"), QStringLiteral("baz"));
    // From row 1 the next foo is in row 2. The search backwards from there passes x in row 1 and
    // ends in row 0.
    Q_EMIT bar->findNextMatchButtonClickedSignal(FindReplaceQuery());
    QCOMPARE(model->mainCell.startRow, 2);
    QCOMPARE(window.lastFindText, QStringLiteral("foo"));
    Q_EMIT bar->findPrevMatchClickedSignal(FindReplaceQuery());
    QCOMPARE(model->mainCell.startRow, 0);

    Q_EMIT bar->findAllButtonClickedSignal(FindReplaceQuery());
    QTRY_VERIFY(window.findResults()->isVisible());

    Q_EMIT bar->replaceNextMatchButtonClickedSignal(FindReplaceQuery());
    QCOMPARE(window.lastReplaceQuery.replaceText, QStringLiteral("baz"));
    Q_EMIT bar->replacePrevButtonClickedSignal(FindReplaceQuery());
    Q_EMIT bar->replaceAllButtonClickedSignal(FindReplaceQuery());
    // Replacing may go on after the signal has returned, so the cells are read once the view is
    // idle.
    QTRY_VERIFY(!view->isBusy());
    QCOMPARE(tableText(view).filter(QStringLiteral("foo")), QStringList());
    // The three foo cells have all become baz, whichever of the three replace signals changed
    // which of them.
    QCOMPARE(tableText(view).filter(QStringLiteral("baz")).size(), 3);

    press(QStringLiteral("nothing here"), QString());
    Q_EMIT bar->findAllButtonClickedSignal(FindReplaceQuery());
    // A search without matches hides the list of the earlier one, so old results don't stand under
    // a new text, and the message names what was searched.
    QVERIFY(!window.findResults()->isVisible());
    QVERIFY(bar->message().contains(QLatin1String("nothing here")));
}

QTEST_MAIN(TestSlotsFind)
#include "tst_slots_find.moc"
