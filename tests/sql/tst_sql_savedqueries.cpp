// Saved SQL queries of the query editor: saving with its overwrite question, opening, renaming
// and deleting from the side list, the go-to launcher, and files changed or removed outside.

#include "launcher/launcher.h"
#include "saveditemsroot.h"
#include "settings/settingtype.h"
#include "sql/filters/saveditemstore.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Edits the document through a cursor instead of replacing it, so text already there stays:
// "SELECT 1" followed by a call with " + 1" reads "SELECT 1 + 1".
void typeInEditor(SqlQueryEditorWidget &editor, const QString &text)
{
    QTextCursor cursor = editor.codeEditor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // textCursor() returned a copy, so the editor's own cursor moves to the end of the insertion
    // only once the copy is set back.
    editor.codeEditor()->setTextCursor(cursor);
}

} // namespace

// init() and cleanup() run around each test function and each data row, so a test starts with a
// new root, no saved queries and an editor without tabs. Tests put files on disk with
// writeQuery(), act through the editor's public methods or its list, and then compare three things
// that have to agree: the file, the tab and the side list.
class TestSqlSavedQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyQueryWritesNothing();
    void emptyNameIsDerivedFromTheQuery();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void unchangedBoundTabIsWrittenAgain();
    void openingAnOpenQueryKeepsItsEdits();
    void renameInPlace();
    void renameToTheSameNameDoesNothing();
    void deleteLeavesTheTabUntitled();
    void goToQueryInDisplayNameOrder();
    void goToQueryWithoutSavedQueries();
    void outsideRemovalKeepsModifiedText();
    void outsideChangeReloadsACleanTab();

private:
    QString writeQuery(const QString &name, const QByteArray &sql);
    std::unique_ptr<SavedItemsRoot> root;
    std::unique_ptr<SqlQueryEditorWidget> editor;
};

void TestSqlSavedQueries::init()
{
    // The root has to exist before the queries folder is asked for: writeQuery() writes relative
    // to the root but returns a path built from that folder, and both must mean the same file.
    root = std::make_unique<SavedItemsRoot>();
    QVERIFY(root->isValid());
    QVERIFY(QDir().mkpath(SavedItemStore::sqlQueriesFolder()));
    Settings settings;
    // Set before the editor is built, because the settings are handed over in its constructor.
    // outsideChangeReloadsACleanTab() depends on this value to see the new text without a
    // question.
    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, AUTO_REFRESH);
    editor = std::make_unique<SqlQueryEditorWidget>(settings, std::vector<SqlQueryTable>(),
                                                    nullptr, nullptr, false);
    editor->resize(900, 600);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Message boxes are recorded from here on, with no answer prepared. A test that expects a
    // question enables the seam again with its answer.
    MsgBox::enableTestSeam({});
}

void TestSqlSavedQueries::cleanup()
{
    MsgBox::disableTestSeam();
    // The editor goes before the root, so it never outlives the folder its tabs and list refer to.
    editor.reset();
    root.reset();
}

// Puts a query on disk without going through the editor's own save. The name becomes the file name
// unchanged, so it has to be valid as one. The returned path has the form that a bound tab's
// filePath is compared with.
QString TestSqlSavedQueries::writeQuery(const QString &name, const QByteArray &sql)
{
    root->write(QStringLiteral("sql-queries/%1.sql").arg(name), sql);
    // Refreshing here makes the query appear in the list at once, so tests can click or rename it
    // without waiting for a change notice.
    editor->refreshSavedQueriesList();
    return QDir(SavedItemStore::sqlQueriesFolder()).filePath(name + QStringLiteral(".sql"));
}

// A name alone is not enough to save: without any SQL the call leaves no file, no status message
// and no signal.
void TestSqlSavedQueries::emptyQueryWritesNothing()
{
    editor->nameField()->setText(QStringLiteral("nothing"));
    QSignalSpy changed(editor.get(), &SqlQueryEditorWidget::savedItemsChangedSignal);
    editor->saveCurrentQuery();
    QVERIFY(QDir(SavedItemStore::sqlQueriesFolder()).isEmpty());
    QVERIFY(editor->statusMessageBar()->text().isEmpty());
    QCOMPARE(changed.count(), 0);
}

// With the name field left empty, the query text supplies the name, which then shows up in the
// field, as the file name and in the side list.
void TestSqlSavedQueries::emptyNameIsDerivedFromTheQuery()
{
    typeInEditor(*editor, QStringLiteral("SELECT city FROM csv"));
    QSignalSpy changed(editor.get(), &SqlQueryEditorWidget::savedItemsChangedSignal);
    editor->saveCurrentQuery();
    QCOMPARE(editor->nameField()->text(), QStringLiteral("SELECT city FROM csv"));
    // The file ends with a newline that the editor text lacks. The tab must still count as
    // unmodified afterwards, so that newline is no difference between the two.
    QCOMPARE(root->read(QStringLiteral("sql-queries/SELECT city FROM csv.sql")),
             QByteArray("SELECT city FROM csv\n"));
    QVERIFY(!editor->queryTabs().front().isModified());
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Query saved."));
    QCOMPARE(editor->savedQueryNames(), QStringList { "SELECT city FROM csv" });
    QCOMPARE(changed.count(), 1);
}

void TestSqlSavedQueries::overwriteQuestion_data()
{
    // The button travels as an int and is cast back in the test, which spares registering the enum
    // as a metatype for the data table.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("yes") << int(QMessageBox::Yes) << QByteArray("SELECT 2\n");
    QTest::newRow("no") << int(QMessageBox::No) << QByteArray("SELECT 1\n");
}

// Two tabs compete for one file: tab 0 is bound to totals.sql with "SELECT 1", and tab 1 is new,
// has the same name and holds "SELECT 2". Saving tab 1 must ask first, and the answer decides
// which tab ends up bound to the path.
void TestSqlSavedQueries::overwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, onDisk);
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    editor->newQuery();
    editor->nameField()->setText(QStringLiteral("totals"));
    typeInEditor(*editor, QStringLiteral("SELECT 2"));
    // The answer has to be in place before the save, since the question is asked and answered
    // within that call.
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(answer) });
    editor->saveCurrentQuery();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().title, QStringLiteral("Overwrite Saved Query"));
    QCOMPARE(asked.front().text,
             QStringLiteral("A query named \"totals\" already exists. Overwrite it?"));
    QCOMPARE(root->read(QStringLiteral("sql-queries/totals.sql")), onDisk);
    const QueryTab &first = editor->queryTabs().front();
    QCOMPARE(first.text, QStringLiteral("SELECT 1"));
    if (answer == QMessageBox::Yes) {
        // The other tab showed the file that was overwritten; it keeps its text, unbound.
        QVERIFY(first.filePath.isEmpty());
        QVERIFY(first.id.startsWith(QStringLiteral("untitled:")));
        QVERIFY(first.isModified());
        QCOMPARE(editor->queryTabs()[1].filePath, path);
        QVERIFY(!editor->queryTabs()[1].isModified());
    } else {
        QCOMPARE(first.filePath, path);
        QVERIFY(editor->queryTabs()[1].isModified());
        // Declining is no error and no success, so neither kind of message may appear.
        QVERIFY(editor->statusMessageBar()->text().isEmpty());
    }
}

// The tab has no edits, so a save that skipped unmodified tabs would leave the deleted file
// missing. Saving a bound tab has to write it regardless.
void TestSqlSavedQueries::unchangedBoundTabIsWrittenAgain()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    // No events are processed between the removal and the save, so the tab is still bound to the
    // path. Once a removal is noticed, a clean tab is closed, as outsideRemovalKeepsModifiedText()
    // shows.
    QVERIFY(QFile::remove(path));
    editor->saveCurrentQuery();
    QCOMPARE(root->read(QStringLiteral("sql-queries/totals.sql")), QByteArray("SELECT 1\n"));
}

void TestSqlSavedQueries::openingAnOpenQueryKeepsItsEdits()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    typeInEditor(*editor, QStringLiteral(" + 1"));
    editor->newQuery();
    QCOMPARE(editor->currentTabIndex(), 1);
    QListWidget *list = editor->savedQueriesListWidget();
    QCOMPARE(list->count(), 1);
    // Emitting the signal stands in for a mouse click. The query is already open in tab 0, so the
    // click must switch back to it, neither adding a third tab nor reloading "SELECT 1" over the
    // edited text.
    Q_EMIT list->itemClicked(list->item(0));
    QCOMPARE(editor->queryTabs().size(), size_t(2));
    QCOMPARE(editor->currentTabIndex(), 0);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1 + 1"));
    QVERIFY(editor->queryTabs().front().isModified());
}

void TestSqlSavedQueries::renameInPlace()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    // The blanks around the name are dropped: "  sums " gives sums.sql. The id of a saved tab
    // contains its path, so it has to change along with filePath.
    editor->renameSavedQuery(path, QStringLiteral("  sums "));
    const QString renamed = QDir(SavedItemStore::sqlQueriesFolder()).filePath("sums.sql");
    QVERIFY(QFile::exists(renamed));
    QVERIFY(!QFile::exists(path));
    const QueryTab &tab = editor->queryTabs().front();
    QCOMPARE(tab.filePath, renamed);
    QCOMPARE(tab.id, QStringLiteral("saved:") + renamed);
    QCOMPARE(editor->nameField()->text(), QStringLiteral("sums"));
    QVERIFY(!tab.isModified());
    QCOMPARE(editor->savedQueryNames(), QStringList { "sums" });
}

void TestSqlSavedQueries::renameToTheSameNameDoesNothing()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    QSignalSpy changed(editor.get(), &SqlQueryEditorWidget::savedItemsChangedSignal);
    QListWidget *list = editor->savedQueriesListWidget();
    // Plays through an inline edit by hand: the delegate creates its field, fills it with the
    // current name and commits it unchanged.
    QWidget *field = list->itemDelegate()->createEditor(list->viewport(), QStyleOptionViewItem(),
                                                        list->model()->index(0, 0));
    list->itemDelegate()->setEditorData(field, list->model()->index(0, 0));
    list->itemDelegate()->setModelData(field, list->model(), list->model()->index(0, 0));
    // The field was requested directly from the delegate, not through the view, so the test
    // deletes it itself.
    delete field;
    // Gives any rename that was merely queued the chance to run; without this the checks below
    // could pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QVERIFY(QFile::exists(path));
    QVERIFY(editor->statusMessageBar()->text().isEmpty());
}

// Deleting removes the file but not the work: the tab keeps its text, loses its path and counts as
// modified, because no file holds that text any longer.
void TestSqlSavedQueries::deleteLeavesTheTabUntitled()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    QVERIFY(editor->deleteSavedQuery(path));
    QVERIFY(!QFile::exists(path));
    const QueryTab &tab = editor->queryTabs().front();
    QVERIFY(tab.filePath.isEmpty());
    QVERIFY(tab.isModified());
    QCOMPARE(tab.text, QStringLiteral("SELECT 1"));
    QCOMPARE(editor->savedQueriesListWidget()->count(), 0);
    // A delete that fails shows nothing and changes nothing.
    QVERIFY(!editor->deleteSavedQuery(path));
    QVERIFY(editor->statusMessageBar()->text().isEmpty());
}

// The files are written in reverse order and with mixed case. A case-sensitive sort would give
// Alpha, Gamma, beta, so the expected list proves that case is ignored.
void TestSqlSavedQueries::goToQueryInDisplayNameOrder()
{
    writeQuery(QStringLiteral("Gamma"), "SELECT 3\n");
    writeQuery(QStringLiteral("beta"), "SELECT 2\n");
    const QString alpha = writeQuery(QStringLiteral("Alpha"), "SELECT 1\n");
    QStringList texts;
    QString prompt;
    // Scheduled before the command because the launcher is answered while commandGoToQuery() is
    // still running; the checks after it find the texts already collected.
    QTimer::singleShot(0, editor.get(), [&] {
        Launcher *launcher = editor->findChild<Launcher *>();
        QVERIFY(launcher);
        for (const OptionData &option : launcher->optionData())
            texts << option.text;
        prompt = launcher->promptText();
        // "0" picks the first entry of the sorted list, which is Alpha although it was written
        // last.
        Q_EMIT launcher->launcherResponseSignal(QStringLiteral("0"));
    });
    QVERIFY(editor->commandGoToQuery());
    QCOMPARE(texts, QStringList({ "Alpha", "beta", "Gamma" }));
    QCOMPARE(prompt, QStringLiteral("Go to Query:"));
    QCOMPARE(editor->queryTabs().front().filePath, alpha);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1"));
}

// With nothing to choose from, the call returns false at once and creates no launcher, so no timer
// is needed to answer one.
void TestSqlSavedQueries::goToQueryWithoutSavedQueries()
{
    QVERIFY(!editor->goToQuery());
    QVERIFY(editor->queryTabs().empty());
    QVERIFY(!editor->findChild<Launcher *>());
}

void TestSqlSavedQueries::outsideRemovalKeepsModifiedText()
{
    const QString kept = writeQuery(QStringLiteral("kept"), "SELECT 1\n");
    const QString closed = writeQuery(QStringLiteral("closed"), "SELECT 2\n");
    editor->openSavedQuery(closed, QStringLiteral("closed"), QStringLiteral("SELECT 2"));
    // Opened last so that it is the current tab and receives the typed text; the other tab stays
    // clean and is the one expected to close.
    editor->openSavedQuery(kept, QStringLiteral("kept"), QStringLiteral("SELECT 1"));
    typeInEditor(*editor, QStringLiteral(" + 1"));
    QVERIFY(QFile::remove(kept));
    QVERIFY(QFile::remove(closed));
    // The removals are noticed asynchronously, so this runs the event loop until one tab is left
    // or the wait times out.
    QTRY_COMPARE(editor->queryTabs().size(), size_t(1));
    const QueryTab &tab = editor->queryTabs().front();
    QCOMPARE(tab.text, QStringLiteral("SELECT 1 + 1"));
    QCOMPARE(tab.name, QStringLiteral("kept"));
    QVERIFY(tab.filePath.isEmpty());
    QVERIFY(tab.id.startsWith(QStringLiteral("untitled:")));
    QVERIFY(tab.isModified());
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 1 + 1"));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestSqlSavedQueries::outsideChangeReloadsACleanTab()
{
    const QString path = writeQuery(QStringLiteral("totals"), "SELECT 1\n");
    editor->openSavedQuery(path, QStringLiteral("totals"), QStringLiteral("SELECT 1"));
    // The leading blanks and the newline are not shown in the editor: "  SELECT 5\n" loads as
    // "SELECT 5", and the tab still counts as unmodified.
    QVERIFY(root->write(QStringLiteral("sql-queries/totals.sql"), "  SELECT 5\n"));
    QTRY_COMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("SELECT 5"));
    QVERIFY(!editor->queryTabs().front().isModified());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(TestSqlSavedQueries)
#include "tst_sql_savedqueries.moc"
