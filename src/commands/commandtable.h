#pragma once

#include "commands/command.h"

#include <QString>

#include <vector>

class TableModel;

// Every command, in the row order of "Shortcuts.csv". So far the table holds the records and
// their shortcut files; lookup, context masks and the actions of windows come with the
// registry that grows out of it.
class CommandTable
{
public:
    std::vector<Command> commands;

    // Takes the user shortcuts of the core commands from a loaded "Shortcuts.csv". Without
    // the "Stable ID" and "User Shortcut" header every core command gets its default back.
    void applyShortcutsTable(const TableModel &model);

    // The shortcut file of one plug-in owner ("plugin.<id>"). An owner that names no safe
    // folder leaves everything alone, and the writers then report false.
    void loadPluginShortcutsFile(const QString &owner);
    bool writePluginShortcutsFile(const QString &owner, QString *error = nullptr) const;
    bool syncPluginShortcutsFile(const QString &owner, QString *error = nullptr);
};
