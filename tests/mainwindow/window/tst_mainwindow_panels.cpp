/*
 * Drives MainWindow and its panels directly, then checks what the splitter, the settings and the
 * panels hold. QTest calls init before each test function and each data row, so a window is built
 * on a fresh PreferenceRoot, and cleanup drops that root after the test's own windows have left
 * scope. The two drag tests set splitter sizes and then emit splitterMoved themselves, because
 * QSplitter sends that signal only when a handle is moved, not from setSizes. The rule for the
 * text editor's width is checked twice, as plain arithmetic and through a shown window.
 */
#include "commands/command.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/panels/availableconsole.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/statictabwidget.h"

#include <QAction>
#include <QSplitter>
#include <QStackedWidget>
#include <QtTest>

#include <numeric>
#include <optional>

// The window's reactions to its side panels: widths kept while dragging, the utilities
// panel's setting, plug-in console openers and text-editor tabs.
class TestMainWindowPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void utilitiesDraggedShutAndOpen();
    void textEditorSectionsKept_data();
    void textEditorSectionsKept();
    void utilitiesDragKeepsTheTextEditorWidth();
    void consoleOpeners();
    void textEditorTab_data();
    void textEditorTab();
    void dataAnalysisPlacementOutsideTheRangeDocks();
    void utilitiesPageKind();

private:
    // Empty outside a running test; an optional lets init and cleanup decide when the root is
    // built and destroyed.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowPanels::init()
{
    // If this check fails, QTest skips the test function that would have followed.
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowPanels::cleanup()
{
    root.reset();
}

void TestMainWindowPanels::utilitiesDraggedShutAndOpen()
{
    ShownMainWindow shown(1600, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.horizontalSplitter;
    const int last = splitter->count() - 1;
    window.showUtilitiesPanel(true, false);
    // The section gets its width when the layout runs, so the check waits through the event loop
    // instead of reading the sizes once.
    QTRY_VERIFY(splitter->sizes().value(last) > 0);

    QList<int> sizes = splitter->sizes();
    const int open = sizes[last];
    // Section 1 takes over exactly the width the last one loses. The sum stays the same, so
    // QSplitter has no surplus or shortfall to spread over the other sections.
    sizes[1] += open;
    sizes[last] = 0;
    splitter->setSizes(sizes);
    Q_EMIT splitter->splitterMoved(0, last);
    QVERIFY(!window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));
    QVERIFY(window.utilitiesPanel->isHidden());

    // The handle is dragged out again: the panel's section grows back.
    window.utilitiesPanel->setView(nullptr);
    // The panel must be visible before sizes are read again: a splitter gives a hidden widget no
    // width, so the section could not grow.
    window.utilitiesPanel->show();
    sizes = splitter->sizes();
    sizes[1] -= open;
    sizes[last] = open;
    splitter->setSizes(sizes);
    Q_EMIT splitter->splitterMoved(0, last);
    QVERIFY(window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));
    QVERIFY(!window.utilitiesPanel->isHidden());
    // The view was cleared above, so a match here shows that reopening by the handle hands the
    // panel the active table again.
    QCOMPARE(window.utilitiesPanel->view(), window.activeTable());
}

void TestMainWindowPanels::textEditorSectionsKept_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("panelSection");
    QTest::addColumn<int>("centreSection");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("centre");
    // The two sections share their sum: 600 + 300 = 900, so the remembered 700 fits and the centre
    // keeps 900 - 700 = 200.
    QTest::newRow("room for both") << 700 << 600 << 300 << 700 << 200;
    // 250 + 200 = 450 is less than the two minimums together, so both are returned, 320 + 200 =
    // 520, and the result exceeds the space that was there.
    QTest::newRow("b = 450: container kept at 200") << 700 << 250 << 200 << 320 << 200;
    // 400 + 200 = 600 cannot hold the remembered 700; the centre keeps its 200 and the editor gets
    // the remaining 400.
    QTest::newRow("editor gives way above 320") << 700 << 400 << 200 << 400 << 200;
    // A remembered width under the minimum counts as 320, leaving 800 - 320 = 480 for the centre.
    QTest::newRow("remembered raised to 320") << 100 << 300 << 500 << 320 << 480;
}

void TestMainWindowPanels::textEditorSectionsKept()
{
    QFETCH(int, remembered);
    QFETCH(int, panelSection);
    QFETCH(int, centreSection);
    QFETCH(int, panel);
    QFETCH(int, centre);
    const PanelGeometry::TextEditorSections kept
        = PanelGeometry::keptTextEditorSections(remembered, panelSection, centreSection);
    QCOMPARE(kept.panel, panel);
    QCOMPARE(kept.centre, centre);
}

void TestMainWindowPanels::utilitiesDragKeepsTheTextEditorWidth()
{
    ShownMainWindow shown(1600, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.horizontalSplitter;
    window.showUtilitiesPanel(true, false);
    window.showTextEditorPanel(true, false);
    const int last = splitter->count() - 1;
    const int centre = splitter->indexOf(window.paneContainer);
    const int panel = splitter->indexOf(window.textEditorPanel);
    // The editor must not be the last section, since the drag below is reported for the handle in
    // front of the last one.
    QVERIFY(centre >= 0 && panel >= 0 && panel != last);
    QTRY_VERIFY(window.textEditorPanel->isVisible() && splitter->sizes().value(panel) > 0
                && splitter->sizes().value(last) > 0);

    // The utilities handle was dragged left: the editor shrank with the container.
    QList<int> sizes = splitter->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    // Width of the sections the drag does not touch. Taking it out of the total lets the three
    // assigned sizes add up to the old sum.
    const int others = total - sizes[centre] - sizes[panel] - sizes[last];
    sizes[centre] = 300;
    sizes[panel] = 600;
    sizes[last] = total - others - 900;
    splitter->setSizes(sizes);
    // Makes sure the splitter took the sizes as given; a minimum width could have changed them and
    // spoiled the numbers below.
    QCOMPARE(splitter->sizes().value(panel), 600);
    window.textEditorPanelWidth = 700;
    Q_EMIT splitter->splitterMoved(0, last);
    // Editor and centre hold 600 + 300 = 900 after the drag, so the remembered 700 is restored and
    // the centre is left with 200, as in the "room for both" row.
    QCOMPARE(splitter->sizes().value(panel), 700);
    QCOMPARE(splitter->sizes().value(centre), 200);
}

namespace {

// Builds a command that meets every condition for a console opener, apart from what its name and
// id say. Callers then change one property to see it turned down. The action is a child of owner,
// which deletes it.
Command pluginCommand(const QString &name, const QString &stableId, QObject *owner,
                      const QString &source = QStringLiteral("plugin.foo_tools"),
                      const QString &scope = QStringLiteral("main_window"))
{
    Command command;
    command.name = name;
    command.stableId = stableId;
    command.source = source;
    command.scope = scope;
    command.external = true;
    command.action = new QAction(name, owner);
    return command;
}

} // namespace

void TestMainWindowPanels::consoleOpeners()
{
    MainWindow window;
    // The window lives on the stack, so Qt must not delete it when it is closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.consolePanel);
    std::vector<Command> &commands = window.commandTable.commands;
    commands.push_back(pluginCommand("Open Foo Console", "open_foo_console", &window));
    // Nothing is left between "Open" and "Console" here, so the title is expected to come from the
    // source: "plugin.foo_tools" gives "Foo Tools".
    commands.push_back(pluginCommand("Open  Console", "Open-Bar Console", &window));
    // Neither name nor id mentions a console, so this one is not offered. The three after it each
    // fail on a single point: scope, external or action.
    commands.push_back(pluginCommand("Open Baz", "open_baz", &window));
    commands.push_back(pluginCommand("Open Qux Console", "open_qux_console", &window,
                                     "plugin.foo_tools", "text_editor"));
    Command builtIn = pluginCommand("Open Core Console", "open_core_console", &window);
    builtIn.external = false;
    commands.push_back(builtIn);
    Command noAction = pluginCommand("Open Gone Console", "open_gone_console", &window);
    noAction.action = nullptr;
    commands.push_back(noAction);
    window.refreshConsoleOpeners();
    const QList<AvailableConsole> offered = window.consolePanel->availableConsoles();
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered[0].title, QStringLiteral("Foo"));
    // Six commands were appended, so size - 6 is the first of them and size - 5 the second,
    // whatever the table held before.
    QCOMPARE(offered[0].id, commands[commands.size() - 6].key());
    QCOMPARE(offered[1].title, QStringLiteral("Foo Tools"));
    QCOMPARE(offered[1].id, commands[commands.size() - 5].key());
}

void TestMainWindowPanels::textEditorTab_data()
{
    // The tab shown first, then the id asked for; "" in expected: the first tab stays.
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("shown");
    QTest::newRow("capitals and blanks") << " SQL_QUERY " << true;
    QTest::newRow("unknown id") << "no_such_tab" << false;
    QTest::newRow("blank") << "   " << false;
}

void TestMainWindowPanels::textEditorTab()
{
    QFETCH(QString, id);
    QFETCH(bool, shown);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.textEditorPanel);
    StaticTabWidget *tabs = window.textEditorPanel->tabWidget();
    QVERIFY(tabs);
    QVERIFY(window.pluginShowTextEditorTab(QStringLiteral("sql_filter")));
    const int filterTab = tabs->currentIndex();
    QVERIFY(window.windowSettings().boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING));
    QCOMPARE(window.pluginShowTextEditorTab(id), shown);
    // A known id has to move away from the filter tab, and a refused one has to leave it current,
    // so one comparison covers both outcomes.
    QCOMPARE(tabs->currentIndex() != filterTab, shown);
}

void TestMainWindowPanels::dataAnalysisPlacementOutsideTheRangeDocks()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The cast produces a placement outside the expected range; the request must still show the
    // panel, with DOCKED stored as its placement.
    window.onDataAnalysisPanelPlacementRequested(PanelPlacementType(5));
    QCOMPARE(window.windowSettings().panelPlacement(DATA_ANALYSIS_PANEL_PLACEMENT), DOCKED);
    QVERIFY(window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
}

void TestMainWindowPanels::utilitiesPageKind()
{
    UtilitiesPanelWidget panel;
    panel.showPage(UtilitiesPanelWidget::FilterManagerPage);
    // The kinds are compared as bare numbers, which fixes their values: 1 for the filter manager,
    // 0 for file properties, 2 for an added tab.
    QCOMPARE(panel.currentPageKind(), 1);
    panel.showPage(UtilitiesPanelWidget::FilePropertiesPage);
    QCOMPARE(panel.currentPageKind(), 0);
    auto *page = new QWidget;
    QVERIFY(panel.addExternalTab(QStringLiteral("plugin_page"), QString(), QString(), page));
    QVERIFY(panel.showExternalTab(QStringLiteral("plugin_page")));
    QCOMPARE(panel.currentPageKind(), 2);
}

QTEST_MAIN(TestMainWindowPanels)
#include "tst_mainwindow_panels.moc"
