/*
 * Checks the command launcher of the main window: which commands it lists and in what order, how a
 * choice runs its action, and how recent choices are kept in CommandHistory.ini. Commands travel
 * as keys such as "core|NewFileCommand", made of a source and a stable id; the history stores them
 * and the launcher's options carry them as responses. Each test function builds its own
 * WindowHarness, whose run root holds the history file, so a test that needs a history writes it
 * before opening the launcher. The option group launchers show commands by text and leave the
 * response empty.
 */
#include "launcher/launcher.h"
#include "launcher/launcheroption.h"
#include "launcher/optionlistwidget.h"
#include "launcher/recentlaunchercommands.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/windowharness.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString historyKey = QStringLiteral("CommandLauncher/recentCommands");

QStringList responsesOf(const std::vector<OptionData> &options)
{
    QStringList responses;
    for (const OptionData &option : options)
        responses << option.response;
    return responses;
}

// Skips a command that has the id but isn't core, and gives null when none fits. The pointer leads
// into the window's own command list, so it's good only as long as that list stays as it is.
const Command *findCommand(const MainWindow &window, const QString &stableId)
{
    for (const Command &command : window.windowCommands().commands) {
        if (command.stableId == stableId && command.isCore())
            return &command;
    }
    return nullptr;
}

} // namespace

class TestPromptsCommandLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void historyKeysComeFirst();
    void choosingACommandRemembersIt_data();
    void choosingACommandRemembersIt();
    void keyWithoutIdIsNotStored();
    void settingWithoutConverterShowsNoState();
    void optionGroupLaunchers_data();
    void optionGroupLaunchers();
    void chosenRowTriggersItsAction_data();
    void chosenRowTriggersItsAction();
    void emptyFilterRunsNothing();
    void textEditorFocusOpensTheEditorsLauncher();
    void windowWithoutPanes();
    void ctrlLOpensTheLauncher();
};

void TestPromptsCommandLauncher::historyKeysComeFirst()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    const QString lower = QStringLiteral("core|LowerCaseCommand");
    const QString newFile = QStringLiteral("core|NewFileCommand");
    {
        // The block ends the life of this QSettings before the launcher opens; its destructor
        // writes pending changes to the file.
        QSettings history(harness.runRoot().configFile(QStringLiteral("CommandHistory.ini")),
                          QSettings::IniFormat);
        history.setValue(historyKey,
                         QStringList({ lower, QStringLiteral("plugin.gone|Old"), newFile }));
    }
    QVERIFY(harness.invoke("commandCommandLauncher"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Command:"));
    const QStringList responses = responsesOf(launcher->optionData());
    // Of the three stored keys the middle one belongs to no command of the window and is left out,
    // so the two others stand together at the top in their stored order.
    QCOMPARE(responses.mid(0, 2), QStringList({ lower, newFile }));
    QCOMPARE(responses.count(lower), 1);
    QCOMPARE(responses.count(newFile), 1);
    QVERIFY(!responses.contains(QStringLiteral("core|CommandLauncherCommand")));
    QCOMPARE(QSet<QString>(responses.begin(), responses.end()).size(), responses.size());
    QCOMPARE(launcher->optionData().front().text, QStringLiteral("Data/Case: Lower Case"));
}

void TestPromptsCommandLauncher::choosingACommandRemembersIt_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expectedStart");
    QTest::addColumn<int>("expectedSize");
    const QString newFile = QStringLiteral("core|NewFileCommand");
    QStringList hundred;
    // A hundred entries fill the history. Putting NewFileCommand in front makes 101, so the last,
    // Filler99, has to go and the size stays 100.
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("core|Filler%1").arg(i);
    QTest::newRow("empty history") << QStringList() << QStringList({ newFile }) << 1;
    QTest::newRow("older copy moves to the front")
        << QStringList({ QStringLiteral("core|SaveFileCommand"), newFile })
        << QStringList({ newFile, QStringLiteral("core|SaveFileCommand") }) << 2;
    QTest::newRow("a full list drops its last")
        << hundred << QStringList({ newFile, QStringLiteral("core|Filler0") }) << 100;
}

void TestPromptsCommandLauncher::choosingACommandRemembersIt()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expectedStart);
    QFETCH(int, expectedSize);
    WindowHarness harness;
    QVERIFY(harness.ready());
    const QString file = harness.runRoot().configFile(QStringLiteral("CommandHistory.ini"));
    if (!stored.isEmpty()) {
        QSettings history(file, QSettings::IniFormat);
        history.setValue(historyKey, stored);
    }
    QVERIFY(harness.invoke("commandCommandLauncher"));
    harness.presented()->selectOption(QStringLiteral("core|NewFileCommand"));
    // Opens the file anew on each call, so the repeated tries of the wait below see what has been
    // written in the meantime.
    const auto storedKeys = [&] {
        return QSettings(file, QSettings::IniFormat).value(historyKey).toStringList();
    };
    // Read straight after the choice, with no wait: recentLauncherCommands() has to know the new
    // key even if the file doesn't have it yet.
    const QStringList keys = recentLauncherCommands();
    QCOMPARE(keys.mid(0, expectedStart.size()), expectedStart);
    QCOMPARE(keys.size(), expectedSize);
    // The file is written behind the window's back, and catches up.
    QTRY_COMPARE(storedKeys(), keys);
    if (expectedSize == 100)
        QVERIFY(!keys.contains(QStringLiteral("core|Filler99")));
}

void TestPromptsCommandLauncher::keyWithoutIdIsNotStored()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    // With no stable id and a blank name the key is just "core|". Such a key names no command, so
    // remembering it has to leave the history empty.
    Command nameless;
    nameless.name = QStringLiteral("  ");
    QCOMPARE(commandLauncherKey(nameless), QStringLiteral("core|"));
    rememberLauncherCommand(nameless);
    QVERIFY(recentLauncherCommands().isEmpty());
    QVERIFY(!QFile::exists(harness.runRoot().configFile(QStringLiteral("CommandHistory.ini")))
            || recentLauncherCommands().isEmpty());
}

void TestPromptsCommandLauncher::settingWithoutConverterShowsNoState()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const SettingType id = RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING;
    const QString key = QStringLiteral("core|ToggleRetainSortAndFiltersUponFileRefreshCommand");
    // Returns the state text shown beside the command. A missing command gives a marker of its
    // own, because an empty string is a valid result here: it's what a setting without a converter
    // must show.
    const auto stateOf = [&window, &key] {
        for (const OptionData &option : window.commandLauncherOptions()) {
            if (option.response == key)
                return option.valueText;
        }
        return QStringLiteral("(not listed)");
    };
    QVERIFY(!stateOf().isEmpty());
    QVERIFY(stateOf() != QStringLiteral("(not listed)"));
    // The converter is removed in a clone, and the window changes over to it through
    // setSettings(). The state was checked to be non-empty before, so the empty text afterwards
    // comes from the missing converter.
    Settings bare = window.windowSettings().clone();
    bare.settingsById.at(id)->toText = {};
    window.setSettings(bare, false);
    QCOMPARE(stateOf(), QString());
    QVERIFY(window.onFiltersOptionsPrompt());
    // Without this flag the loop would also pass when the command isn't in the list at all.
    bool seen = false;
    for (const OptionData &option : harness.presented()->optionData()) {
        if (option.text.endsWith(
                QLatin1String("Toggle Retain Sort and Filters Upon File Refresh"))) {
            seen = true;
            QCOMPARE(option.valueText, QString());
        }
    }
    QVERIFY(seen);
}

void TestPromptsCommandLauncher::optionGroupLaunchers_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("firstOption");
    // The table has no file yet, so the commands that need one are not offered.
    QTest::addColumn<QString>("absent");
    QTest::newRow("delimiter") << QByteArray("onDelimiterOptionsPrompt")
                               << QStringLiteral("Delimiter Commands:")
                               << QStringLiteral("File/Save Options: Set Delimiter for File Save")
                               << QStringLiteral("File/Reload: Reload File with Delimiter");
    QTest::newRow("encoding") << QByteArray("onEncodingOptionsPrompt")
                              << QStringLiteral("Encoding Commands:")
                              << QStringLiteral("File/Save Options: Set Encoding for File Save")
                              << QStringLiteral("File/Reload: Reload File with Encoding");
    QTest::newRow("filters") << QByteArray("onFiltersOptionsPrompt")
                             << QStringLiteral("Filter Commands:")
                             << QStringLiteral("Data/Filter: Add Filter")
                             << QStringLiteral("Data/Filter: View/Edit Filter(s)");
    QTest::newRow("table dimensions") << QByteArray("onTableDimensionsOptionsPrompt")
                                      << QStringLiteral("Table Dimensions Commands:")
                                      << QStringLiteral("Data: Remove Extraneous Rows and Columns")
                                      << QStringLiteral("Command Launcher");
}

void TestPromptsCommandLauncher::optionGroupLaunchers()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, question);
    QFETCH(QString, firstOption);
    QFETCH(QString, absent);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke(slot.constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), question);
    // A copy: the launcher is gone once it closes.
    const std::vector<OptionData> options = launcher->optionData();
    QVERIFY(!options.empty());
    QCOMPARE(options.front().text, firstOption);
    for (const OptionData &option : options) {
        // These options have no response of their own; their text is what tells them apart, and
        // the checks below match by text for that reason.
        QVERIFY(option.response.isEmpty());
        QVERIFY(option.text != absent);
    }
    // Goes from an option's text back to its command by building the launcher name of one command
    // after another until one is equal. The mask leaves a non-zero value when the command is
    // barred from read-only tables; a text with no command counts as not barred.
    const auto excludedWhenReadOnly = [&window](const QString &text) {
        for (const Command &command : window.windowCommands().commands) {
            if (makeCommandLauncherName(command) == text)
                return bool(command.excludedContext & READ_ONLY_CONTEXT);
        }
        return false;
    };
    QStringList dropped;
    for (const OptionData &option : options) {
        if (excludedWhenReadOnly(option.text))
            dropped.append(option.text);
    }
    // The old launcher has to be gone before the slot is invoked again; otherwise presented()
    // could still give the first list.
    window.closeLauncher();
    QTRY_VERIFY(!harness.presented());
    // Read-only tables offer none of the commands that would change them, and lose only those.
    window.addContext(READ_ONLY_CONTEXT, true);
    QVERIFY(harness.invoke(slot.constData()));
    Launcher *readOnly = harness.presented();
    QVERIFY(readOnly);
    QStringList readOnlyTexts;
    for (const OptionData &option : readOnly->optionData()) {
        QVERIFY2(!excludedWhenReadOnly(option.text), qPrintable(option.text));
        readOnlyTexts.append(option.text);
    }
    // The second half of the comparison: if the first list had five options and two are barred,
    // the three others must be in the read-only list. The loop above looks only for barred ones
    // and would pass on an empty list.
    for (const OptionData &option : options) {
        if (!dropped.contains(option.text))
            QVERIFY2(readOnlyTexts.contains(option.text), qPrintable(option.text));
    }
}

void TestPromptsCommandLauncher::chosenRowTriggersItsAction_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("row chosen with Return") << QStringLiteral("return");
    QTest::newRow("row clicked") << QStringLiteral("click");
    QTest::newRow("scripted key") << QStringLiteral("key");
    QTest::newRow("scripted launcher name") << QStringLiteral("name");
}

void TestPromptsCommandLauncher::chosenRowTriggersItsAction()
{
    QFETCH(QString, how);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const Command *lower = findCommand(window, QStringLiteral("LowerCaseCommand"));
    QVERIFY(lower && lower->action);
    QSignalSpy triggered(lower->action.data(), &QAction::triggered);
    // A scripted answer is queued under the question it's for, before the launcher with that
    // question opens. It may be the key or the name shown in the list; both must find the same
    // command.
    if (how == QLatin1String("key"))
        harness.queueScriptedAnswer(QStringLiteral("Command:"), commandLauncherKey(*lower));
    else if (how == QLatin1String("name"))
        harness.queueScriptedAnswer(QStringLiteral("Command:"), makeCommandLauncherName(*lower));
    QVERIFY(harness.invoke("commandCommandLauncher"));
    // A QPointer turns null when the launcher is deleted, which is how the end of the test sees it
    // close.
    QPointer<Launcher> launcher = harness.presented();
    QVERIFY(launcher);
    if (how == QLatin1String("return")) {
        QTest::keyClicks(launcher->promptEditor(), QStringLiteral("Data/Case: Lower Case"));
        QCOMPARE(launcher->getCurrentOptionResponseString(), commandLauncherKey(*lower));
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    } else if (how == QLatin1String("click")) {
        QTest::keyClicks(launcher->promptEditor(), QStringLiteral("Data/Case: Lower Case"));
        OptionListWidget *list = launcher->optionList();
        // The filter has left the wanted command in row 0. visualRect() gives coordinates of the
        // viewport, so the click has to go to the viewport and not to the list itself.
        const QRect row = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    }
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_VERIFY(!launcher);
    QVERIFY(!(window.contextWord() & LAUNCHER_OPEN_CONTEXT));
}

void TestPromptsCommandLauncher::emptyFilterRunsNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke("commandCommandLauncher"));
    QPointer<Launcher> launcher = harness.presented();
    // Counts the answers the launcher sends: neither Enter without a match nor Escape may send
    // one.
    QSignalSpy responses(launcher.data(), &Launcher::launcherResponseSignal);
    QTest::keyClicks(launcher->promptEditor(), QStringLiteral("qqqqqqqqqqzzzz"));
    // Enter with nothing matching keeps the keyboard in the launcher, which says so.
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    QCOMPARE(responses.count(), 0);
    QVERIFY(launcher && launcher->isVisible());
    QCOMPARE(launcher->feedbackLabel()->text(),
             QStringLiteral("No choice matches \"qqqqqqqqqqzzzz\"."));
    QCOMPARE(QApplication::focusWidget(), launcher->promptEditor());
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QCOMPARE(responses.count(), 0);
    QTRY_VERIFY(!launcher);
    QVERIFY(window.activeTable());
    // Closing gives the focus back to the table, but perhaps not at once, so this is waited for.
    QTRY_VERIFY(window.activeTable()->hasFocus());
    QVERIFY(recentLauncherCommands().isEmpty());
}

// Focus decides which launcher opens: with the keyboard in a text editor the same slot opens the
// editor's launcher, and a path as argument leads back to the window's own.
void TestPromptsCommandLauncher::textEditorFocusOpensTheEditorsLauncher()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    AbstractTextEditorWidget editor(Settings(), &window.windowCommands(), &window);
    editor.buildLayout();
    editor.resize(500, 400);
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(QApplication::focusWidget()
                && findAbstractTextEditorWidget(QApplication::focusWidget()) == &editor);
    QVERIFY(harness.invoke("commandCommandLauncher"));
    QVERIFY(!harness.presented());
    Launcher *launcher = editor.currentCommandLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Text Editor Command:"));
    bool windowCommand = false;
    // One option with this prefix is enough to show that the editor's launcher offers commands of
    // the main window too.
    for (const OptionData &option : launcher->optionData())
        windowCommand = windowCommand || option.response.startsWith(QLatin1String("main_window|"));
    QVERIFY(windowCommand);
    // A path names a file of the window: the window's own launcher asks, shown in the editor
    // that has the focus.
    QVERIFY(harness.invoke("commandCommandLauncher", QStringLiteral("/some/file.csv")));
    QVERIFY(window.presentedLauncherObject());
    QCOMPARE(window.presentedLauncherObject()->promptText(), QStringLiteral("Command:"));
    QCOMPARE(window.launcherHost(), &editor);
}

void TestPromptsCommandLauncher::windowWithoutPanes()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // takeCentralWidget() hands the ownership to the caller, so the test deletes the widget. The
    // panes go with it, and the command then has to report false.
    delete window.takeCentralWidget();
    QVERIFY(window.paneViews().isEmpty());
    QVERIFY(!harness.invoke("commandCommandLauncher"));
}

void TestPromptsCommandLauncher::ctrlLOpensTheLauncher()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // The keys go to the window, so this covers the shortcut as well as the slot that the other
    // tests invoke by name.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+L")));
    QTRY_VERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Command:"));
    QTRY_VERIFY(harness.presented()->promptEditor()->hasFocus());
}

QTEST_MAIN(TestPromptsCommandLauncher)
#include "tst_prompts_commandlauncher.moc"
