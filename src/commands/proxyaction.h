#pragma once

#include "commands/commandactionproperties.h"

#include <QPointer>

class QAction;
class QWidget;
struct Command;

// A window's own action for a plug-in command: owned by the window, marked with
// CommandActionProperty::externalProxy, carrying the command's keys window- or application-wide
// and triggering the plug-in's action while that still exists. Without a plug-in action it has
// text and keys and triggers nothing. For a command whose proxy the window adds to itself
// (Command::keysOnProxyOnly) the plug-in action is left without keys, its default stamped on it
// for the next collection. The plug-in action stays the plug-in's.
QAction *createProxyAction(QWidget *window, const Command &row, QAction *pluginAction);

// While the plug-in action exists and the window is active: the plug-in action takes the
// proxy's enabled state, and the proxy's keys while enabled unless the proxy alone carries them.
void syncProxiedAction(QWidget *window, QAction *proxy, const QPointer<QAction> &pluginAction,
                       bool keysOnProxyOnly);
