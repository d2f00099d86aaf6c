/*
 * Runs shortcut scenarios in a child run of the application and checks what they print. A test
 * slot builds a fixture, names a scenario and may pass it input through environment variables. The
 * scenario gets the Application, usually installs a scripted plug-in manager with made-up
 * commands, drives a change or a prompt, and reports each result as a key and a value through say.
 * The slot then reads the values back by key and compares them as strings, so scenario names,
 * variables and keys must match on both sides. Only the display name test calls its function
 * directly.
 */
#include "commands/commanddisplayname.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "plugins/pluginmanager.h"
#include "preferences/preferenceswindow.h"
#include "preferences/shortcutrows.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "scriptedpluginmanager.h"
#include "settings/preferencefilewriter.h"
#include "support/applicationchild.h"
#include "support/applicationrunroot.h"
#include "support/plugincommandrows.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Shortcut changes from the Preferences window and from plug-ins, and the conflict prompt.
class TestAppShortcuts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two must be renamed together.
    void pluginOwnerIsComparedTrimmedAndFolded_data();
    void pluginOwnerIsComparedTrimmedAndFolded();
    void pluginShortcutIsOfferedInLoadOrderAndWrittenAnyway();
    void coreChangeGoesThroughTheWriterOnly();
    void changedPluginKeyFiresOnceInThePluginWidget();
    void conflictTextListsEachCommandOncePerKey();
    void renamedCommandDoesNotConflictWithItsFormerEntry();
    void conflictPromptAnswers_data();
    void conflictPromptAnswers();
    void conflictEditorOpensTheShortcutsPage();
    void editorCommandsAreNamedAfterTheirHost_data();
    void editorCommandsAreNamedAfterTheirHost();
};

namespace {

using ApplicationChild::say;

// The row carries no QAction, as the null argument shows; a scenario that needs a live action
// builds its row from pluginCommandRow itself.
Command pluginRow(const QString &name, const QString &stableId, const QString &shortcut,
                  const QString &source = QStringLiteral("plugin.foo"))
{
    Command row = pluginCommandRow(name, nullptr, source);
    row.stableId = stableId;
    row.shortcut = shortcut;
    return row;
}

ScriptedPluginManager *withCommands(Application &app, const QVector<Command> &commands)
{
    // The commands are in place before the manager is handed over and the sync is asked for, so
    // that either call can already find them. The manager is returned because a scenario may still
    // add plug-ins to it.
    auto *manager = new ScriptedPluginManager;
    manager->commands = commands;
    app.setPluginManager(manager);
    app.syncPluginCommands(true);
    return manager;
}

// Source and id are compared exactly. An absent row gives a marker rather than an empty string,
// since an empty shortcut is a valid result that some tests expect.
QString shortcutOf(const CommandTable &table, const QString &source, const QString &stableId)
{
    for (const Command &command : table.commands) {
        if (command.source == source && command.stableId == stableId)
            return command.shortcut;
    }
    return QStringLiteral("<missing>");
}

// Takes the id without its prefix: the commands of plugin.foo are looked for in
// plugins/foo/Shortcuts.csv below the configuration folder.
QString pluginFile(const QString &id)
{
    return QDir(Utilities::appConfigLocation())
        .filePath(QStringLiteral("plugins/%1/Shortcuts.csv").arg(id));
}

int owners(Application &app)
{
    // The command starts with no shortcut, so an update that is turned down shows as an empty
    // value and one that is taken as Ctrl+Shift+R. The application's table and the window's are
    // reported apart, as one could change without the other.
    withCommands(app, { pluginRow(QStringLiteral("Run"), QStringLiteral("run"), QString()) });
    app.onPluginCommandShortcutUpdated(qEnvironmentVariable("ZBRX_TEST_OWNER"),
                                       qEnvironmentVariable("ZBRX_TEST_ID"),
                                       QStringLiteral("Ctrl+Shift+R"));
    say(QStringLiteral("APP %1").arg(shortcutOf(app.applicationCommands(), QStringLiteral("plugin.foo"), QStringLiteral("run"))));
    say(QStringLiteral("WINDOW %1").arg(shortcutOf(app.currentWindow()->windowCommands(), QStringLiteral("plugin.foo"), QStringLiteral("run"))));
    return 0;
}

int persistence(Application &app)
{
    ScriptedPluginManager *manager = withCommands(
        app, { pluginRow(QStringLiteral("Run"), QStringLiteral("run"), QString()) });
    // Removed after the sync and before the change, so that a file found later can only come from
    // the change.
    QFile::remove(pluginFile(QStringLiteral("foo")));
    QStringList log;
    auto *display = new ShortcutDisplayPlugin;
    // The order of this list is the load order under test. The flag sets whether a plug-in stores
    // the shortcut it is offered: first declines, so the offer goes on, second takes it, and third
    // is there to show that the offers stop.
    manager->plugins = { new ShortcutPersistencePlugin(QStringLiteral("first"), false, &log),
                         display,
                         new ShortcutPersistencePlugin(QStringLiteral("second"), true, &log),
                         new ShortcutPersistencePlugin(QStringLiteral("third"), true, &log) };
    Command changed = pluginRow(QStringLiteral("Run"), QStringLiteral("run"), QStringLiteral("Ctrl+Alt+U"));
    changed.userShortcutSet = true;
    // The results are read right after this, so the scenario counts on the handlers having run by
    // the time the signal returns.
    Q_EMIT app.currentWindow()->shortcutUpdatedSignal(changed);
    say(QStringLiteral("OFFERED %1").arg(log.join(u',')));
    QFile file(pluginFile(QStringLiteral("foo")));
    say(QStringLiteral("FILE %1").arg(file.open(QIODevice::ReadOnly) && file.readAll().contains("Ctrl+Alt+U") ? 1 : 0));
    say(QStringLiteral("DISPLAY %1").arg(display->syncs));
    return 0;
}

int coreChange(Application &app)
{
    // Writes out whatever start-up left pending; otherwise the old content could change under the
    // test and the pending count would include other files.
    app.preferenceFileWriter()->flush();
    const QString path = QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("Shortcuts.csv"));
    QFile before(path);
    // A file that does not exist reads as empty, here and in the later comparison, so one that is
    // absent both times counts as untouched.
    const QByteArray old = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    // Works on a copy, so the application's own row changes only through the signal. The built-in
    // command has to be in the table, as the pointer is dereferenced at once.
    Command changed = *app.applicationCommands().findByStableId(QStringLiteral("NewFileCommand"));
    changed.shortcut = QStringLiteral("Ctrl+Alt+F9");
    changed.userShortcutSet = true;
    Q_EMIT app.currentWindow()->shortcutUpdatedSignal(changed);
    Q_EMIT app.currentWindow()->shortcutUpdatedSignal(changed);
    // A fresh QFile reads from the start, while the first one is still open with its position at
    // the end.
    QFile after(path);
    say(QStringLiteral("UNTOUCHED %1").arg((after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray()) == old ? 1 : 0));
    say(QStringLiteral("PENDING %1").arg(app.preferenceFileWriter()->pendingPaths().size()));
    say(QStringLiteral("APP %1").arg(app.applicationCommands().findByStableId(QStringLiteral("NewFileCommand"))->shortcut));
    say(QStringLiteral("WINDOW %1").arg(app.currentWindow()->windowCommands().findByStableId(QStringLiteral("NewFileCommand"))->shortcut));
    // Only this flush may bring the new key to disk; the comparison above has already shown that
    // the signal alone did not.
    app.preferenceFileWriter()->flush();
    QFile written(path);
    say(QStringLiteral("WRITTEN %1").arg(written.open(QIODevice::ReadOnly) && written.readAll().contains("Ctrl+Alt+F9") ? 1 : 0));
    QDir plugins(QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("plugins")));
    // Counts the folders below plugins, with a missing plugins folder as 0. A core change that was
    // also treated as a plug-in's would leave a folder here.
    say(QStringLiteral("PLUGINFILES %1").arg(plugins.exists() ? plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() : 0));
    return 0;
}

// A plug-in's panel takes the keys it is given, so that a key no shortcut takes stays in the
// panel rather than reaching the window's table.
class PluginPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // QWidget ignores key presses by default, and an ignored key event goes on to the parent
    // widget; accepting it ends the journey here.
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
};

// The plug-in's own panel in the window holds its action, as plug-ins do; after a change of the
// command's shortcut the new key, pressed there, must reach the plug-in once.
int pluginWidgetKey(Application &app)
{
    MainWindow *window = app.currentWindow();
    auto *panel = new PluginPanel(window);
    panel->setFocusPolicy(Qt::StrongFocus);
    auto *action = new QAction(QStringLiteral("Run"), panel);
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+J")));
    // Being the action's parent is not enough: a QAction's shortcut works only once the action has
    // been added to a widget.
    panel->addAction(action);
    int fired = 0;
    QObject::connect(action, &QAction::triggered, panel, [&fired] { ++fired; });
    // The row points at the same action the panel holds, which is how a change to the command can
    // reach the key the panel answers to.
    Command row = pluginCommandRow(QStringLiteral("Run"), action, QStringLiteral("plugin.foo"));
    row.stableId = QStringLiteral("run");
    // Keys no built-in command takes, so that neither reaches the window.
    row.shortcut = row.defaultShortcut = QStringLiteral("ctrl+alt+j");
    withCommands(app, { row });

    Command changed = row;
    changed.shortcut = QStringLiteral("ctrl+alt+u");
    changed.userShortcutSet = true;
    Q_EMIT window->shortcutUpdatedSignal(changed);

    QWidget *top = window->window();
    top->show();
    top->activateWindow();
    // Qt matches such shortcuts only in the active window and by where the focus is. Both states
    // are reported, so that a key that fires nothing can be told from a window that never became
    // active.
    say(QStringLiteral("ACTIVE %1").arg(QTest::qWaitForWindowActive(top) ? 1 : 0));
    panel->show();
    panel->setFocus();
    say(QStringLiteral("FOCUS %1")
            .arg(QTest::qWaitFor([panel] { return panel->hasFocus(); }) ? 1 : 0));
    QTest::keyClick(panel, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    say(QStringLiteral("FIRED %1").arg(fired));
    // The counter is not reset between the two presses. It stands at 1 after the new key and must
    // still be 1 here; 2 would mean that the old key still triggers the action.
    QTest::keyClick(panel, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    say(QStringLiteral("OLDKEY %1").arg(fired));
    return 0;
}

// Stands for a command about to be saved. It is passed to the conflict check and is not itself in
// the plug-in manager's list.
Command candidate(const QString &stableId, const QString &shortcut)
{
    Command command = pluginRow(QStringLiteral("New"), stableId, shortcut);
    command.inLauncher = false;
    return command;
}

int conflictText(Application &app)
{
    // The first command holds the same key twice in different case, to show that it is listed
    // once, and a name with angle brackets, to show that it is escaped. The last one shares no key
    // with the candidate and must not appear.
    withCommands(app, { pluginRow(QStringLiteral("Old <x>"), QStringLiteral("old"),
                                  QStringLiteral("Ctrl+Alt+J|ctrl+alt+j|Ctrl+Alt+K")),
                        pluginRow(QStringLiteral("Other"), QStringLiteral("other"),
                                  QStringLiteral("Ctrl+Alt+K"), QStringLiteral("plugin.bar")),
                        pluginRow(QStringLiteral("Elsewhere"), QStringLiteral("elsewhere"),
                                  QStringLiteral("Ctrl+Alt+Q")) });
    say(QStringLiteral("TEXT %1").arg(app.shortcutConflictText(
        candidate(QStringLiteral("new"), QStringLiteral("ctrl+alt+j|ctrl+alt+k")), QString())));
    return 0;
}

int renamed(Application &app)
{
    withCommands(app, { pluginRow(QStringLiteral("New"), QStringLiteral("old-id"), QStringLiteral("Ctrl+Alt+J")) });
    MsgBox::enableTestSeam({}, [](MsgBox &) { say(QStringLiteral("BOX")); });
    // The table still holds the entry under old-id, with the same name and key. The last argument
    // names that former id, so the entry counts as the command itself and no box comes up.
    say(QStringLiteral("RENAMED %1").arg(app.promptShortcutConflictAction(
        QStringLiteral("plugin.foo"), QStringLiteral("new-id"), QStringLiteral("New"),
        QStringLiteral("Ctrl+Alt+J"), -1, QStringLiteral("main_window"), QStringLiteral("old-id"))));
    // The same call without the former id, so that only this argument can account for the
    // different result.
    say(QStringLiteral("SAME %1").arg(app.promptShortcutConflictAction(
        QStringLiteral("plugin.foo"), QStringLiteral("new-id"), QStringLiteral("New"),
        QStringLiteral("Ctrl+Alt+J"), -1, QStringLiteral("main_window"), QString())));
    return 0;
}

int answers(Application &app)
{
    withCommands(app, { pluginRow(QStringLiteral("Old"), QStringLiteral("old"), QStringLiteral("Ctrl+Alt+J")) });
    const QString button = qEnvironmentVariable("ZBRX_TEST_BUTTON");
    QList<MsgBox::Answer> script;
    // With no button named the script stays empty, which is the case of a box closed without a
    // choice; the escape row expects it to give the same result as going back.
    if (!button.isEmpty())
        script.append({ QMessageBox::NoButton, button, false });
    // Prints 1 if the box shows the key in lower case with the owning command below it, and 0 for
    // other text. When no box comes up nothing is printed, and the test reads an empty value.
    MsgBox::enableScriptedAnswers(script, [](MsgBox &box) {
        say(QStringLiteral("BOX %1").arg(box.text().contains(QLatin1String("<b>ctrl+alt+j</b>:<br>Foo: Old")) ? 1 : 0));
    });
    // The owner has blanks and capitals and the scope is spelled unlike the main_window used
    // above, yet the conflict must still be found.
    say(QStringLiteral("RESULT %1").arg(app.promptShortcutConflictAction(
        QStringLiteral(" Plugin.Foo "), QStringLiteral("new"), QStringLiteral("New"),
        qEnvironmentVariable("ZBRX_TEST_SHORTCUT"), -1, QStringLiteral("MainWindow"), QString())));
    return 0;
}

int conflictEditor(Application &app)
{
    withCommands(app, { pluginRow(QStringLiteral("Old"), QStringLiteral("old"), QStringLiteral("Ctrl+Alt+J")) });
    // The method is looked up by name at run time, so a changed name or parameter list still
    // compiles; the call then does nothing and the checks below have to show it.
    QMetaObject::invokeMethod(&app, "openShortcutConflictEditor",
                              Q_ARG(QString, QStringLiteral("plugin.foo")),
                              Q_ARG(QString, QStringLiteral("old")), Q_ARG(QString, QStringLiteral("Old")));
    PreferencesWindow *preferences = app.currentWindow()->currentPreferencesWindow();
    say(QStringLiteral("PAGE %1").arg(preferences ? preferences->currentPage() : -1));
    // The rows the shortcuts page lists while it shows only conflicts.
    const ShortcutsManagerWidget *page = preferences ? preferences->shortcutsPage() : nullptr;
    QStringList listed;
    // The list stays empty if there is no page or if the page is not limited to conflicts, so the
    // one printed value also checks that the filter was switched on.
    for (int row = 0; page && page->isConflictsOnly() && row < page->tableModel()->rowCount(); ++row)
        listed << page->tableModel()->row(page->tableModel()->commandAt(row))->name;
    say(QStringLiteral("CONFLICT %1").arg(listed.join(QLatin1Char(';'))));
    return 0;
}

std::map<QString, ApplicationChild::Scenario> scenarios()
{
    // The keys are the names the test slots pass to run; a new scenario needs an entry here before
    // a slot can start it.
    return { { QStringLiteral("owners"), owners },
             { QStringLiteral("persistence"), persistence },
             { QStringLiteral("core"), coreChange },
             { QStringLiteral("text"), conflictText },
             { QStringLiteral("renamed"), renamed },
             { QStringLiteral("answers"), answers },
             { QStringLiteral("editor"), conflictEditor },
             { QStringLiteral("pluginwidget"), pluginWidgetKey } };
}

using Fixture = ApplicationRunRoot;

} // namespace

void TestAppShortcuts::pluginOwnerIsComparedTrimmedAndFolded_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shortcut");
    // This row must find plugin.foo and run in spite of blanks and capitals. The other three
    // expect an empty shortcut, meaning that the update was ignored and the command kept what it
    // had.
    QTest::newRow("blanks and capitals") << " Plugin.Foo " << "Run" << "Ctrl+Shift+R";
    QTest::newRow("no plug-in prefix") << "foo" << "run" << "";
    QTest::newRow("blank id") << "plugin.foo" << "  " << "";
    QTest::newRow("another plug-in") << "plugin.bar" << "run" << "";
}

void TestAppShortcuts::pluginOwnerIsComparedTrimmedAndFolded()
{
    QFETCH(QString, owner);
    QFETCH(QString, id);
    QFETCH(QString, shortcut);
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(
        QStringLiteral("owners"), { { QStringLiteral("ZBRX_TEST_OWNER"), owner }, { QStringLiteral("ZBRX_TEST_ID"), id } });
    // Checked first, because a child that failed before printing could otherwise look like a
    // correct result in the rows that expect an empty value.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("APP")), shortcut);
    QCOMPARE(run.value(QStringLiteral("WINDOW")), shortcut);
}

void TestAppShortcuts::pluginShortcutIsOfferedInLoadOrderAndWrittenAnyway()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("persistence"));
    QCOMPARE(run.exitCode, 0);
    // The second stored it, so the third was never asked.
    QCOMPARE(run.value(QStringLiteral("OFFERED")), QStringLiteral("first:run=Ctrl+Alt+U,second:run=Ctrl+Alt+U"));
    // The file is written although a plug-in had already stored the shortcut; taking the offer
    // ends the offers, not the write.
    QCOMPARE(run.value(QStringLiteral("FILE")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("DISPLAY")), QStringLiteral("1"));
}

void TestAppShortcuts::coreChangeGoesThroughTheWriterOnly()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("core"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("UNTOUCHED")), QStringLiteral("1"));
    // Two changes, one pending write.
    QCOMPARE(run.value(QStringLiteral("PENDING")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("APP")), QStringLiteral("Ctrl+Alt+F9"));
    QCOMPARE(run.value(QStringLiteral("WINDOW")), QStringLiteral("Ctrl+Alt+F9"));
    QCOMPARE(run.value(QStringLiteral("WRITTEN")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("PLUGINFILES")), QStringLiteral("0"));
}

void TestAppShortcuts::changedPluginKeyFiresOnceInThePluginWidget()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("pluginwidget"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("ACTIVE")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("FOCUS")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("FIRED")), QStringLiteral("1"));
    // The old key went with the change.
    QCOMPARE(run.value(QStringLiteral("OLDKEY")), QStringLiteral("1"));
}

void TestAppShortcuts::conflictTextListsEachCommandOncePerKey()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("text"));
    QCOMPARE(run.exitCode, 0);
    // Keys come in the candidate's order, in lower case, each followed by the commands that hold
    // it. Old has both keys and so appears under each, while Other has only the second. The name
    // in front comes from the source: plugin.bar gives Bar.
    QCOMPARE(run.value(QStringLiteral("TEXT")),
             QStringLiteral("<b>ctrl+alt+j</b>:<br>Foo: Old &lt;x&gt;<br><br>"
                            "<b>ctrl+alt+k</b>:<br>Foo: Old &lt;x&gt;<br>Bar: Other<br><br>"));
}

void TestAppShortcuts::renamedCommandDoesNotConflictWithItsFormerEntry()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("renamed"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("RENAMED")), QStringLiteral("0"));
    // Without the former id the old entry is another command with the same key.
    QCOMPARE(run.value(QStringLiteral("SAME")), QStringLiteral("1"));
    // Two prompts were asked for but one box may appear, so the first call returned 0 without
    // showing anything.
    QCOMPARE(run.output.count(QStringLiteral("BOX")), 1);
}

void TestAppShortcuts::conflictPromptAnswers_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("box");
    // Results are 0 to go on and save, 1 to return to the editor and 2 to open the shortcuts page.
    // An empty last column means that no box may come up.
    QTest::newRow("go back") << "Ctrl+Alt+J" << "Go Back and Edit" << "1" << "1";
    QTest::newRow("edit in shortcuts") << "Ctrl+Alt+J" << "Edit in Shortcuts" << "2" << "1";
    QTest::newRow("save anyway") << "Ctrl+Alt+J" << "Save Anyway" << "0" << "1";
    QTest::newRow("escape") << "Ctrl+Alt+J" << "" << "1" << "1";
    // The marker for no shortcut is recognised in any case, and a blank value counts the same, so
    // neither is looked up as a key.
    QTest::newRow("no shortcut in capitals") << "(NONE)" << "" << "0" << "";
    QTest::newRow("blank shortcut") << "  " << "" << "0" << "";
    QTest::newRow("no conflict") << "Ctrl+Alt+Y" << "" << "0" << "";
}

void TestAppShortcuts::conflictPromptAnswers()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, box);
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(
        QStringLiteral("answers"),
        { { QStringLiteral("ZBRX_TEST_SHORTCUT"), shortcut }, { QStringLiteral("ZBRX_TEST_BUTTON"), button } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("RESULT")), result);
    QCOMPARE(run.value(QStringLiteral("BOX")), box);
}

void TestAppShortcuts::conflictEditorOpensTheShortcutsPage()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("editor"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("PAGE")), QString::number(PreferencesWindow::ShortcutsPage));
    // Asks only that the command is among the rows, since the page may list other conflicts too;
    // the full list is printed on failure.
    QVERIFY2(run.value(QStringLiteral("CONFLICT")).contains(QLatin1String("Old")),
             qPrintable(run.value(QStringLiteral("CONFLICT"))));
}

void TestAppShortcuts::editorCommandsAreNamedAfterTheirHost_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("name");
    QTest::newRow("core editor command") << "core" << "abstract_text_editor_widget" << "Text editor: Undo";
    QTest::newRow("core window command") << "core" << " Main_Window " << "Undo";
    // The plug-in's name takes precedence over the text editor scope. The source is trimmed, loses
    // its prefix, has its underscore and hyphen turned into blanks and each word capitalised,
    // which makes Csv Tools Pro.
    QTest::newRow("plug-in command") << " Plugin.csv_tools-pro" << "abstract_text_editor_widget" << "Csv Tools Pro: Undo";
}

void TestAppShortcuts::editorCommandsAreNamedAfterTheirHost()
{
    QFETCH(QString, source);
    QFETCH(QString, scope);
    QFETCH(QString, name);
    // Needs no running application: the name is worked out from the command alone, and the fields
    // not set here keep their defaults.
    Command command;
    command.name = QStringLiteral("Undo");
    command.source = source;
    command.scope = scope;
    QCOMPARE(commandDisplayName(command), name);
}

// Passes the scenario table along with the test class, which ties the names used in the slots to
// the functions above.
ZBRX_APPLICATION_CHILD_MAIN(TestAppShortcuts, scenarios)

#include "tst_app_shortcuts.moc"
