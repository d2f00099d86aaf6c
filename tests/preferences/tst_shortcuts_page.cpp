/*
 * Drives the whole shortcuts page widget through its public methods and buttons, then compares the
 * table model, the recorders, the button texts and the emitted signals. A test takes the fixture's
 * command table, changes entries in it where needed, and hands it to makePage(), which also
 * attaches a model checker. Dialogs are answered from scripts that must be queued before the click
 * that opens them, and cleanup() switches those scripts off again. Commands are addressed by their
 * index in the table, not by their row on screen, so the helpers translate through the model.
 */
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "preferences/shortcutstableview.h"
#include "shortcutspagefixture.h"
#include "ui/addbutton.h"
#include "ui/msgbox.h"
#include "ui/searchedit.h"
#include "ui/shortcutcapturedialog.h"
#include "ui/shortcutrecorderwidget.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ShortcutsPageFixture;

// The Keyboard Shortcuts page over a small command table: searching, recording through the
// recorder's scripted capture, the conflicts list, resets and the close check.
class TestShortcutsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void search_data();
    void search();
    void clashIsKeptTintedAndCounted();
    void fixingAConflictKeepsTheListedRows();
    void separatorsAboveLaterGroups();
    void conflictEditorPinsTheCommand();
    void closeCheck_data();
    void closeCheck();
    void defaultButtonPublishes();
    void restoreAllAsksFirst();
    void invalidRecordingKeepsTheShortcut();
    void partlyValidRecordingKeepsTheValidPart();
    void updateDataWithTheSameRowsKeepsTheState();
    void updateDataWithNewRowsRebuilds();
    void updateDataWithMovedCommandsRebuilds();

private:
    std::unique_ptr<ShortcutsManagerWidget> makePage(const CommandTable &table = commandTable());
    ShortcutRecorderWidget *openRecorder(ShortcutsManagerWidget &page, int command);
    QStringList shownTitles(const ShortcutsManagerWidget &page) const;
    const ShortcutRow &rowOf(const ShortcutsManagerWidget &page, int command) const;

    // Pages are locals of the test functions, so they are gone before cleanup() deletes this
    // directory.
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// Sets just the sequence. The answer also has cancel and whileOpen fields, which keep their
// defaults here.
ShortcutCaptureDialog::TestAnswer record(const QKeySequence &sequence)
{
    ShortcutCaptureDialog::TestAnswer answer;
    answer.sequence = sequence;
    return answer;
}

// The button is picked by its visible text, so rewording a caption such as "Stay and Fix" in the
// message box means changing the tests too.
MsgBox::Answer click(const QString &buttonText)
{
    MsgBox::Answer answer;
    answer.buttonText = buttonText;
    return answer;
}

} // namespace

// QtTest calls this before each test function and again for each data row, so no two runs share a
// directory. The variable is set before the test body builds a page.
void TestShortcutsPage::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

// Runs after a failed test too. That matters because QVERIFY and QCOMPARE return early, and an
// answer left in a script could otherwise reach the next test.
void TestShortcutsPage::cleanup()
{
    ShortcutCaptureDialog::disableTestSeam();
    MsgBox::disableTestSeam();
    runRoot.reset();
}

std::unique_ptr<ShortcutsManagerWidget> TestShortcutsPage::makePage(const CommandTable &table)
{
    auto page = std::make_unique<ShortcutsManagerWidget>(Settings(), table);
    // The checker is a child of the page and is deleted with it. In QtTest mode a broken model
    // rule, such as a row count that disagrees with the rows announced, fails the running test.
    new QAbstractItemModelTester(
        page->tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, page.get());
    return page;
}

// Opens the editors of the row first, since a row has no recorder widget until then, and then asks
// the page for the recorder of this command. The command must be listed at that moment, because
// its row is looked up in the model.
ShortcutRecorderWidget *TestShortcutsPage::openRecorder(ShortcutsManagerWidget &page, int command)
{
    page.tableView()->openRowEditors(page.tableModel()->rowOfCommand(command));
    return page.recorderForCommand(command);
}

// Gives the titles in display order. The numbers from shownCommands() are command indexes, and
// row() takes such an index, not a row number.
QStringList TestShortcutsPage::shownTitles(const ShortcutsManagerWidget &page) const
{
    QStringList titles;
    for (int command : page.tableModel()->shownCommands())
        titles.append(page.tableModel()->row(command)->name);
    return titles;
}

// Dereferences the model's pointer directly, so the index must belong to a known command. The
// command need not be listed: updateDataWithMovedCommandsRebuilds() reads two that the conflicts
// list hides.
const ShortcutRow &TestShortcutsPage::rowOf(const ShortcutsManagerWidget &page, int command) const
{
    return *page.tableModel()->row(command);
}

void TestShortcutsPage::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The marks of this row are compared.
    QTest::addColumn<int>("command");
    // Character positions in the title: "sort" marks 0 to 3 of Sort Rows. A match through the
    // shortcut or the owner leaves this list empty.
    QTest::addColumn<QList<int>>("bold");
    QTest::addColumn<bool>("ownerMatched");
    // Alphabetical by title, and joined with commas so that one comparison covers both the choice
    // of rows and their order.
    const QString all = QStringLiteral("Find Text,Open File,Run Script,Sort Rows,Undo");
    QTest::newRow("empty shows all, unmarked")
        << QString() << all << int(Undo) << QList<int>() << false;
    QTest::newRow("blank shows all, unmarked") << "  " << all << int(Undo) << QList<int>() << false;
    // Find Text is listed although its title lacks the word, so a match in other data of a command
    // is enough to keep it.
    QTest::newRow("title word") << "sort"
                                << "Find Text,Sort Rows" << int(SortRows)
                                << QList<int> { 0, 1, 2, 3 } << false;
    // Matches ctrl+shift+f with its separators taken out. The hit is in the shortcut, so no title
    // character is marked.
    QTest::newRow("run-together keys") << "ctrlshiftf"
                                       << "Find Text" << int(FindText) << QList<int>() << false;
    // Undo is found through its owner, which is reported by the flag instead of by title marks.
    QTest::newRow("owner word") << "editor"
                                << "Undo" << int(Undo) << QList<int>() << true;
    // A separator on its own holds no key word, so it filters nothing and acts like an empty
    // search.
    QTest::newRow("a lone plus") << "+" << all << int(OpenFile) << QList<int>() << false;
}

void TestShortcutsPage::search()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, command);
    QFETCH(QList<int>, bold);
    QFETCH(bool, ownerMatched);
    auto page = makePage();
    page->searchField()->setText(text);
    QCOMPARE(shownTitles(*page).join(QLatin1Char(',')), shown);
    QCOMPARE(rowOf(*page, command).matchedPositions, bold);
    QCOMPARE(rowOf(*page, command).ownerMatched, ownerMatched);
    // The height has to follow the filter, at 38 pixels a row plus 1: 191 for the full list of
    // five rows, 77 for the two that "sort" leaves.
    QCOMPARE(page->tableView()->height(), 1 + 38 * page->tableModel()->rowCount());
}

// Adds ctrl+o, which Open File already has, to Find Text. The page accepts the clash and reports
// it instead of refusing the recording.
void TestShortcutsPage::clashIsKeptTintedAndCounted()
{
    auto page = makePage();
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("No conflicts"));
    QVERIFY(!page->conflictsButton()->isEnabled());
    // A spy counts from its construction on, so both are made before the recording.
    QSignalSpy published(page.get(), &ShortcutsManagerWidget::shortcutUpdatedSignal);
    QSignalSpy updated(page.get(), &ShortcutsManagerWidget::updateSignal);
    ShortcutRecorderWidget *recorder = openRecorder(*page, FindText);
    QVERIFY(recorder);
    // Must be queued before the click, because the click starts the capture that uses this answer.
    ShortcutCaptureDialog::enableTestSeam({ record(QKeySequence(Qt::CTRL | Qt::Key_O)) });
    recorder->findChild<AddButton *>()->click();

    QCOMPARE(published.size(), 1);
    // The signal carries a copy of the changed command. The add button appends an alternative, so
    // the old ctrl+shift+f stays in front of the new chord, and the copy is flagged as set by the
    // user.
    const Command copy = published.first().first().value<Command>();
    QCOMPARE(copy.name, QStringLiteral("Find Text"));
    QCOMPARE(copy.shortcut, QStringLiteral("ctrl+shift+f | ctrl+o"));
    QVERIFY(copy.userShortcutSet);
    QCOMPARE(updated.size(), 1);
    QVERIFY(rowOf(*page, FindText).inConflict);
    QVERIFY(rowOf(*page, OpenFile).inConflict);
    QVERIFY(!rowOf(*page, Undo).inConflict);
    // The number counts commands, not clashing chords: the one shared chord ctrl+o gives 2.
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("Show Conflicts (2)"));
    QCOMPARE(page->conflictsButton()->toolTip(),
             QStringLiteral("Show only commands with shortcut conflicts."));
    QVERIFY(page->conflictsButton()->isEnabled());
    QVERIFY(!page->conflictsButton()->isChecked());
}

// A fix made in the conflicts list clears the marks but keeps the rows. Filtering again at once
// would pull the row away from under the user who has just edited it.
void TestShortcutsPage::fixingAConflictKeepsTheListedRows()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto page = makePage(table);
    page->conflictsButton()->click();
    QVERIFY(page->isConflictsOnly());
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("Showing Conflicts (2)"));
    QVERIFY(page->conflictsButton()->isChecked());
    QCOMPARE(page->tableModel()->rowCount(), 2);

    // Calls the page's handler directly in place of a capture. Moving Open File to ctrl+p leaves
    // ctrl+o to Find Text alone, so both lose the mark.
    page->onRecordedShortcutChanged(OpenFile, QStringLiteral("ctrl+p"));
    QCOMPARE(page->tableModel()->rowCount(), 2);
    QVERIFY(!rowOf(*page, FindText).inConflict);
    QVERIFY(!rowOf(*page, OpenFile).inConflict);
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("No conflicts"));
    // Without conflicts the button is disabled in the full list, yet here it must stay enabled, as
    // it is the way back to that list. Its unchecked look does not mean that the mode is off.
    QVERIFY(page->conflictsButton()->isEnabled());
    QVERIFY(!page->conflictsButton()->isChecked());
    QCOMPARE(
        page->conflictsButton()->toolTip(),
        QStringLiteral("No shortcut conflicts found. Click to return to the full shortcuts list."));

    // Leaving the mode brings back all five rows, and with no conflict to show the button is
    // disabled again.
    page->conflictsButton()->click();
    QVERIFY(!page->isConflictsOnly());
    QCOMPARE(page->tableModel()->rowCount(), 5);
    QVERIFY(!page->conflictsButton()->isEnabled());
}

// Two clashes share one command: Find Text meets Open File on ctrl+o and Sort Rows on f9. Find
// Text is listed once, which gives three rows instead of four, and the second group adds just the
// third row.
void TestShortcutsPage::separatorsAboveLaterGroups()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o | f9");
    table.commands[SortRows].shortcut = QStringLiteral("f9");
    auto page = makePage(table);
    page->conflictsButton()->click();
    const std::vector<int> &shown = page->tableModel()->shownCommands();
    QCOMPARE(shown.size(), std::size_t(3));
    QCOMPARE(std::count(shown.begin(), shown.end(), int(FindText)), 1);
    // The first group gets no line above it; the row that opens the second group does.
    QVERIFY(!rowOf(*page, shown[0]).separatorAbove);
    QVERIFY(!rowOf(*page, shown[1]).separatorAbove);
    QVERIFY(rowOf(*page, shown[2]).separatorAbove);
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("Showing Conflicts (3)"));
}

// Opening the editor for a given command switches to the conflicts list, drops the search and adds
// that command after the conflicts even if it has none itself. Here that is the ctrl+o pair in
// rows 0 and 1 and Sort Rows in row 2.
void TestShortcutsPage::conflictEditorPinsTheCommand()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto page = makePage(table);
    // Widgets get keyboard focus in an active window, so the hasFocus() check at the end needs the
    // page shown and activated.
    page->show();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    page->searchField()->setText(QStringLiteral("undo"));
    // Created after the text is set, so a count of 0 proves that the page empties the field
    // without letting textChanged out.
    QSignalSpy searches(page->searchField(), &QLineEdit::textChanged);

    page->openShortcutConflictEditor(QStringLiteral("core"), QString(),
                                     QStringLiteral("Sort Rows"));
    QVERIFY(page->isConflictsOnly());
    QVERIFY(page->searchField()->text().isEmpty());
    QCOMPARE(searches.size(), 0);
    QCOMPARE(shownTitles(*page).size(), 3);
    QCOMPARE(page->tableModel()->commandAt(2), int(SortRows));
    ShortcutRecorderWidget *recorder = page->recorderForCommand(SortRows);
    QVERIFY(recorder);
    // Focus may arrive through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(recorder->hasFocus());
}

void TestShortcutsPage::closeCheck_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("stay and fix") << "Stay and Fix" << false;
    QTest::newRow("close") << "Close" << true;
}

// The name holds markup on purpose: the message is rich text, so a title must be escaped in it,
// while the tags the page adds for bold text and line breaks stay intact.
void TestShortcutsPage::closeCheck()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    CommandTable table = commandTable();
    table.commands[FindText].name = QStringLiteral("Find <i>Text</i>");
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto page = makePage(table);
    // The script must be in place before the call, which asks through the message box. Pressing
    // Close makes it return true, Stay and Fix false.
    MsgBox::enableScriptedAnswers({ click(answer) });
    QCOMPARE(page->confirmCloseWithConflicts(), closes);
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    const QString text = requests.first().text;
    QVERIFY2(text.contains(QStringLiteral("ctrl+o</b>:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Find &lt;i&gt;Text&lt;/i&gt;")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("<i>")));
    QVERIFY(text.contains(QStringLiteral("<br>Open File")));
}

// Open File starts on a user shortcut, ctrl+p, and its Default button puts ctrl+o back. The result
// must reach the published copy, the model row and the recorder open in the same row.
void TestShortcutsPage::defaultButtonPublishes()
{
    CommandTable table = commandTable();
    table.commands[OpenFile].shortcut = QStringLiteral("ctrl+p");
    table.commands[OpenFile].userShortcutSet = true;
    auto page = makePage(table);
    QSignalSpy published(page.get(), &ShortcutsManagerWidget::shortcutUpdatedSignal);
    QSignalSpy updated(page.get(), &ShortcutsManagerWidget::updateSignal);
    const int row = page->tableModel()->rowOfCommand(OpenFile);
    page->tableView()->openRowEditors(row);
    // The cell has a button widget once the row's editors are open. The cast gives null for an
    // empty cell or another kind of widget, which the next check catches.
    auto *button = qobject_cast<QPushButton *>(page->tableView()->indexWidget(
        page->tableModel()->index(row, ShortcutsTableModel::DefaultColumn)));
    QVERIFY(button);
    button->click();
    QCOMPARE(published.size(), 1);
    const Command copy = published.first().first().value<Command>();
    QCOMPARE(copy.shortcut, QStringLiteral("ctrl+o"));
    // Going back to the default clears the user flag too, or the command would still count as
    // customised.
    QVERIFY(!copy.userShortcutSet);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(rowOf(*page, OpenFile).shortcut, QStringLiteral("ctrl+o"));
    QCOMPARE(page->recorderForCommand(OpenFile)->shortcutsText(), QStringLiteral("ctrl+o"));
}

// The first click is answered with Cancel and must change nothing, the second with Restore. Both
// answers are queued at once and used in that order.
void TestShortcutsPage::restoreAllAsksFirst()
{
    CommandTable table = commandTable();
    table.commands[OpenFile].shortcut = QStringLiteral("ctrl+p");
    table.commands[OpenFile].userShortcutSet = true;
    // "(none)" is a shortcut taken away by the user, so restoring has to bring f5 back here and
    // not just swap one chord for another.
    table.commands[RunScript].shortcut = QStringLiteral("(none)");
    table.commands[RunScript].userShortcutSet = true;
    auto page = makePage(table);
    QSignalSpy published(page.get(), &ShortcutsManagerWidget::shortcutUpdatedSignal);
    QSignalSpy updated(page.get(), &ShortcutsManagerWidget::updateSignal);

    MsgBox::enableScriptedAnswers(
        { click(QStringLiteral("Cancel")), click(QStringLiteral("Restore")) });
    page->restoreButton()->click();
    QCOMPARE(MsgBox::takeTestRequests().first().text,
             QStringLiteral("Restore the default shortcuts of all commands?"));
    QCOMPARE(published.size(), 0);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(rowOf(*page, OpenFile).shortcut, QStringLiteral("ctrl+p"));
    QCOMPARE(page->pageCommands()[OpenFile].shortcut, QStringLiteral("ctrl+p"));

    page->restoreButton()->click();
    // One signal for each command that was changed from its default, so 2 out of 5, but a single
    // updateSignal for the whole batch.
    QCOMPARE(published.size(), 2);
    QCOMPARE(published.at(0).first().value<Command>().name, QStringLiteral("Open File"));
    QCOMPARE(published.at(1).first().value<Command>().shortcut, QStringLiteral("f5"));
    QVERIFY(!published.at(1).first().value<Command>().userShortcutSet);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(rowOf(*page, OpenFile).shortcut, QStringLiteral("ctrl+o"));
    QCOMPARE(rowOf(*page, RunScript).shortcut, QStringLiteral("f5"));
}

// A plain A without a modifier is rejected. The page's command, the model row and the recorder
// each show the shortcut, so each is checked for the old ctrl+o, and neither signal may go out.
void TestShortcutsPage::invalidRecordingKeepsTheShortcut()
{
    auto page = makePage();
    QSignalSpy published(page.get(), &ShortcutsManagerWidget::shortcutUpdatedSignal);
    QSignalSpy updated(page.get(), &ShortcutsManagerWidget::updateSignal);
    ShortcutRecorderWidget *recorder = openRecorder(*page, OpenFile);
    QVERIFY(recorder);
    ShortcutCaptureDialog::enableTestSeam({ record(QKeySequence(Qt::Key_A)) });
    // Clicking a pill starts a capture, as the add button does. Pills are told apart by a
    // property: on a button without it, property() returns an invalid QVariant, which reads as
    // false.
    QPushButton *pill = nullptr;
    for (QPushButton *button : recorder->findChildren<QPushButton *>()) {
        if (button->property("isShortcutPillButton").toBool())
            pill = button;
    }
    QVERIFY(pill);
    pill->click();
    QCOMPARE(published.size(), 0);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(page->pageCommands()[OpenFile].shortcut, QStringLiteral("ctrl+o"));
    QVERIFY(!page->pageCommands()[OpenFile].userShortcutSet);
    QCOMPARE(rowOf(*page, OpenFile).shortcut, QStringLiteral("ctrl+o"));
    QCOMPARE(recorder->shortcutsText(), QStringLiteral("ctrl+o"));
    // The rejection is explained in the tool tip, where the recorded key appears in lower case.
    QCOMPARE(recorder->toolTip(), QStringLiteral("Not a valid shortcut: a"));
}

// Alternatives are judged one by one: of "ctrl+k|x" the lone x is dropped, and ctrl+k is kept and
// published.
void TestShortcutsPage::partlyValidRecordingKeepsTheValidPart()
{
    auto page = makePage();
    QSignalSpy published(page.get(), &ShortcutsManagerWidget::shortcutUpdatedSignal);
    ShortcutRecorderWidget *recorder = openRecorder(*page, SortRows);
    page->onRecordedShortcutChanged(SortRows, QStringLiteral("ctrl+k|x"));
    QCOMPARE(published.size(), 1);
    QCOMPARE(published.first().first().value<Command>().shortcut, QStringLiteral("ctrl+k"));
    QCOMPARE(rowOf(*page, SortRows).shortcut, QStringLiteral("ctrl+k"));
    // The open recorder must show the accepted text, not the text that was passed in.
    QCOMPARE(recorder->shortcutsText(), QStringLiteral("ctrl+k"));

    // A removed shortcut takes two forms: the page's command stores "(none)", while the published
    // copy and the model row carry an empty string.
    page->onRecordedShortcutChanged(OpenFile, QString());
    QCOMPARE(published.last().first().value<Command>().shortcut, QString());
    QCOMPARE(page->pageCommands()[OpenFile].shortcut, QStringLiteral("(none)"));
    QCOMPARE(rowOf(*page, OpenFile).shortcut, QString());
}

// An update that brings the same commands and differs just in a shortcut is applied in place, so
// the mode, the search text, the listed rows and the open editor survive it.
void TestShortcutsPage::updateDataWithTheSameRowsKeepsTheState()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto page = makePage(table);
    page->conflictsButton()->click();
    page->searchField()->setText(QStringLiteral("open"));
    page->tableView()->openRowEditors(0);
    // A QPointer turns null when its widget is deleted, so checking it again after the update
    // proves that this very recorder was kept, not replaced by a new one.
    QPointer<ShortcutRecorderWidget> recorder = page->recorderForCommand(OpenFile);
    QVERIFY(recorder);

    // Ends the clash with Find Text. Open File must stay listed all the same and lose just its
    // conflict mark.
    table.commands[OpenFile].shortcut = QStringLiteral("ctrl+shift+o");
    page->updateData(Settings(), table);
    QVERIFY(page->isConflictsOnly());
    QCOMPARE(page->searchField()->text(), QStringLiteral("open"));
    QCOMPARE(shownTitles(*page), QStringList { "Open File" });
    QVERIFY(recorder);
    QCOMPARE(recorder->shortcutsText(), QStringLiteral("ctrl+shift+o"));
    QVERIFY(!rowOf(*page, OpenFile).inConflict);
}

// A command that was not there before forces new rows. It is appended last but sorts first by
// title, and its ctrl+o clashes with Open File, which gives the count of 2.
void TestShortcutsPage::updateDataWithNewRowsRebuilds()
{
    auto page = makePage();
    CommandTable table = commandTable();
    table.commands.push_back(
        fixtureCommand(QStringLiteral("Another Plugin Step"), QStringLiteral("ctrl+o"), 1,
                       QStringLiteral("main_window"), QStringLiteral("plugin.demo")));
    page->updateData(Settings(), table);
    QCOMPARE(page->tableModel()->rowCount(), 6);
    QCOMPARE(shownTitles(*page).first(), QStringLiteral("Another Plugin Step"));
    QCOMPARE(page->conflictsButton()->text(), QStringLiteral("Show Conflicts (2)"));
}

// The swap leaves the number of commands as it was, so comparing sizes alone would not notice it.
void TestShortcutsPage::updateDataWithMovedCommandsRebuilds()
{
    CommandTable table = commandTable();
    table.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto page = makePage(table);
    page->conflictsButton()->click();
    // The same commands at other indexes: what the rows and the pinned list knew by index moved.
    std::swap(table.commands[Undo], table.commands[SortRows]);
    page->updateData(Settings(), table);
    // The constants are plain indexes: after the swap, index Undo holds Sort Rows and index
    // SortRows holds the command with ctrl+z. Neither is listed, as the list still shows the
    // ctrl+o pair.
    QCOMPARE(rowOf(*page, Undo).name, QStringLiteral("Sort Rows"));
    QCOMPARE(rowOf(*page, SortRows).shortcut, QStringLiteral("ctrl+z"));
    QCOMPARE(shownTitles(*page), QStringList({ "Find Text", "Open File" }));
}

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output has to
// be included below the class.
QTEST_MAIN(TestShortcutsPage)
#include "tst_shortcuts_page.moc"
