// The SQL filter editor: its tabs, their dirty state and closing, binding to saved filters,
// files changed or removed on disk, and Apply.

#include "longtextkeys.h"
#include "saveditemsroot.h"
#include "settings/settingtype.h"
#include "sql/filters/saveditemstore.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "sql/sqlfiltereditorwidget.h"
#include "support/sqlfiltergrid.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Inserts through a text cursor, so the document changes as it does on an edit, without the focus
// that key events need. The caret is left after the new text.
void typeInEditor(SqlFilterEditorWidget &editor, const QString &text)
{
    QTextCursor cursor = editor.codeEditor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    editor.codeEditor()->setTextCursor(cursor);
}

// Yields null when the tab has no button on its right side or one of another class.
CloseButton *closeButtonOf(SqlFilterEditorWidget &editor, int index)
{
    return qobject_cast<CloseButton *>(editor.filterTabBar()->tabButton(index, QTabBar::RightSide));
}

QStringList titles(SqlFilterEditorWidget &editor)
{
    QStringList list;
    for (int i = 0; i < editor.filterTabBar()->count(); ++i)
        list << editor.filterTabBar()->tabText(i);
    return list;
}

// Read from the tab records, whereas titles() reads the bar; using both shows whether the two have
// drifted apart.
QStringList conditions(const SqlFilterEditorWidget &editor)
{
    QStringList list;
    for (const SqlFilterTab &tab : editor.filterTabs())
        list << tab.whereText;
    return list;
}

// Three tabs "a", "b", "c" holding the conditions a = 1, b = 1, c = 1, all dirty (untitled).
void makeThreeTabs(SqlFilterEditorWidget &editor)
{
    // newFilterTab() makes the new tab current, so the name and the condition set next go to it.
    // On a blank editor the first call gives one tab, not two.
    for (const char *name : { "a", "b", "c" }) {
        editor.newFilterTab();
        editor.nameField()->setText(QString::fromLatin1(name));
        editor.setFilterText(QStringLiteral("%1 = 1").arg(QLatin1String(name)));
    }
}

} // namespace

// Each test works in a configuration folder of its own. Message boxes are answered through the
// static test seam of MsgBox: a test hands over the answers before the action and afterwards takes
// the requests to check how many questions were asked, and which.
class TestSqlFilterEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void parts();
    void firstEditCreatesDirtyTab_data();
    void firstEditCreatesDirtyTab();
    void newFilter();
    void closeOnlyTabReturnsToBlank_data();
    void closeOnlyTabReturnsToBlank();
    void closeDirtyTab_data();
    void closeDirtyTab();
    void closeKeepsTheRightTabCurrent_data();
    void closeKeepsTheRightTabCurrent();
    void closeButtonClosesItsTab();
    void middleClick_data();
    void middleClick();
    void contextMenu();
    void switchTabs();
    void dragKeepsTheRecord();
    void switchingKeepsEachTabsText();
    void wholeStatementLeavesCondition();
    void escapeIsConsumed();
    void bindToSavedFilter();
    void reloadReplacesBoundDirtyTab();
    void reloadAsksWhenAnyBoundTabIsDirty();
    void removedFileKeepsDirtyTabs();
    void removedFileOfCleanTabCloses();
    void applyEmitsOnceWithCurrentCondition();
    void commentedLineIsNotApplied();
    void settingsAndEdge();
    void saveWritesBoundFile();
    void longConditionMarkFollowsKeysAndUndo();

private:
    std::unique_ptr<SavedItemsRoot> root;
    std::unique_ptr<SqlFilterEditorWidget> editor;
    Settings settings;
};

void TestSqlFilterEditor::init()
{
    // The store finds its folder through the application property this object sets, so it has to
    // exist before sqlFiltersFolder() is asked and before the editor is built.
    root = std::make_unique<SavedItemsRoot>();
    QVERIFY(root->isValid());
    // SavedItemsRoot creates no folder itself, so the one for saved filters is made here.
    QVERIFY(QDir().mkpath(SavedItemStore::sqlFiltersFolder()));
    settings = Settings();
    // The tests that rewrite or remove a saved filter on disk expect the editor to react without
    // being asked to.
    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, AUTO_REFRESH);
    editor = std::make_unique<SqlFilterEditorWidget>(settings, nullptr, nullptr);
    editor->resize(720, 520);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
}

void TestSqlFilterEditor::cleanup()
{
    // The seam is shared by the whole process, so answers left over must not reach the next test.
    // The editor is then destroyed while the property still names this test's folder.
    MsgBox::disableTestSeam();
    editor.reset();
    root.reset();
}

void TestSqlFilterEditor::parts()
{
    QCOMPARE(editor->prefixTextLabel()->text(), QStringLiteral("SELECT * FROM csv WHERE"));
    QCOMPARE(editor->applyFilterButton()->toolTip(), QStringLiteral("Apply Filter"));
    QCOMPARE(editor->saveFilterButton()->toolTip(), QStringLiteral("Save Filter"));
    QCOMPARE(editor->applyFilterButton()->size(), QSize(30, 28));
    QCOMPARE(editor->applyFilterButton()->iconSize(), QSize(18, 18));
    QVERIFY(!editor->applyFilterButton()->icon().isNull());
    // The strip has no meta-object of its own, so it is found by its name.
    auto *strip = static_cast<TextEditorTabBarWidget *>(
        editor->findChild<QWidget *>(QStringLiteral("text_editor_tab_bar_widget")));
    // The static_cast checks nothing, so this only proves that a widget of that name exists; the
    // name has to stay with that class.
    QVERIFY(strip);
    QCOMPARE(strip->addButton()->toolTip(), QStringLiteral("New Filter"));
    QCOMPARE(strip->tabListButton()->toolTip(), QStringLiteral("Show All Filters"));
    // The trailing space belongs to the prefix, and commentedLineIsNotApplied() expects it in the
    // text.
    QCOMPARE(editor->codeEditor()->commentPrefix(), QStringLiteral("-- "));
    QCOMPARE(editor->windowTitle(), QStringLiteral("New SQL Filter"));
    QVERIFY(editor->findChild<QWidget *>(QStringLiteral("sql_filter_columns_sidebar")));
    QVERIFY(editor->findChild<QWidget *>(QStringLiteral("sql_filter_saved_filters_list")));
}

void TestSqlFilterEditor::firstEditCreatesDirtyTab_data()
{
    QTest::addColumn<bool>("inName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("a letter in the editor") << false << "x"
                                            << "untitled";
    QTest::newRow("a name") << true << "Open orders"
                            << "Open orders";
    // Even a blank name creates a tab, but the tab stays clean and gets the default title.
    QTest::newRow("a blank name") << true << "   "
                                  << "untitled";
}

void TestSqlFilterEditor::firstEditCreatesDirtyTab()
{
    QFETCH(bool, inName);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(editor->tabCount(), 0);
    QCOMPARE(editor->currentTabIndex(), -1);
    // Read before the edit: the blank editor already has a filter number, and the first tab has to
    // take over that number instead of drawing a new one.
    const qint64 blankNumber = editor->currentSavedFilterIndex();
    if (inName)
        editor->nameField()->setText(text);
    else
        typeInEditor(*editor, text);
    QCOMPARE(editor->tabCount(), 1);
    QCOMPARE(titles(*editor), QStringList({ title }));
    const SqlFilterTab &tab = editor->filterTabs().front();
    QCOMPARE(tab.key, untitledTabKey(1));
    QCOMPARE(tab.filterNumber, blankNumber);
    QVERIFY(tab.untitled);
    // Blank names are trimmed away, so only the editor letter and a real name make it dirty.
    QCOMPARE(tab.isDirty(), !text.trimmed().isEmpty());
    QVERIFY(closeButtonOf(*editor, 0));
    QCOMPARE(closeButtonOf(*editor, 0)->isSaved(), !tab.isDirty());
    QCOMPARE(closeButtonOf(*editor, 0)->property("fullSizeCloseSymbol").toBool(), true);
}

void TestSqlFilterEditor::newFilter()
{
    typeInEditor(*editor, QStringLiteral("a = 1"));
    QVERIFY(editor->commandNewFilter());
    QCOMPARE(editor->tabCount(), 2);
    QCOMPARE(editor->currentTabIndex(), 1);
    QCOMPARE(titles(*editor), QStringList({ "untitled", "untitled" }));
    const SqlFilterTab &added = editor->filterTabs().back();
    // Both tabs are titled "untitled", so the running number in the key is what tells them apart.
    QCOMPARE(added.key, untitledTabKey(2));
    QVERIFY(!added.isDirty());
    QVERIFY(closeButtonOf(*editor, 1)->isSaved());
    // The editor shows the new, empty tab, while the text typed before has to survive in the
    // record of the first tab.
    QVERIFY(editor->whereText().isEmpty());
    QCOMPARE(editor->filterTabs().front().whereText, QStringLiteral("a = 1"));
    QVERIFY(editor->filterTabs().front().filterNumber != added.filterNumber);
}

void TestSqlFilterEditor::closeOnlyTabReturnsToBlank_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::newRow("clean") << false;
    QTest::newRow("dirty, discarded") << true;
}

void TestSqlFilterEditor::closeOnlyTabReturnsToBlank()
{
    QFETCH(bool, dirty);
    typeInEditor(*editor, QStringLiteral("a = 1"));
    // For the clean case an untouched second tab is added and the edited one is closed with true,
    // which skips the question. One clean tab is left.
    if (!dirty) {
        editor->newFilterTab();
        editor->closeTab(0, true);
    }
    QCOMPARE(editor->tabCount(), 1);
    QCOMPARE(editor->filterTabs().front().isDirty(), dirty);
    const qint64 before = editor->currentSavedFilterIndex();
    // The answer is scripted in both cases; the clean tab must leave it unused, which the count of
    // requests shows.
    MsgBox::enableTestSeam({ QMessageBox::Discard });
    QVERIFY(editor->closeTab(0, false));
    QCOMPARE(MsgBox::takeTestRequests().size(), dirty ? 1 : 0);
    QCOMPARE(editor->tabCount(), 0);
    QCOMPARE(editor->filterTabBar()->count(), 0);
    QCOMPARE(editor->currentTabIndex(), -1);
    // The blank editor gets a new, higher number and so does not go on under the number of the
    // closed filter.
    QVERIFY(editor->currentSavedFilterIndex() > before);
    QVERIFY(editor->whereText().isEmpty());
    QVERIFY(editor->nameField()->text().isEmpty());
}

void TestSqlFilterEditor::closeDirtyTab_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps it") << "a = 1" << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard closes it") << "a = 1" << int(QMessageBox::Discard) << true;
    // An empty condition cannot be saved, so a Save that fails must leave the tab open and not
    // lose it.
    QTest::newRow("save of an empty condition keeps it") << "" << int(QMessageBox::Save) << false;
    QTest::newRow("save writes and closes") << "a = 1" << int(QMessageBox::Save) << true;
}

void TestSqlFilterEditor::closeDirtyTab()
{
    QFETCH(QString, condition);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    // Creates the tab and makes it dirty by its name alone, so the question is also asked in the
    // row with an empty condition.
    editor->nameField()->setText(QStringLiteral("kept"));
    editor->setFilterText(condition);
    // A second tab becomes current, so tab 0 is closed from the background.
    editor->newFilterTab();
    QCOMPARE(editor->currentTabIndex(), 1);
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(answer) });
    QCOMPARE(editor->closeTab(0, false), closed);
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().title, QStringLiteral("Unsaved Changes"));
    QCOMPARE(requests.front().text, QStringLiteral("Save changes before closing?"));
    QCOMPARE(requests.front().defaultButton, QMessageBox::Save);
    QCOMPARE(requests.front().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Two tabs were open, so one is left after a close and both after a refusal.
    QCOMPARE(editor->tabCount(), closed ? 1 : 2);
    if (!closed) {
        // The question was asked about the tab being closed, so it is shown.
        QCOMPARE(editor->currentTabIndex(), 0);
        QCOMPARE(editor->nameField()->text(), QStringLiteral("kept"));
    }
    if (answer == QMessageBox::Save && closed)
        QVERIFY(QFileInfo::exists(SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(),
                                                              QStringLiteral("kept"))));
}

void TestSqlFilterEditor::closeKeepsTheRightTabCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QString>("shown");
    // With c current at index 2, closing a moves c to index 1; the shown condition must stay c = 1
    // although its index changes.
    QTest::newRow("left of the current one") << 2 << 0 << "c = 1";
    QTest::newRow("the current one takes the next") << 1 << 1 << "c = 1";
    QTest::newRow("the current last one takes the new last") << 2 << 2 << "b = 1";
    QTest::newRow("right of the current one") << 0 << 2 << "a = 1";
}

void TestSqlFilterEditor::closeKeepsTheRightTabCurrent()
{
    QFETCH(int, current);
    QFETCH(int, closed);
    QFETCH(QString, shown);
    makeThreeTabs(*editor);
    // Goes through the bar, as a click on a tab would, so the editor learns of the switch from the
    // bar's signal.
    editor->filterTabBar()->setCurrentIndex(current);
    // All three tabs are dirty, and true closes without asking, so no answer needs to be scripted.
    QVERIFY(editor->closeTab(closed, true));
    QCOMPARE(editor->tabCount(), 2);
    QCOMPARE(editor->whereText(), shown);
    QCOMPARE(conditions(*editor).at(editor->currentTabIndex()), shown);
    // The text in the editor, the record at the current index and the bar's selection must all
    // mean the same tab.
    QCOMPARE(editor->filterTabBar()->currentIndex(), editor->currentTabIndex());
}

void TestSqlFilterEditor::closeButtonClosesItsTab()
{
    makeThreeTabs(*editor);
    // One answer for each of the two closes, since both tabs are dirty.
    MsgBox::enableTestSeam({ QMessageBox::Discard, QMessageBox::Discard });
    closeButtonOf(*editor, 1)->click();
    QCOMPARE(conditions(*editor), QStringList({ "a = 1", "c = 1" }));
    // After the move the button of the first tab still closes that tab.
    editor->filterTabBar()->moveTab(0, 1);
    // The order is now c, a, and the button moved along with a. It must look up its tab's position
    // when clicked: the index from when it was made, 0, would close c instead.
    closeButtonOf(*editor, 1)->click();
    QCOMPARE(conditions(*editor), QStringList({ "c = 1" }));
}

void TestSqlFilterEditor::middleClick_data()
{
    QTest::addColumn<int>("pressOn");
    QTest::addColumn<int>("releaseOn");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("tabsLeft");
    QTest::newRow("click on one tab closes it") << 1 << 1 << false << 2;
    // Press and release have to hit the same tab, so moving off a tab before letting go cancels
    // the close.
    QTest::newRow("press on one tab, release on another") << 0 << 1 << false << 3;
    QTest::newRow("with Ctrl held") << 1 << 1 << true << 3;
}

void TestSqlFilterEditor::middleClick()
{
    QFETCH(int, pressOn);
    QFETCH(int, releaseOn);
    QFETCH(bool, ctrl);
    QFETCH(int, tabsLeft);
    makeThreeTabs(*editor);
    // Used only in the row that closes a tab; the other two must not get as far as the question.
    MsgBox::enableTestSeam({ QMessageBox::Discard });
    QTabBar *bar = editor->filterTabBar();
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QTest::mousePress(bar, Qt::MiddleButton, modifiers, bar->tabRect(pressOn).center());
    QTest::mouseRelease(bar, Qt::MiddleButton, modifiers, bar->tabRect(releaseOn).center());
    QCOMPARE(editor->tabCount(), tabsLeft);
}

void TestSqlFilterEditor::contextMenu()
{
    makeThreeTabs(*editor);
    QTabBar *bar = editor->filterTabBar();
    QStringList entries;
    // Queued before the menu opens, because the open menu blocks this function until it is closed.
    // The timer fires in the menu's own event loop, where the menu is the active popup.
    QTimer::singleShot(0, editor.get(), [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            entries << action->text();
        // Picks the second entry, Close Tab, and triggers it with Return, which also closes the
        // menu and lets the test go on.
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    MsgBox::enableTestSeam({ QMessageBox::Discard });
    // The click position chooses the tab: a at index 0 is closed although c is current. If no menu
    // came up, entries would stay empty and the next check would fail.
    Q_EMIT bar->customContextMenuRequested(bar->tabRect(0).center());
    QCOMPARE(entries, QStringList({ "New Filter", "Close Tab" }));
    QCOMPARE(conditions(*editor), QStringList({ "b = 1", "c = 1" }));
}

void TestSqlFilterEditor::switchTabs()
{
    typeInEditor(*editor, QStringLiteral("a = 1"));
    // A single tab has no neighbour, so both commands report that they did nothing.
    QVERIFY(!editor->commandSwitchToTabOnTheRight());
    QVERIFY(!editor->commandSwitchToTabOnTheLeft());
    editor->newFilterTab();
    editor->newFilterTab();
    QCOMPARE(editor->currentTabIndex(), 2);
    // The last of three tabs is current, so a step to the right goes round to the first, and a
    // step to the left comes back.
    QVERIFY(editor->commandSwitchToTabOnTheRight());
    QCOMPARE(editor->currentTabIndex(), 0);
    QVERIFY(editor->commandSwitchToTabOnTheLeft());
    QCOMPARE(editor->currentTabIndex(), 2);
}

void TestSqlFilterEditor::dragKeepsTheRecord()
{
    makeThreeTabs(*editor);
    editor->filterTabBar()->setCurrentIndex(0);
    // a, b, c becomes b, c, a. The current index has to go from 0 to 2 with the dragged tab, and
    // the editor must keep showing a = 1.
    editor->filterTabBar()->moveTab(0, 2);
    QCOMPARE(editor->currentTabIndex(), 2);
    QCOMPARE(conditions(*editor), QStringList({ "b = 1", "c = 1", "a = 1" }));
    QCOMPARE(titles(*editor), QStringList({ "b", "c", "a" }));
    QCOMPARE(editor->whereText(), QStringLiteral("a = 1"));
}

void TestSqlFilterEditor::switchingKeepsEachTabsText()
{
    makeThreeTabs(*editor);
    editor->filterTabBar()->setCurrentIndex(0);
    QCOMPARE(editor->nameField()->text(), QStringLiteral("a"));
    typeInEditor(*editor, QStringLiteral(" OR x = 2"));
    editor->filterTabBar()->setCurrentIndex(1);
    QCOMPARE(editor->whereText(), QStringLiteral("b = 1"));
    // The edit made in the first tab must be in its record even though the editor now shows the
    // second.
    QCOMPARE(conditions(*editor).front(), QStringLiteral("a = 1 OR x = 2"));
}

void TestSqlFilterEditor::wholeStatementLeavesCondition()
{
    // A pasted whole statement is cut down to its condition: the part up to WHERE, which the
    // prefix label already shows, and the closing semicolon go.
    editor->setFilterText(QStringLiteral("SELECT * FROM csv WHERE x = 1;"));
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("x = 1"));
    QCOMPARE(editor->tabCount(), 1);
    QCOMPARE(editor->filterTabs().front().whereText, QStringLiteral("x = 1"));
}

void TestSqlFilterEditor::escapeIsConsumed()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new event starts out accepted, so without this the check below would pass even if nothing
    // handled the key. Qt passes an ignored key press on to the parent widget.
    escape.ignore();
    QCoreApplication::sendEvent(editor.get(), &escape);
    QVERIFY(escape.isAccepted());
}

void TestSqlFilterEditor::bindToSavedFilter()
{
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Lyon"));
    editor->setFilterText(QStringLiteral("city = 'Lyon'"));
    // No file is written in this test: binding to the path is enough to make the current text
    // count as saved, to take the name Lyon from the file name, and to replace the untitled key by
    // one made from the path.
    editor->setCurrentFilterName(path);
    const SqlFilterTab &tab = editor->filterTabs().front();
    QCOMPARE(tab.savedPath, path);
    QCOMPARE(tab.key, savedTabKey(path));
    QCOMPARE(tab.name, QStringLiteral("Lyon"));
    QVERIFY(!tab.untitled);
    QVERIFY(!tab.isDirty());
    QCOMPARE(editor->nameField()->text(), QStringLiteral("Lyon"));
    QCOMPARE(titles(*editor), QStringList({ "Lyon" }));
    QCOMPARE(editor->currentFilterName(), path);
}

void TestSqlFilterEditor::reloadReplacesBoundDirtyTab()
{
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Lyon"));
    // The file exists before the tab is bound, so the later write is a change to a known file and
    // not a new one.
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "city = 'Lyon'"));
    editor->setFilterText(QStringLiteral("city = 'Lyon'"));
    editor->setCurrentFilterName(path);
    // The name is changed as well as the text, because a reload has to bring back both.
    editor->nameField()->setText(QStringLiteral("renamed"));
    typeInEditor(*editor, QStringLiteral(" AND x = 1"));
    QVERIFY(editor->filterTabs().front().isDirty());

    // Reload is not a standard button, so the answer names it by its text and leaves the standard
    // button empty.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Reload") } });
    // The new content carries WHERE and a semicolon, and the editor must show just the condition,
    // as it does for a pasted statement.
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "WHERE city = 'Paris';"));
    // Notice of the changed file comes through the event loop, so the check has to wait for it.
    QTRY_COMPARE(editor->whereText(), QStringLiteral("city = 'Paris'"));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    const SqlFilterTab &tab = editor->filterTabs().front();
    QCOMPARE(tab.name, QStringLiteral("Lyon"));
    QCOMPARE(editor->nameField()->text(), QStringLiteral("Lyon"));
    QVERIFY(!tab.isDirty());
}

void TestSqlFilterEditor::reloadAsksWhenAnyBoundTabIsDirty()
{
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Lyon"));
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "city = 'Lyon'"));
    // The same saved filter opened twice: the first tab clean, the second with edits.
    for (int i = 0; i < 2; ++i) {
        // Binding does not merge tabs: both stay open on the same path, each with a record of its
        // own.
        editor->newFilterTab();
        editor->setFilterText(QStringLiteral("city = 'Lyon'"));
        editor->setCurrentFilterName(path);
    }
    QCOMPARE(editor->tabCount(), 2);
    // Goes into the second tab, which is current, and leaves the first one clean.
    typeInEditor(*editor, QStringLiteral(" OR city = 'Nice'"));
    QVERIFY(!editor->filterTabs().front().isDirty());
    QVERIFY(editor->filterTabs().back().isDirty());

    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Ignore") } });
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "city = 'Paris'"));
    QList<MsgBox::Request> requests;
    // QTRY_VERIFY evaluates its expression repeatedly, so the requests taken in each round are
    // added up; a plain assignment could replace those already found with an empty list.
    QTRY_VERIFY(!(requests += MsgBox::takeTestRequests()).isEmpty());
    QVERIFY(requests.front().text.contains(QStringLiteral("unsaved")));
    // After Ignore the edits must be untouched both in the editor and in the record.
    QCOMPARE(editor->whereText(), QStringLiteral("city = 'Lyon' OR city = 'Nice'"));
    QCOMPARE(editor->filterTabs().back().whereText,
             QStringLiteral("city = 'Lyon' OR city = 'Nice'"));
}

void TestSqlFilterEditor::removedFileKeepsDirtyTabs()
{
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Lyon"));
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "city = 'Lyon'"));
    for (int i = 0; i < 2; ++i) {
        editor->newFilterTab();
        editor->setFilterText(QStringLiteral("city = 'Lyon'"));
        editor->setCurrentFilterName(path);
    }
    typeInEditor(*editor, QStringLiteral(" OR city = 'Nice'"));

    QVERIFY(QFile::remove(path));
    // Of the two tabs bound to the file, the clean one closes without a question and the one with
    // edits stays.
    QTRY_COMPARE(editor->tabCount(), 1);
    const SqlFilterTab &kept = editor->filterTabs().front();
    QCOMPARE(kept.whereText, QStringLiteral("city = 'Lyon' OR city = 'Nice'"));
    // The remaining tab turns into an untitled one: it loses its path and gets an untitled key,
    // whose number is left open here, and it counts as unsaved because no file holds its text any
    // more.
    QVERIFY(kept.untitled);
    QVERIFY(kept.savedPath.isEmpty());
    QVERIFY(kept.key.startsWith(QStringLiteral("untitled:")));
    QVERIFY(kept.isDirty());
    QVERIFY(!closeButtonOf(*editor, 0)->isSaved());
    QVERIFY(editor->currentFilterName().isEmpty());
    // The removal is reported in the status line; no message box may interrupt.
    QCOMPARE(editor->statusMessageBar()->text(),
             QStringLiteral("The file \"%1\" was removed.").arg(path));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestSqlFilterEditor::removedFileOfCleanTabCloses()
{
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Lyon"));
    QVERIFY(root->write(QStringLiteral("sql-filters/Lyon.sql"), "city = 'Lyon'"));
    // This tab is unsaved and bound to nothing, so the removal of the file must not affect it.
    typeInEditor(*editor, QStringLiteral("x = 1"));
    editor->newFilterTab();
    editor->setFilterText(QStringLiteral("city = 'Lyon'"));
    editor->setCurrentFilterName(path);
    QCOMPARE(editor->tabCount(), 2);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(editor->tabCount(), 1);
    // The closed tab was the current one, so the editor has to show the remaining tab's condition.
    QCOMPARE(editor->whereText(), QStringLiteral("x = 1"));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestSqlFilterEditor::applyEmitsOnceWithCurrentCondition()
{
    makeThreeTabs(*editor);
    editor->filterTabBar()->setCurrentIndex(1);
    QString applied;
    qint64 number = 0;
    // Asks the editor for the condition and number while the signal is being delivered, so both
    // must already be right when it is emitted.
    connect(editor.get(), &SqlFilterEditorWidget::applyRequested, this, [&] {
        applied = editor->currentWhereText();
        number = editor->currentSavedFilterIndex();
    });
    QSignalSpy spy(editor.get(), &SqlFilterEditorWidget::applyRequested);
    editor->applyFilterButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(applied, QStringLiteral("b = 1"));
    // The number has to belong to the current tab, b at index 1, not to the tab added last.
    QCOMPARE(number, editor->filterTabs().at(1).filterNumber);
    // The run command must lead to the same signal as the button, once more, which brings the
    // total to 2.
    QVERIFY(editor->commandRun());
    QCOMPARE(spy.count(), 2);
}

void TestSqlFilterEditor::commentedLineIsNotApplied()
{
    editor->setFilterText(QStringLiteral("col1 = 'a'\ncol2 = 'b'"));
    // A cursor made from a block sits at its start with nothing selected, so the command comments
    // out just the second line.
    QTextCursor cursor(editor->codeEditor()->document()->lastBlock());
    editor->codeEditor()->setTextCursor(cursor);
    QVERIFY(editor->commandCommentLine());
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("col1 = 'a'\n-- col2 = 'b'"));

    const SqlFilterGrid grid({ { "col1", "col2" }, { "a", "b" }, { "a", "x" }, { "z", "b" } });
    SqlFilterResult result;
    QString error;
    QVERIFY2(evaluateSqlFilter(&grid, editor->currentWhereText(), &result, &error),
             qPrintable(error));
    // With the header as row 0, the condition col1 = 'a' matches rows 1 and 2 and hides row 3. If
    // the commented line still counted as a further requirement, row 2 with its "x" would be
    // hidden too.
    QCOMPARE(result.matchedRowCount, 2);
    QCOMPARE(result.hiddenRows, std::vector<int>({ 3 }));
}

void TestSqlFilterEditor::settingsAndEdge()
{
    // Panels reach it by name, so the editor's own version must be the one found.
    QVERIFY(QMetaObject::invokeMethod(editor.get(), "propagateSettings", Qt::DirectConnection,
                                      Q_ARG(Settings, settings)));
    // Passing on the settings must not leave the buttons without icons.
    QVERIFY(!editor->applyFilterButton()->icon().isNull());
    QVERIFY(!editor->saveFilterButton()->icon().isNull());
    editor->setDockedPanelEdgeFlush(true);
    QCOMPARE(editor->nameField()->parentWidget()->layout()->contentsMargins().right(), 0);
    // Flush is a state that can be switched back: the right margin goes from 0 to 8 again.
    editor->setDockedPanelEdgeFlush(false);
    QCOMPARE(editor->nameField()->parentWidget()->layout()->contentsMargins().right(), 8);
}

void TestSqlFilterEditor::saveWritesBoundFile()
{
    // Set up before the save, so that the single expected signal is counted.
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    editor->nameField()->setText(QStringLiteral("Big"));
    editor->setFilterText(QStringLiteral("total > 100"));
    // Saving starts from the editor's own signal, which the editor itself must handle; the name in
    // the field decides the file.
    Q_EMIT editor->saveRequested();
    const QString path
        = SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("Big"));
    QVERIFY(QFileInfo::exists(path));
    const SqlFilterTab &tab = editor->filterTabs().front();
    QCOMPARE(tab.savedPath, path);
    QVERIFY(!tab.isDirty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Filter saved."));
    QCOMPARE(editor->savedFilterNames(), QStringList({ "Big" }));
}

// The macro needs just the class declaration, so a test body may follow it, while the moc include
// stays last.
QTEST_MAIN(TestSqlFilterEditor)
void TestSqlFilterEditor::longConditionMarkFollowsKeysAndUndo()
{
    editor->nameField()->setText(QStringLiteral("long"));
    // Whole " OR a = 1" pieces are added until the text is longer than exactCharacters, so the
    // result is still a valid condition.
    const QString condition = longSqlText(QStringLiteral("a = 1"), QStringLiteral(" OR a = 1"));
    editor->setFilterText(condition);
    // The helper begins by checking that the tab is saved and clean, so the long text has to be
    // saved first.
    editor->saveCurrentFilter();
    QVERIFY(QFileInfo::exists(
        SavedItemStore::sqlFilePath(SavedItemStore::sqlFiltersFolder(), QStringLiteral("long"))));
    // Passing false makes the close ask about unsaved changes, which the helper counts. A failed
    // check inside the helper returns only from the helper, so this test then still runs on to its
    // last line.
    checkLongTextKeys(
        editor->codeEditor(), editor->filterTabBar(), [this] { return editor->closeTab(0, false); },
        [this] { return editor->isCurrentTabDirty(); });
    QCOMPARE(editor->tabCount(), 0);
}

#include "tst_sql_filtereditor.moc"
