/*
 * Drives a MainWindow through language changes and shortcut changes and reads the results back
 * from its actions, menus, tooltips and the default QLocale. Most tests build their window from a
 * two-command table, while the catalogue test uses the default window because it needs the full
 * menu bar. Translators come either from an in-memory map for one context or from a compiled
 * catalogue in the resources. Language and translators are process-wide, so the tests that change
 * them put English back and remove their translator before they end.
 */
#include "support/emptycommandtable.h"
#include "commands/commandactionproperties.h"
#include "mainwindow/languagetable.h"
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/preferenceroot.h"
#include "ui/sidebutton.h"
#include "ui/textfit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// The window's language switch, and the shortcuts the application hands a window.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void languageEntries_data();
    void languageEntries();
    void switchingLanguages_data();
    void switchingLanguages();
    void shortcutsReachTheWindowsActions_data();
    void shortcutsReachTheWindowsActions();
    void retranslatedTooltipsNameTheUsersShortcut();
    void languageChangeRetranslatesTheCommands();
    void menuBarRetranslatesTheCommandsOutsideEnglish_data();
    void menuBarRetranslatesTheCommandsOutsideEnglish();
    void catalogueRetitlesEveryMenuAndToolTip();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Held in an optional so that init() can build a new root for each test function and data row,
    // and cleanup() can destroy it at a fixed point.
    std::optional<PreferenceRoot> root;
};

namespace {

// The name doubles as the menu text, so the tests can look a command up and compare its label with
// one string.
Command command(const QString &name, const QString &shortcut = QString())
{
    Command result;
    result.name = name;
    result.menuText = name;
    result.shortcut = shortcut;
    return result;
}

} // namespace

void TestMainWindowLanguage::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowLanguage::cleanup()
{
    root.reset();
}

// Builds the window from only two commands, each with a known shortcut, so expected tooltips and
// key sequences can be written out in full. Preferences are touched only after init() has set up
// the root.
std::unique_ptr<MainWindow> TestMainWindowLanguage::makeWindow()
{
    CommandTable commands = emptyCommandTable();
    commands.commands.push_back(
        command(QStringLiteral("Toggle Show Side Bar"), QStringLiteral("ctrl+b")));
    commands.commands.push_back(command(QStringLiteral("New File"), QStringLiteral("ctrl+n")));
    auto window = std::make_unique<MainWindow>(Settings(), commands, ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window; with delete-on-close set, closing it would lead to a second
    // delete.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

void TestMainWindowLanguage::languageEntries_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("english") << int(ENGLISH) << "en"
                             << "en_US";
    QTest::newRow("brazilian portuguese") << int(BRAZILIAN_PORTUGUESE) << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("traditional chinese") << int(TRADITIONAL_CHINESE) << "zh_TW"
                                         << "zh_TW";
    // An empty code marks a language for which the lookup must return null.
    QTest::newRow("the stand-in has none") << int(CURRENT_LANGUAGE) << ""
                                           << "";
}

void TestMainWindowLanguage::languageEntries()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QString, locale);
    const LanguageEntry *entry = findLanguageEntry(LanguageType(language));
    // One comparison covers both outcomes: a code demands an entry, an empty code demands none.
    // The early return below then keeps the null entry from being read.
    QCOMPARE(entry != nullptr, !code.isEmpty());
    if (!entry)
        return;
    QCOMPARE(entry->translationCode, code);
    QCOMPARE(entry->qtTranslationCode, code);
    QCOMPARE(entry->locale.name(), locale);
}

void TestMainWindowLanguage::switchingLanguages_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Holds the languages the signal must carry, in order, counted from an English start.
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<QString>("locale");
    QTest::newRow("to german and back")
        << int(GERMAN) << int(ENGLISH) << QList<int> { GERMAN, ENGLISH } << "en_US";
    QTest::newRow("the same twice")
        << int(FRENCH) << int(FRENCH) << QList<int> { FRENCH } << "fr_FR";
    // Both calls resolve to the English that is already set, so the expected list is empty.
    QTest::newRow("the default choice is english")
        << int(ENGLISH) << int(CURRENT_LANGUAGE) << QList<int>() << "en_US";
    // 42 matches no entry: German is announced first, then English as the fallback, and the locale
    // ends as en_US.
    QTest::newRow("no entry falls back to english")
        << int(GERMAN) << 42 << QList<int> { GERMAN, ENGLISH } << "en_US";
}

void TestMainWindowLanguage::switchingLanguages()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, announced);
    QFETCH(QString, locale);
    const auto window = makeWindow();
    // Fixes the starting point before the spy exists. Without it, a language left over from
    // elsewhere could add or swallow an announcement.
    window->setLanguage(ENGLISH);
    QSignalSpy changed(window.get(), &MainWindow::languageChangedSignal);
    window->setLanguage(LanguageType(first));
    window->setLanguage(LanguageType(second));
    QList<int> seen;
    for (const QList<QVariant> &arguments : std::as_const(changed))
        seen << arguments.front().toInt();
    // Comparing the whole list checks order and count together: French twice must give one entry,
    // not two.
    QCOMPARE(seen, announced);
    QCOMPARE(QLocale().name(), locale);
    // Dialogs built from now on widen their texts only outside English.
    QCOMPARE(isEnglishUiLanguage(), locale == QLatin1String("en_US"));
    // The default locale and the UI language outlive this window, so the next row needs English
    // back.
    window->setLanguage(ENGLISH);
}

void TestMainWindowLanguage::shortcutsReachTheWindowsActions_data()
{
    QTest::addColumn<bool>("single");
    // The expected userShortcutSet on the window's own command, not the value passed in, which is
    // true in both rows.
    QTest::addColumn<bool>("userFlag");
    QTest::newRow("one command with the user's flag") << true << true;
    QTest::newRow("every command, flags kept") << false << false;
}

void TestMainWindowLanguage::shortcutsReachTheWindowsActions()
{
    QFETCH(bool, single);
    QFETCH(bool, userFlag);
    const auto window = makeWindow();
    // The bar separates alternatives, so this one string must become two key sequences on the
    // action: Ctrl+Alt+N and F9.
    Command changed = command(QStringLiteral("New File"), QStringLiteral("ctrl+alt+n|f9"));
    changed.userShortcutSet = true;
    // Goes through the same calls to show that a name the window lacks is ignored and does not add
    // a command.
    const Command unknown = command(QStringLiteral("No Such Command"), QStringLiteral("f5"));
    if (single) {
        window->setCommandShortcut(changed);
        window->setCommandShortcut(unknown);
    } else {
        window->applyCommandShortcuts({ changed, unknown });
    }
    const Command *own = window->commandTable.find(QStringLiteral("New File"));
    QVERIFY(own && own->action);
    QCOMPARE(own->shortcut, QStringLiteral("ctrl+alt+n|f9"));
    // setCommandShortcut() takes over the flag of the command it is given, while
    // applyCommandShortcuts() changes the shortcut and leaves the flag false.
    QCOMPARE(own->userShortcutSet, userFlag);
    QCOMPARE(own->action->shortcuts(),
             (QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Alt+N")),
                                    QKeySequence(QStringLiteral("F9")) }));
    QVERIFY(!window->commandTable.find(QStringLiteral("No Such Command")));
}

void TestMainWindowLanguage::retranslatedTooltipsNameTheUsersShortcut()
{
    const auto window = makeWindow();
    QCOMPARE(window->leftBarButton->toolTip(),
             QStringLiteral("Open or Close the Sidebar (ctrl+b)"));
    // The comma makes this a two-step chord, a single sequence rather than two alternatives, and
    // the tooltip must show it unchanged.
    window->setCommandShortcut(
        command(QStringLiteral("Toggle Show Side Bar"), QStringLiteral("ctrl+k, ctrl+b")));
    // The tooltip is compared only after this call, which has to build it from the current
    // shortcut and not from the one the window started with.
    window->retranslateUi();
    QCOMPARE(window->leftBarButton->toolTip(),
             QStringLiteral("Open or Close the Sidebar (ctrl+k, ctrl+b)"));
}

void TestMainWindowLanguage::languageChangeRetranslatesTheCommands()
{
    const auto window = makeWindow();
    ContextTranslator translator("Commands");
    translator.texts = { { QStringLiteral("New File"), QStringLiteral("Neue Datei") } };
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, the event is handled before the call returns, so the texts can be checked
    // without running the event loop.
    QCoreApplication::sendEvent(window.get(), &change);
    const Command *own = window->commandTable.find(QStringLiteral("New File"));
    QVERIFY(own && own->action);
    QCOMPARE(own->action->text(), QStringLiteral("Neue Datei"));
    QCOMPARE(own->translatedName, QStringLiteral("Neue Datei"));
    QCoreApplication::removeTranslator(&translator);
    // With the translator gone, a second change must lead back to the source text. This fails if
    // the window translates its already translated label instead of the command's name.
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(own->action->text(), QStringLiteral("New File"));
}

void TestMainWindowLanguage::menuBarRetranslatesTheCommandsOutsideEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("german") << int(GERMAN) << QStringLiteral("Neue Datei");
    // English texts are the source texts already, so the bar leaves them.
    QTest::newRow("english") << int(ENGLISH) << QStringLiteral("New File");
}

void TestMainWindowLanguage::menuBarRetranslatesTheCommandsOutsideEnglish()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    const auto window = makeWindow();
    window->setLanguage(LanguageType(language));
    ContextTranslator translator("Commands");
    translator.texts = { { QStringLiteral("New File"), QStringLiteral("Neue Datei") } };
    // The language-change events this posts wait in the queue, so only the bar retranslates.
    QCoreApplication::installTranslator(&translator);
    window->buildMenuBar();
    // The label is copied here and compared last. A failing QCOMPARE leaves the function at once,
    // which would otherwise skip the removal of the translator and the return to English.
    const QString text = window->commandTable.action(QStringLiteral("New File"))->text();
    QCoreApplication::removeTranslator(&translator);
    window->setLanguage(ENGLISH);
    QCOMPARE(text, shown);
}

namespace {

// Walks the menu tree depth first, each menu ahead of its submenus. A plain action has no menu and
// passes null, which ends that branch.
void collectMenus(QMenu *menu, QList<QMenu *> &into)
{
    if (!menu)
        return;
    into.append(menu);
    for (QAction *action : menu->actions())
        collectMenus(action->menu(), into);
}

} // namespace

void TestMainWindowLanguage::catalogueRetitlesEveryMenuAndToolTip()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setLanguage(ENGLISH);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/test/zbrx_test.qm")));
    QCoreApplication::installTranslator(&catalogue);
    // The same language again: nothing is announced, yet the window retranslates.
    QSignalSpy changed(&window, &MainWindow::languageChangedSignal);
    window.setLanguage(ENGLISH);
    QCOMPARE(changed.count(), 0);
    // Source titles that the catalogue is expected to cover. Menus with any other title are
    // skipped, so an additional menu does not fail the test.
    const QStringList named
        = { "&File", "Open &Recent File", "Reload", "Save Options", "File Location Information",
            "&Edit", "&Data", "&Move", "&Insert", "&Delete", "Du&plicate", "&Sort", "&Filter",
            "&Hide/Show", "&Transpose", "&Case", "&Numbers", "Date and Time", "Mu&lti-cell",
            "Strin&g Manipulation", "&Selection", "Fi&nd", "&View", "&Table Size", "&Grid Size",
            "&Headers", "&Tools", "&Go To", "&Preferences", "Contact &Us", "&Help" };
    QList<QMenu *> menus;
    for (QAction *action : window.windowMenuBar()->actions())
        collectMenus(action->menu(), menus);
    QStringList seen;
    for (QMenu *menu : std::as_const(menus)) {
        // The visible text is translated by now, so the menu is identified by the source text kept
        // as a property on its action.
        const QString source
            = menu->menuAction()->property(CommandActionProperty::originalText).toString();
        if (!named.contains(source))
            continue;
        seen << source;
        // The test catalogue puts a prefix before each source title: "&File" must read "T:&File".
        QCOMPARE(menu->menuAction()->text(), QStringLiteral("T:") + source);
    }
    // The loop above passes for a menu that was never found, so the top-level titles are required
    // by name.
    for (const char *top : { "&File", "&Edit", "&View", "&Tools", "&Help" })
        QVERIFY2(seen.contains(QLatin1String(top)), top);
    // The prefix stops at the bracket, which leaves the shortcut inside it out of the comparison.
    QVERIFY(window.leftBarButton->toolTip().startsWith(QLatin1String("Seitenleiste an oder aus (")));
    QCoreApplication::removeTranslator(&catalogue);
    window.setLanguage(ENGLISH);
    // The same menu pointers are read again, so this also relies on the window retitling its menus
    // in place rather than building new ones.
    for (QMenu *menu : std::as_const(menus)) {
        const QString source
            = menu->menuAction()->property(CommandActionProperty::originalText).toString();
        if (named.contains(source))
            QCOMPARE(menu->menuAction()->text(), source);
    }
    QVERIFY(window.leftBarButton->toolTip().startsWith(QLatin1String("Open or Close the Sidebar (")));
}

QTEST_MAIN(TestMainWindowLanguage)
#include "tst_mainwindow_language.moc"
