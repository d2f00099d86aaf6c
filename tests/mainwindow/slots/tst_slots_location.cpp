/*
 * Checks the commands that deal with where a table's file lies: copying its name or path,
 * revealing it, opening a terminal, an editor or the application's folders, and the print, split,
 * merge and import windows. Each test builds its own window, runs a command by slot name or by
 * direct call, and checks the returned bool together with its effect. Effects outside the window
 * are caught by signal spies, a replaced editor launcher, a desktop hook or recorded message
 * boxes. The launcher, hook and message box settings are shared by the whole process, so their
 * order against the checks matters.
 */
#include "fileops/mergefileswindow.h"
#include "fileops/splitfilewindow.h"
#include "io/importwindow.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformdesktop.h"
#include "slotwindow.h"
#include "support/testfiles.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// No row expects this text as a copied value, so finding it afterwards proves that the command
// left the clipboard alone.
const QString untouched = QStringLiteral("copied before");

// Which state copySlots prepares before the command. Untitled needs no step of its own: it is the
// placeholder table a new window starts with, which has no file. Vanished is a table whose file is
// deleted after it was opened.
enum class Target { NoTable, Untitled, Vanished, File, Folder };

// The slot's result and the clipboard after it, the clipboard holding a known text before.
struct CopyOutcome
{
    bool result = false;
    QString clipboard;
};

// Kept at file scope because the hook fills it while a command runs, after recordDesktop has
// returned.
QList<PlatformDesktop::Call> recordedCalls;

// Clears the calls left by an earlier test and makes the desktop report the given answer. The
// answer is captured by value, since the hook runs when this function's parameter is gone.
void recordDesktop(bool answer)
{
    recordedCalls.clear();
    PlatformDesktop::setTestHook([answer](const PlatformDesktop::Call &call) {
        recordedCalls << call;
        return answer;
    });
}

// Gives the texts in the order the boxes were requested. An empty list means that no box was
// requested, which is what the successful case expects.
QStringList boxTexts()
{
    QStringList texts;
    for (const MsgBox::Request &each : MsgBox::takeTestRequests())
        texts << each.text;
    return texts;
}

} // namespace

// Lets Qt Test store a Target in a data column. It has to stand outside the unnamed namespace,
// because the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(Target)

class TestSlotsLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copySlots_data();
    void copySlots();
    void revealAndTerminalEmitAbsolutePaths();
    void terminalToAnEmptyFolderArgument();
    void textEditorGetsTheSetting();
    void applicationDataFolder_data();
    void applicationDataFolder();
    void preferenceFolderOpensTheConfiguration();
    void printByPathMakesTheTableActive_data();
    void printByPathMakesTheTableActive();
    void secondSplitFileRaisesTheSameWindow();
    void mergeAndImportOpenTheirWindows();
};

void TestSlotsLocation::copySlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected"); // relative to the test folder; "=" leaves it alone

    QTest::newRow("no path and no table")
        << QByteArray("commandCopyFileNameToClipboard") << Target::NoTable << false << "=";
    QTest::newRow("untitled table has no path")
        << QByteArray("commandCopyFilePathToClipboard") << Target::Untitled << false << "=";
    QTest::newRow("vanished file path leaves the clipboard")
        << QByteArray("commandCopyFilePathToClipboard") << Target::Vanished << false << "=";
    QTest::newRow("vanished folder path leaves the clipboard")
        << QByteArray("commandCopyFolderPathToClipboard") << Target::Vanished << false << "=";
    QTest::newRow("file name") << QByteArray("commandCopyFileNameToClipboard") << Target::File
                               << true << "t.csv";
    QTest::newRow("file path") << QByteArray("commandCopyFilePathToClipboard") << Target::File
                               << true << "/t.csv";
    // An expected value starting with "/" is appended to the test folder and cleaned, so "/" alone
    // stands for the folder itself without a trailing separator.
    QTest::newRow("folder of a file")
        << QByteArray("commandCopyFolderPathToClipboard") << Target::File << true << "/";
    QTest::newRow("folder given relative is copied absolute")
        << QByteArray("commandCopyFolderPathToClipboard") << Target::Folder << true << "/sub";
}

void TestSlotsLocation::copySlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(Target, target);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    // The current directory belongs to the whole process. It is put back right after the command
    // and before the comparisons, since a failed check returns from the function at once.
    const QString oldCurrent = QDir::currentPath();
    QString path;
    if (target == Target::NoTable) {
        QVERIFY(window.removePlaceholderTable(window.activePaneView()));
        QVERIFY(!window.activeTable());
    } else if (target == Target::Vanished || target == Target::File) {
        QVERIFY(openTableBytes(window, dir, QStringLiteral("t.csv"), "a,b\n"));
        // The path argument stays empty, so the command starts from the active table and has to
        // notice for itself that the file is gone from disk.
        if (target == Target::Vanished)
            QVERIFY(QFile::remove(dir.filePath(QStringLiteral("t.csv"))));
    } else if (target == Target::Folder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // Gives the relative path "sub" its meaning. Resolved against any other directory it
        // wouldn't match the expected absolute path.
        QVERIFY(QDir::setCurrent(dir.path()));
        path = QStringLiteral("sub");
    }
    QGuiApplication::clipboard()->setText(untouched);
    const bool acted = harness.invoke(slot.constData(), path);
    QDir::setCurrent(oldCurrent);
    QCOMPARE(acted, result);
    const QString clip = QGuiApplication::clipboard()->text();
    // Three forms of expectation: "=" for an untouched clipboard, a leading "/" for a path below
    // the test folder with the platform's separators, and otherwise the literal text.
    if (expected == QLatin1String("="))
        QCOMPARE(clip, untouched);
    else if (expected.startsWith(QLatin1Char('/')))
        QCOMPARE(clip, QDir::toNativeSeparators(QDir::cleanPath(dir.path() + expected)));
    else
        QCOMPARE(clip, expected);
}

void TestSlotsLocation::revealAndTerminalEmitAbsolutePaths()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("t.csv"), "a\n"));
    QSignalSpy reveal(&window, &MainWindow::showRevealFileInFileSystemSignal);
    QSignalSpy terminal(&window, &MainWindow::openExternalTerminalToFilesDirectorySignal);

    // The order of the four calls fixes the indexes checked below: each signal is emitted once for
    // an explicit folder and once for the active table, but the two pairs run in opposite order.
    QVERIFY(window.commandShowRevealFileInFileSystem(dir.path()));
    QVERIFY(window.commandShowRevealFileInFileSystem());
    QVERIFY(window.commandOpenExternalTerminalToFilesDirectory());
    QVERIFY(window.commandOpenExternalTerminalToFolder(dir.path()));
    QCOMPARE(reveal.size(), 2);
    // The side bar's folder is revealed as the folder, not its parent.
    QCOMPARE(reveal.at(0).at(0).toString(), dir.path());
    QCOMPARE(reveal.at(1).at(0).toString(), dir.filePath(QStringLiteral("t.csv")));
    QCOMPARE(terminal.size(), 2);
    // Both terminal calls give the same folder: the one for the active table turns t.csv into the
    // folder that holds it, and the other passes its folder through.
    QCOMPARE(terminal.at(0).at(0).toString(), dir.path());
    QCOMPARE(terminal.at(1).at(0).toString(), dir.path());
}

void TestSlotsLocation::terminalToAnEmptyFolderArgument()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QSignalSpy terminal(&harness.window(), &MainWindow::openExternalTerminalToFilesDirectorySignal);
    // An empty folder is refused with a message and a false result, and the signal must not be
    // emitted.
    QVERIFY(!harness.window().commandOpenExternalTerminalToFolder(QString()));
    QCOMPARE(boxTexts(), QStringList { QStringLiteral("The folder doesn't exist.") });
    QCOMPARE(terminal.size(), 0);
}

void TestSlotsLocation::textEditorGetsTheSetting()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("t.csv"), "a\n"));
    // The command hands the setting over whole, with "%1" and the options still in it. Filling in
    // the file is left to the launcher, which gets the path as a separate argument.
    window.setSetting(EXTERNAL_TEXT_EDITOR_SETTING, QStringLiteral("/opt/editor --line %1"));
    QStringList launched;
    // Stands in for starting a real program. It holds a reference to the local list, so it must be
    // removed before this function ends.
    MainWindow::setExternalEditorLauncher([&launched](const QString &editor, const QString &file) {
        launched << editor << file;
        return true;
    });
    const bool acted = window.commandOpenFileInTextEditor();
    // Reset ahead of the checks, because a failing one would return and leave a launcher that
    // refers to a list no longer there.
    MainWindow::setExternalEditorLauncher({});
    QVERIFY(acted);
    QCOMPARE(launched,
             (QStringList { QStringLiteral("/opt/editor --line %1"),
                            dir.filePath(QStringLiteral("t.csv")) }));
}

void TestSlotsLocation::applicationDataFolder_data()
{
    QTest::addColumn<bool>("fileInThePlace");
    QTest::addColumn<bool>("desktopAnswer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("created and opened") << false << true << true << "";
    QTest::newRow("a file in the folder's place")
        << true << true << false << "The application data folder couldn't be created.";
    // The folder is still made in this case. Only opening it fails, which has its own message.
    QTest::newRow("the file manager refuses")
        << false << false << false << "The application data folder couldn't be opened.";
}

void TestSlotsLocation::applicationDataFolder()
{
    QFETCH(bool, fileInThePlace);
    QFETCH(bool, desktopAnswer);
    QFETCH(bool, result);
    QFETCH(QString, message);
    WindowHarness harness;
    QVERIFY(harness.ready());
    const QString data = harness.runRoot().root() + QStringLiteral("/data");
    // A plain file under the same name keeps the folder from being created.
    if (fileInThePlace)
        QVERIFY(writeFile(data, "not a folder"));
    recordDesktop(desktopAnswer);
    QCOMPARE(harness.invoke("commandOpenApplicationDataFolder"), result);
    QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList { message });
    // True in both rows without the blocking file, so the folder exists even when the desktop
    // refuses to open it.
    QCOMPARE(QFileInfo(data).isDir(), !fileInThePlace);
    if (!fileInThePlace) {
        QCOMPARE(recordedCalls.size(), 1);
        QCOMPARE(recordedCalls.first().operation, PlatformDesktop::Operation::OpenFolder);
        QCOMPARE(recordedCalls.first().argument, data);
    }
}

void TestSlotsLocation::preferenceFolderOpensTheConfiguration()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    // The desktop refuses here, yet the command has to return true. The application data folder
    // command returns false for the same refusal.
    recordDesktop(false);
    // Whatever the desktop does with it, the command ran.
    QVERIFY(harness.invoke("commandOpenPreferenceFileFolder"));
    QCOMPARE(recordedCalls.size(), 1);
    QCOMPARE(recordedCalls.first().operation, PlatformDesktop::Operation::OpenFolder);
    QCOMPARE(recordedCalls.first().argument, harness.runRoot().config());
}

void TestSlotsLocation::printByPathMakesTheTableActive_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("windowName");
    QTest::newRow("PDF") << QByteArray("commandExportToPdf") << "export window";
    QTest::newRow("Print") << QByteArray("commandPrint") << "print window";
}

void TestSlotsLocation::printByPathMakesTheTableActive()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, windowName);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QByteArray big;
    // Writes 4001 lines of one number each, enough to bring up the question about a large file.
    for (int row = 0; row < 4001; ++row)
        big += QByteArray::number(row) + '\n';
    TableView *large = openTableBytes(window, dir, QStringLiteral("big.csv"), big);
    QVERIFY(large);
    // Opened last and therefore active, so the command can reach big.csv only through its path.
    TableView *small = openTableBytes(window, dir, QStringLiteral("small.csv"), "a\n");
    QVERIFY(small);
    QCOMPARE(window.activeTable(), small);
    // Answers the question with "Don't Open", so the test ends without a print dialog. The command
    // still returns true, and big.csv stays the active table.
    MsgBox::enableScriptedAnswers(
        { { QMessageBox::NoButton, QStringLiteral("Don't Open"), false } });
    const bool acted = harness.invoke(slot.constData(), dir.filePath(QStringLiteral("big.csv")));
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    // Scripted answers are switched off before the first check that could return early. Otherwise
    // they would stay on for the tests that follow.
    MsgBox::disableTestSeam();
    QVERIFY(acted);
    QCOMPARE(window.activeTable(), large);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(QStringLiteral("This is a large file.")));
    QVERIFY(asked.first().text.contains(windowName));
    QVERIFY(!window.openPrintDialog());
}

void TestSlotsLocation::secondSplitFileRaisesTheSameWindow()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *first = openTableBytes(window, dir, QStringLiteral("a.csv"), "a\n");
    QVERIFY(first);
    QVERIFY(openTableBytes(window, dir, QStringLiteral("b.csv"), "b\n"));
    // A path that no open table has gives false and opens no window, although two other tables are
    // there to split.
    QVERIFY(!harness.invoke("commandSplitFile", dir.filePath(QStringLiteral("gone.csv"))));
    QVERIFY(!window.currentSplitFileWindow());

    // Leaves the cell in edit mode, so the split command has to commit the text before its window
    // reads the table.
    QVERIFY(typeIntoCell(first, 0, 0, QStringLiteral("typed")));
    QVERIFY(harness.invoke("commandSplitFile", dir.filePath(QStringLiteral("a.csv"))));
    // A QPointer becomes null when its object is deleted, which lets the end of the test see the
    // window go.
    QPointer<SplitFileWindow> split = window.currentSplitFileWindow();
    QVERIFY(split);
    QVERIFY(split->isVisible());
    // The split reads the table as the user left it: the typed text is a cell by then.
    QVERIFY(!first->isEditing());
    QCOMPARE(tableText(first).value(0), QStringLiteral("typed"));
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    // The new window is centred over the main one, in whole pixels. With a main window 1000 wide
    // and a split window 600 wide, it starts 200 to the right of the main window's left edge.
    QCOMPARE(split->pos(),
             QPoint(corner.x() + (window.width() - split->width()) / 2,
                    corner.y() + (window.height() - split->height()) / 2));
    QCOMPARE(split->tableView(), first);
    // Invoked without a path while a split window is open, the command still reports success but
    // has to keep that window instead of making a second one.
    QVERIFY(harness.invoke("commandSplitFile"));
    QCOMPARE(window.currentSplitFileWindow(), split.data());
    // Not re-pointed at the other table.
    QCOMPARE(split->tableView(), first);
    split->close();
    // Closing also deletes the window, but that may wait for the event loop, hence the polling.
    // After that the main window must not hold on to it either.
    QTRY_VERIFY(!split);
    QVERIFY(!window.currentSplitFileWindow());
}

void TestSlotsLocation::mergeAndImportOpenTheirWindows()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // Neither command gets a path, and each has to leave a window that the main window can return.
    // The windows are closed again so that they don't stay open after their check.
    QVERIFY(harness.invoke("commandMergeFiles"));
    QVERIFY(window.currentMergeFilesWindow());
    window.currentMergeFilesWindow()->close();
    QVERIFY(harness.invoke("commandImport"));
    QVERIFY(window.currentImportWindow());
    window.currentImportWindow()->close();
}

// Defines main() for this test, so it has to be built as a program separate from the other test
// source.
QTEST_MAIN(TestSlotsLocation)
#include "tst_slots_location.moc"
