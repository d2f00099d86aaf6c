/*
 * Checks how shortcut texts are split and brought to one spelling, how commands are told apart,
 * and which commands are grouped as clashing on a key. Short text rows are turned into a command
 * list, the search runs on it, and the result is flattened into one string for comparison.
 * Conflict results hold indexes, not commands, so they are read against the very list they were
 * found in. Tests that depend on displayed titles install a translator first and remove it before
 * comparing.
 */
#include "commands/command.h"
#include "preferences/shortcutconflicts.h"
#include "support/contexttranslator.h"

#include <QtTest>

// Key texts, command identities and the clashes between commands' shortcuts.
class TestShortcutConflicts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data before the test slot of the same name and calls that
    // test once for each row added there, so the two names must change together.
    void keyTexts_data();
    void keyTexts();
    void canonicalKeyText_data();
    void canonicalKeyText();
    void identityKeys_data();
    void identityKeys();
    void findByIdentity();
    void groups_data();
    void groups();
    void groupsFollowTheTranslatedTitles();
    void displayOrderTies_data();
    void displayOrderTies();
    void withCommand_data();
    void withCommand();
    void standaloneKeys();
};

namespace {

// "name|shortcut|scope|required context", the source "core" unless the name says
// "source:name", the stable id the name.
Command row(const QString &line)
{
    // Missing and empty fields differ: "A|ctrl+s" gets main_window as its scope, while "B|ctrl+s|"
    // has a third field and so an empty scope.
    const QStringList fields = line.split(QLatin1Char('|'));
    Command command;
    QString name = fields.value(0);
    if (name.contains(QLatin1Char(':'))) {
        command.source = name.section(QLatin1Char(':'), 0, 0);
        name = name.section(QLatin1Char(':'), 1);
    }
    command.name = name;
    command.stableId = name;
    command.shortcut = fields.value(1);
    command.scope = fields.value(2, QStringLiteral("main_window"));
    // Base 0 lets toInt read "0x8" as 8 and "-1" as -1. With fewer than four fields the context is
    // -1; a fourth field that is no number gives 0, which the group tests treat differently.
    command.requiredContext = fields.size() > 3 ? fields[3].toInt(nullptr, 0) : -1;
    return command;
}

// A row's shortcut may itself hold "|"; ";" stands for it there.
std::vector<Command> rows(const QStringList &lines)
{
    std::vector<Command> commands;
    for (const QString &line : lines) {
        Command command = row(line);
        // Done after row() has split the line, or the alternatives would be taken for fields.
        // "A|ctrl+s;Ctrl+S" thus yields the shortcut "ctrl+s|Ctrl+S". withCommand() calls row()
        // directly and gets no such replacement.
        command.shortcut.replace(QLatin1Char(';'), QLatin1Char('|'));
        commands.push_back(command);
    }
    return commands;
}

// "key:name,name key:name,name", in the order of the groups.
QString describe(const std::vector<Command> &commands, const ShortcutConflicts &conflicts)
{
    // The indexes are used without a range check, so commands must be the list the conflicts were
    // found in.
    QStringList groups;
    QSet<int> members;
    for (const ShortcutConflictGroup &group : conflicts.groups) {
        QStringList names;
        for (int index : group.commandIndexes) {
            names.append(commands[std::size_t(index)].name);
            members.insert(index);
        }
        groups.append(group.shortcut + QLatin1Char(':') + names.join(u','));
    }
    // This text equals no expected value, so a wrong set fails the caller's comparison with the
    // reason in its output.
    if (members != conflicts.conflictingCommands)
        return QStringLiteral("conflicting commands are not the members");
    return groups.join(u' ');
}

} // namespace

void TestShortcutConflicts::keyTexts_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QStringList>("expected");
    // Parts are trimmed and lower-cased before repeats are dropped: "Ctrl+S " and " ctrl+s" become
    // one entry, "(None)" and the empty part vanish, and "F2" follows as "f2".
    QTest::newRow("repeats, none and empty parts")
        << "Ctrl+S | ctrl+s|(None)||F2" << QStringList { "ctrl+s", "f2" };
    QTest::newRow("none") << "(none)" << QStringList();
    QTest::newRow("separators and blanks") << " | |  " << QStringList();
    QTest::newRow("no reordering")
        << "shift+ctrl+s|ctrl+shift+s" << QStringList { "shift+ctrl+s", "ctrl+shift+s" };
}

void TestShortcutConflicts::keyTexts()
{
    QFETCH(QString, shortcut);
    QFETCH(QStringList, expected);
    QCOMPARE(shortcutKeyTexts(shortcut), expected);
}

void TestShortcutConflicts::canonicalKeyText_data()
{
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("modifiers in Qt's order") << "shift+ctrl+s"
                                             << "ctrl+shift+s";
    QTest::newRow("enter is return") << "ctrl+enter"
                                     << "ctrl+return";
    QTest::newRow("recorded chords") << "Ctrl+K, Ctrl+C"
                                     << "ctrl+k, ctrl+c";
    QTest::newRow("stored chords") << "ctrl+k,ctrl+c"
                                   << "ctrl+k, ctrl+c";
    QTest::newRow("stored page down") << "alt+pgdn"
                                      << "alt+pgdown";
    // Here the comma is the key itself and must not be read as the break between two strokes.
    QTest::newRow("comma key") << "ctrl+,"
                               << "ctrl+,";
    QTest::newRow("modifiers only stay as they are") << "ctrl+shift"
                                                     << "ctrl+shift";
    QTest::newRow("no key stays as it is") << "ctrl+nokey"
                                           << "ctrl+nokey";
}

void TestShortcutConflicts::canonicalKeyText()
{
    QFETCH(QString, keyText);
    QFETCH(QString, expected);
    QCOMPARE(canonicalShortcutKeyText(keyText), expected);
}

void TestShortcutConflicts::identityKeys_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stableKey");
    QTest::addColumn<QString>("identityKey");
    QTest::newRow("core command") << "Core"
                                  << "NewFileCommand"
                                  << "New File"
                                  << "core|newfilecommand"
                                  << "core|newfilecommand";
    // Without a stable id the stable key is empty, and the identity key falls back to the name.
    QTest::newRow("plug-in command without stable id") << "plugin.a"
                                                       << ""
                                                       << "Sort Rows"
                                                       << ""
                                                       << "plugin.a|sort rows";
    QTest::newRow("blank stable id") << " Plugin.A "
                                     << "  "
                                     << " Sort Rows "
                                     << ""
                                     << "plugin.a|sort rows";
    QTest::newRow("empty source is core") << " "
                                          << " Id "
                                          << "Name"
                                          << "core|id"
                                          << "core|id";
}

void TestShortcutConflicts::identityKeys()
{
    QFETCH(QString, source);
    QFETCH(QString, stableId);
    QFETCH(QString, name);
    QFETCH(QString, stableKey);
    QFETCH(QString, identityKey);
    QCOMPARE(commandStableKey(source, stableId), stableKey);
    QCOMPARE(commandIdentityKey(source, stableId, name), identityKey);
    Command command;
    command.source = source;
    command.stableId = stableId;
    command.name = name;
    QCOMPARE(commandIdentityKey(command), identityKey);
    // The registry's own key is another thing.
    QVERIFY(command.key() != identityKey);
}

void TestShortcutConflicts::findByIdentity()
{
    std::vector<Command> commands = rows({ "plugin.a:Sort Rows", "plugin.b:Sort Rows" });
    // rows() copies the name into the stable id. Clearing it makes the lookup rest on source and
    // name, and as the names are equal, only the source can pick index 1.
    commands[0].stableId.clear();
    commands[1].stableId.clear();
    Command wanted = row(QStringLiteral("Plugin.B:SORT ROWS"));
    wanted.stableId.clear();
    QCOMPARE(findCommandByIdentity(commands, wanted), 1);
    wanted.source = QStringLiteral("plugin.c");
    QCOMPARE(findCommandByIdentity(commands, wanted), -1);
    QCOMPARE(findCommandByIdentity({}, wanted), -1);
}

void TestShortcutConflicts::groups_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same key and host") << QStringList { "B|ctrl+s", "A|Ctrl+S" } << "ctrl+s:A,B";
    QTest::newRow("window and editor hosts")
        << QStringList { "A|ctrl+s|main_window", "B|ctrl+s|abstract_text_editor_widget" } << "";
    // Both "MainWindow" and an empty scope stand for the main window as host.
    QTest::newRow("window host spelt two ways")
        << QStringList { "A|ctrl+s|MainWindow", "B|ctrl+s|" } << "ctrl+s:A,B";
    QTest::newRow("contexts sharing only the table bit")
        << QStringList { "A|ctrl+s|main_window|0x8", "B|ctrl+s|main_window|0x2" } << "";
    QTest::newRow("always enabled against a context")
        << QStringList { "A|ctrl+s|main_window|-1", "B|ctrl+s|main_window|0x2" } << "ctrl+s:A,B";
    // 0 and -1 are not alike: -1 clashes with the 0x2 context above, but not with 0.
    QTest::newRow("no required context conflicts with none")
        << QStringList { "A|ctrl+s|main_window|0", "B|ctrl+s|main_window|-1" } << "";
    // A and C do not clash with each other, but each clashes with B, whose context is -1. A group
    // is therefore a connected set, not one in which every pair clashes.
    QTest::newRow("A-B and B-C make one group")
        << QStringList { "A|f9|main_window|0x8", "B|f9|main_window|-1", "C|f9|main_window|0x2" }
        << "f9:A,B,C";
    QTest::newRow("three commands of which no pair conflicts")
        << QStringList { "A|f9|main_window", "B|f9|abstract_text_editor_widget",
                         "C|f9|sql_query_editor_widget" }
        << "";
    QTest::newRow("a key listed twice is one member")
        << QStringList { "A|ctrl+s;Ctrl+S", "B|ctrl+s" } << "ctrl+s:A,B";
    QTest::newRow("no shortcut takes part in nothing")
        << QStringList { "A|(none)", "B|", "C|   ", "D|(NONE)" } << "";
    QTest::newRow("modifiers in another order")
        << QStringList { "A|shift+ctrl+s", "B|ctrl+shift+s" } << "ctrl+shift+s:A,B";
    QTest::newRow("enter and return")
        << QStringList { "A|ctrl+enter", "B|ctrl+return" } << "ctrl+return:A,B";
    QTest::newRow("recorded and stored chords")
        << QStringList { "A|Ctrl+K, Ctrl+C", "B|ctrl+k,ctrl+c" } << "ctrl+k, ctrl+c:A,B";
    // The two texts become equal once canonical, but the differing hosts must still keep the
    // commands apart.
    QTest::newRow("modifiers in another order, two hosts")
        << QStringList { "A|shift+ctrl+s|main_window", "B|ctrl+shift+s|sql_filter_editor_widget" }
        << "";
    QTest::newRow("enter and return, two hosts")
        << QStringList { "A|ctrl+enter|main_window", "B|ctrl+return|sql_filter_editor_widget" }
        << "";
    QTest::newRow("recorded and stored chords, two hosts")
        << QStringList { "A|Ctrl+K, Ctrl+C|main_window",
                         "B|ctrl+k,ctrl+c|abstract_text_editor_widget" }
        << "";
    // Chords are compared whole: ctrl+k is only the first stroke of B's keys and so is no clash.
    QTest::newRow("first stroke of a chord") << QStringList { "A|ctrl+k", "B|ctrl+k,ctrl+c" } << "";
    QTest::newRow("two alternatives naming the same keys")
        << QStringList { "A|ctrl+enter;ctrl+return", "B|ctrl+return" } << "ctrl+return:A,B";
    // Groups are ordered by their first member's title, then by key. Aardvark puts f3 first; the
    // other two both start with Alpha, so ctrl+a precedes ctrl+b, although ctrl+b comes first in
    // the list.
    QTest::newRow("a command in two groups, adjacent by key text")
        << QStringList { "Zed|ctrl+b", "Alpha|ctrl+b;ctrl+a", "Beta|ctrl+a", "Aardvark|f3",
                         "Mid|f3" }
        << "f3:Aardvark,Mid ctrl+a:Alpha,Beta ctrl+b:Alpha,Zed";
}

void TestShortcutConflicts::groups()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, expected);
    const std::vector<Command> list = rows(commands);
    QCOMPARE(describe(list, findShortcutConflicts(list)), expected);
}

void TestShortcutConflicts::groupsFollowTheTranslatedTitles()
{
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Zed"), QStringLiteral("Aaa"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Zed is shown as "Aaa", so it leads its group, and that group comes before Alpha's. By the
    // English names the result would be "f3:Alpha,Mid ctrl+a:Beta,Zed".
    const std::vector<Command> list = rows({ "Beta|ctrl+a", "Zed|ctrl+a", "Alpha|f3", "Mid|f3" });
    // The search must run while the translator is installed, since the order depends on translated
    // titles. The comparison waits until after the removal because a failing QCOMPARE leaves the
    // function at once.
    const QString found = describe(list, findShortcutConflicts(list));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(found, QStringLiteral("ctrl+a:Zed,Beta f3:Alpha,Mid"));
}

void TestShortcutConflicts::displayOrderTies_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("same title, English name decides") << "Alpha"
                                                      << "Beta";
    QTest::newRow("same name, source decides") << "core:Name"
                                               << "plugin.a:Name";
    QTest::newRow("same name and source, stable id decides") << "core:Name"
                                                             << "core:Name";
}

void TestShortcutConflicts::displayOrderTies()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Alpha"), QStringLiteral("Same"));
    translator.texts.insert(QStringLiteral("Beta"), QStringLiteral("Same"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    std::vector<Command> list = rows({ first, second });
    // rows() would give the two "core:Name" entries the same stable id, and neither would then
    // come first. Distinct ids give the third data row something to decide by.
    list[0].stableId = QStringLiteral("A");
    list[1].stableId = QStringLiteral("B");
    const bool forward = commandDisplayLess(list, 0, 1);
    const bool backward = commandDisplayLess(list, 1, 0);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(forward);
    QVERIFY(!backward);
}

void TestShortcutConflicts::withCommand_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("previousStableId");
    QTest::addColumn<QStringList>("listAfter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // The list holds plugin.a's "old" and "keep" on ctrl+1 and ctrl+2.
    QTest::newRow("changed stable id drops the former entry")
        << "plugin.a:new|ctrl+1"
        << " OLD " << QStringList { "keep", "new" } << 1 << "";
    QTest::newRow("empty previous stable id removes nothing")
        << "plugin.a:new|ctrl+1"
        << "" << QStringList { "old", "keep", "new" } << 2 << "ctrl+1:new,old";
    // The two ids differ only in letter case, so this is no change of id and nothing is removed.
    QTest::newRow("previous stable id equal to the new one")
        << "plugin.a:new|ctrl+1"
        << "NEW" << QStringList { "old", "keep", "new" } << 2 << "ctrl+1:new,old";
    // The entry is replaced where it stands, so the list keeps its length while "keep" goes from
    // ctrl+2 to ctrl+1.
    QTest::newRow("candidate replaces its own entry")
        << "plugin.a:keep|ctrl+1"
        << "" << QStringList { "old", "keep" } << 1 << "ctrl+1:keep,old";
    // The previous id is looked up under the candidate's source, plugin.b, so plugin.a's "old"
    // stays. The two "keep" entries are separate commands, as their sources differ.
    QTest::newRow("another plug-in's command is appended")
        << "plugin.b:keep|ctrl+2"
        << "old" << QStringList { "old", "keep", "keep" } << 2 << "ctrl+2:keep,keep";
}

void TestShortcutConflicts::withCommand()
{
    QFETCH(QString, candidate);
    QFETCH(QString, previousStableId);
    QFETCH(QStringList, listAfter);
    QFETCH(int, index);
    QFETCH(QString, expected);
    const std::vector<Command> commands = rows({ "plugin.a:old|ctrl+1", "plugin.a:keep|ctrl+2" });
    std::vector<Command> updated;
    int candidateIndex = -1;
    // The conflicts refer to the updated list, whose indexes can differ from those in commands:
    // dropping "old" moves "keep" from 1 to 0.
    const ShortcutConflicts conflicts = findShortcutConflictsWithCommand(
        commands, row(candidate), previousStableId, &updated, &candidateIndex);
    QStringList names;
    for (const Command &command : updated)
        names.append(command.name);
    QCOMPARE(names, listAfter);
    QCOMPARE(candidateIndex, index);
    // The comparisons above return on failure, so index is known to lie inside updated here.
    QCOMPARE(updated[std::size_t(index)].shortcut, row(candidate).shortcut);
    QCOMPARE(describe(updated, conflicts), expected);
    // The out pointers are optional.
    QCOMPARE(describe(updated,
                      findShortcutConflictsWithCommand(commands, row(candidate), previousStableId)),
             expected);
}

void TestShortcutConflicts::standaloneKeys()
{
    const QSet<QString> keys = standaloneShortcutKeys();
    QCOMPARE(keys.size(), 51);
    for (const char *name : { "f1", "f35", "pgdn", "pgup", "esc", "insert", "return", "enter" })
        QVERIFY2(keys.contains(QLatin1String(name)), name);
    // The set holds the stored lower-case spellings: "pgdn" is in it, while the canonical "pgdown"
    // is not, so a canonical text would miss that key.
    for (const char *name : { "f36", "f0", "pgdown", "escape", "a", "F1" })
        QVERIFY2(!keys.contains(QLatin1String(name)), name);
}

// Supplies main() with the application object that installing a translator needs.
QTEST_MAIN(TestShortcutConflicts)

#include "tst_shortcutconflicts.moc"
