#include "texteditor/abstracttexteditorwidget.h"

#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"
#include "preferences/shortcuthost.h"
#include "texteditor/commandnametranslation.h"

#include <QAction>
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
{ }

AbstractTextEditorWidget::~AbstractTextEditorWidget()
{
    auto &editors = editorRegistry();
    editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
}

void AbstractTextEditorWidget::buildLayout()
{
    if (layoutBuilt)
        return;
    layoutBuilt = true;
    registerCommands();
    // Here rather than in the base registration, so that an editor whose actions all come
    // from its own scope is relabelled too.
    if (!commandEntries.empty())
        editorRegistry().push_back(this);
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
