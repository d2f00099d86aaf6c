/*
 * Runs the application in child processes and checks what they report and leave on disk, next to a
 * plain check of the date order read from a format string. The scenario functions run inside a
 * child and print "KEY value" lines through ApplicationChild::say. The test methods start a child
 * with a scenario name and a root folder, then compare its lines, its exit code and the files.
 * What one child leaves below the root is what the next one starts from, so the order of runs
 * within a test matters.
 */
#include "commands/commandtable.h"
#include "core/utilities_dateorder.h"
#include "mainwindow/window/changelogwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/tutorialwindow.h"
#include "settings/settings.h"
#include "support/applicationchild.h"
#include "support/pluginsetting.h"
#include "core/utilities_folders.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The start and the end of the program in a run root of their own: what a first run takes from
// the system locale, when the preference files are rewritten and the changelog shown, what a
// later start leaves alone, and which plug-in files the end writes.
class TestAppStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateOrderOfShortFormats_data();
    void dateOrderOfShortFormats();
    void firstRunTakesTheSystemLocale();
    void versionInTheIniDecidesTheRewrite_data();
    void versionInTheIniDecidesTheRewrite();
    void iniKeyWithoutSettingsFileIsNoFirstRun();
    void secondaryTouchesNoFile();
    void pluginSourcesGetTheirFiles();
};

namespace {

// The order counts: versionInTheIniDecidesTheRewrite expects the first two names to be rewritten
// and compares them with the MTIME lines, which reportStart prints in this order.
const QStringList preferenceFiles { QStringLiteral("Settings.csv"), QStringLiteral("Shortcuts.csv"),
                                    QStringLiteral("File Extensions.csv") };

// The start's decisions and what it showed, then the shutdown.
int reportStart(Application &app)
{
    using ApplicationChild::say;
    // Said before anything else because a secondary instance stops here: its report is this one
    // line, and neither its settings nor its windows are asked for.
    say(QStringLiteral("SECONDARY %1").arg(app.isSecondary() ? 1 : 0));
    if (app.isSecondary())
        return 0;
    const Settings &settings = app.applicationSettings();
    say(QStringLiteral("FIRST %1").arg(app.isFirstRun() ? 1 : 0));
    say(QStringLiteral("CHANGED %1").arg(app.preferenceVersionChanged() ? 1 : 0));
    say(QStringLiteral("LANGUAGE %1").arg(int(settings.language())));
    say(QStringLiteral("NUMBER %1").arg(int(settings.numberFormat())));
    say(QStringLiteral("DATE %1").arg(int(settings.dateOrdering())));
    // Counts the existing changelog windows by type, whether or not they have a parent or are
    // visible.
    const QWidgetList widgets = QApplication::allWidgets();
    say(QStringLiteral("CHANGELOG %1").arg(std::count_if(widgets.begin(), widgets.end(), [](QWidget *w) {
        return qobject_cast<ChangelogWindow *>(w) != nullptr;
    })));
    // A null window is reported as 0, the same as a window without a tutorial.
    MainWindow *window = app.currentWindow();
    say(QStringLiteral("TUTORIAL %1").arg(window && window->openTutorialWindow() ? 1 : 0));
    // The times are read while the application is still alive, so they show what the start wrote
    // and nothing that the shutdown writes later. The "|" divides name and time because a name can
    // hold spaces, as in "File Extensions.csv".
    const QDir folder(Utilities::appConfigLocation());
    for (const QString &name : preferenceFiles)
        say(QStringLiteral("MTIME %1|%2")
                .arg(name)
                .arg(QFileInfo(folder.filePath(name)).lastModified().toSecsSinceEpoch()));
    return 0;
}

// Serves as the primary until the parent ends it.
int servePrimary(Application &app)
{
    // secondaryTouchesNoFile waits for this line before it takes its snapshot, so it must come
    // after the start is complete and be the first line printed.
    ApplicationChild::say(QStringLiteral("READY %1").arg(app.isPrimary() ? 1 : 0));
    // Ends a primary whose parent never got to kill it. The time must outlast the run of the
    // secondary, which would otherwise find no primary.
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

// Two plug-ins' commands and settings, as their loading would merge them.
int pluginContributions(Application &app)
{
    QList<Setting> external;
    QVector<Command> commands;
    // The second owner has capitals and a trailing space on purpose: pluginSourcesGetTheirFiles
    // expects its files in the folder "beta".
    for (const QString &owner : { QStringLiteral("plugin.alpha"), QStringLiteral("Plugin.Beta ") }) {
        // Both owners get the same names and ids, so only the owner keeps their entries apart.
        for (int i = 0; i < 40; ++i) {
            Setting setting = pluginSetting(owner, QStringLiteral("Option %1").arg(i));
            setting.external = true;
            setting.stableId = QStringLiteral("option_%1").arg(i);
            external.append(setting);
            Command command;
            command.name = QStringLiteral("Command %1").arg(i);
            command.external = true;
            command.source = owner;
            command.stableId = QStringLiteral("command_%1").arg(i);
            commands.append(command);
        }
    }
    // Nothing is saved here by name; the test looks for the files after the child has ended.
    ApplicationTestAccess::settings(app).setExternalSettings(external);
    ApplicationTestAccess::commands(app).mergeExternalCommands(commands, nullptr);
    return 0;
}

std::map<QString, ApplicationChild::Scenario> scenarios()
{
    // The keys are the scenario names that the tests pass to run() and childEnvironment(), so both
    // sides have to change together.
    return { { QStringLiteral("start"), reportStart },
             { QStringLiteral("serve"), servePrimary },
             { QStringLiteral("plugins"), pluginContributions } };
}

// Has to be the folder that a child with this root uses for its configuration, since the tests
// both prepare files here and look for the child's files here.
QString configFolderOf(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("config"));
}

// Sets the version a child will find at its start. The folder is made first because
// iniKeyWithoutSettingsFileIsNoFirstRun calls this before any child has run; an existing folder is
// no error for mkpath.
void writeIniVersion(const QString &root, const QString &version)
{
    QDir().mkpath(configFolderOf(root));
    QSettings ini(QDir(configFolderOf(root)).filePath(QStringLiteral("Zelbrix.ini")),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("main/preference_file_version"), version);
    // Puts the key on disk before the caller starts the child that reads it.
    ini.sync();
}

// Every file below the folder with its size and modification time.
QStringList folderState(const QString &folder)
{
    QStringList state;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        state.append(QStringLiteral("%1 %2 %3")
                         .arg(info.filePath())
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    // The iterator promises no order, and the lists are compared entry by entry.
    state.sort();
    return state;
}

} // namespace

void TestAppStartup::dateOrderOfShortFormats_data()
{
    QTest::addColumn<QString>("format");
    // The order is an int column, so the rows cast the enumerator: a value must have exactly the
    // type of its column.
    QTest::addColumn<int>("order");
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << int(YMD);
    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << int(DMY);
    QTest::newRow("M/d/yy") << "M/d/yy" << int(MDY);
    // With "dddd" taken for the day the letters would read d, M, y and give DMY; without it they
    // read M, d, y.
    QTest::newRow("weekday run ignored") << "dddd, MMMM d, yyyy" << int(MDY);
    QTest::newRow("weekday before day-first") << "dddd d MMMM yyyy" << int(DMY);
    // A format that lacks the day, month or year gives MDY, even here where the day stands before
    // the month.
    QTest::newRow("no year") << "dd/MM" << int(MDY);
    QTest::newRow("no day") << "MM/yyyy" << int(MDY);
    // Were the quoted "dy" counted, the day would come first; skipping it leaves y, M, d.
    QTest::newRow("quoted letters are text") << "'dy 'yyyy-MM-dd" << int(YMD);
    QTest::newRow("escaped quote is not a quote") << "d''MM''yyyy" << int(DMY);
    // The year leads, which is enough for YMD although the day precedes the month. The later
    // "dd.MM.yy" would point to DMY.
    QTest::newRow("only the first run counts") << "yyyy.d.M 'x' dd.MM.yy" << int(YMD);
}

void TestAppStartup::dateOrderOfShortFormats()
{
    QFETCH(QString, format);
    QFETCH(int, order);
    QCOMPARE(int(Utilities::dateOrderingOfFormat(format)), order);
}

void TestAppStartup::firstRunTakesTheSystemLocale()
{
    QTemporaryDir dir;
    // Only a path is built here; the test puts nothing in it, which is what makes the next start a
    // first run.
    const QString root = dir.filePath(QStringLiteral("root"));
    const ApplicationChild::Result first = ApplicationChild::run(
        QStringLiteral("start"), root, { { QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8") } });
    // Checked before the exit code, which says nothing about a child that did not finish.
    QVERIFY(first.finished);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.value(QStringLiteral("FIRST")), QStringLiteral("1"));
    // The child prints enumerators as numbers, so the expected values are turned into numbers as
    // well.
    QCOMPARE(first.value(QStringLiteral("LANGUAGE")), QString::number(GERMAN));
    QCOMPARE(first.value(QStringLiteral("NUMBER")), QString::number(COMMA_DECIMAL));
    QCOMPARE(first.value(QStringLiteral("DATE")), QString::number(DMY));
    QCOMPARE(first.value(QStringLiteral("TUTORIAL")), QStringLiteral("1"));
    QCOMPARE(first.value(QStringLiteral("CHANGELOG")), QStringLiteral("0"));
    const QDir folder(configFolderOf(root));
    QVERIFY(folder.exists(QStringLiteral("Tutorial (Fake Data).csv")));
    // Looked for after the child has ended, so a file may come from the start or from the
    // shutdown.
    for (const QString &name : preferenceFiles + QStringList { QStringLiteral("Zelbrix.ini") })
        QVERIFY2(folder.exists(name), qPrintable(name));

    // The next start reads them from "Settings.csv", under another locale.
    const ApplicationChild::Result second = ApplicationChild::run(
        QStringLiteral("start"), root, { { QStringLiteral("LC_ALL"), QStringLiteral("C") } });
    // Had this start asked the locale again, "C" would not have given German, a decimal comma and
    // day-first dates.
    QCOMPARE(second.value(QStringLiteral("FIRST")), QStringLiteral("0"));
    QCOMPARE(second.value(QStringLiteral("CHANGED")), QStringLiteral("0"));
    QCOMPARE(second.value(QStringLiteral("LANGUAGE")), QString::number(GERMAN));
    QCOMPARE(second.value(QStringLiteral("NUMBER")), QString::number(COMMA_DECIMAL));
    QCOMPARE(second.value(QStringLiteral("DATE")), QString::number(DMY));
    QCOMPARE(second.value(QStringLiteral("TUTORIAL")), QStringLiteral("0"));
}

void TestAppStartup::versionInTheIniDecidesTheRewrite_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("older version") << "3.0.1" << true;
    // "3.0.2" has to match the version the application writes. It stands here, in the last check
    // of versionInTheIniDecidesTheRewrite and in iniKeyWithoutSettingsFileIsNoFirstRun; a new
    // version changes all three and the older row stays below it.
    QTest::newRow("current version") << "3.0.2" << false;
}

void TestAppStartup::versionInTheIniDecidesTheRewrite()
{
    QFETCH(QString, version);
    QFETCH(bool, rewritten);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    // The first start creates the preference files; only then can the ini be given another version
    // and the files an old time.
    QCOMPARE(ApplicationChild::run(QStringLiteral("start"), root).exitCode, 0);
    writeIniVersion(root, version);
    // Older than any write of this run can be.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString &name : preferenceFiles) {
        QFile file(QDir(configFolderOf(root)).filePath(name));
        // The file must be open for its time to be set. ReadWrite keeps the content, where
        // WriteOnly alone would empty the file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const ApplicationChild::Result start = ApplicationChild::run(QStringLiteral("start"), root);
    QCOMPARE(start.exitCode, 0);
    QCOMPARE(start.value(QStringLiteral("FIRST")), QStringLiteral("0"));
    QCOMPARE(start.value(QStringLiteral("CHANGED")), rewritten ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(start.value(QStringLiteral("CHANGELOG")), rewritten ? QStringLiteral("1") : QStringLiteral("0"));
    // "File Extensions.csv" already in the current layout is left as it is by its upgrade.
    QStringList newer;
    // From "MTIME Settings.csv|1700000000", mid(6) drops "MTIME ", section 0 gives the name and
    // section 1 the seconds. A file is newer when its seconds exceed the time set above, so an
    // untouched one is left out.
    for (const QString &line : start.output) {
        if (line.startsWith(QLatin1String("MTIME "))
            && line.section(u'|', 1).toLongLong() > old.toSecsSinceEpoch())
            newer.append(line.mid(6).section(u'|', 0, 0));
    }
    QCOMPARE(newer, rewritten ? preferenceFiles.mid(0, 2) : QStringList());
    QSettings ini(QDir(configFolderOf(root)).filePath(QStringLiteral("Zelbrix.ini")),
                  QSettings::IniFormat);
    // Holds for both rows: an older version is replaced by the current one, and the current one
    // stays.
    QCOMPARE(ini.value(QStringLiteral("main/preference_file_version")).toString(),
             QStringLiteral("3.0.2"));
}

void TestAppStartup::iniKeyWithoutSettingsFileIsNoFirstRun()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    // The ini is the only file in the root, so the key alone must keep this start from being a
    // first run.
    writeIniVersion(root, QStringLiteral("3.0.2"));
    const ApplicationChild::Result start = ApplicationChild::run(QStringLiteral("start"), root);
    QCOMPARE(start.exitCode, 0);
    QCOMPARE(start.value(QStringLiteral("FIRST")), QStringLiteral("0"));
    QCOMPARE(start.value(QStringLiteral("CHANGED")), QStringLiteral("0"));
    QCOMPARE(start.value(QStringLiteral("TUTORIAL")), QStringLiteral("0"));
}

void TestAppStartup::secondaryTouchesNoFile()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    // Started by hand instead of with ApplicationChild::run, which returns a finished child's
    // result, while this one has to stay alive beside the second. Declared after the folder, it is
    // destroyed first, and QProcess kills a process still running then, also when a check fails
    // early.
    QProcess primary;
    primary.setProcessEnvironment(ApplicationChild::childEnvironment(QStringLiteral("serve"), root));
    primary.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same executable; its environment selects the scenario.
    primary.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(primary.waitForStarted());
    // Also stops waiting when the child ends early. The next comparison then fails on the missing
    // line instead of after two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(primary.canReadLine() || primary.state() != QProcess::Running, 120000);
    QCOMPARE(primary.readLine().trimmed(), QByteArray("READY 1"));
    const QStringList before = folderState(root);
    // Two empty lists would be equal and prove nothing.
    QVERIFY(!before.isEmpty());

    const ApplicationChild::Result secondary = ApplicationChild::run(QStringLiteral("start"), root);
    QCOMPARE(secondary.exitCode, 0);
    QCOMPARE(secondary.value(QStringLiteral("SECONDARY")), QStringLiteral("1"));
    // Compared before the primary is ended, so a difference cannot come from its shutdown.
    QCOMPARE(folderState(root), before);
    primary.kill();
    primary.waitForFinished(10000);
}

void TestAppStartup::pluginSourcesGetTheirFiles()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    QCOMPARE(ApplicationChild::run(QStringLiteral("plugins"), root).exitCode, 0);
    const QDir plugins(QDir(configFolderOf(root)).filePath(QStringLiteral("plugins")));
    QStringList written;
    QDirIterator it(plugins.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        written.append(plugins.relativeFilePath(it.next()));
    written.sort();
    // The whole list is compared, so a file too many fails as well, such as one in a folder named
    // after the unchanged owner.
    QCOMPARE(written,
             QStringList({ QStringLiteral("alpha/Settings.csv"), QStringLiteral("alpha/Shortcuts.csv"),
                           QStringLiteral("beta/Settings.csv"), QStringLiteral("beta/Shortcuts.csv") }));
    QFile shortcuts(plugins.filePath(QStringLiteral("beta/Shortcuts.csv")));
    QVERIFY(shortcuts.open(QIODevice::ReadOnly));
    // Counts the ids, one per command: "command_7" matches, the display name "Command 7" does not.
    // A sum of 80 would mean that both owners' commands ended up in one file.
    QCOMPARE(shortcuts.readAll().count("command_"), 40);
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppStartup, scenarios)

#include "tst_app_startup.moc"
