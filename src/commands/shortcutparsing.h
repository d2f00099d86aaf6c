#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
struct Command;

// The key sequences of a shortcut text: alternatives separated by "|", each trimmed and
// lower-cased. An alternative naming the enter key also gets its return-key twin and the other
// way round, unless the twin is itself one of the alternatives, since keyboards send either.
// Alternatives that are no key sequence are left out.
QList<QKeySequence> parseShortcutString(const QString &text);

// Why alternatives of a shortcut text are left out by parseShortcutString, one entry per
// alternative that is not blank, in their order: "\"<alternative>\": <reason>". Empty when
// nothing but blanks is left out.
QStringList shortcutStringRefusals(const QString &text);

// The key sequences an action borrowed for the command carries: its shortcut, else its default,
// else what the action already has. A cleared shortcut therefore gets its default back, which
// suits plug-in actions and proxies but not the window's own actions.
QList<QKeySequence> commandShortcuts(const Command &command, QAction *action = nullptr);

// Gives an action the command's menu text (when it has no text of its own) and key sequences,
// acting only while a widget holding it has the focus: the window-wide key is the proxy's.
void applyCommandToAction(QAction *action, const Command &command);
