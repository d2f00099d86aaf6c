/*
 * Drives the file and folder prompts of a real main window and checks what each answer does to the
 * disk and to the open tables. Most tests write files into a temporary directory, invoke a command
 * slot by name, answer the launcher and compare message texts, file bytes and table paths. Button
 * answers have to be queued with scriptMessageAnswers before the prompt is answered, because the
 * message boxes come up while that answer is handled; takeMessageTexts then hands over what they
 * said. Launchers and views may come or go later through the event loop, so those checks wait with
 * the QTRY macros.
 */
#include "core/filemove.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/sidebar/sidebar.h"
#include "support/testfiles.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QScopeGuard>
#include <QUndoStack>
#include <QtTest>

namespace {

// The two contents differ in every cell, so the bytes read from a path tell which of the two files
// ended up there.
const QByteArray source = "Name,Word\nAlpha,One\n";
const QByteArray existing = "Old,Bytes\nKeep,Me\n";

// Presses Return in the presented launcher over the text, the given part of it selected.
bool answerWithSelection(WindowHarness &harness, const QString &text, int start, int length)
{
    Launcher *launcher = harness.presented();
    if (!launcher)
        return false;
    // The text goes in first because QLineEdit::setText drops the selection and moves the cursor
    // to the end.
    launcher->promptEditor()->setText(text);
    launcher->promptEditor()->setSelection(start, length);
    // The key is delivered before keyClick returns, so the prompt has handled the answer by then
    // and the launcher pointer may no longer be valid.
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    return true;
}

// Looks the launcher up anew on each call, since an answer can close it or put another in its
// place. No launcher gives an empty string, which the data tables use to mean that nothing is
// asked again.
QString presentedQuestion(WindowHarness &harness)
{
    Launcher *launcher = harness.presented();
    return launcher ? launcher->promptText() : QString();
}

} // namespace

// The file and folder prompts answered as a user would: the names they offer, what they
// refuse, and that nothing they overwrite is lost when the file system says no.
class TestPromptsFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row of its _data twin. Every run builds its own window and
    // directory, so the rows don't affect each other.
    void renameSelectsTheBaseName_data();
    void renameSelectsTheBaseName();
    void renameAnswers_data();
    void renameAnswers();
    void overwriteThatFailsKeepsTheOldFile_data();
    void overwriteThatFailsKeepsTheOldFile();
    void renameOntoAnOpenTableAsksAndClosesIt();
    void renameFolderAnswers_data();
    void renameFolderAnswers();
    void duplicateSuggestsANameBesideTheFile_data();
    void duplicateSuggestsANameBesideTheFile();
    void duplicateRefusals();
    void duplicateDontOverwriteKeepsTheLauncherAsTyped();
    void duplicateOntoAnOpenTableAsksAndReloadsIt();
    void namesThatDifferInCaseAreTwoFiles();
    void recentFilesGoToFileAndCloseFolder();
};

void TestPromptsFiles::renameSelectsTheBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    QTest::newRow("one suffix") << QStringLiteral("data.csv") << QStringLiteral("data");
    // Only the last suffix stays outside the selection, so typing over it keeps ".gz".
    QTest::newRow("several dots") << QStringLiteral("archive.tar.gz")
                                  << QStringLiteral("archive.tar");
    QTest::newRow("no suffix") << QStringLiteral("README") << QStringLiteral("README");
}

void TestPromptsFiles::renameSelectsTheBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, selected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, name, source);
    QVERIFY(harness.invoke("commandRenameFile", path));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Rename File:"));
    QCOMPARE(launcher->promptEditor()->text(), path);
    QCOMPARE(launcher->promptEditor()->selectedText(), selected);
    // The prompt holds the whole path, so the selection has to begin right after the last
    // separator. For a path of 20 characters ending in "data.csv", that is 20 - 8 = 12.
    QCOMPARE(launcher->promptEditor()->selectionStart(), int(path.size() - name.size()));
}

// An empty button means that no question may appear, and an empty askedAgain that the prompt has
// ended. "Don't Overwrite" and "Cancel" both leave the files alone, but only the first brings the
// prompt back.
void TestPromptsFiles::renameAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("askedAgain");
    const QString question
        = QStringLiteral("A file already exists there. Do you want to overwrite it?");
    QTest::newRow("the unchanged path")
        << QStringLiteral("src.csv") << QString() << false << QStringList() << QString();
    QTest::newRow("a free name") << QStringLiteral("new.csv") << QString() << true << QStringList()
                                 << QString();
    QTest::newRow("overwrite") << QStringLiteral("dst.csv") << QStringLiteral("Overwrite") << true
                               << QStringList { question } << QString();
    QTest::newRow("don't overwrite asks again")
        << QStringLiteral("dst.csv") << QStringLiteral("Don't Overwrite") << false
        << QStringList { question } << QStringLiteral("Rename File:");
    QTest::newRow("cancel") << QStringLiteral("dst.csv") << QStringLiteral("Cancel") << false
                            << QStringList { question } << QString();
    // As a string this path differs from the table's, yet it names the same file. It has to count
    // as unchanged instead of asking whether the file may overwrite itself.
    QTest::newRow("another spelling of the same file")
        << QStringLiteral("./src.csv") << QString() << false << QStringList() << QString();
}

void TestPromptsFiles::renameAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, button);
    QFETCH(bool, renamed);
    QFETCH(QStringList, messages);
    QFETCH(QString, askedAgain);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("src.csv"), source));
    // Bound by reference: the names stand for the fixture's own harness, directory and view, not
    // for copies.
    auto &[harness, dir, view] = fixture;
    const QString from = view->tableModel()->filePath();
    // QDir::filePath joins without tidying, so "./src.csv" keeps its dot on the way into the
    // prompt. The later checks therefore compare with the cleaned path.
    const QString to = QDir(dir.path()).filePath(answer);
    // Written for every row, so that the rows which name another file can show that this one is
    // left alone.
    const QString dst = writeFileIn(dir, QStringLiteral("dst.csv"), existing);
    QVERIFY(harness.invoke("commandRenameFile"));
    scriptMessageAnswers(button.isEmpty() ? QStringList() : QStringList { button });
    QVERIFY(harness.answer(to));
    // Comparing the whole list also catches a question that a row did not expect, as its expected
    // list is empty.
    QCOMPARE(takeMessageTexts(), messages);
    QTRY_COMPARE(presentedQuestion(harness), askedAgain);
    // The old path must vanish exactly when the rename went through; a copy left behind would fail
    // here.
    QCOMPARE(QFileInfo::exists(from), !renamed);
    if (renamed) {
        QCOMPARE(readFile(QDir::cleanPath(to)), source);
        // The open table follows its file and takes the cleaned form of the path, not the form
        // typed.
        QCOMPARE(view->tableModel()->filePath(), QDir::cleanPath(to));
    } else {
        QCOMPARE(readFile(from), source);
        QCOMPARE(view->tableModel()->filePath(), from);
    }
    // Applies to rows whose answer does not name dst.csv: the file lying beside must keep its
    // bytes.
    if (QDir::cleanPath(to) != dst)
        QCOMPARE(readFile(dst), existing);
}

void TestPromptsFiles::overwriteThatFailsKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("rename") << false;
    QTest::newRow("duplicate") << true;
}

// Makes the final move or copy fail after the user agreed to overwrite, then checks that both
// files still hold their own bytes and that the user was told.
void TestPromptsFiles::overwriteThatFailsKeepsTheOldFile()
{
    QFETCH(bool, duplicate);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    const QString from = writeFileIn(dir, QStringLiteral("src.csv"), source);
    const QString to = writeFileIn(dir, QStringLiteral("dst.csv"), existing);
    // The operations are shared by the whole process. The guard is set up before they are changed
    // because a failing QVERIFY returns at once, and later tests would otherwise run with the
    // broken ones.
    const auto restore = qScopeGuard([] { fileMoveOperations() = FileMoveOperations::system(); });
    // Only the step that puts the new file in place fails; setting the old one aside works.
    FileMoveOperations &ops = fileMoveOperations();
    // A copy of the function is needed: the lambda below replaces ops.rename, and calling that
    // member from inside it would call the lambda itself.
    const auto systemRename = ops.rename;
    // Only the first argument decides. A rename from src.csv gives false, while one that starts at
    // dst.csv still reaches the system function.
    ops.rename = [from, systemRename](const QString &a, const QString &b) {
        return a != from && systemRename(a, b);
    };
    ops.copy = [](const QString &, const QString &) { return false; };
    QVERIFY(harness.invoke(duplicate ? "commandDuplicateFile" : "commandRenameFile", from));
    scriptMessageAnswers({ QStringLiteral("Overwrite") });
    QVERIFY(harness.answer(to));
    const QStringList messages = takeMessageTexts();
    // The first message is the overwrite question, the second reports the failure. A failed copy
    // names the target, a failed rename names the source.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(1),
             duplicate ? QStringLiteral("The file could not be copied:\n%1").arg(to)
                       : QStringLiteral("The file could not be renamed.\n\nFile: %1").arg(from));
    QCOMPARE(readFile(to), existing);
    QCOMPARE(readFile(from), source);
    // Hidden files are counted too, so an old file set aside under a dotted name, or a partly
    // written one, would make this more than two.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // After a failed copy the prompt returns with the typed path, so the user can change it
    // instead of entering it again.
    if (duplicate) {
        QTRY_COMPARE(presentedQuestion(harness), QStringLiteral("Duplicate File Name:"));
        QCOMPARE(harness.presented()->promptEditor()->text(), to);
    }
    Q_UNUSED(window);
}

// Goes through the same rename twice: backing out at the second question must leave everything as
// it was, and going on must close the replaced table while the renamed one takes over its path.
void TestPromptsFiles::renameOntoAnOpenTableAsksAndClosesIt()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    // A QPointer turns null when its view is destroyed, which is how the test sees that a table
    // was closed.
    QPointer<TableView> renamed = openTableBytes(window, dir, QStringLiteral("src.csv"), source);
    QPointer<TableView> replaced = openTableBytes(window, dir, QStringLiteral("dst.csv"), existing);
    QVERIFY(renamed && replaced);
    const QString from = renamed->tableModel()->filePath();
    const QString to = replaced->tableModel()->filePath();
    // The unsaved edit is what brings up the second question, the one about losing changes.
    // Without it the queued "Cancel" and "Discard" would have nothing to answer.
    QVERIFY(editFirstDataCell(replaced));
    QVERIFY(harness.invoke("commandRenameFile", from));
    scriptMessageAnswers({ QStringLiteral("Overwrite"), QStringLiteral("Cancel") });
    QVERIFY(harness.answer(to));
    QCOMPARE(takeMessageTexts().size(), 2);
    QCOMPARE(presentedQuestion(harness), QStringLiteral("Rename File:"));
    QVERIFY(replaced);
    QCOMPARE(readFile(to), existing);

    scriptMessageAnswers({ QStringLiteral("Overwrite"), QStringLiteral("Discard") });
    QVERIFY(harness.answer(to));
    // The view need not be destroyed by the time the answer returns, so the test waits for it.
    QTRY_VERIFY(!replaced);
    QVERIFY(renamed);
    QCOMPARE(renamed->tableModel()->filePath(), to);
    QCOMPARE(readFile(to), source);
    QVERIFY(!QFileInfo::exists(from));
    // QFileSystemWatcher stops watching a path once its file is removed or renamed. The target has
    // to be watched again, or outside changes to it would go unseen.
    QVERIFY(window.fileSystemWatcher()->files().contains(to));
}

void TestPromptsFiles::renameFolderAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("askedAgain");
    QTest::newRow("a trailing separator and spaces")
        << QStringLiteral("  old/ ") << QString() << false << QString();
    // A missing parent ends the prompt after the message, while a name already taken in the next
    // row brings it back.
    QTest::newRow("no parent folder")
        << QStringLiteral("missing/new") << QStringLiteral("The destination folder doesn't exist.")
        << false << QString();
    QTest::newRow("a folder already there")
        << QStringLiteral("other") << QStringLiteral("A folder already exists there.") << false
        << QStringLiteral("Rename Folder:");
    QTest::newRow("renamed") << QStringLiteral("new") << QString() << true << QString();
}

void TestPromptsFiles::renameFolderAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, renamed);
    QFETCH(QString, askedAgain);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QDir base(dir.path());
    QVERIFY(base.mkdir(QStringLiteral("old")) && base.mkdir(QStringLiteral("other")));
    TableView *view = openTableBytes(window, dir, QStringLiteral("old/inside.csv"), source);
    QVERIFY(view);
    // No path is passed here; the prompt is expected to offer "old", the folder that holds the
    // open table, with its name selected.
    QVERIFY(harness.invoke("commandRenameFolder"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptEditor()->text(), base.filePath(QStringLiteral("old")));
    QCOMPARE(launcher->promptEditor()->selectedText(), QStringLiteral("old"));
    // The spaces must surround the whole path. Joining "  old/ " to the base would put them in the
    // middle and name another folder, so this row is built by hand as two spaces, the directory,
    // "/old/" and one space.
    const QString typed = answer.startsWith(QLatin1Char(' '))
        ? QStringLiteral("  ") + dir.path() + QLatin1Char('/') + answer.trimmed() + QLatin1Char(' ')
        : base.filePath(answer);
    QVERIFY(harness.answer(typed));
    QCOMPARE(takeMessageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
    QTRY_COMPARE(presentedQuestion(harness), askedAgain);
    QCOMPARE(QFileInfo(base.filePath(QStringLiteral("old"))).isDir(), !renamed);
    // A table inside the folder has to follow the move, or its next save would go to a path that
    // is gone.
    if (renamed)
        QCOMPARE(view->tableModel()->filePath(), base.filePath(QStringLiteral("new/inside.csv")));
}

void TestPromptsFiles::duplicateSuggestsANameBesideTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("selected");
    // The added word goes before the suffix, and the selection leaves the suffix out, so typing a
    // new name keeps the file type.
    QTest::newRow("with a suffix")
        << QStringLiteral("sales.csv") << QStringLiteral("sales Duplicate.csv")
        << QStringLiteral("sales Duplicate");
    QTest::newRow("without a suffix")
        << QStringLiteral("notes") << QStringLiteral("notes Duplicate")
        << QStringLiteral("notes Duplicate");
}

void TestPromptsFiles::duplicateSuggestsANameBesideTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, suggested);
    QFETCH(QString, selected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, name, source);
    QVERIFY(harness.invoke("commandDuplicateFile", path));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Duplicate File Name:"));
    QCOMPARE(launcher->promptEditor()->text(), QDir(dir.path()).filePath(suggested));
    QCOMPARE(launcher->promptEditor()->selectedText(), selected);

    // Accepts the suggestion unchanged. The copy must then hold the same bytes and be open as a
    // table under the new path.
    QVERIFY(harness.answer(launcher->promptEditor()->text()));
    QTRY_VERIFY(!harness.presented());
    QCOMPARE(readFile(QDir(dir.path()).filePath(suggested)), source);
    QVERIFY(harness.window().findTableViewByFilePath(QDir(dir.path()).filePath(suggested)));
}

void TestPromptsFiles::duplicateRefusals()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("a.csv"), source);
    QVERIFY(harness.invoke("commandDuplicateFile", path));
    QVERIFY(harness.answer(path));
    QCOMPARE(takeMessageTexts(),
             QStringList { QStringLiteral("Choose a different name from the original.") });
    // The condition is evaluated again on each try, and there may be no launcher at that moment,
    // hence the null check inside it.
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptEditor()->text() : QString(),
                 path);

    // Removed while the prompt is open, so this shows that the original is looked for when the
    // answer arrives and not only when the prompt opens.
    QVERIFY(QFile::remove(path));
    QVERIFY(harness.answer(dir.filePath(QStringLiteral("b.csv"))));
    QCOMPARE(takeMessageTexts(),
             QStringList { QStringLiteral("The file doesn't exist. Save it first.") });
    QTRY_VERIFY(!harness.presented());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("b.csv"))));
}

void TestPromptsFiles::duplicateDontOverwriteKeepsTheLauncherAsTyped()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("a.csv"), source);
    const QString taken = writeFileIn(dir, QStringLiteral("taken.csv"), existing);
    QVERIFY(harness.invoke("commandDuplicateFile", path));
    // Position of the file name inside the full path. With a length of 5 the selection covers
    // "taken" and leaves ".csv" out.
    const int start = int(taken.size() - QStringLiteral("taken.csv").size());
    scriptMessageAnswers({ QStringLiteral("Don't Overwrite") });
    QVERIFY(answerWithSelection(harness, taken, start, 5));
    QCOMPARE(takeMessageTexts().size(), 1);
    // The restore is repeated once the host's own focus handling has run.
    QCoreApplication::processEvents();
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTRY_COMPARE(launcher->promptEditor()->selectedText(), QStringLiteral("taken"));
    QCOMPARE(launcher->promptEditor()->text(), taken);
    QCOMPARE(launcher->promptEditor()->selectionStart(), start);
    QCOMPARE(readFile(taken), existing);
}

void TestPromptsFiles::duplicateOntoAnOpenTableAsksAndReloadsIt()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    // Only written, not opened: the source of a duplicate needs no table. The target does have
    // one, and its edit below leads to the second question.
    const QString path = writeFileIn(dir, QStringLiteral("a.csv"), source);
    QPointer<TableView> target = openTableBytes(window, dir, QStringLiteral("t.csv"), existing);
    QVERIFY(target);
    const QString to = target->tableModel()->filePath();
    QVERIFY(editFirstDataCell(target));
    // The folder must exist, because a file system may resolve "sub/.." through the real
    // directory.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(harness.invoke("commandDuplicateFile", path));
    // Written another way, the answer still names the open table's file.
    const QString typed = dir.path() + QStringLiteral("/./sub/../t.csv");
    scriptMessageAnswers({ QStringLiteral("Overwrite"), QStringLiteral("Cancel") });
    QVERIFY(harness.answer(typed));
    QCOMPARE(takeMessageTexts().size(), 2);
    QCOMPARE(readFile(to), existing);
    QTRY_VERIFY(harness.presented());
    // The edit is still the one step in the undo history, so cancelling neither reloaded the table
    // nor threw the change away.
    QCOMPARE(target->undoHistory()->index(), 1);

    scriptMessageAnswers({ QStringLiteral("Overwrite"), QStringLiteral("Discard") });
    QVERIFY(harness.answer(typed));
    QTRY_VERIFY(!harness.presented());
    QCOMPARE(readFile(to), source);
    // The same view must survive: here the table is reloaded in place, unlike a rename onto an
    // open table, which closes the replaced one.
    QVERIFY(target);
    // Cells are read only after the reload has finished. Row 0 holds the header, so "Alpha" is
    // expected in row 1.
    QTRY_VERIFY(!target->isBusy());
    QCOMPARE(window.activeTable(), target.data());
    QCOMPARE(target->tableModel()->data(target->tableModel()->index(1, 0)).toString(),
             QStringLiteral("Alpha"));
    QCOMPARE(target->undoHistory()->index(), 0);
    QVERIFY(target->isUndoStackClean());
    // A second view of the same file would make this two.
    QCOMPARE(window.getAllTableViews().size(), std::size_t(1));
}

// Relies on a file system that keeps a.csv and A.csv apart; elsewhere the copy would land on the
// open table's file.
void TestPromptsFiles::namesThatDifferInCaseAreTwoFiles()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    const QString lower = writeFileIn(dir, QStringLiteral("b.csv"), source);
    QPointer<TableView> upper = openTableBytes(window, dir, QStringLiteral("A.csv"), existing);
    QVERIFY(upper);
    // With an unsaved edit, wrongly matching a.csv to this table would raise a question, which the
    // empty message list below would reveal.
    QVERIFY(editFirstDataCell(upper));
    const QString a = dir.filePath(QStringLiteral("a.csv"));
    QVERIFY(harness.invoke("commandDuplicateFile", lower));
    QVERIFY(harness.answer(a));
    // No question about the table of A.csv: it is another file, and it stays as it was.
    QCOMPARE(takeMessageTexts(), QStringList());
    QTRY_VERIFY(!harness.presented());
    QCOMPARE(readFile(a), source);
    QVERIFY(upper);
    QCOMPARE(upper->undoHistory()->index(), 1);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("A.csv"))), existing);
    TableView *copy = window.findTableViewByFilePath(a);
    QVERIFY(copy && copy != upper);

    // Renaming a.csv to A.csv replaces another file, so it asks first.
    QVERIFY(harness.invoke("commandRenameFile", a));
    scriptMessageAnswers({ QStringLiteral("Cancel") });
    QVERIFY(harness.answer(dir.filePath(QStringLiteral("A.csv"))));
    QCOMPARE(takeMessageTexts().size(), 1);
    QVERIFY(QFileInfo::exists(a));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("A.csv"))), existing);
}

void TestPromptsFiles::recentFilesGoToFileAndCloseFolder()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QDir base(dir.path());
    QVERIFY(base.mkdir(QStringLiteral("one")) && base.mkdir(QStringLiteral("two")));
    const QString kept = writeFileIn(dir, QStringLiteral("one/kept.csv"), source);
    const QString gone = writeFileIn(dir, QStringLiteral("two/gone.csv"), source);
    window.addRecentFile(gone);
    window.addRecentFile(kept);
    // Deleted after it was added, so the recent list still knows it but the prompt must not offer
    // it.
    QVERIFY(QFile::remove(gone));
    QVERIFY(harness.invoke("commandOpenRecentFile"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Open Recent File:"));
    QCOMPARE(launcher->optionData().size(), std::size_t(1));
    QCOMPARE(launcher->optionData().front().text, QStringLiteral("kept.csv"));
    QCOMPARE(launcher->optionData().front().detail, base.filePath(QStringLiteral("one")));
    // Called directly because the list no longer holds this path. It stands for a file that
    // vanishes between listing and choosing: the handler reports it, returns false and drops it
    // from the recent files.
    QVERIFY(!window.onOpenRecentFilePromptResponseReceived(gone));
    QCOMPARE(takeMessageTexts(),
             QStringList { QStringLiteral("This file no longer exists:\n%1").arg(gone) });
    QVERIFY(!window.recentFilePaths().contains(gone));

    SideBar *sideBar = window.sideBar;
    QVERIFY(window.openFolder(base.filePath(QStringLiteral("one"))));
    QVERIFY(window.openFolder(base.filePath(QStringLiteral("two"))));
    QVERIFY(window.onGoToFilePrompt());
    launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Go to File:"));
    // Folder "two" is empty since its file was removed, which leaves kept.csv as the one choice.
    // Its response carries the full path.
    QCOMPARE(launcher->optionData().size(), std::size_t(1));
    QCOMPARE(launcher->optionData().front().response, kept);
    QVERIFY(window.onGoToFilePromptResponseReceived(kept));
    QVERIFY(window.findTableViewByFilePath(kept));

    QVERIFY(harness.invoke("commandCloseFolder"));
    launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Close Folder:"));
    QCOMPARE(launcher->optionData().size(), std::size_t(2));
    // A path that is not an open folder is still reported as handled, but it closes nothing.
    QVERIFY(window.onCloseFolderPromptResponseReceived(dir.filePath(QStringLiteral("nowhere"))));
    QCOMPARE(sideBar->openFolders().size(), 2);
    QVERIFY(window.onCloseFolderPromptResponseReceived(base.filePath(QStringLiteral("two"))));
    QCOMPARE(sideBar->openFolders(), QStringList { base.filePath(QStringLiteral("one")) });
    // With a single folder left the command closes it straight away, so no answer follows.
    QVERIFY(harness.invoke("commandCloseFolder"));
    QVERIFY(sideBar->openFolders().isEmpty());
}

// The test class is declared in this source file, so the moc output has to be included here for
// its slots to be found.
QTEST_MAIN(TestPromptsFiles)
#include "tst_prompts_files.moc"
