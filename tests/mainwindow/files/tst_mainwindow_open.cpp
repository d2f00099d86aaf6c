/*
 * Opens real files through MainWindow and checks which tables appear, in which mode and order, and
 * what the user is asked. The memory prompt is tested in three layers: the choice from plain
 * numbers, the text for that choice, and the box shown for a large file whose estimates are
 * compared with a forced memory figure. The temporary folder and the large file are shared by the
 * whole run, while the memory override and the message box script are cleared after each test.
 * Both have to be set before openFiles() is called, because the questions come up during that
 * call.
 */
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformmemory.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <unistd.h>

#include <memory>

// Opening files: the memory questions, the write test, the preference files and files the
// window already shows.
class TestMainWindowOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void chooseMemoryPrompt_data();
    void chooseMemoryPrompt();
    void memoryPromptText_data();
    void memoryPromptText();
    void memoryPromptBox_data();
    void memoryPromptBox();
    void secondOfThreeCancelled();
    void manyFilesInOneOpen();
    void closeAskedDuringAnOpenRunsAfterIt();
    void nativeWindowMadeBeforeTheTables_data();
    void nativeWindowMadeBeforeTheTables();
    void readOnlyFileOpensReadOnly();
    void missingPathIsCreated();
    void userFileNamedLikePreferencesKeepsItsParameters();
    void ownPreferenceFileOpensWithFixedParameters();
    void fileShownInActivePaneIsActivated();
    void fileShownInAnotherPaneOpensAgain();
    void emptyUntitledFirstTableCloses();
    void emptyPathsOpenNothing();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // A file the estimates find too large for a few MiB: about 9 MB of 30 one-digit fields a
    // row.
    QString largeFile();
    // The memory figure that leaves exactly usable MiB after the window's margin.
    static void forceUsableMemory(int usable);

    // One folder for the whole run: files of earlier tests are still there, so a name used twice,
    // such as first.csv, is simply written again.
    QTemporaryDir dir;
    // Path of the large file, empty until largeFile() is first called. Later calls reuse the file,
    // so tests must not change it.
    QString large;
};

void TestMainWindowOpen::initTestCase()
{
    QVERIFY(dir.isValid());
    // Set before a window is made. Files in this folder count as the application's own preference
    // files, which ownPreferenceFileOpensWithFixedParameters() relies on.
    qApp->setProperty("zbrx_app_config_location", dir.filePath(QStringLiteral("config")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
}

void TestMainWindowOpen::cleanup()
{
    // Both settings are global. A forced memory figure left behind would make later tests ask
    // about files they expect to open quietly.
    MsgBox::disableTestSeam();
    PlatformMemory::clearTestOverride();
}

QString TestMainWindowOpen::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(dir, name, bytes);
}

QString TestMainWindowOpen::largeFile()
{
    if (large.isEmpty()) {
        QByteArray row;
        // Each row is 29 times "1," and a final "1" with a line feed, 60 bytes, so 150000 rows
        // make 9,000,000 bytes.
        for (int i = 0; i < 30; ++i)
            row += i == 29 ? "1\n" : "1,";
        large = writeFile(QStringLiteral("large.csv"), row.repeated(150000));
    }
    return large;
}

void TestMainWindowOpen::forceUsableMemory(int usable)
{
    // Inverts a margin of 5 percent that is rounded down. For 100 the division gives 105, but 105
    // * 0.95 is 99 after rounding, so the loop goes on to 106, which gives 100. A step adds less
    // than one usable MiB, so the loop can't jump past the wanted figure. For 1 the result is 2.
    int mib = int(usable / 0.95);
    while (int(mib * 0.95) < usable)
        ++mib;
    PlatformMemory::setTestOverrideMiB(mib);
}

void TestMainWindowOpen::chooseMemoryPrompt_data()
{
    // Enum values travel as int, so the columns need no metatype of their own.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("required");
    QTest::addColumn<int>("streamEdit");
    QTest::addColumn<int>("readOnly");
    QTest::addColumn<int>("prompt");
    // An estimate equal to the usable memory fits: Stream Edit needs 100 of 100 here. In the next
    // row 101 misses by one, which leaves Read-Only as the single offer.
    QTest::newRow("edit, stream edit fits") << int(EDIT) << 100 << 150 << 100 << 10
                                            << int(MainWindow::OTHER_MODES_MEMORY_PROMPT);
    QTest::newRow("edit, only read-only fits") << int(EDIT) << 100 << 150 << 101 << 100
                                               << int(MainWindow::READ_ONLY_MEMORY_PROMPT);
    // A table asked for in Stream Edit is offered Read-Only alone, as its own mode is the one that
    // doesn't fit.
    QTest::newRow("stream edit too large, read-only fits")
        << int(STREAM_EDIT) << 100 << 120 << 120 << 5 << int(MainWindow::READ_ONLY_MEMORY_PROMPT);
    QTest::newRow("nothing fits") << int(EDIT) << 100 << 300 << 200 << 101
                                  << int(MainWindow::NO_MODE_FITS_MEMORY_PROMPT);
    // A negative estimate means there is no figure. Compared as a plain number, -1 would be below
    // 100 and wrongly count as fitting.
    QTest::newRow("unreadable estimates do not fit") << int(EDIT) << 100 << 300 << -1 << -1
                                                     << int(MainWindow::NO_MODE_FITS_MEMORY_PROMPT);
    QTest::newRow("fits") << int(EDIT) << 100 << 100 << 50 << 5
                          << int(MainWindow::NO_MEMORY_PROMPT);
    // Without a positive figure for usable memory there is nothing to compare with, so no question
    // is asked, even though each estimate here is above it.
    QTest::newRow("unknown free memory") << int(EDIT) << -1 << 300 << 200 << 101
                                         << int(MainWindow::NO_MEMORY_PROMPT);
    QTest::newRow("no usable memory") << int(EDIT) << 0 << 300 << 200 << 101
                                      << int(MainWindow::NO_MEMORY_PROMPT);
}

void TestMainWindowOpen::chooseMemoryPrompt()
{
    QFETCH(int, mode);
    QFETCH(int, usable);
    QFETCH(int, required);
    QFETCH(int, streamEdit);
    QFETCH(int, readOnly);
    QFETCH(int, prompt);
    // The row's required figure fills two neighbouring parameters, so the rows don't tell these
    // two apart.
    QCOMPARE(int(MainWindow::chooseMemoryPrompt(FileHandlingModeType(mode), usable, required,
                                                required, streamEdit, readOnly)),
             prompt);
}

void TestMainWindowOpen::memoryPromptText_data()
{
    QTest::addColumn<int>("prompt");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    // The figures come from memoryPromptText(): 100 MB usable, 150 for the requested mode and for
    // Edit, 90 for Stream Edit, 20 for Read-Only. What is left over is usable minus required, so
    // 100 - 90 = 10 and 100 - 20 = 80.
    QTest::newRow("other modes") << int(MainWindow::OTHER_MODES_MEMORY_PROMPT) << int(EDIT)
                                 << QStringLiteral(
                                        "Edit mode requires about 150 MB.\n"
                                        "Only 100 MB of memory is available.\n"
                                        "Would you like to open it in a different mode?\n"
                                        "Stream Edit Mode: Required: 90 MB. Memory left over: 10 MB\n"
                                        "Read-Only Mode: Required: 20 MB. Memory left over: 80 MB");
    QTest::newRow("read-only") << int(MainWindow::READ_ONLY_MEMORY_PROMPT) << int(STREAM_EDIT)
                               << QStringLiteral("Stream Edit Mode requires about 150 MB.\n"
                                                 "Only 100 MB of memory is available.\n"
                                                 "Would you like to open it in Read-Only Mode?\n"
                                                 "Required: 20 MB. Memory left over: 80 MB");
    // No unit after the Edit overflow, and the question follows the last line directly.
    QTest::newRow("no mode fits")
        << int(MainWindow::NO_MODE_FITS_MEMORY_PROMPT) << int(EDIT)
        << QStringLiteral("You probably don't have enough memory to open in any mode.\n"
                          "It's recommended that you close other files or apps first.\n"
                          "Edit Mode: Required: 150 MB. Memory overflow: 50\n"
                          "Stream Edit Mode: Required: 90 MB. Memory overflow: -10 MB\n"
                          "Read-Only Mode: Required: 20 MB. Memory overflow: -80 MB"
                          "What would you like to do?");
}

void TestMainWindowOpen::memoryPromptText()
{
    QFETCH(int, prompt);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::memoryPromptText(MainWindow::MemoryPrompt(prompt),
                                          FileHandlingModeType(mode), 100, 150, 150, 90, 20),
             text);
}

void TestMainWindowOpen::memoryPromptBox_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<int>("mode");
    // margin: how the usable memory is placed among the file's estimates.
    // 0: just below Edit (Stream Edit fits), 1: at Read-Only, 2: below Read-Only.
    const QStringList all { QStringLiteral("&Stream Edit Mode"), QStringLiteral("&Read-Only Mode"),
                            QStringLiteral("&Edit Mode"), QStringLiteral("&Cancel") };
    // The expected button texts carry the "&" of their shortcut, while the scripted answer names
    // the button without it.
    QTest::newRow("other modes, default") << 0 << QStringLiteral("Stream Edit Mode") << all << all.at(0) << int(STREAM_EDIT);
    QTest::newRow("other modes, edit anyway") << 0 << QStringLiteral("Edit Mode") << all
                                              << all.at(0) << int(EDIT);
    const QStringList readOnly { QStringLiteral("&Read-Only Mode"), QStringLiteral("&Edit Mode"),
                                 QStringLiteral("&Cancel") };
    QTest::newRow("read-only, default") << 1 << QStringLiteral("Read-Only Mode") << readOnly << readOnly.at(0)
                                        << int(READ_ONLY);
    // Edit comes first in this box, but the default is the second button, Stream Edit.
    const QStringList none { QStringLiteral("&Edit Mode"), QStringLiteral("&Stream Edit Mode"),
                             QStringLiteral("&Read-Only Mode"), QStringLiteral("&Cancel") };
    QTest::newRow("no mode fits, stream edit") << 2 << QStringLiteral("Stream Edit Mode") << none << none.at(1)
                                           << int(STREAM_EDIT);
    // Here -1 is no mode at all: openFiles() has to return false, and no active table is looked
    // at.
    QTest::newRow("no mode fits, cancel") << 2 << QStringLiteral("Cancel") << none << none.at(1)
                                          << -1;
}

void TestMainWindowOpen::memoryPromptBox()
{
    QFETCH(int, margin);
    QFETCH(QString, answer);
    QFETCH(QStringList, buttons);
    QFETCH(QString, preferred);
    QFETCH(int, mode);
    const QString path = largeFile();
    // The estimates are asked from the model, not written down, so the test still places the
    // memory correctly when the formula changes.
    const int edit = TableModel::estimateOpenMemoryMiB(path, EDIT);
    const int streamEdit = TableModel::estimateOpenMemoryMiB(path, STREAM_EDIT);
    const int readOnly = TableModel::estimateOpenMemoryMiB(path, READ_ONLY);
    // Strict order gives each margin a place of its own, and at least 2 for Read-Only keeps
    // readOnly - 1 above zero, where no question would be asked. With estimates of 40, 20 and 5,
    // say, the usable figures are 39, 5 and 4.
    QVERIFY2(readOnly >= 2 && streamEdit > readOnly && edit > streamEdit,
             qPrintable(QStringLiteral("%1 %2 %3").arg(edit).arg(streamEdit).arg(readOnly)));
    forceUsableMemory(margin == 0 ? edit - 1 : margin == 1 ? readOnly : readOnly - 1);

    QStringList seen;
    QString seenDefault;
    QString seenText;
    // The callback fills the locals above by reference. They are declared before the window and so
    // outlive it, and cleanup() drops the callback before the next test.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } },
                                  [&](MsgBox &box) {
                                      for (QAbstractButton *button : box.buttons())
                                          seen.append(button->text());
                                      seenDefault = box.defaultButton()
                                          ? box.defaultButton()->text()
                                          : QString();
                                      seenText = box.text();
                                  });
    MainWindow window;
    const bool opened = window.openFiles({ path });
    QCOMPARE(seen, buttons);
    QCOMPARE(seenDefault, preferred);
    // The first two prompts differ here in one letter, "Edit mode" against "Edit Mode", so the
    // comparison tells them apart by case.
    QVERIFY(seenText.startsWith(margin == 0   ? QStringLiteral("Edit mode requires about")
                                    : margin == 1 ? QStringLiteral("Edit Mode requires about")
                                                  : QStringLiteral("You probably")));
    QCOMPARE(opened, mode >= 0);
    if (mode >= 0)
        QCOMPARE(int(window.activeTable()->fileHandlingMode), mode);
}

void TestMainWindowOpen::secondOfThreeCancelled()
{
    const QString first = writeFile(QStringLiteral("first.csv"), "a,b\n1,2\n");
    const QString third = writeFile(QStringLiteral("third.csv"), "c,d\n3,4\n");
    // With 1 MiB usable the two small files open without a question and the large one doesn't fit,
    // so exactly one box is expected.
    forceUsableMemory(1);
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    MainWindow window;
    // Cancel skips that file and not the rest of the list. The call still returns true because
    // other files were opened.
    QVERIFY(window.openFiles({ first, largeFile(), third }));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QStringList shown;
    for (TableView *view : window.activePaneView()->tableViews())
        shown.append(view->tableModel()->filePath());
    QCOMPARE(shown, QStringList({ first, third }));
    // The first file of the list is active, not the last one opened, and the cancelled file leaves
    // no entry among the recent files.
    QCOMPARE(window.activeTable()->tableModel()->filePath(), first);
    QCOMPARE(window.recentFilePaths().size(), 2);
    QVERIFY(!window.recentFilePaths().join(QLatin1Char('|')).contains(QStringLiteral("large")));
}

// Opened with turns of the event loop between the tables: the first of the list is active,
// the tabs keep the list's order, and the recent files keep only as many as are stored.
void TestMainWindowOpen::manyFilesInOneOpen()
{
    QStringList paths;
    for (int i = 0; i < 60; ++i)
        paths.append(writeFile(QStringLiteral("many%1.csv").arg(i), "a,b\n1,2\n"));
    MainWindow window;
    // The window lives on the stack, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFiles(paths));
    QStringList shown;
    for (TableView *view : window.activePaneView()->tableViews())
        shown.append(view->tableModel()->filePath());
    QCOMPARE(shown, paths);
    QCOMPARE(window.activeTable()->tableModel()->filePath(), paths.constFirst());
    QCOMPARE(window.activePaneView()->currentTableView(), window.activeTable());
    const QStringList recent = window.recentFilePaths();
    QCOMPARE(recent.size(), qsizetype(MainWindow::maxRecentFilesInConfig));
    // The active table's file comes first, then the others from the last opened back.
    auto nameAt = [&recent](qsizetype i) { return QFileInfo(recent.at(i)).fileName(); };
    QCOMPARE(nameAt(0), QFileInfo(paths.constFirst()).fileName());
    QCOMPARE(nameAt(1), QFileInfo(paths.constLast()).fileName());
    // Entry i, from 1 on, is file 60 - i. If 10 were kept, the last entry, number 9, would be file
    // 51, which is 60 - 10 + 1.
    QCOMPARE(nameAt(recent.size() - 1),
             QFileInfo(paths.at(paths.size() - recent.size() + 1)).fileName());
    // The open no longer holds back a close of the window.
    QCOMPARE(window.launcherWaitCount(), 0);
}

// The window is not closed under an open's turn of the event loop: the open stops at the
// request, and the close runs once it has ended.
void TestMainWindowOpen::closeAskedDuringAnOpenRunsAfterIt()
{
    const QString first = writeFile(QStringLiteral("first.csv"), "a,b\n1,2\n");
    const QString second = writeFile(QStringLiteral("second.csv"), "a,b\n1,2\n");
    const QString third = writeFile(QStringLiteral("third.csv"), "a,b\n1,2\n");
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts as true, so the check below also fails when the timer never fires during the open.
    bool closedAtOnce = true;
    // Queued before the open begins, so it fires at the first turn of the event loop inside
    // openFiles(), when the first table is there and the others aren't.
    QTimer::singleShot(0, &window, [&window, &closedAtOnce] { closedAtOnce = window.close(); });
    QVERIFY(window.openFiles({ first, second, third }));
    QVERIFY(!closedAtOnce);
    QVERIFY(window.isVisible());
    QStringList shown;
    for (TableView *view : window.activePaneView()->tableViews())
        shown.append(view->tableModel()->filePath());
    // The open stopped at the request, so second.csv and third.csv have no table, yet the call
    // returned true for the one it did open.
    QCOMPARE(shown, QStringList { first });
    // The postponed close needs the event loop again, so this waits for it instead of checking at
    // once.
    QTRY_VERIFY(!window.isVisible());
}

void TestMainWindowOpen::nativeWindowMadeBeforeTheTables_data()
{
    QTest::addColumn<bool>("framed");
    QTest::newRow("alone") << false;
    QTest::newRow("in a frame") << true;
}

// A window that opens its files before it is first shown has its native window made before
// they come, so that the show does not walk every table for it; inside a frame it is the
// frame's, and the window stays an ordinary child of it.
void TestMainWindowOpen::nativeWindowMadeBeforeTheTables()
{
    QFETCH(bool, framed);
    const QString first = writeFile(QStringLiteral("native1.csv"), "a,b\n1,2\n");
    const QString second = writeFile(QStringLiteral("native2.csv"), "a,b\n1,2\n");
    QWidget frame;
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Owns the window when it stands alone. In the frame this stays null, since the layout makes
    // the window a child of the frame.
    std::unique_ptr<MainWindow> alone(framed ? nullptr : window);
    if (framed) {
        // As a plain child, the window is no top level of its own, and window() below returns the
        // frame.
        window->setWindowFlags(Qt::Widget);
        (new QVBoxLayout(&frame))->addWidget(window);
    }
    QWidget *top = window->window();
    QCOMPARE(top, framed ? &frame : static_cast<QWidget *>(window));
    // The attribute tells whether Qt has made the native window yet. It has to be unset here and
    // set after openFiles(), with show() not called in between, or the test would prove nothing
    // about the open.
    QVERIFY(!top->testAttribute(Qt::WA_WState_Created));
    QVERIFY(window->openFiles({ first, second }));
    QVERIFY(top->testAttribute(Qt::WA_WState_Created));
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    QVERIFY(window->isVisible());
    if (framed) {
        QVERIFY(!window->testAttribute(Qt::WA_NativeWindow));
        // internalWinId() only reads the handle. winId() would create a native window for the
        // child and so spoil the check.
        QVERIFY(!window->internalWinId());
        delete window;
    }
}

void TestMainWindowOpen::readOnlyFileOpensReadOnly()
{
    // Root can write to a file whatever its permission bits say, so as root the file below would
    // not count as read-only.
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    const QString path = dir.filePath(QStringLiteral("locked.csv"));
    // A copy is locked, because the large file itself is shared with other tests.
    QVERIFY(QFile::copy(largeFile(), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Enough for Read-Only only: an Edit estimate would have asked.
    forceUsableMemory(TableModel::estimateOpenMemoryMiB(path, READ_ONLY));
    MsgBox::enableTestSeam({});
    MainWindow window;
    FileOpenOptions options;
    // Edit is asked for on purpose: the file can't be written, so the mode has to become Read-Only
    // before the memory is compared, and no question comes up.
    options.mode = EDIT;
    QVERIFY(window.openFiles({ path }, options));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(window.activeTable()->fileHandlingMode, READ_ONLY);
}

void TestMainWindowOpen::missingPathIsCreated()
{
    const QString path = dir.filePath(QStringLiteral("fresh.csv"));
    // Makes sure that the open creates the file, and not an earlier test in the same folder.
    QVERIFY(!QFile::exists(path));
    MainWindow window;
    QVERIFY(window.openFiles({ path }));
    QVERIFY(QFile::exists(path));
    QCOMPARE(window.activeTable()->tableModel()->filePath(), path);
}

void TestMainWindowOpen::userFileNamedLikePreferencesKeepsItsParameters()
{
    // The name contains "Settings" but the file lies outside the config folder, so the semicolon
    // is detected and the requested mode is kept.
    const QByteArray bytes = "name;value\r\nalpha;1\r\nbeta;2\r\n";
    const QString path = writeFile(QStringLiteral("Project Settings.csv"), bytes);
    forceUsableMemory(1000);
    MainWindow window;
    FileOpenOptions options;
    options.mode = READ_ONLY;
    QVERIFY(window.openFiles({ path }, options));
    TableView *view = window.activeTable();
    QCOMPARE(view->delimiter, QStringLiteral(";"));
    QCOMPARE(view->fileHandlingMode, READ_ONLY);
    QCOMPARE(view->tableModel()->getDataColCount(), 2);
    const QString copy = dir.filePath(QStringLiteral("copy.csv"));
    // Saving a copy and comparing bytes shows that the delimiter and the CR LF line ends, the last
    // one included, come through the open unchanged.
    QVERIFY(view->tableModel()->save(copy, false, false));
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bytes);
}

void TestMainWindowOpen::ownPreferenceFileOpensWithFixedParameters()
{
    const QString path = dir.filePath(QStringLiteral("config/Settings.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Semicolons, bare line feeds and the requested Read-Only mode all contradict what is expected
    // below, so the checks pass only if the fixed parameters win over both the content and the
    // options.
    file.write("key;value\nfont;12\n");
    // Closing writes out the buffered bytes before the window reads the file.
    file.close();
    forceUsableMemory(1);
    MainWindow window;
    FileOpenOptions options;
    options.mode = READ_ONLY;
    QVERIFY(window.openFiles({ path }, options));
    TableView *view = window.activeTable();
    QCOMPARE(view->delimiter, QStringLiteral(","));
    QCOMPARE(view->fileHandlingMode, EDIT);
    QCOMPARE(view->lineEnding, WINDOWS);
    QCOMPARE(view->encoding, UTF8);
    QCOMPARE(view->parsingStandard, RFC_4180);
}

void TestMainWindowOpen::fileShownInActivePaneIsActivated()
{
    const QString path = writeFile(QStringLiteral("shown.csv"), "a,b\n");
    const QString other = writeFile(QStringLiteral("other.csv"), "c,d\n");
    MainWindow window;
    QVERIFY(window.openFiles({ path, other }));
    // openFiles() leaves the first file of its list active, so this is the table of shown.csv.
    // Opening other.csv again then moves the activity away from it.
    TableView *shown = window.activeTable();
    window.openFile(other);
    QVERIFY(window.activeTable() != shown);
    const QStringList recent = window.recentFilePaths();
    QVERIFY(window.openFiles({ path }));
    QCOMPARE(window.activeTable(), shown);
    // Still two tables, and the recent files don't grow: the open went to the existing table
    // instead of making a third.
    QCOMPARE(window.activePaneView()->tableViewCount(), 2);
    QCOMPARE(window.recentFilePaths().size(), recent.size());
}

void TestMainWindowOpen::fileShownInAnotherPaneOpensAgain()
{
    const QString path = writeFile(QStringLiteral("twice.csv"), "a,b\n");
    MainWindow window;
    QVERIFY(window.openFiles({ path }));
    PaneView *first = window.activePaneView();
    TableView *moved = window.activeTable();
    QVERIFY(window.sendTableToPane(moved, 3));
    QVERIFY(window.activePaneView() != first);
    // Sending the table made its new pane active, so the first pane has to be chosen again. The
    // search for a table that already shows the file covers the active pane alone, and a second
    // table is made here.
    window.setActivePane(first);
    QVERIFY(window.openFiles({ path }));
    QCOMPARE(window.activePaneView(), first);
    QVERIFY(window.activeTable() != moved);
    QCOMPARE(window.activeTable()->tableModel()->filePath(), path);
}

void TestMainWindowOpen::emptyUntitledFirstTableCloses()
{
    const QString path = writeFile(QStringLiteral("after.csv"), "a,b\n");
    MainWindow window;
    window.commandNewFile();
    TableView *untitled = window.activeTable();
    QVERIFY(untitled && !untitled->hasFilePath());
    // Becomes null when the table is destroyed. The plain pointer would dangle and couldn't be
    // asked after the open.
    QPointer<TableView> guard(untitled);
    QVERIFY(window.openFiles({ path }));
    QVERIFY(!guard);
    QCOMPARE(window.activePaneView()->tableViewCount(), 1);
}

void TestMainWindowOpen::emptyPathsOpenNothing()
{
    MainWindow window;
    TableView *before = window.activeTable();
    window.openFile(QString());
    // An empty list and a list with just an empty path both return false, and the active table
    // stays the one from before, whether or not there was one.
    QVERIFY(!window.openFiles(QStringList()));
    QVERIFY(!window.openFiles({ QString() }));
    QCOMPARE(window.activeTable(), before);
}

QTEST_MAIN(TestMainWindowOpen)
#include "tst_mainwindow_open.moc"
