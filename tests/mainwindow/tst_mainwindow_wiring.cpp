/*
 * Emits the signals of panes, table views, the file properties widget and the panel animations by
 * hand and checks how the window reacts. Calling the signals directly leaves out the user action
 * that would normally cause them, so each test covers only the connection and its handler. Several
 * tests add a second pane, since the window must listen to the active pane and ignore the other
 * one. Every test builds its own window on the stack and switches off delete-on-close for it.
 */
#include "mainwindow/mainwindow.h"
#include "panes/consolepanelwidget.h"
#include "panes/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabbar.h"
#include "panes/utilitiespanelwidget.h"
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
    void panelAnimationEnd_data();
    void panelAnimationEnd();

private:
    std::optional<PreferenceRoot> root;
};

namespace {

// Counts calls through the virtual handler, which makes a doubled connection visible as a count of
// two.
class CountingWindow : public MainWindow
{
public:
    int savedStatusCalls = 0;
    void onSavedStatusChanged(bool) override { ++savedStatusCalls; }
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
    // Connecting a view again must not stack up connections: the signals below have to arrive once
    // each.
    window.connectTableView(view);
    window.connectTableView(view);
    QSignalSpy state(&window, &MainWindow::editorStateChangedSignal);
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
    // The new pane is added but not activated, so the first pane stays the active one.
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    const Context before = window.contextWord();
    Q_EMIT second->addContextSignal(FOLDER_OPEN_CONTEXT);
    QCOMPARE(window.contextWord(), before);
    // The removal is tried with a bit that belongs to the active table, which an inactive pane
    // must not be able to clear.
    Q_EMIT second->removeContextSignal(TABLE_ACTIVE_CONTEXT);
    QCOMPARE(window.contextWord(), before);
    Q_EMIT first->addContextSignal(FOLDER_OPEN_CONTEXT);
    // The same signal from the active pane sets exactly that bit and leaves the others alone. This
    // shows that the earlier silence came from the pane, not from a missing connection.
    QCOMPARE(window.contextWord(), before | FOLDER_OPEN_CONTEXT);
    Q_EMIT first->removeContextSignal(FOLDER_OPEN_CONTEXT);
    QCOMPARE(window.contextWord(), before);
}

void TestMainWindowWiring::focusInAnInactivePaneActivatesIt()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *first = window.activePaneView();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    auto *inside = new QLineEdit(second);
    // Sits in the status bar, outside both panes, to show that focus leaving the active pane does
    // not deactivate it.
    auto *outside = new QLineEdit(window.statusBar());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.activePaneView(), first);
    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());
    QCOMPARE(window.activePaneView(), first);
    inside->setFocus();
    // Activation follows the focus change, which needs the event loop, hence the retry.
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
    QVERIFY(window.isUnmodifiedNewTable(view));
    // The untouched start table has no tab yet. The first change turns it into a real table, which
    // then gets the tab at index 0.
    QCOMPARE(window.activePaneView()->tabBar()->count(), 0);
    // Stands for an edit of the main cell; no cell content is changed here.
    Q_EMIT view->mainCellLengthChangedSignal(1);
    QVERIFY(!window.isPlaceholderTable(view));
    QVERIFY(!window.isUnmodifiedNewTable(view));
    QCOMPARE(window.activePaneView()->tabBar()->indexOfTableView(view), 0);
}

void TestMainWindowWiring::saveOptionChangeIsOneUndoStep()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    TableModel *model = view->tableModel();
    // The new delimiter is chosen to differ from the current one, since setting the same value
    // would prove nothing about the undo step.
    const QString before = model->saveDelimiter;
    const QString changed
        = before == QLatin1String(";") ? QStringLiteral("|") : QStringLiteral(";");
    // Showing the page comes first, because the widget is fetched from the panel right after it.
    window.utilitiesPanel->showPage(0);
    FilePropertiesWidget *widget = window.utilitiesPanel->filePropertiesWidget();
    QVERIFY(widget);
    // A second announcement of the same widget connects nothing more.
    Q_EMIT window.utilitiesPanel->filePropertiesWidgetCreatedSignal(widget);
    const int steps = view->undoHistory()->count();
    Q_EMIT widget->delimiterSaveChangedSignal(changed);
    // If the repeated announcement had connected the widget twice, this count could rise by two.
    QCOMPARE(view->undoHistory()->count(), steps + 1);
    QTRY_COMPARE(model->saveDelimiter, changed);
    // A single undo has to restore the old delimiter, which shows that the whole change sits in
    // one step.
    view->undoHistory()->undo();
    QTRY_COMPARE(model->saveDelimiter, before);
}

void TestMainWindowWiring::panelAnimationEnd_data()
{
    QTest::addColumn<QString>("panel");
    // The end value alone tells the direction: 0 means the panel closed, anything above means it
    // opened.
    QTest::addColumn<int>("end");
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
    widget->show();
    animation->setStartValue(console ? 100 : 150);
    animation->setEndValue(end);
    // The animation is never started. Emitting finished() runs the end handler at once, and the
    // handler has to work from the end value set above.
    Q_EMIT animation->finished();
    // An end of 0 hides the panel, sets the handle width to 0 and gives the splitter a style
    // sheet. An end of 250 keeps the panel shown with a handle of 5 and no style sheet.
    QCOMPARE(widget->isHidden(), end == 0);
    QCOMPARE(splitter->handleWidth(), end > 0 ? 5 : 0);
    QCOMPARE(splitter->styleSheet().isEmpty(), end > 0);
}

QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindow_wiring.moc"
