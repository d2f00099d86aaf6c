/*
 * Runs Qt Test checks of how an AbstractTextEditorWidget opens, places, feeds and closes its
 * launchers. Before each test or data row init() drops the old widgets, then most tests call
 * showEditor() to build a stub window holding a line edit and a recording editor. The tests drive
 * the editor through its public calls, simulated keys and clicks, and read the results from the
 * lists that the two stubs fill. Closing, deleting and focusing happen partly through the event
 * loop, so such results are awaited with the QTRY macros, while placement is mostly compared at
 * once.
 */
#include "commands/commandtable.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"

#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// Stands in for the window class, which the editors know by name only: it offers one command
// and records what it was asked to trigger.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Filled even when the request is refused, so a test can tell "asked and declined" from "never
    // asked".
    QStringList triggered;
    QObject *triggerHost = nullptr;
    // The answer given to every trigger request; a test sets it to false to play a window that
    // declines.
    bool accepts = true;

    // Q_INVOKABLE makes it callable by name through the meta-object, so a caller needs no
    // declaration of this class. The name and signature are therefore part of what the stub has to
    // match.
    Q_INVOKABLE std::vector<OptionData> editorLauncherCommandOptions() const
    {
        return { OptionData(QStringLiteral("New File"), {},
                            QStringLiteral("main_window|New File")) };
    }
    // The response arrives whole, with its "main_window|" prefix, and the host is the editor whose
    // launcher was answered.
    Q_INVOKABLE bool triggerEditorLauncherCommandOption(const QString &response, QWidget *host)
    {
        triggered << response;
        triggerHost = host;
        return accepts;
    }
};

// An editor with launcher extras and go-to options, and a record of the answers it handled.
class LauncherEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    using AbstractTextEditorWidget::AbstractTextEditorWidget;

    // Empty until a test fills it, and with an empty list the editor opens no go-to launcher.
    // Tests that expect one must set this before calling showGoToLauncher() or pressing the key.
    std::vector<OptionData> goToOptions;
    QStringList handled;
    QStringList goneTo;
    QStringList duplicated;

    // Records the command's id instead of changing any text, so that tests can see the command ran
    // whichever route the answer took to it.
    bool commandDuplicateLine() override
    {
        duplicated << QStringLiteral("duplicate_line");
        return true;
    }

protected:
    std::vector<OptionData> extraCommandLauncherOptions() const override
    {
        return { OptionData(QStringLiteral("Extra"), {}, QStringLiteral("extra")) };
    }
    // Returning false passes the answer on to the next handler; claiming everything here would
    // keep registered commands, window commands and tools from being reached.
    bool handleCommandLauncherResponse(const QString &response) override
    {
        if (response != QLatin1String("extra"))
            return false;
        handled << response;
        return true;
    }
    std::vector<OptionData> goToLauncherOptions() const override { return goToOptions; }
    bool handleGoToLauncherResponse(const QString &response) override
    {
        goneTo << response;
        return true;
    }
};

// The editor's own command and go-to launchers, the launcher a window presents in it with its
// breadcrumbs, where they sit, and the "Go to File" key.
class TestTextEditorLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void launcherWidth_data();
    void launcherWidth();
    void launchersFollowTheEditor();
    void optionSourcesInOrder();
    void withoutWindowNoWindowOptions();
    void answerDispatch_data();
    void answerDispatch();
    void ownLaunchersReplaceEachOther();
    void emptyGoToListShowsNothing();
    void presentedLauncher();
    void presentedLauncherReplacesOthers();
    void breadcrumbs();
    void launcherThatDoesNotFit();
    void goToFileKey_data();
    void goToFileKey();
    void destroyedEditorStopsFiltering();
    void commandShortcutSources_data();
    void commandShortcutSources();

private:
    // Editors are given this member's address. It is declared before the window, so it is
    // destroyed after the window and the editors inside it.
    CommandTable table;
    // Owns the whole widget tree. The two raw pointers below refer to children of it and are valid
    // only as long as it lives.
    std::unique_ptr<QWidget> window;
    LauncherEditor *editor = nullptr;
    QLineEdit *outside = nullptr;
    // Returns false if the window does not become active or the code editor does not get the focus
    // in time, so callers wrap it in QVERIFY.
    bool showEditor(int width = 600, int height = 400);
};

namespace {

// Keeps the launcher's order, which lets a test compare both the content and the sequence of the
// option sources.
QStringList responsesOf(const Launcher *launcher)
{
    QStringList responses;
    for (const OptionData &option : launcher->optionData())
        responses << option.response;
    return responses;
}

// Returns a reference into the table, so a test can change a command in place. The key must be in
// the index, as a missing one is not reported here. Take the reference afresh after the table has
// been reset.
Command &row(CommandTable &table, const QString &key)
{
    return table.commands[std::size_t(table.keyIndex.value(key))];
}

// The top of the code editor in the editor widget's own coordinates, which is where the first
// breadcrumb goes, or the launcher if there are no breadcrumbs.
int editorTop(const AbstractTextEditorWidget &editor)
{
    return editor.codeEditor()->mapTo(&editor, QPoint(0, 0)).y();
}

} // namespace

// Qt Test calls this slot by its name before every test function and every data row. Resetting the
// window deletes the editor too, so the pointer is cleared along with it. The table is assigned
// anew so that shortcuts changed by one row do not leak into the next.
void TestTextEditorLauncher::init()
{
    table = CommandTable();
    window.reset();
    editor = nullptr;
}

// The widgets start without a place in the tree and get the window as parent when the layout takes
// them in. The editor has stretch 1, so it gets the height the line edit leaves over.
bool TestTextEditorLauncher::showEditor(int width, int height)
{
    window = std::make_unique<MainWindow>();
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    outside = new QLineEdit(window.get());
    editor = new LauncherEditor(Settings(), &table, nullptr);
    // Flush, so the code editor is as wide as the editor widget.
    editor->setDockedPanelEdgeFlush(true);
    editor->buildLayout();
    layout->addWidget(outside);
    layout->addWidget(editor, 1);
    window->resize(width, height);
    window->show();
    // Keyboard focus is only reported in an active window, so activation has to be awaited before
    // the code editor is focused.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    editor->codeEditor()->setFocus();
    return QTest::qWaitFor([this] { return editor->codeEditor()->hasFocus(); });
}

// The expected width is 80 percent of the code editor's width, rounded down and held between 400
// and 750. For 499 that gives 399, raised to 400; 500 gives exactly 400; 938 gives 750.4, cut to
// 750; 1200 gives 960, lowered to 750.
void TestTextEditorLauncher::launcherWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");

    QTest::newRow("300: overhangs on both sides") << 300 << 400;
    QTest::newRow("499") << 499 << 400;
    QTest::newRow("500") << 500 << 400;
    QTest::newRow("938") << 938 << 750;
    QTest::newRow("1200") << 1200 << 750;
}

void TestTextEditorLauncher::launcherWidth()
{
    QFETCH(int, width);
    QFETCH(int, expected);

    QVERIFY(showEditor(width));
    // The layout may settle after the window is shown, and every number below depends on this
    // width.
    QTRY_COMPARE(editor->codeEditor()->width(), width);
    // Centred, which goes negative for a narrow editor: a width of 300 gives (300 - 400) / 2 =
    // -50, while 938 gives (938 - 750) / 2 = 94.
    const int x = (width - expected) / 2;
    editor->showCommandLauncher();
    Launcher *own = editor->currentCommandLauncher();
    QVERIFY(own);
    QCOMPARE(own->width(), expected);
    QCOMPARE(own->x(), x);
    QCOMPARE(own->y(), editorTop(*editor));
    QVERIFY(own->isVisible());
    QTRY_VERIFY(own->promptEditor()->hasFocus());

    // A launcher handed in from outside must land in the same place as the editor's own.
    auto *presented = new Launcher(Settings());
    editor->setLauncher(presented);
    QCOMPARE(presented->width(), expected);
    QCOMPARE(presented->x(), x);
    QCOMPARE(presented->y(), editorTop(*editor));
}

void TestTextEditorLauncher::launchersFollowTheEditor()
{
    QVERIFY(showEditor(600));
    editor->showCommandLauncher();
    QPointer<Launcher> own = editor->currentCommandLauncher();
    QCOMPARE(own->width(), 480);
    // Only the code editor narrows: the editor hears of it through the application's events.
    editor->setDockedPanelEdgeFlush(false);
    // Without the flush edge the code editor loses 8 pixels: 600 becomes 592. 80 percent of that
    // is 473.6, cut to 473, and the left edge is 119 / 2 = 59.
    QTRY_COMPARE(editor->codeEditor()->width(), 592);
    QTRY_COMPARE(own->width(), 473);
    QCOMPARE(own->x(), (592 - 473) / 2);

    // The editor itself grows: the launcher follows at once.
    editor->closeLauncher();
    auto *presented = new Launcher(Settings());
    editor->setLauncher(presented);
    window->resize(1100, 400);
    // 1100 less the same 8 pixels. Once this width is reached, the launcher's geometry is compared
    // without further waiting, at the upper limit of 750.
    QTRY_COMPARE(editor->codeEditor()->width(), 1092);
    QCOMPARE(presented->width(), 750);
    QCOMPARE(presented->x(), (1092 - 750) / 2);
}

// Pins the order of the sources: the subclass's extras, the registered commands, the window's
// commands, then the tools' own entries. Adding or removing a command changes the total below.
void TestTextEditorLauncher::optionSourcesInOrder()
{
    QVERIFY(showEditor());
    editor->showCommandLauncher();
    Launcher *launcher = editor->currentCommandLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Text Editor Command:"));
    const QStringList responses = responsesOf(launcher);
    QStringList expected { QStringLiteral("extra") };
    for (const auto &entry : editor->registeredCommands())
        expected << entry.id;
    expected << QStringLiteral("main_window|New File");
    // The tools' own: the window's find-all and select-all.
    expected << QStringLiteral("find_all") << QStringLiteral("select_all");
    QCOMPARE(responses, expected);
    // One extra, 34 registered commands, one window command and two tools make 38. The fixed
    // number catches a change in the registered list, which the comparison above would follow
    // silently.
    QCOMPARE(responses.size(), 38);
    // Index 0 is the subclass's extra, so index 1 is the first registered command.
    const OptionData &undo = launcher->optionData().at(1);
    QCOMPARE(undo.text, QStringLiteral("Undo"));
    QCOMPARE(undo.shortcut, QStringLiteral("ctrl+z"));
}

void TestTextEditorLauncher::withoutWindowNoWindowOptions()
{
    // Shown as a top-level widget of its own, so no enclosing window offers commands.
    LauncherEditor alone(Settings(), &table, nullptr);
    alone.buildLayout();
    alone.resize(600, 400);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    alone.showCommandLauncher();
    const QStringList responses = responsesOf(alone.currentCommandLauncher());
    // The 38 of the previous test less the window's single entry.
    QCOMPARE(responses.size(), 37);
    QVERIFY(responses.filter(QStringLiteral("main_window|")).isEmpty());
}

// Each row names an answer and what each of the three recorders should hold afterwards, which
// shows who took the answer and that nobody else did.
void TestTextEditorLauncher::answerDispatch_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("windowAccepts");
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<QStringList>("duplicated");
    QTest::addColumn<QStringList>("windowTriggered");

    const QStringList none;
    QTest::newRow("the subclass's own answer")
        << "extra" << false << true << QStringList { "extra" } << none << none;
    QTest::newRow("a registered command")
        << "duplicate_line" << false << true << none << QStringList { "duplicate_line" } << none;
    // A disabled command must end the search. If the answer went on to the tools, they would find
    // the same command and run it after all.
    QTest::newRow("a disabled command does nothing")
        << "duplicate_line" << true << true << none << none << none;
    QTest::newRow("a window command") << "main_window|New File" << false << true << none << none
                                      << QStringList { "main_window|New File" };
    QTest::newRow("a window command the window refuses")
        << "main_window|Nothing" << false << false << none << none
        << QStringList { "main_window|Nothing" };
    // Registered ids are compared exactly; the tools, which take what is left, ignore case.
    QTest::newRow("another case reaches the tools")
        << "Duplicate_Line" << false << true << none << QStringList { "duplicate_line" } << none;
    // The window would accept here, yet it must not even be asked, since the text does not name a
    // window command.
    QTest::newRow("typed text nobody takes") << "no such" << false << true << none << none << none;
}

void TestTextEditorLauncher::answerDispatch()
{
    QFETCH(QString, answer);
    QFETCH(bool, disable);
    QFETCH(bool, windowAccepts);
    QFETCH(QStringList, handled);
    QFETCH(QStringList, duplicated);
    QFETCH(QStringList, windowTriggered);

    QVERIFY(showEditor());
    auto *mainWindow = static_cast<MainWindow *>(window.get());
    mainWindow->accepts = windowAccepts;
    if (disable) {
        for (const auto &entry : editor->registeredCommands()) {
            if (entry.id == answer)
                entry.action->setEnabled(false);
        }
    }
    editor->showCommandLauncher();
    QPointer<Launcher> launcher = editor->currentCommandLauncher();
    // Answers with the given text directly, so rows may use answers that are not among the listed
    // options.
    launcher->selectOption(answer);
    // Handled once the launcher's own signal has returned and it has closed.
    QVERIFY(editor->handled.isEmpty() && editor->duplicated.isEmpty()
            && mainWindow->triggered.isEmpty());
    // The QPointer turns null when the launcher is destroyed. This wait comes first because an
    // expected empty list below matches at the first look.
    QTRY_VERIFY(!launcher);
    QTRY_COMPARE(editor->handled, handled);
    QTRY_COMPARE(editor->duplicated, duplicated);
    QTRY_COMPARE(mainWindow->triggered, windowTriggered);
    if (!windowTriggered.isEmpty())
        QCOMPARE(mainWindow->triggerHost, editor);
    QVERIFY(!editor->currentCommandLauncher());
}

void TestTextEditorLauncher::ownLaunchersReplaceEachOther()
{
    QVERIFY(showEditor());
    editor->goToOptions = { OptionData(QStringLiteral("a.sql"), {}, QStringLiteral("a")) };
    editor->showCommandLauncher();
    QPointer<Launcher> command = editor->currentCommandLauncher();
    // Opening one of the editor's launchers closes the other: the command launcher is forgotten by
    // the editor and then destroyed.
    editor->showGoToLauncher();
    QPointer<Launcher> goTo = editor->currentGoToLauncher();
    QVERIFY(goTo);
    QCOMPARE(goTo->promptText(), QStringLiteral("Go to File:"));
    QTRY_VERIFY(!command);
    QVERIFY(!editor->currentCommandLauncher());

    goTo->selectOption(QStringLiteral("a"));
    QTRY_COMPARE(editor->goneTo, QStringList { QStringLiteral("a") });
    QTRY_VERIFY(!editor->currentGoToLauncher());
}

void TestTextEditorLauncher::emptyGoToListShowsNothing()
{
    QVERIFY(showEditor());
    editor->showCommandLauncher();
    QPointer<Launcher> command = editor->currentCommandLauncher();
    // Nothing is opened for an empty list, but the command launcher that was showing is closed all
    // the same.
    editor->showGoToLauncher();
    QVERIFY(!editor->currentGoToLauncher());
    QTRY_VERIFY(!command);
    QVERIFY(editor->findChildren<Launcher *>().isEmpty());
}

void TestTextEditorLauncher::presentedLauncher()
{
    QVERIFY(showEditor());
    // A null launcher is accepted and leaves the editor without one.
    editor->setLauncher(nullptr);
    QVERIFY(!editor->hasLauncher());

    QPointer<Launcher> launcher = new Launcher(Settings());
    editor->setLauncher(launcher);
    QCOMPARE(editor->hostedLauncher(), launcher.data());
    // The editor becomes the parent of a launcher created without one, and closing it later also
    // destroys it.
    QCOMPARE(launcher->parentWidget(), editor);
    QVERIFY(launcher->isVisible());
    QTRY_VERIFY(launcher->promptEditor()->hasFocus());

    // Closing it gives the keyboard back to the code editor, cursor where it was.
    editor->codeEditor()->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor(editor->codeEditor()->document());
    cursor.setPosition(1);
    editor->codeEditor()->setTextCursor(cursor);
    editor->closeLauncher();
    QTRY_VERIFY(!launcher);
    QVERIFY(!editor->hasLauncher());
    QTRY_VERIFY(editor->codeEditor()->hasFocus());
    QCOMPARE(editor->codeEditor()->textCursor().position(), 1);
    // Closing again with no launcher present has to be harmless.
    editor->closeLauncher();
}

void TestTextEditorLauncher::presentedLauncherReplacesOthers()
{
    QVERIFY(showEditor());
    editor->showCommandLauncher();
    QPointer<Launcher> own = editor->currentCommandLauncher();
    QPointer<Launcher> first = new Launcher(Settings());
    editor->setLauncher(first);
    // A presented launcher displaces the editor's own, and further down a second presented one
    // displaces the first.
    QTRY_VERIFY(!own);
    QPointer<Launcher> second = new Launcher(Settings());
    editor->setLauncher(second);
    QTRY_VERIFY(!first);
    QCOMPARE(editor->hostedLauncher(), second.data());
    // The replaced one's closing leaves the focus with its successor, also once the late
    // focusing steps (0 and 50 ms) are over.
    bool settled = false;
    // 60 ms lies beyond the later of the two focusing steps, so a delayed return of the focus to
    // the code editor would show in the checks after it.
    QTimer::singleShot(60, [&settled] { settled = true; });
    QTRY_VERIFY(second->promptEditor()->hasFocus());
    QTRY_VERIFY(settled);
    QVERIFY(second->promptEditor()->hasFocus());
    QVERIFY(!editor->codeEditor()->hasFocus());
}

void TestTextEditorLauncher::breadcrumbs()
{
    QVERIFY(showEditor(800, 600));
    QList<QPointer<PrevOptionWidget>> crumbs;
    for (const QString &step :
         { QStringLiteral("File:"), QStringLiteral("Column:"), QStringLiteral("Delimiter:") }) {
        auto *crumb = new PrevOptionWidget(step, QStringLiteral("answer"));
        crumbs << crumb;
        editor->addLauncherPrevOption(crumb);
    }
    // A null breadcrumb is ignored; the positions below leave no gap for it.
    editor->addLauncherPrevOption(nullptr);
    QPointer<Launcher> launcher = new Launcher(Settings());
    editor->setLauncher(launcher);

    // 80 percent of 800 is 640, which leaves 80 pixels on either side. Breadcrumbs share the
    // launcher's width and left edge.
    const int x = (800 - 640) / 2;
    int y = editorTop(*editor);
    for (const auto &crumb : crumbs) {
        QCOMPARE(crumb->parentWidget(), editor);
        QVERIFY(crumb->isVisible());
        QCOMPARE(crumb->geometry(), QRect(x, y, 640, crumb->height()));
        // Breadcrumbs stack downwards with 10 pixels between them, and the launcher follows after
        // the last gap.
        y += crumb->height() + 10;
    }
    QCOMPARE(launcher->geometry().topLeft(), QPoint(x, y));
    QCOMPARE(launcher->width(), 640);

    QSignalSpy expandSecond(crumbs.at(1).data(), &PrevOptionWidget::expandThisSignal);
    QSignalSpy expandFirst(crumbs.at(0).data(), &PrevOptionWidget::expandThisSignal);
    // Clicking the middle breadcrumb goes back to that step: it and the one after it disappear,
    // the first stays, and only the clicked one signals.
    QTest::mouseClick(crumbs.at(1), Qt::LeftButton);
    QCOMPARE(expandSecond.count(), 1);
    QCOMPARE(expandFirst.count(), 0);
    QVERIFY(!crumbs.at(1)->isVisible());
    QVERIFY(!crumbs.at(2)->isVisible());
    QVERIFY(crumbs.at(0)->isVisible());
    QCOMPARE(editor->launcherPrevOptions(), QList<QWidget *> { crumbs.at(0).data() });
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1 before the gap of
    // 10. The launcher has moved up under the remaining breadcrumb.
    QCOMPARE(launcher->y(), crumbs.at(0)->geometry().bottom() + 1 + 10);

    // Going back from the launcher is going to its last breadcrumb.
    QPointer<Launcher> next = new Launcher(Settings());
    // Replacing the launcher keeps the breadcrumbs, so the first one is still there to be returned
    // to.
    editor->setLauncher(next);
    QSignalSpy expandAgain(crumbs.at(0).data(), &PrevOptionWidget::expandThisSignal);
    Q_EMIT next->goBackSignal();
    QCOMPARE(expandAgain.count(), 1);
    QVERIFY(editor->launcherPrevOptions().isEmpty());

    // A cancelled launcher takes its breadcrumbs along.
    auto *crumb = new PrevOptionWidget(QStringLiteral("Step:"), QStringLiteral("one"));
    editor->addLauncherPrevOption(crumb);
    next->cancel();
    QVERIFY(editor->launcherPrevOptions().isEmpty());
    QVERIFY(!crumb->isVisible());
}

void TestTextEditorLauncher::launcherThatDoesNotFit()
{
    QVERIFY(showEditor(800, 300));
    QPointer<Launcher> fits = new Launcher(Settings());
    editor->setLauncher(fits);
    // With no breadcrumbs above it, the launcher may use the code editor's full height.
    QCOMPARE(fits->maximumLauncherHeight(), editor->codeEditor()->height());
    editor->closeLauncher();
    QTRY_VERIFY(!fits);

    // Breadcrumbs that fill the editor leave the launcher its own height rule.
    for (int i = 0; i < 12; ++i)
        editor->addLauncherPrevOption(
            new PrevOptionWidget(QStringLiteral("Step:"), QString::number(i)));
    QPointer<Launcher> crowded = new Launcher(Settings());
    editor->setLauncher(crowded);
    // -1 means that no limit is set by the editor; a limit worked out from the space left would be
    // zero or negative here.
    QCOMPARE(crowded->maximumLauncherHeight(), -1);
    // Confirms that the twelve breadcrumbs really pushed the launcher to the code editor's lower
    // edge or past it, which is the case this test needs.
    QVERIFY(crowded->y() >= editorTop(*editor) + editor->codeEditor()->height());
}

// In the shortcut text a bar separates alternatives, each of which opens the launcher, and a comma
// separates the chords of one sequence.
void TestTextEditorLauncher::goToFileKey_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("inEditor");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");

    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("in the editor") << "ctrl+p|ctrl+t" << true << int(Qt::Key_P) << ctrl << true;
    QTest::newRow("in the editor, second key")
        << "ctrl+p|ctrl+t" << true << int(Qt::Key_T) << ctrl << true;
    QTest::newRow("keypad modifier dropped")
        << "ctrl+p|ctrl+t" << true << int(Qt::Key_P) << int(ctrl | Qt::KeypadModifier) << true;
    QTest::newRow("another modifier does not match")
        << "ctrl+p|ctrl+t" << true << int(Qt::Key_P) << int(ctrl | Qt::ShiftModifier) << false;
    // The key counts only while the focus is inside the editor, not when it is in another widget
    // of the same window.
    QTest::newRow("focus elsewhere") << "ctrl+p|ctrl+t" << false << int(Qt::Key_P) << ctrl << false;
    // Only the first chord is pressed. Ctrl+K alone must not open the launcher.
    QTest::newRow("two chords are not intercepted")
        << "ctrl+k,ctrl+p" << true << int(Qt::Key_K) << ctrl << false;
}

void TestTextEditorLauncher::goToFileKey()
{
    QFETCH(QString, shortcut);
    QFETCH(bool, inEditor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    // Set before the editor is built, so the shortcut is in place whenever the editor reads the
    // table.
    row(table, QStringLiteral("Go to File")).shortcut = shortcut;
    QVERIFY(showEditor());
    // An empty list would open nothing and make the rows that expect a launcher fail for the wrong
    // reason.
    editor->goToOptions = { OptionData(QStringLiteral("a.sql"), {}, QStringLiteral("a")) };
    QWidget *target = inEditor ? static_cast<QWidget *>(editor->codeEditor()) : outside;
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Compared without waiting: the launcher must be open by the time the key press has been
    // handled.
    QCOMPARE(editor->currentGoToLauncher() != nullptr, opens);
    if (opens) {
        QCOMPARE(editor->currentGoToLauncher()->promptText(), QStringLiteral("Go to File:"));
        // The key stopped at the editor: nothing was typed.
        QCOMPARE(editor->codeEditor()->toPlainText(), QString());
    }
    // Ctrl+K begins the editor's two-chord keys; a pending chord would swallow the next
    // test's first key.
    QTest::keyClick(target, Qt::Key_Escape);
}

void TestTextEditorLauncher::destroyedEditorStopsFiltering()
{
    QVERIFY(showEditor());
    editor->goToOptions = { OptionData(QStringLiteral("a.sql"), {}, QStringLiteral("a")) };
    // A later editor, gone before the key: the events must not reach it any more.
    auto *gone = new LauncherEditor(Settings(), &table, nullptr);
    gone->buildLayout();
    window->layout()->addWidget(gone);
    // Deleting the widget also takes it out of the layout. The first editor must still answer the
    // key afterwards, here with the table's default shortcut, as this test sets none.
    delete gone;
    editor->codeEditor()->setFocus();
    QTRY_VERIFY(editor->codeEditor()->hasFocus());
    QTest::keyClick(editor->codeEditor(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(editor->currentGoToLauncher());
}

// The order of preference is the action's own keys, then the command's shortcut, then its default.
// Each row empties one more source, so the next one has to show through.
void TestTextEditorLauncher::commandShortcutSources_data()
{
    QTest::addColumn<QString>("actionKeys"); // empty: no action
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("defaultShortcut");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the window action's keys") << "F5"
                                              << "ctrl+p"
                                              << "ctrl+t"
                                              << "F5";
    QTest::newRow("an action without keys") << ""
                                            << "ctrl+p"
                                            << "ctrl+t"
                                            << "Ctrl+P";
    QTest::newRow("no shortcut: the default") << ""
                                              << ""
                                              << "ctrl+t"
                                              << "Ctrl+T";
    QTest::newRow("none at all") << ""
                                 << ""
                                 << ""
                                 << "";
}

void TestTextEditorLauncher::commandShortcutSources()
{
    QFETCH(QString, actionKeys);
    QFETCH(QString, shortcut);
    QFETCH(QString, defaultShortcut);
    QFETCH(QString, expected);

    // The action is attached to the command in every row; an empty text only leaves it without
    // keys.
    QAction action;
    action.setShortcut(QKeySequence::fromString(actionKeys));
    Command command;
    command.action = &action;
    command.shortcut = shortcut;
    command.defaultShortcut = defaultShortcut;
    // Called on the class, so neither a window nor an editor is needed. The list is written in
    // Qt's portable form, which is why "ctrl+p" comes back as "Ctrl+P".
    QCOMPARE(QKeySequence::listToString(AbstractTextEditorWidget::commandShortcuts(command)),
             expected);
}

// Supplies main() and the application object. The include after it brings in the moc output,
// needed because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestTextEditorLauncher)
#include "tst_texteditor_launcher.moc"
