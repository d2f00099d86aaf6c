/*
 * Carries out compare-and-reconcile actions on the tables of a main window and checks their rows,
 * columns, undo indexes and the log of changes. Most tests start with openSources, which writes
 * two CSV files, opens them through the comparison window's pickers and waits for a first
 * comparison by key. They then call the main window's handlers directly, or click the buttons, and
 * read the tables back. A change adds one step to its table's undo history and one entry to the
 * shared log, and a new comparison follows, so tests wait for it before relying on results.
 * Cleanup destroys the window before the directory holding its files.
 */
#include "columntools/columnpickerwidget.h"
#include "columntools/comparecolumnswindow.h"
#include "fileops/mergefileswindow.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <optional>

// The comparison window's requests carried out on the window's tables, and its undo log.
class TestMainWindowCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addCellsAppendsRowsAsOneStep();
    void mergeColumnsToB_data();
    void mergeColumnsToB();
    void mergeMatchedRows_data();
    void mergeMatchedRows();
    void caseAndTrimOptions_data();
    void caseAndTrimOptions();
    void headerRowsAreNeverRemoved();
    void selectCellsSelectsTheMatches();
    void undoLastChangeAcrossTwoTables();
    void manualEditIsUndoneLikeAnAction();
    void undoAllChangesReturnsToTheBaseIndexes();
    void sameTableOnBothSidesLogsEachStepOnce();
    void secondRequestRaisesTheOpenWindow();
    void actionsAfterACancelChangeNothing();
    void closingASourceAsksFirst_data();
    void closingASourceAsksFirst();
    void pickersFindTheOpenTables();
    void toolWindowsTakeTheWindowsSettings_data();
    void toolWindowsTakeTheWindowsSettings();

private:
    // A window with A (key,name,size; k1..k10) and B (k6..k15) open and compared by key.
    void openSources(const QByteArray &headerB = "key,name", bool sameTable = false);
    QString cell(TableView *view, int row, int col) const;
    // The number of steps currently applied. A handler that changes a table in one step raises it
    // by exactly 1, and undoing lowers it again.
    int undoIndex(TableView *view) const { return view->undoHistory()->index(); }
    void chooseColumns(int columnA, int columnB);
    // The window compares again after every change of a source table.
    void waitForResult();

    // Rebuilt for each test, so files and preferences do not carry over. Declared before the
    // window, so it also outlives it when the members are destroyed.
    std::optional<PreferenceRoot> root;
    std::unique_ptr<MainWindow> window;
    // This pointer and the two below are borrowed and set by openSources. A test that does not
    // call it must not use them. With sameTable, a and b point to the same view.
    CompareColumnsWindow *compare = nullptr;
    TableView *a = nullptr;
    TableView *b = nullptr;
};

void TestMainWindowCompare::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowCompare::cleanup()
{
    // Turns scripted message box answers off again, including after a test that failed halfway.
    MsgBox::disableTestSeam();
    // The window's tables have their files under the root, so the window has to go first.
    window.reset();
    root.reset();
}

void TestMainWindowCompare::openSources(const QByteArray &headerB, bool sameTable)
{
    // Of the keys, k1 to k5 are only in A, k6 to k10 in both and k11 to k15 only in B. Row 0 is
    // the header, so key kN is at row N in A and at row N - 5 in B: k8 is row 8 in A and row 3 in
    // B.
    QByteArray rowsA = "key,name,size\n";
    for (int i = 1; i <= 10; ++i)
        rowsA += "k" + QByteArray::number(i) + ",Name" + QByteArray::number(i) + ",S"
            + QByteArray::number(i) + "\n";
    // A test can rename B's second column here, so that it no longer matches A's name column.
    QByteArray rowsB = headerB + "\n";
    for (int i = 6; i <= 15; ++i)
        rowsB += "k" + QByteArray::number(i) + ",b" + QByteArray::number(i) + "\n";
    const QString pathA = root->root() + QStringLiteral("/a.csv");
    const QString pathB = root->root() + QStringLiteral("/b.csv");
    QVERIFY(writeFile(pathA, rowsA));
    QVERIFY(writeFile(pathB, rowsB));
    window = std::make_unique<MainWindow>();
    // The unique_ptr owns the window. If closing also deleted it, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->openCompareColumnsWindow();
    compare = window->currentCompareColumnsWindow();
    QVERIFY(compare);
    // Setting a source file also opens it as a table in the main window, which is why both views
    // can be looked up right afterwards.
    compare->picker(true)->setSourceFile(pathA);
    compare->picker(false)->setSourceFile(sameTable ? pathA : pathB);
    a = window->findTableViewByFilePath(pathA);
    b = window->findTableViewByFilePath(sameTable ? pathA : pathB);
    QVERIFY(a && b);
    // Rows arrive asynchronously, so this waits for the header and ten data rows. Acting earlier
    // would work on a partly loaded table.
    QTRY_COMPARE(a->tableModel()->getVisibleRowCount(), 11);
    QTRY_COMPARE(b->tableModel()->getVisibleRowCount(), 11);
    // Columns can be chosen once the picker is attached to the loaded model.
    QTRY_COMPARE(compare->picker(false)->attachedModel(), b->tableModel());
    chooseColumns(0, 0);
}

// A row in a picker's list stands for a table column, so 0, 0 compares by key and 0, 1 compares
// A's keys with B's names.
void TestMainWindowCompare::chooseColumns(int columnA, int columnB)
{
    compare->picker(true)->columns()->selectRow(columnA);
    compare->picker(false)->columns()->selectRow(columnB);
    waitForResult();
}

void TestMainWindowCompare::waitForResult()
{
    QTRY_VERIFY(!compare->isComparing());
    // An idle window is not enough: after a cancel nothing is running either. Enabled actions show
    // that the result belongs to the current sources.
    QVERIFY(compare->actionButtons().first()->isEnabled());
}

QString TestMainWindowCompare::cell(TableView *view, int row, int col) const
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

void TestMainWindowCompare::addCellsAppendsRowsAsOneStep()
{
    openSources();
    QCOMPARE(compare->shownResult().aOnly, (QStringList { "k1", "k2", "k3", "k4", "k5" }));
    const int before = undoIndex(b);
    // The first argument names the table that receives the rows, false being B. The last two turn
    // off merging of other columns and adding of missing ones.
    window->onCompareColumnsAddValues(false, { "k1", "k2", "k3" }, false, false);
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 14);
    QCOMPARE(cell(b, 11, 0), QStringLiteral("k1"));
    QCOMPARE(cell(b, 13, 0), QStringLiteral("k3"));
    // Only the key column: names come with merging.
    QCOMPARE(cell(b, 11, 1), QString());
    // Three rows were appended, yet they form a single undo step.
    QCOMPARE(undoIndex(b), before + 1);
    QCOMPARE(window->activeTable(), b);
    QCOMPARE(window->compareColumnsChangeLog(), (std::vector<TableView *> { b }));
    // The window compared again: k1..k3 are in both now.
    waitForResult();
    QCOMPARE(compare->shownResult().aOnly, (QStringList { "k4", "k5" }));
    QVERIFY(compare->undoLastChangeButton()->isEnabled());
    // Undone on the table itself and not through the comparison window. The log has to drop its
    // entry all the same.
    b->undo();
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QVERIFY(window->compareColumnsChangeLog().empty());
}

void TestMainWindowCompare::mergeColumnsToB_data()
{
    QTest::addColumn<bool>("addMissing");
    // B starts with two columns. A's size column is the one it lacks, so adding missing columns
    // gives 3.
    QTest::addColumn<int>("columns");
    QTest::newRow("add missing columns") << true << 3;
    QTest::newRow("matching names only") << false << 2;
}

void TestMainWindowCompare::mergeColumnsToB()
{
    QFETCH(bool, addMissing);
    QFETCH(int, columns);
    openSources();
    const int before = undoIndex(b);
    // B has 11 rows, so k2 lands at row 11 and k4 at row 12, with A's names filled in because
    // merging is on.
    window->onCompareColumnsAddValues(false, { "k2", "k4" }, true, addMissing);
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 13);
    QCOMPARE(b->tableModel()->getVisibleColCount(), columns);
    QCOMPARE(cell(b, 11, 0), QStringLiteral("k2"));
    QCOMPARE(cell(b, 12, 1), QStringLiteral("Name4"));
    if (addMissing) {
        QCOMPARE(cell(b, 0, 2), QStringLiteral("size"));
        QCOMPARE(cell(b, 11, 2), QStringLiteral("S2"));
        // Row 5 is k10, which was in B already. Adding values fills the new column for the
        // appended rows and leaves existing rows empty there.
        QCOMPARE(cell(b, 5, 2), QString());
    }
    QCOMPARE(undoIndex(b), before + 1);
    // Rows, cells and the added column were one step, so one undo must remove them all.
    b->undo();
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QCOMPARE(b->tableModel()->getVisibleColCount(), 2);
}

void TestMainWindowCompare::mergeMatchedRows_data()
{
    QTest::addColumn<QByteArray>("headerB");
    QTest::addColumn<bool>("addMissing");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<int>("columns");
    QTest::newRow("matching name") << QByteArray("key,name") << false << "Name7" << 2;
    // A's name column finds no partner in B, so there is nothing to copy and b7 stays.
    QTest::newRow("no matching name") << QByteArray("key,label") << false << "b7" << 2;
    // Both name and size are missing from B, so it grows from 2 to 4 columns while its label
    // column keeps b7.
    QTest::newRow("no match, add missing") << QByteArray("key,label") << true << "b7" << 4;
}

void TestMainWindowCompare::mergeMatchedRows()
{
    QFETCH(QByteArray, headerB);
    QFETCH(bool, addMissing);
    QFETCH(QString, merged);
    QFETCH(int, columns);
    openSources(headerB);
    // With A active beforehand, the check below can tell whether the merge switched to B.
    window->setActiveTable(a);
    const int before = undoIndex(b);
    // Here true names the side the cells come from: A's values go into B. When adding values, the
    // first argument names the receiving side instead.
    window->onCompareColumnsMergeColumns(true, { "k7", "k9" }, addMissing);
    // No rows are added; matched rows take A's cells in the mapped columns.
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QCOMPARE(b->tableModel()->getVisibleColCount(), columns);
    // Row 2 of B is k7, which was requested. Row 3 is k8, matched in both tables but not
    // requested, so it must keep its own name.
    QCOMPARE(cell(b, 2, 1), merged);
    QCOMPARE(cell(b, 3, 1), QStringLiteral("b8"));
    // False just for the row with no matching name and no added columns. That case must not push
    // an empty undo step.
    const bool changed = merged != QLatin1String("b7") || addMissing;
    QCOMPARE(undoIndex(b), before + (changed ? 1 : 0));
    // Nothing to merge leaves even the active table as it was.
    QCOMPARE(window->activeTable(), changed ? b : a);
    // The added columns follow B's own in A's order: key, label, name, size. Row 2 is k7, hence S7
    // in column 3.
    if (addMissing) {
        QCOMPARE(cell(b, 0, 2), QStringLiteral("name"));
        QCOMPARE(cell(b, 2, 3), QStringLiteral("S7"));
    }
    if (changed) {
        b->undo();
        QCOMPARE(cell(b, 2, 1), QStringLiteral("b7"));
        QCOMPARE(b->tableModel()->getVisibleColCount(), 2);
    }
}

void TestMainWindowCompare::caseAndTrimOptions_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("trim");
    // Rows left in B after removing \" K7\": 10 if it matches k7, 11 if the capital or the leading
    // space prevents that.
    QTest::addColumn<int>("rows");
    QTest::newRow("folded and trimmed") << false << true << 10;
    QTest::newRow("case sensitive") << true << true << 11;
    QTest::newRow("untrimmed") << false << false << 11;
}

void TestMainWindowCompare::caseAndTrimOptions()
{
    QFETCH(bool, caseSensitive);
    QFETCH(bool, trim);
    QFETCH(int, rows);
    openSources();
    // Folding case and trimming are the defaults, so a switch is touched only where the row
    // differs from them.
    if (caseSensitive)
        compare->caseSensitiveSwitch()->switchButton->setChecked(true);
    if (!trim)
        compare->trimWhitespaceSwitch()->switchButton->setChecked(false);
    waitForResult();
    // Confirms that the changed switches reached a finished comparison before the removal is
    // tried.
    QCOMPARE(compare->lastRunConfig().caseSensitive, caseSensitive);
    QCOMPARE(compare->lastRunConfig().trimWhitespace, trim);
    window->onCompareColumnsRemoveRows(false, { " K7" });
    QCOMPARE(b->tableModel()->getVisibleRowCount(), rows);
}

void TestMainWindowCompare::headerRowsAreNeverRemoved()
{
    openSources();
    // The text key occurs in the header cell alone. Removing k1 and k3 takes 11 rows to 9, and the
    // header stays although it was named.
    window->onCompareColumnsRemoveRows(true, { "key", "k1", "k3" });
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 9);
    QCOMPARE(cell(a, 0, 0), QStringLiteral("key"));
    QCOMPARE(cell(a, 1, 0), QStringLiteral("k2"));
    // A header count of 0 makes the first row data.
    waitForResult();
    compare->picker(true)->headerRowsBox()->setValue(0);
    // The column list is rebuilt under its new names.
    chooseColumns(0, 0);
    QCOMPARE(compare->lastRunConfig().sourceA.headerRows, 0);
    // Row 0 now counts as data, so the same request removes it and leaves 8 rows.
    window->onCompareColumnsRemoveRows(true, { "key" });
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 8);
}

void TestMainWindowCompare::selectCellsSelectsTheMatches()
{
    openSources();
    const int before = undoIndex(b);
    window->onCompareColumnsSelectCells(false, { "k8", "k10", "absent" });
    const RangeVector &selection = b->tableModel()->selection;
    // The absent value adds nothing. Rows 3 and 5 are k8 and k10, and with k9 between them they
    // stay two separate ranges.
    QCOMPARE(int(selection.size()), 2);
    QCOMPARE(selection.front().startRow, 3);
    QCOMPARE(selection.back().startRow, 5);
    // Selecting is not a change, so it must not add an undo step.
    QCOMPARE(undoIndex(b), before);
}

void TestMainWindowCompare::undoLastChangeAcrossTwoTables()
{
    openSources();
    window->onCompareColumnsAddValues(false, { "k1" }, false, false);
    window->onCompareColumnsRemoveRows(true, { "k2" });
    // The log keeps the order of the changes across tables, so the undo below takes back A's
    // removal first and leaves B's added row until the second call.
    QCOMPARE(window->compareColumnsChangeLog(), (std::vector<TableView *> { b, a }));
    window->onCompareColumnsUndoLastChange();
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 11);
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 12);
    window->onCompareColumnsUndoLastChange();
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QVERIFY(window->compareColumnsChangeLog().empty());
    // With the log empty there is nothing to undo, and both buttons must say so.
    QVERIFY(!compare->undoLastChangeButton()->isEnabled());
    QVERIFY(!compare->undoAllChangesButton()->isEnabled());
}

void TestMainWindowCompare::manualEditIsUndoneLikeAnAction()
{
    openSources();
    Range edited(4, 1, 1);
    edited.value = QStringLiteral("typed");
    // The edit goes straight to the table's undo history and not through a comparison handler. It
    // must still be logged, or undoing the last change would skip it.
    a->pushUndoCommand(new SetModelDataCommand(a->tableModel(), RangeVector { edited }, false, true));
    QCOMPARE(cell(a, 4, 1), QStringLiteral("typed"));
    QCOMPARE(window->compareColumnsChangeLog(), (std::vector<TableView *> { a }));
    window->onCompareColumnsUndoLastChange();
    QCOMPARE(cell(a, 4, 1), QStringLiteral("Name4"));
}

void TestMainWindowCompare::undoAllChangesReturnsToTheBaseIndexes()
{
    openSources();
    // Taken after loading and before any action, as the points to which undoing everything must
    // return.
    const int baseA = undoIndex(a);
    const int baseB = undoIndex(b);
    window->onCompareColumnsAddValues(false, { "k1", "k2" }, false, false);
    window->onCompareColumnsRemoveRows(true, { "k3" });
    window->onCompareColumnsRemoveRows(true, { "k4" });
    QVERIFY(compare->undoAllChangesButton()->isEnabled());
    // Lets the comparisons caused by the three actions finish first, so that they are not counted
    // below.
    waitForResult();
    const int compared = compare->startedComparisons();
    window->onCompareColumnsUndoAllChanges();
    QCOMPARE(undoIndex(a), baseA);
    QCOMPARE(undoIndex(b), baseB);
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 11);
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QVERIFY(window->compareColumnsChangeLog().empty());
    // Three steps on two tables are undone, yet the window compares again once and not after each
    // step.
    QCOMPARE(compare->startedComparisons(), compared + 1);
    QVERIFY(!compare->undoAllChangesButton()->isEnabled());
}

void TestMainWindowCompare::sameTableOnBothSidesLogsEachStepOnce()
{
    openSources("key,name", true);
    QCOMPARE(a, b);
    // Side A uses the key column and side B the name column of the same table.
    chooseColumns(0, 1);
    window->onCompareColumnsRemoveRows(true, { "k5" });
    window->onCompareColumnsAddValues(false, { "x" }, false, false);
    // One removal through side A and one addition through side B give two entries. Logging per
    // side would give four, and later undos would go back too far.
    QCOMPARE(window->compareColumnsChangeLog(), (std::vector<TableView *> { a, a }));
    window->onCompareColumnsUndoLastChange();
    window->onCompareColumnsUndoLastChange();
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 11);
    QVERIFY(window->compareColumnsChangeLog().empty());
}

void TestMainWindowCompare::secondRequestRaisesTheOpenWindow()
{
    openSources();
    window->onCompareColumnsAddValues(false, { "k1" }, false, false);
    window->openCompareColumnsWindow();
    QCOMPARE(window->currentCompareColumnsWindow(), compare);
    QCOMPARE(compare->size(), QSize(1200, 900));
    // Closing forgets the log; the tables keep their changes.
    compare->close();
    // The pointer is cleared some time after close returns, so the test has to wait for it.
    QTRY_VERIFY(!window->currentCompareColumnsWindow());
    QVERIFY(window->compareColumnsChangeLog().empty());
    // The 11 original rows and the added k1: forgetting the log undoes nothing.
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 12);
}

void TestMainWindowCompare::actionsAfterACancelChangeNothing()
{
    openSources();
    // B's names instead of its keys, cancelled before they are compared: the lists on display
    // are still those of the keys.
    compare->picker(false)->columns()->selectRow(1);
    // The cancel below has to hit a running comparison. If it had already finished, the test would
    // check an ordinary result.
    QVERIFY(compare->isComparing());
    compare->onCompareProgressCanceled();
    QTRY_VERIFY(!compare->isComparing());
    QVERIFY(!compare->shownResult().aOnly.isEmpty());
    // Every action button is clicked, since acting on the old key lists with the name column now
    // chosen would change the wrong rows.
    for (QPushButton *button : compare->actionButtons())
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(a->tableModel()->getVisibleRowCount(), 11);
    QCOMPARE(b->tableModel()->getVisibleRowCount(), 11);
    QVERIFY(window->compareColumnsChangeLog().empty());
    // A shown result of the new sources allows them again.
    compare->refreshSourcesAndCompare();
    waitForResult();
    QCOMPARE(compare->lastRunConfig().sourceB.column, 1);
    // A's keys begin with k and B's names with b, so none match and all ten names are only in B.
    QCOMPARE(compare->shownResult().bOnly.size(), 10);
}

void TestMainWindowCompare::closingASourceAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("close") << QStringLiteral("Close") << true;
    QTest::newRow("cancel") << QStringLiteral("Cancel") << false;
}

void TestMainWindowCompare::closingASourceAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    openSources();
    const QString pathB = b->tableModel()->filePath();
    // The answer is chosen by the button's text and not by a standard button code.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } });
    QCOMPARE(window->closeFile(b), closed);
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    // Exactly one question, whichever answer is given.
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains("This file is open in Compare and Reconcile Columns."));
    QCOMPARE(window->findTableViewByFilePath(pathB) == nullptr, closed);
    // Cancelling must leave the comparison attached to B, and closing must detach it, so that no
    // picker keeps the model of a closed table.
    QCOMPARE(compare->usesFile(pathB), !closed);
    QCOMPARE(compare->picker(false)->attachedModel() == nullptr, closed);
    if (closed) {
        // Without B there is no comparison to show, so the group is empty and the actions are
        // disabled.
        QCOMPARE(compare->resultGroup(0)->title(), QStringLiteral("A Only (0)"));
        QTRY_VERIFY(!compare->isComparing());
        QVERIFY(!compare->actionButtons().first()->isEnabled());
    }
}

void TestMainWindowCompare::pickersFindTheOpenTables()
{
    openSources();
    // Uses the window through the interface that supplies the comparison with its tables, rather
    // than through MainWindow itself.
    const CompareSourceHost *host = window.get();
    const QList<TableModel *> open = host->compareOpenTables();
    QVERIFY(open.contains(a->tableModel()));
    QVERIFY(open.contains(b->tableModel()));
    window->setActiveTable(b);
    QCOMPARE(host->compareActiveTable(), b->tableModel());
}

void TestMainWindowCompare::toolWindowsTakeTheWindowsSettings_data()
{
    QTest::addColumn<bool>("wholeSettings");
    QTest::newRow("one setting") << false;
    QTest::newRow("whole settings") << true;
}

void TestMainWindowCompare::toolWindowsTakeTheWindowsSettings()
{
    QFETCH(bool, wholeSettings);
    // Needs no tables, so it builds its own window and leaves the shared pointers unset.
    window = std::make_unique<MainWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->openCompareColumnsWindow();
    window->openMergeFilesWindow();
    CompareColumnsWindow *compareWindow = window->currentCompareColumnsWindow();
    MergeFilesWindow *merge = window->currentMergeFilesWindow();
    QVERIFY(compareWindow && merge);
    // Whatever is not a comparison window is taken to be a merge window without a null check, so
    // pass these two types alone.
    const auto themeOf = [](const QWidget *tool) {
        if (auto *asCompare = qobject_cast<const CompareColumnsWindow *>(tool))
            return asCompare->windowSettings().theme().currentThemeName();
        return qobject_cast<const MergeFilesWindow *>(tool)->windowSettings().theme().currentThemeName();
    };

    // A theme applied without being stored, as a preview does.
    Theme theme;
    theme.setTheme(QStringLiteral("Solarized Dark"));
    window->setTheme(theme);
    for (const QWidget *tool : { static_cast<QWidget *>(compareWindow), static_cast<QWidget *>(merge) }) {
        QCOMPARE(themeOf(tool), QStringLiteral("Solarized Dark"));
        QCOMPARE(tool->palette().color(QPalette::Window), theme.background1Color());
    }
    // The stored settings keep their own theme. This makes the checks at the end meaningful,
    // because taking the stored theme would give a different name.
    QVERIFY(window->windowSettings().theme().currentThemeName() != QStringLiteral("Solarized Dark"));

    // The opposite of the current value, so the change shows whatever the default is.
    const bool shown = !window->windowSettings().boolValue(SHOW_WHITE_SPACE_SETTING);
    // Both ways of changing a setting have to reach tool windows that are already open.
    if (wholeSettings) {
        Settings changed = window->windowSettings();
        changed.setBoolValue(SHOW_WHITE_SPACE_SETTING, shown);
        window->setSettings(changed, false);
    } else {
        window->setSetting(SHOW_WHITE_SPACE_SETTING, shown);
    }
    QCOMPARE(compareWindow->windowSettings().boolValue(SHOW_WHITE_SPACE_SETTING), shown);
    QCOMPARE(merge->windowSettings().boolValue(SHOW_WHITE_SPACE_SETTING), shown);
    // Still in the window's theme, not the stored one.
    QCOMPARE(themeOf(compareWindow), QStringLiteral("Solarized Dark"));
    QCOMPARE(themeOf(merge), QStringLiteral("Solarized Dark"));
}

QTEST_MAIN(TestMainWindowCompare)

#include "tst_mainwindow_compare.moc"
