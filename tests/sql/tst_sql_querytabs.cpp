// The SQL query editor's tabs: made by the first edit and New Query, their titles, unsaved
// markers, closing with its question, switching, moving and the middle click.

#include "longtextkeys.h"
#include "saveditemsroot.h"
#include "sql/filters/saveditemstore.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/msgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// Inserts through a text cursor instead of key events, so the whole string arrives as one edit.
// The move to the end makes each call append: "SELECT 1" followed by a call with "x" gives "SELECT
// 1x", wherever the caret stood before.
void typeInEditor(SqlQueryEditorWidget &editor, const QString &text)
{
    QTextCursor cursor = editor.codeEditor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    editor.codeEditor()->setTextCursor(cursor);
}

// Gives null when the tab has no button on its right side or the widget there is of another type.
// The first test checks the pointer before using it; the later ones dereference it directly.
CloseButton *closeButtonOf(SqlQueryEditorWidget &editor, int index)
{
    return qobject_cast<CloseButton *>(editor.queryTabBar()->tabButton(index, QTabBar::RightSide));
}

// Reads the tab records, not the text shown in the editor, so the texts of tabs in the background
// can be checked too. The list follows the order of the tabs.
QStringList texts(const SqlQueryEditorWidget &editor)
{
    QStringList list;
    for (const QueryTab &tab : editor.queryTabs())
        list << tab.text;
    return list;
}

// Three untitled tabs holding SELECT 1, SELECT 2 and SELECT 3, the last one current.
void makeThreeTabs(SqlQueryEditorWidget &editor)
{
    // The first text opens its tab by itself. Calling newQuery() before it would add nothing,
    // because without tabs that call only clears the editor, so the loop uses it for the second
    // and third tabs alone.
    typeInEditor(editor, QStringLiteral("SELECT 1"));
    for (const char *text : { "SELECT 2", "SELECT 3" }) {
        editor.newQuery();
        typeInEditor(editor, QString::fromLatin1(text));
    }
}

// Sends one half of a click, so that the press and the release can land on different tabs. The
// held-buttons argument describes the state after the event: the middle button on a press, none on
// a release.
void middleClick(QTabBar *bar, QEvent::Type type, int tab)
{
    const QPoint at = bar->tabRect(tab).center();
    QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::MiddleButton,
                      type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent() delivers before it returns, which is why the event can live on the stack and the
    // caller can check the result right away.
    QCoreApplication::sendEvent(bar, &event);
}

} // namespace

class TestSqlQueryTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstTypedCharacterMakesUntitledOne();
    void newQueryWithoutTabsOnlyClears();
    void closingTheLastTabEmptiesTheEditor();
    void closeKeepsTheRightTabCurrent_data();
    void closeKeepsTheRightTabCurrent();
    void unsavedQuestion_data();
    void unsavedQuestion();
    void saveInTheQuestionWritesAndCloses();
    void refusedSaveKeepsTheTab();
    void blanksAtTheEndsAreNoChange();
    void longQueryMarkFollowsKeysAndUndo();
    void longPasteIntoBlankEditorOpensTab();
    void switchTabsWrap();
    void middleClick_data();
    void middleClick();
    void draggedCurrentTabStaysCurrent();

private:
    // Declared before the editor, so it is destroyed after it: members go in reverse order of
    // declaration. cleanup() keeps the same order by hand.
    std::unique_ptr<SavedItemsRoot> root;
    std::unique_ptr<SqlQueryEditorWidget> editor;
};

// Runs before each test and each data row, so no tab, untitled number or saved file carries over.
// The store root has to be valid before the editor is built, and the window is exposed before any
// key or mouse event is sent to it.
void TestSqlQueryTabs::init()
{
    root = std::make_unique<SavedItemsRoot>();
    QVERIFY(root->isValid());
    editor = std::make_unique<SqlQueryEditorWidget>(Settings(), std::vector<SqlQueryTable>(),
                                                    nullptr, nullptr, false);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
}

// Also runs when a check has failed and left the test early, so queued message box answers cannot
// reach the next test.
void TestSqlQueryTabs::cleanup()
{
    MsgBox::disableTestSeam();
    editor.reset();
    root.reset();
}

// Uses a real key press instead of typeInEditor(), to show that a single typed character is enough
// to open a tab.
void TestSqlQueryTabs::firstTypedCharacterMakesUntitledOne()
{
    QVERIFY(editor->queryTabs().empty());
    QTest::keyClick(editor->codeEditor(), Qt::Key_S);
    QCOMPARE(editor->queryTabs().size(), size_t(1));
    const QueryTab &tab = editor->queryTabs().front();
    // The number is part of the id only: the tab with the id "untitled:1" is titled plain
    // "untitled".
    QCOMPARE(tab.id, QStringLiteral("untitled:1"));
    QVERIFY(tab.isModified());
    QCOMPARE(editor->queryTabBar()->tabText(0), QStringLiteral("untitled"));
    QVERIFY(closeButtonOf(*editor, 0));
    QVERIFY(!closeButtonOf(*editor, 0)->isSaved());
    QCOMPARE(closeButtonOf(*editor, 0)->size(), QSize(17, 17));
    QCOMPARE(closeButtonOf(*editor, 0)->property("fullSizeCloseSymbol").toBool(), true);
    // Typing a name retitles the tab at once, with no save in between.
    editor->nameField()->setText(QStringLiteral("totals"));
    QCOMPARE(editor->queryTabBar()->tabText(0), QStringLiteral("totals"));
}

// Filling in the name already counts as an edit and opens a tab, which takes number 1. Discard
// closes it, newQuery() then adds no tab and uses no number, and the next typed text therefore
// gets "untitled:2".
void TestSqlQueryTabs::newQueryWithoutTabsOnlyClears()
{
    editor->nameField()->setText(QStringLiteral("x"));
    MsgBox::enableTestSeam({ QMessageBox::Discard });
    QVERIFY(editor->closeTab(0, false));
    QVERIFY(editor->queryTabs().empty());
    QVERIFY(editor->newQuery());
    QVERIFY(editor->queryTabs().empty());
    QCOMPARE(editor->queryTabBar()->count(), 0);
    typeInEditor(*editor, QStringLiteral("S"));
    // Untitled numbers are never reused.
    QCOMPARE(editor->queryTabs().front().id, QStringLiteral("untitled:2"));
}

// With true as its second argument closeTab() drops the unsaved text without asking, so no answer
// is prepared here. After the last tab is gone the current index is -1, and both the name and the
// text have to be blank.
void TestSqlQueryTabs::closingTheLastTabEmptiesTheEditor()
{
    editor->nameField()->setText(QStringLiteral("n"));
    typeInEditor(*editor, QStringLiteral("SELECT 1"));
    QVERIFY(editor->closeTab(0, true));
    QVERIFY(editor->queryTabs().empty());
    QCOMPARE(editor->currentTabIndex(), -1);
    QVERIFY(editor->nameField()->text().isEmpty());
    QVERIFY(editor->codeEditor()->toPlainText().isEmpty());
}

// The rows start from SELECT 1, 2 and 3 at indexes 0, 1 and 2. Closing 0 while 2 is current moves
// SELECT 3 to index 1, and it must stay shown. Closing the current last tab falls back to its left
// neighbour, and closing the current first tab shows the one that slides into index 0.
void TestSqlQueryTabs::closeKeepsTheRightTabCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left of the current one") << 2 << 0 << "SELECT 3";
    QTest::newRow("the current last one") << 2 << 2 << "SELECT 2";
    QTest::newRow("the current first one") << 0 << 0 << "SELECT 2";
    QTest::newRow("right of the current one") << 0 << 1 << "SELECT 1";
}

// The editor's text, the current tab record and the tab bar's index must all name the same tab
// after the close; an index not adjusted for the removed tab would make them disagree.
void TestSqlQueryTabs::closeKeepsTheRightTabCurrent()
{
    QFETCH(int, current);
    QFETCH(int, closed);
    QFETCH(QString, shown);
    makeThreeTabs(*editor);
    editor->queryTabBar()->setCurrentIndex(current);
    QVERIFY(editor->closeTab(closed, true));
    QCOMPARE(editor->queryTabs().size(), size_t(2));
    QCOMPARE(editor->codeEditor()->toPlainText(), shown);
    QCOMPARE(editor->queryTabs()[size_t(editor->currentTabIndex())].text, shown);
    QCOMPARE(editor->queryTabBar()->currentIndex(), editor->currentTabIndex());
}

// The Save answer is left to the two tests that follow, since its outcome depends on whether the
// file can be written.
void TestSqlQueryTabs::unsavedQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestSqlQueryTabs::unsavedQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    makeThreeTabs(*editor);
    // The answer has to be queued before closeTab(), which asks its question inside the call. The
    // requests are collected afterwards, to check the wording and the buttons.
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(answer) });
    QCOMPARE(editor->closeTab(0, false), closed);
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    // All three tabs are unsaved, but only the one being closed may be asked about.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().title, QStringLiteral("Unsaved Changes"));
    QCOMPARE(asked.front().text, QStringLiteral("Save changes before closing?"));
    QCOMPARE(asked.front().defaultButton, QMessageBox::Save);
    QCOMPARE(asked.front().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (closed) {
        QCOMPARE(texts(*editor), (QStringList { "SELECT 2", "SELECT 3" }));
    } else {
        // The asked-about tab was brought forward and stays so.
        QCOMPARE(editor->queryTabs().size(), size_t(3));
        QCOMPARE(editor->currentTabIndex(), 0);
        QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1"));
    }
}

// Closes a tab in the background: tab 0 is named and filled first, then newQuery() leaves tab 1
// current. The save must take the name and the text of tab 0, not what the editor shows at that
// moment.
void TestSqlQueryTabs::saveInTheQuestionWritesAndCloses()
{
    editor->nameField()->setText(QStringLiteral("totals"));
    typeInEditor(*editor, QStringLiteral("SELECT 1"));
    editor->newQuery();
    typeInEditor(*editor, QStringLiteral("SELECT 2"));
    MsgBox::enableTestSeam({ QMessageBox::Save });
    QVERIFY(editor->closeTab(0, false));
    // The typed text has no line end; the saved file gets one.
    QCOMPARE(root->read(QStringLiteral("sql-queries/totals.sql")), QByteArray("SELECT 1\n"));
    QCOMPARE(texts(*editor), QStringList { "SELECT 2" });
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 2"));
}

// The second tab has the name of a file that already exists and that it was not opened from. The
// save does not go through, so closeTab() must return false, and the tab, its unsaved mark and the
// old file contents all stay.
void TestSqlQueryTabs::refusedSaveKeepsTheTab()
{
    QVERIFY(root->write(QStringLiteral("sql-queries/totals.sql"), "SELECT 0\n"));
    typeInEditor(*editor, QStringLiteral("SELECT 1"));
    editor->newQuery();
    editor->nameField()->setText(QStringLiteral("totals"));
    typeInEditor(*editor, QStringLiteral("SELECT 2"));
    // Makes the other tab current first, so that index 1 after the refused close shows that the
    // tab asked about was brought forward.
    editor->queryTabBar()->setCurrentIndex(0);
    MsgBox::enableTestSeam({ QMessageBox::Save });
    QVERIFY(!editor->closeTab(1, false));
    QCOMPARE(editor->queryTabs().size(), size_t(2));
    QCOMPARE(editor->currentTabIndex(), 1);
    QVERIFY(editor->queryTabs()[1].isModified());
    QCOMPARE(root->read(QStringLiteral("sql-queries/totals.sql")), QByteArray("SELECT 0\n"));
}

// Changes are judged with white space at both ends left out. After saving "SELECT 1", adding two
// blanks and a line end is no change, a further "x" is one, and "  SELECT 1 " counts as saved
// again.
void TestSqlQueryTabs::blanksAtTheEndsAreNoChange()
{
    editor->nameField()->setText(QStringLiteral("clean"));
    typeInEditor(*editor, QStringLiteral("SELECT 1"));
    editor->saveCurrentQuery();
    QVERIFY(!editor->queryTabs().front().isModified());
    QVERIFY(closeButtonOf(*editor, 0)->isSaved());
    QCOMPARE(editor->queryTabs().front().filePath,
             QDir(SavedItemStore::sqlQueriesFolder()).filePath(QStringLiteral("clean.sql")));
    typeInEditor(*editor, QStringLiteral("  \n"));
    QVERIFY(!editor->queryTabs().front().isModified());
    typeInEditor(*editor, QStringLiteral("x"));
    QVERIFY(!closeButtonOf(*editor, 0)->isSaved());
    editor->codeEditor()->setPlainText(QStringLiteral("  SELECT 1 "));
    QVERIFY(closeButtonOf(*editor, 0)->isSaved());
    // No answer is queued because no question is expected; the empty request list confirms that
    // none was asked.
    MsgBox::enableTestSeam({});
    QVERIFY(editor->closeTab(0, false));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

// The shared long-text check gets the close and the modified test as callbacks. It closes the tab
// through the first one, so no tab may be left at the end.
void TestSqlQueryTabs::longQueryMarkFollowsKeysAndUndo()
{
    editor->nameField()->setText(QStringLiteral("long"));
    editor->codeEditor()->setPlainText(
        longSqlText(QStringLiteral("SELECT 1"), QStringLiteral(" UNION SELECT 1")));
    editor->saveCurrentQuery();
    checkLongTextKeys(
        editor->codeEditor(), editor->queryTabBar(), [this] { return editor->closeTab(0, false); },
        [this] {
            // The emptiness test comes first because front() must not be called on an empty list,
            // and closing the only tab leaves one.
            return !editor->queryTabs().empty() && editor->queryTabs().front().isModified();
        });
    QVERIFY(editor->queryTabs().empty());
}

void TestSqlQueryTabs::longPasteIntoBlankEditorOpensTab()
{
    const QString text = longSqlText(QStringLiteral("SELECT 1"), QStringLiteral(" UNION SELECT 1"));
    QGuiApplication::clipboard()->setText(text);
    editor->codeEditor()->paste();
    QCOMPARE(editor->queryTabBar()->count(), 1);
    QVERIFY(!closeButtonOf(*editor, 0)->isSaved());
    QCOMPARE(editor->queryTabs().front().text, text);
    // The paste is one step: undone, the editor and its tab are blank again.
    editor->codeEditor()->undo();
    QVERIFY(editor->codeEditor()->document()->isEmpty());
    // Undo blanks the text but does not take the tab away: its record is still there to be read.
    QCOMPARE(editor->queryTabs().front().text, QString());
    editor->codeEditor()->redo();
    editor->nameField()->setText(QStringLiteral("pasted"));
    editor->saveCurrentQuery();
    QVERIFY(closeButtonOf(*editor, 0)->isSaved());
    QCOMPARE(editor->queryTabs().front().savedText, text);
}

// A lone tab has nowhere to go, so the command returns false and the index stays 0. With two tabs,
// going right from index 1 wraps to 0, and going left from 0 wraps to 1.
void TestSqlQueryTabs::switchTabsWrap()
{
    typeInEditor(*editor, QStringLiteral("SELECT 1"));
    QVERIFY(!editor->commandSwitchToTabOnTheRight());
    QCOMPARE(editor->currentTabIndex(), 0);
    editor->newQuery();
    typeInEditor(*editor, QStringLiteral("SELECT 2"));
    QVERIFY(editor->commandSwitchToTabOnTheRight());
    QCOMPARE(editor->currentTabIndex(), 0);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1"));
    QVERIFY(editor->commandSwitchToTabOnTheLeft());
    QCOMPARE(editor->currentTabIndex(), 1);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 2"));
    // Each tab kept its own text through the switches.
    QCOMPARE(texts(*editor), (QStringList { "SELECT 1", "SELECT 2" }));
}

void TestSqlQueryTabs::middleClick_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<int>("tabsLeft");
    QTest::newRow("press and release on one tab") << 1 << 1 << 2;
    QTest::newRow("release on another tab") << 1 << 2 << 3;
}

// The tab closes only when press and release hit the same one. It is unsaved, so Discard is queued
// for the question; in the row that closes nothing the answer stays unused until cleanup()
// switches the seam off.
void TestSqlQueryTabs::middleClick()
{
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(int, tabsLeft);
    makeThreeTabs(*editor);
    MsgBox::enableTestSeam({ QMessageBox::Discard });
    ::middleClick(editor->queryTabBar(), QEvent::MouseButtonPress, pressed);
    ::middleClick(editor->queryTabBar(), QEvent::MouseButtonRelease, released);
    QCOMPARE(int(editor->queryTabs().size()), tabsLeft);
    QCOMPARE(editor->queryTabBar()->count(), tabsLeft);
}

// The tab records must follow the bar. Moving index 0 to 2 turns 1, 2, 3 into 2, 3, 1, and the
// current index goes along from 0 to 2.
void TestSqlQueryTabs::draggedCurrentTabStaysCurrent()
{
    makeThreeTabs(*editor);
    editor->queryTabBar()->setCurrentIndex(0);
    editor->queryTabBar()->moveTab(0, 2);
    QCOMPARE(editor->currentTabIndex(), 2);
    QCOMPARE(texts(*editor), (QStringList { "SELECT 2", "SELECT 3", "SELECT 1" }));
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1"));
    // Swaps the two tabs left of the current one, so the order changes while the current index
    // must not.
    editor->queryTabBar()->moveTab(1, 0);
    QCOMPARE(editor->currentTabIndex(), 2);
    QCOMPARE(texts(*editor), (QStringList { "SELECT 3", "SELECT 2", "SELECT 1" }));
}

// The test class is declared in a .cpp file, so its moc file has to be included below for the
// slots to be found.
QTEST_MAIN(TestSqlQueryTabs)
#include "tst_sql_querytabs.moc"
