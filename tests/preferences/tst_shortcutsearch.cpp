/*
 * Checks the text functions behind the search directly, without a page or a widget. The tests go
 * from the pieces to the whole: terms made from one key or one shortcut, keys typed without
 * separators, commands matched against a search, and the title characters to mark. Term lists are
 * compared with their order and without repeats, so adding the same terms in another order fails
 * here too.
 */
#include "commands/command.h"
#include "preferences/shortcutsearch.h"

#include <QtTest>

// How the shortcuts page's search reads shortcuts: search terms, key aliases, keys run
// together, and which commands and title characters a search finds.
class TestShortcutSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keySearchTerms_data();
    void keySearchTerms();
    void searchTermKeepsCaseAndAddsCompactForm();
    void shortcutTerms_data();
    void shortcutTerms();
    void runTogether_data();
    void runTogether();
    void commandMatches_data();
    void commandMatches();
    void highlightTerms();
    void namePositions_data();
    void namePositions();
    void wordsAndPhrases();
};

namespace {

// With the default scope a command is not found by the words "text editor"; rows about editor or
// plug-in words pass their own scope or source. The name doubles as the stable id.
Command command(const QString &name, const QString &shortcut,
                const QString &scope = QStringLiteral("main_window"),
                const QString &source = QStringLiteral("core"))
{
    Command command;
    command.name = name;
    command.stableId = name;
    command.shortcut = shortcut;
    command.scope = scope;
    command.source = source;
    return command;
}

} // namespace

// The typed key comes first, in lower case and without inner blanks, and its other names follow.
// "Page Down" gives pagedown, then pgdn, then the two-word form. Tokens made of separators or
// blanks add nothing, and a key without aliases gives just itself.
void TestShortcutSearch::keySearchTerms_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plus only") << "+" << QStringList();
    QTest::newRow("blanks") << "   " << QStringList();
    QTest::newRow("control") << "Control" << QStringList { "control", "ctrl" };
    QTest::newRow("page down in two words")
        << "Page Down" << QStringList { "pagedown", "pgdn", "page down" };
    QTest::newRow("page up") << "pgup" << QStringList { "pgup", "pageup", "page up" };
    QTest::newRow("option") << "opt" << QStringList { "opt", "alt", "option" };
    QTest::newRow("escape") << "ESCAPE" << QStringList { "escape", "esc" };
    QTest::newRow("no alias for pgdown") << "pgdown" << QStringList { "pgdown" };
    QTest::newRow("no alias for shift") << "shift" << QStringList { "shift" };
}

void TestShortcutSearch::keySearchTerms()
{
    QFETCH(QString, token);
    QFETCH(QStringList, expected);
    QStringList terms;
    addShortcutKeySearchTerms(terms, token);
    QCOMPARE(terms, expected);
}

void TestShortcutSearch::searchTermKeepsCaseAndAddsCompactForm()
{
    QStringList terms { QStringLiteral("ctrl+s") };
    // The trimmed "CTRL+S" equals the listed "ctrl+s" apart from case, so it is not added again.
    // Its compact form "CTRLS" is new and goes in with its case kept.
    addShortcutSearchTerm(terms, QStringLiteral(" CTRL+S "));
    QCOMPARE(terms, QStringList({ "ctrl+s", "CTRLS" }));
    // The plus sign is added as a term, but its compact form is empty and is left out.
    addShortcutSearchTerm(terms, QStringLiteral(" + "));
    QCOMPARE(terms, QStringList({ "ctrl+s", "CTRLS", "+" }));
}

// Terms run from the whole to the parts: the full text, each alternative, each stroke, each key,
// with a compact form after any text that has separators. The second stroke ctrl+c adds no ctrl or
// control, since the first stroke did so already.
void TestShortcutSearch::shortcutTerms_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one chord") << "ctrl+shift+f"
                               << QStringList { "ctrl+shift+f", "ctrlshiftf", "ctrl",
                                                "control",      "shift",      "f" };
    QTest::newRow("alternatives and strokes") << "ctrl+k,ctrl+c|f2"
                                              << QStringList { "ctrl+k,ctrl+c|f2",
                                                               "ctrlkctrlcf2",
                                                               "ctrl+k,ctrl+c",
                                                               "ctrlkctrlc",
                                                               "ctrl+k",
                                                               "ctrlk",
                                                               "ctrl",
                                                               "control",
                                                               "k",
                                                               "ctrl+c",
                                                               "ctrlc",
                                                               "c",
                                                               "f2" };
    // "(none)" means no shortcut and must not become a searchable word.
    QTest::newRow("none") << "(none)" << QStringList();
    QTest::newRow("empty") << "  " << QStringList();
}

void TestShortcutSearch::shortcutTerms()
{
    QFETCH(QString, shortcut);
    QFETCH(QStringList, expected);
    QStringList terms;
    shortcutSearchTerms(terms, shortcut);
    QCOMPARE(terms, expected);
}

// Splits a word such as ctrlshiftf into modifiers and a final key. Modifiers come out under one
// name, so control gives ctrl and option gives alt, and a repeated one is listed once: ctrlkctrlc
// gives ctrl, k, c.
void TestShortcutSearch::runTogether_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ctrlshiftf") << "ctrlshiftf" << QStringList { "ctrl", "shift", "f" };
    QTest::newRow("controlk") << "controlk" << QStringList { "ctrl", "k" };
    QTest::newRow("ctrlkctrlc") << "ctrlkctrlc" << QStringList { "ctrl", "k", "c" };
    QTest::newRow("altf4") << "altf4" << QStringList { "alt", "f4" };
    QTest::newRow("winr") << "winr" << QStringList { "win", "r" };
    QTest::newRow("optionk") << "OptionK" << QStringList { "alt", "k" };
    QTest::newRow("with separators") << "Ctrl + Shift + F" << QStringList { "ctrl", "shift", "f" };
    // A single key, or a modifier on its own, has nothing run together, so the result is empty;
    // two modifiers without a key do count.
    QTest::newRow("f5") << "f5" << QStringList();
    QTest::newRow("alt") << "alt" << QStringList();
    QTest::newRow("shiftctrl") << "shiftctrl" << QStringList { "shift", "ctrl" };
    QTest::newRow("empty") << " + " << QStringList();
}

void TestShortcutSearch::runTogether()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(runTogetherKeyWords(text), expected);
}

void TestShortcutSearch::commandMatches_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("expected");

    const Command find = command(QStringLiteral("Find in Files"), QStringLiteral("ctrl+shift+f"));
    // Each search doubles as the name of its data row. "find control" takes one word from the
    // title and one from the shortcut, so the words of a search may match in different places.
    for (const char *search : { "ctrl shift f", "ctrlshiftf", "Ctrl+Shift+F", "control shift f",
                                "shift f", "find control", "files ctrlshiftf" })
        QTest::newRow(search) << find << search << true;
    // Two of the three words match, which is not enough: the g is found nowhere.
    QTest::newRow("another key") << find << "ctrl shift g" << false;
    QTest::newRow("empty search") << find << "" << true;
    // A search without any real word matches, even for a command that has no shortcut.
    QTest::newRow("separators only") << find << "+ , |" << true;
    QTest::newRow("separators only, no shortcut")
        << command(QStringLiteral("Open"), QStringLiteral("(none)")) << " + , | " << true;
    QTest::newRow("key words, no shortcut")
        << command(QStringLiteral("Open"), QStringLiteral("(none)")) << "ctrl" << false;
    // A key word is looked for in the title as well, so "control" finds this command although it
    // has no shortcut.
    QTest::newRow("key words, found by the title")
        << command(QStringLiteral("Control Panel"), QString()) << "control" << true;
    // The words "text editor" come from the scope, and the next row shows that the same title in
    // the main window does not match them.
    QTest::newRow("text editor command")
        << command(QStringLiteral("Duplicate Line"), QStringLiteral("ctrl+d"),
                   QStringLiteral("abstract_text_editor_widget"))
        << "text editor duplicate" << true;
    QTest::newRow("main window command is no text editor's")
        << command(QStringLiteral("Duplicate Line"), QStringLiteral("ctrl+d"))
        << "text editor duplicate" << false;
    // The source plugin.csv_tools can be searched as "csv tools", with a blank for the underscore.
    QTest::newRow("plug-in label")
        << command(QStringLiteral("Run"), QStringLiteral("f5"), QStringLiteral("main_window"),
                   QStringLiteral("plugin.csv_tools"))
        << "csv tools run" << true;
    QTest::newRow("chord run together")
        << command(QStringLiteral("Comment"), QStringLiteral("ctrl+k,ctrl+c")) << "ctrlkctrlc"
        << true;
}

void TestShortcutSearch::commandMatches()
{
    QFETCH(Command, command);
    QFETCH(QString, search);
    QFETCH(bool, expected);
    QCOMPARE(commandMatchesSearch(command, search), expected);
}

void TestShortcutSearch::highlightTerms()
{
    // A run-together word is followed by its parts. For Ctrl+K the compact form and k are added,
    // but not ctrl, which ctrlshiftf has already given; the last word adds nothing for the same
    // reason.
    QCOMPARE(searchHighlightTerms(QStringLiteral(" ctrlshiftf  Ctrl+K ctrl ")),
             QStringList({ "ctrlshiftf", "ctrl", "shift", "f", "Ctrl+K", "CtrlK", "k" }));
    QCOMPARE(searchHighlightTerms(QStringLiteral("   ")), QStringList());
}

void TestShortcutSearch::namePositions_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("expected");
    // The f marks its first place in "Find in Files", position 0, which "find" has marked already.
    // The F at 8 stays unmarked, and 0 is listed once.
    QTest::newRow("two words on one character") << "find f" << QList<int> { 0, 1, 2, 3 };
    // "Files" starts at position 8 of the title. The word ctrl does not occur there and leaves the
    // marks of the other word alone.
    QTest::newRow("word matching only the shortcut adds nothing")
        << "files ctrl" << QList<int> { 8, 9, 10, 11, 12 };
    QTest::newRow("no word matches") << "zzz" << QList<int>();
}

void TestShortcutSearch::namePositions()
{
    QFETCH(QString, search);
    QFETCH(QList<int>, expected);
    QCOMPARE(matchedNamePositions(QStringLiteral("Find in Files"), search), expected);
}

void TestShortcutSearch::wordsAndPhrases()
{
    // The text is split at blanks and words made of separators alone are dropped, but a separator
    // attached to a word stays, as in "k|".
    QCOMPARE(searchWords(QStringLiteral("  ctrl + , k| ")), QStringList({ "ctrl", "k|" }));
    // The compact form drops blanks, tabs, plus signs, commas and bars, and keeps the case.
    QCOMPARE(compactShortcutText(QStringLiteral(" Ctrl + K,\tC | x ")), QStringLiteral("CtrlKCx"));
    PreferenceDisplayInfo info;
    info.name = QStringLiteral(" Run ");
    info.searchTerms = QStringList { QStringLiteral("f5"), QStringLiteral(" ") };
    // The name is trimmed and the blank search term skipped, so no stray blanks end up in the
    // joined text.
    QCOMPARE(infoText(info), QStringLiteral("Run f5"));
    QVERIFY(phraseMatches(QStringLiteral("run f5"), QStringLiteral("Run f5")));
    // Neither text contains the other as written; they meet in their compact forms.
    QVERIFY(phraseMatches(QStringLiteral("ctrl+k ctrl+c"), QStringLiteral("ctrlkctrlc")));
    // A phrase that is blank or empty once compacted matches nothing, unlike the blank word given
    // to shortcutMatchesWord() below, which matches.
    QVERIFY(!phraseMatches(QStringLiteral("  "), QStringLiteral("Run")));
    QVERIFY(!phraseMatches(QStringLiteral("+"), QStringLiteral("Run")));
    // The shortcut says pgdn and the search says pagedown, so the match depends on the key
    // aliases.
    QVERIFY(shortcutMatchesWord(QStringLiteral("ctrl+pgdn"), QStringLiteral("pagedown")));
    QVERIFY(shortcutMatchesWord(QStringLiteral("ctrl+s"), QStringLiteral("  ")));
    QVERIFY(!shortcutMatchesWord(QStringLiteral("(none)"), QStringLiteral("ctrl")));
    QVERIFY(!shortcutMatchesWord(QStringLiteral("ctrl+s"), QStringLiteral("alt")));
}

QTEST_MAIN(TestShortcutSearch)

#include "tst_shortcutsearch.moc"
