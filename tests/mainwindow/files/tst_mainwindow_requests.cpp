/*
 * Triggers commands on a MainWindow and records with QSignalSpy what it emits, without a receiver
 * that would open a window, a file manager or a terminal. The path commands run from a table of
 * slot and signal names, so one test body covers them all; the others call the command or trigger
 * its QAction. Each test owns its window on the stack, and init() and cleanup() give each row a
 * new PreferenceRoot and temporary folder. The order of signals matters in the last test, where a
 * changed setting has to be applied before it is announced.
 */
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// What the window asks of the application: a new window, the About window, the system's file
// manager and command prompt, and the settings all windows share.
class TestMainWindowRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pathRequests_data();
    void pathRequests();
    void newWindowCarriesItsFiles_data();
    void newWindowCarriesItsFiles();
    void aboutCarriesTheWindowsSettings();
    void sharedTogglesAreAnnouncedAfterTheyApply_data();
    void sharedTogglesAreAnnouncedAfterTheyApply();

private:
    std::optional<PreferenceRoot> root;
    // Holds the table's file apart from the preference folder. Both are optional so that they can
    // be rebuilt for each row.
    std::optional<QTemporaryDir> dir;
};

void TestMainWindowRequests::init()
{
    root.emplace();
    QVERIFY(root->isValid());
    dir.emplace();
}

void TestMainWindowRequests::cleanup()
{
    MsgBox::disableTestSeam();
    dir.reset();
    root.reset();
}

// "sent" is what the signal must carry and counts only where "result" is true. Of the failing
// rows, those for an untitled table stay silent, while those for a missing or unnamed folder show
// a box.
void TestMainWindowRequests::pathRequests_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    // "@file" stands for the open table's file, "@dir" for its folder, "@missing" for a folder
    // that does not exist; "@active" as the argument asks for the active table.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("boxShown");

    // The slots are given by bare name, as QMetaObject::invokeMethod() wants them, but the signals
    // go through SIGNAL(), because the string form of QSignalSpy needs the full signature with the
    // macro's prefix.
    const QByteArray reveal("commandShowRevealFileInFileSystem");
    const QByteArray revealSignal(SIGNAL(showRevealFileInFileSystemSignal(QString)));
    const QByteArray files("commandOpenExternalTerminalToFilesDirectory");
    const QByteArray folder("commandOpenExternalTerminalToFolder");
    const QByteArray terminalSignal(SIGNAL(openExternalTerminalToFilesDirectorySignal(QString)));
    QTest::newRow("reveal a given file") << reveal << revealSignal << "@file"
                                         << "@file" << true << false;
    QTest::newRow("reveal the active table's file") << reveal << revealSignal << "@active"
                                                    << "@file" << true << false;
    // The path is resolved against the working folder. The file need not exist, since the request
    // is only recorded.
    QTest::newRow("reveal a relative path as absolute")
        << reveal << revealSignal << "sub/x.csv" << QDir::current().absoluteFilePath("sub/x.csv")
        << true << false;
    QTest::newRow("reveal an untitled table") << reveal << revealSignal << "@untitled" << QString()
                                              << false << false;
    QTest::newRow("terminal in a given file's folder") << files << terminalSignal << "@file"
                                                       << "@dir" << true << false;
    QTest::newRow("terminal in the active table's folder") << files << terminalSignal << "@active"
                                                           << "@dir" << true << false;
    QTest::newRow("terminal for an untitled table") << files << terminalSignal << "@untitled"
                                                    << QString() << false << false;
    QTest::newRow("terminal in a folder") << folder << terminalSignal << "@dir"
                                          << "@dir" << true << false;
    QTest::newRow("terminal in a missing folder") << folder << terminalSignal << "@missing"
                                                  << QString() << false << true;
    QTest::newRow("terminal without a folder") << folder << terminalSignal << QString()
                                               << QString() << false << true;
}

void TestMainWindowRequests::pathRequests()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, signal);
    QFETCH(QString, argument);
    QFETCH(QString, sent);
    QFETCH(bool, result);
    QFETCH(bool, boxShown);
    const QString file = writeFileIn(*dir, QStringLiteral("shown.csv"), "a,b\n1,2\n");
    MainWindow window;
    // The window lives on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The "@untitled" rows skip the opening, so the window keeps the table without a path that it
    // starts with.
    if (argument != QLatin1String("@untitled")) {
        QVERIFY(window.openFiles({ file }));
        // The slots without an argument read the active table's path, so loading has to be over
        // before they are called.
        QTRY_VERIFY(window.activeTable() && !window.activeTable()->isBusy());
        QCOMPARE(window.activeTable()->tableModel()->filePath(), file);
    }
    const QString folder = QFileInfo(file).absolutePath();
    // Turns the markers of the data rows into real paths, for the argument as well as for the
    // expected value. These paths are known only once the temporary folder exists, so the rows
    // cannot hold them.
    const auto resolve = [&](const QString &text) {
        if (text == QLatin1String("@file"))
            return file;
        if (text == QLatin1String("@dir"))
            return folder;
        if (text == QLatin1String("@missing"))
            return dir->filePath(QStringLiteral("gone"));
        // "@active" and "@untitled" end here: both pass an empty path, which leaves the choice to
        // the active table. What differs is whether that table has a file.
        if (text.startsWith(u'@'))
            return QString();
        return text;
    };
    MsgBox::enableTestSeam({});
    QSignalSpy requests(&window, signal.constData());
    // Starts as the opposite of what is expected, so a call that did not fill in its return value
    // would fail the comparison.
    bool returned = !result;
    // invokeMethod() itself returns false when no slot has this name and signature, so a renamed
    // slot fails here and not in the later checks.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData(), Q_RETURN_ARG(bool, returned),
                                      Q_ARG(QString, resolve(argument))));
    QCOMPARE(returned, result);
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(!boxes.isEmpty(), boxShown);
    if (boxShown)
        QCOMPARE(boxes.at(0).text, QStringLiteral("The folder doesn't exist."));
    // A refused command must not emit at all, not even with an empty path.
    QCOMPARE(requests.size(), result ? 1 : 0);
    if (result)
        QCOMPARE(requests.at(0).at(0).toString(), resolve(sent));
}

void TestMainWindowRequests::newWindowCarriesItsFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("none") << QStringList();
    QTest::newRow("two") << QStringList { QStringLiteral("/a.csv"), QStringLiteral("/b.tsv") };
}

void TestMainWindowRequests::newWindowCarriesItsFiles()
{
    QFETCH(QStringList, files);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy requests(&window, &MainWindow::addMainWindowSignal);
    // An empty list is a valid request as well: the signal still goes out once and carries no
    // files.
    QVERIFY(window.commandNewWindow(files));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).toStringList(), files);
}

void TestMainWindowRequests::aboutCarriesTheWindowsSettings()
{
    Settings own;
    // Flipped from its default, so a signal carrying default settings in place of the window's own
    // would be noticed.
    own.setBoolValue(SHOW_WHITE_SPACE_SETTING, !own.boolValue(SHOW_WHITE_SPACE_SETTING));
    MainWindow window(own, CommandTable(), ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy requests(&window, &MainWindow::aboutWindowSignal);
    // Reached through the command's own action, as the menu and the shortcut reach it.
    QAction *about = window.commandTable.action(QStringLiteral("About"));
    QVERIFY(about);
    about->trigger();
    QCOMPARE(requests.size(), 1);
    const Settings sent = requests.at(0).at(0).value<Settings>();
    QCOMPARE(sent.boolValue(SHOW_WHITE_SPACE_SETTING), own.boolValue(SHOW_WHITE_SPACE_SETTING));
}

void TestMainWindowRequests::sharedTogglesAreAnnouncedAfterTheyApply_data()
{
    // The setting travels as an int, which QFETCH can handle without a registered type, and is
    // cast back to SettingType in the test.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("setting");
    QTest::newRow("recovery snapshot") << QStringLiteral("Toggle Auto-Save Recovery Snapshot")
                                       << int(AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING);
    QTest::newRow("editor state") << QStringLiteral("Toggle Preserve Editor State Between Sessions")
                                  << int(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING);
}

void TestMainWindowRequests::sharedTogglesAreAnnouncedAfterTheyApply()
{
    QFETCH(QString, command);
    QFETCH(int, setting);
    const auto id = SettingType(setting);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QAction *action = window.commandTable.action(command);
    QVERIFY(action);
    const bool before = window.windowSettings().boolValue(id);
    // What happened, in order: "applied" when the window propagated its settings, "announced"
    // with the value the window held when the others were told.
    QStringList events;
    QList<Setting> announced;
    connect(&window, &MainWindow::editorStateChangedSignal, this,
            [&events] { events << QStringLiteral("applied"); });
    // The value is read from the window while the signal is being delivered, and not from the
    // signal's argument. That shows whether the window had already changed when the others were
    // told.
    connect(&window, &MainWindow::settingUpdatedSignal, this, [&](const Setting &changed) {
        announced << changed;
        events << QStringLiteral("announced %1").arg(window.windowSettings().boolValue(id));
    });
    // Two rounds switch the setting away from its first value and back, so both directions are
    // covered whatever the default is.
    for (int round = 1; round <= 2; ++round) {
        events.clear();
        action->trigger();
        const bool now = round % 2 ? !before : before;
        QCOMPARE(window.windowSettings().boolValue(id), now);
        // "announced" is not cleared between rounds, unlike "events", so its size equals the round
        // number when each trigger announces exactly once.
        QCOMPARE(announced.size(), round);
        QCOMPARE(announced.last().id, id);
        QCOMPARE(announced.last().value.toBool(), now);
        // The window has applied the value before the others hear of it.
        QCOMPARE(events, QStringList({ QStringLiteral("applied"),
                                       QStringLiteral("announced %1").arg(now) }));
    }
}

QTEST_MAIN(TestMainWindowRequests)
#include "tst_mainwindow_requests.moc"
