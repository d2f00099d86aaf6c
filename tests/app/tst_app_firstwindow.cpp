/*
 * Drives the real application object in this process, so windows, tabs and files left by one test
 * are what the next one finds. The first three tests share the one window that exists at the
 * start: the second opens a.csv and b.csv in it and the third relies on both being open. Later
 * tests take a window of their own from freshWindow(), then call openFile() or processArguments()
 * and check the frame or the active table. Qt Test runs the slots in the order of their
 * declaration, and the closing test has to be last because it empties the window list and runs the
 * event loop to its end.
 */
#include "app/application.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "support/applicationtestmain.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The first window of a start, with the application object in this process: opening files
// into tabs, the command line applied to the window, and the end after the last window.
class TestAppFirstWindow : public QObject
{
    Q_OBJECT

public:
    // Only a reference is kept, so the directory must outlive the test object.
    explicit TestAppFirstWindow(QTemporaryDir &dir)
        : dir(dir)
    { }

private Q_SLOTS:
    void startShowsOneWindow();
    void filesOpenAsTabsInOrder();
    void reopeningAddsNoTab();
    void largeFileLoadsInTheBackground();
    void sizeOnlyKeepsThePosition();
    void positionOnlyKeepsTheSize();
    // The slot ending in _data supplies rows, and the slot of the same name without the suffix
    // runs once for each row.
    void outOfRangeGeometryStaysOnTheScreens_data();
    void outOfRangeGeometryStaysOnTheScreens();
    void delimiterOverrideReachesTheTable();
    void gotoWaitsForTheEventLoop();
    void closingTheOnlyWindowEndsTheLoop();

private:
    // The cast is unchecked, so an Application must already exist when a test runs.
    Application *app() const { return static_cast<Application *>(qApp); }
    // A window of its own for a test; it is the current one.
    MainWindow *freshWindow();

    QTemporaryDir &dir;
};

namespace {

// Captions come in index order, so one list comparison checks the number of tabs and their order
// together.
QStringList tabTexts(const PaneView *pane)
{
    QStringList texts;
    for (int i = 0; i < pane->tabBar()->count(); ++i)
        texts.append(pane->tabBar()->tabText(i));
    return texts;
}

} // namespace

// Null means that no window was created or that its frame was not exposed within Qt's default
// wait, so callers check the result before they go on. The wait is on currentFrame(), which relies
// on the new window being the current one. Nothing closes the window here; it stays open for the
// tests that follow.
MainWindow *TestAppFirstWindow::freshWindow()
{
    MainWindow *window = app()->createMainWindow(QStringList(), true, nullptr);
    if (window && !QTest::qWaitForWindowExposed(app()->currentFrame()))
        return nullptr;
    return window;
}

void TestAppFirstWindow::startShowsOneWindow()
{
    QCOMPARE(app()->windows().size(), 1);
    MainWindowWrapper *frame = app()->currentFrame();
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    // The frame and the main window are separate objects; this ties the visible frame to the
    // window the application calls current.
    QCOMPARE(frame->framedWindow()->framedWidget(), app()->currentWindow());
}

void TestAppFirstWindow::filesOpenAsTabsInOrder()
{
    MainWindow *window = app()->currentWindow();
    const QString a = writeFileIn(dir, QStringLiteral("a.csv"), "x,y\n1,2\n");
    const QString b = writeFileIn(dir, QStringLiteral("b.csv"), "p,q,r\n3,4,5\n");
    // Both files open in one call and the first of the list ends up active, not the last, hence
    // a.csv and tab index 0 below.
    QVERIFY(window->openFiles({ a, b }));
    PaneView *pane = window->activePaneView();
    QCOMPARE(pane->tableViewCount(), 2);
    QCOMPARE(tabTexts(pane), QStringList({ QStringLiteral("a.csv"), QStringLiteral("b.csv") }));
    QCOMPARE(window->activeTable(), pane->tableViewForFilePath(a));
    QCOMPARE(pane->currentTableView(), window->activeTable());
    QCOMPARE(pane->tabBar()->currentIndex(), 0);
    // a.csv has two columns and b.csv has three, so the count also tells which file's data the
    // active table holds.
    QCOMPARE(window->activeTable()->tableModel()->getDataColCount(), 2);
    QCOMPARE(window->windowTitle(), QStringLiteral("a.csv - Zelbrix"));
    QCOMPARE(app()->currentFrame()->windowTitle(), QStringLiteral("a.csv - Zelbrix"));
    // The word is a set of bits: each flag is masked out by itself, and others may be set as well.
    QVERIFY(window->contextWord() & TABLE_ACTIVE_CONTEXT);
    QVERIFY(window->contextWord() & FILE_ON_DISK_CONTEXT);
}

// Needs the two tabs left by filesOpenAsTabsInOrder(), so it cannot run by itself.
void TestAppFirstWindow::reopeningAddsNoTab()
{
    MainWindow *window = app()->currentWindow();
    PaneView *pane = window->activePaneView();
    const QString a = dir.filePath(QStringLiteral("a.csv"));
    const QString b = dir.filePath(QStringLiteral("b.csv"));
    // a.csv is still active at this point. Opening b.csv must therefore switch tabs, and opening
    // a.csv afterwards must switch back, both without a new tab.
    TableView *tableB = pane->tableViewForFilePath(b);
    QVERIFY(tableB);
    // Another spelling of the same file finds the open table.
    window->openFile(dir.path() + QStringLiteral("/./b.csv"));
    QCOMPARE(pane->tableViewCount(), 2);
    QCOMPARE(window->activeTable(), tableB);
    QCOMPARE(window->windowTitle(), QStringLiteral("b.csv - Zelbrix"));
    window->openFile(a);
    QCOMPARE(pane->tableViewCount(), 2);
    QCOMPARE(pane->tabBar()->count(), 2);
    QCOMPARE(window->activeTable(), pane->tableViewForFilePath(a));
}

void TestAppFirstWindow::largeFileLoadsInTheBackground()
{
    // One byte above the threshold: 16-byte rows and a last row of one byte.
    const qint64 size = MainWindow::backgroundLoadThreshold + 1;
    QByteArray bytes;
    bytes.reserve(size);
    const QByteArray row("000000000,aaaaa\n");
    // Whole rows are added while one more still fits, so fewer than 16 bytes are left for the
    // filler.
    while (bytes.size() + row.size() <= size)
        bytes += row;
    bytes += QByteArray(size - bytes.size(), 'z');
    const QString path = writeFileIn(dir, QStringLiteral("large.csv"), bytes);
    QVERIFY(!path.isEmpty());
    // The test hinges on a single byte: a file one byte shorter would sit on the threshold and not
    // above it.
    QCOMPARE(QFileInfo(path).size(), size);

    MainWindow *window = freshWindow();
    QVERIFY(window);
    window->openFile(path);
    TableView *view = window->activePaneView()->tableViewForFilePath(path);
    QVERIFY(view);
    // The call returned before the load ended: the table waits hidden.
    QVERIFY(view->isBusy());
    QVERIFY(!view->isVisible());
    // The macro keeps handling events while it waits, and allows two minutes in place of the
    // default five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 120000);
    QTRY_VERIFY(view->isVisible());
    // The division counts the full rows and the 1 adds the short last one. With a threshold of 32
    // the file would have 33 bytes: 33 / 16 = 2 full rows, 3 in all.
    QCOMPARE(view->tableModel()->getDataRowCount(), int(size / row.size()) + 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("large.csv - Zelbrix"));
    QFile::remove(path);
}

void TestAppFirstWindow::sizeOnlyKeepsThePosition()
{
    QVERIFY(freshWindow());
    MainWindowWrapper *frame = app()->currentFrame();
    frame->moveWindow(40, 50);
    // The position is read back and not assumed to be 40, 50, so a window system that places the
    // frame elsewhere still gives a usable reference.
    const QPoint before = frame->pos();
    // The list has the shape of a command line, program name first. It names no file, so the
    // options act on the current window, whose frame was fetched above.
    app()->processArguments(
        { QStringLiteral("zelbrix"), QStringLiteral("--geometry"), QStringLiteral("640x480") });
    QTRY_COMPARE(frame->size(), QSize(640, 480));
    QCOMPARE(frame->pos(), before);
    // Only a height: the width stays.
    app()->processArguments({ QStringLiteral("zelbrix"), QStringLiteral("--height=300") });
    QTRY_COMPARE(frame->size(), QSize(640, 300));
}

void TestAppFirstWindow::positionOnlyKeepsTheSize()
{
    QVERIFY(freshWindow());
    MainWindowWrapper *frame = app()->currentFrame();
    frame->resizeWindow(700, 500, false);
    frame->moveWindow(20, 30);
    // The move has to arrive first: the y of 30 must be in place before -x changes the other
    // coordinate alone.
    QTRY_COMPARE(frame->pos(), QPoint(20, 30));
    app()->processArguments(
        { QStringLiteral("zelbrix"), QStringLiteral("-x"), QStringLiteral("120") });
    QTRY_COMPARE(frame->pos(), QPoint(120, 30));
    QCOMPARE(frame->size(), QSize(700, 500));
    // A geometry made of offsets alone carries no size, so the frame goes to 5, 6 and stays 700 by
    // 500.
    app()->processArguments({ QStringLiteral("zelbrix"), QStringLiteral("-g=+5+6") });
    QTRY_COMPARE(frame->pos(), QPoint(5, 6));
    QCOMPARE(frame->size(), QSize(700, 500));
}

void TestAppFirstWindow::outOfRangeGeometryStaysOnTheScreens_data()
{
    // The values are the ends of the 32-bit int range. Adding even 1 to 2147483647 overflows, so a
    // limit check that first computes a right or bottom edge in int would go wrong.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("largest height")
        << QStringList { QStringLiteral("--height"), QStringLiteral("2147483647") };
    QTest::newRow("largest size") << QStringList { QStringLiteral("--geometry"),
                                                   QStringLiteral("2147483647x2147483647") };
    // The equals sign keeps the negative number attached to its option; as an argument of its own
    // it would begin with a dash like an option.
    QTest::newRow("far left and up")
        << QStringList { QStringLiteral("-x=-2147483648"), QStringLiteral("-y=-2147483648") };
    QTest::newRow("far right and down")
        << QStringList { QStringLiteral("-g=+2147483647+2147483647") };
}

void TestAppFirstWindow::outOfRangeGeometryStaysOnTheScreens()
{
    QFETCH(QStringList, arguments);
    QVERIFY(freshWindow());
    MainWindowWrapper *frame = app()->currentFrame();
    frame->resizeWindow(400, 300, false);
    frame->moveWindow(10, 10);
    QTRY_COMPARE(frame->pos(), QPoint(10, 10));
    app()->processArguments(QStringList { QStringLiteral("zelbrix") } + arguments);
    // The starting geometry is small and near the corner, so polling the checks below could
    // succeed before anything changed. Pending events are handled once instead.
    QCoreApplication::processEvents();
    const QRect area = PanelGeometry::availableScreenArea();
    QVERIFY2(frame->width() <= area.width() && frame->height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2").arg(frame->width()).arg(frame->height())));
    // Only the top left corner has to lie in the area; the rest of the frame may reach past its
    // right or bottom edge.
    QVERIFY(area.contains(frame->pos()));
}

void TestAppFirstWindow::delimiterOverrideReachesTheTable()
{
    MainWindow *window = freshWindow();
    QVERIFY(window);
    // Split at semicolons the first line gives a | b,c | d, three columns; split at commas it
    // gives a;b | c;d, two. The count of 3 below thus shows which delimiter was used.
    const QString path = writeFileIn(dir, QStringLiteral("semi.csv"), "a;b,c;d\n1;2,3;4\n");
    app()->processArguments(
        { QStringLiteral("zelbrix"), QStringLiteral("--delimiter"), QStringLiteral(";"), path });
    TableView *view = window->activeTable();
    QVERIFY(view);
    QCOMPARE(view->tableModel()->filePath(), path);
    QCOMPARE(view->delimiter, QStringLiteral(";"));
    QCOMPARE(view->saveDelimiter, QStringLiteral(";"));
    QCOMPARE(view->tableModel()->getDataColCount(), 3);
    // The first line counts as a data row too, and the closing line break adds none.
    QCOMPARE(view->tableModel()->getDataRowCount(), 2);

    // Without an override the file's own delimiter is detected.
    const QString plain = writeFileIn(dir, QStringLiteral("plain.csv"), "a;b;c\n1;2;3\n");
    app()->processArguments({ QStringLiteral("zelbrix"), plain });
    // The active table is fetched again because view still points to the table of semi.csv.
    QCOMPARE(window->activeTable()->tableModel()->getDataColCount(), 3);
    QCOMPARE(window->activeTable()->delimiter, QStringLiteral(";"));
}

void TestAppFirstWindow::gotoWaitsForTheEventLoop()
{
    MainWindow *window = freshWindow();
    QVERIFY(window);
    QByteArray bytes;
    for (int r = 0; r < 30; ++r)
        bytes += "a,b,c,d\n";
    const QString path = writeFileIn(dir, QStringLiteral("goto.csv"), bytes);
    // The cell is read as the go-to-cell prompt reads it; columns are numbered here, so it is
    // named by row and column number.
    app()->processArguments(
        { QStringLiteral("zelbrix"), QStringLiteral("--goto"), QStringLiteral("r7c1"), path });
    TableModel *model = window->activeTable()->tableModel();
    // The jump has not happened when processArguments() returns, so this copy is taken before any
    // event is handled and must still show the first cell.
    const Range before = model->mainCell;
    QCOMPARE(before.startRow, 0);
    QCOMPARE(before.startCol, 0);
    // The starting column is 0, so this wait cannot succeed before the jump has taken place.
    QTRY_COMPARE(model->mainCell.startCol, 1);
    // The row the user named: its header reads 7.
    QCOMPARE(model->headerData(model->mainCell.startRow, Qt::Vertical).toString(),
             QStringLiteral("7"));
    // Text that names no cell must be refused with false.
    QVERIFY(!window->onGoToCellPromptResponseReceived(QStringLiteral("nothing here")));
}

void TestAppFirstWindow::closingTheOnlyWindowEndsTheLoop()
{
    // Every window but one closes without ending anything; the last one queues the end.
    while (app()->windows().size() > 1) {
        // A close that does not shorten the list by exactly one ends the test here, so the loop
        // cannot run for ever.
        const int open = int(app()->windows().size());
        QVERIFY(app()->currentFrame()->close());
        QCOMPARE(app()->windows().size(), open - 1);
    }
    MainWindowWrapper *last = app()->currentFrame();
    QVERIFY(last->close());
    QVERIFY(app()->windows().isEmpty());
    QVERIFY(!app()->currentWindow());
    // A guard that ends a loop which nothing else would end.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(7); });
    // Quitting before exec() starts has no effect in Qt, so the end must still be queued when the
    // loop begins. The loop then returns 0, while the guard's 7 would fail the comparison after 30
    // seconds.
    QCOMPARE(QCoreApplication::exec(), 0);
}

ZBRX_APPLICATION_TEST_MAIN(TestAppFirstWindow)

#include "tst_app_firstwindow.moc"
