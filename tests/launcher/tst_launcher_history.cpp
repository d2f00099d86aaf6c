#include "launcher/launcheroption.h"
#include "launcher/recentlaunchercommands.h"
#include "support/preferenceroot.h"

#include <QFileInfo>
#include <QSettings>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

Command command(const QString &source, const QString &stableId, const QString &name = QString())
{
    Command made;
    made.source = source;
    made.stableId = stableId;
    made.name = name;
    return made;
}

Command core(const QString &stableId)
{
    return command(QStringLiteral("core"), stableId);
}

QStringList storedKeys()
{
    return QSettings(commandHistoryFilePath(), QSettings::IniFormat)
        .value(QStringLiteral("CommandLauncher/recentCommands"))
        .toStringList();
}

} // namespace

class TestLauncherHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void missingFileReadsEmpty();
    void theSameCommandTwiceKeepsOneEntryAtTheFront();
    void theHundredMostRecentStay();
    void keys_data();
    void keys();
    void sourcesKeepTheirOwnEntries();
    void aKeyWithoutIdOrNameIsNotStored();
    void everyCallerSeesTheOthersEntries();
    void unknownEntriesStayInTheFile();

private:
    std::unique_ptr<PreferenceRoot> root;
};

void TestLauncherHistory::init()
{
    root = std::make_unique<PreferenceRoot>();
    QVERIFY(root->isValid());
}

void TestLauncherHistory::cleanup()
{
    // The history file is written on the pool; a write still running must not outlive the
    // folder it writes into.
    QThreadPool::globalInstance()->waitForDone();
    root.reset();
}

void TestLauncherHistory::missingFileReadsEmpty()
{
    QVERIFY(recentLauncherCommands().isEmpty());
    const QString path = commandHistoryFilePath();
    QCOMPARE(path,
             QFileInfo(root->configFile(QStringLiteral("CommandHistory.ini"))).absoluteFilePath());
    QVERIFY(!QFileInfo::exists(path));
}

void TestLauncherHistory::theSameCommandTwiceKeepsOneEntryAtTheFront()
{
    rememberLauncherCommand(core(QStringLiteral("NewFileCommand")));
    rememberLauncherCommand(core(QStringLiteral("UpperCaseCommand")));
    rememberLauncherCommand(core(QStringLiteral("NewFileCommand")));
    QCOMPARE(recentLauncherCommands(),
             QStringList({ QStringLiteral("core|NewFileCommand"),
                           QStringLiteral("core|UpperCaseCommand") }));
    // The stored form is what other windows and later runs read; it is written on the pool.
    QTRY_COMPARE(storedKeys(), recentLauncherCommands());
}

void TestLauncherHistory::theHundredMostRecentStay()
{
    for (int i = 0; i <= 100; ++i)
        rememberLauncherCommand(core(QStringLiteral("Command%1").arg(i)));
    const QStringList recent = recentLauncherCommands();
    QCOMPARE(recent.size(), 100);
    QCOMPARE(recent.first(), QStringLiteral("core|Command100"));
    QCOMPARE(recent.last(), QStringLiteral("core|Command1"));
    QVERIFY(!recent.contains(QStringLiteral("core|Command0")));
    // Choices made while an earlier one was being written reach the file too, the last
    // one last.
    QTRY_COMPARE(storedKeys(), recent);
}

void TestLauncherHistory::keys_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("built-in") << "core"
                              << "NewFileCommand"
                              << "New File"
                              << "core|NewFileCommand";
    QTest::newRow("plug-in source lower-cased and trimmed") << " MyPlugin "
                                                            << " Tidy "
                                                            << "Tidy Up"
                                                            << "myplugin|Tidy";
    QTest::newRow("empty stable id stored as the trimmed name") << "core"
                                                                << "  "
                                                                << "  Upper Case "
                                                                << "core|Upper Case";
}

void TestLauncherHistory::keys()
{
    QFETCH(QString, source);
    QFETCH(QString, stableId);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    rememberLauncherCommand(command(source, stableId, name));
    QCOMPARE(recentLauncherCommands(), QStringList(stored));
}

void TestLauncherHistory::sourcesKeepTheirOwnEntries()
{
    rememberLauncherCommand(command(QStringLiteral("first"), QStringLiteral("Sort")));
    rememberLauncherCommand(command(QStringLiteral("second"), QStringLiteral("Sort")));
    QCOMPARE(recentLauncherCommands(),
             QStringList({ QStringLiteral("second|Sort"), QStringLiteral("first|Sort") }));
}

void TestLauncherHistory::aKeyWithoutIdOrNameIsNotStored()
{
    rememberLauncherCommand(command(QStringLiteral("core"), QString(), QStringLiteral("  ")));
    QVERIFY(!QFileInfo::exists(commandHistoryFilePath()));
}

void TestLauncherHistory::everyCallerSeesTheOthersEntries()
{
    // Two windows read before either writes; nothing read earlier hides the other's choice.
    QVERIFY(recentLauncherCommands().isEmpty());
    rememberLauncherCommand(core(QStringLiteral("FirstWindowCommand")));
    QCOMPARE(recentLauncherCommands(), QStringList(QStringLiteral("core|FirstWindowCommand")));
    rememberLauncherCommand(core(QStringLiteral("SecondWindowCommand")));
    QCOMPARE(recentLauncherCommands(),
             QStringList({ QStringLiteral("core|SecondWindowCommand"),
                           QStringLiteral("core|FirstWindowCommand") }));
}

void TestLauncherHistory::unknownEntriesStayInTheFile()
{
    {
        QSettings stored(commandHistoryFilePath(), QSettings::IniFormat);
        stored.setValue(QStringLiteral("CommandLauncher/recentCommands"),
                        QStringList({ QStringLiteral("removed|Gone") }));
    }
    rememberLauncherCommand(core(QStringLiteral("NewFileCommand")));
    QCOMPARE(
        recentLauncherCommands(),
        QStringList({ QStringLiteral("core|NewFileCommand"), QStringLiteral("removed|Gone") }));
}

QTEST_GUILESS_MAIN(TestLauncherHistory)
#include "tst_launcher_history.moc"
