#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"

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
        // One panel at a time: a second one replaces the first, which goes back to its caller
        // undeleted.
        auto *other = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(other));
        QCOMPARE(other->parentWidget(), &window);
        QCOMPARE(panel->parentWidget(), nullptr);
        QCOMPARE(window.layout()->indexOf(panel), -1);
        std::unique_ptr<ConsolePanelWidget> first(panel);
        std::unique_ptr<ConsolePanelWidget> taken(window.takeConsolePanel());
        QCOMPARE(taken.get(), other);
        QCOMPARE(taken->parentWidget(), nullptr);
        QCOMPARE(window.consolePanel(), nullptr);
        QCOMPARE(window.layout()->indexOf(other), -1);
    }

    void aPanelDeletedWhileHostedIsNotHandedBack()
    {
        ConsoleWindow window;
        auto *panel = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(panel));
        delete panel;
        QCOMPARE(window.takeConsolePanel(), nullptr);
        auto *next = new ConsolePanelWidget;
        QVERIFY(window.setConsolePanel(next));
        QCOMPARE(window.consolePanel(), next);
    }

    void closingAsksOnce()
    {
        ConsoleWindow window;
        QCOMPARE(window.size(), QSize(960, 420));
        QSignalSpy requests(&window, &PanelHostWindow::closeRequested);
        window.show();
        // The main window decides what closing means; the window itself stays open.
        QVERIFY(!window.close());
        QCOMPARE(requests.count(), 1);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestPanesPanelWindows)
#include "tst_panes_panelwindows.moc"
