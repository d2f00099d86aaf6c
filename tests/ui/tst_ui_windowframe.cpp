/*
 * Drives the frameless main window wrapper the way a user would: double clicks, right clicks,
 * Alt+Space, the caption buttons and closing. Tests of the title bar use the application's real
 * inner window, while those of closing, removal and panel widths use a scripted one that counts
 * the frame's calls. A test shows the frame and waits until it is exposed before it maps positions
 * or sends input, since both need a finished layout. Effects that may arrive through the event
 * loop are polled with the QTRY macros.
 */
#include "platform/framehost.h"
#include "support/framedmainwindow.h"
#include "support/preferenceroot.h"
#include "ui/framedwindowinterface.h"
#include "ui/framegeometry.h"
#include "ui/mainwindowwrapper.h"
#include "ui/titlebarbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window whose close answer the test gives and which counts what the frame asks of it.
class ScriptedWindow : public QWidget, public FramedWindowInterface
{
    Q_OBJECT

public:
    QWidget *framedWidget() override { return this; }
    // Counts the question before answering, so refused attempts are counted too.
    bool closeFramedWindow() override
    {
        ++closeQuestions;
        return allowClose;
    }
    void releaseWatchers() override { ++watcherReleases; }
    void restoreSidePanelWidths() override { ++panelRestores; }

    // The frame's notices have empty bodies here. Q_INVOKABLE makes them callable by name through
    // the meta-object, so name and parameter types have to stay as they are.
    Q_INVOKABLE void setMaximized(bool) { }
    Q_INVOKABLE void setWindowActive(bool) { }

    bool allowClose = false;
    int closeQuestions = 0;
    int watcherReleases = 0;
    int panelRestores = 0;

Q_SIGNALS:
    void setWindowTitleSignal(const QString &title);
    void minimizeButtonClickedSignal();
    void maximizeButtonClickedSignal();
    void closeButtonClickedSignal();
};

struct ScriptedFrame
{
    // Declared before frame because members are initialised in this order: the factory below may
    // assign inner while frame is being built, and a later nullptr initialiser would wipe that
    // out.
    ScriptedWindow *inner = nullptr;
    // The factory captures this, so the struct must stay where it was built.
    MainWindowWrapper frame { [this] {
        inner = new ScriptedWindow;
        inner->resize(400, 300);
        return inner;
    } };
};

QPoint centreIn(QWidget *widget, QWidget *frame)
{
    // mapTo needs frame to be an ancestor of widget. The result is also valid for mouse events
    // sent to the frame's window handle, which has the same origin.
    return widget->mapTo(frame, widget->rect().center());
}

// The title bar's parts by the names the window gives them.
template<class Part = QWidget> Part *titlePart(const FramedMainWindow &framed, const char *name)
{
    // Gives null when no child has the name, or when the child is not of the type Part.
    return framed.inner->findChild<Part *>(QString::fromLatin1(name));
}

// A point of the title bar between the menus and the caption buttons, wherever the title
// text happens to lie, in the frame's coordinates.
QPoint emptyCaptionPoint(const FramedMainWindow &framed)
{
    QWidget *menus = titlePart(framed, "menu_bar_container");
    QWidget *minimise = titlePart(framed, "minimize_button");
    // The point just right of the menus, in the frame's coordinates. With the menus ending at 300
    // and the buttons starting at 860, the result is x 580.
    const int menusRight = menus->mapTo(&framed.frame, QPoint(menus->width(), 0)).x();
    const int buttonsLeft = minimise->mapTo(&framed.frame, QPoint(0, 0)).x();
    return QPoint((menusRight + buttonsLeft) / 2, 16);
}

} // namespace

class TestWindowFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so preferences start afresh every time. The frames
    // are local to the test methods and are gone before cleanup() drops the root.
    void init() { root.emplace(); }
    void cleanup() { root.reset(); }
    void captionPoints_data();
    void captionPoints();
    void doubleClickOnEmptyCaptionTogglesMaximise();
    void doubleClickElsewhereKeepsTheState_data();
    void doubleClickElsewhereKeepsTheState();
    void doubleClickOnIconCloses();
    void resizeBandsFollowTheState();
    void refusedThenAcceptedClose();
    void hideForRemovalReleasesWatchers();
    void altSpaceOpensSystemMenuOnce();
    void rightClickInTitleBarOpensSystemMenu();
    void captionButtonHoverFollowsPointer();
    void sidePanelWidthsRestoredOnce();

private:
    // Optional, so that init() and cleanup() decide its lifetime and not the test object's.
    std::optional<PreferenceRoot> root;
};

void TestWindowFrame::captionPoints_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("caption");
    // "spacer" is not an object name: captionPoints() takes the title bar's fourth spacer for it.
    // The other entries are looked up by name.
    QTest::newRow("empty title bar") << "spacer" << true;
    QTest::newRow("title text") << "title_label" << true;
    QTest::newRow("icon") << "title_icon_label" << false;
    QTest::newRow("menu bar") << "menu_bar_container" << false;
    QTest::newRow("minimise button") << "minimize_button" << false;
    QTest::newRow("close button") << "close_button" << false;
}

void TestWindowFrame::captionPoints()
{
    QFETCH(QString, part);
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    // value(3) gives null when there are fewer than four spacers, which the check below turns into
    // a failure.
    QWidget *widget = part == QLatin1String("spacer") ? framed.inner->titleBarSpacers().value(3)
                                                      : framed.inner->findChild<QWidget *>(part);
    QVERIFY(widget);
    const QPoint at = centreIn(widget, &framed.frame);
    // All parts lie in the title bar, including those that are no caption; the two questions are
    // separate.
    QVERIFY(framed.frame.isInTitleBar(at));
    QTEST(framed.frame.isCaptionPoint(at), "caption");
    QVERIFY(!framed.frame.isInTitleBar(QPoint(500, 200)));
}

void TestWindowFrame::doubleClickOnEmptyCaptionTogglesMaximise()
{
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    // The event goes to the window and not to a widget, so Qt finds the receiver from the
    // position, as with real input.
    QTest::mouseDClick(framed.frame.windowHandle(), Qt::LeftButton, {},
                       emptyCaptionPoint(framed));
    QTRY_VERIFY(framed.frame.isMaximized());
    QVERIFY(titlePart<TitleBarButton>(framed, "maximize_button")->isChecked());
    // A maximised frame has no margin. The normal one keeps 3 pixels free on the right, checked
    // again after the second double click.
    QCOMPARE(framed.frame.layout()->contentsMargins(), QMargins());
    // The point is worked out again, because maximising has moved the caption buttons.
    QTest::mouseDClick(framed.frame.windowHandle(), Qt::LeftButton, {},
                       emptyCaptionPoint(framed));
    QTRY_VERIFY(!framed.frame.isMaximized());
    QVERIFY(!titlePart<TitleBarButton>(framed, "maximize_button")->isChecked());
    QCOMPARE(framed.frame.layout()->contentsMargins(), QMargins(0, 0, 3, 0));
}

void TestWindowFrame::doubleClickElsewhereKeepsTheState_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("menu bar") << "menu_bar_container";
    // "body" is no object name either; it stands for the fixed point (500, 300), well below the
    // title bar.
    QTest::newRow("table area") << "body";
}

void TestWindowFrame::doubleClickElsewhereKeepsTheState()
{
    QFETCH(QString, part);
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    QSignalSpy closed(&framed.frame, &MainWindowWrapper::mainWindowClosedSignal);
    const QPoint at = part == QLatin1String("body")
        ? QPoint(500, 300)
        : centreIn(framed.inner->findChild<QWidget *>(part), &framed.frame);
    QTest::mouseDClick(framed.frame.windowHandle(), Qt::LeftButton, {}, at);
    // Nothing is expected to happen, so there is no condition to poll. Handling the pending events
    // gives a wrong maximise or close the chance to show up.
    QTest::qWait(0);
    QVERIFY(!framed.frame.isMaximized());
    QCOMPARE(closed.count(), 0);
}

void TestWindowFrame::doubleClickOnIconCloses()
{
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    QSignalSpy closed(&framed.frame, &MainWindowWrapper::mainWindowClosedSignal);
    QTest::mouseDClick(framed.frame.windowHandle(), Qt::LeftButton, {},
                       centreIn(titlePart(framed, "title_icon_label"), &framed.frame));
    // Exactly one signal: the frame must not report the same close twice.
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!framed.frame.isVisible());
    QVERIFY(!framed.frame.isMaximized());
}

void TestWindowFrame::resizeBandsFollowTheState()
{
    FramedMainWindow framed;
    framed.frame.setGeometry(50, 40, 800, 500);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    const QRect rect = framed.frame.windowRect();
    // The last column is x + width - 1, and the middle height keeps the point away from the corner
    // bands.
    const QPoint rightEdge(rect.x() + rect.width() - 1, rect.center().y());
    QCOMPARE(framed.frame.hitTest(rightEdge), int(FrameGeometry::RightEdge));
    QCOMPARE(framed.frame.hitTest(QPoint(rect.x(), rect.center().y())),
             int(FrameGeometry::LeftEdge));
    // hitTest takes screen coordinates, so the frame's own point is mapped first.
    QCOMPARE(framed.frame.hitTest(framed.frame.mapToGlobal(emptyCaptionPoint(framed))),
             int(FrameGeometry::Caption));
    framed.frame.onMaximizeButtonClicked();
    QTRY_VERIFY(framed.frame.isMaximized());
    // Read again, because the rectangle from before maximising no longer applies.
    const QRect maximised = framed.frame.windowRect();
    QCOMPARE(framed.frame.hitTest(QPoint(maximised.x(), maximised.center().y())),
             int(FrameGeometry::Client));
    // The top-left corner lies on the title bar's first spacer: caption, not a corner band.
    QCOMPARE(framed.frame.hitTest(maximised.topLeft()), int(FrameGeometry::Caption));
}

void TestWindowFrame::refusedThenAcceptedClose()
{
    ScriptedFrame scripted;
    scripted.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&scripted.frame));
    QSignalSpy closed(&scripted.frame, &MainWindowWrapper::mainWindowClosedSignal);
    // Set by hand to show that a refused close leaves the attribute alone. The inner window is
    // still read at the end of the test, so it has to outlive the accepted close as well.
    scripted.inner->setAttribute(Qt::WA_DeleteOnClose, true);
    QVERIFY(!scripted.frame.requestClose());
    QVERIFY(scripted.frame.isVisible());
    QVERIFY(scripted.inner->testAttribute(Qt::WA_DeleteOnClose));
    // Qt's own close() has to ask the inner window just as requestClose() does; the two refusals
    // make two questions.
    QVERIFY(!scripted.frame.close());
    QCOMPARE(scripted.inner->closeQuestions, 2);
    QCOMPARE(closed.count(), 0);

    scripted.inner->allowClose = true;
    scripted.frame.onCloseButtonClicked();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!scripted.frame.isVisible());
    // Later requests succeed without asking again or telling the application twice.
    QVERIFY(scripted.frame.requestClose());
    QVERIFY(scripted.frame.close());
    // Two refusals and one acceptance make three; the two requests after the acceptance add none.
    QCOMPARE(scripted.inner->closeQuestions, 3);
    QCOMPARE(closed.count(), 1);
}

void TestWindowFrame::hideForRemovalReleasesWatchers()
{
    ScriptedFrame scripted;
    scripted.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&scripted.frame));
    scripted.frame.hideForRemoval();
    // The watchers are released once, as part of hiding the frame and without a close.
    QCOMPARE(scripted.inner->watcherReleases, 1);
    QVERIFY(!scripted.frame.isVisible());
}

void TestWindowFrame::altSpaceOpensSystemMenuOnce()
{
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    QMenu *menu = framed.frame.frameHost()->systemMenu();
    QVERIFY(menu);
    // Created before the key press so that it counts the first opening. The count also catches an
    // opening that isVisible() would miss because the menu was hidden again.
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    QWidget *target = framed.inner;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &press);
    QTRY_VERIFY(menu->isVisible());
    // Hidden first, so that a menu visible after the repeated press could only have been opened by
    // it.
    menu->hide();
    // A held key repeats the press; the menu does not open again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(target, &repeat);
    QCOMPARE(shown.count(), 1);
    QVERIFY(!menu->isVisible());
    // Space alone, or with Ctrl as well, is the window's own.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &plain);
    // Alt is held here as well, so looking for Alt among the modifiers is not enough: with Ctrl
    // added the menu must stay closed.
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier | Qt::ControlModifier);
    QApplication::sendEvent(target, &control);
    QCOMPARE(shown.count(), 1);
}

void TestWindowFrame::rightClickInTitleBarOpensSystemMenu()
{
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    QMenu *menu = framed.frame.frameHost()->systemMenu();
    QSignalSpy chosen(framed.frame.frameHost(), &FrameHost::commandChosen);
    QTest::mouseClick(framed.frame.windowHandle(), Qt::RightButton, {},
                      centreIn(framed.inner->titleBarSpacers().value(3), &framed.frame));
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    // Actions are addressed by position, so reordering the menu breaks this test. The first is
    // disabled while the window is in its normal state, and the third maximises it.
    QVERIFY(!actions.at(0)->isEnabled());
    QVERIFY(actions.at(2)->isEnabled());
    // Triggering the action from code does not close the menu, which is why it is hidden at the
    // end.
    actions.at(2)->trigger();
    QCOMPARE(chosen.count(), 1);
    QTRY_VERIFY(framed.frame.isMaximized());
    menu->hide();
}

void TestWindowFrame::captionButtonHoverFollowsPointer()
{
    FramedMainWindow framed;
    framed.frame.resize(1000, 600);
    framed.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&framed.frame));
    auto *minimise = titlePart<TitleBarButton>(framed, "minimize_button");
    auto *maximise = titlePart<TitleBarButton>(framed, "maximize_button");
    auto *close = titlePart<TitleBarButton>(framed, "close_button");
    // Takes a screen position and updates all three buttons, so entering one also clears the
    // others.
    framed.frame.updateCaptionButtonHover(close->mapToGlobal(close->rect().center()));
    QVERIFY(close->hovered);
    QVERIFY(!minimise->hovered);
    QVERIFY(!maximise->hovered);
    // Above the button's top edge still counts, as on a maximised window's top screen row.
    framed.frame.updateCaptionButtonHover(minimise->mapToGlobal(QPoint(2, -1)));
    QVERIFY(minimise->hovered);
    QVERIFY(!close->hovered);
    // A point away from the buttons clears the last hover.
    framed.frame.updateCaptionButtonHover(framed.frame.mapToGlobal(QPoint(500, 300)));
    QVERIFY(!minimise->hovered);
}

void TestWindowFrame::sidePanelWidthsRestoredOnce()
{
    ScriptedFrame scripted;
    scripted.frame.showWindow(false);
    QVERIFY(QTest::qWaitForWindowExposed(&scripted.frame));
    // Polled, because the restore may come after the window is exposed.
    QTRY_COMPARE(scripted.inner->panelRestores, 1);
    scripted.frame.resize(700, 500);
    scripted.frame.onMaximizeButtonClicked();
    QTRY_VERIFY(scripted.frame.isMaximized());
    // Lets pending events run, so that a second restore caused by the resize or by maximising
    // would be counted.
    QTest::qWait(0);
    QCOMPARE(scripted.inner->panelRestores, 1);
}

QTEST_MAIN(TestWindowFrame)
#include "tst_ui_windowframe.moc"
