/*
 * Follows settings from the window to action check marks, to panes, to the theme and to the
 * panels. Values enter by three routes: setSetting for a single value, setSettings for a whole
 * set, or a direct write to the settings member when a test wants no reaction yet. For the panels,
 * a window subclass records the calls instead of showing anything, so both the calls and their
 * order can be compared as text.
 */
#include "support/emptycommandtable.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// Writes down the panel show operations propagation reaches, in order.
class PanelRecordingWindow : public MainWindow
{
public:
    // Compared as a whole list, so a missing, extra or misplaced call fails the test.
    QStringList calls;
    // Spells out the arguments, so an entry such as "console(true,false)" reads as shown but not
    // animated.
    static QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }
    void showConsolePanel(bool show, bool animate) override
    {
        calls << QStringLiteral("console(%1,%2)").arg(flag(show), flag(animate));
    }
    void showTextEditorPanel(bool show, bool animate) override
    {
        calls << QStringLiteral("textEditor(%1,%2)").arg(flag(show), flag(animate));
    }
    void showDataAnalysisPanel(bool show, bool animate) override
    {
        calls << QStringLiteral("analysis(%1,%2)").arg(flag(show), flag(animate));
    }
    // Takes no show flag: propagation calls this in place of showDataAnalysisPanel when the
    // analysis panel is to be shown.
    void setCurrentFileAnalysisWindow(bool animate) override
    {
        calls << QStringLiteral("analysisWindow(%1)").arg(flag(animate));
    }
};

} // namespace

// How the window's settings reach the commands' check marks and every pane.
class TestMainWindowPropagate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void checkMarks_data();
    void checkMarks();
    void panesReceiveSettingsAfterTheStateSignal();
    void settingsCallersChooseTheTheme_data();
    void settingsCallersChooseTheTheme();
    void panelsWaitForTheWindowConfiguration_data();
    void panelsWaitForTheWindowConfiguration();

private:
    std::optional<PreferenceRoot> root;
};

void TestMainWindowPropagate::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowPropagate::cleanup()
{
    root.reset();
}

void TestMainWindowPropagate::checkMarks_data()
{
    QTest::addColumn<QString>("command");
    // The setting travels as an int, a type Qt Test columns accept without registration, and is
    // cast back to SettingType in the test.
    QTest::addColumn<int>("setting");
    QTest::newRow("sync panes") << QStringLiteral("Toggle Sync Panes") << int(SYNC_PANES_SETTING);
    QTest::newRow("white space") << QStringLiteral("Toggle Show White Space")
                                 << int(SHOW_WHITE_SPACE_SETTING);
    QTest::newRow("editor state") << QStringLiteral("Toggle Preserve Editor State Between Sessions")
                                  << int(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING);
    QTest::newRow("recovery snapshot") << QStringLiteral("Toggle Auto-Save Recovery Snapshot")
                                       << int(AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING);
}

void TestMainWindowPropagate::checkMarks()
{
    QFETCH(QString, command);
    QFETCH(int, setting);
    const SettingType id = SettingType(setting);
    // Starts from an empty table, so the command under test is the only one the window receives.
    CommandTable commands = emptyCommandTable();
    Command record;
    record.name = command;
    commands.commands.push_back(record);
    Settings settings;
    // The setting is already on when the window is constructed.
    settings.setValue(id, true);
    MainWindow window(settings, commands, ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The window's own action; only the snapshot command is made checkable by the
    // propagation itself.
    QAction *action = window.commandTable.action(command);
    QVERIFY(action);
    QCOMPARE(action->isCheckable(), id == AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING);
    // Only a checkable action can carry a check mark, and in three of the four rows the action is
    // not checkable yet.
    action->setCheckable(true);
    // Setting the value it already has must still bring the mark up to date; after that the mark
    // follows it off and on again.
    window.setSetting(id, true);
    QVERIFY(action->isChecked());
    window.setSetting(id, false);
    QVERIFY(!action->isChecked());
    window.setSetting(id, true);
    QVERIFY(action->isChecked());
}

void TestMainWindowPropagate::panesReceiveSettingsAfterTheStateSignal()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    const QList<PaneView *> panes = window.paneViews();
    QCOMPARE(panes.size(), 2);
    Settings changed = window.windowSettings();
    // Flips the current value, so the change is real whatever the default is.
    changed.setValue(SYNC_PANES_SETTING, !changed.boolValue(SYNC_PANES_SETTING));
    const bool wanted = changed.boolValue(SYNC_PANES_SETTING);
    QList<bool> seenAtSignal;
    // Reads the panes' settings while the signal is being delivered, which is the only moment that
    // shows the order of the two steps.
    connect(&window, &MainWindow::editorStateChangedSignal, this, [&] {
        for (PaneView *pane : panes)
            seenAtSignal.append(pane->settings().boolValue(SYNC_PANES_SETTING));
    });
    window.setSettings(changed, false);
    // Both panes still hold the old value when the signal arrives. Exactly two entries, one for
    // each pane, also mean that the signal was emitted once.
    QCOMPARE(seenAtSignal, QList<bool>({ !wanted, !wanted }));
    for (PaneView *pane : panes)
        QCOMPARE(pane->settings().boolValue(SYNC_PANES_SETTING), wanted);
}

void TestMainWindowPropagate::settingsCallersChooseTheTheme_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("themeApplied");
    QTest::newRow("default dark theme") << int(DEFAULT_DARK_THEME_SETTING) << true;
    QTest::newRow("default light theme") << int(DEFAULT_LIGHT_THEME_SETTING) << true;
    QTest::newRow("another setting") << int(SYNC_PANES_SETTING) << false;
}

void TestMainWindowPropagate::settingsCallersChooseTheTheme()
{
    QFETCH(int, setting);
    QFETCH(bool, themeApplied);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString before = window.theme.currentThemeName();
    // The settings' theme changes behind the window's back; only a theme caller takes it.
    Theme other = window.settings.theme();
    // Picks whichever of two themes is not current, so before and after are sure to differ if the
    // theme is taken.
    other.setTheme(before == QLatin1String("Solarized Dark") ? QStringLiteral("Grayscale Light")
                                                             : QStringLiteral("Solarized Dark"));
    window.settings.setTheme(other);
    const SettingType id = SettingType(setting);
    // The setting is written back with the value it already has. A theme change can therefore come
    // only from the window taking over the settings' theme, not from a new value.
    const QVariant same = id == SYNC_PANES_SETTING ? QVariant(window.settings.boolValue(id))
                                                   : QVariant(window.settings.valueText(id));
    // Created after the preparations, so it counts only what setSetting emits.
    QSignalSpy themeSignal(&window, &MainWindow::setThemeSignal);
    window.setSetting(id, same);
    QCOMPARE(window.theme.currentThemeName() != before, themeApplied);
    QCOMPARE(themeSignal.count(), themeApplied ? 1 : 0);
    // Holds in every row: whether or not the theme was taken, the pane and the window agree.
    QCOMPARE(window.paneViews().value(0)->theme() == window.theme, true);
}

void TestMainWindowPropagate::panelsWaitForTheWindowConfiguration_data()
{
    QTest::addColumn<bool>("configApplied");
    QTest::addColumn<bool>("analysisShown");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<QStringList>("calls");
    // Until the configuration is applied, propagation must not touch a panel, so the expected list
    // is empty.
    QTest::newRow("before the configuration") << false << true << true << QStringList();
    // The order is console, analysis, text editor, and the second argument repeats animate. A
    // shown analysis panel arrives as analysisWindow(true), where true is the animate flag.
    QTest::newRow("analysis shown, animated")
        << true << true << true
        << QStringList { "console(true,true)", "analysisWindow(true)", "textEditor(false,true)" };
    // A hidden analysis panel goes through showDataAnalysisPanel instead, with false for both show
    // and animate.
    QTest::newRow("analysis hidden, not animated")
        << true << false << false
        << QStringList { "console(true,false)", "analysis(false,false)",
                         "textEditor(false,false)" };
}

void TestMainWindowPropagate::panelsWaitForTheWindowConfiguration()
{
    QFETCH(bool, configApplied);
    QFETCH(bool, analysisShown);
    QFETCH(bool, animate);
    QFETCH(QStringList, calls);
    PanelRecordingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Written straight into the member so that nothing is propagated before the call under test.
    window.settings.setValue(SHOW_CONSOLE_PANEL_SETTING, true);
    window.settings.setValue(SHOW_TEXT_EDITOR_PANEL_SETTING, false);
    window.settings.setValue(SHOW_DATA_ANALYSIS_PANEL_SETTING, analysisShown);
    window.configApplied = configApplied;
    // Drops whatever was recorded earlier, leaving only the calls made by propagateSettings.
    window.calls.clear();
    window.propagateSettings(false, animate);
    QCOMPARE(window.calls, calls);
}

QTEST_MAIN(TestMainWindowPropagate)
#include "tst_mainwindow_propagate.moc"
