/*
 * Calls the main window's toggle slots by name and checks what follows: the stored setting, the
 * panel or table state, and the signals sent. Most tests are table driven: a _data function
 * supplies rows holding a slot name and a setting id or a callable that reads the state, and the
 * test of the same name runs once per row. Every row gets a fresh PreferenceRoot from init(), and
 * the windows are locals of the test bodies, so they live and die within it. Tests of panel
 * geometry and plug-in focus use a ShownMainWindow, while those that pass a path go through
 * SlotHarness, with openTwoPanes() supplying an inactive target beside an active table.
 */
#include "mainwindow/mainwindow.h"
#include "find/filtermanagerwidget.h"
#include "panes/terminal/pythonterminalwidget.h"
#include "slotwindow.h"
#include "sql/sqlfiltereditorwidget.h"
#include "texteditor/codeeditor.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/sidebar/sidebartreeview.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QApplication>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QtTest>

#include <functional>
#include <optional>

// The View menu's toggles: each flips its panel's setting and opens or closes the panel; the
// side bar and tab bar toggles act on a focused editor of the text editor panel instead.
class TestSlotsToggles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachToggleFlipsItsPanel_data();
    void eachToggleFlipsItsPanel();
    void aFocusedPanelEditorTakesTheToggle_data();
    void aFocusedPanelEditorTakesTheToggle();
    void theFilterManagerIsToldTheWord();
    void windowSettingToggles_data();
    void windowSettingToggles();
    void syncPanesAlignsOnlyWhenSwitchedOn();
    void windowPanelTogglesIgnoreAPath_data();
    void windowPanelTogglesIgnoreAPath();
    void tableTogglesActOnThePathsTable_data();
    void tableTogglesActOnThePathsTable();
    void freezeHeaderRowsAndColumnsTogether_data();
    void freezeHeaderRowsAndColumnsTogether();
    void theSqlFilterEditorTakesTheSideBarToggle();
    void aTerminalsCloseRequestClosesItsTab_data();
    void aTerminalsCloseRequestClosesItsTab();

private:
    // Optional so that it can be built and torn down around each data row instead of living as
    // long as the test object.
    std::optional<PreferenceRoot> root;
};

namespace {

using PanelOpen = std::function<bool(MainWindow &)>;
using TableState = std::function<bool(const TableView *)>;

// An editor that keeps a side bar and a tab bar of its own, recording which one it flipped.
class RecordingEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    RecordingEditor()
        : AbstractTextEditorWidget(Settings(), nullptr, nullptr)
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    // Only records the call and leaves the widget alone. The test then expects the window's own
    // setting to be unchanged after this returns true.
    bool commandToggleShowSideBar() override
    {
        calls << QStringLiteral("side bar");
        return true;
    }
    bool commandToggleShowTabBar() override
    {
        calls << QStringLiteral("tab bar");
        return true;
    }
    // Kept in call order, so comparing the whole list catches a wrong call as well as a repeated
    // one.
    QStringList calls;
};

// Needs both conditions: a splitter can squeeze a section to 0 while its widget is still not
// hidden, and that has to read as closed. isHidden() looks at the widget's own flag, not at
// whether its parents are on screen. A null widget counts as closed.
bool open(QWidget *widget, int size)
{
    return widget && !widget->isHidden() && size > 0;
}

} // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace closes above and reopens below. The data tables use both types as columns.
Q_DECLARE_METATYPE(PanelOpen)
Q_DECLARE_METATYPE(TableState)

namespace {

// The header counts as one of the rows: numberedRows(3) gives the header, "1,name 1,10" and
// "2,name 2,20". With 1 or less only the header comes back.
QByteArray numberedRows(int rows)
{
    QByteArray bytes = "id,name,value\n";
    for (int row = 1; row < rows; ++row)
        bytes += QByteArray::number(row) + ",name " + QByteArray::number(row) + ","
                + QByteArray::number(row * 10) + "\n";
    return bytes;
}

// "a.csv" in the first pane and "b.csv" in a second one to its right, which is active.
bool openTwoPanes(SlotHarness &harness, const QTemporaryDir &dir, TableView *&first,
                  TableView *&second)
{
    SlotWindow &window = harness.window();
    // Sixty lines give the scrolling test enough content to bring row 30 to the top. The out
    // parameters are written as the function goes, so after a false return first may already be
    // set; callers must check the result before using either.
    first = openTable(window, dir, QStringLiteral("a.csv"), numberedRows(60));
    if (!first || !window.addNewPane(3))
        return false;
    second = openTable(window, dir, QStringLiteral("b.csv"), numberedRows(60));
    // Callers rely on the tables being two distinct views with the second one active, since they
    // address the first as the inactive target.
    return second && window.activeTable() == second && first != second;
}

// Null entries are skipped and an empty list counts as idle.
bool noPanelAnimationRuns(const MainWindow &window, const QList<QVariantAnimation *> &animations)
{
    Q_UNUSED(window);
    for (const QVariantAnimation *animation : animations) {
        if (animation && animation->state() != QAbstractAnimation::Stopped)
            return false;
    }
    return true;
}

} // namespace

// Qt Test calls this before every data row and skips the row's body if the check fails, so no
// window is built on an invalid root. emplace() also discards a root that is still there.
void TestSlotsToggles::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

// Runs after the row's body has returned, when the windows local to it are already destroyed, so
// none of them outlives its root.
void TestSlotsToggles::cleanup()
{
    root.reset();
}

void TestSlotsToggles::eachToggleFlipsItsPanel_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::addColumn<PanelOpen>("isOpen");
    using W = MainWindow;
    // The slot name doubles as the row's tag, so it must be unique in this table. The setting
    // travels as an int and is cast back to SettingType in the test.
    const auto row = [](const char *slot, SettingType setting, PanelOpen isOpen) {
        QTest::newRow(slot) << QByteArray(slot) << int(setting) << isOpen;
    };
    row("commandToggleShowSideBar", SHOW_SIDE_BAR_SETTING, [](W &w) {
        return open(w.sideBar, sectionOf(w.horizontalSplitter, w.sideBar));
    });
    row("commandToggleShowUtilitiesPanel", SHOW_UTILITIES_PANEL_SETTING, [](W &w) {
        return open(w.utilitiesPanel, sectionOf(w.horizontalSplitter, w.utilitiesPanel));
    });
    // Judged by height alone: a tab bar with height 0 counts as closed even if it is not hidden.
    row("commandToggleShowTabBar", SHOW_TAB_BAR_SETTING, [](W &w) {
        return w.activePaneView()->tabBar()->height() > 0;
    });
    // The title and the tree both have to be showing for this to be true, so when the test expects
    // closed, hiding either of them is enough to satisfy it.
    row("commandToggleShowSideBarOpenFiles", SHOW_SIDE_BAR_OPEN_FILES_SETTING, [](W &w) {
        return !w.sideBar->openFilesTitle()->isHidden()
            && !w.sideBar->openFilesTreeView()->isHidden();
    });
    row("commandToggleShowSideBarFolders", SHOW_SIDE_BAR_FOLDERS_SETTING, [](W &w) {
        return !w.sideBar->foldersTitle()->isHidden() && !w.sideBar->foldersArea()->isHidden();
    });
    row("commandToggleShowCellEditorPanel", SHOW_CELL_EDITOR_PANEL_SETTING, [](W &w) {
        return w.activePaneView()->isCellEditorPanelShown();
    });
    row("commandToggleShowConsolePanel", SHOW_CONSOLE_PANEL_SETTING, [](W &w) {
        return open(w.consolePanel, sectionOf(w.mainVerticalSplitter, w.consolePanel));
    });
    row("commandToggleShowTextEditorPanel", SHOW_TEXT_EDITOR_PANEL_SETTING, [](W &w) {
        return open(w.textEditorPanel, sectionOf(w.horizontalSplitter, w.textEditorPanel));
    });
    // This panel is measured in analysisSplitter, not in the horizontal splitter that holds the
    // other side panels.
    row("commandToggleShowDataAnalysisPanel", SHOW_DATA_ANALYSIS_PANEL_SETTING, [](W &w) {
        return open(w.dataAnalysisStack, sectionOf(w.analysisSplitter, w.dataAnalysisStack));
    });
}

void TestSlotsToggles::eachToggleFlipsItsPanel()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    QFETCH(PanelOpen, isOpen);
    ShownMainWindow shown(1400, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    // As its frame does for every window: from then on applied settings move the panels.
    window.setConfig(window.getMainWindowConfig());
    const auto id = SettingType(setting);
    // The open files, folders and cell editor rows have no animation of their own in this list, so
    // for them this may hold at once and the waiting is left to the check of isOpen below.
    const auto settled = [&window] {
        for (QVariantAnimation *animation :
             { window.tabBarAnimation, window.consolePanelAnimation, window.sideBarAnimation,
               window.utilitiesPanelAnimation, window.textEditorPanelAnimation,
               window.dataAnalysisPanelAnimation }) {
            if (animation->state() != QAbstractAnimation::Stopped)
                return false;
        }
        return true;
    };
    // The first call must give the opposite of the current value. If the setting starts true, the
    // three rounds expect false, true and false.
    bool wanted = !window.windowSettings().boolValue(id);
    // Closed, opened and closed again, or the other way round: both directions, and a panel
    // reopened after the toggle closed it.
    for (int round = 0; round < 3; ++round, wanted = !wanted) {
        // invokeMethod() finds the slot by its name at run time and returns false if there is
        // none, so a renamed slot fails here rather than at compile time. Window and test share a
        // thread, so the slot has finished when the call returns.
        QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        QCOMPARE(window.windowSettings().boolValue(id), wanted);
        // The setting flips at once but the geometry follows with the animation. A closing panel
        // still has a size above 0 halfway, so its state is read only after everything has
        // stopped.
        QTRY_VERIFY(settled());
        QTRY_COMPARE(isOpen(window), wanted);
        // Checked again because the end of an animation could write the setting back after the
        // first check passed.
        QCOMPARE(window.windowSettings().boolValue(id), wanted);
    }
}

void TestSlotsToggles::aFocusedPanelEditorTakesTheToggle_data()
{
    // The editorCall texts must match the strings RecordingEditor records, letter for letter.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("editorCall");
    QTest::newRow("side bar") << QByteArray("commandToggleShowSideBar")
                              << int(SHOW_SIDE_BAR_SETTING) << QStringLiteral("side bar");
    QTest::newRow("tab bar") << QByteArray("commandToggleShowTabBar")
                             << int(SHOW_TAB_BAR_SETTING) << QStringLiteral("tab bar");
}

void TestSlotsToggles::aFocusedPanelEditorTakesTheToggle()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    QFETCH(QString, editorCall);
    ShownMainWindow shown(1400, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.activateWindow();
    // focusWidget() is null while the application has no active window, so the focus checks below
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *editor = new RecordingEditor;
    QVERIFY(window.textEditorPanel->addPluginTextEditor(QStringLiteral("recorder"),
                                                        QStringLiteral("Recorder"), editor));
    window.showTextEditorPanel(true, false);
    QVERIFY(window.textEditorPanel->showTextEditorTab(QStringLiteral("recorder")));
    // Without a code editor of its own, showing its tab focuses nothing inside it.
    editor->setFocus(Qt::OtherFocusReason);
    // The slot picks its target by keyboard focus, so it must not be invoked until the focus has
    // really arrived.
    QTRY_COMPARE(QApplication::focusWidget(), editor);

    const auto id = SettingType(setting);
    const bool before = window.windowSettings().boolValue(id);
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    // Exactly one entry of the right kind: for the side bar row the list must be just "side bar".
    // The window's setting staying as it was shows that the editor took the toggle instead of
    // sharing it.
    QCOMPARE(editor->calls, QStringList { editorCall });
    QCOMPARE(window.windowSettings().boolValue(id), before);

    // With the keyboard back in the table the window's own bar is toggled.
    window.activeTable()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), window.activeTable());
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    // Still the single call from before, so the second invocation passed the editor by, and the
    // window's setting flips this time.
    QCOMPARE(editor->calls.size(), 1);
    QCOMPARE(window.windowSettings().boolValue(id), !before);
}

void TestSlotsToggles::theFilterManagerIsToldTheWord()
{
    MainWindow window;
    // The window lives on the stack, so letting Qt delete it on close would free memory that was
    // never allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showFilterManager(true, UtilitiesPanelWidget::FilterManagerPage, false);
    FilterManagerWidget *manager = window.filterManager();
    QVERIFY(manager);
    // The flags are added and removed one at a time, so a change that reaches the window but not
    // the manager shows up at the flag that caused it.
    for (Context bits : { FOLDER_OPEN_CONTEXT, FIND_BAR_CONTEXT, MACRO_RECORDING_CONTEXT }) {
        window.addContext(bits);
        QCOMPARE(manager->uiStateFlags(), window.contextWord());
        // Equality alone would also hold if addContext() had changed nothing on either side, so
        // the bit itself is tested too. The same goes for its absence after removal.
        QVERIFY(manager->uiStateFlags() & bits);
        window.removeContext(bits);
        QCOMPARE(manager->uiStateFlags(), window.contextWord());
        QVERIFY(!(manager->uiStateFlags() & bits));
    }
}

void TestSlotsToggles::windowSettingToggles_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("announced");
    // announced defaults to false, so only the rows that pass true expect settingUpdatedSignal.
    const auto row = [](const char *slot, SettingType setting, bool announced = false) {
        QTest::newRow(slot) << QByteArray(slot) << int(setting) << announced;
    };
    row("commandToggleAutoSuggestWhenEditing", AUTO_SUGGEST_WHEN_EDITING_SETTING);
    row("commandToggleCaseSensitiveSorting", CASE_SENSITIVE_SORTING_SETTING);
    row("commandToggleDetectImportedFileTypeUponOpeningFile", DETECT_IMPORTED_FILE_TYPE_SETTING);
    row("commandToggleEnableCheckForUpdates", ENABLE_CHECK_FOR_UPDATES_SETTING);
    row("commandToggleFadeOutsideOfDataRegion", FADE_OUTSIDE_OF_DATA_REGION_SETTING);
    row("commandToggleHighlightMainSelectedCellsColumn", HIGHLIGHT_MAIN_SELECTED_COL_SETTING);
    row("commandToggleHighlightMainSelectedCellsRow", HIGHLIGHT_MAIN_SELECTED_ROW_SETTING);
    row("commandToggleIgnoreTableTransposeWhenSaving", IGNORE_TRANSPOSE_WHEN_SAVING_SETTING);
    row("commandToggleLetCellEditorPanelConsumeNavigationKeystrokes",
        CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING);
    row("commandToggleRemoveExtraneousRowsColumnsOnFileSave",
        REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING);
    row("commandToggleRepresentColumnsAsLetters", REPRESENT_COLUMNS_AS_LETTERS_SETTING);
    row("commandToggleRetainSortAndFiltersUponFileRefresh",
        RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING);
    row("commandToggleSaveAfterEachEdit", SAVE_AFTER_EACH_EDIT_SETTING);
    row("commandToggleSaveWithTrailingDelimiters", SAVE_WITH_TRAILING_DELIMITERS_SETTING);
    row("commandToggleShadeEveryOtherColumn", SHADE_EVERY_OTHER_COLUMN_SETTING);
    row("commandToggleShadeEveryOtherRow", SHADE_EVERY_OTHER_ROW_SETTING);
    row("commandToggleShowColumnLabels", SHOW_COLUMN_LABELS_SETTING);
    row("commandToggleShowRowLabels", SHOW_ROW_LABELS_SETTING);
    row("commandToggleShowWhiteSpace", SHOW_WHITE_SPACE_SETTING);
    row("commandToggleSnapToColumnAfterScrolling", SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING);
    row("commandToggleSnapToRowAfterScrolling", SNAP_TO_ROW_AFTER_SCROLLING_SETTING);
    row("commandToggleSuppressAutoFitWarnings", SUPPRESS_AUTO_FIT_WARNINGS_SETTING);
    row("commandToggleSyncPanes", SYNC_PANES_SETTING);
    row("commandToggleAutoSaveRecoverySnapshot", AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING, true);
    row("commandTogglePreserveEditorStateBetweenSessions",
        PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING, true);
}

// The window's copy flips and is applied without a theme change and without animation; only
// the two shared settings reach the application.
void TestSlotsToggles::windowSettingToggles()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    QFETCH(bool, announced);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    const QList<QVariantAnimation *> animations
            = { window.tabBarAnimation,      window.consolePanelAnimation,
                window.sideBarAnimation,     window.utilitiesPanelAnimation,
                window.textEditorPanelAnimation, window.dataAnalysisPanelAnimation };
    // Animations left over from building the window have to end first, or the check inside the
    // loop would blame them on the toggle.
    QTRY_VERIFY(noPanelAnimationRuns(window, animations));
    const auto id = SettingType(setting);
    const bool before = window.windowSettings().boolValue(id);
    QSignalSpy applied(&window, &MainWindow::editorStateChangedSignal);
    QSignalSpy themes(&window, &MainWindow::setThemeSignal);
    QSignalSpy shared(&window, &MainWindow::settingUpdatedSignal);

    // Two flips, there and back: with before false the passes expect true and then false, so the
    // setting ends where it began.
    for (const bool expected : { !before, before }) {
        // Cleared on every pass so the counts belong to one invocation. The theme spy is not
        // cleared, because its count has to stay 0 over both passes.
        applied.clear();
        shared.clear();
        QVERIFY(harness.invoke(slot.constData()));
        QCOMPARE(window.windowSettings().boolValue(id), expected);
        QVERIFY(applied.count() >= 1);
        QCOMPARE(themes.count(), 0);
        QVERIFY(noPanelAnimationRuns(window, animations));
        QCOMPARE(shared.count(), announced ? 1 : 0);
        if (announced) {
            // The count check above returns from the test on a mismatch, so the one recorded
            // signal is there to be read. Its first argument must carry both the right id and the
            // new value.
            const auto sent = shared.at(0).at(0).value<Setting>();
            QCOMPARE(int(sent.id), setting);
            QCOMPARE(sent.value.toBool(), expected);
        }
    }
}

void TestSlotsToggles::syncPanesAlignsOnlyWhenSwitchedOn()
{
    SlotHarness harness(1100, 500);
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *other = nullptr;
    TableView *source = nullptr;
    QVERIFY(openTwoPanes(harness, dir, other, source));
    SlotWindow &window = harness.window();
    // Set explicitly so that the toggle below switches it on, whatever the default is.
    window.setSetting(SYNC_PANES_SETTING, false);
    source->scrollToPosition(30, 0, Axis::Both, true);
    QTRY_COMPARE(source->getTopLeftCell().startRow, 30);
    // The panes have to differ beforehand, otherwise finding them aligned after the toggle would
    // prove nothing.
    QVERIFY(other->getTopLeftCell().startRow < 30);

    QVERIFY(harness.invoke("commandToggleSyncPanes"));
    QVERIFY(window.windowSettings().boolValue(SYNC_PANES_SETTING));
    // Compared without waiting, so the alignment has to be done by the time the slot returns. It
    // is the inactive pane that moves to the active one's position.
    QCOMPARE(other->getTopLeftCell().startRow, 30);
    QCOMPARE(other->getTopLeftCell().startCol, source->getTopLeftCell().startCol);

    // Moved apart while on, the panes stay where they are when it goes off.
    other->scrollToPosition(10, 0, Axis::Both, true);
    QTRY_COMPARE(other->getTopLeftCell().startRow, 10);
    // Taken after the other pane was scrolled with syncing on, so the test does not depend on
    // whether the source followed it. What counts is that switching off moves neither pane.
    const Range sourceBefore = source->getTopLeftCell();
    QVERIFY(harness.invoke("commandToggleSyncPanes"));
    QVERIFY(!window.windowSettings().boolValue(SYNC_PANES_SETTING));
    QCOMPARE(other->getTopLeftCell().startRow, 10);
    QCOMPARE(source->getTopLeftCell().startRow, sourceBefore.startRow);
}

void TestSlotsToggles::windowPanelTogglesIgnoreAPath_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::newRow("utilities panel")
            << QByteArray("commandToggleShowUtilitiesPanel") << int(SHOW_UTILITIES_PANEL_SETTING);
    QTest::newRow("data analysis panel") << QByteArray("commandToggleShowDataAnalysisPanel")
                                         << int(SHOW_DATA_ANALYSIS_PANEL_SETTING);
}

// The panels are the window's: a path, even one of no open file, changes nothing about them.
void TestSlotsToggles::windowPanelTogglesIgnoreAPath()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    SlotHarness harness;
    QVERIFY(harness.ready());
    const auto id = SettingType(setting);
    const bool before = harness.window().windowSettings().boolValue(id);
    // The call must succeed and flip the setting although no such file is open. The table toggles
    // are held to the opposite: for an unopened file their invocation must fail.
    QVERIFY(harness.invoke(slot.constData(), QStringLiteral("/nowhere/missing.csv")));
    QCOMPARE(harness.window().windowSettings().boolValue(id), !before);
}

void TestSlotsToggles::tableTogglesActOnThePathsTable_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<TableState>("state");
    QTest::addColumn<bool>("undoable");
    QTest::addColumn<QString>("undoText");
    // Builds a reader for one setting. The id is captured by value because the returned callable
    // outlives this call, and it reads the table's own settings, not the window's.
    const auto setting = [](SettingType id) {
        return TableState([id](const TableView *view) { return view->getSettings().boolValue(id); });
    };
    QTest::newRow("auto-fit column width")
            << QByteArray("commandToggleAutoFitColumnWidth")
            << setting(AUTO_FIT_COLUMN_WIDTH_SETTING) << true
            << QStringLiteral("Toggle Auto-Fit Column Width");
    QTest::newRow("auto-fit row height")
            << QByteArray("commandToggleAutoFitRowHeight") << setting(AUTO_FIT_ROW_HEIGHT_SETTING)
            << true << QStringLiteral("Toggle Auto-Fit Row Height");
    QTest::newRow("freeze header rows") << QByteArray("commandToggleFreezeHeaderRows")
                                        << setting(FREEZE_HEADER_ROWS_SETTING) << false << QString();
    QTest::newRow("freeze header columns")
            << QByteArray("commandToggleFreezeHeaderColumns")
            << setting(FREEZE_HEADER_COLUMNS_SETTING) << false << QString();
    QTest::newRow("highlight header rows")
            << QByteArray("commandToggleHighlightHeaderRows")
            << setting(HIGHLIGHT_HEADER_ROWS_SETTING) << false << QString();
    QTest::newRow("highlight header columns")
            << QByteArray("commandToggleHighlightHeaderColumns")
            << setting(HIGHLIGHT_HEADER_COLUMNS_SETTING) << false << QString();
    // The BOM flag is a member of the view rather than a setting, hence its own lambda. The row is
    // undoable but leaves the undo text empty, so the label is not compared.
    QTest::newRow("write BOM") << QByteArray("commandToggleWriteBom")
                               << TableState([](const TableView *view) { return view->writeBom; })
                               << true << QString();
}

// Named from an inactive pane's tab, the toggle changes that table only; the per-file flags
// announce the change and the auto-fit and BOM flips are undone by one undo.
void TestSlotsToggles::tableTogglesActOnThePathsTable()
{
    QFETCH(QByteArray, slot);
    QFETCH(TableState, state);
    QFETCH(bool, undoable);
    QFETCH(QString, undoText);
    SlotHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *target = nullptr;
    TableView *active = nullptr;
    QVERIFY(openTwoPanes(harness, dir, target, active));
    // The states, the undo count and the spy are all taken after both files are open, so nothing
    // that opening them does is counted against the toggle.
    const bool before = state(target);
    const bool activeBefore = state(active);
    const int undoBefore = undoCount(target);
    QSignalSpy announced(target, &TableView::filePropertiesChangedSignal);

    QVERIFY(harness.invoke(slot.constData(), target->tableModel()->filePath()));
    QCOMPARE(state(target), !before);
    QCOMPARE(state(active), activeBefore);
    QCOMPARE(harness.window().activeTable(), active);
    QVERIFY(announced.count() >= 1);
    // An undoable toggle adds exactly one entry, for example from 0 to 1, and the others add none.
    // The active table, freshly opened and never edited, must still have an empty history.
    QCOMPARE(undoCount(target), undoBefore + (undoable ? 1 : 0));
    QCOMPARE(undoCount(active), 0);
    if (!undoText.isEmpty())
        QCOMPARE(lastUndoText(target), undoText);
    if (undoable) {
        target->undoHistory()->undo();
        // Waits, so the state may also return through the event loop after undo().
        QTRY_COMPARE(state(target), before);
    }
    // A path inside the directory that was never opened must be refused, not applied to the active
    // table instead.
    QVERIFY(!harness.invoke(slot.constData(), dir.filePath(QStringLiteral("not open.csv"))));
}

void TestSlotsToggles::freezeHeaderRowsAndColumnsTogether_data()
{
    QTest::addColumn<bool>("rowsFrozen");
    QTest::addColumn<bool>("columnsFrozen");
    QTest::addColumn<bool>("expected");
    // The expected value is true unless both flags start true. Flipping them separately would turn
    // rows on, columns off into rows off, columns on, and this row would catch that.
    QTest::newRow("only rows frozen: both freeze") << true << false << true;
    QTest::newRow("only columns frozen: both freeze") << false << true << true;
    QTest::newRow("neither frozen: both freeze") << false << false << true;
    QTest::newRow("both frozen: both unfreeze") << true << true << false;
}

void TestSlotsToggles::freezeHeaderRowsAndColumnsTogether()
{
    QFETCH(bool, rowsFrozen);
    QFETCH(bool, columnsFrozen);
    QFETCH(bool, expected);
    SlotHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *target = nullptr;
    TableView *active = nullptr;
    QVERIFY(openTwoPanes(harness, dir, target, active));
    // The starting state is set before the spy exists, so signals from these two calls are not
    // counted.
    target->setFreezeHeaderRows(rowsFrozen, false);
    target->setFreezeHeaderColumns(columnsFrozen, false);
    const auto frozen = [](const TableView *view, SettingType id) {
        return view->getSettings().boolValue(id);
    };
    const bool activeRows = frozen(active, FREEZE_HEADER_ROWS_SETTING);
    const bool activeColumns = frozen(active, FREEZE_HEADER_COLUMNS_SETTING);
    QSignalSpy announced(target, &TableView::filePropertiesChangedSignal);

    QVERIFY(harness.invoke("commandToggleFreezeHeaderRowsAndColumns", target->tableModel()->filePath()));
    QCOMPARE(frozen(target, FREEZE_HEADER_ROWS_SETTING), expected);
    QCOMPARE(frozen(target, FREEZE_HEADER_COLUMNS_SETTING), expected);
    // Two signals are expected in every row, even in the mixed ones, where one of the flags
    // already has its final value.
    QCOMPARE(announced.count(), 2);
    // The active table, which an earlier reading froze instead, is left as it was.
    QCOMPARE(frozen(active, FREEZE_HEADER_ROWS_SETTING), activeRows);
    QCOMPARE(frozen(active, FREEZE_HEADER_COLUMNS_SETTING), activeColumns);
    QCOMPARE(harness.window().activeTable(), active);
}

void TestSlotsToggles::theSqlFilterEditorTakesTheSideBarToggle()
{
    SlotHarness harness(1400, 900);
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    window.showTextEditorPanel(true, false);
    SqlFilterEditorWidget *editor = window.textEditorPanel->sqlFilterEditor();
    QVERIFY(editor && editor->codeEditor());
    // The tab must be in front before its code editor is given the focus, since a widget that is
    // not visible cannot receive it yet.
    QVERIFY(window.textEditorPanel->showTextEditorTab(QStringLiteral("sql_filter")));
    editor->codeEditor()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), editor->codeEditor());

    const bool windowBar = window.windowSettings().boolValue(SHOW_SIDE_BAR_SETTING);
    const bool editorBar = editor->editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING);
    QVERIFY(harness.invoke("commandToggleShowSideBar"));
    // The editor keeps its own side bar setting under a different id, so the test can tell which
    // of the two flipped.
    QCOMPARE(editor->editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING), !editorBar);
    QCOMPARE(window.windowSettings().boolValue(SHOW_SIDE_BAR_SETTING), windowBar);
    // The editor's own tab strip takes the tab-bar toggle; the window's tab bar stays.
    QWidget *strip = editor->tabBarWidget();
    QVERIFY(strip);
    const bool stripShown = !strip->isHidden();
    QVERIFY(harness.invoke("commandToggleShowTabBar"));
    // stripShown is the earlier visibility, so comparing it with isHidden() demands the opposite
    // state: a strip that was shown must now be hidden.
    QCOMPARE(strip->isHidden(), stripShown);
    // Compared with a literal true, not with a value read earlier, so the test relies on the
    // window's tab bar being on under a fresh preference root.
    QCOMPARE(window.windowSettings().boolValue(SHOW_TAB_BAR_SETTING), true);
}

void TestSlotsToggles::aTerminalsCloseRequestClosesItsTab_data()
{
    QTest::addColumn<int>("otherTabs");
    QTest::newRow("the last tab closes the panel") << 0;
    QTest::newRow("another tab keeps it open") << 1;
}

void TestSlotsToggles::aTerminalsCloseRequestClosesItsTab()
{
    QFETCH(int, otherTabs);
    SlotHarness harness(1400, 900);
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    window.showConsolePanel(true, false);
    ConsolePanelWidget *panel = window.consolePanel;
    // The panel has to start empty, so that the count left at the end can be compared directly
    // with otherTabs.
    QCOMPARE(panel->consoleCount(), 0);
    for (int i = 0; i < otherTabs; ++i)
        panel->addConsoleTab(new QLabel(QStringLiteral("other")), QStringLiteral("Other"));
    auto *terminal = new PythonTerminalWidget;
    panel->addConsoleTab(terminal, QStringLiteral("Python"));
    // Must come before the signal is emitted: this call links the terminal's close request to the
    // window.
    window.connectPluginPythonTerminal(terminal);
    const QPointer<PythonTerminalWidget> guarded(terminal);

    Q_EMIT terminal->closeRequestedSignal();
    // A QPointer turns null when its object is destroyed, so this proves the terminal is deleted
    // and not merely taken out of the panel. The retry keeps events running, which a deferred
    // deletion needs.
    QTRY_VERIFY(guarded.isNull());
    QCOMPARE(panel->consoleCount(), otherTabs);
    // With no other tab the setting must go off and the section shrink to 0; with one left both
    // stay on. Within this function the name hides the helper open().
    const bool open = otherTabs > 0;
    QCOMPARE(window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING), open);
    QTRY_COMPARE(sectionOf(window.mainVerticalSplitter, panel) > 0, open);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because classes with Q_OBJECT are defined in this .cpp file itself.
QTEST_MAIN(TestSlotsToggles)
#include "tst_slots_toggles.moc"
