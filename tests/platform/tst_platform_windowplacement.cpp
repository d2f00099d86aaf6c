/*
 * Checks how a native window placement becomes a rectangle on one of the given screens. The table
 * builds placements and screens by hand, so scaling, task bar offset and screen choice are covered
 * without such monitors; one further test, built off Windows, uses a real minimised widget.
 */
#include "platform/platformwindow.h"

#include <QWidget>
#include <QtTest>

using namespace PlatformWindow;

// Lets the type serve as a column of test data and be read back by QFETCH.
Q_DECLARE_METATYPE(PlatformWindow::NativePlacement)
Q_DECLARE_METATYPE(QList<PlatformWindow::ScreenGeometry>)

class TestPlatformWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoredRect_data();
    void restoredRect();
#ifndef Q_OS_WIN
    void noRestoreRectOffWindows();
#endif
};

namespace {

// A 1920 by 1080 monitor at the origin whose task bar takes the left 48 pixels.
NativePlacement placement(NativeRect normal, bool maximized = false, bool tool = false)
{
    NativePlacement p;
    p.normal = normal;
    p.restoresToMaximized = maximized;
    p.toolWindow = tool;
    // These are left, top, right and bottom edges, not sizes: a work area from 48 to 1920 is 1872
    // wide, as the first row expects.
    p.monitor = { 0, 0, 1920, 1080 };
    p.workArea = { 48, 0, 1920, 1080 };
    return p;
}

} // namespace

void TestPlatformWindowPlacement::restoredRect_data()
{
    QTest::addColumn<NativePlacement>("placement");
    QTest::addColumn<QList<ScreenGeometry>>("screens");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<int>("screenIndex");

    const QList<ScreenGeometry> one = { { QRect(0, 0, 1920, 1080), 1.0 } };
    QTest::newRow("restores to maximised: the work area")
        << placement({ 100, 100, 900, 700 }, true) << one << QRect(48, 0, 1872, 1080) << 0;
    // The left edge becomes 100 + 48 = 148; the size is 900 - 100 by 700 - 100.
    QTest::newRow("normal window: shifted by the work area's offset")
        << placement({ 100, 100, 900, 700 }) << one << QRect(148, 100, 800, 600) << 0;
    QTest::newRow("tool window: not shifted")
        << placement({ 100, 100, 900, 700 }, false, true) << one << QRect(100, 100, 800, 600) << 0;

    // Rounded, not truncated: 1 / 1.5 gives 1, -1 / 1.5 gives -1, 1001 / 1.5 gives 667.
    const QList<ScreenGeometry> scaled = { { QRect(0, 0, 1280, 720), 1.5 } };
    QTest::newRow("ratio 1.5 rounds to the nearest")
        << placement({ 1, -49, 1002, 551 }, false, true) << scaled << QRect(1, -33, 667, 400) << 0;
    // Exact halves: 3 / 2 and -3 / 2 go away from zero.
    const QList<ScreenGeometry> doubled = { { QRect(0, 0, 960, 540), 2.0 } };
    // The size is scaled by itself: 8 - 3 = 5, halved to 2.5, gives 3. Scaling the edges instead
    // would give 4 - 2 = 2.
    QTest::newRow("ratio 2, halves away from zero")
        << placement({ 3, -3, 8, 2 }, false, true) << doubled << QRect(2, -2, 3, 3) << 0;

    NativePlacement second = placement({ 2000, 50, 2400, 350 }, false, true);
    second.monitor = { 1920, 0, 3840, 1080 };
    second.workArea = { 1920, 0, 3840, 1040 };
    const QList<ScreenGeometry> two
        = { { QRect(0, 0, 1920, 1080), 1.0 }, { QRect(1920, 0, 1280, 720), 1.5 } };
    // The offset within the monitor is scaled and the screen's origin added: (2000 - 1920) / 1.5
    // gives 53 and 50 / 1.5 gives 33. The size 400 by 300 becomes 267 by 200.
    QTest::newRow("second monitor: its own screen and ratio")
        << second << two << QRect(1920 + 53, 33, 267, 200) << 1;

    // The monitor's corner is 0, 0 and the screen starts at 10, 0, so none matches. The index -1
    // marks a row that expects no result.
    const QList<ScreenGeometry> elsewhere = { { QRect(10, 0, 1920, 1080), 1.0 } };
    QTest::newRow("no screen at the monitor's corner")
        << placement({ 100, 100, 900, 700 }) << elsewhere << QRect() << -1;
}

void TestPlatformWindowPlacement::restoredRect()
{
    QFETCH(NativePlacement, placement);
    QFETCH(QList<ScreenGeometry>, screens);
    QFETCH(QRect, expected);
    QFETCH(int, screenIndex);
    const std::optional<PlacedRect> placed = restoredRectFromPlacement(placement, screens);
    QCOMPARE(placed.has_value(), screenIndex >= 0);
    // An expected absence ends here, as an empty optional must not be dereferenced.
    if (!placed)
        return;
    QCOMPARE(placed->rect, expected);
    QCOMPARE(placed->screenIndex, screenIndex);
}

#ifndef Q_OS_WIN
// Only Windows remembers where a minimised window goes back to; elsewhere callers use the
// window's normal geometry.
void TestPlatformWindowPlacement::noRestoreRectOffWindows()
{
    QWidget window;
    window.setGeometry(50, 60, 300, 200);
    window.show();
    // The window has to be on screen first, so that minimising acts on a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QVERIFY(!minimizedRestoreRect(&window).has_value());
    QVERIFY(!minimizedRestoreRect(nullptr).has_value());
}
#endif

QTEST_MAIN(TestPlatformWindowPlacement)
#include "tst_platform_windowplacement.moc"
