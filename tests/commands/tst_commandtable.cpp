/*
 * Checks how a CommandTable finds its commands and how its QAction objects are shared between
 * copies and tied to a window. Tests that need actions pass a window to createMainWindowActions
 * first and then compare what find and action return. The copying tests rely on records that hold
 * guarded pointers: copies see the same action objects, and those pointers turn null once the
 * window is gone. The last test builds its table by hand, because it needs two records with one
 * name.
 */
#include "commands/commandtable.h"
#include "support/emptycommandtable.h"
#include "support/recordingcommandwindow.h"

#include <QtTest>

#include <memory>
#include <optional>

class TestCommandTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs findsMenuCommandsByName once for each row added here.
    void findsMenuCommandsByName_data();
    void findsMenuCommandsByName();
    void unknownNameHasNoAction();
    void copiesShareTheActions();
    void actionsLiveAsLongAsTheirWindow();
    void builtInLookupsSkipPluginNamesakes();
};

void TestCommandTable::findsMenuCommandsByName_data()
{
    QTest::addColumn<QString>("name");
    // The names are used as lookup keys unchanged, so the parentheses and the trailing dots belong
    // to the key.
    QTest::newRow("grid menu") << QStringLiteral("Copy Cell(s) to Markdown");
    QTest::newRow("row header menu") << QStringLiteral("Move Row(s) Just Above Row ...");
    QTest::newRow("column header menu") << QStringLiteral("Sort Selected Column - Descending");
    QTest::newRow("column tools button") << QStringLiteral("Quick Filter on Selected Column");
}

void TestCommandTable::findsMenuCommandsByName()
{
    QFETCH(QString, name);
    CommandTable table;
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    const Command *command = table.find(name);
    QVERIFY(command);
    QCOMPARE(command->name, name);
    QVERIFY(command->action);
    // Both lookups take the same name, so action has to return the very pointer held in the record
    // that find returns.
    QCOMPARE(table.action(name), command->action.data());
    QCOMPARE(command->action->text(), command->menuText);
}

void TestCommandTable::unknownNameHasNoAction()
{
    const CommandTable table;
    // A name that matches no record gives null from both lookups, so callers have to test the
    // result.
    QCOMPARE(table.find(QStringLiteral("copy cell(s)")), nullptr);
    QCOMPARE(table.action(QStringLiteral("No Such Command")), nullptr);
    QCOMPARE(CommandTable().action(QStringLiteral("Copy Cell(s)")), nullptr);
}

void TestCommandTable::copiesShareTheActions()
{
    CommandTable table;
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    CommandTable copy = table;
    // The sizes are compared first because the loop indexes the copy with the original's
    // positions.
    QCOMPARE(copy.commands.size(), table.commands.size());
    for (std::size_t i = 0; i < table.commands.size(); ++i)
        QCOMPARE(copy.commands[i].action.data(), table.commands[i].action.data());

    // The spy watches the original's action while the copy triggers its own; a count of 1 shows
    // that they are one object.
    QSignalSpy triggered(table.action(QStringLiteral("Remove Row(s)")), &QAction::triggered);
    copy.action(QStringLiteral("Remove Row(s)"))->trigger();
    QCOMPARE(triggered.count(), 1);

    // Two tables given actions apart have actions of their own.
    CommandTable other;
    // The window is the same as before, so a second table adds new actions to it instead of
    // picking up the existing ones.
    other.createMainWindowActions(&window);
    QVERIFY(other.action(QStringLiteral("Remove Row(s)"))
            != table.action(QStringLiteral("Remove Row(s)")));
}

void TestCommandTable::actionsLiveAsLongAsTheirWindow()
{
    // Starts without a table, is filled inside the block below, and so outlives both the first
    // table and the window.
    std::optional<CommandTable> copy;
    QPointer<QAction> action;
    auto window = std::make_unique<RecordingCommandWindow>();
    {
        CommandTable table;
        table.createMainWindowActions(window.get());
        action = table.action(QStringLiteral("Paste Cell(s)"));
        copy = table;
    }
    // The tables never owned it.
    QVERIFY(action);
    QCOMPARE(copy->action(QStringLiteral("Paste Cell(s)")), action.data());
    // The actions are children of the window, so deleting it deletes them and clears each QPointer
    // to them.
    window.reset();
    QVERIFY(action.isNull());
    // A copy that outlives the window sees no action rather than a deleted one.
    QCOMPARE(copy->action(QStringLiteral("Paste Cell(s)")), nullptr);
}

void TestCommandTable::builtInLookupsSkipPluginNamesakes()
{
    // A plug-in that reuses a built-in name comes first here; the lookups must still reach
    // the built-in record, and an empty id never matches a plug-in row that has none.
    CommandTable table = emptyCommandTable();
    Command plugin;
    plugin.name = QStringLiteral("Close File");
    plugin.external = true;
    plugin.source = QStringLiteral("plugin.x");
    Command builtIn;
    builtIn.name = QStringLiteral("Close File");
    builtIn.stableId = QStringLiteral("CloseFileCommand");
    table.commands = { plugin, builtIn };

    // Addresses are compared because both records carry the same name; index 1 is the built-in
    // one.
    QCOMPARE(table.findByBuiltInName(QStringLiteral("Close File")), &table.commands[1]);
    QCOMPARE(table.findByStableId(QStringLiteral("CloseFileCommand")), &table.commands[1]);
    QCOMPARE(table.findByStableId(QString()), nullptr);
    // The spelling differs from the record only in case, which is enough for no match.
    QCOMPARE(table.findByBuiltInName(QStringLiteral("close file")), nullptr);
}

QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
