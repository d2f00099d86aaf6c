/*
 * Drives a real merge window and checks its first appearance, its theme and highlight colours, the
 * place of its launcher and a close during a merge. The tests share no state: each makes its own
 * window, through a MergeWindowFixture or, in the theme test, directly from settings. The window
 * deletes itself when it is closed, so a reference to it must not be used after an accepted close.
 */
#include "fileops/highlightdelegate.h"
#include "fileops/mergewindowfixture.h"
#include "launcher/launcher.h"
#include "support/toolwindowfixtures.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The merge window as a whole: what a fresh one shows, its colours, the launcher's place and
// closing while a merge runs.
class TestMergeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshWindow();
    void settingsColourTheWindow();
    void sameHighlightColourAnnouncedOnce();
    void launcherFollowsTheWidth_data();
    void launcherFollowsTheWidth();
    void closeDuringMergeCancelsIt();
};

void TestMergeWindow::freshWindow()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Merge Files - Zelbrix"));
    QCOMPARE(window.statusText(), QStringLiteral("Add at least two files to preview the merge."));
    QVERIFY(fixture.button(QStringLiteral("Merge")));
    QVERIFY(!fixture.button(QStringLiteral("Merge"))->isEnabled());
    QVERIFY(fixture.button(QStringLiteral("Cancel"))->isEnabled());
    QStringList titles;
    // A label without the sectionTitle property gives an invalid variant, which converts to false,
    // so ordinary labels are skipped.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->property("sectionTitle").toBool())
            titles.append(label->text());
    }
    QCOMPARE(titles, QStringList({ QStringLiteral("Files to Merge"), QStringLiteral("Merge Options"),
                                   QStringLiteral("Output Preview") }));
    QVERIFY(window.acceptDrops());
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
}

void TestMergeWindow::settingsColourTheWindow()
{
    // No fixture owns this window, and a failed check returns early, so the guard below deletes
    // it. The QPointer turns null if the window is already gone, and deleting null does nothing.
    QPointer<MergeFilesWindow> window = new MergeFilesWindow(
        settingsWithTheme(QStringLiteral("Light")), QString(), {}, {}, {}, {});
    const auto cleanup = qScopeGuard([&] { delete window.data(); });
    Theme light;
    light.setTheme(QStringLiteral("Light"));
    QCOMPARE(window->palette().color(QPalette::Window), light.background1Color());

    // Starting from Light shows that a live window changes its colours, not only a newly built
    // one.
    window->setSettings(settingsWithTheme(QStringLiteral("Nightfall Blue")));
    Theme theme;
    theme.setTheme(QStringLiteral("Nightfall Blue"));
    QCOMPARE(window->windowSettings().theme().currentThemeName(),
             QStringLiteral("Nightfall Blue"));
    QCOMPARE(window->palette().color(QPalette::Window), theme.background1Color());
    // The status label is found by its text, so a text is set first that should stand out among
    // the labels.
    window->setStatusText(QStringLiteral("Merging"));
    QLabel *status = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Merging"))
            status = label;
    }
    QVERIFY(status);
    QCOMPARE(status->palette().color(QPalette::WindowText), theme.staticTextColor());
}

void TestMergeWindow::sameHighlightColourAnnouncedOnce()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    QSignalSpy changed(&window, &MergeFilesWindow::relatedHighlightColorChangedSignal);
    window.setRelatedHighlightColor(QColor(10, 20, 30));
    window.setRelatedHighlightColor(QColor(10, 20, 30));
    // The first call changes the colour and is announced; the second sets the same colour and must
    // stay silent.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.relatedHighlightColor(), QColor(10, 20, 30));
    const QList<HighlightDelegate *> delegates = window.findChildren<HighlightDelegate *>();
    // Without any delegate the loop below would pass and check nothing.
    QVERIFY(!delegates.isEmpty());
    for (const HighlightDelegate *delegate : delegates)
        QCOMPARE(delegate->color(), QColor(10, 20, 30));
}

void TestMergeWindow::launcherFollowsTheWidth_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("launcherWidth");
    QTest::addColumn<int>("x");

    // The launcher takes seven tenths of the window's width, held between 420 and 750, and is
    // centred. At 2000, 1400 is cut to 750 and x is (2000 - 750) / 2 = 625. At 500, 350 is raised
    // to 420 and x is 40.
    QTest::newRow("wide: at most 750") << 2000 << 750 << 625;
    QTest::newRow("narrow: at least 420") << 500 << 420 << 40;
    QTest::newRow("in between: seven tenths") << 1000 << 700 << 150;
}

void TestMergeWindow::launcherFollowsTheWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(int, launcherWidth);
    QFETCH(int, x);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.onAddSourcesFromLauncher();
    Launcher *launcher = window.openLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Add Files to Merge"));
    // Taken before the resize, because the height must stay the same while the width and x follow
    // the window.
    const int height = launcher->height();
    window.resize(windowWidth, 860);
    // The launcher may follow only once events are handled, so its width is polled before the
    // whole geometry is compared.
    QTRY_COMPARE(launcher->width(), launcherWidth);
    QCOMPARE(launcher->geometry(), QRect(x, 40, launcherWidth, height));
}

void TestMergeWindow::closeDuringMergeCancelsIt()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv")),
                        fixture.write(QStringLiteral("b.csv")) });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // These start as the opposite of what is expected, so a callback that never ran fails the
    // checks.
    bool closed = true;
    bool visibleAfterClose = false;
    QString statusAfterClose;
    // The callback only records. A failed QVERIFY inside it would leave just the lambda, and the
    // test would go on.
    fixture.runHeld([&] {
        closed = window.close();
        visibleAfterClose = window.isVisible();
        statusAfterClose = window.statusText();
    });
    QVERIFY(!closed);
    QVERIFY(visibleAfterClose);
    // Closing during the merge is refused and starts a cancel instead. The final status text is
    // there once runHeld has returned.
    QCOMPARE(statusAfterClose, QStringLiteral("Cancelling merge..."));
    QCOMPARE(window.statusText(), QStringLiteral("Merge canceled."));
    QVERIFY(!window.isMergeRunning());
    QVERIFY(fixture.button(QStringLiteral("Merge"))->isEnabled());

    // With no merge running the close is accepted. The deletion goes through the event loop, hence
    // the polling, and the window reference dangles from then on.
    QVERIFY(window.close());
    QTRY_VERIFY(fixture.window.isNull());
}

QTEST_MAIN(TestMergeWindow)
#include "tst_merge_window.moc"
