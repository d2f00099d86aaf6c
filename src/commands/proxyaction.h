#pragma once

class QAction;
class QObject;
struct Command;

// A window's own action for a plug-in command: it carries the command's shortcuts window- or
// application-wide and triggers the plug-in's action while that still exists. Owned by the
// window; the plug-in action (may be null) stays the plug-in's.
QAction *createProxyAction(QObject *window, const Command &row, QAction *pluginAction);
