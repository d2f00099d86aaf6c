/*
 * Checks the proxy actions that stand in a window for plug-in commands, from two sides. Some tests
 * call createProxyAction directly and inspect the proxy it returns; others merge rows into a
 * CommandTable as a window would, and the key tests then press real keys. Where firing matters, a
 * QSignalSpy on the plug-in action counts triggers, so a key claimed by two live actions shows up
 * as a wrong count. Tests that depend on the active window show a widget and wait for its
 * activation first, because the window system answers asynchronously.
 */
#include "commands/commandactionproperties.h"
#include "commands/commandtable.h"
#include "commands/proxyaction.h"
#include "core/context.h"
#include "support/plugincommandrows.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The same keys in two forms: the lower-case text that rows carry and the sequence that actions
// report. They must change together, and with the key in pressPluginKeys, or presses and
// comparisons stop meaning the same shortcut.
const QString pluginKeys = QStringLiteral("ctrl+alt+p");
const QKeySequence pluginSequence(QStringLiteral("Ctrl+Alt+P"));

// Returns false when the window does not become active within Qt's default wait, so callers put it
// inside QVERIFY and stop there instead of pressing keys into an inactive window.
[[nodiscard]] bool activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// QTest offers a key press to Qt's shortcut handling before the widget sees it, which is how an
// action fires here although no widget handles the key itself.
void pressPluginKeys(QWidget *target)
{
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
}

// What the window does with its merged table: it holds the proxies of the main-window commands.
void addWindowProxies(const CommandTable &table, QWidget &window)
{
    for (const Command &row : table.commands) {
        // A QAction answers its keys only once it sits in a widget. A row refused here, such as
        // one with an editor scope, keeps a proxy that code can trigger but that this window's
        // keys do not reach.
        if (row.external && row.action && isWindowProxyScope(row.scope))
            window.addAction(row.action);
    }
}

// One window of the program: its own table copy, merged with the plug-in rows, its proxies
// added to itself.
struct MergedWindow
{
    // Declaration order matters: the widget exists before the table is merged for it, and the
    // table is destroyed first, while that widget is still there.
    QWidget widget;
    CommandTable table;

    explicit MergedWindow(const QVector<Command> &rows)
    {
        widget.resize(200, 100);
        // The merge has to come before addWindowProxies, which reads the actions that the merge
        // put into the rows.
        table.mergeExternalCommands(rows, &widget);
        addWindowProxies(table, widget);
    }
};

// The shortcut rules by which the plug-in code collects a command from its action again.
Command collectedRow(QAction *action)
{
    Command row = pluginCommandRow(action->text(), action);
    // The text stored in the property outranks the action's live keys, so a command can still be
    // collected with its shortcut after those keys were taken off the action. With neither
    // present, the row keeps what pluginCommandRow gave it.
    const QString own = action->property(CommandActionProperty::shortcut).toString().trimmed();
    if (!own.isEmpty())
        row.shortcut = own.toLower();
    else if (!action->shortcuts().isEmpty())
        row.shortcut = action->shortcuts().first().toString(QKeySequence::PortableText).toLower();
    const QString byDefault
        = action->property(CommandActionProperty::defaultShortcut).toString().trimmed();
    // Without a stored default the current shortcut becomes the default. An untouched action with
    // Ctrl+Alt+P therefore gives ctrl+alt+p in both fields.
    row.defaultShortcut = byDefault.isEmpty() ? row.shortcut : byDefault.toLower();
    return row;
}

} // namespace

// The proxy actions a window gives plug-in commands: their texts, keys and contexts, what they
// trigger, how they keep the plug-in's action in step, and which of several windows and
// widgets a plug-in key reaches.
class TestCommandsProxies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once per data row, so
    // both have to be renamed together.
    void shortcutContext_data();
    void shortcutContext();
    void text_data();
    void text();
    void withoutPluginActionTriggersNothing();
    void triggerReachesPluginActionWhileItExists();
    void macroRowsFollowTheActiveWindow_data();
    void macroRowsFollowTheActiveWindow();
    void macroSyncKeys_data();
    void macroSyncKeys();
    void inactiveWindowLeavesPluginActionAlone();
    void deletingWindowActionsKeepsPluginAction();
    void keyFiresOnceInEitherWindow();
    void keyFiresOnceOverToolWindow_data();
    void keyFiresOnceOverToolWindow();
    void keyFiresOnceInPluginWidget();
    void shortcutChangeReachesOnlyTheCarrier_data();
    void shortcutChangeReachesOnlyTheCarrier();
    void defaultSurvivesCollectingAgain();
};

void TestCommandsProxies::shortcutContext_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<Qt::ShortcutContext>("expected");
    QTest::newRow("global") << "global" << Qt::ApplicationShortcut;
    // The word is trimmed and compared without regard to case, so this row must give the same
    // context as the plain one above.
    QTest::newRow("blanks and capitals") << " GLOBAL " << Qt::ApplicationShortcut;
    QTest::newRow("editor scope") << "abstract_text_editor_widget" << Qt::WindowShortcut;
    QTest::newRow("other word") << "window" << Qt::WindowShortcut;
}

void TestCommandsProxies::shortcutContext()
{
    QFETCH(QString, context);
    QFETCH(Qt::ShortcutContext, expected);
    QWidget window;
    QAction plugin;
    Command row = pluginCommandRow(QStringLiteral("Run"), &plugin);
    row.shortcutContext = context;
    // The proxy is also a child of the window. Being declared later, this pointer deletes it
    // first, and the deleted child leaves its parent's list, so it is not deleted twice.
    std::unique_ptr<QAction> proxy(createProxyAction(&window, row, &plugin));
    QCOMPARE(proxy->shortcutContext(), expected);
    QCOMPARE(proxy->parent(), &window);
    QVERIFY(proxy->property(CommandActionProperty::externalProxy).toBool());
}

void TestCommandsProxies::text_data()
{
    QTest::addColumn<bool>("withPluginAction");
    QTest::addColumn<QString>("pluginText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plug-in text wins") << true << "Run &Tool"
                                       << "Run &Tool";
    QTest::newRow("empty plug-in text") << true << ""
                                        << "&Run";
    // Two blanks count as no text, so the proxy takes the row's menu text, mnemonic included. A
    // usable plug-in text is taken over unchanged, as in the first row.
    QTest::newRow("blank plug-in text") << true << "  "
                                        << "&Run";
    QTest::newRow("no plug-in action") << false << ""
                                       << "&Run";
}

void TestCommandsProxies::text()
{
    QFETCH(bool, withPluginAction);
    QFETCH(QString, pluginText);
    QFETCH(QString, expected);
    QWidget window;
    QAction plugin(pluginText);
    // The row is built without an action on purpose: the third argument of createProxyAction alone
    // decides whether a plug-in text is available.
    Command row = pluginCommandRow(QStringLiteral("Run"));
    row.menuText = QStringLiteral("&Run");
    QAction *proxy = createProxyAction(&window, row, withPluginAction ? &plugin : nullptr);
    QCOMPARE(proxy->text(), expected);
}

void TestCommandsProxies::withoutPluginActionTriggersNothing()
{
    QWidget window;
    Command row = pluginCommandRow(QStringLiteral("Run"));
    row.shortcut = pluginKeys;
    QAction *proxy = createProxyAction(&window, row, nullptr);
    QCOMPARE(proxy->shortcuts(), QList<QKeySequence> { pluginSequence });
    // Nothing is compared after this call. The proxy has its keys from the row but no target, and
    // the check is that triggering it returns normally.
    proxy->trigger();
}

void TestCommandsProxies::triggerReachesPluginActionWhileItExists()
{
    QWidget window;
    // Created on the heap so that it can be deleted while its proxy lives on.
    auto *plugin = new QAction(QStringLiteral("Run"));
    QSignalSpy triggered(plugin, &QAction::triggered);
    QAction *proxy
        = createProxyAction(&window, pluginCommandRow(QStringLiteral("Run"), plugin), plugin);
    proxy->trigger();
    QCOMPARE(triggered.count(), 1);
    delete plugin;
    proxy->trigger(); // the plug-in went away: nothing to reach, nothing to fail
}

void TestCommandsProxies::macroRowsFollowTheActiveWindow_data()
{
    QTest::addColumn<qint32>("required");
    QTest::addColumn<qint32>("excluded");
    QTest::addColumn<bool>("synchronised");
    const qint32 macro = qint32(MACRO_RECORDING_CONTEXT);
    QTest::newRow("required macro bit") << (macro | qint32(TABLE_ACTIVE_CONTEXT)) << 0 << true;
    // The value -1 has all bits set, the macro bit among them, yet counts as no requirement. This
    // row is synchronised through its excluded bit alone; the next one, with -1 and nothing
    // excluded, must not be.
    QTest::newRow("excluded macro bit") << -1 << macro << true;
    QTest::newRow("no requirement holds every bit") << -1 << 0 << false;
    QTest::newRow("other bits only") << qint32(TABLE_ACTIVE_CONTEXT) << 0x2 << false;
}

void TestCommandsProxies::macroRowsFollowTheActiveWindow()
{
    QFETCH(qint32, required);
    QFETCH(qint32, excluded);
    QFETCH(bool, synchronised);
    QWidget window;
    QVERIFY(activate(window));
    QAction plugin(QStringLiteral("Run"));
    Command row = pluginCommandRow(QStringLiteral("Run"), &plugin);
    row.requiredContext = required;
    row.excludedContext = excluded;
    QAction *proxy = createProxyAction(&window, row, &plugin);

    // For a synchronised row the plug-in action follows the proxy to disabled and back. For the
    // others it stays enabled throughout, which is why the last check is the same for both.
    proxy->setEnabled(false);
    QCOMPARE(plugin.isEnabled(), !synchronised);
    proxy->setEnabled(true);
    QVERIFY(plugin.isEnabled());
}

void TestCommandsProxies::macroSyncKeys_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("pluginGetsKeys");
    // The proxy of a main-window command alone carries the keys; an editor command's proxy sits
    // in no widget, so there the plug-in action needs them.
    QTest::newRow("main window") << "main_window" << false;
    QTest::newRow("editor scope") << "abstract_text_editor_widget" << true;
}

void TestCommandsProxies::macroSyncKeys()
{
    QFETCH(QString, scope);
    QFETCH(bool, pluginGetsKeys);
    QWidget window;
    QVERIFY(activate(window));
    QAction plugin(QStringLiteral("Run"));
    Command row = pluginCommandRow(QStringLiteral("Run"), &plugin, QStringLiteral("tools"), scope);
    row.requiredContext = qint32(MACRO_RECORDING_CONTEXT);
    row.shortcut = pluginKeys;
    QAction *proxy = createProxyAction(&window, row, &plugin);
    const QList<QKeySequence> enabledKeys
        = pluginGetsKeys ? QList<QKeySequence> { pluginSequence } : QList<QKeySequence>();
    // Creating the proxy already settles the keys; no change of state is needed first. The plug-in
    // action was given no shortcut of its own, so keys found on it come from the row.
    QCOMPARE(plugin.shortcuts(), enabledKeys);
    proxy->setEnabled(false);
    // Disabling takes the keys off the plug-in action. For the main-window row the list was empty
    // before too, so it is the editor row that shows the change.
    QCOMPARE(plugin.shortcuts(), QList<QKeySequence>());
    proxy->setEnabled(true);
    QCOMPARE(plugin.shortcuts(), enabledKeys);
}

void TestCommandsProxies::inactiveWindowLeavesPluginActionAlone()
{
    QWidget holder;
    QWidget other;
    QAction plugin(QStringLiteral("Run"));
    Command row = pluginCommandRow(QStringLiteral("Run"), &plugin);
    row.requiredContext = qint32(MACRO_RECORDING_CONTEXT);
    QAction *proxy = createProxyAction(&holder, row, &plugin);
    // The holder is activated once and then loses activation to the other window, so the change
    // below happens in a window that is open but inactive.
    QVERIFY(activate(holder));
    QVERIFY(activate(other));

    proxy->setEnabled(false);
    QVERIFY(plugin.isEnabled());
    // Switching windows re-applies the state of the window that became active.
    holder.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&holder));
    // The disabled state set earlier reaches the plug-in action only now. The check is retried
    // because the activation may be handled slightly after the wait returns.
    QTRY_VERIFY(!plugin.isEnabled());
}

void TestCommandsProxies::deletingWindowActionsKeepsPluginAction()
{
    QWidget window;
    QAction plugin(QStringLiteral("Run"));
    CommandTable table;
    table.mergeExternalCommands({ pluginCommandRow(QStringLiteral("Run"), &plugin) }, &window);
    // A QPointer turns null when its object is deleted, so the test can see the deletion without
    // touching freed memory.
    const QPointer<QAction> proxy = table.commands.back().action.data();
    QVERIFY(proxy && proxy != &plugin);
    table.deleteMainWindowActions();
    // No event loop runs between the call and this check, so the proxy has to be deleted at once
    // and not through deleteLater.
    QVERIFY(!proxy);
    QCOMPARE(plugin.text(), QStringLiteral("Run"));
}

void TestCommandsProxies::keyFiresOnceInEitherWindow()
{
    QAction plugin(QStringLiteral("Run"));
    plugin.setShortcut(pluginSequence);
    QSignalSpy triggered(&plugin, &QAction::triggered);
    // Both windows are merged from this one row and so hold proxies for the same keys. Qt triggers
    // neither of two live actions that share an ambiguous shortcut, so the count would fall behind
    // if both were live.
    const QVector<Command> rows { collectedRow(&plugin) };
    MergedWindow first(rows);
    MergedWindow second(rows);

    QVERIFY(activate(first.widget));
    pressPluginKeys(&first.widget);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(activate(second.widget));
    pressPluginKeys(&second.widget);
    QCOMPARE(triggered.count(), 2);
    // Returning to the first window shows that the keys are handed back as well, not just passed
    // on once.
    QVERIFY(activate(first.widget));
    pressPluginKeys(&first.widget);
    QCOMPARE(triggered.count(), 3);
}

void TestCommandsProxies::keyFiresOnceOverToolWindow_data()
{
    QTest::addColumn<bool>("secondWindow");
    QTest::newRow("one window") << false;
    QTest::newRow("another window opened before") << true;
}

void TestCommandsProxies::keyFiresOnceOverToolWindow()
{
    QFETCH(bool, secondWindow);
    QAction plugin(QStringLiteral("Run"));
    plugin.setShortcut(pluginSequence);
    QSignalSpy triggered(&plugin, &QAction::triggered);
    const QVector<Command> rows { collectedRow(&plugin) };
    std::unique_ptr<MergedWindow> other;
    if (secondWindow) {
        // Opened first and kept alive to the end of the test, so two merged windows exist when the
        // key is pressed.
        other = std::make_unique<MergedWindow>(rows);
        QVERIFY(activate(other->widget));
    }
    MergedWindow window(rows);
    QVERIFY(activate(window.widget));
    // The tool window is a top-level window of its own and becomes the active one, while the proxy
    // sits in its parent. Declared last, it is destroyed before that parent, which therefore does
    // not try to delete it.
    QWidget tool(&window.widget, Qt::Tool);
    tool.resize(100, 50);
    QVERIFY(activate(tool));

    pressPluginKeys(&tool);
    QCOMPARE(triggered.count(), 1);
}

void TestCommandsProxies::keyFiresOnceInPluginWidget()
{
    QAction plugin(QStringLiteral("Run"));
    plugin.setShortcut(pluginSequence);
    QSignalSpy triggered(&plugin, &QAction::triggered);
    MergedWindow window({ collectedRow(&plugin) });
    // The plug-in's own panel in the window, holding its action as plug-ins do.
    auto *panel = new QWidget(&window.widget);
    panel->setFocusPolicy(Qt::StrongFocus);
    // Now the plug-in's action and the window's proxy both sit within the same window for the same
    // keys. The count of one below shows that just one of them answers.
    panel->addAction(&plugin);
    QVERIFY(activate(window.widget));
    panel->setFocus();
    QTRY_VERIFY(panel->hasFocus());

    pressPluginKeys(panel);
    QCOMPARE(triggered.count(), 1);
}

void TestCommandsProxies::shortcutChangeReachesOnlyTheCarrier_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("inWindowTable");
    QTest::addColumn<bool>("actionGetsKeys");
    QTest::newRow("application table, main-window command") << "main_window" << false << false;
    // A blank scope is handled like the main-window scope, not like an editor one.
    QTest::newRow("application table, blank scope") << " " << false << false;
    QTest::newRow("application table, editor command")
        << "abstract_text_editor_widget" << false << true;
    QTest::newRow("window table, the proxy") << "main_window" << true << true;
}

void TestCommandsProxies::shortcutChangeReachesOnlyTheCarrier()
{
    QFETCH(QString, scope);
    QFETCH(bool, inWindowTable);
    QFETCH(bool, actionGetsKeys);
    QWidget window;
    QAction plugin(QStringLiteral("Run"));
    CommandTable table;
    table.mergeExternalCommands(
        { pluginCommandRow(QStringLiteral("Run"), &plugin, QStringLiteral("tools"), scope) },
        inWindowTable ? &window : nullptr);
    // The reference stays valid because nothing is added to the table after this point.
    Command &row = table.commands.back();
    QVERIFY(row.action);

    row.shortcut = pluginKeys;
    // Setting the field changes text in the row and nothing else. This call carries it to the
    // action, or holds it back when that action is not the one meant to carry the keys.
    row.applyShortcutToAction();
    const QList<QKeySequence> expected
        = actionGetsKeys ? QList<QKeySequence> { pluginSequence } : QList<QKeySequence>();
    QCOMPARE(row.action->shortcuts(), expected);
}

void TestCommandsProxies::defaultSurvivesCollectingAgain()
{
    QWidget window;
    QAction plugin(QStringLiteral("Run"));
    plugin.setShortcut(pluginSequence);
    CommandTable table;
    // The second pass collects from an action that has already been through a merge. If merging
    // changed its keys without keeping the default, the default read here would differ from
    // ctrl+alt+p.
    for (int merge = 0; merge < 2; ++merge) {
        const Command row = collectedRow(&plugin);
        QCOMPARE(row.defaultShortcut, pluginKeys);
        table.mergeExternalCommands({ row }, &window);
        QCOMPARE(table.commands.back().action->shortcuts(), QList<QKeySequence> { pluginSequence });
    }
    QCOMPARE(collectedRow(&plugin).defaultShortcut, pluginKeys);
}

QTEST_MAIN(TestCommandsProxies)
#include "tst_commands_proxies.moc"
