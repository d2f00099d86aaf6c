/*
 * Moves a real file through MainWindow and checks the disk, the table's path and the file watcher
 * afterwards. init() makes a preference root and the folders "from" and "to" anew, openInFrom()
 * writes the file and opens it in a window, and a test then calls moveFile(), which takes the
 * folder from a scripted dialog, or moveFileToFolder(), which is given it. Failures come from
 * replacing functions in the table that fileMoveOperations() returns. That table and both scripts
 * outlive a test, so cleanup() resets them before it destroys the window and the folders.
 */
#include "core/filedialoghelper.h"
#include "core/filemove.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformpaths.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// Moving a table's file to another folder, and what a failed move leaves behind.
class TestMainWindowMove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void untitledTableIsNotMoved();
    void vanishedSourceIsReported();
    void sameFolderDoesNothing_data();
    void sameFolderDoesNothing();
    void dontOverwriteAsksForAnotherFolder();
    void overwriteReplacesTheTarget();
    void failedStepRestoresEverything_data();
    void failedStepRestoresEverything();
    void movedFileIsWatchedUnderItsNewPath();

private:
    // The table's file in "from", an existing file of the same name in "to" when asked.
    TableView *openInFrom(bool targetExists);
    // The folder's file names, hidden ones included.
    static QStringList namesIn(const QString &folder);

    std::optional<PreferenceRoot> root;
    std::optional<QTemporaryDir> dir;
    // Owned here, not by Qt: openInFrom() turns WA_DeleteOnClose off so that a close can't delete
    // it a second time.
    std::unique_ptr<MainWindow> window;
    QString from;
    QString to;
    QString source;
    QString target;
    // Texts of the boxes shown since init(), in order, as long as the test keeps a callback that
    // records them.
    QStringList askedTexts;
};

void TestMainWindowMove::init()
{
    root.emplace();
    QVERIFY(root->isValid());
    dir.emplace();
    from = dir->filePath(QStringLiteral("from"));
    to = dir->filePath(QStringLiteral("to"));
    QVERIFY(QDir().mkpath(from) && QDir().mkpath(to));
    source = from + QStringLiteral("/table.csv");
    target = to + QStringLiteral("/table.csv");
    askedTexts.clear();
    // No answers are scripted by default. A test that expects a question calls this again with its
    // own list, which also replaces the callback.
    MsgBox::enableScriptedAnswers({}, [this](MsgBox &box) { askedTexts << box.text(); });
}

void TestMainWindowMove::cleanup()
{
    // The replaced functions hold this test's object and data row. Left in place, they would make
    // moves in the next test fail too.
    fileMoveOperations() = FileMoveOperations::system();
    FileDialogHelper::disableTestSeam();
    MsgBox::disableTestSeam();
    // The window goes first, while the files it has open and watches and the preference root still
    // exist.
    window.reset();
    dir.reset();
    root.reset();
}

// Returns null when a write, the open or the lookup fails, so callers check the pointer before
// going on. The two files differ in content, "mine" against "theirs", so a test can tell by
// reading a path which of them ended up there.
TableView *TestMainWindowMove::openInFrom(bool targetExists)
{
    if (!writeFile(source, "mine\n1\n"))
        return nullptr;
    if (targetExists && !writeFile(target, "theirs\n2\n"))
        return nullptr;
    window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                          MainWindowConfig());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!window->openFiles(QStringList { source }))
        return nullptr;
    TableView *view = window->findTableViewByFilePath(source);
    if (view) {
        // The watch and the recorded state are set up explicitly, so a test can check that they
        // follow the file or stay with it.
        window->watchFile(source);
        window->recordFileState(source);
    }
    return view;
}

QStringList TestMainWindowMove::namesIn(const QString &folder)
{
    // Hidden names count so that a leftover working file with a leading dot would show up, and
    // sorting lets the result be compared with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestMainWindowMove::untitledTableIsNotMoved()
{
    window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                          MainWindowConfig());
    FileDialogHelper::enableTestSeam({ { to } });
    QVERIFY(!window->moveFile(QString()));
    QCOMPARE(askedTexts, QStringList { QStringLiteral("The file doesn't exist. Save it first.") });
    // The scripted folder was never asked for: the refusal comes before the dialog.
    QVERIFY(FileDialogHelper::takeTestRequests().isEmpty());
}

void TestMainWindowMove::vanishedSourceIsReported()
{
    QVERIFY(openInFrom(false));
    QVERIFY(QFile::remove(source));
    FileDialogHelper::enableTestSeam({ { to } });
    QVERIFY(!window->moveFile(source));
    QCOMPARE(askedTexts, QStringList { QStringLiteral("Could not find the source file at %1.").arg(source) });
}

void TestMainWindowMove::sameFolderDoesNothing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("samePlace");
    QTest::newRow("its own folder") << QStringLiteral("from") << true;
    // Only where paths ignore case is "FROM" the same folder as "from".
    QTest::newRow("its folder in capitals")
        << QStringLiteral("FROM")
        << (PlatformPaths::pathCaseSensitivity() == Qt::CaseInsensitive);
}

// When the folder is the same, moveFile() returns false without a box and the file stays. Where
// case matters, "FROM" is a new folder, so the same call returns true and the table's path becomes
// FROM/table.csv.
void TestMainWindowMove::sameFolderDoesNothing()
{
    QFETCH(QString, chosen);
    QFETCH(bool, samePlace);
    TableView *view = openInFrom(false);
    QVERIFY(view);
    const QString folder = dir->filePath(chosen);
    QVERIFY(QDir().mkpath(folder));
    FileDialogHelper::enableTestSeam({ { folder } });
    QCOMPARE(window->moveFile(source), !samePlace);
    QVERIFY(askedTexts.isEmpty());
    QCOMPARE(QFileInfo::exists(source), samePlace);
    QCOMPARE(view->tableModel()->filePath(), samePlace ? source : folder + QStringLiteral("/table.csv"));
}

void TestMainWindowMove::dontOverwriteAsksForAnotherFolder()
{
    TableView *view = openInFrom(true);
    QVERIFY(view);
    const QString other = dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    MsgBox::enableScriptedAnswers({ MsgBox::Answer { QMessageBox::NoButton, QStringLiteral("Don't Overwrite"), false } },
                                  [this](MsgBox &box) { askedTexts << box.text(); });
    // Two folders are queued: "to" already holds a table.csv, and after "Don't Overwrite" the
    // second dialog gets "other".
    FileDialogHelper::enableTestSeam({ { to }, { other } });
    QVERIFY(window->moveFile(source));
    const QList<FileDialogHelper::DialogRequest> dialogs = FileDialogHelper::takeTestRequests();
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs.at(1).caption, QStringLiteral("Select Folder"));
    // The second dialog starts in the source's folder, not in the one just turned down.
    QCOMPARE(dialogs.at(1).directory, from);
    QCOMPARE(readFile(target), QByteArray("theirs\n2\n"));
    QCOMPARE(readFile(other + QStringLiteral("/table.csv")), QByteArray("mine\n1\n"));
    QCOMPARE(view->tableModel()->filePath(), other + QStringLiteral("/table.csv"));
}

void TestMainWindowMove::overwriteReplacesTheTarget()
{
    TableView *view = openInFrom(true);
    QVERIFY(view);
    MsgBox::enableScriptedAnswers({ MsgBox::Answer { QMessageBox::NoButton, QStringLiteral("Overwrite"), false } });
    FileDialogHelper::enableTestSeam({ { to } });
    // A move across volumes: no rename of the source succeeds.
    FileMoveOperations ops = FileMoveOperations::system();
    // The system's functions are called through the copy in ops, since the table's own rename
    // entry is this lambda. Renames of other paths still work, so a copy made in "to" can be put
    // in place.
    fileMoveOperations().rename = [this, ops](const QString &a, const QString &b) {
        return a != source && ops.rename(a, b);
    };
    QVERIFY(window->moveFile(source));
    QCOMPARE(readFile(target), QByteArray("mine\n1\n"));
    QVERIFY(!QFileInfo::exists(source));
    // An exact list, so a working copy or a set-aside target left in the folder fails the test.
    QCOMPARE(namesIn(to), QStringList { QStringLiteral("table.csv") });
    QCOMPARE(view->tableModel()->filePath(), target);
}

void TestMainWindowMove::failedStepRestoresEverything_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("copy fails") << QStringLiteral("copy");
    QTest::newRow("placing the copy fails") << QStringLiteral("place");
    QTest::newRow("source cannot be removed") << QStringLiteral("remove");
}

void TestMainWindowMove::failedStepRestoresEverything()
{
    QFETCH(QString, failing);
    TableView *view = openInFrom(true);
    QVERIFY(view);
    // Marks the table as edited, so the check at the end shows that a failed move doesn't lose the
    // unsaved state.
    view->setUnsaved();
    const FileMoveOperations ops = FileMoveOperations::system();
    fileMoveOperations().rename = [this, ops, failing](const QString &a, const QString &b) {
        // Refused in every row, which forces the move onto copy, place and remove, where the row's
        // failure waits.
        if (a == source)
            return false;
        // Only a rename onto the target from a path containing "moving" is refused. A rename that
        // brings the old target back from another name still goes through.
        if (failing == QLatin1String("place") && b == target && a.contains(QLatin1String("moving")))
            return false;
        return ops.rename(a, b);
    };
    fileMoveOperations().copy = [ops, failing](const QString &a, const QString &b) {
        return failing != QLatin1String("copy") && ops.copy(a, b);
    };
    fileMoveOperations().remove = [this, ops, failing](const QString &path) {
        // Other paths can still be removed, so the move can clear away its own copy. In the
        // "remove" row the new file is already placed when the failure comes, and "theirs" still
        // has to return.
        return !(failing == QLatin1String("remove") && path == source) && ops.remove(path);
    };
    // With true passed, the existing target raises no question, so the failure message is the
    // single text recorded below.
    QVERIFY(!window->moveFileToFolder(source, to, true));
    QCOMPARE(readFile(target), QByteArray("theirs\n2\n"));
    QCOMPARE(readFile(source), QByteArray("mine\n1\n"));
    QCOMPARE(namesIn(to), QStringList { QStringLiteral("table.csv") });
    QCOMPARE(view->tableModel()->filePath(), source);
    QVERIFY(!view->isUndoStackClean());
    QCOMPARE(askedTexts, QStringList { QStringLiteral("The file could not be moved:\n%1").arg(source) });
    QVERIFY(window->fileSystemWatcher()->files().contains(source));
}

void TestMainWindowMove::movedFileIsWatchedUnderItsNewPath()
{
    TableView *view = openInFrom(false);
    QVERIFY(view);
    view->setUnsaved();
    QVERIFY(window->moveFileToFolder(source, to));
    const QStringList watched = window->fileSystemWatcher()->files();
    QVERIFY(watched.contains(target));
    QVERIFY(!watched.contains(source));
    // The folder watch moves along with the file watch, and "from" is dropped since the window
    // shows nothing else there.
    QVERIFY(window->fileSystemWatcher()->directories().contains(to));
    QVERIFY(!window->fileSystemWatcher()->directories().contains(from));
    // The recorded state belongs to the new path too, so the window's own move doesn't look like a
    // change from outside.
    QVERIFY(!window->hasFileChangedSinceRecorded(target));
    // Not reloaded: the edits are still there, unsaved.
    QVERIFY(!view->isUndoStackClean());
    QCOMPARE(view->tableModel()->filePath(), target);
}

QTEST_MAIN(TestMainWindowMove)
#include "tst_mainwindow_move.moc"
