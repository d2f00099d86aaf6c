/*
 * Checks the saved editor session at three levels. Most tests start a child process whose scenario
 * builds or restores windows and prints labelled lines, and the test slot compares them; runs on
 * one fixture share its root, so one run can write the session the next restores. The limits on
 * what is read are tested by calling EditorSessionFile::parse directly in the test process. Ending
 * the program in the middle of a restore is tested on the real binary. Small helpers build the
 * nested JSON, window over columns over panes over files, for all three.
 */
#include "app/editorsessionfile.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/applicationchild.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

// "Editor Session.json": what a window writes, what it rebuilds from an object and what it
// refuses, and the file between one run of the program and the next.
class TestAppSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unsavedTablesAreLeftOut();
    void oversizedLayoutsAreRefused();
    void modesAsTheyWereButPreviewAsEdit();
    void missingFileIsSkipped();
    void scrollPositionAfterTheFinalSizes();
    void sessionOfOneRunIsRestoredByTheNext();
    // QtTest calls the function with the _data suffix first and then runs the test of the same
    // name once for each row it adds, so the two names have to stay paired.
    void activeWindowIsClamped_data();
    void activeWindowIsClamped();
    void settingOffDeletesTheFile();
    void failedWriteKeepsTheOldFile();
    void oversizedSessionIsCapped();
    void fileListedAgainInAPaneOpensOnce();
    void fileIsReadWithinItsBounds_data();
    void fileIsReadWithinItsBounds();
    void terminationDuringARestoreEndsIt();
    void fifoInPlaceOfTheFileIsLeftAlone();
};

namespace {

using ApplicationChild::say;

// The variable is set by Fixture::run for the child, so this helper and dataFile serve the
// scenarios. The test slots run in the parent and take their paths from the fixture instead.
QDir data()
{
    return QDir(qEnvironmentVariable("ZBRX_TEST_DATA"));
}

QString dataFile(const QString &name)
{
    return data().filePath(name);
}

// Keeps events flowing while it waits. Restores and scroll positions are finished by the event
// loop, so blocking here would stop the very thing being waited for.
void pause(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The compact form has no line breaks, so a whole session object fits into one reported line and
// can be parsed again by the test.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The scroll positions default to 0, the top left corner, so most callers give just a path and a
// mode.
QJsonObject fileObject(const QString &path, int mode, int horizontal = 0, int vertical = 0)
{
    return { { QStringLiteral("path"), path },
             { QStringLiteral("mode"), mode },
             { QStringLiteral("horizontal_scroll"), horizontal },
             { QStringLiteral("vertical_scroll"), vertical } };
}

// The active tab is an index into the files; a pane without files takes -1, as gridObject passes
// it.
QJsonObject paneObject(const QJsonArray &files, int activeTab)
{
    return { { QStringLiteral("size"), 1 },
             { QStringLiteral("active_tab"), activeTab },
             { QStringLiteral("files"), files } };
}

// A window object of columns of panes.
QJsonObject windowObject(const QList<QJsonArray> &columns)
{
    QJsonArray list;
    for (const QJsonArray &panes : columns)
        list.append(
            QJsonObject { { QStringLiteral("size"), 1 }, { QStringLiteral("panes"), panes } });
    return { { QStringLiteral("columns"), list }, { QStringLiteral("active_pane"), 0 } };
}

// Builds a layout of empty panes, with as many columns as asked for and the same number of panes
// in each: gridObject(8, 6) gives 48 panes, gridObject(1, 7) one column of seven.
QJsonObject gridObject(int columns, int panesPerColumn)
{
    QList<QJsonArray> list;
    for (int c = 0; c < columns; ++c) {
        QJsonArray panes;
        for (int p = 0; p < panesPerColumn; ++p)
            panes.append(paneObject(QJsonArray(), -1));
        list.append(panes);
    }
    return windowObject(list);
}

// A missing view or a view without a model reads as "-", so a report keeps its shape and the test
// fails on the text instead of the child crashing.
QString fileNameOf(const TableView *view)
{
    return view && view->tableModel() ? QFileInfo(view->tableModel()->filePath()).fileName()
                                      : QStringLiteral("-");
}

// A window without files. The restore scenarios need one each time, because a window that already
// shows a table is left as it is.
MainWindow *pristineWindow(Application &app)
{
    return app.createMainWindow(QStringList(), true, nullptr);
}

// Writes a window that mixes two files with an untitled table, the untitled one current. Then it
// writes a window without any file and restores that object into a third window, to see that an
// empty pane is filled again.
int writeUnsaved(Application &app)
{
    MainWindow *window = app.currentWindow();
    window->openFile(dataFile(QStringLiteral("a.csv")));
    PaneView *pane = window->activePaneView();
    TableView *untitled = window->addNewTableToPane(pane, false);
    window->promoteNewTable(untitled);
    window->openFile(dataFile(QStringLiteral("b.csv")));
    // Opening b.csv moved the current tab, so the untitled table is made current again. That is
    // the case under test: the tab marked active is one the session cannot store.
    window->setActiveTable(untitled, false);
    say(QStringLiteral("THREE %1").arg(compact(window->writeEditorSession())));

    MainWindow *empty = pristineWindow(app);
    const QJsonObject unsaved = empty->writeEditorSession();
    say(QStringLiteral("UNSAVED %1").arg(compact(unsaved)));
    MainWindow *restored = pristineWindow(app);
    restored->restoreEditorSession(unsaved);
    PaneView *only = restored->activePaneView();
    // Prints the number of tables and whether the current one has no file path; "1 1" is a pane
    // with a single untitled table.
    say(QStringLiteral("REFILLED %1 %2")
            .arg(only->tableViewCount())
            .arg(only->currentTableView() && !only->currentTableView()->hasFilePath() ? 1 : 0));
    return 0;
}

// Tries layouts on both sides of the bounds. Nine columns and a column of seven panes are refused
// and leave the window's one pane, while eight columns of six are accepted as 48.
int layouts(Application &app)
{
    const std::pair<const char *, QJsonObject> cases[] = {
        { "NINE", gridObject(9, 1) },
        { "SEVEN", gridObject(1, 7) },
        { "EIGHTBYSIX", gridObject(8, 6) },
    };
    for (const auto &[name, object] : cases) {
        // A new window for each case: after an accepted layout the same window would not be a
        // fresh start for the next.
        MainWindow *window = pristineWindow(app);
        window->restoreEditorSession(object);
        say(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(window->paneViews().size()));
    }
    // A window that shows a table is left as it is.
    MainWindow *busy = pristineWindow(app);
    busy->openFile(dataFile(QStringLiteral("a.csv")));
    // The layout itself is small enough to be accepted, so the single pane in the report comes
    // from the window being in use and not from a size limit.
    busy->restoreEditorSession(gridObject(2, 1));
    say(QStringLiteral("BUSY %1").arg(busy->paneViews().size()));
    return 0;
}

// Gives each file a pane of its own, so each is the current table of its pane and its mode can be
// read there. The stored modes 2, 1, 3 and 7 have to come back as EDIT, STREAM_EDIT, READ_ONLY and
// EDIT.
int modes(Application &app)
{
    MainWindow *window = pristineWindow(app);
    QJsonArray panes;
    const std::pair<const char *, int> files[]
        = { { "a.csv", 2 }, { "b.csv", 1 }, { "c.csv", 3 }, { "d.csv", 7 } };
    for (const auto &[name, mode] : files)
        panes.append(paneObject({ fileObject(dataFile(QLatin1String(name)), mode) }, 0));
    window->restoreEditorSession(windowObject({ panes }));
    QStringList shown;
    for (PaneView *pane : window->paneViews())
        shown.append(QString::number(int(pane->currentTableView()->fileHandlingMode)));
    say(QStringLiteral("MODES %1").arg(shown.join(u' ')));
    return 0;
}

int missingFile(Application &app)
{
    QStringList result;
    for (const int activeTab : { 1, 2, 0 }) {
        MainWindow *window = pristineWindow(app);
        const QJsonArray files { fileObject(dataFile(QStringLiteral("a.csv")), 0),
                                 fileObject(dataFile(QStringLiteral("gone.csv")), 0),
                                 fileObject(dataFile(QStringLiteral("c.csv")), 0) };
        window->restoreEditorSession(windowObject({ QJsonArray { paneObject(files, activeTab) } }));
        PaneView *pane = window->activePaneView();
        result.append(QStringLiteral("%1:%2:%3")
                          .arg(activeTab)
                          .arg(pane->tableViewCount())
                          .arg(fileNameOf(pane->currentTableView())));
    }
    say(QStringLiteral("CHOSEN %1").arg(result.join(u' ')));
    return 0;
}

// Asks for row position 700 in a table that shares its column with a second pane, so its height is
// settled by the layout. The position is kept as pending first and applied later, and both states
// are reported.
int scroll(Application &app)
{
    MainWindow *window = pristineWindow(app);
    app.currentFrame()->resizeWindow(900, 600, false);
    pause(100);
    const QJsonArray top { fileObject(dataFile(QStringLiteral("long.csv")), 0, 0, 700) };
    const QJsonArray bottom { fileObject(dataFile(QStringLiteral("a.csv")), 0) };
    QJsonObject object = windowObject({ QJsonArray { paneObject(top, 0), paneObject(bottom, 0) } });
    window->restoreEditorSession(object);
    TableView *view = window->findTableViewByFilePath(dataFile(QStringLiteral("long.csv")));
    // Read before the event loop turns again, while the position is still waiting to be applied.
    say(QStringLiteral("PENDING %1").arg(view->editorSessionScrollPosition().second));
    // Waits at most about five seconds, 100 turns of 50 milliseconds. When the position is not
    // reached, the bar's actual value is printed and shows how far it came.
    for (int i = 0; i < 100 && view->verticalScrollBar()->value() != 700; ++i)
        pause(50);
    say(QStringLiteral("SCROLLED %1").arg(view->verticalScrollBar()->value()));
    return 0;
}

// Keeps the session at the end: two windows, the second current.
int keepSession(Application &app)
{
    // Set before the scenario returns, because the session is written when the application ends.
    // The setting is stored as well, so later runs on the same root restore the session.
    ApplicationTestAccess::settings(app).setBoolValue(
        PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING, true);
    app.currentWindow()->openFiles(
        { dataFile(QStringLiteral("a.csv")), dataFile(QStringLiteral("b.csv")) });
    // Made last, so this window is the current one at the end and the session's active window is
    // 1, counted from 0.
    app.createMainWindow({ dataFile(QStringLiteral("c.csv")) }, true, nullptr);
    return 0;
}

// The windows after the first are made on later turns of the event loop.
void waitForTheRestore(Application &app)
{
    // Gives up after about a minute, 1200 turns of 50 milliseconds. The caller goes on either way;
    // reportSession then prints STARTING 1, which the restore test would catch.
    for (int i = 0; i < 1200 && app.isStartingUp(); ++i)
        pause(50);
}

// Waits for the restore before counting, since an earlier look would find fewer windows than the
// session holds.
int reportSession(Application &app)
{
    waitForTheRestore(app);
    const QList<MainWindow *> windows = app.windows();
    say(QStringLiteral("WINDOWS %1").arg(windows.size()));
    // The index is counted from 0 in the application's list, and would be -1 if the current window
    // were not in it.
    say(QStringLiteral("CURRENT %1").arg(windows.indexOf(app.currentWindow())));
    QStringList tables;
    for (MainWindow *window : windows) {
        QStringList names;
        for (TableView *view : window->getAllTableViews())
            names.append(fileNameOf(view));
        // Commas part the tables of one window and spaces part the windows: "a.csv,b.csv c.csv" is
        // two windows, the first with two tables.
        tables.append(names.join(u','));
    }
    say(QStringLiteral("TABLES %1").arg(tables.join(u' ')));
    say(QStringLiteral("STARTING %1").arg(app.isStartingUp() ? 1 : 0));
    return 0;
}

// Waits for the end of the restore before turning the setting off. A start that has not finished
// leaves the session file as it was, so an early end would not show whether the file gets deleted.
int sessionOff(Application &app)
{
    waitForTheRestore(app);
    ApplicationTestAccess::settings(app).setBoolValue(
        PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING, false);
    return 0;
}

int writeFails(Application &app)
{
    waitForTheRestore(app);
    // Changes the session, so what would be written differs from the old file. With equal content
    // the test could not tell a failed write from a successful one.
    app.currentWindow()->openFile(dataFile(QStringLiteral("c.csv")));
    // The end tells that the preferences were not saved.
    MsgBox::enableTestSeam({});
    // Every write of the end is cut short, as on a full disk, until the process exits.
    static FileSizeLimit limit(8);
    return 0;
}

// The start restored what it could; the message about the rest comes once the loop runs.
int reportCapped(Application &app)
{
    // Installed before the event loop turns, so the box about skipped parts is answered here and
    // its text reported instead of waiting for a user.
    MsgBox::enableScriptedAnswers({}, [](MsgBox &box) {
        // One report line: the text's own line ends become bars.
        say(QStringLiteral("BOX %1|%2").arg(box.windowTitle(), box.text().replace(u'\n', u'|')));
    });
    pause(100);
    MsgBox::disableTestSeam();
    // The usual report follows, so a test can check the message and the restored windows from one
    // run. Where nothing was left out there is no BOX line.
    return reportSession(app);
}

// Test slots start these by name, several of them in a row on one fixture: "keep" first writes the
// session that "report", "off", "fails" or "capped" then starts from.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return {
        { QStringLiteral("unsaved"), writeUnsaved }, { QStringLiteral("layouts"), layouts },
        { QStringLiteral("modes"), modes },          { QStringLiteral("missing"), missingFile },
        { QStringLiteral("scroll"), scroll },        { QStringLiteral("keep"), keepSession },
        { QStringLiteral("report"), reportSession }, { QStringLiteral("off"), sessionOff },
        { QStringLiteral("fails"), writeFails },     { QStringLiteral("capped"), reportCapped }
    };
}

// One test's private directory with its data files and the program's root. The root outlives a
// single run, which is what lets one child's session reach the next; all of it is removed with the
// fixture.
struct Fixture
{
    QTemporaryDir dir;
    QString root;

    Fixture()
    {
        root = dir.filePath(QStringLiteral("root"));
        QDir().mkpath(root + QStringLiteral("/config"));
        QSettings ini(root + QStringLiteral("/config/Zelbrix.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2"));
        ini.sync();
        for (const char *name : { "a.csv", "b.csv", "c.csv", "d.csv" })
            writeFileIn(dir, QLatin1String(name), "x,y\n1,2\n3,4\n");
        // 3000 rows give the scroll bar a range that reaches well past the position 700 the scroll
        // scenario asks for.
        QByteArray rows;
        for (int r = 0; r < 3000; ++r)
            rows += QByteArray::number(r) + ",row\n";
        writeFileIn(dir, QStringLiteral("long.csv"), rows);
    }

    ApplicationChild::Result run(const QString &scenario) const
    {
        return ApplicationChild::run(scenario, root,
                                     { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    }

    // The place where the program writes and looks for its session under this root. Tests read it
    // after a run or replace it before one.
    QString sessionPath() const { return root + QStringLiteral("/config/Editor Session.json"); }

    // Truncates first, so a shorter session leaves no tail of the old one. False means that the
    // file could not be opened or not all bytes were accepted; the file is closed on return,
    // before a child is started.
    bool writeSession(const QByteArray &bytes) const
    {
        QFile file(sessionPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }
};

// A session of that many windows, each one pane with no file.
QByteArray sessionOfWindows(int count, int activeWindow = 0)
{
    // The active window is written as given, even outside the range, so the clamping can be
    // tested: 9 or -3 with two windows.
    QJsonArray windows;
    for (int i = 0; i < count; ++i)
        windows.append(gridObject(1, 1));
    return QJsonDocument(QJsonObject { { QStringLiteral("version"), 1 },
                                       { QStringLiteral("active_window"), activeWindow },
                                       { QStringLiteral("windows"), windows } })
        .toJson(QJsonDocument::Compact);
}

// A session of one window whose pane lists that many files.
QByteArray sessionOfTabs(int count)
{
    // The paths lead nowhere on purpose. Parsing counts the entries without opening them. The
    // active window is left out of the object, and its absence has to read as 0.
    QJsonArray files;
    for (int i = 0; i < count; ++i)
        files.append(fileObject(QStringLiteral("/nowhere/%1.csv").arg(i), 0));
    const QJsonObject window = windowObject({ QJsonArray { paneObject(files, 0) } });
    return QJsonDocument(QJsonObject { { QStringLiteral("version"), 1 },
                                       { QStringLiteral("windows"), QJsonArray { window } } })
        .toJson(QJsonDocument::Compact);
}

// Text that is not a JSON object gives an empty one, so a broken report shows up as a failed
// comparison.
QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Takes the first pane of the first column. Qt's JSON types answer a missing key or index with an
// undefined value that converts to an empty object, so a malformed window gives an empty pane and
// no crash.
QJsonObject onlyPane(const QJsonObject &window)
{
    return window.value(QStringLiteral("columns"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("panes"))
        .toArray()
        .at(0)
        .toObject();
}

qsizetype filesOfFirstPane(const QJsonObject &window)
{
    return onlyPane(window).value(QStringLiteral("files")).toArray().size();
}

} // namespace

void TestAppSession::unsavedTablesAreLeftOut()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("unsaved"));
    QCOMPARE(run.exitCode, 0);
    const QJsonObject three = onlyPane(parsed(run.value(QStringLiteral("THREE"))));
    const QJsonArray files = three.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 2);
    QCOMPARE(QFileInfo(files.at(0).toObject().value(QStringLiteral("path")).toString()).fileName(),
             QStringLiteral("a.csv"));
    QCOMPARE(QFileInfo(files.at(1).toObject().value(QStringLiteral("path")).toString()).fileName(),
             QStringLiteral("b.csv"));
    // The tabs read a, b, untitled: b opened after the current a, the untitled table was added
    // behind it. The current untitled tab is left out, and its left neighbour stands for it.
    QCOMPARE(three.value(QStringLiteral("active_tab")).toInt(), 1);

    const QJsonObject unsaved = onlyPane(parsed(run.value(QStringLiteral("UNSAVED"))));
    QCOMPARE(unsaved.value(QStringLiteral("files")).toArray().size(), 0);
    // With no file stored there is no tab to point at, hence -1 and not 0.
    QCOMPARE(unsaved.value(QStringLiteral("active_tab")).toInt(), -1);
    // A window that holds only its placeholder takes a session, and the empty pane gets a table.
    QCOMPARE(run.value(QStringLiteral("REFILLED")), QStringLiteral("1 1"));
}

void TestAppSession::oversizedLayoutsAreRefused()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("layouts"));
    QCOMPARE(run.exitCode, 0);
    // One pane is what the window had before, so the count shows that the layout was refused as a
    // whole and not cut down to the limit.
    QCOMPARE(run.value(QStringLiteral("NINE")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("SEVEN")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("EIGHTBYSIX")), QStringLiteral("48"));
    QCOMPARE(run.value(QStringLiteral("BUSY")), QStringLiteral("1"));
}

void TestAppSession::modesAsTheyWereButPreviewAsEdit()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("modes"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(
        run.value(QStringLiteral("MODES")),
        QStringLiteral("%1 %2 %3 %1").arg(int(EDIT)).arg(int(STREAM_EDIT)).arg(int(READ_ONLY)));
}

void TestAppSession::missingFileIsSkipped()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("missing"));
    QCOMPARE(run.exitCode, 0);
    // The current file deleted: the one before it; past it: the one at the index.
    QCOMPARE(run.value(QStringLiteral("CHOSEN")), QStringLiteral("1:2:a.csv 2:2:c.csv 0:2:a.csv"));
}

void TestAppSession::scrollPositionAfterTheFinalSizes()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("scroll"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("PENDING")), QStringLiteral("700"));
    QCOMPARE(run.value(QStringLiteral("SCROLLED")), QStringLiteral("700"));
}

void TestAppSession::sessionOfOneRunIsRestoredByTheNext()
{
    Fixture fixture;
    // The first run ends with two windows; the file is written as it closes and read here before
    // the next run can write it again.
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject session = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(session.value(QStringLiteral("version")).toInt(), 1);
    QCOMPARE(session.value(QStringLiteral("active_window")).toInt(), 1);
    QCOMPARE(session.value(QStringLiteral("windows")).toArray().size(), 2);

    // A second process on the same root, so what it shows can have come from disk alone. It has to
    // find the same windows in the same order, the second current, and the start finished.
    const ApplicationChild::Result next = fixture.run(QStringLiteral("report"));
    QCOMPARE(next.value(QStringLiteral("WINDOWS")), QStringLiteral("2"));
    QCOMPARE(next.value(QStringLiteral("CURRENT")), QStringLiteral("1"));
    QCOMPARE(next.value(QStringLiteral("TABLES")), QStringLiteral("a.csv,b.csv c.csv"));
    QCOMPARE(next.value(QStringLiteral("STARTING")), QStringLiteral("0"));
}

// Two windows are stored, so the valid indexes are 0 and 1: 5 is brought down to 1 and -3 up to 0.
void TestAppSession::activeWindowIsClamped_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("current");
    QTest::newRow("5 of two") << 5 << "1";
    QTest::newRow("-3") << -3 << "0";
}

void TestAppSession::activeWindowIsClamped()
{
    QFETCH(int, stored);
    QFETCH(QString, current);
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject session = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // Just this value is changed; the rest stays as the program wrote it, so a failure points at
    // the index and not at a hand-made file.
    session.insert(QStringLiteral("active_window"), stored);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(session).toJson());
    // Closed so that the bytes are on disk before the child reads them.
    file.close();
    const ApplicationChild::Result next = fixture.run(QStringLiteral("report"));
    QCOMPARE(next.value(QStringLiteral("WINDOWS")), QStringLiteral("2"));
    QCOMPARE(next.value(QStringLiteral("CURRENT")), current);
}

void TestAppSession::oversizedSessionIsCapped()
{
    Fixture fixture;
    // The session written here is replaced below. The run is still needed, because it stores the
    // setting without which the next start would not restore anything.
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    // The pane lists a.csv after the most tabs a pane opens (missing files, so the cap costs
    // no loads). The cap on windows is left to a run by hand: each window costs about a second
    // to make and close here, too long for a suite.
    QJsonArray files;
    for (int i = 0; i < MainWindow::maxSessionTabsPerPane; ++i)
        files.append(fileObject(fixture.dir.filePath(QStringLiteral("gone%1.csv").arg(i)), 0));
    // One entry past the cap. It is the only file that exists, so seeing it in the table list
    // would mean that missing files were not counted towards the cap.
    files.append(fileObject(fixture.dir.filePath(QStringLiteral("a.csv")), 0));
    const QJsonObject session { { QStringLiteral("version"), 1 },
                                { QStringLiteral("active_window"), 0 },
                                { QStringLiteral("windows"),
                                  QJsonArray {
                                      windowObject({ QJsonArray { paneObject(files, 0) } }) } } };
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
    file.close();

    const ApplicationChild::Result next = fixture.run(QStringLiteral("capped"));
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.value(QStringLiteral("WINDOWS")), QStringLiteral("1"));
    QVERIFY(!next.value(QStringLiteral("TABLES")).contains(QStringLiteral("a.csv")));
    const QString box = next.value(QStringLiteral("BOX"));
    QVERIFY2(box.startsWith(QStringLiteral("Editor Session|")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("Windows left out: 0|Tabs left out: 1")), qPrintable(box));
    // The message has to come once for the whole restore, not once for each place where something
    // was left out.
    QCOMPARE(next.output.filter(QStringLiteral("BOX ")).size(), 1);
}

void TestAppSession::fileListedAgainInAPaneOpensOnce()
{
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    // The same file under two spellings, two thousand times, around another one.
    const QString a = fixture.dir.filePath(QStringLiteral("a.csv"));
    const QString spelledAgain = fixture.dir.filePath(QStringLiteral("./a.csv"));
    QJsonArray files;
    // Even entries use the plain path and odd ones the "./" spelling, so comparing the text of the
    // paths would not be enough to find them equal.
    for (int i = 0; i < 2000; ++i)
        files.append(fileObject(i % 2 ? spelledAgain : a, 0));
    // Put between the first two entries, the list begins a, b, ./a and holds 2001 files. The
    // expected tabs are a.csv and b.csv in that order: the first mention decides the place.
    files.insert(1, fileObject(fixture.dir.filePath(QStringLiteral("b.csv")), 0));
    const QJsonObject session { { QStringLiteral("version"), 1 },
                                { QStringLiteral("active_window"), 0 },
                                { QStringLiteral("windows"),
                                  QJsonArray {
                                      windowObject({ QJsonArray { paneObject(files, 0) } }) } } };
    QVERIFY(fixture.writeSession(QJsonDocument(session).toJson(QJsonDocument::Compact)));

    const ApplicationChild::Result next = fixture.run(QStringLiteral("capped"));
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.value(QStringLiteral("TABLES")), QStringLiteral("a.csv,b.csv"));
    // The entries far exceed the cap on tabs, yet no message may appear. Repeated files are
    // therefore not counted as tabs left out.
    QVERIFY2(next.output.filter(QStringLiteral("BOX ")).isEmpty(),
             qPrintable(next.output.join(u'\n')));
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The child wrote the session again when it ended, so a single mention shows that the repeats
    // are gone from the file as well.
    QCOMPARE(file.readAll().count("a.csv"), 1);
}

void TestAppSession::settingOffDeletesTheFile()
{
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    // Makes sure there is a file to delete; otherwise its absence after the second run would mean
    // nothing.
    QVERIFY(QFile::exists(fixture.sessionPath()));
    QCOMPARE(fixture.run(QStringLiteral("off")).exitCode, 0);
    QVERIFY(!QFile::exists(fixture.sessionPath()));
}

void TestAppSession::failedWriteKeepsTheOldFile()
{
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // An old file that was already empty would also pass the comparison below, so its content is
    // checked first.
    QVERIFY(before.contains("a.csv"));
    QCOMPARE(fixture.run(QStringLiteral("fails")).exitCode, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: a cut short write may neither shorten the old file nor change it.
    QCOMPARE(file.readAll(), before);
}

// Each row pairs input bytes with the windows kept, the files in the first pane, the active window
// and the two counts of what was skipped. The limits come from EditorSessionFile, so the rows
// follow them: of 1000 windows maxWindows are kept, 1000 - maxWindows are skipped, and the active
// 999 becomes maxWindows - 1.
void TestAppSession::fileIsReadWithinItsBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("windows");
    QTest::addColumn<qsizetype>("firstPaneFiles");
    QTest::addColumn<int>("activeWindow");
    QTest::addColumn<int>("skippedWindows");
    QTest::addColumn<int>("skippedTabs");
    using EditorSessionFile::maxTabsPerPane;
    using EditorSessionFile::maxWindows;
    QTest::newRow("not JSON") << QByteArray("{\"version\":1,") << 0 << qsizetype(0) << 0 << 0 << 0;
    QTest::newRow("an array") << QByteArray("[1]") << 0 << qsizetype(0) << 0 << 0 << 0;
    // The search text has no space after the colon because sessionOfWindows writes compact JSON.
    // With another format nothing would be replaced, and the row would test a valid session.
    QTest::newRow("another version")
        << sessionOfWindows(2).replace("\"version\":1", "\"version\":2") << 0 << qsizetype(0) << 0
        << 0 << 0;
    QTest::newRow("two windows, the second current")
        << sessionOfWindows(2, 1) << 2 << qsizetype(0) << 1 << 0 << 0;
    QTest::newRow("current past the windows")
        << sessionOfWindows(2, 9) << 2 << qsizetype(0) << 1 << 0 << 0;
    QTest::newRow("current below the windows")
        << sessionOfWindows(2, -3) << 2 << qsizetype(0) << 0 << 0 << 0;
    QTest::newRow("the most windows")
        << sessionOfWindows(maxWindows) << maxWindows << qsizetype(0) << 0 << 0 << 0;
    QTest::newRow("a thousand windows") << sessionOfWindows(1000, 999) << maxWindows << qsizetype(0)
                                        << maxWindows - 1 << 1000 - maxWindows << 0;
    QTest::newRow("the most tabs")
        << sessionOfTabs(maxTabsPerPane) << 1 << qsizetype(maxTabsPerPane) << 0 << 0 << 0;
    QTest::newRow("two thousand tabs")
        << sessionOfTabs(2000) << 1 << qsizetype(maxTabsPerPane) << 0 << 0 << 2000 - maxTabsPerPane;
}

void TestAppSession::fileIsReadWithinItsBounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, windows);
    QFETCH(qsizetype, firstPaneFiles);
    QFETCH(int, activeWindow);
    QFETCH(int, skippedWindows);
    QFETCH(int, skippedTabs);
    // Runs in the test process without a child, so the rows with a thousand windows cost parsing
    // alone.
    const EditorSessionFile::Session session = EditorSessionFile::parse(bytes);
    QCOMPARE(session.windows.size(), windows);
    // Rows that expect a refused file have no first window, and taking the first element of an
    // empty list is not allowed.
    if (windows > 0)
        QCOMPARE(filesOfFirstPane(session.windows.constFirst()), firstPaneFiles);
    QCOMPARE(session.activeWindow, activeWindow);
    QCOMPARE(session.skippedWindows, skippedWindows);
    QCOMPARE(session.skippedTabs, skippedTabs);
}

void TestAppSession::terminationDuringARestoreEndsIt()
{
    // The real program on a session of a thousand windows: it makes them one a turn of its
    // event loop, so a termination ends the restore between two windows, and as the start had
    // not finished the session file stays as it was.
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    const QByteArray session = sessionOfWindows(1000);
    QVERIFY(fixture.writeSession(session));
    // A runtime directory of the test's own, open to its owner alone, so the program does not
    // share one with the desktop session that runs the tests.
    const QString runtime = fixture.dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), fixture.root);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Turns on the debug messages of this category. The line about listening, which the loop below
    // waits for, is taken from the program's error output.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("zelbrix.singleinstance.debug=true"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZBRX_APP_BINARY), QStringList());
    QVERIFY(program.waitForStarted(30000));
    QByteArray errors;
    // The output is collected over several reads because the message may arrive in pieces. The
    // loop also ends when the program stops by itself, and the check after it then prints what was
    // received.
    while (!errors.contains("primary instance listening on")
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(500);
        errors += program.readAllStandardError();
    }
    QVERIFY2(errors.contains("primary instance listening on"), errors.constData());
    // On Unix this sends SIGTERM, a request the program can answer by closing down in order; kill
    // below leaves it no such chance.
    program.terminate();
    const bool ended = program.waitForFinished(120000);
    // The cleanup comes before the check, since a failed QVERIFY returns from the function at once
    // and would leave the clearing up undone.
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    QVERIFY(ended);
    // A process ended by the signal itself would report a crash exit, so this shows that the
    // program handled the request and left through its own end.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile file(fixture.sessionPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == session, "the session was captured before its restore ended");
}

void TestAppSession::fifoInPlaceOfTheFileIsLeftAlone()
{
    // Opened for reading, a FIFO would hold the start until a writer came; renamed over, it
    // would be replaced by the session.
    Fixture fixture;
    QCOMPARE(fixture.run(QStringLiteral("keep")).exitCode, 0);
    // mkfifo fails when the path exists, so the session file has to go first. The run that wrote
    // it is still needed for the setting it stored.
    QVERIFY(QFile::remove(fixture.sessionPath()));
    QCOMPARE(::mkfifo(QFile::encodeName(fixture.sessionPath()).constData(), 0600), 0);
    const ApplicationChild::Result next = fixture.run(QStringLiteral("capped"));
    // Checked before the exit code, so a start that hangs on the FIFO fails here as what it is.
    QVERIFY(next.finished);
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(next.value(QStringLiteral("WINDOWS")), QStringLiteral("1"));
    const QString box = next.value(QStringLiteral("BOX"));
    QVERIFY2(box.startsWith(QStringLiteral("Editor Session|"))
                 && box.contains(QStringLiteral("is not a regular file")),
             qPrintable(box));
    const QFileInfo after(fixture.sessionPath());
    // Something is still there and it is not a regular file, so the end of the run did not put a
    // session in its place.
    QVERIFY(after.exists() && !after.isFile());
}

// Joins the test class and its scenario table in one main, so a name passed to Fixture::run is
// looked up in the table above.
ZBRX_APPLICATION_CHILD_MAIN(TestAppSession, scenarios)

#include "tst_app_session.moc"
