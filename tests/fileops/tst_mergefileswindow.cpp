/*
 * Builds a merge window under one theme, hands it settings with another, and compares its palette,
 * stored theme name and status text colour with themes loaded separately for the comparison.
 */
#include "fileops/mergefileswindow.h"
#include "support/toolwindowfixtures.h"

#include <QLabel>
#include <QtTest>

// The merge window takes the settings it is handed and the colours of their theme.
class TestMergeFilesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsColourTheWindow();
};

void TestMergeFilesWindow::settingsColourTheWindow()
{
    MergeFilesWindow window(settingsWithTheme(QStringLiteral("Light")), QString(), {}, {}, {},
                            {});
    Theme light;
    light.setTheme(QStringLiteral("Light"));
    QCOMPARE(window.palette().color(QPalette::Window), light.background1Color());

    window.setSettings(settingsWithTheme(QStringLiteral("Nightfall Blue")));
    Theme theme;
    theme.setTheme(QStringLiteral("Nightfall Blue"));
    QCOMPARE(window.windowSettings().theme().currentThemeName(), QStringLiteral("Nightfall Blue"));
    QCOMPARE(window.palette().color(QPalette::Window), theme.background1Color());
    window.setStatusText(QStringLiteral("Merging"));
    // The search takes the first QLabel it meets among the window's children, so a label placed
    // ahead of the status label would be tested in its stead.
    const QLabel *status = window.findChild<QLabel *>();
    QVERIFY(status);
    QCOMPARE(status->palette().color(QPalette::WindowText), theme.staticTextColor());
}

QTEST_MAIN(TestMergeFilesWindow)
#include "tst_mergefileswindow.moc"
