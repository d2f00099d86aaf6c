/*
 * Runs a window's file commands, by slot name or by key press, and checks the tables, panes, files
 * on disk, context bits and messages that result. A test builds its own harness and temporary
 * folder, scripts the answers for message boxes or file dialogs, and invokes the command after
 * that, since a box or dialog takes its answer while the command runs. The command's boolean
 * result comes back through the harness, so a cancelled or failed command shows as false. The
 * recorded requests are then taken and compared. Tables and panes that a command may destroy are
 * watched through QPointer.
 */
#include "core/context.h"
#include "launcher/launcher.h"
#include "panes/panecontainer.h"
#include "panes/sidebar/sidebar.h"
#include "slotwindow.h"
#include "support/testfiles.h"
#include "table/undo/setmodeldatacommand.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The grids share a header and a shape and differ in their words. Tests also compare a saved
// file's bytes with gridA to see that an edit was written.
const QByteArray gridA = "Name,Word\nAlpha,One\nBeta,Two\n";
const QByteArray gridB = "Name,Word\nGamma,Three\nDelta,Four\n";

// Three tables open in one window, the middle one with other rows.
struct ThreeTables
{
    // Structured bindings below unpack the members in this order, so a new member must also go
    // into those bindings. Destruction runs in reverse, so the folder goes while the window still
    // exists.
    SlotHarness harness;
    QTemporaryDir dir;
    // A QPointer turns null when its view is destroyed, so a test reads a closed table as !a.
    QPointer<TableView> a;
    QPointer<TableView> b;
    QPointer<TableView> c;

    // Reports failure by its result, because QVERIFY returns without a value and so fits only
    // functions returning void. The caller has to wrap the call in QVERIFY before it uses the
    // pointers.
    bool open()
    {
        if (!harness.ready())
            return false;
        SlotWindow &window = harness.window();
        a = openTable(window, dir, QStringLiteral("a.csv"), gridA);
        b = openTable(window, dir, QStringLiteral("b.csv"), gridB);
        c = openTable(window, dir, QStringLiteral("c.csv"), gridA);
        return a && b && c;
    }
};

} // namespace

// The file and folder commands driven in a shown window: what each makes, opens, closes,
// saves, reloads and deletes, and what it reports.
class TestSlotsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs private slots as tests in the order declared. A slot with the suffix _data
    // isn't run as a test; it fills the rows for the test of the same name.
    void newFileInFolderProposesTheFirstFreeName();
    void newFileInFolderAnswers_data();
    void newFileInFolderAnswers();
    void newFileAdoptsTheUntouchedPlaceholder();
    void closeFileKeepsOnlyTheEmptiedPaneOfAFile_data();
    void closeFileKeepsOnlyTheEmptiedPaneOfAFile();
    void closeAllStopsAtTheFirstCancel();
    void closeAllExceptCurrentGoesOnAfterACancel();
    void reloadIsInStepOnlyOnceTheLoadHasEnded_data();
    void reloadIsInStepOnlyOnceTheLoadHasEnded();
    void reloadOfARemovedFileKeepsTheHistory();
    void openAndFolderDialogsAnsweredThroughTheSeam();
    void openFileThatIsNotOpenedReturnsFalse_data();
    void openFileThatIsNotOpenedReturnsFalse();
    void saveAllReportsACancelledSave();
    void deleteFileOfTheActiveTableThatFailsKeepsIt();
    void deleteFileByPathLeavesTheTableOpen();
    void exitClosesThroughTheFrameOrDirectly_data();
    void exitClosesThroughTheFrameOrDirectly();
    void shortcutsInTheShownWindow();

private:
    // Declared outside the slots section, so Qt Test doesn't take it for a test.
    static PaneView *addPane(MainWindow &window);
};

// Gives nullptr when the container doesn't take the pane, so callers must check the result before
// making the pane active.
PaneView *TestSlotsFiles::addPane(MainWindow &window)
{
    PaneView *pane = window.createPane();
    return window.paneContainer->addPane(pane) ? pane : nullptr;
}

// The plain name counts as the first and numbering goes on from 2: with "New File.csv" and "New
// File 2.csv" taken, the proposal is "New File 3.csv".
void TestSlotsFiles::newFileInFolderProposesTheFirstFreeName()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(!writeFileIn(dir, QStringLiteral("New File.csv"), "").isNull());
    QVERIFY(!writeFileIn(dir, QStringLiteral("New File 2.csv"), "").isNull());
    // The folder is passed with a trailing "/./ ", and the proposal below is compared with the
    // plain path, so the command has to trim and normalise what it is given.
    QVERIFY(harness.invoke("commandNewFileInFolder", dir.path() + QStringLiteral("/./ ")));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("New File:"));
    QCOMPARE(launcher->promptEditor()->text(), QDir(dir.path()).filePath("New File 3.csv"));
    // The selection leaves out the folder and the ending, so typing at once replaces the name and
    // keeps ".csv".
    QCOMPARE(launcher->promptEditor()->selectedText(), QStringLiteral("New File 3"));

    // Empties the record first, so the comparison below sees just the message of the next command.
    MsgBox::takeTestRequests();
    QVERIFY(!harness.invoke("commandNewFolder", dir.filePath(QStringLiteral("missing"))));
    QCOMPARE(takeMessageTexts(), QStringList { QStringLiteral("The folder doesn't exist.") });
}

// An empty "created" means that nothing may be made, and an empty "message" that nothing may be
// reported. An answer of spaces has both empty: it is dropped silently, like a cancel.
void TestSlotsFiles::newFileInFolderAnswers_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("withSub");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("message");
    QTest::newRow("only spaces") << false << true << QStringLiteral("   ") << QString()
                                 << QString();
    QTest::newRow("relative, its sub-folder exists")
        << false << true << QStringLiteral("sub/data.csv") << QStringLiteral("sub/data.csv")
        << QString();
    QTest::newRow("relative, no such sub-folder")
        << false << false << QStringLiteral("sub/data.csv") << QString()
        << QStringLiteral("The destination folder doesn't exist.");
    QTest::newRow("a file already there")
        << false << true << QStringLiteral("taken.csv") << QString()
        << QStringLiteral("A file or folder already exists there.");
    // The spaces around the answer are cut off: " sub/inner " makes the folder "sub/inner".
    QTest::newRow("a new folder") << true << true << QStringLiteral(" sub/inner ")
                                  << QStringLiteral("sub/inner") << QString();
}

void TestSlotsFiles::newFileInFolderAnswers()
{
    QFETCH(bool, folder);
    QFETCH(bool, withSub);
    QFETCH(QString, answer);
    QFETCH(QString, created);
    QFETCH(QString, message);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(!writeFileIn(dir, QStringLiteral("taken.csv"), "x\n").isNull());
    if (withSub)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Listed after the setup and before the command, so any difference later comes from the
    // command.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const int tablesBefore = int(window.getAllTableViews().size());
    QVERIFY(harness.invoke(folder ? "commandNewFolder" : "commandNewFileInFolder", dir.path()));
    MsgBox::takeTestRequests();
    // The answer is accepted by the launcher in the refused rows as well; a refusal shows through
    // the message and the unchanged folder.
    QVERIFY(harness.answer(answer));
    QCOMPARE(takeMessageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
    if (created.isEmpty()) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // entryList doesn't look into sub-folders, so a file wrongly made inside "sub" would
        // escape the listing above and is looked for by its path.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sub/data.csv"))));
        QCOMPARE(int(window.getAllTableViews().size()), tablesBefore);
        return;
    }
    const QFileInfo made(dir.filePath(created));
    QVERIFY(folder ? made.isDir() : made.isFile());
    // A new file is opened as a table at once, while a new folder must not be: the lookup finds a
    // view exactly when folder is false.
    QCOMPARE(window.findTableViewByFilePath(made.filePath()) != nullptr, !folder);
}

// The first command turns the untouched placeholder into the new file, so the view pointer and the
// count of one stay. The second finds no placeholder left and adds a table, which makes two.
void TestSlotsFiles::newFileAdoptsTheUntouchedPlaceholder()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    TableView *placeholder = window.activeTable();
    QVERIFY(window.isUnmodifiedNewTable(placeholder));
    QVERIFY(harness.invoke("commandNewFile"));
    QCOMPARE(window.activeTable(), placeholder);
    QVERIFY(!window.isPlaceholderTable(placeholder));
    QCOMPARE(window.activePaneView()->tableViewCount(), 1);
    QVERIFY(window.contextWord() & TABLE_ACTIVE_CONTEXT);
    // The adopted table is active but has never been saved, so the bit for a file on disk stays
    // clear.
    QVERIFY(!(window.contextWord() & FILE_ON_DISK_CONTEXT));
    QVERIFY(harness.invoke("commandNewFile"));
    QCOMPARE(window.activePaneView()->tableViewCount(), 2);
    QVERIFY(window.activeTable() != placeholder);
    QCOMPARE(window.activeTable()->fileHandlingMode, EDIT);
}

void TestSlotsFiles::closeFileKeepsOnlyTheEmptiedPaneOfAFile_data()
{
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<bool>("paneStays");
    QTest::newRow("an untouched placeholder lets its pane go") << true << false;
    QTest::newRow("a file's emptied pane stays") << false << true;
}

void TestSlotsFiles::closeFileKeepsOnlyTheEmptiedPaneOfAFile()
{
    QFETCH(bool, placeholder);
    QFETCH(bool, paneStays);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    // Fills the first pane, so the second one under test isn't the window's sole pane and is free
    // to go.
    QVERIFY(openTable(window, dir, QStringLiteral("a.csv"), gridA));
    PaneView *second = addPane(window);
    QVERIFY(second);
    window.setActivePane(second);
    TableView *view = placeholder ? window.addNewTableToPane(second, true)
                                  : openTable(window, dir, QStringLiteral("b.csv"), gridB);
    QVERIFY(view);
    window.setActiveTable(view);
    // Checks the setup: the two rows differ in just this state of the view.
    QCOMPARE(window.isUnmodifiedNewTable(view), placeholder);
    QPointer<PaneView> guarded(second);
    QVERIFY(harness.invoke("commandCloseFile"));
    // The pane may be removed after the command has returned, so the check is repeated for a
    // while. The guard comes first because a destroyed pane leaves second dangling; contains
    // merely compares the address.
    QTRY_COMPARE(guarded && window.paneViews().contains(second), paneStays);
    if (paneStays)
        QCOMPARE(second->tableViewCount(), 0);
}

// With b and c edited, a closes without a question, b asks and gets Cancel, and c is never asked.
// That makes one message, a false result, and a table a that stays closed.
void TestSlotsFiles::closeAllStopsAtTheFirstCancel()
{
    ThreeTables tables;
    QVERIFY(tables.open());
    // Binds by reference, so a, b and c are the guarded pointers themselves and turn null when the
    // views go.
    auto &[harness, dir, a, b, c] = tables;
    SlotWindow &window = harness.window();
    QVERIFY(editFirstDataCell(b));
    QVERIFY(editFirstDataCell(c));
    scriptMessageAnswers({ QStringLiteral("Cancel") });
    QVERIFY(!harness.invoke("commandCloseAllFiles"));
    QVERIFY(!a);
    QVERIFY(b && c);
    QCOMPARE(takeMessageTexts().size(), 1);

    // Two edited tables are left, so two answers are needed, one for each question.
    scriptMessageAnswers({ QStringLiteral("Don't Save"), QStringLiteral("Don't Save") });
    QVERIFY(harness.invoke("commandCloseAllFiles"));
    QVERIFY(!b && !c);
    QVERIFY(!(window.contextWord() & FILE_ON_DISK_CONTEXT));
}

// Unlike closing everything, a Cancel for a doesn't end the run: c is still closed. The result is
// false all the same, because a table that should have gone is still open.
void TestSlotsFiles::closeAllExceptCurrentGoesOnAfterACancel()
{
    ThreeTables tables;
    QVERIFY(tables.open());
    auto &[harness, dir, a, b, c] = tables;
    SlotWindow &window = harness.window();
    QVERIFY(editFirstDataCell(a));
    scriptMessageAnswers({ QStringLiteral("Cancel") });
    // The table to keep is named by its path, not taken from whichever is active; b is the active
    // one afterwards.
    QVERIFY(!harness.invoke("commandCloseAllFilesExceptCurrent", b->tableModel()->filePath()));
    QVERIFY(a && b);
    QVERIFY(!c);
    QCOMPARE(window.activeTable(), b.data());
    QVERIFY(window.contextWord() & FILE_ON_DISK_CONTEXT);
}

// The rows stand on both sides of the limit: a file of exactly the threshold still loads in the
// foreground, and one byte more moves it to the background. Streamed values must have the column's
// exact type, here qint64.
void TestSlotsFiles::reloadIsInStepOnlyOnceTheLoadHasEnded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("background");
    QTest::newRow("24 MiB exactly: in the foreground")
        << MainWindow::backgroundLoadThreshold << false;
    QTest::newRow("one byte more: in the background")
        << MainWindow::backgroundLoadThreshold + 1 << true;
}

void TestSlotsFiles::reloadIsInStepOnlyOnceTheLoadHasEnded()
{
    QFETCH(qint64, size);
    QFETCH(bool, background);
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("big.csv"), gridA));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    QVERIFY(editFirstDataCell(view));
    const QString path = view->tableModel()->filePath();
    // Grown on disk to its size without writing it: the tail reads as one long last cell.
    QFile file(path);
    QVERIFY(file.resize(size));
    // Called before the reload because the file has just changed behind its open table, and the
    // single scripted answer below is meant for the reload's own question.
    window.deferExternalChangeChecks(path);
    scriptMessageAnswers({ QStringLiteral("Discard") });
    QVERIFY(harness.invoke("commandReloadFile"));
    // While a background load runs, the old edit stays in the history and the stack stays unclean.
    // Clearing them at the start would show the table as unmodified before the new rows are there.
    if (background) {
        QVERIFY(view->isBusy());
        QCOMPARE(undoCount(view), 1);
        QVERIFY(!view->isUndoStackClean());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 60000);
    QCOMPARE(undoCount(view), 0);
    QVERIFY(view->isUndoStackClean());
    // The header line is row 0 here, so row 1 is the first data row. Its text matches the file
    // again, so the discarded edit is gone.
    QCOMPARE(view->tableModel()->data(view->tableModel()->index(1, 0)).toString(),
             QStringLiteral("Alpha"));
}

// The command returns true although the file can't be read any more. The edit is then the last
// copy of the user's work, so the history must still hold it and the stack must stay unclean.
void TestSlotsFiles::reloadOfARemovedFileKeepsTheHistory()
{
    SlotTable fixture;
    QVERIFY(fixture.open(QStringLiteral("gone.csv"), gridA));
    auto &[harness, dir, view] = fixture;
    SlotWindow &window = harness.window();
    QVERIFY(editFirstDataCell(view));
    const QString path = view->tableModel()->filePath();
    window.deferExternalChangeChecks(path);
    QVERIFY(QFile::remove(path));
    scriptMessageAnswers({ QStringLiteral("Discard") });
    QVERIFY(harness.invoke("commandReloadFile"));
    QTRY_VERIFY(!view->isBusy());
    QCOMPARE(undoCount(view), 1);
    QVERIFY(!view->isUndoStackClean());
}

void TestSlotsFiles::openAndFolderDialogsAnsweredThroughTheSeam()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    const QString first = writeFileIn(dir, QStringLiteral("one.csv"), gridA);
    const QString second = writeFileIn(dir, QStringLiteral("two.tsv"), "a\tb\n");
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    ExtensionData csv;
    csv.extension = QStringLiteral("csv");
    ExtensionData tsv;
    tsv.extension = QStringLiteral("tsv");
    tsv.delimiter = tsv.saveDelimiter = QStringLiteral("\t");
    window.setFileExtensionOptions({ csv, tsv });
    // One entry answers one dialog, in order: the first picks two files, the empty one stands for
    // a cancelled dialog, and the third picks the folder. A cancelled dialog is recorded too,
    // hence three requests.
    FileDialogHelper::enableTestSeam({ { first, second }, {}, { folder } });
    QVERIFY(harness.invoke("commandOpenFile"));
    QVERIFY(window.findTableViewByFilePath(first));
    QVERIFY(window.findTableViewByFilePath(second));
    QVERIFY(!harness.invoke("commandOpenFolder"));
    // The folder dialog starts beside the active table.
    QVERIFY(harness.invoke("commandOpenFolder"));
    QVERIFY(window.sideBar->openFolders().contains(folder));
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).kind, FileDialogHelper::DialogKind::OpenFileNames);
    QCOMPARE(requests.at(0).caption, QStringLiteral("Select one or more files to open."));
    const QString filters = requests.at(0).filter;
    // An extension is listed together with its ".gz" form, so the two options set above give four
    // patterns in one filter.
    QVERIFY2(filters.startsWith(QStringLiteral("Table Files (*.csv *.csv.gz *.tsv *.tsv.gz)")),
             qPrintable(filters));
    QCOMPARE(requests.at(1).kind, FileDialogHelper::DialogKind::ExistingDirectory);
    QCOMPARE(requests.at(1).caption, QStringLiteral("Open Folder"));
    QCOMPARE(requests.at(1).directory, dir.path());
    // The chosen folder is remembered in the configuration.
    QCOMPARE(window.config.defaultOpenFolderPath, folder);
}

void TestSlotsFiles::openFileThatIsNotOpenedReturnsFalse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    // Empty bytes tell the test below not to write the file at all.
    QTest::newRow("a missing file") << QByteArray() << QString() << false;
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first zero.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("a binary file kept closed") << png << QStringLiteral("Cancel") << false;
    QTest::newRow("a table") << gridA << QString() << true;
}

void TestSlotsFiles::openFileThatIsNotOpenedReturnsFalse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    SlotHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    // The binary bytes are written under a ".csv" name, so it is the content and not the ending
    // that raises the question.
    const QString path = bytes.isEmpty() ? dir.filePath(QStringLiteral("missing.csv"))
                                         : writeFileIn(dir, QStringLiteral("file.csv"), bytes);
    scriptMessageAnswers(answer.isEmpty() ? QStringList() : QStringList { answer });
    QCOMPARE(harness.invoke("commandOpenFile", path), opened);
    QCOMPARE(harness.window().findTableViewByFilePath(path) != nullptr, opened);
    // A refused open leaves the disk as it was; above all, a missing file must not be created.
    QCOMPARE(QFileInfo::exists(path), !bytes.isEmpty());
}

void TestSlotsFiles::saveAllReportsACancelledSave()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *named = openTable(window, dir, QStringLiteral("a.csv"), gridA);
    QVERIFY(named);
    QVERIFY(editFirstDataCell(named));
    QVERIFY(harness.invoke("commandNewFile"));
    TableView *untitled = window.activeTable();
    QVERIFY(untitled && untitled != named);
    // Its cells are empty, so emptying one changes nothing: a text is written instead.
    Range cell(1, 0, 1);
    cell.value = QStringLiteral("typed");
    QVERIFY(untitled->pushUndoCommand(
        new SetModelDataCommand(untitled->tableModel(), RangeVector { cell }, false, true)));
    QVERIFY(!untitled->isUndoStackClean());
    // With no answers queued, the save dialog of the untitled table counts as cancelled.
    FileDialogHelper::enableTestSeam({});
    QVERIFY(!harness.invoke("commandSaveAllFiles"));
    // One dialog for two modified tables: the named one is written to its own path without asking.
    QCOMPARE(FileDialogHelper::takeTestRequests().size(), 1);
    // The false result doesn't mean that nothing was saved. The named table is written and clean,
    // while the untitled one keeps its change.
    QVERIFY(named->isUndoStackClean());
    QVERIFY(readFile(named->tableModel()->filePath()) != gridA);
    QVERIFY(!untitled->isUndoStackClean());
    QVERIFY(!(window.contextWord() & FILE_ON_DISK_CONTEXT));
}

void TestSlotsFiles::deleteFileOfTheActiveTableThatFailsKeepsIt()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    // The name holds markup characters, which have to arrive escaped in the rich-text question;
    // unescaped, "<i>" would be read as italics and vanish from the name.
    QPointer<TableView> view = openTable(window, dir, QStringLiteral("x<i>y.csv"), gridA);
    QVERIFY(view);
    QVERIFY(editFirstDataCell(view));
    const QString path = view->tableModel()->filePath();
    window.deferExternalChangeChecks(path);
    // A folder that holds something cannot be removed as a file, not even by root.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    Qt::TextFormat format = Qt::AutoText;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Delete") } },
                                  [&format](MsgBox &box) {
                                      // AutoText serves as the mark for "nothing read yet", so the
                                      // format of the first box, the question, is kept and the
                                      // failure box after it doesn't overwrite it.
                                      if (format == Qt::AutoText)
                                          format = box.textFormat();
                                  });
    QVERIFY(!harness.invoke("commandDeleteFile"));
    const QStringList texts = takeMessageTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).contains(QStringLiteral("x&lt;i&gt;y.csv")), qPrintable(texts.at(0)));
    QCOMPARE(format, Qt::RichText);
    QCOMPARE(texts.at(1), QStringLiteral("The file could not be deleted:\n%1").arg(path));
    QVERIFY(view);
    QCOMPARE(window.activeTable(), view.data());
    // The failed delete leaves the table open and active with its one edit still in the history.
    QCOMPARE(undoCount(view), 1);
    QVERIFY(QFileInfo(path).isDir());

    scriptMessageAnswers({ QStringLiteral("Don't Delete") });
    QVERIFY(!harness.invoke("commandDeleteFile"));
    QVERIFY(view);
}

// Given a path, the command deletes the file and its entry in the recent files but leaves the
// table open, even though the table shows that file.
void TestSlotsFiles::deleteFileByPathLeavesTheTableOpen()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    QPointer<TableView> view = openTable(window, dir, QStringLiteral("a.csv"), gridA);
    QVERIFY(view);
    const QString path = view->tableModel()->filePath();
    // The entries are joined into one string so that contains looks for the name inside an entry;
    // on the list itself it would need the whole entry to be equal.
    QVERIFY(window.recentFilePaths().join(QLatin1Char('|')).contains(QStringLiteral("a.csv")));
    scriptMessageAnswers({ QStringLiteral("Delete") });
    QVERIFY(harness.invoke("commandDeleteFile", path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(view);
    QVERIFY(!window.recentFilePaths().join(QLatin1Char('|')).contains(QStringLiteral("a.csv")));
}

void TestSlotsFiles::exitClosesThroughTheFrameOrDirectly_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("a frame is connected") << true;
    QTest::newRow("no frame") << false;
}

// With a listener on the signal, exit just emits it and leaves the closing to the listener: one
// call, window still visible. Without one, the window closes itself: no call, window hidden.
void TestSlotsFiles::exitClosesThroughTheFrameOrDirectly()
{
    QFETCH(bool, frame);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    int frameCalls = 0;
    if (frame)
        connect(&window, &MainWindow::closeButtonClickedSignal, this,
                [&frameCalls] { ++frameCalls; });
    QVERIFY(harness.invoke("commandExit"));
    QCOMPARE(frameCalls, frame ? 1 : 0);
    QCOMPARE(window.isVisible(), frame);
}

void TestSlotsFiles::shortcutsInTheShownWindow()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    const QString opened = writeFileIn(dir, QStringLiteral("opened.csv"), gridA);
    const QString savedAs = dir.filePath(QStringLiteral("saved as.csv"));
    // Two answers serve the whole sequence, one for opening and one for saving under a new name.
    // Ctrl+S writes to the known path without a dialog, which the count of two requests confirms
    // at the end.
    FileDialogHelper::enableTestSeam({ { opened }, { savedAs } });
    const auto press = [&window](const char *keys) {
        // Window shortcuts fire in the active window, so it is activated again before every key
        // press.
        window.activateWindow();
        QTest::keySequence(&window, QKeySequence(QString::fromLatin1(keys)));
    };
    press("Ctrl+O");
    QTRY_VERIFY(window.findTableViewByFilePath(opened));
    TableView *view = window.findTableViewByFilePath(opened);
    QTRY_VERIFY(!view->isBusy());
    QVERIFY(editFirstDataCell(view));
    press("Ctrl+S");
    QTRY_VERIFY(view->isUndoStackClean());
    QVERIFY(readFile(opened) != gridA);
    press("Ctrl+Alt+S");
    QTRY_VERIFY(QFileInfo(savedAs).isFile());
    QCOMPARE(view->tableModel()->filePath(), savedAs);
    QPointer<TableView> guarded(view);
    // The edit has been saved by now, so no answer is scripted for a question on closing.
    press("Ctrl+W");
    QTRY_VERIFY(!guarded);
    QCOMPARE(FileDialogHelper::takeTestRequests().size(), 2);
}

QTEST_MAIN(TestSlotsFiles)
#include "tst_slots_files.moc"
