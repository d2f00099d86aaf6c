#include "commands/commandtable.h"

#include "commands/commandactionproperties.h"
#include "commands/proxyaction.h"
#include "commands/shortcutparsing.h"

#include <QAction>
#include <QDebug>
#include <QWidget>

#include <algorithm>

namespace {

void removeProxies(QWidget *window)
{
    // Only the direct children: a proxy is always the window's own child.
    const QList<QAction *> proxies = window->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    for (QAction *action : proxies) {
        if (!action->property(CommandActionProperty::externalProxy).toBool())
            continue;
        window->removeAction(action);
        delete action;
    }
}

} // namespace

void CommandTable::mergeExternalCommands(const QVector<Command> &rows, QWidget *window)
{
    if (int(commands.size()) > builtInCount) {
        if (window)
            removeProxies(window);
        commands.erase(commands.begin() + builtInCount, commands.end());
    }
    keyIndex.clear();
    for (int i = 0; i < int(commands.size()); ++i)
        keyIndex.insert(commands[std::size_t(i)].key(), i);

    QVector<Command> sorted = rows;
    std::sort(sorted.begin(), sorted.end(), commandLessThan);
    for (Command &row : sorted) {
        row.external = true;
        if (row.name.trimmed().isEmpty())
            row.name = QStringLiteral("External Command");
        if (row.menuText.trimmed().isEmpty())
            row.menuText = row.name;
        if (row.defaultShortcut.trimmed().isEmpty())
            row.defaultShortcut = row.shortcut;
        // Numbered by the key every lookup uses, so a later shortcut change finds this row and
        // no other. A plug-in row reusing a key another plug-in row holds is numbered as well:
        // left under that key, the older row could no longer have its shortcut changed.
        const QString name = row.name;
        for (int n = 2; keyIndex.contains(row.key()); ++n)
            row.name = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (row.name != name && row.source.startsWith(QLatin1String("plugin.")))
            qWarning().noquote() << "The plug-in" << row.source << "has two commands named" << name
                                 << "- the later one is listed as" << row.name;
        if (window) {
            QAction *pluginAction = row.action;
            applyCommandToAction(pluginAction, row);
            row.action = createProxyAction(window, row, pluginAction);
        }
        keyIndex.insert(row.key(), int(commands.size()));
        commands.push_back(row);
    }

    if (!window)
        return;
    for (const Command &command : commands) {
        if (command.action)
            CommandActionProperty::stampUntranslatedTexts(command.action, command);
    }
    retranslate();
}
