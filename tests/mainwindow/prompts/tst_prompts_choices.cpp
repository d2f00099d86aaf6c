/*
 * Drives the choice prompts of a main window under Qt Test and checks the list offered, the
 * answers taken and the place where a choice ends up. Each test function builds its own
 * WindowHarness and works on that harness's window. An answer travels one of two ways:
 * harness.answer() sends it through the open launcher, and the tests wait for its effect with the
 * QTRY macros, while receive() calls the "Received" slot directly, so the stored value can be
 * compared on the next line. Functions ending in _data feed rows to the test of the same name.
 */
#include "launcher/launcher.h"
#include "launcher/launcheroption.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/view/tableview.h"

#include <QFontDatabase>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray twoRows = "a,b\n1,2\n";

// Gives one entry per option, in the order of the launcher. An option with an empty response is
// represented by its text, so the result can be compared with a plain list of strings.
QStringList responsesOf(const Launcher *launcher)
{
    QStringList responses;
    for (const OptionData &option : launcher->optionData())
        responses << (option.response.isEmpty() ? option.text : option.response);
    return responses;
}

QFont editorFont(const MainWindow &window)
{
    return window.windowSettings().settingsById.at(TEXT_EDITOR_FONT_SETTING)->value.value<QFont>();
}

// Hands the answer to the receiving slot as a script's answer reaches it, the empty one included.
bool receive(MainWindow &window, const QByteArray &slot, const QString &answer)
{
    bool result = false;
    // True needs both halves: invokeMethod returns false when the slot's name or signature doesn't
    // match, and result keeps its initial false unless the slot itself returns true. The direct
    // connection runs the slot before invokeMethod returns, so result can be read right after it.
    return QMetaObject::invokeMethod(&window, slot.constData(), Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, result), Q_ARG(QString, answer))
        && result;
}

} // namespace

// The choice preference prompts driven through a shown window: the lists they offer, the
// answers they take and where each choice goes.
class TestPromptsChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingLists_data();
    void settingLists();
    void tableLists_data();
    void tableLists();
    void dateOrderingChangesOnlyTheActivePane();
    void storageModeFromTheStatusBarField();
    void uuidClearsTheBreadcrumbs();
    void customDomainChain_data();
    void customDomainChain();
    void listedDomainLeavesNoBreadcrumb();
    void customDomainsRefused_data();
    void customDomainsRefused();
    void tableFontStaysInItsWindow();
    void textEditorFontIsAnnouncedAfterTheSlot();
};

// Where the answer should count, the initial value differs from the expected one, so a slot that
// did nothing would fail the row. In the refused rows both are equal. Enum values travel as int
// columns, and QTestData stores the string literals as QString.
void TestPromptsChoices::settingLists_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("value");

    const QByteArray refresh("onSetBehaviorWhenFileIsChangedExternally");
    const QString refreshQuestion = QStringLiteral("Behavior When File Is Changed Externally:");
    const int refreshId = int(REFRESH_BEHAVIOR_SETTING);
    QTest::newRow("ask me gives 1")
        << refresh << refreshQuestion << refreshId << 0 << "Ask me what to do." << 1;
    QTest::newRow("ignore gives 2")
        << refresh << refreshQuestion << refreshId << 0 << "Ignore it (do nothing)." << 2;
    QTest::newRow("refresh gives 0")
        << refresh << refreshQuestion << refreshId << 2 << "Refresh automatically." << 0;
    // Differs from the listed text only in its first letter. A match that ignored case would give
    // 0, so ending at 2 shows that case matters.
    QTest::newRow("an unknown behaviour changes nothing")
        << refresh << refreshQuestion << refreshId << 2 << "refresh automatically." << 2;
    QTest::newRow("an empty behaviour changes nothing")
        << refresh << refreshQuestion << refreshId << 1 << "" << 1;

    const QByteArray uuid("onSetUuidTypePrompt");
    const QString uuidQuestion = QStringLiteral("Select UUID type:");
    const int uuidId = int(UUID_TYPE_SETTING);
    QTest::newRow("random") << uuid << uuidQuestion << uuidId << 1 << "random_v4" << 0;
    QTest::newRow("time-ordered") << uuid << uuidQuestion << uuidId << 0 << "time_ordered_v7" << 1;
    QTest::newRow("an empty uuid answer changes nothing")
        << uuid << uuidQuestion << uuidId << 0 << "" << 0;
    // The uuid options have a response apart from their text. Taking the text would give 1, as
    // time_ordered_v7 does, so the expected 0 shows that it isn't taken.
    QTest::newRow("the option text is no response")
        << uuid << uuidQuestion << uuidId << 0 << "Time-ordered (v7)" << 0;
}

void TestPromptsChoices::settingLists()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, question);
    QFETCH(int, setting);
    QFETCH(int, initial);
    QFETCH(QString, answer);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const SettingType id = SettingType(setting);
    window.setSetting(id, initial);
    QVERIFY(harness.invoke(prompt.constData()));
    QPointer<Launcher> launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), question);
    QVERIFY(!responsesOf(launcher).isEmpty());
    // The receiving slot is named after the prompt: "onSetUuidTypePrompt" gives
    // "onSetUuidTypePromptReceived". It must return true for refused answers as well, so a refusal
    // shows only in the unchanged setting.
    QVERIFY(receive(window, prompt + "Received", answer));
    QTEST(window.windowSettings().settingsById.at(id)->value.toInt(), "value");
}

void TestPromptsChoices::tableLists_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QStringList>("responses");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("announced");

    const QStringList dates { "Month Day Year", "Day Month Year", "Year Month Day" };
    const QStringList formats { "Dot Decimal", "Comma Decimal" };
    const QStringList modes { "Edit Mode", "Stream Edit Mode", "Read-Only Mode" };
    QTest::newRow("year month day")
        << QByteArray("onSetDateOrderingPrompt") << dates << "Year Month Day" << int(YMD) << true;
    // "Year" is the beginning of a listed response, so this row also rules out matching by prefix.
    QTest::newRow("an unknown ordering changes nothing")
        << QByteArray("onSetDateOrderingPrompt") << dates << "Year" << int(MDY) << false;
    QTest::newRow("comma decimal") << QByteArray("onSetNumberFormatPrompt") << formats
                                   << "Comma Decimal" << int(COMMA_DECIMAL) << true;
    QTest::newRow("an empty format changes nothing")
        << QByteArray("onSetNumberFormatPrompt") << formats << "" << int(DOT_DECIMAL) << false;
    QTest::newRow("read-only mode") << QByteArray("onSetFileHandlingModePrompt") << modes
                                    << "Read-Only Mode" << int(READ_ONLY) << true;
    // "stream" isn't among the three listed responses, yet the slot takes it and sets STREAM_EDIT.
    // Accepting the listed responses alone would break this row.
    QTest::newRow("a script's stream") << QByteArray("onSetFileHandlingModePrompt") << modes
                                       << "stream" << int(STREAM_EDIT) << true;
    QTest::newRow("an unknown mode keeps the mode")
        << QByteArray("onSetFileHandlingModePrompt") << modes << "sideways" << int(EDIT) << false;
}

void TestPromptsChoices::tableLists()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, answer);
    QFETCH(int, value);
    QFETCH(bool, announced);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openTableBytes(window, dir, QStringLiteral("two.csv"), twoRows);
    QVERIFY(view);
    QCOMPARE(int(view->fileHandlingMode), int(EDIT));
    QVERIFY(harness.invoke(prompt.constData()));
    QTEST(responsesOf(harness.presented()), "responses");
    QSignalSpy properties(view, &TableView::filePropertiesChangedSignal);
    QVERIFY(receive(window, prompt + "Received", answer));
    // Picks the table field to read from the prompt's name: "Date" means dateOrdering, "Number"
    // means numberFormat, and whatever is left means fileHandlingMode. A row for another kind of
    // prompt would fall into the last branch and needs a case of its own here.
    const int now = prompt.contains("Date") ? int(view->dateOrdering)
        : prompt.contains("Number")         ? int(view->numberFormat)
                                            : int(view->fileHandlingMode);
    QCOMPARE(now, value);
    QCOMPARE(!properties.isEmpty(), announced);
}

void TestPromptsChoices::dateOrderingChangesOnlyTheActivePane()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *left = openTableBytes(window, dir, QStringLiteral("left.csv"), twoRows);
    QVERIFY(left);
    PaneView *first = window.activePaneView();
    QVERIFY(addActiveEmptyPane(window));
    TableView *right = openTableBytes(window, dir, QStringLiteral("right.csv"), twoRows);
    QVERIFY(right && right != left);
    window.setActivePane(first);
    QCOMPARE(window.activeTable(), left);
    QSignalSpy leftProperties(left, &TableView::filePropertiesChangedSignal);
    QSignalSpy rightProperties(right, &TableView::filePropertiesChangedSignal);
    QVERIFY(harness.invoke("onSetDateOrderingPrompt"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Date Ordering:"));
    QVERIFY(harness.answer(QStringLiteral("Day Month Year")));
    // Waiting for the left table first gives the checks below their meaning: before the answer has
    // arrived, the right table would be unchanged in any case.
    QTRY_COMPARE(int(left->dateOrdering), int(DMY));
    QCOMPARE(int(right->dateOrdering), int(MDY));
    QVERIFY(!leftProperties.isEmpty());
    QVERIFY(rightProperties.isEmpty());
}

void TestPromptsChoices::storageModeFromTheStatusBarField()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTableBytes(window, dir, QStringLiteral("two.csv"), twoRows));
    window.onFileModeOptionsPrompt();
    QVERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("File Handling Mode:"));
}

void TestPromptsChoices::uuidClearsTheBreadcrumbs()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke("onSetUuidTypePrompt"));
    // Added while the uuid prompt is already open, so it's the answer and not the opening that has
    // to clear it. The count of 1 below makes sure there is something to clear.
    window.addLauncherPrevOption(
        new PrevOptionWidget(QStringLiteral("Step:"), QStringLiteral("Before")));
    QCOMPARE(harness.breadcrumbTexts().size(), 1);
    QVERIFY(harness.answer(QStringLiteral("random_v4")));
    QTRY_VERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestPromptsChoices::customDomainChain_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QString>("listQuestion");
    QTest::addColumn<QString>("customQuestion");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("domain");

    QTest::newRow("map") << QByteArray("onSetOnlineMapPrompt") << "Select a Map Domain:"
                         << "Enter Custom Map Domain:" << int(ONLINE_MAP_SETTING)
                         << "maps.example.org";
    // Scheme, path and query have to survive storing, since the chain compares the setting with
    // this exact string. The map row gives a bare host, which must not gain a scheme.
    QTest::newRow("search engine with scheme and query")
        << QByteArray("onSetSearchEnginePrompt") << "Select a Search Engine Domain:"
        << "Enter Custom Search Engine Domain:" << int(SEARCH_ENGINE_SETTING)
        << "https://search.example.org/find?q=";
}

void TestPromptsChoices::customDomainChain()
{
    QFETCH(QByteArray, prompt);
    QFETCH(QString, listQuestion);
    QFETCH(QString, customQuestion);
    QFETCH(int, setting);
    QFETCH(QString, domain);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke(prompt.constData()));
    QCOMPARE(harness.presented()->promptText(), listQuestion);
    const QStringList responses = responsesOf(harness.presented());
    QCOMPARE(responses.value(0), QStringLiteral("Enter Custom Domain"));
    QVERIFY(
        harness.presented()->optionData().front().detail.startsWith(QLatin1String("Example: ")));
    QVERIFY(responses.size() >= 4);
    QVERIFY(harness.answer(QStringLiteral("Enter Custom Domain")));
    // There may be no launcher for a moment between the list and the custom question. The macro
    // evaluates the expression repeatedly, so a null pointer becomes an empty string, which can't
    // equal the question and just means another try.
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptText() : QString(),
                 customQuestion);
    // A breadcrumb reads as question, space, answer: "Select a Map Domain: Enter Custom Domain"
    // for the map row.
    QCOMPARE(harness.breadcrumbTexts(), QStringList { listQuestion + " Enter Custom Domain" });
    QVERIFY(!harness.presented()->descriptionLabel()->text().isEmpty());

    // The breadcrumb asks for the list again.
    Q_EMIT window.activePaneView()->prevOptionList().front()->expandThisSignal();
    QTRY_COMPARE(harness.presented()->promptText(), listQuestion);
    QVERIFY(harness.answer(QStringLiteral("Enter Custom Domain")));
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptText() : QString(),
                 customQuestion);

    QVERIFY(harness.answer(domain));
    QTRY_COMPARE(harness.presented(), nullptr);
    QCOMPARE(window.windowSettings().stringValue(SettingType(setting)), domain);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestPromptsChoices::listedDomainLeavesNoBreadcrumb()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(harness.invoke("onSetOnlineMapPrompt"));
    // Index 0 is the entry for a custom domain, so 2 is a listed one. value() returns an empty
    // string when the list is too short, and the next check turns that into a failure.
    const QString listed = responsesOf(harness.presented()).value(2);
    QVERIFY(!listed.isEmpty());
    QVERIFY(harness.answer(listed));
    QTRY_COMPARE(harness.presented(), nullptr);
    QCOMPARE(window.windowSettings().stringValue(ONLINE_MAP_SETTING), listed);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Receivers come in two kinds: the custom ones take typed text, the list one takes an answer from
// the list. The test tells them apart by the start of their names, "onCustom" or "onSet".
void TestPromptsChoices::customDomainsRefused_data()
{
    QTest::addColumn<QByteArray>("receiver");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("answer");

    const QByteArray search("onCustomSearchEnginePromptReceived");
    const QByteArray map("onCustomOnlineMapPromptReceived");
    QTest::newRow("a local file") << search << int(SEARCH_ENGINE_SETTING) << "file:///x";
    QTest::newRow("a script") << map << int(ONLINE_MAP_SETTING) << "javascript:x";
    QTest::newRow("ftp") << search << int(SEARCH_ENGINE_SETTING) << "ftp://h";
    QTest::newRow("empty") << map << int(ONLINE_MAP_SETTING) << "";
    QTest::newRow("a space in the host")
        << search << int(SEARCH_ENGINE_SETTING) << "search example.org";
    QTest::newRow("a list answer of another scheme")
        << QByteArray("onSetSearchEnginePromptReceived") << int(SEARCH_ENGINE_SETTING)
        << "file:///etc";
}

// A refusal leaves the setting as it was, while the slot still returns true. For a typed domain it
// also brings one message and then the question again.
void TestPromptsChoices::customDomainsRefused()
{
    QFETCH(QByteArray, receiver);
    QFETCH(int, setting);
    QFETCH(QString, answer);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const SettingType id = SettingType(setting);
    const QString before = window.windowSettings().stringValue(id);
    QVERIFY(receive(window, receiver, answer));
    QCOMPARE(window.windowSettings().stringValue(id), before);
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    if (receiver.startsWith("onSet")) {
        // The list has no question of its own to ask again.
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.front().text.contains(QLatin1String("Enter a web address such as ")));
    QTRY_VERIFY(harness.presented());
    QVERIFY(harness.presented()->promptText().startsWith(QLatin1String("Enter Custom ")));
    QCOMPARE(harness.presented()->promptEditor()->text(), answer);
}

// The table font belongs to the one window: both ways of answering change windowSettings(), and
// neither may emit settingUpdatedSignal, unlike the text editor font in the next test.
void TestPromptsChoices::tableFontStaysInItsWindow()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QSignalSpy announced(&window, &MainWindow::settingUpdatedSignal);
    QVERIFY(harness.invoke("onSetTableFontPrompt"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Select a Font:"));
    const QStringList families = responsesOf(harness.presented());
    QCOMPARE(families, QFontDatabase::families());
    QVERIFY(!families.isEmpty());
    QVERIFY(harness.answer(families.front()));
    QTRY_COMPARE(harness.presented(), nullptr);
    QCOMPARE(window.windowSettings().tableFont().family(), families.front());
    // A family nobody installed is kept as typed.
    QVERIFY(harness.invoke("onSetTableFontPromptReceived", QStringLiteral("No Such Family 88")));
    QCOMPARE(window.windowSettings().tableFont().family(), QStringLiteral("No Such Family 88"));
    // Lets pending events run first. An announcement that was only queued would otherwise be
    // missed, and the check below would pass too early.
    QTest::qWait(0);
    QVERIFY(announced.isEmpty());
}

void TestPromptsChoices::textEditorFontIsAnnouncedAfterTheSlot()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    MainWindow other;
    const QString family = QFontDatabase::families().value(0);
    QVERIFY(!family.isEmpty());
    QStringList announced;
    // The application's part: every window, this one included, takes the announced setting.
    connect(&window, &MainWindow::settingUpdatedSignal, &window, [&](const Setting &setting) {
        // Recorded and passed on in the same call, so once the wait below sees the family, both
        // windows have been given the setting.
        announced << setting.value.value<QFont>().family();
        window.setSetting(setting);
        other.setSetting(setting);
    });
    QVERIFY(harness.invoke("onSetTextEditorFontPrompt"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Select a Text Editor Font:"));
    QVERIFY(harness.invoke("onSetTextEditorFontPromptReceived", family));
    QCOMPARE(editorFont(window).family(), family);
    // No event loop has run since the slot returned, so an entry here would mean that the signal
    // was emitted inside the slot.
    QVERIFY(announced.isEmpty());
    QTRY_COMPARE(announced, QStringList { family });
    QCOMPARE(editorFont(other).family(), family);
}

QTEST_MAIN(TestPromptsChoices)
#include "tst_prompts_choices.moc"
