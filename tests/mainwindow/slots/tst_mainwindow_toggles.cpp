/*
 * Drives the main window's toggle slots by name and checks the stored setting as well as what the
 * widgets show. One data-driven test pairs a slot with a setting and a predicate that measures the
 * panel, toggles three times and waits for the animations between checks. A second puts a
 * recording editor in the text editor panel and shows that keyboard focus decides who gets the
 * toggle. The last compares the window's context word with the flags the filter manager holds.
 */
#include "mainwindow/mainwindow.h"
#include "find/filtermanagerwidget.h"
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
class TestMainWindowToggles : public QObject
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

private:
    // Qt Test keeps one instance of this class for the whole run, so init builds a new root and
    // cleanup destroys it around each data row.
    std::optional<PreferenceRoot> root;
};

namespace {

using PanelOpen = std::function<bool(MainWindow &)>;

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
    QStringList calls;
};

// A splitter section can be collapsed to zero while its widget is not hidden, so both are checked.
// A null widget counts as closed, though the caller has already worked out the size by then.
bool open(QWidget *widget, int size)
{
    return widget && !widget->isHidden() && size > 0;
}

} // namespace

// Registers the function type for use as a test column. The macro has to stand outside the
// anonymous namespace that holds the alias.
Q_DECLARE_METATYPE(PanelOpen)

void TestMainWindowToggles::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowToggles::cleanup()
{
    root.reset();
}

void TestMainWindowToggles::eachToggleFlipsItsPanel_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::addColumn<PanelOpen>("isOpen");
    using W = MainWindow;
    // The slot's name serves both as the row's name and as the method to invoke. The setting is
    // stored as an int to match its column, and the test casts it back.
    const auto row = [](const char *slot, SettingType setting, PanelOpen isOpen) {
        QTest::newRow(slot) << QByteArray(slot) << int(setting) << isOpen;
    };
    row("commandToggleShowSideBar", SHOW_SIDE_BAR_SETTING, [](W &w) {
        return open(w.sideBar, sectionOf(w.horizontalSplitter, w.sideBar));
    });
    row("commandToggleShowUtilitiesPanel", SHOW_UTILITIES_PANEL_SETTING, [](W &w) {
        return open(w.utilitiesPanel, sectionOf(w.horizontalSplitter, w.utilitiesPanel));
    });
    row("commandToggleShowTabBar", SHOW_TAB_BAR_SETTING, [](W &w) {
        return w.activePaneView()->tabBar()->height() > 0;
    });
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
    row("commandToggleShowDataAnalysisPanel", SHOW_DATA_ANALYSIS_PANEL_SETTING, [](W &w) {
        return open(w.dataAnalysisStack, sectionOf(w.analysisSplitter, w.dataAnalysisStack));
    });
}

void TestMainWindowToggles::eachToggleFlipsItsPanel()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    QFETCH(PanelOpen, isOpen);
    ShownMainWindow shown(1400, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    const auto id = SettingType(setting);
    // True once none of the six animations is running. Sizes pass through intermediate values
    // until then, so an earlier measurement could report a closing panel as still open.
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
    // The first target is the opposite of the current setting: for a panel that starts open the
    // rounds expect false, true, false.
    bool wanted = !window.windowSettings().boolValue(id);
    // Closed, opened and closed again, or the other way round: both directions, and a panel
    // reopened after the toggle closed it.
    for (int round = 0; round < 3; ++round, wanted = !wanted) {
        // Invoking by name returns false if the window has no such slot, so a renamed slot fails
        // here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
        QCOMPARE(window.windowSettings().boolValue(id), wanted);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(isOpen(window), wanted);
        // Checked again because whatever runs when the animation ends must not write the old value
        // back.
        QCOMPARE(window.windowSettings().boolValue(id), wanted);
    }
}

void TestMainWindowToggles::aFocusedPanelEditorTakesTheToggle_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("editorCall");
    QTest::newRow("side bar") << QByteArray("commandToggleShowSideBar")
                              << int(SHOW_SIDE_BAR_SETTING) << QStringLiteral("side bar");
    QTest::newRow("tab bar") << QByteArray("commandToggleShowTabBar")
                             << int(SHOW_TAB_BAR_SETTING) << QStringLiteral("tab bar");
}

void TestMainWindowToggles::aFocusedPanelEditorTakesTheToggle()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, setting);
    QFETCH(QString, editorCall);
    ShownMainWindow shown(1400, 900);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *editor = new RecordingEditor;
    QVERIFY(window.textEditorPanel->addPluginTab(QStringLiteral("recorder"),
                                                 QStringLiteral("Recorder"), editor));
    window.showTextEditorPanel(true, false);
    QVERIFY(window.textEditorPanel->showTab(QStringLiteral("recorder")));
    // Focus can arrive through the event loop, hence the retrying compare. The slot is invoked
    // after this point because its target depends on the focus widget.
    QTRY_COMPARE(QApplication::focusWidget(), editor);

    const auto id = SettingType(setting);
    const bool before = window.windowSettings().boolValue(id);
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    QCOMPARE(editor->calls, QStringList { editorCall });
    QCOMPARE(window.windowSettings().boolValue(id), before);

    // With the keyboard back in the table the window's own bar is toggled.
    window.activeTable()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), window.activeTable());
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    // Still the one call from the first invocation: the second toggle went to the window, whose
    // setting flips.
    QCOMPARE(editor->calls.size(), 1);
    QCOMPARE(window.windowSettings().boolValue(id), !before);
}

void TestMainWindowToggles::theFilterManagerIsToldTheWord()
{
    MainWindow window;
    // The window lives on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showFilterManager(true, UtilitiesPanelWidget::FilterManagerPage, false);
    FilterManagerWidget *manager = window.filterManager();
    QVERIFY(manager);
    for (Context bits : { FOLDER_OPEN_CONTEXT, FIND_BAR_CONTEXT, MACRO_RECORDING_CONTEXT }) {
        window.addContext(bits);
        QCOMPARE(manager->uiStateFlags(), window.contextWord());
        // Equality alone would also hold if neither word had the bit, so the bit is tested by
        // itself after adding it and again after removing it.
        QVERIFY(manager->uiStateFlags() & bits);
        window.removeContext(bits);
        QCOMPARE(manager->uiStateFlags(), window.contextWord());
        QVERIFY(!(manager->uiStateFlags() & bits));
    }
}

QTEST_MAIN(TestMainWindowToggles)
#include "tst_mainwindow_toggles.moc"
