/*
 * Checks how a live application reacts by splitting each test in two. A scenario function runs in
 * a child process, drives its Application with signals or direct calls and prints labelled lines
 * through say; the matching test slot starts that scenario by name and compares the labelled
 * values. The table returned by scenarios joins the halves, so a name or label changed on one side
 * has to change on the other. Nothing else passes between them but the exit code and the files
 * under the fixture's root, which a second run on the same fixture finds again.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "settings/preferencefilewriter.h"
#include "settings/settingsfile.h"
#include "support/applicationchild.h"
#include "support/filesizelimit.h"
#include "support/pluginsetting.h"
#include "support/testfiles.h"
#include "core/utilities_folders.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The application's answers to a window's setting, extension, theme, language and focus
// reports, and to preference files changed on disk.
class TestAppReactions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingReachesEveryWindow();
    void themeSettingsReapplyTheTheme();
    void syncPanesAlignsThePanes();
    void pluginSettingCopiesOnlyTheValue();
    void emptyExtensionIsDropped();
    void shortcutsFileChangeTouchesNothingElse();
    void defaultLanguageIsStoredAsEnglish();
    void themePropertiesFollowTheTheme();
    void focusReportOfAnUnknownWindowIsIgnored();
    void replacedSettingsFileIsReloadedEachTime();
    void settingChangeWritesTheFileOnceThroughTheWriter();
    void failedWriteShowsOneBox();
};

namespace {

using ApplicationChild::say;

// Waits by turning the event loop, so timers, layouts and file notices still get through; a plain
// sleep would hold them back. The 20 bounds one pass of event handling, so the wait can end a
// little after the time asked for.
void pause(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Works on a copy of the application's own setting, so the stored one keeps its old value until
// the application answers the signal. Id, type and name stay as they are, and the value is marked
// as set by the user.
Setting builtIn(const Settings &settings, SettingType id, const QVariant &value)
{
    Setting setting = *settings.settingsById.at(id);
    setting.value = value;
    setting.userValueSet = true;
    return setting;
}

// The change is reported by the second window, yet both windows have to take it, the first one
// first. The event loop does not run between the emit and the report, so the application has to
// answer within the emit itself.
int settingToAll(Application &app)
{
    MainWindow *first = app.currentWindow();
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    QStringList order;
    for (MainWindow *window : { first, second }) {
        // Connected after both windows exist, so signals sent while they were being made do not
        // show up in the order.
        QObject::connect(window, &MainWindow::editorStateChangedSignal, &app,
                         [&order, window, first] { order.append(window == first ? "1" : "2"); });
    }
    // The opposite of the present value is sent, so the scenario works whatever the default is.
    // Each of the three places is then compared with the old value: "1 1 1" means that the
    // application and both windows changed.
    const bool before = first->windowSettings().boolValue(SHOW_TAB_BAR_SETTING);
    Q_EMIT second->settingUpdatedSignal(builtIn(app.applicationSettings(), SHOW_TAB_BAR_SETTING, !before));
    say(QStringLiteral("ORDER %1").arg(order.join(u' ')));
    say(QStringLiteral("VALUES %1 %2 %3")
            .arg(app.applicationSettings().boolValue(SHOW_TAB_BAR_SETTING) != before)
            .arg(first->windowSettings().boolValue(SHOW_TAB_BAR_SETTING) != before)
            .arg(second->windowSettings().boolValue(SHOW_TAB_BAR_SETTING) != before));
    return 0;
}

// Counts theme signals over all windows. The count is not set back between the two reports, so
// DARK is a running total: 0 after the font change plus one for each of the two windows gives the
// expected 2.
int themeSettings(Application &app)
{
    app.createMainWindow(QStringList(), true, nullptr);
    int reapplied = 0;
    for (MainWindow *window : app.windows())
        QObject::connect(window, &MainWindow::setThemeSignal, &app, [&reapplied] { ++reapplied; });
    const Settings &settings = app.applicationSettings();
    Q_EMIT app.currentWindow()->settingUpdatedSignal(
        builtIn(settings, TABLE_FONT_SETTING, QFont(QStringLiteral("Monospace"), 13)));
    say(QStringLiteral("FONT %1").arg(reapplied));
    Q_EMIT app.currentWindow()->settingUpdatedSignal(
        builtIn(settings, DEFAULT_DARK_THEME_SETTING, QStringLiteral("Dark")));
    say(QStringLiteral("DARK %1").arg(reapplied));
    return 0;
}

// Builds two panes in one column by restoring a session object, scrolls one of them, and then
// turns the setting on. The panes have to line up at that moment, without a further scroll.
int syncPanes(Application &app)
{
    const QDir data(qEnvironmentVariable("ZBRX_TEST_DATA"));
    MainWindow *window = app.createMainWindow(QStringList(), true, nullptr);
    app.currentFrame()->resizeWindow(900, 700, false);
    QJsonArray panes;
    for (const char *name : { "long1.csv", "long2.csv" }) {
        const QJsonObject file { { QStringLiteral("path"), data.filePath(QLatin1String(name)) },
                                 { QStringLiteral("mode"), 0 } };
        panes.append(QJsonObject { { QStringLiteral("size"), 1 },
                                   { QStringLiteral("active_tab"), 0 },
                                   { QStringLiteral("files"), QJsonArray { file } } });
    }
    window->restoreEditorSession(QJsonObject {
        { QStringLiteral("columns"),
          QJsonArray { QJsonObject { { QStringLiteral("size"), 1 }, { QStringLiteral("panes"), panes } } } },
        { QStringLiteral("active_pane"), 0 } });
    // The tables need turns of the event loop to load and lay out before they can be looked up and
    // scrolled.
    pause(300);
    TableView *source = window->findTableViewByFilePath(data.filePath(QStringLiteral("long1.csv")));
    TableView *other = window->findTableViewByFilePath(data.filePath(QStringLiteral("long2.csv")));
    // The scrolled table is also the active one, so the test fixes which pane leads: the other has
    // to move to this one, not the reverse.
    window->setActiveTable(source, false);
    source->verticalScrollBar()->setValue(400);
    pause(100);
    // Read while the setting has not yet been reported as on. It shows where the other pane stood,
    // so the later figure can be told apart from a pane that had followed all along.
    say(QStringLiteral("BEFORE %1").arg(other->getTopLeftCell().startRow));
    const Settings &settings = app.applicationSettings();
    Q_EMIT window->settingUpdatedSignal(builtIn(settings, SYNC_PANES_SETTING, true));
    pause(100);
    say(QStringLiteral("AFTER %1 %2")
            .arg(other->getTopLeftCell().startRow)
            .arg(source->getTopLeftCell().startRow));
    return 0;
}

// Changes a plugin's setting through a report that differs in more than the value. The stored
// setting has to take "blue" but keep its name "Colour" and its unset user flag, which gives "blue
// 0 Colour".
int pluginValue(Application &app)
{
    Setting external = pluginSetting(QStringLiteral("plugin.alpha"), QStringLiteral("Colour"),
                                     STRING_TYPE, QStringLiteral("red"));
    external.external = true;
    external.stableId = QStringLiteral("colour");
    ApplicationTestAccess::settings(app).setExternalSettings({ external });
    Setting changed = external;
    // Without a built-in id the setting has to be found by its key, here "plugin.alpha|colour":
    // the plugin's id, a bar and the stable id.
    changed.id = NO_SETTING;
    changed.value = QStringLiteral("blue");
    changed.userValueSet = true;
    changed.name = QStringLiteral("Renamed");
    app.onSettingUpdated(changed);
    const Setting *stored = app.applicationSettings().settingByKey(QStringLiteral("plugin.alpha|colour"));
    say(QStringLiteral("PLUGIN %1 %2 %3")
            .arg(stored->value.toString())
            .arg(stored->userValueSet ? 1 : 0)
            .arg(stored->name));
    return 0;
}

// The middle one of three entries is left as constructed, with an empty extension. The other two
// have to survive in their order, so the report reads "csv,psv".
int extensions(Application &app)
{
    ExtensionDataVec list(3);
    list[0].extension = QStringLiteral("csv");
    list[2].extension = QStringLiteral("psv");
    list[2].delimiter = QStringLiteral("|");
    Q_EMIT app.currentWindow()->fileExtensionOptionsUpdatedSignal(list);
    QStringList names;
    for (const ExtensionData &entry : app.applicationFileExtensions())
        names.append(entry.extension);
    say(QStringLiteral("EXTENSIONS %1").arg(names.join(u',')));
    return 0;
}

// Puts values into memory that were not read from the files, then reports a change of
// "Shortcuts.csv" alone. An answer that loaded the settings or the extensions as well could put
// the old values back, and the report would no longer be "1 1".
int shortcutsChange(Application &app)
{
    Settings &settings = ApplicationTestAccess::settings(app);
    settings.setBoolValue(SHOW_TAB_BAR_SETTING, !settings.boolValue(SHOW_TAB_BAR_SETTING));
    const bool tabBar = settings.boolValue(SHOW_TAB_BAR_SETTING);
    ExtensionDataVec &extensions = ApplicationTestAccess::fileExtensions(app);
    // One entry is an easy mark to check: a list loaded afresh with another number of entries
    // would show in the size.
    extensions.resize(1);
    app.onPreferenceChanged(QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("Shortcuts.csv")));
    say(QStringLiteral("UNTOUCHED %1 %2")
            .arg(settings.boolValue(SHOW_TAB_BAR_SETTING) == tabBar ? 1 : 0)
            .arg(app.applicationFileExtensions().size()));
    return 0;
}

// German is set first, so English in the report can only come from the answer to CURRENT_LANGUAGE
// and not from the value that stood there before.
int language(Application &app)
{
    ApplicationTestAccess::settings(app).setIntValue(LANGUAGE_SETTING, GERMAN);
    app.onLanguageChanged(CURRENT_LANGUAGE);
    say(QStringLiteral("LANGUAGE %1").arg(int(app.applicationSettings().language())));
    return 0;
}

// Hands the application a Dark theme and reads back what it publishes: dynamic properties, the
// installed style sheet and the colours widgets take from that sheet. The background is printed
// from the theme object itself, so the test compares the two title and line number properties with
// it instead of a fixed colour.
int themeProperties(Application &app)
{
    Theme theme;
    theme.setTheme(QStringLiteral("Dark"));
    app.onThemeChanged(theme);
    say(QStringLiteral("TITLE %1").arg(app.property("zbrx_title_bar_color").value<QColor>().name()));
    say(QStringLiteral("NUMBERS %1")
            .arg(app.property("zbrx_code_editor_line_number_background_color").value<QColor>().name()));
    say(QStringLiteral("BACKGROUND %1").arg(theme.background1Color().name()));
    say(QStringLiteral("NAME %1").arg(app.property("zbrx_theme_name").toString()));
    say(QStringLiteral("SHEET %1").arg(app.styleSheet() == theme.styleSheet() ? 1 : 0));
    // The colours the painted widgets take from the installed sheet, not from their defaults.
    UtilitiesPanelWidget panel;
    // The panel is not shown, and a style sheet's properties reach a widget when it is polished.
    // Without this call the colours read next would still be the widget's defaults.
    panel.ensurePolished();
    say(QStringLiteral("ICON %1 %2").arg(panel.iconColor().name(), panel.selectedIconColor().name()));
    ToggleButton toggle;
    // The same holds for the button: it has to be polished before its track colour is read.
    toggle.ensurePolished();
    say(QStringLiteral("TRACK %1").arg(toggle.trackTrueColor().name()));
    return 0;
}

// Reports focus from two windows. The first belongs to the application and has to become current
// although another was made after it; the second is built here on its own and must change nothing,
// so the first window is expected in both lines.
int focus(Application &app)
{
    MainWindow *first = app.currentWindow();
    MainWindow *second = app.createMainWindow(QStringList(), true, nullptr);
    Q_EMIT first->mainWindowFocusChangedSignal();
    say(QStringLiteral("KNOWN %1").arg(app.currentWindow() == first ? 1 : 0));
    MainWindow stranger;
    // The application did not make this window, so its signal is connected by hand. Otherwise the
    // report would not reach the slot and the check would pass without testing anything.
    QObject::connect(&stranger, SIGNAL(mainWindowFocusChangedSignal()), &app,
                     SLOT(onMainWindowFocusChanged()));
    Q_EMIT stranger.mainWindowFocusChangedSignal();
    say(QStringLiteral("UNKNOWN %1").arg(app.currentWindow() == first ? 1 : 0));
    Q_UNUSED(second);
    return 0;
}

// Writes "Settings.csv" as another program would: a new file renamed over the old one.
void replaceSettingsFile(bool tabBar)
{
    // A fresh Settings object holds the defaults, so the new file differs from them in at most
    // this one value.
    Settings edited;
    edited.setBoolValue(SHOW_TAB_BAR_SETTING, tabBar);
    writeSettingsFile(edited);
}

// Replaces the settings file twice. A file watcher on a path can lose its file when another is
// renamed over it, so the second round shows that the watch was taken up again after the first.
int replacedFile(Application &app)
{
    pause(300);
    int reloads = 0;
    QObject::connect(app.currentWindow(), &MainWindow::editorStateChangedSignal, &app,
                     [&reloads] { ++reloads; });
    QStringList seen;
    // The two rounds ask for opposite values, so the second cannot be met by what the first one
    // left in memory. The report is then "0 1".
    for (const bool tabBar : { false, true }) {
        replaceSettingsFile(tabBar);
        // Looks up to 100 times with 50 milliseconds between, about five seconds in all, and goes
        // on as soon as the value has arrived. If it does not arrive, the old value is recorded
        // and the test fails on it.
        for (int i = 0; i < 100 && app.applicationSettings().boolValue(SHOW_TAB_BAR_SETTING) != tabBar;
             ++i)
            pause(50);
        seen.append(QString::number(app.applicationSettings().boolValue(SHOW_TAB_BAR_SETTING)));
        // Gives late notices about this replacement time to pass before the next one, so the two
        // rounds do not run into each other.
        pause(400);
    }
    say(QStringLiteral("RELOADED %1").arg(seen.join(u' ')));
    say(QStringLiteral("WATCHED %1").arg(app.preferenceFileWatcher()->files().size()));
    return 0;
}

// Reports two changes in a row without a turn of the event loop between them. They have to share
// one pending path and end in a single write that holds the later value, true.
int writerWrites(Application &app)
{
    PreferenceFileWriter *writer = app.preferenceFileWriter();
    // The spy has to stand before the first change is reported, or an early write would go
    // uncounted.
    QSignalSpy written(writer, &PreferenceFileWriter::preferenceFileWrittenSignal);
    const Settings &settings = app.applicationSettings();
    Q_EMIT app.currentWindow()->settingUpdatedSignal(builtIn(settings, SHOW_TAB_BAR_SETTING, false));
    Q_EMIT app.currentWindow()->settingUpdatedSignal(builtIn(settings, SHOW_TAB_BAR_SETTING, true));
    say(QStringLiteral("PENDING %1").arg(writer->pendingPaths().size()));
    for (int i = 0; i < 100 && written.isEmpty(); ++i)
        pause(50);
    // The wait above ends with the first write. This further pause leaves room for a second one,
    // which would raise the count above the expected 1.
    pause(200);
    say(QStringLiteral("WRITTEN %1 %2")
            .arg(written.size())
            .arg(written.isEmpty() ? QString() : QFileInfo(written.at(0).at(0).toString()).fileName()));
    // Read from disk into an object of its own, so STORED speaks for the file and not for the
    // application's memory.
    Settings reread;
    loadSettingsFile(reread);
    say(QStringLiteral("STORED %1").arg(reread.boolValue(SHOW_TAB_BAR_SETTING) ? 1 : 0));
    say(QStringLiteral("OWN %1").arg(int(writer->isOwnWrite(
        QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("Settings.csv"))))));
    return 0;
}

// Makes three writes fail one after the other and counts the message boxes. One box is expected
// for all three, and it has to name the file.
int writeFails(Application &app)
{
    MsgBox::enableTestSeam({});
    // Held until the scenario returns, so all three flushes below fall under the limit.
    FileSizeLimit limit(8);
    PreferenceFileWriter *writer = app.preferenceFileWriter();
    const Settings &settings = app.applicationSettings();
    for (const bool value : { false, true, false }) {
        Q_EMIT app.currentWindow()->settingUpdatedSignal(builtIn(settings, SHOW_TAB_BAR_SETTING, value));
        // Forces a write for this change at once. Left to the event loop, the three changes could
        // merge into one pending write, and a single box would then prove nothing.
        writer->flush();
    }
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    say(QStringLiteral("BOXES %1").arg(boxes.size()));
    say(QStringLiteral("NAMED %1").arg(!boxes.isEmpty() && boxes.at(0).text.contains(QLatin1String("Settings.csv")) ? 1 : 0));
    MsgBox::disableTestSeam();
    return 0;
}

// The keys are the names the test slots pass to Fixture::run; a new scenario needs an entry here
// before a slot can start it.
std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("setting"), settingToAll },     { QStringLiteral("theme"), themeSettings },
             { QStringLiteral("sync"), syncPanes },           { QStringLiteral("plugin"), pluginValue },
             { QStringLiteral("extensions"), extensions },    { QStringLiteral("shortcuts"), shortcutsChange },
             { QStringLiteral("language"), language },        { QStringLiteral("properties"), themeProperties },
             { QStringLiteral("focus"), focus },              { QStringLiteral("replaced"), replacedFile },
             { QStringLiteral("writer"), writerWrites },      { QStringLiteral("fails"), writeFails } };
}

// A temporary directory for one test, removed with the fixture. The test data lies directly in it
// and the program's files under "root", so runs of one fixture share preferences while tests do
// not affect one another.
struct Fixture
{
    QTemporaryDir dir;
    QString root;

    Fixture()
    {
        root = dir.filePath(QStringLiteral("root"));
        QDir().mkpath(root + QStringLiteral("/config"));
        // The preference version is in place before the first start reads the configuration; sync
        // puts it on disk before a child is launched.
        QSettings ini(root + QStringLiteral("/config/Zelbrix.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.0.2"));
        ini.sync();
    }

    ApplicationChild::Result run(const QString &scenario) const
    {
        return ApplicationChild::run(scenario, root,
                                     { { QStringLiteral("ZBRX_TEST_DATA"), dir.path() } });
    }
};

} // namespace

void TestAppReactions::settingReachesEveryWindow()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("setting"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("ORDER")), QStringLiteral("1 2"));
    QCOMPARE(run.value(QStringLiteral("VALUES")), QStringLiteral("1 1 1"));
}

void TestAppReactions::themeSettingsReapplyTheTheme()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("theme"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("FONT")), QStringLiteral("0"));
    QCOMPARE(run.value(QStringLiteral("DARK")), QStringLiteral("2"));
}

void TestAppReactions::syncPanesAlignsThePanes()
{
    Fixture fixture;
    QByteArray rows;
    // 3000 rows make the table far longer than the window, so the scroll to 400 in the child has
    // room.
    for (int r = 0; r < 3000; ++r)
        rows += QByteArray::number(r) + ",row\n";
    writeFileIn(fixture.dir, QStringLiteral("long1.csv"), rows);
    writeFileIn(fixture.dir, QStringLiteral("long2.csv"), rows);
    const ApplicationChild::Result run = fixture.run(QStringLiteral("sync"));
    QCOMPARE(run.exitCode, 0);
    const int before = run.value(QStringLiteral("BEFORE")).toInt();
    const QStringList after = run.value(QStringLiteral("AFTER")).split(u' ');
    QCOMPARE(after.size(), 2);
    // The other pane stood at the top and now shows the rows of the scrolled one.
    QVERIFY(after.at(1).toInt() > before + 10);
    QCOMPARE(after.at(0), after.at(1));
}

void TestAppReactions::pluginSettingCopiesOnlyTheValue()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("plugin"));
    QCOMPARE(run.exitCode, 0);
    // Reading the parts in order: the value was taken, the flag stayed off and the name was kept.
    QCOMPARE(run.value(QStringLiteral("PLUGIN")), QStringLiteral("blue 0 Colour"));
}

void TestAppReactions::emptyExtensionIsDropped()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("extensions"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("EXTENSIONS")), QStringLiteral("csv,psv"));
}

void TestAppReactions::shortcutsFileChangeTouchesNothingElse()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("shortcuts"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("UNTOUCHED")), QStringLiteral("1 1"));
}

void TestAppReactions::defaultLanguageIsStoredAsEnglish()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("language"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("LANGUAGE")), QString::number(ENGLISH));
}

void TestAppReactions::themePropertiesFollowTheTheme()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("properties"));
    QCOMPARE(run.exitCode, 0);
    // Both colours are compared with what the child printed for the theme, so a change of the Dark
    // background does not break these lines. The icon and track colours below are fixed values and
    // would need an update.
    QCOMPARE(run.value(QStringLiteral("TITLE")), run.value(QStringLiteral("BACKGROUND")));
    QCOMPARE(run.value(QStringLiteral("NUMBERS")), run.value(QStringLiteral("BACKGROUND")));
    QCOMPARE(run.value(QStringLiteral("NAME")), QStringLiteral("Dark"));
    QCOMPARE(run.value(QStringLiteral("SHEET")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("ICON")), QStringLiteral("#b7bbc6 #e6e8f0"));
    QCOMPARE(run.value(QStringLiteral("TRACK")), QStringLiteral("#f8c372"));
}

void TestAppReactions::focusReportOfAnUnknownWindowIsIgnored()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("focus"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("KNOWN")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("UNKNOWN")), QStringLiteral("1"));
}

void TestAppReactions::replacedSettingsFileIsReloadedEachTime()
{
    Fixture fixture;
    // A first run's end leaves the preference files for the next start to watch.
    QCOMPARE(fixture.run(QStringLiteral("language")).exitCode, 0);
    const ApplicationChild::Result run = fixture.run(QStringLiteral("replaced"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("RELOADED")), QStringLiteral("0 1"));
    QCOMPARE(run.value(QStringLiteral("WATCHED")), QStringLiteral("3"));
}

void TestAppReactions::settingChangeWritesTheFileOnceThroughTheWriter()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("writer"));
    QCOMPARE(run.exitCode, 0);
    // One path is pending after two changes, and the next line expects one write of it.
    QCOMPARE(run.value(QStringLiteral("PENDING")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("WRITTEN")), QStringLiteral("1 Settings.csv"));
    QCOMPARE(run.value(QStringLiteral("STORED")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("OWN")), QStringLiteral("1"));
}

void TestAppReactions::failedWriteShowsOneBox()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("fails"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("BOXES")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("NAMED")), QStringLiteral("1"));
}

// Hands the test class and the scenario table to one main, so the names the slots ask for are
// looked up in this table.
ZBRX_APPLICATION_CHILD_MAIN(TestAppReactions, scenarios)

#include "tst_app_reactions.moc"
