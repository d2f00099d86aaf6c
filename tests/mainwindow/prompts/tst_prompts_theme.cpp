/*
 * Opens each prompt by its command in a shown window, answers it by key press, by the launcher's
 * signal or by a direct call of the window's slot, and compares two states. What windowSettings()
 * holds is the stored choice, and what windowTheme() reports is the look in use; a preview may
 * move the second but not the first. The window's own sent themes have to be connected back to it
 * before those two can be compared, except where a test pushes the settings through by hand. The
 * colour scheme override and the interface language outlive a single window, so both are put back
 * after each test.
 */
#include "core/utilities_settingenums.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformcolorscheme.h"
#include "support/windowharness.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The theme prompt with its previews and their undoing, the default-theme prompt and the
// language prompt, answered through a shown window. The window takes the themes it sends as
// the application would hand them back.
class TestPromptsTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void previewsFollowTheHighlightAndEscapeRestores();
    void anAnswerIsStoredAndKeptAfterTheLauncherGoes();
    void anAnswerNamingNoThemeChangesNothing();
    void theDefaultDarkThemeRecoloursAWindowThatFollowsADarkSystem();
    void languageChoicesNameEachLanguage_data();
    void languageChoicesNameEachLanguage();
    void languageAnswers_data();
    void languageAnswers();
};

namespace {

// Hands every theme the window sends back to it, as the application does.
void followSentThemes(MainWindow &window)
{
    // The window is sender and context object at once, so the connection ends with it and the
    // captured reference can't be used after the window has gone.
    QObject::connect(&window, &MainWindow::setThemeSignal, &window,
                     [&window](const Theme &theme) { window.setTheme(theme); });
}

void chooseTheme(MainWindow &window, const QString &name)
{
    // This is a copy, so renaming it leaves the settings as they are until setThemeSetting() takes
    // it.
    Theme theme = window.windowSettings().theme();
    theme.setTheme(name);
    window.setThemeSetting(theme, true);
}

// An option that isn't offered gives a null string, so the caller's comparison with a label fails
// instead of the lookup.
QString optionText(const Launcher *launcher, const QString &response)
{
    for (const OptionData &option : launcher->optionData()) {
        if (option.response == response)
            return option.text;
    }
    return QString();
}

} // namespace

void TestPromptsTheme::cleanup()
{
    // Qt Test runs this after each test function and each data row, also after a failed one, so a
    // dark override doesn't reach the next test.
    PlatformColorScheme::setTestOverride(std::nullopt);
    // A temporary window is enough here, since the language in effect is read through the static
    // currentLanguage(). Without this line the rows that switch to German would leave it set for
    // whatever runs next.
    MainWindow().setLanguage(ENGLISH);
}

void TestPromptsTheme::previewsFollowTheHighlightAndEscapeRestores()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // Connected before the first theme is chosen, so that a theme sent by that choice comes back
    // to the window as well.
    followSentThemes(window);
    chooseTheme(window, QStringLiteral("Light"));
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("Light"));
    const QString stored = window.windowSettings().valueText(THEME_SETTING);

    QVERIFY(harness.invoke("commandSetTheme"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Select a Theme:"));
    QStringList offered;
    for (const OptionData &option : launcher->optionData())
        offered << option.response;
    QCOMPARE(offered, Theme::builtInThemeNames());
    // The spy starts once the prompt is open, so it counts only highlight changes made from here
    // on.
    QSignalSpy highlighted(launcher, &Launcher::selectionChangedSignal);

    for (int step = 0; step < 3; ++step) {
        // Count and theme are read before the key press and compared right after it, before any
        // waiting. A preview sent straight from the key press would already have raised the count
        // and fail the step.
        const qsizetype before = highlighted.count();
        const QString themeBefore = window.windowTheme().currentThemeName();
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Down);
        // Only once the highlight rests does its theme show.
        QCOMPARE(highlighted.count(), before);
        QCOMPARE(window.windowTheme().currentThemeName(), themeBefore);
        // Waiting runs the event loop, which lets the delayed signal arrive. The last record is
        // the one used, since that is where the highlight came to rest.
        QTRY_VERIFY(highlighted.count() > before);
        const QString shown = highlighted.last().at(0).toString();
        QVERIFY(Theme::builtInThemeNames().contains(shown));
        QCOMPARE(window.windowTheme().currentThemeName(), shown);
        // The preview has changed the window's look by now, yet the stored text is still the one
        // taken before the prompt opened.
        QCOMPARE(window.windowSettings().valueText(THEME_SETTING), stored);
    }

    // The guarded pointer turns null when the launcher is destroyed, so the test can wait for its
    // real end. The raw pointer must not be used after that wait.
    const QPointer<Launcher> guarded(launcher);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(guarded.isNull());
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("Light"));
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), stored);
}

void TestPromptsTheme::anAnswerIsStoredAndKeptAfterTheLauncherGoes()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    followSentThemes(window);
    chooseTheme(window, QStringLiteral("Light"));

    // Created after Light was chosen, so that choice isn't counted and the single signal expected
    // below belongs to the answer alone.
    QSignalSpy shared(&window, &MainWindow::settingUpdatedSignal);
    QVERIFY(harness.invoke("commandSetTheme"));
    const QPointer<Launcher> launcher(harness.presented());
    QVERIFY(launcher);
    QVERIFY(harness.answer(QStringLiteral("Solarized Dark")));
    QTRY_VERIFY(launcher.isNull());
    // Work still queued when the launcher goes gets its turn here, so a late return to the theme
    // from before the prompt would show up in the comparisons below.
    QCoreApplication::processEvents();
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), QStringLiteral("Solarized Dark"));
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("Solarized Dark"));
    // The choice goes to the application, which writes it to the settings file and starts
    // every new window with it.
    QCOMPARE(shared.count(), 1);
    const Setting sent = shared.first().at(0).value<Setting>();
    QCOMPARE(int(sent.id), int(THEME_SETTING));
    QVERIFY(sent.userValueSet);
    // Fresh settings play the part of the application's own: the chosen name can get into them
    // only through the setting that was sent.
    Settings next;
    MainWindow::storeSettingChange(next, sent);
    QCOMPARE(next.valueText(THEME_SETTING), QStringLiteral("Solarized Dark"));
}

// Asked for a theme by a name it does not know, the prompt stores nothing, and the theme from
// before the previews returns with the launcher's end.
void TestPromptsTheme::anAnswerNamingNoThemeChangesNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    followSentThemes(window);
    chooseTheme(window, QStringLiteral("Light"));
    const QString stored = window.windowSettings().valueText(THEME_SETTING);

    QVERIFY(harness.invoke("commandSetTheme"));
    const QPointer<Launcher> launcher(harness.presented());
    QVERIFY(launcher);
    // Both slots are called directly, which leaves out the highlight's delay and lets their
    // results be checked: true for a preview that was shown, false for an answer that was refused.
    QVERIFY(window.onSetThemePromptSelectionChanged(QStringLiteral("Cyberpunk")));
    QCOMPARE(window.windowTheme().paletteName(), QStringLiteral("Cyberpunk"));
    QVERIFY(!window.onSetThemePromptReceived(QStringLiteral("Plaid")));
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), stored);

    window.closePresentedLauncher();
    QTRY_VERIFY(launcher.isNull());
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("Light"));
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), stored);
    // Once the prompt has gone, a late preview is ignored.
    QVERIFY(!window.onSetThemePromptSelectionChanged(QStringLiteral("Sepia")));
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("Light"));
}

void TestPromptsTheme::theDefaultDarkThemeRecoloursAWindowThatFollowsADarkSystem()
{
    // Set before the window is built, so that it meets a dark system from its start.
    PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Dark);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    chooseTheme(window, QStringLiteral("System"));
    // The window's sent themes aren't connected back to it in this test, so the chosen setting is
    // handed on explicitly.
    window.propagateSettings(true, false);
    QVERIFY(window.windowTheme().followsSystem());
    // For a theme that follows the system the two names differ: currentThemeName() stays "System",
    // while paletteName() names the colours in use, "Dark" here and "Dracula" once that is the
    // dark default.
    QCOMPARE(window.windowTheme().paletteName(), QStringLiteral("Dark"));

    QVERIFY(harness.invoke("commandSetDefaultDarkTheme"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Default Dark Theme:"));
    QStringList offered;
    for (const OptionData &option : launcher->optionData())
        offered << option.response;
    // "System" is resolved to the default theme of the current mode, so it can't serve as such a
    // default itself and has to be absent from the choices.
    QStringList expected = Theme::builtInThemeNames();
    expected.removeAll(QStringLiteral("System"));
    QCOMPARE(offered, expected);

    // The signal stands for the user's answer. Nothing waits between it and the comparisons, so
    // the setting must be stored and the window recoloured before the emit returns.
    Q_EMIT launcher->launcherResponseSignal(QStringLiteral("Dracula"));
    QCOMPARE(window.windowSettings().valueText(DEFAULT_DARK_THEME_SETTING),
             QStringLiteral("Dracula"));
    QCOMPARE(window.windowTheme().paletteName(), QStringLiteral("Dracula"));
    QCOMPARE(window.windowTheme().currentThemeName(), QStringLiteral("System"));

    // Neither a name that is no theme nor "System" itself is stored as a mode's theme.
    for (const QString &answer : { QStringLiteral("Plaid"), QStringLiteral("System") }) {
        // The command is run anew for each answer, so each refusal is tested on a prompt of its
        // own, with Dracula from the first answer as the value that must survive.
        QVERIFY(harness.invoke("commandSetDefaultDarkTheme"));
        Q_EMIT harness.presented()->launcherResponseSignal(answer);
        QCOMPARE(window.windowSettings().valueText(DEFAULT_DARK_THEME_SETTING),
                 QStringLiteral("Dracula"));
        QCOMPARE(window.windowTheme().paletteName(), QStringLiteral("Dracula"));
    }
}

void TestPromptsTheme::languageChoicesNameEachLanguage_data()
{
    QTest::addColumn<int>("interface");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("English interface")
        << int(ENGLISH) << QStringLiteral("French (fran\u00E7ais)") << QStringLiteral("English");
    // In a German interface the label gives the translated name, then the language's own name and
    // the English one. In an English interface the first and the last are the same word, so the
    // label shortens to "French (français)". The entry for English is the bare word in both rows.
    QTest::newRow("test language")
        << int(GERMAN) << QStringLiteral("Franz\u00F6sisch (fran\u00E7ais, French)")
        << QStringLiteral("English");
}

void TestPromptsTheme::languageChoicesNameEachLanguage()
{
    QFETCH(int, interface);
    QFETCH(QString, french);
    QFETCH(QString, english);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // The language changes before the prompt opens, so the labels read below are made under it.
    window.setSetting(LANGUAGE_SETTING, interface);
    QCOMPARE(MainWindow::currentLanguage(), LanguageType(interface));

    QVERIFY(harness.invoke("commandSetLanguage"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Select a Language:"));
    // Adding a language to the prompt or taking one away changes this count.
    QCOMPARE(int(launcher->optionData().size()), 16);
    QCOMPARE(launcher->optionData().front().data.toString(),
             QStringLiteral("__force_tall_option_rows"));
    QCOMPARE(optionText(launcher, QStringLiteral("French")), french);
    QCOMPARE(optionText(launcher, QStringLiteral("English")), english);
}

void TestPromptsTheme::languageAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    // The spaces around the name are part of the test: the answer still has to be taken as German.
    QTest::newRow("another language") << QStringLiteral("  German ") << int(GERMAN);
    QTest::newRow("the current language again") << QStringLiteral("English") << int(ENGLISH);
    // An unknown name must leave English in place, and it has to be as quiet as choosing the
    // current language again.
    QTest::newRow("a text naming no language") << QStringLiteral("Klingon") << int(ENGLISH);
}

void TestPromptsTheme::languageAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // English is set before the spies exist, so signals from this line aren't counted and every
    // row starts from the same language.
    window.setSetting(LANGUAGE_SETTING, int(ENGLISH));
    QSignalSpy changed(&window, &MainWindow::languageChangedSignal);
    QSignalSpy applied(&window, &MainWindow::editorStateChangedSignal);

    QVERIFY(harness.invoke("commandSetLanguage"));
    QVERIFY(harness.presented());
    Q_EMIT harness.presented()->launcherResponseSignal(answer);
    QCOMPARE(int(window.windowSettings().language()), expected);
    QCOMPARE(int(MainWindow::currentLanguage()), expected);
    // Only the German row switches: one languageChangedSignal and at least one
    // editorStateChangedSignal. The other two rows expect neither. The second signal is checked
    // only for having come, so the number of times it is sent may change freely.
    const bool switched = expected != int(ENGLISH);
    QCOMPARE(changed.count(), switched ? 1 : 0);
    QCOMPARE(applied.isEmpty(), !switched);
}

QTEST_MAIN(TestPromptsTheme)
#include "tst_prompts_theme.moc"
