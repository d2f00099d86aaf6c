/*
 * Drives the launcher popup, its option list and model, and the breadcrumb widget, mostly through
 * synthetic key presses, and checks signals, shown rows, heights and lifetime. Tests that need a
 * window build a HostedLauncher; the others create the widget or model alone. Signal spies are
 * attached before the key press or call they watch, since they record nothing sent earlier. A
 * launcher that has answered or closed may still exist when the call returns, so several tests
 * read the spies at once and then wait for a QPointer to become null.
 */
#include "launcher/launcher.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistwidget.h"
#include "launcher/prevoptionwidget.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Row i answers "r" followed by i, so a response tells which unfiltered row it came from. A count
// of 7 gives r0 to r6, and 0 gives an empty list.
std::vector<OptionData> numberedOptions(int count)
{
    std::vector<OptionData> options;
    for (int i = 0; i < count; ++i)
        options.emplace_back(QStringLiteral("Choice %1").arg(i), QString(),
                             QStringLiteral("r%1").arg(i));
    return options;
}

// Banana has no response of its own and answers with its text, while Cherry's response is the word
// "Banana". The same word is thus one choice's text and another's response. Tests also rely on the
// order of these rows.
std::vector<OptionData> fruitOptions()
{
    return { { QStringLiteral("Apple"), {}, QStringLiteral("apple-key") },
             { QStringLiteral("Banana"), {}, QString() },
             { QStringLiteral("Cherry"), {}, QStringLiteral("Banana") } };
}

// A window that holds a launcher beside a stand-in for the table, the way a pane does.
struct HostedLauncher
{
    // Parent of both widgets. A launcher still open when a test ends is deleted with it, and one
    // deleted earlier has already left its children.
    QWidget host;
    QLineEdit *table = nullptr;
    // Becomes null when the launcher is deleted, which lets tests wait for that.
    QPointer<Launcher> launcher;

    // Without options the launcher takes free text, and Return answers with what was typed.
    explicit HostedLauncher(std::vector<OptionData> options = {})
    {
        auto *column = new QVBoxLayout(&host);
        table = new QLineEdit(&host);
        column->addWidget(table);
        launcher = new Launcher(Settings());
        launcher->setPromptText(QStringLiteral("Question:"));
        launcher->setOptions(std::move(options));
        // Built without a parent, the launcher becomes an ordinary child of the host here instead
        // of a window. setParent() also hides it, so the host has to be shown afterwards for the
        // launcher to appear.
        launcher->setParent(&host);
        column->addWidget(launcher);
        host.resize(500, 600);
        host.show();
    }
    bool shown() { return QTest::qWaitForWindowExposed(&host); }
    // Goes through the launcher, so it must not be called once that has been deleted.
    QLineEdit *editor() const { return launcher->promptEditor(); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// test of the same name. Rename the two together, or the QFETCH calls find no data.
class TestLauncherPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeInTheLaunchersWindowCancels_data();
    void escapeInTheLaunchersWindowCancels();
    void escapeInAnotherWindowIsNotTaken();
    void returnOnAnEmptyFilterAnswersEmpty();
    void returnOnAnEmptyFilterOfChoicesOnlyStaysOpenAndSaysSo();
    void returnWithoutListGivesTextAndState();
    void returnAfterFastTypingAnswersTheFinalText_data();
    void returnAfterFastTypingAnswersTheFinalText();
    void leftAndRightCollapseASelection_data();
    void leftAndRightCollapseASelection();
    void arrowsMoveWithinTheShownRows_data();
    void arrowsMoveWithinTheShownRows();
    void selectOptionAnswers_data();
    void selectOptionAnswers();
    void delayedSelectionReportsTheLastHighlight();
    void listHeightIsCappedAtWholeRows_data();
    void listHeightIsCappedAtWholeRows();
    void descriptionGivesWayBeforeTheList();
    void closeLauncherClosesOnce();
    void receiverMayDeleteTheLauncher_data();
    void receiverMayDeleteTheLauncher();
    void answerIsRecordedBeforeItIsSent();
    void ctrlMinusAsksForThePreviousStep();
    void typingFiltersAndRanks();
    void optionModelPassesTheTester();
    void currentFileRowFollowsThePath();
    void breadcrumbShowsTextAsWritten();
};

void TestLauncherPopup::escapeInTheLaunchersWindowCancels_data()
{
    QTest::addColumn<bool>("onTable");
    QTest::newRow("focus in the answer line") << false;
    QTest::newRow("focus in the table beside it") << true;
}

void TestLauncherPopup::escapeInTheLaunchersWindowCancels()
{
    QFETCH(bool, onTable);
    HostedLauncher hosted;
    QVERIFY(hosted.shown());
    QSignalSpy closed(hosted.launcher.data(), &Launcher::launcherClosedSignal);
    QSignalSpy aboutToClose(hosted.launcher.data(), &Launcher::launcherAboutToCloseSignal);
    // Escape has to close the launcher from either widget of the window, not just from its own
    // answer line.
    QWidget *target = onTable ? static_cast<QWidget *>(hosted.table) : hosted.editor();
    QSignalSpy tableEdits(hosted.table, &QLineEdit::textEdited);
    QTest::keyClick(target, Qt::Key_Escape);
    // Both signals are sent within the key press, so they are counted without waiting. The
    // deletion may come later and is waited for.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(aboutToClose.count(), 1);
    QTRY_VERIFY(!hosted.launcher);
    QCOMPARE(tableEdits.count(), 0);
}

void TestLauncherPopup::escapeInAnotherWindowIsNotTaken()
{
    HostedLauncher hosted;
    QVERIFY(hosted.shown());
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QSignalSpy closed(hosted.launcher.data(), &Launcher::launcherClosedSignal);
    // sendEvent() hands the key straight to the second window's line edit and returns after
    // delivery, whichever window has the focus, so the count can be read at once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&other, &press);
    QVERIFY(!press.isAccepted() || closed.isEmpty());
    QCOMPARE(closed.count(), 0);
    QVERIFY(hosted.launcher && hosted.launcher->isVisible());
}

void TestLauncherPopup::returnOnAnEmptyFilterAnswersEmpty()
{
    HostedLauncher hosted(fruitOptions());
    QVERIFY(hosted.shown());
    QSignalSpy responses(hosted.launcher.data(), &Launcher::launcherResponseSignal);
    QTest::keyClicks(hosted.editor(), QStringLiteral("zzzz"));
    QCOMPARE(hosted.launcher->optionList()->visibleRowCount(), 0);
    // With options set but no row shown, the answer is an empty string. The typed "zzzz" is not
    // passed on, as it would be by a launcher without options.
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), QString());
    QTRY_VERIFY(!hosted.launcher);
}

void TestLauncherPopup::returnAfterFastTypingAnswersTheFinalText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("choiceRequired");
    QTest::addColumn<QString>("answer");
    QTest::newRow("best match of the whole text") << "ch4097" << false << "r4097";
    // The answer r4179 needs at least 4180 choices. The test adds 500 to backgroundRankingChoices,
    // so that constant cannot drop below 3680 without changing this row.
    QTest::newRow("out of order") << "4179ch" << false << "r4179";
    QTest::newRow("no match answers empty") << "chz" << false << QString();
    QTest::newRow("no match of choices only stays open") << "chz" << true << QString();
}

void TestLauncherPopup::returnAfterFastTypingAnswersTheFinalText()
{
    QFETCH(QString, typed);
    QFETCH(bool, choiceRequired);
    QFETCH(QString, answer);
    const std::vector<OptionData> options
        = numberedOptions(OptionListWidget::backgroundRankingChoices + 500);
    HostedLauncher hosted(options);
    QVERIFY(hosted.shown());
    hosted.launcher->setChoiceRequired(choiceRequired);
    QSignalSpy responses(hosted.launcher.data(), &Launcher::launcherResponseSignal);
    QSignalSpy selections(hosted.launcher.data(), &Launcher::selectionChangedSignal);
    hosted.launcher->setUseImmediateSelectionFeedback();
    QTest::keyClicks(hosted.editor(), typed);
    // Return follows the last character with no wait for the list, so the answer has to come from
    // the text as it stands now. For "ch4097", a ranking made for "ch409" would be out of date.
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    QCOMPARE(hosted.editor()->text(), typed);
    if (choiceRequired) {
        QCOMPARE(responses.count(), 0);
        QVERIFY(hosted.launcher && hosted.launcher->isVisible());
        QCOMPARE(hosted.launcher->feedbackLabel()->text(),
                 QStringLiteral("No choice matches \"%1\".").arg(typed));
        return;
    }
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), answer);
    // The highlight reported last was the answer's, never an earlier text's.
    QVERIFY(!selections.isEmpty());
    // For "chz" the last report has to be an empty string: a row highlighted for "ch" is withdrawn
    // once nothing matches.
    QCOMPARE(selections.last().at(0).toString(), answer);
    QTRY_VERIFY(!hosted.launcher);
}

void TestLauncherPopup::returnOnAnEmptyFilterOfChoicesOnlyStaysOpenAndSaysSo()
{
    HostedLauncher hosted(fruitOptions());
    QVERIFY(hosted.shown());
    // The filter is the one from returnOnAnEmptyFilterAnswersEmpty(); this setting alone turns the
    // empty answer into a note and an open launcher.
    hosted.launcher->setChoiceRequired(true);
    QSignalSpy responses(hosted.launcher.data(), &Launcher::launcherResponseSignal);
    QTest::keyClicks(hosted.editor(), QStringLiteral("zzzz"));
    QCOMPARE(hosted.launcher->optionList()->visibleRowCount(), 0);
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    QCOMPARE(responses.count(), 0);
    QVERIFY(hosted.launcher && hosted.launcher->isVisible());
    QVERIFY(hosted.launcher->feedbackLabel());
    QCOMPARE(hosted.launcher->feedbackLabel()->text(),
             QStringLiteral("No choice matches \"zzzz\"."));
    // The next text shows choices again, and the note goes with the text it named.
    hosted.editor()->clear();
    QCOMPARE(hosted.launcher->feedbackLabel()->text(), QString());
    // Clearing the text put the highlight back on the first row, so Return now answers with
    // Apple's response.
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), QStringLiteral("apple-key"));
    QTRY_VERIFY(!hosted.launcher);
}

void TestLauncherPopup::returnWithoutListGivesTextAndState()
{
    HostedLauncher hosted;
    QVERIFY(hosted.shown());
    QSignalSpy order(hosted.launcher.data(), &Launcher::launcherResponseSignal);
    QSignalSpy withState(hosted.launcher.data(), &Launcher::launcherResponseWithStateSignal);
    // A spy sees one signal only. Two slots appending to one list show which signal comes first.
    QStringList sequence;
    connect(hosted.launcher, &Launcher::launcherResponseSignal, this,
            [&sequence] { sequence << QStringLiteral("plain"); });
    connect(hosted.launcher, &Launcher::launcherResponseWithStateSignal, this,
            [&sequence] { sequence << QStringLiteral("state"); });
    hosted.launcher->setEditorText(QStringLiteral("abc"));
    // Selects the "b" of "abc". The state signal then carries 1, 1 and 2 after the text, which
    // fits a start of 1, a length of 1 and a cursor behind the selection at 1 + 1.
    hosted.launcher->setEditorSelection(1, 1);
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    QCOMPARE(order.count(), 1);
    QCOMPARE(order.at(0).at(0).toString(), QStringLiteral("abc"));
    QCOMPARE(withState.count(), 1);
    QCOMPARE(withState.at(0),
             QVariantList({ QStringLiteral("abc"), 1, 1, 2 }));
    QCOMPARE(sequence, QStringList({ QStringLiteral("plain"), QStringLiteral("state") }));
}

void TestLauncherPopup::leftAndRightCollapseASelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("hasSelection");
    // Left goes to the start of the selection, 1, and Right in the next row to its end, 0 + 2.
    // Moving one step further would give 0 and 3.
    QTest::newRow("left with bc selected") << int(Qt::Key_Left) << 1 << 2 << 1 << false;
    QTest::newRow("right with ab selected") << int(Qt::Key_Right) << 0 << 2 << 2 << false;
    // A start of -1 stands for no selection: the test puts the cursor at 3, behind "abc", and Left
    // moves it to 2.
    QTest::newRow("left without selection moves") << int(Qt::Key_Left) << -1 << 0 << 2 << false;
}

void TestLauncherPopup::leftAndRightCollapseASelection()
{
    QFETCH(int, key);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, cursor);
    QFETCH(bool, hasSelection);
    HostedLauncher hosted;
    QVERIFY(hosted.shown());
    hosted.launcher->setEditorText(QStringLiteral("abc"));
    if (selectionStart >= 0)
        hosted.launcher->setEditorSelection(selectionStart, selectionLength);
    else
        hosted.launcher->setCursorPosition(3);
    QTest::keyClick(hosted.editor(), Qt::Key(key));
    QCOMPARE(hosted.editor()->hasSelectedText(), hasSelection);
    QCOMPARE(hosted.editor()->cursorPosition(), cursor);
}

void TestLauncherPopup::arrowsMoveWithinTheShownRows_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("up at the first row") << QList<int>{ Qt::Key_Up } << 0;
    QTest::newRow("down once") << QList<int>{ Qt::Key_Down } << 1;
    // Of the seven rows the last is row 6. The first page moves from 0 to 5, the second stops at 6
    // instead of 10, and Down stays there without wrapping.
    QTest::newRow("down past the last row")
        << QList<int>{ Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down } << 6;
    QTest::newRow("page down by five") << QList<int>{ Qt::Key_PageDown } << 5;
    // The highlight goes 0, 5, 6, then back to 1, and the last page up stops at 0 instead of going
    // below it.
    QTest::newRow("page up back to the top")
        << QList<int>{ Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp } << 0;
}

void TestLauncherPopup::arrowsMoveWithinTheShownRows()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expectedRow);
    HostedLauncher hosted(numberedOptions(7));
    QVERIFY(hosted.shown());
    for (int key : keys)
        QTest::keyClick(hosted.editor(), Qt::Key(key));
    // Nothing is typed, so row n still holds response "r" plus n, and the launcher's answer and
    // the list's index must name the same row.
    QCOMPARE(hosted.launcher->getCurrentOptionResponseString(),
             QStringLiteral("r%1").arg(expectedRow));
    QCOMPARE(hosted.launcher->optionList()->currentIndex().row(), expectedRow);
}

void TestLauncherPopup::selectOptionAnswers_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("typed");
    QTest::newRow("by response") << true << QStringLiteral("apple-key")
                                 << QStringLiteral("apple-key") << false;
    QTest::newRow("by option") << true << QStringLiteral("Apple") << QStringLiteral("apple-key")
                               << false;
    // Chosen by its text, Cherry answers with its response and not with its own name.
    QTest::newRow("by option without response")
        << true << QStringLiteral("Cherry") << QStringLiteral("Banana") << false;
    // A response wins over a choice's text: "Banana" is Cherry's response.
    QTest::newRow("response before text") << true << QStringLiteral("Banana")
                                          << QStringLiteral("Banana") << false;
    // A string that matches neither a response nor a text is passed on unchanged, even though the
    // launcher has a list.
    QTest::newRow("unmatched") << true << QStringLiteral("Durian") << QStringLiteral("Durian")
                               << false;
    QTest::newRow("without list") << false << QStringLiteral("typed") << QStringLiteral("typed")
                                  << true;
}

void TestLauncherPopup::selectOptionAnswers()
{
    QFETCH(bool, withList);
    QFETCH(QString, given);
    QFETCH(QString, answer);
    QFETCH(bool, typed);
    auto *launcher = new Launcher(Settings());
    // This launcher has no parent to delete it. It has to delete itself after answering, which
    // this pointer shows.
    QPointer<Launcher> guarded(launcher);
    if (withList)
        launcher->setOptions(fruitOptions());
    QSignalSpy responses(launcher, &Launcher::launcherResponseSignal);
    QSignalSpy withState(launcher, &Launcher::launcherResponseWithStateSignal);
    launcher->selectOption(given);
    QCOMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), answer);
    // The state signal belongs to typed answers. With a list it is not sent, not even for the
    // unmatched "Durian".
    QCOMPARE(withState.count(), typed ? 1 : 0);
    if (typed)
        QCOMPARE(launcher->promptEditor()->text(), given);
    QTRY_VERIFY(!guarded);
}

void TestLauncherPopup::delayedSelectionReportsTheLastHighlight()
{
    HostedLauncher hosted(numberedOptions(4));
    QVERIFY(hosted.shown());
    hosted.launcher->setUseDelayedSelectionFeedback();
    QSignalSpy selections(hosted.launcher.data(), &Launcher::selectionChangedSignal);
    QTest::keyClick(hosted.editor(), Qt::Key_Down);
    QTest::keyClick(hosted.editor(), Qt::Key_Down);
    // The highlight went over r1 to r2 and nothing is reported yet. The wait below then sees one
    // report, r2, so r1 is dropped and not queued.
    QCOMPARE(selections.count(), 0);
    QTRY_COMPARE(selections.count(), 1);
    QCOMPARE(selections.at(0).at(0).toString(), QStringLiteral("r2"));
    QVERIFY(hosted.launcher->pendingSelectionText().isEmpty());
}

void TestLauncherPopup::listHeightIsCappedAtWholeRows_data()
{
    QTest::addColumn<int>("choices");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("expected");
    // Rows are 30 pixels high. A bound of 420 holds exactly 14 of them; 400 holds 13 whole ones,
    // so 390. Five rows need just 150, -1 lifts the bound and gives 30 * 30 = 900, and 20 is less
    // than one row and gives 0.
    QTest::newRow("thirty rows within 420") << 30 << 420 << 420;
    QTest::newRow("thirty rows within 400") << 30 << 400 << 390;
    QTest::newRow("five rows fit") << 5 << 420 << 150;
    QTest::newRow("no bound") << 30 << -1 << 900;
    QTest::newRow("bound below a row") << 30 << 20 << 0;
}

void TestLauncherPopup::listHeightIsCappedAtWholeRows()
{
    QFETCH(int, choices);
    QFETCH(int, bound);
    QFETCH(int, expected);
    OptionListWidget list(numberedOptions(choices), Settings());
    // A frame would add to the height, and the expected values would no longer be multiples of 30.
    QCOMPARE(list.frameWidth(), 0);
    QCOMPARE(list.heightForMaximum(bound), expected);

    // The launcher is not given the bound of the data row. Its list has to end up at the height
    // for 420 each time: 420 for thirty choices, 150 for five.
    Launcher launcher{ Settings() };
    launcher.setOptions(numberedOptions(choices));
    launcher.reapplyHeight();
    QCOMPARE(launcher.optionList()->height(), list.heightForMaximum(420));
}

void TestLauncherPopup::descriptionGivesWayBeforeTheList()
{
    Launcher launcher{ Settings() };
    launcher.resize(300, 10);
    launcher.setPromptDescription(QStringLiteral("A long explanation that wraps over several "
                                                 "lines of the popup at this narrow width."));
    launcher.setOptions(numberedOptions(30));
    // Sixty pixels cannot hold both the description and the list, so the description shrinks to
    // nothing and the popup stays within the limit.
    launcher.adjustHeight(0, 60);
    QCOMPARE(launcher.descriptionLabel()->height(), 0);
    QVERIFY(launcher.height() <= 60);
    // With ample room the description comes back, so its zero height was not final. The list still
    // stops at 420, though thirty rows would take 900.
    launcher.adjustHeight(0, 2000);
    QVERIFY(launcher.descriptionLabel()->height() > 0);
    QCOMPARE(launcher.optionList()->height(), 420);
}

void TestLauncherPopup::closeLauncherClosesOnce()
{
    QPointer<Launcher> launcher = new Launcher(Settings());
    QSignalSpy aboutToClose(launcher.data(), &Launcher::launcherAboutToCloseSignal);
    QSignalSpy closed(launcher.data(), &Launcher::launcherClosedSignal);
    launcher->closeLauncher();
    // The first call must leave the launcher alive until the event loop runs, since this one still
    // uses it. It must not announce the closing again.
    launcher->closeLauncherAggresively();
    QCOMPARE(aboutToClose.count(), 1);
    // Unlike Escape, a close by call has not sent this signal by the time it returns.
    QCOMPARE(closed.count(), 0);
    QTRY_VERIFY(!launcher);
}

void TestLauncherPopup::receiverMayDeleteTheLauncher_data()
{
    QTest::addColumn<bool>("withList");
    QTest::newRow("typed answer") << false;
    QTest::newRow("chosen answer") << true;
}

void TestLauncherPopup::receiverMayDeleteTheLauncher()
{
    QFETCH(bool, withList);
    HostedLauncher hosted(withList ? fruitOptions() : std::vector<OptionData>());
    QVERIFY(hosted.shown());
    Launcher *launcher = hosted.launcher;
    // The slot runs inside the emission, so the launcher is destroyed while its own key handling
    // is still on the call stack. After sending the response it must not touch its members, nor
    // send the state signal of a typed answer, without knowing that it still exists.
    connect(launcher, &Launcher::launcherResponseSignal, this, [launcher] { delete launcher; });
    // An empty text leaves the choices unfiltered, so Return takes the first one; without a list
    // "x" is the answer.
    hosted.launcher->setEditorText(withList ? QString() : QStringLiteral("x"));
    QTest::keyClick(hosted.editor(), Qt::Key_Return);
    // Not waited for: the slot's delete has cleared the pointer before keyClick() returns.
    QVERIFY(!hosted.launcher);
}

void TestLauncherPopup::answerIsRecordedBeforeItIsSent()
{
    auto *launcher = new Launcher(Settings());
    // An existing history has to be extended, not replaced.
    launcher->setProperty("zbrx_macro_response_history", QStringList{ QStringLiteral("first") });
    QStringList seen;
    // Reads the history during the emission. If the answer were appended afterwards, the list seen
    // here would hold "first" alone.
    connect(launcher, &Launcher::launcherResponseSignal, this, [&seen, launcher] {
        seen = launcher->property("zbrx_macro_response_history").toStringList();
    });
    launcher->selectOption(QStringLiteral("second"));
    QCOMPARE(seen, QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
}

void TestLauncherPopup::ctrlMinusAsksForThePreviousStep()
{
    HostedLauncher hosted;
    QVERIFY(hosted.shown());
    QSignalSpy back(hosted.launcher.data(), &Launcher::goBackSignal);
    // A bare minus has to remain a character of the answer. With Ctrl the same key asks to go back
    // and must not type a second one.
    QTest::keyClick(hosted.editor(), Qt::Key_Minus);
    QCOMPARE(back.count(), 0);
    QCOMPARE(hosted.editor()->text(), QStringLiteral("-"));
    QTest::keyClick(hosted.editor(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(back.count(), 1);
    QCOMPARE(hosted.editor()->text(), QStringLiteral("-"));
}

void TestLauncherPopup::typingFiltersAndRanks()
{
    HostedLauncher hosted({ { QStringLiteral("Save File"), {}, QStringLiteral("save") },
                            { QStringLiteral("New File"), {}, QStringLiteral("new") },
                            { QStringLiteral("Lower Case"), {}, QStringLiteral("lower") } });
    QVERIFY(hosted.shown());
    // Case is ignored, and neither of the other choices contains an "n", so a single row is left.
    QTest::keyClicks(hosted.editor(), QStringLiteral("NEW"));
    QCOMPARE(hosted.launcher->optionList()->visibleRowCount(), 1);
    QCOMPARE(hosted.launcher->getCurrentOptionResponseString(), QStringLiteral("new"));
    hosted.editor()->clear();
    QCOMPARE(hosted.launcher->optionList()->visibleRowCount(), 3);
    // With the filter gone, the highlight returns to the first row and does not stay on New File.
    QCOMPARE(hosted.launcher->getCurrentOptionResponseString(), QStringLiteral("save"));
}

void TestLauncherPopup::optionModelPassesTheTester()
{
    OptionListModel model(fruitOptions());
    // Checks the model's signals and indexes as it changes, so it has to exist before the first
    // filter is set. In this mode a violation fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    // The role gives the stored response, empty for Banana, while responseAt() falls back to the
    // choice's text.
    QCOMPARE(model.data(model.index(1, 0), Qt::UserRole).toString(), QString());
    QCOMPARE(model.responseAt(1), QStringLiteral("Banana"));
    model.filterOptions(QStringLiteral("rr"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Cherry"));
    // Rows count within the filtered list. Cherry moved from row 2 to row 0, and a row past the
    // end gives an empty string.
    QCOMPARE(model.responseAt(1), QString());
    // Blanks are a filter that matches nothing, unlike the empty text, which shows all choices
    // again.
    model.filterOptions(QStringLiteral("   "));
    QCOMPARE(model.rowCount(), 0);
    model.filterOptions(QString());
    QCOMPARE(model.rowCount(), 3);
}

void TestLauncherPopup::currentFileRowFollowsThePath()
{
    std::vector<OptionData> options{ { QStringLiteral("(Current File)"), QStringLiteral("/a.csv"),
                                       QStringLiteral("current") } };
    OptionListModel model(options);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Returns true when the path changed and false when the same one is set again. The response
    // stays "current" whatever the path.
    QVERIFY(model.setCurrentFile(QStringLiteral("/b.csv")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.rowAt(0)->description, QStringLiteral("/b.csv"));
    QVERIFY(!model.setCurrentFile(QStringLiteral("/b.csv")));
    QCOMPARE(model.responseAt(0), QStringLiteral("current"));
}

void TestLauncherPopup::breadcrumbShowsTextAsWritten()
{
    PrevOptionWidget crumb(QStringLiteral("Column:"), QStringLiteral("<b>x</b>"));
    // In plain text format the label shows the tags as characters; rich text would turn the answer
    // into a bold x.
    QCOMPARE(crumb.answerLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(crumb.titleLabel()->textFormat(), Qt::PlainText);
    QSignalSpy goHere(&crumb, &PrevOptionWidget::goHereSignal);
    // The press alone has to send the signal, as no release follows.
    QTest::mousePress(&crumb, Qt::LeftButton);
    QCOMPARE(goHere.count(), 1);
    crumb.setOptionText(QStringLiteral("<img src=x>"));
    QCOMPARE(crumb.optionText(), QStringLiteral("<img src=x>"));
}

// The test class is declared in a source file, so the code that moc generates for it has to be
// included after it.
QTEST_MAIN(TestLauncherPopup)
#include "tst_launcher_popup.moc"
