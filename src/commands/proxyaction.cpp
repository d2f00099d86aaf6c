#include "commands/proxyaction.h"

#include "commands/command.h"
#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"

#include <QAction>
#include <QPointer>

QAction *createProxyAction(QObject *window, const Command &row, QAction *pluginAction)
{
    QString text = pluginAction ? pluginAction->text() : QString();
    if (text.trimmed().isEmpty())
        text = row.menuText;
    auto *proxy = new QAction(text, window);
    proxy->setProperty(CommandTable::externalProxyProperty, true);
    const bool global = row.shortcutContext.trimmed().toLower() == QLatin1String("global");
    proxy->setShortcutContext(global ? Qt::ApplicationShortcut : Qt::WindowShortcut);
    proxy->setShortcuts(commandShortcuts(row, pluginAction));
    if (!pluginAction)
        return proxy;
    // The plug-in may unload first; its action then simply stops answering.
    const QPointer<QAction> target(pluginAction);
    QObject::connect(proxy, &QAction::triggered, window, [target] {
        if (target)
            target->activate(QAction::Trigger);
    });
    return proxy;
}
