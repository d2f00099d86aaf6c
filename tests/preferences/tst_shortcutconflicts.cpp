#include "commands/commandtable.h"
#include "preferences/shortcutconflicts.h"
#include "support/emptycommandtable.h"

#include <QtTest>

// Which commands a candidate's keys would collide with.
class TestShortcutConflicts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groups_data();
    void groups();
    void candidateReplacesItsOwnEntry();
};

namespace {

Command row(const QString &stableId, const QString &shortcut, const QString &scope,
            qint32 required = -1, qint32 excluded = 0)
{
    Command command;
    command.name = stableId;
    command.source = QStringLiteral("plugin.foo");
    command.stableId = stableId;
    command.shortcut = shortcut;
    command.scope = scope;
    command.requiredContext = required;
    command.excludedContext = excluded;
    return command;
}

} // namespace

void TestShortcutConflicts::groups_data()
{
    QTest::addColumn<Command>("other");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same key, same host") << row("other", "Ctrl+Alt+J", "MainWindow") << "ctrl+alt+j:0,1";
    QTest::newRow("same key in capitals") << row("other", "CTRL+ALT+J", "main_window") << "ctrl+alt+j:0,1";
    QTest::newRow("another host") << row("other", "Ctrl+Alt+J", "sql_filter_editor_widget") << "";
    QTest::newRow("never enabled together") << row("other", "Ctrl+Alt+J", "main_window", -1, 0x8) << "";
    QTest::newRow("another key") << row("other", "Ctrl+Alt+K", "main_window") << "";
    QTest::newRow("no shortcut") << row("other", "(none)", "main_window") << "";
}

void TestShortcutConflicts::groups()
{
    QFETCH(Command, other);
    QFETCH(QString, expected);
    CommandTable table = emptyCommandTable();
    table.commands = { other };
    Command candidate = row("new", "ctrl+alt+j", "main_window", 0x8);
    std::vector<Command> commands;
    int index = -1;
    const QList<ShortcutConflictGroup> groups =
        findShortcutConflicts(table, candidate, QString(), commands, index);
    QCOMPARE(index, 1);
    QStringList found;
    for (const ShortcutConflictGroup &group : groups) {
        QStringList members;
        for (int member : group.indices)
            members.append(QString::number(member));
        found.append(group.keyText + QLatin1Char(':') + members.join(u','));
    }
    QCOMPARE(found.join(u' '), expected);
}

void TestShortcutConflicts::candidateReplacesItsOwnEntry()
{
    CommandTable table = emptyCommandTable();
    table.commands = { row("first", "Ctrl+1", "main_window"), row("old", "Ctrl+2", "main_window"),
                       row("new", "Ctrl+3", "main_window") };
    std::vector<Command> commands;
    int index = -1;
    // The former id goes, and the entry under the candidate's id takes the candidate.
    const QList<ShortcutConflictGroup> groups = findShortcutConflicts(
        table, row("NEW", "ctrl+2", "main_window"), QStringLiteral(" Old "), commands, index);
    QCOMPARE(int(commands.size()), 2);
    QCOMPARE(index, 1);
    QCOMPARE(commands[1].shortcut, QStringLiteral("ctrl+2"));
    QVERIFY(groups.isEmpty());
}

QTEST_MAIN(TestShortcutConflicts)

#include "tst_shortcutconflicts.moc"
