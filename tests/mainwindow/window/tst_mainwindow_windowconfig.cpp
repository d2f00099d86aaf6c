/*
 * Checks what a MainWindow takes over from the outside: the remembered layout through setConfig(),
 * single settings through setSetting(), plug-in commands through setExternalCommands(), and the
 * active and maximised state of its frame. Most tests put known values into the window's members,
 * make one such call and compare the members afterwards. Tests that depend on real geometry or
 * activation show a window and wait for the window system. Every test runs in its own preference
 * root, set up by init() and dropped by cleanup().
 */
#include "mainwindow/mainwindow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "support/emptycommandtable.h"
#include "support/framedmainwindow.h"
#include "support/plugincommandrows.h"
#include "support/pluginsetting.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/titlebarbutton.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QDir>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// How the application's settings, shortcuts, plug-in commands and the remembered layout reach
// a window, and how the frame's state reaches its title bar.
class TestMainWindowWindowConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void configOpensFoldersAndDedupesRecentFiles();
    void configKeepsRecentFilesItDoesNotCarry();
    void configSizes_data();
    void configSizes();
    void consoleInItsOwnWindowLeavesTheDockedSizeZero();
    void configCellEditorHeight_data();
    void configCellEditorHeight();
    void pluginSettingRows_data();
    void pluginSettingRows();
    void themeSettingsRetheme_data();
    void themeSettingsRetheme();
    void syncPanesOnScrollsAtOnce_data();
    void syncPanesOnScrollsAtOnce();
    void pluginCommandScopes_data();
    void pluginCommandScopes();
    void consoleOpenersFollowThePluginCommands();
    void maximisingChecksTheButton();
    void deactivatingRecoloursTheTitle();
    void theFramesStateReachesTheTitleBar();

private:
    std::optional<PreferenceRoot> root;
};

void TestMainWindowWindowConfig::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowWindowConfig::cleanup()
{
    root.reset();
}

void TestMainWindowWindowConfig::configOpensFoldersAndDedupesRecentFiles()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    MainWindow window;
    // The window lives on the stack, so closing it must not delete it. The same holds for the
    // other windows built this way below.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.sideBar);
    MainWindowConfig remembered;
    // The lists and the default folder come with flags that say whether the configuration carries
    // them at all. Without its flag a value is ignored, as the next test shows.
    remembered.hasSidebarFolderPaths = true;
    remembered.sidebarFolderPaths = { first.path(), second.path() };
    remembered.hasRecentFilePaths = true;
    const QString a = QDir(first.path()).filePath(QStringLiteral("a.csv"));
    const QString b = QDir(second.path()).filePath(QStringLiteral("b.csv"));
    // Four entries become two: the blank one is dropped and the second `a` is a repeat, which
    // leaves a, b in their first order.
    remembered.recentFilePaths = { a, QStringLiteral("  "), b, a };
    remembered.hasDefaultOpenFolderPath = true;
    remembered.defaultOpenFolderPath = second.path();
    window.setConfig(remembered);
    QVERIFY(window.isConfigApplied());
    const QStringList opened = window.sideBar->openFolders();
    QCOMPARE(opened.size(), 2);
    // Compared by canonical path, because a temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QFileInfo(opened[0]).canonicalFilePath(), QFileInfo(first.path()).canonicalFilePath());
    QCOMPARE(QFileInfo(opened[1]).canonicalFilePath(), QFileInfo(second.path()).canonicalFilePath());
    // The two files are never created, and canonicalFilePath() is empty for a missing file, so
    // absolute paths are compared here. It also shows that recent files are kept without checking
    // that they exist.
    QCOMPARE(window.recentFilePaths(),
             QStringList({ QDir::toNativeSeparators(QFileInfo(a).absoluteFilePath()),
                           QDir::toNativeSeparators(QFileInfo(b).absoluteFilePath()) }));
    QCOMPARE(window.mainWindowConfig().defaultOpenFolderPath, second.path());
}

void TestMainWindowWindowConfig::configKeepsRecentFilesItDoesNotCarry()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Set directly on the members, so there is something to lose if setConfig() took values whose
    // flags aren't set.
    window.recentFiles = { QStringLiteral("/kept.csv") };
    window.config.defaultOpenFolderPath = QStringLiteral("/kept");
    MainWindowConfig remembered;
    remembered.recentFilePaths = { QStringLiteral("/ignored.csv") };
    remembered.defaultOpenFolderPath = QStringLiteral("/ignored");
    window.setConfig(remembered);
    QCOMPARE(window.recentFilePaths(), QStringList({ QStringLiteral("/kept.csv") }));
    QCOMPARE(window.mainWindowConfig().defaultOpenFolderPath, QStringLiteral("/kept"));
}

void TestMainWindowWindowConfig::configSizes_data()
{
    QTest::addColumn<QSize>("rememberedSize");
    QTest::addColumn<bool>("taken");
    QTest::newRow("valid") << QSize(700, 500) << true;
    QTest::newRow("invalid") << QSize(-1, -1) << false;
    // QSize(0, 400) counts as valid for Qt, since only negative sides are invalid, but it is
    // empty. Testing isValid() alone would let it through and open a window with no width.
    QTest::newRow("empty width") << QSize(0, 400) << false;
    QTest::newRow("empty height") << QSize(400, 0) << false;
}

void TestMainWindowWindowConfig::configSizes()
{
    QFETCH(QSize, rememberedSize);
    QFETCH(bool, taken);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // An unusual size, so that a value left alone can be told from a default.
    const QSize before(321, 123);
    window.consoleWindowSize = before;
    window.textEditorWindowSize = before;
    window.fileAnalysisWindowSize = before;
    MainWindowConfig remembered;
    remembered.consoleWindowSize = rememberedSize;
    remembered.textEditorWindowSize = rememberedSize;
    remembered.dataAnalysisWindowSize = rememberedSize;
    // Each width and height has a number of its own, so two mixed-up fields would show. These are
    // taken in every row, also when the sizes beside them are refused.
    remembered.sideBarShowWidth = 222;
    remembered.utilitiesPanelShowWidth = 333;
    remembered.textEditorPanelShowWidth = 444;
    remembered.consolePanelShowHeight = 155;
    remembered.dataAnalysisPanelShowHeight = 166;
    window.setConfig(remembered);
    const QSize expected = taken ? rememberedSize : before;
    QCOMPARE(window.consoleWindowSize, expected);
    QCOMPARE(window.textEditorWindowSize, expected);
    QCOMPARE(window.fileAnalysisWindowSize, expected);
    QCOMPARE(window.sideBarWidth, 222);
    QCOMPARE(window.utilitiesPanelWidth, 333);
    QCOMPARE(window.textEditorPanelWidth, 444);
    QCOMPARE(window.consolePanelHeight, 155);
    QCOMPARE(window.dataAnalysisPanelHeight, 166);
}

void TestMainWindowWindowConfig::consoleInItsOwnWindowLeavesTheDockedSizeZero()
{
    ShownMainWindow shown(1000, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // The placement has to be known before setConfig() shows the console, because it decides
    // between the docked panel and a separate window.
    window.settings.setValue(CONSOLE_PANEL_PLACEMENT, int(SEPARATE));
    MainWindowConfig remembered;
    remembered.showConsolePanel = true;
    remembered.consolePanelShowHeight = 240;
    remembered.consoleWindowSize = QSize(640, 360);
    window.setConfig(remembered);
    QVERIFY(window.consolePanel);
    // The docked panel must take no room in the splitter while the console is shown elsewhere.
    QVERIFY(sectionOf(window.mainVerticalSplitter, window.consolePanel) <= 0);
    ConsoleWindow *console = window.consoleWindow();
    QVERIFY(console);
    QVERIFY(console->isVisible());
    QCOMPARE(console->size(), QSize(640, 360));
    // The docked height of 240 is still remembered, apart from the window's 640 by 360, for when
    // the console is docked again.
    QCOMPARE(window.consolePanelHeight, 240);
}

void TestMainWindowWindowConfig::configCellEditorHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    QTest::newRow("remembered") << 140 << 140;
    // An expected -1 stands for "unchanged": the pane keeps the 97 it was given before the call.
    QTest::newRow("zero ignored") << 0 << -1;
    QTest::newRow("negative ignored") << -5 << -1;
}

void TestMainWindowWindowConfig::configCellEditorHeight()
{
    QFETCH(int, height);
    QFETCH(int, expected);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *pane = window.activePaneView();
    QVERIFY(pane);
    pane->setCellEditorPanelOpenHeight(97);
    MainWindowConfig remembered;
    remembered.cellEditorPanelShowHeight = height;
    window.setConfig(remembered);
    QCOMPARE(pane->cellEditorPanelOpenHeightValue(), expected < 0 ? 97 : expected);
}

void TestMainWindowWindowConfig::pluginSettingRows_data()
{
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("stored");
    QTest::newRow("known key") << QStringLiteral("colour") << QStringLiteral("blue");
    QTest::newRow("unknown key") << QStringLiteral("missing") << QStringLiteral("red");
}

void TestMainWindowWindowConfig::pluginSettingRows()
{
    QFETCH(QString, stableId);
    QFETCH(QString, stored);
    Settings settings;
    // The row the window already holds, with "red". The change below brings "blue" under the
    // stable id of the data row.
    Setting own = pluginSetting(QStringLiteral("plugin.paint"), QStringLiteral("Colour"),
                                STRING_TYPE, QStringLiteral("red"));
    own.stableId = QStringLiteral("colour");
    settings.setExternalSettings({ own });
    MainWindow window(settings, emptyCommandTable(), ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    Setting change = pluginSetting(QStringLiteral("plugin.paint"), QStringLiteral("Colour"),
                                   STRING_TYPE, QStringLiteral("blue"));
    // Without a built-in id the row can be found only by its key, made of source and stable id, as
    // in "plugin.paint|colour".
    change.id = NO_SETTING;
    change.stableId = stableId;
    QSignalSpy propagated(&window, &MainWindow::editorStateChangedSignal);
    window.setSetting(change);
    // The change is passed on in both rows, even when this window has no setting with that key.
    QCOMPARE(propagated.count(), 1);
    const Setting *held = window.settings.settingByKey(QStringLiteral("plugin.paint|colour"));
    QVERIFY(held);
    QCOMPARE(held->value.toString(), stored);
    // An unknown key is not added as a new setting, and the existing "red" stays as it was.
    QVERIFY(!window.settings.settingByKey(QStringLiteral("plugin.paint|missing")));
}

void TestMainWindowWindowConfig::themeSettingsRetheme_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("rethemed");
    QTest::newRow("theme") << int(THEME_SETTING) << true;
    QTest::newRow("table font") << int(TABLE_FONT_SETTING) << false;
}

void TestMainWindowWindowConfig::themeSettingsRetheme()
{
    QFETCH(int, setting);
    QFETCH(bool, rethemed);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const SettingType id = SettingType(setting);
    // The map holds pointers, so the entry is checked for null as well as for being found. The
    // setting is then copied, so that the change is a separate object from the one the window
    // holds.
    const auto held = window.settings.settingsById.find(id);
    QVERIFY(held != window.settings.settingsById.end() && held->second);
    Setting change = *held->second;
    QSignalSpy themeSignal(&window, &MainWindow::setThemeSignal);
    window.setSetting(change);
    // The copied value equals the one already held. A theme setting still sends the signal once,
    // so it doesn't depend on a difference; the table font never sends it.
    QCOMPARE(themeSignal.count(), rethemed ? 1 : 0);
}

void TestMainWindowWindowConfig::syncPanesOnScrollsAtOnce_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("turned on") << true;
    QTest::newRow("turned off") << false;
}

void TestMainWindowWindowConfig::syncPanesOnScrollsAtOnce()
{
    QFETCH(bool, on);
    ShownMainWindow shown(1000, 700);
    MainWindow &window = shown.window;
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    TableView *other = window.addNewTableToPane(second, false);
    TableView *source = window.activeTable();
    QVERIFY(source && other);
    // Enough rows in both tables that row 120 can be scrolled to the top.
    for (TableView *view : { source, other })
        view->tableModel()->insertRows(0, 400);
    QVERIFY(shown.exposed());
    // Syncing is off while the two tables are set to different positions, or the first scroll
    // would move the other table too.
    window.settings.setValue(SYNC_PANES_SETTING, false);
    source->scrollToPosition(120, 0, Axis::Both, true);
    QTRY_COMPARE(source->getTopLeftCell().startRow, 120);
    other->scrollToPosition(0, 0, Axis::Both, true);
    const int before = other->getTopLeftCell().startRow;
    // Starts from the opposite value, so that setSetting() really switches the option.
    window.settings.setValue(SYNC_PANES_SETTING, !on);
    Setting change = *window.settings.settingsById[SYNC_PANES_SETTING];
    change.value = on;
    window.setSetting(change);
    // Compared without waiting: the other table has to jump to row 120 within setSetting() and not
    // at the next scroll. Turning the option off leaves it where it was.
    QCOMPARE(other->getTopLeftCell().startRow, on ? 120 : before);
}

void TestMainWindowWindowConfig::pluginCommandScopes_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("inWindow");
    // Case, spaces, hyphens and underscores make no difference to the scope, and an empty one
    // means the main window. Any of these puts the action into the window.
    QTest::newRow("main_window") << QStringLiteral("main_window") << true;
    QTest::newRow("Main-Window") << QStringLiteral("Main-Window") << true;
    QTest::newRow("main window") << QStringLiteral(" main window ") << true;
    QTest::newRow("MainWindow") << QStringLiteral("MainWindow") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("sql filter editor") << QStringLiteral("sql_filter_editor_widget") << false;
}

void TestMainWindowWindowConfig::pluginCommandScopes()
{
    QFETCH(QString, scope);
    QFETCH(bool, inWindow);
    MainWindow window(Settings(), emptyCommandTable(), ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QAction pluginAction(QStringLiteral("Paint"));
    Command row = pluginCommandRow(QStringLiteral("Paint"), &pluginAction,
                                   QStringLiteral("plugin.paint"), scope);
    row.shortcut = QStringLiteral("Ctrl+Alt+P");
    window.setExternalCommands({ row });
    // Points into the window's command list, so it isn't used again after the second hand-over
    // replaces the plug-in commands.
    const Command *held = nullptr;
    for (const Command &command : window.commandTable.commands) {
        if (command.external && command.name == QLatin1String("Paint"))
            held = &command;
    }
    QVERIFY(held);
    QVERIFY(held->action);
    // The command is held with an action for every scope, but only one meant for the main window
    // is added to the window itself. That is what keeps an editor's command from answering its
    // shortcut there.
    QCOMPARE(window.actions().contains(held->action), inWindow);
    // A second hand-over replaces the earlier plug-in commands instead of adding to them.
    window.setExternalCommands({ row });
    // Counted by text, because the proxy made by the second call may be a different object from
    // the first. Two would mean that the earlier one was left behind.
    int proxies = 0;
    for (QAction *action : window.actions())
        proxies += action->text() == QLatin1String("Paint");
    QCOMPARE(proxies, inWindow ? 1 : 0);
}

void TestMainWindowWindowConfig::consoleOpenersFollowThePluginCommands()
{
    MainWindow window(Settings(), emptyCommandTable(), ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.consolePanel);
    QAction opener(QStringLiteral("Open R Console"));
    QAction other(QStringLiteral("Paint"));
    Command console = pluginCommandRow(QStringLiteral("Open R Console"), &opener,
                                       QStringLiteral("plugin.r"));
    // Spelled with a hyphen, unlike the name, to show that the opener is still recognised and that
    // the console's id has the plain spelling.
    console.stableId = QStringLiteral("Open-R Console");
    Command paint = pluginCommandRow(QStringLiteral("Paint"), &other, QStringLiteral("plugin.r"));
    window.setExternalCommands({ console, paint });
    const QList<AvailableConsole> consoles = window.consolePanel->availableConsoles();
    // Both commands come from the same plug-in, but "Paint" opens no console and must not be
    // listed. The title is what remains of "Open R Console" without its first and last word.
    QCOMPARE(consoles.size(), 1);
    QCOMPARE(consoles[0].title, QStringLiteral("R"));
    QCOMPARE(consoles[0].id, QStringLiteral("plugin.r|Open R Console"));
}

void TestMainWindowWindowConfig::maximisingChecksTheButton()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.maximizeButton);
    // Set by hand to stand for a pointer on the button at the time of the click. Changing the
    // state has to clear it, or the button would stay highlighted after the window has moved away
    // from under the pointer.
    window.maximizeButton->hovered = true;
    window.setMaximized(true);
    QVERIFY(window.maximizeButton->isChecked());
    QVERIFY(!window.maximizeButton->hovered);
    window.setMaximized(false);
    QVERIFY(!window.maximizeButton->isChecked());
}

void TestMainWindowWindowConfig::deactivatingRecoloursTheTitle()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    Theme dark;
    dark.setTheme(QStringLiteral("Dark"));
    window.setTheme(dark);
    // Kept to show that a change of activation recolours the title without touching the style
    // sheet, which would restyle the whole window.
    const QString sheet = window.styleSheet();
    auto *close = qobject_cast<TitleBarButton *>(window.closeButton);
    QVERIFY(close);
    QCOMPARE(close->lineColor(), window.activeTitleTextColor());
    window.setWindowActive(false);
    // The label and the menu bar take their state from a property, while the caption buttons are
    // given their line colour directly. Both ways have to be checked.
    QCOMPARE(window.titleLabel->property("windowActive").toBool(), false);
    QCOMPARE(window.windowMenuBar()->property("windowActive").toBool(), false);
    QCOMPARE(close->lineColor(), window.inactiveTitleTextColor());
    QCOMPARE(window.styleSheet(), sheet);
    window.setWindowActive(true);
    QCOMPARE(close->lineColor(), window.activeTitleTextColor());
    // The colour setters re-apply at once.
    QSignalSpy changed(&window, &MainWindow::activeTextColorChangedSignal);
    // The window is active again at this point, so the new active colour must show on the button
    // straight away.
    window.setActiveTextColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(close->lineColor(), QColor(0x12, 0x34, 0x56));
}

// Goes through the real frame: here the state comes from the window system and not from calls to
// setMaximized() or setWindowActive().
void TestMainWindowWindowConfig::theFramesStateReachesTheTitleBar()
{
    FramedMainWindow framed;
    MainWindowWrapper &frame = framed.frame;
    MainWindow *inner = framed.inner;
    QVERIFY(inner);
    Theme dark;
    dark.setTheme(QStringLiteral("Dark"));
    inner->setTheme(dark);
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    // The comparison of colours below means something only once the frame is really the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto *close = qobject_cast<TitleBarButton *>(inner->closeButton);
    QVERIFY(close);
    QTRY_COMPARE(close->lineColor(), inner->activeTitleTextColor());
    // Maximised by the window system, as a key of the desktop would: the button follows.
    frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
    QTRY_VERIFY(inner->maximizeButton->isChecked());
    frame.setWindowState(frame.windowState() & ~Qt::WindowMaximized);
    QTRY_VERIFY(!inner->maximizeButton->isChecked());
    // Another window takes the activation: the title and the caption buttons turn inactive.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The window system may report the loss of activation late, so the first check polls. The menu
    // bar and the close button change in the same step and are compared directly.
    QTRY_COMPARE(inner->titleLabel->property("windowActive").toBool(), false);
    QCOMPARE(inner->windowMenuBar()->property("windowActive").toBool(), false);
    QCOMPARE(close->lineColor(), inner->inactiveTitleTextColor());
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QTRY_COMPARE(inner->titleLabel->property("windowActive").toBool(), true);
    QCOMPARE(close->lineColor(), inner->activeTitleTextColor());
}

QTEST_MAIN(TestMainWindowWindowConfig)
#include "tst_mainwindow_windowconfig.moc"
