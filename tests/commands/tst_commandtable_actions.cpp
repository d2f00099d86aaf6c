/*
 * Checks the actions that createMainWindowActions makes for a table's records and what
 * deleteMainWindowActions removes again. Each test starts from an empty table, adds records
 * through the command helper and passes in a window. A built-in record gets an action that calls
 * the window slot matching its stable id, an editor-scoped one gets none, and a plug-in record has
 * its own action replaced by a proxy that forwards to it. The proxy belongs to the window and the
 * original to the plug-in, which decides what deletion may touch.
 */
#include "commands/commandtable.h"
#include "support/emptycommandtable.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// The stand-in for a window: its command slots count their calls.
class CommandSlots : public QWidget
{
    Q_OBJECT

public:
    int newFileCalls = 0;
    int renameCalls = 0;

public Q_SLOTS:
    bool commandNewFile()
    {
        ++newFileCalls;
        return true;
    }
    // The default argument makes moc register a form without parameters as well, so the slot can
    // also be invoked when there is no path to pass.
    bool commandRenameFile(const QString &filepath = QString())
    {
        Q_UNUSED(filepath);
        ++renameCalls;
        return true;
    }
};

// The actions a window's copy of the command table gets, and what it deletes when the window
// goes.
class TestCommandTableActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionsCallTheSlotsNamedByTheirStableIds();
    void shortcuts_data();
    void shortcuts();
    void untranslatedTextsAreStampedOnce();
    void editorCommandsGetNoWindowAction();
    void pluginCommandsGetAProxy();
    void deletingKeepsOnlyPluginActions();
};

namespace {

// Builds a record whose menu text falls back to the name, so "Print" with no menuText shows
// "Print". The other fields keep their defaults; tests for plug-in or editor commands set source,
// external or scope afterwards.
Command command(const QString &name, const QString &stableId, const QString &menuText = QString())
{
    Command result;
    result.name = name;
    result.stableId = stableId;
    result.menuText = menuText.isEmpty() ? name : menuText;
    return result;
}

} // namespace

void TestCommandTableActions::actionsCallTheSlotsNamedByTheirStableIds()
{
    CommandTable table = emptyCommandTable();
    // The stable id leads to the slot: NewFileCommand reaches commandNewFile and RenameFileCommand
    // reaches commandRenameFile. Renaming either side breaks the link without a compile error,
    // since the slot is found by name at run time.
    table.commands.push_back(command(QStringLiteral("New File"), QStringLiteral("NewFileCommand"),
                                     QStringLiteral("&New File")));
    table.commands.push_back(
        command(QStringLiteral("Rename File"), QStringLiteral("RenameFileCommand")));
    // No such slot yet: the action exists and triggers nothing.
    table.commands.push_back(command(QStringLiteral("Print"), QStringLiteral("PrintCommand")));
    CommandSlots window;
    table.createMainWindowActions(&window);
    QAction *newFile = table.action(QStringLiteral("New File"));
    QVERIFY(newFile);
    // The window is the parent, so the action is deleted with it.
    QCOMPARE(newFile->parent(), &window);
    // The action shows the menu text with its mnemonic, while the lookup above went by the plain
    // name.
    QCOMPARE(newFile->text(), QStringLiteral("&New File"));
    newFile->trigger();
    QCOMPARE(window.newFileCalls, 1);
    table.action(QStringLiteral("Rename File"))->trigger();
    QCOMPARE(window.renameCalls, 1);
    QVERIFY(table.action(QStringLiteral("Print")));
    table.action(QStringLiteral("Print"))->trigger();
    // The count is still 1, so triggering Print did not end up in the slot of another command.
    QCOMPARE(window.newFileCalls, 1);
}

void TestCommandTableActions::shortcuts_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("defaultShortcut");
    QTest::addColumn<QList<QKeySequence>>("expected");
    // The default is ignored once the command has a usable shortcut of its own, and lower-case
    // text gives the same key sequence.
    QTest::newRow("own shortcut") << QStringLiteral("ctrl+n") << QStringLiteral("ctrl+m")
                                  << QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+N")) };
    // A bar separates alternatives. Their order matters, because QAction treats the first entry of
    // the list as its primary shortcut.
    QTest::newRow("alternatives") << QStringLiteral("ctrl+e|f2") << QString()
                                  << QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+E")),
                                                           QKeySequence(QStringLiteral("F2")) };
    // An empty shortcut is a choice, so Ctrl+M must not come back here. In the row after this one
    // the text is not empty but a lone bar leaves two empty parts and no key, and only then does
    // the default step in.
    QTest::newRow("cleared means none")
        << QString() << QStringLiteral("ctrl+m") << QList<QKeySequence>();
    QTest::newRow("unusable falls back to the default")
        << QStringLiteral("|") << QStringLiteral("ctrl+m")
        << QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+M")) };
}

void TestCommandTableActions::shortcuts()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, defaultShortcut);
    QFETCH(QList<QKeySequence>, expected);
    CommandTable table = emptyCommandTable();
    Command row = command(QStringLiteral("New File"), QStringLiteral("NewFileCommand"));
    row.shortcut = shortcut;
    row.defaultShortcut = defaultShortcut;
    table.commands.push_back(row);
    // A plain QWidget without command slots will do, as this test reads the keys and never
    // triggers the action.
    QWidget window;
    table.createMainWindowActions(&window);
    QCOMPARE(table.action(QStringLiteral("New File"))->shortcuts(), expected);
}

void TestCommandTableActions::untranslatedTextsAreStampedOnce()
{
    CommandTable table = emptyCommandTable();
    Command row = command(QStringLiteral("Save File"), QStringLiteral("SaveFileCommand"),
                          QStringLiteral("&Save File"));
    row.category = QStringLiteral("File");
    table.commands.push_back(row);
    QWidget window;
    table.createMainWindowActions(&window);
    QAction *action = table.action(QStringLiteral("Save File"));
    // The untranslated texts are kept as dynamic properties on the action, so they can still be
    // read after its visible text changes. The text keeps its ampersand; the name has none.
    QCOMPARE(action->property("originalText").toString(), QStringLiteral("&Save File"));
    QCOMPARE(action->property("originalName").toString(), QStringLiteral("Save File"));
    QCOMPARE(action->property("originalCategory").toString(), QStringLiteral("File"));
}

void TestCommandTableActions::editorCommandsGetNoWindowAction()
{
    CommandTable table = emptyCommandTable();
    Command row = command(QStringLiteral("Run"), QStringLiteral("SqlEditorRunCommand"));
    // The scope is what sets this record apart: its stable id has the same form as those that do
    // get an action.
    row.scope = QStringLiteral("sql_editor_widget");
    table.commands.push_back(row);
    QWidget window;
    table.createMainWindowActions(&window);
    // The record itself stays in the table; just its action pointer remains null.
    QVERIFY(!table.commands.front().action);
}

void TestCommandTableActions::pluginCommandsGetAProxy()
{
    CommandTable table = emptyCommandTable();
    QObject plugin;
    // The blank text makes it visible below that the record's menu text is written to the
    // plug-in's own action.
    auto *pluginAction = new QAction(QStringLiteral("  "), &plugin);
    Command row = command(QStringLiteral("Run Script"), QString(), QStringLiteral("&Run Script"));
    row.source = QStringLiteral("plugin.scripts");
    row.external = true;
    row.shortcut = QStringLiteral("ctrl+r");
    // The record first points at the plug-in's action. createMainWindowActions puts the proxy in
    // its place, so the test keeps pluginAction to reach the original afterwards.
    row.action = pluginAction;
    table.commands.push_back(row);
    QWidget window;
    table.createMainWindowActions(&window);
    QAction *proxy = table.commands.front().action;
    QVERIFY(proxy != pluginAction);
    QCOMPARE(proxy->parent(), &window);
    // The property marks the action as a proxy; the plug-in's own action has the plug-in object as
    // its parent instead of the window.
    QVERIFY(proxy->property(CommandTable::externalProxyProperty).toBool());
    // The proxy answers Ctrl+R across the application, while the original is narrowed to the
    // widgets that hold it. If both claimed the key in overlapping contexts, Qt would report it as
    // ambiguous and trigger neither.
    QCOMPARE(proxy->shortcutContext(), Qt::ApplicationShortcut);
    QCOMPARE(proxy->shortcuts(), QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+R")) });
    // The plug-in's own action keeps its key for the widgets that hold it.
    QCOMPARE(pluginAction->text(), QStringLiteral("&Run Script"));
    QCOMPARE(pluginAction->shortcutContext(), Qt::WidgetShortcut);
    QSignalSpy triggered(pluginAction, &QAction::triggered);
    proxy->trigger();
    QCOMPARE(triggered.count(), 1);
    // Deleting a child also removes it from its parent, so plugin does not delete the action a
    // second time at the end of the test.
    delete pluginAction;
    proxy->trigger(); // the plug-in went away: nothing to reach
}

void TestCommandTableActions::deletingKeepsOnlyPluginActions()
{
    CommandTable table = emptyCommandTable();
    table.commands.push_back(command(QStringLiteral("New File"), QStringLiteral("NewFileCommand")));
    QObject plugin;
    QPointer<QAction> pluginAction = new QAction(QStringLiteral("Run Script"), &plugin);
    Command proxied = command(QStringLiteral("Run Script"), QString());
    proxied.source = QStringLiteral("plugin.scripts");
    proxied.external = true;
    proxied.action = pluginAction;
    table.commands.push_back(proxied);
    QWidget window;
    // Has to run before the next record is added: "Run Script" gets a proxy, while "Other" keeps
    // pointing straight at an action the plug-in owns.
    table.createMainWindowActions(&window);
    // A plug-in command merged later, still pointing at the plug-in's own action.
    QPointer<QAction> unproxied = new QAction(QStringLiteral("Other"), &plugin);
    Command late = command(QStringLiteral("Other"), QString());
    late.source = QStringLiteral("plugin.other");
    late.external = true;
    late.action = unproxied;
    table.commands.push_back(late);
    // Guarded copies are taken now, because the records that hold these pointers are gone after
    // the deletion.
    const QPointer<QAction> builtIn = table.commands[0].action.data();
    const QPointer<QAction> proxy = table.commands[1].action.data();
    QVERIFY(builtIn);
    QVERIFY(proxy);

    // Made before the deletion, so it still has its records when the table itself is emptied.
    const CommandTable sharedCopy(table);
    table.deleteMainWindowActions();
    // No event loop runs between the deletion and this check, so the actions must be deleted at
    // once; with deleteLater both pointers would still be set here.
    QVERIFY(!builtIn);
    QVERIFY(!proxy);
    QVERIFY(pluginAction);
    QVERIFY(unproxied);
    // The records go as well, including those of plug-ins whose actions live on.
    QVERIFY(table.commands.empty());
    // A copy that shared the pointers sees them gone rather than dangling.
    QVERIFY(!sharedCopy.commands[0].action);
}

QTEST_MAIN(TestCommandTableActions)
#include "tst_commandtable_actions.moc"
