/*
 * Checks how a ConsoleWindow takes in a panel and gives it up again through setConsolePanel and
 * takeConsolePanel, including a panel that dies while hosted, and that closing the window sends
 * out one request.
 */
#include "panes/consolepanelwidget.h"
#include "panes/consolewindow.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The separate windows that host a docked panel while it is placed on its own.
class TestPanesPanelWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takingThePanelHandsItBack()
    {
        ConsoleWindow window;
        QCOMPARE(window.takeConsolePanel(), nullptr);
        auto *panel = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(panel));
        QCOMPARE(panel->parentWidget(), &window);
        // One panel at a time: a second one is refused and stays with its caller.
        ConsolePanelWidget other;
        QVERIFY(!window.setConsolePanel(&other));
        QCOMPARE(other.parentWidget(), nullptr);
        // The panel comes back without a parent, so the caller must own it from here on; it has
        // left the window's layout as well.
        std::unique_ptr<ConsolePanelWidget> taken(window.takeConsolePanel());
        QCOMPARE(taken.get(), panel);
        QCOMPARE(taken->parentWidget(), nullptr);
        QCOMPARE(window.consolePanel(), nullptr);
        QCOMPARE(window.layout()->indexOf(panel), -1);
    }

    void aPanelDeletedWhileHostedIsNotHandedBack()
    {
        ConsoleWindow window;
        auto *panel = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(panel));
        // The window has to notice this by itself. A stale pointer would be handed back by the
        // next take, or would make the window refuse the next panel.
        delete panel;
        QCOMPARE(window.takeConsolePanel(), nullptr);
        auto *next = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(next));
        QCOMPARE(window.consolePanel(), next);
    }

    void closingAsksOnce()
    {
        ConsoleWindow window;
        QSignalSpy requests(&window, &PanelHostWindow::closeRequested);
        window.show();
        // The close is accepted, not held back for whoever answers the request.
        QVERIFY(window.close());
        QCOMPARE(requests.count(), 1);
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestPanesPanelWindows)
#include "tst_panes_panelwindows.moc"
