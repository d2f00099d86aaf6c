/*
 * Drives main windows and the PanelGeometry functions, checking where the panels end up, how large
 * they open and what is remembered about them. Table-driven slots feed numbers straight into
 * PanelGeometry; the window tests act through the window's methods and settings or the panels' own
 * signals, then read back splitter sections, stored settings and remembered sizes. The restart
 * tests run a first window, take its configuration, destroy it and start a second window on the
 * result. Every slot runs between init and cleanup, which build and drop the preference root.
 * Geometry settles in the event loop, so a size is often polled with QTRY_COMPARE before later
 * checks rely on it.
 */
#include "find/findresultswidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panecontainer.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/sidebar/sidebar.h"
#include "support/emptycommandtable.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"
#include "ui/closebutton.h"
#include "ui/framedwindowinterface.h"
#include "ui/mainwindowwrapper.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>
#include <optional>

// Where the window puts its panels and how big they open.
class TestMainWindowPanelPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init and cleanup around every test function, and around every data row of a
    // table-driven one. A slot ending in _data only fills the table for the slot of the same name
    // and is not run as a test itself.
    void init();
    void cleanup();
    void openingSizes_data();
    void openingSizes();
    void dockedStep_data();
    void dockedStep();
    void splittersAsBuilt();
    void consoleDockedWindowDockedKeepsItsHeight();
    void consoleWindowHostsThePanelUntilItIsTakenBack();
    void panelWindowsGoWithTheMainWindow();
    void anAnimatedConsoleCanGrowOnceOpen();
    void textEditorOpensAtLeastAtItsMinimum();
    void textEditorMovesToItsWindowAndBack();
    void dataAnalysisPanelMovesBetweenStackAndWindow();
    void aSecondTablesPanelSendsTheFirstBackToTheStack();
    void closingTheDockedDataAnalysisPanelHidesIt();
    void draggingTheUtilitiesPanelKeepsTheTextEditorWidth();
    void draggingTheTextEditorShutHidesIt();
    void utilitiesWidth_data();
    void utilitiesWidth();
    void sideWidthsShareTheSplitter_data();
    void sideWidthsShareTheSplitter();
    void restoringPutsTheShownPanelsBack();
    void findResultsHeight_data();
    void findResultsHeight();
    void findResultsFollowTheGridOnResize();
    void titleBarFit_data();
    void titleBarFit();
    void titleBarFollowsTheWindowWidth();
    void hidingTheHandleRestylesOnlyTheSplitter_data();
    void hidingTheHandleRestylesOnlyTheSplitter();
    void theFrameRestoresSideWidthsOnceLaidOut();
    void startShowsThePanelsTheConfigurationNames_data();
    void startShowsThePanelsTheConfigurationNames();
    void liveSizesComeBackAfterARestart();
    void aPlacementChosenWithThePanelsButtonSurvivesARestart_data();
    void aPlacementChosenWithThePanelsButtonSurvivesARestart();

private:
    // Optional so that init can build a new root for each run and cleanup can destroy it at a
    // definite moment, instead of one root lasting as long as the test object.
    std::optional<PreferenceRoot> root;
};

namespace {

// Counts the style changes a widget goes through.
class StyleChangeCounter : public QObject
{
public:
    // Read as a running total; a test compares two readings rather than expecting a fixed number.
    int count = 0;
    // Sees each event sent to the watched widget before the widget does.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // False lets the event travel on to the widget, so counting does not alter how the widget
        // reacts.
        return false;
    }
};

// The least a MainWindowWrapper can frame: a bare widget that is its own framed widget and does
// nothing but count the calls to restoreSidePanelWidths. It lets the frame's timing be tested
// without a MainWindow.
class RestoreCountingWindow : public QWidget, public FramedWindowInterface
{
public:
    // How often the frame has asked for the side panel widths;
    // theFrameRestoresSideWidthsOnceLaidOut expects exactly one.
    int restores = 0;
    QWidget *framedWidget() override { return this; }
    bool closeFramedWindow() override { return true; }
    void releaseWatchers() override { }
    void restoreSidePanelWidths() override { ++restores; }
};

// A window started as the application starts one: the frame builds it on the application's
// settings, applies the remembered configuration, and is shown.
struct StartedWindow
{
    // Filled in by the builder lambda below, as the frame only hands out the interface. It is a
    // plain pointer and must not be used after this struct is gone.
    MainWindow *window = nullptr;
    // Owns the frame, so leaving the scope of a StartedWindow ends that window before a second one
    // is started.
    std::unique_ptr<MainWindowWrapper> frame;

    // The lambda captures by reference and has run by the time make_unique returns, since window
    // is used right after. That is why a temporary such as Settings() may be passed in: nothing in
    // this constructor needs the reference later.
    StartedWindow(const Settings &settings, const MainWindowConfig &config, QSize size)
    {
        frame = std::make_unique<MainWindowWrapper>([&]() -> FramedWindowInterface * {
            window = new MainWindow(settings, emptyCommandTable(), ExtensionDataVec(), config);
            return window;
        });
        // With delete-on-close left on, a close could destroy the window while the tests still
        // hold the pointer.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // The configuration goes in before the explicit resize, so the size the test asks for is
        // the last one set before the window is shown.
        frame->applySavedConfig(config);
        frame->resize(size);
        frame->show();
    }
    // Waits on the frame, the top-level window here, and gives false if it does not appear in
    // time.
    bool exposed() { return QTest::qWaitForWindowExposed(frame.get()); }
};

// Every side panel gets a width, even one that is switched off. A test can then tell a hidden
// panel's section of 0 from a width that was merely never set. The 400 for the text editor lies
// above its minimum of 320, so it is not raised on opening. The console is off unless a test turns
// it on.
MainWindowConfig panelsConfig(bool sideBar, bool textEditor, bool utilities)
{
    MainWindowConfig config;
    config.showSideBar = sideBar;
    config.showTextEditorPanel = textEditor;
    config.showUtilitiesPanel = utilities;
    config.showConsolePanel = false;
    config.sideBarShowWidth = 260;
    config.textEditorPanelShowWidth = 400;
    config.utilitiesPanelShowWidth = 420;
    return config;
}

} // namespace

// Needed so that these types can travel through QVariant, which is how addColumn and QFETCH store
// them. Declaring the element type also makes QList<SideEntry> usable as a column. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(PanelGeometry::SideEntry)
Q_DECLARE_METATYPE(PanelGeometry::DockedStep)

void TestMainWindowPanelPlacement::init()
{
    // emplace destroys a root that might still be there before building the new one.
    root.emplace();
    // A failed check here makes QtTest skip the test function, so no window is built on an
    // unusable root.
    QVERIFY(root->isValid());
}

// The windows of a test are locals or deleted by the test itself, so they are gone before the root
// they may have used is dropped.
void TestMainWindowPanelPlacement::cleanup()
{
    root.reset();
}

// The extent is the length the panel opens along; a remembered 0 means that no size is known. The
// console rows agree with a quarter of the extent held between 120 and 300: 600 gives 150, 400
// gives 100 raised to 120, 2000 gives 500 cut to 300. The analysis rows agree with a third held
// between 300 and 420: 1050 gives 350, 1500 gives 500 cut to 420, 600 gives 200 raised to 300.
void TestMainWindowPanelPlacement::openingSizes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("expected");
    QTest::newRow("console, window 600") << "console" << 0 << 600 << 150;
    QTest::newRow("console, window 400") << "console" << 0 << 400 << 120;
    QTest::newRow("console, window 2000") << "console" << 0 << 2000 << 300;
    // A remembered height has a lower floor than a computed one: 50 is raised to 80, not to 120.
    QTest::newRow("console, remembered 50") << "console" << 50 << 600 << 80;
    QTest::newRow("console, remembered 260") << "console" << 260 << 2000 << 260;
    // The floor wins over the window: a quarter of 100 is 25, yet the result is 120, more than the
    // window itself has.
    QTest::newRow("console, tiny window") << "console" << 0 << 100 << 120;
    // The text editor function takes no extent, so that column is a filler 0 in these rows.
    QTest::newRow("text editor, remembered 200") << "editor" << 200 << 0 << 320;
    QTest::newRow("text editor, remembered 500") << "editor" << 500 << 0 << 500;
    QTest::newRow("analysis, splitter 1500") << "analysis" << 0 << 1500 << 420;
    QTest::newRow("analysis, splitter 600") << "analysis" << 0 << 600 << 300;
    QTest::newRow("analysis, splitter 1050") << "analysis" << 0 << 1050 << 350;
    QTest::newRow("analysis, remembered 200") << "analysis" << 200 << 1500 << 300;
    // A remembered height is raised to the minimum but not cut to the 420 that limits a computed
    // one, so 500 stays 500 even in a splitter of 600.
    QTest::newRow("analysis, remembered 500") << "analysis" << 500 << 600 << 500;
}

void TestMainWindowPanelPlacement::openingSizes()
{
    QFETCH(QString, panel);
    QFETCH(int, remembered);
    QFETCH(int, extent);
    QFETCH(int, expected);
    // No row expects -1, so a branch that failed to set the size could not pass by accident.
    int size = -1;
    if (panel == QLatin1String("console"))
        size = PanelGeometry::consoleOpeningHeight(remembered, extent);
    else if (panel == QLatin1String("editor"))
        size = PanelGeometry::textEditorOpeningWidth(remembered);
    else
        size = PanelGeometry::dataAnalysisOpeningHeight(remembered, extent);
    QCOMPARE(size, expected);
}

// Describes the choice for a docked panel from what is wanted and what is on screen. A wanted
// panel is left alone only if it is shown, has a size, did not just come from its window and was
// not stopped mid-slide; failing any one of these, it is opened again. An unwanted panel slides
// shut if it has a size, and is simply hidden if it has none.
void TestMainWindowPanelPlacement::dockedStep_data()
{
    using S = PanelGeometry::DockedStep;
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("interrupted");
    QTest::addColumn<S>("expected");
    QTest::newRow("open and settled") << true << false << true << 200 << false << S::KeepOpen;
    QTest::newRow("back from its window") << true << true << true << 200 << false << S::Open;
    QTest::newRow("hidden") << true << false << false << 200 << false << S::Open;
    QTest::newRow("no size") << true << false << true << 0 << false << S::Open;
    // A size of 90 with the slide interrupted is not a settled size, so the panel must be opened
    // again rather than kept at 90.
    QTest::newRow("slide cut short") << true << false << true << 90 << true << S::Open;
    QTest::newRow("unwanted without size")
        << false << false << false << 0 << false << S::HideClosed;
    QTest::newRow("unwanted and open") << false << false << true << 200 << false << S::Close;
    // An interrupted slide does not change the answer for an unwanted panel: it still has 90 px to
    // close.
    QTest::newRow("unwanted mid-slide") << false << false << true << 90 << true << S::Close;
}

void TestMainWindowPanelPlacement::dockedStep()
{
    QFETCH(bool, wanted);
    QFETCH(bool, fromWindow);
    QFETCH(bool, shown);
    QFETCH(int, size);
    QFETCH(bool, interrupted);
    QFETCH(PanelGeometry::DockedStep, expected);
    QCOMPARE(PanelGeometry::dockedStep(wanted, fromWindow, shown, size, interrupted), expected);
}

// Pins the nesting that the other tests index into: the vertical splitter holds an upper widget
// and the console, the analysis splitter sits somewhere inside that upper widget, and its first
// child is the horizontal splitter with the side panels. The window is not shown, so only
// structure and policies are checked, not sizes.
void TestMainWindowPanelPlacement::splittersAsBuilt()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QSplitter *console = window.mainVerticalSplitter;
    QSplitter *analysis = window.analysisSplitter;
    QSplitter *horizontal = window.horizontalSplitter;
    QCOMPARE(console->objectName(), QStringLiteral("main_vertical_splitter"));
    QCOMPARE(analysis->objectName(), QStringLiteral("analysis_splitter"));
    QCOMPARE(console->count(), 2);
    // An ancestor check, because the analysis splitter need not be the direct child at index 0.
    QVERIFY(console->widget(0)->isAncestorOf(analysis));
    QCOMPARE(console->widget(1), window.consolePanel);
    QVERIFY(!console->isCollapsible(0));
    QCOMPARE(analysis->widget(0), horizontal);
    QCOMPARE(analysis->widget(1), window.dataAnalysisStack);
    QVERIFY(!analysis->isCollapsible(0));
    // The order from left to right. The pane container at index 1 is the centre, which may not
    // collapse, and the drag test hands freed width to that same index.
    const QList<QWidget *> order { window.sideBar, window.paneContainer, window.textEditorPanel,
                                   window.utilitiesPanel };
    QCOMPARE(horizontal->count(), order.size());
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(horizontal->widget(i), order.at(i));
    QVERIFY(!horizontal->isCollapsible(1));
    // Stretch factors live in the size policies of the splitter's children.
    QCOMPARE(console->widget(0)->sizePolicy().verticalStretch(), 1);
    // With 1 above and 0 here, extra height from enlarging the window goes to the tables and the
    // console keeps its own.
    QCOMPARE(window.consolePanel->sizePolicy().verticalStretch(), 0);
    QCOMPARE(horizontal->sizePolicy().verticalStretch(), 1);
    QCOMPARE(window.paneContainer->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(window.textEditorPanel->minimumWidth(), 320);
    QCOMPARE(window.dataAnalysisStack->minimumHeight(), 300);
}

// Follows one height through a round trip. In a window 800 high the console opens at 200, a
// quarter; it is then set to 230, moved to its own window and docked again. It must come back at
// 230, not at the computed 200.
void TestMainWindowPanelPlacement::consoleDockedWindowDockedKeepsItsHeight()
{
    ShownMainWindow shown(900, 800);
    // Splitter sections have real sizes only after the window has been laid out on screen, hence
    // the wait before anything is measured.
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.mainVerticalSplitter;
    window.showConsolePanel(true, false);
    QTRY_COMPARE(sectionOf(splitter, window.consolePanel), 200);
    window.setConsolePanelHeightSlot(230);
    QTRY_COMPARE(sectionOf(splitter, window.consolePanel), 230);

    window.setConsolePanelPlacement(SEPARATE, true, false);
    QCOMPARE(window.windowSettings().panelPlacement(CONSOLE_PANEL_PLACEMENT), SEPARATE);
    // The height has to be read before the panel leaves the splitter, since afterwards there is no
    // section left to measure.
    QCOMPARE(window.consolePanelHeight, 230);
    QVERIFY(window.consoleWindow());
    QCOMPARE(window.consoleWindow()->consolePanel(), window.consolePanel);
    QCOMPARE(window.consolePanel->panelPlacement(), SEPARATE);
    QVERIFY(window.consoleWindow()->isVisible());
    QCOMPARE(window.consoleWindow()->windowTitle(), QStringLiteral("Console"));
    QCOMPARE(splitter->indexOf(window.consolePanel), -1);
    // With the console gone there is nothing to drag, so the handle must not leave a strip behind.
    QCOMPARE(splitter->handleWidth(), 0);

    // An out-of-range value such as 7 must not be stored as it is: the setting becomes DOCKED and
    // the panel really moves back to index 1.
    window.setConsolePanelPlacement(PanelPlacementType(7), true, false);
    QCOMPARE(window.windowSettings().panelPlacement(CONSOLE_PANEL_PLACEMENT), DOCKED);
    QCOMPARE(window.consolePanel->panelPlacement(), DOCKED);
    QCOMPARE(splitter->indexOf(window.consolePanel), 1);
    QVERIFY(!window.consoleWindow()->isVisible());
    QTRY_COMPARE(sectionOf(splitter, window.consolePanel), 230);
    QCOMPARE(splitter->handleWidth(), 5);
}

// Separates hosting from showing. The console window holds the panel as soon as the placement is
// SEPARATE, but is visible only while the panel is wanted, and once the panel is docked the same
// window stays around empty.
void TestMainWindowPanelPlacement::consoleWindowHostsThePanelUntilItIsTakenBack()
{
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.setSetting(SHOW_CONSOLE_PANEL_SETTING, false);
    // Placed on its own while not wanted: hosted, not shown.
    window.setConsolePanelPlacement(SEPARATE, true, false);
    QPointer<ConsoleWindow> host = window.consoleWindow();
    QVERIFY(host);
    QCOMPARE(host->consolePanel(), window.consolePanel);
    QVERIFY(!host->isVisible());
    QVERIFY(host->isWindow());
    // Without a parent the console window is a real top-level window, but Qt's parent-child
    // deletion does not reach it either; panelWindowsGoWithTheMainWindow checks that it still
    // goes.
    QVERIFY(!host->parent());

    window.showConsolePanel(true, false);
    QVERIFY(host->isVisible());
    // The size is changed while the window is visible and must be recorded when it is hidden, so
    // the window need not be moved or docked for it to be kept.
    host->resize(700, 350);
    window.showConsolePanel(false, false);
    QVERIFY(!host->isVisible());
    QCOMPARE(window.consoleWindowSize, QSize(700, 350));

    window.setConsolePanelPlacement(DOCKED, true, false);
    // Docking empties the window but does not replace it: the pointer taken at the start is still
    // the current one.
    QCOMPARE(window.consoleWindow(), host.data());
    QVERIFY(!host->consolePanel());
    QVERIFY(!host->hostedPanel());
    QCOMPARE(window.consolePanel->parentWidget(), window.mainVerticalSplitter);
    // Being back in the splitter does not make the panel visible, as it was switched off before
    // the move.
    QVERIFY(window.consolePanel->isHidden());
}

// The main window lives on the heap so that it can be deleted in mid-test. With all three panels
// placed in windows of their own, those windows, and the console panel that has left the main
// window's splitter, must be destroyed along with it.
void TestMainWindowPanelPlacement::panelWindowsGoWithTheMainWindow()
{
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 900);
    window->setSetting(SHOW_CONSOLE_PANEL_SETTING, true);
    window->setConsolePanelPlacement(SEPARATE, true, false);
    window->setSetting(SHOW_TEXT_EDITOR_PANEL_SETTING, true);
    window->setTextEditorPanelPlacement(SEPARATE, true, false);
    window->setSetting(DATA_ANALYSIS_PANEL_PLACEMENT, int(SEPARATE));
    window->showDataAnalysisPanel(true, false);
    // A QPointer turns null when its object is destroyed, which is what makes the checks after the
    // delete possible.
    QPointer<ConsoleWindow> console = window->consoleWindow();
    QPointer<TextEditorWindow> editor = window->textEditorWindow();
    QPointer<FileAnalysisWindow> analysis = window->fileAnalysisWindow();
    QPointer<ConsolePanelWidget> consolePanel = console->consolePanel();
    // A pointer that was null all along would pass the checks after the delete, so all four must
    // be set first.
    QVERIFY(console && editor && analysis && consolePanel);
    delete window;
    QVERIFY(!console);
    QVERIFY(!editor);
    QVERIFY(!analysis);
    QVERIFY(!consolePanel);
}

// Once the opening slide ended the panel takes any height the user drags it to.
void TestMainWindowPanelPlacement::anAnimatedConsoleCanGrowOnceOpen()
{
    ShownMainWindow shown(900, 800);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.showConsolePanel(true, true);
    // Checked right after the call, while the slide is under way: an Ignored policy keeps the
    // panel's size hint from holding the section at a height of its own.
    QCOMPARE(window.consolePanel->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    QTRY_COMPARE(window.consolePanelAnimation->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(sectionOf(window.mainVerticalSplitter, window.consolePanel), 200);
    // The limits used for the slide must be lifted at its end. A maximum height left at 200 would
    // stop the later change to 350.
    QCOMPARE(window.consolePanel->maximumHeight(), QWIDGETSIZE_MAX);
    QCOMPARE(window.consolePanel->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    window.setConsolePanelHeightSlot(350);
    QTRY_COMPARE(sectionOf(window.mainVerticalSplitter, window.consolePanel), 350);
}

// A remembered 200 lies below the panel's minimum and opens as 320. The second half checks that a
// width of 450 survives an animated close and an animated reopening.
void TestMainWindowPanelPlacement::textEditorOpensAtLeastAtItsMinimum()
{
    ShownMainWindow shown(1400, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.textEditorPanelWidth = 200;
    window.showTextEditorPanel(true, false);
    QVERIFY(window.windowSettings().boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING));
    QVERIFY(!window.textEditorPanel->isHidden());
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.textEditorPanel), 320);

    window.setTextEditorPanelWidthSlot(450);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.textEditorPanel), 450);
    window.showTextEditorPanel(false, true);
    // Read without waiting: the width is stored when closing begins. Stored at the end of the
    // slide, it would be the width of a panel that has already shrunk.
    QCOMPARE(window.textEditorPanelWidth, 450);
    QTRY_VERIFY(window.textEditorPanel->isHidden());
    // A maximum width left over from the slide would keep the panel from reaching 450 when it
    // opens again.
    QCOMPARE(window.textEditorPanel->maximumWidth(), QWIDGETSIZE_MAX);
    window.showTextEditorPanel(true, true);
    QTRY_COMPARE(window.textEditorPanelAnimation->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.textEditorPanel), 450);
}

void TestMainWindowPanelPlacement::textEditorMovesToItsWindowAndBack()
{
    ShownMainWindow shown(1400, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    TextEditorPanelWidget *panel = window.textEditorPanel;
    window.showTextEditorPanel(true, false);
    window.setTextEditorPanelWidthSlot(400);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, panel), 400);

    // Emitting the panel's own signal, instead of calling the window's placement method, also
    // tests the connection between the two.
    Q_EMIT panel->panelPlacementChangeRequested(SEPARATE);
    QCOMPARE(window.textEditorPanelWidth, 400);
    QVERIFY(window.textEditorWindow());
    QCOMPARE(window.textEditorWindow()->textEditorPanel(), panel);
    QCOMPARE(window.textEditorWindow()->windowTitle(), QStringLiteral("Text Editor"));
    QVERIFY(window.textEditorWindow()->isVisible());
    QCOMPARE(panel->panelPlacement(), SEPARATE);
    // In its own window the panel hides its close button.
    QVERIFY(panel->closeButton()->isHidden());

    Q_EMIT panel->panelPlacementChangeRequested(DOCKED);
    // Back in front of the utilities panel.
    QCOMPARE(window.horizontalSplitter->indexOf(panel),
             window.horizontalSplitter->indexOf(window.utilitiesPanel) - 1);
    QVERIFY(!window.textEditorWindow()->hostedPanel());
    QVERIFY(!window.textEditorWindow()->isVisible());
    QCOMPARE(panel->panelPlacement(), DOCKED);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, panel), 400);
}

// Takes the active table's panel from the stack to the analysis window and back. The opening
// height of 420 is the cap on a third of the splitter, reached from 1260 px upwards (3 * 420),
// which is why this window is 1500 high.
void TestMainWindowPanelPlacement::dataAnalysisPanelMovesBetweenStackAndWindow()
{
    ShownMainWindow shown(1000, 1500);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.showDataAnalysisPanel(true, false);
    DataAnalysisPanelWidget *panel = window.activeTable()->dataAnalysisPanel();
    QVERIFY(panel);
    QCOMPARE(window.dataAnalysisStack->currentWidget(), panel);
    QVERIFY(!window.dataAnalysisStack->isHidden());
    QCOMPARE(window.analysisSplitter->handleWidth(), 5);
    QTRY_COMPARE(sectionOf(window.analysisSplitter, window.dataAnalysisStack), 420);

    Q_EMIT panel->panelPlacementChangeRequested(SEPARATE);
    QCOMPARE(window.windowSettings().panelPlacement(DATA_ANALYSIS_PANEL_PLACEMENT), SEPARATE);
    // Captured as the panel leaves, so that docking can return to 420 at the end of the test.
    QCOMPARE(window.dataAnalysisPanelHeight, 420);
    FileAnalysisWindow *host = window.fileAnalysisWindow();
    QVERIFY(host);
    QCOMPARE(host->dataAnalysisPanel(), panel);
    // No window size was remembered beforehand, so this is the size the analysis window opens at
    // by default.
    QCOMPARE(host->size(), QSize(800, 600));
    QCOMPARE(host->windowTitle(), QStringLiteral("File Analysis - untitled"));
    QVERIFY(host->isVisible());
    QVERIFY(window.dataAnalysisStack->isHidden());
    QCOMPARE(window.dataAnalysisStack->indexOf(panel), -1);
    QCOMPARE(panel->panelPlacement(), SEPARATE);

    host->resize(640, 480);
    Q_EMIT panel->panelPlacementChangeRequested(DOCKED);
    // Docking stores the window's last size before hiding it; liveSizesComeBackAfterARestart
    // relies on such a size being carried into the configuration.
    QCOMPARE(window.fileAnalysisWindowSize, QSize(640, 480));
    QVERIFY(!host->hostedPanel());
    QVERIFY(!host->isVisible());
    QCOMPARE(window.dataAnalysisStack->currentWidget(), panel);
    QCOMPARE(panel->panelPlacement(), DOCKED);
    QTRY_COMPARE(sectionOf(window.analysisSplitter, window.dataAnalysisStack), 420);
}

// Tables have a panel each but share one analysis window. When the second table's panel moves in,
// the first must go back to the stack and be marked DOCKED, or it would be left without a host.
void TestMainWindowPanelPlacement::aSecondTablesPanelSendsTheFirstBackToTheStack()
{
    ShownMainWindow shown(1000, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // Set before the panel is first shown, so it opens directly in its window without passing
    // through a placement change.
    window.setSetting(DATA_ANALYSIS_PANEL_PLACEMENT, int(SEPARATE));
    window.showDataAnalysisPanel(true, false);
    TableView *first = window.activeTable();
    DataAnalysisPanelWidget *firstPanel = first->dataAnalysisPanel();
    QCOMPARE(window.fileAnalysisWindow()->dataAnalysisPanel(), firstPanel);

    TableView *second = window.addNewTableToPane(window.activePaneView(), false);
    window.setActiveTable(second);
    // Called after the second table has become active, since the window is filled with the active
    // table's panel.
    window.setCurrentFileAnalysisWindow(false);
    DataAnalysisPanelWidget *secondPanel = second->dataAnalysisPanel();
    QVERIFY(secondPanel);
    QCOMPARE(window.fileAnalysisWindow()->dataAnalysisPanel(), secondPanel);
    QVERIFY(window.dataAnalysisStack->indexOf(firstPanel) >= 0);
    QCOMPARE(firstPanel->panelPlacement(), DOCKED);
    // The first panel is parked in the stack, not shown there: the stack stays hidden while the
    // analysis window is in use.
    QVERIFY(window.dataAnalysisStack->isHidden());
}

// Closing goes in two stages: the setting is off at once, while the stack is hidden only after its
// closing slide has run.
void TestMainWindowPanelPlacement::closingTheDockedDataAnalysisPanelHidesIt()
{
    ShownMainWindow shown(1000, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.showDataAnalysisPanel(true, false);
    DataAnalysisPanelWidget *panel = window.activeTable()->dataAnalysisPanel();
    QTRY_VERIFY(sectionOf(window.analysisSplitter, window.dataAnalysisStack) >= 300);
    // Made current a second time, the panel is connected afresh.
    window.setCurrentFileAnalysisWindow(false);
    // If making the panel current twice had left two connections, Qt would run the handler twice
    // for this one signal.
    Q_EMIT panel->closeRequested();
    QVERIFY(!window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
    QCOMPARE(window.dataAnalysisPanelAnimation->state(), QAbstractAnimation::Running);
    QTRY_VERIFY(window.dataAnalysisStack->isHidden());
    QCOMPARE(window.analysisSplitter->handleWidth(), 0);
}

// A splitter takes the room for a dragged handle from the neighbouring section, here the text
// editor. The window has to give that room back, leaving the editor at 400 and the utilities panel
// at its new width, so the difference comes out of the other sections.
void TestMainWindowPanelPlacement::draggingTheUtilitiesPanelKeepsTheTextEditorWidth()
{
    ShownMainWindow shown(1600, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.horizontalSplitter;
    window.textEditorPanelWidth = 400;
    window.showTextEditorPanel(true, false);
    window.showUtilitiesPanel(true, false);
    QTRY_COMPARE(sectionOf(splitter, window.textEditorPanel), 400);
    // The utilities panel is the last child, and handle number last is the one on its left.
    const int last = splitter->count() - 1;
    QTRY_VERIFY(splitter->sizes().value(last) > 0);

    // The handle left of the utilities panel dragged 150 px to the left: the splitter took
    // the room from the text editor next to it.
    QList<int> sizes = splitter->sizes();
    // Moves 150 from one section to the other so that the total is unchanged; the text editor
    // drops from 400 to 250 until the signal is handled.
    sizes[last - 1] -= 150;
    sizes[last] += 150;
    splitter->setSizes(sizes);
    // setSizes does not emit splitterMoved as a user's drag does, so the signal is sent by hand.
    // The handle index tells the window which handle moved.
    Q_EMIT splitter->splitterMoved(0, last);
    QTRY_COMPARE(sectionOf(splitter, window.textEditorPanel), 400);
    QCOMPARE(window.utilitiesPanelWidth, sizes[last]);
    QVERIFY(window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));

    sizes = splitter->sizes();
    // The whole width of the utilities panel goes to the pane container at index 1, which again
    // keeps the total. A section of 0 after a drag means the user has shut the panel, so its
    // setting must go off as well.
    sizes[1] += sizes[last];
    sizes[last] = 0;
    splitter->setSizes(sizes);
    Q_EMIT splitter->splitterMoved(0, last);
    QVERIFY(!window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));
    QVERIFY(window.utilitiesPanel->isHidden());
}

// A drag to 520 is remembered, while a drag to 0 counts as closing. The remembered width must stay
// 520 in that case, or the panel would have nothing to reopen with.
void TestMainWindowPanelPlacement::draggingTheTextEditorShutHidesIt()
{
    ShownMainWindow shown(1400, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.horizontalSplitter;
    window.showTextEditorPanel(true, false);
    const int index = splitter->indexOf(window.textEditorPanel);
    QTRY_COMPARE(sectionOf(splitter, window.textEditorPanel), 320);
    window.setTextEditorPanelWidthSlot(520);
    Q_EMIT splitter->splitterMoved(0, index);
    QCOMPARE(window.textEditorPanelWidth, 520);
    window.setTextEditorPanelWidthSlot(0);
    Q_EMIT splitter->splitterMoved(0, index);
    QCOMPARE(window.textEditorPanelWidth, 520);
    QVERIFY(!window.windowSettings().boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING));
}

// A width that is too small is raised to the minimum, but to no more than two thirds of the
// available room: with 450 available that is 300, below the minimum of 380, so 300 wins; with 900
// it is 600, so 380 applies. A width of 0 means closed and is not raised.
void TestMainWindowPanelPlacement::utilitiesWidth_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("expected");
    QTest::newRow("raised to two thirds") << 100 << 380 << 450 << 300;
    QTest::newRow("raised to the minimum") << 100 << 380 << 900 << 380;
    QTest::newRow("wide enough") << 500 << 380 << 900 << 500;
    QTest::newRow("closed stays closed") << 0 << 380 << 900 << 0;
}

void TestMainWindowPanelPlacement::utilitiesWidth()
{
    QFETCH(int, wanted);
    QFETCH(int, minimum);
    QFETCH(int, available);
    QFETCH(int, expected);
    QCOMPARE(PanelGeometry::raisedUtilitiesWidth(wanted, minimum, available), expected);
}

// An entry holds its kind, its width and whether the handle before it takes room. Panels keep
// their widths and the centre gets the rest. With every handle shown that is 1200 - 250 - 320 -
// 450 = 180, less three handles of 5, so 165.
void TestMainWindowPanelPlacement::sideWidthsShareTheSplitter_data()
{
    using E = PanelGeometry::SideEntry;
    QTest::addColumn<QList<PanelGeometry::SideEntry>>("entries");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("expected");
    const E centre { E::Centre, 0, true };
    QTest::newRow("every handle shown") << QList<E> {
        { E::Panel, 250, false }, centre, { E::Panel, 320, true }, { E::Panel, 450, true }
    } << 1200 << QList<int> { 250, 165, 320, 450 };
    // The closed panel adds neither width nor handle: 1200 - 250 - 450 = 500, less two handles of
    // 5, leaves 490.
    QTest::newRow("hidden handles take no room") << QList<E> {
        { E::Panel, 250, false }, centre, { E::Panel, 0, false }, { E::Panel, 450, true }
    } << 1200 << QList<int> { 250, 490, 0, 450 };
    // 600 and 700 already exceed 1000. The centre stops at 0 instead of going negative, and the
    // panels are not cut down to fit.
    QTest::newRow("too narrow: the centre gets nothing")
        << QList<E> { { E::Panel, 600, false }, centre, { E::Panel, 700, true } } << 1000
        << QList<int> { 600, 0, 700 };
}

void TestMainWindowPanelPlacement::sideWidthsShareTheSplitter()
{
    QFETCH(QList<PanelGeometry::SideEntry>, entries);
    QFETCH(int, available);
    QFETCH(QList<int>, expected);
    // The 5 is the handle width, the same value the window tests read from handleWidth when a
    // handle is visible.
    QCOMPARE(PanelGeometry::shareSideWidths(entries, available, 5), expected);
}

void TestMainWindowPanelPlacement::restoringPutsTheShownPanelsBack()
{
    ShownMainWindow shown(1500, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // Keeps the panel's minimum below the remembered 310, so that this width is not raised and can
    // be compared exactly.
    window.utilitiesPanel->setMinimumWidth(300);
    // Checked before and after: the file properties widget does not exist at first and has to be
    // there once the utilities panel has been restored.
    QVERIFY(!window.filePropertiesWidget);
    MainWindowConfig remembered = panelsConfig(true, false, true);
    remembered.sideBarShowWidth = 240;
    remembered.utilitiesPanelShowWidth = 310;
    window.setConfig(remembered);
    window.restoreSidePanelWidths();
    QSplitter *splitter = window.horizontalSplitter;
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 240);
    QCOMPARE(sectionOf(splitter, window.utilitiesPanel), 310);
    QCOMPARE(sectionOf(splitter, window.textEditorPanel), 0);
    QVERIFY(window.filePropertiesWidget);

    // Only the setting changes here, without a call that hides the side bar, so restoring itself
    // must follow the setting and give the side bar no width.
    window.setSetting(SHOW_SIDE_BAR_SETTING, false);
    window.restoreSidePanelWidths();
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 0);
}

// The rows agree with half the grid's height, limited to 150: 200 gives 100, 300 just reaches the
// limit, and 1000 stays there.
void TestMainWindowPanelPlacement::findResultsHeight_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("expected");
    QTest::newRow("200-px grid") << 200 << 100;
    QTest::newRow("300-px grid") << 300 << 150;
    QTest::newRow("1000-px grid") << 1000 << 150;
}

void TestMainWindowPanelPlacement::findResultsHeight()
{
    QFETCH(int, grid);
    QFETCH(int, expected);
    QCOMPARE(PanelGeometry::findResultsHeight(grid), expected);
}

void TestMainWindowPanelPlacement::findResultsFollowTheGridOnResize()
{
    ShownMainWindow shown(900, 800);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QWidget *results = window.paneContainer->findResultsWidget();
    window.showFindAllResults(window.mainVerticalSplitter, results);
    QCOMPARE(results->height(), 150);
    // At this height the pane container is less than 300 high, so the limit of 150 no longer
    // applies and the results have to shrink with the grid.
    window.resize(900, 330);
    QTRY_COMPARE(results->height(), window.paneContainer->height() / 2);
    QVERIFY(results->height() < 150);
}

// The label gives way first, down to 50, and only then the menu area, down to 20. In the three
// middle rows the label, the menu area and its x of 32 leave 139 px of the width over: 900 - 32 -
// 567 - 162, 760 - 32 - 539 - 50 and 400 - 32 - 179 - 50. At 150 nothing is left to share, so both
// stay at their minimum.
void TestMainWindowPanelPlacement::titleBarFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("menu");
    // Title text 300 wide, menu area 567 at x 32, no spacer.
    QTest::newRow("room for both") << 1400 << 300 << 567;
    QTest::newRow("the label shrinks first") << 900 << 162 << 567;
    QTest::newRow("the label stops at 50") << 760 << 50 << 539;
    QTest::newRow("then the menu area shrinks") << 400 << 50 << 179;
    QTest::newRow("the menu area stops at 20") << 150 << 50 << 20;
}

void TestMainWindowPanelPlacement::titleBarFit()
{
    QFETCH(int, width);
    QFETCH(int, label);
    QFETCH(int, menu);
    const PanelGeometry::TitleBarWidths widths = PanelGeometry::fitTitleBar(width, 300, 567, 0, 32);
    QCOMPARE(widths.label, label);
    QCOMPARE(widths.menuArea, menu);
}

void TestMainWindowPanelPlacement::titleBarFollowsTheWindowWidth()
{
    ShownMainWindow shown(1600, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.titleLabel->setText(QStringLiteral("A rather long window title - Zelbrix"));
    // Called directly because the text was put straight on the label; the later resize has to
    // trigger the fitting by itself.
    window.fitTitleBar();
    // With ample room the label takes its size hint plus 5 px and the menu area its full width.
    QCOMPARE(window.titleLabel->width(), window.titleLabel->sizeHint().width() + 5);
    QCOMPARE(window.menuBarContainer->width(), window.menuAreaWidth);
    // Narrow enough for the label to be at its floor of 50, which is when the menu area starts to
    // shrink.
    window.resize(400, 600);
    QTRY_COMPARE(window.titleLabel->width(), 50);
    QVERIFY(window.menuBarContainer->width() < window.menuAreaWidth);
    QVERIFY(window.menuBarContainer->width() >= 20);
}

// Only a splitter with an object name is expected to receive a style sheet; without one just the
// handle width changes.
void TestMainWindowPanelPlacement::hidingTheHandleRestylesOnlyTheSplitter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sheet");
    QTest::newRow("named") << "analysis_splitter" << true;
    QTest::newRow("unnamed") << QString() << false;
}

// The handle's height follows each change, while the widgets inside see no style change after
// the first call: a restyle of a splitter holding a big table stalls the window.
void TestMainWindowPanelPlacement::hidingTheHandleRestylesOnlyTheSplitter()
{
    QFETCH(QString, name);
    QFETCH(bool, sheet);
    QSplitter splitter(Qt::Vertical);
    splitter.setObjectName(name);
    auto *inside = new QWidget;
    splitter.addWidget(inside);
    splitter.addWidget(new QWidget);
    StyleChangeCounter counter;
    // Installed after the widget was added, so style events from building the splitter are not
    // counted. The counter is destroyed before the splitter, and Qt drops a deleted event filter
    // by itself.
    inside->installEventFilter(&counter);
    MainWindow::setSplitterHandleVisible(&splitter, false);
    QCOMPARE(splitter.handleWidth(), 0);
    QCOMPARE(splitter.styleSheet().isEmpty(), !sheet);
    // Handle 1 lies between the two widgets; a splitter's handle 0 is never shown. Its size hint
    // shows whether the style sheet has taken effect.
    if (sheet)
        QCOMPARE(splitter.handle(1)->sizeHint().height(), 0);
    // The first call may restyle the children once, so the count is compared from here on and not
    // from zero.
    const int afterFirst = counter.count;
    // Goes through showing, hiding and showing again, so both directions are covered after the
    // first call.
    for (const bool visible : { true, false, true }) {
        MainWindow::setSplitterHandleVisible(&splitter, visible);
        QCOMPARE(splitter.handleWidth(), visible ? 5 : 0);
        if (sheet)
            QCOMPARE(splitter.handle(1)->sizeHint().height(), visible ? 5 : 0);
    }
    QCOMPARE(counter.count, afterFirst);
}

// The frame has to restore the widths once, after its first layout. If it did so on later resizes
// too, every change of the window size would overwrite what the user has dragged since.
void TestMainWindowPanelPlacement::theFrameRestoresSideWidthsOnceLaidOut()
{
    RestoreCountingWindow *inner = nullptr;
    MainWindowWrapper frame([&inner]() -> FramedWindowInterface * {
        inner = new RestoreCountingWindow;
        return inner;
    });
    frame.resize(600, 400);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTRY_COMPARE(inner->restores, 1);
    frame.resize(700, 450);
    QTRY_COMPARE(frame.size(), QSize(700, 450));
    // Delivers what the resize may have queued; without it the count could be read before a second
    // restore had a chance to happen.
    QCoreApplication::processEvents();
    QCOMPARE(inner->restores, 1);
}

void TestMainWindowPanelPlacement::startShowsThePanelsTheConfigurationNames_data()
{
    QTest::addColumn<bool>("sideBar");
    QTest::addColumn<bool>("textEditor");
    QTest::addColumn<bool>("utilities");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("side bar alone") << true << false << false;
    QTest::newRow("text editor alone") << false << true << false;
    QTest::newRow("utilities panel alone") << false << false << true;
    QTest::newRow("side bar and text editor") << true << true << false;
    QTest::newRow("side bar and utilities panel") << true << false << true;
    QTest::newRow("all three") << true << true << true;
}

// For each combination, the settings, the visibility and the widths must agree with the
// configuration. A panel that is off still has a width in the configuration, but its section must
// be 0.
void TestMainWindowPanelPlacement::startShowsThePanelsTheConfigurationNames()
{
    QFETCH(bool, sideBar);
    QFETCH(bool, textEditor);
    QFETCH(bool, utilities);
    StartedWindow started(Settings(), panelsConfig(sideBar, textEditor, utilities),
                          QSize(1500, 800));
    QVERIFY(started.exposed());
    MainWindow &window = *started.window;
    QSplitter *splitter = window.horizontalSplitter;
    const Settings &settings = window.windowSettings();
    QCOMPARE(settings.boolValue(SHOW_SIDE_BAR_SETTING), sideBar);
    QCOMPARE(settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING), textEditor);
    QCOMPARE(settings.boolValue(SHOW_UTILITIES_PANEL_SETTING), utilities);
    QTRY_COMPARE(window.sideBar->isVisible(), sideBar);
    QTRY_COMPARE(window.textEditorPanel->isVisible(), textEditor);
    QTRY_COMPARE(window.utilitiesPanel->isVisible(), utilities);
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), sideBar ? 260 : 0);
    QTRY_COMPARE(sectionOf(splitter, window.textEditorPanel), textEditor ? 400 : 0);
    // Only open or shut is compared here, because the utilities panel's width may be raised above
    // the remembered one.
    QTRY_COMPARE(sectionOf(splitter, window.utilitiesPanel) > 0, utilities);
    QVERIFY(sectionOf(splitter, window.paneContainer) > 0);
}

// Checks that what is stored is the state of the live window and not the configuration it began
// with: the side bar goes from 260 to 300, the text editor from 400 to 450 and the console from
// 250 to 180.
void TestMainWindowPanelPlacement::liveSizesComeBackAfterARestart()
{
    MainWindowConfig first = panelsConfig(true, true, true);
    first.showConsolePanel = true;
    first.consolePanelShowHeight = 250;
    // Off at the start and opened later, so the flag found in the remembered configuration can
    // only come from the running window.
    first.showDataAnalysisPanel = false;
    Settings settings;
    settings.setValue(DATA_ANALYSIS_PANEL_PLACEMENT, int(SEPARATE));
    MainWindowConfig remembered;
    {
        StartedWindow started(settings, first, QSize(1600, 900));
        QVERIFY(started.exposed());
        MainWindow &window = *started.window;
        // Waits until the console has opened at 250; otherwise its opening could still override
        // the height set below.
        QTRY_COMPARE(sectionOf(window.mainVerticalSplitter, window.consolePanel), 250);
        // As the user drags the handles and resizes the analysis window.
        window.setSidebarWidthSlot(300);
        window.setTextEditorPanelWidthSlot(450);
        window.setConsolePanelHeightSlot(180);
        window.showDataAnalysisPanel(true, false);
        FileAnalysisWindow *analysis = window.fileAnalysisWindow();
        QVERIFY(analysis);
        QTRY_VERIFY(analysis->isVisible());
        analysis->resize(700, 300);
        QTRY_COMPARE(analysis->size(), QSize(700, 300));
        QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.sideBar), 300);
        QCOMPARE(sectionOf(window.horizontalSplitter, window.textEditorPanel), 450);
        QCOMPARE(sectionOf(window.mainVerticalSplitter, window.consolePanel), 180);
        // The panels are prepared for closing before the configuration is read, and both happen
        // while the window still exists. The result is copied to a variable outside the block and
        // so outlives the window.
        window.prepareDockablePanelsForWindowClose();
        remembered = window.getMainWindowConfig();
    }
    QCOMPARE(remembered.sideBarShowWidth, 300);
    QCOMPARE(remembered.textEditorPanelShowWidth, 450);
    QCOMPARE(remembered.consolePanelShowHeight, 180);
    QCOMPARE(remembered.dataAnalysisWindowSize, QSize(700, 300));
    QVERIFY(remembered.showDataAnalysisPanel);

    // The settings still say SEPARATE, so the analysis panel must open in its own window again, at
    // 700 by 300.
    StartedWindow again(settings, remembered, QSize(1600, 900));
    QVERIFY(again.exposed());
    MainWindow &window = *again.window;
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.sideBar), 300);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.textEditorPanel), 450);
    QTRY_COMPARE(sectionOf(window.mainVerticalSplitter, window.consolePanel), 180);
    FileAnalysisWindow *analysis = window.fileAnalysisWindow();
    QVERIFY(analysis);
    QTRY_VERIFY(analysis->isVisible());
    QCOMPARE(analysis->size(), QSize(700, 300));
}

void TestMainWindowPanelPlacement::aPlacementChosenWithThePanelsButtonSurvivesARestart_data()
{
    // The setting's id is stored as an int and cast back in the test, which spares a metatype
    // declaration for the enum.
    QTest::addColumn<int>("placementSetting");
    QTest::newRow("console") << int(CONSOLE_PANEL_PLACEMENT);
    QTest::newRow("text editor") << int(TEXT_EDITOR_PANEL_PLACEMENT);
    QTest::newRow("data analysis") << int(DATA_ANALYSIS_PANEL_PLACEMENT);
}

void TestMainWindowPanelPlacement::aPlacementChosenWithThePanelsButtonSurvivesARestart()
{
    QFETCH(int, placementSetting);
    const auto id = SettingType(placementSetting);
    // The application's copy, which it writes to "Settings.csv" and starts the next window on.
    Settings application;
    MainWindowConfig remembered;
    {
        // All panels start switched off, yet the second window has to show the chosen one, so the
        // remembered configuration must also carry that it was turned on.
        StartedWindow started(application, panelsConfig(false, false, false), QSize(1200, 900));
        QVERIFY(started.exposed());
        MainWindow &window = *started.window;
        // Created once the window is up, so changes made during start-up are not counted.
        QSignalSpy shared(&window, &MainWindow::settingUpdatedSignal);
        if (id == CONSOLE_PANEL_PLACEMENT) {
            Q_EMIT window.consolePanel->panelPlacementChangeRequested(SEPARATE);
        } else if (id == TEXT_EDITOR_PANEL_PLACEMENT) {
            Q_EMIT window.textEditorPanel->panelPlacementChangeRequested(SEPARATE);
        } else {
            // This panel belongs to a table, so it is shown first to have one that can send the
            // request.
            window.showDataAnalysisPanel(true, false);
            Q_EMIT window.activeTable()->dataAnalysisPanel()->panelPlacementChangeRequested(
                SEPARATE);
        }
        // Exactly one change is shared. In the data analysis case this also means that showing the
        // panel beforehand shared nothing.
        QCOMPARE(shared.count(), 1);
        const auto setting = shared.constFirst().constFirst().value<Setting>();
        QCOMPARE(setting.id, id);
        QCOMPARE(setting.value.toInt(), int(SEPARATE));
        QVERIFY(setting.userValueSet);
        // The window was given the settings as a const reference, so the application's copy
        // changes only through this call. Without it the next window would start with the old
        // placement.
        MainWindow::storeSettingChange(application, setting);
        window.prepareDockablePanelsForWindowClose();
        remembered = window.getMainWindowConfig();
    }
    QCOMPARE(application.panelPlacement(id), SEPARATE);

    StartedWindow again(application, remembered, QSize(1200, 900));
    QVERIFY(again.exposed());
    MainWindow &window = *again.window;
    // The hosted panel is compared with the second window's own, since the panels of the first
    // window are not the ones to be shown now.
    if (id == CONSOLE_PANEL_PLACEMENT) {
        QVERIFY(window.consoleWindow());
        QCOMPARE(window.consoleWindow()->hostedPanel(), window.consolePanel);
        QTRY_VERIFY(window.consoleWindow()->isVisible());
    } else if (id == TEXT_EDITOR_PANEL_PLACEMENT) {
        QVERIFY(window.textEditorWindow());
        QCOMPARE(window.textEditorWindow()->hostedPanel(), window.textEditorPanel);
        QTRY_VERIFY(window.textEditorWindow()->isVisible());
    } else {
        QVERIFY(window.fileAnalysisWindow());
        QCOMPARE(window.fileAnalysisWindow()->dataAnalysisPanel(),
                 window.activeTable()->dataAnalysisPanel());
        QTRY_VERIFY(window.fileAnalysisWindow()->isVisible());
    }
}

// Supplies a main function that creates the application object and runs the slots. The moc file
// has to be included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainWindowPanelPlacement)
#include "tst_mainwindow_panelplacement.moc"
