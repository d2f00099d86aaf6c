/*
 * Checks the command table built from the definitions, from its first state to its teardown. A
 * table holds 442 rows in sorted order, an index from key to row position, a list that maps
 * declaration order to row position, and 404 members, which are separate records of the commands
 * declared first. Tests that need actions get them with a RecordingCommandWindow, whose call list
 * shows which slot a trigger reached. Counts, positions and ids are written as literals, so
 * adding, removing or renaming a built-in command can shift many expected values here.
 */
#include "commands/commandstableids.h"
#include "commands/commandtable.h"
#include "support/recordingcommandwindow.h"

#include <QPointer>
#include <QSet>
#include <QtTest>

#include <set>
#include <stdexcept>

// The table built from the definitions: its rows, keys, order, ids, copies and teardown.
class TestCommandsTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTableIsSortedKeyedAndIndexed();
    void lookups_data();
    void lookups();
    void absentKeyThrowsAndChangesNothing();
    void keys_data();
    void keys();
    void order_data();
    void order();
    void rowsByPosition();
    void ids_data();
    void ids();
    void stableIdsFollowTheIds();
    void copyKeepsItsOwnShortcuts();
    void membersByStableId_data();
    void membersByStableId();
    void windowActionsSitInMembersAndRows();
    void deletingActionsEmptiesTheTable_data();
    void deletingActionsEmptiesTheTable();
};

namespace {

// Every field apart, by name, so a failure says which one differs.
QStringList differences(const Command &a, const Command &b)
{
    // The list of checks is kept by hand: a field added to Command goes uncompared until it gets a
    // line here.
    QStringList out;
    // The two auto parameters let one lambda take strings, booleans and pointers alike.
    const auto check = [&out](const char *field, auto x, auto y) {
        if (!(x == y))
            out << QString::fromLatin1(field);
    };
    check("name", a.name, b.name);
    check("category", a.category, b.category);
    check("kind", a.kind, b.kind);
    check("inLauncher", a.inLauncher, b.inLauncher);
    check("requiredContext", a.requiredContext, b.requiredContext);
    check("excludedContext", a.excludedContext, b.excludedContext);
    check("shortcut", a.shortcut, b.shortcut);
    check("defaultShortcut", a.defaultShortcut, b.defaultShortcut);
    check("menuText", a.menuText, b.menuText);
    check("settingId", a.settingId, b.settingId);
    // Compares addresses, so a row and its member must hold the same QAction, not two that look
    // alike.
    check("action", a.action.data(), b.action.data());
    check("external", a.external, b.external);
    check("source", a.source, b.source);
    check("stableId", a.stableId, b.stableId);
    check("scope", a.scope, b.scope);
    check("shortcutContext", a.shortcutContext, b.shortcutContext);
    check("translatedName", a.translatedName, b.translatedName);
    check("translatedCategory", a.translatedCategory, b.translatedCategory);
    check("id", a.id, b.id);
    check("userShortcutSet", a.userShortcutSet, b.userShortcutSet);
    return out;
}

// Fills just the three fields that the key and the sort order are tested on; the rest keep their
// defaults.
Command record(const QString &name, const QString &scope, const QString &source)
{
    Command command;
    command.name = name;
    command.scope = scope;
    command.source = source;
    return command;
}

// Throws with the id in the message instead of dereferencing null. The result refers into the
// table, so the table must outlive it.
const Command &rowOfStableId(const CommandTable &table, const QString &stableId)
{
    const Command *found = table.findByStableId(stableId);
    if (!found)
        throw std::logic_error("no row has the stable id " + stableId.toStdString());
    return *found;
}

} // namespace

void TestCommandsTable::newTableIsSortedKeyedAndIndexed()
{
    const CommandTable table;
    QCOMPARE(table.commands.size(), std::size_t(442));
    QCOMPARE(table.builtInCount, 442);
    QCOMPARE(table.keyIndex.size(), 442);
    // Keys in the index are distinct, and each must lead to a row with that very key. With 442
    // entries for 442 rows, no row can be missing from the index, and no two rows can share a key.
    for (auto it = table.keyIndex.cbegin(); it != table.keyIndex.cend(); ++it)
        QCOMPARE(table.commands.at(std::size_t(it.value())).key(), it.key());

    QCOMPARE(table.declarationIndex.size(), std::size_t(442));
    // 442 distinct values with 0 as the lowest and 441 as the highest leave no gap: the list is a
    // permutation of the row positions.
    const std::set<int> positions(table.declarationIndex.begin(), table.declarationIndex.end());
    QCOMPARE(positions.size(), std::size_t(442));
    QCOMPARE(*positions.begin(), 0);
    QCOMPARE(*positions.rbegin(), 441);

    const auto members = table.members();
    QCOMPARE(members.size(), std::size_t(404));
    // Member p and row declarationIndex[p] describe the same command. The members follow
    // declaration order and the rows are sorted, so comparing members[p] with commands[p] would
    // pair different commands.
    for (std::size_t p = 0; p < members.size(); ++p) {
        const Command &member = members[p];
        const Command &row = table.commands[std::size_t(table.declarationIndex[p])];
        const QStringList differ = differences(row, member);
        QVERIFY2(differ.isEmpty(),
                 qPrintable(QStringLiteral("member %1 (%2) differs in %3")
                                .arg(p)
                                .arg(member.stableId, differ.join(u", "))));
    }
    // Strictly increasing: sorted, and no two rows equivalent.
    for (std::size_t i = 1; i < table.commands.size(); ++i) {
        QVERIFY2(commandLessThan(table.commands[i - 1], table.commands[i]),
                 qPrintable(table.commands[i].key()));
        // The reverse must fail as well, or a comparison that is true both ways would pass the
        // line above.
        QVERIFY(!commandLessThan(table.commands[i], table.commands[i - 1]));
    }
}

// A main-window command is keyed by its bare name, an editor command by scope, bar and name.
// Lookup is exact: letter case, blanks and the menu's ampersand all count.
void TestCommandsTable::lookups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("held");
    QTest::newRow("main-window name") << QStringLiteral("New File") << true;
    QTest::newRow("other letter case") << QStringLiteral("new file") << false;
    QTest::newRow("blank in front") << QStringLiteral(" New File") << false;
    QTest::newRow("menu text") << QStringLiteral("&New File") << false;
    QTest::newRow("editor scope and name")
        << QStringLiteral("abstract_text_editor_widget|Undo") << true;
    // Two rows are named Undo. The bare name must reach the main-window one, whose key has no
    // scope in front.
    QTest::newRow("editor name alone is the main row") << QStringLiteral("Undo") << true;
    QTest::newRow("editor name under another editor")
        << QStringLiteral("sql_query_editor_widget|Undo") << false;
}

void TestCommandsTable::lookups()
{
    QFETCH(QString, key);
    QFETCH(bool, held);
    CommandTable table;
    QCOMPARE(table.contains(key), held);
    QCOMPARE(table.find(key) != nullptr, held);
    // Checks the row itself, so that a lookup of "Undo" cannot pass by returning the editor's row.
    if (held)
        QCOMPARE(table.command(key).key(), key);
}

void TestCommandsTable::absentKeyThrowsAndChangesNothing()
{
    CommandTable table;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.command(QStringLiteral("new file")));
    // The const reference selects the const overload, so both versions of command() are tested.
    const CommandTable &constant = table;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, constant.command(QString()));
    // A failed lookup must not insert anything, as operator[] on a non-const Qt container would.
    QCOMPARE(table.commands.size(), std::size_t(442));
    QCOMPARE(table.keyIndex.size(), 442);
    QVERIFY(!table.contains(QStringLiteral("new file")));
}

// The key takes the plug-in source as its prefix if there is one, else an editor's scope, else
// nothing. The scope is trimmed and folded to lower case first, while source and name are used as
// they stand.
void TestCommandsTable::keys_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("plug-in source") << "plugin.x"
                                    << "main_window"
                                    << "Run"
                                    << "plugin.x|Run";
    QTest::newRow("capital P is no plug-in source, scope trimmed and folded") << "Plugin.x"
                                                                              << " Main_Window "
                                                                              << "Run"
                                                                              << "Run";
    QTest::newRow("editor scope trimmed and folded") << "core"
                                                     << " Abstract_Text_Editor_Widget "
                                                     << "Undo"
                                                     << "abstract_text_editor_widget|Undo";
    QTest::newRow("empty scope is the main window") << "core"
                                                    << ""
                                                    << "Undo"
                                                    << "Undo";
    QTest::newRow("name kept as given") << "core"
                                        << "main_window"
                                        << " Undo "
                                        << " Undo ";
    // The leading blank stops the source from counting as a plug-in's, so the key is the bare
    // "Run", not "plugin.x|Run".
    QTest::newRow("plug-in source untrimmed") << " plugin.x"
                                              << "main_window"
                                              << "Run"
                                              << "Run";
}

void TestCommandsTable::keys()
{
    QFETCH(QString, source);
    QFETCH(QString, scope);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(commandKey(source, scope, name), key);
    // The method must agree with the free function, since the index is built on these keys and
    // rows are checked through key().
    QCOMPARE(record(name, scope, source).key(), key);
}

// Rows sort by name, then scope, then source. In each pair the first record must come before the
// second.
void TestCommandsTable::order_data()
{
    QTest::addColumn<Command>("first");
    QTest::addColumn<Command>("second");
    const QString main = QStringLiteral("main_window");
    const QString core = QStringLiteral("core");
    // Letters compare by code unit, not by dictionary order: "Z" is 0x5A and "a" is 0x61, so
    // capitals come first.
    QTest::newRow("capital before small")
        << record("Zero", main, core) << record("apple", main, core);
    QTest::newRow("prefix first") << record("Select Up", main, core)
                                  << record("Select Up by a Block", main, core);
    QTest::newRow("same name: by scope")
        << record("Undo", "abstract_text_editor_widget", core) << record("Undo", main, core);
    QTest::newRow("same name and scope: by source")
        << record("Run", main, core) << record("Run", main, "plugin.x");
}

void TestCommandsTable::order()
{
    QFETCH(Command, first);
    QFETCH(Command, second);
    QVERIFY(commandLessThan(first, second));
    QVERIFY(!commandLessThan(second, first));
    // A record must not precede itself; std::sort and the other standard algorithms require that
    // of a comparison.
    QVERIFY(!commandLessThan(first, first));
}

void TestCommandsTable::rowsByPosition()
{
    const CommandTable table;
    QCOMPARE(table.commands.front().name, QStringLiteral("About"));
    // The two Undo rows are neighbours: the names are equal, so the scopes decide, and
    // "abstract_text_editor_widget" sorts before "main_window".
    QCOMPARE(table.commands[431].key(), QStringLiteral("abstract_text_editor_widget|Undo"));
    QCOMPARE(table.commands[432].key(), QStringLiteral("Undo"));
    // The first and the last row declared.
    QCOMPARE(table.commands[std::size_t(table.declarationIndex.front())].stableId,
             QStringLiteral("NewFileCommand"));
    QCOMPARE(table.commands[std::size_t(table.declarationIndex.back())].stableId,
             QStringLiteral("SqlQueryEditorWidgetGoToQueryCommand"));
}

// Ids start at 1 and follow the order of the stable ids, not the position of the rows.
void TestCommandsTable::ids_data()
{
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<int>("id");
    QTest::newRow("first") << "AboutCommand" << 1;
    QTest::newRow("new file") << "NewFileCommand" << 191;
    // The two ids first differ after "SwitchToTab1", where "0" (0x30) meets the "C" (0x43) of
    // "Command". Tab 10 therefore gets 374 and tab 1 gets 375.
    QTest::newRow("tab 10 just below tab 1") << "SwitchToTab10Command" << 374;
    QTest::newRow("tab 1") << "SwitchToTab1Command" << 375;
    QTest::newRow("undo") << "UndoCommand" << 433;
    QTest::newRow("last") << "ZeroFillWholeNumbersCommand" << 442;
}

void TestCommandsTable::ids()
{
    QFETCH(QString, stableId);
    QFETCH(int, id);
    const CommandTable table;
    QCOMPARE(rowOfStableId(table, stableId).id, id);
    // Checks the way back too: the id must lead to the same stable id.
    QCOMPARE(commandStableId(id), stableId);
}

void TestCommandsTable::stableIdsFollowTheIds()
{
    // Valid ids run from 1 to 442. The numbers just outside, and a negative one, give an empty
    // string.
    QCOMPARE(commandStableId(0), QString());
    QCOMPARE(commandStableId(443), QString());
    QCOMPARE(commandStableId(-1), QString());
    // Code-unit order: "W" precedes "s".
    const int capital
        = commandIdOfStableId(QStringLiteral("FilterSelectedColumnWithRegularExpressionsCommand"));
    // Without this, a zero or negative result for the first id would satisfy the comparison that
    // follows.
    QVERIFY(capital > 0);
    QVERIFY(capital < commandIdOfStableId(
                QStringLiteral("FilterSelectedColumnsWithSelectedCellContentsCommand")));
    const CommandTable table;
    std::set<int> ids;
    for (const Command &command : table.commands) {
        QCOMPARE(command.stableId, commandStableId(command.id));
        ids.insert(command.id);
    }
    // Together with the comparison in the loop, this shows that no two rows share an id.
    QCOMPARE(ids.size(), std::size_t(442));
}

void TestCommandsTable::copyKeepsItsOwnShortcuts()
{
    // Declared before the tables, so it is destroyed after them.
    RecordingCommandWindow window;
    const CommandTable original = commandTableWithActions(window);
    CommandTable copy = original;
    // Changes the row in the copy alone. The original keeps "ctrl+n", and so does the copy's own
    // member for the same command, because rows and members are separate records: an edit to one
    // does not reach the other.
    copy.command(QStringLiteral("New File")).shortcut = QStringLiteral("ctrl+shift+f12");
    QCOMPARE(original.command(QStringLiteral("New File")).shortcut, QStringLiteral("ctrl+n"));
    QCOMPARE(copy.member(QStringLiteral("NewFileCommand")).shortcut, QStringLiteral("ctrl+n"));
    QVERIFY(original.action(QStringLiteral("New File")));
    // The actions are shared, not cloned: both tables point to the same QAction, so a change to it
    // shows through either table.
    QCOMPARE(copy.action(QStringLiteral("New File")), original.action(QStringLiteral("New File")));
}

void TestCommandsTable::membersByStableId_data()
{
    QTest::addColumn<QString>("stableId");
    // The declaration position of the member found; -1 for none.
    QTest::addColumn<int>("position");
    QTest::newRow("first declared") << QStringLiteral("NewFileCommand") << 0;
    QTest::newRow("last declared") << QStringLiteral("ToggleSuppressAutoFitWarningsCommand") << 403;
    // Editor commands have rows in the table, but members cover just the 404 main-window commands,
    // at positions 0 to 403.
    QTest::newRow("an editor command is no member")
        << QStringLiteral("AbstractTextEditorWidgetUndoCommand") << -1;
    QTest::newRow("a name is no stable id") << QStringLiteral("New File") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestCommandsTable::membersByStableId()
{
    QFETCH(QString, stableId);
    QFETCH(int, position);
    const CommandTable table;
    if (position < 0) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.member(stableId));
        return;
    }
    // Compares addresses, so member() must return the stored element and not an equal copy.
    QCOMPARE(&table.member(stableId), &table.members()[std::size_t(position)]);
}

void TestCommandsTable::windowActionsSitInMembersAndRows()
{
    RecordingCommandWindow window;
    CommandTable table = commandTableWithActions(window);
    const auto members = table.members();
    std::set<QAction *> actions;
    for (std::size_t p = 0; p < members.size(); ++p) {
        const Command &member = members[p];
        QVERIFY(member.action);
        // The row and the member of one command must hold the same QAction. With two, setting keys
        // or text on one would leave the other as it was.
        QCOMPARE(table.commands[std::size_t(table.declarationIndex[p])].action.data(),
                 member.action.data());
        actions.insert(member.action.data());
    }
    // A set drops repeats, so equal sizes mean that no two members share an action.
    QCOMPARE(actions.size(), members.size());
    // The remaining 38 positions, 404 to 441, are the editor commands, which get no action from
    // the window.
    for (std::size_t p = members.size(); p < table.declarationIndex.size(); ++p)
        QVERIFY(!table.commands[std::size_t(table.declarationIndex[p])].action);

    // Each action reaches the slot named after its stable id.
    table.member(QStringLiteral("NewFileCommand")).action->trigger();
    table.member(QStringLiteral("SwitchToTab10Command")).action->trigger();
    // Goes through the row instead of the member, to show that both ways lead to a working action.
    table.command(QStringLiteral("Rename File")).action->trigger();
    QCOMPARE(window.calls,
             (QStringList { QStringLiteral("NewFile"), QStringLiteral("SwitchToTab10"),
                            QStringLiteral("RenameFile") }));
}

void TestCommandsTable::deletingActionsEmptiesTheTable_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("deleted by the table") << false;
    QTest::newRow("handed over, then deleted by the caller") << true;
}

// Both ways of teardown must end in the same state: the window's actions deleted, the plug-in's
// action alive, and no rows or index entries left.
void TestCommandsTable::deletingActionsEmptiesTheTable()
{
    QFETCH(bool, taken);
    CommandTable table;
    QObject plugin;
    // The parent owns this action and deletes it at the end of the test. The QPointer turns null
    // if anything deletes it sooner.
    QPointer<QAction> pluginAction = new QAction(QStringLiteral("Run Script"), &plugin);
    Command external;
    external.name = QStringLiteral("Run Script");
    external.source = QStringLiteral("plugin.scripts");
    external.external = true;
    external.action = pluginAction;
    // Added before the window's actions are created, so that this external row is present when
    // they are made.
    table.addCommand(external);

    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    // QPointers turn null when their action is deleted, so this list can still prove the deletion
    // after the table has dropped its rows.
    std::vector<QPointer<QAction>> actions;
    for (const Command &command : table.commands) {
        if (command.action)
            actions.emplace_back(command.action.data());
    }
    // 404 main-window commands and the one external command; the 38 editor rows have no action.
    QCOMPARE(actions.size(), std::size_t(405));
    QVERIFY(table.commands.back().action != pluginAction);

    if (taken) {
        // The table gives up its actions and is emptied by this call; deleting them is now up to
        // the caller. The count of 405 includes one for the external command, distinct from the
        // plug-in's own action.
        const std::vector<QPointer<QAction>> handed = table.takeMainWindowActions();
        // Each of the window's actions once, still alive; the plug-in's is not among them.
        QCOMPARE(handed.size(), actions.size());
        QSet<QAction *> distinct;
        for (const QPointer<QAction> &action : handed) {
            QVERIFY(action);
            QVERIFY(action != pluginAction);
            distinct.insert(action);
        }
        QCOMPARE(std::size_t(distinct.size()), handed.size());
        QVERIFY(table.commands.empty());
        for (const QPointer<QAction> &action : handed)
            delete action.data();
    } else {
        table.deleteMainWindowActions();
    }
    // Covers the external row too. Had it still held the plug-in's action after creation, either
    // this check or the next would fail.
    for (const QPointer<QAction> &action : actions)
        QVERIFY(action.isNull());
    QVERIFY(pluginAction);
    QVERIFY(table.commands.empty());
    QVERIFY(table.keyIndex.isEmpty());
    QVERIFY(table.declarationIndex.empty());
    // The count has to fall with the rows, or it would claim 442 built-in rows in an empty vector.
    QCOMPARE(table.builtInCount, 0);
    QVERIFY(!table.contains(QStringLiteral("New File")));
    QCOMPARE(table.find(QStringLiteral("New File")), nullptr);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.command(QStringLiteral("New File")));
    // The members stay, unlike the rows, but their action pointers are null. Code that reads a
    // member after teardown must check its action before using it.
    QCOMPARE(table.members().size(), std::size_t(404));
    for (const Command &member : table.members())
        QVERIFY(!member.action);
}

QTEST_MAIN(TestCommandsTable)
#include "tst_commands_table.moc"
