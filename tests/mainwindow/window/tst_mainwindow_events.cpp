/*
 * Drives a real main window with synthetic events and checks what each one closes, opens or
 * postpones. Tests build one or more EventWindow objects, put them in a known state through the
 * context word, a launcher, an edit or a selection, then send the event and read back widgets,
 * signals or recorded prompts. A fresh preference root is made before each test row and dropped
 * after it, so the windows, which are locals of the test bodies, come and go within its lifetime.
 * Outcomes that may need the event loop are awaited with QTRY_VERIFY, the others are compared at
 * once.
 */
#include "find/findreplacewidget.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Records which status-bar prompt a click opened.
class EventWindow : public MainWindow
{
public:
    EventWindow() : MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig())
    {
        // The tests keep these windows on the stack. With the attribute on, an accepted close
        // would delete an object that was never allocated with new.
        setAttribute(Qt::WA_DeleteOnClose, false);
        resize(1000, 700);
    }

    // Stands in for the real prompt, so a click leaves a word in the list instead of waiting for a
    // user.
    bool onTableDimensionsOptionsPrompt() override
    {
        prompts << QStringLiteral("size");
        return true;
    }
    bool onDelimiterOptionsPrompt() override
    {
        prompts << QStringLiteral("delimiter");
        return true;
    }

    QStringList prompts;
};

// Returns a bare pointer that each test passes to setLauncher(). The tests hold it in a QPointer,
// which turns null once the launcher is destroyed; that is how they see it close.
Launcher *makeLauncher()
{
    auto *launcher = new Launcher(Settings());
    launcher->setPromptText(QStringLiteral("Delimiter?"));
    launcher->setOptions({ { QStringLiteral("Comma"), {}, QStringLiteral(",") },
                           { QStringLiteral("Tab"), {}, QStringLiteral("\t") } });
    return launcher;
}

// Delivery through sendEvent() is synchronous and passes the event filters, so the accepted flag
// is final on return and the event can live on the stack.
bool sendEscape(QObject *target)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &escape);
    return escape.isAccepted();
}

void sendPress(QWidget *target)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

// Escape, drops, status-bar clicks, activation and closes during launcher waits.
class TestMainWindowEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row too. A failed QVERIFY here keeps the row from running
    // without a valid root.
    void init() { root.emplace(); QVERIFY(root->isValid()); }
    // Runs after a failed test as well. The message-box seam and the recorder are shared by the
    // whole process, so a scripted answer or a running recording would otherwise reach the next
    // test.
    void cleanup() { MsgBox::disableTestSeam(); MacroRecorder::instance().stopRecording(); root.reset(); }
    void escapeCascade_data();
    void escapeCascade();
    void escapeClosesTheLauncherOfItsOwnWindow();
    void dropOpensFoldersThenFilesThenPackages();
    void filesTakenByPluginsOpenNothing();
    void statusLabelClicks_data();
    void statusLabelClicks();
    void macroLabelAsksToStop();
    void closeDuringLauncherWaitRunsAfterTheLastWait();
    void deactivationEndsADragSelection();

private:
    std::optional<PreferenceRoot> root;
};

// The two edit rows differ only by 0x20000 and the two column rows only by 0x200, so each pair
// shows what that single bit changes in the outcome.
void TestMainWindowEvents::escapeCascade_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<uint>("word");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("launcher with a committed edit") << "launcher" << 0x105u << true;
    QTest::newRow("launcher while editing") << "launcher" << 0x109u << true;
    QTest::newRow("edit in a writable table") << "edit" << 0x9u << true;
    QTest::newRow("edit in a read-only table") << "edit" << 0x20009u << false;
    QTest::newRow("find bar") << "find" << 0x205u << true;
    QTest::newRow("whole columns") << "columns" << 0x25u << true;
    QTest::newRow("whole columns under the find bar") << "columns" << 0x225u << true;
    QTest::newRow("nothing to end") << "none" << 0x5u << false;
}

void TestMainWindowEvents::escapeCascade()
{
    QFETCH(QString, setup);
    QFETCH(uint, word);
    QFETCH(bool, accepted);
    EventWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TableView *table = window.activeTable();
    QPointer<Launcher> launcher;
    if (setup == u"launcher") {
        launcher = makeLauncher();
        window.activePaneView()->setLauncher(launcher);
    } else if (setup == u"edit") {
        table->startEditing(false, true);
        QVERIFY(table->isEditing());
    } else if (setup == u"find") {
        window.paneGrid()->findReplaceWidget()->show();
    } else if (setup == u"columns") {
        table->tableModel()->setSelection(RangeVector { Range(1, RangeType::Column, 1) }, true,
                                          false);
        // Widget and context must tell the same story: the bar is visible exactly when the row's
        // word has the find-bar bit.
        window.paneGrid()->findReplaceWidget()->setVisible(word & FIND_BAR_CONTEXT);
    }
    // Written after the setup, so the handler starts from exactly the row's word, whatever the
    // steps above left in the context.
    window.context = Context(word);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new key event starts out accepted. Clearing the flag first means that an accepted event
    // afterwards was accepted by the handler.
    escape.ignore();
    // Called directly, so no event filter sees the key; the test with two windows covers the path
    // through the filters.
    window.keyPressEvent(&escape);
    QCOMPARE(escape.isAccepted(), accepted);
    if (setup == u"launcher") {
        QTRY_VERIFY(!launcher);
    } else if (setup == u"edit") {
        // An accepted Escape ended the edit. In the read-only row the key is refused and the edit
        // must still be open.
        QCOMPARE(table->isEditing(), !accepted);
    } else if (setup == u"find") {
        QVERIFY(!window.paneGrid()->findReplaceWidget()->isVisible());
        // Hiding the widget is not enough: the context must lose its bit too.
        QVERIFY(!(window.contextWord() & FIND_BAR_CONTEXT));
    } else if (setup == u"columns") {
        // Under the find bar the bar closes first; the columns stay for the next Escape.
        const bool findBar = word & FIND_BAR_CONTEXT;
        // With the bar open, the multi-cell bit survives this Escape; without it, the same key
        // ends the column selection and clears the bit.
        QCOMPARE(bool(window.contextWord() & MULTI_CELL_SELECTION_CONTEXT), findBar);
        QCOMPARE(window.paneGrid()->findReplaceWidget()->isVisible(), false);
        const RangeVector selection = table->tableModel()->selection;
        if (!findBar) {
            QCOMPARE(selection.size(), size_t(1));
            QVERIFY(selection.front().type != RangeType::Column);
        }
    }
    // The read-only row gets here with its edit still open, so it is ended while the window and
    // table exist.
    if (table->isEditing())
        table->stopEditing(false);
}

// Both windows have a launcher open, and the key goes to a table, not to a launcher. Escape must
// close only the launcher of the window that holds that table.
void TestMainWindowEvents::escapeClosesTheLauncherOfItsOwnWindow()
{
    EventWindow first;
    EventWindow second;
    for (EventWindow *window : { &first, &second }) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QPointer<Launcher> firstLauncher = makeLauncher();
    QPointer<Launcher> secondLauncher = makeLauncher();
    first.activePaneView()->setLauncher(firstLauncher);
    second.activePaneView()->setLauncher(secondLauncher);
    QVERIFY(firstLauncher && secondLauncher);
    // Typed in the first window, created earlier: its filter runs after the second's.
    QVERIFY(sendEscape(first.activeTable()));
    QTRY_VERIFY(!firstLauncher);
    QVERIFY(secondLauncher);
    QVERIFY(sendEscape(second.activeTable()));
    QTRY_VERIFY(!secondLauncher);
}

// The paths are handed over as file, package, folder, an order unlike the one expected, so the
// result can't come from the order of the list.
void TestMainWindowEvents::dropOpensFoldersThenFilesThenPackages()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    // The upper-case suffix checks that packages are recognised regardless of case.
    const QString package = writeFileIn(dir, QStringLiteral("TOOLS.ZBRX-PLUGIN"), "pk");
    const QString csv = writeFileIn(dir, QStringLiteral("a.csv"), "x,y\n1,2\n");
    EventWindow window;
    QSignalSpy install(&window, &MainWindow::pluginInstallRequestedSignal);
    QStringList order;
    // The router doubles as a probe: when it runs, the folder must already be open (1) and no
    // install request sent (0). The single entry in the list also proves that it ran once.
    window.setDroppedFileRouter([&](const QStringList &paths) {
        order << QStringLiteral("files folder=%1 packages=%2")
                     .arg(window.sideBar->openFolders().contains(folder))
                     .arg(install.count());
        // Handing the paths back means that no plug-in took them, so the window goes on to open
        // the file.
        return paths;
    });
    window.handleDroppedPaths({ csv, package, folder });
    QCOMPARE(order, QStringList { QStringLiteral("files folder=1 packages=0") });
    QVERIFY(window.findTableViewByFilePath(csv));
    QCOMPARE(install.count(), 1);
    QCOMPARE(install.at(0).at(0).toStringList(), QStringList { package });
    QVERIFY(!window.findTableViewByFilePath(package));
}

void TestMainWindowEvents::filesTakenByPluginsOpenNothing()
{
    QTemporaryDir dir;
    const QString csv = writeFileIn(dir, QStringLiteral("a.csv"), "x,y\n1,2\n");
    EventWindow window;
    // An empty answer says that every path was taken, which leaves nothing for the window to open.
    window.setDroppedFileRouter([](const QStringList &) { return QStringList(); });
    window.handleDroppedPaths({ csv });
    QVERIFY(!window.findTableViewByFilePath(csv));
}

void TestMainWindowEvents::statusLabelClicks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("table size, writable") << "size" << false << QStringList { "size" };
    QTest::newRow("table size, read-only") << "size" << true << QStringList();
    QTest::newRow("delimiter, read-only") << "delimiter" << true << QStringList { "delimiter" };
}

void TestMainWindowEvents::statusLabelClicks()
{
    QFETCH(QString, label);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, prompts);
    EventWindow window;
    // The bit is set or cleared explicitly, so a row doesn't depend on the context a new window
    // starts with.
    if (readOnly)
        window.context |= READ_ONLY_CONTEXT;
    else
        window.context &= ~READ_ONLY_CONTEXT;
    sendPress(label == u"size" ? window.tableSizeLabel : window.delimiterLabel);
    QCOMPARE(window.prompts, prompts);
}

void TestMainWindowEvents::macroLabelAsksToStop()
{
    EventWindow window;
    MacroRecorder::instance().startRecording();
    QStringList asked;
    // The answer picks the button by its text, and the callback notes the text of each box, which
    // gives the order in which they appeared.
    MsgBox::enableScriptedAnswers(
        { MsgBox::Answer { QMessageBox::NoButton, QStringLiteral("Stop Recording"), false } },
        [&asked](MsgBox &box) { asked << box.text(); });
    // The label acts on the release. No button is listed as held, since at that moment the left
    // one has just gone up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.macroRecordingLabel, &release);
    // Without the scripts plug-in there is no stop command: the user is told so.
    QCOMPARE(asked, QStringList({ QStringLiteral("Stop recording the current macro?"),
                                  QStringLiteral("The Stop Recording Macro command is not available.") }));
}

void TestMainWindowEvents::closeDuringLauncherWaitRunsAfterTheLastWait()
{
    EventWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits nest: two are begun, so the close may run only after two finishes. After the first
    // finish one is still open and the window must stay.
    window.beginLauncherWait();
    window.beginLauncherWait();
    QPointer<Launcher> launcher = makeLauncher();
    window.activePaneView()->setLauncher(launcher);
    // The refused close is remembered as pending, and it also takes down the open launcher.
    QVERIFY(!window.close());
    QVERIFY(window.isClosePending());
    QTRY_VERIFY(!launcher);
    window.finishLauncherWait();
    // Lets the event loop turn, so a close queued too early would show up in the next check.
    QTest::qWait(50);
    QVERIFY(window.isVisible());
    window.finishLauncherWait();
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(!window.isClosePending());
}

void TestMainWindowEvents::deactivationEndsADragSelection()
{
    EventWindow window;
    TableView *table = window.activeTable();
    TableModel *model = table->tableModel();
    Range anchor(2, 1, 1);
    Range corner(4, 3, 1);
    model->setPendingSelectionCorners(anchor, corner);
    // The window was never shown and so isn't active; that makes the activation change below count
    // as a deactivation.
    QVERIFY(!window.isActiveWindow());
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&window, &change);
    // A start row of -1 marks that no drag is pending. The dragged corners, rows 2 and 4, have
    // become one ordinary selected range.
    QCOMPARE(model->pendingSelectionAnchor.startRow, -1);
    QCOMPARE(model->selection.size(), size_t(1));
    QCOMPARE(model->selection.front().startRow, 2);
    QCOMPARE(model->selection.front().endRow, 4);
}

QTEST_MAIN(TestMainWindowEvents)
#include "tst_mainwindow_events.moc"
