/*
 * Checks how a command table takes in plug-in commands by merging small hand-made rows into it and
 * reading back the rows, the key index and the actions. Plug-in rows sit behind the built-in ones,
 * so the helpers treat every row from builtInCount onwards as the result of the last merge.
 * Merging without a window leaves the plug-in's action in the row, while merging with one puts a
 * proxy action there. The data-driven tests take their input and expected values from the matching
 * _data slots, and each run builds its own table, window and actions, so no state passes between
 * runs.
 */
#include "commands/commandactionproperties.h"
#include "commands/commandtable.h"
#include "support/plugincommandrows.h"

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <QtTest>

namespace {

// Rows with this scope are numbered against the editor's built-in names, not the main window's:
// "Copy" becomes "Copy (2)" here, while "New File" keeps its name.
const QString editorScope = QStringLiteral("abstract_text_editor_widget");

// Gives a row without a plug-in action. The default source has no "plugin." prefix, so such a row
// has to give way to a built-in command of the same name and scope.
Command named(const QString &name, const QString &source = QStringLiteral("tools"),
              const QString &scope = QStringLiteral("main_window"))
{
    return pluginCommandRow(name, nullptr, source, scope);
}

// Relies on the built-in rows coming first and returns the names in table order, so comparing the
// result also checks the sorting.
QStringList pluginNames(const CommandTable &table)
{
    QStringList names;
    for (std::size_t i = std::size_t(table.builtInCount); i < table.commands.size(); ++i)
        names.append(table.commands[i].name);
    return names;
}

// Looks at direct children only and tells proxies by their dynamic property. An action without
// that property yields an invalid QVariant, which toBool() turns into false, so the window's own
// actions are left out.
QList<QAction *> windowProxies(const QWidget &window)
{
    QList<QAction *> proxies;
    for (QAction *action : window.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (action->property(CommandActionProperty::externalProxy).toBool())
            proxies.append(action);
    }
    return proxies;
}

// Every row is found under its own key, and by no other.
void verifyKeys(const CommandTable &table)
{
    // Together with the loop this proves the keys unique: two rows sharing a key would leave the
    // index one entry short, and an entry left from an earlier merge would make it too long.
    QCOMPARE(table.keyIndex.size(), qsizetype(table.commands.size()));
    for (int i = 0; i < int(table.commands.size()); ++i) {
        const QString key = table.commands[std::size_t(i)].key();
        // The fallback is -1 because no row has that index; with the usual default of 0, a missing
        // key would pass for row 0.
        QVERIFY2(table.keyIndex.value(key, -1) == i, qPrintable(key));
    }
}

// A newly constructed table already holds the built-in rows and serves as the reference. The
// counts are compared first, since the loop reads both tables up to that count.
void verifyBuiltInRowsUnchanged(const CommandTable &table)
{
    const CommandTable fresh;
    QCOMPARE(table.builtInCount, fresh.builtInCount);
    for (std::size_t i = 0; i < std::size_t(fresh.builtInCount); ++i)
        QCOMPARE(table.commands[i].key(), fresh.commands[i].key());
}

} // namespace

// Putting the plug-in commands into a command table: which rows and keys it gets, what the
// window's proxies and the plug-in actions look like afterwards, and what stays untouched.
class TestCommandsMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the plain name
    // once for each row it added.
    void pluginRows_data();
    void pluginRows();
    void emptyListDropsPluginRowsAndProxies();
    void sameListTwiceKeepsOneProxyPerRow();
    void withoutWindowActionsStayAsThePluginMadeThem();
    void windowPreparesPluginAction_data();
    void windowPreparesPluginAction();
    void deliveredShortcutReachesThePluginRow_data();
    void deliveredShortcutReachesThePluginRow();
};

void TestCommandsMerge::pluginRows_data()
{
    // QFETCH looks columns up by name at run time, so names and types here must agree with
    // pluginRows(), and each row must stream its values in this order.
    QTest::addColumn<QVector<Command>>("rows");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("menuTexts");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("empty list") << QVector<Command>() << QStringList() << QStringList()
                                << QStringList();
    QTest::newRow("sorted among themselves")
        << QVector<Command> { named("Zip"), named("Alpha") } << QStringList { "Alpha", "Zip" }
        << QStringList { "Alpha", "Zip" } << QStringList();
    // The menu text is filled before the numbering.
    QTest::newRow("blank names") << QVector<Command> { named(" "), named("") }
                                 << QStringList { "External Command", "External Command (2)" }
                                 << QStringList { "External Command", "External Command" }
                                 << QStringList();
    // The built-in command holds the bare name, so the first row gets 2 and the second 3. Only the
    // name is numbered; the menu text stays as it was.
    QTest::newRow("built-in name") << QVector<Command> { named("New File"), named("New File") }
                                   << QStringList { "New File (2)", "New File (3)" }
                                   << QStringList { "New File", "New File" } << QStringList();
    // The source sets the key apart from the built-in one, so both rows can be called "New File"
    // and verifyKeys() still finds two keys.
    QTest::newRow("plug-in source keeps a built-in name")
        << QVector<Command> { named("New File", "plugin.x") } << QStringList { "New File" }
        << QStringList { "New File" } << QStringList();
    QTest::newRow("capital P is no plug-in source")
        << QVector<Command> { named("New File", "Plugin.x") } << QStringList { "New File (2)" }
        << QStringList { "New File" } << QStringList();
    // Within one plug-in source the names do clash. The first row keeps "Run", the second is
    // numbered, and the merge reports it with a warning.
    QTest::newRow("two plug-in duplicates")
        << QVector<Command> { named("Run", "plugin.x"), named("Run", "plugin.x") }
        << QStringList { "Run", "Run (2)" } << QStringList { "Run", "Run" }
        << QStringList { "The plug-in plugin.x has two commands named Run - the later one is "
                         "listed as Run (2)" };
    QTest::newRow("same name from two plug-ins")
        << QVector<Command> { named("Run", "plugin.x"), named("Run", "plugin.y") }
        << QStringList { "Run", "Run" } << QStringList { "Run", "Run" } << QStringList();
    QTest::newRow("editor name of an editor scope")
        << QVector<Command> { named("Copy", "tools", editorScope) } << QStringList { "Copy (2)" }
        << QStringList { "Copy" } << QStringList();
    QTest::newRow("main-window name of an editor scope")
        << QVector<Command> { named("New File", "tools", editorScope) }
        << QStringList { "New File" } << QStringList { "New File" } << QStringList();
}

void TestCommandsMerge::pluginRows()
{
    QFETCH(QVector<Command>, rows);
    QFETCH(QStringList, names);
    QFETCH(QStringList, menuTexts);
    QFETCH(QStringList, warnings);
    CommandTable table;
    // Every merge starts again from the built-in rows, so a second one gives the same table.
    for (int merge = 0; merge < 2; ++merge) {
        // An expected message must be announced before the merge that prints it and counts for one
        // occurrence, hence once per round. A message that never comes fails the test.
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        table.mergeExternalCommands(rows, nullptr);
        QCOMPARE(pluginNames(table), names);
        QStringList texts;
        for (std::size_t i = std::size_t(table.builtInCount); i < table.commands.size(); ++i) {
            texts.append(table.commands[i].menuText);
            QVERIFY(table.commands[i].external);
        }
        QCOMPARE(texts, menuTexts);
        verifyKeys(table);
        verifyBuiltInRowsUnchanged(table);
    }
}

void TestCommandsMerge::emptyListDropsPluginRowsAndProxies()
{
    QWidget window;
    QAction plugin(QStringLiteral("Run"));
    CommandTable table;
    table.mergeExternalCommands({ pluginCommandRow(QStringLiteral("Run"), &plugin) }, &window);
    // QPointer turns null when the action is deleted, which is how the check after the second
    // merge can see it. The only plug-in row is the last one in the table.
    const QPointer<QAction> proxy = table.commands.back().action.data();
    window.addAction(proxy);
    // A child of the window without the proxy property, which the clean-up must leave alone.
    auto *own = new QAction(QStringLiteral("Window's own"), &window);

    table.mergeExternalCommands({}, &window);
    QCOMPARE(int(table.commands.size()), table.builtInCount);
    // No event loop runs between the merge and this line, so the proxy has to be deleted during
    // the merge itself; a deferred deletion would fail here.
    QVERIFY(!proxy);
    QVERIFY(windowProxies(window).isEmpty());
    QCOMPARE(window.findChildren<QAction *>(Qt::FindDirectChildrenOnly), QList<QAction *> { own });
    QCOMPARE(plugin.text(), QStringLiteral("Run"));
    verifyKeys(table);
    verifyBuiltInRowsUnchanged(table);
}

void TestCommandsMerge::sameListTwiceKeepsOneProxyPerRow()
{
    QWidget window;
    QAction run(QStringLiteral("Run"));
    QAction stop(QStringLiteral("Stop"));
    const QVector<Command> rows { pluginCommandRow(QStringLiteral("Run"), &run),
                                  pluginCommandRow(QStringLiteral("Stop"), &stop),
                                  pluginCommandRow(QStringLiteral("Without action")) };
    CommandTable table;
    table.mergeExternalCommands(rows, &window);
    const QStringList names = pluginNames(table);
    const QList<QString> keys = table.keyIndex.keys();
    // Sorted, the rows are Run, Stop, Without action, so this is the proxy of the row that has no
    // plug-in action.
    const QPointer<QAction> firstProxy = table.commands.back().action.data();

    table.mergeExternalCommands(rows, &window);
    QCOMPARE(pluginNames(table), names);
    QCOMPARE(table.keyIndex.keys(), keys);
    // The second merge replaces the proxies instead of reusing them, so a pointer to one must not
    // be kept across merges.
    QVERIFY(!firstProxy);
    // Three rows give three proxies, not six after two merges, and the row without an action gets
    // one too.
    QCOMPARE(windowProxies(window).size(), rows.size());
    for (std::size_t i = std::size_t(table.builtInCount); i < table.commands.size(); ++i)
        QVERIFY(windowProxies(window).contains(table.commands[i].action.data()));
}

void TestCommandsMerge::withoutWindowActionsStayAsThePluginMadeThem()
{
    QAction plugin;
    // Differs from the row's shortcut below, so the checks can tell whether the merge wrote the
    // row's keys to the action.
    plugin.setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    Command row = pluginCommandRow(QStringLiteral("Run"), &plugin);
    row.shortcut = QStringLiteral("ctrl+alt+r");
    CommandTable table;
    table.mergeExternalCommands({ row }, nullptr);

    // A reference into the table's rows, good only until the next merge rebuilds them.
    const Command &merged = table.commands.back();
    QCOMPARE(merged.action.data(), &plugin);
    QCOMPARE(merged.defaultShortcut, QStringLiteral("ctrl+alt+r"));
    QVERIFY(merged.translatedName.isEmpty());
    QCOMPARE(plugin.text(), QString());
    QCOMPARE(plugin.shortcuts(), QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Q")) });
    QCOMPARE(plugin.shortcutContext(), Qt::WindowShortcut);
    // Even the default-shortcut stamp is set only when there is a window.
    QVERIFY(plugin.dynamicPropertyNames().isEmpty());
}

void TestCommandsMerge::windowPreparesPluginAction_data()
{
    // The first four columns are input: ownKeys is what the plug-in set on its action, stampBefore
    // a default-shortcut property already there. The last three are expected after the merge, with
    // stamp read from the plug-in action.
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("ownKeys");
    QTest::addColumn<QString>("stampBefore");
    QTest::addColumn<QString>("pluginKeys");
    QTest::addColumn<QString>("proxyKeys");
    QTest::addColumn<QString>("stamp");
    // A main-window command's proxy sits in the window and alone carries the keys; an editor
    // command's proxy sits in no widget, so the plug-in action keeps them.
    QTest::newRow("main window, the row's keys") << "main_window"
                                                 << "ctrl+alt+p"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "Ctrl+Alt+P"
                                                 << "ctrl+alt+p";
    // With no shortcut in the row, the action's own keys are used: they move to the proxy, and the
    // stamp holds them in lower case, "Ctrl+Alt+O" as "ctrl+alt+o".
    QTest::newRow("main window, the plug-in's own keys") << "main_window"
                                                         << ""
                                                         << "Ctrl+Alt+O"
                                                         << ""
                                                         << ""
                                                         << "Ctrl+Alt+O"
                                                         << "ctrl+alt+o";
    // An existing stamp wins over the row's shortcut, but only as the stamp; the proxy still gets
    // the row's keys.
    QTest::newRow("main window, a stamp of the plug-in's") << "main_window"
                                                           << "ctrl+alt+p"
                                                           << ""
                                                           << "ctrl+d"
                                                           << ""
                                                           << "Ctrl+Alt+P"
                                                           << "ctrl+d";
    QTest::newRow("editor scope, the row's keys") << editorScope << "ctrl+alt+p"
                                                  << ""
                                                  << ""
                                                  << "Ctrl+Alt+P"
                                                  << "Ctrl+Alt+P"
                                                  << "";
    QTest::newRow("editor scope, the plug-in's own keys") << editorScope << ""
                                                          << "Ctrl+Alt+O"
                                                          << ""
                                                          << "Ctrl+Alt+O"
                                                          << "Ctrl+Alt+O"
                                                          << "";
}

void TestCommandsMerge::windowPreparesPluginAction()
{
    QFETCH(QString, scope);
    QFETCH(QString, shortcut);
    QFETCH(QString, ownKeys);
    QFETCH(QString, stampBefore);
    QFETCH(QString, pluginKeys);
    QFETCH(QString, proxyKeys);
    QFETCH(QString, stamp);
    QWidget window;
    QAction plugin;
    plugin.setShortcut(QKeySequence(ownKeys));
    // Setting even an empty string would create the property, and the action would no longer start
    // without a stamp.
    if (!stampBefore.isEmpty())
        plugin.setProperty(CommandActionProperty::defaultShortcut, stampBefore);
    Command row = pluginCommandRow(QStringLiteral("Tidy"), &plugin, QStringLiteral("tools"), scope);
    row.menuText = QStringLiteral("&Tidy");
    row.category = QStringLiteral("Plugins/tools");
    row.shortcut = shortcut;
    CommandTable table;
    table.mergeExternalCommands({ row }, &window);

    QCOMPARE(plugin.text(), QStringLiteral("&Tidy"));
    QCOMPARE(plugin.shortcutContext(), Qt::WidgetShortcut);
    QCOMPARE(plugin.shortcut(), QKeySequence(pluginKeys));
    // A missing property reads as an empty string, so the editor rows' expected "" stands for no
    // stamp as well as an empty one.
    QCOMPARE(plugin.property(CommandActionProperty::defaultShortcut).toString(), stamp);
    QAction *proxy = table.commands.back().action;
    QCOMPARE(proxy->shortcut(), QKeySequence(proxyKeys));
    QCOMPARE(proxy->property(CommandActionProperty::originalText).toString(),
             QStringLiteral("&Tidy"));
    QCOMPARE(proxy->property(CommandActionProperty::originalName).toString(),
             QStringLiteral("Tidy"));
    QCOMPARE(proxy->property(CommandActionProperty::originalCategory).toString(),
             QStringLiteral("Plugins/tools"));
    QCOMPARE(table.commands.back().translatedName, QStringLiteral("Tidy"));
}

void TestCommandsMerge::deliveredShortcutReachesThePluginRow_data()
{
    QTest::addColumn<QString>("name");
    // Under the bare name, a plug-in "Copy" of the editor scope would share the editor's key,
    // and a plug-in "Undo" there, numbered against the main window's "Undo", no key at all.
    QTest::newRow("editor namesake") << "Copy";
    QTest::newRow("editor and main-window namesakes") << "Undo";
}

void TestCommandsMerge::deliveredShortcutReachesThePluginRow()
{
    QFETCH(QString, name);
    CommandTable table;
    table.mergeExternalCommands({ named(name, QStringLiteral("tools"), editorScope) }, nullptr);

    // A changed shortcut travels as a copy of the row and lands on the row of its key.
    Command changed = table.commands.back();
    changed.shortcut = QStringLiteral("ctrl+alt+c");
    // Stops the test before command() is asked for a key the table doesn't have.
    QVERIFY(table.contains(changed.key()));
    // The assignment goes through the reference that command() returns; changing the copy alone
    // leaves the table as it was.
    table.command(changed.key()).shortcut = changed.shortcut;

    QCOMPARE(table.commands.back().shortcut, QStringLiteral("ctrl+alt+c"));
    const CommandTable fresh;
    // Had the plug-in row shared a key with a built-in one, the new shortcut could have landed
    // there, so every built-in shortcut is compared too.
    for (std::size_t i = 0; i < std::size_t(fresh.builtInCount); ++i)
        QCOMPARE(table.commands[i].shortcut, fresh.commands[i].shortcut);
}

// The tests create widgets, so they need the application object this macro sets up. The moc file
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCommandsMerge)
#include "tst_commands_merge.moc"
