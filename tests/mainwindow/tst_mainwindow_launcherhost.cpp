/*
 * Runs QtTest over a class that declares no test slots.
 */
#include <QtTest>
class TestMainWindowLauncherHost : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestMainWindowLauncherHost)
#include "tst_mainwindow_launcherhost.moc"
