/*
 * Drives real main windows through the hosting of a launcher: PaneView::setLauncher takes the
 * widget over, the window's context word gains its launcher bit and the prompt gets the focus, and
 * closing reverses this. The placement rows need no window and check the geometry as plain
 * numbers. The other tests build a window with makeShownWindow, give a pane launchers from
 * makeLauncher and, where a launcher's end matters, watch it through a QPointer. A scripted answer
 * has to be supplied before setLauncher and arrives as launcherResponseSignal on a later turn of
 * the event loop, so such results are polled with QTRY macros.
 */
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/launcherlayout.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// How a pane hosts the launcher and the breadcrumbs of a prompt, and how a running script
// answers it.
class TestMainWindowLauncherHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void hostedLauncherIsPlacedAndFocused();
    void nextLauncherKeepsTheBreadcrumbs();
    void goingBackToTheFirstOfThree();
    void scriptedAnswerOnTheNextTurn();
    void unmatchedScriptedAnswerIsGivenAsWritten();
    void closingAnInactivePanesLauncherFocusesTheActiveTable();

private:
    // Gives null when the window does not become active in time, so callers have to check the
    // pointer before using it.
    std::unique_ptr<MainWindow> makeShownWindow();
    // The launcher comes back without a parent; PaneView::setLauncher makes the pane its parent.
    static Launcher *makeLauncher(const QString &question);
    // The window as while a script command runs with that answer supplied.
    static void supplyAnswer(MainWindow &window, const QString &title, const QString &text);
    // Filled before and emptied after each test function. The windows are locals of those
    // functions, so they are gone before the root is.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowLauncherHost::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowLauncherHost::cleanup()
{
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowLauncherHost::makeShownWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. With delete-on-close left on, closing would delete it a
    // first time and the pointer a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1100, 700);
    window->show();
    window->activateWindow();
    // A widget reports hasFocus() only in the active window, so the focus checks in the tests
    // would fail without this wait.
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

Launcher *TestMainWindowLauncherHost::makeLauncher(const QString &question)
{
    auto *launcher = new Launcher(Settings());
    launcher->setPromptText(question);
    // Each choice has a shown name and a value, and the two differ on purpose of the checks:
    // choosing "Tab" has to respond with the tab character, not with the word.
    launcher->setOptions({ { QStringLiteral("Comma"), {}, QStringLiteral(",") },
                           { QStringLiteral("Tab"), {}, QStringLiteral("\t") } });
    return launcher;
}

void TestMainWindowLauncherHost::supplyAnswer(MainWindow &window, const QString &title,
                                              const QString &text)
{
    // Both parts are needed to look like a running script: the flag, and an answer filed under the
    // key made from the prompt's title. Answers are appended, so one title can hold several.
    window.scriptCommandRunning = true;
    window.scriptLauncherAnswers[MainWindow::scriptAnswerKey(title)].append(text);
}

void TestMainWindowLauncherHost::placement_data()
{
    // The first six columns are the input of placeLauncher, with splitterY and headerHeight going
    // through launcherStartTop first; the last five are the expected result.
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("paneHeight");
    QTest::addColumn<int>("splitterY");
    QTest::addColumn<int>("headerHeight");
    QTest::addColumn<QList<int>>("breadcrumbs");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("breadcrumbTops");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("room");
    // Four fifths of 450 is 360, below the least width of 400, so the launcher gets 400 and x is
    // (450 - 400) / 2 = 25. The top is 28 + 25 = 53, and 580 - 53 leaves 527 of room.
    QTest::newRow("450 px pane") << 450 << 600 << 28 << 25 << QList<int>() << 580 << 25 << 400
                                 << QList<int>() << 53 << 527;
    // 1200 * 0.8 = 960 is cut to the greatest width of 750, and (1200 - 750) / 2 gives x = 225.
    QTest::newRow("1200 px pane") << 1200 << 600 << 28 << 25 << QList<int>() << 580 << 225
                                  << 750 << QList<int>() << 53 << 527;
    // The least width holds even in a narrower pane: 400 in 300 gives x = -50, the same overhang
    // on both sides.
    QTest::newRow("300 px pane sticks out") << 300 << 600 << 28 << 25 << QList<int>() << 580
                                            << -50 << 400 << QList<int>() << 53 << 527;
    // A breadcrumb takes its height plus a gap of 10: 53 + 40 + 10 = 103, then 153, and the
    // launcher starts at 203.
    QTest::newRow("three breadcrumbs") << 1000 << 600 << 28 << 25 << QList<int> { 40, 40, 40 }
                                       << 580 << 125 << 750 << QList<int> { 53, 103, 153 }
                                       << 203 << 377;
    // A header height of -1 stands for no header. It is not added as a number, which would give
    // 27; the top lies 20 below the splitter value, at 48.
    QTest::newRow("no header") << 1000 << 600 << 28 << -1 << QList<int>() << 580 << 125 << 750
                               << QList<int>() << 48 << 532;
    // A bottom of 900 lies outside a pane 300 high, so its last pixel row, 299, counts instead and
    // 299 - 25 leaves 274.
    QTest::newRow("bottom beyond the pane") << 1000 << 300 << 0 << 25 << QList<int>() << 900
                                            << 125 << 750 << QList<int>() << 25 << 274;
    // Room can be negative: 90 - 153 = -63 is handed back unclamped, so a caller has to expect
    // values below zero.
    QTest::newRow("no room left") << 1000 << 100 << 28 << 25 << QList<int> { 40, 40 } << 90
                                  << 125 << 750 << QList<int> { 53, 103 } << 153 << -63;
}

void TestMainWindowLauncherHost::placement()
{
    QFETCH(int, paneWidth);
    QFETCH(int, paneHeight);
    QFETCH(int, splitterY);
    QFETCH(int, headerHeight);
    QFETCH(QList<int>, breadcrumbs);
    QFETCH(int, bottom);
    const LauncherPlacement placement = placeLauncher(
        paneWidth, paneHeight, launcherStartTop(splitterY, headerHeight), breadcrumbs, bottom);
    QTEST(placement.x, "x");
    QTEST(placement.width, "width");
    QTEST(placement.breadcrumbTops, "breadcrumbTops");
    QTEST(placement.top, "top");
    QTEST(placement.room, "room");
}

void TestMainWindowLauncherHost::hostedLauncherIsPlacedAndFocused()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *pane = window->activePaneView();
    QPointer<Launcher> launcher = makeLauncher(QStringLiteral("Delimiter?"));
    pane->setLauncher(launcher);
    QCOMPARE(pane->hostedLauncher(), launcher.data());
    QCOMPARE(launcher->parentWidget(), pane);
    QVERIFY(window->contextWord() & LAUNCHER_OPEN_CONTEXT);
    QVERIFY(launcher->isVisible());
    // The same rule as in the placement rows, worked out from the real pane width because the
    // window's layout decides that width.
    const int expectedWidth = std::clamp(int(pane->width() * 0.8), 400, 750);
    QCOMPARE(launcher->width(), expectedWidth);
    QCOMPARE(launcher->x(), (pane->width() - expectedWidth) / 2);
    QTRY_VERIFY(launcher->promptEditor()->hasFocus());

    launcher->closeLauncher();
    // The QPointer turns null once the launcher is deleted, which may take a turn of the event
    // loop; the pane and the context bit are checked after that.
    QTRY_VERIFY(!launcher);
    QVERIFY(!pane->hostedLauncher());
    QVERIFY(!(window->contextWord() & LAUNCHER_OPEN_CONTEXT));
    QTRY_VERIFY(window->activeTable()->hasFocus());
}

void TestMainWindowLauncherHost::nextLauncherKeepsTheBreadcrumbs()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *pane = window->activePaneView();
    QPointer<Launcher> first = makeLauncher(QStringLiteral("First?"));
    pane->setLauncher(first);
    pane->addPrevOptionWidget(new PrevOptionWidget(QStringLiteral("First?"), QStringLiteral("Tab")));
    QPointer<Launcher> second = makeLauncher(QStringLiteral("Second?"));
    // The spy has to exist before the second setLauncher, since that call itself makes the first
    // launcher announce its closing.
    QSignalSpy closing(first.data(), &Launcher::launcherAboutToCloseSignal);
    pane->setLauncher(second);
    QCOMPARE(closing.count(), 1);
    QTRY_VERIFY(!first);
    QCOMPARE(pane->hostedLauncher(), second.data());
    QCOMPARE(pane->prevOptionList().size(), 1);
    // Replacing a launcher closes the old one, yet the bit has to stay set because the pane still
    // hosts a prompt.
    QVERIFY(window->contextWord() & LAUNCHER_OPEN_CONTEXT);
    // The breadcrumb stands above the second launcher.
    PrevOptionWidget *crumb = pane->prevOptionList().front();
    QVERIFY(crumb->isVisible());
    QCOMPARE(second->y(), crumb->y() + crumb->height() + 10);
    // Going back from the second launcher returns to the breadcrumb's step.
    QSignalSpy expand(crumb, &PrevOptionWidget::expandThisSignal);
    Q_EMIT second->goBackSignal();
    QCOMPARE(expand.count(), 1);
    QVERIFY(pane->prevOptionList().isEmpty());
}

void TestMainWindowLauncherHost::goingBackToTheFirstOfThree()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *pane = window->activePaneView();
    QList<PrevOptionWidget *> crumbs;
    for (const char *step : { "One?", "Two?", "Three?" }) {
        crumbs << new PrevOptionWidget(QString::fromLatin1(step), QStringLiteral("x"));
        pane->addPrevOptionWidget(crumbs.back());
        // Adding it twice still connects it once.
        pane->addPrevOptionWidget(crumbs.back());
        // Reading the list between two additions must not disturb the crumbs or connect them
        // again; a second connection would show below as two expansions.
        pane->prevOptionList();
    }
    pane->setLauncher(makeLauncher(QStringLiteral("Four?")));
    for (PrevOptionWidget *crumb : crumbs)
        QVERIFY(crumb->isVisible());
    QSignalSpy firstExpands(crumbs[0], &PrevOptionWidget::expandThisSignal);
    QSignalSpy secondExpands(crumbs[1], &PrevOptionWidget::expandThisSignal);
    // Going to the first step drops the two later crumbs as well, but they must not expand, or
    // their prompts would open too.
    Q_EMIT crumbs[0]->goHereSignal();
    QCOMPARE(firstExpands.count(), 1);
    QCOMPARE(secondExpands.count(), 0);
    QVERIFY(pane->prevOptionList().isEmpty());
    // The crumbs are plain pointers read after the list was emptied. An event loop turn added
    // before this loop could leave them dangling if the widgets were deleted in it.
    for (PrevOptionWidget *crumb : crumbs)
        QVERIFY(!crumb->isVisible());
}

void TestMainWindowLauncherHost::scriptedAnswerOnTheNextTurn()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *pane = window->activePaneView();
    supplyAnswer(*window, QStringLiteral("Delimiter?"), QStringLiteral("Tab"));
    QPointer<Launcher> launcher = makeLauncher(QStringLiteral("Delimiter?"));
    QSignalSpy responses(launcher.data(), &Launcher::launcherResponseSignal);
    pane->setLauncher(launcher);
    // The count rises with setLauncher and falls back to 0 once the answered launcher is gone.
    QCOMPARE(window->openScriptLaunchers, 1);
    // Not before the launcher is fully set up, and never laid out.
    QCOMPARE(responses.count(), 0);
    QVERIFY(!launcher->isVisible());
    QTRY_COMPARE(responses.count(), 1);
    QCOMPARE(responses.front().front().toString(), QStringLiteral("\t"));
    QTRY_VERIFY(!launcher);
    QCOMPARE(window->openScriptLaunchers, 0);
    // One more pass through the event loop gives a late cancellation the chance to show before the
    // flag is read.
    QTest::qWait(0);
    QVERIFY(!window->scriptLauncherCancelled);
    // The answer was given once.
    QCOMPARE(window->pluginScriptTakeLauncherAnswer(QStringLiteral("Delimiter?")),
             QStringLiteral("{\"has_answer\":false}"));
}

void TestMainWindowLauncherHost::unmatchedScriptedAnswerIsGivenAsWritten()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *pane = window->activePaneView();
    supplyAnswer(*window, QStringLiteral("Delimiter?"), QStringLiteral("Pipe"));
    QPointer<Launcher> launcher = makeLauncher(QStringLiteral("Delimiter?"));
    QSignalSpy responses(launcher.data(), &Launcher::launcherResponseSignal);
    pane->setLauncher(launcher);
    // A script may answer with a text no choice names (a custom delimiter): it reaches the
    // prompt as written, and the answered launcher does not count as cancelled.
    QTRY_COMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), QStringLiteral("Pipe"));
    QTRY_VERIFY(!launcher);
    QVERIFY(!pane->hostedLauncher());
    QVERIFY(!window->scriptLauncherCancelled);
}

void TestMainWindowLauncherHost::closingAnInactivePanesLauncherFocusesTheActiveTable()
{
    const auto window = makeShownWindow();
    QVERIFY(window);
    PaneView *left = window->activePaneView();
    TableView *activeTable = window->activeTable();
    PaneView *right = window->createPane();
    QVERIFY(window->paneContainer->splitPane(right, left, 3));
    // The new pane needs a table of its own: it is the wrong place the focus could land on, as the
    // last check of this function makes sure it does not.
    QVERIFY(window->addTableToEmptyPane(right, false));
    QPointer<Launcher> launcher = makeLauncher(QStringLiteral("Elsewhere?"));
    right->setLauncher(launcher);
    // Waiting until the prompt has the focus makes the later move to the left table a real change.
    QTRY_VERIFY(launcher->promptEditor()->hasFocus());
    // The user goes back to the left table while the right pane's prompt stays open.
    window->setActivePane(left);
    QCOMPARE(window->activePaneView(), left);
    QCOMPARE(window->activeTable(), activeTable);
    QTRY_VERIFY(activeTable->hasFocus());
    // Called on the window while the left pane is active, it still has to find and close the
    // launcher hosted by the right pane.
    window->closeLauncher();
    QTRY_VERIFY(!launcher);
    QTRY_VERIFY(activeTable->hasFocus());
    QVERIFY(!right->currentTableView()->hasFocus());
}

QTEST_MAIN(TestMainWindowLauncherHost)
#include "tst_mainwindow_launcherhost.moc"
