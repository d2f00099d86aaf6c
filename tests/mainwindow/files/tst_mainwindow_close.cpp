/*
 * Closes tables and whole windows through the main window's own calls and checks what stays open,
 * what is asked and when the objects are really destroyed. Closing and ending are separate stages:
 * an accepted window close leaves its tables alive, and endTablesInTurns() then takes tables,
 * actions and widgets apart over turns of the event loop until tablesEndedSignal. Objects are
 * watched through QPointer, which turns null on destruction, and turns are counted with a
 * zero-interval timer. The turn length and the size limits for tables are static and shared by all
 * tests, so they are set before the tables are closed and restored after each row.
 */
#include "core/filedialoghelper.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/tutorialwindow.h"
#include "panes/paneview.h"
#include "sql/filters/sqlfilterwords.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QCompleter>
#include <QEventLoop>
#include <QFile>
#include <QGesture>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

// Closing tables and the window: which table follows, empty panes, the save question, a
// window close that the user cancels half-way and the end of a closed window in turns.
class TestMainWindowClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Restoring here and not at the end of a test matters because a failed check returns at once.
    // The local windows of a test are destroyed before this runs, so they still end under the
    // settings the test chose.
    void cleanup()
    {
        MsgBox::disableTestSeam();
        FileDialogHelper::disableTestSeam();
        LoopTurns::setTurnMs(closeTurnMs);
        TableView::setEndInTurnsFrom(endInTurnsFrom);
        TableView::setFreshHeadersFrom(freshHeadersFrom);
    }
    void lastTableOfPane_data();
    void lastTableOfPane();
    void activeTableIsFollowed_data();
    void activeTableIsFollowed();
    void inactiveCurrentTableIsFollowed();
    void saveQuestion_data();
    void saveQuestion();
    void nameLikeMarkupIsShownAsWritten_data();
    void nameLikeMarkupIsShownAsWritten();
    void readOnlyClosesWithoutQuestion();
    void windowCloseCancelledOnSecond();
    void questionsLeaveTheHiddenFilterCompleter();
    void windowCloseAsksAboutATypedQuery_data();
    void windowCloseAsksAboutATypedQuery();
    void closingByPath();
    void tutorialWindowClosesBeforeTheQuestion();
    void windowCloseTurnsTheLoop_data();
    void windowCloseTurnsTheLoop();
    void endOfAClosedWindowTakesTurns_data();
    void endOfAClosedWindowTakesTurns();
    void windowDeletedHalfWayThroughItsEnd();
    void closedTabEndsOverTurns_data();
    void closedTabEndsOverTurns();
    void windowDeletedWhileAClosedTabEnds_data();
    void windowDeletedWhileAClosedTabEnds();
    void closedTabWaitsForANestedLoop();
    void windowPartsEndOverTurns_data();
    void windowPartsEndOverTurns();
    void windowDeletedHalfWayThroughItsParts();
    void windowPartsWaitForANestedLoop();
    void endedTablesLeaveNoGestureStates_data();
    void endedTablesLeaveNoGestureStates();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Three files in the window's pane, in tab order.
    QList<TableView *> openThree(MainWindow &window);

    // A closed window of count tables spread over the given panes, closed with each edited
    // table answered "Don't Save".
    std::unique_ptr<MainWindow> closedWindowOf(int count, int panes,
                                               QList<QPointer<TableView>> &views,
                                               QList<QPointer<TableModel>> &models);

    // The actions are held by QPointer because the tests let them be deleted while watching: each
    // entry then turns null instead of dangling.
    static std::vector<QPointer<QAction>> builtInActions(const MainWindow &window)
    {
        std::vector<QPointer<QAction>> actions;
        for (const Command &member : window.commandTable.members())
            actions.emplace_back(member.action.data());
        return actions;
    }

    QTemporaryDir dir;
    // Read when the test object is built, before a test has changed the turn length.
    const int closeTurnMs = LoopTurns::turnMs();
    // The two limits are known only once initTestCase() has read them; cleanup() puts them back
    // from here.
    qint64 endInTurnsFrom = 0;
    qint64 freshHeadersFrom = 0;
};

namespace {

// Small tables stand for big ones: they end over turns, each view's sections in a step.
void endAsBigTables()
{
    // A limit of zero is reached by a table of any size. The tests call this before they build the
    // window, and cleanup() undoes it.
    TableView::setEndInTurnsFrom(0);
    TableView::setFreshHeadersFrom(0);
}

// What a window's own end takes apart: its built-in actions and every widget it holds.
struct WindowParts
{
    // A snapshot of the moment: widgets made later are not counted, and the window itself is not
    // among its children, so the count can reach zero while the window still lives. The search
    // goes through all levels, not just direct children.
    WindowParts(MainWindow &window, std::vector<QPointer<QAction>> builtIn)
        : actions(std::move(builtIn))
    {
        const QList<QWidget *> all = window.findChildren<QWidget *>();
        widgets.assign(all.cbegin(), all.cend());
    }
    // Counts the pointers that are not null yet, anew on each call, so the same object serves
    // before, during and after the end.
    template<typename T> static int alive(const std::vector<QPointer<T>> &parts)
    {
        return int(std::count_if(parts.cbegin(), parts.cend(), [](const auto &p) { return p; }));
    }
    int actionsAlive() const { return alive(actions); }
    int widgetsAlive() const { return alive(widgets); }

    std::vector<QPointer<QAction>> actions;
    std::vector<QPointer<QWidget>> widgets;
};

} // namespace

void TestMainWindowClose::initTestCase()
{
    // Read back at once: every table here is small.
    endInTurnsFrom = TableView::setEndInTurnsFrom(0);
    // The setter hands back the value it replaces. Setting zero and then the returned value reads
    // the default without leaving it changed.
    TableView::setEndInTurnsFrom(endInTurnsFrom);
    freshHeadersFrom = TableView::setFreshHeadersFrom(0);
    TableView::setFreshHeadersFrom(freshHeadersFrom);
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    // Points the configuration at a folder inside the temporary one, before the first test builds
    // a window.
    qApp->setProperty("zbrx_app_config_location", config);
}

QString TestMainWindowClose::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(dir, name, bytes);
}

// Opening a file makes its table the active one, so reading the active table after each open
// yields the views in tab order. The last of the three is active on return, and callers that need
// another one set it themselves.
QList<TableView *> TestMainWindowClose::openThree(MainWindow &window)
{
    QList<TableView *> views;
    for (const char *name : { "one.csv", "two.csv", "three.csv" }) {
        window.openFile(writeFile(QString::fromLatin1(name), "a,b\n1,2\n"));
        views.append(window.activeTable());
    }
    return views;
}

void TestMainWindowClose::lastTableOfPane_data()
{
    QTest::addColumn<bool>("secondPane");
    QTest::addColumn<bool>("keepEmptyPane");
    QTest::addColumn<int>("panesAfter");
    // Panes after the close: two stay when the empty one is kept, one when it is removed, and one
    // when there was no other, even though keeping it was not asked for.
    QTest::newRow("kept") << true << true << 2;
    QTest::newRow("removed") << true << false << 1;
    QTest::newRow("the only pane stays") << false << false << 1;
}

void TestMainWindowClose::lastTableOfPane()
{
    QFETCH(bool, secondPane);
    QFETCH(bool, keepEmptyPane);
    QFETCH(int, panesAfter);
    MainWindow window;
    window.show();
    window.openFile(writeFile(QStringLiteral("alone.csv"), "a\n"));
    TableView *view = window.activeTable();
    // The moved table was the only one, so it ends up alone in the second pane and closing it
    // empties that pane.
    if (secondPane)
        QVERIFY(window.sendTableToPane(view, 3));
    PaneView *pane = window.paneOfTable(view);
    QCOMPARE(pane->tableViewCount(), 1);
    // Attached after the set-up, so it counts the signals of the close alone: one, even when a
    // pane goes along with the table.
    QSignalSpy changed(&window, &MainWindow::openTablesChangedSignal);
    QVERIFY(window.closeFile(view, keepEmptyPane));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.paneViews().size(), panesAfter);
    QVERIFY(!window.activeTable() || window.activeTable() != view);
    // The pane may have been deleted by now. The lookup compares just the address, and the pointer
    // is followed only in the branch where the window still lists it.
    if (window.paneViews().contains(pane)) {
        QCOMPARE(pane->tableViewCount(), 0);
        QVERIFY(pane->isWelcomeSurfaceVisible());
        QCOMPARE(window.activePaneView(), pane);
    } else {
        QVERIFY(window.activePaneView());
        QVERIFY(window.activePaneView() != pane);
    }
}

void TestMainWindowClose::activeTableIsFollowed_data()
{
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("next");
    // The left neighbour takes over, and the right one only where there is no left: closing index
    // 1 leads to 0, closing 2 leads to 1, closing 0 leads to 1.
    QTest::newRow("first") << 0 << 1;
    QTest::newRow("middle") << 1 << 0;
    QTest::newRow("last") << 2 << 1;
}

void TestMainWindowClose::activeTableIsFollowed()
{
    QFETCH(int, closed);
    QFETCH(int, next);
    MainWindow window;
    const QList<TableView *> views = openThree(window);
    // Opening the files left the third table active, so the one to be closed has to be made active
    // first.
    window.setActiveTable(views.at(closed), false);
    QVERIFY(window.closeFile(views.at(closed)));
    QCOMPARE(window.activeTable(), views.at(next));
    QCOMPARE(window.activePaneView()->currentTableView(), views.at(next));
    QCOMPARE(window.activePaneView()->tableViewCount(), 2);
}

void TestMainWindowClose::inactiveCurrentTableIsFollowed()
{
    MainWindow window;
    const QList<TableView *> views = openThree(window);
    // The first pane now holds two tables and the active one sits in the other pane.
    QVERIFY(window.sendTableToPane(views.at(2), 3));
    PaneView *first = window.paneOfTable(views.at(0));
    // Changes the current tab of the first pane without making it the active table, as the next
    // check confirms.
    first->setCurrentTableView(views.at(1));
    QVERIFY(window.activeTable() == views.at(2));
    QVERIFY(window.closeFile(views.at(1)));
    // The pane falls back to its remaining table, while the active table in the other pane is not
    // disturbed.
    QCOMPARE(first->currentTableView(), views.at(0));
    QCOMPARE(window.activeTable(), views.at(2));
}

void TestMainWindowClose::saveQuestion_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("don't save") << true << QStringLiteral("Don't Save") << true;
    QTest::newRow("cancel") << true << QStringLiteral("Cancel") << false;
    // An empty answer stands for Escape and counts as Cancel: the table stays.
    QTest::newRow("escape") << true << QString() << false;
    QTest::newRow("save") << true << QStringLiteral("Save") << true;
    // The save-as dialog is cancelled, so nothing was saved.
    QTest::newRow("save untitled") << false << QStringLiteral("Save") << false;
}

void TestMainWindowClose::saveQuestion()
{
    QFETCH(bool, named);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    MainWindow window;
    if (named)
        window.openFile(writeFile(QStringLiteral("changed.csv"), "a\n"));
    else
        window.commandNewFile();
    TableView *view = window.activeTable();
    // Marks the table as changed without an edit, which is enough to bring up the question.
    view->setUnsaved();
    QString text;
    QString preferred;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } }, [&](MsgBox &box) {
        text = box.text();
        preferred = box.defaultButton() ? box.defaultButton()->text() : QString();
    });
    // No answers are scripted, so a save-as dialog is recorded and counts as cancelled instead of
    // opening for real.
    FileDialogHelper::enableTestSeam({});
    QPointer<TableView> guard(view);
    QCOMPARE(window.closeFile(view), closed);
    const QList<FileDialogHelper::DialogRequest> dialogs = FileDialogHelper::takeTestRequests();
    // A dialog is expected only for an untitled table answered with Save. A named one is saved to
    // its own path, and the other answers do not save.
    QCOMPARE(dialogs.size(), !named && answer == QLatin1String("Save") ? 1 : 0);
    QCOMPARE(text,
             named ? QStringLiteral("Do you want to save changes to changed.csv?")
                   : QStringLiteral("Do you want to save changes to untitled?"));
    // The button carries a mnemonic ampersand, while the scripted answers name it without one.
    QCOMPARE(preferred, QStringLiteral("&Save"));
    // A table this small is destroyed before closeFile() returns, so the guard is null at once.
    // Tables at or above the turn limit live on for some turns.
    QCOMPARE(guard.isNull(), closed);
    // A refused close must not mark the table as saved, or the next close would drop the changes
    // without asking.
    if (!closed)
        QVERIFY(!view->isUndoStackClean());
}

void TestMainWindowClose::nameLikeMarkupIsShownAsWritten_data()
{
    QTest::addColumn<QString>("name");
    // Taken as markup, this name would lose its tag and show as xy.csv.
    QTest::newRow("a tag in the name") << QStringLiteral("x<b>y.csv");
    QTest::newRow("an ampersand in the name") << QStringLiteral("a&amp.csv");
}

// The question and the title show the name as written, not as markup.
void TestMainWindowClose::nameLikeMarkupIsShownAsWritten()
{
    QFETCH(QString, name);
    MainWindow window;
    window.openFile(writeFile(name, "a\n"));
    TableView *view = window.activeTable();
    QVERIFY(view);
    view->setUnsaved();
    QString shown;
    MsgBox::enableScriptedAnswers(
        { { QMessageBox::NoButton, QStringLiteral("Cancel") } }, [&](MsgBox &box) {
            const QString text = box.text();
            // Does what a label with automatic format does: text that looks like markup is
            // rendered and the rest taken literally. The comparison is thus made on what the user
            // sees, whichever way the box passes the name.
            QTextDocument document;
            document.setHtml(text);
            shown = Qt::mightBeRichText(text) ? document.toPlainText() : text;
        });
    QVERIFY(!window.closeFile(view));
    QCOMPARE(shown, QStringLiteral("Do you want to save changes to %1?").arg(name));
    const QList<QLabel *> titles = window.findChildren<QLabel *>();
    for (const QLabel *label : titles) {
        // Labels that show the name must be set to plain text, as the automatic format would guess
        // from the name itself.
        if (label->text().contains(name))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestMainWindowClose::readOnlyClosesWithoutQuestion()
{
    MainWindow window;
    FileOpenOptions options;
    options.mode = READ_ONLY;
    QVERIFY(window.openFiles({ writeFile(QStringLiteral("locked.csv"), "a\n") }, options));
    TableView *view = window.activeTable();
    // The table counts as changed, and still no question comes, because it was opened read-only.
    view->setUnsaved();
    MsgBox::enableTestSeam({});
    QVERIFY(window.closeFile(view));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestMainWindowClose::windowCloseCancelledOnSecond()
{
    MainWindow window;
    // The window lives on the stack. With this attribute set, an accepted close would also have
    // the window deleted, and the checks after the close need it alive.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    const QList<TableView *> views = openThree(window);
    for (TableView *view : views)
        view->setUnsaved();
    // Two answers for three changed tables: the Cancel ends the round, so the third is not asked
    // about.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QSignalSpy released(&window, &MainWindow::editorStateChangedSignal);
    QVERIFY(!window.close());
    QCOMPARE(MsgBox::takeTestRequests().size(), 2);
    QCOMPARE(window.activePaneView()->tableViewCount(), 3);
    // The first table was already answered with Don't Save. The close as a whole did not happen,
    // so that table keeps its changes too.
    for (TableView *view : views)
        QVERIFY(!view->isUndoStackClean());
    // A cancelled close may leave no hold on the editor state and must have announced the state at
    // least once, or the editors would stay behind the active table.
    QVERIFY(!window.editorStateHeld);
    QVERIFY(released.count() >= 1);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isConfigFrozen());

    // The second attempt starts from the beginning: three answers are needed, as the earlier Don't
    // Save is not remembered. Only an accepted close hides the window and freezes the
    // configuration.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(window.isConfigFrozen());
}

// Each question makes its table active. The hidden SQL filter editor is not rebuilt for each
// of them, and once it shows, its list and completer are the active table's.
void TestMainWindowClose::questionsLeaveTheHiddenFilterCompleter()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QList<TableView *> views;
    for (const char *name : { "alpha", "beta", "gamma" }) {
        // The column names carry the file's name, such as alpha_id and alpha_total, so a list of
        // words shows which table it was built from.
        window.openFile(writeFile(QString::fromLatin1(name) + QStringLiteral(".csv"),
                                  QByteArray(name) + "_id," + name + "_total\n1,2\n"));
        views.append(window.activeTable());
        views.last()->setUnsaved();
    }
    window.setActiveTable(views.first());
    SqlFilterEditorWidget *editor = window.textEditorPanel->sqlFilterEditor();
    QVERIFY(editor && !editor->isVisible());
    // Kept to see whether the editor gets another completer. A replaced one would differ from this
    // pointer or have turned it null.
    const QPointer<QCompleter> before = editor->codeEditor()->completer();
    // The Cancel comes on the third question, so the window stays open with the third table
    // active.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(!window.close());
    QCOMPARE(MsgBox::takeTestRequests().size(), 3);
    QCOMPARE(window.activeTable(), views.last());
    // The hidden editor already knows the new model, yet keeps its old completer: following the
    // table is cheap, rebuilding the word list is put off until it shows.
    QCOMPARE(editor->activeModel(), views.last()->tableModel());
    QCOMPARE(editor->codeEditor()->completer(), before.data());
    for (TableView *view : std::as_const(views))
        QVERIFY(!view->isUndoStackClean());

    window.showTextEditorPanel(true, false);
    QVERIFY(window.textEditorPanel->showTextEditorTab(QStringLiteral("sql_filter")));
    QTRY_VERIFY(editor->isVisible());
    const TableModel *model = views.last()->tableModel();
    const auto listed = [editor] {
        QStringList names;
        for (int row = 0; row < editor->columnListWidget()->count(); ++row)
            names << editor->columnListWidget()->item(row)->text();
        return names;
    };
    // Reads the words through the completer's model. An editor without a completer gives an empty
    // list, so the comparison can be retried until one is there.
    const auto words = [editor] {
        QStringList all;
        const QCompleter *completer = editor->codeEditor()->completer();
        const QAbstractItemModel *list = completer ? completer->model() : nullptr;
        for (int row = 0; list && row < list->rowCount(); ++row)
            all << list->index(row, 0).data().toString();
        return all;
    };
    // Makes sure the expected list is the third table's and not empty, as two empty lists would
    // also compare equal.
    QVERIFY(sqlFilterColumnNames(model).contains(QStringLiteral("gamma_total")));
    // Retried, because the lists may be filled on a later turn than the one that shows the editor.
    QTRY_COMPARE(listed(), sqlFilterColumnNames(model));
    QTRY_COMPARE(words(), sqlFilterCompletionWords(model));
}

void TestMainWindowClose::windowCloseAsksAboutATypedQuery_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discarded") << int(QMessageBox::Discard) << true;
}

void TestMainWindowClose::windowCloseAsksAboutATypedQuery()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    auto *queries = window.findChild<SqlQueryEditorWidget *>();
    QVERIFY(queries);
    QVERIFY(queries->newQuery());
    QTextCursor cursor = queries->codeEditor()->textCursor();
    // An insertion through a cursor edits the document as typing does, which makes the query an
    // unsaved one.
    cursor.insertText(QStringLiteral("SELECT 1"));
    queries->codeEditor()->setTextCursor(cursor);
    // This box is answered with a standard button, not with a button's text as the save question
    // for tables is.
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(answer) });
    QCOMPARE(window.close(), closed);
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    // No table is open, so the query accounts for the one question asked.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(QStringLiteral("Save changes before closing?")),
             qPrintable(asked.first().text));
    QCOMPARE(window.isVisible(), !closed);
    if (!closed)
        QCOMPARE(queries->currentQueryText(), QStringLiteral("SELECT 1"));
}

void TestMainWindowClose::closingByPath()
{
    MainWindow window;
    const QString path = writeFile(QStringLiteral("bypath.csv"), "a\n");
    window.openFile(path);
    // A path that no table shows gives false and closes nothing; the table opened above is still
    // there to be closed by its own path.
    QVERIFY(!window.closeFile(dir.filePath(QStringLiteral("never-opened.csv"))));
    QVERIFY(window.closeFile(path));
    QVERIFY(!window.findTableViewByFilePath(path));
}

// Even when the user then keeps the table.
void TestMainWindowClose::tutorialWindowClosesBeforeTheQuestion()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.showTutorial(true, false);
    // Closing may destroy the tutorial window, so it is held by a pointer that turns null and is
    // tested before use.
    QPointer<TutorialWindow> tutorial = window.openTutorialWindow();
    QVERIFY(tutorial && tutorial->isVisible());
    TableView *view = window.activeTable();
    QVERIFY(view->hasFilePath());
    view->setUnsaved();
    // Starts as true, so the check below also fails if the question never came and the callback
    // did not run.
    bool shownAtQuestion = true;
    MsgBox::enableScriptedAnswers(
        { { QMessageBox::NoButton, QStringLiteral("Cancel") } },
        [&](MsgBox &) { shownAtQuestion = tutorial && tutorial->isVisible(); });
    QVERIFY(!window.closeFile(view));
    QVERIFY(!shownAtQuestion);
    QVERIFY(!window.openTutorialWindow());
    QVERIFY(window.findTableViewByFilePath(view->tableModel()->filePath()));
}

// Leaves a window that is hidden but still holds its tables, ready for endTablesInTurns(). Views
// and models are added to the caller's lists in the order of opening. A null result means that the
// panes could not be laid out or the close was refused, so callers check it first. The turn length
// is the caller's to set beforehand.
std::unique_ptr<MainWindow> TestMainWindowClose::closedWindowOf(int count, int panes,
                                                                QList<QPointer<TableView>> &views,
                                                                QList<QPointer<TableModel>> &models)
{
    auto window = std::make_unique<MainWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    if (panes > 1 && !window->displayPaneColumns(panes))
        return nullptr;
    const QList<PaneView *> grid = window->paneViews();
    for (int i = 0; i < count; ++i) {
        // Spreads the tables in rotation: seven tables over three panes go to 0, 1, 2, 0, 1, 2, 0.
        window->setActivePane(grid.at(i % grid.size()));
        window->openFile(writeFile(QStringLiteral("end%1.csv").arg(i), "a,b\n1,2\n"));
        views.append(window->activeTable());
        models.append(window->activeTable()->tableModel());
    }
    QList<MsgBox::Answer> answers;
    // Every third table is changed and gets one answer of its own. For seven tables these are 0, 3
    // and 6, so three questions are answered and no answer is left over.
    for (int i = 0; i < count; i += 3) {
        views.at(i)->setUnsaved();
        answers.append({ QMessageBox::NoButton, QStringLiteral("Don't Save") });
    }
    MsgBox::enableScriptedAnswers(answers);
    if (!window->close())
        return nullptr;
    return window;
}

void TestMainWindowClose::windowCloseTurnsTheLoop_data()
{
    QTest::addColumn<bool>("cancelLast");
    QTest::newRow("every question answered") << false;
    QTest::newRow("the last question cancelled") << true;
}

// Between its tables the close lets the loop turn; a Cancel on the last question still keeps
// the window and every table as it was.
void TestMainWindowClose::windowCloseTurnsTheLoop()
{
    QFETCH(bool, cancelLast);
    constexpr int count = 6;
    // With a turn length of zero the time for a turn is used up at once, so the close hands over
    // to the loop as often as it can and the test needs no large tables.
    LoopTurns::setTurnMs(0);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QList<QPointer<TableView>> views;
    for (int i = 0; i < count; ++i) {
        window.openFile(writeFile(QStringLiteral("turn%1.csv").arg(i), "a,b\n1,2\n"));
        views.append(window.activeTable());
    }
    // Tables 0, 2 and 4 of the six are changed, which gives the three questions scripted below.
    for (int i = 0; i < count; i += 2)
        views.at(i)->setUnsaved();
    int ticks = 0;
    QList<int> ticksAtQuestion;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer with interval zero fires as the loop turns, so its count rises only when the close
    // lets events through.
    ticker.start(0);
    const QString last = cancelLast ? QStringLiteral("Cancel") : QStringLiteral("Don't Save");
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, last } },
                                  [&](MsgBox &) { ticksAtQuestion.append(ticks); });
    QCOMPARE(window.close(), !cancelLast);
    QCOMPARE(MsgBox::takeTestRequests().size(), 3);
    QCOMPARE(ticksAtQuestion.size(), 3);
    // The count rose between the first and the third question, so the loop turned while the close
    // was still going on.
    QVERIFY(ticksAtQuestion.first() < ticksAtQuestion.last());
    QCOMPARE(window.isVisible(), cancelLast);
    // Holds in both rows: even an accepted close only hides the window, and its tables stay until
    // they are ended.
    QVERIFY(std::all_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QCOMPARE(int(window.getAllTableViews().size()), count);
    // Tables 1, 3 and 5 were never changed; 0, 2 and 4 stay marked as changed, whether or not the
    // window closed.
    for (int i = 0; i < count; ++i)
        QCOMPARE(views.at(i)->isUndoStackClean(), i % 2 == 1);
    QCOMPARE(window.isConfigFrozen(), !cancelLast);
}

void TestMainWindowClose::endOfAClosedWindowTakesTurns_data()
{
    QTest::addColumn<int>("panes");
    QTest::newRow("one pane") << 1;
    QTest::newRow("three panes") << 3;
}

void TestMainWindowClose::endOfAClosedWindowTakesTurns()
{
    QFETCH(int, panes);
    constexpr int count = 7;
    LoopTurns::setTurnMs(0);
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    std::unique_ptr<MainWindow> window = closedWindowOf(count, panes, views, models);
    QVERIFY(window);
    // Rounds up: (7 + 2) / 3 = 3, one question for each of the tables 0, 3 and 6.
    QCOMPARE(MsgBox::takeTestRequests().size(), (count + 2) / 3);
    QCOMPARE(window->paneViews().size(), panes);
    // The close itself lets no table go: the session still reads them all.
    QCOMPARE(int(window->getAllTableViews().size()), count);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    std::vector<int> ticksAtEnd;
    for (const QPointer<TableView> &view : std::as_const(views))
        connect(view, &QObject::destroyed, [&] { ticksAtEnd.push_back(ticks); });
    QSignalSpy ended(window.get(), &MainWindow::tablesEndedSignal);
    // Called twice on purpose: the second call must join the end under way, and the single
    // tablesEndedSignal checked below shows that it started no other.
    window->endTablesInTurns();
    window->endTablesInTurns();
    // The call itself ends nothing. The work begins once the loop turns, so a caller can still use
    // the tables right after it.
    QVERIFY(!window->tablesEnded());
    QVERIFY(std::all_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QTRY_VERIFY(window->tablesEnded());
    QCOMPARE(ended.count(), 1);
    QVERIFY(window->getAllTableViews().empty());
    QVERIFY(std::none_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QVERIFY(std::none_of(models.cbegin(), models.cend(), [](const auto &model) { return model; }));
    // The loop turned between any two tables.
    QCOMPARE(int(ticksAtEnd.size()), count);
    // Looks for a neighbour pair that does not rise. Counts such as 4, 7, 9 pass, while 4, 4, 9
    // fails because two tables went without a turn between them.
    QVERIFY(std::adjacent_find(ticksAtEnd.cbegin(), ticksAtEnd.cend(), std::greater_equal<int>())
            == ticksAtEnd.cend());
    window.reset();
}

// Events still reach a window whose tables are half gone, and its owner may delete it then.
void TestMainWindowClose::windowDeletedHalfWayThroughItsEnd()
{
    constexpr int count = 6;
    LoopTurns::setTurnMs(0);
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    std::unique_ptr<MainWindow> window = closedWindowOf(count, 2, views, models);
    QVERIFY(window);
    window->endTablesInTurns();
    const auto alive = [&views] {
        return int(std::count_if(views.cbegin(), views.cend(), [](const auto &v) { return v; }));
    };
    // A turn of the loop ends one table here.
    for (int turn = 0; turn < 10000 && alive() > count / 2; ++turn)
        QCoreApplication::processEvents();
    // Half of six is three. The bound on the loop above keeps a stalled end from hanging the test;
    // it then fails here instead.
    QCOMPARE(alive(), count / 2);
    QCOMPARE(int(window->getAllTableViews().size()), alive());
    QCOMPARE(window->activeTable() != nullptr,
             std::find(views.cbegin(), views.cend(), window->activeTable()) != views.cend());
    // Posted events are owned and deleted by the event queue, so they have to be allocated with
    // new. They are delivered in later turns, when part of the tables is already gone.
    QCoreApplication::postEvent(window.get(), new QEvent(QEvent::LanguageChange));
    QCoreApplication::postEvent(window.get(), new QEvent(QEvent::WindowActivate));
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(!window->tablesEnded());
    // Deletes the window in the middle of its end; the tables not ended yet have to go with it.
    window.reset();
    QVERIFY(std::none_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QVERIFY(std::none_of(models.cbegin(), models.cend(), [](const auto &model) { return model; }));
}

void TestMainWindowClose::closedTabEndsOverTurns_data()
{
    QTest::addColumn<bool>("secondPane");
    QTest::newRow("one of three tabs") << false;
    QTest::newRow("the last tab of a pane that goes") << true;
}

// A closed tab's big table leaves the window at once and ends a step a turn: its panes let go
// of the model before the grid, and nothing of it is left once the steps are done.
void TestMainWindowClose::closedTabEndsOverTurns()
{
    QFETCH(bool, secondPane);
    // Has to come before the close, as small tables would otherwise be destroyed inside
    // closeFile() and leave no steps to watch.
    endAsBigTables();
    LoopTurns::setTurnMs(0);
    MainWindow window;
    window.show();
    const QList<TableView *> opened = openThree(window);
    QPointer<TableView> view = opened.at(1);
    if (secondPane)
        QVERIFY(window.sendTableToPane(view, 3));
    QPointer<PaneView> pane = window.paneOfTable(view);
    // The model is tracked on its own, since it is let go of in a different step from the view's
    // panes.
    QPointer<TableModel> model = view->tableModel();
    QVERIFY(window.closeFile(view, false));
    // Unlike a small table, this one outlives the call that closed it, together with its model.
    QVERIFY(view && model);
    QVERIFY(view->isEnding());
    const std::vector<TableView *> left = window.getAllTableViews();
    QCOMPARE(int(left.size()), 2);
    // The window no longer lists the table although the object still exists, so code that walks
    // the open tables never meets one that is ending.
    QVERIFY(std::find(left.cbegin(), left.cend(), view.data()) == left.cend());
    QVERIFY(!window.paneOfTable(view));
    // True for both rows: the first never had a second pane, and in the second the emptied pane is
    // off the list at once.
    QCOMPARE(window.paneViews().size(), 1);
    QVERIFY(!view->isVisible());
    // Nothing has been taken apart yet, because the steps wait for the loop to turn.
    QCOMPARE(view->topFrozenPane()->model(), model.data());
    QCoreApplication::processEvents();
    // One call may run more than one step, so the state between the steps is checked only if the
    // view is still there. Its frozen pane has then let go of the model, and the grid has not.
    if (view) {
        QVERIFY(!view->topFrozenPane()->model());
        QCOMPARE(view->model(), model.data());
    }
    QTRY_VERIFY(view.isNull());
    QVERIFY(model.isNull());
    // The emptied pane is deleted as well. In the other row the pane still holds two tabs and
    // stays.
    if (secondPane)
        QTRY_VERIFY(pane.isNull());
    QCOMPARE(int(window.getAllTableViews().size()), 2);
}

void TestMainWindowClose::windowDeletedWhileAClosedTabEnds_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<bool>("windowEnds");
    // With no turns at all the first step never runs, as when the program leaves its last loop
    // right after the close.
    QTest::newRow("no loop after the close") << 0 << false;
    QTest::newRow("two turns after the close") << 2 << false;
    QTest::newRow("two turns into the window's end as well") << 2 << true;
}

// A window deleted, or the program ending with no loop left, while a closed tab's table is half
// ended frees it with everything else.
void TestMainWindowClose::windowDeletedWhileAClosedTabEnds()
{
    QFETCH(int, turns);
    QFETCH(bool, windowEnds);
    endAsBigTables();
    LoopTurns::setTurnMs(0);
    auto window = std::make_unique<MainWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    const QList<TableView *> opened = openThree(*window);
    // Copied into guarded pointers before the close, while the plain ones are still valid.
    QList<QPointer<TableView>> views(opened.cbegin(), opened.cend());
    QList<QPointer<TableModel>> models;
    for (TableView *view : opened)
        models.append(view->tableModel());
    QVERIFY(window->closeFile(opened.at(0)));
    // The window's own end starts while the closed tab is still ending, so two ends are under way
    // when the window is deleted.
    if (windowEnds) {
        QVERIFY(window->close());
        window->endTablesInTurns();
    }
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
    QVERIFY(views.at(0));
    if (windowEnds) {
        QVERIFY(!window->tablesEnded());
        // Skips the tab closed at first. One of the other tables must be part-way through its own
        // end, or the row would not reach the case it is meant for.
        QVERIFY(std::any_of(views.cbegin() + 1, views.cend(),
                            [](const auto &view) { return view && view->isEnding(); }));
    }
    // Must free the half-ended table as well, though it is no longer among the window's open
    // tables.
    window.reset();
    QVERIFY(std::none_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QVERIFY(std::none_of(models.cbegin(), models.cend(), [](const auto &model) { return model; }));
    // Nothing left for a later turn to reach.
    QCoreApplication::processEvents();
}

// A tab closed inside a loop ends no further while a loop nested in that one runs, as its
// caller may still hold the table; once the nested loop is left, it ends.
void TestMainWindowClose::closedTabWaitsForANestedLoop()
{
    endAsBigTables();
    LoopTurns::setTurnMs(0);
    MainWindow window;
    window.show();
    const QList<TableView *> opened = openThree(window);
    QPointer<TableView> view = opened.at(2);
    QPointer<TableModel> model = view->tableModel();
    bool closed = false;
    bool heldInNested = false;
    QEventLoop outer;
    // Runs inside the outer loop, which makes that loop the level at which the tab is closed.
    QTimer::singleShot(0, &outer, [&] {
        closed = window.closeFile(view);
        QEventLoop nested;
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &nested, [&] {
            // Twenty ticks give the nested loop plenty of turns in which a step could wrongly run.
            if (++turns == 20)
                nested.quit();
        });
        ticker.start(1);
        nested.exec();
        // The model is tested for itself too: if both had been destroyed or let go of, null would
        // equal null and the comparison alone would pass.
        heldInNested = view && view->topFrozenPane()->model() == model && model;
        outer.quit();
    });
    outer.exec();
    QVERIFY(closed);
    QVERIFY(heldInNested);
    // The outer loop has ended by now; the remaining steps run in the turns made by this wait.
    QTRY_VERIFY(view.isNull());
    QVERIFY(model.isNull());
}

void TestMainWindowClose::windowPartsEndOverTurns_data()
{
    QTest::addColumn<bool>("bigTables");
    QTest::addColumn<int>("panes");
    QTest::newRow("small tables") << false << 1;
    QTest::newRow("tables standing for big ones in two panes") << true << 2;
}

// After its last table the window's own actions and widgets go over turns too, the loop turning
// between them, and all before tablesEndedSignal: the delete that follows finds nothing left.
void TestMainWindowClose::windowPartsEndOverTurns()
{
    QFETCH(bool, bigTables);
    QFETCH(int, panes);
    if (bigTables)
        endAsBigTables();
    LoopTurns::setTurnMs(0);
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    std::unique_ptr<MainWindow> window = closedWindowOf(4, panes, views, models);
    QVERIFY(window);
    // Taken after the close and before the end, so it holds all that the end has to remove.
    const WindowParts parts(*window, builtInActions(*window));
    // Guards the later checks: with few parts, reaching zero or spreading over many turns would
    // say little.
    QVERIFY(parts.actionsAlive() > 100);
    QVERIFY(parts.widgetsAlive() > 100);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    std::vector<int> ticksAtPartEnd;
    for (const QPointer<QAction> &action : parts.actions)
        connect(action, &QObject::destroyed, [&] { ticksAtPartEnd.push_back(ticks); });
    for (const QPointer<QWidget> &widget : parts.widgets)
        connect(widget, &QObject::destroyed, [&] { ticksAtPartEnd.push_back(ticks); });
    // Starts at -1, so a signal that never came is told apart from a count of zero.
    int actionsAtEnded = -1;
    int widgetsAtEnded = -1;
    // Counted inside the signal's handler, because a count after the wait could include parts that
    // went later than the signal.
    connect(window.get(), &MainWindow::tablesEndedSignal, [&] {
        actionsAtEnded = parts.actionsAlive();
        widgetsAtEnded = parts.widgetsAlive();
    });
    window->endTablesInTurns();
    QTRY_VERIFY(window->tablesEnded());
    QCOMPARE(actionsAtEnded, 0);
    QCOMPARE(widgetsAtEnded, 0);
    QVERIFY(window->commandTable.commands.empty());
    // The command table is emptied along with the actions, so a lookup gives null and not a
    // pointer to a deleted action.
    QVERIFY(!window->commandTable.action(QStringLiteral("New File")));
    QVERIFY(std::none_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    QVERIFY(std::none_of(models.cbegin(), models.cend(), [](const auto &model) { return model; }));
    // Neither the actions nor the widgets went in one turn.
    QVERIFY(ticksAtPartEnd.size() > 200);
    QVERIFY(std::is_sorted(ticksAtPartEnd.cbegin(), ticksAtPartEnd.cend()));
    // Parts may share a turn, unlike the tables, so it is the distance between the first and the
    // last that counts: more than 100 turns.
    QVERIFY(ticksAtPartEnd.back() - ticksAtPartEnd.front() > 100);
    window.reset();
}

// A window deleted while its parts go, after events that reach a living window (a language
// change, an activation, a key, a style change), frees the rest with nothing left behind.
void TestMainWindowClose::windowDeletedHalfWayThroughItsParts()
{
    LoopTurns::setTurnMs(0);
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    std::unique_ptr<MainWindow> window = closedWindowOf(3, 2, views, models);
    QVERIFY(window);
    const WindowParts parts(*window, builtInActions(*window));
    const int actions = parts.actionsAlive();
    const int widgets = parts.widgetsAlive();
    window->endTablesInTurns();
    // Half the actions, then a turn into the widgets.
    for (int turn = 0; turn < 100000 && parts.actionsAlive() > actions / 2; ++turn)
        QCoreApplication::processEvents();
    // An exact match is possible because the actions go one in a turn, so the loop above stops
    // right at half.
    QCOMPARE(parts.actionsAlive(), actions / 2);
    // The tables come first: by the time actions are being removed, none is left.
    QVERIFY(std::none_of(views.cbegin(), views.cend(), [](const auto &view) { return view; }));
    // Sends the window what a living one may receive at this point. It is used twice, once with
    // half the actions gone and once among the widgets, as different parts are missing each time.
    const auto shake = [&window] {
        QCoreApplication::postEvent(window.get(), new QEvent(QEvent::LanguageChange));
        QCoreApplication::postEvent(window.get(), new QEvent(QEvent::WindowActivate));
        QCoreApplication::postEvent(window.get(), new QEvent(QEvent::StyleChange));
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    shake();
    // Widgets are reached only after the last action, so this waits for the actions first and the
    // next loop then goes to half the widgets.
    for (int turn = 0; turn < 100000 && parts.actionsAlive() > 0; ++turn)
        QCoreApplication::processEvents();
    for (int turn = 0; turn < 100000 && parts.widgetsAlive() > widgets / 2; ++turn)
        QCoreApplication::processEvents();
    // No exact half here: a widget takes its children with it, so the count can drop by more than
    // one in a turn. Some must be left for the delete below to free.
    QVERIFY(parts.widgetsAlive() > 0);
    shake();
    QVERIFY(!window->tablesEnded());
    window.reset();
    QCOMPARE(parts.actionsAlive(), 0);
    QCOMPARE(parts.widgetsAlive(), 0);
    QVERIFY(std::none_of(models.cbegin(), models.cend(), [](const auto &model) { return model; }));
    QCoreApplication::processEvents();
}

// An end begun inside a loop takes no part of the window apart while a loop nested in that one
// runs, as its caller may still hold one; once the nested loop is left, the end goes on.
void TestMainWindowClose::windowPartsWaitForANestedLoop()
{
    LoopTurns::setTurnMs(0);
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    std::unique_ptr<MainWindow> window = closedWindowOf(2, 1, views, models);
    QVERIFY(window);
    const WindowParts parts(*window, builtInActions(*window));
    const int actions = parts.actionsAlive();
    int aliveBeforeNested = -1;
    int aliveAfterNested = -1;
    QEventLoop outer;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &outer, [&] {
        // Polled from a timer because the end runs inside the outer loop, which has to be left
        // once it is done.
        if (window->tablesEnded()) {
            outer.quit();
            return;
        }
        // Waits until three actions are gone, so the end is surely under way, and lets the nested
        // loop run just once: from then on the stored count is no longer negative.
        if (aliveBeforeNested >= 0 || parts.actionsAlive() > actions - 3)
            return;
        aliveBeforeNested = parts.actionsAlive() + parts.widgetsAlive();
        QEventLoop nested;
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &nested, [&] {
            if (++turns == 20)
                nested.quit();
        });
        // Twenty ticks at the retry interval keep the nested loop open long enough for the waiting
        // end to try again several times.
        ticker.start(LoopTurns::heldRetryMs);
        nested.exec();
        aliveAfterNested = parts.actionsAlive() + parts.widgetsAlive();
    });
    // Begun from within the outer loop, so that the nested loop lies deeper than the one the end
    // belongs to.
    QTimer::singleShot(0, &outer, [&] {
        window->endTablesInTurns();
        watch.start(0);
    });
    // A stalled end would keep the outer loop running for good. After ten minutes it is left
    // anyway and the checks below fail.
    QTimer::singleShot(600000, &outer, &QEventLoop::quit);
    outer.exec();
    // Shows that the nested loop was entered at all; otherwise both counts would still be -1 and
    // compare equal.
    QVERIFY(aliveBeforeNested > 0);
    QCOMPARE(aliveAfterNested, aliveBeforeNested);
    QVERIFY(window->tablesEnded());
    QCOMPARE(parts.actionsAlive() + parts.widgetsAlive(), 0);
}

void TestMainWindowClose::endedTablesLeaveNoGestureStates_data()
{
    QTest::addColumn<bool>("inTurns");
    QTest::addColumn<bool>("wholeWindow");
    // The window's end is tried with tables ending in turns, single tabs both in turns and at
    // once, as each way lets go of the gestures at a different place.
    QTest::newRow("the window's end") << true << true;
    QTest::newRow("tabs closed one by one, in turns") << true << false;
    QTest::newRow("tabs closed one by one, at once") << false << false;
}

// Qt keeps what it tracks of a deleted widget's gestures until an event next passes its gesture
// manager, which the widgets of an ending window never get: without letting go of them as the
// tables go, every table's states stayed until one late event freed them all at once, blocks
// spread over the whole heap. Once the tables are gone, no more than one table's are left.
void TestMainWindowClose::endedTablesLeaveNoGestureStates()
{
    QFETCH(bool, inTurns);
    QFETCH(bool, wholeWindow);
    constexpr int count = 6;
    if (inTurns)
        endAsBigTables();
    LoopTurns::setTurnMs(0);
    // Counts the gesture objects at any depth below the application object, which outlives the
    // windows.
    const auto gestures = [] { return int(qApp->findChildren<QGesture *>().size()); };
    auto window = std::make_unique<MainWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    // The baseline holds what the window tracks by itself, after it was exposed and before a table
    // is open.
    const int withoutTables = gestures();
    QList<QPointer<TableView>> views;
    QList<QPointer<TableModel>> models;
    for (int i = 0; i < count; ++i) {
        window->openFile(writeFile(QStringLiteral("gesture%1.csv").arg(i), "a,b\n1,2\n"));
        views.append(window->activeTable());
        models.append(window->activeTable()->tableModel());
        QCoreApplication::processEvents();
    }
    // The average for one table, rounded down. With a baseline of 2 and 20 gestures after six
    // tables it would be (20 - 2) / 6 = 3.
    const int perTable = (gestures() - withoutTables) / count;
    // Each table's views track a gesture of their own. One more may be left over from letting
    // go of them.
    QVERIFY(perTable > 0);
    const auto alive = [](const auto &list) {
        return int(std::count_if(list.cbegin(), list.cend(), [](const auto &p) { return p; }));
    };
    if (wholeWindow) {
        QVERIFY(window->close());
        window->endTablesInTurns();
        QTRY_VERIFY(window->tablesEnded());
        QCOMPARE(alive(views), 0);
        QCOMPARE(alive(models), 0);
        // With a baseline of 2 and 3 a table, at most 2 + 3 + 1 = 6 may be left, where keeping the
        // states of all six tables would leave 20.
        QVERIFY2(gestures() <= withoutTables + perTable + 1,
                 qPrintable(QStringLiteral("%1 gesture states left, %2 without tables, %3 a table")
                                .arg(gestures())
                                .arg(withoutTables)
                                .arg(perTable)));
        window.reset();
        return;
    }
    // Closes all but the last table, so the window stays in use and one table's gestures remain in
    // the count.
    for (int i = 0; i + 1 < count; ++i)
        QVERIFY(window->closeFile(views.at(i), false));
    // Waits for both kinds of close: at once the five are gone already, in turns they need the
    // loop.
    QTRY_COMPARE(alive(views), 1);
    QTRY_COMPARE(alive(models), 1);
    // The table left and the last one closed, and one more that letting go of them makes.
    QVERIFY2(gestures() <= withoutTables + 2 * perTable + 1,
             qPrintable(QStringLiteral("%1 gesture states left, %2 without tables, %3 a table")
                            .arg(gestures())
                            .arg(withoutTables)
                            .arg(perTable)));
    window.reset();
}

QTEST_MAIN(TestMainWindowClose)
#include "tst_mainwindow_close.moc"
