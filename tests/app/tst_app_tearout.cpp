/*
 * Checks the placing of a torn-out window as plain arithmetic on rectangles, and the tear-out
 * itself in a child process. The child opens the files the test has written, moves the first table
 * to a new window and prints what both windows hold. The test reads those lines and compares them
 * with its row. The files reach the child through ZBRX_TEST_DATA, and the scenario name decides
 * how many of them it opens.
 */
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformwindow.h"
#include "support/applicationchild.h"
#include "support/applicationtestmain.h"
#include "support/testfiles.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A tab taken out of its window into a new one: where the new window goes, and what becomes
// of the window it came from.
class TestAppTearOut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clampToScreen_data();
    void clampToScreen();
    void sourceWindow_data();
    void sourceWindow();
};

namespace {

using ApplicationChild::say;

// The scenario is not called from a running event loop, so timers and queued events get their turn
// only in here. The exit ends this exec alone and the scenario goes on.
void loopFor(int milliseconds)
{
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Opens the given number of the prepared files, tears the first out and reports both windows.
int tearOut(Application &app, int files)
{
    const QDir data(qEnvironmentVariable("ZBRX_TEST_DATA"));
    MainWindow *source = app.currentWindow();
    QStringList paths;
    for (int i = 0; i < files; ++i)
        paths << data.filePath(QStringLiteral("t%1.csv").arg(i));
    source->openFiles(paths);
    // Lets work queued by the opening run before the table is looked up.
    loopFor(100);
    TableView *moved = source->findTableViewByFilePath(paths.constFirst());
    // The counter is read before and after, so that only the tear-out's own calls are reported and
    // not those made while the application started.
    const int forcedBefore = PlatformWindow::forceForegroundCount();
    MainWindow *window = app.addMainWindowWithTable(source, moved, QPoint(300, 200), QPoint(4, 4));
    say(QStringLiteral("NEW %1").arg(window && window->findTableViewByFilePath(paths.constFirst()) ? 1 : 0));
    // -1 stands for no window at all and cannot be mistaken for a count.
    say(QStringLiteral("NEWTABLES %1").arg(window ? window->openTableCount() : -1));
    say(QStringLiteral("FOREGROUND %1").arg(PlatformWindow::forceForegroundCount() - forcedBefore));
    // The source window may go in a later turn of the loop, so the windows are counted only after
    // this wait.
    loopFor(300);
    // The source may be deleted by now. Looking it up in the list compares the pointer only, and
    // the table count is asked for only when it is still listed.
    const bool sourceOpen = app.windows().contains(source);
    say(QStringLiteral("WINDOWS %1").arg(app.windows().size()));
    say(QStringLiteral("SOURCE %1 %2").arg(sourceOpen ? 1 : 0).arg(sourceOpen ? source->openTableCount() : 0));
    return 0;
}

// The keys are the values of the scenario column in sourceWindow_data.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("one"), [](Application &app) { return tearOut(app, 1); } },
             { QStringLiteral("three"), [](Application &app) { return tearOut(app, 3); } } };
}

// Not a first run, so no tutorial table opens beside the files.
QString preparedRoot(const QTemporaryDir &dir)
{
    const QString root = dir.filePath(QStringLiteral("root"));
    seedCurrentConfiguration(root + QStringLiteral("/config"));
    return root;
}

} // namespace

void TestAppTearOut::clampToScreen_data()
{
    // A screen is given as its whole area and the part open to windows. The first loses 40 pixels
    // at the bottom, so windows end at 760 and not at 800; the second, to its right, loses 20 at
    // the top.
    const QList<Application::ScreenArea> one { { QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 760) } };
    const QList<Application::ScreenArea> two { { QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 760) },
                                               { QRect(1280, 0, 1000, 700), QRect(1280, 20, 1000, 680) } };
    const QList<Application::ScreenArea> tall { { QRect(0, 0, 1600, 1000),
                                                  QRect(0, 0, 1600, 1000) } };
    QTest::addColumn<QList<Application::ScreenArea>>("screens");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("expected");
    // An invalid rectangle comes back unchanged instead of being moved onto a screen.
    QTest::newRow("invalid rectangle") << one << QRect() << QPoint(10, 10) << QRect();
    QTest::newRow("inside stays") << one << QRect(100, 100, 400, 300) << QPoint(200, 200)
                                  << QRect(100, 100, 400, 300);
    // The height of 300 fits, so only y changes: 760 - 300 = 460.
    QTest::newRow("near the bottom comes up whole")
        << one << QRect(100, 750, 400, 300) << QPoint(200, 755) << QRect(100, 460, 400, 300);
    QTest::newRow("half below a 1000-px screen")
        << tall << QRect(200, 702, 1100, 700) << QPoint(300, 710) << QRect(200, 300, 1100, 700);
    QTest::newRow("above the top") << one << QRect(100, -50, 400, 300) << QPoint(200, 10)
                                   << QRect(100, 0, 400, 300);
    // 1500 does not fit in 1280, so the width is cut to 1280 and x becomes 0, while y and the
    // height stay.
    QTest::newRow("wider than the screen shrinks to it")
        << one << QRect(200, 100, 1500, 300) << QPoint(300, 200) << QRect(0, 100, 1280, 300);
    QTest::newRow("taller than the available area shrinks to it")
        << one << QRect(100, 50, 400, 900) << QPoint(200, 100) << QRect(100, 0, 400, 760);
    // The right edge would be at 1500, so x becomes 1280 - 400 = 880.
    QTest::newRow("off the right edge") << one << QRect(1100, 100, 400, 300) << QPoint(1200, 200)
                                        << QRect(880, 100, 400, 300);
    // The point is on no screen, so the centre, near (1700, 600), picks the second one. Its area
    // ends at 20 + 680 = 700, which gives y = 700 - 300 = 400; x already fits.
    QTest::newRow("point outside every screen, centre on the second")
        << two << QRect(1500, 450, 400, 300) << QPoint(-500, -500) << QRect(1500, 400, 400, 300);
    // The second screen's right edge is 1280 + 1000 = 2280, so x becomes 2280 - 400 = 1880, and y
    // becomes 400 as above.
    QTest::newRow("point on the second screen")
        << two << QRect(2100, 690, 400, 300) << QPoint(2000, 695) << QRect(1880, 400, 400, 300);
    // With nothing to choose by, the first screen of the list is used: x = 1280 - 400 and y = 760
    // - 300.
    QTest::newRow("point and centre outside: the primary")
        << two << QRect(5000, 5000, 400, 300) << QPoint(-500, -500) << QRect(880, 460, 400, 300);
    // The window lies within the whole screen but below its open part, so it still moves up, to
    // 760 - 10 = 750.
    QTest::newRow("a thin window below the screen") << one << QRect(10, 790, 400, 10)
                                                    << QPoint(20, 795) << QRect(10, 750, 400, 10);
}

void TestAppTearOut::clampToScreen()
{
    QFETCH(QList<Application::ScreenArea>, screens);
    QFETCH(QRect, rect);
    QFETCH(QPoint, position);
    QFETCH(QRect, expected);
    QCOMPARE(Application::clampToScreen(rect, position, screens), expected);
}

void TestAppTearOut::sourceWindow_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("windows");
    // Holds the SOURCE line's two numbers: whether the window is still open, and its table count,
    // which is 0 for a closed one.
    QTest::addColumn<QString>("source");
    QTest::newRow("the only tab closes its window") << "one" << "1" << "0 0";
    QTest::newRow("one of three leaves two") << "three" << "2" << "1 2";
}

void TestAppTearOut::sourceWindow()
{
    QFETCH(QString, scenario);
    QFETCH(QString, windows);
    QFETCH(QString, source);
    QTemporaryDir dir;
    // All three files are written for both rows; the scenario "one" opens just t0.csv.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!writeFileIn(dir, QStringLiteral("t%1.csv").arg(i), "x,y\n1,2\n").isEmpty());
    const ApplicationChild::Result run = ApplicationChild::run(
        scenario, preparedRoot(dir), { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("NEW")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("NEWTABLES")), QStringLiteral("1"));
    // Exactly one call: the new window is brought forward, and not a second time.
    QCOMPARE(run.value(QStringLiteral("FOREGROUND")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("WINDOWS")), windows);
    QCOMPARE(run.value(QStringLiteral("SOURCE")), source);
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppTearOut, scenarios)

#include "tst_app_tearout.moc"
