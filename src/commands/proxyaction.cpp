/*
 * Builds the action through which a window offers a plug-in command and keeps it in step with the
 * plug-in's own action. createProxyAction() settles text, context and keys, may then strip the
 * plug-in action of its keys, and forwards the trigger. For commands tied to macro recording,
 * syncProxiedAction() also carries the enabled state and keys across on each relevant signal.
 */
#include "commands/proxyaction.h"

#include "commands/command.h"
#include "commands/globalshortcutwindow.h"
#include "commands/shortcutparsing.h"
#include "core/context.h"

#include <QAction>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace {

bool involvesMacroRecording(const Command &row)
{
    // -1 means no required context and is tested first, since as a bit mask it would match the
    // recording bit too.
    const bool required = row.requiredContext != -1
        && (static_cast<Context>(row.requiredContext) & MACRO_RECORDING_CONTEXT);
    return required || (static_cast<Context>(row.excludedContext) & MACRO_RECORDING_CONTEXT);
}

QString shortcutText(const QList<QKeySequence> &keys)
{
    // Ctrl+A and F5 give "ctrl+a|f5", which parseShortcutString() can split again.
    QStringList parts;
    for (const QKeySequence &key : keys)
        parts.append(key.toString(QKeySequence::PortableText).toLower());
    return parts.join(QLatin1Char('|'));
}

// The plug-in reads its commands back from its actions, the default from the stamp first, so
// the keys taken off here come back as the default of the collected row.
void takeKeysOff(QAction *pluginAction, const Command &row, const QList<QKeySequence> &keys)
{
    // A stamp already present stays, so a repeated merge does not replace the first default.
    if (!pluginAction->property(CommandActionProperty::defaultShortcut).isValid()) {
        const QString fallback = shortcutText(keys);
        const QString text
            = row.defaultShortcut.trimmed().isEmpty() ? fallback : row.defaultShortcut;
        if (!text.trimmed().isEmpty())
            pluginAction->setProperty(CommandActionProperty::defaultShortcut, text);
    }
    pluginAction->setShortcuts({});
}

} // namespace

QAction *createProxyAction(QWidget *window, const Command &row, QAction *pluginAction)
{
    QString text = pluginAction ? pluginAction->text() : QString();
    if (text.trimmed().isEmpty())
        text = row.menuText;
    auto *proxy = new QAction(text, window);
    proxy->setProperty(CommandActionProperty::externalProxy, true);
    if (row.shortcutContext.trimmed().toLower() == QLatin1String("global"))
        GlobalShortcutWindow::instance()->follow(window, proxy);
    else
        proxy->setShortcutContext(Qt::WindowShortcut);
    // Read before takeKeysOff() empties the plug-in action, whose own shortcuts are the last
    // fallback here.
    const QList<QKeySequence> keys = commandShortcuts(row, pluginAction);
    proxy->setShortcuts(keys);
    if (!pluginAction)
        return proxy;
    const bool keysOnProxyOnly = row.keysOnProxyOnly();
    if (keysOnProxyOnly)
        takeKeysOff(pluginAction, row, keys);

    // The plug-in may unload first; its action then simply stops answering.
    const QPointer<QAction> target(pluginAction);
    if (involvesMacroRecording(row)) {
        const auto sync = [window, proxy, target, keysOnProxyOnly] {
            syncProxiedAction(window, proxy, target, keysOnProxyOnly);
        };
        // The proxy is the context object of all three connections, so deleting it ends them. The
        // focus signal is needed because a sync in an inactive window does nothing and has to be
        // made up for later. A sync that changes the plug-in action runs again through its changed
        // signal and ends there, as QAction emits nothing for an unchanged value.
        QObject::connect(proxy, &QAction::changed, proxy, sync);
        QObject::connect(pluginAction, &QAction::changed, proxy, sync);
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, proxy, sync);
        sync();
    }
    QObject::connect(proxy, &QAction::triggered, window, [target] {
        if (target)
            target->activate(QAction::Trigger);
    });
    return proxy;
}

void syncProxiedAction(QWidget *window, QAction *proxy, const QPointer<QAction> &pluginAction,
                       bool keysOnProxyOnly)
{
    // The proxies of several windows can share one plug-in action, so only the active window's
    // proxy may write to it.
    if (!pluginAction || !window->isActiveWindow())
        return;
    const bool enabled = proxy->isEnabled();
    pluginAction->setEnabled(enabled);
    pluginAction->setShortcuts(enabled && !keysOnProxyOnly ? proxy->shortcuts()
                                                           : QList<QKeySequence>());
}
