#include "commands/commandtable.h"

#include "commands/commandactionproperties.h"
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

// A missing or misspelt slot would leave an enabled menu item and key that silently do
// nothing, so every connection is checked and a failed one names the slot it looked for.
void connectToCommandSlot(QAction *action, QObject *window, const Command &command)
{
    const QByteArray signature = commandSlotSignature(command.stableId);
    // Asked first, so the failure is reported once, in our words, rather than by connect.
    if (!signature.isEmpty() && window->metaObject()->indexOfSlot(signature.constData()) >= 0) {
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + signature;
        if (QObject::connect(action, SIGNAL(triggered()), window, slot.constData()))
            return;
    }
    qCritical("%s has no command slot %s for the command \"%s\"; its action does nothing",
              window->metaObject()->className(),
              signature.isEmpty() ? "(the command has no stable id)" : signature.constData(),
              qUtf8Printable(command.name));
}

// An empty shortcut means none; a text that names no key falls back to the default.
QList<QKeySequence> windowActionShortcuts(const Command &command)
{
    QList<QKeySequence> keys = parseShortcutString(command.shortcut);
    if (keys.isEmpty() && !command.shortcut.isEmpty())
        keys = parseShortcutString(command.defaultShortcut);
    return keys;
}

} // namespace

void CommandTable::createMainWindowActions(QWidget *window)
{
    if (!window)
        return;
    // A table without its built-in rows (emptied, or declared by hand) has no row to give a
    // member's action to, so its members get none either.
    if (declarationIndex.size() >= mainWindowMembers.size()) {
        for (std::size_t p = 0; p < mainWindowMembers.size(); ++p) {
            Command &member = mainWindowMembers[p];
            auto *action = new QAction(member.menuText, window);
            member.action = action;
            connectToCommandSlot(action, window, member);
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
            connectToCommandSlot(action, window, command);
        }
    }
    for (const Command &command : commands) {
        if (command.action)
            command.action->setShortcuts(windowActionShortcuts(command));
    }
    for (const Command &command : commands) {
        if (command.action)
            CommandActionProperty::stampUntranslatedTexts(command.action, command);
    }
    retranslate();
}

void CommandTable::deleteMainWindowActions()
{
    for (const QPointer<QAction> &action : takeMainWindowActions())
        delete action.data();
}

std::vector<QPointer<QAction>> CommandTable::takeMainWindowActions()
{
    // A pointer may sit in more than one row; each action is handed over once.
    std::vector<QPointer<QAction>> doomed;
    QSet<QAction *> seen;
    seen.reserve(qsizetype(commands.size()));
    for (const Command &command : commands) {
        QAction *action = command.action;
        if (action && (!command.external || action->property(externalProxyProperty).toBool())
            && !seen.contains(action)) {
            seen.insert(action);
            doomed.emplace_back(action);
        }
    }
    for (Command &member : mainWindowMembers)
        member.action = nullptr;
    commands.clear();
    keyIndex.clear();
    declarationIndex.clear();
    builtInCount = 0;
    return doomed;
}
