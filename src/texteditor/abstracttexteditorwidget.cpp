#include "texteditor/abstracttexteditorwidget.h"

#include "commands/commanddefinitions_gen.h"
#include "commands/commandnametranslation.h"
#include "commands/commandtable.h"
#include "commands/shortcuthost.h"
#include "commands/shortcutparsing.h"
#include "texteditor/texteditoreventfilter.h"
#include "texteditor/texteditortools.h"

#include "texteditor/codeeditor.h"

#include <QAction>
#include <QLabel>
#include <QMetaMethod>

#include <algorithm>

namespace {

const CommandTable *defaultTable = nullptr;

std::vector<AbstractTextEditorWidget *> &editorRegistry()
{
    static std::vector<AbstractTextEditorWidget *> editors;
    return editors;
}

const QString baseScope = QStringLiteral("abstract_text_editor_widget");

struct EditorCommandRow
{
    const char *scope;
    const char *name;
    const char *slot;
};

#define ZBRX_EDITOR_COMMAND_ROW(stem, id, menuText, name, category, stableId, shortcut, required, \
                                excluded, inLauncher, scope) \
    EditorCommandRow { scope, name, "command" #stem "()" },
constexpr EditorCommandRow editorCommandRows[] = { ZBRX_EDITOR_COMMANDS(ZBRX_EDITOR_COMMAND_ROW) };
#undef ZBRX_EDITOR_COMMAND_ROW

// "Move Line Up" is "move_line_up".
QString commandObjectName(const QString &name)
{
    return name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The action's keys follow the row's shortcut alone: an emptied shortcut leaves no key.
void applyRow(QAction *action, const Command &command)
{
    action->setText(translateCommandName(command));
    action->setShortcuts(parseShortcutString(command.shortcut));
}

} // namespace

AbstractTextEditorWidget::AbstractTextEditorWidget(const Settings &settings,
                                                   const CommandTable *commandTable, QObject *host,
                                                   QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , commandTable(commandTable ? commandTable : defaultTable)
    , host(host)
{
    editor = new CodeEditor(settings, 0, this);
    editor->setMultiCursorEnabled(true);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tools = new TextEditorTools(settings, editor, host, this->commandTable, this, this);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("abstract_text_editor_status_message_bar"));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel->setWordWrap(false);
    statusLabel->setFixedHeight(24);
    // Ignored, so that a long message is clipped instead of widening the editor.
    statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusLabel->setContentsMargins(8, 0, 8, 0);
    applyStatusBarStyle();
    setUpFileWatching();

    TextEditorEventFilter::addEditor(this);
}

AbstractTextEditorWidget::~AbstractTextEditorWidget()
{
    auto &editors = editorRegistry();
    editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
    TextEditorEventFilter::removeEditor(this);
}

QString AbstractTextEditorWidget::commandScope() const
{
    return normalizeShortcutHost(QString::fromLatin1(metaObject()->className()));
}

const Command *AbstractTextEditorWidget::findCommand(const QString &name) const
{
    if (!commandTable)
        return nullptr;
    const QString core = QStringLiteral("core");
    for (const QMetaObject *meta = metaObject(); meta; meta = meta->superClass()) {
        const QString scope = normalizeShortcutHost(QString::fromLatin1(meta->className()));
        if (const Command *command = commandTable->find(commandKey(core, scope, name)))
            return command;
        if (scope == baseScope)
            break;
    }
    return nullptr;
}

std::vector<OptionData> AbstractTextEditorWidget::commandLauncherOptions() const
{
    std::vector<OptionData> options;
    for (const CommandEntry &entry : commandEntries) {
        const Command *command = findCommand(entry.name);
        if (!command || !command->inLauncher)
            continue;
        OptionData option;
        option.text = command->translatedName.isEmpty() ? translateCommandName(*command)
                                                        : command->translatedName;
        option.shortcut = command->shortcut;
        option.response = entry.id;
        options.push_back(std::move(option));
    }
    return options;
}

void AbstractTextEditorWidget::setDefaultCommandTable(const CommandTable *table)
{
    defaultTable = table;
}

const CommandTable *AbstractTextEditorWidget::defaultCommandTable()
{
    return defaultTable;
}

void AbstractTextEditorWidget::joinRegistry()
{
    editorRegistry().push_back(this);
}

const std::vector<AbstractTextEditorWidget *> &AbstractTextEditorWidget::registry()
{
    return editorRegistry();
}

void AbstractTextEditorWidget::retranslateCommandActions()
{
    for (AbstractTextEditorWidget *editor : editorRegistry()) {
        for (const CommandEntry &entry : editor->commandEntries) {
            const Command *command = editor->findCommand(entry.name);
            if (command && entry.action)
                applyRow(entry.action, *command);
        }
    }
}

void AbstractTextEditorWidget::registerCommands()
{
    if (!commandTable)
        return;
    addScopeCommands(baseScope);
}

QList<QKeySequence> AbstractTextEditorWidget::commandShortcuts(const Command &command)
{
    if (command.action && !command.action->shortcuts().isEmpty())
        return command.action->shortcuts();
    const QList<QKeySequence> keys = parseShortcutString(command.shortcut);
    if (!keys.isEmpty())
        return keys;
    return parseShortcutString(command.defaultShortcut);
}

void AbstractTextEditorWidget::addScopeCommands(const QString &scope)
{
    for (const EditorCommandRow &row : editorCommandRows) {
        if (scope == QLatin1String(row.scope)) {
            const QString name = QString::fromUtf8(row.name);
            addCommandAction(name, commandObjectName(name), row.slot);
        }
    }
}

void AbstractTextEditorWidget::addCommandAction(const QString &name, const QString &id,
                                                const char *slot)
{
    const Command *command = findCommand(name);
    if (!command)
        return;
    auto *action = new QAction(this);
    action->setObjectName(id);
    applyRow(action, *command);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);

    const QByteArray signature = QMetaObject::normalizedSignature(slot);
    const int index = metaObject()->indexOfSlot(signature.constData());
    const bool connected = index >= 0
        && connect(action, QMetaMethod::fromSignal(&QAction::triggered), this,
                   metaObject()->method(index));
    if (!connected)
        qCritical("%s has no slot %s for the command \"%s\"", metaObject()->className(),
                  signature.constData(), qUtf8Printable(name));
    commandEntries.push_back({ name, id, action });
}
