/*
 * Drives a FrameHost around a plain QWidget and compares the window's geometry with rectangles
 * worked out by hand. A host alters its window as soon as it is constructed, so every case makes
 * the widget first, then the host, and sets the geometry after that. Drags run as a start call,
 * moves to absolute points and an end call; maximising and the system menu are checked on a shown
 * window, with waits where the result may arrive later.
 */
#include "platform/framehost.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestFrameHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framelessWithAMinimum();
    void ownDrag_data();
    void ownDrag();
    void maximiseAndRestore();
    void resizeKeepingTheCentre_data();
    void resizeKeepingTheCentre();
    void systemMenuOffersWhatTheStateAllows();
};

// No call follows the constructor: the frameless flag and the least size must come from it alone.
void TestFrameHost::framelessWithAMinimum()
{
    QWidget window;
    FrameHost host(&window);
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isWindow());
    QCOMPARE(window.minimumSize(), QSize(300, 50));
}

// Without a window manager that moves and sizes windows (the offscreen platform has none) the
// host drags the window itself.
void TestFrameHost::ownDrag_data()
{
    // Kept as an int so that 0, no edge at all, can stand for a move. Every row starts from the
    // rectangle (100, 100, 500, 400).
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("move") << 0 << QPoint(30, -20) << QRect(130, 80, 500, 400);
    // Only the width follows a drag of the right edge, 500 - 100 = 400; the 7 pixels downwards are
    // ignored.
    QTest::newRow("right edge narrower") << int(Qt::RightEdge) << QPoint(-100, 7)
                                         << QRect(100, 100, 400, 400);
    // 500 - 400 = 100 lies below the least width, so the drag stops at 300.
    QTest::newRow("right edge stops at the minimum") << int(Qt::RightEdge) << QPoint(-400, 0)
                                                     << QRect(100, 100, 300, 400);
    QTest::newRow("left edge wider") << int(Qt::LeftEdge) << QPoint(-50, 0)
                                     << QRect(50, 100, 550, 400);
    // The opposite corner stays put: x and y grow by 20 and 30 while width and height shrink by
    // the same, to 480 and 370.
    QTest::newRow("top left corner") << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(20, 30)
                                     << QRect(120, 130, 480, 370);
    QTest::newRow("bottom stops at the minimum") << int(Qt::BottomEdge) << QPoint(0, -390)
                                                 << QRect(100, 100, 500, 50);
}

void TestFrameHost::ownDrag()
{
    QFETCH(int, edges);
    QFETCH(QPoint, shift);
    QWidget window;
    FrameHost host(&window);
    window.setGeometry(100, 100, 500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint press(300, 300);
    if (edges == 0)
        host.startMove(press);
    else
        host.startResize(Qt::Edges(edges), press);
    // dragTo() takes the pointer's position, not a distance, so the shift is added to the point of
    // the press. It returns true only while a drag is under way, which the call after endDrag()
    // confirms.
    QVERIFY(host.dragTo(press + shift));
    QTEST(window.geometry(), "expected");
    host.endDrag();
    QVERIFY(!host.dragTo(press));
}

void TestFrameHost::maximiseAndRestore()
{
    QWidget window;
    FrameHost host(&window);
    window.setGeometry(60, 70, 400, 300);
    host.show(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    host.toggleMaximized();
    QVERIFY(host.isMaximized());
    QTRY_COMPARE(window.geometry(), host.workArea());
    // The size from before is kept while the window is maximised, as the second toggle has to
    // return to it.
    QCOMPARE(host.normalGeometry(), QRect(60, 70, 400, 300));
    // No drag of a maximised window without a window manager to take it out of that state.
    host.startMove(QPoint(100, 10));
    QVERIFY(!host.dragTo(QPoint(200, 10)));
    host.toggleMaximized();
    QVERIFY(!host.isMaximized());
    QTRY_COMPARE(window.geometry(), QRect(60, 70, 400, 300));
}

void TestFrameHost::resizeKeepingTheCentre_data()
{
    QTest::addColumn<bool>("keepCentre");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("left edge stays") << false << QRect(100, 50, 600, 300);
    // The centre is at 100 + 500 / 2 = 350, and a width of 600 around it starts at 350 - 300 = 50.
    // The top edge stays at 50 in both rows, though the height changes.
    QTest::newRow("centre stays") << true << QRect(50, 50, 600, 300);
}

void TestFrameHost::resizeKeepingTheCentre()
{
    QFETCH(bool, keepCentre);
    QWidget window;
    FrameHost host(&window);
    window.setGeometry(100, 50, 500, 400);
    host.resize(600, 300, keepCentre);
    QTEST(window.geometry(), "expected");
}

void TestFrameHost::systemMenuOffersWhatTheStateAllows()
{
    QWidget window;
    FrameHost host(&window);
    window.setGeometry(60, 70, 400, 300);
    host.show(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy chosen(&host, &FrameHost::commandChosen);
    host.showSystemMenu(QPoint(80, 80));
    QMenu *menu = host.systemMenu();
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
            entries.append(action);
        }
    }
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    // Entries are listed even when they cannot be used: in a normal window Restore is disabled and
    // Maximize enabled.
    QCOMPARE(texts, (QStringList { "Restore", "Minimize", "Maximize", "Close" }));
    QVERIFY(!entries.at(0)->isEnabled());
    QVERIFY(entries.at(2)->isEnabled());
    // Triggering the action directly tests the link from entry to command without depending on
    // where the menu is drawn.
    entries.at(3)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<FrameHost::Command>(), FrameHost::Command::Close);
    menu->hide();
}

QTEST_MAIN(TestFrameHost)
#include "tst_platform_framehost.moc"
