#include "commands/commandtable.h"

#include "commands/proxyaction.h"
#include "commands/shortcutparsing.h"

#include <QAction>
#include <QMetaObject>
#include <QSet>
#include <QWidget>

#include <algorithm>

const char *const CommandTable::externalProxyProperty = CommandActionProperty::externalProxy;

namespace {

bool isMainWindowScope(const QString &scope)
{
    const QString where = scope.trimmed().toLower();
    return where.isEmpty() || where == QLatin1String("main_window");
}

// "NewFileCommand" is served by commandNewFile(); the argument-less form also reaches a slot
// whose argument has a default.
QByteArray commandSlotSignature(const QString &stableId)
{
    QString stem = stableId.trimmed();
    if (stem.endsWith(QLatin1String("Command")))
        stem.chop(7);
    if (stem.isEmpty())
        return QByteArray();
    return QByteArrayLiteral("command") + stem.toLatin1() + QByteArrayLiteral("()");
}

void connectToCommandSlot(QAction *action, QObject *window, const QString &stableId)
{
    const QByteArray signature = commandSlotSignature(stableId);
    // Commands whose slots have not arrived yet stay unconnected rather than warning at
    // every window.
    if (signature.isEmpty() || window->metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    const QByteArray slot = QByteArray("1") + signature;
    QObject::connect(action, SIGNAL(triggered()), window, slot.constData());
}

// An empty shortcut means none; a text that names no key falls back to the default.
QList<QKeySequence> windowActionShortcuts(const Command &command)
{
    QList<QKeySequence> keys = parseShortcutString(command.shortcut);
    if (keys.isEmpty() && !command.shortcut.isEmpty())
        keys = parseShortcutString(command.defaultShortcut);
    return keys;
}

void stampUntranslatedTexts(QAction *action, const Command &command)
{
    const std::pair<const char *, QString> stamps[] = {
        { CommandActionProperty::originalText, action->text() },
        { CommandActionProperty::originalName, command.name },
        { CommandActionProperty::originalCategory, command.category },
    };
    for (const auto &[property, value] : stamps) {
        if (!action->property(property).isValid())
            action->setProperty(property, value);
    }
}

} // namespace

void CommandTable::createMainWindowActions(QWidget *window)
{
    if (!window)
        return;
    // A table without its built-in rows (emptied, or declared by hand) has no row to give a
    // member's action to, so its members get none either.
    const auto members = memberCommands();
    if (declarationIndex.size() >= members.size()) {
        for (std::size_t p = 0; p < members.size(); ++p) {
            Command &member = this->*members[p];
            auto *action = new QAction(member.menuText, window);
            member.action = action;
            connectToCommandSlot(action, window, member.stableId);
            const std::size_t row = std::size_t(declarationIndex[p]);
            if (row < commands.size())
                commands[row].action = action;
        }
    }
    for (std::size_t i = std::size_t(std::max(builtInCount, 0)); i < commands.size(); ++i) {
        Command &command = commands[i];
        if (command.external) {
            QAction *pluginAction = command.action;
            applyCommandToAction(pluginAction, command);
            command.action = createProxyAction(window, command, pluginAction);
        } else if (isMainWindowScope(command.scope)) {
            // A main-window command added after the built-in ones by its own code; an action
            // it carries is the table's it was copied from, as with the built-in rows.
            auto *action
                = new QAction(command.menuText.isEmpty() ? command.name : command.menuText, window);
            command.action = action;
            connectToCommandSlot(action, window, command.stableId);
        }
    }
    for (const Command &command : commands) {
        if (!command.action)
            continue;
        command.action->setShortcuts(windowActionShortcuts(command));
        stampUntranslatedTexts(command.action, command);
    }
}

void CommandTable::deleteMainWindowActions()
{
    // A pointer may sit in more than one row; each action goes once.
    QSet<QAction *> doomed;
    for (const Command &command : commands) {
        if (command.action
            && (!command.external || command.action->property(externalProxyProperty).toBool()))
            doomed.insert(command.action);
    }
    for (Command CommandTable::*member : memberCommands())
        (this->*member).action = nullptr;
    commands.clear();
    keyIndex.clear();
    declarationIndex.clear();
    builtInCount = 0;
    qDeleteAll(doomed);
}
