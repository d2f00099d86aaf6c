/*
 * Calls the show and hide operations of MainWindow and checks what each one leaves behind: the
 * stored setting, the size a section ends at, and the size remembered for the next opening. Tests
 * that measure splitter sections work on a ShownMainWindow and first check exposed(), since
 * sections get real sizes only once a window is laid out. Resulting sizes are mostly polled with
 * QTRY_COMPARE, while settings and remembered sizes are compared straight after the call. Several
 * tests write a remembered size into the window before opening a panel, because the opening reads
 * it.
 */
#include "mainwindow/mainwindow.h"
#include "support/shownmainwindow.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "find/findresultswidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QtTest>

#include <functional>
#include <optional>

// Showing and hiding the window's panels, and the sizes they come back at.
class TestMainWindowShowHide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyOperationStoresItsSettingFirst_data();
    void everyOperationStoresItsSettingFirst();
    void anOpenSideBarChangesOnlyTheSetting();
    void sideBarOpensWithinTwoThirds_data();
    void sideBarOpensWithinTwoThirds();
    void anAnimatedSideBarEndsAtItsWidth();
    void aTallTabBarReopensAtItsUsualHeight_data();
    void aTallTabBarReopensAtItsUsualHeight();
    void utilitiesFirstOpening_data();
    void utilitiesFirstOpening();
    void anAnimatedUtilitiesPanelIsHiddenOnceClosed();
    void filterManagerPages_data();
    void filterManagerPages();
    void hidingDataAnalysisWhileItOpensKeepsTheRememberedHeight();
    void hidingTheAnalysisWindowRemembersItsSize();
    void resultsListOpensAt150_data();
    void resultsListOpensAt150();
    void aSplitterAroundTheListLendsItsHeight();
    void cellEditorPanelCommitsTheEditFirst();

private:
    // Optional so that init() can build a new root for each test and cleanup() can drop it. The
    // windows are locals of the test functions, so they are gone before the root is.
    std::optional<PreferenceRoot> root;
};

namespace {

using Operation = std::function<void(MainWindow &, bool)>;

} // namespace

// Lets a std::function travel in a QVariant, which addColumn and QFETCH need. The macro
// specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

void TestMainWindowShowHide::init()
{
    // Has to come before any window is built. If the check below fails, Qt Test skips the test
    // function.
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowShowHide::cleanup()
{
    root.reset();
}

void TestMainWindowShowHide::everyOperationStoresItsSettingFirst_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("setting");
    using W = MainWindow;
    // Each row carries the call itself. The enum goes in as an int and is cast back in the test,
    // so the column needs no metatype of its own. The last false in most of these calls turns the
    // animation off.
    const auto row = [](const char *name, Operation operation, SettingType setting) {
        QTest::newRow(name) << operation << int(setting);
    };
    row("side bar", [](W &w, bool on) { w.showSideBar(on, false); }, SHOW_SIDE_BAR_SETTING);
    row("side bar folders", [](W &w, bool on) { w.showSideBarFolders(on); },
        SHOW_SIDE_BAR_FOLDERS_SETTING);
    row("side bar open files", [](W &w, bool on) { w.showSideBarOpenFiles(on); },
        SHOW_SIDE_BAR_OPEN_FILES_SETTING);
    row("tab bar", [](W &w, bool on) { w.showTabBar(on, false); }, SHOW_TAB_BAR_SETTING);
    row("utilities", [](W &w, bool on) { w.showUtilitiesPanel(on, false); },
        SHOW_UTILITIES_PANEL_SETTING);
    // The filter manager is a page of the utilities panel, so it shares that panel's setting. The
    // 1 is its page number.
    row("filter manager", [](W &w, bool on) { w.showFilterManager(on, 1, false); },
        SHOW_UTILITIES_PANEL_SETTING);
    row("cell editor", [](W &w, bool on) { w.showCellEditorPanel(on, false); },
        SHOW_CELL_EDITOR_PANEL_SETTING);
    row("console", [](W &w, bool on) { w.showConsolePanel(on, false); },
        SHOW_CONSOLE_PANEL_SETTING);
    row("text editor", [](W &w, bool on) { w.showTextEditorPanel(on, false); },
        SHOW_TEXT_EDITOR_PANEL_SETTING);
    row("data analysis", [](W &w, bool on) { w.showDataAnalysisPanel(on, false); },
        SHOW_DATA_ANALYSIS_PANEL_SETTING);
}

void TestMainWindowShowHide::everyOperationStoresItsSettingFirst()
{
    QFETCH(Operation, operation);
    QFETCH(int, setting);
    MainWindow window;
    // The window lives on the stack, so closing it must not make Qt delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const auto id = SettingType(setting);
    // Whatever the setting starts as, this order contains a change in both directions: true to
    // false, then false to true.
    for (bool on : { true, false, true }) {
        operation(window, on);
        // Read straight after the call with no event loop in between, so the operation has to
        // store the setting itself and not leave it to a later event.
        QCOMPARE(window.windowSettings().boolValue(id), on);
    }
}

void TestMainWindowShowHide::anOpenSideBarChangesOnlyTheSetting()
{
    ShownMainWindow shown(1200, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QSplitter *splitter = window.horizontalSplitter;
    window.showSideBar(true, false);
    // 250 is the width the bar opens at when the preferences hold nothing yet.
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 250);
    window.setSidebarWidthSlot(280);
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 280);
    // Makes setting and panel disagree: the bar is still open at 280 while the setting says
    // hidden. The next showSideBar(true) has to mend the setting without opening the bar a second
    // time.
    window.setSetting(SHOW_SIDE_BAR_SETTING, false);
    // Taken after the setting was changed, so the comparison covers showSideBar() alone.
    const QList<int> before = splitter->sizes();
    window.showSideBar(true, false);
    QVERIFY(window.windowSettings().boolValue(SHOW_SIDE_BAR_SETTING));
    QCOMPARE(splitter->sizes(), before);

    window.showSideBar(false, false);
    // Hiding must record the width before the section collapses. Had it recorded 0, the reopening
    // below could not come back at 280.
    QCOMPARE(window.sideBarWidth, 280);
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 0);
    window.showSideBar(true, false);
    QTRY_COMPARE(sectionOf(splitter, window.sideBar), 280);
}

void TestMainWindowShowHide::sideBarOpensWithinTwoThirds_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("expected");
    QTest::newRow("700 in 900") << 900 << 700 << 600;
    // The limit is two thirds of the window in whole numbers: 2 * 1000 / 3 = 666, so a remembered
    // 700 is cut to 666. In a 900 window the limit is 600, which cuts 700 but leaves 300 alone.
    QTest::newRow("700 in 1000 truncates") << 1000 << 700 << 666;
    QTest::newRow("300 in 900 fits") << 900 << 300 << 300;
}

void TestMainWindowShowHide::sideBarOpensWithinTwoThirds()
{
    QFETCH(int, windowWidth);
    QFETCH(int, remembered);
    QFETCH(int, expected);
    ShownMainWindow shown(windowWidth, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // The limit is worked out from the window's width, so the opening has to wait until the
    // requested width is really in place.
    QTRY_COMPARE(window.width(), windowWidth);
    window.sideBarWidth = remembered;
    window.showSideBar(true, false);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.sideBar), expected);
}

void TestMainWindowShowHide::anAnimatedSideBarEndsAtItsWidth()
{
    ShownMainWindow shown(1200, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.showSideBar(true, true);
    // The animation must already run when the call returns. Without this check an opening that
    // jumped straight to its width would pass too.
    QCOMPARE(window.sideBarAnimation->state(), QAbstractAnimation::Running);
    QTRY_COMPARE(window.sideBarAnimation->state(), QAbstractAnimation::Stopped);
    // Checked apart from the animation's state, because an animation that stopped short of 250
    // would satisfy the line above.
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.sideBar), 250);
    window.showSideBar(false, true);
    QTRY_COMPARE(window.sideBarAnimation->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.sideBar), 0);
    // A closing animation passes through ever smaller widths. None of them, nor the final 0, may
    // replace the remembered 250.
    QCOMPARE(window.sideBarWidth, 250);
}

void TestMainWindowShowHide::aTallTabBarReopensAtItsUsualHeight_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<int>("reopened");
    QTest::newRow("measured at 150") << 150 << 21;
    // 101 and 100 mark the border: a measured height above 100 is not remembered and 21 takes its
    // place, while 100 itself is kept.
    QTest::newRow("measured at 101") << 101 << 21;
    QTest::newRow("measured at 100") << 100 << 100;
    QTest::newRow("measured at 28") << 28 << 28;
}

void TestMainWindowShowHide::aTallTabBarReopensAtItsUsualHeight()
{
    QFETCH(int, measured);
    QFETCH(int, reopened);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // With a second pane, hiding and showing have to reach every pane and not just the active one.
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    PaneView *pane = window.activePaneView();
    // Only the active pane gets the measured height. The second reopens at the same value, since
    // the window remembers one height for all panes.
    pane->setTabBarHeight(measured);
    window.showTabBar(false, false);
    QCOMPARE(window.tabBarHeight, reopened);
    // A hidden tab bar is one of height 0, which is why the height has to be saved before it is
    // set.
    QCOMPARE(pane->tabBar()->height(), 0);
    QCOMPARE(second->tabBar()->height(), 0);
    window.showTabBar(true, false);
    QCOMPARE(pane->tabBar()->height(), reopened);
    QCOMPARE(second->tabBar()->height(), reopened);
}

void TestMainWindowShowHide::utilitiesFirstOpening_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("wide window") << 1500;
    QTest::newRow("narrow window") << 600;
}

void TestMainWindowShowHide::utilitiesFirstOpening()
{
    QFETCH(int, windowWidth);
    ShownMainWindow shown(windowWidth, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QTRY_COMPARE(window.width(), windowWidth);
    window.showUtilitiesPanel(true, false);
    QVERIFY(!window.utilitiesPanel->isHidden());
    // The page shown first is bound to the window.
    QVERIFY(window.filePropertiesWidget);
    // The content's width, raised to at least 450 and then capped at two thirds of the window. The
    // cap is applied last and wins: at 600 the inner value is 450 or more, the cap is 400, and the
    // result is 400. At 1500 the cap is 1000.
    const int expected = std::min(std::max(window.utilitiesPanel->contentWidth(), 450),
                                  (2 * windowWidth) / 3);
    QTRY_COMPARE(sectionOf(window.horizontalSplitter, window.utilitiesPanel), expected);

    window.showUtilitiesPanel(false, false);
    // The width is taken while the panel still has one, then the panel is hidden.
    QCOMPARE(window.utilitiesPanelWidth, expected);
    QVERIFY(window.utilitiesPanel->isHidden());
}

void TestMainWindowShowHide::anAnimatedUtilitiesPanelIsHiddenOnceClosed()
{
    ShownMainWindow shown(1500, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.showUtilitiesPanel(true, true);
    QTRY_COMPARE(window.utilitiesPanelAnimation->state(), QAbstractAnimation::Stopped);
    QVERIFY(!window.utilitiesPanel->isHidden());
    window.showUtilitiesPanel(false, true);
    QTRY_COMPARE(window.utilitiesPanelAnimation->state(), QAbstractAnimation::Stopped);
    // Polled on its own, as the hiding may follow the end of the animation.
    QTRY_VERIFY(window.utilitiesPanel->isHidden());
}

void TestMainWindowShowHide::filterManagerPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("shown");
    QTest::newRow("filter manager") << 1 << 1;
    QTest::newRow("file properties") << 0 << 0;
    // 2 and -1 name no page the call accepts, so the panel stays on page 1, where the first
    // opening in the test left it.
    QTest::newRow("page 2 keeps the page") << 2 << 1;
    QTest::newRow("negative keeps the page") << -1 << 1;
}

void TestMainWindowShowHide::filterManagerPages()
{
    QFETCH(int, page);
    QFETCH(int, shown);
    ShownMainWindow window(1500, 700);
    QVERIFY(window.exposed());
    window.window.showFilterManager(true, 1, false);
    QVERIFY(window.window.filterManager());
    // The 0 passed while hiding must not switch pages, or the two rows that keep the page would
    // find 0 instead of 1.
    window.window.showFilterManager(false, 0, false);
    window.window.showFilterManager(true, page, false);
    QCOMPARE(window.window.utilitiesPanel->stack()->currentIndex(), shown);
    QVERIFY(!window.window.utilitiesPanel->isHidden());
    QVERIFY(window.window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));
}

void TestMainWindowShowHide::hidingDataAnalysisWhileItOpensKeepsTheRememberedHeight()
{
    ShownMainWindow shown(1000, 1200);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // A known height that the panel has not reached yet, so a height taken halfway through the
    // opening would show up.
    window.dataAnalysisPanelHeight = 340;
    window.showDataAnalysisPanel(true, true);
    QCOMPARE(window.dataAnalysisPanelAnimation->state(), QAbstractAnimation::Running);
    // Waits until the opening has given the panel some height, so that the hiding below cuts into
    // a half-open panel and not one still at 0.
    QTRY_VERIFY(sectionOf(window.analysisSplitter, window.dataAnalysisStack) > 0);
    window.showDataAnalysisPanel(false, false);
    QCOMPARE(window.dataAnalysisPanelHeight, 340);
    QVERIFY(window.dataAnalysisStack->isHidden());
    // The interrupted opening must not leave a height limit behind, or the panel could not grow
    // past it next time.
    QCOMPARE(window.dataAnalysisStack->maximumHeight(), QWIDGETSIZE_MAX);

    // Closed from a settled state, the height is taken.
    window.showDataAnalysisPanel(true, false);
    // Differs from the 340 above, so the last check can tell a newly taken height from the old
    // one.
    window.setDataAnalysisPanelHeightSlot(380);
    QTRY_COMPARE(sectionOf(window.analysisSplitter, window.dataAnalysisStack), 380);
    window.showDataAnalysisPanel(false, false);
    QCOMPARE(window.dataAnalysisPanelHeight, 380);
}

void TestMainWindowShowHide::hidingTheAnalysisWindowRemembersItsSize()
{
    ShownMainWindow shown(1000, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // Has to be set before the panel is shown, because the placement decides that it opens in a
    // window of its own.
    window.setSetting(DATA_ANALYSIS_PANEL_PLACEMENT, int(SEPARATE));
    window.showDataAnalysisPanel(true, false);
    FileAnalysisWindow *host = window.fileAnalysisWindow();
    QVERIFY(host);
    QVERIFY(host->isVisible());
    // Resized by hand after opening, so the remembered size can only come from reading the window
    // when it is hidden.
    host->resize(720, 510);
    window.showDataAnalysisPanel(false, false);
    QVERIFY(!host->isVisible());
    QCOMPARE(window.fileAnalysisWindowSize, QSize(720, 510));
    window.showDataAnalysisPanel(true, false);
    // The same pointer is used again: hiding must keep the analysis window alive and not delete
    // it.
    QVERIFY(host->isVisible());
}

void TestMainWindowShowHide::resultsListOpensAt150_data()
{
    QTest::addColumn<int>("earlierHeight");
    // One height on each side of 150, so the list has to grow in one row and shrink in the other.
    QTest::newRow("shorter before") << 40;
    QTest::newRow("taller before") << 260;
}

void TestMainWindowShowHide::resultsListOpensAt150()
{
    QFETCH(int, earlierHeight);
    ShownMainWindow shown(900, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    QWidget *results = window.paneContainer->findResultsWidget();
    // A fixed height sets both the minimum and the maximum, so the opening has to replace these
    // limits. A plain resize would have no effect.
    results->setFixedHeight(earlierHeight);
    // Makes sure there is room for a list of 150, so a lack of space cannot be the cause of
    // another height.
    QVERIFY(window.paneContainer->height() >= 300);
    window.showFindAllResults(window.mainVerticalSplitter, results);
    QVERIFY(!results->isHidden());
    QCOMPARE(results->height(), 150);
    // The list stays in the grid's layout.
    QCOMPARE(results->parentWidget(), window.paneContainer.data());
}

void TestMainWindowShowHide::aSplitterAroundTheListLendsItsHeight()
{
    QSplitter splitter(Qt::Vertical);
    auto *above = new QWidget;
    auto *list = new QWidget;
    auto *below = new QWidget;
    splitter.addWidget(above);
    splitter.addWidget(list);
    splitter.addWidget(below);
    // Without handles the three sections add up to the full 600, which keeps the expected sizes
    // exact.
    splitter.setHandleWidth(0);
    splitter.resize(200, 600);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.setSizes({ 400, 50, 150 });
    QCOMPARE(splitter.sizes(), QList<int>({ 400, 50, 150 }));
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showFindAllResults(&splitter, list);
    // The list grows from 50 to 150, and the 100 it gains comes from the section above: 400 - 100
    // = 300. The section below keeps its 150.
    QCOMPARE(splitter.sizes(), QList<int>({ 300, 150, 150 }));
}

void TestMainWindowShowHide::cellEditorPanelCommitsTheEditFirst()
{
    ShownMainWindow shown(900, 600);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    TableView *view = window.activeTable();
    QVERIFY(view);
    // The edit opens on the selected cell, and the model is read at this same cell at the end.
    view->moveSelection(0, 0);
    view->editSelectedCells();
    QuickEdit *editor = view->cellEditorWidget();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("kept"));
    QVERIFY(view->isEditing());
    QVERIFY(window.contextWord() & CELL_EDITING_CONTEXT);
    // Hiding the panel must end the edit as well, not just showing it.
    window.showCellEditorPanel(false, false);
    QVERIFY(!view->isEditing());
    const TableModel *model = view->tableModel();
    // An edit that was cancelled would also leave isEditing() false. Only the model's text shows
    // that it was committed.
    QCOMPARE(model->data(model->index(0, 0), Qt::EditRole).toString(), QStringLiteral("kept"));
}

QTEST_MAIN(TestMainWindowShowHide)
#include "tst_mainwindow_showhide.moc"
