/*
 * Checks the lookup of language entries, then how a window takes over shortcuts from commands
 * handed to it. The first test is a pure table lookup; the second builds a small window and
 * compares its own command and action with what was passed in. Both run under a preference root
 * renewed for each data row.
 */
#include "core/languagetable.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/twocommandwindow.h"

#include <QAction>
#include <QtTest>

#include <memory>
#include <optional>

// The language table, and the shortcuts the application hands a window.
class TestMainWindowLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void languageEntries_data();
    void languageEntries();
    void shortcutsReachTheWindowsActions_data();
    void shortcutsReachTheWindowsActions();

private:
    std::optional<PreferenceRoot> root;
};

void TestMainWindowLanguage::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowLanguage::cleanup()
{
    root.reset();
}

void TestMainWindowLanguage::languageEntries_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    // The two columns differ here because a QLocale name carries the territory, while the
    // translation code needs none.
    QTest::newRow("english") << int(ENGLISH) << "en"
                             << "en_US";
    QTest::newRow("brazilian portuguese") << int(BRAZILIAN_PORTUGUESE) << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("traditional chinese") << int(TRADITIONAL_CHINESE) << "zh_TW"
                                         << "zh_TW";
    QTest::newRow("the stand-in has none") << int(CURRENT_LANGUAGE) << ""
                                           << "";
}

void TestMainWindowLanguage::languageEntries()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QString, locale);
    const LanguageEntry *entry = findLanguageEntry(LanguageType(language));
    // A row with an empty code expects no entry at all, so the lookup must return null exactly
    // then.
    QCOMPARE(entry != nullptr, !code.isEmpty());
    if (!entry)
        return;
    // Both code fields must agree with the row.
    QCOMPARE(entry->translationCode, code);
    QCOMPARE(entry->qtTranslationCode, code);
    QCOMPARE(entry->locale.name(), locale);
}

void TestMainWindowLanguage::shortcutsReachTheWindowsActions_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("userFlag");
    QTest::newRow("one command with the user's flag") << true << true;
    QTest::newRow("every command, flags kept") << false << false;
}

// Hands over the same two commands either one by one or as a list; the paths differ in what
// happens to the user flag.
void TestMainWindowLanguage::shortcutsReachTheWindowsActions()
{
    QFETCH(bool, single);
    QFETCH(bool, userFlag);
    const auto window = makeTwoCommandWindow();
    // The bar separates alternatives, so this text must become two key sequences on the action, in
    // this order.
    Command changed = namedCommand(QStringLiteral("New File"), QStringLiteral("ctrl+alt+n|f9"));
    changed.userShortcutSet = true;
    const Command unknown = namedCommand(QStringLiteral("No Such Command"), QStringLiteral("f5"));
    if (single) {
        window->setCommandShortcut(changed);
        window->setCommandShortcut(unknown);
    } else {
        window->applyCommandShortcuts({ changed, unknown });
    }
    const Command *own = window->commandTable.find(QStringLiteral("New File"));
    QVERIFY(own && own->action);
    QCOMPARE(own->shortcut, QStringLiteral("ctrl+alt+n|f9"));
    // The passed command has the flag set in both rows. The single call copies it, the list call
    // leaves the window's own value, false.
    QCOMPARE(own->userShortcutSet, userFlag);
    QCOMPARE(own->action->shortcuts(),
             (QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Alt+N")),
                                    QKeySequence(QStringLiteral("F9")) }));
    // A name the window doesn't know is ignored, not added.
    QVERIFY(!window->commandTable.find(QStringLiteral("No Such Command")));
}

QTEST_MAIN(TestMainWindowLanguage)
#include "tst_mainwindow_language.moc"
