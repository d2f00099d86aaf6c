/*
 * Checks the connections between a MainWindow and its panes, table views, side bar, panels and
 * separate panel windows. Most tests build a window, emit a child's signal by hand and then look
 * at the active pane or table, the context word, the settings or an undo stack. Where the real
 * operation would get in the way, a subclass overrides it and writes down the call, along with the
 * pane active at that moment. Many tests add a second pane that is not active, because the
 * handlers must tell an announcement from the active pane from one elsewhere.
 */
#include "support/emptycommandtable.h"
#include "mainwindow/mainwindow.h"
#include "find/filtermanagerwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/sidebar/sidebar.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUndoStack>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>
#include <optional>

// How the window answers what its panes, table views and panel animations announce.
class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void connectingTwiceDeliversOnce();
    void bitsFromAnInactivePaneChangeNothing();
    void focusInAnInactivePaneActivatesIt();
    void changedPlaceholderBecomesATable();
    void saveOptionChangeIsOneUndoStep();
    // Slots ending in _data supply rows for the slot of the same name, which runs once per row
    // with a fresh preference root each time.
    void panelAnimationEnd_data();
    void panelAnimationEnd();
    void separateWindowCloseRequest_data();
    void separateWindowCloseRequest();
    void paneAnnouncements_data();
    void paneAnnouncements();
    void textEditorPanelRequests();
    void queryTablesFollowTheActiveTable();
    void savedSqlFiltersReloadTheFilterManager();
    void textEditorFocusSetsItsBit();
    void sideBarAndConsoleRequests();

private:
    // Held as an optional so that each run gets a new root in init and gives it up in cleanup,
    // after the test's local window is gone.
    std::optional<PreferenceRoot> root;
};

namespace {

class CountingWindow : public MainWindow
{
public:
    // Counts deliveries rather than effects: a handler that ran twice with the same value would
    // leave no other trace.
    int savedStatusCalls = 0;
    // Overriding the virtual is enough to catch the connection, as the call goes to the subclass
    // even if the base class made the connection. The base version does not run.
    void onSavedStatusChanged(bool) override { ++savedStatusCalls; }
};

// Writes down the panel and command operations the wiring reaches, with the pane that was
// active when each ran.
class RecordingWindow : public MainWindow
{
public:
    // One text per call, in order, holding the operation's name and the arguments worth checking.
    // The expected strings in the data rows must match this format exactly.
    QStringList calls;
    // Runs parallel to calls: entry i is the pane that was active when calls[i] was made. Both are
    // filled only by record, which keeps them in step.
    QList<PaneView *> activeAtCall;

    void record(const QString &call)
    {
        calls << call;
        // The pane is read during the call, because by the end of the test it could no longer show
        // whether activation came before or after the command.
        activeAtCall << activePaneView();
    }
    // Gives two booleans as, for example, "(false,true)", to be appended to an operation's name.
    static QString flags(bool a, bool b)
    {
        return QStringLiteral("(%1,%2)").arg(a ? "true" : "false", b ? "true" : "false");
    }

    // None of these overrides calls the base class, so no panel opens, no dialog appears and no
    // file closes. Any setting that changes was therefore changed by the handler itself.
    void showConsolePanel(bool show, bool animate) override
    {
        record(QStringLiteral("showConsolePanel") + flags(show, animate));
    }
    void showTextEditorPanel(bool show, bool animate) override
    {
        record(QStringLiteral("showTextEditorPanel") + flags(show, animate));
    }
    void showDataAnalysisPanel(bool show, bool animate) override
    {
        record(QStringLiteral("showDataAnalysisPanel") + flags(show, animate));
    }
    void setCurrentFileAnalysisWindow(bool animate) override
    {
        record(QStringLiteral("setCurrentFileAnalysisWindow(%1)").arg(animate ? "true" : "false"));
    }
    void setTextEditorPanelPlacement(PanelPlacementType placement, bool store,
                                     bool animate) override
    {
        // The placement is written as its number, followed by the two flags, as in
        // "setTextEditorPanelPlacement(1)(false,true)".
        record(QStringLiteral("setTextEditorPanelPlacement(%1)").arg(int(placement))
               + flags(store, animate));
    }
    bool dropTableOnPane(TableView *view, PaneView *, QWidget *source) override
    {
        // Pointers are reduced to whether they are null, since addresses differ from run to run.
        // The target pane is left out of the text.
        record(QStringLiteral("dropTableOnPane(%1,%2)")
                   .arg(view ? "view" : "null", source ? "source" : "null"));
        // Returning true here and in the commands below reports success to the caller although
        // nothing was done.
        return true;
    }
    bool closeFile(TableView *view, bool keepEmptyPane) override
    {
        record(QStringLiteral("closeFile(%1,%2)")
                   .arg(view ? "view" : "null", keepEmptyPane ? "true" : "false"));
        return true;
    }
    bool commandNewFile() override
    {
        record(QStringLiteral("commandNewFile"));
        return true;
    }
    bool commandOpenFile(const QString &path) override
    {
        // The path is part of the text, so a request without one is recorded as
        // "commandOpenFile()".
        record(QStringLiteral("commandOpenFile(%1)").arg(path));
        return true;
    }
    bool commandOpenFolder() override
    {
        record(QStringLiteral("commandOpenFolder"));
        return true;
    }
    bool commandCommandLauncher(const QString &text) override
    {
        record(QStringLiteral("commandCommandLauncher(%1)").arg(text));
        return true;
    }
    bool commandDocumentation() override
    {
        record(QStringLiteral("commandDocumentation"));
        return true;
    }
};

} // namespace

void TestMainWindowWiring::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowWiring::cleanup()
{
    root.reset();
}

void TestMainWindowWiring::connectingTwiceDeliversOnce()
{
    CountingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    QVERIFY(view);
    // Connecting again must not add a second connection. Otherwise every announcement of this view
    // would be handled once per call.
    window.connectTableView(view);
    window.connectTableView(view);
    QSignalSpy state(&window, &MainWindow::editorStateChangedSignal);
    // Signals are public functions in Qt, so a test can emit one on behalf of another object
    // without causing the real change.
    Q_EMIT view->filePropertiesChangedSignal();
    QCOMPARE(state.count(), 1);
    Q_EMIT view->undoStackCleanChangedSignal(false);
    QCOMPARE(window.savedStatusCalls, 1);
}

void TestMainWindowWiring::bitsFromAnInactivePaneChangeNothing()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *first = window.activePaneView();
    PaneView *second = window.createPane();
    // Adding a pane does not activate it: the first one stays active, which makes the second the
    // inactive pane of this test.
    window.paneContainer->addPane(second);
    const Context before = window.contextWord();
    Q_EMIT second->addContextSignal(FOLDER_OPEN_CONTEXT);
    QCOMPARE(window.contextWord(), before);
    // A fresh window has TABLE_ACTIVE_CONTEXT set, so a removal that was wrongly obeyed would
    // change the word.
    Q_EMIT second->removeContextSignal(TABLE_ACTIVE_CONTEXT);
    QCOMPARE(window.contextWord(), before);
    Q_EMIT first->addContextSignal(FOLDER_OPEN_CONTEXT);
    QCOMPARE(window.contextWord(), before | FOLDER_OPEN_CONTEXT);
    Q_EMIT first->removeContextSignal(FOLDER_OPEN_CONTEXT);
    // Also shows that the folder bit was clear at the start, since removing it would otherwise
    // leave less than before.
    QCOMPARE(window.contextWord(), before);
}

void TestMainWindowWiring::focusInAnInactivePaneActivatesIt()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *first = window.activePaneView();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    // A child of the second pane, so focus on it is focus within that pane. The other line edit
    // sits in the status bar, outside both panes.
    auto *inside = new QLineEdit(second);
    auto *outside = new QLineEdit(window.statusBar());
    window.show();
    window.activateWindow();
    // Keyboard focus reaches a widget only in the active window, so the test waits here before
    // moving it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.activePaneView(), first);
    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());
    // Focus that goes to a widget outside the panes must leave the active pane as it was.
    QCOMPARE(window.activePaneView(), first);
    inside->setFocus();
    // Retried rather than compared once, because the focus change may take a turn of the event
    // loop to arrive.
    QTRY_COMPARE(window.activePaneView(), second);
    // The second pane has no table, so the table bits went.
    QVERIFY(!window.activeTable());
    QCOMPARE(window.contextWord() & TABLE_ACTIVE_CONTEXT, Context(0));
}

void TestMainWindowWiring::changedPlaceholderBecomesATable()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    // The table of a new window is a placeholder: it exists and is active, yet the tab bar has no
    // tab for it, as the next check shows.
    QVERIFY(window.isUnmodifiedNewTable(view));
    QCOMPARE(window.activePaneView()->tabBar()->count(), 0);
    // A cell text length of 1 is announced without typing anything. That alone must turn the
    // placeholder into a normal table.
    Q_EMIT view->mainCellLengthChangedSignal(1);
    QVERIFY(!window.isPlaceholderTable(view));
    QVERIFY(!window.isUnmodifiedNewTable(view));
    // The table gets its tab now, and as the bar was empty it stands at index 0.
    QCOMPARE(window.activePaneView()->tabBar()->indexOfTableView(view), 0);
}

void TestMainWindowWiring::saveOptionChangeIsOneUndoStep()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    TableModel *model = view->tableModel();
    const QString before = model->saveDelimiter;
    // Chosen to differ from the current value, or the change could not be seen: ";" becomes "|",
    // and anything else becomes ";".
    const QString changed
        = before == QLatin1String(";") ? QStringLiteral("|") : QStringLiteral(";");
    // The properties widget is requested only after its page has been shown, since the panel makes
    // its pages on demand.
    window.utilitiesPanel->showPage(0);
    FilePropertiesWidget *widget = window.utilitiesPanel->filePropertiesWidget();
    QVERIFY(widget);
    // A second announcement of the same widget connects nothing more.
    Q_EMIT window.utilitiesPanel->filePropertiesWidgetCreatedSignal(widget);
    // Taken after the repeated announcement, so only steps caused by the delimiter change are
    // counted. With a doubled connection the change could be pushed twice and the count would not
    // be steps + 1.
    const int steps = view->undoHistory()->count();
    Q_EMIT widget->delimiterSaveChangedSignal(changed);
    QCOMPARE(view->undoHistory()->count(), steps + 1);
    // Waits for the value, as the model need not have it at the moment the signal returns.
    QTRY_COMPARE(model->saveDelimiter, changed);
    // One undo has to bring back the old delimiter completely, which is what makes the change a
    // single step for the user.
    view->undoHistory()->undo();
    QTRY_COMPARE(model->saveDelimiter, before);
}

void TestMainWindowWiring::panelAnimationEnd_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("end");
    // An end value of 0 means that the panel was closing; one above 0 is the size it opened to.
    QTest::newRow("console closed") << QStringLiteral("console") << 0;
    QTest::newRow("console opened") << QStringLiteral("console") << 250;
    QTest::newRow("data analysis closed") << QStringLiteral("analysis") << 0;
    QTest::newRow("data analysis opened") << QStringLiteral("analysis") << 300;
}

void TestMainWindowWiring::panelAnimationEnd()
{
    QFETCH(QString, panel);
    QFETCH(int, end);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    const bool console = panel == QLatin1String("console");
    QWidget *widget = console ? static_cast<QWidget *>(window.consolePanel)
                              : static_cast<QWidget *>(window.dataAnalysisStack);
    QSplitter *splitter = console ? window.mainVerticalSplitter : window.analysisSplitter;
    QVariantAnimation *animation
        = console ? window.consolePanelAnimation : window.dataAnalysisPanelAnimation;
    // Shown in advance, so that the rows ending at 0 prove the handler hides the widget instead of
    // finding it hidden already.
    widget->show();
    // The start value is above 0 in all rows, so a handler that looked at it instead of the end
    // value would fail the closed rows.
    animation->setStartValue(console ? 100 : 150);
    animation->setEndValue(end);
    // Emitted by hand, with no wait for the animation to play. The handler must work from the end
    // value, not from the sizes reached on the way.
    Q_EMIT animation->finished();
    // isHidden tells whether this widget itself was hidden, whatever the state of its parents;
    // isVisible would depend on them too.
    QCOMPARE(widget->isHidden(), end == 0);
    QCOMPARE(splitter->handleWidth(), end > 0 ? 5 : 0);
    // A splitter's handle 0 is never shown, so handle 1, between the first and second widget, is
    // the one to check. Its size hint must follow the width, or a closed panel would leave a strip
    // behind.
    QCOMPARE(splitter->handle(1)->sizeHint().height(), end > 0 ? 5 : 0);
}

void TestMainWindowWiring::separateWindowCloseRequest_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("destroying");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("call");
    const struct
    {
        // The name doubles as the row title and as the value by which the test picks the window
        // class to create.
        const char *kind;
        SettingType setting;
        // What the handler must call in the normal case. The flags differ: data analysis hides
        // with animation, the other two without.
        const char *call;
    } kinds[] = {
        { "console", SHOW_CONSOLE_PANEL_SETTING, "showConsolePanel(false,false)" },
        { "text editor", SHOW_TEXT_EDITOR_PANEL_SETTING, "showTextEditorPanel(false,false)" },
        { "data analysis", SHOW_DATA_ANALYSIS_PANEL_SETTING, "showDataAnalysisPanel(false,true)" },
    };
    // Each kind gives two rows: one that expects its call, and one with the window being
    // destroyed, where the empty text stands for no call at all.
    for (const auto &kind : kinds) {
        QTest::addRow("%s", kind.kind) << QString::fromLatin1(kind.kind) << false
                                       << int(kind.setting) << QString::fromLatin1(kind.call);
        QTest::addRow("%s while destroying", kind.kind)
            << QString::fromLatin1(kind.kind) << true << int(kind.setting) << QString();
    }
}

void TestMainWindowWiring::separateWindowCloseRequest()
{
    QFETCH(QString, kind);
    QFETCH(bool, destroying);
    QFETCH(int, setting);
    QFETCH(QString, call);
    RecordingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const auto id = SettingType(setting);
    // Starts as true, so that a handler switching the panel off leaves a visible change.
    window.settings.setValue(id, true);
    // Declared after the window, so it is destroyed before it and the handlers still have a living
    // main window while the host goes away.
    std::unique_ptr<PanelHostWindow> host;
    if (kind == QLatin1String("console")) {
        auto *console = new ConsoleWindow;
        window.connectConsoleWindow(console);
        host.reset(console);
    } else if (kind == QLatin1String("text editor")) {
        auto *editor = new TextEditorWindow;
        window.connectTextEditorWindow(editor);
        host.reset(editor);
    } else {
        auto *analysis = new FileAnalysisWindow;
        window.connectFileAnalysisWindow(analysis);
        host.reset(analysis);
    }
    // Set after connecting, so the handler has to read the flag at the time of the close request.
    window.destroying = destroying;
    host->show();
    // The separate window stays open; the main window hides it.
    QVERIFY(!host->close());
    // In normal use the setting goes from true to false, because the user closed the panel. While
    // destroying it must stay true, so that the panel's state is kept. In both rows the value
    // equals the flag.
    QCOMPARE(window.windowSettings().boolValue(id), destroying);
    QCOMPARE(window.calls, call.isEmpty() ? QStringList() : QStringList { call });
    // Put back before the locals are destroyed, so teardown starts from the same state in both
    // rows.
    window.destroying = false;
}

void TestMainWindowWiring::paneAnnouncements_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("call");
    // The signal is given by name because the test invokes it through the meta-object; a misspelt
    // name makes invokeMethod return false and fails the row.
    QTest::newRow("new file") << QByteArray("welcomeNewFileCommandSignal") << "commandNewFile";
    QTest::newRow("open file") << QByteArray("welcomeOpenFileCommandSignal")
                               << "commandOpenFile()";
    QTest::newRow("open folder") << QByteArray("welcomeOpenFolderCommandSignal")
                                 << "commandOpenFolder";
    QTest::newRow("command launcher") << QByteArray("welcomeCommandLauncherCommandSignal")
                                      << "commandCommandLauncher()";
    QTest::newRow("documentation") << QByteArray("welcomeDocumentationCommandSignal")
                                   << "commandDocumentation";
    // This signal carries arguments, so the test emits it directly and uses the name only to
    // recognise the row.
    QTest::newRow("tab dropped on the pane") << QByteArray("tabDroppedOnPaneSignal")
                                             << "dropTableOnPane(view,source)";
}

// The pane that announces becomes the active one before the command runs.
void TestMainWindowWiring::paneAnnouncements()
{
    QFETCH(QByteArray, signal);
    QFETCH(QString, call);
    RecordingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *pane = window.createPane();
    window.paneContainer->addPane(pane);
    // Without this the test would prove nothing, since the pane could have been active from the
    // start.
    QVERIFY(window.activePaneView() != pane);
    TableView *view = window.activeTable();
    TabBar *source = window.activePaneView()->tabBar();
    if (signal == "tabDroppedOnPaneSignal") {
        Q_EMIT pane->tabDroppedOnPaneSignal(view, source);
    } else {
        QVERIFY(QMetaObject::invokeMethod(pane, signal.constData()));
    }
    // Compares the whole list, so a second call or an additional operation fails as well.
    QCOMPARE(window.calls, QStringList { call });
    // A drop is exempt: only the welcome page commands must find the announcing pane already
    // active.
    if (signal != "tabDroppedOnPaneSignal")
        QCOMPARE(window.activeAtCall.constFirst(), pane);
}

void TestMainWindowWiring::textEditorPanelRequests()
{
    RecordingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *first = window.activeTable();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    // The table goes into the second pane without being activated, as the next check confirms, so
    // later changes of the active table can be put down to the signals.
    TableView *other = window.addNewTableToPane(second, false);
    QCOMPARE(window.activeTable(), first);
    TextEditorPanelWidget *panel = window.textEditorPanel;

    window.settings.setValue(SHOW_TEXT_EDITOR_PANEL_SETTING, true);
    // Set directly in the settings, with no separate window created: the close request is answered
    // from the stored placement.
    window.settings.setValue(TEXT_EDITOR_PANEL_PLACEMENT, int(SEPARATE));
    Q_EMIT panel->closeRequested();
    QVERIFY(!window.windowSettings().boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING));
    // value(0) gives an empty string when nothing was recorded, so a missing call fails the
    // comparison instead of stopping the program. The recorded flags say that the placement is not
    // stored and that the change is animated.
    QCOMPARE(window.calls.value(0), QStringLiteral("setTextEditorPanelPlacement(1)(false,true)"));

    Q_EMIT panel->sqlQueryEditor()->openFileRequested(other);
    QCOMPARE(window.activeTable(), other);
    // A null table is ignored and the active table stays.
    Q_EMIT panel->sqlQueryEditor()->openFileRequested(nullptr);
    QCOMPARE(window.activeTable(), other);

    // The null request must leave no entry. Only the one for the first table shows up in calls,
    // with keepEmptyPane true.
    Q_EMIT panel->sqlQueryEditor()->closeFileRequested(nullptr);
    Q_EMIT panel->sqlQueryEditor()->closeFileRequested(first);
    // mid(1) drops the placement call recorded earlier in this test.
    QCOMPARE(window.calls.mid(1), QStringList { QStringLiteral("closeFile(view,true)") });
}

void TestMainWindowWiring::queryTablesFollowTheActiveTable()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *first = window.activeTable();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    TableView *other = window.addNewTableToPane(second, false);
    // Only the name matters here, so no such file is needed: the table's SQL name comes from the
    // path without folder and extension, "orders".
    other->tableModel()->setFilePath(QStringLiteral("/data/orders.csv"));
    TextEditorPanelWidget *panel = window.textEditorPanel;

    // Announced by hand so that the panel builds its list again with the new file name.
    Q_EMIT window.openTablesChangedSignal();
    std::vector<SqlQueryTable> tables = panel->sqlTables();
    // Two open tables give three entries: each table under its own name, preceded by the extra
    // entry "csv" for the active one.
    QCOMPARE(tables.size(), size_t(3));
    QCOMPARE(tables.at(0).view.data(), first);
    QCOMPARE(tables.at(0).sqlName, QStringLiteral("csv"));
    // The alias entry also carries the real name of the table it stands for, here "untitled" as
    // the first table has no file.
    QCOMPARE(tables.at(0).aliasTarget, QStringLiteral("untitled"));
    QCOMPARE(tables.at(2).sqlName, QStringLiteral("orders"));

    // Activating the other table must move the alias with it: entry 0 now points at that table and
    // its target is "orders".
    window.setActiveTable(other);
    QCOMPARE(panel->currentModel(), other->tableModel());
    tables = panel->sqlTables();
    QCOMPARE(tables.at(0).view.data(), other);
    QCOMPARE(tables.at(0).aliasTarget, QStringLiteral("orders"));

    Q_EMIT window.activeTableChangedSignal(nullptr);
    // Without an active table the panel must let go of the model, or it would go on using a table
    // that may be closed.
    QCOMPARE(panel->currentModel(), nullptr);
}

void TestMainWindowWiring::savedSqlFiltersReloadTheFilterManager()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    SqlFilterEditorWidget *editor = window.textEditorPanel->sqlFilterEditor();
    // Nothing to reload before the page exists.
    Q_EMIT editor->savedItemsChangedSignal();
    // Showing the page creates the filter manager, which then has to be connected and given the
    // current context word.
    window.utilitiesPanel->showPage(1);
    FilterManagerWidget *manager = window.utilitiesPanel->filterManagerWidget();
    QVERIFY(manager);
    QCOMPARE(window.filterManager(), manager);
    QCOMPARE(manager->uiStateFlags(), window.contextWord());
    Q_EMIT editor->savedItemsChangedSignal();
    // Exactly one: creating the page does not count as a reload, and the emission before it had no
    // manager to reach.
    QCOMPARE(manager->savedFilterReloadCount(), 1);
}

void TestMainWindowWiring::textEditorFocusSetsItsBit()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    // Precondition for the loop below, which expects this bit to go and come back.
    QVERIFY(window.contextWord() & TABLE_ACTIVE_CONTEXT);
    auto *plugin = new QLineEdit(window.statusBar());
    plugin->setProperty("pluginEditorWidget", true);
    // Carries no property itself. It counts as an editor because its parent does, so the handler
    // has to look up through the parents.
    auto *inner = new QLineEdit(plugin);
    auto *plain = new QLineEdit(window.statusBar());
    // Without a parent this is a window of its own, so its property must not affect the main
    // window although focusChanged is announced for the whole application.
    QLineEdit stranger;
    stranger.setProperty("pluginEditorWidget", true);

    // The order matters: each step that enters an editor is followed by one that leaves it, so
    // both directions are tested, including leaving for a null widget.
    const struct
    {
        QWidget *focus;
        bool inEditor;
    } steps[] = {
        { window.textEditorPanel->sqlQueryEditor(), true },
        { view, false },
        { inner, true },
        { plain, false },
        // Another window's editor is that window's matter.
        { &stranger, false },
        { nullptr, false },
    };
    for (const auto &step : steps) {
        // Emitted directly, which spares showing and activating windows. The handler gets the
        // widget as an argument and must not depend on where the focus really is.
        Q_EMIT qApp->focusChanged(nullptr, step.focus);
        QCOMPARE(bool(window.contextWord() & TEXT_EDITOR_FOCUS_CONTEXT), step.inEditor);
        // Leaving an editor gives the table its bits back.
        QCOMPARE(bool(window.contextWord() & TABLE_ACTIVE_CONTEXT), !step.inEditor);
    }
}

void TestMainWindowWiring::sideBarAndConsoleRequests()
{
    const QString key = QStringLiteral("Start Test Console");
    CommandTable commands = emptyCommandTable();
    Command console;
    console.name = key;
    commands.commands.push_back(console);
    // Declared before the window, so it outlives the window whose command table holds its address.
    QAction source(key);
    // Set on the element inside the vector; the local console command was copied by push_back and
    // is no longer connected with it.
    commands.commands.back().action = &source;
    MainWindow window(Settings(), commands, ExtensionDataVec(), MainWindowConfig());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *first = window.activeTable();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    TableView *other = window.addNewTableToPane(second, false);

    Q_EMIT window.sideBar->sideBarItemActivatedSignal(other);
    QCOMPARE(window.activeTable(), other);
    // Activating a table from the side bar also activates the pane that holds it.
    QCOMPARE(window.activePaneView(), second);
    Q_EMIT window.sideBar->sideBarItemActivatedSignal(first);
    QCOMPARE(window.activeTable(), first);

    // What counts is whether folders are open, not how many: 2 sets the bit and 0 clears it.
    Q_EMIT window.sideBar->numOpenFoldersChangedSignal(2);
    QVERIFY(window.contextWord() & FOLDER_OPEN_CONTEXT);
    Q_EMIT window.sideBar->numOpenFoldersChangedSignal(0);
    QVERIFY(!(window.contextWord() & FOLDER_OPEN_CONTEXT));

    // The window's own action for the key, whether or not the window made its own copies.
    QAction *action = window.commandTable.action(key);
    QVERIFY(action);
    // A disabled QAction does not emit triggered, so a command disabled by the window's state
    // would look like a missing connection.
    action->setEnabled(true);
    QSignalSpy triggered(action, &QAction::triggered);
    // Blanks around the name must be ignored, so the padded text still finds the command.
    Q_EMIT window.consolePanel->startConsoleRequestedSignal(QStringLiteral("  ") + key
                                                            + QStringLiteral(" "));
    QCOMPARE(triggered.count(), 1);
    Q_EMIT window.consolePanel->startConsoleRequestedSignal(QStringLiteral("No Such Command"));
    // An unknown name triggers nothing, and the count stays at the 1 from before.
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindow_wiring.moc"
