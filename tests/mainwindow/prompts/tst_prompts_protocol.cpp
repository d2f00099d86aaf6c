/*
 * Checks how a window's prompts behave from asking to answering, by showing Launcher widgets in a
 * live MainWindow and typing into them. Most tests build a WindowHarness, present a launcher,
 * answer it through the harness or with key clicks, and then look at breadcrumbs, message boxes,
 * stored answers or dynamic properties. StepChain supplies the multi-step prompts, and newLauncher
 * the single ones. Closing and deleting a launcher may finish only after events have run, so such
 * results are polled with QTRY macros and watched through QPointer.
 */
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrocommandnames.h"
#include "support/windowharness.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A chain of numbered steps built the way every prompt of the window is: each answer but the
// last leaves a breadcrumb and asks the next step; the last one clears them and acts.
class StepChain : public QObject
{
public:
    // Only a reference to the window is kept, so the window has to outlive the chain. The chain in
    // turn has to live as long as its prompts can be answered, because the response handler
    // captures `this` while its connection is tied to the window.
    StepChain(MainWindow &window, int steps, std::function<void(const QStringList &)> act)
        : window(window)
        , steps(steps)
        , act(std::move(act))
    { }

    // Presents one step and returns at once; the chain moves on from the response handler, which
    // calls ask() again with the next number. Steps count from 1. The same method serves a
    // breadcrumb that is expanded, so it must work for a step that was already answered.
    void ask(int step)
    {
        auto *launcher = new Launcher(window.windowSettings().clone());
        launcher->setPromptText(QStringLiteral("Step %1:").arg(step));
        launcher->reapplyHeight();
        connect(launcher, &Launcher::launcherResponseSignal, &window,
                [this, step, launcher](const QString &response) {
                    // Drops the answer to this step and to later ones before storing the new one.
                    // If step 1 is asked again after "alpha" was given, the list shrinks to 0
                    // entries and then takes the new answer; answering step 2 keeps one entry and
                    // adds the second.
                    answers.resize(step - 1);
                    answers << response;
                    if (step < steps) {
                        // The crumb joins question and answer, as in "Step 1: alpha". The question
                        // is read from the launcher, which therefore must still exist while its
                        // response is handled.
                        auto *crumb = new PrevOptionWidget(launcher->promptText(), response);
                        connect(crumb, &PrevOptionWidget::expandThisSignal, this,
                                [this, step] { ask(step); });
                        window.addLauncherPrevOption(crumb);
                        // The next prompt is presented from inside the previous one's response
                        // handler. The return after it keeps an intermediate step from reaching
                        // the code that clears the crumbs and acts.
                        ask(step + 1);
                        return;
                    }
                    // The last step adds no crumb of its own, so this removes those of the steps
                    // before it. It runs before the action, which thus starts with an empty
                    // breadcrumb list.
                    window.activePaneView()->clearPrevOptionList();
                    act(answers);
                });
        window.presentLauncher(launcher);
    }

    QStringList answers;

private:
    MainWindow &window;
    int steps;
    std::function<void(const QStringList &)> act;
};

// The launcher comes back without a parent. Callers either pass it to presentLauncher or, in the
// scroll bar test, give it a parent themselves.
Launcher *newLauncher(const QString &question)
{
    auto *launcher = new Launcher(Settings());
    launcher->setPromptText(question);
    return launcher;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. Tests that need a main
// window create their own harness, so breadcrumbs and open prompts do not carry over from one test
// or row to the next.
class TestPromptsProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoStepChainLeavesOneBreadcrumb();
    void ctrlMinusReopensTheFirstStep();
    void escapeInTheThirdStepEndsTheChain();
    void rejectedAnswerAsksTheSameQuestion();
    void stayOpenRestoresTheEditor_data();
    void stayOpenRestoresTheEditor();
    void selectOptionWaitsForTheAnswer_data();
    void selectOptionWaitsForTheAnswer();
    void windowCloseDuringTheWaitFollowsIt();
    void escapeRestoresBothScrollBars_data();
    void escapeRestoresBothScrollBars();
    void cellDataToStringNamesRowsAndColumns_data();
    void cellDataToStringNamesRowsAndColumns();
    void scriptNames_data();
    void scriptNames();
    void oneCommandNameRecordsAChain();
    void typedMarkupShowsLiterally();
    void scriptedAnswerInTheHostEditor();
};

void TestPromptsProtocol::twoStepChainLeavesOneBreadcrumb()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QStringList done;
    StepChain chain(harness.window(), 2, [&done](const QStringList &answers) { done = answers; });
    chain.ask(1);
    QVERIFY(harness.answer(QStringLiteral("alpha")));
    // Checked between the two answers, because the crumb exists only while step 2 is open.
    QCOMPARE(harness.breadcrumbTexts(), QStringList({ QStringLiteral("Step 1: alpha") }));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Step 2:"));
    QVERIFY(harness.answer(QStringLiteral("beta")));
    QCOMPARE(done, QStringList({ QStringLiteral("alpha"), QStringLiteral("beta") }));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QTRY_VERIFY(!harness.presented());
}

// Ctrl+Minus in step 2 has to act like expanding the last crumb: its expandThisSignal calls
// ask(1), and the crumb leaves the list because its question is open again.
void TestPromptsProtocol::ctrlMinusReopensTheFirstStep()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    StepChain chain(harness.window(), 2, [](const QStringList &) { });
    chain.ask(1);
    QVERIFY(harness.answer(QStringLiteral("alpha")));
    QTest::keyClick(harness.presented()->promptEditor(), Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(harness.presented()->promptText(), QStringLiteral("Step 1:"));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Escape must give up the whole chain and not just the open step: no crumb stays behind and the
// action never runs.
void TestPromptsProtocol::escapeInTheThirdStepEndsTheChain()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    TableView *view = harness.window().activeTable();
    QVERIFY(view);
    TableModel *model = view->tableModel();
    const QVariant before = model->data(model->index(0, 0));
    // The action would write "a,b,c"-style text into the first cell, so an unchanged cell at the
    // end proves that it was not called.
    StepChain chain(harness.window(), 3, [model](const QStringList &answers) {
        model->setData(model->index(0, 0), answers.join(QLatin1Char(',')));
    });
    chain.ask(1);
    QVERIFY(harness.answer(QStringLiteral("a")));
    QVERIFY(harness.answer(QStringLiteral("b")));
    QCOMPARE(harness.breadcrumbTexts().size(), 2);
    // The QPointer turns null when the launcher is destroyed, which lets the test wait for the
    // deletion after Escape.
    QPointer<Launcher> third = harness.presented();
    QTest::keyClick(third->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!third);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QCOMPARE(model->data(model->index(0, 0)), before);
}

void TestPromptsProtocol::rejectedAnswerAsksTheSameQuestion()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // Accepted values are 0 or greater, so -1 can only mean that no answer has passed yet.
    int accepted = -1;
    // A std::function, because the lambda refers to itself: it is handed on as the way to ask
    // again. It captures the test's locals by reference, so it may run only while this function is
    // active.
    std::function<void()> ask = [&] {
        Launcher *launcher = newLauncher(QStringLiteral("Number of Buffer Rows:"));
        QObject::connect(launcher, &Launcher::launcherResponseSignal, &window,
                         [&](const QString &response) {
                             bool ok = false;
                             const int value = response.trimmed().toInt(&ok);
                             // The flag is needed beside the range check: for "x7" toInt() returns
                             // 0, which would pass as a valid count.
                             if (!ok || value < 0) {
                                 window.rejectLauncherAnswer(
                                     QStringLiteral("Must be a whole number 0 or greater."), ask);
                                 return;
                             }
                             accepted = value;
                         });
        window.presentLauncher(launcher);
    };
    // Empties the record of message boxes, so that the count of 1 below covers this rejection
    // alone.
    MsgBox::takeTestRequests();
    ask();
    QPointer<Launcher> first = harness.presented();
    QVERIFY(harness.answer(QStringLiteral("x7")));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, QStringLiteral("Must be a whole number 0 or greater."));
    QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The refused launcher is destroyed and a new one takes its place, with the same question but
    // an empty editor: "x7" is not carried over.
    QTRY_VERIFY(!first);
    QVERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Number of Buffer Rows:"));
    QCOMPARE(harness.presented()->promptEditor()->text(), QString());
    QVERIFY(harness.answer(QStringLiteral("12")));
    QCOMPARE(accepted, 12);
}

void TestPromptsProtocol::stayOpenRestoresTheEditor_data()
{
    QTest::addColumn<bool>("closeMeanwhile");
    QTest::newRow("launcher still open") << false;
    QTest::newRow("launcher closed meanwhile") << true;
}

// Follows an answer that the handler wants to put back. The editor holds "zz99" with two
// characters selected from index 1; Return delivers text, selection and cursor with the signal,
// and restoreLauncherEditorState must bring them back, in the same launcher if it is still open or
// through the fallback in a new one.
void TestPromptsProtocol::stayOpenRestoresTheEditor()
{
    QFETCH(bool, closeMeanwhile);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    int asked = 0;
    std::function<void(QString, int, int, int)> ask;
    ask = [&](const QString &text, int start, int length, int cursor) {
        ++asked;
        Launcher *launcher = newLauncher(QStringLiteral("Go to Cell:"));
        // Without this the launcher would close on Return, and there would be no open editor to
        // restore in the first data row.
        launcher->setCloseOnResponse(false);
        launcher->setEditorText(text);
        // A start of -1 or a length of 0 stands for no selection, and then only the cursor is
        // placed. The first call below uses exactly that.
        if (start >= 0 && length > 0)
            launcher->setEditorSelection(start, length);
        else
            launcher->setCursorPosition(cursor);
        QObject::connect(launcher, &Launcher::launcherResponseWithStateSignal, &window,
                         [&, launcher](const QString &answer, int s, int l, int c) {
                             // Cleared on purpose, so that finding "zz99" later shows that the
                             // text was restored and not merely left in place.
                             launcher->setEditorText(QString());
                             if (closeMeanwhile)
                                 launcher->closeLauncher();
                             // The fallback copies the answer and the editor state, since it may
                             // run after this handler has returned and its parameters are gone.
                             window.restoreLauncherEditorState(launcher, answer, s, l, c, [&, answer, s, l, c] {
                                 ask(answer, s, l, c);
                             });
                         });
        window.presentLauncher(launcher);
    };
    ask(QString(), -1, 0, 0);
    Launcher *launcher = harness.presented();
    launcher->setEditorText(QStringLiteral("zz99"));
    launcher->setEditorSelection(1, 2);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    // Counts how often the question was built: once if the open launcher was reused, twice if the
    // fallback had to ask again.
    QTRY_COMPARE(asked, closeMeanwhile ? 2 : 1);
    QTRY_VERIFY(harness.presented());
    QLineEdit *editor = harness.presented()->promptEditor();
    QTRY_COMPARE(editor->text(), QStringLiteral("zz99"));
    QCOMPARE(editor->selectionStart(), 1);
    QCOMPARE(editor->selectedText(), QStringLiteral("z9"));
}

// The expected answer is the chosen option's index as text, "0" for Yes and "1" for No. Ending the
// prompt without a choice gives an empty string.
void TestPromptsProtocol::selectOptionWaitsForTheAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("yes") << QStringLiteral("return") << QStringLiteral("0");
    QTest::newRow("no") << QStringLiteral("down") << QStringLiteral("1");
    QTest::newRow("escape") << QStringLiteral("escape") << QString();
    QTest::newRow("replaced by another prompt") << QStringLiteral("replace") << QString();
}

void TestPromptsProtocol::selectOptionWaitsForTheAnswer()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // Queued before the call below, because launcherSelectOption does not return until the prompt
    // has ended. The timer fires inside that wait, when the launcher is already on show.
    QTimer::singleShot(0, &window, [&] {
        Launcher *launcher = harness.presented();
        if (!launcher)
            return;
        QLineEdit *editor = launcher->promptEditor();
        // Not part of the branches that follow: "down" first moves to the second option and then
        // falls through to the final else, where Return confirms it.
        if (how == QLatin1String("down"))
            QTest::keyClick(editor, Qt::Key_Down);
        if (how == QLatin1String("escape"))
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (how == QLatin1String("replace"))
            window.presentLauncher(newLauncher(QStringLiteral("Other:")));
        else
            QTest::keyClick(editor, Qt::Key_Return);
    });
    const QString answer = window.launcherSelectOption(
        QStringLiteral("Include Separators for Empty Cells?"),
        { QStringLiteral("Yes"), QStringLiteral("No") });
    QCOMPARE(answer, expected);
    // However the prompt ended, the wait must be counted out again; a count left above 0 would
    // mean that a wait is still registered.
    QCOMPARE(window.launcherWaitCount(), 0);
}

// Closing the window while launcherSelectOption waits must first end the wait with an empty answer
// and only then hide the window.
void TestPromptsProtocol::windowCloseDuringTheWaitFollowsIt()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    bool visibleAfterClose = false;
    QTimer::singleShot(0, &window, [&] {
        window.close();
        // Read right after close(), still inside the wait. A value of true shows that the close
        // was put off until the waiting call could return.
        visibleAfterClose = window.isVisible();
    });
    const QString answer = window.launcherSelectOption(QStringLiteral("Keep?"),
                                                       { QStringLiteral("Yes") });
    QCOMPARE(answer, QString());
    QVERIFY(visibleAfterClose);
    QTRY_VERIFY(!window.isVisible());
}

void TestPromptsProtocol::escapeRestoresBothScrollBars_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("dismissed") << false;
    QTest::newRow("answered") << true;
}

// Needs no main window: a plain scroll area and a launcher are enough for
// restoreScrollOnLauncherCancel. Escape must bring back 40 and 70, while an answer leaves the view
// where it was moved, at 900 and 1200.
void TestPromptsProtocol::escapeRestoresBothScrollBars()
{
    QFETCH(bool, answered);
    QWidget window;
    auto *area = new QScrollArea(&window);
    auto *content = new QWidget;
    // Content of 3000 pixels in an area of 300 leaves a range of at least 2700 each way, so none
    // of the values set below is clamped.
    content->setFixedSize(3000, 3000);
    area->setWidget(content);
    area->resize(300, 300);
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    area->horizontalScrollBar()->setValue(40);
    area->verticalScrollBar()->setValue(70);
    QPointer<Launcher> launcher = newLauncher(QStringLiteral("Go to Cell:"));
    // setParent() hides a widget, so show() has to come after it.
    launcher->setParent(&window);
    launcher->show();
    // The order matters: the positions to return to are those at this call, after 40 and 70 were
    // set and before the bars move on.
    restoreScrollOnLauncherCancel(launcher, area);
    area->horizontalScrollBar()->setValue(900);
    area->verticalScrollBar()->setValue(1200);
    QTest::keyClick(launcher->promptEditor(), answered ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(!launcher);
    QCOMPARE(area->horizontalScrollBar()->value(), answered ? 900 : 40);
    QCOMPARE(area->verticalScrollBar()->value(), answered ? 1200 : 70);
}

void TestPromptsProtocol::cellDataToStringNamesRowsAndColumns_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("column as letters") << true << int(RangeType::Column)
                                       << QStringLiteral("Column C");
    QTest::newRow("column as number") << false << int(RangeType::Column)
                                      << QStringLiteral("Column 3");
    QTest::newRow("row") << false << int(RangeType::Row) << QStringLiteral("Row 3");
    QTest::newRow("cell names nothing") << false << int(RangeType::Cell) << QString();
}

void TestPromptsProtocol::cellDataToStringNamesRowsAndColumns()
{
    QFETCH(bool, letters);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *view = window.activeTable();
    QVERIFY(view);
    TableModel *model = view->tableModel();
    model->rowNumberOffset = 1;
    // The range has index 2. As a number it is named 2 + 1 = 3; as a letter it counts from A at
    // index 0, which gives C with no offset.
    model->colNumberOffset = letters ? 0 : 1;
    window.setSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    Range range(2, RangeType(kind), 0);
    // A cell needs a row and a column, so it uses the other constructor; cellDataToString returns
    // an empty string for it.
    if (RangeType(kind) == RangeType::Cell)
        range = Range(2, 2, 0);
    QCOMPARE(window.cellDataToString(range), expected);
}

void TestPromptsProtocol::scriptNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("slot");
    // "Column" is shortened to "col" and "(s)" joins its word, giving "cols"; the trailing dots
    // leave nothing behind. The slot name turns "cols" back into "Columns".
    QTest::newRow("plural and columns")
        << QStringLiteral("Move Column(s) to the Left of Column ...")
        << QStringLiteral("move_cols_to_the_left_of_col")
        << QStringLiteral("commandMoveColumnsToTheLeftOfColumn");
    QTest::newRow("rows") << QStringLiteral("Insert Row(S) Above")
                          << QStringLiteral("insert_rows_above")
                          << QStringLiteral("commandInsertRowsAbove");
    // Letters with accents are dropped, not replaced, and a run of other characters becomes one
    // underscore. Spaces and punctuation at the ends add none, so the result is "caf_bersicht".
    QTest::newRow("accents and punctuation") << QStringLiteral("  Café / Übersicht!  ")
                                             << QStringLiteral("caf_bersicht")
                                             << QStringLiteral("commandCafBersicht");
    // An exception to the plain word-by-word rule: the slot gets "Navigate" at its end, which the
    // script name does not contain.
    QTest::newRow("the navigating clear") << QStringLiteral("Clear Cell Contents")
                                          << QStringLiteral("clear_cell_contents")
                                          << QStringLiteral("commandClearCellContentsNavigate");
}

void TestPromptsProtocol::scriptNames()
{
    QFETCH(QString, title);
    QFETCH(QString, script);
    QFETCH(QString, slot);
    QCOMPARE(commandToScriptName(title), script);
    QCOMPARE(scriptNameToCommandSlot(script), slot);
}

void TestPromptsProtocol::oneCommandNameRecordsAChain()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(MainWindow::isRecordableCommand(&window, QStringLiteral("command_launcher")));
    QVERIFY(!MainWindow::isRecordableCommand(&window, QStringLiteral("no_such_thing")));
    QVERIFY(!MainWindow::isRecordableCommand(&window, QString()));
    QAction trigger(QStringLiteral("Translated Text"));
    // The visible text is different on purpose: the recorded name must come from this property, or
    // a translated menu would change it.
    trigger.setProperty("originalName", QStringLiteral("Command Launcher"));
    QPointer<Launcher> second;
    connect(&trigger, &QAction::triggered, &window, [&] {
        Launcher *first = newLauncher(QStringLiteral("First:"));
        // The second launcher is presented while the first one's answer is being handled. It has
        // to take over the command name and start its history with "one", although no action was
        // triggered for it.
        connect(first, &Launcher::launcherResponseSignal, &window, [&] {
            second = newLauncher(QStringLiteral("Second:"));
            window.presentLauncher(second);
        });
        window.presentLauncher(first);
    });
    trigger.trigger();
    QCOMPARE(harness.presented()->property("zbrx_macro_command_name").toString(),
             QStringLiteral("command_launcher"));
    QVERIFY(harness.answer(QStringLiteral("one")));
    QVERIFY(second);
    QCOMPARE(second->property("zbrx_macro_command_name").toString(),
             QStringLiteral("command_launcher"));
    QCOMPARE(second->property("zbrx_macro_response_history").toStringList(),
             QStringList({ QStringLiteral("one") }));

    QAction unknown(QStringLiteral("Nothing Here"));
    QPointer<Launcher> unnamed;
    connect(&unknown, &QAction::triggered, &window, [&] {
        unnamed = newLauncher(QStringLiteral("Third:"));
        window.presentLauncher(unnamed);
    });
    unknown.trigger();
    QVERIFY(unnamed);
    // An invalid variant means that the property was never set, which differs from a property
    // holding an empty name.
    QVERIFY(!unnamed->property("zbrx_macro_command_name").isValid());
}

// Text from the user must never be read as markup. Labels get there by using plain text format,
// and launcherMessage by escaping its arguments.
void TestPromptsProtocol::typedMarkupShowsLiterally()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    StepChain chain(window, 2, [](const QStringList &) { });
    chain.ask(1);
    QVERIFY(harness.answer(QStringLiteral("<b>x</b>")));
    const QList<PrevOptionWidget *> crumbs = window.activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 1);
    QCOMPARE(crumbs.at(0)->answerLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(crumbs.at(0)->answerLabel()->text(), QStringLiteral("<b>x</b>"));

    Launcher *launcher = harness.presented();
    launcher->setUseEntryFeedback();
    launcher->setFeedbackText(QStringLiteral("<img src=\"x\">"));
    QCOMPARE(launcher->feedbackLabel()->textFormat(), Qt::PlainText);

    // Only the arguments are escaped: the <b> tags of the template stay, while "<img src=x>" turns
    // into "&lt;img src=x&gt;" and "a&b" into "a&amp;b".
    QCOMPARE(MainWindow::launcherMessage(QStringLiteral("No column <b>%1</b> in %2."),
                                         { QStringLiteral("<img src=x>"), QStringLiteral("a&b") }),
             QStringLiteral("No column <b>&lt;img src=x&gt;</b> in a&amp;b."));
}

void TestPromptsProtocol::scriptedAnswerInTheHostEditor()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    AbstractTextEditorWidget editor(Settings(), nullptr, nullptr);
    editor.resize(500, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    window.setLauncherHostEditor(&editor);
    // Queued by prompt text before the launcher is presented, so that the answer is waiting when
    // "Delimiter:" comes up.
    harness.queueScriptedAnswer(QStringLiteral("Delimiter:"), QStringLiteral("Tab"));
    QPointer<Launcher> launcher = newLauncher(QStringLiteral("Delimiter:"));
    // Text and response differ for both options. The script answers with the text "Tab", and the
    // signal must carry that option's response, a tab character.
    launcher->setOptions({ { QStringLiteral("Comma"), {}, QStringLiteral(",") },
                           { QStringLiteral("Tab"), {}, QStringLiteral("\t") } });
    // The spy is attached before the launcher is presented, so a response cannot be missed.
    QSignalSpy responses(launcher.data(), &Launcher::launcherResponseSignal);
    window.presentLauncher(launcher);
    QCOMPARE(editor.hostedLauncher(), launcher.data());
    // The context bit follows the launcher even when another editor hosts it: set while the prompt
    // is open and cleared once it has gone.
    QVERIFY(window.contextWord() & LAUNCHER_OPEN_CONTEXT);
    QTRY_COMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), QStringLiteral("\t"));
    QTRY_VERIFY(!launcher);
    QVERIFY(!(window.contextWord() & LAUNCHER_OPEN_CONTEXT));
}

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// without that the Q_OBJECT parts would not link.
QTEST_MAIN(TestPromptsProtocol)
#include "tst_prompts_protocol.moc"
