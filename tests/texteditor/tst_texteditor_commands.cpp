#include "commands/commandnametranslation.h"
#include "commands/commandtable.h"
#include "sql/sqleditorregistration.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/contexttranslator.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/statictabwidget.h"

#include <QAction>
#include <QLineEdit>
#include <QMetaMethod>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// A text editor whose slots say when they are reached, and which can register by hand.
class RecordingEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    using AbstractTextEditorWidget::AbstractTextEditorWidget;
    using AbstractTextEditorWidget::addCommandAction;

    QStringList calls;

    bool commandInsertLineBelow() override
    {
        calls << QStringLiteral("insert_line_below");
        return true;
    }
    bool commandUndo() override
    {
        calls << QStringLiteral("undo");
        return true;
    }
};

// The editors' own command actions: which rows they take from the command table, how the
// actions are keyed and relabelled, and what their launcher lists.
class TestTextEditorCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration_data();
    void registration();
    void stubTableGivesEveryAction();
    void findCommand_data();
    void findCommand();
    void ownScopeTakesPrecedence();
    void actionKeys_data();
    void actionKeys();
    void everyActionReachesItsSlot();
    void missingSlotIsReported();
    void withoutTableNothingIsMade();
    void defaultTableServesEditorsWithoutOne();
    void keyActsOnlyWithinTheEditor();
    void retranslationFollowsTheRows();
    void destroyedEditorLeavesTheRegistry();
    void launcherOptions();
    void translateName_data();
    void translateName();
    void panelMakesSqlEditorsWithItsTable();
};

namespace {

const QString textEditor = QStringLiteral("text");
const QString filterEditor = QStringLiteral("filter");
const QString queryEditor = QStringLiteral("query");

std::unique_ptr<AbstractTextEditorWidget> makeEditor(const QString &kind, const CommandTable *table)
{
    if (kind == filterEditor)
        return std::make_unique<SqlFilterEditorWidget>(Settings(), table, nullptr);
    if (kind == queryEditor)
        return std::make_unique<SqlQueryEditorWidget>(Settings(), std::vector<SqlQueryTable>(), table);
    auto editor = std::make_unique<AbstractTextEditorWidget>(Settings(), table, nullptr);
    editor->buildLayout();
    return editor;
}

QStringList registeredIds(const AbstractTextEditorWidget &editor)
{
    QStringList ids;
    for (const auto &entry : editor.registeredCommands())
        ids << entry.id;
    return ids;
}

QAction *actionOf(const AbstractTextEditorWidget &editor, const QString &id)
{
    for (const auto &entry : editor.registeredCommands()) {
        if (entry.id == id)
            return entry.action;
    }
    return nullptr;
}

QString keysOf(const QAction *action)
{
    return QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
}

Command &row(CommandTable &table, const QString &key)
{
    return table.commands[std::size_t(table.keyIndex.value(key))];
}

// Collects what is logged while it lives.
class MessageCollector
{
public:
    MessageCollector() { previous = qInstallMessageHandler(&MessageCollector::collect); }
    ~MessageCollector() { qInstallMessageHandler(previous); }
    static inline QStringList messages;

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        messages << text;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

void TestTextEditorCommands::registration_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("ownIds"); // after the text editor's own, in this order

    QTest::newRow("text editor") << textEditor << 34 << QStringList();
    QTest::newRow("SQL filter editor")
        << filterEditor << 36 << QStringList { "new_filter", "go_to_filter" };
    QTest::newRow("SQL query editor")
        << queryEditor << 36 << QStringList { "new_query", "go_to_query" };
}

void TestTextEditorCommands::registration()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(QStringList, ownIds);

    const CommandTable table;
    const auto editor = makeEditor(kind, &table);
    const QStringList ids = registeredIds(*editor);
    QCOMPARE(ids.size(), count);
    QCOMPARE(editor->actions().size(), count);
    QCOMPARE(ids.first(), QStringLiteral("undo"));
    QCOMPARE(ids.at(1), QStringLiteral("move_line_up"));
    QCOMPARE(ids.at(33), QStringLiteral("close"));
    QCOMPARE(ids.mid(34), ownIds);
    QCOMPARE(ids.count(QStringLiteral("set_behavior_when_file_is_changed_externally")), 1);
    QVERIFY(AbstractTextEditorWidget::registry().back() == editor.get());
    // The window's table lends its rows only: they stay without action.
    for (const auto &entry : editor->registeredCommands())
        QVERIFY(!editor->findCommand(entry.name)->action);
}

void TestTextEditorCommands::stubTableGivesEveryAction()
{
    const QList<std::pair<QString, QString>> rows {
        { "Undo", "undo" },
        { "Move Line Up", "move_line_up" },
        { "Find", "find" },
        { "Run", "run" },
        { "Command Launcher", "command_launcher" },
        { "Toggle Show Side Bar", "toggle_show_side_bar" },
        { "Open in External Text Editor", "open_in_external_text_editor" },
        { "Redo", "redo" },
        { "Move Line Down", "move_line_down" },
        { "Replace", "replace" },
        { "Switch to Tab on the Right", "switch_to_tab_on_the_right" },
        { "Toggle Show Tab Bar", "toggle_show_tab_bar" },
        { "Save", "save" },
        { "Cut", "cut" },
        { "Insert Line Below", "insert_line_below" },
        { "Select Current Line", "select_current_line" },
        { "Switch to Tab on the Left", "switch_to_tab_on_the_left" },
        { "Set Behavior When File Is Changed Externally",
          "set_behavior_when_file_is_changed_externally" },
        { "Close Tab", "close_tab" },
        { "Copy", "copy" },
        { "Insert Line Above", "insert_line_above" },
        { "Select Up", "select_up" },
        { "Paste", "paste" },
        { "Delete Line", "delete_line" },
        { "Select Down", "select_down" },
        { "Delete to End of Line", "delete_to_end_of_line" },
        { "Select Word", "select_word" },
        { "Duplicate Line", "duplicate_line" },
        { "Select All Words", "select_all_words" },
        { "Join Line Below", "join_line_below" },
        { "Comment Line", "comment_line" },
        { "Indent Line", "indent_line" },
        { "Outdent Line", "outdent_line" },
        { "Close", "close" },
    };
    QCOMPARE(rows.size(), 34);
    // A table of the editor rows alone, each on a key of its own, listed in reverse so that
    // the actions' order is seen to be the editor's and not the table's.
    const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz01234567");
    CommandTable stub;
    stub.commands.clear();
    stub.keyIndex.clear();
    stub.declarationIndex.clear();
    stub.builtInCount = 0;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        Command command;
        command.name = rows.at(i).first;
        command.category = QStringLiteral("Text Editor");
        command.requiredContext = 0x80000;
        command.scope = QStringLiteral("abstract_text_editor_widget");
        command.shortcutContext = command.scope;
        command.shortcut = QStringLiteral("alt+shift+") + keys.at(i);
        stub.addCommand(command);
    }
    const auto editor = makeEditor(textEditor, &stub);
    const auto &entries = editor->registeredCommands();
    QCOMPARE(int(entries.size()), 34);
    for (int i = 0; i < 34; ++i) {
        const auto &entry = entries.at(std::size_t(i));
        QCOMPARE(entry.name, rows.at(i).first);
        QCOMPARE(entry.id, rows.at(i).second);
        QCOMPARE(entry.action->objectName(), rows.at(i).second);
        QCOMPARE(entry.action->text(), rows.at(i).first);
        QCOMPARE(keysOf(entry.action), QStringLiteral("Alt+Shift+") + keys.at(i).toUpper());
        QCOMPARE(entry.action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    }
    QCOMPARE(AbstractTextEditorWidget::registry().back(), editor.get());
}

void TestTextEditorCommands::findCommand_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // empty: none

    const QString none;
    QTest::newRow("text editor, its own command") << textEditor << "Undo"
                                                  << "abstract_text_editor_widget|Undo";
    QTest::newRow("text editor, a filter command") << textEditor << "New Filter" << none;
    QTest::newRow("text editor, a window command") << textEditor << "New File" << none;
    QTest::newRow("filter editor, its own command") << filterEditor << "New Filter"
                                                    << "sql_filter_editor_widget|New Filter";
    QTest::newRow("filter editor, a base command") << filterEditor << "Move Line Up"
                                                   << "abstract_text_editor_widget|Move Line Up";
    QTest::newRow("filter editor, a query command") << filterEditor << "New Query" << none;
    QTest::newRow("query editor, its own command") << queryEditor << "Go to Query"
                                                   << "sql_query_editor_widget|Go to Query";
    QTest::newRow("query editor, a filter command") << queryEditor << "New Filter" << none;
    QTest::newRow("names are not case-folded") << textEditor << "undo" << none;
}

void TestTextEditorCommands::findCommand()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, key);

    const CommandTable table;
    const auto editor = makeEditor(kind, &table);
    const Command *command = editor->findCommand(name);
    QCOMPARE(command ? command->key() : QString(), key);
}

void TestTextEditorCommands::ownScopeTakesPrecedence()
{
    CommandTable table;
    Command undo = row(table, QStringLiteral("abstract_text_editor_widget|Undo"));
    undo.scope = QStringLiteral("sql_filter_editor_widget");
    undo.shortcut = QStringLiteral("ctrl+alt+u");
    table.addCommand(undo);

    const auto filter = makeEditor(filterEditor, &table);
    const auto query = makeEditor(queryEditor, &table);
    QCOMPARE(keysOf(actionOf(*filter, QStringLiteral("undo"))), QStringLiteral("Ctrl+Alt+U"));
    QCOMPARE(keysOf(actionOf(*query, QStringLiteral("undo"))), QStringLiteral("Ctrl+Z"));
    QCOMPARE(registeredIds(*filter).count(QStringLiteral("undo")), 1);
}

void TestTextEditorCommands::actionKeys_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");

    QTest::newRow("one chord") << "move_line_up"
                               << "Move Line Up"
                               << "Ctrl+Shift+Up";
    QTest::newRow("two chords") << "delete_to_end_of_line"
                                << "Delete to End of Line"
                                << "Ctrl+K, Ctrl+K";
    QTest::newRow("enter gets its return twin") << "insert_line_below"
                                                << "Insert Line Below"
                                                << "Ctrl+Enter; Ctrl+Return";
    QTest::newRow("no shortcut, long name") << "set_behavior_when_file_is_changed_externally"
                                            << "Set Behavior When File Is Changed Externally"
                                            << "";
    QTest::newRow("no shortcut") << "open_in_external_text_editor"
                                 << "Open in External Text Editor"
                                 << "";
}

void TestTextEditorCommands::actionKeys()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, keys);

    const CommandTable table;
    const auto editor = makeEditor(textEditor, &table);
    QAction *action = actionOf(*editor, id);
    QVERIFY(action);
    QCOMPARE(action->objectName(), id);
    QCOMPARE(action->text(), text);
    QCOMPARE(keysOf(action), keys);
    QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QCOMPARE(action->parent(), editor.get());
    QVERIFY(editor->actions().contains(action));
}

void TestTextEditorCommands::everyActionReachesItsSlot()
{
    const CommandTable table;
    MessageCollector::messages.clear();
    std::vector<std::unique_ptr<AbstractTextEditorWidget>> editors;
    {
        MessageCollector collector;
        for (const QString &kind : { textEditor, filterEditor, queryEditor })
            editors.push_back(makeEditor(kind, &table));
    }
    QCOMPARE(MessageCollector::messages, QStringList());
    // Each action is connected to the slot spelt from its command's words ("Go to Filter" is
    // commandGoToFilter()): taking that connection away succeeds only where it was made.
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    for (const auto &editor : editors) {
        for (const auto &entry : editor->registeredCommands()) {
            QString slot = QStringLiteral("command");
            for (const QString &word : entry.name.split(QLatin1Char(' ')))
                slot += word.left(1).toUpper() + word.mid(1);
            slot += QStringLiteral("()");
            const QMetaObject *meta = editor->metaObject();
            const int index = meta->indexOfSlot(slot.toLatin1().constData());
            QVERIFY2(index >= 0, qPrintable(slot));
            QVERIFY2(
                QObject::disconnect(entry.action, triggered, editor.get(), meta->method(index)),
                qPrintable(slot));
        }
    }
}

void TestTextEditorCommands::missingSlotIsReported()
{
    const CommandTable table;
    RecordingEditor editor(Settings(), &table, nullptr);
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("commandNoSuchSlot\\(\\).*\"Undo\"")));
    editor.addCommandAction(QStringLiteral("Undo"), QStringLiteral("undo"), "commandNoSuchSlot()");
    QCOMPARE(editor.registeredCommands().size(), std::size_t(1));
}

void TestTextEditorCommands::withoutTableNothingIsMade()
{
    QVERIFY(!AbstractTextEditorWidget::defaultCommandTable());
    const auto editor = makeEditor(filterEditor, nullptr);
    QVERIFY(editor->registeredCommands().empty());
    QVERIFY(editor->actions().isEmpty());
    QVERIFY(!editor->findCommand(QStringLiteral("Undo")));
    const auto &registry = AbstractTextEditorWidget::registry();
    QVERIFY(std::find(registry.begin(), registry.end(), editor.get()) == registry.end());
}

void TestTextEditorCommands::defaultTableServesEditorsWithoutOne()
{
    CommandTable fallback;
    row(fallback, QStringLiteral("abstract_text_editor_widget|Undo")).shortcut
        = QStringLiteral("f9");
    const CommandTable own;
    AbstractTextEditorWidget::setDefaultCommandTable(&fallback);
    const auto withoutTable = makeEditor(textEditor, nullptr);
    const auto withTable = makeEditor(textEditor, &own);
    AbstractTextEditorWidget::setDefaultCommandTable(nullptr);

    QCOMPARE(withoutTable->editorCommandTable(), &fallback);
    QCOMPARE(keysOf(actionOf(*withoutTable, QStringLiteral("undo"))), QStringLiteral("F9"));
    QCOMPARE(keysOf(actionOf(*withTable, QStringLiteral("undo"))), QStringLiteral("Ctrl+Z"));
}

void TestTextEditorCommands::keyActsOnlyWithinTheEditor()
{
    const CommandTable table;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new RecordingEditor(Settings(), &table, nullptr);
    editor->buildLayout();
    QWidget *inside = editor->codeEditor();
    auto *outside = new QWidget;
    outside->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(editor);
    layout->addWidget(outside);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    inside->setFocus();
    QTRY_VERIFY(inside->hasFocus());
    QTest::keyClick(inside, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor->calls, QStringList { QStringLiteral("insert_line_below") });

    editor->calls.clear();
    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());
    QTest::keyClick(outside, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor->calls, QStringList());
}

void TestTextEditorCommands::retranslationFollowsTheRows()
{
    CommandTable table;
    const auto text = makeEditor(textEditor, &table);
    const auto query = makeEditor(queryEditor, &table);
    row(table, QStringLiteral("abstract_text_editor_widget|Move Line Up")).shortcut
        = QStringLiteral("alt+up|ctrl+k,ctrl+u");
    row(table, QStringLiteral("abstract_text_editor_widget|Undo")).shortcut.clear();
    row(table, QStringLiteral("sql_query_editor_widget|New Query")).shortcut
        = QStringLiteral("ctrl+alt+n");

    ContextTranslator translator("Commands");
    translator.texts.insert(QStringLiteral("Move Line Up"), QStringLiteral("Zeile nach oben"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    AbstractTextEditorWidget::retranslateCommandActions();
    QCoreApplication::removeTranslator(&translator);

    for (const auto *editor : { text.get(), query.get() }) {
        QAction *moveUp = actionOf(*editor, QStringLiteral("move_line_up"));
        QCOMPARE(moveUp->text(), QStringLiteral("Zeile nach oben"));
        QCOMPARE(keysOf(moveUp), QStringLiteral("Alt+Up; Ctrl+K, Ctrl+U"));
        // An emptied shortcut leaves no key rather than the default one.
        QCOMPARE(keysOf(actionOf(*editor, QStringLiteral("undo"))), QString());
    }
    QCOMPARE(keysOf(actionOf(*query, QStringLiteral("new_query"))), QStringLiteral("Ctrl+Alt+N"));

    // Back in English, the actions read their names again.
    AbstractTextEditorWidget::retranslateCommandActions();
    QCOMPARE(actionOf(*text, QStringLiteral("move_line_up"))->text(),
             QStringLiteral("Move Line Up"));
}

void TestTextEditorCommands::destroyedEditorLeavesTheRegistry()
{
    const CommandTable table;
    auto editor = makeEditor(textEditor, &table);
    const AbstractTextEditorWidget *gone = editor.get();
    editor.reset();
    const auto &registry = AbstractTextEditorWidget::registry();
    QVERIFY(std::find(registry.begin(), registry.end(), gone) == registry.end());
    AbstractTextEditorWidget::retranslateCommandActions();
}

void TestTextEditorCommands::launcherOptions()
{
    CommandTable table;
    row(table, QStringLiteral("abstract_text_editor_widget|Find")).inLauncher = false;
    row(table, QStringLiteral("abstract_text_editor_widget|Replace")).translatedName
        = QStringLiteral("Ersetzen");
    row(table, QStringLiteral("abstract_text_editor_widget|Copy")).shortcut
        = QStringLiteral("ctrl+insert|ctrl+c");
    const auto editor = makeEditor(filterEditor, &table);

    const std::vector<OptionData> options = editor->commandLauncherOptions();
    QStringList responses;
    for (const OptionData &option : options)
        responses << option.response;
    QStringList expected = registeredIds(*editor);
    expected.removeOne(QStringLiteral("find"));
    QCOMPARE(responses, expected);

    const auto optionOf = [&options](const QString &response) {
        return *std::find_if(options.begin(), options.end(),
                             [&](const OptionData &option) { return option.response == response; });
    };
    QCOMPARE(optionOf(QStringLiteral("replace")).text, QStringLiteral("Ersetzen"));
    QCOMPARE(optionOf(QStringLiteral("copy")).shortcut, QStringLiteral("ctrl+insert|ctrl+c"));
    const OptionData newFilter = optionOf(QStringLiteral("new_filter"));
    QCOMPARE(newFilter.text, QStringLiteral("New Filter"));
    QCOMPARE(newFilter.shortcut, QStringLiteral("ctrl+n"));
    QVERIFY(newFilter.valueText.isEmpty());
    QVERIFY(newFilter.detail.isEmpty());
    QCOMPARE(optionOf(QStringLiteral("open_in_external_text_editor")).shortcut, QString());
}

void TestTextEditorCommands::translateName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("commands"); // the "Commands" translation; empty: none
    QTest::addColumn<QString>("general");  // the "QObject" translation; empty: none
    QTest::addColumn<QString>("expected");

    QTest::newRow("untranslated") << "Undo"
                                  << ""
                                  << ""
                                  << "Undo";
    QTest::newRow("commands translation") << "Undo"
                                          << "Rückgängig"
                                          << "Zurück"
                                          << "Rückgängig";
    QTest::newRow("general translation") << "Undo"
                                         << ""
                                         << "Zurück"
                                         << "Zurück";
    QTest::newRow("translated into itself") << "Undo"
                                            << "Undo"
                                            << ""
                                            << "Undo";
    QTest::newRow("set language, translated") << "Set Language"
                                              << "Sprache wählen"
                                              << ""
                                              << "Sprache wählen (Set Language)";
    QTest::newRow("set language, untranslated") << "Set Language"
                                                << ""
                                                << ""
                                                << "Set Language";
}

void TestTextEditorCommands::translateName()
{
    QFETCH(QString, name);
    QFETCH(QString, commands);
    QFETCH(QString, general);
    QFETCH(QString, expected);

    ContextTranslator commandTexts("Commands");
    ContextTranslator generalTexts("QObject");
    if (!commands.isEmpty())
        commandTexts.texts.insert(name, commands);
    if (!general.isEmpty())
        generalTexts.texts.insert(name, general);
    QCoreApplication::installTranslator(&commandTexts);
    QCoreApplication::installTranslator(&generalTexts);
    Command command;
    command.name = name;
    const QString translated = translateCommandName(command);
    QCoreApplication::removeTranslator(&generalTexts);
    QCoreApplication::removeTranslator(&commandTexts);
    QCOMPARE(translated, expected);
}

void TestTextEditorCommands::panelMakesSqlEditorsWithItsTable()
{
    registerSqlEditors();
    const CommandTable table;
    QWidget window;
    TextEditorPanelWidget panel(Settings(), table, &window, nullptr);
    SqlQueryEditorWidget *query = panel.sqlQueryEditor();
    SqlFilterEditorWidget *filter = panel.sqlFilterEditor();
    QVERIFY(query);
    QVERIFY(filter);
    for (AbstractTextEditorWidget *editor : { static_cast<AbstractTextEditorWidget *>(query),
                                              static_cast<AbstractTextEditorWidget *>(filter) }) {
        QCOMPARE(findTextEditorPanelWidget(editor), &panel);
        QVERIFY(panel.tabWidget()->indexOf(editor) >= 0);
        QCOMPARE(editor->editorCommandTable(), &table);
        QCOMPARE(editor->editorHost(), &window);
        QCOMPARE(editor->registeredCommands().size(), std::size_t(36));
    }
}

QTEST_MAIN(TestTextEditorCommands)
#include "tst_texteditor_commands.moc"
