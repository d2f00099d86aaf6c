/*
 * Checks the rows of a shortcuts page: their texts, their order in the full and the conflicts
 * list, the lookup of a command by id or title, the escaped conflict text and the search.
 * Commands, conflicts and rows are tied together by index into one command list. Hand-made
 * conflicts replace a real search for clashes, which puts the order of groups and members under
 * the test's control. Where titles are translated, the translator is installed before the call
 * under test and removed before the result is compared.
 */
#include "commands/command.h"
#include "preferences/shortcutrows.h"
#include "support/contexttranslator.h"

#include <QtTest>

// The rows of the shortcuts page and their order in the full list.
class TestShortcutRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderFollowsTheTranslatedTitles();
    void identicalTitlesTie_data();
    void identicalTitlesTie();
    void rowsDescribeTheirCommands();
    void conflictRowsFollowTheGroups();
    void conflictOrder_data();
    void conflictOrder();
    void findCommandByItsNames_data();
    void findCommandByItsNames();
    void closeCheckListIsEscaped();
    void search_data();
    void search();
};

namespace {

// An empty id is replaced by the name, so a command without a stable id has to be cleared
// afterwards, as findCommandByItsNames() does.
Command command(const QString &name, const QString &source = QStringLiteral("core"),
                const QString &stableId = QString())
{
    Command command;
    command.name = name;
    command.source = source;
    command.stableId = stableId.isEmpty() ? name : stableId;
    return command;
}

ShortcutConflicts conflictsOf(const std::vector<std::vector<int>> &groups)
{
    ShortcutConflicts conflicts;
    for (const std::vector<int> &members : groups) {
        conflicts.groups.push_back({ QStringLiteral("f%1").arg(conflicts.groups.size()), members });
        for (int member : members)
            conflicts.conflictingCommands.insert(member);
    }
    return conflicts;
}

} // namespace

void TestShortcutRows::orderFollowsTheTranslatedTitles()
{
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Zoom"), QStringLiteral("Ansicht"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Zoom is shown as "Ansicht", which gives Ansicht, Close, Open and so the indexes 1, 2, 0.
    const std::vector<int> order
        = commandRowOrder({ command(QStringLiteral("Open")), command(QStringLiteral("Zoom")),
                            command(QStringLiteral("Close")) });
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(order, std::vector<int>({ 1, 2, 0 }));
}

void TestShortcutRows::identicalTitlesTie_data()
{
    QTest::addColumn<Command>("first");
    QTest::addColumn<Command>("second");
    QTest::newRow("English name") << command(QStringLiteral("Alpha"))
                                  << command(QStringLiteral("Beta"));
    QTest::newRow("stable id within a source")
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("a"))
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("b"));
    // The ids alone would put "a" before "z"; the sources are compared earlier and turn that
    // round.
    QTest::newRow("source before stable id")
        << command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("z"))
        << command(QStringLiteral("Run"), QStringLiteral("plugin.b"), QStringLiteral("a"));
}

void TestShortcutRows::identicalTitlesTie()
{
    QFETCH(Command, first);
    QFETCH(Command, second);
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Alpha"), QStringLiteral("Same"));
    translator.texts.insert(QStringLiteral("Beta"), QStringLiteral("Same"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The command expected first sits at index 1, so falling back to list order would give the
    // wrong answer and fail.
    const std::vector<Command> commands { second, first };
    const bool forward = commandRowLess(commands, 1, 0);
    const bool backward = commandRowLess(commands, 0, 1);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(forward);
    QVERIFY(!backward);
}

void TestShortcutRows::rowsDescribeTheirCommands()
{
    Command plugin = command(QStringLiteral("Run"), QStringLiteral("plugin.csv_tools"));
    plugin.shortcut = QStringLiteral(" ctrl+r ");
    Command editor = command(QStringLiteral("Undo"));
    editor.scope = QStringLiteral("abstract_text_editor_widget");
    editor.shortcut = QStringLiteral("(none)");
    const std::vector<ShortcutRow> rows = shortcutRowsFor({ plugin, editor });
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0].name, QStringLiteral("Run"));
    // The owner label comes from the source for a plug-in, csv_tools becoming Csv Tools, and from
    // the scope for this core command.
    QCOMPARE(rows[0].ownerLabel, QStringLiteral("Csv Tools plugin"));
    // Row shortcuts are display texts: outer blanks go, and "(none)" becomes an empty string.
    QCOMPARE(rows[0].shortcut, QStringLiteral("ctrl+r"));
    QCOMPARE(rows[1].ownerLabel, QStringLiteral("Text editor"));
    QCOMPARE(rows[1].shortcut, QString());
    QVERIFY(rows[1].matchedPositions.isEmpty() && !rows[1].inConflict);
}

void TestShortcutRows::conflictRowsFollowTheGroups()
{
    QSet<int> separators;
    // Rows 4 and 1 come from the first group, which gets no separator. The second group adds only
    // 3, and the last adds 0 and 2, so separators stand above 3 and 0, the first new row of each
    // later group that adds any.
    const std::vector<int> order = conflictRowsInGroupOrder(
        conflictsOf({ { 4, 1 }, { 1, 3 }, { 1, 4 }, { 0, 2 } }), &separators);
    // 1 is listed once, under its first group; the group of 1 and 4 adds nothing.
    QCOMPARE(order, std::vector<int>({ 4, 1, 3, 0, 2 }));
    QCOMPARE(separators, QSet<int>({ 3, 0 }));
    QCOMPARE(conflictRowsInGroupOrder(ShortcutConflicts()), std::vector<int>());
}

void TestShortcutRows::conflictOrder_data()
{
    QTest::addColumn<std::vector<std::vector<int>>>("groups");
    QTest::addColumn<std::vector<int>>("pinnedBefore");
    QTest::addColumn<std::vector<int>>("previousOrder");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<std::vector<int>>("pinnedAfter");

    using Groups = std::vector<std::vector<int>>;
    using Ints = std::vector<int>;
    // Without an earlier order the rows follow the group, and its members become pinned. The
    // pinned column is ascending because it is read from a std::set.
    QTest::newRow("first build") << Groups { { 2, 0 } } << Ints {} << Ints {} << Ints { 2, 0 }
                                 << Ints { 0, 2 };
    // Rows 2 and 0 no longer clash but stay pinned, and the earlier order is kept as it was, so no
    // row moves.
    QTest::newRow("resolved rows keep their place")
        << Groups { { 3, 1 } } << Ints { 0, 1, 2, 3 } << Ints { 2, 0, 3, 1 } << Ints { 2, 0, 3, 1 }
        << Ints { 0, 1, 2, 3 };
    QTest::newRow("nothing left in conflict")
        << Groups {} << Ints { 0, 2 } << Ints { 2, 0 } << Ints { 2, 0 } << Ints { 0, 2 };
    // The conflicting 4 and 1 come first, in group order. The pinned 0 and 3 have neither a
    // conflict nor an earlier place, so they follow by title as A and D.
    QTest::newRow("pinned without conflict goes last, by title")
        << Groups { { 4, 1 } } << Ints { 3, 0 } << Ints {} << Ints { 4, 1, 0, 3 }
        << Ints { 0, 1, 3, 4 };
    // Index 9 lies beyond the five commands, so it gets no row, yet it remains in the pinned set.
    QTest::newRow("indexes outside the list are left out")
        << Groups { { 4, 1 } } << Ints { 9 } << Ints { 9, 4, 1 } << Ints { 4, 1 }
        << Ints { 1, 4, 9 };
}

void TestShortcutRows::conflictOrder()
{
    QFETCH(std::vector<std::vector<int>>, groups);
    QFETCH(std::vector<int>, pinnedBefore);
    QFETCH(std::vector<int>, previousOrder);
    QFETCH(std::vector<int>, order);
    QFETCH(std::vector<int>, pinnedAfter);
    // Titles in index order: A, B, C, D, E.
    std::vector<Command> commands;
    for (const char *name : { "A", "B", "C", "D", "E" })
        commands.push_back(command(QLatin1String(name)));
    std::set<int> pinned(pinnedBefore.cbegin(), pinnedBefore.cend());
    // The call adds to pinned as well as reading it, so the check of pinned must come after it.
    QCOMPARE(rebuildConflictOrder(commands, conflictsOf(groups), pinned, previousOrder), order);
    QCOMPARE(std::vector<int>(pinned.cbegin(), pinned.cend()), pinnedAfter);
}

void TestShortcutRows::findCommandByItsNames_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("found");
    QTest::newRow("identity key") << " Plugin.A "
                                  << "RUN"
                                  << "" << 1;
    QTest::newRow("plug-in command without stable id") << "plugin.a"
                                                       << ""
                                                       << "Sort Rows" << 2;
    QTest::newRow("translated title") << ""
                                      << ""
                                      << "Datei öffnen" << 0;
    QTest::newRow("listed name") << ""
                                 << ""
                                 << "Text editor: Undo" << 3;
    // A given id rules out the search by title: "Datei öffnen" alone would give 0, as above.
    QTest::newRow("with a stable id only by identity") << "core"
                                                       << "Missing"
                                                       << "Datei öffnen" << -1;
    // Unlike the id "RUN" above, a title must match in letter case.
    QTest::newRow("letter case counts for names") << ""
                                                  << ""
                                                  << "datei öffnen" << -1;
    QTest::newRow("blank name") << ""
                                << ""
                                << "  " << -1;
}

void TestShortcutRows::findCommandByItsNames()
{
    QFETCH(QString, owner);
    QFETCH(QString, stableId);
    QFETCH(QString, name);
    QFETCH(int, found);
    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Open File"), QStringLiteral("Datei öffnen"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Command sortRows = command(QStringLiteral("Sort Rows"), QStringLiteral("plugin.a"));
    // command() has put the name here; clearing it makes this the plug-in command without a stable
    // id.
    sortRows.stableId.clear();
    Command undo = command(QStringLiteral("Undo"));
    undo.scope = QStringLiteral("abstract_text_editor_widget");
    const std::vector<Command> commands {
        command(QStringLiteral("Open File"), QStringLiteral("core"),
                QStringLiteral("OpenFileCommand")),
        command(QStringLiteral("Run"), QStringLiteral("plugin.a"), QStringLiteral("run")), sortRows,
        undo
    };
    // Titles are translated during the call, so the translator must still be installed here.
    const int index = findCommand(commands, owner, stableId, name);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(index, found);
}

void TestShortcutRows::closeCheckListIsEscaped()
{
    Command marked = command(QStringLiteral("Bold <i>text</i>"));
    Command plugin = command(QStringLiteral("Run"), QStringLiteral("plugin.csv_tools"));
    const std::vector<Command> commands { marked, plugin };
    // There are only two commands, so index 5 must be passed over instead of being read.
    ShortcutConflicts conflicts = conflictsOf({ { 0, 1, 5 } });
    conflicts.groups[0].shortcut = QStringLiteral("ctrl+<");
    // Names and keys may hold angle brackets, which are escaped so that only the tags added for
    // layout act as markup. The plug-in's command is prefixed with its owner, the core one is not.
    QCOMPARE(conflictListText(commands, conflicts),
             QStringLiteral("<b>ctrl+&lt;</b>:<br>Bold &lt;i&gt;text&lt;/i&gt;<br>Csv Tools: Run"
                            "<br><br>"));
}

void TestShortcutRows::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pinnedOnly");
    QTest::addColumn<QString>("expected");
    // Each shown row as name:positions:owner matched:in conflict:separator.
    QTest::newRow("empty search shows all, unmarked")
        << "  " << false << "Find in Files::0:1:0 Undo::0:1:1 Open::0:0:0";
    // The row's text is ctrl+shift+f while its command has f1, so the match comes from the row,
    // and the plus signs need not be typed. No title positions are marked.
    QTest::newRow("by the shortcut the row shows")
        << "ctrlshiftf" << false << "Find in Files::0:1:0";
    QTest::newRow("by a title word") << "find" << false << "Find in Files:0,1,2,3:0:1:0";
    // The owner label is "Text editor". A match there sets the owner flag and leaves the title
    // unmarked.
    QTest::newRow("by the owner") << "editor" << false << "Undo::1:1:1";
    // Being pinned decides here, not being in conflict: Open is shown without a conflict, and Find
    // in Files is left out with one.
    QTest::newRow("conflicts list shows the pinned only")
        << "" << true << "Undo::0:1:1 Open::0:0:0";
}

void TestShortcutRows::search()
{
    QFETCH(QString, text);
    QFETCH(bool, pinnedOnly);
    QFETCH(QString, expected);
    Command find = command(QStringLiteral("Find in Files"));
    find.shortcut = QStringLiteral("f1");
    Command undo = command(QStringLiteral("Undo"));
    undo.scope = QStringLiteral("abstract_text_editor_widget");
    const std::vector<Command> commands { command(QStringLiteral("Open")), find, undo };
    std::vector<ShortcutRow> rows = shortcutRowsFor(commands);
    rows[1].shortcut = QStringLiteral("ctrl+shift+f");
    // These imitate marks left by an earlier search. The search has to overwrite them, or the 9
    // and the owner flag would turn up in the result.
    for (ShortcutRow &row : rows) {
        row.matchedPositions = { 9 };
        row.ownerMatched = true;
    }
    const ShortcutConflicts conflicts = conflictsOf({ { 1, 2 } });
    const std::set<int> pinned { 0, 2 };
    // Of the candidates, 7 and -1 have no row and are skipped; the others keep their order 1, 2,
    // 0. Row 2 is the one with a separator, and a null pinned pointer means no restriction.
    const std::vector<int> shown = searchShortcutRows(
        commands, rows, { 1, 7, 2, -1, 0 }, text, conflicts, { 2 }, pinnedOnly ? &pinned : nullptr);
    QStringList found;
    for (int c : shown) {
        const ShortcutRow &row = rows[std::size_t(c)];
        QStringList positions;
        for (int p : row.matchedPositions)
            positions.append(QString::number(p));
        // The first arg() fills %1 and %2 in one go, and each later call fills the lowest marker
        // left.
        found.append(QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(row.name, positions.join(u','))
                         .arg(int(row.ownerMatched))
                         .arg(int(row.inConflict))
                         .arg(int(row.separatorAbove)));
    }
    QCOMPARE(found.join(u' '), expected);
}

QTEST_MAIN(TestShortcutRows)

#include "tst_shortcutrows.moc"
