/*
 * Feeds describePreference() a name, source, stable id and scope, and checks the owner label and
 * search terms it derives from them. The two search tests then run on such descriptions:
 * preferenceMatchesSearch() looks at the name as well as the owner, preferenceOwnerMatchesSearch()
 * at the owner alone. They also differ in how they treat several words and a blank search, and the
 * data rows pin this down. Only strings are involved, and no state is shared between the tests.
 */
#include "preferences/preferencedisplay.h"

#include <QtTest>

// Owner labels and search terms of preference rows, and the two search tests.
class TestPreferenceDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describe_data();
    void describe();
    void termsDifferingInCaseAreKeptOnce();
    void matches_data();
    void matches();
    void ownerMatches_data();
    void ownerMatches();
};

// The order of the terms is part of the check: the label first, then the plug-in's display name
// with and without "plugin", its id and the full source. A term that repeats an earlier one is
// missing.
void TestPreferenceDisplay::describe_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("terms");

    const QStringList script { "Script", "Scripts plugin", "Scripts", "plugin.scripts" };
    // The id "scripts" is left out: it equals the display name ignoring case.
    QTest::newRow("script of the scripts plug-in") << "plugin.scripts"
                                                   << "script.clean"
                                                   << ""
                                                   << "Script" << script;
    QTest::newRow("stable id in capitals") << "plugin.scripts"
                                           << "Script.Clean"
                                           << ""
                                           << "Script" << script;
    // The stable id does not start with "script.", so the label falls back to the plug-in's own
    // and "Script" is missing from the terms.
    QTest::newRow("other command of the scripts plug-in")
        << "plugin.scripts"
        << "other"
        << ""
        << "Scripts plugin" << QStringList { "Scripts plugin", "Scripts", "plugin.scripts" };
    // The source is trimmed and lowered first: " Plugin.Formulas " ends up as the term
    // "plugin.formulas".
    QTest::newRow("formula") << " Plugin.Formulas "
                             << "formula.total"
                             << ""
                             << "Formula"
                             << QStringList { "Formula", "Formulas plugin", "Formulas",
                                              "plugin.formulas" };
    // "terminal_commands" stays as a term of its own, since its underscore sets it apart from
    // "Terminal Commands".
    QTest::newRow("terminal command")
        << "plugin.terminal_commands"
        << "terminal_command.ls"
        << "main_window"
        << "Terminal Command"
        << QStringList { "Terminal Command", "Terminal Commands plugin", "Terminal Commands",
                         "terminal_commands", "plugin.terminal_commands" };
    // Underscore and dash both become blanks and each word gets a capital, so "csv_tools-pro"
    // reads "Csv Tools Pro". The editor scope adds no "Text editor", because the plug-in takes
    // precedence.
    QTest::newRow("plug-in in an editor host keeps the plug-in's label")
        << "plugin.csv_tools-pro"
        << "x"
        << "abstract_text_editor_widget"
        << "Csv Tools Pro plugin"
        << QStringList { "Csv Tools Pro plugin", "Csv Tools Pro", "csv_tools-pro",
                         "plugin.csv_tools-pro" };
    QTest::newRow("core in the main window") << "core"
                                             << "X"
                                             << "main_window"
                                             << "" << QStringList();
    // The scope is compared trimmed and without regard to case; otherwise this row would be taken
    // for something other than the main window.
    QTest::newRow("core main window in capitals and blanks") << "core"
                                                             << "X"
                                                             << "  Main_Window "
                                                             << "" << QStringList();
    QTest::newRow("core without scope") << "core"
                                        << "X"
                                        << ""
                                        << "" << QStringList();
    // A core command gets an owner only through an editor scope. In the main window or without a
    // scope, label and terms stay empty.
    QTest::newRow("core in an editor") << "core"
                                       << "X"
                                       << "sql_query_editor_widget"
                                       << "Text editor" << QStringList { "Text editor" };
}

void TestPreferenceDisplay::describe()
{
    QFETCH(QString, source);
    QFETCH(QString, stableId);
    QFETCH(QString, scope);
    QFETCH(QString, label);
    QFETCH(QStringList, terms);
    const PreferenceDisplayInfo info
        = describePreference(QStringLiteral(" Name "), source, stableId, scope);
    // The name is passed through with its blanks, unlike source and scope.
    QCOMPARE(info.name, QStringLiteral(" Name "));
    QCOMPARE(info.ownerLabel, label);
    QCOMPARE(info.searchTerms, terms);
}

void TestPreferenceDisplay::termsDifferingInCaseAreKeptOnce()
{
    QStringList terms;
    appendUniqueTerm(terms, QStringLiteral(" Ctrl "));
    appendUniqueTerm(terms, QStringLiteral("CTRL"));
    appendUniqueTerm(terms, QStringLiteral("   "));
    appendUniqueTerm(terms, QStringLiteral("shift"));
    // The first spelling wins, trimmed: " Ctrl " is stored as "Ctrl", "CTRL" is then a duplicate,
    // and the blank term is dropped.
    QCOMPARE(terms, QStringList({ "Ctrl", "shift" }));
}

void TestPreferenceDisplay::matches_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("expected");
    // A blank search filters nothing, so the row matches.
    QTest::newRow("spaces only") << "   "
                                 << "main_window" << true;
    // The words may be found in different places: "side" in the name "Show Side Bar", "text" in
    // the label "Text editor".
    QTest::newRow("editor row, side text") << "side text"
                                           << "abstract_text_editor_widget" << true;
    // The main window gives no owner label, so "text" finds nothing and the whole search fails.
    QTest::newRow("window row, side text") << "side text"
                                           << "main_window" << false;
    // Neither the order of the words nor the double blank between them matters.
    QTest::newRow("window row, words of the name") << "bar  show"
                                                   << "main_window" << true;
    // Each word has to match; "show" alone is not enough.
    QTest::newRow("window row, a word matching nothing") << "show zzz"
                                                         << "main_window" << false;
}

void TestPreferenceDisplay::matches()
{
    QFETCH(QString, search);
    QFETCH(QString, scope);
    QFETCH(bool, expected);
    const PreferenceDisplayInfo info
        = describePreference(QStringLiteral("Show Side Bar"), QStringLiteral("core"),
                             QStringLiteral("ShowSideBarCommand"), scope);
    QCOMPARE(preferenceMatchesSearch(search, info), expected);
}

void TestPreferenceDisplay::ownerMatches_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("expected");
    QTest::newRow("editor label") << "editor"
                                  << "core"
                                  << "sql_filter_editor_widget" << true;
    // One matching word is enough here, whereas preferenceMatchesSearch() wants them all.
    QTest::newRow("one word of several") << "zzz edit"
                                         << "core"
                                         << "sql_filter_editor_widget" << true;
    // Part of a term is enough: "plugin.scr" is found in "plugin.scripts".
    QTest::newRow("plug-in source") << "plugin.scr"
                                    << "plugin.scripts"
                                    << "" << true;
    QTest::newRow("no word matches") << "zzz"
                                     << "plugin.scripts"
                                     << "" << false;
    // A blank search names no owner and gives false, the opposite of preferenceMatchesSearch().
    QTest::newRow("blank search") << "  "
                                  << "plugin.scripts"
                                  << "" << false;
    // The name does contain the word, but it is not an owner term, and this row has none.
    QTest::newRow("no label, matching name") << "name"
                                             << "core"
                                             << "main_window" << false;
    QTest::newRow("no label, blank search") << ""
                                            << "core"
                                            << "" << false;
}

void TestPreferenceDisplay::ownerMatches()
{
    QFETCH(QString, search);
    QFETCH(QString, source);
    QFETCH(QString, scope);
    QFETCH(bool, expected);
    // With the source "plugin.scripts" this stable id yields the label "Script"; with "core" it
    // plays no part and the scope decides.
    const PreferenceDisplayInfo info
        = describePreference(QStringLiteral("Name"), source, QStringLiteral("script.x"), scope);
    QCOMPARE(preferenceOwnerMatchesSearch(search, info), expected);
}

// No application object is created, as nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestPreferenceDisplay)

#include "tst_preferencedisplay.moc"
