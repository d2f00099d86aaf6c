// The SQL query editor: its parts, commands, the run request, the tables it follows and the
// window's New SQL Query command.

#include "commands/commandtable.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/contexttranslator.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditortabbarwidget.h"
#include "ui/addbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QCompleter>
#include <QTabBar>
#include <QTreeWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Records the keys that reach it from its children.
class KeyRecorder : public QWidget
{
public:
    // Grows only for presses that the child with the focus left unaccepted, since Qt passes those
    // on to the parent widget.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        // Accepting ends the event's way up, so one press is counted once.
        event->accept();
    }
};

// Finds a command by its id among those the editor registered. It returns null for an unknown id,
// so callers check the pointer before they use it.
QAction *actionOf(const AbstractTextEditorWidget &editor, const QString &id)
{
    for (const auto &entry : editor.registeredCommands()) {
        if (entry.id == id)
            return entry.action;
    }
    return nullptr;
}

} // namespace

// The editor sits inside a KeyRecorder that stands in for the surrounding window. Only the last
// test builds a real main window, and it uses that window's own editor instead of the member.
class TestSqlQueryEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void parts();
    void tablesWaitUntilShown();
    void escapeGoesNoFurther();
    void runFromButtonAndLauncher();
    void ownCommands();
    void currentQueryTextIsTrimmed();
    void languageChangeRetitlesTabs();
    void newSqlQueryCommandNeedsATable();

private:
    std::unique_ptr<CommandTable> commands;
    std::unique_ptr<KeyRecorder> host;
    // Owned by host through the Qt parent link, so it must not be deleted here and is valid only
    // until host is reset.
    SqlQueryEditorWidget *editor = nullptr;
};

void TestSqlQueryEditor::init()
{
    commands = std::make_unique<CommandTable>();
    host = std::make_unique<KeyRecorder>();
    host->resize(800, 600);
    // host is not shown yet. Tests that depend on the editor being visible show it themselves,
    // which lets tablesWaitUntilShown look at the hidden state first.
    editor = new SqlQueryEditorWidget(Settings(), {}, commands.get(), host.get());
    editor->resize(760, 560);
}

void TestSqlQueryEditor::cleanup()
{
    // Deletes the editor as well, and has to come before commands because the editor was given a
    // pointer to that table.
    host.reset();
    commands.reset();
}

void TestSqlQueryEditor::parts()
{
    QCOMPARE(editor->runQueryButton()->toolTip(), QStringLiteral("Run Query"));
    QCOMPARE(editor->saveQueryButton()->toolTip(), QStringLiteral("Save Query"));
    QCOMPARE(editor->runQueryButton()->size(), QSize(30, 28));
    QCOMPARE(editor->codeEditor()->placeholderText(), QStringLiteral("SELECT * FROM csv;"));
    QCOMPARE(editor->queryTabStrip()->addButton()->toolTip(), QStringLiteral("New Query"));
    QCOMPARE(editor->queryTabBar()->height(), 26);
    QVERIFY(editor->queryTabs().empty());
    // With no tabs there is no current one, which the index tells as -1.
    QCOMPARE(editor->currentTabIndex(), -1);
}

void TestSqlQueryEditor::tablesWaitUntilShown()
{
    SqlQueryTable table;
    table.sqlName = QStringLiteral("data");
    // The count without tables is taken as the base, so the test does not depend on how many
    // keywords there are.
    const int wordsBefore = editor->codeEditor()->completer()->model()->rowCount();
    editor->setTables({ table });
    // The new list is stored at once even while hidden; only the schema tree and the completion
    // words wait.
    QCOMPARE(editor->queryTables().size(), size_t(1));
    QCOMPARE(editor->schemaTreeWidget()->topLevelItemCount(), 0);
    QCOMPARE(editor->codeEditor()->completer()->model()->rowCount(), wordsBefore);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QCOMPARE(editor->schemaTreeWidget()->topLevelItemCount(), 1);
    // The table has a name but no columns, so it adds exactly one word.
    QCOMPARE(editor->codeEditor()->completer()->model()->rowCount(), wordsBefore + 1);
    // While shown, a new list shows at once.
    editor->setTables({});
    QCOMPARE(editor->schemaTreeWidget()->topLevelItemCount(), 0);
}

void TestSqlQueryEditor::escapeGoesNoFurther()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // The name field has the key first; the count of 0 shows that Escape was used up inside the
    // editor and did not reach the widget around it.
    QTest::keyClick(editor->nameField(), Qt::Key_Escape);
    QCOMPARE(host->keys, 0);
    // Another key the editor does not take reaches the widget around it.
    QTest::keyClick(editor->runQueryButton(), Qt::Key_F13);
    QCOMPARE(host->keys, 1);
}

void TestSqlQueryEditor::runFromButtonAndLauncher()
{
    // The button and the registered command must both end in the same signal, so the count goes
    // from 1 to 2. The editor holds no text here, and the request is sent all the same.
    QSignalSpy spy(editor, &SqlQueryEditorWidget::exportRequested);
    editor->runQueryButton()->click();
    QCOMPARE(spy.count(), 1);
    QAction *run = actionOf(*editor, QStringLiteral("run"));
    QVERIFY(run);
    run->trigger();
    QCOMPARE(spy.count(), 2);
}

void TestSqlQueryEditor::ownCommands()
{
    QAction *newQuery = actionOf(*editor, QStringLiteral("new_query"));
    QAction *goToQuery = actionOf(*editor, QStringLiteral("go_to_query"));
    QVERIFY(newQuery && goToQuery);
    QCOMPARE(newQuery->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(goToQuery->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The shortcut works only while the focus is in the editor or one of its children, which
    // leaves Ctrl+N free for another use elsewhere in the window.
    QCOMPARE(newQuery->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    editor->codeEditor()->setPlainText(QStringLiteral("SELECT 1"));
    newQuery->trigger();
    // From no tabs to two: the text already in the editor takes one, and the command adds an empty
    // one beside it.
    QCOMPARE(editor->queryTabs().size(), size_t(2));
}

void TestSqlQueryEditor::currentQueryTextIsTrimmed()
{
    editor->codeEditor()->setPlainText(QStringLiteral("\n  SELECT 1;  \n"));
    // Blanks and line breaks go from both ends only; the semicolon stays, as it is part of the
    // text.
    QCOMPARE(editor->currentQueryText(), QStringLiteral("SELECT 1;"));
}

void TestSqlQueryEditor::languageChangeRetitlesTabs()
{
    editor->codeEditor()->setPlainText(QStringLiteral("SELECT 1"));
    editor->newQuery();
    // Names the second tab, while the first keeps its default title. A name the user gave must
    // survive a language change, and a default title must follow it.
    editor->nameField()->setText(QStringLiteral("totals"));
    // The context has to be the one the editor's texts are looked up in, or none of the entries
    // below would be found.
    ContextTranslator translator("SqlQueryEditorWidget");
    translator.texts.insert(QStringLiteral("untitled"), QStringLiteral("ohne Titel"));
    translator.texts.insert(QStringLiteral("Run Query"), QStringLiteral("Abfrage ausführen"));
    QCoreApplication::installTranslator(&translator);
    QTabBar *bar = editor->queryTabBar();
    // The language change reaches the widgets through the event loop, so this check retries. Once
    // the first title has changed, the others can be compared directly.
    QTRY_COMPARE(bar->tabText(0), QStringLiteral("ohne Titel"));
    QCOMPARE(bar->tabText(1), QStringLiteral("totals"));
    QCOMPARE(editor->runQueryButton()->toolTip(), QStringLiteral("Abfrage ausführen"));
    // Removed while the translator still exists; the change is announced again and the default
    // title goes back to its source text.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(bar->tabText(0), QStringLiteral("untitled"));
}

void TestSqlQueryEditor::newSqlQueryCommandNeedsATable()
{
    WindowHarnessOf<MainWindow> harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    auto *query = window.findChild<SqlQueryEditorWidget *>();
    auto *panel = window.findChild<TextEditorPanelWidget *>();
    QVERIFY(query && panel);
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("people.csv"), "name,city\nAda,Oslo\n"));
    // Gives the first tab some text, so the command has to open a second one at index 1.
    query->codeEditor()->setPlainText(QStringLiteral("SELECT 1"));
    QVERIFY(harness.invoke("commandNewSqlQuery"));
    QCOMPARE(query->queryTabs().size(), size_t(2));
    QCOMPARE(query->currentTabIndex(), 1);
    // The command also brings the query editor to the front of the text editor panel.
    QCOMPARE(panel->currentTextEditor(), query);
    // With a path, the command accepts the file because it is already open as a table, and adds a
    // third tab.
    QVERIFY(harness.invoke("commandNewSqlQuery", dir.filePath(QStringLiteral("people.csv"))));
    QCOMPARE(query->queryTabs().size(), size_t(3));
    // A file that is not open has nothing to query.
    QVERIFY(!harness.invoke("commandNewSqlQuery", dir.filePath(QStringLiteral("other.csv"))));
    // The refused call must leave the tabs as they were, not just return false.
    QCOMPARE(query->queryTabs().size(), size_t(3));
}

QTEST_MAIN(TestSqlQueryEditor)
#include "tst_sql_queryeditor.moc"
