/*
 * Checks how the application opens, closes and remembers windows by running scenarios in a child
 * program, since several of them end the application they run in. A test prepares a root
 * directory, names a scenario and gets back the exit code and the printed lines. The scenario
 * reports each finding through say as a keyword followed by values, and the test compares those by
 * keyword. A changed keyword or scenario name therefore has to be changed on both sides. Exit
 * codes of the event loop carry meaning too: they tell which event ended the wait.
 */
#include "app/splitterhandlecursorfilter.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/applicationchild.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// The list of windows: closing one of several and the last, a quit that stops at a window
// kept open, the file-open queue of the operating system, and the splitter handles' hover
// marking.
class TestAppWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closingWindowsRetiresFramesAndTheLastEndsTheProgram();
    void fileOpenDuringStartupWaitsForTheStart();
    void packageInCapitalsIsNotOpenedAsATable();
    void splitterHandleHover();
    void quitStopsAtTheWindowThatIsKept();
    void closedWindowsEndTheirTablesInTurns();
    void aRememberedPlaceOffTheScreenComesBackOnIt();
};

namespace {

using ApplicationChild::say;

// Runs the event loop until something ends it; 5 when nothing did within the time.
int loopFor(int milliseconds)
{
    // The code 5 has to differ from the other ways out of the loop: 0 when the last window ends
    // the program, and 7, which endInTurns uses for its own signal.
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(5); });
    return QCoreApplication::exec();
}

int closeWindows(Application &app)
{
    MainWindow *first = app.currentWindow();
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    // Read right after the creation, while the new window is the current one; later the same call
    // would give another frame.
    MainWindowWrapper *secondFrame = app.currentFrame();
    say(QStringLiteral("WINDOWS %1").arg(app.windows().size()));
    say(QStringLiteral("CLOSED %1").arg(secondFrame->close() ? 1 : 0));
    say(QStringLiteral("WINDOWS %1").arg(app.windows().size()));
    // On an empty list value(0) gives null, which differs from secondFrame, so isHidden is called
    // only on a frame the list still holds. The report comes before the loop runs, so it shows the
    // state that close itself left behind.
    say(QStringLiteral("RETIRED %1 %2")
            .arg(app.retiredFrames().size())
            .arg(app.retiredFrames().value(0) == secondFrame && secondFrame->isHidden() ? 1 : 0));
    say(QStringLiteral("CURRENT %1").arg(app.currentWindow() == first ? 1 : 0));
    Q_UNUSED(second);
    // A wait that is meant to run out: 5 shows that closing one of two windows did not end the
    // program.
    say(QStringLiteral("RUNNING %1").arg(loopFor(300)));
    // The configuration the INI must hold: the last window's.
    first->setSetting(SHOW_SIDE_BAR_SETTING, false);
    app.currentFrame()->close();
    // The 30 seconds are only an upper limit, as the loop returns as soon as the closing ends it.
    say(QStringLiteral("ENDED %1").arg(loopFor(30000)));
    return 0;
}

int fileOpenDuringStartup(Application &app)
{
    const QString path
        = QDir(qEnvironmentVariable("ZBRX_TEST_DATA")).filePath(QStringLiteral("a.csv"));
    QFileOpenEvent early(path);
    // sendEvent delivers at once, and no loop has run in this scenario yet, so the next two
    // reports show the path queued and no table opened.
    QCoreApplication::sendEvent(&app, &early);
    say(QStringLiteral("QUEUED %1").arg(app.pendingOpenRequestPaths().size()));
    say(QStringLiteral("OPENED %1")
            .arg(app.currentWindow()->findTableViewByFilePath(path) ? 1 : 0));
    // Created while the path is still waiting. The test expects the file in this window and not in
    // the first, so the target is settled when the queue is emptied, not when the event arrives.
    MainWindow *later = app.createMainWindow(QStringList(), true, nullptr);
    loopFor(300);
    say(QStringLiteral("LATER %1").arg(later->findTableViewByFilePath(path) ? 1 : 0));
    say(QStringLiteral("FIRST %1")
            .arg(app.windows().constFirst()->findTableViewByFilePath(path) ? 1 : 0));
    return 0;
}

int packageInCapitals(Application &app)
{
    // Gives the start time to finish before the events are sent, unlike fileOpenDuringStartup,
    // which sends its event ahead of the first loop.
    loopFor(200);
    const QDir data(qEnvironmentVariable("ZBRX_TEST_DATA"));
    const QString package = data.filePath(QStringLiteral("TOOLS.ZBRX-PLUGIN"));
    const QString table = data.filePath(QStringLiteral("a.csv"));
    // The plain table goes through the same path as a control: with TABLE at 1, a PACKAGE of 0
    // means that the package was turned away, not that file events went unheeded.
    for (const QString &path : { package, table }) {
        QFileOpenEvent event(path);
        QCoreApplication::sendEvent(&app, &event);
    }
    loopFor(300);
    MainWindow *window = app.currentWindow();
    say(QStringLiteral("PACKAGE %1").arg(window->findTableViewByFilePath(package) ? 1 : 0));
    say(QStringLiteral("TABLE %1").arg(window->findTableViewByFilePath(table) ? 1 : 0));
    return 0;
}

int splitterHover(Application &app)
{
    Q_UNUSED(app);
    QSplitter splitter(Qt::Horizontal);
    // The splitter takes ownership of both labels, so they go with it when it leaves the stack.
    splitter.addWidget(new QLabel(QStringLiteral("left")));
    splitter.addWidget(new QLabel(QStringLiteral("right")));
    splitter.resize(300, 100);
    splitter.show();
    // Handle 1 lies between the two widgets; Qt keeps handle 0 hidden at the left edge.
    QSplitterHandle *handle = splitter.handle(1);
    // Prints the step, the hover property and whether the cursor is the horizontal split one, so
    // "ENTER 1 1" means marked as hovered with the right cursor.
    const auto report = [handle](const char *step) {
        say(QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(step))
                .arg(handle->property(SplitterHandleCursorFilter::hoveredProperty).toBool() ? 1 : 0)
                .arg(handle->cursor().shape() == Qt::SplitHCursor ? 1 : 0));
    };
    report("SHOWN");
    QEvent enter(QEvent::Enter);
    // Events sent straight to the handle make the result independent of where the real pointer is.
    QCoreApplication::sendEvent(handle, &enter);
    report("ENTER");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(handle, &leave);
    report("LEAVE");
    QCoreApplication::sendEvent(handle, &enter);
    // Hidden while still marked and without a leave event; the mark must be gone when the handle
    // is shown again.
    splitter.hide();
    splitter.show();
    report("RESHOWN");
    return 0;
}

// The second window keeps its unsaved table at the first quit and lets it go at the second.
int quitTwice(Application &app)
{
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    second->commandNewFile();
    // Without the unsaved mark there would be nothing to ask about, and the scripted answer would
    // have no question to meet.
    second->activeTable()->setUnsaved();
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    app.closeProgram();
    // Taking the requests also empties the record, which is why the count after the second quit is
    // 1 again and not 2.
    say(QStringLiteral("ASKED %1").arg(MsgBox::takeTestRequests().size()));
    // The quit closes windows until one refuses: of the two, the first is already gone and the one
    // with the unsaved table is left.
    say(QStringLiteral("WINDOWS %1").arg(app.windows().size()));
    say(QStringLiteral("KEPT %1").arg(app.windows().value(0) == second ? 1 : 0));
    // The refused quit must leave the loop able to run, so the test expects the timeout's 5 here.
    say(QStringLiteral("RUNNING %1").arg(loopFor(300)));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    app.closeProgram();
    say(QStringLiteral("ASKED %1").arg(MsgBox::takeTestRequests().size()));
    say(QStringLiteral("ENDED %1").arg(loopFor(30000)));
    return 0;
}

// A window of tables closed while another stays open, then the last one: each lets its tables
// go a turn of the loop at a time, the open window served between, and the program ends only
// after the last table is gone.
int endInTurns(Application &app)
{
    // Set before any table is opened, so that the same turn length holds for both windows.
    LoopTurns::setTurnMs(0);
    const QDir data(qEnvironmentVariable("ZBRX_TEST_DATA"));
    // A timer of 0 ms fires again and again as the loop goes round, so this count serves as a
    // clock of loop turns. It also stands for the work of the window that stays open: if tables
    // were ended in one block, the count could not move between them.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    const auto watch = [&ticks, &data](MainWindow *window, const QString &prefix) {
        QStringList files;
        for (int i = 0; i < 5; ++i)
            files << data.filePath(QStringLiteral("%1%2.csv").arg(prefix).arg(i));
        window->openFiles(files);
        // Shared, because the destroyed handlers and the returned report both use these lists
        // after watch has returned.
        auto views = std::make_shared<QList<QPointer<TableView>>>();
        auto turns = std::make_shared<std::vector<int>>();
        for (TableView *view : window->getAllTableViews()) {
            views->append(view);
            // Notes the tick at which each table died. The views are held as QPointers, since by
            // the time of the report they are expected to be deleted.
            QObject::connect(view, &QObject::destroyed,
                             [&ticks, turns] { turns->push_back(ticks); });
        }
        return [views, turns] {
            const bool gone = std::none_of(views->cbegin(), views->cend(),
                                           [](const QPointer<TableView> &view) { return view; });
            // Prints the number of tables, whether all are gone and whether the first died at an
            // earlier tick than the last. Five tables ending at ticks 12, 12, 13, 14 and 15 give
            // "5 1 1", as 12 is below 15; all five at tick 12 would give "5 1 0".
            return QStringLiteral("%1 %2 %3")
                .arg(views->size())
                .arg(gone ? 1 : 0)
                .arg(turns->size() > 1 && turns->front() < turns->back() ? 1 : 0);
        };
    };
    MainWindow *first = app.currentWindow();
    const auto firstReport = watch(first, QStringLiteral("first"));
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    const auto secondReport = watch(second, QStringLiteral("second"));
    // Ends the wait as soon as the second window's tables are gone, with a code that neither the
    // timeout nor a normal end of the program gives.
    QObject::connect(second, &MainWindow::tablesEndedSignal, [] { QCoreApplication::exit(7); });
    say(QStringLiteral("CLOSED %1").arg(app.currentFrame()->close() ? 1 : 0));
    say(QStringLiteral("RETIRED %1").arg(loopFor(30000)));
    say(QStringLiteral("SECOND %1").arg(secondReport()));
    // The open window must still have its five tables after the other's have ended.
    say(QStringLiteral("KEPT %1").arg(first->getAllTableViews().size()));
    app.currentFrame()->close();
    say(QStringLiteral("ENDED %1").arg(loopFor(30000)));
    // Reported only after the loop has ended, so a table outliving the program's end would show as
    // 0 in the second value.
    say(QStringLiteral("FIRST %1").arg(firstReport()));
    return 0;
}

// Most of the window below the screen's bottom edge, as a torn-off window was left, and the
// program closed so that the place is remembered.
int leaveBelowTheScreen(Application &app)
{
    MainWindowWrapper *frame = app.currentFrame();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The top edge is put 60 pixels above the bottom of the usable area. With that bottom at 1039
    // the frame starts at 979 and reaches 979 + 300 - 1 = 1278, well below the screen.
    frame->setGeometry(QRect(area.left() + 20, area.bottom() - 60, 400, 300));
    // Lets the window system apply or correct the move before the geometry is read back.
    loopFor(100);
    say(QStringLiteral("BELOW %1").arg(frame->geometry().bottom() > area.bottom() ? 1 : 0));
    frame->close();
    say(QStringLiteral("ENDED %1").arg(loopFor(30000)));
    return 0;
}

int reportPlacement(Application &app)
{
    // Meant for a second run on the root that leaveBelowTheScreen used; the frame is read as the
    // start placed it. With no screen the area is a null rectangle, which contains nothing, so
    // INSIDE is 0.
    const QRect placed = app.currentFrame()->geometry();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    say(QStringLiteral("INSIDE %1").arg(area.contains(placed) ? 1 : 0));
    say(QStringLiteral("SIZE %1 %2").arg(placed.width()).arg(placed.height()));
    return 0;
}

// The keys are the names the tests pass to ApplicationChild::run.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("close"), closeWindows },
             { QStringLiteral("below"), leaveBelowTheScreen },
             { QStringLiteral("placement"), reportPlacement },
             { QStringLiteral("quit"), quitTwice },
             { QStringLiteral("endturns"), endInTurns },
             { QStringLiteral("fileopen"), fileOpenDuringStartup },
             { QStringLiteral("package"), packageInCapitals },
             { QStringLiteral("splitter"), splitterHover } };
}

// A run root whose start is no first run, so no tutorial table opens.
QString preparedRoot(const QTemporaryDir &dir)
{
    const QString root = dir.filePath(QStringLiteral("root"));
    QDir().mkpath(root + QStringLiteral("/config"));
    QSettings ini(root + QStringLiteral("/config/Zelbrix.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2"));
    // Writes the values to disk now, so the child finds them when it reads the file.
    ini.sync();
    return root;
}

} // namespace

void TestAppWindows::closingWindowsRetiresFramesAndTheLastEndsTheProgram()
{
    QTemporaryDir dir;
    const QString root = preparedRoot(dir);
    const ApplicationChild::Result run = ApplicationChild::run(QStringLiteral("close"), root);
    QCOMPARE(run.exitCode, 0);
    // Filtered rather than looked up by keyword, because the scenario prints WINDOWS twice and
    // both the values and their order matter.
    QCOMPARE(run.output.filter(QStringLiteral("WINDOWS ")),
             QStringList({ QStringLiteral("WINDOWS 2"), QStringLiteral("WINDOWS 1") }));
    QCOMPARE(run.value(QStringLiteral("CLOSED")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("RETIRED")), QStringLiteral("1 1"));
    QCOMPARE(run.value(QStringLiteral("CURRENT")), QStringLiteral("1"));
    // Nothing ended the loop while a window stayed open; the last one ended it with 0.
    QCOMPARE(run.value(QStringLiteral("RUNNING")), QStringLiteral("5"));
    QCOMPARE(run.value(QStringLiteral("ENDED")), QStringLiteral("0"));
    // Opened only after the child has ended, so it reads what the last window left on disk.
    const QSettings ini(root + QStringLiteral("/config/Zelbrix.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("main/show_side_bar")).toBool(), false);
}

void TestAppWindows::aRememberedPlaceOffTheScreenComesBackOnIt()
{
    QTemporaryDir dir;
    const QString root = preparedRoot(dir);
    const ApplicationChild::Result left = ApplicationChild::run(QStringLiteral("below"), root);
    QCOMPARE(left.exitCode, 0);
    QCOMPARE(left.value(QStringLiteral("BELOW")), QStringLiteral("1"));
    QCOMPARE(left.value(QStringLiteral("ENDED")), QStringLiteral("0"));
    // The same root again: the place the first run saved is what this second run starts from.
    const ApplicationChild::Result run = ApplicationChild::run(QStringLiteral("placement"), root);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("INSIDE")), QStringLiteral("1"));
    // The frame must be moved and not shrunk, so it keeps the 400 by 300 it was given.
    QCOMPARE(run.value(QStringLiteral("SIZE")), QStringLiteral("400 300"));
}

void TestAppWindows::fileOpenDuringStartupWaitsForTheStart()
{
    QTemporaryDir dir;
    // An empty path from writeFileIn counts as a failed write.
    QVERIFY(!writeFileIn(dir, QStringLiteral("a.csv"), "x,y\n1,2\n").isEmpty());
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("fileopen"), preparedRoot(dir),
                                { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("QUEUED")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("OPENED")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("LATER")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("FIRST")), QStringLiteral("0"));
}

void TestAppWindows::packageInCapitalsIsNotOpenedAsATable()
{
    QTemporaryDir dir;
    QVERIFY(!writeFileIn(dir, QStringLiteral("a.csv"), "x,y\n1,2\n").isEmpty());
    // Holds ordinary table text, so the name is the only thing that sets it apart from a.csv.
    QVERIFY(!writeFileIn(dir, QStringLiteral("TOOLS.ZBRX-PLUGIN"), "x,y\n1,2\n").isEmpty());
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("package"), preparedRoot(dir),
                                { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("PACKAGE")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("TABLE")), QStringLiteral("1"));
}

void TestAppWindows::splitterHandleHover()
{
    QTemporaryDir dir;
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("splitter"), preparedRoot(dir));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("SHOWN")), QStringLiteral("0 1"));
    QCOMPARE(run.value(QStringLiteral("ENTER")), QStringLiteral("1 1"));
    QCOMPARE(run.value(QStringLiteral("LEAVE")), QStringLiteral("0 1"));
    QCOMPARE(run.value(QStringLiteral("RESHOWN")), QStringLiteral("0 1"));
}

void TestAppWindows::quitStopsAtTheWindowThatIsKept()
{
    QTemporaryDir dir;
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("quit"), preparedRoot(dir));
    QCOMPARE(run.exitCode, 0);
    // One question at each quit: the first is answered with Cancel, the second with Don't Save.
    QCOMPARE(run.output.filter(QStringLiteral("ASKED ")),
             QStringList({ QStringLiteral("ASKED 1"), QStringLiteral("ASKED 1") }));
    QCOMPARE(run.value(QStringLiteral("WINDOWS")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("KEPT")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("RUNNING")), QStringLiteral("5"));
    QCOMPARE(run.value(QStringLiteral("ENDED")), QStringLiteral("0"));
}

void TestAppWindows::closedWindowsEndTheirTablesInTurns()
{
    QTemporaryDir dir;
    // The names have to match those that watch builds in the child, from first0.csv to
    // second4.csv.
    for (const char *prefix : { "first", "second" }) {
        for (int i = 0; i < 5; ++i) {
            const QString name = QStringLiteral("%1%2.csv").arg(QLatin1String(prefix)).arg(i);
            QVERIFY(!writeFileIn(dir, name, "x,y\n1,2\n").isEmpty());
        }
    }
    const ApplicationChild::Result run
        = ApplicationChild::run(QStringLiteral("endturns"), preparedRoot(dir),
                                { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("CLOSED")), QStringLiteral("1"));
    // The closed window's tables went while the other window stayed; nothing ended the loop.
    QCOMPARE(run.value(QStringLiteral("RETIRED")), QStringLiteral("7"));
    // Five tables, all gone, and not all in the same turn.
    QCOMPARE(run.value(QStringLiteral("SECOND")), QStringLiteral("5 1 1"));
    QCOMPARE(run.value(QStringLiteral("KEPT")), QStringLiteral("5"));
    // The last window's tables went in turns too, all before the program ended.
    QCOMPARE(run.value(QStringLiteral("ENDED")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("FIRST")), QStringLiteral("5 1 1"));
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppWindows, scenarios)

#include "tst_app_windows.moc"
