/*
 * Calls the command methods of a main window inside the running application and checks what came
 * of each: a new window, an About widget, a recorded desktop call or a changed setting. The hooks
 * that init installs before each test gather desktop calls and message box requests for the test
 * to read, and cleanup takes them out again. The tests share one application and do not close the
 * windows they open, so they compare with counts and values read at their own start.
 */
#include "app/aboutwidget.h"
#include "app/application.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformdesktop.h"
#include "support/applicationtestmain.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QtTest>

// What the application does when a window's commands ask it: a new window with the files, the
// About window, the desktop's file manager and command prompt, and a setting every window
// shares.
class TestAppWindowRequests : public QObject
{
    Q_OBJECT

public:
    explicit TestAppWindowRequests(QTemporaryDir &dir)
        : dir(dir)
    { }

private Q_SLOTS:
    void init();
    void cleanup();
    void newWindowOpensTheFiles();
    void aboutOpensTheAboutWindow();
    void desktopRequests_data();
    void desktopRequests();
    void sharedToggleReachesEveryWindow();

private:
    Application *app() const { return static_cast<Application *>(qApp); }

    // Only a reference: the directory belongs to whoever constructs the test object and must
    // outlive it.
    QTemporaryDir &dir;
    QString file;
    QList<PlatformDesktop::Call> calls;
};

void TestAppWindowRequests::init()
{
    file = writeFileIn(dir, QStringLiteral("asked.csv"), "a,b\n1,2\n");
    calls.clear();
    MsgBox::enableTestSeam({});
    // The hook captures this, so it must not stay installed beyond the object's life; cleanup
    // clears it after each test, failed ones included.
    PlatformDesktop::setTestHook([this](const PlatformDesktop::Call &call) {
        calls.append(call);
        return true;
    });
}

void TestAppWindowRequests::cleanup()
{
    PlatformDesktop::setTestHook({});
    MsgBox::disableTestSeam();
}

void TestAppWindowRequests::newWindowOpensTheFiles()
{
    MainWindow *asking = app()->currentWindow();
    QVERIFY(asking);
    const qsizetype before = app()->windows().size();
    QVERIFY(asking->commandNewWindow({ file }));
    QCOMPARE(app()->windows().size(), before + 1);
    // Relies on a new window being added at the end of the list.
    MainWindow *opened = app()->windows().constLast();
    QVERIFY(opened != asking);
    // Polls, because the table may appear only after the command has returned.
    QTRY_VERIFY(opened->findTableViewByFilePath(file));
    QVERIFY(!asking->findTableViewByFilePath(file));
}

void TestAppWindowRequests::aboutOpensTheAboutWindow()
{
    MainWindow *window = app()->currentWindow();
    QVERIFY(window);
    QVERIFY(window->commandAbout());
    // A QPointer turns null when its widget is destroyed, which is how the last check sees that
    // closing also deleted the window.
    QPointer<AboutWidget> about;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<AboutWidget *>(widget))
            about = candidate;
    }
    QVERIFY(about);
    QVERIFY(about->isVisible());
    about->close();
    QTRY_VERIFY(!about);
}

void TestAppWindowRequests::desktopRequests_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::newRow("reveal the file") << false;
    QTest::newRow("command prompt in its folder") << true;
}

void TestAppWindowRequests::desktopRequests()
{
    QFETCH(bool, terminal);
    MainWindow *window = app()->currentWindow();
    QVERIFY(window);
    QVERIFY(terminal ? window->commandOpenExternalTerminalToFilesDirectory(file)
                     : window->commandShowRevealFileInFileSystem(file));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].operation, terminal ? PlatformDesktop::Operation::OpenTerminal
                                          : PlatformDesktop::Operation::SelectFile);
    // The terminal is asked for the folder, not the file: for asked.csv the argument is the
    // directory that holds it.
    QCOMPARE(calls[0].argument, terminal ? QDir(dir.path()).absolutePath()
                                         : QFileInfo(file).absoluteFilePath());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestAppWindowRequests::sharedToggleReachesEveryWindow()
{
    MainWindow *first = app()->currentWindow();
    QVERIFY(first);
    MainWindow *second = app()->createMainWindow(QStringList(), true, nullptr);
    QVERIFY(second && second != first);
    // The expected value is the opposite of whatever is set now, so the test holds from either
    // starting value.
    const bool before = app()->applicationSettings().boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING);
    QVERIFY(first->commandTogglePreserveEditorStateBetweenSessions());
    QCOMPARE(app()->applicationSettings().boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING),
             !before);
    for (MainWindow *window : { first, second })
        QCOMPARE(window->windowSettings().boolValue(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING),
                 !before);
}

ZBRX_APPLICATION_TEST_MAIN(TestAppWindowRequests)
#include "tst_app_windowrequests.moc"
