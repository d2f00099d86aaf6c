#pragma once

#include "commands/command.h"

#include <QString>

#include <memory>
#include <vector>

class QObject;
class TableModel;

// Every command, in the row order of "Shortcuts.csv". So far the table holds the records and
// their shortcut files, the commands a table view's menus show with one action each, and a
// lookup by key; context masks and the actions of windows come with the registry that grows
// out of it.
class CommandTable
{
public:
    std::vector<Command> commands;

    // The commands a table view and its headers offer, each with its own action. Copies are
    // member-wise: they share these actions, which live until the last copy goes.
    static CommandTable tableViewCommands();

    // The command whose key (Command::key, the name for a main-window command) is given;
    // null when there is none.
    const Command *find(const QString &key) const;
    // Its action; null when there is no such command or it has no action.
    QAction *action(const QString &key) const;

    // Takes the user shortcuts of the core commands from a loaded "Shortcuts.csv". Without
    // the "Stable ID" and "User Shortcut" header every core command gets its default back.
    void applyShortcutsTable(const TableModel &model);

    // The shortcut file of one plug-in owner ("plugin.<id>"). An owner that names no safe
    // folder leaves everything alone, and the writers then report false.
    void loadPluginShortcutsFile(const QString &owner);
    bool writePluginShortcutsFile(const QString &owner, QString *error = nullptr) const;
    bool syncPluginShortcutsFile(const QString &owner, QString *error = nullptr);

    // Lookups for widgets that copy single commands: by the id "Shortcuts.csv" names them by,
    // and by the English name of a built-in command (plug-ins may reuse a name, so those are
    // skipped). Null when there is none.
public:
    const Command *findByStableId(const QString &stableId) const;
    const Command *findByBuiltInName(const QString &name) const;

private:
    // Parent of the actions this table created; shared, not cloned, by copies.
    std::shared_ptr<QObject> actionOwner;

    // The actions of a window: each window's copy gets its own, and loses them with the window.
public:
    // A window-owned action for every main-window command, connected to the window's
    // "command<stem>" slot named after the stable id when the window has it; a plug-in row
    // gets a window-owned proxy of the plug-in's action instead.
    void createMainWindowActions(QObject *window);
    // Deletes the built-in actions and the proxies (a plug-in's own action is left to the
    // plug-in) and empties the command list.
    void deleteMainWindowActions();
    // The dynamic property that marks a window's proxy of a plug-in action.
    static const char *const externalProxyProperty;
};
