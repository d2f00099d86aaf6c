/*
 * Follows a command row until it is a working QAction: createMainWindowActions() builds the
 * actions from the rows, triggering one calls the window slot derived from the row's stable id,
 * and deleteMainWindowActions() removes them again. Most tests pair a CommandTable with a
 * RecordingCommandWindow, whose list of calls shows which slots ran, and one builds the real
 * MainWindow. Rows and their shortcuts have to be in place before the actions are created, because
 * later changes to the table are not picked up by actions that already exist.
 */
#include "commands/commandactionproperties.h"
#include "commands/commanddefinitions_gen.h"
#include "commands/commandtable.h"
#include "core/context.h"
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/emptycommandtable.h"
#include "support/preferenceroot.h"
#include "support/recordingcommandwindow.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

// The actions a window's copy of the command table gets: one per main-window command, each
// connected to the window's slot, keyed, stamped and labelled; and what the table deletes when
// the window goes.
class TestCommandsActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMemberTriggersExactlyItsOwnSlot();
    void aSlotTheWindowLacksIsReported_data();
    void aSlotTheWindowLacksIsReported();
    void pluginRowsGetOneProxyEach();
    void shortcuts_data();
    void shortcuts();
    void untranslatedTextsAreStampedWhereAbsent();
    void actionsAreLabelledInTheInstalledLanguage();
    void keysReachTheActionsTheWordEnables_data();
    void keysReachTheActionsTheWordEnables();
    void twoWindowsKeepTheirKeysApart();
    void theMainWindowConnectsEveryAction();
    void editorCommandsGetNoWindowAction();
    void deletingKeepsOnlyPluginActions();
};

namespace {

// Collects the critical messages while it lives; the others go where they went before.
class CriticalMessages
{
public:
    // One instance may live at a time: a second would take over the static pointer, and its
    // destructor would set that pointer to null while the first still needs it.
    CriticalMessages()
    {
        // Set before the handler is installed, so the handler finds its object from the first
        // message on.
        current = this;
        // Installing returns the handler it replaces, which is kept both for passing messages on
        // and for restoring it later.
        previous = qInstallMessageHandler(&CriticalMessages::handle);
    }
    ~CriticalMessages()
    {
        // The old handler returns before the pointer is cleared, so no message reaches handle()
        // without an object behind it.
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // A critical message is recorded and not passed on, so an expected one stays out of the
        // test's output.
        if (type == QtCriticalMsg && current)
            current->messages.append(text);
        else if (current && current->previous)
            current->previous(type, context, text);
    }
    // A Qt message handler is a plain function without a user argument, so it can reach the live
    // instance only through a static.
    static inline CriticalMessages *current = nullptr;
    QtMessageHandler previous = nullptr;
};

// An empty menu text falls back to the name. The scope keeps its default, with which the row gets
// a window action; a test that needs an editor row sets the scope itself.
Command command(const QString &name, const QString &stableId, const QString &menuText = QString())
{
    Command result;
    result.name = name;
    result.stableId = stableId;
    result.menuText = menuText.isEmpty() ? name : menuText;
    return result;
}

// The row has no stable id, so no window slot can be derived for it; its action is the plug-in's
// own until createMainWindowActions() puts a proxy in its place.
Command pluginCommand(const QString &name, QAction *pluginAction)
{
    Command row = command(name, QString());
    row.source = QStringLiteral("plugin.scripts");
    row.external = true;
    row.action = pluginAction;
    return row;
}

// Turns the stem of each main-window command into a string, in the order of the macro list. That
// order must match table.members(), because the caller pairs the two by index; a stem such as
// NewFile is also the text that the recording window logs.
QStringList memberStems()
{
    return {
#define ZBRX_TEST_STEM(member, stem, ...) QStringLiteral(#stem),
        ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_TEST_STEM)
#undef ZBRX_TEST_STEM
    };
}

// Looks at direct children only, so actions owned by widgets inside the window do not distort the
// counts.
QList<QAction *> windowActions(const QWidget &window)
{
    return window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
}

// A shown, active window holding every action of its table, each enabled as the window's
// context word says.
struct KeyedWindow
{
    RecordingCommandWindow window;
    CommandTable table;

    // Returns false if the window does not become active in time; callers must check this before
    // sending keys.
    bool show(Context bits)
    {
        // The actions must exist before they can be enabled or added, so this comes first.
        table.createMainWindowActions(&window);
        Context word = 0;
        addContextFlags(word, bits);
        for (const Command &row : table.commands) {
            if (!row.action)
                continue;
            // Several commands share a key, and Qt triggers a shortcut only if a single enabled
            // action matches. Without this step every action would stay enabled and the shared
            // keys would be ambiguous.
            row.action->setEnabled(row.isEnabledIn(word));
            // Being a child of the window is not enough: a QAction's shortcut works only once the
            // action has been added to a widget.
            window.addAction(row.action);
        }
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        // Window shortcuts match only in the active window, so keys sent earlier would be lost.
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

void TestCommandsActions::everyMemberTriggersExactlyItsOwnSlot()
{
    CriticalMessages critical;
    CommandTable table;
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    QCOMPARE(critical.messages, QStringList());
    // One action for each main-window command; the editor commands add none.
    QCOMPARE(windowActions(window).size(), 404);

    const QStringList stems = memberStems();
    const auto members = table.members();
    // Checked before the loop, since stems is indexed with positions taken from members.
    QCOMPARE(qsizetype(members.size()), stems.size());
    for (std::size_t p = 0; p < members.size(); ++p) {
        const Command &member = members[p];
        QAction *action = member.action;
        QVERIFY2(action, qPrintable(member.name));
        QCOMPARE(action->parent(), &window);
        // No translator is installed here, so the label is the untranslated menu text, mnemonic
        // included.
        QCOMPARE(action->text(), member.menuText);
        // Nothing else is set: the window decides where and when the action acts.
        QVERIFY(!action->isCheckable());
        QVERIFY(action->icon().isNull());
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(action->isEnabled());
        // Emptied for each command, so the comparison with a one-entry list proves that a trigger
        // reaches its own slot, once, and no other.
        window.calls.clear();
        action->trigger();
        QCOMPARE(window.calls, QStringList { stems.at(qsizetype(p)) });
    }
}

void TestCommandsActions::aSlotTheWindowLacksIsReported_data()
{
    QTest::addColumn<QString>("stableId");
    QTest::addColumn<QString>("named");
    // The slot name comes from the stable id: "NewFilesCommand" loses its ending and gains the
    // prefix "command", which gives commandNewFiles(). The window has commandNewFile() but not
    // this one.
    QTest::newRow("misspelt") << QStringLiteral("NewFilesCommand")
                              << QStringLiteral("commandNewFiles()");
    // Without a stable id there is no slot name to report, so the message has to say that instead.
    QTest::newRow("without a stable id") << QString() << QStringLiteral("no stable id");
}

void TestCommandsActions::aSlotTheWindowLacksIsReported()
{
    QFETCH(QString, stableId);
    QFETCH(QString, named);
    CommandTable table = emptyCommandTable();
    // A good row beside the odd one shows that a failed connection does not stop the others.
    table.commands.push_back(command(QStringLiteral("New File"), QStringLiteral("NewFileCommand")));
    table.commands.push_back(command(QStringLiteral("Odd One"), stableId));
    RecordingCommandWindow window;
    CriticalMessages critical;
    table.createMainWindowActions(&window);
    // Exactly one message: the good row must connect silently, and the odd one must be reported
    // once.
    QCOMPARE(critical.messages.size(), 1);
    QVERIFY2(critical.messages.front().contains(named), qPrintable(critical.messages.front()));
    QVERIFY(critical.messages.front().contains(QLatin1String("Odd One")));
    // The action exists (menus and lookups find it) but reaches nothing.
    QAction *odd = table.action(QStringLiteral("Odd One"));
    QVERIFY(odd);
    odd->trigger();
    table.action(QStringLiteral("New File"))->trigger();
    // Both actions were triggered, yet only the good row left a call.
    QCOMPARE(window.calls, QStringList { QStringLiteral("NewFile") });
}

void TestCommandsActions::pluginRowsGetOneProxyEach()
{
    CommandTable table;
    QObject plugin;
    // The text is only blanks, which counts as no label: further down the action is expected to
    // show the row's menu text.
    auto *pluginAction = new QAction(QStringLiteral("  "), &plugin);
    Command withAction = pluginCommand(QStringLiteral("Run Script"), pluginAction);
    withAction.menuText = QStringLiteral("&Run Script");
    withAction.shortcut = QStringLiteral("ctrl+alt+r");
    table.addCommand(withAction);
    // A plug-in row without an action still gets one in the window, which is why the count below
    // grows by 2 and not by 1.
    table.addCommand(pluginCommand(QStringLiteral("Without Action"), nullptr));
    RecordingCommandWindow window;
    CriticalMessages critical;
    table.createMainWindowActions(&window);
    QCOMPARE(critical.messages, QStringList());
    QCOMPARE(windowActions(window).size(), 404 + 2);

    // Added rows follow the built-in ones, so the first plug-in row sits at index builtInCount and
    // the second is the last.
    QAction *proxy = table.commands[std::size_t(table.builtInCount)].action;
    QVERIFY(proxy && proxy != pluginAction);
    QCOMPARE(proxy->parent(), &window);
    QVERIFY(proxy->property(CommandTable::externalProxyProperty).toBool());
    QCOMPARE(proxy->shortcuts(),
             QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Alt+R")) });
    QCOMPARE(proxy->property("originalName").toString(), QStringLiteral("Run Script"));
    // The plug-in's own action keeps its key for the widgets that hold it.
    QCOMPARE(pluginAction->text(), QStringLiteral("&Run Script"));
    // Proxy and plug-in action carry the same key. If both were window-wide, Qt would find the key
    // ambiguous and trigger neither, so the plug-in's is narrowed to the widgets that hold it.
    QCOMPARE(pluginAction->shortcutContext(), Qt::WidgetShortcut);
    // The spy watches the plug-in's action: triggering the proxy must pass on exactly one trigger
    // and call no window slot.
    QSignalSpy triggered(pluginAction, &QAction::triggered);
    proxy->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(window.calls, QStringList());
    QVERIFY(table.commands.back().action);
    // Deleting the action also removes it from its parent, so plugin does not delete it a second
    // time. The proxy outlives it and must do nothing when triggered.
    delete pluginAction;
    proxy->trigger(); // the plug-in went away: nothing to reach
}

void TestCommandsActions::shortcuts_data()
{
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QList<QKeySequence>>("expected");
    // A bar separates alternatives, so "ctrl+e|f2" becomes two sequences, in that order.
    const QList<QKeySequence> editDefault { QKeySequence(QStringLiteral("Ctrl+E")),
                                            QKeySequence(QStringLiteral("F2")) };
    QTest::newRow("the definition's") << false << QStringLiteral("ctrl+e|f2") << editDefault;
    QTest::newRow("the user's own")
        << false << QStringLiteral("ctrl+shift+e")
        << QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Shift+E")) };
    // An empty string is a valid choice meaning no key; only text that yields no usable key falls
    // back to the default.
    QTest::newRow("cleared means none") << false << QString() << QList<QKeySequence>();
    QTest::newRow("bogus falls back to the default")
        << false << QStringLiteral("bogus") << editDefault;
    // A lone bar splits into empty alternatives only. It is not an empty string, so it counts as
    // unusable and not as cleared.
    QTest::newRow("no alternative left falls back to the default")
        << false << QStringLiteral("|") << editDefault;
    QTest::newRow("plug-in row cleared means none") << true << QString() << QList<QKeySequence>();
    QTest::newRow("plug-in row bogus falls back to its default")
        << true << QStringLiteral("bogus")
        << QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+M")) };
}

void TestCommandsActions::shortcuts()
{
    QFETCH(bool, plugin);
    QFETCH(QString, shortcut);
    QFETCH(QList<QKeySequence>, expected);
    CommandTable table;
    QObject owner;
    if (plugin) {
        Command row = pluginCommand(QStringLiteral("Run Script"),
                                    new QAction(QStringLiteral("Run Script"), &owner));
        row.shortcut = shortcut;
        // A plug-in row has to bring its own default; this is the Ctrl+M that the bogus case falls
        // back to.
        row.defaultShortcut = QStringLiteral("ctrl+m");
        table.addCommand(row);
    } else {
        // Only the current shortcut is replaced. The definition's keys remain available, so
        // "bogus" still ends as Ctrl+E and F2.
        table.command(QStringLiteral("Edit Selected Cells")).shortcut = shortcut;
    }
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    const QString key
        = plugin ? table.commands.back().key() : QStringLiteral("Edit Selected Cells");
    QCOMPARE(table.action(key)->shortcuts(), expected);
}

void TestCommandsActions::untranslatedTextsAreStampedWhereAbsent()
{
    CommandTable table;
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    for (const Command &row : table.commands) {
        if (!row.action)
            continue;
        // An absent property reads as an empty string, so a missing stamp fails here unless the
        // row's own text is empty too.
        QCOMPARE(row.action->property("originalText").toString(), row.menuText);
        QCOMPARE(row.action->property("originalName").toString(), row.name);
        QCOMPARE(row.action->property("originalCategory").toString(), row.category);
    }

    // A value given earlier (a plug-in's) stays; only the absent ones are added.
    CommandTable hand = emptyCommandTable();
    QAction given(QStringLiteral("Shown"));
    given.setProperty("originalText", QStringLiteral("&Given"));
    Command row = command(QStringLiteral("Run Script"), QString());
    row.category = QStringLiteral("Tools");
    row.action = &given;
    hand.commands.push_back(row);
    // Stamps a single action directly, without a window. The row's menu text is "Run Script", but
    // originalText already holds "&Given" and keeps it; the other two were absent and are filled
    // from the row.
    CommandActionProperty::stampUntranslatedTexts(&given, hand.commands.front());
    QCOMPARE(given.property("originalText").toString(), QStringLiteral("&Given"));
    QCOMPARE(given.property("originalName").toString(), QStringLiteral("Run Script"));
    QCOMPARE(given.property("originalCategory").toString(), QStringLiteral("Tools"));
}

void TestCommandsActions::actionsAreLabelledInTheInstalledLanguage()
{
    ContextTranslator translator("Commands");
    // Only the plain name is translated, not "New &Window", so the label has to be built from the
    // translated name with a mnemonic added.
    translator.texts = { { QStringLiteral("New Window"), QStringLiteral("Neues Fenster") } };
    QCoreApplication::installTranslator(&translator);
    CommandTable table;
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    // The labels are read after the translator is gone, so the translated text must have been
    // stored while the actions were created.
    QCoreApplication::removeTranslator(&translator);
    // The mnemonic W of "New &Window" does not occur in "Neues Fenster", so another letter carries
    // it: the s.
    QCOMPARE(table.member(QStringLiteral("NewWindowCommand")).action->text(),
             QStringLiteral("Neue&s Fenster"));
    QCOMPARE(table.command(QStringLiteral("New Window")).translatedName,
             QStringLiteral("Neues Fenster"));
    QCOMPARE(table.member(QStringLiteral("NewWindowCommand"))
                 .action->property("originalText")
                 .toString(),
             QStringLiteral("New &Window"));
    // A text without a translation keeps its original label and mnemonic.
    QCOMPARE(table.member(QStringLiteral("NewFileCommand")).action->text(),
             QStringLiteral("&New File"));
}

void TestCommandsActions::keysReachTheActionsTheWordEnables_data()
{
    QTest::addColumn<Context>("word");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("expected");
    // These context bits decide which actions are enabled, and so which of the commands sharing a
    // key receives it.
    const Context navigating = TABLE_NAVIGATION_CONTEXT;
    const Context editing = CELL_EDITING_CONTEXT;
    const Context readOnly = READ_ONLY_CONTEXT;
    const QKeySequence ctrlE(QStringLiteral("Ctrl+E"));
    const QKeySequence f2(QStringLiteral("F2"));
    const QKeySequence altReturn(QStringLiteral("Alt+Return"));
    QTest::newRow("ctrl+e while navigating")
        << navigating << ctrlE << QStringList { QStringLiteral("EditSelectedCells") };
    QTest::newRow("ctrl+e while editing")
        << editing << ctrlE << QStringList { QStringLiteral("StopEditing") };
    QTest::newRow("f2 while navigating")
        << navigating << f2 << QStringList { QStringLiteral("EditSelectedCells") };
    // Ctrl+E changes from starting to stopping an edit, but F2 belongs to the starting command
    // alone, which is disabled while editing.
    QTest::newRow("f2 while editing") << editing << f2 << QStringList();
    QTest::newRow("ctrl+e read-only navigating")
        << (navigating | readOnly) << ctrlE << QStringList();
    QTest::newRow("ctrl+e read-only editing") << (editing | readOnly) << ctrlE << QStringList();
    QTest::newRow("f2 read-only") << (navigating | readOnly) << f2 << QStringList();
    // A chord of two strokes sent in turn; the next row shows that the second stroke alone
    // triggers nothing.
    QTest::newRow("chord ctrl+k ctrl+u")
        << navigating << QKeySequence(QStringLiteral("Ctrl+K, Ctrl+U"))
        << QStringList { QStringLiteral("UpperCase") };
    QTest::newRow("ctrl+u alone") << navigating << QKeySequence(QStringLiteral("Ctrl+U"))
                                  << QStringList();
    QTest::newRow("alt+0") << navigating << QKeySequence(QStringLiteral("Alt+0"))
                           << QStringList { QStringLiteral("SwitchToTab10") };
    // Qt treats Return and Enter as different keys, so a command on Ctrl+Enter answers Ctrl+Return
    // only if that is bound as well.
    QTest::newRow("ctrl+return, twin of ctrl+enter")
        << navigating << QKeySequence(QStringLiteral("Ctrl+Return"))
        << QStringList { QStringLiteral("InsertRowsBelow") };
    QTest::newRow("delete") << navigating << QKeySequence(QStringLiteral("Del"))
                            << QStringList { QStringLiteral("ClearCellContentsNavigate") };
    QTest::newRow("backspace") << navigating << QKeySequence(QStringLiteral("Backspace"))
                               << QStringList { QStringLiteral("ClearCellContentsNavigate") };
    QTest::newRow("alt+return without the find bar")
        << navigating << altReturn
        << QStringList { QStringLiteral("InsertCellsMoveRestOfRowRight") };
    // The extra bit must disable the insert command as well as enable the find command, or
    // Alt+Return would be ambiguous and call neither.
    QTest::newRow("alt+return with the find bar")
        << (navigating | FIND_BAR_CONTEXT) << altReturn
        << QStringList { QStringLiteral("FindAllMatches") };
}

void TestCommandsActions::keysReachTheActionsTheWordEnables()
{
    QFETCH(Context, word);
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, expected);
    KeyedWindow keyed;
    QVERIFY(keyed.show(word));
    QTest::keySequence(&keyed.window, keys);
    // The whole list is compared, so an extra call fails the test just as a missing one does.
    QCOMPARE(keyed.window.calls, expected);
}

void TestCommandsActions::twoWindowsKeepTheirKeysApart()
{
    KeyedWindow first;
    KeyedWindow second;
    QVERIFY(second.show(TABLE_NAVIGATION_CONTEXT));
    // Shown last so that the first window is the active one when the first key is sent.
    QVERIFY(first.show(TABLE_NAVIGATION_CONTEXT));
    QCOMPARE(first.table.action(QStringLiteral("Edit Selected Cells"))->shortcuts(),
             second.table.action(QStringLiteral("Edit Selected Cells"))->shortcuts());
    QTest::keySequence(&first.window, QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(first.window.calls, QStringList { QStringLiteral("EditSelectedCells") });
    QCOMPARE(second.window.calls, QStringList());
    // The other window must become active before the next key, because the shortcuts act only in
    // the active window.
    second.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second.window));
    QTest::keySequence(&second.window, QKeySequence(QStringLiteral("Ctrl+E")));
    // Still the single call from before: the key sent to the second window did not reach this one.
    QCOMPARE(first.window.calls.size(), 1);
    QCOMPARE(second.window.calls, QStringList { QStringLiteral("EditSelectedCells") });
}

void TestCommandsActions::theMainWindowConnectsEveryAction()
{
    // Declared ahead of the window, so it exists before MainWindow's constructor runs and is
    // destroyed only after the window.
    PreferenceRoot root;
    QVERIFY(root.isValid());
    // Has to be listening before the window is built, since connection failures are reported
    // during construction.
    CriticalMessages critical;
    auto window = std::make_unique<MainWindow>();
    // The unique_ptr owns the window; if closing also deleted it, it would be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList failures;
    for (const QString &message : std::as_const(critical.messages)) {
        // Building the whole window may log other critical messages; only those about command
        // slots count here.
        if (message.contains(QLatin1String("command slot")))
            failures.append(message);
    }
    QCOMPARE(failures, QStringList());
    const CommandTable &table = window->commandTable;
    const auto members = table.members();
    // All built-in rows are counted here, editor commands included, not just the 404 with window
    // actions.
    QCOMPARE(table.declarationIndex.size(), std::size_t(442));
    for (std::size_t p = 0; p < members.size(); ++p) {
        const Command &member = members[p];
        QVERIFY2(member.action, qPrintable(member.name));
        QCOMPARE(member.action->parent(), window.get());
        // declarationIndex[p] is the row in commands for the member at position p; both ways of
        // reaching a command must lead to the same action.
        QCOMPARE(table.commands[std::size_t(table.declarationIndex[p])].action.data(),
                 member.action.data());
    }
}

void TestCommandsActions::editorCommandsGetNoWindowAction()
{
    CommandTable table = emptyCommandTable();
    Command row = command(QStringLiteral("Run"), QStringLiteral("SqlEditorRunCommand"));
    // The scope decides: although the row has a stable id, any scope other than the main window's
    // leaves it without an action.
    row.scope = QStringLiteral("sql_editor_widget");
    table.commands.push_back(row);
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    QVERIFY(!table.commands.front().action);

    // Nor do the built-in editor rows of a full table, which keep no translated texts either.
    CommandTable full;
    // The same window can serve again, because the first table created no action in it.
    full.createMainWindowActions(&window);
    int withoutAction = 0;
    for (const Command &command : full.commands) {
        if (command.action)
            continue;
        ++withoutAction;
        QVERIFY(command.scope != QLatin1String("main_window"));
        QVERIFY(command.translatedName.isEmpty());
        QVERIFY(command.translatedCategory.isEmpty());
    }
    // 442 built-in rows less 404 main-window commands leaves 38 editor rows.
    QCOMPARE(withoutAction, 442 - 404);
}

void TestCommandsActions::deletingKeepsOnlyPluginActions()
{
    CommandTable table = emptyCommandTable();
    table.commands.push_back(command(QStringLiteral("New File"), QStringLiteral("NewFileCommand")));
    QObject plugin;
    // A QPointer turns null when its object is deleted, which is how the checks below tell deleted
    // actions from surviving ones.
    QPointer<QAction> pluginAction = new QAction(QStringLiteral("Run Script"), &plugin);
    table.commands.push_back(pluginCommand(QStringLiteral("Run Script"), pluginAction));
    RecordingCommandWindow window;
    table.createMainWindowActions(&window);
    // A plug-in command merged later, still pointing at the plug-in's own action.
    QPointer<QAction> unproxied = new QAction(QStringLiteral("Other"), &plugin);
    // Added after the actions were created, so this row has no proxy. Deleting must recognise that
    // its action belongs to the plug-in and leave it alone.
    Command late = pluginCommand(QStringLiteral("Other"), unproxied);
    late.source = QStringLiteral("plugin.other");
    table.commands.push_back(late);
    // Both pointers are taken now, because the rows are gone once the table has deleted its
    // actions.
    const QPointer<QAction> builtIn = table.commands[0].action.data();
    const QPointer<QAction> proxy = table.commands[1].action.data();
    QVERIFY(builtIn);
    QVERIFY(proxy);

    // Copies the rows with their pointers, not the actions, so both tables refer to the same
    // objects.
    const CommandTable sharedCopy(table);
    // The deletion must be immediate: no event loop runs before the checks, so a deferred one
    // would leave the pointers set.
    table.deleteMainWindowActions();
    QVERIFY(!builtIn);
    QVERIFY(!proxy);
    QVERIFY(pluginAction);
    QVERIFY(unproxied);
    QVERIFY(table.commands.empty());
    // A copy that shared the pointers sees them gone rather than dangling.
    QVERIFY(!sharedCopy.commands[0].action);
}

QTEST_MAIN(TestCommandsActions)
#include "tst_commands_actions.moc"
